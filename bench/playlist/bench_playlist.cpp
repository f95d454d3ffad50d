// The M3U reader on a 200,000-entry panel export, against a bare line scan
// of the same text in the same run (the floor any reader pays). Both read
// the decoded text; decoding the download is measured on its own.
#include "playlist/m3uparser.h"

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QLoggingCategory>
#include <QString>
#include <QIODevice>
#include <QTextStream>

#include <memory>

namespace {

constexpr int kEntries = 200000;

const QByteArray &document()
{
    static const QByteArray doc = [] {
        QByteArray out = "#EXTM3U x-tvg-url=\"http://panel.example/xmltv.php\"\n";
        out.reserve(kEntries * 260);
        for (int i = 1; i <= kEntries; ++i) {
            const int group = i % 700;
            const bool movie = i % 3 == 0;
            out += "#EXTINF:-1 tvg-id=\"ch" + QByteArray::number(i) + ".tv\" tvg-name=\"Channel "
                + QByteArray::number(i) + " HD\" tvg-logo=\"http://img.example/logos/" + QByteArray::number(i)
                + ".png\" group-title=\"Group " + QByteArray::number(group) + "\",Channel "
                + QByteArray::number(i) + " HD\n";
            if (i % 50 == 0)
                out += "#EXTVLCOPT:http-user-agent=Mozilla/5.0\n";
            out += "http://panel.example:8080/" + QByteArray(movie ? "movie" : "live") + "/user/pass/"
                + QByteArray::number(i) + (movie ? ".mkv\n" : ".ts\n");
        }
        return out;
    }();
    return doc;
}

const QString &text()
{
    static const QString t = QString::fromUtf8(document());
    return t;
}

void BM_DecodeUtf8(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(QString::fromUtf8(document()).size());
    state.SetBytesProcessed(qint64(state.iterations()) * document().size());
}

// Every line found, trimmed and classified by its first character.
void BM_BareLineScan(benchmark::State &state)
{
    const QString &t = text();
    for (auto _ : state) {
        qsizetype pos = 0;
        qsizetype directives = 0;
        while (pos < t.size()) {
            qsizetype end = t.indexOf(QLatin1Char('\n'), pos);
            if (end < 0)
                end = t.size();
            const QStringView line = QStringView(t).sliced(pos, end - pos).trimmed();
            directives += line.startsWith(u'#');
            pos = end + 1;
        }
        benchmark::DoNotOptimize(directives);
    }
    state.SetBytesProcessed(qint64(state.iterations()) * t.size() * 2);
}

// The same file read line by line as a text stream reads it: bytes in,
// decoded lines out, nothing kept.
void BM_TextStreamLineScan(benchmark::State &state)
{
    for (auto _ : state) {
        QTextStream in(document(), QIODevice::ReadOnly);
        in.setEncoding(QStringConverter::Utf8);
        qsizetype directives = 0;
        QString line;
        while (in.readLineInto(&line))
            directives += line.startsWith(QLatin1Char('#'));
        benchmark::DoNotOptimize(directives);
    }
    state.SetBytesProcessed(qint64(state.iterations()) * document().size());
}

// What the session runs on the pool: the body decoded, then parsed.
void BM_DecodeAndParse(benchmark::State &state)
{
    for (auto _ : state) {
        auto p = std::make_unique<playlist::Playlist>(playlist::parse(QString::fromUtf8(document())));
        benchmark::DoNotOptimize(p->entries.size());
        state.PauseTiming();
        p.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(qint64(state.iterations()) * document().size());
}

// The result is freed outside the timing: the session hands the entries to
// the writer, which frees them after the import, off the parsing thread.
void BM_Parse(benchmark::State &state)
{
    const QString &t = text();
    qsizetype entries = 0;
    for (auto _ : state) {
        auto p = std::make_unique<playlist::Playlist>(playlist::parse(t));
        entries = p->entries.size();
        benchmark::DoNotOptimize(entries);
        state.PauseTiming();
        p.reset();
        state.ResumeTiming();
    }
    state.counters["entries"] = double(entries);
    state.SetBytesProcessed(qint64(state.iterations()) * t.size() * 2);
}

} // namespace

BENCHMARK(BM_DecodeUtf8)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareLineScan)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextStreamLineScan)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Parse)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeAndParse)->Iterations(10)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("playlists.debug=false\nplaylists.info=false"));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    text();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
