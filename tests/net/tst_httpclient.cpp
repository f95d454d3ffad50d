/*
 * Checks how HttpClient picks the user agent, time-out and redirect policy of a request, what it
 * writes to the log, and how long a client lives. A typical test builds a config for one request
 * kind, sends a request to a loopback server and compares the config, the captured log lines or
 * the request the server recorded. Two servers are started once in initTestCase() and shared,
 * while init() resets settings, log level and the plain server's journal before each test row. The
 * two thread tests block the test thread, so they start servers with threads of their own.
 */
#include "logger/logger.h"
#include "net/httpclient.h"
#include "net/identity.h"
#include "net/useragent.h"
#include "settings/forcedua.h"
#include "settings/playlistsettings.h"
#include "support/httptestserver.h"
#include "support/logcapture.h"
#include "support/testca.h"
#include "support/testenv.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <atomic>
#include <limits>
#include <memory>

using net::HttpClient;
using orvanto::test::HttpFault;
using orvanto::test::HttpRequest;
using orvanto::test::HttpResponse;
using orvanto::test::HttpTestServer;
using orvanto::test::LogCapture;
using orvanto::test::TestCa;

namespace {

// Expected when neither a forced nor a playlist agent applies; the api rows and the images check
// in ownUserAgentKept() compare against it.
const QString kProductAgent = QStringLiteral("Orvanto (dunmere.app)");
// Contains the name and version set in the constructor of TestHttpClient, then platform and device
// type. Changing the version there means changing it here and in identityTexts() too.
const QString kAppAgent = QStringLiteral("Orvanto/4.3.0 (linux; desktop)");

// Takes the kind as an int because the data tables keep it in int columns. Four kinds go through
// their factory; net::Player lands in the default branch, which fills agent and time-out from the
// same resolver functions and leaves the other fields at their defaults.
HttpClient::Config configFor(int number, const QString &publicId)
{
    const auto kind = static_cast<net::RequestKind>(number);
    switch (kind) {
    case net::Api: return HttpClient::apiConfig(publicId);
    case net::Epg: return HttpClient::epgConfig(publicId);
    case net::Images: return HttpClient::imagesConfig(publicId);
    case net::App: return HttpClient::appConfig();
    default: {
        // The player kind has no factory: its agent goes to libVLC.
        HttpClient::Config c;
        c.kind = kind;
        c.userAgent = net::resolveUserAgent(kind, publicId);
        c.transferTimeoutMs = net::timeoutMsFor(kind, publicId);
        return c;
    }
    }
}

// Waits for the reply on the calling thread; the reply is deleted.
QNetworkReply::NetworkError finish(QNetworkReply *reply, QByteArray *body = nullptr, int *status = nullptr)
{
    // A finished reply does not emit finished() again, so waiting on it would use up the whole 15
    // seconds and report a failure.
    if (!reply->isFinished()) {
        QSignalSpy done(reply, &QNetworkReply::finished);
        // On this path body and status keep the values the caller gave them; only the returned
        // error tells that nothing arrived in time.
        if (!done.wait(15000)) {
            delete reply;
            return QNetworkReply::UnknownNetworkError;
        }
    }
    if (body && reply->isOpen())
        *body = reply->readAll();
    if (status)
        *status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Read before the delete, since the reply owns the value. Deleting directly is possible
    // because the spy's event loop has returned and no signal of the reply is still running.
    const QNetworkReply::NetworkError error = reply->error();
    delete reply;
    return error;
}

} // namespace

// Qt Test runs the private slots in declaration order and feeds each test from the slot with the
// same name plus _data. State kept in the members survives from one test to the next unless init()
// resets it.
class TestHttpClient : public QObject {
    Q_OBJECT

public:
    // QTEST_GUILESS_MAIN creates the application object first and this object second, so name and
    // version are set before any slot runs. Both end up in the app agent.
    TestHttpClient()
    {
        QCoreApplication::setApplicationName(QStringLiteral("Orvanto"));
        QCoreApplication::setApplicationVersion(QStringLiteral("4.3.0"));
    }

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void identityTexts();
    void userAgents_data();
    void userAgents();
    void resolutionSilentUnlessVerbose();
    void ownUserAgentKept();
    void timeouts_data();
    void timeouts();
    void stalledTransferTimesOut();
    void redirects_data();
    void redirects();
    void getLogLineRedacted();
    void serviceHostLogging_data();
    void serviceHostLogging();
    void perThreadClients();
    void openReplyFreedAtThreadEnd();

private:
    // Declared first, so it is constructed before the two servers and destroyed after them.
    orvanto::test::TestEnv m_env;
    HttpTestServer m_server;
    HttpTestServer m_tlsServer;
    // Becomes true once the TLS server runs with its routes; redirects() skips its https rows
    // otherwise.
    bool m_haveTls = false;
};

// Starts the shared servers and registers their routes. Each server starts before its url() is put
// into a redirect, because the address contains the port it listens on.
void TestHttpClient::initTestCase()
{
    // Lets a loopback request count as one to the maker's own service.
    QSettings().setValue(QStringLiteral("net/service_domain"), QStringLiteral("localhost"));

    QVERIFY(m_server.start());
    // Catch-all that echoes the received agent with status 200. The routes added after it have to
    // win over it: redirects() expects 307 from /to-plain, not the echo.
    m_server.addRoute("*", "/", [](const HttpRequest &r) { return HttpResponse::ok(r.header("User-Agent")); },
                      orvanto::test::HttpMatch::Prefix);
    m_server.addRoute("GET", "/stall", HttpResponse::faulty(HttpFault::Stall));
    // The plain server has no route of its own for /final, so the catch-all answers it with 200.
    // That is the status the followed redirect ends with.
    m_server.addRoute("GET", "/to-plain", HttpResponse::redirect(307, m_server.url("/final")));

    TestCa *ca = TestCa::shared();
    if (ca->isValid()) {
        // Code under test keeps the platform's TLS defaults; they trust the test CA.
        ca->installAsDefault();
        m_tlsServer.setTlsConfiguration(ca->serverConfiguration());
        QVERIFY(m_tlsServer.start());
        m_tlsServer.addRoute("GET", "/final", HttpResponse::ok("secure final"));
        m_tlsServer.addRoute("GET", "/to-http", HttpResponse::redirect(302, m_server.url("/final")));
        m_tlsServer.addRoute("GET", "/to-https", HttpResponse::redirect(302, m_tlsServer.url("/final")));
        m_haveTls = true;
    }
}

// Runs before each data row, not just before each test function. Level 4 is the starting point;
// tests that need another level set it themselves, and the next row gets 4 again.
void TestHttpClient::init()
{
    m_env.resetSettings();
    // Written after resetSettings(), so the key is present however much that call clears.
    // serviceHostLogging() depends on it.
    QSettings().setValue(QStringLiteral("net/service_domain"), QStringLiteral("localhost"));
    logger::setLevel(4);
    m_server.clearRequests();
}

// Undoes installAsDefault(), which changes the TLS defaults for the whole process.
void TestHttpClient::cleanupTestCase()
{
    TestCa::shared()->restoreDefaultConfiguration();
}

void TestHttpClient::identityTexts()
{
    QCOMPARE(net::appVersion(), QStringLiteral("4.3.0"));
    QCOMPARE(net::platformName(), QStringLiteral("linux"));
    QCOMPARE(net::deviceType(), QStringLiteral("desktop"));
    QCOMPARE(net::appUserAgent(), kAppAgent);
    // No GUI application here: no screen to measure, and no crash.
    QCOMPARE(net::screenResolution(), QStringLiteral("0x0"));
    // Kind numbers outside the enum must fall back to the app kind, from above (99) as well as
    // from below (-1).
    QCOMPARE(net::kindName(static_cast<net::RequestKind>(99)), QStringLiteral("app"));
    QCOMPARE(net::defaultUserAgent(static_cast<net::RequestKind>(-1)), kAppAgent);
}

// Each row names a kind and playlist, the forced and playlist agents to store, and what must come
// out. The rows pin the order forced, then playlist override, then default; with Forced/2 and
// Own/1 both stored, an api request sends Forced/2.
void TestHttpClient::userAgents_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("publicId");
    QTest::addColumn<QString>("forced");   // forced agent of the kind's part
    QTest::addColumn<QString>("override"); // the playlist's own agent of the kind
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("logLine");  // verbose line; empty = none

    const QString pl = QStringLiteral("pl1");
    QTest::newRow("api without playlist") << int(net::Api) << QString() << QString() << QString() << kProductAgent
        << "user-agent resolved kind=api playlist=none source=default value=\"Orvanto (dunmere.app)\"";
    // pl1 is saved with an empty api agent for this row. An empty text therefore counts as no
    // override, and the source is reported as default.
    QTest::newRow("api playlist without settings") << int(net::Api) << pl << QString() << QString() << kProductAgent
        << "user-agent resolved kind=api playlist=pl1 source=default value=\"Orvanto (dunmere.app)\"";
    QTest::newRow("api playlist override") << int(net::Api) << pl << QString() << "Own/1" << "Own/1"
        << "user-agent resolved kind=api playlist=pl1 source=user-override value=\"Own/1\"";
    QTest::newRow("forced beats override") << int(net::Api) << pl << "Forced/2" << "Own/1" << "Forced/2"
        << "user-agent resolved kind=api playlist=pl1 source=forced value=\"Forced/2\"";
    // The log prints an empty playlist id as nothing when the source is forced, but as "none" when
    // it is default, as in the first row.
    QTest::newRow("forced without playlist") << int(net::Epg) << QString() << "Forced/E" << QString() << "Forced/E"
        << "user-agent resolved kind=epg playlist= source=forced value=\"Forced/E\"";
    QTest::newRow("epg override") << int(net::Epg) << pl << QString() << "Guide/3" << "Guide/3"
        << "user-agent resolved kind=epg playlist=pl1 source=user-override value=\"Guide/3\"";
    QTest::newRow("images override") << int(net::Images) << pl << QString() << "Img/4" << "Img/4"
        << "user-agent resolved kind=images playlist=pl1 source=user-override value=\"Img/4\"";
    QTest::newRow("player override") << int(net::Player) << pl << QString() << "Vlc/5" << "Vlc/5"
        << "user-agent resolved kind=player playlist=pl1 source=user-override value=\"Vlc/5\"";
    QTest::newRow("app ignores forced and override") << int(net::App) << pl << "Forced/2" << "Own/1" << kAppAgent
        << QString();
}

// Stores the agents of the row, builds the config with verbose logging on, then checks the result
// three ways: in the config, in the log and in the header the server received.
void TestHttpClient::userAgents()
{
    QFETCH(int, kind);
    QFETCH(QString, publicId);
    QFETCH(QString, forced);
    QFETCH(QString, override);
    QFETCH(QString, expected);
    QFETCH(QString, logLine);

    // Forced and own agents are set for every kind, so a value leaking from
    // one kind into another shows up as a wrong agent.
    iptv::forced_ua::ForcedUserAgents f;
    iptv::playlist_settings::ConnectionSettings c;
    const QString other = QStringLiteral("Other/9");
    // The app row also writes its values into the api fields here and in uaXtream below. Without
    // that, ignoring them would prove nothing.
    f.api = kind == net::Api || kind == net::App ? forced : QString();
    f.epg = kind == net::Epg ? forced : QString();
    c.uaXtream = kind == net::Api || kind == net::App ? override : other;
    c.uaEpg = kind == net::Epg ? override : other;
    c.uaImages = kind == net::Images ? override : other;
    c.uaPlayer = kind == net::Player ? override : other;
    iptv::forced_ua::store(f);
    iptv::playlist_settings::saveConnection(QStringLiteral("pl1"), c);

    logger::setLevel(5);
    LogCapture log;
    const HttpClient::Config config = configFor(kind, publicId);
    // Collected before the request goes out, so the lines come from building the config alone. The
    // comparison below wants exactly one resolved line, which also catches an agent resolved
    // twice.
    const QStringList lines = log.messages("verbose");

    QCOMPARE(config.kind, kind);
    QCOMPARE(config.userAgent, expected);
    QCOMPARE(lines.filter(QStringLiteral("user-agent resolved")),
             logLine.isEmpty() ? QStringList() : QStringList{logLine});

    // And on the wire.
    QByteArray body;
    QCOMPARE(finish(HttpClient::instance()->get(m_server.url("/ua"), config), &body), QNetworkReply::NoError);
    QCOMPARE(m_server.lastRequest().header("User-Agent"), expected.toUtf8());
}

// Compares the complete verbose list with an empty one, without a filter, so any verbose line
// written while building these configs fails the test.
void TestHttpClient::resolutionSilentUnlessVerbose()
{
    logger::setLevel(4);
    LogCapture log;
    (void)HttpClient::apiConfig(QStringLiteral("pl1"));
    (void)HttpClient::epgConfig(QString());
    QCOMPARE(log.messages("verbose"), QStringList());
}

// prepare() must fill in the agent only where the request has none. The prepared request goes
// straight to the manager, so the header seen by the server is what prepare() left in it.
void TestHttpClient::ownUserAgentKept()
{
    QNetworkRequest mine(m_server.url("/own"));
    mine.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Avatar/7"));
    const QNetworkRequest prepared = HttpClient::prepare(mine, HttpClient::apiConfig(QString()));
    QCOMPARE(finish(HttpClient::instance()->manager()->get(prepared)), QNetworkReply::NoError);
    QCOMPARE(m_server.lastRequest().header("User-Agent"), QByteArray("Avatar/7"));

    // A request without one gets the config's, and every prepared request
    // carries the redirect policy.
    const QNetworkRequest plain = HttpClient::prepare(m_server.url("/own"), HttpClient::imagesConfig(QString()));
    QCOMPARE(plain.header(QNetworkRequest::UserAgentHeader).toString(), kProductAgent);
    // In QNetworkRequest the value 1 is NoLessSafeRedirectPolicy: redirects are followed, except
    // from https to http.
    QCOMPARE(plain.attribute(QNetworkRequest::RedirectPolicyAttribute).toInt(), 1);
    QCOMPARE(prepared.attribute(QNetworkRequest::RedirectPolicyAttribute).toInt(), 1);
}

// A stored value applies only with its playlist id: 15 seconds give 15000 ms for pl1, but an api
// request with an empty id stays at 20000. Zero and negative values count as not set.
void TestHttpClient::timeouts_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("publicId");
    QTest::addColumn<int>("storedSeconds"); // for every kind's key of the playlist
    QTest::addColumn<int>("expectedMs");

    const QString pl = QStringLiteral("pl1");
    QTest::newRow("api default") << int(net::Api) << QString() << 15 << 20000;
    QTest::newRow("epg default") << int(net::Epg) << pl << 0 << 20000;
    QTest::newRow("images default") << int(net::Images) << QString() << 0 << 10000;
    QTest::newRow("app default") << int(net::App) << pl << 15 << 30000;
    QTest::newRow("api 15 s") << int(net::Api) << pl << 15 << 15000;
    QTest::newRow("epg 15 s") << int(net::Epg) << pl << 15 << 15000;
    QTest::newRow("images 15 s") << int(net::Images) << pl << 15 << 15000;
    QTest::newRow("negative is default") << int(net::Images) << pl << -5 << 10000;
    // A result of 0 means that no time-out is applied, even though 15 seconds are stored for the
    // other kinds.
    QTest::newRow("player never") << int(net::Player) << pl << 15 << 0;
    // 2147483647 seconds times 1000 does not fit an int, so the result has to be capped at the
    // largest int instead of wrapping to a negative or short time-out.
    QTest::newRow("huge does not overflow") << int(net::Api) << pl << std::numeric_limits<int>::max()
                                            << std::numeric_limits<int>::max();
}

void TestHttpClient::timeouts()
{
    QFETCH(int, kind);
    QFETCH(QString, publicId);
    QFETCH(int, storedSeconds);
    QFETCH(int, expectedMs);

    // Written directly: the typed store refuses values below 1.
    QSettings s;
    for (const char *key : {"timeout_xtream", "timeout_epg", "timeout_images"})
        s.setValue(QStringLiteral("orvanto/playlist/pl1/connection/%1").arg(QLatin1String(key)), storedSeconds);
    s.sync();

    const HttpClient::Config config = configFor(kind, publicId);
    QCOMPARE(config.transferTimeoutMs, expectedMs);

    // A config without a time-out leaves the request's own one alone.
    QNetworkRequest request(m_server.url("/t"));
    request.setTransferTimeout(4321);
    // With the api 15 s row prepare() replaces 4321 by 15000; with the player row, where the
    // config holds 0, 4321 must remain.
    QCOMPARE(HttpClient::prepare(request, config).transferTimeout(), expectedMs > 0 ? expectedMs : 4321);
}

// One second is stored, so the transfer is cancelled long before the 15 second limit in finish().
// If the setting were ignored, the 20 second default would apply and finish() would give up first
// with UnknownNetworkError.
void TestHttpClient::stalledTransferTimesOut()
{
    iptv::playlist_settings::ConnectionSettings c;
    c.timeoutEpg = 1;
    iptv::playlist_settings::saveConnection(QStringLiteral("pl2"), c);
    QNetworkReply *reply = HttpClient::instance()->get(m_server.url("/stall"), HttpClient::epgConfig("pl2"));
    QCOMPARE(finish(reply), QNetworkReply::OperationCanceledError);
}

void TestHttpClient::redirects_data()
{
    QTest::addColumn<bool>("tls");
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("policy");
    QTest::addColumn<QNetworkReply::NetworkError>("error");
    QTest::addColumn<int>("status");

    QTest::newRow("http to http followed") << false << "/to-plain" << 1 << QNetworkReply::NoError << 200;
    QTest::newRow("https to https followed") << true << "/to-https" << 1 << QNetworkReply::NoError << 200;
    // The refused redirect leaves the reply at the redirect answer itself, hence 302 together with
    // an error.
    QTest::newRow("https to http refused") << true << "/to-http" << 1 << QNetworkReply::InsecureRedirectError << 302;
    // With the manual policy the 307 is handed to the caller as a normal result, so there is no
    // error and /final is not fetched.
    QTest::newRow("manual policy kept") << false << "/to-plain" << int(QNetworkRequest::ManualRedirectPolicy)
                                        << QNetworkReply::NoError << 307;
}

void TestHttpClient::redirects()
{
    QFETCH(bool, tls);
    QFETCH(QString, path);
    QFETCH(int, policy);
    QFETCH(QNetworkReply::NetworkError, error);
    QFETCH(int, status);
    if (tls && !m_haveTls)
        QSKIP(qPrintable(TestCa::shared()->errorString()));

    HttpClient::Config config = HttpClient::apiConfig(QString());
    // Set on top of the api config; a row with policy 1 repeats the default, the manual row
    // replaces it.
    config.redirectPolicy = policy;
    const QUrl url = tls ? m_tlsServer.url(path) : m_server.url(path);
    int got = 0;
    QCOMPARE(finish(HttpClient::instance()->get(url, config), nullptr, &got), error);
    QCOMPARE(got, status);
    // The error alone would not show that nothing was sent in clear text. The http row does reach
    // /final on this server, so the check relies on init() clearing the journal between rows.
    if (error == QNetworkReply::InsecureRedirectError)
        QVERIFY(m_server.requestsTo("/final").isEmpty());
}

// The values of username and password are masked in the log while action stays readable. The last
// check makes sure the masking works on the logged text and not on the address being requested.
void TestHttpClient::getLogLineRedacted()
{
    LogCapture log;
    const QUrl url = m_server.url("/player_api.php?username=alice&password=s3cret&action=get_live_streams");
    QCOMPARE(finish(HttpClient::instance()->get(url, HttpClient::apiConfig(QString()))), QNetworkReply::NoError);
    const QString expected = QStringLiteral("request method=GET kind=net.xtream url=http://127.0.0.1:%1"
                                            "/player_api.php?username=***&password=***&action=get_live_streams")
                                 .arg(m_server.port());
    QCOMPARE(log.messages("network").filter(QStringLiteral("request method=GET")), QStringList{expected});
    // The server still got the real address.
    QCOMPARE(m_server.lastRequest().queryValue("password"), QStringLiteral("s3cret"));
}

// Requests to the service host need level 5 to be logged, other hosts need level 4. At level 4 the
// same request therefore gives 0 lines for the service host and 1 for a panel.
void TestHttpClient::serviceHostLogging_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("serviceHost");
    QTest::addColumn<int>("lines");

    QTest::newRow("service host, debug") << 4 << true << 0;
    QTest::newRow("service host, verbose") << 5 << true << 1;
    QTest::newRow("panel, debug") << 4 << false << 1;
    QTest::newRow("panel, info") << 3 << false << 0;
}

void TestHttpClient::serviceHostLogging()
{
    QFETCH(int, level);
    QFETCH(bool, serviceHost);
    QFETCH(int, lines);

    logger::setLevel(level);
    LogCapture log;
    const QUrl url = serviceHost ? m_server.localhostUrl("/v1/me") : m_server.url("/v1/me");
    QCOMPARE(finish(HttpClient::instance()->get(url, HttpClient::appConfig())), QNetworkReply::NoError);
    QCOMPARE(log.messages("network").filter(QStringLiteral("request method=GET kind=net.app")).size(), lines);
}

// Each thread gets one client of its own, which is freed when the thread ends. The worker notes
// what it sees in local variables, and the checks run after it has been joined.
void TestHttpClient::perThreadClients()
{
    HttpTestServer server;
    // The test thread blocks in worker->wait() and runs no event loop meanwhile, so the server
    // needs its own thread to answer.
    QVERIFY(server.start(HttpTestServer::ThreadMode::OwnThread));
    server.addRoute("GET", "/w", HttpResponse::ok("from worker"));

    HttpClient *gui = HttpClient::instance();
    QCOMPARE(HttpClient::instance(), gui);

    HttpClient *workerClient = nullptr;
    bool sameOnSecondCall = false;
    bool managerOnWorker = false;
    QByteArray body;
    std::atomic<bool> freed{false};
    QThread *worker = QThread::create([&] {
        HttpClient *c = HttpClient::instance();
        workerClient = c;
        sameOnSecondCall = HttpClient::instance() == c;
        managerOnWorker = c->manager()->thread() == QThread::currentThread();
        // Connected without a context object, so the lambda runs directly in the thread that
        // destroys the client and needs no event loop there.
        QObject::connect(c, &QObject::destroyed, [&freed] { freed = true; });
        QNetworkReply *reply = c->get(server.url("/w"), HttpClient::appConfig());
        // A thread made by QThread::create() runs just the given function and has no event loop.
        // The reply lives on this thread and needs one to make progress.
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
        body = reply->readAll();
        delete reply;
    });
    worker->start();
    QVERIFY(worker->wait(15000));
    delete worker;

    QVERIFY(workerClient != nullptr);
    // The worker's client is gone by now, so the pointer is compared but must not be dereferenced.
    QVERIFY(workerClient != gui);
    QVERIFY(sameOnSecondCall);
    QVERIFY(managerOnWorker);
    QCOMPARE(body, QByteArray("from worker"));
    QVERIFY(freed.load());
    QCOMPARE(HttpClient::instance(), gui);
}

// Ending a thread must free its client together with a reply that is still open. The stalled route
// keeps the reply unfinished, and the 20 second epg default does not cancel it in the short time
// before quit().
void TestHttpClient::openReplyFreedAtThreadEnd()
{
    // A worker stopped in the middle of a download: its reply never finished.
    HttpTestServer server;
    QVERIFY(server.start(HttpTestServer::ThreadMode::OwnThread));
    server.addRoute("GET", "/slow", HttpResponse::faulty(HttpFault::Stall));

    QThread worker;
    auto context = std::make_unique<QObject>();
    // Gives invokeMethod() a receiver on the worker, so the lambda runs there and
    // HttpClient::instance() returns the worker's client.
    context->moveToThread(&worker);
    worker.start();
    // Becomes null by itself when the reply is destroyed, which is how the last check sees the
    // deletion.
    QPointer<QNetworkReply> held;
    // The blocking connection returns after the lambda has run, so held is assigned before the
    // test goes on. The receiver must live on another thread, or the call would deadlock.
    QMetaObject::invokeMethod(context.get(), [&] {
        held = HttpClient::instance()->get(server.url("/slow"), HttpClient::epgConfig(QString()));
    }, Qt::BlockingQueuedConnection);
    // Makes sure the request has reached the server. Otherwise the worker might stop before the
    // transfer has begun.
    QTRY_COMPARE(server.requestCount(), 1);
    worker.quit();
    QVERIFY(worker.wait(15000));
    QVERIFY(held.isNull());
}

QTEST_GUILESS_MAIN(TestHttpClient)
#include "tst_httpclient.moc"
