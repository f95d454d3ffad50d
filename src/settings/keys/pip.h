#pragma once

#include <QSize>

// Keys of the "pip/" group. Stored in the user's INI file: never rename a key.
namespace settings::pip {

inline constexpr char kSize[] = "pip/size"; // QSize of the picture-in-picture window
inline constexpr QSize kSizeDefault{480, 270};
inline constexpr char kPos[] = "pip/pos"; // QPoint; absent: lower right of the work area

} // namespace settings::pip
