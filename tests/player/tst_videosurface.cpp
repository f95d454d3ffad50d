/*
 * Tests the video surface, the widget between the player and its video engine, against a fake
 * engine that records the calls it gets. Engine signals must come out of the surface once and
 * unchanged, and surface commands must reach the engine once. The tests also pin the life cycle:
 * the engine exists from construction, is initialized by the first play or warmup, has its video
 * widget attached a turn of the event loop later or at once, and is cut off for good by
 * forceShutdown(). Each test takes the fake from last() right after building a surface, since a
 * later surface replaces it there.
 */
#include "player/engines/enginechoice.h"
#include "player/engines/videoengine.h"
#include "player/videosurface.h"
#include "support/fakevideoengine.h"
#include "support/logcapture.h"
#include "support/widgettestenv.h"
#include "theme/theme.h"

#include <QMetaMethod>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

using orvanto::test::FakeVideoEngine;
using orvanto::test::LogCapture;
using player::VideoSurface;

// The fake engine is installed for the whole run, so a test that swaps the factory has to put it
// back itself.
class TestVideoSurface : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void signalForwardedOnce_data();
    void signalForwardedOnce();
    void commandsForwarded_data();
    void commandsForwarded();
    void firstPlayAttachesRenderOnce();
    void warmupWhileVisibleAttachesAtOnce();
    void emptyAddressDoesNothing();
    void playLogsRedactedAddress();
    void initFailureLoggedOnceNotRetried();
    void shutdownMakesSurfaceInert();
    void destroyedBeforeAttachRunsNothing();
    void resizeFollowsUntilShutdown();

private:
    orvanto::test::WidgetTestEnv m_env;
};

void TestVideoSurface::initTestCase()
{
    theme::initialize();
    // Has to come before the first VideoSurface, because a surface gets its engine from the
    // factory while it is being constructed.
    FakeVideoEngine::install();
}

void TestVideoSurface::cleanupTestCase()
{
    FakeVideoEngine::uninstall();
}

void TestVideoSurface::signalForwardedOnce_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < FakeVideoEngine::kSignalCount; ++i) {
        // moc lists a class's signals before its other methods, so methodOffset() + i is the i-th
        // signal that IVideoEngine itself declares. With kSignalCount matching the interface, a
        // new signal gets a row without a name being typed here.
        const QMetaMethod m = player::IVideoEngine::staticMetaObject.method(
            player::IVideoEngine::staticMetaObject.methodOffset() + i);
        QTest::newRow(m.methodSignature().constData()) << i;
    }
}

void TestVideoSurface::signalForwardedOnce()
{
    QFETCH(int, index);
    VideoSurface surface;
    FakeVideoEngine *fake = FakeVideoEngine::last();
    QVERIFY(fake);
    const QMetaObject &em = player::IVideoEngine::staticMetaObject;
    const QMetaMethod engineSignal = em.method(em.methodOffset() + index);
    QCOMPARE(engineSignal.methodType(), QMetaMethod::Signal);
    // The lookup goes by full signature, so a surface signal with the same name but other argument
    // types counts as missing.
    const int surfaceIndex = surface.metaObject()->indexOfSignal(engineSignal.methodSignature().constData());
    QVERIFY2(surfaceIndex >= 0, engineSignal.methodSignature().constData());
    const QMetaMethod surfaceSignal = surface.metaObject()->method(surfaceIndex);

    // Every surface signal, to show that only the matching one fires.
    QList<QSignalSpy *> all;
    for (int i = 0; i < FakeVideoEngine::kSignalCount; ++i)
        all.append(new QSignalSpy(&surface, surface.metaObject()->method(
                                                surface.metaObject()->indexOfSignal(
                                                    em.method(em.methodOffset() + i).methodSignature().constData()))));
    QSignalSpy engineSpy(fake, engineSignal);
    QSignalSpy surfaceSpy(&surface, surfaceSignal);
    fake->emitSignal(index);
    QCOMPARE(engineSpy.count(), 1);
    QCOMPARE(surfaceSpy.count(), 1);
    // Argument count and types are compared for every signal before any values, so the typed reads
    // below work on the types they expect.
    QCOMPARE(surfaceSpy.at(0).size(), engineSpy.at(0).size());
    for (int a = 0; a < engineSpy.at(0).size(); ++a)
        QCOMPARE(surfaceSpy.at(0).at(a).metaType(), engineSpy.at(0).at(a).metaType());
    // These numbers are positions in the signal order of IVideoEngine and have to follow it if
    // signals are added or moved. The listed signals carry structures or lists, of which single
    // fields are checked; other one-argument signals are compared whole.
    if (index == 12) {
        const auto stats = surfaceSpy.at(0).at(0).value<player::StatsSnapshot>();
        // The value does not fit in 32 bits, so a narrowing on the way would show.
        QCOMPARE(stats.readBytes, 123456789012LL);
        QCOMPARE(stats.lostPictures, 7);
    } else if (index == 10) {
        const auto tracks = surfaceSpy.at(0).at(0).value<QList<player::AudioTrack>>();
        QCOMPARE(tracks.size(), 1);
        QCOMPARE(tracks.at(0).id, 3);
    } else if (index == 11) {
        const auto tracks = surfaceSpy.at(0).at(0).value<QList<player::SubtitleTrack>>();
        QCOMPARE(tracks.size(), 1);
        QCOMPARE(tracks.at(0).id, 5);
    } else if (index == 14) {
        const auto tracks = surfaceSpy.at(0).at(0).value<player::StreamTracks>();
        QCOMPARE(tracks.size(), 1);
        QCOMPARE(tracks.at(0).width, 1920);
    } else if (engineSpy.at(0).size() == 1) {
        QCOMPARE(surfaceSpy.at(0).at(0), engineSpy.at(0).at(0));
    }
    // Exactly one spy may have fired, which catches a signal wired to the wrong partner as well as
    // one that is connected twice.
    for (int i = 0; i < all.size(); ++i)
        QCOMPARE(all[i]->count(), i == index ? 1 : 0);
    qDeleteAll(all);
}

void TestVideoSurface::commandsForwarded_data()
{
    QTest::addColumn<QString>("expected");
    QTest::addColumn<std::function<void(VideoSurface &)>>("command");
    // The expected text is the call as the fake writes it down: name, then arguments in brackets.
    // Floats appear in short form, so 4.0f reads as 4.
    const auto row = [](const char *name, const char *expected, std::function<void(VideoSurface &)> f) {
        QTest::newRow(name) << QString::fromLatin1(expected) << f;
    };
    row("stop", "stop()", [](VideoSurface &s) { s.stop(); });
    row("togglePause", "togglePause()", [](VideoSurface &s) { s.togglePause(); });
    row("setVolume", "setVolume(87)", [](VideoSurface &s) { s.setVolume(87); });
    row("setMuted", "setMuted(true)", [](VideoSurface &s) { s.setMuted(true); });
    row("toggleMute", "toggleMute()", [](VideoSurface &s) { s.toggleMute(); });
    row("audioTrack", "setAudioTrack(4)", [](VideoSurface &s) { s.setAudioTrack(4); });
    row("subtitleTrack", "setSubtitleTrack(-1)", [](VideoSurface &s) { s.setSubtitleTrack(-1); });
    row("aspect", "setAspectRatio(16:9)", [](VideoSurface &s) { s.setAspectRatio("16:9"); });
    row("crop", "setCrop(fill)", [](VideoSurface &s) { s.setCrop("fill"); });
    row("adjustOn", "setVideoAdjustEnabled(true)", [](VideoSurface &s) { s.setVideoAdjustEnabled(true); });
    row("adjust", "setVideoAdjust(2, 1.25)", [](VideoSurface &s) { s.setVideoAdjust(2, 1.25); });
    row("deinterlace", "setDeinterlace(1, yadif)", [](VideoSurface &s) { s.setDeinterlace(1, "yadif"); });
    row("eqOn", "setEqualizerEnabled(false)", [](VideoSurface &s) { s.setEqualizerEnabled(false); });
    row("eqPreset", "applyEqualizerPreset(3)", [](VideoSurface &s) { s.applyEqualizerPreset(3); });
    row("eqPreamp", "setEqualizerPreamp(-2.5)", [](VideoSurface &s) { s.setEqualizerPreamp(-2.5f); });
    row("eqBand", "setEqualizerBand(1, 4)", [](VideoSurface &s) { s.setEqualizerBand(1, 4.0f); });
    row("eqState", "applyEqualizerState(true, 2, 1.5, [1 -1])",
        [](VideoSurface &s) { s.applyEqualizerState(true, 2, 1.5f, {1.0f, -1.0f}); });
    row("position", "setPosition(61.5)", [](VideoSurface &s) { s.setPosition(61.5); });
    row("rate", "setRate(1.5)", [](VideoSurface &s) { s.setRate(1.5f); });
    // The engine's method has another name than the surface's, so the expected text is not always
    // the surface call itself.
    row("stats", "refreshStats()", [](VideoSurface &s) { s.refreshStreamStats(); });
    row("cast", "castToRenderer(Kitchen)", [](VideoSurface &s) { s.castToRenderer("Kitchen"); });
    row("stopCast", "stopCasting()", [](VideoSurface &s) { s.stopCasting(); });
    // The surface method takes no argument; the 2 is what it passes to the engine by itself.
    row("repaint", "repaintVideo(2)", [](VideoSurface &s) { s.repaintVideo(); });
    row("hideVideo", "hideVideo()", [](VideoSurface &s) { s.hideVideo(); });
    row("videoHidden", "setVideoHidden(true)", [](VideoSurface &s) { s.setVideoHidden(true); });
    row("stopForShutdown", "stopForShutdown()", [](VideoSurface &s) { s.stopForShutdown(); });
    row("live", "setLiveStream(true)", [](VideoSurface &s) { s.setLiveStream(true); });
    row("playOptions", "open(http://h/a.ts, :network-caching=1000)",
        [](VideoSurface &s) { s.play("http://h/a.ts", "A", {":network-caching=1000"}); });
    // The title stays with the surface: the engine's open gets the address and, if there are any,
    // the options.
    row("playTitle", "open(http://h/b.ts)", [](VideoSurface &s) { s.play("http://h/b.ts", "B"); });
}

void TestVideoSurface::commandsForwarded()
{
    QFETCH(QString, expected);
    QFETCH(std::function<void(VideoSurface &)>, command);
    // Takes the part before the bracket: "setVolume(87)" gives "setVolume".
    const QString name = expected.left(expected.indexOf('('));
    {
        VideoSurface surface;
        FakeVideoEngine *fake = FakeVideoEngine::last();
        command(surface);
        // Other calls are filtered out, since play also initializes the engine. The bracket in the
        // pattern keeps stop from matching stopForShutdown, and comparing with a one-element list
        // also rules out a repeated call.
        QCOMPARE(fake->calls().filter(QRegularExpression('^' + QRegularExpression::escape(name) + "\\(")),
                 QStringList{expected});
    }
    // After the forced shutdown the same command reaches nothing (setLiveStream
    // alone has no guard, and then there is no engine).
    VideoSurface surface;
    // Fetched before the shutdown and held in a QPointer, because the shutdown hands the engine
    // over for deletion. That deletion waits for the event loop, so the fake can still be read in
    // this function.
    QPointer<FakeVideoEngine> fake = FakeVideoEngine::last();
    surface.forceShutdown();
    // Removes what the shutdown itself called, so that only the command can leave an entry.
    fake->clearCalls();
    command(surface);
    QCOMPARE(fake->calls(), QStringList());
}

void TestVideoSurface::firstPlayAttachesRenderOnce()
{
    LogCapture log;
    QWidget host;
    host.resize(640, 360);
    auto *surface = new VideoSurface(&host);
    surface->resize(640, 360);
    host.show();
    FakeVideoEngine *fake = FakeVideoEngine::last();
    QWidget *video = surface->videoWidget();
    QVERIFY(video);
    // Before the first play the video widget exists but has not yet been made a child of the
    // surface.
    QVERIFY(video->parentWidget() != surface);

    // Both plays run before the event loop turns. The second finds the attach already requested,
    // so there is one initialize and one attach but two opens.
    surface->play("http://h/one.ts");
    surface->play("http://h/two.ts");
    QCOMPARE(fake->count("initialize"), 1);
    QCOMPARE(fake->count("open"), 2);
    // The flag is already true when the attach has been asked for, before the widget has moved;
    // the log line marks the actual move.
    QVERIFY(surface->isRenderAttached());
    QVERIFY(!log.has("player", "surface render reattached")); // deferred by one turn
    QTRY_VERIFY(log.has("player", "surface render reattached"));
    // One more turn gives a second queued attach the chance to run, so that the count of one below
    // means something.
    QCoreApplication::processEvents();
    QCOMPARE(log.messages("player").filter("surface render reattached").size(), 1);
    QCOMPARE(video->parentWidget(), surface);
    QCOMPARE(video->geometry(), QRect(0, 0, 640, 360));
    QVERIFY(video->isVisible());

    // A chrome child added later stays above the video after a re-attach.
    auto *chrome = new QWidget(surface);
    surface->reattachRender();
    // Qt stacks sibling widgets in child order, the last one on top. Attaching again must
    // therefore put the video before the chrome in the list, or it would cover the controls.
    QCOMPARE(surface->children().indexOf(video) < surface->children().indexOf(chrome), true);

    log.clear();
    // With the engine initialized and the render attached, a warmup has nothing left to do, even
    // in a visible surface.
    surface->warmup();
    QCoreApplication::processEvents();
    QVERIFY(!log.has("player", "surface render reattached"));
    QCOMPARE(fake->count("initialize"), 1);
}

void TestVideoSurface::warmupWhileVisibleAttachesAtOnce()
{
    LogCapture log;
    VideoSurface hidden;
    // Without a visible surface the attach is left for later, while the engine is already
    // prepared.
    hidden.warmup(); // not visible: init only
    QCOMPARE(FakeVideoEngine::last()->count("initialize"), 1);
    QVERIFY(!hidden.isRenderAttached());

    VideoSurface surface;
    surface.resize(320, 180);
    surface.show();
    surface.warmup();
    // Checked without a turn of the event loop in between: in a visible surface, warmup attaches
    // directly, unlike the deferred attach of a first play.
    QVERIFY(surface.isRenderAttached());
    QCOMPARE(surface.videoWidget()->parentWidget(), &surface);
    // Drops the line from the warmup, so a line found after play could only come from a second
    // attach.
    log.clear();
    surface.play("http://h/x.ts");
    QCoreApplication::processEvents();
    QVERIFY(!log.has("player", "surface render reattached"));
}

void TestVideoSurface::emptyAddressDoesNothing()
{
    LogCapture log;
    VideoSurface surface;
    surface.play(QString());
    surface.play(QString(), "title", {":x=1"});
    // Not even initialize may be called: the address is tested before the engine is touched, in
    // both forms of play.
    QCOMPARE(FakeVideoEngine::last()->calls(), QStringList());
    QVERIFY(!log.has("player", "surface play"));
}

void TestVideoSurface::playLogsRedactedAddress()
{
    LogCapture log;
    VideoSurface surface;
    // The query holds a token that must not reach the log. The line still has to appear, with the
    // title readable and the value masked by asterisks.
    surface.play("http://h/live.m3u8?token=s3cr3t&ch=4", "News");
    const QStringList lines = log.messages("player").filter("surface play");
    QCOMPARE(lines.size(), 1);
    QVERIFY(lines.at(0).startsWith("surface play title=\"News\" url="));
    QVERIFY(!lines.at(0).contains("s3cr3t"));
    QVERIFY(lines.at(0).contains("***"));
}

void TestVideoSurface::initFailureLoggedOnceNotRetried()
{
    LogCapture log;
    // The result must be set inside the factory, because the engine should fail from its first
    // initialize on. The factory has to be in place before the surface is constructed.
    player::setVideoEngineFactoryForTests([](QObject *parent) {
        auto *f = new FakeVideoEngine(parent);
        f->initResult = false;
        return f;
    });
    VideoSurface surface;
    // Puts the usual factory back at once, so the following tests get a working fake even if a
    // check below ends this one early. The surface keeps the failing engine it already has.
    FakeVideoEngine::install();
    FakeVideoEngine *fake = FakeVideoEngine::last();
    surface.play("http://h/a.ts");
    surface.play("http://h/b.ts");
    // The attempt is remembered, not its success: the second play does not initialize again, but
    // it still opens its address.
    QCOMPARE(fake->count("initialize"), 1);
    QCOMPARE(fake->count("open"), 2); // later plays still open
    QVERIFY(log.warned("player", "surface engine init failed"));
    QCOMPARE(log.messages("player").filter("surface engine init failed").size(), 1);
}

void TestVideoSurface::shutdownMakesSurfaceInert()
{
    LogCapture log;
    VideoSurface surface;
    QPointer<FakeVideoEngine> fake = FakeVideoEngine::last();
    // Left on true through the shutdown, so a later false from isPlaying() shows that the surface
    // no longer asks the engine.
    fake->playing = true;
    QVERIFY(surface.isPlaying());
    QCOMPARE(surface.equalizerPresetNames(), (QStringList{"Flat", "Rock"}));
    QCOMPARE(surface.equalizerBandFrequencies(), (QList<float>{60, 170, 310}));

    surface.forceShutdown();
    // A second shutdown must do nothing, which the single begin and complete lines and the single
    // engine shutdown confirm.
    surface.forceShutdown();
    QCOMPARE(log.messages("player").filter("surface force shutdown begin").size(), 1);
    QCOMPARE(log.messages("player").filter("surface force shutdown complete").size(), 1);
    QVERIFY(surface.isShutDown());
    surface.play("http://h/a.ts");
    surface.warmup();
    QVERIFY(!surface.isPlaying());
    QVERIFY(!surface.supportsCasting());
    // After the shutdown the getters answer with empty or zero values, so callers that still hold
    // the surface need no check of their own.
    QCOMPARE(surface.videoWidget(), nullptr);
    QCOMPARE(surface.equalizerPresetNames(), QStringList());
    QCOMPARE(surface.equalizerBandFrequencies(), QList<float>());
    QCOMPARE(surface.equalizerPreamp(), 0.0f);
    QCOMPARE(surface.equalizerBandValue(1), 0.0f);
    QVERIFY(!log.has("player", "surface play"));
    // The engine is still there, because its deletion is deferred; only this makes reading its
    // call counts possible. The event loop inside the last check then deletes it.
    QVERIFY(fake);
    QCOMPARE(fake->count("shutdown"), 1);
    QCOMPARE(fake->count("open"), 0);
    QCOMPARE(fake->count("initialize"), 0);
    QTRY_VERIFY(!fake); // deleted later
}

void TestVideoSurface::destroyedBeforeAttachRunsNothing()
{
    LogCapture log;
    auto *surface = new VideoSurface;
    surface->play("http://h/a.ts");
    // The attach is still queued at this point. Destroying the surface has to cancel it, or it
    // would run on a deleted object.
    delete surface;
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QVERIFY(!log.has("player", "surface render reattached"));
    QVERIFY(log.has("player", "surface destroyed"));
}

void TestVideoSurface::resizeFollowsUntilShutdown()
{
    VideoSurface surface;
    surface.show();
    // Fetched early, since videoWidget() returns null once the surface is shut down.
    QWidget *video = surface.videoWidget();
    surface.play("http://h/a.ts");
    // Lets the deferred attach run; only then does the video widget follow the size of the
    // surface.
    QCoreApplication::processEvents();
    surface.resize(800, 450);
    QCOMPARE(video->geometry(), QRect(0, 0, 800, 450));
    // The test does not demand that the widget outlives the shutdown. If it does, it must keep its
    // 800x450 and ignore the later resize.
    QPointer<QWidget> guard(video);
    surface.forceShutdown();
    surface.resize(400, 200);
    if (guard)
        QCOMPARE(guard->geometry(), QRect(0, 0, 800, 450));
}

QTEST_MAIN(TestVideoSurface)
#include "tst_videosurface.moc"
