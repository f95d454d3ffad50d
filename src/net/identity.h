#pragma once

#include <QString>

namespace net {

// Identity texts of this client, shared by the application user agent and
// the account service's request headers.
[[nodiscard]] QString appVersion();       // the version compiled in, e.g. "4.3.0"
[[nodiscard]] QString platformName();     // "linux"
[[nodiscard]] QString deviceType();       // "desktop"
// "<width>x<height>" of the primary screen in device-independent pixels;
// "0x0" without a screen (or without a GUI application).
[[nodiscard]] QString screenResolution();

} // namespace net
