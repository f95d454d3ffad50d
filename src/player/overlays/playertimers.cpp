#include "player/overlays/playertimers.h"

#include <algorithm>
#include <cmath>

namespace player {

namespace {
double g_scale = 1.0;
}

int timerInterval(int ms)
{
    if (g_scale == 1.0)
        return ms;
    return std::max(1, int(std::lround(ms * g_scale)));
}

void setTimerScaleForTests(double factor)
{
    g_scale = factor > 0 ? factor : 1.0;
}

} // namespace player
