// The writer at catalogue scale: each rewrite and the M3U import on a file
// of their own, as rows per second, and the GUI thread's reads while a
// rewrite holds its write transaction (listing page and search, p99). Each
// rewrite is set against a bare insert of the same rows (a table with the
// same columns and nothing else, the same statements) in the same run:
// bare_ratio is the rewrite's time over the bare one's, bare_cpu_ratio the
// same in CPU time. Beside them an
// unchanged M3U refresh against the parse of its document.
#include "playlist/m3uparser.h"
#include "storage/folding.h"
#include "storage/playlistdb.h"
#include "storage/syncworker.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <vector>

#include <time.h>

namespace {

constexpr int kLiveRows = 100000;
constexpr int kMovieRows = 200000;
constexpr int kSeriesRows = 50000;
constexpr int kM3uRows = 200000;

QString name(QRandomGenerator &rng, int id)
{
    static const char *const words[] = {"Captain", "Night", "Crème", "Straße", "News", "Sport", "Ocean", "Legend",
                                        "Shadow", "Garden", "Harbour", "Signal", "Journey", "Hunter"};
    return QStringLiteral("%1 %2 %3")
        .arg(QString::fromUtf8(words[rng.bounded(14)]), QString::fromUtf8(words[rng.bounded(14)]))
        .arg(id);
}

QList<storage::VodStreamRow> movies(int count)
{
    QRandomGenerator rng(7);
    QList<storage::VodStreamRow> rows;
    rows.reserve(count);
    for (int i = 1; i <= count; ++i) {
        storage::VodStreamRow r;
        r.streamId = i;
        r.num = i;
        r.name = name(rng, i);
        r.title = r.name;
        r.year = QString::number(1950 + rng.bounded(75));
        r.streamType = QStringLiteral("movie");
        r.streamIcon = QStringLiteral("http://img.example/vod/%1.jpg").arg(i);
        r.rating = rng.bounded(100) / 10.0;
        r.rating5Based = *r.rating / 2;
        r.added = qint64(1500000000000) + rng.bounded(200000000) * 1000LL;
        r.categoryId = 1 + int(rng.bounded(1000));
        r.categoryIds = QList<int>{*r.categoryId};
        r.categoryIdsJson = QStringLiteral("[%1]").arg(*r.categoryId);
        r.containerExtension = QStringLiteral("mkv");
        rows.append(r);
    }
    return rows;
}

QList<storage::LiveStreamRow> live(int count)
{
    QRandomGenerator rng(8);
    QList<storage::LiveStreamRow> rows;
    rows.reserve(count);
    for (int i = 1; i <= count; ++i) {
        storage::LiveStreamRow r;
        r.streamId = i;
        r.num = i;
        r.name = name(rng, i);
        r.streamType = QStringLiteral("live");
        r.streamIcon = QStringLiteral("http://img.example/live/%1.png").arg(i);
        r.epgChannelId = QStringLiteral("ch%1.tv").arg(i);
        r.categoryId = 1 + int(rng.bounded(500));
        r.categoryIds = QList<int>{*r.categoryId};
        r.tvArchive = int(rng.bounded(2));
        rows.append(r);
    }
    return rows;
}

QList<storage::SeriesRow> series(int count)
{
    QRandomGenerator rng(9);
    QList<storage::SeriesRow> rows;
    rows.reserve(count);
    for (int i = 1; i <= count; ++i) {
        storage::SeriesRow r;
        r.seriesId = i;
        r.num = i;
        r.name = name(rng, i);
        r.cover = QStringLiteral("http://img.example/series/%1.jpg").arg(i);
        r.plot = QStringLiteral("A story about %1.").arg(*r.name);
        r.lastModified = qint64(1600000000000) + rng.bounded(100000000) * 1000LL;
        r.rating = rng.bounded(100) / 10.0;
        r.categoryId = 1 + int(rng.bounded(300));
        r.categoryIds = QList<int>{*r.categoryId};
        rows.append(r);
    }
    return rows;
}

QList<playlist::Channel> channels(int count)
{
    QRandomGenerator rng(10);
    QList<playlist::Channel> out;
    out.reserve(count);
    for (int i = 1; i <= count; ++i) {
        playlist::Channel c;
        c.duration = -1;
        c.name = name(rng, i);
        c.url = QStringLiteral("http://panel.example:8080/live/u/p/%1.ts").arg(i);
        c.tvgId = QStringLiteral("ch%1.tv").arg(i);
        c.tvgName = c.name;
        c.tvgLogo = QStringLiteral("http://img.example/logos/%1.png").arg(i);
        c.groupTitle = QStringLiteral("Group %1").arg(i % 700);
        c.kind = playlist::Channel::Live;
        out.append(c);
    }
    return out;
}

struct WriterFile {
    QTemporaryDir dir;
    storage::PlaylistDb db;
    storage::SyncWorker worker;

    explicit WriterFile(const QString &publicId)
    {
        qputenv("XDG_DATA_HOME", QFile::encodeName(dir.path()));
        if (!db.open(1, publicId))
            qFatal("cannot open the writer's file");
        worker.attach(db.filePath());
        worker.setImportPauseMs(0);
    }
};

// CPU time of every thread of the process, in ms.
double processCpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

template <typename T>
T wait(QFuture<T> future)
{
    future.waitForFinished();
    return future.result();
}

void bindOne(sqlite3_stmt *q, int &i, int v) { sqlite3_bind_int(q, ++i, v); }
void bindOne(sqlite3_stmt *q, int &i, qint64 v) { sqlite3_bind_int64(q, ++i, v); }
void bindOne(sqlite3_stmt *q, int &i, double v) { sqlite3_bind_double(q, ++i, v); }
void bindOne(sqlite3_stmt *q, int &i, const QString &v)
{
    if (v.isNull())
        sqlite3_bind_null(q, ++i);
    else
        sqlite3_bind_text16(q, ++i, v.utf16(), int(v.size() * 2), SQLITE_STATIC);
}
template <typename T>
void bindOne(sqlite3_stmt *q, int &i, const std::optional<T> &v)
{
    if (v)
        bindOne(q, i, *v);
    else
        sqlite3_bind_null(q, ++i);
}

// The values a rewrite stores per row (its folded search key included).
void bindRow(sqlite3_stmt *q, int &i, const storage::LiveStreamRow &r, const QString &key)
{
    for (const auto &v : {r.num, r.categoryId, r.tvArchive, r.tvArchiveDuration})
        bindOne(q, i, v);
    for (const auto &v : {r.name, r.streamType, r.streamIcon, r.epgChannelId, r.categoryIdsJson, r.directSource})
        bindOne(q, i, v);
    bindOne(q, i, r.streamId);
    bindOne(q, i, r.added);
    bindOne(q, i, r.customSid);
    bindOne(q, i, key);
}
void bindRow(sqlite3_stmt *q, int &i, const storage::VodStreamRow &r, const QString &key)
{
    for (const auto &v : {r.num, r.categoryId})
        bindOne(q, i, v);
    for (const auto &v : {r.name, r.title, r.year, r.streamType, r.streamIcon, r.categoryIdsJson,
                          r.containerExtension, r.customSid, r.directSource})
        bindOne(q, i, v);
    bindOne(q, i, r.streamId);
    bindOne(q, i, r.rating);
    bindOne(q, i, r.rating5Based);
    bindOne(q, i, r.added);
    bindOne(q, i, key);
}
void bindRow(sqlite3_stmt *q, int &i, const storage::SeriesRow &r, const QString &key)
{
    for (const auto &v : {r.num, r.episodeRunTime, r.categoryId})
        bindOne(q, i, v);
    for (const auto &v : {r.name, r.title, r.year, r.streamType, r.cover, r.plot, r.cast, r.director, r.genre,
                          r.backdropPathsJson, r.youtubeTrailer})
        bindOne(q, i, v);
    bindOne(q, i, r.seriesId);
    bindOne(q, i, r.releaseDate);
    bindOne(q, i, r.lastModified);
    bindOne(q, i, r.rating);
    bindOne(q, i, r.rating5Based);
    bindOne(q, i, key);
}
constexpr int kLiveColumns = 14;
constexpr int kMovieColumns = 16;
constexpr int kSeriesColumns = 20;

// The physical floor: the rows into a fresh file's bare table (untyped
// columns, no key, no index), 32 rows per statement, one transaction, the
// folded key made per row as the rewrite makes it. Seconds, or -1.
template <typename Row>
double bareInsert(const QString &path, const QList<Row> &rows, int columns)
{
    QFile::remove(path);
    sqlite3 *db = nullptr;
    if (sqlite3_open(QFile::encodeName(path).constData(), &db) != SQLITE_OK)
        return -1;
    QStringList names;
    for (int c = 0; c < columns + 1; ++c)
        names << QStringLiteral("c%1").arg(c);
    QStringList marks(columns + 1, QStringLiteral("?"));
    const QString tuple = QStringLiteral("(%1)").arg(marks.join(QLatin1Char(',')));
    constexpr int kRun = 32;
    const QString insertSql = QStringLiteral("INSERT INTO bare VALUES ") + QStringList(kRun, tuple).join(QLatin1Char(','));
    sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    sqlite3_exec(db, QStringLiteral("CREATE TABLE bare (%1)").arg(names.join(QLatin1Char(','))).toUtf8().constData(),
                 nullptr, nullptr, nullptr);
    sqlite3_stmt *many = nullptr;
    sqlite3_stmt *one = nullptr;
    sqlite3_prepare_v2(db, insertSql.toUtf8().constData(), -1, &many, nullptr);
    sqlite3_prepare_v2(db, (QStringLiteral("INSERT INTO bare VALUES ") + tuple).toUtf8().constData(), -1, &one, nullptr);
    QElapsedTimer t;
    t.start();
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    QString keys[kRun];
    qint64 id = 1;
    bool ok = many && one;
    for (qsizetype start = 0; ok && start < rows.size(); start += kRun) {
        const qsizetype n = std::min<qsizetype>(kRun, rows.size() - start);
        sqlite3_stmt *q = n == kRun ? many : one;
        int bound = 0;
        for (qsizetype k = 0; k < n; ++k) {
            keys[k] = storage::foldForSearch(rows.at(start + k).name.value_or(QString()));
            if (q == one)
                bound = 0;
            sqlite3_bind_int64(q, ++bound, id++);
            bindRow(q, bound, rows.at(start + k), keys[k]);
            if (q == one || k + 1 == n) {
                ok = sqlite3_step(q) == SQLITE_DONE;
                sqlite3_reset(q);
            }
        }
    }
    ok = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK && ok;
    const double seconds = double(t.nsecsElapsed()) / 1e9;
    sqlite3_finalize(many);
    sqlite3_finalize(one);
    sqlite3_close(db);
    QFile::remove(path);
    return ok ? seconds : -1;
}

int &panelId(storage::LiveStreamRow &row) { return row.streamId; }
int &panelId(storage::VodStreamRow &row) { return row.streamId; }
int &panelId(storage::SeriesRow &row) { return row.seriesId; }

// A resync's change: of every `every` rows one removed, two renamed and one
// new (new rows in the middle of the list, as panels list them).
template <typename Row>
QList<Row> changedList(const QList<Row> &rows, int every)
{
    QList<Row> out;
    out.reserve(rows.size());
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (i % every == 1)
            continue;
        Row row = rows.at(i);
        if (i % (every / 2) == 3)
            row.name = *row.name + QStringLiteral(" (renamed)");
        out.append(row);
        if (i % every == 5) {
            Row added = rows.at(i);
            panelId(added) += 10000000;
            added.name = QStringLiteral("Newcomer %1").arg(i);
            out.append(added);
        }
    }
    return out;
}

// Every row under a new id: nothing can be kept.
template <typename Row>
QList<Row> renumbered(const QList<Row> &rows)
{
    QList<Row> out = rows;
    for (Row &row : out)
        panelId(row) += 20000000;
    return out;
}

// range(0): 0 live, 1 movies, 2 series. range(1), what each timed round
// writes over the stored list: 0 the same list again (a resync without
// changes), 1 about 1 row in 100 changed (1 in 400 each removed or new, 1 in
// 200 renamed), 2 ten times that, 3 every row new. Rounds alternate between
// two lists, so each one meets the change. The first round fills the file;
// fill_ratio sets it against a bare insert of its rows.
void BM_Rewrite(benchmark::State &state)
{
    WriterFile file(QStringLiteral("bench-writer"));
    const int kind = int(state.range(0));
    const int shape = int(state.range(1));
    const auto pair = [shape](auto rows) {
        using List = decltype(rows);
        return std::array<List, 2>{rows, shape == 0 ? rows : shape == 1 ? changedList(rows, 400) : shape == 2 ? changedList(rows, 40) : renumbered(rows)};
    };
    const auto liveRows = pair(kind == 0 ? live(kLiveRows) : QList<storage::LiveStreamRow>());
    const auto movieRows = pair(kind == 1 ? movies(kMovieRows) : QList<storage::VodStreamRow>());
    const auto seriesRows = pair(kind == 2 ? series(kSeriesRows) : QList<storage::SeriesRow>());
    int round = 0;
    const auto once = [&](int which) {
        switch (kind) {
        case 0: return wait(file.worker.insertLiveStreams(liveRows[which])).ok;
        case 1: return wait(file.worker.insertVodStreams(movieRows[which])).ok;
        default: return wait(file.worker.insertSeries(seriesRows[which])).ok;
        }
    };
    QElapsedTimer fillTimer;
    fillTimer.start();
    const double fillCpu0 = processCpuMs();
    if (!once(0))
        state.SkipWithError("first fill failed");
    const double fillSeconds = double(fillTimer.nsecsElapsed()) / 1e9;
    const double fillCpuMs = processCpuMs() - fillCpu0;
    const QString barePath = file.dir.filePath(QStringLiteral("bare.sqlite"));
    const auto bare = [&](int which) {
        switch (kind) {
        case 0: return bareInsert(barePath, liveRows[which], kLiveColumns);
        case 1: return bareInsert(barePath, movieRows[which], kMovieColumns);
        default: return bareInsert(barePath, seriesRows[which], kSeriesColumns);
        }
    };
    const auto count = [&](int which) {
        return kind == 0 ? liveRows[which].size() : kind == 1 ? movieRows[which].size() : seriesRows[which].size();
    };
    const double fillBareCpu0 = processCpuMs();
    const double fillBareSeconds = bare(0);
    const double fillBareCpuMs = processCpuMs() - fillBareCpu0;
    double seconds = 0;
    double bareSeconds = 0;
    double cpuMs = 0;
    double bareCpuMs = 0;
    double rows = 0;
    for (auto _ : state) {
        const int which = ++round % 2;
        QElapsedTimer t;
        t.start();
        double cpu0 = processCpuMs();
        if (!once(which))
            state.SkipWithError("rewrite failed");
        seconds += double(t.nsecsElapsed()) / 1e9;
        cpuMs += processCpuMs() - cpu0;
        rows += double(count(which));
        state.PauseTiming();
        cpu0 = processCpuMs();
        const double b = bare(which);
        if (b < 0)
            state.SkipWithError("bare insert failed");
        bareSeconds += b;
        bareCpuMs += processCpuMs() - cpu0;
        state.ResumeTiming();
    }
    state.counters["rows_per_s"] = rows / seconds;
    state.counters["bare_rows_per_s"] = bareSeconds > 0 ? rows / bareSeconds : 0;
    state.counters["bare_ratio"] = bareSeconds > 0 ? seconds / bareSeconds : 0;
    // The same from the process's CPU time, which a loaded machine disturbs
    // less than the clock (the bare figure includes its file's set-up).
    state.counters["bare_cpu_ratio"] = bareCpuMs > 0 ? cpuMs / bareCpuMs : 0;
    // The untimed first round: the list into an empty file, every read aid
    // built, against a bare insert of the same rows.
    state.counters["fill_ms"] = fillSeconds * 1e3;
    state.counters["fill_ratio"] = fillBareSeconds > 0 ? fillSeconds / fillBareSeconds : 0;
    state.counters["fill_cpu_ratio"] = fillBareCpuMs > 0 ? fillCpuMs / fillBareCpuMs : 0;
}

// First fills alone: each round writes the list into a fresh file, every
// read aid built, and then a bare insert of the same rows. BM_Rewrite's
// fill counters come from one such fill; here the counters are the medians
// of the rounds, each fill set against its own bare insert, which a loaded
// machine sways less.
void BM_FirstFill(benchmark::State &state)
{
    const int kind = int(state.range(0));
    const auto liveRows = kind == 0 ? live(kLiveRows) : QList<storage::LiveStreamRow>();
    const auto movieRows = kind == 1 ? movies(kMovieRows) : QList<storage::VodStreamRow>();
    const auto seriesRows = kind == 2 ? series(kSeriesRows) : QList<storage::SeriesRow>();
    std::vector<double> fillMs;
    std::vector<double> fillCpuMs;
    std::vector<double> ratios;
    std::vector<double> cpuRatios;
    for (auto _ : state) {
        WriterFile file(QStringLiteral("bench-fill"));
        QElapsedTimer t;
        t.start();
        double cpu0 = processCpuMs();
        const bool ok = kind == 0 ? wait(file.worker.insertLiveStreams(liveRows)).ok
            : kind == 1           ? wait(file.worker.insertVodStreams(movieRows)).ok
                                  : wait(file.worker.insertSeries(seriesRows)).ok;
        if (!ok)
            state.SkipWithError("first fill failed");
        const double fill = double(t.nsecsElapsed()) / 1e6;
        const double fillCpu = processCpuMs() - cpu0;
        state.PauseTiming();
        const QString barePath = file.dir.filePath(QStringLiteral("bare.sqlite"));
        cpu0 = processCpuMs();
        const double bareSeconds = kind == 0 ? bareInsert(barePath, liveRows, kLiveColumns)
            : kind == 1                      ? bareInsert(barePath, movieRows, kMovieColumns)
                                             : bareInsert(barePath, seriesRows, kSeriesColumns);
        const double bareCpu = processCpuMs() - cpu0;
        if (bareSeconds <= 0 || bareCpu <= 0)
            state.SkipWithError("bare insert failed");
        fillMs.push_back(fill);
        fillCpuMs.push_back(fillCpu);
        ratios.push_back(bareSeconds > 0 ? fill / (bareSeconds * 1e3) : 0);
        cpuRatios.push_back(bareCpu > 0 ? fillCpu / bareCpu : 0);
        state.ResumeTiming();
    }
    const auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v.empty() ? 0.0 : v[v.size() / 2];
    };
    state.counters["fill_ms"] = median(fillMs);
    state.counters["fill_cpu_ms"] = median(fillCpuMs);
    state.counters["fill_ratio"] = median(ratios);
    state.counters["fill_cpu_ratio"] = median(cpuRatios);
}

// Rounds alternate between two lists one entry apart, so that each one
// writes the whole catalogue (an unchanged list is kept as stored).
void BM_ImportM3u(benchmark::State &state)
{
    WriterFile file(QStringLiteral("bench-import"));
    std::array<QList<playlist::Channel>, 2> lists{channels(kM3uRows), channels(kM3uRows)};
    lists[1][kM3uRows / 2].name += QStringLiteral(" (renamed)");
    wait(file.worker.importM3uPlaylist(lists[0]));
    double seconds = 0;
    int round = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        if (!wait(file.worker.importM3uPlaylist(lists[size_t(++round % 2)])).ok)
            state.SkipWithError("import failed");
        seconds += double(t.nsecsElapsed()) / 1e9;
    }
    state.counters["rows_per_s"] = double(kM3uRows) * double(state.iterations()) / seconds;
}

// The playlist document of channels(count), as a provider serves it.
QString m3uDocument(int count)
{
    QString out = QStringLiteral("#EXTM3U\n");
    for (const playlist::Channel &c : channels(count)) {
        out += QStringLiteral("#EXTINF:-1 tvg-id=\"%1\" tvg-name=\"%2\" tvg-logo=\"%3\" group-title=\"%4\",%2\n%5\n")
                   .arg(c.tvgId, c.name, c.tvgLogo, c.groupTitle, c.url);
    }
    return out;
}

// A refresh that downloads the very playlist stored last: the document's
// parse, then the import of its entries. total_ms is both together,
// parse_ms the parse alone, parse_ratio the one over the other; the cpu_
// figures are the same from the process's CPU time (parse and writer
// thread), which a loaded machine disturbs less than the clock.
void BM_M3uRefreshUnchanged(benchmark::State &state)
{
    WriterFile file(QStringLiteral("bench-refresh"));
    const QString document = m3uDocument(kM3uRows);
    if (!wait(file.worker.importM3uPlaylist(playlist::parse(document).entries)).ok)
        state.SkipWithError("first import failed");
    double totalMs = 0;
    double parseMs = 0;
    double totalCpuMs = 0;
    double parseCpuMs = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        const double cpu0 = processCpuMs();
        playlist::Playlist parsed = playlist::parse(document);
        const double parsing = double(t.nsecsElapsed()) / 1e6;
        const double parsingCpu = processCpuMs() - cpu0;
        if (!wait(file.worker.importM3uPlaylist(std::move(parsed.entries))).ok)
            state.SkipWithError("import failed");
        totalMs += double(t.nsecsElapsed()) / 1e6;
        totalCpuMs += processCpuMs() - cpu0;
        parseMs += parsing;
        parseCpuMs += parsingCpu;
    }
    const double n = double(state.iterations());
    state.counters["total_ms"] = totalMs / n;
    state.counters["parse_ms"] = parseMs / n;
    state.counters["parse_ratio"] = parseMs > 0 ? totalMs / parseMs : 0;
    state.counters["total_cpu_ms"] = totalCpuMs / n;
    state.counters["parse_cpu_ms"] = parseCpuMs / n;
    state.counters["cpu_ratio"] = parseCpuMs > 0 ? totalCpuMs / parseCpuMs : 0;
}

// The GUI connection's listing page and search, timed while the writer
// replaces all 200,000 movies again and again.
void BM_ReadsDuringRewrite(benchmark::State &state)
{
    WriterFile file(QStringLiteral("bench-concurrent"));
    const QList<storage::VodStreamRow> rows = movies(kMovieRows);
    wait(file.worker.insertVodStreams(rows));
    QFuture<storage::SyncWriteResult> running = file.worker.insertVodStreams(rows);
    std::vector<double> listing;
    std::vector<double> search;
    int rewrites = 1;
    for (auto _ : state) {
        if (running.isFinished()) {
            running = file.worker.insertVodStreams(rows);
            ++rewrites;
        }
        QElapsedTimer t;
        t.start();
        benchmark::DoNotOptimize(file.db.contentFor(-1, QStringLiteral("movie"), int(state.range(0)), 0, 1000).size());
        listing.push_back(double(t.nsecsElapsed()) / 1e6);
        t.restart();
        benchmark::DoNotOptimize(file.db.searchContent(QStringLiteral("captain ni"), QStringLiteral("movie"), 100).size());
        search.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    running.waitForFinished();
    std::sort(listing.begin(), listing.end());
    std::sort(search.begin(), search.end());
    const auto p99 = [](const std::vector<double> &v) { return v.empty() ? 0.0 : v[std::min(v.size() - 1, size_t(0.99 * double(v.size())))]; };
    state.counters["listing_p99_ms"] = p99(listing);
    state.counters["search_p99_ms"] = p99(search);
    state.counters["rewrites"] = rewrites;
}

} // namespace

BENCHMARK(BM_Rewrite)->ArgsProduct({{0, 1, 2}, {0, 1, 2, 3}})->Iterations(2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FirstFill)->Arg(0)->Arg(1)->Arg(2)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ImportM3u)->Iterations(2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_M3uRefreshUnchanged)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReadsDuringRewrite)->Arg(0)->Arg(1)->Iterations(60)->Unit(benchmark::kMillisecond)->UseRealTime();
