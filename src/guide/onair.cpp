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
    m_following.clear();
    m_following.reserve(window.following.size());
    for (storage::EpgProgrammeRow &row : window.following) {
        const QString key = row.channelId;
        m_following.insert(key, std::move(row));
    }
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

const OnAirTable::Channel *OnAirTable::channel(const QString &channelId) const
{
    const auto it = std::lower_bound(m_channels.cbegin(), m_channels.cend(), channelId,
                                     [this](const Channel &c, const QString &id) { return m_rows.at(c.first).channelId < id; });
    if (it == m_channels.cend() || m_rows.at(it->first).channelId != channelId)
        return nullptr;
    return &*it;
}

std::optional<NowNext> OnAirTable::nowNextFor(const QString &channelId, qint64 nowUtc) const
{
    if (!covers(nowUtc))
        return std::nullopt;
    NowNext answer;
    if (channelId.isEmpty())
        return answer;
    if (const Channel *c = channel(channelId)) {
        const qsizetype end = c->first + c->count;
        // By start: the first one after now is next; of those on air the latest start is now.
        for (qsizetype i = c->first; i < end; ++i) {
            const storage::EpgProgrammeRow &row = m_rows.at(i);
            if (row.startUtc > nowUtc) {
                answer.next = row;
                break;
            }
            if (!row.stopUtc || *row.stopUtc > nowUtc)
                answer.now = row;
        }
    }
    // Nothing of the channel starts inside the window after now: the first
    // programme from the window's end on, if any, comes next.
    if (!answer.next) {
        const auto later = m_following.constFind(channelId);
        if (later != m_following.cend())
            answer.next = *later;
    }
    return answer;
}

} // namespace guide
