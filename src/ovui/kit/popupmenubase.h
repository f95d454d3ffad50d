#pragma once

#include <QFrame>
#include <QPushButton>

class QVBoxLayout;

namespace ovui {

// One menu row.
class MenuItemButton : public QPushButton {
    Q_OBJECT
public:
    enum Kind { Normal = 0, Danger = 1, Current = 2 };

    MenuItemButton(const QString &iconPath, const QString &text, Kind kind, QWidget *parent = nullptr);

    [[nodiscard]] Kind kind() const { return m_kind; }
    [[nodiscard]] QString iconPath() const { return m_iconPath; }

private:
    QString m_iconPath;
    Kind m_kind = Normal;
};

// The kit's popup menu: a frameless popup stacking rows, dividers and gaps.
// It does not place itself; whoever opens it moves and shows it.
class PopupMenuBase : public QFrame {
    Q_OBJECT
public:
    PopupMenuBase(const QString &objectName, int contentWidth, QWidget *parent = nullptr);

    MenuItemButton *addItem(const QString &iconPath, const QString &text,
                            MenuItemButton::Kind kind = MenuItemButton::Normal);
    MenuItemButton *addCurrentItem(const QString &iconPath, const QString &text);
    void addDivider();
    void addGap();

protected:
    [[nodiscard]] QVBoxLayout *menuLayout() const { return m_layout; }

private:
    QVBoxLayout *m_layout = nullptr;
};

} // namespace ovui
