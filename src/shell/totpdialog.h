#pragma once

#include "ovui/kit/layer.h"

#include <QString>

namespace ovui {

class Button;
class DialogHeader;
class TextField;

// Asks for the six-digit one-time code when the account service wants one.
// It only checks the code's shape and reports it; the sign-in page re-sends
// the sign-in and drives the busy and error states from the answer.
// States: entering (not busy) and verifying (busy).
class TotpDialog : public LayerWidget {
    Q_OBJECT
public:
    explicit TotpDialog(QWidget *parent = nullptr);

    [[nodiscard]] bool isBusy() const { return m_busy; }
    // Disables the field and both buttons while on; Verify reads "Verifying…".
    void setBusy(bool on);
    // Back to entering, with the message (shown as plain text) under the field.
    void setError(const QString &message);
    void retranslate();

    [[nodiscard]] TextField *codeField() const { return m_codeField; }
    [[nodiscard]] Button *verifyButton() const { return m_verifyButton; }
    [[nodiscard]] Button *cancelButton() const { return m_cancelButton; }
    [[nodiscard]] DialogHeader *header() const { return m_header; }

signals:
    // Exactly six digits.
    void submitted(QString code);

public slots:
    void submit();
    void cancel();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void applyEnabled();
    void refit();

    bool m_busy = false;
    DialogHeader *m_header = nullptr;
    TextField *m_codeField = nullptr;
    Button *m_cancelButton = nullptr;
    Button *m_verifyButton = nullptr;
};

} // namespace ovui
