// What sending an issue report costs on the GUI thread: the log text from a
// full in-memory log (5,000 entries, a tenth naming panel addresses), the
// same past the 3 MB cut, and the JPEG of a 4K window grab.

#include "logger/logger.h"
#include "ovui/dialogs/reportissuedialog.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QRandomGenerator>

#include <benchmark/benchmark.h>

namespace {

QList<logger::Entry> makeLog(int messageChars)
{
    QList<logger::Entry> entries;
    const QDateTime start = QDateTime::currentDateTime();
    // Words, as log lines are: "bytes=1234 ms=56 state=buffering ..."
    QString filler;
    while (filler.size() < messageChars)
        filler += QStringLiteral(" bytes=%1 ms=%2 state=buffering").arg(filler.size() * 37).arg(filler.size() % 97);
    filler.truncate(messageChars);
    for (int i = 0; i < 5000; ++i) {
        QString message = i % 10 == 0
                              ? QStringLiteral("play url=http://panel.example.net:8080/live/user%1/pass%1/%1.ts").arg(i)
                              : QStringLiteral("guide row %1 painted ").arg(i);
        message += filler;
        entries.append(logger::Entry{start.addMSecs(i), i % 5, QStringLiteral("player"), message});
    }
    return entries;
}

void BM_ReportLogText(benchmark::State &state)
{
    const QList<logger::Entry> entries = makeLog(int(state.range(0)));
    qsizetype bytes = 0;
    for (auto _ : state) {
        const QString text = ovui::reportLogText(entries);
        bytes = text.size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["chars"] = double(bytes);
}
// 60 characters per message: a usual log; 700: past the 3 MB cut.
BENCHMARK(BM_ReportLogText)->Arg(60)->Arg(700)->Unit(benchmark::kMillisecond);

void BM_ScreenshotJpeg(benchmark::State &state)
{
    // A busy picture, as a poster wall is: gradients and noise, not a flat fill.
    QImage image(3840, 2160, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient gradient(0, 0, 3840, 2160);
    gradient.setColorAt(0, QColor(20, 30, 60));
    gradient.setColorAt(1, QColor(200, 120, 40));
    p.fillRect(image.rect(), gradient);
    QRandomGenerator random(7);
    for (int i = 0; i < 4000; ++i)
        p.fillRect(int(random.bounded(3800)), int(random.bounded(2100)), 40, 60, QColor::fromRgb(random.generate()));
    p.end();
    const QPixmap pixmap = QPixmap::fromImage(image);
    qsizetype size = 0;
    for (auto _ : state) {
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        pixmap.save(&buffer, "JPEG", 85);
        size = jpeg.size();
    }
    state.counters["bytes"] = double(size);
}
BENCHMARK(BM_ScreenshotJpeg)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
