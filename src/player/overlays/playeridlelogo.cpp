#include "player/overlays/playeridlelogo.h"

#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>

namespace player {

namespace {
constexpr double kShare = 0.32;   // of the widget's width and height
constexpr double kCentreY = 0.43; // of the height
constexpr double kOpacity = 0.95;
} // namespace

PlayerIdleLogo::PlayerIdleLogo(QWidget *parent)
    : QWidget(parent)
    , m_renderer(new QSvgRenderer(QStringLiteral(":/logos/logo-light.svg"), this))
{
    setObjectName(QStringLiteral("PlayerIdleLogo"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

QRectF PlayerIdleLogo::logoRect(const QSize &widget) const
{
    if (!m_renderer->isValid() || m_renderer->defaultSize().isEmpty())
        return {};
    const double sw = m_renderer->defaultSize().width();
    const double sh = m_renderer->defaultSize().height();
    const double w = widget.width(), h = widget.height();
    const double f = std::min(w * kShare / sw, h * kShare / sh);
    const double lw = sw * f, lh = sh * f;
    return {(w - lw) / 2, h * kCentreY - lh / 2, lw, lh};
}

void PlayerIdleLogo::paintEvent(QPaintEvent *)
{
    const QRectF r = logoRect(size());
    if (r.isEmpty())
        return;
    // The SVG renderer resets the painter's opacity, so the logo is drawn into
    // an image once per size and that image is painted translucent.
    const qreal dpr = devicePixelRatioF();
    const QSize px = (r.size() * dpr).toSize();
    if (m_cache.size() != px) {
        m_cache = QImage(px, QImage::Format_ARGB32_Premultiplied);
        m_cache.fill(Qt::transparent);
        QPainter cp(&m_cache);
        cp.setRenderHint(QPainter::Antialiasing);
        m_renderer->render(&cp, QRectF(QPointF(0, 0), QSizeF(px)));
        m_cache.setDevicePixelRatio(dpr);
    }
    QPainter p(this);
    p.setOpacity(kOpacity);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(r, m_cache);
}

} // namespace player
