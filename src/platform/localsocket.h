#pragma once

#include <QString>

namespace platform {

// Full address of a per-user local socket for a logical name such as
// "Orvanto.Singleton": a path in a folder only this user can enter, so another
// user's process can neither answer nor take the name. The folder is
// $XDG_RUNTIME_DIR when private, else <temp>/orvanto-<uid>, else
// orvanto-<uid> under the user's own cache folder, then data folder (a temp
// folder made or opened up by someone else is refused). Empty when none of
// them can be had (callers then run without the socket).
[[nodiscard]] QString localSocketAddress(const QString &logicalName);

} // namespace platform
