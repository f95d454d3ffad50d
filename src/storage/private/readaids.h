#pragma once

// What the slow reads need, kept by the writer in the same transaction as
// each panel rewrite: a trigram index of every kind's folded names for
// search, and the number of items per panel category. Additive tables,
// created at open; a file without them (or one whose content changed behind
// the writer's back) is read the plain way, with the same results.
//
// Validity: the writer records the kind's highest row id beside the aids,
// again with every rewrite. A clear or an import changes that id (ids are
// never reused), so a reader that finds another value falls back to the
// plain statement, and the next rewrite builds the aids anew instead of
// editing them.

#include <QHash>
#include <QSet>
#include <QSqlDatabase>
#include <QString>

namespace storage::detail {

// Creates the tables when missing; false when this SQLite cannot (no FTS5).
bool ensureReadAids(QSqlDatabase db);

// Writer side, inside the rewrite's transaction, kind "live", "movie" or
// "series". The rewrite replaces every row of the kind, so it empties the
// aids first (which unmarks them), fills the search index from the rows it
// wrote (fillSearchIndex) and hands the per-category counts of the links
// it wrote to markReadAids, which stores them and marks the aids current.
// A failure is logged and leaves the kind unmarked, so reads fall back.
[[nodiscard]] bool clearReadAids(QSqlDatabase db, const QString &kind);
// Indexes every row of the kind's table in one statement; after a clear.
[[nodiscard]] bool fillSearchIndex(QSqlDatabase db, const QString &kind);
// A rewrite that changes only some rows keeps the search index and edits it
// row by row instead: it only unmarks the aids and drops the counts.
[[nodiscard]] bool unmarkReadAids(QSqlDatabase db, const QString &kind);
// refilled: the index was emptied and filled whole, so its pieces are
// merged once now; an index edited row by row merges as it goes.
void markReadAids(QSqlDatabase db, const QString &kind, const QHash<int, int> &linksPerCategory, bool refilled);
void logReadAidsFailure(const QString &kind);
// Rebuilds the kind's aids from its tables, for writers that change them by
// other means (fixtures, repairs); same transaction rules.
void refreshReadAids(QSqlDatabase db, const QString &kind);
// The kind's trigram table ("search_movie"...); empty for another kind.
[[nodiscard]] QString searchIndexTable(const QString &kind);

// Reader side: the aids of this kind match its table.
[[nodiscard]] bool readAidsValid(QSqlDatabase db, const QString &kind);

// The search index of a kind ("search_live"...), for a needle it can serve
// (at least three characters); empty otherwise.
[[nodiscard]] QString searchIndexFor(QSqlDatabase db, const QString &kind, const QString &needle);
// The FTS5 phrase that matches documents containing needle as a substring.
[[nodiscard]] QString trigramPhrase(const QString &needle);

// Rows of the kind's table outside every excluded category (panel ids):
// the whole count less the items linked to an excluded one, which the link
// index finds without walking the table. -1 when the statement fails.
[[nodiscard]] int countOutsideCategories(QSqlDatabase db, const QString &kind, const QSet<int> &excluded);

} // namespace storage::detail
