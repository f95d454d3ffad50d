// The frame path: one decoded NV12 picture from libVLC's buffer to a drawn
// picture, on the CPU path and on the OpenGL path, beside a bare memcpy of the
// same frame (the floor). The OpenGL cases need an X server with OpenGL
// (xvfb-run); elsewhere they are left out. Under Mesa's llvmpipe the GPU work
// runs on the CPU too: LP_NUM_THREADS=0 keeps it on this thread, so the figures
// are one core's time and an upper bound of a real GPU's cost.

#include "player/engines/private/glvideoview.h"
#include "player/engines/videoframe.h"
#include "player/engines/vlcvideowidget.h"
#include "player/player.h"
#include "player/playertimers.h"
#include "player/playercontrolbar.h"
#include "player/playpauseflash.h"
#include "player/videosurface.h"
#include "theme/theme.h"
#ifdef ORVANTO_BENCH_FAKE_ENGINE
#include "support/fakevideoengine.h"
#endif

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QOffscreenSurface>
#include <QOpenGLWidget>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace {

QSize frameSize(int height)
{
    return height == 2160 ? QSize(3840, 2160) : QSize(1920, 1080);
}

std::vector<uint8_t> testFrame(const player::Nv12Layout &l)
{
    std::vector<uint8_t> f(size_t(l.totalSize()));
    uint32_t x = 12345;
    for (auto &b : f) {
        x = x * 1664525u + 1013904223u;
        b = uint8_t(x >> 24);
    }
    return f;
}

// What libVLC's display callback does for us: the decoder has written into
// the back buffer; displaying swaps it to the front.
void display(player::VideoFrameStore &store)
{
    player::VideoFrameStore::displayFrame(&store, nullptr);
}

void BM_Memcpy(benchmark::State &state)
{
    const QSize s = frameSize(int(state.range(0)));
    const player::Nv12Layout l = player::nv12Layout(s.width(), s.height());
    const std::vector<uint8_t> src = testFrame(l);
    std::vector<uint8_t> dst(src.size());
    for (auto _ : state) {
        std::memcpy(dst.data(), src.data(), src.size());
        benchmark::DoNotOptimize(dst.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(src.size()));
}

void BM_CpuPath(benchmark::State &state)
{
    const QSize s = frameSize(int(state.range(0)));
    const player::Nv12Layout l = player::nv12Layout(s.width(), s.height());
    player::VlcVideoWidget::setOpenGLDisabledForTests(true);
    player::VlcVideoWidget widget;
    widget.resize(s);
    const auto store = widget.frameStore();
    const std::vector<uint8_t> frame = testFrame(l);
    store->deliverForTest(frame.data(), s.width(), s.height());
    widget.setSourceAspect(float(s.width()) / float(s.height()));
    QImage target(s, QImage::Format_RGB32);
    for (auto _ : state) {
        display(*store);
        // Through the widget's own paint, which names the size libVLC's thread draws for.
        widget.render(&target);
        benchmark::DoNotOptimize(target.constBits());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(l.totalSize()));
}

void BM_OpenGLPath(benchmark::State &state)
{
    const QSize s = frameSize(int(state.range(0)));
    const player::Nv12Layout l = player::nv12Layout(s.width(), s.height());
    player::VlcVideoWidget::setOpenGLDisabledForTests(false);
    // Timed on Mesa's software renderer too, which the program leaves for the CPU path.
    player::VlcVideoWidget::setSoftwareRendererAllowedForTests(true);
    player::VlcVideoWidget widget;
    player::VlcVideoWidget::setSoftwareRendererAllowedForTests(false);
    if (!widget.usesOpenGL()) {
        state.SkipWithError("no OpenGL on this display");
        return;
    }
    widget.resize(s);
    widget.show();
    // repaint() draws nothing until the window is on screen.
    QElapsedTimer waited;
    waited.start();
    while (!(widget.windowHandle() && widget.windowHandle()->isExposed()) && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    const auto store = widget.frameStore();
    const std::vector<uint8_t> frame = testFrame(l);
    store->deliverForTest(frame.data(), s.width(), s.height());
    widget.setSourceAspect(float(s.width()) / float(s.height()));
    QCoreApplication::processEvents();
    // The OpenGL view is made with the first picture.
    auto *view = widget.findChild<QOpenGLWidget *>();
    if (!view) {
        state.SkipWithError("no OpenGL view after the first picture");
        return;
    }
    const auto finish = [view] {
        view->makeCurrent();
        view->context()->functions()->glFinish();
        view->doneCurrent();
    };
    widget.repaintPicture();
    QCoreApplication::processEvents();
    finish();
    if (widget.gpuResourceGenerations() < 1) {
        state.SkipWithError("the OpenGL view never drew");
        return;
    }
    for (auto _ : state) {
        display(*store);
        // As a displayed frame does: request a render pass, let the event
        // loop run it (upload, convert and draw, then compose), wait for the GPU.
        widget.repaintPicture();
        QCoreApplication::processEvents();
        finish();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(l.totalSize()));
}

// The part of the OpenGL path that stays on the CPU with a real GPU: handing
// both planes to the driver.
void BM_OpenGLUpload(benchmark::State &state)
{
    const QSize s = frameSize(int(state.range(0)));
    const player::Nv12Layout l = player::nv12Layout(s.width(), s.height());
    QOffscreenSurface surface;
    surface.create();
    QOpenGLContext ctx;
    if (!ctx.create() || !ctx.makeCurrent(&surface)) {
        state.SkipWithError("no OpenGL on this display");
        return;
    }
    QOpenGLFunctions *gl = ctx.functions();
    GLuint tex[2] = {};
    gl->glGenTextures(2, tex);
    gl->glBindTexture(GL_TEXTURE_2D, tex[0]);
    gl->glTexImage2D(GL_TEXTURE_2D, 0, 0x8229 /* R8 */, l.width, l.height, 0, 0x1903 /* RED */, GL_UNSIGNED_BYTE, nullptr);
    gl->glBindTexture(GL_TEXTURE_2D, tex[1]);
    gl->glTexImage2D(GL_TEXTURE_2D, 0, 0x822B /* RG8 */, (l.width + 1) / 2, (l.height + 1) / 2, 0, 0x8227 /* RG */,
                     GL_UNSIGNED_BYTE, nullptr);
    player::VideoFrameStore store(nullptr);
    const std::vector<uint8_t> frame = testFrame(l);
    store.deliverForTest(frame.data(), s.width(), s.height());
    for (auto _ : state) {
        display(store);
        player::uploadNv12Planes(*gl, tex[0], tex[1], store.front(), l);
        gl->glFinish();
    }
    gl->glDeleteTextures(2, tex);
    ctx.doneCurrent();
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(l.totalSize()));
}

// The control bar over the video: one paint of the bar itself (its gradient,
// cached per size and alpha), the same with the cache missed on every paint,
// and the whole bar with its buttons and seek row.
void paintBar(benchmark::State &state, bool resizeEachTime, bool children)
{
    player::PlayerControlBar bar;
    const int width = int(state.range(0));
    bar.resize(width, bar.height());
    bar.setDuration(5400);
    bar.setPosition(1985);
    QImage target(width + 1, bar.height(), QImage::Format_ARGB32_Premultiplied);
    const QWidget::RenderFlags flags =
        children ? QWidget::RenderFlags(QWidget::DrawChildren) : QWidget::RenderFlags(QWidget::DrawWindowBackground);
    bar.render(&target, QPoint(), QRegion(), flags); // layout and icons settle once
    bool odd = false;
    for (auto _ : state) {
        if (resizeEachTime) {
            odd = !odd;
            bar.resize(width + (odd ? 1 : 0), bar.height());
        }
        bar.render(&target, QPoint(), QRegion(), flags);
        benchmark::DoNotOptimize(target.constBits());
    }
}

void BM_ControlBarPaint(benchmark::State &state)
{
    paintBar(state, false, false);
}

void BM_ControlBarPaintUncached(benchmark::State &state)
{
    paintBar(state, true, false);
}

void BM_ControlBarRenderWithButtons(benchmark::State &state)
{
    paintBar(state, false, true);
}

#ifdef ORVANTO_BENCH_FAKE_ENGINE
using orvanto::test::FakeVideoEngine;

// A detail-page player at 1920x1080 in full screen (top chrome, control bar and
// skip buttons all shown), playing a finite stream on the fake engine.
struct PlayingPlayer {
    PlayingPlayer()
    {
        FakeVideoEngine::install();
        player = std::make_unique<player::Player>(player::Player::Config::detailPreset());
        player->resize(1920, 1080);
        engine = FakeVideoEngine::last();
        player::PlaybackContext c;
        c.url = QStringLiteral("http://bench.test/movie.mp4");
        c.title = QStringLiteral("Benchmark");
        c.kind = storage::MediaKind::Movie;
        player->play(c);
        player->setFullscreenAppearance(true);
        QElapsedTimer t;
        t.start();
        while (engine->count(QStringLiteral("open")) == 0 && t.elapsed() < 2000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        emit engine->playingStarted();
        emit engine->pausedChanged(false);
        emit engine->durationChanged(5400);
        emit engine->positionChanged(1830);
        emit engine->framePresented();
        // Reveal the skip buttons (one second of playing).
        t.restart();
        while (t.elapsed() < 1100)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // Keep the chrome up for the whole run: the next hide delay is very long.
        player::setTimerScaleForTests(100000);
        player->setFullscreenAppearance(false);
        player->setFullscreenAppearance(true);
    }
    ~PlayingPlayer()
    {
        player.reset();
        player::setTimerScaleForTests(1.0);
        FakeVideoEngine::uninstall();
    }
    std::unique_ptr<player::Player> player;
    FakeVideoEngine *engine = nullptr;
};

// The player's own painting per presented frame: its background, the top
// chrome's gradient, the control bar and the skip buttons, with the video
// widget (the engine's work) left out.
void BM_PlayerChromePerFrame(benchmark::State &state)
{
    PlayingPlayer rig;
    QWidget *video = rig.player->surface()->videoWidget();
    if (video)
        video->hide();
    QImage target(rig.player->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        emit rig.engine->framePresented();
        QCoreApplication::processEvents();
        rig.player->render(&target);
        benchmark::DoNotOptimize(target.constBits());
    }
    state.counters["chromeShown"] = rig.player->controlBar()->isVisible() && rig.player->topChrome()->isVisible()
        && rig.player->skipForwardButton() && !rig.player->skipForwardButton()->isHidden();
}

// What a presented frame costs the player itself (handlers and any repaint it
// asks for), without painting: the frame signal plus one event-loop turn.
void BM_PlayerFrameSignal(benchmark::State &state)
{
    PlayingPlayer rig;
    for (auto _ : state) {
        emit rig.engine->framePresented();
        QCoreApplication::processEvents();
    }
}

// Building a detail-page player with every card, and destroying it.
void BM_BuildDetailPlayer(benchmark::State &state)
{
    FakeVideoEngine::install();
    for (auto _ : state) {
        auto p = std::make_unique<player::Player>(player::Player::Config::detailPreset());
        benchmark::DoNotOptimize(p.get());
    }
    FakeVideoEngine::uninstall();
}
#endif

} // namespace

#ifdef ORVANTO_BENCH_FAKE_ENGINE
BENCHMARK(BM_PlayerChromePerFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlayerFrameSignal)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildDetailPlayer)->Unit(benchmark::kMillisecond);
#endif
BENCHMARK(BM_ControlBarPaint)->Arg(1920)->Arg(3840)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ControlBarPaintUncached)->Arg(1920)->Arg(3840)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ControlBarRenderWithButtons)->Arg(1920)->Arg(3840)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Memcpy)->Arg(1080)->Arg(2160)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CpuPath)->Arg(1080)->Arg(2160)->Unit(benchmark::kMicrosecond);

// Whether this display gives an OpenGL context at all (offscreen it does not).
bool openGLAvailable()
{
    QOffscreenSurface surface;
    surface.create();
    QOpenGLContext ctx;
    return ctx.create() && ctx.makeCurrent(&surface);
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    theme::initialize();
    // Without OpenGL the cases are left out, not run as errors; the note goes
    // to stderr so the JSON output stays readable.
    if (openGLAvailable()) {
        benchmark::RegisterBenchmark("BM_OpenGLUpload", BM_OpenGLUpload)
            ->Arg(1080)->Arg(2160)->Unit(benchmark::kMicrosecond)->UseRealTime();
        benchmark::RegisterBenchmark("BM_OpenGLPath", BM_OpenGLPath)
            ->Arg(1080)->Arg(2160)->Unit(benchmark::kMicrosecond)->UseRealTime();
    } else {
        fprintf(stderr, "BM_OpenGLUpload and BM_OpenGLPath left out: they need an X server with OpenGL "
                        "(run under xvfb-run -a -s '-screen 0 1920x1080x24')\n");
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
