#include "storage/playlistdb.h"

#include "logger/logger.h"
#include "storage/private/sqlutil.h"

#include <QSqlQuery>
#include <QVariant>

namespace storage {

using detail::notNull;
using detail::warn;

bool PlaylistDb::addFavorite(const ContentRow &row)
{
    if (!isOpen() || row.type.isEmpty() || row.xtreamId < 1)
        return false;
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral(
        "INSERT OR REPLACE INTO favorites (type, xtream_id, name, icon_url, url, added_at) VALUES (?, ?, ?, ?, ?, ?)"));
    query.addBindValue(row.type);
    query.addBindValue(row.xtreamId);
    query.addBindValue(notNull(row.name));
    query.addBindValue(notNull(row.iconUrl));
    query.addBindValue(notNull(row.url));
    query.addBindValue(detail::nowMs());
    if (!query.exec()) {
        warn("addFavorite", query);
        return false;
    }
    return true;
}

bool PlaylistDb::removeFavorite(const QString &type, int xtreamId)
{
    if (!isOpen() || type.isEmpty())
        return false;
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("DELETE FROM favorites WHERE type = ? AND xtream_id = ?"));
    query.addBindValue(type);
    query.addBindValue(xtreamId);
    if (!query.exec()) {
        warn("removeFavorite", query);
        return false;
    }
    return true;
}

bool PlaylistDb::isFavorite(const QString &type, int xtreamId) const
{
    if (!isOpen() || type.isEmpty())
        return false;
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("SELECT 1 FROM favorites WHERE type = ? AND xtream_id = ? LIMIT 1"));
    query.addBindValue(type);
    query.addBindValue(xtreamId);
    if (!query.exec()) {
        warn("isFavorite", query);
        return false;
    }
    return query.next();
}

QSet<int> PlaylistDb::favoriteKeys(const QString &type) const
{
    QSet<int> keys;
    if (!isOpen() || type.isEmpty())
        return keys;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT xtream_id FROM favorites WHERE type = ?"));
    query.addBindValue(type);
    if (!query.exec()) {
        warn("favoriteKeys", query);
        return keys;
    }
    while (query.next())
        keys.insert(query.value(0).toInt());
    return keys;
}

QList<ContentRow> PlaylistDb::favoritesFor(const QString &type) const
{
    QList<ContentRow> rows;
    // The kind also shapes the filter clause; favourites hold only these kinds.
    if (!isOpen() || !detail::isContentType(type))
        return rows;
    QString sql = QStringLiteral(
                      "SELECT f.type, f.xtream_id, f.name, f.icon_url, f.url, f.added_at, (SELECT cat.name FROM "
                      "content_categories cc INNER JOIN categories cat ON cat.xtream_id = cc.category_id AND "
                      "cat.type = %1 WHERE cc.type = f.type AND cc.xtream_id = f.xtream_id LIMIT 1) AS cat_name "
                      "FROM favorites f WHERE f.type = ?")
                      .arg(categoryTypeSql(QStringLiteral("f.type")));
    const QString clause = categoryFilterClause(type, QStringLiteral("f.xtream_id"));
    if (!clause.isEmpty())
        sql += QStringLiteral(" AND ") + clause;
    sql += QStringLiteral(" ORDER BY f.added_at DESC");
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    query.prepare(sql);
    query.addBindValue(type);
    if (!query.exec()) {
        warn("favoritesFor", query);
        return rows;
    }
    int position = 0;
    while (query.next()) {
        ContentRow row;
        row.id = ++position;
        row.type = query.value(0).toString();
        row.xtreamId = query.value(1).toInt();
        row.name = query.value(2).toString();
        row.iconUrl = query.value(3).toString();
        row.url = query.value(4).toString();
        row.addedAt = query.value(5).toLongLong();
        row.seriesId = row.type == QLatin1String("series") ? row.xtreamId : 0;
        row.categoryName = query.value(6).toString();
        rows.append(std::move(row));
    }
    return rows;
}

bool PlaylistDb::clearFavorites()
{
    if (!isOpen())
        return false;
    QSqlQuery query(m_db);
    if (!query.exec(QStringLiteral("DELETE FROM favorites"))) {
        warn("clearFavorites", query);
        return false;
    }
    return true;
}

} // namespace storage
