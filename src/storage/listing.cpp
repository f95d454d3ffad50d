/*
 * Builds the SQL text that lists the catalogue tables in a chosen order, as a whole, by offset or
 * by seeking past a known row. Constant tables hold each listing's columns and orders as texts in
 * which '@' marks a column. listingKey turns an order into terms that rank every row, seekParts
 * turns one row's values for those terms into conditions for what follows it, and
 * keyedPageStatement joins both with a source. The index statements come from the same key texts,
 * so a key changed here changes its ORDER BY and its index together. No query runs here: callers
 * bind the source's values first, then the condition's, then limit and offset.
 */
#include "storage/private/listing.h"

#include <QByteArrayView>

namespace storage::detail {

namespace {

// Each index slows every bulk write of its table, so only the orders a deep
// page must not sort have one. An ascending index does not serve its
// descending twin (the tie-breakers stay ascending), hence one per direction.
// The own orders' indexes also carry folded_name, so a search reads names
// from the index alone. Names sort without regard to case in every kind; a
// changed key gets a new index name, so older files build it at open.
constexpr ListingOrder kLiveOrders[] = {
    {SortCode::Own, "@num, @name", "idx_live_streams_order_num", ", @folded_name"},
    {SortCode::NameAz, "@name COLLATE NOCASE ASC, @num, @stream_id", "idx_live_streams_order_name", ""},
    {SortCode::NameZa, "@name COLLATE NOCASE DESC, @num, @stream_id", "idx_live_streams_order_name_desc", ""},
};

// COALESCE makes a missing value rank as 0 and tie with a real 0. It also lets keyTerm see that
// the term is never NULL, which it tells by the closing ", 0)".
constexpr ListingOrder kMovieOrders[] = {
    {SortCode::Own, "@num, @name", "idx_vod_streams_order_num", ", @folded_name"},
    {SortCode::AddedNewest, "COALESCE(@added, 0) DESC, @num, @name", "idx_vod_streams_order_added_desc", ""},
    {SortCode::AddedOldest, "COALESCE(@added, 0) ASC, @num, @name", "idx_vod_streams_order_added", ""},
    {SortCode::RatingHigh, "COALESCE(@rating, 0) DESC, @num, @name", "idx_vod_streams_order_rating_desc", ""},
    {SortCode::RatingLow, "COALESCE(@rating, 0) ASC, @num, @name", "idx_vod_streams_order_rating", ""},
    {SortCode::NameAz, "@name COLLATE NOCASE ASC, @num", "idx_vod_streams_order_name_nocase", ""},
    {SortCode::NameZa, "@name COLLATE NOCASE DESC, @num", "idx_vod_streams_order_name_nocase_desc", ""},
};

// The change orders use the first of the two columns that is not NULL, else 0. The commas inside
// the parentheses don't split the term; markedTerms counts depth for that.
constexpr ListingOrder kSeriesOrders[] = {
    {SortCode::Own, "@num, @name", "idx_series_order_num", ", @folded_name"},
    {SortCode::AddedNewest, "COALESCE(@last_modified, @release_date, 0) DESC, @num, @name",
     "idx_series_order_changed_desc", ""},
    {SortCode::AddedOldest, "COALESCE(@last_modified, @release_date, 0) ASC, @num, @name", "idx_series_order_changed",
     ""},
    {SortCode::RatingHigh, "COALESCE(@rating, 0) DESC, @num, @name", "idx_series_order_rating_desc", ""},
    {SortCode::RatingLow, "COALESCE(@rating, 0) ASC, @num, @name", "idx_series_order_rating", ""},
    {SortCode::NameAz, "@name COLLATE NOCASE ASC, @num", "idx_series_order_name_nocase", ""},
    {SortCode::NameZa, "@name COLLATE NOCASE DESC, @num", "idx_series_order_name_nocase_desc", ""},
};

// The name orders end in the table's own id, so listingKey adds nothing to them; the own order
// gets its tie-break there.
constexpr ListingOrder kM3uOrders[] = {
    {SortCode::Own, "@sort_index, @name", "idx_m3u_channels_order_index", ", @folded_name"},
    {SortCode::NameAz, "@name COLLATE NOCASE ASC, @sort_index, @id", "idx_m3u_channels_order_name", ""},
    {SortCode::NameZa, "@name COLLATE NOCASE DESC, @sort_index, @id", "idx_m3u_channels_order_name_desc", ""},
};

// The column text needs exactly one '@' per column, because columnCount counts the marks.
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

// Without a content kind, categorySource filters on this table's category_id column instead of
// going through content_categories.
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
    // A value with no case above gets the live table, so there is a valid reference to return.
    return kLive;
}

const ListingTable &m3uListingTable()
{
    return kM3u;
}

// A code the table has no order for falls back to its first one: AddedNewest on the channel table
// gives Own. The list must therefore never be empty, and Own should stay at its head.
const ListingOrder &listingOrder(const ListingTable &table, SortCode code)
{
    for (const ListingOrder &order : table.orders) {
        if (order.code == code)
            return order;
    }
    return table.orders.front();
}

// With alias "ls", "@num, @name" becomes "ls.num, ls.name". An empty alias leaves bare names, as
// CREATE INDEX requires. Every '@' is replaced, so these texts can't hold one for another purpose.
QString withAlias(const char *marked, const QString &alias)
{
    QString text = QString::fromLatin1(marked);
    return text.replace(QLatin1Char('@'), alias.isEmpty() ? QString() : alias + QLatin1Char('.'));
}

// Only the order's own key, without the tie-break listingKey adds: rows equal in every term come
// in no fixed order.
QString orderByClause(const ListingTable &table, SortCode code, const QString &alias)
{
    return QStringLiteral(" ORDER BY ") + withAlias(listingOrder(table, code).key, alias);
}

QString qualifiedId(const ListingTable &table)
{
    return QLatin1String(table.alias) + QLatin1Char('.') + QLatin1String(table.idColumn);
}

// The selection is appended as it stands, so it brings its own leading space and WHERE. Whether it
// is empty tells withCondition to continue with AND or to start a WHERE.
ListingSource wholeKindSource(const ListingTable &table, const QString &selection)
{
    return {QStringLiteral(" FROM %1 %2").arg(QLatin1String(table.table), QLatin1String(table.alias)) + selection, {},
            !selection.isEmpty()};
}

// Both forms take one bound value, the category's id. For the panel kinds the subquery first
// translates it to the xtream_id that the links carry.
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
            QStringLiteral(", ") + qualifiedId(table), true, true};
}

namespace {

// The '@'-marked terms of a key text, split at its top-level commas.
QStringList markedTerms(const char *marked)
{
    QStringList terms;
    const QString text = QString::fromLatin1(marked);
    int depth = 0;
    int start = 0;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('('))
            ++depth;
        else if (c == QLatin1Char(')'))
            --depth;
        else if (c == QLatin1Char(',') && depth == 0) {
            terms << text.mid(start, i - start).trimmed();
            start = i + 1;
        }
    }
    // The last term has no comma after it. Empty pieces are dropped because an extra text such as
    // ", @folded_name" starts with a comma, and an order without extras has an empty text.
    terms << text.mid(start).trimmed();
    terms.removeAll(QString());
    return terms;
}

bool isOwnId(const QString &marked, const ListingTable &table)
{
    return marked == QLatin1Char('@') + QLatin1String(table.idColumn);
}

// "@name COLLATE NOCASE DESC" with alias "ls" gives the expression "ls.name COLLATE NOCASE",
// descending. The collation stays in the expression so that seek conditions compare names just as
// ORDER BY sorts them.
KeyTerm keyTerm(QString marked, const QString &alias, const ListingTable &table)
{
    KeyTerm term;
    if (marked.endsWith(QLatin1String(" DESC"))) {
        term.descending = true;
        marked.chop(5);
    } else if (marked.endsWith(QLatin1String(" ASC"))) {
        marked.chop(4);
    }
    const QByteArray plain = marked.toLatin1();
    term.expression = withAlias(plain.constData(), alias);
    // The direction must be gone by now, or the closing ", 0)" would not be found. Any other term
    // counts as nullable; if it never is, the cost is just one more seek part that finds no rows.
    term.nullable = !(marked.startsWith(QLatin1String("COALESCE(")) && marked.endsWith(QLatin1String(", 0)")))
        && !isOwnId(marked, table);
    return term;
}

} // namespace

// The terms must rank every row differently, or a seek could skip or repeat rows that tie. Live
// rows in Own order end as num, name, folded_name, rowid over the whole table, but as num, name,
// stream_id within a category. A key made for one source therefore doesn't fit the other.
QList<KeyTerm> listingKey(const ListingTable &table, SortCode code, const ListingSource &source)
{
    const QString alias = QLatin1String(table.alias);
    const ListingOrder &order = listingOrder(table, code);
    QList<KeyTerm> terms;
    bool unique = false; // the key holds the table's own id
    for (const QString &marked : markedTerms(order.key)) {
        terms << keyTerm(marked, alias, table);
        unique = unique || isOwnId(marked, table);
    }
    if (unique)
        return terms;
    // The tie-break text starts with ", " for appending to a key; mid(2) cuts that off.
    if (!source.tieBreak.isEmpty()) {
        // The panel's id is unique in its table: nothing after it.
        terms << KeyTerm{source.tieBreak.mid(2), false, false};
        return terms;
    }
    // The index's own order: its further columns, then the row id.
    for (const QString &marked : markedTerms(order.extra))
        terms << keyTerm(marked, alias, table);
    terms << KeyTerm{alias + QStringLiteral(".rowid"), false, false};
    return terms;
}

// Flipping every term gives the exact opposite order, so seekParts then finds the rows before a
// key, nearest first.
QList<KeyTerm> reversed(QList<KeyTerm> terms)
{
    for (KeyTerm &term : terms)
        term.descending = !term.descending;
    return terms;
}

// Needs at least one term, else the clause ends after ORDER BY.
QString orderByTerms(const QList<KeyTerm> &terms)
{
    QStringList parts;
    for (const KeyTerm &term : terms)
        parts << term.expression + (term.descending ? QLatin1String(" DESC") : QLatin1String(" ASC"));
    return QStringLiteral(" ORDER BY ") + parts.join(QLatin1String(", "));
}

// Splits "after this row" into ranges that don't overlap, the nearest first. For ascending num,
// name, rowid and the key 5, "A", 9 they are: num 5, name "A", rowid above 9; then num 5, name
// above "A"; then num above 5. Read in turn, they continue the listing. An empty key gives one
// part without a condition, the start; a key of the wrong length gives no parts.
QList<SeekPart> seekParts(const QList<KeyTerm> &terms, const QVariantList &key)
{
    if (key.isEmpty())
        return {SeekPart{}};
    if (key.size() != terms.size())
        return {};
    QList<SeekPart> parts;
    for (qsizetype i = terms.size() - 1; i >= 0; --i) {
        QStringList held;
        QVariantList binds;
        // IS holds a NULL as well as a value, and uses the index as = does.
        for (qsizetype j = 0; j < i; ++j) {
            held << terms.at(j).expression + QStringLiteral(" IS ?");
            binds << key.at(j);
        }
        const KeyTerm &term = terms.at(i);
        const QVariant &value = key.at(i);
        // The held terms' values come first, matching their place in the text. A NULL test has no
        // placeholder, so it must not add a value.
        const auto add = [&](const QString &past, bool bound) {
            SeekPart part{(QStringList(held) << past).join(QLatin1String(" AND ")), binds, int(i)};
            if (bound)
                part.binds << value;
            parts << part;
        };
        // SQLite sorts NULL below every value, so ascending, all rows with a value follow a NULL.
        if (value.isNull()) {
            // Descending, nothing follows a NULL on this term.
            if (!term.descending)
                add(term.expression + QStringLiteral(" IS NOT NULL"), false);
        } else if (term.descending) {
            // Descending, the smaller values come first and the NULLs last, hence two parts in
            // this order. SQL's < never matches NULL, so one condition would lose those rows.
            add(term.expression + QStringLiteral(" < ?"), true);
            if (term.nullable)
                add(term.expression + QStringLiteral(" IS NULL"), false);
        } else {
            // Ascending, the NULLs lie before any value, so it is right that > leaves them out.
            add(term.expression + QStringLiteral(" > ?"), true);
        }
    }
    return parts;
}

// Joins the parts into one condition for uses where their order doesn't matter. The values are
// strung together in the order of the conditions. The parts hold different numbers of terms equal,
// so no held count is carried over.
QList<SeekPart> anyOf(const QList<SeekPart> &parts)
{
    if (parts.size() < 2)
        return parts;
    SeekPart any;
    QStringList conditions;
    for (const SeekPart &part : parts) {
        conditions << QLatin1Char('(') + part.condition + QLatin1Char(')');
        any.binds << part.binds;
    }
    any.condition = conditions.join(QLatin1String(" OR "));
    return {any};
}

namespace {

// The parentheses matter: AND binds tighter than OR, so a condition from anyOf would otherwise let
// in rows from outside the source.
QString withCondition(const ListingSource &source, const QString &condition)
{
    if (condition.isEmpty())
        return source.from;
    return source.from + (source.selective ? QStringLiteral(" AND (") : QStringLiteral(" WHERE (")) + condition
        + QLatin1Char(')');
}

} // namespace

// The live table's text has 13 marks, so in a keyed page its key values start at column index 13.
int columnCount(const ListingTable &table)
{
    return int(QByteArrayView(table.columns).count('@'));
}

// The inner query picks just the page's row ids, and the outer one reads the wide columns for
// those rows alone. IN keeps no order, so the outer query sorts again, by all the terms.
QString keyedPageStatement(const ListingTable &table, const QList<KeyTerm> &terms, const ListingSource &source,
                           const SeekPart &part)
{
    const QString alias = QLatin1String(table.alias);
    const QString order = orderByTerms(terms);
    // Terms held equal order nothing; left in, an expression term (COALESCE)
    // keeps SQLite from seeing that the index already gives the order.
    const QString stretchOrder = orderByTerms(terms.mid(part.held));
    // Each row also returns its key values, one per term and in the same order, which is the form
    // seekParts expects as a key.
    QStringList keyColumns;
    for (const KeyTerm &term : terms)
        keyColumns << term.expression;
    return QStringLiteral("SELECT ") + withAlias(table.columns, alias) + QStringLiteral(", ")
        + keyColumns.join(QLatin1String(", "))
        + QStringLiteral(" FROM %1 %2").arg(QLatin1String(table.table), alias)
        + QStringLiteral(" WHERE %1.rowid IN (SELECT %1.rowid%2%3 LIMIT ? OFFSET ?)")
              .arg(alias, withCondition(source, part.condition), stretchOrder)
        + order;
}

// The inner LIMIT stops the scan early, so a result equal to the limit means "at least this many":
// with 1000 bound, 50,000 matches count as 1000.
QString boundedCountStatement(const ListingSource &source, const QString &condition)
{
    return QStringLiteral("SELECT COUNT(*) FROM (SELECT 1%1 LIMIT ?)").arg(withCondition(source, condition));
}

QString countStatement(const ListingSource &source)
{
    return QStringLiteral("SELECT COUNT(*)") + source.from;
}

// Paged, it takes a limit and an offset after the source's values, and SQLite still steps over the
// skipped rows: offset 1000 with limit 50 walks up to 1050. Unpaged, it takes the source's values
// alone. Both use the same full key, so a page is a true slice of the whole listing.
QString pageStatement(const ListingTable &table, SortCode code, const ListingSource &source, bool paged)
{
    const QString alias = QLatin1String(table.alias);
    const QString order = orderByTerms(listingKey(table, code, source));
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
            // The first live order gives "ON live_streams(num, name, folded_name)". IF NOT EXISTS
            // looks at the name alone, so an index already in the file under that name stays as it
            // is, whatever its columns.
            out.append({name,
                        QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2(%3%4)")
                            .arg(name, QLatin1String(table->table), withAlias(order.key, QString()),
                                 withAlias(order.extra, QString()))});
        }
    }
    return out;
}

} // namespace storage::detail
