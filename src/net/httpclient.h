#pragma once

#include "net/useragent.h"

#include <QNetworkRequest>
#include <QObject>
#include <QString>

class QNetworkAccessManager;
class QNetworkReply;
class QUrl;

namespace net {

// The HTTP client of one thread: its own network manager, so replies are
// handled on the thread that issued them. Get it with instance(); it is
// deleted when its thread ends. Never hand it to another thread.
class HttpClient : public QObject {
    Q_OBJECT
public:
    // How one request is made; build it with a factory below.
    struct Config {
        RequestKind kind = App;
        QString userAgent;
        int transferTimeoutMs = 30000; // 0 or less: no transfer time-out
        int redirectPolicy = QNetworkRequest::NoLessSafeRedirectPolicy;
        const char *logCategory = "net"; // static Latin-1 label of the GET log line
        qint64 maxBodyBytes = 0;          // largest body the reader takes; 0: no cap (readers enforce it)
    };

    ~HttpClient() override;
    HttpClient(const HttpClient &) = delete;
    HttpClient &operator=(const HttpClient &) = delete;

    // The calling thread's client, made on first use.
    [[nodiscard]] static HttpClient *instance();
    // The QThreadStorage deleter: frees a thread's client at thread end.
    static void deleteThreadInstance(HttpClient *client);

    [[nodiscard]] static Config appConfig();
    [[nodiscard]] static Config apiConfig(const QString &publicId);
    [[nodiscard]] static Config epgConfig(const QString &publicId);
    [[nodiscard]] static Config imagesConfig(const QString &publicId);

    // User agent unless the request has one, transfer time-out when above 0,
    // the redirect policy always; TLS peer verification stays on.
    [[nodiscard]] static QNetworkRequest prepare(const QUrl &url, const Config &config);
    [[nodiscard]] static QNetworkRequest prepare(QNetworkRequest request, const Config &config);

    // Logs and issues a GET on this thread's manager; the caller owns the reply.
    // Replies are the manager's children: one not yet deleted when the thread
    // ends goes with this client, so hold it in a QPointer if it may outlive
    // the thread (a worker deleted after its thread stopped, for instance).
    [[nodiscard]] QNetworkReply *get(const QUrl &url, const Config &config);

    // For POST, HEAD and custom verbs, with a request from prepare().
    [[nodiscard]] QNetworkAccessManager *manager() const;

private:
    HttpClient();

    QNetworkAccessManager *m_manager;
};

} // namespace net
