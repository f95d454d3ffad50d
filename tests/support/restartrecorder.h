#pragma once

#include "app/restart.h"

#include <memory>

namespace orvanto::test {

// Stands in for the relaunch while it lives: app::restartApplication is
// counted and answers as told instead of spawning a second copy of the test.
// Header-only; the test links the app area. GUI thread.
class RestartRecorder {
public:
    explicit RestartRecorder(bool spawns = true)
        : m_count(std::make_shared<int>(0))
    {
        app::setRestartHandler([count = m_count, spawns] {
            ++*count;
            return spawns;
        });
    }
    ~RestartRecorder() { app::setRestartHandler({}); }
    RestartRecorder(const RestartRecorder &) = delete;
    RestartRecorder &operator=(const RestartRecorder &) = delete;

    // How often a relaunch was asked for.
    [[nodiscard]] int count() const { return *m_count; }

private:
    std::shared_ptr<int> m_count;
};

} // namespace orvanto::test
