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
    , m_context(std::make_unique<QObject>())
{
}

ListingPager::~ListingPager() = default;

bool ListingPager::canReadAhead() const
{
    if (m_readAhead != ReadAhead::OnReader || !m_db)
        return false;
    const StoreReader *reader = m_db->reader();
    return reader && reader->isUsable();
}

bool ListingPager::ready(int offset, int count)
{
    if (!canReadAhead() || count < 1 || m_aheadFrom < 0)
        return true;
    offset = qMax(0, offset);
    if (m_total >= 0) {
        if (offset >= m_total)
            return true;
        count = qMin(count, m_total - offset);
    }
    const int end = offset + count;
    // Only the rows right after those in hand come by reading ahead; any
    // other page is read here.
    if (offset < m_aheadFrom || offset > aheadEnd() || end <= aheadEnd() || m_aheadExhausted)
        return true;
    if (!m_readingAhead) {
        const auto key = m_keys.find(aheadEnd() - 1);
        if (key == m_keys.end())
            return true;
        readAhead(key->second, aheadEnd());
    }
    return !m_readingAhead;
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

    if (m_aheadFrom >= 0 && offset >= m_aheadFrom && end <= aheadEnd()) {
        QList<ContentRow> rows = m_ahead.mid(offset - m_aheadFrom, count);
        // A growing list asks for what follows; rows up to the page's end are done.
        m_ahead.remove(0, end - m_aheadFrom);
        m_aheadFrom = end;
        if (m_ahead.size() < kReadAheadRows && !m_readingAhead)
            if (const auto key = m_keys.find(aheadEnd() - 1); key != m_keys.end())
                readAhead(key->second, aheadEnd());
        return rows;
    }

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
    m_ahead.clear();
    m_aheadFrom = first + k;
    m_aheadExhausted = false;
    if (!m_readingAhead)
        readAhead(page.last, first + k);
    return std::move(page.rows);
}

void ListingPager::readAhead(const PlaylistDb::ListingKey &from, int end)
{
    if (!canReadAhead() || from.isEmpty() || (m_total >= 0 && end >= m_total))
        return;
    m_readingAhead = true;
    m_db->reader()->read<PlaylistDb::KeyedPage>(
        m_context.get(),
        [categoryId = m_categoryId, type = m_type, sort = m_sort, m3u = m_m3u.value_or(false),
         from](const PlaylistDb &db) { return db.contentPageFrom(categoryId, type, sort, from, false, 0, kReadAheadRows, m3u); },
        [this, end](std::optional<PlaylistDb::KeyedPage> answer) {
            m_readingAhead = false;
            const int k = answer ? int(answer->rows.size()) : 0;
            // Rows after another place than where the rows in hand end (a
            // page read here since) are not kept.
            if (end != aheadEnd() || k == 0) {
                // Nothing came: the rows after those in hand are read here.
                if (end == aheadEnd())
                    m_aheadExhausted = true;
                if (m_onReady)
                    m_onReady();
                return;
            }
            if (answer->positional)
                for (int i = 0; i < k; ++i)
                    answer->rows[i].id = end + i + 1;
            m_keys.insert_or_assign(end, std::move(answer->first));
            m_keys.insert_or_assign(end + k - 1, std::move(answer->last));
            m_ahead.append(std::move(answer->rows));
            if (m_onReady)
                m_onReady();
        });
}

} // namespace storage
