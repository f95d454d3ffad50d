/*
 * Queues the user's writes on the owner's thread and runs them one at a time on a writer thread
 * with its own connection. queue() lists a write in m_pending and its sequence number in the
 * shared waiting set, then post() sends a task; the task claims the number, runs the write and
 * sends its answer back to landed(), which drops the entry and calls the listeners. Until then the
 * apply and After methods replay m_pending, in order, over what the caller read from the file, so
 * their rules must match those of runWrite(). The mutex guards the waiting set, while m_pending
 * stays on the owner's thread.
 */
#include "storage/userwriter.h"

#include "storage/playlistdb.h"
#include "storage/private/sqlutil.h"

#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QPromise>
#include <QThread>

#include <algorithm>

namespace storage {

using Kind = PendingWrite::Kind;

// What the GUI side and the writer thread share; the connection is touched
// on the writer thread only.
struct UserWriter::Shared {
    // Made, used and reset in tasks on the writer thread. It is null before the first write, after
    // release(), after a ClearSettings and after a failed open; connectionTo() then opens a new
    // one.
    std::unique_ptr<PlaylistDb> db;
    // Writes not yet taken by the writer thread; one taken out by the GUI
    // side was replaced by a later write of its key and is not run.
    QMutex mutex;
    QSet<quint64> waiting;

    // Whether the writer thread may run the write: false once it was replaced.
    bool take(quint64 sequence)
    {
        // Checking and claiming are one step under the lock, so either the writer runs a write or
        // the GUI side replaces it, never both.
        const QMutexLocker lock(&mutex);
        return waiting.remove(sequence);
    }

    // The connection to path, opened again when the store moved to another file.
    PlaylistDb *connectionTo(const QString &path)
    {
        if (db && db->filePath() == path && db->isOpen())
            return db.get();
        // The old connection goes before the new file is tried, so a failure leaves none and the
        // next write starts with a fresh attempt.
        db.reset();
        // A file deleted meanwhile is not made again, empty, by opening it.
        if (!QFileInfo::exists(path))
            return nullptr;
        // Held locally until the open succeeds, so db never keeps a connection that failed to
        // open.
        auto opened = std::make_unique<PlaylistDb>();
        if (!opened->openForUserWrites(path))
            return nullptr;
        db = std::move(opened);
        return db.get();
    }
};

namespace {

// Which fields of w count depends on its kind: additions and history entries use row, the keyed
// kinds use type and xtreamId, and SetMeta carries its key in type.
bool runWrite(PlaylistDb &db, const PendingWrite &w)
{
    switch (w.kind) {
    case Kind::AddFavorite:
        return db.addFavorite(w.row, w.askedAtMs);
    case Kind::RemoveFavorite:
        return db.removeFavorite(w.type, w.xtreamId);
    case Kind::RecordHistory:
        return db.recordWatchHistory(w.row, w.keepPerType);
    case Kind::RemoveHistory:
        return db.removeWatchHistory(w.row);
    case Kind::ClearHistory:
        return db.clearWatchHistory(w.type);
    case Kind::SaveProgress:
        return db.saveWatchProgress(w.type, w.xtreamId, w.seriesId, w.positionSecs, w.durationSecs);
    case Kind::ClearProgress:
        return db.clearWatchProgress(w.type, w.xtreamId);
    case Kind::ClearSeriesProgress:
        return db.clearWatchProgressForSeries(w.seriesId);
    case Kind::ClearAllProgress:
        return db.clearAllWatchProgress();
    case Kind::SetMeta:
        return db.setMeta(w.type, w.value);
    case Kind::SavePlaylistInfo: {
        PlaylistDb::PlaylistInfo info;
        info.name = w.row.name;
        info.url = w.row.url;
        info.kind = w.value;
        return db.savePlaylistInfo(info);
    }
    case Kind::ClearSettings: {
        // Both calls run before their results are joined; a direct && would skip the positions
        // when clearing the favourites failed. A false result can therefore still mean that one of
        // the two was cleared.
        const bool favourites = db.clearFavorites();
        const bool progress = db.clearAllWatchProgress();
        return favourites && progress;
    }
    }
    // Reached only by a value outside the enumeration. The switch has no default label, so a
    // compiler can warn when a new kind is not handled.
    return false;
}

// A later write of the same key leaves nothing of the earlier one in the file.
bool sameKey(const PendingWrite &a, const PendingWrite &b)
{
    if (a.kind != b.kind || a.path != b.path || a.type != b.type)
        return false;
    // For SetMeta the type compared above is the key itself, while a position also needs its id:
    // positions of ids 7 and 8 are separate. Other kinds never match, so each of them runs. With
    // save, clear, save of one position, dropping the first save still ends with the last one
    // stored.
    return a.kind == Kind::SetMeta || (a.kind == Kind::SaveProgress && a.xtreamId == b.xtreamId);
}

// An addition carries its type and id in row, a removal in the write's own fields, so the two are
// compared differently.
bool sameFavorite(const PendingWrite &w, const QString &type, int xtreamId)
{
    // The store refuses a favourite without an id: it never lands.
    if (w.kind == Kind::AddFavorite)
        return w.row.type == type && w.row.xtreamId == xtreamId && xtreamId >= 1;
    return w.kind == Kind::RemoveFavorite && w.type == type && w.xtreamId == xtreamId;
}

// A history entry as watchHistory lists it.
ContentRow listedEntry(const PendingWrite &w)
{
    ContentRow row;
    row.type = w.row.type;
    row.xtreamId = w.row.xtreamId;
    row.seriesId = w.row.seriesId;
    row.name = w.row.name;
    row.iconUrl = w.row.iconUrl;
    row.url = w.row.url;
    row.categoryName = w.row.categoryName;
    // The time of asking serves as the entry's time while the write is pending.
    row.addedAt = w.askedAtMs;
    return row;
}

// Here ids are places in the list, not keys of stored rows: three rows get 1, 2 and 3. Run it
// again after an insertion or removal, or the numbers have gaps or repeats.
void renumber(QList<ContentRow> &rows)
{
    int position = 0;
    for (ContentRow &row : rows)
        row.id = ++position;
}

} // namespace

// Keeps only a reference to store, which must outlive this object because writeFor() asks it for
// the path at each write.
UserWriter::UserWriter(const PlaylistDb &store)
    : m_store(store)
    , m_shared(std::make_shared<Shared>())
{
}

UserWriter::~UserWriter()
{
    // No thread means that nothing was ever posted, so there is nothing to wait for or delete.
    if (!m_thread)
        return;
    // Every write asked runs first: none is lost when the store goes.
    QMetaObject::invokeMethod(m_worker, [thread = m_thread] { thread->quit(); }, Qt::QueuedConnection);
    // Tasks name this object as the target of their answers, so it must exist until the thread has
    // ended. The worker is deleted only afterwards, when no task can be running on it. Answers
    // still queued for this object are discarded with it.
    m_thread->wait();
    delete m_worker;
    delete m_thread;
}

// Each body is queued to the one worker object, whose thread's event loop runs them singly and in
// posting order. The thread and worker, once made, stay until destruction, even after release().
void UserWriter::post(std::function<void()> body)
{
    if (!m_thread) {
        m_thread = new QThread;
        m_thread->setObjectName(QStringLiteral("user writer"));
        // Made without a parent, since Qt does not move an object that has one to another thread.
        m_worker = new QObject;
        m_worker->moveToThread(m_thread);
        // On the writer thread, as its last act: the connection belongs to it.
        connect(m_thread, &QThread::finished, [shared = m_shared] { shared->db.reset(); });
        m_thread->start();
    }
    QMetaObject::invokeMethod(m_worker, std::move(body), Qt::QueuedConnection);
}

// The path is taken now, so a write still goes to the file it was asked for when the store opens
// another one later.
PendingWrite UserWriter::writeFor(Kind kind)
{
    PendingWrite w;
    w.kind = kind;
    w.path = m_store.filePath();
    // Strictly increasing even when the clock stands still or steps back: after 1000, a clock
    // reading of 1000 gives 1001, and a reading of 900 then gives 1002.
    m_lastAskedAtMs = std::max(detail::nowMs(), m_lastAskedAtMs + 1);
    w.askedAtMs = m_lastAskedAtMs;
    return w;
}

// At most one write can match, because each queue() call comes through here before adding its own.
// The lock covers both the search and the removal, so the writer thread cannot claim the write in
// between. One already claimed is no longer in waiting and is left to finish and answer by itself.
void UserWriter::replaceWaiting(const PendingWrite &write, QList<Listener> &listeners)
{
    const QMutexLocker lock(&m_shared->mutex);
    const auto found = std::find_if(m_pending.begin(), m_pending.end(), [&](const Queued &q) {
        return sameKey(q.write, write) && m_shared->waiting.contains(q.sequence);
    });
    if (found == m_pending.end())
        return;
    // The task already posted for this number stays in the worker's queue, but its take() now
    // returns false and it does nothing.
    m_shared->waiting.remove(found->sequence);
    // Must come before the erase, which destroys the entry and its listeners.
    listeners.append(found->listeners);
    m_pending.erase(found);
}

void UserWriter::queue(PendingWrite write, QObject *receiver, WriteDone done)
{
    const quint64 sequence = ++m_sequence;
    QList<Listener> listeners;
    // Before this write is known to the writer thread: it cannot take it yet.
    replaceWaiting(write, listeners);
    // A write without a listener is still pending until its answer comes, so the reads take it
    // into account all the same.
    if (receiver && done)
        listeners.append({receiver, std::move(done)});
    {
        const QMutexLocker lock(&m_shared->mutex);
        // The number must be in the set before the task is posted; otherwise take() could fail and
        // the write would be dropped as if replaced.
        m_shared->waiting.insert(sequence);
    }
    // This copy serves the overlaid reads and lets landed() find the listeners by sequence; the
    // task gets a write of its own, so the threads share neither.
    m_pending.append({sequence, write, std::move(listeners)});
    // Only the write and the answer cross threads; who hears it stays here.
    post([this, shared = m_shared, sequence, write = std::move(write)] {
        // A replaced write sends no answer: its pending entry is already gone and its listeners
        // wait on the later write.
        if (!shared->take(sequence))
            return;
        WriteAnswer answer;
        // An empty path, as when the store had no file at the time of asking, is answered as
        // unopened.
        PlaylistDb *db = write.path.isEmpty() ? nullptr : shared->connectionTo(write.path);
        if (db) {
            // Cleared just before the write, so that finding it set afterwards speaks of this
            // write and not an earlier one.
            detail::diskFullSeen() = false;
            answer.ok = runWrite(*db, write);
            answer.diskFull = !answer.ok && (db->lastWriteFoundDiskFull() || detail::diskFullSeen());
        } else {
            answer.unopened = true;
        }
        // Rare, and maybe to a file the store does not have open: let it go.
        if (write.kind == Kind::ClearSettings)
            shared->db.reset();
        // Queued to this object, so landed() runs on the owner's thread, where m_pending may be
        // changed.
        QMetaObject::invokeMethod(this, [this, sequence, answer] { landed(sequence, answer); }, Qt::QueuedConnection);
    });
}

void UserWriter::landed(quint64 sequence, const WriteAnswer &answer)
{
    // Answers come back in the order asked: the landed write is the first.
    const auto found = std::find_if(m_pending.begin(), m_pending.end(),
                                    [sequence](const Queued &q) { return q.sequence == sequence; });
    if (found == m_pending.end())
        return;
    // Copied, because the entry is erased before the calls and a listener may queue another write,
    // which changes m_pending during the loop.
    const QList<Listener> listeners = found->listeners;
    // Gone from the pending list first: the one who hears it reads the file as it is now.
    m_pending.erase(found);
    for (const Listener &listener : listeners) {
        // Tested just before each call, since an earlier listener may have deleted this receiver.
        if (listener.receiver)
            listener.done(answer);
    }
}

void UserWriter::addFavorite(const ContentRow &row, QObject *receiver, WriteDone done)
{
    PendingWrite w = writeFor(Kind::AddFavorite);
    w.row = row;
    queue(std::move(w), receiver, std::move(done));
}

void UserWriter::queueKeyed(Kind kind, const QString &type, int xtreamId, QObject *receiver, WriteDone done)
{
    PendingWrite w = writeFor(kind);
    w.type = type;
    w.xtreamId = xtreamId;
    queue(std::move(w), receiver, std::move(done));
}

void UserWriter::removeFavorite(const QString &type, int xtreamId, QObject *receiver, WriteDone done)
{
    queueKeyed(Kind::RemoveFavorite, type, xtreamId, receiver, std::move(done));
}

void UserWriter::recordWatchHistory(const ContentRow &row, int keepPerType, QObject *receiver, WriteDone done)
{
    PendingWrite w = writeFor(Kind::RecordHistory);
    w.row = row;
    w.keepPerType = keepPerType;
    queue(std::move(w), receiver, std::move(done));
}

void UserWriter::removeWatchHistory(const ContentRow &row, QObject *receiver, WriteDone done)
{
    PendingWrite w = writeFor(Kind::RemoveHistory);
    w.row = row;
    queue(std::move(w), receiver, std::move(done));
}

void UserWriter::clearWatchHistory(const QString &type, QObject *receiver, WriteDone done)
{
    PendingWrite w = writeFor(Kind::ClearHistory);
    w.type = type;
    queue(std::move(w), receiver, std::move(done));
}

void UserWriter::saveWatchProgress(const QString &type, int xtreamId, int seriesId, qint64 positionSecs,
                                   qint64 durationSecs, QObject *receiver, WriteDone done)
{
    PendingWrite w = writeFor(Kind::SaveProgress);
    w.type = type;
    w.xtreamId = xtreamId;
    w.seriesId = seriesId;
    w.positionSecs = positionSecs;
    w.durationSecs = durationSecs;
    queue(std::move(w), receiver, std::move(done));
}

void UserWriter::clearWatchProgress(const QString &type, int xtreamId, QObject *receiver, WriteDone done)
{
    queueKeyed(Kind::ClearProgress, type, xtreamId, receiver, std::move(done));
}

void UserWriter::clearWatchProgressForSeries(int seriesId, QObject *receiver, WriteDone done)
{
    PendingWrite w = writeFor(Kind::ClearSeriesProgress);
    w.seriesId = seriesId;
    queue(std::move(w), receiver, std::move(done));
}

void UserWriter::clearAllWatchProgress(QObject *receiver, WriteDone done)
{
    queue(writeFor(Kind::ClearAllProgress), receiver, std::move(done));
}

void UserWriter::setLastTab(const QString &tab)
{
    setMeta(m_store.filePath(), QStringLiteral("last_tab"), tab);
}

// Each kind has a key of its own: kind "live" with category 12 stores "12" under
// "last_category:live", and replaces only a waiting write of that key. An empty kind writes
// nothing.
void UserWriter::setLastCategory(const QString &kind, int categoryId)
{
    if (!kind.isEmpty())
        setMeta(m_store.filePath(), QStringLiteral("last_category:") + kind, QString::number(categoryId, 10));
}

// Nobody hears the answer. sameKey() does not match this kind, so two records waiting together
// both run and the later one stands.
void UserWriter::savePlaylistInfo(const QString &name, const QString &url, const QString &kind)
{
    PendingWrite w = writeFor(Kind::SavePlaylistInfo);
    w.row.name = name;
    w.row.url = url;
    w.value = kind;
    queue(std::move(w), nullptr, {});
}

void UserWriter::setMeta(const QString &path, const QString &key, const QString &value, QObject *receiver,
                         WriteDone done)
{
    PendingWrite w = writeFor(Kind::SetMeta);
    // Replaces the store's path set by writeFor(), as the file named may be another one.
    w.path = path;
    w.type = key;
    w.value = value;
    queue(std::move(w), receiver, std::move(done));
}

void UserWriter::clearSettings(const QString &path, QObject *receiver, WriteDone done)
{
    // Earlier writes to the file are not withdrawn: they run first, and this one then clears the
    // favourites and positions they left.
    PendingWrite w = writeFor(Kind::ClearSettings);
    w.path = path;
    queue(std::move(w), receiver, std::move(done));
}

// The job runs on the writer thread and has no sequence number, so hasPending() does not count it.
// When the file cannot be opened, the job is skipped without notice.
void UserWriter::afterWrites(std::function<void(PlaylistDb &)> job)
{
    post([shared = m_shared, path = m_store.filePath(), job = std::move(job)] {
        if (PlaylistDb *db = path.isEmpty() ? nullptr : shared->connectionTo(path))
            job(*db);
    });
}

QFuture<void> UserWriter::release()
{
    // Shared because std::function needs a copyable callable, while a QPromise can only be moved.
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    QFuture<void> future = promise->future();
    // Without a thread there was never a connection, so the future is finished at once and no
    // thread is started for it.
    if (!m_thread) {
        promise->finish();
        return future;
    }
    // Queued behind the earlier writes, so they land before the file is let go. A write asked
    // later opens the connection again.
    post([shared = m_shared, promise] {
        shared->db.reset();
        promise->finish();
    });
    return future;
}

// Also true for a write that has already run but whose answer has not reached landed() yet.
bool UserWriter::hasPending(const QString &path) const
{
    return std::any_of(m_pending.cbegin(), m_pending.cend(), [&path](const Queued &q) { return q.write.path == path; });
}

// ClearSettings does not count, because it clears favourites and positions but leaves the history.
// A clear names its type in type, the other two in row.
bool UserWriter::hasPendingHistory(const QString &path, const QString &type) const
{
    return std::any_of(m_pending.cbegin(), m_pending.cend(), [&](const Queued &q) {
        const PendingWrite &w = q.write;
        if (w.path != path)
            return false;
        if (w.kind == Kind::ClearHistory)
            return w.type == type;
        return (w.kind == Kind::RecordHistory || w.kind == Kind::RemoveHistory) && w.row.type == type;
    });
}

// The last matching write decides: a stored favourite with a removal and then an addition pending
// is still a favourite. With nothing pending for it, stored comes back unchanged.
bool UserWriter::favoriteAfter(const QString &path, const QString &type, int xtreamId, bool stored) const
{
    for (const Queued &q : m_pending) {
        if (q.write.path != path)
            continue;
        if (q.write.kind == Kind::ClearSettings)
            stored = false;
        else if (sameFavorite(q.write, type, xtreamId))
            stored = q.write.kind == Kind::AddFavorite;
    }
    return stored;
}

// keys holds the ids of one content type, so writes of other types are passed over, while
// ClearSettings empties the set whatever the type.
void UserWriter::applyToFavoriteKeys(const QString &path, const QString &type, QSet<int> &keys) const
{
    for (const Queued &q : m_pending) {
        const PendingWrite &w = q.write;
        if (w.path != path)
            continue;
        if (w.kind == Kind::ClearSettings)
            keys.clear();
        else if (w.kind == Kind::AddFavorite && w.row.type == type && w.row.xtreamId >= 1)
            keys.insert(w.row.xtreamId);
        else if (w.kind == Kind::RemoveFavorite && w.type == type)
            keys.remove(w.xtreamId);
    }
}

void UserWriter::applyToFavorites(const QString &path, const QString &type, QList<ContentRow> &rows,
                                  const FavoriteLister &listed) const
{
    bool changed = false;
    for (const Queued &q : m_pending) {
        const PendingWrite &w = q.write;
        if (w.path != path)
            continue;
        if (w.kind == Kind::ClearSettings) {
            changed = true;
            rows.clear();
            continue;
        }
        if (w.kind != Kind::AddFavorite && w.kind != Kind::RemoveFavorite)
            continue;
        const int id = w.kind == Kind::AddFavorite ? w.row.xtreamId : w.xtreamId;
        const QString &kind = w.kind == Kind::AddFavorite ? w.row.type : w.type;
        if (kind != type)
            continue;
        changed = true;
        // Any row of this id goes first, so adding a favourite that is already listed does not
        // show it twice.
        rows.removeIf([&](const ContentRow &row) { return row.xtreamId == id; });
        if (w.kind != Kind::AddFavorite || id < 1)
            continue;
        if (const std::optional<ContentRow> row = listed(w)) {
            // Newest first, as the store orders them.
            const auto at = std::find_if(rows.begin(), rows.end(),
                                         [&row](const ContentRow &r) { return r.addedAt < row->addedAt; });
            // With rows timed 300, 200 and 100, a favourite of 250 goes in before 200; one older
            // than all of them goes to the end. This relies on rows arriving newest first.
            rows.insert(at, *row);
        }
    }
    // The ids the caller passed in are kept when no pending write touched this list.
    if (changed)
        renumber(rows);
}

void UserWriter::applyToHistory(const QString &path, const QString &type, QList<ContentRow> &rows) const
{
    for (const Queued &q : m_pending) {
        const PendingWrite &w = q.write;
        if (w.path != path)
            continue;
        if (w.kind == Kind::ClearHistory && w.type == type) {
            rows.clear();
            continue;
        }
        if (w.kind != Kind::RecordHistory && w.kind != Kind::RemoveHistory)
            continue;
        // Stored and pending entries are compared through the same key function. An entry whose
        // key is empty cannot be matched and is passed over.
        const QString key = historyDedupKey(w.row);
        if (w.row.type != type || key.isEmpty())
            continue;
        rows.removeIf([&key](const ContentRow &row) { return historyDedupKey(row) == key; });
        if (w.kind == Kind::RecordHistory) {
            // The old entry of this key was just removed, so recording something again moves it to
            // the front instead of listing it twice.
            rows.prepend(listedEntry(w));
            // The list is newest first, so shortening it drops the oldest: with a limit of 50, a
            // 51st entry pushes out the last. A limit of 0 keeps them all.
            if (w.keepPerType > 0 && rows.size() > w.keepPerType)
                rows.resize(w.keepPerType);
        }
    }
}

std::optional<WatchProgress> UserWriter::progressAfter(const QString &path, const QString &type, int xtreamId,
                                                       int storedSeries, std::optional<WatchProgress> stored) const
{
    // Follows the series of the position in force at each step, because a series clear names no
    // episode. A pending save for series 5 followed by a clear of series 5 gives none; had the
    // save been for series 6, it would remain.
    int series = stored ? storedSeries : 0;
    for (const Queued &q : m_pending) {
        const PendingWrite &w = q.write;
        if (w.path != path)
            continue;
        const bool same = w.type == type && w.xtreamId == xtreamId;
        if (w.kind == Kind::SaveProgress && same) {
            stored = WatchProgress{w.positionSecs, w.durationSecs};
            series = w.seriesId;
        } else if ((w.kind == Kind::ClearProgress && same) || w.kind == Kind::ClearAllProgress ||
                   w.kind == Kind::ClearSettings ||
                   (w.kind == Kind::ClearSeriesProgress && stored && series == w.seriesId)) {
            stored.reset();
        }
    }
    return stored;
}

// progress maps episode ids to the positions of one series, so only writes of type "episode" can
// add or remove single entries.
void UserWriter::applyToSeriesProgress(const QString &path, int seriesId, QHash<int, WatchProgress> &progress) const
{
    const QString episode = QStringLiteral("episode");
    for (const Queued &q : m_pending) {
        const PendingWrite &w = q.write;
        if (w.path != path)
            continue;
        if (w.kind == Kind::SaveProgress && w.type == episode) {
            // A position belongs to the series it was last saved with, so a save under another
            // series takes the episode out of this map.
            if (w.seriesId == seriesId)
                progress.insert(w.xtreamId, WatchProgress{w.positionSecs, w.durationSecs});
            else
                progress.remove(w.xtreamId);
        } else if (w.kind == Kind::ClearProgress && w.type == episode) {
            progress.remove(w.xtreamId);
        } else if ((w.kind == Kind::ClearSeriesProgress && w.seriesId == seriesId) ||
                   w.kind == Kind::ClearAllProgress || w.kind == Kind::ClearSettings) {
            // The map holds this series alone, so clearing the series and clearing everything have
            // the same effect on it.
            progress.clear();
        }
    }
}

// No value means that the caller should use what the file holds, which differs from a pending
// value that is empty. A playlist record also sets "name" and "kind": after a pending SetMeta of
// "name" to "A" and a record named "B", the answer is "B".
std::optional<QString> UserWriter::metaAfter(const QString &path, const QString &key) const
{
    std::optional<QString> value;
    for (const Queued &q : m_pending) {
        const PendingWrite &w = q.write;
        if (w.path != path)
            continue;
        if (w.kind == Kind::SetMeta && w.type == key)
            value = w.value;
        else if (w.kind == Kind::SavePlaylistInfo && key == QLatin1String("name"))
            value = w.row.name;
        else if (w.kind == Kind::SavePlaylistInfo && key == QLatin1String("kind"))
            value = w.value;
    }
    return value;
}

// Kept apart from metaAfter(), which gives only the record's name and kind. The latest pending
// record wins, and an empty address in it is returned as an empty text, not as none.
std::optional<QString> UserWriter::playlistUrlAfter(const QString &path) const
{
    std::optional<QString> url;
    for (const Queued &q : m_pending) {
        if (q.write.path == path && q.write.kind == Kind::SavePlaylistInfo)
            url = q.write.row.url;
    }
    return url;
}

} // namespace storage
