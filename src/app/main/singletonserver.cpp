#include "app/main/singletonserver.h"

#include "app/singleinstance.h"
#include "logger/logger.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace app {

namespace {

void raiseWindow(QWidget *window)
{
    // Looked up first: invoking a missing method would log a warning on every raise.
    if (window->metaObject()->indexOfMethod("bringToFront()") >= 0
        && QMetaObject::invokeMethod(window, "bringToFront"))
        return;
    if (window->isMinimized() || !window->isVisible())
        window->showNormal();
    else
        window->show();
    window->raise();
    window->activateWindow();
}

void readMessage(QLocalSocket *socket, QWidget *window)
{
    // The content is not inspected: any message means "come to the front".
    if (!socket->readAll().isEmpty())
        raiseWindow(window);
}

void serve(QLocalSocket *socket, QWidget *window)
{
    QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    QPointer<QLocalSocket> guard(socket);
    QObject::connect(socket, &QIODevice::readyRead, window, [guard, window] {
        if (guard)
            readMessage(guard, window);
    });
    // A short message can arrive before readyRead is connected.
    if (socket->bytesAvailable() > 0)
        readMessage(socket, window);
}

} // namespace

QLocalServer *startSingletonServer(QWidget *window)
{
    if (!window)
        return nullptr;
    const QString name = singletonServerName();
    auto *server = new QLocalServer(window);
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
    QObject::connect(server, &QLocalServer::newConnection, window, [server, window] {
        while (QLocalSocket *socket = server->nextPendingConnection())
            serve(socket, window);
    });
    return server;
}

} // namespace app
