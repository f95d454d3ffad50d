// Decoding of large panel lists against the JSON parse alone, on the same
// body in the same run. Counters: fromJsonMs, decodeMs, ratio (decode time
// over parse time), cpuRatio (the same from the thread's CPU time, which a
// loaded machine disturbs less than the clock) and peakMB (peak resident
// growth during one decoding).

#include "xtreamcodes/decoders.h"

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QJsonDocument>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

#include <time.h>

namespace {

// The numeric values matter: body() builds its cache key from Kind and Shape, so each pair must
// keep a distinct number.
enum Kind { kLive, kVod };
// kClean writes numbers as JSON numbers and custom_sid as null; kStrings quotes most of the
// numbers and makes custom_sid an empty text. kWarnings does the same and also puts "n/a" where
// one number belongs in each item: tv_archive_duration for a live channel, rating for a movie.
enum Shape { kClean, kStrings, kWarnings };

// One live channel or movie as panels write them; about 350 and 450 bytes.
void appendItem(QByteArray &out, Kind kind, Shape shape, int i)
{
    const QByteArray n = QByteArray::number(i);
    // Category ids cycle through 1 to 300: item 299 gets 300 and item 300 gets 1.
    const QByteArray cat = QByteArray::number(i % 300 + 1);
    const bool q = shape != kClean; // numbers as texts
    auto num = [q](const QByteArray &v) { return q ? '"' + v + '"' : v; };
    if (kind == kLive) {
        out += "{\"num\":" + num(n) + ",\"name\":\"Channel " + n + " HD | Premium\",\"stream_type\":\"live\","
            "\"stream_id\":" + num(n) + ",\"stream_icon\":\"http://logos.example.com/picons/" + n + ".png\","
            "\"epg_channel_id\":\"channel" + n + ".example\",\"added\":\"1700000000\","
            "\"custom_sid\":" + (q ? QByteArray("\"\"") : QByteArray("null")) + ",\"tv_archive\":" + num("1") +
            ",\"direct_source\":\"\",\"tv_archive_duration\":" +
            (shape == kWarnings ? QByteArray("\"n/a\"") : num("7")) + ",\"category_id\":" + num(cat) +
            ",\"category_ids\":[" + cat + "],\"thumbnail\":\"\"}";
    } else {
        out += "{\"num\":" + num(n) + ",\"name\":\"Movie title number " + n + " (2021)\",\"title\":\"Movie title number " +
            n + "\",\"year\":\"2021\",\"stream_type\":\"movie\",\"stream_id\":" + num(n) +
            ",\"stream_icon\":\"https://image.tmdb.example/t/p/w600_and_h900_bestv2/" + n + "abcdef.jpg\","
            "\"rating\":" + (shape == kWarnings ? QByteArray("\"n/a\"") : num("7.4")) +
            ",\"rating_5based\":" + num("3.7") + ",\"added\":\"1700000000\",\"is_adult\":0,"
            "\"category_id\":" + num(cat) + ",\"category_ids\":[" + cat + "],\"container_extension\":\"mkv\","
            "\"custom_sid\":" + (q ? QByteArray("\"\"") : QByteArray("null")) + ",\"direct_source\":\"\"}";
    }
}

// Builds a list once per kind, shape and count, then serves it from the cache. The reference
// points into the hash, so don't hold it across a call that may insert another body.
const QByteArray &body(Kind kind, Shape shape, int count)
{
    static QHash<int, QByteArray> cache;
    // The key stays unique while count is below 1000000: kVod, kWarnings and 200000 give (1 * 10 +
    // 2) * 1000000 + 200000 = 12200000.
    const int key = (kind * 10 + shape) * 1000000 + count;
    auto it = cache.find(key);
    if (it != cache.end())
        return *it;
    QByteArray out;
    out.reserve(qsizetype(count) * 480);
    out += '[';
    for (int i = 1; i <= count; ++i) {
        if (i > 1)
            out += ',';
        appendItem(out, kind, shape, i);
    }
    out += ']';
    return *cache.insert(key, out);
}

// Peak resident set since the last reset, in kB (Linux).
void resetPeak()
{
    // Writing 5 makes the kernel set VmHWM back to the current resident size. If the file can't be
    // opened, the earlier peak stays in place.
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

// The field name must include its colon, since everything after the prefix is read as the value:
// "VmRSS:   1234 kB" gives 1234. An unreadable file or an absent field gives 0.
qint64 statusKb(const char *field)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray prefix(field);
    for (const QByteArray &line : f.readAll().split('\n')) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

double threadCpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

double msSince(std::chrono::steady_clock::time_point t)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count();
}

// Each round parses and then decodes the same body, so both times come from similar machine
// conditions. Only the decoding is reported as the benchmark's time; the parse goes into the
// counters.
void decodeList(benchmark::State &state, Kind kind, Shape shape)
{
    const int count = int(state.range(0));
    const QByteArray &b = body(kind, shape, count);
    double parseMs = 0;
    double decodeMs = 0;
    double parseCpuMs = 0;
    double decodeCpuMs = 0;
    qint64 peakKb = 0;
    qsizetype warnings = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        double cpu0 = threadCpuMs();
        {
            // The inner block destroys the document before the clock is read, so freeing it counts
            // as parse time and its memory is released before the decoding's baseline is taken.
            const QJsonDocument doc = QJsonDocument::fromJson(b);
            benchmark::DoNotOptimize(doc);
        }
        const double p = msSince(t0);
        parseCpuMs += threadCpuMs() - cpu0;

        resetPeak();
        // Taken after the reset and with the body already resident, so the later difference is
        // growth during decoding: 100000 kB before and a peak of 350000 kB give 250000 kB.
        const qint64 before = statusKb("VmRSS:");
        t0 = std::chrono::steady_clock::now();
        cpu0 = threadCpuMs();
        if (kind == kLive) {
            // The result lives only inside this branch, so its destruction counts as decode time,
            // just as the document's does for the parse.
            auto r = xtreamcodes::decodeLiveStreamList(b, {});
            benchmark::DoNotOptimize(r);
            warnings = r.warnings.size();
            // Keeps the largest growth of all rounds, whereas the times are averaged.
            peakKb = std::max(peakKb, statusKb("VmHWM:") - before);
        } else {
            auto r = xtreamcodes::decodeVodList(b, {});
            benchmark::DoNotOptimize(r);
            warnings = r.warnings.size();
            peakKb = std::max(peakKb, statusKb("VmHWM:") - before);
        }
        const double d = msSince(t0);
        decodeCpuMs += threadCpuMs() - cpu0;
        // The library expects seconds here, so 250 ms is passed as 0.25.
        state.SetIterationTime(d / 1000.0);
        parseMs += p;
        decodeMs += d;
    }
    const double n = double(state.iterations());
    state.counters["fromJsonMs"] = parseMs / n;
    state.counters["decodeMs"] = decodeMs / n;
    // Dividing the sums equals dividing the means: 1200 ms of decoding over 800 ms of parsing
    // gives 1.5. A zero parse time yields 0 instead of a division by zero.
    state.counters["ratio"] = parseMs > 0 ? decodeMs / parseMs : 0;
    state.counters["cpuRatio"] = parseCpuMs > 0 ? decodeCpuMs / parseCpuMs : 0;
    state.counters["peakMB"] = double(peakKb) / 1024.0;
    state.counters["bodyMB"] = double(b.size()) / (1024.0 * 1024.0);
    state.counters["warnings"] = double(warnings);
    // A summary for a person reading along; stdout carries only the
    // benchmark's own report, so its JSON form stays readable.
    std::fprintf(stderr, "ratio %s/%s/%d: %.2f cpu %.2f (decode %.1f ms, fromJson %.1f ms)\n",
                 kind == kLive ? "live" : "vod",
                 shape == kClean ? "clean" : shape == kStrings ? "strings" : "warnings", count,
                 parseMs > 0 ? decodeMs / parseMs : 0.0, parseCpuMs > 0 ? decodeCpuMs / parseCpuMs : 0.0,
                 decodeMs / n, parseMs / n);
}

// Sets manual timing and the unit; the item counts come from the Arg calls in the macro. Manual
// timing relies on decodeList calling SetIterationTime in every round.
void sizes(benchmark::internal::Benchmark *b)
{
    b->UseManualTime()->Unit(benchmark::kMillisecond);
}

// Defines one function and registers it three times, with fewer rounds as the list grows. The last
// registration leaves out its semicolon, which the line using the macro supplies.
#define ORVANTO_DECODE_BENCH(name, kind, shape)                                                   \
    void name(benchmark::State &state) { decodeList(state, kind, shape); }                       \
    BENCHMARK(name)->Apply(sizes)->Arg(10000)->Iterations(3);                                     \
    BENCHMARK(name)->Apply(sizes)->Arg(100000)->Iterations(2);                                    \
    BENCHMARK(name)->Apply(sizes)->Arg(200000)->Iterations(1)

ORVANTO_DECODE_BENCH(BM_LiveClean, kLive, kClean);
ORVANTO_DECODE_BENCH(BM_LiveStrings, kLive, kStrings);
ORVANTO_DECODE_BENCH(BM_LiveWarnings, kLive, kWarnings);
ORVANTO_DECODE_BENCH(BM_VodClean, kVod, kClean);
ORVANTO_DECODE_BENCH(BM_VodStrings, kVod, kStrings);
ORVANTO_DECODE_BENCH(BM_VodWarnings, kVod, kWarnings);

} // namespace

BENCHMARK_MAIN();
