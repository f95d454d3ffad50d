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
// Beside it a guide of real shape (BM_Real*): 2,000,000 programmes with the
// texts public guides carry, about 1.7 GB inflated, generated when first
// needed into a temporary folder that is removed at exit:
//   RealReader:         the expat reader against the QXmlStreamReader one it
//                       replaced and a bare expat scan, in MB/s of the document.
//   RealDownloadToStored/N: a guide of N programmes served as a gzip file,
//                       downloaded, inflated, read and stored by the worker;
//                       time to stored and peak RSS, set against a bare
//                       expat scan of the same document in the same run
//                       (200,000 for a routine run, 2,000,000 in full).
//   RealBounds:         what bounds that time, each step alone on the same
//                       guide: inflating the gzip file, reading the document
//                       to rows, inserting those rows, the index rebuild and
//                       the commit.
#include "guide/epgworker.h"
#include "guide/onair.h"
#include "guide/private/parsepipeline.h"
#include "guide/xmltv.h"
#include "storage/playlistdb.h"
#include "support/httptestserver.h"
#include "support/localpanel.h"
#include "xmltvreference.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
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
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <vector>

#include <expat.h>
#include <time.h>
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

double processCpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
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

// A generated document written plain and gzip in one pass; only the block
// being written is held.
class GuideOutput {
public:
    GuideOutput(const QString &xmlPath, const QString &gzPath, const char *gzMode)
        : m_xml(xmlPath),
          m_gz(gzopen(QFile::encodeName(gzPath).constData(), gzMode))
    {
        if (!m_xml.open(QIODevice::WriteOnly) || !m_gz)
            std::abort();
        gzbuffer(m_gz, 1 << 20);
    }
    GuideOutput(const GuideOutput &) = delete;
    GuideOutput &operator=(const GuideOutput &) = delete;
    ~GuideOutput() { close(); }

    void put(const QByteArray &bytes)
    {
        m_xml.write(bytes);
        gzwrite(m_gz, bytes.constData(), unsigned(bytes.size()));
        m_bytes += bytes.size();
    }
    void close()
    {
        if (!m_gz)
            return;
        m_xml.close();
        gzclose(m_gz);
        m_gz = nullptr;
    }
    [[nodiscard]] qint64 bytes() const { return m_bytes; }

private:
    QFile m_xml;
    gzFile m_gz;
    qint64 m_bytes = 0;
};

void reportGenerated(const char *what, qint64 programmes, qint64 xmlBytes, qint64 gzBytes, qint64 ms)
{
    std::fprintf(stderr, "%s generated: %lld programmes, %.1f MB plain, %.1f MB gzip, in %lld ms\n", what, programmes,
                 double(xmlBytes) / 1e6, double(gzBytes) / 1e6, ms);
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
        reportGenerated("guide", qint64(kChannels) * kPerChannel, xmlBytes, gz.size(), timer.elapsed());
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
        GuideOutput out(xmlPath, gzPath, "wb6");
        quint32 seed = 42;
        const auto next = [&seed] {
            seed = seed * 1664525u + 1013904223u;
            return seed >> 8;
        };
        const auto put = [&out](const QByteArray &bytes) { out.put(bytes); };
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
        out.close();
        xmlBytes = out.bytes();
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
    double cpuMs = 0;     // the process's CPU clock when the guide was stored
    qint64 shutdownMs = 0; // from stored to the worker shut down
    bool ok = false;
    Percentiles current, next, day, allChannels;
};

ReplaceRun runWorker(bool readWhile);
ReplaceRun runWorker(const QString &dbPath, const QString &url, storage::PlaylistDb *readDb);

ReplaceRun runWorker(bool readWhile)
{
    Fixture &f = fixture();
    return runWorker(f.db.filePath(), guideUrl(f.panel), readWhile ? &f.db : nullptr);
}

// readDb, when set, is read on this thread all along the replacement.
ReplaceRun runWorker(const QString &dbPath, const QString &url, storage::PlaylistDb *readDb)
{
    const bool readWhile = readDb != nullptr;
    {
        QMutexLocker lock(&g_log.mutex);
        g_log.lines.clear();
        g_log.clock.restart();
    }
    QThread thread;
    thread.setObjectName(QStringLiteral("EpgWorker"));
    auto *worker = new guide::EpgWorker;
    worker->setDatabasePath(dbPath);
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
    QMetaObject::invokeMethod(worker, "checkAndFetch", Qt::QueuedConnection, Q_ARG(QString, url),
                              Q_ARG(QString, QStringLiteral("internal|")), Q_ARG(qlonglong, 3600));
    int c = 0;
    while (outcome.load() == 0) {
        if (readWhile) {
            const QString channel = QStringLiteral("ch%1.tv").arg((c++ * 97) % kChannels);
            QElapsedTimer t;
            t.start();
            (void)readDb->currentProgrammeFor(channel, kNow);
            run.current.add(t.nsecsElapsed());
            t.restart();
            (void)readDb->nextProgrammeFor(channel, kNow);
            run.next.add(t.nsecsElapsed());
            t.restart();
            (void)readDb->programmesFor(channel, kNow - 43200, kNow + 43200);
            run.day.add(t.nsecsElapsed());
            if (c % 20 == 0) {
                t.restart();
                (void)readDb->currentProgrammesForAllChannels(kNow);
                run.allChannels.add(t.nsecsElapsed());
            }
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, readWhile ? 0 : 20);
        if (!readWhile)
            QThread::msleep(5);
    }
    run.totalMs = timer.elapsed();
    run.cpuMs = processCpuMs();
    run.ok = outcome.load() == 1;
    if (outcome.load() == 3)
        std::fprintf(stderr, "replacement failed: %s\n", qPrintable(failure));
    QMetaObject::invokeMethod(worker, "shutdown", Qt::BlockingQueuedConnection);
    thread.quit();
    thread.wait();
    run.shutdownMs = timer.elapsed() - run.totalMs;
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


// ---- The guide of real shape ----

// Lengths as the public guides carry them (the XMLTV project's test guides
// and Jellyfin's, measured): titles 10 to 35 characters, sub-titles about
// 12, descriptions 60 to 300 (about 150), one to three categories, and on
// the richer programmes credits of 5 to 20 names, several icons, episode
// numbers in two systems and ratings. A programme averages about 650 bytes,
// written indented as guide generators write it.
constexpr int kRealPerChannel = 250;
constexpr int kRealProgrammes = 2000000; // 8,000 channels

class Words {
public:
    Words()
    {
        static const char *const kSyllables[] = {"ka", "ro", "mi", "ten", "sa", "lo", "ver", "an", "de", "tri",
                                                 "mon", "el", "us", "por", "na", "ga", "li", "ber", "to", "qui",
                                                 "sha", "den", "ra", "fi", "ol", "mar", "es", "ti", "ne", "cor"};
        // A share of the words carry accents and other scripts, as guides of
        // European and Asian providers do.
        static const char *const kForeign[] = {"caf\xc3\xa9", "M\xc3\xbcller", "\xc3\xa9t\xc3\xa9", "Fran\xc3\xa7ois",
                                               "\xd0\x9d\xd0\xbe\xd0\xb2\xd0\xbe\xd1\x81\xd1\x82\xd0\xb8",
                                               "\xe3\x83\x8b\xe3\x83\xa5\xe3\x83\xbc\xe3\x82\xb9", "Se\xc3\xb1or",
                                               "\xce\xb5\xce\xb9\xce\xb4\xce\xae\xcf\x83\xce\xb5\xce\xb9\xcf\x82"};
        for (int i = 0; i < 3000; ++i) {
            QByteArray word;
            const int parts = 1 + int(next() % 3);
            for (int k = 0; k < parts; ++k)
                word += kSyllables[next() % std::size(kSyllables)];
            m_words.append(i % 40 == 0 ? QByteArray(kForeign[(i / 40) % std::size(kForeign)]) : word);
        }
    }

    quint32 next()
    {
        m_seed = m_seed * 1664525u + 1013904223u;
        return m_seed >> 8;
    }
    int between(int low, int high) { return low + int(next() % quint32(high - low + 1)); }
    const QByteArray &word() { return m_words.at(qsizetype(next() % quint32(m_words.size()))); }
    QByteArray capitalised()
    {
        QByteArray w = word();
        if (!w.isEmpty() && w[0] >= 'a' && w[0] <= 'z')
            w[0] = char(w[0] - 32);
        return w;
    }
    // Words up to about the given length; the first one capitalised.
    void phrase(QByteArray &out, int length)
    {
        const qsizetype from = out.size();
        out += capitalised();
        while (out.size() - from < length) {
            out += ' ';
            out += word();
        }
    }
    void sentences(QByteArray &out, int length)
    {
        const qsizetype from = out.size();
        while (out.size() - from < length) {
            if (out.size() > from)
                out += ' ';
            phrase(out, between(30, 80));
            out += next() % 7 == 0 ? ", and &amp; more." : ".";
        }
    }

private:
    quint32 m_seed = 7;
    QList<QByteArray> m_words;
};

QByteArray realTime(qint64 secs)
{
    return QDateTime::fromSecsSinceEpoch(secs, QTimeZone::utc()).toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1()
           + " +0000";
}

void realProgramme(QByteArray &out, Words &w, const QByteArray &channel, qint64 start, qint64 stop)
{
    static const char *const kCategories[] = {"Movie", "News", "Series", "Sports", "Documentary", "Kids",
                                              "Entertainment", "Drama", "Comedy", "Music", "Talk", "Reality",
                                              "Game show", "Nature", "History", "Travel", "Cooking", "Crime"};
    const bool rich = w.next() % 10 < 3;
    out += "  <programme start=\"" + realTime(start) + "\" stop=\"" + realTime(stop) + "\" channel=\"" + channel
           + "\">\n    <title lang=\"en\">";
    w.phrase(out, w.between(10, 35));
    out += "</title>\n";
    if (w.next() % 10 < 6) {
        out += "    <sub-title lang=\"en\">";
        w.phrase(out, w.between(6, 20));
        out += "</sub-title>\n";
    }
    if (w.next() % 10 < 9) {
        out += "    <desc lang=\"en\">";
        w.sentences(out, w.between(60, 300));
        out += "</desc>\n";
    }
    if (rich) {
        out += "    <credits>\n      <director>" + w.capitalised() + ' ' + w.capitalised() + "</director>\n";
        for (int i = w.between(3, 12); i > 0; --i)
            out += "      <actor role=\"" + w.capitalised() + ' ' + w.capitalised() + "\">" + w.capitalised() + ' '
                   + w.capitalised() + "</actor>\n";
        for (int i = w.between(1, 5); i > 0; --i)
            out += "      <producer>" + w.capitalised() + ' ' + w.capitalised() + "</producer>\n";
        out += "    </credits>\n    <date>20" + QByteArray::number(w.between(10, 25)) + "</date>\n";
    }
    for (int i = w.between(1, 3); i > 0; --i)
        out += QByteArray("    <category lang=\"en\">") + kCategories[w.next() % std::size(kCategories)] + "</category>\n";
    out += "    <icon src=\"https://img.provider.example/p" + QByteArray::number(w.next()) + "_b_h3_aa.jpg\" />\n";
    if (rich || w.next() % 2 == 0)
        out += "    <episode-num system=\"xmltv_ns\">" + QByteArray::number(w.between(0, 12)) + '.'
               + QByteArray::number(w.between(0, 24)) + ".0/1</episode-num>\n";
    if (rich) {
        out += "    <episode-num system=\"dd_progid\">EP" + QByteArray::number(w.next()) + ".0022</episode-num>\n"
               "    <audio>\n      <stereo>stereo</stereo>\n    </audio>\n    <previously-shown />\n"
               "    <rating system=\"VCHIP\">\n      <value>TV-14</value>\n    </rating>\n";
    }
    out += "  </programme>\n";
}

struct RealGuide {
    QTemporaryDir dir;
    QString xmlPath;
    QString gzPath;
    qint64 xmlBytes = 0;
    qint64 gzBytes = 0;
    orvanto::test::HttpTestServer server;
    storage::PlaylistDb db;

    int channelCount = 0;

    explicit RealGuide(int programmes)
        : channelCount(std::max(1, programmes / kRealPerChannel))
    {
        qputenv("XDG_DATA_HOME", QFile::encodeName(dir.path()));
        QElapsedTimer timer;
        timer.start();
        generate();
        reportGenerated("real-shape guide", qint64(channelCount) * kRealPerChannel, xmlBytes, gzBytes,
                        timer.elapsed());
        if (!server.start(orvanto::test::HttpTestServer::ThreadMode::OwnThread)
            || !db.open(2, QStringLiteral("bench-real"))) {
            std::fprintf(stderr, "cannot start the guide server or open the store\n");
            std::abort();
        }
        server.addRoute("GET", QStringLiteral("/xmltv.php"),
                        orvanto::test::HttpResponse::fromFile(gzPath, "application/gzip"));
    }

    ~RealGuide()
    {
        server.stop();
        db.close();
    }

    // Plain and gzip in one pass; only a block of the document is held.
    void generate()
    {
        xmlPath = dir.filePath(QStringLiteral("real.xml"));
        gzPath = dir.filePath(QStringLiteral("real.xml.gz"));
        // Level 3: a large provider's own compression is cheap too, and it
        // keeps the generation short; inflating costs about the same.
        GuideOutput out(xmlPath, gzPath, "wb3");
        Words w;
        QByteArray block = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE tv SYSTEM \"xmltv.dtd\">\n"
                           "<tv source-info-name=\"bench\" generator-info-name=\"bench\">\n";
        QList<QByteArray> channels;
        for (int c = 0; c < channelCount; ++c) {
            const QByteArray id = w.capitalised() + QByteArray::number(c) + ".provider.example";
            channels.append(id);
            block += "  <channel id=\"" + id + "\">\n    <display-name lang=\"en\">" + w.capitalised() + ' '
                     + QByteArray::number(c) + "</display-name>\n    <icon src=\"https://img.provider.example/c"
                     + QByteArray::number(c) + ".png\" />\n  </channel>\n";
        }
        block.reserve(1 << 21);
        for (int c = 0; c < channelCount; ++c) {
            qint64 start = kNow - 3 * 86400 + qint64(w.next() % 3600);
            for (int p = 0; p < kRealPerChannel; ++p) {
                const qint64 length = 900 + qint64(w.next() % 6300);
                realProgramme(block, w, channels.at(c), start, start + length);
                start += length;
            }
            if (block.size() > (1 << 20)) {
                out.put(block);
                block.clear();
            }
        }
        out.put(block + "</tv>\n");
        out.close();
        xmlBytes = out.bytes();
        gzBytes = QFileInfo(gzPath).size();
    }
};

// Emptied before the application ends: a guide's store needs Qt's SQL state.
std::map<int, std::unique_ptr<RealGuide>> &realGuides()
{
    static std::map<int, std::unique_ptr<RealGuide>> guides;
    return guides;
}

// The guide of that size, made when first asked for; the full size unless
// named. One at a time: each store has the same name in its own folder.
RealGuide &realGuide(int programmes = kRealProgrammes)
{
    if (!realGuides().contains(programmes))
        realGuides().clear();
    std::unique_ptr<RealGuide> &g = realGuides()[programmes];
    if (!g)
        g = std::make_unique<RealGuide>(programmes);
    return *g;
}

// Reads the plain document in the worker's pieces with one reader; the time in ms.
template <typename Reader>
qint64 timeReader(int *programmes)
{
    QFile file(realGuide().xmlPath);
    if (!file.open(QIODevice::ReadOnly))
        std::abort();
    QElapsedTimer t;
    t.start();
    Reader reader([](storage::EpgProgrammeRow &&row) { benchmark::DoNotOptimize(row); });
    auto state = guide::XmltvReader::State::NeedData;
    while (state == guide::XmltvReader::State::NeedData) {
        const QByteArray chunk = file.read(kChunk);
        state = chunk.isEmpty() ? reader.finish() : reader.feed(chunk);
    }
    *programmes = reader.accepted();
    if (state != guide::XmltvReader::State::Ended)
        std::fprintf(stderr, "reader ended in state %d: %s\n", int(state), qPrintable(reader.errorString()));
    return t.elapsed();
}

// Expat over the same pieces with no handler: what any reader on it pays.
qint64 timeExpatScan(const RealGuide &guide = realGuide())
{
    QFile file(guide.xmlPath);
    if (!file.open(QIODevice::ReadOnly))
        std::abort();
    QElapsedTimer t;
    t.start();
    XML_Parser parser = XML_ParserCreateNS(nullptr, '\x01');
    for (;;) {
        const QByteArray chunk = file.read(kChunk);
        if (XML_Parse(parser, chunk.constData(), int(chunk.size()), chunk.isEmpty()) != XML_STATUS_OK || chunk.isEmpty())
            break;
    }
    XML_ParserFree(parser);
    return t.elapsed();
}

qint64 timeFileRead()
{
    QFile file(realGuide().xmlPath);
    if (!file.open(QIODevice::ReadOnly))
        std::abort();
    QElapsedTimer t;
    t.start();
    qint64 bytes = 0;
    for (QByteArray chunk = file.read(kChunk); !chunk.isEmpty(); chunk = file.read(kChunk))
        bytes += chunk.size();
    benchmark::DoNotOptimize(bytes);
    return t.elapsed();
}

// The readers alternated, best of two rounds each, so both see the same load.
void BM_RealReader(benchmark::State &state)
{
    RealGuide &g = realGuide();
    const double mb = double(g.xmlBytes) / 1e6;
    for (auto _ : state) {
        qint64 expat = std::numeric_limits<qint64>::max(), old = expat, scan = expat, read = expat;
        int programmes = 0;
        int oldProgrammes = 0;
        for (int round = 0; round < 2; ++round) {
            read = std::min(read, timeFileRead());
            scan = std::min(scan, timeExpatScan());
            expat = std::min(expat, timeReader<guide::XmltvReader>(&programmes));
            old = std::min(old, timeReader<orvanto::test::ReferenceXmltvReader>(&oldProgrammes));
        }
        const auto rate = [mb](qint64 ms) { return ms > 0 ? mb * 1000.0 / double(ms) : 0.0; };
        state.counters["reader_MBps"] = rate(expat);
        state.counters["old_reader_MBps"] = rate(old);
        state.counters["expat_scan_MBps"] = rate(scan);
        state.counters["file_read_MBps"] = rate(read);
        state.counters["reader_ms"] = double(expat);
        state.counters["old_reader_ms"] = double(old);
        state.counters["programmes"] = programmes;
        state.counters["old_programmes"] = oldProgrammes;
        state.counters["document_MB"] = mb;
        if (programmes != oldProgrammes)
            state.SkipWithError("the readers took different programme counts");
    }
}

// range(0) programmes. Beside the time to stored, the bare expat scan of the
// same plain document in the same run, before and after the store (the
// better of the two): scan_ratio is the one over the other, scan_cpu_ratio
// the same in the process's CPU time (every thread of the store counts, the
// local server's included). after_stored_ms is what the worker still does
// once the guide is stored and announced, until it has shut down.
void BM_RealDownloadToStored(benchmark::State &state)
{
    RealGuide &g = realGuide(int(state.range(0)));
    for (auto _ : state) {
        storage::PlaylistDb::deleteCacheFile(QStringLiteral("bench-real"));
        g.db.close();
        g.db.open(2, QStringLiteral("bench-real"));
        double cpu0 = processCpuMs();
        qint64 scanMs = timeExpatScan(g);
        double scanCpuMs = processCpuMs() - cpu0;
        const double before = statusMiB("VmRSS:");
        resetPeakRss();
        cpu0 = processCpuMs();
        const ReplaceRun run = runWorker(g.db.filePath(), g.server.url(QStringLiteral("/xmltv.php?username=u&password=p")).toString(),
                                         nullptr);
        const double storeCpuMs = run.cpuMs - cpu0;
        cpu0 = processCpuMs();
        const qint64 secondScanMs = timeExpatScan(g);
        const double secondScanCpuMs = processCpuMs() - cpu0;
        if (secondScanMs < scanMs) {
            scanMs = secondScanMs;
            scanCpuMs = secondScanCpuMs;
        }
        state.counters["total_ms"] = double(run.totalMs);
        state.counters["after_stored_ms"] = double(run.shutdownMs);
        state.counters["expat_scan_ms"] = double(scanMs);
        state.counters["scan_ratio"] = scanMs > 0 ? double(run.totalMs) / double(scanMs) : 0;
        state.counters["store_cpu_ms"] = storeCpuMs;
        state.counters["scan_cpu_ms"] = scanCpuMs;
        state.counters["scan_cpu_ratio"] = scanCpuMs > 0 ? storeCpuMs / scanCpuMs : 0;
        state.counters["peak_rss_MiB"] = statusMiB("VmHWM:");
        state.counters["rss_before_MiB"] = before;
        state.counters["stored"] = double(g.db.epgProgrammeCount());
        state.counters["gzip_MB"] = double(g.gzBytes) / 1e6;
        state.counters["document_MB"] = double(g.xmlBytes) / 1e6;
        reportPhases(state);
        const qint64 parsed = logTime(QStringLiteral("parsed programmes="));
        const qint64 parsing = logTime(QStringLiteral("parsing xmltv body"));
        state.counters["read_and_insert_ms"] = double(parsed - parsing);
        state.counters["read_ms"] = double(logTime(QStringLiteral("guide document read to rows")));
        if (!run.ok)
            state.SkipWithError("download failed");
    }
}
// Each step of the worker's storing alone, in one run: the figures that
// bound the time to stored.
void BM_RealBounds(benchmark::State &state)
{
    RealGuide &g = realGuide();
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        gzFile gz = gzopen(QFile::encodeName(g.gzPath).constData(), "rb");
        std::vector<char> buffer(kChunk);
        qint64 inflated = 0;
        for (int n = gzread(gz, buffer.data(), unsigned(buffer.size())); n > 0;
             n = gzread(gz, buffer.data(), unsigned(buffer.size())))
            inflated += n;
        gzclose(gz);
        state.counters["inflate_ms"] = double(t.elapsed());
        state.counters["inflate_MBps"] = double(inflated) / 1e3 / double(std::max<qint64>(1, t.elapsed()));

        // The whole document read to rows first, so the inserts run alone.
        t.restart();
        guide::detail::ParsePipeline pipeline(g.xmlPath, g.dir.filePath(QStringLiteral("bounds-rows-XXXXXX")), {});
        pipeline.documentGrew(g.xmlBytes);
        pipeline.documentEnded();
        while (pipeline.state() == guide::XmltvReader::State::NeedData)
            QThread::msleep(5);
        state.counters["read_to_rows_ms"] = double(t.elapsed());

        storage::PlaylistDb::deleteCacheFile(QStringLiteral("bench-real"));
        g.db.close();
        g.db.open(2, QStringLiteral("bench-real"));
        {
            storage::GuideWriter writer;
            writer.ensureOpen(g.db.filePath(), &writer);
            storage::GuideWriter::Replacement replace(writer);
            replace.begin();
            t.restart();
            guide::detail::ParsePipeline::Block block;
            QByteArray pending;
            std::vector<storage::EncodedProgramme> rows;
            while (pipeline.next(block)) {
                pending.append(block.bytes);
                rows.clear();
                qsizetype at = 0;
                std::vector<qsizetype> offsets;
                while (at < pending.size()) {
                    offsets.push_back(at);
                    guide::detail::ParsePipeline::decode(pending, &at, &rows.emplace_back());
                }
                std::size_t done = 0;
                while (rows.size() - done >= std::size_t(storage::GuideWriter::kBatchRows))
                    done += std::size_t(replace.insert(&rows[done], rows.size() - done));
                pending.remove(0, done < offsets.size() ? offsets[done] : pending.size());
            }
            for (qsizetype at = 0; at < pending.size();) {
                storage::EncodedProgramme row;
                guide::detail::ParsePipeline::decode(pending, &at, &row);
                replace.insert(&row, 1);
            }
            state.counters["insert_ms"] = double(t.elapsed());
            state.counters["inserted"] = double(replace.inserted());
            t.restart();
            replace.rebuildIndexes({});
            state.counters["index_ms"] = double(t.elapsed());
            t.restart();
            replace.commit();
            state.counters["commit_ms"] = double(t.elapsed());
        }
    }
}
} // namespace

BENCHMARK(BM_DownloadToStored)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplaceWhileReading)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseVsTokenScan)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareInsert)->Arg(1)->Arg(50)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OnAirAllChannels)->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RealReader)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RealDownloadToStored)->Arg(200000)->Arg(kRealProgrammes)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RealBounds)->Iterations(1)->Unit(benchmark::kMillisecond);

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
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    realGuides().clear();
    return 0;
}
