#include "xtreamcodes/httpfetcher.h"

#include "logger/logger.h"
#include "net/httpclient.h"
#include "xtreamcodes/requesterror.h"
#include "xtreamcodes/urls.h"

#include <QDateTime>
#include <QFutureWatcher>
#include <QNetworkReply>
#include <QPromise>
#include <QThreadPool>
#include <QUrlQuery>
#include <QtConcurrent/QtConcurrentRun>

#include <functional>
#include <memory>
#include <utility>

namespace xtreamcodes {

namespace {

// A server's Content-Length is only a hint; never reserve more than this up front.
constexpr qint64 kMaxReserveBytes = 256 * 1024 * 1024;
// Bounds what one readyRead hands over; the network thread waits for us
// instead of piling up MBs.
constexpr qint64 kReadBufferBytes = 256 * 1024;

// Bodies up to this size are put together on the GUI thread when the reply
// ends; past it the pieces go to the pool in batches of at least this size.
// Writing a large body means faulting in its fresh pages, which under memory
// pressure costs far more than the copy itself, so it is not done in a frame.
constexpr qint64 kBatchBytes = 256 * 1024;

// The body as it arrives, kept on the GUI thread. An endless or huge reply
// would take all memory, so one past the cap is dropped at once and its
// request fails.
struct Intake {
    QByteArrayList pieces; // taken from the reply, not yet in the body
    qint64 pieceBytes = 0;
    qint64 received = 0;
    qint64 reserve = 0; // from Content-Length, within kMaxReserveBytes
    qint64 cap = 0;     // bytes; 0: none
    bool tooLarge = false;
    bool writing = false; // a batch is being written into the body on the pool
    // Written by the batch in flight only, else by the GUI thread.
    std::shared_ptr<QByteArray> body = std::make_shared<QByteArray>();
    // Set once the reply ended well; hands the whole body on.
    std::function<void(QByteArray)> deliver;
};

// Its own threads: behind the pool's long decodes a finished body would wait
// to be handed on.
Q_GLOBAL_STATIC(QThreadPool, bodyWriters)

void writeInto(QByteArray &body, const QByteArrayList &pieces, qint64 reserve)
{
    if (body.isEmpty() && reserve > body.capacity())
        body.reserve(qsizetype(reserve));
    for (const QByteArray &piece : pieces)
        body.append(piece); // grows geometrically past a wrong Content-Length
}

// Takes what the reply holds without copying it when it is one block. False,
// with the pieces dropped, once the reply has gone past the cap.
bool takeAvailable(Intake &in, QNetworkReply *reply)
{
    const qint64 available = reply->bytesAvailable();
    if (available <= 0)
        return !in.tooLarge;
    if (in.cap > 0 && in.received + available > in.cap)
        in.tooLarge = true;
    if (in.tooLarge) {
        in.pieces.clear();
        in.pieceBytes = 0;
        if (!in.writing)
            *in.body = QByteArray();
        return false;
    }
    QByteArray piece = reply->read(available);
    in.received += piece.size();
    in.pieceBytes += piece.size();
    in.pieces.append(std::move(piece));
    return true;
}

// One batch at a time, so the pieces land in order; the next starts (or the
// body is handed on) from the GUI thread once it is done.
void writeBatch(QObject *owner, const std::shared_ptr<Intake> &in)
{
    if (in->writing || in->pieces.isEmpty())
        return;
    in->writing = true;
    auto *watcher = new QFutureWatcher<void>(owner);
    QObject::connect(watcher, &QFutureWatcherBase::finished, owner, [owner, watcher, in] {
        watcher->deleteLater();
        in->writing = false;
        if (in->tooLarge) {
            *in->body = QByteArray();
            return;
        }
        if (!in->deliver) {
            if (in->pieceBytes >= kBatchBytes)
                writeBatch(owner, in);
        } else if (!in->pieces.isEmpty()) {
            writeBatch(owner, in);
        } else {
            std::exchange(in->deliver, {})(std::exchange(*in->body, {}));
        }
    });
    QByteArrayList batch = std::exchange(in->pieces, {});
    in->pieceBytes = 0;
    watcher->setFuture(QtConcurrent::run(bodyWriters(),
                                         [body = in->body, batch = std::move(batch), reserve = in->reserve] {
                                             writeInto(*body, batch, reserve);
                                         }));
}

// Network error texts may quote the address; mask it and any credential
// value so neither the log nor the user-facing message shows them.
QString scrubErrorText(QString text, const QUrl &url, const QString &redactedUrl)
{
    for (const auto format : {QUrl::FullyEncoded, QUrl::PrettyDecoded, QUrl::FullyDecoded}) {
        const QString form = url.toString(format);
        if (!form.isEmpty())
            text.replace(form, redactedUrl);
    }
    const QUrlQuery query(url);
    for (const QString &key : {QStringLiteral("username"), QStringLiteral("password")}) {
        const QString value = query.queryItemValue(key, QUrl::FullyDecoded);
        if (!value.isEmpty())
            text.replace(value, QStringLiteral("***"));
    }
    return text;
}

} // namespace

HttpFetcher::HttpFetcher(const QString &playlistKey, QObject *parent)
    : QObject(parent), m_playlistKey(playlistKey)
{
}

QFuture<RawResponse> HttpFetcher::fetch(const QUrl &url)
{
    auto promise = std::make_shared<QPromise<RawResponse>>();
    promise->start();
    QFuture<RawResponse> future = promise->future();

    const net::HttpClient::Config config = net::HttpClient::apiConfig(m_playlistKey);
    QNetworkReply *reply = net::HttpClient::instance()->get(url, config);
    const qint64 started = QDateTime::currentMSecsSinceEpoch();
    // Owned by the fetcher so that destroying it aborts the exchange; the
    // connection below is gone by then, so nothing is delivered late.
    reply->setParent(this);
    reply->setReadBufferSize(kReadBufferBytes);

    // The body is taken as it arrives: one readAll() of a 90 MB catalogue at
    // the end would hold the GUI thread for tens of milliseconds.
    auto in = std::make_shared<Intake>();
    in->cap = config.maxBodyBytes;
    connect(reply, &QNetworkReply::readyRead, this, [this, reply, in] {
        if (in->tooLarge)
            return;
        if (in->received == 0) {
            const qint64 announced = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
            if (in->cap > 0 && announced > in->cap)
                in->tooLarge = true;
            else if (announced > 0 && announced <= kMaxReserveBytes)
                in->reserve = announced;
        }
        if (!takeAvailable(*in, reply)) {
            reply->abort(); // finishes the reply now, as a failure
            return;
        }
        if (in->pieceBytes >= kBatchBytes)
            writeBatch(this, in);
        emit bodyProgress(in->received, false);
    });

    connect(reply, &QNetworkReply::finished, this, [this, reply, url, promise, started, in] {
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        QHash<QString, QString> headers;
        const auto pairs = reply->rawHeaderPairs();
        headers.reserve(pairs.size());
        for (const auto &pair : pairs)
            headers.insert(QString::fromUtf8(pair.first), QString::fromUtf8(pair.second));
        const qint64 elapsed = QDateTime::currentMSecsSinceEpoch() - started;

        if (!in->tooLarge && reply->error() == QNetworkReply::NoError && status == 200)
            takeAvailable(*in, reply);
        if (in->tooLarge || reply->error() != QNetworkReply::NoError || status != 200) {
            const QString address = redactUrlCredentials(url).toDisplayString();
            QString message;
            if (in->tooLarge) {
                const QString errorText = QStringLiteral("the reply is larger than %1 bytes").arg(in->cap);
                qCWarning(logger::lcNetwork()).noquote()
                    << QStringLiteral("request failed error=\"%1\" duration=%2ms")
                           .arg(errorText, QString::number(elapsed));
                message = QStringLiteral("Request to %1 failed: %2").arg(address, errorText);
            } else if (status == 200) {
                // Only a transfer that broke off lands here with a 200.
                const qint64 announced = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
                const QString errorText =
                    QStringLiteral("the answer broke off after %1 of %2 bytes (%3)")
                        .arg(QString::number(in->received + reply->bytesAvailable()),
                             announced > 0 ? QString::number(announced) : QStringLiteral("?"),
                             scrubErrorText(reply->errorString(), url, address));
                qCWarning(logger::lcNetwork()).noquote()
                    << QStringLiteral("request failed status=200 error=\"%1\" duration=%2ms")
                           .arg(errorText, QString::number(elapsed));
                message = QStringLiteral("Request to %1 failed: %2").arg(address, errorText);
            } else if (status != 0) {
                qCWarning(logger::lcNetwork()).noquote()
                    << QStringLiteral("request failed status=%1 duration=%2ms")
                           .arg(QString::number(status), QString::number(elapsed));
                // One multi-arg call: the address may hold "%2x" escapes.
                message = QStringLiteral("Request to %1 failed with status code %2.")
                              .arg(address, QString::number(status));
            } else {
                // Qt ends a request past its transfer limit as "Operation canceled";
                // nothing else here cancels one that still delivers.
                const QNetworkReply::NetworkError error = reply->error();
                const int limitMs = reply->request().transferTimeout();
                const bool timedOut = limitMs > 0
                    && (error == QNetworkReply::OperationCanceledError || error == QNetworkReply::TimeoutError);
                const QString errorText = timedOut
                    ? QStringLiteral("no answer within %1 s (timed out)").arg(double(limitMs) / 1000.0)
                    : scrubErrorText(reply->errorString(), url, address);
                qCWarning(logger::lcNetwork()).noquote()
                    << QStringLiteral("request failed error=\"%1\" duration=%2ms")
                           .arg(errorText, QString::number(elapsed));
                message = QStringLiteral("Request to %1 failed: %2").arg(address, errorText);
            }
            promise->setException(std::make_exception_ptr(RequestError(message, status)));
        } else {
            // Only the outcome is handed on: the reply is gone by the time a
            // large body is whole.
            in->deliver = [this, url, promise, headers = std::move(headers), elapsed](QByteArray body) mutable {
                RawResponse response;
                response.body = std::move(body);
                response.size = response.body.size();
                response.url = url;
                response.httpStatus = 200;
                response.headers = std::move(headers);
                response.elapsedMs = elapsed;
                qCDebug(logger::lcNetwork()).noquote()
                    << QStringLiteral("request ok status=%1 duration=%2ms size=%3")
                           .arg(QStringLiteral("200"), QString::number(elapsed), QString::number(response.size));
                emit bodyProgress(response.size, true);
                promise->addResult(std::move(response));
                promise->finish();
            };
            if (in->writing) {
                // The batch in flight hands the body on once the rest is in.
            } else if (in->body->isEmpty() && in->pieceBytes <= kBatchBytes) {
                // Small: one piece is the body as it came, a few are joined here.
                QByteArray body = in->pieces.size() == 1 ? in->pieces.constFirst() : in->pieces.join();
                in->pieces.clear();
                std::exchange(in->deliver, {})(std::move(body));
            } else if (in->pieces.isEmpty()) {
                std::exchange(in->deliver, {})(std::exchange(*in->body, {}));
            } else {
                writeBatch(this, in);
            }
            reply->deleteLater();
            return;
        }
        promise->finish();
        reply->deleteLater();
    });
    return future;
}

} // namespace xtreamcodes
