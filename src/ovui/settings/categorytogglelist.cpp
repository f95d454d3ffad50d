/*
 * Draws a column of switch rows in one widget and works out the clicked or hovered row from the
 * pointer's position. Painting, hit testing and partial repaints share one geometry, a fixed step
 * of row height plus spacing. A click changes the row's state at once and then tells the owner,
 * while a single animation moves the drawn knob after it, so at most one row slides at a time. The
 * hovered, pressed and sliding rows are kept as indexes with -1 for none, and they are reset when
 * the rows are replaced.
 */
#include "ovui/settings/categorytogglelist.h"

#include "ovui/kit/plaintooltip.h"
#include "ovui/kit/readingside.h"
#include "ovui/kit/text.h"
#include "ovui/kit/toggleswitch.h"
#include "theme/icons.h"
#include "theme/palette.h"
#include "theme/theme.h"

#include <QCursor>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QToolTip>
#include <QVariantAnimation>

namespace ovui {

namespace {

constexpr int kRowHeight = CategoryToggleChip::kRowHeight;
constexpr int kIcon = CategoryToggleChip::kIconSize;
constexpr int kPadding = 12; // left and right, as the chip's margins
constexpr int kGap = 10;     // between icon, name and switch
constexpr int kToggleMs = 180; // the kit switch's slide

} // namespace

CategoryToggleList::CategoryToggleList(QWidget *parent)
    : QWidget(parent)
    , m_knob(new QVariantAnimation(this))
{
    setObjectName(QStringLiteral("CategoryToggleList"));
    setAttribute(Qt::WA_TranslucentBackground, true);
    // Without tracking, move events would come only while a button is held and the hover would not
    // follow the mouse.
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(0);
    m_knob->setDuration(kToggleMs);
    m_knob->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_knob, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
        m_slidePosition = v.toDouble();
        // Only the sliding row is repainted on each step, and nothing when no row slides.
        if (m_sliding >= 0)
            update(rowRect(m_sliding));
    });
    connect(m_knob, &QVariantAnimation::finished, this, [this] { m_sliding = -1; });
    tintIcon();
    // The icon is stored already coloured, so a repaint alone would keep the old tint.
    theme::onAppearanceChanged(this, [this] {
        tintIcon();
        update();
    });
}

void CategoryToggleList::tintIcon()
{
    m_icon = gfx::tintedSvgPixmap(QStringLiteral(":/icons/folder.svg"), theme::parseColor(theme::palette().textMuted),
                                  QSize(kIcon, kIcon));
}

void CategoryToggleList::setRows(QList<Row> rows)
{
    // The old indexes would point at other rows in the new list, so the slide, press and hover all
    // end before the swap.
    m_knob->stop();
    m_sliding = -1;
    m_pressed = -1;
    m_hovered = -1;
    m_rows = std::move(rows);
    const int n = count();
    // The last row has no gap below it: three rows of 52 px take 3 * 52 + 2 * 8 = 172 px. Zero
    // rows need their own case, since the formula would give -8.
    setFixedHeight(n == 0 ? 0 : n * kRowHeight + (n - 1) * kSpacing);
    unsetCursor();
    update();
}

bool CategoryToggleList::isChecked(int row) const { return row >= 0 && row < count() && m_rows.at(row).checked; }

void CategoryToggleList::setChecked(int row, bool checked)
{
    if (row < 0 || row >= count())
        return;
    // Ends a running slide so that the knob shows the new state at once and does not go on towards
    // the old one.
    if (row == m_sliding) {
        m_knob->stop();
        m_sliding = -1;
    }
    m_rows[row].checked = checked;
    update(rowRect(row));
}

void CategoryToggleList::toggle(int row)
{
    if (row < 0 || row >= count())
        return;
    // Read before the state flips, because knobPosition falls back on the checked flag. A second
    // click while the knob is at 0.4 on its way to 1 thus slides it from 0.4 back to 0, without a
    // jump.
    const double from = knobPosition(row);
    if (m_sliding >= 0 && m_sliding != row) {
        m_knob->stop(); // the other knob lands at its end
        // stop() does not emit finished, so m_sliding still names the other row here. The repaint
        // happens later, when that row is no longer the sliding one and is drawn at its end
        // position.
        update(rowRect(m_sliding));
    }
    Row &r = m_rows[row];
    r.checked = !r.checked;
    const bool checked = r.checked;
    if (isVisible()) {
        m_knob->stop();
        m_sliding = row;
        m_slidePosition = from;
        m_knob->setStartValue(from);
        m_knob->setEndValue(checked ? 1.0 : 0.0);
        m_knob->start();
    } else {
        m_sliding = -1;
    }
    update(rowRect(row));
    // The callback may replace the rows: nothing of this list is touched after it.
    if (toggledCallback)
        toggledCallback(row, checked);
}

double CategoryToggleList::knobPosition(int row) const
{
    if (row == m_sliding)
        return m_slidePosition;
    return isChecked(row) ? 1.0 : 0.0;
}

// Gives an empty rectangle for a row outside the list. Repainting an empty rectangle does nothing,
// so callers may pass -1.
QRect CategoryToggleList::rowRect(int row) const
{
    if (row < 0 || row >= count())
        return {};
    return {0, row * (kRowHeight + kSpacing), width(), kRowHeight};
}

// With a step of 60 px, y = 55 falls in row 0 with a remainder of 55, which is past its 52 px and
// so in the gap; y = 60 is row 1. Negative y is refused first, because integer division would
// round -5 / 60 to row 0.
int CategoryToggleList::rowAt(const QPoint &pos) const
{
    if (pos.x() < 0 || pos.x() >= width() || pos.y() < 0)
        return -1;
    const int row = pos.y() / (kRowHeight + kSpacing);
    if (row >= count() || pos.y() - row * (kRowHeight + kSpacing) >= kRowHeight)
        return -1;
    return row;
}

QSize CategoryToggleList::sizeHint() const { return {QWidget::sizeHint().width(), height()}; }

bool CategoryToggleList::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const int row = rowAt(help->pos());
        if (row < 0) {
            QToolTip::hideText();
            // An ignored tool tip event tells Qt that there is no tip at this place.
            event->ignore();
        } else {
            // The row's rectangle makes the tip go away when the mouse leaves the row, although
            // the widget stays the same.
            QToolTip::showText(help->globalPos(), plainToolTip(m_rows.at(row).name), this, rowRect(row));
        }
        return true;
    }
    if (event->type() == QEvent::Wheel) {
        // The scroll area moves the rows under a still mouse: follow it once it has.
        QTimer::singleShot(0, this, [this] {
            if (underMouse())
                setHovered(rowAt(mapFromGlobal(QCursor::pos())));
        });
    }
    return QWidget::event(event);
}

void CategoryToggleList::paintEvent(QPaintEvent *event)
{
    if (m_rows.isEmpty())
        return;
    QPainter p(this);
    readTextsTheirOwnWay(p);
    const QRect exposed = event->rect();
    // Only rows that touch the exposed area are drawn: an area from y = 130 to 200 covers rows 130
    // / 60 = 2 to 200 / 60 = 3. The upper clamp holds back an area that reaches below the last
    // row.
    const int first = std::max(0, exposed.top() / (kRowHeight + kSpacing));
    const int last = std::min(count() - 1, exposed.bottom() / (kRowHeight + kSpacing));
    const QFont font = Text::fontFor(Text::BodyStrong);
    const QFontMetrics metrics(font);
    const QColor textColor = theme::parseColor(Text::colorFor(Text::Primary));
    const QSize switchSize(ToggleSwitch::kTrackWidth, ToggleSwitch::kTrackHeight);
    p.setFont(font);
    for (int i = first; i <= last; ++i) {
        const QRect r = rowRect(i);
        CategoryToggleChip::paintCard(p, QRectF(r), i == m_hovered);
        const int iconX = r.left() + kPadding;
        p.drawPixmap(QPoint(iconX, r.top() + (kRowHeight - kIcon) / 2), m_icon);
        // QRect::right() is the last pixel inside the rectangle, hence the + 1 before measuring
        // from the edge.
        const int switchX = r.right() + 1 - kPadding - switchSize.width();
        ToggleSwitch::paint(p, QPointF(switchX, r.top() + (kRowHeight - switchSize.height()) / 2), knobPosition(i),
                            isEnabled());
        const int textX = iconX + kIcon + kGap;
        // In a very narrow list the switch would overlap the text's start; the width then stays at
        // 0 and does not turn negative.
        const QRect textRect(textX, r.top(), std::max(0, switchX - kGap - textX), kRowHeight);
        p.setPen(textColor);
        p.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter,
                   metrics.elidedText(m_rows.at(i).name, Qt::ElideRight, textRect.width()));
    }
}

void CategoryToggleList::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_pressed = rowAt(event->position().toPoint());
    QWidget::mousePressEvent(event);
}

// A click counts only when press and release fall on the same row, so dragging off a row cancels
// it. The pressed row is cleared before toggle, whose callback may replace the rows.
void CategoryToggleList::mouseReleaseEvent(QMouseEvent *event)
{
    const int pressed = m_pressed;
    m_pressed = -1;
    if (event->button() == Qt::LeftButton && pressed >= 0 && rowAt(event->position().toPoint()) == pressed
        && isEnabled()) {
        toggle(pressed);
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void CategoryToggleList::mouseMoveEvent(QMouseEvent *event)
{
    setHovered(rowAt(event->position().toPoint()));
    QWidget::mouseMoveEvent(event);
}

void CategoryToggleList::leaveEvent(QEvent *event)
{
    setHovered(-1);
    QWidget::leaveEvent(event);
}

void CategoryToggleList::hideEvent(QHideEvent *event)
{
    // No slide runs on a hidden list: the knob lands at once.
    if (m_sliding >= 0) {
        m_knob->stop();
        m_sliding = -1;
    }
    setHovered(-1);
    QWidget::hideEvent(event);
}

void CategoryToggleList::setHovered(int row)
{
    if (row == m_hovered)
        return;
    // Both the row that loses the hover and the one that gains it need a repaint.
    update(rowRect(m_hovered));
    m_hovered = row;
    update(rowRect(m_hovered));
    if (row >= 0)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
}

} // namespace ovui
