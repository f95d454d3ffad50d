/*
 * Opens an address, lets FFmpeg examine its streams and emits the text buildStreamReport makes of
 * them. run is one blocking pass whose every path emits ready once, with the input closed by then.
 * cancel sets the flag that both the interrupt callback and run read.
 */
#include "media/streaminfoworker.h"

#include "logger/logger.h"
#include "media/private/ffmpegcommon.h"

#include <QUrl>

namespace media {

StreamInfoWorker::StreamInfoWorker(const QString &url, QObject *parent)
    : QObject(parent)
    , m_url(url)
{
}

void StreamInfoWorker::cancel()
{
    m_cancelled.store(1);
}

void StreamInfoWorker::run()
{
    initFfmpeg();
    const QString shown = logger::redactUrl(QUrl(m_url));
    AVFormatContext *raw = allocInput(&cancelInterrupt, &m_cancelled);
    if (!raw) {
        qCWarning(logger::lcPlayer()).noquote() << QStringLiteral("stream info alloc context failed url=%1").arg(shown);
        emit ready(QString(), false);
        return;
    }
    const int rc = openInput(raw, m_url);
    FormatPtr ctx(raw);
    if (rc < 0) {
        qCWarning(logger::lcPlayer()).noquote()
            << QStringLiteral("stream info open failed url=%1 err=\"%2\"").arg(shown, ffmpegErrorText(rc));
        emit ready(QString(), false);
        return;
    }
    const int infoRc = avformat_find_stream_info(ctx.get(), nullptr);
    // Tested before infoRc, since an interrupted read can also come back as an error and must not
    // lead to a report.
    if (m_cancelled.load()) {
        ctx.reset();
        emit ready(QString(), false);
        return;
    }
    // Only logged: the context is still open and holds what was found so far, so a thinner report
    // goes out with true.
    if (infoRc < 0) {
        qCWarning(logger::lcPlayer()).noquote()
            << QStringLiteral("stream info find_stream_info degraded err=\"%1\"").arg(ffmpegErrorText(infoRc));
    }
    const QString report = buildStreamReport(ctx.get(), m_url);
    ctx.reset();
    emit ready(report, true);
}

} // namespace media
