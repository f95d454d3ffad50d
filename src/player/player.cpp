/*
 * Builds the player widget around one VideoSurface and lays out its parts. The constructor creates
 * the surface, connects its signals to the handlers, has the chrome and cards built, then takes
 * over the stored volume and sets up the timers. Surface events arrive in the handlers, while
 * choices made on the cards go back as calls to the surface or leave as signals. The config
 * decides which parts exist, so optional ones are tested for null before use. setPresented() and
 * setFullscreenAppearance() switch the look, and relayout() places the parts and fixes their
 * stacking order.
 */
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

// Takes a function instead of a pointer, so the host is looked up anew at each request and may
// change or be missing in between. A null host drops the request. The connections end with the
// player or with context, whichever goes first.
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
    // Series and Episode share number 2. Live leaves the switch and ends at the 0 below, as would
    // a value outside the enum.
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

// Names ending in Ms are milliseconds. The intervals of the timers pass through timerInterval()
// before use, the animation durations do not.
constexpr int kSpinnerSide = 50;
constexpr int kCastTransitionMs = 10000;
constexpr int kLiveDecisionMs = 1500;
constexpr int kClockTickMs = 1000;
constexpr int kWatchdogMs = 12000;
constexpr int kBufferingHideMs = 100;
constexpr int kSkipRevealMs = 1000;
constexpr double kFullscreenCardScale = 1.1;
constexpr int kSettingsSpinMs = 220;
constexpr int kAutoNextFadeMs = 220;
constexpr int kAutoNextSlideMs = 260;

const char *boolText(bool b)
{
    return b ? "true" : "false";
}

QColor videoTextColour()
{
    return theme::parseColor(theme::palette().videoText);
}

} // namespace

// ---- presets ---------------------------------------------------------------

Player::Config Player::Config::detailPreset()
{
    // The other two presets start from this one and override single fields, so a value changed
    // here also reaches live and tile players unless they set it themselves.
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
    // Live players swap the episode list for the channel list. With episodeNavigation off,
    // buildEpisodeNavigation() is not run, so the episode row and the auto-next button are not
    // built.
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
    // Restart has a button of its own here, so the play click no longer restarts; the detail
    // preset has it the other way round.
    b.showRestart = true;
    b.restartOnPlayClick = false;
    // Goes together with allowCasting below: this one leaves out the control, the card and the
    // cast signals, the other is handed to the surface itself.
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
    // Without keyboard shortcuts the player must not take the focus from the widgets around it.
    setFocusPolicy(m_config.keyboardShortcuts ? Qt::StrongFocus : Qt::NoFocus);
    // Tracking makes mouse moves arrive without a pressed button. The surface and the video widget
    // need it too, since they cover the player.
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    m_surface = new VideoSurface(this);
    // Tile audio and casting permission are set before the signals are connected and before
    // anything can play.
    m_surface->setTileAudioOutput(m_config.tileAudio);
    m_surface->setCastingAllowed(m_config.allowCasting);
    m_surface->setMouseTracking(true);
    m_surface->installEventFilter(this);
    // The video widget may be missing. When present it receives mouse events itself, so the filter
    // is needed for the player to see them.
    if (QWidget *video = m_surface->videoWidget()) {
        video->setMouseTracking(true);
        video->installEventFilter(this);
        m_videoWidget = video;
    }

    connectSurface();
    // Has to follow the creation of the surface, which the cast banner takes as its parent, and
    // precede the volume code, which fills the control bar.
    buildChrome();

    const int stored = QSettings().value(QLatin1StringView(settings::player::kVolume),
                                         settings::player::kVolumeDefault).toInt();
    // A stored 0 or less starts muted but keeps 100 as the remembered level, so that level is
    // never 0 here. Otherwise the value is capped: 80 stays 80, 140 becomes 125.
    if (stored < 1) {
        m_volume = 0;
        m_muted = true;
        m_rememberedVolume = 100;
    } else {
        m_volume = std::min(stored, 125);
        m_rememberedVolume = m_volume;
        m_muted = false;
    }
    // The bar exists only when the config asks for it; the volume members hold the values either
    // way.
    if (m_controlBar) {
        m_controlBar->setVolume(m_volume);
        m_controlBar->setMuted(m_muted);
    }

    m_chrome.buildTimers();
    m_castTransitionTimer = new QTimer(this);
    m_castTransitionTimer->setSingleShot(true);
    m_castTransitionTimer->setInterval(timerInterval(kCastTransitionMs));
    connect(m_castTransitionTimer, &QTimer::timeout, this, &Player::onCastTransitionTimeout);
    m_liveDecisionTimer = new QTimer(this);
    m_liveDecisionTimer->setSingleShot(true);
    m_liveDecisionTimer->setInterval(timerInterval(kLiveDecisionMs));
    connect(m_liveDecisionTimer, &QTimer::timeout, this, &Player::onLiveDecisionTimeout);
    // Unlike its neighbours this timer is not single-shot: once started it ticks until it is
    // stopped.
    m_clockTimer = new QTimer(this);
    m_clockTimer->setInterval(timerInterval(kClockTickMs));
    connect(m_clockTimer, &QTimer::timeout, this, &Player::onClockTick);
    m_watchdogTimer = new QTimer(this);
    m_watchdogTimer->setSingleShot(true);
    m_watchdogTimer->setInterval(timerInterval(kWatchdogMs));
    connect(m_watchdogTimer, &QTimer::timeout, this, &Player::onConnectWatchdog);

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
    // Comes first so that no further card is built while the player is being taken apart.
    m_cards.stopBuilding();
    saveVolumeNow(false); // no toast from a player going away
    // Children die after this body: none of their last signals may reach a
    // half-destroyed player.
    if (m_surface)
        disconnect(m_surface, nullptr, this, nullptr);
    // findChildren() searches the whole tree, so buttons and animations deep inside other widgets
    // are cut off as well, not just direct children.
    const QList<QObject *> kids = findChildren<QObject *>();
    for (QObject *child : kids)
        disconnect(child, nullptr, this, nullptr);
    // The machine answers true only if it still holds the keep-awake, so a release is not sent
    // twice when playback had already left Playing.
    if (m_machine.dropKeepAwake())
        util::releaseKeepAwake();
    // Comes after the disconnects, so what the surface emits while the engine shuts down no longer
    // runs a handler.
    shutdownEngine();
    // Queued signal deliveries wait as MetaCall events; those still addressed to the player are
    // dropped.
    QCoreApplication::removePostedEvents(this, QEvent::MetaCall);
}

void Player::connectSurface()
{
    VideoSurface *s = m_surface;
    connect(s, &VideoSurface::framePresented, this, &Player::onFramePresented);
    // Qt serves connections in the order they were made, so the message is passed on first and
    // onEngineError() changes the state afterwards.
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
    // Players without a cast control do not listen for devices, and they have no cast banner to
    // update either.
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
    m_chrome.buildTopBand();
    if (m_config.showControlBar)
        m_chrome.buildControlBar();
    // The hide timer exists only along with the spinner. It delays hiding by a moment, so a short
    // gap between two buffering phases need not make the spinner flicker.
    if (m_config.showBufferingOverlay) {
        m_bufferingOverlay = new BufferingOverlay(this);
        m_bufferingOverlay->hide();
        m_bufferingHideTimer = new QTimer(this);
        m_bufferingHideTimer->setSingleShot(true);
        m_bufferingHideTimer->setInterval(timerInterval(kBufferingHideMs));
        connect(m_bufferingHideTimer, &QTimer::timeout, this, &Player::onBufferingHideTimeout);
    }
    m_cards.buildLayers(this);
    connect(m_cards.posterOverlay(), &PlayerPosterOverlay::playClicked, this, &Player::playRequested);
    updateIdleLogo();
    m_playPauseFlash = new PlayPauseFlash(this);
    m_playPauseFlash->hide();
    buildSkipButtons();

    m_cards.buildActionMenu(this);
    // Needs the control bar built above. Without a bar or a settings button the animation is not
    // created.
    if (m_controlBar && m_controlBar->settingsButton()) {
        m_settingsIconSpin = new QPropertyAnimation(m_controlBar->settingsButton(), "iconRotation", this);
        m_settingsIconSpin->setDuration(kSettingsSpinMs);
        m_settingsIconSpin->setEasingCurve(QEasingCurve::OutBack);
    }
    // No interval is set here, so the start call has to bring one. When it runs out, the series of
    // presses is over: direction and count go back to zero and both buttons show 10 seconds again.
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
    // Skip buttons are held back until this has fired once after a start; m_skipRevealed records
    // that and updateSkipButtons() decides what is visible.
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
    // Runs after everything is built, since it fills in texts of the chrome, the episode buttons
    // and the banner. Later language changes take the same way.
    retranslate();
    i18n::onLanguageChanged(this, [this] { retranslate(); });
}

void Player::buildSkipButtons()
{
    // Makes one skip button and hands its opacity effect back through the reference, so the
    // caller's member points to it. The button owns the effect once it is set, so the effect must
    // not be deleted separately.
    const auto make = [this](int direction, QGraphicsOpacityEffect *&effect) {
        auto *button = new SeekSkipButton(direction, this);
        effect = new QGraphicsOpacityEffect(button);
        effect->setOpacity(1.0);
        button->setGraphicsEffect(effect);
        button->hide();
        button->installEventFilter(this);
        // The button's direction is 0 or 1, while stepSeek() wants a sign: 0 becomes -1 for back,
        // 1 stays 1 for forward.
        connect(button, &SeekSkipButton::clicked, this, [this, direction] { stepSeek(direction == 1 ? 1 : -1); });
        return button;
    };
    m_skipBackButton = make(0, m_skipBackEffect);
    m_skipForwardButton = make(1, m_skipForwardEffect);
}

void Player::buildCards()
{
    // The callback receives a card when it is made, which can be later than this call; that is why
    // the signals of those cards are connected in connectCard() and not here.
    m_cards.buildCards(this, m_config.controlBar.showCast, m_config.showEndedOverlay,
                       [this](QWidget *card) { connectCard(card); });
    connect(this, &Player::playbackStateChanged, this, [this](PlaybackState s) {
        StreamInfoOverlay *info = m_cards.madeStreamInfoOverlay();
        // A stream info card that is missing or hidden is skipped, so state changes cost nothing
        // while nobody looks at it.
        if (!info || info->isHidden())
            return;
        info->setPlaybackState(int(s));
        // The measured percentage counts only while buffering. If 40 was the last value and the
        // state turns to Playing, the card shows 100 rather than the old 40.
        info->setBufferPercent(s == Buffering ? m_bufferPercent : 100.0f);
    });
    if (m_config.controlBar.showCast)
        buildCastStatus();

    connect(m_cards.resumeOverlay(), &ResumeOverlay::dismissed, this, &Player::onResumeDismissed);
    connect(m_cards.resumeOverlay(), &ResumeOverlay::continueRequested, this, &Player::acceptResume);

    // Exists only in players configured with an ended overlay, so the live and tile presets get no
    // connections here.
    if (m_cards.endedOverlay()) {
        connect(m_cards.endedOverlay(), &PlayerEndedOverlay::replayRequested, this, [this] {
            qCInfo(logger::lcPlayer) << "replay requested from ended overlay";
            m_cards.endedOverlay()->hide();
            emit restartRequested();
        });
        connect(m_cards.endedOverlay(), &PlayerEndedOverlay::dismissed, this, [this] {
            // Remembered so that the card the user closed can be told from one not yet shown.
            m_cards.setEndedDismissed(true);
            // A player that is not presented has no chrome to bring back.
            if (m_active != 0) {
                m_chrome.show();
                m_chrome.restartHideTimer();
            }
        });
    }

    connect(m_cards.actionMenu(), &PlayerActionMenu::statsRequested, this, [this] {
        // Set before the card is opened, so the way back to the menu is known when it closes. The
        // settings entry below does the same.
        m_cards.setReturnToActionMenu(true);
        onInfoClicked();
    });
    connect(m_cards.actionMenu(), &PlayerActionMenu::settingsRequested, this, [this] {
        m_cards.setReturnToActionMenu(true);
        onSettingsClicked();
    });
    // Delays belong to the stream: kept under its address.
    connect(m_cards.actionMenu(), &PlayerActionMenu::audioDelayChanged, this, [this](int ms) {
        // Without an address there is nothing to file the delay under, so the change is dropped.
        if (!m_request.url.isEmpty())
            TrackDelayStore::instance()->setAudioDelay(m_request.url, ms);
    });
    connect(m_cards.actionMenu(), &PlayerActionMenu::subtitleDelayChanged, this, [this](int ms) {
        if (!m_request.url.isEmpty())
            TrackDelayStore::instance()->setSubtitleDelay(m_request.url, ms);
    });
    connect(m_cards.actionMenu(), &PlayerActionMenu::rateSelected, this, &Player::onRateSelected);
}

void Player::connectCard(QWidget *card)
{
    // Finds out which card has arrived by comparing pointers, and connects it. The call should
    // come once per card: a second one would connect the same signals again and run each choice
    // twice.
    if (card == m_cards.madeTrackOverlay()) {
        connect(m_cards.madeTrackOverlay(), &PlayerTrackOverlay::audioTrackSelected, this, [this](int id) {
            // A card can outlive the engine, so a choice made after shutdown is ignored.
            if (!m_shutDown && m_surface)
                m_surface->setAudioTrack(id);
        });
        connect(m_cards.madeTrackOverlay(), &PlayerTrackOverlay::subtitleTrackSelected, this, [this](int id) {
            if (!m_shutDown && m_surface)
                m_surface->setSubtitleTrack(id);
        });
    } else if (card == m_cards.madeVideoSettingsOverlay()) {
        connectVideoSettingsCard();
    } else if (card == m_cards.madeCastOverlay()) {
        connect(m_cards.madeCastOverlay(), &CastOverlay::deviceSelected, this, &Player::onCastDeviceSelected);
        connect(m_cards.madeCastOverlay(), &CastOverlay::disconnectRequested, this,
                &Player::onCastDisconnectRequested);
    }
}

bool Player::prepareNextCard() { return m_cards.buildNext(); }

// Runs only when the config has episodeNavigation, and after the control bar is built. In other
// players the row, the chips and the auto-next button stay unset, which is why the rest of the
// class tests for them.
void Player::buildEpisodeNavigation()
{
    m_cards.buildEpisodePicker(this);
    connect(m_cards.episodePicker(), &EpisodePickerOverlay::episodeSelected, this, [this](int id) {
        qCDebug(logger::lcPlayer).noquote() << QStringLiteral("episode picked id=%1").arg(id);
        emit episodeSelected(id);
    });
    connect(m_cards.episodePicker(), &EpisodePickerOverlay::closed, this, [this] {
        // The picker may also close because playback ended or another card took over; the chrome
        // then must not come up in front of it.
        if (isInactive() || m_cards.blocksChrome())
            return;
        m_chrome.show();
        m_chrome.restartHideTimer();
    });

    m_episodeRow = new QWidget(this);
    m_episodeRow->setObjectName(QStringLiteral("PlayerPlaylistRow"));
    m_episodeRow->setAttribute(Qt::WA_TranslucentBackground);
    m_episodeRow->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_episodeRow->setFixedHeight(26);
    m_episodeRow->installEventFilter(this);
    // Chips start hidden. refreshEpisodeButtons() looks after them once they exist.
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
    // The chips emit the bar's own previous and next signals, so whoever listens to the bar needs
    // no second connection. Without a bar they are not connected at all.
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
    // Starts fully transparent and hidden, so the first appearance can fade in from nothing.
    m_autoNextEffect->setOpacity(0);
    m_autoNextButton->setGraphicsEffect(m_autoNextEffect);
    m_autoNextFade = new QPropertyAnimation(m_autoNextEffect, "opacity", this);
    m_autoNextFade->setDuration(kAutoNextFadeMs);
    m_autoNextFade->setEasingCurve(QEasingCurve::OutCubic);
    // The same animation fades in and out. Only after a fade-out is the prompt flag false, and
    // only then may the button be hidden; hiding it at the start would cut the fade short.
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
    // A child of the surface, not of the player, so it moves and disappears with the video and its
    // coordinates start at the surface's corner.
    m_castStatus = new QWidget(m_surface);
    m_castStatus->setObjectName(QStringLiteral("CastStatus"));
    m_castStatus->setAttribute(Qt::WA_StyledBackground);
    // Lets clicks and moves through to the surface below, so the banner does not block the mouse
    // controls. The labels inside need it as well.
    m_castStatus->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The name in the selector keeps this background from spreading to the labels inside.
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
    m_castStatusLabel->setTextFormat(Qt::PlainText); // holds the device's own name
    m_castStatusLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_castStatusLabel->setAlignment(Qt::AlignCenter);
    m_castStatusLabel->setFont(typography::font(15, 1, 0));
    m_castStatusLabel->setStyleSheet(
        QStringLiteral("QLabel { color: %1; background: transparent; }").arg(theme::palette().videoTextPrimary));
    column->addWidget(m_castStatusLabel, 0, Qt::AlignCenter);
    m_castStatus->hide();
}

// Called at the end of construction and on each language change, so it has to cope with parts that
// were not built.
void Player::retranslate()
{
    if (m_chrome.closeButton())
        m_chrome.closeButton()->setToolTip(m_pipAppearance ? tr("Restore") : tr("Close player"));
    refreshEpisodeButtons();
    if (m_autoNextButton && m_autoNextPromptShown) {
        m_autoNextPromptShown = false; // asks again, with the new language
        updateAutoNextPrompt();
    }
    updateCastBanner();
    // A hidden error card is left alone, as refreshing it is only needed while its text can be
    // read.
    if (m_cards.errorOverlay() && !m_cards.errorOverlay()->isHidden())
        refreshErrorOverlay();
}

QWidget *Player::topChrome() const
{
    return m_chrome.topBand();
}

QPushButton *Player::autoNextButton() const
{
    return m_autoNextButton;
}

// ---- appearance and layout ---------------------------------------------------

void Player::setPresented(int mode)
{
    if (mode == m_active)
        return;
    // 0 means not presented, 2 means fullscreen, any other value is the inline look. Going to 0
    // hides the widget but does not stop playback here.
    m_active = mode;
    if (mode == 0) {
        if (m_cards.endedOverlay())
            m_cards.endedOverlay()->hide();
        hide();
        return;
    }
    if (!m_shutDown && m_surface)
        m_surface->setVideoHidden(false);
    // The look is set before the geometry because innerMargin() depends on it, and relayout() runs
    // before show() so the parts are in place when the player appears.
    setFullscreenAppearance(mode == 2);
    // Fullscreen fills the parent whatever the config says. Without a parent the geometry is left
    // as it is.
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
    // Panels opened over the fullscreen picture, the episode picker among them, do not carry over
    // into the inline view.
    if (!fullscreen) {
        emit auxiliaryOverlaysShouldClose();
        if (m_cards.episodePicker())
            m_cards.episodePicker()->hide();
    }
    m_chrome.setBandSizes(fullscreen);
    applyEpisodeChipStyle();
    if (m_episodeRow)
        m_episodeRow->setVisible(fullscreen && m_episodeListAvailable);
    refreshEpisodeButtons();
    m_chrome.applyTopGeometry();
    if (m_controlBar)
        m_controlBar->setFullscreenMode(fullscreen);
    m_chrome.resetForAppearance();
    // Inline the bar follows the config and the hide timer is not started here; in fullscreen the
    // bar is shown and the timer is started so that it goes away again.
    if (!fullscreen) {
        if (m_controlBar)
            m_controlBar->setVisible(m_config.showControlBar);
    } else {
        if (m_controlBar)
            m_controlBar->setVisible(true);
        m_chrome.restartHideTimer();
    }
    // While frozen, scale and layout are put off; setLayoutFrozen(false) makes up for both. The
    // flag m_fullscreenAppearance has already changed by then, so the right scale is chosen.
    if (!m_layoutFrozen) {
        applyOverlayScale();
        relayout();
    }
    updateAutoNextPrompt();
    update();
}

// Has no early return for an unchanged value, so a repeated call brings the chrome up again.
void Player::setPipAppearance(bool pip)
{
    m_pipAppearance = pip;
    m_chrome.setCursorMode(0);
    if (m_controlBar) {
        m_controlBar->setPipMode(pip);
        m_controlBar->setPipActive(pip);
    }
    if (m_episodeRow)
        m_episodeRow->setVisible(m_fullscreenAppearance && m_episodeListAvailable);
    if (m_chrome.closeButton())
        m_chrome.closeButton()->setToolTip(pip ? tr("Restore") : tr("Close player"));
    m_chrome.show();
    // The timer starts only on entering, and only where the chrome would hide by itself anyway;
    // otherwise it stays up.
    if (pip && (m_fullscreenAppearance || m_config.autoHideChrome))
        m_chrome.restartHideTimer();
}

void Player::setLayoutFrozen(bool frozen)
{
    if (frozen == m_layoutFrozen)
        return;
    m_layoutFrozen = frozen;
    // Resizes that came in while frozen were skipped in resizeEvent(), so the layout has to be
    // redone once for the current size.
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
    // Hides the picture ahead of the engine's shutdown but does not shut anything down itself;
    // m_shutDown stays false.
    if (m_shutDown || !m_surface)
        return;
    // Makes paintEvent() fill the whole area opaquely, even where a scrim would let the background
    // through.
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
    // update() only asks for a later paint. repaint() draws at once, so the dark area is painted
    // before the caller goes on, even if no event loop runs after that.
    repaint();
}

void Player::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QPainter::RenderHints previous = p.renderHints();
    p.setRenderHint(QPainter::Antialiasing);
    const theme::Palette &pal = theme::palette();
    // Any one of the three conditions gives the opaque fill. The translucent scrim remains for
    // inline players configured with it, and its alpha is held within 0 to 255, the range a colour
    // accepts.
    if (m_paintBlackUntilFrame || m_fullscreenAppearance || !m_config.scrim) {
        p.fillRect(rect(), theme::parseColor(pal.videoBackground));
    } else {
        QColor c = theme::parseColor(pal.videoBlack);
        c.setAlpha(std::clamp(m_config.scrimAlpha, 0, 255));
        p.fillRect(rect(), c);
    }
    // Two calls are needed because each can only switch the named hints on or off: the first turns
    // on those that were set, the second turns off the rest, including the antialiasing added
    // above if it was not set before.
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
    m_cards.applyScale(m_fullscreenAppearance ? kFullscreenCardScale : 1.0);
}

int Player::innerMargin() const
{
    // Fullscreen reaches the screen edge, so the configured margin applies to the inline look
    // only. The other inner methods and relayout() build on this value.
    return m_fullscreenAppearance ? 0 : m_config.overlayMargin;
}

QSize Player::innerArea() const
{
    const int m = innerMargin();
    // The margin is taken off on both sides: with a margin of 10, 800 by 450 leaves 780 by 430.
    return {width() - 2 * m, height() - 2 * m};
}

QRect Player::innerRect() const
{
    const int m = innerMargin();
    return {m, m, width() - 2 * m, height() - 2 * m};
}

void Player::relayout()
{
    if (!m_surface)
        return;
    // W and H are without the margin, so positions computed from them need m added to be right in
    // the player's coordinates.
    const int m = innerMargin();
    const int W = width() - 2 * m;
    const int H = height() - 2 * m;
    const QRect inner(m, m, W, H);

    // Bottom to top: video, layers, skip buttons, an open menu, the chrome,
    // spinner, messages, auto-next prompt, dialogs, an open notice.
    m_surface->setGeometry(inner);
    m_surface->lower();
    m_cards.placeLayers(inner);
    if (m_skipBackButton && m_skipForwardButton) {
        // For 1280 by 720 without margin: 14 percent of 720 is 100, held to 96. The side distance
        // is 64, so the buttons stand at x 64 and x 1120. The upward shift of 57 puts y at 312 -
        // 57 = 255, a little above the middle.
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
    m_cards.placeActionMenu(inner);
    m_chrome.placeTopBand(m, W);
    if (m_controlBar) {
        // Fullscreen changes the bar's height, so it is asked for anew on each layout. The bar is
        // anchored at the bottom: height 720, margin 10 and a bar of 100 give y 610.
        const int h = PlayerControlBar::barHeight(m_config.controlBar, m_fullscreenAppearance);
        m_controlBar->setGeometry(m, height() - m - h, W, h);
        m_controlBar->raise();
    }
    if (m_bufferingOverlay) {
        m_bufferingOverlay->setFixedSize(kSpinnerSide, kSpinnerSide);
        // Centred inside the margins: at 1280 by 720 the 50 pixel spinner stands at 615, 335.
        m_bufferingOverlay->move(m + (W - kSpinnerSide) / 2, m + (H - kSpinnerSide) / 2);
        m_bufferingOverlay->raise();
    }
    if (m_playPauseFlash) {
        const QSize s = m_playPauseFlash->sizeHint();
        m_playPauseFlash->setGeometry(m + (W - s.width()) / 2, m + (H - s.height()) / 2, s.width(), s.height());
    }
    m_cards.placeMessages(inner);
    placeAutoNextButton();
    m_cards.placeDialogs(inner);
    if (m_castStatus) {
        // Uses the surface's own rectangle, starting at 0, 0, because the banner is its child;
        // inner would shift it by the margin a second time. Its raise() likewise counts only among
        // the surface's children.
        m_castStatus->setGeometry(m_surface->rect());
        m_castStatus->raise();
    }
    // Must stay last, or a dialog raised above would cover the notice.
    m_cards.raiseOpenNotice();
}

} // namespace player
