/*
 * Gives each thread its own network manager and stamps a user agent, time-out and redirect policy
 * on requests. A caller builds a Config with one of the factories, then passes it to get(), or to
 * prepare() and sends the result through manager(). The Config is a snapshot: settings changed
 * later don't reach one already built.
 */
#include "net/httpclient.h"

#include "logger/logger.h"
#include "settings/keys/net.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSettings>
#include <QThreadStorage>
#include <QUrl>

namespace net {

// QThreadStorage finds this overload through the argument's namespace and
// calls it when a thread that holds a client ends.
void qThreadStorage_deleteData(void *d, HttpClient **)
{
    HttpClient::deleteThreadInstance(static_cast<HttpClient *>(d));
}

namespace {

// One slot for the process, made at start-up; every thread has its own value.
QThreadStorage<HttpClient *> g_threadSlot;

QThreadStorage<HttpClient *> &threadSlot()
{
    return g_threadSlot;
}

// The label's pointer is stored, not its text, so pass a string that outlives the Config, such as
// a literal.
HttpClient::Config configFor(RequestKind kind, const char *label, const QString &publicId)
{
    HttpClient::Config c;
    c.kind = kind;
    c.logCategory = label;
    c.transferTimeoutMs = timeoutMsFor(kind, publicId);
    c.userAgent = resolveUserAgent(kind, publicId);
    return c;
}

// A missing, non-numeric, zero or negative setting gives the default. Passing 0 on would lift the
// cap, since 0 means no cap in maxBodyBytes.
qint64 panelReplyMaxBytes()
{
    bool ok = false;
    const qint64 stored = QSettings().value(QLatin1String(settings::net::kPanelReplyMaxBytes)).toLongLong(&ok);
    return ok && stored > 0 ? stored : settings::net::kPanelReplyMaxBytesDefault;
}

} // namespace

HttpClient::HttpClient()
    : m_manager(new QNetworkAccessManager(this))
{
    // Covers requests sent through manager() without prepare(); a prepared request carries its own
    // policy.
    m_manager->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
}

HttpClient::~HttpClient() = default;

HttpClient *HttpClient::instance()
{
    QThreadStorage<HttpClient *> &slot = threadSlot();
    // The client has no parent: the slot owns it and deletes it when the thread ends.
    if (!slot.hasLocalData())
        slot.setLocalData(new HttpClient);
    return slot.localData();
}

void HttpClient::deleteThreadInstance(HttpClient *client)
{
    delete client;
}

HttpClient::Config HttpClient::appConfig()
{
    return configFor(App, "net.app", QString());
}

HttpClient::Config HttpClient::apiConfig(const QString &publicId)
{
    Config c = configFor(Api, "net.xtream", publicId);
    c.maxBodyBytes = panelReplyMaxBytes();
    return c;
}

HttpClient::Config HttpClient::epgConfig(const QString &publicId)
{
    return configFor(Epg, "net.epg", publicId);
}

HttpClient::Config HttpClient::imagesConfig(const QString &publicId)
{
    return configFor(Images, "net.images", publicId);
}

QNetworkRequest HttpClient::prepare(const QUrl &url, const Config &config)
{
    return prepare(QNetworkRequest(url), config);
}

QNetworkRequest HttpClient::prepare(QNetworkRequest request, const Config &config)
{
    // An agent already set by the caller wins; an empty one counts as absent.
    if (request.header(QNetworkRequest::UserAgentHeader).toString().isEmpty())
        request.setHeader(QNetworkRequest::UserAgentHeader, config.userAgent);
    // At 0 or less, a time-out the request already carries stays in place.
    if (config.transferTimeoutMs > 0)
        request.setTransferTimeout(config.transferTimeoutMs);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, config.redirectPolicy);
    return request;
}

QNetworkReply *HttpClient::get(const QUrl &url, const Config &config)
{
    // Requests to the account service's hosts are logged in verbose mode only. The category check
    // then avoids redacting an address nobody will see.
    const bool log = logger::isVerbose()
                     || !logger::isServiceHost(url.host(QUrl::FullyDecoded));
    if (log && logger::lcNetwork().isDebugEnabled()) {
        qCDebug(logger::lcNetwork()).noquote()
            << QStringLiteral("request method=GET kind=%1 url=%2")
                   .arg(QLatin1String(config.logCategory ? config.logCategory : "net"), logger::redactUrl(url));
    }
    return m_manager->get(prepare(url, config));
}

QNetworkAccessManager *HttpClient::manager() const
{
    return m_manager;
}

} // namespace net
