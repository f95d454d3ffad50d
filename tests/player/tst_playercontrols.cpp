/*
 * Checks how the player handles input from the control bar, the action menu and the cards: volume,
 * rate, tracks, delays and stream statistics. The tests emit the widgets' signals in place of
 * clicks and read the outcome from the fake engine's call log, the stored settings, the log lines
 * or the widgets. A volume change reaches the engine at once but is stored after a quiet time or
 * when the player goes away, so the checks on storage wait or destroy the host first. Rate and
 * delays belong to the stream's key, which is why several tests start the same or another address.
 */
#include "behaviourrig.h"

#include "player/engines/trackdelaystore.h"
#include "player/overlays/playertrackoverlay.h"
#include "player/overlays/streaminfooverlay.h"
#include "player/playeractionmenu.h"
#include "player/playercontrolbar.h"
#include "ovui/kit/seekbar.h"
#include "settings/keys/player.h"
#include "support/logcapture.h"
#include "support/toasttexts.h"
#include "support/unwritablesettings.h"
#include "support/widgettestenv.h"
#include "theme/theme.h"

#include <QLoggingCategory>
#include <QSettings>
#include <QWheelEvent>

using orvanto::test::BehaviourRig;
using orvanto::test::FakeVideoEngine;
using orvanto::test::LogCapture;
using orvanto::test::playRequest;
using player::Player;

namespace {

QVariant storedVolume()
{
    return QSettings().value(QLatin1StringView(settings::player::kVolume));
}

// Sends one wheel event to the middle of the widget. The angle is in eighths of a degree, so 120
// is one notch of a common mouse wheel. sendEvent() delivers it before returning, so the event can
// live on the stack and its effect can be checked straight away.
void wheel(QWidget *w, int dy)
{
    const QPointF pos(w->width() / 2.0, w->height() / 2.0);
    QWheelEvent e(pos, w->mapToGlobal(pos), QPoint(), QPoint(0, dy), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                  false);
    QApplication::sendEvent(w, &e);
}

} // namespace

class TestPlayerControls : public orvanto::test::BehaviourTestCase {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void volume_data();
    void volume();
    void volumeWrittenOncePerRun();
    void refusedVolumeIsToldOncePerRun();
    void rateFollowsStreamKey();
    void tracksIgnoredWhileInactive_data();
    void tracksIgnoredWhileInactive();
    void delaysStoredUnderStreamKey();
    void statsCardReturnsToMenu_data();
    void statsCardReturnsToMenu();
    void statsSummaryLine();

};

void TestPlayerControls::init()
{
    BehaviourTestCase::init();
    orvanto::test::restoreTime(); // the cards' idle timers run at their real length here
    // The tests below compare lines of the player category, so its debug output is switched on.
    QLoggingCategory::setFilterRules(QStringLiteral("player.debug=true"));
}

void TestPlayerControls::cleanup()
{
    // Filter rules hold for the whole process, so the one set in init() is dropped here.
    QLoggingCategory::setFilterRules(QString());
    BehaviourTestCase::cleanup();
}

void TestPlayerControls::volume_data()
{
    QTest::addColumn<int>("start");           // stored before the player exists
    QTest::addColumn<QStringList>("actions"); // "slider N", "mute", "direct N"
    QTest::addColumn<int>("volume");
    QTest::addColumn<bool>("muted");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("engine"); // last setVolume on the engine
    // 125 is the upper limit: the slider's 130 is cut to it before it reaches the player, the
    // store and the engine.
    QTest::newRow("130 becomes 125") << 80 << QStringList{"slider 130"} << 125 << false << 125 << "setVolume(125)";
    // Anything below 0 becomes 0 and counts as muted. The store keeps 80, so the next start is not
    // silent.
    QTest::newRow("-3 mutes, store kept") << 80 << QStringList{"slider -3"} << 0 << true << 80 << "setVolume(0)";
    QTest::newRow("mute then unmute at 80") << 80 << QStringList{"mute", "mute"} << 80 << false << 80
                                           << "setVolume(80)";
    // A stored 0 starts the player muted with no earlier level to return to, so the button goes to
    // 100.
    QTest::newRow("unmute with nothing remembered") << 0 << QStringList{"mute"} << 100 << false << 100
                                                    << "setVolume(100)";
    // The last level above 0 is the one remembered: 40 from the slider, not the 70 the player
    // started with.
    QTest::newRow("slider to 0 then the button") << 70 << QStringList{"slider 40", "slider 0", "mute"} << 40 << false
                                                 << 40 << "setVolume(40)";
    // setVolume() passes 30 to the engine, while volume(), the muted flag and the store stay as
    // they were.
    QTest::newRow("direct set reaches only the engine") << 80 << QStringList{"direct 30"} << 80 << false << 80
                                                        << "setVolume(30)";
}

void TestPlayerControls::volume()
{
    QFETCH(int, start);
    QFETCH(QStringList, actions);
    QFETCH(int, volume);
    QFETCH(bool, muted);
    QFETCH(int, stored);
    QFETCH(QString, engine);
    QSettings().setValue(QLatin1StringView(settings::player::kVolume), start);
    LogCapture log;
    BehaviourRig rig;
    QVERIFY(rig.start(playRequest(QStringLiteral("http://example.test/movie/v.mp4"), 1)));
    rig.picture();
    // Without this wait that push could come after the actions and be taken for the last setVolume
    // call checked below.
    QTest::qWait(10); // the start's own volume push on the next turn
    for (const QString &a : actions) {
        // An action is a word and, but for "mute", a number after the space: "slider 40" gives 40
        // from its second section.
        if (a == QLatin1String("mute"))
            emit rig.player->controlBar()->muteToggled();
        else if (a.startsWith(QLatin1String("slider")))
            emit rig.player->controlBar()->volumeChanged(a.section(QLatin1Char(' '), 1).toInt());
        else
            rig.player->setVolume(a.section(QLatin1Char(' '), 1).toInt());
    }
    QCOMPARE(rig.player->volume(), volume);
    QCOMPARE(rig.player->isMuted(), muted);
    QCOMPARE(rig.engine->calls().filter(QStringLiteral("setVolume(")).constLast(), engine);
    if (!actions.constFirst().startsWith(QLatin1String("direct")))
        QCOMPARE(rig.player->controlBar()->volumeSlider()->position(), double(volume));
    // The player goes with its host, so from here on only the settings and the captured log are
    // read.
    rig.host.reset(); // a change inside the quiet time is written on the way out
    QCOMPARE(storedVolume().toInt(), stored);
    if (actions == QStringList{"mute", "mute"}) {
        const QStringList lines = log.messages("player");
        QVERIFY(lines.contains(QStringLiteral("mute remembering volume=80")));
        QVERIFY(lines.contains(QStringLiteral("unmute restoring volume=80")));
    }
}

void TestPlayerControls::volumeWrittenOncePerRun()
{
    QSettings().setValue(QLatin1StringView(settings::player::kVolume), 50);
    LogCapture log;
    BehaviourRig rig;
    QVERIFY(rig.start(playRequest(QStringLiteral("http://example.test/movie/w.mp4"), 1)));
    rig.picture();
    const auto writes = [&] { return log.messages("player").filter(QStringLiteral("volume saved")); };
    // A run of wheel steps, then a drag: each is written once, with its last value.
    for (int i = 0; i < 8; ++i)
        wheel(rig.player, 120);
    // Eight notches of 5 each take the volume from 50 to 90.
    QCOMPARE(rig.player->volume(), 90);
    QTRY_COMPARE(writes().size(), 1);
    QCOMPARE(writes().constLast(), QStringLiteral("volume saved volume=90"));
    // Thirty changes, 89 down to 60, which must end in a single second write.
    for (int v = 89; v >= 60; --v)
        emit rig.player->controlBar()->volumeChanged(v);
    QTRY_COMPARE(writes().size(), 2);
    QCOMPARE(writes().constLast(), QStringLiteral("volume saved volume=60"));
    QCOMPARE(storedVolume().toInt(), 60);
    // Leaves time for a late extra write to show up before the count is checked again.
    QTest::qWait(500);
    QCOMPARE(writes().size(), 2);
}

// The volume plays on, but the next start would not find it: told once for a
// run of refused writes, again after one that landed.
void TestPlayerControls::refusedVolumeIsToldOncePerRun()
{
    QSettings().setValue(QLatin1StringView(settings::player::kVolume), 50);
    const LogCapture log;
    BehaviourRig rig;
    QVERIFY(rig.start(playRequest(QStringLiteral("http://example.test/movie/full.mp4"), 1)));
    rig.picture();
    const QString notSaved = QStringLiteral("The settings could not be saved.");
    const auto attempts = [&] { return log.lines().filter(QStringLiteral("settings not saved what=volume")).size(); };
    const auto toasts = [&] { return orvanto::test::toastTexts(rig.host.get()).count(notSaved); };
    {
        const orvanto::test::UnwritableSettings blocked(m_env.root() + "/config",
                                                        orvanto::test::UnwritableSettings::FromStored);
        // If the block did not hold, the writes would land and the checks below would prove
        // nothing.
        QVERIFY(blocked.isBlocked());
        emit rig.player->controlBar()->volumeChanged(70);
        QTRY_COMPARE(toasts(), 1);
        // Held, so a slow run cannot let it go before the count below.
        for (ovui::Toast *t : rig.host->findChildren<ovui::Toast *>())
            t->dismissTimer()->stop();
        // A refused write must not undo the change: the player and the engine both go on at 70.
        QCOMPARE(rig.player->volume(), 70);
        QCOMPARE(rig.engine->calls().filter(QStringLiteral("setVolume(")).constLast(), QStringLiteral("setVolume(70)"));
        emit rig.player->controlBar()->volumeChanged(80);
        // Waits until a second write has been refused, so that the single toast counted next means
        // the repeat was held back.
        QTRY_VERIFY(attempts() >= 2);
        QCOMPARE(toasts(), 1);
        QCOMPARE(storedVolume().toInt(), 50); // what the next start finds, read so in this run too
    }
    // Lifting the block does not bring the refused 80 into the store; only the next change writes
    // again.
    QCOMPARE(storedVolume().toInt(), 50);
    emit rig.player->controlBar()->volumeChanged(85);
    // This write lands and so ends the run of refusals, which lets the next refusal be told anew.
    QTRY_COMPARE(storedVolume().toInt(), 85);
    {
        const orvanto::test::UnwritableSettings blocked(m_env.root() + "/config");
        emit rig.player->controlBar()->volumeChanged(90);
        // Two in all: the first toast is still there, its timer having been stopped, and the
        // refused 90 adds one.
        QTRY_COMPARE(toasts(), 2);
    }
    // Of the values 70, 80, 85 and 90 only 85 was stored, hence one line.
    QVERIFY(log.messages("player").filter(QStringLiteral("volume saved")).size() == 1);
}

void TestPlayerControls::rateFollowsStreamKey()
{
    BehaviourRig rig;
    QSignalSpy rates(rig.player, &Player::playbackRateChanged);
    QSignalSpy keys(rig.player, &Player::streamKeyChanged);
    const player::PlaybackContext film = playRequest(QStringLiteral("http://example.test/movie/rate.mp4"), 1);
    QVERIFY(rig.start(film));
    // The first start gives the player its key and so counts as a change.
    QCOMPARE(keys.size(), 1);
    rig.picture();
    emit rig.player->actionMenu()->rateSelected(1.5f);
    QVERIFY(rig.engine->calls().contains(QStringLiteral("setRate(1.5)")));
    QCOMPARE(rates.constLast().at(0).toFloat(), 1.5f);

    // The same address again keeps the rate and applies it at the start.
    QVERIFY(rig.start(film));
    int mark = rig.mark();
    emit rig.engine->playingStarted();
    QCOMPARE(rig.callsSince(mark).filter(QStringLiteral("setRate")), QStringList{"setRate(1.5)"});
    // Still one, as starting the same address again leaves the key alone; the kept rate depends on
    // that.
    QCOMPARE(keys.size(), 1);

    QVERIFY(rig.start(playRequest(QStringLiteral("http://example.test/movie/other.mp4"), 1)));
    // A new key sets the rate back at once, before the engine reports that it is playing.
    QCOMPARE(rig.player->rate(), 1.0f);
    QCOMPARE(rates.constLast().at(0).toFloat(), 1.0f);
    QCOMPARE(keys.size(), 2);
    mark = rig.mark();
    emit rig.engine->playingStarted();
    // The normal rate is sent explicitly too, since the engine was last told 1.5.
    QCOMPARE(rig.callsSince(mark).filter(QStringLiteral("setRate")), QStringList{"setRate(1)"});
}

void TestPlayerControls::tracksIgnoredWhileInactive_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("kept");
    QTest::newRow("playing") << "playing" << true;
    QTest::newRow("error") << "error" << false;
    QTest::newRow("stopped") << "stopped" << false;
    QTest::newRow("idle") << "idle" << false;
}

void TestPlayerControls::tracksIgnoredWhileInactive()
{
    QFETCH(QString, how);
    QFETCH(bool, kept);
    BehaviourRig rig;
    // The idle row starts nothing, so its track signals reach a player that never had a stream.
    if (how != QLatin1String("idle")) {
        QVERIFY(rig.start(playRequest(QStringLiteral("http://example.test/movie/t.mp4"), 1)));
        rig.picture();
    }
    if (how == QLatin1String("error"))
        emit rig.engine->errorMessage(QStringLiteral("broken"));
    else if (how == QLatin1String("stopped"))
        rig.player->stop();
    // Sent after the state change above, so the player gets the lists when it is already stopped
    // or in error and must not open the card for them.
    rig.engine->emitSignal(10); // audio tracks
    rig.engine->emitSignal(11); // subtitle tracks
    emit rig.player->controlBar()->subtitleTracksClicked();
    QCOMPARE(rig.player->trackOverlay()->isVisible(), kept);
    // Closes the card from the first click, so that the second check cannot pass on it.
    rig.player->closeOverlays();
    emit rig.player->controlBar()->audioTracksClicked();
    QCOMPARE(rig.player->trackOverlay()->isVisible(), kept);
    if (kept) {
        emit rig.player->trackOverlay()->audioTrackSelected(3);
        QVERIFY(rig.engine->calls().contains(QStringLiteral("setAudioTrack(3)")));
    }
}

void TestPlayerControls::delaysStoredUnderStreamKey()
{
    BehaviourRig rig;
    const QString url = QStringLiteral("http://example.test/movie/delay.mp4");
    QVERIFY(rig.start(playRequest(url, 1)));
    rig.picture();
    emit rig.player->actionMenu()->audioDelayChanged(250);
    emit rig.player->actionMenu()->subtitleDelayChanged(-1500);
    // The address given to the request serves as the key here, and a negative delay is kept with
    // its sign.
    QCOMPARE(player::TrackDelayStore::instance()->audioDelay(url), 250);
    QCOMPARE(player::TrackDelayStore::instance()->subtitleDelay(url), -1500);
    // The store is a single shared instance, so the entry is taken out again for the tests that
    // follow.
    player::TrackDelayStore::instance()->remove(url);
}

void TestPlayerControls::statsCardReturnsToMenu_data()
{
    QTest::addColumn<bool>("fromMenu");
    QTest::newRow("from the menu") << true;
    QTest::newRow("from the bar") << false;
}

void TestPlayerControls::statsCardReturnsToMenu()
{
    QFETCH(bool, fromMenu);
    BehaviourRig rig;
    QVERIFY(rig.start(playRequest(QStringLiteral("http://example.test/live/stats.ts"), 0)));
    rig.picture();
    player::StatsSnapshot stats;
    stats.valid = true;
    stats.inputBitrate = 0.62f; // as libVLC reports it
    stats.demuxBitrate = 0.6f;
    stats.readBytes = 734'003'200;
    stats.decodedVideo = 45210;
    stats.decodedAudio = 70311;
    stats.displayedPictures = 45190;
    stats.lostPictures = 20;
    stats.demuxCorrupted = 1;
    emit rig.engine->statsChanged(stats);
    rig.engine->emitSignal(14); // track details
    // Taken before the card opens, so the refreshStats() found below was caused by opening it.
    const int mark = rig.mark();
    if (fromMenu) {
        emit rig.player->controlBar()->settingsClicked();
        QVERIFY(rig.player->actionMenu()->isVisible());
        emit rig.player->actionMenu()->statsRequested();
    } else {
        emit rig.player->controlBar()->infoClicked();
    }
    player::StreamInfoOverlay *card = rig.player->streamInfoOverlay();
    QVERIFY(card->isVisible());
    QVERIFY(rig.callsSince(mark).contains(QStringLiteral("refreshStats()")));
    // The card holds 2 while the stream plays and changes to 4 when the engine signals buffering.
    QCOMPARE(card->playbackState(), 2);
    QCOMPARE(card->bufferPercent(), 100.0f);
    emit rig.engine->bufferingChanged(true);
    QCOMPARE(card->playbackState(), 4);
    emit rig.engine->bufferingPercentChanged(37);
    QCOMPARE(card->bufferPercent(), 37.0f);
    emit rig.engine->bufferingChanged(false);
    // The end of buffering alone brings the value back from 37 to 100; no further percentage is
    // sent.
    QCOMPARE(card->bufferPercent(), 100.0f);
    if (fromMenu) {
        QTest::qWait(200);
        QVERIFY(!m_env.saveScreenshot(rig.host.get(), QStringLiteral("behaviour-stream-information")).isEmpty());
    }
    card->dismiss();
    if (fromMenu) {
        QTRY_VERIFY(rig.player->actionMenu()->isVisible());
    } else {
        // There is no change to poll for when the menu must stay closed, so the test gives it time
        // to appear wrongly.
        QTest::qWait(30);
        QVERIFY(!rig.player->actionMenu()->isVisible());
    }
}

void TestPlayerControls::statsSummaryLine()
{
    BehaviourRig rig;
    QVERIFY(rig.start(playRequest(QStringLiteral("http://example.test/movie/sum.mp4"), 1)));
    rig.picture();
    player::StatsSnapshot s;
    // More than 32 bits can hold (4294967295 at most), so the count has to stay 64 bits wide all
    // the way into the text.
    s.readBytes = 5'000'000'000;
    // The line shows one decimal, so 0.3456 appears as 0.3.
    s.inputBitrate = 0.3456f;
    s.decodedVideo = 1200;
    s.decodedAudio = 2400;
    s.lostPictures = 3;
    s.demuxCorrupted = 1;
    s.demuxDiscontinuity = 2;
    emit rig.engine->statsChanged(s);
    QCOMPARE(rig.player->statsSummary(),
             QStringLiteral("readBytes=5000000000 inBitrate=0.3 decodedV=1200 decodedA=2400 lostV=3 corrupted=1 "
                            "discont=2"));
}

QTEST_MAIN(TestPlayerControls)
#include "tst_playercontrols.moc"
