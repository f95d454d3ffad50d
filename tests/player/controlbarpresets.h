/*
 * Builds control-bar configurations for tests, each returned by value so a caller can change its
 * copy freely.
 */
#pragma once

#include "player/playercontrolbar.h"

// The player's three control-bar presets (detail page, live TV, multi-screen tile).
namespace orvanto::test {

inline player::PlayerControlBar::Config detailPreset()
{
    player::PlayerControlBar::Config c;
    c.showPrevNext = false;
    c.showStop = true;
    c.restartOnPlayClick = true;
    c.showCast = true;
    c.episodesMode = true;
    c.showPip = true;
    c.gradientAlpha = 235;
    c.fullscreenGradientAlpha = 235;
    return c;
}

inline player::PlayerControlBar::Config livePreset()
{
    // Starts from the detail preset, so a change there reaches live TV too.
    player::PlayerControlBar::Config c = detailPreset();
    c.episodesMode = false;
    c.showChannelList = true;
    return c;
}

inline player::PlayerControlBar::Config tilePreset()
{
    // Starts from the Config defaults, not from the detail preset; fields not set here follow
    // those defaults.
    player::PlayerControlBar::Config c;
    c.showPrevNext = false;
    c.showRestart = true;
    c.showStop = true;
    c.showSettings = false;
    c.showSeekRow = false;
    c.gradientAlpha = 235;
    c.fullscreenGradientAlpha = 235;
    return c;
}

} // namespace orvanto::test
