#pragma once

#include <functional>

class QObject;

namespace player {

class Player;

// The window that owns the full-screen and picture-in-picture windows, as a
// screen holding a player sees it. The window hands itself to the playlist
// page once; the panes and detail pages call it directly when their player
// asks to move. A null player does nothing.
class HandoverHost {
public:
    virtual ~HandoverHost();

    // Full screen for this player, or back when it is the one in full screen.
    virtual void toggleFullscreen(Player *player) = 0;
    // Picture-in-picture for this player (straight from full screen), or back
    // when it is the one in picture-in-picture.
    virtual void togglePip(Player *player) = 0;
};

// Sends the player's full-screen and picture-in-picture requests to the host
// `host` answers when they come (it may change meanwhile, and may be null),
// for as long as `context` lives.
void forwardHandoverRequests(Player *player, QObject *context, std::function<HandoverHost *()> host);

} // namespace player
