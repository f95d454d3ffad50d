#include "storage/playlistdb.h"

#include "logger/logger.h"
#include "storage/folding.h"
#include "storage/private/listing.h"
#include "storage/private/readaids.h"
#include "storage/private/sqlutil.h"

#include <QSqlQuery>
#include <QVariant>

namespace storage {

using detail::escapeLike;

QList<ContentRow> PlaylistDb::searchContent(const QString &query, const QString &type, int limit) const
{
    QList<ContentRow> rows;
    const QString trimmed = query.trimmed();
    if (!isOpen() || trimmed.isEmpty())
        return rows;
    // Below 1 is "no limit" (SQLite reads a negative LIMIT so); 0 must not answer nothing.
    if (limit < 1)
        limit = -1;

    QString unified = trimmed;
    unified.replace(QChar(0x201C), QLatin1Char('"')).replace(QChar(0x201D), QLatin1Char('"'));
    bool quoted = false;
    QString needle;
    if (unified.size() >= 2 && unified.startsWith(QLatin1Char('"')) && unified.endsWith(QLatin1Char('"'))) {
        const QString inner = unified.mid(1, unified.size() - 2).trimmed();
        if (!inner.isEmpty()) {
            quoted = true;
            needle = inner;
        }
    }
    if (!quoted)
        needle = foldForSearch(trimmed);
    const auto patternOf = [](const QString &text) { return QStringLiteral("%%") + escapeLike(text) + QStringLiteral("%%"); };
    // A quoted text keeps its accents but not its case, in every alphabet
    // (LIKE alone folds ASCII only): the folded names pick the candidates,
    // their case-folded form decides.
    const QString exact = quoted ? needle.toCaseFolded() : QString();
    if (quoted)
        needle = foldForSearch(needle);
    const QString pattern = patternOf(needle);

    QSqlQuery sql(m_db);
    sql.setForwardOnly(true);
    // Matching rows are picked (in order, up to the limit) before the columns
    // are computed, so category subqueries and joins run only for the rows
    // returned, not for every match. Same rows, same order as a single pass.
    const auto picked = [](const QString &head, const QString &table, const QString &match, const QString &order) {
        return head + QStringLiteral(" WHERE t.rowid IN (SELECT t.rowid FROM %1 t WHERE %2%3 LIMIT ?)").arg(table, match, order)
            + order;
    };
    QString match = QStringLiteral("t.folded_name LIKE ? ESCAPE '\\'");
    QVariantList values{pattern};
    if (quoted) {
        match += QStringLiteral(" AND ov_casefold(t.name) LIKE ? ESCAPE '\\'");
        values << patternOf(exact);
    }

    const QString alias = QStringLiteral("t");
    if (isM3u()) {
        if (type != contentKindText(ContentKind::Live))
            return rows;
        const detail::ListingTable &table = detail::m3uListingTable();
        const QString clause = m3uCategoryFilterClause(QStringLiteral("t.category_id"));
        if (!clause.isEmpty())
            match += QStringLiteral(" AND ") + clause;
        const QString statement =
            picked(QStringLiteral("SELECT t.id, t.category_id, t.name, t.url, t.tvg_logo, c.name, t.tvg_id FROM m3u_channels t "
                                  "LEFT JOIN categories c ON c.id = t.category_id"),
                   QLatin1String(table.table), match, detail::orderByClause(table, SortCode::Own, alias));
        values << limit;
        if (!detail::run(sql, "searchContent(m3u)", statement, values))
            return rows;
        while (sql.next()) {
            ContentRow row;
            row.id = sql.value(0).toInt();
            row.xtreamId = row.id;
            row.categoryId = sql.value(1).toInt();
            row.type = contentKindText(ContentKind::Live);
            row.name = sql.value(2).toString();
            row.url = sql.value(3).toString();
            row.iconUrl = sql.value(4).toString();
            row.categoryName = sql.value(5).toString();
            row.epgChannelId = sql.value(6).toString();
            rows.append(std::move(row));
        }
        return rows;
    }

    // The kind picks one of three fixed statements; nothing else reaches the text.
    const std::optional<ContentKind> kind = contentKindFrom(type);
    if (!kind)
        return rows;
    const detail::ListingTable &table = detail::listingTable(*kind);
    const QString tableName = QLatin1String(table.table);
    const QString idColumn = alias + QLatin1Char('.') + QLatin1String(table.idColumn);
    const QString iconColumn = alias + QLatin1Char('.') + QLatin1String(table.iconColumn);
    // A hit carries what a listed row of its kind carries (the guide id, the
    // archive, the extension...), so it opens the same way.
    const char *extra = "";
    switch (*kind) {
    case ContentKind::Live: extra = ", t.epg_channel_id, t.tv_archive, t.tv_archive_duration, t.direct_source"; break;
    case ContentKind::Movie: extra = ", t.container_extension, t.rating, t.added, t.direct_source"; break;
    case ContentKind::Series: extra = ", t.rating, t.last_modified, t.release_date"; break;
    }
    const QString head =
        QStringLiteral("SELECT %3, t.name, %4, COALESCE( (SELECT cat.name FROM content_categories cc "
                       "INNER JOIN categories cat ON cat.xtream_id = cc.category_id AND cat.type = '%1' WHERE "
                       "cc.type = '%2' AND cc.xtream_id = %3 LIMIT 1), (SELECT name FROM categories WHERE "
                       "xtream_id = t.category_id AND type = '%1' LIMIT 1) ) AS cat_name%6 FROM %5 t")
            .arg(categoryTypeFor(type), type, idColumn, iconColumn, tableName, QLatin1String(extra));
    // A rare text no longer walks every name: the trigram index picks the
    // candidates, the same LIKE then decides.
    const QString index = detail::searchIndexFor(m_db, type, needle);
    if (!index.isEmpty()) {
        match += QStringLiteral(" AND t.rowid IN (SELECT rowid FROM %1 WHERE %1 MATCH ?)").arg(index);
        values << detail::trigramPhrase(needle);
    }
    values << limit;
    const QString clause = categoryFilterClause(type, idColumn);
    if (!clause.isEmpty())
        match += QStringLiteral(" AND ") + clause;
    if (!detail::run(sql, "searchContent",
                     picked(head, tableName, match, detail::orderByClause(table, SortCode::Own, alias)), values))
        return rows;
    const bool isSeries = *kind == ContentKind::Series;
    int position = 0;
    while (sql.next()) {
        ContentRow row;
        row.id = ++position;
        row.type = type;
        row.xtreamId = sql.value(0).toInt();
        row.seriesId = isSeries ? row.xtreamId : 0;
        row.name = sql.value(1).toString();
        row.iconUrl = sql.value(2).toString();
        row.categoryName = sql.value(3).toString();
        switch (*kind) {
        case ContentKind::Live:
            row.epgChannelId = sql.value(4).toString();
            row.hasArchive = sql.value(5).toInt() > 0;
            row.archiveDays = sql.value(6).toInt();
            row.directSource = detail::optionalValue<QString>(sql, 7);
            break;
        case ContentKind::Movie:
            row.containerExtension = sql.value(4).toString();
            row.rating = sql.value(5).toDouble();
            row.addedAt = sql.value(6).toLongLong();
            row.directSource = detail::optionalValue<QString>(sql, 7);
            break;
        case ContentKind::Series:
            row.rating = sql.value(4).toDouble();
            row.addedAt = sql.value(5).isNull() ? sql.value(6).toLongLong() : sql.value(5).toLongLong();
            break;
        }
        rows.append(std::move(row));
    }
    return rows;
}

} // namespace storage
