#include "storage/private/listing.h"

namespace storage::detail {

namespace {

// Each index slows every bulk write of its table, so only the orders a deep
// page must not sort have one. An ascending index does not serve its
// descending twin (the tie-breakers stay ascending), hence one per direction.
// The own orders' indexes also carry folded_name, so a search reads names
// from the index alone. Names sort without regard to case in every kind; a
// changed key gets a new index name, so older files build it at open.
constexpr ListingOrder kLiveOrders[] = {
    {SortCode::Own, "@num, @name", "idx_live_streams_order_num", ", folded_name"},
    {SortCode::NameAz, "@name COLLATE NOCASE ASC, @num, @stream_id", "idx_live_streams_order_name", ""},
    {SortCode::NameZa, "@name COLLATE NOCASE DESC, @num, @stream_id", "idx_live_streams_order_name_desc", ""},
};

constexpr ListingOrder kMovieOrders[] = {
    {SortCode::Own, "@num, @name", "idx_vod_streams_order_num", ", folded_name"},
    {SortCode::AddedNewest, "COALESCE(@added, 0) DESC, @num, @name", "idx_vod_streams_order_added_desc", ""},
    {SortCode::AddedOldest, "COALESCE(@added, 0) ASC, @num, @name", "idx_vod_streams_order_added", ""},
    {SortCode::RatingHigh, "COALESCE(@rating, 0) DESC, @num, @name", "idx_vod_streams_order_rating_desc", ""},
    {SortCode::RatingLow, "COALESCE(@rating, 0) ASC, @num, @name", "idx_vod_streams_order_rating", ""},
    {SortCode::NameAz, "@name COLLATE NOCASE ASC, @num", "idx_vod_streams_order_name_nocase", ""},
    {SortCode::NameZa, "@name COLLATE NOCASE DESC, @num", "idx_vod_streams_order_name_nocase_desc", ""},
};

constexpr ListingOrder kSeriesOrders[] = {
    {SortCode::Own, "@num, @name", "idx_series_order_num", ", folded_name"},
    {SortCode::AddedNewest, "COALESCE(@last_modified, @release_date, 0) DESC, @num, @name",
     "idx_series_order_changed_desc", ""},
    {SortCode::AddedOldest, "COALESCE(@last_modified, @release_date, 0) ASC, @num, @name", "idx_series_order_changed",
     ""},
    {SortCode::RatingHigh, "COALESCE(@rating, 0) DESC, @num, @name", "idx_series_order_rating_desc", ""},
    {SortCode::RatingLow, "COALESCE(@rating, 0) ASC, @num, @name", "idx_series_order_rating", ""},
    {SortCode::NameAz, "@name COLLATE NOCASE ASC, @num", "idx_series_order_name_nocase", ""},
    {SortCode::NameZa, "@name COLLATE NOCASE DESC, @num", "idx_series_order_name_nocase_desc", ""},
};

constexpr ListingOrder kM3uOrders[] = {
    {SortCode::Own, "@sort_index, @name", "idx_m3u_channels_order_index", ", folded_name"},
    {SortCode::NameAz, "@name COLLATE NOCASE ASC, @sort_index, @id", "idx_m3u_channels_order_name", ""},
    {SortCode::NameZa, "@name COLLATE NOCASE DESC, @sort_index, @id", "idx_m3u_channels_order_name_desc", ""},
};

const ListingTable kLive = {
    "live_streams",
    "ls",
    "stream_id",
    "@stream_id, @num, @name, @stream_type, @stream_icon, @epg_channel_id, @added, @category_id, "
    "@category_ids_json, @custom_sid, @tv_archive, @direct_source, @tv_archive_duration",
    "stream_icon",
    ContentKind::Live,
    kLiveOrders};

const ListingTable kMovies = {
    "vod_streams",
    "vs",
    "stream_id",
    "@stream_id, @num, @name, @title, @year, @stream_type, @stream_icon, @rating, @rating_5based, @added, "
    "@category_id, @category_ids_json, @container_extension, @custom_sid, @direct_source",
    "stream_icon",
    ContentKind::Movie,
    kMovieOrders};

const ListingTable kSeries = {
    "series",
    "s",
    "series_id",
    "@series_id, @num, @name, @title, @year, @stream_type, @cover, @plot, @cast, @director, @genre, "
    "@release_date, @last_modified, @rating, @rating_5based, @backdrop_paths_json, @youtube_trailer, "
    "@episode_run_time, @category_id",
    "cover",
    ContentKind::Series,
    kSeriesOrders};

const ListingTable kM3u = {
    "m3u_channels",
    "m",
    "id",
    "@id, @category_id, @sort_index, @duration, @name, @url, @kind, @season_number, @episode_number, @tvg_id, "
    "@tvg_name, @tvg_logo, @tvg_chno, @tvg_shift, @tvg_language, @tvg_country, @tvg_url, @group_title, "
    "@ext_grp, @extras_json, @http_user_agent, @http_referrer, @http_cookie, @http_headers_json, "
    "@kodi_props_json",
    "tvg_logo",
    std::nullopt,
    kM3uOrders};

} // namespace

const ListingTable &listingTable(ContentKind kind)
{
    switch (kind) {
    case ContentKind::Live: return kLive;
    case ContentKind::Movie: return kMovies;
    case ContentKind::Series: return kSeries;
    }
    return kLive;
}

const ListingTable &m3uListingTable()
{
    return kM3u;
}

const ListingOrder &listingOrder(const ListingTable &table, SortCode code)
{
    for (const ListingOrder &order : table.orders) {
        if (order.code == code)
            return order;
    }
    return table.orders.front();
}

QString withAlias(const char *marked, const QString &alias)
{
    QString text = QString::fromLatin1(marked);
    return text.replace(QLatin1Char('@'), alias.isEmpty() ? QString() : alias + QLatin1Char('.'));
}

QString orderByClause(const ListingTable &table, SortCode code, const QString &alias)
{
    return QStringLiteral(" ORDER BY ") + withAlias(listingOrder(table, code).key, alias);
}

QString qualifiedId(const ListingTable &table)
{
    return QLatin1String(table.alias) + QLatin1Char('.') + QLatin1String(table.idColumn);
}

ListingSource wholeKindSource(const ListingTable &table, const QString &selection)
{
    return {QStringLiteral(" FROM %1 %2").arg(QLatin1String(table.table), QLatin1String(table.alias)) + selection, {}};
}

ListingSource categorySource(const ListingTable &table)
{
    if (!table.kind)
        return wholeKindSource(table, QStringLiteral(" WHERE %1.category_id = ?").arg(QLatin1String(table.alias)));
    // The category's links drive: left to itself SQLite reads every link of
    // the kind through the covering primary key, about 100,000 rows for one
    // category's few thousand. INDEXED BY names the links' own index (part of
    // the first schema), CROSS JOIN keeps them the outer loop whatever the
    // statistics say. The rows then pass the sorter; the panel id breaks ties
    // as the walk in id order did, in a page as in the whole listing.
    return {QStringLiteral(" FROM content_categories cc INDEXED BY idx_content_categories_lookup "
                           "CROSS JOIN %1 %2 ON %3 = cc.xtream_id "
                           "WHERE cc.type = '%4' AND cc.category_id = (SELECT xtream_id FROM categories WHERE id = ?)")
                .arg(QLatin1String(table.table), QLatin1String(table.alias), qualifiedId(table),
                     contentKindText(*table.kind)),
            QStringLiteral(", ") + qualifiedId(table)};
}

QString countStatement(const ListingSource &source)
{
    return QStringLiteral("SELECT COUNT(*)") + source.from;
}

QString pageStatement(const ListingTable &table, SortCode code, const ListingSource &source, bool paged)
{
    const QString alias = QLatin1String(table.alias);
    const QString order = orderByClause(table, code, alias) + source.tieBreak;
    const QString head = QStringLiteral("SELECT ") + withAlias(table.columns, alias);
    if (!paged)
        return head + source.from + order;
    return head + QStringLiteral(" FROM %1 %2").arg(QLatin1String(table.table), alias)
        + QStringLiteral(" WHERE %1.rowid IN (SELECT %1.rowid%2%3 LIMIT ? OFFSET ?)").arg(alias, source.from, order)
        + order;
}

QList<IndexStatement> listingIndexStatements()
{
    QList<IndexStatement> out;
    for (const ListingTable *table : {&kLive, &kMovies, &kSeries, &kM3u}) {
        for (const ListingOrder &order : table->orders) {
            const QString name = QLatin1String(order.index);
            out.append({name,
                        QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2(%3%4)")
                            .arg(name, QLatin1String(table->table), withAlias(order.key, QString()),
                                 QLatin1String(order.extra))});
        }
    }
    return out;
}

} // namespace storage::detail
