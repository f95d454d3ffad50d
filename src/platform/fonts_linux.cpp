#include "platform/fonts.h"

namespace platform {

// DejaVu comes with every Debian desktop and covers most scripts.
QStringList uiFontFallbacks() { return {QStringLiteral("DejaVu Sans")}; }

QStringList monoFontFallbacks() { return {QStringLiteral("DejaVu Sans Mono")}; }

} // namespace platform
