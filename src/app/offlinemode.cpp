/*
 * Holds the offline flag and keeps a copy of the playlist list on disk. A save turns each playlist
 * into a JSON object with three protected fields and replaces the file in one step; a load
 * reverses this. Background saves pass through one queue: a list waits in it, is taken by a pool
 * task or by a caller that needs the file settled, and is then written. Sequence numbers given out
 * when a save is asked for decide which list may land last.
 */
#include "app/offlinemode.h"

#include "logger/logger.h"
#include "platform/protect.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QSaveFile>
#include <QStandardPaths>
#include <QThreadPool>
#include <QWaitCondition>

#include <optional>
#include <utility>

namespace app {

namespace {

constexpr char kFileName[] = "offline_playlists.json";

// Fields that hold secrets in the file: stored protected.
const char *const kSecretKeys[] = {"lock_password", "url", "epg_url"};

QString text(const QJsonObject &o, const char *key)
{
    return o.value(QLatin1String(key)).toString();
}

// nullopt when a value could not be protected: nothing is written then.
std::optional<QJsonObject> toJson(const ApiClient::Playlist &p)
{
    QJsonObject o{
        {QStringLiteral("id"), p.id},
        {QStringLiteral("public_id"), p.publicId},
        {QStringLiteral("sort_id"), p.sortId},
        {QStringLiteral("name"), p.name},
        {QStringLiteral("notes"), p.notes},
        {QStringLiteral("api_support"), p.apiSupport},
        {QStringLiteral("epg_source"), p.epgSource},
        {QStringLiteral("stream_format"), p.streamFormat},
        {QStringLiteral("epg_refresh_hours"), p.epgRefreshHours},
        {QStringLiteral("epg_shift_hours"), p.epgShiftHours},
        {QStringLiteral("created_at"), p.createdAt},
        {QStringLiteral("updated_at"), p.updatedAt},
    };
    // The order must match kSecretKeys, since the loop pairs the two arrays by index: a swapped
    // pair would store the address under the password's key.
    const QString *secrets[] = {&p.lockPassword, &p.url, &p.epgUrl};
    for (size_t i = 0; i < std::size(kSecretKeys); ++i) {
        bool ok = false;
        const QString stored = platform::protect(*secrets[i], &ok);
        if (!ok)
            return std::nullopt;
        o.insert(QLatin1String(kSecretKeys[i]), stored);
    }
    return o;
}

// nullopt when a protected value will not decrypt.
std::optional<ApiClient::Playlist> fromJson(const QJsonObject &o)
{
    ApiClient::Playlist p = ApiClient::playlistFromJson(o);
    p.epgSource = text(o, "epg_source"); // no fallback for a missing guide source here
    // These point into p, so each value is decrypted in place.
    QString *secrets[] = {&p.lockPassword, &p.url, &p.epgUrl};
    for (QString *secret : secrets) {
        platform::StoredForm form = platform::StoredForm::Empty;
        *secret = platform::unprotect(*secret, &form);
        if (form == platform::StoredForm::Unreadable)
            return std::nullopt;
    }
    return p;
}

void writeFile(const QString &path, const QList<ApiClient::Playlist> &playlists)
{
    QJsonArray list;
    for (const ApiClient::Playlist &p : playlists) {
        const std::optional<QJsonObject> o = toJson(p);
        if (!o) {
            // Never in the clear: the last good copy stays.
            qCWarning(logger::lcPlaylists()).noquote()
                << QStringLiteral("cache write failed file=\"%1\" error=\"%2\"")
                       .arg(path, QStringLiteral("secrets could not be protected"));
            return;
        }
        list.append(*o);
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qCWarning(logger::lcPlaylists()).noquote()
            << QStringLiteral("write open failed file=\"%1\" error=\"%2\"").arg(path, file.errorString());
        return;
    }
    // Set before the content goes in, not after, so the restriction does not lag behind the data.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const QByteArray bytes = QJsonDocument(list).toJson(QJsonDocument::Compact);
    // Nothing replaces the old file until commit() succeeds; after a short write, the temporary
    // file is dropped when the object goes.
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        qCWarning(logger::lcPlaylists()).noquote()
            << QStringLiteral("cache write failed file=\"%1\" error=\"%2\"").arg(path, file.errorString());
        return;
    }
    qCDebug(logger::lcPlaylists()).noquote() << QStringLiteral("saved count=%1").arg(playlists.size());
}

// The saves handed to the pool. At most one waits for a pool thread (a newer
// list replaces it); the writes themselves take turns under writeMutex, and
// one older than the last written is skipped, so an older write that was
// slow to start never lands over a newer one.
struct PendingSave {
    quint64 seq = 0;
    QString path;
    QList<ApiClient::Playlist> playlists;
};

// The two locks split the work: mutex covers the short bookkeeping, writeMutex the whole of a file
// write. No function here takes one while it holds the other, so their order cannot deadlock.
struct SaveQueue {
    QMutex mutex;
    QWaitCondition settled;
    std::optional<PendingSave> waiting; // guarded by mutex
    int taken = 0;                      // taken from waiting, not yet written; guarded by mutex
    quint64 lastSeq = 0;                // guarded by mutex
    QMutex writeMutex;
    quint64 writtenSeq = 0; // guarded by writeMutex
};

SaveQueue &saveQueue()
{
    static SaveQueue queue;
    return queue;
}

// Emptying waiting and counting the save as taken happen under one lock. With two separate locks,
// a thread waiting for the writes to settle could see neither and go on too early.
std::optional<PendingSave> takeWaiting()
{
    SaveQueue &q = saveQueue();
    const QMutexLocker lock(&q.mutex);
    std::optional<PendingSave> save = std::exchange(q.waiting, std::nullopt);
    if (save)
        ++q.taken;
    return save;
}

// Takes only a save that came from takeWaiting(), because it lowers the count raised there. A save
// that starts late is skipped but still counted off: after number 6 is written, number 5 fails the
// comparison and leaves the file alone.
void writeTaken(const PendingSave &save)
{
    SaveQueue &q = saveQueue();
    {
        const QMutexLocker lock(&q.writeMutex);
        if (save.seq > q.writtenSeq) {
            // Noted before the write, so an older list does not follow even when this write fails.
            q.writtenSeq = save.seq;
            writeFile(save.path, save.playlists);
        }
    }
    const QMutexLocker lock(&q.mutex);
    --q.taken;
    q.settled.wakeAll();
}

// Waits for the writes already taken; mutex held on entry and exit.
void waitForTaken(SaveQueue &q)
{
    // The wait gives up the mutex while it sleeps and can wake with writes still running, so the
    // count is tested again.
    while (q.taken > 0)
        q.settled.wait(&q.mutex);
}

} // namespace

OfflineMode *OfflineMode::instance()
{
    static OfflineMode mode;
    return &mode;
}

void OfflineMode::setEnabled(bool value)
{
    if (value == m_enabled)
        return;
    m_enabled = value;
    qCInfo(logger::lcApp()).noquote() << QStringLiteral("offline mode %1").arg(value ? QStringLiteral("enabled")
                                                                                      : QStringLiteral("disabled"));
    emit changed(value);
}

QString OfflineMode::cacheFilePath()
{
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(dir);
    return dir + QLatin1Char('/') + QLatin1String(kFileName);
}

bool OfflineMode::hasCachedPlaylists()
{
    finishPendingSave();
    return QFile::exists(cacheFilePath());
}

QList<ApiClient::Playlist> OfflineMode::loadCachedPlaylists()
{
    finishPendingSave();
    const QString path = cacheFilePath();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        qCWarning(logger::lcPlaylists()).noquote()
            << QStringLiteral("offline cache parse failed file=\"%1\" error=\"%2\"").arg(path, parseError.errorString());
        return {};
    }
    QList<ApiClient::Playlist> playlists;
    // A root that is not an array gives an empty array here, so no playlist is loaded.
    const QJsonArray list = doc.array();
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (std::optional<ApiClient::Playlist> p = fromJson(list.at(i).toObject()))
            playlists.append(*p);
        else
            qCWarning(logger::lcPlaylists()).noquote()
                << QStringLiteral("offline cache entry skipped index=%1 reason=unreadable_secret").arg(i);
    }
    qCInfo(logger::lcPlaylists()).noquote() << QStringLiteral("loaded count=%1").arg(playlists.size());
    return playlists;
}

void OfflineMode::saveCachedPlaylists(const QList<ApiClient::Playlist> &playlists)
{
    // Settles earlier background saves first; the number taken next is then higher than theirs, so
    // none of them can be written over this list.
    finishPendingSave();
    SaveQueue &q = saveQueue();
    quint64 seq = 0;
    {
        const QMutexLocker lock(&q.mutex);
        seq = ++q.lastSeq;
    }
    const QMutexLocker lock(&q.writeMutex);
    q.writtenSeq = seq;
    writeFile(cacheFilePath(), playlists);
}

void OfflineMode::saveCachedPlaylistsLater(const QList<ApiClient::Playlist> &playlists)
{
    // A save asked for before quitting is on disk before the log closes.
    static const bool finishedAtQuit = [] {
        // Run by the initialiser of a static, so the connection is made once however many saves
        // follow.
        if (QCoreApplication *app = QCoreApplication::instance())
            QObject::connect(app, &QCoreApplication::aboutToQuit, instance(), [] { finishPendingSave(); });
        return true;
    }();
    Q_UNUSED(finishedAtQuit);
    SaveQueue &q = saveQueue();
    const QString path = cacheFilePath();
    {
        const QMutexLocker lock(&q.mutex);
        // A list still waiting means its pool task has not picked it up yet. Three quick saves can
        // thus need one task, which writes the third list.
        const bool queued = q.waiting.has_value();
        q.waiting = PendingSave{++q.lastSeq, path, playlists};
        if (queued)
            return; // the task already on its way takes the newer list
    }
    // The task may find nothing, when finishPendingSave() or the clear emptied the queue before it
    // ran.
    QThreadPool::globalInstance()->start([] {
        if (const std::optional<PendingSave> save = takeWaiting())
            writeTaken(*save);
    });
}

void OfflineMode::finishPendingSave()
{
    if (const std::optional<PendingSave> save = takeWaiting())
        writeTaken(*save);
    SaveQueue &q = saveQueue();
    const QMutexLocker lock(&q.mutex);
    waitForTaken(q);
}

bool OfflineMode::clearCachedPlaylists()
{
    SaveQueue &q = saveQueue();
    // Held to the end: no save may land after the file is gone.
    const QMutexLocker lock(&q.mutex);
    // Dropped before the wait: the waiting list has not been started and must not be, while one
    // already taken can only be waited for.
    q.waiting.reset();
    waitForTaken(q);
    const QString path = cacheFilePath();
    QFile file(path);
    if (!file.exists())
        return true;
    if (!file.remove()) {
        qCWarning(logger::lcPlaylists()).noquote()
            << QStringLiteral("offline cache clear failed file=\"%1\" error=\"%2\"").arg(path, file.errorString());
        return false;
    }
    qCInfo(logger::lcPlaylists()).noquote() << QStringLiteral("offline cache cleared");
    return true;
}

} // namespace app
