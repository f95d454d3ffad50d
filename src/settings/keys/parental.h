#pragma once

// Keys of the "parental/" group. Stored in the user's INI file: never rename a key.
namespace settings::parental {

inline constexpr char kPassword[] = "parental/password"; // stored protected
// "parental/locks/<id>/<api|m3u>": the locked category keys of one playlist.
inline constexpr char kLocksGroup[] = "parental/locks";
// "parental/unlock_timeout/<id>": minutes; below 1 asks every time.
inline constexpr char kUnlockTimeoutGroup[] = "parental/unlock_timeout";
inline constexpr int kUnlockMinutesDefault = 5;

} // namespace settings::parental
