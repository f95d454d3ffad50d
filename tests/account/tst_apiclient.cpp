// The account service client's shared machinery: device headers, reply
// classification and reachability, session invalidation, user texts, and the
// stored token and user.
#include "accountfixture.h"

#include "platform/protect.h"
#include "support/httptestserver.h"
#include "support/logcapture.h"

#include <QFile>
#include <QTcpServer>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

using orvanto::test::AccountFixture;
using orvanto::test::HttpFault;
using orvanto::test::HttpRequest;
using orvanto::test::HttpResponse;
using orvanto::test::HttpTestServer;
using orvanto::test::LogCapture;

// The slots share one fixture and one extra TLS server. Calls such as listPlaylists go to
// m_fx.service, the account service on its default address; exchange() sends single requests to
// routes on m_tls, where a test decides on status, headers and body. Settings start fresh for each
// test, but both servers live for the whole run, so a test that changes their behaviour has to
// undo it.
class TestApiClient : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void deviceHeaders();
    void storedDeviceValues();
    // Qt Test calls a slot named with "_data" first to fill the table, then runs the slot of the
    // same name once per row. The pairs must keep matching names.
    void classification_data();
    void classification();
    void refusedConnectionIsUnreachable();
    void stalledTransferTimesOut();
    void reachabilitySignalsOnChangeOnly();
    void serviceAnswerRemembersServer();
    void sessionInvalidation_data();
    void sessionInvalidation();
    void userMessages_data();
    void userMessages();
    void tokenIsStoredProtected();
    void plainOrForeignStoredToken();
    void storedUserRoundTrip();
    void destroyedClientDropsReplies();
    void buildAuthorityTrustedForServiceOnly();

private:
    // Declared before m_tls, so it is built first and destroyed last; the test authority stays
    // installed until m_tls is gone.
    AccountFixture m_fx;
    HttpTestServer m_tls; // answers whatever a row asks for
};

void TestApiClient::initTestCase()
{
    // A skip in initTestCase skips the whole run: without the test authority or the local service
    // no slot could tell anything.
    if (!m_fx.ready())
        QSKIP(qPrintable(m_fx.why()));
    // The certificate comes from the same TestCa that the fixture installed as the default, which
    // is why the client's handshake with this server succeeds.
    m_tls.setTlsConfiguration(orvanto::test::TestCa::shared()->serverConfiguration());
    QVERIFY(m_tls.start());
    // Used by stalledTransferTimesOut.
    m_tls.addRoute("GET", "/stall", HttpResponse::faulty(HttpFault::Stall));
}

// Runs before each slot and each data row, so a device id, token, user or server id written by one
// test is not seen by the next.
void TestApiClient::init()
{
    m_fx.reset();
}

void TestApiClient::deviceHeaders()
{
    ApiClient client;
    // Two equal calls, because the checks below compare them: the device id has to be the same in
    // both, the nonce has to differ.
    client.listPlaylists();
    client.listPlaylists();
    QVERIFY(m_fx.service.server().waitForRequests(2));
    // Picks the newest two entries, so anything the server logged earlier would not matter.
    const QList<HttpRequest> sent = m_fx.service.server().requests().mid(m_fx.service.server().requestCount() - 2);
    const HttpRequest &first = sent.at(0);
    QCOMPARE(first.header("X-App-Version"), QByteArray("4.3.0"));
    QCOMPARE(first.header("X-Platform"), QByteArray("linux"));
    QCOMPARE(first.header("X-Device-Type"), QByteArray("desktop"));
    // The test runs without a GUI application, so there is no screen to measure.
    QCOMPARE(first.header("X-Screen-Resolution"), QByteArray("0x0"));
    QCOMPARE(first.header("X-App-Language"), QByteArray("en-US"));
    // No token yet: no Authorization, even on an endpoint that uses it.
    QVERIFY(!first.hasHeader("Authorization"));

    // Lower-case hex without braces: 32 digits and 4 dashes, the 36 characters that
    // storedDeviceValues counts.
    const QRegularExpression uuid(QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$"));
    const QString id = QString::fromLatin1(first.header("X-Device-Id"));
    QVERIFY2(uuid.match(id).hasMatch(), qPrintable(id));
    // The id is generated for the first request and written to the settings; the second request
    // sends the same one.
    QCOMPARE(QSettings().value("device/uuid").toString(), id);
    QCOMPARE(sent.at(1).header("X-Device-Id"), first.header("X-Device-Id"));
    QCOMPARE(QString::fromUtf8(first.header("X-Device-Name")), ApiClient::defaultDeviceName());
    // The default name is stored as well, not just sent.
    QCOMPARE(QSettings().value("device/name").toString(), ApiClient::defaultDeviceName());

    const QRegularExpression nonce(QStringLiteral("^[0-9a-f]{32}$"));
    QVERIFY(nonce.match(QString::fromLatin1(first.header("X-Request-Nonce"))).hasMatch());
    QVERIFY(nonce.match(QString::fromLatin1(sent.at(1).header("X-Request-Nonce"))).hasMatch());
    QVERIFY(first.header("X-Request-Nonce") != sent.at(1).header("X-Request-Nonce"));

    client.setAccessToken(QStringLiteral("tok-1"));
    client.listPlaylists();
    // The count continues from the two calls above, so the last request is the one made after the
    // token was set.
    QVERIFY(m_fx.service.server().waitForRequests(3));
    QCOMPARE(m_fx.service.server().lastRequest().header("Authorization"), QByteArray("Bearer tok-1"));
}

void TestApiClient::storedDeviceValues()
{
    {
        QSettings s;
        s.setValue("device/uuid", QString());
        s.setValue("device/name", QString());
    }
    // makeRequest is static and reads the settings on each call, so stored values can be tested
    // without a client or a server.
    const QNetworkRequest fresh = ApiClient::makeRequest(QUrl("https://localhost/"));
    // An empty id is replaced; a present but empty name is sent empty and kept.
    QCOMPARE(fresh.rawHeader("X-Device-Id").size(), 36);
    QCOMPARE(fresh.rawHeader("X-Device-Name"), QByteArray());
    // toString() would be empty for a missing key too; contains() shows that the empty name is
    // really kept.
    QVERIFY(QSettings().contains("device/name"));
    QCOMPARE(QSettings().value("device/name").toString(), QString());

    // A non-empty id is sent unchanged: it is neither checked against the uuid form nor put in
    // lower case.
    QSettings().setValue("device/uuid", "Kept-As-Given");
    QCOMPARE(ApiClient::makeRequest(QUrl("https://localhost/")).rawHeader("X-Device-Id"), QByteArray("Kept-As-Given"));
}

// backend and edge say which marker header the answer carries. The kinds are the numbers of
// userMessages_data: 0 unreachable, 1 server error, 2 an error reported by the service, 3
// maintenance. In the two rows that are ok, 0 is merely what the error holds when nothing failed.
void TestApiClient::classification_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("backend");
    QTest::addColumn<bool>("edge");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("fromBackend");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("message");

    const QByteArray envelope = R"({"error":{"code":"not_found","message":"No such thing","details":{"id":"gone"}}})";
    QTest::newRow("200 from the service") << 200 << true << false << QByteArray("{}") << true << 0 << true << "" << "";
    QTest::newRow("204 from the service") << 204 << true << false << QByteArray() << true << 0 << true << "" << "";
    // A 200 without the service's header is no success: something else on the way answered, and
    // the client treats the service as not reached.
    QTest::newRow("200 from someone else") << 200 << false << false << QByteArray("{}") << false << 0 << false << "" << "";
    // With the edge header alone the status plays no part; 200 and 503 both mean maintenance.
    QTest::newRow("200 from the edge") << 200 << false << true << QByteArray() << false << 3 << false << "" << "";
    QTest::newRow("503 from the edge") << 503 << false << true << QByteArray() << false << 3 << false << "" << "";
    // The service's own header outweighs the edge's: this is a server error, not maintenance.
    QTest::newRow("500 from the edge and service") << 500 << true << true << QByteArray() << false << 1 << true << "" << "";
    QTest::newRow("404 with the envelope") << 404 << true << false << envelope << false << 2 << true << "not_found"
                                           << "No such thing";
    // A body that cannot be parsed leaves code and message empty, but does not change the kind.
    QTest::newRow("422 body not JSON") << 422 << true << false << QByteArray("<html>") << false << 2 << true << ""
                                       << "";
    QTest::newRow("500 with the envelope") << 500 << true << false << envelope << false << 1 << true << "not_found"
                                           << "No such thing";
}

void TestApiClient::classification()
{
    QFETCH(int, status);
    QFETCH(bool, backend);
    QFETCH(bool, edge);
    QFETCH(QByteArray, body);
    HttpResponse response = HttpResponse::json(body, status);
    if (backend)
        response.withHeader("X-Backend", "1");
    if (edge)
        response.withHeader("X-Orvanto-Edge", "1");
    // Each row gets its own route, as m_tls keeps its routes between rows. "404 with the envelope"
    // becomes "/row/404_with_the_envelope".
    const QString path = QStringLiteral("/row/%1").arg(QTest::currentDataTag()).replace(' ', '_');
    m_tls.addRoute("GET", path, response);

    LogCapture log;
    ApiClient client;
    const ApiClient::ReplyOutcome out = orvanto::test::exchange(client, m_tls.localhostUrl(path));
    // QTEST compares with the column of that name in the current row.
    QTEST(out.ok, "ok");
    QTEST(out.err.kind, "kind");
    QTEST(out.err.fromBackend, "fromBackend");
    QCOMPARE(out.err.httpStatus, status);
    QTEST(out.err.code, "code");
    QTEST(out.err.message, "message");
    // Both rows with the envelope get here, the 404 and the 500, so details are read for server
    // errors as well.
    if (out.err.code == QLatin1String("not_found"))
        QCOMPARE(out.err.details.value("id").toString(), QStringLiteral("gone"));
    // Up means that the service itself answered, not that the request succeeded: the 404 and 500
    // rows with its header count as up.
    QCOMPARE(client.isBackendUp(), backend);
    // Checks both directions: the warning is there for a server error and missing for each other
    // row.
    QCOMPARE(log.warned("network", QStringLiteral("server error endpoint=probe status=%1").arg(status)),
             out.err.kind == ApiClient::ServerError);
    QVERIFY(log.has("verbose", QStringLiteral("response endpoint=probe verdict=")));
}

void TestApiClient::refusedConnectionIsUnreachable()
{
    // Listening and closing again yields a port that nobody serves, so the connection is refused
    // at once and no timeout is involved.
    QTcpServer closed;
    QVERIFY(closed.listen(QHostAddress::LocalHost));
    const quint16 port = closed.serverPort();
    closed.close();

    LogCapture log;
    ApiClient client;
    const ApiClient::ReplyOutcome out = orvanto::test::exchange(client, QUrl(QStringLiteral("https://localhost:%1/x").arg(port)));
    QVERIFY(!out.ok);
    QCOMPARE(out.err.kind, int(ApiClient::Unreachable));
    // 0 stands for "no HTTP answer", so it cannot be mistaken for a status the service sent.
    QCOMPARE(out.err.httpStatus, 0);
    // The message comes from the network error, and the code stays empty because no envelope
    // arrived. userMessages_data shows that the user gets a general text in its place.
    QVERIFY(!out.err.message.isEmpty());
    QVERIFY(out.err.code.isEmpty());
    QVERIFY(log.has("verbose", QStringLiteral("verdict=unreachable (no response)")));
}

void TestApiClient::stalledTransferTimesOut()
{
    LogCapture log;
    ApiClient client;
    // The request gives up after 300 ms while exchange() waits up to 300 + 5000 ms, so it is the
    // client's timeout that ends the transfer, not the helper's.
    const ApiClient::ReplyOutcome out = orvanto::test::exchange(client, m_tls.localhostUrl("/stall"), 300);
    QCOMPARE(out.err.kind, int(ApiClient::Unreachable));
    QCOMPARE(out.err.httpStatus, 0);
    QVERIFY(!out.err.message.isEmpty());
    // The error has the same kind as a refused connection; only the verdict in the log tells the
    // two apart.
    QVERIFY(log.has("verbose", QStringLiteral("verdict=unreachable (timeout)")));
    // Drops the connection the stalled route still holds, so it does not reach into the following
    // tests.
    m_tls.closeAllConnections();
}

void TestApiClient::reachabilitySignalsOnChangeOnly()
{
    // A plain 200 without either marker header, which counts as unreachable.
    m_tls.addRoute("GET", "/down", HttpResponse::json("{}"));
    m_tls.addRoute("GET", "/edge", HttpResponse::withStatus(503).withHeader("X-Orvanto-Edge", "1"));
    m_tls.addRoute("GET", "/up", HttpResponse::json("{}").withHeader("X-Backend", "1"));

    ApiClient client;
    // The spies are connected before the first request, since that one already signals.
    QSignalSpy unreachable(&client, &ApiClient::backendUnreachable);
    QSignalSpy maintenance(&client, &ApiClient::backendMaintenance);
    QSignalSpy reachable(&client, &ApiClient::backendReachable);
    // exchange() returns only after the reply was classified, so the counts can be compared right
    // after a hit.
    const auto hit = [&](const char *path) { (void)orvanto::test::exchange(client, m_tls.localhostUrl(path)); };

    hit("/down");
    hit("/down");
    hit("/edge"); // already away: nothing more
    QCOMPARE(unreachable.count(), 1);
    QCOMPARE(maintenance.count(), 0);
    // The first answer of the service signals the return, the second changes nothing.
    hit("/up");
    hit("/up");
    QCOMPARE(reachable.count(), 1);
    // The same answer that was silent above now signals, because the client was up before it. It
    // counts as maintenance, so unreachable stays at 1.
    hit("/edge");
    QCOMPARE(maintenance.count(), 1);
    QCOMPARE(unreachable.count(), 1);
}

void TestApiClient::serviceAnswerRemembersServer()
{
    m_tls.addRoute("GET", "/up", HttpResponse::json("{}").withHeader("X-Backend", "1"));
    m_tls.addRoute("GET", "/other", HttpResponse::json("{}"));
    // Written before the client is built, which then reports it as its server id.
    QSettings().setValue("net/api_server_id", 7);
    ApiClient client;
    QCOMPARE(client.serverId(), 7);
    // One entry is enough to see whether the list is kept or dropped.
    const QByteArray config = R"({"api_servers":[{"id":7,"host":"https://a.localhost"}]})";
    QVERIFY(client.resolver()->applyConfig(config, "test"));

    (void)orvanto::test::exchange(client, m_tls.localhostUrl("/other"));
    QCOMPARE(client.resolver()->serverCount(), 1); // not the service: the list stays
    (void)orvanto::test::exchange(client, m_tls.localhostUrl("/up"));
    // An answer from the service empties the list of candidate servers, while the remembered id
    // stays in the settings.
    QCOMPARE(client.resolver()->serverCount(), 0);
    QCOMPARE(QSettings().value("net/api_server_id").toInt(), 7);
}

// A session ends only if three things hold together: the service itself answered, the status is
// 401 and the code is one of three. Each row that ends nothing breaks exactly one of these
// conditions.
void TestApiClient::sessionInvalidation_data()
{
    QTest::addColumn<bool>("fromBackend");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("ends");

    QTest::newRow("unauthorized") << true << 401 << "unauthorized" << true;
    QTest::newRow("invalid_token") << true << 401 << "invalid_token" << true;
    QTest::newRow("session_revoked") << true << 401 << "session_revoked" << true;
    // Codes are compared with their letter case.
    QTest::newRow("letter case differs") << true << 401 << "Invalid_Token" << false;
    QTest::newRow("other 401 code") << true << 401 << "invalid_credentials" << false;
    QTest::newRow("403 with a session code") << true << 403 << "invalid_token" << false;
    QTest::newRow("not from the service") << false << 401 << "invalid_token" << false;
}

void TestApiClient::sessionInvalidation()
{
    QFETCH(bool, fromBackend);
    QFETCH(int, status);
    QFETCH(QString, code);
    // The error is filled in by hand, so no request is needed to reach the check.
    ApiClient::Error err;
    err.kind = ApiClient::BackendError;
    err.fromBackend = fromBackend;
    err.httpStatus = status;
    err.code = code;

    LogCapture log;
    ApiClient client;
    QSignalSpy ended(&client, &ApiClient::sessionInvalidated);
    client.checkSessionInvalidated(err);
    QTEST(ended.count() == 1, "ends");
    // Tied to the same column as the signal: the warning must be missing when the session goes on.
    QTEST(log.warned("auth", QStringLiteral("session invalidated, signing out code=%1 httpStatus=%2").arg(code).arg(status)),
          "ends");
}

// The rows spell out the order of choice. Kinds 3, 0 and 1 have fixed texts that beat code and
// message; for kind 2 the service's message comes first, then a text for the code, then the
// general one.
void TestApiClient::userMessages_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("text");

    QTest::newRow("maintenance wins over a message")
        << 3 << "" << "ignored" << "The service is briefly down for maintenance. Please try again shortly.";
    QTest::newRow("unreachable") << 0 << "" << "Connection refused"
                                 << "Couldn't reach the server. Check your connection and try again.";
    // What the server says about its own failure is not shown to the user.
    QTest::newRow("server error") << 1 << "internal" << "stack trace"
                                  << "The server ran into a problem. Please try again in a moment.";
    QTest::newRow("service message wins") << 2 << "invalid_credentials" << "Wrong password for this account."
                                          << "Wrong password for this account.";
    QTest::newRow("session") << 2 << "session_revoked" << "" << "Your session has expired. Please sign in again.";
    QTest::newRow("credentials") << 2 << "invalid_credentials" << "" << "Invalid email or password.";
    QTest::newRow("totp") << 2 << "totp_invalid" << "" << "That two-factor code isn't right.";
    QTest::newRow("unverified") << 2 << "email_not_verified" << ""
                                << "Please verify your email address before signing in.";
    QTest::newRow("not found") << 2 << "not_found" << "" << "We couldn't find what you were looking for.";
    QTest::newRow("validation") << 2 << "validation_failed" << ""
                                << "Please check the highlighted fields and try again.";
    QTest::newRow("media type") << 2 << "unsupported_media_type" << ""
                                << "The app sent a request the server couldn't accept.";
    QTest::newRow("case differs") << 2 << "Invalid_Token" << "" << "Something went wrong. Please try again.";
    // A kind outside the known ones falls back to the general text as well.
    QTest::newRow("unknown kind") << 9 << "" << "" << "Something went wrong. Please try again.";
}

void TestApiClient::userMessages()
{
    QFETCH(int, kind);
    QFETCH(QString, code);
    QFETCH(QString, message);
    ApiClient::Error err;
    err.kind = kind;
    err.code = code;
    err.message = message;
    QTEST(err.userMessage(), "text");
}

void TestApiClient::tokenIsStoredProtected()
{
    const QString token = QStringLiteral("secret-bearer-token-123");
    {
        // The client is gone after this block, so the token read back further down can only come
        // from the settings.
        ApiClient client;
        client.setAccessToken(token);
        QVERIFY(client.hasAccessToken());
    }
    const QString stored = QSettings().value("auth/access_token").toString();
    QVERIFY(platform::isProtected(stored));
    QVERIFY(!stored.contains(token));
    // Reads the raw settings file too, which would also reveal a plain copy of the token under
    // another key.
    QFile ini(m_fx.env.settingsFile());
    QVERIFY(ini.open(QIODevice::ReadOnly));
    QVERIFY(!ini.readAll().contains(token.toUtf8()));

    ApiClient next;
    QCOMPARE(next.storedAccessToken(), token);
    next.clearAccessToken();
    QVERIFY(!QSettings().contains("auth/access_token"));
    QVERIFY(next.storedAccessToken().isEmpty());
    // Setting an empty token works like clearing it: the key is removed, not stored empty.
    next.setAccessToken(token);
    next.setAccessToken(QString());
    QVERIFY(!QSettings().contains("auth/access_token"));
}

void TestApiClient::plainOrForeignStoredToken()
{
    // A token stored without protection is still accepted as it is.
    QSettings().setValue("auth/access_token", "plain-token");
    ApiClient client;
    QCOMPARE(client.storedAccessToken(), QStringLiteral("plain-token"));
    // Setting the value just read is enough to convert it: the stored form is protected
    // afterwards, and reading gives the same token.
    client.setAccessToken(client.storedAccessToken());
    QVERIFY(platform::isProtected(QSettings().value("auth/access_token").toString()));
    QCOMPARE(client.storedAccessToken(), QStringLiteral("plain-token"));

    // Protected under another user's key: reads as no token.
    QSettings().setValue("auth/access_token", "ovp1:AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA");
    // A value that cannot be unprotected must not be handed out as if it were a plain token.
    QVERIFY(client.storedAccessToken().isEmpty());
}

void TestApiClient::storedUserRoundTrip()
{
    ApiClient client;
    ApiClient::UserFull user{42, QStringLiteral("Ada"), QStringLiteral("Lovelace"), QStringLiteral("ada@example.org"),
                             QStringLiteral("https://img.example.org/a.png")};
    client.storeUser(user);
    QCOMPARE(client.storedUser(), user);
    // An unrelated key in the same group, to show that clearing the user does not remove all of
    // "auth".
    QSettings().setValue("auth/other", 1);
    client.clearStoredUser();
    // With nothing stored the result equals a default-built user.
    QCOMPARE(client.storedUser(), ApiClient::UserFull());
    QVERIFY(QSettings().childGroups().contains("auth")); // only the user group went
}

void TestApiClient::destroyedClientDropsReplies()
{
    // Keeps the reply open, so it is still pending when its client is deleted.
    m_fx.service.setFault(HttpFault::Stall);
    auto *client = new ApiClient;
    QSignalSpy failed(client, &ApiClient::playlistsFailed);
    client->listPlaylists();
    // The request has to be at the server before the delete; otherwise there would be no open
    // reply to test.
    QVERIFY(m_fx.service.server().waitForRequests(m_fx.service.server().requestCount() + 1));
    delete client;
    // Closing the connection makes the orphaned reply finish, the moment a callback into the
    // deleted client would run.
    m_fx.service.server().closeAllConnections();
    // The service is shared with the tests that follow, so the fault must not stay set.
    m_fx.service.setFault(HttpFault::None);
    // The reply ends after its client: nothing runs, nothing leaks past the loop.
    QCoreApplication::processEvents();
    // A second round handles events that the first one posted.
    QCoreApplication::processEvents();
    QCOMPARE(failed.count(), 0);
}

void TestApiClient::buildAuthorityTrustedForServiceOnly()
{
    // The platform's defaults no longer trust the test CA; the build's extra
    // authority does, for the account service's requests alone.
    orvanto::test::TestCa *ca = orvanto::test::TestCa::shared();
    ca->restoreDefaultConfiguration();
    // The endpoint configuration applies to the whole process, so it is saved here and put back at
    // the end.
    const net::EndpointConfig saved = net::endpointConfig();
    net::EndpointConfig config = saved;
    config.serviceCaFile = ca->caCertificatePath();
    net::setEndpointConfig(config);

    ApiClient client;
    QSignalSpy failed(&client, &ApiClient::playlistsFailed);
    client.listPlaylists();
    // A failure is the expected outcome. What matters is its origin: the service can only answer
    // once the handshake has succeeded.
    QVERIFY(failed.wait());
    QVERIFY(failed.at(0).at(0).value<ApiClient::Error>().fromBackend); // TLS held: the service answered

    // A plain manager outside the account client must not profit from the extra authority, so its
    // handshake with a certificate of the same CA has to fail.
    QNetworkAccessManager plain;
    QNetworkReply *reply = plain.get(QNetworkRequest(m_tls.localhostUrl("/other-path")));
    QSignalSpy done(reply, &QNetworkReply::finished);
    QVERIFY(done.wait());
    QCOMPARE(reply->error(), QNetworkReply::SslHandshakeFailedError);
    delete reply;

    net::setEndpointConfig(saved);
    // Undoes the restore from the start of the test, so the authority is the default again for
    // whatever runs afterwards.
    ca->installAsDefault();
}

// Provides a main() with a QCoreApplication, whose event loop the network classes need. The moc
// file is included below because a class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(TestApiClient)
#include "tst_apiclient.moc"
