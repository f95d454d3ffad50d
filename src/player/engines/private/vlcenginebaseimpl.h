/*
 * Joins one controller and one VlcVideoWidget behind the IVideoEngine interface. Playback, track
 * and equalizer calls go down to the controller, picture calls go to the widget, and the
 * controller's signals come back up as the engine's own. The constructor makes and wires both
 * parts; shutdown() takes them apart in a fixed order and clears both pointers. The operations
 * here therefore test their pointer first, and after shutdown() they do nothing or return an empty
 * value.
 */
#pragma once

// The members of VlcEngineBase; included by the two engines, each
// instantiating it for its own controller.

#include "player/engines/vlcenginebase.h"

namespace player {

template <typename Controller>
VlcEngineBase<Controller>::VlcEngineBase(QObject *parent)
    : IVideoEngine(parent)
{
    auto *c = new Controller(this);
    m_controller = c;
    // Signal-to-signal connections: the engine re-emits each one with the same arguments, so
    // listeners never need to know the controller type.
    connect(c, &Controller::errorMessage, this, &IVideoEngine::errorMessage);
    connect(c, &Controller::pausedChanged, this, &IVideoEngine::pausedChanged);
    connect(c, &Controller::volumeChanged, this, &IVideoEngine::volumeChanged);
    connect(c, &Controller::mutedChanged, this, &IVideoEngine::mutedChanged);
    connect(c, &Controller::bufferingChanged, this, &IVideoEngine::bufferingChanged);
    connect(c, &Controller::positionChanged, this, &IVideoEngine::positionChanged);
    connect(c, &Controller::durationChanged, this, &IVideoEngine::durationChanged);
    connect(c, &Controller::streamEndReached, this, &IVideoEngine::streamEndReached);
    connect(c, &Controller::streamStopped, this, &IVideoEngine::streamStopped);
    connect(c, &Controller::audioTracksChanged, this, &IVideoEngine::audioTracksChanged);
    connect(c, &Controller::subtitleTracksChanged, this, &IVideoEngine::subtitleTracksChanged);
    connect(c, &Controller::statsChanged, this, &IVideoEngine::statsChanged);
    connect(c, &Controller::bufferingPercentChanged, this, &IVideoEngine::bufferingPercentChanged);
    connect(c, &Controller::trackDetailsChanged, this, &IVideoEngine::trackDetailsChanged);
    connect(c, &Controller::playingStarted, this, &IVideoEngine::playingStarted);
    connect(c, &Controller::seekableChanged, this, &IVideoEngine::seekableChanged);

    // qobject_cast gives null when parent is null or not a QWidget, and the picture widget is then
    // constructed with a null parent.
    auto *w = new VlcVideoWidget(qobject_cast<QWidget *>(parent));
    m_widget = w;
    connect(w, &VlcVideoWidget::framePresented, this, &IVideoEngine::framePresented);
    // With w as context the connection ends when the widget dies. The pointer is still tested,
    // because shutdown() clears m_widget while the widget itself lives on until its deferred
    // deletion.
    connect(c, &Controller::playingStarted, w, [this] {
        if (m_widget)
            m_widget->setFramesSuppressed(false);
    });
    // An aspect of zero or less is ignored, so track details without a usable one leave the
    // widget's last aspect in place.
    connect(c, &Controller::trackDetailsChanged, w, [this](const StreamTracks &tracks) {
        const float aspect = sourceAspectOf(tracks);
        if (aspect > 0 && m_widget)
            m_widget->setSourceAspect(aspect);
    });
}

template <typename Controller>
VlcEngineBase<Controller>::~VlcEngineBase()
{
    // The derived engine is already destroyed here, so this virtual call reaches the shutdown()
    // below and not an override.
    if (!m_shutDown)
        shutdown();
}

template <typename Controller>
void VlcEngineBase<Controller>::shutdown()
{
    if (m_shutDown)
        return;
    // Set before any teardown, so a nested or later call returns at once.
    m_shutDown = true;
    if (m_controller)
        m_controller->prepareDestroy();
    if (m_widget)
        m_widget->detachController();
    // A controller that releases its player apart does so once the widget no
    // longer draws from it.
    if constexpr (requires(Controller &c) { c.releasePlayer(); }) {
        // Compiled only for a Controller that has releasePlayer(); with another one, teardown goes
        // straight from detaching the widget to the deletions.
        if (m_controller)
            m_controller->releasePlayer();
    }
    // deleteLater() waits for the event loop, so a widget or controller whose signal led to this
    // call stays alive until that signal has returned.
    if (m_widget)
        m_widget->deleteLater();
    if (m_controller)
        m_controller->deleteLater();
    // Both objects still exist until the event loop deletes them. Clearing the pointers now stops
    // later engine calls from reaching them in between.
    m_widget = nullptr;
    m_controller = nullptr;
}

template <typename Controller>
bool VlcEngineBase<Controller>::isPlaying() const
{
    return m_controller && m_controller->isPlaying();
}

template <typename Controller>
void VlcEngineBase<Controller>::applyColorSettings()
{
    // Our widget converts libVLC's pictures, so the colour settings apply here.
    if (m_widget)
        m_widget->applyColorSettings();
}

template <typename Controller>
QWidget *VlcEngineBase<Controller>::videoWidget() const
{
    // Null after shutdown(), so callers have to test the result.
    return m_widget.data();
}

template <typename Controller>
void VlcEngineBase<Controller>::setVideoHidden(bool hidden)
{
    if (m_widget)
        m_widget->setVideoHidden(hidden);
}

template <typename Controller>
void VlcEngineBase<Controller>::hideVideo()
{
    setVideoHidden(true);
}

// The hint is ignored: whatever its value, the widget repaints its picture once.
template <typename Controller>
void VlcEngineBase<Controller>::repaintVideo(int)
{
    if (m_widget)
        m_widget->repaintPicture();
}

template <typename Controller>
void VlcEngineBase<Controller>::setCrop(const QString &crop)
{
    if (m_widget)
        m_widget->setCrop(crop);
}

// Makes one void forwarder per use. With setRate(float rate) and setRate(rate) it yields a member
// setRate(float rate) that calls m_controller->setRate(rate) if there is a controller. Parameter
// names must match in both arguments; commas inside the inner parentheses do not split them.
#define ORVANTO_TO_CONTROLLER(signature, call) \
    template <typename Controller> \
    void VlcEngineBase<Controller>::signature \
    { \
        if (m_controller) \
            m_controller->call; \
    }

// Both stop operations end in the controller's stop(); neither releases anything, which is left to
// shutdown().
ORVANTO_TO_CONTROLLER(stop(), stop())
ORVANTO_TO_CONTROLLER(stopForShutdown(), stop())
ORVANTO_TO_CONTROLLER(togglePause(), togglePause())
ORVANTO_TO_CONTROLLER(setVolume(int percent), setVolume(percent))
ORVANTO_TO_CONTROLLER(setMuted(bool muted), setMuted(muted))
ORVANTO_TO_CONTROLLER(toggleMute(), toggleMute())
ORVANTO_TO_CONTROLLER(setPosition(double seconds), setPosition(seconds))
ORVANTO_TO_CONTROLLER(setRate(float rate), setRate(rate))
ORVANTO_TO_CONTROLLER(setAudioTrack(int id), setAudioTrack(id))
ORVANTO_TO_CONTROLLER(setSubtitleTrack(int id), setSubtitleTrack(id))
ORVANTO_TO_CONTROLLER(refreshStats(), refreshStats())
ORVANTO_TO_CONTROLLER(setDeinterlace(int state, const QString &mode), setDeinterlace(state, mode))
ORVANTO_TO_CONTROLLER(setEqualizerEnabled(bool enabled), setEqualizerEnabled(enabled))
ORVANTO_TO_CONTROLLER(applyEqualizerPreset(int presetIndex), applyEqualizerPreset(presetIndex))
ORVANTO_TO_CONTROLLER(setEqualizerPreamp(float v), setEqualizerPreamp(v))
ORVANTO_TO_CONTROLLER(setEqualizerBand(int band, float v), setEqualizerBand(band, v))
ORVANTO_TO_CONTROLLER(applyEqualizerState(bool enabled, int presetIndex, float preamp, const QList<float> &bands),
                      applyEqualizerState(enabled, presetIndex, preamp, bands))

#undef ORVANTO_TO_CONTROLLER

template <typename Controller>
QStringList VlcEngineBase<Controller>::equalizerPresetNames() const
{
    return m_controller ? m_controller->equalizerPresetNames() : QStringList();
}

template <typename Controller>
QList<int> VlcEngineBase<Controller>::equalizerBandFrequencies() const
{
    return m_controller ? m_controller->equalizerBandFrequencies() : QList<int>();
}

template <typename Controller>
float VlcEngineBase<Controller>::equalizerPreamp() const
{
    // 0 is also a real gain, so the value alone does not tell a flat setting from a missing
    // controller.
    return m_controller ? m_controller->equalizerPreamp() : 0.0f;
}

template <typename Controller>
float VlcEngineBase<Controller>::equalizerBandValue(int band) const
{
    return m_controller ? m_controller->equalizerBandValue(band) : 0.0f;
}

} // namespace player
