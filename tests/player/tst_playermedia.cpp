/*
 * Checks how picture and equalizer settings travel between the stored record of a playlist scope,
 * the player, the settings card and the fake engine. Starting a request in a new scope loads that
 * scope's record; deinterlacing goes out with the open call, and the whole set is applied when the
 * engine reports playingStarted. Signals of the card change what the player holds, but only a save
 * or a restore of defaults touches the record. A record must therefore be stored before the
 * request that should use it.
 */
#include "behaviourrig.h"

#include "player/overlays/videosettingsoverlay.h"
#include "player/playeractionmenu.h"
#include "player/playercontrolbar.h"
#include "settings/videosettingsgroup.h"
#include "support/logcapture.h"
#include "support/toasttexts.h"
#include "support/unwritablesettings.h"
#include "support/widgettestenv.h"
#include "theme/theme.h"

#include <QSettings>

using orvanto::test::BehaviourRig;
using orvanto::test::FakeVideoEngine;
using orvanto::test::playRequest;
using player::Player;
using player::VideoSettings;

// Lets the tables carry VideoSettings as a column type. The macro has to stand at global scope,
// ahead of the first use in addColumn or QFETCH.
Q_DECLARE_METATYPE(player::VideoSettings)

namespace {

const QString kScopeA = QStringLiteral("playlist-a");
const QString kScopeB = QStringLiteral("playlist-b");

// Leaves out opening, live and stop calls by prefix and keeps the rest in order. Any other
// unexpected engine call stays in the list and makes the comparison fail.
QStringList mediaCalls(const QStringList &calls)
{
    QStringList out;
    for (const QString &c : calls)
        if (!c.startsWith(QLatin1String("open")) && !c.startsWith(QLatin1String("setLiveStream"))
            && !c.startsWith(QLatin1String("stop")))
            out.append(c);
    return out;
}

// The settings card of a player showing the first picture of a film of the
// scope; null when the play never reached the engine.
player::VideoSettingsOverlay *cardOfPlaying(BehaviourRig &rig, const QString &file, const QString &scope)
{
    if (!rig.start(playRequest(QStringLiteral("http://example.test/movie/") + file, 1, scope)))
        return nullptr;
    rig.picture();
    return rig.player->videoSettingsOverlay();
}

} // namespace

// Several cases store a record under kScopeA, while others, such as presetThenBand(), expect that
// scope to hold nothing, so the stored settings have to be cleared between cases.
class TestPlayerMedia : public orvanto::test::BehaviourTestCase {
    Q_OBJECT

private slots:
    void applyOrder_data();
    void applyOrder();
    void equalizerCases_data();
    void equalizerCases();
    void presetThenBand();
    void flatDefaultPreset();
    void scopeReloadAndKeep();
    void saveAndRestore_data();
    void saveAndRestore();
    void saveThatDoesNotLandWarns_data();
    void saveThatDoesNotLandWarns();
    void cardFilledOnOpen();

};

// The calls are listed in the order they must be made. All four picture adjustments are sent, as
// 2, 1, 4, 5, and one missing from the record goes out as 1: the second row stores only 1 and 5,
// so 2 and 4 still get 1. An unset deinterlace mode is "auto" in the open options but empty in the
// call.
void TestPlayerMedia::applyOrder_data()
{
    QTest::addColumn<VideoSettings>("stored");
    QTest::addColumn<QStringList>("options"); // the two deinterlace options of the play
    QTest::addColumn<QStringList>("calls");   // after playingStarted
    QTest::newRow("never saved") << VideoSettings()
                                 << QStringList{":deinterlace=-1", ":deinterlace-mode=auto"}
                                 << QStringList{"setRate(1)", "setAspectRatio()", "setCrop()",
                                                "setVideoAdjustEnabled(false)", "setVideoAdjust(2, 1)",
                                                "setVideoAdjust(1, 1)", "setVideoAdjust(4, 1)", "setVideoAdjust(5, 1)",
                                                "setDeinterlace(-1, )", "applyEqualizerState(false, -1, 0, [])"};
    VideoSettings tuned;
    tuned.aspect = QStringLiteral("16:9");
    tuned.crop = QStringLiteral("fill");
    tuned.adjustOn = true;
    tuned.adjust = {{1, 1.4}, {5, 0.8}};
    tuned.deinterlace = QStringLiteral("yadif");
    tuned.deinterlaceState = 1;
    tuned.eqEnabled = true;
    tuned.eqPreset = 1;
    tuned.eqPreamp = 3;
    tuned.eqBands = {1, 2, 3};
    QTest::newRow("saved, engine preset") << tuned << QStringList{":deinterlace=1", ":deinterlace-mode=yadif"}
                                          << QStringList{"setRate(1)", "setAspectRatio(16:9)", "setCrop(fill)",
                                                         "setVideoAdjustEnabled(true)", "setVideoAdjust(2, 1)",
                                                         "setVideoAdjust(1, 1.4)", "setVideoAdjust(4, 1)",
                                                         "setVideoAdjust(5, 0.8)", "setDeinterlace(1, yadif)",
                                                         "applyEqualizerState(true, 1, 3, [1 2 3])"};
}

void TestPlayerMedia::applyOrder()
{
    QFETCH(VideoSettings, stored);
    QFETCH(QStringList, options);
    QFETCH(QStringList, calls);
    player::saveVideoSettings(kScopeA, stored);
    BehaviourRig rig;
    QVERIFY(rig.start(playRequest(QStringLiteral("http://example.test/movie/1.mp4"), 1, kScopeA)));
    // Only the tail of the latest open call is compared, so the two deinterlace options must come
    // last, as in ":deinterlace=1, :deinterlace-mode=yadif)"; options ahead of them are not looked
    // at.
    QVERIFY(rig.engine->calls().filter(QStringLiteral("open(")).constLast().endsWith(options.join(QStringLiteral(", "))
                                                                                     + QLatin1Char(')')));
    const int mark = rig.mark();
    emit rig.engine->playingStarted();
    QCOMPARE(mediaCalls(rig.callsSince(mark)), calls);
    if (stored.eqPreset >= 1) {
        // An engine preset shows the engine's own gains afterwards.
        QCOMPARE(rig.player->mediaSettings().eqPreamp, 6.0f);
        // The record held a preamp of 3 and bands 1, 2, 3; applying preset 1 replaces them with
        // the gains the engine reports for it.
        QCOMPARE(rig.player->mediaSettings().eqBands, (QList<float>{0.5f, 1.5f, 2.5f}));
    }
}

// A preset of -1 in the call means the engine is given the curve itself. The "off" row sends -1
// and disabled but keeps the stored preamp and bands; preset 0 sends a flat curve in their place;
// a preset of 1 or more is passed on by number.
void TestPlayerMedia::equalizerCases_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("preset");
    QTest::addColumn<QString>("call");
    QTest::newRow("off keeps the stored curve") << false << 2 << "applyEqualizerState(false, -1, 4, [1 -2 3])";
    QTest::newRow("Default is flat") << true << 0 << "applyEqualizerState(true, -1, 0, [0 0 0])";
    QTest::newRow("engine preset") << true << 2 << "applyEqualizerState(true, 2, 4, [1 -2 3])";
    QTest::newRow("custom") << true << -1 << "applyEqualizerState(true, -1, 4, [1 -2 3])";
}

void TestPlayerMedia::equalizerCases()
{
    QFETCH(bool, enabled);
    QFETCH(int, preset);
    QFETCH(QString, call);
    VideoSettings s;
    s.eqEnabled = enabled;
    s.eqPreset = preset;
    s.eqPreamp = 4;
    s.eqBands = {1, -2, 3};
    player::saveVideoSettings(kScopeA, s);
    BehaviourRig rig;
    QVERIFY(rig.start(playRequest(QStringLiteral("http://example.test/movie/eq.mp4"), 1, kScopeA)));
    const int mark = rig.mark();
    emit rig.engine->playingStarted();
    QCOMPARE(rig.callsSince(mark).filter(QStringLiteral("applyEqualizerState")), QStringList{call});
}

void TestPlayerMedia::presetThenBand()
{
    BehaviourRig rig;
    QVERIFY(rig.start(playRequest(QStringLiteral("http://example.test/movie/band.mp4"), 1, kScopeA)));
    rig.picture();
    player::VideoSettingsOverlay *card = rig.player->videoSettingsOverlay();
    int mark = rig.mark();
    emit card->equalizerPresetSelected(1);
    // Nothing is stored for this scope, so the preset goes out with preamp 0 and no bands; the
    // engine's gains are taken over only afterwards.
    QCOMPARE(rig.callsSince(mark).filter(QStringLiteral("applyEqualizerState")),
             QStringList{QStringLiteral("applyEqualizerState(true, 1, 0, [])")});
    QCOMPARE(rig.player->mediaSettings().eqBands, (QList<float>{0.5f, 1.5f, 2.5f}));
    mark = rig.mark();
    // Moving one band leaves the preset and starts from its gains, not from the curve before it:
    // 1.5 becomes -4, while preamp 6, 0.5 and 2.5 are kept.
    emit card->equalizerBandChanged(1, -4);
    QCOMPARE(rig.player->mediaSettings().eqPreset, -1);
    QCOMPARE(rig.callsSince(mark).filter(QStringLiteral("applyEqualizerState")),
             QStringList{QStringLiteral("applyEqualizerState(true, -1, 6, [0.5 -4 2.5])")});
    // A band past the end grows the curve with flat bands.
    emit card->equalizerBandChanged(4, 2);
    // Index 4 on three bands: index 3 is filled with 0 and the result has five.
    QCOMPARE(rig.player->mediaSettings().eqBands, (QList<float>{0.5f, -4, 2.5f, 0, 2}));
}

// Preset 0 is not an engine preset: it is sent as -1 with zeros, which must also clear the preamp
// of 5 set by hand before.
void TestPlayerMedia::flatDefaultPreset()
{
    BehaviourRig rig;
    QVERIFY(rig.start(playRequest(QStringLiteral("http://example.test/movie/flat.mp4"), 1, kScopeA)));
    rig.picture();
    player::VideoSettingsOverlay *card = rig.player->videoSettingsOverlay();
    emit card->equalizerPreampChanged(5); // switches the equalizer on, custom
    QVERIFY(rig.player->mediaSettings().eqEnabled);
    QCOMPARE(rig.player->mediaSettings().eqPreset, -1);
    const int mark = rig.mark();
    emit card->equalizerPresetSelected(0);
    QCOMPARE(rig.callsSince(mark).filter(QStringLiteral("applyEqualizerState")),
             QStringList{QStringLiteral("applyEqualizerState(true, -1, 0, [0 0 0])")});
    QCOMPARE(rig.player->mediaSettings().eqPreamp, 0.0f);
}

// Settings are reloaded when the scope changes, not with each request. An unsaved change thus
// lives through a change of stream inside one playlist and is lost on a visit to another.
void TestPlayerMedia::scopeReloadAndKeep()
{
    VideoSettings b;
    b.aspect = QStringLiteral("4:3");
    // Only the second scope gets a record. The first never does, so its last load below has to
    // give an empty aspect ratio and not 21:9.
    player::saveVideoSettings(kScopeB, b);
    BehaviourRig rig;
    QVERIFY(rig.start(playRequest(QStringLiteral("http://example.test/a/1.ts"), 1, kScopeA)));
    rig.picture();
    emit rig.player->videoSettingsOverlay()->aspectRatioSelected(QStringLiteral("21:9"));
    QVERIFY(rig.engine->calls().contains(QStringLiteral("setAspectRatio(21:9)")));

    // Another stream of the same playlist keeps the unsaved change and re-applies it.
    QVERIFY(rig.start(playRequest(QStringLiteral("http://example.test/a/2.ts"), 1, kScopeA)));
    int mark = rig.mark();
    emit rig.engine->playingStarted();
    QCOMPARE(rig.callsSince(mark).filter(QStringLiteral("setAspectRatio")), QStringList{"setAspectRatio(21:9)"});

    // Another playlist loads its own.
    QVERIFY(rig.start(playRequest(QStringLiteral("http://example.test/b/1.ts"), 1, kScopeB)));
    mark = rig.mark();
    emit rig.engine->playingStarted();
    QCOMPARE(rig.callsSince(mark).filter(QStringLiteral("setAspectRatio")), QStringList{"setAspectRatio(4:3)"});

    // Back to the first: the unsaved change is gone.
    QVERIFY(rig.start(playRequest(QStringLiteral("http://example.test/a/3.ts"), 1, kScopeA)));
    mark = rig.mark();
    emit rig.engine->playingStarted();
    QCOMPARE(rig.callsSince(mark).filter(QStringLiteral("setAspectRatio")), QStringList{"setAspectRatio()"});
}

void TestPlayerMedia::saveAndRestore_data()
{
    QTest::addColumn<QString>("scope");
    QTest::newRow("with a scope") << kScopeA;
    QTest::newRow("without a scope") << QString();
}

void TestPlayerMedia::saveAndRestore()
{
    QFETCH(QString, scope);
    BehaviourRig rig;
    player::VideoSettingsOverlay *card = cardOfPlaying(rig, QStringLiteral("s.mp4"), scope);
    QVERIFY(card);
    emit card->cropSelected(QStringLiteral("16:10"));
    emit card->adjustEnabledRequested();
    emit card->videoAdjustChanged(4, 1.7);
    emit card->deinterlaceChanged(1, QStringLiteral("bob"));
    emit card->saveRequested();
    // Built from the defaults plus what the signals changed, so equality also shows that no other
    // field moved.
    VideoSettings expected;
    expected.crop = QStringLiteral("16:10");
    expected.adjustOn = true;
    expected.adjust = {{4, 1.7}};
    expected.deinterlace = QStringLiteral("bob");
    expected.deinterlaceState = 1;
    QVERIFY(rig.player->currentVideoSettings() == expected);
    // Without a scope there is no record to write to: the settings hold for the current play, no
    // key is created and the badge stays hidden.
    if (scope.isEmpty())
        QVERIFY(QSettings().allKeys().filter(QStringLiteral("videosettings")).isEmpty());
    else
        QVERIFY(player::loadVideoSettings(scope) == expected);
    QCOMPARE(card->isSavedBadgeVisible(), !scope.isEmpty());

    const int mark = rig.mark();
    // Defaults reach the engine, the card and the record in one step; no separate save is needed.
    emit card->restoreDefaultsRequested();
    QVERIFY(rig.player->currentVideoSettings() == VideoSettings());
    QCOMPARE(rig.callsSince(mark).filter(QStringLiteral("setCrop")), QStringList{"setCrop()"});
    QCOMPARE(card->deinterlaceState(), -1);
    if (scope.isEmpty())
        QVERIFY(QSettings().allKeys().filter(QStringLiteral("videosettings")).isEmpty());
    else
        QVERIFY(player::loadVideoSettings(scope) == VideoSettings());
}

void TestPlayerMedia::saveThatDoesNotLandWarns_data()
{
    QTest::addColumn<bool>("restore"); // "Restore defaults" instead of Save
    QTest::newRow("save") << false;
    QTest::newRow("restore defaults") << true;
}

// A refused write shows no "Saved" (and takes back one still shown), warns,
// and leaves the stored record as it was; what plays now stays for this run.
void TestPlayerMedia::saveThatDoesNotLandWarns()
{
    QFETCH(bool, restore);
    BehaviourRig rig;
    player::VideoSettingsOverlay *card = cardOfPlaying(rig, QStringLiteral("full.mp4"), kScopeA);
    QVERIFY(card);
    emit card->aspectRatioSelected(QStringLiteral("4:3"));
    emit card->equalizerPresetSelected(2);
    emit card->saveRequested();
    QVERIFY(card->isSavedBadgeVisible());
    const VideoSettings saved = rig.player->currentVideoSettings();

    // These changes are never saved, so playing and stored settings differ. The band edit also
    // turns preset 2 into a custom curve.
    emit card->cropSelected(QStringLiteral("fill"));
    emit card->equalizerBandChanged(0, -6);
    // Taken before the write is refused: a failed restore still puts the defaults into play, a
    // failed save leaves the changes in play.
    const VideoSettings playing = restore ? VideoSettings() : rig.player->currentVideoSettings();
    {
        // Writes are refused only while this object lives, hence the inner braces. The log capture
        // also starts inside them, so the message of the first, successful save cannot be mistaken
        // for one from here.
        const orvanto::test::UnwritableSettings blocked(m_env.root() + "/config",
                                                        orvanto::test::UnwritableSettings::FromStored);
        // If the block did not take hold, the write would succeed and the case would test nothing.
        QVERIFY(blocked.isBlocked());
        const orvanto::test::LogCapture log;
        if (restore)
            emit card->restoreDefaultsRequested();
        else
            emit card->saveRequested();
        QVERIFY(!log.has("player", QStringLiteral("media settings saved")));
        QVERIFY(log.warned("system", QStringLiteral("settings not saved what=video_settings")));
        QVERIFY(player::loadVideoSettings(kScopeA) == saved); // in this run as at the next start
    }
    QVERIFY(!card->isSavedBadgeVisible());
    QCOMPARE(orvanto::test::toastTexts(rig.host.get()), QStringList{QStringLiteral("The settings could not be saved.")});
    QVERIFY(rig.player->currentVideoSettings() == playing);
    // Loaded again once writes are possible, to catch a refused write that lands late.
    QVERIFY(player::loadVideoSettings(kScopeA) == saved);
}

// Opens the card by the user's path, bar button and then menu entry, and checks that it shows the
// stored record.
void TestPlayerMedia::cardFilledOnOpen()
{
    VideoSettings s;
    s.aspect = QStringLiteral("16:9");
    s.crop = QStringLiteral("fill");
    s.eqEnabled = true;
    s.eqPreset = -1;
    s.eqPreamp = 2;
    s.eqBands = {3, 0, -3};
    player::saveVideoSettings(kScopeA, s);
    orvanto::test::restoreTime(); // the cards' idle timers must not close them meanwhile
    BehaviourRig rig;
    QVERIFY(rig.start(playRequest(QStringLiteral("http://example.test/movie/c.mp4"), 1, kScopeA)));
    rig.picture();
    emit rig.engine->durationChanged(5400);
    emit rig.engine->positionChanged(61);
    emit rig.player->controlBar()->settingsClicked();
    QTRY_VERIFY(rig.player->actionMenu()->isVisible());
    emit rig.player->actionMenu()->settingsRequested();
    player::VideoSettingsOverlay *card = rig.player->videoSettingsOverlay();
    QTRY_VERIFY(card->isVisible());
    QCOMPARE(card->aspectRatio(), QStringLiteral("16:9"));
    QCOMPARE(card->crop(), QStringLiteral("fill"));
    QTest::qWait(300);
    QVERIFY(!m_env.saveScreenshot(rig.host.get(), QStringLiteral("behaviour-video-settings")).isEmpty());
    // Closing the card opened from the menu brings the menu back.
    card->dismiss();
    QTRY_VERIFY(rig.player->actionMenu()->isVisible());
}

QTEST_MAIN(TestPlayerMedia)
#include "tst_playermedia.moc"
