#pragma once

// Keys of one playlist's groups, "orvanto/playlist/<id>/<group>/<name>"; build
// them with settings::playlistKey (settings/playlistgroup.h). Stored in the
// user's INI file: never rename a key. Defaults are the initialisers of the
// records in settings/playlistsettings.h.
namespace settings::playlist {

inline constexpr char kRoot[] = "orvanto/playlist";

inline constexpr char kEpg[] = "epg";
inline constexpr char kEpgSource[] = "source"; // "internal" or "external"
inline constexpr char kEpgUrl[] = "url";
inline constexpr char kEpgRefreshHours[] = "refresh_hours";
inline constexpr char kEpgShiftHours[] = "shift_hours";
inline constexpr char kEpgEnabled[] = "enabled";
inline constexpr char kEpgShowOnCards[] = "show_on_cards";
inline constexpr char kEpgTzOffsetMinutes[] = "tz_offset_minutes";

inline constexpr char kConnection[] = "connection";
inline constexpr char kStreamFormat[] = "stream_format";
inline constexpr char kHostSource[] = "host_source";
inline constexpr char kUaXtream[] = "ua_xtream";
inline constexpr char kUaEpg[] = "ua_epg";
inline constexpr char kUaImages[] = "ua_images";
inline constexpr char kUaPlayer[] = "ua_player";
inline constexpr char kTimeoutXtream[] = "timeout_xtream"; // seconds; absent: the kind's default
inline constexpr char kTimeoutEpg[] = "timeout_epg";
inline constexpr char kTimeoutImages[] = "timeout_images";

inline constexpr char kCache[] = "cache";
inline constexpr char kCacheRefreshHours[] = "refresh_hours";
inline constexpr char kRefreshOnEveryOpen[] = "refresh_on_every_open";
inline constexpr char kSilentSync[] = "silent_sync";

inline constexpr char kMode[] = "mode";
inline constexpr char kApiSupport[] = "api_support";

// libVLC media options: an array of {key, value} under "params", used once "seeded" is true.
inline constexpr char kMedia[] = "media";
inline constexpr char kMediaParams[] = "params";
inline constexpr char kMediaSeeded[] = "seeded";

// The player's picture and sound settings of the playlist. Loaded only once
// "seeded" is true, which a save writes last.
inline constexpr char kVideoSettings[] = "videosettings";
inline constexpr char kVideoSeeded[] = "seeded";
inline constexpr char kVideoAspect[] = "aspect";
inline constexpr char kVideoCrop[] = "crop";
inline constexpr char kVideoAdjustOn[] = "adjustOn";
inline constexpr char kVideoDeinterlace[] = "deinterlace";
inline constexpr char kVideoDeinterlaceState[] = "deinterlaceState"; // absent: 1 with a mode, else -1
inline constexpr char kVideoEqEnabled[] = "eq/enabled";
inline constexpr char kVideoEqPreset[] = "eq/preset";
inline constexpr char kVideoEqPreamp[] = "eq/preamp";
inline constexpr char kVideoAdjust[] = "adjust";   // subgroup: option number -> factor
inline constexpr char kVideoEqBands[] = "eqBands"; // array of {v: gain in dB}
inline constexpr char kVideoEqBandValue[] = "v";

// Watch progress: whether movies and episodes offer to resume.
inline constexpr char kWatch[] = "watch";
inline constexpr char kResumeEnabled[] = "resume_enabled";
inline constexpr bool kResumeEnabledDefault = true;

// The playlist's own "customize/<name>" values, over the application-wide ones.
inline constexpr char kCustomize[] = "customize";

} // namespace settings::playlist
