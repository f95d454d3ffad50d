#pragma once

#include "account/apiclient.h"
#include "logger/logger.h"
#include "net/endpointresolver.h"
#include "net/httpclient.h"
#include "support/localaccountservice.h"
#include "support/testca.h"
#include "support/testenv.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSettings>
#include <QSignalSpy>
#include <QString>

namespace orvanto::test {

// One test's world: its own settings (Env: TestEnv, or WidgetTestEnv for
// screens), the test CA trusted, a local account service over TLS and the
// client's default address pointing at it.
// Construct as a member of the test object; check ready() in initTestCase.
template <typename Env>
class BasicAccountFixture {
public:
    BasicAccountFixture()
    {
        QCoreApplication::setApplicationName(QStringLiteral("Orvanto"));
        QCoreApplication::setApplicationVersion(QStringLiteral("4.3.0"));
        // Loopback counts as the service's own domain (read once per process).
        trustLocalhost();
        TestCa *ca = TestCa::shared();
        if (!ca->isValid()) {
            m_why = ca->errorString();
            return;
        }
        ca->installAsDefault();
        if (!service.start()) {
            m_why = service.errorString();
            return;
        }
        net::EndpointConfig config = net::buildEndpointConfig();
        config.defaultApiBase = service.baseUrl();
        // Nothing answers DNS here: discovery tests set their own stand-ins.
        config.dnsServer = QStringLiteral("127.0.0.1");
        config.dohUrl = QStringLiteral("https://localhost:1/resolve");
        net::setEndpointConfig(config);
        m_ready = true;
    }
    ~BasicAccountFixture()
    {
        net::resetEndpointConfig();
        TestCa::shared()->restoreDefaultConfiguration();
    }
    BasicAccountFixture(const BasicAccountFixture &) = delete;
    BasicAccountFixture &operator=(const BasicAccountFixture &) = delete;

    [[nodiscard]] bool ready() const { return m_ready; }
    [[nodiscard]] QString why() const { return m_why; }

    // Fresh settings, verbose logging (every line of the client is written).
    void reset()
    {
        env.resetSettings();
        trustLocalhost();
        logger::setLevel(5);
    }

    static void trustLocalhost()
    {
        QSettings().setValue(QStringLiteral("net/service_domain"), QStringLiteral("localhost"));
    }

    Env env;
    LocalAccountService service;

private:
    bool m_ready = false;
    QString m_why;
};

using AccountFixture = BasicAccountFixture<TestEnv>;

// Sends a tagged request the way the client does and classifies its reply.
inline ApiClient::ReplyOutcome exchange(ApiClient &client, const QUrl &url, int timeoutMs = 10000)
{
    QNetworkRequest request = ApiClient::makeRequest(url);
    ApiClient::tagRequest(request, "GET", "probe", timeoutMs);
    QNetworkReply *reply = net::HttpClient::instance()->manager()->get(request);
    QSignalSpy done(reply, &QNetworkReply::finished);
    if (!reply->isFinished())
        done.wait(timeoutMs + 5000);
    const QByteArray body = reply->readAll();
    const ApiClient::ReplyOutcome outcome = client.classifyReply(reply, body);
    delete reply;
    return outcome;
}

} // namespace orvanto::test
