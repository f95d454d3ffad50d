// The image cache's three levels for 300-pixel posters: a memory hit, a disk
// hit (memory cold), a first download from a loopback server, and a poster
// grid's worth (200) asked for at once.

#include "imagecache/service.h"
#include "support/httptestserver.h"
#include "support/testenv.h"

#include <QBuffer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLoggingCategory>
#include <QPainter>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using orvanto::test::HttpMatch;
using orvanto::test::HttpResponse;
using orvanto::test::HttpTestServer;
using imagecache::Kind;

// A 200x300 poster with some detail, about what a panel serves.
QByteArray posterJpeg()
{
    QImage image(200, 300, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 200, 300);
    gradient.setColorAt(0, QColor(30, 60, 120));
    gradient.setColorAt(1, QColor(220, 180, 40));
    painter.fillRect(image.rect(), gradient);
    for (int i = 0; i < 20; ++i)
        painter.drawText(10, 15 * i + 12, QStringLiteral("Poster line %1").arg(i));
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 85);
    return bytes;
}

// Peak resident size of the process in KiB (VmHWM).
qint64 peakRssKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

struct Fixture {
    orvanto::test::TestEnv env; // its own cache folder
    std::unique_ptr<HttpTestServer> server;
    std::unique_ptr<imagecache::Service> service;
    QByteArray poster;
    int next = 0;

    [[nodiscard]] QString freshUrl() { return server->url(QStringLiteral("/p?i=%1").arg(next++)).toString(); }
};

Fixture &fixture()
{
    static Fixture *f = nullptr;
    if (!f) {
        static int argc = 1;
        static char name[] = "bench_imagecache";
        static char *argv[] = {name, nullptr};
        qputenv("QT_QPA_PLATFORM", "offscreen");
        new QGuiApplication(argc, argv); // lives for the process
        QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.warning=false"));
        f = new Fixture;
        f->poster = posterJpeg();
        f->server = std::make_unique<HttpTestServer>();
        (void)f->server->start(HttpTestServer::ThreadMode::OwnThread);
        f->server->addRoute("GET", "/p", HttpResponse::ok(f->poster, "image/jpeg"), HttpMatch::Prefix);
        f->service = std::make_unique<imagecache::Service>();
    }
    return *f;
}

// Asks (through ask) and runs the event loop until `count` answers came, or
// 60 s passed. The listeners are in place before the asking: a memory hit
// answers inside fetch(), and one heard too late would never end the wait.
template <typename Ask>
void answersTo(imagecache::Service *service, int count, Ask &&ask)
{
    QEventLoop loop;
    int seen = 0;
    auto answered = [&] {
        if (++seen >= count)
            loop.quit();
    };
    const auto a = QObject::connect(service, &imagecache::Service::imageReady, &loop, answered);
    const auto b = QObject::connect(service, &imagecache::Service::imageFailed, &loop, answered);
    ask();
    if (seen < count) {
        QTimer::singleShot(60000, &loop, &QEventLoop::quit);
        loop.exec();
    }
    QObject::disconnect(a);
    QObject::disconnect(b);
}

void BM_MemoryHit(benchmark::State &state)
{
    Fixture &f = fixture();
    const QString url = f.freshUrl();
    answersTo(f.service.get(), 1, [&] { f.service->fetch(url, Kind::Poster); });
    for (auto _ : state)
        benchmark::DoNotOptimize(f.service->cachedImage(url, Kind::Poster));
}

// A fetch that memory answers: imageReady inside the call.
void BM_FetchMemoryHit(benchmark::State &state)
{
    Fixture &f = fixture();
    const QString url = f.freshUrl();
    answersTo(f.service.get(), 1, [&] { f.service->fetch(url, Kind::Poster); });
    int answers = 0;
    const auto c = QObject::connect(f.service.get(), &imagecache::Service::imageReady, [&answers] { ++answers; });
    for (auto _ : state)
        f.service->fetch(url, Kind::Poster);
    QObject::disconnect(c);
    state.counters["answered"] = double(answers) / double(state.iterations());
}

void BM_FirstDownload(benchmark::State &state)
{
    Fixture &f = fixture();
    for (auto _ : state)
        answersTo(f.service.get(), 1, [&] { f.service->fetch(f.freshUrl(), Kind::Poster); });
}

void BM_DiskHit(benchmark::State &state)
{
    Fixture &f = fixture();
    // Files as a download leaves them, for addresses the memory has never
    // seen: new ones on every run (a repetition would otherwise hit memory).
    static int run = 0;
    ++run;
    QList<QString> urls;
    const QImage decoded = QImage::fromData(f.poster);
    for (int i = 0; i < 2000; ++i) {
        urls.append(f.server->url(QStringLiteral("/disk?r=%1&i=%2").arg(run).arg(i)).toString());
        decoded.save(f.service->diskPath(urls.last(), Kind::Poster), "JPEG", 85);
    }
    qsizetype i = 0;
    for (auto _ : state)
        answersTo(f.service.get(), 1, [&] { f.service->fetch(urls.at(i++ % urls.size()), Kind::Poster); });
    state.counters["server_requests"] = f.server->requestsTo("/disk").size();
}

void BM_PosterGrid200(benchmark::State &state)
{
    Fixture &f = fixture();
    const qint64 rssBefore = peakRssKiB();
    qint64 firstGridPeak = -1;
    for (auto _ : state) {
        answersTo(f.service.get(), 200, [&] {
            for (int i = 0; i < 200; ++i)
                f.service->fetch(f.freshUrl(), Kind::Poster);
        });
        if (firstGridPeak < 0)
            firstGridPeak = peakRssKiB();
    }
    // The first grid alone; later ones add to the memory cache up to its budget.
    state.counters["first_grid_peak_rss_growth_MiB"] = double(firstGridPeak - rssBefore) / 1024.0;
    state.counters["decoded_grid_MiB"] = 200.0 * 200 * 300 * 4 / (1024.0 * 1024.0);
}

} // namespace

BENCHMARK(BM_MemoryHit)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FetchMemoryHit)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DiskHit)->Iterations(1000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FirstDownload)->Iterations(300)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PosterGrid200)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
