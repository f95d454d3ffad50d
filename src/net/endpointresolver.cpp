/*
 * Finds the API servers through a JSON text published in a DNS TXT record, with DNS over HTTPS as
 * the fallback. start runs the lookup against a timer, onTxtFinished tries each record, queryDoh
 * takes over when none is usable, and finish emits resolved with the outcome. applyConfig fills
 * the list that nextServer and serverById read, so they have nothing to give before a successful
 * resolution. The free functions hold the configuration, which can be overridden, and the server
 * id remembered in QSettings.
 */
#include "net/endpointresolver.h"

#include "logger/logger.h"
#include "net/httpclient.h"
#include "settings/keys/net.h"

#include <QDnsLookup>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QMutexLocker>
#include <QNetworkReply>
#include <QSettings>
#include <QTimer>
#include <QUrl>

#include <optional>

namespace net {

namespace {

using settings::net::kApiServerId;
using settings::net::kLegacyApiServerHost;
using settings::net::kLegacyWebHost;

// Guards g_configOverride; an empty override means the values built into the program apply.
QMutex g_configMutex;
std::optional<EndpointConfig> g_configOverride;

void verboseDebug(const QString &text)
{
    if (logger::isVerbose())
        qCDebug(logger::lcVerbose()).noquote() << text;
}

void verboseInfo(const QString &text)
{
    if (logger::isVerbose())
        qCInfo(logger::lcVerbose()).noquote() << text;
}

void verboseWarning(const QString &text)
{
    if (logger::isVerbose())
        qCWarning(logger::lcVerbose()).noquote() << text;
}

} // namespace

// Takes the values fixed at build time; fields not assigned here, such as txtTimeoutMs, keep what
// EndpointConfig itself starts them with.
EndpointConfig buildEndpointConfig()
{
    EndpointConfig c;
    c.defaultApiBase = QStringLiteral(ORVANTO_ACCOUNT_SERVICE_URL);
    c.serviceCaFile = QStringLiteral(ORVANTO_ACCOUNT_SERVICE_CA_FILE);
    c.txtName = QStringLiteral(ORVANTO_ENDPOINT_TXT_NAME);
    c.dohUrl = QStringLiteral(ORVANTO_ENDPOINT_DOH_URL);
    c.dnsServer = QStringLiteral(ORVANTO_ENDPOINT_DNS_SERVER);
    return c;
}

// Returns a copy made under the lock, so a caller's configuration does not change when another
// thread sets or resets the override.
EndpointConfig endpointConfig()
{
    QMutexLocker lock(&g_configMutex);
    return g_configOverride ? *g_configOverride : buildEndpointConfig();
}

void setEndpointConfig(const EndpointConfig &config)
{
    QMutexLocker lock(&g_configMutex);
    g_configOverride = config;
}

void resetEndpointConfig()
{
    QMutexLocker lock(&g_configMutex);
    g_configOverride.reset();
}

QString defaultApiBase()
{
    return endpointConfig().defaultApiBase;
}

// 0 stands for no saved server; applyConfig also gives 0 to a server whose published id is
// unusable.
int savedServerId()
{
    return QSettings().value(QLatin1String(kApiServerId), 0).toInt();
}

// Writes only on a change. As a missing key reads as 0, remembering id 0 when nothing is saved
// stores nothing.
void rememberServerId(int id)
{
    QSettings s;
    if (s.value(QLatin1String(kApiServerId), 0).toInt() == id)
        return;
    s.setValue(QLatin1String(kApiServerId), id);
    verboseInfo(QStringLiteral("remembered reachable server id=%1").arg(id));
}

void clearSavedServerId()
{
    QSettings().remove(QLatin1String(kApiServerId));
    verboseInfo(QStringLiteral("cleared saved server id"));
}

// Undoes the quoting around TXT data in DoH answers: "{\"id\":1}" with its outer quotes becomes
// {"id":1}. The size test keeps a lone quote from counting as both the opening and the closing
// one. The outer pair must go before the escaped quotes are replaced.
QByteArray unquoteTxt(const QByteArray &text)
{
    QByteArray t = text.trimmed();
    if (t.size() > 1 && t.startsWith('"') && t.endsWith('"'))
        t = t.mid(1, t.size() - 2);
    t.replace("\\\"", "\"");
    return t.trimmed();
}

// Despite the name, host is a whole URL: a bare host name has no scheme and is refused. The host
// part is fully decoded first, so that isServiceHost compares real characters and not percent
// escapes.
bool isAcceptableServerHost(const QString &host)
{
    const QUrl url(host, QUrl::StrictMode);
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty()
           && logger::isServiceHost(url.host(QUrl::FullyDecoded));
}

EndpointResolver::EndpointResolver(QObject *parent)
    : QObject(parent), m_timer(new QTimer(this))
{
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &EndpointResolver::onTxtTimeout);
    QSettings s;
    // Either key is enough to remove both; removing an absent key does nothing.
    if (s.contains(QLatin1String(kLegacyApiServerHost)) || s.contains(QLatin1String(kLegacyWebHost))) {
        s.remove(QLatin1String(kLegacyApiServerHost));
        s.remove(QLatin1String(kLegacyWebHost));
        verboseDebug(QStringLiteral("dropped legacy host settings"));
    }
}

EndpointResolver::~EndpointResolver() = default;

// Can be called again while a resolution is running: the new one replaces it, and what the old one
// still delivers is dropped. Servers found earlier are forgotten at once, not when the new answer
// arrives.
void EndpointResolver::start()
{
    verboseDebug(QStringLiteral("starting endpoint resolution"));
    resetSession();
    // Outdates any DoH reply still under way, because queryDoh compares this number with the one
    // it captured.
    ++m_generation;
    // Disconnected first, so that a late finished from the old lookup cannot reach onTxtFinished.
    // Deletion is deferred because start may be running inside a slot called by this very object,
    // for example when a receiver of resolved restarts.
    if (m_lookup) {
        m_lookup->disconnect(this);
        m_lookup->deleteLater();
        m_lookup = nullptr;
    }
    const EndpointConfig config = endpointConfig();
    verboseDebug(QStringLiteral("querying txt nameserver=%1").arg(config.dnsServer));
    m_lookup = new QDnsLookup(QDnsLookup::TXT, config.txtName, QHostAddress(config.dnsServer), this);
    connect(m_lookup, &QDnsLookup::finished, this, &EndpointResolver::onTxtFinished);
    m_timer->start(config.txtTimeoutMs);
    m_lookup->lookup();
}

// Does not start the fallback itself: abort ends the lookup with an error, and onTxtFinished then
// goes on to DoH. Calling queryDoh here too would send the request twice.
void EndpointResolver::onTxtTimeout()
{
    verboseWarning(QStringLiteral("txt lookup timed out"));
    if (m_lookup)
        m_lookup->abort();
}

void EndpointResolver::onTxtFinished()
{
    m_timer->stop();
    // Ignores a signal from a lookup that is no longer the current one.
    if (!m_lookup || sender() != m_lookup)
        return;
    if (m_lookup->error() != QDnsLookup::NoError) {
        verboseWarning(QStringLiteral("txt lookup failed error=\"%1\" falling back to doh").arg(m_lookup->errorString()));
        queryDoh();
        return;
    }
    const QList<QDnsTextRecord> records = m_lookup->textRecords();
    verboseDebug(QStringLiteral("txt returned records=%1").arg(records.size()));
    const QString via = m_lookup->nameserver().toString();
    for (const QDnsTextRecord &record : records) {
        // A TXT record is a sequence of strings of at most 255 bytes each, so a longer JSON text
        // arrives in pieces and must be joined without a separator before parsing.
        QByteArray text;
        for (const QByteArray &part : record.values())
            text += part;
        // The first record that yields a server wins, and later ones are not read.
        if (applyConfig(unquoteTxt(text), via)) {
            finish(true);
            return;
        }
    }
    verboseWarning(QStringLiteral("no usable txt config falling back to doh"));
    queryDoh();
}

void EndpointResolver::queryDoh()
{
    verboseDebug(QStringLiteral("querying txt via doh"));
    QNetworkReply *reply = HttpClient::instance()->get(QUrl(endpointConfig().dohUrl), HttpClient::appConfig());
    connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
    // Captured by value to tell this request from those of a later start. The reply is still valid
    // in the lambda below, since deleteLater acts only once control is back in the event loop.
    const quint64 generation = m_generation;
    connect(reply, &QNetworkReply::finished, this, [this, reply, generation] {
        if (generation == m_generation) // else a newer start() took over
            onDohFinished(reply);
    });
}

void EndpointResolver::onDohFinished(QNetworkReply *reply)
{
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Without an HTTP response the status attribute is missing and reads as 0, which fails the
    // range test too. This is the last source, so a failure here ends the whole resolution.
    if (reply->error() != QNetworkReply::NoError || status < 200 || status > 299) {
        verboseWarning(QStringLiteral("doh request failed http=%1 error=\"%2\"").arg(QString::number(status), logger::redactText(reply->errorString())));
        finish(false);
        return;
    }
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(reply->readAll(), &parseError);
    if (parseError.error != QJsonParseError::NoError || !doc.isObject()) {
        const QString why = parseError.error != QJsonParseError::NoError ? parseError.errorString()
                                                                         : QStringLiteral("not an object");
        verboseWarning(QStringLiteral("doh response not valid json error=\"%1\"").arg(why));
        finish(false);
        return;
    }
    const QJsonArray answers = doc.object().value(QLatin1String("Answer")).toArray();
    verboseDebug(QStringLiteral("doh returned answers=%1").arg(answers.size()));
    for (const QJsonValue &answer : answers) {
        // An answer without a text in data gives empty bytes, which fail to parse in applyConfig,
        // and the loop moves on to the next.
        const QByteArray data = answer.toObject().value(QLatin1String("data")).toString().toUtf8();
        if (applyConfig(unquoteTxt(data), QStringLiteral("DoH"))) {
            finish(true);
            return;
        }
    }
    verboseWarning(QStringLiteral("no usable config in doh answers"));
    finish(false);
}

// Replaces the server list only if at least one entry is usable; otherwise it returns false with
// m_servers and m_cursor untouched, and the caller can try its next record. Unusable entries are
// skipped one by one, so a bad entry does not spoil the others.
bool EndpointResolver::applyConfig(const QByteArray &json, const QString &via)
{
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError || !doc.isObject()) {
        const QString why = parseError.error != QJsonParseError::NoError ? parseError.errorString()
                                                                         : QStringLiteral("not an object");
        verboseWarning(QStringLiteral("config not valid json via=%1 error=\"%2\"").arg(via, why));
        return false;
    }
    QList<Server> servers;
    const QJsonArray list = doc.object().value(QLatin1String("api_servers")).toArray();
    for (const QJsonValue &entry : list) {
        const QJsonObject o = entry.toObject();
        const QJsonValue id = o.value(QLatin1String("id"));
        const QString host = o.value(QLatin1String("host")).toString();
        if (host.isEmpty())
            continue;
        // A published list must not send passwords and tokens elsewhere.
        if (!isAcceptableServerHost(host)) {
            qCWarning(logger::lcNetwork()).noquote()
                << QStringLiteral("config server skipped via=%1 reason=untrusted_host").arg(via);
            continue;
        }
        Server server;
        server.id = id.toInt(0); // 0 for a missing, fractional or out-of-range id
        server.host = host;
        servers.append(server);
    }
    if (servers.isEmpty()) {
        verboseWarning(QStringLiteral("config has no api_servers via=%1").arg(via));
        return false;
    }
    // List and cursor change together, so nextServer begins with the first server of the new list.
    m_servers = servers;
    m_cursor = 0;
    verboseDebug(QStringLiteral("parsed config via=%1 servers=%2").arg(via, QString::number(m_servers.size())));
    for (const Server &s : std::as_const(m_servers))
        verboseDebug(QStringLiteral("config server id=%1").arg(s.id));
    return true;
}

// Emits resolved as its last act, and its callers return right after it, so a receiver may call
// nextServer or start from its slot.
void EndpointResolver::finish(bool ok)
{
    verboseDebug(QStringLiteral("resolution finished result=%1")
                     .arg(ok ? QStringLiteral("success") : QStringLiteral("failed")));
    if (!ok)
        qCWarning(logger::lcNetwork()).noquote() << QStringLiteral("endpoint resolution failed, backend unreachable");
    emit resolved(ok);
}

void EndpointResolver::resetSession()
{
    if (!m_servers.isEmpty() || m_cursor != 0)
        verboseDebug(QStringLiteral("resetting resolver session"));
    m_servers.clear();
    m_cursor = 0;
}

// Hands out the servers in published order, one per call, and a default-constructed Server once
// the list is used up. The cursor does not wrap; resetSession or a newly applied configuration
// sets it back. It is raised before logging, so the first of three servers is logged as index=1
// count=3.
EndpointResolver::Server EndpointResolver::nextServer()
{
    if (m_cursor >= m_servers.size())
        return {};
    const Server server = m_servers.at(m_cursor);
    ++m_cursor;
    verboseDebug(QStringLiteral("selecting server index=%1 count=%2 id=%3")
                     .arg(m_cursor)
                     .arg(m_servers.size())
                     .arg(server.id));
    return server;
}

// Leaves the cursor alone. With duplicate ids the first entry wins, and id 0 finds the first
// server that came without a usable id. No match gives a default-constructed Server.
EndpointResolver::Server EndpointResolver::serverById(int id) const
{
    for (const Server &s : m_servers)
        if (s.id == id)
            return s;
    return {};
}

int EndpointResolver::serverCount() const
{
    return m_servers.size();
}

} // namespace net
