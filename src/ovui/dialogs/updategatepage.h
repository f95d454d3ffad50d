#pragma once

#include <QWidget>

class QLabel;

namespace ovui {
class Text;
}

// The full-window page behind a forced update: it only explains why nothing
// else is reachable; the update dialog over it is the way on. It has no
// buttons and no signals, and shows the same content at any size: the texts
// wrap and the free height splits 3 : 4 above and below them.
class UpdateGatePage : public QWidget {
    Q_OBJECT
public:
    explicit UpdateGatePage(QWidget *parent = nullptr);

    [[nodiscard]] QLabel *badge() const { return m_badge; }
    [[nodiscard]] ovui::Text *title() const { return m_title; }
    [[nodiscard]] ovui::Text *message() const { return m_message; }

private:
    void updateBadgeIcon();
    void retranslateUi();

    QLabel *m_badge = nullptr;
    ovui::Text *m_title = nullptr;
    ovui::Text *m_message = nullptr;
};
