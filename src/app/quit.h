#pragma once

#include <functional>

namespace app {

// How a screen that has set the application up to end (an installer started,
// a relaunch spawned) makes it quit: QCoreApplication::quit by default, or
// what a test put in its place. GUI thread only.
void quitApplication();

// Replaces what quitApplication does; an empty handler restores the default.
using QuitHandler = std::function<void()>;
void setQuitHandler(QuitHandler handler);

} // namespace app
