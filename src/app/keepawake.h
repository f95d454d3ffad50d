#pragma once

#include <memory>

namespace platform {
class KeepAwakeBackend;
}

namespace util {

// One process-wide count of holders (players that play). The first holder asks
// the system to keep the display and the system awake, the last one to leave
// withdraws it. Calls must be paired by the caller. GUI thread only.
void acquireKeepAwake();
// A release without a holder does nothing.
void releaseKeepAwake();

[[nodiscard]] int keepAwakeHolderCount();

// Tests: replaces the system request (null: back to the system's). Call while
// nobody holds.
void setKeepAwakeBackend(std::unique_ptr<platform::KeepAwakeBackend> backend);

} // namespace util
