/*
 * Runs panel requests: each public request method picks an address, a decoder and a Ready signal,
 * and runJsonRequest() takes them through fetch, decode and deliver. One shared promise travels
 * along that path and ends in one of three ways: a result followed by the Ready signal, an
 * exception followed by requestFailed, or a silent cancellation. Only the decoding may leave the
 * client's thread; the callbacks around it are bound to the client. Caller code can run inside
 * finish() and delete the client, so the steps after it check a guard first. The destructor ends
 * pending work while the private state still exists.
 */
#include "xtreamcodes/client.h"

#include "logger/logger.h"
#include "xtreamcodes/decoders.h"
#include "xtreamcodes/httpfetcher.h"
#include "xtreamcodes/requesterror.h"
#include "xtreamcodes/urls.h"

#include <QDateTime>
#include <QFutureWatcher>
#include <QLoggingCategory>
#include <QPointer>
#include <QPromise>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <memory>
#include <mutex>

namespace xtreamcodes {

namespace {

using CategoryFn = const QLoggingCategory &(*)();

// A plain function pointer carries no state, so it can be handed to a pool thread as it is.
template <typename T>
using Decoder = ParseResult<T> (*)(const QByteArray &, const ParseOptions &);

// Pointer to the signal that announces a T, which lets one template serve requests with different
// signals.
template <typename T>
using ReadySignal = void (Client::*)(const ApiResult<T> &);

// A decoding's end, carried by value so that it crosses from the pool to the
// client's thread without an exception in flight.
template <typename T>
struct DecodeOutcome {
    // Meaningful only while failed is false; after a failure it is still default-constructed.
    ParseResult<T> result;
    bool failed = false;
    QString error;
};

// Turns a decoder's exception into a value. Decoding in place and on the pool both go through
// here, so deliver() treats a failure the same way in either case.
template <typename T>
DecodeOutcome<T> runDecoder(Decoder<T> decoder, const QByteArray &body, const ParseOptions &options)
{
    DecodeOutcome<T> outcome;
    try {
        outcome.result = decoder(body, options);
    } catch (const std::exception &e) {
        outcome.failed = true;
        outcome.error = QString::fromUtf8(e.what());
    } catch (...) {
        // A decoder that throws something else must still end the request.
        outcome.failed = true;
        outcome.error = QStringLiteral("Unknown decoding failure.");
    }
    return outcome;
}

// Registers the result types so that the Ready signals can also cross threads through queued
// connections. A Ready signal with a new result type needs its line here.
void registerMetaTypes()
{
    // Runs once per process, even when clients are constructed on several threads.
    static std::once_flag once;
    std::call_once(once, [] {
        qRegisterMetaType<ApiResult<GeneralInformation>>();
        qRegisterMetaType<ApiResult<QList<Category>>>();
        qRegisterMetaType<ApiResult<QList<LiveStreamItem>>>();
        qRegisterMetaType<ApiResult<QList<VodItem>>>();
        qRegisterMetaType<ApiResult<VodInfo>>();
        qRegisterMetaType<ApiResult<QList<SeriesItem>>>();
        qRegisterMetaType<ApiResult<SeriesInfo>>();
    });
}

// Keeps first-seen order: the codes a, b, a give "a,b". The log line stays short when one finding
// repeats across a long list.
QString joinedDistinctCodes(const QList<ParseWarning> &warnings)
{
    QStringList codes;
    for (const ParseWarning &w : warnings) {
        if (!codes.contains(w.code))
            codes.append(w.code);
    }
    return codes.join(QLatin1Char(','));
}

} // namespace

// The client's private state and the request pipeline. Callbacks capture a pointer to it, so it
// must outlive the client's watchers; the destructor sees to that.
struct Client::Impl {
    Client *owner = nullptr;
    EndpointUrls endpoints;
    ParseOptions options;
    HttpFetcher *fetcher = nullptr; // child of owner
    // This and the password are kept for scrub(); the request addresses already contain what they
    // need.
    QString username;
    QString password;

    // Panel texts that reach the log are free text; a panel echoing the
    // account's credentials must not put them there.
    [[nodiscard]] QString scrub(QString text) const
    {
        // Empty values are skipped because replacing an empty string would insert the stars
        // between all characters of the text.
        for (const QString *secret : {&username, &password}) {
            if (!secret->isEmpty())
                text.replace(*secret, QStringLiteral("***"));
        }
        return text;
    }

    template <typename T>
    QFuture<ApiResult<T>> runJsonRequest(const QUrl &url, const QString &endpoint,
                                         CategoryFn category, Decoder<T> decoder,
                                         ReadySignal<T> ready);

    template <typename T>
    void decode(const std::shared_ptr<QPromise<ApiResult<T>>> &promise, RawResponse raw,
                const QString &endpoint, qint64 t0, CategoryFn category, Decoder<T> decoder,
                ReadySignal<T> ready);

    template <typename T>
    void deliver(const std::shared_ptr<QPromise<ApiResult<T>>> &promise, DecodeOutcome<T> outcome,
                 const RawResponse &raw, const QString &endpoint, qint64 t0, CategoryFn category,
                 ReadySignal<T> ready);

    // The status stays 0 when the failure did not come from the HTTP exchange.
    template <typename T>
    void fail(QPromise<ApiResult<T>> &promise, const QString &endpoint, const QString &text,
              int httpStatus = 0);
};

namespace {

// A request that ends with neither an answer nor an error (its fetcher gone,
// no pool to decode on, the decoding cancelled) is cancelled and finished
// here: a promise merely dropped unfinished cancels its future, but on Qt 6.4
// runs no continuation bound to a context object, so a caller's onCanceled
// would never hear of it.
template <typename T>
void cancelNow(QPromise<ApiResult<T>> &promise)
{
    // Cancel comes first, so that finish() already finds the future cancelled and runs the
    // cancellation handlers.
    promise.future().cancel();
    promise.finish();
}

} // namespace

template <typename T>
void Client::Impl::fail(QPromise<ApiResult<T>> &promise, const QString &endpoint,
                        const QString &text, int httpStatus)
{
    // A caller's continuation runs inside finish() and may delete the client.
    const QPointer<Client> guard(owner);
    // Whatever the stage that failed, the future's holder gets a RequestError. The future is
    // finished before the signal goes out, so a continuation hears of the failure ahead of the
    // signal's receivers.
    promise.setException(std::make_exception_ptr(RequestError(text, httpStatus)));
    promise.finish();
    if (guard)
        Q_EMIT guard->requestFailed(endpoint, text);
}

// Starts the fetch and returns at once; the future is completed later from the watcher's callback.
// The endpoint is a label for log lines and requestFailed, not a part of the address.
template <typename T>
QFuture<ApiResult<T>> Client::Impl::runJsonRequest(const QUrl &url, const QString &endpoint,
                                                   CategoryFn category, Decoder<T> decoder,
                                                   ReadySignal<T> ready)
{
    // QPromise can only be moved, while several callbacks in turn need it; the shared pointer
    // keeps it alive until the last of them is gone.
    auto promise = std::make_shared<QPromise<ApiResult<T>>>();
    promise->start();
    QFuture<ApiResult<T>> future = promise->future();
    // Start time for the log lines alone. It also covers event-loop waits and decoding, unlike the
    // elapsedMs handed to the caller.
    const qint64 t0 = QDateTime::currentMSecsSinceEpoch();

    qCDebug(logger::lcNetwork()).noquote()
        << QStringLiteral("json request endpoint=%1 url=%2")
               .arg(endpoint, logger::redactUrl(redactUrlCredentials(url)));

    // Bound to the owner through a child watcher rather than a context
    // continuation: when the client goes, the watcher and the promise it
    // holds go with it, which cancels the caller's future and never touches
    // a destroyed receiver.
    auto *watcher = new QFutureWatcher<RawResponse>(owner);
    QObject::connect(watcher, &QFutureWatcherBase::finished, owner,
                     [this, watcher, promise, endpoint, t0, category, decoder, ready] {
                         // Deferred, because this code runs inside the watcher's own signal and
                         // its captures must last until it returns.
                         watcher->deleteLater();
                         QFuture<RawResponse> fetched = watcher->future();
                         // A result has to be checked for before it is taken, since a failed or
                         // cancelled fetch finishes without one. Taking it moves the response out
                         // instead of copying it.
                         if (fetched.resultCount() > 0) {
                             decode(promise, fetched.takeResult(), endpoint, t0, category,
                                    decoder, ready);
                             return;
                         }
                         QString text;
                         int status = 0;
                         try {
                             // The future has already finished, so this does not block; it is
                             // called to rethrow a stored exception. Returning normally means
                             // there was neither a result nor an error.
                             fetched.waitForFinished();
                             cancelNow(*promise); // no error either: the fetcher is gone
                             return;
                         } catch (const RequestError &e) {
                             // This handler comes first because only RequestError carries an HTTP
                             // status; other exceptions go on with status 0.
                             text = e.message();
                             status = e.httpStatus();
                         } catch (const std::exception &e) {
                             text = QString::fromUtf8(e.what());
                         }
                         qCWarning(logger::lcNetwork()).noquote()
                             << QStringLiteral("http failed endpoint=%1 error=\"%2\"")
                                    .arg(endpoint, scrub(text));
                         fail(*promise, endpoint, text, status);
                     });
    // Set after connecting, so that a fetch which has already finished is still reported.
    watcher->setFuture(fetcher->fetch(url));
    return future;
}

// Second stage: chooses where the body is decoded. It takes the response by value so that the body
// can be released early, while the status, headers and address go on to deliver().
template <typename T>
void Client::Impl::decode(const std::shared_ptr<QPromise<ApiResult<T>>> &promise, RawResponse raw,
                          const QString &endpoint, qint64 t0, CategoryFn category,
                          Decoder<T> decoder, ReadySignal<T> ready)
{
    qCDebug(logger::lcNetwork()).noquote()
        << QStringLiteral("http response endpoint=%1 status=%2 size=%3 elapsed=%4ms")
               .arg(endpoint, QString::number(raw.httpStatus), QString::number(raw.size),
                    QString::number(QDateTime::currentMSecsSinceEpoch() - t0));

    // Pool always uses a worker, BySize only from the threshold up, and other modes decode here.
    // With a threshold of 1000, a body of 1000 bytes goes to the pool and one of 999 does not.
    const DecodeMode mode = decodeModeFrom(options.asyncDecode);
    const bool onPool = mode == DecodeMode::Pool
                        || (mode == DecodeMode::BySize && raw.size >= options.asyncDecodeMinBytes);
    if (!onPool) {
        // Decoding here holds up the client's thread until the body is done, and the promise
        // finishes before this call returns.
        DecodeOutcome<T> outcome = runDecoder(decoder, raw.body, options);
        // The body is of no further use, and caller code run by deliver() may take long, so it is
        // let go first.
        raw.body = QByteArray();
        deliver(promise, std::move(outcome), raw, endpoint, t0, category, ready);
        return;
    }

    QThreadPool *pool = QThreadPool::globalInstance();
    if (!pool) {
        cancelNow(*promise);
        return;
    }

    // The pool gets its own copies and nothing of the client.
    QFuture<DecodeOutcome<T>> decoding =
        QtConcurrent::run(pool, [decoder, body = raw.body, opts = options] {
            return runDecoder(decoder, body, opts);
        });
    // Drops this side's hold on the bytes, so the callback below does not keep them alive until
    // delivery.
    raw.body = QByteArray();

    // As a child of the client, the watcher goes when the client goes. A decoding already running
    // then finishes on its own copies and its outcome is dropped.
    auto *watcher = new QFutureWatcher<DecodeOutcome<T>>(owner);
    QObject::connect(watcher, &QFutureWatcherBase::finished, owner,
                     [this, watcher, promise, raw = std::move(raw), endpoint, t0, category, ready] {
                         watcher->deleteLater();
                         QFuture<DecodeOutcome<T>> done = watcher->future();
                         // runDecoder() returns an outcome even for a failed decoding, so having
                         // no result here means the task was cancelled, not that the body was bad.
                         if (done.resultCount() == 0) {
                             cancelNow(*promise);
                             return;
                         }
                         deliver(promise, done.takeResult(), raw, endpoint, t0, category, ready);
                     });
    // Connected first here too, as a small body may be decoded before this line is reached.
    watcher->setFuture(decoding);
}

// Last stage, on the client's thread: turns the outcome and the response's details into an
// ApiResult, or passes the decoding error to fail().
template <typename T>
void Client::Impl::deliver(const std::shared_ptr<QPromise<ApiResult<T>>> &promise,
                           DecodeOutcome<T> outcome, const RawResponse &raw,
                           const QString &endpoint, qint64 t0, CategoryFn category,
                           ReadySignal<T> ready)
{
    if (outcome.failed) {
        qCCritical(category).noquote()
            << QStringLiteral("parse failed endpoint=%1 error=\"%2\"").arg(endpoint, scrub(outcome.error));
        // No status is passed: the HTTP exchange itself succeeded, so the error carries 0 rather
        // than 200.
        fail(*promise, endpoint, outcome.error);
        return;
    }

    ApiResult<T> result;
    result.value = std::move(outcome.result.value);
    result.warnings = std::move(outcome.result.warnings);
    result.url = raw.url;
    result.httpStatus = raw.httpStatus;
    result.headers = raw.headers;
    result.elapsedMs = raw.elapsedMs;

    qCDebug(category).noquote() << QStringLiteral("parsed endpoint=%1 warnings=%2 elapsed=%3ms")
                                       .arg(endpoint, QString::number(result.warnings.size()),
                                            QString::number(QDateTime::currentMSecsSinceEpoch() - t0));
    // One line stands for all warnings: their count, the distinct codes and the first warning's
    // path and message. Three warnings with codes a, b, a log count=3 and codes=a,b.
    if (!result.warnings.isEmpty()) {
        const ParseWarning &first = result.warnings.constFirst();
        qCWarning(category).noquote()
            << QStringLiteral(
                   "parse warnings endpoint=%1 count=%2 codes=%3 firstPath=\"%4\" firstMsg=\"%5\"")
                   .arg(endpoint, QString::number(result.warnings.size()),
                        joinedDistinctCodes(result.warnings), scrub(first.path),
                        scrub(first.message));
    }

    // Once finish() returns, this object may be gone together with the client, so nothing below
    // may touch a member unless the guard still holds.
    const QPointer<Client> guard(owner);
    // The promise gets a copy, since the signal below needs the result again after the future has
    // been completed.
    promise->addResult(result);
    promise->finish();
    if (guard)
        Q_EMIT(guard.data()->*ready)(result);
}

// Copies what it needs from the configuration, so later changes to config have no effect on this
// client. The request addresses are built once here and shared by the request methods.
Client::Client(const ClientConfig &config, QObject *parent)
    : QObject(parent), d(std::make_unique<Impl>())
{
    registerMetaTypes();
    d->owner = this;
    d->endpoints = buildEndpointUrls(config.baseUrl, config.port, config.username,
                                     config.password, config.apiPath, config.xmltvPath,
                                     config.getPath, config.extraQuery);
    d->options.parseMode = config.parseMode;
    d->options.asyncDecode = config.asyncDecode;
    d->options.asyncDecodeMinBytes = config.asyncDecodeMinBytes;
    d->options.asyncDecodeAltMinBytes = config.asyncDecodeAltMinBytes;
    // A child of the client, yet deleted by hand in the destructor, ahead of the watchers that
    // wait on it.
    d->fetcher = new HttpFetcher(config.playlistKey, this);
    d->username = config.username;
    d->password = config.password;
}

// Keeps at most one handler: a new one replaces the old, and an empty one just removes it.
void Client::setBodyProgressHandler(std::function<void(qint64 received, bool complete)> handler)
{
    // Removes every connection from this signal to the client, so other code must not connect the
    // two for its own use.
    disconnect(d->fetcher, &HttpFetcher::bodyProgress, this, nullptr);
    if (handler)
        connect(d->fetcher, &HttpFetcher::bodyProgress, this, std::move(handler));
}

Client::~Client()
{
    // Replies and watchers are children: deleting them now, while the state
    // they point at still exists, ends every pending request cancelled.
    delete d->fetcher;
    d->fetcher = nullptr;
    // Each delete takes the child out of the live list, so the loop walks a copy. Left to
    // QObject's destructor, the children would go only after the private state had been destroyed.
    const auto children = this->children();
    for (QObject *child : children)
        delete child;
}

namespace {

// A missing category, or one without an id, gives no parameters, so the request goes out
// unfiltered. An id of 7 becomes category_id=7.
QMap<QString, QString> categoryParam(const std::optional<Category> &category)
{
    QMap<QString, QString> params;
    if (category && category->categoryId)
        params.insert(QStringLiteral("category_id"), QString::number(*category->categoryId));
    return params;
}

} // namespace

// The one request sent to the plain API address, without an action.
QFuture<ApiResult<GeneralInformation>> Client::serverInformation()
{
    return d->runJsonRequest<GeneralInformation>(d->endpoints.apiUrl,
                                                 QStringLiteral("serverInformation"),
                                                 &logger::lcPlaylists, &decodeGeneralInformation,
                                                 &Client::serverInformationReady);
}

// Shares its decoder with the VOD and series category requests; the action, label and signal tell
// the three apart.
QFuture<ApiResult<QList<Category>>> Client::liveStreamCategories()
{
    return d->runJsonRequest<QList<Category>>(
        actionUrl(d->endpoints.apiUrl, QStringLiteral("get_live_categories")),
        QStringLiteral("liveStreamCategories"), &logger::lcPlaylists, &decodeCategoryList,
        &Client::liveStreamCategoriesReady);
}

QFuture<ApiResult<QList<LiveStreamItem>>>
Client::liveStreamItems(const std::optional<Category> &category)
{
    return d->runJsonRequest<QList<LiveStreamItem>>(
        actionUrl(d->endpoints.apiUrl, QStringLiteral("get_live_streams"), categoryParam(category)),
        QStringLiteral("liveStreamItems"), &logger::lcPlaylists, &decodeLiveStreamList,
        &Client::liveStreamItemsReady);
}

QFuture<ApiResult<QList<Category>>> Client::vodCategories()
{
    return d->runJsonRequest<QList<Category>>(
        actionUrl(d->endpoints.apiUrl, QStringLiteral("get_vod_categories")),
        QStringLiteral("vodCategories"), &logger::lcPlaylists, &decodeCategoryList,
        &Client::vodCategoriesReady);
}

QFuture<ApiResult<QList<VodItem>>> Client::vodItems(const std::optional<Category> &category)
{
    return d->runJsonRequest<QList<VodItem>>(
        actionUrl(d->endpoints.apiUrl, QStringLiteral("get_vod_streams"), categoryParam(category)),
        QStringLiteral("vodItems"), &logger::lcPlaylists, &decodeVodList, &Client::vodItemsReady);
}

// A missing id is reported by throwing from the call itself: no request is sent, no future is
// returned and requestFailed is not emitted. Callers need a try block besides handling the future.
QFuture<ApiResult<VodInfo>> Client::vodInfo(const VodItem &item)
{
    if (!item.streamId)
        throw RequestError(QStringLiteral("streamId is required for vodInfo requests."));
    const QMap<QString, QString> params{{QStringLiteral("vod_id"), QString::number(*item.streamId)}};
    return d->runJsonRequest<VodInfo>(
        actionUrl(d->endpoints.apiUrl, QStringLiteral("get_vod_info"), params),
        QStringLiteral("vodInfo"), &logger::lcPlaylists, &decodeVodInfo, &Client::vodInfoReady);
}

QFuture<ApiResult<QList<Category>>> Client::seriesCategories()
{
    return d->runJsonRequest<QList<Category>>(
        actionUrl(d->endpoints.apiUrl, QStringLiteral("get_series_categories")),
        QStringLiteral("seriesCategories"), &logger::lcPlaylists, &decodeCategoryList,
        &Client::seriesCategoriesReady);
}

QFuture<ApiResult<QList<SeriesItem>>> Client::seriesItems(const std::optional<Category> &category)
{
    return d->runJsonRequest<QList<SeriesItem>>(
        actionUrl(d->endpoints.apiUrl, QStringLiteral("get_series"), categoryParam(category)),
        QStringLiteral("seriesItems"), &logger::lcPlaylists, &decodeSeriesList,
        &Client::seriesItemsReady);
}

// Throws straight from the call when the id is missing, as vodInfo() does. An id of 42 is sent as
// series_id=42.
QFuture<ApiResult<SeriesInfo>> Client::seriesInfo(const SeriesItem &item)
{
    if (!item.seriesId)
        throw RequestError(QStringLiteral("seriesId is required for seriesInfo requests."));
    const QMap<QString, QString> params{
        {QStringLiteral("series_id"), QString::number(*item.seriesId)}};
    return d->runJsonRequest<SeriesInfo>(
        actionUrl(d->endpoints.apiUrl, QStringLiteral("get_series_info"), params),
        QStringLiteral("seriesInfo"), &logger::lcPlaylists, &decodeSeriesInfo,
        &Client::seriesInfoReady);
}

// Only builds an address: nothing is sent and no signal follows.
QString Client::timeshiftUrl(int streamId, const QDateTime &start, qint64 durationMinutes,
                             const QString &extension, qint64 offsetSeconds) const
{
    const QString url = timeshiftStreamUrl(d->endpoints.userBaseUrl, streamId, start,
                                           durationMinutes, extension, offsetSeconds);
    // The URL builder reports failure as an empty text; it becomes an exception here, so a caller
    // does not receive an empty address.
    if (url.isEmpty())
        throw RequestError(
            QStringLiteral("Unable to infer stream credentials for timeshift URL generation."));
    return url;
}

} // namespace xtreamcodes
