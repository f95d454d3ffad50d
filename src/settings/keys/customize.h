#pragma once

// Keys of the "customize/" group. Stored in the user's INI file: never rename a key.
// "customize/<name>" holds the application-wide value; a playlist's own value
// sits under its group (settings::playlist::kCustomize).
namespace settings::customize {

inline constexpr char kGroup[] = "customize";

// Names under the group, read with iptv::customize::settingValue.
inline constexpr char kAutoPlayNextEpisode[] = "auto_play_next_episode"; // bool
inline constexpr bool kAutoPlayNextEpisodeDefault = false;
inline constexpr char kAutoNextLeadSecs[] = "auto_next_lead_secs"; // s before the end; 1..10 on read
inline constexpr int kAutoNextLeadSecsDefault = 1;
inline constexpr char kHistoryMinSecs[] = "history_min_secs"; // s played before an item enters the history; 1 at least
inline constexpr int kHistoryMinSecsDefault = 10;
inline constexpr char kConfirmClosePlayer[] = "confirm_close_player"; // bool: ask before closing a playing detail page
inline constexpr bool kConfirmClosePlayerDefault = true;
inline constexpr char kSearchResultLimit[] = "search_result_limit"; // per kind; below 1: no limit
inline constexpr int kSearchResultLimitDefault = 100;
inline constexpr char kHistoryRetention[] = "history_retention"; // entries kept per kind; below 1: all
inline constexpr int kHistoryRetentionDefault = 100;

} // namespace settings::customize
