// The movies grid over the 200,000-movie catalogue: paging to the end,
// painting a 1920 × 1080 viewport and one card, memory after the whole kind
// is paged in, and a search keystroke in "All". Synchronous on the GUI
// thread, so each figure is how long the thread is blocked. p50, p99, max in ms.
// Also a grid of 10,000 cards whose posters come from a loopback server, for
// how soon the screen a drag ends on gets its posters.
#include "../storage/catalogfixture.h"
#include "common/stallmeter.h"
#include "support/httptestserver.h"
#include "ovui/browse/contentmodel.h"
#include "ovui/browse/gridpane.h"
#include "ovui/browse/posterdelegate.h"
#include "ovui/browse/postergridview.h"
#include "imagecache/service.h"
#include "ovui/kit/gradientlineedit.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <functional>

#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QEventLoop>
#include <QScrollBar>
#include <QTimer>
#include <QSortFilterProxyModel>
#include <QStyleOptionViewItem>

namespace {

using benchfixture::measure;

// This thread's CPU time in ms: the machine is shared, so wall times carry
// other builds' load; CPU time is what the grid itself costs.
double threadCpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

double rssMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

ovui::GridPane &pane()
{
    static ovui::GridPane *p = [] {
        auto *g = new ovui::GridPane(1, &benchfixture::fixture().db);
        g->resize(1920 + 8, 1080 + 60);
        g->show();
        QCoreApplication::processEvents();
        return g;
    }();
    return *p;
}

void selectAll(ovui::GridPane &g)
{
    g.clearFilter();
    g.setCategoryId(-1);
    g.setCategoryRows({});
    g.setLoading(false);
}

// Each fetchMore while scrolling the whole kind to its end (offsets up to
// 199,900, at most 100 rows a fetch), with the frame painted between fetches.
// Counters: fetch_* for the store page plus the model's insertion, frame_* for
// the viewport repaint after each fetch, rss_mb_delta at the end.
void BM_PosterGridScrollToEnd(benchmark::State &state)
{
    auto &g = pane();
    g.clear();
    QCoreApplication::processEvents();
    const double before = rssMb();
    std::vector<double> fetches, layouts, frames, frameCpu;
    QImage frame(g.gridView()->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        selectAll(g);
        ovui::ContentModel *model = g.contentModel();
        QScrollBar *bar = g.gridView()->verticalScrollBar();
        while (model->canFetchMore({})) {
            QElapsedTimer t;
            t.start();
            model->fetchMore({});
            fetches.push_back(double(t.nsecsElapsed()) / 1e6);
            t.restart();
            QCoreApplication::processEvents(); // the view lays the new rows out
            layouts.push_back(double(t.nsecsElapsed()) / 1e6);
            // Not quite to the end: the list view itself pages at the very end.
            bar->setValue(bar->maximum() - 1);
            t.restart();
            const double cpu = threadCpuMs();
            frame.fill(Qt::transparent);
            g.gridView()->viewport()->render(&frame);
            frames.push_back(double(t.nsecsElapsed()) / 1e6);
            frameCpu.push_back(threadCpuMs() - cpu);
        }
        benchmark::DoNotOptimize(model->rowCount());
    }
    const auto report = [&](std::vector<double> &v, const char *name) {
        std::sort(v.begin(), v.end());
        const auto pct = [&](double p) { return v.empty() ? 0.0 : v[std::min(v.size() - 1, size_t(p * double(v.size())))]; };
        state.counters[std::string(name) + "_p50_ms"] = pct(0.5);
        state.counters[std::string(name) + "_p99_ms"] = pct(0.99);
        state.counters[std::string(name) + "_max_ms"] = v.empty() ? 0.0 : v.back();
    };
    report(fetches, "fetch");
    report(layouts, "layout");
    report(frames, "frame");
    report(frameCpu, "frame_cpu");
    state.counters["rows"] = g.contentModel()->rowCount();
    state.counters["rss_mb_delta"] = rssMb() - before;
    state.counters["poster_cache_kib"] = g.posterDelegate()->posterCacheCostKiB();
}
BENCHMARK(BM_PosterGridScrollToEnd)->Unit(benchmark::kMillisecond)->Iterations(1);

// Drags the grid down half a screen per turn, the grid paging on its own
// (prefetch timer and list view), until done() holds, then runs the loop on
// until settled() holds (settled_ms: that wait); a 5 ms heartbeat records
// the longest time the GUI thread did not come back to it.
void dragUntil(benchmark::State &state, ovui::PosterGridView *grid, const std::function<bool()> &done,
               const std::function<bool()> &settled = {})
{
    QScrollBar *bar = grid->verticalScrollBar();
    QEventLoop loop;
    benchfixture::StallMeter stalls(&loop);
    QElapsedTimer settling;
    QTimer step;
    step.setInterval(0);
    QObject::connect(&step, &QTimer::timeout, &loop, [&] {
        if (settling.isValid()) {
            if (settled() || settling.elapsed() > 120000)
                loop.quit();
            return;
        }
        if (done()) {
            if (!settled) {
                loop.quit();
                return;
            }
            settling.start();
            step.setInterval(5);
            return;
        }
        bar->setValue(bar->value() + grid->viewport()->height() / 2);
    });
    stalls.start();
    step.start();
    loop.exec();
    stalls.stop();
    state.counters["total_ms"] = double(stalls.elapsedMs());
    if (settled)
        state.counters["settled_ms"] = double(settling.elapsed());
    stalls.report(state);
}

void dragUntil(benchmark::State &state, ovui::GridPane &g, const std::function<bool()> &done)
{
    dragUntil(state, g.gridView(), done);
}

// Drops the store's file from the OS cache, as after a reboot or a long
// while in other programs: each page then reads the disk.
void evictFromOsCache(const QString &path)
{
    for (const QString &file : {path, path + QStringLiteral("-wal")}) {
        const int fd = ::open(QFile::encodeName(file).constData(), O_RDONLY);
        if (fd < 0)
            continue;
        ::fdatasync(fd); // dirty pages stay cached
        ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
        ::close(fd);
    }
}

// The same road through the event loop, as a user drags down without
// stopping; cold: with the store's file out of the OS cache first.
void dragPaneToEnd(benchmark::State &state, bool cold)
{
    auto &g = pane();
    for (auto _ : state) {
        g.clear();
        if (cold) {
            QCoreApplication::processEvents();
            evictFromOsCache(benchfixture::fixture().db.filePath());
        }
        selectAll(g);
        QCoreApplication::processEvents();
        QScrollBar *bar = g.gridView()->verticalScrollBar();
        ovui::ContentModel *model = g.contentModel();
        dragUntil(state, g, [&] { return !model->canFetchMore({}) && bar->value() >= bar->maximum(); });
        state.counters["rows"] = double(model->rowCount());
    }
}

void BM_PosterGridDragToEnd(benchmark::State &state)
{
    dragPaneToEnd(state, false);
}
BENCHMARK(BM_PosterGridDragToEnd)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_PosterGridDragToEndCold(benchmark::State &state)
{
    dragPaneToEnd(state, true);
}
BENCHMARK(BM_PosterGridDragToEndCold)->Unit(benchmark::kMillisecond)->Iterations(1);

// 10,000 cards whose posters a loopback server (on its own thread) answers
// after 10 ms each, none cached yet: the drag to the last card, then the
// wait until every card on that screen has its poster (settled_ms).
// posters_fetched: downloads the server saw.
void BM_PosterGridDragThenPosters(benchmark::State &state)
{
    constexpr int kCards = 10000;
    static orvanto::test::HttpTestServer *server = [] {
        auto *s = new orvanto::test::HttpTestServer;
        QImage poster(240, 360, QImage::Format_RGB32);
        poster.fill(QColor(200, 120, 40));
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        poster.save(&buffer, "JPEG", 85);
        s->addRoute("GET", QStringLiteral("/p/"), orvanto::test::HttpResponse::ok(jpeg, "image/jpeg").withDelay(10),
                    orvanto::test::HttpMatch::Prefix);
        if (!s->start(orvanto::test::HttpTestServer::ThreadMode::OwnThread))
            std::abort();
        return s;
    }();
    QWidget window;
    window.resize(1920 + 8, 1080);
    auto *model = new ovui::ContentModel(&window);
    auto *delegate = new ovui::PosterDelegate(&window);
    auto *grid = new ovui::PosterGridView(&window);
    grid->setPosterDelegate(delegate);
    grid->setModel(model);
    grid->resize(window.size());
    window.show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        // Addresses of their own each run, so neither cache already has them.
        const QString base = server->url(QStringLiteral("/p/%1/").arg(QDateTime::currentMSecsSinceEpoch())).toString();
        QList<storage::ContentRow> rows;
        rows.reserve(kCards);
        for (int i = 0; i < kCards; ++i) {
            storage::ContentRow row;
            row.id = i + 1;
            row.type = QStringLiteral("movie");
            row.xtreamId = i + 1;
            row.name = QStringLiteral("Movie %1").arg(i + 1);
            row.iconUrl = base + QStringLiteral("%1.jpg").arg(i);
            rows << row;
        }
        // Downloads other benchmarks of this program left queued (a search's
        // icons) would come first and hold every poster of this one back.
        imagecache::Service::instance()->cancelPending();
        model->setRows(std::move(rows));
        grid->scrollToTop();
        QCoreApplication::processEvents();
        server->clearRequests();
        QScrollBar *bar = grid->verticalScrollBar();
        const auto onScreen = [&] {
            QStringList shown;
            const QRect area = grid->viewport()->rect();
            for (int row = qMax(grid->indexAt(QPoint(1, 1)).row(), 0); row < model->rowCount(); ++row)
                if (area.intersects(grid->visualRect(model->index(row))))
                    shown << model->rowAt(row).iconUrl;
            return shown;
        };
        dragUntil(
            state, grid, [&] { return !model->canFetchMore({}) && bar->value() >= bar->maximum(); },
            [&] {
                const QStringList shown = onScreen();
                return std::all_of(shown.cbegin(), shown.cend(),
                                   [&](const QString &url) { return delegate->hasCachedPoster(url); });
            });
        state.counters["posters_fetched"] = double(server->requestCount());
        if (server->requestCount() == 0)
            state.SkipWithError("no poster was fetched: the figures would time an empty wait");
        imagecache::Service::instance()->cancelPending();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_PosterGridDragThenPosters)->Unit(benchmark::kMillisecond)->Iterations(1);

// Every poster of the first rows of "All" in the disk cache (as on a second
// visit): one JPEG, linked under each address's cache name.
void seedPosterDisk(int rows)
{
    static int seeded = 0;
    if (seeded >= rows)
        return;
    imagecache::Service *images = imagecache::Service::instance();
    QImage poster(240, 360, QImage::Format_RGB32);
    poster.fill(QColor(40, 90, 200));
    const QString master = images->diskPath(QStringLiteral("http://img.example/master.jpg"), imagecache::Kind::Poster);
    QDir().mkpath(QFileInfo(master).path());
    if (!poster.save(master, "JPEG", 85))
        std::abort();
    const QList<storage::ContentRow> list = benchfixture::fixture().db.contentFor(
        -1, QStringLiteral("movie"), ovui::GridPane::storeSortFor(ovui::GridPane::kDefaultSort), 0, rows);
    for (const storage::ContentRow &row : list) {
        const QString path = images->diskPath(row.iconUrl, imagecache::Kind::Poster);
        if (!path.isEmpty() && !QFileInfo::exists(path))
            QFile::link(master, path);
    }
    seeded = rows;
}

// The drag of BM_PosterGridDragToEnd over the first 10,000 movies with their
// posters on disk: each arrives off the GUI thread, and its card is scaled
// to the cell as it comes into view.
void BM_PosterGridDragWithPosters(benchmark::State &state)
{
    constexpr int kRows = 10000;
    auto &g = pane();
    seedPosterDisk(kRows);
    for (auto _ : state) {
        g.clear();
        g.posterDelegate()->clearCaches();
        selectAll(g);
        QCoreApplication::processEvents();
        ovui::PosterGridView *grid = g.gridView();
        dragUntil(state, grid, [&] {
            const QModelIndex last = grid->indexAt(QPoint(1, grid->viewport()->height() - 1));
            return last.isValid() && last.row() >= kRows - 2 * grid->columnCount();
        });
        state.counters["poster_cache_kib"] = g.posterDelegate()->posterCacheCostKiB();
    }
}
BENCHMARK(BM_PosterGridDragWithPosters)->Unit(benchmark::kMillisecond)->Iterations(1);

// One 1920 × 1080 viewport of cards with every pixmap cached.
void BM_PosterGridViewportPaint(benchmark::State &state)
{
    auto &g = pane();
    selectAll(g);
    QCoreApplication::processEvents();
    QWidget *viewport = g.gridView()->viewport();
    QImage frame(viewport->size(), QImage::Format_ARGB32_Premultiplied);
    viewport->render(&frame); // warms the caches
    std::vector<double> cpu;
    measure(state, [&] {
        const double start = threadCpuMs();
        frame.fill(Qt::transparent);
        viewport->render(&frame);
        cpu.push_back(threadCpuMs() - start);
        return viewport->width();
    });
    std::sort(cpu.begin(), cpu.end());
    state.counters["cpu_p50_ms"] = cpu[cpu.size() / 2];
    state.counters["cpu_p99_ms"] = cpu[std::min(cpu.size() - 1, size_t(0.99 * double(cpu.size())))];
}
BENCHMARK(BM_PosterGridViewportPaint)->Unit(benchmark::kMillisecond)->Iterations(200);

// One card painted by the delegate, warm caches.
void BM_PosterCardPaint(benchmark::State &state)
{
    auto &g = pane();
    selectAll(g);
    QCoreApplication::processEvents();
    ovui::PosterDelegate *delegate = g.posterDelegate();
    QImage canvas(delegate->cellSize(), QImage::Format_ARGB32_Premultiplied);
    QStyleOptionViewItem option;
    option.rect = QRect(QPoint(0, 0), delegate->cellSize());
    const QModelIndex index = g.proxyModel()->index(3, 0);
    {
        QPainter p(&canvas);
        delegate->paint(&p, option, index);
    }
    QPainter p(&canvas);
    for (auto _ : state)
        delegate->paint(&p, option, index);
    state.counters["card_us"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PosterCardPaint)->Unit(benchmark::kMicrosecond)->Iterations(30000);

// A keystroke in the search field with "All" selected: the store's search
// (limit 500), the model and the proxy's sort; texts of 2 to 6 characters.
void BM_PosterGridSearchKeystroke(benchmark::State &state)
{
    auto &g = pane();
    selectAll(g);
    const QString texts[] = {QStringLiteral("dr"), QStringLiteral("dra"), QStringLiteral("drag"),
                             QStringLiteral("drago"), QStringLiteral("dragon")};
    int i = 0;
    measure(state, [&] {
        g.searchField()->setText(texts[i++ % 5]);
        return g.contentModel()->totalCount();
    });
    g.clearFilter();
}
BENCHMARK(BM_PosterGridSearchKeystroke)->Unit(benchmark::kMillisecond)->Iterations(50);

} // namespace
