#include "support/localpanel.h"
#include "support/testenv.h"
#include "xtreamcodes/client.h"

#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTest>
#include <QTimeZone>
#include <QUrlQuery>

#include <memory>

using namespace orvanto::test;
using namespace xtreamcodes;

// Lets the enum travel through QTest data columns and QFETCH. The macro specialises a Qt template,
// so it has to stand outside any namespace and before the first use as a column type.
Q_DECLARE_METATYPE(orvanto::test::PanelStyle)
Q_DECLARE_METATYPE(orvanto::test::EpisodesShape)
Q_DECLARE_METATYPE(orvanto::test::GuideEncoding)

namespace {

// Plain copy of one HTTP answer, so a test can inspect it after the reply object is gone. A status
// of 0 means that no HTTP status arrived, as when the wait in get() runs out.
struct Fetched {
    int status = 0;
    QByteArray body;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    // Keyed by lower-case name, because get() folds the case on insertion; look up "content-type",
    // not "Content-Type".
    QHash<QByteArray, QByteArray> headers;
};

// Flattens warnings into "code@path" strings such as "invalid_map@$.info". Order is kept, so a
// comparison pins the sequence of the warnings as well as their content, and a failure prints
// readable text.
QStringList warningCodes(const QList<ParseWarning> &warnings)
{
    QStringList codes;
    for (const ParseWarning &w : warnings)
        codes.append(w.code + QLatin1Char('@') + w.path);
    return codes;
}

} // namespace

// The stand-in panel is a fixture other areas build on: these tests pin what
// it serves, mostly through the real panel client.
class TestLocalPanel : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void catalogueThroughClient_data();
    void catalogueThroughClient();
    void seriesEpisodeShapes_data();
    void seriesEpisodeShapes();
    void unknownIdsAnswerAsPanelsDo();
    void looseDetailsCarryEmptyArrays();
    void wrongCredentials();
    void inactiveAccount();
    void m3uExport();
    void guide_data();
    void guide();
    void guideHeadAndConditionalGet();
    void faultsAndOverridesAreScoped();
    void generationIsDeterministic();

private:
    [[nodiscard]] std::unique_ptr<Client> client(const QString &password = QString()) const;
    [[nodiscard]] Fetched get(const QUrl &url, const QList<QPair<QByteArray, QByteArray>> &headers = {},
                              const QByteArray &verb = "GET");

    std::unique_ptr<TestEnv> m_env;
    // Replaced in init() and dropped in cleanup(), so a pointer or URL taken from it is good for
    // one test run only.
    std::unique_ptr<LocalPanel> m_panel;
    QNetworkAccessManager m_nam;
};

void TestLocalPanel::initTestCase()
{
    m_env = std::make_unique<TestEnv>();
    // The client's request lines are not under test here.
    QLoggingCategory::setFilterRules(QStringLiteral("network.debug=false\nplaylists.debug=false"));
}

// QTest calls this before each test function and again before each data row. If the panel can't
// start, the failed check here keeps the test body from running.
void TestLocalPanel::init()
{
    m_panel = std::make_unique<LocalPanel>();
    QVERIFY(m_panel->start());
}

void TestLocalPanel::cleanup()
{
    m_panel.reset();
}

// Builds a client from the panel's settings at the moment of the call, so setCredentials() has to
// come before it. An empty password argument means the panel's own password; an empty password
// therefore can't be tested this way.
std::unique_ptr<Client> TestLocalPanel::client(const QString &password) const
{
    ClientConfig c;
    c.baseUrl = m_panel->baseUrl();
    c.port = m_panel->portText();
    c.username = m_panel->username();
    c.password = password.isEmpty() ? m_panel->password() : password;
    return std::make_unique<Client>(c);
}

// Sends one request and spins the event loop for up to 10 seconds until it finishes. On timeout
// the default Fetched is returned, so the caller's status check fails on 0 instead of the test
// hanging.
Fetched TestLocalPanel::get(const QUrl &url, const QList<QPair<QByteArray, QByteArray>> &headers,
                            const QByteArray &verb)
{
    QNetworkRequest request(url);
    for (const auto &h : headers)
        request.setRawHeader(h.first, h.second);
    // head() tells Qt that no body will follow, whatever Content-Length announces. Other verbs,
    // the default GET included, go out as custom requests.
    std::unique_ptr<QNetworkReply> reply(verb == "HEAD" ? m_nam.head(request)
                                                         : m_nam.sendCustomRequest(request, verb));
    Fetched out;
    if (!QTest::qWaitFor([&] { return reply->isFinished(); }, 10000))
        return out;
    out.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    out.body = reply->readAll();
    out.error = reply->error();
    // insert() overwrites, so if a header name came twice only the last value would be kept.
    for (const auto &pair : reply->rawHeaderPairs())
        out.headers.insert(pair.first.toLower(), pair.second);
    return out;
}

void TestLocalPanel::catalogueThroughClient_data()
{
    QTest::addColumn<PanelStyle>("style");
    QTest::newRow("typed") << PanelStyle::Typed;
    QTest::newRow("loose") << PanelStyle::Loose;
}

// Uses small, unequal counts so that a mix-up between two lists shows up as a wrong size. The same
// expectations run for both styles, apart from the one name that is null in the loose style.
void TestLocalPanel::catalogueThroughClient()
{
    QFETCH(PanelStyle, style);
    PanelCatalogue catalogue;
    catalogue.liveCategories = 4;
    catalogue.vodCategories = 2;
    catalogue.seriesCategories = 5;
    catalogue.liveStreams = 25;
    catalogue.movies = 12;
    catalogue.series = 7;
    m_panel->setCatalogue(catalogue);
    m_panel->setStyle(style);
    auto c = client();

    auto info = c->serverInformation();
    auto liveCats = c->liveStreamCategories();
    auto vodCats = c->vodCategories();
    auto seriesCats = c->seriesCategories();
    auto live = c->liveStreamItems();
    Category second;
    second.categoryId = 1002;
    auto liveInSecond = c->liveStreamItems(second);
    auto movies = c->vodItems();
    auto series = c->seriesItems();
    // The eight requests are started together and polled while the event loop runs; results are
    // read only once all have finished.
    QTRY_VERIFY(info.isFinished() && liveCats.isFinished() && vodCats.isFinished()
                && seriesCats.isFinished() && live.isFinished() && liveInSecond.isFinished()
                && movies.isFinished() && series.isFinished());

    const GeneralInformation general = info.result().value;
    QCOMPARE(general.userInfo.status, QStringLiteral("Active"));
    QCOMPARE(general.userInfo.auth, true);
    QCOMPARE(general.userInfo.username, m_panel->username());
    QCOMPARE(general.serverInfo.port, int(m_panel->server().port()));
    QVERIFY(general.serverInfo.timestampNow.has_value());

    QCOMPARE(liveCats.result().value.size(), 4);
    QCOMPARE(liveCats.result().value.at(1).categoryId, 1002);
    QCOMPARE(liveCats.result().value.at(1).categoryName, QStringLiteral("Live 2"));
    QCOMPARE(vodCats.result().value.size(), 2);
    QCOMPARE(seriesCats.result().value.size(), 5);
    QCOMPARE(live.result().value.size(), 25);
    // Streams are dealt to categories in turn. With 25 streams and 4 categories, category 1002
    // gets stream 2 and then each fourth one up to 22, which makes six.
    QCOMPARE(liveInSecond.result().value.size(), 6); // 2, 6, 10, 14, 18, 22
    for (const LiveStreamItem &item : liveInSecond.result().value)
        QCOMPARE(item.categoryId, 1002);
    QCOMPARE(movies.result().value.size(), 12);
    QCOMPARE(series.result().value.size(), 7);

    // Both styles decode cleanly: the loose one only differs in how values
    // are typed and in null fields.
    for (const auto &w : {live.result().warnings, movies.result().warnings, series.result().warnings,
                          liveCats.result().warnings, info.result().warnings})
        QVERIFY2(w.isEmpty(), qPrintable(warningCodes(w).join(QLatin1Char(' '))));

    // Index 8 holds stream 9, as ids start at 1. Its accented name checks that UTF-8 survives the
    // trip, and its added time is the base second 1735689600 (1 January 2025, UTC) plus the id.
    const LiveStreamItem ninth = live.result().value.at(8);
    QCOMPARE(ninth.streamId, 9);
    QCOMPARE(ninth.name, QStringLiteral("Cha\u00eene 9"));
    QCOMPARE(ninth.added, QDateTime::fromSecsSinceEpoch(1735689600 + 9, QTimeZone::utc()));
    const LiveStreamItem eleventh = live.result().value.at(10);
    // Stream 11 has a name in the typed style but a null one in the loose style, which has to
    // decode to an empty optional without a warning.
    QCOMPARE(eleventh.name.has_value(), style == PanelStyle::Typed);
    QCOMPARE(live.result().value.at(3).tvArchive, 1);
    QCOMPARE(live.result().value.at(3).tvArchiveDuration, 7);
    QCOMPARE(movies.result().value.at(2).containerExtension, QStringLiteral("mkv"));
    QCOMPARE(series.result().value.at(0).releaseDate,
             QDateTime(QDate(2011, 3, 1), QTime(0, 0), QTimeZone::utc()));
}

// Three layouts of the same episodes. The client is expected to bring each to a map of two seasons
// and to report what it had to normalise: one warning per season for objects, one for the whole
// field for a flat array.
void TestLocalPanel::seriesEpisodeShapes_data()
{
    QTest::addColumn<EpisodesShape>("shape");
    QTest::addColumn<int>("seasons");
    QTest::addColumn<QStringList>("warnings");

    QTest::newRow("arrays by season") << EpisodesShape::ArraysBySeason << 2 << QStringList();
    QTest::newRow("objects by season")
        << EpisodesShape::ObjectsBySeason << 2
        << QStringList{"map_values_list_normalized@$.episodes.1", "map_values_list_normalized@$.episodes.2"};
    QTest::newRow("flat array grouped by season")
        << EpisodesShape::FlatArray << 2 << QStringList{"list_map_normalized@$.episodes"};
}

void TestLocalPanel::seriesEpisodeShapes()
{
    QFETCH(EpisodesShape, shape);
    QFETCH(int, seasons);
    QFETCH(QStringList, warnings);

    m_panel->setEpisodesShape(shape);
    auto c = client();
    SeriesItem item;
    item.seriesId = 3;
    auto future = c->seriesInfo(item);
    QTRY_VERIFY(future.isFinished());
    const auto result = future.result();
    QCOMPARE(warningCodes(result.warnings), warnings);
    QCOMPARE(result.value.seasons->size(), 2);
    QCOMPARE(result.value.episodes->size(), seasons);
    if (seasons) {
        // Season keys are strings. value() gives an empty list for a missing key, so the size
        // check below fails cleanly before at(1) is reached.
        const QList<Episode> first = result.value.episodes->value(QStringLiteral("1"));
        QCOMPARE(first.size(), 3);
        // 100000 + ((3 - 1) * 2 + 0) * 3 + 2
        QCOMPARE(first.at(1).id, 100014);
        QCOMPARE(first.at(1).episodeNum, 2);
        QCOMPARE(first.at(1).info.videoWidth, 1920);
        QCOMPARE(first.at(1).containerExtension, QStringLiteral("mkv"));
    }
}

// Id 999 lies outside the default catalogue. The movie answer has an empty array where an object
// belongs and no movie_data at all, so two warnings are expected in that order, and the stream id
// must stay unset rather than become 0.
void TestLocalPanel::unknownIdsAnswerAsPanelsDo()
{
    auto c = client();
    VodItem movie;
    movie.streamId = 999;
    SeriesItem show;
    show.seriesId = 999;
    auto vod = c->vodInfo(movie);
    auto series = c->seriesInfo(show);
    QTRY_VERIFY(vod.isFinished() && series.isFinished());
    QCOMPARE(m_panel->document(QStringLiteral("get_vod_info"), {{QStringLiteral("vod_id"), QStringLiteral("999")}}),
             QByteArray(R"({"info":[]})"));
    QCOMPARE(warningCodes(vod.result().warnings),
             (QStringList{"invalid_map@$.info", "missing_object_field@$.movie_data"}));
    QVERIFY(!vod.result().value.movieData.streamId.has_value());
    QCOMPARE(warningCodes(series.result().warnings),
             (QStringList{"invalid_map@$.info"})); // "episodes": [] is an empty map
}

// In the loose style movie 5 has an empty array as its info while movie 4 has a full object. The
// first must cost one warning yet keep its movie_data; the second must turn text numbers into real
// ones with no warning.
void TestLocalPanel::looseDetailsCarryEmptyArrays()
{
    m_panel->setStyle(PanelStyle::Loose);
    auto c = client();
    VodItem fifth;
    fifth.streamId = 5;
    VodItem fourth;
    fourth.streamId = 4;
    auto empty = c->vodInfo(fifth);
    auto full = c->vodInfo(fourth);
    QTRY_VERIFY(empty.isFinished() && full.isFinished());
    QCOMPARE(warningCodes(empty.result().warnings), QStringList{"invalid_map@$.info"});
    QCOMPARE(empty.result().value.movieData.streamId, 5);
    QVERIFY(full.result().warnings.isEmpty());
    QCOMPARE(full.result().value.info.durationSecs, 5400); // "5400" as text
    QCOMPARE(full.result().value.info.rating, 5.4);
}

// A bad login looks different per endpoint: the API answers 200 with auth false and no status,
// whereas the playlist and the guide answer 401. A missing password is refused like a wrong one.
void TestLocalPanel::wrongCredentials()
{
    auto c = client(QStringLiteral("wrong"));
    auto info = c->serverInformation();
    QTRY_VERIFY(info.isFinished());
    QCOMPARE(info.result().httpStatus, 200);
    QCOMPARE(info.result().value.userInfo.auth, false);
    QVERIFY(!info.result().value.userInfo.status.has_value());

    QUrl m3u(m_panel->playlistUrl());
    QUrlQuery query(m3u);
    query.removeQueryItem(QStringLiteral("password"));
    m3u.setQuery(query);
    QCOMPARE(get(m3u).status, 401);
    QCOMPARE(get(m_panel->url(QStringLiteral("/xmltv.php?username=user&password=nope"))).status, 401);
}

// The login still succeeds and reports the status, but the stream list comes back empty, so a
// caller can't tell an expired account from the list alone.
void TestLocalPanel::inactiveAccount()
{
    m_panel->setAccountStatus(QStringLiteral("Expired"));
    auto c = client();
    auto info = c->serverInformation();
    auto live = c->liveStreamItems();
    QTRY_VERIFY(info.isFinished() && live.isFinished());
    QCOMPARE(info.result().value.userInfo.status, QStringLiteral("Expired"));
    QVERIFY(live.result().value.isEmpty());
}

void TestLocalPanel::m3uExport()
{
    // A space and a slash in the login force percent-encoding. Left raw, the slash would split the
    // password into two path segments of the stream URL; it has to appear as %2F, and the space as
    // %20.
    m_panel->setCredentials(QStringLiteral("us er"), QStringLiteral("p/w"));
    const Fetched plus = get(QUrl(m_panel->playlistUrl()));
    QCOMPARE(plus.status, 200);
    const QStringList lines = QString::fromUtf8(plus.body).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.first(), QStringLiteral("#EXTM3U"));
    const PanelCatalogue cat = m_panel->catalogue();
    const int entries = cat.liveStreams + cat.movies
                        + cat.series * cat.seasonsPerSeries * cat.episodesPerSeason;
    // One header line, then two lines per entry: the #EXTINF line and its URL. An episode counts
    // as an entry, so series contribute series x seasons x episodes. Empty parts were dropped in
    // the split, so a final newline adds nothing.
    QCOMPARE(lines.size(), 1 + 2 * entries);
    QVERIFY(lines.at(1).startsWith(QStringLiteral("#EXTINF:-1 tvg-id=\"channel1.panel\" tvg-name=\"Channel 1\"")));
    QVERIFY(lines.at(1).endsWith(QStringLiteral("group-title=\"Live 1\",Channel 1")));
    QCOMPARE(lines.at(2), m_panel->url(QStringLiteral("/live/us%20er/p%2Fw/1.ts")).toString(QUrl::FullyEncoded));

    // With type=m3u the entry line carries just the name, without the tvg and group attributes,
    // and output=m3u8 changes the extension of the stream URL.
    const Fetched hls = get(m_panel->url(QStringLiteral("/get.php?username=us%20er&password=p%2Fw&type=m3u&output=m3u8")));
    const QStringList plain = QString::fromUtf8(hls.body).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(plain.at(1), QStringLiteral("#EXTINF:-1,Channel 1"));
    QVERIFY(plain.at(2).endsWith(QStringLiteral("/1.m3u8")));
}

// Separates a gzip file, whose compressed bytes reach the caller as they are, from gzip used as a
// transfer detail. Qt unpacks the latter by itself as long as the request sets no Accept-Encoding
// header, which get() does not do here.
void TestLocalPanel::guide_data()
{
    QTest::addColumn<GuideEncoding>("encoding");
    QTest::addColumn<QByteArray>("contentType");
    QTest::addColumn<QByteArray>("head"); // first bytes the client sees

    QTest::newRow("plain") << GuideEncoding::Plain << QByteArray("application/xml; charset=utf-8")
                           << QByteArray("<?xml");
    QTest::newRow("gzip file") << GuideEncoding::GzipFile << QByteArray("application/gzip")
                               << QByteArray("\x1f\x8b");
    QTest::newRow("content encoding, decoded by the client")
        << GuideEncoding::ContentEncoding << QByteArray("application/xml; charset=utf-8") << QByteArray("<?xml");
}

void TestLocalPanel::guide()
{
    QFETCH(GuideEncoding, encoding);
    QFETCH(QByteArray, contentType);
    QFETCH(QByteArray, head);

    m_panel->setGuideEncoding(encoding);
    // A fixed start makes the first programme run from 06:00 to 07:00 UTC on 1 May 2026, so the
    // exact element can be searched for below.
    m_panel->setGuideStart(QDateTime(QDate(2026, 5, 1), QTime(6, 0), QTimeZone::utc()));
    const Fetched guide = get(m_panel->url(QStringLiteral("/xmltv.php?username=user&password=pass")));
    QCOMPARE(guide.status, 200);
    QCOMPARE(guide.headers.value("content-type"), contentType);
    QVERIFY(guide.body.startsWith(head));
    // Only the readable rows can be searched as text; for the gzip file the magic bytes are the
    // check.
    if (head == "<?xml") {
        const PanelCatalogue cat = m_panel->catalogue();
        QCOMPARE(guide.body.count("<programme "), qsizetype(cat.liveStreams * cat.programmesPerChannel));
        QCOMPARE(guide.body.count("<channel "), qsizetype(cat.liveStreams));
        QVERIFY(guide.body.contains(R"(<programme start="20260501060000 +0000" stop="20260501070000 +0000" channel="channel1.panel">)"));
        QVERIFY(guide.body.contains("&amp; friends"));
    }
}

void TestLocalPanel::guideHeadAndConditionalGet()
{
    const QUrl url = m_panel->url(QStringLiteral("/xmltv.php?username=user&password=pass"));
    const Fetched full = get(url);
    const Fetched head = get(url, {}, "HEAD");
    QCOMPARE(head.status, 200);
    QVERIFY(head.body.isEmpty());
    // Holds because the default guide reaches the client undecoded. If Qt had unpacked the body,
    // its size would differ from the length sent on the wire.
    QCOMPARE(head.headers.value("content-length").toLongLong(), full.body.size());
    QCOMPARE(head.headers.value("etag"), full.headers.value("etag"));
    QCOMPARE(head.headers.value("last-modified"), QByteArray("Wed, 01 Jan 2025 00:00:00 GMT"));

    QCOMPARE(get(url, {{"If-None-Match", full.headers.value("etag")}}).status, 304);
    QCOMPARE(get(url, {{"If-None-Match", "\"other\""}}).status, 200);
    // A date equal to Last-Modified counts as unchanged and gives 304; one second earlier gives
    // 200. Moving the guide's date forward to June then makes the same January date stale.
    QCOMPARE(get(url, {{"If-Modified-Since", "Wed, 01 Jan 2025 00:00:00 GMT"}}).status, 304);
    QCOMPARE(get(url, {{"If-Modified-Since", "Tue, 31 Dec 2024 23:59:59 GMT"}}).status, 200);
    m_panel->setGuideLastModified(QDateTime(QDate(2025, 6, 1), QTime(0, 0), QTimeZone::utc()));
    QCOMPARE(get(url, {{"If-Modified-Since", "Wed, 01 Jan 2025 00:00:00 GMT"}}).status, 200);
}

// Walks through precedence: a fault set for one action leaves others alone, "*" covers whatever
// has no fault of its own, including get.php, and a full response beats even an action's own
// fault. The steps build on each other, so their order matters.
void TestLocalPanel::faultsAndOverridesAreScoped()
{
    m_panel->setFault(QStringLiteral("get_vod_streams"), PanelFault::NotFound);
    const QString api = QStringLiteral("/player_api.php?username=user&password=pass&action=%1");
    QCOMPARE(get(m_panel->url(api.arg(QStringLiteral("get_vod_streams")))).status, 404);
    QCOMPARE(get(m_panel->url(api.arg(QStringLiteral("get_live_streams")))).status, 200);

    m_panel->setFault(QStringLiteral("*"), PanelFault::NoContent);
    // Not requested while the wildcard is set. It is there so that the generated list seen after
    // clearOverrides() proves that replaced bodies are dropped along with faults.
    m_panel->setBody(QStringLiteral("get_series"), "[1]");
    QCOMPARE(get(m_panel->url(api.arg(QStringLiteral("get_live_streams")))).status, 204);
    QCOMPARE(get(m_panel->url(api.arg(QStringLiteral("get_vod_streams")))).status, 404); // own fault wins
    QCOMPARE(get(m_panel->url(QStringLiteral("/get.php?username=user&password=pass"))).status, 204);

    m_panel->setResponse(QStringLiteral("get_vod_streams"), HttpResponse::json("{\"x\":1}", 418));
    QCOMPARE(get(m_panel->url(api.arg(QStringLiteral("get_vod_streams")))).status, 418);

    m_panel->clearOverrides();
    const Fetched series = get(m_panel->url(api.arg(QStringLiteral("get_series"))));
    QCOMPARE(series.status, 200);
    QVERIFY(series.body.startsWith("[{\"num\":1,"));

    m_panel->setFault(QStringLiteral("get_series"), PanelFault::Redirect, 2);
    // The final 200 relies on the network manager following redirects by default, as Qt 6 does;
    // get() sets no policy. The matching body shows that the request ended at the real answer.
    const Fetched redirected = get(m_panel->url(api.arg(QStringLiteral("get_series"))));
    QCOMPARE(redirected.status, 200);
    QCOMPARE(redirected.body, series.body);
}

// Compares the documents of two separate panels given the same catalogue and style, fetched
// directly without HTTP.
void TestLocalPanel::generationIsDeterministic()
{
    PanelCatalogue catalogue;
    catalogue.movies = 500;
    m_panel->setCatalogue(catalogue);
    m_panel->setStyle(PanelStyle::Loose);
    LocalPanel other;
    QVERIFY(other.start());
    other.setCatalogue(catalogue);
    other.setStyle(PanelStyle::Loose);
    const QString params = QStringLiteral("get_vod_streams");
    QByteArray mine = m_panel->document(params);
    QByteArray theirs = other.document(params);
    // Both panels listen at once, so their ports differ. Swapping each port for the same word
    // removes the one difference that is expected.
    mine.replace(m_panel->portText().toUtf8(), "PORT");
    theirs.replace(other.portText().toUtf8(), "PORT");
    QCOMPARE(mine, theirs);
    // Two empty or cut-off documents would also be equal. Asking for more than 100000 bytes, 200
    // for each of the 500 movies, rules that out.
    QVERIFY(mine.size() > 500 * 200);
}

// Runs on QCoreApplication, which is enough for networking and timers without a display. The moc
// include after it is needed because the Q_OBJECT class is declared in a source file.
QTEST_GUILESS_MAIN(TestLocalPanel)
#include "tst_localpanel.moc"
