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
    QPainter p(this);
    p.setOpacity(kOpacity);
    p.setRenderHint(QPainter::Antialiasing);
    m_renderer->render(&p, r);
}

} // namespace player
