// The content browser over the full-scale catalogue: filling the Movies
// column (1,000 categories), a filter keystroke, entering a content tab.
// Every call is synchronous on the GUI thread, so its duration is how long
// the thread is blocked. p50, p99 and max in ms.
#include "../storage/catalogfixture.h"
#include "ovui/browse/categorybrowserview.h"
#include "ovui/kit/gradientlineedit.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QListWidget>


namespace {

ovui::CategoryBrowserView &browser()
{
    static ovui::CategoryBrowserView *view = [] {
        auto *v = new ovui::CategoryBrowserView(&benchfixture::fixture().db);
        v->resize(1200, 800);
        v->setXtreamMode(true);
        v->setPlaylistContext(QString(), true, {}, QString());
        v->openTab(1, 0);
        return v;
    }();
    return *view;
}

using benchfixture::measure;

// Entering the Movies tab: the column's counts, the All total, the 1,000
// categories and their rows, and the first category handed to its pane.
void BM_MoviesColumnFill(benchmark::State &state)
{
    auto &b = browser();
    measure(state, [&] {
        b.openTab(1, 1);
        return b.categoryList()->count();
    });
}
BENCHMARK(BM_MoviesColumnFill)->Unit(benchmark::kMillisecond)->Iterations(30);

// One keystroke in the category search: the rows are rebuilt from memory.
void BM_FilterKeystroke(benchmark::State &state)
{
    auto &b = browser();
    b.openTab(1, 1);
    const QString texts[] = {QStringLiteral("c"), QStringLiteral("ca"), QStringLiteral("category 1"),
                             QStringLiteral("category 12"), QString()};
    int i = 0;
    measure(state, [&] {
        b.categorySearch()->setText(texts[i++ % 5]);
        return b.categoryList()->count();
    });
    b.categorySearch()->clear();
}
BENCHMARK(BM_FilterKeystroke)->Unit(benchmark::kMillisecond)->Iterations(100);

// A user's tab switch between Live TV and Movies: the longest block counts.
void BM_EnterContentTab(benchmark::State &state)
{
    auto &b = browser();
    b.openTab(1, 0);
    int tab = 0;
    measure(state, [&] {
        tab = tab == 0 ? 1 : 0;
        b.switchTab(tab);
        return b.categoryList()->count();
    });
}
BENCHMARK(BM_EnterContentTab)->Unit(benchmark::kMillisecond)->Iterations(30);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchfixture::fixture();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
