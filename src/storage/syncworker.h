#pragma once

// The writer of one playlist's database: everything a synchronisation brings
// (panel categories and items, a whole M3U playlist, the synchronisation
// marker) is written here, on a thread of its own ("SyncWorker") with a
// connection of its own, so the GUI thread never waits for a write.
//
// Contract:
// - The constructor, attach() and the queueing operations are called on the
//   owner's thread. Each queueing operation returns its future at once; the
//   task runs later on the writer thread, one task at a time, in posting
//   order. A task that never runs (its thread stopped first) leaves its
//   future canceled and finished, without a result.
// - Results are values with an ok flag (or a bool): nothing is thrown, and
//   no result carries an error text; reasons go to the "database" log.
// - A content task writes inside one transaction; any failure rolls it back
//   (a failed commit too), so the tables keep their previous content and the
//   next task starts clean.
// - The owner opens the file through PlaylistDb (which migrates it) before
//   attaching its path; the worker runs no migration.
// - progress and phaseChanged are emitted on the writer thread.
// - Destruction, on the owner's thread: tasks already posted run to their
//   end, then the connection is checkpointed and closed, then the thread ends.

#include "storage/records.h"
#include "storage/syncdiff.h"

#include <QFuture>
#include <QAtomicInt>
#include <QList>
#include <QMetaType>
#include <QMutex>
#include <QObject>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

class QThread;

namespace playlist {
struct Channel;
}

namespace storage {

struct RewriteKind;

// Result of one content rewrite.
struct SyncWriteResult {
    bool ok = false;       // true only when the rewrite was committed
    bool diskFull = false; // not committed for want of room on the disk
    SyncTypeDiff diff; // computed before anything is written; filled even when ok is false
};

// Result of one M3U import.
struct M3uImportResult {
    bool ok = false;         // true only when the import was committed
    bool diskFull = false;   // not committed for want of room on the disk
    SyncTypeDiff channels;   // by address
    SyncTypeDiff categories; // by group name
};

class SyncWorker : public QObject {
    Q_OBJECT
public:
    // A rewrite that changes few of the stored rows edits them in place.
    // Otherwise lists at least this long are written into a table without
    // its secondary indexes, which are rebuilt before the commit.
    static constexpr int kBulkRows = 5000;

    // parent is accepted and not used: the worker lives on its own thread and
    // its owner deletes it.
    explicit SyncWorker(QObject *parent = nullptr);
    ~SyncWorker() override;
    SyncWorker(const SyncWorker &) = delete;
    SyncWorker &operator=(const SyncWorker &) = delete;

    // Stores the file the next tasks write; an empty text detaches (tasks fail
    // until a path is attached again). Opens and closes nothing.
    void attach(const QString &dbPath);
    // How long each of the import's first two steps stays on screen, in
    // milliseconds (800 by default; tests shorten it). Any thread.
    void setImportPauseMs(int ms) { m_importPauseMs.storeRelaxed(ms); }

    QFuture<SyncWriteResult> insertLiveStreams(QList<LiveStreamRow> rows);
    QFuture<SyncWriteResult> insertVodStreams(QList<VodStreamRow> rows);
    QFuture<SyncWriteResult> insertSeries(QList<SeriesRow> rows);
    // type: the categories kind, "live", "vod" or "series".
    QFuture<bool> replaceCategoriesForType(const QString &type, QList<CategoryRow> rows);
    QFuture<M3uImportResult> importM3uPlaylist(QList<playlist::Channel> channels);
    // Records now as the time of the last full synchronisation.
    QFuture<bool> markFullSync();
    // Checkpoints and closes the connection; always true.
    QFuture<bool> releaseConnection();

signals:
    // phase: "live", "vod", "series" (rewrites), "cats", "m3u" (import).
    void progress(const QString &phase, int current, int total);
    // A step of the M3U import begins (translated title).
    void phaseChanged(const QString &title);

private:
    template <typename T, typename Body>
    QFuture<T> post(Body body);

    // Writer thread only.
    [[nodiscard]] bool ensureOpen();
    void applyPragmas();
    void close();
    [[nodiscard]] QString currentPath() const;

    bool doReplaceCategories(const QString &type, const QList<CategoryRow> &rows);
    SyncWriteResult doInsertLive(const QList<LiveStreamRow> &rows);
    SyncWriteResult doInsertVod(const QList<VodStreamRow> &rows);
    SyncWriteResult doInsertSeries(const QList<SeriesRow> &rows);
    M3uImportResult doImportM3u(const QList<playlist::Channel> &channels);
    bool doMarkFullSync();

    template <typename Row>
    SyncWriteResult rewrite(const RewriteKind &kind, const QList<Row> &rows);
    // Drops the table's secondary indexes inside the open transaction and
    // returns their statements; restoreIndexes() runs them again.
    QStringList dropIndexes(const QString &table);
    bool restoreIndexes(const QStringList &statements, const QString &op);
    // Ends a transaction: commit, or roll back when the commit fails.
    bool commitOrRollBack(const char *op);

    QThread *m_thread = nullptr;
    mutable QMutex m_pathMutex;
    QString m_path;           // guarded by m_pathMutex
    QString m_connectionName; // writer thread only
    QSqlDatabase m_db;        // writer thread only
    QAtomicInt m_importPauseMs{800};
};

} // namespace storage

Q_DECLARE_METATYPE(storage::SyncWriteResult)
Q_DECLARE_METATYPE(storage::M3uImportResult)
