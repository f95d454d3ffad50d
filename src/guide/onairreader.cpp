/*
 * Answers what is on now and next from the guide's table in memory first, and from the store when
 * the table gives no value. setGuide or setTable installs the table as two functions, and each
 * read tries its function before turning to m_db. The all-channels read that takes a receiver can
 * pass the query to the store's reader, whose result then arrives through done. Without a table
 * answer and without a store the reads come back empty.
 */
#include "guide/onairreader.h"

#include "guide/epgmanager.h"
#include "storage/playlistdb.h"
#include "storage/storereader.h"

namespace guide {

void OnAirReader::setGuide(const EpgManager *guide)
{
    if (!guide) {
        // Two empty functions switch the table off; the reads test a function before calling it.
        setTable({}, {});
        return;
    }
    // The page's session owns the guide; the guard keeps a reader that
    // outlives it on the store.
    const QPointer<const EpgManager> guard(guide);
    setTable(
        [guard](qint64 nowUtc) {
            return guard ? guard->currentProgrammesForAllChannels(nowUtc)
                         : std::optional<QHash<QString, storage::EpgProgrammeRow>>();
        },
        [guard](const QString &channelId, qint64 nowUtc) {
            return guard ? guard->nowNextFor(channelId, nowUtc) : std::optional<NowNext>();
        });
}

void OnAirReader::setTable(AllChannels allChannels, OneChannel oneChannel)
{
    m_allChannels = std::move(allChannels);
    m_oneChannel = std::move(oneChannel);
}

QHash<QString, storage::EpgProgrammeRow> OnAirReader::currentForAllChannels(qint64 nowUtc) const
{
    // An empty hash from the table still counts as an answer; only a missing value sends the read
    // to the store.
    if (m_allChannels)
        if (std::optional<QHash<QString, storage::EpgProgrammeRow>> kept = m_allChannels(nowUtc))
            return std::move(*kept);
    return m_db ? m_db->currentProgrammesForAllChannels(nowUtc) : QHash<QString, storage::EpgProgrammeRow>();
}

bool OnAirReader::currentForAllChannels(qint64 nowUtc, QObject *receiver, AllChannelsAnswer done) const
{
    if (m_allChannels)
        if (std::optional<QHash<QString, storage::EpgProgrammeRow>> kept = m_allChannels(nowUtc)) {
            done(std::move(*kept));
            return true;
        }
    storage::StoreReader *reader = m_db ? m_db->reader() : nullptr;
    if (!reader || !reader->isUsable()) {
        done(m_db ? m_db->currentProgrammesForAllChannels(nowUtc) : QHash<QString, storage::EpgProgrammeRow>());
        return true;
    }
    using Programmes = QHash<QString, storage::EpgProgrammeRow>;
    // The reader answers only while its store is open, so the store is there.
    const storage::PlaylistDb *db = m_db;
    reader->read<Programmes>(
        receiver,
        [nowUtc](const storage::PlaylistDb &readerDb) { return readerDb.currentProgrammesForAllChannels(nowUtc); },
        [db, nowUtc, done = std::move(done)](std::optional<Programmes> programmes) {
            // No value from the reader means its read gave nothing, so the store is queried
            // directly here.
            done(programmes ? std::move(*programmes) : db->currentProgrammesForAllChannels(nowUtc));
        });
    return false;
}

NowNext OnAirReader::nowNextFor(const QString &channelId, qint64 nowUtc) const
{
    if (channelId.isEmpty())
        return {};
    // A kept answer with neither now nor next is final too, so a channel without programmes costs
    // no query.
    if (m_oneChannel)
        if (std::optional<NowNext> kept = m_oneChannel(channelId, nowUtc))
            return std::move(*kept);
    if (!m_db)
        return {};
    return {m_db->currentProgrammeFor(channelId, nowUtc), m_db->nextProgrammeFor(channelId, nowUtc)};
}

} // namespace guide
