#pragma once

// What the slow reads need, kept by the writer in the same transaction as
// each panel rewrite: a trigram index of every kind's folded names for
// search, and the number of items per panel category. Additive tables,
// created at open; a file without them (or one whose content changed behind
// the writer's back) is read the plain way, with the same results.
//
// Validity: the writer records the kind's highest row id beside the aids.
// Every rewrite, clear and import changes it (ids are never reused), so a
// reader that finds another value falls back to the plain statement.

#include <QSet>
#include <QSqlDatabase>
#include <QString>

namespace storage::detail {

// Creates the tables when missing; false when this SQLite cannot (no FTS5).
bool ensureReadAids(QSqlDatabase db);

// Writer side, inside the rewrite's transaction: "live", "movie" or "series".
// A failure is logged and leaves the kind unmarked, so reads fall back.
void refreshReadAids(QSqlDatabase db, const QString &kind);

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
