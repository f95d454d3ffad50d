// The libVLC 4 engine over the fake libVLC 4 (no real libVLC 4 exists here):
// its folder, its traits, a stream's pictures through the shared video widget,
// and the shut-down order.

#include "platform/vlcpaths.h"
#include "player/engines/videoframe.h"
#include "player/engines/vlc4/vlc4engine.h"
#include "support/fakevlc/fakevlc_control.h"
#include "support/logcapture.h"
#include "support/testenv.h"

#include <QCoreApplication>
#include <QMutexLocker>
#include <QSignalSpy>
#include <QWidget>
#include <QtTest>

#include <memory>

using orvanto::test::fakeVlc4Dir;

namespace {

// Event number passed to the fake's fire(). The engine answers it with playingStarted, and only
// pictures that come after it are presented.
constexpr int kPlaying = 260;

} // namespace

// One fake library and one log capture serve the whole run, while each test builds its own engine.
// State left by one test would therefore leak into the next if init() did not clear it.
class TestVlc4Engine : public QObject {
    Q_OBJECT
    std::unique_ptr<orvanto::test::TestEnv> m_env;
    // Opened from the same "full" folder that init() names in the environment, so the calls
    // recorded here are those of the engine under test.
    std::unique_ptr<orvanto::test::FakeVlc> m_fake;
    std::unique_ptr<orvanto::test::LogCapture> m_log;

    // Matches part of a captured line. init() clears the capture, so a hit comes from the current
    // test or data row.
    bool logged(const QString &needle) const { return m_log->anyContains(needle); }

private slots:
    void initTestCase()
    {
        // Must come before the first engine is built, because the engine already has its video
        // widget before initialize().
        player::VlcVideoWidget::setOpenGLDisabledForTests(true);
        m_env = std::make_unique<orvanto::test::TestEnv>();
        m_fake = std::make_unique<orvanto::test::FakeVlc>(fakeVlc4Dir("full") + "/" + platform::vlc4LibraryName());
        // A failure here makes Qt Test skip the test functions, so none of them runs against a
        // library that did not load.
        QVERIFY2(m_fake->isValid(), "the fake libVLC 4 was not built beside the test");
        m_log = std::make_unique<orvanto::test::LogCapture>();
    }

    void cleanupTestCase() { m_log.reset(); }

    // Qt Test runs this before every test function and every data row.
    void init()
    {
        m_env->resetSettings();
        m_fake->reset();
        m_log->clear();
        // Set again each time because engineDir() and failedInitializeStillAcceptsOperations()
        // leave another value behind.
        qputenv("ORVANTO_VLC4_ENGINE", fakeVlc4Dir("full").toUtf8());
    }

    void engineDir_data()
    {
        QTest::addColumn<bool>("set");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("dir");
        const QString fallback = QCoreApplication::applicationDirPath() + "/engine/vlc-4.0.0-dev";
        QTest::newRow("unset") << false << QByteArray() << fallback;
        // A variable that is set but empty counts as unset and gives the folder beside the
        // executable.
        QTest::newRow("empty") << true << QByteArray() << fallback;
        // The space and the accented letter check that the bytes are read as UTF-8 and the path is
        // not split.
        QTest::newRow("a folder") << true << QByteArray("/opt/vlc4 é") << QStringLiteral("/opt/vlc4 é");
    }

    void engineDir()
    {
        QFETCH(bool, set);
        QFETCH(QByteArray, value);
        QFETCH(QString, dir);
        if (set)
            qputenv("ORVANTO_VLC4_ENGINE", value);
        else
            qunsetenv("ORVANTO_VLC4_ENGINE");
        QCOMPARE(player::vlc4EngineDir(), dir);
    }

    void traits()
    {
        QWidget host;
        player::Vlc4Engine engine(&host);
        QVERIFY(!engine.engineTraitA());
        QVERIFY(engine.engineTraitB());
        QVERIFY(!engine.supportsCasting());
        QCOMPARE(engine.videoWidget()->parentWidget(), &host);
        QSignalSpy renderers(&engine, &player::IVideoEngine::renderersChanged);
        QSignalSpy casting(&engine, &player::IVideoEngine::castingChanged);
        QVERIFY(engine.initialize());
        engine.castToRenderer("Living room");
        engine.stopCasting();
        // Runs queued deliveries first, so a signal sent late would still be counted below. Counts
        // cannot be negative, so a sum of 0 means neither signal came.
        QCoreApplication::processEvents();
        QCOMPARE(renderers.count() + casting.count(), 0);
        // The list is joined because QStringList::contains() matches whole entries only, while
        // this looks for the word inside any call.
        QVERIFY(!m_fake->calls().join('\n').contains("renderer"));
    }

    void onlyNetworkAddressesReachLibVlc_data()
    {
        QTest::addColumn<QString>("address");
        QTest::newRow("local file") << "file:///tmp/clip.mp4";
        QTest::newRow("control command") << "vlc://quit";
        QTest::newRow("camera") << "v4l2:///dev/video0";
        QTest::newRow("no scheme") << "tv.example/film.mp4";
    }

    void onlyNetworkAddressesReachLibVlc()
    {
        QFETCH(QString, address);
        QWidget host;
        player::Vlc4Engine engine(&host);
        QSignalSpy errors(&engine, &player::IVideoEngine::errorMessage);
        QVERIFY(engine.initialize());
        // A valid stream goes first, so that a refusal which wrongly restarted it would show up as
        // a new play call.
        engine.open("http://tv.example/film.mp4", {});
        QVERIFY(m_fake->calls().contains("play(http://tv.example/film.mp4)"));
        m_fake->reset();

        // Nothing is opened, and the stream before is not started again.
        engine.open(address, {});
        QTRY_COMPARE(errors.count(), 1);
        QVERIFY(errors.at(0).at(0).toString().contains("not a network stream"));
        QVERIFY(logged("address refused"));
        // Read before shutdown(), whose media_player_release entry contains "play" and would fail
        // the substring check below.
        const QString calls = m_fake->calls().join('\n');
        QVERIFY2(!calls.contains("media_new") && !calls.contains("play"), qPrintable(calls));
        engine.shutdown();
    }

    void streamPicturesAndShutdown()
    {
        QWidget host;
        auto *engine = new player::Vlc4Engine(&host);
        QSignalSpy frames(engine, &player::IVideoEngine::framePresented);
        QSignalSpy started(engine, &player::IVideoEngine::playingStarted);
        QSignalSpy details(engine, &player::IVideoEngine::trackDetailsChanged);
        QVERIFY(!m_fake->frame(64, 36, 200)); // no callbacks before initialize
        QVERIFY(engine->initialize());
        QVERIFY(m_fake->calls().contains("video_set_format_callbacks(set)"));
        QVERIFY(m_fake->calls().contains("video_set_callbacks(set)"));
        auto *widget = engine->widget();
        QVERIFY(widget->isAttached());
        // Same size as the pictures sent below, so the drawing fills the widget and pixel (32, 18)
        // is its centre.
        widget->resize(64, 36);

        engine->open("http://tv.example/film.mp4", {":network-caching=1000"});
        QVERIFY(m_fake->calls().contains("play(http://tv.example/film.mp4)"));
        // Pictures before libVLC reports playing are not shown.
        QVERIFY(m_fake->frame(64, 36, 200));
        QCoreApplication::processEvents();
        QCOMPARE(frames.count(), 0);

        m_fake->fire(kPlaying, 0);
        QTRY_COMPARE(started.count(), 1);
        QVERIFY(details.count() >= 1);
        QVERIFY(m_fake->frame(64, 36, 200));
        QTRY_COMPARE(frames.count(), 1);
        const auto store = widget->frameStore();
        {
            // The lock has its own scope so that the mutex is free again before the widget draws
            // from the store.
            QMutexLocker lock(&store->mutex);
            // 64 / 36 = 1.7777778, the shape of the picture with square pixels.
            QCOMPARE(store->sourceAspect, 1.7777778f);
            QCOMPARE(store->layout.width, 64);
        }
        const QImage picture = widget->renderedPicture();
        const QColor centre = picture.pixelColor(32, 18);
        // Equal channels show that the grey picture gained no tint, and the lower bound that it
        // was not drawn dark or left blank.
        QVERIFY2(centre.red() > 190 && centre.red() == centre.green() && centre.green() == centre.blue(),
                 qPrintable(centre.name()));

        // Aspect ratio and crop change only the drawing; adjustments are libVLC's.
        m_fake->reset();
        engine->setAspectRatio("4:3");
        engine->setCrop("fill");
        QVERIFY(m_fake->calls().isEmpty());
        {
            QMutexLocker lock(&store->mutex);
            QCOMPARE(store->aspectOverride, 4.0f / 3.0f);
            // "fill" is stored as -1, which no real width to height ratio can equal.
            QCOMPARE(store->crop, -1.0f);
        }
        engine->setVideoAdjustEnabled(true);
        engine->setVideoAdjust(2, 1.25);
        engine->setDeinterlace(1, "yadif");
        // Comparing the whole list checks the order too, and that no further call was made.
        // Enabling arrives as the integer 1.
        QCOMPARE(m_fake->calls(),
                 QStringList({"set_adjust_int(0,1)", "set_adjust_float(2,1.25)", "set_deinterlace(1,yadif)"}));

        m_fake->reset();
        engine->shutdown();
        const QStringList calls = m_fake->calls();
        const qsizetype stop = calls.indexOf("stop_async");
        const qsizetype detach = calls.indexOf("video_set_callbacks(null)");
        const qsizetype release = calls.indexOf("media_player_release");
        // indexOf() gives -1 for a missing call, so a first index of at least 0 followed by rising
        // ones proves all three are present. The callbacks must go before the player is released,
        // or a late picture could still be written through them.
        QVERIFY(stop >= 0 && stop < detach && detach < release);
        QVERIFY(calls.contains("video_set_format_callbacks(null)"));
        QCOMPARE(m_fake->listeners(), 0);
        engine->shutdown(); // once only
        // From here on the engine is shut down but not yet deleted. Late calls must do nothing
        // harmful, and the event loop runs once more so that work they queued happens before the
        // delete.
        QVERIFY(!engine->videoWidget());
        QVERIFY(!engine->isPlaying());
        QVERIFY(!engine->loadEqualizerInfo());
        engine->open("http://tv.example/other.mp4", {});
        engine->setVolume(10);
        QCoreApplication::processEvents();
        delete engine;
    }

    // Sizes come from the stream: a picture past 8192 on a side is refused
    // (0 buffers) before anything is allocated, odd sizes keep their last
    // chroma pair, and no size overflows on the way.
    void frameSizes_data()
    {
        QTest::addColumn<uint>("width");
        QTest::addColumn<uint>("height");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("one pixel") << 1u << 1u << true;
        // Width 8191 needs 4096 chroma pairs, the last one covering a single column.
        QTest::newRow("odd 8191x3") << 8191u << 3u << true;
        QTest::newRow("8192 wide") << 8192u << 2u << true;
        QTest::newRow("8192 tall") << 3u << 8192u << true;
        QTest::newRow("8193 wide") << 8193u << 2u << false;
        QTest::newRow("8193 tall") << 2u << 8193u << false;
        // 65535 x 65535 is 4294836225, more than a signed 32-bit int can hold, so the sides must
        // be checked before they are multiplied.
        QTest::newRow("65535 square") << 65535u << 65535u << false;
        QTest::newRow("largest int wide") << 0x7fffffffu << 2u << false;
        // Cast to int, 0x80000001 is negative and would slip under a plain "greater than 8192"
        // check.
        QTest::newRow("past int") << 0x80000001u << 0xffffffffu << false;
    }

    void frameSizes()
    {
        QFETCH(uint, width);
        QFETCH(uint, height);
        QFETCH(bool, accepted);
        QWidget host;
        player::Vlc4Engine engine(&host);
        QVERIFY(engine.initialize());
        QCOMPARE(m_fake->frame(width, height, 200), accepted);
        const auto store = engine.widget()->frameStore();
        // Declared after the engine and the store, so it is released before either is destroyed.
        QMutexLocker lock(&store->mutex);
        if (accepted) {
            QCOMPARE(uint(store->layout.width), width);
            QCOMPARE(uint(store->layout.height), height);
            // Each chroma pair takes two bytes and covers two columns, so an odd width is rounded
            // up: 8191 gives 8192, 1 gives 2, and 8192 stays.
            QCOMPARE(store->layout.uvPitch, int(width + (width & 1)));
            QVERIFY(store->frontSize() >= store->layout.totalSize());
        } else {
            // A refused size must leave the store untouched, with no layout and no buffer.
            QVERIFY(store->layout.isEmpty());
            QCOMPARE(store->frontSize(), qsizetype(0));
            QVERIFY(logged(QStringLiteral("video format refused size=%1x%2").arg(width).arg(height)));
        }
    }

    void failedInitializeStillAcceptsOperations()
    {
        // This folder makes initialize() fail. The variable is read when the engine loads, so it
        // is set first.
        qputenv("ORVANTO_VLC4_ENGINE", fakeVlc4Dir("nooutput").toUtf8());
        QWidget host;
        player::Vlc4Engine engine(&host);
        QSignalSpy muted(&engine, &player::IVideoEngine::mutedChanged);
        QSignalSpy errors(&engine, &player::IVideoEngine::errorMessage);
        QVERIFY(!engine.initialize());
        QVERIFY(logged("vlc4 engine load failed dir=\"" + fakeVlc4Dir("nooutput") + "\""));
        QVERIFY(logged("engine vlc4 init failed"));
        QVERIFY(!engine.widget()->isAttached());
        engine.open("http://tv.example/a.ts", {});
        engine.togglePause();
        engine.setAudioTrack(1);
        QVERIFY(!engine.isPlaying());
        engine.setMuted(true);
        // Muting is still tracked without a player, so the change is announced once, while open()
        // on the failed engine raises no error message.
        QCOMPARE(muted.count(), 1);
        QCOMPARE(errors.count(), 0);
    }

    void equalizerBeforeTheFirstStream()
    {
        QWidget host;
        player::Vlc4Engine engine(&host);
        // Called before initialize() on purpose: presets and bands must be readable without a
        // libVLC instance, which the missing libvlc_new call confirms.
        QVERIFY(engine.loadEqualizerInfo());
        QCOMPARE(engine.equalizerPresetNames().value(0), QStringLiteral("Flat"));
        QCOMPARE(engine.equalizerBandFrequencies().value(1), 63);
        QVERIFY(!m_fake->calls().join('\n').contains("libvlc_new"));
        // No player exists yet, so the engine has to remember this state until open().
        engine.applyEqualizerState(true, 1, 0.0f, {});
        QVERIFY(engine.initialize());
        engine.open("http://tv.example/a.ts", {});
        // The state set before the stream reaches the player with it.
        QVERIFY(m_fake->calls().contains("set_equalizer(eq)"));
    }
};

// Supplies main() with the application object that the widgets need. The moc file is included
// below because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestVlc4Engine)
#include "tst_vlc4engine.moc"
