/*
 * Draws a sample subtitle line over a themed backdrop, using the style last handed to
 * setSubtitleStyle. The setter only stores the style and schedules a repaint; paintEvent works
 * everything out again from it, taking the font size and outline width from the two static
 * helpers. Colours and the translated sample are also read while painting, so a theme or language
 * change needs no more than update().
 */
#include "ovui/settings/subtitlepreview.h"

#include "i18n/i18n.h"
#include "ovui/kit/metrics.h"
#include "theme/palette.h"
#include "theme/theme.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace ovui {

SubtitlePreview::SubtitlePreview(QWidget *parent)
    : QWidget(parent)
{
    setFixedHeight(104);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    theme::onAppearanceChanged(this, [this] { update(); });
    i18n::onLanguageChanged(this, [this] { update(); });
}

void SubtitlePreview::setSubtitleStyle(const player::SubtitleStyle &style)
{
    m_style = style;
    update();
}

int SubtitlePreview::pixelSize(int relFontSize)
{
    // A larger relFontSize gives smaller text: 16 gives 22.5, rounded to 23, while 30 gives 12 and
    // is raised to 13. Zero and negative values count as 1, which avoids the division by zero and
    // ends at the upper limit of 46.
    const double raw = 360.0 / std::max(relFontSize, 1);
    return std::clamp(int(std::lround(raw)), 13, 46);
}

double SubtitlePreview::outlineWidth(int outlineThickness, int pixelSize)
{
    // Thickness 4 at 23 px gives 0.04 × 23 × 1.7, about 1.56; thickness 1 gives about 0.39 and is
    // raised to 1.
    return std::max(1.0, outlineThickness / 100.0 * pixelSize * 1.7);
}

// Paints from back to front: backdrop, sheen, text box, outline, letters. The order matters
// because each layer covers part of the one before.
void SubtitlePreview::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    const theme::Palette &palette = theme::palette();

    const QRectF area = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath clip;
    const int radius = metrics().radius.card;
    clip.addRoundedRect(area, radius, radius);
    p.setClipPath(clip);

    QLinearGradient diagonal(area.topLeft(), area.bottomRight());
    diagonal.setColorAt(0, theme::parseColor(palette.surfaceHover));
    diagonal.setColorAt(1, theme::parseColor(palette.background));
    p.fillRect(area, diagonal);
    const QColor sheen = theme::parseColor(palette.sheenOverlay);
    // Fading to the same colour at zero alpha, rather than to plain transparent, keeps the hue
    // from shifting along the gradient.
    QColor clear = sheen;
    clear.setAlpha(0);
    QLinearGradient vertical(area.topLeft(), area.bottomLeft());
    vertical.setColorAt(0, sheen);
    vertical.setColorAt(0.45, clear);
    vertical.setColorAt(1, clear);
    p.fillRect(area, vertical);

    const QString sample = tr("This is a subtitle preview");
    const int px = pixelSize(m_style.relFontSize);
    QFont font = m_style.fontFamily.trimmed().isEmpty() ? this->font() : QFont(m_style.fontFamily);
    font.setPixelSize(px);
    // From here on this local hides the metrics() function used above for the corner radius.
    const QFontMetricsF metrics(font);
    const double w = metrics.horizontalAdvance(sample);
    const double h = metrics.height();
    const double a = metrics.ascent();
    const QPointF centre = area.center();
    const double x = centre.x() - w / 2;
    // addText expects the baseline, not the top edge. With the centre at 52, a height of 28 and an
    // ascent of 22, the line starts at 38 and the baseline is at 60.
    const double y = centre.y() - h / 2 + a;

    if (m_style.backgroundOpacity > 0) {
        QColor box = m_style.backgroundColor;
        // setAlpha accepts 0 to 255, so larger opacities are capped.
        box.setAlpha(std::min(m_style.backgroundOpacity, 255));
        p.setPen(Qt::NoPen);
        p.setBrush(box);
        p.drawRoundedRect(QRectF(x - 10, y - a - 4, w + 20, h + 8), 5, 5);
    }
    QPainterPath text;
    text.addText(QPointF(x, y), font, sample);
    // The pen is centred on the glyph edge. Filling the letters afterwards covers its inner half,
    // so the outline does not eat into them.
    if (m_style.outlineThickness > 0) {
        QPen pen(m_style.outlineColor, outlineWidth(m_style.outlineThickness, px), Qt::SolidLine, Qt::RoundCap,
                 Qt::RoundJoin);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawPath(text);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(m_style.textColor);
    p.drawPath(text);
}

} // namespace ovui
