#pragma once

#include <QString>

#include <functional>

class QObject;

namespace player {

class IVideoEngine;

// The engine for a new video surface, chosen anew for each: libVLC 4 when
// ORVANTO_USE_VLC4 is set (any value) or "player/use_vlc4" is true, else
// libVLC 2 when the configured version begins "2.", else libVLC 3. The caller
// owns the result through parent.
[[nodiscard]] IVideoEngine *createVideoEngine(QObject *parent);

// Prepares off the GUI thread what the first player of the chosen engine
// needs (libVLC's first instance, which loads its plugins). ready runs on
// context's thread once that is done, or at once when there is nothing to
// prepare; a player started meanwhile waits for it and takes it.
void prepareVideoEngine(QObject *context, std::function<void()> ready);

// The first two steps of the choice, building nothing.
[[nodiscard]] bool isVlc4EngineSelected();

// Replaces how the libVLC 4 engine is made (an empty function restores
// Vlc4Engine); a maker that answers null gives libVLC 3, with its reason logged.
using Vlc4EngineMaker = std::function<IVideoEngine *(QObject *parent, QString *reason)>;
void setVlc4EngineMaker(Vlc4EngineMaker maker);

// Player tests: every createVideoEngine call builds through override instead
// (an empty function restores the real choice).
using VideoEngineFactory = std::function<IVideoEngine *(QObject *parent)>;
void setVideoEngineFactoryForTests(VideoEngineFactory factory);

} // namespace player
