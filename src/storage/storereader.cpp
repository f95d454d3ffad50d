#include "storage/storereader.h"

#include "storage/playlistdb.h"
#include "storage/private/rawstatement.h"

#include <QMutex>
#include <QMutexLocker>
#include <QThread>

#include <sqlite3.h>

#include <atomic>

namespace storage {

// What the GUI side and the reader thread share. The connection itself is
// touched on the reader thread only; the handle is kept under the lock so
// that a close can interrupt a read in progress.
struct StoreReader::Shared {
    Shared(int id, QString publicIdText, QString filePath)
        : playlistId(id)
        , publicId(std::move(publicIdText))
        , path(std::move(filePath))
    {
    }

    const int playlistId;
    const QString publicId;
    const QString path;
    std::atomic<bool> closing{false};
    std::atomic<bool> failed{false};
    std::unique_ptr<PlaylistDb> db; // reader thread
    QMutex handleLock;
    sqlite3 *handle = nullptr;

    // The connection, opened on first use; null once it could not be.
    PlaylistDb *connection()
    {
        if (db || failed.load())
            return db.get();
        auto opened = std::make_unique<PlaylistDb>();
        if (!opened->openReadOnly(playlistId, publicId, path)) {
            failed.store(true);
            return nullptr;
        }
        const QMutexLocker lock(&handleLock);
        handle = detail::handleOf(opened->m_db);
        db = std::move(opened);
        return db.get();
    }

    void closeConnection()
    {
        {
            const QMutexLocker lock(&handleLock);
            handle = nullptr;
        }
        db.reset();
    }

    void interrupt()
    {
        const QMutexLocker lock(&handleLock);
        if (handle)
            sqlite3_interrupt(handle);
    }
};

StoreReader::StoreReader(const PlaylistDb &store)
    : m_store(store)
    , m_shared(std::make_shared<Shared>(store.playlistId(), store.publicId(), store.filePath()))
{
}

StoreReader::~StoreReader()
{
    if (!m_thread)
        return;
    // Reads still waiting are skipped, the one running is cut short; its
    // answer, and any already on its way here, dies with this object.
    m_shared->closing.store(true);
    m_thread->quit();
    // Again until the thread ends: a statement that started just after one
    // interrupt is not cut by it. No event is needed for the end, so a store
    // closed after the application object went still closes.
    do
        m_shared->interrupt();
    while (!m_thread->wait(5));
    delete m_worker; // with the reads still queued for it
    delete m_thread;
}

bool StoreReader::isUsable() const
{
    return !m_shared->failed.load();
}

void StoreReader::post(QObject *receiver, Task task)
{
    if (!m_thread) {
        m_thread = new QThread;
        m_thread->setObjectName(QStringLiteral("store reader"));
        m_worker = new QObject;
        m_worker->moveToThread(m_thread);
        // On the reader thread, as its last act: the connection belongs to it.
        connect(m_thread, &QThread::finished, [shared = m_shared] { shared->closeConnection(); });
        m_thread->start();
    }
    const QPointer<QObject> guard(receiver);
    QMetaObject::invokeMethod(
        m_worker,
        [this, shared = m_shared, filter = m_store.categoryFilter(), guard, task = std::move(task)] {
            if (shared->closing.load())
                return;
            PlaylistDb *db = shared->connection();
            Delivery delivery;
            if (db) {
                db->setCategoryFilter(filter);
                // One snapshot for every statement of the read.
                const bool snapshot = db->m_db.transaction();
                delivery = task(db);
                if (snapshot && !db->m_db.commit())
                    db->m_db.rollback();
            } else {
                delivery = task(nullptr);
            }
            if (shared->closing.load())
                return;
            // This object outlives the thread, and a call still queued for it
            // goes with it.
            QMetaObject::invokeMethod(
                this, [this, guard, delivery = std::move(delivery)] { deliver(guard, delivery); },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

void StoreReader::deliver(const QPointer<QObject> &receiver, const Delivery &delivery)
{
    if (receiver && !m_shared->closing.load())
        delivery();
}

} // namespace storage
