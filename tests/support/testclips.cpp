/*
 * Makes media files with ffmpeg and publishes local files over HTTP. Each clip getter passes a
 * file name and ffmpeg arguments to one shared routine, which reuses a file that is already in the
 * temporary folder. The paths it returns can go to the clip server, which reads a file once, gives
 * it a route of its own and remembers the address. Failures travel as empty strings: an empty clip
 * path leads to an empty address.
 */
#include "support/testclips.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace orvanto::test {

TestClips::TestClips() = default;

bool TestClips::available() const
{
    return !QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty();
}

// The file name is the cache key, so two different argument lists must not share a name. Its
// extension also tells ffmpeg which container to write.
QString TestClips::make(const QString &name, const QStringList &args)
{
    const QString path = m_dir.filePath(name);
    if (QFileInfo::exists(path))
        return path;
    if (!available())
        return {};
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    // ffmpeg takes the output path last, after the inputs and their options. "-y" keeps it from
    // stopping to ask about overwriting.
    p.start(QStringLiteral("ffmpeg"), QStringList{"-hide_banner", "-loglevel", "error", "-y"} + args + QStringList{path});
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        qWarning("ffmpeg failed for %s: %s", qPrintable(name), p.readAll().constData());
        // A partial file left here would pass the existence check on the next call and be handed
        // out as a good clip.
        QFile::remove(path);
        return {};
    }
    return path;
}

QString TestClips::h264Mp4()
{
    return make("h264.mp4", {"-f", "lavfi", "-i", "testsrc=size=320x240:rate=25:duration=2", "-f", "lavfi", "-i",
                             "sine=frequency=440:duration=2", "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt",
                             "yuv420p", "-c:a", "aac", "-shortest"});
}

QString TestClips::h264Mp4Long()
{
    return make("h264-long.mp4", {"-f", "lavfi", "-i", "testsrc=size=320x240:rate=25:duration=10", "-f", "lavfi",
                                  "-i", "sine=frequency=440:duration=10", "-c:v", "libx264", "-preset", "ultrafast",
                                  "-pix_fmt", "yuv420p", "-c:a", "aac", "-shortest"});
}

QString TestClips::h264Mp4Minute()
{
    return make("h264-minute.mp4", {"-f", "lavfi", "-i", "testsrc=size=320x240:rate=25:duration=60", "-f", "lavfi",
                                    "-i", "sine=frequency=440:duration=60", "-c:v", "libx264", "-preset", "ultrafast",
                                    "-pix_fmt", "yuv420p", "-c:a", "aac", "-shortest"});
}

QString TestClips::h264Mp4Seekable()
{
    // "-g 25" allows at most 25 frames between key frames, which at 25 frames a second is one
    // second; the 12 s clip has 300 frames.
    return make("h264-seekable.mp4", {"-f", "lavfi", "-i", "testsrc=size=320x240:rate=25:duration=12", "-f", "lavfi",
                                      "-i", "sine=frequency=440:duration=12", "-c:v", "libx264", "-preset", "ultrafast",
                                      "-g", "25", "-pix_fmt", "yuv420p", "-c:a", "aac", "-shortest"});
}

QString TestClips::twoAudioMkv()
{
    // The subtitle file is input 3, after the picture (0) and the 440 Hz and 880 Hz tones (1 and
    // 2); the "-map" options refer to these numbers. Its one cue ends at 1.4 s, inside the 1.5 s
    // clip.
    const QString srt = m_dir.filePath("subs.srt");
    QFile f(srt);
    if (f.open(QIODevice::WriteOnly))
        f.write("1\n00:00:00,000 --> 00:00:01,400\nHello\n");
    // Closing flushes the text before ffmpeg opens the file.
    f.close();
    return make("two-audio.mkv",
                {"-f", "lavfi", "-i", "testsrc=size=320x240:rate=25:duration=1.5", "-f", "lavfi", "-i",
                 "sine=frequency=440:duration=1.5", "-f", "lavfi", "-i", "sine=frequency=880:duration=1.5", "-i", srt,
                 "-map", "0:v", "-map", "1:a", "-map", "2:a", "-map", "3:s", "-c:v", "libx264", "-preset",
                 "ultrafast", "-pix_fmt", "yuv420p", "-c:a", "aac", "-c:s", "srt", "-metadata:s:a:0", "language=eng",
                 "-metadata:s:a:1", "language=ger", "-metadata:s:s:0", "language=eng"});
}

QString TestClips::oddSizeMkv()
{
    // ffv1 accepts odd dimensions with yuv420p, where libx264 refuses a width or height not
    // divisible by 2.
    return make("odd.mkv", {"-f", "lavfi", "-i", "testsrc=size=1279x719:rate=25:duration=1", "-c:v", "ffv1",
                            "-pix_fmt", "yuv420p"});
}

QString TestClips::audioOnlyWav()
{
    return make("tone.wav", {"-f", "lavfi", "-i", "sine=frequency=440:duration=1", "-c:a", "pcm_s16le"});
}

// rgbHex is six hex digits without a prefix, since "0x" is put before it. Colour and length are
// both in the file name, so the defaults give "solid-C83228-2s.mkv" and other values get files of
// their own.
QString TestClips::solidColourMkv(const QString &rgbHex, int seconds)
{
    return make(QStringLiteral("solid-%1-%2s.mkv").arg(rgbHex).arg(seconds),
                {"-f", "lavfi", "-i", QStringLiteral("color=c=0x%1:size=320x240:rate=25:duration=%2").arg(rgbHex).arg(seconds), "-vf",
                 "scale=out_color_matrix=bt709:out_range=tv,format=yuv420p", "-c:v", "ffv1"});
}

QString TestClips::patternStill()
{
    return make("pattern.png", {"-f", "lavfi", "-i", "testsrc2=size=1280x720:rate=1", "-frames:v", "1"});
}

// Looks the path up first, so a file is read only when it gets its address; later changes to it on
// disk are not served.
QString ClipServer::url(const QString &path)
{
    if (path.isEmpty())
        return {};
    if (const auto it = m_urls.constFind(path); it != m_urls.cend())
        return *it;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray data = file.readAll();
    // m_started turns true only when the start succeeds, so a failed start is tried again on the
    // next call.
    if (!m_started && !(m_started = m_server.start(HttpTestServer::ThreadMode::OwnThread)))
        return {};
    // The file name stays last: libVLC picks a demuxer by its extension.
    const QFileInfo info(path);
    // Entries are only ever added, so the count is a fresh number for each clip:
    // /clips/0/h264.mp4, then /clips/1/tone.wav. Equal file names from different folders therefore
    // do not collide.
    const QString route = QStringLiteral("/clips/%1/%2").arg(m_urls.size()).arg(info.fileName());
    static const QHash<QString, QByteArray> kTypes{{"mp4", "video/mp4"}, {"mkv", "video/x-matroska"},
                                                   {"wav", "audio/wav"}, {"ts", "video/mp2t"}, {"png", "image/png"}};
    const QByteArray type = kTypes.value(info.suffix().toLower(), "application/octet-stream");
    // The handler outlives this call, so it holds the bytes and the type by value.
    m_server.addRoute("GET", route,
                      [data, type](const HttpRequest &request) { return HttpResponse::ranged(request, data, type); });
    const QString address = m_server.url(route).toString();
    m_urls.insert(path, address);
    return address;
}

} // namespace orvanto::test
