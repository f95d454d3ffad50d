/*
 * Drives a whole player widget against a fake video engine and checks what comes out: state
 * changes, engine calls, log lines, cards, chrome, geometry and input. Rig puts one player into a
 * shown host window and finds the engine that player made; the tests then emit the engine's
 * signals by hand and so decide when a stream starts, buffers or ends. An open reaches the engine
 * only after a delay, so a stream's signals must wait for dispatched(). Settings, timer scale,
 * clock, keep-awake and override cursor are process-wide, and init() and cleanup() reset or check
 * them.
 */
#include "app/keepawake.h"
#include "ovui/kit/iconbutton.h"
#include "ovui/kit/text.h"
#include "ovui/kit/videolayer.h"
#include "platform/keepawake.h"
#include "player/engines/trackdelaystore.h"
#include "player/overlays/bufferingoverlay.h"
#include "player/overlays/castoverlay.h"
#include "player/overlays/episodepickeroverlay.h"
#include "player/overlays/playerendedoverlay.h"
#include "player/overlays/playererroroverlay.h"
#include "player/overlays/playeridlelogo.h"
#include "player/overlays/playernoticeoverlay.h"
#include "player/overlays/playerposteroverlay.h"
#include "player/overlays/playertrackoverlay.h"
#include "player/overlays/resumeoverlay.h"
#include "player/overlays/streaminfooverlay.h"
#include "player/overlays/videosettingsoverlay.h"
#include "player/player.h"
#include "player/playeractionmenu.h"
#include "player/playercontrolbar.h"
#include "player/playertimers.h"
#include "player/playpauseflash.h"
#include "ovui/kit/seekbar.h"
#include "player/videosurface.h"
#include "settings/keys/player.h"
#include "support/fakevideoengine.h"
#include "support/logcapture.h"
#include "support/testpart.h"
#include "support/widgettestenv.h"
#include "theme/palette.h"
#include "theme/theme.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using orvanto::test::FakeVideoEngine;
using orvanto::test::LogCapture;
using player::Player;
using State = player::Player::PlaybackState;

Q_DECLARE_METATYPE(Player::Config)

namespace {

// Counts holds instead of asking the desktop.
class CountingKeepAwake : public platform::KeepAwakeBackend {
public:
    // Grants each hold and keeps no state of its own. The tests read util::keepAwakeHolderCount(),
    // so the holders are counted there and not in this backend.
    bool hold() override { return true; }
    void release() override {}
};

Player::Config configByName(const QString &name)
{
    // The detail preset is the fallback, so "detail" needs no branch of its own, and an unknown
    // name gets it too.
    if (name == QLatin1String("live"))
        return Player::Config::livePreset();
    if (name == QLatin1String("tile"))
        return Player::Config::tilePreset();
    return Player::Config::detailPreset();
}

player::PlaybackContext context(const QString &url, int kind = 1, const QString &title = QStringLiteral("Film"))
{
    // In these tests kind 1 is a movie and kind 0 a live stream. The difference decides whether an
    // end leads to Ended or to a reconnect.
    player::PlaybackContext c;
    c.url = url;
    c.kind = storage::MediaKind(kind); // the player's stream kind number
    c.title = title;
    return c;
}

// A player inside a shown top-level host, on the fake engine.
struct Rig {
    // Building a Player is what creates its engine, so last() must be asked straight after it and
    // before another player is built. The fake has to be installed by then, which initTestCase()
    // does. The spy comes last and so records only changes made after construction.
    explicit Rig(const Player::Config &config = Player::Config::detailPreset(), QSize size = QSize(800, 450))
    {
        host = std::make_unique<QWidget>();
        host->resize(size);
        // Owned by the host through the widget parent; nothing in Rig deletes it directly.
        player = new Player(config, host.get());
        player->resize(size);
        engine = FakeVideoEngine::last();
        host->show();
        spy = std::make_unique<QSignalSpy>(player, &Player::playbackStateChanged);
    }
    // Waits until the engine has opened one more address.
    bool dispatched(int opens)
    {
        // opens is a running total since the engine was made or last had clearCalls(), not a
        // number of new opens. After 3 seconds without success the wait gives up and returns
        // false.
        return QTest::qWaitFor([&] { return engine->count(QStringLiteral("open")) >= opens; }, 3000);
    }
    QList<State> states() const
    {
        // Holds the signalled changes in order. The Idle that a player starts in is not among
        // them, so a script without any change gives an empty list.
        QList<State> out;
        for (const QList<QVariant> &args : *spy)
            out.append(args.at(0).value<State>());
        return out;
    }

    // Members are destroyed in reverse order: the spy goes before the host, which takes the player
    // with it. A test can also destroy a whole Rig early to see what the player leaves behind.
    std::unique_ptr<QWidget> host;
    Player *player = nullptr;
    QPointer<FakeVideoEngine> engine; // deleted once the player shuts down
    std::unique_ptr<QSignalSpy> spy;
};

void sendKey(QWidget *w, int key, bool autoRepeat = false)
{
    // sendEvent() delivers at once, so the effect can be checked on the next line. Only the press
    // is sent; a held key is imitated with the auto-repeat flag.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(), autoRepeat);
    QApplication::sendEvent(w, &press);
}

void sendWheel(QWidget *w, QPoint angle)
{
    // The wheel turns at the widget's centre, with an angle and no pixel distance. Qt counts 120
    // units as one notch of an ordinary mouse, so QPoint(0, 120) is one notch up.
    const QPointF pos(w->width() / 2.0, w->height() / 2.0);
    QWheelEvent wheel(pos, w->mapToGlobal(pos), QPoint(), angle, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
    QApplication::sendEvent(w, &wheel);
}

} // namespace

// The slots share process-wide state but each builds its own Rig. init() picks the part to run and
// resets the settings; cleanup() then checks, with the Rig gone, that no hold and no cursor stayed
// behind.
class TestPlayer : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void presetsBuildTheirParts_data();
    void presetsBuildTheirParts();
    void titleStaysLightInDarkPalettes_data();
    void titleStaysLightInDarkPalettes();
    void storedVolume_data();
    void storedVolume();
    void stateTable_data();
    void stateTable();
    void onlyLastQuickPlayDispatches();
    void stopBeforeDispatchCancels();
    void urlFormDoesNotPresent();
    void emptyUrlKeepsPlaying();
    void newUrlResetsRateAndKey();
    void watchdogTrips_data();
    void watchdogTrips();
    void engineErrorShownWithoutCredentials();
    void keepAwakeHeldOnlyWhilePlaying();
    void activeVideoPropertyAndRepaintSeam();
    void openLatencyOncePerOpening();
    void autoHideInFullScreenHidesCursor();
    void inlineWithoutAutoHideNeverFades();
    void destroyedPlayerRestoresCursor();
    void keepChromeWhileInactiveInLivePreset();
    void frozenLayoutIgnoresResizes();
    void skipButtonGeometry_data();
    void skipButtonGeometry();
    void fullscreenMarginIsZero();
    void handOverKeepsOneEngine_data();
    void handOverKeepsOneEngine();
    void handOverStepsInertAfterShutdown();
    void blackUntilFrameAfterPrepareForShutdown();
    void keys_data();
    void keys();
    void resumeCardBlocksShortcuts();
    void seekStepGrows_data();
    void seekStepGrows();
    void wheelVolume_data();
    void wheelVolume();
    void doubleClickAndRightClick();
    void oneCardAtATime();
    void infoButtonToggles();
    void settingsFromMenuReturnsToMenu();
    void endedCardRules();
    void posterAndNotice();
    void castButton_data();
    void castButton();

private:
    // Plays one more stream on the Rig up to Playing and a position of 1 s. A duration of 0 means
    // that none is reported, which the live tests use.
    void playToPlaying(Rig &rig, int kind = 1, double duration = 600);

    orvanto::test::WidgetTestEnv m_env;
};

void TestPlayer::initTestCase()
{
    // The fake must be in place before the first Player is built, or Rig would find no fake engine
    // to drive.
    theme::initialize();
    FakeVideoEngine::install();
    util::setKeepAwakeBackend(std::make_unique<CountingKeepAwake>());
}

void TestPlayer::cleanupTestCase()
{
    FakeVideoEngine::uninstall();
}

void TestPlayer::init()
{
    // Two parts, each a CTest case of its own: the chrome and input named
    // here, and every other function with the first part ("engine").
    static const QSet<QByteArray> kChrome = {
        "autoHideInFullScreenHidesCursor", "inlineWithoutAutoHideNeverFades", "destroyedPlayerRestoresCursor",
        "keepChromeWhileInactiveInLivePreset", "frozenLayoutIgnoresResizes", "skipButtonGeometry",
        "fullscreenMarginIsZero", "keys", "resumeCardBlocksShortcuts", "seekStepGrows", "wheelVolume",
        "doubleClickAndRightClick", "oneCardAtATime", "infoButtonToggles", "settingsFromMenuReturnsToMenu",
        "endedCardRules", "posterAndNotice", "castButton"};
    // currentTestFunction() gives the name without the data tag, so all rows of a table land in
    // the same part. A new chrome or input test that is not added to the set runs with "engine".
    if (!orvanto::test::inTestPart(kChrome.contains(QTest::currentTestFunction()) ? "chrome" : "engine"))
        QSKIP("runs in another part");
    // Stored settings outlive a test, so a volume written by one would otherwise reach the next
    // Rig. Scale 1.0 and an empty clock function bring back real time.
    m_env.resetSettings();
    player::setTimerScaleForTests(1.0);
    player::setClockForTests({});
}

void TestPlayer::cleanup()
{
    // Repeated here because a failed check returns from the test at once and skips the resets at
    // its own end.
    player::holdTimerLengthForTests(0);
    player::setTimerScaleForTests(1.0);
    player::setClockForTests({});
    // Rigs local to a test are already destroyed at this point, so a count above 0 or a leftover
    // override cursor means that a player did not give back what it took.
    QCOMPARE(util::keepAwakeHolderCount(), 0);
    QVERIFY(!QApplication::overrideCursor());
}

void TestPlayer::playToPlaying(Rig &rig, int kind, double duration)
{
    // Counting first lets the helper run several times on one Rig: it waits for one open more than
    // before. The count also goes into the address, 0.mp4 and then 1.mp4, so repeated calls play
    // different streams.
    const int opens = rig.engine->count(QStringLiteral("open"));
    // With the timers scaled down, the connect watchdog could trip while a
    // loaded machine dispatches the open; it is held until playback starts.
    player::holdTimerLengthForTests(12000);
    rig.player->play(context(QStringLiteral("http://example.test/movie/%1.mp4").arg(opens), kind));
    QVERIFY(rig.dispatched(opens + 1));
    // Comes after the wait because signals that arrive before the open is dispatched are dropped
    // as belonging to the old stream.
    emit rig.engine->playingStarted();
    player::holdTimerLengthForTests(0);
    if (duration > 0)
        emit rig.engine->durationChanged(duration);
    // This progress matters beyond the position itself: a movie that ends without a frame or any
    // progress goes to Error, so tests that expect Ended after this helper rely on the 1.0.
    emit rig.engine->positionChanged(1.0);
    QCOMPARE(rig.player->state(), Player::Playing);
}

// ---- structure ---------------------------------------------------------------

void TestPlayer::presetsBuildTheirParts_data()
{
    QTest::addColumn<QString>("preset");
    QTest::addColumn<bool>("cast");
    QTest::addColumn<bool>("episodes");
    QTest::addColumn<bool>("replay");
    QTest::addColumn<bool>("topChromeInline");
    QTest::addColumn<bool>("badge");
    // Only the detail preset has the episode parts and the ended card. The tile is alone in
    // lacking cast, and alone in having the inline top chrome and the badge.
    QTest::newRow("detail") << "detail" << true << true << true << false << false;
    QTest::newRow("live") << "live" << true << false << false << false << false;
    QTest::newRow("tile") << "tile" << false << false << false << true << true;
}

void TestPlayer::presetsBuildTheirParts()
{
    QFETCH(QString, preset);
    QFETCH(bool, cast);
    QFETCH(bool, episodes);
    QFETCH(bool, replay);
    QFETCH(bool, topChromeInline);
    QFETCH(bool, badge);
    Rig rig(configByName(preset));
    Player *p = rig.player;
    QCOMPARE(p->objectName(), QStringLiteral("Player"));
    QCOMPARE(p->castOverlay() != nullptr, cast);
    QCOMPARE(p->castStatus() != nullptr, cast);
    QCOMPARE(p->episodePicker() != nullptr, episodes);
    QCOMPARE(p->episodeRow() != nullptr, episodes);
    QCOMPARE(p->nextEpisodeButton() != nullptr, episodes);
    QCOMPARE(p->autoNextButton() != nullptr, episodes);
    QCOMPARE(p->endedOverlay() != nullptr, replay);
    // Each preset builds these parts. The cast, episode and ended parts above can be null and need
    // a check before use.
    for (QWidget *always : std::initializer_list<QWidget *>{
             p->controlBar(), p->bufferingOverlay(), p->posterOverlay(), p->idleLogo(), p->errorOverlay(),
             p->noticeOverlay(), p->trackOverlay(), p->streamInfoOverlay(), p->videoSettingsOverlay(),
             p->resumeOverlay(), p->actionMenu(), p->skipBackButton(), p->skipForwardButton(), p->playPauseFlash()})
        QVERIFY(always);
    // Every card starts hidden; the player itself waits for its first play.
    QVERIFY(!p->isVisible());
    // isVisibleTo(p) asks whether the part would show if the player did. The player is hidden
    // here, so isVisible() would be false for each child and prove nothing.
    QVERIFY(!p->trackOverlay()->isVisibleTo(p));
    QVERIFY(!p->errorOverlay()->isVisibleTo(p));
    QCOMPARE(p->topChrome()->isVisibleTo(p), topChromeInline);
    p->setBadgeText(QStringLiteral("CH 4"));
    // The text alone does not show the badge, the preset must want it as well. In the tile an
    // empty text hides it again.
    QCOMPARE(p->badgeLabel()->isVisibleTo(p), badge);
    p->setBadgeText(QString());
    QVERIFY(!p->badgeLabel()->isVisibleTo(p));

    // A tile never hears about renderers: the card and banner do not exist.
    emit rig.engine->renderersChanged({QStringLiteral("Living room")});
    emit rig.engine->castingChanged(QStringLiteral("Living room"));
    if (cast) {
        QCOMPARE(p->castOverlay()->connectedDevice(), QStringLiteral("Living room"));
        QVERIFY(p->castStatus()->isVisibleTo(p->surface()));
    }
    QCOMPARE(p->controlBar()->config().showCast, cast);
}

void TestPlayer::titleStaysLightInDarkPalettes_data()
{
    QTest::addColumn<QString>("palette");
    QTest::newRow("light") << "light";
    QTest::newRow("dark") << "dark";
    QTest::newRow("midnight") << "midnight";
}

void TestPlayer::titleStaysLightInDarkPalettes()
{
    QFETCH(QString, palette);
    theme::setThemeKey(palette);
    Rig rig;
    // The sheet is copied while the palette under test is active, and the theme goes back to light
    // before the check. A failing check returns at once and would otherwise leave its palette to
    // the tests that follow.
    const QString sheet = rig.player->titleLabel()->styleSheet();
    theme::setThemeKey(QStringLiteral("light"));
    // palette() is the light one by now, so each row asks for the same light title colour,
    // whichever theme the player was built under.
    QVERIFY2(sheet.contains(theme::palette().videoTextPrimary), qPrintable(sheet));
}

void TestPlayer::storedVolume_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("volume");
    QTest::addColumn<bool>("muted");
    // An invalid QVariant stands for no stored value, and the player then starts at 100. Stored
    // values are held to 0..125, and 0 or less also mutes: -4 gives 0 and muted, 200 gives 125.
    QTest::newRow("absent") << QVariant() << 100 << false;
    QTest::newRow("zero mutes") << QVariant(0) << 0 << true;
    QTest::newRow("negative mutes") << QVariant(-4) << 0 << true;
    QTest::newRow("above maximum") << QVariant(200) << 125 << false;
    QTest::newRow("ordinary") << QVariant(40) << 40 << false;
}

void TestPlayer::storedVolume()
{
    QFETCH(QVariant, stored);
    QFETCH(int, volume);
    QFETCH(bool, muted);
    // Stored before the Rig is built, because the player takes its starting volume from the
    // settings while it is set up.
    if (stored.isValid())
        QSettings().setValue(QLatin1StringView(settings::player::kVolume), stored);
    Rig rig;
    QCOMPARE(rig.player->volume(), volume);
    QCOMPARE(rig.player->isMuted(), muted);
    if (muted) {
        // Un-muting comes back at the remembered 100.
        rig.player->toggleMute();
        QCOMPARE(rig.player->volume(), 100);
        QVERIFY(!rig.player->isMuted());
    }
}

// ---- playback states -------------------------------------------------------------

void TestPlayer::stateTable_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("script");
    QTest::addColumn<QList<State>>("expected");
    using P = Player;
    // Splits the script at its spaces into steps that stateTable() acts out in order. expected
    // lists only signalled changes, so the starting Idle is left out.
    const auto row = [](const char *name, int kind, const char *script, QList<State> expected) {
        QTest::newRow(name) << kind << QString::fromLatin1(script).split(QLatin1Char(' ')) << expected;
    };
    row("movie plays", 1, "play dispatch started", {P::Connecting, P::Playing});
    row("pause and resume", 1, "play dispatch started pause resume", {P::Connecting, P::Playing, P::Paused, P::Playing});
    // A pause reported before anything plays is not remembered, so the start leads to Playing and
    // not to Paused.
    row("pause ignored while connecting", 1, "play dispatch pause started", {P::Connecting, P::Playing});
    row("buffering while playing", 1, "play dispatch started buf unbuf",
        {P::Connecting, P::Playing, P::Buffering, P::Playing});
    // A buffer level of 40 percent counts as buffering even during a pause. The pause stays noted,
    // so the end of buffering returns to Paused and not to Playing.
    row("percent while paused", 1, "play dispatch started pause pct40 unbuf",
        {P::Connecting, P::Playing, P::Paused, P::Buffering, P::Paused});
    // Buffering during Connecting changes no state by itself. It is kept, and makes the start land
    // in Buffering.
    row("buffering before start", 1, "play dispatch buf started unbuf", {P::Connecting, P::Buffering, P::Playing});
    row("movie ends", 1, "play dispatch started frame end", {P::Connecting, P::Playing, P::Ended});
    row("movie stops by itself", 1, "play dispatch started frame stopped", {P::Connecting, P::Playing, P::Ended});
    // Ending before a picture or any progress means it never opened.
    row("movie ends before a picture", 1, "play dispatch started end", {P::Connecting, P::Playing, P::Error});
    row("movie stops before a picture", 1, "play dispatch started stopped", {P::Connecting, P::Playing, P::Error});
    row("movie ends while connecting", 1, "play dispatch end", {P::Connecting, P::Error});
    // A position of 0 is not progress, so this end counts as a failed opening just like an end
    // without a picture.
    row("movie ends at position zero", 1, "play dispatch started pos0 end", {P::Connecting, P::Playing, P::Error});
    row("engine error", 1, "play dispatch error", {P::Connecting, P::Error});
    row("user stop", 1, "play dispatch started stop", {P::Connecting, P::Playing, P::Stopped});
    // close() passes through Stopped on its way to Idle, so listeners see both changes;
    // resetToIdle() does the same in the last row.
    row("close", 1, "play dispatch started close", {P::Connecting, P::Playing, P::Stopped, P::Idle});
    row("stop while idle", 1, "stop", {});
    row("stop in error stays", 1, "play dispatch error stop", {P::Connecting, P::Error});
    row("recovery after error", 1, "play dispatch error play dispatch started",
        {P::Connecting, P::Error, P::Connecting, P::Playing});
    // After the second play, signals are dropped until its own open is dispatched: buf and frame
    // cause no change here, although they come from the same engine object.
    row("old stream's signals ignored", 1, "play dispatch started play buf frame dispatch started",
        {P::Connecting, P::Playing, P::Connecting, P::Playing});
    // For a live stream the engine's own playing flag is what counts: a stop report while it still
    // plays changes nothing.
    row("live stop while engine plays", 0, "play dispatch started stopped-playing", {P::Connecting, P::Playing});
    // A live source that drops after its first picture is reconnected (buffering);
    // before it, the watchdog decides.
    row("live source gone", 0, "play dispatch started frame stopped", {P::Connecting, P::Playing, P::Buffering});
    row("live end reached", 0, "play dispatch started frame end", {P::Connecting, P::Playing, P::Buffering});
    row("live gone before a picture", 0, "play dispatch started stopped", {P::Connecting, P::Playing});
    row("live user stop", 0, "play dispatch started stop stopped", {P::Connecting, P::Playing, P::Stopped});
    row("reset to idle", 1, "play dispatch started reset", {P::Connecting, P::Playing, P::Stopped, P::Idle});
}

void TestPlayer::stateTable()
{
    QFETCH(int, kind);
    QFETCH(QStringList, script);
    QFETCH(QList<State>, expected);
    Rig rig;
    FakeVideoEngine *e = rig.engine;
    int opens = 0;
    // A step that emits a signal has its effect before the next step begins. Only "dispatch" runs
    // the event loop, to let the delayed open through.
    for (const QString &step : script) {
        // opens grows only at "dispatch", so a second play in a script that has dispatched once
        // gets s1.ts and is a new stream.
        if (step == QLatin1String("play")) {
            rig.player->play(context(QStringLiteral("http://example.test/s%1.ts").arg(opens), kind));
        } else if (step == QLatin1String("dispatch")) {
            QVERIFY(rig.dispatched(++opens));
        } else if (step == QLatin1String("started")) {
            emit e->playingStarted();
        } else if (step == QLatin1String("pause")) {
            emit e->pausedChanged(true);
        } else if (step == QLatin1String("resume")) {
            emit e->pausedChanged(false);
        } else if (step == QLatin1String("buf")) {
            emit e->bufferingChanged(true);
        } else if (step == QLatin1String("unbuf")) {
            emit e->bufferingChanged(false);
        } else if (step == QLatin1String("pct40")) {
            emit e->bufferingPercentChanged(40);
        } else if (step == QLatin1String("end")) {
            emit e->streamEndReached();
        } else if (step == QLatin1String("stopped")) {
            // The flag is set ahead of the signal, because the player may look at it while it
            // handles the stop.
            e->playing = false;
            emit e->streamStopped();
        } else if (step == QLatin1String("stopped-playing")) {
            e->playing = true;
            emit e->streamStopped();
        } else if (step == QLatin1String("error")) {
            emit e->errorMessage(QStringLiteral("demuxer failed"));
        } else if (step == QLatin1String("pos0")) {
            emit e->positionChanged(0.0);
        } else if (step == QLatin1String("frame")) {
            emit e->framePresented();
        } else if (step == QLatin1String("stop")) {
            rig.player->stop();
        } else if (step == QLatin1String("close")) {
            rig.player->close();
        } else if (step == QLatin1String("reset")) {
            rig.player->resetToIdle();
        } else {
            // An unknown word fails the row, so a typo in a script cannot pass as a step that does
            // nothing.
            QFAIL(qPrintable(step));
        }
    }
    // The whole sequence is compared and not just the final state, so an extra, missing or
    // repeated change fails as well.
    QCOMPARE(rig.states(), expected);
    const State last = expected.isEmpty() ? Player::Idle : expected.last();
    QCOMPARE(rig.player->state(), last);
    // Leans on the order of the enum: the states from Stopped upward must be the inactive ones,
    // with Idle named separately. A new state has to be placed with that in mind.
    QCOMPARE(rig.player->isInactive(), last == Player::Idle || last >= Player::Stopped);
    // The idle logo shows exactly in Idle, Stopped and Ended (nothing covers it here).
    QCOMPARE(rig.player->idleLogo()->isVisibleTo(rig.player),
             last == Player::Idle || last == Player::Stopped || last == Player::Ended);
}

void TestPlayer::onlyLastQuickPlayDispatches()
{
    LogCapture log;
    Rig rig;
    // No event loop runs between the three calls, so three delayed opens are pending at once and
    // the first two are already outdated.
    for (int i = 1; i <= 3; ++i)
        rig.player->play(context(QStringLiteral("http://example.test/%1.ts").arg(i), 0, QStringLiteral("T%1").arg(i)));
    QVERIFY(rig.dispatched(1));
    QTest::qWait(100); // the two superseded single shots have fired by now too
    QCOMPARE(rig.engine->count(QStringLiteral("open")), 1);
    // The comma after the address makes the match exact, so the single open is that of the last
    // play. The superseded ones leave only a log line each.
    QVERIFY(rig.engine->calls().filter(QStringLiteral("open(http://example.test/")).constFirst().startsWith(
        QStringLiteral("open(http://example.test/3.ts, ")));
    QVERIFY(log.has("player", QStringLiteral("play dispatch superseded title=\"T1\"")));
    QVERIFY(log.has("player", QStringLiteral("play dispatch superseded title=\"T2\"")));
    QVERIFY(!log.has("player", QStringLiteral("play dispatch superseded title=\"T3\"")));
}

void TestPlayer::stopBeforeDispatchCancels()
{
    Rig rig;
    rig.player->play(context(QStringLiteral("http://example.test/a.ts")));
    rig.player->stop();
    // Runs the event loop past the dispatch delay, so an open that the stop failed to cancel would
    // have been recorded by now.
    QTest::qWait(120);
    QCOMPARE(rig.engine->count(QStringLiteral("open")), 0);
    QCOMPARE(rig.player->state(), Player::Stopped);
}

void TestPlayer::urlFormDoesNotPresent()
{
    Rig rig;
    // The form that takes just an address plays without showing the player. A play with a context
    // presents it, and close() hides it again.
    rig.player->play(QStringLiteral("http://example.test/plain.ts"));
    QVERIFY(rig.dispatched(1));
    QVERIFY(!rig.player->isVisible());
    QVERIFY(!rig.player->isPresented());
    QVERIFY(rig.engine->calls().filter(QStringLiteral("open(http://example.test/plain.ts, ")).size() == 1);
    rig.player->play(context(QStringLiteral("http://example.test/ctx.ts")));
    QVERIFY(rig.player->isVisible());
    rig.player->close();
    QVERIFY(!rig.player->isVisible());
    QVERIFY(!rig.player->isPresented());
}

void TestPlayer::emptyUrlKeepsPlaying()
{
    LogCapture log;
    Rig rig;
    playToPlaying(rig);
    // Both forms of play ignore an empty address and leave the running stream alone. The short
    // wait gives a wrongly scheduled open time to appear; the count must stay at 1.
    rig.player->play(context(QString(), 1, QStringLiteral("Nothing")));
    rig.player->play(QString());
    QTest::qWait(80);
    QCOMPARE(rig.player->state(), Player::Playing);
    QCOMPARE(rig.engine->count(QStringLiteral("open")), 1);
    QVERIFY(log.warned("player", QStringLiteral("play ignored empty url name=\"Nothing\"")));
}

void TestPlayer::newUrlResetsRateAndKey()
{
    Rig rig;
    QSignalSpy keys(rig.player, &Player::streamKeyChanged);
    QSignalSpy rates(rig.player, &Player::playbackRateChanged);
    // The new key and the rate are signalled by play() itself, before any open reaches the engine,
    // which is why no wait is needed before the counts.
    rig.player->play(context(QStringLiteral("http://example.test/one.mp4")));
    QCOMPARE(keys.count(), 1);
    QCOMPARE(keys.at(0).at(0).toString(), QStringLiteral("http://example.test/one.mp4"));
    QCOMPARE(rates.count(), 1);
    // The 1.5 survives a second play of the same address, for which no new key is signalled. A
    // different address puts the rate back to 1.0 and signals both.
    emit rig.player->actionMenu()->rateSelected(1.5f);
    QCOMPARE(rig.player->rate(), 1.5f);
    rig.player->play(context(QStringLiteral("http://example.test/one.mp4")));
    QCOMPARE(keys.count(), 1);
    QCOMPARE(rig.player->rate(), 1.5f);
    // Track delays are kept under the stream's address.
    emit rig.player->actionMenu()->audioDelayChanged(150);
    emit rig.player->actionMenu()->subtitleDelayChanged(-250);
    // The store is one shared object, looked up by address. The two delays are kept apart and with
    // their sign: 150 for audio, -250 for subtitles.
    QCOMPARE(player::TrackDelayStore::instance()->audioDelay(QStringLiteral("http://example.test/one.mp4")), 150);
    QCOMPARE(player::TrackDelayStore::instance()->subtitleDelay(QStringLiteral("http://example.test/one.mp4")), -250);
    rig.player->play(context(QStringLiteral("http://example.test/two.mp4")));
    QCOMPARE(keys.count(), 2);
    QCOMPARE(rig.player->rate(), 1.0f);
    QCOMPARE(rates.last().at(0).toFloat(), 1.0f);
}

void TestPlayer::watchdogTrips_data()
{
    QTest::addColumn<bool>("afterPlaying");
    QTest::newRow("never started") << false;
    QTest::newRow("buffering too long") << true;
}

void TestPlayer::watchdogTrips()
{
    QFETCH(bool, afterPlaying);
    LogCapture log;
    player::setTimerScaleForTests(0.01); // 12 s watchdog: 120 ms
    Rig rig;
    // Where the trip must come later, the first watchdog is held: on a loaded
    // machine it could run out while the test waits for the open.
    player::holdTimerLengthForTests(afterPlaying ? 12000 : 0);
    rig.player->play(context(QStringLiteral("http://example.test/w.ts")));
    QVERIFY(rig.dispatched(1));
    player::holdTimerLengthForTests(0);
    if (afterPlaying) {
        emit rig.engine->playingStarted();
        QCOMPARE(rig.player->state(), Player::Playing);
        emit rig.engine->bufferingChanged(true);
        QCOMPARE(rig.player->state(), Player::Buffering);
    }
    // Polled, because the trip comes from a timer. Both rows get the same card text, even the one
    // whose stream had played before it buffered.
    QTRY_COMPARE(rig.player->state(), Player::Error);
    QCOMPARE(rig.player->errorOverlay()->title(), QStringLiteral("Stream did not start"));
    QCOMPARE(rig.player->errorOverlay()->detail(), QStringLiteral("Timed out waiting for the stream"));
    QVERIFY(rig.player->errorOverlay()->isVisible());
    // The spinner may need a moment to go, so it is either hidden already or has to hide within
    // the wait.
    QVERIFY(!rig.player->bufferingOverlay()->isVisible() || QTest::qWaitFor([&] {
        return !rig.player->bufferingOverlay()->isVisible();
    }));
    QVERIFY(rig.engine->count(QStringLiteral("stop")) >= 1);
    // The log names the state in which the watchdog tripped, not the Error that follows from it.
    QVERIFY(log.has("player", QStringLiteral("connect watchdog tripped state=%1")
                                  .arg(afterPlaying ? QStringLiteral("Buffering") : QStringLiteral("Connecting"))));
    // A stop while connecting stops the watchdog instead.
    player::holdTimerLengthForTests(12000);
    rig.player->play(context(QStringLiteral("http://example.test/w2.ts")));
    QVERIFY(rig.dispatched(2));
    player::holdTimerLengthForTests(0);
    QVERIFY(!rig.player->errorOverlay()->isVisible());
    rig.player->stop();
    QTest::qWait(200);
    QCOMPARE(rig.player->state(), Player::Stopped);
}

void TestPlayer::engineErrorShownWithoutCredentials()
{
    LogCapture log;
    Rig rig;
    QSignalSpy errors(rig.player, &Player::errorMessage);
    // Credentials can sit in the path, in the query and in the engine's own text. The card and the
    // captured log must both be without them, while the words before the address stay readable.
    rig.player->play(context(QStringLiteral("http://example.test/live/alice/s3cret/1.ts?token=abc123")));
    QVERIFY(rig.dispatched(1));
    const QString message = QStringLiteral("cannot open http://example.test/get.php?username=alice&password=s3cret");
    emit rig.engine->errorMessage(message);
    QCOMPARE(errors.count(), 1);
    QCOMPARE(rig.player->state(), Player::Error);
    QCOMPARE(rig.player->errorOverlay()->title(), QStringLiteral("Could not play stream"));
    const QString shown = rig.player->errorOverlay()->detail();
    QVERIFY2(!shown.contains(QLatin1String("s3cret")), qPrintable(shown));
    QVERIFY(shown.startsWith(QLatin1String("cannot open ")));
    // Looks at each captured line and not only the error line, because the address is also logged
    // when the play starts.
    for (const QString &line : log.lines()) {
        QVERIFY2(!line.contains(QLatin1String("s3cret")), qPrintable(line));
        QVERIFY2(!line.contains(QLatin1String("abc123")), qPrintable(line));
    }
    QVERIFY(log.has("player", QStringLiteral("playback error detail=\"cannot open")));
    QVERIFY(log.has("player", QStringLiteral("play title=\"Film\" url=")));
    // A new play clears the card.
    rig.player->play(context(QStringLiteral("http://example.test/next.ts")));
    QVERIFY(!rig.player->errorOverlay()->isVisible());
    QCOMPARE(rig.player->state(), Player::Connecting);
}

void TestPlayer::keepAwakeHeldOnlyWhilePlaying()
{
    // Kept on the heap so that the test can destroy the player in the middle of playback.
    auto rig = std::make_unique<Rig>();
    QCOMPARE(util::keepAwakeHolderCount(), 0);
    playToPlaying(*rig);
    QCOMPARE(util::keepAwakeHolderCount(), 1);
    emit rig->engine->pausedChanged(true);
    QCOMPARE(util::keepAwakeHolderCount(), 0);
    emit rig->engine->pausedChanged(false);
    QCOMPARE(util::keepAwakeHolderCount(), 1);
    {
        // Each playing player has a reference of its own: two give 2, and the inner Rig takes only
        // its own with it when it goes, which leaves 1.
        Rig second;
        playToPlaying(second);
        QCOMPARE(util::keepAwakeHolderCount(), 2);
    }
    QCOMPARE(util::keepAwakeHolderCount(), 1);
    rig.reset(); // destroyed while playing: its reference goes with it
    QCOMPARE(util::keepAwakeHolderCount(), 0);
}

void TestPlayer::activeVideoPropertyAndRepaintSeam()
{
    Rig rig;
    // Video counts as active from play() on, before the open is dispatched and also while paused,
    // until the stop. Code that knows only VideoLayer can rely on that.
    ovui::VideoLayer *asLayer = rig.player; // as the kit's drawer sees it
    QCOMPARE(asLayer->isVideoActive(), false);
    rig.player->play(context(QStringLiteral("http://example.test/p.ts")));
    QCOMPARE(asLayer->isVideoActive(), true);
    QVERIFY(rig.dispatched(1));
    emit rig.engine->playingStarted();
    QCOMPARE(asLayer->isVideoActive(), true);
    emit rig.engine->pausedChanged(true);
    QCOMPARE(asLayer->isVideoActive(), true);
    // Cleared so that the count below comes from this one repaintVideo() alone.
    rig.engine->clearCalls();
    asLayer->repaintVideo();
    QCOMPARE(rig.engine->count(QStringLiteral("repaintVideo")), 1);
    rig.player->stop();
    QCOMPARE(asLayer->isVideoActive(), false);
}

void TestPlayer::openLatencyOncePerOpening()
{
    Rig rig;
    QSignalSpy latency(rig.player, &Player::openLatencyMeasured);
    rig.player->play(context(QStringLiteral("http://example.test/l.mp4")));
    QVERIFY(rig.dispatched(1));
    // The three conditions are met one at a time: a frame, then the end of buffering, then a moved
    // position. Only the last one triggers the signal, and later frames or positions of the same
    // stream must not repeat it.
    emit rig.engine->bufferingChanged(true);
    emit rig.engine->framePresented();
    QCOMPARE(latency.count(), 0); // still buffering
    emit rig.engine->bufferingChanged(false);
    QCOMPARE(latency.count(), 0); // position has not moved
    emit rig.engine->positionChanged(0.2);
    QCOMPARE(latency.count(), 1);
    emit rig.engine->playingStarted();
    emit rig.engine->positionChanged(0.5);
    emit rig.engine->framePresented();
    QCOMPARE(latency.count(), 1);
    QVERIFY(!rig.player->bufferingOverlay()->isVisible() || QTest::qWaitFor([&] {
        return !rig.player->bufferingOverlay()->isVisible();
    }));
}

// ---- chrome ---------------------------------------------------------------

void TestPlayer::autoHideInFullScreenHidesCursor()
{
    // At this scale a delay of 1 s runs in 10 ms, so the test can wait for the auto-hide.
    player::setTimerScaleForTests(0.01);
    Rig rig;
    playToPlaying(rig);
    rig.player->setFullscreenAppearance(true);
    // Changing the appearance shows the chrome at full strength first; the fade to 0 comes only
    // once the hide timer has run out.
    QCOMPARE(rig.player->chromeOpacity(), 1.0);
    QTRY_COMPARE(rig.player->chromeOpacity(), 0.0);
    // cursorMode() is 1 while the cursor is hidden and 0 while it is normal. The override cursor
    // belongs to the whole application, so the player must take it back when the chrome returns.
    QCOMPARE(rig.player->cursorMode(), 1);
    QVERIFY(QApplication::overrideCursor());
    QCOMPARE(QApplication::overrideCursor()->shape(), Qt::BlankCursor);
    QVERIFY(!rig.player->controlBar()->isVisible());
    // Any appearance change brings the cursor back.
    rig.player->setFullscreenAppearance(false);
    QCOMPARE(rig.player->cursorMode(), 0);
    QVERIFY(!QApplication::overrideCursor());
    QCOMPARE(rig.player->chromeOpacity(), 1.0);
    // Seek-bar dragging keeps the chrome up.
    rig.player->setFullscreenAppearance(true);
    emit rig.player->controlBar()->seekBar()->interactionChanged(true);
    // At this scale 120 ms stand for 12 s of timer time, during which the drag has to hold off the
    // auto-hide. Once the drag ends, the chrome fades again.
    QTest::qWait(120);
    QCOMPARE(rig.player->chromeOpacity(), 1.0);
    emit rig.player->controlBar()->seekBar()->interactionChanged(false);
    QTRY_COMPARE(rig.player->chromeOpacity(), 0.0);
    rig.player->setFullscreenAppearance(false);
}

void TestPlayer::inlineWithoutAutoHideNeverFades()
{
    player::setTimerScaleForTests(0.01);
    Player::Config c = Player::Config::detailPreset();
    c.autoHideChrome = false;
    Rig rig(c);
    playToPlaying(rig);
    // Covers 15 s of timer time. With the option off, neither the chrome nor the cursor may change
    // in that span.
    QTest::qWait(150);
    QCOMPARE(rig.player->chromeOpacity(), 1.0);
    QCOMPARE(rig.player->cursorMode(), 0);
    QVERIFY(rig.player->controlBar()->isVisible());
}

void TestPlayer::destroyedPlayerRestoresCursor()
{
    player::setTimerScaleForTests(0.01);
    auto rig = std::make_unique<Rig>();
    playToPlaying(*rig);
    rig->player->setFullscreenAppearance(true);
    QTRY_COMPARE(rig->player->cursorMode(), 1);
    QVERIFY(QApplication::overrideCursor());
    // Destroyed while the cursor is hidden. The override is not a property of the widget and would
    // outlive it unless the player takes it back on the way out.
    rig.reset();
    QVERIFY(!QApplication::overrideCursor());
}

void TestPlayer::keepChromeWhileInactiveInLivePreset()
{
    player::setTimerScaleForTests(0.01);
    Rig rig(Player::Config::livePreset());
    playToPlaying(rig, 0, 0);
    // While a live stream plays inline the chrome fades. The stop brings it back, and the wait
    // further down shows that the auto-hide does not start again while nothing plays.
    QTRY_COMPARE(rig.player->chromeOpacity(), 0.0);
    rig.player->stop();
    QTRY_COMPARE(rig.player->chromeOpacity(), 1.0);
    QTest::qWait(150);
    QCOMPARE(rig.player->chromeOpacity(), 1.0);
}

// ---- layout and hand-over ------------------------------------------------------

void TestPlayer::frozenLayoutIgnoresResizes()
{
    Rig rig;
    rig.player->play(context(QStringLiteral("http://example.test/f.mp4")));
    QCOMPARE(rig.player->surface()->geometry(), QRect(0, 0, 800, 450));
    rig.player->setLayoutFrozen(true);
    // While frozen, the player takes its new size but the surface and the bar keep the old layout.
    // Unfreezing lays out at once with the size then current, so no further call is needed.
    rig.player->resize(1280, 720);
    QCOMPARE(rig.player->surface()->geometry(), QRect(0, 0, 800, 450));
    QCOMPARE(rig.player->controlBar()->width(), 800);
    rig.player->setLayoutFrozen(false);
    QCOMPARE(rig.player->surface()->geometry(), QRect(0, 0, 1280, 720));
    QCOMPARE(rig.player->controlBar()->width(), 1280);
    // QRect::bottom() is top + height - 1, so 719 is the last pixel row of a height of 720.
    QCOMPARE(rig.player->controlBar()->geometry().bottom(), 719);
}

void TestPlayer::skipButtonGeometry_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("side");
    QTest::addColumn<int>("inset");
    QTest::addColumn<int>("lift");
    // The side is held between 56 and 96. In these rows the inset is 5 percent of the width and
    // the lift 8 percent of the height: 640 x 500 gives 32 and 40, and 1920 x 1080 gives 96 and 86
    // (from 86.4).
    QTest::newRow("small clamps up") << QSize(300, 200) << 56 << 15 << 16;
    QTest::newRow("large clamps down") << QSize(1920, 1080) << 96 << 96 << 86;
    QTest::newRow("in between") << QSize(640, 500) << 70 << 32 << 40;
}

void TestPlayer::skipButtonGeometry()
{
    QFETCH(QSize, size);
    QFETCH(int, side);
    QFETCH(int, inset);
    QFETCH(int, lift);
    Rig rig(Player::Config::detailPreset(), size);
    rig.player->relayout();
    const QRect back = rig.player->skipBackButton()->geometry();
    const QRect fwd = rig.player->skipForwardButton()->geometry();
    QCOMPARE(back.size(), QSize(side, side));
    QCOMPARE(back.left(), std::max(inset, 8));
    // QRect::right() is the last column inside the button, so the gap to the edge needs the extra
    // - 1.
    QCOMPARE(size.width() - fwd.right() - 1, std::max(inset, 8));
    // The lift is the distance above the vertical centre: with a height of 500 and a side of 70
    // the centred top would be 215, and the button sits at 175.
    QCOMPARE((size.height() - side) / 2 - back.top(), lift);
}

void TestPlayer::fullscreenMarginIsZero()
{
    Player::Config c = Player::Config::detailPreset();
    c.overlayMargin = 20;
    Rig rig(c);
    rig.player->relayout();
    // A margin of 20 on each side turns 800 x 450 into 760 x 410. Full screen drops the margin
    // although the configuration still has it.
    QCOMPARE(rig.player->surface()->geometry(), QRect(20, 20, 760, 410));
    rig.player->setFullscreenAppearance(true);
    QCOMPARE(rig.player->surface()->geometry(), QRect(0, 0, 800, 450));
    QCOMPARE(rig.player->errorOverlay()->uiScale(), 1.1);
    QCOMPARE(rig.player->trackOverlay()->uiScale(), 1.1);
    // A second call changes nothing: no fade restarted, no cursor change.
    rig.player->setChromeOpacity(0.5);
    rig.player->setFullscreenAppearance(true);
    QCOMPARE(rig.player->chromeOpacity(), 0.5);
    rig.player->setFullscreenAppearance(false);
    QCOMPARE(rig.player->trackOverlay()->uiScale(), 1.0);
}

void TestPlayer::handOverKeepsOneEngine_data()
{
    QTest::addColumn<QString>("move");
    QTest::newRow("full screen") << "fullscreen";
    QTest::newRow("picture in picture") << "pip";
}

void TestPlayer::handOverKeepsOneEngine()
{
    QFETCH(QString, move);
    const bool fullscreen = move == QLatin1String("fullscreen");
    Rig rig;
    playToPlaying(rig);
    FakeVideoEngine *engine = rig.engine;
    // A guarded pointer turns null when its widget is deleted, so the later checks depend on this
    // same video widget living through both moves.
    QPointer<QWidget> video = rig.player->surface()->videoWidget();
    QVERIFY(video);
    // Declared after the Rig and so destroyed before it. The player has to be back under the rig's
    // host by then, because a window deletes its child widgets.
    QWidget window;
    window.resize(fullscreen ? QSize(1280, 720) : QSize(480, 270));
    engine->clearCalls();
    Player *p = rig.player;

    // Into the other window, in the callers' order.
    p->setLayoutFrozen(true);
    p->setVideoHidden(true);
    p->setParent(&window);
    p->resize(window.size());
    QCOMPARE(p->surface()->width(), 800); // frozen: not re-laid out yet
    // The two moves differ in order: full screen sets its appearance while the layout is still
    // frozen, picture in picture only after unfreezing. Both must end with a surface that fills
    // the window.
    if (fullscreen) {
        p->setFullscreenAppearance(true);
        p->setLayoutFrozen(false);
    } else {
        p->setLayoutFrozen(false);
        p->setPipAppearance(true);
    }
    window.show();
    // setParent() hides a widget, so the player needs a show() of its own even though the window
    // is already visible.
    p->show();
    p->setVideoHidden(false);
    p->reattachRender();
    p->repaintVideo();
    p->refreshLayout();
    QCOMPARE(p->surface()->size(), window.size());
    QCOMPARE(video->parentWidget(), p->surface());
    QCOMPARE(video->size(), window.size());
    QCOMPARE(p->isFullscreenAppearance(), fullscreen);
    QCOMPARE(p->isPipAppearance(), !fullscreen);
    QCOMPARE(p->closeButton()->toolTip(), fullscreen ? QStringLiteral("Close player") : QStringLiteral("Restore"));

    // And back.
    if (fullscreen)
        p->hideVideo();
    // The way back freezes and hides first as well. The full-screen look ends before the new
    // parent is set, the picture-in-picture look only after the layout is free again.
    p->setLayoutFrozen(true);
    p->setVideoHidden(true);
    if (fullscreen)
        p->setFullscreenAppearance(false);
    p->setParent(rig.host.get());
    p->resize(rig.host->size());
    p->setLayoutFrozen(false);
    if (!fullscreen)
        p->setPipAppearance(false);
    p->show();
    p->setVideoHidden(false);
    p->reattachRender();
    p->repaintVideo();
    p->refreshLayout();

    // No new engine was made and neither an open nor a stop was sent, so the stream played on
    // through both moves.
    QCOMPARE(FakeVideoEngine::last(), engine); // no second engine
    QCOMPARE(engine->count(QStringLiteral("open")), 0);
    QCOMPARE(engine->count(QStringLiteral("stop")), 0);
    QVERIFY(engine->count(QStringLiteral("repaintVideo")) >= 2);
    // Collects the hide and reveal calls in order. Each move must give exactly one pair: a missing
    // reveal would leave the picture away, and an extra one could show it in the middle of a move.
    QStringList hides;
    for (const QString &c : engine->calls())
        if (c.startsWith(QLatin1String("setVideoHidden")))
            hides.append(c);
    QCOMPARE(hides, QStringList({QStringLiteral("setVideoHidden(true)"), QStringLiteral("setVideoHidden(false)"),
                                 QStringLiteral("setVideoHidden(true)"), QStringLiteral("setVideoHidden(false)")}));
    QCOMPARE(p->surface()->size(), QSize(800, 450));
    QCOMPARE(video->parentWidget(), p->surface());
    QCOMPARE(p->state(), Player::Playing);
    QVERIFY(!p->isFullscreenAppearance());
    QVERIFY(!p->isPipAppearance());
}

void TestPlayer::handOverStepsInertAfterShutdown()
{
    Rig rig;
    playToPlaying(rig);
    // Shutdown goes in three steps in this order: prepare hides the picture and the bar, stop ends
    // playback, and the last one lets the engine go. From then on the player must accept calls
    // without passing them on.
    rig.player->prepareForShutdown();
    rig.player->stopForShutdown();
    rig.player->shutdownEngine();
    QVERIFY(rig.player->isShutDown());
    rig.engine->clearCalls();
    rig.player->setLayoutFrozen(true);
    rig.player->setVideoHidden(true);
    rig.player->hideVideo();
    rig.player->setLayoutFrozen(false);
    rig.player->reattachRender();
    rig.player->repaintVideo();
    rig.player->refreshLayout();
    rig.player->play(context(QStringLiteral("http://example.test/after.ts")));
    rig.player->togglePause();
    rig.player->stop();
    QTest::qWait(80);
    // The engine may be deleted while the wait runs events, so a null pointer counts as no calls.
    QCOMPARE(rig.engine ? rig.engine->calls() : QStringList(), QStringList());
    rig.player->warmup(); // the one step that still reaches the surface; it does nothing there
}

void TestPlayer::blackUntilFrameAfterPrepareForShutdown()
{
    Player::Config c = Player::Config::detailPreset();
    c.scrim = true;
    Rig rig(c);
    playToPlaying(rig);
    // Preparing hides the bar and the video widget and sets the black mark. The next frame from
    // the engine clears the mark, so it must not be cleared by anything earlier in the shutdown.
    rig.player->prepareForShutdown();
    QVERIFY(rig.player->isPaintBlackUntilFrame());
    QVERIFY(!rig.player->controlBar()->isVisible());
    QVERIFY(!rig.player->surface()->videoWidget()->isVisible());
    emit rig.engine->framePresented();
    QVERIFY(!rig.player->isPaintBlackUntilFrame());
}

// ---- input ---------------------------------------------------------------

void TestPlayer::keys_data()
{
    QTest::addColumn<bool>("fullscreen");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("autoRepeat");
    QTest::addColumn<QString>("expected"); // engine call, "fullscreen", "volume N", "position N" or ""
    // The shortcuts belong to full screen: the same Space and F that act in the rows below do
    // nothing inline.
    QTest::newRow("inline space nothing") << false << int(Qt::Key_Space) << false << "";
    QTest::newRow("inline F nothing") << false << int(Qt::Key_F) << false << "";
    QTest::newRow("space toggles") << true << int(Qt::Key_Space) << false << "togglePause()";
    QTest::newRow("K toggles") << true << int(Qt::Key_K) << false << "togglePause()";
    // A held Space must not flip the pause on and off, while a held arrow goes on seeking, as the
    // row for the held right key shows.
    QTest::newRow("held space ignored") << true << int(Qt::Key_Space) << true << "";
    QTest::newRow("M mutes") << true << int(Qt::Key_M) << false << "setMuted(true)";
    QTest::newRow("F leaves") << true << int(Qt::Key_F) << false << "fullscreen";
    QTest::newRow("escape leaves") << true << int(Qt::Key_Escape) << false << "fullscreen";
    // The volume starts at 80 and moves by 5; the position starts at 100 s and moves by 10.
    QTest::newRow("up") << true << int(Qt::Key_Up) << false << "volume 85";
    QTest::newRow("down") << true << int(Qt::Key_Down) << false << "volume 75";
    QTest::newRow("right steps") << true << int(Qt::Key_Right) << false << "position 110";
    QTest::newRow("left steps") << true << int(Qt::Key_Left) << false << "position 90";
    QTest::newRow("held right keeps stepping") << true << int(Qt::Key_Right) << true << "position 110";
    QTest::newRow("other key") << true << int(Qt::Key_Q) << false << "";
}

void TestPlayer::keys()
{
    QFETCH(bool, fullscreen);
    QFETCH(int, key);
    QFETCH(bool, autoRepeat);
    QFETCH(QString, expected);
    QSettings().setValue(QLatin1StringView(settings::player::kVolume), 80);
    Rig rig;
    playToPlaying(rig);
    emit rig.engine->positionChanged(100);
    rig.player->setFullscreenAppearance(fullscreen);
    // Cleared after the set-up and the change of appearance, so that the calls left over come from
    // the key alone.
    rig.engine->clearCalls();
    QSignalSpy toggles(rig.player, &Player::fullscreenToggleRequested);
    sendKey(rig.player, key, autoRepeat);
    QStringList calls = rig.engine->calls();
    // Volume and repaint calls may come along with other work, so they are taken out before a row
    // that expects nothing is compared with an empty list. Volume keys are judged by volume()
    // instead.
    calls.removeIf([](const QString &c) { return c.startsWith(QLatin1String("setVolume")) || c.startsWith(QLatin1String("repaint")); });
    if (expected.isEmpty()) {
        QCOMPARE(calls, QStringList());
        QCOMPARE(toggles.count(), 0);
        QCOMPARE(rig.player->volume(), 80);
    } else if (expected == QLatin1String("fullscreen")) {
        QCOMPARE(toggles.count(), 1);
    } else if (expected.startsWith(QLatin1String("volume "))) {
        // mid(7) skips "volume " and mid(9) further down skips "position ", which leaves the
        // number to compare.
        QCOMPARE(rig.player->volume(), expected.mid(7).toInt());
        // Written once the run of steps has gone quiet.
        QTRY_COMPARE(QSettings().value(QLatin1StringView(settings::player::kVolume)).toInt(), expected.mid(7).toInt());
    } else if (expected.startsWith(QLatin1String("position "))) {
        QCOMPARE(rig.player->position(), expected.mid(9).toDouble());
        QVERIFY(calls.contains(QStringLiteral("setPosition(%1)").arg(expected.mid(9))));
    } else {
        QVERIFY2(calls.contains(expected), qPrintable(calls.join(QLatin1Char(';'))));
    }
    rig.player->setFullscreenAppearance(false);
}

void TestPlayer::resumeCardBlocksShortcuts()
{
    Rig rig;
    playToPlaying(rig);
    emit rig.engine->positionChanged(100);
    rig.player->setFullscreenAppearance(true);
    rig.player->resumeOverlay()->offer(300, 600);
    // A card that blocks the chrome also blocks keys and wheel: pause, mute, seek and volume must
    // all leave the engine and the volume as they were.
    QVERIFY(rig.player->isChromeBlocked());
    rig.engine->clearCalls();
    QSignalSpy toggles(rig.player, &Player::fullscreenToggleRequested);
    const int volume = rig.player->volume();
    for (int key : {int(Qt::Key_Space), int(Qt::Key_K), int(Qt::Key_M), int(Qt::Key_Left), int(Qt::Key_Up)})
        sendKey(rig.player, key);
    sendWheel(rig.player, QPoint(0, 120));
    QCOMPARE(rig.engine->count(QStringLiteral("togglePause")), 0);
    QCOMPARE(rig.engine->count(QStringLiteral("setPosition")), 0);
    QCOMPARE(rig.player->volume(), volume);
    // F is the exception and still asks for the change of full screen while the card is up.
    sendKey(rig.player, Qt::Key_F);
    QCOMPARE(toggles.count(), 1);
    // Escape goes to the card first: it closes, full screen stays.
    sendKey(rig.player, Qt::Key_Escape);
    QVERIFY(!rig.player->resumeOverlay()->isVisible());
    QCOMPARE(toggles.count(), 1);
    rig.player->setFullscreenAppearance(false);
}

void TestPlayer::seekStepGrows_data()
{
    // Presses as "<L|R>@<ms>", and the position after each one from 1000 s.
    QTest::addColumn<QStringList>("presses");
    QTest::addColumn<QList<double>>("positions");
    // The steps are 10, 20, 60, 120, 180 and 240 s, three presses of each, and then 300. Here
    // three of 10, three of 20 and one of 60 lead from 1000 to 1150.
    QTest::newRow("three of each length")
        << QStringList{"R@0", "R@100", "R@200", "R@300", "R@400", "R@500", "R@600"}
        << QList<double>{1010, 1020, 1030, 1050, 1070, 1090, 1150};
    QTest::newRow("a pause over 1.5 s restarts") << QStringList{"L@0", "L@1600"} << QList<double>{990, 980};
    QTest::newRow("a change of direction restarts") << QStringList{"L@0", "R@100", "L@200"}
                                                    << QList<double>{990, 1000, 990};
    QTest::newRow("from the nineteenth press 300 s")
        << QStringList{"R@0", "R@10", "R@20", "R@30", "R@40", "R@50", "R@60", "R@70", "R@80", "R@90", "R@100",
                       "R@110", "R@120", "R@130", "R@140", "R@150", "R@160", "R@170", "R@180"}
        << QList<double>{1010, 1020, 1030, 1050, 1070, 1090, 1150, 1210, 1270, 1390, 1510, 1630, 1810, 1990, 2170,
                         2410, 2650, 2890, 3190};
    // The twentieth press reaches 3490. Another 300 would give 3790 and is cut to the duration of
    // 3600, and the last press starts at the end and stays there.
    QTest::newRow("past the end lands on the duration") << QStringList{"R@0", "R@100", "R@200", "R@300", "R@400",
                                                                       "R@500", "R@600", "R@700", "R@800", "R@900",
                                                                       "R@1000", "R@1100", "R@1200", "R@1300",
                                                                       "R@1400", "R@1500", "R@1600", "R@1700",
                                                                       "R@1800", "R@1900", "R@2000", "R@2100"}
                                                        << QList<double>{1010, 1020, 1030, 1050, 1070, 1090, 1150,
                                                                         1210, 1270, 1390, 1510, 1630, 1810, 1990,
                                                                         2170, 2410, 2650, 2890, 3190, 3490, 3600,
                                                                         3600};
    // The fifteenth press is the third one of 180 s: from 10 it would land on -170 and is cut to
    // 0.
    QTest::newRow("before the start lands on 0")
        << QStringList{"L@0", "L@100", "L@200", "L@300", "L@400", "L@500", "L@600", "L@700", "L@800", "L@900",
                       "L@1000", "L@1100", "L@1200", "L@1300", "L@1400"}
        << QList<double>{990, 980, 970, 950, 930, 910, 850, 790, 730, 610, 490, 370, 190, 10, 0};
}

void TestPlayer::seekStepGrows()
{
    QFETCH(QStringList, presses);
    QFETCH(QList<double>, positions);
    qint64 now = 1'000'000;
    // The clock reads now by reference, so the loop can set the time of each press without
    // waiting. The function must not be called once now is gone, and cleanup() replaces it.
    player::setClockForTests([&now] { return now; });
    Rig rig;
    playToPlaying(rig, 1, 3600);
    emit rig.engine->positionChanged(1000);
    rig.player->setFullscreenAppearance(true);
    QSignalSpy seeks(rig.player, &Player::userSeeked);
    for (int i = 0; i < presses.size(); ++i) {
        const QString p = presses.at(i);
        // The first two characters are the direction and the '@'; the rest is the time of the
        // press in ms from the start.
        now = 1'000'000 + p.mid(2).toLongLong();
        sendKey(rig.player, p.startsWith(QLatin1Char('L')) ? Qt::Key_Left : Qt::Key_Right);
        // Checked straight after the press, without running the event loop, because the next press
        // must step on from this value and not from a later report.
        QCOMPARE(rig.player->position(), positions.at(i));
    }
    // A press that is cut short at either end still counts as a seek, so the two numbers match in
    // each row.
    QCOMPARE(seeks.count(), presses.size());
    // The skip button of the last direction shows the last step; 1.5 s later both show 10 again.
    const bool back = presses.last().startsWith(QLatin1Char('L'));
    // The last step is read off the last two positions. A result of 0 or 3600 may have been cut
    // short and says nothing about the step, so those rows skip the button check.
    const double lastStep = presses.size() > 1 ? std::abs(positions.last() - positions.at(positions.size() - 2)) : 10;
    if (positions.last() > 0 && positions.last() < 3600)
        QCOMPARE((back ? rig.player->skipBackButton() : rig.player->skipForwardButton())->seconds(), int(lastStep));
    // The button of the other direction stays at 10, because a press that way would start the
    // steps over.
    QCOMPARE((back ? rig.player->skipForwardButton() : rig.player->skipBackButton())->seconds(), 10);
    rig.player->setFullscreenAppearance(false);
}

void TestPlayer::wheelVolume_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<QPoint>("angle");
    QTest::addColumn<int>("expected");
    // One notch moves the volume by 5 within 0..125: 123 stops at 125, and 3 stops at 0, which
    // also mutes. A small turn of 15 units still gives the full step, from 50 to 55.
    QTest::newRow("up to the maximum") << 123 << QPoint(0, 120) << 125;
    QTest::newRow("down to zero") << 3 << QPoint(0, -120) << 0;
    QTest::newRow("a small notch is one step") << 50 << QPoint(0, 15) << 55;
    QTest::newRow("horizontal passes on") << 50 << QPoint(120, 0) << 50;
}

void TestPlayer::wheelVolume()
{
    QFETCH(int, start);
    QFETCH(QPoint, angle);
    QFETCH(int, expected);
    QSettings().setValue(QLatin1StringView(settings::player::kVolume), start);
    Rig rig;
    // Neither a stream nor full screen is needed: the wheel already works on a player that has not
    // played yet.
    sendWheel(rig.player, angle);
    QCOMPARE(rig.player->volume(), expected);
    QCOMPARE(rig.player->isMuted(), expected == 0);
}

void TestPlayer::doubleClickAndRightClick()
{
    Rig live(Player::Config::livePreset());
    playToPlaying(live, 0, 0);
    QSignalSpy toggles(live.player, &Player::fullscreenToggleRequested);
    QSignalSpy channels(live.player, &Player::channelListRequested);
    // The player only asks for full screen and leaves the change to its listener, so the test sets
    // the appearance itself before the next click.
    QTest::mouseDClick(live.player, Qt::LeftButton, Qt::NoModifier, QPoint(400, 200));
    QCOMPARE(toggles.count(), 1);
    QTest::mouseClick(live.player, Qt::RightButton, Qt::NoModifier, QPoint(400, 200));
    QCOMPARE(channels.count(), 0); // inline
    live.player->setFullscreenAppearance(true);
    QTest::mouseClick(live.player, Qt::RightButton, Qt::NoModifier, QPoint(400, 200));
    QCOMPARE(channels.count(), 1);
    live.player->setFullscreenAppearance(false);

    Rig movie;
    playToPlaying(movie);
    movie.player->setFullscreenAppearance(true);
    QTest::mouseClick(movie.player, Qt::RightButton, Qt::NoModifier, QPoint(400, 200));
    QVERIFY(!movie.player->episodePicker()->isOpen()); // no seasons yet
    // Each episode has an id, a number and a title. With 11 current and first in the list there is
    // a next episode but no previous one, and the click below reports the id 12.
    movie.player->setEpisodePlaylist({{QStringLiteral("Season 1"), {{11, 1, QStringLiteral("One")}, {12, 2, QStringLiteral("Two")}}}});
    movie.player->setCurrentEpisode(11);
    QTest::mouseClick(movie.player, Qt::RightButton, Qt::NoModifier, QPoint(400, 200));
    QVERIFY(movie.player->episodePicker()->isOpen());
    QVERIFY(!movie.player->controlBar()->isVisible());
    // Asked relative to the row, because other parts of the chrome are hidden while the picker is
    // open.
    QVERIFY(movie.player->nextEpisodeButton()->isVisibleTo(movie.player->episodeRow()));
    QVERIFY(!movie.player->previousEpisodeButton()->isVisibleTo(movie.player->episodeRow()));
    QSignalSpy episodes(movie.player, &Player::episodeSelected);
    movie.player->nextEpisodeButton()->click();
    QCOMPARE(episodes.count(), 1);
    QCOMPARE(episodes.at(0).at(0).toInt(), 12);
    movie.player->setFullscreenAppearance(false);
    QVERIFY(!movie.player->episodePicker()->isOpen()); // leaving full screen closes it
}

// ---- cards ---------------------------------------------------------------

void TestPlayer::oneCardAtATime()
{
    Rig rig;
    playToPlaying(rig);
    emit rig.engine->audioTracksChanged({player::AudioTrack{3, QStringLiteral("English"), QStringLiteral("English"), true}});
    QSignalSpy aux(rig.player, &Player::auxiliaryOverlaysShouldClose);
    rig.player->controlBar()->infoClicked();
    QVERIFY(rig.player->streamInfoOverlay()->isVisible());
    QVERIFY(rig.player->isOverlayOpen());
    QVERIFY(!rig.player->controlBar()->isVisible());
    rig.player->setChromeOpacity(1.0);
    QVERIFY(!rig.player->controlBar()->isVisible()); // a card keeps the chrome away
    // Only growth is checked later, since opening a card may send the signal more than once.
    const int before = aux.count();
    emit rig.player->controlBar()->audioTracksClicked();
    QVERIFY(rig.player->trackOverlay()->isVisible());
    QVERIFY(!rig.player->streamInfoOverlay()->isVisible());
    QVERIFY(aux.count() > before);
    rig.player->showNotice(QString(), QStringLiteral("Heads up"), QString(), Qt::red);
    QVERIFY(rig.player->noticeOverlay()->isVisible()); // a notice closes nothing
    QVERIFY(rig.player->trackOverlay()->isVisible());
    // Unlike a notice, the menu is a card in its own right, so opening it closes both the track
    // card and the notice.
    emit rig.player->controlBar()->settingsClicked();
    QVERIFY(rig.player->actionMenu()->isVisible());
    QVERIFY(!rig.player->trackOverlay()->isVisible());
    QVERIFY(!rig.player->noticeOverlay()->isVisible());
    rig.player->closeOverlays();
    QVERIFY(!rig.player->isOverlayOpen());
    // Without subtitles the subtitle button opens nothing.
    emit rig.player->controlBar()->subtitleTracksClicked();
    // The engine has reported audio tracks only, so there is nothing for a subtitle card to list.
    QVERIFY(!rig.player->trackOverlay()->isVisible());
    // A track pick reaches the engine.
    rig.engine->clearCalls();
    // The 3 is the id from the track list reported above, not a place in that list.
    emit rig.player->trackOverlay()->audioTrackSelected(3);
    QVERIFY(rig.engine->calls().contains(QStringLiteral("setAudioTrack(3)")));
}

void TestPlayer::infoButtonToggles()
{
    Rig rig;
    playToPlaying(rig);
    emit rig.player->controlBar()->infoClicked();
    QVERIFY(rig.player->streamInfoOverlay()->isVisible());
    QCOMPARE(rig.player->streamInfoOverlay()->playbackState(), int(Player::Playing));
    QCOMPARE(rig.player->streamInfoOverlay()->streamType(), 1);
    // The open card has to follow the change by itself, without being closed and opened again.
    emit rig.engine->pausedChanged(true);
    QCOMPARE(rig.player->streamInfoOverlay()->playbackState(), int(Player::Paused));
    emit rig.player->controlBar()->infoClicked();
    QVERIFY(!rig.player->streamInfoOverlay()->isVisible());
    // Polled, because the bar may come back a moment after the card has closed.
    QTRY_VERIFY(rig.player->controlBar()->isVisible());
}

void TestPlayer::settingsFromMenuReturnsToMenu()
{
    Rig rig;
    playToPlaying(rig);
    emit rig.player->controlBar()->settingsClicked();
    QVERIFY(rig.player->actionMenu()->isVisible());
    // A card opened from the menu leads back to it when dismissed. The return is polled, as it may
    // come only after dismiss() has returned.
    emit rig.player->actionMenu()->settingsRequested();
    QVERIFY(rig.player->videoSettingsOverlay()->isVisible());
    QVERIFY(!rig.player->actionMenu()->isVisible());
    rig.player->videoSettingsOverlay()->dismiss();
    QTRY_VERIFY(rig.player->actionMenu()->isVisible());
    rig.player->closeOverlays();
    // Opened from elsewhere it does not come back.
    emit rig.player->actionMenu()->statsRequested();
    QVERIFY(rig.player->streamInfoOverlay()->isVisible());
    rig.player->streamInfoOverlay()->dismiss();
    QTRY_VERIFY(rig.player->actionMenu()->isVisible());
    // Closing everything ends the round trip, so the info card opened next from the bar has no
    // menu to go back to.
    rig.player->closeOverlays();
    emit rig.player->controlBar()->infoClicked();
    rig.player->streamInfoOverlay()->dismiss();
    // Gives a delayed return of the menu time to happen before its absence is checked.
    QTest::qWait(20);
    QVERIFY(!rig.player->actionMenu()->isVisible());
}

void TestPlayer::endedCardRules()
{
    Rig rig;
    playToPlaying(rig);
    // The play button and the card only signal the wish to restart; playing the stream again is
    // left to the listener, so the state needs a new play to leave Ended.
    QSignalSpy restarts(rig.player, &Player::restartRequested);
    emit rig.engine->streamEndReached();
    QCOMPARE(rig.player->state(), Player::Ended);
    QVERIFY(rig.player->endedOverlay()->isVisible());
    QVERIFY(rig.engine->calls().contains(QStringLiteral("hideVideo()")));
    // Play on a finished stream asks for a restart.
    emit rig.player->controlBar()->playPauseClicked();
    QCOMPARE(restarts.count(), 1);
    emit rig.player->endedOverlay()->replayRequested();
    QCOMPARE(restarts.count(), 2);
    QVERIFY(!rig.player->endedOverlay()->isVisible());

    // Dismissed for this stream: it stays away until the next play.
    playToPlaying(rig);
    emit rig.engine->streamEndReached();
    QVERIFY(rig.player->endedOverlay()->isVisible());
    rig.player->endedOverlay()->dismiss();
    // Laying out again must not bring a dismissed card back, although the player is still in
    // Ended.
    rig.player->refreshLayout();
    QVERIFY(!rig.player->endedOverlay()->isVisible());

    playToPlaying(rig);
    // Suppressing hides the card without touching the state: the stream still goes to Ended, and
    // lifting it shows the card at once for that same end.
    rig.player->setEndedOverlaySuppressed(true);
    emit rig.engine->streamEndReached();
    QCOMPARE(rig.player->state(), Player::Ended);
    QVERIFY(!rig.player->endedOverlay()->isVisible());
    rig.player->setEndedOverlaySuppressed(false);
    QVERIFY(rig.player->endedOverlay()->isVisible());

    // A movie that never showed a picture gets the error card, not "watch again".
    const int opens = rig.engine->count(QStringLiteral("open"));
    // Played by hand and not through playToPlaying(), whose reported position would make this end
    // count as a real one and lead to Ended.
    rig.player->play(context(QStringLiteral("http://example.test/movie/cut.mp4"), 1));
    QVERIFY(rig.dispatched(opens + 1));
    emit rig.engine->playingStarted();
    emit rig.engine->streamEndReached();
    QCOMPARE(rig.player->state(), Player::Error);
    QVERIFY(!rig.player->endedOverlay()->isVisible());
    QVERIFY(rig.player->errorOverlay()->isVisible());
    QCOMPARE(rig.player->errorOverlay()->title(), QStringLiteral("Could not play stream"));
    QCOMPARE(rig.player->errorOverlay()->detail(), QStringLiteral("The stream ended before it could be played."));
}

void TestPlayer::posterAndNotice()
{
    Rig rig;
    QSignalSpy plays(rig.player, &Player::playRequested);
    QImage poster(320, 180, QImage::Format_RGB32);
    poster.fill(Qt::darkCyan);
    rig.player->setPosterImage(poster);
    // Asked relative to the player, which is not shown before its first play. The poster takes the
    // place of the idle logo.
    QVERIFY(rig.player->posterOverlay()->isVisibleTo(rig.player));
    QVERIFY(!rig.player->idleLogo()->isVisibleTo(rig.player));
    // A click on the poster only asks for playback; nothing starts until somebody calls play().
    emit rig.player->posterOverlay()->playClicked();
    QCOMPARE(plays.count(), 1);
    playToPlaying(rig);
    QVERIFY(!rig.player->posterOverlay()->isVisible());
    rig.player->setPosterImage(poster);
    QVERIFY(!rig.player->posterOverlay()->isVisible()); // updated, not shown, while playing

    LogCapture log;
    rig.player->showNotice(QStringLiteral(":/icons/cast.svg"), QStringLiteral("Casting is off"), QString(), Qt::yellow);
    QVERIFY(rig.player->noticeOverlay()->isVisible());
    // The notice sends the chrome away at once, with no fade to wait for.
    QCOMPARE(rig.player->chromeOpacity(), 0.0);
    QVERIFY(log.has("player", QStringLiteral("notice shown title=\"Casting is off\"")));
    rig.player->play(context(QStringLiteral("http://example.test/other.mp4")));
    QVERIFY(!rig.player->noticeOverlay()->isVisible());
}

void TestPlayer::castButton_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("engineCasts");
    QTest::addColumn<bool>("playing");
    QTest::addColumn<bool>("cardOpens");
    // The setting, an engine that can cast and a running stream are all required, and each of the
    // first three rows drops one of them. A refused click is answered with a notice in place of
    // the card.
    QTest::newRow("off in the settings") << false << true << true << false;
    QTest::newRow("engine cannot cast") << true << false << true << false;
    QTest::newRow("nothing playing") << true << true << false << false;
    QTest::newRow("opens the card") << true << true << true << true;
}

void TestPlayer::castButton()
{
    QFETCH(bool, enabled);
    QFETCH(bool, engineCasts);
    QFETCH(bool, playing);
    QFETCH(bool, cardOpens);
    QSettings().setValue(QLatin1StringView(settings::player::kCastEnabled), enabled);
    Rig rig;
    // Set right after the player has made its engine and before the stream or the click can ask
    // for it.
    rig.engine->casting = engineCasts;
    if (playing)
        playToPlaying(rig);
    emit rig.engine->renderersChanged({QStringLiteral("Living room"), QStringLiteral("Kitchen")});
    emit rig.player->controlBar()->castClicked();
    QCOMPARE(rig.player->castOverlay()->isVisibleTo(rig.player), cardOpens);
    QCOMPARE(rig.player->noticeOverlay()->isVisibleTo(rig.player), !cardOpens);
    if (!cardOpens)
        return;
    QCOMPARE(rig.player->castOverlay()->devices().size(), 2);
    rig.engine->clearCalls();
    // A device is picked by its name, the same text that the engine reported in its list.
    emit rig.player->castOverlay()->deviceSelected(QStringLiteral("Kitchen"));
    QVERIFY(rig.engine->calls().contains(QStringLiteral("castToRenderer(Kitchen)")));
    // A second click closes the card.
    emit rig.player->controlBar()->castClicked();
    QVERIFY(!rig.player->castOverlay()->isVisible());
}

// Creates the application object that the widgets, the timers and the override cursor need.
QTEST_MAIN(TestPlayer)
#include "tst_player.moc"
