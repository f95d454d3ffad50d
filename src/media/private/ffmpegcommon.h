#pragma once

// FFmpeg pieces shared by the probe, the frame grab and the two workers.
// Only the media area's sources (and its tests) include this header.

#include "media/ffmpeg.h"

#include <QImage>
#include <QList>
#include <QString>

#include <memory>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
}

namespace media {

// The protocols an address may use. Nested opens (HLS segments, https over
// tls over tcp) inherit the list.
inline constexpr char kNetworkProtocols[] =
    "http,https,tls,tcp,udp,rtp,srtp,rtmp,rtmps,rtmpt,rtmpts,rtmpe,rtmpte,srt,crypto,httpproxy";

// Interrupt callbacks: opaque points to the worker's std::atomic<int> cancel flag.
int cancelInterrupt(void *opaque);

struct FormatCloser {
    void operator()(AVFormatContext *ctx) const { avformat_close_input(&ctx); }
};
struct CodecFreer {
    void operator()(AVCodecContext *ctx) const { avcodec_free_context(&ctx); }
};
struct FrameFreer {
    void operator()(AVFrame *frame) const { av_frame_free(&frame); }
};
struct PacketFreer {
    void operator()(AVPacket *packet) const { av_packet_free(&packet); }
};
using FormatPtr = std::unique_ptr<AVFormatContext, FormatCloser>;
using CodecPtr = std::unique_ptr<AVCodecContext, CodecFreer>;
using FramePtr = std::unique_ptr<AVFrame, FrameFreer>;
using PacketPtr = std::unique_ptr<AVPacket, PacketFreer>;

// A context with the protocol whitelist (and the interrupt callback when
// given); null when allocation failed.
[[nodiscard]] AVFormatContext *allocInput(int (*interrupt)(void *) = nullptr, void *opaque = nullptr);
// avformat_open_input on a context from allocInput. FFmpeg frees the context
// when opening fails (ctx is then null); returns FFmpeg's code.
[[nodiscard]] int openInput(AVFormatContext *&ctx, const QString &url);

// The best video stream's decoder, opened with FFmpeg's own thread count.
struct VideoDecoder {
    CodecPtr codec;
    int streamIndex = -1;
    QString error;      // the fixed text or FFmpeg's, when codec is null
    const char *failure = nullptr; // which step failed: "no-video", "alloc" or "open"
};
[[nodiscard]] VideoDecoder openVideoDecoder(AVFormatContext *ctx);

// Seeks (backwards to a key frame) to positionMs unless it is 0 or less and
// decodes the first frame of the stream into frame. False when none came out.
[[nodiscard]] bool seekAndDecode(AVFormatContext *ctx, AVCodecContext *codec, int streamIndex,
                                 AVPacket *packet, AVFrame *frame, qint64 positionMs);

// The frame as Format_RGBA8888, at most maxWidth wide; null when it cannot be scaled.
[[nodiscard]] QImage toRgba(const AVFrame *frame, int maxWidth);

[[nodiscard]] ProbeResult probeWithDeadline(const QString &url, int deadlineMs);

// Report builders of the stream information worker.
[[nodiscard]] QString buildStreamReport(const AVFormatContext *ctx, const QString &url);
[[nodiscard]] QString dispositionText(int disposition);
[[nodiscard]] QString metadataText(const AVDictionary *dict, const QString &indent);
[[nodiscard]] QString cStringText(const char *text); // "?" for null

} // namespace media
