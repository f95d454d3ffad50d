#pragma once

#include "storage/playlistdb.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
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
// on the store's reader thread and kept: the next page comes from them
// without touching the store here. ready() tells whether a page is in hand;
// one that is not yet is read ahead, and onReady runs once it is.
class ListingPager {
public:
    enum class ReadAhead { No, OnReader };

    // total: the listing's length (contentCountFor), so a page near the end
    // is read from the end; below 0 when not known.
    ListingPager(const PlaylistDb *db, int categoryId, QString type, int sort, int total = -1,
                 ReadAhead readAhead = ReadAhead::No);
    ~ListingPager();
    ListingPager(const ListingPager &) = delete;
    ListingPager &operator=(const ListingPager &) = delete;

    // contentFor(categoryId, type, sort, offset, count) for a count above 0.
    // Without the rows in hand, read here and synchronously.
    [[nodiscard]] QList<ContentRow> page(int offset, int count);
    // Whether page(offset, count) answers from rows in hand (or must read
    // here anyway: no reader, nothing known to read ahead from). When not,
    // the rows are on their way and onReady runs once they are in hand.
    [[nodiscard]] bool ready(int offset, int count);
    void setOnReady(std::function<void()> onReady) { m_onReady = std::move(onReady); }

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
    // Rows read ahead, from position m_aheadFrom on, in listing order.
    QList<ContentRow> m_ahead;
    int m_aheadFrom = -1;
    bool m_readingAhead = false; // one read at a time, for the rows after m_ahead
    bool m_aheadExhausted = false; // the last read ahead brought nothing
    std::function<void()> m_onReady;
    // Receives the reader's answers; gone with the pager, so are they.
    std::unique_ptr<QObject> m_context;

    [[nodiscard]] bool canReadAhead() const;
    // Reads the rows after position end - 1, whose key is from, on the reader.
    void readAhead(const PlaylistDb::ListingKey &from, int end);
    [[nodiscard]] int aheadEnd() const { return m_aheadFrom + int(m_ahead.size()); }
};

} // namespace storage
