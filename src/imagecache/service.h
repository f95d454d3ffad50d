#pragma once

#include <QCache>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <atomic>
#include <cstddef>
#include <map>
#include <memory>

class QNetworkReply;
class QThreadPool;

namespace imagecache {

class FileChecks;

// Decides the folder, file format and largest decoded height of a picture.
// Part of the cache key and of the folder names on disk: never renumber.
enum class Kind : int {
    Poster = 0,   // "poster", JPEG, 352 px high at most
    Thumb = 1,    // "thumb", JPEG, 135 px
    Backdrop = 2, // "backdrop", JPEG, 504 px
    Icon = 3,     // "icon", PNG (keeps alpha), 96 px
};

// Folder name of a kind; any value outside the enumeration reads as a poster.
[[nodiscard]] QString kindName(Kind kind);

// Pictures at web addresses, from memory, the disk cache or a download.
// Lives on the GUI thread and is called only there. Every fetch that is not
// skipped ends in one imageReady or imageFailed carrying the caller's address,
// or in fetchDropped when it was dropped while waiting for a download slot;
// fetches of a key already loading join that load. Waiting fetches start in
// the order they were asked.
//
// Whether a picture's cache file exists is looked for off the GUI thread.
// Until that answers, the fetch holds the place it would hold without a
// file: a download slot (as a download in flight: withdraw leaves it) or a
// place in the queue (counted, withdrawn and dropped like any waiting fetch).
// Found, it leaves that place and is loaded from the disk; missing, it is
// downloaded from there.
//
// Disk layout: <cache location>/images/<kind folder>/<md5 of the address>.jpg
// (.png for icons). No index: a file's modification time is its age.
class Service : public QObject {
    Q_OBJECT
public:
    // The application's one service, made on first use as a child of the application.
    [[nodiscard]] static Service *instance();

    // Reads the budgets from the settings, makes the folders and prunes when a
    // disk budget is set. Tests make their own; the application uses instance().
    explicit Service(QObject *parent = nullptr);
    ~Service() override;
    Service(const Service &) = delete;
    Service &operator=(const Service &) = delete;

    // Only http and https addresses are fetched; an empty address or another
    // scheme gets no answer at all. A memory hit answers inside the call.
    void fetch(const QString &url, Kind kind);
    // As fetch, for a picture wanted only while its card is near the screen:
    // while it waits for a download slot it lasts as long as one of those who
    // asked for it still wants it. A requester stops wanting it by withdraw,
    // withdrawAll or its own destruction; a null requester only by withdraw
    // with a null requester. A plain fetch of the same key makes it stay.
    void fetchInReach(const QString &url, Kind kind, const QObject *requester = nullptr);
    // Takes back the requester's wish for a fetchInReach; one that still
    // waits for a download slot and nobody wants any more is dropped, with
    // fetchDropped. A download in flight, a disk load or a decode goes on and
    // answers as usual; so does a key someone fetched plainly.
    void withdraw(const QString &url, Kind kind, const QObject *requester = nullptr);
    // withdraw of every key the requester asked for in reach: what its
    // destruction does, for a list whose rows are gone or left the screen.
    void withdrawAll(const QObject *requester);
    // The memory entry (now the most recently used), or a null image. Never
    // reads the disk or the network.
    [[nodiscard]] QImage cachedImage(const QString &url, Kind kind);

    // The open playlist's public identifier (empty when none): picks the user
    // agent and time-out of downloads started afterwards.
    void setPlaylistKey(const QString &key);
    // While offline a picture in neither memory nor the disk cache is not
    // downloaded: its fetch fails at once (imageFailed inside the call).
    void setOffline(bool offline) { m_offline = offline; }
    [[nodiscard]] bool isOffline() const { return m_offline; }
    // Drops queued fetches and those whose cache file is still being looked
    // for, and aborts downloads in flight; each aborted one emits
    // imageFailed, then each dropped one fetchDropped, before this returns.
    // Disk loads and decodes still answer.
    void cancelPending();

    void setRamLimitMb(int mb);  // max(mb, 64) MiB; evicts at once
    void setDiskLimitMb(int mb); // below 1: no pruning; does not prune by itself
    [[nodiscard]] qint64 diskLimitBytes() const { return m_diskLimitBytes; } // 0: no pruning
    // Deletes the oldest files off the GUI thread until the disk budget holds;
    // requests during a run cause exactly one further run.
    void prune();

    // Empty when the platform reports no writable cache folder.
    [[nodiscard]] QString diskPath(const QString &url, Kind kind) const;
    // Fetches waiting for a download slot, those whose cache file is still
    // being looked for among them.
    [[nodiscard]] int queuedCount() const { return int(m_queued.size()); }

    // Largest body a download may have; a bigger one fails.
    static constexpr qint64 kMaxDownloadBytes = 20 * 1024 * 1024;
    static constexpr int kMaxConcurrentDownloads = 6;
    // Decodes, disk loads and folder walks run on a pool of the service's own
    // with this many threads at most, so a slow picture holds no other
    // work of the program and not every picture behind it.
    static constexpr int kMaxDecodeThreads = 3;

signals:
    void imageReady(QString url, QImage image);
    void imageFailed(QString url);
    // A waiting fetch was dropped without an answer: ask again when the
    // picture is wanted again.
    void fetchDropped(QString url);

private:
    struct Waiting {
        QString url;
        Kind kind = Kind::Poster;
        bool firm = true; // a plain fetch: never withdrawn
        // Who still wants it in reach; null stands for anonymous callers.
        QSet<const QObject *> wanted;
        quint64 check = 0; // not 0: its cache file is being looked for
    };
    // A fetch holding a download slot while its cache file is looked for.
    struct SlotCheck {
        quint64 check = 0;
        QString url;
        Kind kind = Kind::Poster;
    };
    // A requester's keys waiting in the queue, and the watch on its end.
    struct Claims {
        QSet<QString> keys;
        QMetaObject::Connection destroyed;
    };

    void request(const QString &url, Kind kind, bool firm, const QObject *requester);
    void startFetch(const QString &url, Kind kind);
    void enqueueOrStart(const QString &url, Kind kind, bool firm, const QObject *requester = nullptr);
    void enqueue(const QString &key, const QString &url, Kind kind, bool firm, const QObject *requester,
                 quint64 check);
    void loadFromDiskAsync(const QString &url, Kind kind, const QString &key, const QString &path);
    // Does not start queued fetches: the caller does once per batch.
    void onFileChecked(quint64 check, bool exists);
    [[nodiscard]] std::size_t busySlots() const { return std::size_t(m_downloads.size() + m_slotChecks.size()); }
    void claim(const QString &key, Waiting &waiting, const QObject *requester);
    // Forgets the requesters' notes of a key leaving the queue.
    void releaseClaims(const QString &key, const Waiting &waiting);
    // Drops every wish of the requester; the urls dropped, in asked order.
    [[nodiscard]] QStringList takeClaims(const QObject *requester);
    // Drops the requester's wish for a waiting key; true when the key was
    // dropped from the queue (its url is appended to dropped).
    bool unclaim(const QString &key, const QObject *requester, QStringList *dropped);
    void startQueued();
    void onReplyFinished(const QString &url, Kind kind, const QString &key, QNetworkReply *reply);
    void onDecodeFinished(const QString &url, const QString &key, const QImage &image);
    void onDiskLoadFinished(const QString &url, Kind kind, const QString &key, const QImage &image);
    void runPruneAsync();
    void insertMemory(const QString &key, const QImage &image);

    std::atomic<bool> m_pruneRunning{false};
    std::atomic<bool> m_pruneRerun{false};
    QString m_cacheRoot;
    QString m_playlistKey;
    qint64 m_diskLimitBytes = 0;
    bool m_offline = false;
    QCache<QString, QImage> m_memory;
    QHash<QString, QNetworkReply *> m_downloads;
    QSet<QString> m_pending;
    // By ticket, so the first asked starts first and a withdrawn one leaves
    // from the middle without a scan.
    std::map<quint64, Waiting> m_queue;
    QHash<QString, quint64> m_queued; // cache key -> ticket in m_queue
    QHash<const QObject *, Claims> m_claims;
    quint64 m_nextTicket = 0;
    QHash<QString, SlotCheck> m_slotChecks; // cache key -> its look in a slot
    QHash<quint64, QString> m_checkKeys;    // look not answered yet -> cache key
    quint64 m_nextCheck = 0;
    // Destroyed before the rest: each waits for its jobs in flight. None of
    // them touches the service; the checks only post their answers to it.
    std::unique_ptr<QThreadPool> m_pool;
    std::unique_ptr<FileChecks> m_checks;
};

// The signed-in account's picture: a small memory cache of its own (16 MiB),
// keyed by address alone. GUI thread only.
[[nodiscard]] QImage lookupImage(const QString &url);
void insertImage(const QString &url, const QImage &image);

} // namespace imagecache
