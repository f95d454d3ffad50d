/*
 * Drives the small header pill of a minimised detail page with synthetic mouse events and direct
 * state updates, then reads back its signals, child widgets and position. Each test calls
 * makePill(), which nests the pill in a page and the page in a 700 x 500 parent; dragging the pill
 * moves the page inside that parent. cleanup() destroys the parent and with it the page and pill,
 * so pointers to them are good for one test only. Most cases come from tables that pair an input
 * with the expected look.
 */
#include "ovui/detail/compactheader.h"
#include "ovui/kit/iconbutton.h"
#include "ovui/kit/progress.h"
#include "ovui/kit/text.h"
#include "support/widgettestenv.h"
#include "theme/palette.h"
#include "theme/theme.h"

#include <QLabel>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace orvanto::test;
using ovui::DetailCompactHeader;

namespace {

// Player::PlaybackState numbers.
enum State : int { Idle = 0, Connecting = 1, Playing = 2, Paused = 3, Buffering = 4, Stopped = 5, Ended = 6 };

// Global positions from where the pill stood at the press: it moves with the page.
void send(QWidget *w, QEvent::Type type, const QPoint &local, const QPoint &origin, Qt::MouseButtons buttons)
{
    // Qt's convention for mouse events: a move names no button and reports held ones only in
    // buttons, while press and release name the button that changed.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const QPoint global = origin + local;
    // The local position is worked out anew from the global one. Once a drag has moved the page,
    // the pill lies elsewhere, and the original local point would no longer match the pointer.
    QMouseEvent event(type, QPointF(w->mapFromGlobal(global)), QPointF(global), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &event);
}

} // namespace

class TestCompactHeader : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void dragOrRestore_data();
    void dragOrRestore();
    void buttons();
    void barsPerState_data();
    void barsPerState();
    void progressText_data();
    void progressText();
    void posterFallsBackToPreview();
    void screenshots_data();
    void screenshots();

private:
    // A 700 x 500 parent holding a page of the given width with the pill in it.
    DetailCompactHeader *makePill(int pageWidth = 360);

    // A plain member, so it is constructed with the test object, before the first init().
    WidgetTestEnv m_env;
    // Owns the page and, through it, the pill.
    std::unique_ptr<QWidget> m_parent;
    // Not owned; it dangles after cleanup() until makePill() sets it again.
    QWidget *m_page = nullptr;
};

void TestCompactHeader::init()
{
    // The theme outlives a test, and the screenshots leave dark behind, so every test starts from
    // light.
    theme::setThemeKey(QStringLiteral("light"));
}

void TestCompactHeader::cleanup()
{
    m_parent.reset();
}

// Returns null when the window does not get exposed in time, so callers check the pointer. The
// page starts at (100, 100), the base for the expected end positions in the drag table.
DetailCompactHeader *TestCompactHeader::makePill(int pageWidth)
{
    m_parent = std::make_unique<QWidget>();
    m_parent->resize(700, 500);
    m_page = new QWidget(m_parent.get());
    m_page->setGeometry(100, 100, pageWidth, DetailCompactHeader::kHeight);
    auto *pill = new DetailCompactHeader(m_page);
    pill->setGeometry(0, 0, pageWidth, DetailCompactHeader::kHeight);
    m_parent->show();
    if (!QTest::qWaitForWindowExposed(m_parent.get()))
        return nullptr;
    return pill;
}

void TestCompactHeader::dragOrRestore_data()
{
    QTest::addColumn<int>("pageWidth");
    QTest::addColumn<QPoint>("move");
    QTest::addColumn<bool>("restores");
    QTest::addColumn<QPoint>("endPos");
    // The pixel counts in the first two names are the sums of both axes: 3 + 2 = 5 still counts as
    // a click, 4 + 3 = 7 is a drag.
    QTest::newRow("5 px jitter restores") << 360 << QPoint(3, 2) << true << QPoint(100, 100);
    // The full distance is applied, 100 + 4 and 100 + 3; the pixels used up before the drag began
    // are not lost.
    QTest::newRow("7 px drags") << 360 << QPoint(4, 3) << false << QPoint(104, 103);
    // Unclamped, the page would land at x = 1000. It stops at 340, where its right edge meets the
    // parent's.
    QTest::newRow("past the right edge") << 360 << QPoint(900, 0) << false << QPoint(700 - 360, 100);
    QTest::newRow("past the top-left") << 360 << QPoint(-400, -400) << false << QPoint(0, 0);
    // An 800 px page has no free room in a 700 px parent, so x is held at 0 while y still follows,
    // 100 + 20 = 120.
    QTest::newRow("wider than the parent stays at 0") << 800 << QPoint(50, 20) << false << QPoint(0, 120);
}

void TestCompactHeader::dragOrRestore()
{
    QFETCH(int, pageWidth);
    QFETCH(QPoint, move);
    QFETCH(bool, restores);
    QFETCH(QPoint, endPos);
    DetailCompactHeader *pill = makePill(pageWidth);
    QVERIFY(pill);
    // The wide page starts from the left edge, the only x the drag allows it.
    if (pageWidth > 700)
        m_page->move(0, 100);
    QSignalSpy restore(pill, &DetailCompactHeader::restoreRequested);
    QSignalSpy moved(pill, &DetailCompactHeader::moved);
    const QPoint start(150, 30);
    // Taken once before the press and kept, so that every event is placed from the same screen
    // point however far the page has moved.
    const QPoint origin = pill->mapToGlobal(QPoint(0, 0));
    send(pill, QEvent::MouseButtonPress, start, origin, Qt::LeftButton);
    // Steps on the way, as a real pointer sends them.
    send(pill, QEvent::MouseMove, start + move / 2, origin, Qt::LeftButton);
    // In the 7 px case the half step before this one rounds to (2, 2), shorter than the jitter
    // that does not drag, so the drag begins only here.
    send(pill, QEvent::MouseMove, start + move, origin, Qt::LeftButton);
    send(pill, QEvent::MouseButtonRelease, start + move, origin, Qt::NoButton);
    QCOMPARE(restore.count(), restores ? 1 : 0);
    // A gesture is one or the other: a restore comes without any moved signal, and a drag without
    // a restore.
    QCOMPARE(moved.isEmpty(), restores);
    QCOMPARE(m_page->pos(), endPos);
    // The release has to end the drag in both outcomes.
    QVERIFY(!pill->isDragging());
}

void TestCompactHeader::buttons()
{
    DetailCompactHeader *pill = makePill();
    QVERIFY(pill);
    QSignalSpy restore(pill, &DetailCompactHeader::restoreRequested);
    QSignalSpy close(pill, &DetailCompactHeader::closeRequested);
    QTest::mouseClick(pill->closeButton(), Qt::LeftButton);
    QCOMPARE(close.count(), 1);
    QCOMPARE(restore.count(), 0); // the button's click is not a click on the pill
    QTest::mouseClick(pill->restoreButton(), Qt::LeftButton);
    // The count goes from 0 to 1, so the restore button emits the request once and the earlier
    // click on close added nothing.
    QCOMPARE(restore.count(), 1);
    QCOMPARE(pill->restoreButton()->toolTip(), QStringLiteral("Restore"));
    QCOMPARE(pill->closeButton()->toolTip(), QStringLiteral("Close"));
}

void TestCompactHeader::barsPerState_data()
{
    QTest::addColumn<bool>("minimized");
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("moving");
    QTest::newRow("playing") << true << int(Playing) << true << true;
    QTest::newRow("connecting") << true << int(Connecting) << true << true;
    QTest::newRow("buffering") << true << int(Buffering) << true << true;
    // Paused is the one state here that shows bars without moving them, which is why shown and
    // moving are separate columns.
    QTest::newRow("paused: still bars") << true << int(Paused) << true << false;
    QTest::newRow("idle: none") << true << int(Idle) << false << false;
    QTest::newRow("ended: none") << true << int(Ended) << false << false;
    // The same state as the first row, so only the minimised flag can be what hides the bars.
    QTest::newRow("not minimised") << false << int(Playing) << false << false;
}

void TestCompactHeader::barsPerState()
{
    QFETCH(bool, minimized);
    QFETCH(int, state);
    QFETCH(bool, shown);
    QFETCH(bool, moving);
    DetailCompactHeader *pill = makePill();
    QVERIFY(pill);
    pill->updateIndicator(minimized, state);
    // isVisible() is meaningful because makePill() has shown the whole parent chain.
    QCOMPARE(pill->indicator()->isVisible(), shown);
    QCOMPARE(pill->indicator()->isAnimating(), moving);
    // 4 px inside the poster's bottom-right corner.
    QCOMPARE(pill->indicator()->geometry().bottomRight(), QPoint(34 - 1, 48 - 1));
}

void TestCompactHeader::progressText_data()
{
    QTest::addColumn<bool>("minimized");
    QTest::addColumn<int>("state");
    QTest::addColumn<double>("position");
    QTest::addColumn<double>("duration");
    QTest::addColumn<QString>("subtitle"); // empty: both hidden
    QTest::addColumn<double>("value");
    // 3725.9 s is 1 h, 2 min and 5.9 s; the label drops the fraction, but the bar's value keeps
    // it.
    QTest::newRow("01:02:05") << true << int(Playing) << 3725.9 << 7450.0 << "01:02:05" << 3725.9 / 7450.0;
    // With a duration of 0 there is nothing to divide by: the time is still shown and the bar
    // stays at 0.
    QTest::newRow("unknown duration") << true << int(Paused) << 42.0 << 0.0 << "00:00:42" << 0.0;
    // Only the bar is limited. The label still tells the true position, 130 s as 00:02:10.
    QTest::newRow("past the end clamps") << true << int(Playing) << 130.0 << 120.0 << "00:02:10" << 1.0;
    // Ended overrides the numbers: 12 of 120 s would be 0.1, yet the bar is full and the text
    // replaces the time.
    QTest::newRow("finished") << true << int(Ended) << 12.0 << 120.0 << "Finished" << 1.0;
    QTest::newRow("not minimised") << false << int(Playing) << 12.0 << 120.0 << "" << 0.0;
}

void TestCompactHeader::progressText()
{
    QFETCH(bool, minimized);
    QFETCH(int, state);
    QFETCH(double, position);
    QFETCH(double, duration);
    QFETCH(QString, subtitle);
    QFETCH(double, value);
    DetailCompactHeader *pill = makePill();
    QVERIFY(pill);
    pill->updateProgress(minimized, state, position, duration);
    QCOMPARE(pill->subtitleLabel()->isHidden(), subtitle.isEmpty());
    QCOMPARE(pill->progressBar()->isHidden(), subtitle.isEmpty());
    // With both widgets hidden, their text and value are left unchecked.
    if (subtitle.isEmpty())
        return;
    QCOMPARE(pill->subtitleLabel()->text(), subtitle);
    QVERIFY(qAbs(pill->progressBar()->value() - value) < 1e-9);
    // An unknown duration must not switch the bar to its endless animation either.
    QVERIFY(!pill->progressBar()->isIndeterminate());
}

void TestCompactHeader::posterFallsBackToPreview()
{
    DetailCompactHeader *pill = makePill();
    QVERIFY(pill);
    // A null image stands for a missing cover; the poster must still be full size and painted.
    pill->setCover(QImage());
    const QImage poster = pill->poster()->pixmap().toImage();
    QCOMPARE(poster.size(), DetailCompactHeader::kPosterSize);
    QCOMPARE(poster.pixelColor(0, 0).alpha(), 0); // rounded corner
    QCOMPARE(poster.pixelColor(19, 26).alpha(), 255);
    // A wide cover is cropped from its middle: the centre colour fills the poster.
    QImage wide(300, 100, QImage::Format_RGB32);
    // The cover becomes three bands of 100 px: red, blue, red.
    wide.fill(Qt::red);
    for (int x = 100; x < 200; ++x)
        for (int y = 0; y < 100; ++y)
            wide.setPixelColor(x, y, Qt::blue);
    pill->setCover(wide);
    const QImage cropped = pill->poster()->pixmap().toImage();
    // One point near the left edge and one near the right. Squeezing the whole cover into the
    // poster, or cropping from its left end, would put red at the first point.
    QCOMPARE(cropped.pixelColor(3, 26), QColor(Qt::blue));
    QCOMPARE(cropped.pixelColor(34, 26), QColor(Qt::blue));
}

void TestCompactHeader::screenshots_data()
{
    QTest::addColumn<QString>("themeKey");
    QTest::newRow("light") << "light";
    QTest::newRow("dark") << "dark";
}

void TestCompactHeader::screenshots()
{
    QFETCH(QString, themeKey);
    theme::setThemeKey(themeKey);
    DetailCompactHeader *pill = makePill();
    QVERIFY(pill);
    m_parent->setAttribute(Qt::WA_StyledBackground);
    // The palette is read after the theme key is set, so the backdrop matches the theme being
    // pictured.
    m_parent->setStyleSheet(QStringLiteral("background: %1;").arg(theme::palette().backgroundAlt));
    pill->setTitle(QStringLiteral("Harbour Lights \u00B7 S2 E5"));
    pill->setCover(QImage());
    pill->updateIndicator(true, Playing);
    // 1325 of 2880 s puts the bar at about 46 % and the text at 00:22:05.
    pill->updateProgress(true, Playing, 1325, 2880);
    QCoreApplication::processEvents();
    // Saves the page alone, not the larger parent, under a name that ends in the theme key.
    QVERIFY(!m_env.saveScreenshot(m_page, QStringLiteral("compactheader-") + themeKey).isEmpty());
}

QTEST_MAIN(TestCompactHeader)
#include "tst_compactheader.moc"
