/*
 * Drives the picture-in-picture window, its placeholder and the fullscreen window with made-up
 * mouse, key and close events, then checks geometry, signals and saved settings. Most of the
 * picture-in-picture tests go through Rig, which sends a press to the content widget and the
 * following moves and release to the window, as the window holds the mouse grab by then. The
 * settings pip/pos and pip/size are the shared state: a release writes them and restoreGeometry()
 * reads them in the next window. They are reset before each test, and the pixel values expected
 * here hold only for a 1920 x 1080 work area.
 */
#include "player/windows/fullscreenwindow.h"
#include "player/windows/pipwindow.h"
#include "support/logcapture.h"
#include "support/unwritablesettings.h"
#include "support/widgettestenv.h"
#include "theme/palette.h"
#include "theme/theme.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

using player::FullscreenWindow;
using player::PipPlaceholder;
using player::PipWindow;

// Runs on the xcb platform inside its own X server (1920 x 1080), where
// windows go where they are placed and there is no window manager.
class TestPipWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void setUp();
    void dragAndResize_data();
    void dragAndResize();
    void refusedPlaceIsLoggedOncePerRun();
    void edgeCursor();
    void announcements();
    void restoreGeometry();
    void aspectFollowsRestoredSize();
    void contentDestroyed();
    void placeholder_data();
    void placeholder();
    void fullscreenWindow();
    void fullscreenTopmostFollowsActivation();

private:
    orvanto::test::WidgetTestEnv m_env;
};

namespace {

// The screen without space reserved by panels. dragAndResize() checks that it equals the full
// screen before relying on edge positions.
QRect workArea() { return QGuiApplication::primaryScreen()->availableGeometry(); }

// A shown window at a known place with a plain widget as its content.
struct Rig {
    PipWindow window;
    // Owned by window as its child. A test may delete it earlier, because Qt then takes it out of
    // the parent's child list.
    QWidget *content = nullptr;
    // The default place is 16:9 and far from every screen edge: 600 px to the left, 300 above, 680
    // to the right and 420 below. Nothing snaps unless a test drags it there.
    explicit Rig(const QRect &geometry = QRect(600, 300, 640, 360))
    {
        content = new QWidget(&window);
        window.setContent(content);
        window.setGeometry(geometry);
        window.show();
        (void)QTest::qWaitForWindowExposed(&window);
    }
    QPoint globalOf(const QPoint &local) const { return window.mapToGlobal(local); }
    // Sent to the content, which covers the window, so the window has to notice presses that land
    // on its child. The content starts at (0, 0), so local coordinates are the same for both.
    void press(const QPoint &local)
    {
        QMouseEvent e(QEvent::MouseButtonPress, local, globalOf(local), Qt::LeftButton, Qt::LeftButton, {});
        QApplication::sendEvent(content, &e);
    }
    // Takes a global point because the window itself moves during a drag, which would shift a
    // local one. The local position is worked out afresh for each event.
    void moveTo(const QPoint &global)
    {
        QMouseEvent e(QEvent::MouseMove, window.mapFromGlobal(global), global, Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(&window, &e);
    }
    void release(const QPoint &global)
    {
        QMouseEvent e(QEvent::MouseButtonRelease, window.mapFromGlobal(global), global, Qt::LeftButton, Qt::NoButton,
                      {});
        QApplication::sendEvent(&window, &e);
    }
    // A move with no button held, which is what separates hovering from dragging.
    void hover(const QPoint &local)
    {
        QMouseEvent e(QEvent::MouseMove, local, globalOf(local), Qt::NoButton, Qt::NoButton, {});
        QApplication::sendEvent(content, &e);
    }
};

} // namespace

void TestPipWindow::initTestCase()
{
    // Stored before theme::initialize() so that the value is already there when the theme starts
    // up.
    QSettings().setValue("ui/theme", "dark");
    theme::initialize();
}

// QtTest calls this before each test function and each data row, so a place saved by one row can't
// reach the next.
void TestPipWindow::init() { m_env.resetSettings(); }

// An ordinary test in spite of its name, which is not one of the hooks QtTest knows. It checks a
// window that has been neither shown nor given content.
void TestPipWindow::setUp()
{
    PipWindow w;
    QCOMPARE(w.objectName(), QStringLiteral("PipWindow"));
    // testFlags() with several flags is true only if all of them are set.
    QVERIFY(w.windowFlags().testFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint));
    QVERIFY(w.testAttribute(Qt::WA_ShowWithoutActivating));
    QVERIFY(!w.testAttribute(Qt::WA_QuitOnClose));
    // The smallest size is itself 16:9 (28 x 16 by 28 x 9), so a drag can reach it without bending
    // the ratio.
    QCOMPARE(w.minimumSize(), QSize(448, 252));
    QCOMPARE(w.windowTitle(), QStringLiteral("Picture in Picture"));
    QVERIFY(w.isHidden());
}

void TestPipWindow::dragAndResize_data()
{
    QTest::addColumn<QPoint>("pressAt"); // in the 640 x 360 window at (600, 300)
    QTest::addColumn<QPoint>("motion");
    QTest::addColumn<QRect>("whileDragging");
    QTest::addColumn<QRect>("released"); // after the snap
    QTest::newRow("move") << QPoint(320, 180) << QPoint(-100, 50) << QRect(500, 350, 640, 360)
                          << QRect(500, 350, 640, 360);
    // Together with the next row this fixes the width of the resize border: 8 px from the edge
    // still resizes, 9 px already moves.
    QTest::newRow("9 px from the left moves") << QPoint(9, 180) << QPoint(-30, 0) << QRect(570, 300, 640, 360)
                                              << QRect(570, 300, 640, 360);
    // The right edge stays at 1240: 160 px more width makes 800, and the height follows as 800 x 9
    // / 16 = 450. The top stays at 300.
    QTest::newRow("8 px from the left resizes") << QPoint(8, 180) << QPoint(-160, 0) << QRect(440, 300, 800, 450)
                                                << QRect(440, 300, 800, 450);
    // The bottom-right corner stays at (1240, 660), so the new top is 660 - 450 = 210. The size
    // follows the 160 px to the left; the 400 px downwards, which would shrink the window, has no
    // say.
    QTest::newRow("top-left corner keeps bottom-right")
        << QPoint(2, 2) << QPoint(-160, 400) << QRect(440, 210, 800, 450) << QRect(440, 210, 800, 450);
    // The press is 4 px from the right edge. 640 - 400 would be 240 px wide, so the size stops at
    // the minimum while the left edge stays put.
    QTest::newRow("shrinks no further than 448 x 252")
        << QPoint(636, 180) << QPoint(-400, 0) << QRect(600, 300, 448, 252) << QRect(600, 300, 448, 252);
    // The left edge stops at -544, which leaves the last 96 of the 640 px visible. The release
    // doesn't pull it back to the edge.
    QTest::newRow("far left keeps 96 px on screen")
        << QPoint(320, 180) << QPoint(-5000, 0) << QRect(96 - 640, 300, 640, 360) << QRect(96 - 640, 300, 640, 360);
    QTest::newRow("up stops at the top, then snaps") << QPoint(320, 180) << QPoint(0, -5000)
                                                     << QRect(600, 0, 640, 360) << QRect(600, 0, 640, 360);
    // QRect::bottom() of a 1080 px high area is 1079, so the top edge stops at 1079 - 48 = 1031.
    QTest::newRow("down keeps 48 px") << QPoint(320, 180) << QPoint(0, 5000) << QRect(600, 1079 - 48, 640, 360)
                                      << QRect(600, 1079 - 48, 640, 360);
    // This row and the next mark the snapping limit: 600 - 581 = 19 goes to 0 on release, 600 -
    // 580 = 20 stays. While the button is held, 19 is still 19.
    QTest::newRow("left edge 19 px in snaps") << QPoint(320, 180) << QPoint(-581, 0) << QRect(19, 300, 640, 360)
                                              << QRect(0, 300, 640, 360);
    QTest::newRow("left edge 20 px in stays") << QPoint(320, 180) << QPoint(-580, 0) << QRect(20, 300, 640, 360)
                                              << QRect(20, 300, 640, 360);
    // No edge is near, so the place stays as it is. What the row adds is that a press and release
    // without motion must still save position and size.
    QTest::newRow("plain click snaps too") << QPoint(320, 180) << QPoint(0, 0) << QRect(600, 300, 640, 360)
                                           << QRect(600, 300, 640, 360);
}

void TestPipWindow::dragAndResize()
{
    QFETCH(QPoint, pressAt);
    QFETCH(QPoint, motion);
    QFETCH(QRect, whileDragging);
    QFETCH(QRect, released);
    QCOMPARE(workArea(), QRect(0, 0, 1920, 1080));
    Rig rig;
    QCOMPARE(rig.window.geometry(), QRect(600, 300, 640, 360));
    // Taken before the drag, since the same local point maps to another global one once the window
    // has moved.
    const QPoint start = rig.globalOf(pressAt);
    rig.press(pressAt);
    QCOMPARE(QWidget::mouseGrabber(), &rig.window);
    // Two steps, so a drag that added up motion wrongly would miss the expected end. The second
    // point carries the whole motion, not the rest of it.
    rig.moveTo(start + motion / 2);
    rig.moveTo(start + motion);
    // Compared before the release, because snapping happens only then.
    QCOMPARE(rig.window.geometry(), whileDragging);
    QVERIFY(qAbs(double(rig.window.width()) / rig.window.height() - 16.0 / 9.0) < 0.01);
    rig.release(start + motion);
    QCOMPARE(QWidget::mouseGrabber(), nullptr);
    QCOMPARE(rig.window.geometry(), released);
    // The content must follow each resize and fill the window, not just its old area.
    QCOMPARE(rig.content->geometry(), QRect(QPoint(0, 0), released.size()));
    const QSettings s;
    QCOMPARE(s.value("pip/pos").toPoint(), released.topLeft());
    QCOMPARE(s.value("pip/size").toSize(), released.size());
}

// Where the window stood is nobody's choice: a file that refuses it costs one
// log line for a run of refusals, not one per move.
void TestPipWindow::refusedPlaceIsLoggedOncePerRun()
{
    Rig rig;
    const orvanto::test::LogCapture log;
    // Counts over the whole log on each call, so the numbers below are running totals: 1 after the
    // first run of refusals, 2 after the second.
    const auto refusals = [&] {
        return log.lines().filter(QStringLiteral("system!settings not saved what=window_geometry")).size();
    };
    const auto drag = [&](const QPoint &by) {
        const QPoint start = rig.globalOf(QPoint(320, 180));
        rig.press(QPoint(320, 180));
        rig.moveTo(start + by);
        rig.release(start + by);
    };
    // Gives the file a known value before it is blocked, which later shows that the refused
    // positions never stayed in the settings.
    QSettings().setValue("pip/pos", QPoint(600, 300));
    {
        // The settings refuse writes for as long as this object lives, so the braces mark the
        // length of a run.
        const orvanto::test::UnwritableSettings blocked(m_env.root() + "/config",
                                                        orvanto::test::UnwritableSettings::FromStored);
        QVERIFY(blocked.isBlocked());
        drag(QPoint(-40, 0));
        drag(QPoint(-40, 0));
        QCOMPARE(rig.window.pos(), QPoint(520, 300)); // the window moves all the same
        QCOMPARE(refusals(), 1);
        QCOMPARE(QSettings().value("pip/pos").toPoint(), QPoint(600, 300)); // silent ones taken back too
    }
    // This write lands: the window goes from (520, 300) to (520, 330), and the run of refusals
    // ends.
    drag(QPoint(0, 30));
    QCOMPARE(QSettings().value("pip/pos").toPoint(), QPoint(520, 330));
    {
        const orvanto::test::UnwritableSettings blocked(m_env.root() + "/config",
                                                        orvanto::test::UnwritableSettings::FromStored);
        QVERIFY(blocked.isBlocked());
        // The window moves on to y = 360, but the stored place stays at the last one that could be
        // written.
        drag(QPoint(0, 30));
        QCOMPARE(QSettings().value("pip/pos").toPoint(), QPoint(520, 330));
    }
    QCOMPARE(refusals(), 2); // a new run after a write that landed
    QCOMPARE(QSettings().value("pip/pos").toPoint(), QPoint(520, 330));
}

void TestPipWindow::edgeCursor()
{
    Rig rig;
    QSignalSpy spy(&rig.window, &PipWindow::edgeCursorChanged);
    rig.hover(QPoint(320, 180)); // arrow, as announced last
    QCOMPARE(spy.count(), 0);
    // Six stops but five expected signals, because the first two lie on the same left border and
    // share a shape. The points are in the 640 x 360 window, so (638, 358) is the bottom-right
    // corner.
    const struct {
        QPoint at;
        Qt::CursorShape shape;
    } steps[] = {{{2, 180}, Qt::SizeHorCursor},   {{3, 170}, Qt::SizeHorCursor}, {{320, 358}, Qt::SizeVerCursor},
                 {{638, 358}, Qt::SizeFDiagCursor}, {{638, 1}, Qt::SizeBDiagCursor}, {{320, 180}, Qt::ArrowCursor}};
    QList<Qt::CursorShape> expected;
    for (const auto &s : steps) {
        rig.hover(s.at);
        // Mirrors the rule under test: a shape counts only if it differs from the one announced
        // before.
        if (expected.isEmpty() || expected.last() != s.shape)
            expected.append(s.shape);
    }
    QCOMPARE(spy.count(), expected.size());
    for (int i = 0; i < expected.size(); ++i)
        QCOMPARE(spy.at(i).at(0).value<Qt::CursorShape>(), expected.at(i));
    // No announcements while a press is followed.
    rig.press(QPoint(320, 180));
    // This point gave a resize cursor above; with a press pending in the middle it must stay
    // silent.
    rig.hover(QPoint(2, 180));
    QCOMPARE(spy.count(), expected.size());
    rig.release(rig.globalOf(QPoint(320, 180)));
}

void TestPipWindow::announcements()
{
    Rig rig;
    QSignalSpy full(&rig.window, &PipWindow::fullscreenRequested);
    QSignalSpy esc(&rig.window, &PipWindow::escapePressed);
    QSignalSpy close(&rig.window, &PipWindow::closeRequested);

    QMouseEvent dbl(QEvent::MouseButtonDblClick, QPoint(100, 100), rig.globalOf(QPoint(100, 100)), Qt::LeftButton,
                    Qt::LeftButton, {});
    QApplication::sendEvent(rig.content, &dbl);
    QCOMPARE(full.count(), 1);
    // Only the left button asks for fullscreen, so the count has to stay at 1.
    QMouseEvent rightDbl(QEvent::MouseButtonDblClick, QPoint(100, 100), rig.globalOf(QPoint(100, 100)),
                         Qt::RightButton, Qt::RightButton, {});
    QApplication::sendEvent(rig.content, &rightDbl);
    QCOMPARE(full.count(), 1);

    QTest::keyClick(&rig.window, Qt::Key_Escape);
    QCOMPARE(esc.count(), 1);

    // Alt+F4 reaches the window as a close event.
    QVERIFY(!rig.window.close());
    // close() returned false, so the window turned the event down, stayed visible and only
    // announced the request.
    QCOMPARE(close.count(), 1);
    QVERIFY(rig.window.isVisible());
}

void TestPipWindow::restoreGeometry()
{
    {
        PipWindow w;
        w.restoreGeometry();
        // With nothing stored, the window gets 480 x 270 in the bottom-right corner with a 32 px
        // margin: x = 1919 - 480 - 32 = 1407, y = 777.
        QCOMPARE(w.geometry(), QRect(1919 - 480 - 32, 1079 - 270 - 32, 480, 270));
    }
    QSettings().setValue("pip/size", QSize(640, 360));
    // The origin is a real position and must not be mistaken for a missing value.
    QSettings().setValue("pip/pos", QPoint(0, 0));
    {
        PipWindow w;
        w.restoreGeometry();
        QCOMPARE(w.geometry(), QRect(0, 0, 640, 360));
    }
    QSettings().setValue("pip/pos", QPoint(5000, 5000)); // a monitor that is gone
    {
        PipWindow w;
        w.restoreGeometry();
        // Only the unreachable place is dropped. The stored size is kept, and the corner position
        // is worked out from it.
        QCOMPARE(w.geometry(), QRect(1919 - 640 - 32, 1079 - 360 - 32, 640, 360));
    }
}

void TestPipWindow::aspectFollowsRestoredSize()
{
    // A stored 4:3 size: the next window drags at 4:3, and saves it for the one after.
    QSettings().setValue("pip/size", QSize(600, 450));
    QSettings().setValue("pip/pos", QPoint(400, 300));
    // Round 0 widens 600 x 450 by 200 px to 800 x 600 and saves that on release. Round 1 restores
    // it, still at 4:3, and drags back to 600 x 450.
    for (int round = 0; round < 2; ++round) {
        PipWindow w;
        w.restoreGeometry();
        QCOMPARE(w.aspect(), 600.0 / 450.0);
        auto *content = new QWidget(&w);
        w.setContent(content);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // 2 px inside the right edge, so the press starts a resize and not a move.
        const QPoint local(w.width() - 2, 200);
        const QPoint global = w.mapToGlobal(local);
        QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, {});
        QApplication::sendEvent(content, &press);
        // The local position is left at (0, 0), so the resize must be reckoned from the global
        // one.
        QMouseEvent move(QEvent::MouseMove, {}, global + QPoint(round == 0 ? 200 : -200, 0), Qt::NoButton,
                         Qt::LeftButton, {});
        QApplication::sendEvent(&w, &move);
        // Released at the starting point, yet the size from the last move stays: the release
        // itself doesn't resize.
        QMouseEvent release(QEvent::MouseButtonRelease, {}, global, Qt::LeftButton, Qt::NoButton, {});
        QApplication::sendEvent(&w, &release);
        QCOMPARE(w.size(), round == 0 ? QSize(800, 600) : QSize(600, 450));
    }
}

void TestPipWindow::contentDestroyed()
{
    Rig rig;
    // Deleted behind the window's back. content() must then be null, and a later resize must not
    // touch the dead widget.
    delete rig.content;
    QCOMPARE(rig.window.content(), nullptr);
    rig.window.resize(700, 400);
    rig.window.setContent(nullptr);
    QCOMPARE(rig.window.size(), QSize(700, 400));
}

void TestPipWindow::placeholder_data()
{
    QTest::addColumn<QString>("themeKey");
    QTest::newRow("light") << "light";
    QTest::newRow("dark") << "dark";
}

void TestPipWindow::placeholder()
{
    QFETCH(QString, themeKey);
    theme::setThemeKey(themeKey);
    QWidget page;
    page.setObjectName("Page");
    theme::bindStyleSheet(&page, [] { return QStringLiteral("#Page { background: %1; }").arg(theme::palette().background); });
    page.resize(860, 520);
    auto *ph = new PipPlaceholder(&page);
    ph->setGeometry(24, 24, 812, 472);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QCOMPARE(ph->objectName(), QStringLiteral("PipPlaceholder"));
    QLabel *text = nullptr;
    // Looks the label up by its text; if none matches, text stays null and the check below fails.
    for (QLabel *l : ph->findChildren<QLabel *>())
        if (l->text() == QStringLiteral("Playing in picture-in-picture"))
            text = l;
    QVERIFY(text);
    // The text is never cut: wide, and narrow enough to wrap.
    for (const int width : {812, 180}) {
        ph->resize(width, 300);
        // Pending layout requests are delivered and the layout is then run at once, so the label's
        // height belongs to the new width when it is measured.
        QCoreApplication::sendPostedEvents();
        ph->layout()->activate();
        QVERIFY2(text->height() >= text->heightForWidth(text->width()), qPrintable(QString::number(width)));
    }
    ph->resize(812, 472);
    ph->layout()->activate();
    QVERIFY(!m_env.saveScreenshot(&page, "pip-placeholder-" + themeKey).isEmpty());
    // The theme is shared by the whole process and init() resets only settings, so the dark one is
    // put back for later tests.
    theme::setThemeKey("dark");
}

void TestPipWindow::fullscreenWindow()
{
    FullscreenWindow w;
    QCOMPARE(w.objectName(), QStringLiteral("FullscreenWindow"));
    QVERIFY(!w.testAttribute(Qt::WA_QuitOnClose));
    QVERIFY(w.windowFlags().testFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint));
    // A QPointer turns null when the widget dies, so it can't dangle after the delete below.
    QPointer<QWidget> content = new QWidget(&w);
    w.setContent(content);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    w.setGeometry(screen);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QVERIFY(w.windowState() & Qt::WindowFullScreen);
    // The window system applies the size in its own time, so the geometry is polled.
    QTRY_COMPARE(w.geometry(), screen);
    QCOMPARE(content->geometry(), QRect(QPoint(0, 0), screen.size()));

    QSignalSpy close(&w, &FullscreenWindow::closeRequested);
    QVERIFY(!w.close());
    QCOMPARE(close.count(), 1);
    QVERIFY(w.isVisible());

    delete content;
    QCOMPARE(w.content(), nullptr);
    w.resize(800, 600); // touches nothing
    QVERIFY(!m_env.saveScreenshot(&w, "fullscreen-empty").isEmpty());
}

void TestPipWindow::fullscreenTopmostFollowsActivation()
{
    FullscreenWindow w;
    w.setGeometry(QRect(0, 0, 800, 600));
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.activateWindow();
    QTRY_VERIFY(w.isActiveWindow());
    // Read from the native window's flags, and polled because the change follows activation with a
    // delay.
    QTRY_VERIFY(w.windowHandle()->flags() & Qt::WindowStaysOnTopHint);
    const WId native = w.winId(); // the band changes without a new native window

    // Another application's window (here: another top-level) comes to the front.
    QWidget other;
    // Placed beside the 800 px wide window, so the two don't overlap.
    other.setGeometry(900, 100, 300, 200);
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    other.activateWindow();
    QTRY_VERIFY(other.isActiveWindow());
    QTRY_VERIFY(!(w.windowHandle()->flags() & Qt::WindowStaysOnTopHint));
    // Setting flags through QWidget::setWindowFlags() would hide the window, so it must still be
    // visible after the change.
    QVERIFY(w.isVisible());

    w.activateWindow();
    QTRY_VERIFY(w.isActiveWindow());
    QTRY_VERIFY(w.windowHandle()->flags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(w.winId(), native);
}

QTEST_MAIN(TestPipWindow)
#include "tst_pipwindow.moc"
