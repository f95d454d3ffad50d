/*
 * Probes one media address, grabs a spread of frames from it and turns each step into a line of
 * text. The probe's duration decides the grab positions, and a frame's index also picks its
 * position and its file name. The lines go to the log whether or not the temporary folder was
 * made; images and report are written only when it was. A failed probe does not end the run: the
 * grab is still tried, so both errors can be read from one run.
 */
#include "app/ffmpegselftest.h"

#include "logger/logger.h"
#include "media/ffmpeg.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

namespace app {

using media::FrameGrab;
using media::ProbeResult;

namespace {

// A 10 s, 720p H.264 clip in MP4, about 1 MB.
constexpr char kDefaultSampleUrl[] =
    "https://test-videos.co.uk/vids/bigbuckbunny/mp4/h264/720/Big_Buck_Bunny_720_10s_1MB.mp4";

// The fallback is text so that both cases share one conversion. A variable that is set but empty
// counts as set and gives 0, not the fallback.
int envInt(const char *name, const char *fallback)
{
    const QByteArray value = qEnvironmentVariableIsSet(name) ? qgetenv(name) : QByteArray(fallback);
    return value.toInt(); // not a number: 0
}

QString probeLine(const ProbeResult &p, qint64 elapsedMs)
{
    if (!p.ok)
        return QStringLiteral("probe FAILED %1ms err=\"%2\"").arg(elapsedMs).arg(p.error);
    return QStringLiteral("probe OK %1ms container=\"%2\" durMs=%3 bitrate=%4 video=%5 %6x%7 fps=%8 pix=%9 "
                          "audio=%10 %11ch/%12Hz vStreams=%13 aStreams=%14 subs=%15")
        .arg(elapsedMs)
        .arg(p.container)
        .arg(p.durationMs)
        .arg(p.bitrate)
        .arg(p.videoCodec)
        .arg(p.width)
        .arg(p.height)
        .arg(p.fps, 0, 'f', 3)
        .arg(p.pixelFormat)
        .arg(p.audioCodec)
        .arg(p.channels)
        .arg(p.sampleRate)
        .arg(p.videoStreams)
        .arg(p.audioStreams)
        .arg(p.subtitleStreams);
}

} // namespace

QString runFfmpegSelfTest()
{
    const QString url = qEnvironmentVariableIsSet("ORVANTO_FFMPEG_URL") ? qEnvironmentVariable("ORVANTO_FFMPEG_URL")
                                                                        : QString::fromLatin1(kDefaultSampleUrl);
    const int count = envInt("ORVANTO_FFMPEG_COUNT", "16");
    const int width = envInt("ORVANTO_FFMPEG_WIDTH", "640");

    // A folder of our own: fixed names in the shared temporary folder could be
    // planted links that make us overwrite another file.
    QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/orvanto_ffmpeg_selftest-XXXXXX"));
    // The folder has to outlive this object: the caller gets its path, and automatic removal would
    // delete the files on return.
    folder.setAutoRemove(false);
    const QString dir = folder.isValid() ? folder.path() : QString();

    QStringList lines;
    // Redacted because the lines reach both the log and the report file, and an address can carry
    // credentials.
    lines << QStringLiteral("url=%1 count=%2 maxWidth=%3").arg(logger::redactUrl(QUrl(url))).arg(count).arg(width);

    QElapsedTimer timer;
    timer.start();
    const ProbeResult probed = media::probe(url);
    lines << probeLine(probed, timer.elapsed());

    const QList<qint64> positions = media::spreadPositions(probed.durationMs > 0 ? probed.durationMs : 0, count);
    // Restarted so that the grab time leaves out the probe and the choice of positions.
    timer.restart();
    const QList<FrameGrab> grabs = media::grabFrames(url, positions, width);
    const qint64 grabMs = timer.elapsed();

    int ok = 0;
    for (qsizetype i = 0; i < grabs.size(); ++i) {
        const FrameGrab &grab = grabs.at(i);
        if (grab.ok) {
            ++ok;
            // The index is padded to two digits, so frame 3 becomes orvanto_ffmpeg_selftest_03.png
            // and the names sort in frame order up to 99.
            if (!dir.isEmpty())
                grab.image.save(dir + QStringLiteral("/orvanto_ffmpeg_selftest_%1.png").arg(i, 2, 10, QLatin1Char('0')),
                                "PNG");
            lines << QStringLiteral("frame %1 posMs=%2 OK %3x%4")
                         .arg(i)
                         .arg(positions.at(i))
                         .arg(grab.image.width())
                         .arg(grab.image.height());
        } else {
            lines << QStringLiteral("frame %1 posMs=%2 FAILED err=\"%3\"").arg(i).arg(positions.at(i)).arg(grab.error);
        }
    }
    // The time is shared among the frames that succeeded: 800 ms with 10 of 16 grabbed gives 80.0
    // ms. With none, 0.0 avoids a division by zero.
    const double average = ok > 0 ? double(grabMs) / ok : 0.0;
    lines << QStringLiteral("TOTAL grab %1 frames in %2ms (%3ms/frame) ok=%4/%5 dir=\"%6\"")
                 .arg(count)
                 .arg(grabMs)
                 .arg(average, 0, 'f', 1)
                 .arg(ok)
                 .arg(count)
                 .arg(QDir::toNativeSeparators(dir.isEmpty() ? QDir::tempPath() : dir));

    for (const QString &line : std::as_const(lines))
        qCWarning(logger::lcPlayer()).noquote() << QStringLiteral("ffmpeg selftest ") + line;

    if (!dir.isEmpty()) {
        QFile report(dir + QStringLiteral("/orvanto_ffmpeg_selftest.txt"));
        if (report.open(QIODevice::WriteOnly | QIODevice::Truncate))
            report.write(lines.join(QLatin1Char('\n')).toUtf8());
    }
    return dir;
}

} // namespace app
