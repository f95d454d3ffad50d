#pragma once

#include <QFrame>
#include <QPixmap>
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
    [[nodiscard]] QPixmap renderedIcon() const { return m_icon; }
    // The colours of a row of a kind in a state, from the current palette.
    [[nodiscard]] static QColor textColorFor(Kind kind, bool enabled);
    [[nodiscard]] static QColor backgroundFor(Kind kind, bool enabled, bool pressed, bool hovered);

protected:
    void changeEvent(QEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void renderIcon();

    QString m_iconPath;
    Kind m_kind = Normal;
    QPixmap m_icon;
    bool m_hovered = false;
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

    // Square and opaque: a full-rect card with a 1 px border and no shadow.
    // On by default where windows cannot be see-through (no compositor),
    // where rounded corners over a shadow would come out black.
    void setSquareCorners(bool square);
    [[nodiscard]] bool hasSquareCorners() const { return m_square; }

protected:
    void paintEvent(QPaintEvent *event) override;
    [[nodiscard]] QVBoxLayout *menuLayout() const { return m_layout; }

private:
    QVBoxLayout *m_layout = nullptr;
    bool m_square = false;
};

} // namespace ovui
