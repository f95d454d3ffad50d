/*
 * Opens, guards and closes the SQLite file that belongs to one playlist, and keeps its small
 * settings in the meta table. open() checks the identifier and the path, creates the file for its
 * owner only, sets up the connection, migrates the schema and then starts the reader; openBeside()
 * makes the extra connections, which expect a file already prepared that way. close() undoes this
 * in a fixed order: reader, queued user writes, cached counts, connection. The user writer
 * outlives a close and goes with the object, so writes can still land after the file has been let
 * go here.
 */
#include "storage/playlistdb.h"

#include "logger/logger.h"
#include "platform/privatefiles.h"
#include "settings/publicid.h"
#include "storage/private/readaids.h"
#include "storage/private/rawstatement.h"
#include "storage/private/sqlutil.h"
#include "storage/storereader.h"
#include "storage/userwriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSemaphore>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QVariant>

namespace storage {

using detail::errorText;

namespace {

constexpr QFileDevice::Permissions kOwnerFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// A playlist file must resolve (links followed) to a direct child of the
// playlists folder; an identifier or a planted link never reaches elsewhere.
bool liesInPlaylistsFolder(const QString &path)
{
    // canonicalFilePath() is empty for a path that does not exist, so without the folder nothing
    // passes this check. deleteCacheFile() therefore asks for the folder first.
    const QString folder = QFileInfo(PlaylistDb::playlistsFolder()).canonicalFilePath();
    if (folder.isEmpty())
        return false;
    const QFileInfo info(path);
    QString resolved;
    // exists() follows links and is false for a dangling one, so isSymLink() is asked too. Such a
    // link resolves to an empty path and is refused.
    if (info.exists() || info.isSymLink()) {
        resolved = info.canonicalFilePath();
    } else {
        // A file not made yet has no canonical path, so its folder is resolved and the name put
        // back on.
        const QString dir = QFileInfo(info.absolutePath()).canonicalFilePath();
        if (!dir.isEmpty())
            resolved = dir + QLatin1Char('/') + info.fileName();
    }
    // With a link abc.sqlite that leads to /tmp/x.sqlite, the resolved folder is /tmp, which is
    // not the playlists folder, so the path is refused.
    return !resolved.isEmpty() && QFileInfo(resolved).absolutePath() == folder;
}

// A missing file is passed over, as the -wal and -shm files need not exist.
void restrictToOwner(const QString &path)
{
    if (QFileInfo::exists(path))
        QFile::setPermissions(path, kOwnerFile);
}

// Removes one file. A file another process still has open unlinks all the
// same here, so a failure (no permission, say) will not pass by waiting: the
// GUI thread does not sleep on a retry.
bool removeFile(const QString &path)
{
    // Both tests are needed, since a dangling link does not "exist" yet still occupies the name.
    // The question is asked again after a failed removal because another process may have deleted
    // the file in between.
    const auto gone = [&path] { return !QFileInfo::exists(path) && !QFileInfo(path).isSymLink(); };
    return gone() || QFile::remove(path) || gone();
}

} // namespace

std::optional<QString> readOptionalText(const QSqlQuery &query, int column)
{
    return detail::optionalValue<QString>(query, column);
}

PlaylistDb::PlaylistDb(QObject *parent)
    : QObject(parent)
{
}

PlaylistDb::~PlaylistDb()
{
    // The writer must still be alive here, as close() asks it to release the file.
    close();
    // Waits for the user's writes still queued: none is lost at quit.
    m_writer.reset();
}

// Created on first use and owned by this object. close() keeps it, so one writer can serve several
// playlists in turn and the pointer stays valid until destruction.
UserWriter *PlaylistDb::userWriter()
{
    if (!m_writer)
        m_writer = std::make_unique<UserWriter>(*this);
    return m_writer.get();
}

// Waits at most capMs for the writes handed over by the last close(); a negative cap counts as 0.
// False means only that time ran out: the writes stay queued.
bool PlaylistDb::waitForUserWrites(int capMs)
{
    // A default-constructed future reports itself finished, so a store that released nothing
    // returns true at once.
    if (m_writesReleased.isFinished()) {
        m_writesReleased = QFuture<void>();
        return true;
    }
    // QFuture has no timed wait: the writer thread signals the release.
    auto released = std::make_shared<QSemaphore>();
    // The continuation may run after this method has timed out and returned, so it holds its own
    // share of the semaphore.
    m_writesReleased.then(QtFuture::Launch::Sync, [released] { released->release(); });
    if (released->tryAcquire(1, std::max(0, capMs))) {
        m_writesReleased = QFuture<void>();
        return true;
    }
    qCWarning(logger::lcDatabase()).noquote()
        << QStringLiteral("user writes still queued count=%1 waitedMs=%2; they land once the file is free")
               .arg(QString::number(m_writer ? m_writer->pendingCount() : 0), QString::number(capMs));
    return false;
}

QString PlaylistDb::playlistsFolder()
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (base.isEmpty())
        return {};
    return base + QStringLiteral("/playlists");
}

QString PlaylistDb::cachePathFor(const QString &publicId)
{
    // An empty result means refusal and callers have to test for it. For the id abc the path ends
    // in /playlists/abc.sqlite.
    if (publicId.isEmpty() || !iptv::isValidPublicId(publicId))
        return {};
    const QString folder = playlistsFolder();
    if (folder.isEmpty())
        return {};
    return folder + QStringLiteral("/%1.sqlite").arg(publicId);
}

// Qt keeps connection names in one list for the whole process. The owner's address in the name
// lets two stores have the same file open without one replacing the other's connection.
QString PlaylistDb::connectionNameFor(const char *prefix, const QString &middle, const void *owner)
{
    return QStringLiteral("%1_%2_%3").arg(QLatin1String(prefix), middle, QString::number(quintptr(owner)));
}

bool PlaylistDb::isOpen() const
{
    return m_db.isValid() && m_db.isOpen();
}

bool PlaylistDb::ensurePlaylistsFolder()
{
    if (QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).isEmpty()) {
        qCCritical(logger::lcDatabase()).noquote() << "open failed reason=AppDataLocation empty";
        return false;
    }
    const QString folder = playlistsFolder();
    // Catalogues, history and guide are private to the user.
    if (!platform::makePrivateFolder(folder) && !QFileInfo(folder).isDir()) {
        qCCritical(logger::lcDatabase()).noquote()
            << QStringLiteral("open failed reason=cannot create directory dir=\"%1\"").arg(folder);
        return false;
    }
    return true;
}

bool PlaylistDb::open(int playlistId, const QString &publicId)
{
    if (isOpen() && m_publicId == publicId)
        return true;
    // The previous playlist is closed before the new id is checked, so a rejected open leaves the
    // store closed.
    close();

    if (playlistId < 1 || publicId.isEmpty() || !iptv::isValidPublicId(publicId)) {
        // The identifier came from outside and failed the check: only its length is logged.
        qCWarning(logger::lcDatabase()).noquote()
            << QStringLiteral("open rejected playlistId=%1 publicIdLength=%2")
                   .arg(QString::number(playlistId), QString::number(publicId.size()));
        return false;
    }
    if (!ensurePlaylistsFolder())
        return false;

    const QString path = cachePathFor(publicId);
    if (path.isEmpty() || !liesInPlaylistsFolder(path)) {
        qCCritical(logger::lcDatabase()).noquote()
            << QStringLiteral("open failed reason=path outside playlists folder path=\"%1\"").arg(path);
        return false;
    }

    m_playlistId = playlistId;
    m_publicId = publicId;
    m_path = path;
    m_connectionName = connectionNameFor(kConnectionPrefix, publicId, this);
    if (QSqlDatabase::contains(m_connectionName))
        QSqlDatabase::removeDatabase(m_connectionName);

    // Create a new file owner-only first: SQLite gives -wal and -shm the mode
    // of the database file.
    if (!QFileInfo::exists(path)) {
        QFile file(path);
        // NewOnly refuses a file that has appeared since the check, so existing data is never
        // truncated. SQLite takes the empty file for a new database.
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly, kOwnerFile))
            file.close();
    }
    // Also narrows the mode of a file that was there before.
    restrictToOwner(path);

    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
    m_db.setDatabaseName(path);
    if (!m_db.open()) {
        qCCritical(logger::lcDatabase()).noquote()
            << QStringLiteral("open failed path=\"%1\" error=\"%2\"").arg(path, errorText(m_db.lastError()));
        return false;
    }

    if (!applyConnectionPragmas() || !migrate()) {
        close();
        return false;
    }
    restrictToOwner(path + QStringLiteral("-wal"));
    restrictToOwner(path + QStringLiteral("-shm"));
    protectStoredUrl();
    ensureSpeedIndexes();
    detail::ensureReadAids(m_db);
    if (!detail::registerCaseFold(m_db))
        qCWarning(logger::lcDatabase()).noquote() << QStringLiteral("case fold function unavailable path=%1").arg(path);

    if (!backfillFoldedNames())
        qCWarning(logger::lcDatabase()).noquote()
            << QStringLiteral("folded_name backfill incomplete path=%1").arg(path);

    qCInfo(logger::lcDatabase()).noquote()
        << QStringLiteral("opened path=%1 schema=v%2").arg(path, QString::number(schemaVersion()));
    // Comes last because openReadOnly() refuses a file whose schema is not current.
    m_reader = std::make_unique<StoreReader>(*this);
    return true;
}

bool PlaylistDb::openReadOnly(int playlistId, const QString &publicId, const QString &path)
{
    close();
    m_playlistId = playlistId;
    m_publicId = publicId;
    return openBeside(path, true);
}

// Leaves the playlist id at 0 and the public id empty; this connection is known by its path alone.
bool PlaylistDb::openForUserWrites(const QString &path)
{
    close();
    return openBeside(path, false);
}

// Shared by the reader and the user writer. It never migrates: a file that is not in write-ahead
// mode or not at the exact schema version is turned down. Qt allows a connection to be used only
// in the thread that created it, so this has to be called in the thread that will run the queries.
bool PlaylistDb::openBeside(const QString &path, bool readOnly)
{
    m_path = path;
    m_connectionName = connectionNameFor(readOnly ? kReaderPrefix : kUserWriterPrefix, QFileInfo(path).fileName(), this);
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
    m_db.setDatabaseName(path);
    if (readOnly)
        m_db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    // The error text is an argument, so it is taken before close() discards the connection it
    // comes from.
    const auto fail = [this, &path, readOnly](const QString &error) {
        qCWarning(logger::lcDatabase()).noquote()
            << (readOnly ? QStringLiteral("reader open failed path=\"%1\" error=\"%2\" fallback=gui thread")
                         : QStringLiteral("user writer open failed path=\"%1\" error=\"%2\""))
                   .arg(path, error);
        close();
        return false;
    };
    if (!m_db.open())
        return fail(errorText(m_db.lastError()));
    QSqlQuery query(m_db);
    // Outside the write-ahead log a long read would hold the writers off.
    if (!query.exec(QStringLiteral("PRAGMA journal_mode")) || !query.next())
        return fail(errorText(query));
    // The journal mode is stored in the file; it is only read here, not changed.
    if (query.value(0).toString().compare(QLatin1String("wal"), Qt::CaseInsensitive) != 0)
        return fail(QStringLiteral("journal mode %1").arg(query.value(0).toString()));
    query.finish();
    // The user's writes wait out another connection's long write rather
    // than being refused after the GUI connection's few seconds.
    const QStringList pragmas =
        readOnly ? QStringList{QStringLiteral("PRAGMA busy_timeout = 5000"), QStringLiteral("PRAGMA temp_store = MEMORY")}
                 : detail::connectionPragmas(kJournalSizeLimitBytes)
                       << QStringLiteral("PRAGMA busy_timeout = %1").arg(UserWriter::kBusyTimeoutMs);
    for (const QString &pragma : pragmas)
        if (!query.exec(pragma))
            return fail(errorText(query));
    query.finish();
    if (schemaVersion() != kSchemaVersion)
        return fail(QStringLiteral("schema v%1").arg(schemaVersion()));
    if (!detail::registerCaseFold(m_db))
        qCWarning(logger::lcDatabase()).noquote() << QStringLiteral("case fold function unavailable path=%1").arg(path);
    qCInfo(logger::lcDatabase()).noquote()
        << (readOnly ? QStringLiteral("reader opened path=%1") : QStringLiteral("user writer opened path=%1")).arg(path);
    return true;
}

// Can be called at any time, also on a store that never opened or failed halfway, since each part
// is checked before it is released.
void PlaylistDb::close()
{
    // The reader's thread ends first: no read of it outlives the store.
    m_reader.reset();
    // The user's writes still queued land first; the file is let go after them.
    if (m_writer && isOpen())
        m_writesReleased = m_writer->release();
    // These values describe the file being closed and would be wrong for the next one.
    m_programmeCount = {};
    m_channelCount = {};
    m_categories.clear();
    m_categoryCounts.clear();
    m_kindTotals.clear();
    m_warming = false;
    if (m_db.isOpen())
        m_db.close();
    // The member's handle has to be dropped first; Qt warns that the connection is still in use if
    // removeDatabase() finds a copy alive.
    m_db = QSqlDatabase();
    if (!m_connectionName.isEmpty() && QSqlDatabase::contains(m_connectionName))
        QSqlDatabase::removeDatabase(m_connectionName);
    m_path.clear();
    m_connectionName.clear();
    m_playlistId = 0;
    m_publicId.clear();
}

bool PlaylistDb::applyConnectionPragmas()
{
    const QStringList pragmas = detail::connectionPragmas(kJournalSizeLimitBytes);
    QSqlQuery query(m_db);
    for (const QString &pragma : std::as_const(pragmas)) {
        if (!query.exec(pragma)) {
            qCCritical(logger::lcDatabase()).noquote()
                << QStringLiteral("pragma failed pragma=\"%1\" error=\"%2\"").arg(pragma, errorText(query));
            return false;
        }
        query.finish();
    }
    return true;
}

// True means that the database file is gone, also when it was never there. The playlist should be
// closed first, as this does not look at open connections.
bool PlaylistDb::deleteCacheFile(const QString &publicId)
{
    if (publicId.isEmpty())
        return false;
    const QString path = cachePathFor(publicId);
    if (path.isEmpty()) {
        qCWarning(logger::lcDatabase()).noquote()
            << QStringLiteral("cache file delete failed path=\"%1\"").arg(path);
        return false;
    }
    const bool folderExists = QFileInfo::exists(playlistsFolder());
    if (folderExists && !liesInPlaylistsFolder(path)) {
        qCWarning(logger::lcDatabase()).noquote()
            << QStringLiteral("cache file delete failed path=\"%1\"").arg(path);
        return false;
    }
    // The side files are removed whatever happens to the main file, but only the main file decides
    // the result.
    const bool removed = removeFile(path);
    removeFile(path + QStringLiteral("-wal"));
    removeFile(path + QStringLiteral("-shm"));
    if (removed) {
        qCInfo(logger::lcDatabase()).noquote() << QStringLiteral("cache file deleted path=\"%1\"").arg(path);
        return true;
    }
    qCWarning(logger::lcDatabase()).noquote() << QStringLiteral("cache file delete failed path=\"%1\"").arg(path);
    return false;
}

// An unknown key, a stored NULL, a closed store and a failed query all come back as a null string,
// so callers cannot tell them apart.
QString PlaylistDb::getMeta(const QString &key) const
{
    if (!isOpen())
        return {};
    // A value still waiting in the writer's queue is newer than the table and wins. The path goes
    // along because the writer may hold writes for another playlist's file.
    if (m_writer) {
        if (const std::optional<QString> pending = m_writer->metaAfter(m_path, key))
            return *pending;
    }
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("SELECT value FROM meta WHERE key = ?"));
    query.addBindValue(key);
    if (!query.exec()) {
        qCWarning(logger::lcDatabase()).noquote()
            << QStringLiteral("getMeta failed key=%1 error=\"%2\"").arg(key, errorText(query));
        return {};
    }
    if (!query.next())
        return {};
    const QVariant value = query.value(0);
    return value.isNull() ? QString() : value.toString();
}

bool PlaylistDb::setMeta(const QString &key, const QString &value)
{
    if (!isOpen())
        return false;
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral(
        "INSERT INTO meta (key, value) VALUES (?, ?) ON CONFLICT(key) DO UPDATE SET value = excluded.value"));
    query.addBindValue(key);
    // A null string is stored as SQL NULL, an empty but non-null one as ''.
    query.addBindValue(value.isNull() ? QVariant(QMetaType::fromType<QString>()) : QVariant(value));
    if (!query.exec()) {
        qCWarning(logger::lcDatabase()).noquote() << QStringLiteral("setMeta failed error=\"%1\"").arg(errorText(query));
        return false;
    }
    return true;
}

// Empties the catalogue and, on request, the guide; favourites, watch progress and history stay.
// All of it is one transaction, so a failure leaves both rows and markers as they were.
bool PlaylistDb::clearAllContent(bool includeEpg)
{
    if (!isOpen())
        return false;
    if (!m_db.transaction()) {
        qCCritical(logger::lcDatabase()).noquote()
            << QStringLiteral("begin transaction failed op=clearAllContent error=\"%1\"")
                   .arg(errorText(m_db.lastError()));
        return false;
    }
    // Channels are emptied before categories, so deleting a category finds no channel whose
    // reference must be set to NULL.
    QStringList tables = {QStringLiteral("content_categories"), QStringLiteral("live_streams"),
                          QStringLiteral("vod_streams"),        QStringLiteral("series"),
                          QStringLiteral("m3u_channels"),       QStringLiteral("categories")};
    if (includeEpg)
        tables << QStringLiteral("epg_programmes");
    for (const QString &table : std::as_const(tables)) {
        QSqlQuery query(m_db);
        if (!query.exec(QStringLiteral("DELETE FROM %1").arg(table))) {
            qCCritical(logger::lcDatabase()).noquote()
                << QStringLiteral("clear failed table=\"%1\" error=\"%2\"").arg(table, errorText(query));
            m_db.rollback();
            return false;
        }
    }
    // Emptied tables with a stale "synced" or guide marker would skip the next sync.
    bool marked = setMeta(QStringLiteral("last_full_sync_at"), QString());
    if (includeEpg) {
        static const char *const kEpgKeys[] = {"epg_status",          "epg_content_hash",
                                               "epg_content_length",  "epg_last_updated_at",
                                               "epg_last_error",      "epg_source_signature"};
        // After the first failure the remaining keys are skipped, as the rollback below discards
        // them all anyway.
        for (const char *key : kEpgKeys)
            marked = marked && setMeta(QString::fromLatin1(key), QString());
    }
    if (!marked) {
        m_db.rollback();
        return false;
    }
    if (!m_db.commit()) {
        qCCritical(logger::lcDatabase()).noquote()
            << QStringLiteral("commit failed op=clearAllContent error=\"%1\"").arg(errorText(m_db.lastError()));
        m_db.rollback();
        return false;
    }
    return true;
}

// A missing "kind" entry or a closed store gives false, the same answer as for any other kind.
bool PlaylistDb::isM3u() const
{
    return getMeta(QStringLiteral("kind")) == QLatin1String("m3u");
}

} // namespace storage
