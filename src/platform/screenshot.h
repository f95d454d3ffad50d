#pragma once

#include <QString>

namespace platform {

// Where window screenshots go: the user's pictures folder (the desktop when
// there is none) followed by the product's name ("/Orvanto"). Not created here.
[[nodiscard]] QString screenshotFolder();

} // namespace platform
