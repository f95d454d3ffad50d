/*
 * Tests the multi-screen window with a fake video engine, so no stream is opened: adding and
 * refusing streams, the grid, one tile's full screen and the ways to close. Closing with tiles
 * first covers the window with a standby overlay, then hides it and shuts the tiles down one by
 * one in later turns of the event loop; closeAllImmediately() does it all within the call. The
 * window object outlives its closing, so the tests share it, the first must find none, and
 * cleanup() has to bring it back to an empty, normal, hidden state.
 */
#include "platform/titlebar.h"
#include "player/player.h"
#include "player/windows/fullscreenwindow.h"
#include "player/windows/multiscreenwindow.h"
#include "support/fakevideoengine.h"
#include "support/logcapture.h"
#include "support/widgettestenv.h"
#include "theme/theme.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using orvanto::test::FakeVideoEngine;
using player::FullscreenWindow;
using player::MultiScreenRequest;
using player::MultiScreenTile;
using player::MultiScreenWindow;

// One window for the whole run, as in the application: the tests share it and
// each one starts from an empty, hidden window (cleanup closes it at once).
// Runs on the xcb platform in its own 1920 x 1080 X server.
class TestMultiScreen : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void firstOpenRestoresGeometryAndShowsEmptyState();
    void presentUncloaksAfterPaint();
    void addDuplicatesAndLimit();
    void gridFlow_data();
    void gridFlow();
    void removalReflows();
    void tileFullscreenAndBack();
    void fullscreenRequestFromOtherTileReturns();
    void removingFullscreenTile();
    void standbyThenBackgroundDrain();
    void standbyRefusesAndCoversOnResize();
    void reopenAfterStandbyIsEmptyAtSavedPlace();
    void quitDuringStandby();
    void tileDeletedBeforeItsDrainStep();
    void maximisedCloseKeepsSavedPlace();
    void presentingMaximisedReturnsToNormal();

private:
    static MultiScreenRequest request(int i);
    static MultiScreenWindow *window();
    static QPoint cellOf(MultiScreenTile *tile);
    static void startPicture(MultiScreenTile *tile);
    void openTiles(int count);

    orvanto::test::WidgetTestEnv m_env;
    // Carries the object name "AppWindow". Closing through standby brings it back to the screen,
    // while quitting leaves it hidden.
    QWidget *m_appWindow = nullptr; // the main window's stand-in
};

// Equal numbers give equal requests, which is how the tests make a duplicate. The address is on
// the local machine and is not contacted, as the fake engine does the playing.
MultiScreenRequest TestMultiScreen::request(int i)
{
    return {QStringLiteral("http://127.0.0.1:9/live/%1.ts").arg(i), QStringLiteral("Channel %1").arg(i),
            QStringLiteral("Home"), QStringLiteral("pl-1"), {QStringLiteral(":network-caching=1000")}};
}

// Null until the window is first shown, which cleanup() and the first test allow for.
MultiScreenWindow *TestMultiScreen::window() { return MultiScreenWindow::instance(); }

QPoint TestMultiScreen::cellOf(MultiScreenTile *tile)
{
    auto *grid = qobject_cast<QGridLayout *>(tile->parentWidget()->layout());
    // getItemPosition() leaves these alone for an index that is not in the layout, so a tile
    // outside the grid comes back as (-1, -1) and matches no cell.
    int row = -1, column = -1, rs = 0, cs = 0;
    grid->getItemPosition(grid->indexOf(tile), &row, &column, &rs, &cs);
    return {column, row};
}

// The tile's engine reports playback and a frame, so its test pattern shows.
void TestMultiScreen::startPicture(MultiScreenTile *tile)
{
    // The engine is found as a child of the tile's player, so this needs FakeVideoEngine to be
    // installed before the tile is made.
    auto *engine = tile->player()->findChild<FakeVideoEngine *>();
    QVERIFY(engine);
    // Waits for the player to open its stream, so the signals below do not come ahead of it. A
    // failed check here returns from this helper only, not from the test that called it.
    QTRY_VERIFY(engine->count("open") >= 1);
    engine->playing = true;
    engine->emitSignal(15); // playingStarted
    engine->emitSignal(0);  // framePresented
}

// The results of openStream() are 0 for added, 1 for a duplicate and 2 for refused, whether
// because the grid is full or the window is closing.
void TestMultiScreen::openTiles(int count)
{
    for (int i = 0; i < count; ++i)
        QCOMPARE(MultiScreenWindow::openStream(request(i)), 0);
    QVERIFY(QTest::qWaitForWindowExposed(window()));
}

void TestMultiScreen::initTestCase()
{
    // The stored theme, size and place have to be there before the theme starts and before the
    // window is first shown.
    QSettings().setValue("ui/theme", "dark");
    QSettings().setValue("multiscreen/size", QSize(1000, 640));
    QSettings().setValue("multiscreen/pos", QPoint(100, 80));
    theme::initialize();
    // Before any tile exists, so that every player in this run gets the fake engine.
    FakeVideoEngine::install();
    m_appWindow = new QWidget;
    m_appWindow->setObjectName("AppWindow");
    m_appWindow->setGeometry(200, 200, 400, 300);
}

void TestMultiScreen::cleanupTestCase()
{
    MultiScreenWindow::closeAllImmediately();
    delete m_appWindow;
    FakeVideoEngine::uninstall();
}

void TestMultiScreen::cleanup()
{
    MultiScreenWindow::closeAllImmediately();
    // Tiles may still be queued for shutdown from the test that just ended; waiting for them keeps
    // their log lines out of the next test.
    QTRY_COMPARE(MultiScreenWindow::drainPending(), 0);
    // There is no window yet if the tests run so far did not show one. showNormal() comes before
    // hide() so that a maximised state is not carried over.
    if (window())
        window()->showNormal(), window()->hide();
    m_appWindow->hide();
    // Deletes now what was left to deleteLater(), instead of at some point during the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestMultiScreen::firstOpenRestoresGeometryAndShowsEmptyState()
{
    QCOMPARE(MultiScreenWindow::tileCount(), 0);
    // Holds only while no test before this one has shown the window, so this one has to stay
    // first.
    QVERIFY(!window());
    MultiScreenWindow::showWindow();
    MultiScreenWindow *w = window();
    QVERIFY(w);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QCOMPARE(w->objectName(), QStringLiteral("MultiScreenWindow"));
    QCOMPARE(w->windowTitle(), QStringLiteral("Multi Screen"));
    // Closing this window must not end the application, even when it is the last one visible.
    QVERIFY(!w->testAttribute(Qt::WA_QuitOnClose));
    QCOMPARE(w->geometry(), QRect(100, 80, 1000, 640));
    QCOMPARE(w->minimumSize(), QSize(640, 420));
    QStringList texts;
    for (QLabel *l : w->findChildren<QLabel *>())
        if (l->isVisibleTo(w))
            texts << l->text();
    QVERIFY(texts.contains("No Streams Yet"));
    QVERIFY(texts.contains(
        "Right-click a live channel and choose Play in Multi Screen. Up to 4 streams can play at once."));
    // The message is never cut, at the saved width and at the narrowest.
    for (const int width : {1000, 640}) {
        // A narrower window wraps the message onto more lines. Comparing each label's height with
        // what it needs at its current width finds text cut off at the bottom.
        w->resize(width, 640);
        QTRY_COMPARE(w->width(), width);
        for (QLabel *l : w->findChildren<QLabel *>())
            if (l->wordWrap() && l->isVisibleTo(w))
                QVERIFY2(l->height() >= l->heightForWidth(l->width()), qPrintable(l->text()));
    }
    w->resize(1000, 640);
    QTRY_COMPARE(w->width(), 1000);
    QVERIFY(!m_env.saveScreenshot(w, "multiscreen-empty").isEmpty());
}

void TestMultiScreen::presentUncloaksAfterPaint()
{
    auto recording = std::make_unique<platform::RecordingTitleBar>();
    // The backend is handed over below; this pointer is for reading its calls, and is not used
    // after the backend is removed at the end.
    platform::RecordingTitleBar *rec = recording.get();
    platform::setTitleBarBackend(std::move(recording));
    MultiScreenWindow::showWindow();
    QStringList ops;
    // Lists the window operations in order and leaves out the title bar colours, which are checked
    // on their own further down.
    const auto summary = [&] {
        ops.clear();
        for (const auto &c : rec->calls)
            if (c.op != "apply")
                ops << QStringLiteral("%1=%2").arg(c.op).arg(c.flag);
        return ops;
    };
    // Checked straight after showWindow(), before the event loop runs: the window is cloaked with
    // its transitions off before its first paint can be seen.
    QCOMPARE(summary(), QStringList({"transitions=1", "cloak=1"}));
    // Hidden and shown again before the reveal: it waits for the new showing.
    window()->hide();
    MultiScreenWindow::showWindow();
    QCOMPARE(summary(), QStringList({"transitions=1", "cloak=1", "transitions=1", "cloak=1"}));
    QTRY_COMPARE(summary(),
                 QStringList({"transitions=1", "cloak=1", "transitions=1", "cloak=1", "cloak=0", "transitions=0"}));
    // Time for a late reveal from the first showing to turn up. Still six entries means that the
    // two showings ended in a single reveal.
    QTest::qWait(200);
    QCOMPARE(summary().size(), 6);
    bool darkCaption = true;
    // Looks at every recorded colour call, so one made with light colours on the way to the final
    // look would fail too.
    for (const auto &c : rec->calls)
        if (c.op == "apply")
            darkCaption &= c.look.dark && c.look.caption == 0x282C34u;
    QVERIFY(darkCaption);
    platform::setTitleBarBackend(nullptr);
}

void TestMultiScreen::addDuplicatesAndLimit()
{
    orvanto::test::LogCapture log;
    openTiles(4);
    QCOMPARE(MultiScreenWindow::tileCount(), 4);
    QVERIFY(log.has("player", "tile added name=\"Channel 3\" count=4 limit=4"));
    QVERIFY(log.has("player", "tile play name=\"Channel 0\" playlist=\"Home\""));

    window()->hide();
    // The grid is full as well, yet the result is 1 and not 2: the duplicate is looked for before
    // the limit.
    QCOMPARE(MultiScreenWindow::openStream(request(2)), 1); // hidden window comes back for it
    QVERIFY(log.has("player", "add rejected reason=duplicate name=\"Channel 2\""));
    QTRY_VERIFY(window()->isVisible());

    window()->hide();
    QCOMPARE(MultiScreenWindow::openStream(request(7)), 2); // full: the window stays hidden
    QVERIFY(log.has("player", "add rejected reason=full name=\"Channel 7\""));
    QVERIFY(!window()->isVisible());
    QCOMPARE(MultiScreenWindow::tileCount(), 4);

    const QList<MultiScreenTile *> tiles = window()->tiles();
    QCOMPARE(tiles.at(1)->objectName(), QStringLiteral("MultiScreenTile"));
    QCOMPARE(tiles.at(1)->url(), request(1).url);
}

// Tiles fill rows of two from left to right. A second column raises the minimum width from 640 to
// 1164 and a second row the minimum height from 420 to 660, so three tiles need as much room as
// four.
void TestMultiScreen::gridFlow_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<QPoint>>("cells"); // column, row
    QTest::addColumn<QSize>("minimum");
    QTest::newRow("one") << 1 << QList<QPoint>{{0, 0}} << QSize(640, 420);
    QTest::newRow("two") << 2 << QList<QPoint>{{0, 0}, {1, 0}} << QSize(1164, 420);
    QTest::newRow("three") << 3 << QList<QPoint>{{0, 0}, {1, 0}, {0, 1}} << QSize(1164, 660);
    QTest::newRow("four") << 4 << QList<QPoint>{{0, 0}, {1, 0}, {0, 1}, {1, 1}} << QSize(1164, 660);
}

void TestMultiScreen::gridFlow()
{
    QFETCH(int, count);
    QFETCH(QList<QPoint>, cells);
    QFETCH(QSize, minimum);
    openTiles(count);
    const QList<MultiScreenTile *> tiles = window()->tiles();
    for (int i = 0; i < count; ++i)
        QCOMPARE(cellOf(tiles.at(i)), cells.at(i));
    QCOMPARE(window()->minimumSize(), minimum);
    // A window at the stored 1000 x 640 is too small for four tiles and has to grow to at least
    // 1164 x 660.
    QVERIFY(window()->width() >= minimum.width() && window()->height() >= minimum.height());
    // Tiles share the grid evenly.
    QTRY_COMPARE(tiles.first()->width(), tiles.last()->width());
    // Only the even counts are photographed, with a picture running in each tile.
    if (count == 2 || count == 4) {
        for (MultiScreenTile *t : tiles)
            startPicture(t);
        QVERIFY(!m_env.saveScreenshot(window(), QStringLiteral("multiscreen-%1-tiles").arg(count)).isEmpty());
    }
}

void TestMultiScreen::removalReflows()
{
    orvanto::test::LogCapture log;
    openTiles(4);
    QList<MultiScreenTile *> tiles = window()->tiles();
    // The tile is deleted later by the event loop, so this pointer serves twice: to see it already
    // shut down while it still exists, and then to see it go.
    QPointer<MultiScreenTile> second = tiles.at(1);
    second->player()->close(); // its close button
    QCOMPARE(MultiScreenWindow::tileCount(), 3);
    QVERIFY(second->isShutDown());
    QVERIFY(log.has("player", "tile removed name=\"Channel 1\" count=3 limit=4"));
    QVERIFY(log.has("player", "tile shutdown name=\"Channel 1\""));
    QTRY_VERIFY(!second);
    // Read again, because the list taken earlier still holds the removed tile.
    tiles = window()->tiles();
    QCOMPARE(cellOf(tiles.at(0)), QPoint(0, 0));
    QCOMPARE(cellOf(tiles.at(1)), QPoint(1, 0)); // the third moved up beside the first
    QCOMPARE(cellOf(tiles.at(2)), QPoint(0, 1)); // the fourth to the left of the second row
    QCOMPARE(tiles.at(1)->name(), QStringLiteral("Channel 2"));

    // Runs over the test's own copy of the list, so the window can drop tiles from its list
    // meanwhile.
    for (MultiScreenTile *t : tiles)
        t->player()->close();
    QCOMPARE(MultiScreenWindow::tileCount(), 0);
    QVERIFY(window()->isVisible()); // stays open with the empty state
    QCOMPARE(window()->minimumSize(), QSize(640, 420));
}

void TestMultiScreen::tileFullscreenAndBack()
{
    openTiles(2);
    MultiScreenTile *tile = window()->tiles().at(1);
    player::Player *p = tile->player();
    // Stands for the player's full-screen button: the player only asks, and the multi-screen
    // window does the moving.
    emit p->fullscreenToggleRequested();
    QPointer<FullscreenWindow> fs = window()->fullscreenWindow();
    QVERIFY(fs);
    QCOMPARE(window()->fullscreenTile(), tile);
    // The player itself changes parent and plays on in the other window; the tile stays in the
    // grid without it.
    QCOMPARE(p->parentWidget(), fs.data());
    QVERIFY(QTest::qWaitForWindowExposed(fs));
    const QRect screen = window()->screen()->geometry();
    QTRY_COMPARE(fs->geometry(), screen);
    QTRY_COMPARE(p->geometry(), QRect(QPoint(0, 0), screen.size()));
    // Alone on the screen the player takes the keyboard; back in its tile it must not, as checked
    // below.
    QCOMPARE(p->focusPolicy(), Qt::StrongFocus);
    startPicture(tile);
    QVERIFY(!m_env.saveScreenshot(fs, "multiscreen-tile-fullscreen").isEmpty());

    // Alt+F4 on the full-screen window brings the player home.
    QVERIFY(!fs->close());
    QCOMPARE(p->parentWidget(), tile);
    // Being the tile's child is not enough: the player must be back in the layout too, or it would
    // not follow the tile's size.
    QCOMPARE(tile->layout()->indexOf(p), 0);
    QCOMPARE(p->focusPolicy(), Qt::NoFocus);
    QVERIFY(!window()->fullscreenTile());
    QTRY_VERIFY(!fs);
    QTRY_COMPARE(p->geometry(), tile->rect());
}

void TestMultiScreen::fullscreenRequestFromOtherTileReturns()
{
    openTiles(3);
    const QList<MultiScreenTile *> tiles = window()->tiles();
    emit tiles.at(0)->player()->fullscreenToggleRequested();
    QCOMPARE(window()->fullscreenTile(), tiles.at(0));
    emit tiles.at(2)->player()->fullscreenToggleRequested(); // brings the first back, no switch
    QVERIFY(!window()->fullscreenTile());
    // Both players are checked: the first is back home, and the one that asked has not left its
    // tile.
    QCOMPARE(tiles.at(0)->player()->parentWidget(), tiles.at(0));
    QCOMPARE(tiles.at(2)->player()->parentWidget(), tiles.at(2));
}

void TestMultiScreen::removingFullscreenTile()
{
    orvanto::test::LogCapture log;
    openTiles(2);
    QPointer<MultiScreenTile> tile = window()->tiles().at(0);
    emit tile->player()->fullscreenToggleRequested();
    QPointer<FullscreenWindow> fs = window()->fullscreenWindow();
    tile->player()->close();
    const QStringList lines = log.messages("player");
    // Gives the position of the first line containing the text, or -1 if there is none.
    const auto at = [&](const QString &s) {
        for (int i = 0; i < lines.size(); ++i)
            if (lines.at(i).contains(s))
                return i;
        return -1;
    };
    // Checked on its own, since a missing line gives -1 and would pass the order check below.
    QVERIFY(at("exit fullscreen name=\"Channel 0\"") >= 0);
    // Full screen has to end before the tile is removed, while the tile is still there to take its
    // player back.
    QVERIFY(at("exit fullscreen name=\"Channel 0\"") < at("tile removed name=\"Channel 0\""));
    QCOMPARE(MultiScreenWindow::tileCount(), 1);
    QTRY_VERIFY(!fs);
    QTRY_VERIFY(!tile);
}

namespace {

// Records, for every "tile shutdown" line, the turn of the event loop it came in.
struct TurnLog {
    // Static, because a Qt message handler is a plain function and can carry no object of its own.
    static inline int turn = 0;
    static inline QList<int> shutdownTurns;
    static inline QtMessageHandler previous = nullptr;
    static void handler(QtMsgType type, const QMessageLogContext &ctx, const QString &msg)
    {
        if (msg.startsWith(QLatin1String("tile shutdown")))
            shutdownTurns.append(turn);
        // Passes each message on to the handler that was there before, so the test log stays
        // complete.
        if (previous)
            previous(type, ctx, msg);
    }
};

} // namespace

void TestMultiScreen::standbyThenBackgroundDrain()
{
    openTiles(2);
    // Minimised at the start, so the end of the standby has to restore it and not merely show it.
    m_appWindow->showMinimized();
    QTimer ticker;
    // With an interval of 0 the timer fires once in each pass of the event loop, which makes its
    // count a number for the turn.
    ticker.setInterval(0);
    connect(&ticker, &QTimer::timeout, [] { ++TurnLog::turn; });
    ticker.start();
    TurnLog::shutdownTurns.clear();
    TurnLog::previous = qInstallMessageHandler(&TurnLog::handler);

    QElapsedTimer clock;
    clock.start();
    // The close is refused, and that refusal starts the standby: the window stays up under the
    // overlay and hides itself later.
    QVERIFY(!window()->close());
    QVERIFY(window()->isClosing());
    auto *standby = window()->findChild<QWidget *>("StandbyOverlay");
    QVERIFY(standby && standby->isVisible());
    QCOMPARE(standby->geometry(), window()->rect());
    // The players are hidden at once, so no picture can show through or over the overlay.
    for (MultiScreenTile *t : window()->tiles())
        QVERIFY(!t->player()->isVisible());
    QTest::qWait(120); // the logo has settled part of the way
    QVERIFY(!m_env.saveScreenshot(window(), "multiscreen-standby").isEmpty());
    QVERIFY(!window()->close()); // ignored while closing
    QTRY_VERIFY_WITH_TIMEOUT(!window()->isVisible(), 4000);
    // The standby lasts at least 1.5 s from the first close, and the second close must not cut it
    // short.
    QVERIFY(clock.elapsed() >= 1500);
    QTRY_VERIFY(m_appWindow->isVisible() && !m_appWindow->isMinimized());
    QTRY_COMPARE(TurnLog::shutdownTurns.size(), 2);
    // Different numbers mean that each tile was shut down in its own turn, so the event loop ran
    // in between and the application was not held up by both together.
    QVERIFY(TurnLog::shutdownTurns.at(0) != TurnLog::shutdownTurns.at(1));
    qInstallMessageHandler(TurnLog::previous);
    QTRY_COMPARE(MultiScreenWindow::drainPending(), 0);
    QCOMPARE(MultiScreenWindow::tileCount(), 0);
    QVERIFY(!window()->isClosing());
    const QSettings s;
    // The place and size are stored as part of the close, and match the window's although it is
    // hidden by now.
    QCOMPARE(s.value("multiscreen/size").toSize(), window()->size());
    QCOMPARE(s.value("multiscreen/pos").toPoint(), window()->pos());
}

void TestMultiScreen::standbyRefusesAndCoversOnResize()
{
    orvanto::test::LogCapture log;
    openTiles(1);
    // One tile is enough for the standby; without any, the window would hide at once.
    window()->close();
    // A refusal while closing gives 2, as a full grid does, so the reason has to be read from the
    // log.
    QCOMPARE(MultiScreenWindow::openStream(request(5)), 2);
    QVERIFY(log.has("player", "add rejected reason=closing name=\"Channel 5\""));
    // The overlay lies over the window's content, so it has to be resized along with it or the new
    // strip would be left uncovered.
    window()->resize(window()->width() + 120, window()->height() + 60);
    auto *standby = window()->findChild<QWidget *>("StandbyOverlay");
    QTRY_COMPARE(standby->geometry(), window()->rect());
    QTRY_VERIFY_WITH_TIMEOUT(!window()->isVisible(), 4000);
}

void TestMultiScreen::reopenAfterStandbyIsEmptyAtSavedPlace()
{
    openTiles(2);
    window()->move(150, 120);
    // The X server carries out a move with some delay; closing before it is done could store the
    // old place.
    QTRY_COMPARE(window()->pos(), QPoint(150, 120));
    window()->close();
    QTRY_VERIFY_WITH_TIMEOUT(!window()->isVisible(), 4000);
    MultiScreenWindow::showWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window()));
    QCOMPARE(window()->pos(), QPoint(150, 120));
    QCOMPARE(QSettings().value("multiscreen/pos").toPoint(), QPoint(150, 120));
    // The streams from before the close do not come back with the window.
    QCOMPARE(MultiScreenWindow::tileCount(), 0);
    bool emptyShown = false;
    for (QLabel *l : window()->findChildren<QLabel *>())
        emptyShown |= l->text() == "No Streams Yet" && l->isVisible();
    QVERIFY(emptyShown);
}

void TestMultiScreen::quitDuringStandby()
{
    orvanto::test::LogCapture log;
    openTiles(3);
    // Guarded pointers, so that the check below fails cleanly if a tile was already deleted
    // instead of reading freed memory.
    const QList<QPointer<MultiScreenTile>> tiles{window()->tiles().at(0), window()->tiles().at(1),
                                                 window()->tiles().at(2)};
    window()->close();
    // Called in the middle of the standby: it must finish within the call, as no event loop may
    // run after it at quit.
    MultiScreenWindow::closeAllImmediately();
    QVERIFY(log.has("player", "immediate close streams=3"));
    // Shut down within the call but not yet deleted, so both halves hold here; the deletion is
    // left to the event loop.
    for (const auto &t : tiles)
        QVERIFY(t && t->isShutDown());
    QCOMPARE(MultiScreenWindow::drainPending(), 0);
    QVERIFY(!window()->isVisible());
    QVERIFY(!window()->isClosing());
    // The main window, hidden to the tray, stays hidden at quit.
    QVERIFY(!m_appWindow->isVisible());
    // The pending standby timer does nothing afterwards.
    QTest::qWait(1700);
    // The wait of 1700 ms goes past the 1500 ms standby, so its timer has been due by now and its
    // line would be in the log.
    QVERIFY(!log.has("player", "standby close finishing"));
    QVERIFY(!m_appWindow->isVisible());
}

void TestMultiScreen::tileDeletedBeforeItsDrainStep()
{
    orvanto::test::LogCapture log;
    openTiles(3);
    QPointer<MultiScreenTile> last = window()->tiles().at(2);
    // The moment the window hides, the tiles are queued and no step has run yet.
    struct OnHide : QObject {
        QPointer<MultiScreenTile> victim;
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::Hide && victim)
                delete victim.data();
            return false;
        }
    } onHide;
    onHide.victim = last;
    // Installed before the close, so the filter is in place when the standby ends and hides the
    // window.
    window()->installEventFilter(&onHide);
    window()->close();
    QTRY_VERIFY_WITH_TIMEOUT(!window()->isVisible(), 4000);
    window()->removeEventFilter(&onHide);
    QVERIFY(!last);
    QTRY_COMPARE(MultiScreenWindow::drainPending(), 0);
    // Three tiles were queued and the deleted one is passed over, which leaves two shutdown lines;
    // the queue must still run to its end.
    QTRY_COMPARE(log.messages("player").filter("tile shutdown").size(), 2);
    QVERIFY(!log.has("player", "tile shutdown name=\"Channel 2\""));
}

void TestMultiScreen::maximisedCloseKeepsSavedPlace()
{
    QSettings().setValue("multiscreen/size", QSize(900, 600));
    QSettings().setValue("multiscreen/pos", QPoint(60, 40));
    MultiScreenWindow::showWindow();
    window()->showMaximized();
    QTRY_VERIFY(window()->isMaximized());
    window()->close();
    // Without tiles there is no standby: the window is already hidden when close() returns.
    QVERIFY(!window()->isVisible());
    // The stored values stay as they were, because the size of the maximised window would
    // otherwise become its normal size at the next start.
    QCOMPARE(QSettings().value("multiscreen/size").toSize(), QSize(900, 600));
    QCOMPARE(QSettings().value("multiscreen/pos").toPoint(), QPoint(60, 40));
}

void TestMultiScreen::presentingMaximisedReturnsToNormal()
{
    MultiScreenWindow::showWindow();
    window()->showMaximized();
    QTRY_VERIFY(window()->isMaximized());
    // Showing a window that is already up and maximised also brings it back to its normal size,
    // and leaves it visible.
    MultiScreenWindow::showWindow();
    QTRY_VERIFY(!window()->isMaximized());
    QVERIFY(window()->isVisible());
}

QTEST_MAIN(TestMultiScreen)
#include "tst_multiscreen.moc"
