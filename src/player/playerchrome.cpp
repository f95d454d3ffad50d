/*
 * Paints two pieces of the player's chrome: the darkening gradient behind the top band and the
 * pulsing pill of the auto-next button. The gradient is drawn into a pixmap that is reused until
 * the size, the alpha or the palette colour changes. The pill is worked out afresh at each paint
 * from a running clock, and a timer asks for those paints between the show and hide events.
 */
#include "player/private/playerchrome.h"

#include "player/playertimers.h"
#include "theme/palette.h"

#include <QPainter>
#include <QTimer>

#include <cmath>

namespace player {

namespace {
constexpr int kGradientStops = 28;
constexpr double kGradientExponent = 1.9;
constexpr int kPulseRepaintMs = 33;
// The sine has a full cycle of 2π radians, so one pulse takes about 4.8 s.
constexpr double kPulsePeriod = 760; // ms per radian
} // namespace

TopChromeFrame::TopChromeFrame(QWidget *parent)
    : QFrame(parent)
{
}

void TopChromeFrame::setAlpha(int alpha)
{
    if (alpha == m_alpha)
        return;
    m_alpha = alpha;
    update();
}

void TopChromeFrame::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    const QString colour = theme::palette().videoBase;
    if (m_cache.size() != size() || m_cacheAlpha != m_alpha || m_cacheColour != colour) {
        // Painted once per size: a 29-stop gradient per frame is measurable at 60 Hz.
        m_cache = QPixmap(size());
        m_cache.fill(Qt::transparent);
        QPainter cp(&m_cache);
        cp.setRenderHint(QPainter::Antialiasing);
        QLinearGradient g(QPointF(0, 0), QPointF(0, height()));
        const QColor base = theme::parseColor(colour);
        // The end is included, so t runs from 0 to exactly 1, where the alpha is 0. With m_alpha
        // 200, the middle stop gets 200 * 0.5^1.9, rounded to 54, well below the 100 of a straight
        // fade.
        for (int i = 0; i <= kGradientStops; ++i) {
            const double t = double(i) / kGradientStops;
            QColor c = base;
            c.setAlpha(int(std::lround(m_alpha * std::pow(1.0 - t, kGradientExponent))));
            g.setColorAt(t, c);
        }
        cp.fillRect(rect(), g);
        m_cacheAlpha = m_alpha;
        m_cacheColour = colour;
    }
    QPainter p(this);
    p.drawPixmap(0, 0, m_cache);
}

AutoNextButton::AutoNextButton(QWidget *parent)
    : QPushButton(parent)
{
    m_pulseClock.start();
    m_repaintTimer = new QTimer(this);
    m_repaintTimer->setInterval(timerInterval(kPulseRepaintMs));
    connect(m_repaintTimer, &QTimer::timeout, this, qOverload<>(&QWidget::update));
}

bool AutoNextButton::isPulsing() const
{
    return m_repaintTimer->isActive();
}

void AutoNextButton::paintEvent(QPaintEvent *event)
{
    {
        // The inner scope ends this painter before the base class opens its own on the same
        // widget.
        QPainter p(this);
        const QPainter::RenderHints previous = p.renderHints();
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        // Brings the sine from -1..1 to 0..1. The accent's share then moves between 0.22 and 0.52,
        // and the opacity between 0.72 and 0.82.
        const double pulse = (std::sin(double(m_pulseClock.elapsed()) / kPulsePeriod) + 1) / 2;
        const double mix = 0.22 + 0.3 * pulse;
        const QColor black = theme::parseColor(theme::palette().videoBlack);
        const QColor accent = theme::parseColor(theme::accent().base);
        QColor fill;
        fill.setRgbF(float(black.redF() + (accent.redF() - black.redF()) * mix),
                     float(black.greenF() + (accent.greenF() - black.greenF()) * mix),
                     float(black.blueF() + (accent.blueF() - black.blueF()) * mix), float(0.72 + 0.1 * pulse));
        p.setBrush(fill);
        const double r = height() / 2.0;
        p.drawRoundedRect(QRectF(rect()), r, r);
        // Two calls are needed: the first turns on the hints that were set, the second turns off
        // those that were not.
        p.setRenderHints(previous, true);
        p.setRenderHints(~previous, false);
    }
    QPushButton::paintEvent(event);
}

void AutoNextButton::showEvent(QShowEvent *event)
{
    QPushButton::showEvent(event);
    // The sine starts from 0 at each showing, so the pulse begins at its middle value.
    m_pulseClock.restart();
    m_repaintTimer->start();
}

void AutoNextButton::hideEvent(QHideEvent *event)
{
    QPushButton::hideEvent(event);
    m_repaintTimer->stop();
}

} // namespace player
