/*
 * Hands settings changes to a single worker thread and keeps their values readable until the job
 * that writes them has run. write() records each value under the mutex before it starts the job,
 * so pending() can answer from the moment write() returns. The job applies the changes to the
 * settings and then erases the entries it still owns.
 */
#include "settings/writequeue.h"

#include "settings/writecheck.h"

#include <QMutexLocker>
#include <QSettings>

namespace iptv {

SettingsWriteQueue::SettingsWriteQueue()
{
    // One thread: changes to the same key land in the order they were made.
    m_worker.setMaxThreadCount(1);
    m_worker.setObjectName(QStringLiteral("settings-writer"));
}

SettingsWriteQueue::~SettingsWriteQueue()
{
    // The jobs use this object's mutex and hash, so none may outlive it.
    waitForDone();
}

void SettingsWriteQueue::write(Changes changes, const char *what)
{
    quint64 write = 0;
    {
        const QMutexLocker lock(&m_mutex);
        write = ++m_lastWrite;
        for (const auto &[key, value] : changes)
            m_pending.insert(key, Pending{value, write});
    }
    m_worker.start([this, changes = std::move(changes), what, write] {
        {
            QSettings s;
            for (const auto &[key, value] : changes) {
                if (value.isValid())
                    s.setValue(key, value);
                else
                    s.remove(key);
            }
            (void)settingsWritten(s, what);
        }
        // Only now: a reader that misses the key here finds it in the file.
        const QMutexLocker lock(&m_mutex);
        // A key queued again meanwhile stays: after writes 1 and 2 to one key, job 1 finds number
        // 2 there and leaves the entry to job 2.
        for (const auto &change : changes) {
            const auto it = m_pending.constFind(change.first);
            if (it != m_pending.cend() && it->write == write)
                m_pending.erase(it);
        }
    });
}

std::optional<QVariant> SettingsWriteQueue::pending(const QString &key) const
{
    const QMutexLocker lock(&m_mutex);
    const auto it = m_pending.constFind(key);
    if (it == m_pending.cend())
        return std::nullopt;
    return it->value;
}

void SettingsWriteQueue::waitForDone()
{
    m_worker.waitForDone();
}

} // namespace iptv
