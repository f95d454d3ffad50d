/*
 * Adds two optional icon actions and a painted underline to a line edit. The icon setters create
 * an action on first use, and the render functions redraw it from the stored size and state
 * whenever one of these or the theme changes. Triggering the sort button only emits a signal: the
 * owner picks the next state and hands it back through setSortState, which changes the icon.
 */
#include "ovui/kit/gradientlineedit.h"

#include "ovui/kit/private/fade.h"
#include "theme/icons.h"
#include "theme/theme.h"

#include <QAction>
#include <QPainter>

namespace ovui {

namespace {

QColor subtle() { return theme::parseColor(theme::palette().textSubtle); }

QString sortIconPath(int state)
{
    switch (state) {
    case GradientLineEdit::Ascending:
        return QStringLiteral(":/icons/arrow-down-a-z.svg");
    case GradientLineEdit::Descending:
        return QStringLiteral(":/icons/arrow-down-z-a.svg");
    default:
        return QStringLiteral(":/icons/arrow-up-down.svg");
    }
}

} // namespace

GradientLineEdit::GradientLineEdit(QWidget *parent)
    : QLineEdit(parent)
{
}

void GradientLineEdit::setLeadingSearchIcon(int size)
{
    m_leadingSize = size;
    // The action belongs to the line edit and is reused, so repeated calls never add a second
    // icon.
    if (!m_leading)
        m_leading = addAction(QIcon(), QLineEdit::LeadingPosition);
    renderSearchIcon();
    // The flag keeps later calls from stacking up theme handlers.
    if (!m_leadingHooked) {
        m_leadingHooked = true;
        theme::onAppearanceChanged(this, [this] { renderSearchIcon(); });
    }
}

void GradientLineEdit::setTrailingSortIcon(int size)
{
    m_trailingSize = size;
    if (!m_trailing) {
        m_trailing = addAction(QIcon(), QLineEdit::TrailingPosition);
        connect(m_trailing, &QAction::triggered, this, &GradientLineEdit::sortToggleRequested);
        connect(this, &QLineEdit::textChanged, this, &GradientLineEdit::syncSortActionVisibility);
    }
    renderSortIcon();
    // textChanged reports later edits only, so text already in the field has to hide the button
    // here.
    syncSortActionVisibility();
    if (!m_trailingHooked) {
        m_trailingHooked = true;
        theme::onAppearanceChanged(this, [this] { renderSortIcon(); });
    }
}

void GradientLineEdit::setSortState(int state)
{
    // Stored even while there is no button; one added later starts with this state's icon.
    m_sortState = (state == Ascending || state == Descending) ? state : Unsorted;
    renderSortIcon();
}

void GradientLineEdit::setSortToolTip(const QString &text)
{
    if (m_trailing)
        m_trailing->setToolTip(text);
}

void GradientLineEdit::syncSortActionVisibility()
{
    // Also reached from textChanged, which setText emits too; a direct call matters where the
    // caller had blocked the signals.
    if (m_trailing)
        m_trailing->setVisible(text().isEmpty());
}

void GradientLineEdit::renderSearchIcon()
{
    if (m_leading)
        m_leading->setIcon(QIcon(gfx::tintedSvgPixmap(QStringLiteral(":/icons/search.svg"), subtle(),
                                                      QSize(m_leadingSize, m_leadingSize))));
}

void GradientLineEdit::renderSortIcon()
{
    if (m_trailing)
        m_trailing->setIcon(QIcon(
            gfx::tintedSvgPixmap(sortIconPath(m_sortState), subtle(), QSize(m_trailingSize, m_trailingSize))));
}

QColor GradientLineEdit::underlineColor() const { return hasFocus() ? theme::accentColor() : theme::borderColor(); }

void GradientLineEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    // Focus selects the underline colour, so the whole field is repainted, including the bottom
    // row.
    update();
}

void GradientLineEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    update();
}

void GradientLineEdit::paintEvent(QPaintEvent *event)
{
    // The base paints first; the underline would otherwise end up beneath the field's own
    // background.
    QLineEdit::paintEvent(event);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The middle of the last pixel row: 29.5 for a field 30 px high, whose row 29 is filled.
    const double y = height() - 0.5;
    p.fillRect(QRect(0, height() - 1, width(), 1),
               detail::fadingGradient(QPointF(0, y), QPointF(width(), y), underlineColor(), {0.15, 0.85}));
}

} // namespace ovui
