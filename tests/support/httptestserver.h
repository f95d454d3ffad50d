#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QSslConfiguration>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

class QThread;

namespace orvanto::test {

// One request as the server received it.
struct HttpRequest {
    QByteArray method;                            // as sent, e.g. "GET"
    QByteArray target;                            // raw request target: path and query, percent-encoded
    QString path;                                 // decoded path, without the query
    QByteArray rawQuery;                          // the query as sent, without '?', order kept
    QList<QPair<QString, QString>> queryItems;    // decoded, in the order sent ('+' reads as a blank)
    QList<QPair<QByteArray, QByteArray>> headers; // in the order sent, names as sent
    QByteArray body;                              // de-chunked when sent chunked
    qint64 bodySize = 0;                          // bytes received, also those not kept
    QByteArray httpVersion;                       // "HTTP/1.1"
    QDateTime receivedAt;                         // UTC, when the request was complete
    qint64 elapsedMs = 0;                         // since the server started, monotonic
    int connectionId = 0;                         // same id = same TCP connection (keep-alive)
    bool tls = false;

    // Case-insensitive; the first header of that name, empty when absent.
    [[nodiscard]] QByteArray header(QByteArrayView name) const;
    [[nodiscard]] bool hasHeader(QByteArrayView name) const;
    // The first decoded value of a query key; empty when absent.
    [[nodiscard]] QString queryValue(const QString &key) const;
    [[nodiscard]] bool hasQueryItem(const QString &key) const;
};

// How a response misbehaves on the wire.
enum class HttpFault {
    None,
    Stall,             // read the request, never answer, keep the connection open
    // Read the request, then close without a byte. QNetworkAccessManager
    // retries a GET once after such a close, so the journal holds it twice.
    CloseBeforeStatus,
    CloseAfterHeaders, // send the status line and headers, then close
    Drip,              // headers at once, then the body dripBytes every dripIntervalMs
    WrongLength,       // declare declaredLength (more than sent), send the body, then close
};

// A gate answers wait at until the test opens it, so which of two things
// comes first is the test's choice, not the machine's load. Any thread.
class HttpHold {
public:
    HttpHold() = default;
    HttpHold(const HttpHold &) = delete;
    HttpHold &operator=(const HttpHold &) = delete;

    // Sends every answer waiting here, and lets later ones through at once.
    void release();
    [[nodiscard]] bool isReleased() const;
    // Answers waiting here now.
    [[nodiscard]] int waiting() const;

    // The server's side: false when released (answer now), else calls go on
    // the receiver's thread once it is.
    bool wait(QObject *receiver, std::function<void()> go);

private:
    mutable QMutex m_mutex;
    bool m_released = false;
    QList<QPair<QPointer<QObject>, std::function<void()>>> m_waiting;
};

// What the server answers. Build with the static helpers and the with*() chain.
struct HttpResponse {
    int status = 200;
    QByteArray reason;                            // empty: the standard phrase
    QList<QPair<QByteArray, QByteArray>> headers; // sent as given, before the server's own
    QByteArray body;
    // When >= 0 the body is generated instead: generatedSize bytes of
    // HttpTestServer::patternBytes, streamed without holding it in memory.
    qint64 generatedSize = -1;

    HttpFault fault = HttpFault::None;
    int delayMs = 0;           // wait before the first byte of the answer
    int dripBytes = 1;         // Drip: bytes per step
    int dripIntervalMs = 50;   // Drip: pause between steps
    qint64 declaredLength = -1; // WrongLength: declared size; -1 = body size + 1024
    bool chunked = false;      // Transfer-Encoding: chunked
    int chunkSize = 4096;      // chunked: bytes per chunk
    bool gzip = false;         // body gzip-compressed, Content-Encoding: gzip
    bool closeConnection = false; // send "Connection: close" and close after the answer
    std::shared_ptr<HttpHold> hold; // the answer (and its delay) waits until this is released

    [[nodiscard]] static HttpResponse ok(const QByteArray &body,
                                         const QByteArray &contentType = "text/plain; charset=utf-8");
    [[nodiscard]] static HttpResponse json(const QByteArray &body, int status = 200);
    [[nodiscard]] static HttpResponse withStatus(int status, const QByteArray &body = {});
    // 301, 302, 303, 307 or 308 to the given address.
    [[nodiscard]] static HttpResponse redirect(int status, const QUrl &location);
    [[nodiscard]] static HttpResponse generated(qint64 size,
                                                const QByteArray &contentType = "application/octet-stream");
    [[nodiscard]] static HttpResponse faulty(HttpFault fault, const QByteArray &body = {});

    HttpResponse &withHeader(const QByteArray &name, const QByteArray &value);
    HttpResponse &withFault(HttpFault f);
    HttpResponse &withDelay(int ms);
    HttpResponse &withDrip(int bytes, int intervalMs);
    HttpResponse &withChunked(int size = 4096);
    HttpResponse &withGzip();
    HttpResponse &withClose();
    HttpResponse &withHold(std::shared_ptr<HttpHold> gate);
};

// The data in a gzip wrapper (as Content-Encoding: gzip and .gz files carry
// it); empty when zlib fails.
[[nodiscard]] QByteArray gzipCompress(const QByteArray &data);

// A handler sees the request and returns the answer. It runs on the server's
// thread (the test's thread unless the server was started on its own thread).
using HttpHandler = std::function<HttpResponse(const HttpRequest &)>;

enum class HttpMatch {
    Exact,  // the decoded path equals the pattern
    Prefix, // the decoded path begins with the pattern
    Regex,  // the pattern (QRegularExpression) matches the whole decoded path
};

// A loopback HTTP/1.1 (optionally TLS) server for tests. Listens on
// 127.0.0.1 with a port chosen at run time. Routes and the journal may be
// used from any thread; the latest added route that matches wins, so a test
// can override a route set up by a fixture. Unmatched requests get 404.
// HEAD is answered from the GET route without the body when no HEAD route
// exists.
//
//     HttpTestServer server;
//     QVERIFY(server.start());
//     server.addRoute("GET", "/player_api.php", HttpResponse::json(R"({"user_info":{}})"));
//     server.addRoute("GET", "/xmltv.php", HttpResponse::generated(50'000'000).withDrip(4096, 10));
//     server.addRoute("POST", "/v1/", [](const HttpRequest &r) { ... }, HttpMatch::Prefix);
//     ... code under test requests server.url("/player_api.php?username=u") ...
//     QVERIFY(server.waitForRequests(1));
//     QCOMPARE(server.lastRequest().queryValue("username"), "u");
class HttpTestServer : public QObject {
    Q_OBJECT
public:
    enum class ThreadMode {
        CurrentThread, // serves from the creating thread's event loop
        OwnThread,     // serves from a thread of its own, so the test may block
    };

    explicit HttpTestServer(QObject *parent = nullptr);
    ~HttpTestServer() override;
    HttpTestServer(const HttpTestServer &) = delete;
    HttpTestServer &operator=(const HttpTestServer &) = delete;

    // Serve TLS with this configuration (certificate and key); call before start().
    void setTlsConfiguration(const QSslConfiguration &config);

    // Listen on this port instead of one chosen at run time (tools with a
    // fixed address); call before start().
    void setListenPort(quint16 port) { m_listenPort = port; }

    // Starts listening; false (and errorString()) when the port could not be bound.
    [[nodiscard]] bool start(ThreadMode mode = ThreadMode::CurrentThread);
    void stop();
    [[nodiscard]] bool isListening() const;
    [[nodiscard]] QString errorString() const;
    [[nodiscard]] quint16 port() const;
    [[nodiscard]] bool isTls() const;
    // "http(s)://127.0.0.1:<port>" + path (path may carry a query).
    [[nodiscard]] QUrl url(const QString &pathAndQuery = QStringLiteral("/")) const;
    // The same with "localhost" as host (certificate name checks).
    [[nodiscard]] QUrl localhostUrl(const QString &pathAndQuery = QStringLiteral("/")) const;

    // method "" or "*" matches every method. Returns an id for removeRoute().
    int addRoute(const QByteArray &method, const QString &pattern, const HttpResponse &response,
                 HttpMatch match = HttpMatch::Exact);
    int addRoute(const QByteArray &method, const QString &pattern, HttpHandler handler,
                 HttpMatch match = HttpMatch::Exact);
    void removeRoute(int id);
    void clearRoutes();
    // Answer for requests no route matches (404 "not found" unless set).
    void setDefaultResponse(const HttpResponse &response);

    // The journal, in arrival order.
    [[nodiscard]] QList<HttpRequest> requests() const;
    [[nodiscard]] int requestCount() const;
    [[nodiscard]] HttpRequest lastRequest() const; // empty record when none
    [[nodiscard]] QList<HttpRequest> requestsTo(const QString &path) const;
    void clearRequests();
    // Waits until at least n requests were journalled in total. Spins the
    // calling thread's event loop meanwhile, so it works in both modes.
    [[nodiscard]] bool waitForRequests(int n, int timeoutMs = 5000);

    // Keep at most this many bytes of each Content-Length body (the rest is
    // read and counted, not stored): an upload sink. -1 keeps everything.
    void setBodyStoreLimit(qint64 bytes);
    // Content-Length body bytes received so far, over all requests, while they arrive.
    [[nodiscard]] qint64 bodyBytesReceived() const;

    // Connections currently open (stalled ones included) and ever accepted.
    [[nodiscard]] int openConnectionCount() const;
    [[nodiscard]] int acceptedConnectionCount() const;
    // Closes every open connection (ends stalls).
    void closeAllConnections();

    // The deterministic bytes of a generated body at the given offset.
    [[nodiscard]] static QByteArray patternBytes(qint64 offset, qint64 size);

signals:
    // Emitted on the server object's thread after a request was journalled.
    void requestReceived(int index);

public:
    class Engine;
    struct Shared;

private:
    std::shared_ptr<Shared> m_shared;
    Engine *m_engine = nullptr;
    QThread *m_thread = nullptr;
    QSslConfiguration m_tls;
    bool m_useTls = false;
    quint16 m_listenPort = 0;
    QString m_error;
};

} // namespace orvanto::test
