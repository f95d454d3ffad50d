/*
 * Decides whether a content row belongs to a locked category and keeps such rows out of the watch
 * history. The row's categories are read from the store and compared, as keys, with the playlist's
 * locks; only a row that passes is handed to the store's writer.
 */
#include "app/parentalcontent.h"

#include "settings/customize.h"
#include "settings/keys/customize.h"
#include "settings/parental.h"
#include "storage/playlistdb.h"

#include <QSet>

namespace iptv::parental {

bool isInLockedCategory(storage::PlaylistDb *db, const storage::ContentRow &row,
                        const QString &publicId, bool apiMode)
{
    if (!db)
        return false;
    const QStringList locks = lockedCategories(publicId, apiMode);
    if (locks.isEmpty())
        return false;

    QString type = row.type;
    int id = row.xtreamId;
    // Episodes are looked up through their series: an episode with seriesId 40 is checked as
    // series 40, whatever its own id.
    if (type == QLatin1String("episode")) {
        type = QStringLiteral("series");
        id = row.seriesId;
    }
    // An id below 1 names no item to look up, so the row counts as not locked.
    if (id < 1)
        return false;

    const QSet<QString> locked(locks.cbegin(), locks.cend());
    const auto categories = db->categoriesForContent(type, id);
    for (const auto &category : categories) {
        if (locked.contains(categoryKey(category.type, category.xtreamId, category.name, apiMode)))
            return true;
    }
    return false;
}

void recordWatchHistory(storage::PlaylistDb *db, const storage::ContentRow &row, const QString &publicId,
                        bool apiMode, QObject *receiver, storage::WriteDone done)
{
    if (!db || row.type.isEmpty() || isInLockedCategory(db, row, publicId, apiMode))
        return;
    const int keep = iptv::customize::settingValue(publicId, settings::customize::kHistoryRetention,
                                                   settings::customize::kHistoryRetentionDefault)
                           .toInt();
    db->userWriter()->recordWatchHistory(row, keep, receiver, std::move(done));
}

} // namespace iptv::parental
