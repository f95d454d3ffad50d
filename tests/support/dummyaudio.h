#pragma once

#include "player/engines/vlcoptions.h"

#include <QDir>
#include <QSettings>

namespace orvanto::test {

// Real-libVLC tests play into a silent output: the build machine has no sound device.
// Writes the settings: only inside a TestEnv, never into the user's home.
inline void useDummyAudioOutput()
{
    if (!QSettings().fileName().startsWith(QDir::tempPath() + QLatin1Char('/')))
        qFatal("useDummyAudioOutput before the test environment: %s", qPrintable(QSettings().fileName()));
    player::VlcParams params = player::defaultVlcGlobalParams();
    params.append(player::VlcParam{"aout", "adummy"});
    player::saveVlcGlobalParams(params);
}

} // namespace orvanto::test
