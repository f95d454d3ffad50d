#pragma once

#include "ovui/settings/accountform.h"
#include "settings/playlistsettings.h"

#include <QWidget>

#include <array>

class QVBoxLayout;

namespace xtreamcodes {
struct ServerInfo;
}

namespace ovui {

class GappedComboBox;
class Section;
class SegmentedControl;
class StepperField;
class TextField;

// The "Connections" page of a playlist's account tab: the live stream host
// and format (Xtream Codes playlists only), the user agents and the time-outs
// of the playlist's requests. Each card saves, restores and shows pending
// changes on its own; a card's Save writes the other cards' fields as last
// saved, never their unsaved edits. GUI thread.
class ConnectionsPanel : public QWidget {
    Q_OBJECT
public:
    explicit ConnectionsPanel(QWidget *parent = nullptr);
    ~ConnectionsPanel() override;

    // Binds the panel and fills every card from the stored settings; an
    // empty identifier disables the panel. A stored host that is no longer
    // offered is replaced and written back at once.
    void setPlaylist(const QString &publicId, bool isXtream, const QString &playlistUrl,
                     const xtreamcodes::ServerInfo &server);
    void retranslate();
    void rebuildHostChoices();

    void updateStreamingPending();
    void updateUserAgentsPending();
    void updateTimeoutsPending();

    [[nodiscard]] QString publicId() const { return m_publicId; }
    [[nodiscard]] const iptv::playlist_settings::ConnectionSettings &savedSettings() const { return m_saved; }

    // Test hooks: the cards' widgets.
    [[nodiscard]] GappedComboBox *hostCombo() const { return m_hostCombo; }
    [[nodiscard]] SegmentedControl *formatControl() const { return m_format; }
    [[nodiscard]] TextField *userAgentField(int row) const { return m_uaFields.at(size_t(row)); }
    [[nodiscard]] StepperField *timeoutStepper(int row) const { return m_timeouts.at(size_t(row)); }
    [[nodiscard]] Section *streamingSection() const { return m_streamingSection; }
    [[nodiscard]] const account::CardFooter &streamingFooter() const { return m_streamingFooter; }
    [[nodiscard]] const account::CardFooter &userAgentsFooter() const { return m_uaFooter; }
    [[nodiscard]] const account::CardFooter &timeoutsFooter() const { return m_timeoutFooter; }

    // The text stored for a typed user agent: control characters (CR, LF and
    // the like) removed, then trimmed, so a stored value is one header line.
    [[nodiscard]] static QString cleanUserAgent(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildLiveStreamingCard(QVBoxLayout *layout);
    void buildUserAgentsCard(QVBoxLayout *layout);
    void buildTimeoutsCard(QVBoxLayout *layout);

    void saveStreaming();
    void saveUserAgents();
    void saveTimeouts();
    void restoreStreamingDefaults();
    void restoreUserAgentDefaults();
    void restoreTimeoutDefaults();

    [[nodiscard]] QString inputValue() const;
    [[nodiscard]] QString currentHostValue() const;
    [[nodiscard]] QString currentFormat() const;
    void fillFieldsFromSaved();

    QString m_publicId;
    QString m_playlistBaseUrl;
    QString m_playlistScheme;
    QString m_serverHttpUrl;
    QString m_serverHttpsUrl;
    bool m_hostContext = false;
    bool m_loading = false;
    iptv::playlist_settings::ConnectionSettings m_saved;

    Section *m_streamingSection = nullptr;
    Section *m_uaSection = nullptr;
    Section *m_timeoutSection = nullptr;
    GappedComboBox *m_hostCombo = nullptr;
    SegmentedControl *m_format = nullptr;
    account::RowTexts m_hostRow, m_formatRow;
    std::array<TextField *, 3> m_uaFields{};
    std::array<account::RowTexts, 3> m_uaRows{};
    std::array<StepperField *, 3> m_timeouts{};
    std::array<account::RowTexts, 3> m_timeoutRows{};
    account::CardFooter m_streamingFooter, m_uaFooter, m_timeoutFooter;
};

} // namespace ovui
