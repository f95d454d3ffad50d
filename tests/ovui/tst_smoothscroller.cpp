/*
 * Checks a helper that turns wheel notches on a scroll area into a short animated glide of the
 * vertical bar. The helper keeps a target value: notches add to it, the glide heads for it, and a
 * value set from outside replaces it. RecordingArea notes the events that get through to the area,
 * so an event missing from its list was consumed on the way. The tests send made-up events to the
 * viewport and then read the bar, the target and the animation. A glide lasts 220 ms and needs the
 * event loop, so its end is waited for.
 */
#include "ovui/kit/smoothscroller.h"
#include "support/widgettestenv.h"

#include <QAbstractScrollArea>
#include <QPropertyAnimation>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

using ovui::SmoothScroller;

namespace {

// Records what reaches the area from its viewport.
class RecordingArea : public QAbstractScrollArea {
public:
    RecordingArea()
    {
        resize(300, 200);
        // The area has no content to derive a range from, so 0 to 1000 is set by hand and gives
        // the clamping rows their limits.
        verticalScrollBar()->setRange(0, 1000);
        viewport()->setMouseTracking(true); // item views track the pointer for hover
    }
    QList<QEvent::Type> seen;
    int count(QEvent::Type t) const { return int(seen.count(t)); }

protected:
    // Viewport events arrive here through QAbstractScrollArea's own filter on the viewport. A
    // filter installed later runs first, so what it consumes is never recorded.
    bool viewportEvent(QEvent *event) override
    {
        seen.append(event->type());
        return QAbstractScrollArea::viewportEvent(event);
    }
};

// Sends one wheel event to the viewport; true when something consumed it.
bool wheel(QAbstractScrollArea &area, QPoint angle, QPoint pixels = {})
{
    // QWheelEvent takes the pixel delta before the angle delta, the reverse of this helper's
    // parameters.
    QWheelEvent e(QPointF(50, 50), QPointF(50, 50), pixels, angle, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                  false);
    // The area passed in has to be a RecordingArea, since the cast is not checked.
    auto *area_ = static_cast<RecordingArea *>(&area);
    const int before = area_->count(QEvent::Wheel);
    QCoreApplication::sendEvent(area.viewport(), &e);
    return area_->count(QEvent::Wheel) == before;
}

void send(QWidget *to, QEvent::Type type)
{
    // The event object has to match its type, because receivers cast by type. The other branch is
    // therefore meant for hover types alone.
    if (type == QEvent::MouseMove) {
        QMouseEvent e(type, QPointF(60, 60), QPointF(60, 60), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(to, &e);
    } else {
        QHoverEvent e(type, QPointF(60, 60), QPointF(60, 60), QPointF(59, 59));
        QCoreApplication::sendEvent(to, &e);
    }
}

} // namespace

class TestSmoothScroller : public QObject {
    Q_OBJECT

private slots:
    void attachNull();
    void targets_data();
    void targets();
    void glideReachesTargetThenIdles();
    void reversalStartsFromPresentValue();
    void dragMovesTheNextStart();
    void hoverFrozenDuringGlide();
    void hiddenAreaStopsTheGlide();

private:
    orvanto::test::WidgetTestEnv m_env;
};

void TestSmoothScroller::attachNull()
{
    QCOMPARE(SmoothScroller::attach(nullptr), nullptr);
    RecordingArea area;
    SmoothScroller *s = SmoothScroller::attach(&area);
    QVERIFY(s);
    // The area owns its scroller, so nothing has to delete it and it goes away with the area.
    QCOMPARE(s->parent(), &area);
}

void TestSmoothScroller::targets_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<QList<int>>("angles"); // vertical angle deltas, in order
    QTest::addColumn<QPoint>("pixels");     // pixel delta of every event
    QTest::addColumn<int>("horizontal");    // horizontal angle delta of every event
    QTest::addColumn<int>("target"); // -1: follows wherever native scrolling put the bar
    QTest::addColumn<bool>("gliding");
    QTest::addColumn<bool>("consumed");
    // Each unit of angle is worth 0.75 px: 120 gives 90. A negative angle scrolls down and raises
    // the bar's value, a positive one lowers it.
    QTest::newRow("one notch down") << 0 << QList<int>{-120} << QPoint() << 0 << 90 << true << true;
    QTest::newRow("three notches accumulate") << 0 << QList<int>{-120, -120, -120} << QPoint() << 0 << 270 << true
                                              << true;
    QTest::newRow("notch up") << 500 << QList<int>{120} << QPoint() << 0 << 410 << true << true;
    // 15 * 0.75 = 11.25 is cut to 11, so the target becomes 489 going up and 511 going down.
    QTest::newRow("fine step up: 11 px") << 500 << QList<int>{15} << QPoint() << 0 << 489 << true << true;
    QTest::newRow("fine step down: 11 px") << 500 << QList<int>{-15} << QPoint() << 0 << 511 << true << true;
    QTest::newRow("truncated toward zero") << 500 << QList<int>{-7} << QPoint() << 0 << 505 << true << true;
    QTest::newRow("clamped at the maximum") << 950 << QList<int>{-120} << QPoint() << 0 << 1000 << true << true;
    // The limits still consume the event, so the wheel does not pass on to an outer scroll area,
    // but with nowhere to go no animation starts.
    QTest::newRow("at the bottom: consumed, no glide") << 1000 << QList<int>{-120} << QPoint() << 0 << 1000 << false
                                                       << true;
    QTest::newRow("at the top: consumed, no glide") << 0 << QList<int>{120} << QPoint() << 0 << 0 << false << true;
    // 0.75 px is cut to 0, so the notch is consumed without moving the target.
    QTest::newRow("too small to move") << 500 << QList<int>{1} << QPoint() << 0 << 500 << false << true;
    // The pixel delta decides here: the event also carries a vertical angle of -120, yet it is
    // left to Qt's own scrolling.
    QTest::newRow("touchpad pixels: native") << 500 << QList<int>{-120} << QPoint(0, -40) << 0 << -1 << false
                                             << false;
    QTest::newRow("horizontal wheel: native") << 500 << QList<int>{0} << QPoint() << -120 << -1 << false << false;
}

void TestSmoothScroller::targets()
{
    QFETCH(int, start);
    QFETCH(QList<int>, angles);
    QFETCH(QPoint, pixels);
    QFETCH(int, horizontal);
    QFETCH(int, target);
    QFETCH(bool, gliding);
    QFETCH(bool, consumed);
    RecordingArea area;
    area.verticalScrollBar()->setValue(start);
    SmoothScroller *s = SmoothScroller::attach(&area);
    QCOMPARE(s->target(), start);
    bool allConsumed = true;
    // wheel() stands to the left of &&, so the remaining notches are still sent after one was not
    // consumed.
    for (int a : angles)
        allConsumed = wheel(area, QPoint(horizontal, a), pixels) && allConsumed;
    QCOMPARE(allConsumed, consumed);
    // The target is already final here although the bar has hardly begun to move, because no event
    // loop runs between the notches and this check.
    QCOMPARE(s->target(), target < 0 ? area.verticalScrollBar()->value() : target);
    QCOMPARE(s->animation()->state() == QAbstractAnimation::Running, gliding);
    QCOMPARE(s->isScrolling(), gliding);
    // A consumed notch that starts no glide must not move the bar in some other way either.
    if (consumed && !gliding)
        QCOMPARE(area.verticalScrollBar()->value(), start);
}

void TestSmoothScroller::glideReachesTargetThenIdles()
{
    RecordingArea area;
    SmoothScroller *s = SmoothScroller::attach(&area);
    wheel(area, QPoint(0, -240));
    QCOMPARE(s->animation()->duration(), 220);
    QCOMPARE(s->animation()->easingCurve().type(), QEasingCurve::OutCubic);
    // 240 * 0.75 = 180. A single event of two notches gives the same distance as two events of
    // one.
    QCOMPARE(s->animation()->endValue().toInt(), 180);
    QVERIFY(s->isScrolling());
    QTRY_VERIFY(!s->isScrolling());
    QCOMPARE(area.verticalScrollBar()->value(), 180);
    QCOMPARE(s->target(), 180);
}

void TestSmoothScroller::reversalStartsFromPresentValue()
{
    RecordingArea area;
    area.verticalScrollBar()->setValue(300);
    SmoothScroller *s = SmoothScroller::attach(&area);
    wheel(area, QPoint(0, -120));
    // With OutCubic, 80 of 220 ms covers about 0.74 of the 90 px, so the bar stands near 366.
    s->animation()->setCurrentTime(80);
    const int moving = area.verticalScrollBar()->value();
    QVERIFY(moving > 300 && moving < 390);
    QCOMPARE(s->target(), 390); // steps mid-glide do not move the target
    wheel(area, QPoint(0, 120));
    QCOMPARE(s->animation()->startValue().toInt(), moving);
    // The upward notch is taken from the old target, 390 - 90 = 300, and not from where the bar
    // is. The animation starts at the present value, so the turn shows no jump.
    QCOMPARE(s->animation()->endValue().toInt(), 300);
    QCOMPARE(s->animation()->currentTime(), 0); // a fresh 220 ms glide
    QTRY_VERIFY(!s->isScrolling());
    QCOMPARE(area.verticalScrollBar()->value(), 300);
}

void TestSmoothScroller::dragMovesTheNextStart()
{
    RecordingArea area;
    SmoothScroller *s = SmoothScroller::attach(&area);
    wheel(area, QPoint(0, -120));
    QTRY_VERIFY(!s->isScrolling());
    area.verticalScrollBar()->setValue(700); // a drag, a key or a model reset
    // A value set from outside while idle becomes the new target. Otherwise the next notch would
    // head for 180 instead of 790.
    QCOMPARE(s->target(), 700);
    wheel(area, QPoint(0, -120));
    QCOMPARE(s->animation()->startValue().toInt(), 700);
    QCOMPARE(s->target(), 790);
}

void TestSmoothScroller::hoverFrozenDuringGlide()
{
    RecordingArea area;
    SmoothScroller *s = SmoothScroller::attach(&area);
    QWidget *vp = area.viewport();
    // The area is never shown, so the counted events are the ones this test causes and not those
    // of a real pointer.
    send(vp, QEvent::HoverMove);
    QCOMPARE(area.count(QEvent::HoverMove), 1); // idle: passes

    wheel(area, QPoint(0, -120));
    QCOMPARE(area.count(QEvent::Leave), 1); // the item under the pointer drops its hover look
    wheel(area, QPoint(0, -120));
    QCOMPARE(area.count(QEvent::Leave), 1); // once per glide, not per notch
    // All three kinds are held back during the glide, so items passing under a still pointer do
    // not light up one after another.
    for (QEvent::Type t : {QEvent::MouseMove, QEvent::HoverEnter, QEvent::HoverMove})
        send(vp, t);
    QCOMPARE(area.count(QEvent::HoverMove), 1);
    QCOMPARE(area.count(QEvent::HoverEnter), 0);
    QCOMPARE(area.count(QEvent::MouseMove), 0);

    QTRY_VERIFY(!s->isScrolling());
    QCOMPARE(area.count(QEvent::Leave), 1); // the end sends nothing
    QCOMPARE(area.count(QEvent::HoverEnter), 0);
    // After the glide, events pass again by themselves, and the next real movement brings the
    // hover look back.
    send(vp, QEvent::HoverMove);
    send(vp, QEvent::MouseMove);
    QCOMPARE(area.count(QEvent::HoverMove), 2);
    QCOMPARE(area.count(QEvent::MouseMove), 1);
}

void TestSmoothScroller::hiddenAreaStopsTheGlide()
{
    QWidget window;
    auto *area = new RecordingArea;
    // The area has to be a child, so that hiding the window hides it too. The window also takes
    // over its ownership.
    area->setParent(&window);
    window.show();
    SmoothScroller *s = SmoothScroller::attach(area);
    wheel(*area, QPoint(0, -360));
    QVERIFY(s->isScrolling());
    // Areas that were never shown glide as well in the tests above, so it is the hiding that ends
    // this glide. The bar jumps to the target, 360 * 0.75 = 270, instead of stopping on the way.
    window.hide();
    QCOMPARE(s->animation()->state(), QAbstractAnimation::Stopped);
    QVERIFY(!s->isScrolling());
    QCOMPARE(area->verticalScrollBar()->value(), 270); // where it was heading
    QCOMPARE(s->target(), 270);
}

QTEST_MAIN(TestSmoothScroller)
#include "tst_smoothscroller.moc"
