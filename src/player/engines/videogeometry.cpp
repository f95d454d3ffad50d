/*
 * Turns aspect and crop settings into numbers and places a picture inside the widget. layoutVideo
 * first fits the visible box into the target, then enlarges the viewport around the same centre
 * until the picture covers that box.
 */
#include "player/engines/videogeometry.h"

#include <QStringList>

namespace player {

float parseAspectRatio(const QString &ratio)
{
    const QStringList parts = ratio.split(QLatin1Char(':'), Qt::KeepEmptyParts);
    if (parts.size() != 2)
        return 0;
    bool okNum = false;
    bool okDen = false;
    const double num = parts.at(0).toDouble(&okNum);
    const double den = parts.at(1).toDouble(&okDen);
    // The negated test rejects a zero, negative or NaN denominator.
    if (!okNum || !okDen || !(den > 0))
        return 0;
    return float(num / den);
}

float parseCrop(const QString &crop)
{
    if (crop == QLatin1String("fill"))
        return -1;
    return parseAspectRatio(crop);
}

VideoLayout layoutVideo(QSize target, QSize frame, float sourceAspect, float aspectOverride, float crop)
{
    VideoLayout out;
    if (target.isEmpty() || frame.isEmpty())
        return out;
    // Without a reported aspect the pixels count as square.
    const float frameAspect = sourceAspect > 0 ? sourceAspect : float(frame.width()) / float(frame.height());
    const float displayAspect = aspectOverride > 0 ? aspectOverride : frameAspect;
    const float targetAspect = float(target.width()) / float(target.height());

    float boxAspect = displayAspect;
    float cropAspect = 0;
    if (crop > 0) {
        boxAspect = cropAspect = crop;
    } else if (crop < 0) {
        cropAspect = targetAspect;
        boxAspect = targetAspect > 0 ? targetAspect : displayAspect;
    }

    int boxW = 0;
    int boxH = 0;
    // A target wider than the box limits the height, otherwise the width. A 4:3 picture in
    // 1920x1080 gets a 1440x1080 box at x 240.
    if (targetAspect > boxAspect) {
        boxH = target.height();
        boxW = int(float(boxH) * boxAspect + 0.5f);
    } else {
        boxW = target.width();
        boxH = int(float(boxW) / boxAspect + 0.5f);
    }
    const int boxX = (target.width() - boxW) / 2;
    const int boxY = (target.height() - boxH) / 2;
    out.box = QRect(boxX, boxY, boxW, boxH);

    int vpW = boxW;
    int vpH = boxH;
    // Only one side grows, so the picture keeps its shape. With fill, that 4:3 picture gets a
    // 1920x1440 viewport at y -180 behind a 1920x1080 box.
    if (cropAspect > 0 && displayAspect > 0) {
        if (cropAspect > displayAspect)
            vpH = int(float(boxW) / displayAspect + 0.5f);
        else
            vpW = int(float(boxH) * displayAspect + 0.5f);
    }
    out.viewport = QRect(boxX - (vpW - boxW) / 2, boxY - (vpH - boxH) / 2, vpW, vpH);
    return out;
}

} // namespace player
