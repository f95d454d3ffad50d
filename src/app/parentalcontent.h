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

// Items of locked categories leave no trace in the history.
void recordWatchHistory(storage::PlaylistDb *db, const storage::ContentRow &row,
                        const QString &publicId, bool apiMode);

} // namespace iptv::parental
