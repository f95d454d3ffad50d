/*
 * Checks the tab bar's geometry, selection, sliding indicator, hover and painting. Positions are
 * read through tabRect(), indicatorRect() and sizeHint(), selection changes are counted with a
 * QSignalSpy on currentChanged, and drawing is judged by counting pixels near a colour in a
 * rendered image. Unless a test changes the height, the bar is 36 px high and its 2 px indicator
 * starts at y 34. init() applies the light theme before each test, so the expected colours do not
 * depend on what ran earlier.
 */
#include "ovui/kit/tabbar.h"
#include "pixelprobe.h"
#include "support/widgettestenv.h"
#include "theme/theme.h"
#include "theme/typography.h"

#include <QImage>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

using ovui::TabBar;

class TestTabBar : public QObject {
    Q_OBJECT

private slots:
    void init();
    void emptyBar();
    void setCurrentIndexGuards_data();
    void setCurrentIndexGuards();
    void tabRects_data();
    void tabRects();
    void clickSlidesAndSignals();
    void slideSurvivesResizeNotHide();
    void labelColours_data();
    void labelColours();
    void longLabelElided();

private:
    orvanto::test::WidgetTestEnv m_env;
};

using probe::countNear;
using probe::distance;
using probe::render;

namespace {

QPoint centreOf(const TabBar &bar, int i) { return bar.tabRect(i).center(); }

} // namespace

void TestTabBar::init()
{
    m_env.resetSettings();
    // Written after the reset, which would drop it, and before initialize(), so that the theme
    // starts from this value.
    QSettings().setValue("ui/theme", "light");
    theme::initialize();
}

void TestTabBar::emptyBar()
{
    TabBar bar;
    QCOMPARE(bar.currentIndex(), 0); // new, no tabs yet
    QCOMPARE(bar.height(), 36);
    // Setting an empty list differs from never setting one: the index goes from 0 to -1, so a bar
    // without tabs can report either value.
    bar.setTabs({});
    QCOMPARE(bar.currentIndex(), -1);
    QVERIFY(bar.indicatorRect().isNull());
    bar.resize(200, 36);
    bar.show();
    QSignalSpy changed(&bar, &TabBar::currentChanged);
    QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(20, 18));
    QCOMPARE(changed.count(), 0);
    // Only the baseline: the rows above it stay the background.
    const QImage img = render(bar, Qt::white);
    // All 200 * 35 = 7000 pixels have to match, so a stray piece of label or indicator fails the
    // test.
    QCOMPARE(countNear(img, QRect(0, 0, 200, 35), Qt::white), 200 * 35);
    QVERIFY(countNear(img, QRect(0, 35, 200, 1), theme::borderColor()) > 190);
}

// The bar has three tabs with index 0 current, so 3 is the first index past the end and only 2 is
// a real change.
void TestTabBar::setCurrentIndexGuards_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("emits");
    QTest::newRow("the current one") << 0 << false;
    QTest::newRow("the tab count") << 3 << false;
    QTest::newRow("negative") << -1 << false;
    QTest::newRow("another tab") << 2 << true;
}

void TestTabBar::setCurrentIndexGuards()
{
    QFETCH(int, index);
    QFETCH(bool, emits);
    TabBar bar;
    bar.setTabs({"Audio", "Subtitles", "Video"});
    QSignalSpy changed(&bar, &TabBar::currentChanged);
    // Passing false skips the slide, so indicatorRect() can be compared right away.
    bar.setCurrentIndex(index, false);
    QCOMPARE(changed.count(), emits ? 1 : 0);
    // An index out of range is ignored, not clamped: 3 leaves the selection at 0 and does not
    // become 2.
    QCOMPARE(bar.currentIndex(), emits ? index : 0);
    if (emits) {
        QCOMPARE(changed.at(0).at(0).toInt(), index);
        QCOMPARE(bar.indicatorRect(), QRect(bar.tabRect(index).left(), 34, bar.tabRect(index).width(), 2));
    }
    // setTabs resets without a signal.
    bar.setTabs({"One", "Two"});
    QCOMPARE(bar.currentIndex(), 0);
    QCOMPARE(changed.count(), emits ? 1 : 0);
}

// FitText gives each tab its text width plus 36 px. Equal shares the bar in whole pixels and the
// last tab ends up with the remainder: 100 px become 33, 33 and 34, and 301 px become 100, 100 and
// 101, so no gap is left at the right edge.
void TestTabBar::tabRects_data()
{
    QTest::addColumn<int>("sizing");
    QTest::addColumn<int>("width");
    QTest::addColumn<QList<int>>("lefts");
    QTest::addColumn<QList<int>>("widths");
    // Text widths vary with the platform's fonts, so the fitted values are measured here and not
    // written as constants. This must be the font the bar itself uses.
    const QFontMetrics fm(typography::semibold13());
    const int a = fm.horizontalAdvance("Audio") + 36;
    const int s = fm.horizontalAdvance("Subtitles") + 36;
    const int v = fm.horizontalAdvance("Video") + 36;
    QTest::newRow("fit text") << int(TabBar::FitText) << 400 << QList<int>{0, a, a + s} << QList<int>{a, s, v};
    QTest::newRow("equal 100 px") << int(TabBar::Equal) << 100 << QList<int>{0, 33, 66} << QList<int>{33, 33, 34};
    QTest::newRow("equal 301 px") << int(TabBar::Equal) << 301 << QList<int>{0, 100, 200}
                                  << QList<int>{100, 100, 101};
}

void TestTabBar::tabRects()
{
    QFETCH(int, sizing);
    QFETCH(int, width);
    QFETCH(QList<int>, lefts);
    QFETCH(QList<int>, widths);
    TabBar bar;
    bar.setTabs({"Audio", "Subtitles", "Video"});
    bar.setSizing(TabBar::Sizing(sizing));
    bar.resize(width, 36);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(bar.tabRect(i), QRect(lefts[i], 0, widths[i], 36));
    // An index outside the tabs gives an empty rectangle, not the nearest tab.
    QVERIFY(bar.tabRect(3).isEmpty());
    QVERIFY(bar.tabRect(-1).isEmpty());
    // The hint is the fitted widths in either mode.
    const QFontMetrics fm(bar.font());
    int hint = 0;
    for (const QString &t : bar.tabs())
        hint += fm.horizontalAdvance(t) + 36;
    QCOMPARE(bar.sizeHint(), QSize(hint, 36));
    // A taller bar moves the indicator down with its bottom.
    bar.setBarHeight(44);
    QCOMPARE(bar.height(), 44);
    // 44 minus the indicator's 2 px is 42, just as 36 gives the 34 used in the other tests.
    QCOMPARE(bar.indicatorRect().top(), 42);
}

void TestTabBar::clickSlidesAndSignals()
{
    TabBar bar;
    bar.setTabs({"Audio", "Subtitles", "Video"});
    bar.resize(bar.sizeHint());
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    // Taken before any click, because a click changes the index at once while the indicator still
    // stands here.
    const QRect start = bar.indicatorRect();
    QSignalSpy changed(&bar, &TabBar::currentChanged);

    QTest::mouseClick(&bar, Qt::RightButton, {}, centreOf(bar, 1));
    QTest::mouseClick(&bar, Qt::LeftButton, {}, centreOf(bar, 0)); // the current one
    QCOMPARE(changed.count(), 0);

    QTest::mouseClick(&bar, Qt::LeftButton, {}, centreOf(bar, 2));
    // The signal comes with the click and not at the end of the slide: it has been counted while
    // isSliding() is still true.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toInt(), 2);
    QVERIFY(bar.isSliding());
    QCOMPARE(bar.indicatorRect(), start); // it starts from where it was
    const QRect target(bar.tabRect(2).left(), 34, bar.tabRect(2).width(), 2);
    // The animation needs the event loop, so the target is polled for. Once it is reached the
    // slide must be over too, which the next line checks without waiting.
    QTRY_COMPARE(bar.indicatorRect(), target);
    QVERIFY(!bar.isSliding());

    // Hover follows the pointer and leaves with it.
    QTest::mouseMove(&bar, centreOf(bar, 1));
    QTRY_COMPARE(bar.hoverIndex(), 1);
    QTest::mouseMove(&bar, QPoint(bar.width() + 50, 10));
    // Leave is sent by hand so that the result does not depend on the platform reporting that the
    // pointer went out.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&bar, &leave);
    QCOMPARE(bar.hoverIndex(), -1);
}

void TestTabBar::slideSurvivesResizeNotHide()
{
    TabBar bar;
    bar.setTabs({"One", "Two", "Three"});
    bar.setSizing(TabBar::Equal);
    bar.resize(300, 36);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    bar.setCurrentIndex(2, true);
    QVERIFY(bar.isSliding());
    // Each tab grows from 100 to 200 px, so the slide's target moves while it is under way.
    bar.resize(600, 36);
    QVERIFY(bar.isSliding()); // not interrupted
    QTRY_VERIFY(!bar.isSliding());

    // A hidden bar runs no animation: hiding lands the slide, a hidden set jumps.
    bar.setCurrentIndex(0, true);
    QVERIFY(bar.isSliding());
    bar.hide();
    QVERIFY(!bar.isSliding());
    // Three equal tabs in 600 px are 200 px wide, so tab 0 starts at 0 and tab 1, checked below,
    // at 200. The numbers also show that the indicator landed in the resized layout, not in the
    // old one of 100 px tabs.
    QCOMPARE(bar.indicatorRect(), QRect(0, 34, 200, 2));
    bar.setCurrentIndex(1, true);
    QVERIFY(!bar.isSliding());
    QCOMPARE(bar.indicatorRect(), QRect(200, 34, 200, 2));
}

// Each variant is drawn on a background that suits it. Black under the translucent video text also
// keeps the blended colour easy to work out.
void TestTabBar::labelColours_data()
{
    QTest::addColumn<int>("variant");
    QTest::addColumn<QColor>("background");
    QTest::newRow("default") << int(TabBar::Default) << QColor(Qt::white);
    QTest::newRow("over video") << int(TabBar::OverVideo) << QColor(Qt::black);
}

void TestTabBar::labelColours()
{
    QFETCH(int, variant);
    QFETCH(QColor, background);
    const theme::Palette &pal = theme::palette();
    TabBar bar;
    bar.setTabs({"Audio", "Subtitles"});
    bar.setVariant(TabBar::Variant(variant));
    bar.resize(bar.sizeHint());
    const QImage img = render(bar, background);
    const QColor accent = theme::accentColor();
    // Leaves out the lowest three rows, which hold the indicator at y 34 and 35, so accent pixels
    // found in here belong to the label.
    const QRect labels0 = bar.tabRect(0).adjusted(0, 0, 0, -3);
    const QRect labels1 = bar.tabRect(1).adjusted(0, 0, 0, -3);
    // The indicator is the accent in both variants.
    QVERIFY(countNear(img, QRect(bar.tabRect(0).left(), 34, bar.tabRect(0).width(), 2), accent) > 10);
    if (variant == TabBar::Default) {
        // Antialiasing leaves few glyph pixels at the full text colour, so a small count is enough
        // to prove which colour was used.
        QVERIFY(countNear(img, labels0, accent) > 5);
        QVERIFY(countNear(img, labels1, theme::parseColor(pal.textMuted)) > 5);
    } else {
        QCOMPARE(countNear(img, labels0, accent), 0); // not the accent over video
        QVERIFY(countNear(img, labels0, theme::parseColor(pal.videoTextPrimary)) > 5);
        QColor ordinary = theme::parseColor(pal.videoText);
        // An alpha of 166 out of 255 is about 0.65. Over black the background adds nothing, so
        // each channel is just multiplied by it: a channel of 200 would show as about 130.
        ordinary.setAlphaF(166 / 255.0);
        const QColor blended = QColor::fromRgbF(ordinary.redF() * ordinary.alphaF(), ordinary.greenF() * ordinary.alphaF(),
                                                ordinary.blueF() * ordinary.alphaF());
        QVERIFY(countNear(img, labels1, blended) > 5);
        QCOMPARE(countNear(img, labels1, theme::parseColor(pal.videoTextPrimary)), 0);
    }
}

void TestTabBar::longLabelElided()
{
    TabBar bar;
    bar.setTabs({"A category name far too long for its tab", "B"});
    bar.setSizing(TabBar::Equal);
    // Two equal tabs in 240 px get 120 px each, too little for the first label.
    bar.resize(240, 36);
    const QImage img = render(bar, Qt::white);
    const QRect tab = bar.tabRect(0);
    // The bounds start crossed, so the first inked pixel sets both. If nothing is drawn they stay
    // crossed and the last check fails on a negative width.
    int left = tab.right(), right = tab.left();
    // Stops above the indicator at y 34, which spans the tab and would be taken for text.
    for (int y = 0; y < 33; ++y)
        for (int x = tab.left(); x <= tab.right(); ++x)
            if (distance(img.pixelColor(x, y), Qt::white) > 60) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    // Drawn centred in the tab width minus 18: 9 px free on each side at least.
    QVERIFY2(left >= tab.left() + 8 && right <= tab.right() - 8, qPrintable(QString("%1..%2").arg(left).arg(right)));
    // More than 60 of the 120 px must be inked from end to end, so a label cut down to almost
    // nothing fails.
    QVERIFY(right - left > tab.width() / 2);
}

QTEST_MAIN(TestTabBar)
#include "tst_tabbar.moc"
