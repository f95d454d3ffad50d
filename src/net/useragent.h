#pragma once

#include <QString>

namespace net {

// Request kinds. Their texts name the parts of the forced user agents; a
// value outside the list is treated as App.
enum RequestKind : int {
    App = 0,    // account service, discovery, token exchange, speed test, avatar
    Api = 1,    // panel requests and M3U downloads
    Epg = 2,    // guide downloads and their HEAD probes
    Images = 3, // image cache
    Player = 4, // the stream itself (only its user agent comes from here)
};

// "app", "api", "epg", "images", "player"; "app" for any unknown value.
[[nodiscard]] QString kindName(RequestKind kind);

// "<application name>/<version> (<platform>; <device type>)", built once.
[[nodiscard]] QString appUserAgent();
// The fixed product agent for Api, Epg, Images and Player; appUserAgent() otherwise.
[[nodiscard]] QString defaultUserAgent(RequestKind kind);
// Forced value of the kind's part, else the playlist's override, else the
// default; App always gets appUserAgent(). Reads the settings on every call.
[[nodiscard]] QString resolveUserAgent(RequestKind kind, const QString &publicId);

// Milliseconds; 0 means no transfer time-out.
[[nodiscard]] int defaultTimeoutMs(RequestKind kind);
// The playlist's stored time-out (seconds) times 1000, or the default when
// it is below 1 or there is no playlist.
[[nodiscard]] int timeoutMsFor(RequestKind kind, const QString &publicId);

} // namespace net
