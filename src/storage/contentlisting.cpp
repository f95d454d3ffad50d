#include "storage/playlistdb.h"

#include "logger/logger.h"
#include "storage/private/listing.h"
#include "storage/private/readaids.h"
#include "storage/private/sqlutil.h"

#include <QRegularExpression>
#include <QSqlQuery>
#include <QVariant>

namespace storage {

using detail::errorText;
using detail::optionalValue;

namespace {

// A column written into a statement must be a plain (optionally qualified) name.
bool isPlainColumn(const QString &column)
{
    static const QRegularExpression kColumn(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*(\\.[A-Za-z_][A-Za-z0-9_]*)?$"));
    return kColumn.match(column).hasMatch();
}

// The whole kind with the category filter, or one category's rows.
detail::ListingSource sourceFor(const PlaylistDb &db, const detail::ListingTable &table, int categoryId)
{
    if (categoryId >= 1)
        return detail::categorySource(table);
    const QString clause = table.kind
        ? db.categoryFilterClause(contentKindText(*table.kind), detail::qualifiedId(table))
        : db.m3uCategoryFilterClause(detail::withAlias("@category_id", QLatin1String(table.alias)));
    return detail::wholeKindSource(table, clause.isEmpty() ? QString() : QStringLiteral(" WHERE ") + clause);
}

// With no limit the offset is not applied; numbering then starts at 1 too.
int effectiveOffset(int offset, int limit)
{
    return limit > 0 ? qMax(0, offset) : 0;
}

} // namespace

void PlaylistDb::setCategoryFilter(const CategoryFilter &filter)
{
    m_filter = filter;
}

QString joinIds(const QSet<int> &ids)
{
    QStringList parts;
    parts.reserve(ids.size());
    for (const int id : ids)
        parts.append(QString::number(id));
    return parts.join(QLatin1Char(','));
}

QString PlaylistDb::categoryFilterClause(const QString &type, const QString &idColumn) const
{
    // Only known kinds and plain column names are written into statements;
    // an unknown kind has no memberships, so excluding nothing is its answer.
    const std::optional<ContentKind> kind = contentKindFrom(type);
    if (!m_filter.isApi || !kind || !isPlainColumn(idColumn))
        return {};
    QSet<int> excluded;
    switch (*kind) {
    case ContentKind::Live: excluded = m_filter.lockedLive | m_filter.hiddenLive; break;
    case ContentKind::Movie: excluded = m_filter.lockedMovie | m_filter.hiddenMovie; break;
    case ContentKind::Series: excluded = m_filter.lockedSeries | m_filter.hiddenSeries; break;
    }
    if (excluded.isEmpty())
        return {};
    return QStringLiteral("%1 NOT IN (SELECT xtream_id FROM content_categories WHERE type = '%2' AND category_id IN (%3))")
        .arg(idColumn, type, joinIds(excluded));
}

QString PlaylistDb::m3uCategoryFilterClause(const QString &column) const
{
    if (m_filter.isApi || !isPlainColumn(column))
        return {};
    const QSet<int> excluded = m_filter.lockedM3u | m_filter.hiddenM3u;
    if (excluded.isEmpty())
        return {};
    // A channel without a group lies in no excluded group; a bare NOT IN would
    // drop it too (NULL NOT IN (...) is not true).
    return QStringLiteral("(%1 IS NULL OR %1 NOT IN (%2))").arg(column, joinIds(excluded));
}

namespace {

CategoryRow readCategory(const QSqlQuery &query)
{
    return {query.value(0).toInt(), query.value(1).toInt(), query.value(2).toString(), query.value(3).toString(),
            query.value(4).toInt()};
}

} // namespace

QList<CategoryRow> PlaylistDb::categoriesFor(const QString &categoryType) const
{
    QList<CategoryRow> rows;
    if (!isOpen())
        return rows;
    // Unchanged since the last read (no commit by any connection): the same rows.
    const ChangeMark mark = changeMark();
    const auto cached = m_categories.constFind(categoryType);
    if (mark.valid() && cached != m_categories.cend() && cached->mark == mark)
        return cached->rows;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (!detail::run(query, "categoriesFor",
                     QStringLiteral("SELECT id, xtream_id, type, name, sort_index FROM categories WHERE type = ? "
                                    "ORDER BY sort_index, name"),
                     {categoryType})) {
        m_categories.remove(categoryType);
        return rows;
    }
    while (query.next())
        rows.append(readCategory(query));
    if (mark.valid())
        m_categories.insert(categoryType, {mark, rows});
    return rows;
}

QList<CategoryRow> PlaylistDb::categoriesForContent(const QString &type, int xtreamId) const
{
    QList<CategoryRow> rows;
    if (!isOpen() || type.isEmpty() || xtreamId < 1)
        return rows;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (!detail::run(query, "categoriesForContent",
                     QStringLiteral("SELECT cat.id, cat.xtream_id, cat.type, cat.name, cat.sort_index FROM "
                                    "content_categories cc INNER JOIN categories cat ON cat.xtream_id = "
                                    "cc.category_id AND cat.type = ? WHERE cc.type = ? AND cc.xtream_id = ?"),
                     {categoryTypeFor(type), type, xtreamId}))
        return rows;
    while (query.next())
        rows.append(readCategory(query));
    return rows;
}

QHash<int, int> PlaylistDb::categoryContentCountsFor(const QString &categoryType) const
{
    QHash<int, int> counts;
    if (!isOpen() || categoryType.isEmpty())
        return counts;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (isM3u()) {
        if (!detail::run(query, "categoryContentCountsFor(m3u)",
                         QStringLiteral("SELECT category_id, COUNT(*) FROM m3u_channels GROUP BY category_id")))
            return counts;
    } else {
        // Category kinds name movies "vod".
        std::optional<ContentKind> kind = contentKindFrom(categoryType);
        if (categoryType == categoryTypeFor(contentKindText(ContentKind::Movie)))
            kind = ContentKind::Movie;
        else if (kind == ContentKind::Movie)
            kind.reset();
        if (!kind)
            return counts;
        // The writer keeps the links per category; the join is the same.
        const QString contentType = contentKindText(*kind);
        const QString statement = detail::readAidsValid(m_db, contentType)
            ? QStringLiteral("SELECT c.id, lc.n FROM category_link_counts lc INNER JOIN categories c "
                             "ON c.xtream_id = lc.category_id AND c.type = ? WHERE lc.type = ?")
            : QStringLiteral("SELECT c.id, COUNT(*) FROM content_categories cc INNER JOIN categories c   "
                             "ON c.xtream_id = cc.category_id AND c.type = ? WHERE cc.type = ? GROUP BY c.id");
        if (!detail::run(query, "categoryContentCountsFor", statement, {categoryType, contentType}))
            return counts;
    }
    while (query.next())
        counts.insert(query.value(0).toInt(), query.value(1).toInt());
    return counts;
}

int PlaylistDb::contentCountFor(int categoryId, const QString &type) const
{
    if (!isOpen())
        return 0;
    const detail::ListingTable *table = &detail::m3uListingTable();
    if (!isM3u()) {
        const std::optional<ContentKind> kind = contentKindFrom(type);
        if (!kind)
            return 0;
        table = &detail::listingTable(*kind);
        // Hidden and locked categories: the whole count less their items,
        // found through the links instead of a walk of the table.
        if (categoryId < 1 && m_filter.isApi) {
            const QSet<int> excluded = *kind == ContentKind::Live    ? m_filter.lockedLive | m_filter.hiddenLive
                                       : *kind == ContentKind::Movie ? m_filter.lockedMovie | m_filter.hiddenMovie
                                                                     : m_filter.lockedSeries | m_filter.hiddenSeries;
            if (!excluded.isEmpty()) {
                const int outside = detail::countOutsideCategories(m_db, type, excluded);
                if (outside >= 0)
                    return outside;
            }
        }
    }
    QSqlQuery query(m_db);
    const QVariantList binds = categoryId >= 1 ? QVariantList{categoryId} : QVariantList{};
    if (!detail::run(query, "contentCountFor", detail::countStatement(sourceFor(*this, *table, categoryId)),
                     binds))
        return 0;
    return query.next() ? query.value(0).toInt() : 0;
}

namespace {

int countRows(const QSqlDatabase &db, const QString &table, const QString &sql, const QString &bound)
{
    QSqlQuery query(db);
    bool ok = query.prepare(sql);
    if (ok && !bound.isEmpty())
        query.addBindValue(bound);
    if (!ok || !query.exec()) {
        qCWarning(logger::lcDatabase()).noquote()
            << QStringLiteral("count failed table=\"%1\" error=\"%2\"").arg(table, errorText(query));
        return 0;
    }
    return query.next() ? query.value(0).toInt() : 0;
}

int countTable(const QSqlDatabase &db, const char *table)
{
    const QString name = QString::fromLatin1(table);
    return countRows(db, name, QStringLiteral("SELECT COUNT(*) FROM %1").arg(name), QString());
}

int countCategories(const QSqlDatabase &db, const char *kind)
{
    return countRows(db, QStringLiteral("categories"),
                     QStringLiteral("SELECT COUNT(*) FROM categories WHERE type = ?"), QString::fromLatin1(kind));
}

} // namespace

int PlaylistDb::totalContentCount() const
{
    if (!isOpen())
        return 0;
    int total = 0;
    for (const char *table : {"live_streams", "vod_streams", "series", "m3u_channels"}) // in this order
        total += countTable(m_db, table);
    return total;
}

PlaylistDb::ContentCountsByType PlaylistDb::contentCounts() const
{
    ContentCountsByType counts;
    if (!isOpen())
        return counts;
    counts.live = countTable(m_db, "live_streams");
    counts.movies = countTable(m_db, "vod_streams");
    counts.series = countTable(m_db, "series");
    counts.m3uChannels = countTable(m_db, "m3u_channels");
    counts.liveCategories = countCategories(m_db, "live");
    counts.vodCategories = countCategories(m_db, "vod");
    counts.seriesCategories = countCategories(m_db, "series");
    return counts;
}

namespace {

// One page of a listing table, each row read by readRow; a failed statement is
// logged under the operation's name and answers no rows.
template <typename Row, typename ReadRow>
QList<Row> listingPage(const PlaylistDb &db, const QSqlDatabase &connection, const char *operation,
                       const detail::ListingTable &table, int sort, int categoryId, int offset, int limit,
                       ReadRow readRow)
{
    QList<Row> rows;
    QVariantList binds;
    if (categoryId >= 1)
        binds << categoryId;
    if (limit > 0)
        binds << limit << qMax(0, offset);
    QSqlQuery query(connection);
    query.setForwardOnly(true);
    const QString sql =
        detail::pageStatement(table, sortCodeFrom(sort), sourceFor(db, table, categoryId), limit > 0);
    if (!detail::run(query, operation, sql, binds))
        return rows;
    while (query.next())
        rows.append(readRow(query));
    return rows;
}

LiveStreamRow readLiveStream(const QSqlQuery &query)
{
    LiveStreamRow row;
    row.streamId = query.value(0).toInt();
    row.num = optionalValue<int>(query, 1);
    row.name = optionalValue<QString>(query, 2);
    row.streamType = optionalValue<QString>(query, 3);
    row.streamIcon = optionalValue<QString>(query, 4);
    row.epgChannelId = optionalValue<QString>(query, 5);
    row.added = optionalValue<qint64>(query, 6);
    row.categoryId = optionalValue<int>(query, 7);
    row.categoryIdsJson = optionalValue<QString>(query, 8);
    row.customSid = optionalValue<int>(query, 9);
    row.tvArchive = optionalValue<int>(query, 10);
    row.directSource = optionalValue<QString>(query, 11);
    row.tvArchiveDuration = optionalValue<int>(query, 12);
    return row;
}

VodStreamRow readVodStream(const QSqlQuery &query)
{
    VodStreamRow row;
    row.streamId = query.value(0).toInt();
    row.num = optionalValue<int>(query, 1);
    row.name = optionalValue<QString>(query, 2);
    row.title = optionalValue<QString>(query, 3);
    row.year = optionalValue<QString>(query, 4);
    row.streamType = optionalValue<QString>(query, 5);
    row.streamIcon = optionalValue<QString>(query, 6);
    row.rating = optionalValue<double>(query, 7);
    row.rating5Based = optionalValue<double>(query, 8);
    row.added = optionalValue<qint64>(query, 9);
    row.categoryId = optionalValue<int>(query, 10);
    row.categoryIdsJson = optionalValue<QString>(query, 11);
    row.containerExtension = optionalValue<QString>(query, 12);
    row.customSid = optionalValue<QString>(query, 13);
    row.directSource = optionalValue<QString>(query, 14);
    return row;
}

SeriesRow readSeries(const QSqlQuery &query)
{
    SeriesRow row;
    row.seriesId = query.value(0).toInt();
    row.num = optionalValue<int>(query, 1);
    row.name = optionalValue<QString>(query, 2);
    row.title = optionalValue<QString>(query, 3);
    row.year = optionalValue<QString>(query, 4);
    row.streamType = optionalValue<QString>(query, 5);
    row.cover = optionalValue<QString>(query, 6);
    row.plot = optionalValue<QString>(query, 7);
    row.cast = optionalValue<QString>(query, 8);
    row.director = optionalValue<QString>(query, 9);
    row.genre = optionalValue<QString>(query, 10);
    row.releaseDate = optionalValue<qint64>(query, 11);
    row.lastModified = optionalValue<qint64>(query, 12);
    row.rating = optionalValue<double>(query, 13);
    row.rating5Based = optionalValue<double>(query, 14);
    row.backdropPathsJson = optionalValue<QString>(query, 15);
    row.youtubeTrailer = optionalValue<QString>(query, 16);
    row.episodeRunTime = optionalValue<int>(query, 17);
    row.categoryId = optionalValue<int>(query, 18);
    return row;
}

M3uChannelRow readM3uChannel(const QSqlQuery &query)
{
    M3uChannelRow row;
    row.id = query.value(0).toInt();
    row.categoryId = query.value(1).toInt();
    row.sortIndex = query.value(2).toInt();
    row.duration = query.value(3).toDouble();
    row.name = query.value(4).toString();
    row.url = query.value(5).toString();
    row.kind = query.value(6).toString();
    row.seasonNumber = query.value(7).toInt();
    row.episodeNumber = query.value(8).toInt();
    QString *texts[] = {&row.tvgId,        &row.tvgName,     &row.tvgLogo,         &row.tvgChno,
                        &row.tvgShift,     &row.tvgLanguage, &row.tvgCountry,      &row.tvgUrl,
                        &row.groupTitle,   &row.extGrp,      &row.extrasJson,      &row.httpUserAgent,
                        &row.httpReferrer, &row.httpCookie,  &row.httpHeadersJson, &row.kodiPropsJson};
    int column = 9;
    for (QString *text : texts)
        *text = query.value(column++).toString();
    return row;
}

} // namespace

QList<LiveStreamRow> PlaylistDb::liveStreamsFor(int categoryId, int sort, int offset, int limit) const
{
    if (!isOpen())
        return {};
    return listingPage<LiveStreamRow>(*this, m_db, "liveStreamsFor", detail::listingTable(ContentKind::Live), sort,
                                      categoryId, offset, limit, readLiveStream);
}

QList<VodStreamRow> PlaylistDb::vodStreamsFor(int categoryId, int sort, int offset, int limit) const
{
    if (!isOpen())
        return {};
    return listingPage<VodStreamRow>(*this, m_db, "vodStreamsFor", detail::listingTable(ContentKind::Movie), sort,
                                     categoryId, offset, limit, readVodStream);
}

QList<SeriesRow> PlaylistDb::seriesFor(int categoryId, int sort, int offset, int limit) const
{
    if (!isOpen())
        return {};
    return listingPage<SeriesRow>(*this, m_db, "seriesFor", detail::listingTable(ContentKind::Series), sort, categoryId,
                                  offset, limit, readSeries);
}

QList<M3uChannelRow> PlaylistDb::m3uChannelsFor(int categoryId, int sort, int offset, int limit) const
{
    if (!isOpen())
        return {};
    return listingPage<M3uChannelRow>(*this, m_db, "m3uChannelsFor", detail::m3uListingTable(), sort, categoryId,
                                      offset, limit, readM3uChannel);
}

QList<ContentRow> PlaylistDb::contentFor(int categoryId, const QString &type, int sort, int offset,
                                         int limit) const
{
    QList<ContentRow> rows;
    if (!isOpen())
        return rows;
    if (isM3u()) {
        const QList<M3uChannelRow> channels = m3uChannelsFor(categoryId, sort, offset, limit);
        rows.reserve(channels.size());
        for (const M3uChannelRow &channel : channels) {
            ContentRow row;
            row.id = channel.id;
            row.categoryId = channel.categoryId;
            row.type = contentKindText(ContentKind::Live);
            row.xtreamId = channel.id;
            row.name = channel.name;
            row.url = channel.url;
            row.iconUrl = channel.tvgLogo;
            row.epgChannelId = channel.tvgId;
            rows.append(std::move(row));
        }
        return rows;
    }

    const std::optional<ContentKind> kind = contentKindFrom(type);
    if (!kind)
        return rows;
    int position = effectiveOffset(offset, limit);
    switch (*kind) {
    case ContentKind::Live: {
        const QList<LiveStreamRow> page = liveStreamsFor(categoryId, sort, offset, limit);
        rows.reserve(page.size());
        for (const LiveStreamRow &item : page) {
            ContentRow row;
            row.id = ++position;
            row.categoryId = categoryId;
            row.type = type;
            row.xtreamId = item.streamId;
            row.name = item.name.value_or(QString());
            row.iconUrl = item.streamIcon.value_or(QString());
            row.epgChannelId = item.epgChannelId.value_or(QString());
            row.hasArchive = item.tvArchive.value_or(0) > 0;
            row.archiveDays = item.tvArchiveDuration.value_or(0);
            row.directSource = item.directSource;
            rows.append(std::move(row));
        }
        break;
    }
    case ContentKind::Movie: {
        const QList<VodStreamRow> page = vodStreamsFor(categoryId, sort, offset, limit);
        rows.reserve(page.size());
        for (const VodStreamRow &item : page) {
            ContentRow row;
            row.id = ++position;
            row.categoryId = categoryId;
            row.type = type;
            row.xtreamId = item.streamId;
            row.name = item.name.value_or(QString());
            row.iconUrl = item.streamIcon.value_or(QString());
            row.containerExtension = item.containerExtension.value_or(QString());
            row.rating = item.rating.value_or(0.0);
            row.addedAt = item.added.value_or(0);
            row.directSource = item.directSource;
            rows.append(std::move(row));
        }
        break;
    }
    case ContentKind::Series: {
        const QList<SeriesRow> page = seriesFor(categoryId, sort, offset, limit);
        rows.reserve(page.size());
        for (const SeriesRow &item : page) {
            ContentRow row;
            row.id = ++position;
            row.categoryId = categoryId;
            row.type = type;
            row.xtreamId = item.seriesId;
            row.seriesId = item.seriesId;
            row.name = item.name.value_or(QString());
            row.iconUrl = item.cover.value_or(QString());
            row.rating = item.rating.value_or(0.0);
            row.addedAt = item.lastModified ? *item.lastModified : item.releaseDate.value_or(0);
            rows.append(std::move(row));
        }
        break;
    }
    }
    return rows;
}

} // namespace storage
