// Start-up server choice and failover across the discovered servers.
#include "account/apiclient.h"

#include "logger/logger.h"
#include "net/endpointresolver.h"

#include <QNetworkReply>

namespace {

constexpr int kProbeTimeoutMs = 10000;

void verboseDebug(const QString &text)
{
    if (logger::isVerbose())
        qCDebug(logger::lcVerbose()).noquote() << text;
}

} // namespace

// Settles which server to use and ends in startupServerReady on every path. Id 0 stands for the
// default server and needs no lookup.
void ApiClient::resolveStartupServer()
{
    if (m_serverId == 0) {
        verboseDebug(QStringLiteral("startup server using default"));
        // Always from the event loop, so a caller may connect after this returns.
        QMetaObject::invokeMethod(this, &ApiClient::startupServerReady, Qt::QueuedConnection);
        return;
    }
    verboseDebug(QStringLiteral("startup server resolving"));
    // Single-shot because failover waits for the same signal: a lasting connection would run the
    // start-up handler again on a later resolve.
    connect(m_resolver, &net::EndpointResolver::resolved, this, &ApiClient::onStartupResolved,
            Qt::SingleShotConnection);
    m_resolver->start();
}

// Tells two failures apart. When the list arrived but lacks the stored id, the saved id is
// cleared; when the resolve itself failed, only the id in memory is reset. Both fall back to the
// default address, and startupServerReady follows in any case.
void ApiClient::onStartupResolved(bool ok)
{
    const net::EndpointResolver::Server candidate = ok ? m_resolver->serverById(m_serverId)
                                                       : net::EndpointResolver::Server();
    if (!candidate.host.isEmpty()) {
        m_baseUrl = candidate.host;
        verboseDebug(QStringLiteral("startup server resolved"));
    } else {
        if (ok) {
            qCWarning(logger::lcNetwork()).noquote()
                << QStringLiteral("startup server id gone using fallback id=%1").arg(m_serverId);
            net::clearSavedServerId();
        } else {
            // The stored id stays until a server answers.
            qCWarning(logger::lcNetwork()).noquote() << QStringLiteral("startup server resolve failed using fallback");
        }
        m_serverId = 0;
        m_baseUrl = net::defaultApiBase();
    }
    emit startupServerReady();
}

// Ends in one failoverReady per run. A server list that is already resolved is probed right away;
// otherwise the probing waits for the resolver.
void ApiClient::startFailover()
{
    // One run at a time: a second retry waits for the running one's failoverReady.
    if (m_failoverRunning)
        return;
    m_failoverRunning = true;
    if (m_resolver->serverCount() > 0) {
        verboseDebug(QStringLiteral("failover reusing resolved server list"));
        probeNextServer();
        return;
    }
    verboseDebug(QStringLiteral("failover resolving endpoints"));
    connect(m_resolver, &net::EndpointResolver::resolved, this, &ApiClient::onFailoverResolved,
            Qt::SingleShotConnection);
    m_resolver->start();
}

void ApiClient::onFailoverResolved(bool ok)
{
    if (!ok) {
        qCWarning(logger::lcNetwork()).noquote() << QStringLiteral("failover endpoint resolve failed");
        // Cleared before the signal, so that a slot may start a new run.
        m_failoverRunning = false;
        emit failoverReady(false);
        return;
    }
    verboseDebug(QStringLiteral("failover probing servers"));
    probeNextServer();
}

// Takes one server per call, and the probe's reply handler calls it again after a rejection. With
// three servers that stay silent, at up to 10 seconds a probe, failoverReady(false) comes after
// about 30 seconds.
void ApiClient::probeNextServer()
{
    const net::EndpointResolver::Server server = m_resolver->nextServer();
    // An empty host marks the end of the list.
    if (server.host.isEmpty()) {
        qCCritical(logger::lcNetwork()).noquote() << QStringLiteral("failover exhausted, all servers rejected");
        m_resolver->resetSession();
        m_failoverRunning = false;
        emit failoverReady(false);
        return;
    }
    // Both already name this server while its probe is still running. If it answers, nothing more
    // has to be switched; if not, the next server taken overwrites them.
    m_serverId = server.id;
    m_baseUrl = server.host;
    verboseDebug(QStringLiteral("failover probing server id=%1").arg(server.id));
    send("GET", "failover.probe", QStringLiteral("/v1/app/version"), nullptr, Token::Without, kProbeTimeoutMs,
         [this, id = server.id](const ReplyOutcome &outcome, const QByteArray &) {
             const QString status = QString::number(outcome.err.httpStatus);
             // Any answer of the service itself will do, whatever its status.
             if (outcome.err.fromBackend) {
                 verboseDebug(QStringLiteral("failover server verified id=%1 status=%2").arg(QString::number(id), status));
                 m_failoverRunning = false;
                 emit failoverReady(true);
                 return;
             }
             verboseDebug(
                 QStringLiteral("failover server rejected, trying next id=%1 status=%2").arg(QString::number(id), status));
             probeNextServer();
         });
}
