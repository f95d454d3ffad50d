#include "storage/playlistdb.h"

#include "logger/logger.h"
#include "storage/folding.h"
#include "storage/private/sqlutil.h"

#include <QSqlQuery>
#include <QVariant>

namespace storage {

using detail::escapeLike;
using detail::notNull;
using detail::warn;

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
    upsert.prepare(QStringLiteral(
        "INSERT INTO watch_history (type, xtream_id, series_id, dedup_key, name, folded_name, icon_url, url, "
        "category, played_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT(type, dedup_key) DO UPDATE SET "
        "xtream_id = excluded.xtream_id, series_id = excluded.series_id, name = excluded.name, "
        "folded_name = excluded.folded_name, icon_url = excluded.icon_url, url = excluded.url, "
        "category = excluded.category, played_at = excluded.played_at"));
    upsert.addBindValue(row.type);
    upsert.addBindValue(row.xtreamId);
    upsert.addBindValue(row.seriesId);
    upsert.addBindValue(key);
    upsert.addBindValue(notNull(row.name));
    upsert.addBindValue(foldForSearch(row.name + QLatin1Char(' ') + row.categoryName));
    upsert.addBindValue(notNull(row.iconUrl));
    upsert.addBindValue(notNull(row.url));
    upsert.addBindValue(notNull(row.categoryName));
    upsert.addBindValue(detail::nowMs());
    if (!upsert.exec()) {
        warn("recordWatchHistory", upsert);
        return false;
    }
    if (keepPerType > 0) {
        QSqlQuery prune(m_db);
        prune.prepare(QStringLiteral(
            "DELETE FROM watch_history WHERE type = ? AND id NOT IN ( SELECT id FROM watch_history WHERE type = ? "
            "ORDER BY played_at DESC LIMIT ? )"));
        prune.addBindValue(row.type);
        prune.addBindValue(row.type);
        prune.addBindValue(keepPerType);
        if (!prune.exec())
            warn("watch history prune", prune);
    }
    qCInfo(logger::lcDatabase()).noquote()
        << QStringLiteral("watch history recorded type=%1 name=\"%2\"").arg(row.type, row.name);
    return true;
}

bool PlaylistDb::removeWatchHistory(const ContentRow &row)
{
    const QString key = historyDedupKey(row);
    if (!isOpen() || row.type.isEmpty() || key.isEmpty())
        return false;
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("DELETE FROM watch_history WHERE type = ? AND dedup_key = ?"));
    query.addBindValue(row.type);
    query.addBindValue(key);
    if (!query.exec()) {
        warn("removeWatchHistory", query);
        return false;
    }
    return true;
}

QList<ContentRow> PlaylistDb::watchHistory(const QString &type, const QString &filter, int limit) const
{
    QList<ContentRow> rows;
    if (!isOpen() || type.isEmpty())
        return rows;
    QString sql = QStringLiteral(
        "SELECT type, xtream_id, series_id, name, icon_url, url, category, played_at FROM watch_history WHERE type = ?");
    const QString trimmed = filter.trimmed();
    QString pattern;
    if (!trimmed.isEmpty()) {
        pattern = QStringLiteral("%%") + escapeLike(foldForSearch(trimmed)) + QStringLiteral("%%");
        sql += QStringLiteral(" AND folded_name LIKE ? ESCAPE '\\'");
    }
    sql += QStringLiteral(" ORDER BY played_at DESC");
    if (limit > 0)
        sql += QStringLiteral(" LIMIT ?");
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    query.prepare(sql);
    query.addBindValue(type);
    if (!pattern.isEmpty())
        query.addBindValue(pattern);
    if (limit > 0)
        query.addBindValue(limit);
    if (!query.exec()) {
        warn("watchHistory", query);
        return rows;
    }
    int position = 0;
    while (query.next()) {
        ContentRow row;
        row.id = ++position;
        row.type = query.value(0).toString();
        row.xtreamId = query.value(1).toInt();
        row.seriesId = query.value(2).toInt();
        row.name = query.value(3).toString();
        row.iconUrl = query.value(4).toString();
        row.url = query.value(5).toString();
        row.categoryName = query.value(6).toString();
        row.addedAt = query.value(7).toLongLong();
        rows.append(std::move(row));
    }
    return rows;
}

bool PlaylistDb::clearWatchHistory(const QString &type)
{
    if (!isOpen() || type.isEmpty())
        return false;
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("DELETE FROM watch_history WHERE type = ?"));
    query.addBindValue(type);
    if (!query.exec()) {
        warn("clearWatchHistory", query);
        return false;
    }
    qCInfo(logger::lcDatabase()).noquote() << QStringLiteral("watch history cleared type=%1").arg(type);
    return true;
}

bool PlaylistDb::saveWatchProgress(const QString &type, int xtreamId, int seriesId, qint64 positionSecs,
                                   qint64 durationSecs)
{
    if (!isOpen() || type.isEmpty() || xtreamId < 1)
        return false;
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral(
        "INSERT OR REPLACE INTO watch_progress (type, xtream_id, series_id, position_secs, duration_secs, "
        "updated_at) VALUES (?, ?, ?, ?, ?, ?)"));
    query.addBindValue(type);
    query.addBindValue(xtreamId);
    query.addBindValue(seriesId);
    query.addBindValue(positionSecs);
    query.addBindValue(durationSecs);
    query.addBindValue(detail::nowMs());
    if (!query.exec()) {
        warn("saveWatchProgress", query);
        return false;
    }
    return true;
}

std::optional<WatchProgress> PlaylistDb::watchProgress(const QString &type, int xtreamId) const
{
    if (!isOpen() || type.isEmpty() || xtreamId < 1)
        return std::nullopt;
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("SELECT position_secs, duration_secs FROM watch_progress WHERE type = ? AND xtream_id = ?"));
    query.addBindValue(type);
    query.addBindValue(xtreamId);
    if (!query.exec()) {
        warn("watchProgress", query);
        return std::nullopt;
    }
    if (!query.next())
        return std::nullopt;
    return WatchProgress{query.value(0).toLongLong(), query.value(1).toLongLong()};
}

QHash<int, WatchProgress> PlaylistDb::watchProgressForSeries(int seriesId) const
{
    QHash<int, WatchProgress> result;
    if (!isOpen() || seriesId < 1)
        return result;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral(
        "SELECT xtream_id, position_secs, duration_secs FROM watch_progress WHERE type = 'episode' AND series_id = ?"));
    query.addBindValue(seriesId);
    if (!query.exec()) {
        warn("watchProgressForSeries", query);
        return result;
    }
    while (query.next())
        result.insert(query.value(0).toInt(), WatchProgress{query.value(1).toLongLong(), query.value(2).toLongLong()});
    return result;
}

bool PlaylistDb::clearWatchProgress(const QString &type, int xtreamId)
{
    if (!isOpen() || type.isEmpty() || xtreamId < 1)
        return false;
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("DELETE FROM watch_progress WHERE type = ? AND xtream_id = ?"));
    query.addBindValue(type);
    query.addBindValue(xtreamId);
    if (!query.exec()) {
        warn("clearWatchProgress", query);
        return false;
    }
    return true;
}

bool PlaylistDb::clearWatchProgressForSeries(int seriesId)
{
    if (!isOpen() || seriesId < 1)
        return false;
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("DELETE FROM watch_progress WHERE series_id = ?"));
    query.addBindValue(seriesId);
    if (!query.exec()) {
        warn("clearWatchProgressForSeries", query);
        return false;
    }
    qCInfo(logger::lcDatabase()).noquote() << QStringLiteral("watch progress cleared series=%1").arg(seriesId);
    return true;
}

bool PlaylistDb::clearAllWatchProgress()
{
    if (!isOpen())
        return false;
    QSqlQuery query(m_db);
    if (!query.exec(QStringLiteral("DELETE FROM watch_progress"))) {
        warn("clearAllWatchProgress", query);
        return false;
    }
    qCInfo(logger::lcDatabase()).noquote() << "watch history cleared";
    return true;
}

} // namespace storage
