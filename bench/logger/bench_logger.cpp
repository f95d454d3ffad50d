// Cost of logging from many threads at once, with the level letting a message
// through or filtering it out before its text is built.
#include "logger/logger.h"
#include "support/testenv.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <memory>

namespace {

constexpr int kThreads = 8;
constexpr int kMessagesPerThread = 100000;

// Info passes at both levels; debug is filtered out at 3 and written at 5.
enum Kind { Info, Debug };

// The handler the logger passes messages on to; silent so the terminal is not the bottleneck.
void quietHandler(QtMsgType, const QMessageLogContext &, const QString &) {}

void setUp(const benchmark::State &state)
{
    logger::setLevel(int(state.range(0)));
    logger::clear();
}

void BM_Log(benchmark::State &state)
{
    const auto kind = Kind(state.range(1));
    int seq = 0;
    for (auto _ : state) {
        switch (kind) {
        case Info:
            qCInfo(logger::lcNetwork(), "request done status=%d seq=%d", 200, ++seq);
            break;
        case Debug:
            qCDebug(logger::lcNetwork(), "request detail status=%d seq=%d", 200, ++seq);
            break;
        }
    }
    state.SetItemsProcessed(state.iterations());
    if (state.thread_index() == 0) {
        // Bounded: never more than the in-memory limit, whatever was logged.
        state.counters["queue_growth"] = double(logger::entries().size());
    }
}

} // namespace

BENCHMARK(BM_Log)
    ->ArgNames({"level", "kind"})
    ->ArgsProduct({{3, 5}, {Info, Debug}})
    ->Setup(setUp)
    ->Threads(kThreads)
    ->Iterations(kMessagesPerThread)
    ->UseRealTime()
    ->Unit(benchmark::kNanosecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    orvanto::test::TestEnv env;
    const QtMessageHandler original = qInstallMessageHandler(quietHandler);
    logger::init();

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    logger::shutdown();
    qInstallMessageHandler(original);
    return 0;
}
