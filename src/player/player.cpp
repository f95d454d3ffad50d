#include "player/player.h"

#include "app/keepawake.h"
#include "i18n/i18n.h"
#include "logger/logger.h"
#include "ovui/kit/iconbutton.h"
#include "ovui/kit/text.h"
#include "player/engines/trackdelaystore.h"
#include "player/handoverhost.h"
#include "player/overlays/bufferingoverlay.h"
#include "player/overlays/castoverlay.h"
#include "player/overlays/episodepickeroverlay.h"
#include "player/overlays/playerendedoverlay.h"
#include "player/overlays/playererroroverlay.h"
#include "player/overlays/playeridlelogo.h"
#include "player/overlays/playernoticeoverlay.h"
#include "player/overlays/playerposteroverlay.h"
#include "player/overlays/playertrackoverlay.h"
#include "player/overlays/resumeoverlay.h"
#include "player/overlays/streaminfooverlay.h"
#include "player/overlays/videosettingsoverlay.h"
#include "player/playeractionmenu.h"
#include "player/playertimers.h"
#include "player/playpauseflash.h"
#include "player/private/playerchrome.h"
#include "ovui/kit/seekbar.h"
#include "player/videosurface.h"
#include "settings/keys/player.h"
#include "theme/icons.h"
#include "theme/palette.h"
#include "theme/theme.h"
#include "theme/typography.h"

#include <QApplication>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPropertyAnimation>
#include <QSettings>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace player {

HandoverHost::~HandoverHost() = default;

void forwardHandoverRequests(Player *player, QObject *context, std::function<HandoverHost *()> host)
{
    QObject::connect(player, &Player::fullscreenToggleRequested, context, [player, host] {
        if (HandoverHost *h = host())
            h->toggleFullscreen(player);
    });
    QObject::connect(player, &Player::pipRequested, context, [player, host] {
        if (HandoverHost *h = host())
            h->togglePip(player);
    });
}

int streamTypeNumber(storage::MediaKind kind)
{
    switch (kind) {
    case storage::MediaKind::Movie: return 1;
    case storage::MediaKind::Series:
    case storage::MediaKind::Episode: return 2;
    case storage::MediaKind::Timeshift: return 3;
    case storage::MediaKind::Live: break;
    }
    return 0;
}

namespace {

constexpr int kTopChromeHeight = 164;
constexpr int kSpinnerSide = 50;
constexpr int kCursorPollMs = 90;
constexpr int kCastTransitionMs = 10000;
constexpr int kLiveDecisionMs = 1500;
constexpr int kClockTickMs = 1000;
constexpr int kWatchdogMs = 12000;
constexpr int kBufferingHideMs = 100;
constexpr int kSkipRevealMs = 1000;
constexpr int kTitlePx = 16;
constexpr int kChipPx = 11;
constexpr double kFullscreenTextGrowth = 1.25;
constexpr double kFullscreenCardScale = 1.1;
constexpr int kCloseButton = 36;
constexpr int kCloseButtonFullscreen = 45;
constexpr int kCloseGlyph = 20;
constexpr int kCloseGlyphFullscreen = 25;
constexpr int kSettingsSpinMs = 220;
constexpr int kAutoNextFadeMs = 220;
constexpr int kAutoNextSlideMs = 260;

const char *boolText(bool b)
{
    return b ? "true" : "false";
}

int grown(int px, bool fullscreen)
{
    return fullscreen ? int(std::lround(px * kFullscreenTextGrowth)) : px;
}

QColor videoTextColour()
{
    return theme::parseColor(theme::palette().videoText);
}

QString rgbOf(const QColor &c)
{
    return QStringLiteral("%1,%2,%3").arg(c.red()).arg(c.green()).arg(c.blue());
}

} // namespace

// ---- presets ---------------------------------------------------------------

Player::Config Player::Config::detailPreset()
{
    Config c;
    c.showTopChrome = false;
    c.showBadge = false;
    c.topChromeAlpha = 255;
    c.fullscreenTopChromeAlpha = 245;
    c.showControlBar = true;
    PlayerControlBar::Config &b = c.controlBar;
    b.showPrevNext = false;
    b.showPlayPause = true;
    b.showRestart = false;
    b.showStop = true;
    b.restartOnPlayClick = true;
    b.showVolume = true;
    b.showVolumeSlider = true;
    b.showAudioTracks = true;
    b.showSubtitles = true;
    b.showCast = true;
    b.showInfo = true;
    b.showSettings = true;
    b.showChannelList = false;
    b.episodesMode = true;
    b.showPip = true;
    b.showFullscreen = true;
    b.showSeekRow = true;
    b.gradientAlpha = 235;
    b.fullscreenGradientAlpha = 235;
    c.autoHideChrome = true;
    c.autoHideMs = 2500;
    c.chromeFadeMs = 180;
    c.scrim = false;
    c.scrimAlpha = 200;
    c.overlayMargin = 0;
    c.keyboardShortcuts = false;
    c.doubleClickFullscreen = true;
    c.wheelVolume = true;
    c.showBufferingOverlay = true;
    c.fillParentOnShow = false;
    c.episodeNavigation = true;
    c.showEndedOverlay = true;
    c.showIdleLogo = true;
    c.keepChromeWhenInactive = false;
    c.tileAudio = false;
    c.allowCasting = true;
    return c;
}

Player::Config Player::Config::livePreset()
{
    Config c = detailPreset();
    c.controlBar.showChannelList = true;
    c.controlBar.episodesMode = false;
    c.episodeNavigation = false;
    c.showEndedOverlay = false;
    c.keepChromeWhenInactive = true;
    return c;
}

Player::Config Player::Config::tilePreset()
{
    Config c = detailPreset();
    c.showTopChrome = true;
    c.showBadge = true;
    c.topChromeAlpha = 235;
    PlayerControlBar::Config &b = c.controlBar;
    b.showRestart = true;
    b.restartOnPlayClick = false;
    b.showCast = false;
    b.showSettings = false;
    b.episodesMode = false;
    b.showPip = false;
    b.showSeekRow = false;
    c.episodeNavigation = false;
    c.showEndedOverlay = false;
    c.showIdleLogo = false;
    c.tileAudio = true;
    c.allowCasting = false;
    return c;
}

// ---- construction ------------------------------------------------------------

Player::Player(const Config &config, QWidget *parent)
    : QWidget(parent)
    , m_config(config)
{
    setObjectName(QStringLiteral("Player"));
    setAutoFillBackground(false);
    setAttribute(Qt::WA_StyledBackground, false);
    setFocusPolicy(m_config.keyboardShortcuts ? Qt::StrongFocus : Qt::NoFocus);
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    m_surface = new VideoSurface(this);
    m_surface->setTileAudioOutput(m_config.tileAudio);
    m_surface->setCastingAllowed(m_config.allowCasting);
    m_surface->setMouseTracking(true);
    m_surface->installEventFilter(this);
    if (QWidget *video = m_surface->videoWidget()) {
        video->setMouseTracking(true);
        video->installEventFilter(this);
        m_videoWidget = video;
    }

    connectSurface();
    buildChrome();

    const int stored = QSettings().value(QLatin1StringView(settings::player::kVolume),
                                         settings::player::kVolumeDefault).toInt();
    if (stored < 1) {
        m_volume = 0;
        m_muted = true;
        m_rememberedVolume = 100;
    } else {
        m_volume = std::min(stored, 125);
        m_rememberedVolume = m_volume;
        m_muted = false;
    }
    if (m_controlBar) {
        m_controlBar->setVolume(m_volume);
        m_controlBar->setMuted(m_muted);
    }

    m_chromeHideTimer = new QTimer(this);
    m_chromeHideTimer->setSingleShot(true);
    connect(m_chromeHideTimer, &QTimer::timeout, this, &Player::onChromeHideTimeout);
    m_castTransitionTimer = new QTimer(this);
    m_castTransitionTimer->setSingleShot(true);
    m_castTransitionTimer->setInterval(timerInterval(kCastTransitionMs));
    connect(m_castTransitionTimer, &QTimer::timeout, this, &Player::onCastTransitionTimeout);
    m_cursorPollTimer = new QTimer(this);
    m_cursorPollTimer->setInterval(timerInterval(kCursorPollMs));
    connect(m_cursorPollTimer, &QTimer::timeout, this, &Player::onCursorPoll);
    m_liveDecisionTimer = new QTimer(this);
    m_liveDecisionTimer->setSingleShot(true);
    m_liveDecisionTimer->setInterval(timerInterval(kLiveDecisionMs));
    connect(m_liveDecisionTimer, &QTimer::timeout, this, &Player::onLiveDecisionTimeout);
    m_clockTimer = new QTimer(this);
    m_clockTimer->setInterval(timerInterval(kClockTickMs));
    connect(m_clockTimer, &QTimer::timeout, this, &Player::onClockTick);
    m_watchdogTimer = new QTimer(this);
    m_watchdogTimer->setSingleShot(true);
    m_watchdogTimer->setInterval(timerInterval(kWatchdogMs));
    connect(m_watchdogTimer, &QTimer::timeout, this, &Player::onConnectWatchdog);

    m_chromeAnimation = new QPropertyAnimation(this, "chromeOpacity", this);
    m_chromeAnimation->setDuration(m_config.chromeFadeMs);
    m_chromeAnimation->setEasingCurve(QEasingCurve::OutQuad);

    // Shown by its first play with a context, not by its parent.
    hide();

    qCInfo(logger::lcPlayer).noquote() << QStringLiteral("constructed top=%1 bar=%2 autoHide=%3 scrim=%4")
                                               .arg(QLatin1String(boolText(m_config.showTopChrome)),
                                                    QLatin1String(boolText(m_config.showControlBar)),
                                                    QLatin1String(boolText(m_config.autoHideChrome)),
                                                    QLatin1String(boolText(m_config.scrim)));
}

Player::~Player()
{
    saveVolumeNow();
    if (m_overrideCursorSet) {
        QApplication::restoreOverrideCursor();
        m_overrideCursorSet = false;
    }
    // Children die after this body: none of their last signals may reach a
    // half-destroyed player.
    if (m_surface)
        disconnect(m_surface, nullptr, this, nullptr);
    const QList<QObject *> kids = findChildren<QObject *>();
    for (QObject *child : kids)
        disconnect(child, nullptr, this, nullptr);
    if (m_machine.dropKeepAwake())
        util::releaseKeepAwake();
    shutdownEngine();
    QCoreApplication::removePostedEvents(this, QEvent::MetaCall);
}

void Player::connectSurface()
{
    VideoSurface *s = m_surface;
    connect(s, &VideoSurface::framePresented, this, &Player::onFramePresented);
    connect(s, &VideoSurface::errorMessage, this, &Player::errorMessage);
    connect(s, &VideoSurface::errorMessage, this, &Player::onEngineError);
    connect(s, &VideoSurface::streamEndReached, this, &Player::onStreamEndReached);
    connect(s, &VideoSurface::streamStopped, this, &Player::onStreamStopped);
    connect(s, &VideoSurface::pausedChanged, this, &Player::onPausedChanged);
    connect(s, &VideoSurface::mutedChanged, this, &Player::onMutedChanged);
    connect(s, &VideoSurface::bufferingChanged, this, &Player::onBufferingChanged);
    connect(s, &VideoSurface::bufferingPercentChanged, this, &Player::onBufferingPercentChanged);
    connect(s, &VideoSurface::playingStarted, this, &Player::onPlayingStarted);
    connect(s, &VideoSurface::seekableChanged, this, &Player::onSeekableChanged);
    if (m_config.controlBar.showCast) {
        connect(s, &VideoSurface::renderersChanged, this, &Player::onRenderersChanged);
        connect(s, &VideoSurface::castingChanged, this, &Player::onCastingChanged);
    }
    connect(s, &VideoSurface::positionChanged, this, &Player::onPositionChanged);
    connect(s, &VideoSurface::durationChanged, this, &Player::onDurationChanged);
    connect(s, &VideoSurface::audioTracksChanged, this, &Player::onAudioTracksChanged);
    connect(s, &VideoSurface::subtitleTracksChanged, this, &Player::onSubtitleTracksChanged);
    connect(s, &VideoSurface::statsChanged, this, &Player::onStatsChanged);
    connect(s, &VideoSurface::trackDetailsChanged, this, &Player::onTrackDetailsChanged);
}

void Player::buildChrome()
{
    buildTopChrome();
    if (m_config.showControlBar)
        buildControlBar();
    if (m_config.showBufferingOverlay) {
        m_bufferingOverlay = new BufferingOverlay(this);
        m_bufferingOverlay->hide();
        m_bufferingHideTimer = new QTimer(this);
        m_bufferingHideTimer->setSingleShot(true);
        m_bufferingHideTimer->setInterval(timerInterval(kBufferingHideMs));
        connect(m_bufferingHideTimer, &QTimer::timeout, this, &Player::onBufferingHideTimeout);
    }
    m_posterOverlay = new PlayerPosterOverlay(this);
    m_posterOverlay->hide();
    connect(m_posterOverlay, &PlayerPosterOverlay::playClicked, this, &Player::playRequested);
    m_idleLogo = new PlayerIdleLogo(this);
    m_idleLogo->hide();
    updateIdleLogo();
    m_playPauseFlash = new PlayPauseFlash(this);
    m_playPauseFlash->hide();
    buildSkipButtons();

    m_actionMenu = new PlayerActionMenu(this);
    m_actionMenu->hide();
    m_actionMenu->installEventFilter(this);
    if (m_controlBar && m_controlBar->settingsButton()) {
        m_settingsIconSpin = new QPropertyAnimation(m_controlBar->settingsButton(), "iconRotation", this);
        m_settingsIconSpin->setDuration(kSettingsSpinMs);
        m_settingsIconSpin->setEasingCurve(QEasingCurve::OutBack);
    }
    m_skipLabelTimer = new QTimer(this);
    m_skipLabelTimer->setSingleShot(true);
    connect(m_skipLabelTimer, &QTimer::timeout, this, [this] {
        m_stepDirection = 0;
        m_stepPresses = 0;
        if (m_skipBackButton)
            m_skipBackButton->setSeconds(10);
        if (m_skipForwardButton)
            m_skipForwardButton->setSeconds(10);
    });
    m_skipRevealTimer = new QTimer(this);
    m_skipRevealTimer->setSingleShot(true);
    m_skipRevealTimer->setInterval(timerInterval(kSkipRevealMs));
    connect(m_skipRevealTimer, &QTimer::timeout, this, [this] {
        m_skipRevealed = true;
        updateSkipButtons();
    });

    buildCards();
    if (m_config.episodeNavigation)
        buildEpisodeNavigation();
    retranslate();
    i18n::onLanguageChanged(this, [this] { retranslate(); });
}

void Player::buildTopChrome()
{
    m_topChrome = new TopChromeFrame(this);
    m_topChrome->setObjectName(QStringLiteral("PlayerTopChrome"));
    m_topChrome->setAttribute(Qt::WA_StyledBackground, false);
    m_topChrome->setAutoFillBackground(false);
    m_topChrome->setMouseTracking(true);
    m_topChrome->installEventFilter(this);
    auto *row = new QHBoxLayout(m_topChrome);
    row->setSpacing(12);
    m_titleLabel = new ovui::Text(QString(), ovui::Text::SubtitleLarge, ovui::Text::Inverse, m_topChrome);
    m_titleLabel->setFont(typography::font(kTitlePx, 2, 0));
    // The inverse tone is dark in dark palettes; over the video the title must
    // stay light in every palette.
    theme::bindStyleSheet(m_titleLabel, [] {
        return QStringLiteral("QLabel { color: %1; background: transparent; }").arg(theme::palette().videoTextPrimary);
    });
    row->addWidget(m_titleLabel, 1);
    m_badgeLabel = new QLabel(m_topChrome);
    m_badgeLabel->setObjectName(QStringLiteral("PlayerTopBadge"));
    m_badgeLabel->setFont(typography::font(11, 1, 0));
    m_badgeLabel->setFixedHeight(22);
    m_badgeLabel->setAlignment(Qt::AlignCenter);
    m_badgeLabel->hide();
    row->addWidget(m_badgeLabel, 0, Qt::AlignVCenter);
    theme::bindStyleSheet(m_badgeLabel, [] {
        const QColor accent = theme::parseColor(theme::accent().base);
        return QStringLiteral("QLabel#PlayerTopBadge {  color: %1;  background: rgba(%2,%3,%4,0.60);  border: none;"
                              "  border-radius: %5px;  padding: 0 %6px;}")
            .arg(theme::palette().videoTextPrimary)
            .arg(accent.red())
            .arg(accent.green())
            .arg(accent.blue())
            .arg(11)
            .arg(8);
    });
    m_closeButton = new ovui::IconButton(m_topChrome);
    m_closeButton->setVariant(ovui::IconButton::OverVideo);
    m_closeButton->setButtonSize(kCloseButton);
    m_closeButton->setSvgIcon(QStringLiteral(":/icons/x.svg"), kCloseGlyph, videoTextColour);
    row->addWidget(m_closeButton);
    connect(m_closeButton, &ovui::IconButton::clicked, this, [this] {
        if (m_pipAppearance)
            emit pipRequested();
        else if (m_fullscreenAppearance)
            emit fullscreenToggleRequested();
        else
            close();
    });
    applyTopChromeGeometry();
    m_topChromeEffect = new QGraphicsOpacityEffect(m_topChrome);
    m_topChromeEffect->setOpacity(1.0);
    m_topChrome->setGraphicsEffect(m_topChromeEffect);
    m_topChrome->setVisible(m_config.showTopChrome);
}

void Player::buildControlBar()
{
    m_controlBar = new PlayerControlBar(m_config.controlBar, this);
    m_controlBar->setMouseTracking(true);
    m_controlBar->installEventFilter(this);
    m_controlBarEffect = new QGraphicsOpacityEffect(m_controlBar);
    m_controlBarEffect->setOpacity(1.0);
    m_controlBar->setGraphicsEffect(m_controlBarEffect);

    PlayerControlBar *bar = m_controlBar;
    connect(bar, &PlayerControlBar::playPauseClicked, this, &Player::onPlayPauseClicked);
    connect(bar, &PlayerControlBar::muteToggled, this, &Player::onMuteToggleClicked);
    connect(bar, &PlayerControlBar::volumeChanged, this, &Player::onVolumeSliderChanged);
    connect(bar, &PlayerControlBar::fullscreenToggled, this, &Player::fullscreenToggleRequested);
    connect(bar, &PlayerControlBar::restartClicked, this, [this] {
        qCInfo(logger::lcPlayer) << "restart requested";
        emit restartRequested();
    });
    connect(bar, &PlayerControlBar::stopClicked, this, [this] {
        qCInfo(logger::lcPlayer) << "stop requested";
        if (!m_shutDown && m_surface)
            m_surface->hideVideo();
        stop();
    });
    connect(bar, &PlayerControlBar::previousClicked, this, [this] { onEpisodeStep(-1); });
    connect(bar, &PlayerControlBar::nextClicked, this, [this] { onEpisodeStep(1); });
    connect(bar, &PlayerControlBar::audioTracksClicked, this, &Player::onAudioTracksClicked);
    connect(bar, &PlayerControlBar::subtitleTracksClicked, this, &Player::onSubtitleTracksClicked);
    connect(bar, &PlayerControlBar::castClicked, this, &Player::onCastClicked);
    connect(bar, &PlayerControlBar::infoClicked, this, [this] {
        m_returnToActionMenu = false;
        onInfoClicked();
    });
    connect(bar, &PlayerControlBar::channelListClicked, this, [this] {
        if (m_config.episodeNavigation) {
            toggleEpisodePicker();
            return;
        }
        qCInfo(logger::lcPlayer) << "channel list requested";
        emit channelListRequested();
    });
    bar->setAudioTracksAvailable(false);
    bar->setSubtitlesAvailable(false);
    connect(bar, &PlayerControlBar::pipClicked, this, [this] {
        qCInfo(logger::lcPlayer) << "pip requested";
        emit pipRequested();
    });
    connect(bar, &PlayerControlBar::seekMoved, this, &Player::showSeekTimeLabel);
    connect(bar, &PlayerControlBar::seekReleased, this, &Player::onDvrSeek);
    connect(bar, &PlayerControlBar::goLiveClicked, this, [this] {
        qCInfo(logger::lcPlayer) << "dvr go live button";
        emit goLiveRequested();
    });
    connect(bar, &PlayerControlBar::settingsClicked, this, [this] {
        if (m_actionMenu && !m_actionMenu->isHidden()) {
            m_actionMenu->dismiss();
            return;
        }
        m_returnToActionMenu = false;
        openActionMenu();
    });

    if (VlcSeekBar *seek = bar->seekBar()) {
        seek->installEventFilter(this);
        connect(seek, &VlcSeekBar::interactionChanged, this, [this](bool active) {
            m_seekInteraction = active;
            if (active) {
                m_chromeHideTimer->stop();
                showChrome();
                return;
            }
            if (m_seekTimeLabel)
                m_seekTimeLabel->hide();
            if (m_fullscreenAppearance || m_config.autoHideChrome)
                restartChromeHideTimer();
        });
    }

    m_seekTimeLabel = new QLabel(this);
    m_seekTimeLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_seekTimeLabel->setAlignment(Qt::AlignCenter);
    m_seekTimeLabel->setFont(typography::font(11, 0, 0));
    m_seekTimeLabel->hide();
    theme::bindStyleSheet(m_seekTimeLabel, [] {
        const theme::Palette &pal = theme::palette();
        return QStringLiteral("QLabel { background: %1; color: %2; border-radius: %3px; padding: %4px %5px; }")
            .arg(pal.videoPanelSolid, pal.videoTextPrimary)
            .arg(4)
            .arg(2)
            .arg(8);
    });
}

void Player::buildSkipButtons()
{
    const auto make = [this](int direction, QGraphicsOpacityEffect *&effect) {
        auto *button = new SeekSkipButton(direction, this);
        effect = new QGraphicsOpacityEffect(button);
        effect->setOpacity(1.0);
        button->setGraphicsEffect(effect);
        button->hide();
        button->installEventFilter(this);
        connect(button, &SeekSkipButton::clicked, this, [this, direction] { stepSeek(direction == 1 ? 1 : -1); });
        return button;
    };
    m_skipBackButton = make(0, m_skipBackEffect);
    m_skipForwardButton = make(1, m_skipForwardEffect);
}

void Player::buildCards()
{
    m_errorOverlay = new PlayerErrorOverlay(this);
    m_errorOverlay->hide();
    m_noticeOverlay = new PlayerNoticeOverlay(this);
    m_noticeOverlay->hide();

    m_trackOverlay = new PlayerTrackOverlay(this);
    m_trackOverlay->hide();
    connect(m_trackOverlay, &PlayerTrackOverlay::audioTrackSelected, this, [this](int id) {
        if (!m_shutDown && m_surface)
            m_surface->setAudioTrack(id);
    });
    connect(m_trackOverlay, &PlayerTrackOverlay::subtitleTrackSelected, this, [this](int id) {
        if (!m_shutDown && m_surface)
            m_surface->setSubtitleTrack(id);
    });

    m_videoSettingsOverlay = new VideoSettingsOverlay(this);
    m_videoSettingsOverlay->hide();
    m_videoSettingsOverlay->installEventFilter(this);
    connectVideoSettingsCard();

    m_streamInfoOverlay = new StreamInfoOverlay(this);
    m_streamInfoOverlay->hide();
    m_streamInfoOverlay->installEventFilter(this);
    connect(this, &Player::playbackStateChanged, this, [this](PlaybackState s) {
        if (m_streamInfoOverlay->isHidden())
            return;
        m_streamInfoOverlay->setPlaybackState(int(s));
        m_streamInfoOverlay->setBufferPercent(s == Buffering ? m_bufferPercent : 100.0f);
    });

    if (m_config.controlBar.showCast) {
        m_castOverlay = new CastOverlay(this);
        m_castOverlay->hide();
        connect(m_castOverlay, &CastOverlay::deviceSelected, this, &Player::onCastDeviceSelected);
        connect(m_castOverlay, &CastOverlay::disconnectRequested, this, &Player::onCastDisconnectRequested);
        buildCastStatus();
    }

    m_resumeOverlay = new ResumeOverlay(this);
    m_resumeOverlay->hide();
    connect(m_resumeOverlay, &ResumeOverlay::dismissed, this, &Player::onResumeDismissed);
    connect(m_resumeOverlay, &ResumeOverlay::continueRequested, this, &Player::acceptResume);

    if (m_config.showEndedOverlay) {
        m_endedOverlay = new PlayerEndedOverlay(this);
        m_endedOverlay->hide();
        connect(m_endedOverlay, &PlayerEndedOverlay::replayRequested, this, [this] {
            qCInfo(logger::lcPlayer) << "replay requested from ended overlay";
            m_endedOverlay->hide();
            emit restartRequested();
        });
        connect(m_endedOverlay, &PlayerEndedOverlay::dismissed, this, [this] {
            m_endedOverlayDismissed = true;
            if (m_active != 0) {
                showChrome();
                restartChromeHideTimer();
            }
        });
    }

    connect(m_actionMenu, &PlayerActionMenu::statsRequested, this, [this] {
        m_returnToActionMenu = true;
        onInfoClicked();
    });
    connect(m_actionMenu, &PlayerActionMenu::settingsRequested, this, [this] {
        m_returnToActionMenu = true;
        onSettingsClicked();
    });
    // Delays belong to the stream: kept under its address.
    connect(m_actionMenu, &PlayerActionMenu::audioDelayChanged, this, [this](int ms) {
        if (!m_request.url.isEmpty())
            TrackDelayStore::instance()->setAudioDelay(m_request.url, ms);
    });
    connect(m_actionMenu, &PlayerActionMenu::subtitleDelayChanged, this, [this](int ms) {
        if (!m_request.url.isEmpty())
            TrackDelayStore::instance()->setSubtitleDelay(m_request.url, ms);
    });
    connect(m_actionMenu, &PlayerActionMenu::rateSelected, this, &Player::onRateSelected);
}

void Player::buildEpisodeNavigation()
{
    m_episodePicker = new EpisodePickerOverlay(this);
    m_episodePicker->hide();
    connect(m_episodePicker, &EpisodePickerOverlay::episodeSelected, this, [this](int id) {
        qCDebug(logger::lcPlayer).noquote() << QStringLiteral("episode picked id=%1").arg(id);
        emit episodeSelected(id);
    });
    connect(m_episodePicker, &EpisodePickerOverlay::closed, this, [this] {
        if (isInactive() || isOverlayOpen() || (m_resumeOverlay && !m_resumeOverlay->isHidden()))
            return;
        showChrome();
        restartChromeHideTimer();
    });

    m_episodeRow = new QWidget(this);
    m_episodeRow->setObjectName(QStringLiteral("PlayerPlaylistRow"));
    m_episodeRow->setAttribute(Qt::WA_TranslucentBackground);
    m_episodeRow->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_episodeRow->setFixedHeight(26);
    m_episodeRow->installEventFilter(this);
    const auto chip = [this](const QString &icon) {
        auto *b = new QPushButton(m_episodeRow);
        b->setCursor(Qt::PointingHandCursor);
        b->setFocusPolicy(Qt::NoFocus);
        b->setFixedHeight(26);
        b->setIcon(QIcon(gfx::tintedSvgPixmap(icon, videoTextColour(), QSize(14, 14))));
        b->setIconSize(QSize(14, 14));
        b->hide();
        return b;
    };
    m_previousEpisodeButton = chip(QStringLiteral(":/icons/vidstack/previous.svg"));
    m_nextEpisodeButton = chip(QStringLiteral(":/icons/vidstack/next.svg"));
    if (m_controlBar) {
        m_controlBar->setTopWidget(m_episodeRow);
        connect(m_previousEpisodeButton, &QPushButton::clicked, m_controlBar, &PlayerControlBar::previousClicked);
        connect(m_nextEpisodeButton, &QPushButton::clicked, m_controlBar, &PlayerControlBar::nextClicked);
    }
    m_episodeRow->hide();

    m_autoNextButton = new AutoNextButton(this);
    m_autoNextButton->setCursor(Qt::PointingHandCursor);
    m_autoNextButton->setFocusPolicy(Qt::NoFocus);
    m_autoNextButton->setFixedHeight(32);
    m_autoNextButton->setIconSize(QSize(16, 16));
    m_autoNextEffect = new QGraphicsOpacityEffect(m_autoNextButton);
    m_autoNextEffect->setOpacity(0);
    m_autoNextButton->setGraphicsEffect(m_autoNextEffect);
    m_autoNextFade = new QPropertyAnimation(m_autoNextEffect, "opacity", this);
    m_autoNextFade->setDuration(kAutoNextFadeMs);
    m_autoNextFade->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_autoNextFade, &QPropertyAnimation::finished, this, [this] {
        if (!m_autoNextPromptShown)
            m_autoNextButton->hide();
    });
    m_autoNextSlide = new QPropertyAnimation(m_autoNextButton, "pos", this);
    m_autoNextSlide->setDuration(kAutoNextSlideMs);
    m_autoNextSlide->setEasingCurve(QEasingCurve::OutCubic);
    m_autoNextButton->hide();
    connect(m_autoNextButton, &QPushButton::clicked, this, &Player::acceptAutoNext);
    applyEpisodeChipStyle();
    theme::onAppearanceChanged(this, [this] { applyEpisodeChipStyle(); });
}

void Player::buildCastStatus()
{
    m_castStatus = new QWidget(m_surface);
    m_castStatus->setObjectName(QStringLiteral("CastStatus"));
    m_castStatus->setAttribute(Qt::WA_StyledBackground);
    m_castStatus->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_castStatus->setStyleSheet(QStringLiteral("QWidget#CastStatus { background: %1; }").arg(theme::palette().videoPanel));
    auto *column = new QVBoxLayout(m_castStatus);
    column->setAlignment(Qt::AlignCenter);
    column->setSpacing(16);
    auto *icon = new QLabel(m_castStatus);
    icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    icon->setPixmap(gfx::tintedSvgPixmap(QStringLiteral(":/icons/cast.svg"),
                                         theme::parseColor(theme::palette().videoTextPrimary), QSize(56, 56)));
    column->addWidget(icon, 0, Qt::AlignCenter);
    m_castStatusLabel = new QLabel(m_castStatus);
    m_castStatusLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_castStatusLabel->setAlignment(Qt::AlignCenter);
    m_castStatusLabel->setFont(typography::font(15, 1, 0));
    m_castStatusLabel->setStyleSheet(
        QStringLiteral("QLabel { color: %1; background: transparent; }").arg(theme::palette().videoTextPrimary));
    column->addWidget(m_castStatusLabel, 0, Qt::AlignCenter);
    m_castStatus->hide();
}

void Player::retranslate()
{
    if (m_closeButton)
        m_closeButton->setToolTip(m_pipAppearance ? tr("Restore") : tr("Close player"));
    refreshEpisodeButtons();
    if (m_autoNextButton && m_autoNextPromptShown) {
        m_autoNextPromptShown = false; // asks again, with the new language
        updateAutoNextPrompt();
    }
    updateCastBanner();
    if (m_errorOverlay && !m_errorOverlay->isHidden())
        refreshErrorOverlay();
}

QWidget *Player::topChrome() const
{
    return m_topChrome;
}

QPushButton *Player::autoNextButton() const
{
    return m_autoNextButton;
}

// ---- skip buttons, seek label, episode chips ----------------------------------

void Player::updateSkipButtons()
{
    if (!m_skipBackButton || !m_skipForwardButton)
        return;
    const bool show = isFinitePresentation() && m_duration > 1 && m_skipRevealed && m_active != 0
        && m_chromeOpacity > 0.001 && !isChromeBlocked() && !(m_actionMenu && !m_actionMenu->isHidden());
    for (SeekSkipButton *b : {m_skipBackButton, m_skipForwardButton}) {
        b->setVisible(show);
        if (show)
            b->raise();
    }
}

void Player::showSeekTimeLabel(double seconds)
{
    if (!m_seekTimeLabel || !m_controlBar)
        return;
    VlcSeekBar *seek = m_controlBar->seekBar();
    if (!seek || !seek->isVisible() || seek->duration() <= 0)
        return;
    QFont f = typography::font(11, 0, 0);
    if (m_fullscreenAppearance)
        f.setPixelSize(int(std::lround(11 * 1.1)));
    m_seekTimeLabel->setFont(f);
    m_seekTimeLabel->setText(m_controlBar->positionText(seconds));
    m_seekTimeLabel->adjustSize();
    const int lw = m_seekTimeLabel->width();
    const int x = seek->mapTo(this, QPoint(seek->handleX(seconds), 0)).x();
    int left = std::min(std::max(width() - lw - 4, 4), x - lw / 2);
    if (left < 5)
        left = 4;
    const int top = seek->mapTo(this, QPoint(0, 0)).y() - m_seekTimeLabel->height() - 8;
    m_seekTimeLabel->move(left, top);
    m_seekTimeLabel->show();
    m_seekTimeLabel->raise();
}

void Player::applyEpisodeChipStyle()
{
    const QColor accent = theme::parseColor(theme::accent().base);
    const QString chipStyle =
        QStringLiteral("QPushButton {  background: rgba(%1,0.320);  border: none;  border-radius: %2px;  padding: 0 %3px;"
                       "  color: %4;}QPushButton:hover { background: rgba(%1,0.480); }")
            .arg(rgbOf(accent))
            .arg(13)
            .arg(12)
            .arg(theme::palette().videoTextPrimary);
    const QFont chipFont = typography::font(grown(kChipPx, m_fullscreenAppearance), 1, 0);
    for (QPushButton *b : {m_previousEpisodeButton, m_nextEpisodeButton}) {
        if (!b)
            continue;
        b->setStyleSheet(chipStyle);
        b->setFont(chipFont);
    }
    if (m_autoNextButton) {
        m_autoNextButton->setStyleSheet(
            QStringLiteral("QPushButton {  background: transparent;  border: none;  padding: 0 %1px;  color: %2;}")
                .arg(12)
                .arg(theme::palette().textOnAccent));
        m_autoNextButton->setFont(chipFont);
        m_autoNextButton->setIcon(QIcon(gfx::tintedSvgPixmap(QStringLiteral(":/icons/vidstack/next.svg"),
                                                             theme::parseColor(theme::palette().textOnAccent),
                                                             QSize(16, 16))));
    }
}

void Player::layoutEpisodeChips()
{
    if (!m_episodeRow || !m_previousEpisodeButton || !m_nextEpisodeButton)
        return;
    const int w = m_episodeRow->width();
    const int h = m_episodeRow->height();
    const int x = int(w * 0.08);
    m_previousEpisodeButton->resize(m_previousEpisodeButton->sizeHint());
    m_previousEpisodeButton->move(x, (h - m_previousEpisodeButton->height()) / 2);
    m_nextEpisodeButton->resize(m_nextEpisodeButton->sizeHint());
    m_nextEpisodeButton->move(w - x - m_nextEpisodeButton->width(), (h - m_nextEpisodeButton->height()) / 2);
}

void Player::hideAutoNextPrompt()
{
    m_autoNextPromptShown = false;
    if (!m_autoNextButton)
        return;
    m_autoNextSlide->stop();
    m_autoNextFade->stop();
    m_autoNextButton->hide();
    m_autoNextEffect->setOpacity(0);
}

// ---- appearance and layout ---------------------------------------------------

void Player::setPresented(int mode)
{
    if (mode == m_active)
        return;
    m_active = mode;
    if (mode == 0) {
        if (m_endedOverlay)
            m_endedOverlay->hide();
        hide();
        return;
    }
    if (!m_shutDown && m_surface)
        m_surface->setVideoHidden(false);
    setFullscreenAppearance(mode == 2);
    if ((mode == 2 || m_config.fillParentOnShow) && parentWidget())
        setGeometry(0, 0, parentWidget()->width(), parentWidget()->height());
    relayout();
    show();
    raise();
    if (m_config.keyboardShortcuts)
        setFocus();
    update();
    if (!m_shutDown && m_surface)
        m_surface->repaintVideo();
}

void Player::setFullscreenAppearance(bool fullscreen)
{
    if (fullscreen == m_fullscreenAppearance)
        return;
    m_fullscreenAppearance = fullscreen;
    if (!fullscreen) {
        emit auxiliaryOverlaysShouldClose();
        if (m_episodePicker)
            m_episodePicker->hide();
    }
    if (m_titleLabel)
        m_titleLabel->setFont(typography::font(grown(kTitlePx, fullscreen), 2, 0));
    if (m_closeButton) {
        m_closeButton->setButtonSize(fullscreen ? kCloseButtonFullscreen : kCloseButton);
        m_closeButton->setSvgIcon(QStringLiteral(":/icons/x.svg"), fullscreen ? kCloseGlyphFullscreen : kCloseGlyph,
                                  videoTextColour);
    }
    applyEpisodeChipStyle();
    if (m_episodeRow)
        m_episodeRow->setVisible(fullscreen && m_episodeListAvailable);
    refreshEpisodeButtons();
    applyTopChromeGeometry();
    if (m_controlBar)
        m_controlBar->setFullscreenMode(fullscreen);
    m_chromeAnimation->stop();
    m_chromeHideTimer->stop();
    m_chromeOpacity = 1.0;
    if (m_topChromeEffect)
        m_topChromeEffect->setOpacity(1.0);
    if (m_controlBarEffect)
        m_controlBarEffect->setOpacity(1.0);
    setCursorMode(0);
    m_pointerActive = false;
    if (!fullscreen) {
        if (m_topChrome)
            m_topChrome->setVisible(m_config.showTopChrome);
        if (m_controlBar)
            m_controlBar->setVisible(m_config.showControlBar);
    } else {
        if (m_topChrome)
            m_topChrome->setVisible(true);
        if (m_controlBar)
            m_controlBar->setVisible(true);
        restartChromeHideTimer();
    }
    if (!m_layoutFrozen) {
        applyOverlayScale();
        relayout();
    }
    updateAutoNextPrompt();
    update();
}

void Player::setPipAppearance(bool pip)
{
    m_pipAppearance = pip;
    setCursorMode(0);
    if (m_controlBar) {
        m_controlBar->setPipMode(pip);
        m_controlBar->setPipActive(pip);
    }
    if (m_episodeRow)
        m_episodeRow->setVisible(m_fullscreenAppearance && m_episodeListAvailable);
    if (m_closeButton)
        m_closeButton->setToolTip(pip ? tr("Restore") : tr("Close player"));
    showChrome();
    if (pip && (m_fullscreenAppearance || m_config.autoHideChrome))
        restartChromeHideTimer();
}

void Player::setLayoutFrozen(bool frozen)
{
    if (frozen == m_layoutFrozen)
        return;
    m_layoutFrozen = frozen;
    if (!frozen) {
        applyOverlayScale();
        relayout();
    }
}

void Player::refreshLayout()
{
    relayout();
    updateEndedOverlay();
}

void Player::warmup()
{
    if (m_surface)
        m_surface->warmup();
}

void Player::setVideoHidden(bool hidden)
{
    if (!m_shutDown && m_surface)
        m_surface->setVideoHidden(hidden);
}

void Player::hideVideo()
{
    if (!m_shutDown && m_surface)
        m_surface->hideVideo();
}

void Player::reattachRender()
{
    if (!m_shutDown && m_surface)
        m_surface->reattachRender();
}

void Player::repaintVideo()
{
    if (!m_shutDown && m_surface)
        m_surface->repaintVideo();
}

void Player::prepareForShutdown()
{
    if (m_shutDown || !m_surface)
        return;
    m_paintBlackUntilFrame = true;
    if (m_videoWidget)
        m_videoWidget->hide();
    if (m_controlBar)
        m_controlBar->hide();
    if (m_bufferingOverlay)
        m_bufferingOverlay->hide();
    m_surface->hideVideo();
    raise();
    update();
    repaint();
}

void Player::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QPainter::RenderHints previous = p.renderHints();
    p.setRenderHint(QPainter::Antialiasing);
    const theme::Palette &pal = theme::palette();
    if (m_paintBlackUntilFrame || m_fullscreenAppearance || !m_config.scrim) {
        p.fillRect(rect(), theme::parseColor(pal.videoBackground));
    } else {
        QColor c = theme::parseColor(pal.videoBlack);
        c.setAlpha(std::clamp(m_config.scrimAlpha, 0, 255));
        p.fillRect(rect(), c);
    }
    p.setRenderHints(previous, true);
    p.setRenderHints(~previous, false);
}

void Player::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (!m_layoutFrozen)
        relayout();
}

void Player::applyOverlayScale()
{
    const double scale = m_fullscreenAppearance ? kFullscreenCardScale : 1.0;
    for (OverlayCard *card : std::initializer_list<OverlayCard *>{
             m_trackOverlay, m_streamInfoOverlay, m_castOverlay, m_videoSettingsOverlay, m_resumeOverlay,
             m_endedOverlay, m_noticeOverlay, m_actionMenu, m_episodePicker})
        if (card)
            card->setUiScale(scale);
    if (m_errorOverlay)
        m_errorOverlay->setUiScale(scale);
}

int Player::innerMargin() const
{
    return m_fullscreenAppearance ? 0 : m_config.overlayMargin;
}

QSize Player::innerArea() const
{
    const int m = innerMargin();
    return {width() - 2 * m, height() - 2 * m};
}

void Player::centreInPlayer(QWidget *widget)
{
    if (!widget)
        return;
    const int m = innerMargin();
    widget->resize(widget->sizeHint());
    widget->move(m + (width() - 2 * m - widget->width()) / 2, m + (height() - 2 * m - widget->height()) / 2);
    widget->raise();
}

void Player::relayout()
{
    if (!m_surface)
        return;
    const int m = innerMargin();
    const int W = width() - 2 * m;
    const int H = height() - 2 * m;
    const QRect inner(m, m, W, H);
    const QSize area(W, H);

    m_surface->setGeometry(inner);
    m_surface->lower();
    for (QWidget *layer : {static_cast<QWidget *>(m_posterOverlay), static_cast<QWidget *>(m_idleLogo)}) {
        if (!layer)
            continue;
        layer->setGeometry(inner);
        if (layer->isVisible())
            layer->raise();
    }
    if (m_skipBackButton && m_skipForwardButton) {
        const int c = std::clamp(int(std::min(W, H) * 0.14), 56, 96);
        m_skipBackButton->setFixedSize(c, c);
        m_skipForwardButton->setFixedSize(c, c);
        const int d = std::max(int(W * 0.05), m + 8);
        const int y = m + (H - c) / 2 - int(H * 0.08);
        m_skipBackButton->move(m + d, y);
        m_skipForwardButton->move(m + W - d - c, y);
        m_skipBackButton->raise();
        m_skipForwardButton->raise();
    }
    if (m_actionMenu && !m_actionMenu->isHidden()) {
        m_actionMenu->fitToArea(area);
        centreInPlayer(m_actionMenu);
    }
    if (m_topChrome) {
        m_topChrome->setGeometry(m, m, W, kTopChromeHeight);
        m_topChrome->raise();
    }
    if (m_controlBar) {
        const int h = PlayerControlBar::barHeight(m_config.controlBar, m_fullscreenAppearance);
        m_controlBar->setGeometry(m, height() - m - h, W, h);
        m_controlBar->raise();
    }
    if (m_bufferingOverlay) {
        m_bufferingOverlay->setFixedSize(kSpinnerSide, kSpinnerSide);
        m_bufferingOverlay->move(m + (W - kSpinnerSide) / 2, m + (H - kSpinnerSide) / 2);
        m_bufferingOverlay->raise();
    }
    if (m_playPauseFlash) {
        const QSize s = m_playPauseFlash->sizeHint();
        m_playPauseFlash->setGeometry(m + (W - s.width()) / 2, m + (H - s.height()) / 2, s.width(), s.height());
    }
    if (m_errorOverlay) {
        m_errorOverlay->fitToArea(area);
        m_errorOverlay->resize(m_errorOverlay->sizeHint());
        m_errorOverlay->move(m + (W - m_errorOverlay->width()) / 2, m + (H - m_errorOverlay->height()) / 2);
        m_errorOverlay->raise();
    }
    if (m_noticeOverlay) {
        m_noticeOverlay->fitToArea(area);
        centreInPlayer(m_noticeOverlay);
    }
    placeAutoNextButton();
    if (m_trackOverlay) {
        m_trackOverlay->fitToArea(area);
        centreInPlayer(m_trackOverlay);
    }
    if (m_streamInfoOverlay) {
        m_streamInfoOverlay->fitToArea(area);
        centreInPlayer(m_streamInfoOverlay);
    }
    if (m_castOverlay) {
        m_castOverlay->fitToArea(area);
        centreInPlayer(m_castOverlay);
    }
    if (m_videoSettingsOverlay) {
        m_videoSettingsOverlay->fitToArea(area);
        centreInPlayer(m_videoSettingsOverlay);
    }
    if (m_resumeOverlay) {
        m_resumeOverlay->fitToArea(area);
        centreInPlayer(m_resumeOverlay);
    }
    if (m_endedOverlay) {
        m_endedOverlay->fitToArea(area);
        centreInPlayer(m_endedOverlay);
        if (!m_endedOverlay->isHidden())
            m_endedOverlay->raise();
    }
    if (m_castStatus) {
        m_castStatus->setGeometry(m_surface->rect());
        m_castStatus->raise();
    }
    if (m_noticeOverlay && !m_noticeOverlay->isHidden())
        m_noticeOverlay->raise();
}

} // namespace player
