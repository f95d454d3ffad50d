#pragma once

// Keys of the "trailer/" group. Stored in the user's INI file: never rename a key.
namespace settings::trailer {

// Hosts of the trailer site, comma-separated, compared without case. Only
// https addresses on these hosts (or a bare video id) reach the trailer window.
inline constexpr char kHosts[] = "trailer/hosts";
inline constexpr char kHostsDefault[] = "youtube.com,www.youtube.com,m.youtube.com,youtu.be,www.youtube-nocookie.com";

} // namespace settings::trailer
