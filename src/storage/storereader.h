#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>

class QThread;

namespace storage {

class PlaylistDb;

// Long reads of an open store, off the GUI thread: a read-only connection of
// its own to the store's file (the write-ahead log lets it read beside the
// writers), on a thread of its own, opened on the first read and closed with
// the store. Each read runs in one read transaction, so it sees one committed
// version of the file, under the store's category filter as it was when the
// read was asked.
//
// An answer reaches its receiver on the GUI thread unless the receiver is
// gone or the store was closed first. When the connection cannot be opened,
// every answer is empty (no value): the caller reads on its own thread, as
// it would without a reader. Made and used on the store's (GUI) thread.
class StoreReader : public QObject {
    Q_OBJECT
public:
    explicit StoreReader(const PlaylistDb &store);
    ~StoreReader() override;
    StoreReader(const StoreReader &) = delete;
    StoreReader &operator=(const StoreReader &) = delete;

    // Runs job against the reader's connection and hands what it answers to
    // done on the receiver's thread; no value when the connection is unusable.
    template <typename Answer>
    void read(QObject *receiver, std::function<Answer(const PlaylistDb &)> job,
              std::function<void(std::optional<Answer>)> done)
    {
        post(receiver, [job = std::move(job), done = std::move(done)](const PlaylistDb *db) -> Delivery {
            std::optional<Answer> answer;
            if (db)
                answer = job(*db);
            return [done, answer = std::move(answer)]() mutable { done(std::move(answer)); };
        });
    }

    // False once the connection failed to open; until the first read, true.
    [[nodiscard]] bool isUsable() const;

private:
    using Delivery = std::function<void()>;
    using Task = std::function<Delivery(const PlaylistDb *db)>;
    struct Shared;

    void post(QObject *receiver, Task task);
    void deliver(const QPointer<QObject> &receiver, const Delivery &delivery);

    const PlaylistDb &m_store;
    std::shared_ptr<Shared> m_shared;
    QThread *m_thread = nullptr; // started on the first read
    QObject *m_worker = nullptr; // lives on m_thread, runs the reads
};

} // namespace storage
