// The log window under load. A flood of 100,000 entries logged from four
// threads into an open window that follows the tail: the longest flush on the
// GUI thread, the longest stall of the GUI thread as a whole (the logger's
// hand-overs included) and the turns over 16 ms the stall meter counts, how long after the flood's end its last entry is
// in the list, and the most rows and pending entries held at once. Then the
// single operations over a full list: loading 5,000 entries, a search change,
// Copy all, and painting one row.
#include "common/stallmeter.h"
#include "ovui/dialogs/logdelegate.h"
#include "ovui/dialogs/logfilterproxy.h"
#include "ovui/dialogs/logmodel.h"
#include "ovui/dialogs/logsdialog.h"
#include "ovui/kit/toast.h"
#include "support/testenv.h"
#include "theme/theme.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionViewItem>
#include <QThread>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <atomic>
#include <ctime>
#include <memory>
#include <vector>

namespace {

constexpr int kThreads = 4;
constexpr int kFloodEntries = 100000;

void quietHandler(QtMsgType, const QMessageLogContext &, const QString &) {}

// This thread's CPU time: on a shared machine the wall clock also counts the
// time other processes had the core.
double threadCpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

logger::Entry entry(int i)
{
    logger::Entry e;
    e.time = QDateTime::currentDateTime();
    e.level = i % 5;
    e.category = i % 3 ? QStringLiteral("network") : QStringLiteral("playlists");
    e.message = QStringLiteral("request done url=\"http://panel.example:8080/player_api.php\" status=200 seq=%1").arg(i);
    return e;
}

QList<logger::Entry> entries(int count)
{
    QList<logger::Entry> out;
    out.reserve(count);
    for (int i = 0; i < count; ++i)
        out.append(entry(i));
    return out;
}

// A fresh window over the real logger, its flush driven here so each one can be timed.
ovui::LogsDialog *openWindow()
{
    if (ovui::LogsDialog *old = ovui::LogsDialog::openWindow())
        delete old;
    logger::clear();
    ovui::LogsDialog::showLogsWindow();
    ovui::LogsDialog *w = ovui::LogsDialog::openWindow();
    QApplication::processEvents();
    w->findChild<QTimer *>(QStringLiteral("LogsFlushTimer"))->stop();
    return w;
}

struct FloodFigures {
    double maxFlushMs = 0;
    double maxFlushCpuMs = 0;
    double maxStallMs = 0;
    double lastEntryAfterEndMs = -1;
    int maxRows = 0;
    int maxPending = 0;
    int newCount = 0;
    double longestTurnMs = 0;
    int turnsOver16 = 0;
};

// scrolledUp: the user reads older lines while the flood comes in.
FloodFigures flood(bool scrolledUp)
{
    ovui::LogsDialog *w = openWindow();
    w->model()->setEntries(entries(300));
    QApplication::processEvents();
    w->listView()->scrollToBottom();
    if (scrolledUp)
        w->listView()->verticalScrollBar()->setValue(0);

    FloodFigures f;
    std::atomic<int> running{kThreads};
    QElapsedTimer clock;
    std::atomic<qint64> endNs{0};
    const QString last = QStringLiteral("flood end");
    std::vector<std::unique_ptr<QThread>> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back(QThread::create([t, &running, &clock, &endNs, &last] {
            for (int i = 0; i < kFloodEntries / kThreads; ++i)
                qCInfo(logger::lcNetwork(), "flood thread=%d seq=%d url=\"http://panel.example/x\"", t, i);
            if (running.fetch_sub(1) == 1) {
                qCWarning(logger::lcApp()).noquote() << last;
                endNs = clock.nsecsElapsed();
            }
        }));
    }

    QTimer flushTimer;
    flushTimer.setInterval(ovui::LogsDialog::kFlushIntervalMs);
    QObject::connect(&flushTimer, &QTimer::timeout, [&] {
        f.maxPending = std::max(f.maxPending, w->pendingCount());
        QElapsedTimer t;
        t.start();
        const double cpu = threadCpuMs();
        w->flushPending();
        f.maxFlushCpuMs = std::max(f.maxFlushCpuMs, threadCpuMs() - cpu);
        f.maxFlushMs = std::max(f.maxFlushMs, t.nsecsElapsed() / 1e6);
        f.maxRows = std::max(f.maxRows, w->model()->rowCount());
    });
    // Ticks as often as the loop lets it: the gap between ticks is the longest turn.
    QTimer stallProbe;
    stallProbe.setInterval(0);
    qint64 lastTick = 0;
    QObject::connect(&stallProbe, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        if (lastTick)
            f.maxStallMs = std::max(f.maxStallMs, (now - lastTick) / 1e6);
        lastTick = now;
    });

    QObject context;
    benchfixture::StallMeter meter(&context);

    clock.start();
    flushTimer.start();
    stallProbe.start();
    meter.start();
    for (auto &thread : threads)
        thread->start();
    QElapsedTimer guard;
    guard.start();
    while (guard.elapsed() < 60000) {
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        const auto &rows = w->model()->entries();
        if (endNs.load() && !rows.isEmpty() && rows.constLast().message == last) {
            QApplication::processEvents(); // the scroll and the paint it asks for
            f.lastEntryAfterEndMs = (clock.nsecsElapsed() - endNs.load()) / 1e6;
            break;
        }
    }
    meter.stop();
    f.longestTurnMs = meter.longestStallMs();
    f.turnsOver16 = meter.turnsOver(16.0);
    for (auto &thread : threads)
        thread->wait();
    f.newCount = w->newCount();
    delete w;
    return f;
}

void BM_LogsWindowFlood(benchmark::State &state)
{
    FloodFigures f;
    for (auto _ : state)
        f = flood(state.range(0) != 0);
    state.counters["max_flush_ms"] = f.maxFlushMs;
    state.counters["max_flush_cpu_ms"] = f.maxFlushCpuMs;
    state.counters["max_gui_stall_ms"] = f.maxStallMs;
    state.counters["last_entry_after_end_ms"] = f.lastEntryAfterEndMs;
    state.counters["max_rows"] = f.maxRows;
    state.counters["max_pending"] = f.maxPending;
    state.counters["new_logs_pill"] = f.newCount; // scrolled up: every entry the filter shows
    state.counters["longest_stall_ms"] = f.longestTurnMs;
    state.counters["turns_over_16ms"] = f.turnsOver16;
}
BENCHMARK(BM_LogsWindowFlood)->ArgName("scrolled_up")->Arg(0)->Arg(1)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_SetEntries5000(benchmark::State &state)
{
    ovui::LogsDialog *w = openWindow();
    const QList<logger::Entry> list = entries(ovui::LogModel::kMaxEntries);
    for (auto _ : state) {
        w->model()->setEntries(list);
        w->listView()->scrollToBottom();
    }
    delete w;
}
BENCHMARK(BM_SetEntries5000)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_SearchChange5000(benchmark::State &state)
{
    ovui::LogsDialog *w = openWindow();
    w->model()->setEntries(entries(ovui::LogModel::kMaxEntries));
    bool flip = false;
    for (auto _ : state) {
        flip = !flip;
        w->proxy()->setSearchText(flip ? QStringLiteral("seq=12") : QStringLiteral("playlist"));
    }
    delete w;
}
BENCHMARK(BM_SearchChange5000)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_CopyAll5000(benchmark::State &state)
{
    ovui::LogsDialog *w = openWindow();
    w->model()->setEntries(entries(ovui::LogModel::kMaxEntries));
    auto *copyAll = w->findChild<QPushButton *>(QStringLiteral("LogsDialogCopyAll"));
    for (auto _ : state) {
        copyAll->click();
        state.PauseTiming();
        qDeleteAll(w->findChildren<ovui::Toast *>());
        state.ResumeTiming();
    }
    delete w;
}
BENCHMARK(BM_CopyAll5000)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_PaintRow(benchmark::State &state)
{
    ovui::LogModel model;
    model.setEntries(entries(64));
    ovui::LogDelegate delegate;
    QImage canvas(1400, 26, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&canvas);
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 1400, 26);
    int row = 0;
    for (auto _ : state) {
        delegate.paint(&painter, option, model.index(row));
        row = (row + 1) % 64;
    }
}
BENCHMARK(BM_PaintRow)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    orvanto::test::TestEnv env;
    const QtMessageHandler original = qInstallMessageHandler(quietHandler);
    logger::init();
    theme::initialize();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    logger::shutdown();
    qInstallMessageHandler(original);
    return 0;
}
