#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

class QDnsLookup;
class QNetworkReply;
class QTimer;

namespace net {

// Where the account service and its discovery live. The defaults are build
// settings (CMake cache: ORVANTO_ACCOUNT_SERVICE_URL, ORVANTO_ENDPOINT_TXT_NAME,
// ORVANTO_ENDPOINT_DOH_URL, ORVANTO_ENDPOINT_DNS_SERVER,
// ORVANTO_ACCOUNT_SERVICE_CA_FILE).
struct EndpointConfig {
    QString defaultApiBase; // https scheme and host, paths "/v1/..." are appended
    // PEM file of one more authority trusted for account service requests
    // only (the local demo's); empty in release builds.
    QString serviceCaFile;
    QString txtName;        // DNS name whose TXT record holds the server list
    QString dohUrl;         // complete DNS-over-HTTPS JSON request for that record
    QString dnsServer;      // IPv4 address of the resolver asked for the TXT record (port 53)
    int txtTimeoutMs = 5000;
};

// The values compiled in.
[[nodiscard]] EndpointConfig buildEndpointConfig();
// The values in use: the build's unless replaced by setEndpointConfig.
[[nodiscard]] EndpointConfig endpointConfig();
// Tests and tools point discovery at their own stand-ins; process-wide, any
// thread, read by resolvers and clients made afterwards (the resolver reads it
// at every start()).
void setEndpointConfig(const EndpointConfig &config);
void resetEndpointConfig();

[[nodiscard]] QString defaultApiBase();
// "net/api_server_id"; 0 when absent (the default address).
[[nodiscard]] int savedServerId();
void rememberServerId(int id);
void clearSavedServerId();

// Trims, drops one pair of surrounding double quotes (texts longer than one
// byte only), turns \" into ", trims again.
[[nodiscard]] QByteArray unquoteTxt(const QByteArray &text);

// Whether a discovered server address may receive passwords and tokens: a
// valid https address whose host belongs to the account service's domain
// (logger::isServiceHost).
[[nodiscard]] bool isAcceptableServerHost(const QString &host);

// Finds the account service's servers: a TXT record from a public resolver,
// with DNS over HTTPS as fallback. GUI thread (or any one thread with an
// event loop); answers with one resolved() per start().
class EndpointResolver : public QObject {
    Q_OBJECT
public:
    struct Server {
        int id = 0;
        QString host; // base address; empty for the empty value
    };

    explicit EndpointResolver(QObject *parent = nullptr);
    ~EndpointResolver() override;
    EndpointResolver(const EndpointResolver &) = delete;
    EndpointResolver &operator=(const EndpointResolver &) = delete;

    void start();
    void resetSession();
    // The server at the cursor, advancing it; the empty value past the end.
    [[nodiscard]] Server nextServer();
    [[nodiscard]] Server serverById(int id) const;
    [[nodiscard]] int serverCount() const;
    // The configuration document's reader; true when it replaced the list.
    bool applyConfig(const QByteArray &json, const QString &via);

signals:
    void resolved(bool ok);

private:
    void onTxtFinished();
    void onTxtTimeout();
    void queryDoh();
    void onDohFinished(QNetworkReply *reply);
    void finish(bool ok);

    QDnsLookup *m_lookup = nullptr;
    QTimer *m_timer = nullptr;
    QList<Server> m_servers;
    int m_cursor = 0;
    // Bumped by every start(): a DNS-over-HTTPS answer of an earlier one is dropped.
    quint64 m_generation = 0;
};

} // namespace net
