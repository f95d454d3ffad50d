/*
 * Implements a drop-down that positions its own list, recolours its item icons and can paint its
 * field without the style. Items carry the path of their icon in a data role, and that path, not
 * the finished icon, is the source of truth: theme changes rebuild the list icons from it, and
 * painting rebuilds the current item's icon in the accent colour. The add functions therefore have
 * to store the path along with the icon. Opening lets the base class build and size the list first
 * and moves it afterwards.
 */
#include "ovui/kit/gappedcombobox.h"

#include "ovui/kit/private/painting.h"
#include "theme/icons.h"
#include "theme/theme.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QScreen>
#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace ovui {

namespace {

constexpr int kArrowIcon = 16;

QColor mutedColor() { return theme::parseColor(theme::palette().textMuted); }

} // namespace

ComboListPopupStyle::ComboListPopupStyle()
    : QProxyStyle()
{
}

int ComboListPopupStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                                   QStyleHintReturn *returnData) const
{
    if (hint == SH_ComboBox_Popup || hint == SH_ComboBox_UseNativePopup)
        return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

// The same pixmap is registered for Normal, Active and Selected, because Qt would otherwise
// generate a highlighted variant for a selected row. Disabled is left to Qt, which derives it from
// these.
QIcon tintedComboIcon(const QString &svgPath, const QColor &color, const QSize &size)
{
    QIcon icon;
    if (svgPath.isEmpty())
        return icon;
    const QPixmap pm = gfx::tintedSvgPixmap(svgPath, color, size);
    for (QIcon::Mode mode : {QIcon::Normal, QIcon::Active, QIcon::Selected})
        for (QIcon::State state : {QIcon::On, QIcon::Off})
            icon.addPixmap(pm, mode, state);
    return icon;
}

void addTintedIconItem(QComboBox *combo, const QString &svgPath, const QString &text, const QVariant &userData)
{
    if (!combo)
        return;
    combo->addItem(tintedComboIcon(svgPath, mutedColor(), combo->iconSize()), text, userData);
    // The role marks the item as one to re-tint; an item with neither path role keeps its icon
    // through theme changes.
    combo->setItemData(combo->count() - 1, svgPath, kTintedIconPathRole);
}

void addIconItem(QComboBox *combo, const QString &path, const QString &text, const QVariant &userData)
{
    if (!combo)
        return;
    combo->addItem(QIcon(path), text, userData);
    combo->setItemData(combo->count() - 1, path, kPlainIconPathRole);
}

GappedComboBox::GappedComboBox(QWidget *parent)
    : QComboBox(parent)
    , m_style(new ComboListPopupStyle)
{
    // setStyle takes no ownership and the style has no parent, so the destructor has to release
    // it.
    setStyle(m_style);
    theme::ThemeNotifier *n = theme::notifier();
    for (auto signal : {&theme::ThemeNotifier::modeChanged, &theme::ThemeNotifier::schemeChanged})
        connect(n, signal, this, [this] {
            // The list icons are rebuilt in the muted colour; the repaint then brings the field's
            // own icon to the new accent.
            retintItems();
            update();
        });
}

GappedComboBox::~GappedComboBox()
{
    // The base destructor still reaches the style (the list's focus change,
    // the style-sheet wrapper), so it goes only once the combo is gone.
    m_style->deleteLater();
}

void GappedComboBox::retintItems()
{
    const QColor muted = mutedColor();
    for (int i = 0; i < count(); ++i) {
        // The plain path wins if both roles are set, the same order as in paintEvent. Tinted icons
        // are rendered at the current icon size, so a size changed since the item was added takes
        // effect here.
        const QString plain = itemData(i, kPlainIconPathRole).toString();
        const QString tinted = itemData(i, kTintedIconPathRole).toString();
        if (!plain.isEmpty())
            setItemIcon(i, QIcon(plain));
        else if (!tinted.isEmpty())
            setItemIcon(i, tintedComboIcon(tinted, muted, iconSize()));
    }
}

void GappedComboBox::setArrowIcon(const QString &iconName, const QColor &color)
{
    m_arrowIcon = iconName;
    m_arrowColor = color;
    update();
}

void GappedComboBox::setColorOverride(const QColor &background, const QColor &hoverBackground, const QColor &border,
                                      const QColor &openBorder, const QColor &text, int radius)
{
    m_background = background;
    m_hoverBackground = hoverBackground;
    m_border = border;
    m_openBorder = openBorder;
    m_text = text;
    m_radius = radius;
    m_override = true;
    // With WA_Hover the field repaints as the pointer enters and leaves, which the hover
    // background depends on.
    setAttribute(Qt::WA_Hover);
    update();
}

bool GappedComboBox::isPopupOpen() const
{
    // The view's parent is the popup window that holds the list, so its visibility tells whether
    // the list is open.
    const QWidget *container = view() ? view()->parentWidget() : nullptr;
    return container && container->isVisible();
}

void GappedComboBox::showPopup()
{
    // The base call comes first: the container's height is needed below, and the base would
    // otherwise override the position.
    QComboBox::showPopup();
    QWidget *container = view() ? view()->parentWidget() : nullptr;
    if (!container)
        return;
    QPoint pos = mapToGlobal(QPoint(0, height() + popupGap));
    if (const QScreen *s = screen()) {
        // With a field 32 px high and a gap of 4, the list starts 36 px below the field's top. If
        // a 200 px list would start at y 900 on a screen ending at 1079, it goes to 204 px above
        // the field's top, leaving the same gap.
        if (s->availableGeometry().bottom() < pos.y() + container->height())
            pos = mapToGlobal(QPoint(0, -popupGap - container->height()));
    }
    container->move(pos);
    update(); // the open border
}

void GappedComboBox::paintEvent(QPaintEvent *)
{
    QStylePainter p(this);
    detail::SmoothHints hints(p);
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    // This changes the option for this one paint, not the item: the field shows the accent while
    // the same row in the list stays muted. With no current item nothing is replaced.
    if (currentIndex() >= 0) {
        const QString plain = itemData(currentIndex(), kPlainIconPathRole).toString();
        const QString tinted = itemData(currentIndex(), kTintedIconPathRole).toString();
        if (!plain.isEmpty())
            opt.currentIcon = QIcon(plain);
        else if (!tinted.isEmpty())
            opt.currentIcon = tintedComboIcon(tinted, theme::accentColor(), iconSize());
    }

    if (!m_override) {
        p.drawComplexControl(QStyle::CC_ComboBox, opt);
        p.drawControl(QStyle::CE_ComboBoxLabel, opt);
    } else {
        // This branch draws the frame and the centred text but no item icon. While the list is
        // open the hover background is held back and the open border takes over.
        const bool open = isPopupOpen();
        // Half a pixel inwards puts the 1 px pen on the middle of a pixel row, so the border stays
        // sharp.
        const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        p.setPen(QPen(open ? m_openBorder : m_border, 1));
        p.setBrush(underMouse() && !open ? m_hoverBackground : m_background);
        p.drawRoundedRect(r, m_radius, m_radius);
        p.setPen(m_text);
        p.setFont(font());
        p.drawText(rect(), Qt::AlignCenter, currentText());
    }

    if (!m_arrowIcon.isEmpty()) {
        // The style still says where the arrow goes, even when the field's colours are overridden.
        const QRect arrow = style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxArrow, this);
        const QPixmap pm = gfx::tintedSvgPixmap(QStringLiteral(":/icons/") + m_arrowIcon, m_arrowColor,
                                                QSize(kArrowIcon, kArrowIcon));
        p.drawPixmap(arrow.center() - QPoint(kArrowIcon / 2, kArrowIcon / 2), pm);
    }
}

} // namespace ovui
