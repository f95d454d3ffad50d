// What item delegates pay per row for the kit's painters (badge pills, rating
// pills, equaliser bars), and one present-and-dismiss cycle of a layer dialog.
// Also what a hue drag in the colour editor costs per step (the square's
// image made again), one drawer open over a full-height window, and the
// drawer following one step of a window resize (its edge strip re-blurred).

#include "ovui/kit/badge.h"
#include "ovui/kit/coloreditor.h"
#include "ovui/kit/coloreditorcontrols.h"
#include "ovui/kit/layer.h"
#include "ovui/kit/progress.h"
#include "ovui/kit/slideoverdrawer.h"
#include "theme/icons.h"
#include "theme/theme.h"
#include "theme/typography.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPropertyAnimation>

#include <benchmark/benchmark.h>

namespace {

// Argument 0 paints text alone, argument 1 adds a tinted icon. Font, icon and pill size are worked
// out before the loop, which leaves only the painting in the timing.
void BM_BadgePill(benchmark::State &state)
{
    QImage canvas(400, 40, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&canvas);
    const QFont font = typography::semibold11();
    const QPixmap icon = state.range(0) ? gfx::tintedSvgPixmap(":/icons/zap.svg", Qt::white, QSize(14, 14)) : QPixmap();
    const QSizeF size = ovui::Badge::pillSize(QStringLiteral("LIVE"), font, !icon.isNull());
    for (auto _ : state)
        ovui::Badge::paintPill(&p, QRectF(QPointF(4, 4), size), QStringLiteral("LIVE"), ovui::Badge::Danger, font, icon);
}
BENCHMARK(BM_BadgePill)->Arg(0)->Arg(1);

void BM_RatingPill(benchmark::State &state)
{
    QImage canvas(400, 40, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&canvas);
    double rating = 1;
    for (auto _ : state) {
        ovui::RatingBadge::paintAt(&p, QPointF(4, 4), rating);
        // Climbs in steps of 0.1 and starts again at 1 once past 9, so successive paints get
        // different ratings.
        rating = rating > 9 ? 1 : rating + 0.1;
    }
}
BENCHMARK(BM_RatingPill);

void BM_EqualizerBars(benchmark::State &state)
{
    QImage canvas(32, 32, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&canvas);
    p.setRenderHint(QPainter::Antialiasing);
    double phase = 0;
    for (auto _ : state) {
        ovui::paintEqualizerBars(&p, QRectF(8, 10, 16, 11), phase, Qt::red);
        // Moves the phase on so that successive paints are not given the same input.
        phase += 0.17;
    }
}
BENCHMARK(BM_EqualizerBars);

class SizedLayer : public ovui::LayerWidget {
public:
    using LayerWidget::LayerWidget;
    // A fixed hint, since the layer has no content here to take a size from.
    QSize sizeHint() const override { return {480, 260}; }
};

void BM_LayerPresentDismiss(benchmark::State &state)
{
    QWidget window;
    window.resize(1280, 800);
    new ovui::LayerHost(&window);
    window.show();
    // A stack object with a parent must be declared after that parent: it is then destroyed first
    // and leaves the child list before the window deletes its children.
    SizedLayer layer(&window);
    for (auto _ : state) {
        // The loop pumps no events between showing and rejecting, so the figure covers the work
        // done inside these two calls, not later repaints.
        layer.show();
        layer.reject();
    }
}
BENCHMARK(BM_LayerPresentDismiss);

void BM_SquareImageForHue(benchmark::State &state)
{
    ovui::SatBrightPicker square;
    int hue = 0;
    for (auto _ : state) {
        square.setHsv(hue, 200, 200);
        benchmark::DoNotOptimize(square.image().constBits());
        // 7 shares no factor with 360, so all 360 hues come up before one repeats; after 357 comes
        // 364 % 360 = 4.
        hue = (hue + 7) % 360;
    }
}
BENCHMARK(BM_SquareImageForHue);

void BM_HueDragStep(benchmark::State &state)
{
    // One accepted edit: colour, seven fields, square and hue bar in step.
    ovui::ColorEditor editor;
    ovui::ColorEditor::Impl *impl = editor.impl();
    int hue = 0;
    for (auto _ : state) {
        impl->setHsv(hue, 180, 220);
        // constBits reads the pixels without detaching, so no copy of the image is added to the
        // cost.
        benchmark::DoNotOptimize(impl->square()->image().constBits());
        hue = (hue + 7) % 360;
    }
}
BENCHMARK(BM_HueDragStep);

void BM_DrawerOpenClose(benchmark::State &state)
{
    QWidget window;
    window.resize(1920, 1080);
    window.show();
    auto *drawer = new ovui::SlideOverDrawer(&window);
    drawer->setScrimEnabled(true);
    for (auto _ : state) {
        drawer->openDrawer();
        drawer->closeDrawer();
    }
}
BENCHMARK(BM_DrawerOpenClose);

void BM_DrawerFollowsResize(benchmark::State &state)
{
    QWidget window;
    window.resize(1600, 900);
    window.show();
    auto *drawer = new ovui::SlideOverDrawer(&window);
    drawer->openDrawer();
    // Jumps the slide to its end instead of waiting for it, so the loop starts with the drawer
    // fully open.
    drawer->slideAnimation()->setCurrentTime(drawer->slideAnimation()->duration());
    int h = 900;
    for (auto _ : state) {
        // Alternates 901 and 900, because resizing a widget to the size it already has sends no
        // resize event.
        h = h == 900 ? 901 : 900;
        window.resize(1600, h);
    }
}
BENCHMARK(BM_DrawerFollowsResize);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    theme::initialize();
    benchmark::Initialize(&argc, argv);
    // Runs on the thread that created the QApplication, as widgets require.
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
