/*
 * Tests whether cache files exist without holding up the thread that asks. check() appends to a
 * mutex-guarded list and starts a job when none is draining; drain() swaps the list out, tests the
 * paths unlocked and posts the answers to the owner. The running flag changes under the same mutex
 * as the list, so a path added late is either seen by the current job or starts a new one.
 */
#include "imagecache/private/filechecks.h"

#include <QFileInfo>
#include <QMutexLocker>

#include <utility>

namespace imagecache {

namespace {

QMutex g_hookMutex;
std::function<bool(const QString &)> g_hook;

std::function<bool(const QString &)> currentCheck()
{
    // Returning a copy lets the hook block or run long without holding this lock.
    QMutexLocker lock(&g_hookMutex);
    if (g_hook)
        return g_hook;
    return [](const QString &path) { return QFileInfo::exists(path); };
}

} // namespace

void setFileCheckForTests(std::function<bool(const QString &)> check)
{
    QMutexLocker lock(&g_hookMutex);
    g_hook = std::move(check);
}

FileChecks::FileChecks(QObject *owner, Deliver deliver)
    : m_owner(owner), m_deliver(std::move(deliver))
{
    // One thread keeps the asked order; it has nothing to do most of the time.
    m_thread.setMaxThreadCount(1);
}

FileChecks::~FileChecks()
{
    m_thread.waitForDone();
}

void FileChecks::check(quint64 id, const QString &path)
{
    {
        QMutexLocker lock(&m_shared->mutex);
        m_shared->asked.append({id, path});
        if (std::exchange(m_shared->running, true))
            return;
    }
    m_thread.start([shared = m_shared, owner = m_owner, deliver = m_deliver] { drain(shared, owner, deliver); });
}

void FileChecks::drain(const std::shared_ptr<Shared> &shared, QObject *owner, const Deliver &deliver)
{
    // Taken once per job: a hook replaced during a drain applies from the next job.
    const auto exists = currentCheck();
    for (;;) {
        QList<Asked> batch;
        {
            QMutexLocker lock(&shared->mutex);
            batch.swap(shared->asked);
            if (batch.isEmpty()) {
                shared->running = false;
                return;
            }
        }
        QList<Answer> answers;
        answers.reserve(batch.size());
        for (const Asked &asked : std::as_const(batch))
            answers.append({asked.id, exists(asked.path)});
        // The owner outlives this job: its destructor waits for it.
        QMetaObject::invokeMethod(
            owner, [deliver, answers = std::move(answers)] { deliver(answers); }, Qt::QueuedConnection);
    }
}

} // namespace imagecache
