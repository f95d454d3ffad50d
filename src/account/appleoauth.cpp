/*
 * Runs one Apple sign-in at a time over a loopback listener. start() drops the previous listener,
 * draws a new state, arms the timer and opens the browser; handleCallback() then judges the
 * request that comes back and sends a page through respond() before it emits the outcome. Three
 * flags steer this: m_active while a callback is awaited, m_answered once a page has been sent,
 * m_closed after a cancel by either side. Each path updates the flags and releases the listener
 * before it emits, so a slot may call start() again at once.
 */
#include "account/appleoauth.h"

#include "account/browseropener.h"
#include "account/oauthpage.h"
#include "account/private/callbacklistener.h"
#include "account/private/oauthutil.h"
#include "logger/logger.h"

#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>

AppleOAuth::AppleOAuth(QObject *parent) : QObject(parent) {}

AppleOAuth::~AppleOAuth() = default;

// Harmless when there is no listener. The pointer is null afterwards, while the object itself is
// deleted later from the event loop, so this may run inside the listener's own signal.
void AppleOAuth::releaseListener()
{
    account::detail::CallbackListener::release(m_listener, this);
}

// Replaces a running flow without emitting anything for it. If listen() fails here, the timer of
// the replaced flow may still be running; its timeout does nothing because m_active is already
// false.
void AppleOAuth::start(const QString &baseUrl)
{
    qCInfo(logger::lcAuth()).noquote() << QStringLiteral("apple sign in flow starting");
    releaseListener();
    m_active = false;
    m_closed = false;
    m_answered = false;

    m_listener = new account::detail::CallbackListener("apple", this);
    if (!m_listener->listen()) {
        // Copied first, because releaseListener() clears m_listener.
        const QString error = m_listener->errorString();
        qCWarning(logger::lcAuth()).noquote() << QStringLiteral("apple callback listener failed error=\"%1\"").arg(error);
        releaseListener();
        emit failed(tr("Failed to start local callback listener: %1").arg(error));
        return;
    }
    const quint16 port = m_listener->port();
    qCDebug(logger::lcAuth()).noquote() << QStringLiteral("apple callback listener bound port=%1").arg(port);
    // The listener asks this before it reads from a socket, so the flags count as they stand at
    // that moment, not as they were when the gate was set.
    m_listener->setGate([this] { return !m_closed && !m_answered; });
    connect(m_listener, &account::detail::CallbackListener::callbackRequest, this, &AppleOAuth::handleCallback);

    m_state = account::detail::randomState();
    QUrl address(baseUrl + QStringLiteral("/v1/auth/oauth/apple/start"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("rport"), QString::number(port));
    query.addQueryItem(QStringLiteral("state"), m_state);
    address.setQuery(query);

    // Connected only once. Starting the timer again while it runs begins a full new interval, so a
    // replaced flow leaves no early timeout behind.
    if (!m_flowTimer) {
        m_flowTimer = new QTimer(this);
        m_flowTimer->setSingleShot(true);
        connect(m_flowTimer, &QTimer::timeout, this, &AppleOAuth::onFlowTimeout);
    }
    m_flowTimer->start(m_flowTimeoutMs);
    // Set before the browser opens, so a cancel() made during that call already finds a waiting
    // flow.
    m_active = true;

    qCInfo(logger::lcAuth()).noquote() << QStringLiteral("apple opening consent screen");
    // The flow keeps waiting: the user may open the page another way, and the
    // time-out or a cancel ends it.
    if (!account::openInBrowser(address))
        qCWarning(logger::lcAuth()).noquote() << QStringLiteral("apple failed to open system browser");
}

void AppleOAuth::handleCallback(QTcpSocket *socket, const account::detail::CallbackRequest &request)
{
    if (m_closed || m_answered) {
        socket->disconnectFromHost();
        return;
    }
    if (request.shape == account::detail::CallbackRequest::Malformed) {
        qCWarning(logger::lcAuth()).noquote() << QStringLiteral("apple callback malformed request line");
        respond(socket, "<h1>Bad Request</h1>");
        emit failed(tr("Invalid sign-in callback request."));
        return;
    }
    if (request.shape == account::detail::CallbackRequest::NoQuery) {
        qCWarning(logger::lcAuth()).noquote() << QStringLiteral("apple callback missing query parameters");
        respond(socket, "<h1>Missing query parameters</h1>");
        emit failed(tr("Sign-in callback missing query parameters."));
        return;
    }
    const QString code = request.value("code");
    const QString error = request.value("error");

    if (!error.isEmpty()) {
        qCInfo(logger::lcAuth()).noquote() << QStringLiteral("apple sign in cancelled in browser");
        m_closed = true;
        respond(socket, renderOAuthPage(tr("Sign-in cancelled"), tr("Sign-in cancelled"),
                                        tr("No changes were made. Close this tab and return to Orvanto."),
                                        QStringLiteral("rgba(33,38,54,0.07)")));
        emit cancelled();
        return;
    }
    // A service that echoes the state proves the redirect belongs to this flow.
    if (request.query.hasQueryItem(QStringLiteral("state")) && request.value("state") != m_state) {
        qCWarning(logger::lcAuth()).noquote() << QStringLiteral("apple state mismatch, rejecting");
        respond(socket, "<h1>State mismatch.</h1>");
        emit failed(tr("Sign-in state mismatch."));
        return;
    }
    if (code.isEmpty()) {
        qCWarning(logger::lcAuth()).noquote() << QStringLiteral("apple callback missing handoff code");
        respond(socket, "<h1>Missing sign-in code.</h1>");
        emit failed(tr("Sign-in code missing from callback."));
        return;
    }
    qCInfo(logger::lcAuth()).noquote() << QStringLiteral("apple handoff code received");
    // The browser gets its page before the code is handed on, so the page confirms only the
    // browser step; the exchange with the service is still to come.
    respond(socket, renderOAuthPage(tr("Signed in"), tr("You're signed in"),
                                    tr("Welcome back. You can return to Orvanto and continue."),
                                    QStringLiteral("rgba(250,44,7,0.10)")));
    emit codeReceived(code);
}

// The flags change first, which shuts the gate for other connections. The timer exists by now,
// since start() creates it before control returns to the event loop. The listener must go last:
// the static respond() first detaches the socket, which would otherwise be deleted along with it.
void AppleOAuth::respond(QTcpSocket *socket, const QByteArray &body)
{
    m_answered = true;
    m_active = false;
    m_flowTimer->stop();
    account::detail::CallbackListener::respond(socket, body);
    releaseListener();
}

void AppleOAuth::onFlowTimeout()
{
    if (!m_active)
        return;
    qCWarning(logger::lcAuth()).noquote() << QStringLiteral("apple sign in timed out waiting for callback");
    m_active = false;
    releaseListener();
    emit failed(tr("Sign in timed out. Please try again."));
}

// Does nothing before start() or after an outcome. m_active also guarantees that m_flowTimer is
// not null here.
void AppleOAuth::cancel()
{
    if (!m_active)
        return;
    qCInfo(logger::lcAuth()).noquote() << QStringLiteral("apple sign in cancelled by app");
    m_active = false;
    m_closed = true;
    m_flowTimer->stop();
    releaseListener();
    emit cancelled();
}
