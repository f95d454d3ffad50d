#pragma once

// Keys of the "multiscreen/" group. Stored in the user's INI file: never rename a key.
namespace settings::multiscreen {

inline constexpr char kSize[] = "multiscreen/size"; // QSize; absent: 72 % of the work area
inline constexpr char kPos[] = "multiscreen/pos";   // QPoint; absent: centred in the work area

} // namespace settings::multiscreen
