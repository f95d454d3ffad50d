/*
 * Works out what a synchronisation added and removed by comparing identities from before and after
 * it. The read functions take the identities from the database, and identitiesOf takes them from
 * panel rows in memory. The diff functions compare keys only (panel id, category name or channel
 * address) and use the names just for display. An empty result from a read stands for a failed
 * query as well as for an empty table.
 */
#include "storage/syncdiff.h"

#include "logger/logger.h"
#include "storage/private/sqlutil.h"

#include <QCollator>
#include <QLocale>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <numeric>
#include <vector>

namespace storage {

namespace {

// sortListable tests this against one kind, isListable against the sum of all kinds. With 1500
// changed channels and 600 changed categories both kinds are sorted, yet the diff is not listable,
// as 2100 is past the limit.
constexpr int kListableChanges = 2000;

QString idName(int id)
{
    return QStringLiteral("#%1").arg(id);
}

// Serves the row types that carry both a name and a title. A name of blanks counts as missing:
// name "  " with title "Pilot" gives "Pilot", and with no title either, id 7 gives "#7".
template <typename Row>
QString titledName(const Row &row, int id)
{
    if (row.name) {
        const QString name = row.name->trimmed();
        if (!name.isEmpty())
            return name;
    }
    if (row.title) {
        const QString title = row.title->trimmed();
        if (!title.isEmpty())
            return title;
    }
    return idName(id);
}

} // namespace

// A kind added to the struct must join this list too, or hasChanges and isListable will not see
// it. skippedEntries stays out, so a run that only dropped entries has no changes.
int SyncContentDiff::totalChanges() const
{
    int total = 0;
    for (const SyncTypeDiff *diff : {&live, &movies, &series, &channels, &categories})
        total += int(diff->added.size() + diff->removed.size());
    return total;
}

bool SyncContentDiff::hasChanges() const
{
    return totalChanges() > 0;
}

bool SyncContentDiff::isListable() const
{
    const int total = totalChanges();
    return total >= 1 && total <= kListableChanges;
}

namespace {

// A summary lists changes only while they are few; more are only counted, and
// sorting a whole catalogue's names (a first fill) would cost seconds for an
// order nobody reads. A kind past the limit makes the whole diff unlistable.
void sortListable(SyncTypeDiff &diff)
{
    if (diff.added.size() + diff.removed.size() > kListableChanges)
        return;
    sortChangeItems(diff.added);
    sortChangeItems(diff.removed);
}

} // namespace

// Maps each stored id to the name it is listed under. Titles are not read here, so a removed movie
// without a name is listed as "#<id>" even if it has a title; the comparison by id is not
// affected.
QHash<int, QString> readIdentities(QSqlDatabase db, const QString &table, const QString &idColumn)
{
    QHash<int, QString> identities;
    // Table and column are written into the statement: only the known pairs.
    const bool known = (idColumn == QLatin1String("stream_id")
                        && (table == QLatin1String("live_streams") || table == QLatin1String("vod_streams")))
        || (idColumn == QLatin1String("series_id") && table == QLatin1String("series"));
    if (!known) {
        qCWarning(logger::lcDatabase()).noquote()
            << QStringLiteral("identity read failed table=\"%1\" error=\"%2\"").arg(table, QStringLiteral("unknown table"));
        return identities;
    }
    QSqlQuery query(db);
    // Rows are read once from first to last, so the query need not keep the ones already passed.
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT %1, name FROM %2").arg(idColumn, table))) {
        qCWarning(logger::lcDatabase()).noquote()
            << QStringLiteral("identity read failed table=\"%1\" error=\"%2\"").arg(table, detail::errorText(query));
        return identities;
    }
    while (query.next()) {
        // Every stored row counts, whatever its id: the totals count them too.
        const int id = query.value(0).toInt();
        // A NULL name reads as an empty string and so becomes "#<id>".
        identities.insert(id, storedIdentityName(id, query.value(1).toString()));
    }
    return identities;
}

QString storedIdentityName(int id, const QString &name)
{
    const QString trimmed = name.trimmed();
    return trimmed.isEmpty() ? idName(id) : trimmed;
}

// Categories are told apart by trimmed name alone: two live categories of the same name count as
// one, and blank names are left out.
QSet<QString> readLiveCategoryNames(QSqlDatabase db)
{
    QSet<QString> names;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT name FROM categories WHERE type = ?"));
    query.addBindValue(QStringLiteral("live"));
    if (!query.exec()) {
        qCWarning(logger::lcDatabase()).noquote()
            << QStringLiteral("category read failed error=\"%1\"").arg(detail::errorText(query));
        return names;
    }
    while (query.next()) {
        const QString name = query.value(0).toString().trimmed();
        if (!name.isEmpty())
            names.insert(name);
    }
    return names;
}

// Keys each channel by its trimmed address. When rows share an address, the one read last replaces
// the others, so the map can be smaller than the table.
QHash<QString, SyncChangeEntry> readM3uIdentities(QSqlDatabase db)
{
    QHash<QString, SyncChangeEntry> identities;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT url, name, group_title FROM m3u_channels"))) {
        qCWarning(logger::lcDatabase()).noquote()
            << QStringLiteral("m3u identity read failed error=\"%1\"").arg(detail::errorText(query));
        return identities;
    }
    while (query.next()) {
        const QString url = query.value(0).toString().trimmed();
        if (url.isEmpty())
            continue;
        const QString name = query.value(1).toString().trimmed();
        // A channel without a name is listed by its address; the group title travels along as the
        // entry's detail.
        identities.insert(url, {name.isEmpty() ? url : name, query.value(2).toString().trimmed()});
    }
    return identities;
}

QString identityOf(const LiveStreamRow &row)
{
    const QString name = row.name ? row.name->trimmed() : QString();
    return name.isEmpty() ? idName(row.streamId) : name;
}

QString identityOf(const VodStreamRow &row)
{
    return titledName(row, row.streamId);
}

QString identityOf(const SeriesRow &row)
{
    return titledName(row, row.seriesId);
}

namespace {

// The callers spell out Row because it cannot be deduced from a lambda passed for a function
// pointer. Those lambdas must stay free of captures to convert to one.
template <typename Row>
QHash<int, QString> identitiesOfRows(const QList<Row> &rows, int (*id)(const Row &))
{
    QHash<int, QString> identities;
    identities.reserve(rows.size());
    for (const Row &row : rows)
        identities.insert(id(row), identityOf(row));
    return identities;
}

} // namespace

QHash<int, QString> identitiesOf(const QList<LiveStreamRow> &rows)
{
    return identitiesOfRows<LiveStreamRow>(rows, [](const LiveStreamRow &row) { return row.streamId; });
}

QHash<int, QString> identitiesOf(const QList<VodStreamRow> &rows)
{
    return identitiesOfRows<VodStreamRow>(rows, [](const VodStreamRow &row) { return row.streamId; });
}

QHash<int, QString> identitiesOf(const QList<SeriesRow> &rows)
{
    return identitiesOfRows<SeriesRow>(rows, [](const SeriesRow &row) { return row.seriesId; });
}

// Before {1: A, 2: B} and after {2: C, 3: D} give D as added and A as removed. Id 2 is on both
// sides, so its new name is no change. Added items take their name from the new side, removed ones
// from the old.
SyncTypeDiff diffIdentities(const QHash<int, QString> &before, const QHash<int, QString> &after)
{
    SyncTypeDiff diff;
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        if (!before.contains(it.key()))
            diff.added.append({it.value(), QString()});
    }
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (!after.contains(it.key()))
            diff.removed.append({it.value(), QString()});
    }
    sortListable(diff);
    return diff;
}

// The name is the key here, so a renamed category shows up as one removed and one added.
SyncTypeDiff diffNames(const QSet<QString> &before, const QSet<QString> &after)
{
    SyncTypeDiff diff;
    for (const QString &name : after) {
        if (!before.contains(name))
            diff.added.append({name, QString()});
    }
    for (const QString &name : before) {
        if (!after.contains(name))
            diff.removed.append({name, QString()});
    }
    sortListable(diff);
    return diff;
}

// A channel whose address changed is listed as both removed and added, while a new name or group
// at the same address is no change.
SyncTypeDiff diffM3uChannels(const QHash<QString, SyncChangeEntry> &before,
                             const QHash<QString, SyncChangeEntry> &after)
{
    SyncTypeDiff diff;
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        if (!before.contains(it.key()))
            diff.added.append(it.value());
    }
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (!after.contains(it.key()))
            diff.removed.append(it.value());
    }
    sortListable(diff);
    return diff;
}

// Sorts an index list by precomputed keys and then moves the items into that order. Entries whose
// names collate as equal end up in no particular order.
void sortChangeItems(QList<SyncChangeEntry> &items)
{
    // The C locale's collator ignores numeric mode (plain code-unit order), which
    // would list "Channel 10" before "Channel 2"; collate such systems as English.
    QCollator collator = QLocale().language() == QLocale::C
        ? QCollator(QLocale(QLocale::English, QLocale::UnitedStates))
        : QCollator();
    // Must come before the keys are made, since a key keeps the order the collator had when it was
    // built.
    collator.setNumericMode(true);
    // Sort keys order exactly as the collator compares, at a fraction of the
    // cost of comparing the texts each time (a whole catalogue can change).
    std::vector<QCollatorSortKey> keys;
    keys.reserve(size_t(items.size()));
    for (const SyncChangeEntry &item : std::as_const(items))
        keys.push_back(collator.sortKey(item.name));
    std::vector<qsizetype> order(size_t(items.size()));
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(),
              [&keys](qsizetype a, qsizetype b) { return keys[size_t(a)].compare(keys[size_t(b)]) < 0; });
    QList<SyncChangeEntry> sorted;
    sorted.reserve(items.size());
    // Each index occurs once in the order, so no item is moved from twice. For the names C, A, B
    // the order is 1, 2, 0.
    for (const qsizetype i : order)
        sorted.append(std::move(items[i]));
    items = std::move(sorted);
}

} // namespace storage
