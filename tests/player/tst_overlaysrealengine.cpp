// The cards fed with what the real libVLC 3 engine reports for a clip made
// with ffmpeg: two audio tracks, a subtitle track, H.264 video.

#include "platform/vlcpaths.h"
#include "player/engines/vlc3xengine.h"
#include "player/engines/vlcoptions.h"
#include "player/overlays/playertrackoverlay.h"
#include "player/overlays/streaminfooverlay.h"
#include "player/overlays/streaminfovalues.h"
#include "support/dummyaudio.h"
#include "support/logcapture.h"
#include "support/testclips.h"
#include "support/widgettestenv.h"
#include "theme/theme.h"

#include <QSignalSpy>
#include <QUrl>
#include <QtTest>

#include <memory>

using player::AudioTrack;
using player::SubtitleTrack;

// A single test slot runs the whole chain: a generated clip is played by the engine, the engine's
// signals fill the two cards, and a click on a card goes back to the engine. The checks compare
// the cards with the newest signal the spies hold, so engine and cards must agree.
class TestOverlaysRealEngine : public QObject {
    Q_OBJECT
    orvanto::test::WidgetTestEnv m_env;
    orvanto::test::TestClips m_clips;
    orvanto::test::ClipServer m_served; // the engines play network addresses only
    std::unique_ptr<orvanto::test::LogCapture> m_log;

private slots:
    void initTestCase()
    {
        // A skip here makes QtTest leave out the test slot as well, so a machine without the
        // library or the command reports a skip and not a failure.
        if (platform::systemVlcDir().isEmpty())
            QSKIP("no system libVLC");
        if (!m_clips.available())
            QSKIP("no ffmpeg command");
        // Created after both skips, so m_log can still be null in cleanupTestCase(), where reset()
        // on an empty pointer does nothing.
        m_log = std::make_unique<orvanto::test::LogCapture>();
        m_env.resetSettings();
        theme::initialize();
        orvanto::test::useDummyAudioOutput();
    }
    void cleanupTestCase() { m_log.reset(); }

    void cardsShowTheEnginesValues()
    {
        const QString clip = m_clips.twoAudioMkv();
        QVERIFY(!clip.isEmpty());
        QWidget host;
        host.resize(1280, 720);
        // The engine and both cards are children of host, which sits on the stack, so they are
        // destroyed with it and need no delete here.
        auto *engine = new player::Vlc3Engine(&host);
        engine->castingAllowed = false;
        engine->widget()->setGeometry(host.rect());
        auto *tracks = new player::PlayerTrackOverlay(&host);
        auto *info = new player::StreamInfoOverlay(&host);
        // Wired as the player wires them.
        connect(engine, &player::IVideoEngine::audioTracksChanged, tracks, &player::PlayerTrackOverlay::setAudioTracks);
        connect(engine, &player::IVideoEngine::subtitleTracksChanged, tracks, &player::PlayerTrackOverlay::setSubtitleTracks);
        connect(engine, &player::IVideoEngine::trackDetailsChanged, info, &player::StreamInfoOverlay::setTrackDetails);
        connect(tracks, &player::PlayerTrackOverlay::audioTrackSelected, engine, &player::IVideoEngine::setAudioTrack);
        // The spies are attached before initialize() and open(), so the first reports are recorded
        // too.
        QSignalSpy audio(engine, &player::IVideoEngine::audioTracksChanged);
        QSignalSpy subs(engine, &player::IVideoEngine::subtitleTracksChanged);
        QSignalSpy details(engine, &player::IVideoEngine::trackDetailsChanged);
        QSignalSpy stats(engine, &player::IVideoEngine::statsChanged);
        host.show();
        QVERIFY(engine->initialize());
        info->setSource(1, "Two audio tracks", m_served.url(clip));
        engine->open(m_served.url(clip), {});

        // Tracks may be reported in several steps, so the newest report is polled until it holds
        // both audio tracks. This first wait also covers opening the clip, hence 10 seconds.
        QTRY_VERIFY_WITH_TIMEOUT(!audio.isEmpty() && audio.last().at(0).value<QList<AudioTrack>>().size() == 2, 10000);
        QTRY_VERIFY(!subs.isEmpty() && subs.last().at(0).value<QList<SubtitleTrack>>().size() == 1);
        // Four tracks in all: one video, two audio and one subtitle.
        QTRY_VERIFY(!details.isEmpty() && details.last().at(0).value<player::StreamTracks>().size() == 4);
        engine->refreshStats();
        QTRY_VERIFY(std::any_of(stats.cbegin(), stats.cend(),
                                [](const QList<QVariant> &a) { return a.at(0).value<player::StatsSnapshot>().valid; }));

        // Track chooser: both audio tracks, one current; "Disable" and the subtitle.
        tracks->fitToArea(host.size());
        tracks->move((host.width() - tracks->width()) / 2, (host.height() - tracks->height()) / 2);
        tracks->openTab(0);
        QCOMPARE(tracks->rows().size(), 2);
        const QList<AudioTrack> reported = audio.last().at(0).value<QList<AudioTrack>>();
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(tracks->rows().at(i)->text(),
                     player::PlayerTrackOverlay::trackText(reported.at(i).name, reported.at(i).label, i + 1));
            QCOMPARE(tracks->rows().at(i)->isCurrent(), reported.at(i).current);
        }
        // The single subtitle track gives two rows, since "Disable" comes first.
        QCOMPARE(tracks->rows(1).size(), 2);
        QCOMPARE(tracks->rows(1).at(0)->text(), QString("Disable"));
        QCoreApplication::processEvents();
        m_env.saveScreenshot(&host, "overlay-tracks-real-engine");

        // A pick reaches the engine, whose next report marks the row.
        const int other = reported.at(0).current ? 1 : 0;
        QTest::mouseClick(tracks->rows().at(other), Qt::LeftButton);
        QTRY_VERIFY(audio.last().at(0).value<QList<AudioTrack>>().at(other).current);
        // No second wait is needed: the card was connected before the spy, and Qt calls slots in
        // connection order.
        QVERIFY(tracks->rows().at(other)->isCurrent());

        // Stream information: the first video and audio track and the statistics.
        info->setStats(std::find_if(stats.crbegin(), stats.crend(), [](const QList<QVariant> &a) {
                           return a.at(0).value<player::StatsSnapshot>().valid;
                       })->at(0).value<player::StatsSnapshot>());
        info->setPlaybackState(2);
        const player::StreamTracks streams = details.last().at(0).value<player::StreamTracks>();
        // The expected channel and sample rate texts are built from the reported track, so the
        // test doesn't depend on the numbers the encoder chose.
        const auto firstAudio = std::find_if(streams.cbegin(), streams.cend(), [](const player::TrackInfo &t) { return t.type == 0; });
        QCOMPARE(info->valueText(1), QString("Movie"));
        QCOMPARE(info->valueText(3), QString("320x240"));
        QCOMPARE(info->valueText(4), QString("4:3"));
        QCOMPARE(info->valueText(5), QString("25 FPS"));
        // Only the digits are matched, so "H264" and "H.264" would both pass.
        QVERIFY(info->valueText(6).contains("264", Qt::CaseInsensitive));
        QVERIFY(info->valueText(7) != "-");
        QCOMPARE(info->valueText(8), player::formatChannels(firstAudio->channels));
        QCOMPARE(info->valueText(9), player::formatSampleRate(firstAudio->sampleRate));
        QVERIFY(info->valueText(9).endsWith(" kHz"));
        QVERIFY(info->valueText(18) != "-"); // bytes were read
        // The chooser goes away first, so that the second screenshot shows the information card
        // alone.
        tracks->dismiss();
        info->fitToArea(host.size());
        info->move((host.width() - info->width()) / 2, (host.height() - info->height()) / 2);
        info->open();
        QCoreApplication::processEvents();
        m_env.saveScreenshot(&host, "overlay-streaminfo-real-engine");
        engine->shutdown();
    }
};

QTEST_MAIN(TestOverlaysRealEngine)
#include "tst_overlaysrealengine.moc"
