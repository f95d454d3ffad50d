// The player on the real libVLC 3 engine, on its own X server (Mesa's software
// OpenGL): a clip made at test time plays in a detail-page player, pauses,
// seeks, moves into a second top-level window and back the way the windows
// hand it over, and plays on with a fresh picture each time.
#include "platform/vlcpaths.h"
#include "player/engines/vlcoptions.h"
#include "player/engines/vlcvideowidget.h"
#include "player/player.h"
#include "player/overlays/playererroroverlay.h"
#include "player/playercontrolbar.h"
#include "player/videosurface.h"
#include "support/dummyaudio.h"
#include "support/videochecks.h"
#include "support/testclips.h"
#include "support/widgettestenv.h"
#include "theme/theme.h"

#include <QGuiApplication>
#include <QSignalSpy>
#include <QUrl>
#include <QVBoxLayout>
#include <QtTest>

using player::Player;

namespace {

// testsrc's colour bars: a live picture is not one flat colour.
bool looksLikeThePattern(const QImage &picture)
{
    if (picture.isNull())
        return false;
    const int y = picture.height() / 3;
    return picture.pixelColor(picture.width() / 4, y) != picture.pixelColor(picture.width() * 3 / 4, y);
}

} // namespace

class TestPlayerSmoke : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void playsPausesSeeksAndMovesBetweenWindows();
    void localFileGetsTheErrorCard_data();
    void localFileGetsTheErrorCard();

private:
    // The moves of the windows: freeze, hide the video, reparent and size,
    // appearance, unfreeze, show, then un-hide, re-seat, repaint, re-lay out.
    void moveInto(Player *p, QWidget *host, bool pip);

    orvanto::test::WidgetTestEnv m_env;
    orvanto::test::TestClips m_clips;
    orvanto::test::ClipServer m_served; // the engines play network addresses only
};

void TestPlayerSmoke::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server (runs under xvfb-run)");
    if (platform::systemVlcDir().isEmpty() || !m_clips.available())
        QSKIP("needs the system libVLC and the ffmpeg command");
    // The OpenGL path, on the X server's software renderer, which would get the CPU path.
    player::VlcVideoWidget::setSoftwareRendererAllowedForTests(true);
    theme::initialize();
    orvanto::test::useDummyAudioOutput();
}

// A playlist entry pointing at the disk or at libVLC's own commands: the real
// engine refuses it and the card says why; no picture is ever shown.
void TestPlayerSmoke::localFileGetsTheErrorCard_data()
{
    QTest::addColumn<bool>("asFileAddress");
    QTest::newRow("file address") << true;
    QTest::newRow("control command") << false;
}

void TestPlayerSmoke::localFileGetsTheErrorCard()
{
    QFETCH(bool, asFileAddress);
    const QString clip = m_clips.h264Mp4();
    QVERIFY(!clip.isEmpty());
    QWidget page;
    page.resize(640, 360);
    auto *p = new Player(Player::Config::detailPreset(), &page);
    p->setGeometry(page.rect());
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));

    QSignalSpy frames(p, &Player::framePresented);
    player::PlaybackContext c;
    c.url = asFileAddress ? QUrl::fromLocalFile(clip).toString() : QStringLiteral("vlc://quit");
    c.title = QStringLiteral("Local clip");
    c.kind = storage::MediaKind::Movie;
    p->play(c);
    QTRY_COMPARE_WITH_TIMEOUT(p->state(), Player::Error, 10000);
    QCOMPARE(p->errorOverlay()->title(), QStringLiteral("Could not play stream"));
    QVERIFY2(p->errorOverlay()->detail().contains(QLatin1String("not a network stream")),
             qPrintable(p->errorOverlay()->detail()));
    QVERIFY(!p->errorOverlay()->isHidden());
    if (asFileAddress)
        QVERIFY(!m_env.saveScreenshot(&page, QStringLiteral("player-refused-address")).isEmpty());
    QCoreApplication::processEvents();
    QCOMPARE(frames.count(), 0);
    QCOMPARE(p->state(), Player::Error);
}

void TestPlayerSmoke::moveInto(Player *p, QWidget *host, bool pip)
{
    p->setLayoutFrozen(true);
    p->setVideoHidden(true);
    p->setParent(host);
    if (host->layout())
        host->layout()->addWidget(p);
    else
        p->setGeometry(host->rect());
    p->setLayoutFrozen(false);
    p->setPipAppearance(pip);
    host->show();
    p->show();
    p->raise();
    p->setVideoHidden(false);
    p->reattachRender();
    p->repaintVideo();
    p->refreshLayout();
}

void TestPlayerSmoke::playsPausesSeeksAndMovesBetweenWindows()
{
    const QString clip = m_clips.h264Mp4Long();
    QVERIFY(!clip.isEmpty());

    QWidget page;
    page.resize(640, 360);
    auto *column = new QVBoxLayout(&page);
    column->setContentsMargins(0, 0, 0, 0);
    auto *p = new Player(Player::Config::detailPreset(), &page);
    column->addWidget(p);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));

    QSignalSpy states(p, &Player::playbackStateChanged);
    QSignalSpy frames(p, &Player::framePresented);
    player::PlaybackContext c;
    c.url = m_served.url(clip);
    c.title = QStringLiteral("Smoke clip");
    c.kind = storage::MediaKind::Movie;
    p->play(c);
    QCOMPARE(p->state(), Player::Connecting);
    QTRY_COMPARE_WITH_TIMEOUT(p->state(), Player::Playing, 15000);
    QCOMPARE(states.first().at(0).value<Player::PlaybackState>(), Player::Connecting);
    QTRY_VERIFY_WITH_TIMEOUT(frames.count() >= 5, 15000);
    auto *video = qobject_cast<player::VlcVideoWidget *>(p->surface()->videoWidget());
    QVERIFY(video);
    QVERIFY2(video->usesOpenGL(), "no OpenGL context on this X server");
    QTRY_VERIFY(video->gpuResourceGenerations() >= 1);
    QVERIFY(looksLikeThePattern(video->renderedPicture()));

    p->togglePause();
    QTRY_COMPARE_WITH_TIMEOUT(p->state(), Player::Paused, 5000);
    p->togglePause();
    QTRY_COMPARE_WITH_TIMEOUT(p->state(), Player::Playing, 5000);

    QTRY_VERIFY_WITH_TIMEOUT(p->duration() > 9, 5000);
    QSignalSpy seeks(p, &Player::userSeeked);
    emit p->controlBar()->seekReleased(5.0);
    QCOMPARE(seeks.count(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(p->position() >= 5.0, 5000);

    // Into a second top-level window and back: without shared contexts the
    // engine's OpenGL widget gets a new context each time and must make its
    // textures again; with them it keeps its own.
    QWidget other;
    other.resize(480, 270);
    int generations = video->gpuResourceGenerations();
    moveInto(p, &other, true);
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    frames.clear();
    QTRY_VERIFY_WITH_TIMEOUT(frames.count() >= 5, 10000);
    QVERIFY(orvanto::test::gpuResourcesFitTheMove([video] { return video->gpuResourceGenerations(); }, generations));
    QCOMPARE(p->surface()->videoWidget(), video); // the same engine and widget
    QCOMPARE(video->size(), other.size());
    QVERIFY(looksLikeThePattern(video->renderedPicture()));
    m_env.saveScreenshot(&other, QStringLiteral("player-smoke-second-window"));

    generations = video->gpuResourceGenerations();
    moveInto(p, &page, false);
    frames.clear();
    QTRY_VERIFY_WITH_TIMEOUT(frames.count() >= 5, 10000);
    QVERIFY(orvanto::test::gpuResourcesFitTheMove([video] { return video->gpuResourceGenerations(); }, generations));
    QCOMPARE(video->size(), page.size());
    const QImage picture = video->renderedPicture();
    QVERIFY(looksLikeThePattern(picture));
    picture.save(m_env.screenshotDir() + QStringLiteral("/player-smoke-picture.png"));
    m_env.saveScreenshot(&page, QStringLiteral("player-smoke-back-in-page"));
    QCOMPARE(p->state(), Player::Playing);

    p->stop();
    QTRY_COMPARE_WITH_TIMEOUT(p->state(), Player::Stopped, 5000);
    p->prepareForShutdown();
    p->stopForShutdown();
    p->shutdownEngine();
}

QTEST_MAIN(TestPlayerSmoke)
#include "tst_playersmoke.moc"
