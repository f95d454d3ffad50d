#include "storage/listingpager.h"

#include "storage/storereader.h"

#include <utility>

namespace storage {

ListingPager::ListingPager(const PlaylistDb *db, int categoryId, QString type, int sort, int total,
                           ReadAhead readAhead)
    : m_db(db)
    , m_categoryId(categoryId)
    , m_type(std::move(type))
    , m_sort(sort)
    , m_total(total)
    , m_readAhead(readAhead)
{
}

QList<ContentRow> ListingPager::page(int offset, int count)
{
    if (!m_db || count < 1)
        return {};
    offset = qMax(0, offset);
    if (m_total >= 0) {
        if (offset >= m_total)
            return {};
        count = qMin(count, m_total - offset);
    }
    const int end = offset + count; // one past the page's last row

    // Where to read from: the start, a known row before the page (forward),
    // a known row after it or the listing's end (backwards). The fewest rows
    // passed over wins; each costs a step through the order's index.
    PlaylistDb::ListingKey from;
    bool backwards = false;
    int skip = offset;
    auto before = m_keys.lower_bound(offset);
    if (before != m_keys.begin()) {
        --before;
        if (offset - before->first - 1 < skip) {
            from = before->second;
            skip = offset - before->first - 1;
        }
    }
    if (const auto after = m_keys.lower_bound(end); after != m_keys.end() && after->first - end < skip) {
        from = after->second;
        backwards = true;
        skip = after->first - end;
    }
    if (m_total >= 0 && m_total - end < skip) {
        from = {};
        backwards = true;
        skip = m_total - end;
    }

    if (!m_m3u && m_db->isOpen())
        m_m3u = m_db->holdsM3u();
    PlaylistDb::KeyedPage page =
        m_db->contentPageFrom(m_categoryId, m_type, m_sort, from, backwards, skip, count, m_m3u.value_or(false));
    const int k = int(page.rows.size());
    if (k == 0)
        return {};
    // Read backwards, a short answer ends at the page's end, not its start.
    const int first = backwards ? end - k : offset;
    if (page.positional) {
        for (int i = 0; i < k; ++i)
            page.rows[i].id = first + i + 1;
    }
    m_keys.insert_or_assign(first, std::move(page.first));
    m_keys.insert_or_assign(first + k - 1, page.last);
    readAhead(page.last, first + k);
    return std::move(page.rows);
}

void ListingPager::readAhead(const PlaylistDb::ListingKey &from, int end)
{
    if (m_readAhead != ReadAhead::OnReader)
        return;
    StoreReader *reader = m_db->reader();
    if (!reader || !reader->isUsable() || from.isEmpty() || (m_total >= 0 && end >= m_total))
        return;
    // A read still going covers most of what this one would: skip it rather
    // than pile reads up behind a fast scroll.
    if (m_readingAhead->exchange(true))
        return;
    // No receiver: only the pages it touches are wanted, not its rows.
    reader->read<int>(
        nullptr,
        [busy = m_readingAhead, categoryId = m_categoryId, type = m_type, sort = m_sort, m3u = m_m3u.value_or(false),
         from](const PlaylistDb &db) {
            const int rows =
                int(db.contentPageFrom(categoryId, type, sort, from, false, 0, kReadAheadRows, m3u).rows.size());
            busy->store(false);
            return rows;
        },
        [](std::optional<int>) {});
}

} // namespace storage
