#pragma once

#include <QString>

namespace player {

// A free-text line from libVLC or Qt with every address in it masked, before it
// is logged or shown.
[[nodiscard]] QString redactLine(const QString &text);

} // namespace player
