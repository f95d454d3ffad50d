#pragma once

#include <QRect>
#include <QSize>
#include <QString>

namespace player {

// Where a picture goes inside the video widget. The box is the visible part,
// the viewport the whole scaled picture (larger than the box when cropping);
// drawing is clipped to the box. Top-left origin, device pixels.
struct VideoLayout {
    QRect box;
    QRect viewport;
};

// "w:h" with a denominator above 0 gives w / h; anything else 0 (no override).
[[nodiscard]] float parseAspectRatio(const QString &ratio);
// Exactly "fill" gives -1 (fill the widget); otherwise like parseAspectRatio.
[[nodiscard]] float parseCrop(const QString &crop);

// target: the widget in device pixels; frame: the decoded picture. aspects:
// sourceAspect and aspectOverride 0 when not set, crop 0 none, -1 fill.
[[nodiscard]] VideoLayout layoutVideo(QSize target, QSize frame, float sourceAspect, float aspectOverride,
                                      float crop);

} // namespace player
