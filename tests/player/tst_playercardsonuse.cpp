// The player's dialog cards (tracks, video settings, stream info, cast) are
// made on first use or one a call ahead of it: a card made late holds the
// same state, wiring and scale as one made with the player.
#include "behaviourrig.h"
#include "player/overlays/castoverlay.h"
#include "player/overlays/playertrackoverlay.h"
#include "player/overlays/streaminfooverlay.h"
#include "player/overlays/videosettingsoverlay.h"

#include <QTest>

using orvanto::test::BehaviourRig;
using orvanto::test::playRequest;

class TestPlayerCardsOnUse : public orvanto::test::BehaviourTestCase {
    Q_OBJECT

private slots:
    void madeOneACall_data();
    void madeOneACall();
    void lateCardTakesTheFullScreenScale();
    void lateTrackCardIsWired();
    void checksMakeNoCard();
};

namespace {

int cardsMade(const player::Player *p)
{
    return int(p->findChildren<player::PlayerTrackOverlay *>(Qt::FindDirectChildrenOnly).size()
               + p->findChildren<player::VideoSettingsOverlay *>(Qt::FindDirectChildrenOnly).size()
               + p->findChildren<player::StreamInfoOverlay *>(Qt::FindDirectChildrenOnly).size()
               + p->findChildren<player::CastOverlay *>(Qt::FindDirectChildrenOnly).size());
}

} // namespace

void TestPlayerCardsOnUse::madeOneACall_data()
{
    QTest::addColumn<bool>("live");
    QTest::newRow("live") << true;
    QTest::newRow("detail") << false;
}

// None is made with the player; each call makes exactly one, then none is left.
void TestPlayerCardsOnUse::madeOneACall()
{
    QFETCH(bool, live);
    const player::Player::Config config = live ? player::Player::Config::livePreset()
                                               : player::Player::Config::detailPreset();
    const int cards = config.controlBar.showCast ? 4 : 3;
    BehaviourRig rig(config);
    QCOMPARE(cardsMade(rig.player), 0);
    for (int i = 1; i <= cards; ++i) {
        QVERIFY(rig.player->prepareNextCard());
        QCOMPARE(cardsMade(rig.player), i);
    }
    QVERIFY(!rig.player->prepareNextCard());
    QCOMPARE(cardsMade(rig.player), cards);
    QVERIFY(rig.player->trackOverlay() && rig.player->streamInfoOverlay() && rig.player->videoSettingsOverlay());
    QCOMPARE(bool(rig.player->castOverlay()), cards == 4);
    QCOMPARE(cardsMade(rig.player), cards);
}

// Full screen scales the cards; one made afterwards is scaled too, and back.
void TestPlayerCardsOnUse::lateCardTakesTheFullScreenScale()
{
    BehaviourRig rig;
    rig.player->setFullscreenAppearance(true);
    QVERIFY(rig.player->streamInfoOverlay()->uiScale() > 1.0);
    rig.player->setFullscreenAppearance(false);
    QCOMPARE(rig.player->streamInfoOverlay()->uiScale(), 1.0);
    QCOMPARE(rig.player->trackOverlay()->uiScale(), 1.0);
}

// A track picked on a card made after the play reaches the engine.
void TestPlayerCardsOnUse::lateTrackCardIsWired()
{
    BehaviourRig rig;
    QVERIFY(rig.start(playRequest(QStringLiteral("http://example.test/movie/1.mkv"), 2)));
    rig.picture();
    const int mark = rig.mark();
    emit rig.player->trackOverlay()->audioTrackSelected(2);
    emit rig.player->trackOverlay()->subtitleTrackSelected(3);
    const QStringList calls = rig.callsSince(mark);
    const QStringList audio = calls.filter(QStringLiteral("setAudioTrack"));
    const QStringList subtitles = calls.filter(QStringLiteral("setSubtitleTrack"));
    QVERIFY2(audio.size() == 1 && audio.first().contains(QLatin1Char('2')), qPrintable(calls.join(QLatin1Char('|'))));
    QVERIFY2(subtitles.size() == 1 && subtitles.first().contains(QLatin1Char('3')),
             qPrintable(calls.join(QLatin1Char('|'))));
}

// Laying out, stopping and the settings scope read only the cards made.
void TestPlayerCardsOnUse::checksMakeNoCard()
{
    BehaviourRig rig;
    rig.player->resize(640, 360);
    rig.player->setSettingsScope(QStringLiteral("scope-1"));
    rig.player->resetToIdle();
    QApplication::processEvents();
    QCOMPARE(cardsMade(rig.player), 0);
}

QTEST_MAIN(TestPlayerCardsOnUse)
#include "tst_playercardsonuse.moc"
