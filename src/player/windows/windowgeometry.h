#pragma once

#include <QList>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

// Geometry of the player's own windows, free of widgets so every rule can be
// checked by table. Rectangles use Qt's inclusive right and bottom.
namespace player {

// What a press on the picture-in-picture window grabs: edges as bits, corners
// combine two (5 top-left, 6 top-right, 9 bottom-left, 10 bottom-right).
enum PipGrab : int { GrabNone = 0, GrabLeft = 1, GrabRight = 2, GrabTop = 4, GrabBottom = 8, GrabMove = 16 };

inline constexpr int kPipEdgeGrab = 8;   // px of every edge that resizes
inline constexpr int kPipMinWidth = 448; // height follows from the aspect
inline constexpr double kPipDefaultAspect = 16.0 / 9.0;
inline constexpr int kPipKeepVisibleX = 96;  // px left on the work area sideways
inline constexpr int kPipKeepVisibleY = 48;  // px left above the work area's last row
inline constexpr int kPipSnapDistance = 20;  // edges closer than this snap flush
inline constexpr int kPipCornerInset = 32;   // default placement from the lower right

// The grab zone of a point in window coordinates.
[[nodiscard]] int pipGrabZone(const QPoint &p, const QSize &window);
// The cursor announced for a zone; arrow for a move or anything unknown.
[[nodiscard]] Qt::CursorShape pipCursorForZone(int zone);
// 448 wide, the height from the aspect (nearest integer); a non-positive aspect counts as 16:9.
[[nodiscard]] QSize pipMinimumSize(double aspect);
// The top-left of a drag, held so part of the window stays on the work area.
[[nodiscard]] QPoint pipClampMove(const QPoint &topLeft, const QSize &size, const QRect &available);
// The geometry of an edge drag from start by delta with width / height held at aspect.
[[nodiscard]] QRect pipResize(const QRect &start, int edgeMode, const QPoint &delta, double aspect);
// Edges within the snap distance of the work area's move onto it; size unchanged.
[[nodiscard]] QRect pipSnap(const QRect &geometry, const QRect &available);

struct PipPlacement {
    QRect geometry;
    double aspect = kPipDefaultAspect; // width / height of the restored size
};
// Size from the stored one (raised to the minimum for aspect), position from the
// stored one when it touches a screen, else the work area's lower right, 32 px in.
[[nodiscard]] PipPlacement pipRestoredPlacement(const QSize &storedSize, const std::optional<QPoint> &storedPos,
                                                const QRect &workArea, const QList<QRect> &screens, double aspect);

inline constexpr int kMultiScreenTileLimit = 4;
inline constexpr QSize kMultiScreenEmptyMinimum{640, 420};
inline constexpr QSize kMultiScreenTileMinimum{576, 324}; // one tile column; two make 1152
inline constexpr double kMultiScreenDefaultShare = 0.72;  // of the work area, per direction

struct GridCell {
    int row = 0;
    int column = 0;
    friend bool operator==(const GridCell &, const GridCell &) = default;
};
// One column for a single tile, two otherwise.
[[nodiscard]] int multiScreenColumns(int count);
[[nodiscard]] int multiScreenRows(int count);
// Tiles fill rows left to right in list order.
[[nodiscard]] GridCell multiScreenCell(int index, int count);
// The window's minimum for count tiles in a grid with these margins and spacing.
[[nodiscard]] QSize multiScreenMinimumSize(int count, const QMargins &margins, int spacing);
// Stored size (72 % of the work area when invalid) raised to the minimum; the
// stored position when it touches a screen, else centred in the work area.
[[nodiscard]] QRect multiScreenRestoredGeometry(const QSize &storedSize, const std::optional<QPoint> &storedPos,
                                                const QRect &workArea, const QList<QRect> &screens,
                                                const QSize &minimum);

// Whether the rectangle touches the available area of any screen.
[[nodiscard]] bool onAnyScreen(const QRect &rect, const QList<QRect> &screens);

} // namespace player
