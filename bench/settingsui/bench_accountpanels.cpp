// The account tab's own GUI-thread work at real size.
//   CategoriesReload:  a reload of the Categories tab over 3 × 2,000
//                      categories; "rebuild" 1 forces the rows to be made
//                      again (a new playlist or language), 2 does so after
//                      a write to the store (a synchronisation: the lists
//                      are read again), 0 finds the content unchanged and
//                      keeps them.
//   AccountWarmUp:     the first show of the account view: the longest single
//                      event-loop turn while the tabs are built, in ms.
#include "ovui/settings/accountview.h"
#include "ovui/settings/hiddencategoriespanel.h"
#include "storage/playlistdb.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <algorithm>
#include <memory>

namespace {

constexpr int kPerKind = 2000;
const QString kCategoriesId = QStringLiteral("bench-categories");

storage::PlaylistDb *categoryStore()
{
    static std::unique_ptr<storage::PlaylistDb> db = [] {
        auto store = std::make_unique<storage::PlaylistDb>();
        storage::PlaylistDb::deleteCacheFile(kCategoriesId);
        if (!store->open(2, kCategoriesId))
            return std::unique_ptr<storage::PlaylistDb>();
        QSqlDatabase conn = QSqlDatabase::database(store->connectionName());
        conn.transaction();
        QSqlQuery insert(conn);
        insert.prepare(QStringLiteral("INSERT INTO categories (xtream_id, type, name, sort_index) VALUES (?, ?, ?, ?)"));
        int id = 1;
        for (const char *type : {"live", "vod", "series"}) {
            for (int i = 0; i < kPerKind; ++i) {
                insert.addBindValue(id++);
                insert.addBindValue(QString::fromLatin1(type));
                insert.addBindValue(QStringLiteral("%1 category %2").arg(QLatin1String(type)).arg(i));
                insert.addBindValue(i);
                insert.exec();
            }
        }
        conn.commit();
        return store;
    }();
    return db.get();
}

void BM_CategoriesReload(benchmark::State &state)
{
    storage::PlaylistDb *db = categoryStore();
    if (!db) {
        state.SkipWithError("no category store");
        return;
    }
    const bool rebuild = state.range(0) != 0;
    const bool written = state.range(0) == 2;
    ovui::HiddenCategoriesPanel panel;
    panel.db = db;
    panel.setPlaylist(kCategoriesId, true);
    double worst = 0;
    for (auto _ : state) {
        if (written) {
            state.PauseTiming();
            QSqlQuery(QSqlDatabase::database(db->connectionName()))
                .exec(QStringLiteral("UPDATE categories SET sort_index = sort_index WHERE id = 1"));
            state.ResumeTiming();
        }
        QElapsedTimer t;
        t.start();
        if (rebuild)
            panel.setPlaylist(kCategoriesId, true);
        else
            panel.reload();
        worst = std::max(worst, t.nsecsElapsed() / 1e6);
        state.PauseTiming();
        QCoreApplication::processEvents(); // deferred deletes of the old rows
        state.ResumeTiming();
    }
    state.counters["worst_ms"] = worst;
    state.counters["rows"] = double(3 * kPerKind);
}
BENCHMARK(BM_CategoriesReload)->Arg(0)->Arg(1)->Arg(2)->ArgName("rebuild")->Iterations(10)->Unit(benchmark::kMillisecond);

void BM_AccountWarmUp(benchmark::State &state)
{
    double worst = 0;
    for (auto _ : state) {
        ovui::AccountView view;
        view.resize(1000, 760);
        view.setPlaylistContext(QStringLiteral("bench-account"), true, {}, QStringLiteral("http://panel.example/"));
        view.show();
        while (!view.isReady()) {
            QElapsedTimer t;
            t.start();
            QCoreApplication::processEvents();
            worst = std::max(worst, t.nsecsElapsed() / 1e6);
        }
    }
    state.counters["longest_turn_ms"] = worst;
}
BENCHMARK(BM_AccountWarmUp)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
