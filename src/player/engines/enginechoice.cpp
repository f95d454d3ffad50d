/*
 * Decides which engine backs a video surface and whether libVLC must be prepared first. The test
 * factory outranks everything, then the libVLC 4 switch, then the configured version. Nothing is
 * cached: each call repeats the checks, so a changed setting affects the next surface and leaves
 * existing ones alone.
 */
#include "player/engines/enginechoice.h"

#include "logger/logger.h"
#include "player/engines/private/vlcprepared.h"
#include "player/engines/vlc3xengine.h"
#include "player/engines/vlc4/vlc4engine.h"
#include "player/engines/vlcoptions.h"
#include "settings/keys/player.h"

#include <QSettings>

namespace player {

namespace {

// GUI thread only, like the surfaces that ask.
VideoEngineFactory &testFactory()
{
    static VideoEngineFactory factory;
    return factory;
}

Vlc4EngineMaker &vlc4Maker()
{
    static Vlc4EngineMaker maker;
    return maker;
}

} // namespace

bool isVlc4EngineSelected()
{
    // Only presence counts: even ORVANTO_USE_VLC4=0 selects libVLC 4, whatever the setting says.
    if (qEnvironmentVariableIsSet("ORVANTO_USE_VLC4"))
        return true;
    return QSettings().value(QLatin1String(settings::player::kUseVlc4), false).toBool();
}

void setVlc4EngineMaker(Vlc4EngineMaker maker)
{
    vlc4Maker() = std::move(maker);
}

void setVideoEngineFactoryForTests(VideoEngineFactory factory)
{
    testFactory() = std::move(factory);
}

void prepareVideoEngine(QObject *context, std::function<void()> ready)
{
    // libVLC 4 and the tests' engines load nothing up front.
    if (testFactory() || isVlc4EngineSelected()) {
        // Runs before this function returns, so callers must cope with ready arriving
        // synchronously.
        if (ready)
            ready();
        return;
    }
    detail::prepareVlcInstance(context, std::move(ready));
}

IVideoEngine *createVideoEngine(QObject *parent)
{
    if (testFactory())
        return testFactory()(parent);
    if (isVlc4EngineSelected()) {
        if (!vlc4Maker())
            return new Vlc4Engine(parent);
        QString reason;
        if (IVideoEngine *engine = vlc4Maker()(parent, &reason))
            return engine;
        // Falling back keeps the surface usable when the maker declines.
        qCWarning(logger::lcPlayer()).noquote()
            << QStringLiteral("vlc4 engine unavailable, using libvlc 3 reason=\"%1\"").arg(reason);
        return new Vlc3Engine(parent);
    }
    // The dot belongs to the test: "2.2" matches, while "3.0" or an empty version goes on to
    // libVLC 3.
    if (vlcVersion().startsWith(QLatin1String("2.")))
        return new Vlc2Engine(parent);
    return new Vlc3Engine(parent);
}

} // namespace player
