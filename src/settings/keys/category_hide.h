#pragma once

// Keys of the "category_hide/" group. Stored in the user's INI file: never rename a key.
namespace settings::category_hide {

// "category_hide/list/<id>/<api|m3u>": the hidden category keys of one playlist.
inline constexpr char kListGroup[] = "category_hide/list";

} // namespace settings::category_hide
