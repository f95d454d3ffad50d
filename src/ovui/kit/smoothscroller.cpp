/*
 * Turns wheel notches over a scroll area into short eased glides of its vertical scroll bar. An
 * event filter on the viewport adds each notch to m_target and restarts the animation towards it,
 * so quick notches add up. While a glide runs, hover and mouse moves are withheld from the
 * viewport.
 */
#include "ovui/kit/smoothscroller.h"

#include "ovui/kit/private/motion.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QPropertyAnimation>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>

namespace ovui {

namespace {

constexpr int kGlideMs = 220;
constexpr int kPixelsPerNotch = 90; // for one standard notch of 120

} // namespace

SmoothScroller *SmoothScroller::attach(QAbstractScrollArea *area)
{
    return area ? new SmoothScroller(area) : nullptr;
}

SmoothScroller::SmoothScroller(QAbstractScrollArea *area)
    : QObject(area)
    , m_viewport(area->viewport())
    , m_bar(area->verticalScrollBar())
{
    m_animation = new QPropertyAnimation(m_bar, "value", this);
    m_animation->setEasingCurve(QEasingCurve::OutCubic);
    m_target = m_bar->value();
    connect(m_animation, &QAbstractAnimation::finished, this, [this] { setScrolling(false); });
    // Drags, keys and programmatic scrolling move the start of the next notch.
    connect(m_bar, &QScrollBar::valueChanged, this, [this](int value) {
        // During a glide the animation itself changes the value; copying that would lose the
        // distance still to go.
        if (!detail::isRunning(m_animation))
            m_target = value;
    });
    area->viewport()->installEventFilter(this);
}

bool SmoothScroller::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_viewport || watched != m_viewport.data() || !m_bar)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Wheel: {
        auto *wheel = static_cast<QWheelEvent *>(event);
        // Pixel-precise and purely horizontal scrolling is left to the area's own handling.
        if (!wheel->pixelDelta().isNull() || wheel->angleDelta().y() == 0)
            return false;
        // A notch of -120 moves the target down 90 px; a second one during the glide makes it 180
        // from the start, not 90 from the current position.
        const int delta = wheel->angleDelta().y() * kPixelsPerNotch / 120;
        const int next = std::max(m_bar->minimum(), std::min(m_bar->maximum(), m_target - delta));
        if (next != m_target) {
            m_target = next;
            m_animation->stop();
            m_animation->setDuration(kGlideMs);
            // Starting from the present value lets a glide be redirected midway without a jump.
            m_animation->setStartValue(m_bar->value());
            m_animation->setEndValue(next);
            setScrolling(true);
            m_animation->start();
        }
        // Accepted even at the end of the range, so the notch does not pass to an outer scroll
        // area.
        wheel->accept();
        return true;
    }
    case QEvent::MouseMove:
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
        return m_scrolling;
    case QEvent::Hide:
        // No glide runs unseen: jump to where it was heading.
        if (detail::isRunning(m_animation)) {
            m_animation->stop();
            m_bar->setValue(m_target);
            // stop() emits no finished signal, so the flag is cleared here.
            setScrolling(false);
        }
        return false;
    default:
        return false;
    }
}

void SmoothScroller::setScrolling(bool scrolling)
{
    if (scrolling == m_scrolling)
        return;
    m_scrolling = scrolling;
    if (scrolling) {
        // Clears the hover state under the pointer, since the viewport gets no mouse moves until
        // the glide ends.
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(m_viewport, &leave);
    }
}

} // namespace ovui
