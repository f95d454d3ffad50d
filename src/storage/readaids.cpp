#include "storage/private/readaids.h"

#include "logger/logger.h"
#include "storage/playlistdb.h"
#include "storage/private/sqlutil.h"

#include <QSqlQuery>
#include <QVariant>

using namespace Qt::StringLiterals;

namespace storage::detail {

namespace {

struct AidKind {
    const char *kind;
    const char *table;
    const char *idColumn;
    const char *searchTable;
};

// FTS5's own defaults, restored once a rewrite's index is complete.
constexpr int kDefaultAutomerge = 4;
constexpr int kDefaultHashBytes = 1024 * 1024;
// While an index is filled whole, its terms are gathered in memory up to
// this size before a piece is written: at FTS5's 1 MB a large catalogue
// makes hundreds of pieces that the final merge reads and writes again.
constexpr int kFillHashBytes = 64 * 1024 * 1024;

// Only these names are ever written into statements.
constexpr AidKind kKinds[] = {
    {"live", "live_streams", "stream_id", "search_live"},
    {"movie", "vod_streams", "stream_id", "search_movie"},
    {"series", "series", "series_id", "search_series"},
};

const AidKind *kindFor(const QString &kind)
{
    for (const AidKind &k : kKinds) {
        if (kind == QLatin1String(k.kind))
            return &k;
    }
    return nullptr;
}

QString markerKey(const AidKind &k)
{
    return u"read_aids_"_s + QLatin1String(k.kind);
}

// The table's highest row id as text, "0" when empty.
QString highestId(QSqlDatabase db, const AidKind &k)
{
    QSqlQuery q(db);
    if (!q.exec(u"SELECT IFNULL(MAX(id), 0) FROM %1"_s.arg(QLatin1String(k.table))) || !q.next())
        return {};
    return q.value(0).toString();
}

bool exec(QSqlDatabase db, const QString &sql, const QString &bound = {})
{
    QSqlQuery q(db);
    if (!q.prepare(sql))
        return false;
    if (!bound.isNull())
        q.addBindValue(bound);
    return q.exec();
}

} // namespace

bool ensureReadAids(QSqlDatabase db)
{
    bool ok = exec(db, u"CREATE TABLE IF NOT EXISTS category_link_counts (type TEXT NOT NULL, category_id INTEGER "
                       "NOT NULL, n INTEGER NOT NULL, PRIMARY KEY (type, category_id))"_s);
    for (const AidKind &k : kKinds) {
        ok = exec(db, u"CREATE VIRTUAL TABLE IF NOT EXISTS %1 USING fts5(folded_name, content='', "
                      "columnsize=0, tokenize='trigram')"_s.arg(QLatin1String(k.searchTable)))
            && ok;
    }
    if (!ok)
        qCWarning(logger::lcDatabase()).noquote() << "read aids unavailable reason=\"create failed\"";
    return ok;
}

QString searchIndexTable(const QString &kind)
{
    const AidKind *k = kindFor(kind);
    return k ? QLatin1String(k->searchTable) : QString();
}

void logReadAidsFailure(const QString &kind)
{
    qCWarning(logger::lcDatabase()).noquote() << u"read aids refresh failed kind=%1"_s.arg(kind);
}

bool unmarkReadAids(QSqlDatabase db, const QString &kind)
{
    const AidKind *k = kindFor(kind);
    if (!k)
        return false;
    // Unmarked first: whatever fails below leaves the reads on the plain path.
    const bool ok = exec(db, u"DELETE FROM meta WHERE key = ?"_s, markerKey(*k))
        && exec(db, u"DELETE FROM category_link_counts WHERE type = ?"_s, kind);
    if (!ok)
        logReadAidsFailure(kind);
    return ok;
}

bool clearReadAids(QSqlDatabase db, const QString &kind)
{
    const AidKind *k = kindFor(kind);
    if (!k || !unmarkReadAids(db, kind))
        return false;
    const QString search = QLatin1String(k->searchTable);
    // The index is filled whole before anyone reads it: merging its pieces
    // as it grows costs more than one merge at the end (markReadAids).
    const bool ok = exec(db, u"INSERT INTO %1(%1) VALUES('delete-all')"_s.arg(search))
        && exec(db, u"INSERT INTO %1(%1, rank) VALUES('automerge', 0)"_s.arg(search))
        && exec(db, u"INSERT INTO %1(%1, rank) VALUES('hashsize', %2)"_s.arg(search).arg(kFillHashBytes));
    if (!ok)
        logReadAidsFailure(kind);
    return ok;
}

void markReadAids(QSqlDatabase db, const QString &kind, const QHash<int, int> &linksPerCategory, bool refilled)
{
    const AidKind *k = kindFor(kind);
    if (!k)
        return;
    const QString search = QLatin1String(k->searchTable);
    bool ok = !refilled
        || (exec(db, u"INSERT INTO %1(%1) VALUES('optimize')"_s.arg(search))
            && exec(db, u"INSERT INTO %1(%1, rank) VALUES('automerge', %2)"_s.arg(search).arg(kDefaultAutomerge))
            && exec(db, u"INSERT INTO %1(%1, rank) VALUES('hashsize', %2)"_s.arg(search).arg(kDefaultHashBytes)));
    if (ok) {
        QSqlQuery insert(db);
        ok = insert.prepare(u"INSERT INTO category_link_counts (type, category_id, n) VALUES (?, ?, ?)"_s);
        for (auto it = linksPerCategory.constBegin(); ok && it != linksPerCategory.constEnd(); ++it) {
            insert.bindValue(0, kind);
            insert.bindValue(1, it.key());
            insert.bindValue(2, it.value());
            ok = insert.exec();
        }
    }
    const QString highest = ok ? highestId(db, *k) : QString();
    if (highest.isEmpty()
        || !exec(db, u"INSERT INTO meta (key, value) VALUES ('%1', ?) ON CONFLICT(key) DO UPDATE SET value = "
                     "excluded.value"_s.arg(markerKey(*k)),
                 highest)) {
        logReadAidsFailure(kind);
    }
}

bool fillSearchIndex(QSqlDatabase db, const QString &kind)
{
    const AidKind *k = kindFor(kind);
    return k
        && exec(db, u"INSERT INTO %1(rowid, folded_name) SELECT id, IFNULL(folded_name, '') FROM %2"_s.arg(
                        QLatin1String(k->searchTable), QLatin1String(k->table)));
}

void refreshReadAids(QSqlDatabase db, const QString &kind)
{
    const AidKind *k = kindFor(kind);
    if (!k || !clearReadAids(db, kind))
        return;
    QHash<int, int> counts;
    QSqlQuery q(db);
    q.prepare(u"SELECT category_id, COUNT(*) FROM content_categories WHERE type = ? GROUP BY category_id"_s);
    q.addBindValue(kind);
    const bool ok = fillSearchIndex(db, kind) && q.exec();
    while (ok && q.next())
        counts.insert(q.value(0).toInt(), q.value(1).toInt());
    if (!ok) {
        logReadAidsFailure(kind);
        return;
    }
    markReadAids(db, kind, counts, true);
}

bool readAidsValid(QSqlDatabase db, const QString &kind)
{
    const AidKind *k = kindFor(kind);
    if (!k)
        return false;
    QSqlQuery q(db);
    q.prepare(u"SELECT value FROM meta WHERE key = ?"_s);
    q.addBindValue(markerKey(*k));
    if (!q.exec() || !q.next())
        return false;
    const QString marker = q.value(0).toString();
    return !marker.isEmpty() && marker == highestId(db, *k);
}

QString trigramPhrase(const QString &needle)
{
    QString quoted = needle;
    quoted.replace(QLatin1Char('"'), u"\"\""_s);
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString searchIndexFor(QSqlDatabase db, const QString &kind, const QString &needle)
{
    // Fewer than three characters make no trigram: the plain scan serves them.
    if (needle.size() < 3 || !readAidsValid(db, kind))
        return {};
    // A text found in many names is found soonest by the ordered scan itself;
    // the index pays off for the rare ones, where the scan walks everything.
    constexpr int kRare = 1000;
    const QString index = QLatin1String(kindFor(kind)->searchTable);
    QSqlQuery probe(db);
    probe.prepare(u"SELECT COUNT(*) FROM (SELECT rowid FROM %1 WHERE %1 MATCH ? LIMIT %2)"_s.arg(index).arg(kRare));
    probe.addBindValue(trigramPhrase(needle));
    if (!probe.exec() || !probe.next() || probe.value(0).toInt() >= kRare)
        return {};
    return index;
}

int countOutsideCategories(QSqlDatabase db, const QString &kind, const QSet<int> &excluded)
{
    const AidKind *k = kindFor(kind);
    if (!k)
        return -1;
    const QString table = QLatin1String(k->table);
    const QString id = QLatin1String(k->idColumn);
    // An item counts once however many excluded categories hold it, and only
    // when it is in the table (ids are unique there).
    QSqlQuery q(db);
    // Driven from the link index: only the excluded categories' links are read.
    const QString sql = u"SELECT (SELECT COUNT(*) FROM %1) - (SELECT COUNT(DISTINCT cc.xtream_id) FROM "
                        "content_categories cc WHERE cc.type = '%3' AND cc.category_id IN (%4) AND EXISTS "
                        "(SELECT 1 FROM %1 t WHERE t.%2 = cc.xtream_id))"_s.arg(table, id, kind, joinIds(excluded));
    if (!q.exec(sql) || !q.next()) {
        warn("countOutsideCategories", q);
        return -1;
    }
    return q.value(0).toInt();
}

} // namespace storage::detail
