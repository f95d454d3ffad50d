#pragma once

#include "player/engines/tracks.h"

#include <QString>
#include <QStringList>

// How the stream information card writes each value. Pure functions; "-" is
// the one placeholder of a missing value. Words are translated in the card's
// context, unit suffixes are not.
namespace player {

// 0 Live, 1 Movie, 2 Series, 3 Timeshift; anything else "-".
[[nodiscard]] QString streamTypeText(int type);
// The engine's statistics unit (8000 × value = kbps): "800 kbps", "4.8 Mbps"; ≤ 0 "-".
[[nodiscard]] QString formatBitrate(float value);
// "1 KiB" (rounded), "1.0 MiB", "1.00 GiB"; ≤ 0 "-".
[[nodiscard]] QString formatDataSize(qint64 bytes);
// "29.97 FPS", "25 FPS"; unless both are ≥ 1 "-".
[[nodiscard]] QString formatFrameRate(int num, int den);
// Display ratio from the frame size and the sample aspect, reduced: "16:9".
[[nodiscard]] QString formatAspectRatio(const TrackInfo &track);
// 1 "Mono", 2 "Stereo", 6 "5.1", 8 "7.1", 0 "-", others "%1 ch".
[[nodiscard]] QString formatChannels(int channels);
// "48 kHz", "44.1 kHz"; ≤ 0 "-".
[[nodiscard]] QString formatSampleRate(int hertz);
// "1920x1080"; unless both are ≥ 1 "-".
[[nodiscard]] QString formatResolution(int width, int height);
// Rounded, kept within 0..100: "100%".
[[nodiscard]] QString formatBufferPercent(float percent);

// The texts of the card's format rows, from the first video and the first
// audio track: resolution, aspect ratio, frame rate, video codec, audio codec,
// channels, sample rate. A codec the engine left empty stays empty (the card
// shows "-").
[[nodiscard]] QStringList trackDetailTexts(const StreamTracks &tracks);
// The texts of the card's statistics rows in row order: input bitrate, demux
// bitrate, buffer, dropped frames, displayed frames, lost audio buffers,
// stream health, decoded, data read. An invalid snapshot gives "-" for all.
[[nodiscard]] QStringList statsTexts(const StatsSnapshot &stats);

inline constexpr int kTrackDetailRows = 7;
inline constexpr int kStatsRows = 9;

} // namespace player
