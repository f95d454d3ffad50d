/*
 * Fetches a playlist's guide over HTTP and decides from the stored status, time, signature, size
 * and digest whether a fetch is needed at all. checkAndFetch() and forceFetch() lead either to a
 * HEAD probe, which compares sizes, or straight to a GET. The GET's bytes pass through consume(),
 * are unpacked if gzipped, and reach SpoolFeed, whose thread writes the spool while the parse
 * pipeline reads behind it. When the reply ends, handleDownloadBody() compares the digest and
 * hands a new document to finalizeReplaceTransaction(). HEAD and GET share m_reply, so one request
 * runs at a time, and each finish handler clears it before going on. The status in the store
 * outlives the process: cleanIfDirty() must settle what an interrupted run left there.
 */
#include "guide/epgworker.h"

#include "guide/gzip.h"
#include "guide/private/parsepipeline.h"
#include "guide/private/programmecounter.h"
#include "guide/private/sha256.h"
#include "i18n/humantext.h"
#include "logger/logger.h"
#include "net/httpclient.h"
#include "storage/playlistdb.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QStorageInfo>
#include <QTemporaryFile>
#include <QUrl>
#include <QVariant>

#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>

namespace guide {

namespace {

// Caps what the reply holds unread at 4 MiB. When consume() is held up by a full spool queue, the
// network layer stops reading the socket instead of growing its buffer.
constexpr qint64 kReadBufferBytes = qint64(4) << 20;
// The free space is asked again after each such stretch of the spool.
constexpr qint64 kSpaceCheckBytes = qint64(16) << 20;
// Storing a document takes about this much beside it, per byte of it: the
// row file and the database's own growth (a 1.69 GB document took 0.51 GB
// of rows and about 1.6 GB of database and journal).
constexpr double kStoreBytesPerDocumentByte = 1.5;

using Keys = storage::GuideWriter::Keys;

qint64 nowSecs()
{
    return QDateTime::currentSecsSinceEpoch();
}

QString redacted(const QUrl &url)
{
    return logger::redactUrl(url);
}

// For a database "a.sqlite" the answer is "a.sqlite.guide-". An empty path gives just ".guide-",
// which removeLeftoverDownloads() uses to build a pattern for a whole folder.
QString spoolPrefix(const QString &dbPath)
{
    return QFileInfo(dbPath).fileName() + QStringLiteral(".guide-");
}

// Removes the files of dir that match pattern; answers how many went.
int removeFiles(QDir dir, const QString &pattern)
{
    int removed = 0;
    const QStringList names = dir.entryList({pattern}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names)
        removed += dir.remove(name) ? 1 : 0;
    // Counts only files that really went; one that cannot be removed is passed over and stays for
    // a later cleanup.
    return removed;
}

} // namespace

// The document's bytes, as the download gives them, written to the spool
// with their digest and programme count on a thread of its own: inflating
// is all the download's thread does, and the two run side by side. At most
// kMaxQueued bytes wait; the download's thread waits beyond that.
class SpoolFeed {
public:
    // The thread starts inside the initialiser list. That works because m_thread is the last
    // member declared: the mutex, the queue and the flags exist before run() first touches them.
    SpoolFeed(QTemporaryFile &spool, detail::Sha256 &digest, detail::ProgrammeCounter &programmes,
              detail::ParsePipeline &pipeline)
        : m_spool(spool),
          m_digest(digest),
          m_programmes(programmes),
          m_pipeline(pipeline),
          m_thread([this] { run(); })
    {
    }
    ~SpoolFeed()
    {
        {
            // Stopping does not drain the queue: run() finishes the piece in hand and drops the
            // rest. Whoever needs the bytes on disk calls finish() first.
            std::lock_guard lock(m_mutex);
            m_stop = true;
            m_changed.notify_all();
        }
        // Joined outside the lock's scope, since run() takes the same mutex to notice m_stop and
        // would otherwise never end.
        m_thread.join();
    }
    SpoolFeed(const SpoolFeed &) = delete;
    SpoolFeed &operator=(const SpoolFeed &) = delete;

    // False once a write has failed.
    bool add(const char *data, qsizetype size)
    {
        // m_batch belongs to the calling thread, so small pieces gather here without locking.
        // Below 1 MiB the answer is true without a look at m_failed; an earlier failed write shows
        // at the next hand-over or in finish().
        m_batch.append(data, size);
        return m_batch.size() < kBatchBytes || hand();
    }

    // Waits until every byte given is written; false if a write failed.
    bool finish()
    {
        // Hands over the remainder first, which is usually below kBatchBytes and would otherwise
        // stay in m_batch.
        if (!hand())
            return false;
        std::unique_lock lock(m_mutex);
        // An empty queue is not enough: the last piece has left it while it is still being
        // written, and m_writing covers that stretch.
        m_changed.wait(lock, [this] { return m_failed || (m_queue.empty() && !m_writing); });
        return !m_failed;
    }

private:
    static constexpr qsizetype kBatchBytes = qsizetype(1) << 20;
    // Compared with what already waits, before the new batch is added. With 15 MiB waiting a batch
    // still goes in; at 16 MiB the caller blocks until the writer has finished a piece.
    static constexpr qsizetype kMaxQueued = qsizetype(16) << 20;

    // Moves the gathered batch to the writer, waiting while the queue is full. An empty batch is
    // not queued, so finish() may call this with nothing left over.
    bool hand()
    {
        std::unique_lock lock(m_mutex);
        // A failure ends the wait as well, so the download's thread is not left waiting for room
        // that no longer matters.
        m_changed.wait(lock, [this] { return m_failed || m_queued < kMaxQueued; });
        if (m_failed)
            return false;
        if (!m_batch.isEmpty()) {
            m_queued += m_batch.size();
            m_queue.push_back(std::exchange(m_batch, QByteArray()));
            m_changed.notify_all();
        }
        return true;
    }

    // The writer's loop: take one piece under the lock, write it without the lock, then report
    // under the lock. Writing unlocked is what lets the download go on inflating meanwhile.
    void run()
    {
        qint64 written = 0;
        bool failed = false;
        for (;;) {
            QByteArray bytes;
            {
                std::unique_lock lock(m_mutex);
                m_changed.wait(lock, [this] { return m_stop || !m_queue.empty(); });
                // Tested before the queue is looked at, so a stop wins over pieces still waiting.
                if (m_stop)
                    return;
                bytes = std::move(m_queue.front());
                m_queue.pop_front();
                // Set under the same lock that removed the piece, so finish() cannot see an empty
                // queue and an idle writer while bytes are still in hand.
                m_writing = true;
                failed = m_failed;
            }
            // Past a failed write the spool has a gap: nothing more goes in.
            bool ok = false;
            if (!failed) {
                // The digest and the count belong to this thread while pieces are being written;
                // the worker reads them only after finish() has returned. Both see the unpacked
                // bytes in document order.
                m_digest.addData(bytes);
                m_programmes.feed(bytes.constData(), bytes.size());
                // The flush is needed because the pipeline opens the spool by its file name: bytes
                // left in this object's buffer would be announced but not readable there.
                ok = m_spool.write(bytes) == bytes.size() && m_spool.flush();
            }
            if (ok) {
                // The pipeline is told the total size so far, not the growth: two pieces of 1 MiB
                // are announced as 1 MiB, then 2 MiB. It is told only after the bytes are flushed.
                written += bytes.size();
                m_pipeline.documentGrew(written);
            }
            std::lock_guard lock(m_mutex);
            m_writing = false;
            // Lowered after the write, so the piece being written still counts towards kMaxQueued.
            // Failed pieces are subtracted too, which lets the queue empty.
            m_queued -= bytes.size();
            // Once set, the failure stays for the life of the feed; a later piece cannot clear it.
            m_failed = m_failed || !ok;
            m_changed.notify_all();
        }
    }

    QTemporaryFile &m_spool;
    detail::Sha256 &m_digest;
    detail::ProgrammeCounter &m_programmes;
    detail::ParsePipeline &m_pipeline;
    QByteArray m_batch; // the download's thread's, not yet handed over

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<QByteArray> m_queue;
    qsizetype m_queued = 0;
    bool m_writing = false;
    bool m_failed = false;
    bool m_stop = false;
    std::thread m_thread;
};

// One running GET: the inflated document goes to the spool as it arrives,
// with its digest and a count of programme tags (for the progress total),
// and is read from there as it grows.
struct EpgWorker::Download {
    QTemporaryFile spool;
    std::unique_ptr<detail::ParsePipeline> pipeline; // declared after the spool: ends before it
    detail::Sha256 digest;
    detail::ProgrammeCounter programmes;
    std::unique_ptr<GzipInflater> inflater;
    QByteArray head;          // first bytes, until gzip or not is known
    bool decided = false;
    bool gzip = false;
    // Bytes as received, before unpacking. This is the figure held against the download limit and
    // stored for comparison with a later Content-Length.
    qint64 wireBytes = 0;
    // Unpacked bytes handed to the feed, possibly not yet on disk. Space needs are worked out from
    // this, not from wireBytes, which for a gzip body can be far smaller.
    qint64 documentBytes = 0;
    qint64 spaceCheckedAt = 0; // documentBytes at the last free-space check
    QString abortReason;      // set when the worker itself stopped the transfer
    std::unique_ptr<SpoolFeed> feed; // declared last: ends first, it writes into all above

    bool write(const char *data, qsizetype size)
    {
        documentBytes += size;
        return feed->add(data, size);
    }
    // Every byte given is in the spool, the digest and the count.
    bool written() { return feed->finish(); }
};

// The free-space question is a replaceable function; by default it asks the volume holding the
// folder, and -1 means the answer is not known.
EpgWorker::EpgWorker()
    : m_freeSpace([](const QString &folder) {
          const QStorageInfo info(folder);
          return info.isValid() && info.isReady() ? info.bytesAvailable() : qint64(-1);
      })
{
}

// Returns the message to show when the database's volume has too little room, or an empty string
// when there is enough. With needed 0 it still insists on the reserve.
QString EpgWorker::spaceShortage(qint64 needed) const
{
    const qint64 free = m_freeSpace ? m_freeSpace(QFileInfo(m_dbPath).absolutePath()) : -1;
    // Unknown free space (negative) counts as enough: a volume that cannot be queried must not
    // block the guide.
    if (free < 0 || free >= needed + kFreeSpaceReserveBytes)
        return {};
    qCWarning(logger::lcEpg()).noquote()
        << QStringLiteral("not enough free space freeKB=%1 neededKB=%2").arg(free / 1024).arg(needed / 1024);
    return tr("The disk is full: %1 free, about %2 needed to store the program guide. The stored guide is kept.")
        .arg(human::formatBytes(free), human::formatBytes(needed + kFreeSpaceReserveBytes));
}

EpgWorker::~EpgWorker()
{
    m_download.reset(); // its reading thread asks the cancel flag
    closeDatabase();
    m_cancel.reset();
}

void EpgWorker::setLimits(qint64 maxDownloadBytes, qint64 maxInflatedBytes)
{
    // The download limit is read on each arrival, but the unpacked limit is copied into the
    // inflater when it is created, so a change during a gzip download does not reach that one.
    m_maxDownload = maxDownloadBytes;
    m_maxInflated = maxInflatedBytes;
}

// Without a flag nothing counts as cancelled. The pipeline's reading thread asks this too, not
// only the worker's own thread.
bool EpgWorker::isCancelled() const
{
    return m_cancel && m_cancel->load();
}

bool EpgWorker::ensureOpen()
{
    return m_store.ensureOpen(m_dbPath, this);
}

void EpgWorker::closeDatabase()
{
    m_store.close();
}

// Records the failure before announcing it, so a listener that reacts to failed() finds the store
// already marked.
void EpgWorker::fail(const QString &text)
{
    m_store.markFailed(text);
    emit failed(text);
}

// Covers every playlist database in the folder: the pattern comes out as "*.sqlite.guide-*". It
// cannot tell a running download's spool from an abandoned one, so it belongs before any download
// in that folder.
int EpgWorker::removeLeftoverDownloads(const QString &folder)
{
    const int removed = removeFiles(QDir(folder), QStringLiteral("*.sqlite") + spoolPrefix(QString()) + QLatin1Char('*'));
    if (removed > 0)
        qCInfo(logger::lcEpg()).noquote() << QStringLiteral("leftover guide downloads removed count=%1").arg(removed);
    return removed;
}

// Only this database's files. The pipeline's row file is named after the spool's template plus
// ".rows", so the same prefix catches it.
void EpgWorker::removeLeftoverSpools()
{
    removeFiles(QFileInfo(m_dbPath).absoluteDir(), spoolPrefix(m_dbPath) + QLatin1Char('*'));
}

// Meant to run before the first fetch: it clears old spools, settles a status left by a process
// that died, and then publishes the on-air window from whatever guide is stored.
void EpgWorker::cleanIfDirty()
{
    if (!ensureOpen()) {
        qCCritical(logger::lcEpg()).noquote() << "ensureOpen failed during startup cleanup";
        return;
    }
    // A spool left by a killed process is of no use to anyone.
    removeLeftoverSpools();
    const QString status = m_store.readMeta(Keys::status);
    if (status != QLatin1String("in_progress")) {
        qCDebug(logger::lcEpg()).noquote() << QStringLiteral("startup cache state clean status=\"%1\"").arg(status);
        // Published even though nothing was wrong: this gives the on-air table its first rows
        // without waiting for a download.
        refreshOnAir(nowSecs());
        return;
    }
    // The replacement is one transaction: a process that died during a
    // download or while storing left the stored guide as it was, and SQLite
    // rolled the unfinished write back when the file was opened. Only the
    // status is stale; the interrupted download is tried again in full.
    const bool guideStored = !m_store.readMeta(Keys::updated).isEmpty();
    qCInfo(logger::lcEpg()).noquote()
        << QStringLiteral("download interrupted in previous session, stored guide kept stored=%1")
               .arg(guideStored ? QStringLiteral("true") : QStringLiteral("false"));
    // Both outcomes make the next checkAndFetch() start a full download. They differ in what the
    // store says until then: a guide whose last fetch failed, or no fetch so far.
    if (guideStored)
        m_store.markFailed(QStringLiteral("The last guide download did not finish."));
    else
        m_store.writeMeta(Keys::status, QStringLiteral("none"));
    refreshOnAir(nowSecs());
}

// Order matters here: the source is compared first, because status and age describe the old
// source's guide once the signature differs. After that the status alone decides, and only a
// complete guide has its age checked.
void EpgWorker::checkAndFetch(const QString &epgUrl, const QString &sourceSignature, qlonglong refreshIntervalSec)
{
    if (!ensureOpen()) {
        qCCritical(logger::lcEpg()).noquote() << "ensureOpen failed during freshness check";
        emit failed(tr("Could not open local cache."));
        return;
    }
    if (isCancelled()) {
        qCDebug(logger::lcEpg()).noquote() << "freshness check aborted, cancel requested";
        return;
    }
    const QString status = m_store.readMeta(Keys::status);
    bool ok = false;
    qint64 lastUpdated = m_store.readMeta(Keys::updated).toLongLong(&ok);
    // A missing or unreadable time becomes 0, the epoch, so a complete guide without one counts as
    // expired and gets probed.
    if (!ok)
        lastUpdated = 0;
    const qint64 now = nowSecs();

    const QString storedSignature = m_store.readMeta(Keys::signature);
    // An empty stored signature is not a change of source: nothing is discarded, and the signature
    // is written at the next success.
    if (!storedSignature.isEmpty() && storedSignature != sourceSignature) {
        qCInfo(logger::lcEpg()).noquote() << "source changed, discarding stale cache and downloading fresh";
        discardStaleCache(sourceSignature);
        startDownload(epgUrl, sourceSignature);
        return;
    }
    if (logger::isVerbose()) {
        if (status.isEmpty() || status == QLatin1String("none"))
            qCDebug(logger::lcVerbose()).noquote()
                << QStringLiteral("examining cache, no previous fetch on record window=%1 s").arg(refreshIntervalSec);
        else
            qCDebug(logger::lcVerbose()).noquote()
                << QStringLiteral("examining cache status=\"%1\" lastUpdated=%2 s ago window=%3 s")
                       .arg(status)
                       .arg(now - lastUpdated)
                       .arg(refreshIntervalSec);
    }
    if (status.isEmpty() || status == QLatin1String("none")) {
        qCInfo(logger::lcEpg()).noquote() << "no cached guide yet, downloading for the first time";
        startDownload(epgUrl, sourceSignature);
    } else if (status == QLatin1String("failed")) {
        qCInfo(logger::lcEpg()).noquote() << "previous fetch failed, retrying with full download";
        startDownload(epgUrl, sourceSignature);
    } else if (status == QLatin1String("complete") && now - lastUpdated >= refreshIntervalSec) {
        // Example: with an interval of 3600 s, a guide stored 3599 s ago is left alone and one
        // stored 3600 s ago is probed. An "in_progress" status matches none of these branches, so
        // a check during a download starts nothing.
        qCInfo(logger::lcEpg()).noquote() << "cache window expired, validating with HEAD probe";
        sendHeadProbe(epgUrl, sourceSignature);
    } else if (logger::isVerbose()) {
        qCDebug(logger::lcVerbose()).noquote() << "cache still fresh, no fetch this round";
    }
}

// Ignores the age and the status, but still probes first, so a manual refresh of an unchanged
// guide costs one HEAD request. A changed source skips the probe, since the old size says nothing
// about the new document.
void EpgWorker::forceFetch(const QString &epgUrl, const QString &sourceSignature)
{
    if (!ensureOpen()) {
        qCCritical(logger::lcEpg()).noquote() << "ensureOpen failed during manual refresh";
        emit failed(tr("Could not open local cache."));
        return;
    }
    if (isCancelled()) {
        qCDebug(logger::lcEpg()).noquote() << "manual refresh aborted, cancel requested";
        return;
    }
    const QString storedSignature = m_store.readMeta(Keys::signature);
    if (!storedSignature.isEmpty() && storedSignature != sourceSignature) {
        qCInfo(logger::lcEpg()).noquote()
            << "manual refresh after source change, discarding stale cache and downloading fresh";
        discardStaleCache(sourceSignature);
        startDownload(epgUrl, sourceSignature);
        return;
    }
    qCInfo(logger::lcEpg()).noquote() << "manual refresh requested, running HEAD probe first";
    sendHeadProbe(epgUrl, sourceSignature);
}

void EpgWorker::discardStaleCache(const QString &sourceSignature)
{
    // On failure the on-air table is not renewed. Both callers start the download whether or not
    // the discard succeeded.
    if (!m_store.clearGuide({"transaction begin failed for stale cache discard", "clear failed on source change",
                           "stale cache discard commit failed"},
                          &sourceSignature))
        return;
    qCInfo(logger::lcEpg()).noquote() << "stale cache discarded after source change";
    // The old source's programmes are gone: the on-air table must forget them too.
    refreshOnAir(nowSecs());
}

// Lets only http and https through, so a "file:" address is refused. A refusal is recorded and
// announced here; callers just return.
bool EpgWorker::acceptUrl(const QString &epgUrl, QUrl *url)
{
    *url = QUrl(epgUrl, QUrl::TolerantMode);
    const QString scheme = url->scheme().toLower();
    if (url->isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")))
        return true;
    qCWarning(logger::lcEpg()).noquote() << QStringLiteral("invalid url url=%1").arg(redacted(*url));
    m_store.markFailed(QStringLiteral("Invalid EPG URL."));
    emit failed(tr("Invalid EPG URL."));
    return false;
}

void EpgWorker::sendHeadProbe(const QString &epgUrl, const QString &sourceSignature)
{
    if (epgUrl.isEmpty()) {
        qCDebug(logger::lcEpg()).noquote() << "HEAD probe skipped, empty url";
        return;
    }
    // m_reply stands for the probe as well as the download, so this also keeps a probe from
    // overlapping a running GET.
    if (m_reply) {
        qCDebug(logger::lcEpg()).noquote() << "request already in flight, probe not sent";
        return;
    }
    bool ok = false;
    const qint64 storedSize = m_store.readMeta(Keys::length).toLongLong(&ok);
    // The length is absent before the first success and is stored empty after a broken guide, so
    // in those cases there is nothing to compare and the document is fetched at once.
    if (!ok || storedSize <= 0) {
        qCDebug(logger::lcEpg()).noquote() << "no stored content length, downloading directly without HEAD probe";
        startDownload(epgUrl, sourceSignature);
        return;
    }
    QUrl url;
    if (!acceptUrl(epgUrl, &url))
        return;
    qCInfo(logger::lcEpg()).noquote() << QStringLiteral("sending HEAD probe storedSize=%1 bytes").arg(storedSize);
    qCDebug(logger::lcEpg()).noquote() << QStringLiteral("HEAD target url=%1").arg(redacted(url));
    const QNetworkRequest request = net::HttpClient::prepare(url, net::HttpClient::epgConfig(m_playlistKey));
    m_reply = net::HttpClient::instance()->manager()->head(request);
    // The strings are captured by value because the caller's references are gone by the time the
    // reply finishes. Naming this as the context drops the call if the worker is destroyed first.
    connect(m_reply, &QNetworkReply::finished, this,
            [this, epgUrl, sourceSignature, storedSize] { onHeadFinished(epgUrl, sourceSignature, storedSize); });
}

void EpgWorker::onHeadFinished(const QString &epgUrl, const QString &sourceSignature, qint64 storedSize)
{
    QNetworkReply *reply = m_reply.data();
    // Cleared before anything else: startDownload() returns without action while m_reply is set,
    // and the fallbacks below depend on it.
    m_reply.clear();
    if (!reply)
        return;
    reply->deleteLater();
    // Asked before the error, because an aborted probe also carries an error and would otherwise
    // fall through to a full download.
    if (isCancelled()) {
        qCInfo(logger::lcEpg()).noquote() << "HEAD probe cancelled before response arrived";
        emit canceled();
        return;
    }
    // A failed probe is not a failed guide: some servers refuse HEAD yet answer GET, so the
    // download decides.
    if (reply->error() != QNetworkReply::NoError) {
        qCDebug(logger::lcEpg()).noquote()
            << QStringLiteral("HEAD probe failed error=\"%1\" falling back to full download")
                   .arg(human::networkErrorText(reply));
        startDownload(epgUrl, sourceSignature);
        return;
    }
    const QVariant header = reply->header(QNetworkRequest::ContentLengthHeader);
    if (!header.isValid()) {
        qCDebug(logger::lcEpg()).noquote() << "HEAD response missing Content-Length, falling back to full download";
        startDownload(epgUrl, sourceSignature);
        return;
    }
    const qint64 remote = header.toLongLong();
    if (remote <= 0) {
        qCDebug(logger::lcEpg()).noquote()
            << QStringLiteral("HEAD reported unusable Content-Length contentLength=%1 falling back to full download")
                   .arg(remote);
        startDownload(epgUrl, sourceSignature);
        return;
    }
    // Only the size on the wire is compared here; the digest comes into play after a GET. Example:
    // stored 5000 and announced 5000 keeps the guide, announced 5001 downloads it.
    if (remote == storedSize) {
        qCInfo(logger::lcEpg()).noquote()
            << QStringLiteral("remote size unchanged bytes=%1 keeping cached guide and refreshing timestamp").arg(remote);
        if (m_store.markComplete(nowSecs())) {
            m_store.writeMeta(Keys::signature, sourceSignature);
            m_store.writeMeta(Keys::error, QString());
        }
        emit completed(false);
        return;
    }
    qCInfo(logger::lcEpg()).noquote()
        << QStringLiteral("remote size changed storedBytes=%1 remoteBytes=%2 downloading new file")
               .arg(storedSize)
               .arg(remote);
    startDownload(epgUrl, sourceSignature);
}

// Prepares the spool, the pipeline and the feed before the status changes or a request goes out,
// so an early return leaves only local objects to be destroyed, and the temporary file goes with
// them.
void EpgWorker::startDownload(const QString &epgUrl, const QString &sourceSignature)
{
    if (epgUrl.isEmpty()) {
        qCDebug(logger::lcEpg()).noquote() << "download skipped, empty url";
        return;
    }
    if (m_reply) {
        qCDebug(logger::lcEpg()).noquote() << "request already in flight, download not started";
        return;
    }
    QUrl url;
    if (!acceptUrl(epgUrl, &url))
        return;

    // The document's size is not known yet, so only the reserve is demanded; consume() asks again
    // as the document grows.
    if (const QString shortage = spaceShortage(0); !shortage.isEmpty()) {
        fail(shortage);
        return;
    }
    auto download = std::make_unique<Download>();
    // Placed beside the database, so the free-space figure speaks for the same volume and the
    // leftover cleanup finds the file. Qt replaces the XXXXXX with characters that make the name
    // unique.
    const QString spoolTemplate = QFileInfo(m_dbPath).absolutePath() + QLatin1Char('/') + spoolPrefix(m_dbPath)
                                  + QStringLiteral("XXXXXX");
    download->spool.setFileTemplate(spoolTemplate);
    if (!download->spool.open()) {
        qCCritical(logger::lcEpg()).noquote()
            << QStringLiteral("spool open failed error=\"%1\"").arg(download->spool.errorString());
        fail(tr("Could not store the downloaded guide."));
        return;
    }
    // The document is read while it downloads; nothing is stored before the
    // download is complete and known to be new.
    download->pipeline = std::make_unique<detail::ParsePipeline>(
        download->spool.fileName(), spoolTemplate + QStringLiteral(".rows"), [this] { return isCancelled(); });
    if (download->pipeline->failed()) {
        qCCritical(logger::lcEpg()).noquote() << "spool open failed error=\"the reading side could not be opened\"";
        fail(tr("Could not store the downloaded guide."));
        return;
    }
    // Created after the pipeline because its thread reports each written piece to it.
    download->feed = std::make_unique<SpoolFeed>(download->spool, download->digest, download->programmes,
                                                 *download->pipeline);

    // Read before it is overwritten below; shutdown() puts it back if the GET is cut short.
    m_statusBeforeDownload = m_store.readMeta(Keys::status);
    if (!m_store.writeMeta(Keys::status, QStringLiteral("in_progress"))) {
        qCCritical(logger::lcEpg()).noquote() << "could not flag cache in-progress, aborting fetch";
        // Emitted directly instead of through fail(), since the store has just refused a write.
        emit failed(tr("Could not update local cache."));
        return;
    }
    qCInfo(logger::lcEpg()).noquote() << "downloading program guide";
    qCDebug(logger::lcEpg()).noquote() << QStringLiteral("GET url=%1").arg(redacted(url));
    m_downloadStartMs = QDateTime::currentMSecsSinceEpoch();
    emit started();

    QNetworkRequest request = net::HttpClient::prepare(url, net::HttpClient::epgConfig(m_playlistKey));
    // Naming the encodings ourselves makes the network layer hand the body
    // over as received: the stored length is the size on the wire.
    request.setRawHeader("Accept-Encoding", "gzip, deflate");
    // Handed over before the request exists, because consume() ignores bytes while m_download is
    // empty.
    m_download = std::move(download);
    m_reply = net::HttpClient::instance()->manager()->get(request);
    m_reply->setReadBufferSize(kReadBufferBytes);
    connect(m_reply, &QNetworkReply::downloadProgress, this, &EpgWorker::progress);
    connect(m_reply, &QNetworkReply::readyRead, this, &EpgWorker::onReadyRead);
    connect(m_reply, &QNetworkReply::finished, this,
            [this, sourceSignature] { onDownloadFinished(sourceSignature); });
}

void EpgWorker::onReadyRead()
{
    consume(m_reply.data());
}

// Takes what the reply holds, checks the limits, settles gzip or plain, and passes the bytes on to
// the spool. Once an abort reason is set, later arrivals are ignored.
void EpgWorker::consume(QNetworkReply *reply)
{
    Download *dl = m_download.get();
    if (!reply || !dl || !dl->abortReason.isEmpty())
        return;
    const auto stop = [&](const QString &reason) {
        // The reason is set before abort(), which can emit finished() before it returns. That runs
        // onDownloadFinished(), which reads the reason and destroys the download, so nothing may
        // use dl after stop().
        dl->abortReason = reason;
        reply->abort();
    };
    const QVariant announced = reply->header(QNetworkRequest::ContentLengthHeader);
    // An announced size over the limit ends the transfer before its bytes are read. The running
    // count below covers replies that announce no size.
    if (announced.isValid() && announced.toLongLong() > m_maxDownload)
        return stop(tr("The program guide is larger than %1.").arg(human::formatBytes(m_maxDownload)));

    const QByteArray bytes = reply->readAll();
    if (bytes.isEmpty())
        return;
    dl->wireBytes += bytes.size();
    if (dl->wireBytes > m_maxDownload)
        return stop(tr("The program guide is larger than %1.").arg(human::formatBytes(m_maxDownload)));

    QByteArray data = bytes;
    if (!dl->decided) {
        dl->head += bytes;
        // One byte cannot settle the format. If 1F arrives alone it waits in head; with 8B next,
        // the two together mark gzip.
        if (dl->head.size() < 2)
            return;
        dl->decided = true;
        dl->gzip = quint8(dl->head.at(0)) == 0x1F && quint8(dl->head.at(1)) == 0x8B;
        // Passes on everything gathered so far, not just the latest piece, or the byte that waited
        // would be missing from the document.
        data = std::exchange(dl->head, QByteArray());
        if (dl->gzip) {
            dl->inflater = std::make_unique<GzipInflater>(
                [dl](const char *piece, qsizetype size) {
                    // Only notes the failure. This runs inside the inflater's feed(), and aborting
                    // here could destroy the inflater while it is still working.
                    if (dl->abortReason.isEmpty() && !dl->write(piece, size))
                        dl->abortReason = tr("Could not store the downloaded guide.");
                },
                m_maxInflated);
        }
    }
    if (dl->gzip) {
        if (!dl->inflater->feed(data)) {
            // The limit in the program's sizes; zlib's own complaints stay technical.
            return stop(dl->inflater->overLimit()
                            ? tr("The program guide is larger than %1 once unpacked.").arg(human::formatBytes(m_maxInflated))
                            : dl->inflater->error());
        }
        // The inflater can succeed while the spool write inside its callback failed, so the reason
        // noted there is acted on here, once feed() has returned.
        if (!dl->abortReason.isEmpty())
            return (void)reply->abort();
    } else if (!dl->write(data.constData(), data.size())) {
        return stop(tr("Could not store the downloaded guide."));
    }
    // Refused before the disk fills, not after: a full disk fails every other
    // write of the program too.
    if (dl->documentBytes - dl->spaceCheckedAt >= kSpaceCheckBytes) {
        dl->spaceCheckedAt = dl->documentBytes;
        // Asks for the cost of storing on top of the spool already written: at 16 MiB unpacked
        // that is 24 MiB more, plus the reserve.
        const QString shortage = spaceShortage(qint64(double(dl->documentBytes) * kStoreBytesPerDocumentByte));
        if (!shortage.isEmpty())
            stop(shortage);
    }
}

// Exceptions are caught here because this is called from a signal, and Qt does not support letting
// them pass through its event loop.
void EpgWorker::onDownloadFinished(const QString &sourceSignature)
{
    QNetworkReply *reply = m_reply.data();
    m_reply.clear();
    if (!reply) {
        qCDebug(logger::lcEpg()).noquote() << "download finished without active reply, nothing to do";
        return;
    }
    reply->deleteLater();
    try {
        handleDownloadBody(reply, sourceSignature);
    } catch (const std::exception &e) {
        qCWarning(logger::lcEpg()).noquote() << QStringLiteral("unexpected error processing guide error=%1")
                                                    .arg(QString::fromUtf8(e.what()));
        m_store.markFailed(QStringLiteral("Could not process the program guide."));
        emit failed(tr("Could not process the program guide."));
    } catch (...) {
        qCWarning(logger::lcEpg()).noquote() << "unknown error processing guide";
        m_store.markFailed(QStringLiteral("Could not process the program guide."));
        emit failed(tr("Could not process the program guide."));
    }
    // Done last on every path, since the body handler uses the download throughout. It ends the
    // feed and the pipeline and removes the spool.
    m_download.reset();
}

// The checks run from the most specific cause to the least: a cancel and the worker's own abort
// both leave a network error on the reply, so they are asked first to keep their own outcome and
// text.
void EpgWorker::handleDownloadBody(QNetworkReply *reply, const QString &sourceSignature)
{
    if (reply->error() == QNetworkReply::NoError && reply->bytesAvailable() > 0)
        consume(reply); // the last bytes can arrive together with the end
    Download *dl = m_download.get();
    if (isCancelled()) {
        qCInfo(logger::lcEpg()).noquote() << "download cancelled before it finished";
        // The stored guide is not touched; with "none" the next check downloads again in full.
        m_store.writeMeta(Keys::status, QStringLiteral("none"));
        emit canceled();
        return;
    }
    if (dl && !dl->abortReason.isEmpty()) {
        qCWarning(logger::lcEpg()).noquote()
            << QStringLiteral("download stopped error=\"%1\" receivedKB=%2").arg(dl->abortReason).arg(dl->wireBytes / 1024);
        fail(dl->abortReason);
        return;
    }
    if (reply->error() != QNetworkReply::NoError) {
        // The reply's own text names the address, credentials included.
        const QString text = human::networkErrorText(reply);
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        qCWarning(logger::lcEpg()).noquote() << QStringLiteral("download failed error=\"%1\" status=\"%2\"")
                                                    .arg(text, status.isValid() ? status.toString()
                                                                                : QStringLiteral("none"));
        fail(text);
        return;
    }
    if (!dl)
        return;
    // A one-byte body never decided between gzip and plain: it is plain.
    if (!dl->decided && !dl->head.isEmpty()) {
        dl->decided = true;
        const QByteArray rest = std::exchange(dl->head, QByteArray());
        if (!dl->write(rest.constData(), rest.size())) {
            fail(tr("Could not store the downloaded guide."));
            return;
        }
    }
    // The wire size, not the unpacked one, because the next probe compares it with a
    // Content-Length.
    const qint64 received = dl->wireBytes;
    qCInfo(logger::lcEpg()).noquote() << QStringLiteral("downloaded size=%1 KB elapsed=%2 ms")
                                             .arg(received / 1024)
                                             .arg(QDateTime::currentMSecsSinceEpoch() - m_downloadStartMs);
    if (received == 0) {
        qCWarning(logger::lcEpg()).noquote() << "server returned empty body";
        m_store.markFailed(QStringLiteral("Empty EPG response."));
        emit failed(tr("Empty EPG response."));
        return;
    }
    if (dl->gzip) {
        qCInfo(logger::lcEpg()).noquote() << "body gzip-compressed, decompressing before parsing";
        if (!dl->inflater->finish()) {
            const QString error = dl->inflater->error();
            qCWarning(logger::lcEpg()).noquote() << QStringLiteral("gzip decompression failed error=\"%1\"").arg(error);
            fail(error);
            return;
        }
        qCInfo(logger::lcEpg()).noquote() << QStringLiteral("gzip decompressed wireKB=%1 inflatedKB=%2")
                                                 .arg(received / 1024)
                                                 .arg(dl->documentBytes / 1024);
    }
    // Waits for the writer's thread. Only after this may the digest and the count be read here,
    // and only then is the spool complete.
    if (!dl->written() || !dl->spool.flush()) {
        fail(tr("Could not store the downloaded guide."));
        return;
    }
    // Comes after the wait above, so the end is not announced ahead of the last bytes.
    dl->pipeline->documentEnded();

    qCDebug(logger::lcEpg()).noquote() << "hashing body to detect content changes";
    // Taken over the unpacked document, so the same guide packed differently still counts as
    // unchanged.
    const QByteArray digest = dl->digest.hexResult();
    const QString storedHash = m_store.readMeta(Keys::hash);
    if (!storedHash.isEmpty() && storedHash == QLatin1String(digest)) {
        qCInfo(logger::lcEpg()).noquote() << "content hash matches cache, no parsing or db write needed";
        if (m_store.markComplete(nowSecs())) {
            m_store.writeMeta(Keys::signature, sourceSignature);
            // The length is renewed even though the content is the same: the wire size may have
            // changed, and the old figure would make the next probe download again.
            m_store.writeMeta(Keys::length, QString::number(received));
            m_store.writeMeta(Keys::error, QString());
        }
        emit completed(false);
        return;
    }
    qCDebug(logger::lcEpg()).noquote() << "content hash differs from cache, parsing new guide";
    if (isCancelled()) {
        m_store.writeMeta(Keys::status, QStringLiteral("none"));
        emit canceled();
        return;
    }
    // Asked once more with the final size, before the store is touched: a 200 MiB document needs
    // about 300 MiB here, plus the reserve.
    if (const QString shortage = spaceShortage(qint64(double(dl->documentBytes) * kStoreBytesPerDocumentByte));
        !shortage.isEmpty()) {
        fail(shortage);
        return;
    }
    // A count of tags, not of accepted programmes, so it serves only as the progress total; the
    // replacement raises the total if more rows turn up.
    m_replaceEstimate = dl->programmes.count();
    // False needs no handling here: the replacement has already set the status and emitted
    // failed() or canceled().
    if (finalizeReplaceTransaction(*dl->pipeline, dl->documentBytes, digest, sourceSignature, received)) {
        // The guide is committed by now, so listeners are told before the checkpoint.
        emit completed(true);
        m_store.checkpoint();
    }
}

// Only aborts the request; the finish handlers do the reporting. The cancel flag must be set
// beforehand, or an aborted GET is recorded as a failure and an aborted probe goes on to a full
// download. While a guide is being stored there is no request, and the flag alone stops the work.
void EpgWorker::cancelInFlight()
{
    if (m_reply) {
        qCInfo(logger::lcEpg()).noquote() << "aborting in-flight request";
        m_reply->abort();
    } else {
        qCDebug(logger::lcEpg()).noquote() << "cancel requested but no request in flight, ignoring";
    }
}

void EpgWorker::shutdown()
{
    qCDebug(logger::lcEpg()).noquote() << "worker shutting down, aborting in-flight request and closing database";
    if (m_reply) {
        QNetworkReply *reply = m_reply.data();
        m_reply.clear();
        // Disconnected before the abort, so the finish handlers do not run and record a failure
        // during shutdown.
        disconnect(reply, nullptr, this, nullptr);
        reply->abort();
        reply->deleteLater();
        // A GET cut short by shutdown leaves the stored guide as it was.
        if (m_download) {
            // Ends the writing and reading threads and removes the spool before the status is put
            // back. A probe has no download and changed no status, so it skips this.
            m_download.reset();
            // Example: a guide that was "complete" before the GET is "complete" again, and its age
            // counts as before. A remembered "in_progress" becomes "none", because no download is
            // running any more.
            const QString previous = m_statusBeforeDownload == QLatin1String("in_progress")
                                         ? QStringLiteral("none")
                                         : m_statusBeforeDownload;
            m_store.writeMeta(Keys::status, previous.isEmpty() ? QStringLiteral("none") : previous);
        }
    }
    // Closed last, since restoring the status above still writes to the store.
    closeDatabase();
    qCDebug(logger::lcEpg()).noquote() << "worker shutdown complete";
}

} // namespace guide
