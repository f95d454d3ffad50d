#include "player/engines/vlc3xengine.h"

#include "logger/logger.h"
#include "player/engines/vlccontroller.h"
#include "player/engines/vlcvideowidget.h"

#include <algorithm>

namespace player {

float sourceAspectOf(const StreamTracks &tracks)
{
    for (const TrackInfo &t : tracks) {
        if (t.width > 0 && t.height > 0)
            return float(double(t.width) * std::max(t.sarNum, 1) / (double(t.height) * std::max(t.sarDen, 1)));
    }
    return 0;
}

Vlc3xEngineBase::Vlc3xEngineBase(QObject *parent)
    : IVideoEngine(parent)
{
    auto *c = new VlcController(this);
    m_controller = c;
    connect(c, &VlcController::errorMessage, this, &IVideoEngine::errorMessage);
    connect(c, &VlcController::pausedChanged, this, &IVideoEngine::pausedChanged);
    connect(c, &VlcController::volumeChanged, this, &IVideoEngine::volumeChanged);
    connect(c, &VlcController::mutedChanged, this, &IVideoEngine::mutedChanged);
    connect(c, &VlcController::bufferingChanged, this, &IVideoEngine::bufferingChanged);
    connect(c, &VlcController::positionChanged, this, &IVideoEngine::positionChanged);
    connect(c, &VlcController::durationChanged, this, &IVideoEngine::durationChanged);
    connect(c, &VlcController::streamEndReached, this, &IVideoEngine::streamEndReached);
    connect(c, &VlcController::streamStopped, this, &IVideoEngine::streamStopped);
    connect(c, &VlcController::audioTracksChanged, this, &IVideoEngine::audioTracksChanged);
    connect(c, &VlcController::subtitleTracksChanged, this, &IVideoEngine::subtitleTracksChanged);
    connect(c, &VlcController::statsChanged, this, &IVideoEngine::statsChanged);
    connect(c, &VlcController::bufferingPercentChanged, this, &IVideoEngine::bufferingPercentChanged);
    connect(c, &VlcController::trackDetailsChanged, this, &IVideoEngine::trackDetailsChanged);
    connect(c, &VlcController::playingStarted, this, &IVideoEngine::playingStarted);
    connect(c, &VlcController::seekableChanged, this, &IVideoEngine::seekableChanged);
    connect(c, &VlcController::renderersChanged, this, &IVideoEngine::renderersChanged);
    connect(c, &VlcController::castingChanged, this, &IVideoEngine::castingChanged);
    connect(c, &VlcController::initializationFailed, this, &IVideoEngine::errorMessage);

    auto *w = new VlcVideoWidget(qobject_cast<QWidget *>(parent));
    m_widget = w;
    connect(w, &VlcVideoWidget::framePresented, this, &IVideoEngine::framePresented);
    connect(c, &VlcController::playingStarted, w, [this] {
        if (m_widget)
            m_widget->setFramesSuppressed(false);
    });
    connect(c, &VlcController::trackDetailsChanged, w, [this](const StreamTracks &tracks) {
        const float aspect = sourceAspectOf(tracks);
        if (aspect > 0 && m_widget)
            m_widget->setSourceAspect(aspect);
    });
}

Vlc3xEngineBase::~Vlc3xEngineBase()
{
    if (!m_shutDown)
        shutdown();
}

bool Vlc3xEngineBase::initialize()
{
    if (!m_controller)
        return false;
    m_controller->tileAudio = tileAudio;
    m_controller->castingAllowed = castingAllowed;
    if (!m_controller->initialize()) {
        qCCritical(logger::lcPlayer()).noquote() << "engine vlc3x init failed";
        return false;
    }
    if (m_widget)
        m_widget->attachController(m_controller);
    return true;
}

void Vlc3xEngineBase::shutdown()
{
    if (m_shutDown)
        return;
    m_shutDown = true;
    if (m_controller)
        m_controller->prepareDestroy();
    if (m_widget) {
        m_widget->detachController();
        m_widget->deleteLater();
    }
    if (m_controller)
        m_controller->deleteLater();
    m_widget = nullptr;
    m_controller = nullptr;
}

bool Vlc3xEngineBase::isPlaying() const
{
    return m_controller && m_controller->isPlaying();
}

void Vlc3xEngineBase::applyColorSettings()
{
    if (m_widget)
        m_widget->applyColorSettings();
}

QWidget *Vlc3xEngineBase::videoWidget() const
{
    return m_widget.data();
}

void Vlc3xEngineBase::setVideoHidden(bool hidden)
{
    if (m_widget)
        m_widget->setVideoHidden(hidden);
}

void Vlc3xEngineBase::hideVideo()
{
    setVideoHidden(true);
}

void Vlc3xEngineBase::repaintVideo(int)
{
    if (m_widget)
        m_widget->repaintPicture();
}

void Vlc3xEngineBase::open(const QString &url, const QStringList &mediaOptions)
{
    if (m_widget) {
        m_widget->setVideoHidden(false);
        m_widget->clearFrame();
        m_widget->setFramesSuppressed(true);
    }
    if (m_controller)
        m_controller->openUrl(url, mediaOptions);
}

#define ORVANTO_TO_CONTROLLER(call) \
    if (m_controller) \
        m_controller->call;

void Vlc3xEngineBase::stop() { ORVANTO_TO_CONTROLLER(stop()) }
void Vlc3xEngineBase::stopForShutdown() { ORVANTO_TO_CONTROLLER(stop()) }
void Vlc3xEngineBase::togglePause() { ORVANTO_TO_CONTROLLER(togglePause()) }
void Vlc3xEngineBase::setVolume(int percent) { ORVANTO_TO_CONTROLLER(setVolume(percent)) }
void Vlc3xEngineBase::setMuted(bool muted) { ORVANTO_TO_CONTROLLER(setMuted(muted)) }
void Vlc3xEngineBase::toggleMute() { ORVANTO_TO_CONTROLLER(toggleMute()) }
void Vlc3xEngineBase::setPosition(double seconds) { ORVANTO_TO_CONTROLLER(setPosition(seconds)) }
void Vlc3xEngineBase::setRate(float rate) { ORVANTO_TO_CONTROLLER(setRate(rate)) }
void Vlc3xEngineBase::setAudioTrack(int id) { ORVANTO_TO_CONTROLLER(setAudioTrack(id)) }
void Vlc3xEngineBase::setSubtitleTrack(int id) { ORVANTO_TO_CONTROLLER(setSubtitleTrack(id)) }
void Vlc3xEngineBase::refreshStats() { ORVANTO_TO_CONTROLLER(refreshStats()) }
void Vlc3xEngineBase::setDeinterlace(int state, const QString &mode) { ORVANTO_TO_CONTROLLER(setDeinterlace(state, mode)) }
void Vlc3xEngineBase::setEqualizerEnabled(bool enabled) { ORVANTO_TO_CONTROLLER(setEqualizerEnabled(enabled)) }
void Vlc3xEngineBase::applyEqualizerPreset(int presetIndex) { ORVANTO_TO_CONTROLLER(applyEqualizerPreset(presetIndex)) }
void Vlc3xEngineBase::setEqualizerPreamp(float v) { ORVANTO_TO_CONTROLLER(setEqualizerPreamp(v)) }
void Vlc3xEngineBase::setEqualizerBand(int band, float v) { ORVANTO_TO_CONTROLLER(setEqualizerBand(band, v)) }
void Vlc3xEngineBase::applyEqualizerState(bool enabled, int presetIndex, float preamp, const QList<float> &bands)
{
    ORVANTO_TO_CONTROLLER(applyEqualizerState(enabled, presetIndex, preamp, bands))
}
void Vlc3xEngineBase::castToRenderer(const QString &deviceName) { ORVANTO_TO_CONTROLLER(castToRenderer(deviceName)) }
void Vlc3xEngineBase::stopCasting() { ORVANTO_TO_CONTROLLER(stopCasting()) }
void Vlc3xEngineBase::setLiveStream(bool live) { ORVANTO_TO_CONTROLLER(setLiveStream(live)) }

#undef ORVANTO_TO_CONTROLLER

void Vlc3xEngineBase::setAspectRatio(const QString &ratio)
{
    if (m_widget)
        m_widget->setAspectRatio(ratio);
    if (m_controller)
        m_controller->setAspectRatio(ratio);
}

void Vlc3xEngineBase::setCrop(const QString &crop)
{
    if (m_widget)
        m_widget->setCrop(crop);
}

void Vlc3xEngineBase::setVideoAdjustEnabled(bool enabled)
{
    if (m_widget)
        m_widget->setVideoAdjustEnabled(enabled);
}

void Vlc3xEngineBase::setVideoAdjust(int option, double value)
{
    if (m_widget)
        m_widget->setVideoAdjust(option, value);
}

bool Vlc3xEngineBase::loadEqualizerInfo()
{
    return m_controller && m_controller->loadEqualizerInfo();
}

QStringList Vlc3xEngineBase::equalizerPresetNames() const
{
    return m_controller ? m_controller->equalizerPresetNames() : QStringList();
}

QList<int> Vlc3xEngineBase::equalizerBandFrequencies() const
{
    return m_controller ? m_controller->equalizerBandFrequencies() : QList<int>();
}

float Vlc3xEngineBase::equalizerPreamp() const
{
    return m_controller ? m_controller->equalizerPreamp() : 0.0f;
}

float Vlc3xEngineBase::equalizerBandValue(int band) const
{
    return m_controller ? m_controller->equalizerBandValue(band) : 0.0f;
}

} // namespace player
