/*
 * Turns raw stream numbers into the short texts of the information card, with a dash wherever a
 * value is missing. The two list builders at the end pick the tracks or the snapshot apart and
 * hand the numbers to the single-value formatters. Their lists are positional and keep the same
 * length when there is no data, so a caller can match entry to row by index.
 */
#include "player/overlays/streaminfovalues.h"

#include <QCoreApplication>

#include <cmath>
#include <cstdlib>
#include <numeric>

namespace player {

namespace {

const QString kDash = QStringLiteral("-");

// The result points into the caller's list, so use it only while that list is alive and unchanged;
// null means no track of that type.
const TrackInfo *firstOfType(const StreamTracks &tracks, int type)
{
    for (const TrackInfo &t : tracks)
        if (t.type == type)
            return &t;
    return nullptr;
}

} // namespace

QString streamTypeText(int type)
{
    switch (type) {
    case 0: return QCoreApplication::translate("player::StreamInfoOverlay", "Live");
    case 1: return QCoreApplication::translate("player::StreamInfoOverlay", "Movie");
    case 2: return QCoreApplication::translate("player::StreamInfoOverlay", "Series");
    case 3: return QCoreApplication::translate("player::StreamInfoOverlay", "Timeshift");
    default: return kDash;
    }
}

QString formatBitrate(float value)
{
    // Written as a negated comparison so that NaN, which fails every comparison, also ends as a
    // dash.
    if (!(value > 0))
        return kDash;
    // 0.1 gives 800 kbps, while 0.6 gives 4800 and is shown as "4.8 Mbps".
    const double kbps = double(value) * 8000.0;
    if (kbps >= 1000.0)
        return QString::number(kbps / 1000.0, 'f', 1) + QStringLiteral(" Mbps");
    return QString::number(std::llround(kbps)) + QStringLiteral(" kbps");
}

QString formatDataSize(qint64 bytes)
{
    if (bytes <= 0)
        return kDash;
    // 1572864 bytes are 1.5 MiB; below one MiB the value is rounded to whole KiB, so 1536 bytes
    // read "2 KiB".
    const double mib = double(bytes) / 1048576.0;
    if (mib >= 1024.0)
        return QString::number(mib / 1024.0, 'f', 2) + QStringLiteral(" GiB");
    if (mib >= 1.0)
        return QString::number(mib, 'f', 1) + QStringLiteral(" MiB");
    return QString::number(std::llround(double(bytes) / 1024.0)) + QStringLiteral(" KiB");
}

QString formatFrameRate(int num, int den)
{
    if (num < 1 || den < 1)
        return kDash;
    QString text = QString::number(double(num) / double(den), 'f', 2);
    // Zeros go first, then a bare point: 25/1 runs "25.00", "25.", "25". The loop stops at the
    // point, so the zero of "30." survives.
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    return text + QStringLiteral(" FPS");
}

QString formatAspectRatio(const TrackInfo &track)
{
    if (track.width < 1 || track.height < 1)
        return kDash;
    // 64-bit products avoid overflow, and a sample aspect term below 1 counts as 1. For 720x576
    // with 64:45 this is 46080 by 25920, which the divisor 2880 reduces to 16:9.
    const qint64 a = qint64(track.width) * qint64(std::max(track.sarNum, 1));
    const qint64 b = qint64(track.height) * qint64(std::max(track.sarDen, 1));
    const qint64 g = std::max<qint64>(std::gcd(a, b), 1);
    return QStringLiteral("%1:%2").arg(a / g).arg(b / g);
}

QString formatChannels(int channels)
{
    switch (channels) {
    case 0: return kDash;
    case 1: return QCoreApplication::translate("player::StreamInfoOverlay", "Mono");
    case 2: return QCoreApplication::translate("player::StreamInfoOverlay", "Stereo");
    case 6: return QStringLiteral("5.1");
    case 8: return QStringLiteral("7.1");
    default: return QCoreApplication::translate("player::StreamInfoOverlay", "%1 ch").arg(channels);
    }
}

QString formatSampleRate(int hertz)
{
    if (hertz <= 0)
        return kDash;
    // Whole kilohertz drop the decimal: 48000 gives "48", 44100 gives "44.1".
    const QString number = hertz % 1000 == 0 ? QString::number(hertz / 1000)
                                              : QString::number(double(hertz) / 1000.0, 'f', 1);
    return number + QStringLiteral(" kHz");
}

QString formatResolution(int width, int height)
{
    if (width < 1 || height < 1)
        return kDash;
    return QStringLiteral("%1x%2").arg(width).arg(height);
}

QString formatBufferPercent(float percent)
{
    // Rounding NaN or infinity to an integer has no defined result, so both count as 0 here.
    const double p = std::isfinite(percent) ? double(percent) : 0.0;
    return QString::number(std::clamp<long long>(std::llround(p), 0, 100)) + QLatin1Char('%');
}

QStringList trackDetailTexts(const StreamTracks &tracks)
{
    QStringList out;
    out.reserve(kTrackDetailRows);
    if (const TrackInfo *v = firstOfType(tracks, 1))
        out << formatResolution(v->width, v->height) << formatAspectRatio(*v)
            << formatFrameRate(v->frameRateNum, v->frameRateDen) << v->codec;
    else
        out << kDash << kDash << kDash << kDash;
    // Type 0 is audio and 1 is video. Each branch without a track adds as many dashes as the other
    // adds texts, so later rows never shift.
    if (const TrackInfo *a = firstOfType(tracks, 0))
        out << a->codec << formatChannels(a->channels) << formatSampleRate(a->sampleRate);
    else
        out << kDash << kDash << kDash;
    return out;
}

QStringList statsTexts(const StatsSnapshot &s)
{
    if (!s.valid)
        return QStringList(kStatsRows, kDash);
    // Zero counters read "0", unlike a zero bitrate or data size, which becomes a dash.
    return {formatBitrate(s.inputBitrate),
            formatBitrate(s.demuxBitrate),
            formatBufferPercent(s.bufferingPercent),
            QString::number(s.lostPictures),
            QString::number(s.displayedPictures),
            QString::number(s.lostAudioBuffers),
            QCoreApplication::translate("player::StreamInfoOverlay", "%1 corr · %2 disc")
                .arg(s.demuxCorrupted)
                .arg(s.demuxDiscontinuity),
            QCoreApplication::translate("player::StreamInfoOverlay", "v %1 / a %2")
                .arg(s.decodedVideo)
                .arg(s.decodedAudio),
            formatDataSize(s.readBytes)};
}

} // namespace player
