/*
 * Shows a row of widgets in a scroll area between two arrow buttons. The horizontal scroll bar
 * holds the position for every kind of movement: arrow clicks and ensureVisible animate its value,
 * dragging moves it through QScroller, and its signals switch the arrows on and off. The row is
 * not resized by the scroll area, so this class fits it to its contents on layout requests and
 * when shown. A running glide keeps writing the bar, so code that sets the position directly stops
 * it first.
 */
#include "ovui/kit/hcarousel.h"

#include "i18n/i18n.h"
#include "ovui/kit/iconbutton.h"
#include "ovui/kit/private/motion.h"
#include "theme/theme.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QScrollBar>
#include <QScroller>
#include <QScrollerProperties>

#include <algorithm>

namespace ovui {

namespace {

constexpr int kSpacing = 8;
constexpr int kVisibleMargin = 8; // ensureVisible leaves this much room at the edge
constexpr int kGlideMs = 170;
constexpr int kArrowSize = 32;
constexpr int kArrowGlyph = 14;

} // namespace

HCarousel::HCarousel(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("HCarousel"));
    setAttribute(Qt::WA_TranslucentBackground);

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(kSpacing);

    m_left = makeArrowButton(QStringLiteral(":/icons/chevron-left.svg"));
    m_right = makeArrowButton(QStringLiteral(":/icons/chevron-right.svg"));

    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("HCarouselScroll"));
    m_scroll->setWidgetResizable(false); // the row keeps its own size
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setMinimumWidth(0);
    m_scroll->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_scroll->viewport()->setAutoFillBackground(false);
    theme::bindStyleSheet(m_scroll, [] {
        return QStringLiteral("QScrollArea#HCarouselScroll { background: transparent; border: none; }"
                              "QScrollArea#HCarouselScroll > QWidget > QWidget { background: transparent; }");
    });

    // Made without a parent because setWidget below takes ownership.
    m_track = new QWidget;
    m_track->setObjectName(QStringLiteral("HCarouselTrack"));
    m_track->setAttribute(Qt::WA_TranslucentBackground);
    m_trackLayout = new QHBoxLayout(m_track);
    m_trackLayout->setContentsMargins(0, 2, 0, 2);
    m_trackLayout->setSpacing(kSpacing);
    // This stretch stays the last entry, and addItem inserts in front of it.
    m_trackLayout->addStretch();
    m_scroll->setWidget(m_track);
    // Layout requests of the row arrive here, which is how added or changed items get their room.
    m_track->installEventFilter(this);

    row->addWidget(m_left, 0);
    row->addWidget(m_scroll, 1);
    row->addWidget(m_right, 0);
    m_left->raise();
    m_right->raise();

    // Dragging follows the pointer exactly: no overshoot, no fling on release.
    QScroller::grabGesture(m_scroll->viewport(), QScroller::LeftMouseButtonGesture);
    // This is a copy, so the changed metrics have to be set back on the scroller.
    QScrollerProperties props = QScroller::scroller(m_scroll->viewport())->scrollerProperties();
    const QVariant off = QVariant::fromValue(QScrollerProperties::OvershootAlwaysOff);
    props.setScrollMetric(QScrollerProperties::HorizontalOvershootPolicy, off);
    props.setScrollMetric(QScrollerProperties::VerticalOvershootPolicy, off);
    props.setScrollMetric(QScrollerProperties::MaximumVelocity, 0.0);
    props.setScrollMetric(QScrollerProperties::MinimumVelocity, 0.0);
    props.setScrollMetric(QScrollerProperties::DecelerationFactor, 1.0);
    QScroller::scroller(m_scroll->viewport())->setScrollerProperties(props);

    // Animates the bar itself, so a glide reaches updateArrows through valueChanged like any other
    // movement.
    m_glide = new QPropertyAnimation(scrollBar(), "value", this);
    m_glide->setDuration(kGlideMs);
    m_glide->setEasingCurve(QEasingCurve::OutCubic);

    // The step is read on each click, so setScrollStep works at any time.
    connect(m_left, &QPushButton::clicked, this, [this] { scrollBy(-m_step); });
    connect(m_right, &QPushButton::clicked, this, [this] { scrollBy(m_step); });
    connect(scrollBar(), &QScrollBar::valueChanged, this, &HCarousel::updateArrows);
    connect(scrollBar(), &QScrollBar::rangeChanged, this, &HCarousel::updateArrows);

    updateArrows();
    retranslate();
    i18n::onLanguageChanged(this, [this] { retranslate(); });
}

QScrollBar *HCarousel::scrollBar() const { return m_scroll->horizontalScrollBar(); }

bool HCarousel::isGliding() const { return detail::isRunning(m_glide); }

IconButton *HCarousel::makeArrowButton(const QString &svgPath)
{
    auto *b = new IconButton(this);
    b->setButtonSize(kArrowSize);
    b->setVariant(IconButton::Outlined);
    b->setSvgIcon(svgPath, kArrowGlyph, [] { return theme::parseColor(theme::palette().textMuted); });
    // A click on an arrow leaves the keyboard focus where it was.
    b->setFocusPolicy(Qt::NoFocus);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

void HCarousel::retranslate()
{
    m_left->setToolTip(tr("Scroll left"));
    m_right->setToolTip(tr("Scroll right"));
}

void HCarousel::addItem(QWidget *widget)
{
    if (!widget)
        return;
    // The index of the stretch: with three items the layout counts 4 and the new one goes in at 3.
    // The layout makes the widget a child of the row and asks for a new layout, upon which
    // eventFilter widens the row.
    const int at = m_trackLayout->count() > 0 ? m_trackLayout->count() - 1 : 0;
    m_trackLayout->insertWidget(at, widget, 0);
}

void HCarousel::scrollBy(int dx)
{
    // Quick repeated clicks add up from where the glide is heading.
    const int base = isGliding() ? m_glide->endValue().toInt() : scrollBar()->value();
    // With a step of 200, a second click while the bar has got from 0 to 80 aims at 400, not 280.
    glideTo(base + dx);
}

void HCarousel::glideTo(int target)
{
    QScrollBar *bar = scrollBar();
    // Callers may aim past the ends: with a maximum of 500, a step of 200 from 480 lands on 500,
    // and a negative target on the minimum.
    target = std::clamp(target, bar->minimum(), bar->maximum());
    if (target == bar->value())
        return;
    m_glide->stop();
    if (!isVisible()) { // nothing to watch glide
        bar->setValue(target);
        return;
    }
    // A new glide starts from where the bar is now, so changing the target midway causes no jump.
    m_glide->setStartValue(bar->value());
    m_glide->setEndValue(target);
    m_glide->start();
}

void HCarousel::ensureVisible(QWidget *widget)
{
    // Widgets at any depth inside the row are accepted; mapTo below needs the row to be an
    // ancestor.
    if (!widget || !m_track->isAncestorOf(widget))
        return;
    const int left = widget->mapTo(m_track, QPoint(0, 0)).x();
    const int right = left + widget->width();
    const int v = scrollBar()->value();
    const int w = m_scroll->viewport()->width();
    int target = 0;
    // In a 400 px viewport at 100, an item from 450 to 550 passes the right limit of 492, so the
    // target is 550 - 400 + 8 = 158. An item starting at 90 gives 82, and one at 0 gives -8, which
    // glideTo clamps. An item within both margins moves nothing.
    if (left < v + kVisibleMargin)
        target = left - kVisibleMargin;
    else if (right <= v + w - kVisibleMargin)
        return;
    else
        target = right - w + kVisibleMargin;
    glideTo(target);
}

void HCarousel::scrollToStart()
{
    // Stopped first, or the glide would overwrite the position on its next tick.
    m_glide->stop();
    scrollBar()->setValue(scrollBar()->minimum());
    // setValue emits nothing if the bar is already at the start, so the arrows are refreshed
    // explicitly.
    updateArrows();
}

void HCarousel::setScrollStep(int px) { m_step = px; }

void HCarousel::setTrailingMargin(int px)
{
    // The margin belongs to the outer row, so it leaves room after the right arrow rather than
    // after the last item.
    QMargins m = layout()->contentsMargins();
    m.setRight(px);
    layout()->setContentsMargins(m);
}

void HCarousel::setArrowsShown(bool shown)
{
    if (shown == m_arrowsShown)
        return;
    m_arrowsShown = shown;
    updateArrows();
}

void HCarousel::updateArrows()
{
    const QScrollBar *bar = scrollBar();
    const bool range = bar->maximum() > bar->minimum();
    // Arrows with nothing to scroll to are disabled but not hidden, so the viewport keeps its
    // width. With a range of 0 to 300 at 0, just the right one is enabled; with an empty range,
    // neither.
    m_left->setVisible(m_arrowsShown);
    m_right->setVisible(m_arrowsShown);
    m_left->setEnabled(range && bar->value() > bar->minimum());
    m_right->setEnabled(range && bar->value() < bar->maximum());
}

bool HCarousel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_track && event->type() == QEvent::LayoutRequest) {
        // Resizing the row makes the scroll area recompute the bar's range. The event is passed
        // on, not consumed.
        m_track->resize(m_track->sizeHint());
        updateArrows();
    }
    return QWidget::eventFilter(watched, event);
}

void HCarousel::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Items changed while hidden asked for no layout: size the row now.
    m_track->resize(m_track->sizeHint());
    updateArrows();
}

void HCarousel::hideEvent(QHideEvent *event)
{
    // No animation runs on a hidden carousel: the glide lands at once.
    if (isGliding()) {
        // The target is read from the glide and set after the stop, so the carousel is at its
        // destination when shown again.
        const int end = m_glide->endValue().toInt();
        m_glide->stop();
        scrollBar()->setValue(end);
    }
    QWidget::hideEvent(event);
}

} // namespace ovui
