#pragma once

// The user's own writes to an open store (favourites, watch history and
// positions, the last tab and category), made on a thread of their own with
// a connection of their own, so the GUI thread never waits for the write
// lock. A guide replacement or a catalogue rewrite holds that lock for up to
// tens of seconds: a write asked meanwhile waits on the writer thread, and
// lands when the holder ends, instead of being refused.
//
// Contract:
// - Made and used on the store's (GUI) thread. Each write is queued at once
//   and runs later, one at a time, in the order asked, against the file the
//   store had open when it was asked (or the file named, for the few writes
//   that name one).
// - A position or meta value still waiting for the writer thread is
//   replaced by a later one of the same key, which runs in its own place
//   (a progress tick each few seconds while the file is held would
//   otherwise pile up); the one who asked the earlier hears its answer.
// - Until its answer is back, a write is pending: the store's own reads
//   (isFavorite, favoriteKeys, favoritesFor, watchHistory, watchProgress,
//   watchProgressForSeries, getMeta) lay the pending writes over what the
//   file holds, so a screen reads what the user just did.
// - The answer (committed, refused, refused for want of room) reaches done
//   on this thread as a queued call, unless the receiver is gone first.
// - release() lets go of the file once every write asked before it landed;
//   destruction waits for every write asked to land.

#include "storage/records.h"

#include <QFuture>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QThread;

namespace storage {

class PlaylistDb;

// What the writer answers for one write.
struct WriteAnswer {
    bool ok = false;       // committed
    bool diskFull = false; // refused for want of room on the disk
    bool unopened = false; // the writer could not open the file (missing, or not of this schema)
};
using WriteDone = std::function<void(const WriteAnswer &)>;

// One write waiting for the writer thread.
struct PendingWrite {
    enum class Kind {
        AddFavorite,
        RemoveFavorite,
        RecordHistory,
        RemoveHistory,
        ClearHistory,
        SaveProgress,
        ClearProgress,
        ClearSeriesProgress,
        ClearAllProgress,
        SetMeta,
        ClearSettings,    // every favourite and watch position
        SavePlaylistInfo, // the playlist's record: row.name, row.url (in the clear), value the kind
    };
    Kind kind = Kind::SetMeta;
    QString path;        // the file it goes to
    ContentRow row;      // favourite or history entry
    QString type;        // content type; the key for SetMeta
    QString value;       // SetMeta
    int xtreamId = 0;
    int seriesId = 0;
    int keepPerType = 0; // RecordHistory: entries kept per type, 0 for all
    qint64 positionSecs = 0;
    qint64 durationSecs = 0;
    qint64 askedAtMs = 0; // where a pending favourite or entry sorts (epoch ms); a favourite is stored with it
};

class UserWriter : public QObject {
    Q_OBJECT
public:
    // How long a write waits for another connection's write to end before
    // it is refused: longer than the largest guide replacement takes.
    static constexpr int kBusyTimeoutMs = 180000;

    explicit UserWriter(const PlaylistDb &store);
    ~UserWriter() override;
    UserWriter(const UserWriter &) = delete;
    UserWriter &operator=(const UserWriter &) = delete;

    // As PlaylistDb's methods of the same names. receiver and done are
    // optional: without done nobody hears the answer (the log does).
    void addFavorite(const ContentRow &row, QObject *receiver = nullptr, WriteDone done = {});
    void removeFavorite(const QString &type, int xtreamId, QObject *receiver = nullptr, WriteDone done = {});
    void recordWatchHistory(const ContentRow &row, int keepPerType, QObject *receiver = nullptr,
                            WriteDone done = {});
    void removeWatchHistory(const ContentRow &row, QObject *receiver = nullptr, WriteDone done = {});
    void clearWatchHistory(const QString &type, QObject *receiver = nullptr, WriteDone done = {});
    void saveWatchProgress(const QString &type, int xtreamId, int seriesId, qint64 positionSecs,
                           qint64 durationSecs, QObject *receiver = nullptr, WriteDone done = {});
    void clearWatchProgress(const QString &type, int xtreamId, QObject *receiver = nullptr, WriteDone done = {});
    void clearWatchProgressForSeries(int seriesId, QObject *receiver = nullptr, WriteDone done = {});
    void clearAllWatchProgress(QObject *receiver = nullptr, WriteDone done = {});
    void setLastTab(const QString &tab);
    void setLastCategory(const QString &kind, int categoryId);
    // The store's playlist record, as PlaylistDb::savePlaylistInfo without
    // server information.
    void savePlaylistInfo(const QString &name, const QString &url, const QString &kind);
    // A meta value of the file at path (not only the store's).
    void setMeta(const QString &path, const QString &key, const QString &value, QObject *receiver = nullptr,
                 WriteDone done = {});
    // "Delete settings" for the file at path (not only the store's): clears
    // its favourites and watch positions after every write asked before.
    void clearSettings(const QString &path, QObject *receiver = nullptr, WriteDone done = {});

    // Runs job on the writer's connection to the store's file after the
    // writes asked so far; tests shape that connection with it.
    void afterWrites(std::function<void(PlaylistDb &)> job);
    // Closes the writer's connection once the writes asked so far landed;
    // the future finishes then.
    QFuture<void> release();

    // Whether any write to path still waits for its answer.
    [[nodiscard]] bool hasPending(const QString &path) const;
    // Whether a write that changes the watch history of type waits.
    [[nodiscard]] bool hasPendingHistory(const QString &path, const QString &type) const;
    // Writes still waiting for their answer, to any file.
    [[nodiscard]] int pendingCount() const { return int(m_pending.size()); }

    // The reads with the pending writes to path laid over what it holds.
    [[nodiscard]] bool favoriteAfter(const QString &path, const QString &type, int xtreamId, bool stored) const;
    void applyToFavoriteKeys(const QString &path, const QString &type, QSet<int> &keys) const;
    // listed: a pending favourite as the list gives it once stored, none
    // when the list leaves it out (a hidden or locked category).
    using FavoriteLister = std::function<std::optional<ContentRow>(const PendingWrite &)>;
    void applyToFavorites(const QString &path, const QString &type, QList<ContentRow> &rows,
                          const FavoriteLister &listed) const;
    // rows: every stored entry of the type, newest first; the caller
    // filters, limits and numbers them after.
    void applyToHistory(const QString &path, const QString &type, QList<ContentRow> &rows) const;
    // storedSeries: the stored entry's series id, 0 when none is stored.
    [[nodiscard]] std::optional<WatchProgress> progressAfter(const QString &path, const QString &type, int xtreamId,
                                                             int storedSeries,
                                                             std::optional<WatchProgress> stored) const;
    void applyToSeriesProgress(const QString &path, int seriesId, QHash<int, WatchProgress> &progress) const;
    // The value a pending write gives key; none when no write of it waits.
    [[nodiscard]] std::optional<QString> metaAfter(const QString &path, const QString &key) const;
    // The playlist address (in the clear) a pending record gives; none when none waits.
    [[nodiscard]] std::optional<QString> playlistUrlAfter(const QString &path) const;

private:
    struct Shared;
    // One who hears a write's answer.
    struct Listener {
        QPointer<QObject> receiver;
        WriteDone done;
    };
    struct Queued {
        quint64 sequence = 0;
        PendingWrite write;
        // In the order asked: those of earlier writes of its key it replaced, then its own.
        QList<Listener> listeners;
    };

    void queue(PendingWrite write, QObject *receiver, WriteDone done);
    // A write named by its content type and id.
    void queueKeyed(PendingWrite::Kind kind, const QString &type, int xtreamId, QObject *receiver, WriteDone done);
    // Posts body to the writer thread, starting it on first use.
    void post(std::function<void()> body);
    void landed(quint64 sequence, const WriteAnswer &answer);
    // Takes a write of write's key that still waits for the writer thread
    // out of the queue; its listeners join listeners.
    void replaceWaiting(const PendingWrite &write, QList<Listener> &listeners);
    [[nodiscard]] PendingWrite writeFor(PendingWrite::Kind kind);

    const PlaylistDb &m_store;
    std::shared_ptr<Shared> m_shared;
    QThread *m_thread = nullptr; // started on the first write
    QObject *m_worker = nullptr; // lives on m_thread
    QList<Queued> m_pending;     // in the order asked
    quint64 m_sequence = 0;
    qint64 m_lastAskedAtMs = 0; // askedAtMs only grows: favourites asked in one millisecond keep their order
};

} // namespace storage
