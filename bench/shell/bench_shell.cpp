// What a theme switch costs the dashboard's row of playlist cards: every card
// repaints and restyles, but the two shadow pixmaps they share are rendered
// once per switch, not once per card. And the dashboard's own answer to a
// list of playlists, on the shared stall meter.

#include "common/stallmeter.h"
#include "shell/dashboardpage.h"
#include "shell/playlistcard.h"
#include "shell/playlistcarousel.h"
#include "theme/theme.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>

#include <algorithm>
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
    // The cards may come over several turns.
    do
        QApplication::processEvents();
    while (carousel->cards().size() < cards);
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

// Setting the same list again, renamed every other time: every card is
// found by id and updated, until the last one shows the new name.
void BM_RelistCards(benchmark::State &state)
{
    auto window = buildDashboardRow(int(state.range(0)));
    auto *carousel = window->findChild<ovui::PlaylistCarousel *>();
    QList<ApiClient::Playlist> lists[2];
    for (ovui::PlaylistCard *card : carousel->cards()) {
        lists[0] << card->playlist();
        lists[1] << card->playlist();
        lists[1].last().name += QStringLiteral(" *");
    }
    int turn = 0;
    for (auto _ : state) {
        const QList<ApiClient::Playlist> &list = lists[++turn % 2];
        carousel->setPlaylists(list);
        do
            QApplication::processEvents();
        while (carousel->cards().last()->playlist().name != list.last().name);
    }
}
BENCHMARK(BM_RelistCards)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);

// The account service's answer to the dashboard, from the delivery of the
// list to the last card shown: the page's own turns only, none of the
// window's start-up steps. first_card_ms: the delivery to the first card.
void BM_DashboardListAnswer(benchmark::State &state)
{
    const int count = int(state.range(0));
    QList<ApiClient::Playlist> playlists;
    for (int i = 1; i <= count; ++i) {
        ApiClient::Playlist p;
        p.id = i;
        p.name = QStringLiteral("List %1").arg(i);
        p.publicId = QStringLiteral("pl_%1").arg(i);
        p.url = QStringLiteral("http://127.0.0.1:9/list-%1.m3u").arg(i);
        playlists << p;
    }
    QObject context;
    benchfixture::StallMeter stalls(&context);
    double firstCardMs = 0;
    for (auto _ : state) {
        ApiClient api;
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *page = new DashboardPage(&api, &window);
        layout->addWidget(page);
        window.resize(1280, 800);
        window.show();
        QApplication::processEvents();
        QElapsedTimer clock;
        bool sent = false;
        const auto allShown = [&] {
            const QList<ovui::PlaylistCard *> cards = page->carousel()->cards();
            return sent && cards.size() == count
                   && std::all_of(cards.cbegin(), cards.cend(), [](const QWidget *c) { return c->isVisible(); });
        };
        const bool shown = benchfixture::runMetered(stalls, allShown, [&] {
            if (sent)
                return;
            sent = true;
            clock.start();
            emit api.playlistsListed(playlists);
            if (!page->carousel()->cards().isEmpty() && page->carousel()->cards().first()->isVisible())
                firstCardMs = std::max(firstCardMs, double(clock.nsecsElapsed()) / 1e6);
        });
        stalls.closeTurn(); // the answer may end in the turn that delivered it
        if (!shown)
            state.SkipWithError("cards never shown");
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
    }
    state.counters["first_card_ms"] = firstCardMs;
    stalls.report(state);
}
BENCHMARK(BM_DashboardListAnswer)->Arg(12)->Arg(200)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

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
