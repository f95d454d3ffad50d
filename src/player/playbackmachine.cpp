/*
 * Decides which playback state an event leads to and keeps the facts that choice depends on.
 * next() only answers; enter() makes the move and returns the side effects as a bit mask for the
 * caller to carry out. next() sees only the facts noted before it is asked, so the flags have to
 * be updated first. A generation counter lets a scheduled engine call find out that a newer one or
 * a stop has overtaken it.
 */
#include "player/playbackmachine.h"

namespace player {

bool PlaybackMachine::inactive(State s)
{
    return s == Idle || s == Stopped || s == Ended || s == Error;
}

bool PlaybackMachine::activeVideo(State s)
{
    return s == Connecting || s == Playing || s == Paused || s == Buffering;
}

bool PlaybackMachine::running(State s)
{
    return s == Playing || s == Paused || s == Buffering;
}

PlaybackMachine::State PlaybackMachine::next(Event e, bool live) const
{
    const State s = m_state;
    // The surface's flags change nothing before the stream has started.
    const bool started = !inactive(s) && s != Connecting;
    switch (e) {
    case Event::Play:
        return Connecting;
    case Event::PlayingStarted:
        // Buffering outranks paused: with both flags set the stream goes to Buffering, and
        // BufferingOff then leads on to Paused.
        if (s == Connecting || s == Buffering)
            return m_buffering ? Buffering : (m_paused ? Paused : Playing);
        return s;
    case Event::BufferingOn:
        return started && (s == Playing || s == Paused) ? Buffering : s;
    case Event::BufferingOff:
        return started && s == Buffering ? (m_paused ? Paused : Playing) : s;
    case Event::BufferLow:
        return s == Playing || s == Paused ? Buffering : s;
    case Event::PausedOn:
        return s == Playing || s == Buffering ? Paused : s;
    case Event::PausedOff:
        return s == Paused ? (m_buffering ? Buffering : Playing) : s;
    case Event::StreamEnd:
        return running(s) ? Ended : s;
    case Event::StreamStopped:
        // A live stream that stops without its end having been reached keeps its state here, which
        // leaves room for interrupt() to reconnect.
        return (!live || m_endReached) && running(s) ? Ended : s;
    case Event::EngineError:
        return Error;
    case Event::Watchdog:
        return s == Connecting || s == Buffering ? Error : s;
    case Event::Stop:
        // Stop does not replace Error, so the failure stays visible as the state.
        return s == Idle || s == Error ? s : Stopped;
    case Event::Close:
        return Idle;
    case Event::LiveRecovered:
        if (m_userStopped || m_endReached || !live || (s != Stopped && s != Ended))
            return s;
        return m_paused ? Paused : Playing;
    case Event::LiveReconnect:
        return Buffering;
    }
    return s;
}

PlaybackMachine::Step PlaybackMachine::enter(State to, bool live)
{
    Step step{m_state, to, 0};
    // Entering the current state again must stay without effects, or the watchdog would be
    // restarted by repeated events.
    if (to == m_state)
        return step;
    m_state = to;
    unsigned fx = 0;
    if (to == Ended && !live)
        fx |= HideVideo;
    if (activeVideo(to))
        fx |= EnableTrackDelay;
    if (inactive(to))
        fx |= KeepChrome;
    // The flag pairs each acquire with one release: Playing to Buffering releases, and the way
    // back to Playing acquires again.
    if (to == Playing && !m_keepAwakeHeld) {
        m_keepAwakeHeld = true;
        fx |= AcquireKeepAwake;
    } else if (to != Playing && m_keepAwakeHeld) {
        m_keepAwakeHeld = false;
        fx |= ReleaseKeepAwake;
    }
    if (to == Playing || to == Stopped || to == Ended || to == Error)
        fx |= HidePoster;
    fx |= to == Connecting || to == Buffering ? StartWatchdog : StopWatchdog;
    if (to == Playing) {
        m_positionAdvanced = true;
        fx |= EnteredPlaying;
    }
    if (inactive(to))
        fx |= ResetStream;
    if (to == Stopped || to == Ended || to == Error)
        fx |= RestartMode;
    step.effects = fx;
    return step;
}

// The reconnect count is left alone, so starting a stream does not refill the budget.
void PlaybackMachine::beginStream()
{
    m_userStopped = false;
    m_endReached = false;
    m_reconnecting = false;
    m_opening = true;
    m_openingPending = true;
    m_positionAdvanced = false;
    m_buffering = false;
    m_paused = false;
}

qint64 PlaybackMachine::scheduleDispatch()
{
    m_dispatchPending = true;
    return ++m_generation;
}

bool PlaybackMachine::takeDispatch(qint64 generation)
{
    if (!current(generation))
        return false;
    m_dispatchPending = false;
    return true;
}

void PlaybackMachine::stopRequested()
{
    // Raising the generation outdates the scheduled call: if 3 was pending, the counter is now 4
    // and takeDispatch(3) answers false.
    ++m_generation;
    m_dispatchPending = false;
    m_openingPending = false;
    m_userStopped = true;
    m_opening = false;
    m_buffering = false;
    m_paused = false;
}

bool PlaybackMachine::notePaused(bool paused)
{
    if (inactive(m_state) || m_state == Connecting)
        return false;
    m_paused = paused;
    return true;
}

bool PlaybackMachine::noteEndReached()
{
    if (!running(m_state))
        return false;
    m_endReached = true;
    return true;
}

void PlaybackMachine::noteFirstFrame()
{
    m_opening = false;
    m_reconnecting = false;
}

bool PlaybackMachine::takeOpeningComplete()
{
    // The pending flag is cleared on success, so one opening is reported once, and only after
    // picture, buffer and position are all there.
    if (!m_openingPending || m_opening || m_buffering || !m_positionAdvanced)
        return false;
    m_openingPending = false;
    return true;
}

void PlaybackMachine::noteFailure()
{
    m_opening = false;
    m_openingPending = false;
    m_buffering = false;
}

bool PlaybackMachine::resyncAfterResume()
{
    // Read before the flags are cleared, otherwise the answer would be lost.
    const bool wasStale = m_opening || m_buffering;
    m_opening = false;
    m_buffering = false;
    if (!m_positionAdvanced) {
        m_positionAdvanced = true;
        return true;
    }
    return wasStale;
}

void PlaybackMachine::resetStream()
{
    // m_userStopped and m_endReached survive, because next() still needs them to judge
    // LiveRecovered from Stopped or Ended.
    m_opening = false;
    m_openingPending = false;
    m_positionAdvanced = false;
    m_buffering = false;
}

PlaybackMachine::Interruption PlaybackMachine::interrupt(bool live, bool hasUrl, bool enabled, int maxAttempts)
{
    // m_reconnecting and m_opening keep several signals of one interruption from each using up an
    // attempt.
    if (m_userStopped || !live || m_reconnecting || m_opening || m_state == Error || !hasUrl)
        return Interruption::Ignored;
    if (!enabled)
        return Interruption::Disabled;
    // With maxAttempts 3, three calls can answer Reconnect and the next one answers Exhausted
    // until the count is reset.
    if (m_reconnectAttempts >= maxAttempts)
        return Interruption::Exhausted;
    m_reconnecting = true;
    ++m_reconnectAttempts;
    m_opening = true;
    m_openingPending = true;
    return Interruption::Reconnect;
}

bool PlaybackMachine::resetReconnectBudget()
{
    if (m_reconnectAttempts == 0 || m_state != Playing)
        return false;
    m_reconnectAttempts = 0;
    return true;
}

bool PlaybackMachine::dropKeepAwake()
{
    const bool held = m_keepAwakeHeld;
    m_keepAwakeHeld = false;
    return held;
}

} // namespace player
