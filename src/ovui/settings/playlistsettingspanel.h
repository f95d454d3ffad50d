#pragma once

#include "ovui/settings/accountform.h"
#include "settings/playlistsettings.h"

#include <QWidget>

namespace storage {
class PlaylistDb;
}

namespace ovui {

class Button;
class GappedComboBox;
class Section;
class ToggleSwitch;

// The "Playlist settings" page of a playlist's account tab: the catalogue
// cache (saved by its card's button), continue watching and clearing the
// resume positions (at once, after asking), and the parental unlock time-out
// (stored as soon as it is chosen). GUI thread.
class PlaylistSettingsPanel : public QWidget {
    Q_OBJECT
public:
    explicit PlaylistSettingsPanel(QWidget *parent = nullptr);
    ~PlaylistSettingsPanel() override;

    // Not owned; may be null.
    void setDatabase(storage::PlaylistDb *store);
    // An empty identifier disables the panel.
    void setPlaylist(const QString &publicId);
    void retranslate();
    void updatePending();

    // Writes the playlist's resume flag at once; nothing for an empty identifier.
    // False when the write did not reach the settings file.
    static bool setResumeEnabled(const QString &publicId, bool enabled);

    [[nodiscard]] QString publicId() const { return m_publicId; }
    [[nodiscard]] const iptv::playlist_settings::CacheSettings &savedSettings() const { return m_saved; }

    // Test hooks: the widgets.
    [[nodiscard]] Section *watchHistorySection() const { return m_watchSection; }
    [[nodiscard]] GappedComboBox *refreshCombo() const { return m_refreshCombo; }
    [[nodiscard]] ToggleSwitch *refreshOnOpenSwitch() const { return m_refreshOnOpen; }
    [[nodiscard]] ToggleSwitch *backgroundSwitch() const { return m_background; }
    [[nodiscard]] ToggleSwitch *continueWatchingSwitch() const { return m_continueWatching; }
    [[nodiscard]] Button *clearButton() const { return m_clearButton; }
    [[nodiscard]] GappedComboBox *unlockCombo() const { return m_unlockCombo; }
    [[nodiscard]] const account::CardFooter &footer() const { return m_footer; }
    [[nodiscard]] const account::RowTexts &backgroundRow() const { return m_backgroundRow; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void savePlaylistData();
    void restorePlaylistDataDefaults();
    void applyRefreshOnOpenRule();
    void fillRefreshChoices();
    void fillUnlockTimeoutChoices();
    void onContinueWatchingToggled(bool checked);
    void clearWatchHistory();
    void saveUnlockTimeout();
    // Puts the switch back as the file holds it and tells the write failed.
    void revertContinueWatching(bool stored);
    void updateClearButton();
    // The success toast, or a warning when the positions could not be removed.
    void reportCleared(bool ok, const QString &success, const QString &failure);

    QString m_publicId;
    storage::PlaylistDb *m_store = nullptr;
    int m_savedUnlockMinutes = 0; // the unlock time-out the file holds
    iptv::playlist_settings::CacheSettings m_saved;
    bool m_loading = false;

    Section *m_dataSection = nullptr;
    Section *m_watchSection = nullptr;
    Section *m_parentalSection = nullptr;
    GappedComboBox *m_refreshCombo = nullptr;
    ToggleSwitch *m_refreshOnOpen = nullptr;
    ToggleSwitch *m_background = nullptr;
    ToggleSwitch *m_continueWatching = nullptr;
    Button *m_clearButton = nullptr;
    GappedComboBox *m_unlockCombo = nullptr;
    account::RowTexts m_intervalRow, m_refreshOnOpenRow, m_backgroundRow, m_continueRow, m_resumeRow, m_unlockRow;
    account::CardFooter m_footer;
};

} // namespace ovui
