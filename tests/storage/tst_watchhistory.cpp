/*
 * Checks the watch history and the playback positions of the store by calling it directly and then
 * looking at both its listings and the raw tables. A play is identified within its kind by a key
 * made from its id or, failing that, its address, and this key decides whether a play renews a
 * row, adds one or is refused. Since plays made in quick succession can share a timestamp, tests
 * that depend on order set the times by hand through the raw connection before listing.
 */
#include "storage/playlistdb.h"
#include "support/testenv.h"
#include "storagefixture.h"

#include <QTest>

using orvanto::test::names;
using orvanto::test::RawDb;
using storage::ContentRow;
using storage::PlaylistDb;

namespace {

// Category and address may be left out, as the id alone identifies a play; tests of plays without
// an id pass 0 and an address.
ContentRow played(const QString &type, int id, const QString &name, const QString &category = {},
                  const QString &url = {})
{
    ContentRow row;
    row.type = type;
    row.xtreamId = id;
    row.name = name;
    row.categoryName = category;
    row.url = url;
    return row;
}

} // namespace

// Every test starts by opening the store and ends by closing it, and fills in its own plays; m_raw
// looks past the store at the rows themselves.
class TestWatchHistory : public QObject, private orvanto::test::StoreFixture {
    Q_OBJECT

private:
    // played_at has millisecond resolution; make the order of plays explicit.
    void age(const QString &type, const QString &name, qint64 playedAt)
    {
        // Finds the row by kind and name, so the name must be the one last recorded and unique
        // within its kind. An update that matches no row is not an error and would leave the time
        // as it was.
        QCOMPARE(m_raw->exec(QStringLiteral("UPDATE watch_history SET played_at = ? WHERE type = ? AND name = ?"),
                             {playedAt, type, name}),
                 QString());
    }

private slots:
    void initTestCase() { m_env = std::make_unique<orvanto::test::TestEnv>(); }
    void init() { QVERIFY(openStore(QStringLiteral("history"))); }
    void cleanup() { QVERIFY(closeStore()); }

    void dedupKeys_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("key");
        QTest::newRow("id wins over address") << 42 << QStringLiteral("http://a") << QStringLiteral("x42");
        QTest::newRow("address only") << 0 << QStringLiteral("http://a") << QStringLiteral("uhttp://a");
        QTest::newRow("neither") << 0 << QString() << QString();
        // A negative id counts as no id, so without an address there is nothing to identify the
        // play and the key stays empty.
        QTest::newRow("negative id, no address") << -1 << QString() << QString();
    }

    void dedupKeys()
    {
        QFETCH(int, id);
        QFETCH(QString, url);
        QFETCH(QString, key);
        const ContentRow row = played(QStringLiteral("live"), id, QStringLiteral("n"), {}, url);
        QCOMPARE(storage::historyDedupKey(row), key);
        // An empty key is refused with false and no row is written, as the count of 0 on the next
        // line confirms.
        QCOMPARE(m_db->recordWatchHistory(row, 10), !key.isEmpty());
        QCOMPARE(m_raw->scalar(QStringLiteral("SELECT COUNT(*) FROM watch_history")).toInt(), key.isEmpty() ? 0 : 1);
        if (!key.isEmpty())
            QCOMPARE(m_raw->scalar(QStringLiteral("SELECT dedup_key FROM watch_history")).toString(), key);
    }

    void replayRenewsInPlace()
    {
        QVERIFY(m_db->recordWatchHistory(played(QStringLiteral("live"), 1, QStringLiteral("One")), 0));
        QVERIFY(m_db->recordWatchHistory(played(QStringLiteral("live"), 2, QStringLiteral("Two")), 0));
        // Puts "Two" ahead of "One", so that the replay below has to change the order to pass.
        age(QStringLiteral("live"), QStringLiteral("One"), 100);
        age(QStringLiteral("live"), QStringLiteral("Two"), 200);
        // Remembered to tell an update from a delete and insert, which would also leave two rows
        // but could give a new id.
        const qint64 id = m_raw->scalar(QStringLiteral("SELECT id FROM watch_history WHERE xtream_id = 1")).toLongLong();
        // Same id, hence the same key "x1", with a new name and address: the row takes over both.
        QVERIFY(m_db->recordWatchHistory(played(QStringLiteral("live"), 1, QStringLiteral("One HD"), {}, QStringLiteral("http://new")), 0));
        QCOMPARE(m_raw->scalar(QStringLiteral("SELECT COUNT(*) FROM watch_history")).toInt(), 2);
        QCOMPARE(m_raw->scalar(QStringLiteral("SELECT id FROM watch_history WHERE xtream_id = 1")).toLongLong(), id);
        const auto rows = m_db->watchHistory(QStringLiteral("live"), {}, 0);
        QCOMPARE(names(rows), (QStringList{QStringLiteral("One HD"), QStringLiteral("Two")}));
        // The play time rose from 100 to the moment of the replay, which is why "One HD" now
        // leads.
        QVERIFY(rows.at(0).addedAt > 200);
        QCOMPARE(rows.at(0).url, QStringLiteral("http://new"));
        QCOMPARE(rows.at(0).id, 1);
        QCOMPARE(rows.at(1).id, 2);
    }

    void pruneKeepsNewestOfOneKind()
    {
        // Other kinds using the same id 1: pruning the movies must leave both alone.
        QVERIFY(m_db->recordWatchHistory(played(QStringLiteral("live"), 1, QStringLiteral("L")), 0));
        QVERIFY(m_db->recordWatchHistory(played(QStringLiteral("episode"), 1, QStringLiteral("E")), 0));
        // Recorded with a limit of 3, which three movies just reach. Their times become 1001, 1002
        // and 1003, so it is settled that M1 is the oldest.
        for (int i = 1; i <= 3; ++i) {
            QVERIFY(m_db->recordWatchHistory(played(QStringLiteral("movie"), i, QStringLiteral("M%1").arg(i)), 3));
            age(QStringLiteral("movie"), QStringLiteral("M%1").arg(i), 1000 + i);
        }
        // The fourth movie keeps its real play time, far later than 1003. One too many is now
        // stored, and M1 is dropped.
        QVERIFY(m_db->recordWatchHistory(played(QStringLiteral("movie"), 4, QStringLiteral("M4")), 3));
        QCOMPARE(names(m_db->watchHistory(QStringLiteral("movie"), {}, 0)),
                 (QStringList{QStringLiteral("M4"), QStringLiteral("M3"), QStringLiteral("M2")}));
        QCOMPARE(m_db->watchHistory(QStringLiteral("live"), {}, 0).size(), 1);
        QCOMPARE(m_db->watchHistory(QStringLiteral("episode"), {}, 0).size(), 1);

        // A limit of 0 turns pruning off: four more on top of the three kept make seven.
        for (int i = 5; i <= 8; ++i)
            QVERIFY(m_db->recordWatchHistory(played(QStringLiteral("movie"), i, QStringLiteral("M%1").arg(i)), 0));
        QCOMPARE(m_db->watchHistory(QStringLiteral("movie"), {}, 0).size(), 7);
    }

    void filterMatchesNameAndCategory_data()
    {
        // Expected names are in list order, newest first, by the times the test assigns.
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("expected");
        // Found through the category alone, as "The Film" does not contain the word. The live play
        // is in the same category but belongs to another kind.
        QTest::newRow("category") << QStringLiteral("drama") << QStringList{QStringLiteral("The Film")};
        // Outer blanks, case and accents are all ignored: "  CAFE " finds "Café Society".
        QTest::newRow("accent folded") << QStringLiteral("  CAFE ") << QStringList{QStringLiteral("Café Society")};
        QTest::newRow("percent literal") << QStringLiteral("100%") << QStringList{QStringLiteral("100% Pure")};
        // Quotes are searched for as characters and do not mark a phrase. No name contains them,
        // so even the right words find nothing.
        QTest::newRow("quotes are plain text") << QStringLiteral("\"the film\"") << QStringList{};
        QTest::newRow("no match") << QStringLiteral("zzz") << QStringList{};
        // Trimmed, the filter is empty, and an empty filter leaves nothing out.
        QTest::newRow("blank filter lists all") << QStringLiteral("  ")
                                                << QStringList{QStringLiteral("100% Pure"), QStringLiteral("Café Society"),
                                                               QStringLiteral("The Film")};
    }

    void filterMatchesNameAndCategory()
    {
        QFETCH(QString, filter);
        QFETCH(QStringList, expected);
        QVERIFY(m_db->recordWatchHistory(played(QStringLiteral("movie"), 1, QStringLiteral("The Film"), QStringLiteral("Drama")), 0));
        QVERIFY(m_db->recordWatchHistory(played(QStringLiteral("movie"), 2, QStringLiteral("Café Society"), QStringLiteral("Comedy")), 0));
        QVERIFY(m_db->recordWatchHistory(played(QStringLiteral("movie"), 3, QStringLiteral("100% Pure"), QStringLiteral("Docs")), 0));
        QVERIFY(m_db->recordWatchHistory(played(QStringLiteral("live"), 4, QStringLiteral("Drama Live"), QStringLiteral("Drama")), 0));
        // Sets the order against the recording order's ties: "100% Pure" at 3 comes first, "The
        // Film" at 1 last.
        age(QStringLiteral("movie"), QStringLiteral("The Film"), 1);
        age(QStringLiteral("movie"), QStringLiteral("Café Society"), 2);
        age(QStringLiteral("movie"), QStringLiteral("100% Pure"), 3);
        QCOMPARE(names(m_db->watchHistory(QStringLiteral("movie"), filter, 0)), expected);
    }

    void listingLimitAndFields()
    {
        // Fills the fields that played() leaves empty, to see that they survive the way into the
        // table and back.
        ContentRow episode = played(QStringLiteral("episode"), 9001, QStringLiteral("S1E1"), QStringLiteral("Crime"));
        episode.seriesId = 300;
        episode.iconUrl = QStringLiteral("icon");
        QVERIFY(m_db->recordWatchHistory(episode, 0));
        QVERIFY(m_db->recordWatchHistory(played(QStringLiteral("episode"), 9002, QStringLiteral("S1E2")), 0));
        QCOMPARE(m_db->watchHistory(QStringLiteral("episode"), {}, 1).size(), 1);
        // A negative limit lists everything, as 0 does in the other tests.
        QCOMPARE(m_db->watchHistory(QStringLiteral("episode"), {}, -1).size(), 2);
        // The lower-case filter picks S1E1 and not S1E2, so the fields checked below belong to the
        // episode filled in above.
        const auto rows = m_db->watchHistory(QStringLiteral("episode"), QStringLiteral("s1e1"), 0);
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.at(0).type, QStringLiteral("episode"));
        QCOMPARE(rows.at(0).xtreamId, 9001);
        QCOMPARE(rows.at(0).seriesId, 300);
        QCOMPARE(rows.at(0).categoryName, QStringLiteral("Crime"));
        QCOMPARE(rows.at(0).iconUrl, QStringLiteral("icon"));
        // An empty kind matches nothing; it does not stand for all kinds.
        QVERIFY(m_db->watchHistory(QString(), {}, 0).isEmpty());
    }

    void removeAndClear()
    {
        QVERIFY(m_db->recordWatchHistory(played(QStringLiteral("live"), 1, QStringLiteral("L1")), 0));
        QVERIFY(m_db->recordWatchHistory(played(QStringLiteral("live"), 0, QStringLiteral("L2"), {}, QStringLiteral("http://l2")), 0));
        QVERIFY(m_db->recordWatchHistory(played(QStringLiteral("movie"), 1, QStringLiteral("M1")), 0));
        // The name is left empty on purpose: the address is enough to find the entry.
        QVERIFY(m_db->removeWatchHistory(played(QStringLiteral("live"), 0, {}, {}, QStringLiteral("http://l2"))));
        // With neither id nor address there is no key, so the removal reports failure and "L1"
        // stays.
        QVERIFY(!m_db->removeWatchHistory(played(QStringLiteral("live"), 0, {})));
        QCOMPARE(names(m_db->watchHistory(QStringLiteral("live"), {}, 0)), QStringList{QStringLiteral("L1")});
        // An empty kind is refused instead of being taken as a request to clear every kind.
        QVERIFY(!m_db->clearWatchHistory(QString()));
        QVERIFY(m_db->clearWatchHistory(QStringLiteral("live")));
        QVERIFY(m_db->watchHistory(QStringLiteral("live"), {}, 0).isEmpty());
        // The movie has the same id as a cleared live entry and must remain.
        QCOMPARE(m_db->watchHistory(QStringLiteral("movie"), {}, 0).size(), 1);
    }

    void unknownKindFailsCleanly()
    {
        // Has to be announced before the call that logs it. The test also fails if the warning
        // never comes, so this checks that the refusal is logged.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^recordWatchHistory failed error=")));
        QVERIFY(!m_db->recordWatchHistory(played(QStringLiteral("series"), 1, QStringLiteral("S")), 5));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^saveWatchProgress failed error=")));
        // Positions accept fewer kinds than the history: "live" can be recorded as a play but has
        // no position to save.
        QVERIFY(!m_db->saveWatchProgress(QStringLiteral("live"), 1, 0, 5, 10));
    }

    void progress()
    {
        // Nothing saved gives an empty result, not a position of zero.
        QVERIFY(!m_db->watchProgress(QStringLiteral("movie"), 7));
        // Without an id or a kind the save returns false; unlike an unknown kind, no warning is
        // announced for these two.
        QVERIFY(!m_db->saveWatchProgress(QStringLiteral("movie"), 0, 0, 1, 2));
        QVERIFY(!m_db->saveWatchProgress(QString(), 7, 0, 1, 2));
        QVERIFY(m_db->saveWatchProgress(QStringLiteral("movie"), 7, 0, 600, 5400));
        auto p = m_db->watchProgress(QStringLiteral("movie"), 7);
        QCOMPARE(p->positionSecs, 600);
        QCOMPARE(p->durationSecs, 5400);
        // The same kind and id overwrite the position, so the table still has one row.
        QVERIFY(m_db->saveWatchProgress(QStringLiteral("movie"), 7, 0, 700, 5400));
        QCOMPARE(m_db->watchProgress(QStringLiteral("movie"), 7)->positionSecs, 700);
        QCOMPARE(m_raw->scalar(QStringLiteral("SELECT COUNT(*) FROM watch_progress")).toInt(), 1);

        // Two episodes in series 50 and one in series 60, so the reads and clears by series have
        // something to leave alone.
        QVERIFY(m_db->saveWatchProgress(QStringLiteral("episode"), 101, 50, 10, 100));
        QVERIFY(m_db->saveWatchProgress(QStringLiteral("episode"), 102, 50, 20, 100));
        QVERIFY(m_db->saveWatchProgress(QStringLiteral("episode"), 201, 60, 30, 100));
        QVERIFY(m_db->saveWatchProgress(QStringLiteral("movie"), 103, 50, 1, 2)); // a movie never counts as an episode
        const auto series = m_db->watchProgressForSeries(50);
        QCOMPARE(series.keys().size(), 2);
        QCOMPARE(series.value(102).positionSecs, 20);
        QVERIFY(!series.contains(103));
        // 0 means no series, which is how movie 7 was saved, so asking for it must not gather such
        // rows.
        QVERIFY(m_db->watchProgressForSeries(0).isEmpty());

        QVERIFY(m_db->clearWatchProgress(QStringLiteral("episode"), 101));
        QVERIFY(!m_db->watchProgress(QStringLiteral("episode"), 101));
        // Refused for the same reason: clearing series 0 could otherwise reach every position
        // saved without a series.
        QVERIFY(!m_db->clearWatchProgressForSeries(0));
        // Episode 101 is already gone, so this removes 102; episode 201 of series 60 must survive.
        QVERIFY(m_db->clearWatchProgressForSeries(50));
        QVERIFY(!m_db->watchProgress(QStringLiteral("episode"), 102));
        QVERIFY(m_db->watchProgress(QStringLiteral("episode"), 201));
        // Unlike the clears above, this spans kinds and series: the movies and episode 201 go
        // together.
        QVERIFY(m_db->clearAllWatchProgress());
        QCOMPARE(m_raw->scalar(QStringLiteral("SELECT COUNT(*) FROM watch_progress")).toInt(), 0);
    }
};

QTEST_GUILESS_MAIN(TestWatchHistory)
#include "tst_watchhistory.moc"
