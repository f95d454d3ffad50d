/*
 * Pure calculations for placing and sizing the picture-in-picture and multi-screen windows; no
 * state is kept between calls. A picture-in-picture drag goes from grab zone to clamped move or
 * aspect-held resize, then to the snap. Both restore functions share one pattern: take the stored
 * size or a default, raise it to the minimum, and keep the stored position only if the resulting
 * rectangle meets a screen. The grid functions all build on the column count.
 */
#include "player/windows/windowgeometry.h"

#include <QtMath>

#include <algorithm>
#include <cstdlib>

namespace player {

namespace {

// Written as "greater than zero" so that NaN falls back to the default as well as zero and
// negative values.
double saneAspect(double aspect) { return aspect > 0 ? aspect : kPipDefaultAspect; }

} // namespace

// Left is tested before right and top before bottom, so the first wins where zones overlap. In a
// 480 x 270 window the point (4, 265) gives left plus bottom, 9. GrabNone is only the starting
// value: a point at no edge returns GrabMove.
int pipGrabZone(const QPoint &p, const QSize &window)
{
    int horizontal = GrabNone;
    if (p.x() <= kPipEdgeGrab)
        horizontal = GrabLeft;
    else if (p.x() >= window.width() - kPipEdgeGrab)
        horizontal = GrabRight;
    if (p.y() <= kPipEdgeGrab)
        return horizontal | GrabTop;
    if (p.y() >= window.height() - kPipEdgeGrab)
        return horizontal | GrabBottom;
    return horizontal ? horizontal : GrabMove;
}

Qt::CursorShape pipCursorForZone(int zone)
{
    switch (zone) {
    case GrabLeft:
    case GrabRight:
        return Qt::SizeHorCursor;
    case GrabTop:
    case GrabBottom:
        return Qt::SizeVerCursor;
    case GrabLeft | GrabTop:
    case GrabRight | GrabBottom:
        return Qt::SizeFDiagCursor;
    case GrabRight | GrabTop:
    case GrabLeft | GrabBottom:
        return Qt::SizeBDiagCursor;
    default:
        return Qt::ArrowCursor;
    }
}

QSize pipMinimumSize(double aspect) { return {kPipMinWidth, qRound(kPipMinWidth / saneAspect(aspect))}; }

// The top may not go above the work area, while the sides and bottom may hang over. For a 480 px
// wide window on (0, 0, 1920, 1040), x stays within -384 to 1823 and y within 0 to 991.
QPoint pipClampMove(const QPoint &topLeft, const QSize &size, const QRect &available)
{
    const int x = std::max(available.left() + kPipKeepVisibleX - size.width(),
                           std::min(available.right() - kPipKeepVisibleX, topLeft.x()));
    const int y = std::max(available.top(), std::min(available.bottom() - kPipKeepVisibleY, topLeft.y()));
    return {x, y};
}

// Width leads and height is derived from it, even for a top or bottom drag. From 480 x 270 at
// 16:9, pulling the right edge by 100 gives 580 x 326; pulling the bottom by 30 gives height 300,
// hence width 533.
QRect pipResize(const QRect &start, int edgeMode, const QPoint &delta, double aspect)
{
    aspect = saneAspect(aspect);
    int width = start.width();
    if (edgeMode & (GrabLeft | GrabRight)) {
        // Corners follow the horizontal motion only, so the aspect never fights the pointer.
        width = (edgeMode & GrabRight) ? start.width() + delta.x() : start.width() - delta.x();
    } else if (edgeMode & (GrabTop | GrabBottom)) {
        const int height = (edgeMode & GrabBottom) ? start.height() + delta.y() : start.height() - delta.y();
        width = qRound(height * aspect);
    }
    // The limit comes before height and position are derived, so the aspect holds at the minimum
    // too.
    width = std::max(width, kPipMinWidth);
    const int height = qRound(width / aspect);
    // For a left or top grab the opposite edge stays fixed. Qt's right() is left + width - 1,
    // hence the + 1: with right 579 and width 580 the left becomes 0.
    const int left = (edgeMode & GrabLeft) ? start.right() + 1 - width : start.left();
    const int top = (edgeMode & GrabTop) ? start.bottom() + 1 - height : start.top();
    return {left, top, width, height};
}

// The checks run in order on the moved rectangle, so when both sides are in reach the right and
// bottom ones have the last word. A gap of 19 snaps, 20 does not.
QRect pipSnap(const QRect &geometry, const QRect &available)
{
    QRect r = geometry;
    if (std::abs(r.left() - available.left()) < kPipSnapDistance)
        r.moveLeft(available.left());
    if (std::abs(r.right() - available.right()) < kPipSnapDistance)
        r.moveRight(available.right());
    if (std::abs(r.top() - available.top()) < kPipSnapDistance)
        r.moveTop(available.top());
    if (std::abs(r.bottom() - available.bottom()) < kPipSnapDistance)
        r.moveBottom(available.bottom());
    return r;
}

// One shared pixel is enough; an empty screen list gives false.
bool onAnyScreen(const QRect &rect, const QList<QRect> &screens)
{
    return std::any_of(screens.begin(), screens.end(), [&](const QRect &s) { return s.intersects(rect); });
}

PipPlacement pipRestoredPlacement(const QSize &storedSize, const std::optional<QPoint> &storedPos,
                                  const QRect &workArea, const QList<QRect> &screens, double aspect)
{
    const QSize base = storedSize.isValid() ? storedSize : QSize(480, 270);
    // Each direction is raised on its own, so the ratio can change: 400 x 300 with a 16:9 minimum
    // becomes 448 x 300. That is why the aspect is taken from the final size.
    const QSize size = base.expandedTo(pipMinimumSize(aspect));
    PipPlacement out;
    out.aspect = size.height() > 0 ? double(size.width()) / size.height() : saneAspect(aspect);
    QPoint pos(workArea.right() - size.width() - kPipCornerInset, workArea.bottom() - size.height() - kPipCornerInset);
    if (storedPos && onAnyScreen(QRect(*storedPos, size), screens))
        pos = *storedPos;
    out.geometry = QRect(pos, size);
    return out;
}

int multiScreenColumns(int count) { return count > 1 ? 2 : 1; }

int multiScreenRows(int count)
{
    if (count <= 0)
        return 0;
    const int c = multiScreenColumns(count);
    // Division rounded up: 3 tiles in 2 columns give (3 + 1) / 2 = 2 rows.
    return (count + c - 1) / c;
}

// With 3 tiles, index 2 lands in row 1, column 0. The column count is at least 1, so the division
// is always defined.
GridCell multiScreenCell(int index, int count)
{
    const int c = multiScreenColumns(count);
    return {index / c, index % c};
}

// Three tiles with margins and spacing of 8 need 1152 + 8 + 16 = 1176 by 648 + 8 + 16 = 672. A
// single tile without margins would need only 576 x 324 and is raised to the empty window's 640 x
// 420.
QSize multiScreenMinimumSize(int count, const QMargins &margins, int spacing)
{
    if (count <= 0)
        return kMultiScreenEmptyMinimum;
    const int rows = multiScreenRows(count);
    const int width = (count < 2 ? kMultiScreenTileMinimum.width() : 2 * kMultiScreenTileMinimum.width()) +
                      (count > 1 ? spacing : 0) + margins.left() + margins.right();
    const int height =
        kMultiScreenTileMinimum.height() * rows + spacing * (rows - 1) + margins.top() + margins.bottom();
    return {std::max(width, kMultiScreenEmptyMinimum.width()), std::max(height, kMultiScreenEmptyMinimum.height())};
}

QRect multiScreenRestoredGeometry(const QSize &storedSize, const std::optional<QPoint> &storedPos,
                                  const QRect &workArea, const QList<QRect> &screens, const QSize &minimum)
{
    // On a 1920 x 1040 work area the default is 1382 x 749, which centres at an offset of (269,
    // 145).
    QSize size = storedSize.isValid() ? storedSize
                                      : QSize(qRound(workArea.width() * kMultiScreenDefaultShare),
                                              qRound(workArea.height() * kMultiScreenDefaultShare));
    size = size.expandedTo(minimum);
    if (storedPos && onAnyScreen(QRect(*storedPos, size), screens))
        return {*storedPos, size};
    return {workArea.x() + (workArea.width() - size.width()) / 2, workArea.y() + (workArea.height() - size.height()) / 2,
            size.width(), size.height()};
}

} // namespace player
