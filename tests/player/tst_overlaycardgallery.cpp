// Screenshots of the track, stream information, cast and video settings cards
// in their states over a still, at the window scale and the full-screen scale,
// in a dark and a light theme.

#include "ovui/kit/tabbar.h"
#include "cardsamples.h"
#include "overlaystage.h"
#include "player/overlays/castoverlay.h"
#include "player/overlays/playertrackoverlay.h"
#include "player/overlays/streaminfooverlay.h"
#include "player/overlays/videosettingsoverlay.h"
#include "support/fakevideoengine.h"
#include "support/widgettestenv.h"
#include "theme/theme.h"

#include <QtTest>

using namespace player;

namespace {

// grab() renders the pattern widget without showing it, so its size has to be set first.
QImage still(const QSize &size)
{
    orvanto::test::TestPatternWidget pattern;
    pattern.resize(size);
    return pattern.grab().toImage();
}

// Uses the card's current size, so the card must be fitted to the area before this call. Raising
// it puts it above its siblings.
void centre(QWidget *card, const QSize &area)
{
    card->move((area.width() - card->width()) / 2, (area.height() - card->height()) / 2);
    card->raise();
}

// Fixed figures keep the screenshots repeatable, and they agree with each other: 45210 displayed
// and 12 lost pictures make 45222 decoded, and 734003200 bytes are 700 MiB.
StatsSnapshot stats()
{
    StatsSnapshot s;
    s.valid = true;
    s.inputBitrate = 0.62f;
    s.demuxBitrate = 0.58f;
    s.readBytes = 734003200;
    s.displayedPictures = 45210;
    s.lostPictures = 12;
    s.decodedVideo = 45222;
    s.decodedAudio = 70650;
    s.lostAudioBuffers = 1;
    s.demuxCorrupted = 2;
    s.bufferingPercent = 100;
    return s;
}

} // namespace

// Takes each row of theme and scale through four cards in turn, on one stage. The only check is
// that each screenshot was saved; how it looks is left to the person viewing it.
class TestOverlayCardGallery : public QObject {
    Q_OBJECT
    orvanto::test::WidgetTestEnv m_env;

    void shoot(QWidget *stage, const QString &name)
    {
        // Lets pending show, layout and paint work run before the grab; the second pass can pick
        // up what the first one queued.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        const QString path = m_env.saveScreenshot(stage, name);
        // A failure here returns from shoot only, so cards() carries on with the next picture
        // while the row is marked as failed.
        QVERIFY2(!path.isEmpty(), qPrintable(name));
    }

private slots:
    void initTestCase()
    {
        m_env.resetSettings();
        theme::initialize();
    }

    void cards_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<double>("scale");
        // Gives four rows, named such as dark-1 and light-1.1.
        for (const char *t : {"dark", "light"})
            for (double s : {1.0, 1.1})
                QTest::newRow(qPrintable(QString("%1-%2").arg(t).arg(s))) << QString(t) << s;
    }
    void cards()
    {
        QFETCH(QString, theme);
        QFETCH(double, scale);
        // The theme is set before any card is built. The local variable does not hide the
        // namespace, because a name before :: is looked up only among namespaces, types and
        // templates.
        theme::setThemeKey(theme);
        // The scale picks the stage: 1.1 goes with 1920 by 1080 and the suffix s110, 1.0 with 1280
        // by 720 and s100.
        const QSize area = scale > 1 ? QSize(1920, 1080) : QSize(1280, 720);
        const QString suffix = QString("%1-s%2").arg(theme).arg(scale > 1 ? "110" : "100");
        // The stage owns the cards created below and deletes them when the row ends. Each card is
        // dismissed before the next is made, so a picture holds only one.
        orvanto::test::PlayerStandIn stage(area);
        stage.still = still(area);
        stage.show();

        auto *track = new PlayerTrackOverlay(&stage);
        track->setUiScale(scale);
        // The entries cover a code in both text fields, a description alone and no text at all.
        track->setAudioTracks({{1, "eng", "eng", true}, {2, "", "Director's commentary", false}, {3, "", "", false}});
        track->setSubtitleTracks({{4, "fre", "fre", false}, {5, "A very long subtitle track name that will not fit in the row at all", "", true}});
        track->fitToArea(area);
        centre(track, area);
        track->openTab(0);
        shoot(&stage, "overlay-tracks-audio-" + suffix);
        track->openTab(1);
        shoot(&stage, "overlay-tracks-subtitles-" + suffix);
        track->dismiss();

        auto *info = new StreamInfoOverlay(&stage);
        info->setUiScale(scale);
        info->setSource(0, "BBC One HD", "http://panel.example:8080/live/alice/hunter2/101.ts?username=alice&password=hunter2");
        info->setTrackDetails(orvanto::test::sampleTracks(6));
        info->setStats(stats());
        info->setPlaybackState(4);
        info->setBufferPercent(42.4f);
        info->fitToArea(area);
        centre(info, area);
        info->open();
        shoot(&stage, "overlay-streaminfo-" + suffix);
        // The card is still open, so this also shows that it can be refitted in place.
        info->fitToArea(QSize(360, 200)); // picture-in-picture: the whole area
        info->move(0, 0);
        shoot(&stage, "overlay-streaminfo-expanded-" + suffix);
        info->dismiss();

        auto *cast = new CastOverlay(&stage);
        cast->setUiScale(scale);
        cast->fitToArea(area);
        centre(cast, area);
        cast->open();
        // This has to come before setDevices, as it pictures the card with no device found yet.
        shoot(&stage, "overlay-cast-searching-" + suffix);
        cast->setDevices({"Living room TV", "Bedroom", "Kitchen speaker display"});
        cast->setConnectedDevice("Living room TV");
        shoot(&stage, "overlay-cast-devices-" + suffix);
        cast->dismiss();

        auto *settings = new VideoSettingsOverlay(&stage);
        settings->setUiScale(scale);
        settings->setAspectRatio("16:9");
        settings->setCrop("fill");
        settings->setVideoAdjust({{2, 1.25}, {4, 0.6}});
        settings->setDeinterlace(1, "yadif");
        settings->setEqualizerPresetNames({"Default", "Classical", "Club", "Dance"});
        settings->setEqualizerBandFrequencies({60, 170, 310, 600, 1000, 3000, 6000, 12000, 14000, 16000});
        // The ten gains line up with the ten band frequencies above.
        settings->setEqualizerState(true, 4.5f, {6, 4, 2, 0, -2, -4, -2, 0, 3, 8});
        // With four preset names set, -1 is outside their indexes 0 to 3.
        settings->setEqualizerPreset(-1);
        settings->fitToArea(area);
        centre(settings, area);
        settings->show();
        // The names only label the files; their order must follow the order of the tabs, since i
        // selects the tab.
        const QStringList pages{"aspect", "picture", "deinterlace", "equalizer"};
        for (int i = 0; i < pages.size(); ++i) {
            settings->tabBar()->setCurrentIndex(i, false);
            // The saved notice is raised on the equalizer page alone, so the first three pictures
            // are taken before it.
            if (i == 3)
                settings->showSaved();
            shoot(&stage, QString("overlay-videosettings-%1-%2").arg(pages.at(i), suffix));
        }
        settings->dismiss();
    }

    // The last row leaves the light theme set, so the key is put back.
    void cleanupTestCase() { theme::setThemeKey("dark"); }
};

QTEST_MAIN(TestOverlayCardGallery)
#include "tst_overlaycardgallery.moc"
