#pragma once

#include "storage/playlistdb.h"

#include <QList>
#include <QString>

#include <atomic>
#include <map>
#include <memory>
#include <optional>

namespace storage {

// One listing (category, kind, order) read page by page the way a list that
// grows as it scrolls reads it, without the cost of deep offsets: the pager
// keeps the sort key of the first and last row of every page it has read and
// starts each page from the nearest of them (or from either end of the
// listing), so the next page costs what the first did. The rows are exactly
// those of PlaylistDb::contentFor with the same arguments.
//
// Keys belong to the store's state when they were read: a pager is made anew
// whenever the listing is (re)loaded. GUI thread only, like the store.
//
// With ReadAhead::OnReader, after each page the rows that follow it are read
// once on the store's reader thread and thrown away: the next page, still
// read here and synchronously, then finds the file in the OS cache instead
// of waiting on the disk.
class ListingPager {
public:
    enum class ReadAhead { No, OnReader };

    // total: the listing's length (contentCountFor), so a page near the end
    // is read from the end; below 0 when not known.
    ListingPager(const PlaylistDb *db, int categoryId, QString type, int sort, int total = -1,
                 ReadAhead readAhead = ReadAhead::No);

    // contentFor(categoryId, type, sort, offset, count) for a count above 0.
    [[nodiscard]] QList<ContentRow> page(int offset, int count);

    // Rows whose key is known (for tests and benchmarks).
    [[nodiscard]] int knownKeys() const { return int(m_keys.size()); }

    // Rows read ahead past a page: two of the largest a growing list asks for.
    static constexpr int kReadAheadRows = 200;

private:
    const PlaylistDb *m_db = nullptr;
    int m_categoryId = 0;
    QString m_type;
    int m_sort = 0;
    int m_total = -1;
    ReadAhead m_readAhead = ReadAhead::No;
    // Read with the first page: a store's kind does not change under a pager.
    std::optional<bool> m_m3u;
    std::map<int, PlaylistDb::ListingKey> m_keys; // position (from 0) -> key of the row there
    // Set while a read ahead waits or runs on the reader thread; one at a time.
    std::shared_ptr<std::atomic<bool>> m_readingAhead = std::make_shared<std::atomic<bool>>(false);

    void readAhead(const PlaylistDb::ListingKey &from, int end);
};

} // namespace storage
