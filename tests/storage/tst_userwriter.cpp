/*
 * Drives the store's user writes through a queue while the database file is locked, full, closing
 * or being destroyed, and checks what the reads, the callbacks and the file itself then show. Most
 * tests follow one path: a raw connection opens a write transaction, favourites, history,
 * positions or settings are asked through the UserWriter, the store is read while they wait, and a
 * commit lets them land. A second raw connection sees committed rows, which tells a pending write
 * from a stored one. The table-driven tests describe their writes as small scripts and compare
 * text snapshots of the reads.
 */
#include "storage/playlistdb.h"
#include "storage/userwriter.h"
#include "support/fulldisk.h"
#include "support/logcapture.h"
#include "support/testenv.h"
#include "storagefixture.h"

#include <QTest>

#include <QSemaphore>

#include <algorithm>
#include <tuple>

using orvanto::test::LogCapture;
using orvanto::test::RawDb;
using storage::ContentRow;
using storage::PlaylistDb;
using storage::UserWriter;
using storage::WriteAnswer;

namespace {

ContentRow item(const QString &type, int id, const QString &name, int seriesId = 0)
{
    ContentRow row;
    row.type = type;
    row.xtreamId = id;
    row.seriesId = seriesId;
    row.name = name;
    row.iconUrl = QStringLiteral("icon:") + name;
    row.url = QStringLiteral("http://s/%1").arg(id);
    return row;
}

// Takes the rows by value because it sorts them. Ordering by id makes the text independent of the
// list order, so an order that matters has to be checked elsewhere, as reads() does for the newest
// history entry.
QString listed(QList<ContentRow> rows)
{
    std::sort(rows.begin(), rows.end(), [](const ContentRow &a, const ContentRow &b) { return a.xtreamId < b.xtreamId; });
    QStringList parts;
    for (const ContentRow &row : rows)
        parts << QStringLiteral("%1:%2:%3").arg(row.xtreamId).arg(row.name, row.url);
    return parts.join(QLatin1Char(' '));
}

// In list order, with what the list shows beside the name.
QString favouritesText(const QList<ContentRow> &rows)
{
    // Rows are not sorted here: a favourite that changes place between waiting and landing must
    // change the text. The added time is part of it too, so a waiting favourite has to show the
    // same time as its stored row.
    QStringList parts;
    for (const ContentRow &row : rows)
        parts << QStringLiteral("%1:%2:%3:%4:%5:%6")
                     .arg(row.id)
                     .arg(row.xtreamId)
                     .arg(row.name, row.categoryName)
                     .arg(row.addedAt)
                     .arg(row.seriesId);
    return parts.join(QLatin1Char(' '));
}

// A missing position becomes "none", which keeps it distinct from a stored position of zero,
// "0/5400".
QString progressText(const std::optional<storage::WatchProgress> &p)
{
    return p ? QStringLiteral("%1/%2").arg(p->positionSecs).arg(p->durationSecs) : QStringLiteral("none");
}

} // namespace

// Two raw connections with separate roles: m_raw prepares rows and holds the write lock, m_other
// only reads what has been committed. QObject has to stay the first base class, as moc requires.
class TestUserWriter : public QObject, private orvanto::test::StoreFixture {
    Q_OBJECT

private slots:
    void initTestCase() { m_env = std::make_unique<orvanto::test::TestEnv>(); }
    void init()
    {
        // Runs before each test and each data row. The tests compare absolute row counts, so they
        // depend on starting with no favourites.
        QVERIFY(openStore(QStringLiteral("userwrites")));
        // Needs the open store for its path. A connection of its own is required because m_raw
        // would also see the uncommitted rows of its own transaction.
        m_other = std::make_unique<RawDb>(m_db->filePath());
        QVERIFY(m_other->ok());
    }
    void cleanup()
    {
        // Shut before the store is closed, so this connection no longer has the file open at that
        // point.
        m_other.reset();
        QVERIFY(closeStore());
    }

    // Another connection's long write (a guide replacement) holds the lock:
    // the favourite is asked and read back at once, waits on the writer
    // thread, and lands when the hold ends instead of being refused.
    void heldWriteLockWaitsOnTheWriterThread()
    {
        QVERIFY(holdWriteLock());
        QObject receiver;
        QList<WriteAnswer> answers;
        m_db->userWriter()->addFavorite(item(QStringLiteral("movie"), 7, QStringLiteral("Held")), &receiver,
                                        [&answers](const WriteAnswer &answer) { answers << answer; });
        // The read has to be answered from the waiting write: the count of 0 stored favourites a
        // few lines below shows that the file does not hold it yet.
        QVERIFY(m_db->isFavorite(QStringLiteral("movie"), 7));
        QCOMPARE(m_db->favoriteKeys(QStringLiteral("movie")), QSet<int>{7});
        QCOMPARE(listed(m_db->favoritesFor(QStringLiteral("movie"))), QStringLiteral("7:Held:http://s/7"));
        QCOMPARE(storedFavourites(), 0);
        // Gives an answer posted too early the chance to be delivered; without this the list would
        // be empty simply because no event had been handled.
        QCoreApplication::processEvents();
        QVERIFY(answers.isEmpty()); // the lock is still held: nothing can have landed

        // Ends the hold. The writer thread can now take the lock, and QTRY_COMPARE keeps the event
        // loop running until the answer arrives.
        QVERIFY(m_raw->commit());
        QTRY_COMPARE(answers.size(), 1);
        QVERIFY(answers.first().ok);
        QVERIFY(!answers.first().diskFull);
        QCOMPARE(storedFavourites(), 1);
        // Checked without a retry: once the answer is heard, the write must have left the pending
        // set, so the favourite read next comes from the file.
        QVERIFY(!m_db->userWriter()->hasPending(m_db->filePath()));
        QVERIFY(m_db->isFavorite(QStringLiteral("movie"), 7));
    }

    // What the store's reads show while writes wait is what they show once
    // the writes landed: the screens read their own writes either way.
    void pendingWritesReadAsLanded_data()
    {
        // Each row is a script for runScript(), played over the rows of storeBase(). Every script
        // must queue at least one write, as the test insists on something pending after its first
        // snapshot.
        QTest::addColumn<QString>("script");
        QTest::newRow("favourite added") << "fav+ 4 Delta";
        QTest::newRow("stored favourite removed") << "fav- 1";
        // The later removal has to win over the waiting addition, although neither has reached the
        // file.
        QTest::newRow("added then removed") << "fav+ 4 Delta; fav- 4";
        QTest::newRow("removed then added renamed") << "fav- 2; fav+ 2 Bravo";
        // Kinds are kept apart by more than the id: live 2 is added while movie 2 is stored, and
        // runScript() sends the removal of id 3 to the live kind, where Gamma is.
        QTest::newRow("live kind apart") << "favlive+ 2 Other; fav- 3";
        // Movie 1 is stored as "Alpha Star". Its replacement "Alpha Prime" no longer contains
        // "star", so the waiting entry must also hide the stored one from the filtered history.
        QTest::newRow("entry replaces the stored one") << "hist+ 1 Alpha_Prime";
        QTest::newRow("new entry, filtered in") << "hist+ 7 Star_Trek";
        QTest::newRow("new entry, filtered out") << "hist+ 8 Plain";
        QTest::newRow("entry removed") << "hist- 2";
        // The clear covers the stored entries but not the one asked after it, so "Star Gate" is
        // the single entry left.
        QTest::newRow("cleared, then one entry") << "histclear; hist+ 8 Star_Gate";
        // Two entries are stored, played at 1000 and 2000. Adding a third with a limit of two
        // pushes out the oldest, "Alpha Star", and the reads must show that before the pruning has
        // run.
        QTest::newRow("entries kept to two") << "histkeep2+ 9 Nine";
        QTest::newRow("position over a stored one") << "prog movie 1 0 300";
        QTest::newRow("series positions cleared") << "progseries 5";
        // Episodes 11 and 12 go, while 13, saved after the clear, stays: series 5 then reads
        // "13=40/5400".
        QTest::newRow("series cleared, then an episode") << "progseries 5; prog episode 13 5 40";
        // Episode 12 is stored under series 5. After the move series 5 holds only 11, and series 6
        // holds 12 at 25; the waiting save must take it out of the old series as well as add it to
        // the new one.
        QTest::newRow("episode moved to another series") << "prog episode 12 6 25";
        QTest::newRow("all cleared, then one saved") << "progall; prog movie 2 0 50";
        QTest::newRow("episode position cleared") << "progclear episode 11";
        QTest::newRow("last tab and category") << "tab movies; cat vod 9; tab series";
        // Movie 4 lies in category 20 and movie 6 in category 22, so one of the two waiting
        // favourites falls under the filter and the other does not.
        QTest::newRow("favourite in a hidden category") << "hide 20; fav+ 4 Delta; fav+ 6 Foxtrot";
        // Both movies are in category 21: Echo is added under the lock, and the stored Alpha is
        // removed under it.
        QTest::newRow("favourite in a locked category") << "lock 21; fav+ 5 Echo; fav- 1";
        // The favourite is asked with the category text of askedFavourite(), while the file links
        // movie 6 to "Shown films". The name shown must not change when the write lands.
        QTest::newRow("favourite named by its stored category") << "fav+ 6 Foxtrot";
        // Asked back to back, the three may get the same added time, so the order among equals has
        // to agree between the waiting and the stored list.
        QTest::newRow("favourites asked in one go keep their order") << "fav+ 4 Delta; fav+ 6 Foxtrot; fav+ 7 Golf";
        // Id 0 names no title. reads() asks for id 0 too, so a waiting write of it cannot show up
        // as a favourite and then vanish.
        QTest::newRow("favourite without an id") << "fav+ 0 Nothing";
        // Favourites and positions are asked on both sides of the clear, so the reads have to
        // respect its place in the queue.
        QTest::newRow("settings cleared behind queued writes")
            << "fav+ 4 Delta; prog movie 4 0 60; settingsclear; fav+ 6 Foxtrot; prog movie 2 0 50";
        // A later save of movie 3 replaces a waiting one, but the clear between them still counts
        // in order. The end state is movie 3 at 30 and movie 4 at 5.
        QTest::newRow("positions replaced while waiting")
            << "prog movie 3 0 10; prog movie 4 0 5; prog movie 3 0 20; progclear movie 3; prog movie 3 0 30";
        QTest::newRow("everything at once")
            << "fav+ 4 Delta; hist+ 4 Delta_Star; prog movie 4 0 60; fav- 1; histclear; progall; tab movies";
    }

    void pendingWritesReadAsLanded()
    {
        QFETCH(QString, script);
        // Must come before the hold: it writes through m_raw, whose rows would otherwise stay
        // uncommitted, and through the store, which would meet the lock.
        storeBase();
        QVERIFY(holdWriteLock());
        runScript(script);
        const QStringList whilePending = reads();
        // Asked after the first snapshot, which proves that the snapshot was taken while writes
        // were still waiting.
        QVERIFY(m_db->userWriter()->hasPending(m_db->filePath()));
        QVERIFY(m_raw->commit());
        QTRY_VERIFY(!m_db->userWriter()->hasPending(m_db->filePath()));
        const QStringList landed = reads();
        // Compares the whole snapshot, so a script also fails when it disturbs a read it was not
        // aimed at.
        QCOMPARE(whilePending, landed);
    }

    // A refusal for want of room reaches the one who asked, named as such,
    // and the reads show again what the file holds.
    void fullDiskRefusalIsAnswered_data()
    {
        // One write per script, since the test waits for exactly one answer.
        QTest::addColumn<QString>("script");
        QTest::newRow("favourite") << "fav+ 40 Roomless";
        QTest::newRow("history entry") << "hist+ 40 Roomless";
        QTest::newRow("position") << "prog movie 40 0 300";
    }

    void fullDiskRefusalIsAnswered()
    {
        QFETCH(QString, script);
        QVERIFY(orvanto::test::fillLikeAFullDisk(*m_db, true));
        // Read after the file has been filled, so this is what must be shown again once the write
        // is refused.
        const QStringList before = reads();
        QList<WriteAnswer> answers;
        QObject receiver;
        runScript(script, &receiver, &answers);
        QTRY_COMPARE(answers.size(), 1);
        QVERIFY(!answers.first().ok);
        QVERIFY(answers.first().diskFull);
        // The refused write has to leave the pending set as well; if it stayed there, the reads
        // would go on showing something the file never took.
        QCOMPARE(reads(), before);
        orvanto::test::freeTheDisk(*m_db);
    }

    // Closing the store does not wait for the held lock; the writes queued
    // before it land after the hold, and the file is let go after them.
    void closeLetsGoAfterTheQueuedWrites()
    {
        QVERIFY(holdWriteLock());
        m_db->userWriter()->addFavorite(item(QStringLiteral("movie"), 5, QStringLiteral("Queued")));
        m_db->userWriter()->saveWatchProgress(QStringLiteral("movie"), 5, 0, 120, 5400);
        // Called with the lock still held by this very thread, so a close that waited for the
        // writes could not get past this line: the commit comes after it.
        m_db->close();
        QVERIFY(m_raw->commit());
        // The answer covers the writes queued before the close; only then can m_other be asked for
        // them.
        QVERIFY(m_db->waitForUserWrites(kLongWaitMs));
        QCOMPARE(storedFavourites(), 1);
        QCOMPARE(m_other->scalar(QStringLiteral("SELECT position_secs FROM watch_progress WHERE xtream_id = 5")).toInt(),
                 120);
    }

    // Another connection holds the file for longer than anyone may wait:
    // the wait before a delete gives up after its cap instead of the
    // writer's minutes, and the queued writes land once the hold ends.
    void waitForTheReleaseIsCapped()
    {
        QVERIFY(holdWriteLock());
        m_db->userWriter()->addFavorite(item(QStringLiteral("movie"), 5, QStringLiteral("Queued")));
        m_db->userWriter()->setLastTab(QStringLiteral("series"));
        m_db->close();
        // Set up before the wait so that it catches the message logged when the cap runs out.
        LogCapture log;
        // Nothing can land while m_raw holds the lock, so the 20 ms pass and the result is false.
        // The logged count of 2 is the favourite and the last tab.
        QVERIFY(!m_db->waitForUserWrites(20));
        QVERIFY(log.has("database", QStringLiteral("user writes still queued count=2")));
        QCOMPARE(storedFavourites(), 0);

        QVERIFY(m_raw->commit());
        // A wait that gave up must not have dropped anything: waiting again after the commit
        // succeeds, and both writes are in the file.
        QVERIFY(m_db->waitForUserWrites(kLongWaitMs));
        QCOMPARE(storedFavourites(), 1);
        QCOMPARE(m_other->scalar(QStringLiteral("SELECT value FROM meta WHERE key = 'last_tab'")).toString(),
                 QStringLiteral("series"));
    }

    // Progress ticks while the writer is held: a waiting position or meta
    // value is replaced by a later one of its key, behind the other keys'
    // writes, and everyone who asked hears the answer of the one that ran.
    void waitingWritesOfOneKeyAreReplaced()
    {
        UserWriter *w = m_db->userWriter();
        QSemaphore gate;
        // Occupies the writer thread until the gate opens, so everything asked below queues up
        // behind it. The job refers to the local gate, which therefore has to be released before
        // the function ends.
        w->afterWrites([&gate](PlaylistDb &) { gate.acquire(); });
        QObject receiver;
        QStringList heard;
        // Makes a callback that notes who asked and whether it worked: "m2+" for a write that
        // landed, "m2-" for a refused one. The name is captured by value because each callback
        // outlives the call that made it.
        const auto tell = [&heard](const QString &who) {
            return [&heard, who](const WriteAnswer &answer) { heard << who + (answer.ok ? "+" : "-"); };
        };
        const QString movie = QStringLiteral("movie");
        // Three saves of one key: 20 replaces 10 and 30 replaces 20, leaving one waiting write
        // with three callbacks.
        for (const int at : {10, 20, 30})
            w->saveWatchProgress(movie, 1, 0, at, 5400, &receiver, tell(QStringLiteral("m1@%1").arg(at)));
        w->saveWatchProgress(movie, 2, 0, 7, 5400, &receiver, tell(QStringLiteral("m2")));
        w->setLastTab(QStringLiteral("movies"));
        // Replaces the waiting 30 and moves behind movie 2, which was asked in between.
        w->saveWatchProgress(movie, 1, 0, 40, 5400, &receiver, tell(QStringLiteral("m1@40")));
        w->setLastTab(QStringLiteral("series"));
        // Seven calls have shrunk to three writes: movie 2, movie 1 at 40 and the tab "series".
        // The job at the gate is not counted.
        QCOMPARE(w->pendingCount(), 3);
        QCOMPARE(progressText(m_db->watchProgress(movie, 1)), QStringLiteral("40/5400"));
        QCOMPARE(m_db->lastTab(), QStringLiteral("series"));

        gate.release();
        QTRY_COMPARE(w->pendingCount(), 0);
        // The order proves the move: movie 2 is answered first, then all four who asked for movie
        // 1, in the order they asked, from the single write that ran.
        QCOMPARE(heard, (QStringList{"m2+", "m1@10+", "m1@20+", "m1@30+", "m1@40+"}));
        QCOMPARE(m_other->scalar(QStringLiteral("SELECT position_secs FROM watch_progress WHERE xtream_id = 1")).toInt(),
                 40);
        QCOMPARE(m_other->scalar(QStringLiteral("SELECT position_secs FROM watch_progress WHERE xtream_id = 2")).toInt(),
                 7);
        QCOMPARE(m_db->lastTab(), QStringLiteral("series"));
    }

    // Writes still queued when the store goes (the application quits) land.
    void destroyingTheStoreLandsEveryWrite()
    {
        // No lock is held here; the number of writes makes it likely that some are still queued
        // when the store is destroyed.
        for (int id = 1; id <= 20; ++id)
            m_db->userWriter()->addFavorite(item(QStringLiteral("live"), id, QStringLiteral("C%1").arg(id)));
        m_db->userWriter()->setLastTab(QStringLiteral("movies"));
        m_db.reset();
        // Read at once, without a retry, so the destructor may not return before the queue is
        // empty.
        QCOMPARE(storedFavourites(), 20);
        QCOMPARE(m_other->scalar(QStringLiteral("SELECT value FROM meta WHERE key = 'last_tab'")).toString(),
                 QStringLiteral("movies"));
        // cleanup() closes the store after each test, so there has to be one again.
        QVERIFY(openStore(QStringLiteral("userwrites")));
    }

private:
    // Another connection starts a write and keeps it open: the file's write
    // lock is held until m_raw->commit().
    bool holdWriteLock()
    {
        // Starting a transaction need not take the write lock; changing a row does. The upsert
        // changes one whether or not the key exists, and an empty error text from exec() means it
        // worked.
        return m_raw->transaction() &&
               m_raw->exec(QStringLiteral("INSERT INTO meta (key, value) VALUES ('hold', '1') ON CONFLICT(key) DO "
                                          "UPDATE SET value = value + 1"))
                   .isEmpty();
    }

    int storedFavourites() const
    {
        // Goes through m_other, so a favourite that is only waiting counts as not stored. Rows
        // without a positive id are left out.
        return m_other->scalar(QStringLiteral("SELECT COUNT(*) FROM favorites WHERE xtream_id > 0")).toInt();
    }

    // Stored before the writes, older than any of them.
    void storeBase()
    {
        // The added times 1000 to 3000 are far below any current clock value, which keeps these
        // rows older than what a script adds.
        const QString fav =
            QStringLiteral("INSERT INTO favorites (type, xtream_id, name, icon_url, url, added_at) VALUES (?, ?, ?, '', ?, ?)");
        QCOMPARE(m_raw->exec(fav, {QStringLiteral("movie"), 1, QStringLiteral("Alpha"), QStringLiteral("http://s/1"), 1000}),
                 QString());
        QCOMPARE(m_raw->exec(fav, {QStringLiteral("movie"), 2, QStringLiteral("Beta"), QStringLiteral("http://s/2"), 2000}),
                 QString());
        QCOMPARE(m_raw->exec(fav, {QStringLiteral("live"), 3, QStringLiteral("Gamma"), QStringLiteral("http://s/3"), 3000}),
                 QString());
        // Movies 4 to 6 lie in a hidden, a locked and a shown category; the stored Alpha too.
        const QString category = QStringLiteral("INSERT INTO categories (xtream_id, type, name) VALUES (?, 'vod', ?)");
        const QString member = QStringLiteral("INSERT INTO content_categories (type, xtream_id, category_id) VALUES "
                                              "('movie', ?, ?)");
        // Each tuple is a category id, its name and the movie in it: hide 20 concerns movie 4,
        // lock 21 movie 5, and 22 stays free of any filter.
        for (const auto &[id, name, movie] : {std::tuple{20, "Hidden films", 4}, std::tuple{21, "Locked films", 5},
                                              std::tuple{22, "Shown films", 6}}) {
            QCOMPARE(m_raw->exec(category, {id, QString::fromLatin1(name)}), QString());
            QCOMPARE(m_raw->exec(member, {movie, id}), QString());
        }
        QCOMPARE(m_raw->exec(member, {1, 21}), QString());
        // The keys "x1" and "x2" have the form historyDedupKey() gives to ids 1 and 2, so a new
        // play of movie 1 meets this row instead of adding a second.
        const QString entry = QStringLiteral(
            "INSERT INTO watch_history (type, xtream_id, series_id, dedup_key, name, folded_name, icon_url, url, "
            "category, played_at) VALUES ('movie', ?, 0, ?, ?, ?, '', ?, '', ?)");
        QCOMPARE(m_raw->exec(entry, {1, QStringLiteral("x1"), QStringLiteral("Alpha Star"), QStringLiteral("alpha star "),
                                     QStringLiteral("http://s/1"), 1000}),
                 QString());
        QCOMPARE(m_raw->exec(entry, {2, QStringLiteral("x2"), QStringLiteral("Beta"), QStringLiteral("beta "),
                                     QStringLiteral("http://s/2"), 2000}),
                 QString());
        const QString progress = QStringLiteral("INSERT INTO watch_progress (type, xtream_id, series_id, position_secs, "
                                                "duration_secs, updated_at) VALUES (?, ?, ?, ?, 5400, 0)");
        QCOMPARE(m_raw->exec(progress, {QStringLiteral("movie"), 1, 0, 100}), QString());
        QCOMPARE(m_raw->exec(progress, {QStringLiteral("episode"), 11, 5, 10}), QString());
        QCOMPARE(m_raw->exec(progress, {QStringLiteral("episode"), 12, 5, 20}), QString());
        // Tab "live" and category 3 are values no script sets, so a waiting change always differs
        // from what is stored.
        QVERIFY(m_db->setMeta(QStringLiteral("last_tab"), QStringLiteral("live")));
        QVERIFY(m_db->setMeta(QStringLiteral("last_category:vod"), QStringLiteral("3")));
    }

    // "verb args; verb args": the user writes of a test row, in order.
    void runScript(const QString &script, QObject *receiver = nullptr, QList<WriteAnswer> *answers = nullptr)
    {
        // Steps run in the order written, each as one call, and return without waiting for the
        // write. An unknown verb fails the test rather than being skipped.
        UserWriter *w = m_db->userWriter();
        // One callback serves every step. Without a list the answers are dropped, which suits
        // scripts that only look at the reads.
        const storage::WriteDone done = [answers](const WriteAnswer &answer) {
            if (answers)
                *answers << answer;
        };
        const QString movie = QStringLiteral("movie");
        for (const QString &step : script.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QStringList a = step.trimmed().split(QLatin1Char(' '));
            const QString &verb = a.at(0);
            const auto num = [&a](int i) { return a.at(i).toInt(); };
            // Spaces separate the arguments, so names are written with underscores: "Alpha_Prime"
            // becomes "Alpha Prime".
            const auto name = [&a](int i) { return QString(a.at(i)).replace(QLatin1Char('_'), QLatin1Char(' ')); };
            if (verb == QLatin1String("fav+"))
                w->addFavorite(askedFavourite(num(1), name(2)), receiver, done);
            else if (verb == QLatin1String("favlive+"))
                w->addFavorite(item(QStringLiteral("live"), num(1), name(2)), receiver, done);
            else if (verb == QLatin1String("fav-"))
                w->removeFavorite(num(1) == 3 ? QStringLiteral("live") : movie, num(1), receiver, done);
            else if (verb == QLatin1String("hist+"))
                w->recordWatchHistory(item(movie, num(1), name(2)), 0, receiver, done);
            else if (verb == QLatin1String("histkeep2+"))
                w->recordWatchHistory(item(movie, num(1), name(2)), 2, receiver, done);
            else if (verb == QLatin1String("hist-"))
                w->removeWatchHistory(item(movie, num(1), QString()), receiver, done);
            else if (verb == QLatin1String("histclear"))
                w->clearWatchHistory(movie, receiver, done);
            else if (verb == QLatin1String("prog"))
                w->saveWatchProgress(a.at(1), num(2), num(3), num(4), 5400, receiver, done);
            else if (verb == QLatin1String("progclear"))
                w->clearWatchProgress(a.at(1), num(2), receiver, done);
            else if (verb == QLatin1String("progseries"))
                w->clearWatchProgressForSeries(num(1), receiver, done);
            else if (verb == QLatin1String("progall"))
                w->clearAllWatchProgress(receiver, done);
            else if (verb == QLatin1String("tab"))
                w->setLastTab(a.at(1));
            else if (verb == QLatin1String("cat"))
                w->setLastCategory(a.at(1), num(2));
            else if (verb == QLatin1String("settingsclear"))
                w->clearSettings(m_db->filePath(), receiver, done);
            else if (verb == QLatin1String("hide") || verb == QLatin1String("lock"))
                setMovieFilter(verb, num(1));
            else
                QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
        }
    }

    // Every read the screens make after a write, one line each.
    QStringList reads() const
    {
        QStringList out;
        for (const QString &type : {QStringLiteral("movie"), QStringLiteral("live")}) {
            // A set has no fixed order; sorting keeps two equal sets from giving different lines.
            QList<int> keys = m_db->favoriteKeys(type).values();
            std::sort(keys.begin(), keys.end());
            QStringList keyTexts;
            for (const int key : keys)
                keyTexts << QString::number(key);
            out << type + QStringLiteral(" keys ") + keyTexts.join(QLatin1Char(','));
            out << type + QStringLiteral(" favourites ") + favouritesText(m_db->favoritesFor(type));
            // Asks for single ids as well, including 0 and ids never stored, because isFavorite()
            // could disagree with the key set.
            for (int id = 0; id <= 9; ++id)
                out << QStringLiteral("%1 %2 favourite %3").arg(type).arg(id).arg(m_db->isFavorite(type, id));
        }
        const QString movie = QStringLiteral("movie");
        out << QStringLiteral("history ") + listed(m_db->watchHistory(movie, QString(), -1));
        // The upper-case filter has to find "Alpha Star", so waiting entries must be matched with
        // the same folding as stored ones.
        out << QStringLiteral("history star ") + listed(m_db->watchHistory(movie, QStringLiteral("STAR"), -1));
        // listed() hides the order, so a limit of one shows which entry comes first; a cleared
        // history gives an empty name.
        const QList<ContentRow> newest = m_db->watchHistory(movie, QString(), 1);
        out << QStringLiteral("history newest ") + (newest.isEmpty() ? QString() : newest.first().name);
        for (int id = 1; id <= 4; ++id)
            out << QStringLiteral("movie %1 at %2").arg(id).arg(progressText(m_db->watchProgress(movie, id)));
        for (int id = 11; id <= 13; ++id)
            out << QStringLiteral("episode %1 at %2")
                       .arg(id)
                       .arg(progressText(m_db->watchProgress(QStringLiteral("episode"), id)));
        // Series 6 has nothing stored and is read for the script that moves episode 12 there.
        for (const int series : {5, 6}) {
            const QHash<int, storage::WatchProgress> of = m_db->watchProgressForSeries(series);
            QList<int> ids = of.keys();
            std::sort(ids.begin(), ids.end());
            QStringList texts;
            for (const int id : ids)
                texts << QStringLiteral("%1=%2").arg(id).arg(progressText(of.value(id)));
            out << QStringLiteral("series %1 %2").arg(series).arg(texts.join(QLatin1Char(',')));
        }
        out << QStringLiteral("tab ") + m_db->lastTab();
        out << QStringLiteral("vod category %1").arg(m_db->lastCategory(QStringLiteral("vod")));
        return out;
    }

    // A favourite as a screen asks it: its category name is the screen's own.
    static ContentRow askedFavourite(int id, const QString &name)
    {
        // No stored category has this name, so a list that simply echoed the asked row would
        // differ from the one read back from the file.
        ContentRow row = item(QStringLiteral("movie"), id, name);
        row.categoryName = QStringLiteral("as the screen shows it");
        return row;
    }

    void setMovieFilter(const QString &how, int categoryId)
    {
        // Starts from an empty filter, so a second call replaces the first instead of adding to
        // it. It is set on the store directly and is not a queued write, which means it already
        // applies to the first snapshot.
        PlaylistDb::CategoryFilter filter;
        filter.active = true;
        (how == QLatin1String("hide") ? filter.hiddenMovie : filter.lockedMovie).insert(categoryId);
        m_db->setCategoryFilter(filter);
    }

    static constexpr int kLongWaitMs = 60000; // never reached: the hold has ended

    // Opened in init() and independent of m_db, so it can still read the file after the store has
    // been destroyed.
    std::unique_ptr<RawDb> m_other;
};

// Runs with a core application and no display; its event loop is what delivers the answers the
// tests wait for.
QTEST_GUILESS_MAIN(TestUserWriter)
#include "tst_userwriter.moc"
