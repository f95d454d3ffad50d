// Cost of masking credentials: every logged address, and every engine log
// line that may quote one.
#include "logger/logger.h"

#include <benchmark/benchmark.h>

#include <QString>
#include <QUrl>

namespace {

const char *const kUrls[] = {
    "http://panel.example:8080/live/someuser/s3cretpass/123456.ts",
    "http://panel.example:8080/player_api.php?username=someuser&password=s3cretpass&action=get_live_streams",
    "https://img.example/covers/2024/poster-123456.jpg",
};

const char *const kLines[] = {
    "main input debug: Creating an input for 'http://panel.example:8080/live/someuser/s3cretpass/123456.ts'",
    "avcodec decoder: Using hardware decoding for stream 0, resolution 1920x1080 at 25 fps",
};

void BM_RedactUrl(benchmark::State &state)
{
    const QUrl url(QString::fromLatin1(kUrls[state.range(0)]));
    for (auto _ : state)
        benchmark::DoNotOptimize(logger::redactUrl(url));
    state.SetItemsProcessed(state.iterations());
}

void BM_RedactText(benchmark::State &state)
{
    const QString line = QString::fromLatin1(kLines[state.range(0)]);
    for (auto _ : state)
        benchmark::DoNotOptimize(logger::redactText(line));
    state.SetItemsProcessed(state.iterations());
}

} // namespace

// 0 stream path, 1 query credentials, 2 nothing to hide.
BENCHMARK(BM_RedactUrl)->ArgName("url")->DenseRange(0, 2)->Unit(benchmark::kNanosecond);
// 0 a line quoting a stream address, 1 a line without any.
BENCHMARK(BM_RedactText)->ArgName("line")->DenseRange(0, 1)->Unit(benchmark::kNanosecond);
