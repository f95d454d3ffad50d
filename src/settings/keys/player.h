#pragma once

// Keys of the "player/" group. Stored in the user's INI file: never rename a key.
// Defaults of the reconnect and subtitle keys are the initialisers of their records.
namespace settings::player {

inline constexpr char kGroup[] = "player"; // every key below sits in it

inline constexpr char kVlcVersion[] = "player/vlc_version";
inline constexpr char kVlcVersionDefault[] = "3.0.23";
inline constexpr char kVlcLogLevel[] = "player/vlc_log_level"; // 0..4
inline constexpr int kVlcLogLevelDefault = 2;
// An array of {key, value}; read only once the seeded flag is set.
inline constexpr char kVlcGlobalParams[] = "player/vlc_global_params";
inline constexpr char kVlcGlobalSeeded[] = "player/vlc_global_seeded";
// One-time migrations of the stored global parameters, done when true.
inline constexpr char kVlcGlobalAoutStripped[] = "player/vlc_global_aout_stripped";
inline constexpr char kVlcGlobalIpv4Seeded[] = "player/vlc_global_ipv4_seeded";
// Fields of one kVlcGlobalParams (or per-playlist media) array entry.
inline constexpr char kParamKey[] = "key";
inline constexpr char kParamValue[] = "value";

inline constexpr char kLiveReconnectEnabled[] = "player/livereconnect/enabled";
inline constexpr char kLiveReconnectMaxAttempts[] = "player/livereconnect/max_attempts";
inline constexpr char kLiveReconnectDelayMs[] = "player/livereconnect/delay_ms";

inline constexpr char kSubtitleCustomEnabled[] = "player/subtitles/custom_enabled";
inline constexpr char kSubtitleFontFamily[] = "player/subtitles/font_family";
inline constexpr char kSubtitleRelFontSize[] = "player/subtitles/rel_font_size";
inline constexpr char kSubtitleTextColor[] = "player/subtitles/text_color";
inline constexpr char kSubtitleOutlineThickness[] = "player/subtitles/outline_thickness";
inline constexpr char kSubtitleOutlineColor[] = "player/subtitles/outline_color";
inline constexpr char kSubtitleBackgroundOpacity[] = "player/subtitles/background_opacity";
inline constexpr char kSubtitleBackgroundColor[] = "player/subtitles/background_color";

inline constexpr char kCastEnabled[] = "player/cast_enabled"; // renderer discovery for casting
inline constexpr bool kCastEnabledDefault = false;
inline constexpr char kVolume[] = "player/volume";        // 0..125; 0 or below: muted
inline constexpr int kVolumeDefault = 100;
inline constexpr char kUseVlc4[] = "player/use_vlc4";         // a missing key reads as false

} // namespace settings::player
