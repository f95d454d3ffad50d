// Per-request settings reads against a settings file the size a heavy user has.
#include "settings/forcedua.h"
#include "settings/playlistsettings.h"
#include "support/testenv.h"

#include <QCoreApplication>
#include <QSettings>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Ids run from pl-0 to pl-199. The benchmarks read the middle one, pl-100, and one of them writes
// pl-1, so this must stay at 4 or more for the two to be different playlists.
constexpr int kPlaylists = 200;

QString playlistId(int i) { return QStringLiteral("pl-%1").arg(i); }

// Gives each playlist guide, connection, cache and API entries, so a read of one playlist works
// against a store that also holds the other 199.
void fillSettings()
{
    using namespace iptv::playlist_settings;
    for (int i = 0; i < kPlaylists; ++i) {
        const QString id = playlistId(i);
        EpgSettings epg;
        epg.url = QStringLiteral("http://guide.example/%1.xml").arg(i);
        saveEpg(id, epg);
        ConnectionSettings con;
        con.uaXtream = QStringLiteral("Agent/%1").arg(i);
        con.timeoutXtream = 15;
        saveConnection(id, con);
        saveCache(id, CacheSettings{});
        setApiSupport(id, true);
    }
    // Only the first and last of the four forced values are set; the middle two stay empty.
    iptv::forced_ua::store({QStringLiteral("Forced/1"), {}, {}, QStringLiteral("Forced/2")});
    // Flushes pending writes now, so that their cost does not fall into the first timed read.
    QSettings().sync();
}

void BM_LoadConnection(benchmark::State &state)
{
    // The id is built outside the loop, so the timing holds the read and not the string
    // formatting.
    const QString id = playlistId(kPlaylists / 2);
    for (auto _ : state)
        benchmark::DoNotOptimize(iptv::playlist_settings::loadConnection(id));
}
BENCHMARK(BM_LoadConnection)->Unit(benchmark::kMicrosecond);

void BM_LoadEpg(benchmark::State &state)
{
    const QString id = playlistId(kPlaylists / 2);
    for (auto _ : state)
        benchmark::DoNotOptimize(iptv::playlist_settings::loadEpg(id));
}
BENCHMARK(BM_LoadEpg)->Unit(benchmark::kMicrosecond);

void BM_ForcedUaValue(benchmark::State &state)
{
    const QString part = QStringLiteral("api");
    for (auto _ : state)
        benchmark::DoNotOptimize(iptv::forced_ua::value(part));
}
BENCHMARK(BM_ForcedUaValue)->Unit(benchmark::kMicrosecond);

// What a request pays in all: the forced value, then the playlist's own.
void BM_ResolveRequestSettings(benchmark::State &state)
{
    const QString id = playlistId(kPlaylists / 2);
    const QString part = QStringLiteral("epg");
    for (auto _ : state) {
        // The forced value does not skip the playlist read below, so each pass pays for both.
        benchmark::DoNotOptimize(iptv::forced_ua::value(part));
        benchmark::DoNotOptimize(iptv::playlist_settings::loadConnection(id));
    }
}
BENCHMARK(BM_ResolveRequestSettings)->Unit(benchmark::kMicrosecond);

// A write between reads makes the next read see the changed file.
void BM_LoadConnectionAfterWrite(benchmark::State &state)
{
    const QString id = playlistId(kPlaylists / 2);
    // Writing to pl-1 leaves the values of pl-100 as they were; only the store around them
    // changes.
    const QString other = playlistId(1);
    bool flag = false;
    for (auto _ : state) {
        state.PauseTiming();
        // The flag goes true, false, true, so from the second pass on each write differs from the
        // one before.
        iptv::playlist_settings::setApiSupport(other, flag = !flag);
        state.ResumeTiming();
        benchmark::DoNotOptimize(iptv::playlist_settings::loadConnection(id));
    }
}
BENCHMARK(BM_LoadConnectionAfterWrite)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Made before fillSettings and kept until main returns, so the writes and all the benchmarks
    // run while it exists. Declared after app, it is destroyed first.
    const auto env = std::make_unique<orvanto::test::TestEnv>();
    fillSettings();
    benchmark::Initialize(&argc, argv);
    // Initialize takes the flags it knows out of argv; anything left over ends the program with 1
    // before a benchmark runs.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
