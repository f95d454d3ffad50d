/*
 * Uses one local-socket name to learn whether another instance runs: a connection that succeeds
 * means yes. A starting process can hold the lock file beside that name while it looks, and
 * forwardToRunningInstance() then wakes the instance it finds. After a restart,
 * waitForSingletonRelease() polls the same name until connecting fails.
 */
#include "app/singleinstance.h"

#include "logger/logger.h"
#include "platform/localsocket.h"
#include "settings/general.h"
#include "settings/keys/general.h"

#include <QLocalSocket>
#include <QLockFile>
#include <QSettings>
#include <QThread>

namespace app {

namespace {
constexpr int kReleaseConnectMs = 50;
constexpr int kReleasePauseMs = 100;
constexpr int kForwardConnectMs = 250;
constexpr int kForwardWriteMs = 250;
} // namespace

QString singletonServerName()
{
    return platform::localSocketAddress(QString::fromLatin1(kSingletonName));
}

bool singleInstanceEnabled()
{
    const QSettings s;
    return settings::readGeneral(s, settings::general::kSingleInstance, settings::general::kSingleInstanceDefault)
        .toBool();
}

void waitForSingletonRelease(int attempts)
{
    const QString name = singletonServerName();
    for (int i = 0; i < attempts; ++i) {
        QLocalSocket socket;
        socket.connectToServer(name, QIODevice::ReadWrite);
        // With an empty name there is no server to wait for, so it counts as released at once.
        if (name.isEmpty() || !socket.waitForConnected(kReleaseConnectMs)) {
            qCInfo(logger::lcSystem()).noquote() << "singleton released";
            return;
        }
        socket.disconnectFromServer();
        // Each answered attempt costs at least this pause, so 50 attempts wait 5 seconds or more.
        QThread::msleep(kReleasePauseMs);
    }
    qCWarning(logger::lcSystem()).noquote()
        << QStringLiteral("singleton release timed out, claiming name anyway attempts=%1").arg(attempts);
}

SingletonStartLock::SingletonStartLock(int timeoutMs)
{
    const QString name = singletonServerName();
    if (name.isEmpty())
        return;
    auto lock = std::make_unique<QLockFile>(name + QStringLiteral(".lock"));
    // After a timeout m_lock stays null, which is what isLocked() reports.
    if (lock->tryLock(timeoutMs))
        m_lock = std::move(lock);
}

// Defined here because the header only forward-declares QLockFile, and unique_ptr needs the full
// type to delete it.
SingletonStartLock::~SingletonStartLock() = default;

bool SingletonStartLock::isLocked() const
{
    return m_lock != nullptr;
}

void SingletonStartLock::release()
{
    m_lock.reset();
}

bool forwardToRunningInstance()
{
    const QString name = singletonServerName();
    if (name.isEmpty())
        return false;
    QLocalSocket socket;
    socket.connectToServer(name, QIODevice::ReadWrite);
    if (!socket.waitForConnected(kForwardConnectMs))
        return false;
    socket.write("show");
    socket.flush();
    socket.waitForBytesWritten(kForwardWriteMs);
    socket.disconnectFromServer();
    qCInfo(logger::lcSystem()).noquote() << "existing instance found forwarding activation";
    return true;
}

} // namespace app
