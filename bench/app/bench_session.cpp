// A whole synchronisation through the playlist session at panel scale
// (100,000 live channels, 200,000 movies, 50,000 series) and a 200,000-entry
// M3U playlist, against the local panel on its own thread. Reported: wall
// time per phase, the peak memory the run adds, the longest and p99 turn of
// the GUI thread on the shared stall meter, and how many progress signals reached it.
// The 800 ms pauses between steps are left out (pauseMs 0), so the phase
// times are work only. BM_PanelClosedWhileWriting closes the playlist while
// the writer is in the middle of the movies: the closing turn must not wait
// for the writer (reset_ms, longest_wait_ms).

#include "app/playlistsession.h"
#include "common/stallmeter.h"
#include "storage/playlistdb.h"
#include "support/localpanel.h"
#include "support/testenv.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLoggingCategory>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace {

using orvanto::test::LocalPanel;
using orvanto::test::PanelCatalogue;

// A memory line of /proc/self/status ("VmHWM:" the peak since the last
// reset, "VmRSS:" now), in MB.
double statusMb(const QByteArray &field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    // An unreadable file gives 0, as does a field that is not found.
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    // Files under /proc report a size of 0, so the text is read in one go and split rather than
    // sized first.
    for (const QByteArray &line : status.readAll().split('\n')) {
        // The kernel gives the value in kB after padding: "VmHWM:   204800 kB" is cut to "204800
        // kB", then "204800", and returned as 200.
        if (line.startsWith(field))
            return line.mid(field.size()).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return 0;
}

double peakRssMb()
{
    return statusMb("VmHWM:");
}

double currentRssMb()
{
    return statusMb("VmRSS:");
}

void resetPeakRss()
{
    // Writing 5 to clear_refs makes the kernel set VmHWM back to the current resident size.
    // Without it the peak would still hold whatever an earlier benchmark or the catalogue
    // generation reached.
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

// What one synchronisation measured: filled by runOnce, turned into counters by report. ok becomes
// true only through the finished signal, so a failed run keeps false.
struct Run {
    QList<std::pair<QString, qint64>> marks; // phase title, ms since start
    double longestStallMs = 0;
    double p99StallMs = 0;
    int turnsOver16 = 0;
    double longestWaitMs = 0;
    int progressSignals = 0;
    qint64 totalMs = 0;
    bool ok = false;
};

// Runs one synchronisation from an empty cache to its finished or failed signal, blocking in a
// local event loop while the session's signals fill the result.
Run runOnce(LocalPanel &panel, const ApiClient::Playlist &playlist, bool apiSupport)
{
    Run run;
    app::PlaylistSession session(nullptr);
    app::PlaylistSession::Timings timings;
    timings.pauseMs = 0;
    timings.importPauseMs = 0;
    timings.phaseTimeoutMs = 600000;
    session.setTimings(timings);

    // Context object of every connection below. It is declared after the session and so destroyed
    // first, which drops the connections before the session's destructor runs; the lambdas hold
    // references to locals of this function.
    QEventLoop loop;
    QElapsedTimer clock;
    benchfixture::StallMeter stalls(&loop);
    // Each title marks the start of a phase; its end is the next mark.
    QObject::connect(&session, &app::PlaylistSession::phaseTitleChanged, &loop,
                     [&](const QString &title) { run.marks.append({title, clock.elapsed()}); });
    QObject::connect(&session, &app::PlaylistSession::syncProgress, &loop, [&] { ++run.progressSignals; });
    QObject::connect(&session, &app::PlaylistSession::progressDeterminate, &loop, [&] { ++run.progressSignals; });
    QObject::connect(&session, &app::PlaylistSession::progressIndeterminate, &loop, [&] { ++run.progressSignals; });
    QObject::connect(&session, &app::PlaylistSession::finished, &loop, [&] {
        run.ok = true;
        loop.quit();
    });
    QObject::connect(&session, &app::PlaylistSession::failed, &loop, [&](const QString &message) {
        std::fprintf(stderr, "sync failed: %s\n", qPrintable(message));
        loop.quit();
    });

    // Removes the store an earlier run left under this publicId, so each run imports from nothing.
    storage::PlaylistDb::deleteCacheFile(playlist.publicId);
    (void)panel;
    // Both must run before open: the title handler reads clock, and the work open does in the call
    // belongs to the measurement.
    clock.start();
    stalls.start();
    session.open(playlist, apiSupport);
    loop.exec();
    run.totalMs = clock.elapsed();
    // Closing mark, without which the last phase would have no end for report to subtract from.
    run.marks.append({QStringLiteral("end"), run.totalMs});
    stalls.stop();
    run.longestStallMs = stalls.longestStallMs();
    run.p99StallMs = stalls.p99StallMs();
    run.turnsOver16 = stalls.turnsOver(16.0);
    run.longestWaitMs = stalls.longestWaitMs();
    // Comes after the clock and the meter have been read, so closing the session is in none of the
    // figures.
    session.reset();
    return run;
}

LocalPanel &panel()
{
    // Built before the panel, so at exit it is destroyed after it: function statics go in reverse
    // order.
    static std::unique_ptr<orvanto::test::TestEnv> env = std::make_unique<orvanto::test::TestEnv>();
    static std::unique_ptr<LocalPanel> p;
    if (!p) {
        p = std::make_unique<LocalPanel>();
        // On a thread of its own the panel's answering does not occupy the GUI thread, whose turns
        // are being measured.
        if (!p->start(orvanto::test::HttpTestServer::ThreadMode::OwnThread))
            qFatal("local panel did not start");
    }
    return *p;
}

// The local panel's account as a playlist of the session.
ApiClient::Playlist panelPlaylist(LocalPanel &p, int id, const QString &publicId)
{
    // apiSupport is not set here; callers pass true to the session's open themselves.
    ApiClient::Playlist playlist;
    playlist.id = id;
    playlist.publicId = publicId;
    playlist.name = publicId;
    playlist.url = p.url(QStringLiteral("/player_api.php?username=user&password=pass")).toString();
    return playlist;
}

void report(benchmark::State &state, const Run &run, double peakMb, double baseMb)
{
    // A phase lasts from its mark to the next, so the final mark only ends one. Marks at 0, 1200
    // and 5000 ms give phases of 1200 and 3800 ms. A title announced twice keeps the later
    // duration, as both write the same counter.
    for (int i = 0; i + 1 < run.marks.size(); ++i) {
        QString key = run.marks.at(i).first;
        key.replace(QLatin1Char(' '), QLatin1Char('_'));
        state.counters[(key + QStringLiteral("_ms")).toStdString()] = double(run.marks.at(i + 1).second - run.marks.at(i).second);
    }
    state.counters["total_ms"] = double(run.totalMs);
    state.counters["longest_stall_ms"] = run.longestStallMs;
    state.counters["p99_stall_ms"] = run.p99StallMs;
    state.counters["turns_over_16ms"] = run.turnsOver16;
    state.counters["longest_wait_ms"] = run.longestWaitMs; // slept inside a turn: a lock, a future, the disk
    state.counters["progress_signals"] = run.progressSignals;
    // Growth over the resident size before the run: a peak of 900 MB over a base of 250 MB reports
    // 650.
    state.counters["peak_added_MB"] = peakMb - baseMb;
    if (!run.ok)
        state.SkipWithError("synchronisation failed");
}

void BM_PanelFullSync(benchmark::State &state)
{
    LocalPanel &p = panel();
    p.setCatalogue(PanelCatalogue::fullScale());
    // Bodies are generated once, outside the measurement.
    for (const char *endpoint : {"get_live_categories", "get_live_streams", "get_vod_categories", "get_vod_streams",
                                 "get_series_categories", "get_series"})
        (void)p.document(QLatin1String(endpoint));

    const ApiClient::Playlist playlist = panelPlaylist(p, 1, QStringLiteral("bench-panel"));
    for (auto _ : state) {
        // The order matters: base first, then the peak reset, then the run, and the peak read
        // last. The generated bodies are already in memory, so they count in the base and not as
        // added.
        const double base = currentRssMb();
        resetPeakRss();
        const Run run = runOnce(p, playlist, true);
        report(state, run, peakRssMb(), base);
    }
}

void BM_M3uFullImport(benchmark::State &state)
{
    LocalPanel &p = panel();
    PanelCatalogue catalogue;
    // 100,000 channels and 100,000 movies make the 200,000 entries; series are set to 0 so they
    // add none.
    catalogue.liveStreams = 100000;
    catalogue.movies = 100000;
    catalogue.series = 0;
    p.setCatalogue(catalogue);
    (void)p.document(QStringLiteral("get.php"), {{QStringLiteral("type"), QStringLiteral("m3u_plus")},
                                                   {QStringLiteral("output"), QStringLiteral("ts")}});
    ApiClient::Playlist playlist;
    playlist.id = 2;
    playlist.publicId = QStringLiteral("bench-m3u");
    playlist.name = QStringLiteral("Bench list");
    playlist.url = p.playlistUrl();
    playlist.apiSupport = false;
    for (auto _ : state) {
        const double base = currentRssMb();
        resetPeakRss();
        const Run run = runOnce(p, playlist, false);
        report(state, run, peakRssMb(), base);
    }
}

void BM_PanelClosedWhileWriting(benchmark::State &state)
{
    LocalPanel &p = panel();
    p.setCatalogue(PanelCatalogue::fullScale());
    // The series lists are not prepared, since the run is meant to end during the movies.
    for (const char *endpoint : {"get_live_categories", "get_live_streams", "get_vod_categories", "get_vod_streams"})
        (void)p.document(QLatin1String(endpoint));
    // Each benchmark has its own publicId, so deleting one's cache file leaves the others' alone.
    const ApiClient::Playlist playlist = panelPlaylist(p, 3, QStringLiteral("bench-panel-closed"));
    for (auto _ : state) {
        storage::PlaylistDb::deleteCacheFile(playlist.publicId);
        // Held by pointer so that it can be destroyed at a chosen point, after the meter has
        // stopped.
        auto session = std::make_unique<app::PlaylistSession>(nullptr);
        app::PlaylistSession::Timings timings;
        timings.pauseMs = 0;
        timings.phaseTimeoutMs = 600000;
        session->setTimings(timings);
        QEventLoop loop;
        benchfixture::StallMeter stalls(&loop);
        // Negative means the playlist has not been closed yet. The progress handler uses it to
        // close only once, and the check after the loop to tell that the close never happened.
        double resetMs = -1;
        bool failed = false;
        // Past the first rows of the movies, the writer has seconds of work left.
        QObject::connect(session.get(), &app::PlaylistSession::syncProgress, &loop,
                         [&](const QString &phase, int current, int) {
                             // Lets through only the first movie progress with at least one row;
                             // other phases, a count of 0 and signals after the close are ignored.
                             if (phase != QLatin1String("vod") || current < 1 || resetMs >= 0)
                                 return;
                             QElapsedTimer turn;
                             turn.start();
                             // The session's own reset, closing the playlist from inside its
                             // progress signal. The session object stays alive here, which it
                             // must, being the sender of the signal now handled.
                             session->reset();
                             resetMs = double(turn.nsecsElapsed()) / 1e6;
                             // Keeps the loop turning 100 ms longer, so the meter also sees the
                             // turns that follow the close.
                             QTimer::singleShot(100, &loop, &QEventLoop::quit);
                         });
        QObject::connect(session.get(), &app::PlaylistSession::failed, &loop, [&] {
            failed = true;
            loop.quit();
        });
        // Finishing before any movie progress arrived leaves resetMs at -1, which is reported as
        // an error below.
        QObject::connect(session.get(), &app::PlaylistSession::finished, &loop, [&] { loop.quit(); });
        stalls.start();
        session->open(playlist, true);
        loop.exec();
        stalls.stop();
        state.counters["reset_ms"] = resetMs;
        stalls.report(state);
        if (failed || resetMs < 0)
            state.SkipWithError("the movies were not being written when the playlist closed");
        // The smart pointer's reset, unlike the call in the handler: it destroys the session.
        session.reset(); // joins the writer, outside the measurement
    }
    storage::PlaylistDb::deleteCacheFile(playlist.publicId);
}

} // namespace

// One pass per benchmark, as each is a whole import. Real time is used because the GUI thread
// spends part of a run waiting for other threads, which its CPU time would not show.
BENCHMARK(BM_PanelFullSync)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_M3uFullImport)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PanelClosedWhileWriting)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv)
{
    // The event loops and timers in the benchmarks need the application object. The test
    // environment is not built here but on the first call of panel(), after the names are set.
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Dunmere"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvanto"));
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    benchmark::Initialize(&argc, argv);
    // Initialize takes out the flags it knows; anything left is printed and ends the program
    // before a catalogue is generated.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
