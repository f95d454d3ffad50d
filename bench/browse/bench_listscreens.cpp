// The list screens over the full-scale catalogue: the three store queries of
// one search, a whole search through the view, filling 1,000 chips a column
// while the user scrolls, and reloading 1,000 history and favourite entries
// a kind. The view runs on the GUI thread; a 5 ms heartbeat timer reports
// the longest stall of the event loop. Registered into bench_browse.
#include "../storage/catalogfixture.h"
#include "ovui/browse/favoritesview.h"
#include "ovui/browse/historyview.h"
#include "ovui/browse/private/listscreen.h"
#include "ovui/browse/searchview.h"
#include "ovui/kit/gradientlineedit.h"
#include "player/playertimers.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

using benchfixture::measure;

const QString kQueries[] = {QStringLiteral("ab"), QStringLiteral("oce"), QStringLiteral("nigh"),
                            QStringLiteral("drago"), QStringLiteral("shadow")};

struct Stalls {
    double longestMs = 0; // beyond the 5 ms beat
    qint64 totalMs = 0;
    std::vector<double> gapsMs; // every beat's lateness
    [[nodiscard]] int over(double ms) const { return int(std::count_if(gapsMs.begin(), gapsMs.end(), [ms](double g) { return g > ms; })); }
    [[nodiscard]] double percentile(double p)
    {
        std::sort(gapsMs.begin(), gapsMs.end());
        return gapsMs.empty() ? 0.0 : gapsMs[std::min(gapsMs.size() - 1, size_t(p * double(gapsMs.size())))];
    }
};

// Runs the event loop until done() holds (or 60 s pass), with a 5 ms beat.
Stalls runUntil(const std::function<bool()> &done, const std::function<void()> &eachBeat = {})
{
    Stalls s;
    QEventLoop loop;
    QElapsedTimer clock;
    clock.start();
    qint64 last = 0;
    QTimer beat;
    beat.setTimerType(Qt::PreciseTimer);
    beat.setInterval(5);
    QObject::connect(&beat, &QTimer::timeout, &loop, [&] {
        const qint64 now = clock.nsecsElapsed();
        s.gapsMs.push_back(double(now - last) / 1e6 - 5.0);
        s.longestMs = std::max(s.longestMs, s.gapsMs.back());
        last = now;
        if (eachBeat)
            eachBeat();
        if (done() || clock.elapsed() > 60000)
            loop.quit();
    });
    beat.start();
    loop.exec();
    s.totalMs = clock.elapsed();
    return s;
}

void setLimit(const char *key, int value)
{
    QSettings().setValue(QStringLiteral("customize/") + QLatin1String(key), value);
}

// The three kinds of one query, as the view asks them, at the default limit.
void BM_ListScreens_SearchQueries(benchmark::State &state)
{
    storage::PlaylistDb &db = benchfixture::fixture().db;
    const QString query = kQueries[state.range(0)];
    measure(state, [&] {
        qsizetype n = 0;
        for (const char *type : {"live", "movie", "series"})
            n += db.searchContent(query, QLatin1String(type), 100).size();
        return n;
    });
    state.SetLabel(query.toStdString());
}
BENCHMARK(BM_ListScreens_SearchQueries)->DenseRange(0, 4)->Unit(benchmark::kMillisecond)->Iterations(20);

// One kind of the two-letter query: what one turn of the view holds.
void BM_ListScreens_SearchOneKind(benchmark::State &state)
{
    storage::PlaylistDb &db = benchfixture::fixture().db;
    const char *const kinds[] = {"live", "movie", "series"};
    const char *kind = kinds[state.range(0)];
    measure(state, [&] { return db.searchContent(QStringLiteral("ab"), QLatin1String(kind), 100).size(); });
    state.SetLabel(std::string("ab ") + kind);
}
BENCHMARK(BM_ListScreens_SearchOneKind)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(20);

ovui::SearchView &searchView()
{
    static ovui::SearchView *view = [] {
        player::setTimerScaleForTests(0.002); // the 700 ms pause becomes 1 ms
        auto *v = new ovui::SearchView(&benchfixture::fixture().db);
        v->resize(1100, 800);
        v->show();
        return v;
    }();
    return *view;
}

// Typing a query to its settled columns: queries, the first chips, the spinner.
void BM_ListScreens_SearchView(benchmark::State &state)
{
    setLimit("search_result_limit", int(state.range(0)));
    ovui::SearchView &view = searchView();
    double longest = 0;
    int over50 = 0;
    int i = 0;
    measure(state, [&] {
        view.searchField()->clear();
        view.searchField()->setText(kQueries[i++ % 5]);
        Stalls s = runUntil([&] {
            return !view.debounceTimer().isActive() && !view.isQuerying() && !view.fill()->isStepScheduled();
        });
        longest = std::max(longest, s.longestMs);
        over50 += s.over(50);
        return view.fill()->placedCount(0) + view.fill()->placedCount(1) + view.fill()->placedCount(2);
    });
    state.counters["stall_max_ms"] = longest;
    state.counters["turns_over_50ms"] = over50;
    state.SetLabel(state.range(0) < 1 ? "no limit" : "limit " + std::to_string(state.range(0)));
}
BENCHMARK(BM_ListScreens_SearchView)->Arg(100)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(10);

// 1,000 chips a column, the columns dragged to their ends as they grow.
void BM_ListScreens_Fill1000(benchmark::State &state)
{
    setLimit("search_result_limit", 1000);
    ovui::SearchView &view = searchView();
    double longest = 0;
    int over16 = 0;
    double p99 = 0;
    measure(state, [&] {
        view.searchField()->clear();
        view.searchField()->setText(QStringLiteral("an"));
        runUntil([&] { return !view.debounceTimer().isActive() && !view.isQuerying(); });
        const auto placed = [&] {
            return view.fill()->placedCount(0) + view.fill()->placedCount(1) + view.fill()->placedCount(2);
        };
        int beats = 0;
        Stalls s = runUntil([&] { return placed() >= 3000 && !view.fill()->isStepScheduled(); },
                                  [&] {
                                      // A user dragging the bars down: a scroll every 20 ms.
                                      if (++beats % 4)
                                          return;
                                      for (int c = 0; c < 3; ++c) {
                                          QScrollBar *bar = view.column(c).scroll->verticalScrollBar();
                                          bar->setValue(bar->maximum());
                                      }
                                  });
        longest = std::max(longest, s.longestMs);
        over16 += s.over(16);
        p99 = std::max(p99, s.percentile(0.99));
        return placed();
    });
    state.counters["stall_max_ms"] = longest;
    state.counters["stall_p99_ms"] = p99;
    state.counters["turns_over_16ms"] = over16;
}
BENCHMARK(BM_ListScreens_Fill1000)->Unit(benchmark::kMillisecond)->Iterations(3);

// 1,000 entries of each kind in history and favourites (beside the fixture's own).
void addSavedEntries()
{
    static bool added = false;
    if (added)
        return;
    added = true;
    storage::PlaylistDb &db = benchfixture::fixture().db;
    for (const char *type : {"live", "movie", "series", "episode"}) {
        for (int i = 1; i <= 1000; ++i) {
            storage::ContentRow row;
            row.type = QLatin1String(type);
            row.xtreamId = 500000 + i;
            row.name = QStringLiteral("Saved %1 %2").arg(QLatin1String(type)).arg(i);
            row.categoryName = QStringLiteral("Drama");
            row.iconUrl = QStringLiteral("http://img.example/saved/%1.png").arg(i);
            if (row.type != QLatin1String("episode"))
                (void)db.addFavorite(row);
            if (row.type != QLatin1String("series"))
                (void)db.recordWatchHistory(row, 0);
        }
    }
}

template <typename View>
void reloadBench(benchmark::State &state)
{
    addSavedEntries();
    setLimit("history_retention", 0);
    static View *view = [] {
        auto *v = new View(&benchfixture::fixture().db);
        v->resize(1100, 800);
        v->show();
        return v;
    }();
    measure(state, [&] {
        view->reload();
        return view->fill()->placedCount(0) + view->fill()->placedCount(1) + view->fill()->placedCount(2);
    });
}

// The store reads of one reload alone, to tell them from the chips.
void BM_ListScreens_SavedReads(benchmark::State &state)
{
    addSavedEntries();
    storage::PlaylistDb &db = benchfixture::fixture().db;
    const bool history = state.range(0) == 0;
    measure(state, [&] {
        qsizetype n = 0;
        for (const char *type : {"live", "movie", history ? "episode" : "series"})
            n += history ? db.watchHistory(QLatin1String(type), QString(), -1).size()
                         : db.favoritesFor(QLatin1String(type)).size();
        return n;
    });
    state.SetLabel(history ? "history" : "favorites");
}
BENCHMARK(BM_ListScreens_SavedReads)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_ListScreens_HistoryReload(benchmark::State &state) { reloadBench<ovui::HistoryView>(state); }
BENCHMARK(BM_ListScreens_HistoryReload)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_ListScreens_FavoritesReload(benchmark::State &state) { reloadBench<ovui::FavoritesView>(state); }
BENCHMARK(BM_ListScreens_FavoritesReload)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
