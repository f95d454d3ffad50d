#pragma once

#include "storage/records.h"

#include <QPointer>

#include <functional>

class QObject;
class QPoint;
class QWidget;

namespace player {
class Player;
}
namespace storage {
class PlaylistDb;
}

namespace ovui {

class EpgGuideDrawer;
class InlinePopupMenu;

// What the channel menu reads about its row when it opens.
struct LiveChannelMenuFacts {
    bool hasPlayer = false;
    bool isPlayingRow = false; // the row's xtream id is above 0 and the inline player's
    int playerState = 0;       // player::Player::PlaybackState; Idle without a player
    bool isFavorite = false;
    bool hasGuide = false;     // a guide id with a current or a next programme

    // Connecting, Playing, Paused or Buffering.
    [[nodiscard]] bool playerActive() const;
};

// Where the menu's entries lead; the live pane fills it with its own signals.
struct LiveChannelMenuTargets {
    QObject *owner = nullptr; // deferred steps are bound to it and dropped with it
    QPointer<player::Player> player;
    storage::PlaylistDb *db = nullptr; // not owned
    QPointer<EpgGuideDrawer> drawer;
    std::function<void(const storage::ContentRow &)> contentSelected;
    std::function<void(const storage::ContentRow &)> multiScreenRequested;
    std::function<void(const storage::ContentRow &)> streamInfoRequested;
    std::function<void()> favoritesChanged;
};

// The right-click menu of a live channel row. GUI thread.
namespace live_channel_menu {

[[nodiscard]] LiveChannelMenuFacts readFacts(const storage::ContentRow &row, int playingId,
                                             const player::Player *player, const storage::PlaylistDb *db,
                                             qint64 nowUtc);

// The menu for the row, a child popup of the list that deletes itself when
// closed; null for a row whose xtream id is not above 0. Every entry acts on
// its own copy of the row.
[[nodiscard]] InlinePopupMenu *build(QWidget *list, const storage::ContentRow &row, const LiveChannelMenuFacts &facts,
                                     const LiveChannelMenuTargets &targets);

// build, then shown at the point (list coordinates), kept on the screen.
InlinePopupMenu *show(QWidget *list, const QPoint &listPos, const storage::ContentRow &row,
                      const LiveChannelMenuFacts &facts, const LiveChannelMenuTargets &targets);

} // namespace live_channel_menu

} // namespace ovui
