#include "player/overlays/bufferingoverlay.h"

#include "theme/palette.h"

#include <QPainter>
#include <QPropertyAnimation>

namespace player {

namespace {
constexpr int kSide = 50;
constexpr int kTurnMs = 900;
} // namespace

BufferingOverlay::BufferingOverlay(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("BufferingOverlay"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    m_spin = new QPropertyAnimation(this, "spinAngle", this);
    m_spin->setStartValue(0.0);
    m_spin->setEndValue(360.0);
    m_spin->setDuration(kTurnMs);
    m_spin->setLoopCount(-1);
}

void BufferingOverlay::stop()
{
    m_spin->stop();
    setSpinAngle(0);
}

void BufferingOverlay::setSpinAngle(double degrees)
{
    m_spinAngle = degrees;
    update();
}

bool BufferingOverlay::isSpinning() const
{
    return m_spin->state() == QAbstractAnimation::Running;
}

QSize BufferingOverlay::sizeHint() const
{
    return {kSide, kSide};
}

void BufferingOverlay::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!isSpinning())
        m_spin->start();
}

void BufferingOverlay::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    m_spin->stop();
}

void BufferingOverlay::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const theme::Palette &pal = theme::palette();
    const double pen = 4;
    const QRectF r = QRectF(rect()).adjusted(pen, pen, -pen, -pen);
    QColor track = theme::parseColor(pal.videoTextPrimary);
    track.setAlpha(60);
    p.setPen(QPen(track, pen));
    p.drawEllipse(r);
    p.setPen(QPen(theme::parseColor(pal.videoTextPrimary), pen, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(r, int(-m_spinAngle * 16), 100 * 16);
}

} // namespace player
