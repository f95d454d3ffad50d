/*
 * Draws three small progress displays: a bar, bouncing equaliser bars and a chip with the watched
 * time. The bar and the equaliser each keep a phase that a timer advances and paintEvent turns
 * into shapes; the timer is started by a setter while the widget is visible or else by showEvent,
 * and hideEvent stops it. The chip instead runs an animation from the fraction it shows to the new
 * target. Colours are looked up while painting, so a theme change needs only a repaint.
 */
#include "ovui/kit/progress.h"

#include "i18n/humantext.h"
#include "ovui/kit/private/painting.h"
#include "ovui/kit/readingside.h"
#include "theme/icons.h"
#include "theme/theme.h"
#include "theme/typography.h"

#include <QEasingCurve>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

#include <cmath>
#include <numbers>

namespace ovui {

ProgressBar::ProgressBar(QWidget *parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(m_barHeight);
    m_timer.setInterval(16);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        // Each tick adds a fixed 16 ms, whatever time has really passed, so late ticks slow the
        // sweep instead of making it jump. The remainder carries over: 1392 + 16 wraps to 8.
        m_phase = (m_phase + 16) % m_period;
        update();
    });
    theme::ThemeNotifier *n = theme::notifier();
    connect(n, &theme::ThemeNotifier::modeChanged, this, qOverload<>(&QWidget::update));
    connect(n, &theme::ThemeNotifier::schemeChanged, this, qOverload<>(&QWidget::update));
    // The sweep starts when the bar is first shown, so a bar on a page never
    // shown costs nothing.
}

void ProgressBar::setBarHeight(int px)
{
    const int h = px < 2 ? 1 : px;
    if (h == m_barHeight)
        return;
    m_barHeight = h;
    setFixedHeight(h);
    update();
}

void ProgressBar::setIndeterminate(bool on)
{
    if (on == m_indeterminate)
        return;
    m_indeterminate = on;
    // While hidden only the flag changes; showEvent starts the sweep later.
    if (on && isVisible()) {
        m_phase = 0;
        m_timer.start();
    } else {
        m_timer.stop();
    }
    update();
}

void ProgressBar::setValue(double value)
{
    const double v = std::clamp(value, 0.0, 1.0);
    // qFuzzyCompare fails near 0; compare with 1 added.
    if (qFuzzyCompare(v + 1.0, m_value + 1.0))
        return;
    // Also kept while indeterminate, and drawn once that is switched off.
    m_value = v;
    update();
}

void ProgressBar::setTrackVisible(bool visible)
{
    if (visible == m_trackVisible)
        return;
    m_trackVisible = visible;
    update();
}

QSize ProgressBar::sizeHint() const { return {160, m_barHeight}; }

// The segment is 0.3 of the width and travels from just outside the left edge to just outside the
// right one, so the wrap to phase 0 is not seen. For width 200 the left edge is -60 at phase 0,
// 260 * 0.5 - 60 = 70 at 700, and would be 200 at 1400. The 1400 here has to match m_period.
double ProgressBar::segmentLeft(double width, int phaseMs)
{
    const double e = QEasingCurve(QEasingCurve::InOutQuad).valueForProgress(phaseMs / 1400.0);
    const double s = 0.3 * width;
    return (s + width) * e - s;
}

void ProgressBar::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A sweep already running keeps its phase; otherwise it starts again from the left.
    if (m_indeterminate && !m_timer.isActive()) {
        m_phase = 0;
        m_timer.start();
    }
}

void ProgressBar::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    m_timer.stop();
}

void ProgressBar::paintEvent(QPaintEvent *)
{
    const int w = width(), h = height();
    if (w <= 0 || h <= 0)
        return;
    QPainter p(this);
    detail::SmoothHints hints(p);
    p.setPen(Qt::NoPen);
    // At most half the height, so a 1 px bar gets 0.5.
    const double r = std::min(2.0, h / 2.0);
    if (m_trackVisible) {
        p.setBrush(theme::parseColor(theme::palette().progressTrack));
        p.drawRoundedRect(QRectF(0, 0, w, h), r, r);
    }
    p.setBrush(theme::accentColor());
    if (m_indeterminate) {
        const double x = segmentLeft(w, m_phase);
        p.drawRoundedRect(QRectF(x, 0, 0.3 * w, h), r, r);
    } else if (w * m_value > 0) {
        p.drawRoundedRect(QRectF(0, 0, w * m_value, h), r, r);
    }
}

void paintEqualizerBars(QPainter *painter, const QRectF &rect, double phase, const QColor &colour)
{
    if (!painter || rect.isEmpty())
        return;
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(colour);
    // Bars start 1.62 widths apart, so three of them span 2 * 1.62 + 1 = 4.24 bar widths and just
    // fill the rectangle.
    const double b = rect.width() / 4.24;
    // The lowest a bar sinks. In a rectangle 11 high the bars move between 3.3 and 11.
    const double m = 0.3 * rect.height();
    for (int i = 0; i < 3; ++i) {
        // The bars run a third of a cycle apart.
        const double s = std::sin(i * 2 * std::numbers::pi / 3 + phase);
        const double height = (s * 0.5 + 0.5) * (rect.height() - m) + m;
        const QRectF bar(rect.left() + i * 1.62 * b, rect.bottom() - height, b, height);
        painter->drawRoundedRect(bar, b / 2, b / 2);
    }
    painter->restore();
}

NowPlayingIndicator::NowPlayingIndicator(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("NowPlayingIndicator"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_timer.setInterval(33);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        constexpr double kStep = 2 * std::numbers::pi * 0.0275; // a cycle in about 1.2 s
        m_phase += kStep;
        // Subtracting a full turn, rather than setting 0, keeps the overshoot of the last step, so
        // the motion stays even.
        if (m_phase > 2 * std::numbers::pi)
            m_phase -= 2 * std::numbers::pi;
        update();
    });
    theme::onAppearanceChanged(this, [this] { update(); });
}

void NowPlayingIndicator::setPlaying(bool playing)
{
    if (playing == m_playing)
        return;
    m_playing = playing;
    // Stopping keeps the phase: the bars freeze as they stand and go on from there when playing
    // resumes.
    if (playing && isVisible()) {
        if (!m_timer.isActive())
            m_timer.start();
    } else {
        m_timer.stop();
    }
    update();
}

void NowPlayingIndicator::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    update();
}

QSize NowPlayingIndicator::sizeHint() const { return {16, 11}; }

void NowPlayingIndicator::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_playing && !m_timer.isActive())
        m_timer.start();
}

void NowPlayingIndicator::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    m_timer.stop();
}

void NowPlayingIndicator::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    detail::SmoothHints hints(p);
    // An unset colour is resolved at each paint, so it follows the current accent.
    paintEqualizerBars(&p, QRectF(rect()), m_phase, m_color.isValid() ? m_color : theme::accentColor());
}

WatchProgressChip::WatchProgressChip(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFont(typography::regular11());
    m_anim = new QVariantAnimation(this);
    m_anim->setDuration(320);
    m_anim->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_anim, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
        m_shown = v.toDouble();
        update();
    });
    theme::onAppearanceChanged(this, [this] { update(); });
}

// The label changes at once while the fill glides to its new fraction. A duration below 1 counts
// as 0, which also avoids dividing by zero, and a position past the end is held at 1: 1800 of 3600
// gives 0.5, 4000 of 3600 gives 1.
void WatchProgressChip::setProgress(qint64 positionSec, qint64 durationSec)
{
    m_label = human::formatDuration(positionSec);
    const double f = durationSec < 1 ? 0.0 : std::clamp(double(positionSec) / double(durationSec), 0.0, 1.0);
    // Calls that leave the fraction as it was do not restart the animation.
    if (!qFuzzyCompare(f + 1.0, m_target + 1.0)) {
        m_target = f;
        m_anim->stop();
        // Starts from what is on screen, not from the old target, so a change halfway through does
        // not jump.
        m_anim->setStartValue(m_shown);
        m_anim->setEndValue(f);
        m_anim->start();
    }
    // The new label may need another width: this tells a parent layout, and adjustSize resizes the
    // chip directly.
    updateGeometry();
    adjustSize();
    update();
}

QSize WatchProgressChip::sizeHint() const
{
    const QFontMetrics fm(font());
    // 36 holds the eye and the padding beside the label. The height is never below 20, the 12 px
    // eye with 4 px above and below.
    return {fm.horizontalAdvance(m_label) + 36, fm.height() < 12 ? 20 : fm.height() + 8};
}

void WatchProgressChip::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    readTextsTheirOwnWay(p);
    detail::SmoothHints hints(p);
    const QRectF outline = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const double radius = outline.height() / 2;
    QPainterPath shape;
    shape.addRoundedRect(outline, radius, radius);
    QColor fill = theme::accentColor();
    QColor ring = fill;
    fill.setAlphaF(0.14f);
    ring.setAlphaF(0.28f);
    p.save();
    // Clipping gives the plain fill rectangle the pill's round ends. It has to be undone before
    // the ring is drawn, or the outer half of the ring's line would be cut off.
    p.setClipPath(shape);
    p.fillRect(QRectF(outline.left(), outline.top(), outline.width() * m_shown, outline.height()), fill);
    p.restore();
    p.setPen(QPen(ring, 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shape);
    const int x0 = qRound(outline.left());
    const QPixmap eye = gfx::tintedSvgPixmap(QStringLiteral(":/icons/eye.svg"), theme::accentColor(), QSize(12, 12));
    // The eye takes 10 to 22 px from the left, which leaves 4 px before the text at 26.
    p.drawPixmap(QPointF(x0 + 10, qRound(outline.center().y() - 6)), eye);
    p.setPen(theme::parseColor(theme::palette().textPrimary));
    p.setFont(font());
    const QRectF textRect(x0 + 26, outline.top(), outline.right() - 9 - (x0 + 26), outline.height());
    p.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, m_label);
}

} // namespace ovui
