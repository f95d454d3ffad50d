#pragma once

#include <QByteArray>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

// The main window's size and place as pure functions of the screen's
// available area, the frame the window manager adds and the saved state, so
// every rule is checked without a screen. Areas are std::nullopt when there
// is no screen at all.
namespace shell::sizing {

inline constexpr QSize kMinimumSize{1200, 680};
inline constexpr QSize kMaximumDefaultSize{1680, 960};
inline constexpr QSize kNoScreenUsable{1366, 768};
inline constexpr int kScreenMargin = 48;

// The available area less the margin in each direction, never negative; the
// fixed size without a screen.
[[nodiscard]] QSize usableArea(const std::optional<QRect> &available);

// 1200 x 680 unless the screen (less the frame) is smaller.
[[nodiscard]] QSize fittedMinimumSize(const std::optional<QRect> &available, QSize frameExtra);

// About four fifths of the usable area, between the minimum and the largest default.
[[nodiscard]] QSize defaultWindowSize(const std::optional<QRect> &primaryAvailable);

// Each dimension limited to the usable area.
[[nodiscard]] QSize clampToScreen(QSize size, const std::optional<QRect> &primaryAvailable);

// Top-left that centres a window of size plus frame in the available area.
[[nodiscard]] QPoint centredTopLeft(QSize size, QSize frameExtra, const QRect &available);

// A restored window whose top-left is off its screen keeps its size and is
// centred there; nullopt when it stays where it was.
[[nodiscard]] std::optional<QPoint> recentredTopLeft(const QRect &geometry, const QRect &available);

// The size that fits the available area once the frame is added; the same
// size when it already fits.
[[nodiscard]] QSize fitToArea(QSize size, QSize frameExtra, const QRect &available);

} // namespace shell::sizing
