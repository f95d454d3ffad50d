#include "player/engines/vlc4/vlc4engine.h"

#include "logger/logger.h"
#include "player/engines/vlc3xengine.h"
#include "player/engines/vlc4/vlc4controller.h"
#include "player/engines/vlcvideowidget.h"

#include <QCoreApplication>

namespace player {

QString vlc4EngineDir()
{
    const QString dir = qEnvironmentVariable("ORVANTO_VLC4_ENGINE");
    if (!dir.isEmpty())
        return dir;
    return QCoreApplication::applicationDirPath() + QStringLiteral("/engine/vlc-4.0.0-dev");
}

Vlc4Engine::Vlc4Engine(QObject *parent)
    : IVideoEngine(parent)
{
    using vlc4::Vlc4Controller;
    auto *c = new Vlc4Controller(this);
    m_controller = c;
    connect(c, &Vlc4Controller::errorMessage, this, &IVideoEngine::errorMessage);
    connect(c, &Vlc4Controller::playingStarted, this, &IVideoEngine::playingStarted);
    connect(c, &Vlc4Controller::pausedChanged, this, &IVideoEngine::pausedChanged);
    connect(c, &Vlc4Controller::bufferingChanged, this, &IVideoEngine::bufferingChanged);
    connect(c, &Vlc4Controller::positionChanged, this, &IVideoEngine::positionChanged);
    connect(c, &Vlc4Controller::durationChanged, this, &IVideoEngine::durationChanged);
    connect(c, &Vlc4Controller::streamStopped, this, &IVideoEngine::streamStopped);
    connect(c, &Vlc4Controller::streamEndReached, this, &IVideoEngine::streamEndReached);
    connect(c, &Vlc4Controller::seekableChanged, this, &IVideoEngine::seekableChanged);
    connect(c, &Vlc4Controller::volumeChanged, this, &IVideoEngine::volumeChanged);
    connect(c, &Vlc4Controller::mutedChanged, this, &IVideoEngine::mutedChanged);
    connect(c, &Vlc4Controller::bufferingPercentChanged, this, &IVideoEngine::bufferingPercentChanged);
    connect(c, &Vlc4Controller::audioTracksChanged, this, &IVideoEngine::audioTracksChanged);
    connect(c, &Vlc4Controller::subtitleTracksChanged, this, &IVideoEngine::subtitleTracksChanged);
    connect(c, &Vlc4Controller::statsChanged, this, &IVideoEngine::statsChanged);
    connect(c, &Vlc4Controller::trackDetailsChanged, this, &IVideoEngine::trackDetailsChanged);

    auto *w = new VlcVideoWidget(qobject_cast<QWidget *>(parent));
    m_widget = w;
    connect(w, &VlcVideoWidget::framePresented, this, &IVideoEngine::framePresented);
    connect(c, &Vlc4Controller::playingStarted, w, [this] {
        if (m_widget)
            m_widget->setFramesSuppressed(false);
    });
    connect(c, &Vlc4Controller::trackDetailsChanged, w, [this](const StreamTracks &tracks) {
        const float aspect = sourceAspectOf(tracks);
        if (aspect > 0 && m_widget)
            m_widget->setSourceAspect(aspect);
    });
}

Vlc4Engine::~Vlc4Engine()
{
    if (!m_shutDown)
        shutdown();
}

bool Vlc4Engine::initialize()
{
    if (!m_controller)
        return false;
    m_controller->tileAudio = tileAudio;
    if (!m_controller->initialize(vlc4EngineDir())) {
        qCCritical(logger::lcPlayer()).noquote() << "engine vlc4 init failed";
        return false;
    }
    if (m_widget)
        m_widget->attachController(m_controller);
    return true;
}

void Vlc4Engine::shutdown()
{
    if (m_shutDown)
        return;
    m_shutDown = true;
    if (m_controller)
        m_controller->prepareDestroy();
    if (m_widget)
        m_widget->detachController();
    if (m_controller)
        m_controller->releasePlayer();
    if (m_widget)
        m_widget->deleteLater();
    if (m_controller)
        m_controller->deleteLater();
    m_widget = nullptr;
    m_controller = nullptr;
}

bool Vlc4Engine::isPlaying() const
{
    return m_controller && m_controller->isPlaying();
}

void Vlc4Engine::applyColorSettings()
{
    // Our widget converts libVLC's pictures, so the colour settings apply here too.
    if (m_widget)
        m_widget->applyColorSettings();
}

QWidget *Vlc4Engine::videoWidget() const
{
    return m_widget.data();
}

void Vlc4Engine::setVideoHidden(bool hidden)
{
    if (m_widget)
        m_widget->setVideoHidden(hidden);
}

void Vlc4Engine::hideVideo()
{
    setVideoHidden(true);
}

void Vlc4Engine::repaintVideo(int)
{
    if (m_widget)
        m_widget->repaintPicture();
}

void Vlc4Engine::open(const QString &url, const QStringList &mediaOptions)
{
    if (m_widget) {
        m_widget->setFramesSuppressed(true);
        m_widget->clearFrame();
        m_widget->setVideoHidden(false);
    }
    if (m_controller) {
        m_controller->loadUrl(url, mediaOptions);
        m_controller->play();
    }
}

void Vlc4Engine::setLiveStream(bool live)
{
    if (m_controller)
        m_controller->liveStream = live;
}

void Vlc4Engine::setAspectRatio(const QString &ratio)
{
    // Drawing geometry only: libVLC keeps rendering with the picture's own aspect.
    if (m_widget)
        m_widget->setAspectRatio(ratio);
}

void Vlc4Engine::setCrop(const QString &crop)
{
    if (m_widget)
        m_widget->setCrop(crop);
}

#define ORVANTO_TO_CONTROLLER(call) \
    if (m_controller) \
        m_controller->call;

void Vlc4Engine::stop() { ORVANTO_TO_CONTROLLER(stop()) }
void Vlc4Engine::stopForShutdown() { ORVANTO_TO_CONTROLLER(stop()) }
void Vlc4Engine::togglePause() { ORVANTO_TO_CONTROLLER(togglePause()) }
void Vlc4Engine::setVolume(int percent) { ORVANTO_TO_CONTROLLER(setVolume(percent)) }
void Vlc4Engine::setMuted(bool muted) { ORVANTO_TO_CONTROLLER(setMuted(muted)) }
void Vlc4Engine::toggleMute() { ORVANTO_TO_CONTROLLER(toggleMute()) }
void Vlc4Engine::setPosition(double seconds) { ORVANTO_TO_CONTROLLER(setPosition(seconds)) }
void Vlc4Engine::setRate(float rate) { ORVANTO_TO_CONTROLLER(setRate(rate)) }
void Vlc4Engine::setAudioTrack(int id) { ORVANTO_TO_CONTROLLER(setAudioTrack(id)) }
void Vlc4Engine::setSubtitleTrack(int id) { ORVANTO_TO_CONTROLLER(setSubtitleTrack(id)) }
void Vlc4Engine::refreshStats() { ORVANTO_TO_CONTROLLER(refreshStats()) }
void Vlc4Engine::setVideoAdjustEnabled(bool enabled) { ORVANTO_TO_CONTROLLER(setVideoAdjustEnabled(enabled)) }
void Vlc4Engine::setVideoAdjust(int option, double value) { ORVANTO_TO_CONTROLLER(setVideoAdjust(option, value)) }
void Vlc4Engine::setDeinterlace(int state, const QString &mode) { ORVANTO_TO_CONTROLLER(setDeinterlace(state, mode)) }
void Vlc4Engine::setEqualizerEnabled(bool enabled) { ORVANTO_TO_CONTROLLER(setEqualizerEnabled(enabled)) }
void Vlc4Engine::applyEqualizerPreset(int presetIndex) { ORVANTO_TO_CONTROLLER(applyEqualizerPreset(presetIndex)) }
void Vlc4Engine::setEqualizerPreamp(float v) { ORVANTO_TO_CONTROLLER(setEqualizerPreamp(v)) }
void Vlc4Engine::setEqualizerBand(int band, float v) { ORVANTO_TO_CONTROLLER(setEqualizerBand(band, v)) }
void Vlc4Engine::applyEqualizerState(bool enabled, int presetIndex, float preamp, const QList<float> &bands)
{
    ORVANTO_TO_CONTROLLER(applyEqualizerState(enabled, presetIndex, preamp, bands))
}

#undef ORVANTO_TO_CONTROLLER

bool Vlc4Engine::loadEqualizerInfo()
{
    return m_controller && m_controller->loadEqualizerInfo(vlc4EngineDir());
}

QStringList Vlc4Engine::equalizerPresetNames() const
{
    return m_controller ? m_controller->equalizerPresetNames() : QStringList();
}

QList<int> Vlc4Engine::equalizerBandFrequencies() const
{
    return m_controller ? m_controller->equalizerBandFrequencies() : QList<int>();
}

float Vlc4Engine::equalizerPreamp() const
{
    return m_controller ? m_controller->equalizerPreamp() : 0.0f;
}

float Vlc4Engine::equalizerBandValue(int band) const
{
    return m_controller ? m_controller->equalizerBandValue(band) : 0.0f;
}

} // namespace player
