#pragma once

// Keys of the "logging/" group. Stored in the user's INI file: never rename a key.
namespace settings::logging {

inline constexpr char kGroup[] = "logging"; // every key below sits in it

inline constexpr char kLevel[] = "logging/level"; // 1 (errors only) .. 5 (verbose)
inline constexpr int kLevelDefault = 3;

} // namespace settings::logging
