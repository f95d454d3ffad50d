// What moving a player between the page, full screen and picture-in-picture
// costs the GUI thread, on the tests' fake engine (the goal: under 50 ms a move).

#include "net/endpointresolver.h"
#include "player/player.h"
#include "player/windows/pipwindow.h"
#include "shell/appwindow.h"
#include "shell/pagestack.h"
#include "support/fakevideoengine.h"
#include "support/widgettestenv.h"

#include <QApplication>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>

namespace {

// The main window with a page holding a fake-engine player, shown.
struct HandOverRig {
    AppWindow window;
    player::Player *player = nullptr;

    HandOverRig()
    {
        static const bool once = [] {
            // A profile of its own with the first run over: on a fresh one the
            // window would open behind the welcome dialog and wait for a click.
            static orvanto::test::WidgetTestEnv env;
            // The window's account client must not reach out from a benchmark.
            net::EndpointConfig endpoints = net::buildEndpointConfig();
            endpoints.defaultApiBase = QStringLiteral("https://127.0.0.1:9");
            endpoints.dnsServer = QStringLiteral("127.0.0.1");
            endpoints.dohUrl = QStringLiteral("https://127.0.0.1:9/resolve");
            net::setEndpointConfig(endpoints);
            orvanto::test::FakeVideoEngine::install();
            return true;
        }();
        Q_UNUSED(once);
        auto *stack = window.findChild<PageStack *>();
        auto *page = new QWidget(stack);
        auto *layout = new QVBoxLayout(page);
        player = new player::Player(player::Player::Config::livePreset(), page);
        layout->addWidget(player);
        stack->addPage(page);
        stack->setCurrentPage(page);
        player->show();
        window.show();
        player->play(QStringLiteral("http://127.0.0.1:9/live/1.ts"));
        QApplication::processEvents();
    }

    void request(const char *slot) { QMetaObject::invokeMethod(&window, slot, Q_ARG(player::Player *, player)); }
    void settle()
    {
        emit player->framePresented(); // the picture is back: the exit cover goes
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
};

// Into a window of its own and back: two moves per iteration.
void BM_HandOverRoundTrip(benchmark::State &state)
{
    HandOverRig rig;
    const char *slot = state.range(0) == 0 ? "onInlinePlayerFullscreenToggleRequested" : "onPipRequested";
    for (auto _ : state) {
        rig.request(slot);
        rig.request(slot);
        rig.settle();
    }
    state.SetLabel(state.range(0) == 0 ? "full screen" : "picture-in-picture");
    state.counters["moves"] = benchmark::Counter(double(state.iterations() * 2));
}
BENCHMARK(BM_HandOverRoundTrip)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Picture-in-picture to full screen and back to picture-in-picture.
void BM_HandOverPipFullscreen(benchmark::State &state)
{
    HandOverRig rig;
    rig.request("onPipRequested");
    for (auto _ : state) {
        emit rig.window.currentPipWindow()->fullscreenRequested();
        rig.request("onInlinePlayerFullscreenToggleRequested");
        rig.settle();
    }
    rig.request("onPipRequested");
}
BENCHMARK(BM_HandOverPipFullscreen)->Unit(benchmark::kMillisecond);

} // namespace
