/*
 * Opens a network address, plans one position per slice of its running time and decodes a picture
 * at each, sending it out as soon as it is ready. run does all the work in one blocking pass:
 * open, stream information, decoder, then the seek loop. Whichever way it ends, finished carries
 * the number of pictures delivered and the number asked for. cancel only sets an atomic flag,
 * which the interrupt callback gets to see during blocking input and run checks between steps.
 */
#include "media/scenesheetworker.h"

#include "logger/logger.h"
#include "media/private/ffmpegcommon.h"

#include <QList>
#include <QUrl>

#include <algorithm>
#include <numeric>

namespace media {

SceneSheetWorker::SceneSheetWorker(const QString &url, int count, int width, QObject *parent)
    : QObject(parent)
    , m_url(url)
    , m_count(std::max(count, 1))
    , m_width(width)
{
}

void SceneSheetWorker::cancel()
{
    m_cancelled.store(1);
}

void SceneSheetWorker::run()
{
    initFfmpeg();
    const QString shown = logger::redactUrl(QUrl(m_url));
    AVFormatContext *raw = allocInput(&cancelInterrupt, &m_cancelled);
    if (!raw) {
        qCWarning(logger::lcPlayer()).noquote() << QStringLiteral("scene sheet alloc fmt-context failed url=%1").arg(shown);
        emit finished(0, m_count);
        return;
    }
    int rc = openInput(raw, m_url);
    // Ownership is taken only after openInput, which nulls raw when opening fails; the error path
    // then has an empty pointer to destroy.
    FormatPtr ctx(raw);
    if (rc < 0) {
        qCWarning(logger::lcPlayer()).noquote()
            << QStringLiteral("scene sheet open failed url=%1 err=\"%2\"").arg(shown, ffmpegErrorText(rc));
        emit finished(0, m_count);
        return;
    }
    rc = avformat_find_stream_info(ctx.get(), nullptr);
    if (rc < 0) {
        qCWarning(logger::lcPlayer()).noquote()
            << QStringLiteral("scene sheet stream info failed url=%1 err=\"%2\"").arg(shown, ffmpegErrorText(rc));
        // The input is closed before finished goes out, so a receiver acting on the signal does
        // not meet a connection this run still holds.
        ctx.reset();
        emit finished(0, m_count);
        return;
    }
    if (m_cancelled.load()) {
        ctx.reset();
        emit finished(0, m_count);
        return;
    }
    VideoDecoder decoder = openVideoDecoder(ctx.get());
    if (!decoder.codec) {
        const char *failure = decoder.failure;
        if (qstrcmp(failure, "no-video") == 0)
            qCWarning(logger::lcPlayer()).noquote() << QStringLiteral("scene sheet no video stream url=%1").arg(shown);
        else if (qstrcmp(failure, "alloc") == 0)
            qCWarning(logger::lcPlayer()).noquote()
                << QStringLiteral("scene sheet alloc codec-context failed url=%1").arg(shown);
        else
            qCWarning(logger::lcPlayer()).noquote()
                << QStringLiteral("scene sheet codec open failed url=%1 err=\"%2\"").arg(shown, decoder.error);
        ctx.reset();
        emit finished(0, m_count);
        return;
    }
    // FFmpeg gives microseconds: 5400000000 becomes 5400000 ms. An unknown duration is negative
    // and becomes 0, for which spreadPositions assumes 600000 ms.
    const qint64 durationMs = ctx->duration >= 1 ? ctx->duration / 1000 : 0;
    const QList<qint64> planned = spreadPositions(durationMs, m_count);
    emit started(m_count, durationMs);

    FramePtr frame(av_frame_alloc());
    PacketPtr packet(av_packet_alloc());
    const AVRational timeBase = ctx->streams[decoder.streamIndex]->time_base;
    // Slice indexes sorted by position, so the seeks run forwards in time while the signals still
    // carry the slice index; equal positions keep slice order.
    QList<int> order(planned.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return planned[a] < planned[b]; });
    int okCount = 0;
    for (const int index : std::as_const(order)) {
        // A failed frame or packet allocation also ends the loop here, and finished then reports 0
        // pictures.
        if (m_cancelled.load() || !frame || !packet)
            break;
        const qint64 position = planned[index];
        if (!seekAndDecode(ctx.get(), decoder.codec.get(), decoder.streamIndex, packet.get(), frame.get(), position)) {
            emit frameFailed(index, position);
            continue;
        }
        const QImage image = toRgba(frame.get(), m_width);
        qint64 reported = position;
        // The decoded frame can lie off the planned position, so its own timestamp is reported
        // when it has one: 180000 in a 1/90000 time base gives 2000 ms.
        if (frame->best_effort_timestamp != AV_NOPTS_VALUE && timeBase.den > 0)
            reported = av_rescale_q(frame->best_effort_timestamp, timeBase, AVRational{1, 1000});
        // Must come after the timestamp was read, because unref resets the frame's fields.
        av_frame_unref(frame.get());
        if (image.isNull()) {
            emit frameFailed(index, position);
            continue;
        }
        ++okCount;
        emit frameReady(index, reported, image);
    }
    frame.reset();
    packet.reset();
    decoder.codec.reset();
    ctx.reset();
    emit finished(okCount, m_count);
}

} // namespace media
