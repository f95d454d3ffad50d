#pragma once

class QSettings;

namespace iptv {

// Writes out what the object holds and says whether it reached the file. A
// full disk or an unwritable folder only leaves an error status behind, so a
// save that skips this loses the user's choice without a word. Logs the
// failure with what names the write. Same thread as the object.
[[nodiscard]] bool settingsWritten(QSettings &s, const char *what);

} // namespace iptv
