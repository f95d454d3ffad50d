#pragma once

// Keys of the "import/" group. Stored in the user's INI file: never rename a key.
namespace settings::import {

inline constexpr char kLegacyPrompted[] = "import/legacy_prompted"; // the older product's accounts were offered once
inline constexpr bool kLegacyPromptedDefault = false;

} // namespace settings::import
