/*
 * Puts its own handler in place of the process's Qt message handler and keeps each message as one
 * line of text. Qt calls a plain function, so an atomic global leads handle() to the live object,
 * whose mutex guards the lines.
 */
#include "support/messagelog.h"

#include <QMutexLocker>

#include <atomic>

namespace orvanto::test {

namespace {
std::atomic<MessageLog *> g_active{nullptr};
}

MessageLog::MessageLog()
{
    // Set before the handler goes in; the other way round, a message arriving in between would be
    // dropped.
    g_active.store(this);
    m_previous = qInstallMessageHandler(&MessageLog::handle);
}

MessageLog::~MessageLog()
{
    qInstallMessageHandler(m_previous);
    g_active.store(nullptr);
}

void MessageLog::handle(QtMsgType, const QMessageLogContext &context, const QString &message)
{
    MessageLog *log = g_active.load();
    if (!log)
        return;
    QMutexLocker lock(&log->m_lock);
    log->m_lines << QStringLiteral("%1: %2").arg(QLatin1String(context.category ? context.category : "default"),
                                                 message);
}

bool MessageLog::contains(const QString &needle) const
{
    QMutexLocker lock(&m_lock);
    for (const QString &line : m_lines) {
        if (line.contains(needle))
            return true;
    }
    return false;
}

QStringList MessageLog::lines() const
{
    QMutexLocker lock(&m_lock);
    return m_lines;
}

void MessageLog::clear()
{
    QMutexLocker lock(&m_lock);
    m_lines.clear();
}

} // namespace orvanto::test
