/*
 * Checks a panel that slides in over its parent from the right or left edge, together with the
 * scrim that dims the parent and the shadow strip along the panel's inner edge. openDrawer() marks
 * the drawer open at once and starts the slide, and opened follows when the slide ends.
 * closeDrawer() takes effect immediately, emitting aboutToClose and then closed. Tests move the
 * animation to a fixed time where they need a middle state and wait for opened where they need the
 * resting one. Panel, scrim and players are children of one parent, so their order in its child
 * list decides what covers what.
 */
#include "ovui/kit/slideoverdrawer.h"
#include "ovui/kit/videolayer.h"
#include "ovui/kit/windowchrome.h"
#include "support/widgettestenv.h"
#include "theme/palette.h"
#include "theme/theme.h"

#include <QLabel>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

using ovui::SlideOverDrawer;

namespace {

// Stands in for a player: says whether its video is active and counts repaints.
class FakeVideo : public QWidget, public ovui::VideoLayer {
    Q_OBJECT
public:
    using QWidget::QWidget;
    // Set directly by the tests before the drawer opens.
    bool active = false;
    // Counts the repaintVideo() calls made through the interface, not the widget's ordinary paint
    // events.
    int repaints = 0;
    [[nodiscard]] bool isVideoActive() const override { return active; }
    void repaintVideo() override { ++repaints; }
};

// Qt keeps sibling widgets in stacking order in the parent's child list, so a higher index means
// nearer the viewer. The widget must have a parent.
int indexOf(QWidget *w) { return w->parentWidget()->children().indexOf(w); }

// A shown parent of the size with one drawer on it.
struct Stage {
    // Owns the drawer, which is deleted along with it when the Stage goes out of scope.
    QWidget parent;
    SlideOverDrawer *drawer = nullptr;
    Stage(QSize size, bool scrim)
    {
        parent.resize(size);
        // Shown before the drawer exists, so that openDrawer() can make the panel, scrim and strip
        // visible at once.
        parent.show();
        drawer = new SlideOverDrawer(&parent);
        drawer->setScrimEnabled(scrim);
    }
};

} // namespace

class TestSlideOverDrawer : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void widths_data();
    void widths();
    void ratioAndMinimumClamp_data();
    void ratioAndMinimumClamp();
    void animatedOpen_data();
    void animatedOpen();
    void closeDuringSlideIsInstant();
    void escapeAndScrimClickClose();
    void scrimlessClosesOnOutsidePressOnly();
    void rightDrawerFollowsParentResize();
    void activePlayersStayAboveScrim();
    void scrimCountsAsOverlay();
    void edgeShadowStrip_data();
    void edgeShadowStrip();
    void hiddenWhileSlidingStopsTheAnimation();
    void noParentDoesNothing();

private:
    orvanto::test::WidgetTestEnv m_env;
};

void TestSlideOverDrawer::initTestCase()
{
    // Runs once for the whole class, so a test that switches the theme has to put "light" back
    // itself, as edgeShadowStrip does.
    m_env.resetSettings();
    QSettings().setValue("ui/theme", "light");
    theme::initialize();
}

void TestSlideOverDrawer::widths_data()
{
    QTest::addColumn<int>("parentWidth");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("expected");
    // The width is the larger of parent width times ratio and the minimum: 1600 * 0.21 = 336 beats
    // 272, while 1200 * 0.21 = 252 in the next row does not.
    QTest::newRow("sidebar at 1600") << 1600 << 0.21 << 272 << 336;
    QTest::newRow("sidebar at 1200: minimum") << 1200 << 0.21 << 272 << 272;
    QTest::newRow("defaults at 1000") << 1000 << 0.5 << 360 << 500;
    QTest::newRow("defaults at 600: minimum") << 600 << 0.5 << 360 << 360;
    // 999 * 0.5 = 499.5 becomes 499. The minimum is 0 here so that it cannot hide the truncation.
    QTest::newRow("truncated, not rounded") << 999 << 0.5 << 0 << 499;
}

void TestSlideOverDrawer::widths()
{
    QFETCH(int, parentWidth);
    QFETCH(double, ratio);
    QFETCH(int, minimum);
    QFETCH(int, expected);
    QWidget parent;
    parent.resize(parentWidth, 700);
    auto *d = new SlideOverDrawer(&parent);
    d->setWidthRatio(ratio);
    d->setMinimumDrawerWidth(minimum);
    // The width can be asked for before the parent is shown or the drawer opened. Opening then
    // applies it, with the parent's full height.
    QCOMPARE(d->drawerWidth(), expected);
    parent.show();
    d->openDrawer();
    QCOMPARE(d->size(), QSize(expected, 700));
}

void TestSlideOverDrawer::ratioAndMinimumClamp_data()
{
    QTest::addColumn<double>("ratio");
    QTest::addColumn<double>("storedRatio");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("storedMinimum");
    // The ratio is held between 0.1 and 1.0 and the minimum at 0 or more. A value outside is moved
    // to the nearest limit rather than rejected.
    QTest::newRow("ratio below 0.1") << 0.01 << 0.1 << 0 << 0;
    QTest::newRow("negative ratio") << -2.0 << 0.1 << 10 << 10;
    QTest::newRow("ratio above 1") << 1.7 << 1.0 << -5 << 0;
    QTest::newRow("in range") << 0.33 << 0.33 << 272 << 272;
}

void TestSlideOverDrawer::ratioAndMinimumClamp()
{
    QFETCH(double, ratio);
    QFETCH(double, storedRatio);
    QFETCH(int, minimum);
    QFETCH(int, storedMinimum);
    QWidget parent;
    parent.resize(1000, 500);
    SlideOverDrawer *d = new SlideOverDrawer(&parent);
    d->setWidthRatio(ratio);
    d->setMinimumDrawerWidth(minimum);
    QCOMPARE(d->widthRatio(), storedRatio);
    QCOMPARE(d->minimumDrawerWidth(), storedMinimum);
    // The width follows the stored values, not the ones passed in: a ratio of 1.7 is kept as 1.0
    // and gives 1000 px, never more than the parent has.
    QCOMPARE(d->drawerWidth(), std::max(storedMinimum, int(1000 * storedRatio)));
}

void TestSlideOverDrawer::animatedOpen_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<QPoint>("start");
    QTest::addColumn<QPoint>("end");
    // With the default ratio the panel is 500 px wide. It starts just outside the parent, at x =
    // 1000 on the right or x = -500 on the left, and comes to rest flush with that edge.
    QTest::newRow("right") << 0 << QPoint(1000, 0) << QPoint(500, 0);
    QTest::newRow("left") << 1 << QPoint(-500, 0) << QPoint(0, 0);
    // The side is a plain int in which 1 means left, and a value that is not known counts as
    // right.
    QTest::newRow("unknown side is right") << 7 << QPoint(1000, 0) << QPoint(500, 0);
}

void TestSlideOverDrawer::animatedOpen()
{
    QFETCH(int, side);
    QFETCH(QPoint, start);
    QFETCH(QPoint, end);
    Stage stage(QSize(1000, 600), false);
    SlideOverDrawer *d = stage.drawer;
    d->setSide(side);
    d->setScrimEnabled(true);
    QSignalSpy opened(d, &SlideOverDrawer::opened);
    d->openDrawer();
    // The open state and visibility change inside openDrawer(), so code that waits for the panel
    // to be in place has to use opened instead of isOpen().
    QVERIFY(d->isOpen());
    QVERIFY(d->isVisible());
    QVERIFY(d->scrim()->isVisible());
    QCOMPARE(d->scrim()->geometry(), QRect(0, 0, 1000, 600));
    QCOMPARE(d->slideAnimation()->duration(), 200);
    QCOMPARE(d->slideAnimation()->easingCurve().type(), QEasingCurve::OutCirc);
    QCOMPARE(d->slideAnimation()->startValue().toPoint(), start);
    QCOMPARE(d->pos(), start);
    QCOMPARE(opened.count(), 0); // not before the slide ends
    QVERIFY(d->scrim()->opacity() < 0.001);

    // Half way the scrim's opacity follows the panel's progress.
    d->slideAnimation()->setCurrentTime(100);
    const int x = d->x();
    QVERIFY(x != start.x() && x != end.x());
    // The part of the 500 px path already covered, measured from the start position of the given
    // side.
    const double progress = side == 1 ? (x + 500) / 500.0 : (1000 - x) / 500.0;
    // One pixel is 0.002 of the path, so the tolerance stays below one pixel of movement.
    QVERIFY(std::abs(d->scrim()->opacity() - progress) < 0.002);

    QTRY_COMPARE(opened.count(), 1);
    QCOMPARE(d->pos(), end);
    QCOMPARE(d->scrim()->opacity(), 1.0);
    d->openDrawer(); // already open: nothing
    QCOMPARE(d->slideAnimation()->state(), QAbstractAnimation::Stopped);
    QCOMPARE(opened.count(), 1);
}

void TestSlideOverDrawer::closeDuringSlideIsInstant()
{
    Stage stage(QSize(900, 500), true);
    SlideOverDrawer *d = stage.drawer;
    QSignalSpy opened(d, &SlideOverDrawer::opened);
    QSignalSpy about(d, &SlideOverDrawer::aboutToClose);
    QSignalSpy closed(d, &SlideOverDrawer::closed);
    // Checks the order from inside the signal: closed must not have been sent yet when
    // aboutToClose arrives.
    connect(d, &SlideOverDrawer::aboutToClose, this, [&] { QCOMPARE(closed.count(), 0); });
    d->openDrawer();
    // Moves into the middle of the 200 ms slide without waiting for real time to pass.
    d->slideAnimation()->setCurrentTime(60);
    d->closeDrawer();
    QVERIFY(!d->isOpen());
    QVERIFY(d->isHidden());
    QVERIFY(d->scrim()->isHidden());
    QVERIFY(d->edgeShadowLabel()->isHidden());
    QCOMPARE(d->slideAnimation()->state(), QAbstractAnimation::Stopped);
    QCOMPARE(about.count(), 1);
    QCOMPARE(closed.count(), 1);
    d->closeDrawer(); // closed already: nothing
    QCOMPARE(closed.count(), 1);
    // Gives a late end-of-slide signal the chance to arrive, so that the count of 0 means
    // something.
    QCoreApplication::processEvents();
    QCOMPARE(opened.count(), 0); // a stopped slide has no end
}

void TestSlideOverDrawer::escapeAndScrimClickClose()
{
    Stage stage(QSize(900, 500), true);
    SlideOverDrawer *d = stage.drawer;
    QSignalSpy closed(d, &SlideOverDrawer::closed);

    d->openDrawer();
    // Sent to the drawer itself, so its own key handling is tested without depending on which
    // widget has the focus.
    QTest::keyClick(d, Qt::Key_A); // other keys pass on
    QVERIFY(d->isOpen());
    QTest::keyClick(d, Qt::Key_Escape);
    QVERIFY(!d->isOpen());
    QCOMPARE(closed.count(), 1);

    // Closing is instant, so the drawer can be opened again right away for the second half of the
    // test.
    d->openDrawer();
    QTest::mousePress(d->scrim(), Qt::LeftButton, {}, QPoint(10, 10));
    QVERIFY(d->isOpen()); // the press alone does not close
    QTest::mouseRelease(d->scrim(), Qt::LeftButton, {}, QPoint(10, 10));
    QVERIFY(!d->isOpen());
    QCOMPARE(closed.count(), 2);
}

void TestSlideOverDrawer::scrimlessClosesOnOutsidePressOnly()
{
    QWidget parent;
    parent.resize(900, 500);
    // Sits at x 10 to 110, clear of the drawer, which rests at x = 450 in a parent 900 px wide.
    auto *elsewhere = new QPushButton("elsewhere", &parent);
    elsewhere->setGeometry(10, 10, 100, 30);
    parent.show();
    // A separate top-level window: a press there counts as outside too, so watching the parent's
    // own events would not be enough.
    QWidget otherWindow;
    otherWindow.resize(200, 100);
    otherWindow.show();
    auto *d = new SlideOverDrawer(&parent);
    auto *own = new QPushButton("own", d->contentWidget());
    d->contentLayout()->addWidget(own);
    QSignalSpy closed(d, &SlideOverDrawer::closed);
    QSignalSpy clicked(elsewhere, &QPushButton::clicked);

    d->openDrawer();
    QVERIFY(d->scrim()->isHidden());
    QTRY_COMPARE(d->pos(), QPoint(900 - 450, 0));
    // A press on a child of the content or on the panel's bare surface is inside, and neither one
    // closes the drawer.
    QTest::mouseClick(own, Qt::LeftButton);
    QTest::mouseClick(d, Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(d->isOpen());

    QTest::mouseClick(elsewhere, Qt::LeftButton);
    QVERIFY(!d->isOpen());
    QCOMPARE(closed.count(), 1);
    QCOMPARE(clicked.count(), 1); // the press still reached its button

    d->openDrawer();
    // The second opening shows that the outside-press handling is set up again each time and not
    // used up by the first close.
    QTest::mouseClick(&otherWindow, Qt::LeftButton);
    QVERIFY(!d->isOpen());
    QCOMPARE(closed.count(), 2);

    // Closed, the application filter is gone: presses change nothing.
    QTest::mouseClick(elsewhere, Qt::LeftButton);
    QCOMPARE(closed.count(), 2);
}

void TestSlideOverDrawer::rightDrawerFollowsParentResize()
{
    Stage stage(QSize(1000, 600), true);
    QWidget &parent = stage.parent;
    SlideOverDrawer *d = stage.drawer;
    QSignalSpy opened(d, &SlideOverDrawer::opened);
    d->openDrawer();
    QTRY_COMPARE(opened.count(), 1);
    parent.resize(1400, 700);
    // Half of 1400 is 700, so both width and position change. The scrim and the 18 px strip are
    // laid out again in the same resize, with no new slide.
    QCOMPARE(d->geometry(), QRect(700, 0, 700, 700));
    QCOMPARE(d->scrim()->geometry(), QRect(0, 0, 1400, 700));
    QCOMPARE(d->edgeShadowLabel()->geometry(), QRect(700 - 18, 0, 18, 700));

    // Resized mid-slide, the glide heads for the new resting place.
    d->closeDrawer();
    d->openDrawer();
    d->slideAnimation()->setCurrentTime(50);
    // The slide was heading for the layout of a parent 1400 px wide. It has to end at x = 400 with
    // a width of 400, and opened is still sent a single time for this opening.
    parent.resize(800, 700);
    QTRY_COMPARE(opened.count(), 2);
    QCOMPARE(d->geometry(), QRect(800 - 400, 0, 400, 700));

    // Closed, the width follows too.
    d->closeDrawer();
    parent.resize(1200, 700);
    // The size is kept up to date while closed as well, so the next opening starts from the right
    // width.
    QCOMPARE(d->size(), QSize(600, 700));
}

void TestSlideOverDrawer::activePlayersStayAboveScrim()
{
    QWidget parent;
    parent.resize(1000, 600);
    auto *playing = new FakeVideo(&parent);
    playing->setGeometry(0, 0, 400, 300);
    playing->active = true;
    auto *stopped = new FakeVideo(&parent);
    stopped->setGeometry(0, 300, 400, 300);
    stopped->active = false;
    auto *hiddenPlaying = new FakeVideo(&parent);
    hiddenPlaying->active = true;
    // An explicit hide() survives parent.show(), so this player is active but invisible. It
    // separates the two conditions for being repainted.
    hiddenPlaying->hide();
    parent.show();

    // Created after the players, as the newest child. The raised position of the playing one is
    // therefore the work of openDrawer() and not of creation order.
    auto *d = new SlideOverDrawer(&parent);
    d->setScrimEnabled(true);
    QSignalSpy opened(d, &SlideOverDrawer::opened);
    d->openDrawer();
    QWidget *scrim = d->scrim();
    QVERIFY(indexOf(playing) > indexOf(scrim)); // above the dimming
    QVERIFY(indexOf(stopped) < indexOf(scrim)); // dimmed
    QVERIFY(indexOf(d) > indexOf(playing));     // the panel on top
    QCOMPARE(playing->repaints, 0);

    QTRY_COMPARE(opened.count(), 1);
    // One repaint when the slide has ended and one more on closing, both limited to the visible
    // player with active video. None is asked for while the slide starts.
    QCOMPARE(playing->repaints, 1);
    QVERIFY(indexOf(playing) > indexOf(scrim));
    QVERIFY(indexOf(d) > indexOf(playing));
    QCOMPARE(stopped->repaints, 0);
    QCOMPARE(hiddenPlaying->repaints, 0);

    d->closeDrawer();
    QCOMPARE(playing->repaints, 2);
    QCOMPARE(stopped->repaints, 0);
}

void TestSlideOverDrawer::scrimCountsAsOverlay()
{
    QWidget window;
    window.resize(800, 500);
    window.show();
    auto *d = new SlideOverDrawer(&window);
    QCOMPARE(platform::overlayCount(&window), 0);
    d->openDrawer(); // without a scrim nothing counts
    QCOMPARE(platform::overlayCount(&window), 0);
    d->closeDrawer();
    d->setScrimEnabled(true);
    d->openDrawer();
    QCOMPARE(platform::overlayCount(&window), 1);
    // A second openDrawer() on an open drawer must not count again, or the single close below
    // would leave the count at 1.
    d->openDrawer();
    QCOMPARE(platform::overlayCount(&window), 1);
    d->closeDrawer();
    QCOMPARE(platform::overlayCount(&window), 0);
    d->openDrawer();
    // The scrim is a child of the window and not of the drawer, so deleting the drawer does not
    // remove it by itself. The destructor has to delete it and give back its overlay count.
    delete d; // gone while open: the count comes back down
    QCOMPARE(platform::overlayCount(&window), 0);
    QCOMPARE(window.findChildren<ovui::DrawerScrim *>().size(), 0);
}

void TestSlideOverDrawer::edgeShadowStrip_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<int>("stripX");
    // The strip touches the panel from outside: a right panel at x = 500 has it at 482, while a
    // left panel ending at 500 has it start there.
    QTest::newRow("right: left of the panel") << 0 << 1000 - 500 - 18;
    QTest::newRow("left: right of the panel") << 1 << 500;
}

void TestSlideOverDrawer::edgeShadowStrip()
{
    QFETCH(int, side);
    QFETCH(int, stripX);
    theme::setThemeKey("light");
    Stage stage(QSize(1000, 600), false);
    QWidget &parent = stage.parent;
    SlideOverDrawer *d = stage.drawer;
    d->setSide(side);
    QSignalSpy opened(d, &SlideOverDrawer::opened);
    QLabel *strip = d->edgeShadowLabel();
    QVERIFY(strip->isHidden());
    d->openDrawer();
    QVERIFY(strip->isVisible());
    // Stops in the middle of the slide, where the strip has to stand beside the panel's present
    // position and not its final one.
    d->slideAnimation()->setCurrentTime(100);
    QCOMPARE(strip->x(), side == 1 ? d->x() + d->width() : d->x() - 18); // follows every step
    QTRY_COMPARE(opened.count(), 1);
    QCOMPARE(strip->geometry(), QRect(stripX, 0, 18, 600));
    QVERIFY(strip->testAttribute(Qt::WA_TransparentForMouseEvents));
    QCOMPARE(strip->pixmap().size(), QSize(18, 600));

    // Darkest next to the panel, fading away from it.
    const QImage light = strip->pixmap().toImage();
    // Column 17 touches a right panel, because the strip lies to its left. For a left panel the
    // strip is mirrored and column 0 is the near one.
    const int nearX = side == 1 ? 0 : 17;
    const int farX = side == 1 ? 17 : 0;
    QVERIFY(qAlpha(light.pixel(nearX, 300)) > qAlpha(light.pixel(farX, 300)));

    // A theme change renders the strip again in the new palette's colour.
    theme::setThemeKey("dark");
    QCOMPARE(d->styleSheet().contains(theme::palette().background), true);
    const QImage dark = strip->pixmap().toImage();
    // The images have to differ unless both palettes use the same shadow colour, in which case
    // equal images are correct.
    QVERIFY(dark != light || theme::parseColor(theme::findPalette("light")->drawerEdgeShadow)
                                 == theme::parseColor(theme::palette().drawerEdgeShadow));
    theme::setThemeKey("light");

    // Takes effect on an open drawer straight away. The resize after it makes sure that the layout
    // code does not show the strip again.
    d->setEdgeShadowEnabled(false);
    QVERIFY(strip->isHidden());
    parent.resize(1100, 600); // stays hidden when laid out again
    QVERIFY(strip->isHidden());
}

void TestSlideOverDrawer::hiddenWhileSlidingStopsTheAnimation()
{
    Stage stage(QSize(1000, 600), true);
    QWidget &parent = stage.parent;
    SlideOverDrawer *d = stage.drawer;
    QSignalSpy opened(d, &SlideOverDrawer::opened);
    d->openDrawer();
    QCOMPARE(d->slideAnimation()->state(), QAbstractAnimation::Running);
    // Hiding the parent finishes the opening instead of cancelling it: the panel jumps to its
    // resting place, stays open and sends opened. This differs from closeDrawer() during a slide,
    // which sends no opened.
    parent.hide();
    QCOMPARE(d->slideAnimation()->state(), QAbstractAnimation::Stopped);
    QVERIFY(d->isOpen());
    QCOMPARE(d->pos(), QPoint(500, 0));
    QCOMPARE(opened.count(), 1);
}

void TestSlideOverDrawer::noParentDoesNothing()
{
    SlideOverDrawer d;
    QSignalSpy closed(&d, &SlideOverDrawer::closed);
    // Without a parent there is nothing to slide over, so the call leaves the drawer closed. The
    // closeDrawer() after it then has nothing to close and sends no signal.
    d.openDrawer();
    QVERIFY(!d.isOpen());
    QVERIFY(d.isHidden());
    d.closeDrawer();
    QCOMPARE(closed.count(), 0);
    QCOMPARE(d.objectName(), QStringLiteral("SlideOverDrawer"));
}

QTEST_MAIN(TestSlideOverDrawer)
#include "tst_slideoverdrawer.moc"
