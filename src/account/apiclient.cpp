/*
 * Sends requests to the account service, turns each finished reply into a verdict, and keeps the
 * session's token and user both in memory and in settings. A request goes through send, which
 * builds and tags it, then watchReply, which waits for the end, drops replies of an ended session,
 * classifies the rest and calls the handler. Reachability is one shared flag that classifyReply
 * updates, so its signals fire on changes only. The session is a counter that endSession raises,
 * and replies compare their own number with it. Settings writes may sit in a queue, so direct
 * writes wait for it first and reads look into it before the file.
 */
#include "account/apiclient.h"

#include "i18n/i18n.h"
#include "logger/logger.h"
#include "net/endpointresolver.h"
#include "net/httpclient.h"
#include "net/identity.h"
#include "platform/protect.h"
#include "settings/keys/auth.h"
#include "settings/keys/device.h"
#include "settings/writequeue.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QMutex>
#include <QMutexLocker>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRandomGenerator>
#include <QSettings>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSysInfo>
#include <QUrl>
#include <QUuid>

#include <optional>
#include <utility>

namespace {

void verboseDebug(const QString &text)
{
    if (logger::isVerbose())
        qCDebug(logger::lcVerbose()).noquote() << text;
}

// Four 32-bit words from the system generator make 16 bytes, so the text is always 32 hexadecimal
// digits. Byte order does not matter because the value is random.
QString requestNonce()
{
    quint32 words[4];
    QRandomGenerator::system()->fillRange(words);
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(words), sizeof words).toHex());
}

// The build's extra authority for the account service, read once per file.
QList<QSslCertificate> serviceAuthorities()
{
    static QMutex mutex;
    static QString loadedPath;
    static QList<QSslCertificate> certificates;
    const QString path = net::endpointConfig().serviceCaFile;
    // The lock covers the path, the list and the copy made on return. A changed path reloads the
    // list, and an empty one clears it. A file that yields no certificate still counts as loaded,
    // so the warning appears once and not on each request.
    QMutexLocker lock(&mutex);
    if (path != loadedPath) {
        loadedPath = path;
        certificates = path.isEmpty() ? QList<QSslCertificate>() : QSslCertificate::fromPath(path);
        if (!path.isEmpty() && certificates.isEmpty())
            qCWarning(logger::lcNetwork()).noquote()
                << QStringLiteral("account service authority unreadable file=\"%1\"").arg(path);
    }
    return certificates;
}

// The id is created on first use and stored, so later requests and later runs send the same one.
// Removing the key gives the device a new identity.
QString deviceId()
{
    QSettings s;
    QString id = s.value(QLatin1String(settings::device::kUuid)).toString();
    if (id.isEmpty()) {
        id = QUuid::createUuid().toString(QUuid::WithoutBraces).toLower();
        s.setValue(QLatin1String(settings::device::kUuid), id);
    }
    return id;
}

// The default is written only when the key is absent. A stored empty name counts as present and is
// sent as it is.
QString deviceName()
{
    QSettings s;
    if (!s.contains(QLatin1String(settings::device::kName)))
        s.setValue(QLatin1String(settings::device::kName), ApiClient::defaultDeviceName());
    return s.value(QLatin1String(settings::device::kName), ApiClient::defaultDeviceName()).toString();
}

// These codes drive both the "session has expired" text and the sign-out in
// checkSessionInvalidated, so a code added here changes both.
bool isSessionCode(const QString &code)
{
    return code == QLatin1String("unauthorized") || code == QLatin1String("invalid_token")
           || code == QLatin1String("session_revoked");
}

} // namespace

// The order decides the text. The kind comes first because an unreachable reply carries the
// transport's error text in message, which must not reach the user. For a refused request the
// service's own message wins, then the session codes, then the table. For example, a 404 with code
// "not_found" and no message gives the "couldn't find" text, and an unlisted code gives the last
// line.
QString ApiClient::Error::userMessage() const
{
    if (kind == Maintenance)
        return QStringLiteral("The service is briefly down for maintenance. Please try again shortly.");
    if (kind == Unreachable)
        return QStringLiteral("Couldn't reach the server. Check your connection and try again.");
    if (kind == ServerError)
        return QStringLiteral("The server ran into a problem. Please try again in a moment.");
    if (!message.isEmpty())
        return message;
    if (isSessionCode(code))
        return QStringLiteral("Your session has expired. Please sign in again.");
    static const struct {
        const char *code;
        const char *text;
    } kTexts[] = {
        {"invalid_credentials", "Invalid email or password."},
        {"totp_invalid", "That two-factor code isn't right."},
        {"email_not_verified", "Please verify your email address before signing in."},
        {"not_found", "We couldn't find what you were looking for."},
        {"validation_failed", "Please check the highlighted fields and try again."},
        {"unsupported_media_type", "The app sent a request the server couldn't accept."},
    };
    for (const auto &t : kTexts)
        if (code == QLatin1String(t.code))
            return QString::fromLatin1(t.text);
    return QStringLiteral("Something went wrong. Please try again.");
}

QString ApiClient::Error::kindName(int kind)
{
    switch (kind) {
    case Unreachable: return QStringLiteral("unreachable");
    case ServerError: return QStringLiteral("server_error");
    case BackendError: return QStringLiteral("backend_error");
    case Maintenance: return QStringLiteral("maintenance");
    default: return QStringLiteral("unknown");
    }
}

// The resolver is a child of this object and goes with it. The address and server id set here are
// only the starting values taken from the defaults and the saved choice.
ApiClient::ApiClient(QObject *parent)
    : QObject(parent), m_resolver(new net::EndpointResolver(this)),
      m_settingsWrites(std::make_unique<iptv::SettingsWriteQueue>())
{
    m_baseUrl = net::defaultApiBase();
    m_serverId = net::savedServerId();
    verboseDebug(QStringLiteral("api base url=%1 savedServerId=%2")
                     .arg(logger::redactUrl(QUrl(m_baseUrl)), QString::number(m_serverId)));
}

// Defined here and not in the header, where SettingsWriteQueue is only declared: the unique_ptr
// needs the complete type to delete it.
ApiClient::~ApiClient() = default;

QNetworkRequest ApiClient::makeRequest(const QUrl &url)
{
    QNetworkRequest request = net::HttpClient::prepare(url, net::HttpClient::appConfig());
    // Passwords and the token stay with the checked host: no redirect to another origin.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    request.setRawHeader("X-App-Version", net::appVersion().toUtf8());
    request.setRawHeader("X-Platform", net::platformName().toUtf8());
    request.setRawHeader("X-Device-Type", net::deviceType().toUtf8());
    request.setRawHeader("X-Device-Id", deviceId().toUtf8());
    request.setRawHeader("X-Device-Name", deviceName().toUtf8());
    request.setRawHeader("X-Screen-Resolution", net::screenResolution().toUtf8());
    request.setRawHeader("X-App-Language", i18n::currentLanguage().toUtf8());
    request.setRawHeader("X-Request-Nonce", requestNonce().toUtf8());
    // The extra authorities are added to the request's existing TLS configuration, so those
    // already in it keep working. With none configured the request is left untouched.
    const QList<QSslCertificate> authorities = serviceAuthorities();
    if (!authorities.isEmpty()) {
        QSslConfiguration tls = request.sslConfiguration();
        tls.addCaCertificates(authorities);
        request.setSslConfiguration(tls);
    }
    return request;
}

// With no token in memory no header is added, so a request sent before sign-in goes out
// unauthenticated instead of with an empty "Bearer".
void ApiClient::applyAuth(QNetworkRequest &request) const
{
    if (!m_accessToken.isEmpty())
        request.setRawHeader("Authorization", "Bearer " + m_accessToken.toUtf8());
}

// The two attributes travel with the request and come back through reply->request(), where
// classifyReply and watchReply use them for log lines and the elapsed time.
void ApiClient::tagRequest(QNetworkRequest &request, const char *method, const char *endpoint, int timeoutMs)
{
    request.setTransferTimeout(timeoutMs);
    request.setAttribute(kEndpointAttribute, QString::fromLatin1(endpoint));
    request.setAttribute(kStartedAttribute, QDateTime::currentMSecsSinceEpoch());
    verboseDebug(QStringLiteral("request endpoint=%1 method=%2 url=%3 timeout=%4ms")
                     .arg(QLatin1String(endpoint), QLatin1String(method), logger::redactUrl(request.url()),
                          QString::number(timeoutMs)));
}

// The body is passed in because the caller has already drained the reply; reading it again here
// would give nothing. Call this once per finished reply, as it changes the reachability state and
// can emit signals.
ApiClient::ReplyOutcome ApiClient::classifyReply(QNetworkReply *reply, const QByteArray &body)
{
    ReplyOutcome out;
    Error &err = out.err;
    // A reply without an HTTP status has an invalid attribute, which converts to 0. That 0 is what
    // the test for "no response" below relies on.
    err.httpStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    err.fromBackend = reply->hasRawHeader("X-Backend");
    const bool edge = reply->hasRawHeader("X-Orvanto-Edge");

    QString endpoint = reply->request().attribute(kEndpointAttribute).toString();
    if (endpoint.isEmpty())
        endpoint = QStringLiteral("?");
    const QVariant started = reply->request().attribute(kStartedAttribute);
    const qint64 elapsed = started.isValid() ? QDateTime::currentMSecsSinceEpoch() - started.toLongLong() : -1;
    // Taken before anything changes m_backendUp, so both paths can tell a change of state from a
    // repeat. Three failures in a row emit one signal, and the next good reply emits one
    // backendReachable.
    const bool wasUp = m_backendUp;

    // Verbosity is tested before the text is built, since verboseDebug tests it only after its
    // argument has been formatted.
    const auto responseLine = [&](const QString &verdict, const QString &detail) {
        if (!logger::isVerbose())
            return;
        verboseDebug(QStringLiteral("response endpoint=%1 verdict=%2 status=%3 elapsed=%4ms backend=%5 netErr=%6 (%7)%8")
                         .arg(endpoint, verdict, QString::number(err.httpStatus), QString::number(elapsed),
                              err.fromBackend ? QStringLiteral("true") : QStringLiteral("false"),
                              QString::number(int(reply->error())), logger::redactText(reply->errorString()),
                              detail.isEmpty() ? QString() : QLatin1Char(' ') + detail));
    };
    // Shared end of every "not the service" case. Moving from unreachable to maintenance while
    // already down emits nothing, because only the step from up to down is announced.
    const auto away = [&](int kind, const QString &verdict) {
        err.kind = kind;
        err.fromBackend = false;
        m_backendUp = false;
        responseLine(verdict, QString());
        if (!wasUp)
            return;
        if (kind == Maintenance) {
            qCWarning(logger::lcNetwork()).noquote()
                << QStringLiteral("backend in maintenance endpoint=\"%1\"").arg(endpoint);
            emit backendMaintenance();
        } else {
            qCWarning(logger::lcNetwork()).noquote()
                << QStringLiteral("backend unreachable endpoint=\"%1\"").arg(endpoint);
            emit backendUnreachable();
        }
    };

    if (err.httpStatus == 0) {
        err.message = logger::redactText(reply->errorString());
        away(Unreachable, reply->error() == QNetworkReply::OperationCanceledError
                              ? QStringLiteral("unreachable (timeout)")
                              : QStringLiteral("unreachable (no response)"));
        return out;
    }
    // A status alone proves little: a captive portal or proxy can answer 200 too. Without the
    // "X-Backend" header the reply is never ok, and the edge header only decides between
    // maintenance and unreachable.
    if (!err.fromBackend) {
        if (edge)
            away(Maintenance, QStringLiteral("maintenance (edge up, app not serving)"));
        else
            away(Unreachable, QStringLiteral("unreachable (unverified server)"));
        return out;
    }

    // Any reply with the backend header counts as reachable, even a 401 or a 500: the server
    // answered, whatever it thought of the request.
    m_backendUp = true;
    if (!wasUp) {
        qCInfo(logger::lcNetwork()).noquote() << QStringLiteral("backend reachable again endpoint=\"%1\"").arg(endpoint);
        emit backendReachable();
    }
    net::rememberServerId(m_serverId);
    m_resolver->resetSession();

    if (err.httpStatus >= 200 && err.httpStatus <= 299) {
        out.ok = true;
        responseLine(QStringLiteral("ok"), QString());
        return out;
    }
    // A body that is not JSON, or has no "error" object, falls through as empty objects and gives
    // an empty code and message, so userMessage then chooses the text.
    const QJsonObject error = QJsonDocument::fromJson(body).object().value(QLatin1String("error")).toObject();
    err.code = error.value(QLatin1String("code")).toString();
    err.message = error.value(QLatin1String("message")).toString();
    err.details = error.value(QLatin1String("details")).toObject();
    // Only 400 to 499 is a refusal. Everything else outside 2xx lands in ServerError, so 503 does,
    // and so would a 304.
    err.kind = (err.httpStatus >= 400 && err.httpStatus <= 499) ? BackendError : ServerError;
    const QString codeText = err.code.isEmpty() ? QStringLiteral("-") : err.code;
    responseLine(err.kind == BackendError ? QStringLiteral("backend_error") : QStringLiteral("server_error"),
                 QStringLiteral("code=%1").arg(codeText));
    if (err.kind == ServerError) {
        qCWarning(logger::lcNetwork()).noquote()
            << QStringLiteral("server error endpoint=%1 status=%2").arg(endpoint, QString::number(err.httpStatus));
    }
    return out;
}

// All three conditions are needed: a 401 with another code, such as "invalid_credentials" for a
// wrong password, must not sign the user out. This only emits the signal; it does not clear the
// token itself.
void ApiClient::checkSessionInvalidated(const Error &err)
{
    if (!err.fromBackend || err.httpStatus != 401 || !isSessionCode(err.code))
        return;
    qCWarning(logger::lcAuth()).noquote() << QStringLiteral("session invalidated, signing out code=%1 httpStatus=%2")
                                                 .arg(err.code, QString::number(err.httpStatus));
    emit sessionInvalidated();
}

// The token as stored: protected, or nothing when it cannot be (never in the
// clear; the session then lasts for this run only).
std::optional<QString> ApiClient::tokenToStore(const QString &token)
{
    bool ok = false;
    const QString stored = platform::protect(token, &ok);
    if (ok)
        return stored;
    qCWarning(logger::lcAuth()).noquote() << QStringLiteral("access token not stored reason=protect_failed");
    return std::nullopt;
}

// Setting the same token again keeps the session and its requests. Any other value ends it,
// including the first sign-in, where the held token is empty. sessionEnded is emitted before the
// new token is in place, so its slots still see the old one.
void ApiClient::takeToken(const QString &token)
{
    if (token != m_accessToken)
        endSession();
    m_accessToken = token;
}

void ApiClient::setAccessToken(const QString &token)
{
    takeToken(token);
    // A queued write of these keys must not land after this one.
    m_settingsWrites->waitForDone();
    QSettings s;
    if (token.isEmpty()) {
        s.remove(QLatin1String(settings::auth::kAccessToken));
        return;
    }
    if (const std::optional<QString> stored = tokenToStore(token))
        s.setValue(QLatin1String(settings::auth::kAccessToken), *stored);
}

// The wait matters here too: a queued sign-in write finishing after the removal would bring the
// token back into settings.
void ApiClient::clearAccessToken()
{
    endSession();
    m_accessToken.clear();
    m_settingsWrites->waitForDone();
    QSettings().remove(QLatin1String(settings::auth::kAccessToken));
}

// A queued write wins over the file, so a value reads back at once after queueSignedIn or
// queueUser. An invalid queued value counts as an absent key and gives the fallback.
QVariant ApiClient::storedValue(const char *key, const QVariant &fallback) const
{
    const QString name = QLatin1String(key);
    if (const std::optional<QVariant> queued = m_settingsWrites->pending(name))
        return queued->isValid() ? *queued : fallback;
    return QSettings().value(name, fallback);
}

// Queued and stored tokens are both in protected form, so one unprotect call serves either source.
QString ApiClient::storedAccessToken() const
{
    return platform::unprotect(storedValue(settings::auth::kAccessToken).toString());
}

namespace {

// One list for the direct and the queued write, so both store the same keys. storedUser must read
// any key added here.
iptv::SettingsWriteQueue::Changes userChanges(const ApiClient::UserFull &user)
{
    using namespace settings::auth;
    return {{QLatin1String(kUserId), user.id},
            {QLatin1String(kUserFirstname), user.firstname},
            {QLatin1String(kUserLastname), user.lastname},
            {QLatin1String(kUserEmail), user.email},
            {QLatin1String(kUserAvatarUrl), user.avatarUrl}};
}

} // namespace

void ApiClient::storeUser(const UserFull &user)
{
    m_settingsWrites->waitForDone();
    QSettings s;
    for (const auto &[key, value] : userChanges(user))
        s.setValue(key, value);
}

// The token in memory changes at once, while its protected form and the user go to settings in a
// single queued write.
void ApiClient::queueSignedIn(const QString &token, const UserFull &user)
{
    takeToken(token);
    iptv::SettingsWriteQueue::Changes changes = userChanges(user);
    if (const std::optional<QString> stored = tokenToStore(token))
        changes.prepend({QLatin1String(settings::auth::kAccessToken), *stored});
    m_settingsWrites->write(std::move(changes), "signed-in account");
}

void ApiClient::queueUser(const UserFull &user)
{
    m_settingsWrites->write(userChanges(user), "account user");
}

ApiClient::UserFull ApiClient::storedUser() const
{
    UserFull user;
    user.id = storedValue(settings::auth::kUserId, 0).toInt();
    user.firstname = storedValue(settings::auth::kUserFirstname).toString();
    user.lastname = storedValue(settings::auth::kUserLastname).toString();
    user.email = storedValue(settings::auth::kUserEmail).toString();
    user.avatarUrl = storedValue(settings::auth::kUserAvatarUrl).toString();
    return user;
}

// QSettings removes a group together with the keys below it, so user fields need not be listed one
// by one.
void ApiClient::clearStoredUser()
{
    m_settingsWrites->waitForDone();
    QSettings().remove(QLatin1String(settings::auth::kUserGroup));
}

QString ApiClient::defaultDeviceName()
{
    const QString host = QSysInfo::machineHostName();
    return host.isEmpty() ? QStringLiteral("Linux PC") : host;
}

// The body is serialized before the return, so the pointer need not outlive the call. A POST
// without a body still gets the JSON content type and an empty payload, while another verb without
// a body gets neither.
QNetworkReply *ApiClient::send(const QByteArray &method, const char *endpoint, const QString &path,
                               const QJsonObject *body, Token token, int timeoutMs, ReplyHandler handler)
{
    QNetworkRequest request = makeRequest(QUrl(m_baseUrl + path));
    const bool json = body || method == "POST";
    if (json)
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    if (token != Token::Without)
        applyAuth(request);
    tagRequest(request, method.constData(), endpoint, timeoutMs);

    const QByteArray payload = body ? QJsonDocument(*body).toJson(QJsonDocument::Compact) : QByteArray();
    QNetworkAccessManager *manager = net::HttpClient::instance()->manager();
    QNetworkReply *reply = nullptr;
    if (method == "GET")
        reply = manager->get(request);
    else if (method == "POST")
        reply = manager->post(request, payload);
    else if (body)
        reply = manager->sendCustomRequest(request, method, payload);
    else
        reply = manager->sendCustomRequest(request, method);
    // Only Token::With ties the reply to the session. Closing carries the token too but keeps 0,
    // so endSession neither aborts it nor causes its answer to be dropped. Finished and deleted
    // replies are pruned on each append to keep the list short.
    quint64 session = 0;
    if (token == Token::With) {
        session = m_session;
        m_sessionReplies.removeIf([](const QPointer<QNetworkReply> &r) { return !r || r->isFinished(); });
        m_sessionReplies.append(reply);
    }
    watchReply(reply, std::move(handler), session);
    return reply;
}

bool ApiClient::isCurrentSession(quint64 generation, QStringView what) const
{
    if (generation == m_session)
        return true;
    qCDebug(logger::lcAuth()).noquote() << QStringLiteral("late answer dropped what=%1 session=%2 current=%3")
                                               .arg(what, QString::number(generation), QString::number(m_session));
    return false;
}

// The counter must rise before the aborts: a reply begun in session 5 then finishes while the
// current one is 6 and is dropped. The list is moved out first, so slots running during an abort
// can change m_sessionReplies without disturbing the loop. The signal comes last, when the old
// requests are already cancelled.
void ApiClient::endSession()
{
    ++m_session;
    // Aborted replies finish at once, in the old generation: their handlers
    // drop them before any verdict, so a cancel never reads as "unreachable".
    const QList<QPointer<QNetworkReply>> replies = std::exchange(m_sessionReplies, {});
    for (const QPointer<QNetworkReply> &reply : replies) {
        if (reply && !reply->isFinished())
            reply->abort();
    }
    emit sessionEnded();
}

void ApiClient::watchReply(QNetworkReply *reply, ReplyHandler handler, quint64 session)
{
    // Freed also when this client is gone before the reply ends.
    connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
    // With this client as context, the connection goes when the client does, so the handler cannot
    // run on a destroyed object. deleteLater waits for the event loop, so the reply is still
    // usable here although that slot was connected first.
    connect(reply, &QNetworkReply::finished, this, [this, reply, session, handler = std::move(handler)] {
        if (session != 0
            && !isCurrentSession(session, reply->request().attribute(kEndpointAttribute).toString()))
            return;
        const QByteArray body = reply->readAll();
        // Classification comes before the handler, so reachability signals are emitted first and
        // the handler sees the updated state.
        const ReplyOutcome outcome = classifyReply(reply, body);
        if (handler)
            handler(outcome, body);
    });
}
