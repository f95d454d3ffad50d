// The guide settings panel's reads on the GUI thread over a guide of real
// size: 2,000,000 programmes in 10,000 channels, made once at start in a
// temporary folder. Each figure is given with its p50 and p99 in ms.
//   StatusRefresh: the Updates card's refresh (status read and the two
//                  counts), alone and while a writer replaces the guide on its
//                  own connection as the guide worker does (indexes dropped,
//                  rows deleted, new rows inserted, all in one transaction).
//                  "changed": the database changed before every refresh, so
//                  the store counts afresh each time (the first refresh after
//                  a guide replacement); otherwise its kept counts answer.
//   ChipRead:      the status chip's once-a-second refresh.
#include "ovui/settings/epgsettingspanel.h"
#include "storage/playlistdb.h"
#include "support/testenv.h"
#include "theme/theme.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QLabel>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <chrono>
#include <atomic>
#include <cstdio>
#include <thread>
#include <vector>

namespace {

constexpr int kChannels = 10000;
constexpr int kPerChannel = 200; // 2,000,000 programmes
constexpr int kWriterBatch = 1000;
constexpr qint64 kWriterHeadStart = 300000;
const QString kId = QStringLiteral("bench-guide");

struct Fixture {
    orvanto::test::TestEnv env;
    storage::PlaylistDb db;
    QString path;
};

Fixture *g_fixture = nullptr;

bool fill(storage::PlaylistDb &db);

// The guide is made when a guide benchmark first runs, so the other
// benchmarks of this program start at once.
bool ensureGuide()
{
    if (!g_fixture->path.isEmpty())
        return true;
    storage::PlaylistDb::deleteCacheFile(kId);
    if (!g_fixture->db.open(1, kId) || !fill(g_fixture->db))
        return false;
    g_fixture->path = g_fixture->db.filePath();
    return true;
}

bool fill(storage::PlaylistDb &db)
{
    QSqlDatabase conn = QSqlDatabase::database(db.connectionName());
    if (!conn.transaction())
        return false;
    QSqlQuery insert(conn);
    if (!insert.prepare(QStringLiteral(
            "INSERT INTO epg_programmes (channel_id, start_utc, stop_utc, title, description) VALUES (?, ?, ?, ?, ?)")))
        return false;
    const qint64 start = 1767225600; // 2026-01-01 00:00 UTC
    for (int c = 0; c < kChannels; ++c) {
        const QString channel = QStringLiteral("channel.%1.example").arg(c);
        for (int i = 0; i < kPerChannel; ++i) {
            insert.bindValue(0, channel);
            insert.bindValue(1, start + qint64(i) * 1800);
            insert.bindValue(2, start + qint64(i + 1) * 1800);
            insert.bindValue(3, QStringLiteral("Programme %1").arg(i));
            insert.bindValue(4, QStringLiteral("A description of programme %1 on channel %2.").arg(i).arg(c));
            if (!insert.exec())
                return false;
        }
    }
    if (!conn.commit())
        return false;
    return db.setMeta(QStringLiteral("epg_status"), QStringLiteral("complete")) &&
           db.setMeta(QStringLiteral("epg_last_updated_at"), QString::number(QDateTime::currentSecsSinceEpoch()));
}

// A guide replacement that never commits: the GUI thread keeps reading the
// stored guide while the write transaction grows, as during a real one.
class Writer {
public:
    explicit Writer(const QString &path)
        : m_thread([this, path] { run(path); })
    {
        while (!m_started.load())
            std::this_thread::yield();
    }
    ~Writer()
    {
        m_stop.store(true);
        m_thread.join();
    }
    [[nodiscard]] qint64 inserted() const { return m_inserted.load(); }

private:
    void run(const QString &path)
    {
        {
            QSqlDatabase conn = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench_writer"));
            conn.setDatabaseName(path);
            if (conn.open()) {
                QSqlQuery q(conn);
                q.exec(QStringLiteral("PRAGMA journal_mode = WAL"));
                q.exec(QStringLiteral("PRAGMA busy_timeout = 5000"));
                conn.transaction();
                QStringList indexes;
                q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = "
                                      "'epg_programmes' AND sql IS NOT NULL"));
                while (q.next())
                    indexes << q.value(0).toString();
                for (const QString &name : indexes)
                    q.exec(QStringLiteral("DROP INDEX \"%1\"").arg(name));
                q.exec(QStringLiteral("DELETE FROM epg_programmes"));
                QSqlQuery insert(conn);
                insert.prepare(QStringLiteral(
                    "INSERT INTO epg_programmes (channel_id, start_utc, stop_utc, title) VALUES (?, ?, ?, ?)"));
                m_started.store(true);
                qint64 n = 0;
                // About the guide worker's pace: batches of rows, at most
                // one new guide's worth, so the write never ends early.
                while (!m_stop.load()) {
                    for (int i = 0; i < kWriterBatch && n < qint64(kChannels) * kPerChannel; ++i, ++n) {
                        insert.bindValue(0, QStringLiteral("new.%1").arg(n % kChannels));
                        insert.bindValue(1, n);
                        insert.bindValue(2, n + 1800);
                        insert.bindValue(3, QStringLiteral("New programme"));
                        insert.exec();
                    }
                    m_inserted.store(n);
                    std::this_thread::sleep_for(std::chrono::milliseconds(2));
                }
                conn.rollback();
            }
            m_started.store(true);
        }
        QSqlDatabase::removeDatabase(QStringLiteral("bench_writer"));
    }

    std::atomic_bool m_started{false};
    std::atomic_bool m_stop{false};
    std::atomic<qint64> m_inserted{0};
    std::thread m_thread;
};

template <typename Fn, typename Before>
void measure(benchmark::State &state, Fn &&fn, Before &&before)
{
    std::vector<double> ms;
    for (auto _ : state) {
        before();
        QElapsedTimer t;
        t.start();
        fn();
        ms.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    const auto at = [&](double q) { return ms[std::min(ms.size() - 1, size_t(q * double(ms.size())))]; };
    state.counters["p50_ms"] = at(0.50);
    state.counters["p99_ms"] = at(0.99);
    state.counters["max_ms"] = ms.back();
}

// Times one read of a panel bound to the stored guide; with range(0) set a
// writer replaces the guide meanwhile, with range(1) set the store's own
// connection writes before each read.
void measurePanelRead(benchmark::State &state, void (ovui::EpgSettingsPanel::*read)())
{
    if (!ensureGuide()) {
        state.SkipWithError("could not build the guide");
        return;
    }
    ovui::EpgSettingsPanel panel;
    panel.setPlaylist(kId, true);
    panel.bindGuide(nullptr, &g_fixture->db);
    std::unique_ptr<Writer> writer;
    if (state.range(0)) {
        writer = std::make_unique<Writer>(g_fixture->path);
        // Reads start once the write is well under way.
        while (writer->inserted() < kWriterHeadStart)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    qint64 tick = 0;
    const bool change = state.range(1) != 0;
    measure(
        state, [&] { (panel.*read)(); },
        [&] {
            if (change)
                g_fixture->db.setMeta(QStringLiteral("bench_tick"), QString::number(++tick));
        });
    if (writer)
        state.counters["writer_rows"] = double(writer->inserted());
    if (panel.cachedValue()->text() == QLatin1String("-"))
        state.SkipWithError("the counts were not read");
}

void BM_StatusRefresh(benchmark::State &state) { measurePanelRead(state, &ovui::EpgSettingsPanel::refreshGuideStatus); }
// No writing and changed together: the writer holds the write lock.
BENCHMARK(BM_StatusRefresh)
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->ArgNames({"writing", "changed"})
    ->Iterations(200)
    ->Unit(benchmark::kMillisecond);

void BM_ChipRead(benchmark::State &state) { measurePanelRead(state, &ovui::EpgSettingsPanel::refreshStatusChip); }
BENCHMARK(BM_ChipRead)
    ->ArgsProduct({{0, 1}, {0}})
    ->ArgNames({"writing", "changed"})
    ->Iterations(2000)
    ->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Fixture fixture;
    g_fixture = &fixture;
    theme::initialize();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    fixture.db.close();
    return 0;
}
