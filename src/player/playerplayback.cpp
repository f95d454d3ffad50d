// The player's playback core: play dispatch, the eight states, the surface's
// signals, errors, stop, close and shutdown.
#include "player/player.h"

#include "app/keepawake.h"
#include "i18n/humantext.h"
#include "logger/logger.h"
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
#include "player/videosurface.h"

#include <QMetaEnum>
#include <QTimer>
#include <QUrl>

#include <algorithm>

namespace player {

namespace {

// The time between play() and the hand-over to the surface. Another play() within it replaces the
// earlier one before the engine has seen it.
constexpr int kDispatchDelayMs = 50;
constexpr int kWatchdogMs = 12000;
constexpr int kResyncMs = 350;
constexpr double kAdvancedPosition = 0.05; // s: the position has really moved

// The engine's message may hold a stream address with its credentials.
QString safeLogText(const QString &message)
{
    return logger::redactText(message);
}

} // namespace

// The code casts between the two enums by number, for instance in setState(). A state added or
// moved in only one of them would silently turn into another state.
static_assert(int(Player::Idle) == PlaybackMachine::Idle && int(Player::Connecting) == PlaybackMachine::Connecting
              && int(Player::Playing) == PlaybackMachine::Playing && int(Player::Paused) == PlaybackMachine::Paused
              && int(Player::Buffering) == PlaybackMachine::Buffering && int(Player::Stopped) == PlaybackMachine::Stopped
              && int(Player::Ended) == PlaybackMachine::Ended && int(Player::Error) == PlaybackMachine::Error,
              "the player's states are the machine's");

QString Player::stateName(int state)
{
    // A value outside the enum has no key and is written as a number, such as "state42", so
    // logging never handles a null string.
    const char *key = QMetaEnum::fromType<PlaybackState>().valueToKey(state);
    return key ? QString::fromLatin1(key) : QStringLiteral("state%1").arg(state);
}

bool Player::isInactive() const
{
    return PlaybackMachine::inactive(m_machine.state());
}

// Without catch-up the kind alone decides, so such a timeshift request is not live here even
// though it shows a live clock. With catch-up the decided presentation counts; before that, a
// duration above 1 s means not live, and last comes the kind.
bool Player::isLiveStream() const
{
    if (!m_request.catchUp)
        return m_request.kind == storage::MediaKind::Live;
    if (m_presentationDecided)
        return !m_finitePresentation;
    if (m_duration > 1)
        return false;
    return m_request.kind == storage::MediaKind::Live;
}

// ---- play ---------------------------------------------------------------

void Player::play(const player::PlaybackContext &context)
{
    if (m_shutDown)
        return;
    // Tested before anything is changed, so a bad request leaves the current stream and its
    // request untouched.
    if (context.url.isEmpty()) {
        qCWarning(logger::lcPlayer).noquote() << QStringLiteral("play ignored empty url name=\"%1\"").arg(context.title);
        return;
    }
    endCastTransition();
    // Must be compared before m_request is overwritten. Playing the same address again keeps the
    // chosen speed; a new address goes back to 1.0 and is announced.
    const bool newKey = context.url != m_request.url;
    m_request = context;
    if (newKey) {
        m_rate = 1.0f;
        if (m_cards.actionMenu())
            m_cards.actionMenu()->setCurrentRate(1.0f);
        emit playbackRateChanged(1.0f);
        emit streamKeyChanged(context.url);
    }
    // A newly requested stream starts with a fresh attempt count. reconnectLive() avoids this
    // overload so that its own attempts keep adding up.
    m_machine.resetReconnectAttempts();
    // Has to come before play(), which builds the deinterlace options from the settings of this
    // scope.
    setSettingsScope(context.settingsScope);
    decideResume();
    play(context.url, context.title, context.mediaOptions);
    if (m_active == 0)
        setPresented(1);
}

void Player::play(const QString &url, const QString &title)
{
    // The short overloads do not touch m_request. Kind, catch-up flag and archive data therefore
    // still come from the last context played.
    play(url, title, QStringList());
}

void Player::play(const QString &url)
{
    play(url, QString(), QStringList());
}

// Clears what belonged to the previous stream, moves the state, and leaves the start itself to
// dispatchPlay() a moment later. Reconnects enter here too, so nothing that should survive a
// reconnect may be reset here.
void Player::play(const QString &url, const QString &title, const QStringList &mediaOptions)
{
    if (m_shutDown || !m_surface)
        return;
    if (url.isEmpty()) {
        // Never reaches the engine: what plays now goes on.
        qCWarning(logger::lcPlayer).noquote() << QStringLiteral("play ignored empty url name=\"%1\"").arg(title);
        return;
    }
    m_surface->setVideoHidden(true);
    if (m_chrome.titleLabel())
        setTitle(title);
    if (m_cards.noticeOverlay())
        m_cards.noticeOverlay()->clearNotice();
    if (m_cards.posterOverlay())
        m_cards.posterOverlay()->setLoading(true);
    if (m_cards.endedOverlay())
        m_cards.endedOverlay()->hide();

    // Cleared for each stream, so that the ended card and the automatic advance can work again at
    // its end.
    m_cards.setEndedDismissed(false);
    m_autoAdvanced = false;
    readAutoNextSettings();
    m_machine.beginStream();

    m_audioTracks.clear();
    m_subtitleTracks.clear();
    m_stats = {};
    m_trackDetails.clear();
    if (m_cards.streamInfoOverlay()) {
        m_cards.streamInfoOverlay()->setSource(streamTypeNumber(m_request.kind), title, url);
    }
    if (m_controlBar) {
        m_controlBar->setAudioTracksAvailable(false);
        m_controlBar->setSubtitlesAvailable(false);
    }
    // A card not made yet starts empty.
    if (PlayerTrackOverlay *tracks = m_cards.madeTrackOverlay()) {
        tracks->setAudioTracks({});
        tracks->setSubtitleTracks({});
        tracks->dismiss();
    }
    // Reads the kind from m_request and may start the live decision timer, so it runs for each
    // start, reconnects included.
    resetSeekPresentation();
    if (m_cards.errorOverlay())
        m_cards.errorOverlay()->clearError();
    if (m_bufferingOverlay)
        m_bufferingOverlay->stop();
    m_skipRevealed = false;
    m_skipRevealTimer->stop();
    updateBufferingOverlay();

    setState(PlaybackState(m_machine.next(PlaybackMachine::Event::Play)));
    // setState() starts the watchdog only when the state changes. A second play() while still
    // connecting changes nothing there, so the deadline is renewed here. It follows setState(),
    // which stops the timer on steps that do not want it.
    m_watchdogTimer->start(timerInterval(kWatchdogMs));
    if (m_fullscreenAppearance || m_config.autoHideChrome) {
        m_chrome.show();
        m_chrome.restartHideTimer();
    }
    qCInfo(logger::lcPlayer).noquote()
        << QStringLiteral("play title=\"%1\" url=%2").arg(title, logger::redactUrl(QUrl(url)));

    // The number identifies this start. If play() is called again 20 ms later, the first timer
    // still fires, but takeDispatch() refuses its older number.
    const qint64 generation = m_machine.scheduleDispatch();
    // The deinterlace options are added to a copy. m_request keeps only the stream's own options,
    // so a reconnect that passes those does not pile up duplicates.
    const QStringList options = mediaOptions + deinterlaceOptions();
    QTimer::singleShot(timerInterval(kDispatchDelayMs), this,
                       [this, generation, url, title, options] { dispatchPlay(generation, url, title, options); });
    applyVolumeToEngine();
    // Sent once more when the current calls have returned to the event loop. It is also sent when
    // playing starts and at the first frame.
    QTimer::singleShot(0, this, [this] { applyVolumeToEngine(); });
}

void Player::dispatchPlay(qint64 generation, const QString &url, const QString &title, const QStringList &options)
{
    if (m_shutDown || !m_surface)
        return;
    if (!m_machine.takeDispatch(generation)) {
        qCInfo(logger::lcPlayer).noquote() << QStringLiteral("play dispatch superseded title=\"%1\"").arg(title);
        return;
    }
    // Latency is counted from the hand-over, so the dispatch delay is not part of it.
    // completeOpeningPhase() reads it and stop() discards it.
    m_openLatencyTimer.start();
    m_surface->setLiveStream(isLiveStream());
    m_surface->play(url, title, options);
}

// ---- states ---------------------------------------------------------------

bool Player::isVideoActive() const { return PlaybackMachine::activeVideo(m_machine.state()); }

void Player::setState(PlaybackState state)
{
    using M = PlaybackMachine;
    const PlaybackState from = this->state();
    // The live answer is taken before the step is carried out, because resetStreamState() below
    // clears the duration and presentation it can depend on.
    const M::Step step = m_machine.enter(M::State(state), isLiveStream());
    // Asking for the current state does nothing at all: no timers are touched and no signal is
    // sent. Callers can thus pass on whatever next() returns without comparing it.
    if (!step.changed())
        return;
    qCDebug(logger::lcPlayer).noquote() << QStringLiteral("state %1 to %2").arg(stateName(from), stateName(state));

    if (step.has(M::HideVideo) && !m_shutDown && m_surface)
        m_surface->hideVideo();
    updateIdleLogo();
    if (m_cards.actionMenu())
        m_cards.actionMenu()->setTrackDelayEnabled(step.has(M::EnableTrackDelay));
    // With this option the controls stay up in the states the machine marks with KeepChrome, and
    // the hide timer runs again in the others.
    if (m_config.keepChromeWhenInactive) {
        if (step.has(M::KeepChrome)) {
            m_chrome.stopHideTimer();
            m_chrome.show();
        } else {
            m_chrome.restartHideTimer();
        }
    }
    if (step.has(M::AcquireKeepAwake))
        util::acquireKeepAwake();
    else if (step.has(M::ReleaseKeepAwake))
        util::releaseKeepAwake();
    if (step.has(M::HidePoster)) {
        const bool posterWasVisible = m_cards.posterOverlay() && !m_cards.posterOverlay()->isHidden();
        if (m_cards.posterOverlay())
            m_cards.posterOverlay()->hide();
        // Asked a second time because the logo stays hidden while the poster is visible, and the
        // poster has only now gone.
        updateIdleLogo();
        if (posterWasVisible && state == Playing) {
            m_chrome.show();
            m_chrome.restartHideTimer();
        }
    }
    // A state change that does not ask for the watchdog ends it, so it cannot trip after the
    // stream has moved on.
    if (step.has(M::StartWatchdog))
        m_watchdogTimer->start(timerInterval(kWatchdogMs));
    else
        m_watchdogTimer->stop();
    if (step.has(M::EnteredPlaying)) {
        if (!m_skipRevealed && !m_skipRevealTimer->isActive())
            m_skipRevealTimer->start();
        completeOpeningPhase();
    }
    // Done before the signal at the end, so position and duration are already 0 when listeners
    // hear of the new state.
    if (step.has(M::ResetStream))
        resetStreamState();
    updateEndedOverlay();
    if (m_config.controlBar.restartOnPlayClick && m_controlBar)
        m_controlBar->setRestartMode(step.has(M::RestartMode));
    emit playbackStateChanged(state);
}

// Clears the same timeline values as resetSeekPresentation(), but leaves the presentation
// undecided and starts no decision timer, as no stream follows from here.
void Player::resetStreamState()
{
    m_position = 0;
    m_duration = 0;
    m_presentationDecided = false;
    m_finitePresentation = false;
    m_dvrPresentation = false;
    hideAutoNextPrompt();
    m_liveDecisionTimer->stop();
    m_clockTimer->stop();
    if (m_controlBar)
        m_controlBar->resetTimeline();
    m_skipRevealed = false;
    m_skipRevealTimer->stop();
    updateSkipButtons();
    // An offer or a jump still waiting belongs to the stream that is gone. Left in place, it could
    // be carried out on the next one.
    m_resumeOfferPending = false;
    m_pendingSeek = -1;
    if (m_cards.resumeOverlay())
        m_cards.resumeOverlay()->hide();
    m_stats = {};
    m_trackDetails.clear();
    m_bufferPercent = 100;
    // The machine is reset before the overlay is updated, as the overlay asks it whether the
    // spinner is wanted.
    m_machine.resetStream();
    updateBufferingOverlay();
    m_audioTracks.clear();
    m_subtitleTracks.clear();
    if (m_controlBar) {
        m_controlBar->setAudioTracksAvailable(false);
        m_controlBar->setSubtitlesAvailable(false);
    }
    // A card not made yet starts empty.
    if (PlayerTrackOverlay *tracks = m_cards.madeTrackOverlay()) {
        tracks->setAudioTracks({});
        tracks->setSubtitleTracks({});
        tracks->dismiss();
    }
    if (m_cards.madeStreamInfoOverlay())
        m_cards.madeStreamInfoOverlay()->resetValues();
}

// ---- opening phase ---------------------------------------------------------

void Player::markFirstFrame()
{
    // Both a presented frame and a moving position lead here; once the machine is no longer
    // opening, further ones are ignored.
    if (!m_machine.opening())
        return;
    qCInfo(logger::lcPlayer) << "first frame presented";
    m_machine.noteFirstFrame();
    // Starts the stretch of stable play after which onClockTick() gives the reconnect budget back.
    m_stablePlayingSinceMs = clockMs();
    completeOpeningPhase();
    updateBufferingOverlay();
    applyVolumeToEngine();
}

void Player::completeOpeningPhase()
{
    // Frames, position, playing and the end of buffering can each finish the opening, in differing
    // order. The machine lets through the call that completes it and turns the others away.
    if (!m_machine.takeOpeningComplete())
        return;
    if (m_openLatencyTimer.isValid()) {
        const qint64 ms = m_openLatencyTimer.elapsed();
        // Invalidated so that one hand-over yields one measurement. Without a running timer the
        // completion is logged with no figure and no signal.
        m_openLatencyTimer.invalidate();
        qCInfo(logger::lcPlayer).noquote() << QStringLiteral("opening phase complete latency=%1ms").arg(ms);
        emit openLatencyMeasured(ms);
    } else {
        qCInfo(logger::lcPlayer) << "opening phase complete";
    }
    updateBufferingOverlay();
}

// Checks shortly afterwards whether the stream is in fact moving. From 100.0 to 100.3 is more than
// the 0.05 s needed, so a buffering state left behind is corrected; at 100.02 nothing happens.
void Player::scheduleBufferingResync()
{
    if (m_shutDown)
        return;
    const double before = m_position;
    QTimer::singleShot(timerInterval(kResyncMs), this, [this, before] {
        if (m_shutDown || m_position <= before + kAdvancedPosition)
            return;
        if (!m_machine.resyncAfterResume())
            return;
        qCDebug(logger::lcPlayer).noquote()
            << QStringLiteral("buffering resynced after resume position=%1").arg(m_position, 0, 'f', 1);
        completeOpeningPhase();
        updateBufferingOverlay();
    });
}

// ---- surface signals -------------------------------------------------------

void Player::onFramePresented()
{
    // A frame in the gap before the dispatch still comes from the previous stream and must not
    // mark the new one as opened.
    if (m_machine.dispatchPending())
        return;
    // Only the black-until-a-frame background needs this widget repainted; the
    // video widget draws the frame itself.
    if (m_paintBlackUntilFrame) {
        m_paintBlackUntilFrame = false;
        update();
    }
    recoverLiveState();
    markFirstFrame();
    emit framePresented();
}

void Player::onEngineError(const QString &message)
{
    // The statistics are logged before enterError(), since a change of state can clear them. The
    // message is redacted for the log here and for the screen in refreshErrorOverlay().
    qCCritical(logger::lcPlayer).noquote()
        << QStringLiteral("playback error detail=\"%1\" %2").arg(safeLogText(message), statsSummary());
    enterError(1, message);
}

void Player::onPausedChanged(bool paused)
{
    if (m_controlBar)
        m_controlBar->setPaused(paused);
    // The bar follows each report, but the state moves only if the machine accepts the change.
    if (m_machine.notePaused(paused))
        setState(PlaybackState(m_machine.next(paused ? PlaybackMachine::Event::PausedOn : PlaybackMachine::Event::PausedOff)));
}

void Player::onBufferingChanged(bool buffering)
{
    if (m_machine.dispatchPending())
        return;
    // Noted before the overlay is updated and the next state is asked for, as both go by what the
    // machine knows.
    m_machine.noteBuffering(buffering);
    if (!buffering)
        completeOpeningPhase();
    updateBufferingOverlay();
    setState(PlaybackState(
        m_machine.next(buffering ? PlaybackMachine::Event::BufferingOn : PlaybackMachine::Event::BufferingOff)));
}

void Player::onBufferingPercentChanged(float percent)
{
    m_bufferPercent = percent;
    emit bufferingPercentChanged(percent);
    if (percent < 100)
        setState(PlaybackState(m_machine.next(PlaybackMachine::Event::BufferLow)));
    // Outside the buffering state the panel shows a full buffer, whatever the last percentage was.
    if (m_cards.madeStreamInfoOverlay() && !m_cards.madeStreamInfoOverlay()->isHidden())
        m_cards.streamInfoOverlay()->setBufferPercent(state() == Buffering ? percent : 100.0f);
}

void Player::onPlayingStarted()
{
    // Settings are applied once the surface reports playing, which is what makes values loaded
    // earlier take effect. The cast and resume steps come last, after state, volume and picture
    // are in place.
    recoverLiveState();
    setState(PlaybackState(m_machine.next(PlaybackMachine::Event::PlayingStarted)));
    applyVolumeToEngine();
    applyMediaSettings();
    if (m_castTransition) {
        // The restart after a cast switch: the kept position is the seek, not an offer.
        endCastTransition();
        m_resumeOfferPending = false;
        return;
    }
    maybeResumeCasting();
    offerResume();
}

void Player::onAudioTracksChanged(const QList<player::AudioTrack> &tracks)
{
    // A track list that arrives after a stop would bring back entries resetStreamState() has just
    // cleared, so it is dropped. The handlers for subtitles, statistics and track details do the
    // same.
    if (isInactive())
        return;
    m_audioTracks = tracks;
    if (m_controlBar)
        m_controlBar->setAudioTracksAvailable(!tracks.isEmpty());
    if (m_cards.trackOverlay())
        m_cards.trackOverlay()->setAudioTracks(tracks);
}

void Player::onSubtitleTracksChanged(const QList<player::SubtitleTrack> &tracks)
{
    if (isInactive())
        return;
    m_subtitleTracks = tracks;
    if (m_controlBar)
        m_controlBar->setSubtitlesAvailable(!tracks.isEmpty());
    if (m_cards.trackOverlay())
        m_cards.trackOverlay()->setSubtitleTracks(tracks);
}

void Player::onStatsChanged(const player::StatsSnapshot &stats)
{
    if (isInactive())
        return;
    m_stats = stats;
    m_bufferPercent = stats.bufferingPercent;
    // The values are stored in any case, but the panel is updated only when it exists and is
    // visible.
    if (m_cards.madeStreamInfoOverlay() && !m_cards.madeStreamInfoOverlay()->isHidden()) {
        m_cards.streamInfoOverlay()->setStats(stats);
        m_cards.streamInfoOverlay()->setBufferPercent(state() == Buffering ? stats.bufferingPercent : 100.0f);
    }
}

void Player::onTrackDetailsChanged(const player::StreamTracks &tracks)
{
    if (isInactive())
        return;
    m_trackDetails = tracks;
    if (m_cards.madeStreamInfoOverlay() && !m_cards.madeStreamInfoOverlay()->isHidden())
        m_cards.streamInfoOverlay()->setTrackDetails(tracks);
}

void Player::onStreamEndReached()
{
    // A live source has no natural end, so this counts as a lost connection and may lead to a
    // reconnect. For anything else it is the end of the title, unless nothing was ever played.
    if (isLiveStream()) {
        qCWarning(logger::lcPlayer).noquote()
            << QStringLiteral("live stream end reached, source closed state=%1 %2").arg(stateName(state()), statsSummary());
        handleLiveInterruption();
        return;
    }
    qCInfo(logger::lcPlayer).noquote() << QStringLiteral("stream ended state=%1").arg(stateName(state()));
    if (endedBeforePlaying())
        return;
    if (m_machine.noteEndReached())
        setState(PlaybackState(m_machine.next(PlaybackMachine::Event::StreamEnd)));
}

// A movie that ends before its first picture, any progress or a known length
// could not be opened (a file without its index, a cut download): that is an
// error, not the end of something watched.
bool Player::endedBeforePlaying()
{
    // A known length counts as opened: sound into a silent output moves no clock.
    const PlaybackState s = state();
    // A file that ends while connecting, with duration 0 and no frame, gives an error. With a
    // known length of 5400 s, or once a frame was seen, it is treated as a normal end.
    if (!m_machine.opening() || m_duration > 0 || (s != Connecting && s != Playing && s != Buffering))
        return false;
    qCCritical(logger::lcPlayer).noquote()
        << QStringLiteral("playback error detail=\"ended before playing\" %1").arg(statsSummary());
    enterError(1, tr("The stream ended before it could be played."));
    return true;
}

void Player::onStreamStopped()
{
    // The cast switch stops the stream on purpose, and taking that for a failure would show an
    // error or start a reconnect.
    if (m_castTransition) {
        qCDebug(logger::lcPlayer) << "stream stopped during cast transition; engine restart handles it";
        return;
    }
    // Read once before any state change, since for catch-up streams the answer can differ after a
    // reset.
    const bool live = isLiveStream();
    const QString liveText = QLatin1String(live ? "true" : "false");
    if (m_machine.userStopped()) {
        qCDebug(logger::lcPlayer).noquote()
            << QStringLiteral("stream stopped reason=user state=%1 live=%2").arg(stateName(state()), liveText);
    } else if (state() == Error || state() == Ended) {
        qCDebug(logger::lcPlayer).noquote() << QStringLiteral("stream stopped reason=%1 state=%2 live=%3")
                                                   .arg(QLatin1String(state() == Error ? "error" : "ended"),
                                                        stateName(state()), liveText);
    } else {
        qCWarning(logger::lcPlayer).noquote() << QStringLiteral("stream stopped unexpectedly state=%1 live=%2 %3")
                                                     .arg(stateName(state()), liveText, statsSummary());
    }
    if (!live && !m_machine.userStopped() && endedBeforePlaying())
        return;
    // Finite streams, and live ones whose end was noted, simply move to the state the machine
    // gives. What remains below is a live stream that stopped without a noted end.
    if (!live || m_machine.endReached()) {
        setState(PlaybackState(m_machine.next(PlaybackMachine::Event::StreamStopped, live)));
        return;
    }
    // A surface that still plays makes this report out of date, and a stop by the user or an error
    // already shown must not start the stream again. Only a real, unrequested loss goes on to the
    // reconnect.
    if ((!m_surface || !m_surface->isPlaying()) && !m_machine.userStopped() && state() != Error)
        handleLiveInterruption();
}

void Player::showLiveSourceClosedError()
{
    enterError(1, tr("The live source closed the connection."));
}

// Kind 1 shows the given detail and kind 2 the fixed timeout text. The error card is filled before
// the spinner is updated, because a visible error suppresses it, and the state changes last.
void Player::enterError(int kind, const QString &detail)
{
    if (m_cards.errorOverlay()) {
        m_errorKind = kind;
        m_errorDetail = detail;
        refreshErrorOverlay();
        relayout();
    }
    m_machine.noteFailure();
    updateBufferingOverlay();
    if (!m_shutDown && m_surface)
        m_surface->stop();
    setState(PlaybackState(m_machine.next(PlaybackMachine::Event::EngineError)));
}

void Player::onConnectWatchdog()
{
    // If the current state has no watchdog step, the timeout came too late and is ignored.
    if (m_machine.next(PlaybackMachine::Event::Watchdog) == m_machine.state())
        return;
    qCCritical(logger::lcPlayer).noquote()
        << QStringLiteral("connect watchdog tripped state=%1 %2").arg(stateName(state()), statsSummary());
    if (!m_shutDown && m_surface)
        m_surface->stop();
    enterError(2, QString());
}

void Player::refreshErrorOverlay()
{
    if (!m_cards.errorOverlay())
        return;
    // The text is built anew from the stored kind and detail, so the card can be refreshed without
    // the original event. Credentials are removed from the detail before it is shown.
    if (m_errorKind == 1)
        m_cards.errorOverlay()->showError(tr("Could not play stream"), human::redactCredentials(m_errorDetail));
    else if (m_errorKind == 2)
        m_cards.errorOverlay()->showError(tr("Stream did not start"), tr("Timed out waiting for the stream"));
}

void Player::updateBufferingOverlay()
{
    if (!m_bufferingOverlay)
        return;
    const bool errorShown = m_cards.errorOverlay() && !m_cards.errorOverlay()->isHidden();
    if (!errorShown && m_machine.showsSpinner()) {
        // Showing is immediate and cancels a pending hide, so a spinner wanted again before the
        // hide timer fires stays up without a gap.
        m_bufferingHideTimer->stop();
        m_bufferingOverlay->show();
        m_bufferingOverlay->raise();
        return;
    }
    // A hide already under way is not restarted; otherwise frequent calls would keep pushing it
    // back and the spinner would stay.
    if (!m_bufferingOverlay->isHidden() && !m_bufferingHideTimer->isActive())
        m_bufferingHideTimer->start();
}

void Player::onBufferingHideTimeout()
{
    // Tested again because the spinner may have become wanted since the timer was started.
    const bool errorShown = m_cards.errorOverlay() && !m_cards.errorOverlay()->isHidden();
    if (!errorShown && m_machine.showsSpinner())
        return;
    const bool wasVisible = !m_bufferingOverlay->isHidden();
    const QRect covered = m_bufferingOverlay->geometry();
    m_bufferingOverlay->hide();
    if (wasVisible && m_surface) {
        // Only the area the spinner covered is repainted. Its rectangle is in the player's
        // coordinates and is mapped to the surface: with the surface placed at (0, 40), a corner
        // at (300, 200) becomes (300, 160).
        m_surface->update(m_surface->mapFrom(this, covered.topLeft()).x(), m_surface->mapFrom(this, covered.topLeft()).y(),
                          covered.width(), covered.height());
        if (m_videoWidget)
            m_videoWidget->update();
    }
}

void Player::updateIdleLogo()
{
    if (!m_cards.idleLogo())
        return;
    // The logo gives way to a cast in progress and to a visible poster. Error is not among its
    // states, so it does not appear behind the error card.
    const bool show = m_config.showIdleLogo && (state() == Idle || state() == Stopped || state() == Ended)
        && m_castDevice.isEmpty() && !(m_cards.posterOverlay() && !m_cards.posterOverlay()->isHidden());
    if (show == !m_cards.idleLogo()->isHidden())
        return;
    m_cards.idleLogo()->setVisible(show);
    if (show)
        relayout();
}

void Player::updateEndedOverlay()
{
    if (!m_cards.endedOverlay())
        return;
    const bool show = state() == Ended && !isLiveStream() && !m_cards.isEndedSuppressed() && !m_cards.isEndedDismissed()
        && m_active != 0;
    if (!show) {
        if (!m_cards.endedOverlay()->isHidden())
            m_cards.endedOverlay()->hide();
        return;
    }
    // Already visible means nothing to do; running on would close other cards and hide the
    // controls again on each state change.
    if (!m_cards.endedOverlay()->isHidden())
        return;
    qCInfo(logger::lcPlayer) << "vod/series ended, showing replay overlay";
    closeOverlaysExcept(m_cards.endedOverlay());
    // Sized before it is centred, since the centre position depends on the final size.
    m_cards.endedOverlay()->fitToArea(innerArea());
    PlayerCards::centre(m_cards.endedOverlay(), innerRect());
    m_cards.endedOverlay()->show();
    m_cards.endedOverlay()->raise();
    m_chrome.hideNow();
}

void Player::setEndedOverlaySuppressed(bool suppressed)
{
    if (suppressed == m_cards.isEndedSuppressed())
        return;
    m_cards.setEndedSuppressed(suppressed);
    // Evaluated at once, so lifting the suppression after the end still brings the card up, and
    // setting it takes a visible card away.
    updateEndedOverlay();
}

// ---- commands ---------------------------------------------------------------

void Player::onPlayPauseClicked()
{
    // Where this option is on, a click after the end or an error asks the owner for a new start,
    // as there is no running stream to pause.
    if (m_config.controlBar.restartOnPlayClick && (state() == Stopped || state() == Ended || state() == Error)) {
        qCInfo(logger::lcPlayer) << "restart requested";
        emit restartRequested();
        return;
    }
    if (m_playPauseFlash && !m_pipAppearance && !isOverlayOpen()
        && !(m_cards.resumeOverlay() && !m_cards.resumeOverlay()->isHidden()) && (state() == Playing || state() == Paused)) {
        // The flash uses the state before the toggle, so it has to come before togglePause().
        m_playPauseFlash->flash(state() == Playing);
        m_playPauseFlash->raise();
    }
    togglePause();
}

void Player::togglePause()
{
    // Only asks the surface. The state and the button follow when the surface reports back through
    // onPausedChanged().
    if (!m_shutDown && m_surface)
        m_surface->togglePause();
}

void Player::stop()
{
    if (m_shutDown || !m_surface)
        return;
    // Told to the machine before the surface stops, so onStreamStopped() recognises the user's
    // stop and does not reconnect.
    m_machine.stopRequested();
    // An opening cut short must not be reported as a measured latency later.
    m_openLatencyTimer.invalidate();
    m_liveDecisionTimer->stop();
    m_clockTimer->stop();
    if (m_cards.errorOverlay())
        m_cards.errorOverlay()->clearError();
    updateBufferingOverlay();
    m_surface->stop();
    setState(PlaybackState(m_machine.next(PlaybackMachine::Event::Stop)));
}

void Player::close()
{
    if (m_shutDown)
        return;
    qCInfo(logger::lcPlayer) << "close requested";
    if (m_cards.errorOverlay())
        m_cards.errorOverlay()->clearError();
    if (m_cards.endedOverlay())
        m_cards.endedOverlay()->hide();
    if (m_surface)
        m_surface->hideVideo();
    stop();
    m_chrome.stopHideTimer();
    if (m_active != 0)
        setPresented(0);
    // stop() returns early without a surface, so the close step is taken here on its own and does
    // not rely on it.
    setState(PlaybackState(m_machine.next(PlaybackMachine::Event::Close)));
    emit closeRequested();
}

// Brings the player back to rest like close(), but keeps it presented and sends no
// closeRequested().
void Player::resetToIdle()
{
    if (m_shutDown)
        return;
    qCInfo(logger::lcPlayer) << "reset to idle";
    m_cards.setReturnToActionMenu(false);
    stop();
    // Several of these may be null, cards not made yet among them, so each is tested before it is
    // hidden.
    for (QWidget *w : std::initializer_list<QWidget *>{m_cards.madeTrackOverlay(), m_cards.madeCastOverlay(),
                                                       m_cards.actionMenu(), m_cards.madeVideoSettingsOverlay(),
                                                       m_cards.episodePicker(), m_cards.resumeOverlay(),
                                                       m_cards.endedOverlay(), m_castStatus})
        if (w)
            w->hide();
    if (m_cards.madeStreamInfoOverlay()) {
        m_cards.madeStreamInfoOverlay()->clearSource();
        m_cards.madeStreamInfoOverlay()->hide();
    }
    if (m_cards.noticeOverlay())
        m_cards.noticeOverlay()->clearNotice();
    if (m_cards.errorOverlay())
        m_cards.errorOverlay()->clearError();
    setState(PlaybackState(m_machine.next(PlaybackMachine::Event::Close)));
}

void Player::stopForShutdown()
{
    // Has an effect only before shutdownEngine(), which sets the flag tested here.
    if (!m_shutDown && m_surface)
        m_surface->stopForShutdown();
}

void Player::shutdownEngine()
{
    if (m_shutDown)
        return;
    qCInfo(logger::lcPlayer).noquote() << QStringLiteral("shutdown engine player=%1")
                                               .arg(QStringLiteral("Player(0x%1)").arg(quintptr(this), 0, 16));
    // Set first and not cleared again here. Delayed dispatches, reconnects and resyncs that still
    // fire test it and return, which matters because m_surface keeps its pointer afterwards.
    m_shutDown = true;
    for (QTimer *t : {m_chrome.hideTimer(), m_watchdogTimer, m_castTransitionTimer, m_chrome.cursorPollTimer(), m_skipRevealTimer,
                      m_bufferingHideTimer, m_skipLabelTimer, m_liveDecisionTimer, m_clockTimer})
        if (t)
            t->stop();
    if (m_surface) {
        // Disconnected before the forced shutdown, so signals the surface sends while going down
        // no longer reach the player.
        disconnect(m_surface, nullptr, this, nullptr);
        m_surface->forceShutdown();
    }
}

} // namespace player
