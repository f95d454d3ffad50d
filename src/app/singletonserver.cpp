#include "app/singletonserver.h"

#include "app/singleinstance.h"
#include "logger/logger.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QTimer>

namespace app {

namespace {

using Activate = std::function<void()>;

void readMessage(QLocalSocket *socket, const Activate &activate)
{
    // The content is not inspected: any message means "come to the front".
    if (!socket->readAll().isEmpty() && activate)
        activate();
}

void serve(QLocalSocket *socket, QObject *owner, const Activate &activate)
{
    QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    QPointer<QLocalSocket> guard(socket);
    QObject::connect(socket, &QIODevice::readyRead, owner, [guard, activate] {
        if (guard)
            readMessage(guard, activate);
    });
    // A short message can arrive before readyRead is connected.
    if (socket->bytesAvailable() > 0)
        readMessage(socket, activate);
}

} // namespace

QLocalServer *startSingletonServer(QObject *owner, std::function<void()> activate)
{
    if (!owner)
        return nullptr;
    const QString name = singletonServerName();
    auto *server = new QLocalServer(owner);
    // Only this user may connect; the folder around the socket is private too.
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!name.isEmpty())
        QLocalServer::removeServer(name);
    if (name.isEmpty() || !server->listen(name)) {
        const QString error = name.isEmpty() ? QStringLiteral("no private runtime folder") : server->errorString();
        qCWarning(logger::lcSystem()).noquote() << QStringLiteral("singleton listen failed error=\"%1\"").arg(error);
        server->deleteLater();
        return nullptr;
    }
    QObject::connect(server, &QLocalServer::newConnection, owner, [server, owner, activate = std::move(activate)] {
        while (QLocalSocket *socket = server->nextPendingConnection())
            serve(socket, owner, activate);
    });
    return server;
}

} // namespace app
