/*
 * Paints a row of labels, a baseline and an indicator, and tests the mouse against the same
 * tabRect geometry it paints with. A selection first sets m_current, then slides the indicatorRect
 * property or places it at once, and then emits currentChanged. The indicator's rectangle is
 * stored apart from the current index, so a change of tabs, sizing, height or width has to place
 * it again.
 */
#include "ovui/kit/tabbar.h"

#include "ovui/kit/private/motion.h"
#include "ovui/kit/private/painting.h"
#include "theme/theme.h"
#include "theme/typography.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>

namespace ovui {

namespace {

constexpr int kTabPadding = 36;  // added to the label's advance in FitText
constexpr int kElideMargin = 18; // the label may use the tab width minus this
constexpr int kSlideMs = 220;

QColor withAlpha(const QString &role, int alpha)
{
    QColor c = theme::parseColor(role);
    c.setAlpha(alpha);
    return c;
}

} // namespace

TabBar::TabBar(QWidget *parent)
    : QWidget(parent)
    , m_slide(new QPropertyAnimation(this, "indicatorRect", this))
{
    setAttribute(Qt::WA_Hover);
    // Without tracking, move events arrive only while a button is held, and m_hover would not
    // follow the pointer.
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
    setFont(typography::semibold13());
    setFixedHeight(m_barHeight);
    m_slide->setDuration(kSlideMs);
    m_slide->setEasingCurve(detail::standardEase());
    theme::ThemeNotifier *n = theme::notifier();
    // Colours are looked up while painting, so a repaint is enough to pick up a new theme.
    connect(n, &theme::ThemeNotifier::modeChanged, this, qOverload<>(&QWidget::update));
    connect(n, &theme::ThemeNotifier::schemeChanged, this, qOverload<>(&QWidget::update));
}

void TabBar::setTabs(const QStringList &tabs)
{
    m_tabs = tabs;
    m_hover = -1;
    m_current = tabs.isEmpty() ? -1 : 0;
    // Stopped before placing, or a running slide would overwrite the new position with its next
    // frame.
    m_slide->stop();
    placeIndicator();
    updateGeometry();
    update();
}

void TabBar::setCurrentIndex(int index, bool animated)
{
    if (index < 0 || index >= count() || index == m_current)
        return;
    // Set before the indicator moves, because placeIndicator reads it.
    m_current = index;
    // A hidden bar has nothing to show the slide on.
    if (animated && isVisible()) {
        slideIndicatorTo(index);
    } else {
        m_slide->stop();
        placeIndicator();
    }
    emit currentChanged(index);
    update();
}

void TabBar::setVariant(Variant variant)
{
    if (variant == m_variant)
        return;
    m_variant = variant;
    update();
}

void TabBar::setSizing(Sizing sizing)
{
    if (sizing == m_sizing)
        return;
    m_sizing = sizing;
    relayout();
}

void TabBar::setBarHeight(int px)
{
    if (px == m_barHeight)
        return;
    m_barHeight = px;
    setFixedHeight(px);
    relayout();
}

void TabBar::relayout()
{
    m_slide->stop();
    placeIndicator();
    updateGeometry();
    update();
}

// The index must be valid, as QStringList::at() does not accept one out of range.
int TabBar::advance(int index) const { return fontMetrics().horizontalAdvance(m_tabs.at(index)); }

QRect TabBar::tabRect(int index) const
{
    if (index < 0 || index >= count())
        return {};
    // The last tab takes the remainder of the division: 100 px over 3 tabs gives widths 33, 33 and
    // 34. The range check above also rules out a division by zero.
    if (m_sizing == Equal) {
        const int w = width() / count();
        const int x = index * w;
        return {x, 0, index == count() - 1 ? width() - x : w, m_barHeight};
    }
    // Labels with advances 40 and 60 give tabs 76 and 96 px wide, the second starting at x 76.
    int x = 0;
    for (int i = 0; i < index; ++i)
        x += advance(i) + kTabPadding;
    return {x, 0, advance(index) + kTabPadding, m_barHeight};
}

QRect TabBar::indicatorFor(int index) const
{
    const QRect tab = tabRect(index);
    if (tab.isEmpty())
        return {};
    // QRect::bottom() is the last row inside the rectangle: for a 36 px bar it is 35, so the
    // indicator covers rows 34 and 35.
    return {tab.left(), tab.bottom() - 1, tab.width(), 2};
}

int TabBar::tabAt(const QPoint &pos) const
{
    for (int i = 0; i < count(); ++i)
        if (tabRect(i).contains(pos))
            return i;
    // With FitText the space right of the last tab belongs to no tab and ends here.
    return -1;
}

void TabBar::setIndicatorRect(const QRect &rect)
{
    // The animation writes through this setter too, so a frame that rounds to the same rectangle
    // costs no repaint.
    if (rect == m_indicator)
        return;
    m_indicator = rect;
    update();
}

bool TabBar::isSliding() const { return detail::isRunning(m_slide); }

void TabBar::slideIndicatorTo(int index)
{
    const QRect target = indicatorFor(index);
    if (!target.isValid())
        return;
    // With no earlier place to slide from, the indicator simply appears under the tab.
    if (!m_indicator.isValid()) {
        m_indicator = target;
        update();
        return;
    }
    if (m_indicator == target)
        return;
    m_slide->stop();
    // Starts from where the indicator is now, so a click during a slide redirects it without a
    // jump.
    m_slide->setStartValue(m_indicator);
    m_slide->setEndValue(target);
    m_slide->start();
}

void TabBar::placeIndicator() { setIndicatorRect(indicatorFor(m_current)); }

QColor TabBar::labelColor(int index) const
{
    const theme::Palette &p = theme::palette();
    const bool over = m_variant == OverVideo;
    // Tested before hover, so the current tab keeps its colour under the pointer.
    if (index == m_current)
        return over ? theme::parseColor(p.videoTextPrimary) : theme::accentColor();
    if (index == m_hover)
        return theme::parseColor(over ? p.videoTextPrimary : p.textPrimary);
    return over ? withAlpha(p.videoText, 166) : theme::parseColor(p.textMuted);
}

QSize TabBar::sizeHint() const
{
    // Sums the FitText widths under Equal sizing as well, so the hint leaves room for the full
    // labels on average.
    int w = 0;
    for (int i = 0; i < count(); ++i)
        w += advance(i) + kTabPadding;
    return {w, m_barHeight};
}

void TabBar::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    const int hit = tabAt(event->position().toPoint());
    if (hit < 0 || hit == m_current)
        return;
    setCurrentIndex(hit, true);
}

void TabBar::mouseMoveEvent(QMouseEvent *event)
{
    // Gives -1 between or beyond tabs, which clears the hover.
    const int hit = tabAt(event->position().toPoint());
    if (hit != m_hover) {
        m_hover = hit;
        update();
    }
    QWidget::mouseMoveEvent(event);
}

void TabBar::leaveEvent(QEvent *event)
{
    if (m_hover != -1) {
        m_hover = -1;
        update();
    }
    QWidget::leaveEvent(event);
}

void TabBar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (!isSliding())
        placeIndicator();
}

void TabBar::hideEvent(QHideEvent *event)
{
    // No animation runs on a hidden bar: the slide lands at once.
    if (isSliding()) {
        // stop() leaves the rectangle midway, so it is then placed under the current tab.
        m_slide->stop();
        placeIndicator();
    }
    QWidget::hideEvent(event);
}

void TabBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    detail::SmoothHints hints(p);
    const theme::Palette &pal = theme::palette();
    const bool over = m_variant == OverVideo;

    const QColor baseline = over ? withAlpha(pal.videoBorder, 22) : theme::parseColor(pal.border);
    p.setPen(QPen(baseline, 1));
    // On the pixel centre of the last row, so the antialiased line stays one crisp row.
    p.drawLine(QPointF(0, m_barHeight - 0.5), QPointF(width(), m_barHeight - 0.5));

    if (!m_indicator.isEmpty()) {
        p.setPen(Qt::NoPen);
        p.setBrush(theme::accentColor());
        p.drawRoundedRect(m_indicator, 1, 1);
    }

    const QFontMetrics fm = fontMetrics();
    for (int i = 0; i < count(); ++i) {
        // A FitText tab is 36 px wider than its label and holds back only 18, so its label is not
        // cut. An Equal tab 60 px wide elides a label longer than 42 px.
        const QRect r = tabRect(i);
        p.setPen(labelColor(i));
        p.drawText(r, Qt::AlignCenter, fm.elidedText(m_tabs.at(i), Qt::ElideRight, r.width() - kElideMargin));
    }
}

} // namespace ovui
