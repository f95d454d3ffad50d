#pragma once

#include <QPushButton>
#include <QWidget>

class QLabel;
class QVBoxLayout;

namespace ovui {

class IconButton;

// The title row of an in-window dialog: accent icon in a soft circle, title,
// close button, over a hairline. Dialogs make it their drag handle.
class DialogHeader : public QWidget {
    Q_OBJECT
public:
    explicit DialogHeader(QWidget *parent = nullptr);

    void setTitle(const QString &title);
    [[nodiscard]] QString title() const;
    // Empty: no icon. An .svg (any case) is tinted with the accent; other
    // images keep their colours.
    void setIcon(const QString &path);
    [[nodiscard]] QString iconPath() const { return m_iconPath; }
    void setCloseVisible(bool visible);

    [[nodiscard]] QLabel *iconLabel() const { return m_icon; }
    [[nodiscard]] QLabel *titleLabel() const { return m_title; }
    [[nodiscard]] IconButton *closeButton() const { return m_close; }

signals:
    void closeRequested();

private:
    void drawIcon();

    QString m_iconPath;
    QLabel *m_icon = nullptr;
    QLabel *m_title = nullptr;
    IconButton *m_close = nullptr;
};

// What every in-window dialog's card is built on: its layout, a column
// without margins or spacing, with the header in the first row. The dialog
// adds its body and, where it has buttons, a DialogFooter; it connects the
// header's closeRequested and makes it its drag handle itself, since what
// closing means and whether the card moves are its own.
struct DialogFrame {
    QVBoxLayout *column = nullptr;
    DialogHeader *header = nullptr;
};

// iconPath as DialogHeader::setIcon; empty: no icon.
[[nodiscard]] DialogFrame buildDialogFrame(QWidget *dialog, const QString &iconPath = {});

// The flat "back" link with a left chevron shown above a page's content.
class BackButton : public QPushButton {
    Q_OBJECT
public:
    explicit BackButton(const QString &text = {}, QWidget *parent = nullptr);
};

} // namespace ovui
