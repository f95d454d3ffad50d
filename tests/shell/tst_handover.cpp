/*
 * Moves a player from its page into the full-screen or picture-in-picture window and back, over a
 * fake video engine, and checks what the page, the player and the main window look like after each
 * move. TestPage builds the page, the tests ask for moves through the main window's slots or the
 * signals of the two windows, and flushDeletes() clears discarded widgets before the results are
 * read. The fixture is shared by the tests and reset before each one. Further tests cover Escape,
 * deleted pages, size limits, the exit cover, the tray and shutdown.
 */
#include "account/accountfixture.h"

#include "player/player.h"
#include "player/windows/fullscreenwindow.h"
#include "player/windows/pipwindow.h"
#include "shell/appwindow.h"
#include "shell/faketray.h"
#include "shell/inlineplayerplaceholder.h"
#include "shell/pagestack.h"
#include "support/fakevideoengine.h"
#include "support/logcapture.h"
#include "support/widgettestenv.h"
#include "theme/theme.h"

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QLabel>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

using orvanto::test::FakeVideoEngine;

namespace {

// A page as the live pane holds its preview: a player between two rows, in a box layout.
struct TestPage {
    QPointer<QWidget> page; // inside a page of the stack
    // Owned by the page and not tracked, so it must not be used once a test has deleted the page.
    QVBoxLayout *layout = nullptr;
    QPointer<player::Player> player;
    QPointer<player::Player> other; // a second player further down, never played

    // Needs a window that already has its PageStack. The order of adding fixes the layout indices
    // the tests rely on: label 0, player 1, other player 2.
    explicit TestPage(AppWindow &window)
    {
        // The stack's page holds the page proper, which a test may delete.
        auto *stack = window.findChild<PageStack *>();
        auto *host = new QWidget(stack);
        auto *hostLayout = new QVBoxLayout(host);
        hostLayout->setContentsMargins(0, 0, 0, 0);
        page = new QWidget(host);
        page->setObjectName(QStringLiteral("HandOverTestPage"));
        hostLayout->addWidget(page);
        layout = new QVBoxLayout(page);
        layout->addWidget(new QLabel(QStringLiteral("Channels"), page));
        player = new player::Player(player::Player::Config::livePreset(), page);
        // transitions() waits for at least this width before it records the player's size.
        player->setMinimumSize(480, 270);
        // The alignment belongs to the layout item, not to the widget, so it is lost when the
        // player is taken out and has to be set again on return; transitions() checks that.
        layout->addWidget(player, 0, Qt::AlignHCenter);
        other = new player::Player(player::Player::Config::detailPreset(), page);
        other->setFixedHeight(40);
        layout->addWidget(other);
        stack->addPage(host);
        stack->setCurrentPage(host);
        player->show(); // a page shows its player when it plays
        other->show();
    }
};

// The cover is a top-level widget, so it is looked up among the application's windows by object
// name. Returns null when there is none.
QWidget *exitCover()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("PlayerExitCover"))
            return w;
    return nullptr;
}

// processEvents() alone does not reliably run deleteLater() requests made outside an event loop,
// so these are sent explicitly first, for every object. The second call then handles what the
// deletions caused, such as new layout passes.
void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

} // namespace

class TestHandOver : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void transitions_data();
    void transitions();
    void escapeFollowsPointer_data();
    void escapeFollowsPointer();
    void pageDeletedWhileAway_data();
    void pageDeletedWhileAway();
    void fixedSizeRestored();
    void coverGoes_data();
    void coverGoes();
    void trayCountsOpenPlayers();
    void playersReturnBeforeShutdown_data();
    void playersReturnBeforeShutdown();

private:
    void showWindow(AppWindow &w);
    orvanto::test::BasicAccountFixture<orvanto::test::WidgetTestEnv> m_fx;
};

// The fake engine goes in before any test creates a player, and stays until cleanupTestCase().
void TestHandOver::initTestCase()
{
    QSettings().setValue("ui/theme", "dark");
    theme::initialize();
    FakeVideoEngine::install();
}

void TestHandOver::cleanupTestCase() { FakeVideoEngine::uninstall(); }

void TestHandOver::init()
{
    // Failing here stops the test function from running and prints the fixture's own reason.
    QVERIFY2(m_fx.ready(), qPrintable(m_fx.why()));
    m_fx.reset();
    // A cover left by the previous test would still be waiting for its time limit.
    while (QWidget *cover = exitCover())
        delete cover;
    // Removes widgets the previous test left waiting for deletion, so they cannot turn up in this
    // one.
    flushDeletes();
}

// A failed check here returns only from this helper: the test is marked as failed, but its
// remaining lines still run.
void TestHandOver::showWindow(AppWindow &w)
{
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
}

void TestHandOver::transitions_data()
{
    // Steps: fs / pip = the page's requests for the player, fsOther / pipOther
    // for the other player, fsNull / pipNull with none; fsClose, pipClose,
    // pipEsc, pipFull = the windows' own signals; dismiss / keepOther /
    // keepThis = the page's picture-in-picture dismissals.
    // States after each step: inline, fs, pip, fs>pip (full screen that returns to pip).
    QTest::addColumn<QStringList>("steps");
    // Runs parallel to the steps: entry i is the state expected right after step i, so both lists
    // need the same length.
    QTest::addColumn<QStringList>("states");
    // Splits at single spaces, so step and state names cannot contain one.
    const auto l = [](const char *text) { return QString::fromLatin1(text).split(' '); };
    QTest::newRow("full screen and back") << l("fs fsClose") << l("fs inline");
    // The full-screen request is a toggle: the same player asking again goes back to its page.
    QTest::newRow("full screen toggled twice") << l("fs fs") << l("fs inline");
    QTest::newRow("second player ignored in full screen") << l("fs fsOther fs") << l("fs fs inline");
    QTest::newRow("full screen ignored in pip") << l("pip fs pipClose") << l("pip pip inline");
    QTest::newRow("pip of another player ignored") << l("pip pipOther pip") << l("pip pip inline");
    // Leaving for picture-in-picture drops full screen altogether, so closing the small window
    // leads to the page and not back to full screen.
    QTest::newRow("full screen straight to pip") << l("fs pip pipClose") << l("fs pip inline");
    // Full screen entered from picture-in-picture closes back into it; it takes one more request
    // to reach the page.
    QTest::newRow("pip to full screen, closed back to pip") << l("pip pipFull fsClose pip")
                                                          << l("pip fs>pip pip inline");
    QTest::newRow("pip to full screen, toggled back to pip") << l("pip pipFull fs pipEsc")
                                                           << l("pip fs>pip pip inline");
    // The first repeated request only undoes full screen, and the second one ends
    // picture-in-picture.
    QTest::newRow("pip to full screen, pip asked again") << l("pip pipFull pip pip") << l("pip fs>pip pip inline");
    QTest::newRow("round trip") << l("fs pip pipFull fsClose pip") << l("fs pip fs>pip pip inline");
    QTest::newRow("pip dismissed") << l("pip dismiss") << l("pip inline");
    // The slot dismisses picture-in-picture except for the player it is given. Naming the player
    // that is showing changes nothing; naming the other one sends it home.
    QTest::newRow("pip kept for its player") << l("pip keepThis keepOther") << l("pip pip inline");
    // A null player is ignored both inline and in full screen, so only the two "fs" steps change
    // the state.
    QTest::newRow("null players") << l("fsNull pipNull fs fsNull pipNull fs") << l("inline inline fs fs fs inline");
}

// Plays a row's steps one by one and compares the whole arrangement after each, so a wrong
// intermediate state is caught even if the last one is right.
void TestHandOver::transitions()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, states);
    AppWindow w;
    TestPage page(w);
    showWindow(w);
    player::Player *p = page.player;
    p->play(QStringLiteral("http://127.0.0.1:9/live/1.ts"));
    // The size is recorded only after the layout has run; a provisional size would make the final
    // comparison meaningless.
    QTRY_VERIFY(p->width() >= 480 && p->height() > 270); // laid out in the shown window
    const QSize sizeBefore = p->size();
    QCOMPARE(page.layout->indexOf(p), 1);

    for (int i = 0; i < steps.size(); ++i) {
        const QString step = steps.at(i);
        // The slots are called by name through the meta-object. Sender and receiver share a
        // thread, so the slot has finished when invokeMethod() returns. The type in Q_ARG has to
        // be spelled as in the slot's signature.
        if (step == "fs" || step == "fsOther" || step == "fsNull")
            QMetaObject::invokeMethod(&w, "onInlinePlayerFullscreenToggleRequested",
                                      Q_ARG(player::Player *, step == "fs"        ? p
                                                              : step == "fsOther" ? page.other.data()
                                                                                  : nullptr));
        else if (step == "pip" || step == "pipOther" || step == "pipNull")
            QMetaObject::invokeMethod(&w, "onPipRequested",
                                      Q_ARG(player::Player *, step == "pip"        ? p
                                                              : step == "pipOther" ? page.other.data()
                                                                                   : nullptr));
        else if (step == "fsClose")
            emit w.currentFullscreenWindow()->closeRequested();
        else if (step == "pipClose")
            emit w.currentPipWindow()->closeRequested();
        else if (step == "pipEsc")
            emit w.currentPipWindow()->escapePressed();
        else if (step == "pipFull")
            emit w.currentPipWindow()->fullscreenRequested();
        else if (step == "dismiss")
            QMetaObject::invokeMethod(&w, "onPipDismissRequested", Q_ARG(player::Player *, p));
        else if (step == "keepThis")
            QMetaObject::invokeMethod(&w, "onPipDismissExceptRequested", Q_ARG(player::Player *, p));
        else if (step == "keepOther")
            QMetaObject::invokeMethod(&w, "onPipDismissExceptRequested", Q_ARG(player::Player *, page.other.data()));
        else
            QFAIL(qPrintable("unknown step " + step));
        // Windows and placeholders dropped with deleteLater() must be gone before the layout items
        // are counted and the window pointers read.
        flushDeletes();

        const QString state = states.at(i);
        const QString where = QStringLiteral("after step %1 (%2)").arg(i).arg(step);
        // Checked after every step, whatever state is expected: the two modes exclude each other.
        QVERIFY2(!(w.isFullscreenActive() && w.isPipActive()), qPrintable(where));
        // Index 1 is the player's slot in the page: it holds the player itself when inline, and a
        // placeholder while the player is away.
        QWidget *standIn = page.layout->itemAt(1) ? page.layout->itemAt(1)->widget() : nullptr;
        if (state == "inline") {
            QVERIFY2(!w.isFullscreenActive() && !w.isPipActive(), qPrintable(where));
            QCOMPARE(p->parentWidget(), page.page.data());
            QCOMPARE(standIn, p);
            QCOMPARE(page.layout->itemAt(1)->alignment(), Qt::AlignHCenter);
            // Coming home must also undo the looks of both windows and release the frozen layout,
            // not just change the parent.
            QVERIFY(!p->isFullscreenAppearance() && !p->isPipAppearance() && !p->isLayoutFrozen());
            QVERIFY(!w.currentFullscreenWindow() && !w.currentPipWindow());
        } else if (state == "fs" || state == "fs>pip") {
            QVERIFY2(w.isFullscreenActive(), qPrintable(where));
            // The pending return is the flag that tells "fs>pip" from "fs"; the window itself is
            // checked the same way for both.
            QCOMPARE(w.fullscreenReturnsToPipPending(), state == "fs>pip");
            // The cast gives both sides the type QWidget *, which QCOMPARE needs.
            QCOMPARE(p->window(), static_cast<QWidget *>(w.currentFullscreenWindow()));
            QVERIFY(p->isFullscreenAppearance() && !p->isPipAppearance());
            // The player has to fill its window completely, starting at the top left corner.
            QCOMPARE(p->geometry(), w.currentFullscreenWindow()->rect());
            // From the page a plain placeholder holds the room; from pip its own placeholder stays.
            if (state == "fs")
                QVERIFY2(dynamic_cast<InlinePlayerPlaceholder *>(standIn),
                         qPrintable(where));
            else
                QVERIFY2(qobject_cast<player::PipPlaceholder *>(standIn), qPrintable(where));
            QVERIFY(!w.currentPipWindow());
        } else if (state == "pip") {
            QVERIFY2(w.isPipActive() && !w.isFullscreenActive(), qPrintable(where));
            QCOMPARE(p->window(), static_cast<QWidget *>(w.currentPipWindow()));
            QVERIFY(p->isPipAppearance() && !p->isFullscreenAppearance());
            QVERIFY2(qobject_cast<player::PipPlaceholder *>(standIn), qPrintable(where));
            QVERIFY(!w.currentFullscreenWindow());
        }
        QCOMPARE(page.layout->count(), 3); // exactly one stand-in, never two
    }
    // The second player must come through all steps with its parent and its place in the layout
    // untouched.
    QCOMPARE(page.other->parentWidget(), page.page.data());
    QCOMPARE(page.layout->indexOf(page.other), 2);
    // Retried, because the page's layout may need another pass of the event loop after the player
    // is back.
    QTRY_COMPARE(p->size(), sizeBefore);
}

void TestHandOver::escapeFollowsPointer_data()
{
    QTest::addColumn<bool>("pointerInside");
    QTest::addColumn<bool>("leaves");
    QTest::newRow("pointer over pip") << true << true;
    QTest::newRow("pointer elsewhere") << false << false;
}

// Escape is sent to the main window in both rows, so only the position of the pointer decides
// whether picture-in-picture ends.
void TestHandOver::escapeFollowsPointer()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("moving the pointer needs an X server");
    QFETCH(bool, pointerInside);
    QFETCH(bool, leaves);
    AppWindow w;
    TestPage page(w);
    showWindow(w);
    QMetaObject::invokeMethod(&w, "onPipRequested", Q_ARG(player::Player *, page.player.data()));
    QVERIFY(w.isPipActive());
    player::PipWindow *pip = w.currentPipWindow();
    QVERIFY(QTest::qWaitForWindowExposed(pip));
    QPoint target = pip->frameGeometry().center();
    if (!pointerInside) {
        // A point of the main window outside the picture-in-picture window.
        const QRect main = w.frameGeometry();
        // Picks the corner of the main window on the side away from the small one. If the main
        // window spans 0 to 999 and the small one starts at 700, then 700 is right of the centre
        // at 499 and the target lies 20 pixels inside the top left corner.
        target = pip->frameGeometry().left() > main.center().x() ? main.topLeft() + QPoint(20, 20)
                                                                   : main.bottomRight() - QPoint(20, 20);
        // Guards the setup: if the small window covered this point too, the row would test the
        // wrong case.
        QVERIFY(!pip->frameGeometry().contains(target));
    }
    QCursor::setPos(target);
    // The X server moves the pointer in its own time, so the key must wait until the new position
    // is reported.
    QTRY_COMPARE(QCursor::pos(), target);
    QTest::keyClick(&w, Qt::Key_Escape);
    flushDeletes();
    QCOMPARE(!w.isPipActive(), leaves);
    if (leaves)
        QCOMPARE(page.player->parentWidget(), page.page.data());
}

void TestHandOver::pageDeletedWhileAway_data()
{
    QTest::addColumn<bool>("fullscreen");
    QTest::newRow("full screen") << true;
    QTest::newRow("pip") << false;
}

// Deletes the page while its player is in another window, then closes that window. With no page to
// go back to, the player has to go down with the window, and the main window must be ready for
// another hand-over.
void TestHandOver::pageDeletedWhileAway()
{
    QFETCH(bool, fullscreen);
    AppWindow w;
    TestPage page(w);
    showWindow(w);
    QPointer<player::Player> p = page.player;
    // Kept in a variable because the second page at the end makes the same request.
    const char *enter = fullscreen ? "onInlinePlayerFullscreenToggleRequested" : "onPipRequested";
    QMetaObject::invokeMethod(&w, enter, Q_ARG(player::Player *, p.data()));
    // Tracked, so the test can see that the window itself is destroyed and not merely hidden. Both
    // branches are cast because the conditional needs one common type.
    QPointer<QWidget> away = fullscreen ? static_cast<QWidget *>(w.currentFullscreenWindow())
                                        : static_cast<QWidget *>(w.currentPipWindow());
    QVERIFY(away);
    // Takes the placeholder and the second player with it, but not the first player, which now has
    // another parent.
    delete page.page.data();
    QVERIFY(p); // it lives in its window
    if (fullscreen)
        emit w.currentFullscreenWindow()->closeRequested();
    else
        emit w.currentPipWindow()->closeRequested();
    flushDeletes();
    QVERIFY(!w.isFullscreenActive() && !w.isPipActive());
    QVERIFY(!away);
    QVERIFY(!p); // not put back anywhere: it went with its window
    // There is no place left in a page for a cover to hide.
    QVERIFY(!exitCover());
    // The window still takes the next request.
    TestPage again(w);
    QMetaObject::invokeMethod(&w, enter, Q_ARG(player::Player *, again.player.data()));
    QVERIFY(w.isFullscreenActive() || w.isPipActive());
}

// Sends a player with a fixed size through each mode and back. The second round starts with the
// player the first one restored, so limits lost in full screen would also show up there.
void TestHandOver::fixedSizeRestored()
{
    AppWindow w;
    TestPage page(w);
    page.player->setFixedSize(640, 360);
    showWindow(w);
    for (const char *enter : {"onInlinePlayerFullscreenToggleRequested", "onPipRequested"}) {
        QMetaObject::invokeMethod(&w, enter, Q_ARG(player::Player *, page.player.data()));
        // Fetched while the player is away, when its slot holds the placeholder.
        QWidget *standIn = page.layout->itemAt(1)->widget();
        QVERIFY(standIn != page.player);
        // The placeholder takes over both limits, so the rest of the page does not shift while the
        // player is gone.
        QCOMPARE(standIn->minimumSize(), QSize(640, 360));
        QCOMPARE(standIn->maximumSize(), QSize(640, 360));
        QTRY_COMPARE(standIn->size(), QSize(640, 360));
        // The same request again works as a toggle and brings the player home.
        QMetaObject::invokeMethod(&w, enter, Q_ARG(player::Player *, page.player.data()));
        flushDeletes();
        // The limits are compared as well as the size: a player with the right size but other
        // limits would change at the next layout pass.
        QCOMPARE(page.player->minimumSize(), QSize(640, 360));
        QCOMPARE(page.player->maximumSize(), QSize(640, 360));
        QTRY_COMPARE(page.player->size(), QSize(640, 360));
    }
}

void TestHandOver::coverGoes_data()
{
    QTest::addColumn<bool>("frame");
    QTest::newRow("first frame") << true;
    QTest::newRow("no frame: time limit") << false;
}

// Leaving full screen puts a cover over the player's place in the page until the player presents a
// frame or the time limit runs out; each row ends it in one of these ways.
void TestHandOver::coverGoes()
{
    QFETCH(bool, frame);
    AppWindow w;
    TestPage page(w);
    showWindow(w);
    QMetaObject::invokeMethod(&w, "onInlinePlayerFullscreenToggleRequested", Q_ARG(player::Player *, page.player.data()));
    // Read before closing, because the placeholder gives up its slot when the player returns.
    QWidget *placeholder = page.layout->itemAt(1)->widget();
    // In global coordinates, since the cover is a window of its own and its geometry is relative
    // to the screen.
    const QRect hole(placeholder->mapToGlobal(QPoint(0, 0)), placeholder->size());
    emit w.currentFullscreenWindow()->closeRequested();
    // Looked up with no event processing in between: the cover has to be there as soon as the
    // close request returns.
    QPointer<QWidget> cover = exitCover();
    QVERIFY(cover);
    QVERIFY(cover->isVisible());
    QCOMPARE(cover->geometry(), hole);
    QVERIFY(cover->windowFlags() & Qt::WindowStaysOnTopHint);
    auto *timer = cover->findChild<QTimer *>("PlayerExitCoverTimer");
    QVERIFY(timer && timer->isActive());
    QCOMPARE(timer->interval(), 240);
    QElapsedTimer clock;
    clock.start();
    if (frame) {
        // Emitted by hand in place of a real first frame. The cover may go through deleteLater(),
        // hence the flush before the check.
        emit page.player->framePresented();
        flushDeletes();
        QVERIFY(!cover);
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(!cover, 2000);
        // The lower bound proves that the cover waited for its timer. It stays below the 240 ms
        // interval because the clock starts after the timer did and a timer may fire slightly
        // early.
        QVERIFY(clock.elapsed() >= 200);
    }
}

void TestHandOver::trayCountsOpenPlayers()
{
    // In place before the main window is created, so the window finds a tray from the start.
    orvanto::test::FakeTrayScope tray(true);
    // Makes close() hide the window instead of ending it, which is why close() is expected to
    // return false below.
    QSettings().setValue("general/close_to_tray", true);
    AppWindow w;
    TestPage page(w);
    showWindow(w);
    page.player->play(QStringLiteral("http://127.0.0.1:9/live/1.ts"));
    QMetaObject::invokeMethod(&w, "onInlinePlayerFullscreenToggleRequested", Q_ARG(player::Player *, page.player.data()));
    // Starts after full screen was entered, so it holds only what closing and restoring write.
    orvanto::test::LogCapture log;
    QVERIFY(!w.close());
    flushDeletes();
    // Full screen ends inline, without a cover, before the videos are hidden.
    QVERIFY(!w.isFullscreenActive());
    QCOMPARE(page.player->parentWidget(), page.page.data());
    QVERIFY(!exitCover());
    // The page has two players, but only the first was played, so the count is 1.
    QVERIFY(log.has("player", "suspend for tray count=1"));
    QVERIFY(w.isHiddenToTray());
    w.show();
    // Waited for, since resuming need not be finished when show() returns.
    QTRY_VERIFY(log.has("player", "resume after tray count=1"));
    QVERIFY(log.has("ui", "tray restore shell complete"));
    QVERIFY(!w.property("ovui/trayHide").toBool());
}

void TestHandOver::playersReturnBeforeShutdown_data()
{
    QTest::addColumn<QString>("away");
    QTest::newRow("full screen") << "fs";
    QTest::newRow("pip") << "pip";
    QTest::newRow("full screen from pip") << "fs>pip";
}

// Closes the main window for good while the player is away. The player must be back in its page
// before the shutdown of all players begins, and the order of the log lines proves it.
void TestHandOver::playersReturnBeforeShutdown()
{
    QFETCH(QString, away);
    AppWindow w;
    TestPage page(w);
    showWindow(w);
    page.player->play(QStringLiteral("http://127.0.0.1:9/live/1.ts"));
    // Both "pip" and "fs>pip" begin with picture-in-picture; the latter then goes on to full
    // screen.
    QMetaObject::invokeMethod(&w, away == "fs" ? "onInlinePlayerFullscreenToggleRequested" : "onPipRequested",
                              Q_ARG(player::Player *, page.player.data()));
    if (away == "fs>pip")
        emit w.currentPipWindow()->fullscreenRequested();
    orvanto::test::LogCapture log;
    // Unlike in trayCountsOpenPlayers(), the close is accepted here. The checks that follow run
    // without flushing events, so the return and the shutdown must be complete when close()
    // returns.
    QVERIFY(w.close());
    QCOMPARE(page.player->parentWidget(), page.page.data());
    QVERIFY(page.player->isShutDown());
    QVERIFY(page.other->isShutDown());
    QVERIFY(!w.isFullscreenActive() && !w.isPipActive());
    const QStringList lines = log.messages("player");
    // Gives the index of the first log line containing the text, or -1 if there is none, so
    // comparing two indices compares the order of the events.
    const auto at = [&](const QString &text) {
        for (int i = 0; i < lines.size(); ++i)
            if (lines.at(i).contains(text))
                return i;
        return -1;
    };
    // The line to look for depends on the window the player was in last, so "fs>pip" expects the
    // full-screen one.
    const int back = at(away == "pip" ? "pip exit" : "fullscreen exit inline player");
    QVERIFY2(back >= 0, qPrintable(lines.join('\n')));
    // The count is 2 here because shutdown also takes in the player that was never played, unlike
    // the tray count. A missing line gives -1 and fails the comparison.
    QVERIFY(at("shutdown all count=2") > back);
    QVERIFY(at("shutdown all complete") > at("shutdown all count=2"));
}

QTEST_MAIN(TestHandOver)
#include "tst_handover.moc"
