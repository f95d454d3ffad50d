/*
 * Checks the window size and position arithmetic on plain rectangles, with no window or screen,
 * which is why the appless main is enough. One table covers the default size and its limit to the
 * screen, one the minimum size once the frame is taken off, and one centring, recentring and
 * fitting. An empty optional stands for having no screen.
 */
#include "shell/windowsizing.h"

#include <QTest>

using namespace shell::sizing;

// Makes the type known to Qt's meta-type system so the tables can carry it; the macro belongs at
// global scope, ahead of its use.
Q_DECLARE_METATYPE(std::optional<QRect>)

class TestWindowSizing : public QObject {
    Q_OBJECT

private slots:
    void defaultSize_data();
    void defaultSize();
    void fittedMinimum_data();
    void fittedMinimum();
    void placement_data();
    void placement();
};

void TestWindowSizing::defaultSize_data()
{
    QTest::addColumn<std::optional<QRect>>("available");
    QTest::addColumn<QSize>("usable");
    QTest::addColumn<QSize>("expected");
    QTest::addColumn<QSize>("clamped"); // the default limited to the usable area
    const auto area = [](int w, int h) { return std::optional<QRect>(QRect(0, 0, w, h)); };
    // The usable area is the screen less 48 each way: 1366 - 48 = 1318 and 728 - 48 = 680.
    QTest::newRow("1366x728") << area(1366, 728) << QSize(1318, 680) << QSize(1200, 680) << QSize(1200, 680);
    QTest::newRow("1920x1040") << area(1920, 1040) << QSize(1872, 992) << QSize(1456, 813) << QSize(1456, 813);
    QTest::newRow("2560x1400") << area(2560, 1400) << QSize(2512, 1352) << QSize(1680, 960) << QSize(1680, 960);
    // With no screen the usable area is a fixed 1366x768, with no margin taken off.
    QTest::newRow("no screen") << std::optional<QRect>() << QSize(1366, 768) << QSize(1200, 680) << QSize(1200, 680);
    // The default does not shrink below 1200x680 even where 976x504 is usable; clampToScreen()
    // makes that cut.
    QTest::newRow("small netbook") << area(1024, 552) << QSize(976, 504) << QSize(1200, 680) << QSize(976, 504);
    // 40 - 48 and 30 - 48 would be negative and are held at 0.
    QTest::newRow("smaller than the margin") << area(40, 30) << QSize(0, 0) << QSize(1200, 680) << QSize(0, 0);
    // Only the size of the area counts, so the result equals that of the 1920x1040 row.
    QTest::newRow("second screen offset") << std::optional<QRect>(QRect(1920, -200, 1920, 1040))
                                          << QSize(1872, 992) << QSize(1456, 813) << QSize(1456, 813);
}

void TestWindowSizing::defaultSize()
{
    QFETCH(std::optional<QRect>, available);
    QFETCH(QSize, usable);
    QFETCH(QSize, expected);
    QFETCH(QSize, clamped);
    QCOMPARE(usableArea(available), usable);
    QCOMPARE(defaultWindowSize(available), expected);
    QCOMPARE(clampToScreen(defaultWindowSize(available), available), clamped);
}

void TestWindowSizing::fittedMinimum_data()
{
    QTest::addColumn<std::optional<QRect>>("available");
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QSize>("expected");
    QTest::newRow("large screen") << std::optional<QRect>(QRect(0, 0, 1920, 1040)) << QSize(2, 30) << QSize(1200, 680);
    // The frame comes off the area without the 48 margin: 700 - 37 = 663, below the usual 680,
    // while 1366 leaves the width at 1200.
    QTest::newRow("frame makes it tight") << std::optional<QRect>(QRect(0, 0, 1366, 700)) << QSize(0, 37)
                                          << QSize(1200, 663);
    QTest::newRow("small screen") << std::optional<QRect>(QRect(0, 0, 1024, 600)) << QSize(0, 0) << QSize(1024, 600);
    QTest::newRow("no screen") << std::optional<QRect>() << QSize(10, 10) << QSize(1200, 680);
}

void TestWindowSizing::fittedMinimum()
{
    QFETCH(std::optional<QRect>, available);
    QFETCH(QSize, frame);
    QFETCH(QSize, expected);
    QCOMPARE(fittedMinimumSize(available, frame), expected);
}

void TestWindowSizing::placement_data()
{
    QTest::addColumn<QRect>("geometry"); // the window's client rectangle
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("centred");    // resizeAndCenter's top-left
    QTest::addColumn<QPoint>("recentred");  // a restored window's new top-left; (-1, -1) stays
    QTest::addColumn<QSize>("fitted");
    // (1920 - 1456) / 2 = 232, and (1040 - 813) / 2 = 113.5 drops to 113.
    QTest::newRow("on screen") << QRect(100, 80, 1456, 813) << QSize(0, 0) << QRect(0, 0, 1920, 1040)
                               << QPoint(232, 113) << QPoint(-1, -1) << QSize(1456, 813);
    // The outer size is centred: 1458x844 gives 231 and 98.
    QTest::newRow("frame counted") << QRect(100, 80, 1456, 813) << QSize(2, 31) << QRect(0, 0, 1920, 1040)
                                   << QPoint(231, 98) << QPoint(-1, -1) << QSize(1456, 813);
    // The two centrings differ by a pixel: (1920 - 1200) / 2 = 360, but QRect::center() of the
    // area is 959, and 959 - 600 = 359.
    QTest::newRow("saved on a detached screen") << QRect(-2500, 60, 1200, 680) << QSize(0, 0)
                                                << QRect(0, 0, 1920, 1040) << QPoint(360, 180) << QPoint(359, 179)
                                                << QSize(1200, 680);
    QTest::newRow("below the screen") << QRect(200, 1500, 1200, 680) << QSize(0, 0) << QRect(0, 0, 1920, 1040)
                                      << QPoint(360, 180) << QPoint(359, 179) << QSize(1200, 680);
    // An oversized window gets a negative corner: (1366 - 1680) / 2 = -157 and (728 - 990) / 2 =
    // -131. Fitting leaves 728 - 30 = 698 for the client height.
    QTest::newRow("too big for the screen") << QRect(0, 0, 1680, 960) << QSize(0, 30) << QRect(0, 0, 1366, 728)
                                            << QPoint(-157, -131) << QPoint(-1, -1) << QSize(1366, 698);
    // The area's own origin is added: 1920 + 360 = 2280.
    QTest::newRow("screen right of primary") << QRect(1950, 10, 1200, 680) << QSize(0, 0)
                                             << QRect(1920, 0, 1920, 1040) << QPoint(2280, 180) << QPoint(-1, -1)
                                             << QSize(1200, 680);
}

void TestWindowSizing::placement()
{
    QFETCH(QRect, geometry);
    QFETCH(QSize, frame);
    QFETCH(QRect, available);
    QFETCH(QPoint, centred);
    QFETCH(QPoint, recentred);
    QFETCH(QSize, fitted);
    QCOMPARE(centredTopLeft(geometry.size(), frame, available), centred);
    const std::optional<QPoint> moved = recentredTopLeft(geometry, available);
    // (-1, -1) stands for an empty result, so no row may expect that point as a real position.
    QCOMPARE(moved.value_or(QPoint(-1, -1)), recentred);
    QCOMPARE(fitToArea(geometry.size(), frame, available), fitted);
}

QTEST_APPLESS_MAIN(TestWindowSizing)
#include "tst_windowsizing.moc"
