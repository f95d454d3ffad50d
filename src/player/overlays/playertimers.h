#pragma once

namespace player {

// Every player timer takes its interval through this, so tests can shrink
// them instead of waiting for real seconds. GUI thread.
[[nodiscard]] int timerInterval(int ms);

// 1.0 for the real intervals; tests pass e.g. 0.001. Values at or below 0 reset to 1.
void setTimerScaleForTests(double factor);

} // namespace player
