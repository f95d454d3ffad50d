/*
 * Paints a poster, cropped to cover the widget and dimmed, under a round button, and turns a left
 * press and release inside the widget into playClicked. The setters and event handlers change the
 * state and ask for a repaint; paintEvent reads that state and rebuilds the scaled picture when it
 * no longer fits. Hover and press pick the button's opacity, while loading removes the button and
 * blocks the click. Hiding clears all three flags, so setLoading(true) has to be called again for
 * a later showing.
 */
#include "player/overlays/playerposteroverlay.h"

#include "theme/theme.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace player {

namespace {
// Out of 255, so the dim colour covers the picture at about 30 %.
constexpr int kDimAlpha = 76;
constexpr double kButtonRadius = 38;
constexpr double kPressedOpacity = 0.66;
constexpr double kHoverOpacity = 0.58;
constexpr double kRestOpacity = 0.42;
constexpr double kGlyphOpacity = 0.88;
// The triangle's corners from the button's centre.
constexpr double kGlyphBack = 7.182;
// Used both as half the height and as the tip's distance to the right: the triangle is 23.142 wide
// and 31.92 high.
constexpr double kGlyphReach = 15.96;
} // namespace

PlayerPosterOverlay::PlayerPosterOverlay(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("PlayerPosterOverlay"));
    setCursor(Qt::PointingHandCursor);
    theme::onAppearanceChanged(this, [this] { update(); });
}

void PlayerPosterOverlay::setLoading(bool loading)
{
    if (m_loading == loading)
        return;
    m_loading = loading;
    update();
}

void PlayerPosterOverlay::setPoster(const QImage &image)
{
    m_poster = image;
    // paintEvent compares only sizes, so without this a new poster would leave the old picture on
    // screen.
    m_cover = QImage();
    update();
}

QRectF PlayerPosterOverlay::coverSource(const QSize &image, const QSize &widget)
{
    const double iw = image.width(), ih = image.height();
    const double w = widget.width(), h = widget.height();
    if (iw <= 0 || ih <= 0 || w <= 0 || h <= 0)
        return {};
    // Compares h / w with ih / iw without dividing. A 200 × 100 image on a 100 × 100 widget gives
    // 20000 > 10000, so sw is 100 and the source is (50, 0, 100, 100).
    if (h * iw > w * ih) {
        const double sw = w * ih / h;
        return {(iw - sw) / 2, 0, sw, ih};
    }
    // Here the full width stays and the height is cut; with equal proportions sh equals ih and
    // nothing is lost.
    const double sh = h * iw / w;
    return {0, (ih - sh) / 2, iw, sh};
}

void PlayerPosterOverlay::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    m_hovered = true;
    update();
}

void PlayerPosterOverlay::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    m_hovered = false;
    m_pressed = false;
    update();
}

void PlayerPosterOverlay::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && !m_loading) {
        m_pressed = true;
        update();
    }
    event->accept();
}

void PlayerPosterOverlay::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept(); // a double click here must not toggle the player's full screen
}

void PlayerPosterOverlay::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    // A double click emits once: mouseDoubleClickEvent leaves m_pressed false, so the second
    // release ends here.
    if (event->button() != Qt::LeftButton || !m_pressed || m_loading)
        return;
    m_pressed = false;
    if (rect().contains(event->position().toPoint())) {
        setCursor(Qt::ArrowCursor);
        update();
        emit playClicked();
        return;
    }
    update();
}

void PlayerPosterOverlay::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_hovered = false;
    m_pressed = false;
    // A click leaves the arrow cursor behind, so each showing picks the shape again.
    setCursor(m_loading ? Qt::ArrowCursor : Qt::PointingHandCursor);
}

void PlayerPosterOverlay::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    m_hovered = false;
    m_pressed = false;
    m_loading = false;
}

void PlayerPosterOverlay::paintEvent(QPaintEvent *)
{
    const theme::Palette &pal = theme::palette();
    QPainter p(this);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    QColor dim = theme::parseColor(pal.videoBlack);
    dim.setAlpha(kDimAlpha);
    if (!m_poster.isNull() && !m_poster.hasAlphaChannel()) {
        // An opaque poster hides the surface under it. The video repaints the
        // layer at every frame, so the cropped, scaled and dimmed picture is
        // kept for the size and drawn as it is.
        const qreal dpr = devicePixelRatioF();
        // In device pixels: 800 × 450 at a ratio of 1.5 gives 1200 × 675. A changed ratio
        // therefore rebuilds the cover as a resize does.
        const QSize px = (QSizeF(size()) * dpr).toSize();
        if (m_cover.size() != px) {
            m_cover = QImage(px, QImage::Format_RGB32);
            QPainter cp(&m_cover);
            cp.setRenderHint(QPainter::SmoothPixmapTransform);
            cp.drawImage(QRectF(QPointF(0, 0), QSizeF(px)), m_poster, coverSource(m_poster.size(), size()));
            cp.fillRect(m_cover.rect(), dim);
            cp.end();
            // Set after painting, because a painter on an image that already has a ratio would
            // scale the pixel coordinates once more.
            m_cover.setDevicePixelRatio(dpr);
        }
        p.drawImage(QPointF(0, 0), m_cover);
    } else {
        // Laid first so that it shows through a poster's transparent parts, or stands alone
        // without a poster.
        p.fillRect(rect(), theme::parseColor(pal.surfacePressed));
        if (!m_poster.isNull()) {
            const QRectF source = coverSource(m_poster.size(), size());
            if (!source.isEmpty())
                p.drawImage(QRectF(rect()), m_poster, source);
        }
        p.fillRect(rect(), dim);
    }
    if (m_loading)
        return;

    const QPointF c = QRectF(rect()).center();
    QColor disc = theme::parseColor(pal.videoBlack);
    disc.setAlphaF(float(m_pressed ? kPressedOpacity : m_hovered ? kHoverOpacity : kRestOpacity));
    p.setPen(Qt::NoPen);
    p.setBrush(disc);
    p.drawEllipse(c, kButtonRadius, kButtonRadius);

    QColor glyph = theme::parseColor(pal.videoText);
    glyph.setAlphaF(float(kGlyphOpacity));
    QPainterPath tri;
    tri.moveTo(c.x() - kGlyphBack, c.y() - kGlyphReach);
    tri.lineTo(c.x() + kGlyphReach, c.y());
    tri.lineTo(c.x() - kGlyphBack, c.y() + kGlyphReach);
    tri.closeSubpath();
    p.fillPath(tri, glyph);
}

} // namespace player
