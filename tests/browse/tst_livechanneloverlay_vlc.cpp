// The channel card over a live channel that the real libVLC 3 engine plays
// from the local panel's live path. Headless, the engine draws its picture
// inside the widget tree, so a grab of the player shows card and video together.
#include "ovui/browse/livechanneldelegate.h"
#include "ovui/browse/livechanneloverlay.h"
#include "ovui/kit/panechrome.h"
#include "platform/vlcpaths.h"
#include "player/engines/vlcvideowidget.h"
#include "player/player.h"
#include "player/videosurface.h"
#include "storage/storagefixture.h"
#include "support/dummyaudio.h"
#include "support/localpanel.h"
#include "support/widgettestenv.h"
#include "theme/theme.h"

#include <QDateTime>
#include <QFile>
#include <QPropertyAnimation>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;
using namespace orvanto::test;
using player::Player;

namespace {

// Mean grey of a block of the image.
double meanGrey(const QImage &image, const QRect &block)
{
    // QRect's bottom and right are inclusive, so both loops use <=. With a step of 2, a block 80
    // pixels high gives 40 sampled rows.
    double sum = 0;
    int n = 0;
    for (int y = block.top(); y <= block.bottom(); y += 2)
        for (int x = block.left(); x <= block.right(); x += 2, ++n)
            sum += qGray(image.pixel(x, y));
    // An empty block samples nothing, and returning 0 avoids dividing by zero.
    return n ? sum / n : 0;
}

// testsrc2 is a busy picture: a block of it is never one flat colour.
bool looksLikeVideo(const QImage &image, const QRect &block)
{
    // The set keeps each colour once, so its size is the number of distinct colours among every
    // fourth pixel of every fourth row.
    QSet<QRgb> colours;
    for (int y = block.top(); y <= block.bottom(); y += 4)
        for (int x = block.left(); x <= block.right(); x += 4)
            colours.insert(image.pixel(x, y));
    return colours.size() >= 8;
}

} // namespace

// The store members used below, m_db and m_raw, and openStore and closeStore are inherited from
// StoreFixture.
class TstLiveChannelOverlayVlc : public QObject, public StoreFixture {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void slidesInOverThePicture_data();
    void slidesInOverThePicture();

private:
    std::unique_ptr<WidgetTestEnv> m_widgetEnv;
    std::unique_ptr<LocalPanel> m_panel;
};

void TstLiveChannelOverlayVlc::initTestCase()
{
    // A skip here makes Qt Test pass over the data rows too, but cleanupTestCase still runs.
    if (platform::systemVlcDir().isEmpty())
        QSKIP("no system libVLC");
    if (!QFile::exists(QStringLiteral(ORVANTO_TEST_CLIPS_DIR "/live.ts")))
        QSKIP("no clips (ffmpeg missing or the fixture did not run)");
    m_widgetEnv = std::make_unique<WidgetTestEnv>();
    m_widgetEnv->resetSettings();
    theme::initialize();
    useDummyAudioOutput();
    m_panel = std::make_unique<LocalPanel>();
    // The user and password must match the ones in the path of the live URL that the test plays.
    m_panel->setCredentials(u"viewer"_s, u"s3cret"_s);
    QVERIFY(m_panel->start(HttpTestServer::ThreadMode::OwnThread));
    m_panel->setMediaFiles(QStringLiteral(ORVANTO_TEST_CLIPS_DIR "/live.ts"),
                           QStringLiteral(ORVANTO_TEST_CLIPS_DIR "/movie.mp4"));
}

void TstLiveChannelOverlayVlc::cleanupTestCase()
{
    // Null when initTestCase skipped early; resetting an empty unique_ptr does nothing.
    m_panel.reset();
    // The last data row leaves the dark theme set.
    theme::setThemeKey(u"light"_s);
}

void TstLiveChannelOverlayVlc::slidesInOverThePicture_data()
{
    QTest::addColumn<QString>("themeKey");
    QTest::newRow("light") << u"light"_s;
    QTest::newRow("dark") << u"dark"_s;
}

void TstLiveChannelOverlayVlc::slidesInOverThePicture()
{
    // Runs once per theme row, and each run opens and closes its own store.
    QFETCH(QString, themeKey);
    theme::setThemeKey(themeKey);
    QVERIFY(openStore(u"overlayvlc"_s));
    m_raw->category(1001, u"live"_s, u"News"_s, 1);
    for (int id = 1; id <= 6; ++id) {
        m_raw->live(id, u"Channel %1"_s.arg(id), id, u"ch%1.tv"_s.arg(id));
        m_raw->link(u"live"_s, id, 1001);
    }
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    // The programme runs from 15 minutes ago to 15 minutes ahead, so it is on air throughout the
    // test. Its key, ch2.tv, is the one the loop gave channel 2.
    m_raw->programme(u"ch2.tv"_s, now - 900, now + 900, u"Evening News"_s);

    QWidget page;
    page.resize(960, 540);
    auto *column = new QVBoxLayout(&page);
    column->setContentsMargins(0, 0, 0, 0);
    auto *p = new Player(Player::Config::livePreset(), &page);
    column->addWidget(p);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));

    // Attached before play() so that the first frames are counted too.
    QSignalSpy frames(p, &Player::framePresented);
    player::PlaybackContext c;
    c.url = m_panel->url(u"/live/viewer/s3cret/2.ts"_s).toString();
    c.title = u"Channel 2"_s;
    c.kind = storage::MediaKind::Live;
    p->play(c);
    QTRY_COMPARE_WITH_TIMEOUT(p->state(), Player::Playing, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(frames.count() >= 5, 20000);
    // The cast gives null for any other widget class, so the check proves that the VLC widget is
    // drawing.
    auto *video = qobject_cast<player::VlcVideoWidget *>(p->surface()->videoWidget());
    QVERIFY(video);

    // As the live pane opens it: the player's own cards close, its chrome fades.
    auto *overlay = new ovui::LiveChannelOverlay(m_db.get(), p);
    QSignalSpy activated(overlay, &ovui::LiveChannelOverlay::channelActivated);
    p->closeOverlays();
    p->setExternalOverlayActive(true);
    // The overlay takes the store's local category id, so 1001 is translated first. The 2 is the
    // channel already playing.
    overlay->open(2, m_raw->categoryLocalId(1001, u"live"_s), u"News"_s);
    // No event loop has run since open(), so the card must still sit just past the player's right
    // edge.
    QCOMPARE(overlay->slideAnimation()->state(), QAbstractAnimation::Running);
    QCOMPARE(overlay->x(), p->width());
    // Half-way in, the picture keeps coming under the moving card.
    QTRY_VERIFY(overlay->x() < p->width() - overlay->width() / 2);
    // Baseline for the check after the slide: if 20 frames were counted here, the count must reach
    // 23.
    const int during = int(frames.count());
    QTRY_COMPARE(overlay->slideAnimation()->state(), QAbstractAnimation::Stopped);
    QCOMPARE(overlay->geometry(), overlay->panelGeometry());
    QTRY_VERIFY_WITH_TIMEOUT(frames.count() >= during + 3, 10000);
    QTRY_COMPARE(overlay->channelDelegate()->activeXtreamId(), 2);
    QCOMPARE(overlay->channelList()->count(), 6);
    // Rows count from zero, so item 1 is channel 2, the one with a programme.
    QCOMPARE(overlay->channelList()->item(1)->data(ovui::LiveChannelDelegate::NowTitleRole).toString(),
             u"Evening News"_s);

    const QString path = m_widgetEnv->saveScreenshot(p, u"browse_channel_overlay_over_video_"_s + themeKey);
    QVERIFY(!path.isEmpty());
    const QImage shot = QImage(path).convertToFormat(QImage::Format_RGB32);
    // The engine's picture without the card. The equal sizes checked next let one rectangle
    // address the same area in both images.
    const QImage picture = video->renderedPicture();
    QCOMPARE(shot.size(), p->size());
    QCOMPARE(picture.size(), p->size());
    // Left of the card: the video itself.
    const QRect card = overlay->geometry();
    // Leaves 40 pixels free on either side: with the card's left edge at 600, the block spans x 40
    // to 559.
    const QRect beside(40, 120, card.left() - 80, 200);
    QVERIFY(looksLikeVideo(shot, beside));
    // Under the card below its rows: the video darkened by the card, not hidden.
    const QRect under(card.left() + 40, card.bottom() - 120, card.width() - 80, 80);
    // The two images are taken one after the other and the video may move on between them, so
    // block means are compared instead of pixels.
    const double shown = meanGrey(shot, under);
    const double bare = meanGrey(picture, under);
    // With a bare mean of 120, the covered block must stay below 60, yet above 0.5 to show that
    // some picture comes through.
    QVERIFY2(shown < bare * 0.5, qPrintable(u"card %1, video %2"_s.arg(shown).arg(bare)));
    QVERIFY2(shown > 0.5, "the card hides the video entirely");

    // A pick plays on at once; the card stays over the picture.
    QTest::mouseClick(overlay->channelList()->viewport(), Qt::LeftButton, {},
                      overlay->channelList()->visualItemRect(overlay->channelList()->item(4)).center());
    QCOMPARE(activated.count(), 1);
    // Item 4, counted from zero, is channel 5; the signal carries its row as the first argument.
    QCOMPARE(activated.at(0).at(0).value<storage::ContentRow>().xtreamId, 5);
    QVERIFY(overlay->isOpen());

    QSignalSpy closed(overlay, &ovui::LiveChannelOverlay::closed);
    QTest::keyClick(overlay, Qt::Key_Escape);
    QTRY_COMPARE(closed.count(), 1);
    // Undoes the call made before the overlay opened.
    p->setExternalOverlayActive(false);
    p->stop();
    p->shutdownEngine();
    QVERIFY(closeStore());
}

QTEST_MAIN(TstLiveChannelOverlayVlc)
#include "tst_livechanneloverlay_vlc.moc"
