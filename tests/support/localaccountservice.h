#pragma once

#include "support/httptestserver.h"

#include <QByteArray>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QMutex>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

namespace orvanto::test {

// An account of the stand-in service.
struct AccountSeed {
    QString email;
    QString password;
    QString totpCode; // non-empty: sign-in asks for this one-time code
    QString firstname;
    QString lastname;
    QString avatarUrl;
    bool emailVerified = true;
};

// How the whole service answers.
enum class AccountServiceMode {
    Serving,     // the service itself: "X-Backend" on every reply
    Maintenance, // the edge answers 503 with "X-Orvanto-Edge" and no "X-Backend"
    Impostor,    // 200 "{}" with neither header: a server that is not the service
    ServerError, // the service answers 500 with the error envelope
};

// A stand-in for the maker's account service on loopback, over TLS with the
// shared TestCa (host "localhost", port chosen at run time unless set):
//   POST   /v1/auth/login              email, password, totp_code -> access_token, user
//   POST   /v1/auth/logout             ends the token's session
//   GET    /v1/account/me              user
//   GET    /v1/playlists               playlists, settings
//   POST   /v1/playlists               playlist, settings (validated)
//   PATCH  /v1/playlists/<id>          playlist, settings (validated; null clears)
//   DELETE /v1/playlists/<id>          204
//   GET    /v1/app/version             the version document (no sign-in needed)
//   GET    /v1/auth/oauth/apple/start  rport, state: the browser's start of Apple sign-in;
//                                      302 to http://127.0.0.1:<rport>/callback with a
//                                      one-time "code" (or "error") and the state back
//   POST   /v1/auth/oauth/apple/finish code -> access_token, user (each code works once)
//   POST   /v1/auth/oauth/google       id_token -> access_token, user (tokens from addGoogleIdToken)
//   POST   /v1/support/report, /v1/account/parental-password/email, /v1/reviews
// Success puts its content under "data"; failures carry
// {"error":{"code","message","details"}}: 401 "unauthorized" (no token),
// "invalid_token", "session_revoked"; 401 "invalid_credentials",
// "totp_required", "totp_invalid"; 403 "email_not_verified"; 404 "not_found";
// 415 "unsupported_media_type" (a body that is not application/json);
// 422 "validation_failed" with one message per field in "details".
//
// Thread-safe: setters may be called while it serves from its own thread.
class LocalAccountService {
public:
    LocalAccountService();
    ~LocalAccountService();
    LocalAccountService(const LocalAccountService &) = delete;
    LocalAccountService &operator=(const LocalAccountService &) = delete;

    // False with errorString() when TLS or the port is unavailable.
    [[nodiscard]] bool start(HttpTestServer::ThreadMode mode = HttpTestServer::ThreadMode::CurrentThread);
    void stop();
    [[nodiscard]] QString errorString() const { return m_error; }
    void setListenPort(quint16 port) { m_server.setListenPort(port); }
    [[nodiscard]] HttpTestServer &server() { return m_server; }
    // "https://localhost:<port>": scheme and host, as a base address is written.
    [[nodiscard]] QString baseUrl() const;

    int addUser(const AccountSeed &seed);
    // A session as a successful sign-in opens it; the bearer token.
    [[nodiscard]] QString openSession(int userId);
    // Every token of the user now answers 401 "session_revoked".
    void revokeSessions(int userId);
    // Tokens issued and still valid.
    [[nodiscard]] int sessionCount() const;
    // Keeps the sessions in this JSON file (token -> user id), read now and
    // rewritten on every sign-in and sign-out, so a restarted service (the
    // demo) still knows a stored sign-in. Users must be added in the same order.
    void setSessionFile(const QString &path);

    // A playlist as the service stores it; fields under the service's keys.
    // Missing ones get defaults; returns its id.
    int addPlaylist(int userId, const QJsonObject &fields);
    [[nodiscard]] QJsonArray playlists(int userId) const;
    // The "settings" member of playlist replies; none when empty (the default).
    void setPlaylistSettings(const std::optional<QJsonObject> &settings);

    // How the Apple start answers the browser: the user it signs in, or an
    // error to send instead; echoState false leaves the state out.
    struct AppleStart {
        int userId = 0;
        QString error;
        bool echoState = true;
        QString state; // non-empty: sent instead of the browser's state
    };
    void setAppleStart(const AppleStart &start);
    // An id token the Google completion accepts, for that user.
    void addGoogleIdToken(const QString &idToken, int userId);

    void setMode(AccountServiceMode mode);
    // The "data" of GET /v1/app/version (at first: this very version, no update).
    void setAppVersion(const QJsonObject &data);
    // A version document the client accepts: https download of a signed file.
    [[nodiscard]] static QJsonObject versionDocument(const QString &latest, bool force = false, bool enabled = true);
    // The version answer waits this long before its first byte (0: at once).
    void setVersionDelay(int ms);
    // The version answer waits until the returned gate is released.
    [[nodiscard]] std::shared_ptr<HttpHold> holdVersion();
    // Sends a held version answer and holds no more.
    void releaseVersion();
    // The playlist list answers (GET /v1/playlists) wait until the returned
    // gate is released; releasePlaylists sends them and holds no more.
    [[nodiscard]] std::shared_ptr<HttpHold> holdPlaylists();
    void releasePlaylists();
    // Non-zero: the version answer is this HTTP status with the error envelope.
    void setVersionFailure(int status);
    // On: every request that needs a sign-in answers 401 "session_revoked",
    // whatever the token (a session ended elsewhere).
    void setTokensRejected(bool rejected);

    // One request as the service received it, in arrival order.
    struct LoggedRequest {
        QByteArray method;
        QString path;
        bool bearer = false; // carried "Authorization: Bearer ..."
    };
    [[nodiscard]] QList<LoggedRequest> requestLog() const;
    // The paths of the logged requests with that method, in order.
    [[nodiscard]] QStringList loggedPaths(const QByteArray &method = "GET") const;
    void clearRequestLog();
    // Every reply misbehaves this way (Stall for time-outs...); None restores.
    void setFault(HttpFault fault);

    // What was sent to the three reporting endpoints, bodies as received.
    [[nodiscard]] QList<QJsonObject> reports() const;
    [[nodiscard]] QList<QJsonObject> parentalMails() const;
    [[nodiscard]] QList<QJsonObject> reviews() const;

private:
    struct Session {
        int userId = 0;
        bool revoked = false;
    };
    struct Account {
        int id = 0;
        AccountSeed seed;
        QList<QJsonObject> playlists;
    };

    [[nodiscard]] HttpResponse handle(const HttpRequest &request);
    // A new gate in that member, and the release of the one there.
    std::shared_ptr<HttpHold> newHold(std::shared_ptr<HttpHold> LocalAccountService::*gate);
    void releaseHold(std::shared_ptr<HttpHold> LocalAccountService::*gate);
    // Under the lock: the answer of the current mode and fault.
    [[nodiscard]] HttpResponse answerInMode(const HttpRequest &request);
    [[nodiscard]] HttpResponse route(const HttpRequest &request);
    [[nodiscard]] HttpResponse login(const HttpRequest &request);
    [[nodiscard]] HttpResponse appleStart(const HttpRequest &request);
    [[nodiscard]] HttpResponse signIn(int userId);
    [[nodiscard]] HttpResponse playlistWrite(const HttpRequest &request, Account &account, int id);
    // The signed-in account, or the 401 to answer.
    [[nodiscard]] Account *authorise(const HttpRequest &request, HttpResponse *refusal);
    // Under the lock; the stored object.
    QJsonObject insertPlaylist(Account &account, const QJsonObject &fields);
    [[nodiscard]] QString newToken();
    // Under the lock.
    void saveSessions() const;
    [[nodiscard]] QJsonObject userJson(const Account &account) const;
    [[nodiscard]] QJsonObject withSettings(QJsonObject data) const;

    HttpTestServer m_server;
    QString m_error;
    mutable QMutex m_mutex;
    QList<Account> m_accounts;
    QHash<QString, Session> m_sessions;
    QString m_sessionFile;
    std::optional<QJsonObject> m_settings;
    AccountServiceMode m_mode = AccountServiceMode::Serving;
    HttpFault m_fault = HttpFault::None;
    QJsonObject m_version;
    int m_versionDelayMs = 0;
    std::shared_ptr<HttpHold> m_versionHold;
    std::shared_ptr<HttpHold> m_playlistsHold;
    int m_versionFailure = 0;
    bool m_tokensRejected = false;
    QList<LoggedRequest> m_requestLog;
    QList<QJsonObject> m_reports;
    QList<QJsonObject> m_mails;
    QList<QJsonObject> m_reviews;
    AppleStart m_appleStart;
    QHash<QString, int> m_appleCodes;   // one-time handoff codes
    QHash<QString, int> m_googleTokens; // accepted id tokens
    int m_nextUserId = 1;
    int m_nextPlaylistId = 1;
};

} // namespace orvanto::test
