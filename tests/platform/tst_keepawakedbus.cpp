/*
 * Checks the D-Bus side of keeping the screen awake, with a fake screen saver on a private session
 * bus. A backend's hold() leads to an Inhibit call that answers with a cookie, and release() or
 * destruction has to give that cookie back through UnInhibit. Answers arrive only while events are
 * processed, so the cases poll the fake's counters. missingServiceWarnsOnce() takes the service
 * off the bus and does not put it back, so it has to stay last.
 */
#include "platform/keepawake.h"
#include "support/privatebus.h"
#include "support/testenv.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Stands in for the desktop's screen saver on a private session bus.
class FakeScreenSaver : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")
public:
    // Cookies handed out and not yet given back; empty means nothing keeps the screen awake.
    QSet<uint> active;
    int inhibits = 0;
    int unInhibits = 0;
    QString lastApp;

public slots:
    uint Inhibit(const QString &app, const QString &reason)
    {
        Q_UNUSED(reason);
        ++inhibits;
        lastApp = app;
        // Raised before use, so the first cookie is 101 and none is given out twice.
        active.insert(++m_next);
        return m_next;
    }
    void UnInhibit(uint cookie)
    {
        // Counts each call, even for a cookie that is not active, so giving one back twice would
        // show.
        ++unInhibits;
        active.remove(cookie);
    }

private:
    uint m_next = 100;
};

// Globals, because a Qt message handler is a plain function and cannot carry an object.
QStringList g_warnings;
QtMessageHandler g_previous = nullptr;

// Only the backend's own warning: a busy machine may add unrelated ones.
void captureWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("keep awake unavailable")))
        g_warnings << message;
    else if (g_previous)
        g_previous(type, context, message);
}

} // namespace

class TestKeepAwakeDBus : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void holdAndRelease();
    void releaseBeforeAnswerGivesCookieBack();
    void destroyedWhileHeldReleases_data();
    void destroyedWhileHeldReleases();
    void missingServiceWarnsOnce();

private:
    orvanto::test::TestEnv m_env;
    orvanto::test::PrivateSessionBus m_bus;
    // Lives in the test's own thread, so it handles calls only while the event loop runs. This is
    // what lets a case release before the answer has come.
    FakeScreenSaver m_fake;
    bool m_registered = false;
};

void TestKeepAwakeDBus::initTestCase()
{
    QString whyNot;
    if (!m_bus.start(&whyNot))
        QSKIP(qPrintable(whyNot));
    const QByteArray address = m_bus.address();
    // Before the first use of the session bus anywhere in this process.
    m_bus.makeSessionBus();

    QDBusConnection service = QDBusConnection::connectToBus(QString::fromUtf8(address), QStringLiteral("fake-saver"));
    QVERIFY(service.isConnected());
    QVERIFY(service.registerObject(QStringLiteral("/org/freedesktop/ScreenSaver"), &m_fake,
                                   QDBusConnection::ExportAllSlots));
    QVERIFY(service.registerService(QStringLiteral("org.freedesktop.ScreenSaver")));
    m_registered = true;
    // Opens the shared session connection here, so a bus that cannot be reached fails the setup
    // and not some later case.
    QVERIFY(QDBusConnection::sessionBus().isConnected());
}

void TestKeepAwakeDBus::cleanupTestCase()
{
    QDBusConnection::disconnectFromBus(QStringLiteral("fake-saver"));
}

void TestKeepAwakeDBus::init()
{
    // The previous case's last UnInhibit may still be on its way. Zeroing the counters before it
    // arrives would add it to the next case.
    QTRY_VERIFY(m_fake.active.isEmpty()); // nothing left over from the previous case
    m_fake.inhibits = 0;
    m_fake.unInhibits = 0;
}

void TestKeepAwakeDBus::holdAndRelease()
{
    auto backend = platform::createSystemKeepAwake();
    // True means only that the request went out: the service has not answered yet, and
    // missingServiceWarnsOnce() gets true with no service at all.
    QVERIFY(backend->hold());
    QTRY_COMPARE(m_fake.active.size(), 1);
    QCOMPARE(m_fake.lastApp, QStringLiteral("Orvanto"));
    backend->release();
    QTRY_COMPARE(m_fake.unInhibits, 1);
    QVERIFY(m_fake.active.isEmpty());
    QCOMPARE(m_fake.inhibits, 1);
}

void TestKeepAwakeDBus::releaseBeforeAnswerGivesCookieBack()
{
    auto backend = platform::createSystemKeepAwake();
    QVERIFY(backend->hold());
    backend->release(); // before the service has answered
    QVERIFY(backend->hold());
    backend->release();
    // Both holds reach the service although each was released at once. The cookies arrive later
    // and must then be given back, so the two counters end equal at 2.
    QTRY_COMPARE(m_fake.inhibits, 2);
    QTRY_COMPARE(m_fake.unInhibits, 2);
    QVERIFY(m_fake.active.isEmpty());
}

void TestKeepAwakeDBus::destroyedWhileHeldReleases_data()
{
    QTest::addColumn<bool>("waitForAnswer");
    QTest::newRow("answered") << true;
    QTest::newRow("call still out") << false;
}

void TestKeepAwakeDBus::destroyedWhileHeldReleases()
{
    QFETCH(bool, waitForAnswer);
    auto backend = platform::createSystemKeepAwake();
    QVERIFY(backend->hold());
    if (waitForAnswer) {
        // The reply travels on after the service has counted it; a round trip
        // on the bus gives it time to be taken in (either way it must end released).
        QTRY_COMPARE(m_fake.active.size(), 1);
        // A blocking call whose answer comes after messages already queued for this connection;
        // processEvents() then hands the Inhibit reply to the backend.
        QDBusConnection::sessionBus().interface()->isServiceRegistered(QStringLiteral("org.freedesktop.DBus"));
        QCoreApplication::processEvents();
    }
    // Destroys the backend while it holds a cookie or still waits for one. In the second case the
    // late answer must still lead to an UnInhibit, with the object already gone.
    backend.reset();
    QTRY_COMPARE(m_fake.inhibits, 1);
    QTRY_COMPARE(m_fake.unInhibits, 1);
    QVERIFY(m_fake.active.isEmpty());
}

void TestKeepAwakeDBus::missingServiceWarnsOnce()
{
    QVERIFY(QDBusConnection(QStringLiteral("fake-saver")).unregisterService(QStringLiteral("org.freedesktop.ScreenSaver")));
    g_warnings.clear();
    // Installed before the backend exists, so no warning is missed. The returned handler gets all
    // other messages and is put back at the end.
    g_previous = qInstallMessageHandler(captureWarnings);
    auto backend = platform::createSystemKeepAwake();
    QVERIFY(backend->hold());
    QTRY_COMPARE(g_warnings.size(), 1);
    backend->release();
    // This hold fails as well, but the same backend has already warned and must stay silent.
    QVERIFY(backend->hold());
    backend->release();
    // A round trip on the bus: the second answer has arrived by now.
    QDBusConnection::sessionBus().interface()->isServiceRegistered(QStringLiteral("org.freedesktop.DBus"));
    QCoreApplication::processEvents();
    // Put back before the last checks, since a failing check leaves the function at once.
    qInstallMessageHandler(g_previous);
    QCOMPARE(g_warnings.size(), 1);
    QVERIFY2(g_warnings.first().startsWith(QStringLiteral("keep awake unavailable reason=")),
             qPrintable(g_warnings.first()));
}

QTEST_GUILESS_MAIN(TestKeepAwakeDBus)
#include "tst_keepawakedbus.moc"
