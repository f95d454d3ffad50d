#pragma once

// Texts of the detail pages: episode numbers, runtimes, meta lines and
// season labels. Every text is translated; none of them fails: absent or
// non-positive values are skipped or give an empty text.

#include <QString>

namespace xtreamcodes {
struct Episode;
}

namespace ovui::detail {

[[nodiscard]] QString episodeFallbackTitle(int number); // "Episode 3"
[[nodiscard]] QString untitledLabel();
[[nodiscard]] QString episodeBadgeLabel(int number);    // E07, E12, E123
// "1h 05m", "45m", "0m" below a minute; empty below 1 s.
[[nodiscard]] QString runtimeLabel(int seconds);
// The trimmed name, else "Season 3".
[[nodiscard]] QString seasonLabel(int number, const QString &name);
// Runtime, resolution, year and bitrate of an episode, joined by a middle dot.
[[nodiscard]] QString episodeMetaLine(const xtreamcodes::Episode &episode);
// The resolution part of the meta line for a picture height; empty at 0 or below.
[[nodiscard]] QString resolutionLabel(int height);

} // namespace ovui::detail
