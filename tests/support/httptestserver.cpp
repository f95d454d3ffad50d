/*
 * Runs a scriptable HTTP/1.x server for tests, over plain TCP or TLS, that can also misbehave on
 * request. The facade keeps routes, journal and counters in one mutex-guarded Shared object; an
 * Engine, in the caller's thread or one of its own, accepts sockets and gives each a Connection. A
 * Connection parses a request, looks up its handler, journals it, and then sends the answer
 * through optional hold, delay and fault steps. Shared outlives the Engine, so routes and journal
 * carry over a stop and a new start. Test code reads Shared under its mutex, while sockets and
 * timers are touched only in the Engine's thread.
 */
#include "support/httptestserver.h"

#include <QElapsedTimer>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
#include <QRegularExpression>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <zlib.h>

#include <algorithm>

namespace orvanto::test {

namespace {

// Upper bound of body bytes handed to the socket in one write by pump().
constexpr qint64 kWriteChunk = 64 * 1024;
// Keep at most this much queued in the socket, so a large body never sits
// whole in memory and the event loop stays responsive.
constexpr qint64 kHighWater = 256 * 1024;
// A request whose head has not ended after this many buffered bytes is answered with 400.
constexpr qsizetype kMaxHead = 1024 * 1024;

// Codes outside the list, such as the 416 that ranged() produces, go out with the neutral word
// "Status" unless the response carries its own reason.
QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 100: return "Continue";
    case 200: return "OK";
    case 201: return "Created";
    case 204: return "No Content";
    case 206: return "Partial Content";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 303: return "See Other";
    case 304: return "Not Modified";
    case 307: return "Temporary Redirect";
    case 308: return "Permanent Redirect";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 408: return "Request Timeout";
    case 429: return "Too Many Requests";
    case 500: return "Internal Server Error";
    case 502: return "Bad Gateway";
    case 503: return "Service Unavailable";
    case 504: return "Gateway Timeout";
    default: return "Status";
    }
}

// Header names are compared without regard to case, as HTTP asks; the same test serves for token
// values such as "chunked".
bool headerIs(const QByteArray &a, QByteArrayView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool hasHeaderIn(const QList<QPair<QByteArray, QByteArray>> &headers, QByteArrayView name)
{
    return std::any_of(headers.begin(), headers.end(),
                       [&](const auto &h) { return headerIs(h.first, name); });
}

} // namespace

// Compresses in a single deflate call, which works because the output buffer is sized by
// deflateBound for the whole input. Returns an empty array when zlib fails, whereas empty input
// still gives a valid, non-empty gzip stream.
QByteArray gzipCompress(const QByteArray &data)
{
    z_stream zs{};
    // windowBits 15 + 16 asks zlib for a gzip wrapper instead of zlib's own.
    if (deflateInit2(&zs, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return {};
    QByteArray out;
    out.resize(qsizetype(deflateBound(&zs, uLong(data.size())) + 32));
    // zlib's input pointer is not const in its interface, but deflate does not write through it.
    zs.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    zs.avail_in = uInt(data.size());
    zs.next_out = reinterpret_cast<Bytef *>(out.data());
    zs.avail_out = uInt(out.size());
    const int rc = deflate(&zs, Z_FINISH);
    // Read before deflateEnd, which runs on success and failure alike so that zlib's state is
    // freed either way.
    const auto written = qsizetype(zs.total_out);
    deflateEnd(&zs);
    if (rc != Z_STREAM_END)
        return {};
    out.resize(written);
    return out;
}

// ---- records -------------------------------------------------------------

QByteArray HttpRequest::header(QByteArrayView name) const
{
    // The first of several equal names wins. A missing header and an empty one both give an empty
    // value; hasHeader() tells them apart.
    for (const auto &h : headers)
        if (headerIs(h.first, name))
            return h.second;
    return {};
}

bool HttpRequest::hasHeader(QByteArrayView name) const
{
    return hasHeaderIn(headers, name);
}

QString HttpRequest::queryValue(const QString &key) const
{
    // Keys are matched case-sensitively against the decoded query, and a repeated key gives its
    // first value.
    for (const auto &item : queryItems)
        if (item.first == key)
            return item.second;
    return {};
}

bool HttpRequest::hasQueryItem(const QString &key) const
{
    return std::any_of(queryItems.begin(), queryItems.end(),
                       [&](const auto &item) { return item.first == key; });
}

HttpResponse HttpResponse::ok(const QByteArray &body, const QByteArray &contentType)
{
    HttpResponse r;
    r.body = body;
    r.headers.append(qMakePair(QByteArray("Content-Type"), contentType));
    return r;
}

HttpResponse HttpResponse::json(const QByteArray &body, int status)
{
    HttpResponse r = ok(body, "application/json");
    r.status = status;
    return r;
}

HttpResponse HttpResponse::withStatus(int status, const QByteArray &body)
{
    HttpResponse r;
    r.status = status;
    r.body = body;
    return r;
}

// Location is written percent-encoded, since it goes into the head as raw bytes.
HttpResponse HttpResponse::redirect(int status, const QUrl &location)
{
    HttpResponse r;
    r.status = status;
    r.headers.append(qMakePair(QByteArray("Location"), location.toEncoded()));
    r.body = "moved";
    return r;
}

// An empty block forces the size to 0, because generatedBytes() takes an empty loop to mean the
// numbered pattern and would send that instead.
HttpResponse HttpResponse::looped(const QByteArray &block, qint64 size, const QByteArray &contentType)
{
    HttpResponse r = generated(block.isEmpty() ? 0 : size, contentType);
    r.loop = block;
    return r;
}

// Stores only the size. The bytes are made by generatedBytes() while sending, so a huge body costs
// no memory unless gzip is asked for.
HttpResponse HttpResponse::generated(qint64 size, const QByteArray &contentType)
{
    HttpResponse r;
    r.generatedSize = size;
    r.headers.append(qMakePair(QByteArray("Content-Type"), contentType));
    return r;
}

HttpResponse HttpResponse::ranged(const HttpRequest &request, const QByteArray &data, const QByteArray &contentType)
{
    // Takes "bytes=a-b" and "bytes=a-" only; a suffix range such as "bytes=-500" or a list of
    // ranges does not match and gets the full body.
    static const QRegularExpression range(QStringLiteral(R"(^bytes=(\d+)-(\d*)$)"));
    const QRegularExpressionMatch m = range.match(QString::fromLatin1(request.header("Range")).trimmed());
    const qint64 total = data.size();
    if (!m.hasMatch())
        return HttpResponse::ok(data, contentType).withHeader("Accept-Ranges", "bytes");
    const qint64 first = m.captured(1).toLongLong();
    const qint64 last = m.captured(2).isEmpty() ? total - 1 : std::min(total - 1, m.captured(2).toLongLong());
    // Also catches empty data, where total is 0 and no first byte can lie inside.
    if (first >= total || first > last)
        return HttpResponse::withStatus(416).withHeader("Content-Range", "bytes */" + QByteArray::number(total));
    HttpResponse r = HttpResponse::ok(data.mid(first, last - first + 1), contentType);
    r.status = 206;
    r.withHeader("Accept-Ranges", "bytes")
        .withHeader("Content-Range", "bytes " + QByteArray::number(first) + '-' + QByteArray::number(last) + '/'
                                         + QByteArray::number(total));
    return r;
}

// Keeps only the path. The file is opened when the response begins, and one that cannot be opened
// then turns into a 404.
HttpResponse HttpResponse::fromFile(const QString &path, const QByteArray &contentType)
{
    HttpResponse r;
    r.file = path;
    r.headers.append(qMakePair(QByteArray("Content-Type"), contentType));
    return r;
}

HttpResponse HttpResponse::faulty(HttpFault f, const QByteArray &body)
{
    HttpResponse r;
    r.fault = f;
    r.body = body;
    return r;
}

// Appends without replacing, so a name given twice is sent twice.
HttpResponse &HttpResponse::withHeader(const QByteArray &name, const QByteArray &value)
{
    headers.append(qMakePair(name, value));
    return *this;
}

HttpResponse &HttpResponse::withFault(HttpFault f)
{
    fault = f;
    return *this;
}

HttpResponse &HttpResponse::withDelay(int ms)
{
    delayMs = ms;
    return *this;
}

// Drip is itself a fault, so it replaces one set earlier. At least one byte per step is needed, as
// a step of 0 would never reach the end of the body; an interval of 0 sends a piece on each pass
// of the event loop.
HttpResponse &HttpResponse::withDrip(int bytes, int intervalMs)
{
    fault = HttpFault::Drip;
    dripBytes = std::max(1, bytes);
    dripIntervalMs = std::max(0, intervalMs);
    return *this;
}

HttpResponse &HttpResponse::withChunked(int size)
{
    chunked = true;
    // At least 1, since pump() loops until all is sent and a size of 0 would make no progress.
    chunkSize = std::max(1, size);
    return *this;
}

HttpResponse &HttpResponse::withGzip()
{
    gzip = true;
    return *this;
}

HttpResponse &HttpResponse::withClose()
{
    closeConnection = true;
    return *this;
}

// The gate is shared: copies of this response, one per request on a fixed route, all wait on the
// same hold and go on together.
HttpResponse &HttpResponse::withHold(std::shared_ptr<HttpHold> gate)
{
    hold = std::move(gate);
    return *this;
}

// ---- hold --------------------------------------------------------------------

void HttpHold::release()
{
    QList<QPair<QPointer<QObject>, std::function<void()>>> waiting;
    {
        QMutexLocker lock(&m_mutex);
        m_released = true;
        waiting.swap(m_waiting);
    }
    for (auto &[receiver, go] : waiting) {
        // Each continuation is queued to its receiver's thread, since release() may be called from
        // the test's thread while the sockets live in another. A receiver already destroyed is
        // skipped.
        if (receiver)
            QMetaObject::invokeMethod(receiver.data(), std::move(go), Qt::QueuedConnection);
    }
}

bool HttpHold::isReleased() const
{
    QMutexLocker lock(&m_mutex);
    return m_released;
}

int HttpHold::waiting() const
{
    QMutexLocker lock(&m_mutex);
    return int(m_waiting.size());
}

// Returns false when the gate is open already; go is then dropped and the caller must carry on by
// itself. Test and append share one lock, so a release cannot fall between them and leave a waiter
// behind.
bool HttpHold::wait(QObject *receiver, std::function<void()> go)
{
    QMutexLocker lock(&m_mutex);
    if (m_released)
        return false;
    m_waiting.append({QPointer<QObject>(receiver), std::move(go)});
    return true;
}

// ---- shared state ----------------------------------------------------------

struct HttpTestServer::Shared {
    struct Route {
        int id = 0;
        QByteArray method;
        QString pattern;
        HttpMatch match = HttpMatch::Exact;
        QRegularExpression regex;
        HttpHandler handler;
    };

    // Guards the routes, default response, journal and counters below. It is not recursive, so
    // handlers run outside it and may call the server's own methods.
    mutable QMutex mutex;
    QList<Route> routes;
    int nextRouteId = 1;
    HttpResponse defaultResponse = HttpResponse::withStatus(404, "not found");
    // Requests in order of arrival over all connections; requestReceived carries an index into it.
    QList<HttpRequest> journal;
    // Restarted by each start(), so a request's elapsedMs counts from the latest one.
    QElapsedTimer clock;
    int openConnections = 0;
    int acceptedConnections = 0;
    qint64 maxStoredBody = -1;  // -1: keep every body byte
    qint64 bodyBytesReceived = 0; // Content-Length bodies, all requests, as they arrive

    // Picks the handler for a request and returns it by value, because a pointer into routes holds
    // only while the lock does. A route removed while its handler runs therefore does no harm to
    // that call.
    HttpHandler find(const QByteArray &method, const QString &path) const
    {
        QMutexLocker lock(&mutex);
        auto lookup = [&](const QByteArray &m) -> const Route * {
            // Goes backwards so that the route added last wins, which lets a test override an
            // earlier answer without removing it.
            for (auto it = routes.crbegin(); it != routes.crend(); ++it) {
                const bool anyMethod = it->method.isEmpty() || it->method == "*";
                if (!anyMethod && it->method.compare(m, Qt::CaseInsensitive) != 0)
                    continue;
                bool hit = false;
                switch (it->match) {
                case HttpMatch::Exact: hit = path == it->pattern; break;
                case HttpMatch::Prefix: hit = path.startsWith(it->pattern); break;
                case HttpMatch::Regex: hit = it->regex.match(path).hasMatch(); break;
                }
                if (hit)
                    return &*it;
            }
            return nullptr;
        };
        const Route *r = lookup(method);
        // An explicit HEAD or any-method route comes first, even one older than a matching GET
        // route. Only when neither matches does the GET route answer, and the connection then
        // leaves the body out.
        if (!r && method == "HEAD") {
            static const QByteArray get = "GET";
            r = lookup(get);
        }
        if (r)
            return r->handler;
        // Copied under the lock, so a later setDefaultResponse() does not change an answer already
        // chosen.
        const HttpResponse fallback = defaultResponse;
        return [fallback](const HttpRequest &) { return fallback; };
    }
};

// ---- connection --------------------------------------------------------------

namespace {

// Accepts plain or TLS sockets behind the same QTcpServer interface, so the Engine treats both
// alike.
class TlsTcpServer : public QTcpServer {
public:
    TlsTcpServer(bool tls, const QSslConfiguration &config, QObject *parent)
        : QTcpServer(parent), m_tls(tls), m_config(config) {}

protected:
    void incomingConnection(qintptr handle) override
    {
        if (!m_tls) {
            QTcpServer::incomingConnection(handle);
            return;
        }
        auto *socket = new QSslSocket(this);
        socket->setSslConfiguration(m_config);
        // On failure the socket is dropped here and never reaches the pending queue, so it is not
        // counted as accepted.
        if (!socket->setSocketDescriptor(handle)) {
            delete socket;
            return;
        }
        // Only starts the handshake. The socket is queued at once, and readyRead later brings
        // decrypted bytes.
        socket->startServerEncryption();
        addPendingConnection(socket);
    }

private:
    bool m_tls;
    QSslConfiguration m_config;
};

// Serves one socket, one request at a time. Reading leads to Responding and back to Reading on a
// kept connection, or to Closing; Stalled stays as it is until the connection ends. Bytes that
// arrive outside Reading are only gathered in m_in, so pipelined requests are answered in order.
// It must live in the socket's thread, since its slots and timer run there without locks of their
// own.
class Connection : public QObject {
public:
    using Notify = std::function<void(int)>;

    Connection(QTcpSocket *socket, int id, bool tls, std::shared_ptr<HttpTestServer::Shared> shared,
               Notify notify, QObject *parent)
        : QObject(parent), m_socket(socket), m_id(id), m_tls(tls), m_shared(std::move(shared)), m_notify(std::move(notify))
    {
        // The connection takes ownership, so the socket goes with it and not with the listening
        // server.
        m_socket->setParent(this);
        // Head and body go out as separate writes; without this, Nagle's rule
        // and the client's delayed ACK add about 40 ms to every small answer.
        m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        connect(m_socket, &QTcpSocket::readyRead, this, &Connection::onReadyRead);
        connect(m_socket, &QTcpSocket::bytesWritten, this, &Connection::pump);
        connect(m_socket, &QTcpSocket::disconnected, this, &Connection::onDisconnected);
        connect(&m_drip, &QTimer::timeout, this, &Connection::dripStep);
        // Bytes that came before readyRead was connected raise no new signal, so a first read is
        // queued for them.
        if (m_socket->bytesAvailable() > 0)
            QMetaObject::invokeMethod(this, &Connection::onReadyRead, Qt::QueuedConnection);
    }

    ~Connection() override
    {
        // Counts down only if onDisconnected() has not, so each connection leaves openConnections
        // once.
        if (!m_closed) {
            QMutexLocker lock(&m_shared->mutex);
            --m_shared->openConnections;
        }
    }

    // Cuts the connection without sending what is still queued. Closed is set first, so slots set
    // off by abort() do nothing more. abort() may or may not report disconnected; the direct call
    // covers both cases, as onDisconnected() acts only once.
    void closeNow()
    {
        m_state = State::Closed;
        m_drip.stop();
        m_socket->abort();
        onDisconnected();
    }

private:
    enum class State { Reading, Responding, Stalled, Closing, Closed };
    enum class BodyMode { None, Length, Chunked };

    void onReadyRead()
    {
        m_in.append(m_socket->readAll());
        if (m_state == State::Reading)
            tryParse();
    }

    void onDisconnected()
    {
        if (m_closed)
            return;
        m_closed = true;
        m_state = State::Closed;
        m_drip.stop();
        {
            QMutexLocker lock(&m_shared->mutex);
            --m_shared->openConnections;
        }
        // Deferred because this can run inside one of the socket's own signals, and the socket is
        // a child of this object.
        deleteLater();
    }

    // Parses incrementally: the head once, then the body as it arrives, so a
    // large upload costs linear time.
    void tryParse()
    {
        if (!m_haveHead && !parseHead())
            return;
        if (!readBody())
            return;
        HttpRequest req = std::move(m_req);
        // With a store limit the kept body may be shorter than what came in, so a Content-Length
        // body reports the received count. m_bodyMode still belongs to this request, as the next
        // head has not been parsed.
        req.bodySize = m_bodyMode == BodyMode::Length ? m_bodyReceived : req.body.size();
        // Reading state is cleared before dispatch(), because a short answer can be finished and
        // the connection back in Reading before dispatch() returns.
        m_req = HttpRequest();
        m_haveHead = false;
        m_continueSent = false;
        dispatch(std::move(req));
    }

    // Returns false both when the head is incomplete and when it was refused; in the second case
    // the state is already Closing. Once the head is cut off, m_in starts with the body.
    bool parseHead()
    {
        // Steps back three bytes because the four-byte terminator may be split between reads. If
        // 100 bytes ended in "\r\n\r", the search resumes at 97 and finds it as soon as the last
        // "\n" comes.
        const qsizetype headEnd = m_in.indexOf("\r\n\r\n", std::max<qsizetype>(0, m_scanFrom - 3));
        if (headEnd < 0) {
            m_scanFrom = m_in.size();
            if (m_in.size() > kMaxHead)
                answerBadRequest();
            return false;
        }
        m_scanFrom = 0;
        // Splitting at "\n" leaves a "\r" on the lines, which the trimming below removes.
        const QList<QByteArray> lines = m_in.left(headEnd).split('\n');
        m_in.remove(0, headEnd + 4);
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        if (first.size() != 3) {
            answerBadRequest();
            return false;
        }
        HttpRequest &req = m_req;
        req.method = first.at(0);
        req.target = first.at(1);
        req.httpVersion = first.at(2);
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QByteArray line = lines.at(i).trimmed();
            const qsizetype colon = line.indexOf(':');
            // A line without a colon, or with nothing before it, is skipped and does not fail the
            // request.
            if (colon <= 0)
                continue;
            req.headers.append(qMakePair(line.left(colon).trimmed(), line.mid(colon + 1).trimmed()));
        }
        m_bodyMode = BodyMode::None;
        // Chunked is tested first, so a Content-Length sent along with it is ignored.
        if (headerIs(req.header("Transfer-Encoding"), "chunked")) {
            m_bodyMode = BodyMode::Chunked;
            m_chunkLeft = -1;
            m_inTrailer = false;
        } else if (req.hasHeader("Content-Length")) {
            bool ok = false;
            m_bodyLength = req.header("Content-Length").toLongLong(&ok);
            if (!ok || m_bodyLength < 0) {
                answerBadRequest();
                return false;
            }
            m_bodyMode = BodyMode::Length;
            m_bodyReceived = 0;
            qint64 limit = 0;
            {
                QMutexLocker lock(&m_shared->mutex);
                limit = m_shared->maxStoredBody;
            }
            // Taken once per request, so changing the limit during an upload affects later
            // requests only.
            m_storeLimit = limit;
            // Room is reserved only for bodies up to 256 MiB that will be kept whole, so a mere
            // claim of a giant length allocates nothing up front.
            if (m_bodyLength <= 256 * 1024 * 1024 && limit < 0)
                req.body.reserve(qsizetype(m_bodyLength));
        }
        m_haveHead = true;
        return true;
    }

    // True when the whole body is in m_req.body.
    bool readBody()
    {
        switch (m_bodyMode) {
        case BodyMode::None:
            return true;
        case BodyMode::Length: {
            const qint64 need = m_bodyLength - m_bodyReceived;
            // Takes no more than this body needs; what follows in m_in belongs to the next
            // request.
            const auto take = qsizetype(std::min<qint64>(need, m_in.size()));
            if (take > 0) {
                // Stores up to the limit and counts the rest. With a limit of 10, 8 bytes stored
                // and 5 arriving, 2 are kept, yet all 5 leave m_in and raise the received counts.
                // The clamp at 0 covers a body that is already full.
                const qsizetype keep = m_storeLimit < 0
                                           ? take
                                           : qsizetype(std::clamp<qint64>(m_storeLimit - m_req.body.size(), 0, take));
                m_req.body.append(m_in.constData(), keep);
                m_in.remove(0, take);
                m_bodyReceived += take;
                QMutexLocker lock(&m_shared->mutex);
                // Added as bytes arrive, so a test can watch an upload that is still under way.
                m_shared->bodyBytesReceived += take;
            }
            if (m_bodyReceived < m_bodyLength) {
                // Bytes are still missing, so a client that waits for 100 Continue has to be told
                // to go on.
                sendContinueOnce();
                return false;
            }
            return true;
        }
        case BodyMode::Chunked:
            // Alternates between size lines and data until input runs out or the trailer ends. The
            // position is kept in m_chunkLeft and m_inTrailer, so the next read resumes there.
            // These bodies are stored in full, whatever the store limit.
            for (;;) {
                if (m_chunkLeft > 0) {
                    // Waits for the whole chunk plus its closing CRLF, so the two are removed
                    // together.
                    if (m_in.size() < m_chunkLeft + 2)
                        break;
                    m_req.body.append(m_in.constData(), qsizetype(m_chunkLeft));
                    m_in.remove(0, qsizetype(m_chunkLeft) + 2);
                    m_chunkLeft = -1;
                    continue;
                }
                const qsizetype eol = m_in.indexOf("\r\n");
                if (eol < 0)
                    break;
                QByteArray line = m_in.left(eol);
                m_in.remove(0, eol + 2);
                if (m_inTrailer) {
                    // The empty line after the zero chunk ends the body; trailer fields before it
                    // are dropped.
                    if (line.isEmpty())
                        return true;
                    continue;
                }
                // Cuts off a chunk extension before the hex size is read: "1a;x=y" gives 26, so 28
                // bytes with the CRLF are awaited.
                const qsizetype semi = line.indexOf(';');
                if (semi >= 0)
                    line.truncate(semi);
                bool ok = false;
                const qint64 size = line.trimmed().toLongLong(&ok, 16);
                if (!ok || size < 0) {
                    answerBadRequest();
                    return false;
                }
                if (size == 0)
                    m_inTrailer = true;
                else
                    m_chunkLeft = size;
            }
            sendContinueOnce();
            return false;
        }
        return false;
    }

    // Completes the request record, journals it and runs the handler in the connection's thread.
    // Being journaled first, a request counts for waitForRequests() even when its answer is held,
    // delayed or stalled.
    void dispatch(HttpRequest req)
    {
        const qsizetype q = req.target.indexOf('?');
        const QByteArray rawPath = q >= 0 ? req.target.left(q) : req.target;
        req.rawQuery = q >= 0 ? req.target.mid(q + 1) : QByteArray();
        // Routes and requestsTo() see the decoded path without its query.
        req.path = QUrl::fromPercentEncoding(rawPath);
        if (!req.rawQuery.isEmpty()) {
            for (const QByteArray &pair : req.rawQuery.split('&')) {
                if (pair.isEmpty())
                    continue;
                const qsizetype eq = pair.indexOf('=');
                QByteArray k = eq >= 0 ? pair.left(eq) : pair;
                QByteArray v = eq >= 0 ? pair.mid(eq + 1) : QByteArray();
                // Plus signs become spaces before percent-decoding, so an escaped plus survives:
                // "a+b%2Bc" gives "a b+c".
                k.replace('+', ' ');
                v.replace('+', ' ');
                req.queryItems.append({QUrl::fromPercentEncoding(k), QUrl::fromPercentEncoding(v)});
            }
        }
        req.connectionId = m_id;
        req.tls = m_tls;
        req.receivedAt = QDateTime::currentDateTimeUtc();

        const bool http10 = req.httpVersion == "HTTP/1.0";
        const QByteArray conn = req.header("Connection").toLower();
        // HTTP/1.1 keeps the connection unless told to close; HTTP/1.0 closes it unless the client
        // asks for keep-alive.
        m_closeAfter = conn.contains("close") || (http10 && !conn.contains("keep-alive"));
        m_head = req.method == "HEAD";

        const HttpHandler handler = m_shared->find(req.method, req.path);
        int index = 0;
        {
            QMutexLocker lock(&m_shared->mutex);
            req.elapsedMs = m_shared->clock.elapsed();
            m_shared->journal.append(req);
            index = int(m_shared->journal.size()) - 1;
        }
        if (m_notify)
            m_notify(index);

        m_state = State::Responding;
        // Called without the Shared lock. In OwnThread mode this is the server's thread, so a
        // handler must guard whatever it shares with the test.
        m_response = handler ? handler(req) : HttpResponse::withStatus(500, "no handler");
        // A true result means the gate is shut and will call delayResponse() later; false means it
        // is open, and the answer goes on right away. The delay starts only after the hold ends.
        if (m_response.hold && m_response.hold->wait(this, [this] { delayResponse(); }))
            return;
        delayResponse();
    }

    void delayResponse()
    {
        if (m_response.delayMs > 0)
            QTimer::singleShot(m_response.delayMs, this, &Connection::beginResponse);
        else
            beginResponse();
    }

    // Sends the interim answer at most once per request, and only if the client asked. When the
    // whole body came along with the head, it is never sent.
    void sendContinueOnce()
    {
        if (!m_continueSent && headerIs(m_req.header("Expect"), "100-continue")) {
            m_continueSent = true;
            m_socket->write("HTTP/1.1 100 Continue\r\n\r\n");
        }
    }

    // Refuses a malformed request without a handler or a journal entry. The connection closes
    // because the start of a next request can no longer be found in the stream.
    void answerBadRequest()
    {
        m_haveHead = false;
        m_socket->write("HTTP/1.1 400 Bad Request\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        m_state = State::Closing;
        m_socket->disconnectFromHost();
    }

    void beginResponse()
    {
        // A held or delayed answer can come due after the client has gone but before deleteLater()
        // has run.
        if (m_state == State::Closed)
            return;
        const HttpResponse &r = m_response;
        // Sends nothing and keeps the socket open, so the client runs into its own timeout or is
        // cut off by closeAllConnections().
        if (r.fault == HttpFault::Stall) {
            m_state = State::Stalled;
            return;
        }
        if (r.fault == HttpFault::CloseBeforeStatus) {
            m_state = State::Closing;
            m_socket->disconnectFromHost();
            return;
        }
        if (r.closeConnection)
            m_closeAfter = true;

        // A body that must be transformed is materialised; otherwise large
        // generated bodies are produced piece by piece while sending.
        m_body = r.body;
        // At 0 or more the body comes from generatedBytes() and this is its size; -1 means it lies
        // in m_body.
        m_generated = -1;
        m_loop = r.loop;
        // The member is reused over a kept connection, and an open file would take precedence in
        // generatedBytes().
        m_file.close();
        if (!r.file.isEmpty()) {
            m_file.setFileName(r.file);
            if (!m_file.open(QIODevice::ReadOnly)) {
                m_response = HttpResponse::withStatus(404, "no such file"); // r is m_response
                m_body = r.body;
            } else {
                m_generated = m_file.size();
            }
        }
        if (r.generatedSize >= 0) {
            if (r.gzip)
                m_body = generatedBytes(0, r.generatedSize);
            else
                m_generated = r.generatedSize;
        }
        if (r.gzip)
            m_body = gzipCompress(m_body);
        m_total = m_generated >= 0 ? m_generated : m_body.size();
        m_sent = 0;
        // A wrong length needs a Content-Length header, which a chunked answer does not carry, so
        // that fault switches chunking off.
        m_chunked = r.chunked && r.fault != HttpFault::WrongLength;
        m_finalChunkSent = false;

        QByteArray head = "HTTP/1.1 " + QByteArray::number(r.status) + ' '
                          + (r.reason.isEmpty() ? reasonPhrase(r.status) : r.reason) + "\r\n";
        for (const auto &h : r.headers)
            head += h.first + ": " + h.second + "\r\n";
        const bool noBodyStatus = r.status == 204 || r.status == 304 || (r.status >= 100 && r.status < 200);
        if (r.gzip && !hasHeaderIn(r.headers, "Content-Encoding"))
            head += "Content-Encoding: gzip\r\n";
        if (m_chunked) {
            head += "Transfer-Encoding: chunked\r\n";
        } else if (!hasHeaderIn(r.headers, "Content-Length") && !noBodyStatus) {
            qint64 declared = m_total;
            // With no declared length, claims 1024 bytes too many: a 5-byte body is announced as
            // 1029. finishBody() then closes the connection, leaving the client short.
            if (r.fault == HttpFault::WrongLength)
                declared = r.declaredLength >= 0 ? r.declaredLength : m_total + 1024;
            head += "Content-Length: " + QByteArray::number(declared) + "\r\n";
        }
        if (m_closeAfter)
            head += "Connection: close\r\n";
        head += "\r\n";
        m_socket->write(head);

        if (r.fault == HttpFault::CloseAfterHeaders) {
            m_state = State::Closing;
            m_socket->disconnectFromHost();
            return;
        }
        // HEAD keeps the Content-Length the body would have had, so the total is zeroed only after
        // the head is written.
        if (m_head || noBodyStatus) {
            m_total = 0;
            m_chunked = false;
        }
        // The timer sends the body from here on; pump() holds back while it is active.
        if (r.fault == HttpFault::Drip && m_total > 0) {
            m_drip.start(r.dripIntervalMs);
            return;
        }
        // Called even with no body, since pump() then goes straight to finishBody() and ends the
        // response.
        pump();
    }

    // Gives the same bytes for an offset however the body is cut up, so piece sizes do not change
    // the content. The source is an open file, else the loop block, else the pattern.
    QByteArray generatedBytes(qint64 offset, qint64 size)
    {
        if (m_file.isOpen()) {
            m_file.seek(offset);
            return m_file.read(size);
        }
        if (m_loop.isEmpty())
            return HttpTestServer::patternBytes(offset, size);
        QByteArray out;
        out.reserve(qsizetype(size));
        while (out.size() < size) {
            // Starts inside the block where the offset falls. With block "abcd", offset 6 and size
            // 5, the first turn adds "cd" from index 2 and the second adds "abc".
            const qsizetype at = qsizetype((offset + out.size()) % m_loop.size());
            out.append(m_loop.constData() + at, qsizetype(std::min<qint64>(m_loop.size() - at, size - out.size())));
        }
        return out;
    }

    // Returns the next bytes and moves m_sent on, so each call's result must be written. Empty
    // once all is sent.
    QByteArray nextPiece(qint64 max)
    {
        const qint64 n = std::min(max, m_total - m_sent);
        if (n <= 0)
            return {};
        QByteArray piece = m_generated >= 0 ? generatedBytes(m_sent, n) : m_body.mid(qsizetype(m_sent), qsizetype(n));
        m_sent += n;
        return piece;
    }

    void writePiece(const QByteArray &piece)
    {
        if (m_chunked)
            m_socket->write(QByteArray::number(piece.size(), 16) + "\r\n" + piece + "\r\n");
        else
            m_socket->write(piece);
    }

    void dripStep()
    {
        // The connection may have begun to close between two ticks.
        if (m_state != State::Responding) {
            m_drip.stop();
            return;
        }
        const QByteArray piece = nextPiece(m_response.dripBytes);
        if (!piece.isEmpty())
            writePiece(piece);
        if (m_sent >= m_total) {
            m_drip.stop();
            finishBody();
        }
    }

    // Fills the socket up to the high-water mark and returns; bytesWritten calls it again as the
    // queue drains. The state test makes it do nothing for signals that arrive after the response
    // has ended.
    void pump()
    {
        if (m_state != State::Responding || m_drip.isActive())
            return;
        while (m_sent < m_total && m_socket->bytesToWrite() < kHighWater) {
            // A chunk is capped at 64 KiB even if a larger size was asked for.
            const qint64 step = m_chunked ? std::min<qint64>(m_response.chunkSize, kWriteChunk) : kWriteChunk;
            writePiece(nextPiece(step));
        }
        if (m_sent >= m_total)
            finishBody();
    }

    // Ends the response and either closes or returns to Reading. disconnectFromHost() lets queued
    // bytes go out first, unlike the abort() in closeNow().
    void finishBody()
    {
        if (m_chunked && !m_finalChunkSent) {
            m_finalChunkSent = true;
            m_socket->write("0\r\n\r\n");
        }
        m_body.clear();
        if (m_response.fault == HttpFault::WrongLength || m_closeAfter) {
            m_state = State::Closing;
            m_socket->disconnectFromHost();
            return;
        }
        m_state = State::Reading;
        // Input gathered during the answer raises no new readyRead, so parsing has to be started
        // here. Queuing it keeps a row of pipelined requests from nesting ever deeper calls.
        if (!m_in.isEmpty())
            QMetaObject::invokeMethod(this, &Connection::tryParse, Qt::QueuedConnection);
    }

    QTcpSocket *m_socket;
    int m_id;
    bool m_tls;
    std::shared_ptr<HttpTestServer::Shared> m_shared;
    Notify m_notify;
    QTimer m_drip;
    State m_state = State::Reading;
    QByteArray m_in;
    qsizetype m_scanFrom = 0; // where the search for the head's end resumes
    bool m_haveHead = false;
    HttpRequest m_req;        // the request being read
    BodyMode m_bodyMode = BodyMode::None;
    qint64 m_bodyLength = 0;
    qint64 m_bodyReceived = 0;
    qint64 m_storeLimit = -1;
    qint64 m_chunkLeft = -1;  // bytes of the current chunk still to read; -1 = a size line is next
    bool m_inTrailer = false;
    HttpResponse m_response;
    QByteArray m_body;
    qint64 m_generated = -1;
    QByteArray m_loop;
    QFile m_file;
    qint64 m_total = 0;
    qint64 m_sent = 0;
    bool m_chunked = false;
    bool m_finalChunkSent = false;
    bool m_closeAfter = false;
    bool m_head = false;
    bool m_continueSent = false;
    bool m_closed = false;
};

} // namespace

// ---- engine ---------------------------------------------------------------------

class HttpTestServer::Engine : public QObject {
public:
    // Owns the listening server and its connections, and is created without a parent because
    // moveToThread() refuses an object that has one. After the move, listen(), closeAll() and
    // shutdown() must run in its thread.
    Engine(std::shared_ptr<Shared> shared, HttpTestServer *owner, bool tls, const QSslConfiguration &config,
           quint16 port, const QHostAddress &address)
        : m_shared(std::move(shared)), m_owner(owner), m_tls(tls), m_config(config), m_port(port),
          m_address(address) {}

    bool listen()
    {
        m_server = new TlsTcpServer(m_tls, m_config, this);
        connect(m_server, &QTcpServer::newConnection, this, &Engine::onNewConnection);
        if (!m_server->listen(m_address, m_port)) {
            m_error = m_server->errorString();
            delete m_server;
            m_server = nullptr;
            return false;
        }
        // With port 0 the system picks a free one, so the actual number is read back.
        m_port = m_server->serverPort();
        return true;
    }

    // Also works after a failed listen(), when there is no server and no connection.
    void shutdown()
    {
        closeAll();
        delete m_server;
        m_server = nullptr;
    }

    void closeAll()
    {
        const auto conns = m_connections;
        for (const QPointer<QObject> &c : conns)
            if (c)
                static_cast<Connection *>(c.data())->closeNow();
        m_connections.clear();
    }

    quint16 port() const { return m_port; }
    QString error() const { return m_error; }

private:
    void onNewConnection()
    {
        // One signal may stand for several waiting sockets, so the queue is emptied.
        while (QTcpSocket *socket = m_server->nextPendingConnection()) {
            int id = 0;
            {
                QMutexLocker lock(&m_shared->mutex);
                // Ids start at 1 and go on over restarts, so requests with the same id came over
                // the same connection.
                id = ++m_shared->acceptedConnections;
                ++m_shared->openConnections;
            }
            HttpTestServer *owner = m_owner;
            auto *c = new Connection(socket, id, m_tls, m_shared, [owner](int index) {
                // Queued to the owner, so requestReceived is emitted in the test's thread and not
                // in the server's.
                QMetaObject::invokeMethod(owner, [owner, index] { emit owner->requestReceived(index); },
                                          Qt::QueuedConnection);
            }, this);
            // Clears out entries of deleted connections, or the list would grow with every one
            // accepted.
            m_connections.removeIf([](const QPointer<QObject> &p) { return p.isNull(); });
            m_connections.append(c);
        }
    }

    std::shared_ptr<Shared> m_shared;
    HttpTestServer *m_owner;
    bool m_tls;
    QSslConfiguration m_config;
    TlsTcpServer *m_server = nullptr;
    QList<QPointer<QObject>> m_connections;
    quint16 m_port = 0;
    QHostAddress m_address;
    QString m_error;
};

// ---- facade ---------------------------------------------------------------------

HttpTestServer::HttpTestServer(QObject *parent)
    : QObject(parent), m_shared(std::make_shared<Shared>())
{
}

HttpTestServer::~HttpTestServer()
{
    stop();
}

// Read by start(), so a server that is already running keeps its old mode until it is started
// again.
void HttpTestServer::setTlsConfiguration(const QSslConfiguration &config)
{
    m_tls = config;
    m_useTls = true;
}

// Starts afresh, stopping a running server first. In the caller's thread, requests are answered
// only while that thread's event loop runs; with OwnThread the test may block.
bool HttpTestServer::start(ThreadMode mode)
{
    stop();
    m_shared->clock.start();
    m_engine = new Engine(m_shared, this, m_useTls, m_tls, m_listenPort, m_listenAddress);
    bool ok = false;
    if (mode == ThreadMode::OwnThread) {
        m_thread = new QThread;
        m_thread->setObjectName(QStringLiteral("HttpTestServer"));
        m_engine->moveToThread(m_thread);
        m_thread->start();
        // Listening inside the new thread gives the server and its sockets that thread. The
        // blocking call keeps ok alive until it has been written.
        QMetaObject::invokeMethod(m_engine, [this, &ok] { ok = m_engine->listen(); },
                                  Qt::BlockingQueuedConnection);
    } else {
        ok = m_engine->listen();
    }
    if (!ok) {
        // Copied out first, because stop() deletes the engine that holds the text.
        const QString err = m_engine->error();
        stop();
        m_error = err;
    }
    return ok;
}

// Does nothing when not started. With OwnThread it waits for the server's thread, so calling it
// from a handler there would deadlock.
void HttpTestServer::stop()
{
    if (!m_engine)
        return;
    if (m_thread) {
        Engine *engine = m_engine;
        // The engine is deleted in its own thread, where its sockets and timers live, and before
        // that thread's event loop is ended.
        QMetaObject::invokeMethod(engine, [engine] {
            engine->shutdown();
            delete engine;
        }, Qt::BlockingQueuedConnection);
        m_thread->quit();
        m_thread->wait();
        delete m_thread;
        m_thread = nullptr;
    } else {
        m_engine->shutdown();
        delete m_engine;
    }
    m_engine = nullptr;
}

bool HttpTestServer::isListening() const
{
    // An engine exists only after a successful start, as a failed one is stopped again.
    return m_engine != nullptr;
}

QString HttpTestServer::errorString() const
{
    return m_error;
}

quint16 HttpTestServer::port() const
{
    // Readable from the test's thread without a lock, since listen() sets the port before start()
    // returns. It is 0 while stopped.
    return m_engine ? m_engine->port() : 0;
}

bool HttpTestServer::isTls() const
{
    return m_useTls;
}

QUrl HttpTestServer::url(const QString &pathAndQuery) const
{
    const QString scheme = m_useTls ? QStringLiteral("https") : QStringLiteral("http");
    QString tail = pathAndQuery.startsWith(u'/') ? pathAndQuery : u'/' + pathAndQuery;
    // An IPv6 address needs brackets, or its colons would run into the port.
    const QString host = m_listenAddress.protocol() == QAbstractSocket::IPv6Protocol
                             ? u'[' + m_listenAddress.toString() + u']'
                             : m_listenAddress.toString();
    // The tail goes in last, so escapes in it such as "%20" are not taken for place markers.
    return QUrl(QStringLiteral("%1://%2:%3%4").arg(scheme, host).arg(port()).arg(tail));
}

QUrl HttpTestServer::localhostUrl(const QString &pathAndQuery) const
{
    QUrl u = url(pathAndQuery);
    u.setHost(QStringLiteral("localhost"));
    return u;
}

int HttpTestServer::addRoute(const QByteArray &method, const QString &pattern, const HttpResponse &response,
                             HttpMatch match)
{
    return addRoute(method, pattern, [response](const HttpRequest &) { return response; }, match);
}

// Adds a route that takes precedence over older ones matching the same request. The returned id
// serves removeRoute().
int HttpTestServer::addRoute(const QByteArray &method, const QString &pattern, HttpHandler handler,
                             HttpMatch match)
{
    Shared::Route r;
    r.method = method.toUpper();
    r.pattern = pattern;
    r.match = match;
    if (match == HttpMatch::Regex)
        r.regex = QRegularExpression(QRegularExpression::anchoredPattern(pattern));
    r.handler = std::move(handler);
    QMutexLocker lock(&m_shared->mutex);
    r.id = m_shared->nextRouteId++;
    m_shared->routes.append(std::move(r));
    return m_shared->routes.constLast().id;
}

void HttpTestServer::removeRoute(int id)
{
    QMutexLocker lock(&m_shared->mutex);
    m_shared->routes.removeIf([id](const Shared::Route &r) { return r.id == id; });
}

void HttpTestServer::clearRoutes()
{
    QMutexLocker lock(&m_shared->mutex);
    m_shared->routes.clear();
}

// Answers whatever no route matches; until it is set, that is a 404.
void HttpTestServer::setDefaultResponse(const HttpResponse &response)
{
    QMutexLocker lock(&m_shared->mutex);
    m_shared->defaultResponse = response;
}

QList<HttpRequest> HttpTestServer::requests() const
{
    QMutexLocker lock(&m_shared->mutex);
    // Returns a copy, so the caller can go through it while more requests come in.
    return m_shared->journal;
}

int HttpTestServer::requestCount() const
{
    QMutexLocker lock(&m_shared->mutex);
    return int(m_shared->journal.size());
}

HttpRequest HttpTestServer::lastRequest() const
{
    QMutexLocker lock(&m_shared->mutex);
    return m_shared->journal.isEmpty() ? HttpRequest() : m_shared->journal.constLast();
}

QList<HttpRequest> HttpTestServer::requestsTo(const QString &path) const
{
    QMutexLocker lock(&m_shared->mutex);
    QList<HttpRequest> out;
    for (const HttpRequest &r : m_shared->journal)
        if (r.path == path)
            out.append(r);
    return out;
}

// Empties the journal only; connection and body byte counts go on. Indexes given by
// requestReceived start at 0 again.
void HttpTestServer::clearRequests()
{
    QMutexLocker lock(&m_shared->mutex);
    m_shared->journal.clear();
}

// Counts everything journaled since the last clearRequests(), not since this call, so n may be
// reached at once. The wait runs the event loop, which a server in the same thread needs in order
// to answer.
bool HttpTestServer::waitForRequests(int n, int timeoutMs)
{
    return QTest::qWaitFor([&] { return requestCount() >= n; }, timeoutMs);
}

// A negative value keeps every byte and 0 keeps none. Only Content-Length bodies are cut, and
// their bodySize still tells the full count.
void HttpTestServer::setBodyStoreLimit(qint64 bytes)
{
    QMutexLocker lock(&m_shared->mutex);
    m_shared->maxStoredBody = bytes;
}

qint64 HttpTestServer::bodyBytesReceived() const
{
    QMutexLocker lock(&m_shared->mutex);
    return m_shared->bodyBytesReceived;
}

int HttpTestServer::openConnectionCount() const
{
    QMutexLocker lock(&m_shared->mutex);
    return m_shared->openConnections;
}

int HttpTestServer::acceptedConnectionCount() const
{
    QMutexLocker lock(&m_shared->mutex);
    return m_shared->acceptedConnections;
}

// Cuts every open connection but goes on listening. When it returns, the cuts are done; as with
// stop(), it must not be called from the server's own thread.
void HttpTestServer::closeAllConnections()
{
    if (!m_engine)
        return;
    if (m_thread) {
        Engine *engine = m_engine;
        QMetaObject::invokeMethod(engine, [engine] { engine->closeAll(); }, Qt::BlockingQueuedConnection);
    } else {
        m_engine->closeAll();
    }
}

// Depends on the offset alone, so a test can work out any slice to compare with what it received.
// Offset 250 with size 3 gives the values 250, 0 and 1.
QByteArray HttpTestServer::patternBytes(qint64 offset, qint64 size)
{
    QByteArray out;
    if (size <= 0)
        return out;
    out.resize(qsizetype(size));
    char *p = out.data();
    // A period of 251 (prime) so a shifted or dropped block shows up.
    for (qint64 i = 0; i < size; ++i)
        p[i] = char((offset + i) % 251);
    return out;
}

} // namespace orvanto::test
