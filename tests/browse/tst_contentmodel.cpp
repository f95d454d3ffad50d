// The paged content model behind the poster grids, under QAbstractItemModelTester.
#include "imagecache/service.h"
#include "ovui/browse/contentmodel.h"
#include "support/logcapture.h"
#include "support/testenv.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>

#include <memory>

using namespace Qt::StringLiterals;
using namespace orvanto::test;
using ovui::ContentModel;

namespace {

// Row i gets id i + 1 and xtreamId 1000 + i, so a test can tell from a row's content where it
// stood in the source. Ids start at 1 because id 0 is what the model returns for a row it does not
// have. The rating repeats after ten rows.
storage::ContentRow makeRow(int i, const QString &poster = {})
{
    storage::ContentRow row;
    row.id = i + 1;
    row.type = u"movie"_s;
    row.xtreamId = 1000 + i;
    row.name = u"Movie %1"_s.arg(i);
    row.iconUrl = poster;
    row.rating = i % 10;
    row.addedAt = 1'700'000'000'000 + i;
    return row;
}

// A source over `available` generated rows that records every call.
struct CountingSource {
    int available = 0;
    QList<QPair<int, int>> calls; // (offset, count)

    ContentModel::RowSource fn()
    {
        // The function keeps a pointer to this struct, not a copy, so the struct must be alive
        // whenever the model reads a page.
        return [this](int offset, int count) {
            calls.append({offset, count});
            QList<storage::ContentRow> page;
            // The end is cut to what exists, so a page may come back short or empty instead of
            // failing. With 70 rows, a request for 50 at offset 70 gives an empty page.
            for (int i = offset; i < qMin(offset + count, available); ++i)
                page << makeRow(i);
            return page;
        };
    }
};

// Takes the row from the first argument of a dataChanged emission, its top left index. A range
// over several rows would count once, so the caller checks that first and last index agree.
QList<int> rowsOf(const QSignalSpy &spy)
{
    QList<int> out;
    for (const QList<QVariant> &args : spy)
        out << args.at(0).toModelIndex().row();
    return out;
}

} // namespace

// Qt Test calls init() and cleanup() around every test function and every data row, so no rows,
// marks or waiting pages carry over from one case to the next.
class TstContentModel : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void batchesGrow_data();
    void batchesGrow();
    void emptyPageEndsPagingOnce();
    void pageNotReadyWaitsWithoutReading();
    void wholeListPagesAndRoles();
    void clearOnEmptyModelAnnouncesNothing();
    void favoriteMarkWaitsForItsRow();
    void sharedPosterRepaintsEveryRowWithOneRole();

private:
    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<ContentModel> m_model;
    std::unique_ptr<QAbstractItemModelTester> m_tester;
};

void TstContentModel::initTestCase()
{
    m_env = std::make_unique<TestEnv>();
}

void TstContentModel::init()
{
    m_model = std::make_unique<ContentModel>();
    // The tester listens to the model's signals and checks its answers against them, so a wrong
    // insert or reset announcement fails the running test even where the test itself does not look
    // at it.
    m_tester = std::make_unique<QAbstractItemModelTester>(m_model.get(),
                                                          QAbstractItemModelTester::FailureReportingMode::QtTest);
}

void TstContentModel::cleanup()
{
    // The tester holds a plain pointer to the model, so it goes first.
    m_tester.reset();
    m_model.reset();
}

void TstContentModel::batchesGrow_data()
{
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("available");
    QTest::addColumn<QList<int>>("counts"); // rowCount after the first batch, then after each fetchMore

    QTest::newRow("45 as 40 then 5") << 45 << 45 << QList<int>{40, 45};
    // The batches are 40, 60, 70, 80, 90, 100, 100 and then the 60 left over: the size grows up to
    // 100 and stays there.
    QTest::newRow("growing to 100 a batch") << 600 << 600 << QList<int>{40, 100, 170, 250, 340, 440, 540, 600};
    QTest::newRow("total 0 loads nothing") << 0 << 50 << QList<int>{0};
    QTest::newRow("negative total reads as 0") << -5 << 50 << QList<int>{0};
    // A short page is accepted and paging goes on from the new end.
    QTest::newRow("short source ends with an empty page") << 120 << 70 << QList<int>{40, 70, 70};
}

// Drives the model as a scrolling view does, fetching while canFetchMore() says so, and notes the
// row count after each step. The counts then serve twice: as the expected growth and as the
// offsets the source must have been asked for.
void TstContentModel::batchesGrow()
{
    QFETCH(int, total);
    QFETCH(int, available);
    QFETCH(QList<int>, counts);
    CountingSource source{available, {}};
    LogCapture log;
    m_model->setRowSource(source.fn(), total);
    QCOMPARE(m_model->totalCount(), qMax(total, 0));
    QList<int> seen{m_model->rowCount()};
    while (m_model->canFetchMore({})) {
        m_model->fetchMore({});
        seen << m_model->rowCount();
        // Stops a model that never runs out of pages from hanging the test. The longest expected
        // list has eight entries.
        QVERIFY(seen.size() < 50);
    }
    QCOMPARE(seen, counts);
    if (total < 1)
        QVERIFY(source.calls.isEmpty());
    // Rows come in source order, with the offsets the model asked for.
    for (int i = 0; i < m_model->rowCount(); ++i)
        QCOMPARE(m_model->rowAt(i).xtreamId, 1000 + i);
    // Each request must start where the previous batch ended. For the short source with counts 40,
    // 70, 70 the offsets are 0, 40 and 70, and the last of them brings the empty page.
    for (int c = 0; c < source.calls.size(); ++c)
        QCOMPARE(source.calls.at(c).first, c == 0 ? 0 : counts.at(c - 1));
}

// The source promises 200 rows but holds 40. The first empty page has to lower totalCount to what
// is loaded, otherwise a view would go on asking for rows that never come.
void TstContentModel::emptyPageEndsPagingOnce()
{
    CountingSource source{40, {}};
    LogCapture log;
    m_model->setRowSource(source.fn(), 200);
    QCOMPARE(m_model->rowCount(), 40);
    QVERIFY(m_model->canFetchMore({}));
    m_model->fetchMore({});
    QVERIFY(!m_model->canFetchMore({}));
    QCOMPARE(m_model->totalCount(), 40);
    // A view may still call fetchMore() after the end. These two calls must neither reach the
    // source nor log a second warning.
    m_model->fetchMore({});
    m_model->fetchMore({});
    QCOMPARE(source.calls.size(), 2); // the first batch and the empty one
    QCOMPARE(source.calls.at(1), qMakePair(40, 60));
    const QStringList warnings = log.messages("database");
    QCOMPARE(warnings, QStringList{u"fetchMore empty batch offset=40 wanted=60 totalCount=200"_s});
}

void TstContentModel::pageNotReadyWaitsWithoutReading()
{
    CountingSource source{200, {}};
    bool ready = false;
    QList<QPair<int, int>> checked;
    // This check captures locals by reference and the model keeps it, so it may only be asked
    // while this function runs. The setRowSource() call at the end replaces it with a source that
    // has no check.
    m_model->setRowSource(source.fn(), 200, [&](int offset, int count) {
        checked.append({offset, count});
        return ready;
    });
    // The first batch never waits.
    QCOMPARE(m_model->rowCount(), 40);
    QVERIFY(checked.isEmpty());
    QSignalSpy inserted(m_model.get(), &QAbstractItemModel::rowsInserted);
    m_model->fetchMore({});
    m_model->fetchMore({}); // asked again while waiting: still one page
    QCOMPARE(m_model->rowCount(), 40);
    QVERIFY(m_model->isWaitingForPage());
    // A waiting model still reports more to fetch. Waiting is not the end of the list.
    QVERIFY(m_model->canFetchMore({}));
    QCOMPARE(source.calls.size(), 1);
    QCOMPARE(checked.last(), qMakePair(40, 60));
    QVERIFY(inserted.isEmpty());

    ready = true;
    // pageReady() reads the page that was held back, with the same offset and count that were
    // checked, and inserts it in one step: 40 + 60 = 100 rows.
    m_model->pageReady();
    QCOMPARE(m_model->rowCount(), 100);
    QVERIFY(!m_model->isWaitingForPage());
    QCOMPARE(inserted.size(), 1);
    QCOMPARE(source.calls.last(), qMakePair(40, 60));
    m_model->pageReady(); // nothing waits: nothing is read
    QCOMPARE(source.calls.size(), 2);
    for (int i = 0; i < 100; ++i)
        QCOMPARE(m_model->rowAt(i).xtreamId, 1000 + i);

    // A reset forgets a page it waited for.
    ready = false;
    m_model->fetchMore({});
    QVERIFY(m_model->isWaitingForPage());
    m_model->setRowSource(source.fn(), 200);
    QVERIFY(!m_model->isWaitingForPage());
}

// A list handed over whole is still shown in batches: 40 of the 55 rows at first, the other 15
// with the next fetch. totalCount tells the full length from the start.
void TstContentModel::wholeListPagesAndRoles()
{
    QList<storage::ContentRow> rows;
    for (int i = 0; i < 55; ++i)
        rows << makeRow(i, u"http://img.test/%1.jpg"_s.arg(i));
    m_model->setRows(rows);
    QCOMPARE(m_model->rowCount(), 40);
    QCOMPARE(m_model->totalCount(), 55);
    m_model->fetchMore({});
    QCOMPARE(m_model->rowCount(), 55);
    QVERIFY(!m_model->canFetchMore({}));

    const QModelIndex at = m_model->index(7);
    // Row 7 was built with i = 7, hence id 8, xtreamId 1007, rating 7 and an added time that ends
    // in 007.
    QCOMPARE(at.data(Qt::DisplayRole).toString(), u"Movie 7"_s);
    QCOMPARE(at.data(ContentModel::IdRole).toInt(), 8);
    QCOMPARE(at.data(ContentModel::XtreamIdRole).toInt(), 1007);
    QCOMPARE(at.data(ContentModel::TypeRole).toString(), u"movie"_s);
    QCOMPARE(at.data(ContentModel::NameRole).toString(), u"Movie 7"_s);
    QCOMPARE(at.data(ContentModel::PosterUrlRole).toString(), u"http://img.test/7.jpg"_s);
    QCOMPARE(at.data(ContentModel::RatingRole).toDouble(), 7.0);
    QCOMPARE(at.data(ContentModel::FavoriteRole).toBool(), false);
    QCOMPARE(at.data(ContentModel::AddedAtRole).toLongLong(), 1'700'000'000'007LL);
    QVERIFY(!at.data(Qt::UserRole + 9).isValid());
    // One past the loaded rows and a child of a row are empty.
    QVERIFY(!m_model->data(m_model->index(54).sibling(54, 0), Qt::UserRole + 20).isValid());
    QVERIFY(!m_model->index(55).data().isValid());
    QCOMPARE(m_model->rowCount(at), 0);
    // rowAt() outside the loaded rows returns a default row instead of reading past the list, both
    // at the end and for a negative index.
    QCOMPARE(m_model->rowAt(55).id, 0);
    QVERIFY(!m_model->rowAt(-1).directSource.has_value());

    // An empty list leaves nothing to fetch.
    m_model->setRows({});
    QCOMPARE(m_model->rowCount(), 0);
    QCOMPARE(m_model->totalCount(), 0);
    QCOMPARE(m_model->batchesLoaded(), 0);
    QVERIFY(!m_model->canFetchMore({}));
}

// A reset makes views drop their selection and scroll position, so clear() may announce one only
// when there are rows to remove. Replacing the rows with setRows() counts as one reset.
void TstContentModel::clearOnEmptyModelAnnouncesNothing()
{
    QSignalSpy reset(m_model.get(), &QAbstractItemModel::modelReset);
    m_model->clear();
    QCOMPARE(reset.size(), 0);
    m_model->setRows({makeRow(0)});
    QCOMPARE(reset.size(), 1);
    m_model->clear();
    QCOMPARE(reset.size(), 2);
    QCOMPARE(m_model->rowCount(), 0);
    m_model->clear();
    QCOMPARE(reset.size(), 2);
}

void TstContentModel::favoriteMarkWaitsForItsRow()
{
    CountingSource source{100, {}};
    m_model->setRowSource(source.fn(), 100);
    QSignalSpy changed(m_model.get(), &QAbstractItemModel::dataChanged);
    // Row 69 (panel id 1069) is not loaded yet: stored, nothing announced.
    m_model->setFavorite(u"movie"_s, 1069, true);
    QCOMPARE(changed.size(), 0);
    // Another kind with the same id is another key.
    m_model->setFavorite(u"series"_s, 1003, true);
    QCOMPARE(changed.size(), 0);
    QVERIFY(!m_model->index(3).data(ContentModel::FavoriteRole).toBool());
    // The second batch asks for 60 rows from offset 40 and so brings in row 69. The mark stored
    // earlier must show without another setFavorite() call.
    m_model->fetchMore({});
    QCOMPARE(m_model->rowCount(), 100);
    QVERIFY(m_model->index(69).data(ContentModel::FavoriteRole).toBool());
    QVERIFY(!m_model->index(68).data(ContentModel::FavoriteRole).toBool());

    // A loaded row: one announcement with role 263 only.
    m_model->setFavorite(u"movie"_s, 1005, true);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 5);
    // The third argument lists the changed roles. Naming just one lets a view leave the rest of
    // the row alone.
    QCOMPARE(changed.at(0).at(2).value<QList<int>>(), QList<int>{ContentModel::FavoriteRole});
    QVERIFY(m_model->index(5).data(ContentModel::FavoriteRole).toBool());
    m_model->setFavorite(u"movie"_s, 1005, false);
    QVERIFY(!m_model->index(5).data(ContentModel::FavoriteRole).toBool());

    // Marks do not outlive a reset.
    m_model->setRowSource(source.fn(), 100);
    m_model->fetchMore({});
    QVERIFY(!m_model->index(69).data(ContentModel::FavoriteRole).toBool());
}

void TstContentModel::sharedPosterRepaintsEveryRowWithOneRole()
{
    const QString shared = u"http://img.test/shared.jpg"_s;
    QList<storage::ContentRow> rows{makeRow(0, shared), makeRow(1, u"http://img.test/other.jpg"_s), makeRow(2),
                                    makeRow(3, shared)};
    // Rows 4 to 43 have no poster and row 44 shares the one of rows 0 and 3. With a first batch of
    // 40, row 44 is the one that arrives later.
    for (int i = 4; i < 45; ++i)
        rows << makeRow(i, i == 44 ? shared : QString());
    m_model->setRows(rows);
    QCOMPARE(m_model->rowCount(), 40); // row 44 is not loaded yet
    QSignalSpy changed(m_model.get(), &QAbstractItemModel::dataChanged);
    imagecache::Service *images = imagecache::Service::instance();
    QImage image(4, 6, QImage::Format_RGB32);
    image.fill(Qt::red);

    // The signal is emitted by hand on the shared service, so the model's reaction is tested
    // without a download.
    emit images->imageReady(shared, image);
    QList<int> got = rowsOf(changed);
    // The order in which the rows are announced is not part of the contract, only which rows are.
    std::sort(got.begin(), got.end());
    QCOMPARE(got, (QList<int>{0, 3}));
    for (const QList<QVariant> &args : std::as_const(changed)) {
        QCOMPARE(args.at(0).toModelIndex(), args.at(1).toModelIndex());
        QCOMPARE(args.at(2).value<QList<int>>(), QList<int>{ContentModel::PosterUrlRole});
    }

    // A later arrival of the same address repaints again, now with the new row.
    m_model->fetchMore({});
    changed.clear();
    emit images->imageReady(shared, image);
    got = rowsOf(changed);
    std::sort(got.begin(), got.end());
    QCOMPARE(got, (QList<int>{0, 3, 44}));

    // Unknown and empty addresses repaint nothing; a reset forgets the rows.
    changed.clear();
    emit images->imageReady(u"http://img.test/unknown.jpg"_s, image);
    emit images->imageReady(QString(), image);
    QCOMPARE(changed.size(), 0);
    m_model->setRows({makeRow(0)});
    emit images->imageReady(shared, image);
    QCOMPARE(changed.size(), 0);
}

QTEST_MAIN(TstContentModel)
#include "tst_contentmodel.moc"
