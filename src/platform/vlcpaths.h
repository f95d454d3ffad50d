#pragma once

#include <QString>

namespace platform {

// Folder of the system's own libVLC (Debian: libvlc.so.5), empty when none is installed.
[[nodiscard]] QString systemVlcDir();
// That libVLC's plugin folder, empty when none is installed.
[[nodiscard]] QString systemVlcPluginsDir();

} // namespace platform
