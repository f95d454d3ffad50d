#pragma once

#include "ovui/kit/popupmenubase.h"

#include <QPointer>

namespace ovui {

// The program's own context menu for a QLineEdit, QTextEdit or QPlainTextEdit.
// Row states are taken once, when the menu is built. Any other target gives an
// empty menu.
class TextInputMenu : public PopupMenuBase {
    Q_OBJECT
public:
    explicit TextInputMenu(QObject *target, QWidget *parent = nullptr);

    // The row with that text, or null.
    [[nodiscard]] MenuItemButton *row(const QString &text) const;

private:
    QPointer<QObject> m_target;
};

// Application-wide: text inputs open TextInputMenu instead of the platform menu.
// Installed at most once however often it is called; nothing without an
// application object.
void installTextContextMenus();

// Gives the widget and its text-input descendants the default context-menu policy.
void enableTextContextMenus(QWidget *widget);

} // namespace ovui
