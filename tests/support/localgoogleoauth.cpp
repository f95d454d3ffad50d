/*
 * Plays both halves of Google's sign-in with a code and a PKCE proof over loopback HTTPS. The
 * consent route stores a grant under a fresh code and redirects with that code; the token route
 * looks the grant up, uses it up and compares the client's proof with what was stored. The grants,
 * the client's identity and the counters are shared between the two under m_mutex. Call start()
 * before reading the addresses or writing the client settings, since both come from the running
 * server.
 */
#include "support/localgoogleoauth.h"

#include "settings/keys/oauth.h"
#include "support/testca.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutexLocker>
#include <QSettings>
#include <QUrl>

namespace orvanto::test {

namespace {

// Every refusal at the token endpoint goes out as status 400, a wrong client included. An empty
// description is still sent, as an empty string.
HttpResponse oauthError(const QString &error, const QString &description)
{
    const QJsonObject body{{QStringLiteral("error"), error}, {QStringLiteral("error_description"), description}};
    return HttpResponse::json(QJsonDocument(body).toJson(QJsonDocument::Compact), 400);
}

} // namespace

bool LocalGoogleOAuth::start()
{
    if (!startWithSharedCa(m_server, &m_error))
        return false;
    // The routes are added only after a successful start, so a failed one leaves the server
    // without them and the reason in m_error.
    m_server.addRoute("GET", QStringLiteral("/o/oauth2/v2/auth"), [this](const HttpRequest &r) { return consent(r); });
    m_server.addRoute("POST", QStringLiteral("/token"), [this](const HttpRequest &r) { return token(r); });
    return true;
}

QString LocalGoogleOAuth::authUrl() const
{
    return m_server.localhostUrl(QStringLiteral("/o/oauth2/v2/auth")).toString();
}

QString LocalGoogleOAuth::tokenUrl() const
{
    return m_server.localhostUrl(QStringLiteral("/token")).toString();
}

void LocalGoogleOAuth::configureClientSettings() const
{
    QString id, secret;
    {
        // The lock covers just the two copies, so they come from the same setClient() call and the
        // settings are written without holding up a request.
        QMutexLocker lock(&m_mutex);
        id = m_clientId;
        secret = m_clientSecret;
    }
    QSettings s;
    s.setValue(QLatin1String(settings::oauth::kGoogleAuthUrl), authUrl());
    s.setValue(QLatin1String(settings::oauth::kGoogleTokenUrl), tokenUrl());
    s.setValue(QLatin1String(settings::oauth::kGoogleClientId), id);
    s.setValue(QLatin1String(settings::oauth::kGoogleClientSecret), secret);
}

void LocalGoogleOAuth::setClient(const QString &clientId, const QString &clientSecret)
{
    QMutexLocker lock(&m_mutex);
    m_clientId = clientId;
    m_clientSecret = clientSecret;
}

void LocalGoogleOAuth::setRefuseConsent(bool refuse)
{
    QMutexLocker lock(&m_mutex);
    // Affects later consents only; codes already handed out can still be exchanged.
    m_refuse = refuse;
}

void LocalGoogleOAuth::setIdToken(const QString &idToken)
{
    QMutexLocker lock(&m_mutex);
    m_idToken = idToken;
}

int LocalGoogleOAuth::grantedCount() const
{
    QMutexLocker lock(&m_mutex);
    return m_granted;
}

HttpResponse LocalGoogleOAuth::consent(const HttpRequest &request)
{
    QMutexLocker lock(&m_mutex);
    const QString redirectUri = request.queryValue(QStringLiteral("redirect_uri"));
    // Only S256 is accepted, because token() checks the verifier with SHA-256 and nothing else. A
    // bad request gets a plain 400, not a redirect.
    if (request.queryValue(QStringLiteral("client_id")) != m_clientId || redirectUri.isEmpty()
        || request.queryValue(QStringLiteral("code_challenge_method")) != QLatin1String("S256"))
        return HttpResponse::withStatus(400, "bad consent request");
    QByteArray query;
    if (m_refuse) {
        query = "error=access_denied";
    } else {
        // '/' and '+' as real codes carry them: the client must encode its form.
        const QString code = QStringLiteral("4/code-%1+x").arg(m_nextCode++);
        // Keeps what token() must compare later. The first code is 4/code-1+x and travels as
        // 4%2Fcode-1%2Bx.
        m_grants.insert(code, Grant{request.queryValue(QStringLiteral("code_challenge")), redirectUri, m_clientId});
        query = "code=" + QUrl::toPercentEncoding(code);
    }
    query += "&state=" + QUrl::toPercentEncoding(request.queryValue(QStringLiteral("state")));
    return HttpResponse::redirect(302, QUrl::fromEncoded(redirectUri.toUtf8() + '?' + query));
}

HttpResponse LocalGoogleOAuth::token(const HttpRequest &request)
{
    // A form as browsers and Qt send it: '+' is a blank, everything else percent-encoded.
    QHash<QString, QString> form;
    for (const QByteArray &pair : request.body.split('&')) {
        const qsizetype eq = pair.indexOf('=');
        QByteArray key = pair.left(eq), value = eq >= 0 ? pair.mid(eq + 1) : QByteArray();
        // Blanks must be restored before percent-decoding: 4%2Fcode-1%2Bx then gives back
        // 4/code-1+x. The other way round, the decoded plus would turn into a blank and the code
        // would not be found.
        key.replace('+', ' ');
        value.replace('+', ' ');
        form.insert(QUrl::fromPercentEncoding(key), QUrl::fromPercentEncoding(value));
    }
    QMutexLocker lock(&m_mutex);
    // The client and the grant type are checked before the code is looked up, so a request failing
    // here does not use the code up.
    if (form.value(QStringLiteral("client_id")) != m_clientId
        || form.value(QStringLiteral("client_secret")) != m_clientSecret)
        return oauthError(QStringLiteral("invalid_client"), QStringLiteral("The OAuth client was not found."));
    if (form.value(QStringLiteral("grant_type")) != QLatin1String("authorization_code"))
        return oauthError(QStringLiteral("unsupported_grant_type"), QString());
    const auto it = m_grants.constFind(form.value(QStringLiteral("code")));
    if (it == m_grants.constEnd())
        return oauthError(QStringLiteral("invalid_grant"), QStringLiteral("Malformed auth code."));
    // Copied first, as erasing ends the iterator's validity. The code is spent before the verifier
    // and redirect checks, so after a failure there a second try finds no grant.
    const Grant grant = *it;
    m_grants.erase(it);
    // PKCE's S256 form: the 32-byte hash becomes 43 base64url characters without padding, matching
    // the challenge as the client sent it.
    const QByteArray challenge = QCryptographicHash::hash(form.value(QStringLiteral("code_verifier")).toUtf8(),
                                                          QCryptographicHash::Sha256)
                                     .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    if (QString::fromLatin1(challenge) != grant.challenge)
        return oauthError(QStringLiteral("invalid_grant"), QStringLiteral("Invalid code verifier."));
    if (form.value(QStringLiteral("redirect_uri")) != grant.redirectUri)
        return oauthError(QStringLiteral("invalid_grant"), QStringLiteral("Bad Request"));
    // Counts exchanges that passed every check, also when m_idToken is empty and the reply carries
    // no id token.
    ++m_granted;
    QJsonObject body{{QStringLiteral("access_token"), QStringLiteral("ya29.test")},
                     {QStringLiteral("token_type"), QStringLiteral("Bearer")}};
    if (!m_idToken.isEmpty())
        body.insert(QStringLiteral("id_token"), m_idToken);
    return HttpResponse::json(QJsonDocument(body).toJson(QJsonDocument::Compact));
}

} // namespace orvanto::test
