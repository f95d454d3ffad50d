#pragma once

#include <QFont>
#include <QImage>
#include <QPixmap>
#include <QString>

namespace gfx {

// The image scaled to cover width × height, centred, clipped to a rounded rectangle.
[[nodiscard]] QPixmap roundedCoverPixmap(const QImage &image, int width, int height, int radius,
                                         qreal devicePixelRatio);
// The image cropped into a circle of the logical size.
[[nodiscard]] QPixmap circularAvatarPixmap(const QImage &image, int size);
// The text centred on a circle of the current accent.
[[nodiscard]] QPixmap initialsAvatarPixmap(const QString &text, int size);
// At most maxLines whole wrapped lines, then the rest elided on one more line.
// Unchanged for an empty text, a width below 1 or maxLines below 1.
[[nodiscard]] QString elideLines(const QString &text, const QFont &font, int width, int maxLines);

// Blurred shadow pixmaps; costly, so owners make them rarely and share them.
[[nodiscard]] QPixmap renderShadowPixmap(int width, int height, int radius, int blurRadius, int offsetY,
                                         int margin, const QColor &color);
[[nodiscard]] QPixmap blurredRoundedRect(const QSize &size, const QRect &rect, int radius, int blurRadius,
                                         int offsetY, const QColor &color);

} // namespace gfx
