/*
 * Runs a countdown on a single-shot QTimer and keeps a wall-clock deadline beside it for display.
 * arm() sets both, startSpan() takes its share out of m_pendingMs, and each timeout lands in
 * expire(), which starts the next span or ends the countdown. Arming, cancelling and expiry emit
 * changed(); only expiry emits fired().
 */
#include "app/sleeptimer.h"

#include "logger/logger.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QTimer>

#include <algorithm>
#include <limits>

namespace app {

SleepTimer *SleepTimer::instance()
{
    static SleepTimer *timer = new SleepTimer(QCoreApplication::instance());
    return timer;
}

SleepTimer::SleepTimer(QObject *parent)
    : QObject(parent)
    , m_timer(new QTimer(this))
{
    m_timer->setSingleShot(true);
    m_timer->setTimerType(Qt::PreciseTimer);
    connect(m_timer, &QTimer::timeout, this, &SleepTimer::expire);
}

// QTimer holds an int of milliseconds (about 24.8 days); longer countdowns run
// in spans so a large value neither overflows nor fires early.
void SleepTimer::startSpan()
{
    // Thirty days are 2592000000 ms: the first span takes 2147483647 and leaves 444516353 for the
    // second.
    const qint64 span = std::min<qint64>(m_pendingMs, std::numeric_limits<int>::max());
    m_pendingMs -= span;
    m_timer->start(int(span));
}

void SleepTimer::arm(int minutes)
{
    if (minutes < 1)
        return;
    const qint64 durationMs = qint64(minutes) * m_minuteMs;
    m_minutes = minutes;
    m_deadlineMs = QDateTime::currentMSecsSinceEpoch() + durationMs;
    m_active = true;
    m_pendingMs = durationMs;
    // Starting the timer again replaces a running span, so arming twice leaves one countdown, the
    // later one.
    startSpan();
    qCInfo(logger::lcApp()).noquote() << QStringLiteral("sleep timer armed minutes=%1").arg(minutes);
    emit changed();
}

void SleepTimer::cancel()
{
    if (!m_active)
        return;
    m_timer->stop();
    m_pendingMs = 0;
    m_active = false;
    m_deadlineMs = 0;
    qCInfo(logger::lcApp()).noquote() << "sleep timer cancelled";
    emit changed();
}

int SleepTimer::remainingSeconds() const
{
    if (!m_active)
        return 0;
    const qint64 left = m_deadlineMs - QDateTime::currentMSecsSinceEpoch();
    return left > 0 ? int(left / 1000) : 0;
}

QString SleepTimer::formatRemaining(int seconds)
{
    // Adding 59 rounds up to whole minutes: 61 seconds show as "2m", 3541 as "1h" and 0 as "0m".
    const qint64 s = qint64(seconds) + 59;
    const qint64 hours = s / 3600;
    const qint64 minutes = s / 60 - hours * 60;
    if (hours < 1)
        return QStringLiteral("%1m").arg(minutes);
    if (minutes < 1)
        return QStringLiteral("%1h").arg(hours);
    return QStringLiteral("%1h %2m").arg(hours).arg(minutes);
}

void SleepTimer::expire()
{
    if (!m_active)
        return;
    if (m_pendingMs > 0) {
        startSpan();
        return;
    }
    // The state is cleared before the signals, so listeners already see an inactive timer.
    m_active = false;
    m_deadlineMs = 0;
    qCInfo(logger::lcApp()).noquote() << QStringLiteral("sleep timer fired minutes=%1").arg(m_minutes);
    emit changed();
    emit fired();
}

} // namespace app
