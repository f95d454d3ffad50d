// The channel card over the live player listing a 5,000-channel category of
// the full-scale catalogue (100,000 channels, 500 categories, a guide of
// 10,000 channels): the opening reads the categories with their counts, the
// programmes on air and the category's rows and lists the first 50 (in the
// call, or when the store's reader answers); the rest
// follow 30 per 16 ms tick, logos asked of the image cache as in the
// application. A 5 ms heartbeat timer runs on the GUI thread meanwhile; the
// longest gap between two of its ticks is the longest stall a user could see
// (stall: the whole run, open included; fill_stall: after open returned).
// Argument 0: the programmes on air read from the store, every opening;
// 1: answered from the guide's kept on-air table. Registered into bench_browse.
#include "../storage/catalogfixture.h"
#include "common/stallmeter.h"
#include "guide/onair.h"
#include "ovui/browse/livechanneloverlay.h"
#include "ovui/kit/panechrome.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPropertyAnimation>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

// The guide's kept table over [now, now + 4 h), as the guide worker reads it.
const guide::OnAirTable &onAirTable()
{
    static const guide::OnAirTable table = [] {
        guide::OnAirWindow window;
        window.fromUtc = benchfixture::kNow;
        window.toUtc = benchfixture::kNow + 4 * 3600;
        const QString name = QStringLiteral("bench_on_air");
        {
            QSqlDatabase r = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            r.setDatabaseName(benchfixture::fixture().db.filePath());
            r.open();
            QSqlQuery q(r);
            q.prepare(QStringLiteral("SELECT channel_id, start_utc, stop_utc, title, description FROM epg_programmes "
                                     "WHERE start_utc < ? AND (stop_utc IS NULL OR stop_utc > ?) "
                                     "ORDER BY channel_id, start_utc"));
            q.addBindValue(window.toUtc);
            q.addBindValue(window.fromUtc);
            benchfixture::mustExec(q);
            while (q.next()) {
                storage::EpgProgrammeRow row;
                row.channelId = q.value(0).toString();
                row.startUtc = q.value(1).toLongLong();
                if (!q.value(2).isNull())
                    row.stopUtc = q.value(2).toLongLong();
                row.title = q.value(3).toString();
                row.description = q.value(4).toString();
                window.rows.append(std::move(row));
            }
            r.close();
        }
        QSqlDatabase::removeDatabase(name);
        guide::OnAirTable t;
        t.reset(std::move(window));
        return t;
    }();
    return table;
}

// Whether the card still waits for its programmes on air (a card that reads
// them in the opening never does).
template <typename Card>
bool readingOnAir(const Card &card)
{
    if constexpr (requires { card.isReadingOnAir(); })
        return card.isReadingOnAir();
    else
        return false;
}

// Whether the card still waits for its categories and first rows (a card
// that reads them in the opening never does).
template <typename Card>
bool readingOpening(const Card &card)
{
    if constexpr (requires { card.isReadingOpening(); })
        return card.isReadingOpening();
    else
        return false;
}

void runEventsUntil(const std::function<bool()> &done, int timeoutMs)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

void BM_ChannelOverlay_BigCategory(benchmark::State &state)
{
    // Logo folders go into the fixture's folder, not the user's cache.
    qputenv("XDG_CACHE_HOME", QFile::encodeName(benchfixture::fixture().dir.path() + QStringLiteral("/cache")));
    benchfixture::BigCategory big;
    const storage::CategoryRow category = big.row();
    QWidget player;
    player.resize(1280, 720);
    player.show();
    auto *overlay = new ovui::LiveChannelOverlay(&benchfixture::fixture().db, &player);
    overlay->setClock([] { return benchfixture::kNow; });
    if (state.range(0) == 1) {
        const guide::OnAirTable &table = onAirTable();
        overlay->setOnAirSource([&table](qint64 now) { return table.currentForAllChannels(now); });
    }

    qint64 lastBeat = 0;
    double longestGap = 0;
    QElapsedTimer clock;
    clock.start();
    QTimer heartbeat;
    heartbeat.setTimerType(Qt::PreciseTimer);
    heartbeat.setInterval(5);
    QObject::connect(&heartbeat, &QTimer::timeout, [&] {
        const qint64 t = clock.nsecsElapsed();
        longestGap = std::max(longestGap, double(t - lastBeat) / 1e6);
        lastBeat = t;
    });
    // The shared meter over the same stretches: the opening, the fill, the programmes.
    QObject context;
    benchfixture::StallMeter stalls(&context);

    std::vector<double> opens;
    std::vector<double> firstRowsAt; // from the call to the first rows listed
    std::vector<double> fills;
    std::vector<double> gaps;
    std::vector<double> fillGaps;
    int rows = 0;
    int active = 7;
    for (auto _ : state) {
        heartbeat.start();
        runEventsUntil([] { return false; }, 30); // settle
        lastBeat = clock.nsecsElapsed();
        longestGap = 0;
        stalls.start();
        QElapsedTimer t;
        t.start();
        overlay->open(active, category.id, category.name);
        opens.push_back(double(t.nsecsElapsed()) / 1e6);
        double firstRows = overlay->channelList()->count() > 0 ? opens.back() : -1;
        QCoreApplication::processEvents(); // the heartbeat that waited on open
        const double openGap = longestGap;
        longestGap = 0;
        runEventsUntil([&] {
            if (firstRows < 0 && overlay->channelList()->count() > 0)
                firstRows = double(t.nsecsElapsed()) / 1e6;
            return !readingOpening(*overlay) && !overlay->isFilling() && !readingOnAir(*overlay)
                && overlay->slideAnimation()->state() == QAbstractAnimation::Stopped;
        }, 60000);
        fills.push_back(double(t.nsecsElapsed()) / 1e6);
        firstRowsAt.push_back(firstRows);
        runEventsUntil([] { return false; }, 20); // the last tick's paint
        fillGaps.push_back(longestGap);
        gaps.push_back(std::max(openGap, longestGap));
        stalls.stop();
        heartbeat.stop();
        rows = int(overlay->rows().size());
        overlay->dismiss();
        runEventsUntil([&] { return !overlay->isVisible(); }, 5000);
        active += benchfixture::kLive / benchfixture::kBigCount;
    }
    delete overlay;
    std::sort(opens.begin(), opens.end());
    std::sort(firstRowsAt.begin(), firstRowsAt.end());
    std::sort(fills.begin(), fills.end());
    std::sort(gaps.begin(), gaps.end());
    std::sort(fillGaps.begin(), fillGaps.end());
    const auto median = [](const std::vector<double> &v) { return v.empty() ? 0.0 : v[v.size() / 2]; };
    state.counters["open_p50_ms"] = median(opens);
    state.counters["open_max_ms"] = opens.empty() ? 0.0 : opens.back();
    state.counters["first_rows_p50_ms"] = median(firstRowsAt);
    state.counters["fill_p50_ms"] = median(fills);
    state.counters["stall_p50_ms"] = median(gaps);
    state.counters["stall_max_ms"] = gaps.empty() ? 0.0 : gaps.back();
    // After open returned: the slide and the progressive fill.
    state.counters["fill_stall_max_ms"] = fillGaps.empty() ? 0.0 : fillGaps.back();
    state.counters["rows"] = rows;
    stalls.report(state);
}
BENCHMARK(BM_ChannelOverlay_BigCategory)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(8);

} // namespace
