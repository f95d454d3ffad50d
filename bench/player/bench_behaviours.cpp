// The player's per-position work on an episode: the auto-next prompt and the
// automatic advance are checked at every position the engine reports (several
// times a second), with the neighbours looked up in the season. One iteration
// is one position report in the last minute, in full screen with the chrome
// faded, so every check runs to its end. Arg: episodes in the season.

#include "player/player.h"
#include "player/playertimers.h"
#include "support/fakevideoengine.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

namespace {

using orvanto::test::FakeVideoEngine;

void BM_EpisodePositionTick(benchmark::State &state)
{
    const int episodes = int(state.range(0));
    FakeVideoEngine::install();
    QWidget window;
    window.setAttribute(Qt::WA_DontShowOnScreen);
    auto *p = new player::Player(player::Player::Config::detailPreset(), &window);
    window.resize(1920, 1080);
    p->resize(1920, 1080);
    window.show();
    player::EpisodePlaylistSeason season{QStringLiteral("Season 1"), {}};
    for (int i = 1; i <= episodes; ++i)
        season.episodes.append({1000 + i, i, QStringLiteral("Episode title %1").arg(i)});
    p->setEpisodePlaylist({season});
    p->setCurrentEpisode(1000 + episodes / 2); // a neighbour on both sides
    player::PlaybackContext context;
    context.url = QStringLiteral("http://127.0.0.1:9/series/1.mkv");
    context.kind = storage::MediaKind::Episode;
    p->play(context);
    FakeVideoEngine *engine = nullptr; // made by the surface on its first play
    QElapsedTimer waited;
    waited.start();
    while (!(engine && engine->count(QStringLiteral("open")) > 0) && waited.elapsed() < 3000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
        engine = p->findChild<FakeVideoEngine *>();
    }
    if (!engine || engine->count(QStringLiteral("open")) == 0) {
        state.SkipWithError("the play never reached the engine");
        return;
    }
    p->setFullscreenAppearance(true);
    emit engine->playingStarted();
    emit engine->framePresented();
    emit engine->durationChanged(2700);
    p->setChromeOpacity(0);
    double position = 2650;
    for (auto _ : state) {
        emit engine->positionChanged(position);
        position = position >= 2690 ? 2650 : position + 0.25;
    }
    state.SetItemsProcessed(state.iterations());
    FakeVideoEngine::uninstall();
}

} // namespace

BENCHMARK(BM_EpisodePositionTick)->Arg(20)->Arg(2000)->Unit(benchmark::kMicrosecond);
