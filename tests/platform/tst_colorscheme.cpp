/*
 * Checks how the system colour scheme follows the desktop portal, with a fake portal on a private
 * session bus. initTestCase() has to set up the bus and the fake before the first
 * SystemColorScheme::instance(), which reads the portal. That one instance is shared by the later
 * cases, so their order matters: the fallback set in the first and the "no preference" sent last
 * in the second are what overrideAndFallback() builds on.
 */
#include "platform/colorscheme.h"
#include "support/privatebus.h"
#include "support/testenv.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QSignalSpy>
#include <QThread>
#include <QTest>

using platform::ColorScheme;
using platform::SystemColorScheme;

namespace {

const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
// Must match the interface name in FakePortal's Q_CLASSINFO, which is written out there because
// moc needs a literal.
const QString kInterface = QStringLiteral("org.freedesktop.portal.Settings");

// Stands in for the desktop portal's settings on a private session bus.
class FakePortal : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
public:
    // Only answers Read(). sendChange() leaves it alone, so a signal and a later read could
    // disagree.
    uint scheme = 1; // dark
    int reads = 0;

public slots:
    // Read answers with the value wrapped in one more variant, as the portal does.
    QDBusVariant Read(const QString &group, const QString &key)
    {
        ++reads;
        // A different group or key answers 0, so asking for the wrong setting would not give the
        // dark result the first case expects.
        const uint value = group == "org.freedesktop.appearance" && key == "color-scheme" ? scheme : 0;
        return QDBusVariant(QVariant::fromValue(QDBusVariant(value)));
    }
};

} // namespace

class TestColorScheme : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void portalNumbers_data();
    void portalNumbers();
    void readsThePortalAtStart();
    void followsSettingChanged();
    void overrideAndFallback();

private:
    void sendChange(const QString &group, const QString &key, uint value);

    orvanto::test::TestEnv m_env;
    orvanto::test::PrivateSessionBus m_bus;
    // The portal answers from its own thread, as another process would, while
    // the code under test blocks on its first read.
    QThread m_portalThread;
    FakePortal *m_portal = new FakePortal; // deleted once its thread has stopped
};

void TestColorScheme::initTestCase()
{
    QString whyNot;
    // Without a private bus all cases are skipped, since a skip in initTestCase() covers the whole
    // class.
    if (!m_bus.start(&whyNot))
        QSKIP(qPrintable(whyNot));
    // Has to come before anything in this process uses the session bus, because Qt opens that
    // connection once and keeps it.
    m_bus.makeSessionBus();
    // A separate named connection makes the fake a different bus client from the code under test.
    // sendChange() finds it again by this name.
    QDBusConnection service = QDBusConnection::connectToBus(QString::fromUtf8(m_bus.address()), "fake-portal");
    QVERIFY(service.registerObject(kPath, m_portal, QDBusConnection::ExportAllSlots));
    QVERIFY(service.registerService("org.freedesktop.portal.Desktop"));
    // Calls are delivered in the thread the object lives in, so from here on Read() runs in
    // m_portalThread and can answer while the main thread is blocked.
    m_portal->moveToThread(&m_portalThread);
    m_portalThread.start();
}

void TestColorScheme::cleanupTestCase()
{
    // Order matters: first no new calls, then the thread ends, and only then is the object it
    // served deleted.
    QDBusConnection::disconnectFromBus("fake-portal");
    m_portalThread.quit();
    m_portalThread.wait();
    delete m_portal;
}

void TestColorScheme::sendChange(const QString &group, const QString &key, uint value)
{
    QDBusMessage signal = QDBusMessage::createSignal(kPath, kInterface, "SettingChanged");
    // The value is wrapped in one variant here, whereas Read() wraps it in two; the code under
    // test has to unpack both forms.
    signal << group << key << QVariant::fromValue(QDBusVariant(value));
    QVERIFY(QDBusConnection(QStringLiteral("fake-portal")).send(signal));
}

void TestColorScheme::portalNumbers_data()
{
    QTest::addColumn<uint>("value");
    QTest::addColumn<ColorScheme>("scheme");
    QTest::newRow("no preference") << 0u << ColorScheme::Unknown;
    QTest::newRow("dark") << 1u << ColorScheme::Dark;
    QTest::newRow("light") << 2u << ColorScheme::Light;
    // A number outside the known ones counts as no preference, not as an error.
    QTest::newRow("unknown number") << 7u << ColorScheme::Unknown;
}

void TestColorScheme::portalNumbers()
{
    QFETCH(uint, value);
    QFETCH(ColorScheme, scheme);
    QCOMPARE(platform::colorSchemeFromPortal(value), scheme);
}

void TestColorScheme::readsThePortalAtStart()
{
    SystemColorScheme *s = SystemColorScheme::instance();
    // No event loop has run since instance(), so the first read is a blocking one and happens
    // exactly once.
    QCOMPARE(m_portal->reads, 1);
    // The portal's answer wins over the palette guess.
    s->setFallback(ColorScheme::Light);
    QCOMPARE(s->scheme(), ColorScheme::Dark);
}

void TestColorScheme::followsSettingChanged()
{
    SystemColorScheme *s = SystemColorScheme::instance();
    QSignalSpy changed(s, &SystemColorScheme::changed);
    sendChange("org.freedesktop.appearance", "color-scheme", 2);
    QTRY_COMPARE(changed.count(), 1);
    QCOMPARE(s->scheme(), ColorScheme::Light);
    // Other settings and a repeat of the same value change nothing.
    sendChange("org.freedesktop.appearance", "accent-color", 1);
    sendChange("org.gnome.desktop.interface", "color-scheme", 1);
    sendChange("org.freedesktop.appearance", "color-scheme", 2);
    sendChange("org.freedesktop.appearance", "color-scheme", 1); // a marker: the earlier ones came first
    QTRY_COMPARE(changed.count(), 2);
    QCOMPARE(s->scheme(), ColorScheme::Dark);
    // "No preference" falls back to the guess.
    sendChange("org.freedesktop.appearance", "color-scheme", 0);
    // Light is the fallback from readsThePortalAtStart(). Going from Dark to it counts as a change
    // even though the portal named no scheme.
    QTRY_COMPARE(changed.count(), 3);
    QCOMPARE(s->scheme(), ColorScheme::Light);
}

void TestColorScheme::overrideAndFallback()
{
    SystemColorScheme *s = SystemColorScheme::instance();
    QSignalSpy changed(s, &SystemColorScheme::changed);
    // The fallback is Light already, so setting it again must not signal.
    s->setFallback(ColorScheme::Light);
    QCOMPARE(changed.count(), 0);
    s->setOverride(ColorScheme::Dark);
    QCOMPARE(s->scheme(), ColorScheme::Dark);
    QCOMPARE(changed.count(), 1);
    // Unknown as an override removes it. The portal last said "no preference", so the scheme goes
    // from Dark back to the Light fallback.
    s->setOverride(ColorScheme::Unknown);
    QCOMPARE(s->scheme(), ColorScheme::Light);
    QCOMPARE(changed.count(), 2);
}

QTEST_GUILESS_MAIN(TestColorScheme)
#include "tst_colorscheme.moc"
