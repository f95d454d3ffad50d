#pragma once

#include <QString>

// The titled result column of the list screens; the free functions share one
// look with every list that scrolls inside such a screen.
namespace ovui::list_column {

// A transparent, frameless scroll area (and its viewport widget) with the
// kit's solid scroll bars; from the current palette.
[[nodiscard]] QString scrollAreaStyleSheet();

} // namespace ovui::list_column
