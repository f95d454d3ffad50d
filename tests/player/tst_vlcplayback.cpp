// The libVLC 3 engine with the system's real libVLC, headless: clips made with
// ffmpeg, a dummy audio output, pictures through the video callbacks into the
// widget's CPU path.

#include "platform/dynlib.h"
#include "platform/vlcpaths.h"
#include "player/engines/private/vlcapi.h"
#include "player/engines/videoframe.h"
#include "player/engines/vlc3xengine.h"
#include "player/engines/vlcoptions.h"
#include "support/dummyaudio.h"
#include "support/httptestserver.h"
#include "support/logcapture.h"
#include "support/testclips.h"
#include "support/widgettestenv.h"

#include <QDir>
#include <QMutexLocker>
#include <QSettings>
#include <QSignalSpy>
#include <QUrl>
#include <QWidget>
#include <QtTest>

#include <cmath>
#include <memory>

using player::Vlc3Engine;

namespace {

// Reference conversion of one Y/U/V triple, in floating point.
QColor referenceRgb(int y, int u, int v, const player::ColorUniforms &m)
{
    // Bytes become fractions of 255, and chroma is centred on 128, so u = v = 128 adds no colour
    // and leaves a grey.
    double Y = y / 255.0;
    double U = u / 255.0 - 128.0 / 255.0;
    double V = v / 255.0 - 128.0 / 255.0;
    // A gam[1] below 0.5 means limited range, which is stretched to the full scale: Y 16 becomes 0
    // and Y 235 becomes (235 - 16) / 219 = 1. Chroma spans 224 steps, so byte 240 becomes 112 /
    // 224 = 0.5. Full-range input skips this.
    if (m.gam[1] < 0.5f) {
        Y = (Y - 16.0 / 255.0) * 255.0 / 219.0;
        U *= 255.0 / 224.0;
        V *= 255.0 / 224.0;
    }
    // Clamping comes before scaling because a valid Y/U/V triple can land outside the RGB cube,
    // and QColor takes only 0 to 255.
    const auto c = [](double x) { return int(std::lround(std::clamp(x, 0.0, 1.0) * 255)); };
    // mat holds the four non-zero chroma weights: V into red, U and V out of green, U into blue.
    // The green weights are stored positive and subtracted here.
    return QColor(c(Y + m.mat[0] * V), c(Y - m.mat[1] * U - m.mat[2] * V), c(Y + m.mat[3] * U));
}

// An engine in a shown host, with the spies most cases read.
struct Rig {
    QWidget host;
    Vlc3Engine *engine = nullptr;
    orvanto::test::ClipServer *clips = nullptr;
    // Members are destroyed in reverse order, so the spies go before the host widget that the
    // engine was created with.
    std::unique_ptr<QSignalSpy> playing, frames, duration, details, ended, errors;

    player::VlcVideoWidget *widget() const { return engine->widget(); }
    // Opens a clip; false when it could not be made.
    [[nodiscard]] bool play(const QString &clip)
    {
        // An empty path is how a clip that could not be made shows up. True only says that open()
        // was called; whether playback starts has to be read from the spies.
        if (clip.isEmpty())
            return false;
        // A string with a scheme goes to the engine as it is, which lets the failure cases pass
        // their own addresses. Anything else is a file path and is turned into an address of the
        // clip server.
        engine->open(clip.contains(QLatin1String("://")) ? clip : clips->url(clip), {});
        return true;
    }
};

} // namespace

// The playing cases each build a fresh Rig, so no engine state carries over from one to the next,
// while the clips, the server and the log capture are shared. Signals are awaited with the QTRY
// macros, which keep the event loop running; a plain QCOMPARE right after a call therefore demands
// that the signal was sent inside that call.
class TestVlcPlayback : public QObject {
    Q_OBJECT
    orvanto::test::WidgetTestEnv m_env;

    void saveShot(const QImage &image, const QString &name) const { image.save(m_env.screenshotDir() + "/" + name); }
    orvanto::test::TestClips m_clips;
    orvanto::test::ClipServer m_served;
    std::unique_ptr<orvanto::test::LogCapture> m_log;

    // Builds the host, the engine and the spies, and returns null when the engine does not
    // initialize, so callers check the result first. Settings a case wants the engine to see are
    // written before this call.
    std::unique_ptr<Rig> rig()
    {
        auto r = std::make_unique<Rig>();
        r->host.resize(640, 360);
        r->engine = new Vlc3Engine(&r->host);
        r->clips = &m_served;
        r->engine->castingAllowed = false;
        r->widget()->setGeometry(r->host.rect());
        // The spies are attached before show() and initialize(), so a signal sent during either is
        // counted too.
        r->playing = std::make_unique<QSignalSpy>(r->engine, &player::IVideoEngine::playingStarted);
        r->frames = std::make_unique<QSignalSpy>(r->engine, &player::IVideoEngine::framePresented);
        r->duration = std::make_unique<QSignalSpy>(r->engine, &player::IVideoEngine::durationChanged);
        r->details = std::make_unique<QSignalSpy>(r->engine, &player::IVideoEngine::trackDetailsChanged);
        r->ended = std::make_unique<QSignalSpy>(r->engine, &player::IVideoEngine::streamEndReached);
        r->errors = std::make_unique<QSignalSpy>(r->engine, &player::IVideoEngine::errorMessage);
        r->host.show();
        if (!r->engine->initialize())
            return nullptr;
        return r;
    }

private slots:
    void initTestCase()
    {
        // QSKIP in initTestCase() skips the whole class, so no case has to check for libVLC or
        // ffmpeg itself.
        if (platform::systemVlcDir().isEmpty())
            QSKIP("no system libVLC");
        if (!m_clips.available())
            QSKIP("no ffmpeg command");
        m_log = std::make_unique<orvanto::test::LogCapture>();
    }

    // The pointer is still null if initTestCase() skipped; reset() accepts that.
    void cleanupTestCase() { m_log.reset(); }

    void init()
    {
        // Runs before every case and every data row. Settings left by one row, such as a colour
        // space, would otherwise steer the next, and old log lines would satisfy or break the
        // anyContains() checks.
        m_env.resetSettings();
        orvanto::test::useDummyAudioOutput();
        if (m_log)
            m_log->clear();
    }

    void everyNameIsInTheSystemLibrary()
    {
        // An empty folder loads libVLC by its bare file name from the system.
        player::VlcApi api;
        QVERIFY(api.load(std::string()));
        QVERIFY(api.failureStage.empty());
        int count = 0;
        const char *const *names = player::vlcOptionalNames(&count);
        // Each name is looked up directly in the loaded module, so a misspelt one fails here with
        // the name as the message, whatever load() did with it.
        for (int i = 0; i < count; ++i)
            QVERIFY2(platform::resolveSymbol(api.libvlcModule, names[i]), names[i]);
        QVERIFY(api.libvlc_renderer_discoverer_new);
        QVERIFY(api.libvlc_media_player_set_equalizer);
    }

    void playsAClip()
    {
        auto r = rig();
        QVERIFY(r);
        QSignalSpy position(r->engine, &player::IVideoEngine::positionChanged);
        QSignalSpy paused(r->engine, &player::IVideoEngine::pausedChanged);
        QSignalSpy stats(r->engine, &player::IVideoEngine::statsChanged);
        QVERIFY(r->play(m_clips.h264Mp4()));
        QTRY_VERIFY_WITH_TIMEOUT(r->playing->count() == 1, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(r->frames->count() >= 3, 10000);
        QTRY_VERIFY(!r->duration->isEmpty());
        // The clip lasts 2 s; the 0.15 s margin allows for container rounding.
        QVERIFY(std::abs(r->duration->last().at(0).toDouble() - 2.0) < 0.15);

        QImage shot = r->widget()->renderedPicture();
        saveShot(shot, "player-h264-r->playing->png");
        // The host's background is black, so any other colour at the centre shows that a picture
        // was converted and painted.
        QVERIFY(shot.pixelColor(shot.width() / 2, shot.height() / 2) != QColor(Qt::black));

        r->engine->togglePause();
        QTRY_VERIFY(!paused.isEmpty() && paused.last().at(0).toBool());
        QVERIFY(!r->engine->isPlaying());
        r->engine->setPosition(1.0);
        // Clearing drops the positions reported before the seek, so the check after resuming reads
        // only newer ones. It accepts 0.9 for a target of 1.0, as a seek may land slightly early.
        position.clear();
        r->engine->togglePause();
        QTRY_VERIFY(!paused.last().at(0).toBool());
        QTRY_VERIFY(!position.isEmpty() && position.last().at(0).toDouble() >= 0.9);
        r->engine->setRate(1.5f);
        r->engine->setVolume(50);
        QCOMPARE(r->engine->controller()->volume(), 50);

        // Earlier reports are dropped so the count belongs to this one call. The comparison does
        // not wait, so refreshStats() has to emit exactly once before it returns.
        stats.clear();
        r->engine->refreshStats();
        QCOMPARE(stats.count(), 1);
        const auto snap = stats.at(0).at(0).value<player::StatsSnapshot>();
        QVERIFY(snap.valid);
        QVERIFY(snap.decodedVideo > 0);
        QVERIFY(snap.readBytes > 0);
        const auto tracks = r->details->last().at(0).value<player::StreamTracks>();
        // Type 1 is the video track in libVLC's numbering, with 0 for audio and 2 for subtitles.
        const auto video = std::find_if(tracks.cbegin(), tracks.cend(), [](const player::TrackInfo &t) { return t.type == 1; });
        QVERIFY(video != tracks.cend());
        QCOMPARE(video->width, 320);
        QCOMPARE(video->height, 240);
        QVERIFY(!video->codec.isEmpty());

        QTRY_VERIFY_WITH_TIMEOUT(r->ended->count() == 1, 10000);
        QVERIFY(!r->engine->isPlaying());
        // The format answer never sends libVLC hunting for converters.
        QVERIFY(!m_log->anyContains("Failed to create video converter"));
        QVERIFY(!m_log->anyContains("Too high level of recursion"));
    }

    // An audio output that cannot open (here: a file output into a missing
    // folder, as a machine without a sound device fails) is reported once,
    // and the clip still plays to its end.
    void aMissingSoundDeviceIsReportedOnce()
    {
        player::VlcParams params = player::defaultVlcGlobalParams();
        // Saved after init() has chosen the dummy output and before rig() creates the engine, so
        // this engine starts with the file output.
        params.append(player::VlcParam{"aout", "afile"});
        params.append(player::VlcParam{"audiofile-file", QDir::temp().filePath("orvanto-no-such-folder/out.wav")});
        player::saveVlcGlobalParams(params);
        auto r = rig();
        QVERIFY(r);
        QVERIFY(r->play(m_clips.h264Mp4()));
        QTRY_VERIFY_WITH_TIMEOUT(r->ended->count() == 1, 15000);
        QVERIFY(!r->frames->isEmpty());
        QCOMPARE(m_log->messages("player").filter("audio output unavailable, playing without sound").size(), 1);
        // A burst while the switch is on its way, then none: not one per buffer
        // of the clip (a 2 s clip has about 100 audio buffers).
        const int failures = int(m_log->messages("vlc").filter("failed to create audio output").size());
        // At least one failure proves that the output really did not open; without it the case
        // would pass on a working one.
        QVERIFY2(failures >= 1 && failures < 60, QByteArray::number(failures).constData());
    }

    void tracksOfAnMkv()
    {
        auto r = rig();
        QVERIFY(r);
        QSignalSpy audio(r->engine, &player::IVideoEngine::audioTracksChanged);
        QSignalSpy subs(r->engine, &player::IVideoEngine::subtitleTracksChanged);
        QVERIFY(r->play(m_clips.twoAudioMkv()));
        QTRY_VERIFY_WITH_TIMEOUT(!audio.isEmpty() && audio.last().at(0).value<QList<player::AudioTrack>>().size() == 2, 10000);
        QTRY_VERIFY(!subs.isEmpty() && subs.last().at(0).value<QList<player::SubtitleTrack>>().size() == 1);
        const auto tracks = audio.last().at(0).value<QList<player::AudioTrack>>();
        // With two tracks, unequal flags mean exactly one is current. Both set or both clear would
        // fail.
        QVERIFY(tracks.at(0).current != tracks.at(1).current);
        const player::AudioTrack other = tracks.at(0).current ? tracks.at(1) : tracks.at(0);
        r->engine->setAudioTrack(other.id);
        // Read without waiting: setAudioTrack() must send the updated list before it returns, or
        // last() still holds the old one with the other track current.
        const auto after = audio.last().at(0).value<QList<player::AudioTrack>>();
        QVERIFY(std::any_of(after.cbegin(), after.cend(),
                            [&](const player::AudioTrack &t) { return t.id == other.id && t.current; }));
        // Four entries are two audio tracks, one subtitle track and the video track. Details can
        // arrive in stages, so the full count is awaited before any entry is read.
        QTRY_VERIFY(!r->details->isEmpty() && r->details->last().at(0).value<player::StreamTracks>().size() == 4);
        const auto info = r->details->last().at(0).value<player::StreamTracks>();
        QCOMPARE(std::count_if(info.cbegin(), info.cend(), [](const player::TrackInfo &t) { return t.type == 0; }), 2);
        QCOMPARE(std::count_if(info.cbegin(), info.cend(), [](const player::TrackInfo &t) { return t.type == 2; }), 1);
        const auto a = std::find_if(info.cbegin(), info.cend(), [](const player::TrackInfo &t) { return t.type == 0; });
        QVERIFY(a->sampleRate > 0);
        QVERIFY(a->channels > 0);
    }

    void oddPictureSize()
    {
        auto r = rig();
        QVERIFY(r);
        QVERIFY(r->play(m_clips.oddSizeMkv()));
        QTRY_VERIFY_WITH_TIMEOUT(r->frames->count() >= 3, 10000);
        const auto store = r->widget()->frameStore();
        player::Nv12Layout l;
        {
            // The layout is copied under the store's mutex because libVLC's output thread works on
            // the same store while the clip plays.
            QMutexLocker lock(&store->mutex);
            l = store->layout;
        }
        // libVLC offers the decoder's aligned picture size; either way the
        // chroma rows hold whole pairs and the buffers fit the planes.
        QVERIFY2(l.width >= 1279 && l.height >= 719, qPrintable(QStringLiteral("%1x%2").arg(l.width).arg(l.height)));
        QCOMPARE(l.yPitch, l.width);
        // Interleaved U/V needs an even row length. For 1279 x 719 that is (1279 + 1) / 2 * 2 =
        // 1280 bytes a row and (719 + 1) / 2 = 360 rows; plain halving would lose the last column
        // and row.
        QCOMPARE(l.uvPitch, (l.width + 1) / 2 * 2);
        QCOMPARE(l.uvLines, (l.height + 1) / 2);
        QVERIFY(store->frontSize() >= l.totalSize());
        QImage shot = r->widget()->renderedPicture();
        saveShot(shot, "player-odd-1279x719.png");
        QVERIFY(shot.pixelColor(shot.width() / 2, shot.height() / 2) != QColor(Qt::black));
    }

    void audioOnly()
    {
        auto r = rig();
        QVERIFY(r);
        QVERIFY(r->play(m_clips.audioOnlyWav()));
        QTRY_VERIFY_WITH_TIMEOUT(r->playing->count() == 1, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(r->ended->count() == 1, 10000);
        QVERIFY(!r->duration->isEmpty());
        QVERIFY(std::abs(r->duration->last().at(0).toDouble() - 1.0) < 0.15);
        // Sound alone must still report playing, a duration and an end, without presenting a
        // single frame.
        QCOMPARE(r->frames->count(), 0);
    }

    void colourConversion_data()
    {
        QTest::addColumn<QString>("space");
        QTest::addColumn<QString>("range");
        // True only where the chosen matrix and range are those the clip was encoded with. The
        // other rows must come out visibly different, which proves that the setting reaches the
        // conversion.
        QTest::addColumn<bool>("matchesSource");
        QTest::newRow("709 limited (the clip's own)") << "709" << "" << true;
        QTest::newRow("601 limited") << "601" << "" << false;
        QTest::newRow("2020 full") << "2020" << "full" << false;
    }

    void colourConversion()
    {
        QFETCH(QString, space);
        QFETCH(QString, range);
        QFETCH(bool, matchesSource);
        QSettings s;
        s.setValue("render/color_space", space);
        // An empty range leaves the key unwritten, so those rows also cover the default.
        if (!range.isEmpty())
            s.setValue("render/color_range", range);
        s.sync();
        auto r = rig();
        QVERIFY(r);
        QVERIFY(r->play(m_clips.solidColourMkv("C83228")));
        QTRY_VERIFY_WITH_TIMEOUT(r->frames->count() >= 3 && !r->details->isEmpty(), 10000);
        const auto store = r->widget()->frameStore();
        int y = 0, u = 0, v = 0;
        player::ColorUniforms uniforms;
        {
            // Pixel bytes and uniforms are taken under one lock, so the reference uses the values
            // that belong to this very frame.
            QMutexLocker lock(&store->mutex);
            const player::Nv12Layout l = store->layout;
            // Clearing the lowest bit puts cx on the U byte of a U/V pair: a half width of 639
            // becomes 638. On an odd column uv[0] would be V.
            const int cx = l.width / 2 & ~1;
            const int cy = l.height / 2;
            y = store->front()[cy * l.yPitch + cx];
            // The chroma plane follows the luma plane and has half its rows, hence cy / 2. The
            // column is not halved, since each pair of bytes covers two pixels.
            const uint8_t *uv = store->front() + l.ySize() + (cy / 2) * l.uvPitch + cx;
            u = uv[0];
            v = uv[1];
            uniforms = store->uniforms;
        }
        const QImage shot = r->widget()->renderedPicture();
        saveShot(shot, QStringLiteral("player-solid-%1-%2.png").arg(space, range.isEmpty() ? "limited" : range));
        const QColor got = shot.pixelColor(shot.width() / 2, shot.height() / 2);
        const QColor want = referenceRgb(y, u, v, uniforms);
        // The tolerance of 2 covers rounding between the widget's conversion and the
        // floating-point reference.
        QVERIFY2(std::abs(got.red() - want.red()) <= 2 && std::abs(got.green() - want.green()) <= 2
                     && std::abs(got.blue() - want.blue()) <= 2,
                 qPrintable(QStringLiteral("got %1 want %2").arg(got.name(), want.name())));
        const bool nearSource = std::abs(got.red() - 0xC8) <= 8 && std::abs(got.green() - 0x32) <= 8
            && std::abs(got.blue() - 0x28) <= 8;
        // Checked in both directions: the clip's own settings must give the source colour within 8
        // steps a channel, and the others must miss it.
        QVERIFY2(nearSource == matchesSource, qPrintable(got.name()));
        // Letterboxed 4:3 in 16:9: the sides keep the background.
        QCOMPARE(shot.pixelColor(5, shot.height() / 2), QColor(Qt::black));
    }

    void quickSuccessionPlaysTheLast()
    {
        const QString a = m_clips.h264Mp4();
        const QString b = m_clips.twoAudioMkv();
        const QString c = m_clips.oddSizeMkv();
        QVERIFY(!a.isEmpty() && !b.isEmpty() && !c.isEmpty());
        auto r = rig();
        QVERIFY(r);
        // The three opens follow each other without returning to the event loop, so the first two
        // are replaced before any of their queued signals is handled.
        r->engine->open(m_served.url(a), {});
        r->engine->open(m_served.url(b), {});
        r->engine->open(m_served.url(c), {});
        QTRY_VERIFY_WITH_TIMEOUT(r->frames->count() >= 3, 10000);
        QCOMPARE(r->engine->controller()->currentUrl(), m_served.url(c));
        const auto store = r->widget()->frameStore();
        const auto width = [&] {
            QMutexLocker lock(&store->mutex);
            return store->layout.width;
        };
        QVERIFY(width() >= 1279);
        // Waiting for three more frames catches a late one from an earlier clip, which could
        // replace the layout after the first width check had passed.
        r->frames->clear();
        QTRY_VERIFY(r->frames->count() >= 3);
        QVERIFY(width() >= 1279);
    }

    void widgetGoesFirstWhilePlaying()
    {
        // The player's window may destroy the video widget before the engine
        // stops: libVLC's output thread must not write into freed buffers.
        auto r = rig();
        QVERIFY(r);
        QSignalSpy position(r->engine, &player::IVideoEngine::positionChanged);
        QVERIFY(r->play(m_clips.h264Mp4()));
        QTRY_VERIFY_WITH_TIMEOUT(r->frames->count() >= 3, 10000);
        delete r->widget();
        // The engine must notice that its widget is gone and return null, not a dangling pointer.
        QVERIFY(!r->engine->videoWidget());
        // Only positions reported after the deletion count as proof that playback goes on.
        position.clear();
        QTRY_VERIFY_WITH_TIMEOUT(position.count() >= 3, 10000); // still decoding
        r->engine->shutdown();
    }

    void failuresGiveTheErrorText_data()
    {
        QTest::addColumn<bool>("http");
        QTest::newRow("nothing listening") << false;
        QTest::newRow("HTTP 404") << true;
    }

    void failuresGiveTheErrorText()
    {
        QFETCH(bool, http);
        // Declared before the rig, so it is destroyed after the engine and an open request never
        // outlives its server.
        orvanto::test::HttpTestServer server;
        QString url = QStringLiteral("http://127.0.0.1:9/movie/someuser/s3cretpass/42.mp4"); // the discard port
        if (http) {
            QVERIFY(server.start(orvanto::test::HttpTestServer::ThreadMode::OwnThread));
            // No route is registered for this path, which is what makes the server answer 404.
            url = server.url("/movie/someuser/s3cretpass/42.mp4").toString();
        }
        auto r = rig();
        QVERIFY(r);
        QVERIFY(r->play(url));
        QTRY_VERIFY_WITH_TIMEOUT(!r->errors->isEmpty(), 15000);
        const QString text = r->errors->at(0).at(0).toString();
        QVERIFY(!text.isEmpty());
        // The text is shown to the user, so it may hold neither the password segment nor an
        // address of any kind.
        QVERIFY2(!text.contains("s3cretpass") && !text.contains("://"), qPrintable(text));
        // No log line of ours or libVLC's carries the credentials.
        QVERIFY(!m_log->anyContains("s3cretpass"));
        // The log must still name the server, so hiding the credentials may not drop the whole
        // address.
        if (http)
            QVERIFY(m_log->anyContains("playback error url=http://127.0.0.1"));
    }

    // A movie cut before its index (moov at the end, never arrived) ends at
    // once in libVLC: the engine reports it as an error, never as an end.
    void aMovieCutBeforeItsIndexIsAnError()
    {
        QFile whole(m_clips.h264Mp4Long());
        QVERIFY(whole.open(QIODevice::ReadOnly));
        const QByteArray cut = whole.readAll().left(int(whole.size() / 2));
        // Guards the premise: if the index came first in the file, the half would be playable and
        // the case would test nothing.
        QVERIFY(!cut.contains("moov"));
        orvanto::test::HttpTestServer server;
        // The half file is sent with a success status, so the request itself succeeds and the
        // failure has to be recognized from the playback.
        server.addRoute("GET", QStringLiteral("/movie/u/p/7.mp4"), orvanto::test::HttpResponse::ok(cut, "video/mp4"));
        QVERIFY(server.start(orvanto::test::HttpTestServer::ThreadMode::OwnThread));
        auto r = rig();
        QVERIFY(r);
        QVERIFY(r->play(server.url("/movie/u/p/7.mp4").toString()));
        QTRY_VERIFY_WITH_TIMEOUT(!r->errors->isEmpty(), 15000);
        QVERIFY(!r->errors->at(0).at(0).toString().isEmpty());
        // Checked after the error has arrived, so an end reported ahead of it would be caught as
        // well.
        QVERIFY(r->ended->isEmpty());
    }
};

// Creates the application object that the widgets and the event loop need.
QTEST_MAIN(TestVlcPlayback)
#include "tst_vlcplayback.moc"
