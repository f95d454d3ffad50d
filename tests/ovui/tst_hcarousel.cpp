/*
 * Drives a horizontally scrolling row with an arrow at each end, through arrow clicks,
 * ensureVisible(), dragging and direct scroll bar changes. Most checks read the scroll bar value,
 * which is the row's offset, and isGliding(), which tells an animated move from a jump. Layout,
 * glides and the scroller finish in the event loop, so tests wait for the window and then for a
 * large enough scroll range before they act. The DayRow helper supplies a row too wide for its
 * carousel; other tests build rows from fixed blocks.
 */
#include "ovui/kit/hcarousel.h"
#include "ovui/kit/iconbutton.h"
#include "ovui/kit/segmentedcontrol.h"
#include "support/widgettestenv.h"
#include "theme/theme.h"

#include <QLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QScroller>
#include <QSettings>
#include <QTest>

using ovui::HCarousel;
using ovui::SegmentedControl;

class TestHCarousel : public QObject {
    Q_OBJECT

private slots:
    void init();
    void narrowRowDisablesBothArrows();
    void arrowsAtTheEnds();
    void quickClicksAddUp();
    void ensureVisibleWithSegmentAnchors_data();
    void ensureVisibleWithSegmentAnchors();
    void ensureVisibleIgnoresStrangers();
    void addItemLaterUpdatesArrows();
    void dragFollowsThePointer();
    void noGlideWhileHidden();
    void trailingMargin();
    void itemsChangedWhileHiddenShowOnShow();

private:
    orvanto::test::WidgetTestEnv m_env;
};

namespace {

// Returned without a parent; the caller hands it straight to addItem(). The fixed width lets a
// test work out the row's width exactly.
QWidget *block(int width)
{
    auto *w = new QWidget;
    w->setFixedSize(width, 32);
    return w;
}

// A carousel 400 px wide holding a row of fourteen day tabs.
struct DayRow {
    HCarousel carousel;
    // Not deleted by this struct: the constructor passes it to the carousel with addItem().
    SegmentedControl *days = new SegmentedControl;
    // Values count from 0 and labels from 1, so day 13 is the last segment, "Day 14". The segments
    // are set before the carousel is shown, yet tests still wait for the scroll range to settle.
    DayRow()
    {
        QStringList labels;
        QVariantList values;
        for (int d = 0; d < 14; ++d) {
            labels << QStringLiteral("Day %1").arg(d + 1);
            values << d;
        }
        days->setSegments(labels, values);
        carousel.addItem(days);
        carousel.resize(400, 44);
        carousel.show();
    }
    [[nodiscard]] int value() const { return carousel.scrollBar()->value(); }
    [[nodiscard]] int viewportWidth() const { return carousel.scrollArea()->viewport()->width(); }
    // Measured in the track's coordinates, so the result does not change as the row scrolls.
    // mapTo() needs the track to be an ancestor of the anchor, which holds once addItem() has
    // placed the tabs in the row.
    [[nodiscard]] int leftOf(int day) const
    {
        return days->segmentAnchor(day)->mapTo(carousel.track(), QPoint(0, 0)).x();
    }
};

} // namespace

void TestHCarousel::init()
{
    m_env.resetSettings();
    QSettings().setValue("ui/theme", "light");
    theme::initialize();
}

// A 60 px block fits easily, so there is nothing to scroll. The arrows stay in place but disabled,
// and adding a null item must do no harm.
void TestHCarousel::narrowRowDisablesBothArrows()
{
    HCarousel c;
    c.addItem(block(60));
    c.addItem(nullptr);
    c.resize(400, 44);
    c.show();
    QVERIFY(QTest::qWaitForWindowExposed(&c));
    QCOMPARE(c.scrollBar()->maximum(), c.scrollBar()->minimum());
    QVERIFY(c.leftArrow()->isVisible());
    QVERIFY(c.rightArrow()->isVisible());
    QVERIFY(!c.leftArrow()->isEnabled());
    QVERIFY(!c.rightArrow()->isEnabled());
    QCOMPARE(c.leftArrow()->toolTip(), QString("Scroll left"));
    QCOMPARE(c.rightArrow()->toolTip(), QString("Scroll right"));
    QCOMPARE(c.leftArrow()->size(), QSize(32, 32));
}

// Sets the scroll bar directly, so the arrows are shown to follow the value whatever moved it: one
// is disabled at each end, both are enabled at 40 in between.
void TestHCarousel::arrowsAtTheEnds()
{
    DayRow r;
    QVERIFY(QTest::qWaitForWindowExposed(&r.carousel));
    QTRY_VERIFY(r.carousel.scrollBar()->maximum() > 0);
    QVERIFY(!r.carousel.leftArrow()->isEnabled());
    QVERIFY(r.carousel.rightArrow()->isEnabled());
    r.carousel.scrollBar()->setValue(r.carousel.scrollBar()->maximum());
    QVERIFY(r.carousel.leftArrow()->isEnabled());
    QVERIFY(!r.carousel.rightArrow()->isEnabled());
    r.carousel.scrollBar()->setValue(40);
    QVERIFY(r.carousel.leftArrow()->isEnabled());
    QVERIFY(r.carousel.rightArrow()->isEnabled());
    // Checked without waiting: the value must be 0 as soon as the call returns.
    r.carousel.scrollToStart();
    QCOMPARE(r.value(), 0);
    QVERIFY(!r.carousel.leftArrow()->isEnabled());
}

// A click during a glide adds its step to the target, not to the current offset. With a step of
// 180 the targets are 180 and then 360; counting from an offset of, say, 50 would end at 230.
void TestHCarousel::quickClicksAddUp()
{
    DayRow r;
    QVERIFY(QTest::qWaitForWindowExposed(&r.carousel));
    // Leaves room for two full steps, so the end of the row cannot cut the 360 short.
    QTRY_VERIFY(r.carousel.scrollBar()->maximum() > 600);
    r.carousel.setScrollStep(180);
    QTest::mouseClick(r.carousel.rightArrow(), Qt::LeftButton);
    QVERIFY(r.carousel.isGliding());
    QTRY_VERIFY(r.value() > 0);
    const int midway = r.value();
    // Confirms that the first glide is still under way; otherwise the second click would not test
    // the overlap.
    QVERIFY(midway < 180);
    QTest::mouseClick(r.carousel.rightArrow(), Qt::LeftButton);
    QVERIFY(r.value() >= midway); // no jump back to where the first began
    QTRY_COMPARE(r.value(), 360);
    QVERIFY(!r.carousel.isGliding());
    // Clamped at the end; a step that cannot move does nothing.
    r.carousel.scrollBar()->setValue(r.carousel.scrollBar()->maximum() - 10);
    // Only 10 px are left for a step of 180, so the glide must stop at the maximum.
    QTest::mouseClick(r.carousel.rightArrow(), Qt::LeftButton);
    QTRY_COMPARE(r.value(), r.carousel.scrollBar()->maximum());
    QTRY_VERIFY(!r.carousel.isGliding());
    r.carousel.rightArrow()->click(); // disabled at the end
    QVERIFY(!r.carousel.isGliding());
}

// startValue is the scroll offset before the call; expect names the side on which the day is
// hidden, or "still" when no move is due.
void TestHCarousel::ensureVisibleWithSegmentAnchors_data()
{
    QTest::addColumn<int>("startValue");
    QTest::addColumn<int>("day");
    QTest::addColumn<QString>("expect"); // "right", "left" or "still"
    QTest::newRow("partly hidden on the right") << 0 << 3 << "right";
    QTest::newRow("far on the right") << 0 << 13 << "right";
    QTest::newRow("hidden on the left") << 600 << 2 << "left";
    QTest::newRow("the first, at the start") << 100 << 0 << "left";
    QTest::newRow("already visible") << 0 << 1 << "still";
}

void TestHCarousel::ensureVisibleWithSegmentAnchors()
{
    QFETCH(int, startValue);
    QFETCH(int, day);
    QFETCH(QString, expect);
    DayRow r;
    QVERIFY(QTest::qWaitForWindowExposed(&r.carousel));
    // The rows start at offsets up to 600; a shorter range would clamp setValue() and spoil the
    // case.
    QTRY_VERIFY(r.carousel.scrollBar()->maximum() > 1000);
    r.carousel.scrollBar()->setValue(startValue);
    QWidget *anchor = r.days->segmentAnchor(day);
    QVERIFY(anchor);
    // Taken before the move, but still valid after it, because the track's coordinates do not
    // scroll.
    const int left = r.leftOf(day);
    const int right = left + anchor->width();
    r.carousel.ensureVisible(anchor);
    if (expect == "still") {
        QVERIFY(!r.carousel.isGliding());
        QCOMPARE(r.value(), startValue);
        return;
    }
    QVERIFY(r.carousel.isGliding());
    QTRY_VERIFY(!r.carousel.isGliding());
    const int max = r.carousel.scrollBar()->maximum();
    // Example: with a viewport of 320 px and a right edge at 500, the offset becomes 500 - 320 + 8
    // = 188, which shows 188 to 508. The ends limit the margin: day 0 has left = 0, and -8 is
    // raised to 0.
    if (expect == "right")
        QCOMPARE(r.value(), std::min(right - r.viewportWidth() + 8, max)); // right edge 8 px inside
    else
        QCOMPARE(r.value(), std::max(left - 8, 0)); // left edge 8 px inside
    // Now fully visible: a second call moves nothing.
    r.carousel.ensureVisible(anchor);
    QVERIFY(!r.carousel.isGliding());
}

// Null, an unrelated widget and the carousel's own arrow are all outside the row, so each call
// must leave the offset alone and start no glide.
void TestHCarousel::ensureVisibleIgnoresStrangers()
{
    DayRow r;
    QVERIFY(QTest::qWaitForWindowExposed(&r.carousel));
    QWidget stranger;
    r.carousel.ensureVisible(nullptr);
    r.carousel.ensureVisible(&stranger);
    r.carousel.ensureVisible(r.carousel.rightArrow()); // the carousel's own, not the row's
    QVERIFY(!r.carousel.isGliding());
    QCOMPARE(r.value(), 0);
}

void TestHCarousel::addItemLaterUpdatesArrows()
{
    HCarousel c;
    c.resize(300, 44);
    c.show();
    QVERIFY(QTest::qWaitForWindowExposed(&c));
    QVERIFY(!c.rightArrow()->isEnabled());
    for (int i = 0; i < 5; ++i)
        c.addItem(block(120));
    QTRY_VERIFY(c.rightArrow()->isEnabled());
    QVERIFY(!c.leftArrow()->isEnabled());
    // Five blocks and the four 8 px gaps between them make 632 px, more than the 300 px carousel,
    // hence the enabled right arrow.
    QCOMPARE(c.track()->width(), 5 * 120 + 4 * 8);
}

void TestHCarousel::dragFollowsThePointer()
{
    DayRow r;
    QVERIFY(QTest::qWaitForWindowExposed(&r.carousel));
    QTRY_VERIFY(r.carousel.scrollBar()->maximum() > 200);
    QWidget *viewport = r.carousel.scrollArea()->viewport();
    // Starts near the right edge to leave room for 150 px of movement to the left.
    QPoint p(viewport->width() - 20, 20);
    QTest::mousePress(viewport, Qt::LeftButton, {}, p);
    for (int i = 0; i < 15; ++i) {
        p.rx() -= 10;
        // The 16 ms delay spreads the moves over time, as the scroller works with the timing of
        // its input as well as the positions.
        QTest::mouseMove(viewport, p, 16);
    }
    QTRY_VERIFY2(std::abs(r.value() - 150) <= 15, qPrintable(QString::number(r.value()))); // 15 moves of 10 px
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, p, 16);
    // Stopped dead: a fling would keep the scroller scrolling after the release.
    QTRY_COMPARE(QScroller::scroller(viewport)->state(), QScroller::Inactive);

    // Past the start there is no overshoot.
    p = QPoint(20, 20);
    // The second drag goes 30 * 15 = 450 px to the right, far more than the roughly 150 px
    // scrolled before, so it pushes well past the start.
    QTest::mousePress(viewport, Qt::LeftButton, {}, p);
    for (int i = 0; i < 30; ++i) {
        p.rx() += 15;
        QTest::mouseMove(viewport, p, 16);
    }
    QTRY_COMPARE(r.value(), 0); // the scroller moves the row on its own ticks
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, p, 16);
    // The offset cannot fall below 0, so an overshoot would show as a shifted track instead.
    QCOMPARE(r.carousel.track()->pos().x(), 0);
}

// Hiding ends a glide at its target: the value is 240, one default step, without waiting. While
// hidden, ensureVisible() jumps there directly, and for the last day that is the maximum.
void TestHCarousel::noGlideWhileHidden()
{
    DayRow r;
    QVERIFY(QTest::qWaitForWindowExposed(&r.carousel));
    QTRY_VERIFY(r.carousel.scrollBar()->maximum() > 600);
    r.carousel.rightArrow()->click();
    QVERIFY(r.carousel.isGliding());
    r.carousel.hide();
    QVERIFY(!r.carousel.isGliding());
    QCOMPARE(r.value(), 240);
    r.carousel.ensureVisible(r.days->segmentAnchor(13));
    QVERIFY(!r.carousel.isGliding());
    QCOMPARE(r.value(), r.carousel.scrollBar()->maximum());
}

void TestHCarousel::trailingMargin()
{
    HCarousel c;
    c.setTrailingMargin(8);
    QCOMPARE(c.layout()->contentsMargins(), QMargins(0, 0, 8, 0));
    c.resize(300, 44);
    c.show();
    QVERIFY(QTest::qWaitForWindowExposed(&c));
    // QRect::right() is x + width - 1, so the arrow's last pixel is at 291, with 8 px free after
    // it.
    QCOMPARE(c.rightArrow()->geometry().right(), 300 - 1 - 8);
}

// Segments set while an ancestor is hidden (a page still loading) must not
// leave the row at zero width once the page shows.
void TestHCarousel::itemsChangedWhileHiddenShowOnShow()
{
    // The tabs join the row empty and get their segments between hide() and the second show(), so
    // the track has to catch up with its size hint when the page returns.
    QWidget page;
    auto *c = new HCarousel(&page);
    auto *days = new SegmentedControl;
    c->addItem(days);
    c->resize(400, 44);
    page.resize(400, 44);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    page.hide();
    days->setSegments({QStringLiteral("Day 1"), QStringLiteral("Day 2"), QStringLiteral("Day 3"),
                       QStringLiteral("Day 4"), QStringLiteral("Day 5")},
                      {1, 2, 3, 4, 5});
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QCOMPARE(c->track()->width(), c->track()->sizeHint().width());
    // Wider than the carousel itself, which is why the right arrow must be enabled.
    QVERIFY(days->width() > 400);
    QVERIFY(c->rightArrow()->isEnabled());
}

QTEST_MAIN(TestHCarousel)
#include "tst_hcarousel.moc"
