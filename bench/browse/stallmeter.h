#pragma once

// A 5 ms heartbeat on the GUI thread: the longest time beyond the beat that
// the thread did not come back to it, which is the longest stall a user feels.
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <algorithm>

namespace benchfixture {

class StallMeter {
public:
    explicit StallMeter(QObject *context)
    {
        m_beat.setTimerType(Qt::PreciseTimer);
        m_beat.setInterval(5);
        QObject::connect(&m_beat, &QTimer::timeout, context, [this] {
            const qint64 now = m_clock.nsecsElapsed();
            m_longestMs = std::max(m_longestMs, double(now - m_last) / 1e6 - 5.0);
            m_last = now;
        });
    }
    void start()
    {
        m_clock.start();
        m_last = 0;
        m_beat.start();
    }
    void stop() { m_beat.stop(); }
    [[nodiscard]] double longestStallMs() const { return m_longestMs; }
    [[nodiscard]] qint64 elapsedMs() const { return m_clock.elapsed(); }

private:
    QTimer m_beat;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    double m_longestMs = 0;
};

} // namespace benchfixture
