/*
 * Compares two ways of answering the same reads: with the search index and link counts that the
 * writer maintains, and from the plain tables. Each test starts from a store filled through
 * SyncWorker with seeded random data. answers() collects searches and counts, invalidate() removes
 * the markers that vouch for the aids, and a second answers() must then give equal results. The
 * aided pass has to come first, since the markers stay gone until the next write.
 */
#include "storage/folding.h"
#include "storage/playlistdb.h"
#include "storage/syncworker.h"
#include "storagefixture.h"
#include "support/testenv.h"

#include <QRandomGenerator>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using storage::PlaylistDb;
using storage::SyncWorker;

namespace {

// Blocks until the writer's job is done, so reads that follow see its rows.
template <typename T>
T resultOf(QFuture<T> future)
{
    future.waitForFinished();
    return future.result();
}

// Joins two to four words and then the id, which makes each name unique. The words bring accents,
// letters that fold to others, the LIKE wildcards % and _, and quotes. The bound of 14 below must
// equal the length of the word list.
QString randomName(QRandomGenerator &rng, int id)
{
    static const char *const words[] = {"Captain", "Night", "Crème", "Brûlée", "Straße", "İstanbul", "News",
                                        "Sport", "100%", "under_score", "Ocean", "\"Quoted\"", "Ærø", "Łódź"};
    QString name;
    for (int w = 0, n = 2 + int(rng.bounded(3)); w < n; ++w)
        name += (w ? u" "_s : QString()) + QString::fromUtf8(words[rng.bounded(14)]);
    return name + u" %1"_s.arg(id);
}

// Keeps the order of the rows, so comparing two lists also compares how the results are sorted.
QStringList names(const QList<storage::ContentRow> &rows)
{
    QStringList out;
    for (const auto &r : rows)
        out << u"%1:%2:%3"_s.arg(r.xtreamId).arg(r.name, r.categoryName);
    return out;
}

} // namespace

// The search index and the per-category counts the writer keeps must give
// exactly what the plain statements give, and step aside when stale.
class TstReadAids : public QObject, private orvanto::test::StoreFixture {
    Q_OBJECT

private slots:
    void initTestCase() { m_env = std::make_unique<orvanto::test::TestEnv>(); }
    void init();
    void cleanup()
    {
        // The worker is attached to the store's file, so it goes before the store is closed.
        m_worker.reset();
        QVERIFY(closeStore());
    }
    void sameAnswersAsPlainReads();
    void aidsFollowEachRewrite_data();
    void aidsFollowEachRewrite();
    void staleAidsStepAside();

private:
    // One pass over the reads. Entries are matched by position, so both passes must ask in the
    // same order.
    struct Answers {
        QList<QStringList> searches;
        QList<QHash<int, int>> counts;
        QList<int> filtered;
    };
    Answers answers();
    // The answers with the aids, then without (into plain): they must agree.
    void compareWithPlainReads(Answers &plain);
    // Removes only the markers; the aid tables keep their contents, which the reads must then
    // ignore.
    void invalidate() { QCOMPARE(m_raw->exec(u"DELETE FROM meta WHERE key LIKE 'read_aids_%'"_s), QString()); }

    std::unique_ptr<SyncWorker> m_worker;
};

void TstReadAids::init()
{
    QVERIFY(openStore(u"aids"_s));
    m_worker = std::make_unique<SyncWorker>();
    m_worker->attach(m_db->filePath());
    // The fixed seed gives the same catalogue on each run.
    QRandomGenerator rng(3);
    QList<storage::CategoryRow> cats;
    for (int c = 1; c <= 40; ++c)
        cats << storage::CategoryRow{0, c, u"vod"_s, u"Films %1"_s.arg(c), c};
    QVERIFY(resultOf(m_worker->replaceCategoriesForType(u"vod"_s, cats)));
    QList<storage::VodStreamRow> movies;
    for (int i = 1; i <= 3000; ++i) {
        storage::VodStreamRow r;
        r.streamId = i;
        r.num = int(rng.bounded(500));
        r.name = randomName(rng, i);
        const int first = 1 + int(rng.bounded(40));
        r.categoryId = first;
        // About one movie in four gets a second category, drawn from the same 40, so now and then
        // it repeats the first and the list names one category twice.
        r.categoryIds = rng.bounded(4) == 0 ? QList<int>{first, 1 + int(rng.bounded(40))} : QList<int>{first};
        movies << r;
    }
    QList<storage::LiveStreamRow> live;
    for (int i = 1; i <= 500; ++i) {
        storage::LiveStreamRow r;
        r.streamId = i;
        r.num = i;
        r.name = randomName(rng, i);
        r.categoryId = 1 + int(rng.bounded(5));
        live << r;
    }
    QVERIFY(resultOf(m_worker->insertVodStreams(movies)).ok);
    QVERIFY(resultOf(m_worker->insertLiveStreams(live)).ok);
}

TstReadAids::Answers TstReadAids::answers()
{
    Answers a;
    // Covers very short needles, accented and plain spellings, upper case, wildcards that must be
    // taken literally, quoted phrases and a needle without hits. Twelve needles by two types fill
    // places 0 to 23 of the searches.
    for (const QString &q : {u"captain night 1"_s, u"cap"_s, u"ca"_s, u"creme"_s, u"STRASSE"_s, u"100%"_s,
                             u"under_sc"_s, u"\"Quoted\" 2"_s, u"\"Crème\""_s, u"istanbul 29"_s, u"lodz"_s,
                             u"nothing like this"_s}) {
        for (const QString &type : {u"movie"_s, u"live"_s})
            a.searches << names(m_db->searchContent(q, type, 50));
    }
    a.searches << names(m_db->searchContent(u"night"_s, u"movie"_s, -1));
    a.counts << m_db->categoryContentCountsFor(u"vod"_s) << m_db->categoryContentCountsFor(u"live"_s);
    PlaylistDb::CategoryFilter filter;
    // Category 7 is both hidden and locked, so the union is 3, 7, 11, 12 and 30.
    filter.hiddenMovie = {3, 7, 11, 12};
    filter.lockedMovie = {7, 30};
    m_db->setCategoryFilter(filter);
    a.filtered << m_db->contentCountFor(-1, u"movie"_s) << m_db->contentCountFor(-1, u"live"_s);
    a.searches << names(m_db->searchContent(u"night"_s, u"movie"_s, 200));
    // Cleared again because the next pass must begin with unfiltered searches.
    m_db->setCategoryFilter({});
    return a;
}

void TstReadAids::compareWithPlainReads(Answers &plain)
{
    const Answers aided = answers();
    invalidate();
    plain = answers();
    QCOMPARE(aided.searches, plain.searches);
    QCOMPARE(aided.counts, plain.counts);
    QCOMPARE(aided.filtered, plain.filtered);
}

void TstReadAids::sameAnswersAsPlainReads()
{
    // Without a marker at this point, both passes would read the plain tables and the comparison
    // would prove nothing.
    QVERIFY(!m_raw->scalar(u"SELECT value FROM meta WHERE key = 'read_aids_movie'"_s).toString().isEmpty());
    Answers plain;
    compareWithPlainReads(plain);
    // A failed QCOMPARE returns only from the helper, so the caller has to stop by itself.
    if (QTest::currentTestFailed())
        return;
    // Places 0 and 2 are the movie results for "captain night 1" and "cap"; two empty lists would
    // agree without testing anything.
    QVERIFY(!plain.searches.first().isEmpty() || !plain.searches.at(2).isEmpty());
    QVERIFY(plain.counts.first().size() == 40);
    // The filtered count is the plain NOT IN count.
    QCOMPARE(plain.filtered.first(), // the aided one is the same
             m_raw->scalar(u"SELECT COUNT(*) FROM vod_streams WHERE stream_id NOT IN (SELECT xtream_id FROM "
                           "content_categories WHERE type = 'movie' AND category_id IN (3, 7, 11, 12, 30))"_s)
                 .toInt());
}

void TstReadAids::aidsFollowEachRewrite_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("shape");

    // The aids are kept from the rows each rewrite writes; a second rewrite
    // must leave them as the plain reads see its rows, whatever the list.
    QTest::newRow("fewer rows") << 700 << 0;
    QTest::newRow("a category named twice in a row") << 900 << 1;
    QTest::newRow("repeated stream ids") << 900 << 2;
    QTest::newRow("rows without a name or category") << 900 << 3;
    QTest::newRow("empty list") << 0 << 0;
}

void TstReadAids::aidsFollowEachRewrite()
{
    QFETCH(int, count);
    QFETCH(int, shape);

    // The highest row id written by init(), for the check that new rows are numbered after it.
    const int oldHighest = m_raw->scalar(u"SELECT MAX(id) FROM vod_streams"_s).toInt();
    QRandomGenerator rng(11);
    QList<storage::VodStreamRow> movies;
    for (int i = 1; i <= count; ++i) {
        storage::VodStreamRow r;
        // Shape 2 gives up to three rows one id: i = 3, 4 and 5 all become 2. Other shapes start
        // at 5001, clear of the 1 to 3000 from init().
        r.streamId = shape == 2 ? 1 + i / 3 : 5000 + i;
        r.num = i;
        r.name = randomName(rng, i);
        r.categoryId = 1 + int(rng.bounded(40));
        r.categoryIds = QList<int>{*r.categoryId};
        // The first category comes back in third place: 5 gives 5, 36, 5. The movie must still
        // count once there.
        if (shape == 1)
            r.categoryIds = QList<int>{*r.categoryId, 40 - *r.categoryId + 1, *r.categoryId};
        if (shape == 3 && i % 2 == 0) {
            r.name.reset();
            r.categoryId.reset();
            r.categoryIds.reset();
        }
        movies << r;
    }
    QVERIFY(resultOf(m_worker->insertVodStreams(movies)).ok);

    // The marker holds the highest row id of the table it describes, and 0 for an empty table.
    QCOMPARE(m_raw->scalar(u"SELECT value FROM meta WHERE key = 'read_aids_movie'"_s).toString(),
             m_raw->scalar(u"SELECT IFNULL(MAX(id), 0) FROM vod_streams"_s).toString());
    // Ids go on after the old ones: a reader's cached id never names a new row.
    if (count > 0)
        QVERIFY(m_raw->scalar(u"SELECT MIN(id) FROM vod_streams"_s).toInt() > oldHighest);
    Answers plain;
    compareWithPlainReads(plain);
    // Asks the index directly, as the reads above would hide a wrong index by falling back. Only
    // the presence of hits is compared, so an empty list gives false on both sides.
    QCOMPARE(m_raw->scalar(u"SELECT COUNT(*) FROM search_movie WHERE search_movie MATCH '\"captain\"'"_s).toInt() > 0,
             m_raw->scalar(u"SELECT COUNT(*) FROM vod_streams WHERE folded_name LIKE '%captain%'"_s).toInt() > 0);
}

void TstReadAids::staleAidsStepAside()
{
    // Content changed behind the writer (a clear, an older release's write):
    // the reads answer from the tables themselves.
    const Answers before = answers();
    QVERIFY(m_db->clearAllContent(false));
    QVERIFY(m_db->categoryContentCountsFor(u"vod"_s).isEmpty());
    QVERIFY(m_db->searchContent(u"captain"_s, u"movie"_s, 10).isEmpty());

    // Inserted over the raw connection, not through the worker, so the index is not updated by a
    // rewrite; the search must still find the row.
    m_raw->movie(9001, u"Captain Late"_s, 1, {}, {});
    QCOMPARE(names(m_db->searchContent(u"captain late"_s, u"movie"_s, 10)), QStringList{u"9001:Captain Late:"_s});

    // A file whose aid tables are gone gets them back at open, empty and unused.
    for (const char *table : {"search_live", "search_movie", "search_series", "category_link_counts"})
        QCOMPARE(m_raw->exec(u"DROP TABLE %1"_s.arg(QLatin1String(table))), QString());
    // Both connections are closed first, so that openStore() really opens the file anew and meets
    // the dropped tables.
    m_raw.reset();
    m_db->close();
    QVERIFY(openStore(u"aids"_s));
    QCOMPARE(m_raw->scalar(u"SELECT COUNT(*) FROM sqlite_master WHERE name IN ('search_movie', "
                           "'category_link_counts')"_s).toInt(),
             2);
    QCOMPARE(names(m_db->searchContent(u"captain late"_s, u"movie"_s, 10)), QStringList{u"9001:Captain Late:"_s});
    QVERIFY(!before.searches.isEmpty());
}

QTEST_GUILESS_MAIN(TstReadAids)
#include "tst_readaids.moc"
