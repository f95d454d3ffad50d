#pragma once

#include <QHash>
#include <QList>
#include <QMutex>
#include <QString>
#include <QThreadPool>
#include <QVariant>

#include <optional>
#include <utility>

namespace iptv {

// Settings changes written out on one worker thread, in the order queued. A
// settings file's sync flushes its lock and the saved file to disk, which on a
// busy disk holds the calling thread for tens to hundreds of milliseconds; the
// GUI thread queues its change here and goes on. Until a change has reached
// the file, pending() answers for its keys, so readers through the owner see
// it at once. The owner must be the only writer of those keys.
class SettingsWriteQueue {
public:
    // Key and value; an invalid value removes the key.
    using Changes = QList<std::pair<QString, QVariant>>;

    SettingsWriteQueue();
    // Waits until every queued change has been written.
    ~SettingsWriteQueue();
    SettingsWriteQueue(const SettingsWriteQueue &) = delete;
    SettingsWriteQueue &operator=(const SettingsWriteQueue &) = delete;

    // A refused write is logged with what (settingsWritten), on the worker.
    void write(Changes changes, const char *what);
    // The value the latest queued change gives key while it is on its way
    // (invalid: removed); nullopt once written or never queued.
    [[nodiscard]] std::optional<QVariant> pending(const QString &key) const;
    // Until every queued change has been written.
    void waitForDone();

private:
    struct Pending {
        QVariant value;
        quint64 write = 0;
    };
    mutable QMutex m_mutex;
    QHash<QString, Pending> m_pending;
    quint64 m_lastWrite = 0;
    QThreadPool m_worker;
};

} // namespace iptv
