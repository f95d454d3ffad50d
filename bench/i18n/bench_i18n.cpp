// A language switch with the screens a user has open: the main window (with
// its sign-in page and dashboard), a playlist page with its browser, an
// account view with every panel built and the settings dialog with every
// pane. Timed from i18n::setLanguage until every screen has retranslated
// (they do so inside the switch's signal), and the catalog load alone.

#include "account/accountfixture.h"

#include "i18n/i18n.h"
#include "ovui/browse/playlistdetailpage.h"
#include "ovui/kit/layer.h"
#include "ovui/settings/accountview.h"
#include "ovui/settings/settingsdialog.h"
#include "shell/appwindow.h"
#include "support/widgettestenv.h"
#include "theme/theme.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTranslator>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

namespace {

using Fixture = orvanto::test::BasicAccountFixture<orvanto::test::WidgetTestEnv>;

// Both benchmarks step through this list with a running index modulo its size, so neighbouring
// iterations always ask for different languages.
const char *const kCodes[] = {"de-DE", "ru-RU", "ar-SA", "fr-FR"};

void BM_SwitchWithScreensBuilt(benchmark::State &state)
{
    auto window = std::make_unique<AppWindow>();
    window->show();
    QWidget pageHost;
    pageHost.resize(1280, 800);
    new ovui::LayerHost(&pageHost);
    ApiClient api;
    // The page has pageHost as its parent but is owned here. Being declared after pageHost and
    // api, it is destroyed before both, so the parent never deletes it a second time.
    auto page = std::make_unique<ovui::PlaylistDetailPage>(&api, &pageHost);
    page->ensureBrowser();
    page->prewarmDetailOverlay();
    ovui::AccountView account;
    xtreamcodes::GeneralInformation info;
    info.userInfo.username = QStringLiteral("viewer");
    info.serverInfo.url = QStringLiteral("panel.example");
    account.setPlaylistContext(QStringLiteral("pl-1"), true, info, QStringLiteral("http://panel.example/get.php"));
    account.resize(1000, 760);
    account.show();
    QElapsedTimer wait;
    wait.start();
    // Getting ready needs the event loop, so events are pumped in slices of up to 5 ms, for 20
    // seconds at most.
    while (!account.isReady() && wait.elapsed() < 20000)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    // SkipWithError does not return: the setup below still runs, the timed loop then makes no
    // passes, and the cleanup at the end is reached as usual.
    if (!account.isReady())
        state.SkipWithError("account view never ready");
    auto *dialog = new ovui::SettingsDialog(&pageHost);
    for (int pane = 0; pane < 5; ++pane)
        dialog->ensurePane(pane);
    pageHost.show();
    QApplication::processEvents();

    double longest = 0;
    std::size_t i = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        i18n::setLanguage(QLatin1String(kCodes[i++ % std::size(kCodes)]));
        // Nanoseconds to milliseconds here, then to the seconds SetIterationTime expects:
        // 12,500,000 ns gives 12.5 ms and 0.0125 s.
        const double ms = double(t.nsecsElapsed()) / 1e6;
        longest = std::max(longest, ms);
        state.SetIterationTime(ms / 1e3);
        state.PauseTiming();
        QApplication::processEvents(); // repaints and deferred work, outside the switch
        state.ResumeTiming();
    }
    state.counters["longest_ms"] = longest;
    // Twenty passes end on index 19 % 4 = 3, fr-FR. Going back to en-US gives a repeated run the
    // same start; it happens outside the timed loop.
    i18n::setLanguage(QStringLiteral("en-US"));
    delete dialog;
}
BENCHMARK(BM_SwitchWithScreensBuilt)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_CatalogLoad(benchmark::State &state)
{
    std::size_t i = 0;
    for (auto _ : state) {
        // A new translator per pass, so its construction, the path formatting and its destruction
        // are part of the measured time.
        QTranslator translator;
        const QString path = QStringLiteral(":/i18n/orvanto_%1.qm").arg(QLatin1String(kCodes[i++ % std::size(kCodes)]));
        if (!translator.load(path, QString(), QStringLiteral(""), QStringLiteral("")))
            state.SkipWithError("catalog did not load");
        benchmark::DoNotOptimize(translator.isEmpty());
    }
}
BENCHMARK(BM_CatalogLoad)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    // Qt chooses its platform plugin while QApplication is constructed, so this has to come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Fixture fx;
    if (!fx.ready()) {
        fprintf(stderr, "account service: %s\n", qPrintable(fx.why()));
        return 1;
    }
    fx.reset();
    logger::setLevel(2);
    theme::initialize();
    i18n::installEnglishPlurals();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
