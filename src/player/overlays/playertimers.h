#pragma once

#include <QtGlobal>

#include <functional>

namespace player {

// Every player timer takes its interval through this, so tests can shrink
// them instead of waiting for real seconds. GUI thread.
[[nodiscard]] int timerInterval(int ms);

// 1.0 for the real intervals; tests pass e.g. 0.001. Values at or below 0 reset to 1.
void setTimerScaleForTests(double factor);

// Tests: while held, timers of this real length start with no end in sight,
// so the test, not the machine's load, decides whether that moment comes (a
// connect watchdog while the test waits for the engine). 0 releases.
void holdTimerLengthForTests(int ms);

// Milliseconds since the epoch, for the player's own clocks (seek-step timing).
[[nodiscard]] qint64 clockMs();

// Tests: the clock answers from clock; an empty function restores the real one.
void setClockForTests(std::function<qint64()> clock);

} // namespace player
