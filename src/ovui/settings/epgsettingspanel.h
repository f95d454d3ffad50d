/*
 * Declares a settings page that works on one playlist at a time. setPlaylist names the playlist,
 * and bindGuide supplies the guide manager and the store, which the panel holds without owning.
 * The guide and display groups each have their own save, restore-defaults and pending-update
 * functions and their own footer, so a change in one group can be handled without the other.
 * Status is spread over a phase, a chip tone, a busy flag, a countdown and a message, and code
 * that changes one has to keep the others in step.
 */
#pragma once

#include "ovui/settings/accountform.h"
#include "settings/playlistsettings.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class QPushButton;
class QTimer;
class QVBoxLayout;

namespace guide {
class EpgManager;
}
namespace storage {
class PlaylistDb;
}

namespace ovui {

// Forward declarations are enough for members held as pointers. Text is not in this list although
// several members point to it; its declaration arrives through an include, so dropping that
// include breaks those members.
class Button;
class GappedComboBox;
class ProgressBar;
class Section;
class SegmentedControl;
class TextField;
class ToggleSwitch;

// The "EPG settings" page of a playlist's account tab: the guide cache's
// state with a manual refresh, and the playlist's guide settings on two
// cards that save on their own. Follows the playlist's guide manager; reads
// the status and counts from the playlist store. GUI thread.
class EpgSettingsPanel : public QWidget {
    Q_OBJECT
public:
    enum class Phase : int { Idle = 0, Downloading = 1, Writing = 2, Failed = 3 };
    // The first four values carry the same numbers as Phase, but UpToDate has no phase behind it.
    // A tone therefore can't be had by casting the phase alone.
    enum class ChipTone : int { Neutral = 0, Downloading = 1, Writing = 2, Failed = 3, UpToDate = 4 };

    explicit EpgSettingsPanel(QWidget *parent = nullptr);
    ~EpgSettingsPanel() override;

    // An empty identifier disables the panel.
    void setPlaylist(const QString &publicId, bool apiMode);
    // Either may be null; neither is owned.
    void bindGuide(guide::EpgManager *manager, storage::PlaylistDb *store);
    void retranslate();

    void refreshGuideStatus();
    void refreshStatusChip();
    void setRefreshing(bool busy, const QString &message);
    void setFetchingEnabled(bool enabled);
    void applySourceMode();
    void updateShiftLabel();
    void updateGuidePending();
    void updateDisplayPending();

    // "%1 ch  /  %2 pg" in the default locale's digits; "-" without programmes.
    [[nodiscard]] static QString formatCacheCounts(int programmes, int channels);
    // "UTC+05:30" for a local offset east of UTC in seconds.
    [[nodiscard]] static QString utcOffsetText(int offsetSeconds);

    [[nodiscard]] Phase phase() const { return m_phase; }
    [[nodiscard]] ChipTone chipTone() const { return m_chipTone; }
    [[nodiscard]] bool isBusy() const { return m_busy; }
    [[nodiscard]] int retryCountdown() const { return m_retryCountdown; }
    // This is the panel's own m_shiftHours, a separate value from the settings held in m_saved.
    // Neither getter stands in for the other.
    [[nodiscard]] int shiftHours() const { return m_shiftHours; }
    [[nodiscard]] const iptv::playlist_settings::EpgSettings &savedSettings() const { return m_saved; }

    // Test hooks: the widgets.
    [[nodiscard]] QLabel *lastUpdateValue() const;
    // Handing out a Text pointer as a QLabel pointer needs the complete Text type, so such getters
    // have their bodies elsewhere. chipDot() can be inline because its member is already a QLabel.
    [[nodiscard]] QLabel *nextUpdateValue() const;
    [[nodiscard]] QLabel *cachedValue() const;
    [[nodiscard]] QLabel *chipText() const;
    [[nodiscard]] QLabel *chipDot() const { return m_chipDot; }
    [[nodiscard]] QLabel *deviceClockLine() const;
    [[nodiscard]] Button *refreshButton() const { return m_refreshButton; }
    [[nodiscard]] ProgressBar *progressBar() const { return m_progress; }
    [[nodiscard]] ToggleSwitch *fetchingSwitch() const { return m_fetching; }
    [[nodiscard]] SegmentedControl *sourceControl() const { return m_source; }
    [[nodiscard]] QWidget *sourceRow() const { return m_sourceRow; }
    [[nodiscard]] TextField *addressField() const { return m_address; }
    [[nodiscard]] GappedComboBox *refreshCombo() const { return m_refreshCombo; }
    [[nodiscard]] QPushButton *shiftMinus() const { return m_shiftMinus; }
    [[nodiscard]] QPushButton *shiftPlus() const { return m_shiftPlus; }
    [[nodiscard]] QLabel *shiftLabel() const { return m_shiftLabel; }
    [[nodiscard]] ToggleSwitch *nowPlayingSwitch() const { return m_nowPlaying; }
    [[nodiscard]] GappedComboBox *timezoneCombo() const { return m_timezoneCombo; }
    [[nodiscard]] const account::CardFooter &guideFooter() const { return m_guideFooter; }
    [[nodiscard]] const account::CardFooter &displayFooter() const { return m_displayFooter; }
    // One tick of the 1 s retry countdown, as its timer runs it; tests drive it.
    void tickCountdownForTest() { countdownTick(); }

signals:
    // Carries no values; a receiver that needs the settings reads them through savedSettings().
    void configChanged();

protected:
    // Qt calls this only for objects on which the panel was installed as a filter. Returning true
    // stops the event before it reaches the watched object.
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private slots:
    void tickDeviceClock();

private:
    void buildUpdatesCard(QVBoxLayout *layout);
    void buildStatusChipRow(QVBoxLayout *body, QWidget *card);
    void buildEpgCard(QVBoxLayout *layout);
    void buildDisplayCard(QVBoxLayout *layout);
    QWidget *buildShiftStepper();

    void saveGuide();
    void saveDisplay();
    void restoreGuideDefaults();
    void restoreDisplayDefaults();
    void fillRefreshChoices();
    void fillTimezoneChoices();
    void updateSourceTexts();
    void onRefreshClicked();
    // The counts are 64-bit, so a transfer beyond 2,147,483,647 units still fits, unlike the plain
    // int counts of showSaveProgress.
    void showDownloadProgress(qint64 received, qint64 total);
    void showSaveProgress(int done, int total);
    void countdownTick();
    void setShiftHours(int hours);

    [[nodiscard]] bool storeOpen() const;
    [[nodiscard]] bool storedStatusFailed() const;
    [[nodiscard]] int retrySeconds() const;
    [[nodiscard]] bool sourceAvailable() const;
    [[nodiscard]] QString selectedSource() const;
    [[nodiscard]] QString chipColor() const;

    QString m_publicId;
    bool m_apiMode = true;
    bool m_loading = false;
    iptv::playlist_settings::EpgSettings m_saved;
    QString m_customUrlDraft;
    int m_shiftHours = 0;
    // QPointer turns null by itself when the manager is destroyed, so check it before each use,
    // even after a successful bindGuide.
    QPointer<guide::EpgManager> m_guide;
    // A plain pointer, which does not notice the store's destruction. The store has to outlive its
    // use here, or bindGuide must be called with null first.
    storage::PlaylistDb *m_store = nullptr;
    // A stored handle lets QObject::disconnect cut exactly that one connection, including one made
    // to a lambda, which can't be named in any other way afterwards.
    QList<QMetaObject::Connection> m_guideConnections;
    bool m_busy = false;
    Phase m_phase = Phase::Idle;
    ChipTone m_chipTone = ChipTone::Neutral;
    // At one tick a second, the starting value of 60 lasts a minute.
    int m_retryCountdown = 60;
    QString m_statusMessage;

    QTimer *m_clockTimer = nullptr;
    QTimer *m_countdownTimer = nullptr;

    Section *m_updatesSection = nullptr;
    Section *m_epgSection = nullptr;
    Section *m_displaySection = nullptr;
    // Held by value, so the full definition of RowTexts must be visible in this header, as must
    // that of CardFooter.
    account::RowTexts m_lastUpdateRow, m_nextUpdateRow, m_cachedRow;
    Text *m_lastUpdate = nullptr;
    Text *m_nextUpdate = nullptr;
    Text *m_cached = nullptr;
    QLabel *m_chipDot = nullptr;
    Text *m_chipText = nullptr;
    account::RowTexts m_refreshRow;
    Button *m_refreshButton = nullptr;
    ProgressBar *m_progress = nullptr;

    account::RowTexts m_fetchingRow, m_sourceRowTexts, m_addressRow, m_intervalRow, m_shiftRow;
    ToggleSwitch *m_fetching = nullptr;
    SegmentedControl *m_source = nullptr;
    QWidget *m_sourceRow = nullptr;
    QWidget *m_addressRowWidget = nullptr;
    TextField *m_address = nullptr;
    GappedComboBox *m_refreshCombo = nullptr;
    QWidget *m_shiftStepper = nullptr;
    QPushButton *m_shiftMinus = nullptr;
    QPushButton *m_shiftPlus = nullptr;
    QLabel *m_shiftLabel = nullptr;
    account::CardFooter m_guideFooter;

    account::RowTexts m_nowPlayingRow, m_timezoneRow;
    ToggleSwitch *m_nowPlaying = nullptr;
    GappedComboBox *m_timezoneCombo = nullptr;
    Text *m_deviceClock = nullptr;
    account::CardFooter m_displayFooter;
};

} // namespace ovui
