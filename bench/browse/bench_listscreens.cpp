// The list screens over the full-scale catalogue: the three store queries of
// one search, a whole search through the view, filling 1,000 chips a column
// while the user scrolls, and reloading 1,000 history and favourite entries
// a kind. The view runs on the GUI thread; the shared stall meter reports
// the longest and the p99 turn of the event loop. Registered into bench_browse.
#include "../storage/catalogfixture.h"
#include "common/stallmeter.h"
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

// Each matches rows of every kind (rows counts them): a query without a
// match would time only the empty path.
const QString kQueries[] = {QStringLiteral("an"), QStringLiteral("oce"), QStringLiteral("nigh"),
                            QStringLiteral("drago"), QStringLiteral("shadow")};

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
    measure(state, [&] { return db.searchContent(kQueries[0], QLatin1String(kind), 100).size(); });
    state.SetLabel(kQueries[0].toStdString() + ' ' + kind);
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
    QObject context;
    benchfixture::StallMeter stalls(&context);
    int i = 0;
    measure(state, [&] {
        view.searchField()->clear();
        view.searchField()->setText(kQueries[i++ % 5]);
        benchfixture::runMetered(stalls, [&] {
            return !view.debounceTimer().isActive() && !view.isQuerying() && !view.fill()->isStepScheduled();
        });
        return view.fill()->placedCount(0) + view.fill()->placedCount(1) + view.fill()->placedCount(2);
    });
    stalls.report(state);
    state.SetLabel(state.range(0) < 1 ? "no limit" : "limit " + std::to_string(state.range(0)));
}
BENCHMARK(BM_ListScreens_SearchView)->Arg(100)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(10);

// 1,000 chips a column, the columns dragged to their ends as they grow.
void BM_ListScreens_Fill1000(benchmark::State &state)
{
    setLimit("search_result_limit", 1000);
    ovui::SearchView &view = searchView();
    QObject context;
    benchfixture::StallMeter stalls(&context);
    measure(state, [&] {
        view.searchField()->clear();
        view.searchField()->setText(QStringLiteral("an"));
        benchfixture::runMetered(stalls, [&] { return !view.debounceTimer().isActive() && !view.isQuerying(); });
        const auto placed = [&] {
            return view.fill()->placedCount(0) + view.fill()->placedCount(1) + view.fill()->placedCount(2);
        };
        int beats = 0;
        benchfixture::runMetered(stalls, [&] { return placed() >= 3000 && !view.fill()->isStepScheduled(); },
                                 [&] {
                                     // A user dragging the bars down: a scroll every 20 ms.
                                     if (++beats % 4)
                                         return;
                                     for (int c = 0; c < 3; ++c) {
                                         QScrollBar *bar = view.column(c).scroll->verticalScrollBar();
                                         bar->setValue(bar->maximum());
                                     }
                                 });
        return placed();
    });
    stalls.report(state);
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
