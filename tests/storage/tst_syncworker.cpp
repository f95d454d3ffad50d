/*
 * Runs the background writer against a real database file and checks what its tasks leave there. A
 * test queues tasks that return futures, waits for them through resultOf, and then reads the file
 * through the fixture's own handles, so it sees what the writer has committed. Progress and phase
 * signals are recorded by spies that must exist before the task is queued. Failures are provoked
 * with SQLite triggers or a page limit, and the log lines they cause are announced before the call
 * that writes them. Each test gets its own store and worker, so rows and triggers do not carry
 * over.
 */
#include "playlist/m3uparser.h"
#include "storage/panelrows.h"
#include "storage/playlistdb.h"
#include "storage/syncworker.h"
#include "storagefixture.h"
#include "support/testenv.h"

#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;
using orvanto::test::RawDb;
using storage::CategoryRow;
using storage::LiveStreamRow;
using storage::SyncWorker;

namespace {

// Blocks until the task is over. A cancelled future finishes without a result, and asking it for
// one is not allowed, so T{} stands in: for a bool that is false, which the calling QVERIFY then
// reports.
template <typename T>
T resultOf(QFuture<T> future)
{
    future.waitForFinished();
    return future.resultCount() > 0 ? future.result() : T{};
}

// Builds a panel row with the id list and its JSON text made from the same argument, so the two
// agree. The single category and the list are set independently, which lets a test give a row
// both.
LiveStreamRow live(int id, const QString &name, std::optional<int> category = std::nullopt,
                   std::optional<QList<int>> categories = std::nullopt)
{
    LiveStreamRow row;
    row.streamId = id;
    row.name = name;
    row.categoryId = category;
    row.categoryIds = categories;
    row.categoryIdsJson = storage::categoryIdsJson(categories);
    return row;
}

// Ids run without gaps from firstId, so liveRows(2, 10) gives 10 and 11. Two lists with the same
// firstId share ids and names; tests use that to make duplicates.
QList<LiveStreamRow> liveRows(int count, int firstId = 1)
{
    QList<LiveStreamRow> rows;
    for (int i = 0; i < count; ++i)
        rows << live(firstId + i, u"Channel %1"_s.arg(firstId + i), 7);
    return rows;
}

// Runs fn on the writer thread with each of its connections.
void onWriterConnection(SyncWorker *worker, const std::function<void(QSqlDatabase)> &fn)
{
    // The lambda runs on the thread the worker lives in, since a Qt SQL connection may be used
    // only on the thread that created it. The blocking call keeps fn alive by reference until it
    // returns; called from the worker's own thread it would deadlock.
    QMetaObject::invokeMethod(
        worker,
        [&fn] {
            for (const QString &name : QSqlDatabase::connectionNames()) {
                // Passing false hands out the connection without opening it, so fn meets it in the
                // state the writer left it, closed or not.
                if (name.startsWith(u"iptv_sync_worker_"_s))
                    fn(QSqlDatabase::database(name, false));
            }
        },
        Qt::BlockingQueuedConnection);
}

playlist::Channel entry(const QString &name, const QString &url, const QString &group = {}, int kind = 1)
{
    playlist::Channel c;
    c.name = name;
    c.url = url;
    c.groupTitle = group;
    c.kind = kind;
    return c;
}

QList<std::pair<QString, int>> progressOf(const QSignalSpy &spy, const QString &phase)
{
    QList<std::pair<QString, int>> out;
    // The signal carries phase, done and total in that order. With phase "live", the arguments
    // ("live", 50, 103) become "50/103", and signals of other phases are left out.
    for (const QList<QVariant> &args : spy) {
        if (args.at(0).toString() == phase)
            out.append({u"%1/%2"_s.arg(args.at(1).toInt()).arg(args.at(2).toInt()), 0});
    }
    return out;
}

// Every row of the catalogue tables (ids included) and the id counters, as text.
QString catalogueDump(const RawDb &raw)
{
    QString out;
    // sqlite_sequence holds the last id given out per AUTOINCREMENT table. With it in the dump,
    // deleting rows and inserting equal ones shows up as a change even where the visible texts
    // match.
    for (const char *table : {"m3u_channels", "categories", "favorites", "sqlite_sequence", "live_streams"}) {
        QSqlQuery q(raw.db());
        // A failed read gives a text of its own instead of a shorter dump, which names the table
        // in the comparison that follows.
        if (!q.exec(u"SELECT * FROM %1 ORDER BY 1"_s.arg(QLatin1String(table))))
            return u"unreadable %1"_s.arg(QLatin1String(table));
        while (q.next()) {
            out += QLatin1String(table);
            // NULL is written out as a word, so a column that changes between NULL and an empty
            // string changes the dump.
            for (int c = 0; c < q.record().count(); ++c)
                out += u'|' + (q.isNull(c) ? u"NULL"_s : q.value(c).toString());
            out += u'\n';
        }
    }
    return out;
}

QStringList steps(const QSignalSpy &spy, const QString &phase)
{
    QStringList out;
    for (const auto &p : progressOf(spy, phase))
        out << p.first;
    return out;
}

} // namespace

// Qt Test calls the private slots by name: initTestCase once, then init and cleanup around every
// test function and around every row of a data-driven one. The handles m_db and m_raw come from
// the fixture base.
class TstSyncWorker : public QObject, private orvanto::test::StoreFixture {
    Q_OBJECT

private slots:
    void initTestCase() { m_env = std::make_unique<orvanto::test::TestEnv>(); }
    void init()
    {
        // The store must be open before the worker is given its path. If this check fails, init
        // returns early without a worker and Qt Test does not run the test function.
        QVERIFY(openStore(u"writer"_s));
        m_worker = std::make_unique<SyncWorker>();
        // The import's steps are paced for the eye; here they would only add
        // seconds of sleep to every import.
        m_worker->setImportPauseMs(0);
        m_worker->attach(m_db->filePath());
    }
    void cleanup()
    {
        // The worker goes first because its destructor still runs queued tasks, and those need the
        // file that closeStore is about to give up. A test that has already reset the pointer is
        // fine, as resetting a null pointer does nothing.
        m_worker.reset();
        QVERIFY(closeStore());
    }

    void tasksRunInOrderOnTheirThread();
    void pathChangesAndRelease();
    void reopenedConnectionGetsItsSettings();
    void detachedTasksFail();
    void destructionRunsQueuedTasks();
    void markFullSyncKeepsOneRow();
    void liveRewriteLinksAndDiff();
    void rowsKeepListOrderAcrossStatements();
    // Qt Test pairs a function with its table by the _data suffix and runs it once per row, so the
    // two names must change together.
    void progressSteps_data();
    void progressSteps();
    void emptyListEmptiesKind();
    void failingRowRollsBack();
    void failingCommitRollsBack();
    void fullDiskIsNamed();
    void rolledBackMidListKeepsStoredList();
    void bulkRewriteKeepsIndexes();
    void movieAndSeriesRewrites();
    void categoryRewrite();
    void m3uImport();
    void m3uFavouritesSurviveDuplicates();
    void m3uRolledBackLeavesNoMark();
    void m3uEmptyList();
    void m3uRefresh_data();
    void m3uRefresh();

private:
    std::unique_ptr<SyncWorker> m_worker;
};

void TstSyncWorker::tasksRunInOrderOnTheirThread()
{
    QString threadName;
    // A direct connection runs the lambda on whichever thread emits the signal, so the name it
    // notes is that of the writing thread. The variable is read only after the last task has
    // finished.
    QObject::connect(m_worker.get(), &SyncWorker::progress, m_worker.get(),
                     [&threadName] { threadName = QThread::currentThread()->objectName(); },
                     Qt::DirectConnection);
    auto cats = m_worker->replaceCategoriesForType(u"live"_s, {CategoryRow{0, 7, u"live"_s, u"News"_s, 0}});
    auto first = m_worker->insertLiveStreams(liveRows(3));
    auto second = m_worker->insertLiveStreams(liveRows(2, 10));
    auto mark = m_worker->markFullSync();
    // Waiting for the last task alone is the point: if tasks run in the order they were queued,
    // the three before it must be finished by now, which the next line checks without waiting.
    QVERIFY(resultOf(mark));
    QVERIFY(cats.isFinished() && first.isFinished() && second.isFinished());
    QVERIFY(resultOf(cats));
    QCOMPARE(resultOf(first).diff.added.size(), 3);
    const storage::SyncWriteResult later = resultOf(second);
    QVERIFY(later.ok);
    QCOMPARE(later.diff.added.size(), 2);
    // The second list is compared with what the first one stored: ids 10 and 11 are new, and 1 to
    // 3 are gone. Had the tasks run the other way round, these counts would differ.
    QCOMPARE(later.diff.removed.size(), 3);
    QCOMPARE(threadName, u"SyncWorker"_s);
    QCOMPARE(m_raw->scalar(u"SELECT group_concat(stream_id) FROM live_streams"_s).toString(), u"10,11"_s);
    // Each of the two remaining rows links to category 7. A count of 5 would mean that the links
    // of the replaced list had stayed behind.
    QCOMPARE(m_raw->scalar(u"SELECT COUNT(*) FROM content_categories WHERE type = 'live'"_s).toInt(), 2);
}

void TstSyncWorker::pathChangesAndRelease()
{
    QVERIFY(resultOf(m_worker->insertLiveStreams(liveRows(1))).ok);
    // The same path again keeps the connection; another path moves the writer there.
    m_worker->attach(m_db->filePath());
    QVERIFY(resultOf(m_worker->insertLiveStreams(liveRows(2))).ok);

    storage::PlaylistDb other;
    QVERIFY(other.open(2, u"writer-other"_s));
    m_worker->attach(other.filePath());
    QVERIFY(resultOf(m_worker->insertLiveStreams(liveRows(5))).ok);
    // The row counts differ on purpose, 5 in the new file and 2 in the old one, so a write that
    // went to the wrong file shows in one of these two checks.
    QCOMPARE(other.contentCounts().live, 5);
    QCOMPARE(m_db->contentCounts().live, 2);

    // A released connection is opened again, with its settings, by the next task.
    QVERIFY(resultOf(m_worker->releaseConnection()));
    // Releasing twice in a row must succeed as well: the second call finds no open connection and
    // still reports true.
    QVERIFY(resultOf(m_worker->releaseConnection()));
    QVERIFY(resultOf(m_worker->insertLiveStreams(liveRows(4))).ok);
    QCOMPARE(other.contentCounts().live, 4);
    other.close();
    QVERIFY(storage::PlaylistDb::deleteCacheFile(u"writer-other"_s));
}

void TstSyncWorker::reopenedConnectionGetsItsSettings()
{
    // The local name hides the helper of the same name, so the call inside needs the leading :: to
    // reach it.
    const auto onWriterConnection = [this](const std::function<void(QSqlDatabase)> &fn) {
        ::onWriterConnection(m_worker.get(), fn);
    };
    QVERIFY(resultOf(m_worker->insertLiveStreams(liveRows(1))).ok);
    // QSqlDatabase handles of one name share one connection, so closing this copy closes it for
    // the writer too.
    onWriterConnection([](QSqlDatabase db) { db.close(); }); // as a driver failure leaves it
    QVERIFY(resultOf(m_worker->insertLiveStreams(liveRows(2))).ok);
    QStringList settings;
    onWriterConnection([&settings](QSqlDatabase db) {
        for (const char *pragma : {"foreign_keys", "busy_timeout", "synchronous", "temp_store"}) {
            QSqlQuery q(db);
            q.exec(u"PRAGMA %1"_s.arg(QLatin1String(pragma)));
            settings << (q.next() ? q.value(0).toString() : QString());
        }
    });
    // These settings belong to a connection and not to the file, so a reopened one starts with
    // SQLite's defaults until they are applied again. In order: foreign keys on, a busy wait of
    // 5000 ms, synchronous NORMAL, temporary tables in memory.
    QCOMPARE(settings, (QStringList{u"1"_s, u"5000"_s, u"1"_s, u"2"_s}));
}

void TstSyncWorker::detachedTasksFail()
{
    // An empty path detaches the writer. Each later task tries to open the database again and logs
    // that it skipped this, so the warning has to be announced once per task: one ignoreMessage
    // covers one message, and an announced message that never comes fails the test.
    m_worker->attach(QString());
    QTest::ignoreMessage(QtWarningMsg, "worker open skipped reason=\"path not set\"");
    QVERIFY(!resultOf(m_worker->insertLiveStreams(liveRows(2))).ok);
    QTest::ignoreMessage(QtWarningMsg, "worker open skipped reason=\"path not set\"");
    QTest::ignoreMessage(QtWarningMsg, "mark full sync skipped reason=database unavailable");
    QVERIFY(!resultOf(m_worker->markFullSync()));
    QTest::ignoreMessage(QtWarningMsg, "worker open skipped reason=\"path not set\"");
    QVERIFY(!resultOf(m_worker->importM3uPlaylist({entry(u"A"_s, u"http://a"_s)})).ok);
    // Releasing needs no path and logs nothing, so it still succeeds while detached.
    QVERIFY(resultOf(m_worker->releaseConnection()));
    // The file the worker was attached to before is untouched by the refused tasks.
    QCOMPARE(m_db->contentCounts().live, 0);
}

void TstSyncWorker::destructionRunsQueuedTasks()
{
    QList<QFuture<storage::SyncWriteResult>> futures;
    // The lists have 100, 101, 102 and 103 rows, so the final count tells which task wrote last.
    for (int i = 0; i < 4; ++i)
        futures << m_worker->insertLiveStreams(liveRows(100 + i));
    // The destructor has to block until the queue is empty; the futures are inspected right after
    // it without any wait.
    m_worker.reset();
    for (auto &f : futures) {
        QVERIFY(f.isFinished());
        // A cancelled future also counts as finished, so a task that was dropped at shutdown is
        // told apart only here.
        QVERIFY(!f.isCanceled());
        QVERIFY(f.result().ok);
    }
    QCOMPARE(m_db->contentCounts().live, 103);
}

void TstSyncWorker::markFullSyncKeepsOneRow()
{
    QVERIFY(resultOf(m_worker->markFullSync()));
    const qint64 first = m_db->lastFullSyncAt();
    // The mark is a time in milliseconds. Waiting for the clock to pass the first value ensures
    // that a second mark can be strictly greater; two marks within one millisecond would be equal.
    QTRY_VERIFY(QDateTime::currentMSecsSinceEpoch() > first);
    QVERIFY(resultOf(m_worker->markFullSync()));
    QCOMPARE(m_raw->scalar(u"SELECT COUNT(*) FROM meta WHERE key = 'last_full_sync_at'"_s).toInt(), 1);
    QVERIFY(m_db->lastFullSyncAt() > first);
}

void TstSyncWorker::liveRewriteLinksAndDiff()
{
    m_raw->live(50, u"Gone"_s, 1);
    m_raw->live(1, u"Kept"_s, 2);
    // Each row covers one link rule. Id 1 has a list next to category 9: the list decides the
    // links and its 0 is dropped, leaving 3 and 5. Id 2 has category 0 and gets no link. Id 3
    // names category 4 twice and gets one link. The last row repeats id 2 and must leave no trace,
    // its category 6 included.
    QList<LiveStreamRow> rows{live(1, u"Kept"_s, 9, QList<int>{3, 0, 5}), live(2, u"No links"_s, 0),
                              live(3, u"Repeated"_s, std::nullopt, QList<int>{4, 4}),
                              live(2, u"Second copy"_s, 6)};
    rows[1].num = 12;
    rows[1].added = 1700000000000;
    const storage::SyncWriteResult result = resultOf(m_worker->insertLiveStreams(rows));
    QVERIFY(result.ok);
    // Four rows come in, but id 1 was already stored and id 2 appears twice, so only 2 and 3 count
    // as added. Id 50 is stored and not in the list, so it is the one removed.
    QCOMPARE(result.diff.added.size(), 2);
    QCOMPARE(result.diff.removed.size(), 1);
    QCOMPARE(result.diff.removed.first().name, u"Gone"_s);

    QCOMPARE(m_raw->scalar(u"SELECT group_concat(category_id) FROM (SELECT category_id FROM content_categories "
                           "WHERE xtream_id = 1 ORDER BY category_id)"_s).toString(), u"3,5"_s);
    QCOMPARE(m_raw->scalar(u"SELECT category_ids_json FROM live_streams WHERE stream_id = 1"_s).toString(), u"[3,0,5]"_s);
    // The single category is stored as given, 9, although the links were made from the list.
    QCOMPARE(m_raw->scalar(u"SELECT category_id FROM live_streams WHERE stream_id = 1"_s).toInt(), 9);
    QVERIFY(m_raw->scalar(u"SELECT category_ids_json FROM live_streams WHERE stream_id = 2"_s).isNull());
    // Zero covers two rules at once: category 0 makes no link, and the dropped second copy does
    // not leave its link to 6.
    QCOMPARE(m_raw->scalar(u"SELECT COUNT(*) FROM content_categories WHERE xtream_id = 2"_s).toInt(), 0);
    QCOMPARE(m_raw->scalar(u"SELECT COUNT(*) FROM content_categories WHERE xtream_id = 3"_s).toInt(), 1);
    // The first of two rows with one id wins; values and the search key are stored.
    QCOMPARE(m_raw->scalar(u"SELECT name || '|' || num || '|' || added || '|' || folded_name FROM live_streams "
                           "WHERE stream_id = 2"_s).toString(),
             u"No links|12|1700000000000|"_s + storage::foldForSearch(u"No links"_s));
    QCOMPARE(m_raw->scalar(u"SELECT COUNT(*) FROM live_streams"_s).toInt(), 3);
}

void TstSyncWorker::rowsKeepListOrderAcrossStatements()
{
    // Rows go in several per statement: ids follow the list, a repeated id
    // keeps its first copy wherever the two fall, and every kept row is linked.
    QList<LiveStreamRow> rows = liveRows(100);
    // Before the insertions the row at index i has id i + 1. The copy of id 5 lands 36 places
    // after its original at index 4, and the copies of 33 and 34 land side by side at 70 and 71.
    // This puts repeats at different distances and two of them in a row.
    rows.insert(40, live(5, u"Late copy"_s, 8));
    rows.insert(70, live(33, u"Late copy"_s, 8));
    rows.insert(71, live(34, u"Late copy"_s, 8));
    QSignalSpy spy(m_worker.get(), &SyncWorker::progress);
    QVERIFY(resultOf(m_worker->insertLiveStreams(rows)).ok);
    QStringList expected;
    for (int i = 1; i <= 100; ++i)
        expected << QString::number(i);
    QCOMPARE(m_raw->scalar(u"SELECT group_concat(stream_id) FROM (SELECT stream_id FROM live_streams ORDER BY id)"_s)
                 .toString(),
             expected.join(u','));
    // With 100 stored rows, a span of 99 means that the ids have no gaps: a skipped copy must not
    // use one up.
    QCOMPARE(m_raw->scalar(u"SELECT MAX(id) - MIN(id) FROM live_streams"_s).toInt(), 99);
    QCOMPARE(m_raw->scalar(u"SELECT COUNT(*) FROM live_streams WHERE name = 'Late copy'"_s).toInt(), 0);
    QCOMPARE(m_raw->scalar(u"SELECT COUNT(*) FROM content_categories WHERE type = 'live' AND category_id = 7"_s).toInt(),
             100);
    // Category 8 belongs to the copies alone, so a link to it would mean that a skipped row had
    // still been linked.
    QCOMPARE(m_raw->scalar(u"SELECT COUNT(*) FROM content_categories WHERE category_id = 8"_s).toInt(), 0);
    // The total is the length of the list as passed, 103, with its 3 repeats. Stored rows give the
    // steps at 50 and 100, and a closing signal brings the count to the total.
    QCOMPARE(steps(spy, u"live"_s), (QStringList{u"0/103"_s, u"50/103"_s, u"100/103"_s, u"103/103"_s}));
}

void TstSyncWorker::progressSteps_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("duplicates");
    QTest::addColumn<int>("signals");
    QTest::addColumn<QString>("second");

    // A list shorter than one step gives just the opening and the closing signal.
    QTest::newRow("small list") << 3 << 0 << 2 << u"3/3"_s;
    // 62 signals are the opening 0, sixty steps of 50 and a closing signal that repeats 3000/3000.
    QTest::newRow("3000 rows: step 50") << 3000 << 0 << 62 << u"50/3000"_s;
    // Here the step is 120, a hundredth of the list: the opening signal, a hundred steps and the
    // closing one make 102. This keeps the number of signals bounded as lists grow.
    QTest::newRow("12000 rows: step 120") << 12000 << 0 << 102 << u"120/12000"_s;
    // 120 stored rows reach the steps 50 and 100; the 30 repeats do not carry the count on to a
    // step at 150. With the opening and closing signals that makes 4, where counting repeats would
    // give one more.
    QTest::newRow("duplicates do not advance") << 120 << 30 << 4 << u"50/150"_s;
}

void TstSyncWorker::progressSteps()
{
    QFETCH(int, rows);
    QFETCH(int, duplicates);
    QList<LiveStreamRow> list = liveRows(rows);
    // The repeats use ids 1 to duplicates, which are all in the first part, and they come last.
    // They lengthen the list without adding a stored row.
    list << liveRows(duplicates);
    QSignalSpy spy(m_worker.get(), &SyncWorker::progress);
    QVERIFY(resultOf(m_worker->insertLiveStreams(list)).ok);
    const QStringList seen = steps(spy, u"live"_s);
    // QTEST compares with the column of that name in the current data row.
    QTEST(int(seen.size()), "signals");
    QCOMPARE(seen.first(), u"0/%1"_s.arg(list.size()));
    QTEST(seen.at(1), "second");
    QCOMPARE(seen.last(), u"%1/%1"_s.arg(list.size()));
}

// An empty list is a valid rewrite, not a failure or a request to do nothing: it removes the rows
// and links of its own kind and leaves the other kinds alone.
void TstSyncWorker::emptyListEmptiesKind()
{
    m_raw->live(1, u"A"_s, 1);
    m_raw->link(u"live"_s, 1, 4);
    m_raw->movie(8, u"Film"_s, 1, {}, {});
    QSignalSpy spy(m_worker.get(), &SyncWorker::progress);
    const auto result = resultOf(m_worker->insertLiveStreams({}));
    QVERIFY(result.ok);
    QCOMPARE(result.diff.removed.size(), 1);
    // With nothing to write there is an opening signal and no closing one.
    QCOMPARE(steps(spy, u"live"_s), QStringList{u"0/0"_s});
    QCOMPARE(m_db->contentCounts().live, 0);
    QCOMPARE(m_raw->scalar(u"SELECT COUNT(*) FROM content_categories"_s).toInt(), 0);
    QCOMPARE(m_db->contentCounts().movies, 1);
}

void TstSyncWorker::failingRowRollsBack()
{
    m_raw->live(900, u"Old"_s, 1);
    // RAISE(ABORT) undoes only the statement that hit it and leaves the transaction open, with the
    // removal of the old list and any earlier inserts still in it. The writer has to roll back
    // itself. The helper returns the error text, so an empty string means that the trigger was
    // created.
    QCOMPARE(m_raw->exec(u"CREATE TRIGGER refuse_tenth BEFORE INSERT ON live_streams WHEN NEW.stream_id = 10 "
                         "BEGIN SELECT RAISE(ABORT, 'refused'); END"_s),
             QString());
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(u"^insert failed table=live_streams error=.*refused"_s));
    const auto result = resultOf(m_worker->insertLiveStreams(liveRows(20)));
    QVERIFY(!result.ok);
    // The diff describes the list that was asked for and is filled although nothing was stored.
    // Code that uses it must look at ok first.
    QCOMPARE(result.diff.added.size(), 20);
    // Row 900 is back and none of the new rows is left, so the removal was undone together with
    // the inserts.
    QCOMPARE(m_raw->scalar(u"SELECT group_concat(stream_id) FROM live_streams"_s).toString(), u"900"_s);
}

void TstSyncWorker::fullDiskIsNamed()
{
    const auto stored = resultOf(m_worker->insertLiveStreams(liveRows(1, 900)));
    QVERIFY(stored.ok);
    QVERIFY(!stored.diskFull);

    // Another failure is not taken for a full disk.
    QCOMPARE(m_raw->exec(u"CREATE TRIGGER refuse_tenth BEFORE INSERT ON live_streams WHEN NEW.stream_id = 10 "
                         "BEGIN SELECT RAISE(ABORT, 'refused'); END"_s),
             QString());
    // The trigger stops this write with an ordinary constraint error; ok and diskFull must be told
    // apart, since a failure alone says nothing about space.
    const auto refused = resultOf(m_worker->insertLiveStreams(liveRows(20)));
    QVERIFY(!refused.ok);
    QVERIFY(!refused.diskFull);
    QCOMPARE(m_raw->exec(u"DROP TRIGGER refuse_tenth"_s), QString());

    // The file may not grow: as a full disk refuses, SQLite refuses with SQLITE_FULL.
    onWriterConnection(m_worker.get(), [](QSqlDatabase db) {
        QSqlQuery q(db);
        // QVERIFY leaves only this lambda when it fails. The test is marked as failed, but the
        // code after the blocking call still runs.
        QVERIFY(q.exec(u"PRAGMA page_count"_s) && q.next());
        const qint64 pages = q.value(0).toLongLong();
        q.finish();
        // The page limit belongs to a connection, so it has to be set on the writer's own one.
        // With the limit at the current page count, the file can reuse its free pages but cannot
        // grow.
        QVERIFY(q.exec(u"PRAGMA max_page_count = %1"_s.arg(pages)));
    });
    // 20000 rows need far more pages than a file that holds one row, so the limit is reached
    // during the write.
    const auto live = resultOf(m_worker->insertLiveStreams(liveRows(20000)));
    QVERIFY(!live.ok);
    QVERIFY(live.diskFull);
    QList<playlist::Channel> channels;
    for (int i = 0; i < 20000; ++i)
        channels << entry(u"Channel %1"_s.arg(i), u"http://example.test/%1.ts"_s.arg(i), u"News"_s);
    // The import is a separate path through the writer and has to report the full disk in its own
    // result type.
    const auto imported = resultOf(m_worker->importM3uPlaylist(channels));
    QVERIFY(!imported.ok);
    QVERIFY(imported.diskFull);
    // Both failed tasks are covered here: neither the rewrite nor the import, which also clears
    // panel rows, may have removed row 900.
    QCOMPARE(m_raw->scalar(u"SELECT group_concat(stream_id) FROM live_streams"_s).toString(), u"900"_s);

    // Room again: the flag of the last task does not stick to the next.
    onWriterConnection(m_worker.get(), [](QSqlDatabase db) {
        QSqlQuery q(db);
        // Lifts the limit on the same connection, far above what the rows need.
        QVERIFY(q.exec(u"PRAGMA max_page_count = 1073741823"_s));
    });
    const auto again = resultOf(m_worker->insertLiveStreams(liveRows(20000)));
    QVERIFY(again.ok);
    QVERIFY(!again.diskFull);
}

void TstSyncWorker::failingCommitRollsBack()
{
    // A deferred foreign key lets every statement pass and refuses the commit.
    m_raw->live(900, u"Old"_s, 1);
    // The trigger adds a child that points to parent 42 in an empty parent table. As the key is
    // deferred, SQLite checks it at COMMIT, and it does so only because the writer's connection
    // has foreign keys switched on.
    QCOMPARE(m_raw->exec(u"CREATE TABLE t_parent (id INTEGER PRIMARY KEY)"_s), QString());
    QCOMPARE(m_raw->exec(u"CREATE TABLE t_child (pid INTEGER REFERENCES t_parent(id) DEFERRABLE INITIALLY DEFERRED)"_s),
             QString());
    QCOMPARE(m_raw->exec(u"CREATE TRIGGER dangle AFTER INSERT ON live_streams WHEN NEW.stream_id = 2 "
                         "BEGIN INSERT INTO t_child (pid) VALUES (42); END"_s),
             QString());
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(u"^commit failed op=insertLiveStreams error="_s));
    // SQLite keeps a transaction open when a deferred key refuses its commit. Without an explicit
    // rollback the next task could not begin one of its own, which the calls below would show.
    QVERIFY(!resultOf(m_worker->insertLiveStreams(liveRows(3))).ok);
    QCOMPARE(m_raw->scalar(u"SELECT group_concat(stream_id) FROM live_streams"_s).toString(), u"900"_s);

    // The next task starts clean: its own transaction commits.
    QVERIFY(resultOf(m_worker->replaceCategoriesForType(u"vod"_s, {CategoryRow{0, 3, u"vod"_s, u"Films"_s, 0}})));
    QCOMPARE(m_db->categoriesFor(u"vod"_s).size(), 1);
    // The trigger is still in place but fires for stream 2 only, so id 5 goes through and replaces
    // row 900.
    QVERIFY(resultOf(m_worker->insertLiveStreams(liveRows(1, 5))).ok);
    QCOMPARE(m_raw->scalar(u"SELECT group_concat(stream_id) FROM live_streams"_s).toString(), u"5"_s);
}

void TstSyncWorker::rolledBackMidListKeepsStoredList()
{
    QVERIFY(resultOf(m_worker->insertLiveStreams(liveRows(3, 900))).ok);
    // Ids and names are joined in id order into one text, so a single comparison covers the whole
    // stored list.
    const QString stored = u"SELECT group_concat(stream_id || ':' || name, '|') FROM (SELECT stream_id, name FROM "
                           "live_streams ORDER BY stream_id)"_s;
    const QString before = m_raw->scalar(stored).toString();
    // In the middle of the links SQLite rolls the whole transaction back
    // itself, as it may on a full disk or an I/O error: the rows after it
    // must not be committed one by one over the stored list.
    QCOMPARE(m_raw->exec(u"CREATE TRIGGER roll_back BEFORE INSERT ON content_categories WHEN NEW.xtream_id = 70 "
                         "BEGIN SELECT RAISE(ROLLBACK, 'rolled back'); END"_s),
             QString());
    // After RAISE(ROLLBACK) the connection is back in autocommit mode, where each further
    // statement would commit by itself. The writer therefore has to notice that its transaction is
    // gone and stop, which this message reports.
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(u"^rewrite aborted table=live_streams"_s));
    QVERIFY(!resultOf(m_worker->insertLiveStreams(liveRows(300))).ok);
    QCOMPARE(m_raw->scalar(stored).toString(), before);
    // The three links are those of rows 900 to 902. Links of the new list would raise the count.
    QCOMPARE(m_raw->scalar(u"SELECT COUNT(*) FROM content_categories WHERE type = 'live'"_s).toInt(), 3);
    QCOMPARE(m_db->contentCounts().live, 3);
    // The search still finds the three stored names, Channel 900 to 902, so the data behind it was
    // restored as well.
    QCOMPARE(m_db->searchContent(u"channel 90"_s, u"live"_s, 10).size(), 3);
}

void TstSyncWorker::bulkRewriteKeepsIndexes()
{
    // Large lists go in without the secondary indexes; they must all come
    // back, after a commit and after a failure alike.
    const QString indexes = u"SELECT group_concat(name || ':' || sql, '|') FROM (SELECT name, sql FROM sqlite_master "
                            "WHERE type = 'index' AND tbl_name IN ('live_streams', 'content_categories') ORDER BY name)"_s;
    // Names and definitions are both compared, so an index that comes back with other columns is
    // noticed too.
    const QString before = m_raw->scalar(indexes).toString();
    // If the query matched nothing, both sides of the later comparisons would be empty and equal.
    // These two checks rule that out.
    QVERIFY(before.contains(u"idx_live_streams_order_name"_s));
    QVERIFY(before.contains(u"idx_content_categories_lookup"_s));
    // The size is taken from the writer's own threshold, so the test stays on the bulk path if
    // that constant changes.
    const int bulk = SyncWorker::kBulkRows + 500;
    QVERIFY(resultOf(m_worker->insertLiveStreams(liveRows(bulk))).ok);
    QCOMPARE(m_raw->scalar(indexes).toString(), before);
    // Kept through the inserts or built again, every index matches the rows.
    QCOMPARE(m_raw->scalar(u"PRAGMA integrity_check"_s).toString(), u"ok"_s);
    QCOMPARE(m_db->contentCounts().live, bulk);
    // Compared as text, "Channel 999" sorts after "Channel 1000", so finding it first shows a
    // descending order by text and not by number.
    QCOMPARE(m_db->contentFor(-1, u"live"_s, 6, 0, 1).value(0).name, u"Channel 999"_s);

    // Ids run from 100000 to 100000 + bulk - 1, so the refused one is the tenth from the end. By
    // then almost the whole list has been inserted, and the failure falls in the middle of a bulk
    // write.
    QCOMPARE(m_raw->exec(u"CREATE TRIGGER refuse_late BEFORE INSERT ON live_streams WHEN NEW.stream_id = %1 "
                         "BEGIN SELECT RAISE(ABORT, 'refused'); END"_s.arg(100000 + bulk - 10)),
             QString());
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(u"^insert failed table=live_streams"_s));
    QVERIFY(!resultOf(m_worker->insertLiveStreams(liveRows(bulk, 100000))).ok);
    QCOMPARE(m_raw->scalar(indexes).toString(), before);
    QCOMPARE(m_db->contentCounts().live, bulk);
    // The failed list starts at 100000, so a smallest id of 1 means that the earlier list is back.
    QCOMPARE(m_raw->scalar(u"SELECT MIN(stream_id) FROM live_streams"_s).toInt(), 1);
}

void TstSyncWorker::movieAndSeriesRewrites()
{
    storage::VodStreamRow movie;
    movie.streamId = 4;
    movie.name = u"Film"_s;
    movie.rating = 7.5;
    movie.containerExtension = u"mkv"_s;
    movie.categoryIds = QList<int>{2};
    movie.customSid = u"x"_s;
    storage::SeriesRow show;
    show.seriesId = 9;
    show.name = u"Show"_s;
    show.lastModified = 1600000000000;
    show.categoryId = 3;
    QSignalSpy spy(m_worker.get(), &SyncWorker::progress);
    QVERIFY(resultOf(m_worker->insertVodStreams({movie})).ok);
    // The same show is passed twice: progress counts both, up to 2/2, while one row is stored.
    QVERIFY(resultOf(m_worker->insertSeries({show, show})).ok);
    QCOMPARE(steps(spy, u"vod"_s), (QStringList{u"0/1"_s, u"1/1"_s}));
    QCOMPARE(steps(spy, u"series"_s), (QStringList{u"0/2"_s, u"2/2"_s}));
    QCOMPARE(m_raw->scalar(u"SELECT rating || container_extension || custom_sid FROM vod_streams"_s).toString(),
             u"7.5mkvx"_s);
    // Links of a movie carry the type "movie", while its progress phase is called "vod". Queries
    // on the link table must use the former.
    QCOMPARE(m_raw->scalar(u"SELECT type || category_id FROM content_categories WHERE xtream_id = 4"_s).toString(),
             u"movie2"_s);
    // The show has no id list, so its single category 3 makes the link.
    QCOMPARE(m_raw->scalar(u"SELECT type || category_id FROM content_categories WHERE xtream_id = 9"_s).toString(),
             u"series3"_s);
    // The value is in milliseconds and does not fit into 32 bits, so it is read back as a 64-bit
    // number.
    QCOMPARE(m_raw->scalar(u"SELECT last_modified FROM series"_s).toLongLong(), 1600000000000);
    QCOMPARE(m_db->contentCounts().series, 1);
}

void TstSyncWorker::categoryRewrite()
{
    // Both types hold a category with panel id 1. Rewriting "live" must leave the "vod" one in
    // place, so rows are told apart by type as well as by id.
    m_raw->category(1, u"live"_s, u"Old live"_s);
    m_raw->category(1, u"vod"_s, u"Films"_s);
    QTest::ignoreMessage(QtWarningMsg, "categories skipped empty-name type=live count=2");
    // The argument sets the stored type, even for the first row, which says "vod". Its panel id 0
    // is stored as NULL. Rows 5 and 8 have no name and are the two that the warning counts. Of the
    // two rows with id 6 the first is kept.
    const bool ok = resultOf(m_worker->replaceCategoriesForType(
        u"live"_s, {CategoryRow{0, 0, u"vod"_s, u"No panel id"_s, 0}, CategoryRow{0, 5, {}, {}, 1},
                    CategoryRow{0, 6, {}, u"Sport"_s, 2}, CategoryRow{0, 6, {}, u"Sport again"_s, 3},
                    CategoryRow{0, 8, {}, QString(), 4}}));
    QVERIFY(ok);
    // Sort indexes are stored as passed, 0 and 2, and the gap left by skipped rows is not closed.
    // IFNULL is needed because joining a text with NULL gives NULL in SQL.
    QCOMPARE(m_raw->scalar(u"SELECT group_concat(name || ':' || IFNULL(xtream_id, 'null') || ':' || sort_index, ',') "
                           "FROM (SELECT * FROM categories WHERE type = 'live' ORDER BY sort_index)"_s).toString(),
             u"No panel id:null:0,Sport:6:2"_s);
    QCOMPARE(m_db->categoriesFor(u"vod"_s).size(), 1);
}

void TstSyncWorker::m3uImport()
{
    m_raw->category(4, u"vod"_s, u"Panel films"_s);
    m_raw->movie(1, u"Panel film"_s, 1, {}, {});
    m_raw->category(0, u"live"_s, u"Gone group"_s);
    // The favourite below holds this row's id but the address of another channel, so the test can
    // tell whether an import follows the id or the address.
    const int oldId = m_raw->m3u({}, 1, u"Old"_s, u"http://old"_s, u"Gone group"_s);
    QCOMPARE(m_raw->exec(u"INSERT INTO favorites (type, xtream_id, name, url) VALUES ('live', ?, 'Fav', 'http://b')"_s,
                         {oldId}),
             QString());
    QCOMPARE(m_raw->exec(u"INSERT INTO favorites (type, xtream_id, name, url) VALUES ('live', 999, 'Legacy', '')"_s),
             QString());
    QCOMPARE(m_raw->exec(u"INSERT INTO favorites (type, xtream_id, name) VALUES ('movie', 1, 'Film')"_s), QString());

    // Kind 7 has no name and is expected back as "unknown". The spaces around the name are there
    // to show that it is stored untrimmed.
    playlist::Channel rich = entry(u"  Bee  "_s, u"http://b"_s, u"News"_s, 7);
    rich.httpHeaders = {{u"x-b"_s, u"2"_s}, {u"origin"_s, u"o"_s}};
    rich.seasonNumber = 2;
    rich.duration = 12.5;
    // Four entries give two usable addresses, because one address is blank and one occurs twice.
    // The group of the blank entry must not become a category, and the entry without a group falls
    // under "Uncategorized".
    const QList<playlist::Channel> channels{entry(u"Ay"_s, u"http://a"_s),
                                            rich,
                                            entry(u"Nowhere"_s, u"  "_s, u"Empty group"_s),
                                            entry(u"Bee again"_s, u"http://b"_s, u"Films"_s, 2)};
    QSignalSpy phases(m_worker.get(), &SyncWorker::phaseChanged);
    QSignalSpy spy(m_worker.get(), &SyncWorker::progress);
    const storage::M3uImportResult result = resultOf(m_worker->importM3uPlaylist(channels));
    QVERIFY(result.ok);
    QCOMPARE(phases.size(), 3);
    QCOMPARE(phases.at(0).at(0).toString(), u"Clearing old cache"_s);
    QCOMPARE(steps(spy, u"cats"_s), (QStringList{u"0/3"_s, u"1/3"_s, u"2/3"_s, u"3/3"_s}));
    QCOMPARE(steps(spy, u"m3u"_s), (QStringList{u"0/4"_s, u"4/4"_s}));

    // Two addresses, the later entry's name and group; three groups in first-seen order.
    QCOMPARE(result.channels.added.size(), 2);
    QCOMPARE(result.channels.removed.size(), 1);
    // The order of the added items is not relied on; the item that is not "Ay" is checked for the
    // later name and group.
    for (const auto &c : result.channels.added) {
        if (c.name != u"Ay"_s) {
            QCOMPARE(c.name, u"Bee again"_s);
            QCOMPARE(c.detail, u"Films"_s);
        }
    }
    QCOMPARE(result.categories.added.size(), 3);
    QCOMPARE(result.categories.removed.size(), 1);
    QCOMPARE(m_raw->scalar(u"SELECT group_concat(name, ',') FROM (SELECT name FROM categories ORDER BY sort_index)"_s)
                 .toString(),
             u"Uncategorized,News,Films"_s);

    // The panel catalogue is gone; every entry is stored, the empty address as NULL.
    QCOMPARE(m_db->contentCounts().movies, 0);
    QCOMPARE(m_raw->scalar(u"SELECT COUNT(*) FROM m3u_channels"_s).toInt(), 4);
    // sort_index starts at 1, so 3 is the entry with the blank address. It is stored, but without
    // a category.
    QVERIFY(m_raw->scalar(u"SELECT category_id FROM m3u_channels WHERE sort_index = 3"_s).isNull());
    QCOMPARE(m_raw->scalar(u"SELECT c.name FROM m3u_channels m JOIN categories c ON c.id = m.category_id "
                           "WHERE m.sort_index = 1"_s).toString(),
             u"Uncategorized"_s);
    // The default group shows only in the category link. The group text of the row stays NULL and
    // so still tells that the list gave none.
    QVERIFY(m_raw->scalar(u"SELECT group_title FROM m3u_channels WHERE sort_index = 1"_s).isNull());
    // The header names come out sorted, "origin" before "x-b", although they were set the other
    // way round. A stable order lets equal headers give equal text.
    QCOMPARE(m_raw->scalar(u"SELECT name || '|' || kind || '|' || season_number || '|' || duration || '|' || "
                           "http_headers_json FROM m3u_channels WHERE sort_index = 2"_s).toString(),
             u"  Bee  |unknown|2|12.5|{\"origin\":\"o\",\"x-b\":\"2\"}"_s);
    // Values the list did not give are stored as NULL, not as 0 or an empty object.
    QVERIFY(m_raw->scalar(u"SELECT episode_number FROM m3u_channels WHERE sort_index = 2"_s).isNull());
    QVERIFY(m_raw->scalar(u"SELECT extras_json FROM m3u_channels WHERE sort_index = 2"_s).isNull());

    // Live favourites follow their address; the legacy one without address goes.
    QCOMPARE(m_raw->scalar(u"SELECT xtream_id FROM favorites WHERE url = 'http://b'"_s).toInt(),
             m_raw->scalar(u"SELECT MIN(id) FROM m3u_channels WHERE url = 'http://b'"_s).toInt());
    // The one live favourite left is the remapped one; the movie favourite has no address either
    // but is outside the remapping and stays.
    QCOMPARE(m_raw->scalar(u"SELECT COUNT(*) FROM favorites WHERE type = 'live'"_s).toInt(), 1);
    QCOMPARE(m_raw->scalar(u"SELECT COUNT(*) FROM favorites WHERE type = 'movie'"_s).toInt(), 1);
}

void TstSyncWorker::m3uFavouritesSurviveDuplicates()
{
    // Two favourites of one address would get one id; the other favourites
    // must still follow their channels.
    for (const auto &[id, url] : {std::pair{101, "http://dup"}, std::pair{102, "http://dup"}, std::pair{103, "http://c"}}) {
        QCOMPARE(m_raw->exec(u"INSERT INTO favorites (type, xtream_id, name, url) VALUES ('live', ?, 'F', ?)"_s,
                             {id, QString::fromLatin1(url)}),
                 QString());
    }
    QVERIFY(resultOf(m_worker->importM3uPlaylist({entry(u"D"_s, u"http://dup"_s), entry(u"C"_s, u"http://c"_s)})).ok);
    const int dupId = m_raw->scalar(u"SELECT id FROM m3u_channels WHERE url = 'http://dup'"_s).toInt();
    const int cId = m_raw->scalar(u"SELECT id FROM m3u_channels WHERE url = 'http://c'"_s).toInt();
    QCOMPARE(m_raw->scalar(u"SELECT xtream_id FROM favorites WHERE url = 'http://c'"_s).toInt(), cId);
    // Exactly one of the two favourites takes the new id of the shared address. The next check
    // shows that the other is kept and not deleted.
    QCOMPARE(m_raw->scalar(u"SELECT COUNT(*) FROM favorites WHERE url = 'http://dup' AND xtream_id = ?"_s, {dupId})
                 .toInt(),
             1);
    QCOMPARE(m_raw->scalar(u"SELECT COUNT(*) FROM favorites"_s).toInt(), 3);
}

// SQLite may roll the whole import back itself (a full disk, an I/O error)
// on a statement the import lets pass: nothing after it may land on its own,
// least of all the mark that lets the next import of that list keep what is
// stored.
void TstSyncWorker::m3uRolledBackLeavesNoMark()
{
    const QList<playlist::Channel> old{entry(u"Old"_s, u"http://old"_s)};
    QVERIFY(resultOf(m_worker->importM3uPlaylist(old)).ok);
    // This favourite carries an address of the next list but an id that does not match, so the
    // import has to update it. That update is what fires the trigger below.
    QCOMPARE(m_raw->exec(u"INSERT INTO favorites (type, xtream_id, name, url) VALUES ('live', 999, 'F', "
                         "'http://new/1')"_s),
             QString());
    QCOMPARE(m_raw->exec(u"CREATE TRIGGER roll_back BEFORE UPDATE ON favorites "
                         "BEGIN SELECT RAISE(ROLLBACK, 'rolled back'); END"_s),
             QString());
    const QList<playlist::Channel> next{entry(u"New 1"_s, u"http://new/1"_s), entry(u"New 2"_s, u"http://new/2"_s)};
    // A failed remap is only a warning, and the import would normally go on. The second message
    // shows that it then found its transaction gone and gave up.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^favorites remap failed"_s));
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(u"^m3u import aborted"_s));
    QVERIFY(!resultOf(m_worker->importM3uPlaylist(next)).ok);
    QCOMPARE(m_raw->scalar(u"SELECT group_concat(url) FROM m3u_channels"_s).toString(), u"http://old"_s);
    QCOMPARE(m_raw->scalar(u"SELECT COUNT(*) FROM favorites"_s).toInt(), 1);

    // Once the disk has room again the same list is written, not kept out.
    QCOMPARE(m_raw->exec(u"DROP TRIGGER roll_back"_s), QString());
    // If a mark for this list had survived the failed import, this call would take it for a
    // refresh and keep the old row. The stored addresses below show that it was written.
    QVERIFY(resultOf(m_worker->importM3uPlaylist(next)).ok);
    QCOMPARE(m_raw->scalar(u"SELECT group_concat(url, ' ') FROM (SELECT url FROM m3u_channels ORDER BY sort_index)"_s)
                 .toString(),
             u"http://new/1 http://new/2"_s);
}

void TstSyncWorker::m3uEmptyList()
{
    m_raw->live(1, u"A"_s, 1);
    m_raw->category(1, u"series"_s, u"S"_s);
    QSignalSpy spy(m_worker.get(), &SyncWorker::progress);
    QVERIFY(resultOf(m_worker->importM3uPlaylist({})).ok);
    QCOMPARE(steps(spy, u"cats"_s), QStringList{u"0/0"_s});
    // Unlike the live rewrite of an empty list, the import sends both its opening and its closing
    // signal here.
    QCOMPARE(steps(spy, u"m3u"_s), (QStringList{u"0/0"_s, u"0/0"_s}));
    QCOMPARE(m_db->totalContentCount(), 0);
    // Categories of all types are cleared, the "series" one included.
    QCOMPARE(m_raw->scalar(u"SELECT COUNT(*) FROM categories"_s).toInt(), 0);
}

// A refresh of the list the catalogue was imported from keeps every row and
// id; any other list, or a catalogue changed behind the import, is written
// anew.
void TstSyncWorker::m3uRefresh_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("kept");
    QTest::newRow("same list") << u"none"_s << true;
    QTest::newRow("one logo differs") << u"logo"_s << false;
    QTest::newRow("one header differs") << u"header"_s << false;
    QTest::newRow("entries swapped") << u"order"_s << false;
    // The logo text is appended to the name and the logo is cleared, so all texts run together
    // stay the same. A comparison that ignored the borders between fields would take this for the
    // same list.
    QTest::newRow("texts moved between fields") << u"shift"_s << false;
    QTest::newRow("entry without address added") << u"blank"_s << false;
    // In this case and the next the list itself is unchanged, so comparing lists is not enough;
    // the stored rows have to be checked as well.
    QTest::newRow("row deleted behind the writer") << u"deleted"_s << false;
    QTest::newRow("panel rows stored since") << u"panel"_s << false;
}

void TstSyncWorker::m3uRefresh()
{
    QFETCH(QString, change);
    QFETCH(bool, kept);
    QList<playlist::Channel> channels;
    for (int i = 0; i < 6; ++i) {
        // The remainder of i by 2 gives two groups, G0 and G1, which is why the category steps end
        // at 2/2.
        playlist::Channel c = entry(u"Ch %1"_s.arg(i), u"http://h/%1"_s.arg(i), u"G%1"_s.arg(i % 2));
        c.tvgLogo = u"http://logo/%1"_s.arg(i);
        c.httpHeaders = {{u"origin"_s, u"o"_s}, {u"x-a"_s, QString::number(i)}};
        channels << c;
    }
    QVERIFY(resultOf(m_worker->importM3uPlaylist(channels)).ok);
    // The favourite is added after the import and gets the current id of its channel. The
    // unchanged list must still be kept afterwards, so a changed favourite does not count as a
    // changed catalogue.
    QCOMPARE(m_raw->exec(u"INSERT INTO favorites (type, xtream_id, name, url) SELECT 'live', id, 'F', url "
                         "FROM m3u_channels WHERE url = 'http://h/3'"_s),
             QString());

    QList<playlist::Channel> next = channels;
    if (change == u"logo"_s)
        next[4].tvgLogo += u"?v=2"_s;
    else if (change == u"header"_s)
        next[2].httpHeaders[u"x-a"_s] = u"changed"_s;
    else if (change == u"order"_s)
        next.swapItemsAt(1, 2);
    else if (change == u"shift"_s) {
        next[0].name += next[0].tvgLogo;
        next[0].tvgLogo.clear();
    } else if (change == u"blank"_s)
        next << entry(u"No address"_s, QString());
    else if (change == u"deleted"_s)
        QCOMPARE(m_raw->exec(u"DELETE FROM m3u_channels WHERE sort_index = 6"_s), QString());
    else if (change == u"panel"_s)
        m_raw->live(1, u"Panel channel"_s, 1);
    // Taken after the change was made, so a difference found later comes from the import and not
    // from the deleted or added row.
    const QString before = catalogueDump(*m_raw);

    QSignalSpy phases(m_worker.get(), &SyncWorker::phaseChanged);
    QSignalSpy spy(m_worker.get(), &SyncWorker::progress);
    const storage::M3uImportResult result = resultOf(m_worker->importM3uPlaylist(next));
    QVERIFY(result.ok);
    // The steps show as they do for a rewrite.
    QCOMPARE(phases.size(), 3);
    QCOMPARE(steps(spy, u"cats"_s).constLast(), u"2/2"_s);
    QCOMPARE(steps(spy, u"m3u"_s).constLast(), u"%1/%1"_s.arg(next.size()));
    // None of the changes touches the set of groups, and the entry without an address adds none,
    // so the category diff is empty in every case.
    QVERIFY(result.categories.added.isEmpty() && result.categories.removed.isEmpty());
    const QString after = catalogueDump(*m_raw);
    if (kept) {
        QCOMPARE(after, before);
        QVERIFY(result.channels.added.isEmpty() && result.channels.removed.isEmpty());
    } else {
        QVERIFY(after != before);
    }
    // Either way the store holds exactly the list, in order, and the
    // favourite follows its address.
    QStringList stored;
    QSqlQuery q(m_raw->db());
    // The left join keeps the entry that has no category. Sorting by id while also reading
    // sort_index checks that the ids follow the order of the list.
    QVERIFY(q.exec(u"SELECT m.sort_index, m.name, IFNULL(m.url, ''), IFNULL(m.tvg_logo, ''), "
                   "IFNULL(m.http_headers_json, ''), c.name FROM m3u_channels m LEFT JOIN categories c "
                   "ON c.id = m.category_id ORDER BY m.id"_s));
    while (q.next())
        stored << u"%1 %2 %3 %4 %5 %6"_s.arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                                             q.value(3).toString(), q.value(4).toString(), q.value(5).toString());
    QStringList wanted;
    for (int i = 0; i < next.size(); ++i) {
        const playlist::Channel &c = next.at(i);
        const QString headers = c.httpHeaders.isEmpty()
            ? QString()
            : u"{\"origin\":\"o\",\"x-a\":\"%1\"}"_s.arg(c.httpHeaders.value(u"x-a"_s));
        // The address is tested first: an entry without one has no category at all, and
        // "Uncategorized" is for entries with an address but no group.
        const QString group = c.url.isEmpty() ? QString() : c.groupTitle.isEmpty() ? u"Uncategorized"_s : c.groupTitle;
        wanted << u"%1 %2 %3 %4 %5 %6"_s.arg(QString::number(i + 1), c.name, c.url, c.tvgLogo, headers, group);
    }
    QCOMPARE(stored, wanted);
    QCOMPARE(m_raw->scalar(u"SELECT COUNT(*) FROM live_streams"_s).toInt(), 0);
    // A rewrite gives the channel a new id, so the favourite must have been moved along with it;
    // on a kept list both ids are simply unchanged.
    QCOMPARE(m_raw->scalar(u"SELECT xtream_id FROM favorites"_s).toInt(),
             m_raw->scalar(u"SELECT id FROM m3u_channels WHERE url = 'http://h/3'"_s).toInt());

    // The list imported last is the one a refresh compares with.
    const QString settled = catalogueDump(*m_raw);
    // Importing the same list again must be recognised as a refresh. If the writer still compared
    // with the first list, the changed one would be written anew, and new ids would show in the
    // dump.
    QVERIFY(resultOf(m_worker->importM3uPlaylist(next)).ok);
    QCOMPARE(catalogueDump(*m_raw), settled);
}

// The guiless main gives the tests a QCoreApplication without a display. The moc include has to
// follow because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TstSyncWorker)
#include "tst_syncworker.moc"
