#pragma once

#include <QtGlobal>

#include <functional>

namespace app {

// Starts a new instance of this executable with "--restart" (which waits for
// this one to release the single-instance name). Does not quit this instance.
// True when the new process was spawned; its id goes to *pid when given.
[[nodiscard]] bool restartApplication(qint64 *pid = nullptr);

// Replaces the spawn (tests: no second process); returns what the spawn
// would. An empty handler restores the default. GUI thread only.
using RestartHandler = std::function<bool()>;
void setRestartHandler(RestartHandler handler);

} // namespace app
