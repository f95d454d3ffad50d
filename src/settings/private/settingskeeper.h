#pragma once

class QSettings;

namespace iptv::detail {

// Qt drops its parsed copy of a large settings file as soon as the last
// QSettings over it is gone, so every short-lived object would parse the whole
// file again (milliseconds with a few hundred playlists). Keeping one object
// over the same file alive keeps Qt's shared copy; Qt still checks the file on
// every new object and re-reads it after outside changes. Any thread.
void keepParsed(const QSettings &current);

} // namespace iptv::detail
