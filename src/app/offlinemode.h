#pragma once

#include "account/apiclient.h"

#include <QList>
#include <QObject>
#include <QString>

namespace app {

// Whether the application runs from the last fetched playlists because the
// account service cannot be reached, and the copy of that list on disk
// ("offline_playlists.json" in the application data folder). GUI thread only.
//
// The file is a compact JSON array of playlist objects under the account
// service's keys. Secrets never stand in it as text: "lock_password", "url"
// and "epg_url" (panel addresses carry the account's user name and password)
// hold platform::protect's form when not empty. A plain value is read as is,
// so an older file still loads and the next save protects it; an entry whose
// protected value will not decrypt (a file copied from another user) is left
// out, so a locked playlist never loads unlocked.
class OfflineMode : public QObject {
    Q_OBJECT
public:
    [[nodiscard]] static OfflineMode *instance();

    [[nodiscard]] bool isEnabled() const { return m_enabled; }
    void setEnabled(bool value);

    // Makes the folder when missing.
    [[nodiscard]] static QString cacheFilePath();
    // The file exists; its content is not examined.
    [[nodiscard]] static bool hasCachedPlaylists();
    // Empty for a missing, unreadable or malformed file.
    [[nodiscard]] static QList<ApiClient::Playlist> loadCachedPlaylists();
    // Replaces the file atomically: a failed or interrupted save keeps the
    // last good copy. Failures are logged only.
    static void saveCachedPlaylists(const QList<ApiClient::Playlist> &playlists);
    // The same save on the global pool; returns at once. A later list always
    // ends up on disk over an earlier one, and one still waiting for the pool
    // is replaced, not written. The reads, the clear and quitting finish a
    // pending save first, so they see the file as if it had been written here.
    static void saveCachedPlaylistsLater(const QList<ApiClient::Playlist> &playlists);
    // Blocks until no save is pending: one not started yet is written on the
    // calling thread (the pool may be busy), one under way is waited for.
    static void finishPendingSave();
    // Deletes the file, so the next person at this desk never continues
    // offline into the last account's playlists. A pending save is dropped
    // (one under way is waited for first). True when no file is left.
    static bool clearCachedPlaylists();

signals:
    void changed(bool active);

private:
    OfflineMode() = default;

    bool m_enabled = false;
};

} // namespace app
