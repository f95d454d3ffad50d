// Start-up server choice and failover across several local account services,
// discovered through the DNS stand-in (TXT) and the DNS-over-HTTPS stand-in.
#include "accountfixture.h"

#include "support/dnstestserver.h"
#include "support/dohtestserver.h"
#include "support/logcapture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using orvanto::test::AccountFixture;
using orvanto::test::AccountServiceMode;
using orvanto::test::DnsTestServer;
using orvanto::test::DohTestServer;
using orvanto::test::HttpResponse;
using orvanto::test::LocalAccountService;
using orvanto::test::LogCapture;

namespace {

// initTestCase() hands this name to the client and publish() stores the answers under it, so both
// sides have to use the same constant or lookups find nothing.
const QString kName = QStringLiteral("apiconfig.orvanto.test");

} // namespace

// The local servers live for the whole run, so their request counters keep growing; tests that
// check traffic take a baseline first and compare differences. Each test builds its own ApiClient,
// and the server id remembered between clients is the "net/api_server_id" setting.
class TestFailover : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void startupWithoutMemoryUsesDefault();
    void startupFindsRememberedServer();
    void startupRememberedIdGone();
    void startupResolveFailedKeepsMemory();
    void failoverSkipsServersThatAreNotTheService();
    void failoverExhaustedResolvesAfresh();
    void failoverReusesStartupList();
    void failoverThroughDoh();
    void failoverResolveFailed();

private:
    // Publishes the servers, in this order, with ids 1.. as TXT (and DoH) config.
    void publish(const QList<LocalAccountService *> &servers)
    {
        // Ids follow the position in the list, not the server: m_good is 4 in the default list but
        // 2 after publish({&m_impostor, &m_good}).
        QJsonArray list;
        for (int i = 0; i < servers.size(); ++i)
            list.append(QJsonObject{{"id", i + 1}, {"host", servers.at(i)->baseUrl()}});
        const QByteArray config = QJsonDocument(QJsonObject{{"api_servers", list}}).toJson(QJsonDocument::Compact);
        m_dns.setText(kName, config);
        m_doh.setTexts(kName, {config});
    }
    // Counts only the version requests used as failover probes, summed since the server started,
    // so callers subtract an earlier value.
    [[nodiscard]] int probesTo(LocalAccountService &s) const
    {
        return s.server().requestsTo(QStringLiteral("/v1/app/version")).size();
    }

    AccountFixture m_fx; // m_fx.service: the default address
    DnsTestServer m_dns;
    DohTestServer m_doh;
    // In the list published by init() these four carry the ids 1 to 4 in this order.
    LocalAccountService m_impostor;
    LocalAccountService m_edge;
    LocalAccountService m_failing;
    LocalAccountService m_good;
};

void TestFailover::initTestCase()
{
    if (!m_fx.ready())
        QSKIP(qPrintable(m_fx.why()));
    if (!m_dns.start())
        QSKIP(qPrintable(m_dns.errorString()));
    QVERIFY2(m_doh.start(), qPrintable(m_doh.errorString()));
    for (LocalAccountService *s : {&m_impostor, &m_edge, &m_failing, &m_good})
        QVERIFY2(s->start(), qPrintable(s->errorString()));
    // The modes are set once for the run. The impostor answers 200 yet is rejected, maintenance
    // gives 503 and is rejected, the server error gives 500 and is accepted. m_good keeps its
    // default mode.
    m_impostor.setMode(AccountServiceMode::Impostor);
    m_edge.setMode(AccountServiceMode::Maintenance);
    m_failing.setMode(AccountServiceMode::ServerError);

    net::EndpointConfig c = net::endpointConfig();
    c.txtName = kName;
    c.dnsServer = m_dns.address().toString();
    c.dohUrl = m_doh.requestUrl(kName).toString();
    net::setEndpointConfig(c);
}

// Undoes what single tests change: the DNS mode, the canned DoH status and the published list.
// Tests that need something else set it after this has run.
void TestFailover::init()
{
    m_fx.reset();
    m_dns.setMode(DnsTestServer::Mode::Answer);
    m_doh.setResponse(std::nullopt);
    publish({&m_impostor, &m_edge, &m_failing, &m_good});
}

// With no remembered id there is nothing to look up, so the default address is reported with id 0
// and no DNS query is spent.
void TestFailover::startupWithoutMemoryUsesDefault()
{
    const int queries = m_dns.queries().size();
    ApiClient client;
    QSignalSpy ready(&client, &ApiClient::startupServerReady);
    client.resolveStartupServer();
    QCOMPARE(ready.count(), 0); // from the event loop, never inside the call
    QVERIFY(ready.wait());
    QCOMPARE(client.baseUrl(), m_fx.service.baseUrl());
    QCOMPARE(client.serverId(), 0);
    QCOMPARE(m_dns.queries().size(), queries);
}

// Id 4 is m_good, the fourth server init() publishes.
void TestFailover::startupFindsRememberedServer()
{
    QSettings().setValue("net/api_server_id", 4);
    ApiClient client;
    QSignalSpy ready(&client, &ApiClient::startupServerReady);
    client.resolveStartupServer();
    // Allows ten seconds instead of the default five, since a lookup comes before the signal.
    QVERIFY(ready.wait(10000));
    QCOMPARE(client.baseUrl(), m_good.baseUrl());
    QCOMPARE(client.serverId(), 4);

    // Requests now go to the remembered server.
    const int before = m_good.server().requestCount();
    // Without a token the call fails, but the failure still comes from m_good: its request count
    // grows by exactly one.
    QSignalSpy failed(&client, &ApiClient::playlistsFailed);
    client.listPlaylists();
    QVERIFY(failed.wait()); // no token
    QCOMPARE(m_good.server().requestCount(), before + 1);
}

// The list resolves but holds only ids 1 to 4, so 17 is known to be gone: the client falls back to
// the default and the setting is removed.
void TestFailover::startupRememberedIdGone()
{
    QSettings().setValue("net/api_server_id", 17);
    // Has to exist before the client acts, or the line checked below would not be captured.
    LogCapture log;
    ApiClient client;
    QSignalSpy ready(&client, &ApiClient::startupServerReady);
    client.resolveStartupServer();
    QVERIFY(ready.wait(10000));
    QCOMPARE(client.baseUrl(), m_fx.service.baseUrl());
    QCOMPARE(client.serverId(), 0);
    QVERIFY(!QSettings().contains("net/api_server_id"));
    QVERIFY(log.warned("network", "startup server id gone using fallback id=17"));
}

void TestFailover::startupResolveFailedKeepsMemory()
{
    // Both ways of resolving must fail; with DNS alone broken the client would still get the list
    // over DoH.
    m_dns.setMode(DnsTestServer::Mode::ServerFailure);
    m_doh.setResponse(HttpResponse::withStatus(503));
    QSettings().setValue("net/api_server_id", 3);
    LogCapture log;
    ApiClient client;
    QSignalSpy ready(&client, &ApiClient::startupServerReady);
    client.resolveStartupServer();
    QVERIFY(ready.wait(10000));
    QCOMPARE(client.baseUrl(), m_fx.service.baseUrl());
    QCOMPARE(client.serverId(), 0);
    QVERIFY(log.warned("network", "startup server resolve failed using fallback"));
    // A failed lookup says nothing about whether id 3 still exists, so it stays stored although
    // the client itself runs on id 0.
    QCOMPARE(QSettings().value("net/api_server_id").toInt(), 3);

    // Until a server answers: then the current one (the default) is remembered.
    QSignalSpy failed(&client, &ApiClient::playlistsFailed);
    client.listPlaylists();
    QVERIFY(failed.wait());
    QCOMPARE(QSettings().value("net/api_server_id").toInt(), 0);
}

// Walks the list in order: id 1 and id 2 are probed and rejected, id 3 is accepted, and id 4 is
// never asked because the search stops at the first match.
void TestFailover::failoverSkipsServersThatAreNotTheService()
{
    const int impostor = probesTo(m_impostor), edge = probesTo(m_edge), failing = probesTo(m_failing);
    const int good = probesTo(m_good);
    LogCapture log;
    ApiClient client;
    client.setAccessToken(QStringLiteral("never-sent"));
    QSignalSpy ready(&client, &ApiClient::failoverReady);
    client.startFailover();
    client.startFailover(); // a second retry joins the running one
    QVERIFY(ready.wait(10000));
    QCOMPARE(ready.count(), 1);
    QCOMPARE(ready.at(0).at(0).toBool(), true);
    // A 500 that carries "X-Backend" is the service: accepted.
    QCOMPARE(client.baseUrl(), m_failing.baseUrl());
    QCOMPARE(client.serverId(), 3);
    QCOMPARE(QSettings().value("net/api_server_id").toInt(), 3);
    QCOMPARE(probesTo(m_impostor), impostor + 1);
    QCOMPARE(probesTo(m_edge), edge + 1);
    QCOMPARE(probesTo(m_failing), failing + 1);
    QCOMPARE(probesTo(m_good), good);
    // A token was set on the client, yet the probe carries none: a server is not given the token
    // before it has been verified.
    QVERIFY(!m_failing.server().lastRequest().hasHeader("Authorization"));
    QVERIFY(log.has("verbose", "failover server rejected, trying next id=1 status=200"));
    QVERIFY(log.has("verbose", "failover server rejected, trying next id=2 status=503"));
    QVERIFY(log.has("verbose", "failover server verified id=3 status=500"));
    QCOMPARE(client.resolver()->serverCount(), 0); // the service answered: the list is spent
}

void TestFailover::failoverExhaustedResolvesAfresh()
{
    publish({&m_impostor, &m_edge});
    LogCapture log;
    ApiClient client;
    QSignalSpy ready(&client, &ApiClient::failoverReady);
    // The first failover costs one query. The second costs another because the exhausted list was
    // dropped, and only that fresh lookup can reveal m_good.
    const int queries = m_dns.queries().size();
    client.startFailover();
    QVERIFY(ready.wait(10000));
    QCOMPARE(ready.at(0).at(0).toBool(), false);
    QVERIFY(log.has("network", "failover exhausted, all servers rejected"));
    QCOMPARE(client.baseUrl(), m_edge.baseUrl()); // left at the last one tried
    QCOMPARE(client.resolver()->serverCount(), 0);
    QCOMPARE(m_dns.queries().size(), queries + 1);

    publish({&m_impostor, &m_good});
    client.startFailover();
    QVERIFY(ready.wait(10000));
    // The same spy serves both rounds, so the second result is at index 1.
    QCOMPARE(ready.count(), 2);
    QCOMPARE(ready.at(1).at(0).toBool(), true);
    QCOMPARE(m_dns.queries().size(), queries + 2);
    QCOMPARE(client.baseUrl(), m_good.baseUrl());
}

void TestFailover::failoverReusesStartupList()
{
    QSettings().setValue("net/api_server_id", 2);
    LogCapture log;
    ApiClient client;
    QSignalSpy started(&client, &ApiClient::startupServerReady);
    client.resolveStartupServer();
    QVERIFY(started.wait(10000));
    // Start-up takes the remembered server by id alone; that it is in maintenance only matters to
    // the failover below.
    QCOMPARE(client.baseUrl(), m_edge.baseUrl());
    const int queries = m_dns.queries().size();

    QSignalSpy ready(&client, &ApiClient::failoverReady);
    client.startFailover();
    QVERIFY(ready.wait(10000));
    QCOMPARE(ready.at(0).at(0).toBool(), true);
    // The list fetched at start-up is still held, so failover reaches id 3 without another query.
    QCOMPARE(m_dns.queries().size(), queries);
    QVERIFY(log.has("verbose", "failover reusing resolved server list"));
    QCOMPARE(client.serverId(), 3);
}

void TestFailover::failoverThroughDoh()
{
    // A "no such name" reply from DNS does not end the lookup; the client goes on to ask DoH,
    // once.
    m_dns.setMode(DnsTestServer::Mode::NameError);
    publish({&m_impostor, &m_good});
    ApiClient client;
    QSignalSpy ready(&client, &ApiClient::failoverReady);
    const int doh = m_doh.requestCount();
    client.startFailover();
    QVERIFY(ready.wait(10000));
    QCOMPARE(ready.at(0).at(0).toBool(), true);
    QCOMPARE(m_doh.requestCount(), doh + 1);
    QCOMPARE(client.baseUrl(), m_good.baseUrl());
    QCOMPARE(client.serverId(), 2);
}

// When neither lookup gives a list, the signal still comes, once and with false, so a caller
// waiting for it is released. The address stays as it was, unlike after an exhausted list.
void TestFailover::failoverResolveFailed()
{
    m_dns.setMode(DnsTestServer::Mode::NameError);
    m_doh.setResponse(HttpResponse::withStatus(404));
    LogCapture log;
    ApiClient client;
    const QString before = client.baseUrl();
    QSignalSpy ready(&client, &ApiClient::failoverReady);
    client.startFailover();
    QVERIFY(ready.wait(10000));
    QCOMPARE(ready.count(), 1);
    QCOMPARE(ready.at(0).at(0).toBool(), false);
    QVERIFY(log.warned("network", "failover endpoint resolve failed"));
    QCOMPARE(client.baseUrl(), before);
}

// Runs the tests under a QCoreApplication, whose event loop the signal waits need, without a
// display. The moc include after it is required because the Q_OBJECT class is defined in a source
// file.
QTEST_GUILESS_MAIN(TestFailover)
#include "tst_failover.moc"
