/*
 * Opens media addresses through FFmpeg, either to report what streams they hold or to take still
 * pictures at chosen positions. Both jobs run initFfmpeg first, then allocInput, openInput and
 * stream analysis, and only then look at single streams. Probing ends there and runs against a
 * deadline; frame grabbing goes on to open a video decoder, then seeks, decodes and converts to
 * RGBA for each position. Failures come back as text inside the results, and addresses are masked
 * before they are logged. FFmpeg's log level and callback are shared by the whole process.
 */
#include "media/ffmpeg.h"

#include "logger/logger.h"
#include "media/private/ffmpegcommon.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QUrl>

#include <algorithm>
#include <atomic>
#include <cstdarg>
#include <mutex>
#include <numeric>

extern "C" {
#include <libavutil/error.h>
#include <libavutil/imgutils.h>
#include <libavutil/log.h>
#include <libavutil/pixdesc.h>
#include <libswscale/swscale.h>
}

namespace media {

namespace {

constexpr int kProbeDeadlineMs = 15000;
constexpr qint64 kNoDurationSpanMs = 600000;

QString redacted(const QString &url)
{
    return logger::redactUrl(QUrl(url));
}

// Replaces FFmpeg's default callback, so the level test that one makes has to be repeated here.
// FFmpeg may call this from its own threads, hence no state is kept between calls. Text beyond the
// buffer is cut off.
void ffmpegLogCallback(void *avcl, int level, const char *fmt, va_list args)
{
    if (level > av_log_get_level())
        return;
    char buffer[1024];
    int printPrefix = 1;
    va_list copy;
    // Formatting uses up a va_list, so it works on a copy and the caller's args stay usable.
    va_copy(copy, args);
    av_log_format_line2(avcl, level, fmt, copy, buffer, sizeof buffer, &printPrefix);
    va_end(copy);
    const QString text = QString::fromUtf8(buffer).trimmed();
    if (text.isEmpty())
        return;
    // FFmpeg names addresses in its own lines ("Opening 'http://...' for reading").
    const QString message = QStringLiteral("ffmpeg %1").arg(logger::redactText(text));
    // Lower numbers are more severe in FFmpeg, so this takes errors as well as warnings. While the
    // level set by initFfmpeg stands, the debug branch gets nothing.
    if (level <= AV_LOG_WARNING)
        qCWarning(logger::lcPlayer()).noquote() << message;
    else
        qCDebug(logger::lcPlayer()).noquote() << message;
}

// FFmpeg keeps only a bare pointer to this, so it must outlive the context it is attached to.
struct Deadline {
    QElapsedTimer timer;
    qint64 limitMs = 0;
};

// FFmpeg polls this during blocking input calls, and a non-zero answer makes them give up. With a
// limit of 15000 ms, 15000 elapsed still goes on and 15001 aborts.
int deadlineInterrupt(void *opaque)
{
    const auto *deadline = static_cast<const Deadline *>(opaque);
    return deadline->timer.elapsed() > deadline->limitMs ? 1 : 0;
}

// Looks up the codec's descriptor, not a decoder, so a codec this FFmpeg build cannot decode still
// gets its name. An unknown id gives an empty string.
QString codecName(AVCodecID id)
{
    const AVCodecDescriptor *descriptor = avcodec_descriptor_get(id);
    return descriptor && descriptor->name ? QString::fromUtf8(descriptor->name) : QString();
}

// For failures that come before any decoding: each requested position gets the same error.
void fillAll(QList<FrameGrab> &grabs, const QString &error)
{
    for (FrameGrab &grab : grabs)
        grab.error = error;
}

} // namespace

// Concurrent first callers wait until the one running the setup is done. allocInput and openInput
// do not call this themselves.
void initFfmpeg()
{
    static std::once_flag once;
    std::call_once(once, [] {
        av_log_set_level(AV_LOG_WARNING);
        av_log_set_callback(&ffmpegLogCallback);
        avformat_network_init();
    });
}

QString ffmpegErrorText(int errorCode)
{
    char buffer[256] = {};
    av_strerror(errorCode, buffer, sizeof buffer);
    return QString::fromUtf8(buffer);
}

// The opaque pointer must be a std::atomic<int> that outlives the context. Another thread can set
// it to any non-zero value to break off a blocking call.
int cancelInterrupt(void *opaque)
{
    return static_cast<const std::atomic<int> *>(opaque)->load() != 0 ? 1 : 0;
}

// Returns null when out of memory. The whitelist and the interrupt must be in place before
// openInput, because opening already connects and may block. The caller owns the context until it
// hands it to openInput.
AVFormatContext *allocInput(int (*interrupt)(void *), void *opaque)
{
    AVFormatContext *ctx = avformat_alloc_context();
    if (!ctx)
        return nullptr;
    // Addresses come from playlists: a file: or concat: one must not read local files.
    ctx->protocol_whitelist = av_strdup(kNetworkProtocols);
    if (!ctx->protocol_whitelist) {
        avformat_free_context(ctx);
        return nullptr;
    }
    // The whitelist is a heap copy because the context frees it along with itself.
    if (interrupt) {
        ctx->interrupt_callback.callback = interrupt;
        ctx->interrupt_callback.opaque = opaque;
    }
    return ctx;
}

// On failure FFmpeg frees the context and sets ctx to null, which is why it is passed by
// reference. Callers wrap the pointer in a FormatPtr only after this call; an earlier wrapper
// would free it a second time.
int openInput(AVFormatContext *&ctx, const QString &url)
{
    return avformat_open_input(&ctx, url.toUtf8().constData(), nullptr, nullptr);
}

// The codec is set only on success. Otherwise error holds text to show and failure a short fixed
// word that callers can compare.
VideoDecoder openVideoDecoder(AVFormatContext *ctx)
{
    VideoDecoder result;
    const AVCodec *decoder = nullptr;
    const int index = av_find_best_stream(ctx, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    // FFmpeg passes over streams it has no decoder for, so "no-video" also covers a video stream
    // in an unsupported codec.
    if (index < 0 || !decoder) {
        result.error = QStringLiteral("no video stream");
        result.failure = "no-video";
        return result;
    }
    CodecPtr codec(avcodec_alloc_context3(decoder));
    if (!codec) {
        result.error = QStringLiteral("alloc codec context failed");
        result.failure = "alloc";
        return result;
    }
    int rc = avcodec_parameters_to_context(codec.get(), ctx->streams[index]->codecpar);
    if (rc >= 0) {
        // Zero lets FFmpeg choose the number of threads; it has to be set before the codec is
        // opened.
        codec->thread_count = 0;
        rc = avcodec_open2(codec.get(), decoder, nullptr);
    }
    if (rc < 0) {
        result.error = ffmpegErrorText(rc);
        result.failure = "open";
        return result;
    }
    result.codec = std::move(codec);
    result.streamIndex = index;
    return result;
}

// Yields the first frame the decoder gives after the seek. The seek lands on a key frame at or
// before the position, so the picture may be somewhat earlier than asked for. A position of 0 does
// not seek and reads on from where the input stands.
bool seekAndDecode(AVFormatContext *ctx, AVCodecContext *codec, int streamIndex, AVPacket *packet,
                   AVFrame *frame, qint64 positionMs)
{
    const AVStream *stream = ctx->streams[streamIndex];
    if (positionMs > 0 && stream->time_base.den > 0) {
        // Seeking counts in the stream's own time base: 2000 ms at 1/90000 is 180000.
        const int64_t target = av_rescale_q(positionMs, AVRational{1, 1000}, stream->time_base);
        av_seek_frame(ctx, streamIndex, target, AVSEEK_FLAG_BACKWARD);
        // Without the flush the decoder could hand out frames buffered from the previous position.
        // It also makes a decoder usable again after an earlier call drained it.
        avcodec_flush_buffers(codec);
    }
    while (av_read_frame(ctx, packet) >= 0) {
        if (packet->stream_index != streamIndex) {
            av_packet_unref(packet);
            continue;
        }
        avcodec_send_packet(codec, packet);
        // The decoder holds its own reference to the data, so the packet can be released at once
        // for the next read.
        av_packet_unref(packet);
        if (avcodec_receive_frame(codec, frame) == 0)
            return true;
    }
    // A null packet starts draining: decoders that delay output may still hold a frame when the
    // input ends, as in very short clips.
    avcodec_send_packet(codec, nullptr);
    return avcodec_receive_frame(codec, frame) == 0;
}

// Scales down to maxWidth but never up; zero or less keeps the size. The result owns its pixels. A
// null image means an empty frame or a failed conversion.
QImage toRgba(const AVFrame *frame, int maxWidth)
{
    if (frame->width < 1 || frame->height < 1)
        return {};
    int width = frame->width;
    int height = frame->height;
    if (maxWidth > 0 && maxWidth < frame->width) {
        width = maxWidth;
        // 1920x1080 at maxWidth 320 gives 1080 * 320 / 1920 = 180. A very flat frame would round
        // to 0, so at least one row is kept.
        height = std::max(1, int(qint64(frame->height) * maxWidth / frame->width));
    }
    SwsContext *sws = sws_getContext(frame->width, frame->height, AVPixelFormat(frame->format), width, height,
                                     AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!sws)
        return {};
    QImage image(width, height, QImage::Format_RGBA8888);
    if (image.isNull()) {
        sws_freeContext(sws);
        return {};
    }
    uint8_t *planes[4] = {image.bits(), nullptr, nullptr, nullptr};
    const int strides[4] = {int(image.bytesPerLine()), 0, 0, 0};
    sws_scale(sws, frame->data, frame->linesize, 0, frame->height, planes, strides);
    sws_freeContext(sws);
    return image;
}

// Cuts the span into count equal slices and picks a random point in each, so the result is
// ascending. For 100000 ms and 4, the third position is 50000 plus 0 to 24999. An unknown duration
// is treated as ten minutes.
QList<qint64> spreadPositions(qint64 durationMs, int count)
{
    QList<qint64> positions;
    if (count <= 0)
        return positions;
    const qint64 span = durationMs >= 1 ? durationMs : kNoDurationSpanMs;
    // With more positions than milliseconds the slice rounds to 0; a bound of 1 then makes the
    // random part 0.
    const qint64 bound = std::max<qint64>(1, span / count);
    positions.reserve(count);
    for (int i = 0; i < count; ++i)
        positions.append(qint64(i) * span / count + QRandomGenerator::global()->bounded(bound));
    return positions;
}

ProbeResult probe(const QString &url)
{
    return probeWithDeadline(url, kProbeDeadlineMs);
}

// One deadline covers opening and stream analysis together. It is declared before the FormatPtr
// and so is destroyed after it, since closing the input may still poll the interrupt.
ProbeResult probeWithDeadline(const QString &url, int deadlineMs)
{
    initFfmpeg();
    ProbeResult result;
    Deadline deadline;
    deadline.limitMs = deadlineMs;
    AVFormatContext *raw = allocInput(&deadlineInterrupt, &deadline);
    if (!raw) {
        result.error = QStringLiteral("avformat_alloc_context failed");
        qCWarning(logger::lcPlayer()).noquote()
            << QStringLiteral("media probe alloc context failed url=%1").arg(redacted(url));
        return result;
    }
    deadline.timer.start();
    int rc = openInput(raw, url);
    FormatPtr ctx(raw);
    if (rc < 0) {
        result.error = ffmpegErrorText(rc);
        qCWarning(logger::lcPlayer()).noquote()
            << QStringLiteral("media probe open failed url=%1 err=\"%2\"").arg(redacted(url), result.error);
        return result;
    }
    rc = avformat_find_stream_info(ctx.get(), nullptr);
    if (rc < 0) {
        result.error = ffmpegErrorText(rc);
        qCWarning(logger::lcPlayer()).noquote()
            << QStringLiteral("media probe stream info failed url=%1 err=\"%2\"").arg(redacted(url), result.error);
        return result;
    }
    if (ctx->iformat && ctx->iformat->long_name)
        result.container = QString::fromUtf8(ctx->iformat->long_name);
    // FFmpeg counts microseconds here, and an unknown duration is negative, so it fails the test.
    if (ctx->duration > 0)
        result.durationMs = ctx->duration / 1000;
    if (ctx->bit_rate > 0)
        result.bitrate = ctx->bit_rate;
    for (unsigned i = 0; i < ctx->nb_streams; ++i) {
        const AVStream *stream = ctx->streams[i];
        const AVCodecParameters *par = stream->codecpar;
        switch (par->codec_type) {
        case AVMEDIA_TYPE_VIDEO:
            // Details come from the first stream of a kind; later ones are only counted.
            if (result.videoStreams++ == 0) {
                result.hasVideo = true;
                result.videoCodec = codecName(par->codec_id);
                result.width = par->width;
                result.height = par->height;
                if (const char *name = av_get_pix_fmt_name(AVPixelFormat(par->format)))
                    result.pixelFormat = QString::fromUtf8(name);
                // An unknown rate is 0/0, which must not be divided.
                if (stream->avg_frame_rate.den > 0)
                    result.fps = av_q2d(stream->avg_frame_rate);
            }
            break;
        case AVMEDIA_TYPE_AUDIO:
            if (result.audioStreams++ == 0) {
                result.hasAudio = true;
                result.audioCodec = codecName(par->codec_id);
                result.channels = par->ch_layout.nb_channels;
                result.sampleRate = par->sample_rate;
            }
            break;
        case AVMEDIA_TYPE_SUBTITLE:
            ++result.subtitleStreams;
            break;
        default:
            break;
        }
    }
    result.ok = true;
    return result;
}

// The result has one entry per position, in the caller's order, each with its own image or error.
QList<FrameGrab> grabFrames(const QString &url, const QList<qint64> &positionsMs, int maxWidth)
{
    initFfmpeg();
    QList<FrameGrab> grabs(positionsMs.size());
    if (positionsMs.isEmpty())
        return grabs;
    AVFormatContext *raw = allocInput();
    if (!raw) {
        fillAll(grabs, QStringLiteral("avformat_alloc_context failed"));
        return grabs;
    }
    int rc = openInput(raw, url);
    FormatPtr ctx(raw);
    if (rc < 0) {
        qCWarning(logger::lcPlayer()).noquote() << QStringLiteral("frame grab open failed url=%1").arg(redacted(url));
        fillAll(grabs, ffmpegErrorText(rc));
        return grabs;
    }
    rc = avformat_find_stream_info(ctx.get(), nullptr);
    if (rc < 0) {
        qCWarning(logger::lcPlayer()).noquote() << QStringLiteral("frame grab find failed url=%1").arg(redacted(url));
        fillAll(grabs, ffmpegErrorText(rc));
        return grabs;
    }
    VideoDecoder decoder = openVideoDecoder(ctx.get());
    if (!decoder.codec) {
        const bool noVideo = qstrcmp(decoder.failure, "no-video") == 0;
        qCWarning(logger::lcPlayer()).noquote()
            << (noVideo ? QStringLiteral("frame grab no-video failed url=%1")
                        : QStringLiteral("frame grab codec failed url=%1"))
                   .arg(redacted(url));
        fillAll(grabs, decoder.error);
        return grabs;
    }
    FramePtr frame(av_frame_alloc());
    PacketPtr packet(av_packet_alloc());
    if (!frame || !packet) {
        fillAll(grabs, QStringLiteral("no frame decoded"));
        return grabs;
    }
    // Forwards through the input: ascending positions, equal ones in list order.
    QList<int> order(positionsMs.size());
    // Sorts indices, not positions, so each picture lands in the caller's slot: {9000, 0, 5000} is
    // visited as 1, 2, 0. Position 0 does not seek, so it has to come before any seek has moved
    // the input.
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return positionsMs[a] < positionsMs[b]; });
    for (const int index : std::as_const(order)) {
        FrameGrab &grab = grabs[index];
        if (!seekAndDecode(ctx.get(), decoder.codec.get(), decoder.streamIndex, packet.get(), frame.get(),
                           positionsMs[index])) {
            // A position that fails leaves the others to be tried.
            grab.error = QStringLiteral("no frame decoded");
            continue;
        }
        grab.image = toRgba(frame.get(), maxWidth);
        av_frame_unref(frame.get());
        if (grab.image.isNull()) {
            grab.error = QStringLiteral("sws context failed");
            continue;
        }
        grab.ok = true;
    }
    return grabs;
}

} // namespace media
