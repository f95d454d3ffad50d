// The player on the real libVLC 3 engine carried into the picture-in-picture
// window and the full-screen window and back, on its own X server (Mesa's
// software OpenGL). Without shared contexts each move costs the engine's
// OpenGL widget its context; the picture must come back every time, from the
// same engine.
#include "platform/vlcpaths.h"
#include "player/engines/vlcoptions.h"
#include "player/engines/vlcvideowidget.h"
#include "player/videosurface.h"
#include "support/dummyaudio.h"
#include "support/videochecks.h"
#include "support/testclips.h"
#include "support/widgettestenv.h"
#include "theme/theme.h"
#include "windowhandover.h"

#include <QGuiApplication>
#include <QSignalSpy>
#include <QUrl>
#include <QtTest>

using player::Player;

class TestWindowSmoke : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void pictureSurvivesEveryWindow();

private:
    // Frames flow again, the widget's textures fit the move, and it shows testsrc's bars.
    void expectFreshPicture(Player *p, int generationsBefore, const QSize &size, const QString &shot);

    orvanto::test::WidgetTestEnv m_env;
    orvanto::test::TestClips m_clips;
    orvanto::test::ClipServer m_served; // the engines play network addresses only
};

void TestWindowSmoke::initTestCase()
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

void TestWindowSmoke::expectFreshPicture(Player *p, int generationsBefore, const QSize &size, const QString &shot)
{
    auto *video = qobject_cast<player::VlcVideoWidget *>(p->surface()->videoWidget());
    QVERIFY(video);
    QSignalSpy frames(p, &Player::framePresented);
    QTRY_VERIFY_WITH_TIMEOUT(frames.count() >= 5, 10000);
    QVERIFY(orvanto::test::gpuResourcesFitTheMove([video] { return video->gpuResourceGenerations(); },
                                                  generationsBefore));
    QTRY_COMPARE(video->size(), size);
    const QImage picture = video->renderedPicture();
    QVERIFY(!picture.isNull());
    const int y = picture.height() / 3;
    QVERIFY(picture.pixelColor(picture.width() / 4, y) != picture.pixelColor(picture.width() * 3 / 4, y));
    picture.save(m_env.screenshotDir() + QLatin1Char('/') + shot + QStringLiteral(".png"));
    QCOMPARE(p->state(), Player::Playing);
}

void TestWindowSmoke::pictureSurvivesEveryWindow()
{
    const QString clip = m_clips.h264Mp4Long();
    QVERIFY(!clip.isEmpty());
    orvanto::test::HandOverPage rig(Player::Config::detailPreset());
    rig.page.resize(640, 360);
    rig.page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&rig.page));
    Player *p = rig.player;

    player::PlaybackContext c;
    c.url = m_served.url(clip);
    c.title = QStringLiteral("Window smoke clip");
    c.kind = storage::MediaKind::Movie;
    p->play(c);
    QTRY_COMPARE_WITH_TIMEOUT(p->state(), Player::Playing, 15000);
    auto *video = qobject_cast<player::VlcVideoWidget *>(p->surface()->videoWidget());
    QVERIFY(video);
    QVERIFY2(video->usesOpenGL(), "no OpenGL context on this X server");
    QTRY_VERIFY(video->gpuResourceGenerations() >= 1);

    player::PipWindow pip;
    int generations = video->gpuResourceGenerations();
    rig.intoPip(&pip);
    QVERIFY(QTest::qWaitForWindowExposed(&pip));
    expectFreshPicture(p, generations, pip.size(), "window-smoke-pip");
    QVERIFY(!m_env.saveScreenshot(&pip, "window-smoke-pip-window").isEmpty());

    generations = video->gpuResourceGenerations();
    rig.outOfPip(&pip);
    expectFreshPicture(p, generations, p->size(), "window-smoke-back-from-pip");

    auto *full = new player::FullscreenWindow;
    generations = video->gpuResourceGenerations();
    rig.intoFullscreen(full);
    QVERIFY(QTest::qWaitForWindowExposed(full));
    expectFreshPicture(p, generations, full->size(), "window-smoke-fullscreen");

    generations = video->gpuResourceGenerations();
    rig.outOfFullscreen(full);
    delete full;
    expectFreshPicture(p, generations, p->size(), "window-smoke-back-from-fullscreen");
    QCOMPARE(p->surface()->videoWidget(), video); // one engine, one widget throughout

    p->prepareForShutdown();
    p->stopForShutdown();
    p->shutdownEngine();
}

QTEST_MAIN(TestWindowSmoke)
#include "tst_windowsmoke.moc"
