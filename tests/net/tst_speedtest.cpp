// The speed test against a loopback speed-test server: ping samples, the two
// transfer phases, failures, cancel, and the upload streamed without growing
// the process's memory.
#include "logger/logger.h"
#include "net/speedtest.h"
#include "settings/keys/net.h"
#include "support/localspeedtestserver.h"
#include "support/logcapture.h"
#include "support/testenv.h"

#include <QAtomicInt>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>

using orvanto::test::HttpFault;
using orvanto::test::HttpRequest;
using orvanto::test::HttpResponse;
using orvanto::test::LocalSpeedTestServer;
using orvanto::test::LogCapture;
using orvanto::test::TestEnv;

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer holds freed blocks back (256 MB by default), so every
// upload buffer the run frees would count as growth; ASAN_OPTIONS still wins.
extern "C" const char *__asan_default_options()
{
    // Four megabytes is far below the 64 MB of growth that uploadStreamsWithFlatMemory tolerates,
    // while the default quarantine alone could exceed it.
    return "quarantine_size_mb=4";
}
#endif

namespace {

// A fast clock: 100 ms ticks, 1 s transfer phases.
const net::SpeedTest::Timing kFast{100, 1000, 5};

// Resident memory of this process in bytes (Linux).
qint64 residentBytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    // A failed read gives -1, not 0, so the caller's check for a positive baseline catches it.
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // The kernel reports the value in kB: "VmRSS:  12345 kB" loses its six-character label, is
    // trimmed and split at the space, and 12345 * 1024 gives 12641280 bytes.
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
    return -1;
}

// Unpacks the first argument of each recorded phaseChanged, in order of emission, so a whole run
// can be compared with one list.
QList<net::SpeedTest::Phase> phasesOf(const QSignalSpy &spy)
{
    QList<net::SpeedTest::Phase> out;
    for (const QList<QVariant> &args : spy)
        out.append(args.at(0).value<net::SpeedTest::Phase>());
    return out;
}

} // namespace

// Each test builds its own SpeedTest and drives it through the event loop, while one loopback
// server serves them all. What a test changes on that server therefore has to be undone in
// cleanup().
class TestSpeedTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void fullRun();
    void uploadStreamsWithFlatMemory();
    void unreachableServer();
    void failedLaterPingsAreNotSamples();
    void downloadEndedByServer();
    void downloadDroppedWithoutData();
    void startAndCancelRules();
    void sampleStdDev_data();
    void sampleStdDev();

private:
    TestEnv m_env;
    LocalSpeedTestServer m_speed;
    // Bound to a part of m_speed, so it must stay declared after it: members are initialised in
    // declaration order.
    orvanto::test::HttpTestServer &m_server = m_speed.server();
    // Ids of the routes a test has added. A test that replaces a route must append its id here, or
    // the replacement stays in force for the tests after it.
    QList<int> m_overrides;
};

void TestSpeedTest::initTestCase()
{
    // The spies keep signal arguments as QVariant, so both types are registered before the first
    // spy exists.
    qRegisterMetaType<net::SpeedTest::Phase>();
    qRegisterMetaType<net::SpeedTest::Result>();
    QVERIFY(m_speed.start());
}

void TestSpeedTest::init()
{
    // Reset first, then point at the server; the other way round the reset could discard the
    // address.
    m_env.resetSettings();
    QSettings().setValue(QLatin1String(settings::net::kSpeedTestUrl), m_speed.baseUrl());
}

void TestSpeedTest::cleanup()
{
    // QTest runs this after a failed test too, so an early return from a QVERIFY leaves no route
    // behind. Clearing the requests lets the tests expect exact counts, such as twelve pings in
    // fullRun().
    for (const int id : std::as_const(m_overrides))
        m_server.removeRoute(id);
    m_overrides.clear();
    m_server.closeAllConnections();
    m_server.clearRequests();
}

void TestSpeedTest::fullRun()
{
    net::SpeedTest test;
    test.setTiming(kFast);
    QSignalSpy phases(&test, &net::SpeedTest::phaseChanged);
    QSignalSpy completed(&test, &net::SpeedTest::phaseCompleted);
    QSignalSpy progress(&test, &net::SpeedTest::progress);
    QSignalSpy readings(&test, &net::SpeedTest::reading);
    QSignalSpy finished(&test, &net::SpeedTest::finished);
    QSignalSpy failed(&test, &net::SpeedTest::failed);
    const qint64 uploadedBefore = m_speed.uploadedBytes();
    int pingReadings = 0;
    // Transfers emit reading as well, so the spy's size can't give the number of ping samples; the
    // comparison adds 1 only while the phase is Ping.
    connect(&test, &net::SpeedTest::reading, this, [&] { pingReadings += test.phase() == net::SpeedTest::Ping; });

    test.start();
    QVERIFY(finished.wait(15000));
    QCOMPARE(failed.size(), 0);
    // The inner parentheses keep the commas of the list from being taken as separators of macro
    // arguments.
    QCOMPARE(phasesOf(phases), (QList<net::SpeedTest::Phase>{net::SpeedTest::Ping, net::SpeedTest::Download,
                                                             net::SpeedTest::Upload, net::SpeedTest::Finished}));
    QCOMPARE(test.phase(), net::SpeedTest::Finished);

    // Twelve pings, every one uncached; progress steps through 1/12 ... 12/12.
    const QList<HttpRequest> pings = m_server.requestsTo(QStringLiteral("/ping"));
    QCOMPARE(pings.size(), 12);
    for (const HttpRequest &r : pings)
        QCOMPARE(r.header("Cache-Control"), QByteArray("no-store"));
    // The spy also holds whatever progress the transfers reported, but pings come first, so the
    // first twelve entries are theirs; the third, for example, must be 3/12 = 0.25.
    for (int i = 0; i < 12; ++i)
        QCOMPARE(progress.at(i).at(0).toDouble(), double(i + 1) / 12);
    // Eleven samples: the first ping is a warm-up.
    QCOMPARE(pingReadings, 11);
    // Only ping and download announce themselves here; the end of the upload is told by finished.
    QCOMPARE(completed.size(), 2);
    QCOMPARE(completed.at(0).at(0).value<net::SpeedTest::Phase>(), net::SpeedTest::Ping);
    QCOMPARE(completed.at(1).at(0).value<net::SpeedTest::Phase>(), net::SpeedTest::Download);

    const net::SpeedTest::Result result = finished.at(0).at(0).value<net::SpeedTest::Result>();
    QVERIFY(result.pingMs > 0);
    QVERIFY(result.downloadMbps > 0);
    QVERIFY(result.uploadMbps > 0);
    QVERIFY(result.downloadMinMbps > 0 && result.downloadMinMbps <= result.downloadMbps * 2);
    QCOMPARE(m_server.requestsTo(QStringLiteral("/down")).size(), 1);
    QVERIFY(m_speed.uploadedBytes() > uploadedBefore);
}

void TestSpeedTest::uploadStreamsWithFlatMemory()
{
    net::SpeedTest test;
    test.setTiming(net::SpeedTest::Timing{200, 2000, 5});
    QSignalSpy finished(&test, &net::SpeedTest::finished);
    qint64 baseline = -1;
    qint64 peak = 0;
    qint64 uploadStart = 0;
    // The baseline is taken as the upload phase is entered, so memory already used by the pings
    // and the download isn't counted as growth.
    connect(&test, &net::SpeedTest::phaseChanged, this, [&](net::SpeedTest::Phase phase) {
        if (phase == net::SpeedTest::Upload) {
            baseline = residentBytes();
            uploadStart = m_speed.uploadedBytes();
        }
    });
    connect(&test, &net::SpeedTest::reading, this, [&] {
        if (test.phase() == net::SpeedTest::Upload)
            peak = std::max(peak, residentBytes());
    });
    test.start();
    // Waited in an event loop: QTRY's sleeps between event passes would
    // throttle the upload, whose data crosses threads in small steps.
    QVERIFY(finished.wait(20000));
    // The server's counter runs on across tests, so only the difference belongs to this upload.
    const qint64 uploaded = m_speed.uploadedBytes() - uploadStart;
    // A peak below the baseline counts as no growth. The loopback server lives in this process
    // too, so its own buffers are part of the figure.
    const qint64 growth = std::max<qint64>(0, peak - baseline);
    qInfo("upload streamed %lld MB (%.1f Mbit/s measured); resident memory %lld MB before, peak %lld MB during (+%lld kB)",
          uploaded >> 20, finished.at(0).at(0).value<net::SpeedTest::Result>().uploadMbps, baseline >> 20, peak >> 20,
          growth >> 10);
    // Fails both when the upload phase was never seen and when the memory couldn't be read; in
    // either case the growth would mean nothing.
    QVERIFY(baseline > 0);
    // The body is declared 8 GB: a buffered upload would read all of it into
    // memory before the first byte went out.
    QVERIFY2(uploaded > 1024 * 1024, qPrintable(QString::number(uploaded)));
    QVERIFY2(growth < 64 * 1024 * 1024, qPrintable(QString::number(growth)));
}

void TestSpeedTest::unreachableServer()
{
    // Listening without a port number makes the system pick a free one; once closed, nothing
    // answers there and the connection is refused.
    QTcpServer closed;
    QVERIFY(closed.listen(QHostAddress::LocalHost));
    const quint16 port = closed.serverPort();
    closed.close();
    QSettings().setValue(QLatin1String(settings::net::kSpeedTestUrl), QStringLiteral("http://127.0.0.1:%1").arg(port));

    LogCapture log;
    net::SpeedTest test;
    test.setTiming(kFast);
    QSignalSpy phases(&test, &net::SpeedTest::phaseChanged);
    QSignalSpy failed(&test, &net::SpeedTest::failed);
    test.start();
    QVERIFY(failed.wait(5000));
    QCOMPARE(failed.at(0).at(0).toString(), QStringLiteral("Couldn't reach the speed test server."));
    // Falling back to Idle after a failure emits no phaseChanged: the list ends at Ping although
    // phase() is already Idle.
    QCOMPARE(phasesOf(phases), QList<net::SpeedTest::Phase>{net::SpeedTest::Ping});
    QCOMPARE(test.phase(), net::SpeedTest::Idle);
    QVERIFY(log.warned("network", QStringLiteral("speed test failed reason=\"Couldn't reach the speed test server.\"")));
}

void TestSpeedTest::failedLaterPingsAreNotSamples()
{
    // Shared with the route's handler, which outlives this function: the route is removed only in
    // cleanup(). The count starts at 1 and the logged index at 0, so requests 4 and 7 appear as 3
    // and 6.
    auto count = std::make_shared<QAtomicInt>(0);
    m_overrides.append(m_server.addRoute("GET", QStringLiteral("/ping"), [count](const HttpRequest &) {
        const int n = ++*count;
        return (n == 4 || n == 7) ? HttpResponse::withStatus(500, "busy") : HttpResponse::ok("pong");
    }));
    LogCapture log;
    net::SpeedTest test;
    test.setTiming(kFast);
    QSignalSpy readings(&test, &net::SpeedTest::reading);
    QSignalSpy completed(&test, &net::SpeedTest::phaseCompleted);
    test.start();
    QTRY_COMPARE_WITH_TIMEOUT(completed.size(), 1, 5000);
    // Stopped as soon as the pings are done, so that no download readings join the nine counted
    // below.
    test.cancel();
    // 12 requests: one warm-up and two failures leave nine samples.
    QCOMPARE(readings.size(), 9);
    QVERIFY(log.has("network", QStringLiteral("ping sample failed index=3")));
    QVERIFY(log.has("network", QStringLiteral("ping sample failed index=6")));
    const auto result = completed.at(0).at(1).value<net::SpeedTest::Result>();
    QVERIFY(result.pingMs > 0);
}

void TestSpeedTest::downloadEndedByServer()
{
    // 300 KB dripped over about half the phase, then the server ends normally.
    m_overrides.append(m_server.addRoute("GET", QStringLiteral("/down"),
                                         HttpResponse::generated(300'000).withDrip(12'000, 20)));
    // The drip takes 300000 / 12000 = 25 steps of 20 ms, about 500 ms of the 1000 ms phase.
    net::SpeedTest test;
    test.setTiming(kFast);
    QSignalSpy completed(&test, &net::SpeedTest::phaseCompleted);
    QSignalSpy phases(&test, &net::SpeedTest::phaseChanged);
    QSignalSpy failed(&test, &net::SpeedTest::failed);
    test.start();
    QTRY_COMPARE_WITH_TIMEOUT(completed.size(), 2, 5000);
    const auto result = completed.at(1).at(1).value<net::SpeedTest::Result>();
    QVERIFY(result.downloadMbps > 0);
    QVERIFY(result.downloadMinMbps > 0);
    QCOMPARE(phasesOf(phases).last(), net::SpeedTest::Upload);
    QCOMPARE(failed.size(), 0);
    // An early end must not trigger a second request to fill the rest of the phase.
    QCOMPARE(m_server.requestsTo(QStringLiteral("/down")).size(), 1);
    test.cancel();
}

void TestSpeedTest::downloadDroppedWithoutData()
{
    // The connection closes after the headers, so not one body byte arrives. Unlike a download
    // that ends early with data to measure, this fails the run.
    m_overrides.append(m_server.addRoute("GET", QStringLiteral("/down"),
                                         HttpResponse::faulty(HttpFault::CloseAfterHeaders, QByteArray(1000, 'x'))));
    net::SpeedTest test;
    test.setTiming(kFast);
    QSignalSpy failed(&test, &net::SpeedTest::failed);
    QSignalSpy finished(&test, &net::SpeedTest::finished);
    test.start();
    QVERIFY(failed.wait(5000));
    QCOMPARE(failed.at(0).at(0).toString(), QStringLiteral("The speed test connection dropped."));
    QCOMPARE(test.phase(), net::SpeedTest::Idle);
    QCOMPARE(finished.size(), 0);
}

void TestSpeedTest::startAndCancelRules()
{
    net::SpeedTest test;
    test.setTiming(kFast);
    QSignalSpy phases(&test, &net::SpeedTest::phaseChanged);
    QSignalSpy finished(&test, &net::SpeedTest::finished);
    QSignalSpy failed(&test, &net::SpeedTest::failed);
    QSignalSpy completed(&test, &net::SpeedTest::phaseCompleted);

    test.cancel(); // idle: nothing
    QCOMPARE(test.phase(), net::SpeedTest::Idle);
    test.start();
    test.start(); // running: nothing
    // Read without returning to the event loop, so start() announces Ping at once; a second
    // accepted start would have made this 2.
    QCOMPARE(phases.size(), 1);

    // Cancelled in the download: silent, and nothing follows.
    QTRY_COMPARE_WITH_TIMEOUT(test.phase(), net::SpeedTest::Download, 5000);
    test.cancel();
    QCOMPARE(test.phase(), net::SpeedTest::Idle);
    const int phasesAtCancel = int(phases.size());
    // Longer than the 1 s transfer phase, so a timer left running by the cancelled run would have
    // fired within the wait.
    QVERIFY(!finished.wait(1500));
    QCOMPARE(int(phases.size()), phasesAtCancel);
    QCOMPARE(failed.size(), 0);

    // A run after the cancel, then one after Finished starts from zero.
    test.start();
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 15000);
    QVERIFY(test.result().uploadMbps > 0);
    test.start();
    // Checked before the event loop runs again, so no new ping can have replaced the zeros yet.
    QCOMPARE(test.phase(), net::SpeedTest::Ping);
    QCOMPARE(test.result().downloadMbps, 0.0);
    QCOMPARE(test.result().uploadMbps, 0.0);
    QCOMPARE(test.result().pingMs, 0.0);
    test.cancel();
}

// The expected values divide by n - 1. For 1 and 3 the mean is 2 and the squares sum to 2, giving
// sqrt(2 / 1); the eight values have mean 5 and squares summing to 32, giving sqrt(32 / 7). Fewer
// than two values must yield 0.
void TestSpeedTest::sampleStdDev_data()
{
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<double>("expected");
    QTest::newRow("none") << QList<double>{} << 0.0;
    QTest::newRow("one") << QList<double>{42.0} << 0.0;
    QTest::newRow("two") << QList<double>{1.0, 3.0} << std::sqrt(2.0);
    QTest::newRow("eight") << QList<double>{2, 4, 4, 4, 5, 5, 7, 9} << std::sqrt(32.0 / 7.0);
}

void TestSpeedTest::sampleStdDev()
{
    QFETCH(QList<double>, values);
    QFETCH(double, expected);
    // qFuzzyCompare works relative to its operands and is no use against 0, so both sides are
    // shifted by 1.
    QVERIFY(qFuzzyCompare(1.0 + net::sampleStdDev(values), 1.0 + expected));
}

QTEST_MAIN(TestSpeedTest)
#include "tst_speedtest.moc"
