/*
 * Owns one engine, created in the constructor, and passes calls down to it and its signals back
 * up. Whichever of play and warmup comes first initialises the engine. The engine's video widget
 * is a child placed by hand, since no layout manages it: at construction, on each resize and in
 * reattachRender. forceShutdown sets m_shutDown and clears m_engine, after which the checks in the
 * methods turn commands into no-ops and queries into neutral answers.
 */
#include "player/videosurface.h"

#include "logger/logger.h"
#include "player/engines/enginechoice.h"
#include "player/engines/videoengine.h"
#include "theme/palette.h"

#include <QPalette>
#include <QPointer>
#include <QTimer>
#include <QUrl>

namespace player {

VideoSurface::VideoSurface(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("VideoSurface"));
    // Without this attribute a QWidget subclass does not paint a style sheet background; the
    // palette below supplies the colour when no sheet does.
    setAttribute(Qt::WA_StyledBackground);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::All, QPalette::Window, QColor(theme::palette().videoBackground));
    setPalette(pal);

    // Runs before the connections are made, so that the track types are registered by the time a
    // queued signal has to copy them.
    registerTrackMetaTypes();
    m_engine = createVideoEngine(this);
    if (m_engine) {
        IVideoEngine *e = m_engine;
// Expanded once per entry of the signal list, joining each engine signal to the surface signal of
// the same name. Only the name is used, so an overloaded signal in the list would make the member
// pointers ambiguous.
#define ORVANTO_FORWARD_SIGNAL(name, parameters) connect(e, &IVideoEngine::name, this, &VideoSurface::name);
        ORVANTO_VIDEO_ENGINE_SIGNALS(ORVANTO_FORWARD_SIGNAL)
#undef ORVANTO_FORWARD_SIGNAL
        if (QWidget *w = e->videoWidget())
            w->setGeometry(0, 0, width(), height());
    }
    qCDebug(logger::lcPlayer) << "surface created";
}

VideoSurface::~VideoSurface()
{
    qCDebug(logger::lcPlayer) << "surface destroyed";
    // Cut before the shutdown, so that signals the engine emits while stopping are not re-emitted
    // by a surface under destruction. After an earlier forceShutdown the pointer is already null.
    if (m_engine)
        QObject::disconnect(m_engine, nullptr, this, nullptr);
    forceShutdown();
}

IVideoEngine *VideoSurface::live() const
{
    return m_shutDown ? nullptr : m_engine;
}

void VideoSurface::initEngineOnce()
{
    if (m_initAttempted || m_shutDown)
        return;
    // Set before initialize runs, so a call that comes back in during it returns early as well.
    m_initAttempted = true;
    // Not retried: later plays still open and the engine reports its own errors.
    if (m_engine && !m_engine->initialize())
        qCCritical(logger::lcPlayer) << "surface engine init failed";
}

// An empty URL returns before initEngineOnce and so does not use up the single initialisation
// attempt.
void VideoSurface::play(const QString &url, const QString &title, const QStringList &mediaOptions)
{
    if (m_shutDown || url.isEmpty())
        return;
    initEngineOnce();
    qCInfo(logger::lcPlayer).noquote()
        << QStringLiteral("surface play title=\"%1\" url=%2").arg(title, logger::redactUrl(QUrl(url)));
    if (!m_engine)
        return;
    m_engine->open(url, mediaOptions);
    if (!m_renderAttached && m_engine->videoWidget()) {
        // Set now and not in the callback, so a second play before the event loop turns does not
        // queue another reattach.
        m_renderAttached = true;
        // One event-loop turn later, once the surface has its final geometry.
        QPointer<VideoSurface> self(this);
        QTimer::singleShot(0, this, [self] {
            if (self)
                self->reattachRender();
        });
    }
}

void VideoSurface::play(const QString &url, const QString &title)
{
    play(url, title, {});
}

void VideoSurface::play(const QString &url)
{
    play(url, QString(), {});
}

// Initialises ahead of the first play. On a visible surface it also attaches the video widget at
// once, and play then skips its deferred attach; on a hidden one that is left to play.
void VideoSurface::warmup()
{
    initEngineOnce();
    if (!m_renderAttached && isVisible() && live() && m_engine->videoWidget()) {
        m_renderAttached = true;
        reattachRender();
    }
}

void VideoSurface::reattachRender()
{
    IVideoEngine *e = live();
    QWidget *w = e ? e->videoWidget() : nullptr;
    if (!w)
        return;
    w->hide();
    // setParent does nothing when given the parent a widget already has, so going through no
    // parent makes the second call a real move. Changing the parent also hides the widget, hence
    // the show at the end.
    w->setParent(nullptr);
    w->setParent(this);
    w->setGeometry(0, 0, width(), height());
    w->lower();
    w->show();
    qCDebug(logger::lcPlayer) << "surface render reattached";
}

void VideoSurface::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (IVideoEngine *e = live())
        if (QWidget *w = e->videoWidget())
            w->setGeometry(0, 0, width(), height());
}

void VideoSurface::forceShutdown()
{
    if (m_shutDown)
        return;
    // Raised before the engine stops, so that calls arriving during its shutdown find live() null
    // and a nested forceShutdown returns.
    m_shutDown = true;
    qCDebug(logger::lcPlayer) << "surface force shutdown begin";
    if (m_engine) {
        m_engine->shutdown();
        // Deferred, so an engine whose own signal led here is not destroyed while still emitting.
        m_engine->deleteLater();
        m_engine = nullptr;
    }
    qCDebug(logger::lcPlayer) << "surface force shutdown complete";
}

// Expands to a complete statement, which is why the uses carry no semicolon. With no live engine
// the arguments are not even evaluated.
#define OV_FORWARD(call)                                                                                               \
    if (IVideoEngine *e = live())                                                                                      \
        e->call;

void VideoSurface::repaintVideo() { OV_FORWARD(repaintVideo(2)) }
void VideoSurface::hideVideo() { OV_FORWARD(hideVideo()) }
void VideoSurface::setVideoHidden(bool hidden) { OV_FORWARD(setVideoHidden(hidden)) }
void VideoSurface::stopForShutdown() { OV_FORWARD(stopForShutdown()) }
void VideoSurface::stop() { OV_FORWARD(stop()) }
void VideoSurface::togglePause() { OV_FORWARD(togglePause()) }
void VideoSurface::setVolume(int percent) { OV_FORWARD(setVolume(percent)) }
void VideoSurface::setMuted(bool muted) { OV_FORWARD(setMuted(muted)) }
void VideoSurface::toggleMute() { OV_FORWARD(toggleMute()) }
void VideoSurface::setAudioTrack(int id) { OV_FORWARD(setAudioTrack(id)) }
void VideoSurface::setSubtitleTrack(int id) { OV_FORWARD(setSubtitleTrack(id)) }
void VideoSurface::setAspectRatio(const QString &ratio) { OV_FORWARD(setAspectRatio(ratio)) }
void VideoSurface::setCrop(const QString &crop) { OV_FORWARD(setCrop(crop)) }
void VideoSurface::setVideoAdjustEnabled(bool enabled) { OV_FORWARD(setVideoAdjustEnabled(enabled)) }
void VideoSurface::setVideoAdjust(int option, double value) { OV_FORWARD(setVideoAdjust(option, value)) }
void VideoSurface::setDeinterlace(int state, const QString &mode) { OV_FORWARD(setDeinterlace(state, mode)) }
void VideoSurface::setEqualizerEnabled(bool enabled) { OV_FORWARD(setEqualizerEnabled(enabled)) }
void VideoSurface::applyEqualizerPreset(int presetIndex) { OV_FORWARD(applyEqualizerPreset(presetIndex)) }
void VideoSurface::setEqualizerPreamp(float v) { OV_FORWARD(setEqualizerPreamp(v)) }
void VideoSurface::setEqualizerBand(int band, float v) { OV_FORWARD(setEqualizerBand(band, v)) }
void VideoSurface::applyEqualizerState(bool enabled, int presetIndex, float preamp, const QList<float> &bands)
{
    OV_FORWARD(applyEqualizerState(enabled, presetIndex, preamp, bands))
}
void VideoSurface::setPosition(double seconds) { OV_FORWARD(setPosition(seconds)) }
void VideoSurface::setRate(float rate) { OV_FORWARD(setRate(rate)) }
void VideoSurface::refreshStreamStats() { OV_FORWARD(refreshStats()) }
void VideoSurface::castToRenderer(const QString &deviceName) { OV_FORWARD(castToRenderer(deviceName)) }
void VideoSurface::stopCasting() { OV_FORWARD(stopCasting()) }

#undef OV_FORWARD

// The rest answer through m_engine alone: the shutdown clears it.
void VideoSurface::setLiveStream(bool live)
{
    // The parameter hides the live() helper in this scope.
    if (m_engine)
        m_engine->setLiveStream(live);
}

bool VideoSurface::isPlaying() const
{
    return live() && m_engine->isPlaying();
}

bool VideoSurface::supportsCasting() const
{
    return m_engine && m_engine->supportsCasting();
}

QWidget *VideoSurface::videoWidget() const
{
    return m_engine ? m_engine->videoWidget() : nullptr;
}

void VideoSurface::setCastingAllowed(bool allowed)
{
    // A plain field write: nothing notifies the engine of a later change.
    if (m_engine)
        m_engine->castingAllowed = allowed;
}

void VideoSurface::setTileAudioOutput(bool tile)
{
    if (m_engine)
        m_engine->tileAudio = tile;
}

void VideoSurface::loadEqualizerInfo()
{
    if (m_engine)
        (void)m_engine->loadEqualizerInfo();
}

QStringList VideoSurface::equalizerPresetNames() const
{
    return m_engine ? m_engine->equalizerPresetNames() : QStringList();
}

// Widens the engine's whole numbers to float, so 60 becomes 60.0; the list is empty after
// shutdown.
QList<float> VideoSurface::equalizerBandFrequencies() const
{
    QList<float> out;
    if (m_engine)
        for (int hz : m_engine->equalizerBandFrequencies())
            out.append(float(hz));
    return out;
}

// 0 after shutdown is also a valid gain, so a caller that must tell them apart has to ask
// isShutDown.
float VideoSurface::equalizerPreamp() const
{
    return m_engine ? m_engine->equalizerPreamp() : 0.0f;
}

float VideoSurface::equalizerBandValue(int band) const
{
    return m_engine ? m_engine->equalizerBandValue(band) : 0.0f;
}

} // namespace player
