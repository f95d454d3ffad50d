// Cost of restyling a populated window: a theme switch, an accent change and
// the desktop's scheme change over 2,000 labels, 200 icon buttons and 50 line
// edits, counting builder runs and style sheets actually set; and the tinted-icon cache on hits, misses
// and a refill of 300 distinct icons after the cache was emptied.

#include "common/stallmeter.h"
#include "ovui/kit/iconbutton.h"
#include "ovui/kit/text.h"
#include "platform/colorscheme.h"
#include "support/testenv.h"
#include "theme/icons.h"
#include "theme/theme.h"

#include <QApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QLineEdit>
#include <QSettings>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

namespace {

QStringList iconPaths()
{
    QStringList paths;
    for (QDirIterator it(":/icons", {"*.svg"}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        paths << it.next();
    paths.sort();
    return paths;
}

// A window as busy as a large screen: every tenth label in the accent tone.
std::unique_ptr<QWidget> buildWindow()
{
    auto window = std::make_unique<QWidget>();
    auto *grid = new QGridLayout(window.get());
    for (int i = 0; i < 2000; ++i) {
        auto *t = new ovui::Text(QStringLiteral("Label %1").arg(i), ovui::Text::Role(i % 17),
                                 ovui::Text::Tone(i % 10 == 0 ? ovui::Text::Accent : i % 7), window.get());
        grid->addWidget(t, i / 40, i % 40);
    }
    const QStringList icons = iconPaths();
    for (int i = 0; i < 200; ++i) {
        auto *b = new ovui::IconButton(window.get());
        b->setVariant(i % 6);
        b->setButtonSize(32);
        b->setSvgIcon(icons[i % icons.size()], 18);
        grid->addWidget(b, 50 + i / 40, i % 40);
    }
    for (int i = 0; i < 50; ++i) {
        auto *e = new QLineEdit(window.get());
        theme::bindStyleSheet(e, [] {
            const theme::Palette &p = theme::palette();
            return QStringLiteral("QLineEdit { background: %1; border: 1px solid %2; border-radius: 8px; color: %3; "
                                  "selection-background-color: %4; }")
                .arg(p.inputBackground, p.border, p.textPrimary, theme::accent().base);
        });
        grid->addWidget(e, 60 + i / 10, (i % 10) * 4, 1, 4);
    }
    window->resize(1600, 1000);
    window->show();
    QApplication::processEvents();
    return window;
}

void reportStyles(benchmark::State &state, const theme::StyleStats &before, int changes)
{
    const theme::StyleStats after = theme::styleStats();
    state.counters["builders/change"] = double(after.builderRuns - before.builderRuns) / changes;
    state.counters["setStyleSheet/change"] = double(after.sheetsSet - before.sheetsSet) / changes;
}

void BM_ThemeSwitch(benchmark::State &state)
{
    theme::setThemeKey("light");
    auto window = buildWindow();
    const theme::StyleStats before = theme::styleStats();
    bool dark = false;
    int changes = 0;
    QElapsedTimer timer;
    qint64 switchNs = 0; // the call itself: palette, signals and restyling
    for (auto _ : state) {
        dark = !dark;
        timer.start();
        theme::setThemeKey(dark ? "dark" : "light");
        switchNs += timer.nsecsElapsed();
        QApplication::processEvents(); // the one repaint of the thawed window
        ++changes;
    }
    reportStyles(state, before, changes);
    state.counters["restyle_ms"] = double(switchNs) / 1e6 / changes; // before the repaint
}

// The same switch as a user makes it: the sheets spread over turns under a
// still picture of the window, and the new look's paint spread too, a band
// at a time. Counts the longest turn and the time to the whole new look on
// screen; repaint_ms is what is left to paint after the walk (nothing, when
// the walk painted it all).
void BM_ThemeSwitchSpread(benchmark::State &state)
{
    theme::setThemeKey("light");
    auto window = buildWindow();
    QObject context;
    benchfixture::StallMeter stalls(&context);
    bool dark = false;
    QElapsedTimer timer;
    qint64 totalNs = 0;
    int changes = 0;
    qint64 firstNs = 0; // the call: palette, signals and every direct listener
    qint64 paintNs = 0;
    stalls.start();
    for (auto _ : state) {
        dark = !dark;
        timer.start();
        theme::switchThemeKey(dark ? "dark" : "light");
        firstNs += timer.nsecsElapsed();
        stalls.closeTurn();
        benchfixture::runMetered(stalls, [] { return !theme::switchPending(); });
        QElapsedTimer paint;
        paint.start();
        QApplication::processEvents(); // nothing, or what the walk left to paint
        paintNs += paint.nsecsElapsed();
        stalls.closeTurn();
        totalNs += timer.nsecsElapsed();
        ++changes;
    }
    stalls.report(state);
    state.counters["call_ms"] = double(firstNs) / 1e6 / state.iterations();
    state.counters["repaint_ms"] = double(paintNs) / 1e6 / state.iterations();
    state.counters["switch_ms"] = double(totalNs) / 1e6 / changes;
}

// The accent's one posted turn (setAccentIndex), on the stall meter.
void BM_AccentChange(benchmark::State &state)
{
    theme::setThemeKey("dark");
    auto window = buildWindow();
    bool done = false;
    QObject context;
    QObject::connect(theme::notifier(), &theme::ThemeNotifier::schemeChanged, &context, [&] { done = true; });
    benchfixture::StallMeter stalls(&context);
    const theme::StyleStats before = theme::styleStats();
    int changes = 0;
    stalls.start();
    for (auto _ : state) {
        done = false;
        theme::setAccentIndex(theme::accentIndex() == 3 ? 10 : 3);
        stalls.closeTurn();
        benchfixture::runMetered(stalls, [&] { return done; });
        QApplication::processEvents(); // the repaint
        stalls.closeTurn();
        ++changes;
    }
    reportStyles(state, before, changes);
    stalls.report(state);
}

// One kind of change over the busy window on the stall meter: change() once
// an iteration, then the event loop until settled() holds, then the repaint.
void meterChanges(benchmark::State &state, const char *themeKey, const std::function<void()> &change,
                  const std::function<bool()> &settled)
{
    theme::setThemeKey(themeKey);
    auto window = buildWindow();
    QObject context;
    benchfixture::StallMeter stalls(&context);
    stalls.start();
    for (auto _ : state) {
        change();
        stalls.closeTurn();
        benchfixture::runMetered(stalls, settled);
        QApplication::processEvents(); // the repaint, or nothing left of it
        stalls.closeTurn();
    }
    stalls.report(state);
}

// The accent as a user picks it: spread behind the window's picture.
void BM_AccentChangeSpread(benchmark::State &state)
{
    meterChanges(
        state, "dark", [] { theme::switchAccentIndex(theme::accentIndex() == 3 ? 10 : 3); },
        [] { return !theme::switchPending(); });
}

// The desktop turning dark and light while the theme is "system".
void BM_SystemSchemeChange(benchmark::State &state)
{
    bool dark = false;
    meterChanges(
        state, "system",
        [&dark] {
            dark = !dark;
            platform::SystemColorScheme::instance()->setOverride(dark ? platform::ColorScheme::Dark
                                                                      : platform::ColorScheme::Light);
        },
        [] { return !theme::switchPending(); });
    platform::SystemColorScheme::instance()->setOverride(platform::ColorScheme::Unknown);
}

// Baseline in the same window: one full repaint with nothing restyled.
void BM_Repaint(benchmark::State &state)
{
    auto window = buildWindow();
    for (auto _ : state) {
        window->repaint();
        QApplication::processEvents();
    }
}

void BM_TintedIconHit(benchmark::State &state)
{
    const QString path = QStringLiteral(":/icons/settings.svg");
    (void)gfx::tintedSvgPixmap(path, Qt::red, QSize(20, 20));
    for (auto _ : state)
        benchmark::DoNotOptimize(gfx::tintedSvgPixmap(path, Qt::red, QSize(20, 20)));
}

void BM_TintedIconMiss(benchmark::State &state)
{
    const QString path = QStringLiteral(":/icons/settings.svg");
    for (auto _ : state) {
        gfx::clearIconCache();
        benchmark::DoNotOptimize(gfx::tintedSvgPixmap(path, Qt::red, QSize(20, 20)));
    }
}

// 300 distinct icons (every icon at several sizes) rendered after the theme emptied the cache.
void BM_RefillAfterThemeChange(benchmark::State &state)
{
    const QStringList icons = iconPaths();
    const int sizes[] = {14, 16, 18, 20, 24};
    for (auto _ : state) {
        gfx::clearIconCache();
        int n = 0;
        for (int s = 0; s < 5 && n < 300; ++s)
            for (const QString &path : icons) {
                if (n++ == 300)
                    break;
                benchmark::DoNotOptimize(gfx::tintedSvgPixmap(path, QColor(0x66, 0x70, 0x85), QSize(sizes[s], sizes[s])));
            }
    }
    state.counters["icons"] = 300;
}

} // namespace

BENCHMARK(BM_ThemeSwitch)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();
BENCHMARK(BM_ThemeSwitchSpread)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();
BENCHMARK(BM_AccentChange)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();
BENCHMARK(BM_AccentChangeSpread)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();
BENCHMARK(BM_SystemSchemeChange)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();
BENCHMARK(BM_Repaint)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();
BENCHMARK(BM_TintedIconHit)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_TintedIconMiss)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RefillAfterThemeChange)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    orvanto::test::TestEnv env;
    QSettings().setValue("ui/theme", "light");
    theme::initialize();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
