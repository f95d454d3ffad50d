// Peak memory of decoding one large panel list, against the body's size.
// Prints the body size, the resident growth at its peak while decoding
// (the body itself already counted before) and their ratio. Run it on the
// Release build: the sanitizers' own memory hides the figure.
//   bench_replymemory [live|vod] [megabytes] [bad-utf8]
// bad-utf8 puts one invalid byte in a name: the body then takes the slower
// way through the JSON reader, which repairs it.

#include "xtreamcodes/decoders.h"

#include <QByteArray>
#include <QFile>

#include <cstdio>
#include <cstring>

#include <sys/resource.h>
#include <unistd.h>

namespace {

// Typical panel items, about 380 (live) and 470 (movie) bytes each.
QByteArray makeBody(bool live, qint64 targetBytes)
{
    QByteArray out;
    out.reserve(qsizetype(targetBytes + 1024));
    out += '[';
    for (int i = 1; out.size() < targetBytes; ++i) {
        if (i > 1)
            out += ',';
        const QByteArray n = QByteArray::number(i);
        const QByteArray cat = QByteArray::number(i % 300 + 1);
        if (live) {
            out += "{\"num\":" + n + ",\"name\":\"Channel " + n + " HD | Premium\",\"stream_type\":\"live\","
                   "\"stream_id\":" + n + ",\"stream_icon\":\"http://logos.example.com/picons/" + n + ".png\","
                   "\"epg_channel_id\":\"channel" + n + ".example\",\"added\":\"1700000000\",\"custom_sid\":null,"
                   "\"tv_archive\":1,\"direct_source\":\"\",\"tv_archive_duration\":7,\"category_id\":\"" + cat
                   + "\",\"category_ids\":[" + cat + "],\"thumbnail\":\"\"}";
        } else {
            out += "{\"num\":" + n + ",\"name\":\"Movie title number " + n + " (2021)\",\"title\":\"Movie title number "
                   + n + "\",\"year\":\"2021\",\"stream_type\":\"movie\",\"stream_id\":" + n
                   + ",\"stream_icon\":\"https://image.tmdb.example/t/p/w600_and_h900_bestv2/" + n + "abcdef.jpg\","
                     "\"rating\":\"7.4\",\"rating_5based\":3.7,\"added\":\"1700000000\",\"is_adult\":0,"
                     "\"category_id\":\"" + cat + "\",\"category_ids\":[" + cat + "],\"container_extension\":\"mkv\","
                     "\"custom_sid\":null,\"direct_source\":\"\"}";
        }
    }
    out += ']';
    return out;
}

// Resident now, from the page count the kernel keeps (Linux).
qint64 residentKb()
{
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = f.readAll().split(' ');
    return fields.value(1).toLongLong() * sysconf(_SC_PAGESIZE) / 1024;
}

// Resident at the peak since the last resetPeak().
qint64 peakKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void resetPeak()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

} // namespace

int main(int argc, char **argv)
{
    const bool live = argc < 2 || std::strcmp(argv[1], "vod") != 0;
    const qint64 megabytes = argc > 2 ? QByteArray(argv[2]).toLongLong() : 100;
    QByteArray body = makeBody(live, megabytes * 1000 * 1000);
    if (argc > 3 && std::strcmp(argv[3], "bad-utf8") == 0)
        body[body.indexOf("Channel") >= 0 ? body.indexOf("Channel") : body.indexOf("Movie")] = '\xff';
    resetPeak();
    const qint64 before = residentKb();
    qsizetype items = 0;
    if (live)
        items = xtreamcodes::decodeLiveStreamList(body, {}).value.size();
    else
        items = xtreamcodes::decodeVodList(body, {}).value.size();
    const qint64 peak = peakKb();
    const double bodyMb = double(body.size()) / (1024.0 * 1024.0);
    const double growthMb = double(peak - before) / 1024.0;
    std::printf("%s body=%.1fMiB items=%lld decode peak growth=%.1fMiB peak/body=%.2f (with the body: %.2f)\n",
                live ? "live" : "vod", bodyMb, qlonglong(items), growthMb, growthMb / bodyMb,
                (growthMb + bodyMb) / bodyMb);
    return 0;
}
