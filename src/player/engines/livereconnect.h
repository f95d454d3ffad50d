#pragma once

namespace player {

struct LiveReconnectSettings {
    bool enabled = true;
    int maxAttempts = 3;   // 1 to 10 on load
    int delayMs = 1500;    // 500 to 10000 on load
};

[[nodiscard]] LiveReconnectSettings loadLiveReconnectSettings();
// Stored as given; the bounds apply at the next load.
// False when the write did not reach the settings file.
bool saveLiveReconnectSettings(const LiveReconnectSettings &settings);

} // namespace player
