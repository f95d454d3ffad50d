#pragma once

#include "ovui/kit/layer.h"

#include <QString>

#include <optional>

class QHBoxLayout;
class QLabel;
class QPushButton;

namespace ovui {

// The options of MessageDialog::getText.
struct MessageTextInputOptions {
    QString label; // empty: "Value"
    QString placeholder;
    QString helperText;
    QString initialText;
    int maxLength = 0; // applied only above 0
    bool password = false;
    // The text is markup the caller built, outside values escaped.
    bool richText = false;
    QString confirmText;
    QString cancelText;
};

// The one dialog for messages, questions and short text input, as a layer.
// The message is plain text (line breaks kept); markup only through
// setRichText, for texts the caller builds with outside values escaped.
class MessageDialog : public LayerWidget {
    Q_OBJECT
public:
    enum Kind : int { Information = 0, Success = 1, Warning = 2, Error = 3 };
    enum Buttons : int { Ok = 0, YesNo = 1, ConfirmCancel = 2 };

    using TextInputOptions = MessageTextInputOptions;

    explicit MessageDialog(QWidget *parent = nullptr);

    // Each runs a dialog on the parent's window and returns when it closes;
    // without a layer host they return at once (false, no value).
    static bool ask(QWidget *parent, const QString &title, const QString &text, Kind kind = Warning,
                    const QString &confirmText = {}, const QString &cancelText = {});
    static void showError(QWidget *parent, const QString &title, const QString &text);
    static void showWarning(QWidget *parent, const QString &title, const QString &text);
    static std::optional<QString> getText(QWidget *parent, const QString &title, const QString &text,
                                          Kind kind = Information, const TextInputOptions &options = {});

    void setKind(Kind kind);
    [[nodiscard]] Kind kind() const { return m_kind; }
    void setButtons(Buttons buttons);
    void setConfirmText(const QString &text);
    void setCancelText(const QString &text);
    void setText(const QString &text);
    void setRichText(const QString &html);
    // Null clears the content area.
    void setContent(QWidget *widget);

    [[nodiscard]] bool closesOnOutsideClick() const override { return true; }

    [[nodiscard]] QLabel *titleLabel() const { return m_title; }
    [[nodiscard]] QLabel *messageLabel() const { return m_message; }
    [[nodiscard]] QLabel *iconBadge() const { return m_badge; }
    [[nodiscard]] QPushButton *defaultButton() const { return m_default; }
    [[nodiscard]] QList<QPushButton *> footerButtons() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void applyKind();
    void rebuildFooter();
    void refreshTexts();
    void refreshTitle();
    [[nodiscard]] QString defaultTitle() const;

    Kind m_kind = Information;
    Buttons m_buttons = Ok;
    QString m_confirmText;
    QString m_cancelText;
    QLabel *m_badge = nullptr;
    QLabel *m_title = nullptr;
    QLabel *m_message = nullptr;
    QWidget *m_body = nullptr;
    QWidget *m_content = nullptr;
    QWidget *m_footer = nullptr;
    QHBoxLayout *m_footerLayout = nullptr;
    QPushButton *m_default = nullptr;
};

} // namespace ovui
