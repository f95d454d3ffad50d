// The libVLC 2/3 engines and the engine choice, over the fake libVLC.

#include "platform/vlcpaths.h"
#include "player/engines/enginechoice.h"
#include "player/engines/videoframe.h"
#include "player/engines/vlc3xengine.h"
#include "player/engines/vlcoptions.h"
#include "support/fakevlc/fakevlc_control.h"
#include "support/logcapture.h"
#include "support/testenv.h"

#include <QCoreApplication>
#include <QMutexLocker>
#include <QSettings>
#include <QSignalSpy>
#include <QWidget>
#include <QtTest>

#include <vlc/vlc.h>

#include <memory>

namespace {

using orvanto::test::fakeVlcEngineDir;

// The engine under test and the control handle m_fake must load the same library file, so both
// take this version: initTestCase builds the path from it and init() stores it as the chosen
// version.
const QString kFull = QStringLiteral("3.0.99-fake");

} // namespace

// A stand-in engine for the factory override.
class ScriptedEngine : public player::Vlc2Engine {
    Q_OBJECT
public:
    using Vlc2Engine::Vlc2Engine;
};

class TestVlcEngine : public QObject {
    Q_OBJECT
    std::unique_ptr<orvanto::test::TestEnv> m_env;
    // Made once for the whole run. calls() lists what the fake recorded since the last reset(), so
    // a test that wants to judge one step resets just before it.
    std::unique_ptr<orvanto::test::FakeVlc> m_fake;
    // Emptied before each test, so logged() can't be satisfied by a line that an earlier test
    // produced.
    std::unique_ptr<orvanto::test::LogCapture> m_log;

    bool logged(const QString &needle) const { return m_log->anyContains(needle); }

private slots:
    void initTestCase()
    {
        // Set before any engine exists, since each engine makes its video widget on its own and
        // the tests below never get to configure one first.
        player::VlcVideoWidget::setOpenGLDisabledForTests(true);
        m_env = std::make_unique<orvanto::test::TestEnv>();
        // Engine folder plus the platform's library name: the file the engines are meant to open
        // for this version. With a different file the recorded calls would not be theirs.
        m_fake = std::make_unique<orvanto::test::FakeVlc>(fakeVlcEngineDir(kFull) + "/" + platform::vlcLibraryName());
        QVERIFY(m_fake->isValid());
        m_log = std::make_unique<orvanto::test::LogCapture>();
    }

    // Ends the capture with the last test. The fake and the settings environment stay until the
    // test object itself is destroyed.
    void cleanupTestCase() { m_log.reset(); }

    // The order matters: the version is stored after the settings are emptied, or the reset would
    // wipe it. The environment variable is cleared here as well as in choice(), because a failing
    // QCOMPARE returns from the test before its own cleanup runs.
    void init()
    {
        m_env->resetSettings();
        player::setVlcVersion(kFull);
        m_fake->reset();
        qunsetenv("ORVANTO_USE_VLC4");
        m_log->clear();
    }

    void traits()
    {
        QWidget host;
        player::Vlc3Engine three(&host);
        player::Vlc2Engine two(&host);
        QVERIFY(three.supportsCasting());
        QVERIFY(!two.supportsCasting());
        // Both are read through the interface, as the rest of the player would see them. The casts
        // give the braced list a single element type, and castingAllowed and tileAudio are checked
        // at the values a new engine starts with.
        for (const player::IVideoEngine *e : {static_cast<player::IVideoEngine *>(&three), static_cast<player::IVideoEngine *>(&two)}) {
            QVERIFY(e->engineTraitA());
            QVERIFY(!e->engineTraitB());
            QVERIFY(e->castingAllowed);
            QVERIFY(!e->tileAudio);
            QCOMPARE(e->videoWidget()->parentWidget(), &host);
        }
    }

    void sourceAspect_data()
    {
        QTest::addColumn<player::StreamTracks>("tracks");
        QTest::addColumn<float>("aspect");
        player::TrackInfo video;
        video.type = 1;
        video.width = 1920;
        video.height = 1080;
        // The pixel shape stretches the width: 1920 * 4 / 3 = 2560, and 2560 / 1080 = 2.3703704.
        player::TrackInfo anamorphic = video;
        anamorphic.sarNum = 4;
        anamorphic.sarDen = 3;
        player::TrackInfo square = video;
        // A zero denominator can't be divided by, so this pair must count as 1:1 and leave plain
        // 1920 / 1080 = 1.7777778.
        square.sarNum = 0;
        square.sarDen = 0;
        player::TrackInfo audio;
        audio.type = 0;
        QTest::newRow("4:3 pixels") << player::StreamTracks{anamorphic} << 2.3703704f;
        QTest::newRow("0:0 pixels read as square") << player::StreamTracks{square} << 1.7777778f;
        // The sized track is second here, so looking only at the first entry would give 0 instead
        // of 1.7777778.
        QTest::newRow("audio first") << player::StreamTracks{audio, video} << 1.7777778f;
        QTest::newRow("no sized track") << player::StreamTracks{audio} << 0.f;
    }

    void sourceAspect()
    {
        QFETCH(player::StreamTracks, tracks);
        QFETCH(float, aspect);
        // QCOMPARE allows floats a small relative error, so the seven-digit literals are enough.
        // Against 0 that tolerance shrinks to nothing, and the row without a sized track needs
        // exactly 0.
        QCOMPARE(player::sourceAspectOf(tracks), aspect);
    }

    // Follows one engine from initialize() to calls made after shutdown(). Later steps depend on
    // the state left by earlier ones, such as the attached widget and the frame store, so they
    // can't be reordered freely.
    void lifecycle()
    {
        QWidget host;
        // On the heap because the test deletes it by hand as its last step, after using it in its
        // shut-down state.
        auto *engine = new player::Vlc3Engine(&host);
        QSignalSpy frames(engine, &player::IVideoEngine::framePresented);
        QVERIFY(engine->initialize());
        QStringList calls = m_fake->calls();
        QVERIFY(calls.contains("video_set_format_callbacks(set)"));
        QVERIFY(calls.contains("video_set_callbacks(set)"));
        auto *widget = engine->widget();
        QVERIFY(widget->isAttached());

        // Opening suppresses frames until libVLC reports playing; the video
        // track's aspect reaches the widget.
        m_fake->setVideoTrack(1920, 1080, 4, 3);
        engine->open("http://host.example/a.ts", {":network-caching=1000"});
        QTRY_VERIFY(m_fake->calls().contains("play(http://host.example/a.ts)"));
        const auto store = widget->frameStore();
        const player::Nv12Layout l = player::nv12Layout(16, 16);
        // The size comes from the layout, so the buffer holds both the luma and the chroma plane
        // of a 16x16 picture and not just 256 luma bytes.
        std::vector<uint8_t> frame(size_t(l.totalSize()), 128);
        store->deliverForTest(frame.data(), 16, 16);
        // Runs the event loop once before the zero check. A signal that was merely queued would
        // otherwise arrive later and go unnoticed.
        QCoreApplication::processEvents();
        QCOMPARE(frames.count(), 0);
        m_fake->fire(libvlc_MediaPlayerPlaying, 0);
        // QTRY_VERIFY evaluates the whole expression again on each try. The lambda therefore takes
        // the lock, reads the flag and lets go, and the mutex is free while the event loop runs in
        // between.
        QTRY_VERIFY([&] {
            QMutexLocker lock(&store->mutex);
            return !store->framesSuppressed;
        }());
        store->deliverForTest(frame.data(), 16, 16);
        QTRY_COMPARE(frames.count(), 1);
        {
            // The braces release the mutex before the engine calls below, which change fields of
            // this same store; a QMutex can't be locked twice by one thread. The value is 1920 * 4
            // / (1080 * 3).
            QMutexLocker lock(&store->mutex);
            QCOMPARE(store->sourceAspect, 2.3703704f);
        }

        // Crop is the widget's alone; the aspect ratio goes to both.
        m_fake->reset();
        // With the list emptied just before, an empty list now proves that setCrop() made no
        // libVLC call at all.
        engine->setCrop("fill");
        QVERIFY(m_fake->calls().isEmpty());
        engine->setAspectRatio("16:9");
        QCOMPARE(m_fake->calls(), QStringList{"set_aspect_ratio(16:9)"});
        {
            QMutexLocker lock(&store->mutex);
            // "fill" is kept as the marker -1, which no real ratio can equal, while "16:9" becomes
            // 16 / 9 = 1.7777778.
            QCOMPARE(store->crop, -1.0f);
            QCOMPARE(store->aspectOverride, 1.7777778f);
        }

        m_fake->reset();
        engine->shutdown();
        // The list was emptied before shutdown(), so the stop and the two null registrations below
        // belong to it. Only their presence is checked, not their order.
        calls = m_fake->calls();
        QVERIFY(calls.contains("stop"));
        QVERIFY(calls.contains("video_set_callbacks(null)"));
        QVERIFY(calls.contains("video_set_format_callbacks(null)"));
        engine->shutdown(); // once only
        QVERIFY(!engine->videoWidget());
        QVERIFY(!engine->isPlaying());
        QVERIFY(engine->equalizerPresetNames().isEmpty());
        QVERIFY(!engine->loadEqualizerInfo());
        // Neither call may fail on an engine that has been shut down. The event loop then runs
        // anything they queued while the engine still exists, before the delete.
        engine->open("http://host.example/b.ts", {});
        engine->setVolume(10);
        QCoreApplication::processEvents();
        delete engine;
    }

    // The rows cover addresses with and without a scheme. The smb row names a host and is still
    // refused, so having a host is not enough to count as a network stream.
    void onlyNetworkAddressesReachLibVlc_data()
    {
        QTest::addColumn<QString>("address");
        QTest::newRow("local file") << "file:///tmp/clip.mp4";
        QTest::newRow("control command") << "vlc://quit";
        QTest::newRow("share") << "smb://nas/share/film.mkv";
        QTest::newRow("bare path") << "/tmp/clip.mp4";
    }

    void onlyNetworkAddressesReachLibVlc()
    {
        QFETCH(QString, address);
        QWidget host;
        player::Vlc3Engine engine(&host);
        QSignalSpy errors(&engine, &player::IVideoEngine::errorMessage);
        QVERIFY(engine.initialize());
        // A good stream plays first, so the refusal is tested on an engine that demonstrably opens
        // media and not on one that ignores everything.
        engine.open("http://host.example/a.ts", {});
        QTRY_VERIFY(m_fake->calls().contains("play(http://host.example/a.ts)"));
        // Drops the good stream's calls, so a media_new found below can only come from the refused
        // address.
        m_fake->reset();

        engine.open(address, {});
        QTRY_COMPARE(errors.count(), 1);
        QVERIFY(errors.at(0).at(0).toString().contains("not a network stream"));
        QVERIFY(logged("address refused"));
        // Gives a late, queued open one more chance to be recorded before the calls are judged.
        QCoreApplication::processEvents();
        // Joined into one text because QStringList::contains() matches whole entries, while here
        // the address must not appear even as part of a call.
        const QString calls = m_fake->calls().join('\n');
        QVERIFY2(!calls.contains("media_new") && !calls.contains(address), qPrintable(calls));
        engine.shutdown();
    }

    void failedInitializeStillAcceptsOperations()
    {
        // Has to come before initialize(), which is where the instance is created. The expected
        // message shows the effect: libvlc_new returns null.
        m_fake->setFail("new-all");
        QWidget host;
        player::Vlc3Engine engine(&host);
        QSignalSpy errors(&engine, &player::IVideoEngine::errorMessage);
        QSignalSpy muted(&engine, &player::IVideoEngine::mutedChanged);
        QVERIFY(!engine.initialize());
        // Read without waiting, so the error must have been emitted by the time initialize()
        // returns.
        QCOMPARE(errors.count(), 1);
        QCOMPARE(errors.at(0).at(0).toString(), QStringLiteral("libvlc_new returned null"));
        QVERIFY(logged("engine vlc3x init failed"));
        engine.open("http://host.example/a.ts", {});
        engine.togglePause();
        engine.setPosition(3);
        QVERIFY(!engine.isPlaying());
        // Muting is reported even with no player behind it, so a mute button still follows the
        // user after a failed start.
        engine.setMuted(true);
        QCOMPARE(muted.count(), 1);
        // The equalizer queries can still load libVLC on their own.
        QVERIFY(engine.loadEqualizerInfo());
        QCOMPARE(engine.equalizerPresetNames().value(0), QStringLiteral("Flat"));
    }

    void loadFailureReachesTheSurface()
    {
        // Replaces the version stored by init(), so the engine looks in another folder. m_fake
        // stays tied to the kFull library and plays no part here.
        player::setVlcVersion("3.0.99-noformat");
        QWidget host;
        player::Vlc3Engine engine(&host);
        QSignalSpy errors(&engine, &player::IVideoEngine::errorMessage);
        QVERIFY(!engine.initialize());
        QCOMPARE(errors.count(), 1);
        QCOMPARE(errors.at(0).at(0).toString(), "Could not load libvlc from " + fakeVlcEngineDir("3.0.99-noformat"));
        // The widget exists even after a failed load, so callers can still place it; it just has
        // nothing attached.
        QVERIFY(!engine.widget()->isAttached());
    }

    // An invalid QVariant leaves the key unset, which differs from storing false. "20.0" must not
    // be taken for a 2.x version, so comparing the first digit alone would choose wrongly, and
    // version 4.0.0 without the setting still gives the libVLC 3 engine.
    void choice_data()
    {
        QTest::addColumn<bool>("envSet");
        QTest::addColumn<QVariant>("useVlc4");
        QTest::addColumn<QVariant>("version");
        QTest::addColumn<QString>("engine");
        QTest::addColumn<bool>("vlc4Selected");
        // The variable counts by being present: it is set to an empty value and still beats a
        // stored false.
        QTest::newRow("environment, even empty") << true << QVariant(false) << QVariant() << "player::Vlc4Engine" << true;
        QTest::newRow("setting") << false << QVariant(true) << QVariant() << "player::Vlc4Engine" << true;
        QTest::newRow("version 2.2.8") << false << QVariant(false) << QVariant("2.2.8") << "player::Vlc2Engine" << false;
        QTest::newRow("version 20.0") << false << QVariant() << QVariant("20.0") << "player::Vlc3Engine" << false;
        QTest::newRow("version 3.0.23") << false << QVariant() << QVariant("3.0.23") << "player::Vlc3Engine" << false;
        QTest::newRow("version 4.0.0 alone") << false << QVariant() << QVariant("4.0.0") << "player::Vlc3Engine" << false;
        QTest::newRow("nothing stored") << false << QVariant() << QVariant() << "player::Vlc3Engine" << false;
    }

    void choice()
    {
        QFETCH(bool, envSet);
        QFETCH(QVariant, useVlc4);
        QFETCH(QVariant, version);
        QFETCH(QString, engine);
        QFETCH(bool, vlc4Selected);
        QSettings s;
        // init() stores a version for every test. Without this line the rows with no version would
        // never see an empty setting.
        s.remove("player/vlc_version");
        if (useVlc4.isValid())
            s.setValue("player/use_vlc4", useVlc4);
        if (version.isValid())
            s.setValue("player/vlc_version", version);
        s.sync();
        if (envSet)
            qputenv("ORVANTO_USE_VLC4", "");
        QCOMPARE(player::isVlc4EngineSelected(), vlc4Selected);
        QWidget host;
        player::IVideoEngine *e = player::createVideoEngine(&host);
        QVERIFY(e);
        // className() names the exact class, whereas inherits() would also accept a class derived
        // from the expected one.
        QCOMPARE(QString::fromLatin1(e->metaObject()->className()), engine);
        QCOMPARE(e->parent(), &host);
        // Only a maker that cannot build the libVLC 4 engine falls back.
        QVERIFY(!logged("vlc4 engine unavailable"));
        qunsetenv("ORVANTO_USE_VLC4");
    }

    // Goes through three stages with the libVLC 4 setting on throughout: a maker that succeeds, a
    // maker that returns null, and the test factory, which is asked ahead of that setting.
    void vlc4MakerAndTestOverride()
    {
        QSettings().setValue("player/use_vlc4", true);
        // Returns a Vlc2Engine on purpose. With the setting on and a 3.x version stored, no
        // ordinary choice gives that class, so seeing it proves the maker was used.
        player::setVlc4EngineMaker([](QObject *parent, QString *) { return new player::Vlc2Engine(parent); });
        QWidget host;
        QCOMPARE(QString::fromLatin1(player::createVideoEngine(&host)->metaObject()->className()),
                 QStringLiteral("player::Vlc2Engine"));
        player::setVlc4EngineMaker([](QObject *, QString *reason) -> player::IVideoEngine * {
            *reason = QStringLiteral("dll-open");
            return nullptr;
        });
        QVERIFY(player::createVideoEngine(&host)->inherits("player::Vlc3Engine"));
        // The text the maker wrote through its second argument ends up as the reason in the log,
        // next to the fallback to libVLC 3.
        QVERIFY(logged("vlc4 engine unavailable, using libvlc 3 reason=\"dll-open\""));
        player::setVlc4EngineMaker({});

        int made = 0;
        // The lambda holds made by reference, so the factory must be removed before this function
        // returns; a later createVideoEngine() would otherwise write to a dead variable.
        player::setVideoEngineFactoryForTests([&](QObject *parent) {
            ++made;
            return new ScriptedEngine(parent);
        });
        QVERIFY(player::createVideoEngine(&host)->inherits("ScriptedEngine"));
        QCOMPARE(made, 1);
        player::setVideoEngineFactoryForTests({});
        QVERIFY(!player::createVideoEngine(&host)->inherits("ScriptedEngine"));
    }
};

// QTEST_MAIN provides the widget application that the QWidget hosts need. The moc file is included
// because Q_OBJECT classes are defined in this source file.
QTEST_MAIN(TestVlcEngine)
#include "tst_vlcengine.moc"
