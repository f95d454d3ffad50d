#pragma once

#include <QStringList>

namespace platform {

// Families every font list ends with, so text renders where none of the
// preferred families is installed.
[[nodiscard]] QStringList uiFontFallbacks();
[[nodiscard]] QStringList monoFontFallbacks();

} // namespace platform
