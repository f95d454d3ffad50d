#pragma once

// Keys of the "customize/" group. Stored in the user's INI file: never rename a key.
// "customize/<name>" holds the application-wide value; a playlist's own value
// sits under its group (settings::playlist::kCustomize).
namespace settings::customize {

inline constexpr char kGroup[] = "customize";

} // namespace settings::customize
