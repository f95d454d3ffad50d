#pragma once

#include <QtGlobal>

namespace app {

// Starts a new instance of this executable with "--restart" (which waits for
// this one to release the single-instance name). Does not quit this instance.
// True when the new process was spawned; its id goes to *pid when given.
[[nodiscard]] bool restartApplication(qint64 *pid = nullptr);

} // namespace app
