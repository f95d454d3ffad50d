// Four multi-screen tiles of 960 x 540 (a 1920 x 1080 window at 60 Hz): what
// the players themselves paint each frame, playing with their chrome shown.
// The fake engine stands behind them with its picture hidden, so the video
// path is left out (the frame-path cases above measure it). One iteration is
// one frame of all four; the budget is 4 ms.

#include "player/player.h"
#include "support/fakevideoengine.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QPixmap>

#include <benchmark/benchmark.h>

#include <array>

namespace {

using orvanto::test::FakeVideoEngine;

void BM_FourTilesPaint(benchmark::State &state)
{
    const bool relayout = state.range(0) != 0;
    FakeVideoEngine::install();
    QWidget window;
    window.setAttribute(Qt::WA_DontShowOnScreen);
    auto *grid = new QGridLayout(&window);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    std::array<player::Player *, 4> tiles{};
    for (int i = 0; i < 4; ++i) {
        tiles[i] = new player::Player(player::Player::Config::tilePreset(), &window);
        grid->addWidget(tiles[i], i / 2, i % 2);
        tiles[i]->setBadgeText(QStringLiteral("Home"));
    }
    window.resize(1920, 1080);
    window.show();
    for (int i = 0; i < 4; ++i) {
        player::PlaybackContext context;
        context.url = QStringLiteral("http://127.0.0.1:9/live/%1.ts").arg(i);
        context.title = QStringLiteral("Channel %1").arg(i + 1);
        tiles[i]->play(context);
    }
    // Past the play dispatch delay, then playing with a first frame.
    for (int turns = 0; turns < 200; ++turns) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        bool opened = true;
        for (player::Player *p : tiles) {
            auto *engine = p->findChild<FakeVideoEngine *>();
            opened &= engine && engine->count(QStringLiteral("open")) > 0;
        }
        if (opened)
            break;
    }
    for (player::Player *p : tiles) {
        if (auto *engine = p->findChild<FakeVideoEngine *>()) {
            engine->playing = true;
            engine->emitSignal(15); // playingStarted
            engine->emitSignal(0);  // framePresented
        }
        p->setVideoHidden(true);
    }
    QCoreApplication::processEvents();
    if (tiles[0]->size() != QSize(960, 540)) {
        state.SkipWithError("tiles are not 960 x 540");
        FakeVideoEngine::uninstall();
        return;
    }
    // A pixmap, as grab() uses: rendering into a QImage drops children drawn
    // through opacity effects away from the origin, which would leave the chrome out.
    QPixmap target(window.size());
    window.render(&target, QPoint(), QRegion(), QWidget::DrawChildren); // layout, fonts and icons settle once
    for (auto _ : state) {
        if (relayout)
            for (player::Player *p : tiles)
                p->refreshLayout();
        window.render(&target, QPoint(), QRegion(), QWidget::DrawChildren);
        benchmark::DoNotOptimize(target.cacheKey());
    }
    for (player::Player *p : tiles)
        p->shutdownEngine();
    FakeVideoEngine::uninstall();
}

} // namespace

// 0: one frame of the four; 1: each tile re-laid out first (as in a window resize).
BENCHMARK(BM_FourTilesPaint)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
