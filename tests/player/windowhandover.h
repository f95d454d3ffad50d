#pragma once

// The main window's side of moving a player into the picture-in-picture and
// full-screen windows and back, in the player's documented order, for tests
// that carry a player between windows without the main window.

#include "player/player.h"
#include "player/windows/fullscreenwindow.h"
#include "player/windows/pipwindow.h"

#include <QBoxLayout>
#include <QGuiApplication>
#include <QScreen>

namespace orvanto::test {

// A page holding a player in its layout, as the live pane does.
struct HandOverPage {
    QWidget page;
    QVBoxLayout *layout = nullptr;
    player::Player *player = nullptr;
    player::PipPlaceholder *placeholder = nullptr;

    explicit HandOverPage(const player::Player::Config &config)
    {
        layout = new QVBoxLayout(&page);
        layout->setContentsMargins(12, 12, 12, 12);
        player = new player::Player(config, &page);
        layout->addWidget(player);
    }

    void intoPip(player::PipWindow *window)
    {
        player->setLayoutFrozen(true);
        player->setVideoHidden(true);
        placeholder = new player::PipPlaceholder(&page);
        layout->replaceWidget(player, placeholder);
        placeholder->show();
        window->restoreGeometry();
        player->setParent(window);
        player->setMinimumSize(0, 0);
        player->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        window->setContent(player);
        player->setLayoutFrozen(false);
        player->setPipAppearance(true);
        QObject::connect(window, &player::PipWindow::edgeCursorChanged, player, &player::Player::setEdgeCursor);
        window->show();
        window->raise();
        player->show();
        player->raise();
        showVideoAgain();
    }

    // The last steps of every move: the video back, re-seated, drawn and laid out.
    void showVideoAgain()
    {
        player->setVideoHidden(false);
        player->reattachRender();
        player->repaintVideo();
        player->refreshLayout();
    }

    // The player back in the page's layout where the placeholder stood.
    void backIntoPage()
    {
        player->setParent(&page);
        layout->replaceWidget(placeholder, player);
        delete placeholder;
        placeholder = nullptr;
    }

    void outOfPip(player::PipWindow *window)
    {
        player->setLayoutFrozen(true);
        player->setVideoHidden(true);
        backIntoPage();
        layout->activate();
        player->setLayoutFrozen(false);
        player->setPipAppearance(false);
        player->show();
        player->raise();
        showVideoAgain();
        window->hide();
    }

    void intoFullscreen(player::FullscreenWindow *window)
    {
        player->setLayoutFrozen(true);
        player->setVideoHidden(true);
        placeholder = new player::PipPlaceholder(&page); // any stand-in keeps the page's layout
        layout->replaceWidget(player, placeholder);
        window->setGeometry(page.screen() ? page.screen()->geometry() : QRect(0, 0, 1280, 720));
        player->setParent(window);
        player->setFullscreenAppearance(true);
        window->setContent(player);
        player->setGeometry(window->rect());
        player->setLayoutFrozen(false);
        window->show();
        window->raise();
        window->activateWindow();
        player->show();
        player->raise();
        player->setFocusPolicy(Qt::StrongFocus);
        player->setFocus(Qt::OtherFocusReason);
        showVideoAgain();
    }

    void outOfFullscreen(player::FullscreenWindow *window)
    {
        player->hideVideo();
        player->setLayoutFrozen(true);
        player->setVideoHidden(true);
        player->setFullscreenAppearance(false);
        backIntoPage();
        player->setLayoutFrozen(false);
        layout->activate();
        showVideoAgain();
        player->show();
        player->raise();
        player->setFocusPolicy(Qt::NoFocus);
        window->hide();
    }
};

} // namespace orvanto::test
