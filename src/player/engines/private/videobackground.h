#pragma once

#include "theme/palette.h"

#include <QColor>

namespace player {

// The palette's video background; read on every render so a theme change
// reaches the next frame. GUI thread.
[[nodiscard]] inline QColor videoBackground()
{
    return QColor(theme::palette().videoBackground);
}

} // namespace player
