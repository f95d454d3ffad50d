#pragma once

#include <QHash>
#include <QMutex>
#include <QString>

#include <functional>

class QLoggingCategory;

namespace player {

// libVLC's log lines, seen on libVLC's threads (any of them, concurrently).
// Levels are libVLC's: 0 debug, 2 notice, 3 warning, 4 error.

// The user-facing error text of the current stream, kept from libVLC's error
// lines. One per process: with several players the latest stream wins.
class VlcErrorText {
public:
    static VlcErrorText &instance();

    // Keeps an error line (level above 3) unless it names an address, an MRL or
    // the current stream's host. Lines of a named module win over the core's.
    void capture(int level, const QString &module, const QString &text);
    // Forgets both texts; host is the new stream's host (empty: none).
    void reset(const QString &host);
    // The module error, else the core error; both are cleared.
    [[nodiscard]] QString take();

private:
    QMutex m_lock;
    QString m_moduleError;
    QString m_mainError;
    QString m_hostFilter;
};

void captureVlcError(int level, const QString &module, const QString &text);
void resetVlcErrorText(const QString &host);

// The level a libVLC line is logged at: libVLC reports its own probing (a
// decoder trying an output it then replaces) as errors while the picture
// plays; those are debug lines. Every other line keeps its level. The error
// text still sees the original level.
[[nodiscard]] int vlcLogLevel(int level, const QString &text);

// Folds repeats and limits chatter: within each 1000 ms window at most 20
// lines below warning level are written; repeats become one "repeated=" line.
// A warning or error that comes back with other numbers (a timestamp, a
// packet) is written once per 10 s; the next one written carries the count.
class VlcLogThrottle {
public:
    using Clock = std::function<qint64()>; // milliseconds, monotonic
    using Sink = std::function<void(int level, const QLoggingCategory &category, const QString &message)>;

    VlcLogThrottle(Clock clock, Sink sink);
    void log(int level, const QLoggingCategory &category, const QString &message);

private:
    void flushRepeats();
    // True when the line was counted as a recurrence instead of being written;
    // a written line gets the skipped count appended.
    bool foldRecurring(int level, qint64 now, QString &message);

    struct Recurring {
        qint64 writtenAt = 0;
        int skipped = 0;
    };

    QMutex m_lock;
    Clock m_clock;
    Sink m_sink;
    qint64 m_windowStart = -1; // below 0: no window yet
    QString m_last;
    int m_lastLevel = 0;
    const QLoggingCategory *m_lastCategory = nullptr;
    int m_repeats = 0;
    int m_written = 0;
    int m_dropped = 0;
    int m_droppedLevel = 0;
    QHash<QString, Recurring> m_recurring; // by the line with its digits masked
};

void throttledVlcLog(int level, const QLoggingCategory &category, const QString &message);
// Writes one line: level 4 and above critical, 3 warning, 2 info, below debug.
void emitVlcLog(int level, const QLoggingCategory &category, const QString &message);

} // namespace player
