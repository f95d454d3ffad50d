#pragma once

#include <QString>

namespace xtreamcodes {
struct Episode;
}

// Texts shared by the episode card, the now-playing panel and the series
// column. Translated in the context "ovui::detail".
namespace ovui::detail {

[[nodiscard]] QString episodeFallbackTitle(int number); // "Episode %1"
[[nodiscard]] QString untitledLabel();                  // "Untitled"
[[nodiscard]] QString episodeBadgeLabel(int number);    // E07, E12, E123
// Empty below 1 s; "1h 05m", "45m", "0m" under a minute.
[[nodiscard]] QString runtimeLabel(int seconds);
// The trimmed name, else "Season %1".
[[nodiscard]] QString seasonLabel(int number, const QString &name);
// Runtime, resolution, year and bitrate joined by "  ·  "; empty when none is known.
[[nodiscard]] QString episodeMetaLine(const xtreamcodes::Episode &episode);

} // namespace ovui::detail
