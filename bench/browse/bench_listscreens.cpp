// The list screens over the full-scale catalogue: the three store queries of
// one search, a whole search through the view, 1,000 results a column shown
// and dragged through to their ends, and reloading 1,000 history and
// favourite entries a kind. The view runs on the GUI thread; the shared stall meter reports
// the longest and the p99 turn of the event loop. Registered into bench_browse.
#include "../storage/catalogfixture.h"
#include "common/stallmeter.h"
#include "ovui/browse/favoritesview.h"
#include "ovui/browse/historyview.h"
#include "ovui/browse/resultlist.h"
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

template <typename View>
int listed(const View &view)
{
    return view.resultList(0)->count() + view.resultList(1)->count() + view.resultList(2)->count();
}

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

// Typing a query to its settled columns: queries, the listed rows, the spinner.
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
        benchfixture::runMetered(stalls, [&] { return !view.debounceTimer().isActive() && !view.isQuerying(); });
        return listed(view);
    });
    stalls.report(state);
    state.SetLabel(state.range(0) < 1 ? "no limit" : "limit " + std::to_string(state.range(0)));
}
BENCHMARK(BM_ListScreens_SearchView)->Arg(100)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(10);

// 1,000 results a column: typed until the columns hold them (fill_ms), then
// the three columns dragged a page every 20 ms down to their ends
// (drag_ms), painting each page on the way.
void BM_ListScreens_Fill1000(benchmark::State &state)
{
    setLimit("search_result_limit", 1000);
    ovui::SearchView &view = searchView();
    QObject context;
    benchfixture::StallMeter stalls(&context);
    double fillMs = 0;
    double dragMs = 0;
    measure(state, [&] {
        view.searchField()->clear();
        QElapsedTimer clock;
        clock.start();
        view.searchField()->setText(QStringLiteral("an"));
        benchfixture::runMetered(stalls, [&] {
            return !view.debounceTimer().isActive() && !view.isQuerying() && listed(view) >= 3000;
        });
        fillMs += double(clock.nsecsElapsed()) / 1e6;
        clock.restart();
        const auto atEnds = [&] {
            for (int c = 0; c < 3; ++c) {
                const QScrollBar *bar = view.resultList(c)->verticalScrollBar();
                if (bar->maximum() == 0 || bar->value() < bar->maximum())
                    return false;
            }
            return true;
        };
        int beats = 0;
        benchfixture::runMetered(stalls, atEnds, [&] {
            // A user dragging the bars down: a page every 20 ms.
            if (++beats % 4)
                return;
            for (int c = 0; c < 3; ++c) {
                QScrollBar *bar = view.resultList(c)->verticalScrollBar();
                bar->setValue(bar->value() + bar->pageStep());
            }
        });
        dragMs += double(clock.nsecsElapsed()) / 1e6;
        return listed(view);
    });
    stalls.report(state);
    state.counters["fill_ms"] = fillMs / double(state.iterations());
    state.counters["drag_ms"] = dragMs / double(state.iterations());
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
        return listed(*view);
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
