#include "player/engines/videoframe.h"
#include "player/engines/videogeometry.h"

#include <QColor>
#include <QPainter>
#include <QRegion>
#include <QtMath>

#include <atomic>

namespace player {

void CpuPicture::paint(QPainter &painter, const QSize &target, const QColor &background) const
{
    const QRect whole(QPoint(), target);
    if (image.isNull()) {
        painter.fillRect(whole, background);
        return;
    }
    // The picture is opaque and covers its box, so only the bars beside it
    // need the background: a fill of the whole target costs as much again as
    // the picture's copy at full screen. The hole is the largest whole
    // logical rectangle inside the box, so at a fractional ratio the fill
    // still reaches every device pixel the picture does not.
    const qreal dpr = key.dpr;
    const QRect hole(QPoint(qCeil(box.left() / dpr), qCeil(box.top() / dpr)),
                     QPoint(qFloor((box.right() + 1) / dpr) - 1, qFloor((box.bottom() + 1) / dpr) - 1));
    for (const QRect &bar : QRegion(whole).subtracted(QRegion(hole)))
        painter.fillRect(bar, background);
    painter.drawImage(QPointF(box.x() / dpr, box.y() / dpr), image);
}

namespace {

std::atomic<void (*)()> g_drawObserver{nullptr};

} // namespace

void CpuPictureDrawer::setDrawObserverForTests(void (*observer)())
{
    g_drawObserver.store(observer);
}

bool CpuPictureDrawer::needsFrame(const Nv12Layout &layout, const CpuPictureKey &key) const
{
    return !m_converter.isPreparedFor(key.uniforms) || m_converted.size() != QSize(layout.width, layout.height)
        || m_convertedSerial != key.serial;
}

void CpuPictureDrawer::draw(const uint8_t *frame, const Nv12Layout &layout, const CpuPictureKey &key,
                            CpuPicture &out)
{
    if (const auto observe = g_drawObserver.load())
        observe();
    out.key = key;
    const QSize frameSize(layout.width, layout.height);
    const bool convert = needsFrame(layout, key);
    m_converter.prepare(key.uniforms);
    if (convert) {
        if (m_converted.size() != frameSize)
            m_converted = QImage(frameSize, QImage::Format_RGB32);
        m_converter.convert(frame, layout, m_converted.bits(), m_converted.bytesPerLine());
        m_convertedSerial = key.serial;
    }
    const VideoLayout placed = layoutVideo(key.target, frameSize, key.sourceAspect, key.aspectOverride, key.crop);
    out.box = placed.box;
    if (placed.box.isEmpty()) {
        out.image = QImage();
        return;
    }
    if (out.image.size() != placed.box.size())
        out.image = QImage(placed.box.size(), QImage::Format_RGB32);
    out.image.setDevicePixelRatio(key.dpr);
    QPainter p(&out.image);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // In device pixels: the box's own origin is the image's.
    p.scale(1 / key.dpr, 1 / key.dpr);
    p.translate(-placed.box.topLeft());
    p.drawImage(placed.viewport, m_converted);
}

} // namespace player
