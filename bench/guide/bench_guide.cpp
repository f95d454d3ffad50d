// The guide at real scale: a generated XMLTV document of 2,000,000 programmes
// (10,000 channels), written to a temporary folder at start, plain and gzip.
// Each figure is measured in the same run as the baseline it is compared
// with, so the ratios hold on a busy machine; times are in ms.
//   Download: the local panel serves the gzip guide; download, inflation,
//             digest, parsing and storing through the worker on its thread,
//             with the peak memory of the process during it.
//   Replace:  the same over an existing guide while the GUI thread reads.
//   Parse:    the XMLTV reader against a bare QXmlStreamReader token scan.
//   Store:    the replacement's storing against a bare prepared insert of
//             the same rows into a table without indexes.
//   OnAir:    the kept on-air table against the store's all-channels read.
#include "guide/epgworker.h"
#include "guide/onair.h"
#include "guide/xmltv.h"
#include "storage/playlistdb.h"
#include "support/localpanel.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QMutex>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <QTimeZone>
#include <QVariant>
#include <QXmlStreamReader>

#include <algorithm>
#include <cstdio>
#include <vector>

#include <zlib.h>

namespace {

constexpr int kChannels = 10000;
constexpr int kPerChannel = 200; // 2,000,000 programmes
constexpr qint64 kNow = 1767268800; // 2026-01-01 12:00 UTC, inside the guide
constexpr qint64 kChunk = 256 * 1024;

QString xmltvTime(qint64 secs)
{
    return QDateTime::fromSecsSinceEpoch(secs, QTimeZone::utc()).toString(QStringLiteral("yyyyMMddHHmmss"))
           + QStringLiteral(" +0000");
}

// A memory figure of /proc/self/status in MiB (Linux): "VmRSS:" now,
// "VmHWM:" the peak since the last reset.
double statusMiB(const QByteArray &field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(field.size()).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0;
}

void resetPeakRss()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

// Log lines of the worker with the moment they were written.
struct EpgLog {
    QMutex mutex;
    QElapsedTimer clock;
    QList<QPair<qint64, QString>> lines;
};
EpgLog g_log;

void captureLog(QtMsgType, const QMessageLogContext &context, const QString &message)
{
    if (!context.category || qstrcmp(context.category, "epg") != 0)
        return;
    QMutexLocker lock(&g_log.mutex);
    g_log.lines.append({g_log.clock.elapsed(), message});
}

qint64 logTime(const QString &prefix)
{
    QMutexLocker lock(&g_log.mutex);
    for (const auto &line : std::as_const(g_log.lines)) {
        if (line.second.startsWith(prefix))
            return line.first;
    }
    return -1;
}

QString logLine(const QString &prefix)
{
    QMutexLocker lock(&g_log.mutex);
    for (const auto &line : std::as_const(g_log.lines)) {
        if (line.second.startsWith(prefix))
            return line.second;
    }
    return {};
}

struct Fixture {
    QTemporaryDir dir;
    QString xmlPath;
    QByteArray gz;
    qint64 xmlBytes = 0;
    orvanto::test::LocalPanel panel;
    storage::PlaylistDb db;

    Fixture()
    {
        qputenv("XDG_DATA_HOME", QFile::encodeName(dir.path()));
        QElapsedTimer timer;
        timer.start();
        generate();
        std::fprintf(stderr, "guide generated: %lld programmes, %.1f MB plain, %.1f MB gzip, in %lld ms\n",
                     qint64(kChannels) * kPerChannel, double(xmlBytes) / 1e6, double(gz.size()) / 1e6,
                     timer.elapsed());
        if (!panel.start(orvanto::test::HttpTestServer::ThreadMode::OwnThread) || !db.open(1, QStringLiteral("bench"))) {
            std::fprintf(stderr, "cannot start the local panel or open the store\n");
            std::abort();
        }
        panel.setBody(QStringLiteral("xmltv.php"), gz, "application/gzip");
    }

    // Plain and gzip in one pass; nothing of the whole is held but the gzip bytes.
    void generate()
    {
        xmlPath = dir.filePath(QStringLiteral("guide.xml"));
        const QString gzPath = dir.filePath(QStringLiteral("guide.xml.gz"));
        QFile xml(xmlPath);
        gzFile gzOut = gzopen(QFile::encodeName(gzPath).constData(), "wb6");
        if (!xml.open(QIODevice::WriteOnly) || !gzOut)
            std::abort();
        quint32 seed = 42;
        const auto next = [&seed] {
            seed = seed * 1664525u + 1013904223u;
            return seed >> 8;
        };
        const auto put = [&](const QByteArray &bytes) {
            xml.write(bytes);
            gzwrite(gzOut, bytes.constData(), unsigned(bytes.size()));
            xmlBytes += bytes.size();
        };
        put("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE tv SYSTEM \"xmltv.dtd\">\n<tv generator-info-name=\"bench\">\n");
        for (int c = 0; c < kChannels; ++c)
            put(QStringLiteral("<channel id=\"ch%1.tv\"><display-name>Channel %1</display-name></channel>\n")
                    .arg(c)
                    .toUtf8());
        QByteArray block;
        for (int c = 0; c < kChannels; ++c) {
            qint64 start = kNow - 3 * 86400 + qint64(next() % 3600);
            for (int p = 0; p < kPerChannel; ++p) {
                const qint64 length = 1800 + qint64(next() % 5400);
                block += QStringLiteral("<programme start=\"%1\" stop=\"%2\" channel=\"ch%3.tv\"><title>Show %4</title>")
                             .arg(xmltvTime(start), xmltvTime(start + length))
                             .arg(c)
                             .arg(p)
                             .toUtf8();
                if (p % 4 == 0)
                    block += QStringLiteral("<desc>Episode %1 of the show.</desc>").arg(p).toUtf8();
                block += "</programme>\n";
                start += length;
            }
            if (block.size() > (1 << 20)) {
                put(block);
                block.clear();
            }
        }
        put(block + "</tv>\n");
        xml.close();
        gzclose(gzOut);
        QFile gzFileIn(gzPath);
        if (!gzFileIn.open(QIODevice::ReadOnly))
            std::abort();
        gz = gzFileIn.readAll();
    }
};

Fixture &fixture()
{
    static Fixture f;
    return f;
}

QString guideUrl(orvanto::test::LocalPanel &panel)
{
    return panel.url(QStringLiteral("/xmltv.php?username=%1&password=%2").arg(panel.username(), panel.password()))
        .toString();
}

struct Percentiles {
    std::vector<double> ms;
    void add(qint64 ns) { ms.push_back(double(ns) / 1e6); }
    double at(double p)
    {
        if (ms.empty())
            return 0;
        std::sort(ms.begin(), ms.end());
        return ms[std::min(ms.size() - 1, size_t(p * double(ms.size())))];
    }
};

// Runs one download and replacement on a worker thread; when readWhile is
// set the GUI thread keeps reading the guide meanwhile.
struct ReplaceRun {
    qint64 totalMs = 0;
    bool ok = false;
    Percentiles current, next, day, allChannels;
};

ReplaceRun runWorker(bool readWhile)
{
    Fixture &f = fixture();
    {
        QMutexLocker lock(&g_log.mutex);
        g_log.lines.clear();
        g_log.clock.restart();
    }
    QThread thread;
    thread.setObjectName(QStringLiteral("EpgWorker"));
    auto *worker = new guide::EpgWorker;
    worker->setDatabasePath(f.db.filePath());
    worker->setPlaylistKey(QStringLiteral("bench"));
    worker->setCancelFlag(std::make_shared<std::atomic_bool>(false));
    worker->moveToThread(&thread);
    QObject::connect(&thread, &QThread::finished, worker, &QObject::deleteLater);
    // 0 running, 1 stored, 2 unchanged, 3 failed; written on the worker thread.
    std::atomic_int outcome{0};
    QString failure;
    QObject::connect(worker, &guide::EpgWorker::completed, worker,
                     [&outcome](bool changed) { outcome = changed ? 1 : 2; }, Qt::DirectConnection);
    QObject::connect(worker, &guide::EpgWorker::failed, worker,
                     [&outcome, &failure](const QString &text) {
                         failure = text;
                         outcome = 3;
                     },
                     Qt::DirectConnection);
    thread.start();

    ReplaceRun run;
    QElapsedTimer timer;
    timer.start();
    QMetaObject::invokeMethod(worker, "checkAndFetch", Qt::QueuedConnection, Q_ARG(QString, guideUrl(f.panel)),
                              Q_ARG(QString, QStringLiteral("internal|")), Q_ARG(qlonglong, 3600));
    int c = 0;
    while (outcome.load() == 0) {
        if (readWhile) {
            const QString channel = QStringLiteral("ch%1.tv").arg((c++ * 97) % kChannels);
            QElapsedTimer t;
            t.start();
            (void)f.db.currentProgrammeFor(channel, kNow);
            run.current.add(t.nsecsElapsed());
            t.restart();
            (void)f.db.nextProgrammeFor(channel, kNow);
            run.next.add(t.nsecsElapsed());
            t.restart();
            (void)f.db.programmesFor(channel, kNow - 43200, kNow + 43200);
            run.day.add(t.nsecsElapsed());
            if (c % 20 == 0) {
                t.restart();
                (void)f.db.currentProgrammesForAllChannels(kNow);
                run.allChannels.add(t.nsecsElapsed());
            }
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, readWhile ? 0 : 20);
        if (!readWhile)
            QThread::msleep(5);
    }
    run.totalMs = timer.elapsed();
    run.ok = outcome.load() == 1;
    if (outcome.load() == 3)
        std::fprintf(stderr, "replacement failed: %s\n", qPrintable(failure));
    QMetaObject::invokeMethod(worker, "shutdown", Qt::BlockingQueuedConnection);
    thread.quit();
    thread.wait();
    return run;
}

void reportPhases(benchmark::State &state)
{
    const qint64 downloaded = logTime(QStringLiteral("downloaded size="));
    const qint64 parsing = logTime(QStringLiteral("parsing xmltv body"));
    const qint64 saved = logTime(QStringLiteral("program guide saved"));
    const qint64 committing = logTime(QStringLiteral("committing transaction"));
    const QString indexes = logLine(QStringLiteral("guide indexes rebuilt"));
    state.counters["download_ms"] = double(downloaded);
    state.counters["replace_ms"] = double(saved - parsing);
    state.counters["commit_ms"] = double(saved - committing);
    state.counters["index_ms"] = indexes.section(QStringLiteral("elapsed="), 1).section(QLatin1Char(' '), 0, 0).toDouble();
}

void BM_DownloadToStored(benchmark::State &state)
{
    Fixture &f = fixture();
    for (auto _ : state) {
        storage::PlaylistDb::deleteCacheFile(QStringLiteral("bench"));
        f.db.close();
        f.db.open(1, QStringLiteral("bench"));
        const double before = statusMiB("VmRSS:");
        resetPeakRss();
        const ReplaceRun run = runWorker(false);
        state.counters["total_ms"] = double(run.totalMs);
        state.counters["peak_rss_MiB"] = statusMiB("VmHWM:");
        state.counters["rss_before_MiB"] = before;
        state.counters["stored"] = double(f.db.epgProgrammeCount());
        reportPhases(state);
        if (!run.ok)
            state.SkipWithError("download failed");
    }
}

// A second replacement over the stored guide, the GUI thread reading all along.
void BM_ReplaceWhileReading(benchmark::State &state)
{
    Fixture &f = fixture();
    for (auto _ : state) {
        f.db.setMeta(QStringLiteral("epg_content_hash"), QStringLiteral("changed"));
        f.db.setMeta(QStringLiteral("epg_status"), QStringLiteral("failed"));
        ReplaceRun run = runWorker(true);
        state.counters["total_ms"] = double(run.totalMs);
        state.counters["current_p99_ms"] = run.current.at(0.99);
        state.counters["next_p99_ms"] = run.next.at(0.99);
        state.counters["day_p99_ms"] = run.day.at(0.99);
        state.counters["all_channels_sql_p50_ms"] = run.allChannels.at(0.50);
        state.counters["all_channels_sql_p99_ms"] = run.allChannels.at(0.99);
        state.counters["reads"] = double(run.current.ms.size());
        reportPhases(state);
        if (!run.ok)
            state.SkipWithError("replacement failed");
    }
}

qint64 tokenScan()
{
    QFile file(fixture().xmlPath);
    file.open(QIODevice::ReadOnly);
    QXmlStreamReader xml;
    qint64 tokens = 0;
    for (;;) {
        const QByteArray chunk = file.read(kChunk);
        if (!chunk.isEmpty())
            xml.addData(chunk);
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.hasError())
                break;
            ++tokens;
        }
        if (xml.error() != QXmlStreamReader::PrematureEndOfDocumentError || chunk.isEmpty())
            break;
    }
    return tokens;
}

template <typename Sink>
int readGuide(Sink &&sink)
{
    QFile file(fixture().xmlPath);
    file.open(QIODevice::ReadOnly);
    guide::XmltvReader reader(std::forward<Sink>(sink));
    auto state = guide::XmltvReader::State::NeedData;
    while (state == guide::XmltvReader::State::NeedData) {
        const QByteArray chunk = file.read(kChunk);
        state = chunk.isEmpty() ? reader.finish() : reader.feed(chunk);
    }
    return reader.accepted();
}

// Parsing against the bare token scan, alternated so both see the same load.
void BM_ParseVsTokenScan(benchmark::State &state)
{
    for (auto _ : state) {
        double scan = 1e18, parse = 1e18;
        int programmes = 0;
        for (int round = 0; round < 2; ++round) {
            QElapsedTimer t;
            t.start();
            benchmark::DoNotOptimize(tokenScan());
            scan = std::min(scan, double(t.elapsed()));
            t.restart();
            programmes = readGuide([](storage::EpgProgrammeRow &&row) { benchmark::DoNotOptimize(row); });
            parse = std::min(parse, double(t.elapsed()));
        }
        state.counters["scan_ms"] = scan;
        state.counters["parse_ms"] = parse;
        state.counters["parse_over_scan"] = parse / scan;
        state.counters["programmes"] = programmes;
    }
}

// The rows inserted one prepared statement per row, one transaction, no
// index, into a fresh table: what storing is compared with. Parsing time is
// taken out by parsing into memory first.
void BM_BareInsert(benchmark::State &state)
{
    const int rowsPerStatement = int(state.range(0));
    for (auto _ : state) {
        std::vector<storage::EpgProgrammeRow> rows;
        rows.reserve(size_t(kChannels) * kPerChannel);
        readGuide([&rows](storage::EpgProgrammeRow &&row) { rows.push_back(std::move(row)); });
        const QString path = fixture().dir.filePath(QStringLiteral("bare.sqlite"));
        QFile::remove(path);
        QFile::remove(path + QStringLiteral("-wal"));
        const QString name = QStringLiteral("bare");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(path);
            db.open();
            QSqlQuery q(db);
            for (const char *sql : {"PRAGMA journal_mode = WAL", "PRAGMA synchronous = NORMAL", "PRAGMA temp_store = MEMORY",
                                    "CREATE TABLE epg_programmes (id INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, "
                                    "channel_id TEXT NOT NULL, start_utc INTEGER NOT NULL, stop_utc INTEGER, title TEXT, "
                                    "description TEXT)"})
                q.exec(QString::fromLatin1(sql));
            QElapsedTimer t;
            t.start();
            db.transaction();
            QString values = QStringLiteral("(?, ?, ?, ?, ?)");
            for (int i = 1; i < rowsPerStatement; ++i)
                values += QStringLiteral(", (?, ?, ?, ?, ?)");
            QSqlQuery insert(db);
            insert.prepare(QStringLiteral("INSERT INTO epg_programmes (channel_id, start_utc, stop_utc, title, description) VALUES ")
                           + values);
            for (size_t i = 0; i + size_t(rowsPerStatement) <= rows.size(); i += size_t(rowsPerStatement)) {
                for (int k = 0; k < rowsPerStatement; ++k) {
                    const storage::EpgProgrammeRow &row = rows[i + size_t(k)];
                    insert.bindValue(k * 5, row.channelId);
                    insert.bindValue(k * 5 + 1, row.startUtc);
                    insert.bindValue(k * 5 + 2, row.stopUtc ? QVariant(*row.stopUtc) : QVariant());
                    insert.bindValue(k * 5 + 3, row.title);
                    insert.bindValue(k * 5 + 4, row.description ? QVariant(*row.description) : QVariant());
                }
                insert.exec();
            }
            db.commit();
            state.counters["insert_ms"] = double(t.elapsed());
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
        QFile::remove(path);
        QFile::remove(path + QStringLiteral("-wal"));
    }
}

// Every channel's programme on air: the kept table against the store's SQL.
void BM_OnAirAllChannels(benchmark::State &state)
{
    Fixture &f = fixture();
    guide::EpgWorker worker;
    worker.setDatabasePath(f.db.filePath());
    QSignalSpy windows(&worker, &guide::EpgWorker::onAirWindowReady);
    QElapsedTimer build;
    build.start();
    worker.refreshOnAir(kNow - 600);
    const qint64 windowMs = build.elapsed();
    guide::OnAirTable table;
    table.reset(windows.last().at(0).value<guide::OnAirWindow>());
    worker.shutdown();

    int mismatches = 0;
    Percentiles kept, sql, stripKept, stripSql;
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i) {
            const qint64 t = kNow - 600 + qint64(i) * (guide::EpgWorker::kOnAirWindowSecs / 100);
            QElapsedTimer timer;
            // The strip's read of one channel: now and next.
            const QString channel = QStringLiteral("ch%1.tv").arg((i * 97) % kChannels);
            timer.start();
            const auto stripTable = table.nowNextFor(channel, t);
            stripKept.add(timer.nsecsElapsed());
            timer.restart();
            const auto storeNow = f.db.currentProgrammeFor(channel, t);
            const auto storeNext = f.db.nextProgrammeFor(channel, t);
            stripSql.add(timer.nsecsElapsed());
            const auto start = [](const std::optional<storage::EpgProgrammeRow> &p) { return p ? p->startUtc : -1; };
            if (!stripTable || start(stripTable->now) != start(storeNow) || start(stripTable->next) != start(storeNext))
                ++mismatches;
            timer.restart();
            const auto fromTable = table.currentForAllChannels(t);
            kept.add(timer.nsecsElapsed());
            timer.restart();
            const auto fromStore = f.db.currentProgrammesForAllChannels(t);
            sql.add(timer.nsecsElapsed());
            if (!fromTable || fromTable->size() != fromStore.size()) {
                ++mismatches;
                continue;
            }
            for (auto it = fromStore.cbegin(); it != fromStore.cend(); ++it) {
                const storage::EpgProgrammeRow row = fromTable->value(it.key());
                if (row.startUtc != it.value().startUtc || row.stopUtc != it.value().stopUtc
                    || row.title != it.value().title || row.description != it.value().description) {
                    ++mismatches;
                    break;
                }
            }
        }
    }
    state.counters["table_p50_ms"] = kept.at(0.50);
    state.counters["table_p99_ms"] = kept.at(0.99);
    state.counters["sql_p50_ms"] = sql.at(0.50);
    state.counters["sql_p99_ms"] = sql.at(0.99);
    state.counters["strip_table_p50_ms"] = stripKept.at(0.50);
    state.counters["strip_sql_p50_ms"] = stripSql.at(0.50);
    state.counters["window_build_ms"] = double(windowMs);
    state.counters["window_rows"] = double(table.isEmpty() ? 0 : windows.last().at(0).value<guide::OnAirWindow>().rows.size());
    state.counters["mismatches"] = mismatches;
}

} // namespace

BENCHMARK(BM_DownloadToStored)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplaceWhileReading)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseVsTokenScan)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareInsert)->Arg(1)->Arg(50)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OnAirAllChannels)->Iterations(2)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Dunmere"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvanto"));
    g_log.clock.start();
    qInstallMessageHandler(captureLog);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    fixture();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
