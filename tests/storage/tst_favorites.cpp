/*
 * Tests how the store keeps, renews, lists and removes favourites, each test on a store that init
 * opens and cleanup closes. Writes go through m_db, the store under test, while m_raw runs plain
 * SQL on the same data to plant categories, set times or count rows without trusting the store's
 * own reads. Most rows come from item(), whose texts follow from its arguments, so a check can
 * tell which add a stored value came from.
 */
#include "storage/playlistdb.h"
#include "support/testenv.h"
#include "storagefixture.h"

#include <QTest>

using orvanto::test::RawDb;
using storage::ContentRow;
using storage::PlaylistDb;

namespace {

ContentRow item(const QString &type, int id, const QString &name = {})
{
    ContentRow row;
    row.type = type;
    row.xtreamId = id;
    row.name = name;
    row.iconUrl = QStringLiteral("icon:") + name;
    row.url = QStringLiteral("http://s/%1").arg(id);
    return row;
}

} // namespace

// QObject has to stay the first base, as moc requires; m_env, m_db and m_raw come from the
// fixture.
class TestFavorites : public QObject, private orvanto::test::StoreFixture {
    Q_OBJECT

private slots:
    void initTestCase() { m_env = std::make_unique<orvanto::test::TestEnv>(); }
    // Qt Test runs this before every test function and every data row, so ids start at 1 and
    // counts at 0 each time.
    void init() { QVERIFY(openStore(QStringLiteral("favs"))); }
    void cleanup() { QVERIFY(closeStore()); }

    void rejectsRowsWithoutKey_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("id");
        QTest::newRow("id 0") << QStringLiteral("movie") << 0;
        QTest::newRow("negative id") << QStringLiteral("movie") << -3;
        QTest::newRow("no kind") << QString() << 5;
    }

    void rejectsRowsWithoutKey()
    {
        QFETCH(QString, type);
        QFETCH(int, id);
        QVERIFY(!m_db->addFavorite(item(type, id)));
        // Counting in the table itself shows that the refused add wrote nothing, not merely that
        // it returned false.
        QCOMPARE(m_raw->scalar(QStringLiteral("SELECT COUNT(*) FROM favorites")).toInt(), 0);
    }

    void unknownKindFailsCleanly()
    {
        // The expected message must be announced before the call, and the test fails if it never
        // comes. This row has both a kind and a positive id, so it gets past the key check and
        // fails later, with a warning.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^addFavorite failed error=")));
        QVERIFY(!m_db->addFavorite(item(QStringLiteral("episode"), 5)));
        QVERIFY(m_db->favoritesFor(QStringLiteral("episode")).isEmpty());
    }

    void addTwiceRenews()
    {
        QVERIFY(m_db->addFavorite(item(QStringLiteral("movie"), 1, QStringLiteral("First"))));
        QVERIFY(m_db->addFavorite(item(QStringLiteral("movie"), 2, QStringLiteral("Second"))));
        // Two quick adds could carry equal times, so fixed ones settle the order: 20 for movie 2
        // puts it ahead of movie 1 with 10.
        QCOMPARE(m_raw->exec(QStringLiteral("UPDATE favorites SET added_at = 10 WHERE xtream_id = 1")), QString());
        QCOMPARE(m_raw->exec(QStringLiteral("UPDATE favorites SET added_at = 20 WHERE xtream_id = 2")), QString());
        QCOMPARE(m_db->favoritesFor(QStringLiteral("movie")).at(0).xtreamId, 2);

        // Adding the same kind and id again updates the row in place: the count stays 2, the texts
        // change, and the new time lifts movie 1 from second to first.
        QVERIFY(m_db->addFavorite(item(QStringLiteral("movie"), 1, QStringLiteral("First renamed"))));
        QCOMPARE(m_raw->scalar(QStringLiteral("SELECT COUNT(*) FROM favorites")).toInt(), 2);
        const auto rows = m_db->favoritesFor(QStringLiteral("movie"));
        QCOMPARE(rows.at(0).xtreamId, 1);
        QCOMPARE(rows.at(0).name, QStringLiteral("First renamed"));
        QVERIFY(rows.at(0).addedAt > 20);
        // The row id survives the renewal; deleting and inserting again would have given movie 1 a
        // new one.
        QCOMPARE(rows.at(0).id, 1);
        QCOMPARE(rows.at(1).id, 2);
        QCOMPARE(rows.at(0).seriesId, 0);
        QCOMPARE(rows.at(0).url, QStringLiteral("http://s/1"));
        QCOMPARE(rows.at(0).iconUrl, QStringLiteral("icon:First renamed"));
    }

    void nullTextsStoreEmpty()
    {
        ContentRow bare;
        bare.type = QStringLiteral("live");
        bare.xtreamId = 9;
        QVERIFY(m_db->addFavorite(bare));
        // In SQL a comparison with NULL is never true, so a count of 1 proves that the three unset
        // strings were stored as '' and not as NULL.
        QCOMPARE(m_raw->scalar(QStringLiteral("SELECT COUNT(*) FROM favorites WHERE name = '' AND icon_url = '' AND url = ''")).toInt(), 1);
    }

    void keysAndRemoval()
    {
        QVERIFY(m_db->addFavorite(item(QStringLiteral("live"), 5)));
        QVERIFY(m_db->addFavorite(item(QStringLiteral("live"), 6)));
        // Series 5 shares its number with live 5; removing the live one below must leave it alone,
        // since kind and id together form the key.
        QVERIFY(m_db->addFavorite(item(QStringLiteral("series"), 5)));
        QCOMPARE(m_db->favoriteKeys(QStringLiteral("live")), (QSet<int>{5, 6}));
        QVERIFY(m_db->isFavorite(QStringLiteral("series"), 5));
        QVERIFY(!m_db->isFavorite(QStringLiteral("movie"), 5));
        QVERIFY(m_db->removeFavorite(QStringLiteral("live"), 5));
        QVERIFY(m_db->removeFavorite(QStringLiteral("live"), 12345)); // not a favourite: still true
        QVERIFY(!m_db->removeFavorite(QString(), 6));
        QCOMPARE(m_db->favoriteKeys(QStringLiteral("live")), QSet<int>{6});
        // A series favourite carries its own id as seriesId as well, where a movie has 0.
        QCOMPARE(m_db->favoritesFor(QStringLiteral("series")).at(0).seriesId, 5);
        QVERIFY(m_db->clearFavorites());
        for (const char *kind : {"live", "movie", "series"})
            QVERIFY(m_db->favoriteKeys(QLatin1String(kind)).isEmpty());
    }

    void lockedCategoryHidesFromListOnly()
    {
        m_raw->category(10, QStringLiteral("vod"), QStringLiteral("Horror"));
        m_raw->category(11, QStringLiteral("vod"), QStringLiteral("Family"));
        m_raw->link(QStringLiteral("movie"), 1, 10);
        // Movie 3 gets no link, so it stands for a favourite without a category: its category name
        // is empty and no lock can reach it.
        m_raw->link(QStringLiteral("movie"), 2, 11);
        QVERIFY(m_db->addFavorite(item(QStringLiteral("movie"), 1, QStringLiteral("Scary"))));
        QVERIFY(m_db->addFavorite(item(QStringLiteral("movie"), 2, QStringLiteral("Cute"))));
        QVERIFY(m_db->addFavorite(item(QStringLiteral("movie"), 3, QStringLiteral("Loose"))));

        auto rows = m_db->favoritesFor(QStringLiteral("movie"));
        QCOMPARE(rows.size(), 3);
        for (const auto &row : rows) {
            if (row.xtreamId == 2)
                QCOMPARE(row.categoryName, QStringLiteral("Family"));
            if (row.xtreamId == 3)
                QCOMPARE(row.categoryName, QString());
        }

        PlaylistDb::CategoryFilter filter;
        // Category 10 holds only movie 1, so the list drops from 3 rows to 2, yet the two key
        // lookups below still report movie 1 as a favourite.
        filter.lockedMovie = {10};
        m_db->setCategoryFilter(filter);
        rows = m_db->favoritesFor(QStringLiteral("movie"));
        QCOMPARE(rows.size(), 2);
        for (const auto &row : rows)
            QVERIFY(row.xtreamId != 1);
        QVERIFY(m_db->isFavorite(QStringLiteral("movie"), 1));
        QVERIFY(m_db->favoriteKeys(QStringLiteral("movie")).contains(1));

        filter.isApi = false; // M3U playlists list every favourite
        m_db->setCategoryFilter(filter);
        QCOMPARE(m_db->favoritesFor(QStringLiteral("movie")).size(), 3);
    }

    void m3uFavouritesUseChannelIds()
    {
        QVERIFY(m_db->setMeta(QStringLiteral("kind"), QStringLiteral("m3u")));
        // The helper returns the id of the new channel row, and that same id must come back as the
        // favourite's key.
        const int channel = m_raw->m3u({}, 0, QStringLiteral("Chan"), QStringLiteral("http://c"));
        const auto rows = m_db->contentFor(-1, QStringLiteral("live"), 0, 0, -1);
        QVERIFY(m_db->addFavorite(rows.at(0)));
        QCOMPARE(m_db->favoriteKeys(QStringLiteral("live")), QSet<int>{channel});
        QCOMPARE(m_db->favoritesFor(QStringLiteral("live")).at(0).url, QStringLiteral("http://c"));
    }
};

QTEST_GUILESS_MAIN(TestFavorites)
#include "tst_favorites.moc"
