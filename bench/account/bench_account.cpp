// Reading a large account's playlist reply and saving and loading its
// offline copy (every secret field goes through the platform protection).
#include "account/apiclient.h"
#include "app/offlinemode.h"
#include "support/testenv.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Builds invented playlists and times three paths over them: parsing the JSON form with
// ApiClient::playlistFromJson, and saving and loading through app::OfflineMode. The same generator
// feeds all three, as structs for the offline cache and as JSON objects for the parser. Input is
// prepared before each timed loop, and items processed counts playlists, so the 100 and 1,000 runs
// compare per playlist.
QList<ApiClient::Playlist> playlists(int count)
{
    QList<ApiClient::Playlist> out;
    for (int i = 0; i < count; ++i) {
        ApiClient::Playlist p;
        p.id = i + 1;
        p.publicId = QStringLiteral("pl_%1").arg(i);
        p.name = QStringLiteral("Playlist %1").arg(i);
        // QString::arg replaces every %1 at once, so host, user and password carry the same number
        // and no two playlists share a URL.
        p.url = QStringLiteral("http://panel%1.example:8080/get.php?username=user%1&password=secret%1").arg(i);
        // Indices 0, 3, 6 and so on get a lock password: 34 of 100 playlists, 334 of 1,000. The
        // others keep a null string.
        p.lockPassword = i % 3 == 0 ? QStringLiteral("1234") : QString();
        p.epgUrl = QStringLiteral("http://panel%1.example:8080/xmltv.php?username=user%1&password=secret%1").arg(i);
        out.append(p);
    }
    return out;
}

QJsonArray replyArray(int count)
{
    QJsonArray list;
    for (const ApiClient::Playlist &p : playlists(count)) {
        list.append(QJsonObject{{"id", p.id}, {"public_id", p.publicId}, {"name", p.name}, {"url", p.url},
                                {"lock_password", p.lockPassword}, {"epg_url", p.epgUrl}, {"api_support", true},
                                {"stream_format", "ts"}, {"epg_refresh_hours", 24}, {"epg_shift_hours", 0},
                                {"created_at", "2025-01-01T00:00:00Z"}, {"updated_at", "2025-01-01T00:00:00Z"}});
    }
    return list;
}

void BM_PlaylistsFromJson(benchmark::State &state)
{
    const QJsonArray list = replyArray(int(state.range(0)));
    for (auto _ : state) {
        for (const QJsonValue &v : list)
            benchmark::DoNotOptimize(ApiClient::playlistFromJson(v.toObject()));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PlaylistsFromJson)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_OfflineSave(benchmark::State &state)
{
    const QList<ApiClient::Playlist> list = playlists(int(state.range(0)));
    for (auto _ : state)
        app::OfflineMode::saveCachedPlaylists(list);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_OfflineSave)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_OfflineLoad(benchmark::State &state)
{
    // Saved once ahead of the loop, so the timed part only loads and does not depend on
    // BM_OfflineSave having run.
    app::OfflineMode::saveCachedPlaylists(playlists(int(state.range(0))));
    for (auto _ : state)
        benchmark::DoNotOptimize(app::OfflineMode::loadCachedPlaylists());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_OfflineLoad)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Orvanto"));
    // Declared after app, so it is destroyed before app when main returns.
    const auto env = std::make_unique<orvanto::test::TestEnv>();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
