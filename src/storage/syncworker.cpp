/*
 * Runs the database writes of a synchronisation on a thread of its own and answers through
 * futures. Public calls wrap their work in a task and post it to this object, which lives on that
 * thread, so tasks run one at a time in the order posted. The connection belongs to the same
 * thread and is opened by the task that needs it. attach only records the path under a mutex;
 * ensureOpen compares it with the open connection and switches files when they differ.
 */
#include "storage/syncworker.h"

#include "logger/logger.h"
#include "playlist/m3uparser.h"
#include "storage/playlistdb.h"
#include "storage/private/sqlutil.h"

#include <QFileInfo>
#include <QMutexLocker>
#include <QPromise>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

#include <memory>

using namespace Qt::StringLiterals;

namespace storage {

using detail::errorText;

// The parent argument is ignored because Qt does not move an object with a parent to another
// thread. No parent will delete the worker, so its owner must.
SyncWorker::SyncWorker(QObject *)
    : QObject(nullptr)
    , m_thread(new QThread)
{
    m_thread->setObjectName(u"SyncWorker"_s);
    moveToThread(m_thread);
    m_thread->start(QThread::InheritPriority);
}

// Must run on a thread other than the worker's own, where the blocking call and the wait would
// never return. The connection is closed by a task because Qt ties an SQL connection to the thread
// that made it.
SyncWorker::~SyncWorker()
{
    if (m_thread->isRunning()) {
        // Runs after every task already posted, so their futures get results.
        QMetaObject::invokeMethod(this, [this] { close(); }, Qt::BlockingQueuedConnection);
        m_thread->quit();
        m_thread->wait();
    }
    delete m_thread;
}

// Opens nothing. The path is read when a task runs, not when it is posted, so tasks still queued
// at this moment use the new file.
void SyncWorker::attach(const QString &dbPath)
{
    qCDebug(logger::lcDatabase()).noquote() << u"worker attached path=\"%1\""_s.arg(dbPath);
    const QMutexLocker lock(&m_pathMutex);
    m_path = dbPath;
}

QString SyncWorker::currentPath() const
{
    const QMutexLocker lock(&m_pathMutex);
    return m_path;
}

// Runs body on the worker thread and delivers its return value as the future's one result. The
// promise is shared because it cannot be copied. A task must not wait for the future of another
// task posted here, since that one can start only after the first returns.
template <typename T, typename Body>
QFuture<T> SyncWorker::post(Body body)
{
    auto promise = std::make_shared<QPromise<T>>();
    promise->start();
    QFuture<T> future = promise->future();
    // A task destroyed unrun drops the last reference: the promise is
    // destroyed unfinished and the future ends canceled.
    QMetaObject::invokeMethod(
        this,
        [promise, body = std::move(body)]() mutable {
            promise->addResult(body());
            promise->finish();
        },
        Qt::QueuedConnection);
    return future;
}

// The rows move into the task, which keeps them alive until it has run, however long the queue is.
QFuture<SyncWriteResult> SyncWorker::insertLiveStreams(QList<LiveStreamRow> rows)
{
    return post<SyncWriteResult>([this, rows = std::move(rows)] { return doInsertLive(rows); });
}

QFuture<SyncWriteResult> SyncWorker::insertVodStreams(QList<VodStreamRow> rows)
{
    return post<SyncWriteResult>([this, rows = std::move(rows)] { return doInsertVod(rows); });
}

QFuture<SyncWriteResult> SyncWorker::insertSeries(QList<SeriesRow> rows)
{
    return post<SyncWriteResult>([this, rows = std::move(rows)] { return doInsertSeries(rows); });
}

QFuture<bool> SyncWorker::replaceCategoriesForType(const QString &type, QList<CategoryRow> rows)
{
    return post<bool>([this, type, rows = std::move(rows)] { return doReplaceCategories(type, rows); });
}

QFuture<M3uImportResult> SyncWorker::importM3uPlaylist(QList<playlist::Channel> channels)
{
    return post<M3uImportResult>(
        [this, channels = std::move(channels)] {
            // Cleared first, so that a full disk met by an earlier task is not put down to this
            // import.
            detail::diskFullSeen() = false;
            M3uImportResult result = doImportM3u(channels);
            result.diskFull = !result.ok && detail::diskFullSeen();
            return result;
        });
}

QFuture<bool> SyncWorker::markFullSync()
{
    return post<bool>([this] { return doMarkFullSync(); });
}

// Takes its turn behind the tasks already posted. The path is kept, so a later task that needs the
// database opens it again.
QFuture<bool> SyncWorker::releaseConnection()
{
    return post<bool>([this] {
        qCDebug(logger::lcDatabase()).noquote() << "releasing database connection";
        close();
        return true;
    });
}

// Leaves m_db open on the current path or returns false. A connection already registered is reused
// if it is on that path; otherwise it is closed and a new one is made.
bool SyncWorker::ensureOpen()
{
    const QString path = currentPath();
    if (path.isEmpty()) {
        qCWarning(logger::lcDatabase()).noquote() << "worker open skipped reason=\"path not set\"";
        return false;
    }
    if (!m_connectionName.isEmpty() && QSqlDatabase::contains(m_connectionName)) {
        // The false keeps Qt from opening the connection by itself, so wasOpen tells whether the
        // settings must be applied again.
        m_db = QSqlDatabase::database(m_connectionName, false);
        const bool wasOpen = m_db.isOpen();
        if (!wasOpen)
            m_db.open();
        if (m_db.isOpen() && m_db.databaseName() == path) {
            // A connection opened again is a new SQLite connection: without
            // its settings it would write without foreign keys or time-out.
            if (!wasOpen)
                applyPragmas();
            return true;
        }
        close();
    }

    m_connectionName = PlaylistDb::connectionNameFor(PlaylistDb::kSyncWorkerPrefix,
                                                     QFileInfo(path).fileName(), this);
    m_db = QSqlDatabase::addDatabase(u"QSQLITE"_s, m_connectionName);
    m_db.setDatabaseName(path);
    if (!m_db.open()) {
        qCCritical(logger::lcDatabase()).noquote()
            << u"open failed path=\"%1\" error=\"%2\""_s.arg(path, errorText(m_db.lastError()));
        // The connection name stays registered, so the next task finds it and tries to open it
        // again.
        return false;
    }
    applyPragmas();
    return true;
}

// Must run before a transaction begins, as SQLite ignores a change of foreign_keys inside one. The
// busy time-out is in milliseconds: a statement waits up to five seconds for a lock.
void SyncWorker::applyPragmas()
{
    static const char *const kPragmas[] = {
        "PRAGMA foreign_keys = ON",   "PRAGMA journal_mode = WAL", "PRAGMA busy_timeout = 5000",
        "PRAGMA synchronous = NORMAL", "PRAGMA temp_store = MEMORY",
    };
    // Unlike the GUI connection, a failing setting does not refuse the writer.
    for (const char *pragma : kPragmas) {
        QSqlQuery query(m_db);
        if (!query.exec(QString::fromLatin1(pragma))) {
            qCWarning(logger::lcDatabase()).noquote()
                << u"pragma failed pragma=\"%1\" error=\"%2\""_s.arg(QString::fromLatin1(pragma),
                                                                      errorText(query));
        }
    }
    // Bulk rewrites and index builds touch far more pages than the default
    // 2 MB cache holds; only this connection's memory grows.
    QSqlQuery cache(m_db);
    // A negative size is in KiB, so this allows 64 MiB.
    cache.exec(u"PRAGMA cache_size = -65536"_s);
}

// Runs on the worker thread and does nothing when no connection is registered. Clearing the name
// at the end is what makes ensureOpen build a new connection.
void SyncWorker::close()
{
    if (m_connectionName.isEmpty())
        return;
    {
        // The inner scope ends the local handle and its query before removeDatabase, which expects
        // no user of the connection to be left. m_db is reset below for the same reason.
        QSqlDatabase db = QSqlDatabase::database(m_connectionName, true);
        if (db.isOpen()) {
            QSqlQuery query(db);
            // Copies the write-ahead log into the database file and cuts the log to zero length. A
            // failure here does not stop the close.
            query.exec(u"PRAGMA wal_checkpoint(TRUNCATE)"_s);
            query.exec(u"PRAGMA optimize"_s);
            query.finish();
            db.close();
        }
    }
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connectionName);
    m_connectionName.clear();
}

bool SyncWorker::commitOrRollBack(const char *op)
{
    if (m_db.commit())
        return true;
    qCCritical(logger::lcDatabase()).noquote()
        << u"commit failed op=%1 error=\"%2\""_s.arg(QLatin1String(op), errorText(m_db.lastError()));
    // A commit refused (a busy reader, a full disk) leaves the transaction
    // open; end it so the next task starts clean.
    m_db.rollback();
    return false;
}

// The result speaks for the timestamp only: a reload request that could not be cleared is logged,
// and the answer is still true.
bool SyncWorker::doMarkFullSync()
{
    qCDebug(logger::lcDatabase()).noquote() << "marking full sync timestamp";
    if (!ensureOpen()) {
        qCWarning(logger::lcDatabase()).noquote() << "mark full sync skipped reason=database unavailable";
        return false;
    }
    QSqlQuery query(m_db);
    query.prepare(u"INSERT INTO meta (key, value) VALUES ('last_full_sync_at', ?) "
                  "ON CONFLICT(key) DO UPDATE SET value = excluded.value"_s);
    query.addBindValue(QString::number(detail::nowMs()));
    if (!query.exec()) {
        qCWarning(logger::lcDatabase()).noquote()
            << u"mark full sync failed error=\"%1\""_s.arg(errorText(query));
        return false;
    }
    // Cleared only after the timestamp is stored, so a failed write leaves the reload request
    // standing.
    QSqlQuery done(m_db);
    done.prepare(u"DELETE FROM meta WHERE key = ?"_s);
    done.addBindValue(QLatin1String(PlaylistDb::kReloadRequestedKey));
    if (!done.exec())
        qCWarning(logger::lcDatabase()).noquote()
            << u"reload request clear failed error=\"%1\""_s.arg(errorText(done));
    return true;
}

// Deletes and refills one type inside a single transaction, so other connections see the old set
// or the new one, and a failure brings the old set back. An empty list leaves the type with no
// categories. The type argument is stored, not the one in each row.
bool SyncWorker::doReplaceCategories(const QString &type, const QList<CategoryRow> &rows)
{
    qCInfo(logger::lcPlaylists()).noquote()
        << u"storing categories count=%1 type=%2"_s.arg(rows.size()).arg(type);
    if (!ensureOpen())
        return false;
    if (!m_db.transaction()) {
        qCCritical(logger::lcDatabase()).noquote()
            << u"begin transaction failed op=replaceCategoriesForType error=\"%1\""_s.arg(
                   errorText(m_db.lastError()));
        return false;
    }
    QSqlQuery wipe(m_db);
    wipe.prepare(u"DELETE FROM categories WHERE type = ?"_s);
    wipe.addBindValue(type);
    if (!wipe.exec()) {
        qCCritical(logger::lcDatabase()).noquote()
            << u"delete categories failed error=\"%1\""_s.arg(errorText(wipe));
        m_db.rollback();
        return false;
    }
    QSqlQuery insert(m_db);
    // With OR IGNORE a row that breaks a uniqueness rule of the table is passed over without an
    // error, and it is not counted in skipped.
    insert.prepare(
        u"INSERT OR IGNORE INTO categories (xtream_id, type, name, sort_index) VALUES (?, ?, ?, ?)"_s);
    int skipped = 0;
    for (const CategoryRow &row : rows) {
        if (row.name.isEmpty()) {
            ++skipped;
            continue;
        }
        // An id below 1 is stored as NULL, the form CategoryRow reads back as 0; 12 is stored as
        // 12.
        insert.bindValue(0, row.xtreamId < 1 ? QVariant(QMetaType::fromType<int>()) : QVariant(row.xtreamId));
        insert.bindValue(1, type);
        insert.bindValue(2, row.name);
        insert.bindValue(3, row.sortIndex);
        if (!insert.exec()) {
            qCCritical(logger::lcDatabase()).noquote()
                << u"insert category failed error=\"%1\""_s.arg(errorText(insert));
            insert.finish();
            m_db.rollback();
            return false;
        }
    }
    // Resets the statement so that it is no longer active when the transaction ends; the failure
    // path above does the same before its rollback.
    insert.finish();
    if (skipped > 0) {
        qCWarning(logger::lcDatabase()).noquote()
            << u"categories skipped empty-name type=%1 count=%2"_s.arg(type).arg(skipped);
    }
    return commitOrRollBack("replaceCategoriesForType");
}

} // namespace storage
