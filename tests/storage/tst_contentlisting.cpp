/*
 * Checks how PlaylistDb lists, sorts, pages, counts and filters playlist content, against a small
 * catalogue written straight into the store. QtTest calls init() and cleanup() around each test
 * and each data row, so a store is opened and filled, read and then closed, and changes made by
 * one case do not reach the next. Writes go through m_raw and reads through m_db, two handles on
 * the same store that the inherited fixture holds. Tests with a _data() partner take their type,
 * sort code and expected panel ids from its rows. The numbers in the expected lists follow from
 * the values in fillPanel(), so a change there shifts many of them.
 */
#include "storage/playlistdb.h"
#include "support/testenv.h"
#include "storagefixture.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

#include <algorithm>

using orvanto::test::RawDb;
using orvanto::test::sqlNull;
using storage::PlaylistDb;

namespace {

// Reduces rows to their xtreamId in listing order, so one QCOMPARE checks both which rows came
// back and their sequence. For a panel store that is the panel id; for an M3U store it is the
// channel's database id.
QList<int> ids(const QList<storage::ContentRow> &rows)
{
    QList<int> out;
    for (const auto &row : rows)
        out << row.xtreamId;
    return out;
}

} // namespace

// A small panel catalogue where every sort order gives a different answer.
class TestContentListing : public QObject, private orvanto::test::StoreFixture {
    Q_OBJECT

private:
    // Turns a panel category id into the database id that contentFor() and contentCountFor()
    // expect. The type is part of the lookup because panel ids repeat across kinds: 1 is News
    // under live and another category under series.
    int local(int xtreamId, const char *type) const { return m_raw->categoryLocalId(xtreamId, QLatin1String(type)); }

    // Writes rows whose sort keys disagree with each other, so a test can tell which key was used.
    // NULL dates and ratings, an empty direct source, an item in two categories and an item in
    // none are included on purpose, since later tests rely on each of them.
    void fillPanel()
    {
        RawDb &r = *m_raw;
        r.category(1, QStringLiteral("live"), QStringLiteral("News"), 0);
        r.category(2, QStringLiteral("live"), QStringLiteral("Sport"), 1);
        // Drama and Comedy share sort index 0, and Drama is written first. Listing Comedy ahead of
        // it therefore proves that the name breaks the tie, not the order of insertion.
        r.category(10, QStringLiteral("vod"), QStringLiteral("Drama"), 0);
        r.category(11, QStringLiteral("vod"), QStringLiteral("Comedy"), 0);
        r.category(20, QStringLiteral("series"), QStringLiteral("Crime"), 0);
        r.category(1, QStringLiteral("series"), QStringLiteral("Same panel id as News"), 1);

        r.live(101, QStringLiteral("bravo"), 2, QStringLiteral("bravo.tv"), 1, 3, QStringLiteral("http://direct"));
        r.live(102, QStringLiteral("Alpha"), 1, QStringLiteral("alpha.tv"));
        r.live(103, QStringLiteral("charlie"), 3);
        // Differs from 102 by case alone, so the two tie in a name sort that ignores case. The
        // direct source is an empty string rather than absent, which rowFields() tells apart from
        // 102, where none is given.
        r.live(104, QStringLiteral("alpha"), 4, {}, 0, 0, QStringLiteral(""));
        // Naming std::pair on the first element fixes the element type, so the others can be bare
        // braces. Channel 104 is linked twice, to News and to Sport, and so counts once in each.
        for (auto [id, cat] : {std::pair{101, 1}, {102, 1}, {103, 2}, {104, 1}, {104, 2}})
            r.link(QStringLiteral("live"), id, cat);

        r.movie(201, QStringLiteral("Beta"), 1, 300, 5.0);
        // The missing date has to sort as the oldest and read back as 0, while the 9.0 makes this
        // the best rated movie. Newest-first and best-first thus put 202 at opposite ends.
        r.movie(202, QStringLiteral("alpha"), 2, sqlNull(), 9.0, QStringLiteral(""));
        r.movie(203, QStringLiteral("Gamma"), 3, 100, sqlNull());
        r.movie(204, QStringLiteral("Delta"), 4, 200, 7.0);
        for (auto [id, cat] : {std::pair{201, 10}, {202, 10}, {203, 11}, {204, 11}, {204, 10}})
            r.link(QStringLiteral("movie"), id, cat);

        r.series(301, QStringLiteral("Show B"), 1, sqlNull(), 500, 8.0);
        // Last modified is 100 and the release date 900. Because the modified date wins, 302 ranks
        // below 301, which has no modified date and falls back to its release date of 500.
        r.series(302, QStringLiteral("Show A"), 2, 100, 900, sqlNull());
        r.series(303, QStringLiteral("show c"), 3, sqlNull(), sqlNull(), 3.0);
        r.link(QStringLiteral("series"), 301, 20);
        // Series 303 gets no link at all, so a category filter has nothing to match it by and must
        // leave it listed.
        r.link(QStringLiteral("series"), 302, 20);
    }

private slots:
    void initTestCase() { m_env = std::make_unique<orvanto::test::TestEnv>(); }
    void init()
    {
        // QVERIFY returns from init() when the store does not open, so fillPanel() never writes
        // through a handle that is not ready.
        QVERIFY(openStore(QStringLiteral("listing")));
        fillPanel();
    }
    void cleanup() { QVERIFY(closeStore()); }

    void sortOrders_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("sort");
        QTest::addColumn<QList<int>>("expected");
        // Sort code 0 follows the number stored with each channel: 102 has 1, 101 has 2, 103 has 3
        // and 104 has 4.
        QTest::newRow("live own order") << QStringLiteral("live") << 0 << QList<int>{102, 101, 103, 104};
        // Channels are written here without an added date or a rating, and codes 1 and 4 are
        // expected to give the same list as code 0 instead of an empty or arbitrary one.
        QTest::newRow("live added falls back") << QStringLiteral("live") << 1 << QList<int>{102, 101, 103, 104};
        QTest::newRow("live rating falls back") << QStringLiteral("live") << 4 << QList<int>{102, 101, 103, 104};
        QTest::newRow("live name a-z ignores case") << QStringLiteral("live") << 5 << QList<int>{102, 104, 101, 103};
        // Reversing the names does not reverse the tie-break: "Alpha" (102) still comes before
        // "alpha" (104), in ascending id order.
        QTest::newRow("live name z-a") << QStringLiteral("live") << 6 << QList<int>{103, 101, 102, 104};
        QTest::newRow("movie own order") << QStringLiteral("movie") << 0 << QList<int>{201, 202, 203, 204};
        // Added dates are 300, 200 and 100 for 201, 204 and 203; 202 has none and ranks as 0, so
        // it comes last here and first in the oldest-first row.
        QTest::newRow("movie newest") << QStringLiteral("movie") << 1 << QList<int>{201, 204, 203, 202};
        QTest::newRow("movie oldest") << QStringLiteral("movie") << 2 << QList<int>{202, 203, 204, 201};
        QTest::newRow("movie best rated") << QStringLiteral("movie") << 3 << QList<int>{202, 204, 201, 203};
        QTest::newRow("movie worst rated") << QStringLiteral("movie") << 4 << QList<int>{203, 201, 204, 202};
        QTest::newRow("movie name a-z ignores case") << QStringLiteral("movie") << 5 << QList<int>{202, 201, 204, 203};
        QTest::newRow("movie name z-a ignores case") << QStringLiteral("movie") << 6 << QList<int>{203, 204, 201, 202};
        // Sort codes outside the known range, on either side, fall back to own order rather than
        // fail.
        QTest::newRow("movie unknown code") << QStringLiteral("movie") << 99 << QList<int>{201, 202, 203, 204};
        QTest::newRow("movie negative code") << QStringLiteral("movie") << -1 << QList<int>{201, 202, 203, 204};
        // The dates compared are 500 for 301, 100 for 302 and 0 for 303. Ranking by release date
        // first would put 302 on top with its 900.
        QTest::newRow("series newest prefers last_modified") << QStringLiteral("series") << 1 << QList<int>{301, 302, 303};
        QTest::newRow("series oldest") << QStringLiteral("series") << 2 << QList<int>{303, 302, 301};
        QTest::newRow("series best rated") << QStringLiteral("series") << 3 << QList<int>{301, 303, 302};
        QTest::newRow("series name a-z") << QStringLiteral("series") << 5 << QList<int>{302, 301, 303};
        QTest::newRow("series name z-a") << QStringLiteral("series") << 6 << QList<int>{303, 301, 302};
    }

    void sortOrders()
    {
        QFETCH(QString, type);
        QFETCH(int, sort);
        QFETCH(QList<int>, expected);
        // A category of -1 asks for the whole kind, and a limit of -1 for all its rows.
        const auto rows = m_db->contentFor(-1, type, sort, 0, -1);
        QCOMPARE(ids(rows), expected);
        for (int i = 0; i < rows.size(); ++i) {
            // A panel row's id is its position in the listing counted from 1, not the panel id.
            // The category reads back as the -1 that was asked for, even for items linked to real
            // categories.
            QCOMPARE(rows.at(i).id, i + 1);
            QCOMPARE(rows.at(i).type, type);
            QCOMPARE(rows.at(i).categoryId, -1);
        }
        // Paged reads give the same order.
        QCOMPARE(ids(m_db->contentFor(-1, type, sort, 1, 2)), expected.mid(1, 2));
    }

    void paging_data()
    {
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QList<int>>("expected");
        QTest::addColumn<int>("firstId");
        // Offset 2 skips 201 and 202. The first row then has id 3, so positions count from the top
        // of the full listing and do not restart on each page.
        QTest::newRow("second page") << 2 << 2 << QList<int>{203, 204} << 3;
        // The 0 for firstId is a filler: the list is empty, and paging() skips that comparison
        // when there is no first row.
        QTest::newRow("past the end") << 40 << 40 << QList<int>{} << 0;
        QTest::newRow("negative offset starts at the top") << -5 << 2 << QList<int>{201, 202} << 1;
        // Without a positive limit the offset has no effect, so asking for offset 3 still returns
        // all four movies. The next row shows that a limit of 0 behaves like -1.
        QTest::newRow("no limit ignores the offset") << 3 << -1 << QList<int>{201, 202, 203, 204} << 1;
        QTest::newRow("limit 0 is no limit") << 1 << 0 << QList<int>{201, 202, 203, 204} << 1;
    }

    void paging()
    {
        QFETCH(int, offset);
        QFETCH(int, limit);
        QFETCH(QList<int>, expected);
        QFETCH(int, firstId);
        // Passes 0 as the category where sortOrders() passes -1; both mean the whole kind.
        const auto rows = m_db->contentFor(0, QStringLiteral("movie"), 0, offset, limit);
        QCOMPARE(ids(rows), expected);
        if (!rows.isEmpty())
            QCOMPARE(rows.first().id, firstId);
    }

    void rowFields()
    {
        const auto live = m_db->contentFor(-1, QStringLiteral("live"), 0, 0, -1);
        // Own order puts 102 first, so index 1 is channel 101, the one written with a guide id, an
        // archive and a direct source.
        const auto &bravo = live.at(1);
        QCOMPARE(bravo.name, QStringLiteral("bravo"));
        QCOMPARE(bravo.iconUrl, QStringLiteral("icon101"));
        QCOMPARE(bravo.epgChannelId, QStringLiteral("bravo.tv"));
        QVERIFY(bravo.hasArchive);
        QCOMPARE(bravo.archiveDays, 3);
        QCOMPARE(bravo.directSource, std::optional<QString>(QStringLiteral("http://direct")));
        QCOMPARE(bravo.seriesId, 0);
        QVERIFY(bravo.url.isEmpty());
        // An absent direct source must arrive as an empty optional and a stored empty text as a
        // present one. Folding both into an empty string would lose the difference between
        // channels 102 and 104.
        QVERIFY(!live.at(0).directSource.has_value());
        QVERIFY(live.at(3).directSource.has_value()); // empty text stays present
        QVERIFY(!live.at(0).hasArchive);

        const auto movies = m_db->contentFor(-1, QStringLiteral("movie"), 0, 0, -1);
        QCOMPARE(movies.at(0).containerExtension, QStringLiteral("mkv"));
        QCOMPARE(movies.at(0).addedAt, 300);
        // NULL dates and ratings read as zero: movie 202 has no date and movie 203 no rating.
        QCOMPARE(movies.at(1).addedAt, 0);
        QCOMPARE(movies.at(2).rating, 0.0);
        QCOMPARE(movies.at(1).rating, 9.0);

        const auto series = m_db->contentFor(-1, QStringLiteral("series"), 0, 0, -1);
        QCOMPARE(series.at(0).seriesId, 301);
        QCOMPARE(series.at(0).addedAt, 500); // release date when never modified
        QCOMPARE(series.at(1).addedAt, 100);
        QCOMPARE(series.at(0).iconUrl, QStringLiteral("cover301"));
        QVERIFY(!series.at(0).directSource.has_value());

        // liveStreamsFor() returns the fuller channel record. With limit 1 it yields channel 102,
        // whose number is 1; its category id fields stay unset because the links were written
        // separately.
        const auto full = m_db->liveStreamsFor(-1, 0, 0, 1);
        QCOMPARE(full.size(), 1);
        QCOMPARE(*full.at(0).num, 1);
        QVERIFY(!full.at(0).categoryIdsJson);
        QVERIFY(!full.at(0).categoryIds);
    }

    // The category lists are kept between reads: each must follow a commit of
    // another connection, a write of the store's own connection, and a reopen.
    void categoryListsFollowEveryChange()
    {
        // Reads the list through the store on each call, so the comparisons below exercise
        // whatever it kept from the read before.
        const auto names = [this](const char *type) {
            QStringList out;
            for (const auto &row : m_db->categoriesFor(QLatin1String(type)))
                out << row.name;
            return out;
        };
        QCOMPARE(names("live"), (QStringList{"News", "Sport"}));
        QCOMPARE(names("live"), (QStringList{"News", "Sport"})); // asked again, nothing changed
        QCOMPARE(names("vod"), (QStringList{"Comedy", "Drama"}));

        // m_raw writes over its own connection, so the store gets no direct notice of the rename
        // and has to detect the commit by itself.
        QCOMPARE(m_raw->exec("UPDATE categories SET name = 'World news' WHERE xtream_id = 1 AND type = 'live'"),
                 QString());
        QCOMPARE(names("live"), (QStringList{"World news", "Sport"}));
        {
            // Uses the store's own named connection this time, so a check that looks for commits
            // of other connections would not notice the delete. The braces end the query before
            // the store is closed further down.
            QSqlQuery own(QSqlDatabase::database(m_db->connectionName()));
            QVERIFY(own.exec("DELETE FROM categories WHERE type = 'vod' AND xtream_id = 11"));
        }
        QCOMPARE(names("vod"), QStringList{"Drama"});

        // Another playlist's store on the same object starts with nothing kept.
        m_db->close();
        PlaylistDb other;
        QVERIFY(other.open(2, QStringLiteral("listing-other")));
        other.close();
        QVERIFY(m_db->open(1, QStringLiteral("listing-second")));
        // The second store has no categories. Any name here would have been carried over from the
        // playlist that the same object had open before.
        QVERIFY(names("live").isEmpty());
        m_db->close();
        // Both extra stores are closed before their files are deleted. The first one is then
        // opened again, and "World news" shows that the earlier rename was read from the file.
        QVERIFY(PlaylistDb::deleteCacheFile(QStringLiteral("listing-second")));
        QVERIFY(PlaylistDb::deleteCacheFile(QStringLiteral("listing-other")));
        QVERIFY(m_db->open(1, QStringLiteral("listing")));
        QCOMPARE(names("live"), (QStringList{"World news", "Sport"}));
    }

    void categoryListingAndCounts()
    {
        const int news = local(1, "live");
        const int sport = local(2, "live");
        const auto rows = m_db->contentFor(news, QStringLiteral("live"), 0, 0, -1);
        // News holds 102, 101 and 104, in the order of their channel numbers 1, 2 and 4. Channel
        // 103 is linked to Sport alone.
        QCOMPARE(ids(rows), (QList<int>{102, 101, 104}));
        QCOMPARE(rows.first().categoryId, news);
        QCOMPARE(m_db->contentCountFor(news, QStringLiteral("live")), 3);
        QCOMPARE(m_db->contentCountFor(sport, QStringLiteral("live")), 2);
        QCOMPARE(m_db->contentCountFor(-1, QStringLiteral("movie")), 4);
        QCOMPARE(m_db->contentCountFor(local(20, "series"), QStringLiteral("series")), 2);
        // A series category sharing News's panel id must not leak live channels into it.
        QCOMPARE(m_db->contentCountFor(local(1, "series"), QStringLiteral("series")), 0);
        QVERIFY(m_db->contentFor(999, QStringLiteral("live"), 0, 0, -1).isEmpty());
        QCOMPARE(m_db->contentCountFor(999, QStringLiteral("live")), 0);
        QVERIFY(m_db->contentFor(-1, QStringLiteral("episode"), 0, 0, -1).isEmpty());
        QCOMPARE(m_db->contentCountFor(-1, QStringLiteral("episode")), 0);
        // The kind is compared as a whole value. If it were pasted into the statement, the quote
        // would end the literal and the OR would match every row.
        QVERIFY(m_db->contentFor(-1, QStringLiteral("live' OR '1'='1"), 0, 0, -1).isEmpty());

        const auto perCategory = m_db->categoryContentCountsFor(QStringLiteral("vod"));
        // Drama has 201, 202 and 204, and Comedy has 203 and 204. The counts add up to 5 for four
        // movies because 204 is in both, so they cannot be summed into a total.
        QCOMPARE(perCategory.value(local(10, "vod")), 3);
        QCOMPARE(perCategory.value(local(11, "vod")), 2);
        QCOMPARE(perCategory.size(), 2);
        // Per-category counts are asked for by category kind, which is "vod" for movies. The
        // content kind "movie" used by contentFor() finds nothing here, and neither does an empty
        // string.
        QVERIFY(m_db->categoryContentCountsFor(QStringLiteral("movie")).isEmpty());
        QVERIFY(m_db->categoryContentCountsFor(QString()).isEmpty());
        QCOMPARE(m_db->categoryContentCountsFor(QStringLiteral("live")).value(sport), 2);

        const auto counts = m_db->contentCounts();
        QCOMPARE(counts.live, 4);
        QCOMPARE(counts.movies, 4);
        QCOMPARE(counts.series, 3);
        QCOMPARE(counts.m3uChannels, 0);
        QCOMPARE(counts.liveCategories, 2);
        QCOMPARE(counts.vodCategories, 2);
        QCOMPARE(counts.seriesCategories, 2);
        // 4 live, 4 movies and 3 series make 11; items in several categories count once and
        // categories do not count.
        QCOMPARE(m_db->totalContentCount(), 11);
    }

    // One category per kind whose rows tie on most keys and differ in case,
    // written neither in id order nor with their links in it: equal keys
    // fall back to the panel id, in a whole listing and in every page.
    void categoryOrders_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("sort");
        QTest::addColumn<QList<int>>("expected");
        const QString live = QStringLiteral("live");
        const QString movie = QStringLiteral("movie");
        // Channel number decides first (110 has 5, 114 has 9). The three with number 7 are then
        // ordered by name in binary, where "Echo" sorts before "echo", and the two equal names by
        // id: 112, 113, 111.
        QTest::newRow("live own order, binary names") << live << 0 << QList<int>{110, 112, 113, 111, 114};
        QTest::newRow("live name a-z ignores case") << live << 5 << QList<int>{114, 110, 111, 112, 113};
        // All spellings of "echo" are equal once case is ignored, so they stay in ascending id
        // order even when names run from Z to A.
        QTest::newRow("live name z-a ignores case") << live << 6 << QList<int>{110, 111, 112, 113, 114};
        QTest::newRow("movie own order") << movie << 0 << QList<int>{210, 212, 213, 211};
        // 210, 213 and 211 were all added at 50. That tie is settled by own order and not by id
        // alone, which is why 213 ("Echo") precedes 211 ("echo"). 212 has no date and comes last.
        QTest::newRow("movie newest") << movie << 1 << QList<int>{210, 213, 211, 212};
        QTest::newRow("movie oldest") << movie << 2 << QList<int>{212, 210, 213, 211};
        QTest::newRow("movie best rated") << movie << 3 << QList<int>{210, 212, 213, 211};
        QTest::newRow("movie worst rated") << movie << 4 << QList<int>{211, 210, 212, 213};
        QTest::newRow("movie name a-z ignores case") << movie << 5 << QList<int>{210, 211, 212, 213};
        QTest::newRow("movie name z-a ignores case") << movie << 6 << QList<int>{210, 211, 212, 213};
    }

    // A real panel mixes capitals, lower case and brackets: Z-A must not put
    // "[DORCEL] ..." above "Out of Office", nor every lower-case title last.
    void namesIgnoreCase_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("sort");
        QTest::addColumn<QStringList>("expected");
        // A bracket sorts before the lower-case letters but after the capitals. Names compared as
        // lower case put the bracketed title first, while upper-casing them would put it last.
        const QStringList az{QStringLiteral("[DORCEL] Night"), QStringLiteral("amelie"),
                             QStringLiteral("Out of Office"), QStringLiteral("Zorro")};
        QStringList za = az;
        std::reverse(za.begin(), za.end());
        for (const QString &type : {QStringLiteral("movie"), QStringLiteral("series")}) {
            QTest::addRow("%s a-z", qPrintable(type)) << type << 5 << az;
            QTest::addRow("%s z-a", qPrintable(type)) << type << 6 << za;
        }
    }

    void namesIgnoreCase()
    {
        QFETCH(QString, type);
        QFETCH(int, sort);
        QFETCH(QStringList, expected);
        const QStringList stored{QStringLiteral("Out of Office"), QStringLiteral("Zorro"),
                                 QStringLiteral("[DORCEL] Night"), QStringLiteral("amelie")};
        for (int i = 0; i < stored.size(); ++i) {
            // Both kinds get equal dates and ratings, so the name is what separates the rows. Ids
            // from 500 up keep them apart from the catalogue of init(), which the loop below
            // filters out.
            if (type == QLatin1String("movie"))
                m_raw->movie(500 + i, stored.at(i), i, 1, 1.0);
            else
                m_raw->series(500 + i, stored.at(i), i, 1, 1, 1.0);
        }
        QStringList listed;
        for (const storage::ContentRow &row : m_db->contentFor(-1, type, sort, 0, -1))
            if (row.xtreamId >= 500)
                listed << row.name;
        QCOMPARE(listed, expected);
    }

    void categoryOrders()
    {
        QFETCH(QString, type);
        QFETCH(int, sort);
        QFETCH(QList<int>, expected);
        RawDb &r = *m_raw;
        // The new categories hold just the rows written here, so the expected lists are not mixed
        // with the catalogue. 3 and 12 are panel ids, turned into database ids by local() before
        // use.
        r.category(3, QStringLiteral("live"), QStringLiteral("Mixed"), 2);
        r.category(12, QStringLiteral("vod"), QStringLiteral("Mixed"), 2);
        r.live(113, QStringLiteral("Echo"), 7);
        r.live(111, QStringLiteral("echo"), 7);
        r.live(112, QStringLiteral("Echo"), 7);
        r.live(110, QStringLiteral("ECHO"), 5);
        r.live(114, QStringLiteral("delta"), 9);
        for (const int id : {113, 110, 114, 111, 112})
            r.link(QStringLiteral("live"), id, 3);
        r.movie(213, QStringLiteral("Echo"), 7, 50, 6.0);
        r.movie(211, QStringLiteral("echo"), 7, 50, sqlNull());
        r.movie(212, QStringLiteral("Echo"), 7, sqlNull(), 6.0);
        r.movie(210, QStringLiteral("ECHO"), 5, 50, 6.0);
        for (const int id : {213, 210, 211, 212})
            r.link(QStringLiteral("movie"), id, 12);

        const int category = type == QLatin1String("live") ? local(3, "live") : local(12, "vod");
        QCOMPARE(ids(m_db->contentFor(category, type, sort, 0, -1)), expected);
        // Reads the listing again in pages of 1 and of 3 and joins them. Five channels in threes
        // come as 3 and 2. A sort that leaves ties open could repeat or skip a row at a page
        // border.
        for (const int size : {1, 3}) {
            QList<int> paged;
            for (int offset = 0; offset < expected.size(); offset += size)
                paged << ids(m_db->contentFor(category, type, sort, offset, size));
            QCOMPARE(paged, expected);
        }
        QCOMPARE(m_db->contentCountFor(category, type), expected.size());
    }

    void categoriesOfAnItem()
    {
        QStringList names;
        // The item is named by its content kind, "movie", while the categories that come back have
        // type "vod". Passing "vod" as the content kind gives nothing, as checked below.
        for (const auto &c : m_db->categoriesForContent(QStringLiteral("movie"), 204)) {
            QCOMPARE(c.type, QStringLiteral("vod"));
            names << c.name;
        }
        // Sorted here because the test makes no demand on the order in which an item's categories
        // are returned.
        names.sort();
        QCOMPARE(names, (QStringList{QStringLiteral("Comedy"), QStringLiteral("Drama")}));
        const auto news = m_db->categoriesForContent(QStringLiteral("live"), 101);
        QCOMPARE(news.size(), 1);
        QCOMPARE(news.at(0).xtreamId, 1);
        QCOMPARE(news.at(0).type, QStringLiteral("live"));
        QVERIFY(m_db->categoriesForContent(QStringLiteral("vod"), 204).isEmpty());
        QVERIFY(m_db->categoriesForContent(QString(), 204).isEmpty());
        QVERIFY(m_db->categoriesForContent(QStringLiteral("movie"), 0).isEmpty());

        const auto live = m_db->categoriesFor(QStringLiteral("live"));
        QCOMPARE(live.size(), 2);
        QCOMPARE(live.at(0).name, QStringLiteral("News"));
        QCOMPARE(live.at(1).sortIndex, 1);
        const auto vod = m_db->categoriesFor(QStringLiteral("vod"));
        QCOMPARE(vod.at(0).name, QStringLiteral("Comedy")); // same sort index: by name
    }

    void categoryFilter_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("isApi");
        QTest::addColumn<QList<int>>("expected");
        // The sets hold panel ids, so 2 is Sport. Channel 103 is in Sport alone and 104 is also in
        // News; one excluded category is enough to drop an item, which leaves 102 and 101.
        QTest::newRow("locked live sport") << QStringLiteral("live") << true << QList<int>{102, 101};
        // Drama holds 201, 202 and 204. Movie 204 goes as well although Comedy is not hidden.
        QTest::newRow("hidden drama") << QStringLiteral("movie") << true << QList<int>{203};
        // 303 belongs to no category and stays. The unknown id 777 in the same set does no harm.
        QTest::newRow("locked crime") << QStringLiteral("series") << true << QList<int>{303};
        QTest::newRow("panel sets ignored off api") << QStringLiteral("live") << false << QList<int>{102, 101, 103, 104};
    }

    void categoryFilter()
    {
        QFETCH(QString, type);
        QFETCH(bool, isApi);
        QFETCH(QList<int>, expected);
        PlaylistDb::CategoryFilter filter;
        filter.active = true;
        filter.isApi = isApi;
        filter.lockedLive = {2};
        filter.hiddenMovie = {10};
        filter.lockedSeries = {20, 777};
        // Set in all cases to show that M3U groups have no effect on a panel store, not even with
        // isApi false.
        filter.lockedM3u = {1, 2, 3};
        m_db->setCategoryFilter(filter);
        QCOMPARE(ids(m_db->contentFor(-1, type, 0, 0, -1)), expected);
        // The count has to leave out the same rows as the listing, or a pager would expect pages
        // that never fill.
        QCOMPARE(m_db->contentCountFor(-1, type), expected.size());
        // The excluded category's own listing still shows everything in it.
        if (type == QLatin1String("live"))
            QCOMPARE(ids(m_db->contentFor(local(2, "live"), type, 0, 0, -1)), (QList<int>{103, 104}));
        // Counts per category ignore the filter.
        QCOMPARE(m_db->categoryContentCountsFor(QStringLiteral("live")).value(local(2, "live")), 2);
    }

    void filterClauses()
    {
        PlaylistDb::CategoryFilter filter;
        // Category 7 is both locked and hidden. The two sets are merged before the clause is
        // written, so the id appears once in it.
        filter.lockedMovie = {7};
        filter.hiddenMovie = {7};
        m_db->setCategoryFilter(filter);
        QCOMPARE(m_db->categoryFilterClause(QStringLiteral("movie"), QStringLiteral("vs.stream_id")),
                 QStringLiteral("vs.stream_id NOT IN (SELECT xtream_id FROM content_categories WHERE type = 'movie' "
                                "AND category_id IN (7))"));
        // Empty sets give an empty clause, so the caller has no condition to add.
        QVERIFY(m_db->categoryFilterClause(QStringLiteral("live"), QStringLiteral("ls.stream_id")).isEmpty());
        QVERIFY(m_db->m3uCategoryFilterClause(QStringLiteral("category_id")).isEmpty());
        // Kinds and columns outside the known forms never reach a statement.
        QVERIFY(m_db->categoryFilterClause(QStringLiteral("movie') OR 1=1 --"), QStringLiteral("x")).isEmpty());
        QVERIFY(m_db->categoryFilterClause(QStringLiteral("movie"), QStringLiteral("1=1 OR x")).isEmpty());
        filter.isApi = false;
        filter.hiddenM3u = {4};
        m_db->setCategoryFilter(filter);
        QVERIFY(m_db->categoryFilterClause(QStringLiteral("movie"), QStringLiteral("vs.stream_id")).isEmpty());
        // In SQL, NULL NOT IN (4) is NULL and not true, so without the IS NULL part channels that
        // have no group would disappear.
        QCOMPARE(m_db->m3uCategoryFilterClause(QStringLiteral("t.category_id")),
                 QStringLiteral("(t.category_id IS NULL OR t.category_id NOT IN (4))"));
        // Closing keeps the filter.
        m_db->close();
        QCOMPARE(m_db->categoryFilter().hiddenM3u, QSet<int>{4});
    }

    void m3uPlaylist()
    {
        // From here on the store reads its M3U channels instead of the panel tables that init()
        // filled.
        QVERIFY(m_db->setMeta(QStringLiteral("kind"), QStringLiteral("m3u")));
        m_raw->category(0, QStringLiteral("live"), QStringLiteral("G1"));
        QCOMPARE(m_raw->exec(QStringLiteral("INSERT INTO categories (type, name) VALUES ('live', 'G2')")), QString());
        const int g1 = m_raw->scalar(QStringLiteral("SELECT id FROM categories WHERE name = 'G1'")).toInt();
        const int g2 = m_raw->scalar(QStringLiteral("SELECT id FROM categories WHERE name = 'G2'")).toInt();
        const int c = m_raw->m3u(g1, 0, QStringLiteral("zulu"), QStringLiteral("http://z"));
        const int a = m_raw->m3u(g2, 1, QStringLiteral("Alpha"), QStringLiteral("http://a"));
        const int b = m_raw->m3u(g2, 2, QStringLiteral("bravo"), QStringLiteral("http://b"));
        // The empty braces leave the channel without a group, stored as NULL.
        const int none = m_raw->m3u({}, 3, QStringLiteral("loose"), QStringLiteral("http://l"));

        // Asks for movies and still gets the channels, typed "live": on an M3U store the listing
        // does not depend on the kind. Order follows the sort index, 0 to 3.
        auto rows = m_db->contentFor(-1, QStringLiteral("movie"), 0, 0, -1);
        QCOMPARE(ids(rows), (QList<int>{c, a, b, none}));
        QCOMPARE(rows.at(1).type, QStringLiteral("live"));
        // Unlike panel rows, an M3U row has its database id as id, not its position in the
        // listing.
        QCOMPARE(rows.at(1).id, a);
        QCOMPARE(rows.at(1).categoryId, g2);
        QCOMPARE(rows.at(1).url, QStringLiteral("http://a"));
        QCOMPARE(rows.at(1).iconUrl, QStringLiteral("logo.Alpha"));
        QCOMPARE(rows.at(1).epgChannelId, QStringLiteral("tvg.Alpha"));
        QCOMPARE(rows.at(3).categoryId, 0);
        QCOMPARE(ids(m_db->contentFor(-1, QStringLiteral("live"), 5, 0, -1)), (QList<int>{a, b, none, c}));
        QCOMPARE(ids(m_db->contentFor(-1, QStringLiteral("live"), 6, 0, 2)), (QList<int>{c, none}));
        // Channels here have no added date to sort by, so code 1 gives own order.
        QCOMPARE(ids(m_db->contentFor(-1, QStringLiteral("live"), 1, 0, -1)), (QList<int>{c, a, b, none}));
        QCOMPARE(ids(m_db->contentFor(g2, QStringLiteral("series"), 0, 0, -1)), (QList<int>{a, b}));
        QCOMPARE(m_db->contentCountFor(g2, QStringLiteral("series")), 2);

        const auto counts = m_db->categoryContentCountsFor(QStringLiteral("vod"));
        QCOMPARE(counts.value(g1), 1);
        QCOMPARE(counts.value(g2), 2);
        QCOMPARE(counts.value(0), 1); // NULL category reads as 0

        PlaylistDb::CategoryFilter filter;
        filter.isApi = true;
        filter.lockedM3u = {g2};
        m_db->setCategoryFilter(filter);
        // lockedM3u is filled but isApi is true, so all four channels are counted.
        QCOMPARE(m_db->contentCountFor(-1, QStringLiteral("live")), 4); // M3U sets need isApi false
        filter.isApi = false;
        // The live sets are meant for panel stores and must not matter here; the result below
        // comes from lockedM3u alone, which removes Alpha and bravo.
        filter.lockedLive = {1, 2};
        m_db->setCategoryFilter(filter);
        // The channel without a group is in no locked group and stays listed.
        QCOMPARE(ids(m_db->contentFor(-1, QStringLiteral("live"), 0, 0, -1)), (QList<int>{c, none}));
        QCOMPARE(m_db->contentCountFor(-1, QStringLiteral("live")), 2);
        QCOMPARE(ids(m_db->contentFor(g2, QStringLiteral("live"), 0, 0, -1)), (QList<int>{a, b}));

        const auto full = m_db->m3uChannelsFor(g2, 0, 0, -1);
        QCOMPARE(full.size(), 2);
        QCOMPARE(full.at(0).name, QStringLiteral("Alpha"));
        QCOMPARE(full.at(0).sortIndex, 1);
        QCOMPARE(full.at(0).duration, 0.0);
        QCOMPARE(full.at(0).tvgLogo, QStringLiteral("logo.Alpha"));
        QVERIFY(full.at(0).kodiPropsJson.isEmpty());
        // The filter still locks g2 at this point, yet all four channels are counted:
        // contentCounts() does not apply it.
        QCOMPARE(m_db->contentCounts().m3uChannels, 4);
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The moc output is included
// below because the Q_OBJECT class is defined in this .cpp and not in a header.
QTEST_GUILESS_MAIN(TestContentListing)
#include "tst_contentlisting.moc"
