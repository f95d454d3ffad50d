#pragma once

#include <QColor>

namespace player {

// The theme palette's video background role (black in every palette); read
// on every render so a theme change reaches the next frame.
[[nodiscard]] inline QColor videoBackground()
{
    return QColor(QStringLiteral("#000000"));
}

} // namespace player
