#pragma once

#include "app/quit.h"

#include <memory>

namespace orvanto::test {

// Stands in for the application's quit while it lives: app::quitApplication
// is counted instead of ending the event loop (which, in a test, would end
// every loop the test is waiting in). Header-only; the test links the app
// area. GUI thread.
class QuitRecorder {
public:
    QuitRecorder()
        : m_count(std::make_shared<int>(0))
    {
        app::setQuitHandler([count = m_count] { ++*count; });
    }
    ~QuitRecorder() { app::setQuitHandler({}); }
    QuitRecorder(const QuitRecorder &) = delete;
    QuitRecorder &operator=(const QuitRecorder &) = delete;

    // How often the application was asked to quit.
    [[nodiscard]] int count() const { return *m_count; }

private:
    std::shared_ptr<int> m_count;
};

} // namespace orvanto::test
