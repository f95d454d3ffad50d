#pragma once

#include "storage/playlistdb.h"
#include "storage/userwriter.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

namespace orvanto::test {

// Makes a store's file behave as on a full disk: SQLite's page limit is set
// to the pages it has, then the favourites and the watch positions are
// filled to their last byte, so the next write of either that needs room
// fails with SQLITE_FULL, as a full disk makes it fail. Fillers use negative
// ids, out of any catalogue's way. False unless each filling ended on a
// refusal for want of room. withHistory fills the watch history as well.
inline bool fillLikeAFullDisk(const QString &connectionName, bool withHistory = false)
{
    QSqlDatabase db = QSqlDatabase::database(connectionName, false);
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("PRAGMA page_count")) || !q.next())
        return false;
    const qint64 pages = q.value(0).toLongLong();
    q.finish();
    if (!q.exec(QStringLiteral("PRAGMA max_page_count = %1").arg(pages)))
        return false;
    q.finish();
    int id = 0; // one run of ids over every filling: no filler meets another
    const auto fill = [&db, &id](const QString &sql, int textSize) {
        for (const int last = id - 100000; --id > last;) {
            QSqlQuery insert(db);
            insert.prepare(sql);
            insert.addBindValue(id);
            insert.addBindValue(QString(textSize, QLatin1Char('x')));
            if (!insert.exec())
                return (insert.lastError().nativeErrorCode().toInt() & 0xff) == 13; // SQLITE_FULL
        }
        return false;
    };
    const QString favourite = QStringLiteral(
        "INSERT INTO favorites (type, xtream_id, name, icon_url, url, added_at) VALUES ('movie', ?, ?, '', '', 0)");
    for (const int size : {4000, 400, 40, 4, 0}) {
        if (!fill(favourite, size))
            return false;
    }
    if (!fill(QStringLiteral("INSERT INTO watch_progress (type, xtream_id, series_id, position_secs, duration_secs, "
                             "updated_at) VALUES ('movie', ?, length(?), 0, 0, 0)"),
              0))
        return false;
    if (!withHistory)
        return true;
    const QString entry = QStringLiteral("INSERT INTO watch_history (type, xtream_id, dedup_key, name) "
                                         "SELECT 'episode', v.id, 'filler' || v.id, v.t FROM (SELECT ? AS id, ? AS t) v");
    for (const int size : {400, 40, 0}) {
        if (!fill(entry, size))
            return false;
    }
    return true;
}

// Lifts the limit again and takes the fillers out, so the store can be
// filled once more.
inline void freeTheDisk(const QString &connectionName)
{
    QSqlQuery q(QSqlDatabase::database(connectionName, false));
    q.exec(QStringLiteral("PRAGMA max_page_count = 1073741823"));
    for (const char *table : {"favorites", "watch_progress", "watch_history"})
        q.exec(QStringLiteral("DELETE FROM %1 WHERE xtream_id < 0").arg(QLatin1StringView(table)));
}

// The same for a store whose screens write through its user writer: the
// page limit is per connection, so the writer's connection gets it too
// (before any write asked after this call).
inline bool fillLikeAFullDisk(storage::PlaylistDb &store, bool withHistory = false)
{
    if (!fillLikeAFullDisk(store.connectionName(), withHistory))
        return false;
    store.userWriter()->afterWrites([](storage::PlaylistDb &writer) {
        QSqlQuery q(QSqlDatabase::database(writer.connectionName(), false));
        if (q.exec(QStringLiteral("PRAGMA page_count")) && q.next()) {
            const qint64 pages = q.value(0).toLongLong();
            q.finish();
            q.exec(QStringLiteral("PRAGMA max_page_count = %1").arg(pages));
        }
    });
    return true;
}

inline void freeTheDisk(storage::PlaylistDb &store)
{
    store.userWriter()->afterWrites([](storage::PlaylistDb &writer) {
        QSqlQuery q(QSqlDatabase::database(writer.connectionName(), false));
        q.exec(QStringLiteral("PRAGMA max_page_count = 1073741823"));
    });
    freeTheDisk(store.connectionName());
}

} // namespace orvanto::test
