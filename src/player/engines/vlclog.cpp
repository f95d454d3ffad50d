/*
 * Turns libVLC's log stream into two things: one error text fit to show the user, and a log kept
 * short when libVLC chatters. The error text is filled line by line, cleared by a reset or by
 * being taken. The throttle passes each line through three stages: exact repeats in a row are
 * counted, warnings and errors that differ only in their numbers are folded, and lower levels are
 * limited per second. What survives is redacted and written at the matching Qt level. Both parts
 * lock, since lines may come from several threads.
 */
#include "player/engines/vlclog.h"

#include "logger/logger.h"

#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QMutexLocker>

namespace player {

namespace {

constexpr qint64 kRecurQuietMs = 10000;
constexpr int kRecurMaxShapes = 256;

// Lines libVLC logs as errors while it probes, with the picture playing.
constexpr const char *kProbingLines[] = {
    "failed to create video output",
    "video format setup failure (no pictures)",
};

// The line with each run of digits as one '#'.
QString lineShape(const QString &message)
{
    QString shape;
    shape.reserve(message.size());
    for (const QChar c : message) {
        // "late by 12.5 ms" and "late by 340.75 ms" both become "late by #.# ms".
        if (!c.isDigit())
            shape.append(c);
        else if (shape.isEmpty() || shape.back() != QLatin1Char('#'))
            shape.append(QLatin1Char('#'));
    }
    return shape;
}

} // namespace

int vlcLogLevel(int level, const QString &text)
{
    for (const char *probing : kProbingLines) {
        // Level 0 ends up as debug output and falls under the throttle's count limit.
        if (text.startsWith(QLatin1String(probing)))
            return 0;
    }
    return level;
}

VlcErrorText &VlcErrorText::instance()
{
    static VlcErrorText text;
    return text;
}

void VlcErrorText::capture(int level, const QString &module, const QString &text)
{
    if (level <= 3 || text.isEmpty())
        return;
    // Lines that name the address would show (and leak) it in the error card.
    if (text.contains(QLatin1String("://")) || text.contains(QLatin1String("MRL"), Qt::CaseInsensitive))
        return;
    QMutexLocker lock(&m_lock);
    // An empty filter must be skipped, because every string contains the empty string and all
    // errors would be dropped.
    if (!m_hostFilter.isEmpty() && text.contains(m_hostFilter, Qt::CaseInsensitive))
        return;
    // A specific module usually names the cause, so its error is kept apart from the general one
    // and preferred by take(). Within each kind the latest line wins.
    if (!module.isEmpty() && module != QLatin1String("main") && module != QLatin1String("?"))
        m_moduleError = text;
    else
        m_mainError = text;
}

void VlcErrorText::reset(const QString &host)
{
    QMutexLocker lock(&m_lock);
    m_moduleError.clear();
    m_mainError.clear();
    m_hostFilter = host;
}

// Clears both texts but keeps the host filter, which stays in force until the next reset.
QString VlcErrorText::take()
{
    QMutexLocker lock(&m_lock);
    QString text = m_moduleError.isEmpty() ? m_mainError : m_moduleError;
    m_moduleError.clear();
    m_mainError.clear();
    return text;
}

void captureVlcError(int level, const QString &module, const QString &text)
{
    VlcErrorText::instance().capture(level, module, text);
}

void resetVlcErrorText(const QString &host)
{
    VlcErrorText::instance().reset(host);
}

VlcLogThrottle::VlcLogThrottle(Clock clock, Sink sink)
    : m_clock(std::move(clock)), m_sink(std::move(sink))
{
}

// Writes the count of a finished run using the level and category of its first line. These
// summaries do not count towards the window's limit.
void VlcLogThrottle::flushRepeats()
{
    if (m_repeats > 0 && m_lastCategory)
        m_sink(m_lastLevel, *m_lastCategory, QStringLiteral("%1 repeated=%2").arg(m_last).arg(m_repeats));
    m_repeats = 0;
}

// Returns true when the line is to be swallowed. With one shape written at 0 ms, a line at 4000 is
// skipped, and one at 10000 is written with "repeated=1". Skipping leaves writtenAt alone, so a
// steady flood still shows up every ten seconds.
bool VlcLogThrottle::foldRecurring(int level, qint64 now, QString &message)
{
    // Below warning level the count limit already bounds the chatter.
    if (level < 3)
        return false;
    const QString shape = lineShape(message);
    auto it = m_recurring.find(shape);
    if (it != m_recurring.end() && now - it->writtenAt < kRecurQuietMs) {
        ++it->skipped;
        return true;
    }
    if (it != m_recurring.end() && it->skipped > 0)
        message = QStringLiteral("%1 repeated=%2").arg(message).arg(it->skipped);
    // Bounds the memory; the skipped counts of the forgotten shapes go with them.
    if (it == m_recurring.end() && m_recurring.size() >= kRecurMaxShapes)
        m_recurring.clear();
    m_recurring.insert(shape, Recurring{now, 0});
    return false;
}

void VlcLogThrottle::log(int level, const QLoggingCategory &category, const QString &text)
{
    QString message = text; // may gain the count of its skipped recurrences
    QMutexLocker lock(&m_lock);
    const qint64 now = m_clock();
    // Windows close only when a line arrives, so the counts of a burst appear with the first line
    // after it. A negative start means no window is open yet.
    if (m_windowStart < 0 || now - m_windowStart >= 1000) {
        flushRepeats();
        if (m_dropped > 0) {
            m_sink(m_droppedLevel, category, QStringLiteral("vlc log throttled dropped=%1").arg(m_dropped));
            m_dropped = 0;
            m_droppedLevel = 0;
        }
        m_last.clear();
        m_lastCategory = nullptr;
        m_windowStart = now;
        m_written = 0;
    }
    // Compared before folding, while message is still the plain text that m_last holds.
    if (m_lastCategory && message == m_last) {
        ++m_repeats;
        return;
    }
    flushRepeats();
    if (foldRecurring(level, now, message)) {
        // Counted with its kind; a run of it is counted there too.
        m_last.clear();
        m_lastCategory = nullptr;
        return;
    }
    m_last = text;
    m_lastLevel = level;
    m_lastCategory = &category;
    // Warnings and errors are written whatever the count but use it up: after 15 of them, 5 lower
    // lines still fit in this window.
    if (level >= 3 || m_written < 20) {
        ++m_written;
        m_sink(level, category, message);
    } else {
        ++m_dropped;
        // The summary takes the highest level among the dropped lines.
        m_droppedLevel = std::max(m_droppedLevel, level);
    }
}

void throttledVlcLog(int level, const QLoggingCategory &category, const QString &message)
{
    static VlcLogThrottle throttle(
        [] {
            static QElapsedTimer clock = [] {
                QElapsedTimer t;
                t.start();
                return t;
            }();
            return clock.elapsed();
        },
        emitVlcLog);
    throttle.log(level, category, message);
}

void emitVlcLog(int level, const QLoggingCategory &category, const QString &message)
{
    // Redacting here, behind the throttle, spares the work for dropped lines and covers the
    // summaries too.
    const QString line = logger::redactText(message);
    if (level >= 4)
        qCCritical(category).noquote() << line;
    else if (level == 3)
        qCWarning(category).noquote() << line;
    else if (level == 2)
        qCInfo(category).noquote() << line;
    else
        qCDebug(category).noquote() << line;
}

} // namespace player
