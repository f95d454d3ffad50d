#include "storage/playlistdb.h"

#include "logger/logger.h"
#include "storage/private/readaids.h"
#include "storage/private/sqlutil.h"

#include <QRegularExpression>
#include <QSqlQuery>
#include <QVariant>

namespace storage {

using detail::errorText;
using detail::warn;

namespace {

// A column written into a statement must be a plain (optionally qualified) name.
bool isPlainColumn(const QString &column)
{
    static const QRegularExpression kColumn(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*(\\.[A-Za-z_][A-Za-z0-9_]*)?$"));
    return kColumn.match(column).hasMatch();
}

template <typename T>
std::optional<T> opt(const QVariant &value);

template <>
std::optional<int> opt<int>(const QVariant &value)
{
    if (value.isNull())
        return std::nullopt;
    return value.toInt();
}

template <>
std::optional<qint64> opt<qint64>(const QVariant &value)
{
    if (value.isNull())
        return std::nullopt;
    return value.toLongLong();
}

template <>
std::optional<double> opt<double>(const QVariant &value)
{
    if (value.isNull())
        return std::nullopt;
    return value.toDouble();
}

template <>
std::optional<QString> opt<QString>(const QVariant &value)
{
    if (value.isNull())
        return std::nullopt;
    return value.toString();
}

struct PanelTable {
    const char *select;
    const char *from;
    const char *idColumn;
    const char *kind;
    const char *categoryJoin;
};

const PanelTable kLive = {
    "SELECT ls.stream_id, ls.num, ls.name, ls.stream_type, ls.stream_icon, ls.epg_channel_id, ls.added, "
    "ls.category_id, ls.category_ids_json, ls.custom_sid, ls.tv_archive, ls.direct_source, "
    "ls.tv_archive_duration FROM live_streams ls",
    "FROM live_streams ls", "ls.stream_id", "live",
    " INNER JOIN content_categories cc ON cc.type = 'live' AND cc.xtream_id = ls.stream_id "
    "WHERE cc.category_id = (SELECT xtream_id FROM categories WHERE id = ?)"};

const PanelTable kMovies = {
    "SELECT vs.stream_id, vs.num, vs.name, vs.title, vs.year, vs.stream_type, vs.stream_icon, vs.rating, "
    "vs.rating_5based, vs.added, vs.category_id, vs.category_ids_json, vs.container_extension, "
    "vs.custom_sid, vs.direct_source FROM vod_streams vs",
    "FROM vod_streams vs", "vs.stream_id", "movie",
    " INNER JOIN content_categories cc ON cc.type = 'movie' AND cc.xtream_id = vs.stream_id "
    "WHERE cc.category_id = (SELECT xtream_id FROM categories WHERE id = ?)"};

const PanelTable kSeries = {
    "SELECT s.series_id, s.num, s.name, s.title, s.year, s.stream_type, s.cover, s.plot, s.cast, "
    "s.director, s.genre, s.release_date, s.last_modified, s.rating, s.rating_5based, "
    "s.backdrop_paths_json, s.youtube_trailer, s.episode_run_time, s.category_id FROM series s",
    "FROM series s", "s.series_id", "series",
    " INNER JOIN content_categories cc ON cc.type = 'series' AND cc.xtream_id = s.series_id "
    "WHERE cc.category_id = (SELECT xtream_id FROM categories WHERE id = ?)"};

// Sort codes map to fixed texts only; an unknown code is the default order.
QString liveOrder(int sort)
{
    switch (sort) {
    case 5: return QStringLiteral(" ORDER BY ls.name COLLATE NOCASE ASC, ls.num, ls.stream_id");
    case 6: return QStringLiteral(" ORDER BY ls.name COLLATE NOCASE DESC, ls.num, ls.stream_id");
    default: return QStringLiteral(" ORDER BY ls.num, ls.name");
    }
}

QString movieOrder(int sort)
{
    switch (sort) {
    case 1: return QStringLiteral(" ORDER BY COALESCE(vs.added, 0) DESC, vs.num, vs.name");
    case 2: return QStringLiteral(" ORDER BY COALESCE(vs.added, 0) ASC, vs.num, vs.name");
    case 3: return QStringLiteral(" ORDER BY COALESCE(vs.rating, 0) DESC, vs.num, vs.name");
    case 4: return QStringLiteral(" ORDER BY COALESCE(vs.rating, 0) ASC, vs.num, vs.name");
    case 5: return QStringLiteral(" ORDER BY vs.name ASC, vs.num");
    case 6: return QStringLiteral(" ORDER BY vs.name DESC, vs.num");
    default: return QStringLiteral(" ORDER BY vs.num, vs.name");
    }
}

QString seriesOrder(int sort)
{
    switch (sort) {
    case 1: return QStringLiteral(" ORDER BY COALESCE(s.last_modified, s.release_date, 0) DESC, s.num, s.name");
    case 2: return QStringLiteral(" ORDER BY COALESCE(s.last_modified, s.release_date, 0) ASC, s.num, s.name");
    case 3: return QStringLiteral(" ORDER BY COALESCE(s.rating, 0) DESC, s.num, s.name");
    case 4: return QStringLiteral(" ORDER BY COALESCE(s.rating, 0) ASC, s.num, s.name");
    case 5: return QStringLiteral(" ORDER BY s.name ASC, s.num");
    case 6: return QStringLiteral(" ORDER BY s.name DESC, s.num");
    default: return QStringLiteral(" ORDER BY s.num, s.name");
    }
}

QString m3uOrder(int sort)
{
    switch (sort) {
    case 5: return QStringLiteral(" ORDER BY name COLLATE NOCASE ASC, sort_index, id");
    case 6: return QStringLiteral(" ORDER BY name COLLATE NOCASE DESC, sort_index, id");
    default: return QStringLiteral(" ORDER BY sort_index, name");
    }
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
    if (!m_filter.isApi || !detail::isContentType(type) || !isPlainColumn(idColumn))
        return {};
    QSet<int> excluded;
    if (type == QLatin1String("live"))
        excluded = m_filter.lockedLive | m_filter.hiddenLive;
    else if (type == QLatin1String("movie"))
        excluded = m_filter.lockedMovie | m_filter.hiddenMovie;
    else
        excluded = m_filter.lockedSeries | m_filter.hiddenSeries;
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

QList<CategoryRow> PlaylistDb::categoriesFor(const QString &categoryType) const
{
    QList<CategoryRow> rows;
    if (!isOpen())
        return rows;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral(
        "SELECT id, xtream_id, type, name, sort_index FROM categories WHERE type = ? ORDER BY sort_index, name"));
    query.addBindValue(categoryType);
    if (!query.exec()) {
        warn(QStringLiteral("categoriesFor"), query);
        return rows;
    }
    while (query.next())
        rows.append({query.value(0).toInt(), query.value(1).toInt(), query.value(2).toString(),
                     query.value(3).toString(), query.value(4).toInt()});
    return rows;
}

QList<CategoryRow> PlaylistDb::categoriesForContent(const QString &type, int xtreamId) const
{
    QList<CategoryRow> rows;
    if (!isOpen() || type.isEmpty() || xtreamId < 1)
        return rows;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral(
        "SELECT cat.id, cat.xtream_id, cat.type, cat.name, cat.sort_index FROM content_categories cc "
        "INNER JOIN categories cat ON cat.xtream_id = cc.category_id AND cat.type = ? "
        "WHERE cc.type = ? AND cc.xtream_id = ?"));
    query.addBindValue(categoryTypeFor(type));
    query.addBindValue(type);
    query.addBindValue(xtreamId);
    if (!query.exec()) {
        warn(QStringLiteral("categoriesForContent"), query);
        return rows;
    }
    while (query.next())
        rows.append({query.value(0).toInt(), query.value(1).toInt(), query.value(2).toString(),
                     query.value(3).toString(), query.value(4).toInt()});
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
        if (!query.exec(QStringLiteral("SELECT category_id, COUNT(*) FROM m3u_channels GROUP BY category_id"))) {
            warn(QStringLiteral("categoryContentCountsFor(m3u)"), query);
            return counts;
        }
    } else {
        QString contentType;
        if (categoryType == QLatin1String("live"))
            contentType = QStringLiteral("live");
        else if (categoryType == QLatin1String("vod"))
            contentType = QStringLiteral("movie");
        else if (categoryType == QLatin1String("series"))
            contentType = QStringLiteral("series");
        else
            return counts;
        // The writer keeps the links per category; the join is the same.
        query.prepare(detail::readAidsValid(m_db, contentType)
                          ? QStringLiteral("SELECT c.id, lc.n FROM category_link_counts lc INNER JOIN categories c "
                                           "ON c.xtream_id = lc.category_id AND c.type = ? WHERE lc.type = ?")
                          : QStringLiteral(
                              "SELECT c.id, COUNT(*) FROM content_categories cc INNER JOIN categories c   "
                              "ON c.xtream_id = cc.category_id AND c.type = ? WHERE cc.type = ? GROUP BY c.id"));
        query.addBindValue(categoryType);
        query.addBindValue(contentType);
        if (!query.exec()) {
            warn(QStringLiteral("categoryContentCountsFor"), query);
            return counts;
        }
    }
    while (query.next())
        counts.insert(query.value(0).toInt(), query.value(1).toInt());
    return counts;
}

int PlaylistDb::contentCountFor(int categoryId, const QString &type) const
{
    if (!isOpen())
        return 0;
    QString sql;
    if (isM3u()) {
        sql = QStringLiteral("SELECT COUNT(*) FROM m3u_channels");
        if (categoryId < 1) {
            const QString clause = m3uCategoryFilterClause(QStringLiteral("category_id"));
            if (!clause.isEmpty())
                sql += QStringLiteral(" WHERE ") + clause;
        } else {
            sql += QStringLiteral(" WHERE category_id = ?");
        }
    } else {
        const PanelTable *table = nullptr;
        if (type == QLatin1String("live"))
            table = &kLive;
        else if (type == QLatin1String("movie"))
            table = &kMovies;
        else if (type == QLatin1String("series"))
            table = &kSeries;
        else
            return 0;
        static const char *const kFrom[] = {"SELECT COUNT(*) FROM live_streams ls",
                                            "SELECT COUNT(*) FROM vod_streams vs",
                                            "SELECT COUNT(*) FROM series s"};
        sql = QString::fromLatin1(kFrom[table == &kLive ? 0 : table == &kMovies ? 1 : 2]);
        if (categoryId < 1) {
            const QString clause = categoryFilterClause(type, QString::fromLatin1(table->idColumn));
            if (!clause.isEmpty()) {
                const QSet<int> excluded = type == QLatin1String("live")    ? m_filter.lockedLive | m_filter.hiddenLive
                                           : type == QLatin1String("movie") ? m_filter.lockedMovie | m_filter.hiddenMovie
                                                                            : m_filter.lockedSeries | m_filter.hiddenSeries;
                const int outside = detail::countOutsideCategories(m_db, type, excluded);
                if (outside >= 0)
                    return outside;
                sql += QStringLiteral(" WHERE ") + clause;
            }
        } else {
            sql += QString::fromLatin1(table->categoryJoin);
        }
    }
    QSqlQuery query(m_db);
    query.prepare(sql);
    if (categoryId >= 1)
        query.addBindValue(categoryId);
    if (!query.exec()) {
        warn(QStringLiteral("contentCountFor"), query);
        return 0;
    }
    return query.next() ? query.value(0).toInt() : 0;
}

namespace {

int countRows(const QSqlDatabase &db, const QString &table, const QString &sql, const QString &bound)
{
    QSqlQuery query(db);
    query.prepare(sql);
    if (!bound.isEmpty())
        query.addBindValue(bound);
    if (!query.exec()) {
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

// Shared by the three panel page queries: selection, order, page, bindings.
// A page first picks its row ids (sort keys only), then reads the full rows of
// just that page: a deep page no longer carries every skipped row's columns
// through the sorter. Rows and order are those of the plain statement.
bool runPanelPage(const PlaylistDb &db, QSqlQuery &query, const PanelTable &table, const QString &order,
                  int categoryId, int offset, int limit)
{
    QString selection;
    if (categoryId < 1) {
        const QString clause = db.categoryFilterClause(QString::fromLatin1(table.kind),
                                                       QString::fromLatin1(table.idColumn));
        if (!clause.isEmpty())
            selection = QStringLiteral(" WHERE ") + clause;
    } else {
        selection = QString::fromLatin1(table.categoryJoin);
    }
    QString sql = QString::fromLatin1(table.select);
    if (limit > 0) {
        const QString alias = QString::fromLatin1(table.idColumn).section(QLatin1Char('.'), 0, 0);
        sql += QStringLiteral(" WHERE %1.rowid IN (SELECT %1.rowid %2%3%4 LIMIT ? OFFSET ?)")
                   .arg(alias, QString::fromLatin1(table.from), selection, order)
            + order;
    } else {
        sql += selection + order;
    }
    query.setForwardOnly(true);
    if (!query.prepare(sql))
        return false;
    if (categoryId >= 1)
        query.addBindValue(categoryId);
    if (limit > 0) {
        query.addBindValue(limit);
        query.addBindValue(qMax(0, offset));
    }
    return query.exec();
}

// One page of a panel table, each row read by readRow; a failed statement is
// logged under the operation's name and answers no rows.
template <typename Row, typename ReadRow>
QList<Row> panelPage(const PlaylistDb &db, QSqlQuery &query, const char *operation, const PanelTable &table,
                     const QString &order, int categoryId, int offset, int limit, ReadRow readRow)
{
    QList<Row> rows;
    if (!runPanelPage(db, query, table, order, categoryId, offset, limit)) {
        warn(QLatin1String(operation), query);
        return rows;
    }
    while (query.next())
        rows.append(readRow(query));
    return rows;
}

LiveStreamRow readLiveStream(const QSqlQuery &query)
{
    LiveStreamRow row;
    row.streamId = query.value(0).toInt();
    row.num = opt<int>(query.value(1));
    row.name = opt<QString>(query.value(2));
    row.streamType = opt<QString>(query.value(3));
    row.streamIcon = opt<QString>(query.value(4));
    row.epgChannelId = opt<QString>(query.value(5));
    row.added = opt<qint64>(query.value(6));
    row.categoryId = opt<int>(query.value(7));
    row.categoryIdsJson = opt<QString>(query.value(8));
    row.customSid = opt<int>(query.value(9));
    row.tvArchive = opt<int>(query.value(10));
    row.directSource = opt<QString>(query.value(11));
    row.tvArchiveDuration = opt<int>(query.value(12));
    return row;
}

VodStreamRow readVodStream(const QSqlQuery &query)
{
    VodStreamRow row;
    row.streamId = query.value(0).toInt();
    row.num = opt<int>(query.value(1));
    row.name = opt<QString>(query.value(2));
    row.title = opt<QString>(query.value(3));
    row.year = opt<QString>(query.value(4));
    row.streamType = opt<QString>(query.value(5));
    row.streamIcon = opt<QString>(query.value(6));
    row.rating = opt<double>(query.value(7));
    row.rating5Based = opt<double>(query.value(8));
    row.added = opt<qint64>(query.value(9));
    row.categoryId = opt<int>(query.value(10));
    row.categoryIdsJson = opt<QString>(query.value(11));
    row.containerExtension = opt<QString>(query.value(12));
    row.customSid = opt<QString>(query.value(13));
    row.directSource = opt<QString>(query.value(14));
    return row;
}

SeriesRow readSeries(const QSqlQuery &query)
{
    SeriesRow row;
    row.seriesId = query.value(0).toInt();
    row.num = opt<int>(query.value(1));
    row.name = opt<QString>(query.value(2));
    row.title = opt<QString>(query.value(3));
    row.year = opt<QString>(query.value(4));
    row.streamType = opt<QString>(query.value(5));
    row.cover = opt<QString>(query.value(6));
    row.plot = opt<QString>(query.value(7));
    row.cast = opt<QString>(query.value(8));
    row.director = opt<QString>(query.value(9));
    row.genre = opt<QString>(query.value(10));
    row.releaseDate = opt<qint64>(query.value(11));
    row.lastModified = opt<qint64>(query.value(12));
    row.rating = opt<double>(query.value(13));
    row.rating5Based = opt<double>(query.value(14));
    row.backdropPathsJson = opt<QString>(query.value(15));
    row.youtubeTrailer = opt<QString>(query.value(16));
    row.episodeRunTime = opt<int>(query.value(17));
    row.categoryId = opt<int>(query.value(18));
    return row;
}

} // namespace

QList<LiveStreamRow> PlaylistDb::liveStreamsFor(int categoryId, int sort, int offset, int limit) const
{
    if (!isOpen())
        return {};
    QSqlQuery query(m_db);
    return panelPage<LiveStreamRow>(*this, query, "liveStreamsFor", kLive, liveOrder(sort), categoryId, offset, limit,
                                    readLiveStream);
}

QList<VodStreamRow> PlaylistDb::vodStreamsFor(int categoryId, int sort, int offset, int limit) const
{
    if (!isOpen())
        return {};
    QSqlQuery query(m_db);
    return panelPage<VodStreamRow>(*this, query, "vodStreamsFor", kMovies, movieOrder(sort), categoryId, offset, limit,
                                   readVodStream);
}

QList<SeriesRow> PlaylistDb::seriesFor(int categoryId, int sort, int offset, int limit) const
{
    if (!isOpen())
        return {};
    QSqlQuery query(m_db);
    return panelPage<SeriesRow>(*this, query, "seriesFor", kSeries, seriesOrder(sort), categoryId, offset, limit,
                                readSeries);
}

QList<M3uChannelRow> PlaylistDb::m3uChannelsFor(int categoryId, int sort, int offset, int limit) const
{
    QList<M3uChannelRow> rows;
    if (!isOpen())
        return rows;
    QString sql = QStringLiteral(
        "SELECT id, category_id, sort_index, duration, name, url, kind, season_number, episode_number, tvg_id, "
        "tvg_name, tvg_logo, tvg_chno, tvg_shift, tvg_language, tvg_country, tvg_url, group_title, ext_grp, "
        "extras_json, http_user_agent, http_referrer, http_cookie, http_headers_json, kodi_props_json "
        "FROM m3u_channels");
    QString selection;
    if (categoryId < 1) {
        const QString clause = m3uCategoryFilterClause(QStringLiteral("category_id"));
        if (!clause.isEmpty())
            selection = QStringLiteral(" WHERE ") + clause;
    } else {
        selection = QStringLiteral(" WHERE category_id = ?");
    }
    const QString order = m3uOrder(sort);
    if (limit > 0)
        sql += QStringLiteral(" WHERE id IN (SELECT id FROM m3u_channels%1%2 LIMIT ? OFFSET ?)").arg(selection, order)
            + order;
    else
        sql += selection + order;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    query.prepare(sql);
    if (categoryId >= 1)
        query.addBindValue(categoryId);
    if (limit > 0) {
        query.addBindValue(limit);
        query.addBindValue(qMax(0, offset));
    }
    if (!query.exec()) {
        warn(QStringLiteral("m3uChannelsFor"), query);
        return rows;
    }
    while (query.next()) {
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
        QString *texts[] = {&row.tvgId,         &row.tvgName,       &row.tvgLogo,        &row.tvgChno,
                            &row.tvgShift,      &row.tvgLanguage,   &row.tvgCountry,     &row.tvgUrl,
                            &row.groupTitle,    &row.extGrp,        &row.extrasJson,     &row.httpUserAgent,
                            &row.httpReferrer,  &row.httpCookie,    &row.httpHeadersJson, &row.kodiPropsJson};
        int column = 9;
        for (QString *text : texts)
            *text = query.value(column++).toString();
        rows.append(std::move(row));
    }
    return rows;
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
            row.type = QStringLiteral("live");
            row.xtreamId = channel.id;
            row.name = channel.name;
            row.url = channel.url;
            row.iconUrl = channel.tvgLogo;
            row.epgChannelId = channel.tvgId;
            rows.append(std::move(row));
        }
        return rows;
    }

    int position = effectiveOffset(offset, limit);
    if (type == QLatin1String("live")) {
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
    } else if (type == QLatin1String("movie")) {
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
    } else if (type == QLatin1String("series")) {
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
    }
    return rows;
}

} // namespace storage
