#pragma once

#include <QString>

namespace platform {

// Run-time loading of shared libraries that the program never links (libVLC).
// Loaded libraries are never unloaded: function pointers taken from them stay
// valid for the life of the process, also in callbacks that outlive their owner.

using LibraryHandle = void *;

// Loads the library at path (a bare file name searches the system's library
// folders); its symbols become visible to libraries loaded after it, so a
// libvlccore loaded first satisfies libvlc. Null on failure, with the loader's
// text in error when given.
[[nodiscard]] LibraryHandle loadLibrary(const QString &path, QString *error = nullptr);

// Address of an exported name, null when the library does not export it.
[[nodiscard]] void *resolveSymbol(LibraryHandle library, const char *name);

// Blocks the calling thread; used between load attempts only.
void sleepMilliseconds(int ms);

} // namespace platform
