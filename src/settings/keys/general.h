#pragma once

// Keys of the "general/" group. Stored in the user's INI file: never rename a key.
// Qt writes this group as "[%General]", which reads back as "General/": read
// these keys through settings::readGeneral (settings/general.h), never directly.
namespace settings::general {

inline constexpr char kGroup[] = "general";
inline constexpr char kSingleInstance[] = "single_instance";
inline constexpr bool kSingleInstanceDefault = true;

} // namespace settings::general
