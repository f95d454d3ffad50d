// Sign-in, account and sign-out.
#include "account/apiclient.h"

#include "account/private/replyparts.h"
#include "logger/logger.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>

namespace {

using account::detail::codeOrDash;
using account::detail::dataOf;

constexpr int kTimeoutMs = 10000;

// Missing fields don't fail: an empty object gives id 0 and empty texts.
ApiClient::UserFull userFromJson(const QJsonObject &o)
{
    ApiClient::UserFull user;
    user.id = o.value(QLatin1String("id")).toInt(0);
    user.firstname = o.value(QLatin1String("firstname")).toString();
    user.lastname = o.value(QLatin1String("lastname")).toString();
    user.email = o.value(QLatin1String("email")).toString();
    user.avatarUrl = o.value(QLatin1String("avatar_url")).toString();
    return user;
}

} // namespace

// Serves both steps of a two-factor sign-in. The first call has an empty code; after totpRequired
// the caller calls again with the code and the same email and password, since nothing is
// remembered here between calls.
void ApiClient::login(const QString &email, const QString &password, const QString &totpCode)
{
    if (totpCode.isEmpty())
        qCInfo(logger::lcAuth()).noquote() << QStringLiteral("sign in started email=\"%1\"").arg(email);
    else
        qCInfo(logger::lcAuth()).noquote() << QStringLiteral("submitting two-factor code");

    QJsonObject body{{QStringLiteral("email"), email}, {QStringLiteral("password"), password}};
    // The key is present only when there is a code, so a first attempt carries just the email and
    // password.
    if (!totpCode.isEmpty())
        body.insert(QStringLiteral("totp_code"), totpCode);
    send("POST", "auth.login", QStringLiteral("/v1/auth/login"), &body, Token::Without, kTimeoutMs,
         [this](const ReplyOutcome &outcome, const QByteArray &reply) {
             if (outcome.ok) {
                 // A successful HTTP reply can still end in loginFailed, when it holds no token.
                 handleSignInReply(reply);
                 return;
             }
             const Error &err = outcome.err;
             // A refused sign-in, never an expired session: no session check here.
             if (err.kind == BackendError && err.httpStatus == 401 && err.code == QLatin1String("totp_required")) {
                 // Reached only when kind, status and code all match; this is a request for the
                 // second step, so loginFailed isn't emitted. A 401 with another code falls
                 // through to the failure below.
                 qCInfo(logger::lcAuth()).noquote() << QStringLiteral("two-factor authentication required");
                 emit totpRequired();
                 return;
             }
             qCWarning(logger::lcAuth()).noquote() << QStringLiteral("sign in failed code=\"%1\" kind=%2 status=%3")
                                                          .arg(codeOrDash(err.code), Error::kindName(err.kind),
                                                               QString::number(err.httpStatus));
             emit loginFailed(err);
         });
}

void ApiClient::handleSignInReply(const QByteArray &body)
{
    const QJsonObject data = dataOf(body);
    const QString token = data.value(QLatin1String("access_token")).toString();
    // This also catches a body that isn't JSON or has no "data" object, because dataOf then
    // returns an empty object. Nothing has been stored at this point, so the failure leaves no
    // half-made session.
    if (token.isEmpty()) {
        qCCritical(logger::lcAuth()).noquote() << QStringLiteral("sign in response missing access token, aborting");
        Error err;
        // The error is built here in the shape of a refusal by the service, so receivers of
        // loginFailed handle it like the others.
        err.kind = BackendError;
        err.fromBackend = true;
        err.code = QStringLiteral("missing_access_token");
        emit loginFailed(err);
        return;
    }
    // Only the token is required; without a "user" object the sign-in still succeeds with an empty
    // user.
    const UserFull user = userFromJson(data.value(QLatin1String("user")).toObject());
    // Stored before the signal: a receiver may ask for the playlists at once.
    queueSignedIn(token, user);
    qCInfo(logger::lcAuth()).noquote() << QStringLiteral("sign in succeeded");
    emit loginSucceeded(user);
}

void ApiClient::fetchMe()
{
    qCDebug(logger::lcAuth()).noquote() << QStringLiteral("fetching account info");
    send("GET", "account.me", QStringLiteral("/v1/account/me"), nullptr, Token::With, kTimeoutMs,
         [this](const ReplyOutcome &outcome, const QByteArray &body) {
             if (outcome.ok) {
                 const UserFull user = userFromJson(dataOf(body).value(QLatin1String("user")).toObject());
                 // Queued before the signal, in the same order as at sign-in.
                 queueUser(user);
                 emit meFetched(user);
                 return;
             }
             // Unlike login, this request relies on an existing session, so its failure may mean
             // that the session has ended.
             checkSessionInvalidated(outcome.err);
             qCDebug(logger::lcAuth()).noquote()
                 << QStringLiteral("fetch account info failed (ignored) code=\"%1\" httpStatus=%2")
                        .arg(codeOrDash(outcome.err.code), QString::number(outcome.err.httpStatus));
             emit meFailed(outcome.err);
         });
}

// Signs out locally whatever the service does: the request is sent only while the backend is up,
// but the token and user are cleared and loggedOut is emitted in both cases.
void ApiClient::logout()
{
    qCInfo(logger::lcAuth()).noquote() << QStringLiteral("signing out");
    if (m_backendUp) {
        // The header is taken now, before the token is cleared below.
        send("POST", "auth.logout", QStringLiteral("/v1/auth/logout"), nullptr, Token::Closing, kTimeoutMs,
             [](const ReplyOutcome &outcome, const QByteArray &) {
                 // The outcome is only logged. The handler captures nothing, so it doesn't touch
                 // the client, and a failed request neither restores the session nor emits a
                 // signal.
                 qCInfo(logger::lcAuth()).noquote()
                     << QStringLiteral("logout request settled ok=%1 code=%2")
                            .arg(outcome.ok ? QStringLiteral("true") : QStringLiteral("false"),
                                 codeOrDash(outcome.err.code));
             });
        qCInfo(logger::lcAuth()).noquote() << QStringLiteral("logout request sent");
    } else {
        qCInfo(logger::lcAuth()).noquote() << QStringLiteral("backend unreachable, skipping logout request");
    }
    clearAccessToken();
    clearStoredUser();
    qCInfo(logger::lcAuth()).noquote() << QStringLiteral("signed out");
    // Emitted after both clears, so a receiver doesn't run before the old token and user have been
    // cleared.
    emit loggedOut();
}
