/*
 * Passes the player's timer lengths and clock through process-wide values that tests can replace.
 */
#include "player/overlays/playertimers.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>
#include <limits>

namespace player {

namespace {
double g_scale = 1.0;
int g_held = 0;
std::function<qint64()> g_clock;
} // namespace

int timerInterval(int ms)
{
    // Compared with the unscaled length, so a hold wins over any scale.
    if (g_held > 0 && ms == g_held)
        return std::numeric_limits<int>::max();
    if (g_scale == 1.0)
        return ms;
    // 300 at 0.001 rounds to 0 and becomes 1, as a zero timer would fire continuously.
    return std::max(1, int(std::lround(ms * g_scale)));
}

void setTimerScaleForTests(double factor)
{
    g_scale = factor > 0 ? factor : 1.0;
}

void holdTimerLengthForTests(int ms)
{
    g_held = std::max(0, ms);
}

qint64 clockMs()
{
    return g_clock ? g_clock() : QDateTime::currentMSecsSinceEpoch();
}

void setClockForTests(std::function<qint64()> clock)
{
    g_clock = std::move(clock);
}

} // namespace player
