#pragma once

#include "storage/records.h"

#include <QList>
#include <QString>

#include <span>

namespace storage::detail {

// One listing order of a table. The key is written once, with every column
// marked '@' where the table alias goes: the ORDER BY is the key with the
// alias, the order's index the key without it, so the two cannot drift apart
// (SQLite uses an expression index only for the very same expression).
struct ListingOrder {
    SortCode code;
    const char *key;
    const char *index; // an index whose leading columns are the key
    const char *extra; // index columns after the key (for reads from the index alone), or ""
};

// Everything a statement over one catalogue table is made from.
struct ListingTable {
    const char *table; // "vod_streams"
    const char *alias; // "vs"
    const char *idColumn; // the panel's id ("stream_id"); "id" for M3U channels
    const char *columns; // the page's column list, '@'-marked, in the row reader's order
    const char *iconColumn;
    std::optional<ContentKind> kind; // none for M3U channels
    std::span<const ListingOrder> orders; // the first is the own order
};

[[nodiscard]] const ListingTable &listingTable(ContentKind kind);
[[nodiscard]] const ListingTable &m3uListingTable();

// The order a code asks for; an order the table does not have is its own order.
[[nodiscard]] const ListingOrder &listingOrder(const ListingTable &table, SortCode code);

// The '@'-marked text with alias ("vs.name"); an empty alias gives bare columns.
[[nodiscard]] QString withAlias(const char *marked, const QString &alias);

// " ORDER BY ..." over the given alias.
[[nodiscard]] QString orderByClause(const ListingTable &table, SortCode code, const QString &alias);

// "<alias>.<idColumn>".
[[nodiscard]] QString qualifiedId(const ListingTable &table);

// The rows a listing reads: its FROM clause with the selection, and what
// follows the order's own key in its ORDER BY.
struct ListingSource {
    QString from;     // " FROM ... [WHERE ...]"
    QString tieBreak; // "" or ", <alias>.<idColumn>"
};

// The whole table with selection ("" or " WHERE ...") over the table's alias.
[[nodiscard]] ListingSource wholeKindSource(const ListingTable &table, const QString &selection);

// One category's rows, taking the local categories.id as its one bind: panel
// rows through their memberships, read from the category's links first; M3U
// channels by column.
[[nodiscard]] ListingSource categorySource(const ListingTable &table);

// "SELECT COUNT(*)" over the source.
[[nodiscard]] QString countStatement(const ListingSource &source);

// A page of rows in the code's order. With paged true the statement takes
// LIMIT and OFFSET binds after the source's own: it picks the page's row ids
// first (the sort keys only, from the order's index) and then reads just
// those rows, so a deep page does not carry every skipped row's columns
// through the sorter. Rows and order are those of the plain statement.
[[nodiscard]] QString pageStatement(const ListingTable &table, SortCode code, const ListingSource &source,
                                    bool paged);

// CREATE INDEX IF NOT EXISTS statements of every listing order, by index name.
struct IndexStatement {
    QString name;
    QString sql;
};
[[nodiscard]] QList<IndexStatement> listingIndexStatements();

} // namespace storage::detail
