#pragma once

#include <QWidget>

class QLabel;

namespace ovui {

class Button;
class Text;
class TextField;

// The card shown in place of a locked category's pane: it asks for the
// parental password and emits what was typed. Checking it is the owner's job.
class ParentalGate : public QWidget {
    Q_OBJECT
public:
    explicit ParentalGate(QWidget *parent = nullptr);

    void setCategoryName(const QString &name);
    [[nodiscard]] QString categoryName() const { return m_categoryName; }
    // Empties the password and its error.
    void reset();
    void focusPassword();
    // Logs the failed unlock and shows the text under the field.
    void showError(const QString &text);

    [[nodiscard]] TextField *passwordField() const { return m_field; }
    [[nodiscard]] Button *unlockButton() const { return m_unlock; }
    [[nodiscard]] QString message() const;

signals:
    void submitted(QString password);

private:
    void submit();
    void retranslate();
    void refreshIcon();

    QLabel *m_icon = nullptr;
    Text *m_title = nullptr;
    Text *m_message = nullptr;
    TextField *m_field = nullptr;
    Button *m_unlock = nullptr;
    QString m_categoryName;
};

} // namespace ovui
