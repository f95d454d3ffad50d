// The main window's start against the local account service: building it up
// to the sign-in page, the sign-in answer to the first playlist card (with the
// start-up's own delays, about 450 ms, at their real length), and how long
// each step of the pre-warm behind the logo holds the GUI thread.

#include "account/accountfixture.h"
#include "common/stallmeter.h"

#include "ovui/browse/playlistdetailpage.h"
#include "ovui/settings/settingsdialog.h"
#include "player/engines/enginechoice.h"
#include "shell/appwindow.h"
#include "shell/dashboardpage.h"
#include "shell/loginwindow.h"
#include "shell/pagestack.h"
#include "shell/playlistcard.h"
#include "shell/playlistcarousel.h"
#include "support/widgettestenv.h"
#include "theme/theme.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <string>
#include <vector>
#include <functional>
#include <memory>

namespace {

using Fixture = orvanto::test::BasicAccountFixture<orvanto::test::WidgetTestEnv>;

const QString kEmail = QStringLiteral("bench@orvanto.test");
const QString kPassword = QStringLiteral("orvanto-demo");

Fixture *g_fx = nullptr;

// Fresh settings for a new user; the log at its normal level, not the tests' verbose one.
void freshStart()
{
    g_fx->reset();
    logger::setLevel(2);
}

// Spins the event loop until the condition holds; false after the time-out.
bool spinUntil(const std::function<bool()> &done, int timeoutMs = 20000)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > timeoutMs)
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// The calling thread's CPU time: on a loaded machine the wall time of a
// step is mostly waiting for a core.
double threadCpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

DashboardPage *dashboardOf(AppWindow &w) { return w.findChild<DashboardPage *>(QStringLiteral("DashboardPage")); }

void BM_ConstructionToSignInPage(benchmark::State &state)
{
    for (auto _ : state) {
        freshStart();
        QElapsedTimer t;
        t.start();
        auto window = std::make_unique<AppWindow>();
        window->show();
        auto *stack = window->findChild<PageStack *>();
        auto *login = window->findChild<LoginWindow *>(QStringLiteral("LoginWindow"));
        if (!spinUntil([&] { return stack->currentPage() == login && login->isVisible() && window->windowOpacity() == 1.0; }))
            state.SkipWithError("sign-in page never showed");
        state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
        window.reset();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_ConstructionToSignInPage)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_SignInAnswerToFirstCard(benchmark::State &state)
{
    QObject context;
    benchfixture::StallMeter stalls(&context);
    for (auto _ : state) {
        freshStart();
        auto window = std::make_unique<AppWindow>();
        window->resize(1280, 800);
        window->show();
        spinUntil([&] { return window->windowOpacity() == 1.0; });
        auto *login = window->findChild<LoginWindow *>(QStringLiteral("LoginWindow"));
        QElapsedTimer t;
        bool answered = false;
        QObject::connect(login, &LoginWindow::signedIn, login, [&] {
            t.start();
            answered = true;
        });
        window->api->login(kEmail, kPassword);
        if (!spinUntil([&] { return answered; }))
            state.SkipWithError("no sign-in answer");
        const bool shown = benchfixture::runMetered(stalls, [&] {
            DashboardPage *d = dashboardOf(*window);
            return d && d->listView()->isVisible() && !d->logoCover()->isVisible() && !d->carousel()->cards().isEmpty()
                   && d->carousel()->cards().first()->isVisible();
        }, {}, 20000);
        if (!shown)
            state.SkipWithError("no card shown");
        state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
        window.reset();
        QApplication::processEvents();
    }
    stalls.report(state);
}
BENCHMARK(BM_SignInAnswerToFirstCard)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// Each pre-warm step on its own, as the window runs them 50 ms apart; the
// time is the GUI thread's stall for that step (the players' step after
// libVLC's instance was prepared off the thread, as the window does).
void BM_PrewarmStep(benchmark::State &state)
{
    const int step = int(state.range(0));
    double longest = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QWidget window;
        window.resize(1280, 800);
        ApiClient api;
        std::unique_ptr<ovui::PlaylistDetailPage> page;
        if (step > 0) {
            page = std::make_unique<ovui::PlaylistDetailPage>(&api, &window);
            if (step > 1)
                page->ensureBrowser();
            if (step > 2)
                page->prewarmDetailOverlay();
        }
        // As the window does: libVLC's instance is made on a worker first.
        if (step == 3) {
            bool prepared = false;
            player::prepareVideoEngine(&window, [&prepared] { prepared = true; });
            if (!spinUntil([&] { return prepared; }))
                state.SkipWithError("engine never prepared");
        }
        state.ResumeTiming();
        QElapsedTimer t;
        t.start();
        switch (step) {
        case 0:
            page = std::make_unique<ovui::PlaylistDetailPage>(&api, &window);
            page->setOverlayArea(&window);
            break;
        case 1:
            page->ensureBrowser();
            break;
        case 2:
            page->prewarmDetailOverlay();
            break;
        case 3:
            page->prewarmPlayers();
            break;
        default:
            delete new ovui::SettingsDialog(&window);
            break;
        }
        longest = std::max(longest, double(t.nsecsElapsed()) / 1e6);
        state.PauseTiming();
        page.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["longest_ms"] = longest;
}
BENCHMARK(BM_PrewarmStep)->ArgName("step")->DenseRange(0, 4)->Unit(benchmark::kMicrosecond)->Iterations(20);

// The browser (step 1), the detail overlay (step 2) and the players (step 3)
// as the window builds them: one short part a turn. The longest part is what the thread is held
// for; the total is the step's whole cost.
void BM_PrewarmParts(benchmark::State &state)
{
    const int step = int(state.range(0));
    double longest = 0;
    double longestCpu = 0;
    double total = 0;
    int parts = 0;
    std::vector<std::vector<double>> partCpu;
    std::vector<double> partFirst; // the first in the process pays one-off costs
    for (auto _ : state) {
        state.PauseTiming();
        QWidget window;
        window.resize(1280, 800);
        ApiClient api;
        auto page = std::make_unique<ovui::PlaylistDetailPage>(&api, &window);
        if (step > 1)
            page->ensureBrowser();
        if (step > 2) {
            page->prewarmDetailOverlay();
            bool prepared = false;
            player::prepareVideoEngine(&window, [&prepared] { prepared = true; });
            if (!spinUntil([&] { return prepared; }))
                state.SkipWithError("engine never prepared");
        }
        state.ResumeTiming();
        bool more = true;
        for (size_t i = 0; more; ++i) {
            QElapsedTimer t;
            t.start();
            const double cpu0 = threadCpuMs();
            switch (step) {
            case 1:
                more = page->prewarmBrowserPart();
                break;
            case 2:
                more = page->prewarmDetailOverlayPart();
                break;
            default:
                // The two players, a turn each.
                if (i == 0)
                    page->prewarmLivePlayer();
                else
                    page->prewarmDetailPlayer();
                more = i == 0;
                break;
            }
            const double cpu = threadCpuMs() - cpu0;
            const double ms = double(t.nsecsElapsed()) / 1e6;
            longest = std::max(longest, ms);
            longestCpu = std::max(longestCpu, cpu);
            if (partCpu.size() <= i)
                partCpu.emplace_back();
            partCpu[i].push_back(cpu);
            if (partFirst.size() <= i)
                partFirst.push_back(cpu);
            total += ms;
            ++parts;
        }
        state.PauseTiming();
        page.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["longest_part_ms"] = longest;
    state.counters["longest_part_cpu_ms"] = longestCpu;
    if (qEnvironmentVariableIsSet("ORVANTO_BENCH_PARTS"))
        for (size_t i = 0; i < partCpu.size(); ++i) {
            std::vector<double> &v = partCpu[i];
            std::sort(v.begin(), v.end());
            state.counters["part" + std::to_string(i) + "_first_cpu_ms"] = partFirst[i];
            state.counters["part" + std::to_string(i) + "_median_cpu_ms"] = v[v.size() / 2];
        }
    state.counters["parts"] = double(parts) / double(state.iterations());
    state.counters["step_ms"] = total / double(state.iterations());
}
BENCHMARK(BM_PrewarmParts)->ArgName("step")->DenseRange(1, 3)->Unit(benchmark::kMicrosecond)->Iterations(20);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Fixture fx;
    if (!fx.ready()) {
        fprintf(stderr, "account service: %s\n", qPrintable(fx.why()));
        return 1;
    }
    g_fx = &fx;
    fx.reset();
    logger::setLevel(2);
    const int user = fx.service.addUser(orvanto::test::AccountSeed{kEmail, kPassword, {}, "Bench", "Viewer", {}});
    for (int i = 1; i <= 12; ++i)
        fx.service.addPlaylist(user, {{"name", QStringLiteral("List %1").arg(i)},
                                      {"url", QStringLiteral("http://127.0.0.1:9/list-%1.m3u").arg(i)}});
    theme::initialize();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
