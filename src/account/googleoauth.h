#pragma once

#include <QObject>
#include <QString>

class QNetworkReply;
class QTcpSocket;

namespace account::detail {
class CallbackListener;
struct CallbackRequest;
}

// Google sign-in in the system browser: the OAuth 2.0 authorisation-code
// flow with PKCE for a desktop client. It listens on a loopback port, opens
// the consent page, takes the browser's redirect, answers it with a page and
// trades the code at the token endpoint for an id token. The client id,
// secret and both endpoints come from the "oauth/" settings.
//
// Every flow ends in exactly one of idTokenReceived, failed or cancelled,
// unless start() replaces it first; a replaced flow, its callback or its
// token exchange, emits nothing. GUI thread only.
class GoogleOAuth : public QObject {
    Q_OBJECT
public:
    static constexpr int kFlowTimeoutMs = 300000;

    explicit GoogleOAuth(QObject *parent = nullptr);
    ~GoogleOAuth() override;

    // False when no client id is set (the build's default is empty): Google
    // would only show its own error page, so the sign-in is not offered.
    [[nodiscard]] static bool isConfigured();

    void start();
    // Ends a waiting flow or a pending exchange with cancelled(); nothing otherwise.
    void cancel();

    // How long a flow waits for the browser (tests shorten it).
    void setFlowTimeoutMs(int ms) { m_flowTimeoutMs = ms; }

signals:
    void idTokenReceived(QString idToken);
    void failed(QString message);
    void cancelled();

private:
    void handleCallback(QTcpSocket *socket, const account::detail::CallbackRequest &request);
    void respond(QTcpSocket *socket, const QByteArray &body);
    void onFlowTimeout();
    void exchangeCode(const QString &code);
    void onTokenReply(QNetworkReply *reply);
    void releaseListener();
    // Aborts a pending exchange without letting it report.
    void dropTokenReply();

    account::detail::CallbackListener *m_listener = nullptr;
    QString m_codeVerifier;
    QString m_state;
    QString m_redirectUri;
    bool m_active = false;
    bool m_closed = false;   // cancelled, or refused in the browser: later callbacks are dropped
    bool m_answered = false; // a page was sent: later callbacks are dropped
    QNetworkReply *m_tokenReply = nullptr;
    int m_flowTimeoutMs = kFlowTimeoutMs;
};
