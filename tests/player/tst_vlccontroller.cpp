// The libVLC 2/3 controller against the fake libVLC: what the real library
// cannot show here (missing functions, casting devices, event order, callbacks
// that arrive after the controller is gone).

#include "equalizerafterfailure.h"
#include "player/engines/private/vlcapi.h"
#include "player/engines/enginechoice.h"
#include "player/engines/trackdelaystore.h"
#include "player/engines/vlccontroller.h"
#include "player/engines/vlcoptions.h"
#include "platform/vlcpaths.h"
#include "support/fakevlc/fakevlc_control.h"
#include "support/logcapture.h"
#include "support/testenv.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

#include <vlc/vlc.h>

#include <cmath>
#include <limits>
#include <memory>

using player::VlcController;

namespace {

using orvanto::test::fakeVlcEngineDir;

const QString kFull = QStringLiteral("3.0.99-fake");

QString tf(bool b)
{
    return b ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace

class TestVlcController : public QObject {
    Q_OBJECT
    std::unique_ptr<orvanto::test::TestEnv> m_env;
    std::unique_ptr<orvanto::test::FakeVlc> m_fake;
    std::unique_ptr<orvanto::test::LogCapture> m_log;

    bool logged(const QString &needle) const { return m_log->anyContains(needle); }

    orvanto::test::FakeVlc &fake() { return *m_fake; }

    std::unique_ptr<VlcController> started(const QString &url = QString())
    {
        auto c = std::make_unique<VlcController>();
        if (!c->initialize())
            return nullptr;
        if (!url.isEmpty()) {
            c->openUrl(url, {QStringLiteral(":network-caching=1000")});
            if (!QTest::qWaitFor([&] { return fake().calls().contains("play(" + url + ")"); }, 5000))
                return nullptr;
        }
        return c;
    }

private slots:
    void initTestCase()
    {
        m_env = std::make_unique<orvanto::test::TestEnv>();
        m_fake = std::make_unique<orvanto::test::FakeVlc>(fakeVlcEngineDir(kFull) + "/" + platform::vlcLibraryName());
        QVERIFY2(m_fake->isValid(), "the fake libVLC was not built beside the test");
        m_log = std::make_unique<orvanto::test::LogCapture>();
        QLoggingCategory::setFilterRules(QStringLiteral("*.debug=true\nqt.*.debug=false"));
    }

    void cleanupTestCase() { m_log.reset(); }

    void init()
    {
        m_env->resetSettings();
        player::setVlcVersion(kFull);
        fake().reset();
        m_log->clear();
    }

    void apiLoadStages_data()
    {
        QTest::addColumn<QString>("dir");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("stage");
        QTest::addColumn<QString>("missing");
        QTest::addColumn<bool>("hasRenderers");
        QTest::newRow("complete") << fakeVlcEngineDir(kFull) << true << "" << "" << true;
        QTest::newRow("no folder") << QStringLiteral("/nonexistent/engine") << false << "dll-open" << "" << false;
        QTest::newRow("required name missing")
            << fakeVlcEngineDir("3.0.99-noformat") << false << "symbol" << "libvlc_video_set_format_callbacks" << true;
        QTest::newRow("no renderer functions") << fakeVlcEngineDir("3.0.99-nocast") << true << "" << "" << false;
    }

    void apiLoadStages()
    {
        QFETCH(QString, dir);
        QFETCH(bool, ok);
        QFETCH(QString, stage);
        QFETCH(QString, missing);
        QFETCH(bool, hasRenderers);
        player::VlcApi api;
        QCOMPARE(api.load(dir.toStdString()), ok);
        QCOMPARE(QString::fromStdString(api.failureStage), stage);
        QCOMPARE(QString::fromStdString(api.missingSymbol), missing);
        QCOMPARE(api.libvlc_renderer_discoverer_new != nullptr, hasRenderers);
        if (stage != "dll-open") {
            // Every other name is still looked up.
            QVERIFY(api.libvlc_new);
            QVERIFY(api.libvlc_audio_set_volume);
        }
        int required = 0;
        int optional = 0;
        (void)player::vlcRequiredNames(&required);
        (void)player::vlcOptionalNames(&optional);
        QCOMPARE(required, 16);
        QCOMPARE(optional, 76);
    }

    void initializeFailures_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("failMode");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("log");
        QTest::newRow("required name missing")
            << "3.0.99-noformat" << "" << false << "Could not load libvlc from " + fakeVlcEngineDir("3.0.99-noformat")
            << "stage=symbol missing=libvlc_video_set_format_callbacks";
        QTest::newRow("full arguments refused")
            << kFull << "new" << true << "" << "libvlc_new failed with full args (engine may reject newer options), retrying minimal";
        QTest::newRow("no instance at all")
            << kFull << "new-all" << false << "libvlc_new returned null" << "libvlc_new returned null after minimal retry";
        QTest::newRow("no media player")
            << kFull << "player" << false << "libvlc_media_player_new returned null" << "media player new returned null";
    }

    void initializeFailures()
    {
        QFETCH(QString, version);
        QFETCH(QString, failMode);
        QFETCH(bool, ok);
        QFETCH(QString, reason);
        QFETCH(QString, log);
        player::setVlcVersion(version);
        fake().setFail(failMode.toUtf8().constData());
        VlcController c;
        QSignalSpy failed(&c, &VlcController::initializationFailed);
        QCOMPARE(c.initialize(), ok);
        QVERIFY2(logged(log), qPrintable(log));
        if (ok) {
            QCOMPARE(failed.count(), 0);
            QCOMPARE(fake().lastArgs(), QStringLiteral("--intf=dummy"));
        } else {
            QCOMPARE(failed.count(), 1);
            QCOMPARE(failed.at(0).at(0).toString(), reason);
            QVERIFY(!c.api());
        }
        if (failMode == "player")
            QVERIFY(fake().calls().contains("libvlc_release"));
    }

    void equalizerAfterFailedInitialize_data()
    {
        QTest::addColumn<QString>("failMode");
        QTest::newRow("no instance at all") << "new-all";
        QTest::newRow("no media player") << "player";
    }

    void equalizerAfterFailedInitialize()
    {
        QFETCH(QString, failMode);
        VlcController c;
        QVERIFY(c.loadEqualizerInfo());
        checkEqualizerAfterFailedInitialize(c, fake(), failMode, [&] { return c.initialize(); });
    }

    void instanceArguments_data()
    {
        QTest::addColumn<player::VlcParams>("params");
        QTest::addColumn<bool>("hwNone");
        QTest::newRow("defaults") << player::defaultVlcGlobalParams() << true;
        player::VlcParams hw = player::defaultVlcGlobalParams();
        hw.append(player::VlcParam{"avcodec-hw", "vaapi"});
        QTest::newRow("hardware decoding configured") << hw << false;
    }

    void instanceArguments()
    {
        QFETCH(player::VlcParams, params);
        QFETCH(bool, hwNone);
        player::saveVlcGlobalParams(params);
        VlcController c;
        QVERIFY(c.initialize());
        QVERIFY(c.initialize()); // a second call does nothing
        const QString args = fake().lastArgs();
        QCOMPARE(args.endsWith("--avcodec-hw=none"), hwNone);
        QVERIFY(args.startsWith("--ignore-config --intf=dummy"));
        QCOMPARE(fake().calls().filter("libvlc_new(").size(), 1);
        QVERIFY(logged("initialized libvlc=3.0.99-fake version=3.0.99 Fake"));
    }

    // libVLC's first instance is made on a worker and handed to the first
    // player; whatever happens there, the player starts and fails as before.
    void preparedInstance_data()
    {
        QTest::addColumn<QString>("failMode");
        QTest::addColumn<bool>("waitForReady");
        QTest::addColumn<bool>("settingsChanged");
        QTest::addColumn<int>("instancesAsked");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<QString>("failure");
        QTest::newRow("ready: taken") << "" << true << false << 1 << true << "";
        QTest::newRow("still being made: waited for and taken") << "" << false << false << 1 << true << "";
        QTest::newRow("settings changed meanwhile: released, made anew") << "" << true << true << 2 << false << "";
        QTest::newRow("full arguments refused: minimal retry as before") << "new" << true << false << 3 << false << "";
        QTest::newRow("no instance at all: reported as before")
            << "new-all" << true << false << 3 << false << "libvlc_new returned null";
    }

    void preparedInstance()
    {
        QFETCH(QString, failMode);
        QFETCH(bool, waitForReady);
        QFETCH(bool, settingsChanged);
        QFETCH(int, instancesAsked);
        QFETCH(bool, taken);
        QFETCH(QString, failure);
        fake().setFail(failMode.toUtf8().constData());
        QObject context;
        int ready = 0;
        player::prepareVideoEngine(&context, [&ready] { ++ready; });
        if (waitForReady)
            QTRY_COMPARE(ready, 1);
        if (settingsChanged) {
            player::VlcParams hw = player::defaultVlcGlobalParams();
            hw.append(player::VlcParam{"avcodec-hw", "vaapi"});
            player::saveVlcGlobalParams(hw);
        }
        VlcController c;
        QSignalSpy failed(&c, &VlcController::initializationFailed);
        QCOMPARE(c.initialize(), failure.isEmpty());
        QCOMPARE(fake().calls().filter("libvlc_new(").size(), instancesAsked);
        QCOMPARE(logged("instance taken from the worker"), taken);
        QCOMPARE(fake().calls().contains("libvlc_release"), settingsChanged);
        if (failure.isEmpty()) {
            QCOMPARE(failed.count(), 0);
            QVERIFY(logged("initialized libvlc=3.0.99-fake"));
            if (failMode.isEmpty())
                QCOMPARE(fake().lastArgs().endsWith("--avcodec-hw=none"), !settingsChanged);
            else
                QCOMPARE(fake().lastArgs(), QStringLiteral("--intf=dummy"));
        } else {
            QCOMPARE(failed.count(), 1);
            QCOMPARE(failed.at(0).at(0).toString(), failure);
        }
        if (failMode == "new")
            QVERIFY(logged("libvlc_new failed with full args (engine may reject newer options), retrying minimal"));
        // The answer reaches its context once, even when the player came first.
        QTRY_COMPARE(ready, 1);
        QCoreApplication::processEvents();
        QCOMPARE(ready, 1);
    }

    void tileAudioGoesToTheDesktopOutput()
    {
        player::VlcParams params = player::defaultVlcGlobalParams();
        params.append(player::VlcParam{"aout", "alsa"});
        player::saveVlcGlobalParams(params);
        const QString outputs = player::vlcPluginsDir() + "/audio_output";
        QVERIFY(QDir().mkpath(outputs));
        QFile plugin(outputs + "/libpulse_plugin.so");
        QVERIFY(plugin.open(QIODevice::WriteOnly));
        plugin.close();
        VlcController c;
        c.tileAudio = true;
        const bool ok = c.initialize();
        QDir(player::vlcPluginsDir()).removeRecursively();
        QVERIFY(ok);
        // Behind the configured output, so it wins.
        QVERIFY(fake().lastArgs().endsWith("--aout=alsa --avcodec-hw=none --aout=pulse"));
    }

    void tileAudioOutput()
    {
        QTemporaryDir plugins;
        QCOMPARE(platform::tileAudioOutputArgument(plugins.path()), QString());
        QVERIFY(QDir(plugins.path()).mkpath("audio_output"));
        QFile f(plugins.path() + "/audio_output/libpulse_plugin.so");
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        QCOMPARE(platform::tileAudioOutputArgument(plugins.path()), QStringLiteral("--aout=pulse"));
    }

    void quickSuccessionPlaysTheLast()
    {
        auto c = started();
        QVERIFY(c);
        c->openUrl("http://a.example/1.ts");
        c->openUrl("http://b.example/2.ts");
        c->openUrl("http://c.example/3.ts");
        QTRY_VERIFY(fake().calls().contains("play(http://c.example/3.ts)"));
        QCoreApplication::processEvents();
        const QStringList calls = fake().calls();
        QCOMPARE(calls.filter("play(").size(), 1);
        QCOMPARE(c->currentUrl(), QStringLiteral("http://c.example/3.ts"));
        // Whatever was created for the superseded requests was given back.
        for (const QString &url : {QStringLiteral("http://a.example/1.ts"), QStringLiteral("http://b.example/2.ts")}) {
            const int made = calls.filter("media_new_location(" + url + ")").size();
            const int released = calls.filter("media_release(" + url + ")").size();
            QCOMPARE(released, made);
        }
    }

    void openFailureReportsError()
    {
        auto c = started();
        QVERIFY(c);
        QSignalSpy errors(c.get(), &VlcController::errorMessage);
        c->openUrl("http://user:secret@host.example/fail-media.ts");
        QTRY_COMPARE(errors.count(), 1);
        QCOMPARE(errors.at(0).at(0).toString(), QStringLiteral("libvlc_media_new_location failed"));
        QVERIFY(logged("media new_location failed url="));
        QVERIFY(!logged("secret"));
    }

    void volumeMutePosition()
    {
        {
            // Not remembered before initialize: the first stream plays at 100 %.
            VlcController c;
            c.setVolume(40);
            QSignalSpy muted(&c, &VlcController::mutedChanged);
            c.setMuted(true);
            c.setMuted(true);
            QCOMPARE(muted.count(), 1);
            QVERIFY(c.initialize());
            c.openUrl("http://host.example/a.ts");
            QTRY_VERIFY(fake().calls().contains("play(http://host.example/a.ts)"));
            const QStringList calls = fake().calls();
            QVERIFY(calls.contains("set_volume(100)"));
            QVERIFY(calls.contains("set_mute(1)"));
        }
        fake().reset();
        auto c = started();
        QVERIFY(c);
        c->setVolume(200);
        c->setVolume(-5);
        QCOMPARE(c->volume(), -5);
        c->setPosition(std::numeric_limits<double>::quiet_NaN());
        c->setPosition(std::numeric_limits<double>::infinity());
        c->setPosition(-1);
        c->setPosition(12.3456);
        c->setRate(1.5f);
        const QStringList calls = fake().calls();
        QVERIFY(calls.contains("set_volume(150)"));
        QVERIFY(calls.contains("set_volume(0)"));
        QCOMPARE(calls.filter("set_time(").size(), 1);
        QVERIFY(calls.contains("set_time(12345)"));
        QVERIFY(calls.contains("set_rate(1.50)"));
    }

    void eventsBecomeSignalsInOrder()
    {
        auto c = started("http://host.example/live.ts");
        QVERIFY(c);
        QStringList order;
        connect(c.get(), &VlcController::bufferingChanged, this, [&](bool b) { order << QStringLiteral("buffering=%1").arg(tf(b)); });
        connect(c.get(), &VlcController::bufferingPercentChanged, this, [&](float p) { order << QStringLiteral("percent=%1").arg(p); });
        connect(c.get(), &VlcController::pausedChanged, this, [&](bool p) { order << QStringLiteral("paused=%1").arg(tf(p)); });
        connect(c.get(), &VlcController::playingStarted, this, [&] { order << "playing"; });
        connect(c.get(), &VlcController::audioTracksChanged, this, [&](const QList<player::AudioTrack> &t) { order << QStringLiteral("audio=%1").arg(t.size()); });
        connect(c.get(), &VlcController::subtitleTracksChanged, this, [&](const QList<player::SubtitleTrack> &t) { order << QStringLiteral("subs=%1").arg(t.size()); });
        connect(c.get(), &VlcController::trackDetailsChanged, this, [&](const player::StreamTracks &t) { order << QStringLiteral("details=%1").arg(t.size()); });
        connect(c.get(), &VlcController::statsChanged, this, [&](const player::StatsSnapshot &s) { order << QStringLiteral("stats=%1").arg(tf(s.valid)); });
        connect(c.get(), &VlcController::positionChanged, this, [&](double s) { order << QStringLiteral("position=%1").arg(s); });
        connect(c.get(), &VlcController::durationChanged, this, [&](double s) { order << QStringLiteral("duration=%1").arg(s); });
        connect(c.get(), &VlcController::seekableChanged, this, [&](bool s) { order << QStringLiteral("seekable=%1").arg(tf(s)); });
        connect(c.get(), &VlcController::streamEndReached, this, [&] { order << "end"; });
        connect(c.get(), &VlcController::streamStopped, this, [&] { order << "stopped"; });
        connect(c.get(), &VlcController::mutedChanged, this, [&](bool m) { order << QStringLiteral("muted=%1").arg(tf(m)); });

        fake().fire(libvlc_MediaPlayerOpening, 0);
        fake().fire(libvlc_MediaPlayerOpening, 0);      // already buffering: nothing
        fake().fire(libvlc_MediaPlayerBuffering, 50);
        fake().fire(libvlc_MediaPlayerBuffering, 100);
        fake().fire(libvlc_MediaPlayerPlaying, 0);
        fake().fire(libvlc_MediaPlayerTimeChanged, 1500);
        fake().fire(libvlc_MediaPlayerLengthChanged, 120000);
        fake().fire(libvlc_MediaPlayerSeekableChanged, 1);
        fake().fire(libvlc_MediaPlayerAudioVolume, 0);  // ignored
        fake().fire(libvlc_MediaPlayerMuted, 0);
        fake().fire(libvlc_MediaPlayerUnmuted, 0);
        fake().fire(libvlc_MediaPlayerPaused, 0);
        fake().fire(libvlc_MediaPlayerEndReached, 0);
        fake().fire(libvlc_MediaPlayerStopped, 0);
        const QStringList expected = {
            "buffering=true", "percent=50", "buffering=false", "percent=100",
            "paused=false", "buffering=false", "playing", "audio=2", "subs=1", "details=2", "stats=true", "details=2",
            "position=1.5", "duration=120", "seekable=true", "muted=true", "muted=false", "paused=true", "end", "stopped"};
        QTRY_COMPARE(order, expected);
    }

    void tracksAndStatistics()
    {
        auto c = started("http://host.example/movie.mkv");
        QVERIFY(c);
        QSignalSpy audio(c.get(), &VlcController::audioTracksChanged);
        QSignalSpy subs(c.get(), &VlcController::subtitleTracksChanged);
        QSignalSpy details(c.get(), &VlcController::trackDetailsChanged);
        QSignalSpy stats(c.get(), &VlcController::statsChanged);
        fake().setVideoTrack(0, 0, 4, 3); // no size before the first picture
        fake().fire(libvlc_MediaPlayerPlaying, 0);
        QTRY_COMPARE(stats.count(), 1);

        const auto tracks = audio.at(0).at(0).value<QList<player::AudioTrack>>();
        QCOMPARE(tracks.size(), 2); // "Disable" is left out
        QCOMPARE(tracks.at(0).id, 1);
        QCOMPARE(tracks.at(0).name, QStringLiteral("Track 1 - [English]"));
        QCOMPARE(tracks.at(0).label, tracks.at(0).name);
        QVERIFY(tracks.at(0).current);
        QVERIFY(!tracks.at(1).current);
        const auto subtitles = subs.at(0).at(0).value<QList<player::SubtitleTrack>>();
        QCOMPARE(subtitles.size(), 1);
        QVERIFY(!subtitles.at(0).current);

        const auto info = details.at(0).at(0).value<player::StreamTracks>();
        QCOMPARE(info.size(), 2);
        QCOMPARE(info.at(0).type, 0);
        QCOMPARE(info.at(0).channels, 2);
        QCOMPARE(info.at(0).sampleRate, 48000);
        QCOMPARE(info.at(0).language, QStringLiteral("en"));
        QCOMPARE(info.at(1).type, 1);
        QCOMPARE(info.at(1).codec, QStringLiteral("Fake video"));
        QCOMPARE(info.at(1).width, 640); // from the video output
        QCOMPARE(info.at(1).height, 360);
        QCOMPARE(info.at(1).sarNum, 4);

        const auto snap = stats.at(0).at(0).value<player::StatsSnapshot>();
        QVERIFY(snap.valid);
        QCOMPARE(snap.readBytes, qint64(-5)); // sign-extended, not wrapped to 4 GiB
        QCOMPARE(snap.demuxReadBytes, qint64(4000));
        QCOMPARE(snap.decodedVideo, 25);
        QCOMPARE(snap.bufferingPercent, 100.0f);

        c->setAudioTrack(2);
        QCOMPARE(audio.count(), 2);
        const auto after = audio.last().at(0).value<QList<player::AudioTrack>>();
        QVERIFY(!after.at(0).current);
        QVERIFY(after.at(1).current);
        c->setSubtitleTrack(3);
        QVERIFY(subs.last().at(0).value<QList<player::SubtitleTrack>>().at(0).current);

        // A burst of stream changes refreshes once, after the last.
        audio.clear();
        QElapsedTimer sinceLast;
        fake().fire(libvlc_MediaPlayerESAdded, 0);
        fake().fire(libvlc_MediaPlayerESAdded, 0);
        fake().fire(libvlc_MediaPlayerESDeleted, 0);
        sinceLast.start();
        QTRY_COMPARE(audio.count(), 1);
        QVERIFY(sinceLast.elapsed() >= 240);
    }

    void statsWithoutMedia()
    {
        VlcController c;
        QSignalSpy stats(&c, &VlcController::statsChanged);
        QSignalSpy audio(&c, &VlcController::audioTracksChanged);
        c.refreshStats();
        c.setAudioTrack(1); // before initialize: nothing
        QCOMPARE(stats.count(), 1);
        QVERIFY(!stats.at(0).at(0).value<player::StatsSnapshot>().valid);
        QCOMPARE(stats.at(0).at(0).value<player::StatsSnapshot>().bufferingPercent, 100.0f);
        QCOMPARE(audio.count(), 0);
    }

    void playbackErrorText_data()
    {
        QTest::addColumn<QStringList>("lines"); // level|module|text
        QTest::addColumn<int>("logLevel");
        QTest::addColumn<QString>("expected");
        QTest::newRow("module error") << QStringList{"4|http|HTTP 404 error"} << 2 << "HTTP 404 error";
        QTest::newRow("module error wins over a later core error")
            << QStringList{"4|http|HTTP 404 error", "4|main|Your input can't be opened"} << 2 << "HTTP 404 error";
        QTest::newRow("core error alone")
            << QStringList{"4|main|Your input can't be opened"} << 2 << "Your input can't be opened";
        QTest::newRow("unnamed module counts as core") << QStringList{"4||decoder gone"} << 2 << "decoder gone";
        QTest::newRow("line naming an address") << QStringList{"4|http|cannot open http://user:pw@x/"} << 2 << "VLC playback error";
        QTest::newRow("line naming the MRL") << QStringList{"4|main|VLC is unable to open the mrl"} << 2 << "VLC playback error";
        QTest::newRow("line naming the host") << QStringList{"4|tcp|connection to HOST.example refused"} << 2 << "VLC playback error";
        QTest::newRow("warnings are not errors") << QStringList{"3|http|slow server"} << 2 << "VLC playback error";
        QTest::newRow("logging off") << QStringList{"4|http|HTTP 404 error"} << 0 << "VLC playback error";
    }

    void playbackErrorText()
    {
        QFETCH(QStringList, lines);
        QFETCH(int, logLevel);
        QFETCH(QString, expected);
        player::setVlcLogLevel(logLevel);
        auto c = started("http://host.example/a.ts");
        QVERIFY(c);
        for (const QString &line : lines) {
            const QStringList f = line.split('|');
            fake().log(f.at(0).toInt(), f.at(1).isEmpty() ? nullptr : f.at(1).toUtf8().constData(),
                       f.at(2).toUtf8().constData());
        }
        QSignalSpy errors(c.get(), &VlcController::errorMessage);
        fake().fire(libvlc_MediaPlayerEncounteredError, 0);
        QTRY_COMPARE(errors.count(), 1);
        QCOMPARE(errors.at(0).at(0).toString(), expected);
        player::setVlcLogLevel(2);
        if (logLevel == 0)
            QVERIFY(!logged("module="));
        // No log line carries the credentials of an address.
        QVERIFY(!logged("user:pw"));
    }

    void equalizer()
    {
        VlcController c;
        QVERIFY(c.loadEqualizerInfo()); // before any instance
        QCOMPARE(c.equalizerPresetNames(), (QStringList{"Flat", "Classical", "Club"}));
        QCOMPARE(c.equalizerBandFrequencies(), (QList<int>{31, 63, 16000}));
        QCOMPARE(c.equalizerPreamp(), 0.0f);
        QVERIFY(!fake().calls().contains(QStringLiteral("libvlc_new(")));
        QVERIFY(c.initialize()); // reuses the loaded table
        c.openUrl("http://host.example/a.ts");
        QTRY_VERIFY(fake().calls().contains("play(http://host.example/a.ts)"));

        fake().reset();
        c.applyEqualizerState(true, 2, 6.0f, {1, 2, 3});
        QStringList calls = fake().calls();
        QCOMPARE(calls, (QStringList{"equalizer_new_from_preset(2)", "set_equalizer(eq)"}));
        QCOMPARE(c.equalizerPreamp(), 12.0f);

        fake().reset();
        const QList<float> bands = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
        c.applyEqualizerState(true, -1, 2.0f, bands);
        calls = fake().calls();
        QVERIFY(!calls.contains("equalizer_new")); // the preset's equalizer is reused
        QVERIFY(calls.contains("equalizer_set_preamp(2.0)"));
        QCOMPARE(calls.filter("equalizer_set_amp(").size(), 10);
        QVERIFY(calls.contains("equalizer_set_amp(9,10.0)"));
        QCOMPARE(calls.last(), QStringLiteral("set_equalizer(eq)"));

        fake().reset();
        c.applyEqualizerState(false, -1, 0, {});
        QCOMPARE(fake().calls(), (QStringList{"set_equalizer(null)"}));
        QCOMPARE(c.equalizerPreamp(), 2.0f); // kept for a later enable
        c.setEqualizerBand(3, -4.5f);
        QCOMPARE(fake().calls().last(), QStringLiteral("equalizer_set_amp(3,-4.5)")); // stored, not applied
        QCOMPARE(c.equalizerBandValue(3), -4.5f);
        c.setEqualizerEnabled(true);
        QCOMPARE(fake().calls().last(), QStringLiteral("set_equalizer(eq)"));

        // The equalizer survives a stream change.
        fake().reset();
        c.openUrl("http://host.example/b.ts");
        QTRY_VERIFY(fake().calls().contains("play(http://host.example/b.ts)"));
        QCOMPARE(fake().calls().last(), QStringLiteral("set_equalizer(eq)"));
    }

    void delaysFollowTheStore()
    {
        const QString url = QStringLiteral("http://host.example/delayed.ts");
        player::TrackDelayStore::instance()->setAudioDelay(url, -250);
        player::TrackDelayStore::instance()->setSubtitleDelay(url, 500);
        auto c = started(url);
        QVERIFY(c);
        fake().reset();
        fake().fire(libvlc_MediaPlayerPlaying, 0);
        QTRY_VERIFY(fake().calls().contains("audio_set_delay(-250000)"));
        QStringList calls = fake().calls();
        QVERIFY(calls.indexOf("set_spu_delay(500000)") < calls.indexOf("audio_set_delay(-250000)"));

        fake().reset();
        player::TrackDelayStore::instance()->setAudioDelay("http://other.example/", 100); // another stream
        player::TrackDelayStore::instance()->setAudioDelay(url, 40);
        QTRY_VERIFY_WITH_TIMEOUT(fake().calls().contains("set_spu_delay(500000)"), 3000);
        calls = fake().calls();
        QCOMPARE(calls, (QStringList{"audio_set_delay(40000)", "set_spu_delay(500000)"}));
        player::TrackDelayStore::instance()->remove(url);
    }

    void pictureSettings()
    {
        auto c = started("http://host.example/a.ts");
        QVERIFY(c);
        fake().reset();
        c->setDeinterlace(1, QString());
        c->setDeinterlace(0, QStringLiteral("blend"));
        c->setDeinterlace(-1, QStringLiteral("yadif"));
        c->setDeinterlace(2, QStringLiteral("yadif"));
        c->setAspectRatio(QString());
        c->setAspectRatio(QStringLiteral("16:9"));
        QCOMPARE(fake().calls(), (QStringList{"set_deinterlace(x)", "set_deinterlace(null)", "set_deinterlace(yadif)",
                                              "set_aspect_ratio(null)", "set_aspect_ratio(16:9)"}));
    }

    void casting()
    {
        QSettings().setValue("player/cast_enabled", true);
        auto c = started("http://host.example/movie.mp4");
        QVERIFY(c);
        QVERIFY(logged("renderer discovery started backend=fake_rd"));
        QVERIFY(fake().calls().contains("renderer_discoverer_new(missing_rd)"));
        QSignalSpy renderers(c.get(), &VlcController::renderersChanged);
        QSignalSpy casting(c.get(), &VlcController::castingChanged);

        void *first = fake().addRenderer("Living Room TV", LIBVLC_RENDERER_CAN_VIDEO | LIBVLC_RENDERER_CAN_AUDIO);
        void *second = fake().addRenderer("Living Room TV", LIBVLC_RENDERER_CAN_VIDEO);
        void *speaker = fake().addRenderer("Kitchen Speaker", LIBVLC_RENDERER_CAN_AUDIO);
        QTRY_COMPARE(renderers.count(), 2);
        QStringList names = renderers.last().at(0).toStringList();
        names.sort();
        QCOMPARE(names, (QStringList{"Living Room TV", "Living Room TV (2)"}));
        QVERIFY(logged("renderer discovered name=\"Kitchen Speaker\" flags=1 canVideo=false"));
        Q_UNUSED(speaker);

        fake().removeRenderer(first);
        QTRY_COMPARE(renderers.count(), 3);
        QCOMPARE(renderers.last().at(0).toStringList(), QStringList{"Living Room TV (2)"});
        void *third = fake().addRenderer("Living Room TV", LIBVLC_RENDERER_CAN_VIDEO);
        QTRY_COMPARE(renderers.count(), 4);
        names = renderers.last().at(0).toStringList();
        names.sort();
        QCOMPARE(names, (QStringList{"Living Room TV", "Living Room TV (2)"}));

        c->stopCasting(); // not casting: nothing
        c->castToRenderer("Bedroom");
        QVERIFY(logged("cast device not found name=\"Bedroom\""));
        QCOMPARE(casting.count(), 0);

        fake().reset();
        c->castToRenderer("Living Room TV (2)");
        QCOMPARE(casting.count(), 1);
        QCOMPARE(casting.at(0).at(0).toString(), QStringLiteral("Living Room TV (2)"));
        QStringList calls = fake().calls();
        QCOMPARE(calls.at(0), QStringLiteral("stop"));
        QCOMPARE(calls.at(1), QStringLiteral("set_renderer(Living Room TV)"));
        QVERIFY(calls.contains("play(http://host.example/movie.mp4)"));

        // The device in use goes away: back to local playback of the same address.
        fake().reset();
        fake().removeRenderer(second);
        QTRY_COMPARE(casting.count(), 2);
        QCOMPARE(casting.at(1).at(0).toString(), QString());
        calls = fake().calls();
        QVERIFY(calls.contains("set_renderer(null)"));
        QVERIFY(calls.contains("play(http://host.example/movie.mp4)"));
        QVERIFY(logged("cast stopped reverted to local"));
        QCOMPARE(c->castingDevice(), QString());

        // A device that refuses: local playback restarts, no casting signal.
        fake().addRenderer("refuse TV", LIBVLC_RENDERER_CAN_VIDEO);
        QTRY_VERIFY(renderers.last().at(0).toStringList().contains("refuse TV"));
        fake().reset();
        c->castToRenderer("refuse TV");
        QVERIFY(logged("cast set_renderer failed name=\"refuse TV\""));
        QCOMPARE(casting.count(), 2);
        QVERIFY(fake().calls().contains("set_renderer(null)"));
        QVERIFY(fake().calls().contains("play(http://host.example/movie.mp4)"));
        Q_UNUSED(third);

        c.reset();
        QCOMPARE(fake().itemHolds(), 0); // every hold given back
        QVERIFY(logged("renderer discovery stopped"));
    }

    void discoveryOff_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("settingOn");
        QTest::addColumn<bool>("allowed");
        QTest::addColumn<QString>("log");
        QTest::newRow("setting off") << kFull << false << true << "";
        QTest::newRow("engine does not allow") << kFull << true << false << "";
        QTest::newRow("no renderer functions") << "3.0.99-nocast" << true << true
                                               << "renderer discovery unavailable missing symbols";
    }

    void discoveryOff()
    {
        QFETCH(QString, version);
        QFETCH(bool, settingOn);
        QFETCH(bool, allowed);
        QFETCH(QString, log);
        player::setVlcVersion(version);
        QSettings().setValue("player/cast_enabled", settingOn);
        VlcController c;
        c.castingAllowed = allowed;
        QSignalSpy renderers(&c, &VlcController::renderersChanged);
        QVERIFY(c.initialize());
        QVERIFY(!fake().calls().join('\n').contains("renderer_discoverer_new"));
        if (!log.isEmpty())
            QVERIFY(logged(log));
        c.castToRenderer("Anything");
        QCOMPARE(renderers.count(), 0);
    }

    void discoveryStartFails()
    {
        QSettings().setValue("player/cast_enabled", true);
        fake().setRendererStartRc(-1);
        VlcController c;
        QVERIFY(c.initialize()); // never fails initialize
        QVERIFY(logged("renderer discovery start failed rc=-1"));
        QVERIFY(fake().calls().contains("renderer_discoverer_release"));
    }

    void callbacksAfterTheControllerIsGone()
    {
        QSettings().setValue("player/cast_enabled", true);
        auto c = started("http://host.example/a.ts");
        QVERIFY(c);
        // Posted on libVLC's threads, still queued when the controller dies.
        fake().fire(libvlc_MediaPlayerTimeChanged, 1000);
        fake().fire(libvlc_MediaPlayerPlaying, 0);
        fake().addRenderer("Late TV", LIBVLC_RENDERER_CAN_VIDEO);
        c.reset();
        QCoreApplication::processEvents();
        QCOMPARE(fake().itemHolds(), 0);
    }

    void nothingAfterPrepareDestroy()
    {
        auto c = started("http://host.example/a.ts");
        QVERIFY(c);
        QSignalSpy any(c.get(), &VlcController::mutedChanged);
        QSignalSpy paused(c.get(), &VlcController::pausedChanged);
        c->prepareDestroy();
        fake().reset();
        c->openUrl("http://host.example/b.ts");
        c->play();
        c->setVolume(10);
        c->setMuted(true);
        c->toggleMute();
        c->togglePause();
        c->setEqualizerEnabled(true);
        fake().fire(libvlc_MediaPlayerPaused, 0); // detached: never arrives
        QCoreApplication::processEvents();
        QVERIFY(fake().calls().isEmpty());
        QCOMPARE(any.count(), 0);
        QCOMPARE(paused.count(), 0);
    }
};

QTEST_GUILESS_MAIN(TestVlcController)
#include "tst_vlccontroller.moc"
