/*
 * Checks the system information block from its single lines up to the logged whole. The
 * table-driven tests feed fixed values to the line builders, so they don't depend on the machine;
 * completeInfo() and logSystemInfo() then run against the real one. captureSystem() diverts info
 * messages of the "system" category into g_systemLines, which init() empties before each test. The
 * handler is installed in initTestCase() and the earlier one put back in cleanupTestCase(). The
 * logging tests have to run the event loop, because the lines arrive only after a pool job is
 * done.
 */
#include "app/diagnostics.h"
#include "app/private/diagnostics_p.h"
#include "support/testenv.h"

#include <QGuiApplication>
#include <QPointer>
#include <QTest>
#include <QThreadPool>

namespace {

// Has no lock, so the captured lines must be logged on the thread that runs the tests.
QStringList g_systemLines;
QtMessageHandler g_previous = nullptr;

void captureSystem(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // The category may be null, hence the check before comparing. Warnings of the same category
    // are not captured and go on to the earlier handler.
    if (context.category && qstrcmp(context.category, "system") == 0 && type == QtInfoMsg)
        g_systemLines << message;
    else if (g_previous)
        g_previous(type, context, message);
}

} // namespace

class TestDiagnostics : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void displayLine_data();
    void displayLine();
    void installKind_data();
    void installKind();
    void networkLines_data();
    void networkLines();
    void formatFull();
    void formatEmpty();
    void completeOnThisMachine();
    void logsWholeBlock();
    void ownerGoneLogsNothing();

private:
    std::unique_ptr<orvanto::test::TestEnv> m_env;
};

void TestDiagnostics::initTestCase()
{
    m_env = std::make_unique<orvanto::test::TestEnv>();
    // Set before anything is logged: logsWholeBlock() expects this version in the first line.
    QCoreApplication::setApplicationVersion(QStringLiteral("4.3.0"));
    g_previous = qInstallMessageHandler(captureSystem);
}

void TestDiagnostics::cleanupTestCase()
{
    qInstallMessageHandler(g_previous);
}

void TestDiagnostics::init()
{
    g_systemLines.clear();
}

void TestDiagnostics::displayLine_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<qreal>("dpr");
    QTest::addColumn<qreal>("hz");
    QTest::addColumn<QString>("line");

    // The refresh rate is rounded to a whole number, 59.94 to 60, while the ratio keeps its
    // decimals.
    QTest::newRow("125 % at 59.94 Hz") << "DP-1" << 1536 << 864 << 1.25 << 59.94 << "DP-1 1536x864 dpr=1.25 hz=60";
    QTest::newRow("whole ratio") << "HDMI-A-1" << 1920 << 1080 << 2.0 << 60.0 << "HDMI-A-1 1920x1080 dpr=2 hz=60";
    // The ratio is cut to three significant digits, so 4/3 gives 1.33, and trailing zeros go, as
    // 2.0 gives 2 above.
    QTest::newRow("three digits at most") << "eDP-1" << 1280 << 800 << 4.0 / 3.0 << 143.6 << "eDP-1 1280x800 dpr=1.33 hz=144";
    // An empty name is replaced by the word "display", and a rate of 0 is still printed.
    QTest::newRow("no name") << "" << 800 << 600 << 1.5 << 0.0 << "display 800x600 dpr=1.5 hz=0";
    // Filling the name in first with chained arg() calls would let the later values replace its %2
    // and %5; the name must come out as it went in.
    QTest::newRow("name with place markers") << "Odd%2%5" << 1024 << 768 << 1.0 << 75.0
                                             << "Odd%2%5 1024x768 dpr=1 hz=75";
}

void TestDiagnostics::displayLine()
{
    QFETCH(QString, name);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(qreal, dpr);
    QFETCH(qreal, hz);
    QFETCH(QString, line);
    QCOMPARE(util::displayLine(name, width, height, dpr, hz), line);
}

void TestDiagnostics::installKind_data()
{
    QTest::addColumn<QString>("appDir");
    QTest::addColumn<QStringList>("prefixes");
    QTest::addColumn<QString>("kind");

    // Slash direction and letter case both differ between folder and prefix, and the match must
    // still succeed.
    QTest::newRow("program files, other separators and case")
        << "C:/Program Files/App" << QStringList{"c:\\program files"} << "installed";
    QTest::newRow("other drive") << "D:/Apps/App" << QStringList{"C:\\Program Files"} << "portable";
    QTest::newRow("no prefixes") << "/usr/bin" << QStringList{} << "portable";
    // Every path starts with an empty string, so without this rule one blank prefix would make
    // every copy "installed".
    QTest::newRow("empty prefix ignored") << "/home/me/app" << QStringList{""} << "portable";
    QTest::newRow("system prefix") << "/usr/bin" << QStringList{"/usr", "/opt"} << "installed";
    // The trailing slash must not matter, and the prefix folder itself counts as inside.
    QTest::newRow("prefix itself") << "/opt" << QStringList{"/opt/"} << "installed";
    // A plain startsWith() would accept "/optimus" for "/opt"; the match has to end at a folder
    // boundary.
    QTest::newRow("name sharing the prefix's start") << "/optimus/bin" << QStringList{"/opt"} << "portable";
    QTest::newRow("home folder") << "/home/me/Orvanto" << QStringList{"/usr", "/opt"} << "portable";
}

void TestDiagnostics::installKind()
{
    QFETCH(QString, appDir);
    QFETCH(QStringList, prefixes);
    QFETCH(QString, kind);
    QCOMPARE(util::installKindFor(appDir, prefixes), kind);
}

// Test columns pass through QVariant, so the list type is declared before its first use as a
// column.
Q_DECLARE_METATYPE(QList<util::AdapterFacts>)

void TestDiagnostics::networkLines_data()
{
    QTest::addColumn<QList<util::AdapterFacts>>("adapters");
    QTest::addColumn<QStringList>("lines");

    const QHostAddress v4a(QStringLiteral("192.168.1.5"));
    const QHostAddress v4b(QStringLiteral("10.0.0.2"));
    const QHostAddress v6(QStringLiteral("fe80::1"));
    // The two flags say whether the adapter is up and whether it is loopback. The IPv6 address in
    // the middle is dropped, and the IPv4 ones keep their order.
    QTest::newRow("two IPv4 addresses in order")
        << QList<util::AdapterFacts>{{"eth0", true, false, {v4a, v6, v4b}}}
        << QStringList{"eth0 ip=192.168.1.5,10.0.0.2"};
    // With no IPv4 address left the adapter gets no line at all, rather than one ending in "ip=".
    QTest::newRow("IPv6 only") << QList<util::AdapterFacts>{{"wlan0", true, false, {v6}}} << QStringList{};
    QTest::newRow("down") << QList<util::AdapterFacts>{{"eth1", false, false, {v4a}}} << QStringList{};
    QTest::newRow("loopback") << QList<util::AdapterFacts>{{"lo", true, true, {QHostAddress::LocalHost}}}
                              << QStringList{};
    // wlan0 stays ahead of eth0, so sorting the lines by name would break this row.
    QTest::newRow("system order kept")
        << QList<util::AdapterFacts>{{"lo", true, true, {QHostAddress::LocalHost}},
                                     {"wlan0", true, false, {v4b}},
                                     {"eth0", true, false, {v4a}}}
        << QStringList{"wlan0 ip=10.0.0.2", "eth0 ip=192.168.1.5"};
}

void TestDiagnostics::networkLines()
{
    QFETCH(QList<util::AdapterFacts>, adapters);
    QFETCH(QStringList, lines);
    QCOMPARE(util::networkAdapterLines(adapters), lines);
}

void TestDiagnostics::formatFull()
{
    util::Info info;
    info.appVersion = QStringLiteral("4.3.0");
    info.os = QStringLiteral("Debian GNU/Linux 12 (bookworm) build=6.1.0-18-amd64");
    info.arch = QStringLiteral("x86_64");
    info.cpu = QStringLiteral("AMD Ryzen 7 5800X 8-Core Processor");
    info.memTotalMb = 32000;
    info.memAvailMb = 20000;
    info.gpus = {QStringLiteral("GPU A vram=8192MB"), QStringLiteral("GPU B vram=0MB")};
    info.firewall = QStringLiteral("ufw=on");
    info.antivirus = QStringLiteral("Scanner One, Scanner Two");
    info.network = {QStringLiteral("eth0 ip=192.168.1.5")};
    info.displays = {QStringLiteral("DP-1 2560x1440 dpr=1 hz=144"), QStringLiteral("HDMI-A-1 1920x1080 dpr=1 hz=60")};
    info.installKind = QStringLiteral("installed");
    info.elevated = true;
    info.buildConfig = QStringLiteral("release");

    // The order of the lines is fixed. Each GPU, adapter and display has a line of its own, while
    // OS and architecture share one.
    const QStringList expected{
        "app version=4.3.0 config=release",
        "os=Debian GNU/Linux 12 (bookworm) build=6.1.0-18-amd64 arch=x86_64",
        "cpu=AMD Ryzen 7 5800X 8-Core Processor",
        "memory total=32000MB available=20000MB",
        "gpu=GPU A vram=8192MB",
        "gpu=GPU B vram=0MB",
        "firewall ufw=on",
        "antivirus=Scanner One, Scanner Two",
        "network eth0 ip=192.168.1.5",
        "display DP-1 2560x1440 dpr=1 hz=144",
        "display HDMI-A-1 1920x1080 dpr=1 hz=60",
        "run mode=installed elevated=true",
    };
    QCOMPARE(util::formatInfoLines(info), expected);
}

void TestDiagnostics::formatEmpty()
{
    // Every probe failed: the block keeps its form, optional lines drop out.
    util::Info info;
    info.installKind = QStringLiteral("portable");
    // The cpu, memory, firewall, network and display lines vanish when empty. The GPU and
    // antivirus lines get a placeholder instead, and the app and os lines keep their keys with
    // nothing after them.
    const QStringList expected{
        "app version= config=",
        "os= arch=",
        "gpu=unknown",
        "antivirus=none",
        "run mode=portable elevated=false",
    };
    QCOMPARE(util::formatInfoLines(info), expected);
}

void TestDiagnostics::completeOnThisMachine()
{
    util::Info info;
    // Set beforehand to show that completeInfo() keeps a name it is given and at most adds the
    // build to it.
    info.os = QStringLiteral("Some OS");
    const util::Info done = util::completeInfo(info);
    // Where there is no Windows build to report, the OS text is not checked.
    if (!util::windowsBuild().isEmpty())
        QCOMPARE(done.os, QStringLiteral("Some OS build=%1").arg(util::windowsBuild()));
    QVERIFY(!done.firewall.isEmpty());
    // The memory figures are required only where /proc/meminfo exists.
    if (QFile::exists(QStringLiteral("/proc/meminfo"))) {
        QVERIFY(done.memTotalMb > 0);
        QVERIFY(done.memAvailMb <= done.memTotalMb);
    }
    QCOMPARE(done.elevated, util::isProcessElevated());
    // Passes without a check on a machine that has no usable adapter.
    for (const QString &line : done.network)
        QVERIFY2(line.contains(QStringLiteral(" ip=")), qPrintable(line));
}

void TestDiagnostics::logsWholeBlock()
{
    QObject owner;
    util::logSystemInfo(&owner);
    QVERIFY(g_systemLines.isEmpty()); // returns before the pool job is done
    // Runs the event loop until the closing "run mode=" line is there. Waiting for just any line
    // could let the checks below see half a block.
    QTRY_VERIFY(!g_systemLines.isEmpty() && g_systemLines.last().startsWith(QStringLiteral("run mode=")));
    QCOMPARE(g_systemLines.first(), QStringLiteral("app version=4.3.0 config=release"));
    QVERIFY(g_systemLines.at(1).startsWith(QStringLiteral("os=")));
    QVERIFY(g_systemLines.contains(QStringLiteral("antivirus=none")));
    int displays = 0;
    for (const QString &line : std::as_const(g_systemLines))
        displays += line.startsWith(QStringLiteral("display ")) ? 1 : 0;
    // One line is due for each screen, however many the platform offers.
    QCOMPARE(displays, int(QGuiApplication::screens().size()));
    // Needs a retry, since an object removed through the event loop goes only on a later turn.
    QTRY_COMPARE(owner.children().size(), 0); // the watcher removed itself
}

void TestDiagnostics::ownerGoneLogsNothing()
{
    auto *owner = new QObject;
    util::logSystemInfo(owner);
    delete owner;
    // The owner is already gone, but the job may still run. Waiting here makes sure that its
    // result could have been delivered before the check.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    // processEvents() does not carry out deferred deletions by itself, so they are flushed
    // explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY2(g_systemLines.isEmpty(), qPrintable(g_systemLines.join(QLatin1Char('\n'))));
}

// The display lines need QGuiApplication::screens(), so a core application would not do.
QTEST_MAIN(TestDiagnostics)
#include "tst_diagnostics.moc"
