#pragma once

#include <QIcon>
#include <QLineEdit>
#include <QWidget>

class QLabel;

namespace ovui {

class Button;
class Text;

// A labelled single-line input with one message line under it: the helper
// text, or an error until the user edits the text.
class TextField : public QWidget {
    Q_OBJECT
public:
    explicit TextField(const QString &label = {}, QWidget *parent = nullptr);

    void setLabel(const QString &label);
    void setText(const QString &text);
    [[nodiscard]] QString text() const;
    void setPlaceholderText(const QString &text);
    void setMaxLength(int length);
    void setEchoMode(QLineEdit::EchoMode mode);
    void setDisabled(bool disabled);
    void setReadOnly(bool readOnly);
    void setHelperText(const QString &text);
    // Empty clears the error.
    void setError(const QString &text);
    [[nodiscard]] bool hasError() const { return m_errorShown; }
    [[nodiscard]] QString helperText() const { return m_helper; }

    QAction *addTrailingAction(const QIcon &icon);
    Button *addTrailingButton(const QString &text);

    [[nodiscard]] QLineEdit *lineEdit() const { return m_edit; }
    [[nodiscard]] Text *labelWidget() const { return m_label; }
    [[nodiscard]] QLabel *messageLabel() const { return m_message; }

    [[nodiscard]] static QString lineEditStyleSheet();

private:
    void refreshMessage();

    Text *m_label = nullptr;
    QLineEdit *m_edit = nullptr;
    QLabel *m_message = nullptr;
    QString m_helper;
    QString m_error;
    bool m_errorShown = false;
};

} // namespace ovui
