#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QMetaType>
#include <QNetworkRequest>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>

class AppleOAuth;
class GoogleOAuth;
class QLoggingCategory;
class QNetworkReply;
class QUrl;

namespace net {
class EndpointResolver;
}
namespace iptv {
class SettingsWriteQueue;
}

// The client of the maker's account service (paths "/v1/..."). One per main
// window, shared by every screen that talks to the service. GUI thread only:
// every operation returns at once and ends in its success or failure signal,
// unless the client is destroyed first.
class ApiClient : public QObject {
    Q_OBJECT
public:
    // Error::kind values; logged by kindName, never renumber.
    enum ErrorKind : int {
        Unreachable = 0,  // no reply, or a reply that is not the service's own
        ServerError = 1,  // the service answered 5xx (or another non-4xx failure)
        BackendError = 2, // the service refused the request (4xx)
        Maintenance = 3,  // the edge answered for the service
    };

    struct Error {
        int kind = Unreachable;
        bool fromBackend = false; // the reply carried "X-Backend"
        int httpStatus = 0;       // 0: no HTTP reply arrived
        QString code;             // the service's "error"."code"
        QString message;          // the service's "error"."message", or the transport's text
        QJsonObject details;      // "error"."details": per-field messages for "validation_failed"

        // The text shown to a person (fixed English texts).
        [[nodiscard]] QString userMessage() const;
        // "unreachable", "server_error", "backend_error", "maintenance", "unknown".
        [[nodiscard]] static QString kindName(int kind);
    };

    struct UserFull {
        int id = 0;
        QString firstname;
        QString lastname;
        QString email;
        QString avatarUrl;

        bool operator==(const UserFull &) const = default;
    };

    struct ReplyOutcome {
        bool ok = false; // a 2xx reply from the service
        Error err;
    };

    // One playlist of the account, as the service and the offline file hold it.
    struct Playlist {
        int id = 0;
        QString publicId; // checked: letters, digits, '-', '_'; empty when the service sent another
        int sortId = 0;
        QString name;
        QString url; // panel address with its credentials, or an M3U address
        QString notes;
        QString lockPassword; // empty: not locked
        bool apiSupport = true;
        QString epgUrl;
        QString epgSource = QStringLiteral("internal"); // "internal" or "external"
        QString streamFormat = QStringLiteral("ts");
        int epgRefreshHours = 24;
        int epgShiftHours = 0;
        QString createdAt;
        QString updatedAt;

        bool operator==(const Playlist &) const = default;
    };

    // The service's answer about the current version for this platform.
    struct AppUpdate {
        QString platform;
        bool enabled = true;
        QString latest; // "major.minor.patch"
        bool force = false;
        QString url;    // https download (or browser) address
        qint64 sizeBytes = 0;
        QString sha256; // lower-case hexadecimal
        bool browserDownload = false;
        QStringList installArgs;
        QString releasedAt;
        QString notes;

        bool operator==(const AppUpdate &) const = default;
    };
    // Reads the "data" object of the version reply; never fails.
    [[nodiscard]] static AppUpdate appUpdateFromJson(const QJsonObject &data);
    // Version "d+.d+.d+", an "https://" address, and either a browser download
    // or a size of at least 1 with a 64-digit lower-case digest.
    [[nodiscard]] static bool isValidAppUpdate(const AppUpdate &update);

    // Request attributes: the endpoint tag (QString) and the tag time (ms since the epoch).
    static constexpr QNetworkRequest::Attribute kEndpointAttribute = QNetworkRequest::User;
    static constexpr QNetworkRequest::Attribute kStartedAttribute =
        static_cast<QNetworkRequest::Attribute>(QNetworkRequest::User + 1);

    explicit ApiClient(QObject *parent = nullptr);
    ~ApiClient() override;
    ApiClient(const ApiClient &) = delete;
    ApiClient &operator=(const ApiClient &) = delete;

    // A request for url with the device headers.
    [[nodiscard]] static QNetworkRequest makeRequest(const QUrl &url);
    void applyAuth(QNetworkRequest &request) const;
    static void tagRequest(QNetworkRequest &request, const char *method, const char *endpoint, int timeoutMs);
    // The verdict on a finished reply; keeps the reachability state and the
    // remembered server current.
    [[nodiscard]] ReplyOutcome classifyReply(QNetworkReply *reply, const QByteArray &body);
    void checkSessionInvalidated(const Error &err);

    // The token in memory and, protected, under "auth/access_token".
    void setAccessToken(const QString &token);
    void clearAccessToken();
    [[nodiscard]] QString storedAccessToken() const;
    void storeUser(const UserFull &user);
    [[nodiscard]] UserFull storedUser() const;
    void clearStoredUser();
    // As setAccessToken and storeUser, in one write made off the GUI thread;
    // the stored values read as written at once.
    void queueSignedIn(const QString &token, const UserFull &user);
    void queueUser(const UserFull &user);
    [[nodiscard]] static QString defaultDeviceName();

    [[nodiscard]] QString baseUrl() const { return m_baseUrl; }
    [[nodiscard]] int serverId() const { return m_serverId; }
    [[nodiscard]] bool isBackendUp() const { return m_backendUp; }
    [[nodiscard]] bool hasAccessToken() const { return !m_accessToken.isEmpty(); }
    [[nodiscard]] net::EndpointResolver *resolver() const { return m_resolver; }

    // The signed-in session, as a generation that ends when the token does:
    // sign-out, the service ending the session, a sign-in replacing it. Work
    // started for the account (this client's requests that carry the token,
    // a screen's checks and timers) keeps the generation it began in and asks
    // isCurrentSession before it acts, so nothing of an ended session opens,
    // shows or is stored under the next one.
    [[nodiscard]] quint64 sessionGeneration() const { return m_session; }
    // False, with a debug line naming what, once that generation has ended.
    [[nodiscard]] bool isCurrentSession(quint64 generation, QStringView what) const;

    // Start-up server choice and failover.
    void resolveStartupServer();
    void startFailover();

    // Sign-in, account and sign-out.
    void login(const QString &email, const QString &password, const QString &totpCode = QString());
    void handleSignInReply(const QByteArray &body);
    void fetchMe();
    void logout();

    // Playlists.
    void listPlaylists();
    void createPlaylist(const QString &name, const QString &url, const QString &notes,
                        const QString &lockPassword, const QString &epgUrl, const QString &epgSource,
                        const QString &streamFormat, int epgRefreshHours, int epgShiftHours);
    void updatePlaylist(int id, const QString &name, const QString &url, const QString &notes,
                        const QString &lockPassword, const QString &epgUrl, const QString &epgSource,
                        const QString &streamFormat, int epgRefreshHours, int epgShiftHours);
    void deletePlaylist(int id);
    [[nodiscard]] static Playlist playlistFromJson(const QJsonObject &object);
    static void applyForcedUserAgents(const QJsonObject &data);

    // Browser sign-in with Google and Apple; both end in loginSucceeded or
    // loginFailed, or in their cancelled signal.
    void startGoogleSignIn();
    void cancelGoogleSignIn();
    // Whether Google sign-in has a client id to sign in with.
    [[nodiscard]] static bool googleSignInConfigured();
    void completeGoogleSignIn(const QString &idToken);
    void startAppleSignIn();
    void cancelAppleSignIn();
    void completeAppleSignIn(const QString &code);
    [[nodiscard]] GoogleOAuth *googleOAuth() const { return m_googleOAuth; }
    [[nodiscard]] AppleOAuth *appleOAuth() const { return m_appleOAuth; }

    // The version check: appVersionFetched for a valid answer only.
    void fetchAppVersion();

    // Reports, parental password mail and reviews.
    void submitIssueReport(const QString &subject, const QString &message, const QByteArray &screenshot,
                           const QString &log);
    void requestParentalPasswordEmail(const QString &password);
    void submitReview(int rating, const QString &comment);

signals:
    void failoverReady(bool ok);
    void startupServerReady();
    void backendUnreachable();
    void backendReachable();
    void backendMaintenance();
    void loginSucceeded(ApiClient::UserFull user);
    void loginFailed(ApiClient::Error err);
    void totpRequired();
    void googleSignInCancelled();
    void googleSignInBrowserCompleted();
    void appleSignInCancelled();
    void appleSignInBrowserCompleted();
    void meFetched(ApiClient::UserFull user);
    void meFailed(ApiClient::Error err);
    void appVersionFetched(ApiClient::AppUpdate update);
    void appVersionFailed(ApiClient::Error err);
    void loggedOut();
    void sessionInvalidated();
    // The session's generation ended; the requests of it in flight were
    // cancelled before this. Screens stop what they started for the account.
    void sessionEnded();
    void playlistsListed(QList<ApiClient::Playlist> playlists);
    void playlistsFailed(ApiClient::Error err);
    void playlistCreated(ApiClient::Playlist playlist);
    void playlistCreateFailed(ApiClient::Error err);
    void playlistUpdated(ApiClient::Playlist playlist);
    void playlistUpdateFailed(int id, ApiClient::Error err);
    void playlistDeleted(int id);
    void playlistDeleteFailed(int id, ApiClient::Error err);
    void parentalPasswordEmailSent();
    void parentalPasswordEmailFailed(ApiClient::Error err);
    void issueReportSent();
    void issueReportFailed(ApiClient::Error err);
    void reviewSubmitted();
    void reviewSubmitFailed(ApiClient::Error err);

private:
    using ReplyHandler = std::function<void(const ReplyOutcome &outcome, const QByteArray &body)>;
    // With: the session's token, and the reply is the session's (cancelled
    // and dropped when it ends). Closing: the token on a request that outlives
    // the session it closes (sign-out).
    enum class Token { Without, With, Closing };

    // Builds, tags and sends one request of the catalogue; the handler runs
    // after classification, never after this client is gone. A null body
    // sends none; "POST" and a custom verb with a body send it as JSON.
    QNetworkReply *send(const QByteArray &method, const char *endpoint, const QString &path,
                        const QJsonObject *body, Token token, int timeoutMs, ReplyHandler handler);
    // session: the generation the reply belongs to, 0 for none.
    void watchReply(QNetworkReply *reply, ReplyHandler handler, quint64 session);
    // Starts the next generation and cancels the requests of the one ending.
    void endSession();
    // Create (POST) or update (PATCH) with its log lines and signals.
    void sendPlaylistWrite(bool creating, int id, const QString &name, const QJsonObject &body);
    // A reply whose success is the verdict alone: logs sentLine, or "<what> failed code=...".
    [[nodiscard]] ReplyHandler confirmationHandler(const QLoggingCategory &(*category)(), const char *sentLine,
                                                   const char *what, void (ApiClient::*sent)(),
                                                   void (ApiClient::*failed)(ApiClient::Error));

    // A sign-in completion at the service ("auth.oauth.google" and the Apple finish).
    void sendBrowserSignIn(const char *endpoint, const QString &path, const QJsonObject &body, const char *who);
    void browserSignInFailed(const char *who, const QString &reason);

    void onStartupResolved(bool ok);
    void onFailoverResolved(bool ok);
    void probeNextServer();

    QString m_baseUrl;
    QString m_accessToken;
    GoogleOAuth *m_googleOAuth = nullptr;
    AppleOAuth *m_appleOAuth = nullptr;
    bool m_backendUp = true;
    net::EndpointResolver *m_resolver = nullptr;
    int m_serverId = 0;
    bool m_failoverRunning = false;
    quint64 m_session = 1; // never 0: watchReply's "no session"
    // The token and user are written off the GUI thread (one sync each).
    std::unique_ptr<iptv::SettingsWriteQueue> m_settingsWrites;
    void takeToken(const QString &token);
    [[nodiscard]] static std::optional<QString> tokenToStore(const QString &token);
    // key as stored, or as its queued write leaves it.
    [[nodiscard]] QVariant storedValue(const char *key, const QVariant &fallback = {}) const;
    QList<QPointer<QNetworkReply>> m_sessionReplies; // in flight, of the current generation
};

Q_DECLARE_METATYPE(ApiClient::Error)
Q_DECLARE_METATYPE(ApiClient::UserFull)
Q_DECLARE_METATYPE(ApiClient::Playlist)
Q_DECLARE_METATYPE(ApiClient::AppUpdate)
