// Browser sign-in with Google and Apple: the flows run in the system
// browser; the service trades their result for the signed-in state.
#include "account/apiclient.h"

#include "account/appleoauth.h"
#include "account/googleoauth.h"
#include "account/private/replyparts.h"
#include "logger/logger.h"

#include <QJsonObject>

namespace {

constexpr int kTimeoutMs = 10000;

} // namespace

// Turns a failure inside the browser flow into the same loginFailed signal that a refused service
// reply raises, so listeners handle both in one place. The fixed code oauth_failed tells the two
// apart from codes taken from a reply.
void ApiClient::browserSignInFailed(const char *who, const QString &reason)
{
    qCWarning(logger::lcAuth()).noquote() << QStringLiteral("%1 sign in failed reason=\"%2\"").arg(QLatin1String(who), reason);
    Error err;
    err.kind = BackendError;
    err.code = QStringLiteral("oauth_failed");
    err.message = reason;
    emit loginFailed(err);
}

// The reply handler keeps the raw pointer who until the answer arrives, so callers must pass a
// string literal or something else that lives as long.
void ApiClient::sendBrowserSignIn(const char *endpoint, const QString &path, const QJsonObject &body, const char *who)
{
    send("POST", endpoint, path, &body, Token::Without, kTimeoutMs,
         [this, who](const ReplyOutcome &outcome, const QByteArray &reply) {
             if (outcome.ok) {
                 handleSignInReply(reply);
                 return;
             }
             // A refused sign-in, not an expired session: no session check.
             const Error &err = outcome.err;
             qCWarning(logger::lcAuth()).noquote()
                 << QStringLiteral("%1 sign in failed code=\"%2\" kind=%3 status=%4")
                        .arg(QLatin1String(who), account::detail::codeOrDash(err.code), Error::kindName(err.kind),
                             QString::number(err.httpStatus));
             emit loginFailed(err);
         });
}

bool ApiClient::googleSignInConfigured()
{
    return GoogleOAuth::isConfigured();
}

// The flow object is created on first use and kept. Its signals are connected only then;
// connecting on each start would deliver every outcome several times.
void ApiClient::startGoogleSignIn()
{
    qCInfo(logger::lcAuth()).noquote() << QStringLiteral("google sign in started");
    if (!m_googleOAuth) {
        m_googleOAuth = new GoogleOAuth(this);
        connect(m_googleOAuth, &GoogleOAuth::idTokenReceived, this, [this](const QString &idToken) {
            // Tells listeners that the browser part is over. The sign-in is not: the service has
            // yet to accept the token, and loginFailed can still follow.
            emit googleSignInBrowserCompleted();
            completeGoogleSignIn(idToken);
        });
        connect(m_googleOAuth, &GoogleOAuth::failed, this,
                [this](const QString &message) { browserSignInFailed("google", message); });
        connect(m_googleOAuth, &GoogleOAuth::cancelled, this, [this] {
            qCInfo(logger::lcAuth()).noquote() << QStringLiteral("google sign in cancelled");
            emit googleSignInCancelled();
        });
    }
    m_googleOAuth->start();
}

// Null until the first start. Once the ID token has arrived the flow is idle, so a cancel no
// longer has an effect and the request to the service runs on.
void ApiClient::cancelGoogleSignIn()
{
    if (m_googleOAuth)
        m_googleOAuth->cancel();
}

void ApiClient::completeGoogleSignIn(const QString &idToken)
{
    sendBrowserSignIn("auth.oauth.google", QStringLiteral("/v1/auth/oauth/google"),
                      QJsonObject{{QStringLiteral("id_token"), idToken}}, "google");
}

void ApiClient::startAppleSignIn()
{
    qCInfo(logger::lcAuth()).noquote() << QStringLiteral("apple sign in started");
    if (!m_appleOAuth) {
        m_appleOAuth = new AppleOAuth(this);
        connect(m_appleOAuth, &AppleOAuth::codeReceived, this, [this](const QString &code) {
            emit appleSignInBrowserCompleted();
            completeAppleSignIn(code);
        });
        connect(m_appleOAuth, &AppleOAuth::failed, this,
                [this](const QString &message) { browserSignInFailed("apple", message); });
        connect(m_appleOAuth, &AppleOAuth::cancelled, this, [this] {
            qCInfo(logger::lcAuth()).noquote() << QStringLiteral("apple sign in cancelled");
            emit appleSignInCancelled();
        });
    }
    // Passed anew on each start, because a failover may have changed m_baseUrl since the last
    // flow.
    m_appleOAuth->start(m_baseUrl);
}

void ApiClient::cancelAppleSignIn()
{
    if (m_appleOAuth)
        m_appleOAuth->cancel();
}

// Unlike the Google flow, the app makes no token exchange of its own: the handoff code goes
// straight to the service.
void ApiClient::completeAppleSignIn(const QString &code)
{
    sendBrowserSignIn("auth.oauth.apple.finish", QStringLiteral("/v1/auth/oauth/apple/finish"),
                      QJsonObject{{QStringLiteral("code"), code}}, "apple");
}
