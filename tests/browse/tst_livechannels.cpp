// The live channel row painter and the now/next strip, painted into images.
#include "ovui/browse/epgnownextstrip.h"
#include "ovui/browse/livechanneldelegate.h"
#include "support/widgettestenv.h"
#include "theme/palette.h"
#include "theme/theme.h"
#include "theme/typography.h"

#include <QDateTime>
#include <QImage>
#include <QPaintEvent>
#include <QScreen>
#include <QListWidget>
#include <QPainter>
#include <QTest>
#include <QTimeZone>

#include <memory>

using namespace Qt::StringLiterals;
using namespace orvanto::test;
using ovui::EpgNowNextStrip;
using ovui::LiveChannelDelegate;
using ovui::NowNextEntry;

namespace {

// Paints channel rows and the now/next strip into images, or shows a list in a real window, and
// compares pixels and reported state. Most row tests go from RowSpec through makeList, which
// builds the list and its delegate, to paintRow and then differingPixels. The clock and the
// animation phase are fixed, so two paintings differ only by what a test changed between them. The
// timer tests need a shown window instead, with PaintRecorder and shown telling what was
// repainted. cleanup drops the list and restores the light theme after each test, so no painting
// depends on the test before it.
constexpr qint64 kNow = 1767268800; // 2026-01-01 12:00 UTC
constexpr int kWidth = 360;

// The defaults give a plain row with no programme, logo or mark, so a test sets only what it is
// about. Id 7 is the one the state tests make active.
struct RowSpec {
    QString name = u"Channel One"_s;
    int xtreamId = 7;
    QString title;
    // Times are in UTC seconds, like kNow. A stop of 0 means that no end is known.
    qint64 start = 0;
    qint64 stop = 0;
    bool hasNow = false;
    bool favourite = false;
    bool direct = false;
    QString logoUrl;
    QImage logo;
};

void fill(QListWidgetItem *item, const RowSpec &spec)
{
    item->setText(spec.name);
    item->setData(LiveChannelDelegate::XtreamIdRole, spec.xtreamId);
    item->setData(LiveChannelDelegate::NowTitleRole, spec.title);
    item->setData(LiveChannelDelegate::NowStartRole, spec.start);
    item->setData(LiveChannelDelegate::NowStopRole, spec.stop);
    item->setData(LiveChannelDelegate::HasNowRole, spec.hasNow);
    item->setData(LiveChannelDelegate::FavoriteRole, spec.favourite);
    item->setData(LiveChannelDelegate::DirectSourceRole, spec.direct);
    // Address and image are set only when present, so a row without them has no data at all under
    // these roles rather than an empty string or a null image.
    if (!spec.logoUrl.isEmpty())
        item->setData(LiveChannelDelegate::LogoUrlRole, spec.logoUrl);
    if (!spec.logo.isNull())
        item->setData(LiveChannelDelegate::LogoImageRole, spec.logo);
}

// Calls the delegate directly, with no window involved. Selection and similar states come only
// from the argument, and row picks the item from the list's model.
QImage paintRow(const LiveChannelDelegate &delegate, QListWidget &list, int row, QStyle::State state = {},
                int width = kWidth)
{
    QImage image(width, LiveChannelDelegate::kRowHeight, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so without this fill two paintings of the same row
    // could differ by chance. Over video the backdrop is a fixed dark colour in place of the
    // theme's background.
    image.fill(theme::parseColor(delegate.isOverVideo() ? u"#101418"_s : theme::palette().background));
    QPainter painter(&image);
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, width, LiveChannelDelegate::kRowHeight);
    option.state = state;
    delegate.paint(&painter, option, list.model()->index(row, 0));
    return image;
}

// Pixels of one image row that differ between two paintings.
int differingPixels(const QImage &a, const QImage &b, const QRect &area)
{
    // The area has to lie inside both images. Each comparison adds 0 or 1 to the count.
    int n = 0;
    // bottom() and right() are the last pixels inside a QRect, hence the inclusive bounds: a bar
    // one pixel high at y 50 has top and bottom 50 and is read once.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

QImage logoImage(const QColor &colour)
{
    // Twice as wide as high, unlike the square space of a row's logo. The tests therefore sample
    // the middle, away from any edge that scaling may leave uncovered.
    QImage logo(80, 40, QImage::Format_ARGB32);
    logo.fill(colour);
    return logo;
}

// The regions a widget paints, in order.
class PaintRecorder : public QObject {
public:
    // For a list this has to be the viewport, since item views paint their rows there and not on
    // the outer widget.
    explicit PaintRecorder(QWidget *widget) { widget->installEventFilter(this); }
    QList<QRegion> regions;

protected:
    // Returning false lets the event go on to the widget, which still paints as usual while it is
    // watched.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            regions.append(static_cast<QPaintEvent *>(event)->region());
        return false;
    }
};

// What the window shows: its backing store, not a fresh paint.
QImage shown(QWidget *widget)
{
    // Rendering the widget anew would draw everything fresh and so hide an area that a partial
    // repaint had left stale.
    return widget->screen()->grabWindow(widget->winId()).toImage();
}

} // namespace

// Qt Test runs the private slots in order and calls a test once per row of its _data function.
// initTestCase runs once before them all, cleanup after every data row.
class TstLiveChannels : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void activeRowPerState_data();
    void activeRowPerState();
    void progressBar_data();
    void progressBar();
    void twoLineLayoutWithoutTitle();
    void marksAndToolTip();
    void logoCache();
    void markTickRepaintsItsBoxOnly();
    void markStopsWhileUnseen_data();
    void markStopsWhileUnseen();
    void elidedTextsFollowWidthAndText();
    void rowsScreenshot_data();
    void rowsScreenshot();
    void stripSizeAndVisibility();
    void stripNextLineUsesGuideTime_data();
    void stripNextLineUsesGuideTime();
    void stripProgressAndBarWidth();
    void stripScreenshot_data();
    void stripScreenshot();

private:
    // Declared before the list, so it is destroyed after any list still held.
    std::unique_ptr<WidgetTestEnv> m_env;
    std::unique_ptr<QListWidget> m_list;
    // Not owned here: the list is its parent and deletes it, so this pointer is valid only as long
    // as m_list holds the same list.
    LiveChannelDelegate *m_delegate = nullptr;
    void makeList(const QList<RowSpec> &rows);
};

void TstLiveChannels::initTestCase() { m_env = std::make_unique<WidgetTestEnv>(); }

void TstLiveChannels::cleanup()
{
    // Deleting the list deletes its delegate too, which is why the raw pointer is cleared right
    // after. The theme is reset because the screenshot tests may leave it dark.
    m_list.reset();
    m_delegate = nullptr;
    theme::setThemeKey(u"light"_s);
}

void TstLiveChannels::makeList(const QList<RowSpec> &rows)
{
    // Replacing a list also deletes the delegate of the former one, so m_delegate has to be set
    // anew at once.
    m_list = std::make_unique<QListWidget>();
    m_delegate = new LiveChannelDelegate(m_list.get());
    m_delegate->setView(m_list.get());
    // With the time fixed, a programme's elapsed share is the same in every painting.
    m_delegate->setClock([] { return kNow; });
    // A constant phase keeps an animated mark identical from one painting to the next. The tick
    // test replaces it with a phase of its own.
    m_delegate->setAnimationElapsed([] { return qint64(300); });
    m_list->setItemDelegate(m_delegate);
    // An item constructed with the list as parent appends itself and is owned by it, so row
    // numbers follow the order of the specs.
    for (const RowSpec &spec : rows)
        fill(new QListWidgetItem(m_list.get()), spec);
}

void TstLiveChannels::activeRowPerState_data()
{
    QTest::addColumn<int>("activeId");
    QTest::addColumn<int>("state");
    // The two flags are independent: indicator is whether this row shows a glyph, animating is
    // what the delegate as a whole reports.
    QTest::addColumn<bool>("indicator");
    QTest::addColumn<bool>("animating");
    QTest::newRow("connecting") << 7 << 1 << true << true;
    QTest::newRow("playing") << 7 << 2 << true << true;
    QTest::newRow("paused") << 7 << 3 << true << false;
    QTest::newRow("buffering") << 7 << 4 << true << true;
    QTest::newRow("stopped") << 7 << 5 << true << false;
    QTest::newRow("error") << 7 << 6 << true << false;
    QTest::newRow("none") << 7 << 0 << false << false;
    // No row has id 8, so row 7 stays without a glyph, yet the delegate still counts as animating
    // because the state is its own and not the row's.
    QTest::newRow("other channel plays") << 8 << 2 << false << true;
    // A row whose id is 0 matches an active id of 0: still not the playing row.
    QTest::newRow("id zero is never active") << 0 << 2 << false << false;
}

void TstLiveChannels::activeRowPerState()
{
    QFETCH(int, activeId);
    QFETCH(int, state);
    QFETCH(bool, indicator);
    QFETCH(bool, animating);
    RowSpec spec;
    // For an active id of 0 the row gets id 0 as well. The ids then do match, and only the rule
    // that an active id is at least 1 keeps the row idle.
    spec.xtreamId = activeId == 0 ? 0 : 7;
    makeList({spec});
    const QImage idle = paintRow(*m_delegate, *m_list, 0);
    // State 0 tints the active row without drawing a glyph. Measured against this painting, a
    // difference in the indicator box comes from the glyph and not from the tint.
    m_delegate->setPlayingState(activeId, 0);
    const QImage activeNoState = paintRow(*m_delegate, *m_list, 0);
    m_delegate->setPlayingState(activeId, state);
    QCOMPARE(m_delegate->isAnimating(), animating);
    const QImage painted = paintRow(*m_delegate, *m_list, 0);
    // An 18 by 18 box, centred in height, with its left edge at 360 - 1 - 30 = 329.
    const QRect indicatorBox(kWidth - 1 - 30, (LiveChannelDelegate::kRowHeight - 18) / 2, 18, 18);
    QCOMPARE(differingPixels(activeNoState, painted, indicatorBox) > 20, indicator);
    // The active row is tinted even without a state glyph.
    const bool active = activeId >= 1 && activeId == spec.xtreamId;
    // x 4 lies left of the logo, which begins at 12, so this pixel shows the row's background
    // alone.
    QCOMPARE(idle.pixel(4, 30) != painted.pixel(4, 30), active);

    // A glyph state after an animated one stops the timer and keeps the glyph.
    m_delegate->setPlayingState(7, 2);
    m_delegate->setPlayingState(7, 3);
    QVERIFY(!m_delegate->isAnimating());
    m_delegate->clearPlayingState();
    QCOMPARE(m_delegate->activeXtreamId(), -1);
    // The whole image is compared, so a tint or glyph left behind anywhere in the row fails here.
    QCOMPARE(paintRow(*m_delegate, *m_list, 0), idle);
}

void TstLiveChannels::progressBar_data()
{
    QTest::addColumn<qint64>("start");
    QTest::addColumn<qint64>("stop");
    QTest::addColumn<bool>("track");
    QTest::addColumn<double>("fraction");
    // The fraction is elapsed time over duration: 1800 of 3600 seconds is 0.5, and in the next row
    // 900 of 3600 is 0.25. Before the start it stays at 0 and after the stop at 1.
    QTest::newRow("half way") << kNow - 1800 << kNow + 1800 << true << 0.5;
    QTest::newRow("a quarter") << kNow - 900 << kNow + 2700 << true << 0.25;
    QTest::newRow("not started") << kNow + 60 << kNow + 3600 << true << 0.0;
    QTest::newRow("ended") << kNow - 3600 << kNow - 60 << true << 1.0;
    // Without a stop there is no duration to divide by, so no track is drawn and the fraction is
    // not looked at.
    QTest::newRow("no stop") << kNow - 600 << qint64(0) << false << 0.0;
}

void TstLiveChannels::progressBar()
{
    QFETCH(qint64, start);
    QFETCH(qint64, stop);
    QFETCH(bool, track);
    QFETCH(double, fraction);
    RowSpec withProgramme;
    withProgramme.title = u"Evening News"_s;
    withProgramme.start = start;
    withProgramme.stop = stop;
    withProgramme.hasNow = true;
    // Same title and start but no stop: the painting without a bar, against which the track is
    // found.
    RowSpec sameWithoutTrack = withProgramme;
    sameWithoutTrack.stop = 0;
    // Same title with a bar that is still empty: the painting against which the filled part is
    // counted.
    RowSpec empty = withProgramme;
    empty.start = kNow + 1; // not started: the track alone
    empty.stop = kNow + 3600;
    makeList({withProgramme, sameWithoutTrack, empty});
    const QImage painted = paintRow(*m_delegate, *m_list, 0);
    const QImage noTrack = paintRow(*m_delegate, *m_list, 1);
    const QImage trackOnly = paintRow(*m_delegate, *m_list, 2);
    // The track starts at 12 + 36 - 1 + 18 = 65, right of the logo, and is 360 - 1 - 12 - 65 = 282
    // pixels wide.
    const int x = 12 + 36 - 1 + 18;
    const int trackWidth = kWidth - 1 - 12 - x;
    const QRect bar(x, 50, trackWidth, 1);
    // More than half the width, 141 pixels, has to differ from the row without a bar for the track
    // to count as drawn.
    QCOMPARE(differingPixels(painted, noTrack, bar) > trackWidth / 2, track);
    if (!track)
        return;
    // Track pixels are equal in both paintings, so only filled ones are counted. A quarter of 282
    // is 70.5, and 3 pixels either way are allowed for rounding and the ends.
    const int filled = differingPixels(painted, trackOnly, bar);
    QVERIFY2(qAbs(filled - fraction * trackWidth) <= 3,
             qPrintable(u"filled %1 of %2"_s.arg(filled).arg(trackWidth)));
}

void TstLiveChannels::twoLineLayoutWithoutTitle()
{
    RowSpec twoLines;
    // A programme is on air with valid times but an empty title, which is the case that leaves the
    // lower part of the row blank.
    twoLines.hasNow = true;
    twoLines.start = kNow - 60;
    twoLines.stop = kNow + 60;
    RowSpec oneLine;
    makeList({twoLines, oneLine});
    const QImage two = paintRow(*m_delegate, *m_list, 0);
    const QImage one = paintRow(*m_delegate, *m_list, 1);
    // Gives the first and last image line with anything drawn in columns 65 to 199, where the text
    // starts and the logo has ended, or -1 and -1 when nothing is.
    const auto inkRows = [](const QImage &image) {
        // Sampled at x 280 near the top edge, outside the scanned columns, where neither row has
        // text.
        const QRgb background = image.pixel(kWidth / 2 + 100, 2);
        int first = -1;
        int last = -1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 65; x < 200; ++x)
                if (image.pixel(x, y) != background) {
                    if (first < 0)
                        first = y;
                    last = y;
                }
        return std::pair{first, last};
    };
    // The name sits in the upper line; no title and no bar under it.
    const auto [twoTop, twoBottom] = inkRows(two);
    const auto [oneTop, oneBottom] = inkRows(one);
    // The last drawn line has to be above 30. A progress bar, which sits at y 50, would push it
    // past that.
    QVERIFY2(twoTop >= 8 && twoBottom < 30, qPrintable(u"%1..%2"_s.arg(twoTop).arg(twoBottom)));
    // A row with no programme at all starts its name lower than the two-line row does.
    QVERIFY2(oneTop > twoTop, qPrintable(u"%1 vs %2"_s.arg(oneTop).arg(twoTop)));
    Q_UNUSED(oneBottom);
}

void TstLiveChannels::marksAndToolTip()
{
    RowSpec direct;
    direct.direct = true;
    RowSpec plain;
    makeList({direct, plain});
    const QRect rowRect(0, 0, kWidth, LiveChannelDelegate::kRowHeight);
    const auto marks = LiveChannelDelegate::marksFor(m_list->model()->index(0, 0), rowRect);
    // QCOMPARE leaves the function when it fails, so first() below is not reached with an empty
    // list.
    QCOMPARE(marks.size(), 1);
    // rowRect.right() is 359, so the mark covers x 344 to 351 and y 8 to 15. That is 64 pixels, of
    // which more than 20 have to change.
    QCOMPARE(marks.first().rect, QRect(rowRect.right() - 15, 8, 8, 8));
    QCOMPARE(marks.first().toolTip, u"Direct source (external link)"_s);
    QVERIFY(LiveChannelDelegate::marksFor(m_list->model()->index(1, 0), rowRect).isEmpty());
    const QImage painted = paintRow(*m_delegate, *m_list, 0);
    const QImage bare = paintRow(*m_delegate, *m_list, 1);
    QVERIFY(differingPixels(painted, bare, marks.first().rect) > 20);
}

void TstLiveChannels::logoCache()
{
    RowSpec withLogo;
    // An address with no image yet, as while a logo is still being loaded.
    withLogo.logoUrl = u"http://logos.test/one.png"_s;
    RowSpec noKey;
    noKey.logo = logoImage(Qt::red);
    makeList({withLogo, noKey});
    const QImage before = paintRow(*m_delegate, *m_list, 0);
    // Painting a row whose image is missing must not leave an entry, or the logo arriving later
    // would not be shown.
    QCOMPARE(m_delegate->logoCacheCount(), 0);
    // The logo arrives after the first paint: the next paint shows it.
    m_list->item(0)->setData(LiveChannelDelegate::LogoImageRole, logoImage(Qt::blue));
    const QImage after = paintRow(*m_delegate, *m_list, 0);
    QCOMPARE(m_delegate->logoCacheCount(), 1);
    // x 12 + 18 = 30 and y 31 is the middle of the logo.
    QCOMPARE(QColor(after.pixel(12 + 18, 31)), QColor(Qt::blue));
    QVERIFY(before.pixel(12 + 18, 31) != after.pixel(12 + 18, 31));
    // The cached copy serves later paints, even once the item drops its image.
    m_list->item(0)->setData(LiveChannelDelegate::LogoImageRole, QVariant());
    QCOMPARE(paintRow(*m_delegate, *m_list, 0), after);
    // A row without an address is drawn but never cached.
    const QImage keyless = paintRow(*m_delegate, *m_list, 1);
    QCOMPARE(QColor(keyless.pixel(12 + 18, 31)), QColor(Qt::red));
    // Still the one entry of the first row: the address is the key, and the second row has none.
    QCOMPARE(m_delegate->logoCacheCount(), 1);
}

void TstLiveChannels::markTickRepaintsItsBoxOnly()
{
    QList<RowSpec> rows(6);
    for (int i = 0; i < int(rows.size()); ++i) {
        // Ids run from 10 to 15, so the active id 13 used below is row 3.
        rows[i].xtreamId = 10 + i;
        rows[i].name = u"Channel %1"_s.arg(i);
    }
    makeList(rows);
    qint64 phase = 0;
    m_delegate->setAnimationElapsed([&phase] { return phase; });
    // Seven rows of height for six rows, so all of them are visible without scrolling.
    m_list->resize(kWidth, 7 * LiveChannelDelegate::kRowHeight);
    m_list->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_list.get()));
    // Installed once the window is exposed, so the window's first painting is not among the
    // regions.
    PaintRecorder recorder(m_list->viewport());
    m_delegate->setPlayingState(13, LiveChannelDelegate::Playing);
    QVERIFY(m_delegate->isTicking());
    QTRY_VERIFY(!recorder.regions.isEmpty());

    // Each later tick repaints the mark of row 3 alone, though the phase moved.
    phase = 450;
    // Cleared after the phase moved and before events run again, so every region recorded from
    // here on was painted with phase 450.
    recorder.regions.clear();
    QTRY_VERIFY(recorder.regions.size() >= 2);
    const QRect row = m_list->visualItemRect(m_list->item(3));
    for (const QRegion &region : std::as_const(recorder.regions)) {
        QVERIFY2(row.contains(region.boundingRect()), qPrintable(u"%1,%2 %3x%4"_s.arg(region.boundingRect().x())
                                                                    .arg(region.boundingRect().y())
                                                                    .arg(region.boundingRect().width())
                                                                    .arg(region.boundingRect().height())));
        // Being inside the row is not enough, since a repaint of the full row would pass that too.
        // The width limit holds the region to the mark.
        QVERIFY(region.boundingRect().width() <= 2 * LiveChannelDelegate::kRowHeight / 3);
    }
    // What the window shows after those ticks is what a whole repaint shows.
    const QImage afterTicks = shown(m_list.get());
    // repaint() paints at once, without waiting for the event loop, so the next grab already shows
    // the full painting.
    m_list->viewport()->repaint();
    QCOMPARE(afterTicks, shown(m_list.get()));
    // The phase did show: the mark differs from its first phase.
    phase = 0;
    m_list->viewport()->repaint();
    QVERIFY(differingPixels(afterTicks, shown(m_list.get()), afterTicks.rect()) > 10);
}

void TstLiveChannels::markStopsWhileUnseen_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("hidden") << u"hide"_s;
    QTest::newRow("covered by another window") << u"cover"_s;
}

void TstLiveChannels::markStopsWhileUnseen()
{
    QFETCH(QString, how);
    makeList({RowSpec()});
    m_list->resize(kWidth, 3 * LiveChannelDelegate::kRowHeight);
    // Not seen yet: the state is kept, its timer waits.
    m_delegate->setPlayingState(7, LiveChannelDelegate::Buffering);
    QVERIFY(m_delegate->isAnimating());
    QVERIFY(!m_delegate->isTicking());
    m_list->show();
    m_list->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_list.get()));
    QVERIFY(m_delegate->isTicking());

    std::unique_ptr<QWidget> cover;
    if (how == u"hide") {
        m_list->hide();
    } else {
        cover = std::make_unique<QWidget>();
        // Twenty pixels larger on every side, so no part of the list stays uncovered.
        cover->setGeometry(m_list->geometry().adjusted(-20, -20, 20, 20));
        cover->show();
        cover->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(cover.get()));
    }
    // Being hidden or covered is reported through window events, so the timer may stop only some
    // turns of the event loop later.
    QTRY_VERIFY(!m_delegate->isTicking());
    // A state change while unseen is kept for the return.
    m_delegate->setPlayingState(7, LiveChannelDelegate::Playing);
    QVERIFY(!m_delegate->isTicking());
    QCOMPARE(m_delegate->playingState(), int(LiveChannelDelegate::Playing));

    // Watching starts while the list is unseen, so a region recorded later proves that the mark is
    // painted again on return.
    PaintRecorder recorder(m_list->viewport());
    // The cover has to go first, or the list would be shown and still lie beneath it.
    if (cover)
        cover->hide();
    m_list->show();
    m_list->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_list.get()));
    QTRY_VERIFY(m_delegate->isTicking());
    QTRY_VERIFY(!recorder.regions.isEmpty());
}

void TstLiveChannels::elidedTextsFollowWidthAndText()
{
    RowSpec longRow;
    longRow.name = u"A channel name far too long for the narrower of these rows to hold"_s;
    longRow.hasNow = true;
    longRow.title = u"A programme title that is also much longer than a narrow row"_s;
    longRow.start = kNow - 600;
    longRow.stop = kNow + 600;
    makeList({longRow});
    const auto paintAt = [](const LiveChannelDelegate &delegate, QListWidget &list, int width) {
        return paintRow(delegate, list, 0, {}, width);
    };
    // One delegate painting the row at changing widths, as a window resize
    // does, shows what a fresh delegate shows at each width.
    for (const int width : {420, 200, 420, 260, 200}) {
        LiveChannelDelegate fresh;
        // A new delegate needs the same fixed time, or its progress bar would differ from the
        // other one for reasons unrelated to the text.
        fresh.setClock([] { return kNow; });
        QCOMPARE(paintAt(*m_delegate, *m_list, width), paintAt(fresh, *m_list, width));
    }
    // A renamed row at a width painted before shows its new name.
    m_list->item(0)->setText(u"Another channel name, as long, for the narrow row"_s);
    LiveChannelDelegate fresh;
    fresh.setClock([] { return kNow; });
    QCOMPARE(paintAt(*m_delegate, *m_list, 200), paintAt(fresh, *m_list, 200));
}

void TstLiveChannels::rowsScreenshot_data()
{
    QTest::addColumn<QString>("themeKey");
    QTest::addColumn<bool>("overVideo");
    QTest::newRow("light") << u"light"_s << false;
    QTest::newRow("dark") << u"dark"_s << false;
    QTest::newRow("over video") << u"dark"_s << true;
}

void TstLiveChannels::rowsScreenshot()
{
    QFETCH(QString, themeKey);
    QFETCH(bool, overVideo);
    // Set before anything is painted, because the colours are taken from the current theme.
    theme::setThemeKey(themeKey);
    // The position in this list is the state code passed to the delegate, so the order has to
    // match the codes 0 to 6.
    const QStringList states{u"None"_s,    u"Connecting"_s, u"Playing"_s, u"Paused"_s,
                             u"Buffering"_s, u"Stopped"_s,  u"Error"_s};
    QList<RowSpec> rows;
    for (int s = 0; s < states.size(); ++s) {
        RowSpec spec;
        spec.name = u"Channel %1 — %2 with a long name that has to be elided"_s.arg(s + 1).arg(states.at(s));
        spec.xtreamId = 100 + s;
        spec.hasNow = s % 2 == 0;
        spec.title = u"Programme <b>%1</b>"_s.arg(s + 1);
        // Each start is ten minutes earlier than the last, so the bars differ: row 0 is at 600 of
        // 2400 seconds, a quarter, and row 6 at 4200 of 6000, or 70 %.
        spec.start = kNow - 600 * (s + 1);
        spec.stop = kNow + 1800;
        spec.favourite = s == 1 || s == 4;
        spec.direct = s == 2;
        // Rows 0 to 2 go without a logo, so the sheet shows both cases. The others get hues from
        // 120 to 240.
        if (s >= 3) {
            spec.logoUrl = u"http://logos.test/%1.png"_s.arg(s);
            spec.logo = logoImage(QColor::fromHsv(40 * s, 160, 220));
        }
        rows.append(spec);
    }
    makeList(rows);
    m_delegate->setOverVideo(overVideo);
    const int h = LiveChannelDelegate::kRowHeight;
    // Room for seven state rows, one more row below them and 24 pixels of spacing, 8 of which lie
    // above that last row.
    QImage sheet(kWidth, h * int(states.size()) + 8 * 3 + h, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(theme::parseColor(overVideo ? u"#101418"_s : theme::palette().background));
    QPainter painter(&sheet);
    for (int s = 0; s < states.size(); ++s) {
        // The delegate knows a single active channel, so each row is made active in turn, painted
        // with its own state, and copied to the sheet.
        m_delegate->setPlayingState(100 + s, s);
        painter.drawImage(0, s * h, paintRow(*m_delegate, *m_list, s));
    }
    m_delegate->clearPlayingState();
    // The extra row shows hover and selection together, with the playing state cleared so that its
    // tint does not mix in.
    m_delegate->setHoveredRow(0);
    painter.drawImage(0, int(states.size()) * h + 8, paintRow(*m_delegate, *m_list, 0, QStyle::State_Selected));
    painter.end();
    const QString dir = m_env->screenshotDir();
    QVERIFY(sheet.save(dir + u"/browse_live_rows_"_s + QString(QTest::currentDataTag()).replace(u' ', u'_') + u".png"_s));
}

void TstLiveChannels::stripSizeAndVisibility()
{
    QWidget host;
    EpgNowNextStrip strip(&host);
    // The host is not shown, so isVisible() would be false in any case. isHidden() tells the
    // strip's own setting.
    QVERIFY(strip.isHidden());
    QCOMPARE(strip.sizeHint().height(), 0);
    const NowNextEntry now{true, u"News"_s, kNow - 600, kNow + 600};
    const NowNextEntry next{true, u"Sport"_s, kNow + 600, kNow + 3600};
    const struct {
        NowNextEntry now;
        NowNextEntry next;
        // Both lines take 54 pixels and the current programme alone 30. With only a next programme
        // the strip has no height and stays hidden.
        int height;
        bool visible;
    } cases[] = {{now, next, 54, true}, {now, {}, 30, true}, {{}, next, 0, false}};
    for (const auto &c : cases) {
        strip.setProgrammes(c.now, c.next);
        QCOMPARE(strip.sizeHint().height(), c.height);
        QCOMPARE(!strip.isHidden(), c.visible);
    }
    // The last case left the strip hidden, so it is filled again to give clear() something to
    // undo.
    strip.setProgrammes(now, next);
    strip.clear();
    QVERIFY(strip.isHidden());
    QCOMPARE(strip.sizeHint().height(), 0);
    QVERIFY(!strip.now().valid && strip.now().title.isEmpty() && strip.next().startUtc == 0);
    QCOMPARE(EpgNowNextStrip::fullHeight(), 54);
}

void TstLiveChannels::stripNextLineUsesGuideTime_data()
{
    QTest::addColumn<int>("shiftHours");
    QTest::addColumn<int>("tzOffsetMinutes");
    QTest::addColumn<QString>("line");
    // 21:05 UTC.
    QTest::newRow("playlist zone +0") << 0 << 0 << u"21:05  News"_s;
    QTest::newRow("playlist zone +60") << 0 << 60 << u"22:05  News"_s;
    QTest::newRow("shift -2 h") << -2 << 0 << u"19:05  News"_s;
    // Shift and zone add up: one hour forward and 90 minutes back is 30 minutes back, from 21:05
    // to 20:35.
    QTest::newRow("shift and zone") << 1 << -90 << u"20:35  News"_s;
}

void TstLiveChannels::stripNextLineUsesGuideTime()
{
    QFETCH(int, shiftHours);
    QFETCH(int, tzOffsetMinutes);
    QFETCH(QString, line);
    EpgNowNextStrip strip;
    strip.setTimeShift(shiftHours, tzOffsetMinutes);
    const qint64 start = QDateTime(QDate(2026, 1, 1), QTime(21, 5), QTimeZone::utc()).toSecsSinceEpoch();
    // The current programme ends exactly when the next one starts, and the line is built from the
    // next one's start.
    strip.setProgrammes({true, u"Film"_s, start - 3600, start}, {true, u"News"_s, start, start + 1800});
    QCOMPARE(strip.nextLine(), line);
}

void TstLiveChannels::stripProgressAndBarWidth()
{
    // Each call paints a new strip onto a transparent image. The empty render flags leave out the
    // window background, so what is found there was drawn by the strip itself.
    const auto render = [](const NowNextEntry &now, int width) {
        EpgNowNextStrip strip;
        strip.setClock([] { return kNow; });
        strip.resize(width, 54);
        strip.setProgrammes(now, {});
        QImage image(width, 54, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        strip.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
        return image;
    };
    // Counts exact colour matches only, so blended pixels at the rounded or smoothed ends are
    // missed. The checks below allow a few pixels for that.
    const auto inkOnRow = [](const QImage &image, int y, QRgb colour) {
        int n = 0;
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) == colour;
        return n;
    };
    const QRgb accent = theme::parseColor(theme::accent().base).rgba();
    const QRgb track = theme::parseColor(theme::palette().progressTrack).rgba();
    const QFontMetrics metrics(typography::regular13());
    // Started 15 minutes ago, lasting an hour: a quarter of the bar is filled.
    const QString shortTitle = u"News"_s;
    // The bar follows the title: its text width in the 13 pixel font plus 50, not the 400 pixels
    // of the strip.
    const int barWidth = metrics.horizontalAdvance(shortTitle) + 50;
    const QImage quarter = render({true, shortTitle, kNow - 900, kNow + 2700}, 400);
    const int filled = inkOnRow(quarter, 28, accent);
    QVERIFY2(qAbs(filled - barWidth / 4) <= 2, qPrintable(u"%1 of %2"_s.arg(filled).arg(barWidth)));
    // Filled and unfilled parts together have to make up the full bar, so neither a gap nor an
    // overlap passes.
    const int rest = inkOnRow(quarter, 28, track);
    QVERIFY2(qAbs(filled + rest - barWidth) <= 3, qPrintable(u"%1 + %2 of %3"_s.arg(filled).arg(rest).arg(barWidth)));
    // No stop: the track only.
    const QImage open = render({true, shortTitle, kNow - 900, 0}, 400);
    QCOMPARE(inkOnRow(open, 28, accent), 0);
    QVERIFY(qAbs(inkOnRow(open, 28, track) - barWidth) <= 2);
    // A long title in a narrow strip: the bar spans the strip.
    const QImage narrow = render({true, QString(200, u'W'), kNow - 900, 0}, 120);
    // Here the title is wider than the strip, so the bar is held to the strip's 120 pixels, less 3
    // for the ends.
    QVERIFY(inkOnRow(narrow, 28, track) >= 117);
}

void TstLiveChannels::stripScreenshot_data()
{
    QTest::addColumn<QString>("themeKey");
    QTest::newRow("light") << u"light"_s;
    QTest::newRow("dark") << u"dark"_s;
}

void TstLiveChannels::stripScreenshot()
{
    QFETCH(QString, themeKey);
    theme::setThemeKey(themeKey);
    QWidget host;
    // Without this a plain child-style host would not reliably fill itself with the palette colour
    // set below, and the strip has to be seen on the theme's background.
    host.setAutoFillBackground(true);
    QPalette background = host.palette();
    background.setColor(QPalette::Window, theme::parseColor(theme::palette().background));
    host.setPalette(background);
    host.resize(380, 70);
    EpgNowNextStrip strip(&host);
    strip.setClock([] { return kNow; });
    // The host has no layout, so the strip is placed by hand, at its full height of 54.
    strip.setGeometry(8, 8, 364, 54);
    // 1200 of 3600 seconds have passed, so a third of the bar is filled. The tags and the
    // ampersand show how the strip treats such characters.
    strip.setProgrammes({true, u"The Evening News <i>live</i>"_s, kNow - 1200, kNow + 2400},
                        {true, u"Weather & Sport"_s, kNow + 2400, kNow + 4200});
    QVERIFY(!m_env->saveScreenshot(&host, u"browse_now_next_strip_"_s + themeKey).isEmpty());
}

// Supplies main() with an application object, which widgets need. The class is declared in a
// source file, so its generated moc code has to be included below.
QTEST_MAIN(TstLiveChannels)
#include "tst_livechannels.moc"
