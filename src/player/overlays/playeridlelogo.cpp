#include "player/overlays/playeridlelogo.h"

#include "theme/palette.h"

#include <QPainter>
#include <QSvgRenderer>

namespace player {

PlayerIdleLogo::PlayerIdleLogo(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("PlayerIdleLogo"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    // One logo for light and dark: it always lies on the video's black.
    m_logo = new QSvgRenderer(QStringLiteral(":/logos/logo-light.svg"), this);
}

void PlayerIdleLogo::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    p.fillRect(rect(), theme::parseColor(theme::palette().videoBackground));
    if (!m_logo->isValid())
        return;
    QSizeF logo = m_logo->defaultSize();
    if (logo.isEmpty())
        return;
    const double w = std::min(width() * 0.28, 260.0);
    logo.scale(w, height() * 0.4, Qt::KeepAspectRatio);
    const QRectF target((width() - logo.width()) / 2, (height() - logo.height()) / 2, logo.width(), logo.height());
    p.setOpacity(0.85);
    m_logo->render(&p, target);
}

} // namespace player
