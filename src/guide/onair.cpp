#include "guide/onair.h"

#include <algorithm>

namespace guide {

void OnAirTable::reset(OnAirWindow window)
{
    m_from = window.fromUtc;
    m_to = window.toUtc;
    m_rows = std::move(window.rows);
    // The worker sends the rows by channel and start; another sender must not
    // break the early exit below.
    const auto byChannelThenStart = [](const storage::EpgProgrammeRow &a, const storage::EpgProgrammeRow &b) {
        if (a.channelId != b.channelId)
            return a.channelId < b.channelId;
        return a.startUtc < b.startUtc;
    };
    if (!std::is_sorted(m_rows.cbegin(), m_rows.cend(), byChannelThenStart))
        std::stable_sort(m_rows.begin(), m_rows.end(), byChannelThenStart);
    m_channels.clear();
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        if (i == 0 || m_rows.at(i).channelId != m_rows.at(i - 1).channelId)
            m_channels.append(Channel{i, 0});
        ++m_channels.last().count;
    }
}

void OnAirTable::clear()
{
    reset({});
}

std::optional<QHash<QString, storage::EpgProgrammeRow>> OnAirTable::currentForAllChannels(qint64 nowUtc) const
{
    if (!covers(nowUtc))
        return std::nullopt;
    QHash<QString, storage::EpgProgrammeRow> result;
    result.reserve(m_channels.size());
    for (const Channel &channel : m_channels) {
        // Latest start first: of overlapping entries the newest one is on air.
        for (qsizetype i = channel.first + channel.count - 1; i >= channel.first; --i) {
            const storage::EpgProgrammeRow &row = m_rows.at(i);
            if (row.startUtc > nowUtc)
                continue;
            if (!row.stopUtc || *row.stopUtc > nowUtc) {
                result.insert(row.channelId, row);
                break;
            }
        }
    }
    return result;
}

} // namespace guide
