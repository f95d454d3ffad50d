/*
 * Connects the libVLC 4 controller to the video widget and the engine interface. initialize() must
 * succeed before the widget is given the controller. After that, opening a stream clears the
 * picture, loads the address and starts playback, while the other setters pass through to the
 * controller or the widget if it exists.
 */
#include "player/engines/vlc4/vlc4engine.h"

#include "logger/logger.h"
#include "player/engines/private/vlcenginebaseimpl.h"
#include "player/engines/vlc4/vlc4controller.h"
#include "player/engines/vlcvideowidget.h"

#include <QCoreApplication>

namespace player {

template class VlcEngineBase<vlc4::Vlc4Controller>;

QString vlc4EngineDir()
{
    // A non-empty environment variable replaces the folder beside the executable.
    const QString dir = qEnvironmentVariable("ORVANTO_VLC4_ENGINE");
    if (!dir.isEmpty())
        return dir;
    return QCoreApplication::applicationDirPath() + QStringLiteral("/engine/vlc-4.0.0-dev");
}

Vlc4Engine::Vlc4Engine(QObject *parent)
    : VlcEngineBase<vlc4::Vlc4Controller>(parent)
{
}

Vlc4Engine::~Vlc4Engine() = default;

bool Vlc4Engine::initialize()
{
    if (!m_controller)
        return false;
    // Copied first because the controller reads it while building the instance arguments; a later
    // change does not reach an existing instance.
    m_controller->tileAudio = tileAudio;
    if (!m_controller->initialize(vlc4EngineDir())) {
        qCCritical(logger::lcPlayer()).noquote() << "engine vlc4 init failed";
        return false;
    }
    if (m_widget)
        m_widget->attachController(m_controller);
    return true;
}

void Vlc4Engine::open(const QString &url, const QStringList &mediaOptions)
{
    if (m_widget) {
        // Runs before the address is checked, so the old picture is cleared even if loadUrl then
        // refuses.
        m_widget->setFramesSuppressed(true);
        m_widget->clearFrame();
        m_widget->setVideoHidden(false);
    }
    // A refused address leaves the previous media in place: it must not start again.
    if (m_controller && m_controller->loadUrl(url, mediaOptions))
        m_controller->play();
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

void Vlc4Engine::setVideoAdjustEnabled(bool enabled)
{
    if (m_controller)
        m_controller->setVideoAdjustEnabled(enabled);
}

void Vlc4Engine::setVideoAdjust(int option, double value)
{
    if (m_controller)
        m_controller->setVideoAdjust(option, value);
}

bool Vlc4Engine::loadEqualizerInfo()
{
    return m_controller && m_controller->loadEqualizerInfo(vlc4EngineDir());
}

} // namespace player
