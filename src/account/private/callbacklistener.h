#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>
#include <QUrlQuery>

#include <functional>

class QTcpServer;
class QTcpSocket;

namespace account::detail {

// The loopback listener of one browser sign-in flow, on 127.0.0.1 and a free
// port. It gathers each connection's bytes until the request line is whole
// (browsers and other clients may split it across reads), answers anything
// but "GET /callback..." from a loopback peer with 404 without disturbing
// the flow, and hands the rest to its owner. GUI thread only.
// A request line as the flows read it.
struct CallbackRequest {
    enum Shape {
        Malformed, // fewer than two parts
        NoQuery,   // a target without "?"
        WithQuery,
    };
    Shape shape = Malformed;
    QUrlQuery query; // read from the UTF-8 text after the first "?"

    // The fully decoded value of a key; empty when absent.
    [[nodiscard]] QString value(const char *key) const
    {
        return query.queryItemValue(QLatin1String(key), QUrl::FullyDecoded);
    }
};

class CallbackListener : public QObject {
    Q_OBJECT
public:
    // logPrefix: "oauth" or "apple", the first word of the debug lines.
    CallbackListener(const char *logPrefix, QObject *parent);
    ~CallbackListener() override;

    // While the gate says no, every connection with data is dropped at once.
    void setGate(std::function<bool()> open) { m_gate = std::move(open); }

    [[nodiscard]] bool listen();
    [[nodiscard]] QString errorString() const;
    [[nodiscard]] quint16 port() const;

    // Sends the page with status 200 and closes the connection. The socket
    // leaves the listener so the answer is delivered after the listener is gone.
    static void respond(QTcpSocket *socket, const QByteArray &body);

    // Closes and releases a flow's listener: no signal of it reaches owner again.
    static void release(CallbackListener *&listener, QObject *owner);

signals:
    // A whole request line: "GET /callback..." or a malformed one.
    void callbackRequest(QTcpSocket *socket, const account::detail::CallbackRequest &request);

private:
    void onNewConnection();
    void onReadyRead(QTcpSocket *socket);
    static void refuse(QTcpSocket *socket, const QByteArray &status);

    const char *m_prefix;
    QTcpServer *m_server;
    std::function<bool()> m_gate;
    QHash<QTcpSocket *, QByteArray> m_pending; // bytes of a request line not yet whole
};

} // namespace account::detail
