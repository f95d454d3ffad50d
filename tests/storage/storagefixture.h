/*
 * Gives a test a fresh playlist store and fills its tables with plain SQL over a second
 * connection, past the store's own writing code. StoreFixture opens the store first and then
 * points a RawDb at its file; closing goes the other way round and deletes the file. The insert
 * helpers go through RawDb::exec(), which keeps prepared statements for reuse, so these have to be
 * gone before the connection is removed. The free functions at the end help tests wait for writer
 * tasks, compare listings and bind nulls.
 */
#pragma once

#include "storage/folding.h"
#include "storage/playlistdb.h"
#include "support/testenv.h"

#include <QFuture>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QVariant>
#include <QVariantList>

#include <memory>

namespace orvanto::test {

// A second connection to a store's file, standing in for the writer thread:
// tests fill tables through it the way synchronisation does.
class RawDb {
public:
    // The object's address makes the connection name unique among living objects, so several can
    // be open at once.
    explicit RawDb(const QString &path)
        : m_name(QStringLiteral("raw_%1").arg(quintptr(this)))
    {
        auto db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(path);
        m_ok = db.open();
        if (m_ok) {
            QSqlQuery q(db);
            // Waits up to 5 seconds for a lock held by another connection, where SQLite would
            // otherwise fail at once as busy.
            q.exec(QStringLiteral("PRAGMA busy_timeout = 5000"));
        }
    }
    ~RawDb()
    {
        // The kept queries use the connection, and so does the local handle in the inner block.
        // Both must be gone before removeDatabase(), which otherwise warns that the connection is
        // still in use.
        m_prepared.clear();
        {
            auto db = QSqlDatabase::database(m_name, false);
            if (db.isOpen())
                db.close();
        }
        QSqlDatabase::removeDatabase(m_name);
    }
    RawDb(const RawDb &) = delete;
    RawDb &operator=(const RawDb &) = delete;

    [[nodiscard]] bool ok() const { return m_ok; }
    // Looks the connection up by name without opening it; a handle must not be kept beyond this
    // object's life.
    [[nodiscard]] QSqlDatabase db() const { return QSqlDatabase::database(m_name, false); }

    // Runs one statement; an empty message means success.
    QString exec(const QString &sql, const QVariantList &binds = {}) const
    {
        // Prepared once per text: fixtures insert thousands of rows, and in the
        // sanitizer build preparing each anew costs most of their time.
        auto found = m_prepared.find(sql);
        if (found == m_prepared.end()) {
            QSqlQuery q(db());
            // A statement that fails to prepare is not kept, so the same text is tried afresh next
            // time.
            if (!q.prepare(sql))
                return q.lastError().text() + QStringLiteral(" in ") + sql;
            found = m_prepared.insert(sql, q);
        }
        QSqlQuery &q = *found;
        // A kept statement still holds the values of its last run, so binds has to cover every
        // placeholder on each call.
        for (int i = 0; i < binds.size(); ++i)
            q.bindValue(i, binds.at(i));
        const bool done = q.exec();
        // Read before finish(), which clears the query's last error.
        const QString error = done ? QString() : q.lastError().text() + QStringLiteral(" in ") + sql;
        // Reset, so that no statement holds a read snapshot or a lock.
        q.finish();
        return error;
    }

    // A failed statement and an empty result both give an invalid QVariant, which toInt() turns
    // into 0. The query is local, so its read lock ends with the call.
    [[nodiscard]] QVariant scalar(const QString &sql, const QVariantList &binds = {}) const
    {
        QSqlQuery q(db());
        q.prepare(sql);
        for (const QVariant &v : binds)
            q.addBindValue(v);
        if (!q.exec() || !q.next())
            return {};
        return q.value(0);
    }

    // The handle is a temporary, but the transaction belongs to the named connection and covers
    // the exec() calls up to commit().
    bool transaction() { return db().transaction(); }
    bool commit() { return db().commit(); }

    void category(int xtreamId, const QString &type, const QString &name, int sortIndex = 0)
    {
        // In this and the other void helpers a failed QCOMPARE marks the test as failed but
        // normally returns from the helper alone, so the caller carries on.
        QCOMPARE(exec(QStringLiteral("INSERT INTO categories (xtream_id, type, name, sort_index) VALUES (?, ?, ?, ?)"),
                      {xtreamId, type, name, sortIndex}),
                 QString());
    }
    // Both values are needed, as the same xtream_id can occur under another type; 0 means no such
    // row.
    int categoryLocalId(int xtreamId, const QString &type) const
    {
        return scalar(QStringLiteral("SELECT id FROM categories WHERE xtream_id = ? AND type = ?"), {xtreamId, type})
            .toInt();
    }
    // The column tests pass the category's xtream_id here, not its local id. They also link films
    // as "movie" although their category has the type "vod".
    void link(const QString &type, int xtreamId, int categoryId)
    {
        QCOMPARE(exec(QStringLiteral("INSERT INTO content_categories (type, xtream_id, category_id) VALUES (?, ?, ?)"),
                      {type, xtreamId, categoryId}),
                 QString());
    }
    void live(int streamId, const QString &name, int num, const QString &epg = {}, int archive = 0,
              int archiveDays = 0, const QVariant &directSource = {})
    {
        // The icon follows from the id, so stream 7 gets "icon7". An omitted epg is a null string
        // and is bound as NULL, like an omitted directSource.
        QCOMPARE(exec(QStringLiteral("INSERT INTO live_streams (stream_id, num, name, folded_name, stream_icon, "
                                     "epg_channel_id, tv_archive, tv_archive_duration, direct_source) "
                                     "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                      {streamId, num, name, storage::foldForSearch(name), QStringLiteral("icon%1").arg(streamId),
                       epg, archive, archiveDays, directSource}),
                 QString());
    }
    // The nullable columns are QVariants, so {} stores NULL where a plain number would store 0.
    void movie(int streamId, const QString &name, int num, const QVariant &added, const QVariant &rating,
               const QVariant &directSource = {})
    {
        QCOMPARE(exec(QStringLiteral("INSERT INTO vod_streams (stream_id, num, name, folded_name, stream_icon, added, "
                                     "rating, container_extension, direct_source) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                      {streamId, num, name, storage::foldForSearch(name), QStringLiteral("poster%1").arg(streamId),
                       added, rating, QStringLiteral("mkv"), directSource}),
                 QString());
    }
    void series(int seriesId, const QString &name, int num, const QVariant &lastModified,
                const QVariant &releaseDate, const QVariant &rating)
    {
        QCOMPARE(exec(QStringLiteral("INSERT INTO series (series_id, num, name, folded_name, cover, last_modified, "
                                     "release_date, rating) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                      {seriesId, num, name, storage::foldForSearch(name), QStringLiteral("cover%1").arg(seriesId),
                       lastModified, releaseDate, rating}),
                 QString());
    }
    // Returns the channel's id.
    int m3u(const QVariant &categoryLocalId, int sortIndex, const QString &name, const QString &url,
            const QString &group = {})
    {
        const QString err = exec(QStringLiteral("INSERT INTO m3u_channels (category_id, sort_index, name, folded_name, "
                                                "url, tvg_id, tvg_logo, group_title) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                                 {categoryLocalId, sortIndex, name, storage::foldForSearch(name), url,
                                  QStringLiteral("tvg.") + name, QStringLiteral("logo.") + name, group});
        // QCOMPARE needs a void function, so a failed insert is reported as -1 and the caller has
        // to check.
        if (!err.isEmpty())
            return -1;
        // SQLite keeps this value per connection, so inserts by the store itself cannot disturb
        // it, but it must be read before the next insert here.
        return scalar(QStringLiteral("SELECT last_insert_rowid()")).toInt();
    }
    void programme(const QString &channel, qint64 start, const QVariant &stop, const QString &title,
                   const QVariant &description = {})
    {
        QCOMPARE(exec(QStringLiteral("INSERT INTO epg_programmes (channel_id, start_utc, stop_utc, title, description) "
                                     "VALUES (?, ?, ?, ?, ?)"),
                      {channel, start, stop, title, description}),
                 QString());
    }

private:
    QString m_name;
    bool m_ok = false;
    // Mutable so that the const exec() can fill it. It gains an entry for each new text, so values
    // belong in binds and not in the SQL.
    mutable QHash<QString, QSqlQuery> m_prepared; // by statement text, on this connection
};

// A store on a fresh file with the raw connection beside it, for test classes
// that open one per test function (init) and delete it after (cleanup), so no
// test sees another's rows.
class StoreFixture {
protected:
    // The path is asked for only once the store is open. After a false return, closeStore() can
    // still be called, as it copes with either pointer being null.
    [[nodiscard]] bool openStore(const QString &publicId)
    {
        m_publicId = publicId;
        m_db = std::make_unique<storage::PlaylistDb>();
        if (!m_db->open(1, publicId))
            return false;
        m_raw = std::make_unique<RawDb>(m_db->filePath());
        return m_raw->ok();
    }
    [[nodiscard]] bool closeStore()
    {
        // Both connections are closed before the file is deleted, since some platforms refuse to
        // delete an open file.
        m_raw.reset();
        m_db.reset();
        return storage::PlaylistDb::deleteCacheFile(m_publicId);
    }

    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<storage::PlaylistDb> m_db;
    // Declared last of the three, so it is destroyed first even when closeStore() was not called.
    std::unique_ptr<RawDb> m_raw;

private:
    // Kept here because the deletion needs it after m_db is gone.
    QString m_publicId;
};

// A writer task's result, once it has run.
template <typename T>
T resultOf(QFuture<T> future)
{
    // Blocks this thread without running its event loop, so a task that needs that loop to finish
    // would hang here.
    future.waitForFinished();
    return future.result();
}

// The names of rows in their order, to compare a listing in one line.
inline QStringList names(const QList<storage::ContentRow> &rows)
{
    QStringList out;
    for (const auto &row : rows)
        out << row.name;
    return out;
}

inline QVariant sqlNull()
{
    // A valid variant of string type that holds null, which a bind writes as SQL NULL.
    return QVariant(QMetaType::fromType<QString>());
}

} // namespace orvanto::test
