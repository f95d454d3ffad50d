#pragma once

#include "storage/records.h"

#include <QHash>
#include <QList>
#include <QMetaType>
#include <QSet>
#include <QSqlDatabase>
#include <QString>

namespace storage {

// One added or removed item of a synchronisation.
struct SyncChangeEntry {
    QString name;
    QString detail; // group title of an M3U channel; empty for other kinds
};

// Changes of one kind; both lists sorted by name when the kind has no more
// changes than a summary lists (beyond that they are only counted).
struct SyncTypeDiff {
    QList<SyncChangeEntry> added;
    QList<SyncChangeEntry> removed;
};

// Changes of one synchronisation: panel kinds, or M3U channels and groups.
struct SyncContentDiff {
    SyncTypeDiff live;
    SyncTypeDiff movies;
    SyncTypeDiff series;
    SyncTypeDiff channels;
    SyncTypeDiff categories;
    // Entries of an M3U document dropped for want of an address: no change
    // of the catalogue, but the summary says so.
    int skippedEntries = 0;

    [[nodiscard]] int totalChanges() const;
    [[nodiscard]] bool hasChanges() const;
    [[nodiscard]] bool isListable() const; // 1 to 2000 changes
};

// Old-side reads run on the writer's connection. Only the known content
// tables and id columns are accepted; anything else reads nothing.
[[nodiscard]] QHash<int, QString> readIdentities(QSqlDatabase db, const QString &table,
                                                 const QString &idColumn);
[[nodiscard]] QSet<QString> readLiveCategoryNames(QSqlDatabase db);
[[nodiscard]] QHash<QString, SyncChangeEntry> readM3uIdentities(QSqlDatabase db);

// What a stored panel row is listed as: its trimmed name, else "#<id>".
[[nodiscard]] QString storedIdentityName(int id, const QString &name);

// What a list row is listed as: live rows by trimmed name, movies and series
// by trimmed name, else trimmed title; else "#<id>".
[[nodiscard]] QString identityOf(const LiveStreamRow &row);
[[nodiscard]] QString identityOf(const VodStreamRow &row);
[[nodiscard]] QString identityOf(const SeriesRow &row);

// Every row by its panel id, named by identityOf; of rows sharing an id the last.
[[nodiscard]] QHash<int, QString> identitiesOf(const QList<LiveStreamRow> &rows);
[[nodiscard]] QHash<int, QString> identitiesOf(const QList<VodStreamRow> &rows);
[[nodiscard]] QHash<int, QString> identitiesOf(const QList<SeriesRow> &rows);

[[nodiscard]] SyncTypeDiff diffIdentities(const QHash<int, QString> &before,
                                          const QHash<int, QString> &after);
[[nodiscard]] SyncTypeDiff diffNames(const QSet<QString> &before, const QSet<QString> &after);
[[nodiscard]] SyncTypeDiff diffM3uChannels(const QHash<QString, SyncChangeEntry> &before,
                                           const QHash<QString, SyncChangeEntry> &after);
// Numeric collation of the default locale: "Channel 2" before "Channel 10".
void sortChangeItems(QList<SyncChangeEntry> &items);

} // namespace storage

Q_DECLARE_METATYPE(storage::SyncContentDiff)
