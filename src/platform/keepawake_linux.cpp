#include "platform/keepawake.h"

#include "platform/private/log_p.h"
#include "product/product.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusMessage>

#include <atomic>
#include <memory>
#include <optional>

namespace platform {

namespace {

const QString kService = QStringLiteral("org.freedesktop.ScreenSaver");
const QString kPath = QStringLiteral("/org/freedesktop/ScreenSaver");
const QString kInterface = QStringLiteral("org.freedesktop.ScreenSaver");

void warnOnce(const QString &reason)
{
    static std::atomic<bool> warned{false};
    if (!warned.exchange(true))
        qCWarning(lcSystem()).noquote() << QStringLiteral("keep awake unavailable reason=\"%1\"").arg(reason);
}

// The screen-saver inhibit of the desktop session; the cookie it returns ends
// the request. The session also drops it when this process's connection closes.
class ScreenSaverInhibit final : public KeepAwakeBackend {
public:
    ~ScreenSaverInhibit() override
    {
        // An Inhibit still out answers into m_state, which outlives us and
        // hands that cookie straight back.
        m_state->alive = false;
        // At process exit the bus may be gone; the session drops our inhibit then anyway.
        if (m_state->cookie && QCoreApplication::instance())
            unInhibit(*m_state->cookie);
    }

    bool hold() override
    {
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected()) {
            warnOnce(QStringLiteral("no session bus"));
            return false;
        }
        const quint64 generation = ++m_state->generation;
        m_state->wanted = true;
        if (m_state->cookie)
            return true;
        QString app = QCoreApplication::applicationName();
        if (app.isEmpty())
            app = QLatin1String(product::kName);
        QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Inhibit"));
        call << app << QStringLiteral("Playing media");
        // Asynchronous: a slow or missing service must not stall the GUI thread.
        // The watcher belongs to the application, not to us, so an answer that
        // arrives after we are gone is still seen and its cookie returned.
        auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), QCoreApplication::instance());
        QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                         [state = m_state, generation](QDBusPendingCallWatcher *w) {
                             w->deleteLater();
                             const QDBusPendingReply<uint> reply = *w;
                             if (reply.isError()) {
                                 warnOnce(reply.error().name());
                                 return;
                             }
                             const uint cookie = reply.value();
                             if (state->alive && state->wanted && generation == state->generation && !state->cookie)
                                 state->cookie = cookie;
                             else
                                 unInhibit(cookie); // released, superseded or destroyed while the call was out
                         });
        return true;
    }

    void release() override
    {
        m_state->wanted = false;
        ++m_state->generation;
        if (m_state->cookie) {
            unInhibit(*m_state->cookie);
            m_state->cookie.reset();
        }
    }

private:
    struct State {
        std::optional<uint> cookie;
        quint64 generation = 0;
        bool wanted = false;
        bool alive = true;
    };

    static void unInhibit(uint cookie)
    {
        QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("UnInhibit"));
        call << cookie;
        QDBusConnection::sessionBus().send(call);
    }

    std::shared_ptr<State> m_state = std::make_shared<State>();
};

} // namespace

std::unique_ptr<KeepAwakeBackend> createSystemKeepAwake()
{
    return std::make_unique<ScreenSaverInhibit>();
}

} // namespace platform
