/*
 * A small HTTP endpoint on the loopback address that waits for the browser's redirect. Each
 * connection is buffered in m_pending until its request line is complete; a stray request gets a
 * 404 and leaves the flow waiting, while a callback is parsed and emitted to the owner. The owner
 * sets a gate that can turn sockets away, answers through the static respond(), and then drops the
 * listener with release().
 */
#include "account/private/callbacklistener.h"

#include "logger/logger.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

namespace account::detail {

namespace {

// A request line longer than this is no callback of ours.
constexpr qsizetype kMaxRequestLine = 16 * 1024;

// "GET /callback" or "GET /callback?...": the only request a flow answers.
bool isCallback(const QList<QByteArray> &parts)
{
    if (parts.value(0) != "GET")
        return false;
    // Needs at least two parts, which onReadyRead() checks before it calls this.
    const QByteArray &target = parts.at(1);
    const qsizetype query = target.indexOf('?');
    // For "/callback?code=abc" the mark is at index 9, so the first 9 characters, "/callback", are
    // compared. A target such as "/callback2" does not match.
    return (query < 0 ? target : target.left(query)) == "/callback";
}

} // namespace

CallbackListener::CallbackListener(const char *logPrefix, QObject *parent)
    : QObject(parent), m_prefix(logPrefix), m_server(new QTcpServer(this))
{
    connect(m_server, &QTcpServer::newConnection, this, &CallbackListener::onNewConnection);
}

CallbackListener::~CallbackListener() = default;

bool CallbackListener::listen()
{
    // Port 0 lets the system pick a free port; port() reports which one once this has succeeded.
    return m_server->listen(QHostAddress::LocalHost, 0);
}

QString CallbackListener::errorString() const
{
    return m_server->errorString();
}

quint16 CallbackListener::port() const
{
    return m_server->serverPort();
}

void CallbackListener::onNewConnection()
{
    while (m_server->hasPendingConnections()) {
        QTcpSocket *socket = m_server->nextPendingConnection();
        if (!socket)
            break;
        qCDebug(logger::lcAuth()).noquote() << QStringLiteral("%1 callback incoming connection").arg(QLatin1String(m_prefix));
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        // Drops a half-read buffer with its socket. Otherwise the map would keep a dangling key,
        // which a later socket at the same address could inherit.
        connect(socket, &QObject::destroyed, this, [this, socket] { m_pending.remove(socket); });
        if (!socket->peerAddress().isLoopback()) {
            socket->abort();
            continue;
        }
        // Data that came in before readyRead was connected raises no further signal, so it is read
        // here.
        if (socket->bytesAvailable() > 0)
            onReadyRead(socket);
    }
}

void CallbackListener::onReadyRead(QTcpSocket *socket)
{
    if (m_gate && !m_gate()) {
        m_pending.remove(socket);
        socket->disconnectFromHost();
        return;
    }
    // Keeps what earlier reads delivered, as a request line may arrive in several pieces. The
    // reference ends with m_pending.remove(), which is why the line is copied out first.
    QByteArray &buffer = m_pending[socket];
    buffer.append(socket->readAll());
    const qsizetype end = buffer.indexOf("\r\n");
    if (end < 0) {
        // 16384 bytes without a line end still wait for more; 16385 are refused.
        if (buffer.size() > kMaxRequestLine) {
            m_pending.remove(socket);
            refuse(socket, "400 Bad Request");
        }
        return;
    }
    const QByteArray line = buffer.left(end);
    m_pending.remove(socket);
    // Whatever follows the request line is never read: the flow answers once.
    disconnect(socket, &QTcpSocket::readyRead, this, nullptr);
    const QList<QByteArray> parts = line.split(' ');
    // "GET /favicon.ico HTTP/1.1" ends here with a 404. A line without a space has only one part,
    // skips this test and is emitted with the request's default shape.
    if (parts.size() >= 2 && !isCallback(parts)) {
        qCDebug(logger::lcAuth()).noquote() << QStringLiteral("%1 callback ignored request").arg(QLatin1String(m_prefix));
        refuse(socket, "404 Not Found");
        return;
    }
    CallbackRequest request;
    if (parts.size() >= 2) {
        const QByteArray &target = parts.at(1);
        const qsizetype mark = target.indexOf('?');
        request.shape = mark < 0 ? CallbackRequest::NoQuery : CallbackRequest::WithQuery;
        if (mark >= 0)
            request.query = QUrlQuery(QString::fromUtf8(target.mid(mark + 1)));
    }
    emit callbackRequest(socket, request);
}

// Cuts the owner off at once but deletes later, since owners call this while handling the
// listener's own signal. Until the deletion, the gate turns away whatever still arrives.
void CallbackListener::release(CallbackListener *&listener, QObject *owner)
{
    if (!listener)
        return;
    listener->disconnect(owner);
    listener->setGate([] { return false; });
    listener->deleteLater();
    listener = nullptr;
}

void CallbackListener::respond(QTcpSocket *socket, const QByteArray &body)
{
    QByteArray answer = "HTTP/1.1 200 OK\r\n"
                        "Content-Type: text/html; charset=utf-8\r\n"
                        "Content-Length: "
                        + QByteArray::number(body.size())
                        + "\r\n"
                          "Connection: close\r\n"
                          "\r\n";
    answer += body;
    // The socket is a child of the server and would be deleted with the listener, perhaps before
    // the answer is out. Detached, it lives until its disconnected signal deletes it.
    socket->setParent(nullptr);
    socket->write(answer);
    socket->flush();
    socket->disconnectFromHost();
    if (socket->state() == QAbstractSocket::UnconnectedState)
        socket->deleteLater(); // no disconnected signal follows
}

void CallbackListener::refuse(QTcpSocket *socket, const QByteArray &status)
{
    socket->write("HTTP/1.1 " + status + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    socket->flush();
    socket->disconnectFromHost();
}

} // namespace account::detail
