/*
 * Keeps a playlist's own record as text rows in the meta table: its name and address, sync time,
 * last tab and category, and guide status. Reads and writes on the open store go through getMeta
 * and setMeta, with numbers stored as decimal text. The address is protected on the way in and
 * unprotected on the way out, and protectStoredUrl converts one still held in the clear. The
 * static lookups need no open store and read a playlist's file over a short-lived connection.
 */
#include "storage/playlistdb.h"

#include "platform/protect.h"
#include "storage/private/sqlutil.h"
#include "storage/userwriter.h"

#include <QFileInfo>
#include <QSqlQuery>

#include <algorithm>

namespace storage {

namespace {

const QString kLastFullSyncKey = QStringLiteral("last_full_sync_at");
const QString kUrlKey = QStringLiteral("url");

// Missing, malformed and out-of-range text all read as 0, so "12x" gives 0. A negative number
// passes through; lastFinishedSyncAt clamps it itself.
qint64 toEpoch(const QString &text)
{
    if (text.isEmpty())
        return 0;
    bool ok = false;
    const qint64 value = text.toLongLong(&ok, 10);
    return ok ? value : 0;
}

} // namespace

PlaylistDb::PlaylistInfo PlaylistDb::playlistInfo() const
{
    PlaylistInfo info;
    if (!isOpen())
        return info;
    info.name = getMeta(QStringLiteral("name"));
    // Kept protected: it carries the panel's user name and password.
    info.url = platform::unprotect(getMeta(kUrlKey));
    // An address still queued in the writer is not in the file yet, so it wins over the stored
    // one. The member is tested directly because userWriter() would create a writer just for this
    // read.
    if (m_writer) {
        if (std::optional<QString> pending = m_writer->playlistUrlAfter(m_path))
            info.url = *std::move(pending);
    }
    info.kind = getMeta(QStringLiteral("kind"));
    info.serverInfoJson = getMeta(QStringLiteral("server_info_json"));
    info.lastFullSyncAt = toEpoch(getMeta(kLastFullSyncKey));
    return info;
}

bool PlaylistDb::savePlaylistInfo(const PlaylistInfo &info)
{
    if (!isOpen())
        return false;
    // All or nothing: a half-saved record (new name, old address) is worse than the old one.
    if (!m_db.transaction()) {
        qCWarning(logger::lcDatabase()).noquote()
            << QStringLiteral("begin transaction failed op=savePlaylistInfo error=\"%1\"")
                   .arg(detail::errorText(m_db.lastError()));
        return false;
    }
    bool sealed = false;
    // A failed protect does not fail the save: an empty address replaces the stored one and the
    // other fields are still written.
    QString url = platform::protect(info.url, &sealed);
    if (!sealed) {
        // Never in the clear: without the key the address is simply not kept.
        qCWarning(logger::lcDatabase()).noquote() << "playlist address not stored reason=protect-failed";
        url.clear();
    }
    // The chain stops at the first failed write. An empty serverInfoJson is skipped, so the text
    // saved earlier stays.
    const bool written = setMeta(QStringLiteral("name"), info.name)
                         && setMeta(kUrlKey, url)
                         && setMeta(QStringLiteral("kind"), info.kind)
                         && (info.serverInfoJson.isEmpty()
                             || setMeta(QStringLiteral("server_info_json"), info.serverInfoJson));
    // Commit is tried only when every write passed, and both failures end in the rollback so that
    // no transaction stays open.
    if (!written || !m_db.commit()) {
        if (written)
            qCWarning(logger::lcDatabase()).noquote()
                << QStringLiteral("commit failed op=savePlaylistInfo error=\"%1\"")
                       .arg(detail::errorText(m_db.lastError()));
        m_db.rollback();
        return false;
    }
    return true;
}

// Does nothing for an empty or already protected address, so repeated calls are harmless. Call it
// outside a transaction: SQLite cannot checkpoint while this connection has one writing.
void PlaylistDb::protectStoredUrl()
{
    const QString stored = getMeta(kUrlKey);
    if (stored.isEmpty() || platform::isProtected(stored))
        return;
    bool sealed = false;
    const QString url = platform::protect(stored, &sealed);
    if (!sealed)
        return;
    // Zeroes the freed cell instead of leaving it in the page, and the
    // checkpoint takes the old page out of the write-ahead log.
    QSqlQuery query(m_db);
    // Must be on before setMeta replaces the value, since it acts at the moment the old content is
    // freed.
    query.exec(QStringLiteral("PRAGMA secure_delete = ON"));
    const bool written = setMeta(kUrlKey, url);
    query.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    query.exec(QStringLiteral("PRAGMA secure_delete = OFF"));
    qCInfo(logger::lcDatabase()).noquote()
        << QStringLiteral("playlist address protected written=%1").arg(written ? QStringLiteral("yes") : QStringLiteral("no"));
}

std::optional<qint64> PlaylistDb::lastFinishedSyncAt(const QString &publicId)
{
    const QString path = cachePathFor(publicId);
    // SQLite would create a missing file on opening, so existence is checked first.
    if (path.isEmpty() || !QFileInfo::exists(path))
        return std::nullopt;
    // A connection of its own: the open playlist's store may be in use meanwhile.
    const QString name = connectionNameFor("iptv_sync_probe", publicId, &path);
    std::optional<qint64> at;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery query(db);
            query.prepare(QStringLiteral("SELECT value FROM meta WHERE key = ?"));
            query.addBindValue(kLastFullSyncKey);
            // A failed query leaves the answer empty, meaning unknown, while a missing row or a
            // negative value gives 0, meaning no finished sync.
            if (query.exec())
                at = query.next() ? std::max<qint64>(0, toEpoch(query.value(0).toString())) : 0;
        }
        db.close();
    }
    // The inner block has already destroyed the query and the handle; Qt warns that a connection
    // is still in use if either outlives this call.
    QSqlDatabase::removeDatabase(name);
    return at;
}

std::optional<bool> PlaylistDb::holdsFinishedSync(const QString &publicId)
{
    const std::optional<qint64> at = lastFinishedSyncAt(publicId);
    if (!at)
        return std::nullopt;
    return *at > 0;
}

bool PlaylistDb::reloadRequested() const
{
    return !getMeta(QLatin1String(kReloadRequestedKey)).isEmpty();
}

bool PlaylistDb::setReloadRequested()
{
    return setMeta(QLatin1String(kReloadRequestedKey), QStringLiteral("1"));
}

qint64 PlaylistDb::lastFullSyncAt() const
{
    return toEpoch(getMeta(kLastFullSyncKey));
}

// A negative argument such as -1 stores the current time; 0 is stored as given and
// holdsFinishedSync then answers false.
bool PlaylistDb::setLastFullSyncAt(qint64 epochMs)
{
    if (epochMs < 0)
        epochMs = detail::nowMs();
    return setMeta(kLastFullSyncKey, QString::number(epochMs, 10));
}

QString PlaylistDb::lastTab() const
{
    return getMeta(QStringLiteral("last_tab"));
}

bool PlaylistDb::setLastTab(const QString &tab)
{
    return setMeta(QStringLiteral("last_tab"), tab);
}

// Each kind has its own key, so "live" reads "last_category:live". Missing or unreadable text
// gives 0, which the listings take as the whole kind.
int PlaylistDb::lastCategory(const QString &kind) const
{
    if (kind.isEmpty())
        return 0;
    bool ok = false;
    const int id = getMeta(QStringLiteral("last_category:") + kind).toInt(&ok, 10);
    return ok ? id : 0;
}

bool PlaylistDb::setLastCategory(const QString &kind, int categoryId)
{
    if (kind.isEmpty())
        return false;
    return setMeta(QStringLiteral("last_category:") + kind, QString::number(categoryId, 10));
}

PlaylistDb::EpgStatus PlaylistDb::epgStatus() const
{
    EpgStatus status;
    if (!isOpen())
        return status;
    const QString stored = getMeta(QStringLiteral("epg_status"));
    // Only a missing status becomes "none"; other text is passed on unchecked.
    status.status = stored.isEmpty() ? QStringLiteral("none") : stored;
    status.contentHash = getMeta(QStringLiteral("epg_content_hash"));
    status.lastUpdatedAt = toEpoch(getMeta(QStringLiteral("epg_last_updated_at")));
    status.lastError = getMeta(QStringLiteral("epg_last_error"));
    status.sourceSignature = getMeta(QStringLiteral("epg_source_signature"));
    return status;
}

} // namespace storage
