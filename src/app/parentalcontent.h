#pragma once

#include <QString>

namespace storage {
class PlaylistDb;
struct ContentRow;
} // namespace storage

namespace iptv::parental {

// An episode counts as its series. False for a null database or no locks.
[[nodiscard]] bool isInLockedCategory(storage::PlaylistDb *db, const storage::ContentRow &row,
                                      const QString &publicId, bool apiMode);

// Items of locked categories leave no trace in the history. False only when
// the store refused the entry (its lastWriteFoundDiskFull says whether for
// a full disk); a locked item, or no store, is no refusal.
[[nodiscard]] bool recordWatchHistory(storage::PlaylistDb *db, const storage::ContentRow &row,
                        const QString &publicId, bool apiMode);

} // namespace iptv::parental
