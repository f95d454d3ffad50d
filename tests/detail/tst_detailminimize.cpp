// A minimised detail page on real libVLC 3 with a silent audio output: the
// episode keeps playing while no picture is drawn, and restoring brings the
// picture back. A player that sits in the picture-in-picture window keeps its
// picture while the page is minimised.
#include "detailfixture.h"

#include "ovui/detail/compactheader.h"
#include "ovui/detail/detailcontentpanel.h"
#include "ovui/detail/episodecard.h"
#include "ovui/detail/seriespanel.h"
#include "platform/vlcpaths.h"
#include "player/engines/videoframe.h"
#include "player/engines/vlcvideowidget.h"
#include "player/player.h"
#include "player/videosurface.h"
#include "player/windows/pipwindow.h"
#include "support/dummyaudio.h"

#include <QBoxLayout>
#include <QMutexLocker>

using namespace orvanto::test;

namespace {

// Plays a series episode through a real engine inside a detail page and checks when minimising the
// page hides the video. Both tests get their player from playFirstEpisode() and reach the widget
// through videoOf(), which yields null without a surface or with another kind of video widget.
// They then compare two views of the same thing: pictureHidden() reads the flag in the widget's
// frame store, and showsPicture() looks at the pixels really drawn. Playback is stopped before the
// engine is shut down at the end of a test.
player::VlcVideoWidget *videoOf(player::Player *p)
{
    return p->surface() ? qobject_cast<player::VlcVideoWidget *>(p->surface()->videoWidget()) : nullptr;
}

bool pictureHidden(player::VlcVideoWidget *video)
{
    // The store pointer is declared before the lock, so the mutex is released before this
    // reference to the store is dropped.
    const std::shared_ptr<player::VideoFrameStore> store = video->frameStore();
    QMutexLocker lock(&store->mutex);
    return store->hidden;
}

// The test pattern has colour bars: the left and right quarters differ.
bool showsPicture(player::VlcVideoWidget *video)
{
    const QImage picture = video->renderedPicture();
    if (picture.isNull())
        return false;
    // For a 640x360 picture this compares the pixels (160, 120) and (480, 120). A picture of one
    // plain colour gives equal pixels and counts as no picture.
    const int y = picture.height() / 3;
    return picture.pixelColor(picture.width() / 4, y) != picture.pixelColor(picture.width() * 3 / 4, y);
}

} // namespace

class TstDetailMinimize : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void soundGoesOnPictureComesBack();
    void pictureInPictureKeepsItsVideo();

private:
    player::Player *playFirstEpisode();

    DetailFixture m_f;
};

void TstDetailMinimize::initTestCase()
{
    if (platform::systemVlcDir().isEmpty())
        QSKIP("no system libVLC");
    if (!QFile::exists(QStringLiteral(ORVANTO_TEST_CLIPS_DIR "/movie.mp4")))
        QSKIP("no clips (ffmpeg missing or the fixture did not run)");
    QVERIFY(m_f.start());
    m_f.panel->setMediaFiles(QStringLiteral(ORVANTO_TEST_CLIPS_DIR "/live.ts"),
                             QStringLiteral(ORVANTO_TEST_CLIPS_DIR "/movie.mp4"));
}

void TstDetailMinimize::cleanupTestCase()
{
    m_f.stop();
}

// Gives null on a timeout or missing content instead of using QVERIFY, whose bare return does not
// compile in a function with a result. The caller verifies the pointer.
player::Player *TstDetailMinimize::playFirstEpisode()
{
    m_f.makePage(QStringLiteral("dark"));
    useDummyAudioOutput(); // after the settings were reset, before the engine starts
    m_f.page->openSeries(m_f.seriesRow(1));
    if (!QTest::qWaitFor([this] { return m_f.showsContent(); }, 10000))
        return nullptr;
    // The empty check has to come before first(), which must not be called on an empty list.
    auto *series = m_f.page->contentPanel()->findChild<ovui::DetailSeriesPanel *>();
    if (!series || series->seasonKeys().isEmpty())
        return nullptr;
    ovui::DetailEpisodeCard *card = series->cards(series->seasonKeys().first()).first();
    QTest::mouseClick(card, Qt::LeftButton, {}, QPoint(card->width() / 2, 40));
    player::Player *p = m_f.page->player();
    // The state alone does not show that time moves, so the position must have passed half a
    // second too.
    if (!QTest::qWaitFor([p] { return p->state() == player::Player::Playing && p->position() > 0.5; }, 20000))
        return nullptr;
    return p;
}

void TstDetailMinimize::soundGoesOnPictureComesBack()
{
    player::Player *p = playFirstEpisode();
    QVERIFY(p);
    player::VlcVideoWidget *video = videoOf(p);
    QVERIFY(video);
    QTRY_VERIFY_WITH_TIMEOUT(showsPicture(video), 10000);

    m_f.page->setMinimized(true);
    // Read without waiting: setMinimized() has to set the flag before it returns.
    QVERIFY(pictureHidden(video));
    auto *pill = qobject_cast<ovui::DetailCompactHeader *>(m_f.page->compactHeader());
    QVERIFY(pill && pill->isVisible());
    // Playing on without a picture: the position moves on, nothing is drawn.
    const double at = p->position();
    QTRY_VERIFY_WITH_TIMEOUT(p->position() > at + 1.5, 10000);
    QCOMPARE(p->state(), player::Player::Playing);
    QVERIFY(!showsPicture(video));
    QVERIFY(!m_f.env->saveScreenshot(m_f.page->compactHeader(), QStringLiteral("detailminimize-pill")).isEmpty());

    // The spy starts before the restore, so frames presented during setMinimized(false) count as
    // well.
    QSignalSpy frames(video, &player::VlcVideoWidget::framePresented);
    m_f.page->setMinimized(false);
    QVERIFY(!pictureHidden(video));
    QTRY_VERIFY_WITH_TIMEOUT(frames.count() >= 3, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(showsPicture(video), 10000);
    QCOMPARE(p->state(), player::Player::Playing);
    QVERIFY(!m_f.env->saveScreenshot(m_f.window.get(), QStringLiteral("detailminimize-restored")).isEmpty());
    m_f.page->stopPlayback();
    p->shutdownEngine();
}

void TstDetailMinimize::pictureInPictureKeepsItsVideo()
{
    player::Player *p = playFirstEpisode();
    QVERIFY(p);
    player::VlcVideoWidget *video = videoOf(p);
    QVERIFY(video);
    player::PipWindow pip;
    // Back into the page before the window goes, whatever the outcome.
    struct BackHome {
        player::Player *p;
        QWidget *host;
        player::PipWindow *pip;
        ~BackHome()
        {
            // The struct is declared after the window and so destroyed first: the window still
            // exists when its content is taken out, even if a failed check returns early.
            pip->setContent(nullptr);
            p->setParent(host);
            if (auto *box = qobject_cast<QBoxLayout *>(host->layout()))
                box->insertWidget(0, p, 0, Qt::AlignHCenter | Qt::AlignTop);
            p->show();
        }
    } home{p, p->parentWidget(), &pip};
    p->setParent(&pip);
    pip.setContent(p);
    // QWidget::setParent() hides the widget, so it has to be shown again after each move.
    p->show();
    pip.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pip));

    m_f.page->setMinimized(true);
    QVERIFY(!pictureHidden(video));
    // Created after minimising, so the three frames counted here were presented while the page was
    // minimised.
    QSignalSpy frames(video, &player::VlcVideoWidget::framePresented);
    QTRY_VERIFY_WITH_TIMEOUT(frames.count() >= 3, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(showsPicture(video), 10000);
    m_f.page->setMinimized(false);
    QVERIFY(!pictureHidden(video));
    m_f.page->stopPlayback();
    p->shutdownEngine();
}

QTEST_MAIN(TstDetailMinimize)
#include "tst_detailminimize.moc"
