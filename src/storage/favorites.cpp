/*
 * Keeps favourites, told apart by kind and xtream id, in one table on m_db. Adding, removing and
 * clearing run one statement each; adding and removing also record whether a failure came from a
 * full disk. The reads fetch what is stored first and then, when m_writer is set, pass it through
 * the writer under m_path. The list and the lookup for a single pending write share one SQL
 * builder, so both yield the same columns.
 */
#include "storage/playlistdb.h"

#include "logger/logger.h"
#include "storage/private/sqlutil.h"
#include "storage/userwriter.h"

#include <QSqlQuery>
#include <QVariant>

namespace storage {

using detail::notNull;

// Hands ok back unchanged so callers can return it directly. A successful write clears the flag,
// so it speaks only for the latest noted write. The query comes by reference: its error is read
// after the statement has run.
bool PlaylistDb::noteWrite(bool ok, const QSqlQuery &query)
{
    m_lastWriteDiskFull = !ok && detail::isDiskFull(query.lastError());
    return ok;
}

bool PlaylistDb::addFavorite(const ContentRow &row)
{
    return addFavorite(row, detail::nowMs());
}

// A row that clashes with a stored unique key is replaced whole, added_at included, so it sorts by
// its new time in favoritesFor.
bool PlaylistDb::addFavorite(const ContentRow &row, qint64 addedAtMs)
{
    if (!isOpen() || row.type.isEmpty() || row.xtreamId < 1)
        return false;
    QSqlQuery query(m_db);
    return noteWrite(detail::run(query, "addFavorite",
                                 QStringLiteral("INSERT OR REPLACE INTO favorites (type, xtream_id, name, icon_url, "
                                                "url, added_at) VALUES (?, ?, ?, ?, ?, ?)"),
                                 {row.type, row.xtreamId, notNull(row.name), notNull(row.iconUrl), notNull(row.url),
                                  addedAtMs}),
                     query);
}

// True means the statement ran, not that a row went: deleting an absent favourite succeeds too.
bool PlaylistDb::removeFavorite(const QString &type, int xtreamId)
{
    if (!isOpen() || type.isEmpty())
        return false;
    QSqlQuery query(m_db);
    return noteWrite(detail::run(query, "removeFavorite",
                                 QStringLiteral("DELETE FROM favorites WHERE type = ? AND xtream_id = ?"),
                                 {type, xtreamId}),
                     query);
}

bool PlaylistDb::isFavorite(const QString &type, int xtreamId) const
{
    if (!isOpen() || type.isEmpty())
        return false;
    QSqlQuery query(m_db);
    if (!detail::run(query, "isFavorite",
                     QStringLiteral("SELECT 1 FROM favorites WHERE type = ? AND xtream_id = ? LIMIT 1"),
                     {type, xtreamId}))
        return false;
    // No row is a plain no, not a failure. The writer starts from this stored answer, and what it
    // returns wins.
    const bool stored = query.next();
    return m_writer ? m_writer->favoriteAfter(m_path, type, xtreamId, stored) : stored;
}

QSet<int> PlaylistDb::favoriteKeys(const QString &type) const
{
    QSet<int> keys;
    if (!isOpen() || type.isEmpty())
        return keys;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (!detail::run(query, "favoriteKeys", QStringLiteral("SELECT xtream_id FROM favorites WHERE type = ?"), {type}))
        return keys;
    while (query.next())
        keys.insert(query.value(0).toInt());
    if (m_writer)
        m_writer->applyToFavoriteKeys(m_path, type, keys);
    return keys;
}

QList<ContentRow> PlaylistDb::favoritesFor(const QString &type) const
{
    QList<ContentRow> rows;
    // The kind also shapes the filter clause; favourites hold only these kinds.
    if (!isOpen() || !contentKindFrom(type))
        return rows;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (!detail::run(query, "favoritesFor",
                     favoritesSql(type, QStringLiteral("favorites")) + QStringLiteral(" ORDER BY f.added_at DESC"),
                     {type}))
        return rows;
    int position = 0;
    while (query.next())
        rows.append(detail::readListedRow(query, ++position));
    if (m_writer)
        m_writer->applyToFavorites(m_path, type, rows,
                                   [this](const PendingWrite &write) { return listedFavorite(write); });
    return rows;
}

// The source text is inserted as it stands and must offer every column read through f. Its own
// placeholders precede the one for f.type, so callers bind the kind last.
QString PlaylistDb::favoritesSql(const QString &type, const QString &source) const
{
    // A series with id 7 gets 7 in the third column, a movie with id 7 gets 0. The category name
    // is a LIMIT 1 subquery, not a join, so a title in several categories still gives one row.
    QString sql =
        QStringLiteral("SELECT f.type, f.xtream_id, CASE f.type WHEN 'series' THEN f.xtream_id ELSE 0 END, f.name, "
                       "f.icon_url, f.url, (SELECT cat.name FROM content_categories cc INNER JOIN categories cat ON "
                       "cat.xtream_id = cc.category_id AND cat.type = %1 WHERE cc.type = f.type AND cc.xtream_id = "
                       "f.xtream_id LIMIT 1) AS cat_name, f.added_at FROM %2 f WHERE f.type = ?")
            .arg(categoryTypeSql(QStringLiteral("f.type")), source);
    const QString clause = categoryFilterClause(type, QStringLiteral("f.xtream_id"));
    if (!clause.isEmpty())
        sql += QStringLiteral(" AND ") + clause;
    return sql;
}

std::optional<ContentRow> PlaylistDb::listedFavorite(const PendingWrite &write) const
{
    // The row as the write stores it, through the list's own statement: the
    // same category name, the same filter.
    const ContentRow &row = write.row;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    // A one-row subquery takes the table's place. Its six values bind first, then row.type again
    // for the outer test; no row back means the category filter excludes this favourite.
    if (!detail::run(query, "favoritesFor",
                     favoritesSql(row.type, QStringLiteral("(SELECT ? AS type, ? AS xtream_id, ? AS name, ? AS "
                                                           "icon_url, ? AS url, ? AS added_at)")),
                     {row.type, row.xtreamId, notNull(row.name), notNull(row.iconUrl), notNull(row.url),
                      write.askedAtMs, row.type}) ||
        !query.next())
        return std::nullopt;
    return detail::readListedRow(query, 0);
}

bool PlaylistDb::clearFavorites()
{
    if (!isOpen())
        return false;
    QSqlQuery query(m_db);
    return detail::run(query, "clearFavorites", QStringLiteral("DELETE FROM favorites"));
}

} // namespace storage
