#pragma once

#include "support/httptestserver.h"

#include <QHash>
#include <QMutex>
#include <QString>

namespace orvanto::test {

// Google's authorisation and token endpoints on loopback, over TLS with the
// shared TestCa (host "localhost"):
//   GET  /o/oauth2/v2/auth  the consent page, approved at once: 302 to the
//                           redirect_uri with a one-time "code" and the "state"
//                           (or "error=access_denied" when set to refuse)
//   POST /token             form: code, client_id, client_secret, redirect_uri,
//                           grant_type=authorization_code, code_verifier. Answers
//                           {"id_token"} only when the client matches, the code is
//                           known and unused, the redirect_uri is the consent's and
//                           base64url(SHA-256(code_verifier)) is the code_challenge;
//                           otherwise 400 {"error":"invalid_grant"|"invalid_client",...}
// Thread-safe like LocalAccountService.
class LocalGoogleOAuth {
public:
    LocalGoogleOAuth() = default;
    LocalGoogleOAuth(const LocalGoogleOAuth &) = delete;
    LocalGoogleOAuth &operator=(const LocalGoogleOAuth &) = delete;

    [[nodiscard]] bool start();
    [[nodiscard]] QString errorString() const { return m_error; }
    [[nodiscard]] HttpTestServer &server() { return m_server; }
    [[nodiscard]] QString authUrl() const;
    [[nodiscard]] QString tokenUrl() const;
    // Points the client's "oauth/" settings at this stand-in and its client.
    void configureClientSettings() const;

    void setClient(const QString &clientId, const QString &clientSecret);
    void setRefuseConsent(bool refuse);
    // What a good exchange returns as "id_token"; empty leaves it out.
    void setIdToken(const QString &idToken);
    // Token exchanges answered with an id token.
    [[nodiscard]] int grantedCount() const;

private:
    struct Grant {
        QString challenge;
        QString redirectUri;
        QString clientId;
    };
    [[nodiscard]] HttpResponse consent(const HttpRequest &request);
    [[nodiscard]] HttpResponse token(const HttpRequest &request);

    HttpTestServer m_server;
    QString m_error;
    mutable QMutex m_mutex;
    QString m_clientId = QStringLiteral("test-client.apps.googleusercontent.com");
    QString m_clientSecret = QStringLiteral("test-secret");
    QString m_idToken = QStringLiteral("google-id-token");
    bool m_refuse = false;
    QHash<QString, Grant> m_grants;
    int m_granted = 0;
    int m_nextCode = 1;
};

} // namespace orvanto::test
