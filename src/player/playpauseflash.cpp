/*
 * Two widgets drawn over the video, both painted by hand and driven by Qt property animations. A
 * flash resets scale and opacity, shows the widget and runs both animations together; when they
 * end, the widget hides itself. A click on the skip button runs a pulse from 0 to 1, and the
 * setter repaints at each step. Painting reads only the current scale or pulse, so the animations
 * never draw anything themselves.
 */
#include "player/playpauseflash.h"

#include "theme/icons.h"
#include "theme/palette.h"
#include "theme/theme.h"
#include "theme/typography.h"

#include <QGraphicsOpacityEffect>
#include <QPainter>
#include <QPainterPath>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace player {

namespace {

constexpr int kFlashMs = 480;
// Each side leaves room for the disc at its full 1.4 scale: radius 40 grows to 56 within a half
// side of 64, and radius 56 to 78.4 within 88.
constexpr int kSmall = 128;
constexpr int kLarge = 176;

QColor alphaF(const QString &role, double fraction)
{
    QColor c = theme::parseColor(role);
    c.setAlphaF(float(std::clamp(fraction, 0.0, 1.0)));
    return c;
}

} // namespace

PlayPauseFlash::PlayPauseFlash(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("PlayPauseFlash"));
    // Clicks go through to whatever lies below, even while the flash is visible.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFixedSize(kSmall, kSmall);
    const QColor glyph = theme::parseColor(theme::palette().videoText);
    m_playPixmap = gfx::tintedSvgPixmap(QStringLiteral(":/icons/vidstack/play.svg"), glyph, QSize(78, 78));
    m_pausePixmap = gfx::tintedSvgPixmap(QStringLiteral(":/icons/vidstack/pause.svg"), glyph, QSize(78, 78));

    m_effect = new QGraphicsOpacityEffect(this);
    m_effect->setOpacity(0);
    setGraphicsEffect(m_effect);

    m_group = new QParallelAnimationGroup(this);
    auto *fade = new QPropertyAnimation(m_effect, "opacity", m_group);
    fade->setDuration(kFlashMs);
    fade->setEasingCurve(QEasingCurve::OutCubic);
    fade->setStartValue(0.9);
    fade->setEndValue(0.0);
    auto *grow = new QPropertyAnimation(this, "flashScale", m_group);
    grow->setDuration(kFlashMs);
    grow->setEasingCurve(QEasingCurve::OutCubic);
    grow->setStartValue(1.0);
    grow->setEndValue(1.4);
    m_group->addAnimation(fade);
    m_group->addAnimation(grow);
    // Emitted only when the group runs to its end, not on stop(), so restarting a running flash
    // does not hide it.
    connect(m_group, &QParallelAnimationGroup::finished, this, &QWidget::hide);
    hide();
}

QSize PlayPauseFlash::sizeHint() const
{
    return m_large ? QSize(kLarge, kLarge) : QSize(kSmall, kSmall);
}

void PlayPauseFlash::setLarge(bool large)
{
    if (large == m_large)
        return;
    m_large = large;
    // sizeHint() depends on m_large, so the flag must be set before this call.
    setFixedSize(sizeHint());
}

void PlayPauseFlash::setFlashScale(double scale)
{
    m_flashScale = scale;
    update();
}

double PlayPauseFlash::discRadius() const
{
    return (m_large ? 56 : 40) * m_flashScale;
}

void PlayPauseFlash::flash(bool pausing)
{
    m_pausing = pausing;
    // start() does nothing on a running animation; stopping first makes a quick second toggle
    // begin again from the first frame.
    m_group->stop();
    // The last run left scale 1.4 and opacity 0, so both go back to their start values before the
    // widget is shown.
    m_flashScale = 1.0;
    m_effect->setOpacity(0.9);
    show();
    raise();
    update();
    m_group->start();
}

void PlayPauseFlash::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // QRect::center() would round to whole pixels, giving 63 instead of 64 for a side of 128.
    const QPointF c = QRectF(rect()).center();
    const double r = discRadius();
    QColor disc = theme::parseColor(theme::palette().videoBlack);
    disc.setAlpha(140);
    p.setPen(Qt::NoPen);
    p.setBrush(disc);
    p.drawEllipse(c, r, r);
    const QPixmap &pm = m_pausing ? m_pausePixmap : m_playPixmap;
    // The glyph's side equals the disc's radius, so it grows along with the disc.
    if (!pm.isNull())
        p.drawPixmap(QRectF(c.x() - r / 2, c.y() - r / 2, r, r), pm, QRectF(pm.rect()));
}

SeekSkipButton::SeekSkipButton(int direction, QWidget *parent)
    : PressableWidget(parent)
    , m_direction(direction)
{
    setObjectName(QStringLiteral("SeekSkipButton"));
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    m_pulseAnimation = new QPropertyAnimation(this, "pulse", this);
    m_pulseAnimation->setDuration(360);
    m_pulseAnimation->setEasingCurve(QEasingCurve::OutCubic);
    m_pulseAnimation->setStartValue(0.0);
    m_pulseAnimation->setEndValue(1.0);
    // A finished run leaves the pulse at 1; this returns it to the resting value.
    connect(m_pulseAnimation, &QPropertyAnimation::finished, this, [this] { setPulse(0); });
    // Colours are looked up while painting, so a repaint is enough to follow a new scheme.
    connect(theme::notifier(), &theme::ThemeNotifier::schemeChanged, this, [this] { update(); });
}

void SeekSkipButton::setSeconds(int seconds)
{
    if (seconds == m_seconds)
        return;
    m_seconds = seconds;
    update();
}

void SeekSkipButton::setPulse(double pulse)
{
    m_pulse = pulse;
    update();
}

int SeekSkipButton::labelPixelSize() const
{
    const int m = std::min(width(), height());
    // A side of 100 gives 17 px; below 53 the minimum of 9 takes over.
    return std::max(int(std::floor(0.17 * m)), 9);
}

void SeekSkipButton::onClick()
{
    m_pulseAnimation->stop();
    m_pulseAnimation->start();
}

void SeekSkipButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    const theme::Palette &pal = theme::palette();
    const double m = std::min(width(), height());
    const QPointF c(width() / 2.0, height() / 2.0);
    // Rises from 0 to 1 at half the pulse and falls back to 0, so disc and chevrons end where they
    // began.
    const double s = std::sin(std::numbers::pi * std::clamp(m_pulse, 0.0, 1.0));
    const double dir = m_direction == 1 ? 1.0 : -1.0;

    const double base = isPressed() ? 0.4 : (isHovered() ? 0.3 : 0.18);
    p.setPen(Qt::NoPen);
    // The stronger of pulse and pointer state wins: at rest the alpha goes from 0.126 up to 0.21,
    // while a pressed button stays at 0.28.
    p.setBrush(alphaF(pal.videoBlack, std::max(0.3 * s, base) * 0.7));
    p.drawEllipse(c, m / 2, m / 2);

    if (s > 0.01) {
        p.setPen(QPen(alphaF(pal.videoText, (1 - m_pulse) * 0.35), 2));
        p.setBrush(Qt::NoBrush);
        const double rr = m / 2 + m * s * 0.1;
        p.drawEllipse(c, rr, rr);
    }

    QPen chevronPen(alphaF(pal.videoText, 0.45), std::max(0.038 * m, 1.6), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(chevronPen);
    p.setBrush(Qt::NoBrush);
    // The sign of dir turns the tips and also reverses the drawing order. With m = 100, forward
    // and no pulse, the chevrons centre on 44.5 and 55.5, each 17 wide and 24 high, ending at the
    // middle line.
    const double step = 0.11 * m * dir;
    const double v = 0.085 * m * dir;
    const double o = 0.12 * m;
    const double x0 = c.x() + s * dir * 0.1 * m - step / 2;
    for (int i = 0; i < 2; ++i) {
        const double u = x0 + i * step;
        QPainterPath path(QPointF(u - v, c.y() - 2 * o));
        path.lineTo(u + v, c.y() - o);
        path.lineTo(u - v, c.y());
        p.drawPath(path);
    }

    p.setFont(typography::font(labelPixelSize(), typography::Semibold, typography::Ui));
    p.setPen(alphaF(pal.videoText, 0.45));
    p.drawText(QRectF(0, c.y() + 0.1 * m, width(), 0.3 * m), Qt::AlignHCenter | Qt::AlignTop, label());
}

} // namespace player
