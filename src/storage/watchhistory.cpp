/*
 * Keeps the watch history and the playback positions of a playlist in the tables watch_history and
 * watch_progress. History entries are identified by type and a key made from the row, so playing
 * an item again refreshes its entry instead of adding one. Writes here go straight to the
 * database, while the reading methods also lay the writer's pending changes over what is stored,
 * so a caller sees them before they reach the table. Methods return false or an empty result when
 * the database is closed or a needed type or id is missing.
 */
#include "storage/playlistdb.h"

#include "logger/logger.h"
#include "storage/folding.h"
#include "storage/private/sqlutil.h"
#include "storage/userwriter.h"

#include <QSqlQuery>
#include <QVariant>

namespace storage {

using detail::escapeLike;
using detail::notNull;

// Builds the identity of a history entry: id 42 gives "x42", and a row without a positive id gives
// "u" followed by its url. The prefixes keep the two sorts of key apart. The id wins when both are
// present, so a changed url still finds the same entry. A row with neither gives an empty key,
// which the callers refuse.
QString historyDedupKey(const ContentRow &row)
{
    if (row.xtreamId >= 1)
        return QStringLiteral("x%1").arg(row.xtreamId);
    if (!row.url.isEmpty())
        return QStringLiteral("u") + row.url;
    return {};
}

bool PlaylistDb::recordWatchHistory(const ContentRow &row, int keepPerType)
{
    const QString key = historyDedupKey(row);
    if (!isOpen() || row.type.isEmpty() || key.isEmpty())
        return false;
    QSqlQuery upsert(m_db);
    // On a repeated type and key the existing row is updated in place and its played_at moves it
    // to the top of the list. The conflict clause depends on a unique constraint over exactly
    // these two columns. The folded text is name, space, category; watchHistory folds the same
    // text when it filters in memory, so change both together.
    if (!noteWrite(detail::run(
            upsert, "recordWatchHistory",
            QStringLiteral(
                "INSERT INTO watch_history (type, xtream_id, series_id, dedup_key, name, folded_name, icon_url, url, "
                "category, played_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT(type, dedup_key) DO UPDATE SET "
                "xtream_id = excluded.xtream_id, series_id = excluded.series_id, name = excluded.name, "
                "folded_name = excluded.folded_name, icon_url = excluded.icon_url, url = excluded.url, "
                "category = excluded.category, played_at = excluded.played_at"),
            {row.type, row.xtreamId, row.seriesId, key, notNull(row.name),
             foldForSearch(row.name + QLatin1Char(' ') + row.categoryName), notNull(row.iconUrl), notNull(row.url),
             notNull(row.categoryName), detail::nowMs()}),
                   upsert))
        return false;
    // Runs after the upsert, so the new play counts among those kept. With keepPerType 2 and plays
    // at 10, 20 and 30, the one at 10 is deleted. Zero or less keeps everything. The type is bound
    // twice, so other types are not touched.
    if (keepPerType > 0) {
        QSqlQuery prune(m_db);
        // A failed prune leaves older entries in place; the play itself is recorded.
        (void)detail::run(prune, "watch history prune",
                          QStringLiteral("DELETE FROM watch_history WHERE type = ? AND id NOT IN ( SELECT id FROM "
                                         "watch_history WHERE type = ? ORDER BY played_at DESC LIMIT ? )"),
                          {row.type, row.type, keepPerType});
    }
    qCInfo(logger::lcDatabase()).noquote()
        << QStringLiteral("watch history recorded type=%1 name=\"%2\"").arg(row.type, row.name);
    return true;
}

// The key is rebuilt from the row, so the row must carry the id or url it was recorded with. Its
// list position in row.id plays no part.
bool PlaylistDb::removeWatchHistory(const ContentRow &row)
{
    const QString key = historyDedupKey(row);
    if (!isOpen() || row.type.isEmpty() || key.isEmpty())
        return false;
    QSqlQuery query(m_db);
    return detail::run(query, "removeWatchHistory",
                       QStringLiteral("DELETE FROM watch_history WHERE type = ? AND dedup_key = ?"), {row.type, key});
}

// Without pending history for this type the database does the filtering and limiting. Otherwise
// the full list is loaded, the writer's changes are applied, and the filter and limit are repeated
// in memory; both ways must give the same list.
QList<ContentRow> PlaylistDb::watchHistory(const QString &type, const QString &filter, int limit) const
{
    if (!m_writer || !m_writer->hasPendingHistory(m_path, type))
        return storedWatchHistory(type, filter, limit);
    // The pending writes lay over the whole list (a prune keeps the newest
    // of all entries); the filter and the limit come after, as the store's.
    QList<ContentRow> rows = storedWatchHistory(type, QString(), -1);
    m_writer->applyToHistory(m_path, type, rows);
    // Trimmed and folded as in storedWatchHistory, so a filter of blanks alone filters nothing on
    // either path.
    const QString needle = foldForSearch(filter.trimmed());
    if (!needle.isEmpty())
        rows.removeIf([&needle](const ContentRow &row) {
            return !foldForSearch(row.name + QLatin1Char(' ') + row.categoryName).contains(needle);
        });
    if (limit > 0 && rows.size() > limit)
        rows.resize(limit);
    int position = 0;
    // Ids are positions in the list, counted from 1. Dropping the second of three rows leaves 1
    // and 3, which become 1 and 2 here.
    for (ContentRow &row : rows)
        row.id = ++position;
    return rows;
}

// Lists the stored entries, newest first, without looking at pending writes. An empty filter or a
// limit below 1 switches that restriction off. The query does not select the table's id; each row
// is given its position instead.
QList<ContentRow> PlaylistDb::storedWatchHistory(const QString &type, const QString &filter, int limit) const
{
    QList<ContentRow> rows;
    if (!isOpen() || type.isEmpty())
        return rows;
    QString sql = QStringLiteral(
        "SELECT type, xtream_id, series_id, name, icon_url, url, category, played_at FROM watch_history WHERE type = ?");
    // Values are bound by position, so each must be appended in the order its placeholder joins
    // the SQL: type, pattern, limit.
    QVariantList binds{type};
    const QString trimmed = filter.trimmed();
    if (!trimmed.isEmpty()) {
        binds << QStringLiteral("%%") + escapeLike(foldForSearch(trimmed)) + QStringLiteral("%%");
        // ESCAPE makes the backslash the escape character, so a percent sign or underscore escaped
        // with it in the filter matches itself and is no wildcard.
        sql += QStringLiteral(" AND folded_name LIKE ? ESCAPE '\\'");
    }
    sql += QStringLiteral(" ORDER BY played_at DESC");
    if (limit > 0) {
        sql += QStringLiteral(" LIMIT ?");
        binds << limit;
    }
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (!detail::run(query, "watchHistory", sql, binds))
        return rows;
    int position = 0;
    while (query.next())
        rows.append(detail::readListedRow(query, ++position));
    return rows;
}

bool PlaylistDb::clearWatchHistory(const QString &type)
{
    if (!isOpen() || type.isEmpty())
        return false;
    QSqlQuery query(m_db);
    if (!detail::run(query, "clearWatchHistory", QStringLiteral("DELETE FROM watch_history WHERE type = ?"), {type}))
        return false;
    qCInfo(logger::lcDatabase()).noquote() << QStringLiteral("watch history cleared type=%1").arg(type);
    return true;
}

// A replaced row takes every column from this call, the series id included, so pass the right
// seriesId each time; watchProgressForSeries finds rows by it. Ids below 1 are refused.
bool PlaylistDb::saveWatchProgress(const QString &type, int xtreamId, int seriesId, qint64 positionSecs,
                                   qint64 durationSecs)
{
    if (!isOpen() || type.isEmpty() || xtreamId < 1)
        return false;
    QSqlQuery query(m_db);
    return noteWrite(detail::run(query, "saveWatchProgress",
                                 QStringLiteral("INSERT OR REPLACE INTO watch_progress (type, xtream_id, series_id, "
                                                "position_secs, duration_secs, updated_at) VALUES (?, ?, ?, ?, ?, ?)"),
                                 {type, xtreamId, seriesId, positionSecs, durationSecs, detail::nowMs()}),
                     query);
}

std::optional<WatchProgress> PlaylistDb::watchProgress(const QString &type, int xtreamId) const
{
    if (!isOpen() || type.isEmpty() || xtreamId < 1)
        return std::nullopt;
    QSqlQuery query(m_db);
    if (!detail::run(query, "watchProgress",
                     QStringLiteral("SELECT position_secs, duration_secs, series_id FROM watch_progress WHERE type = ? "
                                    "AND xtream_id = ?"),
                     {type, xtreamId}))
        return std::nullopt;
    // With no stored row this stays empty and series stays 0, and the writer is still asked, as a
    // save may be pending. A failed query has already returned without asking it.
    std::optional<WatchProgress> stored;
    int series = 0;
    if (query.next()) {
        stored = WatchProgress{query.value(0).toLongLong(), query.value(1).toLongLong()};
        series = query.value(2).toInt();
    }
    return m_writer ? m_writer->progressAfter(m_path, type, xtreamId, series, stored) : stored;
}

// Maps each episode's xtream id to its progress. Only rows of type 'episode' are read, and the
// writer's pending changes are applied last so that they override stored values.
QHash<int, WatchProgress> PlaylistDb::watchProgressForSeries(int seriesId) const
{
    QHash<int, WatchProgress> result;
    if (!isOpen() || seriesId < 1)
        return result;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (!detail::run(query, "watchProgressForSeries",
                     QStringLiteral("SELECT xtream_id, position_secs, duration_secs FROM watch_progress WHERE type = "
                                    "'episode' AND series_id = ?"),
                     {seriesId}))
        return result;
    while (query.next())
        result.insert(query.value(0).toInt(), WatchProgress{query.value(1).toLongLong(), query.value(2).toLongLong()});
    if (m_writer)
        m_writer->applyToSeriesProgress(m_path, seriesId, result);
    return result;
}

bool PlaylistDb::clearWatchProgress(const QString &type, int xtreamId)
{
    if (!isOpen() || type.isEmpty() || xtreamId < 1)
        return false;
    QSqlQuery query(m_db);
    return detail::run(query, "clearWatchProgress",
                       QStringLiteral("DELETE FROM watch_progress WHERE type = ? AND xtream_id = ?"), {type, xtreamId});
}

// Deletes by series id alone, whatever the type, while watchProgressForSeries reads only episodes.
bool PlaylistDb::clearWatchProgressForSeries(int seriesId)
{
    if (!isOpen() || seriesId < 1)
        return false;
    QSqlQuery query(m_db);
    if (!detail::run(query, "clearWatchProgressForSeries",
                     QStringLiteral("DELETE FROM watch_progress WHERE series_id = ?"), {seriesId}))
        return false;
    qCInfo(logger::lcDatabase()).noquote() << QStringLiteral("watch progress cleared series=%1").arg(seriesId);
    return true;
}

// Empties the progress table for all types; watch_history keeps its entries.
bool PlaylistDb::clearAllWatchProgress()
{
    if (!isOpen())
        return false;
    QSqlQuery query(m_db);
    if (!detail::run(query, "clearAllWatchProgress", QStringLiteral("DELETE FROM watch_progress")))
        return false;
    qCInfo(logger::lcDatabase()).noquote() << "watch history cleared";
    return true;
}

} // namespace storage
