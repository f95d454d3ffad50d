#pragma once

// Keys of the "orvanto/forced_ua/" group: user agents the account service
// imposes. Stored in the user's INI file: never rename a key.
namespace settings::forced_ua {

inline constexpr char kGroup[] = "orvanto/forced_ua"; // "<group>/<part>"
inline constexpr char kApi[] = "api";
inline constexpr char kEpg[] = "epg";
inline constexpr char kImages[] = "images";
inline constexpr char kPlayer[] = "player";

} // namespace settings::forced_ua
