/*
 * Drives a real player over a fake video engine and checks the episode features: the resume offer,
 * automatic advance to the next episode, the previous and next chips, and the full-screen prompt.
 * A test starts a request through the rig, emits engine signals by hand (duration, seekable,
 * position), then reads the player's state, its signals or the engine calls recorded since a mark.
 * Settings that steer the player are written before the rig is built, and the playlist and current
 * episode are set before playback starts. The data functions hold the boundary cases and the
 * expected outcome, while the test bodies stay the same for their rows.
 */
#include "behaviourrig.h"

#include "player/overlays/bufferingoverlay.h"
#include "player/overlays/episodepickeroverlay.h"
#include "player/overlays/resumeoverlay.h"
#include "settings/keys/customize.h"
#include "settings/keys/playlist.h"
#include "settings/playlistgroup.h"
#include "support/logcapture.h"
#include "support/widgettestenv.h"
#include "theme/theme.h"

#include <QPushButton>
#include <QSettings>

using orvanto::test::BehaviourRig;
using orvanto::test::FakeVideoEngine;
using orvanto::test::LogCapture;
using orvanto::test::playRequest;
using player::Player;

namespace {

// Playlist scope for requests started by playEpisode. playlistValueWinsOverGlobal stores its
// override under the same scope, so the two must stay equal for the override to be found.
const QString kScope = QStringLiteral("pl-42");

// Season 1: episodes 101..103 numbered 1..3; season 2: 201 (no number), 202.
QList<player::EpisodePlaylistSeason> seasons(int secondNumber = 0)
{
    // An episode number of 0 counts as no number, which makes the chips fall back to the title.
    // Ids run on within a season, so autoAdvance can expect current + 1, and the jump from 103 to
    // 201 marks the season boundary.
    return {{QStringLiteral("Season 1"),
             {{101, 1, QStringLiteral("Pilot")}, {102, 2, QStringLiteral("Second")}, {103, 3, QStringLiteral("Finale")}}},
            {QStringLiteral("Season 2"),
             {{201, 0, QStringLiteral("Special: the long way home")}, {202, secondNumber, QStringLiteral("After")}}}};
}

// An invalid QVariant writes nothing, which is how the "absent" rows leave a key unset. It does
// not remove a value that is already there, so those rows need the key to be missing when they
// begin.
void storeCustomize(const QString &name, const QVariant &value)
{
    if (value.isValid())
        QSettings().setValue(QStringLiteral("customize/%1").arg(name), value);
}

} // namespace

class TestPlayerEpisodes : public orvanto::test::BehaviourTestCase {
    Q_OBJECT

private slots:
    void resumeTarget_data();
    void resumeTarget();
    void autoResumeOffersNothing();
    void offerSkippedWhilePickerOpen();
    void declinedOfferDoesNotSeek();
    void autoAdvance_data();
    void autoAdvance();
    void playlistValueWinsOverGlobal();
    void chipAndPromptTexts_data();
    void chipAndPromptTexts();
    void promptNeedsFullScreenAndFadedChrome();
    void screenshots();

private:
    void playEpisode(BehaviourRig &rig, int id, double duration);
};

// Brings the rig to a playing episode with a known duration. A failed check in here returns from
// this helper only: the row is marked as failed, but the calling test carries on with its next
// statement.
void TestPlayerEpisodes::playEpisode(BehaviourRig &rig, int id, double duration)
{
    rig.player->setEpisodePlaylist(seasons());
    rig.player->setCurrentEpisode(id);
    QVERIFY(rig.start(playRequest(QStringLiteral("http://example.test/series/%1.mkv").arg(id), 2, kScope)));
    rig.picture();
    emit rig.engine->durationChanged(duration);
    emit rig.engine->seekableChanged(true);
    QCOMPARE(rig.player->state(), Player::Playing);
}

void TestPlayerEpisodes::resumeTarget_data()
{
    // The target is the smaller of the resume point and duration - 1, but only when the duration
    // is more than one second. So 3000 in a 2950 s file becomes 2949 and 1 in a 1.5 s clip becomes
    // 0.5, while durations of 0 and 1 leave 300 and 5 unchanged.
    QTest::addColumn<double>("resume");
    QTest::addColumn<double>("duration");
    QTest::addColumn<bool>("seekable");
    QTest::addColumn<QString>("seek"); // the engine call; "" none
    QTest::newRow("past the end goes to duration - 1") << 3000.0 << 2950.0 << true << "setPosition(2949)";
    QTest::newRow("inside") << 1200.0 << 5400.0 << true << "setPosition(1200)";
    QTest::newRow("no duration yet") << 300.0 << 0.0 << true << "setPosition(300)";
    QTest::newRow("deferred until seekable") << 3000.0 << 2950.0 << false << "setPosition(2949)";
    QTest::newRow("one-second clip has nothing to resume") << 5.0 << 1.0 << true << "setPosition(5)";
    QTest::newRow("duration under one second left") << 1.0 << 1.5 << true << "setPosition(0.5)";
}

void TestPlayerEpisodes::resumeTarget()
{
    QFETCH(double, resume);
    QFETCH(double, duration);
    QFETCH(bool, seekable);
    QFETCH(QString, seek);
    BehaviourRig rig;
    player::PlaybackContext c = playRequest(QStringLiteral("http://example.test/movie/r.mp4"), 1);
    c.resumePositionSec = resume;
    QVERIFY(rig.start(c));
    emit rig.engine->durationChanged(duration);
    emit rig.engine->seekableChanged(seekable);
    rig.picture();
    // The card shows the stored position as requested; the limit against the duration applies to
    // the seek alone. For the first row it reads 3000 although the engine is later told 2949.
    player::ResumeOverlay *card = rig.player->resumeOverlay();
    QVERIFY(card->isVisible());
    QCOMPARE(card->position(), resume);
    QSignalSpy declined(rig.player, &Player::resumeDeclined);
    // The mark is taken before the click, so only engine calls caused by accepting the offer are
    // examined.
    const int mark = rig.mark();
    card->findChild<QPushButton *>(QStringLiteral("resumeContinue"))->click();
    QTRY_VERIFY(!card->isVisible());
    QCOMPARE(declined.size(), 0);
    // Accepting while the engine cannot seek must hold the target back. The engine call is
    // expected once the seekable signal turns true.
    if (!seekable) {
        QCOMPARE(rig.callsSince(mark).filter(QStringLiteral("setPosition")).size(), 0);
        emit rig.engine->seekableChanged(true);
    }
    // Comparing the whole filtered list also proves there was exactly one seek, not just that the
    // right one is among them.
    QCOMPARE(rig.callsSince(mark).filter(QStringLiteral("setPosition")), QStringList{seek});
}

void TestPlayerEpisodes::autoResumeOffersNothing()
{
    BehaviourRig rig;
    player::PlaybackContext c = playRequest(QStringLiteral("http://example.test/movie/a.mp4"), 1);
    c.resumePositionSec = 900;
    c.autoResume = true;
    QVERIFY(rig.start(c));
    rig.picture();
    QVERIFY(!rig.player->resumeOverlay()->isVisible());
    // No seekable signal has been emitted here, so the accepted position is still waiting as a
    // pending seek instead of having reached the engine.
    QCOMPARE(rig.player->pendingSeek(), 900.0);

    // Live channels never resume, whatever the request says.
    c = playRequest(QStringLiteral("http://example.test/live/a.ts"), 0);
    c.resumePositionSec = 900;
    QVERIFY(rig.start(c));
    rig.picture();
    QVERIFY(!rig.player->resumeOverlay()->isVisible());
    // The same player had 900 pending from the movie, so -1, meaning no pending seek, also shows
    // that the old target is not carried into the live channel.
    QCOMPARE(rig.player->pendingSeek(), -1.0);
}

void TestPlayerEpisodes::offerSkippedWhilePickerOpen()
{
    // Capture begins before the rig exists, so player messages from the start of playback onwards
    // are recorded.
    LogCapture log;
    BehaviourRig rig;
    rig.player->setEpisodePlaylist(seasons());
    rig.player->setCurrentEpisode(101);
    player::PlaybackContext c = playRequest(QStringLiteral("http://example.test/series/101.mkv"), 2);
    c.resumePositionSec = 600;
    QVERIFY(rig.start(c));
    // The picker has to be open before the first picture arrives, because that is the moment the
    // resume card would otherwise appear.
    rig.player->episodePicker()->open();
    QVERIFY(rig.player->episodePicker()->isOpen());
    rig.picture();
    QVERIFY(!rig.player->resumeOverlay()->isVisible());
    QVERIFY(log.messages("player").contains(QStringLiteral("resume prompt skipped while episode picker open")));
    // The offer was consumed: a later start offers nothing either.
    rig.player->episodePicker()->dismiss();
    QTRY_VERIFY(!rig.player->episodePicker()->isOpen());
    emit rig.engine->playingStarted();
    QVERIFY(!rig.player->resumeOverlay()->isVisible());
}

void TestPlayerEpisodes::declinedOfferDoesNotSeek()
{
    BehaviourRig rig;
    QSignalSpy declined(rig.player, &Player::resumeDeclined);
    player::PlaybackContext c = playRequest(QStringLiteral("http://example.test/movie/d.mp4"), 1);
    c.resumePositionSec = 60;
    QVERIFY(rig.start(c));
    rig.picture();
    QVERIFY(rig.player->resumeOverlay()->isVisible());
    rig.player->resumeOverlay()->dismiss();
    // The signal may come after dismiss() returns, so the test waits for it. The engine calls are
    // then searched from the rig's beginning, since no seek at all is allowed here.
    QTRY_COMPARE(declined.size(), 1);
    QCOMPARE(rig.engine->calls().filter(QStringLiteral("setPosition")).size(), 0);
    QCOMPARE(rig.player->pendingSeek(), -1.0);
}

void TestPlayerEpisodes::autoAdvance_data()
{
    QTest::addColumn<QVariant>("enabled");
    QTest::addColumn<QVariant>("lead");
    QTest::addColumn<int>("current");
    QTest::addColumn<double>("duration");
    QTest::addColumn<QList<double>>("positions");
    QTest::addColumn<int>("emittedAt"); // index into positions; -1 never
    // With 2700 s and a lead of 5 the threshold is 2695, index 2; with a lead of 1 it is 2699,
    // first passed by 2699.9 at index 4. The later positions check that the signal is not
    // repeated.
    const QList<double> end45{2600, 2694, 2695, 2697, 2699.9, 2700};
    QTest::newRow("45 min, lead 5, once") << QVariant(true) << QVariant(5) << 101 << 2700.0 << end45 << 2;
    // With no time left the advance is not triggered, so a jump straight to 2700 or beyond selects
    // nothing.
    QTest::newRow("exactly at the end") << QVariant(true) << QVariant(5) << 101 << 2700.0 << QList<double>{2700, 2701}
                                        << -1;
    // Both positions lie within the 5 s lead (4 s and 1 s left), yet nothing is emitted, because a
    // clip this short is exempt from automatic advance.
    QTest::newRow("100 s clip") << QVariant(true) << QVariant(5) << 101 << 100.0 << QList<double>{96, 99} << -1;
    QTest::newRow("lead 0 is 1") << QVariant(true) << QVariant(0) << 101 << 2700.0 << end45 << 4;
    // Leads are limited to 1 to 10 seconds: 30 acts as 10, so the threshold is 2690, index 2, and
    // the 11 s left at 2689 are still too many.
    QTest::newRow("lead 30 is 10") << QVariant(true) << QVariant(30) << 102 << 2700.0
                                   << QList<double>{2660, 2689, 2690} << 2;
    QTest::newRow("lead absent is 1") << QVariant(true) << QVariant() << 101 << 2700.0 << end45 << 4;
    // Episode 103 has 201 after it in the playlist, but automatic advance does not cross into the
    // next season.
    QTest::newRow("last of its season") << QVariant(true) << QVariant(5) << 103 << 2700.0 << end45 << -1;
    QTest::newRow("switched off") << QVariant(false) << QVariant(5) << 101 << 2700.0 << end45 << -1;
    QTest::newRow("absent is off") << QVariant() << QVariant(5) << 101 << 2700.0 << end45 << -1;
}

void TestPlayerEpisodes::autoAdvance()
{
    QFETCH(QVariant, enabled);
    QFETCH(QVariant, lead);
    QFETCH(int, current);
    QFETCH(double, duration);
    QFETCH(QList<double>, positions);
    QFETCH(int, emittedAt);
    storeCustomize(QLatin1String(settings::customize::kAutoPlayNextEpisode), enabled);
    storeCustomize(QLatin1String(settings::customize::kAutoNextLeadSecs), lead);
    BehaviourRig rig;
    QSignalSpy selected(rig.player, &Player::episodeSelected);
    playEpisode(rig, current, duration);
    for (int i = 0; i < positions.size(); ++i) {
        emit rig.engine->positionChanged(positions.at(i));
        // Checked after each position, so an early, late or second emission fails at the step
        // where it happens. An emittedAt of -1 expects zero throughout.
        QCOMPARE(selected.size(), emittedAt >= 0 && i >= emittedAt ? 1 : 0);
    }
    if (emittedAt >= 0)
        QCOMPARE(selected.at(0).at(0).toInt(), current + 1);
}

void TestPlayerEpisodes::playlistValueWinsOverGlobal()
{
    // Only the lead gets a playlist value. The on/off switch must still come from the
    // application-wide setting, which shows that the fallback works key by key.
    storeCustomize(QLatin1String(settings::customize::kAutoPlayNextEpisode), true);
    storeCustomize(QLatin1String(settings::customize::kAutoNextLeadSecs), 2);
    QSettings().setValue(settings::playlistKey(kScope, QLatin1StringView(settings::playlist::kCustomize),
                                               QLatin1String(settings::customize::kAutoNextLeadSecs)),
                         7);
    BehaviourRig rig;
    playEpisode(rig, 101, 2700);
    QVERIFY(rig.player->autoPlayNextEpisode());
    QCOMPARE(rig.player->autoNextLeadSecs(), 7);
    // Another playlist reads the application-wide value.
    QVERIFY(rig.start(playRequest(QStringLiteral("http://example.test/series/x.mkv"), 2, QStringLiteral("pl-7"))));
    QCOMPARE(rig.player->autoNextLeadSecs(), 2);
}

void TestPlayerEpisodes::chipAndPromptTexts_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("nextNumber");
    QTest::addColumn<QString>("previousChip");
    QTest::addColumn<QString>("nextChip");
    QTest::addColumn<QString>("prompt");
    // An empty chip text means the button is hidden. Episode 201 opens season 2, so it has no
    // previous chip even though 103 comes before it. Without a number the chip shows the title,
    // but the prompt is just "Next episode".
    QTest::newRow("numbered") << 101 << 0 << "" << "Episode 2" << "Next episode 2";
    QTest::newRow("next without a number") << 202 << 0 << "Special: the long way home" << "" << "";
    QTest::newRow("number 0 prompt") << 201 << 0 << "" << "After" << "Next episode";
    QTest::newRow("number 4 prompt") << 201 << 4 << "" << "Episode 4" << "Next episode 4";
}

void TestPlayerEpisodes::chipAndPromptTexts()
{
    QFETCH(int, current);
    QFETCH(int, nextNumber);
    QFETCH(QString, previousChip);
    QFETCH(QString, nextChip);
    QFETCH(QString, prompt);
    BehaviourRig rig;
    rig.player->setEpisodePlaylist(seasons(nextNumber));
    rig.player->setCurrentEpisode(current);
    QPushButton *prev = rig.player->previousEpisodeButton();
    QPushButton *next = rig.player->nextEpisodeButton();
    // Nothing has been started yet, so the test asks for visibility relative to the episode row,
    // which does not depend on the row or the window being on screen.
    QCOMPARE(prev->isVisibleTo(rig.player->episodeRow()), !previousChip.isEmpty());
    QCOMPARE(next->isVisibleTo(rig.player->episodeRow()), !nextChip.isEmpty());
    // chopped(1) drops the ellipsis, so the remaining text must be a prefix of the full title.
    // Text that was not shortened passes too, merely compared without its last letter.
    if (!previousChip.isEmpty()) {
        // Elided to the chip's width; the whole title stays in the tool tip.
        QVERIFY2(previousChip.startsWith(prev->text().chopped(1)), qPrintable(prev->text()));
        QCOMPARE(prev->toolTip(), previousChip);
    }
    if (!nextChip.isEmpty())
        QCOMPARE(next->text(), nextChip);

    QVERIFY(rig.start(playRequest(QStringLiteral("http://example.test/series/%1.mkv").arg(current), 2)));
    rig.player->setFullscreenAppearance(true); // the first play presents the player inline
    rig.picture();
    emit rig.engine->durationChanged(2700);
    QTRY_COMPARE(rig.player->chromeOpacity(), 0.0); // full screen hides the chrome by itself
    // At 2650 of 2700 there are 50 s left, inside the last minute in which the prompt may appear.
    // No auto-play setting is stored in this test, yet the prompt is still expected.
    emit rig.engine->positionChanged(2650);
    QCOMPARE(rig.player->isAutoNextPromptShown(), !prompt.isEmpty());
    if (!prompt.isEmpty()) {
        QCOMPARE(rig.player->autoNextButton()->text(), prompt);
        QTRY_VERIFY(rig.player->autoNextButton()->isVisible());
        QSignalSpy selected(rig.player, &Player::episodeSelected);
        rig.player->autoNextButton()->click();
        QCOMPARE(selected.size(), 1);
        QVERIFY(!rig.player->isAutoNextPromptShown());
    }
}

// Adds the conditions one at a time with 50 s left: full screen alone is not enough, and the
// chrome must have faded too. An opacity of 0.4 already counts, so the fade need not be finished.
void TestPlayerEpisodes::promptNeedsFullScreenAndFadedChrome()
{
    BehaviourRig rig;
    playEpisode(rig, 101, 2700);
    emit rig.engine->positionChanged(2650);
    QVERIFY(!rig.player->isAutoNextPromptShown()); // inline
    rig.player->setFullscreenAppearance(true);
    QVERIFY(!rig.player->isAutoNextPromptShown()); // chrome still shown
    rig.player->setChromeOpacity(0.4);
    QVERIFY(rig.player->isAutoNextPromptShown());
    emit rig.engine->positionChanged(2600); // more than 60 s left again
    QVERIFY(!rig.player->isAutoNextPromptShown());
    // The prompt's state flips at once while its button leaves the screen a little later, hence
    // the wait here and the immediate check above.
    QTRY_VERIFY(!rig.player->autoNextButton()->isVisible());
}

void TestPlayerEpisodes::screenshots()
{
    BehaviourRig rig;
    player::PlaybackContext c = playRequest(QStringLiteral("http://example.test/movie/shot.mp4"), 1);
    c.resumePositionSec = 1834;
    QVERIFY(rig.start(c));
    emit rig.engine->durationChanged(5400);
    rig.picture();
    emit rig.engine->positionChanged(0.5);
    QVERIFY(rig.player->resumeOverlay()->isVisible());
    // The buffering overlay would cover the picture, so the shot waits until it has gone.
    QTRY_VERIFY(!rig.player->bufferingOverlay()->isVisible());
    QVERIFY(!m_env.saveScreenshot(rig.host.get(), QStringLiteral("behaviour-resume-offer")).isEmpty());

    // A second rig with the detail preset at 1280 by 720 gives the full-screen shot its own
    // player, unaffected by the resume card still open in the first.
    BehaviourRig full(Player::Config::detailPreset(), QSize(1280, 720));
    playEpisode(full, 101, 2700);
    full.player->setFullscreenAppearance(true);
    emit full.engine->positionChanged(2680);
    QTRY_COMPARE(full.player->chromeOpacity(), 0.0); // the prompt follows the chrome's fade
    QTRY_VERIFY(full.player->autoNextButton()->isVisible());
    QTest::qWait(400); // the prompt's rise and fade
    QVERIFY(!m_env.saveScreenshot(full.host.get(), QStringLiteral("behaviour-auto-next-fullscreen")).isEmpty());
}

QTEST_MAIN(TestPlayerEpisodes)
#include "tst_playerepisodes.moc"
