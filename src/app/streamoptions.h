#pragma once

// libVLC media options that an M3U entry may carry to the player. A playlist
// is outside input: its #EXTVLCOPT lines and "|" suffixes could otherwise
// ask libVLC to write the stream to a file (":sout=..."), read local files or
// load other modules. Only options on a known-safe list pass, each as
// ":name=value"; everything else stays stored and unused.

#include <QStringList>

namespace storage {
struct M3uChannelRow;
}

namespace app {

[[nodiscard]] QStringList m3uEntryMediaOptions(const storage::M3uChannelRow &row);

// The playlist's options with an entry's own laid over them: an option the
// entry sets replaces the playlist's of the same name, except the user agent
// while one is forced (agentForced), which stays the playlist's.
[[nodiscard]] QStringList withEntryMediaOptions(const QStringList &playlistOptions, const QStringList &entryOptions,
                                                bool agentForced);

} // namespace app
