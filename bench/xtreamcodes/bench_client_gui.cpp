// Time the GUI thread loses per panel request: a 1 ms timer runs beside one
// request for a 100k-item body served by the local panel (on its own
// thread), and the longest gap between two ticks is the longest stall.

#include "support/localpanel.h"
#include "support/testenv.h"
#include "xtreamcodes/client.h"
#include "xtreamcodes/httpfetcher.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFutureWatcher>
#include <QLoggingCategory>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

#include <time.h>

namespace {

using orvanto::test::LocalPanel;

// CPU time of the calling thread: what the GUI thread itself spent.
double threadCpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}
using orvanto::test::PanelCatalogue;

// The longest gap between two ticks of a 1 ms timer on the calling thread's
// event loop: how long the loop was kept from running.
class StallMeter {
public:
    StallMeter()
    {
        m_ticker.setTimerType(Qt::PreciseTimer);
        m_ticker.setInterval(1);
        QObject::connect(&m_ticker, &QTimer::timeout, &m_ticker, [this] { tick(); });
    }
    void start()
    {
        m_clock.start();
        m_ticker.start();
    }
    void stop() { m_ticker.stop(); }
    // The tail from the last tick to now counts as a stall too.
    void closeTail() { tick(); }
    [[nodiscard]] double longestMs() const { return double(m_longestGapNs) / 1e6; }

private:
    void tick()
    {
        const qint64 now = m_clock.nsecsElapsed();
        m_longestGapNs = std::max(m_longestGapNs, now - m_lastTick);
        m_lastTick = now;
    }

    QElapsedTimer m_clock;
    qint64 m_lastTick = 0;
    qint64 m_longestGapNs = 0;
    QTimer m_ticker;
};

xtreamcodes::ClientConfig clientConfig(const LocalPanel &panel, int asyncDecode)
{
    xtreamcodes::ClientConfig config;
    config.baseUrl = panel.baseUrl();
    config.port = panel.portText();
    config.username = panel.username();
    config.password = panel.password();
    config.asyncDecode = asyncDecode;
    return config;
}

struct Fixture {
    std::unique_ptr<orvanto::test::TestEnv> env;
    std::unique_ptr<LocalPanel> panel;
};

Fixture &fixture(int items)
{
    static int argc = 1;
    static char arg0[] = "bench_xtreamcodes";
    static char *argv[] = {arg0, nullptr};
    if (!QCoreApplication::instance()) {
        new QCoreApplication(argc, argv); // lives for the process
        // Debug lines of every request would be measured too.
        QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    }
    static Fixture f;
    static int servedItems = -1;
    if (!f.panel) {
        f.env = std::make_unique<orvanto::test::TestEnv>();
        f.panel = std::make_unique<LocalPanel>();
        if (!f.panel->start(orvanto::test::HttpTestServer::ThreadMode::OwnThread))
            qFatal("local panel did not start");
        // The first request of a process sets up the thread's network
        // manager and the pool; that one-time cost is not a request's.
        xtreamcodes::Client warmUp(clientConfig(*f.panel, 2));
        auto future = warmUp.serverInformation();
        while (!future.isFinished())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    if (servedItems != items) {
        PanelCatalogue catalogue;
        catalogue.liveStreams = items;
        catalogue.movies = items;
        f.panel->setCatalogue(catalogue);
        servedItems = items;
        // Generate the bodies once, outside any measurement.
        (void)f.panel->document(QStringLiteral("get_live_streams"));
        (void)f.panel->document(QStringLiteral("get_vod_streams"));
    }
    return f;
}

// range(0): items; range(1): asyncDecode (1 by size, as the system runs; 0
// in place, for contrast); range(2): 0 live streams, 1 movies.
void BM_ClientGuiStall(benchmark::State &state)
{
    const int items = int(state.range(0));
    Fixture &f = fixture(items);

    const xtreamcodes::ClientConfig config = clientConfig(*f.panel, int(state.range(1)));

    double worstMs = 0;
    double sumWorstMs = 0;
    double guiCpuMs = 0;
    qint64 bodyBytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Leftovers of the previous round (deferred deletes of its watchers,
        // which hold the last copy of its result) are not this round's cost.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
        xtreamcodes::Client client(config);
        QEventLoop loop;
        StallMeter stalls;
        bool ok = false;
        QObject::connect(&client, &xtreamcodes::Client::requestFailed, &loop, [&] { loop.quit(); });
        auto done = [&](const auto &result) {
            ok = !result.value.isEmpty();
            bodyBytes = result.headers.value(QStringLiteral("Content-Length")).toLongLong();
            loop.quit();
        };
        QObject::connect(&client, &xtreamcodes::Client::liveStreamItemsReady, &loop, done);
        QObject::connect(&client, &xtreamcodes::Client::vodItemsReady, &loop, done);

        const double cpuBefore = threadCpuMs();
        stalls.start();
        if (state.range(2) == 0)
            (void)client.liveStreamItems();
        else
            (void)client.vodItems();
        loop.exec();
        stalls.stop();
        guiCpuMs += threadCpuMs() - cpuBefore;
        stalls.closeTail(); // up to the delivery
        if (!ok)
            state.SkipWithError("request failed");
        const double ms = stalls.longestMs();
        worstMs = std::max(worstMs, ms);
        sumWorstMs += ms;
    }
    state.counters["max_stall_ms"] = worstMs;
    state.counters["mean_max_stall_ms"] = sumWorstMs / double(std::max<int64_t>(1, state.iterations()));
    state.counters["gui_cpu_ms"] = guiCpuMs / double(std::max<int64_t>(1, state.iterations()));
    state.counters["body_MB"] = double(bodyBytes) / 1e6;
    state.counters["items"] = items;
}

// The floor: the same timer over an idle loop for 300 ms. On a loaded
// machine the scheduler alone produces gaps; compare the request's stall
// with this one.
void BM_IdleGuiStall(benchmark::State &state)
{
    (void)fixture(int(state.range(0)));
    double worstMs = 0;
    for (auto _ : state) {
        QEventLoop loop;
        StallMeter stalls;
        QTimer::singleShot(300, &loop, &QEventLoop::quit);
        stalls.start();
        loop.exec();
        stalls.stop();
        worstMs = std::max(worstMs, stalls.longestMs());
    }
    state.counters["max_stall_ms"] = worstMs;
}

// The fetcher alone taking one large body from the loopback server on its
// own thread: the longest the GUI thread is kept from its loop while the
// bytes arrive and are handed on. range(0): MB; range(1): 0 with a
// Content-Length, 1 chunked without one.
void BM_FetchLargeBodyGuiStall(benchmark::State &state)
{
    Fixture &f = fixture(100000);
    const qint64 size = state.range(0) << 20;
    const bool chunked = state.range(1) != 0;
    const QString path = QStringLiteral("/fetch-bench-%1-%2.bin").arg(size).arg(int(chunked));
    orvanto::test::HttpResponse response = orvanto::test::HttpResponse::generated(size, "application/json");
    if (chunked)
        response.withChunked(65536);
    f.panel->server().addRoute("GET", path, response);
    const QUrl url = f.panel->server().url(path);

    double worstMs = 0;
    double guiCpuMs = 0;
    for (auto _ : state) {
        xtreamcodes::HttpFetcher fetcher(QStringLiteral("pl_fetch_bench"));
        QEventLoop loop;
        StallMeter stalls;
        QFutureWatcher<xtreamcodes::RawResponse> watcher;
        QObject::connect(&watcher, &QFutureWatcherBase::finished, &loop, &QEventLoop::quit);
        const double cpuBefore = threadCpuMs();
        stalls.start();
        watcher.setFuture(fetcher.fetch(url));
        loop.exec();
        stalls.stop();
        stalls.closeTail();
        guiCpuMs += threadCpuMs() - cpuBefore;
        const auto future = watcher.future();
        if (future.isCanceled() || future.resultCount() == 0 || future.result().size != size)
            state.SkipWithError("fetch failed");
        worstMs = std::max(worstMs, stalls.longestMs());
    }
    state.counters["max_stall_ms"] = worstMs;
    state.counters["gui_cpu_ms"] = guiCpuMs / double(std::max<int64_t>(1, state.iterations()));
    state.counters["body_MB"] = double(size) / double(1 << 20);
}

} // namespace

BENCHMARK(BM_IdleGuiStall)->Arg(100000)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK(BM_ClientGuiStall)
    ->ArgNames({"items", "asyncDecode", "movies"})
    ->Args({100000, 1, 0})
    ->Args({100000, 1, 1})
    ->Args({100000, 0, 0})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

BENCHMARK(BM_FetchLargeBodyGuiStall)
    ->ArgNames({"MB", "chunked"})
    ->Args({200, 0})
    ->Args({200, 1})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
