#pragma once
// Keys of the "ui/" group that the theme and the kit own. Stored in the user's
// INI file: never rename a key.
namespace theme::keys {
inline constexpr char kTheme[] = "ui/theme";              // "system" or a palette key
inline constexpr char kThemeDefault[] = "system";
inline constexpr char kThemeMode[] = "ui/theme_mode";     // older form: 0 light, 1 dark, else system
inline constexpr int kThemeModeDefault = 2;
inline constexpr char kColorScheme[] = "ui/color_scheme"; // accent key
inline constexpr char kColorSchemeDefault[] = "coral";
inline constexpr char kScreenshotButton[] = "ui/screenshot_button";
inline constexpr bool kScreenshotButtonDefault = false;
} // namespace theme::keys
