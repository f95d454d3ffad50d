#pragma once

#include "ovui/kit/layer.h"

#include <QString>

namespace ovui {

class Button;
class DialogHeader;
class TextField;

// Builds a panel's M3U export address from its server, user name and
// password. It sends nothing and stores nothing; the playlist form takes the
// address after an accepted run.
class M3uGeneratorDialog : public LayerWidget {
    Q_OBJECT
public:
    explicit M3uGeneratorDialog(QWidget *parent = nullptr);

    // The export address of the current fields; empty when one is empty
    // after trimming. A server typed without a scheme gets "http://", as the
    // legacy import does. The credentials are percent-encoded so that "&", "#",
    // "%", "+" and blanks reach the panel as typed.
    [[nodiscard]] QString url() const;
    [[nodiscard]] static QString exportUrl(const QString &server, const QString &user, const QString &password);

    [[nodiscard]] TextField *serverField() const { return m_server; }
    [[nodiscard]] TextField *userField() const { return m_user; }
    [[nodiscard]] TextField *passwordField() const { return m_password; }
    [[nodiscard]] Button *okButton() const { return m_ok; }
    [[nodiscard]] Button *cancelButton() const { return m_cancel; }
    [[nodiscard]] DialogHeader *header() const { return m_header; }

public slots:
    void validateAndAccept();
    void retranslate();

private:
    DialogHeader *m_header = nullptr;
    TextField *m_server = nullptr;
    TextField *m_user = nullptr;
    TextField *m_password = nullptr;
    Button *m_cancel = nullptr;
    Button *m_ok = nullptr;
};

} // namespace ovui
