// The account's playlists: the record reader, list, create, update, delete
// and the forced user agents, against the local account service.
#include "accountfixture.h"

#include "settings/forcedua.h"
#include "support/logcapture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

using orvanto::test::AccountFixture;
using orvanto::test::AccountSeed;
using orvanto::test::HttpResponse;
using orvanto::test::LogCapture;

namespace {

// Applies the change to a default-constructed playlist, so a row names just the fields that differ
// from the defaults, and a wrongly altered default field still shows up in the comparison.
ApiClient::Playlist record(std::function<void(ApiClient::Playlist &)> change)
{
    ApiClient::Playlist p;
    change(p);
    return p;
}

} // namespace

// Most tests share one user, created once in initTestCase(), and sign in with a new session each.
// Tests that count playlists or revoke sessions add a user of their own, so the shared one is not
// disturbed.
class TestPlaylists : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void reader_data();
    void reader();
    void listInOrder();
    void forcedUserAgents_data();
    void forcedUserAgents();
    void listWithoutPlaylists_data();
    void listWithoutPlaylists();
    void createAndUpdateBodies();
    void validationDetails();
    void updateAndDeleteUnknown();
    void deleteAnswersNoContent();
    void revokedSessionEndsList();

private:
    // Parses the newest request the service has received, so it must be read before the client
    // sends another one. A body that is not a JSON object reads as an empty object.
    [[nodiscard]] QJsonObject lastBody()
    {
        return QJsonDocument::fromJson(m_fx.service.server().lastRequest().body).object();
    }
    // Opens the session directly on the service, so no login request goes through the client or
    // shows up as the last request.
    void signIn(ApiClient &client) { client.setAccessToken(m_fx.service.openSession(m_user)); }

    AccountFixture m_fx;
    int m_user = 0;
    // Ids of routes a test has added to the server; cleanup() removes them so that they do not
    // answer for later tests.
    QList<int> m_overrides;
};

void TestPlaylists::initTestCase()
{
    if (!m_fx.ready())
        QSKIP(qPrintable(m_fx.why()));
    // signIn() opens sessions for this id in later tests, so the account has to outlive the
    // reset() in init().
    m_user = m_fx.service.addUser(AccountSeed{"ada@example.org", "pw", {}, "Ada", {}, {}});
}

void TestPlaylists::init()
{
    m_fx.reset();
    // Takes back the settings forcedUserAgents() may have set, so list replies have no "settings"
    // member unless a test asks for one.
    m_fx.service.setPlaylistSettings(std::nullopt);
}

// Qt Test runs this after every test function and data row, also when a check failed halfway, so
// an added route cannot stay behind.
void TestPlaylists::cleanup()
{
    // as_const keeps the range loop from detaching the shared list.
    for (int id : std::as_const(m_overrides))
        m_fx.service.server().removeRoute(id);
    // Without this the next cleanup would try to remove the same ids again.
    m_overrides.clear();
}

// Each row pairs a JSON object with the record expected from it. The rule they pin down is that a
// value of the wrong type or range leaves the field at its default, rather than being converted or
// failing the whole record.
void TestPlaylists::reader_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<ApiClient::Playlist>("expected");

    QTest::newRow("every field") << QByteArray(
        R"({"id":7,"public_id":"pl_A-1","sort_id":3,"name":"Home","url":"http://p/get.php?username=u&password=p",
            "notes":"n","lock_password":"1234","api_support":true,"epg_url":"http://g/x.xml","epg_source":"external",
            "stream_format":"m3u8","epg_refresh_hours":12,"epg_shift_hours":-2,
            "created_at":"2025-01-01T00:00:00Z","updated_at":"2025-01-02T00:00:00Z"})")
                                 << record([](ApiClient::Playlist &p) {
                                        // apiSupport is not set although the JSON has it, because
                                        // true is already its default.
                                        p.id = 7;
                                        p.publicId = "pl_A-1";
                                        p.sortId = 3;
                                        p.name = "Home";
                                        p.url = "http://p/get.php?username=u&password=p";
                                        p.notes = "n";
                                        p.lockPassword = "1234";
                                        p.epgUrl = "http://g/x.xml";
                                        p.epgSource = "external";
                                        p.streamFormat = "m3u8";
                                        p.epgRefreshHours = 12;
                                        p.epgShiftHours = -2;
                                        p.createdAt = "2025-01-01T00:00:00Z";
                                        p.updatedAt = "2025-01-02T00:00:00Z";
                                    });
    QTest::newRow("empty object") << QByteArray("{}") << ApiClient::Playlist();
    // The source is not in the JSON: without API support it becomes "external", as there is no
    // panel to supply the guide.
    QTest::newRow("no API, no guide source") << QByteArray(R"({"api_support":false})")
                                             << record([](ApiClient::Playlist &p) {
                                                    p.apiSupport = false;
                                                    p.epgSource = "external";
                                                });
    // 0 is a number, not a boolean, so the flag stays true instead of turning false.
    QTest::newRow("API flag as a number") << QByteArray(R"({"api_support":0})") << ApiClient::Playlist();
    // An empty string is still a string and is kept; only a missing value or one of another type
    // brings back the default format.
    QTest::newRow("empty stream format stays") << QByteArray(R"({"stream_format":""})")
                                               << record([](ApiClient::Playlist &p) { p.streamFormat.clear(); });
    QTest::newRow("stream format of another type") << QByteArray(R"({"stream_format":5})") << ApiClient::Playlist();
    // Hours have to be whole JSON numbers: "12" is text and 1.5 has a fraction, so both fields
    // keep their defaults.
    QTest::newRow("hours as text or fraction") << QByteArray(R"({"epg_refresh_hours":"12","epg_shift_hours":1.5})")
                                               << ApiClient::Playlist();
    // 1e12 is a whole number but far above 2147483647, the largest 32-bit int, so it is dropped
    // rather than wrapped or cut.
    QTest::newRow("id as text, huge sort id") << QByteArray(R"({"id":"7","sort_id":1e12})") << ApiClient::Playlist();
    QTest::newRow("nulls read as empty") << QByteArray(R"({"notes":null,"lock_password":null,"epg_url":null})")
                                         << ApiClient::Playlist();
    // The identifier with dots and slashes is emptied while the name beside it is still read, so
    // one bad field does not cost the record.
    QTest::newRow("identifier with a path") << QByteArray(R"({"public_id":"../../settings","name":"x"})")
                                            << record([](ApiClient::Playlist &p) { p.name = "x"; });
    // An identifier of 129 characters is dropped whole, not shortened, since a shortened one could
    // name something else.
    QTest::newRow("identifier too long") << ("{\"public_id\":\"" + QByteArray(129, 'a') + "\"}")
                                         << ApiClient::Playlist();
}

void TestPlaylists::reader()
{
    QFETCH(QByteArray, json);
    QFETCH(ApiClient::Playlist, expected);
    const QJsonDocument doc = QJsonDocument::fromJson(json);
    // Catches a typing error in a row's JSON, which would otherwise read as an empty object and
    // could pass for a default record.
    QVERIFY(doc.isObject());
    const ApiClient::Playlist got = ApiClient::playlistFromJson(doc.object());
    // These three are compared on their own first, so a mismatch points at the field; the
    // comparison of whole records then covers the rest.
    QCOMPARE(got.publicId, expected.publicId);
    QCOMPARE(got.epgSource, expected.epgSource);
    QCOMPARE(got.streamFormat, expected.streamFormat);
    QCOMPARE(got, expected);
}

void TestPlaylists::listInOrder()
{
    // A separate user, so playlists other tests create for m_user cannot change the count of two.
    const int user = m_fx.service.addUser(AccountSeed{"list@example.org", "pw", {}, {}, {}, {}});
    // The form of the URL decides the flags checked below: get.php with a username and password
    // gives API support and an internal guide, while the plain .m3u address gives no API support.
    m_fx.service.addPlaylist(user, {{"name", "First"}, {"url", "http://panel.example/get.php?username=a&password=b"}});
    m_fx.service.addPlaylist(user, {{"name", "Second"}, {"url", "http://lists.example/tv.m3u"}});
    ApiClient client;
    client.setAccessToken(m_fx.service.openSession(user));
    QSignalSpy listed(&client, &ApiClient::playlistsListed);
    client.listPlaylists();
    QVERIFY(listed.wait());
    const auto playlists = listed.at(0).at(0).value<QList<ApiClient::Playlist>>();
    QCOMPARE(playlists.size(), 2);
    QCOMPARE(playlists.at(0).name, QStringLiteral("First"));
    QVERIFY(playlists.at(0).apiSupport);
    QCOMPARE(playlists.at(0).epgSource, QStringLiteral("internal"));
    QVERIFY(!playlists.at(0).publicId.isEmpty());
    QCOMPARE(playlists.at(1).name, QStringLiteral("Second"));
    QVERIFY(!playlists.at(1).apiSupport);
    QVERIFY(playlists.at(1).notes.isEmpty()); // the service sends null
}

void TestPlaylists::forcedUserAgents_data()
{
    QTest::addColumn<QByteArray>("settings"); // empty: no "settings" member
    QTest::addColumn<QStringList>("stored");  // api, epg, images, player after the list
    QTest::newRow("no settings keeps what was stored") << QByteArray() << QStringList{"old-api", "old-epg", "", ""};
    // Shows the rules on one reply: the api agent is trimmed to "Agent A", the number 7 for epg
    // counts as empty, images is absent and so empty, and player is taken as it is. Nothing of the
    // old values survives.
    QTest::newRow("settings replace all four")
        << QByteArray(R"({"forced_user_agents":{"api":"  Agent A ","player":"P/1","epg":7}})")
        << QStringList{"Agent A", "", "", "P/1"};
    // An empty settings object is different from none: it clears all four agents, where a reply
    // without the member leaves them alone.
    QTest::newRow("settings without agents clear them") << QByteArray("{}") << QStringList{"", "", "", ""};
}

void TestPlaylists::forcedUserAgents()
{
    QFETCH(QByteArray, settings);
    // Gives the row without settings something to keep, and the other rows something to overwrite.
    iptv::forced_ua::store({"old-api", "old-epg", {}, {}});
    if (!settings.isEmpty())
        m_fx.service.setPlaylistSettings(QJsonDocument::fromJson(settings).object());
    ApiClient client;
    signIn(client);
    QSignalSpy listed(&client, &ApiClient::playlistsListed);
    client.listPlaylists();
    QVERIFY(listed.wait());
    // Read as soon as the signal has come, so the agents must be stored before playlistsListed is
    // emitted or shortly enough for the wait to cover it.
    const QStringList stored{iptv::forced_ua::value("api"), iptv::forced_ua::value("epg"),
                             iptv::forced_ua::value("images"), iptv::forced_ua::value("player")};
    QTEST(stored, "stored");
}

void TestPlaylists::listWithoutPlaylists_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("no data") << QByteArray("{}");
    QTest::newRow("no playlists") << QByteArray(R"({"data":{}})");
    QTest::newRow("playlists not an array") << QByteArray(R"({"data":{"playlists":{"id":1}}})");
    QTest::newRow("not JSON") << QByteArray("<html>");
}

void TestPlaylists::listWithoutPlaylists()
{
    QFETCH(QByteArray, body);
    // Replaces the normal answer for this path, which is why no sign-in is needed. The X-Backend
    // header marks the reply as coming from the service.
    m_overrides.append(m_fx.service.server().addRoute("GET", "/v1/playlists",
                                                      HttpResponse::json(body).withHeader("X-Backend", "1")));
    ApiClient client;
    QSignalSpy listed(&client, &ApiClient::playlistsListed);
    client.listPlaylists();
    QVERIFY(listed.wait());
    // A reply without a usable playlist array counts as success with an empty list, not as
    // playlistsFailed.
    QVERIFY(listed.at(0).at(0).value<QList<ApiClient::Playlist>>().isEmpty());
}

void TestPlaylists::createAndUpdateBodies()
{
    LogCapture log;
    ApiClient client;
    signIn(client);
    QSignalSpy created(&client, &ApiClient::playlistCreated);
    client.createPlaylist("Living room", "http://panel.example/get.php?username=a&password=b", {}, {}, {}, "internal",
                          "ts", 24, 0);
    QVERIFY(created.wait());
    QJsonObject body = lastBody();
    // QJsonObject returns its keys sorted, hence the alphabetical list. Empty notes, lock password
    // and guide URL are left out on create, but a shift of 0 is a real value and is sent.
    QCOMPARE(body.keys(), (QStringList{"epg_refresh_hours", "epg_shift_hours", "epg_source", "name", "stream_format",
                                       "url"}));
    QVERIFY(body.value("epg_refresh_hours").isDouble());
    const auto made = created.at(0).at(0).value<ApiClient::Playlist>();
    QVERIFY(made.id > 0);
    QVERIFY(!made.publicId.isEmpty());
    QCOMPARE(made.name, QStringLiteral("Living room"));
    QVERIFY(log.has("playlists", "adding playlist name=\"Living room\""));
    QVERIFY(log.has("playlists", "playlist added name=\"Living room\""));

    QSignalSpy updated(&client, &ApiClient::playlistUpdated);
    client.updatePlaylist(made.id, "Den", made.url, {}, {}, {}, "internal", "m3u8", 6, 1);
    QVERIFY(updated.wait());
    body = lastBody();
    QCOMPARE(m_fx.service.server().lastRequest().method, QByteArray("PATCH"));
    QCOMPARE(m_fx.service.server().lastRequest().path, QStringLiteral("/v1/playlists/%1").arg(made.id));
    // On update the empty fields go out as explicit nulls, so that a value stored earlier is
    // cleared; leaving them out, as create does, would not tell the service to change anything.
    for (const char *key : {"notes", "lock_password", "epg_url"})
        QVERIFY2(body.contains(key) && body.value(key).isNull(), key);
    const auto changed = updated.at(0).at(0).value<ApiClient::Playlist>();
    QCOMPARE(changed.id, made.id);
    QCOMPARE(changed.name, QStringLiteral("Den"));
    QCOMPARE(changed.streamFormat, QStringLiteral("m3u8"));
    QCOMPARE(changed.epgRefreshHours, 6);

    // The second update fills the same three fields, and its result is entry 1 of the same spy.
    client.updatePlaylist(made.id, "Den", made.url, "note", "9999", "http://g.example/e.xml", "external", "ts", 6, 1);
    QVERIFY(updated.wait());
    body = lastBody();
    QCOMPARE(body.value("lock_password").toString(), QStringLiteral("9999"));
    QCOMPARE(updated.at(1).at(0).value<ApiClient::Playlist>().lockPassword, QStringLiteral("9999"));
}

void TestPlaylists::validationDetails()
{
    LogCapture log;
    ApiClient client;
    signIn(client);
    QSignalSpy failed(&client, &ApiClient::playlistCreateFailed);
    // Four values are bad: the empty name, the ftp address, "mkv" and a refresh of 0 hours. Each
    // comes back as a key in details, while the shift of 0 and "internal" pass. The client sends
    // them unchecked and leaves the verdict to the service.
    client.createPlaylist("", "ftp://nowhere", {}, {}, {}, "internal", "mkv", 0, 0);
    QVERIFY(failed.wait());
    const auto err = failed.at(0).at(0).value<ApiClient::Error>();
    // The cast is needed because QCOMPARE wants both sides to have the same type, and kind is
    // compared as an int.
    QCOMPARE(err.kind, int(ApiClient::BackendError));
    QCOMPARE(err.httpStatus, 422);
    QCOMPARE(err.code, QStringLiteral("validation_failed"));
    QCOMPARE(err.details.keys(), (QStringList{"epg_refresh_hours", "name", "stream_format", "url"}));
    QVERIFY(!err.details.value("name").toString().isEmpty());
    QVERIFY(log.warned("playlists", "add playlist failed name=\"\" code=validation_failed kind=backend_error status=422"));
}

void TestPlaylists::updateAndDeleteUnknown()
{
    LogCapture log;
    ApiClient client;
    signIn(client);
    QSignalSpy updateFailed(&client, &ApiClient::playlistUpdateFailed);
    QSignalSpy deleteFailed(&client, &ApiClient::playlistDeleteFailed);
    client.updatePlaylist(999, "x", "http://a.example/", {}, {}, {}, "internal", "ts", 24, 0);
    client.deletePlaylist(998);
    QVERIFY(updateFailed.wait());
    // Both requests are in flight together, so the delete may have failed already during the wait
    // above. wait() would then sit out its time for a further signal, whereas this checks the
    // count first.
    QTRY_COMPARE(deleteFailed.count(), 1);
    QCOMPARE(updateFailed.at(0).at(0).toInt(), 999);
    QCOMPARE(updateFailed.at(0).at(1).value<ApiClient::Error>().code, QStringLiteral("not_found"));
    QCOMPARE(deleteFailed.at(0).at(0).toInt(), 998);
    QCOMPARE(deleteFailed.at(0).at(1).value<ApiClient::Error>().userMessage(),
             QStringLiteral("We couldn't find what you were looking for."));
    // The two log lines identify the playlist differently: an update is logged by name, a delete
    // by id.
    QVERIFY(log.warned("playlists", "update playlist failed name=\"x\" code=not_found kind=backend_error status=404"));
    QVERIFY(log.warned("playlists", "delete playlist failed id=998 code=\"not_found\" kind=backend_error status=404"));
}

void TestPlaylists::deleteAnswersNoContent()
{
    const int id = m_fx.service.addPlaylist(m_user, {{"name", "Old"}, {"url", "http://old.example/a.m3u"}});
    ApiClient client;
    signIn(client);
    QSignalSpy deleted(&client, &ApiClient::playlistDeleted);
    client.deletePlaylist(id);
    QVERIFY(deleted.wait());
    QCOMPARE(deleted.at(0).at(0).toInt(), id);
    const orvanto::test::HttpRequest sent = m_fx.service.server().lastRequest();
    QCOMPARE(sent.method, QByteArray("DELETE"));
    QVERIFY(sent.body.isEmpty());
    // Looks at the service's own data, so the test does not rest on the client's signal alone.
    for (const QJsonValue &p : m_fx.service.playlists(m_user))
        QVERIFY(p.toObject().value("id").toInt() != id);
}

void TestPlaylists::revokedSessionEndsList()
{
    // A user of its own, because revokeSessions() ends the sessions of the whole account.
    const int user = m_fx.service.addUser(AccountSeed{"gone@example.org", "pw", {}, {}, {}, {}});
    ApiClient client;
    client.setAccessToken(m_fx.service.openSession(user));
    m_fx.service.revokeSessions(user);
    // Both handlers append to one list, which records the order of the signals; two separate spies
    // would only give counts. The session must be reported as ended before the list call reports
    // its failure.
    QStringList order;
    connect(&client, &ApiClient::sessionInvalidated, this, [&] { order << "invalidated"; });
    connect(&client, &ApiClient::playlistsFailed, this, [&](const ApiClient::Error &e) { order << "failed:" + e.code; });
    client.listPlaylists();
    QTRY_COMPARE(order, (QStringList{"invalidated", "failed:session_revoked"}));
}

QTEST_GUILESS_MAIN(TestPlaylists)
#include "tst_playlists.moc"
