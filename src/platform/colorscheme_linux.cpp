/*
 * Tracks the desktop's light or dark preference through the portal's D-Bus settings interface. The
 * first instance() call subscribes to changes and then does one short blocking read; later changes
 * arrive at PortalListener, which passes them to setPortalScheme. The override, portal and
 * fallback values are stored separately, and scheme() picks the first that is known. Their setters
 * all go through update(), which emits changed() only if that pick differs afterwards.
 */
#include "platform/colorscheme.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusVariant>

namespace platform {

namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString kGroup = QStringLiteral("org.freedesktop.appearance");
const QString kKey = QStringLiteral("color-scheme");
// Start-up waits at most this long for the portal's first answer.
constexpr int kReadTimeoutMs = 300;

// Read wraps the value in one more variant than ReadOne and the signal do.
QVariant unwrap(QVariant v)
{
    // Loops because the nesting depth depends on the source; a value that is not wrapped passes
    // straight through.
    while (v.canConvert<QDBusVariant>() && v.userType() == qMetaTypeId<QDBusVariant>())
        v = v.value<QDBusVariant>().variant();
    return v;
}

// A value that does not convert to a number becomes Unknown, which makes scheme() move on to the
// fallback.
ColorScheme schemeOf(const QVariant &value)
{
    const QVariant v = unwrap(value);
    bool ok = false;
    const uint n = v.toUInt(&ok);
    return ok ? colorSchemeFromPortal(n) : ColorScheme::Unknown;
}

// Receives the portal's signal; QtDBus connects to slots by name only.
class PortalListener : public QObject {
    Q_OBJECT
public:
    explicit PortalListener(SystemColorScheme *owner)
        : QObject(owner)
        , m_owner(owner)
    {
    }

public slots:
    // The whole message: a portal that adds arguments still reaches us.
    void onSettingChanged(const QDBusMessage &message)
    {
        // The signal is sent for other settings too, so group and key are checked, and the count
        // comes first because args[2] is read.
        const QVariantList args = message.arguments();
        if (args.size() >= 3 && args[0].toString() == kGroup && args[1].toString() == kKey)
            m_owner->setPortalScheme(schemeOf(args[2]));
    }

private:
    // Also the QObject parent, so the listener cannot outlive it.
    SystemColorScheme *m_owner;
};

} // namespace

// The portal's numbers are not those of the enum: 1 means dark here but Light there, so a plain
// cast would swap the two.
ColorScheme colorSchemeFromPortal(uint value)
{
    switch (value) {
    case 1:
        return ColorScheme::Dark;
    case 2:
        return ColorScheme::Light;
    default:
        return ColorScheme::Unknown;
    }
}

SystemColorScheme *SystemColorScheme::instance()
{
    // Created on first use and never deleted, so the pointer stays valid until the process ends.
    static SystemColorScheme *self = new SystemColorScheme;
    return self;
}

SystemColorScheme::SystemColorScheme() { connectPortal(); }

// Each early return leaves m_portal Unknown, and scheme() then relies on the fallback.
void SystemColorScheme::connectPortal()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface())
        return;
    // Only a running portal: activating one could hold start-up for seconds.
    if (!bus.interface()->isServiceRegistered(kService))
        return;
    // Subscribed before the read, so a change made right after the answer is not missed.
    bus.connect(kService, kPath, kInterface, QStringLiteral("SettingChanged"),
                new PortalListener(this),
                SLOT(onSettingChanged(QDBusMessage)));
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Read"));
    call << kGroup << kKey;
    const QDBusMessage reply = bus.call(call, QDBus::Block, kReadTimeoutMs);
    // A time-out yields an error message and is skipped here. The member is set without update()
    // because this runs in the constructor, when nobody can be connected to changed() yet.
    if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
        m_portal = schemeOf(reply.arguments().constFirst());
}

ColorScheme SystemColorScheme::scheme() const
{
    if (m_override != ColorScheme::Unknown)
        return m_override;
    if (m_portal != ColorScheme::Unknown)
        return m_portal;
    return m_fallback;
}

// Compares the effective scheme before and after the write. With the portal at Dark, setting the
// fallback to Light changes the member but not the result, so no signal is sent. The setters'
// lambdas capture nothing, which lets them convert to the plain function pointer.
void SystemColorScheme::update(void (*mutate)(SystemColorScheme &, ColorScheme), ColorScheme value)
{
    const ColorScheme before = scheme();
    mutate(*this, value);
    if (scheme() != before)
        emit changed();
}

void SystemColorScheme::setFallback(ColorScheme scheme)
{
    update([](SystemColorScheme &s, ColorScheme v) { s.m_fallback = v; }, scheme);
}

void SystemColorScheme::setOverride(ColorScheme scheme)
{
    update([](SystemColorScheme &s, ColorScheme v) { s.m_override = v; }, scheme);
}

void SystemColorScheme::setPortalScheme(ColorScheme scheme)
{
    update([](SystemColorScheme &s, ColorScheme v) { s.m_portal = v; }, scheme);
}

} // namespace platform

#include "colorscheme_linux.moc"
