// The programme guide drawer over the full-scale guide (10,000 channels, 2
// million programmes): reloading an open drawer for another channel reads its
// week, builds the day strip and reads the first day, all on the GUI thread.
// p50, p99 and max in ms. Registered into bench_browse.
#include "../storage/catalogfixture.h"
#include "ovui/browse/epgguidedrawer.h"
#include "ovui/kit/segmentedcontrol.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>

namespace {

using benchfixture::measure;

ovui::EpgGuideDrawer &drawer()
{
    static ovui::EpgGuideDrawer *d = [] {
        auto *window = new QWidget;
        window->resize(1200, 800);
        auto *g = new ovui::EpgGuideDrawer(window);
        g->setDatabase(&benchfixture::fixture().db);
        g->setClock([] { return benchfixture::kNow; });
        window->show();
        storage::ContentRow row;
        row.name = QStringLiteral("Channel 0");
        row.epgChannelId = QStringLiteral("ch0.tv");
        row.hasArchive = true;
        row.archiveDays = 7;
        g->openForChannel(row);
        QElapsedTimer t;
        t.start();
        while (!g->isContentShown() && t.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return g;
    }();
    return *d;
}

void BM_GuideDrawerWeek(benchmark::State &state)
{
    auto &g = drawer();
    int c = 1;
    measure(state, [&] {
        storage::ContentRow row;
        row.name = QStringLiteral("Channel %1").arg(c);
        row.epgChannelId = QStringLiteral("ch%1.tv").arg(c);
        row.hasArchive = true;
        row.archiveDays = 7;
        c = (c * 7919 + 13) % benchfixture::kGuideChannels;
        // The two guide reads and the day strip; the day's rows land in the
        // model when the crossfade's fade-out ends, a reset of a few dozen rows.
        g.openForChannel(row);
        return g.dayStrip()->count();
    });
}
BENCHMARK(BM_GuideDrawerWeek)->Unit(benchmark::kMillisecond)->Iterations(50);

} // namespace
