#pragma once

#include "storage/userwriter.h"

#include <QString>

class QObject;

namespace storage {
class PlaylistDb;
struct ContentRow;
} // namespace storage

namespace iptv::parental {

// An episode counts as its series. False for a null database or no locks.
[[nodiscard]] bool isInLockedCategory(storage::PlaylistDb *db, const storage::ContentRow &row,
                                      const QString &publicId, bool apiMode);

// Items of locked categories leave no trace in the history. The entry goes
// to the store's writer; done hears its answer on receiver's thread. A
// locked item, a row without a type or no store asks nothing and answers
// nothing.
void recordWatchHistory(storage::PlaylistDb *db, const storage::ContentRow &row, const QString &publicId,
                        bool apiMode, QObject *receiver = nullptr, storage::WriteDone done = {});

} // namespace iptv::parental
