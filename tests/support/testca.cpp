/*
 * Builds a small certificate chain by running openssl in a temporary folder, then loads the files
 * into Qt's TLS types. Generation runs in a fixed order: extensions file, self-signed CA, server
 * request, signature, loading; the first failing step stops it and leaves its reason in the error
 * text. The server and client configurations are derived from the loaded objects, so they are
 * useful only once generation has succeeded. The CA can also be put into the process-wide default,
 * which is saved first and put back later.
 */
#include "support/testca.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

namespace orvanto::test {

// Writes *error only on failure, so the pointer must be valid. The TLS configuration is handed
// over before the server starts listening.
bool startWithSharedCa(HttpTestServer &server, QString *error, HttpTestServer::ThreadMode mode)
{
    TestCa *ca = TestCa::shared();
    if (!ca->isValid()) {
        *error = ca->errorString();
        return false;
    }
    server.setTlsConfiguration(ca->serverConfiguration());
    if (!server.start(mode)) {
        *error = server.errorString();
        return false;
    }
    return true;
}

namespace {

constexpr int kOpensslTimeoutMs = 30000;

// An unreadable file gives empty bytes, from which Qt makes a null certificate or key; generate()
// checks for that.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TestCa::TestCa() = default;

TestCa::~TestCa()
{
    // Without this, the process-wide default would go on trusting the CA after its object is gone.
    restoreDefaultConfiguration();
}

bool TestCa::opensslAvailable()
{
    return !QStandardPaths::findExecutable(QStringLiteral("openssl")).isEmpty();
}

// Runs one openssl command inside m_dir, which must exist by then; that is why generate() can pass
// bare file names. Standard output and error are merged so that the error text holds whatever
// openssl printed, after the sub-command's name.
bool TestCa::run(const QStringList &args)
{
    QProcess p;
    p.setWorkingDirectory(m_dir->path());
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStandardPaths::findExecutable(QStringLiteral("openssl")), args);
    // Starting and finishing each get the full time-out. The exit code means something only after
    // a normal exit, so a crash is checked for separately.
    if (!p.waitForStarted(kOpensslTimeoutMs) || !p.waitForFinished(kOpensslTimeoutMs)
        || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        m_error = QStringLiteral("openssl %1 failed: %2")
                      .arg(args.value(0), QString::fromLocal8Bit(p.readAll()).trimmed());
        return false;
    }
    return true;
}

bool TestCa::generate()
{
    // A second call after success keeps the existing certificates. After a failure it starts
    // afresh, and assigning m_dir below removes the earlier folder.
    if (isValid())
        return true;
    if (!opensslAvailable()) {
        m_error = QStringLiteral("the openssl command is not installed");
        return false;
    }
    m_dir = std::make_unique<QTemporaryDir>();
    if (!m_dir->isValid()) {
        m_error = QStringLiteral("no temporary folder for the test CA");
        return false;
    }
    {
        // The block closes the file, and so flushes it, before openssl reads it.
        QFile ext(m_dir->filePath(QStringLiteral("server.ext")));
        if (!ext.open(QIODevice::WriteOnly)) {
            m_error = QStringLiteral("cannot write the certificate extensions");
            return false;
        }
        // Clients match the host they connect to against subjectAltName, and an IP address needs
        // an IP entry of its own: a DNS entry for localhost would not cover 127.0.0.1.
        ext.write("basicConstraints=critical,CA:FALSE\n"
                  "keyUsage=critical,digitalSignature,keyEncipherment\n"
                  "extendedKeyUsage=serverAuth\n"
                  "subjectAltName=IP:127.0.0.1,DNS:localhost\n");
    }
    // EC keys: generated in milliseconds, unlike RSA.
    const QStringList ec = {QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                            QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes")};
    // The self-signed CA comes first because the signing step needs its key and certificate.
    // "-nodes" leaves the keys unencrypted, so openssl asks for no passphrase and QSslKey needs
    // none.
    if (!run(QStringList{QStringLiteral("req"), QStringLiteral("-x509")} + ec
             + QStringList{QStringLiteral("-keyout"), QStringLiteral("ca.key"), QStringLiteral("-out"),
                           QStringLiteral("ca.pem"), QStringLiteral("-days"), QStringLiteral("2"),
                           QStringLiteral("-subj"), QStringLiteral("/CN=Orvanto Test CA"),
                           QStringLiteral("-addext"), QStringLiteral("basicConstraints=critical,CA:TRUE"),
                           QStringLiteral("-addext"), QStringLiteral("keyUsage=critical,keyCertSign,cRLSign")}))
        return false;
    if (!run(QStringList{QStringLiteral("req")} + ec
             + QStringList{QStringLiteral("-keyout"), QStringLiteral("server.key"), QStringLiteral("-out"),
                           QStringLiteral("server.csr"), QStringLiteral("-subj"), QStringLiteral("/CN=localhost")}))
        return false;
    // Signs the request with the CA key. The extensions come from server.ext, as the request
    // itself carries no subjectAltName.
    if (!run({QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"), QStringLiteral("server.csr"),
              QStringLiteral("-CA"), QStringLiteral("ca.pem"), QStringLiteral("-CAkey"), QStringLiteral("ca.key"),
              QStringLiteral("-CAcreateserial"), QStringLiteral("-out"), QStringLiteral("server.pem"),
              QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-extfile"),
              QStringLiteral("server.ext")}))
        return false;

    m_ca = QSslCertificate(readAll(caCertificatePath()), QSsl::Pem);
    m_cert = QSslCertificate(readAll(serverCertificatePath()), QSsl::Pem);
    // The algorithm has to be given and must match the key type made above; another one would
    // yield a null key.
    m_key = QSslKey(readAll(serverKeyPath()), QSsl::Ec, QSsl::Pem);
    if (m_ca.isNull() || m_cert.isNull() || m_key.isNull()) {
        m_error = QStringLiteral("the generated certificate or key could not be read");
        m_ca.clear();
        return false;
    }
    return true;
}

bool TestCa::isValid() const
{
    return !m_ca.isNull() && !m_cert.isNull() && !m_key.isNull();
}

QString TestCa::errorString() const
{
    return m_error;
}

QString TestCa::caCertificatePath() const
{
    // A path is returned as soon as the folder exists, even if generation failed before the file
    // was written.
    return m_dir ? m_dir->filePath(QStringLiteral("ca.pem")) : QString();
}

QString TestCa::serverCertificatePath() const
{
    return m_dir ? m_dir->filePath(QStringLiteral("server.pem")) : QString();
}

QString TestCa::serverKeyPath() const
{
    return m_dir ? m_dir->filePath(QStringLiteral("server.key")) : QString();
}

QSslCertificate TestCa::caCertificate() const
{
    return m_ca;
}

QSslCertificate TestCa::serverCertificate() const
{
    return m_cert;
}

QSslKey TestCa::serverKey() const
{
    return m_key;
}

QSslConfiguration TestCa::serverConfiguration() const
{
    QSslConfiguration c = QSslConfiguration::defaultConfiguration();
    c.setLocalCertificate(m_cert);
    c.setPrivateKey(m_key);
    // The server's own certificate goes first, followed by its issuer.
    c.setLocalCertificateChain({m_cert, m_ca});
    // The server asks its clients for no certificate; this does not affect how clients check the
    // server.
    c.setPeerVerifyMode(QSslSocket::VerifyNone);
    return c;
}

QSslConfiguration TestCa::clientConfiguration() const
{
    QSslConfiguration c = QSslConfiguration::defaultConfiguration();
    c.addCaCertificate(m_ca);
    return c;
}

void TestCa::installAsDefault()
{
    // A second install would save a default that already holds the CA, and restoring could then no
    // longer remove it.
    if (!isValid() || m_installed)
        return;
    m_savedDefault = QSslConfiguration::defaultConfiguration();
    QSslConfiguration c = m_savedDefault;
    c.addCaCertificate(m_ca);
    QSslConfiguration::setDefaultConfiguration(c);
    m_installed = true;
}

void TestCa::restoreDefaultConfiguration()
{
    if (!m_installed)
        return;
    // Puts back the whole saved configuration, so changes made to the default since the install
    // are lost too.
    QSslConfiguration::setDefaultConfiguration(m_savedDefault);
    m_installed = false;
}

TestCa *TestCa::shared()
{
    // The static is initialised once, even with several threads calling. A failed generation is
    // not retried here: callers still get a non-null pointer, owned by this function, to an object
    // that is not valid.
    static const std::unique_ptr<TestCa> ca = [] {
        auto made = std::make_unique<TestCa>();
        (void)made->generate();
        return made;
    }();
    return ca.get();
}

} // namespace orvanto::test
