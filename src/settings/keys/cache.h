#pragma once

// Keys of the "cache/" group. Stored in the user's INI file: never rename a key.
namespace settings::cache {

inline constexpr char kGroup[] = "cache"; // every key below sits in it

inline constexpr char kImageRamMb[] = "cache/image_ram_mb"; // memory budget of decoded pictures, MiB; below 64 reads as 64
inline constexpr int kImageRamMbDefault = 256;
inline constexpr char kImageDiskMb[] = "cache/image_disk_mb"; // disk budget of the picture files, MiB; below 1: no pruning
inline constexpr int kImageDiskMbDefault = 2048;

} // namespace settings::cache
