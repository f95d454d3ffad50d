// A player carried into the picture-in-picture and full-screen windows and
// back, on the fake engine: one widget object, one engine, the page's layout
// kept, the video hidden while it moves and shown again after.

#include "support/fakevideoengine.h"
#include "support/widgettestenv.h"
#include "theme/theme.h"
#include "windowhandover.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

using orvanto::test::FakeVideoEngine;
using orvanto::test::HandOverPage;

// Both tests follow one pattern: note the player's geometry in the page, hand it to a window, hand
// it back, and expect the same geometry again. The engine pointer taken at the start is compared
// with FakeVideoEngine::last() afterwards, so an engine created by a move would be noticed.
class TestPlayerWindows : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void pipAndBack_data();
    void pipAndBack();
    void fullscreenAndBack();

private:
    orvanto::test::WidgetTestEnv m_env;
};

namespace {

// Fills in the address and title only; the other fields of the context keep their defaults.
player::PlaybackContext live(const QString &url, const QString &title)
{
    player::PlaybackContext c;
    c.url = url;
    c.title = title;
    return c;
}

} // namespace

void TestPlayerWindows::initTestCase()
{
    // Stored before theme::initialize() so that the setting is there when the theme starts;
    // pipAndBack() then sets its own key for each row.
    QSettings().setValue("ui/theme", "dark");
    theme::initialize();
    FakeVideoEngine::install();
}

void TestPlayerWindows::cleanupTestCase() { FakeVideoEngine::uninstall(); }

void TestPlayerWindows::pipAndBack_data()
{
    QTest::addColumn<QString>("themeKey");
    QTest::newRow("dark") << "dark";
    QTest::newRow("light") << "light";
}

void TestPlayerWindows::pipAndBack()
{
    QFETCH(QString, themeKey);
    theme::setThemeKey(themeKey);
    // The drag below stores "pip/pos", so settings are reset for each row and the window opens at
    // the default size checked further down.
    m_env.resetSettings();
    HandOverPage rig(player::Player::Config::livePreset());
    rig.page.setObjectName("Page");
    theme::bindStyleSheet(&rig.page,
                          [] { return QStringLiteral("#Page { background: %1; }").arg(theme::palette().background); });
    rig.page.setGeometry(40, 40, 900, 560);
    rig.page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&rig.page));
    rig.player->play(live(QStringLiteral("http://127.0.0.1:9/live/1.ts"), QStringLiteral("News 24")));
    FakeVideoEngine *engine = nullptr;
    // The assignment sits inside the polled condition, so the pointer is refreshed at each try and
    // is set once the check passes.
    QTRY_VERIFY((engine = FakeVideoEngine::last()) != nullptr);
    QTRY_VERIFY(engine->count("open") >= 1);
    const QRect inPage = rig.player->geometry();

    player::PipWindow pip;
    // Empties the record of calls, so that the order checked below comes from this move alone.
    engine->clearCalls();
    rig.intoPip(&pip);
    QVERIFY(QTest::qWaitForWindowExposed(&pip));
    QCOMPARE(rig.player->parentWidget(), &pip);
    QCOMPARE(rig.player->geometry(), pip.rect());
    QCOMPARE(pip.size(), QSize(480, 270));
    QCOMPARE(FakeVideoEngine::last(), engine); // no second engine
    QVERIFY(engine->calls().contains("setVideoHidden(true)"));
    // indexOf() finds the first match and gives -1 for none. As the hiding call is known to be
    // present, a missing or earlier un-hiding call fails here.
    QVERIFY(engine->calls().indexOf("setVideoHidden(false)") > engine->calls().indexOf("setVideoHidden(true)"));
    QVERIFY(rig.placeholder->isVisible());
    QVERIFY(!m_env.saveScreenshot(&pip, "pip-window-player-" + themeKey).isEmpty());
    QVERIFY(!m_env.saveScreenshot(&rig.page, "pip-page-placeholder-" + themeKey).isEmpty());

    // A press on the picture reaches the window through the engine's video
    // widget and the player, as a user's does, and starts a drag.
    const QPoint onVideo(pip.width() / 2, pip.height() / 3);
    // childAt() finds the deepest visible child at the point, so a hit other than the player shows
    // that something inside it covers the spot and receives the press first.
    QWidget *hit = pip.childAt(onVideo);
    QVERIFY(hit && hit != rig.player);
    // Sent to the native window rather than to a widget, so that Qt itself picks the receiver.
    QTest::mousePress(pip.windowHandle(), Qt::LeftButton, {}, onVideo);
    QCOMPARE(QWidget::mouseGrabber(), &pip);
    const QPoint before = pip.pos();
    const QPoint centre = pip.mapToGlobal(onVideo);
    // The local position is left at zero and only the global one is shifted, so the window has to
    // follow global coordinates: 300 left and 200 up from where the press was.
    QMouseEvent move(QEvent::MouseMove, {}, centre + QPoint(-300, -200), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(&pip, &move);
    QCOMPARE(pip.pos(), before + QPoint(-300, -200));
    QMouseEvent release(QEvent::MouseButtonRelease, {}, centre + QPoint(-300, -200), Qt::LeftButton, Qt::NoButton, {});
    QApplication::sendEvent(&pip, &release);
    QCOMPARE(QWidget::mouseGrabber(), nullptr);
    // Once the drag has ended, the place it reached must be in the settings.
    QCOMPARE(QSettings().value("pip/pos").toPoint(), pip.pos());
    // The grab zone's cursor reaches the player, which owns the visible cursor.
    QSignalSpy cursor(&pip, &player::PipWindow::edgeCursorChanged);
    // Two pixels inside the right edge, x = 478 of 480, and a third of the way down, clear of the
    // corners, so the cursor is the horizontal one.
    QTest::mouseMove(pip.windowHandle(), QPoint(pip.width() - 2, pip.height() / 3));
    QTRY_COMPARE(cursor.count(), 1);
    QCOMPARE(cursor.first().first().value<Qt::CursorShape>(), Qt::SizeHorCursor);
    pip.resize(640, 360);
    QCOMPARE(rig.player->geometry(), pip.rect());

    rig.outOfPip(&pip);
    QCOMPARE(rig.player->parentWidget(), &rig.page);
    // The player must return to the first place in the layout, not be appended at the end.
    QCOMPARE(rig.layout->indexOf(rig.player), 0);
    // Polled because a layout may settle only when later events run.
    QTRY_COMPARE(rig.player->geometry(), inPage);
    QVERIFY(!pip.isVisible());
    QCOMPARE(FakeVideoEngine::last(), engine);
}

void TestPlayerWindows::fullscreenAndBack()
{
    HandOverPage rig(player::Player::Config::livePreset());
    rig.page.setGeometry(40, 40, 900, 560);
    rig.page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&rig.page));
    rig.player->play(live(QStringLiteral("http://127.0.0.1:9/live/2.ts"), QStringLiteral("Sport")));
    FakeVideoEngine *engine = nullptr;
    QTRY_VERIFY((engine = FakeVideoEngine::last()) != nullptr);
    const QRect inPage = rig.player->geometry();

    // Created on the heap and released with deleteLater() below, after the player has left it; a
    // player that was still its child would be deleted along with it.
    auto *window = new player::FullscreenWindow;
    rig.intoFullscreen(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // The whole screen, not just the area left free by panels. The player's own rectangle starts
    // at (0, 0) because it is relative to the window.
    const QRect screen = rig.page.screen()->geometry();
    QTRY_COMPARE(window->geometry(), screen);
    QTRY_COMPARE(rig.player->geometry(), QRect(QPoint(0, 0), screen.size()));
    QVERIFY(!m_env.saveScreenshot(window, "fullscreen-player").isEmpty());
    QSignalSpy close(window, &player::FullscreenWindow::closeRequested);
    // The window refuses to close by itself and emits closeRequested once instead, which leaves
    // time to take the player out first.
    QVERIFY(!window->close());
    QCOMPARE(close.count(), 1);

    rig.outOfFullscreen(window);
    window->deleteLater();
    QCOMPARE(rig.player->parentWidget(), &rig.page);
    QTRY_COMPARE(rig.player->geometry(), inPage);
    // Back in the page the player must not take the keyboard focus.
    QCOMPARE(rig.player->focusPolicy(), Qt::NoFocus);
    QCOMPARE(FakeVideoEngine::last(), engine);
}

QTEST_MAIN(TestPlayerWindows)
#include "tst_playerwindows.moc"
