#include "player/overlays/playerposteroverlay.h"

#include "theme/palette.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace player {

namespace {
constexpr double kButtonSide = 72;
}

PlayerPosterOverlay::PlayerPosterOverlay(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("PlayerPosterOverlay"));
    setAttribute(Qt::WA_NoSystemBackground);
}

void PlayerPosterOverlay::setLoading(bool loading)
{
    if (m_loading == loading)
        return;
    m_loading = loading;
    m_pressed = false;
    update();
}

void PlayerPosterOverlay::setPoster(const QImage &image)
{
    m_poster = image;
    update();
}

QRectF PlayerPosterOverlay::buttonRect() const
{
    return {(width() - kButtonSide) / 2, (height() - kButtonSide) / 2, kButtonSide, kButtonSide};
}

void PlayerPosterOverlay::mousePressEvent(QMouseEvent *event)
{
    m_pressed = !m_loading && event->button() == Qt::LeftButton;
    event->accept();
}

void PlayerPosterOverlay::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = m_pressed && !m_loading && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (click)
        emit playClicked();
}

void PlayerPosterOverlay::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const theme::Palette &pal = theme::palette();
    p.fillRect(rect(), theme::parseColor(pal.videoBackground));
    if (!m_poster.isNull()) {
        // Cover the area, cropping the longer side.
        const QSize scaled = m_poster.size().scaled(size(), Qt::KeepAspectRatioByExpanding);
        const QRect target((width() - scaled.width()) / 2, (height() - scaled.height()) / 2, scaled.width(),
                           scaled.height());
        p.drawImage(target, m_poster);
    }
    if (m_loading)
        return;
    const QRectF b = buttonRect();
    QColor disc = theme::parseColor(pal.videoBlack);
    disc.setAlpha(170);
    p.setPen(Qt::NoPen);
    p.setBrush(disc);
    p.drawEllipse(b);
    QPainterPath triangle;
    const QPointF c = b.center();
    triangle.moveTo(c + QPointF(-10, -15));
    triangle.lineTo(c + QPointF(17, 0));
    triangle.lineTo(c + QPointF(-10, 15));
    triangle.closeSubpath();
    p.fillPath(triangle, theme::parseColor(pal.videoTextPrimary));
}

} // namespace player
