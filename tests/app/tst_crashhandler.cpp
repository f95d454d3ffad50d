/*
 * Each way of dying runs in a child process, because the signal has to end something other than
 * the test itself. runChild() starts the helper with a mode and collects its exit status, code and
 * output; the tests then compare these with the files in crashFolder(). Parent and child agree on
 * that folder because the child inherits the parent's XDG_DATA_HOME. init() empties the folder
 * before each test and data row, so the report counts cover one run only. The naming and
 * permission tests call the app functions directly in this process.
 */
#include "app/crashhandler.h"
#include "support/filemodes.h"
#include "support/testenv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <csignal>
#include <memory>
#include <sys/resource.h>

// Runs the crash helper in a child process for each way of dying and checks
// what it leaves behind: the report file, the standard-error lines and an end
// by the signal itself.
class TestCrashHandler : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void crashLeavesReport_data();
    void crashLeavesReport();
    void caughtExceptionLeavesNothing();
    void manualReportKeepsRunning();
    void stuckWriterStillReports();
    void dumpPathNaming();
    void folderIsOwnerOnly();
    void sharedDataFolderLeftAlone();

private:
    struct Run {
        QProcess::ExitStatus status = QProcess::NormalExit;
        int code = -1;
        QString err;
        QString out;
    };
    Run runChild(const QString &mode);
    QString crashFolder() const;
    QStringList reports() const;

    std::unique_ptr<orvanto::test::TestEnv> m_env;
};

void TestCrashHandler::initTestCase()
{
    m_env = std::make_unique<orvanto::test::TestEnv>();
}

void TestCrashHandler::init()
{
    // QtTest calls this before every data row too, so the "exactly one report" checks are not
    // upset by earlier rows. A folder that does not exist yet is no error.
    QDir(crashFolder()).removeRecursively();
}

// The helper installs the handler before it has any name, as the program does:
// the reports still go to the program's own folder.
QString TestCrashHandler::crashFolder() const
{
    return QDir(qEnvironmentVariable("XDG_DATA_HOME")).filePath(QStringLiteral("Dunmere/Orvanto/crashes"));
}

QStringList TestCrashHandler::reports() const
{
    // A missing folder gives an empty list, so "no report" holds whether or not the child created
    // the folder.
    return QDir(crashFolder()).entryList({QStringLiteral("*.dmp")}, QDir::Files, QDir::Name);
}

TestCrashHandler::Run TestCrashHandler::runChild(const QString &mode)
{
    QProcess p;
    // Starts from the test's own environment, so the child sees the same XDG_DATA_HOME that
    // crashFolder() reads.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Under AddressSanitizer its own handlers would run instead of ours.
    env.insert(QStringLiteral("ASAN_OPTIONS"),
               QStringLiteral("handle_segv=0:handle_sigbus=0:handle_sigfpe=0:handle_sigill=0:handle_abort=0:"
                              "allow_user_segv_handler=1:detect_leaks=0"));
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(m_env->root());
    // Runs in the child between fork and exec: the limit survives the exec and leaves the test
    // process untouched.
    p.setChildProcessModifier([] {
        const rlimit none{0, 0};
        ::setrlimit(RLIMIT_CORE, &none); // no core file
    });
    p.start(QStringLiteral(ORVANTO_CRASH_CHILD), {mode});
    // A child that hangs is killed, which reads as CrashExit with code 9 (SIGKILL). No row expects
    // that signal, so a hang cannot pass for a proper crash.
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
    }
    Run r;
    r.status = p.exitStatus();
    r.code = p.exitCode();
    // The report lines hold a middle dot outside ASCII, so the bytes must be decoded as UTF-8 for
    // the comparisons to match.
    r.err = QString::fromUtf8(p.readAllStandardError());
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    return r;
}

// The tag names the cause and the signal names the end, so they can differ: terminate, uncaught
// and purecall all end in SIGABRT, yet keep their own tags in the file name.
void TestCrashHandler::crashLeavesReport_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<int>("signal");
    QTest::addColumn<QString>("detail"); // a line the report must hold

    // 0x10 is the 16 the helper holds as its bad address, and code 1 is what Linux gives for an
    // address that is not mapped.
    QTest::newRow("segfault") << "segv" << "sigsegv" << int(SIGSEGV) << "signal=11 (SIGSEGV) code=1 address=0x10";
    QTest::newRow("segfault off the main thread")
        << "thread-segv" << "sigsegv" << int(SIGSEGV) << "signal=11 (SIGSEGV)";
    QTest::newRow("two threads at once") << "threads-segv" << "sigsegv" << int(SIGSEGV) << "signal=11 (SIGSEGV)";
    // The fault address depends on where the stack ends, so only the signal is checked. With the
    // thread's own stack used up, a handler can run only on an alternate one.
    QTest::newRow("stack overflow") << "stack-overflow" << "sigsegv" << int(SIGSEGV) << "signal=11 (SIGSEGV)";
    QTest::newRow("abort") << "abort" << "abort" << int(SIGABRT) << "signal=6 (SIGABRT)";
    QTest::newRow("terminate") << "terminate" << "terminate" << int(SIGABRT) << "tag=terminate";
    // The report must hold the readable type name and the what() text, both taken from the
    // exception still in flight.
    QTest::newRow("uncaught exception")
        << "uncaught" << "terminate" << int(SIGABRT) << "detail=uncaught exception std::runtime_error what=\"boom\"";
    QTest::newRow("pure virtual call")
        << "purecall" << "purecall" << int(SIGABRT) << "detail=pure virtual method called";
    QTest::newRow("division by zero") << "fpe" << "sigfpe" << int(SIGFPE) << "signal=8 (SIGFPE)";
}

void TestCrashHandler::crashLeavesReport()
{
    QFETCH(QString, mode);
    QFETCH(QString, tag);
    QFETCH(int, signal);
    QFETCH(QString, detail);

    const Run r = runChild(mode);
    // Without a signal the helper would return normally, for example 10 at the end of its main,
    // and show as NormalExit.
    QVERIFY2(r.status == QProcess::CrashExit, qPrintable(r.err));
    // For a process ended by a signal, QProcess gives the signal number as the exit code, such as
    // 11 for SIGSEGV.
    QCOMPARE(r.code, signal);

    QVERIFY2(r.err.contains(QStringLiteral("[CRASH] handler installed (dumper thread armed) \u00b7 dumps -> %1\n")
                                .arg(crashFolder())),
             qPrintable(r.err));

    // Exactly one report: a terminate ends in abort without a second one.
    const QStringList files = reports();
    QCOMPARE(files.size(), 1);
    // For the tag sigsegv this accepts a name like crash-12345678-123456-123-sigsegv.dmp: groups
    // of eight, six and three digits, then the tag. The anchors refuse anything before or after.
    const QRegularExpression name(QStringLiteral("^crash-\\d{8}-\\d{6}-\\d{3}-%1\\.dmp$").arg(tag));
    QVERIFY2(name.match(files.first()).hasMatch(), qPrintable(files.first()));
    const QString path = QDir(crashFolder()).filePath(files.first());

    // The two-argument arg() replaces both markers in one pass, so a percent sign in the path
    // would not be taken for a marker.
    QVERIFY2(r.err.contains(QStringLiteral("[CRASH] %1 \u00b7 ok=yes \u00b7 dump=%2\n").arg(tag, path)),
             qPrintable(r.err));
    QVERIFY2(r.err.contains(QStringLiteral("crash reason=\"%1\" ok=\"yes\" dump=\"%2\"").arg(tag, path)),
             qPrintable(r.err));

    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QString report = QString::fromUtf8(f.readAll());
    QVERIFY2(report.contains(detail), qPrintable(report.left(2000)));
    QVERIFY(report.contains(QStringLiteral("\nthread=")));
    QVERIFY(report.contains(QStringLiteral("\nbacktrace:\n")));
    // The memory map names the executable itself.
    const int map = report.indexOf(QStringLiteral("\nmemory map:\n"));
    // indexOf() gives -1 when the heading is missing, and the search below starts from this
    // position.
    QVERIFY(map > 0);
    // Searching from the heading on keeps an earlier mention, for instance in the backtrace, from
    // satisfying the check.
    QVERIFY(report.indexOf(QFileInfo(QStringLiteral(ORVANTO_CRASH_CHILD)).fileName(), map) > map);
    QCOMPARE(f.permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
}

void TestCrashHandler::caughtExceptionLeavesNothing()
{
    const Run r = runChild(QStringLiteral("caught"));
    QCOMPARE(r.status, QProcess::NormalExit);
    QCOMPARE(r.code, 0);
    QVERIFY(reports().isEmpty());
    // Both forms of the crash line carry "ok=", while the line about installing the handler does
    // not, so that one may still appear.
    QVERIFY2(!r.err.contains(QStringLiteral("ok=")), qPrintable(r.err));
}

void TestCrashHandler::manualReportKeepsRunning()
{
    const Run r = runChild(QStringLiteral("manual"));
    QCOMPARE(r.status, QProcess::NormalExit);
    QCOMPARE(r.code, 0);
    // The helper prints this after writeCrashDump() has returned, which shows the process went on
    // running.
    QVERIFY(r.out.contains(QStringLiteral("manual ok=1")));
    const QStringList files = reports();
    QCOMPARE(files.size(), 1);
    QVERIFY(files.first().endsWith(QStringLiteral("-manual.dmp")));
    QFile f(QDir(crashFolder()).filePath(files.first()));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray report = f.readAll();
    // No signal was raised, so the report must not claim one.
    QVERIFY(!report.contains("signal="));
    QVERIFY(report.contains("tag=manual"));
}

// The crashing thread gives up after its wait, says so, and still dies by the signal.
void TestCrashHandler::stuckWriterStillReports()
{
    const Run r = runChild(QStringLiteral("writer-stuck"));
    // The status matters as much as the code here: the helper returns 11 if the fault does not end
    // it, and SIGSEGV is 11 as well. Only CrashExit tells the two apart.
    QVERIFY2(r.status == QProcess::CrashExit, qPrintable(r.err));
    QCOMPARE(r.code, int(SIGSEGV));
    QCOMPARE(r.err.count(QStringLiteral("[CRASH] sigsegv")), 1);
    // The newline straight after "dump=" proves that the path is empty, not just cut from the
    // message.
    QVERIFY2(r.err.contains(QStringLiteral("[CRASH] sigsegv \u00b7 ok=no \u00b7 dump=\n")), qPrintable(r.err));
    QVERIFY(reports().isEmpty());
}

// The Qt-side name must match what the writer thread builds on its own.
void TestCrashHandler::dumpPathNaming()
{
    const QString dir = app::crashDirectory();
    QCOMPARE(dir, QDir(m_env->appDataDir()).filePath(QStringLiteral("crashes")));
    QVERIFY(QFileInfo(dir).isDir());
    // The tag contains a hyphen itself and must reach the file name unchanged.
    const QString path = app::crashDumpPath(QStringLiteral("veh-c0000005"));
    QCOMPARE(QFileInfo(path).absolutePath(), dir);
    const QRegularExpression name(QStringLiteral("^crash-\\d{8}-\\d{6}-\\d{3}-veh-c0000005\\.dmp$"));
    QVERIFY2(name.match(QFileInfo(path).fileName()).hasMatch(), qPrintable(path));
}

void TestCrashHandler::folderIsOwnerOnly()
{
    // As an older release left it: open to everyone.
    const QString crashes = QDir(m_env->appDataDir()).filePath(QStringLiteral("crashes"));
    QVERIFY(QDir().mkpath(crashes));
    // Equals mode 0755: others may list and enter the folder but not write to it.
    const auto open = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                      | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
                      | QFileDevice::ExeOther;
    QVERIFY(QFile::setPermissions(crashes, open));
    // Asking for the directory is what tightens an existing folder, so this call has to come
    // before the permission check.
    QCOMPARE(app::crashDirectory(), crashes);
    QVERIFY(!orvanto::test::othersMayAccess(crashes));

    // Made afresh, it is owner-only from the start.
    QVERIFY(QDir(crashes).removeRecursively());
    QCOMPARE(app::crashDirectory(), crashes);
    QVERIFY(!orvanto::test::othersMayAccess(crashes));
}

// Another program's "crashes" folder in the shared data folder: neither it nor
// the shared folder gets a report or a new mode.
void TestCrashHandler::sharedDataFolderLeftAlone()
{
    const QDir data(qEnvironmentVariable("XDG_DATA_HOME"));
    // Sits directly under the data folder, while the program's own reports go to
    // Dunmere/Orvanto/crashes below it.
    const QString foreign = data.filePath(QStringLiteral("crashes"));
    QVERIFY(QDir().mkpath(foreign));
    const auto open = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                      | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
                      | QFileDevice::ExeOther;
    QVERIFY(QFile::setPermissions(foreign, open));
    // The shared folder gets a known open mode too, so that any tightening by the child shows up
    // below.
    QVERIFY(QFile::setPermissions(data.path(), open));

    const Run r = runChild(QStringLiteral("segv"));
    QVERIFY2(r.status == QProcess::CrashExit, qPrintable(r.err));
    QCOMPARE(reports().size(), 1);
    QVERIFY(QDir(foreign).isEmpty());
    // QFile::permissions() also reports the current user's rights in bits of their own. The modes
    // set above do not have those bits, so they are masked out before comparing.
    const auto mode = [](const QString &path) {
        constexpr auto kBits = QFileDevice::Permissions(0x7077); // owner, group, others; not "user"
        return QFile::permissions(path) & kBits;
    };
    QCOMPARE(mode(foreign), open);
    QCOMPARE(mode(data.path()), open);
    QVERIFY(!orvanto::test::othersMayAccess(crashFolder()));
    // init() clears only the program's own folder, so this one has to be removed here.
    QVERIFY(QDir(foreign).removeRecursively());
}

// QProcess needs an application object but no display, so a core application is enough.
QTEST_GUILESS_MAIN(TestCrashHandler)
#include "tst_crashhandler.moc"
