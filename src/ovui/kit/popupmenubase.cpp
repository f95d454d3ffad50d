#include "ovui/kit/popupmenubase.h"

#include <QVBoxLayout>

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
    if (kind != Current)
        setCursor(Qt::PointingHandCursor);
}

PopupMenuBase::PopupMenuBase(const QString &objectName, int contentWidth, QWidget *parent)
    : QFrame(parent, Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint)
{
    setObjectName(objectName);
    setAttribute(Qt::WA_TranslucentBackground);
    setMinimumWidth(contentWidth + 16);
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(12, 12, 12, 12);
    m_layout->setSpacing(2);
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
    m_layout->addWidget(divider);
}

void PopupMenuBase::addGap() { m_layout->addSpacing(4); }

} // namespace ovui
