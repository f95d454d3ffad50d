#pragma once

namespace iptv {

// Makes the INI file QSettings() uses private to the user: created empty with
// mode 0600 when missing, tightened when an earlier release left it (or its
// folder) open to others; the folder becomes 0700. QSettings keeps the mode of
// the file it rewrites, so this holds for the whole session. Call once at
// start, after the format and the application's names are set and before the
// first write. False when the file or its folder could not be made private.
bool makeSettingsFilePrivate();

} // namespace iptv
