#pragma once

// Keys of the "player/" group that the engines read; they join the group's
// shared key header once it exists. Stored in the user's INI file: never rename.
namespace player::keys {
inline constexpr char kCastEnabled[] = "player/cast_enabled"; // default false
inline constexpr bool kCastEnabledDefault = false;
inline constexpr char kUseVlc4[] = "player/use_vlc4";         // missing reads as false
} // namespace player::keys
