#pragma once

#include <QString>

namespace platform {

// Folder of the system's own libVLC (Debian: libvlc.so.5), empty when none is installed.
[[nodiscard]] QString systemVlcDir();
// That libVLC's plugin folder, empty when none is installed.
[[nodiscard]] QString systemVlcPluginsDir();

} // namespace platform

namespace platform {

// File names of libVLC 2/3's two libraries, as the engine folder or the
// system's library folders hold them.
[[nodiscard]] QString vlcCoreLibraryName();
[[nodiscard]] QString vlcLibraryName();
// The same for libVLC 4, whose engine folder holds them under their
// unversioned names.
[[nodiscard]] QString vlc4CoreLibraryName();
[[nodiscard]] QString vlc4LibraryName();

} // namespace platform

namespace platform {

// The libVLC argument that sends a multi-screen tile's sound to the desktop's
// default output (PulseAudio where its plugin is installed); empty: libVLC's
// own choice.
[[nodiscard]] QString tileAudioOutputArgument(const QString &pluginsDir);

} // namespace platform
