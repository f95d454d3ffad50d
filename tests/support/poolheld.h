#pragma once

// Every thread of the global pool busy until release(), so work handed to the
// pool meanwhile waits, as it does behind image decoding or a playlist parse.
// Nothing the test waits on may need the pool while it is held, and Qt's
// raster painting fills in pool threads: no widget may paint meanwhile.

#include <QSemaphore>
#include <QThreadPool>

namespace orvanto::test {

class PoolHeld {
public:
    PoolHeld()
    {
        QThreadPool *pool = QThreadPool::globalInstance();
        m_threads = pool->maxThreadCount();
        for (int i = 0; i < m_threads; ++i)
            pool->start([this] {
                m_started.release();
                m_gate.acquire();
            });
        m_started.acquire(m_threads);
    }
    ~PoolHeld() { release(); }
    PoolHeld(const PoolHeld &) = delete;
    PoolHeld &operator=(const PoolHeld &) = delete;

    // Lets the pool go and waits until everything queued meanwhile has run.
    void release()
    {
        m_gate.release(m_threads);
        m_threads = 0;
        QThreadPool::globalInstance()->waitForDone();
    }

private:
    QSemaphore m_started;
    QSemaphore m_gate;
    int m_threads = 0;
};

} // namespace orvanto::test
