#pragma once

#include "player/engines/tracks.h"
#include "player/overlays/episodeplaylist.h"
#include "player/playbackmachine.h"
#include "player/private/playercards.h"
#include "player/private/playerchrome.h"
#include "ovui/kit/videolayer.h"
#include "player/playercontrolbar.h"
#include "settings/videosettingsgroup.h"
#include "settings/writecheck.h"
#include "storage/records.h"

#include <QColor>
#include <QElapsedTimer>
#include <QHash>
#include <QImage>
#include <QList>
#include <QMetaType>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

class QGraphicsOpacityEffect;
class QLabel;
class QPropertyAnimation;
class QPushButton;
class QTimer;

namespace ovui {
class IconButton;
class Text;
} // namespace ovui

namespace player {

// The cards' classes come with playercards.h, the chrome's with playerchrome.h.
class BufferingOverlay;
class PlayPauseFlash;
class SeekSkipButton;
class VideoSurface;

// One play request.
struct PlaybackContext {
    QString url;                 // also the stream key (track delays, playback rate)
    QString title;
    storage::MediaKind kind = storage::MediaKind::Live; // Timeshift: a live channel's archive
    bool catchUp = false;        // may turn out finite; the seek presentation decides
    bool liveDvr = false;        // live with a seekable archive window
    int archiveDays = 0;
    qint64 id = 0;               // the caller's item id; Timeshift: UTC second the archive starts at
    double resumePositionSec = 0;
    bool autoResume = false;     // seek to the resume position instead of offering it
    QString settingsScope;       // scope of the per-playlist video settings
    QStringList mediaOptions;    // ":key=value" engine options of this media
    // Timeshift: the guide programme replayed, UTC seconds; the time line then
    // spans it. A stop not after the start: no programme, the archive window.
    qint64 programmeStartUtc = 0;
    qint64 programmeStopUtc = 0;
    QString programmeTitle;
};

// The stream type the stream-information card shows: 0 Live, 1 Movie,
// 2 Series (a series or its episode), 3 Timeshift.
[[nodiscard]] int streamTypeNumber(storage::MediaKind kind);

// The one playback widget: hosts the video surface (and so the engine), the
// chrome over the video, the cards, and the playback state machine. It moves
// between the page, full screen and picture-in-picture as one object; the
// engine keeps playing. GUI thread only.
//
// Moving between windows, callers run: setLayoutFrozen(true), setVideoHidden(true),
// reparent and size, the appearance setter, setLayoutFrozen(false), show,
// setVideoHidden(false), reattachRender(), repaintVideo(), refreshLayout().
// Every step is safe in any state, before the first play and after shutdown.
// At application quit: prepareForShutdown(), stopForShutdown(), shutdownEngine().
class Player : public QWidget, public ovui::VideoLayer {
    Q_OBJECT
    Q_PROPERTY(double chromeOpacity READ chromeOpacity WRITE setChromeOpacity)
public:
    enum PlaybackState : int {
        Idle = 0,
        Connecting = 1,
        Playing = 2,
        Paused = 3,
        Buffering = 4,
        Stopped = 5,
        Ended = 6,
        Error = 7,
    };
    Q_ENUM(PlaybackState)

    // Copied by the constructor; fixed for the player's life.
    struct Config {
        bool showTopChrome = false;          // inline; full screen and picture-in-picture always show it
        bool showBadge = false;
        int topChromeAlpha = 255;            // 0..255, gradient strength inline
        int fullscreenTopChromeAlpha = 245;
        bool showControlBar = true;
        PlayerControlBar::Config controlBar;
        bool autoHideChrome = true;          // inline; full screen always hides
        int autoHideMs = 2500;               // inline delay; full screen uses 2000
        int chromeFadeMs = 180;
        bool scrim = false;                  // inline background translucent instead of opaque
        int scrimAlpha = 200;
        int overlayMargin = 0;               // px, inline inset of surface, layers and cards
        bool keyboardShortcuts = false;      // inline; full screen always has them
        bool doubleClickFullscreen = true;
        bool wheelVolume = true;
        bool showBufferingOverlay = true;
        bool fillParentOnShow = false;
        bool episodeNavigation = false;      // picker, episode chips, auto-next prompt
        bool showEndedOverlay = false;       // the replay card
        bool showIdleLogo = true;
        bool keepChromeWhenInactive = false; // no auto-hide in Idle, Stopped, Ended, Error
        bool tileAudio = false;              // the engine uses the tile audio output
        bool allowCasting = false;

        [[nodiscard]] static Config detailPreset(); // movie and series detail pages
        [[nodiscard]] static Config livePreset();   // live pane
        [[nodiscard]] static Config tilePreset();   // multi-screen tiles
    };

    explicit Player(const Config &config, QWidget *parent = nullptr);
    ~Player() override;

    [[nodiscard]] bool isInactive() const; // Idle, Stopped, Ended or Error
    void resetToIdle();
    void setTitle(const QString &title);
    void setBadgeText(const QString &text);
    void setPosterImage(const QImage &image);
    void hidePoster();
    void closeOverlays();
    void setExternalOverlayActive(bool active);
    void showNotice(const QString &iconPath, const QString &title, const QString &body, const QColor &accent);
    void setSettingsScope(const QString &scope);
    void setEpisodePlaylist(const QList<player::EpisodePlaylistSeason> &seasons);
    void setCurrentEpisode(int episodeId);
    void setEndedOverlaySuppressed(bool suppressed);
    void scheduleBufferingResync();

    // Window hand-over steps.
    void warmup();
    // Makes one of the cards built on first use ahead of it; false when all
    // are made. Spreads a player's construction over several turns.
    bool prepareNextCard();
    void setLayoutFrozen(bool frozen);
    void setVideoHidden(bool hidden);
    void hideVideo();
    void reattachRender();
    void repaintVideo() override;
    void refreshLayout();
    void setFullscreenAppearance(bool fullscreen);
    void setPipAppearance(bool pip);
    void setEdgeCursor(Qt::CursorShape shape);
    // Re-scales the cards (1.1 in full screen) and re-places everything; the
    // hand-over runs both through setLayoutFrozen(false).
    void applyOverlayScale();
    void relayout();

    void prepareForShutdown();
    void stopForShutdown();
    void shutdownEngine();

    [[nodiscard]] double chromeOpacity() const { return m_chrome.opacity(); }
    void setChromeOpacity(double opacity);

    // Read-only views for the windows, the pages and tests.
    [[nodiscard]] const Config &config() const { return m_config; }
    [[nodiscard]] PlaybackState state() const { return PlaybackState(m_machine.state()); }
    // Connecting, playing, paused or buffering: a drawer keeps it above its scrim.
    [[nodiscard]] bool isVideoActive() const override;
    [[nodiscard]] static QString stateName(int state);
    [[nodiscard]] const PlaybackContext &request() const { return m_request; }
    [[nodiscard]] bool isShutDown() const { return m_shutDown; }
    // Given something to play and not closed since (close and resetToIdle return to Idle).
    [[nodiscard]] bool isOpen() const { return m_machine.state() != PlaybackMachine::Idle; }
    // The media played to its end; cleared by the next play request.
    [[nodiscard]] bool reachedEnd() const { return m_machine.endReached(); }
    [[nodiscard]] bool isLayoutFrozen() const { return m_layoutFrozen; }
    [[nodiscard]] bool isFullscreenAppearance() const { return m_fullscreenAppearance; }
    [[nodiscard]] bool isPipAppearance() const { return m_pipAppearance; }
    [[nodiscard]] bool isPresented() const { return m_active != 0; }
    [[nodiscard]] bool isPaintBlackUntilFrame() const { return m_paintBlackUntilFrame; }
    [[nodiscard]] bool isLiveStream() const;
    [[nodiscard]] bool isOverlayOpen() const;
    [[nodiscard]] bool isChromeBlocked() const;
    [[nodiscard]] bool isCursorOverChrome() const;
    [[nodiscard]] int cursorMode() const { return m_chrome.cursorMode(); } // 0 arrow, 1 hidden, 2 edge shape
    [[nodiscard]] int volume() const { return m_volume; }
    [[nodiscard]] bool isMuted() const { return m_muted; }
    [[nodiscard]] float rate() const { return m_rate; }
    [[nodiscard]] double position() const { return m_position; }
    [[nodiscard]] double duration() const { return m_duration; }
    [[nodiscard]] VideoSurface *surface() const { return m_surface; }
    [[nodiscard]] PlayerControlBar *controlBar() const { return m_controlBar; }
    [[nodiscard]] QWidget *topChrome() const;
    [[nodiscard]] ovui::Text *titleLabel() const { return m_chrome.titleLabel(); }
    [[nodiscard]] QLabel *badgeLabel() const { return m_chrome.badgeLabel(); }
    [[nodiscard]] ovui::IconButton *closeButton() const { return m_chrome.closeButton(); }
    [[nodiscard]] QLabel *seekTimeLabel() const { return m_seekTimeLabel; }
    [[nodiscard]] SeekSkipButton *skipBackButton() const { return m_skipBackButton; }
    [[nodiscard]] SeekSkipButton *skipForwardButton() const { return m_skipForwardButton; }
    [[nodiscard]] PlayPauseFlash *playPauseFlash() const { return m_playPauseFlash; }
    [[nodiscard]] PlayerActionMenu *actionMenu() const { return m_cards.actionMenu(); }
    [[nodiscard]] BufferingOverlay *bufferingOverlay() const { return m_bufferingOverlay; }
    [[nodiscard]] PlayerPosterOverlay *posterOverlay() const { return m_cards.posterOverlay(); }
    [[nodiscard]] PlayerIdleLogo *idleLogo() const { return m_cards.idleLogo(); }
    [[nodiscard]] PlayerErrorOverlay *errorOverlay() const { return m_cards.errorOverlay(); }
    [[nodiscard]] PlayerNoticeOverlay *noticeOverlay() const { return m_cards.noticeOverlay(); }
    [[nodiscard]] PlayerTrackOverlay *trackOverlay() const { return m_cards.trackOverlay(); }
    [[nodiscard]] StreamInfoOverlay *streamInfoOverlay() const { return m_cards.streamInfoOverlay(); }
    [[nodiscard]] CastOverlay *castOverlay() const { return m_cards.castOverlay(); }
    [[nodiscard]] VideoSettingsOverlay *videoSettingsOverlay() const { return m_cards.videoSettingsOverlay(); }
    [[nodiscard]] ResumeOverlay *resumeOverlay() const { return m_cards.resumeOverlay(); }
    [[nodiscard]] PlayerEndedOverlay *endedOverlay() const { return m_cards.endedOverlay(); }
    [[nodiscard]] EpisodePickerOverlay *episodePicker() const { return m_cards.episodePicker(); }
    [[nodiscard]] QWidget *episodeRow() const { return m_episodeRow; }
    [[nodiscard]] QPushButton *previousEpisodeButton() const { return m_previousEpisodeButton; }
    [[nodiscard]] QPushButton *nextEpisodeButton() const { return m_nextEpisodeButton; }
    [[nodiscard]] QPushButton *autoNextButton() const;
    [[nodiscard]] QWidget *castStatus() const { return m_castStatus; }
    [[nodiscard]] double pendingSeek() const { return m_pendingSeek; } // s; -1 none
    [[nodiscard]] int reconnectAttempts() const { return m_machine.reconnectAttempts(); }
    [[nodiscard]] bool isReconnecting() const { return m_machine.reconnecting(); }
    [[nodiscard]] bool isPresentationDecided() const { return m_presentationDecided; }
    [[nodiscard]] bool isFinitePresentation() const;
    [[nodiscard]] bool isDvrPresentation() const { return m_dvrPresentation; }
    // A catch-up programme replays: the time line is its own (position in it, its length).
    [[nodiscard]] bool isProgrammePresentation() const;
    // UTC second the archive plays at; 0 unless a Timeshift request plays.
    [[nodiscard]] qint64 playPointUtc() const;
    [[nodiscard]] double dvrWindowSec() const { return m_dvrWindowSec; }
    [[nodiscard]] bool isSeekable() const { return m_seekable; }
    [[nodiscard]] bool autoPlayNextEpisode() const { return m_autoPlayNextEpisode; }
    [[nodiscard]] int autoNextLeadSecs() const { return m_autoNextLeadSecs; }
    [[nodiscard]] bool isAutoNextPromptShown() const { return m_autoNextPromptShown; }
    [[nodiscard]] const VideoSettings &mediaSettings() const { return m_media; }
    [[nodiscard]] QString settingsScope() const { return m_loadedScope; }
    [[nodiscard]] VideoSettings currentVideoSettings() const { return m_media; }
    [[nodiscard]] QString castDevice() const { return m_castDevice; }
    [[nodiscard]] bool isCastTransition() const { return m_castTransition; }
    [[nodiscard]] QString streamKey() const { return m_request.url; }
    [[nodiscard]] QStringList deinterlaceOptions() const;
    [[nodiscard]] QString statsSummary() const;
    // The device every player last cast to; empty once the user disconnects.
    [[nodiscard]] static QString lastCastDevice();
    static void setLastCastDevice(const QString &device);

public slots:
    void play(const QString &url, const QString &title, const QStringList &mediaOptions);
    void play(const QString &url, const QString &title);
    void play(const QString &url);
    void play(const player::PlaybackContext &context);
    void close();
    void stop();
    void togglePause();
    void setVolume(int percent);
    void setMuted(bool muted);
    void toggleMute();

signals:
    void closeRequested();
    void fullscreenToggleRequested();
    void pipRequested();
    void playRequested();
    void restartRequested();
    void timeshiftSeekRequested(qlonglong targetUtcSec);
    void goLiveRequested();
    void resumeDeclined();
    void userSeeked(double positionSec);
    void episodeSelected(int episodeId);
    void channelListRequested();
    void auxiliaryOverlaysShouldClose();
    void framePresented();
    void errorMessage(QString message);
    void playbackStateChanged(player::Player::PlaybackState state);
    void bufferingPercentChanged(float percent);
    void openLatencyMeasured(qlonglong ms);
    void playbackRateChanged(float rate);
    void streamKeyChanged(QString key);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Construction
    void connectSurface();
    void buildChrome();
    void buildSkipButtons();
    void buildCards();
    // Wires a dialog card when it is made.
    void connectCard(QWidget *card);
    void buildEpisodeNavigation();
    void buildCastStatus();
    void retranslate();

    // Skip buttons, seek label and episode chips
    void updateSkipButtons();
    void showSeekTimeLabel(double seconds);
    void applyEpisodeChipStyle();
    void refreshEpisodeButtons();
    void layoutEpisodeChips();
    void placeAutoNextButton();
    void hideAutoNextPrompt();

    // Layout and appearance
    void setPresented(int mode);
    // The inset of the video and the cards: overlayMargin inline, 0 in full screen.
    [[nodiscard]] int innerMargin() const;
    [[nodiscard]] QSize innerArea() const;
    [[nodiscard]] QRect innerRect() const;

    // Input
    void stepSeek(int direction);

    // Cards
    void closeOverlaysExcept(QWidget *keep);
    void onAudioTracksClicked();
    void onSubtitleTracksClicked();
    void openTrackCard(int tab);
    void toggleEpisodePicker();
    void maybeReturnToActionMenu();
    void openActionMenu();
    void onInfoClicked();
    void onSettingsClicked();
    void onCastClicked();
    void openCard(QWidget *card, const std::function<void()> &open);

    // Playback
    void setState(PlaybackState state);
    void dispatchPlay(qint64 generation, const QString &url, const QString &title, const QStringList &options);
    void resetStreamState();
    void markFirstFrame();
    void completeOpeningPhase();
    void onFramePresented();
    void onEngineError(const QString &message);
    void onPausedChanged(bool paused);
    void onMutedChanged(bool muted);
    void onBufferingChanged(bool buffering);
    void onBufferingPercentChanged(float percent);
    void onPlayingStarted();
    void onSeekableChanged(bool seekable);
    void onRenderersChanged(const QStringList &names);
    void onCastingChanged(const QString &device);
    void onPositionChanged(double seconds);
    void onDurationChanged(double seconds);
    void onAudioTracksChanged(const QList<player::AudioTrack> &tracks);
    void onSubtitleTracksChanged(const QList<player::SubtitleTrack> &tracks);
    void onStatsChanged(const player::StatsSnapshot &stats);
    void onTrackDetailsChanged(const player::StreamTracks &tracks);
    void onStreamEndReached();
    void onStreamStopped();
    void onConnectWatchdog();
    void onPlayPauseClicked();
    void handleLiveInterruption();
    void showLiveSourceClosedError();
    // kind 1: the engine's message (or the live source closed), 2: start timed out.
    void enterError(int kind, const QString &detail);
    [[nodiscard]] bool endedBeforePlaying();
    void refreshErrorOverlay();
    void updateBufferingOverlay();
    void onBufferingHideTimeout();
    void updateIdleLogo();
    void updateEndedOverlay();
    void onVolumeSliderChanged(int percent);
    void onMuteToggleClicked();
    void applyVolumeToEngine();
    void scheduleVolumeSave();
    void saveVolumeNow(bool tellRefusal);
    void onRateSelected(float rate);
    [[nodiscard]] int streamInfoState() const;

    // Time: seek presentation, DVR and live reconnect
    void resetSeekPresentation();
    void presentFinite();
    void presentLive();
    void maybePresentFinite();
    void onLiveDecisionTimeout();
    void updateDvrClock();
    void onClockTick();
    void onDvrSeek(double seconds);
    void reconnectLive(qint64 generation, const QString &url, const QString &title, const QStringList &options);
    void recoverLiveState();

    // Resume, auto-next and episodes
    void decideResume();
    void offerResume();
    void acceptResume();
    void onResumeDismissed();
    void readAutoNextSettings();
    void maybeAutoAdvance();
    void updateAutoNextPrompt();
    void acceptAutoNext();
    void setEpisodeChip(QPushButton *chip, const std::optional<EpisodePlaylistEntry> &entry);
    void onEpisodeStep(int offset);

    // Media settings and equalizer
    void connectVideoSettingsCard();
    void loadMediaSettings();
    void applyMediaSettings();
    void saveMediaSettings();
    void restoreMediaDefaults();
    [[nodiscard]] bool writeMediaSettings();
    void pushMediaSettingsToOverlay();
    void refreshEqualizerPanel();
    void loadEqualizerBands();
    void applyEqualizerState();
    void onEqualizerPresetSelected(int index);
    void onEqualizerPreampChanged(float db);
    void onEqualizerBandChanged(int band, float db);
    void applyCustomEqualizer();

    // Casting
    void onCastDeviceSelected(const QString &name);
    void onCastDisconnectRequested();
    void startCastTransition();
    void endCastTransition();
    void maybeResumeCasting();
    void updateCastBanner();
    void onCastTransitionTimeout();
    void showCastNotice(const QString &title, const QString &body);

    friend class PlayerChrome;

    Config m_config;
    bool m_shutDown = false;
    VideoSurface *m_surface = nullptr;
    QPointer<QWidget> m_videoWidget;
    PlayerControlBar *m_controlBar = nullptr;
    BufferingOverlay *m_bufferingOverlay = nullptr;
    PlayerCards m_cards; // the cards and the layers, with their stacking
    PlayerChrome m_chrome{*this};
    QTimer *m_bufferingHideTimer = nullptr;
    QWidget *m_episodeRow = nullptr;
    QPushButton *m_previousEpisodeButton = nullptr;
    QPushButton *m_nextEpisodeButton = nullptr;
    AutoNextButton *m_autoNextButton = nullptr;
    QLabel *m_seekTimeLabel = nullptr;
    QGraphicsOpacityEffect *m_autoNextEffect = nullptr;
    QPropertyAnimation *m_autoNextFade = nullptr;
    QPropertyAnimation *m_autoNextSlide = nullptr;
    bool m_autoNextPromptShown = false;
    bool m_episodeListAvailable = false;
    QWidget *m_castStatus = nullptr;
    QLabel *m_castStatusLabel = nullptr;
    SeekSkipButton *m_skipBackButton = nullptr;
    SeekSkipButton *m_skipForwardButton = nullptr;
    QGraphicsOpacityEffect *m_skipBackEffect = nullptr;
    QGraphicsOpacityEffect *m_skipForwardEffect = nullptr;
    QPropertyAnimation *m_settingsIconSpin = nullptr;
    float m_rate = 1.0f;
    QTimer *m_skipLabelTimer = nullptr;
    QTimer *m_watchdogTimer = nullptr;
    int m_volume = 100;          // 0..125
    int m_rememberedVolume = 100;
    bool m_muted = false;
    bool m_fullscreenAppearance = false;
    bool m_pipAppearance = false;
    PlayPauseFlash *m_playPauseFlash = nullptr;
    bool m_seekable = false;
    float m_bufferPercent = 100;
    bool m_layoutFrozen = false;
    bool m_paintBlackUntilFrame = false;
    int m_active = 0;
    PlaybackMachine m_machine; // the state and the facts beside it
    QElapsedTimer m_openLatencyTimer;
    PlaybackContext m_request;
    qint64 m_stablePlayingSinceMs = -1; // clockMs() of the last first picture; -1 none
    QList<player::AudioTrack> m_audioTracks;
    QList<player::SubtitleTrack> m_subtitleTracks;
    QStringList m_rendererNames;
    QString m_castDevice;
    bool m_castTransition = false;
    QTimer *m_castTransitionTimer = nullptr;
    double m_pendingSeek = -1;
    VideoSettings m_media;       // the loaded scope's settings, with unsaved live changes
    QString m_loadedScope;
    player::StatsSnapshot m_stats;
    player::StreamTracks m_trackDetails;
    int m_errorKind = 0;         // 1 engine error, 2 start timed out
    QString m_errorDetail;
    bool m_seekInteraction = false;
    double m_position = 0;       // seconds
    double m_duration = 0;       // seconds
    bool m_presentationDecided = false;
    bool m_finitePresentation = false;
    bool m_dvrPresentation = false;
    qint64 m_liveStartMs = 0;    // clockMs() when the live presentation began
    double m_dvrWindowSec = 86400;
    bool m_autoPlayNextEpisode = false;
    int m_autoNextLeadSecs = 1;  // 1..10
    bool m_autoAdvanced = false;
    bool m_resumeOfferPending = false;
    QTimer *m_volumeSaveTimer = nullptr;
    bool m_volumeSavePending = false;
    iptv::RefusalRun m_volumeRefusals; // told once for a run of refused volume writes
    bool m_skipRevealed = false;
    QTimer *m_liveDecisionTimer = nullptr;
    QTimer *m_clockTimer = nullptr;
    QTimer *m_skipRevealTimer = nullptr;
    int m_stepDirection = 0;
    int m_stepPresses = 0;
    qint64 m_lastStepMs = 0;
};

} // namespace player

Q_DECLARE_METATYPE(player::PlaybackContext)
