// The player and time: finite or live presentation, the DVR window, seeks
// turned into timeshift and go-live requests, and the live reconnect.
#include "player/player.h"

#include "logger/logger.h"
#include "player/engines/livereconnect.h"
#include "player/overlays/resumeoverlay.h"
#include "player/playeractionmenu.h"
#include "player/playertimers.h"
#include "player/videosurface.h"

#include <QLabel>
#include <QTimer>

#include <algorithm>

namespace player {

namespace {

// Every DVR window is measured against this day. A seek is compared with kGoLiveWithinSec in whole
// or fractional seconds, while kStablePlayMs is compared with clockMs() values, so the two must
// not be mixed.
constexpr double kDaySec = 86400;
constexpr double kGoLiveWithinSec = 30;   // a DVR seek this close to the edge goes live
constexpr qint64 kStablePlayMs = 10000;   // stable play that gives the reconnect budget back
constexpr double kFiniteDuration = 1;     // s: a duration above this is a real one

} // namespace

// False as long as nothing has been decided, so duration and position reports that come early are
// stored but not sent to the control bar. presentFinite() hands them over later.
bool Player::isFinitePresentation() const
{
    return m_presentationDecided && m_finitePresentation;
}

// Depends on m_dvrPresentation, which presentLive() sets, so this is false before the decision
// even for a timeshift request with valid programme times.
bool Player::isProgrammePresentation() const
{
    return m_dvrPresentation && m_request.kind == storage::MediaKind::Timeshift
        && m_request.programmeStopUtc > m_request.programmeStartUtc && m_request.programmeStartUtc > 0;
}

// For a timeshift request the id is the UTC second at which the stream starts. With id 1700000000
// and position 12.7 the result is 1700000012, the fraction being cut off. 0 means there is no such
// point.
qint64 Player::playPointUtc() const
{
    if (m_request.kind != storage::MediaKind::Timeshift || m_request.id < 1)
        return 0;
    return m_request.id + qint64(m_position);
}

// play() calls this after the request is in place, since the kind picks the presentation. The
// flags are cleared first because presentFinite() and presentLive() return early when their own
// presentation is already decided.
void Player::resetSeekPresentation()
{
    m_presentationDecided = false;
    m_finitePresentation = false;
    m_dvrPresentation = false;
    m_duration = 0;
    m_position = 0;
    m_seekable = false;
    m_liveDecisionTimer->stop();
    m_clockTimer->stop();
    if (m_controlBar)
        m_controlBar->resetTimeline();
    if (storage::isOnDemand(m_request.kind)) {
        presentFinite();
    } else if (m_request.kind == storage::MediaKind::Timeshift) {
        presentLive();
    } else {
        if (m_controlBar)
            m_controlBar->setSeekMode(0);
        // The kind alone does not settle it here, so a duration gets a moment to arrive. If
        // maybePresentFinite() has not decided by then, onLiveDecisionTimeout() falls back to
        // live.
        m_liveDecisionTimer->start(timerInterval(1500));
    }
    updateSkipButtons();
}

void Player::onLiveDecisionTimeout()
{
    if (!m_presentationDecided)
        presentLive();
}

// May also replace a live presentation: a catch-up request that went live on the timeout turns
// finite when a duration of, say, 3600 s arrives late. Within one stream nothing here turns it
// back.
void Player::presentFinite()
{
    if (m_presentationDecided && m_finitePresentation)
        return;
    m_presentationDecided = true;
    m_finitePresentation = true;
    m_dvrPresentation = false;
    if (m_cards.actionMenu())
        m_cards.actionMenu()->setSpeedEnabled(true);
    m_liveDecisionTimer->stop();
    m_clockTimer->stop();
    if (m_controlBar) {
        m_controlBar->setSeekMode(0);
        m_controlBar->setDuration(m_duration);
        m_controlBar->setPosition(m_position);
    }
    updateSkipButtons();
    qCDebug(logger::lcPlayer).noquote() << QStringLiteral("seek presentation finite duration=%1").arg(m_duration);
}

// The early return also protects m_liveStartMs: a second call must not restart the elapsed time of
// a stream already shown as live.
void Player::presentLive()
{
    if (m_presentationDecided && !m_finitePresentation)
        return;
    m_presentationDecided = true;
    m_finitePresentation = false;
    if (m_cards.actionMenu())
        m_cards.actionMenu()->setSpeedEnabled(false);
    m_liveDecisionTimer->stop();
    m_liveStartMs = clockMs();
    // Has to be set before the calls below, as isProgrammePresentation() and updateDvrClock() both
    // test it.
    m_dvrPresentation = m_request.liveDvr;
    // An archive of 7 days gives 604800 s and is cut to 86400; an archive length of 0 gets the
    // full day too. The window must be set before updateDvrClock(), which clamps against it.
    if (m_dvrPresentation) {
        // However long the provider's archive, the window is at most one day.
        m_dvrWindowSec = m_request.archiveDays > 0 ? std::min(m_request.archiveDays * kDaySec, kDaySec) : kDaySec;
        // A replayed programme uses the same bar mode as a finite stream, 0. The sliding window
        // uses 2 and a plain live clock uses 1.
        if (m_controlBar)
            m_controlBar->setSeekMode(isProgrammePresentation() ? 0 : 2);
        updateDvrClock();
    } else if (m_controlBar) {
        m_controlBar->setSeekMode(1);
        m_controlBar->setLiveElapsed(0);
    }
    // Runs for plain live and DVR alike. onClockTick() moves the bar from it and also uses it to
    // give back the reconnect budget.
    m_clockTimer->start(timerInterval(1000));
    updateSkipButtons();
    qCDebug(logger::lcPlayer).noquote() << QStringLiteral("seek presentation kind=%1")
                                                .arg(QLatin1String(isProgrammePresentation() ? "programme"
                                                                   : m_dvrPresentation       ? "live-dvr"
                                                                                             : "live"));
}

// A real duration makes the presentation finite, except for a plain live
// channel, which never becomes seekable through a stray duration, and a
// replayed programme, whose time line is the programme's, not the stream's.
void Player::maybePresentFinite()
{
    if (isProgrammePresentation())
        return;
    if (m_duration > kFiniteDuration && (m_request.catchUp || m_request.kind != storage::MediaKind::Live))
        presentFinite();
}

void Player::onDurationChanged(double seconds)
{
    // Until the delayed dispatch runs, the surface has not been given the new stream, so a report
    // in that gap belongs to the previous one and would spoil the freshly reset values.
    if (m_machine.dispatchPending())
        return;
    m_duration = seconds;
    // Reads m_duration, so the new value is stored first. It may decide the presentation, which is
    // why the finite test for the bar comes after it.
    maybePresentFinite();
    if (m_controlBar && isFinitePresentation())
        m_controlBar->setDuration(seconds);
    if (m_cards.resumeOverlay() && !m_cards.resumeOverlay()->isHidden())
        m_cards.resumeOverlay()->setDuration(seconds);
    updateSkipButtons();
}

void Player::onPositionChanged(double seconds)
{
    if (m_machine.dispatchPending())
        return;
    constexpr double kAdvancedPosition = 0.05;
    // A moving position counts as a first picture even when no frame was reported. The tiny
    // threshold keeps a report of 0 at the start from ending the opening phase.
    if (seconds > kAdvancedPosition && m_machine.opening())
        markFirstFrame();
    if (seconds > kAdvancedPosition && !m_machine.positionAdvanced()) {
        m_machine.notePositionAdvanced();
        completeOpeningPhase();
    }
    // Stored for live streams as well: playPointUtc() and updateDvrClock() add it to the timeshift
    // start. The bar is left alone during a seek interaction, so the handle is not pulled away
    // from the user.
    m_position = seconds;
    if (m_controlBar && isFinitePresentation() && !m_seekInteraction)
        m_controlBar->setPosition(seconds);
    updateAutoNextPrompt();
    maybeAutoAdvance();
}

void Player::onSeekableChanged(bool seekable)
{
    if (m_machine.dispatchPending())
        return;
    m_seekable = seekable;
    qCDebug(logger::lcPlayer).noquote() << QStringLiteral("seekable changed seekable=%1 duration=%2")
                                                .arg(QLatin1String(seekable ? "true" : "false"))
                                                .arg(m_duration, 0, 'g', 6);
    if (!seekable)
        return;
    maybePresentFinite();
    // A jump asked for before the stream could seek waits here. A negative value means none, so 0
    // is a valid target. It is cleared before the seek so that a further seekable report cannot
    // repeat it.
    if (m_pendingSeek >= 0 && m_surface && !m_shutDown) {
        const double target = m_pendingSeek;
        m_pendingSeek = -1;
        qCInfo(logger::lcPlayer).noquote() << QStringLiteral("scene jump seeking seconds=%1").arg(target);
        m_surface->setPosition(target);
        if (m_controlBar)
            m_controlBar->setPosition(target);
    }
}

// The meaning of the argument follows the presentation: seconds from the programme's start,
// seconds from the left edge of the DVR window, or a position in a finite stream. Only the last
// one moves the engine; the others ask for a new stream by signal.
void Player::onDvrSeek(double seconds)
{
    if (m_seekTimeLabel)
        m_seekTimeLabel->hide();
    if (m_shutDown)
        return;
    if (isProgrammePresentation()) {
        const qint64 target = m_request.programmeStartUtc + qint64(std::max(0.0, seconds));
        // With a start of 1700000000 and 600 s the target is 1700000600. If it is now 1700000620
        // the gap is 20 s, under the limit, so it goes live. A target still in the future gives a
        // negative gap and goes live as well.
        if (clockMs() / 1000 - target < qint64(kGoLiveWithinSec)) {
            qCInfo(logger::lcPlayer) << "programme seek to live";
            emit goLiveRequested();
            return;
        }
        qCInfo(logger::lcPlayer).noquote() << QStringLiteral("programme timeshift seek targetUtc=%1").arg(target);
        emit timeshiftSeekRequested(target);
        return;
    }
    if (m_dvrPresentation) {
        // The right edge of the window is now. In a window of 86400 s a seek to 82800 lies 3600 s
        // behind and asks for the time one hour ago; a seek to 86380 is only 20 s behind and goes
        // live.
        const double behind = m_dvrWindowSec - seconds;
        if (behind < kGoLiveWithinSec) {
            qCInfo(logger::lcPlayer) << "dvr seek to live";
            emit goLiveRequested();
            return;
        }
        const qint64 target = clockMs() / 1000 - qint64(behind);
        qCInfo(logger::lcPlayer).noquote() << QStringLiteral("dvr timeshift seek targetUtc=%1").arg(target);
        emit timeshiftSeekRequested(target);
        return;
    }
    if (!m_surface || !isFinitePresentation())
        return; // a plain live clock has nothing to seek
    if (m_cards.resumeOverlay() && !m_cards.resumeOverlay()->isHidden())
        m_cards.resumeOverlay()->dismiss();
    qCDebug(logger::lcPlayer).noquote() << QStringLiteral("seek to seconds=%1").arg(seconds);
    // Set at once, so code that reads the position before the surface's next report already sees
    // the target.
    m_position = seconds;
    m_surface->setPosition(seconds);
    emit userSeeked(seconds);
}

void Player::onClockTick()
{
    // The stable time starts at the first frame, in markFirstFrame(); a negative value means it
    // has not started. Short bursts of play between drops therefore do not refill the budget.
    if (m_stablePlayingSinceMs >= 0 && clockMs() - m_stablePlayingSinceMs > kStablePlayMs
        && m_machine.resetReconnectBudget())
        qCDebug(logger::lcPlayer) << "live playback stable, reconnect budget reset";
    if (!m_controlBar || !m_presentationDecided || m_finitePresentation)
        return;
    if (m_dvrPresentation)
        updateDvrClock();
    else
        m_controlBar->setLiveElapsed(double(clockMs() - m_liveStartMs) / 1000.0);
}

void Player::updateDvrClock()
{
    if (!m_controlBar || !m_dvrPresentation)
        return;
    if (isProgrammePresentation()) {
        // The bar shows the programme's own length and the play point within it. The offset is
        // held at 0 if the timeshift stream starts before the programme does.
        if (!m_seekInteraction)
            m_controlBar->updateProgramme(double(m_request.programmeStopUtc - m_request.programmeStartUtc),
                                          std::max(0.0, double(playPointUtc() - m_request.programmeStartUtc)));
        return;
    }
    const qint64 now = clockMs();
    double behind = 0;
    // A channel at the live edge stays 0 behind. At 1700003600, a timeshift from 1700000000 at
    // position 600 is 3000 s behind. While paused the position stands still and the distance grows
    // with each tick, up to the window's length.
    if (m_request.kind == storage::MediaKind::Timeshift && m_request.id >= 1)
        behind = double(now / 1000) - (double(m_request.id) + m_position);
    m_controlBar->updateLiveDvr(m_dvrWindowSec, std::clamp(behind, 0.0, m_dvrWindowSec),
                                double(now - m_liveStartMs) / 1000.0);
}

void Player::handleLiveInterruption()
{
    if (m_shutDown)
        return;
    // Loaded at each interruption, so a changed setting counts from the next drop on. The machine
    // then decides whether an attempt is left and keeps the count that is logged below.
    const LiveReconnectSettings rs = loadLiveReconnectSettings();
    switch (m_machine.interrupt(isLiveStream(), !m_request.url.isEmpty(), rs.enabled, rs.maxAttempts)) {
    case PlaybackMachine::Interruption::Ignored:
        return;
    case PlaybackMachine::Interruption::Disabled:
        qCWarning(logger::lcPlayer) << "live source interrupted, auto-reconnect disabled";
        showLiveSourceClosedError();
        return;
    case PlaybackMachine::Interruption::Exhausted:
        qCWarning(logger::lcPlayer).noquote()
            << QStringLiteral("live reconnect exhausted attempts=%1").arg(m_machine.reconnectAttempts());
        showLiveSourceClosedError();
        return;
    case PlaybackMachine::Interruption::Reconnect:
        break;
    }
    qCWarning(logger::lcPlayer).noquote() << QStringLiteral("live source interrupted, reconnecting attempt=%1 max=%2 delay=%3ms")
                                                  .arg(m_machine.reconnectAttempts())
                                                  .arg(rs.maxAttempts)
                                                  .arg(rs.delayMs);
    setState(PlaybackState(m_machine.next(PlaybackMachine::Event::LiveReconnect, true)));
    updateBufferingOverlay();
    // The generation marks the stream this attempt belongs to. Address, title and options are
    // copied, so the delayed call does not depend on what the request holds by then.
    const qint64 generation = m_machine.generation();
    const QString url = m_request.url;
    const QString title = m_request.title;
    const QStringList options = m_request.mediaOptions;
    QTimer::singleShot(timerInterval(rs.delayMs), this,
                       [this, generation, url, title, options] { reconnectLive(generation, url, title, options); });
}

void Player::reconnectLive(qint64 generation, const QString &url, const QString &title, const QStringList &options)
{
    if (m_shutDown || !m_machine.current(generation) || !isLiveStream())
        return;
    // Goes through the three-argument play(), not the one that takes a context: that one resets
    // the attempt count, and the maximum would then never be reached. It would also decide the
    // resume point again.
    play(url, title, options);
}

void Player::recoverLiveState()
{
    // The machine returns the current state when there is nothing to recover, so this may be
    // called on each presented frame. The log names the state being left, because setState() comes
    // after it.
    const auto to = m_machine.next(PlaybackMachine::Event::LiveRecovered, isLiveStream());
    if (to == m_machine.state())
        return;
    qCDebug(logger::lcPlayer).noquote() << QStringLiteral("live stream recovered state=%1").arg(stateName(state()));
    setState(PlaybackState(to));
}

} // namespace player
