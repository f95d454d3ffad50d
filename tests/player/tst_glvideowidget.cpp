// The video widget's OpenGL path with the real libVLC, on its own X server
// (Mesa's software OpenGL): colour conversion in the shader, chrome drawn over
// the picture, and moves into other top-level windows, checked on the screen,
// with the contexts shared or not.

#include "platform/vlcpaths.h"
#include "player/engines/vlc3xengine.h"
#include "player/engines/vlcoptions.h"
#include "support/dummyaudio.h"
#include "support/videochecks.h"
#include "support/testclips.h"
#include "support/widgettestenv.h"

#include <QDir>
#include <QGuiApplication>
#include <QOpenGLWidget>
#include <QPainter>
#include <QSignalSpy>
#include <QUrl>
#include <QWidget>
#include <QtTest>

namespace {

using orvanto::test::nearRgb;

// A wait for frames or the screen: over at the event, and far longer than a
// loaded machine with Mesa's software OpenGL needs.
constexpr int kWaitMs = 30000;

bool sameRgb(const QImage &a, const QImage &b)
{
    return a.size() == b.size() && a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TestGlVideoWidget : public QObject {
    Q_OBJECT
    orvanto::test::WidgetTestEnv m_env;

    void saveShot(const QImage &image, const QString &name) const { image.save(m_env.screenshotDir() + "/" + name); }
    orvanto::test::TestClips m_clips;
    orvanto::test::ClipServer m_served; // the engines play network addresses only

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server (runs under xvfb-run)");
        if (platform::systemVlcDir().isEmpty() || !m_clips.available())
            QSKIP("needs the system libVLC and the ffmpeg command");
        // The OpenGL path, on the X server's software renderer, which would get the CPU path.
        player::VlcVideoWidget::setSoftwareRendererAllowedForTests(true);
        orvanto::test::useDummyAudioOutput();
    }

    void drawsThroughOpenGLAndSurvivesAMove()
    {
        // Playing on until after the move, however slowly the steps before it run.
        const QString clip = m_clips.solidColourMkv("C83228", 30);
        QVERIFY(!clip.isEmpty());
        QWidget window;
        window.resize(640, 360);
        auto *engine = new player::Vlc3Engine(&window);
        engine->castingAllowed = false;
        player::VlcVideoWidget *video = engine->widget();
        QVERIFY2(video->usesOpenGL(), "no OpenGL context on this X server");
        QVERIFY(orvanto::test::showUnderChrome(video, window));
        QVERIFY(engine->initialize());
        // Until a picture comes, the window is not composed through OpenGL:
        // with a software renderer that would slow every repaint of it.
        QVERIFY(!window.findChild<QOpenGLWidget *>());
        QCOMPARE(window.windowHandle()->surfaceType(), QSurface::RasterSurface);

        QSignalSpy frames(engine, &player::IVideoEngine::framePresented);
        QSignalSpy details(engine, &player::IVideoEngine::trackDetailsChanged);
        engine->open(m_served.url(clip), {});
        QTRY_VERIFY_WITH_TIMEOUT(frames.count() >= 3 && !details.isEmpty(), kWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(video->gpuResourceGenerations() >= 1, kWaitMs);
        QVERIFY(window.findChild<QOpenGLWidget *>());

        QImage picture = video->renderedPicture();
        saveShot(picture, "gl-solid-709.png");
        QColor centre = picture.pixelColor(picture.width() / 2, picture.height() / 2);
        QVERIFY2(nearRgb(centre, 0xC8, 0x32, 0x28, 8), qPrintable(centre.name()));
        QVERIFY2(nearRgb(picture.pixelColor(10, picture.height() / 2), 0, 0, 0, 0), "the sides keep the background");

        // The chrome over the picture blends with it.
        const QImage composed = window.grab().toImage();
        saveShot(composed, "gl-solid-with-scrim.png");
        const QColor under = composed.pixelColor(320, 330);
        QVERIFY2(nearRgb(under, (0xC8 + 255) / 2, (0x32 + 255) / 2, (0x28 + 255) / 2, 12), qPrintable(under.name()));

        // Into another top-level window, as picture-in-picture does: the
        // picture goes on, on the screen too.
        const int generations = video->gpuResourceGenerations();
        QWidget other;
        other.resize(480, 270);
        QVERIFY(orvanto::test::moveIntoWindow(video, other));
        frames.clear();
        QTRY_VERIFY_WITH_TIMEOUT(frames.count() >= 3, kWaitMs);
        QVERIFY(orvanto::test::gpuResourcesFitTheMove([video] { return video->gpuResourceGenerations(); },
                                                      generations));
        picture = video->renderedPicture();
        saveShot(picture, "gl-solid-after-move.png");
        centre = picture.pixelColor(picture.width() / 2, picture.height() / 2);
        QVERIFY2(nearRgb(centre, 0xC8, 0x32, 0x28, 8), qPrintable(centre.name()));
        QImage shown;
        QTRY_VERIFY_WITH_TIMEOUT(
            (shown = orvanto::test::WidgetTestEnv::screenPixels(video),
             nearRgb(shown.pixelColor(shown.width() / 2, shown.height() / 2), 0xC8, 0x32, 0x28, 8)),
            kWaitMs);
        saveShot(shown, "gl-solid-after-move-screen.png");

        engine->shutdown();
        delete engine;
    }

    // A paused picture moves through windows that come and go, with a resize
    // in each: what the screen shows is the picture, never black or a stale
    // size, and playing on moves it again.
    void pausedPictureFollowsThroughWindows()
    {
        const QString clip = m_clips.h264Mp4Long();
        QVERIFY(!clip.isEmpty());
        auto engine = std::make_unique<player::Vlc3Engine>(nullptr);
        engine->castingAllowed = false;
        player::VlcVideoWidget *video = engine->widget();
        auto window = std::make_unique<QWidget>();
        window->resize(640, 360);
        video->setParent(window.get());
        video->setGeometry(window->rect());
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QVERIFY(engine->initialize());
        QSignalSpy frames(engine.get(), &player::IVideoEngine::framePresented);
        engine->open(m_served.url(clip), {});
        QTRY_VERIFY_WITH_TIMEOUT(frames.count() >= 5, kWaitMs);
        engine->togglePause();
        QTRY_VERIFY_WITH_TIMEOUT(!engine->isPlaying(), kWaitMs);
        const int generations = video->gpuResourceGenerations();

        const QSize sizes[] = {{480, 270}, {800, 450}, {560, 420}};
        int round = 0;
        for (const QSize &size : sizes) {
            auto next = std::make_unique<QWidget>();
            next->resize(size - QSize(40, 40));
            video->setParent(next.get());
            video->setGeometry(next->rect());
            video->show();
            next->show();
            QVERIFY(QTest::qWaitForWindowExposed(next.get()));
            window = std::move(next); // the last window goes
            window->resize(size);
            video->setGeometry(window->rect());
            QImage shown;
            // Laid out for the new size: what the view draws now.
            QTRY_VERIFY_WITH_TIMEOUT((shown = orvanto::test::WidgetTestEnv::screenPixels(video),
                                      orvanto::test::showsTestBars(shown) && sameRgb(shown, video->renderedPicture())),
                                     kWaitMs);
            saveShot(shown, QStringLiteral("gl-paused-window-%1-screen.png").arg(++round));
        }
        if (orvanto::test::openGLContextsShared())
            QCOMPARE(video->gpuResourceGenerations(), generations);

        const QImage paused = orvanto::test::WidgetTestEnv::screenPixels(video);
        engine->togglePause();
        QTRY_VERIFY_WITH_TIMEOUT(orvanto::test::WidgetTestEnv::screenPixels(video) != paused, kWaitMs);
        engine->shutdown();
        window.reset();
        engine.reset();
    }

    void playsAPatternClip()
    {
        // Long enough that ten frames show however many a slow run drops.
        const QString clip = m_clips.h264Mp4Long();
        QVERIFY(!clip.isEmpty());
        QWidget window;
        window.resize(640, 360);
        auto *engine = new player::Vlc3Engine(&window);
        engine->castingAllowed = false;
        engine->widget()->setGeometry(window.rect());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(engine->initialize());
        QSignalSpy frames(engine, &player::IVideoEngine::framePresented);
        engine->open(m_served.url(clip), {});
        QTRY_VERIFY_WITH_TIMEOUT(frames.count() >= 10, kWaitMs);
        const QImage picture = engine->widget()->renderedPicture();
        saveShot(picture, "gl-h264-playing.png");
        // testsrc's colour bars: the picture is not one flat colour.
        QVERIFY(picture.pixelColor(200, 100) != picture.pixelColor(400, 100));
        engine->shutdown();
        delete engine;
    }
};

QTEST_MAIN(TestGlVideoWidget)
#include "tst_glvideowidget.moc"
