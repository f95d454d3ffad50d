#pragma once

#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QThreadPool>

#include <functional>
#include <memory>

namespace imagecache {

// Looks for cache files on a thread of its own, one at a time in the order
// asked, and hands what it found back on the owner's thread in batches: one
// queued call per batch, however many files it looked for meanwhile.
class FileChecks {
public:
    struct Answer {
        quint64 id = 0;
        bool exists = false;
    };
    using Deliver = std::function<void(const QList<Answer> &)>;

    // deliver runs on owner's thread, from its event loop, never inside check().
    FileChecks(QObject *owner, Deliver deliver);
    // Waits for the look in hand; answers not delivered yet are never delivered.
    ~FileChecks();
    FileChecks(const FileChecks &) = delete;
    FileChecks &operator=(const FileChecks &) = delete;

    void check(quint64 id, const QString &path);

private:
    struct Asked {
        quint64 id = 0;
        QString path;
    };
    struct Shared {
        QMutex mutex;
        QList<Asked> asked;
        bool running = false; // a job is draining asked
    };
    static void drain(const std::shared_ptr<Shared> &shared, QObject *owner, const Deliver &deliver);

    QObject *m_owner;
    Deliver m_deliver;
    std::shared_ptr<Shared> m_shared = std::make_shared<Shared>();
    // Last, so it is destroyed first: it waits for the job in flight.
    QThreadPool m_thread;
};

// Replaces how a file is looked for (null: QFileInfo::exists). Runs on the
// checking thread, so a test can hold it there.
void setFileCheckForTests(std::function<bool(const QString &)> check);

} // namespace imagecache
