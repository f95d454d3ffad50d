/*
 * Fetches pictures over HTTP and keeps them in memory and on disk. A request is answered from
 * memory at once; otherwise its file is looked for and loaded, or the picture is downloaded,
 * decoded and saved on the pool, and the outcome announced by signal. Meanwhile its key sits in
 * m_slotChecks, m_queue with m_queued, m_downloads or m_pending, which is how repeated requests
 * are joined. Queued fetches start in ticket order as slots come free, and claims record who wants
 * them so that unwanted ones can be dropped. The maps have no lock: pool jobs get copies, and
 * their results return through the event loop.
 */
#include "imagecache/service.h"

#include "imagecache/private/filechecks.h"
#include "imagecache/private/imagejobs.h"
#include "logger/logger.h"
#include "net/httpclient.h"
#include "platform/privatefiles.h"
#include "settings/keys/cache.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QFuture>
#include <QFutureWatcher>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSettings>
#include <QStandardPaths>
#include <QThreadPool>
#include <QUrl>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <limits>
#include <type_traits>
#include <utility>

namespace imagecache {

namespace {

constexpr qint64 kMiB = 1024 * 1024;
constexpr int kMinRamMb = 64;
constexpr int kSchemeTraceLength = 12;
// Set on a reply just before it is aborted for its size, so that onReplyFinished() can log the
// size limit instead of the abort's own error text.
constexpr const char *kTooLargeProperty = "orvanto_image_too_large";

struct KindInfo {
    const char *folder;
    int maxHeight;
};

// Indexed by the kind's number; anything else is a poster.
constexpr KindInfo kKinds[] = {
    {"poster", 352},
    {"thumb", 135},
    {"backdrop", 504},
    {"icon", 96},
};

const KindInfo &info(Kind kind)
{
    // The enum's number is the table index, so reordering kKinds or Kind alone would send pictures
    // to another kind's folder and height.
    const int index = int(kind);
    return (index >= 0 && index < int(std::size(kKinds))) ? kKinds[index] : kKinds[0];
}

bool isIcon(Kind kind)
{
    return kind == Kind::Icon;
}

// The kind is part of the key because one address may be held at several heights: as a poster it
// is stored at up to 352 pixels, as a thumb at up to 135.
QString cacheKey(const QString &url, Kind kind)
{
    return QString::number(int(kind)) + QLatin1Char('|') + url;
}

QString redacted(const QString &url)
{
    return logger::redactUrl(QUrl(url));
}

// Traces are written only at log level 5; the text (with its redacted
// address) is not even built otherwise, since fetch() runs per visible tile.
template <typename MakeText>
void trace(MakeText makeText)
{
    if (logger::isVerbose())
        qCDebug(logger::lcVerbose()).noquote() << makeText();
}

qsizetype costOf(const QImage &image)
{
    // The cost is in bytes, the unit setRamLimitMb() uses for the budget. The lower bound of 1
    // keeps an entry from counting as free.
    return std::clamp<qsizetype>(image.sizeInBytes(), 1, std::numeric_limits<int>::max());
}

// The completion always comes later from the event loop, even when the job
// finished before the watcher was attached: callers never see an answer
// from inside fetch() except for a memory hit.
template <typename T, typename Handler>
void whenFinished(QObject *owner, const QFuture<T> &future, Handler handler)
{
    // The watcher is a child of owner and the connection has owner as its context, so once the
    // owner is destroyed the handler can no longer run.
    auto *watcher = new QFutureWatcher<T>(owner);
    QObject::connect(watcher, &QFutureWatcherBase::finished, owner, [watcher, handler = std::move(handler)]() mutable {
        watcher->deleteLater();
        if constexpr (std::is_void_v<T>)
            handler();
        else
            handler(watcher->result());
    });
    // Attached after the connection is made, so that the finished signal of a quick job is not
    // missed.
    watcher->setFuture(future);
}

QString schemeOf(const QString &url)
{
    const qsizetype colon = url.indexOf(QLatin1Char(':'));
    // Covers both no colon (-1) and a leading one (0). "data:image/png" gives "data"; a longer
    // scheme is cut to 12 characters, so little of an odd address reaches the trace.
    if (colon <= 0)
        return QStringLiteral("(none)");
    return url.left(std::min<qsizetype>(colon, kSchemeTraceLength));
}

} // namespace

QString kindName(Kind kind)
{
    return QLatin1String(info(kind).folder);
}

Service *Service::instance()
{
    // Created on the first call and, when an application object exists by then, made its child,
    // which ties the service's lifetime to the application's.
    static Service *service = nullptr;
    if (!service)
        service = new Service(QCoreApplication::instance());
    return service;
}

Service::Service(QObject *parent)
    : QObject(parent), m_pool(std::make_unique<QThreadPool>())
{
    // The whole batch is applied before the queue is served once: a found file gives its slot
    // back, and a queued fetch whose file is missing is by then marked ready to download.
    m_checks = std::make_unique<FileChecks>(this, [this](const QList<FileChecks::Answer> &answers) {
        for (const FileChecks::Answer &answer : answers)
            onFileChecked(answer.id, answer.exists);
        startQueued();
    });
    m_pool->setMaxThreadCount(kMaxDecodeThreads);
    const QString location = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    // Without a cache folder the disk level is off: nothing is read, written
    // or pruned outside the application's own folder.
    if (!location.isEmpty())
        m_cacheRoot = location + QStringLiteral("/images");
    if (!m_cacheRoot.isEmpty()) {
        platform::makePrivateFolder(m_cacheRoot);
        for (const KindInfo &kind : kKinds) {
            const QString folder = m_cacheRoot + QLatin1Char('/') + QLatin1String(kind.folder);
            if (!platform::makePrivateFolder(folder) && !QFileInfo(folder).isDir())
                qCWarning(logger::lcNetwork()).noquote() << QStringLiteral("mkpath failed path=\"%1\"").arg(folder);
        }
        // The job has its own copy of the path and nothing of the service.
        m_pool->start([root = m_cacheRoot] { tightenFolder(root); });
    }
    const QSettings settings;
    // Both limits must be set before the prune below, which does nothing while the disk limit is
    // 0.
    setRamLimitMb(settings.value(QLatin1String(settings::cache::kImageRamMb), settings::cache::kImageRamMbDefault).toInt());
    setDiskLimitMb(settings.value(QLatin1String(settings::cache::kImageDiskMb), settings::cache::kImageDiskMbDefault).toInt());
    if (!m_cacheRoot.isEmpty() && m_diskLimitBytes > 0)
        prune();
}

Service::~Service()
{
    // Late replies must not call into a destroyed service; no signal is emitted for them.
    for (QNetworkReply *reply : std::as_const(m_downloads)) {
        reply->disconnect(this);
        reply->deleteLater();
    }
}

void Service::fetch(const QString &url, Kind kind)
{
    // A firm request records no requester, so withdraw() cannot drop it; while queued it stays
    // until it starts, its file is found or cancelPending() runs.
    request(url, kind, true, nullptr);
}

void Service::fetchInReach(const QString &url, Kind kind, const QObject *requester)
{
    request(url, kind, false, requester);
}

void Service::withdraw(const QString &url, Kind kind, const QObject *requester)
{
    // The dropped address is collected first and announced after unclaim() has settled the maps,
    // so a listener may ask for the same picture again from its slot.
    QStringList dropped;
    unclaim(cacheKey(url, kind), requester, &dropped);
    for (const QString &gone : std::as_const(dropped))
        emit fetchDropped(gone);
}

void Service::withdrawAll(const QObject *requester)
{
    for (const QString &gone : takeClaims(requester))
        emit fetchDropped(gone);
}

QStringList Service::takeClaims(const QObject *requester)
{
    const auto it = m_claims.find(requester);
    if (it == m_claims.end())
        return {};
    // The claims are moved out and erased before the loop, so unclaim() finds no entry for this
    // requester and cannot change the set being walked.
    const QSet<QString> keys = std::move(it->keys);
    disconnect(it->destroyed);
    m_claims.erase(it);
    // In the order they were asked.
    std::map<quint64, QString> dropped;
    for (const QString &key : keys) {
        const auto queued = m_queued.constFind(key);
        if (queued == m_queued.cend())
            continue;
        // Copied before unclaim(), which erases the queue entry the iterator points to. The ticket
        // then sorts the announcements.
        const quint64 ticket = *queued;
        QStringList gone;
        if (unclaim(key, requester, &gone))
            dropped.emplace(ticket, gone.value(0));
    }
    QStringList urls;
    urls.reserve(qsizetype(dropped.size()));
    for (auto &entry : dropped)
        urls.append(std::move(entry.second));
    return urls;
}

// Takes one requester off a queued fetch and returns true when that drops the fetch. With A and B
// both wanting a picture, A's withdrawal returns false and leaves it queued; B's then removes it
// and appends its address. A fetch that has left the queue is not affected.
bool Service::unclaim(const QString &key, const QObject *requester, QStringList *dropped)
{
    const auto it = m_queued.constFind(key);
    if (it == m_queued.cend())
        return false;
    const auto waiting = m_queue.find(*it);
    if (waiting == m_queue.end())
        return false;
    Waiting &entry = waiting->second;
    entry.wanted.remove(requester);
    if (requester)
        if (const auto claims = m_claims.find(requester); claims != m_claims.end()) {
            claims->keys.remove(key);
            if (claims->keys.isEmpty()) {
                disconnect(claims->destroyed);
                m_claims.erase(claims);
            }
        }
    // A single firm request outweighs any number of withdrawals.
    if (entry.firm || !entry.wanted.isEmpty())
        return false;
    dropped->append(entry.url);
    releaseClaims(key, entry);
    m_queue.erase(waiting);
    m_queued.erase(it);
    return true;
}

void Service::claim(const QString &key, Waiting &waiting, const QObject *requester)
{
    // A null requester is recorded here too, so withdraw() with null can take it back, but there
    // is no object whose destruction could be watched.
    waiting.wanted.insert(requester);
    if (!requester)
        return;
    auto it = m_claims.find(requester);
    if (it == m_claims.end()) {
        it = m_claims.insert(requester, Claims{});
        // Heard while the requester is half destroyed, its own slots still
        // connected: the drops are announced from the event loop instead.
        it->destroyed = connect(requester, &QObject::destroyed, this, [this, requester] {
            const QStringList dropped = takeClaims(requester);
            if (dropped.isEmpty())
                return;
            QMetaObject::invokeMethod(
                this,
                [this, dropped] {
                    for (const QString &gone : dropped)
                        emit fetchDropped(gone);
                },
                Qt::QueuedConnection);
        });
    }
    // The two sides must agree: a key is in a requester's set while that requester is in the
    // fetch's wanted set. unclaim() and releaseClaims() undo both.
    it->keys.insert(key);
}

// Called when a fetch leaves the queue by starting or by being found on disk. Without it a
// requester's set would keep keys it can no longer withdraw, and its destroyed connection would
// outlive its last claim.
void Service::releaseClaims(const QString &key, const Waiting &waiting)
{
    for (const QObject *requester : waiting.wanted) {
        if (!requester)
            continue;
        const auto it = m_claims.find(requester);
        if (it == m_claims.end())
            continue;
        it->keys.remove(key);
        if (it->keys.isEmpty()) {
            disconnect(it->destroyed);
            m_claims.erase(it);
        }
    }
}

void Service::request(const QString &url, Kind kind, bool firm, const QObject *requester)
{
    // Empty and non-HTTP addresses end here with no signal, so a caller must not wait for an
    // answer to them.
    if (url.isEmpty())
        return;
    if (!url.startsWith(QLatin1String("http://"), Qt::CaseInsensitive)
        && !url.startsWith(QLatin1String("https://"), Qt::CaseInsensitive)) {
        trace([&] { return QStringLiteral("skipped reason=unsupported-scheme scheme=\"%1\"").arg(schemeOf(url)); });
        return;
    }
    const QString key = cacheKey(url, kind);
    if (const QImage *hit = m_memory.object(key)) {
        trace([&] { return QStringLiteral("ram hit url=%1").arg(redacted(url)); });
        emit imageReady(url, *hit);
        return;
    }
    // One key has at most one fetch under way, whose signal serves everyone who asked. Only a
    // queued one still takes note of the new request: a firm one makes it undroppable, another
    // adds a claim. In the other states it can no longer be withdrawn.
    if (m_downloads.contains(key) || m_queued.contains(key) || m_pending.contains(key)
        || m_slotChecks.contains(key)) {
        trace([&] { return QStringLiteral("in flight url=%1").arg(redacted(url)); });
        if (const auto it = m_queued.constFind(key); it != m_queued.cend()) {
            Waiting &waiting = m_queue[*it];
            if (firm)
                waiting.firm = true;
            else
                claim(key, waiting, requester);
        }
        return;
    }
    const QString path = diskPath(url, kind);
    if (path.isEmpty()) {
        enqueueOrStart(url, kind, firm, requester);
        return;
    }
    if (m_offline) {
        // A missing file fails inside the call, so it is looked for here.
        if (QFileInfo::exists(path))
            loadFromDiskAsync(url, kind, key, path);
        else
            enqueueOrStart(url, kind, firm, requester);
        return;
    }
    // Looked for off this thread; meanwhile the fetch holds the place it
    // would hold without a file, so the queue is as current as ever.
    const quint64 check = ++m_nextCheck;
    m_checkKeys.insert(check, key);
    m_checks->check(check, path);
    // With a slot free the fetch goes straight into it, and neither firm nor requester is kept,
    // since withdrawing works on queued fetches alone. Otherwise it queues with its look's number
    // and may move to a slot before the answer comes.
    if (busySlots() < kMaxConcurrentDownloads)
        m_slotChecks.insert(key, SlotCheck{check, url, kind});
    else
        enqueue(key, url, kind, firm, requester, check);
}

void Service::loadFromDiskAsync(const QString &url, Kind kind, const QString &key, const QString &path)
{
    // Marks the key as busy while the pool reads the file, so another request joins this load.
    // onDiskLoadFinished() clears the mark.
    m_pending.insert(key);
    whenFinished(this, QtConcurrent::run(m_pool.get(), &loadFromDisk, path), [this, url, kind, key](const QImage &image) {
        onDiskLoadFinished(url, kind, key, image);
    });
}

void Service::onFileChecked(quint64 check, bool exists)
{
    // Gone from the map only when answered: a dropped fetch's answer still
    // comes, and finds no fetch of its look any more.
    const QString key = m_checkKeys.take(check);
    if (key.isEmpty())
        return;
    if (const auto slot = m_slotChecks.find(key); slot != m_slotChecks.end()) {
        // The key may have been cancelled and asked again. If look 7 was dropped and look 9 now
        // holds the slot, answer 7 must not decide for it.
        if (slot->check != check)
            return;
        const SlotCheck held = std::move(*slot);
        m_slotChecks.erase(slot);
        if (exists)
            loadFromDiskAsync(held.url, held.kind, key, diskPath(held.url, held.kind));
        else
            startFetch(held.url, held.kind);
        return;
    }
    const auto queued = m_queued.constFind(key);
    if (queued == m_queued.cend())
        return;
    const auto waiting = m_queue.find(*queued);
    if (waiting == m_queue.end() || waiting->second.check != check)
        return;
    if (!exists) {
        // The fetch keeps its place and becomes an ordinary queued download. It is started by
        // startQueued(), which runs after the batch.
        waiting->second.check = 0;
        return;
    }
    // A found file needs no download slot, so the fetch leaves the queue out of turn. The entry is
    // moved out first because its claims and address are still needed after the erase.
    const Waiting found = std::move(waiting->second);
    m_queue.erase(waiting);
    m_queued.erase(queued);
    releaseClaims(key, found);
    loadFromDiskAsync(found.url, found.kind, key, diskPath(found.url, found.kind));
}

QImage Service::cachedImage(const QString &url, Kind kind)
{
    if (url.isEmpty())
        return {};
    // Looks in memory alone: a miss returns a null image and starts neither a disk look nor a
    // download.
    const QImage *hit = m_memory.object(cacheKey(url, kind));
    return hit ? *hit : QImage();
}

void Service::setPlaylistKey(const QString &key)
{
    m_playlistKey = key;
}

void Service::cancelPending()
{
    // The queue must be empty before the aborts below: each one reaches onReplyFinished(), whose
    // startQueued() would otherwise start the next waiting fetch. Aborted downloads report
    // imageFailed, the others fetchDropped. Jobs already in m_pending are left to finish and still
    // deliver.
    const std::map<quint64, Waiting> dropped = std::exchange(m_queue, {});
    m_queued.clear();
    // Their looks still answer, and find nothing to start.
    std::map<quint64, QString> looking;
    // Keyed by look number so that the drops are announced in the order asked, which the hash does
    // not keep.
    for (const SlotCheck &held : std::as_const(m_slotChecks))
        looking.emplace(held.check, held.url);
    m_slotChecks.clear();
    for (const Claims &claims : std::as_const(m_claims))
        disconnect(claims.destroyed);
    m_claims.clear();
    // abort() finishes each reply inside the call, which edits m_downloads.
    const QList<QNetworkReply *> replies = m_downloads.values();
    for (QNetworkReply *reply : replies)
        reply->abort();
    // Last, so a listener that asks again at once is not started by the
    // slots the aborts freed before the queue was gone.
    for (const auto &entry : looking)
        emit fetchDropped(entry.second);
    for (const auto &entry : dropped)
        emit fetchDropped(entry.second.url);
}

void Service::setRamLimitMb(int mb)
{
    // Values below the floor are raised, so 10 gives 64 MiB, or 67108864 bytes. Lowering the limit
    // evicts entries at once.
    m_memory.setMaxCost(qsizetype(std::max(mb, kMinRamMb)) * kMiB);
}

void Service::setDiskLimitMb(int mb)
{
    // Zero and negative values are stored as 0, which turns pruning off, not the disk cache
    // itself. A new limit takes effect with the next prune().
    m_diskLimitBytes = mb < 1 ? 0 : qint64(mb) * kMiB;
}

void Service::prune()
{
    if (m_cacheRoot.isEmpty() || m_diskLimitBytes == 0)
        return;
    if (m_pruneRunning.load()) {
        // Calls during a run collapse into one flag: three of them cause one further run, not
        // three.
        m_pruneRerun.store(true);
        qCDebug(logger::lcNetwork()).noquote() << "prune coalesced state=running";
        return;
    }
    m_pruneRunning.store(true);
    qCDebug(logger::lcNetwork()).noquote() << "prune scheduled";
    runPruneAsync();
}

QString Service::diskPath(const QString &url, Kind kind) const
{
    if (m_cacheRoot.isEmpty())
        return {};
    // The digest serves as a file name of fixed length without characters a file system might
    // refuse. Changing the hash, folder or extension would leave stored pictures unfound.
    const QByteArray digest = QCryptographicHash::hash(url.toUtf8(), QCryptographicHash::Md5).toHex();
    const QLatin1String extension = isIcon(kind) ? QLatin1String(".png") : QLatin1String(".jpg");
    return m_cacheRoot + QLatin1Char('/') + kindName(kind) + QLatin1Char('/') + QLatin1String(digest) + extension;
}

void Service::enqueueOrStart(const QString &url, Kind kind, bool firm, const QObject *requester)
{
    const QString key = cacheKey(url, kind);
    if (m_downloads.contains(key) || m_queued.contains(key) || m_slotChecks.contains(key))
        return;
    // Offline the failure is announced inside the call, so a listener can hear it before fetch()
    // returns.
    if (m_offline) {
        trace([&] { return QStringLiteral("skipped reason=offline url=%1").arg(redacted(url)); });
        emit imageFailed(url);
        return;
    }
    if (busySlots() >= kMaxConcurrentDownloads) {
        enqueue(key, url, kind, firm, requester, 0);
        return;
    }
    startFetch(url, kind);
}

void Service::enqueue(const QString &key, const QString &url, Kind kind, bool firm, const QObject *requester,
                      quint64 check)
{
    trace([&] { return QStringLiteral("queued reason=concurrency-limit url=%1").arg(redacted(url)); });
    // Tickets only grow and m_queue is sorted by them, so its first entry is the oldest. m_queued
    // maps the key to its ticket and must change together with m_queue.
    const quint64 ticket = m_nextTicket++;
    m_queued.insert(key, ticket);
    Waiting &waiting = m_queue.emplace(ticket, Waiting{url, kind, firm, {}, check}).first->second;
    if (!firm)
        claim(key, waiting, requester);
}

void Service::startFetch(const QString &url, Kind kind)
{
    trace([&] { return QStringLiteral("fetch started url=%1").arg(redacted(url)); });
    net::HttpClient *client = net::HttpClient::instance();
    QNetworkRequest request = net::HttpClient::prepare(QUrl(url), net::HttpClient::imagesConfig(m_playlistKey));
    request.setRawHeader("Referer", QByteArrayLiteral(""));
    QNetworkReply *reply = client->manager()->get(request);
    const QString key = cacheKey(url, kind);
    // onReplyFinished() ignores a reply that is not registered here, so each download must be
    // entered before control returns to the event loop.
    m_downloads.insert(key, reply);
    // A poster is tens of kilobytes; a body past the cap is not worth holding.
    connect(reply, &QNetworkReply::downloadProgress, this, [reply](qint64 received, qint64 total) {
        // The announced total stops a large body early. It is -1 when the server gives no length,
        // so the received count is checked as well.
        if (received > kMaxDownloadBytes || total > kMaxDownloadBytes) {
            reply->setProperty(kTooLargeProperty, true);
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::finished, this,
            [this, url, kind, key, reply] { onReplyFinished(url, kind, key, reply); });
}

void Service::onReplyFinished(const QString &url, Kind kind, const QString &key, QNetworkReply *reply)
{
    // finished can come twice for one reply (abort after the end); only the first counts.
    if (m_downloads.value(key) != reply)
        return;
    // Removed before startQueued() so that the freed slot can be used at once; decoding does not
    // hold a download slot.
    m_downloads.remove(key);
    reply->deleteLater();
    const bool failed = reply->error() != QNetworkReply::NoError;
    const QByteArray body = failed ? QByteArray() : reply->readAll();
    startQueued();
    if (failed) {
        const QString error = reply->property(kTooLargeProperty).toBool()
                                  ? QStringLiteral("larger than %1 bytes").arg(kMaxDownloadBytes)
                                  : logger::redactText(reply->errorString());
        qCWarning(logger::lcNetwork()).noquote()
            << QStringLiteral("fetch failed url=%1 error=\"%2\"").arg(redacted(url), error);
        emit imageFailed(url);
        return;
    }
    m_pending.insert(key);
    whenFinished(this, QtConcurrent::run(m_pool.get(), &decodeAndSave, body, diskPath(url, kind), info(kind).maxHeight, isIcon(kind)),
                 [this, url, key](const QImage &image) { onDecodeFinished(url, key, image); });
}

void Service::startQueued()
{
    while (!m_queue.empty() && busySlots() < kMaxConcurrentDownloads) {
        const Waiting next = std::move(m_queue.begin()->second);
        m_queue.erase(m_queue.begin());
        const QString url = next.url;
        const Kind kind = next.kind;
        const QString key = cacheKey(url, kind);
        // From here the fetch can no longer be withdrawn, so its key and claims go before it takes
        // a slot.
        m_queued.remove(key);
        releaseClaims(key, next);
        if (m_memory.contains(key) || m_downloads.contains(key) || m_pending.contains(key))
            continue;
        // Still looked for: it takes the slot and starts, or leaves it for
        // the disk, when the look answers.
        if (next.check != 0)
            m_slotChecks.insert(key, SlotCheck{next.check, url, kind});
        else
            startFetch(url, kind);
    }
}

void Service::onDecodeFinished(const QString &url, const QString &key, const QImage &image)
{
    // Cleared before any signal, so a listener that reacts to a failure by asking again is not
    // turned away as already in flight.
    m_pending.remove(key);
    if (image.isNull()) {
        qCWarning(logger::lcNetwork()).noquote() << QStringLiteral("decode failed url=%1").arg(redacted(url));
        emit imageFailed(url);
        return;
    }
    insertMemory(key, image);
    trace([&] {
        return QStringLiteral("fetched url=%1 size=%2x%3").arg(redacted(url)).arg(image.width()).arg(image.height());
    });
    // Sends the local picture rather than the cached one, since the cache may have refused it as
    // too large.
    emit imageReady(url, image);
}

void Service::onDiskLoadFinished(const QString &url, Kind kind, const QString &key, const QImage &image)
{
    m_pending.remove(key);
    if (image.isNull()) {
        // Goes to enqueueOrStart() and not request(), which would find the same unreadable file
        // again and loop. A successful download overwrites that file; offline this ends in
        // imageFailed.
        qCDebug(logger::lcNetwork()).noquote()
            << QStringLiteral("disk decode failed, refetching url=%1").arg(redacted(url));
        // Whether the load was asked plainly is not kept: the refetch stays.
        enqueueOrStart(url, kind, true);
        return;
    }
    trace([&] { return QStringLiteral("disk hit url=%1").arg(redacted(url)); });
    insertMemory(key, image);
    emit imageReady(url, image);
}

void Service::insertMemory(const QString &key, const QImage &image)
{
    // QCache drops the picture (and an older entry of the key) when it alone exceeds the budget.
    m_memory.insert(key, new QImage(image), costOf(image));
}

void Service::runPruneAsync()
{
    whenFinished(this, QtConcurrent::run(m_pool.get(), &pruneFolder, m_cacheRoot, m_diskLimitBytes), [this] {
        // The flag is cleared before the next run starts, so a prune() during that run is noted
        // afresh. m_pruneRunning stays true between the two runs, and the rerun reads the current
        // disk limit.
        if (m_pruneRerun.exchange(false)) {
            qCDebug(logger::lcNetwork()).noquote() << "prune rerun reason=coalesced";
            runPruneAsync();
            return;
        }
        m_pruneRunning.store(false);
    });
}

namespace {

// A cache apart from the service's, keyed by the bare address and filled by insertImage() alone.
// QCache does no locking, so lookups and inserts must stay on one thread.
QCache<QString, QImage> &avatarCache()
{
    // Cost in KiB: 16 MiB.
    static QCache<QString, QImage> cache(16384);
    return cache;
}

} // namespace

QImage lookupImage(const QString &url)
{
    if (url.isEmpty())
        return {};
    if (const QImage *hit = avatarCache().object(url)) {
        trace([&] { return QStringLiteral("cache hit url=%1").arg(redacted(url)); });
        return *hit;
    }
    trace([&] { return QStringLiteral("cache miss url=%1").arg(redacted(url)); });
    return {};
}

void insertImage(const QString &url, const QImage &image)
{
    if (url.isEmpty() || image.isNull())
        return;
    // Counted in KiB to match the cache's limit: 64 x 64 pixels at 4 bytes are 16384 bytes and
    // cost 16. Pictures under 1024 bytes would round to 0 and count for nothing, hence the minimum
    // of 1.
    const qsizetype cost = std::max<qsizetype>(1, image.sizeInBytes() / 1024);
    // The cache takes ownership of the copy and deletes it at once if it alone costs more than
    // 16384.
    avatarCache().insert(url, new QImage(image), cost);
    trace([&] { return QStringLiteral("cached url=%1 size=%2KB").arg(redacted(url)).arg(cost); });
}

} // namespace imagecache
