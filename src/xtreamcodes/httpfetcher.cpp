#include "xtreamcodes/httpfetcher.h"

#include "logger/logger.h"
#include "net/httpclient.h"
#include "xtreamcodes/requesterror.h"
#include "xtreamcodes/urls.h"

#include <QDateTime>
#include <QNetworkReply>
#include <QPromise>
#include <QUrlQuery>

#include <memory>

namespace xtreamcodes {

namespace {

// A server's Content-Length is only a hint; never reserve more than this up front.
constexpr qint64 kMaxReserveBytes = 256 * 1024 * 1024;
// Bounds what one readyRead hands over, so copying it stays near a
// millisecond; the network thread waits for us instead of piling up MBs.
constexpr qint64 kReadBufferBytes = 256 * 1024;

// The body as it arrives. An endless or huge reply would take all memory, so
// one past the cap is dropped at once and its request fails.
struct Transfer {
    QByteArray body;
    qint64 cap = 0; // bytes; 0: none
    bool tooLarge = false;
};

// Reads straight into the body: no intermediate copy. False, with the body
// dropped, once the reply has gone past the cap.
bool appendAvailable(Transfer &t, QNetworkReply *reply)
{
    const qint64 available = reply->bytesAvailable();
    if (available <= 0)
        return !t.tooLarge;
    if (t.cap > 0 && qint64(t.body.size()) + available > t.cap)
        t.tooLarge = true;
    if (t.tooLarge) {
        t.body = QByteArray();
        return false;
    }
    const qsizetype before = t.body.size();
    t.body.resize(before + qsizetype(available));
    const qint64 got = reply->read(t.body.data() + before, available);
    t.body.resize(before + qsizetype(qMax<qint64>(0, got)));
    return true;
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
    auto transfer = std::make_shared<Transfer>();
    transfer->cap = config.maxBodyBytes;
    connect(reply, &QNetworkReply::readyRead, this, [this, reply, transfer] {
        if (transfer->tooLarge)
            return;
        if (transfer->body.isEmpty()) {
            const qint64 announced = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
            if (transfer->cap > 0 && announced > transfer->cap)
                transfer->tooLarge = true;
            else if (announced > 0 && announced <= kMaxReserveBytes)
                transfer->body.reserve(qsizetype(announced));
        }
        if (!appendAvailable(*transfer, reply)) {
            reply->abort(); // finishes the reply now, as a failure
            return;
        }
        emit bodyProgress(transfer->body.size(), false);
    });

    connect(reply, &QNetworkReply::finished, this, [this, reply, url, promise, started, transfer] {
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        QHash<QString, QString> headers;
        const auto pairs = reply->rawHeaderPairs();
        headers.reserve(pairs.size());
        for (const auto &pair : pairs)
            headers.insert(QString::fromUtf8(pair.first), QString::fromUtf8(pair.second));
        const qint64 elapsed = QDateTime::currentMSecsSinceEpoch() - started;

        if (!transfer->tooLarge && reply->error() == QNetworkReply::NoError && status == 200)
            appendAvailable(*transfer, reply);
        if (transfer->tooLarge || reply->error() != QNetworkReply::NoError || status != 200) {
            const QString address = redactUrlCredentials(url).toDisplayString();
            QString message;
            if (transfer->tooLarge) {
                const QString errorText = QStringLiteral("the reply is larger than %1 bytes").arg(transfer->cap);
                qCWarning(logger::lcNetwork()).noquote()
                    << QStringLiteral("request failed error=\"%1\" duration=%2ms")
                           .arg(errorText, QString::number(elapsed));
                message = QStringLiteral("Request to %1 failed: %2").arg(address, errorText);
            } else if (status == 200) {
                // Only a transfer that broke off lands here with a 200.
                const qint64 announced = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
                const QString errorText =
                    QStringLiteral("the answer broke off after %1 of %2 bytes (%3)")
                        .arg(QString::number(transfer->body.size() + reply->bytesAvailable()),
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
            RawResponse response;
            response.body = std::move(transfer->body);
            response.size = response.body.size();
            response.url = url;
            response.httpStatus = 200;
            response.headers = std::move(headers);
            response.elapsedMs = elapsed;
            qCDebug(logger::lcNetwork()).noquote()
                << QStringLiteral("request ok status=%1 duration=%2ms size=%3")
                       .arg(QString::number(status), QString::number(elapsed), QString::number(response.size));
            emit bodyProgress(response.size, true);
            promise->addResult(std::move(response));
        }
        promise->finish();
        reply->deleteLater();
    });
    return future;
}

} // namespace xtreamcodes
