// movie_page: the GUI-thread cost of the movie detail page. Building a page
// with its player (what the playlist page pre-warms), revealing a movie from
// a details reply at hand (the content panel filled, the stack switched and
// laid out), and the 5000 ms progress tick's store write with the chip
// update. Every step is synchronous, so its duration is how long the GUI
// thread is blocked. p50, p99 and max in ms.
#include "ovui/detail/detailcontentpanel.h"
#include "ovui/detail/detailpage.h"
#include "player/player.h"
#include "storage/playlistdb.h"
#include "theme/theme.h"
#include "xtreamcodes/records.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLayout>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

template <typename Fn>
void measure(benchmark::State &state, Fn &&fn)
{
    std::vector<double> ms;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        fn();
        ms.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    const auto pct = [&](double p) { return ms[std::min(ms.size() - 1, size_t(p * double(ms.size())))]; };
    state.counters["p50_ms"] = pct(0.50);
    state.counters["p99_ms"] = pct(0.99);
    state.counters["max_ms"] = ms.back();
}

xtreamcodes::VodInfo movieDetails(int id)
{
    xtreamcodes::VodInfo d;
    d.info.name = QStringLiteral("Movie %1").arg(id);
    d.info.plot = QStringLiteral("A long plot of the movie that wraps over several lines of the column. ").repeated(6);
    d.info.cast = QStringLiteral("Actor A, Actor B, Actor C, Actor D");
    d.info.director = QStringLiteral("Director %1").arg(id);
    d.info.genre = QStringLiteral("Comedy, Drama, Science Fiction");
    d.info.releaseDate = QDateTime(QDate(2004, 1, 1), QTime(0, 0), Qt::UTC);
    d.info.durationSecs = 5400;
    d.info.duration = QStringLiteral("01:30:00");
    d.info.rating = 7.4;
    d.movieData.containerExtension = QStringLiteral("mp4");
    return d;
}

storage::ContentRow movieRow(int id)
{
    storage::ContentRow row;
    row.type = QStringLiteral("movie");
    row.xtreamId = id;
    row.name = QStringLiteral("Movie %1").arg(id);
    row.containerExtension = QStringLiteral("mkv");
    return row;
}

void BM_MoviePage_Build(benchmark::State &state)
{
    QWidget host;
    host.resize(1280, 760);
    host.show();
    std::vector<std::unique_ptr<ovui::DetailPage>> pages;
    measure(state, [&] {
        pages.push_back(std::make_unique<ovui::DetailPage>(&host));
        pages.back()->resize(host.size());
        pages.back()->show();
        QCoreApplication::processEvents();
    });
}
BENCHMARK(BM_MoviePage_Build)->Unit(benchmark::kMillisecond)->Iterations(20);

// The inline player alone, for comparison: most of the page's building.
void BM_MoviePage_PlayerOnly(benchmark::State &state)
{
    QWidget host;
    host.resize(1280, 760);
    host.show();
    std::vector<std::unique_ptr<player::Player>> players;
    measure(state, [&] {
        players.push_back(std::make_unique<player::Player>(player::Player::Config::detailPreset(), &host));
        players.back()->show();
        QCoreApplication::processEvents();
    });
}
BENCHMARK(BM_MoviePage_PlayerOnly)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_MoviePage_Reveal(benchmark::State &state)
{
    QWidget host;
    host.resize(1280, 760);
    ovui::DetailPage page(&host);
    page.resize(host.size());
    host.show();
    QCoreApplication::processEvents();
    int id = 1;
    measure(state, [&] {
        ovui::DetailContentPanel *panel = page.contentPanel();
        panel->setMode(false, movieRow(id));
        panel->setVodInfo(movieDetails(id));
        ++id;
        page.stack()->setCurrentWidget(page.contentPage());
        page.contentPage()->layout()->activate();
        QCoreApplication::processEvents();
        page.stack()->setCurrentWidget(page.loadingPage());
    });
}
BENCHMARK(BM_MoviePage_Reveal)->Unit(benchmark::kMillisecond)->Iterations(50);

void BM_MoviePage_ProgressTick(benchmark::State &state)
{
    static QTemporaryDir dir;
    qputenv("XDG_DATA_HOME", QFile::encodeName(dir.path()));
    storage::PlaylistDb db;
    if (!db.open(1, QStringLiteral("bench-detail"))) {
        state.SkipWithError("cannot open the store");
        return;
    }
    ovui::DetailContentPanel panel;
    panel.setMode(false, movieRow(1));
    qint64 position = 30;
    measure(state, [&] {
        position += 5;
        db.saveWatchProgress(QStringLiteral("movie"), 1, 0, position, 5400);
        panel.setMovieProgress(position, 5400);
    });
}
BENCHMARK(BM_MoviePage_ProgressTick)->Unit(benchmark::kMillisecond)->Iterations(200);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true); // the image cache stays out of the user's folders
    QApplication app(argc, argv);
    theme::initialize();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
