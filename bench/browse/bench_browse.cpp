// The content browser over the full-scale catalogue: filling the Movies
// column (1,000 categories), a filter keystroke, entering a content tab.
// Every call is synchronous on the GUI thread, so its duration is how long
// the thread is blocked. p50, p99 and max in ms.
#include "../storage/catalogfixture.h"
#include "common/stallmeter.h"
#include "guide/epgworker.h"
#include "guide/onair.h"
#include "ovui/browse/categorybrowserview.h"
#include "ovui/browse/livechanneldelegate.h"
#include "ovui/browse/livepane.h"
#include "ovui/kit/gradientlineedit.h"
#include "support/testenv.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTimer>
#include <QListWidget>
#include <QPainter>
#include <QScrollBar>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <atomic>
#include <thread>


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

// The guide's in-memory on-air table around the fixture's now, as the
// guide manager keeps it after a replacement.
const guide::OnAirTable &onAirTable()
{
    static const guide::OnAirTable table = [] {
        guide::EpgWorker worker;
        worker.setDatabasePath(benchfixture::fixture().db.filePath());
        QSignalSpy windows(&worker, &guide::EpgWorker::onAirWindowReady);
        worker.refreshOnAir(benchfixture::kNow - 600);
        guide::OnAirTable t;
        if (!windows.isEmpty())
            t.reset(windows.last().at(0).value<guide::OnAirWindow>());
        worker.shutdown();
        return t;
    }();
    return table;
}

ovui::LivePane *makeLivePane()
{
    auto *p = new ovui::LivePane(&benchfixture::fixture().db);
    p->setClock([] { return benchfixture::kNow; });
    p->setLogoSource({[](const QString &) { return QImage(); }, [](const QString &) {}});
    p->resize(1200, 800);
    return p;
}

// Live pane: the channel list over the 100,000 channels and the 2,000,000-row
// guide. Argument 0: the on-air read from the store's SQL; 1: from the guide's
// in-memory table, as the browser wires it.
ovui::LivePane &livePane(int onAir = 0)
{
    static ovui::LivePane *fromStore = makeLivePane();
    static ovui::LivePane *fromTable = [] {
        onAirTable(); // built once, outside the timed calls
        ovui::LivePane *p = makeLivePane();
        p->setOnAirSource([](qint64 now) { return onAirTable().currentForAllChannels(now); });
        return p;
    }();
    return onAir ? *fromTable : *fromStore;
}

qint64 rssKiB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toLongLong() * 4 : 0;
}

storage::CategoryRow largestLiveCategory()
{
    storage::CategoryRow best;
    int most = -1;
    auto &db = benchfixture::fixture().db;
    for (const storage::CategoryRow &row : db.categoriesFor(QStringLiteral("live"))) {
        const int n = db.contentCountFor(row.id, QStringLiteral("live"));
        if (n > most) {
            most = n;
            best = row;
        }
    }
    return best;
}

// Whether a page is out on the store's reader (a pane that reads its pages
// in the call never has one out).
template <typename Pane>
bool readingPage(const Pane &pane)
{
    if constexpr (requires { pane.isReadingPage(); })
        return pane.isReadingPage();
    else
        return false;
}

// All Channels: the count, the on-air read for every channel and the first
// 1,000 rows read, the first 50 listed (a pane that reads them on the
// store's reader: the time to their arrival).
void BM_LivePane_AllChannelsShow(benchmark::State &state)
{
    auto &pane = livePane(int(state.range(0)));
    storage::CategoryRow all;
    all.id = -1;
    measure(state, [&] {
        pane.showCategory(all);
        while (readingPage(pane))
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        return pane.list()->count();
    });
}
BENCHMARK(BM_LivePane_AllChannelsShow)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(20);

// The next page of All Channels, as the scroll reaches 85 %: read and listed
// whole (the list takes it over the fill's turns, the read off the GUI
// thread; here they run back to back, the time to the answer included).
void BM_LivePane_AllChannelsPage(benchmark::State &state)
{
    auto &pane = livePane();
    storage::CategoryRow all;
    all.id = -1;
    pane.showCategory(all);
    while (pane.isFilling())
        pane.runFillTick();
    measure(state, [&] {
        if (pane.allChannelsLoaded() >= benchfixture::kLive)
            pane.showCategory(all);
        while (pane.isFilling())
            pane.runFillTick();
        const int before = pane.list()->count();
        pane.runPageRead();
        while (readingPage(pane))
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        while (pane.isFilling())
            pane.runFillTick();
        return pane.list()->count() - before;
    });
}
BENCHMARK(BM_LivePane_AllChannelsPage)->Unit(benchmark::kMillisecond)->Iterations(50);

// A category read whole, first 50 rows listed at once.
void BM_LivePane_CategoryShow(benchmark::State &state)
{
    auto &pane = livePane(int(state.range(0)));
    const storage::CategoryRow category = largestLiveCategory();
    measure(state, [&] {
        pane.showCategory(category);
        return int(pane.shownRows().size() + pane.pendingCount());
    });
}
BENCHMARK(BM_LivePane_CategoryShow)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(20);

// One keystroke of the search in All Channels: the store's search.
void BM_LivePane_AllChannelsSearch(benchmark::State &state)
{
    auto &pane = livePane(int(state.range(0)));
    storage::CategoryRow all;
    all.id = -1;
    pane.showCategory(all);
    const QString texts[] = {QStringLiteral("n"), QStringLiteral("ne"), QStringLiteral("news"),
                             QStringLiteral("news 12"), QStringLiteral("drag")};
    int i = 0;
    measure(state, [&] {
        pane.searchField()->setText(texts[i++ % 5]);
        return pane.list()->count();
    });
    pane.searchField()->clear();
}
BENCHMARK(BM_LivePane_AllChannelsSearch)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(25);

// One keystroke of the search in the largest category: its rows filtered again.
void BM_LivePane_CategorySearch(benchmark::State &state)
{
    auto &pane = livePane(int(state.range(0)));
    pane.showCategory(largestLiveCategory());
    const QString texts[] = {QStringLiteral("n"), QStringLiteral("ne"), QStringLiteral("news"),
                             QStringLiteral("news 1"), QStringLiteral("a")};
    int i = 0;
    measure(state, [&] {
        pane.searchField()->setText(texts[i++ % 5]);
        return int(pane.shownRows().size() + pane.pendingCount());
    });
    pane.searchField()->clear();
}
BENCHMARK(BM_LivePane_CategorySearch)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(25);

// The guide refresh over the rows listed (All Channels after ten pages).
void BM_LivePane_GuideRefresh(benchmark::State &state)
{
    auto &pane = livePane(int(state.range(0)));
    storage::CategoryRow all;
    all.id = -1;
    pane.showCategory(all);
    while (readingPage(pane))
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    for (int i = 0; i < 9; ++i)
        pane.runPageRead();
    measure(state, [&] {
        pane.refreshEpg();
        return pane.list()->count();
    });
}
BENCHMARK(BM_LivePane_GuideRefresh)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(20);

// Whether the pane still waits for its programmes on air.
bool readingOnAir(const ovui::LivePane &pane)
{
    return pane.isReadingOnAir();
}

// Whether the pane still waits for the matches of a search (a pane that
// searches in the call never does).
template <typename Pane>
bool searching(const Pane &pane)
{
    if constexpr (requires { pane.isSearching(); })
        return pane.isSearching();
    else
        return false;
}

// Another connection rewriting guide rows in long transactions (rolled back,
// so the fixture stays as it was), as a guide replacement does beside the pane.
class GuideRewrite {
public:
    GuideRewrite()
        : m_thread([this] { run(); })
    {
    }
    ~GuideRewrite()
    {
        m_stop.store(true);
        m_thread.join();
    }
    GuideRewrite(const GuideRewrite &) = delete;
    GuideRewrite &operator=(const GuideRewrite &) = delete;

private:
    void run()
    {
        const QString name = QStringLiteral("bench_guide_rewrite");
        {
            QSqlDatabase w = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            w.setDatabaseName(benchfixture::fixture().db.filePath());
            w.open();
            QSqlQuery q(w);
            q.exec(QStringLiteral("PRAGMA busy_timeout = 5000"));
            while (!m_stop.load()) {
                q.exec(QStringLiteral("BEGIN IMMEDIATE"));
                q.exec(QStringLiteral("UPDATE epg_programmes SET title = title || '' WHERE rowid % 8 = 0"));
                q.exec(QStringLiteral("ROLLBACK"));
            }
            w.close();
        }
        QSqlDatabase::removeDatabase(name);
    }

    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

// The live pane when the moment is outside the guide's kept window, so the
// store answers the programmes on air, on a running event loop: the action in
// a turn of its own, then until the rows carry their programmes. Times are
// to that last result: for All Channels and its search, every row listed
// too. 0: All Channels shown; 1: the largest category; 2: a keystroke of the
// All Channels search; 3: All Channels shown while a guide rewrite runs
// beside it.
void BM_LivePane_StoreFallbackMetered(benchmark::State &state)
{
    auto &pane = livePane(0);
    const int action = int(state.range(0));
    const storage::CategoryRow category = largestLiveCategory();
    storage::CategoryRow all;
    all.id = -1;
    if (action == 2)
        pane.showCategory(all);
    std::unique_ptr<GuideRewrite> rewrite;
    if (action == 3)
        rewrite = std::make_unique<GuideRewrite>();
    const QString texts[] = {QStringLiteral("ne"), QStringLiteral("news"), QStringLiteral("news 12"),
                             QStringLiteral("drag")};
    int i = 0;
    QObject context;
    benchfixture::StallMeter stalls(&context);
    measure(state, [&] {
        bool asked = false;
        QTimer::singleShot(0, &context, [&] {
            if (action == 1)
                pane.showCategory(category);
            else if (action == 2)
                pane.searchField()->setText(texts[i++ % 4]);
            else
                pane.showCategory(all);
            asked = true;
        });
        benchfixture::runMetered(stalls, [&] {
            return asked && !searching(pane) && !readingPage(pane) && !readingOnAir(pane)
                && (action == 1 || !pane.isFilling());
        });
        return pane.list()->count();
    });
    rewrite.reset();
    pane.searchField()->clear();
    stalls.report(state);
    const char *const labels[] = {"all channels", "largest category", "search", "all channels, guide rewrite"};
    state.SetLabel(labels[action]);
}
BENCHMARK(BM_LivePane_StoreFallbackMetered)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->Iterations(10);

// Scrolling All Channels to its end with the on-air table wired: every page
// read the 85 % mark triggers, on a running event loop with a 5 ms heartbeat.
// The longest gap between heartbeats is the worst stall; RSS is taken over
// the empty pane.
void BM_LivePane_ScrollToEnd(benchmark::State &state)
{
    onAirTable();
    for (auto _ : state) {
        std::unique_ptr<ovui::LivePane> pane(makeLivePane());
        pane->setOnAirSource([](qint64 now) { return onAirTable().currentForAllChannels(now); });
        pane->show();
        QCoreApplication::processEvents();
        const qint64 before = rssKiB();
        storage::CategoryRow all;
        all.id = -1;
        QEventLoop loop;
        benchfixture::StallMeter stalls(&loop);
        // One scroll step per event-loop turn, as a user dragging to the end.
        QTimer scroll;
        scroll.setInterval(0);
        QObject::connect(&scroll, &QTimer::timeout, &loop, [&] {
            QScrollBar *bar = pane->list()->verticalScrollBar();
            if ((pane->allChannelsLoaded() >= benchfixture::kLive || !pane->isPaging()) && !pane->isFilling()
                && !readingPage(*pane)) {
                loop.quit();
                return;
            }
            bar->setValue(bar->maximum());
        });
        stalls.start();
        pane->showCategory(all);
        scroll.start();
        loop.exec();
        stalls.stop();
        state.counters["total_ms"] = double(stalls.elapsedMs());
        stalls.report(state);
        state.counters["rows"] = double(pane->list()->count());
        state.counters["rss_over_empty_mb"] = double(rssKiB() - before) / 1024.0;
    }
}
BENCHMARK(BM_LivePane_ScrollToEnd)->Unit(benchmark::kMillisecond)->Iterations(1);

// All Channels listed, its first row with a logo; false (and the run
// skipped) when it lists nothing.
bool listAllChannels(ovui::LivePane &pane, benchmark::State &state)
{
    storage::CategoryRow all;
    all.id = -1;
    pane.showCategory(all);
    // All Channels' first rows come from the store's reader: paint once they are there.
    while (readingPage(pane))
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    while (pane.isFilling())
        pane.runFillTick();
    if (pane.list()->count() == 0) {
        state.SkipWithError("All Channels listed no row");
        return false;
    }
    QImage logo(96, 96, QImage::Format_ARGB32);
    logo.fill(Qt::darkCyan);
    pane.list()->item(0)->setData(ovui::LiveChannelDelegate::LogoImageRole, logo);
    return true;
}

// One row painted, two-line with progress, logo cached.
void BM_LivePane_RowPaint(benchmark::State &state)
{
    auto &pane = livePane();
    if (!listAllChannels(pane, state))
        return;
    QImage target(320, ovui::LiveChannelDelegate::kRowHeight, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&target);
    QStyleOptionViewItem option;
    option.rect = target.rect();
    const QModelIndex index = pane.list()->model()->index(0, 0);
    for (auto _ : state)
        pane.delegate()->paint(&painter, option, index);
}
BENCHMARK(BM_LivePane_RowPaint)->Unit(benchmark::kMicrosecond);

// The shown list repainted while its first channel plays. Arg 0: the whole
// viewport, as each step of a window resize does; arg 1: what one tick of the
// playing mark repaints.
void BM_LivePane_ListRepaint(benchmark::State &state)
{
    auto &pane = livePane();
    if (!listAllChannels(pane, state))
        return;
    QListWidget *list = pane.list();
    pane.resize(420, 900);
    pane.show();
    pane.delegate()->setPlayingState(list->item(0)->data(ovui::LiveChannelDelegate::XtreamIdRole).toInt(),
                                     ovui::LiveChannelDelegate::Playing);
    QCoreApplication::processEvents();
    const QRect area = state.range(0) == 0
                           ? list->viewport()->rect()
                           : ovui::LiveChannelDelegate::indicatorRect(list->visualItemRect(list->item(0)));
    for (auto _ : state)
        list->viewport()->repaint(area);
    state.counters["rows_shown"] = double(area.height()) / ovui::LiveChannelDelegate::kRowHeight;
    pane.delegate()->clearPlayingState();
    pane.hide();
}
BENCHMARK(BM_LivePane_ListRepaint)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The list screens write their limits: into a settings file of the run's own.
    orvanto::test::TestEnv env;
    QApplication app(argc, argv);
    benchfixture::fixture();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
