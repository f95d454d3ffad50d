/*
 * Drives a Player against a fake engine and checks live reconnects, seeks in live, archive and
 * finite streams, and which time line is shown. A case first stores any settings or request fields
 * it needs, then builds the rig, starts a request and reports the first picture. From there it
 * emits engine or control-bar signals by hand and compares the player's state, its outgoing
 * signals and the calls recorded by the engine. Counts and marks are taken just before the action,
 * so only what follows it is judged.
 */
#include "behaviourrig.h"

#include "ovui/kit/tabbar.h"
#include "player/overlays/playererroroverlay.h"
#include "player/overlays/videosettingsoverlay.h"
#include "player/playeractionmenu.h"
#include "player/playercontrolbar.h"
#include "settings/keys/player.h"
#include "support/logcapture.h"
#include "support/widgettestenv.h"
#include "theme/theme.h"

#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTimer>

using orvanto::test::BehaviourRig;
using orvanto::test::FakeVideoEngine;
using orvanto::test::LogCapture;
using orvanto::test::playRequest;
using player::Player;

namespace {

constexpr qint64 kNowSec = 1'800'000'000;

// Writes only the values that are valid, so QVariant() leaves its key unset and lets the player's
// default apply. QVariant(0) and QVariant(false) are valid and are written, which is how the table
// tells "zero" from "not set".
void storeReconnect(const QVariant &enabled, const QVariant &maxAttempts, const QVariant &delayMs)
{
    QSettings s;
    if (enabled.isValid())
        s.setValue(QLatin1StringView(settings::player::kLiveReconnectEnabled), enabled);
    if (maxAttempts.isValid())
        s.setValue(QLatin1StringView(settings::player::kLiveReconnectMaxAttempts), maxAttempts);
    if (delayMs.isValid())
        s.setValue(QLatin1StringView(settings::player::kLiveReconnectDelayMs), delayMs);
}

// The live source drops while the engine no longer plays.
void dropSource(FakeVideoEngine *engine)
{
    // Cleared before the signal, because a directly connected slot runs inside the emit and would
    // otherwise still find the engine playing. reconnectBudget() checks the state right after this
    // returns, with no event loop in between.
    engine->playing = false;
    emit engine->streamStopped();
}

QStringList reconnectLines(const LogCapture &log)
{
    return log.messages("player").filter(QStringLiteral("live source interrupted, reconnecting"));
}

} // namespace

class TestPlayerLive : public orvanto::test::BehaviourTestCase {
    Q_OBJECT

private slots:
    void reconnectBudget_data();
    void reconnectBudget();
    void stablePlayGivesBudgetBack();
    void replayWithoutPictureEndsByWatchdog();
    void reconnectKeepsOpenCards();
    void staleReconnectDropped_data();
    void staleReconnectDropped();
    void dvrSeeks_data();
    void dvrSeeks();
    void replayedProgrammeHasItsOwnTimeLine_data();
    void replayedProgrammeHasItsOwnTimeLine();
    void presentation_data();
    void presentation();
    void pendingSeekWaitsForSeekable();
    void finiteAndLiveSeeks();

};

// The rows pin the ranges the stored values are held to: 1 to 10 attempts and a delay of 500 to
// 10000 ms. Values outside are moved to the nearer end, so 0 becomes 1 and 20000 becomes 10000,
// instead of falling back to the defaults of 3 and 1500.
void TestPlayerLive::reconnectBudget_data()
{
    QTest::addColumn<QVariant>("enabled");
    QTest::addColumn<QVariant>("maxAttempts");
    QTest::addColumn<QVariant>("delayMs");
    QTest::addColumn<int>("attempts");  // replays before the error
    QTest::addColumn<QString>("limits"); // "max=.. delay=..ms" of each attempt line
    QTest::newRow("defaults") << QVariant() << QVariant() << QVariant() << 3 << "max=3 delay=1500ms";
    QTest::newRow("max 0 is 1") << QVariant() << QVariant(0) << QVariant() << 1 << "max=1 delay=1500ms";
    QTest::newRow("max 50 is 10") << QVariant() << QVariant(50) << QVariant(600) << 10 << "max=10 delay=600ms";
    QTest::newRow("delay 100 is 500") << QVariant() << QVariant(2) << QVariant(100) << 2 << "max=2 delay=500ms";
    QTest::newRow("delay 20000 is 10000") << QVariant() << QVariant(1) << QVariant(20000) << 1
                                          << "max=1 delay=10000ms";
    QTest::newRow("disabled") << QVariant(false) << QVariant() << QVariant() << 0 << "";
}

void TestPlayerLive::reconnectBudget()
{
    QFETCH(QVariant, enabled);
    QFETCH(QVariant, maxAttempts);
    QFETCH(QVariant, delayMs);
    QFETCH(int, attempts);
    QFETCH(QString, limits);
    storeReconnect(enabled, maxAttempts, delayMs);
    LogCapture log;
    BehaviourRig rig(Player::Config::livePreset());
    QVERIFY(rig.start(playRequest(QStringLiteral("http://example.test/live/1.ts"), 0)));
    rig.picture();
    QCOMPARE(rig.player->state(), Player::Playing);

    // Each drop within the budget waits, then replays the same address.
    for (int attempt = 1; attempt <= attempts; ++attempt) {
        const int before = rig.opens();
        dropSource(rig.engine);
        // Checked without running the event loop: the drop itself has to move the player to
        // Buffering and use up one attempt. Connecting follows only once the delay has passed and
        // the address is opened again.
        QCOMPARE(rig.player->state(), Player::Buffering);
        QVERIFY(rig.player->isReconnecting());
        QCOMPARE(rig.player->reconnectAttempts(), attempt);
        QVERIFY(rig.reopened(before));
        QVERIFY(rig.engine->calls().constLast().startsWith(QStringLiteral("open(http://example.test/live/1.ts, ")));
        QCOMPARE(rig.player->state(), Player::Connecting);
        // The replay must show a picture before the next drop, since a drop during opening is not
        // retried, as replayWithoutPictureEndsByWatchdog() shows.
        rig.picture();
    }
    const QStringList lines = reconnectLines(log);
    QCOMPARE(lines.size(), attempts);
    for (int i = 0; i < lines.size(); ++i)
        QVERIFY2(lines.at(i).endsWith(QStringLiteral("attempt=%1 %2").arg(i + 1).arg(limits)), qPrintable(lines.at(i)));

    // The next drop ends it.
    const int before = rig.opens();
    // For the defaults this is the fourth drop, for the disabled row the first. The error is set
    // at once, without another delay.
    dropSource(rig.engine);
    QCOMPARE(rig.player->state(), Player::Error);
    QCOMPARE(rig.player->errorOverlay()->detail(), QStringLiteral("The live source closed the connection."));
    QCOMPARE(rig.player->errorOverlay()->title(), QStringLiteral("Could not play stream"));
    QVERIFY(rig.engine->calls().contains(QStringLiteral("stop()")));
    // Delays run at a hundredth of their length here, so even the longest, 10000 ms, would fire
    // after 100 ms; an open that wrongly came late would be counted by the next check.
    QTest::qWait(120);
    QCOMPARE(rig.opens(), before);
    const QStringList warnings = log.messages("player");
    // QStringList::contains() compares whole messages, so the attempt count has to match exactly.
    // The disabled row expects a message of its own.
    QVERIFY(attempts == 0 ? warnings.contains(QStringLiteral("live source interrupted, auto-reconnect disabled"))
                          : warnings.contains(QStringLiteral("live reconnect exhausted attempts=%1").arg(attempts)));
}

void TestPlayerLive::stablePlayGivesBudgetBack()
{
    storeReconnect(QVariant(), QVariant(2), QVariant());
    BehaviourRig rig(Player::Config::livePreset());
    QVERIFY(rig.start(playRequest(QStringLiteral("http://example.test/live/2.ts"), 0)));
    rig.picture();
    for (int i = 0; i < 2; ++i) {
        const int before = rig.opens();
        dropSource(rig.engine);
        QVERIFY(rig.reopened(before));
        rig.picture();
    }
    // Both replays showed a picture, yet the count stays: a picture alone does not give attempts
    // back, or a source that drops every few seconds would be retried without end.
    QCOMPARE(rig.player->reconnectAttempts(), 2);

    // Ten seconds is not yet more than ten seconds of stable play.
    orvanto::test::testNowMs() += 10000;
    // The clock is moved by hand; this wait only lets pending timers run, so that a reset at
    // exactly 10000 ms would be seen.
    QTest::qWait(60);
    QCOMPARE(rig.player->reconnectAttempts(), 2);
    orvanto::test::testNowMs() += 500;
    QTRY_COMPARE(rig.player->reconnectAttempts(), 0);

    // The budget counts from zero again.
    const int before = rig.opens();
    // Without the reset this would be the third drop against a budget of two and would end in the
    // error state.
    dropSource(rig.engine);
    QCOMPARE(rig.player->reconnectAttempts(), 1);
    QVERIFY(rig.reopened(before));
}

void TestPlayerLive::replayWithoutPictureEndsByWatchdog()
{
    BehaviourRig rig(Player::Config::livePreset());
    QVERIFY(rig.start(playRequest(QStringLiteral("http://example.test/live/3.ts"), 0)));
    rig.picture();
    const int before = rig.opens();
    dropSource(rig.engine);
    QVERIFY(rig.reopened(before));
    // The replay never starts; a drop while it is still opening is not retried.
    dropSource(rig.engine);
    // Still 1: the drop during opening uses no attempt, although two of the default three are
    // left.
    QCOMPARE(rig.player->reconnectAttempts(), 1);
    QTRY_COMPARE(rig.player->state(), Player::Error);
    // The title tells the two endings apart: a spent budget says "Could not play stream" instead.
    QCOMPARE(rig.player->errorOverlay()->title(), QStringLiteral("Stream did not start"));
    QCOMPARE(rig.opens(), before + 1);
}

void TestPlayerLive::staleReconnectDropped_data()
{
    QTest::addColumn<QString>("then");
    QTest::newRow("another channel") << "play";
    QTest::newRow("user stop") << "stop";
    QTest::newRow("close") << "close";
}

// Leaves a replay pending and then does what makes it pointless. The replay must come to nothing
// in each case, or it would pull the user back to the old channel.
void TestPlayerLive::staleReconnectDropped()
{
    QFETCH(QString, then);
    storeReconnect(QVariant(), QVariant(), QVariant(10000)); // 100 ms at the test's time scale
    BehaviourRig rig(Player::Config::livePreset());
    QVERIFY(rig.start(playRequest(QStringLiteral("http://example.test/live/old.ts"), 0)));
    rig.picture();
    dropSource(rig.engine);
    QVERIFY(rig.player->isReconnecting());
    if (then == QLatin1String("play")) {
        QVERIFY(rig.start(playRequest(QStringLiteral("http://example.test/live/new.ts"), 0)));
        QCOMPARE(rig.player->reconnectAttempts(), 0);
    } else if (then == QLatin1String("stop")) {
        rig.player->stop();
    } else {
        rig.player->close();
    }
    const int mark = rig.mark();
    // More than twice the scaled delay of 100 ms, so the old replay would have happened by now.
    // Only opens of the old address count, since the new channel may well open its own.
    QTest::qWait(250);
    QCOMPARE(rig.callsSince(mark).filter(QStringLiteral("open(http://example.test/live/old.ts")).size(), 0);
}

// The bar's window ends at live, so a seek asks for now minus (window - seek): 3600 on a window of
// 86400 is 82800 s back. Less than 30 s back counts as live, which the rows at 29 and 30 pin from
// both sides. The window stays one day whether the archive length is 0, 1 or 7 days.
void TestPlayerLive::dvrSeeks_data()
{
    QTest::addColumn<int>("archiveDays");
    QTest::addColumn<double>("seek");       // seconds on the bar's window
    QTest::addColumn<double>("window");
    QTest::addColumn<qlonglong>("target");  // timeshift UTC second; 0: go live
    QTest::newRow("45 s back") << 1 << 86400.0 - 45 << 86400.0 << qlonglong(kNowSec - 45);
    QTest::newRow("29 s back goes live") << 1 << 86400.0 - 29 << 86400.0 << qlonglong(0);
    QTest::newRow("30 s back is a timeshift") << 1 << 86400.0 - 30 << 86400.0 << qlonglong(kNowSec - 30);
    QTest::newRow("7 days still one day") << 7 << 0.0 << 86400.0 << qlonglong(kNowSec - 86400);
    QTest::newRow("no archive length, one day") << 0 << 3600.0 << 86400.0 << qlonglong(kNowSec - 82800);
}

void TestPlayerLive::dvrSeeks()
{
    QFETCH(int, archiveDays);
    QFETCH(double, seek);
    QFETCH(double, window);
    QFETCH(qlonglong, target);
    BehaviourRig rig(Player::Config::livePreset());
    player::PlaybackContext c = playRequest(QStringLiteral("http://example.test/live/dvr.ts"), 0);
    c.liveDvr = true;
    c.archiveDays = archiveDays;
    QVERIFY(rig.start(c));
    rig.picture();
    QTRY_VERIFY(rig.player->isPresentationDecided()); // the live decision, 1.5 s without a duration
    QVERIFY(rig.player->isDvrPresentation());
    QCOMPARE(rig.player->dvrWindowSec(), window);

    QSignalSpy live(rig.player, &Player::goLiveRequested);
    QSignalSpy timeshift(rig.player, &Player::timeshiftSeekRequested);
    const int mark = rig.mark();
    emit rig.player->controlBar()->seekReleased(seek);
    if (target == 0) {
        QCOMPARE(live.size(), 1);
        QCOMPARE(timeshift.size(), 0);
    } else {
        QCOMPARE(live.size(), 0);
        QCOMPARE(timeshift.size(), 1);
        QCOMPARE(timeshift.at(0).at(0).toLongLong(), target);
    }
    // The engine itself is never sought in a DVR window.
    QCOMPARE(rig.callsSince(mark).filter(QStringLiteral("setPosition")).size(), 0);
}

void TestPlayerLive::replayedProgrammeHasItsOwnTimeLine_data()
{
    QTest::addColumn<qlonglong>("into"); // seconds into the programme the archive starts at
    QTest::addColumn<QString>("first");  // the position shown before the stream moves
    QTest::addColumn<QString>("later");  // after 75 s of play
    QTest::newRow("from its start") << qlonglong(0) << "00:00" << "01:15";
    QTest::newRow("sought 10 minutes in") << qlonglong(600) << "10:00" << "11:15";
}

// A programme replayed from the guide shows where in it the replay is and
// how long it runs, not the distance to live nor the stream's own clock.
void TestPlayerLive::replayedProgrammeHasItsOwnTimeLine()
{
    QFETCH(qlonglong, into);
    QFETCH(QString, first);
    QFETCH(QString, later);
    // Three hours back and one hour long, the programme ended two hours before now, so no point in
    // it is near live and the seek below cannot turn into a go-live request.
    const qint64 start = kNowSec - 3 * 3600;
    BehaviourRig rig(Player::Config::livePreset());
    player::PlaybackContext c = playRequest(QStringLiteral("http://example.test/timeshift/8.ts"), 3);
    c.liveDvr = true;
    c.archiveDays = 7;
    // For this kind of request id holds the UTC second the archive stream starts at. The shown
    // position begins at id minus programmeStartUtc, so 600 gives "10:00" before the stream has
    // moved.
    c.id = start + into;
    c.programmeStartUtc = start;
    c.programmeStopUtc = start + 3600;
    c.programmeTitle = QStringLiteral("Programme 23");
    QVERIFY(rig.start(c));
    rig.picture();
    QVERIFY(rig.player->isProgrammePresentation());
    player::PlayerControlBar *bar = rig.player->controlBar();
    QCOMPARE(bar->seekMode(), 0);
    QCOMPARE(bar->positionLabel()->text(), first);
    QCOMPARE(bar->durationLabel()->text(), QStringLiteral("1:00:00"));
    QVERIFY(bar->durationLabel()->isVisibleTo(bar));
    QVERIFY(bar->goLiveButton()->isVisibleTo(bar));

    // The stream's own duration and clock do not replace the programme's.
    emit rig.engine->seekableChanged(true);
    // Four hours, against a programme of one. Without the programme times such a duration would
    // make a timeshift request finite, as a row in presentation_data() shows.
    emit rig.engine->durationChanged(14400);
    emit rig.engine->positionChanged(75);
    QVERIFY(!rig.player->isFinitePresentation());
    // The play point is the archive's start plus the stream's clock: 600 + 75 is 675 s into the
    // programme, shown as "11:15".
    QCOMPARE(rig.player->playPointUtc(), start + into + 75);
    QTRY_COMPARE(bar->positionLabel()->text(), later);
    QCOMPARE(bar->durationLabel()->text(), QStringLiteral("1:00:00"));

    // A seek on its bar asks the archive at that point of the programme; near live, live.
    QSignalSpy live(rig.player, &Player::goLiveRequested);
    QSignalSpy timeshift(rig.player, &Player::timeshiftSeekRequested);
    // The bar counts from the programme's start, so the target is start + 1800 in both rows,
    // wherever the current archive stream began.
    emit bar->seekReleased(1800);
    QCOMPARE(timeshift.size(), 1);
    QCOMPARE(timeshift.at(0).at(0).toLongLong(), start + 1800);
    QCOMPARE(live.size(), 0);
    emit bar->goLiveClicked();
    QCOMPARE(live.size(), 1);
}

// In these rows a live request (kind 0) turns finite only with catchUp set and a usable duration;
// 1 s is too short, and being seekable alters nothing. A timeshift (kind 3) needs just the
// duration, while a movie (kind 1) is finite even at 0.
void TestPlayerLive::presentation_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("catchUp");
    QTest::addColumn<double>("duration");
    QTest::addColumn<bool>("seekable");
    QTest::addColumn<bool>("finite");
    QTest::newRow("catch-up with a duration") << 0 << true << 3600.0 << false << true;
    QTest::newRow("catch-up through seekable") << 0 << true << 3600.0 << true << true;
    QTest::newRow("live without catch-up") << 0 << false << 3600.0 << true << false;
    QTest::newRow("catch-up with a 1 s duration") << 0 << true << 1.0 << true << false;
    QTest::newRow("timeshift with a duration") << 3 << false << 7200.0 << false << true;
    QTest::newRow("movie") << 1 << false << 0.0 << false << true;
}

void TestPlayerLive::presentation()
{
    QFETCH(int, kind);
    QFETCH(bool, catchUp);
    QFETCH(double, duration);
    QFETCH(bool, seekable);
    QFETCH(bool, finite);
    BehaviourRig rig(Player::Config::livePreset());
    player::PlaybackContext c = playRequest(QStringLiteral("http://example.test/p/1.ts"), kind);
    c.catchUp = catchUp;
    QVERIFY(rig.start(c));
    rig.picture();
    // The duration is sent after the live decision has been made, so the catch-up rows show that a
    // late duration still turns the stream finite.
    if (kind == 0)
        QTRY_VERIFY(rig.player->isPresentationDecided());
    if (seekable)
        emit rig.engine->seekableChanged(true);
    emit rig.engine->durationChanged(duration);
    QCOMPARE(rig.player->isFinitePresentation(), finite);
    QCOMPARE(rig.player->isLiveStream(), !finite);
}

void TestPlayerLive::pendingSeekWaitsForSeekable()
{
    LogCapture log;
    BehaviourRig rig;
    player::PlaybackContext c = playRequest(QStringLiteral("http://example.test/movie/1.mp4"), 1);
    c.resumePositionSec = 125;
    c.autoResume = true;
    QVERIFY(rig.start(c));
    // Set before the picture, so that a seek sent too early, on the picture or on the duration,
    // would be counted.
    const int mark = rig.mark();
    rig.picture();
    emit rig.engine->durationChanged(5400);
    emit rig.engine->seekableChanged(false);
    QCOMPARE(rig.callsSince(mark).filter(QStringLiteral("setPosition")).size(), 0);
    QCOMPARE(rig.player->pendingSeek(), 125.0);
    emit rig.engine->seekableChanged(true);
    QCOMPARE(rig.callsSince(mark).filter(QStringLiteral("setPosition")), QStringList{QStringLiteral("setPosition(125)")});
    QCOMPARE(rig.player->pendingSeek(), -1.0);
    QVERIFY(log.messages("player").contains(QStringLiteral("scene jump seeking seconds=125")));
    // Once only.
    emit rig.engine->seekableChanged(true);
    QCOMPARE(rig.callsSince(mark).filter(QStringLiteral("setPosition")).size(), 1);
}

void TestPlayerLive::finiteAndLiveSeeks()
{
    BehaviourRig rig;
    QSignalSpy seeked(rig.player, &Player::userSeeked);
    QVERIFY(rig.start(playRequest(QStringLiteral("http://example.test/movie/2.mp4"), 1)));
    rig.picture();
    emit rig.engine->durationChanged(600);
    const int mark = rig.mark();
    emit rig.player->controlBar()->seekReleased(42);
    // The whole call list is compared, so the seek must cause this one call and nothing else.
    QCOMPARE(rig.callsSince(mark), QStringList{QStringLiteral("setPosition(42)")});
    QCOMPARE(seeked.size(), 1);

    // A plain live clock ignores seeks.
    QVERIFY(rig.start(playRequest(QStringLiteral("http://example.test/live/9.ts"), 0)));
    rig.picture();
    QTRY_VERIFY(rig.player->isPresentationDecided());
    // A live request without liveDvr has no window to seek in, so the same bar signal must reach
    // neither the engine nor userSeeked, whose count stays at the 1 from the film.
    const int liveMark = rig.mark();
    emit rig.player->controlBar()->seekReleased(10);
    QCOMPARE(rig.callsSince(liveMark).filter(QStringLiteral("setPosition")).size(), 0);
    QCOMPARE(seeked.size(), 1);
}

// A source that drops every few seconds must not close the card the user is
// working in, nor move it off the page they chose.
void TestPlayerLive::reconnectKeepsOpenCards()
{
    BehaviourRig rig(Player::Config::livePreset());
    QVERIFY(rig.start(playRequest(QStringLiteral("http://example.test/live/4.ts"), 0)));
    rig.picture();
    emit rig.player->controlBar()->settingsClicked();
    emit rig.player->actionMenu()->settingsRequested();
    player::VideoSettingsOverlay *card = rig.player->videoSettingsOverlay();
    QVERIFY(card->isVisible());
    card->tabBar()->setCurrentIndex(2, false);
    QCOMPARE(card->currentPage(), 2);
    // The card's own idle close (10 s, scaled to 100 ms here) is not what this
    // checks; on a loaded machine a reconnect takes longer than that.
    auto *idle = card->findChild<QTimer *>(QStringLiteral("videoSettingsIdleTimer"));
    QVERIFY(idle);
    idle->stop();

    // Two drops stay within the default budget of three, so the player is back in Playing each
    // time and does not end in its error state.
    for (int i = 0; i < 2; ++i) {
        const int before = rig.opens();
        dropSource(rig.engine);
        QVERIFY(rig.reopened(before));
        rig.picture();
        QCOMPARE(rig.player->state(), Player::Playing);
        QVERIFY(card->isVisible());
        QCOMPARE(card->currentPage(), 2);
    }
}

QTEST_MAIN(TestPlayerLive)
#include "tst_playerlive.moc"
