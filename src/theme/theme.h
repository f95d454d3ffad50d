#pragma once

#include <QString>

namespace theme {

// Once at start-up, after the application object exists and before the first
// window: application style, stored theme key and accent, application palette.
void initialize();

// The stored theme key: "system", "light" or "dark".
[[nodiscard]] QString themeKey();

} // namespace theme
