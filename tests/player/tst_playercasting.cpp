/*
 * Drives casting through a fake engine: the tests emit the signals that the engine or the cast
 * card would send and compare the calls the player makes to the engine in return. A cast runs from
 * the device list to a selection, a castToRenderer call, castingChanged and at last
 * playingStarted, which ends the transition. Taking a mark and asking for the calls since then
 * limits a check to the steps after it. The last cast device is static state shared by the players
 * of the process, so it is emptied around each test.
 */
#include "behaviourrig.h"

#include "player/overlays/bufferingoverlay.h"
#include "player/overlays/castoverlay.h"
#include "player/overlays/playeridlelogo.h"
#include "player/playercontrolbar.h"
#include "player/videosurface.h"
#include "player/overlays/playernoticeoverlay.h"
#include "player/overlays/resumeoverlay.h"
#include "settings/keys/player.h"
#include "support/logcapture.h"
#include "support/widgettestenv.h"
#include "theme/theme.h"

#include <QSettings>

using orvanto::test::BehaviourRig;
using orvanto::test::FakeVideoEngine;
using orvanto::test::LogCapture;
using orvanto::test::playRequest;
using player::Player;

namespace {

// The expected call strings spell this name out, as in castToRenderer(Living room), so they have
// to change along with it.
const QString kDevice = QStringLiteral("Living room");

// Called before the rig is built, so that the player already finds the setting when it is made.
void setCastEnabled(bool on)
{
    QSettings().setValue(QLatin1StringView(settings::player::kCastEnabled), on);
}

} // namespace

class TestPlayerCasting : public orvanto::test::BehaviourTestCase {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void castButton_data();
    void castButton();
    void confirmedCastKeepsMoviePosition();
    void unansweredCastRevertsAndIsForgotten();
    void recastThenDisconnect();
    void bannerScreenshot();

};

void TestPlayerCasting::init()
{
    BehaviourTestCase::init();
    // A device left over from an earlier test would make the next player cast to it unasked once
    // it is listed and something plays, as recastThenDisconnect() shows.
    Player::setLastCastDevice(QString());
}

void TestPlayerCasting::cleanup()
{
    Player::setLastCastDevice(QString());
    BehaviourTestCase::cleanup();
}

void TestPlayerCasting::castButton_data()
{
    QTest::addColumn<bool>("engineCasts");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("vlc4");
    QTest::addColumn<bool>("playing");
    QTest::addColumn<QString>("title"); // notice; empty: the card opens
    QTest::addColumn<QString>("bodyStart");
    QTest::newRow("casting off") << true << false << false << true << "Casting is off"
                                 << "Turn on Chromecast in Settings";
    QTest::newRow("nothing playing") << true << true << false << false << "Start playback first"
                                     << "Casting sends what you're watching";
    // This row and the next both have an engine that cannot cast; the VLC 4 setting alone decides
    // which of the two explanations the notice gives.
    QTest::newRow("libVLC 4 engine") << false << true << true << true << "Casting unavailable"
                                     << "Chromecast is turned off on the VLC 4.0 engine";
    QTest::newRow("libVLC 2 engine") << false << true << false << true << "Casting unavailable"
                                     << "Chromecast is not available on the VLC 2.x engine";
    QTest::newRow("playing, casting on") << true << true << false << true << "" << "";
}

void TestPlayerCasting::castButton()
{
    QFETCH(bool, engineCasts);
    QFETCH(bool, enabled);
    QFETCH(bool, vlc4);
    QFETCH(bool, playing);
    QFETCH(QString, title);
    QFETCH(QString, bodyStart);
    setCastEnabled(enabled);
    QSettings().setValue(QLatin1StringView(settings::player::kUseVlc4), vlc4);
    BehaviourRig rig;
    rig.engine->casting = engineCasts;
    if (playing) {
        QVERIFY(rig.start(playRequest(QStringLiteral("http://example.test/movie/c.mp4"), 1)));
        rig.picture();
    }
    // The devices are announced in every row, so a refusal cannot come from an empty device list.
    emit rig.engine->renderersChanged({kDevice, QStringLiteral("Kitchen")});
    emit rig.player->controlBar()->castClicked();
    player::PlayerNoticeOverlay *notice = rig.player->noticeOverlay();
    // Exactly one of the two may show: the notice when a title is expected, otherwise the card.
    // isVisibleTo() asks relative to the player, whatever the state of the window around it.
    QCOMPARE(notice->isVisibleTo(rig.player), !title.isEmpty());
    QCOMPARE(rig.player->castOverlay()->isVisibleTo(rig.player), title.isEmpty());
    if (!title.isEmpty()) {
        QCOMPARE(notice->title(), title);
        QVERIFY2(notice->body().startsWith(bodyStart), qPrintable(notice->body()));
        QCOMPARE(notice->iconPath(), QStringLiteral(":/icons/cast.svg"));
    } else {
        QCOMPARE(rig.player->castOverlay()->devices(), (QStringList{kDevice, QStringLiteral("Kitchen")}));
    }
}

void TestPlayerCasting::confirmedCastKeepsMoviePosition()
{
    setCastEnabled(true);
    BehaviourRig rig;
    player::PlaybackContext film = playRequest(QStringLiteral("http://example.test/movie/long.mp4"), 1);
    // Differs from the 1200 reached later, so a seek back to the old resume point could not pass
    // for the right one.
    film.resumePositionSec = 300; // offered once at the start
    QVERIFY(rig.start(film));
    rig.picture();
    emit rig.engine->durationChanged(7200);
    emit rig.engine->seekableChanged(true);
    // Clears the offer made at the start, so that the check after the restart would catch a second
    // one.
    rig.player->resumeOverlay()->dismiss();
    emit rig.engine->positionChanged(1200);
    emit rig.engine->renderersChanged({kDevice});

    int mark = rig.mark();
    emit rig.player->castOverlay()->deviceSelected(kDevice);
    // The whole list is compared, so picking a device must cause this one call and no stop or seek
    // beside it.
    QCOMPARE(rig.callsSince(mark), QStringList{QStringLiteral("castToRenderer(Living room)")});
    QVERIFY(rig.player->isCastTransition());
    // The position last reported, not the resume point of 300, is held until the stream on the
    // device can seek.
    QCOMPARE(rig.player->pendingSeek(), 1200.0);
    // The engine restarts the stream on the device.
    emit rig.engine->castingChanged(kDevice);
    // During a transition the stop belongs to the restart, so the player must stay in Playing and
    // not treat it as the end of the film.
    emit rig.engine->streamStopped();
    QCOMPARE(rig.player->state(), Player::Playing);
    // The restarted stream cannot seek at first, which is why the held position is sent only when
    // seekableChanged(true) arrives further down.
    emit rig.engine->seekableChanged(false);
    emit rig.engine->playingStarted();
    QVERIFY(!rig.player->isCastTransition());
    QVERIFY(!rig.player->resumeOverlay()->isVisible());
    mark = rig.mark();
    emit rig.engine->seekableChanged(true);
    QCOMPARE(rig.callsSince(mark).filter(QStringLiteral("setPosition")), QStringList{"setPosition(1200)"});
    QCOMPARE(Player::lastCastDevice(), kDevice);
    QVERIFY(rig.player->castStatus()->isVisibleTo(rig.player->surface()));
    // No time-out once confirmed.
    QTest::qWait(200);
    // Searches the calls of the whole test, so a stop at any earlier step would fail here too.
    QVERIFY(!rig.engine->calls().contains(QStringLiteral("stopCasting()")));
}

void TestPlayerCasting::unansweredCastRevertsAndIsForgotten()
{
    setCastEnabled(true);
    LogCapture log;
    BehaviourRig rig;
    QVERIFY(rig.start(playRequest(QStringLiteral("http://example.test/live/1.ts"), 0)));
    rig.picture();
    emit rig.engine->renderersChanged({kDevice});
    emit rig.player->castOverlay()->deviceSelected(kDevice);
    QCOMPARE(rig.player->pendingSeek(), -1.0); // live: nothing to keep
    emit rig.engine->castingChanged(kDevice); // the engine tried; the device never starts
    // The device is remembered as soon as the engine names it, before playback there is confirmed;
    // the time-out therefore has to forget it again.
    QCOMPARE(Player::lastCastDevice(), kDevice);
    QTRY_VERIFY(rig.engine->calls().contains(QStringLiteral("stopCasting()")));
    QCOMPARE(rig.player->noticeOverlay()->title(), QStringLiteral("Casting failed"));
    QCOMPARE(rig.player->noticeOverlay()->body(), QStringLiteral("Couldn't reach the device. Back to local playback."));
    QVERIFY(log.messages("player").contains(QStringLiteral("cast transition timed out; reverting to local")));

    // Back to local: the device stays discovered, yet the local restart and
    // the next channel are not cast to it again.
    emit rig.engine->castingChanged(QString());
    emit rig.engine->playingStarted();
    QVERIFY(Player::lastCastDevice().isEmpty());
    // Taken before the start, so a recast set off by either the new stream or the device list
    // would be counted.
    const int mark = rig.mark();
    QVERIFY(rig.start(playRequest(QStringLiteral("http://example.test/live/2.ts"), 0)));
    rig.picture();
    emit rig.engine->renderersChanged({kDevice});
    QCOMPARE(rig.callsSince(mark).filter(QStringLiteral("castToRenderer")).size(), 0);
}

void TestPlayerCasting::recastThenDisconnect()
{
    setCastEnabled(true);
    Player::setLastCastDevice(kDevice); // cast once, by this or another player
    BehaviourRig rig;
    int mark = rig.mark();
    emit rig.engine->renderersChanged({kDevice}); // nothing plays yet
    QCOMPARE(rig.callsSince(mark).filter(QStringLiteral("castToRenderer")).size(), 0);
    QVERIFY(rig.start(playRequest(QStringLiteral("http://example.test/live/a.ts"), 0)));
    rig.picture();
    // The mark is still the one from before the device list, so one call in all means that the
    // list alone did nothing and the start cast once.
    QCOMPARE(rig.callsSince(mark).filter(QStringLiteral("castToRenderer")), QStringList{"castToRenderer(Living room)"});
    emit rig.engine->castingChanged(kDevice);
    emit rig.engine->playingStarted();
    QVERIFY(rig.player->castStatus()->isVisibleTo(rig.player->surface()));
    QVERIFY(!rig.player->idleLogo()->isVisible());

    mark = rig.mark();
    emit rig.player->castOverlay()->disconnectRequested();
    QCOMPARE(rig.callsSince(mark), QStringList{QStringLiteral("stopCasting()")});
    // Forgotten on the request itself, while the engine has yet to report that casting ended; the
    // banner goes only with that report.
    QVERIFY(Player::lastCastDevice().isEmpty());
    emit rig.engine->castingChanged(QString());
    QVERIFY(!rig.player->castStatus()->isVisibleTo(rig.player->surface()));
    emit rig.engine->playingStarted();
    QVERIFY(!rig.player->isCastTransition());

    mark = rig.mark();
    QVERIFY(rig.start(playRequest(QStringLiteral("http://example.test/live/b.ts"), 0)));
    rig.picture();
    emit rig.engine->renderersChanged({kDevice});
    QCOMPARE(rig.callsSince(mark).filter(QStringLiteral("castToRenderer")).size(), 0);
}

void TestPlayerCasting::bannerScreenshot()
{
    setCastEnabled(true);
    BehaviourRig rig;
    QVERIFY(rig.start(playRequest(QStringLiteral("http://example.test/movie/b.mp4"), 1)));
    rig.picture();
    emit rig.engine->castingChanged(kDevice);
    // The spinner has to be gone first, or it would be in the picture.
    QTRY_VERIFY(!rig.player->bufferingOverlay()->isVisible());
    // Only an empty result fails the test; the picture itself is not compared with anything.
    QVERIFY(!m_env.saveScreenshot(rig.host.get(), QStringLiteral("behaviour-casting-banner")).isEmpty());
}

QTEST_MAIN(TestPlayerCasting)
#include "tst_playercasting.moc"
