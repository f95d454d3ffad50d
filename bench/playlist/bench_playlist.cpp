// The M3U reader on a 200,000-entry panel export, against a bare line scan
// of the same text in the same run (the floor any reader pays). Both read
// the decoded text; decoding the download is measured on its own. The
// argument picks the names: 0 ASCII, 1 non-ASCII (Cyrillic, Greek, Arabic,
// Japanese and accented Latin, as panels of those regions list them).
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

QByteArray makeDocument(bool nonAscii)
{
    // UTF-8 names; "Channel" and "Group" stay for the ASCII document.
    static const char *const kNames[] = {"\xd0\x9f\xd0\xb5\xd1\x80\xd0\xb2\xd1\x8b\xd0\xb9 \xd0\xba\xd0\xb0\xd0\xbd\xd0\xb0\xd0\xbb",
                                         "\xce\x95\xce\xbb\xce\xbb\xce\xb7\xce\xbd\xce\xb9\xce\xba\xce\xac",
                                         "\xd8\xa7\xd9\x84\xd8\xac\xd8\xb2\xd9\x8a\xd8\xb1\xd8\xa9",
                                         "\xe3\x83\x8b\xe3\x83\xa5\xe3\x83\xbc\xe3\x82\xb9",
                                         "T\xc3\xa9l\xc3\xa9 Fran\xc3\xa7" "aise"};
    static const char *const kGroups[] = {"\xd0\xa4\xd0\xb8\xd0\xbb\xd1\x8c\xd0\xbc\xd1\x8b",
                                          "\xce\x91\xce\xb8\xce\xbb\xce\xb7\xcf\x84\xce\xb9\xce\xba\xce\xac",
                                          "\xd8\xa3\xd8\xae\xd8\xa8\xd8\xa7\xd8\xb1",
                                          "\xe6\x98\xa0\xe7\x94\xbb", "Cin\xc3\xa9ma"};
    QByteArray out = "#EXTM3U x-tvg-url=\"http://panel.example/xmltv.php\"\n";
    out.reserve(kEntries * 280);
    for (int i = 1; i <= kEntries; ++i) {
        const int group = i % 700;
        const bool movie = i % 3 == 0;
        const QByteArray name = nonAscii ? QByteArray(kNames[i % 5]) + ' ' + QByteArray::number(i)
                                         : "Channel " + QByteArray::number(i);
        const QByteArray groupName = nonAscii ? QByteArray(kGroups[group % 5]) + ' ' + QByteArray::number(group)
                                              : "Group " + QByteArray::number(group);
        out += "#EXTINF:-1 tvg-id=\"ch" + QByteArray::number(i) + ".tv\" tvg-name=\"" + name
            + " HD\" tvg-logo=\"http://img.example/logos/" + QByteArray::number(i) + ".png\" group-title=\""
            + groupName + "\"," + name + " HD\n";
        if (i % 50 == 0)
            out += "#EXTVLCOPT:http-user-agent=Mozilla/5.0\n";
        out += "http://panel.example:8080/" + QByteArray(movie ? "movie" : "live") + "/user/pass/"
            + QByteArray::number(i) + (movie ? ".mkv\n" : ".ts\n");
    }
    return out;
}

const QByteArray &document(bool nonAscii = false)
{
    static const QByteArray ascii = makeDocument(false);
    static const QByteArray other = makeDocument(true);
    return nonAscii ? other : ascii;
}

const QString &text(bool nonAscii = false)
{
    static const QString ascii = QString::fromUtf8(document(false));
    static const QString other = QString::fromUtf8(document(true));
    return nonAscii ? other : ascii;
}

void BM_DecodeUtf8(benchmark::State &state)
{
    const QByteArray &doc = document(state.range(0) != 0);
    for (auto _ : state)
        benchmark::DoNotOptimize(QString::fromUtf8(doc).size());
    state.SetBytesProcessed(qint64(state.iterations()) * doc.size());
}

// Every line found, trimmed and classified by its first character.
void BM_BareLineScan(benchmark::State &state)
{
    const QString &t = text(state.range(0) != 0);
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
    const QByteArray &doc = document(state.range(0) != 0);
    for (auto _ : state) {
        auto p = std::make_unique<playlist::Playlist>(playlist::parse(QString::fromUtf8(doc)));
        benchmark::DoNotOptimize(p->entries.size());
        state.PauseTiming();
        p.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(qint64(state.iterations()) * doc.size());
}

// The parse alone, its result freed outside the timing (the session hands
// the entries to the writer, which frees them after the import, off the
// parsing thread); or, with freeing counted, what a caller pays that keeps
// the entries on its own thread and drops them there.
void parseBenchmark(benchmark::State &state, bool countFreeing)
{
    const QString &t = text(state.range(0) != 0);
    qsizetype entries = 0;
    for (auto _ : state) {
        auto p = std::make_unique<playlist::Playlist>(playlist::parse(t));
        entries = p->entries.size();
        benchmark::DoNotOptimize(entries);
        if (!countFreeing)
            state.PauseTiming();
        p.reset();
        if (!countFreeing)
            state.ResumeTiming();
    }
    state.counters["entries"] = double(entries);
    state.SetBytesProcessed(qint64(state.iterations()) * t.size() * 2);
}

void BM_Parse(benchmark::State &state)
{
    parseBenchmark(state, false);
}

void BM_ParseAndFree(benchmark::State &state)
{
    parseBenchmark(state, true);
}

} // namespace

BENCHMARK(BM_DecodeUtf8)->Arg(0)->Arg(1)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareLineScan)->Arg(0)->Arg(1)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextStreamLineScan)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Parse)->Arg(0)->Arg(1)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseAndFree)->Arg(0)->Arg(1)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeAndParse)->Arg(0)->Arg(1)->Iterations(10)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("playlists.debug=false\nplaylists.info=false"));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    text(false);
    text(true);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
