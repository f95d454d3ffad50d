#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

namespace orvanto::test {

// Makes a store's file behave as on a full disk: SQLite's page limit is set
// to the pages it has and the favourites are filled to the last byte, so the
// next write that needs room fails with SQLITE_FULL, as a full disk makes it
// fail. Filler rows are movie favourites with negative ids, out of any
// catalogue's way. False unless the last filler was refused for want of room.
inline bool fillLikeAFullDisk(const QString &connectionName)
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
    int id = -1;
    bool refused = false;
    for (const int size : {4000, 400, 40, 4, 0}) {
        for (int i = 0; i < 100000; ++i, --id) {
            QSqlQuery insert(db);
            insert.prepare(QStringLiteral("INSERT INTO favorites (type, xtream_id, name, icon_url, url, added_at) "
                                          "VALUES ('movie', ?, ?, '', '', 0)"));
            insert.addBindValue(id);
            insert.addBindValue(QString(size, QLatin1Char('x')));
            if (!insert.exec()) {
                // SQLITE_FULL, primary or extended
                refused = (insert.lastError().nativeErrorCode().toInt() & 0xff) == 13;
                if (!refused)
                    return false;
                break;
            }
        }
    }
    return refused;
}

// Lifts the limit again.
inline void freeTheDisk(const QString &connectionName)
{
    QSqlQuery q(QSqlDatabase::database(connectionName, false));
    q.exec(QStringLiteral("PRAGMA max_page_count = 1073741823"));
}

} // namespace orvanto::test
