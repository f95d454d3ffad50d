// Writer-thread body of the M3U import: the whole catalogue is replaced by
// the playlist's groups and entries in one transaction, live favourites are
// pointed at the new rows by address. A refresh that brings the very list
// the catalogue was last imported from keeps the stored rows as they are.

#include "logger/logger.h"
#include "playlist/m3uparser.h"
#include "storage/folding.h"
#include "storage/private/rawstatement.h"
#include "storage/private/sqlutil.h"
#include "storage/syncworker.h"

#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QVariant>

#include <openssl/evp.h>

#include <algorithm>
#include <cstring>
#include <memory>

using namespace Qt::StringLiterals;

namespace storage {

using detail::errorText;

namespace {

QString groupName(const playlist::Channel &entry)
{
    return entry.groupTitle.isEmpty() ? u"Uncategorized"_s : entry.groupTitle;
}

QString kindText(int kind)
{
    switch (kind) {
    case playlist::Channel::Live: return u"live"_s;
    case playlist::Channel::Movie: return u"movie"_s;
    case playlist::Channel::Series: return u"series"_s;
    case playlist::Channel::Radio: return u"radio"_s;
    default: return u"unknown"_s;
    }
}

// Empty texts and a zero season or episode are stored as NULL.
void bindText(detail::RawStatement &q, int pos, const QString &value)
{
    value.isEmpty() ? q.bindNull(pos) : q.bind(pos, value);
}

void bindNumber(detail::RawStatement &q, int pos, int value)
{
    value == 0 ? q.bindNull(pos) : q.bind(pos, value);
}

// Compact JSON object, members in key order; a null text for an empty map.
QString mapText(const QHash<QString, QString> &map)
{
    if (map.isEmpty())
        return QString();
    QJsonObject object;
    for (auto it = map.constBegin(); it != map.constEnd(); ++it)
        object.insert(it.key(), it.value());
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// The meta key of the last import's digest and the state it left. Stored in
// files: never rename.
constexpr QLatin1StringView kImportDigestKey{"m3u_import_digest"};
// Part of every digest: change it whenever the import stores an entry
// differently (another column, another fold), so no older digest matches.
constexpr QByteArrayView kImportFormat{"m3u-import-1"};

// SHA-256 of every value the import stores from the entries, in list order;
// each value behind its length, so no two lists share a digest by how their
// texts split. Values are gathered into a buffer first: one hash call per
// value would cost more than the hashing.
class EntryDigest {
public:
    EntryDigest()
        : m_ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free)
    {
        m_ok = m_ctx && EVP_DigestInit_ex(m_ctx.get(), EVP_sha256(), nullptr) == 1;
        bytes(kImportFormat.data(), kImportFormat.size());
    }

    void add(const playlist::Channel &e)
    {
        const qint32 numbers[] = {e.kind, e.seasonNumber, e.episodeNumber};
        raw(numbers, sizeof numbers);
        raw(&e.duration, sizeof e.duration);
        for (const QString *text : {&e.name, &e.url, &e.tvgId, &e.tvgName, &e.tvgLogo, &e.tvgChno, &e.tvgShift,
                                    &e.tvgLanguage, &e.tvgCountry, &e.tvgUrl, &e.groupTitle, &e.extGrp,
                                    &e.httpUserAgent, &e.httpReferrer, &e.httpCookie})
            add(*text);
        for (const QHash<QString, QString> *map : {&e.extras, &e.httpHeaders, &e.kodiProps})
            add(*map);
    }

    // Hex text; empty when the hashing failed.
    QString result()
    {
        flush();
        unsigned char digest[EVP_MAX_MD_SIZE];
        unsigned int size = 0;
        if (!m_ok || EVP_DigestFinal_ex(m_ctx.get(), digest, &size) != 1)
            return {};
        return QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(digest), int(size)).toHex());
    }

private:
    void raw(const void *data, std::size_t size)
    {
        if (m_used + size > sizeof m_buffer) {
            flush();
            if (size > sizeof m_buffer) {
                m_ok = m_ok && EVP_DigestUpdate(m_ctx.get(), data, size) == 1;
                return;
            }
        }
        std::memcpy(m_buffer + m_used, data, size);
        m_used += size;
    }
    void bytes(const void *data, qsizetype size)
    {
        const quint64 length = quint64(size);
        raw(&length, sizeof length);
        raw(data, std::size_t(size));
    }
    void add(const QString &text) { bytes(text.utf16(), text.size() * qsizetype(sizeof(char16_t))); }
    // A map's order of iteration differs between runs: keys go in sorted.
    void add(const QHash<QString, QString> &map)
    {
        const quint64 count = quint64(map.size());
        raw(&count, sizeof count);
        if (map.isEmpty())
            return;
        QStringList keys = map.keys();
        keys.sort();
        for (const QString &key : std::as_const(keys)) {
            add(key);
            add(map.value(key));
        }
    }
    void flush()
    {
        m_ok = m_ok && EVP_DigestUpdate(m_ctx.get(), m_buffer, m_used) == 1;
        m_used = 0;
    }

    std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX *)> m_ctx;
    char m_buffer[64 * 1024];
    std::size_t m_used = 0;
    bool m_ok = false;
};

QString entriesDigest(const QList<playlist::Channel> &channels)
{
    EntryDigest digest;
    for (const playlist::Channel &e : channels)
        digest.add(e);
    return digest.result();
}

// What the catalogue tables hold, in a form that any write to them changes:
// ids are never reused, so a row deleted or added moves the highest id or
// the count. Empty when it cannot be read, or when panel content is stored
// (an import leaves none).
QString catalogueState(const QSqlDatabase &db)
{
    QSqlQuery q(db);
    if (!q.exec(u"SELECT (SELECT IFNULL(MAX(id), 0) FROM m3u_channels), (SELECT COUNT(*) FROM m3u_channels), "
                "(SELECT IFNULL(MAX(id), 0) FROM categories), (SELECT COUNT(*) FROM categories), "
                "EXISTS (SELECT 1 FROM live_streams) OR EXISTS (SELECT 1 FROM vod_streams) "
                "OR EXISTS (SELECT 1 FROM series) OR EXISTS (SELECT 1 FROM content_categories)"_s)
        || !q.next() || q.value(4).toBool())
        return {};
    return u"%1 %2 %3 %4"_s.arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                                q.value(3).toString());
}

// The digest of the list the stored catalogue was imported from, with the
// state that import left; empty when there is none.
QString storedImportMarker(const QSqlDatabase &db)
{
    QSqlQuery q(db);
    q.prepare(u"SELECT value FROM meta WHERE key = ?"_s);
    q.addBindValue(QString(kImportDigestKey));
    return q.exec() && q.next() ? q.value(0).toString() : QString();
}

// Gives each live favourite the id of a stored channel with its address and
// drops those without an address. Failures are warned and go on.
void remapFavourites(const QSqlDatabase &db)
{
    // OR IGNORE: a favourite whose new id another favourite already holds
    // (two favourites of one address) keeps its id, instead of failing the
    // statement and leaving every favourite pointing at a stale id.
    QSqlQuery remap(db);
    if (!remap.exec(u"UPDATE OR IGNORE favorites SET xtream_id = (SELECT MIN(c.id) FROM m3u_channels c "
                    "WHERE c.url = favorites.url) WHERE type = 'live' AND url <> '' AND EXISTS "
                    "(SELECT 1 FROM m3u_channels c WHERE c.url = favorites.url)"_s)) {
        qCWarning(logger::lcDatabase()).noquote() << u"favorites remap failed error=\"%1\""_s.arg(errorText(remap));
    }
    QSqlQuery prune(db);
    if (!prune.exec(u"DELETE FROM favorites WHERE type = 'live' AND url = ''"_s)) {
        qCWarning(logger::lcDatabase()).noquote()
            << u"favorites legacy prune failed error=\"%1\""_s.arg(errorText(prune));
    }
}

// A failure the import lets pass (the favourites' remap) may have made
// SQLite roll everything back: what follows would then land on its own, the
// digest mark with it, and the next import of the list would keep the old rows.
bool rolledBack(const QSqlDatabase &db)
{
    if (detail::inTransaction(db))
        return false;
    qCCritical(logger::lcDatabase()).noquote() << u"m3u import aborted error=\"the transaction was rolled back\""_s;
    return true;
}

} // namespace

M3uImportResult SyncWorker::doImportM3u(const QList<playlist::Channel> &channels)
{
    qCInfo(logger::lcPlaylists()).noquote() << u"importing m3u channels count=%1"_s.arg(channels.size());
    M3uImportResult result;
    if (!ensureOpen())
        return result;

    QStringList groups; // in order of first occurrence; also the categories written
    QSet<QString> seen;
    for (const playlist::Channel &entry : channels) {
        if (entry.url.trimmed().isEmpty())
            continue;
        const QString group = groupName(entry);
        if (!seen.contains(group)) {
            seen.insert(group);
            groups << group;
        }
    }
    const QString digest = entriesDigest(channels);
    const QString state = digest.isEmpty() ? QString() : catalogueState(m_db);
    // The stored rows are the ones this list would write: every address is
    // stored already, so no channel comes or goes.
    const bool unchanged = !state.isEmpty() && storedImportMarker(m_db) == digest + u' ' + state;
    if (!unchanged) {
        QHash<QString, SyncChangeEntry> incoming;
        for (const playlist::Channel &entry : channels) {
            const QString url = entry.url.trimmed();
            if (url.isEmpty())
                continue;
            const QString name = entry.name.trimmed();
            incoming.insert(url, SyncChangeEntry{name.isEmpty() ? url : name, groupName(entry)});
        }
        result.channels = diffM3uChannels(readM3uIdentities(m_db), incoming);
    }
    result.categories = diffNames(readLiveCategoryNames(m_db), seen);
    qCInfo(logger::lcPlaylists()).noquote()
        << u"m3u diff channelsAdded=%1 channelsRemoved=%2 categoriesAdded=%3 categoriesRemoved=%4"_s
               .arg(result.channels.added.size())
               .arg(result.channels.removed.size())
               .arg(result.categories.added.size())
               .arg(result.categories.removed.size());

    if (!m_db.transaction()) {
        qCCritical(logger::lcDatabase()).noquote()
            << u"begin transaction failed op=importM3uPlaylist error=\"%1\""_s.arg(errorText(m_db.lastError()));
        return result;
    }

    // Each of the first two steps stays on screen for about the pause.
    const int pauseMs = m_importPauseMs.loadRelaxed();
    emit phaseChanged(tr("Clearing old cache"));
    if (pauseMs > 0)
        QThread::msleep(pauseMs);
    if (unchanged) {
        // The steps are shown as a rewrite shows them, for about as long;
        // nothing is written but the favourites' ids.
        qCInfo(logger::lcDatabase()).noquote()
            << u"m3u list unchanged since the last import, catalogue kept channels=%1"_s.arg(channels.size());
        const int count = int(groups.size());
        emit phaseChanged(tr("Saving categories"));
        emit progress(u"cats"_s, 0, count);
        const int pause = pauseMs / std::max(1, count);
        if (pause > 0)
            QThread::msleep(ulong(pause) * ulong(count));
        emit progress(u"cats"_s, count, count);
        emit phaseChanged(tr("Saving channels"));
        emit progress(u"m3u"_s, 0, int(channels.size()));
        emit progress(u"m3u"_s, int(channels.size()), int(channels.size()));
        remapFavourites(m_db);
        if (rolledBack(m_db))
            return result;
        result.ok = commitOrRollBack("importM3uPlaylist");
        return result;
    }
    // See the content rewrites: a large list goes into the bare table.
    const QStringList indexes =
        channels.size() >= kBulkRows ? dropIndexes(u"m3u_channels"_s) : QStringList();
    static const char *const kTables[] = {"content_categories", "live_streams", "vod_streams",
                                          "series",             "m3u_channels", "categories"};
    for (const char *table : kTables) {
        QSqlQuery wipe(m_db);
        if (!wipe.exec(u"DELETE FROM %1"_s.arg(QLatin1String(table)))) {
            qCCritical(logger::lcDatabase()).noquote()
                << u"wipe failed table=\"%1\" error=\"%2\""_s.arg(QLatin1String(table), errorText(wipe));
            m_db.rollback();
            return result;
        }
    }

    emit phaseChanged(tr("Saving categories"));
    QHash<QString, int> categoryIds;
    {
        const int count = int(groups.size());
        const int step = std::max(1, count / 40);
        const int pause = pauseMs / std::max(1, count);
        emit progress(u"cats"_s, 0, count);
        QSqlQuery insert(m_db);
        QSqlQuery lookup(m_db);
        insert.prepare(u"INSERT INTO categories (type, name, sort_index) VALUES (?, ?, ?)"_s);
        lookup.prepare(u"SELECT id FROM categories WHERE type = ? AND name = ?"_s);
        int lookupFailures = 0;
        for (int i = 0; i < count; ++i) {
            insert.bindValue(0, u"live"_s);
            insert.bindValue(1, groups.at(i));
            insert.bindValue(2, i);
            if (!insert.exec()) {
                qCCritical(logger::lcDatabase()).noquote()
                    << u"upsert category failed error=\"%1\""_s.arg(errorText(insert));
                insert.finish();
                m_db.rollback();
                return result;
            }
            lookup.bindValue(0, u"live"_s);
            lookup.bindValue(1, groups.at(i));
            if (lookup.exec() && lookup.next())
                categoryIds.insert(groups.at(i), lookup.value(0).toInt());
            else
                ++lookupFailures;
            lookup.finish();
            if ((i + 1) % step == 0 || i + 1 == count)
                emit progress(u"cats"_s, i + 1, count);
            if (pause > 0)
                QThread::msleep(pause);
        }
        if (lookupFailures > 0) {
            qCWarning(logger::lcDatabase()).noquote()
                << u"m3u category id lookup failed count=%1"_s.arg(lookupFailures);
            if (rolledBack(m_db))
                return result;
        }
    }

    emit phaseChanged(tr("Saving channels"));
    {
        detail::RawStatement insert(m_db, u"INSERT INTO m3u_channels ( category_id, sort_index, duration, name, url, kind, "
                       "season_number, episode_number, tvg_id, tvg_name, tvg_logo, tvg_chno, tvg_shift, "
                       "tvg_language, tvg_country, tvg_url, group_title, ext_grp, extras_json, "
                       "http_user_agent, http_referrer, http_cookie, http_headers_json, kodi_props_json, "
                       "folded_name ) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                       "?, ?, ?, ?)"_s);
        if (!insert.valid()) {
            qCCritical(logger::lcDatabase()).noquote()
                << u"insert failed table=m3u_channels error=\"%1\""_s.arg(insert.errorText());
            m_db.rollback();
            return result;
        }
        const int total = int(channels.size());
        const int step = std::max(50, total / 100);
        emit progress(u"m3u"_s, 0, total);
        int n = 0;
        for (const playlist::Channel &e : channels) {
            ++n;
            const auto category = categoryIds.constFind(groupName(e));
            // Kept alive until the row is stored: the statement reads them then.
            const QString extras = mapText(e.extras);
            const QString headers = mapText(e.httpHeaders);
            const QString props = mapText(e.kodiProps);
            const QString key = foldForSearch(e.name);
            const QString kind = kindText(e.kind);
            int i = 0;
            category == categoryIds.constEnd() ? insert.bindNull(i++) : insert.bind(i++, *category);
            insert.bind(i++, n);
            insert.bind(i++, e.duration);
            bindText(insert, i++, e.name);
            bindText(insert, i++, e.url);
            insert.bind(i++, kind);
            bindNumber(insert, i++, e.seasonNumber);
            bindNumber(insert, i++, e.episodeNumber);
            bindText(insert, i++, e.tvgId);
            bindText(insert, i++, e.tvgName);
            bindText(insert, i++, e.tvgLogo);
            bindText(insert, i++, e.tvgChno);
            bindText(insert, i++, e.tvgShift);
            bindText(insert, i++, e.tvgLanguage);
            bindText(insert, i++, e.tvgCountry);
            bindText(insert, i++, e.tvgUrl);
            bindText(insert, i++, e.groupTitle);
            bindText(insert, i++, e.extGrp);
            insert.bind(i++, extras);
            bindText(insert, i++, e.httpUserAgent);
            bindText(insert, i++, e.httpReferrer);
            bindText(insert, i++, e.httpCookie);
            insert.bind(i++, headers);
            insert.bind(i++, props);
            insert.bind(i++, key);
            if (!insert.exec()) {
                qCCritical(logger::lcDatabase()).noquote()
                    << u"insert failed table=m3u_channels error=\"%1\""_s.arg(insert.errorText());
                m_db.rollback();
                return result;
            }
            if (n % step == 0)
                emit progress(u"m3u"_s, n, total);
        }
        if (!restoreIndexes(indexes, u"importM3uPlaylist"_s)) {
            m_db.rollback();
            return result;
        }
        emit progress(u"m3u"_s, total, total);
    }

    remapFavourites(m_db);
    if (rolledBack(m_db))
        return result;
    // The next import of this very list can keep what is stored now.
    const QString stored = digest.isEmpty() ? QString() : catalogueState(m_db);
    QSqlQuery marker(m_db);
    marker.prepare(u"INSERT INTO meta (key, value) VALUES (?, ?) ON CONFLICT(key) DO UPDATE SET value = "
                   "excluded.value"_s);
    marker.addBindValue(QString(kImportDigestKey));
    marker.addBindValue(stored.isEmpty() ? QString() : digest + u' ' + stored);
    if (!marker.exec()) {
        qCWarning(logger::lcDatabase()).noquote()
            << u"m3u import digest write failed error=\"%1\""_s.arg(errorText(marker));
    }

    result.ok = commitOrRollBack("importM3uPlaylist");
    return result;
}

} // namespace storage
