#pragma once

#include <memory>

namespace platform {

// The system's "keep the display and the system awake" request, held or not.
// GUI thread only.
class KeepAwakeBackend {
public:
    virtual ~KeepAwakeBackend() = default;
    // Starts the request; false when the system cannot be asked (it is then not held).
    virtual bool hold() = 0;
    // Withdraws a held request.
    virtual void release() = 0;
};

// The desktop's own request; with no way to ask it logs once and does nothing.
[[nodiscard]] std::unique_ptr<KeepAwakeBackend> createSystemKeepAwake();

} // namespace platform
