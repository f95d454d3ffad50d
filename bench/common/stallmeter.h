#pragma once

// A 5 ms heartbeat on the GUI thread. Each beat that comes late by more than
// its interval measures one turn the thread spent elsewhere; the longest and
// the 99th percentile of those are what a user feels as a stall.
// Each beat also splits its time: what the thread ran, what it waited for a
// core (the machine's load), and the rest, beyond the beat's own idle wait,
// is time it slept inside a turn: on a lock, a future, another thread or the
// disk. A GUI thread that never waits on another thread keeps that near 0.
#include <QElapsedTimer>
#include <QFile>
#include <QObject>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <QEventLoop>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

namespace benchfixture {

class StallMeter {
public:
    static constexpr int kBeatMs = 5;

    explicit StallMeter(QObject *context)
    {
        m_beat.setTimerType(Qt::PreciseTimer);
        m_beat.setInterval(kBeatMs);
        QObject::connect(&m_beat, &QTimer::timeout, context, [this] {
            const qint64 now = m_clock.nsecsElapsed();
            const double turnMs = std::max(0.0, double(now - m_last) / 1e6 - kBeatMs);
            m_turnsMs.push_back(turnMs);
            const qint64 cpu = threadCpuNs();
            const qint64 queued = runQueueNs();
            const double ranMs = double(cpu - m_lastCpuNs) / 1e6;
            const double queuedMs = queued < 0 || m_lastQueuedNs < 0 ? 0.0 : double(queued - m_lastQueuedNs) / 1e6;
            m_waitsMs.push_back(std::max(0.0, turnMs - ranMs - queuedMs));
            m_lastCpuNs = cpu;
            m_lastQueuedNs = queued;
            m_last = now;
            if (m_onBeat)
                m_onBeat();
        });
    }
    // Called on every beat after it is counted (a scripted user, a done check).
    void setOnBeat(std::function<void()> onBeat) { m_onBeat = std::move(onBeat); }
    void start()
    {
        m_clock.start();
        m_last = 0;
        m_lastCpuNs = threadCpuNs();
        m_lastQueuedNs = runQueueNs();
        m_beat.start();
    }
    void stop() { m_beat.stop(); }
    // Counts the turns from the last beat to now, for a run that ended in a
    // synchronous call without coming back to the event loop.
    void closeTurn()
    {
        const qint64 now = m_clock.nsecsElapsed();
        m_turnsMs.push_back(std::max(0.0, double(now - m_last) / 1e6 - kBeatMs));
        m_last = now;
    }
    void reset()
    {
        m_turnsMs.clear();
        m_waitsMs.clear();
    }

    // The longest time the thread slept inside one turn, neither running nor
    // waiting for a core, in ms (0 where the kernel gives no run-queue time).
    [[nodiscard]] double longestWaitMs() const
    {
        return m_waitsMs.empty() ? 0.0 : *std::max_element(m_waitsMs.begin(), m_waitsMs.end());
    }

    [[nodiscard]] double longestStallMs() const
    {
        return m_turnsMs.empty() ? 0.0 : *std::max_element(m_turnsMs.begin(), m_turnsMs.end());
    }
    [[nodiscard]] double p99StallMs() const
    {
        if (m_turnsMs.empty())
            return 0.0;
        std::vector<double> sorted = m_turnsMs;
        std::sort(sorted.begin(), sorted.end());
        const auto at = size_t(std::ceil(0.99 * double(sorted.size()))) - 1;
        return sorted[std::min(at, sorted.size() - 1)];
    }
    // Turns longer than one frame at 60 Hz.
    [[nodiscard]] int turnsOver(double ms) const
    {
        return int(std::count_if(m_turnsMs.begin(), m_turnsMs.end(), [ms](double t) { return t > ms; }));
    }
    [[nodiscard]] qint64 elapsedMs() const { return m_clock.elapsed(); }

    // The counters every benchmark of the GUI thread prints.
    void report(benchmark::State &state, const std::string &prefix = {}) const
    {
        state.counters[prefix + "longest_stall_ms"] = longestStallMs();
        state.counters[prefix + "p99_stall_ms"] = p99StallMs();
        state.counters[prefix + "turns_over_16ms"] = turnsOver(16.0);
        state.counters[prefix + "longest_wait_ms"] = longestWaitMs();
    }

private:
    // Read on the meter's thread, which is the thread it measures.
    static qint64 threadCpuNs()
    {
        timespec ts{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
        return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
    }
    // Time this thread waited for a core (second field of its schedstat), or -1.
    static qint64 runQueueNs()
    {
        QFile stat(QStringLiteral("/proc/thread-self/schedstat"));
        if (!stat.open(QIODevice::ReadOnly))
            return -1;
        const QList<QByteArray> fields = stat.readAll().split(' ');
        bool ok = false;
        const qint64 ns = fields.size() > 1 ? fields.at(1).toLongLong(&ok) : -1;
        return ok ? ns : -1;
    }

    QTimer m_beat;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    std::vector<double> m_turnsMs;
    std::vector<double> m_waitsMs; // per beat: slept inside the turn, in ms
    qint64 m_lastCpuNs = 0;
    qint64 m_lastQueuedNs = -1;
    std::function<void()> m_onBeat;
};

// Runs an event loop with a meter until done() holds or the time-out passes;
// eachBeat, when given, runs on every beat first. False after the time-out.
inline bool runMetered(StallMeter &meter, const std::function<bool()> &done,
                       const std::function<void()> &eachBeat = {}, int timeoutMs = 60000)
{
    QEventLoop loop;
    bool timedOut = false;
    meter.setOnBeat([&] {
        if (eachBeat)
            eachBeat();
        if (done())
            loop.quit();
        else if (meter.elapsedMs() > timeoutMs) {
            timedOut = true;
            loop.quit();
        }
    });
    meter.start();
    if (!done())
        loop.exec();
    meter.stop();
    meter.setOnBeat({});
    return !timedOut;
}

} // namespace benchfixture
