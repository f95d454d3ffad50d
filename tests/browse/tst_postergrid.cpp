// The poster grid: sizing the cards to the width, clicks, hover, the wheel,
// and the poster bookkeeping of the card painter.
#include "imagecache/service.h"
#include "logger/logger.h"
#include "ovui/browse/contentmodel.h"
#include "ovui/browse/posterdelegate.h"
#include "ovui/browse/postergridview.h"
#include "support/httptestserver.h"
#include "support/logcapture.h"
#include "support/widgettestenv.h"
#include "theme/theme.h"

#include <QBuffer>
#include <QLoggingCategory>
#include <QSet>
#include <QPainter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QVariantAnimation>
#include <QWheelEvent>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;
using namespace orvanto::test;
using ovui::ContentModel;
using ovui::PosterDelegate;
using ovui::PosterGridView;

namespace {

// Ids count from 1 and xtreamId from 500, so a test that mixes up row, id and xtreamId gets a
// wrong number. Row 0 has id 1, xtreamId 500, name "Card 0" and, for base ".../p", the address
// ".../p/0.png". With an empty base iconUrl stays empty, so the card has nothing to download.
QList<storage::ContentRow> makeRows(int n, const QString &posterBase = {})
{
    QList<storage::ContentRow> rows;
    for (int i = 0; i < n; ++i) {
        storage::ContentRow row;
        row.id = i + 1;
        row.type = u"movie"_s;
        row.xtreamId = 500 + i;
        row.name = u"Card %1"_s.arg(i);
        if (!posterBase.isEmpty())
            row.iconUrl = posterBase + u"/%1.png"_s.arg(i);
        rows << row;
    }
    return rows;
}

// Encodes a one-colour picture in memory. The flat colour lets a test recognise the poster at a
// single pixel after scaling, and the default 60 × 90 has the 2:3 shape of the tiles.
QByteArray pngOf(const QColor &color, const QSize &size = {60, 90})
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

// The environment is set up once for the whole class, while window, model, delegate and view are
// new for each test. The image service is one shared instance, so tests that count its queue empty
// it first with cancelPending().
class TstPosterGrid : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void layoutFollowsWidth_data();
    void layoutFollowsWidth();
    void firstLayoutAlwaysPushes();
    void clickNeedsPressAndReleaseOnOneCard_data();
    void clickNeedsPressAndReleaseOnOneCard();
    void hoverEasesBackFromCurrentProgress();
    void wheel_data();
    void wheel();
    void posterArrivesAndRepaints();
    void threeFailuresKeepPlaceholder();
    void coversAreBuiltOffThePaintToTheSamePicture();
    void prefetchPagesNearTheEnd();
    void longDragKeepsImageQueueBounded();
    void postersInReachComeFirstAndDroppedOnesReturn();
    void postersDroppedByCancelComeOnTheNextPaint();
    void postersOfCardsGoneFromTheScreenStopWaiting_data();
    void postersOfCardsGoneFromTheScreenStopWaiting();
    void scrollStepRepaintsWhatCameIntoView_data();
    void scrollStepRepaintsWhatCameIntoView();
    void cardsLookAsDrawnOverTheFilledPage();

private:
    // Gives the view exactly this width of viewport plus margins.
    void setGridWidth(int width, int height = 700);
    // Viewport coordinates at the current scroll position, so ask again after scrolling or
    // resizing.
    [[nodiscard]] QPoint centreOf(int row) const;
    // Every row of n in the model, laid out, no event processed after.
    void loadAll(int n, const QString &posterBase);
    // Addresses of the cards that show now.
    [[nodiscard]] QStringList shownPosters() const;
    // Most rows within the grid's reach of the viewport.
    [[nodiscard]] int reachBound() const;
    // Posters under prefix that wait at the returned gate, an empty image
    // queue and a grid of 1000 × 700.
    [[nodiscard]] std::shared_ptr<HttpHold> heldPosters(HttpTestServer &server, const QString &prefix,
                                                        const QColor &color);

    // Declared ahead of m_window, so it is destroyed after it and the widgets go first.
    std::unique_ptr<WidgetTestEnv> m_env;
    std::unique_ptr<QWidget> m_window;
    // The three raw pointers are children of m_window and dangle once cleanup() has run, until the
    // next init(). A test that deletes one of them itself must null it.
    ContentModel *m_model = nullptr;
    PosterDelegate *m_delegate = nullptr;
    PosterGridView *m_view = nullptr;
};

void TstPosterGrid::initTestCase()
{
    m_env = std::make_unique<WidgetTestEnv>();
    theme::initialize();
}

// The view is in no layout, so it keeps the size setGridWidth() gives it. The wait for exposure
// matters because the tests rely on real paints, and a paint is what asks for posters.
void TstPosterGrid::init()
{
    m_window = std::make_unique<QWidget>();
    m_model = new ContentModel(m_window.get());
    m_delegate = new PosterDelegate(m_window.get());
    m_view = new PosterGridView(m_window.get());
    m_view->setPosterDelegate(m_delegate);
    m_view->setModel(m_model);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

// Deletes the view, delegate and model as children. Objects a test has already deleted have left
// the child list, so they are not deleted twice.
void TstPosterGrid::cleanup()
{
    m_window.reset();
}

// Works by correction: it measures viewport plus side margins, then changes the view by the
// difference. If the sum is 990 and 1000 is wanted, the view grows by 10. A resize can change the
// margins or the scroll bar, and with them the sum, hence up to three passes. It does not report a
// miss; the callers' comparisons show it.
void TstPosterGrid::setGridWidth(int width, int height)
{
    for (int attempt = 0; attempt < 3; ++attempt) {
        const QMargins m = m_view->gridMargins();
        const int now = m_view->viewport()->width() + m.left() + m.right();
        if (now == width && m_view->height() == height)
            return;
        m_view->resize(m_view->width() + (width - now), height);
        // The window must grow with the view, since a child is clipped to its parent and cards
        // outside it would not be painted.
        m_window->resize(m_view->size());
        // Runs pending layout work before the next measurement. It also lets paints through, so
        // rows already in the model may start asking for their posters here.
        QCoreApplication::processEvents();
    }
}

QPoint TstPosterGrid::centreOf(int row) const
{
    return m_view->visualRect(m_model->index(row)).center();
}

// setRows() may expose just a first batch, so the loop fetches until the model has no more. The
// forced layout makes scroll range and visualRect() valid without the event loop, which leaves the
// caller to decide when the first paint happens.
void TstPosterGrid::loadAll(int n, const QString &posterBase)
{
    m_model->setRows(makeRows(n, posterBase));
    while (m_model->canFetchMore({}))
        m_model->fetchMore({});
    m_view->doItemsLayout(); // the scroll range, now
}

// A card that shows by a single pixel counts, because a paint draws it and asks for its poster
// too. The list is in row order.
QStringList TstPosterGrid::shownPosters() const
{
    QStringList shown;
    for (int i = 0; i < m_model->rowCount(); ++i)
        if (m_view->viewport()->rect().intersects(m_view->visualRect(m_model->index(i))))
            shown << m_model->rowAt(i).iconUrl;
    return shown;
}

// Returns null when the server does not start, so callers check the gate before going on. Answers
// under prefix are held until gate->release(), which keeps the download slots occupied while a
// test looks at the queue.
std::shared_ptr<HttpHold> TstPosterGrid::heldPosters(HttpTestServer &server, const QString &prefix,
                                                    const QColor &color)
{
    auto gate = std::make_shared<HttpHold>();
    server.addRoute("GET", prefix, HttpResponse::ok(pngOf(color), "image/png").withHold(gate), HttpMatch::Prefix);
    if (!server.start())
        return {};
    // Downloads left waiting by an earlier test would otherwise be included in queuedCount().
    imagecache::Service::instance()->cancelPending();
    setGridWidth(1000, 700);
    return gate;
}

// A span of H pixels touches at most H / cell height + 2 lines after rounding down. With cells of
// 295, a span of 700 gives 2, and it can touch 4 when it starts on the last pixel of a line.
// Adding 3 therefore leaves one line to spare. The result is an upper bound, not the exact number.
int TstPosterGrid::reachBound() const
{
    const int lines = (m_view->viewport()->height() + 2 * PosterGridView::kPrefetchReach)
                          / m_delegate->cellSize().height() + 3;
    return lines * m_view->columnCount();
}

// The expected numbers follow one calculation: 8 px go to the right margin, one more is kept back,
// and the rest is divided by the columns. For 1000 that is 991 / 5 = 198, less the gap of 12 gives
// a tile of 186, and 186 × 3 / 2 = 279. The left margin takes what remains, 991 − 990 = 1.
void TstPosterGrid::layoutFollowsWidth_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("columns");
    QTest::addColumn<QSize>("tile");
    QTest::addColumn<int>("leftMargin");

    // 992 available, 5 columns of 198, 2 px left over.
    QTest::newRow("1000 px") << 1000 << 5 << QSize(186, 279) << 1;
    // 900 / 5 divides exactly: the cell is one pixel narrower (179).
    QTest::newRow("exact division") << 908 << 5 << QSize(167, 250) << 4;
    // 1911 / 10 gives cells of 191 and tiles of 179; the height 268.5 is cut to 268.
    QTest::newRow("full hd") << 1920 << 10 << QSize(179, 268) << 1;
    // 112 px are available and one is kept back, so the cell is 111 and the tile 99, with nothing
    // left for the left margin.
    QTest::newRow("one narrow column") << 120 << 1 << QSize(99, 148) << 0;
}

// Thirty rows are more than the widest case has columns, so a second line exists for the wrap
// check at the end.
void TstPosterGrid::layoutFollowsWidth()
{
    QFETCH(int, width);
    QFETCH(int, columns);
    QFETCH(QSize, tile);
    QFETCH(int, leftMargin);
    m_model->setRows(makeRows(30));
    setGridWidth(width);
    QCOMPARE(m_view->tileSize(), tile);
    // The gap of 12 × 16 belongs to the cell and is not list spacing. That is why gridSize()
    // equals the cell and spacing() must stay 0; a spacing on top would count the gap twice.
    const QSize cell(tile.width() + 12, tile.height() + 16);
    QCOMPARE(m_delegate->cellSize(), cell);
    QCOMPARE(m_delegate->gap(), QSize(12, 16));
    QCOMPARE(m_view->gridSize(), cell);
    QCOMPARE(m_view->spacing(), 0);
    QCOMPARE(m_view->gridMargins(), QMargins(leftMargin, 0, 8, 0));
    // The cards really wrap at that many columns.
    const int y0 = m_view->visualRect(m_model->index(0)).top();
    QCOMPARE(m_view->visualRect(m_model->index(columns - 1)).top(), y0);
    QVERIFY(m_view->visualRect(m_model->index(columns)).top() > y0);
}

// Covers a computed tile that equals the one the view already stores. Were the sizes handed over
// only when the tile changes, the delegate would keep its own cell and a gap of zero here.
void TstPosterGrid::firstLayoutAlwaysPushes()
{
    // 181 px available: one column, cell 180, tile 168 × 252, the view's stored
    // tile, while the delegate still holds its own first cell and no gap.
    auto *view = new PosterGridView;
    // A child of the view, so the owner below deletes both.
    auto *delegate = new PosterDelegate(view);
    view->setPosterDelegate(delegate);
    view->setModel(m_model);
    QCOMPARE(delegate->gap(), QSize(0, 0));
    std::unique_ptr<PosterGridView> owner(view);
    view->resize(400, 500);
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view));
    const QMargins m = view->gridMargins();
    // The same correction as in setGridWidth(), done once: 189 less the right margin of 8 leaves
    // the 181 px this case needs.
    view->resize(view->width() + 189 - (view->viewport()->width() + m.left() + m.right()), 500);
    QCoreApplication::processEvents();
    QCOMPARE(view->tileSize(), QSize(168, 252));
    QCOMPARE(delegate->cellSize(), QSize(180, 268));
    QCOMPARE(delegate->gap(), QSize(12, 16));
    QCOMPARE(view->gridSize(), QSize(180, 268));
}

void TstPosterGrid::clickNeedsPressAndReleaseOnOneCard_data()
{
    QTest::addColumn<int>("pressRow"); // -1: empty space below the cards
    QTest::addColumn<int>("releaseRow");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<int>("emitted");

    QTest::newRow("same card") << 2 << 2 << Qt::LeftButton << 1;
    QTest::newRow("press on one, release on another") << 2 << 3 << Qt::LeftButton << 0;
    QTest::newRow("press on empty space, release on a card") << -1 << 1 << Qt::LeftButton << 0;
    QTest::newRow("press on a card, release on empty space") << 1 << -1 << Qt::LeftButton << 0;
    QTest::newRow("right button") << 2 << 2 << Qt::RightButton << 0;
}

// Press and release are sent as separate events so that they can land on different cards. Four
// cards fill part of one line of five, about 295 px high, so the point at y = 650 lies below them;
// the indexAt() check confirms it.
void TstPosterGrid::clickNeedsPressAndReleaseOnOneCard()
{
    QFETCH(int, pressRow);
    QFETCH(int, releaseRow);
    QFETCH(Qt::MouseButton, button);
    QFETCH(int, emitted);
    m_model->setRows(makeRows(4));
    setGridWidth(1000);
    const QPoint empty(500, 650);
    QVERIFY(!m_view->indexAt(empty).isValid());
    QSignalSpy activated(m_view, &PosterGridView::itemActivated);
    QWidget *vp = m_view->viewport();
    QTest::mousePress(vp, button, {}, pressRow < 0 ? empty : centreOf(pressRow));
    QTest::mouseRelease(vp, button, {}, releaseRow < 0 ? empty : centreOf(releaseRow));
    QCOMPARE(activated.size(), emitted);
    // Without this condition, at(0) would read from an empty spy in the cases that expect no
    // signal.
    if (emitted)
        QCOMPARE(activated.at(0).at(0).toModelIndex().row(), releaseRow);
}

// Real time would make the progress differ from run to run, so the test stops the animation and
// sets its clock by hand. The view and the delegate both report a progress, and the two must agree
// because the delegate's value is the one painted.
void TstPosterGrid::hoverEasesBackFromCurrentProgress()
{
    m_model->setRows(makeRows(4));
    setGridWidth(1000);
    QWidget *vp = m_view->viewport();
    const QModelIndex a = m_model->index(0), b = m_model->index(1);
    QTest::mouseMove(vp, centreOf(0));
    QCOMPARE(m_view->hoveredIndex(), QModelIndex(a));
    QCOMPARE(vp->cursor().shape(), Qt::PointingHandCursor);
    // Hold A's animation a third of the way in (out-cubic: about 0.70).
    QList<QVariantAnimation *> running = m_view->findChildren<QVariantAnimation *>();
    // Exactly one animation must exist here, otherwise first() could be the wrong one.
    QCOMPARE(running.size(), 1);
    running.first()->pause();
    // setCurrentTime() updates the value even while paused. A third of the way, out-cubic gives 1
    // − (2/3)³ = 19/27, about 0.70, which lies well inside the range checked below.
    running.first()->setCurrentTime(PosterGridView::kHoverMs / 3);
    const double held = m_view->hoverAnimationProgress(a);
    QVERIFY2(held > 0.5 && held < 0.9, qPrintable(QString::number(held)));
    QCOMPARE(m_delegate->hoverProgress(a), held);

    QTest::mouseMove(vp, centreOf(1));
    QCOMPARE(m_view->hoveredIndex(), QModelIndex(b));
    // A turns back from where it was, not from 1.
    QVERIFY(m_view->hoverAnimationProgress(a) <= held + 1e-9);
    // These two waits need both animations to run to their end, including the one of A that was
    // paused above.
    QTRY_COMPARE(m_view->hoverAnimationProgress(b), 1.0);
    QTRY_COMPARE(m_delegate->hoverProgress(a), 0.0);
    QCOMPARE(m_view->hoverAnimationProgress(a), 0.0);

    // Leaving the view lets B go and restores the arrow.
    QEvent leave(QEvent::Leave);
    // Sent directly, so it is handled before the next line and does not depend on where the real
    // pointer is.
    QCoreApplication::sendEvent(m_view, &leave);
    QVERIFY(!m_view->hoveredIndex().isValid());
    QCOMPARE(vp->cursor().shape(), Qt::ArrowCursor);
    QTRY_COMPARE(m_delegate->hoverProgress(b), 0.0);
}

// The expected distances match 0.65 px per unit of angle: 120 gives 78, and 7 gives 4.55, cut to
// 4. A positive angle moves towards the top, so the bar's value falls.
void TstPosterGrid::wheel_data()
{
    QTest::addColumn<QPoint>("angle");
    QTest::addColumn<int>("moved");

    QTest::newRow("one notch down") << QPoint(0, -120) << 78;
    QTest::newRow("one notch up") << QPoint(0, 120) << -78;
    QTest::newRow("fine touchpad step truncates") << QPoint(0, -7) << 4;
    QTest::newRow("horizontal only: the list view's own") << QPoint(120, 0) << 0;
}

// Forty cards make 8 lines of 295, so the range is about 1860 px. Starting at 300 leaves room both
// ways, so the bar's limits cannot hide a wrong distance.
void TstPosterGrid::wheel()
{
    QFETCH(QPoint, angle);
    QFETCH(int, moved);
    m_model->setRows(makeRows(40));
    setGridWidth(1000, 500);
    QScrollBar *bar = m_view->verticalScrollBar();
    QVERIFY(bar->maximum() > 400);
    bar->setValue(300);
    const QPointF at(300, 200);
    // The pixel delta is left empty, so the angle is the single source of the movement.
    QWheelEvent event(at, m_view->viewport()->mapToGlobal(at), QPoint(), angle, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(m_view->viewport(), &event);
    QCOMPARE(bar->value(), 300 + moved);
    QCOMPARE(m_view->horizontalScrollBar()->value(), 0);
}

// Follows one poster from the request made by a paint, through the delegate's cache, to the pixels
// on the card.
void TstPosterGrid::posterArrivesAndRepaints()
{
    HttpTestServer server;
    server.addRoute("GET", u"/p/"_s, HttpResponse::ok(pngOf(QColor(20, 160, 90)), "image/png"), HttpMatch::Prefix);
    QVERIFY(server.start());
    m_model->setRows(makeRows(3, server.url(u"/p"_s).toString()));
    setGridWidth(1000);
    const QString url = m_model->index(1).data(ContentModel::PosterUrlRole).toString();
    // The model must announce the poster with dataChanged, the signal that makes a view repaint
    // the card.
    QSignalSpy changed(m_model, &QAbstractItemModel::dataChanged);
    // The first paint asks for the poster and shows the placeholder meanwhile.
    QTRY_VERIFY(m_delegate->isRequested(url) || m_delegate->hasCachedPoster(url));
    QTRY_VERIFY(m_delegate->hasCachedPoster(url));
    QVERIFY(!m_delegate->isRequested(url));
    QVERIFY(!changed.isEmpty());
    const QRect card = m_view->visualRect(m_model->index(1));
    const QImage shot = m_view->viewport()->grab().toImage();
    // The tolerance accepts green from 149 to 171 and red from 9 to 31, which allows for small
    // changes of shade but not for a card without its poster.
    const QColor middle = shot.pixelColor(card.center() - QPoint(0, 40));
    QVERIFY2(qAbs(middle.green() - 160) < 12 && qAbs(middle.red() - 20) < 12,
             qPrintable(middle.name()));
    QVERIFY(m_delegate->posterCacheCostKiB() > 0);
    QVERIFY(m_delegate->posterCacheCostKiB() <= PosterDelegate::kPosterCacheKiB);
}

// Row 0 has an address that answers 404 and row 1 has none, so row 1 serves as the picture to
// compare with.
void TstPosterGrid::threeFailuresKeepPlaceholder()
{
    HttpTestServer server;
    server.addRoute("GET", u"/gone.png"_s, HttpResponse::withStatus(404, "no"));
    QVERIFY(server.start());
    QList<storage::ContentRow> rows = makeRows(2);
    rows[0].iconUrl = server.url(u"/gone.png"_s).toString();
    m_model->setRows(rows);
    setGridWidth(1000);
    const QString url = rows[0].iconUrl;
    // Each repaint asks again while the address has failed fewer than three times.
    const auto repaintAndCount = [&] {
        m_view->viewport()->repaint();
        return m_delegate->failureCount(url);
    };
    // The wait accepts three or more so that an overshoot ends it at once; the next line then
    // demands exactly three.
    QTRY_VERIFY_WITH_TIMEOUT(repaintAndCount() >= PosterDelegate::kMaxFailures, 10000);
    QCOMPARE(m_delegate->failureCount(url), 3);
    QTRY_VERIFY(!m_delegate->isRequested(url));
    for (int i = 0; i < 3; ++i)
        m_view->viewport()->repaint();
    // Prefetching is a second way to ask for a poster and must respect the same limit as painting.
    m_delegate->prefetch(m_model->index(0));
    QVERIFY(!m_delegate->isRequested(url));
    // The server's own count shows that the failures were real requests and that the later
    // repaints and the prefetch sent none.
    QCOMPARE(server.requestsTo(u"/gone.png"_s).size(), 3);
    // The card looks like the one without an address: the placeholder.
    const QImage shot = m_view->viewport()->grab().toImage();
    const QRect a = m_view->visualRect(m_model->index(0)), b = m_view->visualRect(m_model->index(1));
    for (const QPoint &offset : {QPoint(0, -60), QPoint(-40, -100), QPoint(30, 20)})
        QCOMPARE(shot.pixelColor(a.center() + offset), shot.pixelColor(b.center() + offset));
}

// There are two stores: the image service keeps the downloaded posters, and the delegate keeps the
// covers scaled to the card. clearCaches() empties the second, so the covers must be rebuilt
// without another download.
void TstPosterGrid::coversAreBuiltOffThePaintToTheSamePicture()
{
    HttpTestServer server;
    server.addRoute("GET", u"/b/"_s, HttpResponse::ok(pngOf(QColor(200, 60, 30)), "image/png"), HttpMatch::Prefix);
    QVERIFY(server.start());
    m_model->setRows(makeRows(24, server.url(u"/b"_s).toString()));
    setGridWidth(1000, 900);
    QStringList shown;
    for (int i = 0; i < m_model->rowCount(); ++i)
        if (m_view->viewport()->rect().intersects(m_view->visualRect(m_model->index(i))))
            shown << m_model->rowAt(i).iconUrl;
    QVERIFY(shown.size() > 8);
    // How many of the shown cards have a finished cover. It is used for every wait in this test.
    const auto built = [&] {
        return int(std::count_if(shown.cbegin(), shown.cend(),
                                 [&](const QString &url) { return m_delegate->hasCachedPoster(url); }));
    };
    QTRY_COMPARE_WITH_TIMEOUT(built(), shown.size(), 10000);
    const QImage whole = m_view->viewport()->grab().toImage();

    // Every poster is in memory: a paint scales none of them, it shows the
    // placeholders and starts the covers, and one repaint later the cards
    // show the same picture.
    m_delegate->clearCaches();
    // Created after the first load, so it hears only the rebuild.
    QSignalSpy builtSpy(m_delegate, &PosterDelegate::coversBuilt);
    m_view->viewport()->repaint();
    // repaint() returns without running the event loop, so finished covers cannot have been
    // delivered yet. A count above 0 would mean that the paint scaled them itself.
    QCOMPARE(built(), 0);
    // At least as many, because covers for cards outside the viewport may be under way as well.
    QVERIFY(m_delegate->coversBuilding() >= shown.size());
    // Every cover done before the event loop hears of the first: however
    // slow the thread, they land together and the batch timer cannot split them.
    QVERIFY(PosterDelegate::waitForCoverThreads(10000));
    QTRY_COMPARE_WITH_TIMEOUT(built(), shown.size(), 10000);
    QTRY_VERIFY(!builtSpy.isEmpty());
    // Fewer signals than covers shows that they are delivered in batches: 20 covers may cause at
    // most 19 signals.
    QVERIFY2(builtSpy.count() < shown.size(), qPrintable(QString::number(builtSpy.count())));
    QCOMPARE(server.requestsTo(u"/b/0.png"_s).size(), 1); // covers on their way ask no one again
    QCOMPARE(m_view->viewport()->grab().toImage(), whole);

    // A cover that lands after its cache was cleared (a new card size, a new
    // theme) is not kept: the next paint builds it anew.
    m_delegate->clearCaches();
    m_view->viewport()->repaint();
    m_delegate->clearCaches();
    // The wait runs the event loop until the late covers have landed; checked any earlier, the 0
    // below would prove nothing.
    QTRY_COMPARE(m_delegate->coversBuilding(), 0);
    QCOMPARE(built(), 0);
    m_view->viewport()->repaint();
    QTRY_COMPARE_WITH_TIMEOUT(built(), shown.size(), 10000);
    QCOMPARE(m_view->viewport()->grab().toImage(), whole);
}

// The source reports 1000 rows but hands out pages, so the row count shows how far the model has
// read: 40 at the start and 100 after one more batch.
void TstPosterGrid::prefetchPagesNearTheEnd()
{
    int asked = 0;
    m_model->setRowSource(
        [&asked](int offset, int count) {
            ++asked;
            // Builds all rows up to the end of the page and cuts off the front, so ids and names
            // match the position. Offset 40 and count 60 give "Card 40" to "Card 99".
            QList<storage::ContentRow> page = makeRows(offset + count).mid(offset);
            return page;
        },
        1000);
    setGridWidth(1000, 600);
    QCOMPARE(m_model->rowCount(), 40);
    QScrollBar *bar = m_view->verticalScrollBar();
    // Forty cards are 2360 px high. Half way down the range about 880 px still lie below the
    // viewport of 600.
    bar->setValue(bar->maximum() / 2);
    m_view->prefetchVisible();
    QCOMPARE(m_model->rowCount(), 40); // not near the end yet
    bar->setValue(bar->maximum());
    QTRY_COMPARE(m_model->rowCount(), 100); // the timer's pass fetched one batch
    // One call for the first page and one for the batch; a third would mean that reaching the end
    // loads more than it needs.
    QCOMPARE(asked, 2);
}

// Drags through 3000 cards in steps of half a viewport, so each card is painted on the way.
// Without dropping the posters left behind, queue and request list would grow towards 3000 instead
// of staying within reachBound().
void TstPosterGrid::longDragKeepsImageQueueBounded()
{
    // No poster ever comes: six downloads hang, the rest would wait forever.
    HttpTestServer server;
    server.addRoute("GET", u"/s/"_s, HttpResponse::faulty(HttpFault::Stall), HttpMatch::Prefix);
    QVERIFY(server.start());
    imagecache::Service *images = imagecache::Service::instance();
    images->cancelPending();
    setGridWidth(1000, 700);
    loadAll(3000, server.url(u"/s"_s).toString());
    QScrollBar *bar = m_view->verticalScrollBar();
    // Proves the drag is long: 600 lines of 295 px give about 176,000, against the 70,000 asked
    // for here.
    QVERIFY(bar->maximum() > 100 * m_view->viewport()->height());
    int mostQueued = 0, mostAsked = 0;
    while (bar->value() < bar->maximum()) {
        bar->setValue(bar->value() + m_view->viewport()->height() / 2);
        // No event is processed in this loop, so the bound must hold through the work done while
        // scrolling and painting.
        m_view->viewport()->repaint();
        mostQueued = qMax(mostQueued, images->queuedCount());
        mostAsked = qMax(mostAsked, m_delegate->requestedCount());
    }
    QVERIFY2(mostQueued <= reachBound(), qPrintable(QString::number(mostQueued)));
    QVERIFY2(mostAsked <= reachBound(), qPrintable(QString::number(mostAsked)));
    const QStringList shown = shownPosters();
    QVERIFY(shown.size() > 8);
    // The dropping must not hit the cards that show now.
    for (const QString &url : shown)
        QVERIFY2(m_delegate->isRequested(url), qPrintable(url));

    // Standing still, the cards in reach are not asked again, paint after paint.
    m_view->prefetchVisible();
    // Taken after a prefetch pass, so the passes below have nothing new to add.
    const int queued = images->queuedCount();
    {
        LogCapture log;
        // At this level a repeated request for an address already being fetched shows up as an "in
        // flight" line, which the filter below counts.
        logger::setLevel(5);
        for (int i = 0; i < 3; ++i) {
            m_view->viewport()->repaint();
            m_view->prefetchVisible();
        }
        // Level and filter rules are process-wide, so they are restored before the comparison,
        // which leaves the test when it fails.
        logger::setLevel(1);
        QLoggingCategory::setFilterRules(QString());
        QCOMPARE(log.lines().filter(u"in flight url="_s).size(), 0);
    }
    QCOMPARE(images->queuedCount(), queued);
    images->cancelPending();
}

// The gate holds the first downloads, so the whole queue can be examined before any answer
// arrives. The journey goes from the top to the end and back.
void TstPosterGrid::postersInReachComeFirstAndDroppedOnesReturn()
{
    HttpTestServer server;
    const auto gate = heldPosters(server, u"/r/"_s, QColor(30, 90, 200));
    QVERIFY(gate);
    imagecache::Service *images = imagecache::Service::instance();
    loadAll(600, server.url(u"/r"_s).toString());
    m_view->viewport()->repaint();
    const QStringList top = shownPosters();
    QVERIFY(top.size() > imagecache::Service::kMaxConcurrentDownloads + 4);
    // No event has run since loadAll(), so only painted cards have asked. With 15 cards showing,
    // six are downloading and 9 wait.
    QCOMPARE(images->queuedCount(), top.size() - imagecache::Service::kMaxConcurrentDownloads);

    // A jump to the end before any answer: what the top screen still waits
    // for is dropped, only the six already downloading go on.
    QScrollBar *bar = m_view->verticalScrollBar();
    bar->setValue(bar->maximum());
    m_view->viewport()->repaint();
    const QStringList bottom = shownPosters();
    // This includes the six still downloading: they continue in the service, but the delegate no
    // longer waits for them.
    for (const QString &url : top)
        QVERIFY2(!m_delegate->isRequested(url), qPrintable(url));
    const auto [first, last] = std::pair(m_model->rowCount() - reachBound(), m_model->rowCount() - 1);
    // Paths rather than full addresses, because the server records requests by path.
    QSet<QString> inReach;
    for (int row = qMax(first, 0); row <= last; ++row)
        inReach.insert(QUrl(m_model->rowAt(row).iconUrl).path());
    gate->release();
    const auto built = [&](const QStringList &urls) {
        return int(std::count_if(urls.cbegin(), urls.cend(),
                                 [&](const QString &url) { return m_delegate->hasCachedPoster(url); }));
    };
    QTRY_COMPARE_WITH_TIMEOUT(built(bottom), bottom.size(), 20000);
    QSet<QString> topPaths;
    for (const QString &url : top)
        topPaths.insert(QUrl(url).path());
    int topFetched = 0;
    for (const HttpRequest &request : server.requests()) {
        if (topPaths.contains(request.path))
            ++topFetched;
        else
            QVERIFY2(inReach.contains(request.path), qPrintable(request.path));
    }
    // Exactly the downloads that had started before the jump; one more would mean that a dropped
    // poster was fetched anyway.
    QCOMPARE(topFetched, imagecache::Service::kMaxConcurrentDownloads);

    // Back at the top, the dropped posters are asked again and all come,
    // each address fetched once over the whole journey.
    bar->setValue(0);
    m_view->viewport()->repaint();
    QTRY_COMPARE_WITH_TIMEOUT(built(top), top.size(), 20000);
    // Counts over the whole test, so the six answers that came while the end was showing must be
    // reused at the top.
    QHash<QString, int> perPath;
    for (const HttpRequest &request : server.requests())
        ++perPath[request.path];
    for (auto it = perPath.cbegin(); it != perPath.cend(); ++it)
        QVERIFY2(it.value() == 1, qPrintable(it.key()));
    // The loop above sees only paths that were requested. value() gives 0 for a missing one, so
    // this also catches a poster that was never fetched.
    for (const QString &url : top)
        QCOMPARE(perPath.value(QUrl(url).path()), 1);
}

void TstPosterGrid::postersDroppedByCancelComeOnTheNextPaint()
{
    // A category change cancels what waits; back on these cards, every
    // poster must still come, the cancelled downloads and the dropped ones.
    HttpTestServer server;
    const auto gate = heldPosters(server, u"/c/"_s, QColor(90, 30, 160));
    QVERIFY(gate);
    imagecache::Service *images = imagecache::Service::instance();
    loadAll(40, server.url(u"/c"_s).toString());
    m_view->viewport()->repaint();
    const QStringList shown = shownPosters();
    QVERIFY(images->queuedCount() > 0);
    images->cancelPending();
    QCOMPARE(images->queuedCount(), 0);
    // Holds for the running downloads as well as the waiting ones. If the delegate kept an address
    // marked as requested, the next paint would not ask for it again.
    for (const QString &url : shown)
        QVERIFY2(!m_delegate->isRequested(url), qPrintable(url));
    gate->release();
    m_view->viewport()->repaint();
    QTRY_COMPARE_WITH_TIMEOUT(int(std::count_if(shown.cbegin(), shown.cend(),
                                                 [&](const QString &url) { return m_delegate->hasCachedPoster(url); })),
                              shown.size(), 20000);
}

void TstPosterGrid::postersOfCardsGoneFromTheScreenStopWaiting_data()
{
    QTest::addColumn<QString>("gone");
    QTest::newRow("grid destroyed") << "destroyed";
    QTest::newRow("grid hidden") << "hidden";
    QTest::newRow("rows replaced") << "replaced";
}

void TstPosterGrid::postersOfCardsGoneFromTheScreenStopWaiting()
{
    // The first cards' posters wait behind six held downloads; then those
    // cards leave the screen and other cards show. Once the six answer, the
    // next downloads are the shown cards' posters, none of the gone ones.
    QFETCH(QString, gone);
    HttpTestServer server;
    // Not held, so these posters can arrive as soon as the six slots are free.
    server.addRoute("GET", u"/b/"_s, HttpResponse::ok(pngOf(QColor(200, 60, 30)), "image/png"), HttpMatch::Prefix);
    const auto gate = heldPosters(server, u"/a/"_s, QColor(30, 90, 200));
    QVERIFY(gate);
    imagecache::Service *images = imagecache::Service::instance();
    loadAll(40, server.url(u"/a"_s).toString());
    m_view->viewport()->repaint();
    const QStringList first = shownPosters();
    QVERIFY(images->queuedCount() > 4);

    QWidget other;
    auto *model = new ContentModel(&other);
    auto *delegate = new PosterDelegate(&other);
    auto *view = new PosterGridView(&other);
    view->setPosterDelegate(delegate);
    view->setModel(model);
    view->resize(m_view->size());
    const QString nextBase = server.url(u"/b"_s).toString();
    // The same grid gets new rows, so the names below point at the fixture's own objects and the
    // checks after the branches serve all three cases.
    if (gone == "replaced") {
        loadAll(40, nextBase);
        m_view->viewport()->repaint();
        model = m_model;
        delegate = m_delegate;
        view = m_view;
    } else {
        if (gone == "destroyed") {
            // The view goes before its delegate, and both pointers are cleared because the fixture
            // must not touch them again.
            delete m_view;
            delete m_delegate;
            m_view = nullptr;
            m_delegate = nullptr;
        } else {
            m_view->hide();
        }
        model->setRows(makeRows(40, nextBase));
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        view->viewport()->repaint();
    }
    QStringList next;
    for (int i = 0; i < model->rowCount(); ++i)
        if (view->viewport()->rect().intersects(view->visualRect(model->index(i))))
            next << model->rowAt(i).iconUrl;
    QVERIFY(next.size() > 4);
    // The six slots are still held, so all the new cards' posters wait. Equality means that
    // nothing of the first cards is left: if 15 cards show, 15 posters wait.
    QCOMPARE(images->queuedCount(), next.size());

    gate->release();
    const auto built = [](const PosterDelegate *d, const QStringList &urls) {
        return int(std::count_if(urls.cbegin(), urls.cend(), [&](const QString &url) { return d->hasCachedPoster(url); }));
    };
    QTRY_COMPARE_WITH_TIMEOUT(built(delegate, next), next.size(), 20000);
    int firstFetched = 0;
    for (const HttpRequest &request : server.requests())
        firstFetched += request.path.startsWith(u"/a/"_s) ? 1 : 0;
    // The six were already running and could finish; more would mean that posters of cards no
    // longer shown took slots.
    QCOMPARE(firstFetched, imagecache::Service::kMaxConcurrentDownloads);

    if (gone == "hidden") {
        // Shown again, its cards ask anew and every poster comes.
        other.hide();
        m_view->show();
        m_view->viewport()->repaint();
        QTRY_COMPARE_WITH_TIMEOUT(built(m_delegate, first), first.size(), 20000);
    }
}

// Needs just the class declared above; the test methods defined further down are linked in as
// usual.
QTEST_MAIN(TstPosterGrid)
// Records the area of every paint the viewport gets.
class PaintAreas : public QObject {
public:
    explicit PaintAreas(QWidget *widget)
    {
        // The filter installed last runs first, so it sees a paint before the scroll area's own
        // filter on the viewport handles it.
        widget->installEventFilter(this);
    }
    // One entry per paint event, in viewport coordinates and in order of arrival.
    QList<QRegion> regions;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            regions << static_cast<QPaintEvent *>(event)->region();
        // Lets the event through, so the viewport still paints as usual.
        return false;
    }
};

void TstPosterGrid::scrollStepRepaintsWhatCameIntoView_data()
{
    QTest::addColumn<int>("step");
    QTest::newRow("wheel notch down") << 78;
    QTest::newRow("half a screen down") << 350;
    QTest::newRow("back up") << -120;
}

// The rows have no poster addresses, so no arriving cover can add a paint. 63 cards in 5 columns
// make 12 full lines and one of 3.
void TstPosterGrid::scrollStepRepaintsWhatCameIntoView()
{
    QFETCH(int, step);
    // Cards, and one short last line showing the page behind it.
    loadAll(63, {});
    setGridWidth(1000, 700);
    QScrollBar *bar = m_view->verticalScrollBar();
    bar->setValue(bar->maximum() / 2);
    QWidget *viewport = m_view->viewport();
    // Settles outstanding painting before the recorder is installed, so the recorded areas belong
    // to the step.
    viewport->repaint();
    PaintAreas painted(viewport);
    bar->setValue(bar->value() + step);
    QTRY_VERIFY(!painted.regions.isEmpty());
    QCoreApplication::processEvents();
    // The cards already drawn move; only the strip that came into view is
    // drawn, and the card under the pointer (where it was and where it is).
    const int h = viewport->height();
    // For a step of 78 the strip is the bottom 78 px, y from 622 to 700; for −120 it is the top
    // 120 px.
    const QRect strip = step > 0 ? QRect(0, h - step, viewport->width(), step) : QRect(0, 0, viewport->width(), -step);
    QRegion all;
    QString seen;
    for (const QRegion &region : std::as_const(painted.regions))
        for (const QRect &r : region) {
            all += r;
            seen += u" %1,%2 %3x%4"_s.arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
        }
    QVERIFY2(all.contains(strip), qPrintable(seen));
    // The painted area outside the strip may be two cells at most, 2 × 198 × 295 = 116,820 px. A
    // full repaint of the 991 × 700 viewport would exceed that several times over.
    qint64 beyond = 0;
    for (const QRect &r : all - strip)
        beyond += qint64(r.width()) * r.height();
    const QSize cell = m_view->gridSize();
    QVERIFY2(beyond <= 2 * qint64(cell.width()) * cell.height(), qPrintable(seen));
    // The moved picture is the one a whole repaint draws.
    const QImage moved = viewport->grab().toImage();
    viewport->repaint();
    QCOMPARE(viewport->grab().toImage(), moved);

    // Past the last card the page's own colour shows, as it did through the
    // transparent viewport.
    bar->setValue(bar->maximum());
    viewport->repaint();
    const QImage end = viewport->grab().toImage();
    const QRect lastCard = m_view->visualRect(m_model->index(m_model->rowCount() - 1));
    // One card width to the right of the last card's centre is the empty fourth column of the
    // short line.
    QCOMPARE(end.pixelColor(lastCard.center() + QPoint(lastCard.width(), 0)), theme::backgroundColor());
}

// Compares the grid's own picture with the delegate painting the same cards onto a plain page,
// pixel by pixel. The 13 cards make lines of 5, 5 and 3, which fit into the height of 900.
void TstPosterGrid::cardsLookAsDrawnOverTheFilledPage()
{
    // Posters, placeholders (no address, and one that never comes), a
    // hovered card, a rating and a favourite, and a short last line.
    HttpTestServer server;
    server.addRoute("GET", u"/c/"_s, HttpResponse::ok(pngOf(QColor(30, 90, 220)), "image/png"), HttpMatch::Prefix);
    server.addRoute("GET", u"/none.png"_s, HttpResponse::withStatus(404, "no"));
    QVERIFY(server.start());
    QList<storage::ContentRow> rows = makeRows(13, server.url(u"/c"_s).toString());
    rows[2].iconUrl.clear();
    rows[4].iconUrl = server.url(u"/none.png"_s).toString();
    rows[5].rating = 7.5;
    m_model->setRows(rows);
    // The favourite is found by type and xtreamId, here 506, and not by row number.
    m_model->setFavorite(rows[6].type, rows[6].xtreamId, true);
    setGridWidth(1000, 900);
    QTRY_VERIFY_WITH_TIMEOUT(m_delegate->hasCachedPoster(rows[0].iconUrl) && m_delegate->hasCachedPoster(rows[12].iconUrl),
                             10000);
    const QModelIndex hovered = m_model->index(7);
    // Set on the delegate directly, so no animation runs and the progress is still 0.6 when the
    // card is painted a second time below.
    m_delegate->setHoverProgress(hovered, 0.6);
    QWidget *viewport = m_view->viewport();
    viewport->repaint();
    // No event is processed between this grab and the painting below, so a poster that arrives
    // late cannot make the two pictures differ. Both are brought to a format without alpha before
    // they are compared.
    const QImage shown = viewport->grab().toImage().convertToFormat(QImage::Format_RGB32);

    // The same cards painted one by one over the page colour.
    QImage expected(shown.size(), QImage::Format_ARGB32_Premultiplied);
    expected.fill(theme::backgroundColor());
    {
        QPainter painter(&expected);
        // Only the rectangle is filled in; everything else the delegate draws has to come from the
        // index and its own state.
        QStyleOptionViewItem option;
        for (int row = 0; row < m_model->rowCount(); ++row) {
            option.rect = m_view->visualRect(m_model->index(row));
            if (option.rect.intersects(viewport->rect()))
                m_delegate->paint(&painter, option, m_model->index(row));
        }
    }
    QCOMPARE(shown, expected.convertToFormat(QImage::Format_RGB32));
}

#include "tst_postergrid.moc"
