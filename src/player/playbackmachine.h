#pragma once

// The playback state machine without widgets or timers: the eight states and
// the facts kept beside them. The player feeds it the surface's signals and
// its own commands, asks where they lead, and carries out what entering a
// state means (the effects). GUI thread only, like the player.

#include <QtGlobal>

namespace player {

class PlaybackMachine {
public:
    // Numbered as Player::PlaybackState.
    enum State : int { Idle, Connecting, Playing, Paused, Buffering, Stopped, Ended, Error };

    enum class Event {
        Play,            // a new stream (the url form of play)
        PlayingStarted,  // the engine plays
        BufferingOn,
        BufferingOff,
        BufferLow,       // a buffer percentage below 100
        PausedOn,
        PausedOff,
        StreamEnd,       // end of a stream that is not live
        StreamStopped,   // the engine stopped
        EngineError,     // also a live source that closed
        Watchdog,        // no start within the connect time
        Stop,            // the user's stop
        Close,           // close and reset to idle
        LiveRecovered,   // a frame or a start on a live stream after an unasked stop
        LiveReconnect,   // a live interruption with reconnect budget left
    };

    // What entering a state asks of the player, in the order it does them.
    enum Effect : unsigned {
        HideVideo = 1u << 0,        // Ended on a stream that is not live
        EnableTrackDelay = 1u << 1, // Connecting, Playing, Paused, Buffering
        KeepChrome = 1u << 2,       // inactive: the chrome stays (when configured)
        AcquireKeepAwake = 1u << 3,
        ReleaseKeepAwake = 1u << 4,
        HidePoster = 1u << 5,       // Playing, Stopped, Ended, Error
        StartWatchdog = 1u << 6,    // Connecting, Buffering
        StopWatchdog = 1u << 7,
        EnteredPlaying = 1u << 8,   // skip reveal and the end of the opening phase
        ResetStream = 1u << 9,      // inactive
        RestartMode = 1u << 10,     // Stopped, Ended, Error: the play button restarts
    };

    struct Step {
        State from = Idle;
        State to = Idle;
        unsigned effects = 0;
        [[nodiscard]] bool changed() const { return from != to; }
        [[nodiscard]] bool has(Effect e) const { return (effects & e) != 0; }
    };

    // What an interruption of a live stream comes to.
    enum class Interruption { Ignored, Disabled, Exhausted, Reconnect };

    [[nodiscard]] static bool inactive(State s);    // Idle, Stopped, Ended, Error
    [[nodiscard]] static bool activeVideo(State s); // Connecting, Playing, Paused, Buffering
    [[nodiscard]] static bool running(State s);     // Playing, Paused, Buffering

    [[nodiscard]] State state() const { return m_state; }

    // Where e leads from the current state with the current facts; the
    // current state when it leads nowhere. live: the stream counts as live.
    [[nodiscard]] State next(Event e, bool live = false) const;

    // Makes to the state; no effects when it already is.
    Step enter(State to, bool live);

    // --- facts and the commands that change them -------------------------
    [[nodiscard]] bool paused() const { return m_paused; }
    [[nodiscard]] bool buffering() const { return m_buffering; }
    [[nodiscard]] bool endReached() const { return m_endReached; }
    [[nodiscard]] bool userStopped() const { return m_userStopped; }
    [[nodiscard]] bool dispatchPending() const { return m_dispatchPending; }
    [[nodiscard]] qint64 generation() const { return m_generation; }
    [[nodiscard]] bool opening() const { return m_opening; }
    [[nodiscard]] bool openingPending() const { return m_openingPending; }
    [[nodiscard]] bool positionAdvanced() const { return m_positionAdvanced; }
    [[nodiscard]] bool reconnecting() const { return m_reconnecting; }
    [[nodiscard]] int reconnectAttempts() const { return m_reconnectAttempts; }
    [[nodiscard]] bool showsSpinner() const { return m_buffering || m_opening || m_openingPending; }

    // A new stream: waiting for its first picture, nothing paused or ended.
    void beginStream();
    // The engine call is scheduled; answers its generation.
    qint64 scheduleDispatch();
    // The scheduled call of generation may go ahead (not superseded, not stopped).
    bool takeDispatch(qint64 generation);
    // The generation may still act (a reconnect timer): not stopped, not superseded.
    [[nodiscard]] bool current(qint64 generation) const { return !m_userStopped && generation == m_generation; }
    // The user's stop: the pending work of the stream is dropped.
    void stopRequested();

    // The surface's pause flag; ignored while nothing plays. True when taken.
    bool notePaused(bool paused);
    void noteBuffering(bool buffering) { m_buffering = buffering; }
    // The end of a stream that is not live; true when it ends what plays.
    bool noteEndReached();
    // The first picture: the opening of this connection is over.
    void noteFirstFrame();
    void notePositionAdvanced() { m_positionAdvanced = true; }
    // The opening phase may now be reported once: true when it is.
    bool takeOpeningComplete();
    // An error or a timeout: no longer opening or buffering.
    void noteFailure();
    // A position that moved after a resume: stale flags are dropped. True when
    // anything was stale.
    bool resyncAfterResume();
    // The facts of the stream are cleared with it (entering an inactive state).
    void resetStream();

    // A live interruption: reconnect while the budget lasts.
    Interruption interrupt(bool live, bool hasUrl, bool enabled, int maxAttempts);
    // Playback has been stable long enough: the budget is full again.
    bool resetReconnectBudget();
    void resetReconnectAttempts() { m_reconnectAttempts = 0; }

    [[nodiscard]] bool keepAwakeHeld() const { return m_keepAwakeHeld; }
    // The player's last word: answers whether a keep-awake must still be released.
    bool dropKeepAwake();

private:
    State m_state = Idle;
    bool m_paused = false;
    bool m_buffering = false;
    bool m_endReached = false;
    bool m_userStopped = false;
    bool m_dispatchPending = false;
    qint64 m_generation = 0;
    bool m_opening = false;
    bool m_openingPending = false;
    bool m_positionAdvanced = false;
    bool m_reconnecting = false;
    int m_reconnectAttempts = 0;
    bool m_keepAwakeHeld = false;
};

} // namespace player
