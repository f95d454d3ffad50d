/*
 * Runs Google sign-in as an authorization code flow with PKCE, in two stages. In the first,
 * start() opens the consent page and waits on a loopback listener, with m_active set;
 * handleCallback() checks the redirect and answers the browser. In the second, exchangeCode()
 * posts the code with the verifier, and m_tokenReply marks the request under way until
 * onTokenReply() emits the ID token or a failure. m_closed and m_answered keep late callbacks out,
 * and start() drops whatever either stage of an earlier flow left behind.
 */
#include "account/googleoauth.h"

#include "account/browseropener.h"
#include "account/oauthpage.h"
#include "account/private/callbacklistener.h"
#include "account/private/oauthutil.h"
#include "logger/logger.h"
#include "net/httpclient.h"
#include "settings/keys/oauth.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSettings>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>

namespace {

// The object name by which start() finds the timer of the previous flow among its children.
const char kTimerName[] = "oauthFlowTimeout";

// The fallback applies only when the key is absent. A key stored with an empty value yields the
// empty value, which is how isConfigured() can turn false despite a built-in default.
QString setting(const char *key, const char *fallback)
{
    return QSettings().value(QLatin1String(key), QString::fromUtf8(fallback)).toString();
}

// The URL-safe alphabet without padding, as PKCE requires: the 32 bytes of a SHA-256 hash become
// 43 characters, with no "=" at the end.
QString base64Url(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

} // namespace

GoogleOAuth::GoogleOAuth(QObject *parent) : QObject(parent) {}

// An id made only of spaces counts as not configured.
bool GoogleOAuth::isConfigured()
{
    return !setting(settings::oauth::kGoogleClientId, settings::oauth::kGoogleClientIdDefault).trimmed().isEmpty();
}

// The reply belongs to the shared network manager, not to this object, so it has to be aborted
// here or the request would run on.
GoogleOAuth::~GoogleOAuth()
{
    dropTokenReply();
}

void GoogleOAuth::dropTokenReply()
{
    if (!m_tokenReply)
        return;
    QNetworkReply *reply = m_tokenReply;
    m_tokenReply = nullptr;
    // Disconnected first: an abort finishes the reply at once, and a replaced
    // or cancelled exchange must not report a failure of its own.
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
}

void GoogleOAuth::releaseListener()
{
    account::detail::CallbackListener::release(m_listener, this);
}

// Replaces a running flow in either stage without emitting anything for it. The state, verifier
// and redirect address are set anew, so nothing from an older browser tab matches this flow.
void GoogleOAuth::start()
{
    qCInfo(logger::lcAuth()).noquote() << QStringLiteral("oauth flow starting");
    dropTokenReply();
    releaseListener();
    m_active = false;
    m_closed = false;
    m_answered = false;

    m_listener = new account::detail::CallbackListener("oauth", this);
    if (!m_listener->listen()) {
        const QString error = m_listener->errorString();
        qCWarning(logger::lcAuth()).noquote() << QStringLiteral("oauth callback listener failed error=\"%1\"").arg(error);
        releaseListener();
        emit failed(tr("Failed to start local callback listener: %1").arg(error));
        return;
    }
    const quint16 port = m_listener->port();
    // Kept for exchangeCode(), because the token request must repeat the redirect address of the
    // consent request exactly, port included.
    m_redirectUri = QStringLiteral("http://127.0.0.1:%1/callback").arg(port);
    // Stays in the app until the token request. The browser carries only its hash, so a code
    // picked up from the redirect cannot be redeemed without this value.
    m_codeVerifier = account::detail::randomUrlToken(32);
    m_state = account::detail::randomState();
    qCDebug(logger::lcAuth()).noquote() << QStringLiteral("oauth callback listener bound port=%1").arg(port);
    m_listener->setGate([this] { return !m_closed && !m_answered; });
    connect(m_listener, &account::detail::CallbackListener::callbackRequest, this, &GoogleOAuth::handleCallback);

    // The hash is taken over the verifier's text, the same characters that are later sent as
    // code_verifier; hashing other bytes would make the exchange fail.
    const QString challenge =
        base64Url(QCryptographicHash::hash(m_codeVerifier.toUtf8(), QCryptographicHash::Sha256));
    QUrl consent(setting(settings::oauth::kGoogleAuthUrl, settings::oauth::kGoogleAuthUrlDefault));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("client_id"),
                       setting(settings::oauth::kGoogleClientId, settings::oauth::kGoogleClientIdDefault));
    query.addQueryItem(QStringLiteral("redirect_uri"), m_redirectUri);
    query.addQueryItem(QStringLiteral("response_type"), QStringLiteral("code"));
    query.addQueryItem(QStringLiteral("scope"), QStringLiteral("openid email profile"));
    query.addQueryItem(QStringLiteral("code_challenge"), challenge);
    query.addQueryItem(QStringLiteral("code_challenge_method"), QStringLiteral("S256"));
    query.addQueryItem(QStringLiteral("state"), m_state);
    query.addQueryItem(QStringLiteral("access_type"), QStringLiteral("online"));
    query.addQueryItem(QStringLiteral("prompt"), QStringLiteral("select_account"));
    // Replaces any query that the configured address already has.
    consent.setQuery(query);

    if (auto *old = findChild<QTimer *>(QLatin1String(kTimerName), Qt::FindDirectChildrenOnly)) {
        // Stopped so that its timeout cannot end the new flow.
        old->stop();
        old->deleteLater();
        // deleteLater() leaves the old timer among the children for now. Without its name it can
        // no longer be found in place of the new one.
        old->setObjectName(QString());
    }
    auto *timer = new QTimer(this);
    timer->setObjectName(QLatin1String(kTimerName));
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, this, &GoogleOAuth::onFlowTimeout);
    timer->start(m_flowTimeoutMs);
    // Set before the browser opens, so that a cancel() during that call takes effect.
    m_active = true;

    qCInfo(logger::lcAuth()).noquote() << QStringLiteral("oauth opening consent screen");
    // Unlike the Apple flow, this one ends when the browser cannot be opened. The timer and
    // listener are gone before failed() is emitted, so a slot may start again.
    if (!account::openInBrowser(consent)) {
        qCWarning(logger::lcAuth()).noquote() << QStringLiteral("oauth cannot launch browser, aborting flow");
        m_active = false;
        timer->stop();
        timer->deleteLater();
        timer->setObjectName(QString());
        releaseListener();
        emit failed(tr("Couldn't open your browser to sign in."));
    }
}

// Each branch answers the browser first and then reports. Only a callback with our state and a
// code goes on to the exchange; the signals for that path come from onTokenReply().
void GoogleOAuth::handleCallback(QTcpSocket *socket, const account::detail::CallbackRequest &request)
{
    if (m_closed || m_answered) {
        socket->disconnectFromHost();
        return;
    }
    if (request.shape == account::detail::CallbackRequest::Malformed) {
        qCWarning(logger::lcAuth()).noquote() << QStringLiteral("oauth callback malformed request line");
        respond(socket, "<h1>Bad Request</h1>");
        emit failed(tr("Invalid OAuth callback request."));
        return;
    }
    if (request.shape == account::detail::CallbackRequest::NoQuery) {
        qCWarning(logger::lcAuth()).noquote() << QStringLiteral("oauth callback missing query parameters");
        respond(socket, "<h1>Missing query parameters</h1>");
        emit failed(tr("OAuth callback missing query parameters."));
        return;
    }
    const QString code = request.value("code");
    const QString state = request.value("state");
    const QString error = request.value("error");
    const QString description = request.value("error_description");

    if (!error.isEmpty()) {
        // Only access_denied, in any letter case, counts as the user's own choice and ends in
        // cancelled(). Another error ends in failed(), for example with "server_error: try later"
        // when a description came along. The browser shows the same page for both.
        const bool denied = error.compare(QLatin1String("access_denied"), Qt::CaseInsensitive) == 0;
        if (denied)
            qCInfo(logger::lcAuth()).noquote() << QStringLiteral("oauth denied or cancelled in browser");
        else
            qCWarning(logger::lcAuth()).noquote()
                << QStringLiteral("oauth callback error error=\"%1\" description=\"%2\"").arg(error, description);
        if (denied)
            m_closed = true;
        respond(socket, renderOAuthPage(tr("Sign-in cancelled"), tr("Sign-in cancelled"),
                                        tr("No changes were made. Close this tab and return to Orvanto."),
                                        QStringLiteral("rgba(33,38,54,0.07)")));
        if (denied)
            emit cancelled();
        else
            emit failed(description.isEmpty() ? error : error + QStringLiteral(": ") + description);
        return;
    }
    // Makes no exception for a callback without a state, unlike the Apple flow.
    if (state != m_state) {
        qCWarning(logger::lcAuth()).noquote() << QStringLiteral("oauth state mismatch, rejecting");
        respond(socket, "<h1>State mismatch.</h1>");
        emit failed(QStringLiteral("OAuth state mismatch."));
        return;
    }
    if (code.isEmpty()) {
        qCWarning(logger::lcAuth()).noquote() << QStringLiteral("oauth callback missing authorization code");
        respond(socket, "<h1>Missing authorization code.</h1>");
        emit failed(QStringLiteral("Authorization code missing from callback."));
        return;
    }
    qCInfo(logger::lcAuth()).noquote() << QStringLiteral("oauth authorization code received");
    respond(socket, renderOAuthPage(tr("Signed in"), tr("You're signed in"),
                                    tr("Welcome back. You can return to Orvanto and continue."),
                                    QStringLiteral("rgba(250,44,7,0.10)")));
    // The listener is already released and m_active is false. From here on m_tokenReply is what
    // tells cancel() that there is still something to stop.
    exchangeCode(code);
}

// Leaves the timer running: it fires later, finds m_active false and only deletes itself, or the
// next start() removes it. The listener is released after the answer, once the socket has been
// detached from it.
void GoogleOAuth::respond(QTcpSocket *socket, const QByteArray &body)
{
    m_answered = true;
    m_active = false;
    account::detail::CallbackListener::respond(socket, body);
    releaseListener();
}

// Limits the wait for the browser only. Once a callback has been answered m_active is false, so a
// token request under way is not ended from here.
void GoogleOAuth::onFlowTimeout()
{
    // Each flow makes its own timer, so one that has fired is of no more use.
    if (auto *timer = qobject_cast<QTimer *>(sender()))
        timer->deleteLater();
    if (!m_active)
        return;
    qCWarning(logger::lcAuth()).noquote() << QStringLiteral("oauth timed out waiting for callback");
    m_active = false;
    releaseListener();
    emit failed(tr("Sign in timed out. Please try again."));
}

// Works in both stages: while waiting for the browser, and while the token request runs. The timer
// may still fire afterwards, but m_active is false by then.
void GoogleOAuth::cancel()
{
    if (!m_active && !m_tokenReply)
        return;
    qCInfo(logger::lcAuth()).noquote() << QStringLiteral("oauth cancelled by app");
    m_active = false;
    m_closed = true;
    dropTokenReply();
    releaseListener();
    emit cancelled();
}

void GoogleOAuth::exchangeCode(const QString &code)
{
    if (m_closed)
        return;
    qCDebug(logger::lcAuth()).noquote() << QStringLiteral("oauth exchanging authorization code");
    QNetworkRequest request = net::HttpClient::prepare(
        QUrl(setting(settings::oauth::kGoogleTokenUrl, settings::oauth::kGoogleTokenUrlDefault)),
        net::HttpClient::appConfig());
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
    QUrlQuery form;
    form.addQueryItem(QStringLiteral("code"), code);
    form.addQueryItem(QStringLiteral("client_id"),
                      setting(settings::oauth::kGoogleClientId, settings::oauth::kGoogleClientIdDefault));
    form.addQueryItem(QStringLiteral("client_secret"),
                      setting(settings::oauth::kGoogleClientSecret, settings::oauth::kGoogleClientSecretDefault));
    form.addQueryItem(QStringLiteral("redirect_uri"), m_redirectUri);
    form.addQueryItem(QStringLiteral("grant_type"), QStringLiteral("authorization_code"));
    form.addQueryItem(QStringLiteral("code_verifier"), m_codeVerifier);
    const QByteArray body = account::detail::encodeForm(form);

    // Only one exchange is tracked at a time; overwriting the pointer would leave an earlier
    // request running with nobody to abort it.
    dropTokenReply();
    QNetworkReply *reply = net::HttpClient::instance()->manager()->post(request, body);
    m_tokenReply = reply;
    // The handler gets its own reply pointer, so onTokenReply() can tell it from the current one.
    connect(reply, &QNetworkReply::finished, this, [this, reply] { onTokenReply(reply); });
}

void GoogleOAuth::onTokenReply(QNetworkReply *reply)
{
    if (reply != m_tokenReply)
        return;
    // Cleared before any signal goes out, so that a cancel() or start() from a slot finds no
    // exchange to abort.
    m_tokenReply = nullptr;
    // Deletion waits for the event loop, so the body and error can still be read below.
    reply->deleteLater();
    if (m_closed)
        return;
    // Parsed before the error check, because a refused exchange explains itself in a JSON body. A
    // body that is not JSON gives an empty object, and the text then comes from the network error
    // instead.
    const QJsonObject object = QJsonDocument::fromJson(reply->readAll()).object();
    if (reply->error() != QNetworkReply::NoError) {
        const QString error = object.value(QLatin1String("error")).toString();
        const QString description = object.value(QLatin1String("error_description")).toString();
        QString text;
        if (error.isEmpty())
            text = tr("Token exchange failed: %1").arg(logger::redactText(reply->errorString()));
        else
            text = description.isEmpty() ? error : error + QStringLiteral(": ") + description;
        qCWarning(logger::lcAuth()).noquote() << QStringLiteral("oauth token exchange failed error=\"%1\"").arg(text);
        emit failed(text);
        return;
    }
    // Empty when the field is missing or not a string, so both cases end in the failure below.
    const QString idToken = object.value(QLatin1String("id_token")).toString();
    if (idToken.isEmpty()) {
        qCWarning(logger::lcAuth()).noquote() << QStringLiteral("oauth token exchange missing id_token");
        emit failed(tr("Google did not return an id_token."));
        return;
    }
    qCInfo(logger::lcAuth()).noquote() << QStringLiteral("oauth id_token received");
    emit idTokenReceived(idToken);
}
