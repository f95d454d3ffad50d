#pragma once

#include "storage/records.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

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
    const char *extra; // '@'-marked index columns after the key (for reads from the index alone), or ""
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
    QString tieBreak; // "" (rows read in the order's index) or ", <alias>.<idColumn>"
    bool selective = false; // from holds a WHERE of its own
    bool sorted = false;    // the rows pass the sorter (one category's), not an index in order
};

// The whole table with selection ("" or " WHERE ...") over the table's alias.
[[nodiscard]] ListingSource wholeKindSource(const ListingTable &table, const QString &selection);

// One category's rows, taking the local categories.id as its one bind: panel
// rows through their memberships, read from the category's links first; M3U
// channels by column.
[[nodiscard]] ListingSource categorySource(const ListingTable &table);

// One column of a listing's whole order. The order's own key rarely tells
// every row apart (one number, one rating for many), so the whole order goes
// on with what the rows are read by: the order index's further columns and
// the row id over the whole table, the panel's id within a category.
struct KeyTerm {
    QString expression; // over the alias, with the order's collation: "vs.name COLLATE NOCASE"
    bool descending = false;
    bool nullable = true; // false where the expression cannot be NULL (COALESCE(..., 0), ids)
};

// The whole order of the code's listing over the source, in ORDER BY order.
[[nodiscard]] QList<KeyTerm> listingKey(const ListingTable &table, SortCode code, const ListingSource &source);
// The same order read from its end: every direction turned.
[[nodiscard]] QList<KeyTerm> reversed(QList<KeyTerm> terms);
// " ORDER BY a ASC, b DESC, ..." over the terms.
[[nodiscard]] QString orderByTerms(const QList<KeyTerm> &terms);

// The rows after one row of a listing, as stretches of the order that follow
// each other: the row's values held on all terms but the last, then past the
// last; held on all but the last two, past the one before; and so on. Each
// stretch is a run of one index (equal leading columns, then a range on one),
// so reading from a row costs the page, not the rows before it. NULLs sort
// first ascending and last descending, as in SQLite's ORDER BY.
struct SeekPart {
    QString condition; // "" for the whole listing (no row to start from)
    QVariantList binds;
    int held = 0; // leading terms held equal: the stretch is ordered by the rest
};
// key: the terms' values of the row to start after; empty for the listing's
// start. A key of another length (another order's) gives no parts.
[[nodiscard]] QList<SeekPart> seekParts(const QList<KeyTerm> &terms, const QVariantList &key);

// All the stretches as one: for rows that pass the sorter anyway (one
// category's), where each stretch would cost a walk of the whole category.
// No parts give no parts.
[[nodiscard]] QList<SeekPart> anyOf(const QList<SeekPart> &parts);

// A page of one stretch: the table's columns, then the terms' values (the
// key of each row), in the terms' order. Binds: the source's own, the part's,
// then LIMIT and OFFSET.
[[nodiscard]] QString keyedPageStatement(const ListingTable &table, const QList<KeyTerm> &terms,
                                         const ListingSource &source, const SeekPart &part);
// How many rows one stretch has, up to a bound (its last bind).
[[nodiscard]] QString boundedCountStatement(const ListingSource &source, const QString &condition);
// The number of columns keyedPageStatement reads before the key.
[[nodiscard]] int columnCount(const ListingTable &table);

// "SELECT COUNT(*)" over the source.
[[nodiscard]] QString countStatement(const ListingSource &source);

// A page of rows in the code's whole order (listingKey). With paged true the statement takes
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
