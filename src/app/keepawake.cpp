/*
 * Counts holders in one process-wide state and turns only the steps from 0 to 1 and from 1 to 0
 * into calls on a backend, so two acquires and two releases give one hold() and one release().
 */
#include "app/keepawake.h"

#include "platform/keepawake.h"

namespace util {

namespace {

struct KeepAwakeState {
    int holders = 0;
    std::unique_ptr<platform::KeepAwakeBackend> backend;
};

KeepAwakeState &state()
{
    static KeepAwakeState s;
    return s;
}

platform::KeepAwakeBackend &backend()
{
    KeepAwakeState &s = state();
    // Made on first use, and again after a null replacement emptied it.
    if (!s.backend)
        s.backend = platform::createSystemKeepAwake();
    return *s.backend;
}

} // namespace

void acquireKeepAwake()
{
    if (++state().holders == 1)
        backend().hold();
}

void releaseKeepAwake()
{
    KeepAwakeState &s = state();
    if (s.holders <= 0)
        return;
    if (--s.holders == 0)
        backend().release();
}

int keepAwakeHolderCount()
{
    return state().holders;
}

void setKeepAwakeBackend(std::unique_ptr<platform::KeepAwakeBackend> replacement)
{
    state().backend = std::move(replacement);
}

} // namespace util
