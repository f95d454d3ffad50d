/*
 * Runs a callback for each clicked menu entry and keeps the menu within the screen it opens on.
 * Entries and layout come from PopupMenuBase.
 */
#include "ovui/kit/inlinepopupmenu.h"
#include "ovui/kit/panechrome.h"

#include <QGuiApplication>
#include <QScreen>

namespace ovui {

namespace pane_chrome {

GutterListWidget::GutterListWidget(QWidget *parent)
    : QListWidget(parent)
{
}

} // namespace pane_chrome

InlinePopupMenu::InlinePopupMenu(const QString &objectName, int contentWidth, QWidget *parent)
    : PopupMenuBase(objectName, contentWidth, parent)
{
}

MenuItemButton *InlinePopupMenu::addAction(const QString &iconPath, const QString &text,
                                           std::function<void()> action, MenuItemButton::Kind kind)
{
    MenuItemButton *item = addItem(iconPath, text, kind);
    connect(item, &QPushButton::clicked, this, [this, action = std::move(action)] {
        // Closing first means the menu is gone before the action opens anything. If it deletes
        // itself on close, Qt defers that to the event loop, so the stored action is still valid
        // below.
        close();
        if (action)
            action();
    });
    return item;
}

void InlinePopupMenu::popupAt(const QPoint &globalPos)
{
    // The limits below need the final width and height.
    adjustSize();
    QPoint pos = globalPos;
    if (const QScreen *screen = QGuiApplication::screenAt(globalPos)) {
        const QRect area = screen->availableGeometry();
        // With an area of 0 to 999 and a width of 200, x = 950 becomes 799. qMax keeps the upper
        // bound from dropping below the lower one for a menu wider than the screen.
        pos.setX(qBound(area.left(), pos.x(), qMax(area.left(), area.right() - width())));
        pos.setY(qBound(area.top(), pos.y(), qMax(area.top(), area.bottom() - height())));
    }
    move(pos);
    show();
    raise();
}

} // namespace ovui
