/*
 * Checks the arithmetic that places and sizes the picture-in-picture and multi-screen windows,
 * without opening any window. Each test is a pair: the _data function fills a table, and its
 * partner runs once per row, fetches the columns by name and compares the result of a free
 * function with the expected value. Most rows sit on both sides of a limit, so changing a
 * threshold or a comparison by one pixel fails a named row. The window tests share one 1920 x 1080
 * work area, and expected values follow QRect's rule that right() is left + width - 1, here 1919.
 */
#include "player/windows/windowgeometry.h"

#include <QTest>

using namespace player;

// QtTest stores column values as QVariant, so the type must be known to the meta-type system
// before the tables use it. An empty optional stands for no stored position, which keeps it apart
// from a stored (0, 0).
Q_DECLARE_METATYPE(std::optional<QPoint>)

class TestWindowGeometry : public QObject {
    Q_OBJECT

private slots:
    // QtTest matches the pairs by name: a slot ending in _data is not a test itself but runs
    // before the slot of the same name. Renaming only one of them leaves the test without rows.
    void grabZones_data();
    void grabZones();
    void cursors_data();
    void cursors();
    void clampMove_data();
    void clampMove();
    void resize_data();
    void resize();
    void snap_data();
    void snap();
    void pipRestore_data();
    void pipRestore();
    void gridCells_data();
    void gridCells();
    void gridMinimum_data();
    void gridMinimum();
    void multiRestore_data();
    void multiRestore();
};

namespace {
const QRect kWork(0, 0, 1920, 1080);
// With a single screen, any stored place outside kWork counts as lying on a removed monitor.
const QList<QRect> kScreens{kWork};
} // namespace

void TestWindowGeometry::grabZones_data()
{
    // Points are relative to a 480 x 270 window. The border is inclusive at 8 pixels: x = 8 and x
    // = 480 - 8 = 472 still grab, while 9 and 471 move.
    QTest::addColumn<QPoint>("p");
    QTest::addColumn<int>("zone");
    QTest::newRow("left edge at 8") << QPoint(8, 100) << int(GrabLeft);
    QTest::newRow("9 from left moves") << QPoint(9, 100) << int(GrabMove);
    QTest::newRow("right edge at w-8") << QPoint(472, 100) << int(GrabRight);
    QTest::newRow("w-9 moves") << QPoint(471, 100) << int(GrabMove);
    QTest::newRow("top") << QPoint(200, 0) << int(GrabTop);
    QTest::newRow("bottom at h-8") << QPoint(200, 262) << int(GrabBottom);
    // Zones are bits, with left 1, right 2, top 4 and bottom 8, so a corner is the sum of its two
    // edges: top-left is 1 + 4 = 5 and bottom-right 2 + 8 = 10.
    QTest::newRow("top-left corner") << QPoint(3, 8) << 5;
    QTest::newRow("top-right corner") << QPoint(479, 2) << 6;
    QTest::newRow("bottom-left corner") << QPoint(0, 269) << 9;
    QTest::newRow("bottom-right corner") << QPoint(475, 265) << 10;
    QTest::newRow("centre") << QPoint(240, 135) << int(GrabMove);
    QTest::newRow("outside left counts as left") << QPoint(-5, 100) << int(GrabLeft);
}

void TestWindowGeometry::grabZones()
{
    QFETCH(QPoint, p);
    QFETCH(int, zone);
    QCOMPARE(pipGrabZone(p, QSize(480, 270)), zone);
}

void TestWindowGeometry::cursors_data()
{
    QTest::addColumn<int>("zone");
    QTest::addColumn<int>("shape");
    QTest::newRow("left") << 1 << int(Qt::SizeHorCursor);
    QTest::newRow("right") << 2 << int(Qt::SizeHorCursor);
    QTest::newRow("top") << 4 << int(Qt::SizeVerCursor);
    QTest::newRow("bottom") << 8 << int(Qt::SizeVerCursor);
    // Opposite corners share a diagonal, so 5 and 10 use one cursor and 6 and 9 the other.
    QTest::newRow("top-left") << 5 << int(Qt::SizeFDiagCursor);
    QTest::newRow("bottom-right") << 10 << int(Qt::SizeFDiagCursor);
    QTest::newRow("top-right") << 6 << int(Qt::SizeBDiagCursor);
    QTest::newRow("bottom-left") << 9 << int(Qt::SizeBDiagCursor);
    // Moving and no zone at all both keep the arrow.
    QTest::newRow("move") << 16 << int(Qt::ArrowCursor);
    QTest::newRow("none") << 0 << int(Qt::ArrowCursor);
}

void TestWindowGeometry::cursors()
{
    QFETCH(int, zone);
    QFETCH(int, shape);
    QCOMPARE(int(pipCursorForZone(zone)), shape);
}

void TestWindowGeometry::clampMove_data()
{
    QTest::addColumn<QPoint>("wanted");
    QTest::addColumn<QPoint>("placed");
    // A 480 x 270 window on a 1920 x 1080 work area (right 1919, bottom 1079).
    QTest::newRow("inside unchanged") << QPoint(300, 200) << QPoint(300, 200);
    // The window may leave sideways as long as a strip can still be grabbed: x = 96 - 480 = -384
    // puts its right end at 96. On the other side the limit is 1919 - 96 = 1823.
    QTest::newRow("far left keeps 96 px") << QPoint(-5000, 200) << QPoint(96 - 480, 200);
    QTest::newRow("far right keeps 96 px") << QPoint(5000, 200) << QPoint(1919 - 96, 200);
    // Upwards there is no such allowance: the top edge never leaves the work area. Downwards y
    // stops at 1079 - 48 = 1031.
    QTest::newRow("up stops at the top") << QPoint(300, -40) << QPoint(300, 0);
    QTest::newRow("down stops 48 above the last row") << QPoint(300, 5000) << QPoint(300, 1079 - 48);
    QTest::newRow("corner both clamped") << QPoint(-5000, -5000) << QPoint(96 - 480, 0);
}

void TestWindowGeometry::clampMove()
{
    QFETCH(QPoint, wanted);
    QFETCH(QPoint, placed);
    QCOMPARE(pipClampMove(wanted, QSize(480, 270), kWork), placed);
    // On a second screen to the right the same rules hold relative to it.
    const QRect second(1920, 0, 1280, 720);
    const QPoint shifted = pipClampMove(wanted + QPoint(1920, 0), QSize(480, 270), second);
    // The allowed x range is 1920 + 96 - 480 = 1536 to 3199 - 96 = 3103. A clamp that ignored the
    // area's own left edge would fail here, though it passes on the first screen.
    QVERIFY(shifted.x() >= second.left() + 96 - 480 && shifted.x() <= second.right() - 96);
}

void TestWindowGeometry::resize_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QPoint>("delta");
    QTest::addColumn<QRect>("result");
    // From (100, 100, 640, 360): right edge 739, bottom 459.
    QTest::newRow("right grows") << 2 << QPoint(160, 999) << QRect(100, 100, 800, 450);
    // The edge opposite the grabbed one stays put: the window ends at 100 + 640 = 740, so a width
    // of 800 starts at 740 - 800 = -60. Resizing does not clamp to the screen.
    QTest::newRow("left grows, right edge fixed") << 1 << QPoint(-160, 0) << QRect(-60, 100, 800, 450);
    QTest::newRow("bottom grows width by aspect") << 8 << QPoint(0, 90) << QRect(100, 100, 800, 450);
    QTest::newRow("top grows, bottom fixed") << 4 << QPoint(0, -90) << QRect(100, 10, 800, 450);
    // A corner takes its width from the horizontal drag, 640 + 160 = 800, and its height from the
    // aspect, 450. The top then follows from the fixed bottom: 460 - 450 = 10. The vertical 300
    // has no effect.
    QTest::newRow("top-left: horizontal only, bottom-right fixed")
        << 5 << QPoint(-160, 300) << QRect(-60, 10, 800, 450);
    QTest::newRow("bottom-right ignores vertical") << 10 << QPoint(160, -300) << QRect(100, 100, 800, 450);
    QTest::newRow("shrink stops at 448 x 252") << 2 << QPoint(-600, 0) << QRect(100, 100, 448, 252);
    // The minimum applies before the left edge is placed: 740 - 448 = 292. Moving the edge by the
    // raw drag would push the right side along.
    QTest::newRow("left shrink stops, right fixed") << 1 << QPoint(600, 0) << QRect(292, 100, 448, 252);
    QTest::newRow("top shrink stops, bottom fixed") << 4 << QPoint(0, 500) << QRect(100, 208, 448, 252);
    // 3600 is wider than the work area, so only the minimum limits a resize.
    QTest::newRow("no upper limit") << 2 << QPoint(2960, 0) << QRect(100, 100, 3600, 2025);
}

void TestWindowGeometry::resize()
{
    QFETCH(int, mode);
    QFETCH(QPoint, delta);
    QFETCH(QRect, result);
    const QRect start(100, 100, 640, 360);
    const QRect r = pipResize(start, mode, delta, 16.0 / 9.0);
    QCOMPARE(r, result);
    // The height is always the rounded width / aspect, including the rows that drag a horizontal
    // edge.
    QCOMPARE(r.height(), qRound(r.width() / (16.0 / 9.0)));
}

void TestWindowGeometry::snap_data()
{
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QRect>("snapped");
    // Snapping needs a distance below 20, on either side of the edge: 19 and -19 snap, 20 does
    // not. Only the position changes, never the size.
    QTest::newRow("left at 19 snaps") << QRect(19, 300, 480, 270) << QRect(0, 300, 480, 270);
    QTest::newRow("left at 20 stays") << QRect(20, 300, 480, 270) << QRect(20, 300, 480, 270);
    QTest::newRow("left past the edge snaps back") << QRect(-19, 300, 480, 270) << QRect(0, 300, 480, 270);
    // x is 1421, so the window ends at 1901, 19 short of 1920, and moves to 1920 - 480 = 1440.
    QTest::newRow("right 19 short snaps") << QRect(1920 - 480 - 19, 300, 480, 270) << QRect(1440, 300, 480, 270);
    QTest::newRow("top snaps") << QRect(600, 10, 480, 270) << QRect(600, 0, 480, 270);
    QTest::newRow("bottom snaps") << QRect(600, 1080 - 270 - 5, 480, 270) << QRect(600, 810, 480, 270);
    // Each axis is decided separately; here both are 5 pixels away.
    QTest::newRow("corner snaps both ways") << QRect(1435, 805, 480, 270) << QRect(1440, 810, 480, 270);
    QTest::newRow("middle untouched") << QRect(700, 400, 480, 270) << QRect(700, 400, 480, 270);
}

void TestWindowGeometry::snap()
{
    QFETCH(QRect, geometry);
    QFETCH(QRect, snapped);
    QCOMPARE(pipSnap(geometry, kWork), snapped);
}

void TestWindowGeometry::pipRestore_data()
{
    QTest::addColumn<QSize>("stored");
    QTest::addColumn<std::optional<QPoint>>("pos");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<double>("aspect");
    // The default 480 x 270 window goes to x = 1919 - 480 - 32 = 1407 and y = 1079 - 270 - 32 =
    // 777.
    QTest::newRow("nothing stored: lower right, 32 in")
        << QSize() << std::optional<QPoint>() << QRect(1919 - 480 - 32, 1079 - 270 - 32, 480, 270) << 16.0 / 9.0;
    QTest::newRow("stored place on screen")
        << QSize(640, 360) << std::optional<QPoint>(QPoint(50, 60)) << QRect(50, 60, 640, 360) << 16.0 / 9.0;
    QTest::newRow("stored place on a removed monitor")
        << QSize(640, 360) << std::optional<QPoint>(QPoint(4000, 60))
        << QRect(1919 - 640 - 32, 1079 - 360 - 32, 640, 360) << 16.0 / 9.0;
    QTest::newRow("(0, 0) is a real place") << QSize(640, 360) << std::optional<QPoint>(QPoint(0, 0))
                                            << QRect(0, 0, 640, 360) << 16.0 / 9.0;
    // Width and height are raised separately: 200 becomes 448, while 300 is already above 252 and
    // stays. The aspect is then taken from the result, 448 / 300, so later resizing keeps this
    // shape.
    QTest::newRow("too small raised per direction")
        << QSize(200, 300) << std::optional<QPoint>(QPoint(10, 10)) << QRect(10, 10, 448, 300) << 448.0 / 300.0;
    QTest::newRow("taller aspect kept from the stored size")
        << QSize(600, 450) << std::optional<QPoint>() << QRect(1919 - 600 - 32, 1079 - 450 - 32, 600, 450)
        << 600.0 / 450.0;
}

void TestWindowGeometry::pipRestore()
{
    QFETCH(QSize, stored);
    QFETCH(std::optional<QPoint>, pos);
    QFETCH(QRect, geometry);
    QFETCH(double, aspect);
    // The last argument is the aspect for when no size is stored; a stored 600 x 450 keeps its own
    // 4:3.
    const PipPlacement p = pipRestoredPlacement(stored, pos, kWork, kScreens, 16.0 / 9.0);
    QCOMPARE(p.geometry, geometry);
    QCOMPARE(p.aspect, aspect);
}

void TestWindowGeometry::gridCells_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<int>>("cells"); // row, column per tile
    QTest::newRow("one") << 1 << QList<int>{0, 0};
    QTest::newRow("two side by side") << 2 << QList<int>{0, 0, 0, 1};
    QTest::newRow("third alone bottom left") << 3 << QList<int>{0, 0, 0, 1, 1, 0};
    QTest::newRow("four 2 x 2") << 4 << QList<int>{0, 0, 0, 1, 1, 0, 1, 1};
}

void TestWindowGeometry::gridCells()
{
    QFETCH(int, count);
    QFETCH(QList<int>, cells);
    for (int i = 0; i < count; ++i)
        QCOMPARE(multiScreenCell(i, count), (GridCell{cells[2 * i], cells[2 * i + 1]}));
    // Rows are the count divided by the columns, rounded up: 3 tiles in 2 columns give (3 + 1) / 2
    // = 2.
    QCOMPARE(multiScreenRows(count), (count + multiScreenColumns(count) - 1) / multiScreenColumns(count));
}

void TestWindowGeometry::gridMinimum_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QSize>("minimum");
    QTest::newRow("empty") << 0 << QSize(640, 420);
    QTest::newRow("one") << 1 << QSize(640, 420);
    // The rows fit tiles of 576 x 324 plus margins and spacing, never below 640 x 420: two columns
    // need 2 * 576 + 4 + 8 = 1164, two rows 2 * 324 + 4 + 8 = 660. A single row needs only 332, so
    // the floor of 420 wins.
    QTest::newRow("two") << 2 << QSize(1164, 420);
    QTest::newRow("three") << 3 << QSize(1164, 660);
    QTest::newRow("four") << 4 << QSize(1164, 660);
}

void TestWindowGeometry::gridMinimum()
{
    QFETCH(int, count);
    QFETCH(QSize, minimum);
    QCOMPARE(multiScreenMinimumSize(count, QMargins(4, 4, 4, 4), 4), minimum);
}

void TestWindowGeometry::multiRestore_data()
{
    QTest::addColumn<QSize>("stored");
    QTest::addColumn<std::optional<QPoint>>("pos");
    QTest::addColumn<QRect>("geometry");
    // 72 % of 1920 is 1382.4 and of 1080 is 777.6, so the size is rounded, not cut off: 1382 x
    // 778.
    QTest::newRow("nothing stored: 72 % centred")
        << QSize() << std::optional<QPoint>() << QRect((1920 - 1382) / 2, (1080 - 778) / 2, 1382, 778);
    QTest::newRow("stored size and place") << QSize(900, 600) << std::optional<QPoint>(QPoint(10, 20))
                                           << QRect(10, 20, 900, 600);
    QTest::newRow("stored size below minimum raised")
        << QSize(300, 200) << std::optional<QPoint>(QPoint(10, 20)) << QRect(10, 20, 640, 420);
    // The stored size survives even when its place does not: (1920 - 900) / 2 = 510 and (1080 -
    // 600) / 2 = 240.
    QTest::newRow("place on no screen centres")
        << QSize(900, 600) << std::optional<QPoint>(QPoint(-3000, 20)) << QRect(510, 240, 900, 600);
}

void TestWindowGeometry::multiRestore()
{
    QFETCH(QSize, stored);
    QFETCH(std::optional<QPoint>, pos);
    QFETCH(QRect, geometry);
    QCOMPARE(multiScreenRestoredGeometry(stored, pos, kWork, kScreens, QSize(640, 420)), geometry);
}

// Runs without an application object, which is enough because the functions work on plain values;
// a test that needs a widget or an event loop could not be added under this macro.
QTEST_APPLESS_MAIN(TestWindowGeometry)
#include "tst_windowgeometry.moc"
