#pragma once

#include <QFrame>
#include <QHash>
#include <QPixmap>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace ovui {
class IconButton;
}

namespace player {

class VlcSeekBar;

// The transport strip at the bottom of the player. It takes no decisions:
// buttons emit signals, the player pushes state back through the setters.
class PlayerControlBar : public QFrame {
    Q_OBJECT
public:
    // Which controls exist; fixed at construction.
    struct Config {
        bool showPrevNext = true;       // shown only in full screen
        bool showPlayPause = true;
        bool showRestart = false;       // the restart button is built
        bool showStop = false;          // the stop button is built
        bool restartOnPlayClick = false; // the player's, not read here
        bool showVolume = true;
        bool showVolumeSlider = true;
        bool showAudioTracks = true;
        bool showSubtitles = true;
        bool showCast = false;
        bool showInfo = true;
        bool showSettings = true;
        bool showChannelList = false;   // list button in full screen, "Channel list"
        bool episodesMode = false;      // list button in full screen while episodes exist, "Episodes"
        bool showPip = false;
        bool showFullscreen = true;
        bool showSeekRow = true;        // the seek row is built
        int gradientAlpha = 255;        // 0..255, bottom of the gradient inline
        int fullscreenGradientAlpha = 245;
    };

    explicit PlayerControlBar(const Config &config, QWidget *parent = nullptr);
    explicit PlayerControlBar(QWidget *parent = nullptr);
    ~PlayerControlBar() override;

    [[nodiscard]] static int barHeight(const Config &config, bool fullscreen);
    [[nodiscard]] VlcSeekBar *seekBar() const { return m_seekBar; }
    [[nodiscard]] ovui::IconButton *settingsButton() const { return m_settings; }
    [[nodiscard]] const Config &config() const { return m_config; }

    void setTopWidget(QWidget *widget);
    void setPaused(bool paused);
    void setRestartMode(bool restart);
    void setMuted(bool muted);
    void setVolume(int percent);
    void setCastingActive(bool active);
    void setAudioTracksAvailable(bool available);
    void setSubtitlesAvailable(bool available);
    void setPipActive(bool active);
    void setPipMode(bool pip);
    void setEpisodesAvailable(bool available);
    void setFullscreenMode(bool fullscreen);
    void setSeekMode(int mode); // 0 finite, 1 live, 2 live with an archive window
    void setDuration(double seconds);
    void setPosition(double seconds);
    void setLiveElapsed(double seconds);
    void updateLiveDvr(double windowSec, double behindSec, double watchedSec);
    // The finite time line of a replayed programme, with the way back to live.
    void updateProgramme(double lengthSec, double positionSec);
    void resetTimeline();
    [[nodiscard]] QString positionText(double seconds) const;

    [[nodiscard]] int seekMode() const { return m_seekMode; }
    [[nodiscard]] bool isFullscreenMode() const { return m_fullscreenMode; }
    [[nodiscard]] int currentGradientAlpha() const { return m_currentGradientAlpha; }
    [[nodiscard]] QLabel *positionLabel() const { return m_positionLabel; }
    [[nodiscard]] QLabel *durationLabel() const { return m_durationLabel; }
    [[nodiscard]] QPushButton *goLiveButton() const { return m_goLiveButton; }
    [[nodiscard]] VlcSeekBar *volumeSlider() const { return m_volumeSlider; }
    [[nodiscard]] QLabel *volumeBubble() const { return m_volumeBubble; }
    [[nodiscard]] QHBoxLayout *buttonRowLayout() const { return m_buttonLayout; }
    // The button whose object name is the icon path it was built with; null when not built.
    [[nodiscard]] ovui::IconButton *button(const QString &builtIcon) const;

signals:
    void playPauseClicked();
    void restartClicked();
    void stopClicked();
    void previousClicked();
    void nextClicked();
    void volumeChanged(int percent);
    void muteToggled();
    void audioTracksClicked();
    void subtitleTracksClicked();
    void castClicked();
    void speedClicked();
    void infoClicked();
    void settingsClicked();
    void channelListClicked();
    void pipClicked();
    void fullscreenToggled();
    void seekMoved(double seconds);
    void seekReleased(double seconds);
    void goLiveClicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ovui::IconButton *makeButton(const QString &icon, bool primary);
    void refreshButtonIcon(ovui::IconButton *button);
    void refreshStateIcon(ovui::IconButton *button, const QString &icon);
    void refreshIcons();
    void retranslateUi();
    void onVolumeSliderMoved(double value);
    void updateSideMargins();
    void fitButtonRow();
    void applyTimeLabelFont();
    void updateListVisibility();
    [[nodiscard]] const QPixmap &gradient();

    Config m_config;
    int m_currentGradientAlpha = 255;
    bool m_paused = true;
    bool m_restartMode = false;
    bool m_muted = false;
    bool m_fullscreenMode = false;
    bool m_episodesAvailable = true;
    int m_volume = 100;
    int m_seekMode = 0;
    bool m_castingActive = false;
    bool m_pipMode = false;
    bool m_pipActive = false;
    QHash<QWidget *, bool> m_hiddenForPip;

    QVBoxLayout *m_mainLayout = nullptr;
    QWidget *m_topArea = nullptr;
    QWidget *m_seekRow = nullptr;
    QLabel *m_positionLabel = nullptr;
    VlcSeekBar *m_seekBar = nullptr;
    QLabel *m_durationLabel = nullptr;
    QPushButton *m_goLiveButton = nullptr;
    QWidget *m_buttonRow = nullptr;
    QHBoxLayout *m_buttonLayout = nullptr;
    ovui::IconButton *m_previous = nullptr;
    ovui::IconButton *m_playPause = nullptr;
    ovui::IconButton *m_next = nullptr;
    ovui::IconButton *m_restart = nullptr;
    ovui::IconButton *m_stop = nullptr;
    ovui::IconButton *m_mute = nullptr;
    ovui::IconButton *m_audio = nullptr;
    ovui::IconButton *m_subtitles = nullptr;
    ovui::IconButton *m_cast = nullptr;
    ovui::IconButton *m_speed = nullptr;
    ovui::IconButton *m_info = nullptr;
    ovui::IconButton *m_settings = nullptr;
    ovui::IconButton *m_list = nullptr;
    ovui::IconButton *m_pip = nullptr;
    ovui::IconButton *m_fullscreen = nullptr;
    VlcSeekBar *m_volumeSlider = nullptr;
    QLabel *m_volumeBubble = nullptr;

    // The gradient depends only on size and alpha: painted once per pair.
    QPixmap m_gradientCache;
    QSize m_gradientSize;
    int m_gradientAlpha = -1;
    QString m_gradientColour;
};

} // namespace player
