/*
 * Checks which items count as belonging to a locked category and that watch history leaves them
 * out, keeps to its limit and copes with a null database. One playlist database with a few
 * categories serves all tests, while init() clears settings and history before each row. Locks are
 * set through the parental functions under a playlist and a mode, and history goes through the
 * store's background writer, which recorded() waits for.
 */
#include "app/parentalcontent.h"
#include "settings/parental.h"
#include "storage/playlistdb.h"
#include "support/testenv.h"

#include <QSettings>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

#include <memory>

using storage::ContentRow;

namespace {

ContentRow item(const QString &type, int xtreamId, int seriesId = 0)
{
    ContentRow row;
    row.type = type;
    row.xtreamId = xtreamId;
    row.seriesId = seriesId;
    row.name = QStringLiteral("%1 %2").arg(type).arg(xtreamId);
    return row;
}

} // namespace

class TestParentalContent : public QObject {
    Q_OBJECT
    std::unique_ptr<orvanto::test::TestEnv> m_env;
    // Opened once for the run. The categories in it stay, so tests may change only locks, settings
    // and history.
    std::unique_ptr<storage::PlaylistDb> m_db;

    // Runs on the store's own connection, looked up by name, and binds the values in the order of
    // the question marks.
    void exec(const QString &sql, const QVariantList &binds)
    {
        QSqlQuery q(QSqlDatabase::database(m_db->connectionName()));
        QVERIFY2(q.prepare(sql), qPrintable(q.lastError().text()));
        for (const QVariant &v : binds)
            q.addBindValue(v);
        QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
    }
    // Category by panel id, and the items of one kind that belong to it.
    void category(const QString &type, int xtreamId, const QString &name, const QString &contentType,
                  const QList<int> &items)
    {
        exec(QStringLiteral("INSERT INTO categories (xtream_id, type, name) VALUES (?, ?, ?)"),
             {xtreamId, type, name});
        // The link holds the panel's category id, the same number as in the category row, and the
        // item kind. That kind may differ from the category's: films are "movie" in a "vod"
        // category.
        for (int id : items)
            exec(QStringLiteral("INSERT INTO content_categories (type, xtream_id, category_id) VALUES (?, ?, ?)"),
                 {contentType, id, xtreamId});
    }
    int historyCount(const QString &type) const { return int(m_db->watchHistory(type, QString(), 0).size()); }
    // Records through the store's writer and waits until the entry landed;
    // false only when the store refused it (nothing asked is no refusal).
    bool recorded(storage::PlaylistDb *db, const storage::ContentRow &row, const char *publicId, bool apiMode)
    {
        QObject receiver;
        // Stays unset when the answer never comes, as for an item that is left out; that counts as
        // not refused.
        std::optional<bool> ok;
        iptv::parental::recordWatchHistory(db, row, QString::fromLatin1(publicId), apiMode, &receiver,
                                           [&ok](const storage::WriteAnswer &answer) { ok = answer.ok; });
        // Asks the test's own database rather than the one passed in, because the latter may be
        // null. The wait also keeps the local variables alive until the callback can no longer use
        // them.
        if (!QTest::qWaitFor([this] { return !m_db->userWriter()->hasPending(m_db->filePath()); }))
            return false;
        return ok.value_or(true);
    }

private slots:
    void initTestCase()
    {
        m_env = std::make_unique<orvanto::test::TestEnv>();
        m_db = std::make_unique<storage::PlaylistDb>();
        QVERIFY(m_db->open(1, QStringLiteral("pl")));
        category("series", 30, "Kids", "series", {500});
        category("vod", 40, "Films", "movie", {600});
        category("vod", 41, "Adult", "movie", {601});
        category("live", 12, "News", "live", {700, 701});
        // Channel 701 is in both live categories, so one row can lock the second and expect the
        // channel to be covered.
        category("live", 13, "Late", "live", {701});
    }
    void cleanupTestCase()
    {
        // The database is closed before the environment it was opened in goes away.
        m_db.reset();
        m_env.reset();
    }
    void init()
    {
        // Also drops the locks, so a lock set for one row cannot decide the next.
        m_env->resetSettings();
        for (const char *type : {"live", "movie", "episode"})
            m_db->clearWatchHistory(QLatin1String(type));
    }

    void lockedCategory_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("xtreamId");
        QTest::addColumn<int>("seriesId");
        QTest::addColumn<bool>("lockApi"); // the mode whose list holds the key
        // A key is the category kind, a bar, and then either x with the panel id or n with the
        // name, as in "vod|x41" and "live|nNews".
        QTest::addColumn<QString>("lockKey");
        QTest::addColumn<bool>("apiMode"); // the mode asked about
        QTest::addColumn<bool>("locked");
        // Episode 9001 is in no category itself. It is found through series 500, which is in
        // category 30; the next row has no series and so is never locked.
        QTest::newRow("episode counts as its series") << "episode" << 9001 << 500 << true << "series|x30" << true << true;
        QTest::newRow("episode without series") << "episode" << 9002 << 0 << true << "series|x30" << true << false;
        QTest::newRow("series itself") << "series" << 500 << 0 << true << "series|x30" << true << true;
        QTest::newRow("movie of unlocked category") << "movie" << 600 << 0 << true << "vod|x41" << true << false;
        QTest::newRow("movie keyed as vod") << "movie" << 601 << 0 << true << "vod|x41" << true << true;
        // The same movie and category as the row above, but the key must use the category kind
        // "vod", not the item kind.
        QTest::newRow("movie kind is not a key kind") << "movie" << 601 << 0 << true << "movie|x41" << true << false;
        QTest::newRow("live in second category") << "live" << 701 << 0 << true << "live|x13" << true << true;
        // The two modes keep separate lists: api mode matches by panel id, m3u mode by name, and a
        // lock in one says nothing in the other.
        QTest::newRow("api lock not in m3u mode") << "live" << 700 << 0 << true << "live|x12" << false << false;
        QTest::newRow("m3u lock by name") << "live" << 700 << 0 << false << "live|nNews" << false << true;
        QTest::newRow("name key not used in api mode") << "live" << 700 << 0 << true << "live|nNews" << true << false;
        QTest::newRow("names compared exactly") << "live" << 700 << 0 << false << "live|nnews" << false << false;
        // Zero is no valid panel id and is never reported as locked.
        QTest::newRow("id below 1") << "live" << 0 << 0 << true << "live|x12" << true << false;
    }

    void lockedCategory()
    {
        QFETCH(QString, type);
        QFETCH(int, xtreamId);
        QFETCH(int, seriesId);
        QFETCH(bool, lockApi);
        QFETCH(QString, lockKey);
        QFETCH(bool, apiMode);
        QFETCH(bool, locked);
        iptv::parental::setCategoryLocked("pl", lockApi, lockKey, true);
        QCOMPARE(iptv::parental::isInLockedCategory(m_db.get(), item(type, xtreamId, seriesId), "pl", apiMode),
                 locked);
    }

    void lockedItemsLeaveNoHistory()
    {
        iptv::parental::setCategoryLocked("pl", true, "series|x30", true);
        // Leaving a locked item out is no refusal: the screen tells nothing.
        QVERIFY(recorded(m_db.get(), item("episode", 9001, 500), "pl", true));
        // Movie 600 is in an unlocked category and shows that recording as such works here.
        QVERIFY(recorded(m_db.get(), item("movie", 600), "pl", true));
        QCOMPARE(historyCount("episode"), 0);
        QCOMPARE(historyCount("movie"), 1);

        // The same episode in the m3u mode, where nothing is locked, is recorded.
        QVERIFY(recorded(m_db.get(), item("episode", 9001, 500), "pl", false));
        QCOMPARE(historyCount("episode"), 1);
    }

    void retention_data()
    {
        QTest::addColumn<QVariant>("global");
        QTest::addColumn<QVariant>("playlist");
        QTest::addColumn<int>("kept");
        // 120 entries are recorded and 100 remain when nothing is set.
        QTest::newRow("default") << QVariant() << QVariant() << 100;
        QTest::newRow("playlist value") << QVariant() << QVariant(20) << 20;
        QTest::newRow("application value") << QVariant(50) << QVariant() << 50;
        QTest::newRow("playlist over application") << QVariant(50) << QVariant(20) << 20;
    }

    void retention()
    {
        QFETCH(QVariant, global);
        QFETCH(QVariant, playlist);
        QFETCH(int, kept);
        QSettings s;
        // An invalid QVariant stands for "not set", so the key is left out instead of being
        // written empty.
        if (global.isValid())
            s.setValue("customize/history_retention", global);
        if (playlist.isValid())
            s.setValue("orvanto/playlist/pl/customize/history_retention", playlist);
        // More entries than the highest limit in the table, so every row has something to trim.
        // The ids differ, so no entry replaces another.
        for (int id = 1; id <= 120; ++id)
            QVERIFY(recorded(m_db.get(), item("live", 1000 + id), "pl", true));
        QCOMPARE(historyCount("live"), kept);
        QCOMPARE(historyCount("movie"), 0); // kept per kind
    }

    void nullDatabaseDoesNothing()
    {
        // The lock is set so that the answer "not locked" comes from the missing database and not
        // from a missing lock.
        iptv::parental::setCategoryLocked("pl", true, "series|x30", true);
        QVERIFY(!iptv::parental::isInLockedCategory(nullptr, item("episode", 9001, 500), "pl", true));
        QVERIFY(recorded(nullptr, item("movie", 600), "pl", true));
        QCOMPARE(historyCount("movie"), 0);

        // A row without a kind is not recorded either.
        QVERIFY(recorded(m_db.get(), item(QString(), 600), "pl", true));
        QCOMPARE(historyCount("movie"), 0);
    }
};

QTEST_GUILESS_MAIN(TestParentalContent)
#include "tst_parentalcontent.moc"
