#pragma once

#include <QString>

namespace platform {

// Full address of a per-user local socket for a logical name such as
// "Orvanto.Singleton": a path in a folder only this user can enter, so another
// user's process can neither answer nor take the name. Empty when no such
// folder can be had (callers then run without the socket).
[[nodiscard]] QString localSocketAddress(const QString &logicalName);

} // namespace platform
