#include "clips.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QMutex>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace orvanto::test {

namespace {

QStringList recipe(const QString &name)
{
    if (name == QLatin1String("ramp.mp4"))
        return {"-f", "lavfi", "-i", "nullsrc=s=160x90:r=25:d=6,format=yuv420p,geq=lum='T*40':cb=128:cr=128",
                "-f", "lavfi", "-i", "sine=frequency=440:duration=6",
                "-c:v", "libx264", "-preset", "ultrafast", "-g", "25", "-keyint_min", "25", "-sc_threshold", "0",
                "-pix_fmt", "yuv420p", "-c:a", "aac", "-shortest",
                "-metadata", "title=Ramp clip", "-metadata:s:a:0", "language=eng"};
    if (name == QLatin1String("audio.m4a"))
        return {"-f", "lavfi", "-i", "sine=frequency=440:duration=2", "-c:a", "aac"};
    if (name == QLatin1String("hd.mp4"))
        return {"-f", "lavfi", "-i", "color=c=blue:s=1920x1080:r=5:d=1",
                "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p"};
    if (name == QLatin1String("thin.mkv"))
        return {"-f", "lavfi", "-i", "color=c=red:s=64x2:r=5:d=1,format=rgb24,crop=64:1:0:0", "-c:v", "ffv1", "-pix_fmt", "bgr0"};
    if (name == QLatin1String("sar.mkv"))
        return {"-f", "lavfi", "-i", "color=c=gray:s=720x576:r=25:d=1,setsar=64/45", "-c:v", "mpeg4"};
    if (name == QLatin1String("prog.ts"))
        return {"-f", "lavfi", "-i", "testsrc=s=160x90:r=25:d=3", "-f", "lavfi", "-i", "sine=duration=3",
                "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p", "-c:a", "mp2", "-shortest"};
    return {};
}

QTemporaryDir &folder()
{
    static QTemporaryDir dir;
    return dir;
}

} // namespace

QString clipPath(const QString &name)
{
    static QMutex mutex;
    static QHash<QString, QString> made;
    QMutexLocker lock(&mutex);
    if (made.contains(name))
        return made.value(name);
    const QStringList args = recipe(name);
    const QString path = folder().filePath(name);
    QString result;
    if (!args.isEmpty()) {
        QProcess ffmpeg;
        ffmpeg.setProcessChannelMode(QProcess::MergedChannels);
        ffmpeg.start(QStringLiteral("ffmpeg"), QStringList{"-hide_banner", "-loglevel", "error", "-y"} + args + QStringList{path});
        if (ffmpeg.waitForFinished(60000) && ffmpeg.exitStatus() == QProcess::NormalExit && ffmpeg.exitCode() == 0)
            result = path;
        else
            qWarning("ffmpeg could not make %s: %s", qPrintable(name), ffmpeg.readAll().constData());
    }
    made.insert(name, result);
    return result;
}

QByteArray clipBytes(const QString &name)
{
    const QString path = clipPath(name);
    if (path.isEmpty())
        return {};
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

HttpResponse fileResponse(const HttpRequest &request, const QByteArray &data, const QByteArray &contentType)
{
    return HttpResponse::ranged(request, data, contentType);
}

void serveClips(HttpTestServer &server)
{
    server.addRoute("GET", "/", [](const HttpRequest &request) {
        const QString name = request.path.mid(1);
        if (name.startsWith(QLatin1String("live/"))) {
            const QByteArray data = clipBytes(name.mid(5));
            return data.isEmpty() ? HttpResponse::withStatus(404) : HttpResponse::ok(data, "video/mp2t").withChunked();
        }
        const QByteArray data = clipBytes(name);
        return data.isEmpty() ? HttpResponse::withStatus(404) : fileResponse(request, data);
    }, HttpMatch::Prefix);
}

double meanRed(const QImage &image)
{
    const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
    if (rgba.isNull())
        return -1;
    double sum = 0;
    for (int y = 0; y < rgba.height(); ++y) {
        const uchar *row = rgba.constScanLine(y);
        for (int x = 0; x < rgba.width(); ++x)
            sum += row[x * 4];
    }
    return sum / (double(rgba.width()) * rgba.height());
}

} // namespace orvanto::test
