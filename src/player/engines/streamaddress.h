#pragma once

#include <QString>

namespace player {

// Whether libVLC may be handed this address. Addresses come from playlists
// and panels, and libVLC opens whatever its modules understand: local files,
// shares, capture devices, discs and its own control commands ("vlc://quit").
// Only the network schemes a stream arrives by pass:
//   http, https (HLS and DASH included), rtsp, rtmp and its variants (rtmps,
//   rtmpe, rtmpt, rtmpte, rtmpts), rtp, udp, mms, mmsh, mmst.
// The scheme is matched without regard to case and must be followed by "//"
// and, except for udp and rtp (where "@:port" listens on every interface),
// a host. Anything else is refused: another scheme, a bare path, no scheme,
// an access/demux pair ("http/ts://"), leading blanks, control characters.
// Pure; any thread.
[[nodiscard]] bool isPlayableAddress(const QString &address);

} // namespace player
