/*
 * Paints a popup menu and its rows by hand instead of leaving them to the widget style. A row
 * takes its text and fill colours from two static functions of kind and state, read at each paint,
 * while its icon is a pixmap tinted in advance, which has to be rendered again when the theme or
 * the enabled state changes. The menu stacks rows and dividers in one vertical layout and paints
 * the card behind them, either rounded inside a shadow margin or square to the edges.
 */
#include "ovui/kit/popupmenubase.h"

#include "ovui/kit/private/painting.h"
#include "ovui/kit/readingside.h"
#include "platform/compositor.h"
#include "theme/icons.h"
#include "theme/theme.h"
#include "theme/typography.h"

#include <QPainter>
#include <QEvent>
#include <QPainterPath>
#include <QVBoxLayout>

#include <cmath>

namespace ovui {

MenuItemButton::MenuItemButton(const QString &iconPath, const QString &text, Kind kind, QWidget *parent)
    : QPushButton(text, parent)
    , m_iconPath(iconPath)
    , m_kind(kind)
{
    setFocusPolicy(Qt::NoFocus);
    setFlat(true);
    setMinimumHeight(34);
    setAttribute(Qt::WA_LayoutUsesWidgetRect);
    setFont(typography::regular13());
    if (kind != Current)
        setCursor(Qt::PointingHandCursor);
    renderIcon();
    theme::onAppearanceChanged(this, [this] {
        renderIcon();
        update();
    });
}

// The disabled test comes first, so a disabled Danger row gets the disabled colour.
QColor MenuItemButton::textColorFor(Kind kind, bool enabled)
{
    const theme::Palette &p = theme::palette();
    if (!enabled)
        return theme::parseColor(p.textDisabled);
    if (kind == Danger)
        return theme::parseColor(p.dangerSolid);
    if (kind == Current)
        return theme::accentColor();
    return theme::parseColor(p.textPrimary);
}

// Current is decided before the state, so its soft fill stays the same when hovered, pressed or
// disabled. A transparent result has alpha 0, which paintEvent takes as no fill.
QColor MenuItemButton::backgroundFor(Kind kind, bool enabled, bool pressed, bool hovered)
{
    const theme::Palette &p = theme::palette();
    if (kind == Current)
        return theme::parseColor(theme::accent().soft);
    if (enabled && (pressed || hovered)) {
        if (kind == Danger)
            return theme::parseColor(p.dangerSoft);
        return theme::parseColor(pressed ? p.pressedOverlay : p.hoverOverlay);
    }
    return Qt::transparent;
}

void MenuItemButton::renderIcon()
{
    // Without a path the pixmap is null; paintEvent skips it and the text keeps its indent.
    m_icon = m_iconPath.isEmpty()
                 ? QPixmap()
                 : gfx::tintedSvgPixmap(m_iconPath, textColorFor(m_kind, isEnabled()), QSize(16, 16));
}

void MenuItemButton::changeEvent(QEvent *event)
{
    QPushButton::changeEvent(event);
    if (event->type() == QEvent::EnabledChange) {
        renderIcon();
        update();
    }
}

void MenuItemButton::enterEvent(QEnterEvent *event)
{
    m_hovered = true;
    update();
    QPushButton::enterEvent(event);
}

void MenuItemButton::leaveEvent(QEvent *event)
{
    m_hovered = false;
    update();
    QPushButton::leaveEvent(event);
}

void MenuItemButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    readTextsTheirOwnWay(p);
    detail::SmoothHints hints(p);
    const QColor bg = backgroundFor(m_kind, isEnabled(), isDown(), m_hovered || underMouse());
    if (bg.alpha() > 0) {
        p.setPen(Qt::NoPen);
        p.setBrush(bg);
        p.drawRoundedRect(QRectF(rect()), 4, 4);
    }
    if (!m_icon.isNull())
        p.drawPixmap(8, (height() - 16) / 2, m_icon);
    const QFontMetrics fm(font());
    p.setFont(font());
    p.setPen(textColorFor(m_kind, isEnabled()));
    // 36 is the 28 px before the text plus 8 px kept free at the right.
    const QString shown = fm.elidedText(text(), Qt::ElideRight, width() - 36);
    // The mean of two baselines, one centring the capitals and one the x-height. With height 34,
    // x-height 7 and cap height 9 it is 17 + 16 / 4 = 21.
    const double baseline = height() / 2.0 + (fm.xHeight() + fm.capHeight()) / 4.0;
    p.drawText(QPointF(28, baseline), shown);
}

PopupMenuBase::PopupMenuBase(const QString &objectName, int contentWidth, QWidget *parent)
    : QFrame(parent, Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint)
{
    setObjectName(objectName);
    // The 16 are the 8 px shadow margins of both sides. The layout's 12 px leave 4 px inside the
    // card, so a contentWidth of 200 gives a menu of at least 216 px, a 200 px card and 192 px
    // rows.
    setMinimumWidth(contentWidth + 16);
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(12, 12, 12, 12);
    m_layout->setSpacing(2);
    setSquareCorners(!platform::hasCompositor());
}

void PopupMenuBase::setSquareCorners(bool square)
{
    m_square = square;
    // The rounded card needs a see-through window for its shadow margin; the square one fills the
    // whole rect.
    setAttribute(Qt::WA_TranslucentBackground, !square);
    update();
}

MenuItemButton *PopupMenuBase::addItem(const QString &iconPath, const QString &text, MenuItemButton::Kind kind)
{
    auto *row = new MenuItemButton(iconPath, text, kind, this);
    m_layout->addWidget(row);
    return row;
}

MenuItemButton *PopupMenuBase::addCurrentItem(const QString &iconPath, const QString &text)
{
    return addItem(iconPath, text, MenuItemButton::Current);
}

void PopupMenuBase::addDivider()
{
    auto *divider = new QWidget(this);
    divider->setObjectName(QStringLiteral("PopupMenuDivider"));
    divider->setFixedHeight(1);
    divider->setAttribute(Qt::WA_StyledBackground);
    // The rule selects by object name, so it must match the name set above.
    theme::bindStyleSheet(divider, [] {
        return QStringLiteral("QWidget#PopupMenuDivider { background-color: %1; }").arg(theme::palette().border);
    });
    m_layout->addWidget(divider);
}

void PopupMenuBase::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (m_square) {
        p.fillRect(rect(), theme::surfaceColor());
        p.setPen(QPen(theme::borderColor(), 1));
        // Half a pixel inwards puts the 1 px pen on pixel centres, so the border covers just the
        // outermost pixels.
        p.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
        return;
    }
    detail::SmoothHints hints(p);
    const QRectF card = QRectF(rect()).adjusted(8, 8, -8, -8);
    p.setPen(Qt::NoPen);
    // Soft shadow in the 8 px margin, outermost layer first.
    for (int b = 8; b >= 1; --b) {
        const double t = 1.0 - b * 0.125;
        // The alpha grows with the square towards the card: b = 8 and 7 round to 0 and are
        // skipped, b = 6 gives 1, b = 4 gives 5 and b = 1 gives 14. The layers overlap, so the
        // shadow also adds up inwards.
        const int alpha = int(std::lround(t * t * 18));
        if (alpha <= 0)
            continue;
        const double r = b * 0.5 + 8;
        p.setBrush(theme::shadowColor(alpha));
        p.drawRoundedRect(card.adjusted(-b, -b, b, b), r, r);
    }
    // Comes after the shadow, whose layers cover the card's area too.
    p.setBrush(theme::surfaceColor());
    p.drawRoundedRect(card, 8, 8);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(theme::borderColor(), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    p.drawRoundedRect(card, 8, 8);
}

void PopupMenuBase::addGap() { m_layout->addSpacing(4); }

} // namespace ovui
