#pragma once

#include <QImage>
#include <QList>
#include <QString>

// Stream analysis with FFmpeg besides playback. Every call blocks on network
// input and may run on any thread; each opens its own input. Only network
// protocols are opened (http, https, rtmp, udp...): addresses come from
// playlists, so file:, concat: and the like are refused.
namespace media {

struct ProbeResult {
    bool ok = false;          // opened and its stream information read
    QString error;            // FFmpeg's text of the failure
    QString container;        // the input format's long name
    qint64 durationMs = -1;   // -1 when the container does not tell (live)
    qint64 bitrate = 0;       // bits per second, 0 when unknown
    bool hasVideo = false;
    QString videoCodec;       // first video stream
    int width = 0;
    int height = 0;
    double fps = 0;           // average frame rate, 0 when unknown
    QString pixelFormat;
    bool hasAudio = false;
    QString audioCodec;       // first audio stream
    int channels = 0;
    int sampleRate = 0;       // Hz
    int videoStreams = 0;
    int audioStreams = 0;
    int subtitleStreams = 0;
};

struct FrameGrab {
    bool ok = false;
    QString error;  // empty when ok
    QImage image;   // Format_RGBA8888, null when not ok
};

// One-time process set-up (log level, log bridge, network); any thread, any number of times.
void initFfmpeg();

// Gives up 15 s after it began opening.
[[nodiscard]] ProbeResult probe(const QString &url);

// One entry per position, in the caller's order. Each is the first frame at or
// after the key frame before the position, at most maxWidth wide (0 or less:
// the frame's own size; never enlarged). No deadline.
[[nodiscard]] QList<FrameGrab> grabFrames(const QString &url, const QList<qint64> &positionsMs, int maxWidth);

[[nodiscard]] QString ffmpegErrorText(int errorCode);

// Positions spread over a running time (600000 ms when it is below 1): one at
// a random point of each of count equal slices, in slice order.
[[nodiscard]] QList<qint64> spreadPositions(qint64 durationMs, int count);


} // namespace media
