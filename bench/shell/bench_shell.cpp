// What a theme switch costs the dashboard's row of playlist cards: every card
// repaints and restyles, but the two shadow pixmaps they share are rendered
// once per switch, not once per card.

#include "common/stallmeter.h"
#include "shell/playlistcard.h"
#include "shell/playlistcarousel.h"
#include "theme/theme.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

std::unique_ptr<QWidget> buildDashboardRow(int cards)
{
    auto window = std::make_unique<QWidget>();
    auto *layout = new QVBoxLayout(window.get());
    auto *carousel = new ovui::PlaylistCarousel(window.get());
    layout->addWidget(carousel);
    QList<ApiClient::Playlist> playlists;
    for (int i = 1; i <= cards; ++i) {
        ApiClient::Playlist p;
        p.id = i;
        p.name = QStringLiteral("Playlist %1").arg(i);
        p.publicId = QStringLiteral("pl_%1").arg(i);
        p.notes = QStringLiteral("Sports, news and films");
        p.lockPassword = i % 3 == 0 ? QStringLiteral("x") : QString();
        p.apiSupport = i % 2 == 0;
        playlists << p;
    }
    carousel->setPlaylists(playlists);
    window->resize(1400, 420);
    window->show();
    QApplication::processEvents();
    return window;
}

void BM_ThemeSwitchCards(benchmark::State &state)
{
    theme::setThemeKey("light");
    auto window = buildDashboardRow(int(state.range(0)));
    const int rendersBefore = ovui::PlaylistCard::sharedShadowRenders();
    bool dark = false;
    int switches = 0;
    QElapsedTimer timer;
    qint64 switchNs = 0;
    for (auto _ : state) {
        dark = !dark;
        timer.start();
        theme::setThemeKey(dark ? "dark" : "light");
        QApplication::processEvents(); // restyle and repaint of every card
        switchNs += timer.nsecsElapsed();
        ++switches;
    }
    state.counters["shadow_renders/switch"] =
        double(ovui::PlaylistCard::sharedShadowRenders() - rendersBefore) / switches;
    state.counters["switch_ms"] = double(switchNs) / 1e6 / switches;
}
BENCHMARK(BM_ThemeSwitchCards)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);

// The switch as a user makes it, with the cards' sheets spread over turns.
void BM_ThemeSwitchCardsSpread(benchmark::State &state)
{
    theme::setThemeKey("light");
    auto window = buildDashboardRow(int(state.range(0)));
    QObject context;
    benchfixture::StallMeter stalls(&context);
    bool dark = false;
    int switches = 0;
    QElapsedTimer timer;
    qint64 switchNs = 0;
    qint64 firstNs = 0; // the call: palette, signals and every listener
    qint64 paintNs = 0; // the repaint once the windows thaw
    stalls.start();
    for (auto _ : state) {
        dark = !dark;
        timer.start();
        theme::switchThemeKey(dark ? "dark" : "light");
        firstNs += timer.nsecsElapsed();
        stalls.closeTurn();
        benchfixture::runMetered(stalls, [] { return !theme::switchPending(); });
        QElapsedTimer paint;
        paint.start();
        QApplication::processEvents(); // the repaint of every card
        paintNs += paint.nsecsElapsed();
        stalls.closeTurn();
        switchNs += timer.nsecsElapsed();
        ++switches;
    }
    stalls.report(state);
    state.counters["call_ms"] = double(firstNs) / 1e6 / state.iterations();
    state.counters["repaint_ms"] = double(paintNs) / 1e6 / state.iterations();
    state.counters["switch_ms"] = double(switchNs) / 1e6 / switches;
}
BENCHMARK(BM_ThemeSwitchCardsSpread)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);

// Setting the same list again: every card is found by id and updated.
void BM_RelistCards(benchmark::State &state)
{
    auto window = buildDashboardRow(int(state.range(0)));
    auto *carousel = window->findChild<ovui::PlaylistCarousel *>();
    QList<ApiClient::Playlist> playlists;
    for (ovui::PlaylistCard *card : carousel->cards())
        playlists << card->playlist();
    for (auto _ : state) {
        carousel->setPlaylists(playlists);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_RelistCards)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    theme::initialize();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
