#pragma once

#include "player/engines/vlcoptions.h"

namespace orvanto::test {

// Real-libVLC tests play into a silent output: the build machine has no sound device.
inline void useDummyAudioOutput()
{
    player::VlcParams params = player::defaultVlcGlobalParams();
    params.append(player::VlcParam{"aout", "adummy"});
    player::saveVlcGlobalParams(params);
}

} // namespace orvanto::test
