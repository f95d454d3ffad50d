/*
 * An account service for tests, answering over HTTPS from memory: sign-in, sessions, playlists,
 * version checks, reports, mails and reviews. The server passes requests to handle(), which logs
 * them, lets answerInMode() apply a set fault or service mode, and otherwise leaves the answer to
 * route(). Tests seed accounts and playlists, switch behaviour and read back what arrived through
 * the public methods, from a thread that may differ from the server's. Both sides share the same
 * members, so the public methods that touch them lock m_mutex, while the private helpers take no
 * lock and count on their caller holding it. Sessions can also be kept in a file, so that a later
 * instance accepts the same tokens.
 */
#include "support/localaccountservice.h"

#include "support/testca.h"

#include <QDateTime>
#include <QFile>
#include <QJsonDocument>
#include <QMutexLocker>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>

#include <algorithm>

namespace orvanto::test {

namespace {

// ok(), fail(), the sign-in redirect and the 204 of a deletion carry this header. The maintenance
// page and the impostor's answer go without it, which lets a client tell them from the service's
// own answers.
const QByteArray kBackendHeader = "X-Backend";
const QByteArray kEdgeHeader = "X-Orvanto-Edge";

// Wraps the payload as {"data": ...}, the success counterpart of the {"error": ...} that fail()
// builds.
HttpResponse ok(const QJsonObject &data, int status = 200)
{
    return HttpResponse::json(QJsonDocument(QJsonObject{{QStringLiteral("data"), data}}).toJson(QJsonDocument::Compact),
                              status)
        .withHeader(kBackendHeader, "local");
}

// The details object maps a field name to its message, as validate() returns it, and is sent as an
// empty object when there is nothing to tell per field.
HttpResponse fail(int status, const QString &code, const QString &message, const QJsonObject &details = {})
{
    const QJsonObject error{{QStringLiteral("code"), code},
                            {QStringLiteral("message"), message},
                            {QStringLiteral("details"), details}};
    return HttpResponse::json(QJsonDocument(QJsonObject{{QStringLiteral("error"), error}}).toJson(QJsonDocument::Compact),
                              status)
        .withHeader(kBackendHeader, "local");
}

// UTC with a trailing Z and whole seconds, so a playlist changed within the second of its creation
// shows equal created_at and updated_at values.
QString now()
{
    return QDateTime::currentDateTimeUtc().toString(Qt::ISODate);
}

bool isWebAddress(const QString &text)
{
    const QUrl url(text, QUrl::StrictMode);
    return url.isValid() && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"))
           && !url.host().isEmpty();
}

// A panel address: get.php or player_api.php, or credentials in the query.
bool looksLikePanel(const QString &text)
{
    // Parsed tolerantly, unlike in isWebAddress(), since this only classifies an address and
    // rejects nothing.
    const QUrl url(text);
    const QUrlQuery query(url);
    return url.path().endsWith(QLatin1String("/get.php")) || url.path().endsWith(QLatin1String("/player_api.php"))
           || (query.hasQueryItem(QStringLiteral("username")) && query.hasQueryItem(QStringLiteral("password")));
}

// Field checks of a playlist body; one message per field in error.
QJsonObject validate(const QJsonObject &body, bool creating)
{
    // Stays empty when the body is acceptable; callers take an empty object as success.
    QJsonObject details;
    const auto present = [&](const char *key) { return body.contains(QLatin1String(key)); };
    const auto value = [&](const char *key) { return body.value(QLatin1String(key)); };
    // A new playlist must bring a name and an address, so a missing key is checked too and fails
    // as a value that is not a string. In a change, a missing key means "leave as it is" and is
    // skipped.
    if (creating || present("name")) {
        const QJsonValue v = value("name");
        if (!v.isString() || v.toString().trimmed().isEmpty())
            details.insert(QStringLiteral("name"), QStringLiteral("Give the playlist a name."));
        else if (v.toString().size() > 100)
            details.insert(QStringLiteral("name"), QStringLiteral("Use at most 100 characters."));
    }
    if (creating || present("url")) {
        const QJsonValue v = value("url");
        if (!v.isString() || !isWebAddress(v.toString()))
            details.insert(QStringLiteral("url"), QStringLiteral("Enter an http or https address."));
    }
    // Null and empty text both pass, because they are how a client clears the guide address;
    // playlistWrite() stores either one as null.
    if (present("epg_url")) {
        const QJsonValue v = value("epg_url");
        if (!v.isNull() && !(v.isString() && (v.toString().isEmpty() || isWebAddress(v.toString()))))
            details.insert(QStringLiteral("epg_url"), QStringLiteral("Enter an http or https address."));
    }
    // A null or a number reads as empty text here, which is not in the list, so this field can be
    // left out but not cleared.
    if (present("stream_format")) {
        static const QStringList kFormats{QStringLiteral("ts"), QStringLiteral("m3u8"), QStringLiteral("compat")};
        if (!kFormats.contains(value("stream_format").toString()))
            details.insert(QStringLiteral("stream_format"), QStringLiteral("Choose ts, m3u8 or compat."));
    }
    if (present("epg_source")) {
        const QString s = value("epg_source").toString();
        if (s != QLatin1String("internal") && s != QLatin1String("external"))
            details.insert(QStringLiteral("epg_source"), QStringLiteral("Choose internal or external."));
    }
    const struct {
        const char *key;
        int low, high;
    } ranges[] = {{"epg_refresh_hours", 1, 168}, {"epg_shift_hours", -24, 24}};
    for (const auto &r : ranges) {
        if (!present(r.key))
            continue;
        const QJsonValue v = value(r.key);
        // The fallback lies just below the range, so a value that is not a whole number fails the
        // same test as one out of range. For epg_refresh_hours the fallback is 0: 24 passes, while
        // 24.5 turns into 0 and is refused.
        const int n = v.toInt(r.low - 1);
        if (!v.isDouble() || n < r.low || n > r.high)
            details.insert(QLatin1String(r.key), QStringLiteral("Choose between %1 and %2.").arg(r.low).arg(r.high));
    }
    for (const char *key : {"notes", "lock_password"}) {
        if (present(key) && !value(key).isString() && !value(key).isNull())
            details.insert(QLatin1String(key), QStringLiteral("Must be text."));
    }
    return details;
}

} // namespace

LocalAccountService::LocalAccountService()
{
    // Without a call to setAppVersion() the version check reports this release, enabled and not
    // forced.
    m_version = versionDocument(QStringLiteral("4.3.0"));
}

LocalAccountService::~LocalAccountService() = default;

bool LocalAccountService::start(HttpTestServer::ThreadMode mode)
{
    // On failure the reason is left in m_error and no route is added.
    if (!startWithSharedCa(m_server, &m_error, mode))
        return false;
    // One prefix route at the root takes the requests, so paths are told apart in route() and
    // unknown ones get this service's own 404 in JSON.
    m_server.addRoute("", QStringLiteral("/"), [this](const HttpRequest &r) { return handle(r); }, HttpMatch::Prefix);
    return true;
}

void LocalAccountService::stop()
{
    m_server.stop();
}

// Needs a successful start() first, as the port is read from the running server.
QString LocalAccountService::baseUrl() const
{
    return QStringLiteral("https://localhost:%1").arg(m_server.port());
}

// Returns the id that openSession(), addPlaylist() and the sign-in setters expect. Addresses are
// not checked for duplicates; login() takes the first account whose address and password both
// match.
int LocalAccountService::addUser(const AccountSeed &seed)
{
    QMutexLocker lock(&m_mutex);
    Account account;
    account.id = m_nextUserId++;
    account.seed = seed;
    m_accounts.append(account);
    return account.id;
}

QString LocalAccountService::newToken()
{
    // Six 32-bit words make 24 random bytes, which come out as 48 hexadecimal characters.
    quint32 words[6];
    QRandomGenerator::global()->fillRange(words);
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(words), sizeof words).toHex());
}

// Signs a user in without a request, for tests that start with a token already in hand. The id is
// not checked here; a token for an unknown account is refused later by authorise().
QString LocalAccountService::openSession(int userId)
{
    QMutexLocker lock(&m_mutex);
    const QString token = newToken();
    m_sessions.insert(token, Session{userId, false});
    saveSessions();
    return token;
}

void LocalAccountService::setSessionFile(const QString &path)
{
    QMutexLocker lock(&m_mutex);
    // The path is kept even if the file does not exist yet, so that the next saveSessions()
    // creates it.
    m_sessionFile = path;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    // The file is one flat object from token to user id. Its entries are added to the sessions
    // already open, and content that is not a JSON object adds none. The ids mean something only
    // if the accounts are added in the same order as in the run that wrote them.
    const QJsonObject stored = QJsonDocument::fromJson(file.readAll()).object();
    for (auto it = stored.begin(); it != stored.end(); ++it)
        m_sessions.insert(it.key(), Session{it.value().toInt(), false});
}

// Expects the caller to hold m_mutex. Does nothing until setSessionFile() has named a file.
void LocalAccountService::saveSessions() const
{
    if (m_sessionFile.isEmpty())
        return;
    QJsonObject stored;
    // Revoked sessions are left out, so an instance that loads this file knows nothing of them and
    // answers such a token with invalid_token rather than session_revoked.
    for (auto it = m_sessions.constBegin(); it != m_sessions.constEnd(); ++it)
        if (!it->revoked)
            stored.insert(it.key(), it->userId);
    // QSaveFile writes to a temporary file and puts it in place on commit, so a reader finds the
    // old content or the new, not half of it. The permissions are narrowed before the tokens are
    // written.
    QSaveFile file(m_sessionFile);
    if (file.open(QIODevice::WriteOnly)) {
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner); // bearer tokens
        file.write(QJsonDocument(stored).toJson(QJsonDocument::Compact));
        file.commit();
    }
}

void LocalAccountService::revokeSessions(int userId)
{
    QMutexLocker lock(&m_mutex);
    // The entries are marked rather than removed, because authorise() must still find them to
    // answer session_revoked; a removed one would look like a token that was never issued.
    for (Session &s : m_sessions)
        if (s.userId == userId)
            s.revoked = true;
}

int LocalAccountService::sessionCount() const
{
    QMutexLocker lock(&m_mutex);
    int n = 0;
    for (const Session &s : m_sessions)
        n += s.revoked ? 0 : 1;
    return n;
}

// The fields skip validate(), so a test can seed values the web interface would refuse, and can
// set api_support, epg_source or id itself. Returns the playlist's id, or 0 if there is no such
// user.
int LocalAccountService::addPlaylist(int userId, const QJsonObject &fields)
{
    QMutexLocker lock(&m_mutex);
    for (Account &account : m_accounts)
        if (account.id == userId)
            return insertPlaylist(account, fields).value(QLatin1String("id")).toInt();
    return 0;
}

// Starts from defaults, lays the given fields over them and then fills in what depends on the
// result. Shared by addPlaylist() and the creating branch of playlistWrite(); both hold m_mutex.
// Returns a copy of the stored object.
QJsonObject LocalAccountService::insertPlaylist(Account &account, const QJsonObject &fields)
{
    QJsonObject p{
        {QStringLiteral("public_id"), QStringLiteral("pl_") + newToken().left(16)},
        {QStringLiteral("sort_id"), account.playlists.size() + 1},
        {QStringLiteral("name"), QString()},
        {QStringLiteral("url"), QString()},
        {QStringLiteral("notes"), QJsonValue::Null},
        {QStringLiteral("lock_password"), QJsonValue::Null},
        {QStringLiteral("epg_url"), QJsonValue::Null},
        {QStringLiteral("stream_format"), QStringLiteral("ts")},
        {QStringLiteral("epg_refresh_hours"), 24},
        {QStringLiteral("epg_shift_hours"), 0},
        {QStringLiteral("created_at"), now()},
        {QStringLiteral("updated_at"), now()},
    };
    for (auto it = fields.begin(); it != fields.end(); ++it)
        p.insert(it.key(), it.value());
    const bool panel = looksLikePanel(p.value(QLatin1String("url")).toString());
    if (!fields.contains(QLatin1String("api_support")))
        p.insert(QStringLiteral("api_support"), panel);
    if (!fields.contains(QLatin1String("epg_source")))
        p.insert(QStringLiteral("epg_source"), panel ? QStringLiteral("internal") : QStringLiteral("external"));
    // A given id is used as it is and takes no number from the counter.
    const int id = fields.contains(QLatin1String("id")) ? fields.value(QLatin1String("id")).toInt() : m_nextPlaylistId++;
    p.insert(QStringLiteral("id"), id);
    account.playlists.append(p);
    return p;
}

QJsonArray LocalAccountService::playlists(int userId) const
{
    QMutexLocker lock(&m_mutex);
    QJsonArray out;
    for (const Account &account : m_accounts)
        if (account.id == userId)
            for (const QJsonObject &p : account.playlists)
                out.append(p);
    return out;
}

// With no value, answers leave out the "settings" key altogether, which differs from sending an
// empty object.
void LocalAccountService::setPlaylistSettings(const std::optional<QJsonObject> &settings)
{
    QMutexLocker lock(&m_mutex);
    m_settings = settings;
}

void LocalAccountService::setMode(AccountServiceMode mode)
{
    QMutexLocker lock(&m_mutex);
    m_mode = mode;
}

// Sent as it stands as the data of the version answer, so a test can drop or distort single keys.
void LocalAccountService::setAppVersion(const QJsonObject &data)
{
    QMutexLocker lock(&m_mutex);
    m_version = data;
}

// Only the version, the two flags and the version within the address vary. The size and digest are
// fixed, so a test that serves a real download has to put its own values in before
// setAppVersion().
QJsonObject LocalAccountService::versionDocument(const QString &latest, bool force, bool enabled)
{
    return QJsonObject{{QStringLiteral("platform"), QStringLiteral("linux")},
                       {QStringLiteral("enabled"), enabled},
                       {QStringLiteral("latest"), latest},
                       {QStringLiteral("force"), force},
                       {QStringLiteral("url"), QStringLiteral("https://downloads.orvanto.test/orvanto-%1.run").arg(latest)},
                       {QStringLiteral("size_bytes"), 1048576},
                       {QStringLiteral("sha256"), QString(64, QLatin1Char('a'))},
                       {QStringLiteral("released_at"), QStringLiteral("2026-01-01T00:00:00Z")},
                       {QStringLiteral("notes"), QStringLiteral("Fixes and improvements.")}};
}

void LocalAccountService::setVersionDelay(int ms)
{
    QMutexLocker lock(&m_mutex);
    m_versionDelayMs = std::max(0, ms);
}

// The member pointer selects which gate to set, so both endpoints share this code. The gate stays
// set for further matching requests until releaseHold() takes it away.
std::shared_ptr<HttpHold> LocalAccountService::newHold(std::shared_ptr<HttpHold> LocalAccountService::*gate)
{
    QMutexLocker lock(&m_mutex);
    this->*gate = std::make_shared<HttpHold>();
    return this->*gate;
}

void LocalAccountService::releaseHold(std::shared_ptr<HttpHold> LocalAccountService::*gate)
{
    // The gate is taken out under the lock, so requests from now on pass freely, and is opened
    // after the lock is given back, so that nothing woken by it has to wait for m_mutex. Without a
    // gate this does nothing.
    std::shared_ptr<HttpHold> hold;
    {
        QMutexLocker lock(&m_mutex);
        hold.swap(this->*gate);
    }
    if (hold)
        hold->release();
}

std::shared_ptr<HttpHold> LocalAccountService::holdVersion() { return newHold(&LocalAccountService::m_versionHold); }

void LocalAccountService::releaseVersion() { releaseHold(&LocalAccountService::m_versionHold); }

std::shared_ptr<HttpHold> LocalAccountService::holdPlaylists()
{
    return newHold(&LocalAccountService::m_playlistsHold);
}

void LocalAccountService::releasePlaylists() { releaseHold(&LocalAccountService::m_playlistsHold); }

// Zero turns the failure off. Unlike the ServerError mode, this leaves the other endpoints
// working.
void LocalAccountService::setVersionFailure(int status)
{
    QMutexLocker lock(&m_mutex);
    m_versionFailure = status;
}

void LocalAccountService::setTokensRejected(bool rejected)
{
    QMutexLocker lock(&m_mutex);
    m_tokensRejected = rejected;
}

QList<LocalAccountService::LoggedRequest> LocalAccountService::requestLog() const
{
    QMutexLocker lock(&m_mutex);
    return m_requestLog;
}

QStringList LocalAccountService::loggedPaths(const QByteArray &method) const
{
    QStringList paths;
    // Works on the copy that requestLog() makes under its own lock, so this method must not lock
    // m_mutex itself.
    for (const LoggedRequest &r : requestLog())
        if (r.method == method)
            paths.append(r.path);
    return paths;
}

void LocalAccountService::clearRequestLog()
{
    QMutexLocker lock(&m_mutex);
    m_requestLog.clear();
}

void LocalAccountService::setFault(HttpFault fault)
{
    QMutexLocker lock(&m_mutex);
    m_fault = fault;
}

QList<QJsonObject> LocalAccountService::reports() const
{
    QMutexLocker lock(&m_mutex);
    return m_reports;
}

QList<QJsonObject> LocalAccountService::parentalMails() const
{
    QMutexLocker lock(&m_mutex);
    return m_mails;
}

QList<QJsonObject> LocalAccountService::reviews() const
{
    QMutexLocker lock(&m_mutex);
    return m_reviews;
}

// What a client may see of an account; the password and the one-time code stay out.
QJsonObject LocalAccountService::userJson(const Account &account) const
{
    return QJsonObject{{QStringLiteral("id"), account.id},
                       {QStringLiteral("firstname"), account.seed.firstname},
                       {QStringLiteral("lastname"), account.seed.lastname},
                       {QStringLiteral("email"), account.seed.email},
                       {QStringLiteral("avatar_url"), account.seed.avatarUrl}};
}

QJsonObject LocalAccountService::withSettings(QJsonObject data) const
{
    if (m_settings)
        data.insert(QStringLiteral("settings"), *m_settings);
    return data;
}

HttpResponse LocalAccountService::handle(const HttpRequest &request)
{
    // Held while the whole answer is built, so a request sees and changes one consistent state,
    // and the account pointer used in route() stays valid against a concurrent addUser().
    QMutexLocker lock(&m_mutex);
    // Logged before a fault or mode is applied, so requests that got no proper answer are recorded
    // as well. Only the presence of a bearer token is noted, not the token.
    m_requestLog.append(LoggedRequest{request.method, request.path, request.header("Authorization").startsWith("Bearer ")});
    HttpResponse answer = answerInMode(request);
    // Whatever the version check hears, it hears it late.
    if (request.method == "GET" && request.path == QLatin1String("/v1/app/version"))
        answer.withDelay(m_versionDelayMs).withHold(m_versionHold);
    // The body is already built at this point, so a held answer shows the playlists as they were
    // when the request came in, not when the gate opens.
    if (m_playlistsHold && request.method == "GET" && request.path == QLatin1String("/v1/playlists"))
        answer.withHold(m_playlistsHold);
    return answer;
}

HttpResponse LocalAccountService::answerInMode(const HttpRequest &request)
{
    // A fault outranks the mode, even Maintenance.
    if (m_fault != HttpFault::None)
        return HttpResponse::faulty(m_fault);
    switch (m_mode) {
    case AccountServiceMode::Maintenance:
        return HttpResponse::withStatus(503, "<html><body>Back soon</body></html>").withHeader(kEdgeHeader, "1");
    case AccountServiceMode::Impostor:
        // Valid JSON with neither a "data" nor an "error" key, as something other than the service
        // might return.
        return HttpResponse::json("{}");
    case AccountServiceMode::ServerError:
        return fail(500, QStringLiteral("internal"), QStringLiteral("The service failed."));
    case AccountServiceMode::Serving:
        break;
    }
    return route(request);
}

// Returns the account behind the bearer token, or null with the answer to send in *refusal. The
// pointer leads into m_accounts, so use it only under the lock and while no account is added.
LocalAccountService::Account *LocalAccountService::authorise(const HttpRequest &request, HttpResponse *refusal)
{
    const QByteArray header = request.header("Authorization");
    if (!header.startsWith("Bearer ")) {
        *refusal = fail(401, QStringLiteral("unauthorized"), QStringLiteral("Sign in first."));
        return nullptr;
    }
    // Checked before the lookup and without touching the sessions, so the same tokens work again
    // once the switch is off.
    if (m_tokensRejected) {
        *refusal = fail(401, QStringLiteral("session_revoked"), QString());
        return nullptr;
    }
    // Seven is the length of "Bearer " with its space; the rest is the token.
    const auto it = m_sessions.constFind(QString::fromUtf8(header.mid(7)));
    if (it == m_sessions.constEnd()) {
        *refusal = fail(401, QStringLiteral("invalid_token"), QString());
        return nullptr;
    }
    if (it->revoked) {
        *refusal = fail(401, QStringLiteral("session_revoked"), QString());
        return nullptr;
    }
    // A session can outlive its account, for example one loaded from a file before its user was
    // added. Such a token counts as invalid.
    for (Account &account : m_accounts)
        if (account.id == it->userId)
            return &account;
    *refusal = fail(401, QStringLiteral("invalid_token"), QString());
    return nullptr;
}

HttpResponse LocalAccountService::route(const HttpRequest &request)
{
    const QByteArray &method = request.method;
    const QString &path = request.path;
    const bool hasBody = method == "POST" || method == "PATCH";
    // Comes before the paths are looked at, so a POST or PATCH without the JSON content type gets
    // 415 even where it would otherwise get 401 or 404.
    if (hasBody && !request.header("Content-Type").startsWith("application/json"))
        return fail(415, QStringLiteral("unsupported_media_type"), QString());

    // The version check and the sign-in calls stand above authorise(), because a client has no
    // token yet when it makes them.
    if (method == "GET" && path == QLatin1String("/v1/app/version"))
        return m_versionFailure != 0
                   ? fail(m_versionFailure, QStringLiteral("internal"), QStringLiteral("The service failed."))
                   : ok(m_version);
    if (method == "POST" && path == QLatin1String("/v1/auth/login"))
        return login(request);
    if (method == "GET" && path == QLatin1String("/v1/auth/oauth/apple/start"))
        return appleStart(request);
    if (method == "POST" && path == QLatin1String("/v1/auth/oauth/apple/finish")) {
        const QString code = QJsonDocument::fromJson(request.body).object().value(QLatin1String("code")).toString();
        const auto it = m_appleCodes.constFind(code);
        if (code.isEmpty() || it == m_appleCodes.constEnd())
            return fail(400, QStringLiteral("invalid_code"), QStringLiteral("That sign-in link has expired."));
        // The user id is copied out first, as removing the entry invalidates the iterator. The
        // removal makes a code good for one use; a second try gets invalid_code.
        const int userId = *it;
        m_appleCodes.remove(code);
        return signIn(userId);
    }
    if (method == "POST" && path == QLatin1String("/v1/auth/oauth/google")) {
        const QString token = QJsonDocument::fromJson(request.body).object().value(QLatin1String("id_token")).toString();
        const auto it = m_googleTokens.constFind(token);
        if (token.isEmpty() || it == m_googleTokens.constEnd())
            return fail(401, QStringLiteral("invalid_id_token"), QStringLiteral("Google sign-in could not be verified."));
        // A Google token is not used up, so a test can sign in with it repeatedly.
        return signIn(*it);
    }

    HttpResponse refusal;
    // From here on a valid session is required. An unknown path without one therefore gets 401,
    // and 404 only with one.
    Account *account = authorise(request, &refusal);
    if (!account)
        return refusal;
    QJsonParseError parseError;
    const QJsonObject body = QJsonDocument::fromJson(request.body, &parseError).object();
    // An empty body is let through and reads as an empty object, which suits calls such as logout
    // that need no fields.
    if (hasBody && !request.body.isEmpty() && parseError.error != QJsonParseError::NoError)
        return fail(400, QStringLiteral("bad_request"), QStringLiteral("The body is not JSON."));

    if (method == "POST" && path == QLatin1String("/v1/auth/logout")) {
        // The entry is removed, not marked, so using the token again gives invalid_token.
        m_sessions.remove(QString::fromUtf8(request.header("Authorization").mid(7)));
        saveSessions();
        return ok({});
    }
    if (method == "GET" && path == QLatin1String("/v1/account/me"))
        return ok(QJsonObject{{QStringLiteral("user"), userJson(*account)}});
    if (method == "GET" && path == QLatin1String("/v1/playlists")) {
        QJsonArray list;
        for (const QJsonObject &p : account->playlists)
            list.append(p);
        return ok(withSettings(QJsonObject{{QStringLiteral("playlists"), list}}));
    }
    if (method == "POST" && path == QLatin1String("/v1/playlists"))
        return playlistWrite(request, *account, 0);
    static const QRegularExpression kOne(QStringLiteral("^/v1/playlists/(\\d+)$"));
    const QRegularExpressionMatch one = kOne.match(path);
    if (one.hasMatch() && (method == "PATCH" || method == "DELETE")) {
        const int id = one.captured(1).toInt();
        const auto found = std::find_if(account->playlists.begin(), account->playlists.end(), [id](const QJsonObject &p) {
            return p.value(QLatin1String("id")).toInt() == id;
        });
        // Looked up among the caller's own playlists, so another user's id gives 404 just like one
        // that does not exist.
        if (found == account->playlists.end())
            return fail(404, QStringLiteral("not_found"), QString());
        if (method == "PATCH")
            return playlistWrite(request, *account, id);
        account->playlists.erase(found);
        return HttpResponse::withStatus(204).withHeader(kBackendHeader, "local");
    }
    if (method == "POST" && path == QLatin1String("/v1/support/report")) {
        if (body.value(QLatin1String("subject")).toString().trimmed().isEmpty())
            return fail(422, QStringLiteral("validation_failed"), QString(),
                        QJsonObject{{QStringLiteral("subject"), QStringLiteral("Add a subject.")}});
        m_reports.append(body);
        return ok({});
    }
    if (method == "POST" && path == QLatin1String("/v1/account/parental-password/email")) {
        m_mails.append(body);
        return ok({});
    }
    if (method == "POST" && path == QLatin1String("/v1/reviews")) {
        // A missing, textual or fractional rating becomes 0 and fails the range check: 4 is
        // accepted, 4.5 is not.
        const int rating = body.value(QLatin1String("rating")).toInt(0);
        if (rating < 1 || rating > 5)
            return fail(422, QStringLiteral("validation_failed"), QString(),
                        QJsonObject{{QStringLiteral("rating"), QStringLiteral("Choose one to five stars.")}});
        m_reviews.append(body);
        return ok({});
    }
    return fail(404, QStringLiteral("not_found"), QString());
}

HttpResponse LocalAccountService::login(const HttpRequest &request)
{
    const QJsonObject body = QJsonDocument::fromJson(request.body).object();
    const QString email = body.value(QLatin1String("email")).toString();
    const QString password = body.value(QLatin1String("password")).toString();
    QJsonObject details;
    if (email.trimmed().isEmpty())
        details.insert(QStringLiteral("email"), QStringLiteral("Enter your email address."));
    if (password.isEmpty())
        details.insert(QStringLiteral("password"), QStringLiteral("Enter your password."));
    if (!details.isEmpty())
        return fail(422, QStringLiteral("validation_failed"), QString(), details);
    for (const Account &account : std::as_const(m_accounts)) {
        // The address is compared without regard to case or surrounding spaces, the password
        // exactly. A wrong password and an unknown address both end in invalid_credentials.
        if (account.seed.email.compare(email.trimmed(), Qt::CaseInsensitive) != 0 || account.seed.password != password)
            continue;
        // Reached only with the right password, so the unverified state and the need for a code
        // are not told to others.
        if (!account.seed.emailVerified)
            return fail(403, QStringLiteral("email_not_verified"), QString());
        if (!account.seed.totpCode.isEmpty()) {
            const QJsonValue code = body.value(QLatin1String("totp_code"));
            // A missing code asks the client to prompt for one, while a code that is present but
            // wrong, null or not text is totp_invalid.
            if (code.isUndefined())
                return fail(401, QStringLiteral("totp_required"), QString());
            if (code.toString() != account.seed.totpCode)
                return fail(401, QStringLiteral("totp_invalid"), QString());
        }
        return signIn(account.id);
    }
    return fail(401, QStringLiteral("invalid_credentials"), QString());
}

// The last step of the password, Apple and Google sign-ins: opens a new session beside those the
// user already has and saves it. Gives 404 if a code or token was set up for an unknown user.
HttpResponse LocalAccountService::signIn(int userId)
{
    for (const Account &account : std::as_const(m_accounts)) {
        if (account.id != userId)
            continue;
        const QString token = newToken();
        m_sessions.insert(token, Session{account.id, false});
        saveSessions();
        return ok(QJsonObject{{QStringLiteral("access_token"), token},
                              {QStringLiteral("token_type"), QStringLiteral("Bearer")},
                              {QStringLiteral("user"), userJson(account)}});
    }
    return fail(404, QStringLiteral("not_found"), QString());
}

HttpResponse LocalAccountService::appleStart(const HttpRequest &request)
{
    // Hides the ok() helper within this method, which answers with fail() or a redirect instead.
    bool ok = false;
    const int port = request.queryValue(QStringLiteral("rport")).toInt(&ok);
    if (!ok || port < 1 || port > 65535)
        return fail(400, QStringLiteral("bad_request"), QStringLiteral("rport is missing."));
    QUrlQuery back;
    // A configured error takes the place of the code, so nothing is left for the finish call to
    // redeem.
    if (!m_appleStart.error.isEmpty()) {
        back.addQueryItem(QStringLiteral("error"), m_appleStart.error);
    } else {
        const QString code = newToken();
        m_appleCodes.insert(code, m_appleStart.userId);
        back.addQueryItem(QStringLiteral("code"), code);
    }
    if (m_appleStart.echoState) {
        // Normally the client's own state comes back. A configured one replaces it, so a test can
        // check that the client refuses a state it did not send; with echoState off the parameter
        // is missing.
        const QString state = m_appleStart.state.isEmpty() ? request.queryValue(QStringLiteral("state"))
                                                           : m_appleStart.state;
        back.addQueryItem(QStringLiteral("state"), state);
    }
    QUrl target(QStringLiteral("http://127.0.0.1:%1/callback").arg(port));
    target.setQuery(back);
    return HttpResponse::redirect(302, target).withHeader(kBackendHeader, "local");
}

void LocalAccountService::setAppleStart(const AppleStart &start)
{
    QMutexLocker lock(&m_mutex);
    m_appleStart = start;
}

void LocalAccountService::addGoogleIdToken(const QString &idToken, int userId)
{
    QMutexLocker lock(&m_mutex);
    m_googleTokens.insert(idToken, userId);
}

// Creates a playlist when id is 0 and changes the one with that id otherwise. Nothing is stored
// unless the whole body passes validate().
HttpResponse LocalAccountService::playlistWrite(const HttpRequest &request, Account &account, int id)
{
    const QJsonObject body = QJsonDocument::fromJson(request.body).object();
    const QJsonObject details = validate(body, id == 0);
    if (!details.isEmpty())
        return fail(422, QStringLiteral("validation_failed"), QString(), details);
    // Keys outside this list are ignored without an error, so a client cannot set id, public_id or
    // api_support.
    static const char *const kWritable[] = {"name", "url", "notes", "lock_password", "epg_url",
                                            "epg_source", "stream_format", "epg_refresh_hours", "epg_shift_hours"};
    QJsonObject fields;
    for (const char *key : kWritable) {
        const QJsonValue v = body.value(QLatin1String(key));
        if (v.isUndefined())
            continue;
        // An empty text clears as null does.
        fields.insert(QLatin1String(key), v.isString() && v.toString().isEmpty() ? QJsonValue(QJsonValue::Null) : v);
    }
    if (id == 0)
        return ok(withSettings(QJsonObject{{QStringLiteral("playlist"), insertPlaylist(account, fields)}}), 201);
    for (QJsonObject &p : account.playlists) {
        if (p.value(QLatin1String("id")).toInt() != id)
            continue;
        for (auto it = fields.begin(); it != fields.end(); ++it)
            p.insert(it.key(), it.value());
        // A new address is classified afresh, but epg_source keeps its value unless the client
        // sends one.
        if (fields.contains(QLatin1String("url")))
            p.insert(QStringLiteral("api_support"), looksLikePanel(fields.value(QLatin1String("url")).toString()));
        p.insert(QStringLiteral("updated_at"), now());
        return ok(withSettings(QJsonObject{{QStringLiteral("playlist"), p}}));
    }
    return fail(404, QStringLiteral("not_found"), QString());
}

} // namespace orvanto::test
