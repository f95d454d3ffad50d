#pragma once

#include "support/httptestserver.h"

#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace orvanto::test {

// Starts a test server over TLS with the shared CA's certificate (hosts
// 127.0.0.1 and localhost); false with *error when the CA or the port fails.
[[nodiscard]] bool startWithSharedCa(HttpTestServer &server, QString *error,
                                     HttpTestServer::ThreadMode mode = HttpTestServer::ThreadMode::CurrentThread);

// A throw-away certificate authority and a server certificate for
// 127.0.0.1 and localhost, made with the openssl command at test time into a
// temporary folder (removed with the object). Tests that need TLS skip when
// the command is missing:
//     TestCa ca;
//     if (!ca.generate()) QSKIP(qPrintable(ca.errorString()));
class TestCa {
public:
    TestCa();
    ~TestCa();
    TestCa(const TestCa &) = delete;
    TestCa &operator=(const TestCa &) = delete;

    [[nodiscard]] static bool opensslAvailable();

    // Makes the CA and the server certificate; false with errorString() on failure.
    [[nodiscard]] bool generate();
    [[nodiscard]] bool isValid() const;
    [[nodiscard]] QString errorString() const;

    [[nodiscard]] QString caCertificatePath() const;
    [[nodiscard]] QString serverCertificatePath() const;
    [[nodiscard]] QString serverKeyPath() const;
    [[nodiscard]] QSslCertificate caCertificate() const;
    [[nodiscard]] QSslCertificate serverCertificate() const;
    [[nodiscard]] QSslKey serverKey() const;

    // For HttpTestServer::setTlsConfiguration.
    [[nodiscard]] QSslConfiguration serverConfiguration() const;
    // The default client configuration with the test CA added to its trusted
    // roots; peer verification stays on. A QNetworkAccessManager that already
    // failed a handshake with the server keeps failing on that host and port,
    // whatever the next request's configuration: use a fresh manager.
    [[nodiscard]] QSslConfiguration clientConfiguration() const;
    // Adds the test CA to the process-wide default configuration, so code
    // under test that keeps the platform default trusts the test server.
    // Undone by restoreDefaultConfiguration() or the destructor.
    void installAsDefault();
    void restoreDefaultConfiguration();

    // One CA per test process, made on first use; check isValid() and errorString().
    [[nodiscard]] static TestCa *shared();

private:
    bool run(const QStringList &args);

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_error;
    QSslCertificate m_ca;
    QSslCertificate m_cert;
    QSslKey m_key;
    bool m_installed = false;
    QSslConfiguration m_savedDefault;
};

} // namespace orvanto::test
