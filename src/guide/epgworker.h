#pragma once

#include "guide/onair.h"
#include "storage/guidewriter.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>

class QNetworkReply;
class QUrl;

namespace guide {

namespace detail {
class ParsePipeline;
}

// Fetches one playlist's XMLTV guide and keeps its bookkeeping in the
// playlist database. Created without parent, moved to the thread "EpgWorker"
// by its manager; every slot and reply handler runs there, on the worker's
// own connection and network manager. The cancel flag is the only state
// shared with the manager (written there, read here).
//
// Bookkeeping keys in `meta`: epg_status ("none", "in_progress", "complete",
// "failed"), epg_content_hash (SHA-256 hex of the inflated document),
// epg_content_length (bytes as received), epg_last_updated_at (UTC seconds),
// epg_last_error, epg_source_signature.
//
// A download is streamed: the inflated document goes to a spool file beside
// the database while its digest is taken, and is read from there on a thread
// of its own as it grows. Only a changed document is stored, once it is
// complete, so neither the body nor the programme list is ever held whole in
// memory.
class EpgWorker : public QObject {
    Q_OBJECT
public:
    // Largest body accepted on the wire and after inflation.
    static constexpr qint64 kDefaultMaxDownloadBytes = qint64(2) << 30;
    static constexpr qint64 kDefaultMaxInflatedBytes = qint64(4) << 30;
    // Span of the on-air table sent to the manager.
    static constexpr qint64 kOnAirWindowSecs = 4 * 3600;

    EpgWorker();
    ~EpgWorker() override;
    EpgWorker(const EpgWorker &) = delete;
    EpgWorker &operator=(const EpgWorker &) = delete;

    // Removes the spools and row files a killed process left in the folder
    // of the playlist files; answers how many. For start-up, while no other
    // instance can be downloading; any thread.
    static int removeLeftoverDownloads(const QString &folder);

    // Set-up, before the worker moves to its thread.
    void setDatabasePath(const QString &path) { m_dbPath = path; }
    void setPlaylistKey(const QString &publicId) { m_playlistKey = publicId; }
    void setCancelFlag(std::shared_ptr<std::atomic_bool> flag) { m_cancel = std::move(flag); }
    void setLimits(qint64 maxDownloadBytes, qint64 maxInflatedBytes);
    // Bytes free in a folder; -1 when unknown (then nothing is refused).
    // Tests put a full disk behind it.
    using FreeSpaceQuery = std::function<qint64(const QString &folder)>;
    void setFreeSpaceQuery(FreeSpaceQuery query) { m_freeSpace = std::move(query); }
    // Left free beyond what a download is estimated to need.
    static constexpr qint64 kFreeSpaceReserveBytes = qint64(64) << 20;

public slots:
    void cleanIfDirty();
    void checkAndFetch(const QString &epgUrl, const QString &sourceSignature, qlonglong refreshIntervalSec);
    void forceFetch(const QString &epgUrl, const QString &sourceSignature);
    void cancelInFlight();
    void shutdown();
    // Sends onAirWindowReady for [nowUtc, nowUtc + kOnAirWindowSecs).
    void refreshOnAir(qlonglong nowUtc);

signals:
    void started();
    void completed(bool contentChanged);
    void failed(const QString &errorMessage);
    void canceled();
    void progress(qlonglong bytesReceived, qlonglong bytesTotal);
    void saveProgress(int done, int total);
    // The programmes around now, after each replacement and on request.
    void onAirWindowReady(const guide::OnAirWindow &window);

private:
    struct Download;
    struct Replace;

    bool ensureOpen();
    void closeDatabase();
    void fail(const QString &text);
    void discardStaleCache(const QString &sourceSignature);
    void removeLeftoverSpools();
    void sendHeadProbe(const QString &epgUrl, const QString &sourceSignature);
    void onHeadFinished(const QString &epgUrl, const QString &sourceSignature, qint64 storedSize);
    void startDownload(const QString &epgUrl, const QString &sourceSignature);
    void onReadyRead();
    void consume(QNetworkReply *reply);
    void onDownloadFinished(const QString &sourceSignature);
    void handleDownloadBody(QNetworkReply *reply, const QString &sourceSignature);
    [[nodiscard]] bool acceptUrl(const QString &epgUrl, QUrl *url);
    // Empty when the folder of the database has room for `needed` bytes
    // beyond the reserve, else the text of the refusal.
    [[nodiscard]] QString spaceShortage(qint64 needed) const;
    [[nodiscard]] bool isCancelled() const;
    bool finalizeReplaceTransaction(detail::ParsePipeline &pipeline, qint64 documentSize, const QByteArray &digestHex,
                                    const QString &sourceSignature, qint64 receivedSize);
    [[nodiscard]] OnAirWindow readOnAirWindow(qint64 nowUtc);

    QString m_dbPath;
    QString m_playlistKey;
    storage::GuideWriter m_store; // the worker's connection and every statement it runs
    QPointer<QNetworkReply> m_reply;
    std::shared_ptr<std::atomic_bool> m_cancel;
    qint64 m_downloadStartMs = 0;
    qint64 m_maxDownload = kDefaultMaxDownloadBytes;
    qint64 m_maxInflated = kDefaultMaxInflatedBytes;
    std::unique_ptr<Download> m_download;
    FreeSpaceQuery m_freeSpace;
    QString m_statusBeforeDownload; // put back when a shutdown interrupts the GET
    int m_replaceEstimate = 0;      // programme tags seen in the download: the progress total
};

} // namespace guide
