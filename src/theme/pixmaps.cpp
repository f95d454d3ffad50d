/*
 * Turns images, text and shapes into ready-made pixmaps, and wraps long text for display. The
 * cover and avatar functions share one path: size a canvas in device pixels, get it from
 * transparent(), return early if there is nothing to draw, then paint in logical units. Shadows
 * are instead blurred through a temporary graphics scene at a pixel ratio of 1. Nothing is kept
 * between calls, so a pixmap keeps the colours and ratio it was made with until its owner makes a
 * new one.
 */
#include "theme/pixmaps.h"

#include "theme/icons.h"
#include "theme/palette.h"
#include "theme/typography.h"

#include <QFontMetrics>
#include <QGraphicsBlurEffect>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace gfx {

namespace {

void setHints(QPainter &p)
{
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
}

// Sizes are in device pixels; the ratio set here lets painters on the result use logical units. A
// negative size becomes 0, which gives a null pixmap.
QPixmap transparent(int pixelWidth, int pixelHeight, qreal dpr)
{
    QPixmap pm(std::max(pixelWidth, 0), std::max(pixelHeight, 0));
    pm.setDevicePixelRatio(dpr);
    // A new pixmap's contents are undefined, and the corners outside a clip are not painted later.
    pm.fill(Qt::transparent);
    return pm;
}

} // namespace

QPixmap roundedCoverPixmap(const QImage &image, int width, int height, int radius, qreal dpr)
{
    const int pw = int(std::lround(width * dpr));
    const int ph = int(std::lround(height * dpr));
    QPixmap pm = transparent(pw, ph, dpr);
    if (image.isNull() || pw < 1 || ph < 1)
        return pm;
    const QImage scaled = image.scaled(pw, ph, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    // Rounded down, where pw is rounded to nearest: width 101 at ratio 1.5 gives pw 152 but cw
    // 151. Drawing into the full logical rectangle stretches the crop over the difference.
    const int cw = int(width * dpr);
    const int ch = int(height * dpr);
    // Splits the overhang evenly: a 300 × 200 image for 100 × 100 at ratio 1 scales to 150 × 100,
    // so x is 25 and y is 0.
    const int x = std::max(0, (scaled.width() - cw) / 2);
    const int y = std::max(0, (scaled.height() - ch) / 2);
    const QImage cropped = scaled.copy(x, y, cw, ch);
    QPainter p(&pm);
    setHints(p);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(0, 0, width, height), radius, radius);
    p.setClipPath(clip);
    p.drawImage(QRectF(0, 0, width, height), cropped);
    return pm;
}

QPixmap circularAvatarPixmap(const QImage &image, int size)
{
    const qreal dpr = devicePixelRatio();
    const int c = int(size * dpr);
    QPixmap pm = transparent(c, c, dpr);
    if (image.isNull() || c < 1)
        return pm;
    QImage scaled = image.scaled(c, c, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    if (scaled.size() != QSize(c, c))
        scaled = scaled.copy((scaled.width() - c) / 2, (scaled.height() - c) / 2, c, c);
    QPainter p(&pm);
    setHints(p);
    QPainterPath clip;
    clip.addEllipse(QRectF(0, 0, size, size));
    p.setClipPath(clip);
    p.drawImage(QRectF(0, 0, size, size), scaled);
    return pm;
}

QPixmap initialsAvatarPixmap(const QString &text, int size)
{
    const qreal dpr = devicePixelRatio();
    const int px = int(std::lround(size * dpr));
    QPixmap pm = transparent(px, px, dpr);
    if (px < 1)
        return pm;
    QPainter p(&pm);
    setHints(p);
    p.setPen(Qt::NoPen);
    p.setBrush(theme::accentColor());
    p.drawEllipse(QRectF(0, 0, size, size));
    // The font follows the circle: size 40 gives 16.8, rounded to 17. A long text is not shrunk to
    // fit.
    p.setFont(typography::font(int(std::lround(size * 0.42)), typography::Semibold, typography::Ui));
    p.setPen(theme::parseColor(theme::palette().textOnAccent));
    p.drawText(QRectF(0, 0, size, size), Qt::AlignCenter, text);
    return pm;
}

QString elideLines(const QString &text, const QFont &font, int width, int maxLines)
{
    if (text.isEmpty() || width < 1 || maxLines < 1)
        return text;
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QStringList lines;
    int restStart = -1;
    while (true) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        // The width decides where the line ends, so it must be set before textLength is read.
        line.setLineWidth(width);
        // Reached only when the text needs a further line: with maxLines 2, a third line sets
        // restStart, while a text of exactly two lines leaves it at -1.
        if (lines.size() == maxLines) {
            restStart = line.textStart();
            break;
        }
        lines.append(text.mid(line.textStart(), line.textLength()));
    }
    layout.endLayout();
    if (restStart >= 0)
        lines.append(QFontMetrics(font).elidedText(text.mid(restStart), Qt::ElideRight, width));
    return lines.join(QLatin1Char('\n'));
}

// Width 200 with margin 24 gives a pixmap 248 wide. offsetY moves the shape down without enlarging
// the pixmap, so the margin must hold blur and offset together or the lower edge is cut.
QPixmap renderShadowPixmap(int width, int height, int radius, int blurRadius, int offsetY, int margin,
                           const QColor &color)
{
    return blurredRoundedRect(QSize(width + 2 * margin, height + 2 * margin), QRect(margin, margin, width, height),
                              radius, blurRadius, offsetY, color);
}

QPixmap blurredRoundedRect(const QSize &size, const QRect &rect, int radius, int blurRadius, int offsetY,
                           const QColor &color)
{
    if (size.isEmpty())
        return {};
    // Room around the shape so the blur is not cut at the image's edges.
    const int extra = 2 * blurRadius + 8;
    // Adds extra on both sides: blurRadius 12 gives extra 32 and an image 64 larger each way.
    const QSize imageSize(size.width() + 4 * blurRadius + 16, size.height() + 4 * blurRadius + 16);
    QImage shape(imageSize, QImage::Format_ARGB32_Premultiplied);
    shape.fill(Qt::transparent);
    {
        QPainter p(&shape);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        p.drawRoundedRect(QRectF(rect.x() + extra, rect.y() + extra + offsetY, rect.width(), rect.height()), radius,
                          radius);
    }
    QGraphicsScene scene;
    // The scene owns the item and the item owns the effect, so both are freed with the scene.
    auto *item = new QGraphicsPixmapItem(QPixmap::fromImage(shape));
    auto *blur = new QGraphicsBlurEffect;
    blur->setBlurRadius(blurRadius);
    blur->setBlurHints(QGraphicsBlurEffect::QualityHint);
    item->setGraphicsEffect(blur);
    scene.addItem(item);
    QImage blurred(imageSize, QImage::Format_ARGB32_Premultiplied);
    blurred.fill(Qt::transparent);
    {
        QPainter p(&blurred);
        // Equal source and target rectangles keep the drawing unscaled and unshifted, which the
        // crop below relies on.
        scene.render(&p, QRectF(QPointF(0, 0), QSizeF(imageSize)), QRectF(QPointF(0, 0), QSizeF(imageSize)));
    }
    return QPixmap::fromImage(blurred.copy(extra, extra, size.width(), size.height()));
}

} // namespace gfx
