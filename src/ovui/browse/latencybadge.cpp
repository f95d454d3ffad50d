/*
 * Draws a small badge above a player's right end: a line of text over a thin bar, giving either
 * the buffering percentage or the measured open time. Playback states, buffering progress and the
 * open time arrive through separate methods and meet in three fields: m_buffering picks the text,
 * m_percent sets the bar's length, and m_latencyMs is -1 while no time is known. An event filter
 * on the player keeps the badge in place when the player moves or changes size.
 */
#include "ovui/browse/private/latencybadge.h"

#include "logger/logger.h"
#include "theme/palette.h"
#include "theme/theme.h"
#include "theme/typography.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace ovui {

LatencyBadge::LatencyBadge(QWidget *player, QWidget *parent)
    : QWidget(parent),
      m_player(player)
{
    setObjectName(QStringLiteral("LiveLatencyBadge"));
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFont(typography::semibold11());
    theme::onAppearanceChanged(this, [this] { update(); });
    hide();
    if (player)
        player->installEventFilter(this);
}

bool LatencyBadge::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_player && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        reposition();
    // The base class returns false, so the player still gets its own move and resize events.
    return QWidget::eventFilter(watched, event);
}

// Each widget's position is relative to its parent, so this needs the badge and the player to
// share one. A player at x 100, 640 wide, puts the 90 px badge at x 650.
void LatencyBadge::reposition()
{
    if (!m_player)
        return;
    // Right edges aligned, 4 px above the player.
    move(m_player->x() + m_player->width() - width(), m_player->y() - height() - 4);
}

void LatencyBadge::fitSize()
{
    // The 5 px below the text are a 2 px gap and the 3 px bar that paintEvent() draws at the
    // bottom.
    setFixedSize(90, QFontMetrics(font()).height() + 5);
    reposition();
    update();
}

void LatencyBadge::showOnTop()
{
    fitSize();
    show();
    raise();
}

void LatencyBadge::startMeasuring(bool forgetLatency)
{
    // Once forgotten, the time is missing until onOpenLatency() runs, and Playing leaves the
    // percentage up until then.
    if (forgetLatency)
        m_latencyMs = -1;
    m_buffering = true;
    m_percent = 0;
    showOnTop();
}

void LatencyBadge::onStateChanged(player::Player::PlaybackState state)
{
    switch (state) {
    case player::Player::Connecting:
        startMeasuring(true);
        break;
    case player::Player::Playing:
    case player::Player::Paused:
        // Until the open time arrives the percentage stays.
        if (m_latencyMs < 0)
            return;
        m_buffering = false;
        m_percent = 100;
        showOnTop();
        break;
    case player::Player::Buffering:
        // The known open time is kept, so a return to Playing shows it again without a new
        // measurement.
        m_buffering = true;
        m_percent = 0;
        showOnTop();
        break;
    default:
        m_buffering = false;
        m_latencyMs = -1;
        m_percent = 0;
        hide();
        break;
    }
}

void LatencyBadge::onBufferingPercent(float percent)
{
    // A percentage that comes after buffering has ended would shorten the full bar, so it is
    // dropped.
    if (!m_buffering)
        return;
    m_percent = std::clamp(percent, 0.0f, 100.0f);
    update();
}

void LatencyBadge::onOpenLatency(qlonglong ms)
{
    qCInfo(logger::lcPlayer()).noquote() << QStringLiteral("open latency name=\"%1\" latency=%2ms")
                                                .arg(m_name ? m_name() : QString())
                                                .arg(ms);
    m_latencyMs = ms;
    m_buffering = false;
    m_percent = 100;
    showOnTop();
}

QString LatencyBadge::displayText() const
{
    // The fraction is cut off, not rounded: 42.9 reads 42%.
    return m_buffering ? QStringLiteral("%1%").arg(int(m_percent)) : QStringLiteral("%1 ms").arg(m_latencyMs);
}

QLinearGradient LatencyBadge::edgeFade(const QColor &colour, const QRectF &rect)
{
    QLinearGradient fade(rect.topLeft(), rect.topRight());
    const auto at = [&colour](double share) {
        QColor c = colour;
        // Scales the colour's own alpha, so a translucent colour stays translucent: alpha 200 at
        // share 0.55 becomes 110.
        c.setAlpha(int(std::lround(colour.alpha() * share)));
        return c;
    };
    fade.setColorAt(0, at(0));
    fade.setColorAt(0.12, at(0.18));
    fade.setColorAt(0.25, at(0.55));
    fade.setColorAt(0.4, at(1));
    fade.setColorAt(1, at(1));
    return fade;
}

void LatencyBadge::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    const theme::Palette &pal = theme::palette();
    const QFontMetrics fm(font());
    p.setFont(font());
    p.setPen(theme::parseColor(pal.textSubtle));
    p.drawText(QRect(0, 0, width(), fm.height()), Qt::AlignRight | Qt::AlignVCenter, displayText());

    p.setPen(Qt::NoPen);
    const QRectF track(0, height() - 3, width(), 3);
    QPainterPath trackPath;
    trackPath.addRoundedRect(track, 1.5, 1.5);
    p.fillPath(trackPath, edgeFade(theme::parseColor(pal.progressTrack), track));
    if (m_percent > 0.5f) {
        // At 50 percent the 90 px track gets a 45 px fill. Half a percent or less draws none.
        const QRectF fill(track.x(), track.y(), track.width() * m_percent / 100.0, track.height());
        QColor accent = theme::parseColor(theme::accent().base);
        accent.setAlphaF(0.65f);
        QPainterPath fillPath;
        fillPath.addRoundedRect(fill, 1.5, 1.5);
        // The fade runs over the bar's own width, as the track's does.
        p.fillPath(fillPath, edgeFade(accent, fill));
    }
}

} // namespace ovui
