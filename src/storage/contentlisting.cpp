/*
 * Answers reads of a playlist database: categories, item counts, and pages of live, movie, series
 * and M3U rows. A page request picks its source (one category, or the whole kind less locked and
 * hidden categories), gets a statement built for it, reads rows by column position and, for the
 * mixed listings, turns them into ContentRow. Pages are reached by offset or from a known row's
 * key. Category lists, category counts and whole-kind totals are kept between calls and reused
 * while changeMark() stays equal. A failed read comes back as empty or zero.
 */
#include "storage/playlistdb.h"

#include "logger/logger.h"
#include "storage/private/listing.h"
#include "storage/private/readaids.h"
#include "storage/private/sqlutil.h"

#include <QRegularExpression>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>

namespace storage {

using detail::errorText;
using detail::optionalValue;

namespace {

// A column written into a statement must be a plain (optionally qualified) name.
bool isPlainColumn(const QString &column)
{
    // Anchored at both ends, with at most one dot: "id" and "m.category_id" pass, while "a.b.c",
    // "1id" and an expression with spaces or brackets do not.
    static const QRegularExpression kColumn(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*(\\.[A-Za-z_][A-Za-z0-9_]*)?$"));
    return kColumn.match(column).hasMatch();
}

// The whole kind with the category filter, or one category's rows.
detail::ListingSource sourceFor(const PlaylistDb &db, const detail::ListingTable &table, int categoryId)
{
    // An id of 1 or more names one category, and its rows are not filtered: locked and hidden sets
    // matter to the whole kind alone. The category source takes the id as a bound value, so
    // callers bind categoryId under this same test.
    if (categoryId >= 1)
        return detail::categorySource(table);
    // A table without a kind is the M3U one, whose rows carry their category in a column; the
    // others are filtered through the link table by item id. An empty clause must not leave a bare
    // WHERE behind.
    const QString clause = table.kind
        ? db.categoryFilterClause(contentKindText(*table.kind), detail::qualifiedId(table))
        : db.m3uCategoryFilterClause(detail::withAlias("@category_id", QLatin1String(table.alias)));
    return detail::wholeKindSource(table, clause.isEmpty() ? QString() : QStringLiteral(" WHERE ") + clause);
}

// With no limit the offset is not applied; numbering then starts at 1 too.
int effectiveOffset(int offset, int limit)
{
    // Offset 40 with limit 20 stays 40, so numbering starts at 41; offset 40 with limit 0 becomes
    // 0, matching listingPage, which then binds no offset.
    return limit > 0 ? qMax(0, offset) : 0;
}

} // namespace

void PlaylistDb::setCategoryFilter(const CategoryFilter &filter)
{
    // No kept value has to be dropped here: the category lists and per-category counts do not
    // depend on the filter, and a kept whole-kind total stores the filter it was counted under.
    m_filter = filter;
}

QString joinIds(const QSet<int> &ids)
{
    // The ids are integers, so the text needs no quoting. The set's order is arbitrary, which an
    // IN list does not mind. An empty set gives an empty string; both clause builders return
    // before that can happen.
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
    // An empty clause means no filtering. The isApi flag splits the work: this clause is for API
    // playlists and m3uCategoryFilterClause for the rest, so at most one of the two is ever
    // non-empty for a given filter.
    if (!m_filter.isApi || !kind || !isPlainColumn(idColumn))
        return {};
    QSet<int> excluded;
    // Locked and hidden are treated alike, and one kind's sets never affect another's listing.
    switch (*kind) {
    case ContentKind::Live: excluded = m_filter.lockedLive | m_filter.hiddenLive; break;
    case ContentKind::Movie: excluded = m_filter.lockedMovie | m_filter.hiddenMovie; break;
    case ContentKind::Series: excluded = m_filter.lockedSeries | m_filter.hiddenSeries; break;
    }
    if (excluded.isEmpty())
        return {};
    // With 3 locked and 7 hidden the inner list is (3,7), in either order. One link to an excluded
    // category is enough to drop an item, even if it also lies in a visible one; an item without
    // links stays. The three values go into one arg() call, so a percent sign in one is not taken
    // as a placeholder for the next.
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

// Reads by position: id, xtream_id, type, name, sort_index. Both category statements select in
// that order and must change together with this.
CategoryRow readCategory(const QSqlQuery &query)
{
    return {query.value(0).toInt(), query.value(1).toInt(), query.value(2).toString(), query.value(3).toString(),
            query.value(4).toInt()};
}

// What cache keeps under key while the file is as it was (mark), else what
// read answers, kept for the next ask; empty when the read failed. Entries
// are {mark, value}.
template <typename Cache, typename Mark, typename Read>
auto keptOrRead(Cache &cache, const QString &key, const Mark &mark, Read read) -> typename decltype(read())::value_type
{
    // An invalid mark never matches and is never stored, so every ask then goes to the database.
    // The caller takes the mark before the read runs; a commit in between leaves the value under
    // the older mark, and the next ask reads again rather than trusting it.
    if (const auto kept = cache.constFind(key); mark.valid() && kept != cache.cend()) {
        const auto &[keptMark, keptValue] = *kept;
        if (keptMark == mark)
            return keptValue;
    }
    auto value = read();
    if (!value) {
        // A failure is not remembered: the outdated entry goes and the next ask tries again. A
        // successful read of no rows is a value like any other and is kept.
        cache.remove(key);
        return {};
    }
    if (mark.valid())
        cache.insert(key, {mark, *value});
    // The cache got its copy above, so the value can be moved out now; doing this first would
    // store an emptied one. The explicit move is needed because *value is not a local variable by
    // itself and would be copied.
    return std::move(*value);
}

} // namespace

QList<CategoryRow> PlaylistDb::categoriesFor(const QString &categoryType) const
{
    // A closed database answers empty even when rows are still kept from before. Locked and hidden
    // categories are part of the list.
    if (!isOpen())
        return {};
    // Unchanged since the last read (no commit by any connection): the same rows.
    return keptOrRead(m_categories, categoryType, changeMark(), [&] { return readCategories(categoryType); });
}

std::optional<QList<CategoryRow>> PlaylistDb::readCategories(const QString &categoryType) const
{
    // Returns nullopt for a failed statement and an empty list for a type without categories, the
    // difference keptOrRead needs to decide what to keep. Equal sort_index values are ordered by
    // name.
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (!detail::run(query, "categoriesFor",
                     QStringLiteral("SELECT id, xtream_id, type, name, sort_index FROM categories WHERE type = ? "
                                    "ORDER BY sort_index, name"),
                     {categoryType}))
        return std::nullopt;
    QList<CategoryRow> rows;
    while (query.next())
        rows.append(readCategory(query));
    return rows;
}

QList<CategoryRow> PlaylistDb::categoriesForContent(const QString &type, int xtreamId) const
{
    QList<CategoryRow> rows;
    // Checked before any statement runs: an empty type or an id below 1 cannot name an item.
    if (!isOpen() || type.isEmpty() || xtreamId < 1)
        return rows;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    // The first bound value is the category type and the second the content type; the two differ
    // for movies, so they cannot share one. Category ids repeat between types, which is why the
    // join compares the type as well. No order is asked for.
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
    // Kept per category type, apart from the category lists, so a failure in one leaves the
    // other's entry alone.
    if (!isOpen() || categoryType.isEmpty())
        return {};
    return keptOrRead(m_categoryCounts, categoryType, changeMark(),
                      [&] { return readCategoryContentCounts(categoryType); });
}

// Maps a category to its number of items. For an API playlist the key is the category row's own
// id, not its xtream_id; for M3U it is the channel's category_id. Locked and hidden categories are
// counted too.
std::optional<QHash<int, int>> PlaylistDb::readCategoryContentCounts(const QString &categoryType) const
{
    QHash<int, int> counts;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (isM3u()) {
        // The category type plays no part here. Channels without a group form a single NULL group,
        // which toInt() turns into key 0.
        if (!detail::run(query, "categoryContentCountsFor(m3u)",
                         QStringLiteral("SELECT category_id, COUNT(*) FROM m3u_channels GROUP BY category_id")))
            return std::nullopt;
    } else {
        // Category kinds name movies "vod".
        std::optional<ContentKind> kind = contentKindFrom(categoryType);
        // The movie category word selects Movie explicitly. The content kind's own word for
        // movies, if it differs, is then cleared, because no category rows are stored under it;
        // live and series pass through unchanged.
        if (categoryType == categoryTypeFor(contentKindText(ContentKind::Movie)))
            kind = ContentKind::Movie;
        else if (kind == ContentKind::Movie)
            kind.reset();
        // An unknown type is a successful, empty answer, so it is kept like a real one.
        if (!kind)
            return counts;
        // The writer keeps the links per category; the join is the same.
        const QString contentType = contentKindText(*kind);
        // With valid read aids the stored numbers are read; otherwise the links are counted. Both
        // statements return the same two columns and take the same two values in the same order,
        // so the code below serves either.
        const QString statement = detail::readAidsValid(m_db, contentType)
            ? QStringLiteral("SELECT c.id, lc.n FROM category_link_counts lc INNER JOIN categories c "
                             "ON c.xtream_id = lc.category_id AND c.type = ? WHERE lc.type = ?")
            : QStringLiteral("SELECT c.id, COUNT(*) FROM content_categories cc INNER JOIN categories c   "
                             "ON c.xtream_id = cc.category_id AND c.type = ? WHERE cc.type = ? GROUP BY c.id");
        if (!detail::run(query, "categoryContentCountsFor", statement, {categoryType, contentType}))
            return std::nullopt;
    }
    while (query.next())
        counts.insert(query.value(0).toInt(), query.value(1).toInt());
    return counts;
}

// A categoryId below 1 asks for the whole kind less excluded categories. One category's count is
// read afresh on each call, without a look at the kept totals.
int PlaylistDb::contentCountFor(int categoryId, const QString &type) const
{
    if (!isOpen())
        return 0;
    if (categoryId >= 1)
        return readContentCount(categoryId, type).value_or(0);
    // The whole kind's count walks the whole table: kept while neither the
    // file nor the filter changed.
    const ChangeMark mark = changeMark();
    const auto cached = m_kindTotals.constFind(type);
    // Both the mark and the filter must agree: hiding a category changes the total without any
    // write to the file, and a write changes it without a new filter.
    if (mark.valid() && cached != m_kindTotals.cend() && cached->mark == mark && sameFilter(cached->filter, m_filter))
        return cached->value;
    const std::optional<int> total = readContentCount(categoryId, type);
    // As in keptOrRead, a failure clears the entry and answers 0 without storing that 0, so a
    // passing error does not stick.
    if (!total) {
        m_kindTotals.remove(type);
        return 0;
    }
    if (mark.valid())
        m_kindTotals.insert(type, {mark, m_filter, *total});
    return *total;
}

// Tells a failed count (nullopt) from a real zero, so contentCountFor does not keep a failure. In
// an M3U playlist the type is ignored and the channel table is counted.
std::optional<int> PlaylistDb::readContentCount(int categoryId, const QString &type) const
{
    // A pointer because the table may be replaced below; both tables are returned by reference and
    // outlive this call.
    const detail::ListingTable *table = &detail::m3uListingTable();
    if (!isM3u()) {
        const std::optional<ContentKind> kind = contentKindFrom(type);
        if (!kind)
            return 0;
        table = &detail::listingTable(*kind);
        // Hidden and locked categories: the whole count less their items,
        // found through the links instead of a walk of the table.
        if (categoryId < 1 && m_filter.isApi) {
            // The same union as in categoryFilterClause. The two must stay in step, or the total
            // would disagree with the rows listed.
            const QSet<int> excluded = *kind == ContentKind::Live    ? m_filter.lockedLive | m_filter.hiddenLive
                                       : *kind == ContentKind::Movie ? m_filter.lockedMovie | m_filter.hiddenMovie
                                                                     : m_filter.lockedSeries | m_filter.hiddenSeries;
            if (!excluded.isEmpty()) {
                const int outside = detail::countOutsideCategories(m_db, type, excluded);
                // A negative answer falls through to the general statement, which applies the same
                // exclusion through sourceFor, so this shortcut can fail without changing the
                // result. Zero is a real answer: each item lies in an excluded category.
                if (outside >= 0)
                    return outside;
            }
        }
    }
    QSqlQuery query(m_db);
    // The category source expects its id, while the whole-kind source has its filter written into
    // the text and takes nothing.
    const QVariantList binds = categoryId >= 1 ? QVariantList{categoryId} : QVariantList{};
    if (!detail::run(query, "contentCountFor", detail::countStatement(sourceFor(*this, *table, categoryId)),
                     binds))
        return std::nullopt;
    return query.next() ? query.value(0).toInt() : 0;
}

namespace {

// Runs a one-number count with at most one bound value; an empty bound means the statement has no
// placeholder. A failure is logged and counts as 0, so the caller cannot tell it from an empty
// table.
int countRows(const QSqlDatabase &db, const QString &table, const QString &sql, const QString &bound)
{
    QSqlQuery query(db);
    bool ok = query.prepare(sql);
    if (ok && !bound.isEmpty())
        query.addBindValue(bound);
    // If prepare failed, exec is skipped and the logged text is that of the prepare error.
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
    // A table name cannot be a bound value, so it is written into the text; the callers pass fixed
    // names.
    return countRows(db, name, QStringLiteral("SELECT COUNT(*) FROM %1").arg(name), QString());
}

int countCategories(const QSqlDatabase &db, const char *kind)
{
    return countRows(db, QStringLiteral("categories"),
                     QStringLiteral("SELECT COUNT(*) FROM categories WHERE type = ?"), QString::fromLatin1(kind));
}

} // namespace

// Counts what is stored, whatever the playlist's type or filter: hidden and locked items are
// included. A table that fails adds 0, and the others still count.
int PlaylistDb::totalContentCount() const
{
    if (!isOpen())
        return 0;
    int total = 0;
    for (const char *table : {"live_streams", "vod_streams", "series", "m3u_channels"}) // in this order
        total += countTable(m_db, table);
    return total;
}

// Seven separate statements, none of them kept, so a count failing leaves its own field at 0 and
// the rest intact. Movie categories are stored under "vod". Like the total, this disregards the
// filter.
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
    // Values are bound in the order of their placeholders: category, limit, offset. The tests here
    // must match those that shape the statement (sourceFor's categoryId >= 1 and the limit > 0
    // passed to pageStatement), or the number of values would be wrong. A negative offset reads
    // from the start.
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

// The numbers are positions in the select list built for the live table; a column added or moved
// there must be matched here. The id is read plainly, while the other fields are optional, so a
// missing value can be told from 0 or an empty text.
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

// Follows the movie table's own column order, which departs from the live one from column 3 on.
// customSid is text here but a number for live streams.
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

// Series have a cover instead of a stream icon, and two dates, releaseDate and lastModified;
// fromPanel later chooses between them.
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

// M3U fields are plain, not optional: a NULL becomes 0 or an empty text. m3uChannel and the M3U
// listing share this reader, so both must select the same 25 columns in the same order.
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
    // The order of this array is the column order: tvgId is column 9 and kodiPropsJson, the
    // sixteenth, column 24. Swapping two entries would silently swap two fields.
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

// The four listing methods differ in table, reader and row type alone. A limit of 0 or less
// returns the whole listing, and a categoryId below 1 means the whole kind.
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

// Works on the channel table without asking isM3u(); contentFor makes that choice.
QList<M3uChannelRow> PlaylistDb::m3uChannelsFor(int categoryId, int sort, int offset, int limit) const
{
    if (!isOpen())
        return {};
    return listingPage<M3uChannelRow>(*this, m_db, "m3uChannelsFor", detail::m3uListingTable(), sort, categoryId,
                                      offset, limit, readM3uChannel);
}

// A failed statement and an unknown id both give nullopt. The filter is not consulted, so a
// channel in a hidden group is still found.
std::optional<M3uChannelRow> PlaylistDb::m3uChannel(int id) const
{
    if (!isOpen() || id < 1)
        return std::nullopt;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    // The columns in readM3uChannel's order.
    if (!detail::run(query, "m3uChannel",
                     QStringLiteral("SELECT id, category_id, sort_index, duration, name, url, kind, season_number, "
                                    "episode_number, tvg_id, tvg_name, tvg_logo, tvg_chno, tvg_shift, tvg_language, "
                                    "tvg_country, tvg_url, group_title, ext_grp, extras_json, http_user_agent, "
                                    "http_referrer, http_cookie, http_headers_json, kodi_props_json "
                                    "FROM m3u_channels WHERE id = ?"),
                     {id})
        || !query.next())
        return std::nullopt;
    return readM3uChannel(query);
}

namespace {

// One page read from a known row on (see detail::seekParts): each stretch of
// the order in turn until the page is full, the skip passed over first.
template <typename Row> struct KeyedRows {
    // The key values of the first and last row in listing order, whichever way the page was read.
    // Both are empty when there are no rows; otherwise either can serve as the from of a later
    // page.
    QList<Row> rows;
    QVariantList first;
    QVariantList last;
};

template <typename Row, typename ReadRow>
KeyedRows<Row> keyedListingPage(const PlaylistDb &db, const QSqlDatabase &connection, const char *operation,
                                const detail::ListingTable &table, int sort, int categoryId, const QVariantList &from,
                                bool backwards, int skip, int limit, ReadRow readRow)
{
    KeyedRows<Row> out;
    const detail::ListingSource source = sourceFor(db, table, categoryId);
    // Going backwards, the order is reversed so that the rows nearest to from come first and the
    // limit keeps those; the page is turned round again at the end.
    QList<detail::KeyTerm> terms = detail::listingKey(table, sortCodeFrom(sort), source);
    if (backwards)
        terms = detail::reversed(std::move(terms));
    // The statement puts the key columns after the table's own, so the row readers keep their
    // positions and the key starts right behind them.
    const int keyAt = detail::columnCount(table);
    const QVariantList sourceBinds = categoryId >= 1 ? QVariantList{categoryId} : QVariantList{};
    int toSkip = qMax(0, skip);
    QVariantList key(terms.size());
    QList<detail::SeekPart> parts = detail::seekParts(terms, from);
    if (source.sorted)
        parts = detail::anyOf(parts); // a walk of the category's links each
    for (const detail::SeekPart &part : std::as_const(parts)) {
        // What is still missing from the page: with limit 50 and 20 rows gathered, the next
        // stretch is asked for 30. A limit below 1 ends the loop before any statement.
        const int wanted = limit - int(out.rows.size());
        if (wanted < 1)
            break;
        QSqlQuery query(connection);
        query.setForwardOnly(true);
        // The values follow the statement's text: the source's, the stretch's, then limit and
        // skip. On failure the rows gathered so far are dropped, so a page with a gap is never
        // returned.
        if (!detail::run(query, operation, detail::keyedPageStatement(table, terms, source, part),
                         sourceBinds + part.binds + QVariantList{wanted, toSkip}))
            return {};
        const qsizetype before = out.rows.size();
        while (query.next()) {
            out.rows.append(readRow(query));
            for (int i = 0; i < int(terms.size()); ++i)
                key[i] = query.value(keyAt + i);
            // Counted over all stretches, so the first key is taken once, from the first row of
            // the whole page.
            if (out.rows.size() == 1)
                out.first = key;
        }
        if (out.rows.size() > before) {
            out.last = key;
            // A row came back, so the skip was used up within this stretch, and later ones start
            // at their beginning. With skip 10 and limit 50, a stretch of 30 gives 20 rows and the
            // next is read from its first row.
            toSkip = 0;
            continue;
        }
        if (toSkip > 0) {
            // The whole stretch lay inside the skip: only its length is wanted.
            QSqlQuery count(connection);
            // With skip 10 and a stretch of 4 rows nothing came back: 4 is counted and 6 remain to
            // skip in the next. Having no row after the skip means the stretch is no longer than
            // toSkip, so the rest does not fall below 0. The count is bounded by the same number.
            if (!detail::run(count, operation, detail::boundedCountStatement(source, part.condition),
                             sourceBinds + part.binds + QVariantList{toSkip})
                || !count.next())
                return {};
            toSkip -= count.value(0).toInt();
        }
    }
    if (backwards) {
        // The keys are swapped along with the rows, or first would describe the end of the page.
        std::reverse(out.rows.begin(), out.rows.end());
        std::swap(out.first, out.last);
    }
    return out;
}

// A channel is presented as live whatever its own kind says, with its stored id as both id and
// xtreamId. Unlike panel rows, its id is therefore no list position.
ContentRow fromM3u(const M3uChannelRow &channel)
{
    ContentRow row;
    row.id = channel.id;
    row.categoryId = channel.categoryId;
    row.type = contentKindText(ContentKind::Live);
    row.xtreamId = channel.id;
    row.name = channel.name;
    row.url = channel.url;
    row.iconUrl = channel.tvgLogo;
    row.epgChannelId = channel.tvgId;
    return row;
}

// What every panel listing fills alike.
ContentRow listedRow(int id, int categoryId, const QString &type, int xtreamId, const std::optional<QString> &name,
                     const std::optional<QString> &icon)
{
    // The id is the number given by the caller, while xtreamId is the item's own id. The
    // categoryId is the one asked for, not the item's, so it is below 1 in a whole-kind listing.
    ContentRow row;
    row.id = id;
    row.categoryId = categoryId;
    row.type = type;
    row.xtreamId = xtreamId;
    row.name = name.value_or(QString());
    row.iconUrl = icon.value_or(QString());
    return row;
}

ContentRow fromPanel(const LiveStreamRow &item, int id, int categoryId, const QString &type)
{
    ContentRow row = listedRow(id, categoryId, type, item.streamId, item.name, item.streamIcon);
    row.epgChannelId = item.epgChannelId.value_or(QString());
    // A missing or zero archive flag means no archive; the number of days is copied separately and
    // does not affect it.
    row.hasArchive = item.tvArchive.value_or(0) > 0;
    row.archiveDays = item.tvArchiveDuration.value_or(0);
    row.directSource = item.directSource;
    return row;
}

ContentRow fromPanel(const VodStreamRow &item, int id, int categoryId, const QString &type)
{
    ContentRow row = listedRow(id, categoryId, type, item.streamId, item.name, item.streamIcon);
    row.containerExtension = item.containerExtension.value_or(QString());
    row.rating = item.rating.value_or(0.0);
    row.addedAt = item.added.value_or(0);
    row.directSource = item.directSource;
    return row;
}

// The series id goes into both xtreamId and seriesId. No direct source is set.
ContentRow fromPanel(const SeriesRow &item, int id, int categoryId, const QString &type)
{
    ContentRow row = listedRow(id, categoryId, type, item.seriesId, item.name, item.cover);
    row.seriesId = item.seriesId;
    row.rating = item.rating.value_or(0.0);
    // A lastModified that is present wins even when it is 0; releaseDate is used when it is
    // missing, and 0 when neither is there.
    row.addedAt = item.lastModified ? *item.lastModified : item.releaseDate.value_or(0);
    return row;
}

// Panel rows numbered on from firstId.
template <typename Row>
void appendPanelRows(QList<ContentRow> &rows, const QList<Row> &page, int firstId, int categoryId,
                     const QString &type)
{
    // Reserves on top of what rows already holds, since rows are appended, not replaced. The
    // overload of fromPanel is picked by the row type.
    rows.reserve(rows.size() + page.size());
    int id = firstId;
    for (const Row &item : page)
        rows.append(fromPanel(item, id++, categoryId, type));
}

} // namespace

QList<ContentRow> PlaylistDb::contentFor(int categoryId, const QString &type, int sort, int offset,
                                         int limit) const
{
    QList<ContentRow> rows;
    if (!isOpen())
        return rows;
    // For an M3U playlist the type is not looked at, so an unknown one still lists channels,
    // whereas below it gives no rows.
    if (isM3u()) {
        const QList<M3uChannelRow> channels = m3uChannelsFor(categoryId, sort, offset, limit);
        rows.reserve(channels.size());
        for (const M3uChannelRow &channel : channels)
            rows.append(fromM3u(channel));
        return rows;
    }

    const std::optional<ContentKind> kind = contentKindFrom(type);
    if (!kind)
        return rows;
    // The ids count positions in the listing: offset 40 with limit 20 numbers the rows 41 to 60.
    // They shift when the order or the filter changes; xtreamId is the lasting one.
    const int firstId = effectiveOffset(offset, limit) + 1;
    switch (*kind) {
    case ContentKind::Live:
        appendPanelRows(rows, liveStreamsFor(categoryId, sort, offset, limit), firstId, categoryId, type);
        break;
    case ContentKind::Movie:
        appendPanelRows(rows, vodStreamsFor(categoryId, sort, offset, limit), firstId, categoryId, type);
        break;
    case ContentKind::Series:
        appendPanelRows(rows, seriesFor(categoryId, sort, offset, limit), firstId, categoryId, type);
        break;
    }
    return rows;
}

// Settles the playlist type by asking isM3u() and hands over; the longer overload lets a caller
// that already knows it pass it in. Unlike contentFor, a limit below 1 gives an empty page, not
// the whole listing.
PlaylistDb::KeyedPage PlaylistDb::contentPageFrom(int categoryId, const QString &type, int sort,
                                                  const ListingKey &from, bool backwards, int skip, int limit) const
{
    if (!isOpen() || limit < 1)
        return {};
    return contentPageFrom(categoryId, type, sort, from, backwards, skip, limit, isM3u());
}

PlaylistDb::KeyedPage PlaylistDb::contentPageFrom(int categoryId, const QString &type, int sort,
                                                  const ListingKey &from, bool backwards, int skip, int limit,
                                                  bool m3u) const
{
    KeyedPage page;
    if (!isOpen() || limit < 1)
        return page;
    // Moves the keys into the page and hands back the rows. They are returned by value, so they
    // outlive the temporary KeyedRows they came from.
    const auto take = [&page](auto &&keyed) {
        page.first.values = std::move(keyed.first);
        page.last.values = std::move(keyed.last);
        return std::move(keyed.rows);
    };
    if (m3u) {
        const QList<M3uChannelRow> channels =
            take(keyedListingPage<M3uChannelRow>(*this, m_db, "m3uChannelsFor", detail::m3uListingTable(), sort,
                                                 categoryId, from.values, backwards, skip, limit, readM3uChannel));
        page.rows.reserve(channels.size());
        for (const M3uChannelRow &channel : channels)
            page.rows.append(fromM3u(channel));
        return page;
    }
    const std::optional<ContentKind> kind = contentKindFrom(type);
    if (!kind)
        return page;
    // These rows are numbered from 1 within the page, since a page reached by key does not know
    // its offset: even after a skip of 200 the first row gets id 1. The flag is set for panel rows
    // alone; M3U rows return above with their stored ids.
    page.positional = true;
    const detail::ListingTable &table = detail::listingTable(*kind);
    switch (*kind) {
    case ContentKind::Live:
        appendPanelRows(page.rows,
                        take(keyedListingPage<LiveStreamRow>(*this, m_db, "liveStreamsFor", table, sort, categoryId,
                                                             from.values, backwards, skip, limit, readLiveStream)),
                        1, categoryId, type);
        break;
    case ContentKind::Movie:
        appendPanelRows(page.rows,
                        take(keyedListingPage<VodStreamRow>(*this, m_db, "vodStreamsFor", table, sort, categoryId,
                                                            from.values, backwards, skip, limit, readVodStream)),
                        1, categoryId, type);
        break;
    case ContentKind::Series:
        appendPanelRows(page.rows,
                        take(keyedListingPage<SeriesRow>(*this, m_db, "seriesFor", table, sort, categoryId,
                                                         from.values, backwards, skip, limit, readSeries)),
                        1, categoryId, type);
        break;
    }
    return page;
}

} // namespace storage
