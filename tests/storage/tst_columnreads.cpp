// The category column's reads (categories, their counts, a whole kind's
// count): read ahead on the reader, they answer here without a statement on
// this thread's connection; while the reader is held, they answer here at
// once; a commit elsewhere or another filter is never answered from what was
// kept.
#include "storage/playlistdb.h"
#include "storage/storereader.h"
#include "support/testenv.h"
#include "readerhold.h"
#include "storagefixture.h"

#include <QElapsedTimer>
#include <QSemaphore>
#include <QSqlDriver>
#include <QTest>

#include <sqlite3.h>

using namespace Qt::StringLiterals;
using orvanto::test::ReaderHold;
using orvanto::test::readAndWait;
using storage::PlaylistDb;

namespace {

// Statements that read a table on one connection; the store's change check
// (PRAGMA data_version, total_changes()) reads none.
class TableReads {
public:
    explicit TableReads(const QString &connectionName)
    {
        const QVariant handle = QSqlDatabase::database(connectionName, false).driver()->handle();
        m_handle = handle.isValid() ? *static_cast<sqlite3 *const *>(handle.data()) : nullptr;
        if (m_handle)
            sqlite3_trace_v2(m_handle, SQLITE_TRACE_STMT, &TableReads::onStatement, this);
    }
    ~TableReads()
    {
        if (m_handle)
            sqlite3_trace_v2(m_handle, 0, nullptr, nullptr);
    }
    TableReads(const TableReads &) = delete;
    TableReads &operator=(const TableReads &) = delete;

    [[nodiscard]] bool watching() const { return m_handle != nullptr; }
    [[nodiscard]] int count() const { return m_count; }
    void reset() { m_count = 0; }

private:
    static int onStatement(unsigned, void *self, void *, void *sql)
    {
        if (QByteArray(static_cast<const char *>(sql)).contains(" FROM "))
            ++static_cast<TableReads *>(self)->m_count;
        return 0;
    }

    sqlite3 *m_handle = nullptr;
    int m_count = 0;
};

struct ColumnAnswers {
    QStringList categories;
    QHash<int, int> counts;
    int total = 0;
    bool operator==(const ColumnAnswers &) const = default;
};

ColumnAnswers columnOf(const PlaylistDb &db, const QString &categoryType, const QString &contentType)
{
    ColumnAnswers answers;
    for (const storage::CategoryRow &row : db.categoriesFor(categoryType))
        answers.categories << row.name;
    answers.counts = db.categoryContentCountsFor(categoryType);
    answers.total = db.contentCountFor(-1, contentType);
    return answers;
}

} // namespace

class TestColumnReads : public QObject, private orvanto::test::StoreFixture {
    Q_OBJECT

private slots:
    void initTestCase() { m_env = std::make_unique<orvanto::test::TestEnv>(); }
    void init()
    {
        QVERIFY(openStore(u"columnreads"_s));
        orvanto::test::RawDb &r = *m_raw;
        r.transaction();
        r.category(1, u"live"_s, u"News"_s);
        r.category(2, u"live"_s, u"Sport"_s);
        r.category(10, u"vod"_s, u"Desserts"_s);
        r.category(20, u"series"_s, u"Drama"_s);
        for (int i = 1; i <= 40; ++i) {
            r.live(i, u"Channel %1"_s.arg(i), i);
            r.link(u"live"_s, i, i <= 30 ? 1 : 2);
        }
        r.movie(100, u"Tart"_s, 1, {}, 7.5);
        r.movie(101, u"Crumble"_s, 2, {}, {});
        r.link(u"movie"_s, 100, 10);
        r.link(u"movie"_s, 101, 10);
        r.series(200, u"Night Shift"_s, 1, {}, {}, 8.0);
        r.link(u"series"_s, 200, 20);
        r.commit();
        m_reads = std::make_unique<TableReads>(m_db->connectionName());
        QVERIFY(m_reads->watching());
    }
    void cleanup()
    {
        m_reads.reset();
        QVERIFY(closeStore());
    }

    // What a tab's column shows, per kind, with its answers read ahead and
    // without: the same, and none read here once they came.
    void warmedAnswersAreTheStoresOwn_data()
    {
        QTest::addColumn<QString>("categoryType");
        QTest::addColumn<QString>("contentType");
        QTest::addColumn<int>("total");
        QTest::newRow("live") << u"live"_s << u"live"_s << 40;
        QTest::newRow("movies") << u"vod"_s << u"movie"_s << 2;
        QTest::newRow("series") << u"series"_s << u"series"_s << 1;
    }
    void warmedAnswersAreTheStoresOwn()
    {
        QFETCH(QString, categoryType);
        QFETCH(QString, contentType);
        QFETCH(int, total);
        m_db->warmCategoryReads();
        landWarmReads();
        m_reads->reset();
        const ColumnAnswers warmed = columnOf(*m_db, categoryType, contentType);
        QCOMPARE(m_reads->count(), 0);
        QCOMPARE(warmed.total, total);
        QVERIFY(!warmed.categories.isEmpty());
        // The same store read cold, from its own connection.
        PlaylistDb fresh;
        QVERIFY(fresh.open(1, u"columnreads"_s));
        QCOMPARE(warmed, columnOf(fresh, categoryType, contentType));
    }

    // A held reader: the column still answers, here and at once.
    void heldReaderIsNotWaitedFor()
    {
        ReaderHold hold(*m_db->reader());
        m_db->warmCategoryReads();
        QElapsedTimer clock;
        clock.start();
        const ColumnAnswers movies = columnOf(*m_db, u"vod"_s, u"movie"_s);
        QVERIFY2(clock.elapsed() < 2000, qPrintable(u"the column waited %1 ms"_s.arg(clock.elapsed())));
        QCOMPARE(movies.total, 2);
        QCOMPARE(movies.counts.value(movies.counts.keys().value(0)), 2);
        QVERIFY(m_reads->count() > 0);
        hold.release();
        landWarmReads();
        QCOMPARE(columnOf(*m_db, u"vod"_s, u"movie"_s), movies);
    }

    // What changed since the answers were kept is read again: a commit of
    // another connection after they came or while they were on their way
    // (read before it, delivered after it), and another filter.
    void changesAreNeverAnsweredFromWhatWasKept_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("commit after the answers came") << u"commit"_s;
        QTest::newRow("commit while they were on their way") << u"commit under way"_s;
        QTest::newRow("filter") << u"filter"_s;
    }
    void changesAreNeverAnsweredFromWhatWasKept()
    {
        QFETCH(QString, change);
        m_db->warmCategoryReads();
        if (change == u"filter"_s) {
            landWarmReads();
            PlaylistDb::CategoryFilter filter;
            filter.active = true;
            filter.hiddenLive = {2};
            m_db->setCategoryFilter(filter);
            QCOMPARE(m_db->contentCountFor(-1, u"live"_s), 30);
            m_db->setCategoryFilter({});
            QCOMPARE(m_db->contentCountFor(-1, u"live"_s), 40);
            return;
        }
        if (change == u"commit"_s) {
            landWarmReads();
        } else {
            // The reader has read the answers (its reads run in order) and
            // they wait in this thread's queue, which does not run meanwhile.
            auto done = std::make_shared<QSemaphore>();
            QObject receiver;
            m_db->reader()->read<int>(
                &receiver,
                [done](const PlaylistDb &) {
                    done->release();
                    return 1;
                },
                [](std::optional<int>) {});
            QVERIFY(done->tryAcquire(1, 10000));
        }
        QVERIFY(m_raw->transaction());
        m_raw->movie(102, u"Flan"_s, 3, {}, {});
        m_raw->link(u"movie"_s, 102, 10);
        m_raw->category(11, u"vod"_s, u"Pies"_s);
        QVERIFY(m_raw->commit());
        landWarmReads();
        const ColumnAnswers movies = columnOf(*m_db, u"vod"_s, u"movie"_s);
        QCOMPARE(movies.total, 3);
        QCOMPARE(movies.categories, (QStringList{u"Desserts"_s, u"Pies"_s}));
        int linked = 0;
        for (int n : std::as_const(movies.counts))
            linked += n;
        QCOMPARE(linked, 3);
    }

private:
    // Reads answer in order: the read-ahead asked before has landed once this one did.
    void landWarmReads()
    {
        QVERIFY(readAndWait<int>(*m_db->reader(), [](const PlaylistDb &) { return 1; }).has_value());
    }

    std::unique_ptr<TableReads> m_reads;
};

QTEST_GUILESS_MAIN(TestColumnReads)
#include "tst_columnreads.moc"
