#pragma once

// Keys of the "ui/" group. Stored in the user's INI file: never rename a key.
namespace settings::ui {

inline constexpr char kGroup[] = "ui"; // every key below sits in it

inline constexpr char kLanguage[] = "ui/language"; // absent: the system's language
inline constexpr char kTheme[] = "ui/theme";       // "system" or a palette key ("light", "dark" …)
inline constexpr char kThemeDefault[] = "system";
// Older builds' theme as a number (0 light, 1 dark, 2 system); read once to carry it over.
inline constexpr char kThemeMode[] = "ui/theme_mode";
inline constexpr int kThemeModeDefault = 2;
inline constexpr char kColorScheme[] = "ui/color_scheme"; // accent key
inline constexpr char kColorSchemeDefault[] = "coral";
inline constexpr char kScreenshotButton[] = "ui/screenshot_button"; // the floating capture button shown
inline constexpr bool kScreenshotButtonDefault = false;

} // namespace settings::ui
