#pragma once

#include <QStringList>

namespace typography {

// Once per process: the application font (interface families, 13 px, weight 400).
// Later calls do nothing.
void initialize();

// The interface font families, most preferred first; computed once.
[[nodiscard]] QStringList uiFamilies();

} // namespace typography
