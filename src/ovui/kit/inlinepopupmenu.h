#pragma once

#include "ovui/kit/popupmenubase.h"

#include <functional>

namespace ovui {

// A context menu of plain entries: a click closes the menu, then runs the
// entry's action. The caller decides whether it deletes itself on close.
class InlinePopupMenu : public PopupMenuBase {
    Q_OBJECT
public:
    InlinePopupMenu(const QString &objectName, int contentWidth, QWidget *parent = nullptr);

    MenuItemButton *addAction(const QString &iconPath, const QString &text, std::function<void()> action,
                              MenuItemButton::Kind kind = MenuItemButton::Normal);
    // Shows the menu at a global position, kept inside that screen, and raises it.
    void popupAt(const QPoint &globalPos);
};

} // namespace ovui
