#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>

class QUdpSocket;

namespace orvanto::test {

// A stand-in DNS server answering TXT queries over UDP on port 53 of a
// loopback address (Qt's QDnsLookup can ask no other port). Binding port 53
// needs root, as tests and CI run; start() fails otherwise and tests skip.
// Each server takes an address of 127.53.0.0/16 picked at run time, so test
// processes running side by side never share one.
//
//     DnsTestServer dns;
//     if (!dns.start()) QSKIP(qPrintable(dns.errorString()));
//     dns.setRecords("config.example", {{R"({"api_servers":[)", R"(...]})"}});
//     ... QDnsLookup with nameserver dns.address() ...
//
// Answers fit one UDP message (512 bytes); a larger one is sent with the
// truncation flag and no records. Serves from the creating thread's event loop.
class DnsTestServer : public QObject {
    Q_OBJECT
public:
    enum class Mode {
        Answer,        // the records for the name, NXDOMAIN for other names
        NameError,     // NXDOMAIN for every name
        ServerFailure, // SERVFAIL
        Silent,        // reads the query, never answers
    };

    explicit DnsTestServer(QObject *parent = nullptr);
    ~DnsTestServer() override;
    DnsTestServer(const DnsTestServer &) = delete;
    DnsTestServer &operator=(const DnsTestServer &) = delete;

    [[nodiscard]] bool start();
    void stop();
    [[nodiscard]] QString errorString() const { return m_error; }
    [[nodiscard]] QHostAddress address() const { return m_address; }

    // One TXT record per entry, each the list of its character-strings
    // (at most 255 bytes each). Replaces what was set for any name.
    void setRecords(const QString &name, const QList<QList<QByteArray>> &records);
    // One record holding text cut into 255-byte character-strings.
    void setText(const QString &name, const QByteArray &text);
    void setMode(Mode mode);
    // Wait before answering (ms).
    void setDelayMs(int ms);

    // Names asked for, in order.
    [[nodiscard]] QStringList queries() const;

private:
    void onReadyRead();
    [[nodiscard]] QByteArray answer(const QByteArray &query, QString *name) const;

    QUdpSocket *m_socket = nullptr;
    QHostAddress m_address;
    QString m_error;
    mutable QMutex m_mutex;
    QString m_name;
    QList<QList<QByteArray>> m_records;
    Mode m_mode = Mode::Answer;
    int m_delayMs = 0;
    QStringList m_queries;
};

} // namespace orvanto::test
