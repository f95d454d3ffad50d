#pragma once

#include "support/httptestserver.h"

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QString>
#include <QUrl>

#include <optional>

namespace orvanto::test {

// A stand-in DNS-over-HTTPS service with the JSON interface public resolvers
// offer: GET /resolve?name=<name>&type=TXT answers
//     {"Status":0,"Answer":[{"name":"<name>.","type":16,"TTL":60,"data":"<text>"}]}
// with each TXT text quoted the way those services write it (inner quotes
// escaped). Other names answer Status 3 without "Answer". Serves TLS with
// the shared TestCa (or plain HTTP when told), on 127.0.0.1.
class DohTestServer {
public:
    DohTestServer();
    ~DohTestServer();
    DohTestServer(const DohTestServer &) = delete;
    DohTestServer &operator=(const DohTestServer &) = delete;

    // TLS needs TestCa::shared() to be valid; false with errorString() otherwise.
    [[nodiscard]] bool start(bool tls = true);
    [[nodiscard]] QString errorString() const { return m_error; }
    [[nodiscard]] HttpTestServer &server() { return m_server; }

    // The complete request address for name's TXT record.
    [[nodiscard]] QUrl requestUrl(const QString &name) const;

    // One answer per text, for name; replaces what was set.
    void setTexts(const QString &name, const QList<QByteArray> &texts);
    // Answers every request with this instead (faults, odd bodies); an empty
    // optional restores the normal answers.
    void setResponse(const std::optional<HttpResponse> &response);

    [[nodiscard]] int requestCount() const { return m_server.requestCount(); }

private:
    [[nodiscard]] HttpResponse handle(const HttpRequest &request) const;

    HttpTestServer m_server;
    QString m_error;
    mutable QMutex m_mutex;
    QString m_name;
    QList<QByteArray> m_texts;
    std::optional<HttpResponse> m_override;
};

} // namespace orvanto::test
