// Moving the one player widget between its page, the full-screen window and
// the picture-in-picture window, and the players' part of tray and quit.

#include "shell/appwindow.h"

#include "logger/logger.h"
#include "ovui/browse/livepane.h"
#include "ovui/detail/detailpage.h"
#include "ovui/kit/windowchrome.h"
#include "platform/compositor.h"
#include "player/player.h"
#include "player/windows/fullscreenwindow.h"
#include "player/windows/pipwindow.h"
#include "shell/inlineplayerplaceholder.h"
#include "shell/pagestack.h"
#include "theme/palette.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>

namespace {

constexpr int kCoverTimeoutMs = 240;

// A minimum equal to the maximum means the size was fixed, for example 640x360 in both. The
// validity test keeps out a cleared record, whose two sizes are the invalid -1x-1 and would also
// compare equal.
bool sizesFixed(const AppWindow::PlayerHandOver &place)
{
    return place.minimumSize.isValid() && place.minimumSize == place.maximumSize;
}

// Must run while the player still stands in its page, because reparenting takes it out of the
// layout, and its index and alignment are then lost. It leaves the player frozen and its video
// hidden; the code that shows it in its new window undoes both.
void savePlace(AppWindow::PlayerHandOver &place, player::Player *player)
{
    place = {};
    place.player = player;
    place.homeParent = player->parentWidget();
    place.homeLayout = place.homeParent ? place.homeParent->layout() : nullptr;
    // -1 stands for no slot: the parent has no layout, or the player is not an item of it. No
    // placeholder is inserted then.
    place.index = place.homeLayout ? place.homeLayout->indexOf(player) : -1;
    if (place.index >= 0)
        if (QLayoutItem *item = place.homeLayout->itemAt(place.index))
            place.alignment = item->alignment();
    place.minimumSize = player->minimumSize();
    place.maximumSize = player->maximumSize();
    // The move must neither re-lay out the chrome nor show a stale frame.
    player->setLayoutFrozen(true);
    player->setVideoHidden(true);
}

// Puts the placeholder where the player stands; it holds the player's room,
// a fixed one when asked and the player had one.
void insertPlaceholder(const AppWindow::PlayerHandOver &place, QWidget *placeholder, bool keepFixedSize,
                       QSizePolicy policy)
{
    // The index is used with a box layout only; with another layout the placeholder is neither
    // inserted nor shown.
    auto *box = qobject_cast<QBoxLayout *>(place.homeLayout.data());
    if (!box || place.index < 0)
        return;
    placeholder->setSizePolicy(policy);
    placeholder->setMinimumSize(place.minimumSize);
    placeholder->setMaximumSize(place.maximumSize);
    if (keepFixedSize && sizesFixed(place))
        placeholder->setFixedSize(place.minimumSize);
    // When leaving the page the player is still in the layout, so with index 2 the placeholder
    // takes 2 and the player moves to 3. Once the player is reparented, the placeholder keeps 2
    // for the way back.
    box->insertWidget(place.index, placeholder, 0, place.alignment);
    placeholder->show();
}

void restoreSizes(player::Player *player, const AppWindow::PlayerHandOver &place)
{
    player->setMinimumSize(place.minimumSize);
    player->setMaximumSize(place.maximumSize);
    if (sizesFixed(place))
        player->setFixedSize(place.minimumSize);
}

// Reparenting takes the player out of its page's layout and hides it, so callers must call show()
// later. The old size limits are lifted to let it fill the window; restoreSizes() puts them back.
void fillWindow(player::Player *player, QWidget *window)
{
    player->setParent(window);
    player->setMinimumSize(0, 0);
    player->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

void showVideoAgain(player::Player *player)
{
    player->setVideoHidden(false);
    player->reattachRender();
    player->repaintVideo();
    player->refreshLayout();
}

// Re-evaluates hover under the pointer after a window vanished from under it.
void nudgeCursor()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    const QPoint pos = QCursor::pos();
    const QScreen *screen = QGuiApplication::screenAt(pos);
    // The pointer moves one pixel and back. At the right edge the step goes left: on a screen of x
    // 0 to 1919, a pointer at 1919 goes to 1918, as a step right would leave that screen.
    const bool atRightEdge = screen && pos.x() >= screen->geometry().right();
    QCursor::setPos(pos + QPoint(atRightEdge ? -1 : 1, 0));
    QCursor::setPos(pos);
}

// Lets pending layout, paint and timer events run while clicks and keys stay queued, so the user
// cannot start another move halfway through this one.
void processNonInput()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

player::FullscreenWindow *AppWindow::currentFullscreenWindow() const { return fullscreenWindow; }
player::PipWindow *AppWindow::currentPipWindow() const { return pipWindow; }

void AppWindow::onInlinePlayerFullscreenToggleRequested(player::Player *player)
{
    if (!player)
        return;
    // While full screen is on, only the player shown there can end it. While picture-in-picture is
    // on, the request is ignored; that window has its own signal for the switch.
    if (fullscreenActive) {
        if (fullscreenHandOver.player == player)
            exitFullscreen();
        return;
    }
    if (!pipActive)
        enterFullscreen(player);
}

void AppWindow::onPipRequested(player::Player *player)
{
    if (!player)
        return;
    if (pipActive && pipHandOver.player == player) {
        exitPip();
    } else if (fullscreenActive && fullscreenHandOver.player == player) {
        // Set before exitFullscreen(), which reads it and goes to fullscreenToPip() instead of
        // back to the page.
        fullscreenReturnsToPip = true;
        exitFullscreen();
    } else if (!pipActive && !fullscreenActive) {
        enterPip(player);
    }
}

void AppWindow::onPipDismissRequested(player::Player *player)
{
    if (pipActive && player && pipHandOver.player == player)
        exitPip();
}

void AppWindow::onPipDismissExceptRequested(player::Player *keep)
{
    if (pipActive && pipHandOver.player != keep)
        exitPip();
}

void AppWindow::enterFullscreen(player::Player *player)
{
    if (fullscreenActive || !player)
        return;
    qCInfo(logger::lcPlayer()).noquote() << "fullscreen enter inline player";
    savePlace(fullscreenHandOver, player);
    auto *placeholder = new InlinePlayerPlaceholder(fullscreenHandOver.homeParent);
    fullscreenHandOver.placeholder = placeholder;
    insertPlaceholder(fullscreenHandOver, placeholder, true, player->sizePolicy());
    moveIntoFullscreenWindow(player);
}

// Steps shared by a full screen from the page and one from picture-in-picture.
void AppWindow::moveIntoFullscreenWindow(player::Player *player)
{
    fullscreenWindow = new player::FullscreenWindow;
    connect(fullscreenWindow, &player::FullscreenWindow::closeRequested, this, &AppWindow::exitFullscreen);
    // The screen the main window is on, even when the picture-in-picture window stood on another
    // one. Without any screen, the main window's own geometry is used.
    const QScreen *where = screen() ? screen() : QGuiApplication::primaryScreen();
    fullscreenWindow->setGeometry(where ? where->geometry() : geometry());

    fillWindow(player, fullscreenWindow);
    player->setPipAppearance(false);
    player->setFullscreenAppearance(true);
    fullscreenWindow->setContent(player);

    player->setLayoutFrozen(false);
    fullscreenWindow->show();
    fullscreenWindow->raise();
    fullscreenWindow->activateWindow();
    player->show();
    player->raise();
    // Lets key presses reach the player here; exitFullscreen() sets the policy back to none when
    // its shortcuts are switched off.
    player->setFocusPolicy(Qt::StrongFocus);
    player->setFocus(Qt::OtherFocusReason);
    showVideoAgain(player);
    fullscreenActive = true;
}

void AppWindow::enterPip(player::Player *player)
{
    if (pipActive || fullscreenActive || !player)
        return;
    qCInfo(logger::lcPlayer()).noquote() << "pip enter";
    savePlace(pipHandOver, player);
    auto *placeholder = new player::PipPlaceholder(pipHandOver.homeParent);
    pipHandOver.placeholder = placeholder;
    insertPlaceholder(pipHandOver, placeholder, false, player->sizePolicy());
    showInPipWindow(player);
}

// Also used straight from full screen. The caller must have filled pipHandOver before, as
// exitPip() finds the way home in it.
void AppWindow::showInPipWindow(player::Player *player)
{
    pipWindow = new player::PipWindow;
    connect(pipWindow, &player::PipWindow::closeRequested, this, &AppWindow::exitPip);
    connect(pipWindow, &player::PipWindow::escapePressed, this, [this] {
        if (pipActive)
            exitPip();
    });
    // The window's signal may come after the player has been destroyed; the pointer is then null
    // and pipToFullscreen() returns at once.
    QPointer<player::Player> moved(player);
    connect(pipWindow, &player::PipWindow::fullscreenRequested, this, [this, moved] { pipToFullscreen(moved); });
    connect(pipWindow, &player::PipWindow::edgeCursorChanged, player, &player::Player::setEdgeCursor);
    pipWindow->restoreGeometry();

    fillWindow(player, pipWindow);
    pipWindow->setContent(player);
    player->setLayoutFrozen(false);
    player->setPipAppearance(true);

    pipWindow->show();
    platform::setTopmost(pipWindow, true);
    pipWindow->raise();
    player->show();
    player->raise();
    showVideoAgain(player);

    pipActive = true;
    // Installed on the application, so Escape is seen whichever of its windows has the focus. Both
    // ways out of picture-in-picture, exitPip() and pipToFullscreen(), remove it.
    qApp->installEventFilter(this);
}

bool AppWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Escape closes the window only while the pointer is over it, and is then swallowed; otherwise
    // it goes on to its target. The pointer and a top-level window's frameGeometry() are both in
    // screen coordinates, so they compare directly.
    if (event->type() == QEvent::KeyPress && pipActive && pipWindow
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape
        && pipWindow->frameGeometry().contains(QCursor::pos())) {
        exitPip();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

QWidget *AppWindow::makeExitCover(const QRect &globalRect)
{
    // Has no parent, so the caller must see to its deletion, which removeCoverOnFirstFrame() does.
    // It is kept from taking activation or focus, since it only hides an area for a moment.
    auto *cover = new QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    cover->setObjectName(QStringLiteral("PlayerExitCover"));
    cover->setAttribute(Qt::WA_ShowWithoutActivating);
    cover->setAttribute(Qt::WA_OpaquePaintEvent);
    cover->setAutoFillBackground(true);
    cover->setFocusPolicy(Qt::NoFocus);
    QPalette pal = cover->palette();
    pal.setColor(QPalette::Window, QColor(theme::palette().videoBackground));
    cover->setPalette(pal);
    cover->setGeometry(globalRect);
    cover->show();
    platform::setTopmost(cover, true);
    platform::flushRepaint(cover);
    cover->raise();
    return cover;
}

void AppWindow::removeCoverOnFirstFrame(player::Player *player, QWidget *cover, int timeoutMs)
{
    auto drop = [cover] {
        cover->hide();
        cover->deleteLater();
    };
    // Frames keep coming, so this connection ends after the first. The cover is the context of
    // both connections: when it is deleted they go with it, as does the timer, its child.
    connect(player, &player::Player::framePresented, cover, drop, Qt::SingleShotConnection);
    auto *timer = new QTimer(cover);
    timer->setObjectName(QStringLiteral("PlayerExitCoverTimer"));
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, cover, drop);
    timer->start(timeoutMs);
}

void AppWindow::exitFullscreen()
{
    if (!fullscreenActive || !fullscreenHandOver.player)
        return;
    player::Player *player = fullscreenHandOver.player;
    if (fullscreenReturnsToPip) {
        fullscreenReturnsToPip = false;
        fullscreenToPip(player);
        return;
    }
    qCInfo(logger::lcPlayer()).noquote() << "fullscreen exit inline player";

    // Hides the page area where the video comes back until it has a picture.
    QWidget *cover = nullptr;
    // No cover when hidden in the tray or quitting: it is a window of its own and would stay in
    // sight where the main window is not.
    const bool trayHidden = property(kTrayHideProperty).toBool() || quitRequested;
    if (QWidget *placeholder = fullscreenHandOver.placeholder; placeholder && !trayHidden) {
        const QRect rect(placeholder->mapToGlobal(QPoint(0, 0)), placeholder->size());
        if (rect.isValid())
            cover = makeExitCover(rect);
    }

    // Hidden now but deleted only near the end: until the reparenting below, the player is its
    // child and would be deleted with it.
    if (fullscreenWindow)
        fullscreenWindow->hide();
    player->hideVideo();
    player->setLayoutFrozen(true);
    player->setVideoHidden(true);
    player->setFullscreenAppearance(false);

    PlayerHandOver &place = fullscreenHandOver;
    if (place.homeParent) {
        player->setParent(place.homeParent);
        auto *box = qobject_cast<QBoxLayout *>(place.homeLayout.data());
        if (box && place.index >= 0) {
            // With index 2, the player goes in at 2 and pushes the placeholder to 3; removing that
            // leaves the neighbours where they were.
            box->insertWidget(place.index, player, 0, place.alignment);
            if (place.placeholder) {
                box->removeWidget(place.placeholder);
                place.placeholder->deleteLater();
            }
        } else if (place.homeLayout) {
            if (place.placeholder) {
                place.homeLayout->removeWidget(place.placeholder);
                place.placeholder->deleteLater();
            }
            place.homeLayout->addWidget(player);
        }
        restoreSizes(player, place);
    }
    player->setLayoutFrozen(false);
    if (place.homeParent && place.homeParent->layout())
        place.homeParent->layout()->activate();

    // The nearest live pane or detail page above the player fits it again, as the room may have
    // changed while the player was away; the walk stops at the first match.
    for (QWidget *w = player->parentWidget(); w; w = w->parentWidget()) {
        if (auto *live = qobject_cast<ovui::LivePane *>(w)) {
            live->refitInlinePlayer();
            break;
        }
        if (auto *detail = qobject_cast<ovui::DetailPage *>(w)) {
            detail->fitInlinePlayer();
            break;
        }
    }

    player->updateGeometry();
    processNonInput();
    showVideoAgain(player);
    player->show();
    player->raise();
    player->update();
    player->repaint();
    if (place.homeParent) {
        place.homeParent->update();
        place.homeParent->repaint();
    }
    if (cover)
        removeCoverOnFirstFrame(player, cover, kCoverTimeoutMs);
    if (!player->config().keyboardShortcuts)
        player->setFocusPolicy(Qt::NoFocus);

    if (fullscreenWindow)
        fullscreenWindow->deleteLater();
    fullscreenActive = false;
    fullscreenHandOver = {};
    raise();
    activateWindow();
    nudgeCursor();
}

void AppWindow::exitPip()
{
    if (!pipActive || !pipHandOver.player)
        return;
    player::Player *player = pipHandOver.player;
    qCInfo(logger::lcPlayer()).noquote() << "pip exit";
    qApp->removeEventFilter(this);
    player->setLayoutFrozen(true);
    player->setVideoHidden(true);

    PlayerHandOver &place = pipHandOver;
    if (place.homeParent) {
        player->setParent(place.homeParent);
        if (place.homeLayout && place.index >= 0) {
            if (auto *box = qobject_cast<QBoxLayout *>(place.homeLayout.data()))
                box->insertWidget(place.index, player, 0, place.alignment);
            else
                place.homeLayout->addWidget(player);
            if (place.placeholder) {
                place.homeLayout->removeWidget(place.placeholder);
                place.placeholder->deleteLater();
            }
        } else {
            // With no slot in a layout, the player takes the whole client area of the main window.
            player->setGeometry(QRect(QPoint(0, 0), platform::clientSize(this)));
        }
        restoreSizes(player, place);
    }
    player->setLayoutFrozen(false);
    player->setPipAppearance(false);
    player->show();
    player->raise();
    showVideoAgain(player);

    pipActive = false;
    pipHandOver = {};
    if (pipWindow) {
        pipWindow->hide();
        pipWindow->deleteLater();
    }
    if (!fullscreenReturnsToPip) {
        if (isMinimized() || isHidden())
            showNormal();
        else
            show();
        raise();
        activateWindow();
    }
}

void AppWindow::fullscreenToPip(player::Player *player)
{
    qCInfo(logger::lcPlayer()).noquote() << "fullscreen to pip direct";
    // Copied rather than saved again: savePlace() would now record the full-screen window as the
    // player's home. This way the page, index and size limits reach exitPip() unchanged.
    pipHandOver = fullscreenHandOver;
    pipHandOver.placeholder = nullptr;
    if (pipHandOver.homeLayout && pipHandOver.index >= 0) {
        auto *placeholder = new player::PipPlaceholder(pipHandOver.homeParent);
        pipHandOver.placeholder = placeholder;
        // The full-screen stand-in still holds the index: the new one goes in front of it.
        insertPlaceholder(pipHandOver, placeholder, true,
                          fullscreenHandOver.placeholder ? fullscreenHandOver.placeholder->sizePolicy()
                                                         : player->sizePolicy());
        if (QWidget *old = fullscreenHandOver.placeholder) {
            pipHandOver.homeLayout->removeWidget(old);
            old->deleteLater();
        }
    }
    player->setLayoutFrozen(true);
    player->setVideoHidden(true);
    player->setFullscreenAppearance(false);
    // Kept until showInPipWindow() has taken the player out; deleting it sooner would delete the
    // player with it.
    QPointer<player::FullscreenWindow> oldWindow = fullscreenWindow;
    if (oldWindow)
        oldWindow->hide();
    fullscreenActive = false;
    fullscreenHandOver = {};
    showInPipWindow(player);
    if (oldWindow)
        oldWindow->deleteLater();
}

void AppWindow::pipToFullscreen(player::Player *player)
{
    if (!player)
        return;
    qCInfo(logger::lcPlayer()).noquote() << "pip to fullscreen direct";
    // The record and the placeholder in the page pass over as they are, so no new placeholder is
    // needed. Closing full screen then leads back to picture-in-picture, and exitPip() from there
    // to the page.
    fullscreenHandOver = pipHandOver;
    fullscreenReturnsToPip = true;
    qApp->removeEventFilter(this);
    player->setLayoutFrozen(true);
    player->setVideoHidden(true);
    pipActive = false;
    pipHandOver = {};
    QPointer<player::PipWindow> oldWindow = pipWindow;
    moveIntoFullscreenWindow(player);
    if (oldWindow) {
        oldWindow->hide();
        oldWindow->deleteLater();
    }
}

// Searches below the main window only; a player standing in the full-screen or picture-in-picture
// window is that window's child and is not listed.
QList<player::Player *> AppWindow::openPlayers() const
{
    QList<player::Player *> open;
    for (player::Player *p : findChildren<player::Player *>())
        if (!p->isShutDown() && p->isOpen())
            open.append(p);
    return open;
}

void AppWindow::suspendForTray()
{
    const QList<player::Player *> players = openPlayers();
    // Hides the picture only; nothing here pauses or stops playback.
    for (player::Player *p : players)
        p->setVideoHidden(true);
    qCInfo(logger::lcPlayer()).noquote() << QStringLiteral("suspend for tray count=%1").arg(players.size());
    platform::waitForCompositor();
}

void AppWindow::resumeAfterTray()
{
    const QList<player::Player *> players = openPlayers();
    for (player::Player *p : players) {
        p->setVideoHidden(false);
        p->repaintVideo();
    }
    qCInfo(logger::lcPlayer()).noquote() << QStringLiteral("resume after tray count=%1").arg(players.size());
    platform::waitForCompositor();
}

void AppWindow::shutdownAllPlayers()
{
    const QList<player::Player *> found = findChildren<player::Player *>();
    qCInfo(logger::lcPlayer()).noquote() << QStringLiteral("shutdown all count=%1").arg(found.size());
    // Events run between the phases and may delete a player, so weak pointers are kept and tested
    // before each use.
    QList<QPointer<player::Player>> players;
    for (player::Player *p : found)
        players.append(p);
    QPointer<player::Player> primary;
    // The first open player found. With none open, primary stays null and eachOther() takes them
    // all.
    for (player::Player *p : found)
        if (p->isOpen() && !p->isShutDown()) {
            primary = p;
            break;
        }
    auto settle = [] {
        platform::waitForCompositor();
        processNonInput();
        processNonInput();
    };
    // The primary first in each phase, so the picture the user watched ends first.
    auto eachOther = [&](auto step) {
        for (const QPointer<player::Player> &p : players)
            if (p && p != primary && !p->isShutDown())
                step(p.data());
    };
    if (primary && !primary->isShutDown()) {
        primary->prepareForShutdown();
        settle();
    }
    // Each phase ends for all players before the next begins: prepare, stop, then shut down the
    // engine. isShutDown() is asked again every time, as a player may have shut down meanwhile.
    eachOther([](player::Player *p) { p->prepareForShutdown(); });
    settle();
    if (primary && !primary->isShutDown())
        primary->stopForShutdown();
    eachOther([](player::Player *p) { p->stopForShutdown(); });
    if (primary && !primary->isShutDown())
        primary->shutdownEngine();
    eachOther([](player::Player *p) { p->shutdownEngine(); });
    // Gives events queued by the shutdown, and those they queue in turn, a bounded number of
    // rounds to be handled before returning.
    for (int i = 0; i < 12; ++i)
        processNonInput();
    qCInfo(logger::lcPlayer()).noquote() << "shutdown all complete";
}
