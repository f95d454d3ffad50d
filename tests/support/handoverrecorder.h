#pragma once

#include "player/handoverhost.h"

#include <QList>

#include <algorithm>

namespace orvanto::test {

// Stands in for the main window a screen hands its player to: records each
// full-screen and picture-in-picture request in order and moves nothing.
// Header-only; the test links the player area.
class HandoverRecorder : public player::HandoverHost {
public:
    enum Ask : int { Fullscreen, Pip };
    struct Call {
        Ask ask = Fullscreen;
        player::Player *player = nullptr;
    };

    void toggleFullscreen(player::Player *player) override { calls.append({Fullscreen, player}); }
    void togglePip(player::Player *player) override { calls.append({Pip, player}); }

    [[nodiscard]] int count(Ask ask) const
    {
        return int(std::count_if(calls.cbegin(), calls.cend(), [ask](const Call &c) { return c.ask == ask; }));
    }

    QList<Call> calls;
};

} // namespace orvanto::test
