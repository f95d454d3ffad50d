// Endpoint discovery: the configuration document, the TXT lookup against a
// DNS stand-in on port 53 of a loopback address, and the DNS-over-HTTPS
// fallback against a local stand-in.
#include "logger/logger.h"
#include "net/endpointresolver.h"
#include "support/dnstestserver.h"
#include "support/dohtestserver.h"
#include "support/logcapture.h"
#include "support/testca.h"
#include "support/testenv.h"

#include <QCoreApplication>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

using net::EndpointResolver;
using orvanto::test::DnsTestServer;
using orvanto::test::DohTestServer;
using orvanto::test::HttpResponse;
using orvanto::test::LogCapture;

namespace {

const QString kName = QStringLiteral("apiconfig.orvanto.test");
// The two documents use different ids, 1 and 2 here and 9 below, so the resulting list shows which
// source it came from.
const QByteArray kTxtConfig = R"({"api_servers":[{"id":1,"host":"https://one.localhost"},{"id":2,"host":"https://two.localhost"}]})";
const QByteArray kDohConfig = R"({"api_servers":[{"id":9,"host":"https://doh.localhost"}],"web_host":"https://w"})";

// Walks the resolver's cursor to its end and collects the ids. An empty host marks the end, not an
// id of 0, since a server without a usable id also reads 0. Afterwards nextServer() has nothing
// left to give.
QList<int> ids(EndpointResolver &resolver)
{
    QList<int> out;
    for (EndpointResolver::Server s = resolver.nextServer(); !s.host.isEmpty(); s = resolver.nextServer())
        out.append(s.id);
    return out;
}

} // namespace

class TestEndpointResolver : public QObject {
    Q_OBJECT

public:
    // A QSettings made without arguments finds its store through the application name, so this is
    // set before initTestCase makes its first one.
    TestEndpointResolver() { QCoreApplication::setApplicationName(QStringLiteral("Orvanto")); }

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void unquote_data();
    void unquote();
    void config_data();
    void config();
    void rejectedConfigKeepsList();
    void cursorWalksOnce();
    void serverMemory();
    void legacyKeysDropped();
    void txtRecord_data();
    void txtRecord();
    void txtFallsBackToDoh_data();
    void txtFallsBackToDoh();
    void dohFailures_data();
    void dohFailures();

private:
    void useStandIns(int txtTimeoutMs = 3000)
    {
        net::EndpointConfig c = net::buildEndpointConfig();
        c.txtName = kName;
        c.dnsServer = m_dns.address().toString();
        c.dohUrl = m_doh.requestUrl(kName).toString();
        c.txtTimeoutMs = txtTimeoutMs;
        net::setEndpointConfig(c);
    }

    orvanto::test::TestEnv m_env;
    DnsTestServer m_dns;
    DohTestServer m_doh;
    bool m_haveDns = false;
};

void TestEndpointResolver::initTestCase()
{
    // Discovered hosts must belong to the service's domain: loopback here.
    QSettings().setValue(QStringLiteral("net/service_domain"), QStringLiteral("localhost"));
    // Fails early if the setting does not take effect, as every host in the test documents would
    // then be dropped as foreign.
    QVERIFY(logger::isServiceHost(QStringLiteral("one.localhost")));
    m_haveDns = m_dns.start();
    if (m_haveDns) {
        orvanto::test::TestCa::shared()->installAsDefault();
        m_haveDns = m_doh.start();
    }
}

void TestEndpointResolver::init()
{
    m_env.resetSettings();
    // The reset above also removes the domain set in initTestCase, so it is written again.
    QSettings().setValue(QStringLiteral("net/service_domain"), QStringLiteral("localhost"));
    // Many checks look for verbose log lines, so the level has to let these through.
    logger::setLevel(5);
    m_dns.setMode(DnsTestServer::Mode::Answer);
    m_dns.setDelayMs(0);
    m_dns.setRecords(kName, {});
    m_doh.setResponse(std::nullopt);
    m_doh.setTexts(kName, {kDohConfig});
    // Starts the request count at 0, which the checks for no request or exactly one rely on.
    m_doh.server().clearRequests();
}

void TestEndpointResolver::cleanupTestCase()
{
    net::resetEndpointConfig();
    orvanto::test::TestCa::shared()->restoreDefaultConfiguration();
}

void TestEndpointResolver::unquote_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("plain") << QByteArray(" {\"a\":1} ") << QByteArray("{\"a\":1}");
    // The outer blanks go first, then the enclosing quotes, then each escaped inner quote becomes
    // a plain one.
    QTest::newRow("quoted, inner quotes escaped") << QByteArray(R"( "{\"a\":\"b\"}" )") << QByteArray(R"({"a":"b"})");
    // The single character is both first and last; stripping a pair needs at least two characters,
    // so it stays.
    QTest::newRow("one quote stays") << QByteArray("\"") << QByteArray("\"");
    QTest::newRow("two quotes") << QByteArray("\"\"") << QByteArray();
    // Trimming takes place on both sides of the unquoting: the blanks inside the quotes go too.
    QTest::newRow("space inside quotes trimmed") << QByteArray("\" x \"") << QByteArray("x");
    QTest::newRow("opening quote only") << QByteArray("\"abc") << QByteArray("\"abc");
}

void TestEndpointResolver::unquote()
{
    QFETCH(QByteArray, text);
    QTEST(net::unquoteTxt(text), "expected");
}

void TestEndpointResolver::config_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QList<int>>("ids");

    QTest::newRow("two servers") << kTxtConfig << true << QList<int>{1, 2};
    // An id that is missing, a string or a fraction reads as 0, and the server is still used: only
    // the host decides that.
    QTest::newRow("missing or odd ids read 0")
        << QByteArray(R"({"api_servers":[{"host":"https://a.localhost"},{"id":"3","host":"https://b.localhost"},
                         {"id":2.5,"host":"https://c.localhost"}]})")
        << true << QList<int>{0, 0, 0};
    // Of five entries four fall out: no host, an empty host, a number as host, and an entry that
    // is no object. The rest of the list survives.
    QTest::newRow("entries without host skipped")
        << QByteArray(R"({"api_servers":[{"id":1},{"id":2,"host":""},{"id":3,"host":5},7,{"id":4,"host":"https://d.localhost"}]})")
        << true << QList<int>{4};
    QTest::newRow("no usable host") << QByteArray(R"({"api_servers":[{"id":1},{"id":2,"host":""}]})") << false
                                    << QList<int>{};
    QTest::newRow("plain http is skipped")
        << QByteArray(R"({"api_servers":[{"id":1,"host":"http://a.localhost"},{"id":2,"host":"https://b.localhost"}]})")
        << true << QList<int>{2};
    // Merely starting with the service's domain is not enough, nor is ending in it without a dot
    // before it. As no entry is left, the whole document is rejected.
    QTest::newRow("foreign domains are skipped")
        << QByteArray(R"({"api_servers":[{"id":1,"host":"https://localhost.attacker.example"},
                         {"id":2,"host":"https://evillocalhost"},{"id":3,"host":"not an address"}]})")
        << false << QList<int>{};
    QTest::newRow("not JSON") << QByteArray("{\"api_servers\":[") << false << QList<int>{};
    QTest::newRow("top level array") << QByteArray(R"([{"id":1,"host":"https://a.localhost"}])") << false
                                     << QList<int>{};
    QTest::newRow("no list") << QByteArray(R"({"web_host":"https://a.localhost"})") << false << QList<int>{};
}

void TestEndpointResolver::config()
{
    QFETCH(QByteArray, json);
    EndpointResolver resolver;
    QTEST(resolver.applyConfig(json, QStringLiteral("test")), "accepted");
    // On a new resolver a rejected document leaves the list empty, so the expected ids of those
    // rows are empty too.
    QTEST(ids(resolver), "ids");
}

void TestEndpointResolver::rejectedConfigKeepsList()
{
    LogCapture log;
    EndpointResolver resolver;
    QVERIFY(resolver.applyConfig(kTxtConfig, "first"));
    // Well formed but without a server, so it is refused and the list from the first call has to
    // survive, which the count of 2 below shows.
    QVERIFY(!resolver.applyConfig(R"({"api_servers":[]})", "second"));
    QVERIFY(log.has("verbose", "config has no api_servers via=second"));
    QCOMPARE(resolver.serverCount(), 2);
    QCOMPARE(resolver.serverById(2).host, QStringLiteral("https://two.localhost"));
    // An unknown id gives a server with an empty host, the same mark that nextServer() uses for
    // the end.
    QVERIFY(resolver.serverById(5).host.isEmpty());
}

void TestEndpointResolver::cursorWalksOnce()
{
    LogCapture log;
    EndpointResolver resolver;
    QVERIFY(resolver.applyConfig(kTxtConfig, "test"));
    QCOMPARE(resolver.nextServer().id, 1);
    // The logged index counts from 1, so the first server is 1 of 2.
    QVERIFY(log.has("verbose", "selecting server index=1 count=2 id=1"));
    QCOMPARE(resolver.nextServer().id, 2);
    QVERIFY(resolver.nextServer().host.isEmpty());
    // Asked a second time past the end: the cursor stays there and does not wrap round to the
    // first server.
    QVERIFY(resolver.nextServer().host.isEmpty());
    resolver.resetSession();
    // The reset drops the list itself, not just the position in it.
    QCOMPARE(resolver.serverCount(), 0);
    QVERIFY(log.has("verbose", "resetting resolver session"));
}

void TestEndpointResolver::serverMemory()
{
    LogCapture log;
    QCOMPARE(net::savedServerId(), 0);
    // 0 is also what savedServerId() returns with nothing stored, so no key is written for it.
    net::rememberServerId(0); // same as nothing stored
    QVERIFY(!QSettings().contains("net/api_server_id"));
    net::rememberServerId(3);
    QCOMPARE(net::savedServerId(), 3);
    QCOMPARE(log.messages("verbose").filter("remembered reachable server id=3").size(), 1);
    net::rememberServerId(3);
    // Storing the same id again logs nothing new, so the count of matching lines stays at 1.
    QCOMPARE(log.messages("verbose").filter("remembered reachable server").size(), 1);
    net::clearSavedServerId();
    QVERIFY(!QSettings().contains("net/api_server_id"));
    QVERIFY(log.has("verbose", "cleared saved server id"));
}

void TestEndpointResolver::legacyKeysDropped()
{
    // Both keys have to be there before the resolver is made, because its constructor is what
    // removes them.
    QSettings().setValue("net/web_host", "https://old.example");
    QSettings().setValue("net/api_server_host", "https://old.example");
    LogCapture log;
    EndpointResolver resolver;
    QVERIFY(!QSettings().contains("net/web_host"));
    QVERIFY(!QSettings().contains("net/api_server_host"));
    QVERIFY(log.has("verbose", "dropped legacy host settings"));
}

void TestEndpointResolver::txtRecord_data()
{
    // The outer list holds the records, each inner list the character strings of one record.
    QTest::addColumn<QList<QList<QByteArray>>>("records");
    QTest::newRow("one string") << QList<QList<QByteArray>>{{kTxtConfig}};
    // A TXT string holds at most 255 bytes, so longer documents come in pieces. Cut after 40
    // bytes, neither piece parses alone; they have to be joined without anything in between.
    QTest::newRow("two strings that only together are JSON")
        << QList<QList<QByteArray>>{{kTxtConfig.left(40), kTxtConfig.mid(40)}};
    QTest::newRow("quoted with escaped quotes")
        << QList<QList<QByteArray>>{{'"' + QByteArray(kTxtConfig).replace("\"", "\\\"") + '"'}};
    // A record that is no configuration is passed over and the next one is tried.
    QTest::newRow("first record unusable") << QList<QList<QByteArray>>{{"v=spf1 -all"}, {kTxtConfig}};
}

void TestEndpointResolver::txtRecord()
{
    if (!m_haveDns)
        QSKIP(qPrintable(m_dns.errorString()));
    QFETCH(QList<QList<QByteArray>>, records);
    m_dns.setRecords(kName, records);
    useStandIns();
    LogCapture log;
    EndpointResolver resolver;
    QSignalSpy resolved(&resolver, &EndpointResolver::resolved);
    resolver.start();
    // wait() only notices signals sent after it was called, so start() has to return before the
    // result is announced.
    QVERIFY(resolved.wait(10000));
    QCOMPARE(resolved.at(0).at(0).toBool(), true);
    QCOMPARE(ids(resolver), (QList<int>{1, 2}));
    QCOMPARE(m_doh.requestCount(), 0);
    QVERIFY(m_dns.queries().contains(kName));
    QVERIFY(log.has("verbose", QStringLiteral("querying txt nameserver=%1").arg(m_dns.address().toString())));
    QVERIFY(log.has("verbose", QStringLiteral("parsed config via=%1 servers=2").arg(m_dns.address().toString())));
    QVERIFY(log.has("verbose", "resolution finished result=success"));
}

// Each row makes the TXT lookup fail in another way and names the log line that tells the reason.
// The mode travels as an int and is cast back in the test.
void TestEndpointResolver::txtFallsBackToDoh_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QList<QList<QByteArray>>>("records");
    QTest::addColumn<int>("delayMs");
    QTest::addColumn<QString>("why");
    QTest::newRow("name unknown") << int(DnsTestServer::Mode::NameError) << QList<QList<QByteArray>>{} << 0
                                  << "txt lookup failed error=";
    QTest::newRow("server failure") << int(DnsTestServer::Mode::ServerFailure) << QList<QList<QByteArray>>{} << 0
                                    << "txt lookup failed error=";
    // The first record is a lone quote and no JSON; the second parses, but its server has no host.
    QTest::newRow("no usable record") << int(DnsTestServer::Mode::Answer)
                                      << QList<QList<QByteArray>>{{"\""}, {R"({"api_servers":[{"id":1}]})"}} << 0
                                      << "no usable txt config falling back to doh";
    // Answered only after the wait is over.
    QTest::newRow("too slow") << int(DnsTestServer::Mode::Answer) << QList<QList<QByteArray>>{{kTxtConfig}} << 1500
                              << "txt lookup timed out";
}

void TestEndpointResolver::txtFallsBackToDoh()
{
    if (!m_haveDns)
        QSKIP(qPrintable(m_dns.errorString()));
    QFETCH(int, mode);
    QFETCH(QList<QList<QByteArray>>, records);
    QFETCH(int, delayMs);
    QFETCH(QString, why);
    m_dns.setMode(DnsTestServer::Mode(mode));
    m_dns.setRecords(kName, records);
    m_dns.setDelayMs(delayMs);
    // The slow row answers after 1500 ms and the resolver waits just 300, so the timeout comes
    // first. The other rows get 3 s, so that they fail for their own reason.
    useStandIns(delayMs > 0 ? 300 : 3000);
    LogCapture log;
    EndpointResolver resolver;
    QSignalSpy resolved(&resolver, &EndpointResolver::resolved);
    resolver.start();
    QVERIFY(resolved.wait(10000));
    // Falling back must not announce the failed first attempt: there is one signal, for the final
    // result.
    QCOMPARE(resolved.count(), 1);
    QCOMPARE(resolved.at(0).at(0).toBool(), true);
    // Id 9 exists only in the DoH document. In the slow row it also shows that the late TXT answer
    // was not used.
    QCOMPARE(ids(resolver), QList<int>{9});
    QCOMPARE(m_doh.requestCount(), 1);
    QCOMPARE(m_doh.server().lastRequest().queryValue("name"), kName);
    QVERIFY2(log.has("verbose", why), qPrintable(log.messages("verbose").join('\n')));
    QVERIFY(log.has("verbose", "querying txt via doh"));
    QVERIFY(log.has("verbose", "parsed config via=DoH servers=1"));
}

void TestEndpointResolver::dohFailures_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("why");
    // The body is valid JSON, so only the status can be the reason for the failure.
    QTest::newRow("404") << 404 << QByteArray("{}") << "doh request failed http=404";
    QTest::newRow("not JSON") << 200 << QByteArray("<html>") << "doh response not valid json";
    QTest::newRow("not an object") << 200 << QByteArray("[]") << "doh response not valid json";
    QTest::newRow("no Answer") << 200 << QByteArray(R"({"Status":3})") << "no usable config in doh answers";
    // The first answer unquotes to a bare x, which is no JSON, and the second has no data at all.
    QTest::newRow("unusable answers") << 200 << QByteArray(R"({"Status":0,"Answer":[{"data":"\"x\""},{"type":16}]})")
                                      << "no usable config in doh answers";
}

void TestEndpointResolver::dohFailures()
{
    if (!m_haveDns)
        QSKIP(qPrintable(m_dns.errorString()));
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QString, why);
    // With the TXT lookup failing too, the DoH answer alone decides the outcome.
    m_dns.setMode(DnsTestServer::Mode::NameError);
    m_doh.setResponse(HttpResponse::json(body, status));
    useStandIns();
    LogCapture log;
    EndpointResolver resolver;
    // Gives the resolver a list beforehand, so that the count of 0 after the failure shows it was
    // dropped.
    QVERIFY(resolver.applyConfig(kTxtConfig, "earlier"));
    QSignalSpy resolved(&resolver, &EndpointResolver::resolved);
    resolver.start();
    QVERIFY(resolved.wait(10000));
    QCOMPARE(resolved.count(), 1);
    QCOMPARE(resolved.at(0).at(0).toBool(), false);
    QCOMPARE(resolver.serverCount(), 0); // start() forgot the earlier list
    QVERIFY2(log.has("verbose", why), qPrintable(log.messages("verbose").join('\n')));
    // A total failure is a warning in the network category, besides the verbose lines, so it is
    // also seen where verbose logging is off.
    QVERIFY(log.warned("network", "endpoint resolution failed, backend unreachable"));
    QVERIFY(log.has("verbose", "resolution finished result=failed"));
}

QTEST_GUILESS_MAIN(TestEndpointResolver)
#include "tst_endpointresolver.moc"
