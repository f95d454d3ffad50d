#pragma once

// Keys of the "window/" group. Stored in the user's INI file: never rename a key.
namespace settings::window {

inline constexpr char kGroup[] = "window"; // every key below sits in it

inline constexpr char kGeometry[] = "window/geometry"; // QWidget::saveGeometry bytes
inline constexpr char kMaximized[] = "window/maximized";
inline constexpr bool kMaximizedDefault = false;

} // namespace settings::window
