#pragma once

#include "storage/records.h"

#include <QHash>
#include <QList>
#include <QMetaType>
#include <QString>

#include <optional>

namespace guide {

// Every stored programme that overlaps [fromUtc, toUtc) or starts inside it,
// and per channel the first one starting from toUtc on: enough to answer
// "what is on air" and "what comes next" for any moment inside that span
// without a query.
struct OnAirWindow {
    qint64 fromUtc = 0; // UTC epoch seconds
    qint64 toUtc = 0;   // exclusive
    QList<storage::EpgProgrammeRow> rows;      // by channel, then by start
    QList<storage::EpgProgrammeRow> following; // at most one per channel
};

// One channel's programme on air and the one after it, as the store's
// currentProgrammeFor and nextProgrammeFor answer them.
struct NowNext {
    std::optional<storage::EpgProgrammeRow> now;
    std::optional<storage::EpgProgrammeRow> next;
};

// The all-channels on-air read answered from memory. Same answer as
// storage::PlaylistDb::currentProgrammesForAllChannels for every time the
// window covers: per channel, of the programmes on air, the one that started
// last (a programme without stop is on air from its start on). Of two on
// air with the same start either may be answered, as in the store's read.
class OnAirTable {
public:
    void reset(OnAirWindow window);
    void clear();

    [[nodiscard]] bool isEmpty() const { return m_to <= m_from; }
    [[nodiscard]] bool covers(qint64 nowUtc) const { return nowUtc >= m_from && nowUtc < m_to; }
    [[nodiscard]] qint64 fromUtc() const { return m_from; }
    [[nodiscard]] qint64 toUtc() const { return m_to; }
    // No value when the window does not cover nowUtc: ask the store then.
    [[nodiscard]] std::optional<QHash<QString, storage::EpgProgrammeRow>> currentForAllChannels(qint64 nowUtc) const;
    // One channel's now and next; no value when the window does not cover nowUtc.
    [[nodiscard]] std::optional<NowNext> nowNextFor(const QString &channelId, qint64 nowUtc) const;

private:
    struct Channel {
        qsizetype first = 0;
        qsizetype count = 0;
    };
    [[nodiscard]] const Channel *channel(const QString &channelId) const;

    qint64 m_from = 0;
    qint64 m_to = 0;
    QList<storage::EpgProgrammeRow> m_rows;
    QList<Channel> m_channels; // by channel id, as the rows
    QHash<QString, storage::EpgProgrammeRow> m_following;
};

} // namespace guide

Q_DECLARE_METATYPE(guide::OnAirWindow)
