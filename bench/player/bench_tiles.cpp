// Four multi-screen tiles of 960 x 540 (a 1920 x 1080 window at 60 Hz): what
// the players themselves paint each frame, background and chrome shown, with
// no engine attached so the video path is left out. One iteration is one
// frame of all four; the budget is 4 ms.

#include "player/player.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <array>
#include <memory>

namespace {

void BM_FourTilesPaint(benchmark::State &state)
{
    const bool fullRepaint = state.range(0) != 0;
    std::array<std::unique_ptr<player::Player>, 4> tiles;
    for (int i = 0; i < 4; ++i) {
        tiles[i] = std::make_unique<player::Player>(player::Player::Config::tilePreset());
        tiles[i]->setTitle(QStringLiteral("Channel %1").arg(i + 1));
        tiles[i]->setBadgeText(QStringLiteral("Home"));
        tiles[i]->setAttribute(Qt::WA_DontShowOnScreen);
        tiles[i]->resize(960, 540);
        tiles[i]->show();
        tiles[i]->refreshLayout();
    }
    QImage target(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    const auto frame = [&] {
        for (int i = 0; i < 4; ++i) {
            const QPoint at((i % 2) * 960, (i / 2) * 540);
            tiles[i]->render(&target, at, QRegion(), QWidget::DrawChildren);
        }
    };
    frame(); // layout, fonts and icons settle once
    for (auto _ : state) {
        if (fullRepaint)
            for (auto &t : tiles)
                t->refreshLayout();
        frame();
        benchmark::DoNotOptimize(target.constBits());
    }
    state.counters["tiles"] = 4;
}

} // namespace

// 0: paint only; 1: with a relayout of every tile first (a window resize).
BENCHMARK(BM_FourTilesPaint)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
