/*
 * Checks a row of text segments in which a pill marks the current one: layout, clicks, signals,
 * painting, the now-playing pulse and the disabled look. Many tests build a Shown, wait for the
 * pill, act through a click or a setter, then read the control's state or count colours in a
 * rendered image. The pill appears from the event loop, so a test that depends on it has to wait
 * before acting. A click on another segment emits valueChanged and slides the pill, while
 * setCurrentValue is silent and makes it jump. The theme is process-wide state, which init() sets
 * up before each test function and data row.
 */
#include "ovui/kit/segmentedcontrol.h"
#include "support/logcapture.h"
#include "pixelprobe.h"
#include "support/widgettestenv.h"
#include "theme/theme.h"

#include <QLoggingCategory>
#include <QMouseEvent>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

using ovui::SegmentedControl;

class TestSegmentedControl : public QObject {
    Q_OBJECT

private slots:
    void init();
    void pillAppearsAfterTheLoopTurns();
    void missingValuesAreInvalid();
    void layoutAndAnchors();
    void clicks_data();
    void clicks();
    void setCurrentValueIsSilent();
    void coloursUnderThePill_data();
    void coloursUnderThePill();
    void coloursWhileThePillMoves();
    void resizeKeepsTheSlide();
    void nowPlaying();
    void pulseOnlyWhileVisible();
    void disabled();
    void noSegments();
    void hoverColour_data();
    void hoverColour();

private:
    orvanto::test::WidgetTestEnv m_env;
};

using probe::countNear;
using probe::render;

namespace {

// A function rather than a constant, because the palette changes with the theme key and the colour
// has to be read after setThemeKey.
QColor primary() { return theme::parseColor(theme::palette().textPrimary); }
QColor onAccent() { return theme::parseColor(theme::palette().textOnAccent); }

// Three text segments, shown at a fixed width.
struct Shown {
    SegmentedControl control;
    explicit Shown(int width = 330, const QStringList &icons = {})
    {
        control.setSegments({"Live", "Movies", "Series"}, {"live", "movies", "series"}, icons);
        // The height comes from sizeHint(), so the segments are set first and the widget is sized
        // from them. Only the width is the test's choice.
        control.resize(width, control.sizeHint().height());
        control.show();
    }
};

// Reads the rectangle at call time, so the point stays right after a resize has moved the
// segments.
QPoint centreOf(const SegmentedControl &c, int i) { return c.segment(i).rect.center(); }

// The index matches the segment order of Shown: entry 0 goes with "live", 1 with "movies", 2 with
// "series". Tests pass a shorter list when a segment must go without an icon.
const QStringList kIcons = {":/icons/zap.svg", ":/icons/list-video.svg", ":/icons/library.svg"};

} // namespace

void TestSegmentedControl::init()
{
    m_env.resetSettings();
    // Written before theme::initialize(), so the key is already in the settings when the theme
    // starts.
    QSettings().setValue("ui/theme", "light");
    theme::initialize();
}

void TestSegmentedControl::pillAppearsAfterTheLoopTurns()
{
    SegmentedControl c;
    // The spy is attached before setSegments, so the final count of 0 also covers the implicit
    // choice of the first segment.
    QSignalSpy changed(&c, &SegmentedControl::valueChanged);
    c.setSegments({"A", "B"}, {1, 2});
    c.resize(200, c.sizeHint().height());
    QCOMPARE(c.currentIndex(), 0);
    QCOMPARE(c.currentValue(), QVariant(1));
    // The index and value are there at once, but the pill is not: no event has been processed yet.
    // The wait below lets the loop run, and the pill then stands on segment 0 without having slid
    // there. The control is never shown here, so the pill does not depend on that.
    QVERIFY(!c.isPillVisible());
    QVERIFY(c.pillRect().isNull());
    QTRY_VERIFY(c.isPillVisible());
    QCOMPARE(c.pillRect(), c.segment(0).rect);
    QVERIFY(!c.isPillMoving());
    QCOMPARE(changed.count(), 0);
}

void TestSegmentedControl::missingValuesAreInvalid()
{
    Shown s;
    // Three labels with one value and no icons: the shorter lists are allowed, and the segments
    // beyond their end get an invalid value and an empty icon path.
    s.control.setSegments({"One", "Two", "Three"}, {"one"});
    QVERIFY(!s.control.segment(1).value.isValid());
    QVERIFY(!s.control.segment(2).value.isValid());
    QVERIFY(s.control.segment(2).iconPath.isEmpty());
    QSignalSpy changed(&s.control, &SegmentedControl::valueChanged);
    QTest::mouseClick(&s.control, Qt::LeftButton, {}, centreOf(s.control, 2));
    QCOMPARE(changed.count(), 1);
    QVERIFY(!changed.at(0).at(0).value<QVariant>().isValid());
    // Segments 1 and 2 both hold an invalid value, so landing on index 2 shows that a click
    // selects by position and not by looking the value up.
    QCOMPARE(s.control.currentIndex(), 2);
    QVERIFY(!s.control.currentValue().isValid());
}

void TestSegmentedControl::layoutAndAnchors()
{
    Shown s(302);
    // (302 - 8) / 3 = 98 each, 2 px apart, 2 px in from the edges.
    const int h = s.control.height() - 4;
    QCOMPARE(s.control.segment(0).rect, QRect(2, 2, 98, h));
    QCOMPARE(s.control.segment(1).rect, QRect(102, 2, 98, h));
    QCOMPARE(s.control.segment(2).rect, QRect(202, 2, 98, h));
    for (int i = 0; i < 3; ++i) {
        // An anchor is a widget laid exactly over its segment, found by the segment's value. It
        // has to let mouse events through, or it would swallow the clicks meant for the control
        // beneath it.
        QWidget *anchor = s.control.segmentAnchor(s.control.segment(i).value);
        QVERIFY(anchor);
        QCOMPARE(anchor->geometry(), s.control.segment(i).rect);
        QVERIFY(anchor->testAttribute(Qt::WA_TransparentForMouseEvents));
    }
    // A value that belongs to no segment gives a null anchor, so callers have to test the result.
    QVERIFY(!s.control.segmentAnchor("nothing"));
    int preferred = 0;
    for (int i = 0; i < 3; ++i) {
        QVERIFY(s.control.segment(i).preferredWidth >= 96);
        preferred += s.control.segment(i).preferredWidth;
    }
    // The same arithmetic as the layout above, turned round: 2 px before each of the three
    // segments and 2 px after the last make 8, and the preferred widths are added to that.
    QCOMPARE(s.control.sizeHint().width(), 2 * 3 + 2 + preferred);
    QCOMPARE(s.control.minimumSizeHint(), s.control.sizeHint());
    // Short labels take the 96 px minimum; an icon makes a long label's
    // segment ask for the icon, its 2 px of room and the button's spacing more.
    SegmentedControl plain;
    plain.setSegments({"Live", "Documentaries and more"}, {1, 2});
    SegmentedControl withIcons;
    // kIcons has three paths for two labels, so the last path has no segment to go to. "Live"
    // stays at the minimum width with or without its icon, while the long label shows the
    // difference.
    withIcons.setSegments({"Live", "Documentaries and more"}, {1, 2}, kIcons);
    QCOMPARE(withIcons.segment(0).preferredWidth, plain.segment(0).preferredWidth);
    const int extra = withIcons.segment(1).preferredWidth - plain.segment(1).preferredWidth;
    QVERIFY2(extra >= 16 && extra <= 24, qPrintable(QString::number(extra)));
    // The old anchors go with the next setSegments.
    QPointer<QWidget> old = s.control.segmentAnchor("live");
    // Deletion may wait for the event loop, hence the QPointer, which turns null when the widget
    // dies, and the polling check after it.
    s.control.setSegments({"X"}, {"x"});
    QTRY_VERIFY(!old);
}

void TestSegmentedControl::clicks_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<int>("emits");
    QTest::newRow("the current segment") << "current" << 0;
    // At width 302 segment 0 covers x 2 to 99 and segment 1 starts at 102, so the click at x = 101
    // falls on neither of them.
    QTest::newRow("the gap between two") << "gap" << 0;
    QTest::newRow("right button") << "right" << 0;
    QTest::newRow("another segment") << "other" << 1;
}

void TestSegmentedControl::clicks()
{
    QFETCH(QString, where);
    QFETCH(int, emits);
    Shown s(302);
    // Both waits come before the click, so that it meets an exposed control whose pill already
    // stands on segment 0 and has somewhere to slide from.
    QVERIFY(QTest::qWaitForWindowExposed(&s.control));
    QTRY_VERIFY(s.control.isPillVisible());
    QSignalSpy changed(&s.control, &SegmentedControl::valueChanged);
    if (where == "current")
        QTest::mouseClick(&s.control, Qt::LeftButton, {}, centreOf(s.control, 0));
    else if (where == "gap")
        QTest::mouseClick(&s.control, Qt::LeftButton, {}, QPoint(101, 10));
    else if (where == "right")
        QTest::mouseClick(&s.control, Qt::RightButton, {}, centreOf(s.control, 2));
    else
        QTest::mouseClick(&s.control, Qt::LeftButton, {}, centreOf(s.control, 2));
    QCOMPARE(changed.count(), emits);
    if (emits) {
        QCOMPARE(changed.at(0).at(0).value<QVariant>(), QVariant("series"));
        QVERIFY(s.control.isPillMoving()); // already moving when the signal came
        // Polls until the slide has ended on the clicked segment. The index had changed long
        // before, when the signal was sent.
        QTRY_COMPARE(s.control.pillRect(), s.control.segment(2).rect);
    } else {
        QCOMPARE(s.control.currentIndex(), 0);
        QVERIFY(!s.control.isPillMoving());
    }
}

void TestSegmentedControl::setCurrentValueIsSilent()
{
    Shown s;
    QTRY_VERIFY(s.control.isPillVisible());
    QSignalSpy changed(&s.control, &SegmentedControl::valueChanged);
    // An unknown value is ignored: the current segment stays, and the pill with it. It does not
    // clear the selection.
    s.control.setCurrentValue("unknown");
    QCOMPARE(s.control.currentIndex(), 0);
    QCOMPARE(s.control.pillRect(), s.control.segment(0).rect);
    // A known value moves the index and the pill in the same call, with no slide, so the rectangle
    // can be compared without waiting.
    s.control.setCurrentValue("movies");
    QCOMPARE(s.control.currentIndex(), 1);
    QVERIFY(!s.control.isPillMoving());
    QCOMPARE(s.control.pillRect(), s.control.segment(1).rect);
    QCOMPARE(changed.count(), 0);
}

void TestSegmentedControl::coloursUnderThePill_data()
{
    QTest::addColumn<QString>("themeKey");
    QTest::newRow("light") << "light";
    QTest::newRow("dark") << "dark";
}

// A pill whose left end lies in the middle of a label: the label changes
// colour exactly where the pill begins.
void TestSegmentedControl::coloursUnderThePill()
{
    QFETCH(QString, themeKey);
    // Set before the control is built. The next row starts from init() again, so the dark theme
    // has no need to be undone here.
    theme::setThemeKey(themeKey);
    Shown s(330);
    QTRY_VERIFY(s.control.isPillVisible());
    const QRect seg = s.control.segment(1).rect;
    const int edge = seg.center().x();
    // Places the pill by hand, half a segment off its resting place, so that its left end cuts
    // through the middle label.
    s.control.setPillRect(QRect(edge, seg.top(), seg.width(), seg.height()));
    const QImage img = render(s.control);
    const QRect band(seg.left(), seg.top() + 4, seg.width(), seg.height() - 8);
    // Ends two columns before the pill's first one, which leaves the blended pixels at the
    // boundary out of the count.
    const QRect outside(band.left(), band.top(), edge - band.left() - 1, band.height());
    // Starts 14 px inside the pill for the same reason, and the 4 px trimmed from the top and
    // bottom of the band keep its edges out too.
    const QRect inside(edge + 14, band.top(), band.right() - edge - 14, band.height());
    // Each side is checked twice: its own text colour has to be present and the other one absent.
    // Absence alone would also hold for an image with no label in it.
    QVERIFY(countNear(img, outside, primary()) > 5);
    QCOMPARE(countNear(img, outside, onAccent(), 12), 0);
    QVERIFY(countNear(img, inside, onAccent()) > 5);
    QCOMPARE(countNear(img, inside, primary(), 12), 0);
}

void TestSegmentedControl::coloursWhileThePillMoves()
{
    Shown s(330, kIcons);
    QVERIFY(QTest::qWaitForWindowExposed(&s.control));
    QTRY_VERIFY(s.control.isPillVisible());
    const QRect from = s.control.segment(0).rect;
    const QRect to = s.control.segment(2).rect;
    QTest::mouseClick(&s.control, Qt::LeftButton, {}, centreOf(s.control, 2));
    // Caught somewhere over the middle segment.
    QTRY_VERIFY(s.control.pillRect().left() > from.left() + 40 && s.control.pillRect().left() < to.left() - 40);
    // Taken right before rendering with no wait in between. The slide advances from the event
    // loop, so the rectangle and the image belong to the same moment.
    const QRect pill = s.control.pillRect();
    // The slide changes the position and not the size, which holds here because segments 0 and 2
    // are equally wide.
    QCOMPARE(pill.size(), from.size());
    const QImage img = render(s.control);
    const QRect band(2, pill.top() + 4, s.control.width() - 4, pill.height() - 8);
    const QRect left(band.left(), band.top(), pill.left() - band.left() - 1, band.height());
    const QRect right(pill.right() + 2, band.top(), band.right() - pill.right() - 2, band.height());
    const QRect under(pill.left() + 14, band.top(), pill.width() - 28, band.height());
    for (const QRect &r : {left, right})
        QCOMPARE(countNear(img, r, onAccent(), 12), 0);
    QCOMPARE(countNear(img, under, primary(), 12), 0);
    // The two sides are added up because the pill may be covering nearly the whole label on one of
    // them, depending on where it was caught.
    QVERIFY(countNear(img, left, primary()) + countNear(img, right, primary()) > 5);
}

void TestSegmentedControl::resizeKeepsTheSlide()
{
    Shown s(302);
    QVERIFY(QTest::qWaitForWindowExposed(&s.control));
    QTRY_VERIFY(s.control.isPillVisible());
    QTest::mouseClick(&s.control, Qt::LeftButton, {}, centreOf(s.control, 2));
    QVERIFY(s.control.isPillMoving());
    const QRect oldTarget = s.control.segment(2).rect;
    // The new layout gives (602 - 8) / 3 = 198 px per segment and puts segment 2 at x = 402. The
    // running slide still ends on the old rectangle at x = 202, 98 px wide.
    s.control.resize(602, s.control.height());
    QVERIFY(s.control.isPillMoving());
    QTRY_VERIFY(!s.control.isPillMoving());
    QCOMPARE(s.control.pillRect(), oldTarget); // where it was sent
    // One more pixel is enough to cause a new layout. With no slide running, the pill now takes
    // the current rectangle of segment 2.
    s.control.resize(603, s.control.height());  // at rest: the pill follows the layout
    QCOMPARE(s.control.pillRect(), s.control.segment(2).rect);

    // Hiding lands a sliding pill at once.
    QTest::mouseClick(&s.control, Qt::LeftButton, {}, centreOf(s.control, 0));
    QVERIFY(s.control.isPillMoving());
    // Hiding ends the slide on its target rather than where it happened to be, so the control
    // comes back with the pill on the current segment.
    s.control.hide();
    QVERIFY(!s.control.isPillMoving());
    QCOMPARE(s.control.pillRect(), s.control.segment(0).rect);
}

void TestSegmentedControl::nowPlaying()
{
    // The now-playing message is a debug message of the "ui" category, so that category has to be
    // switched on before the log can be checked. The rules apply to the whole process and are
    // reset at the end.
    QLoggingCategory::setFilterRules("ui.debug=true");
    orvanto::test::LogCapture log;
    Shown s(330, {kIcons[0], kIcons[1]}); // the third segment has no icon
    QVERIFY(QTest::qWaitForWindowExposed(&s.control));
    QTRY_VERIFY(s.control.isPillVisible());
    // The reference picture is taken before anything plays. Later images are compared with it
    // segment by segment.
    const QImage plain = render(s.control);
    const auto segmentImage = [&](const QImage &img, int i) { return img.copy(s.control.segment(i).rect); };

    s.control.setNowPlaying("movies", true);
    QVERIFY(log.has("ui", "now-playing tab section=movies playing=1"));
    // The pulse runs because "movies" is playing while "live" is the current segment.
    QVERIFY(s.control.isPulsing());
    const double phase = s.control.pulsePhase();
    // The phase moves on from the event loop, so the check polls until it differs from the value
    // read just before.
    QTRY_VERIFY(s.control.pulsePhase() != phase);
    // Bars in the accent replace the icon.
    QVERIFY(segmentImage(render(s.control), 1) != segmentImage(plain, 1));
    QVERIFY(countNear(segmentImage(render(s.control), 1), QRect(0, 0, 98, 40), theme::accentColor()) > 3);
    s.control.setNowPlaying("movies", true); // unchanged: nothing logged again
    QCOMPARE(log.messages("ui").count(), 1);

    // Without an icon there are no bars.
    s.control.setNowPlaying("series", true);
    QCOMPARE(segmentImage(render(s.control), 2), segmentImage(plain, 2));

    // A now-playing current segment shows its ordinary icon; with no other
    // playing segment the pulse stops.
    s.control.setNowPlaying("series", false);
    // Becoming current stops the pulse but does not forget the playing state: it starts again
    // below as soon as "live" is current, with no new setNowPlaying call.
    s.control.setCurrentValue("movies");
    QVERIFY(!s.control.isPulsing());
    s.control.setCurrentValue("live");
    QVERIFY(s.control.isPulsing());
    s.control.setNowPlaying("movies", false);
    QVERIFY(log.has("ui", "now-playing tab section=movies playing=0"));
    QVERIFY(!s.control.isPulsing());
    // An invalid value is no usable key, even though segments without a value hold one as well,
    // and it does not start the pulse.
    s.control.setNowPlaying(QVariant(), true); // empty key
    QVERIFY(!s.control.isPulsing());
    QLoggingCategory::setFilterRules(QString());
}

void TestSegmentedControl::pulseOnlyWhileVisible()
{
    SegmentedControl c;
    c.setSegments({"A", "B"}, {"a", "b"}, {kIcons[0], kIcons[1]});
    // The playing state is stored while the control is hidden and takes effect on show(). The
    // pulse then starts and stops inside show() and hide(), so no wait is needed.
    c.setNowPlaying("b", true);
    QVERIFY(!c.isPulsing()); // never shown
    c.resize(240, c.sizeHint().height());
    c.show();
    QVERIFY(c.isPulsing());
    c.hide();
    QVERIFY(!c.isPulsing());
    c.show();
    QVERIFY(c.isPulsing());
    // The now-playing set outlives new segments.
    c.setSegments({"B", "A"}, {"b", "a"}, {kIcons[1], kIcons[0]});
    QVERIFY(!c.isPulsing()); // "b" is now the current one
}

void TestSegmentedControl::disabled()
{
    Shown s(302);
    QVERIFY(QTest::qWaitForWindowExposed(&s.control));
    QTRY_VERIFY(s.control.isPillVisible());
    s.control.setEnabled(false);
    QCOMPARE(s.control.cursor().shape(), Qt::ArrowCursor);
    QSignalSpy changed(&s.control, &SegmentedControl::valueChanged);
    QTest::mouseClick(&s.control, Qt::LeftButton, {}, centreOf(s.control, 1));
    QCOMPARE(changed.count(), 0);
    // Built by hand and sent straight to the control. The same event is sent again after
    // setEnabled(true), so the enabled state is the one thing that differs between hover index -1
    // and 1.
    QMouseEvent move(QEvent::MouseMove, QPointF(centreOf(s.control, 1)), QPointF(s.control.mapToGlobal(centreOf(s.control, 1))),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&s.control, &move);
    QCOMPARE(s.control.hoverIndex(), -1);
    // 55 % of the pill and textDisabled labels.
    const QImage img = render(s.control);
    const QPoint pillCorner = s.control.segment(0).rect.topLeft() + QPoint(20, 3);
    // 0.55 * 0.8 * 255 = 112.2, cut to 112, so an alpha from 109 to 115 passes. The margin allows
    // for rounding while painting.
    QVERIFY(std::abs(img.pixelColor(pillCorner).alpha() - int(0.55 * 0.8 * 255)) <= 3);
    QCOMPARE(countNear(img, s.control.segment(1).rect, primary(), 12), 0);
    s.control.setEnabled(true);
    QCOMPARE(s.control.cursor().shape(), Qt::PointingHandCursor);
    QCoreApplication::sendEvent(&s.control, &move);
    QCOMPARE(s.control.hoverIndex(), 1);
}

void TestSegmentedControl::noSegments()
{
    SegmentedControl c;
    QPushButton probe;
    probe.setFont(c.font());
    c.setSegments({}, {});
    QCOMPARE(c.currentIndex(), -1);
    QVERIFY(!c.currentValue().isValid());
    // An empty control is a special case: the width formula used in layoutAndAnchors would give 2
    // px for no segments, yet 0 is expected. The height remains, so a layout row does not
    // collapse.
    QCOMPARE(c.sizeHint().width(), 0);
    QVERIFY(c.sizeHint().height() > 20);
    c.resize(200, 40);
    const QImage img = render(c);
    QCOMPARE(countNear(img, img.rect(), Qt::black, 800), 0); // nothing opaque at all
}

void TestSegmentedControl::hoverColour_data()
{
    QTest::addColumn<QString>("overlay");
    QTest::addColumn<QColor>("expected");
    // Alpha is a fraction scaled to 255: 0.06 * 255 = 15.3 gives 15, and 0.5 * 255 = 127.5 gives
    // 128 in the next row.
    QTest::newRow("rgba") << "rgba(255, 255, 255, 0.06)" << QColor(255, 255, 255, 15);
    QTest::newRow("half rounds away from zero") << "rgba(0,0,0,0.5)" << QColor(0, 0, 0, 128);
    QTest::newRow("spaces") << "rgba( 10 , 20 , 30 , 1 )" << QColor(10, 20, 30, 255);
    // The fallback passed by the test is "rgba(1, 2, 3, 0.016)", and 0.016 * 255 = 4.08 gives the
    // alpha of 4. Forms other than rgba(), such as hex and rgb(), end up there.
    QTest::newRow("hex falls back") << "#20ffffff" << QColor(1, 2, 3, 4);
    QTest::newRow("rgb falls back") << "rgb(1, 2, 3)" << QColor(1, 2, 3, 4);
}

void TestSegmentedControl::hoverColour()
{
    QFETCH(QString, overlay);
    QFETCH(QColor, expected);
    // Compares the packed 8-bit values, because QColor stores channels with more precision and its
    // own comparison could fail on differences that never reach the screen.
    QCOMPARE(SegmentedControl::hoverColorFrom(overlay, "rgba(1, 2, 3, 0.016)").rgba(), expected.rgba());
}

QTEST_MAIN(TestSegmentedControl)
#include "tst_segmentedcontrol.moc"
