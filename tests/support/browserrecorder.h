#pragma once

#include "account/browseropener.h"

#include <QList>
#include <QUrl>

#include <memory>

namespace orvanto::test {

// Stands in for the system browser while it lives: every address the program
// asks the browser to open is kept, in order, and the open succeeds or fails
// as set. Header-only; the test links the account area. GUI thread.
class BrowserRecorder {
public:
    explicit BrowserRecorder(bool opens = true)
        : m_state(std::make_shared<State>())
    {
        m_state->opens = opens;
        account::setBrowserOpener([state = m_state](const QUrl &url) {
            state->urls.append(url);
            return state->opens;
        });
    }
    ~BrowserRecorder() { account::setBrowserOpener({}); }
    BrowserRecorder(const BrowserRecorder &) = delete;
    BrowserRecorder &operator=(const BrowserRecorder &) = delete;

    void setOpens(bool opens) { m_state->opens = opens; }
    [[nodiscard]] QList<QUrl> urls() const { return m_state->urls; }
    [[nodiscard]] QUrl last() const { return m_state->urls.isEmpty() ? QUrl() : m_state->urls.last(); }
    void clear() { m_state->urls.clear(); }

private:
    struct State {
        bool opens = true;
        QList<QUrl> urls;
    };
    std::shared_ptr<State> m_state;
};

} // namespace orvanto::test
