#pragma once

#include "guide/onair.h"

#include <QHash>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class QObject;

namespace storage {
class PlaylistDb;
}

namespace guide {

class EpgManager;

// The one reader of "what is on now, and next" for the screens: the guide's
// kept table while it covers the moment, the store's reads otherwise, so the
// channel rows, the now/next strip and the channel card always agree and the
// GUI thread queries only for a moment the table does not hold. GUI thread.
class OnAirReader {
public:
    // Stand-ins for the kept table; no value: ask the store.
    using AllChannels = std::function<std::optional<QHash<QString, storage::EpgProgrammeRow>>(qint64 nowUtc)>;
    using OneChannel = std::function<std::optional<NowNext>(const QString &channelId, qint64 nowUtc)>;

    void setStore(const storage::PlaylistDb *db) { m_db = db; }
    // The guide whose table answers first; null: the store alone.
    void setGuide(const EpgManager *guide);
    // Replaces the table by these answers (tests, benchmarks).
    void setTable(AllChannels allChannels, OneChannel oneChannel = {});

    // Every channel's programme on air.
    [[nodiscard]] QHash<QString, storage::EpgProgrammeRow> currentForAllChannels(qint64 nowUtc) const;
    using AllChannelsAnswer = std::function<void(QHash<QString, storage::EpgProgrammeRow>)>;
    // The same answer handed to done: at once from the table (true), else
    // later, on the receiver's thread, from the store's reader, which reads
    // off this thread (false); unless the receiver is gone or the store closed
    // first. Without a usable reader the store answers at once.
    bool currentForAllChannels(qint64 nowUtc, QObject *receiver, AllChannelsAnswer done) const;
    // One channel's programme on air and the next one after now.
    [[nodiscard]] NowNext nowNextFor(const QString &channelId, qint64 nowUtc) const;
    // The table's all-channels answer alone, for a screen with its own store fallback.
    [[nodiscard]] const AllChannels &allChannelsTable() const { return m_allChannels; }

private:
    const storage::PlaylistDb *m_db = nullptr; // not owned
    AllChannels m_allChannels;
    OneChannel m_oneChannel;
};

} // namespace guide
