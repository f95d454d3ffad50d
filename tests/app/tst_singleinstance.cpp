/*
 * Exercises the single-instance code: where its private socket lies, the setting that switches it,
 * the listening server, forwarding from a later start, the start lock and the wait done by a
 * restart. Before each test row, init() makes a new environment and points TMPDIR into its tree,
 * because the socket address depends on those folders. startServer() listens with a FrontWindow as
 * its target, and clients reach it through sendRaw() or app::forwardToRunningInstance(). Server
 * and client share one thread here, so the raised counter moves only once the event loop runs,
 * which the QTRY macros see to. The restart test instead launches a helper program and reads what
 * its spawned copy wrote.
 */
#include "app/singleinstance.h"
#include "app/singletonserver.h"
#include "support/testenv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTest>

#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Stands in for the main window: counts how often it was asked to come forward.
class FrontWindow : public QObject {
    Q_OBJECT
public:
    void bringToFront() { ++raised; }
    // A count rather than a flag, so that six deliveries can be told from one.
    int raised = 0;
};

} // namespace

class TestSingleInstance : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void socketAddressIsPrivate_data();
    void socketAddressIsPrivate();
    void singleInstanceSetting_data();
    void singleInstanceSetting();
    void nonEmptyMessageRaises_data();
    void nonEmptyMessageRaises();
    void emptyConnectionDoesNotRaise();
    void severalConnectionsAllServed();
    void staleRegistrationIsReplaced();
    void listenFailureGivesNull();
    void forwardReachesRunningServer();
    void startLockKeepsSecondStartWaiting();
    void waitReturnsAtOnceWithoutServer();
    void waitTimesOutWhileServerAnswers();
    void restartSpawnsOwnExecutable();

private:
    [[nodiscard]] QString tmpDir() const { return m_env->root() + "/tmp"; }
    // The per-user folder expected under TMPDIR. The effective user id is part of the name: id
    // 1000 gives tmp/orvanto-1000 below the test's root.
    [[nodiscard]] QString fallbackDir() const
    {
        return tmpDir() + QStringLiteral("/orvanto-%1").arg(static_cast<qulonglong>(::geteuid()));
    }
    // Same naming as fallbackDir(), but below any parent; used for the cache and data folders that
    // come after the temp folder.
    [[nodiscard]] static QString ownFolderUnder(const QString &parent)
    {
        return parent + QStringLiteral("/orvanto-%1").arg(static_cast<qulonglong>(::geteuid()));
    }
    // A folder the client must refuse: there before it, and open to everyone.
    [[nodiscard]] static bool makeOpenFolder(const QString &path)
    {
        // The explicit chmod() is needed because the mode of a newly made folder is cut down by
        // the umask, while chmod() sets 0777 exactly.
        return QDir().mkpath(path) && ::chmod(QFile::encodeName(path).constData(), 0777) == 0;
    }
    [[nodiscard]] static QLocalSocket *sendRaw(const QByteArray &bytes);
    // The window is handed over as parent, so the server goes away with it. The callback keeps a
    // bare pointer to that window and must not run once m_window has been reset. The result is
    // null when listening failed.
    QLocalServer *startServer()
    {
        return app::startSingletonServer(m_window.get(), [w = m_window.get()] { w->bringToFront(); });
    }

    std::unique_ptr<orvanto::test::TestEnv> m_env;
    // A null value means TMPDIR was not set at all, which differs from set but empty; cleanup()
    // uses this to choose between unsetting and restoring.
    QByteArray m_savedTmp;
    std::unique_ptr<FrontWindow> m_window;
    // Owns the client sockets so that they stay connected while the server's side runs; destroying
    // one closes its connection.
    std::vector<std::unique_ptr<QLocalSocket>> m_clients;
};

void TestSingleInstance::init()
{
    // Has to come first, since tmpDir() takes its root from this object.
    m_env = std::make_unique<orvanto::test::TestEnv>();
    // The fallback folder lives under the temp folder: keep it inside this test's tree.
    m_savedTmp = qgetenv("TMPDIR");
    QDir().mkpath(tmpDir());
    qputenv("TMPDIR", QFile::encodeName(tmpDir()));
    m_window = std::make_unique<FrontWindow>();
}

void TestSingleInstance::cleanup()
{
    // Clients go first, then the window with its server, and the environment last, because the
    // socket file lies in its tree.
    m_clients.clear();
    m_window.reset();
    if (m_savedTmp.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", m_savedTmp);
    m_env.reset();
}

// Connects to the current address, blocking for up to two seconds, and sends the bytes if there
// are any. The socket comes back in whatever state it reached, so a caller that relies on the
// connection must check it. The caller takes ownership.
QLocalSocket *TestSingleInstance::sendRaw(const QByteArray &bytes)
{
    auto *socket = new QLocalSocket;
    socket->connectToServer(app::singletonServerName());
    if (!socket->waitForConnected(2000))
        return socket;
    if (!bytes.isEmpty()) {
        socket->write(bytes);
        // Hands the bytes to the system now, so the client needs no event loop for them to leave.
        socket->flush();
    }
    return socket;
}

void TestSingleInstance::socketAddressIsPrivate_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("expected"); // "runtime", "fallback" or "none"

    // The rows walk down the candidates in order: runtime folder, temp folder, cache folder, data
    // folder. A plus sign joins several obstacles, and the expected column names the first
    // candidate left over. With "unset+fallbackOpen+cacheOpen" the first three are out, which
    // leaves "data".
    QTest::newRow("private runtime folder") << "none" << "runtime";
    QTest::newRow("runtime unset") << "unset" << "fallback";
    QTest::newRow("runtime relative") << "relative" << "fallback";
    QTest::newRow("runtime open to others") << "open" << "fallback";
    QTest::newRow("runtime is a symlink") << "symlink" << "fallback";
    QTest::newRow("fallback made by someone, open") << "unset+fallbackOpen" << "cache";
    QTest::newRow("fallback is a symlink") << "unset+fallbackSymlink" << "cache";
    QTest::newRow("fallback of another owner") << "unset+fallbackForeign" << "cache";
    QTest::newRow("cache folder taken too") << "unset+fallbackOpen+cacheOpen" << "data";
    // The per-user folder does not exist in the cache folder here; a parent that everyone may
    // write to is enough to rule it out.
    QTest::newRow("cache folder open to others") << "unset+fallbackOpen+cacheParentOpen" << "data";
    QTest::newRow("every folder refused") << "unset+fallbackOpen+cacheOpen+dataOpen" << "none";
}

void TestSingleInstance::socketAddressIsPrivate()
{
    QFETCH(QString, setup);
    QFETCH(QString, expected);
    const QString runtime = m_env->runtimeDir();
    // Setups that can be joined are matched with contains(), the ones that stand alone with
    // equality.
    if (setup.contains("unset"))
        qunsetenv("XDG_RUNTIME_DIR");
    if (setup == "relative")
        qputenv("XDG_RUNTIME_DIR", "runtime");
    // Mode 0755 gives others no right to write, yet being able to list and enter the folder
    // already rules it out.
    if (setup == "open")
        QVERIFY(::chmod(QFile::encodeName(runtime).constData(), 0755) == 0);
    if (setup == "symlink") {
        // The link points to the very folder the first row accepts, so the refusal must come from
        // the link itself.
        QVERIFY(QFile::link(runtime, m_env->root() + "/runtime-link"));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_env->root() + "/runtime-link"));
    }
    if (setup.contains("fallbackOpen")) {
        QVERIFY(QDir().mkpath(fallbackDir()));
        QVERIFY(::chmod(QFile::encodeName(fallbackDir()).constData(), 0777) == 0);
    }
    if (setup.contains("fallbackForeign")) {
        // Only root may give a folder to another user. The effective id is then 0, so a folder
        // owned by 65534 belongs to someone else.
        if (::geteuid() != 0)
            QSKIP("giving a folder to another user needs root");
        QVERIFY(QDir().mkpath(fallbackDir()));
        QVERIFY(::chown(QFile::encodeName(fallbackDir()).constData(), 65534, 65534) == 0);
    }
    if (setup.contains("cacheOpen"))
        QVERIFY(makeOpenFolder(ownFolderUnder(m_env->root() + "/cache")));
    if (setup.contains("cacheParentOpen"))
        QVERIFY(::chmod(QFile::encodeName(m_env->root() + "/cache").constData(), 0777) == 0);
    if (setup.contains("dataOpen"))
        QVERIFY(makeOpenFolder(ownFolderUnder(m_env->root() + "/data")));
    if (setup.contains("fallbackSymlink")) {
        QVERIFY(QDir().mkpath(m_env->root() + "/elsewhere"));
        // With a private target, the link is the only thing left to object to.
        QVERIFY(::chmod(QFile::encodeName(m_env->root() + "/elsewhere").constData(), 0700) == 0);
        QVERIFY(QFile::link(m_env->root() + "/elsewhere", fallbackDir()));
    }

    // Asked only when the setup is complete, because the answer depends on the environment and on
    // the folders found at this moment.
    const QString name = app::singletonServerName();
    if (expected == "runtime") {
        QCOMPARE(name, runtime + "/Orvanto.Singleton");
    } else if (expected != "none") {
        const QString folder = expected == "fallback" ? fallbackDir()
                               : expected == "cache"  ? ownFolderUnder(m_env->root() + "/cache")
                                                      : ownFolderUnder(m_env->root() + "/data");
        QCOMPARE(name, folder + "/Orvanto.Singleton");
        struct stat st {};
        // In the plain fallback rows the test never made this folder, so its presence shows that
        // asking for the name created it. lstat() does not follow links, so a link here would show
        // its own mode and not its target's.
        QVERIFY(::lstat(QFile::encodeName(folder).constData(), &st) == 0);
        QCOMPARE(int(st.st_mode & 0777), 0700);
        // Beyond the name itself, these rows make one full round trip to show that the folder can
        // be listened in and reached.
        QVERIFY(startServer());
        // This is a check as well: the test fails if the exact text is not logged. It must be set
        // up before the call that logs it.
        QTest::ignoreMessage(QtInfoMsg, "existing instance found forwarding activation");
        QVERIFY(app::forwardToRunningInstance());
        QTRY_COMPARE(m_window->raised, 1);
    } else {
        // With no private folder left the name is empty, and both sides give up: the server is
        // null and forwarding reports that it reached nobody.
        QVERIFY2(name.isEmpty(), qPrintable(name));
        QTest::ignoreMessage(QtWarningMsg, "singleton listen failed error=\"no private runtime folder\"");
        QVERIFY(!startServer());
        QVERIFY(!app::forwardToRunningInstance());
    }
}

void TestSingleInstance::singleInstanceSetting_data()
{
    QTest::addColumn<QByteArray>("ini");
    // An invalid QVariant means nothing is written. QVariant(false) is valid, so that row does
    // perform the write.
    QTest::addColumn<QVariant>("written"); // then written in this process through QSettings
    QTest::addColumn<bool>("expected");
    QTest::newRow("absent") << QByteArray() << QVariant() << true;
    // What QSettings itself writes for the group "general".
    QTest::newRow("written by Qt, off") << QByteArray("[%General]\nsingle_instance=false\n") << QVariant() << false;
    // The percent sign keeps this group apart from Qt's own [General] section, which holds keys
    // without a group.
    QTest::newRow("written by Qt, on") << QByteArray("[%General]\nsingle_instance=true\n") << QVariant() << true;
    QTest::newRow("switched off in this process") << QByteArray() << QVariant(false) << false;
    QTest::newRow("switched on over an earlier off")
        << QByteArray("[%General]\nsingle_instance=false\n") << QVariant(true) << true;
}

void TestSingleInstance::singleInstanceSetting()
{
    QFETCH(QByteArray, ini);
    QFETCH(QVariant, written);
    QFETCH(bool, expected);
    const QString path = m_env->settingsFile();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(ini);
    f.close();
    if (written.isValid()) {
        // While this object lives, the new value may exist only in QSettings' memory, and the
        // check inside the block shows that it is seen even so. Leaving the block writes it out,
        // and the check after it covers the saved file.
        QSettings s;
        s.setValue(QStringLiteral("general/single_instance"), written);
        QCOMPARE(app::singleInstanceEnabled(), expected); // before the file is rewritten
    }
    QCOMPARE(app::singleInstanceEnabled(), expected);
}

void TestSingleInstance::nonEmptyMessageRaises_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::newRow("show") << QByteArray("show");
    QTest::newRow("other text") << QByteArray("open something");
    // Length decides, not the text: this array has size 1, although as a C string it would look
    // empty.
    QTest::newRow("one zero byte") << QByteArray(1, '\0');
}

void TestSingleInstance::nonEmptyMessageRaises()
{
    QFETCH(QByteArray, message);
    QLocalServer *server = startServer();
    QVERIFY(server);
    QCOMPARE(server->parent(), m_window.get());
    // Written before the server has seen the connection: must not be lost.
    m_clients.emplace_back(sendRaw(message));
    // sendRaw() returns a socket even when it could not connect, so that case is ruled out before
    // waiting for the counter.
    QCOMPARE(m_clients.back()->state(), QLocalSocket::ConnectedState);
    QTRY_COMPARE(m_window->raised, 1);
}

void TestSingleInstance::emptyConnectionDoesNotRaise()
{
    QLocalServer *server = startServer();
    QVERIFY(server);
    m_clients.emplace_back(sendRaw({}));
    // Wait until the server has taken the connection. Without this step the count of 0 below would
    // hold before anything was accepted, and the test would prove nothing.
    QTRY_COMPARE(server->findChildren<QLocalSocket *>().size(), 1);
    m_clients.back()->disconnectFromServer();
    // The server's socket goes away once it has seen the hang-up.
    QTRY_COMPARE(server->findChildren<QLocalSocket *>().size(), 0);
    QCOMPARE(m_window->raised, 0);
}

void TestSingleInstance::severalConnectionsAllServed()
{
    // A server that took one waiting connection and overlooked the others would stop short of the
    // 6 expected below.
    QVERIFY(startServer());
    // All connect and write before the server's event loop runs once.
    for (int i = 0; i < 6; ++i)
        m_clients.emplace_back(sendRaw("show"));
    QTRY_COMPARE(m_window->raised, 6);
}

void TestSingleInstance::staleRegistrationIsReplaced()
{
    // A crashed instance leaves its socket file behind.
    {
        // QLocalServer removes its socket file when it closes, so nothing is left after this
        // block; the file is then put back by hand.
        QLocalServer old;
        QVERIFY(old.listen(app::singletonServerName()));
    }
    QFile stale(app::singletonServerName());
    QVERIFY(stale.open(QIODevice::WriteOnly));
    stale.close();
    // A local socket cannot be bound to a path that is already taken, so success means the old
    // file was cleared first.
    QVERIFY(startServer());
    m_clients.emplace_back(sendRaw("show"));
    QTRY_COMPARE(m_window->raised, 1);
}

void TestSingleInstance::listenFailureGivesNull()
{
    // A name longer than a socket address can hold cannot be listened on.
    const QString deep = m_env->runtimeDir() + '/' + QString(120, 'd');
    // On Linux a socket address holds 108 bytes of path, which the 120 letters alone exceed.
    QVERIFY(QDir().mkpath(deep));
    // Keeps the folder private, so that it is accepted and the failure comes from listening, not
    // from the folder checks.
    QVERIFY(::chmod(QFile::encodeName(deep).constData(), 0700) == 0);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(deep));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^singleton listen failed error=\".+\"$"));
    QVERIFY(!startServer());
    // Waiting leaves room for a deferred delete; the failed server must not stay behind as a child
    // of the window.
    QTRY_COMPARE(m_window->findChildren<QLocalServer *>().size(), 0);
}

void TestSingleInstance::forwardReachesRunningServer()
{
    // With nobody listening, forwarding returns false, which is how a first start learns that it
    // is alone.
    QVERIFY(!app::forwardToRunningInstance());
    QVERIFY(startServer());
    QTest::ignoreMessage(QtInfoMsg, "existing instance found forwarding activation");
    QVERIFY(app::forwardToRunningInstance());
    QTRY_COMPARE(m_window->raised, 1);
}

void TestSingleInstance::startLockKeepsSecondStartWaiting()
{
    auto first = std::make_unique<app::SingletonStartLock>();
    QVERIFY(first->isLocked());
    // A start at the same moment (another process in real use) does not get past it.
    QVERIFY(!app::SingletonStartLock(100).isLocked());

    // Gives up the lock while the object still exists; a wait of 0 is then enough for the next one
    // to get it.
    first->release();
    QVERIFY(app::SingletonStartLock(0).isLocked());
    first.reset();

    // Without a private folder there is nothing to lock, and nothing waits.
    qunsetenv("XDG_RUNTIME_DIR");
    // With the runtime folder unset, these three are all the candidates that remain, and each is
    // made unacceptable.
    for (const QString &folder : {fallbackDir(), ownFolderUnder(m_env->root() + "/cache"),
                                  ownFolderUnder(m_env->root() + "/data")})
        QVERIFY(makeOpenFolder(folder));
    QVERIFY(!app::SingletonStartLock(0).isLocked());
}

void TestSingleInstance::waitReturnsAtOnceWithoutServer()
{
    QTest::ignoreMessage(QtInfoMsg, "singleton released");
    // The argument is the number of attempts, as the time-out message for 3 shows. With no
    // listener the wait ends with the released message, well before 40 are used up.
    app::waitForSingletonRelease(40);
}

void TestSingleInstance::waitTimesOutWhileServerAnswers()
{
    // The kernel accepts connections for a listening server even while this thread blocks.
    QVERIFY(startServer());
    // The call returns nothing, so the log alone tells a time-out from a release. It must also
    // come back by itself, since the server never stops listening.
    QTest::ignoreMessage(QtWarningMsg, "singleton release timed out, claiming name anyway attempts=3");
    app::waitForSingletonRelease(3);
}

void TestSingleInstance::restartSpawnsOwnExecutable()
{
    const QString marker = m_env->root() + "/restarted";
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The spawned copy inherits the environment through the child, so the marker path reaches it
    // without an extra argument.
    env.insert("ORVANTO_RESTART_MARKER", marker);
    child.setProcessEnvironment(env);
    // Deliberately not the executable's folder: the last check would otherwise pass even if the
    // copy merely inherited its working folder.
    child.setWorkingDirectory(m_env->root());
    child.start(QStringLiteral(ORVANTO_RESTART_CHILD), {});
    QVERIFY(child.waitForFinished(20000));
    QCOMPARE(child.exitCode(), 0);
    const QList<QByteArray> reply = child.readAllStandardOutput().trimmed().split(' ');
    QCOMPARE(reply.size(), 2);
    QCOMPARE(reply.at(0), QByteArray("1"));
    QVERIFY(reply.at(1).toLongLong() > 0);

    // The spawned copy gets "--restart" alone and starts in its own folder.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(marker), 20000);
    QFile f(marker);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(f.readAll()).split('\n');
    // value() gives an empty string for a missing line, so a short file fails the comparison
    // instead of reading out of range.
    QCOMPARE(lines.value(0), QStringLiteral("--restart"));
    QCOMPARE(lines.value(1), QFileInfo(QStringLiteral(ORVANTO_RESTART_CHILD)).absolutePath());
}

QTEST_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
