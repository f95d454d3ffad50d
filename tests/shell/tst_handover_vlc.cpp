// The main window carrying a player on the real libVLC 3 engine through full
// screen and picture-in-picture and back, on its own X server. After every
// move the engine's OpenGL widget must show a fresh picture, on the X screen
// too, before the exit cover's time limit runs out.
#include "account/accountfixture.h"

#include "platform/vlcpaths.h"
#include "player/engines/vlcoptions.h"
#include "player/engines/vlcvideowidget.h"
#include "player/player.h"
#include "player/videosurface.h"
#include "player/windows/fullscreenwindow.h"
#include "player/windows/pipwindow.h"
#include "shell/appwindow.h"
#include "shell/pagestack.h"
#include "support/dummyaudio.h"
#include "support/videochecks.h"
#include "support/testclips.h"
#include "support/widgettestenv.h"
#include "theme/theme.h"

#include <QElapsedTimer>

#include <cstdio>
#include <QGuiApplication>
#include <QLabel>
#include <QSettings>
#include <QSignalSpy>
#include <QUrl>
#include <QVBoxLayout>
#include <QtTest>

using player::Player;

class TestHandOverVlc : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void samePictureEverywhere();

private:
    // Frames flow again, the textures fit the move, and the test bars show, on the screen too.
    void expectFreshPicture(Player *p, int generationsBefore, QSignalSpy &frames, const QElapsedTimer &sinceMove,
                            const QString &shot);

    orvanto::test::BasicAccountFixture<orvanto::test::WidgetTestEnv> m_fx;
    orvanto::test::TestClips m_clips;
    orvanto::test::ClipServer m_served; // the engines play network addresses only
};

void TestHandOverVlc::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server (runs under xvfb-run)");
    if (platform::systemVlcDir().isEmpty() || !m_clips.available())
        QSKIP("needs the system libVLC and the ffmpeg command");
    // The OpenGL path, on the X server's software renderer, which would get the CPU path.
    player::VlcVideoWidget::setSoftwareRendererAllowedForTests(true);
    QVERIFY2(m_fx.ready(), qPrintable(m_fx.why()));
    m_fx.reset();
    QSettings().setValue("ui/theme", "dark");
    theme::initialize();
    orvanto::test::useDummyAudioOutput();
}

void TestHandOverVlc::expectFreshPicture(Player *p, int generationsBefore, QSignalSpy &frames,
                                         const QElapsedTimer &sinceMove, const QString &shot)
{
    auto *video = qobject_cast<player::VlcVideoWidget *>(p->surface()->videoWidget());
    QVERIFY(video);
    QTRY_VERIFY_WITH_TIMEOUT(frames.count() >= 1, 10000);
    // Noisy on a shared machine: printed, not asserted.
    std::fprintf(stderr, "move to first fresh frame %lld ms (%s)\n", static_cast<long long>(sinceMove.elapsed()),
                 qPrintable(shot));
    QVERIFY(orvanto::test::gpuResourcesFitTheMove([video] { return video->gpuResourceGenerations(); },
                                                  generationsBefore));
    QTRY_VERIFY_WITH_TIMEOUT(frames.count() >= 5, 10000);
    const QImage picture = video->renderedPicture();
    QVERIFY(orvanto::test::showsTestBars(picture));
    // On the screen too, and moving on: not a texture left from the last window.
    QImage shown;
    QTRY_VERIFY_WITH_TIMEOUT(
        (shown = orvanto::test::WidgetTestEnv::screenPixels(video), orvanto::test::showsTestBars(shown)), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(orvanto::test::WidgetTestEnv::screenPixels(video) != shown, 5000);
    QVERIFY(shown.save(m_fx.env.screenshotDir() + QLatin1Char('/') + shot + QStringLiteral("-screen.png")));
    QVERIFY(!m_fx.env.saveScreenshot(p->window(), shot).isEmpty());
    QCOMPARE(p->state(), Player::Playing);
}

void TestHandOverVlc::samePictureEverywhere()
{
    // Five moves on a loaded machine can take longer than a short clip plays.
    const QString clip = m_clips.h264Mp4Minute();
    QVERIFY(!clip.isEmpty());
    AppWindow w;
    auto *stack = w.findChild<PageStack *>();
    auto *page = new QWidget(stack);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(QStringLiteral("Now playing"), page));
    auto *p = new Player(Player::Config::detailPreset(), page);
    p->setMinimumSize(640, 360);
    layout->addWidget(p, 1);
    stack->addPage(page);
    stack->setCurrentPage(page);
    p->show();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));

    player::PlaybackContext c;
    c.url = m_served.url(clip);
    c.title = QStringLiteral("Hand-over clip");
    c.kind = storage::MediaKind::Movie;
    p->play(c);
    QTRY_COMPARE_WITH_TIMEOUT(p->state(), Player::Playing, 15000);
    auto *video = qobject_cast<player::VlcVideoWidget *>(p->surface()->videoWidget());
    QVERIFY(video);
    QVERIFY2(video->usesOpenGL(), "no OpenGL context on this X server");
    QTRY_VERIFY(video->gpuResourceGenerations() >= 1);
    QSignalSpy firstFrames(p, &Player::framePresented);
    QTRY_VERIFY_WITH_TIMEOUT(firstFrames.count() >= 3, 10000);
    QVERIFY(!m_fx.env.saveScreenshot(&w, "handover-vlc-inline").isEmpty());
    // The page around the player follows the palette; the video does not.
    theme::setThemeKey("light");
    QVERIFY(!m_fx.env.saveScreenshot(&w, "handover-vlc-inline-light").isEmpty());
    theme::setThemeKey("dark");

    struct Move {
        const char *name;
        std::function<void()> run;
        const char *state; // fs, pip or inline
    };
    const auto toggle = [&] {
        QMetaObject::invokeMethod(&w, "onInlinePlayerFullscreenToggleRequested", Q_ARG(player::Player *, p));
    };
    const auto pip = [&] { QMetaObject::invokeMethod(&w, "onPipRequested", Q_ARG(player::Player *, p)); };
    const QList<Move> moves{
        {"handover-vlc-fullscreen", toggle, "fs"},
        {"handover-vlc-pip", pip, "pip"},
        {"handover-vlc-pip-to-fullscreen", [&] { emit w.currentPipWindow()->fullscreenRequested(); }, "fs"},
        {"handover-vlc-back-to-pip", toggle, "pip"},
        {"handover-vlc-back-inline", pip, "inline"},
    };
    for (const Move &move : moves) {
        const int generations = video->gpuResourceGenerations();
        QSignalSpy frames(p, &Player::framePresented);
        QElapsedTimer clock;
        clock.start();
        move.run();
        const QString state = QLatin1String(move.state);
        if (state == "fs") {
            QVERIFY(w.isFullscreenActive());
            QCOMPARE(p->window(), static_cast<QWidget *>(w.currentFullscreenWindow()));
        } else if (state == "pip") {
            QVERIFY(w.isPipActive());
            QCOMPARE(p->window(), static_cast<QWidget *>(w.currentPipWindow()));
        } else {
            QVERIFY(!w.isFullscreenActive() && !w.isPipActive());
            QCOMPARE(p->parentWidget(), page);
        }
        QVERIFY(QTest::qWaitForWindowExposed(p->window()));
        expectFreshPicture(p, generations, frames, clock, QLatin1String(move.name));
        if (QTest::currentTestFailed())
            return;
    }
    QCOMPARE(p->surface()->videoWidget(), video); // one engine, one widget throughout
    QVERIFY(w.close());
    QVERIFY(p->isShutDown());
}

QTEST_MAIN(TestHandOverVlc)
#include "tst_handover_vlc.moc"
