// The playback state machine on its own: every (state, event) pair that
// matters with the facts that guard it, and the effects of the state it
// enters; then the facts beside the state (dispatch generations, the opening
// phase, the live reconnect budget, keep-awake). No widget, no event loop.

#include "player/playbackmachine.h"

#include <QtTest>

using player::PlaybackMachine;
using State = PlaybackMachine::State;
using Event = PlaybackMachine::Event;

// Both enums travel through the data columns as QVariant, so they must be declared as metatypes.
// The macro has to stand outside any namespace and ahead of the first addColumn or QFETCH that
// uses the type.
Q_DECLARE_METATYPE(PlaybackMachine::State)
Q_DECLARE_METATYPE(PlaybackMachine::Event)

namespace {

using M = PlaybackMachine;

// Facts as letters: b buffering, p paused, e end reached, u stopped by the user.
PlaybackMachine machineIn(State state, const QString &facts, bool live)
{
    // A pause or an end is taken only while something runs, as pausedAndBufferingFacts() shows, so
    // the machine passes through Playing to collect p and e before it moves on to the state asked
    // for. Noting them after enter(Stopped) would leave the facts unset.
    PlaybackMachine m;
    m.beginStream();
    if (facts.contains('u'))
        m.stopRequested();
    m.enter(M::Playing, live);
    if (facts.contains('e'))
        m.noteEndReached();
    if (facts.contains('p'))
        m.notePaused(true);
    m.enter(state, live);
    if (facts.contains('b'))
        m.noteBuffering(true);
    return m;
}

// Turns an effect mask into names joined with '|', in table order, so a failed comparison reads as
// words: EnableTrackDelay and StopWatchdog give "EnableTrackDelay|StopWatchdog", and 0 gives an
// empty text. A bit without an entry in the table is dropped silently, so a new effect must be
// added here before the state table can check it.
QString effectNames(unsigned effects)
{
    static const std::pair<unsigned, const char *> names[] = {
        {M::HideVideo, "HideVideo"},           {M::EnableTrackDelay, "EnableTrackDelay"},
        {M::KeepChrome, "KeepChrome"},         {M::AcquireKeepAwake, "AcquireKeepAwake"},
        {M::ReleaseKeepAwake, "ReleaseKeepAwake"}, {M::HidePoster, "HidePoster"},
        {M::StartWatchdog, "StartWatchdog"},   {M::StopWatchdog, "StopWatchdog"},
        {M::EnteredPlaying, "EnteredPlaying"}, {M::ResetStream, "ResetStream"},
        {M::RestartMode, "RestartMode"}};
    QStringList out;
    for (const auto &[bit, name] : names)
        if (effects & bit)
            out << QString::fromLatin1(name);
    return out.join('|');
}

// The effects of entering each state, as the player carries them out.
constexpr unsigned kToPlaying = M::EnableTrackDelay | M::AcquireKeepAwake | M::HidePoster | M::StopWatchdog | M::EnteredPlaying;
constexpr unsigned kToPaused = M::EnableTrackDelay | M::StopWatchdog;
// Buffering and Connecting are the states that wait for the engine, so both start the watchdog;
// the other entry sets stop it.
constexpr unsigned kToBuffering = M::EnableTrackDelay | M::StartWatchdog;
constexpr unsigned kToConnecting = M::EnableTrackDelay | M::StartWatchdog;
// Going to Idle has just these effects. The poster is left alone and the restart mode is not
// touched, unlike in the set below.
constexpr unsigned kToInactive = M::KeepChrome | M::StopWatchdog | M::ResetStream;
// Shared by Stopped, Ended and Error. A movie that reaches Ended adds HideVideo on top; a live
// stream that ends does not.
constexpr unsigned kToStopped = kToInactive | M::HidePoster | M::RestartMode;
// Added to a row only when it starts in Playing, the one state that holds keep-awake. From Paused
// or Buffering the reference is already gone, and a second release would upset the balance.
constexpr unsigned kLeavePlaying = M::ReleaseKeepAwake;

} // namespace

// Each test builds its own machine and calls it directly, so the functions do not depend on their
// order.
class TestPlaybackMachine : public QObject {
    Q_OBJECT

private slots:
    void stateTable_data()
    {
        QTest::addColumn<State>("from");
        QTest::addColumn<QString>("facts");
        QTest::addColumn<bool>("live");
        QTest::addColumn<Event>("event");
        QTest::addColumn<State>("to");
        QTest::addColumn<unsigned>("effects");

        QTest::newRow("idle, play") << M::Idle << "" << false << Event::Play << M::Connecting << kToConnecting;
        QTest::newRow("error, play") << M::Error << "" << false << Event::Play << M::Connecting << kToConnecting;
        QTest::newRow("playing, play") << M::Playing << "" << true << Event::Play << M::Connecting
                                       << (kToConnecting | kLeavePlaying);
        // Rows whose state does not change expect 0: a second play during Connecting must not
        // restart the watchdog or repeat any other effect.
        QTest::newRow("connecting, play: no second entry") << M::Connecting << "" << false << Event::Play << M::Connecting << 0u;

        QTest::newRow("connecting, started") << M::Connecting << "" << false << Event::PlayingStarted << M::Playing << kToPlaying;
        // A start report does not always lead to Playing. A noted buffering or pause picks the
        // state instead, and then no keep-awake is taken.
        QTest::newRow("connecting, started while buffering")
            << M::Connecting << "b" << false << Event::PlayingStarted << M::Buffering << kToBuffering;
        QTest::newRow("connecting, started while paused")
            << M::Connecting << "p" << false << Event::PlayingStarted << M::Paused << kToPaused;
        QTest::newRow("buffering, started") << M::Buffering << "" << false << Event::PlayingStarted << M::Playing << kToPlaying;
        QTest::newRow("playing, started again") << M::Playing << "" << false << Event::PlayingStarted << M::Playing << 0u;
        QTest::newRow("stopped, started") << M::Stopped << "" << false << Event::PlayingStarted << M::Stopped << 0u;

        QTest::newRow("playing, buffering on") << M::Playing << "b" << false << Event::BufferingOn << M::Buffering
                                               << (kToBuffering | kLeavePlaying);
        // With both facts set, BufferingOn wins over the pause. The pause stays noted, so the end
        // of buffering leads back to Paused, as a row below shows.
        QTest::newRow("paused, buffering on") << M::Paused << "pb" << false << Event::BufferingOn << M::Buffering << kToBuffering;
        // During Connecting the state holds and only the fact is kept, to be used when
        // PlayingStarted arrives.
        QTest::newRow("connecting, buffering on") << M::Connecting << "b" << false << Event::BufferingOn << M::Connecting << 0u;
        QTest::newRow("ended, buffering on") << M::Ended << "b" << false << Event::BufferingOn << M::Ended << 0u;
        QTest::newRow("buffering, buffering off") << M::Buffering << "" << false << Event::BufferingOff << M::Playing << kToPlaying;
        QTest::newRow("buffering, buffering off while paused")
            << M::Buffering << "p" << false << Event::BufferingOff << M::Paused << kToPaused;
        QTest::newRow("connecting, buffering off") << M::Connecting << "" << false << Event::BufferingOff << M::Connecting << 0u;

        QTest::newRow("playing, low buffer") << M::Playing << "" << false << Event::BufferLow << M::Buffering
                                             << (kToBuffering | kLeavePlaying);
        QTest::newRow("paused, low buffer") << M::Paused << "p" << false << Event::BufferLow << M::Buffering << kToBuffering;
        QTest::newRow("connecting, low buffer") << M::Connecting << "" << false << Event::BufferLow << M::Connecting << 0u;

        QTest::newRow("playing, paused on") << M::Playing << "p" << false << Event::PausedOn << M::Paused
                                            << (kToPaused | kLeavePlaying);
        QTest::newRow("buffering, paused on") << M::Buffering << "p" << false << Event::PausedOn << M::Paused << kToPaused;
        QTest::newRow("paused, paused off") << M::Paused << "" << false << Event::PausedOff << M::Playing << kToPlaying;
        QTest::newRow("paused, paused off while buffering")
            << M::Paused << "b" << false << Event::PausedOff << M::Buffering << kToBuffering;

        QTest::newRow("playing movie, end") << M::Playing << "e" << false << Event::StreamEnd << M::Ended
                                            << (kToStopped | M::HideVideo | kLeavePlaying);
        // StreamEnd leaves the machine in Connecting. The player's own table expects Error for a
        // movie that ends this early, so that outcome does not come from this event.
        QTest::newRow("connecting movie, end") << M::Connecting << "" << false << Event::StreamEnd << M::Connecting << 0u;
        QTest::newRow("paused movie, engine stopped") << M::Paused << "p" << false << Event::StreamStopped << M::Ended
                                                      << (kToStopped | M::HideVideo);
        // For live, a stopped engine is not yet an end: without e the state holds, which leaves
        // room for a reconnect; with e it goes to Ended. The movie row above ends without needing
        // e.
        QTest::newRow("playing live, engine stopped") << M::Playing << "" << true << Event::StreamStopped << M::Playing << 0u;
        QTest::newRow("playing live, stopped after its end")
            << M::Playing << "e" << true << Event::StreamStopped << M::Ended << (kToStopped | kLeavePlaying);
        QTest::newRow("stopped movie, engine stopped") << M::Stopped << "" << false << Event::StreamStopped << M::Stopped << 0u;

        QTest::newRow("playing, engine error") << M::Playing << "" << false << Event::EngineError << M::Error
                                               << (kToStopped | kLeavePlaying);
        QTest::newRow("connecting, engine error") << M::Connecting << "" << false << Event::EngineError << M::Error << kToStopped;
        QTest::newRow("error, engine error") << M::Error << "" << false << Event::EngineError << M::Error << 0u;

        // The watchdog counts only while waiting. A trip that arrives after Playing or Paused was
        // entered must not turn a working stream into an error.
        QTest::newRow("connecting, watchdog") << M::Connecting << "" << false << Event::Watchdog << M::Error << kToStopped;
        QTest::newRow("buffering, watchdog") << M::Buffering << "" << false << Event::Watchdog << M::Error << kToStopped;
        QTest::newRow("playing, watchdog") << M::Playing << "" << false << Event::Watchdog << M::Playing << 0u;
        QTest::newRow("paused, watchdog") << M::Paused << "p" << false << Event::Watchdog << M::Paused << 0u;

        QTest::newRow("playing, stop") << M::Playing << "" << false << Event::Stop << M::Stopped << (kToStopped | kLeavePlaying);
        QTest::newRow("connecting, stop") << M::Connecting << "" << false << Event::Stop << M::Stopped << kToStopped;
        QTest::newRow("ended, stop") << M::Ended << "" << false << Event::Stop << M::Stopped << kToStopped;
        // Idle and Error ignore Stop, which keeps an error on show, while Ended does move on to
        // Stopped.
        QTest::newRow("idle, stop") << M::Idle << "" << false << Event::Stop << M::Idle << 0u;
        QTest::newRow("error, stop") << M::Error << "" << false << Event::Stop << M::Error << 0u;

        QTest::newRow("ended, close") << M::Ended << "" << false << Event::Close << M::Idle << kToInactive;
        QTest::newRow("playing, close") << M::Playing << "" << false << Event::Close << M::Idle << (kToInactive | kLeavePlaying);
        QTest::newRow("idle, close") << M::Idle << "" << false << Event::Close << M::Idle << 0u;

        // Recovery is for a live stream that stopped or ended by itself. A user's stop (u) and a
        // reached end (e) each veto it, and so do a movie and the Error state.
        QTest::newRow("stopped live, recovered") << M::Stopped << "" << true << Event::LiveRecovered << M::Playing << kToPlaying;
        QTest::newRow("ended live, recovered while paused")
            << M::Ended << "p" << true << Event::LiveRecovered << M::Paused << kToPaused;
        QTest::newRow("stopped live, stopped by the user")
            << M::Stopped << "u" << true << Event::LiveRecovered << M::Stopped << 0u;
        QTest::newRow("ended live, its end reached") << M::Ended << "e" << true << Event::LiveRecovered << M::Ended << 0u;
        QTest::newRow("stopped movie, recovered") << M::Stopped << "" << false << Event::LiveRecovered << M::Stopped << 0u;
        QTest::newRow("error live, recovered") << M::Error << "" << true << Event::LiveRecovered << M::Error << 0u;

        QTest::newRow("playing live, reconnect") << M::Playing << "" << true << Event::LiveReconnect << M::Buffering
                                                 << (kToBuffering | kLeavePlaying);
    }

    void stateTable()
    {
        QFETCH(State, from);
        QFETCH(QString, facts);
        QFETCH(bool, live);
        QFETCH(Event, event);
        QFETCH(State, to);
        QFETCH(unsigned, effects);
        PlaybackMachine m = machineIn(from, facts, live);
        QCOMPARE(m.state(), from);
        const State next = m.next(event, live);
        QCOMPARE(m.state(), from); // asking changes nothing
        QCOMPARE(next, to);
        // next() only answers; enter() makes the move and returns the effects, worked out from the
        // state left as well as the one entered. Playing to Paused gives kToPaused |
        // kLeavePlaying, while Buffering to Paused gives kToPaused alone.
        const PlaybackMachine::Step step = m.enter(next, live);
        QCOMPARE(step.from, from);
        QCOMPARE(step.to, to);
        QCOMPARE(step.changed(), from != to);
        QCOMPARE(effectNames(step.effects), effectNames(effects));
        QCOMPARE(m.state(), to);
        QCOMPARE(m.keepAwakeHeld(), to == M::Playing);
        if (to == M::Playing)
            QVERIFY(m.positionAdvanced());
    }

    void pausedAndBufferingFacts()
    {
        PlaybackMachine m;
        m.beginStream();
        m.enter(M::Connecting, false);
        QVERIFY(!m.notePaused(true)); // nothing plays yet: not taken
        QVERIFY(!m.paused());
        m.enter(M::Playing, false);
        QVERIFY(m.notePaused(true));
        QVERIFY(m.paused());
        QVERIFY(m.noteEndReached()); // running: it ends
        QVERIFY(m.endReached());
        m.enter(M::Stopped, false);
        // Once stopped, the pause cannot be changed either way: the refused call leaves paused()
        // true until beginStream() clears it.
        QVERIFY(!m.notePaused(false));
        QVERIFY(m.paused());
        QVERIFY(!m.noteEndReached()); // not running: nothing ends

        // A new stream starts clean.
        m.noteBuffering(true);
        m.beginStream();
        QVERIFY(!m.paused() && !m.buffering() && !m.endReached() && !m.userStopped());
        QVERIFY(m.opening() && m.openingPending() && !m.positionAdvanced());
        QVERIFY(m.showsSpinner());
    }

    void dispatchGenerations()
    {
        PlaybackMachine m;
        m.beginStream();
        // Each call hands out a new number and outdates the earlier ones. A refused take leaves
        // the pending request in place, and a number that was taken stays current for later
        // checks.
        const qint64 first = m.scheduleDispatch();
        const qint64 second = m.scheduleDispatch();
        const qint64 third = m.scheduleDispatch();
        QVERIFY(m.dispatchPending());
        QVERIFY(!m.takeDispatch(first));
        QVERIFY(!m.takeDispatch(second));
        QVERIFY(m.dispatchPending());
        QVERIFY(m.takeDispatch(third)); // only the last of several reaches the engine
        QVERIFY(!m.dispatchPending());
        QVERIFY(m.current(third));

        // A stop within the delay cancels the request and any reconnect of it.
        const qint64 fourth = m.scheduleDispatch();
        m.stopRequested();
        QVERIFY(!m.dispatchPending());
        QVERIFY(!m.takeDispatch(fourth));
        // After a stop even the newest generation is not current, so delayed work that carries an
        // older number can tell that it is out of date.
        QVERIFY(!m.current(m.generation()));
        QVERIFY(m.userStopped());
        QVERIFY(!m.opening() && !m.openingPending() && !m.showsSpinner());
    }

    void openingPhaseReportedOnce_data()
    {
        QTest::addColumn<bool>("frame");
        QTest::addColumn<bool>("buffering");
        QTest::addColumn<bool>("advanced");
        QTest::addColumn<bool>("complete");
        // The opening is complete only with a frame shown, no buffering and a moved position. Each
        // row after this one takes away one of the three.
        QTest::newRow("frame, advanced") << true << false << true << true;
        QTest::newRow("no frame yet") << false << false << true << false;
        QTest::newRow("still buffering") << true << true << true << false;
        QTest::newRow("position not moved") << true << false << false << false;
    }

    void openingPhaseReportedOnce()
    {
        QFETCH(bool, frame);
        QFETCH(bool, buffering);
        QFETCH(bool, advanced);
        QFETCH(bool, complete);
        PlaybackMachine m;
        m.beginStream();
        if (frame)
            m.noteFirstFrame();
        m.noteBuffering(buffering);
        if (advanced)
            m.notePositionAdvanced();
        // Completion is handed out once: the first true clears the pending mark and a second call
        // gives false. While a condition is missing the mark stays, so a later call can still
        // succeed.
        QCOMPARE(m.takeOpeningComplete(), complete);
        if (complete)
            QVERIFY(!m.takeOpeningComplete());
        QCOMPARE(m.openingPending(), !complete);
    }

    void resyncAfterResume()
    {
        PlaybackMachine m;
        m.beginStream();
        // True means that something stale was found and cleared: here the unmoved position,
        // further down a leftover buffering fact.
        QVERIFY(m.resyncAfterResume()); // the position had not advanced
        QVERIFY(m.positionAdvanced() && !m.opening());
        QVERIFY(!m.resyncAfterResume()); // nothing stale any more
        m.noteBuffering(true);
        QVERIFY(m.resyncAfterResume());
        QVERIFY(!m.buffering());
    }

    void liveReconnectBudget()
    {
        PlaybackMachine m;
        m.beginStream();
        m.noteFirstFrame();
        m.enter(M::Playing, true);
        // The arguments are live, has an address, reconnecting enabled, and the limit of attempts.
        // A refused interruption uses up nothing, so the count below is still 0.
        QCOMPARE(m.interrupt(false, true, true, 3), M::Interruption::Ignored); // not live
        QCOMPARE(m.interrupt(true, false, true, 3), M::Interruption::Ignored); // no url
        QCOMPARE(m.interrupt(true, true, false, 3), M::Interruption::Disabled);
        QCOMPARE(m.reconnectAttempts(), 0);

        // With a limit of 2 the first two interruptions give Reconnect and the counts 1 and 2, and
        // the third gives Exhausted. The frame in between ends the reconnection but does not give
        // the attempt back.
        for (int attempt = 1; attempt <= 2; ++attempt) {
            QCOMPARE(m.interrupt(true, true, true, 2), M::Interruption::Reconnect);
            QCOMPARE(m.reconnectAttempts(), attempt);
            QVERIFY(m.reconnecting() && m.opening() && m.openingPending());
            // A second interruption while reconnecting is the same one.
            QCOMPARE(m.interrupt(true, true, true, 2), M::Interruption::Ignored);
            m.noteFirstFrame(); // the reconnection plays
            QVERIFY(!m.reconnecting());
        }
        QCOMPARE(m.interrupt(true, true, true, 2), M::Interruption::Exhausted);

        // Stable playing fills the budget again, only while playing.
        m.enter(M::Buffering, true);
        QVERIFY(!m.resetReconnectBudget());
        m.enter(M::Playing, true);
        QVERIFY(m.resetReconnectBudget());
        QCOMPARE(m.reconnectAttempts(), 0);
        QVERIFY(!m.resetReconnectBudget());

        m.enter(M::Error, true);
        QCOMPARE(m.interrupt(true, true, true, 2), M::Interruption::Ignored);
        m.stopRequested();
        m.enter(M::Stopped, true);
        QCOMPARE(m.interrupt(true, true, true, 2), M::Interruption::Ignored);
    }

    void keepAwakeBalanced()
    {
        PlaybackMachine m;
        QVERIFY(m.enter(M::Playing, false).has(M::AcquireKeepAwake));
        QVERIFY(!m.enter(M::Playing, false).has(M::AcquireKeepAwake)); // no second reference
        const auto paused = m.enter(M::Paused, false);
        QVERIFY(paused.has(M::ReleaseKeepAwake));
        // The reference went on the way to Paused, so moving on to Buffering must not release it
        // again.
        QVERIFY(!m.enter(M::Buffering, false).has(M::ReleaseKeepAwake));
        m.enter(M::Playing, false);
        // Gives the reference back without a change of state, and returns true only if one was
        // held, so it cannot be released twice.
        QVERIFY(m.dropKeepAwake());
        QVERIFY(!m.dropKeepAwake());
        QVERIFY(!m.keepAwakeHeld());
    }
};

// This main creates no application object. That is enough for a machine without widgets, timers or
// events; a test that needs those cannot run under it.
QTEST_APPLESS_MAIN(TestPlaybackMachine)
#include "tst_playbackmachine.moc"
