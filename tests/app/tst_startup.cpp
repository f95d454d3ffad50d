/*
 * Starts the built program and judges it from outside, by its output, log file, exit status,
 * socket and settings file. init() makes new user folders and start() passes them on through the
 * environment, so the processes of one test share settings, log and socket. start() returns as
 * soon as a process runs, which is earlier than the program being ready, so tests wait for a log
 * or output line before going on. cleanup() ends whatever is left before the folders' owner goes
 * away.
 */
#include "support/filemodes.h"
#include "support/testenv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QSettings>
#include <QTest>

#include <memory>
#include <unistd.h>
#include <vector>

// Runs the real executable as separate processes, each test in its own user folders.
class TestStartup : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startsWithGivenWindowingPlatform_data();
    void startsWithGivenWindowingPlatform();
    void firewallHelperModeEndsBeforeAnything();
    void terminationRequestShutsDownCleanly();
    void secondStartForwardsToFirst_data();
    void secondStartForwardsToFirst();
    void simultaneousStartsLeaveOne();
    void singleInstanceOffRunsBoth();
    void restartWithoutInstanceStartsAtOnce();
    void restartWaitsForRunningInstanceThenTakesName();

private:
    QProcess *start(const QStringList &args = {}, const QByteArray &qpa = "offscreen");
    [[nodiscard]] QString logText() const;
    // Output belongs to one process, while logText() reads a file shared by the processes of a
    // test. Ask here when it matters which of them spoke. The same event reads "system: ready"
    // here and "SYSTEM    ready" in the file.
    [[nodiscard]] QString out(QProcess *p) const { return QString::fromUtf8(m_output.value(p)); }
    [[nodiscard]] QString socketPath() const { return m_env->runtimeDir() + "/Orvanto.Singleton"; }
    void setSingleInstance(bool on);

    std::unique_ptr<orvanto::test::TestEnv> m_env;
    std::vector<std::unique_ptr<QProcess>> m_processes;
    // Keyed by the bare pointers of m_processes, so both are emptied together in cleanup().
    QHash<QProcess *, QByteArray> m_output;
};

namespace {
// Upper limit in milliseconds for one step of a process; the waits return as soon as their
// condition holds.
constexpr int kStartMs = 20000;
} // namespace

void TestStartup::init()
{
    m_env = std::make_unique<orvanto::test::TestEnv>();
}

void TestStartup::cleanup()
{
    for (auto &p : m_processes) {
        // A failed check leaves its test early, so processes may still be running here.
        if (p->state() != QProcess::NotRunning) {
            p->kill();
            p->waitForFinished(5000);
        }
    }
    m_processes.clear();
    m_output.clear();
    m_env.reset();
}

QProcess *TestStartup::start(const QStringList &args, const QByteArray &qpa)
{
    auto p = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment(); // holds the test's XDG folders
    env.insert("QT_QPA_PLATFORM", QString::fromLatin1(qpa));
    p->setProcessEnvironment(env);
    // Merges standard error into standard output, so out() finds a line whichever of the two
    // carried it.
    p->setProcessChannelMode(QProcess::MergedChannels);
    QProcess *raw = p.get();
    // Connected before the process starts, so that its first lines are caught too.
    connect(raw, &QProcess::readyRead, this, [this, raw] { m_output[raw] += raw->readAll(); });
    p->start(QStringLiteral(ORVANTO_EXECUTABLE), args);
    // A failed start only warns. The caller still gets a usable pointer, and its own checks on the
    // process then fail.
    if (!p->waitForStarted(kStartMs))
        qWarning("could not start %s", ORVANTO_EXECUTABLE);
    // Ownership moves into the list, but the object stays where it is, so the bare pointer remains
    // good until cleanup().
    m_processes.push_back(std::move(p));
    return raw;
}

QString TestStartup::logText() const
{
    QFile f(m_env->appDataDir() + "/logs/app.log");
    // No file yet reads as empty text, which lets a test poll for a line before the program has
    // created its log.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

// Written the way the settings screens write it, through QSettings.
void TestStartup::setSingleInstance(bool on)
{
    QSettings s;
    s.setValue("general/single_instance", on);
    // The value must be in the file before the next process starts, as that process can read it
    // only from there.
    s.sync();
}

void TestStartup::startsWithGivenWindowingPlatform_data()
{
    QTest::addColumn<QByteArray>("qpa");
    // Had start-up replaced the variable, neither would come up without a display.
    QTest::newRow("offscreen") << QByteArray("offscreen");
    QTest::newRow("minimal") << QByteArray("minimal");
}

void TestStartup::startsWithGivenWindowingPlatform()
{
    QFETCH(QByteArray, qpa);
    QProcess *p = start({}, qpa);
    QTRY_VERIFY_WITH_TIMEOUT(logText().contains("SYSTEM    ready"), kStartMs);
    const QString log = logText();
    QVERIFY(log.indexOf("SYSTEM    starting") < log.indexOf("SYSTEM    ready"));
    QCOMPARE(p->state(), QProcess::Running);
    QVERIFY(QFileInfo(socketPath()).exists());
    // Catalogues, keys and reports live below it.
    QVERIFY(QFileInfo(m_env->appDataDir()).isDir());
    QVERIFY(!orvanto::test::othersMayAccess(m_env->appDataDir()));
}

void TestStartup::firewallHelperModeEndsBeforeAnything()
{
    // The environment makes the settings file (private) up front; the helper must not.
    QFile::remove(m_env->settingsFile());
    QProcess *p = start({"--firewall-add-cast"});
    QVERIFY(p->waitForFinished(kStartMs));
    QCOMPARE(p->exitStatus(), QProcess::NormalExit);
    // A crash is already ruled out by the line above; of the ordinary results only 0 and 2 are
    // accepted.
    QVERIFY(p->exitCode() == 0 || p->exitCode() == 2);
    // The missing log, settings file and socket together show that this mode ended before any of
    // them was set up.
    QVERIFY(!QFileInfo::exists(m_env->appDataDir() + "/logs/app.log"));
    QVERIFY(!QFileInfo::exists(m_env->settingsFile()));
    QVERIFY(!QFileInfo::exists(socketPath()));
}

void TestStartup::terminationRequestShutsDownCleanly()
{
    QProcess *p = start();
    QTRY_VERIFY_WITH_TIMEOUT(logText().contains("SYSTEM    ready"), kStartMs);
    // On Unix this sends SIGTERM. Left unhandled, the signal would end the process as a crash, so
    // the normal exit below means the program caught it and quit by itself.
    p->terminate();
    QVERIFY(p->waitForFinished(kStartMs));
    QCOMPARE(p->exitStatus(), QProcess::NormalExit);
    QVERIFY2(p->exitCode() == 0, qPrintable(out(p)));
    const QString log = logText();
    QVERIFY(log.indexOf("SYSTEM    ready") < log.indexOf("SYSTEM    shutting down"));
    QVERIFY(log.contains("SYSTEM    termination requested quitting"));
    // What a quit saves is saved.
    QVERIFY(QSettings(m_env->settingsFile(), QSettings::IniFormat).contains("window/geometry"));
    // The name is free again for the next start.
    QProcess *next = start();
    // Read from this process's own output, because the log file may still hold the "ready" line of
    // the first run.
    QTRY_VERIFY_WITH_TIMEOUT(out(next).contains("system: ready"), kStartMs);
}

void TestStartup::secondStartForwardsToFirst_data()
{
    QTest::addColumn<bool>("tempFolderTaken");
    QTest::newRow("private runtime folder") << false;
    // No runtime folder, and the temp folder's one made by someone else, open to all.
    QTest::newRow("no runtime folder, temp one taken") << true;
}

void TestStartup::secondStartForwardsToFirst()
{
    QFETCH(bool, tempFolderTaken);
    const QByteArray savedTmp = qgetenv("TMPDIR");
    // Puts TMPDIR back even when a failed check leaves the function early; neither init() nor
    // cleanup() looks after it in this class.
    const auto restore = qScopeGuard([&savedTmp] {
        if (savedTmp.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", savedTmp);
    });
    const QString tmp = m_env->root() + "/tmp";
    const QString taken = tmp + QStringLiteral("/orvanto-%1").arg(static_cast<qulonglong>(::geteuid()));
    if (tempFolderTaken) {
        QVERIFY(QDir().mkpath(taken));
        // Qt's permission flags use one hex digit each for owner, user, group and others, so
        // 0x7777 opens the folder to everyone.
        QVERIFY(QFile::setPermissions(taken, QFileDevice::Permissions(0x7777)));
        qputenv("TMPDIR", QFile::encodeName(tmp));
        qunsetenv("XDG_RUNTIME_DIR");
    }

    QProcess *first = start();
    QTRY_VERIFY_WITH_TIMEOUT(logText().contains("SYSTEM    ready"), kStartMs);

    QProcess *second = start();
    QVERIFY(second->waitForFinished(kStartMs));
    QCOMPARE(second->exitStatus(), QProcess::NormalExit);
    QCOMPARE(second->exitCode(), 0);
    QVERIFY2(out(second).contains("existing instance found forwarding activation"), qPrintable(out(second)));
    // The second process must hand over and end before it reaches the point where it would report
    // being ready.
    QVERIFY(!out(second).contains("ready"));

    QTRY_VERIFY_WITH_TIMEOUT(logText().contains("window brought to front"), kStartMs);
    QCOMPARE(first->state(), QProcess::Running);
    // The second start must leave the running instance's log file alone.
    const QString log = logText();
    QCOMPARE(log.count("SYSTEM    starting"), 1);
    QVERIFY(log.contains("SYSTEM    ready"));
    QVERIFY(!log.contains("existing instance found"));
    // Had the second process emptied the file while the first kept writing at its old position,
    // the gap would read as zero bytes.
    QVERIFY(!log.contains(QChar(0)));
    if (tempFolderTaken)
        QVERIFY(QDir(taken).isEmpty()); // the socket went elsewhere
}

void TestStartup::simultaneousStartsLeaveOne()
{
    // Both look for a running instance before either listens.
    QProcess *a = start();
    QProcess *b = start();
    QTRY_VERIFY_WITH_TIMEOUT(a->state() == QProcess::NotRunning || b->state() == QProcess::NotRunning, kStartMs);
    // Which of the two gives way is left open, so the roles are worked out from the states.
    QProcess *gone = a->state() == QProcess::NotRunning ? a : b;
    QProcess *kept = gone == a ? b : a;
    QCOMPARE(gone->exitStatus(), QProcess::NormalExit);
    QCOMPARE(gone->exitCode(), 0);
    // Giving way must mean forwarding to the other, not merely ending.
    QVERIFY2(out(gone).contains("existing instance found forwarding activation"), qPrintable(out(gone)));
    QTRY_VERIFY_WITH_TIMEOUT(logText().contains("window brought to front"), kStartMs);
    QCOMPARE(kept->state(), QProcess::Running);
    QCOMPARE(logText().count("SYSTEM    starting"), 1);
}

void TestStartup::singleInstanceOffRunsBoth()
{
    setSingleInstance(false);
    QProcess *first = start();
    // Both processes stay up in this test, so each is followed through its own output rather than
    // the common log.
    QTRY_VERIFY_WITH_TIMEOUT(out(first).contains("system: ready"), kStartMs);
    QProcess *second = start();
    QTRY_VERIFY2_WITH_TIMEOUT(out(second).contains("system: ready"), qPrintable(out(second)), kStartMs);
    QCOMPARE(first->state(), QProcess::Running);
    QCOMPARE(second->state(), QProcess::Running);
    QVERIFY(!out(second).contains("existing instance found"));
    // With the setting off nobody claims the name, so no socket may appear.
    QVERIFY(!QFileInfo::exists(socketPath()));
}

void TestStartup::restartWithoutInstanceStartsAtOnce()
{
    setSingleInstance(false);
    // With the setting off no instance holds the name, so the wait should end with a release and
    // never reach its time-out.
    QProcess *p = start({"--restart"});
    QTRY_VERIFY_WITH_TIMEOUT(out(p).contains("system: ready"), kStartMs);
    const QString text = out(p);
    QVERIFY(text.contains("restart waiting for singleton release"));
    QVERIFY(text.contains("singleton released"));
    QVERIFY(!text.contains("timed out"));
    QVERIFY(!QFileInfo::exists(socketPath()));
}

void TestStartup::restartWaitsForRunningInstanceThenTakesName()
{
    QProcess *first = start();
    QTRY_VERIFY_WITH_TIMEOUT(out(first).contains("system: ready"), kStartMs);

    QProcess *restarted = start({"--restart"});
    QTRY_VERIFY_WITH_TIMEOUT(out(restarted).contains("restart waiting for singleton release"), kStartMs);
    // While the first instance holds the name the new one stays in its wait.
    QTRY_VERIFY_WITH_TIMEOUT(!logText().isEmpty(), kStartMs);
    QVERIFY(!out(restarted).contains("singleton released"));
    // While it waits, the new process has already printed this line but must not have put it in
    // the log file, which still belongs to the first. The line turns up there after the takeover,
    // as checked further down.
    QVERIFY(!logText().contains("restart waiting"));

    // A killed process cannot tidy up, so its socket file stays behind. The waiting one must take
    // the silent socket as released and still claim the name.
    first->kill();
    QVERIFY(first->waitForFinished(kStartMs));
    QTRY_VERIFY_WITH_TIMEOUT(out(restarted).contains("system: ready"), kStartMs);
    QVERIFY(out(restarted).contains("singleton released"));
    QVERIFY(!out(restarted).contains("timed out"));
    QTRY_VERIFY_WITH_TIMEOUT(logText().contains("restart waiting for singleton release"), kStartMs);

    // The restarted instance now owns the name: a plain start forwards to it.
    QProcess *third = start();
    QVERIFY(third->waitForFinished(kStartMs));
    QCOMPARE(third->exitCode(), 0);
    QVERIFY(out(third).contains("existing instance found forwarding activation"));
    QTRY_VERIFY_WITH_TIMEOUT(logText().contains("window brought to front"), kStartMs);
}

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
