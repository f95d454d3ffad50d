/*
 * Checks PlaylistDb::searchContent(): which names a query finds, how hits are ordered and filled
 * in, and how limits and category filters apply. Before each test and each data row, init() opens
 * a store and writes names that differ in case, accents, ligatures, quotes and LIKE wildcards.
 * Unquoted queries are compared with case and accents folded; a query inside quotes keeps its
 * accents significant. Some tests add rows of their own or switch the store to an M3U playlist
 * first, and cleanup() closes it afterwards.
 */
#include "storage/playlistdb.h"
#include "support/testenv.h"
#include "storagefixture.h"

#include <QTest>

using orvanto::test::names;
using orvanto::test::RawDb;
using storage::PlaylistDb;

class TestContentSearch : public QObject, private orvanto::test::StoreFixture {
    Q_OBJECT

private slots:
    void initTestCase() { m_env = std::make_unique<orvanto::test::TestEnv>(); }
    void init()
    {
        QVERIFY(openStore(QStringLiteral("search")));
        // Rows are numbered in the order they are written, and the expected lists depend on that:
        // hits come back in own order, not by how well they match.
        RawDb &r = *m_raw;
        r.category(1, QStringLiteral("live"), QStringLiteral("News"));
        r.category(2, QStringLiteral("live"), QStringLiteral("Kids"));
        r.category(10, QStringLiteral("vod"), QStringLiteral("Desserts"));
        r.category(30, QStringLiteral("series"), QStringLiteral("Turkish"));
        r.live(1, QStringLiteral("Night News"), 1);
        r.live(2, QStringLiteral("NIGHT NEWS HD"), 2);
        r.live(3, QStringLiteral("Kids Night"), 3);
        // Forms a pair with the next row: a search for "50%" that let the percent sign act as a
        // wildcard would find "Rate 500 club" too. The two snake names do the same for the
        // underscore.
        r.live(4, QStringLiteral("Rate 50% off"), 4);
        r.live(5, QStringLiteral("Rate 500 club"), 5);
        r.live(6, QStringLiteral("snake_case tv"), 6);
        r.live(7, QStringLiteral("snakeXcase tv"), 7);
        r.live(8, QStringLiteral("back\\slash"), 8);
        r.live(9, QStringLiteral("Say \"\" twice"), 9);
        r.link(QStringLiteral("live"), 1, 1);
        r.link(QStringLiteral("live"), 2, 1);
        r.link(QStringLiteral("live"), 3, 2);
        // Channel 4 has no link; its own category_id names it.
        QCOMPARE(r.exec(QStringLiteral("UPDATE live_streams SET category_id = 2 WHERE stream_id = 4")), QString());
        r.movie(20, QStringLiteral("Éclair au chocolat"), 1, {}, {});
        r.movie(21, QStringLiteral("Crème Brûlée"), 2, {}, {});
        r.movie(22, QStringLiteral("ECLAIR"), 3, {}, {});
        r.movie(23, QStringLiteral("Ünique Ärger"), 4, {}, {});
        r.link(QStringLiteral("movie"), 20, 10);
        r.series(30, QStringLiteral("İstanbul Şehri"), 1, {}, {}, {});
        r.series(31, QStringLiteral("Ærø Stories"), 2, {}, {}, {});
        r.link(QStringLiteral("series"), 30, 30);
    }
    void cleanup() { QVERIFY(closeStore()); }

    void matches_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("case folded") << QStringLiteral("night news") << QStringLiteral("live")
                                     << QStringList{QStringLiteral("Night News"), QStringLiteral("NIGHT NEWS HD")};
        // The blanks are trimmed and the accent folded, so the query also finds "ECLAIR". The same
        // word in straight quotes further down finds the accented title alone.
        QTest::newRow("blanks around, accent") << QStringLiteral("  Éclair ") << QStringLiteral("movie")
                                               << QStringList{QStringLiteral("Éclair au chocolat"), QStringLiteral("ECLAIR")};
        QTest::newRow("unaccented finds accented") << QStringLiteral("creme brulee") << QStringLiteral("movie")
                                                   << QStringList{QStringLiteral("Crème Brûlée")};
        QTest::newRow("turkish capitals") << QStringLiteral("ISTANBUL SEHRI") << QStringLiteral("series")
                                          << QStringList{QStringLiteral("İstanbul Şehri")};
        // One stored letter can fold into two: "Æ" becomes "ae" and "ø" becomes "o", so the four
        // letters of the query match the three of "Ærø".
        QTest::newRow("ligature") << QStringLiteral("aero") << QStringLiteral("series")
                                  << QStringList{QStringLiteral("Ærø Stories")};
        // Quoted text meets the names as stored: accents count (LIKE still ignores ASCII case).
        QTest::newRow("curly quotes: unfolded") << QStringLiteral("\u201Cnight news\u201D") << QStringLiteral("live")
                                                << QStringList{QStringLiteral("Night News"), QStringLiteral("NIGHT NEWS HD")};
        QTest::newRow("curly quotes: accents count") << QStringLiteral("\u201CCreme\u201D") << QStringLiteral("movie")
                                                     << QStringList{};
        QTest::newRow("curly quotes: accented needle") << QStringLiteral("\u201CCrème\u201D") << QStringLiteral("movie")
                                                       << QStringList{QStringLiteral("Crème Brûlée")};
        // ...and case counts in no alphabet, as in the unquoted search.
        QTest::newRow("quoted: non-ASCII case folded") << QStringLiteral("\"ünique\"") << QStringLiteral("movie")
                                                       << QStringList{QStringLiteral("Ünique Ärger")};
        QTest::newRow("quoted: capitals find lower case") << QStringLiteral("\u201CÜNIQUE ärger\u201D")
                                                          << QStringLiteral("movie")
                                                          << QStringList{QStringLiteral("Ünique Ärger")};
        QTest::newRow("quoted: accents still count") << QStringLiteral("\"unique\"") << QStringLiteral("movie")
                                                     << QStringList{};
        // The opening and closing marks need not be of the same style to count as quotes.
        QTest::newRow("mixed quotes") << QStringLiteral("\u201CCrème\"") << QStringLiteral("movie")
                                      << QStringList{QStringLiteral("Crème Brûlée")};
        QTest::newRow("straight quotes: exact") << QStringLiteral("\"Éclair\"") << QStringLiteral("movie")
                                                << QStringList{QStringLiteral("Éclair au chocolat")};
        // Nothing stands between the two marks, so they are searched for as text. Treated as an
        // empty phrase they would match every name or none.
        QTest::newRow("two quotes only are a folded needle") << QStringLiteral("\"\"") << QStringLiteral("live")
                                                             << QStringList{QStringLiteral("Say \"\" twice")};
        QTest::newRow("one quote is not quoted") << QStringLiteral("\"") << QStringLiteral("live")
                                                 << QStringList{QStringLiteral("Say \"\" twice")};
        QTest::newRow("percent is literal") << QStringLiteral("50%") << QStringLiteral("live")
                                            << QStringList{QStringLiteral("Rate 50% off")};
        QTest::newRow("underscore is literal") << QStringLiteral("snake_case") << QStringLiteral("live")
                                               << QStringList{QStringLiteral("snake_case tv")};
        // The C++ literal is the three characters k\s. A backslash used as the LIKE escape must
        // itself be escaped, or it would swallow the s.
        QTest::newRow("backslash is literal") << QStringLiteral("k\\s") << QStringLiteral("live")
                                              << QStringList{QStringLiteral("back\\slash")};
        QTest::newRow("sql text is just text") << QStringLiteral("' OR 1=1 --") << QStringLiteral("live") << QStringList{};
        // A query that is empty after trimming finds nothing, where an empty LIKE pattern between
        // wildcards would match the whole kind.
        QTest::newRow("empty query") << QStringLiteral("   ") << QStringLiteral("live") << QStringList{};
        QTest::newRow("unknown kind") << QStringLiteral("night") << QStringLiteral("episode") << QStringList{};
    }

    void matches()
    {
        QFETCH(QString, query);
        QFETCH(QString, type);
        QFETCH(QStringList, expected);
        // Compares the names in order, so a hit in the wrong place fails as well. The limit of -1
        // returns all hits.
        QCOMPARE(names(m_db->searchContent(query, type, -1)), expected);
    }

    void hitFields()
    {
        const auto live = m_db->searchContent(QStringLiteral("rate 50"), QStringLiteral("live"), -1);
        QCOMPARE(live.size(), 2);
        // A panel hit's id is its position among the hits, counted from 1; the panel id is in
        // xtreamId. Channel 4 is thus hit 1.
        QCOMPARE(live.at(0).id, 1);
        QCOMPARE(live.at(1).id, 2);
        QCOMPARE(live.at(0).xtreamId, 4);
        QCOMPARE(live.at(0).categoryName, QStringLiteral("Kids")); // from its own category_id
        QCOMPARE(live.at(0).iconUrl, QStringLiteral("icon4"));
        QCOMPARE(live.at(0).seriesId, 0);
        // No link and no category of its own: the channel is still found, with an empty category
        // name.
        QCOMPARE(live.at(1).categoryName, QString());

        const auto series = m_db->searchContent(QStringLiteral("istanbul"), QStringLiteral("series"), -1);
        QCOMPARE(series.at(0).seriesId, 30);
        QCOMPARE(series.at(0).categoryName, QStringLiteral("Turkish"));
        QCOMPARE(series.at(0).iconUrl, QStringLiteral("cover30"));
        // "eclair au" leaves out the movie named just "ECLAIR", so index 0 is sure to be the
        // linked movie 20.
        QCOMPARE(m_db->searchContent(QStringLiteral("eclair au"), QStringLiteral("movie"), -1).at(0).categoryName,
                 QStringLiteral("Desserts"));
    }

    // A hit opens the same guide, archive and player as the listed row does.
    void hitsCarryTheListedFields_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("query");
        QTest::addColumn<bool>("m3u");
        QTest::newRow("live: guide, archive, direct source") << QStringLiteral("live") << QStringLiteral("erste")
                                                               << false;
        QTest::newRow("movie: extension, rating, added") << QStringLiteral("movie") << QStringLiteral("amelie")
                                                          << false;
        QTest::newRow("series: rating, changed") << QStringLiteral("series") << QStringLiteral("dark") << false;
        QTest::newRow("m3u: guide id") << QStringLiteral("live") << QStringLiteral("erste") << true;
    }

    void hitsCarryTheListedFields()
    {
        QFETCH(QString, type);
        QFETCH(QString, query);
        QFETCH(bool, m3u);
        RawDb &r = *m_raw;
        if (m3u) {
            // Must come before the reads below, since the kind decides which table both the search
            // and the listing use.
            QVERIFY(m_db->setMeta(QStringLiteral("kind"), QStringLiteral("m3u")));
            r.m3u({}, 1, QStringLiteral("DE: Das Erste HEVC"), QStringLiteral("http://erste"));
        } else {
            r.live(40, QStringLiteral("DE: DAS ERSTE HEVC"), 40, QStringLiteral("daserste.de"), 1, 7,
                   QStringLiteral("http://direct/40"));
            // The dates need the LL suffix on platforms with a 32-bit long for their type to be
            // explicit, and they exceed a 32-bit int, so a field cut to that size would show up in
            // the addedAt check.
            r.movie(41, QStringLiteral("Amélie"), 41, 1700000000000LL, 8.1, QString());
            r.series(42, QStringLiteral("Dark"), 42, 1690000000000LL, {}, 8.7);
        }
        const QList<storage::ContentRow> hits = m_db->searchContent(query, type, -1);
        QCOMPARE(hits.size(), 1);
        const storage::ContentRow &hit = hits.at(0);
        // Looks up the same item in the plain listing by xtreamId. If it is missing, listed keeps
        // its defaults and the first comparison after the loop fails.
        storage::ContentRow listed;
        for (const storage::ContentRow &row : m_db->contentFor(-1, type, 0, 0, -1))
            if (row.xtreamId == hit.xtreamId)
                listed = row;
        QCOMPARE(listed.xtreamId, hit.xtreamId);
        // The id is left out of the comparison because it is a position for panel rows: the added
        // channel is hit 1, but row 10 of the live listing after the nine from init().
        QCOMPARE(hit.type, listed.type);
        QCOMPARE(hit.seriesId, listed.seriesId);
        QCOMPARE(hit.name, listed.name);
        QCOMPARE(hit.url, listed.url);
        QCOMPARE(hit.iconUrl, listed.iconUrl);
        QCOMPARE(hit.epgChannelId, listed.epgChannelId);
        QCOMPARE(hit.containerExtension, listed.containerExtension);
        QCOMPARE(hit.rating, listed.rating);
        QCOMPARE(hit.addedAt, listed.addedAt);
        QCOMPARE(hit.hasArchive, listed.hasArchive);
        QCOMPARE(hit.archiveDays, listed.archiveDays);
        QCOMPARE(hit.directSource, listed.directSource);
        // The fixture's values are not the defaults, so equal means carried.
        if (type == QLatin1String("live"))
            QVERIFY(!hit.epgChannelId.isEmpty());
        else
            QVERIFY(hit.rating > 0 && hit.addedAt > 0);
    }

    void limits()
    {
        // "night" occurs in channels 1, 2 and 3, in different case and position, so the full
        // result is 3.
        QCOMPARE(m_db->searchContent(QStringLiteral("night"), QStringLiteral("live"), -1).size(), 3);
        QCOMPARE(m_db->searchContent(QStringLiteral("night"), QStringLiteral("live"), 2).size(), 2);
        // 0 is "no limit" like -1, never "nothing".
        QCOMPARE(m_db->searchContent(QStringLiteral("night"), QStringLiteral("live"), 0).size(), 3);
    }

    void lockedAndHiddenAreNotFound()
    {
        PlaylistDb::CategoryFilter filter;
        // Hides Kids by its panel id. "Kids Night" is linked to it and drops out, which leaves two
        // of the three hits. isApi is not set here, so its default already makes the panel sets
        // count.
        filter.hiddenLive = {2};
        m_db->setCategoryFilter(filter);
        QCOMPARE(names(m_db->searchContent(QStringLiteral("night"), QStringLiteral("live"), -1)),
                 (QStringList{QStringLiteral("Night News"), QStringLiteral("NIGHT NEWS HD")}));
        // With isApi false the same set is ignored and the third hit returns.
        filter.isApi = false;
        m_db->setCategoryFilter(filter);
        QCOMPARE(m_db->searchContent(QStringLiteral("night"), QStringLiteral("live"), -1).size(), 3);
    }

    void m3uPlaylist()
    {
        QVERIFY(m_db->setMeta(QStringLiteral("kind"), QStringLiteral("m3u")));
        QCOMPARE(m_raw->exec(QStringLiteral("INSERT INTO categories (type, name) VALUES ('live', 'Grp')")), QString());
        const int grp = m_raw->scalar(QStringLiteral("SELECT id FROM categories WHERE name = 'Grp'")).toInt();
        // Written first but given sort index 1, while the next channel gets 0. The expected order
        // below shows that the sort index decides, not the insertion.
        const int first = m_raw->m3u(grp, 1, QStringLiteral("Ñoño TV"), QStringLiteral("http://n"));
        m_raw->m3u({}, 0, QStringLiteral("nono plus"), QStringLiteral("http://p"));
        const auto hits = m_db->searchContent(QStringLiteral("nono"), QStringLiteral("live"), -1);
        QCOMPARE(names(hits), (QStringList{QStringLiteral("nono plus"), QStringLiteral("Ñoño TV")}));
        QCOMPARE(m_db->searchContent(QStringLiteral("nono"), QStringLiteral("live"), 0).size(), 2);
        QCOMPARE(hits.at(1).id, first);
        // On an M3U store id and xtreamId are both the channel's database id, and not the hit's
        // position as with panel rows.
        QCOMPARE(hits.at(1).xtreamId, first);
        QCOMPARE(hits.at(1).categoryId, grp);
        QCOMPARE(hits.at(1).categoryName, QStringLiteral("Grp"));
        QCOMPARE(hits.at(1).url, QStringLiteral("http://n"));
        QCOMPARE(hits.at(1).iconUrl, QStringLiteral("logo.Ñoño TV"));
        // M3U channels are found as "live" alone. This differs from contentFor(), which lists them
        // whatever kind is asked for.
        QVERIFY(m_db->searchContent(QStringLiteral("nono"), QStringLiteral("movie"), -1).isEmpty());
        QVERIFY(m_db->searchContent(QStringLiteral("nono"), QStringLiteral("series"), -1).isEmpty());

        PlaylistDb::CategoryFilter filter;
        filter.isApi = false;
        filter.lockedM3u = {grp};
        // The live set is for panel stores and has no effect here. Locking the group removes "Ñoño
        // TV"; the other channel has no group and so stays findable.
        filter.lockedLive = {1, 2};
        m_db->setCategoryFilter(filter);
        QCOMPARE(names(m_db->searchContent(QStringLiteral("nono"), QStringLiteral("live"), -1)),
                 QStringList{QStringLiteral("nono plus")});
    }
};

// Starts the tests without a GUI. The moc file has to follow, as the Q_OBJECT class above has no
// header for moc to work from.
QTEST_GUILESS_MAIN(TestContentSearch)
#include "tst_contentsearch.moc"
