// The series column of a detail page with a big series: 30 seasons of 50
// episodes. The call's own time (p50, p99, max in ms), then the turns that
// follow it until the page is filled, on the shared stall meter. (series_page)
#include "common/stallmeter.h"
#include "ovui/detail/episodecard.h"
#include "ovui/detail/seriespanel.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QScrollArea>

#include <algorithm>
#include <vector>

namespace {

constexpr int kSeasons = 30;
constexpr int kEpisodes = 50;

xtreamcodes::Episode makeEpisode(int season, int number)
{
    xtreamcodes::Episode ep;
    ep.id = 100000 + season * 1000 + number;
    ep.episodeNum = number;
    ep.season = season;
    ep.title = QStringLiteral("Episode title number %1 of season %2").arg(number).arg(season);
    ep.containerExtension = QStringLiteral("mkv");
    ep.info.durationSecs = 2580 + number;
    ep.info.videoHeight = 1080;
    ep.info.bitrate = 4800;
    ep.info.releaseDate = QDateTime(QDate(2000 + season % 20, 1, 1), QTime(0, 0), Qt::UTC);
    ep.info.plot = QStringLiteral("The keeper finds a letter in the lamp room and rows out to the wreck before the "
                                  "storm closes the bay; nobody on shore believes what he brings back from it.");
    // Nothing listens on port 9: downloads fail fast and never block the thread.
    ep.info.movieImage = QStringLiteral("http://127.0.0.1:9/thumbs/%1/%2.jpg").arg(season).arg(number);
    return ep;
}

const xtreamcodes::SeriesInfo &bigSeries()
{
    static const xtreamcodes::SeriesInfo info = [] {
        xtreamcodes::SeriesInfo s;
        s.info.name = QStringLiteral("A long-running series");
        s.info.cover = QStringLiteral("http://127.0.0.1:9/cover.jpg");
        s.info.plot = QStringLiteral("Thirty seasons of a harbour town.");
        s.seasons = QList<xtreamcodes::Season>{};
        QHash<QString, QList<xtreamcodes::Episode>> episodes;
        for (int season = 1; season <= kSeasons; ++season) {
            xtreamcodes::Season record;
            record.seasonNumber = season;
            record.episodeCount = kEpisodes;
            record.name = QStringLiteral("Season %1").arg(season);
            s.seasons->append(record);
            QList<xtreamcodes::Episode> list;
            for (int n = 1; n <= kEpisodes; ++n)
                list << makeEpisode(season, n);
            episodes.insert(QString::number(season), list);
        }
        s.episodes = episodes;
        return s;
    }();
    return info;
}

struct Page {
    QScrollArea area;
    ovui::DetailSeriesPanel *panel = nullptr;
    Page()
    {
        area.setWidgetResizable(true);
        panel = new ovui::DetailSeriesPanel;
        area.setWidget(panel);
        panel->setScrollArea(&area);
        area.resize(900, 800);
        area.show();
        QCoreApplication::processEvents();
    }
    // A new series: the row first (drops the last series' pages), then its details.
    void setItem()
    {
        storage::ContentRow row;
        row.type = QStringLiteral("series");
        row.xtreamId = 1;
        row.name = QStringLiteral("A long-running series");
        panel->setItem(row);
    }
    void open()
    {
        setItem();
        panel->setSeriesInfo(bigSeries());
    }
};

Page &page()
{
    static Page *p = new Page;
    return *p;
}

template <typename Fn>
void report(benchmark::State &state, std::vector<double> &ms, Fn &&)
{
    std::sort(ms.begin(), ms.end());
    const auto pct = [&](double p) { return ms.empty() ? 0.0 : ms[std::min(ms.size() - 1, size_t(p * double(ms.size())))]; };
    state.counters["p50_ms"] = pct(0.50);
    state.counters["p99_ms"] = pct(0.99);
    state.counters["max_ms"] = ms.empty() ? 0.0 : ms.back();
}

double elapsedMs(const QElapsedTimer &t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

// The details arrive: the season model, 30 segments, 1,500 thumbnail
// requests and the first season's 50 cards.
void BM_SeriesPage_SetSeriesInfo(benchmark::State &state)
{
    Page &p = page();
    std::vector<double> ms;
    QObject context;
    benchfixture::StallMeter stalls(&context);
    for (auto _ : state) {
        state.PauseTiming();
        p.setItem();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        stalls.start();
        QElapsedTimer t;
        t.start();
        p.panel->setSeriesInfo(bigSeries());
        ms.push_back(elapsedMs(t));
        stalls.closeTurn();
        benchfixture::runMetered(stalls, [&] { return !p.panel->isFilling(); });
        state.PauseTiming();
        QCoreApplication::processEvents(); // the layout and the answers of the cache
        state.ResumeTiming();
    }
    report(state, ms, 0);
    stalls.report(state);
    state.counters["cards"] = double(p.panel->cards(QStringLiteral("1")).size());
}
BENCHMARK(BM_SeriesPage_SetSeriesInfo)->Unit(benchmark::kMillisecond)->Iterations(20);

// The first visit of another season builds its 50 cards.
void BM_SeriesPage_FirstVisitOfSeason(benchmark::State &state)
{
    Page &p = page();
    std::vector<double> ms;
    QObject context;
    benchfixture::StallMeter stalls(&context);
    benchfixture::StallMeter setup(&context); // the series' own fill, not counted
    for (auto _ : state) {
        state.PauseTiming();
        p.open();
        benchfixture::runMetered(setup, [&] { return !p.panel->isFilling(); });
        state.ResumeTiming();
        stalls.start();
        QElapsedTimer t;
        t.start();
        p.panel->selectSeason(QStringLiteral("17"));
        ms.push_back(elapsedMs(t));
        stalls.closeTurn();
        benchfixture::runMetered(stalls, [&] { return !p.panel->isFilling(); });
    }
    report(state, ms, 0);
    stalls.report(state);
    state.counters["cards"] = double(p.panel->cards(QStringLiteral("17")).size());
}
BENCHMARK(BM_SeriesPage_FirstVisitOfSeason)->Unit(benchmark::kMillisecond)->Iterations(20);

// Going back to a season already built: a hide, a show and a relayout.
void BM_SeriesPage_RevisitSeason(benchmark::State &state)
{
    Page &p = page();
    p.open();
    p.panel->selectSeason(QStringLiteral("2"));
    QCoreApplication::processEvents();
    std::vector<double> ms;
    int i = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        p.panel->selectSeason(QString::number(i++ % 2 == 0 ? 1 : 2));
        ms.push_back(elapsedMs(t));
    }
    report(state, ms, 0);
}
BENCHMARK(BM_SeriesPage_RevisitSeason)->Unit(benchmark::kMillisecond)->Iterations(200);

// One episode card with its thumbnail, texts, badge and progress chip.
void BM_EpisodeCard_Paint(benchmark::State &state)
{
    ovui::DetailEpisodeCard card(makeEpisode(3, 7), QString());
    card.resize(860, ovui::DetailEpisodeCard::kHeight);
    card.setProgress(1200, 2580);
    card.setNowPlaying(state.range(0) != 0, true);
    card.show();
    QCoreApplication::processEvents();
    QImage target(card.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&target);
        card.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    }
}
BENCHMARK(BM_EpisodeCard_Paint)->Arg(0)->Arg(1)->ArgName("current")->Unit(benchmark::kMicrosecond);

} // namespace
