/*
 * Draws a fading arc whose head circles the widget while it is visible. A looping property
 * animation writes spinAngle, each write asks for a repaint, and paintEvent() turns the angle into
 * 48 short arcs. Show and hide events start, pause and resume the animation, so callers need just
 * show() and hide(), plus stop() to begin the next turn at the top.
 */
#include "player/overlays/bufferingoverlay.h"

#include "theme/theme.h"

#include <QPainter>
#include <QPropertyAnimation>

#include <cmath>

namespace player {

namespace {
constexpr int kTurnMs = 1100;
// 48 steps of 6.25 degrees cover 300, which leaves about a sixth of the circle open between tail
// and head.
constexpr int kSegments = 48;
constexpr double kSegmentStep = 6.25;  // degrees between segment starts
// 106 / 16 is 6.625 degrees, slightly more than the step, so neighbouring segments overlap and
// show no gaps.
constexpr int kSegmentSpan = 106;      // sixteenths of a degree
constexpr double kHeadWidth = 4.0;
constexpr int kBaseAlpha = 220;
} // namespace

BufferingOverlay::BufferingOverlay(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("BufferingOverlay"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);

    // The name must match the Q_PROPERTY, since the animation writes through setSpinAngle().
    m_spin = new QPropertyAnimation(this, "spinAngle", this);
    m_spin->setStartValue(0.0);
    m_spin->setEndValue(360.0);
    m_spin->setDuration(kTurnMs);
    m_spin->setEasingCurve(QEasingCurve::Linear);
    m_spin->setLoopCount(-1);

    connect(theme::notifier(), &theme::ThemeNotifier::schemeChanged, this, qOverload<>(&QWidget::update));
}

void BufferingOverlay::stop()
{
    m_spin->stop();
    m_spinAngle = 0;
    update();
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
    return {50, 50};
}

void BufferingOverlay::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A paused turn resumes at its angle; after stop() the state is Stopped, so start() begins at
    // 0.
    if (m_spin->state() == QAbstractAnimation::Paused)
        m_spin->resume();
    else if (m_spin->state() != QAbstractAnimation::Running)
        m_spin->start();
}

void BufferingOverlay::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    if (m_spin->state() == QAbstractAnimation::Running)
        m_spin->pause();
}

void BufferingOverlay::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    // Half the 4 px head pen is 2 px, so the 2.5 px inset keeps the stroke inside the widget.
    const QRectF arc = QRectF(rect()).adjusted(2.5, 2.5, -2.5, -2.5);
    p.setBrush(Qt::NoBrush);

    // The dark-mode base even in a light theme: the spinner sits on video.
    QColor base = theme::parseColor(theme::darkAccent(theme::accentIndex()).base);
    base.setAlpha(kBaseAlpha);
    const double baseAlpha = base.alphaF();
    for (int i = 0; i < kSegments; ++i) {
        // f falls from 1 at the head to 1/48 at the tail. Halfway, at i = 24, f is 0.5: alpha is a
        // quarter of 220, or 55, and the pen is 2.9 px wide.
        const double f = double(kSegments - i) / kSegments;
        QColor c = base;
        c.setAlphaF(float(baseAlpha * f * f));
        QPen pen(c, (f * 0.55 + 0.45) * kHeadWidth, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin);
        p.setPen(pen);
        // Qt counts arc angles counter-clockwise from three o'clock in sixteenths of a degree.
        // Subtracting the spin angle therefore turns the head clockwise from the top: at 90
        // degrees it starts at 0, three o'clock.
        const int start = int(std::lround((90.0 - m_spinAngle + i * kSegmentStep) * 16.0));
        p.drawArc(arc, start, kSegmentSpan);
    }
}

} // namespace player
