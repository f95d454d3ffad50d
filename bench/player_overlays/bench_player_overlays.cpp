// The overlays over the video: every card and status layer repaints with each
// video frame it covers, so one paint of each at 1920 x 1080 in full screen
// (scale 1.1) is measured; and the episode picker's setSeasons and open for a
// season of 200, 1000 and 3000 episodes (each open rebuilds every row).

#include "player/overlays/bufferingoverlay.h"
#include "player/overlays/episodepickeroverlay.h"
#include "player/overlays/playerendedoverlay.h"
#include "player/overlays/playererroroverlay.h"
#include "player/overlays/playeridlelogo.h"
#include "player/overlays/playernoticeoverlay.h"
#include "player/overlays/playerposteroverlay.h"
#include "player/overlays/resumeoverlay.h"
#include "theme/theme.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Times overlay painting and episode picker work with Google Benchmark on an off-screen Qt
// platform. One set of cases builds a single overlay on a plain parent widget and renders it into
// an image over and over; the picker cases feed it generated seasons and time filling or opening
// it. The BENCHMARK lines only register the cases, and main runs them once the application object
// exists, because no QWidget can be built before it.
constexpr QSize kScreen(1920, 1080);
constexpr double kFullScreenScale = 1.1;

// The values serve as benchmark arguments and as indexes into the name table in layerName, so both
// lists must keep the same order. Picker must stay last, since it ends the registered range and is
// handled by makeLayer's default branch.
enum Layer : int { Buffering, Poster, IdleLogo, Error, Notice, Resume, Ended, Picker };

// The parent owns the returned layer and deletes it, so callers must not.
QWidget *makeLayer(int which, QWidget *player)
{
    switch (which) {
    case Buffering: {
        auto *w = new player::BufferingOverlay(player);
        // Centres a 50 x 50 square: x = (1920 - 50) / 2 = 935 and y = (1080 - 50) / 2 = 515.
        w->setGeometry((kScreen.width() - 50) / 2, (kScreen.height() - 50) / 2, 50, 50);
        w->setSpinAngle(120);
        return w;
    }
    case Poster: {
        auto *w = new player::PlayerPosterOverlay(player);
        QImage poster(600, 900, QImage::Format_RGB32);
        poster.fill(QColor(40, 90, 160));
        w->setPoster(poster);
        w->setGeometry(player->rect());
        return w;
    }
    case IdleLogo: {
        auto *w = new player::PlayerIdleLogo(player);
        w->setGeometry(player->rect());
        return w;
    }
    case Error: {
        auto *w = new player::PlayerErrorOverlay(player);
        w->setUiScale(kFullScreenScale);
        w->showError("Could not play stream", "The live source closed the connection.");
        w->fitToArea(kScreen);
        w->adjustSize();
        return w;
    }
    case Notice: {
        auto *w = new player::PlayerNoticeOverlay(player);
        w->setUiScale(kFullScreenScale);
        w->showNotice(":/icons/cast.svg", "Casting is turned off", "Turn on casting in the player settings.", QColor());
        w->fitToArea(kScreen);
        w->adjustSize();
        return w;
    }
    case Resume: {
        auto *w = new player::ResumeOverlay(player);
        w->setUiScale(kFullScreenScale);
        w->offer(3725, 7200);
        w->fitToArea(kScreen);
        w->adjustSize();
        return w;
    }
    case Ended: {
        auto *w = new player::PlayerEndedOverlay(player);
        w->setUiScale(kFullScreenScale);
        w->show();
        w->fitToArea(kScreen);
        w->adjustSize();
        return w;
    }
    default: {
        auto *w = new player::EpisodePickerOverlay(player);
        w->setUiScale(kFullScreenScale);
        player::EpisodePlaylistSeason season{QStringLiteral("Season 1"), {}};
        for (int i = 1; i <= 40; ++i)
            season.episodes.append({i, i, QStringLiteral("Episode %1").arg(i)});
        w->setSeasons({season});
        w->setCurrentEpisode(3);
        w->open();
        return w;
    }
    }
}

const char *layerName(int which)
{
    static const char *names[] = {"buffering", "poster", "idle_logo", "error", "notice", "resume", "ended", "picker"};
    // The index is not checked, so it must lie between 0 and 7.
    return names[which];
}

// One repaint of the layer and its children, as a video frame under it causes.
void BM_PaintLayer(benchmark::State &state)
{
    const int which = int(state.range(0));
    state.SetLabel(layerName(which));
    QWidget player;
    player.resize(kScreen);
    QWidget *layer = makeLayer(which, &player);
    player.show();
    layer->show();
    // Pending show, resize and layout events run first, because the target below takes its size
    // from the layer.
    QCoreApplication::processEvents();
    QImage target(layer->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        // Without the clear, translucent pixels would blend over the previous iteration's picture.
        // Its cost is part of the measured time.
        target.fill(Qt::transparent);
        layer->render(&target, QPoint(), QRegion(), QWidget::DrawChildren);
        benchmark::DoNotOptimize(target.constBits());
    }
}
// DenseRange includes both ends, so this gives eight cases, 0 to 7.
BENCHMARK(BM_PaintLayer)->DenseRange(Buffering, Picker)->Unit(benchmark::kMicrosecond);

// The floor under the full-screen layers: clearing a 1920 x 1080 target, which
// BM_PaintLayer does before each paint of them.
void BM_ClearFullScreenTarget(benchmark::State &state)
{
    QImage target(kScreen, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        target.fill(Qt::transparent);
        benchmark::DoNotOptimize(target.constBits());
    }
}
BENCHMARK(BM_ClearFullScreenTarget)->Unit(benchmark::kMicrosecond);

// Ids equal the episode numbers and start at 1, so any number from 1 to the count is a valid
// current episode.
QList<player::EpisodePlaylistSeason> oneSeason(int episodes)
{
    player::EpisodePlaylistSeason season{QStringLiteral("Season 1"), {}};
    season.episodes.reserve(episodes);
    for (int i = 1; i <= episodes; ++i)
        season.episodes.append({i, i, QStringLiteral("Episode %1 of a series with a longer title").arg(i)});
    return {season};
}

void BM_PickerSetSeasons(benchmark::State &state)
{
    const QList<player::EpisodePlaylistSeason> seasons = oneSeason(int(state.range(0)));
    QWidget player;
    player.resize(kScreen);
    auto *picker = new player::EpisodePickerOverlay(&player);
    player.show();
    for (auto _ : state) {
        picker->setSeasons(seasons);
        state.PauseTiming();
        // Objects queued with deleteLater are destroyed here, outside the timing; no event loop
        // runs between iterations to do it, so they would pile up.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PickerSetSeasons)->Arg(200)->Arg(1000)->Arg(3000)->Unit(benchmark::kMillisecond);

// Open and the first paint of the panel, as the user sees it.
void BM_PickerOpen(benchmark::State &state)
{
    const int episodes = int(state.range(0));
    QWidget player;
    player.resize(kScreen);
    auto *picker = new player::EpisodePickerOverlay(&player);
    picker->setUiScale(kFullScreenScale);
    picker->setSeasons(oneSeason(episodes));
    // Picks the middle of the list, for example episode 500 of 1000.
    picker->setCurrentEpisode(episodes / 2);
    player.show();
    for (auto _ : state) {
        picker->open();
        QCoreApplication::processEvents();
        // repaint() paints at once instead of queueing an update, so the paint falls inside the
        // timed part.
        picker->repaint();
        state.PauseTiming();
        // Closing is untimed and makes the next iteration open a hidden panel again.
        picker->hide();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PickerOpen)->Arg(200)->Arg(1000)->Arg(3000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Must come before QApplication, whose constructor picks the platform plugin. It replaces any
    // value set in the environment.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    theme::initialize();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
