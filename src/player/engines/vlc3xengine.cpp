/*
 * Drives playback through a VlcController and an optional video widget, either of which may be
 * missing, so calls check for null before forwarding. initialize has to succeed before the widget
 * is attached to the controller.
 */
#include "player/engines/vlc3xengine.h"

#include "logger/logger.h"
#include "player/engines/private/vlcenginebaseimpl.h"
#include "player/engines/vlccontroller.h"
#include "player/engines/vlcvideowidget.h"

namespace player {

// Explicit instantiation: the base's members for VlcController are generated here, from the
// definitions in the included implementation header.
template class VlcEngineBase<VlcController>;

Vlc3xEngineBase::Vlc3xEngineBase(QObject *parent)
    : VlcEngineBase<VlcController>(parent)
{
    VlcController *c = m_controller;
    connect(c, &VlcController::renderersChanged, this, &IVideoEngine::renderersChanged);
    connect(c, &VlcController::castingChanged, this, &IVideoEngine::castingChanged);
    connect(c, &VlcController::initializationFailed, this, &IVideoEngine::errorMessage);
}

Vlc3xEngineBase::~Vlc3xEngineBase() = default;

bool Vlc3xEngineBase::initialize()
{
    if (!m_controller)
        return false;
    // Passed on before the controller starts; nothing in this class forwards a later change.
    m_controller->tileAudio = tileAudio;
    m_controller->castingAllowed = castingAllowed;
    if (!m_controller->initialize()) {
        qCCritical(logger::lcPlayer()).noquote() << "engine vlc3x init failed";
        return false;
    }
    // Attached only after success, because the controller has no player for the widget's callbacks
    // before that. A missing widget is not a failure.
    if (m_widget)
        m_widget->attachController(m_controller);
    return true;
}

void Vlc3xEngineBase::open(const QString &url, const QStringList &mediaOptions)
{
    // The widget is cleared and suppressed before openUrl, so the previous stream's picture is
    // gone when the new one starts. Nothing in this class lifts the suppression again.
    if (m_widget) {
        m_widget->setVideoHidden(false);
        m_widget->clearFrame();
        m_widget->setFramesSuppressed(true);
    }
    if (m_controller)
        m_controller->openUrl(url, mediaOptions);
}

void Vlc3xEngineBase::castToRenderer(const QString &deviceName)
{
    if (m_controller)
        m_controller->castToRenderer(deviceName);
}

void Vlc3xEngineBase::stopCasting()
{
    if (m_controller)
        m_controller->stopCasting();
}

void Vlc3xEngineBase::setLiveStream(bool live)
{
    if (m_controller)
        m_controller->setLiveStream(live);
}

void Vlc3xEngineBase::setAspectRatio(const QString &ratio)
{
    // The ratio goes to both sides, unlike the picture adjustments below, which only the widget
    // receives.
    if (m_widget)
        m_widget->setAspectRatio(ratio);
    if (m_controller)
        m_controller->setAspectRatio(ratio);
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

} // namespace player
