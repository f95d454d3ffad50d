#pragma once

// Keys of the "general/" group. Stored in the user's INI file: never rename a key.
// Qt writes this group as "[%General]", which reads back as "General/": read
// these keys through settings::readGeneral (settings/general.h), never directly.
namespace settings::general {

inline constexpr char kGroup[] = "general";
inline constexpr char kQtGroup[] = "General"; // the same keys as an older write left them
inline constexpr char kSingleInstance[] = "single_instance";
inline constexpr bool kSingleInstanceDefault = true;
inline constexpr char kCloseToTray[] = "close_to_tray"; // closing hides the window to the notification area
inline constexpr bool kCloseToTrayDefault = false;
inline constexpr char kConfirmBeforeQuit[] = "confirm_before_quit"; // asked on the dashboard and playlist page
inline constexpr bool kConfirmBeforeQuitDefault = true;

} // namespace settings::general
