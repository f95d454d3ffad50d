#pragma once

#include <functional>

class QObject;

namespace platform {

// Calls onRequest on the GUI thread when the system asks the process to end
// (the session closes, the user interrupts it), for as long as context lives,
// so the program can quit through its normal shutdown instead of dying.
// Call once, from the GUI thread, after the application object exists.
void onTerminationRequest(QObject *context, std::function<void()> onRequest);

} // namespace platform
