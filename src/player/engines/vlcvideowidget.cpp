#include "player/engines/vlcvideowidget.h"

#include "logger/logger.h"
#include "player/engines/openglinfo.h"
#include "player/engines/private/glvideoview.h"
#include "player/engines/private/videobackground.h"
#include "player/engines/videoframe.h"
#include "player/engines/videogeometry.h"
#include "player/engines/videooutput.h"
#include "settings/keys/render.h"

#include <QCoreApplication>
#include <QMutexLocker>
#include <QPainter>
#include <QResizeEvent>
#include <QSettings>

#include <atomic>

namespace player {

namespace {

std::atomic<bool> g_glDisabled{false};
std::atomic<bool> g_softwareGlAllowed{false};

// Whether pictures go through OpenGL, decided from what the process's OpenGL
// reported once. Not on a software renderer: there the OpenGL child makes Qt
// compose the whole window through it on every picture, with the GUI thread
// waiting on the renderer's threads, which costs far more than converting the
// picture on the CPU and flushing the window plainly.
bool videoThroughOpenGL()
{
    if (g_glDisabled.load())
        return false;
    const OpenGLInfo &gl = openGLInfo();
    return gl.available && (!gl.software || g_softwareGlAllowed.load());
}

} // namespace

QString rhiBackendName()
{
    return videoThroughOpenGL() ? QStringLiteral("OpenGL") : QStringLiteral("Software");
}

void VlcVideoWidget::setOpenGLDisabledForTests(bool disabled)
{
    g_glDisabled.store(disabled);
}

void VlcVideoWidget::setSoftwareRendererAllowedForTests(bool allowed)
{
    g_softwareGlAllowed.store(allowed);
}

VlcVideoWidget::VlcVideoWidget(QWidget *parent)
    : QWidget(parent), m_drawer(std::make_unique<CpuPictureDrawer>()), m_drawn(std::make_unique<CpuPicture>())
{
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The frame callbacks post through the application object with a guarded
    // pointer copied from here, so a frame that outlives us is dropped.
    QPointer<VlcVideoWidget> guard(this);
    m_store = std::make_shared<VideoFrameStore>([guard] {
        if (QCoreApplication *app = QCoreApplication::instance()) {
            QMetaObject::invokeMethod(
                app, [guard] {
                    if (VlcVideoWidget *w = guard.data())
                        w->onFrameDisplayed();
                },
                Qt::QueuedConnection);
        }
    });
    m_glChosen = videoThroughOpenGL();
    QMutexLocker lock(&m_store->mutex);
    m_store->drawsOnCpu = !m_glChosen;
}

// Made with the first picture, not with the widget: one OpenGL child turns
// the whole top-level window to OpenGL composition, and with a software
// renderer every repaint of the window (a sync's progress, a list) then
// waits on the renderer's threads. A window that never plays keeps Qt's
// plain flush.
void VlcVideoWidget::ensureGlView()
{
    if (!m_glChosen || m_gl)
        return;
    m_gl = new GlVideoView(m_store, this);
    m_gl->setMouseTracking(true);
    m_gl->setGeometry(rect());
    m_gl->show();
    qCDebug(logger::lcPlayer()).noquote() << "opengl view made at the first picture";
}

VlcVideoWidget::~VlcVideoWidget()
{
    detachController();
}

void VlcVideoWidget::attachController(VideoOutputSource *controller)
{
    m_controller = controller;
    m_controllerObject = controller ? controller->videoOutputObject() : nullptr;
    if (m_attached || !controller)
        return;
    libvlc_media_player_t *mp = controller->videoOutputPlayer();
    const auto setCallbacks = controller->videoSetCallbacks();
    const auto setFormatCallbacks = controller->videoSetFormatCallbacks();
    if (!mp || !setCallbacks || !setFormatCallbacks)
        return;
    setFormatCallbacks(mp, &VideoFrameStore::formatSetup, &VideoFrameStore::formatCleanup);
    setCallbacks(mp, &VideoFrameStore::lockFrame, nullptr, &VideoFrameStore::displayFrame, m_store.get());
    // The controller keeps the buffers alive until its player has stopped, in
    // case this widget goes first while a video output still writes into them.
    controller->keepAlive(m_store);
    m_attached = true;
    applyColorSettings();
    qCDebug(logger::lcPlayer()).noquote() << "render attached";
}

void VlcVideoWidget::detachController()
{
    if (!m_attached)
        return;
    m_attached = false;
    if (!m_controllerObject)
        return;
    VideoOutputSource *controller = m_controller;
    if (libvlc_media_player_t *mp = controller->videoOutputPlayer()) {
        if (const auto setCallbacks = controller->videoSetCallbacks())
            setCallbacks(mp, nullptr, nullptr, nullptr, nullptr);
        if (const auto setFormatCallbacks = controller->videoSetFormatCallbacks())
            setFormatCallbacks(mp, nullptr, nullptr);
    }
    qCDebug(logger::lcPlayer()).noquote() << "render detached";
}

void VlcVideoWidget::repaintPicture()
{
    changed();
}

void VlcVideoWidget::changed()
{
    if (m_gl)
        m_gl->update();
    else
        update();
}

void VlcVideoWidget::applyColorSettings()
{
    QSettings s;
    const QString space = s.value(QLatin1String(settings::render::kColorSpace),
                                  QLatin1String(settings::render::kColorSpaceDefault)).toString();
    const QString range = s.value(QLatin1String(settings::render::kColorRange)).toString();
    {
        QMutexLocker lock(&m_store->mutex);
        m_store->uniforms.gam[1] = range == QLatin1String("full") ? 1.0f : 0.0f;
        setColorSpace(m_store->uniforms, space);
    }
    changed();
}

void VlcVideoWidget::clearFrame()
{
    {
        QMutexLocker lock(&m_store->mutex);
        m_store->frameAvailable = false;
    }
    changed();
}

void VlcVideoWidget::setFramesSuppressed(bool suppressed)
{
    QMutexLocker lock(&m_store->mutex);
    m_store->framesSuppressed = suppressed;
}

void VlcVideoWidget::setSourceAspect(float aspect)
{
    {
        QMutexLocker lock(&m_store->mutex);
        m_store->sourceAspect = aspect < 0 ? 0 : aspect;
    }
    changed();
}

void VlcVideoWidget::setVideoHidden(bool hidden)
{
    {
        QMutexLocker lock(&m_store->mutex);
        m_store->hidden = hidden;
    }
    changed();
}

void VlcVideoWidget::setAspectRatio(const QString &ratio)
{
    {
        QMutexLocker lock(&m_store->mutex);
        m_store->aspectOverride = parseAspectRatio(ratio);
    }
    changed();
}

void VlcVideoWidget::setCrop(const QString &crop)
{
    {
        QMutexLocker lock(&m_store->mutex);
        m_store->crop = parseCrop(crop);
    }
    changed();
}

void VlcVideoWidget::setVideoAdjust(int option, double value)
{
    {
        QMutexLocker lock(&m_store->mutex);
        float *bcs = m_store->uniforms.bcs;
        switch (option) {
        case 1: bcs[1] = float(value); break;
        case 2: bcs[0] = float(value); break;
        case 4: bcs[2] = float(value); break;
        case 5: m_store->uniforms.gam[0] = float(value); break;
        default: return; // enable and hue have their own paths or none
        }
    }
    changed();
}

void VlcVideoWidget::setVideoAdjustEnabled(bool enabled)
{
    {
        QMutexLocker lock(&m_store->mutex);
        m_store->uniforms.bcs[3] = enabled ? 1.0f : 0.0f;
    }
    changed();
}

int VlcVideoWidget::gpuResourceGenerations() const
{
    return m_gl ? m_gl->resourceGenerations() : 0;
}

void VlcVideoWidget::onFrameDisplayed()
{
    ensureGlView();
    changed();
    emit framePresented();
}

void VlcVideoWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_gl)
        m_gl->setGeometry(rect());
}

void VlcVideoWidget::paintPicture(QPainter &painter, const QSize &target, PaintKind kind)
{
    const qreal dpr = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const QSize pixels(qRound(target.width() * dpr), qRound(target.height() * dpr));
    CpuPicture shown;
    bool drawHere = false;
    CpuPictureKey key;
    Nv12Layout layout;
    {
        // Held only to copy: libVLC's thread waits on it to hand over the
        // next picture, so a drawing here would hold up delivery.
        QMutexLocker lock(&m_store->mutex);
        if (m_store->shouldDraw()) {
            if (!m_firstFrameLogged) {
                m_firstFrameLogged = true;
                qCDebug(logger::lcPlayer()).noquote() << QStringLiteral("first frame to cpu size=%1x%2")
                                                             .arg(m_store->layout.width)
                                                             .arg(m_store->layout.height);
            }
            if (kind == PaintKind::Shown) {
                // The next pictures come drawn for this size from libVLC's thread.
                m_store->cpuTarget = pixels;
                m_store->cpuDpr = dpr;
            }
            key = m_store->cpuKey(pixels, dpr);
            if (m_store->drawnFront().key == key) {
                shown = m_store->drawnFront();
            } else {
                drawHere = true;
                layout = m_store->layout;
                if (m_drawer->needsFrame(layout, key))
                    m_frame.assign(m_store->front(), m_store->front() + layout.totalSize());
            }
        }
    }
    if (drawHere) {
        m_drawer->draw(m_frame.data(), layout, key, *m_drawn);
        shown = *m_drawn;
    }
    shown.paint(painter, target, videoBackground());
}

void VlcVideoWidget::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // Nothing is drawn for a widget no one sees.
    QMutexLocker lock(&m_store->mutex);
    m_store->cpuTarget = QSize();
}

void VlcVideoWidget::paintEvent(QPaintEvent *)
{
    if (m_gl)
        return; // the GL child covers us
    QPainter p(this);
    paintPicture(p, size(), PaintKind::Shown);
}

QImage VlcVideoWidget::renderedPicture()
{
    if (m_gl)
        return m_gl->grabFramebuffer();
    QImage image(size(), QImage::Format_RGB32);
    QPainter p(&image);
    paintPicture(p, image.size(), PaintKind::Copy);
    p.end();
    return image;
}

} // namespace player
