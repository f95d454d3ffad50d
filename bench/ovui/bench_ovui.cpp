// What item delegates pay per row for the kit's painters (badge pills, rating
// pills, equaliser bars), and one present-and-dismiss cycle of a layer dialog.

#include "ovui/kit/badge.h"
#include "ovui/kit/layer.h"
#include "ovui/kit/progress.h"
#include "theme/icons.h"
#include "theme/theme.h"
#include "theme/typography.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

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
        phase += 0.17;
    }
}
BENCHMARK(BM_EqualizerBars);

class SizedLayer : public ovui::LayerWidget {
public:
    using LayerWidget::LayerWidget;
    QSize sizeHint() const override { return {480, 260}; }
};

void BM_LayerPresentDismiss(benchmark::State &state)
{
    QWidget window;
    window.resize(1280, 800);
    new ovui::LayerHost(&window);
    window.show();
    SizedLayer layer(&window);
    for (auto _ : state) {
        layer.show();
        layer.reject();
    }
}
BENCHMARK(BM_LayerPresentDismiss);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    theme::initialize();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
