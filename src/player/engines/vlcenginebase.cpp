/*
 * Works out the shape in which a stream's picture is shown from its track sizes.
 */
#include "player/engines/vlcenginebase.h"

#include <algorithm>

namespace player {

float sourceAspectOf(const StreamTracks &tracks)
{
    for (const TrackInfo &t : tracks) {
        // 720x576 with sample aspect 16:11 gives 11520 / 6336, about 1.82; an unset part counts as
        // 1.
        if (t.width > 0 && t.height > 0)
            return float(double(t.width) * std::max(t.sarNum, 1) / (double(t.height) * std::max(t.sarDen, 1)));
    }
    return 0;
}

} // namespace player
