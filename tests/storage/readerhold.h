#pragma once

#include "storage/playlistdb.h"
#include "storage/storereader.h"

#include <QObject>
#include <QSemaphore>
#include <QTest>

#include <functional>
#include <memory>
#include <optional>
#include <thread>

namespace orvanto::test {

// Keeps a store's reader thread busy until released, so the reads asked
// meanwhile wait behind it in their order: tests decide what happens while a
// read is out without depending on how long it takes.
class ReaderHold {
public:
    // Queued: behind the reads already asked; waitUntilHeld() waits for it.
    enum class Start { Now, Queued };

    explicit ReaderHold(storage::StoreReader &reader, Start start = Start::Now)
    {
        reader.read<int>(
            &m_receiver,
            [gates = m_gates](const storage::PlaylistDb &) {
                gates->holding.release();
                gates->gate.acquire();
                return 0;
            },
            [](std::optional<int>) {});
        if (start == Start::Now)
            waitUntilHeld();
    }
    ~ReaderHold()
    {
        release();
        if (m_releaser.joinable())
            m_releaser.join();
    }
    ReaderHold(const ReaderHold &) = delete;
    ReaderHold &operator=(const ReaderHold &) = delete;

    // Returns once the reader thread is inside the hold (every read before it answered).
    void waitUntilHeld() { m_gates->holding.acquire(); }

    void release()
    {
        if (!m_released) {
            m_released = true;
            m_gates->gate.release();
        }
    }
    // Released from another thread, for a store that is closed (and waits for
    // its reader) on this one; either order gives the same outcome.
    void releaseElsewhere()
    {
        m_released = true;
        m_releaser = std::thread([gates = m_gates] { gates->gate.release(); });
    }

private:
    // Shared with the reader thread, which may still be leaving the hold when this goes.
    struct Gates {
        QSemaphore holding;
        QSemaphore gate;
    };
    std::shared_ptr<Gates> m_gates = std::make_shared<Gates>();
    QObject m_receiver;
    bool m_released = false;
    std::thread m_releaser;
};

// The reader's answer to job, waited for; no value when it answered none.
// Answers asked before it have had their turn by then.
template <typename Answer>
std::optional<Answer> readAndWait(storage::StoreReader &reader, std::function<Answer(const storage::PlaylistDb &)> job)
{
    QObject receiver;
    bool answered = false;
    std::optional<Answer> result;
    reader.read<Answer>(&receiver, std::move(job), [&](std::optional<Answer> answer) {
        answered = true;
        result = std::move(answer);
    });
    if (!QTest::qWaitFor([&] { return answered; }, 10000))
        qWarning("no answer from the reader");
    return result;
}

} // namespace orvanto::test
