/*
 * Runs one looping property animation that writes an angle from 0 to 360 degrees; each new angle
 * schedules a repaint, in which a subclass draws an arc or a rotated pixmap. The wish to turn
 * (m_started) is kept apart from the animation's own state, so hide and show events can pause,
 * resume or begin the animation without losing that wish.
 */
#include "ovui/kit/spinner.h"

#include "ovui/kit/private/painting.h"
#include "theme/theme.h"

#include <QPainter>
#include <QPropertyAnimation>

#include <algorithm>

namespace ovui {

namespace {

constexpr int kTurnMs = 900;

} // namespace

TurningWidget::TurningWidget(QWidget *parent, int size)
    : QWidget(parent)
    , m_turn(new QPropertyAnimation(this, "angle", this))
{
    m_turn->setStartValue(0.0);
    m_turn->setEndValue(360.0);
    m_turn->setDuration(kTurnMs);
    // -1 loops until stopped. 360 degrees looks the same as 0, so the wrap is not visible.
    m_turn->setLoopCount(-1);
    m_turn->setEasingCurve(QEasingCurve::Linear);
    setFixedSize(size, size);
    setAttribute(Qt::WA_TranslucentBackground);
}

void TurningWidget::start()
{
    if (m_started)
        return;
    m_started = true;
    m_turn->stop();
    // While hidden the animation stays Stopped, not Paused. That is how showEvent tells a first
    // start from a turn it has to resume midway.
    if (isVisible())
        m_turn->start();
    else
        setAngle(0); // begins from 0 when first shown
}

void TurningWidget::stop()
{
    m_started = false;
    m_turn->stop();
}

bool TurningWidget::isAnimating() const { return m_turn->state() == QAbstractAnimation::Running; }

void TurningWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_started)
        return;
    if (m_turn->state() == QAbstractAnimation::Paused)
        m_turn->resume();
    else if (m_turn->state() == QAbstractAnimation::Stopped)
        m_turn->start();
}

void TurningWidget::hideEvent(QHideEvent *event)
{
    // Nothing to see: no timer work until it is shown again.
    if (m_turn->state() == QAbstractAnimation::Running)
        m_turn->pause();
    QWidget::hideEvent(event);
}

void TurningWidget::setAngle(double degrees)
{
    // qFuzzyCompare is relative and of little use against 0, so both sides are shifted by 1.
    if (qFuzzyCompare(1.0 + degrees, 1.0 + m_angle))
        return;
    m_angle = degrees;
    update();
}

Spinner::Spinner(QWidget *parent, int size)
    : TurningWidget(parent, size)
{
    theme::onAppearanceChanged(this, [this] { update(); });
}

void Spinner::setPeriod(int ms)
{
    if (ms < 1)
        return;
    // Must be read before stop() changes the state. A spinner started but hidden stays stopped
    // here, and showEvent starts it with the new duration.
    const bool animating = isAnimating();
    turn()->stop(); // a paused turn starts afresh on the next show
    turn()->setDuration(ms);
    if (animating)
        turn()->start();
}

int Spinner::period() const { return turn()->duration(); }

void Spinner::setColor(const QColor &color)
{
    m_color = color;
    update();
}

void Spinner::setTrackColor(const QColor &color)
{
    m_trackColor = color;
    update();
}

void Spinner::setTrackVisible(bool visible)
{
    if (visible == m_trackVisible)
        return;
    m_trackVisible = visible;
    update();
}

void Spinner::setLineWidth(double width)
{
    width = std::max(width, 0.0);
    if (qFuzzyCompare(1.0 + width, 1.0 + m_lineWidth))
        return;
    m_lineWidth = width;
    update();
}

double Spinner::effectiveLineWidth() const
{
    // A 48 px spinner gets a 4 px line; a 12 px one would get 1 and is raised to 1.5.
    return m_lineWidth > 0 ? m_lineWidth : std::max(width() / 12.0, 1.5);
}

void Spinner::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    detail::SmoothHints hints(p);
    const double w = effectiveLineWidth();
    // The pen is centred on its path, so half its width is taken off each side to keep the stroke
    // inside the widget.
    const QRectF r = QRectF(rect()).adjusted(w / 2, w / 2, -w / 2, -w / 2);
    p.setBrush(Qt::NoBrush);
    if (m_trackVisible) {
        const QColor track = m_trackColor.isValid() ? m_trackColor : theme::parseColor(theme::palette().borderStrong);
        p.setPen(QPen(track, w, Qt::SolidLine, Qt::FlatCap));
        p.drawEllipse(r);
    }
    const QColor arc = m_color.isValid() ? m_color : theme::accentColor();
    // At angle 0 the arc starts at 90 * 16 = 1440, the top, and at angle 90 it starts at 0, 3
    // o'clock.
    p.setPen(QPen(arc, w, Qt::SolidLine, Qt::RoundCap));
    // Qt counts sixteenths of a degree, counter-clockwise from 3 o'clock: a
    // falling start turns the quarter arc clockwise.
    p.drawArc(r, int((90.0 - angle()) * 16), -90 * 16);
}

RotatingIcon::RotatingIcon(QWidget *parent, int size)
    : TurningWidget(parent, size)
{
}

void RotatingIcon::setPixmap(const QPixmap &pixmap)
{
    m_pixmap = pixmap;
    update();
}

void RotatingIcon::paintEvent(QPaintEvent *)
{
    if (m_pixmap.isNull())
        return;
    QPainter p(this);
    detail::drawRotatedPixmap(p, size(), m_pixmap, angle());
}

} // namespace ovui
