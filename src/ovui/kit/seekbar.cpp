/*
 * Paints a horizontal track with a fill and a round handle, and turns mouse and wheel input into
 * positions on it. Pixels become seconds in secondsAt() and seconds become pixels in
 * handleCentre(), both measured against trackRect(). During a drag m_dragPosition is painted and
 * reported, while m_position goes on taking the owner's updates; the release copies the one into
 * the other. Hover and drag together form one interaction, which thickens the track and fades in
 * the handle through two property animations, and a timer delays the fade out. After
 * setSliderRange() the same code works in plain slider units, and the calls meant for playback are
 * ignored or have no visible effect.
 */
#include "ovui/kit/seekbar.h"

#include "theme/palette.h"
#include "theme/theme.h"
#include "theme/typography.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace player {

namespace {

// Halves away from zero, as every scaled metric of the player's controls.
int nearestPx(double v)
{
    return int(std::lround(v));
}

// Track thickness in pixels at rest and during an interaction; m_trackThickness starts at the
// resting value.
constexpr double kThin = 5;
constexpr double kThick = 8;
constexpr int kHandleHideMs = 1200;

QColor roleColor(const QString &text, const QColor &fallback)
{
    const QColor c = theme::parseColor(text);
    return c.isValid() ? c : fallback;
}

} // namespace

QString formatPlaybackTime(double seconds)
{
    if (!std::isfinite(seconds) || seconds < 0)
        seconds = 0;
    // Rounded to whole seconds before splitting, so the carry reaches the higher fields: 59.6
    // gives 01:00 rather than 00:60, and 3599.5 gives 1:00:00.
    const qint64 s = qint64(seconds + 0.5);
    const auto two = [](qint64 v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
    if (s < 3600)
        return QStringLiteral("%1:%2").arg(two(s % 3600 / 60), two(s % 60));
    return QStringLiteral("%1:%2:%3").arg(QString::number(s / 3600), two(s % 3600 / 60), two(s % 60));
}

VlcSeekBar::VlcSeekBar(QWidget *parent)
    : QWidget(parent)
{
    // Without tracking, moves arrive only while a button is held, and the time bubble could not
    // follow a plain hover.
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
    setMinimumHeight(16);
    setFocusPolicy(Qt::WheelFocus);
    setAttribute(Qt::WA_Hover);
    setAutoFillBackground(false);
    setAttribute(Qt::WA_TranslucentBackground);

    // The animations find their targets by property name, so these strings must match the
    // Q_PROPERTY declarations; each step goes through the setter, which repaints.
    m_thicknessAnimation = new QPropertyAnimation(this, "trackThickness", this);
    m_thicknessAnimation->setDuration(160);
    m_thicknessAnimation->setEasingCurve(QEasingCurve::OutCubic);
    m_handleAnimation = new QPropertyAnimation(this, "handleOpacity", this);
    m_handleAnimation->setDuration(280);
    m_handleAnimation->setEasingCurve(QEasingCurve::OutCubic);
    m_handleHideTimer = new QTimer(this);
    m_handleHideTimer->setSingleShot(true);
    m_handleHideTimer->setInterval(kHandleHideMs);
    // The timer fades only the handle; the track has already begun to thin in endInteraction().
    connect(m_handleHideTimer, &QTimer::timeout, this, [this] { animate(m_handleAnimation, 0); });
    theme::onAppearanceChanged(this, [this] { update(); });
}

void VlcSeekBar::setTrackThickness(double px)
{
    if (qFuzzyCompare(px, m_trackThickness))
        return;
    m_trackThickness = px;
    update();
}

void VlcSeekBar::setHandleOpacity(double opacity)
{
    if (qFuzzyCompare(opacity, m_handleOpacity))
        return;
    m_handleOpacity = opacity;
    update();
}

int VlcSeekBar::handleRadius() const
{
    // The expression comes to 7 + opacity, so the handle grows from a radius of 7 px when
    // invisible to 8 px when fully shown.
    return std::max(4, nearestPx(7 * (1 + m_handleOpacity * 2 / 14)));
}

QRect VlcSeekBar::trackRect() const
{
    // The inset leaves room for the handle, so the track shrinks a little as the handle appears.
    // In a bar 200 px wide it starts at 9 and is 182 wide at opacity 0, and starts at 10 and is
    // 180 wide at opacity 1. Slider mode uses a fixed 3 px.
    const int d = m_sliderMode ? 3 : handleRadius() + 2;
    const int t = std::max(1, nearestPx(m_trackThickness));
    return {d, (height() - t) / 2, std::max(0, width() - 2 * d), t};
}

double VlcSeekBar::secondsAt(int x) const
{
    const QRect track = trackRect();
    if (m_duration <= 0 || track.width() < 1)
        return 0;
    // With a track from 10, 180 wide, and a duration of 600, x = 100 gives 90 / 180 * 600 = 300.
    // Points beyond either end clamp to 0 or the full duration, so a drag may leave the widget.
    return std::clamp(double(x - track.left()) / track.width(), 0.0, 1.0) * m_duration;
}

int VlcSeekBar::handleCentre(double seconds, const QRect &track) const
{
    if (m_duration <= 0 || track.width() < 1)
        return track.left();
    // The centre stays one radius inside each end, so the handle never sticks out of the track:
    // from 10, 180 wide, with radius 8, it moves between 18 and 182. Near the ends it therefore
    // differs from the end of the fill.
    const int r = handleRadius();
    const int x = track.left() + int(seconds / m_duration * track.width() + 0.5);
    // max before min: a track narrower than the handle keeps it at the right bound.
    return std::min(std::max(x, track.left() + r), track.left() + track.width() - r);
}

int VlcSeekBar::handleX(double seconds) const
{
    return handleCentre(seconds, trackRect());
}

void VlcSeekBar::animate(QPropertyAnimation *animation, double target)
{
    animation->stop();
    // Starting from the property's current value lets an animation that is turned round halfway go
    // on from there without a jump.
    animation->setStartValue(animation->targetObject()->property(animation->propertyName()));
    animation->setEndValue(target);
    animation->start();
}

void VlcSeekBar::setPosition(double seconds)
{
    double v = std::max(0.0, seconds);
    // While the duration is unknown there is no upper bound, so a position that arrives first is
    // kept as given. During a drag this changes m_position but not what is painted.
    if (m_duration > 0)
        v = std::min(v, m_duration);
    if (qFuzzyCompare(v, m_position))
        return;
    m_position = v;
    update();
}

void VlcSeekBar::setDuration(double seconds)
{
    // In slider mode the range belongs to setSliderRange(); an owner's playback updates must not
    // replace it.
    if (m_sliderMode)
        return;
    const double v = std::max(0.0, seconds);
    if (qFuzzyCompare(v, m_duration))
        return;
    m_duration = v;
    setEnabled(v > 0);
    update();
}

void VlcSeekBar::setLive(bool live)
{
    if (live == m_live)
        return;
    m_live = live;
    setCursor(live ? Qt::ArrowCursor : Qt::PointingHandCursor);
    update();
}

void VlcSeekBar::resetPlayback()
{
    if (m_sliderMode)
        return;
    // The drag ends without sliderReleased: the later mouse release finds m_dragging false and
    // goes to the base class. Chapters and the live flag stay as they are.
    m_dragging = false;
    m_dragPosition = 0;
    m_position = 0;
    m_duration = 0;
    m_hoverX = -1;
    m_handleHideTimer->stop();
    setEnabled(false);
    update();
}

void VlcSeekBar::setChapters(const QList<double> &positionsSeconds)
{
    m_chapters = positionsSeconds;
    update();
}

void VlcSeekBar::setSliderRange(int maximum, int value)
{
    // Nothing sets this back to 0, so the switch lasts for the widget's lifetime.
    m_sliderMode = 1;
    m_chapters.clear();
    m_dragging = false;
    m_hoverX = -1;
    // At least 1, so the divisions by the duration stay valid and the bar stays usable even for a
    // maximum of 0.
    m_duration = std::max(1, maximum);
    m_position = std::clamp(double(value), 0.0, m_duration);
    setEnabled(true);
    update();
}

void VlcSeekBar::paintEvent(QPaintEvent *)
{
    const QRect track = trackRect();
    if (track.isEmpty())
        return;
    QPainter p(this);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    const theme::Palette &pal = theme::palette();
    // The handle follows the pointer during a drag, whatever positions the owner reports
    // meanwhile.
    const double v = m_dragging ? m_dragPosition : m_position;
    // Half the height until the cap: 2.5 for the 5 px track, 3 for the 8 px one.
    const double rr = std::min(3.0, track.height() / 2.0);

    QColor trackColour = roleColor(pal.videoBorder, QColor(255, 255, 255, 51));
    // The empty track is fainter until there is something to show; a live bar keeps the normal
    // colour, since it may have no duration.
    if (!m_live && (m_duration <= 0 || v <= 0))
        trackColour.setAlpha(28);
    p.setPen(Qt::NoPen);
    p.setBrush(trackColour);
    p.drawRoundedRect(track, rr, rr);

    if (m_duration > 0 && v > 0) {
        // Capped at the track, because the duration can shrink below a position already stored.
        const int w = std::min(int(v / m_duration * track.width() + 0.5), track.width());
        if (w > 0) {
            p.setBrush(theme::parseColor(theme::accent().base));
            p.drawRoundedRect(QRect(track.left(), track.top(), w, track.height()), rr, rr);
        }
    }

    if (m_duration > 0) {
        if (!m_sliderMode && !m_chapters.isEmpty()) {
            QColor tick = roleColor(pal.videoBorder, QColor(255, 255, 255, 51));
            tick.setAlpha(90);
            p.setPen(tick);
            // QRect::bottom() is the last pixel row inside the rectangle, so the ticks stand
            // within the track, three pixels tall at its lower edge.
            const int bottom = track.bottom();
            for (double c : m_chapters) {
                const int x = track.left() + int(c / m_duration * track.width());
                p.drawLine(x, bottom, x, bottom - 2);
            }
            p.setPen(Qt::NoPen);
        }
        if (m_handleOpacity > 0.01) {
            const int r = handleRadius();
            const int cx = handleCentre(v, track);
            const QRect sq(cx - r, (height() - 2 * r) / 2, 2 * r, 2 * r);
            // save() and restore() confine the opacity to the handle; the bubble below is painted
            // at full strength.
            p.save();
            p.setOpacity(m_handleOpacity);
            p.setBrush(roleColor(pal.videoShade, QColor(0, 0, 0, 80)));
            // The same circle one pixel lower, painted first, leaves a thin shade under the knob.
            p.drawEllipse(sq.translated(0, 1));
            p.setBrush(theme::parseColor(pal.videoKnob));
            p.drawEllipse(sq);
            p.restore();
        }
    }

    if (!m_sliderMode && m_duration > 0 && m_hovered && !m_dragging && m_hoverX >= 0) {
        const double s = secondsAt(m_hoverX);
        const QString text = formatPlaybackTime(s);
        // Centred where the handle would land for that time, which near the ends is not exactly
        // under the pointer.
        const int cx = handleCentre(s, track);
        const QFont font = typography::font(11, typography::Regular, typography::Ui);
        const QFontMetrics fm(font);
        const int w = fm.horizontalAdvance(text) + 12;
        const int h = fm.height() + 6;
        int left = cx - w / 2;
        // The right limit is applied before the left one, so a bubble wider than the bar starts at
        // 2 and keeps the beginning of its text visible. In a 200 px bar a 50 px bubble starts at
        // 148 at most.
        left = std::min(left, width() - w - 2);
        left = std::max(left, 2);
        const QRect bubble(left, track.top() - h - 8, w, h);
        QColor border = roleColor(pal.videoBorder, QColor(255, 255, 255, 51));
        border.setAlpha(40);
        p.setPen(border);
        p.setBrush(theme::parseColor(pal.videoPanelSolid));
        p.drawRoundedRect(bubble, 4, 4);
        p.setFont(font);
        p.setPen(theme::parseColor(pal.videoText));
        p.drawText(bubble, Qt::AlignCenter, text);
    }
}

void VlcSeekBar::beginInteraction()
{
    // Stops a fade still pending from an earlier leave, which would otherwise hide the handle in
    // the middle of this interaction.
    m_handleHideTimer->stop();
    // Entering and then pressing both come through here; the flag makes interactionChanged fire
    // once for the pair.
    if (!m_interacting) {
        m_interacting = true;
        emit interactionChanged(true);
    }
    animate(m_thicknessAnimation, kThick);
    animate(m_handleAnimation, 1);
}

void VlcSeekBar::endInteraction()
{
    if (m_interacting) {
        m_interacting = false;
        emit interactionChanged(false);
    }
    animate(m_thicknessAnimation, kThin);
    // The track thins at once, but the handle stays for kHandleHideMs, and coming back within that
    // time keeps it.
    m_handleHideTimer->start();
}

void VlcSeekBar::enterEvent(QEnterEvent *event)
{
    m_hovered = true;
    beginInteraction();
    QWidget::enterEvent(event);
}

void VlcSeekBar::leaveEvent(QEvent *event)
{
    m_hovered = false;
    m_hoverX = -1;
    // A drag that leaves the widget keeps the interaction open; mouseReleaseEvent() closes it if
    // the pointer is still outside.
    if (!m_dragging)
        endInteraction();
    update();
    QWidget::leaveEvent(event);
}

void VlcSeekBar::mouseMoveEvent(QMouseEvent *event)
{
    m_hoverX = nearestPx(event->position().x());
    if (m_dragging) {
        m_dragPosition = secondsAt(m_hoverX);
        emit sliderMoved(m_dragPosition);
    }
    update();
}

void VlcSeekBar::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || m_duration <= 0) {
        QWidget::mousePressEvent(event);
        return;
    }
    m_dragging = true;
    // The position jumps to the pointer on the press itself, so a click without any movement still
    // gives one sliderMoved and one sliderReleased.
    m_dragPosition = secondsAt(nearestPx(event->position().x()));
    beginInteraction();
    emit sliderMoved(m_dragPosition);
    update();
    event->accept();
}

void VlcSeekBar::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_dragging) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    m_dragging = false;
    // Taken over at once, so the handle doesn't fall back to the old position while the owner has
    // yet to report the new one.
    setPosition(m_dragPosition);
    emit sliderReleased(m_dragPosition);
    // Released inside, the pointer still hovers: the interaction goes on until leaveEvent() ends
    // it.
    if (!rect().contains(event->position().toPoint()))
        endInteraction();
    update();
    event->accept();
}

void VlcSeekBar::wheelEvent(QWheelEvent *event)
{
    // Outside slider mode the parent gets the wheel (the player's volume).
    if (!m_sliderMode || m_duration <= 0) {
        event->ignore();
        return;
    }
    const double step = event->angleDelta().y() > 0 ? 2 : -2;
    // Two units a step, clamped: from 99 with a maximum of 100, a step up gives 100.
    const double v = std::clamp(m_position + step, 0.0, m_duration);
    setPosition(v);
    // A wheel step has no drag around it, so both signals are sent, and an owner listening to
    // either one hears of it.
    emit sliderMoved(v);
    emit sliderReleased(v);
    event->accept();
}

} // namespace player
