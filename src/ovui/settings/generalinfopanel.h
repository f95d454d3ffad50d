#pragma once

#include "xtreamcodes/records.h"

#include <QDateTime>
#include <QWidget>

#include <array>
#include <functional>

class QLabel;
class QTimer;

namespace ovui {

class IconButton;
class Section;
class Text;

// The "General info" tab: what the provider reported about the account and
// the server, read-only, with a ticking server clock. Stores nothing. GUI thread.
class GeneralInfoPanel : public QWidget {
    Q_OBJECT
public:
    enum Row : int {
        Status = 0, Username, Password, Expires, Created, Trial, MaxConnections, Formats,
        Host, HttpPort, HttpsPort, Timezone, ServerTime, RowCount
    };

    explicit GeneralInfoPanel(QWidget *parent = nullptr);

    // Set by the account view before refresh.
    bool xtream = true;
    xtreamcodes::GeneralInformation info;

    void refresh();
    void retranslate();

    [[nodiscard]] QString valueText(Row row) const;
    [[nodiscard]] IconButton *revealButton() const { return m_reveal; }
    [[nodiscard]] QWidget *providerMessageBox() const { return m_messageContainer; }
    [[nodiscard]] QString providerMessage() const;
    [[nodiscard]] bool clockRunning() const;
    // Epoch milliseconds of the local clock; tests drive it.
    void setClock(std::function<qint64()> nowMs) { m_nowMs = std::move(nowMs); }
    void tickForTest() { tickServerClock(); }

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private slots:
    void tickServerClock();

private:
    void updatePasswordVisibility();
    void updateProviderIcon();
    [[nodiscard]] QString maskedPassword() const;
    void setValue(Row row, const QString &text);

    std::array<Text *, RowCount> m_values{};
    std::array<Text *, RowCount> m_titles{};
    Section *m_account = nullptr;
    Section *m_server = nullptr;
    IconButton *m_reveal = nullptr;
    QWidget *m_messageDivider = nullptr;
    QWidget *m_messageContainer = nullptr;
    QLabel *m_messageIcon = nullptr;
    Text *m_messageTitle = nullptr;
    Text *m_message = nullptr;
    QString m_password;
    QDateTime m_serverBase;
    qint64 m_fillMs = 0;
    QTimer *m_clock = nullptr;
    std::function<qint64()> m_nowMs;
};

} // namespace ovui
