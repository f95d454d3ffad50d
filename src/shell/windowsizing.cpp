/*
 * Works out how large the window may be and where it goes, in integer pixels from the rectangles
 * passed in, keeping no state. The default and clamped sizes start from usableArea, which takes
 * the margin off; the minimum and the fitted size start from the available area less the frame
 * instead.
 */
#include "shell/windowsizing.h"

#include <algorithm>

namespace shell::sizing {

QSize usableArea(const std::optional<QRect> &available)
{
    if (!available)
        return kNoScreenUsable;
    return {std::max(0, available->width() - kScreenMargin), std::max(0, available->height() - kScreenMargin)};
}

QSize fittedMinimumSize(const std::optional<QRect> &available, QSize frameExtra)
{
    if (!available)
        return kMinimumSize;
    return {std::min(kMinimumSize.width(), available->width() - frameExtra.width()),
            std::min(kMinimumSize.height(), available->height() - frameExtra.height())};
}

QSize defaultWindowSize(const std::optional<QRect> &primaryAvailable)
{
    const QSize usable = usableArea(primaryAvailable);
    // The casts truncate: 1920 x 1080 available leaves 1872 x 1032 usable and gives 1456 x 846.
    // From 1366 x 768 comes 1025 x 590, which the minimum, applied last, raises to 1200 x 680.
    const int width = static_cast<int>(usable.width() * 0.778);
    const int height = static_cast<int>(usable.height() * 0.82);
    return {std::max(kMinimumSize.width(), std::min(kMaximumDefaultSize.width(), width)),
            std::max(kMinimumSize.height(), std::min(kMaximumDefaultSize.height(), height))};
}

QSize clampToScreen(QSize size, const std::optional<QRect> &primaryAvailable)
{
    const QSize usable = usableArea(primaryAvailable);
    return {std::min(size.width(), usable.width()), std::min(size.height(), usable.height())};
}

QPoint centredTopLeft(QSize size, QSize frameExtra, const QRect &available)
{
    return {available.left() + (available.width() - (size.width() + frameExtra.width())) / 2,
            available.top() + (available.height() - (size.height() + frameExtra.height())) / 2};
}

std::optional<QPoint> recentredTopLeft(const QRect &geometry, const QRect &available)
{
    // The top-left corner alone decides, so a window hanging over the right or bottom edge stays
    // put.
    if (available.contains(geometry.topLeft()))
        return std::nullopt;
    const QPoint centre = available.center();
    return QPoint(centre.x() - geometry.width() / 2, centre.y() - geometry.height() / 2);
}

QSize fitToArea(QSize size, QSize frameExtra, const QRect &available)
{
    return {std::min(size.width(), available.width() - frameExtra.width()),
            std::min(size.height(), available.height() - frameExtra.height())};
}

} // namespace shell::sizing
