#pragma once

// Keys of the "render/" group. Stored in the user's INI file: never rename a key.
namespace settings::render {
inline constexpr char kGroup[] = "render"; // every key below sits in it
inline constexpr char kColorSpace[] = "render/color_space";   // "601", "709" or "2020"; anything else reads as 709
inline constexpr char kColorSpaceDefault[] = "709";
inline constexpr char kColorRange[] = "render/color_range";   // exactly "full" for full range; else limited
}
