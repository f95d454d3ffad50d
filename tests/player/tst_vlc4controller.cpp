// The libVLC 4 controller against the fake libVLC 4 (no real libVLC 4 exists
// here): loading, events, tracks, statistics, equalizer, delays and picture
// options, and variants that lack optional functions.

#include "equalizerafterfailure.h"
#include "player/engines/trackdelaystore.h"
#include "player/engines/vlc4/private/vlc4api.h"
#include "player/engines/vlc4/vlc4controller.h"
#include "player/engines/vlcoptions.h"
#include "platform/vlcpaths.h"
#include "support/fakevlc/fakevlc_control.h"
#include "support/logcapture.h"
#include "support/testenv.h"

#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <limits>
#include <memory>

using player::vlc4::Vlc4Controller;
using orvanto::test::fakeVlc4Dir;

namespace {

// Event numbers handed to the fake's fire(). They must equal the ones the controller attaches to,
// because fire() takes a bare number and a wrong one would look like an event that was not
// handled.
enum Event { Opening = 258, Buffering = 259, Playing = 260, Paused = 261, Stopped = 262, Error = 266,
             TimeChanged = 267, SeekableChanged = 269, LengthChanged = 273, TrackAdded = 276, Muted = 281 };

// Lets the event loop run for ms; for checking that something did not happen.
void settle(int ms)
{
    // The spy's wait runs the event loop, so posted events are handled meanwhile. The extra 5000
    // ms are only a limit for a slow machine. A failed QVERIFY here leaves this helper, not the
    // test that called it.
    QTimer t;
    t.setSingleShot(true);
    QSignalSpy done(&t, &QTimer::timeout);
    t.start(ms);
    QVERIFY(done.wait(ms + 5000));
}

} // namespace

// Commands to the controller end up in the fake library, which records each as a text such as
// "pause". Events go the other way through fire() and are handled later in the event loop, so
// tests wait with QTRY before they look at the signals.
class TestVlc4Controller : public QObject {
    Q_OBJECT
    std::unique_ptr<orvanto::test::TestEnv> m_env;
    // The two fakes keep separate records. A test that loads the lean variant has to ask m_lean,
    // since fake() refers to the full one.
    std::unique_ptr<orvanto::test::FakeVlc> m_full;
    std::unique_ptr<orvanto::test::FakeVlc> m_lean;
    std::unique_ptr<orvanto::test::LogCapture> m_log;

    orvanto::test::FakeVlc &fake() { return *m_full; }
    bool logged(const QString &needle) const { return m_log->anyContains(needle); }

    // A controller with the fake loaded and, when url is given, that stream open.
    std::unique_ptr<Vlc4Controller> started(const QString &url = QString(), const QString &variant = "full")
    {
        // Returns null when the library cannot be initialised, so callers check the pointer first.
        // Without a url the controller is initialised but has no media.
        auto c = std::make_unique<Vlc4Controller>();
        if (!c->initialize(fakeVlc4Dir(variant)))
            return nullptr;
        if (!url.isEmpty()) {
            c->loadUrl(url, {QStringLiteral(":network-caching=1000")});
            c->play();
        }
        return c;
    }

    int count(const QString &call) { return int(fake().calls().count(call)); }

private slots:
    void initTestCase()
    {
        m_env = std::make_unique<orvanto::test::TestEnv>();
        // Names the same library file that the controller will load, so that calls made by the
        // controller show up here and events fired here reach it.
        m_full = std::make_unique<orvanto::test::FakeVlc>(fakeVlc4Dir("full") + "/" + platform::vlc4LibraryName());
        m_lean = std::make_unique<orvanto::test::FakeVlc>(fakeVlc4Dir("lean") + "/" + platform::vlc4LibraryName());
        QVERIFY2(m_full->isValid() && m_lean->isValid(), "the fake libVLC 4 was not built beside the test");
        m_log = std::make_unique<orvanto::test::LogCapture>();
        // The tests read debug lines, so these must be switched on. The later rule takes Qt's own
        // debug output out again.
        QLoggingCategory::setFilterRules(QStringLiteral("*.debug=true\nqt.*.debug=false"));
    }

    void cleanupTestCase() { m_log.reset(); }

    // Runs before each data row. The recorded calls and the log start empty, so a match found by
    // logged() belongs to the current row.
    void init()
    {
        m_env->resetSettings();
        m_full->reset();
        m_lean->reset();
        m_log->clear();
    }

    void apiLoad_data()
    {
        QTest::addColumn<QString>("dir");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<bool>("tracks");
        QTest::newRow("complete") << fakeVlc4Dir("full") << true << true;
        QTest::newRow("optional names missing") << fakeVlc4Dir("lean") << true << false;
        // A missing required name fails the load, yet the tracklist function was found and its
        // pointer is set. A non-null pointer in the table is therefore no sign that the load
        // succeeded.
        QTest::newRow("output callbacks missing") << fakeVlc4Dir("nooutput") << false << true;
        QTest::newRow("no folder") << QStringLiteral("/nonexistent/vlc4") << false << false;
    }

    void apiLoad()
    {
        QFETCH(QString, dir);
        QFETCH(bool, ok);
        QFETCH(bool, tracks);
        player::vlc4::Vlc4Api api;
        QCOMPARE(api.load(dir.toStdString()), ok);
        QCOMPARE(api.libvlc_media_player_get_tracklist != nullptr, tracks);
    }

    // A refusal of the full arguments is survivable, because a second try with minimal ones
    // follows. The other rows end in failure, each with its own log line.
    void initializeFailures_data()
    {
        QTest::addColumn<QString>("variant");
        QTest::addColumn<QString>("failMode");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("log");
        QTest::newRow("required name missing") << "nooutput" << "" << false
                                               << "vlc4 engine load failed dir=\"" + fakeVlc4Dir("nooutput") + "\"";
        QTest::newRow("full arguments refused") << "full" << "new" << true
                                                << "vlc4 libvlc_new failed with full args, retrying minimal";
        QTest::newRow("no instance") << "full" << "new-all" << false << "vlc4 libvlc_new failed";
        QTest::newRow("no media player") << "full" << "player" << false << "vlc4 media_player_new failed";
    }

    void initializeFailures()
    {
        QFETCH(QString, variant);
        QFETCH(QString, failMode);
        QFETCH(bool, ok);
        QFETCH(QString, log);
        // Has to be set before initialize, which makes all the calls that can fail here.
        fake().setFail(failMode.toUtf8().constData());
        Vlc4Controller c;
        QCOMPARE(c.initialize(fakeVlc4Dir(variant)), ok);
        QVERIFY2(logged(log), qPrintable(log));
        // After a failure neither the function table nor a player may be left, so callers can test
        // either pointer.
        QCOMPARE(c.api() != nullptr, ok);
        QCOMPARE(c.mediaPlayer() != nullptr, ok);
        // lastArgs holds the latest attempt, so this shows that the retry dropped everything but
        // the interface option.
        if (failMode == "new")
            QCOMPARE(fake().lastArgs(), QStringLiteral("--intf=dummy"));
        // The instance already exists when creating the player fails, and it must be released on
        // that path too.
        if (failMode == "player")
            QVERIFY(fake().calls().contains("libvlc_release"));
        if (ok)
            QVERIFY(c.initialize(fakeVlc4Dir(variant))); // once is enough
    }

    void equalizerAfterFailedInitialize_data()
    {
        QTest::addColumn<QString>("failMode");
        QTest::newRow("no instance") << "new-all";
        QTest::newRow("no media player") << "player";
    }

    void equalizerAfterFailedInitialize()
    {
        QFETCH(QString, failMode);
        Vlc4Controller c;
        // Loads the function table first, so the initialisation that fails later starts from a
        // controller that already has one. The checker receives initialize as a callback and
        // decides when to run it.
        QVERIFY(c.loadEqualizerInfo(fakeVlc4Dir("full")));
        checkEqualizerAfterFailedInitialize(c, fake(), failMode, [&] { return c.initialize(fakeVlc4Dir("full")); });
    }

    // The controller adds its own --dec-dev=any unless the user has stored exactly that key. The
    // comparison minds capitals, so "DEC-DEV" counts as another option.
    void decoderDeviceArgument_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("added");
        QTest::newRow("none given") << "" << true;
        QTest::newRow("own choice kept") << "dec-dev" << false;
        QTest::newRow("capitals do not count") << "DEC-DEV" << true;
    }

    void decoderDeviceArgument()
    {
        QFETCH(QString, key);
        QFETCH(bool, added);
        player::VlcParams params;
        if (!key.isEmpty())
            params.append({key, QStringLiteral("none")});
        // Must come before started(), since the arguments are put together during initialize.
        player::saveVlcGlobalParams(params);
        auto c = started();
        QVERIFY(c);
        const QStringList args = fake().lastArgs().split(' ');
        QCOMPARE(args.contains("--dec-dev=any"), added);
        // A stored parameter is passed on whatever its spelling, so the capitals row ends up with
        // both arguments.
        if (!key.isEmpty())
            QVERIFY(args.contains("--" + key + "=none"));
        // The number of events the controller listens to once initialised, even without a stream.
        // Attaching to another event means changing this; teardown checks that the count returns
        // to 0.
        QCOMPARE(fake().listeners(), 15);
    }

    // The extra mkv option depends on how the url ends, without regard to capitals. A query behind
    // the ending hides it, so the third row gets no option.
    void mediaOptions_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("trusted");
        QTest::newRow("plain") << "http://tv.example/live/1.ts" << false;
        QTest::newRow("mkv in capitals") << "http://tv.example/movie/2.MKV" << true;
        QTest::newRow("query behind mkv") << "http://tv.example/movie/2.mkv?token=1" << false;
    }

    void mediaOptions()
    {
        QFETCH(QString, url);
        QFETCH(bool, trusted);
        auto c = started(url);
        QVERIFY(c);
        QStringList calls = fake().calls();
        // The later calls are located relative to this one, which fixes their order and not just
        // their presence.
        const qsizetype created = calls.indexOf("media_new_location(" + url + ")");
        QVERIFY(created >= 0);
        QCOMPARE(calls.at(created + 1), QStringLiteral("add_option(:network-caching=1000)"));
        // Options have to be added before the media is given to the player. Without the mkv option
        // the very next call must be set_media; with it, the option takes that place.
        QCOMPARE(calls.at(created + 2), trusted ? QStringLiteral("add_option(:demux=mkv_trusted)")
                                                : "set_media(" + url + ")");
        QVERIFY(calls.indexOf("play(" + url + ")") > created);
        QVERIFY(logged("vlc4 load url="));
    }

    void failedMediaKeepsThePrevious()
    {
        auto c = started("http://tv.example/a.ts");
        QVERIFY(c);
        QSignalSpy errors(c.get(), &Vlc4Controller::errorMessage);
        // Clears the record of the first stream, so the checks below see only what the failing
        // load did.
        fake().reset();
        c->loadUrl("http://tv.example/fail-media", {});
        QCOMPARE(errors.size(), 1);
        QCOMPARE(errors.at(0).at(0).toString(), QStringLiteral("libvlc_media_new_location failed"));
        // The old media must survive a failed load, because the player is still using it.
        QVERIFY(!fake().calls().contains("media_release(http://tv.example/a.ts)"));
        QVERIFY(logged("vlc4 media new_location failed url="));
    }

    void playbackEvents()
    {
        auto c = started("http://tv.example/film.mp4");
        QVERIFY(c);
        QSignalSpy buffering(c.get(), &Vlc4Controller::bufferingChanged);
        QSignalSpy percent(c.get(), &Vlc4Controller::bufferingPercentChanged);
        QSignalSpy paused(c.get(), &Vlc4Controller::pausedChanged);
        QSignalSpy startedSpy(c.get(), &Vlc4Controller::playingStarted);
        QSignalSpy audio(c.get(), &Vlc4Controller::audioTracksChanged);
        QSignalSpy stats(c.get(), &Vlc4Controller::statsChanged);
        QSignalSpy position(c.get(), &Vlc4Controller::positionChanged);
        QSignalSpy stopped(c.get(), &Vlc4Controller::streamStopped);
        QSignalSpy ended(c.get(), &Vlc4Controller::streamEndReached);

        fake().fire(Opening, 0);
        fake().fire(Opening, 0); // already buffering: nothing more
        fake().fire(Buffering, 50);
        // Events are handled in the order fired. Once the percentage has arrived, both Opening
        // events are done, and the single buffering signal below is the final count.
        QTRY_COMPARE(percent.size(), 1);
        QCOMPARE(percent.at(0).at(0).toFloat(), 50.0f);
        QCOMPARE(buffering.size(), 1);
        QCOMPARE(buffering.at(0).at(0).toBool(), true);

        // The first time report starts the stream like Playing would.
        fake().fire(TimeChanged, 1500);
        QTRY_COMPARE(startedSpy.size(), 1);
        // libVLC reports milliseconds and the signal carries seconds: 1500 becomes 1.5.
        QCOMPARE(position.at(0).at(0).toDouble(), 1.5);
        QCOMPARE(paused.size(), 1);
        QCOMPARE(buffering.size(), 2);
        QCOMPARE(buffering.at(1).at(0).toBool(), false);
        QCOMPARE(audio.size(), 1);
        QCOMPARE(stats.size(), 1);

        fake().fire(Playing, 0);
        fake().fire(Paused, 0);
        fake().fire(Playing, 0);
        // One signal came with the start. The first Playing adds none because the state is
        // unchanged, Paused adds the second and the last Playing the third.
        QTRY_COMPARE(paused.size(), 3);
        QCOMPARE(paused.at(1).at(0).toBool(), true);
        QCOMPARE(paused.at(2).at(0).toBool(), false);
        // Resuming from a pause is no new start, so the work done once for each stream is not
        // repeated.
        QCOMPARE(startedSpy.size(), 1);

        fake().fire(Stopped, 0);
        QTRY_COMPARE(stopped.size(), 1);
        // A stop must be told apart from reaching the end, so only streamStopped goes out.
        QCOMPARE(ended.size(), 0);
        // A new stream starts its work again.
        fake().fire(Playing, 0);
        QTRY_COMPARE(startedSpy.size(), 2);
    }

    // The first report of a stream goes out even when it is zero, and repeats of the same value
    // are dropped. Two zero lengths therefore give one duration signal.
    void lengthAndSeekable()
    {
        auto c = started("http://tv.example/live/5.ts");
        QVERIFY(c);
        QSignalSpy duration(c.get(), &Vlc4Controller::durationChanged);
        QSignalSpy seekable(c.get(), &Vlc4Controller::seekableChanged);
        fake().fire(LengthChanged, 0);
        fake().fire(LengthChanged, 0);
        fake().fire(SeekableChanged, 0);
        QSignalSpy muted(c.get(), &Vlc4Controller::mutedChanged);
        fake().fire(Muted, 0); // a marker that the events above were handled
        QTRY_COMPARE(muted.size(), 1);
        QCOMPARE(duration.size(), 1);
        QCOMPARE(duration.at(0).at(0).toDouble(), 0.0);
        QCOMPARE(seekable.size(), 1);
        QCOMPARE(seekable.at(0).at(0).toBool(), false);
        // 90000 ms become 90 seconds. The length alone brings a new seekable signal here, although
        // no SeekableChanged event was fired.
        fake().fire(LengthChanged, 90000);
        QTRY_COMPARE(seekable.size(), 2);
        QCOMPARE(duration.at(1).at(0).toDouble(), 90.0);
        // A new stream reports its first length and seekability again.
        c->loadUrl("http://tv.example/live/6.ts", {});
        fake().fire(LengthChanged, 0);
        QTRY_COMPARE(seekable.size(), 3);
        // The length goes from 90 back to 0 and is reported for the new stream, which makes three
        // durations in all: 0, 90 and 0.
        QCOMPARE(duration.size(), 3);
    }

    void playbackError_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("message");
        QTest::newRow("nothing captured") << "" << "VLC playback error";
        QTest::newRow("libVLC's line") << "decoder failed to open" << "decoder failed to open";
    }

    void playbackError()
    {
        QFETCH(QString, line);
        QFETCH(QString, message);
        auto c = started("http://tv.example/x.ts");
        QVERIFY(c);
        QSignalSpy errors(c.get(), &Vlc4Controller::errorMessage);
        if (!line.isEmpty())
            fake().log(4, "", line.toUtf8().constData());
        // The error event carries no text. The message comes from the libVLC log line captured
        // before it, which is why the log call has to come first.
        fake().fire(Error, 0);
        QTRY_COMPARE(errors.size(), 1);
        QCOMPARE(errors.at(0).at(0).toString(), message);
        QVERIFY(logged("vlc4 playback error url="));
        // The line also goes to the application's log under the "vlc" category, so it is not lost
        // once the message has been shown.
        if (!line.isEmpty())
            QVERIFY(m_log->has("vlc", "msg=\"" + line + "\""));
    }

    void tracks()
    {
        auto c = started("http://tv.example/film.mkv");
        QVERIFY(c);
        QSignalSpy audio(c.get(), &Vlc4Controller::audioTracksChanged);
        QSignalSpy subs(c.get(), &Vlc4Controller::subtitleTracksChanged);
        QSignalSpy details(c.get(), &Vlc4Controller::trackDetailsChanged);
        fake().fire(TrackAdded, 0);
        fake().fire(TrackAdded, 0);
        QTRY_COMPARE(details.size(), 1);
        QCOMPARE(audio.size(), 1); // one refresh for the burst
        const auto a = audio.at(0).at(0).value<QList<player::AudioTrack>>();
        QCOMPARE(a.size(), 2);
        // These ids are what setAudioTrack and setSubtitleTrack take, as trackSelection shows with
        // 20 and 11.
        QCOMPARE(a.at(0).id, 10);
        QCOMPARE(a.at(0).name, QStringLiteral("English"));
        QCOMPARE(a.at(0).label, a.at(0).name);
        QVERIFY(a.at(0).current);
        QCOMPARE(a.at(1).name, QStringLiteral("de")); // no name: its language
        QVERIFY(!a.at(1).current);
        const auto s = subs.at(0).at(0).value<QList<player::SubtitleTrack>>();
        QCOMPARE(s.size(), 1);
        QCOMPARE(s.at(0).id, 20);
        const auto d = details.at(0).at(0).value<player::StreamTracks>();
        QCOMPARE(d.size(), 3);
        // Type 1 is video and 0 is audio.
        QCOMPARE(d.at(0).type, 1); // video first
        QCOMPARE(d.at(0).width, 1920);
        QCOMPARE(d.at(0).height, 1080);
        QCOMPARE(d.at(0).frameRateNum, 25);
        QCOMPARE(d.at(0).codec, QStringLiteral("H264 - MPEG-4 AVC (part 10)"));
        QCOMPARE(d.at(1).type, 0);
        QCOMPARE(d.at(1).channels, 2);
        QCOMPARE(d.at(1).sampleRate, 48000);
        QCOMPARE(d.at(1).language, QStringLiteral("en"));
        // Video fields stay zero in an audio entry, so a reader can tell that they do not apply.
        QCOMPARE(d.at(1).width, 0);
        QCOMPARE(d.at(2).language, QStringLiteral("de"));
    }

    void trackSelection()
    {
        auto c = started("http://tv.example/live/1.ts");
        QVERIFY(c);
        // Marked live so that the audio switches below do not lead to a seek;
        // reseekAfterAudioSwitch covers that.
        c->liveStream = true;
        c->setSubtitleTrack(-1);
        c->setSubtitleTrack(20);
        c->setAudioTrack(11);
        c->setAudioTrack(99);
        const QStringList calls = fake().calls();
        // An id of -1 means none. It clears the whole track type, and 2 is the type for subtitles.
        QVERIFY(calls.contains("unselect_track_type(2)"));
        QVERIFY(calls.contains("select_track(20)"));
        QVERIFY(calls.contains("select_track(11)"));
        QVERIFY(!calls.contains("select_track(99)"));
        QVERIFY(logged("vlc4 track select id not found type=audio id=99"));
        QVERIFY(logged("vlc4 select track type=subtitle id=-1"));
        // Every list taken was deleted.
        QCOMPARE(calls.count("tracklist_delete"), 3);
    }

    // After an audio switch a film goes back one second: 12500 - 1000 = 11500. Early on the result
    // is held at zero, as 800 - 1000 would be negative. An empty text means that no seek may
    // happen.
    void reseekAfterAudioSwitch_data()
    {
        QTest::addColumn<qint64>("time");
        QTest::addColumn<qint64>("length");
        QTest::addColumn<bool>("live");
        QTest::addColumn<bool>("reload");
        QTest::addColumn<QString>("seek");
        QTest::newRow("early in a film") << qint64(800) << qint64(60000) << false << false << "set_time(0,precise)";
        QTest::newRow("later in a film") << qint64(12500) << qint64(60000) << false << false << "set_time(11500,precise)";
        QTest::newRow("live stream") << qint64(12500) << qint64(60000) << true << false << "";
        QTest::newRow("no length") << qint64(12500) << qint64(0) << false << false << "";
        QTest::newRow("new stream in between") << qint64(12500) << qint64(60000) << false << true << "";
    }

    void reseekAfterAudioSwitch()
    {
        QFETCH(qint64, time);
        QFETCH(qint64, length);
        QFETCH(bool, live);
        QFETCH(bool, reload);
        QFETCH(QString, seek);
        auto c = started("http://tv.example/film.mp4");
        QVERIFY(c);
        // Sets the time and length that the fake reports, which have to be in place before the
        // switch reads them.
        fake().setClock(time, length);
        c->liveStream = live;
        c->setAudioTrack(-1);
        QVERIFY(fake().calls().contains("unselect_track_type(0)"));
        // The seek comes some time after the switch. A stream loaded in between must cancel it, or
        // the new stream would jump to the old one's position.
        if (reload)
            c->loadUrl("http://tv.example/other.mp4", {});
        if (seek.isEmpty()) {
            // That something does not happen cannot be polled for. The wait proves something only
            // while it is longer than the controller's delay before the seek.
            settle(500);
            QVERIFY(!fake().calls().join('\n').contains("set_time("));
        } else {
            QTRY_VERIFY(fake().calls().contains(seek));
        }
    }

    void statistics()
    {
        auto c = started("http://tv.example/film.mp4");
        QVERIFY(c);
        QSignalSpy stats(c.get(), &Vlc4Controller::statsChanged);
        QSignalSpy details(c.get(), &Vlc4Controller::trackDetailsChanged);
        QSignalSpy percent(c.get(), &Vlc4Controller::bufferingPercentChanged);
        fake().fire(Buffering, 40);
        fake().fire(Buffering, 60);
        // Two reports, so that the snapshot can be shown to carry the latest one, 60. They cause
        // no statistics signal by themselves; the count below stays at 1.
        QTRY_COMPARE(percent.size(), 2);
        c->refreshStats();
        QCOMPARE(stats.size(), 1);
        auto s = stats.at(0).at(0).value<player::StatsSnapshot>();
        QVERIFY(s.valid);
        QCOMPARE(s.readBytes, qint64(5000000000LL)); // 64 bits kept
        // 4000000000 is above 2147483647, so it would turn negative in a signed 32-bit number. The
        // 5000000000 above does not even fit an unsigned one.
        QCOMPARE(s.demuxReadBytes, qint64(4000000000LL));
        QCOMPARE(s.inputBitrate, 1.5f);
        QCOMPARE(s.displayedPictures, 98);
        QCOMPARE(s.lostPictures, 2); // not the late count
        QCOMPARE(s.lostAudioBuffers, 10);
        QCOMPARE(s.bufferingPercent, 60.0f);
        QCOMPARE(details.size(), 1);

        fake().setFail("stats");
        c->refreshStats();
        s = stats.at(1).at(0).value<player::StatsSnapshot>();
        QVERIFY(!s.valid);
        QCOMPARE(s.readBytes, qint64(0));
        // The percentage comes from the buffering events and not from the statistics call, so it
        // survives when that call fails. The other numbers are cleared.
        QCOMPARE(s.bufferingPercent, 60.0f);
        QCOMPARE(details.size(), 1);

        // A controller that was never initialised still answers, with an invalid snapshot, so the
        // display can clear itself. Its percentage starts at 100, as nothing is buffering.
        Vlc4Controller idle;
        QSignalSpy idleStats(&idle, &Vlc4Controller::statsChanged);
        idle.refreshStats();
        QCOMPARE(idleStats.size(), 1);
        QVERIFY(!idleStats.at(0).at(0).value<player::StatsSnapshot>().valid);
        QCOMPARE(idleStats.at(0).at(0).value<player::StatsSnapshot>().bufferingPercent, 100.0f);
    }

    void delays()
    {
        const QString url = "http://tv.example/film.mp4";
        // The store works in milliseconds and libVLC in microseconds, so -250 arrives as -250000.
        // Both values are stored before the start and are applied when Playing arrives.
        player::TrackDelayStore::instance()->setAudioDelay(url, -250);
        player::TrackDelayStore::instance()->setSubtitleDelay(url, 100);
        auto c = started(url);
        QVERIFY(c);
        fake().fire(Playing, 0);
        // Waits for the audio delay because it is set after the subtitle delay at the start. When
        // it is there, both are.
        QTRY_VERIFY(fake().calls().contains("set_audio_delay(-250000)"));
        QStringList calls = fake().calls();
        QVERIFY(calls.indexOf("set_spu_delay(100000)") < calls.indexOf("set_audio_delay(-250000)"));
        fake().reset();
        player::TrackDelayStore::instance()->setAudioDelay(url, 40);
        // A change in the store during playback sends both delays again, this time audio first, so
        // the wait is for the subtitle call.
        QTRY_VERIFY(fake().calls().contains("set_spu_delay(100000)"));
        calls = fake().calls();
        QVERIFY(calls.indexOf("set_audio_delay(40000)") < calls.indexOf("set_spu_delay(100000)"));
        // The store is a single instance for the whole process and other tests use the same url,
        // so the entry is taken out again.
        player::TrackDelayStore::instance()->remove(url);
    }

    void transportAndPicture()
    {
        auto c = started("http://tv.example/film.mp4");
        QVERIFY(c);
        QSignalSpy volume(c.get(), &Vlc4Controller::volumeChanged);
        QSignalSpy muted(c.get(), &Vlc4Controller::mutedChanged);
        // From here the record must match the expected list exactly, so the calls made by the
        // start are dropped.
        fake().reset();
        c->setVolume(200);
        c->setVolume(-5);
        // 12.3456 seconds are 12345.6 ms and are cut to 12345, not rounded. The next three values,
        // negative, not a number and infinite, must not reach the library.
        c->setPosition(12.3456);
        c->setPosition(-1);
        c->setPosition(std::numeric_limits<double>::quiet_NaN());
        c->setPosition(std::numeric_limits<double>::infinity());
        c->setMuted(true);
        // Asking for the state that already holds makes no call and sends no signal. That is why
        // there are two mute calls and two signals for three requests.
        c->setMuted(true);
        c->toggleMute();
        c->togglePause();
        c->stop();
        c->setRate(1.5f);
        c->setAspectRatio("");
        c->setAspectRatio("16:9");
        c->setVideoAdjustEnabled(true);
        c->setVideoAdjust(3, 0.5);
        c->setDeinterlace(1, "blend");
        // State 0 switches deinterlacing off, so the mode is dropped and null is passed. With -1
        // the choice is left to the library, which the log calls auto.
        c->setDeinterlace(0, "blend");
        c->setDeinterlace(-1, "");
        const QStringList expected = {
            "set_volume(150)", "set_volume(0)", "set_time(12345,fast)", "set_mute(1)", "set_mute(0)", "pause",
            "stop_async", "set_rate(1.50)", "set_aspect_ratio(null)", "set_aspect_ratio(16:9)", "set_adjust_int(0,1)",
            "set_adjust_float(3,0.50)", "set_deinterlace(1,blend)", "set_deinterlace(0,null)", "set_deinterlace(-1,null)"};
        // Comparing the whole list also proves which requests made no call, something that a
        // contains check would miss.
        QCOMPARE(fake().calls(), expected);
        QCOMPARE(volume.size(), 2);
        QCOMPARE(volume.at(0).at(0).toInt(), 200); // unclamped
        QCOMPARE(muted.size(), 2);
        QVERIFY(logged("vlc4 deinterlace state=1 mode=\"blend\""));
        QVERIFY(logged("vlc4 deinterlace state=-1 mode=auto"));
    }

    void leanLibrary()
    {
        m_lean->reset();
        auto c = started("http://tv.example/film.mp4", "lean");
        QVERIFY(c);
        QSignalSpy audio(c.get(), &Vlc4Controller::audioTracksChanged);
        QSignalSpy details(c.get(), &Vlc4Controller::trackDetailsChanged);
        QSignalSpy stats(c.get(), &Vlc4Controller::statsChanged);
        // This library records a set_pause call where the full one records "pause", so the
        // controller has to choose the other function and work out the new state itself.
        c->togglePause();
        // Track selection and the equalizer need functions that this variant lacks. The calls must
        // simply do nothing.
        c->setAudioTrack(10);
        c->applyEqualizerPreset(1);
        m_lean->fire(Playing, 0);
        QTRY_COMPARE(stats.size(), 1);
        QVERIFY(m_lean->calls().contains("set_pause(1)"));
        // The signals still go out, with empty lists, so that a track menu is cleared and does not
        // keep an earlier stream's entries.
        QVERIFY(audio.at(0).at(0).value<QList<player::AudioTrack>>().isEmpty());
        QVERIFY(details.at(0).at(0).value<player::StreamTracks>().isEmpty());
        QVERIFY(!stats.at(0).at(0).value<player::StatsSnapshot>().valid);
        QVERIFY(!m_lean->calls().join('\n').contains("equalizer"));
    }

    // The record is cleared between steps, so each list holds the calls of one step. Two
    // equalizers are involved: the user's, and a flat one that takes its place while disabled.
    void equalizer()
    {
        auto c = started("http://tv.example/film.mp4");
        QVERIFY(c);
        fake().reset();
        c->setEqualizerEnabled(false); // never applied: the player is left alone
        QVERIFY(fake().calls().isEmpty());
        c->setEqualizerEnabled(true);
        QCOMPARE(fake().calls(), QStringList({"equalizer_new", "set_equalizer(eq)"}));
        fake().reset();
        c->setEqualizerEnabled(false); // a flat one in its place, not none
        c->setEqualizerEnabled(true);
        c->setEqualizerEnabled(false); // the flat one is made once
        // The first disable makes the flat equalizer and sets it, the enable puts the user's back,
        // and the second disable reuses the flat one. That makes one equalizer_new and three set
        // calls.
        QCOMPARE(fake().calls(), QStringList({"equalizer_new", "set_equalizer(eq)", "set_equalizer(eq)",
                                              "set_equalizer(eq)"}));
        fake().reset();
        c->setEqualizerBand(1, 3.0f); // disabled: stored, not applied
        QCOMPARE(fake().calls(), QStringList({"equalizer_set_amp(1,3.0)"}));
        QCOMPARE(c->equalizerBandValue(1), 3.0f);
        fake().reset();
        c->applyEqualizerState(true, -1, 2.0f, {1.0f, -1.0f});
        // With preset -1 the existing equalizer is changed in place: preamp, then each band given,
        // and it is set on the player last, when all its values are ready.
        QCOMPARE(fake().calls(), QStringList({"equalizer_set_preamp(2.0)", "equalizer_set_amp(0,1.0)",
                                              "equalizer_set_amp(1,-1.0)", "set_equalizer(eq)"}));
        QCOMPARE(c->equalizerPreamp(), 2.0f);
        fake().reset();
        c->applyEqualizerState(true, 2, 6.0f, {});
        QCOMPARE(fake().calls(), QStringList({"equalizer_release", "equalizer_new_from_preset(2)", "set_equalizer(eq)"}));
        // A preset brings its own preamp, so the 6 passed along with it is ignored.
        QCOMPARE(c->equalizerPreamp(), 12.0f); // the preset's, not 6
        fake().reset();
        c->setEqualizerEnabled(false);
        // The fake has three presets, 0 to 2, so 7 yields no equalizer. The user's one is gone
        // afterwards and its preamp reads 0, but the player keeps the flat one and is not given
        // null.
        c->applyEqualizerPreset(7); // rejected: none left, still disabled
        QCOMPARE(c->equalizerPreamp(), 0.0f);
        QVERIFY(!fake().calls().contains("set_equalizer(null)"));
        fake().reset();
        c.reset(); // the equalizers go with the controller
        // Just the flat equalizer is left to release, as the rejected preset had already cost the
        // user's.
        QCOMPARE(fake().calls().count("equalizer_release"), 1);
        QVERIFY(fake().calls().contains("media_player_release"));
        QVERIFY(fake().calls().contains("libvlc_log_unset"));
        // The instance goes last, because the player and the log callback belong to it.
        QCOMPARE(fake().calls().last(), QStringLiteral("libvlc_release"));
    }

    void equalizerBeforeAnyStream()
    {
        Vlc4Controller c;
        // A failed lookup must not block a later one, which the second call with a valid folder
        // shows.
        QVERIFY(!c.loadEqualizerInfo("/nonexistent/vlc4"));
        QVERIFY(logged("vlc4 equalizer query lib load failed"));
        QVERIFY(c.loadEqualizerInfo(fakeVlc4Dir("full")));
        QCOMPARE(c.equalizerPresetNames(), QStringList({"Flat", "Classical", "Club"}));
        QCOMPARE(c.equalizerBandFrequencies(), QList<int>({31, 63, 16000}));
        // Names and frequencies come from the library's functions alone, so the settings page can
        // be filled without the cost of a libVLC instance.
        QVERIFY(!fake().calls().join('\n').contains("libvlc_new"));
        QVERIFY(c.initialize(fakeVlc4Dir("full"))); // reuses the table
        QVERIFY(fake().calls().join('\n').contains("libvlc_new"));
    }

    void teardown()
    {
        auto c = started("http://tv.example/film.mp4");
        QVERIFY(c);
        QSignalSpy stopped(c.get(), &Vlc4Controller::streamStopped);
        // The event is left in the queue on purpose: no event loop runs between here and the end
        // of the controller.
        fake().fire(Stopped, 0); // posted, not yet handled
        c->prepareDestroy();
        // Listeners are detached first of all that matters here, so libVLC can bring no further
        // events to a controller that is going away.
        QCOMPARE(fake().listeners(), 0);
        QVERIFY(fake().calls().contains("stop_async"));
        fake().reset();
        // After prepareDestroy the controller takes no more orders. A second call, a play or a new
        // url must not reach the library.
        c->prepareDestroy(); // once only
        c->play();
        c->loadUrl("http://tv.example/other.mp4", {});
        QVERIFY(fake().calls().isEmpty());
        // Stopping and releasing are separate steps. The player and its media live on after
        // prepareDestroy and are given up here.
        c->releasePlayer();
        QVERIFY(!c->mediaPlayer());
        QVERIFY(fake().calls().contains("media_player_release"));
        QVERIFY(fake().calls().contains("media_release(http://tv.example/film.mp4)"));
        c.reset(); // the posted event finds no controller
        // Runs the event loop so that the queued event would now be delivered if it were still
        // pending. It must be gone with its receiver and not reach freed memory.
        settle(50);
        QCOMPARE(stopped.size(), 0);
    }
};

QTEST_MAIN(TestVlc4Controller)
#include "tst_vlc4controller.moc"
