#pragma once

#include <QObject>
#include <QString>

class QTcpSocket;
class QTimer;

namespace account::detail {
class CallbackListener;
struct CallbackRequest;
}

// Apple sign-in in the system browser. The flow starts and ends at the
// account service: the browser opens the service's Apple start address with
// the loopback port ("rport") and a random "state"; the service finally sends
// the browser to that port with a one-time handoff code or an error. A
// callback that carries a state must carry ours.
//
// Every flow ends in exactly one of codeReceived, failed or cancelled, unless
// start() replaces it first. GUI thread only.
class AppleOAuth : public QObject {
    Q_OBJECT
public:
    static constexpr int kFlowTimeoutMs = 300000;

    explicit AppleOAuth(QObject *parent = nullptr);
    ~AppleOAuth() override;

    // baseUrl: the account service's current scheme and host.
    void start(const QString &baseUrl);
    // Ends a waiting flow with cancelled(); nothing once the code arrived.
    void cancel();

    void setFlowTimeoutMs(int ms) { m_flowTimeoutMs = ms; }

signals:
    void codeReceived(QString code);
    void failed(QString message);
    void cancelled();

private:
    void handleCallback(QTcpSocket *socket, const account::detail::CallbackRequest &request);
    void respond(QTcpSocket *socket, const QByteArray &body);
    void onFlowTimeout();
    void releaseListener();

    account::detail::CallbackListener *m_listener = nullptr;
    QTimer *m_flowTimer = nullptr; // made on the first start, reused by every later flow
    QString m_state;
    bool m_active = false;
    bool m_closed = false;
    bool m_answered = false;
    int m_flowTimeoutMs = kFlowTimeoutMs;
};
