// The category column's answers read ahead on the store's reader.
#include "storage/playlistdb.h"
#include "storage/storereader.h"

#include <QHash>

#include <algorithm>

namespace storage {

namespace {

// What one background read brings back. A read that yields no value leaves its key out, so the
// callback stores nothing for it and an older cache entry stays as it was.
struct CategoryAnswers {
    QHash<QString, QList<CategoryRow>> categories; // by category type
    QHash<QString, QHash<int, int>> counts;       // by category type
    QHash<QString, int> totals;                   // by content type
};

// (category type, content type) of each tab the playlist shows.
QList<std::pair<QString, QString>> kindsOf(bool m3u)
{
    const QString live = contentKindText(ContentKind::Live);
    if (m3u)
        return {{live, live}};
    const QString movie = contentKindText(ContentKind::Movie);
    const QString series = contentKindText(ContentKind::Series);
    // Only the movie entry has its category type mapped by categoryTypeFor. Rows and counts are
    // cached under the first string of a pair, totals under the second.
    return {{live, live}, {categoryTypeFor(movie), movie}, {series, series}};
}

} // namespace

// Compares field by field, so a field added to CategoryFilter must be added here too, or a total
// counted under another filter would pass as current.
bool PlaylistDb::sameFilter(const CategoryFilter &a, const CategoryFilter &b)
{
    return a.isApi == b.isApi && a.lockedLive == b.lockedLive && a.lockedMovie == b.lockedMovie
        && a.lockedSeries == b.lockedSeries && a.lockedM3u == b.lockedM3u && a.hiddenLive == b.hiddenLive
        && a.hiddenMovie == b.hiddenMovie && a.hiddenSeries == b.hiddenSeries && a.hiddenM3u == b.hiddenM3u;
}

void PlaylistDb::warmCategoryReads()
{
    if (!isOpen() || !m_reader || !m_reader->isUsable() || m_warming)
        return;
    const ChangeMark mark = changeMark();
    if (!mark.valid())
        return;
    const bool m3u = isM3u();
    const auto kinds = kindsOf(m3u);
    // A kind is in hand when its rows, counts and total all carry the current mark. Only the total
    // is checked against the filter, since only its entry stores one.
    const auto inHand = [&](const QString &categoryType, const QString &contentType) {
        const auto rows = m_categories.constFind(categoryType);
        const auto counts = m_categoryCounts.constFind(categoryType);
        const auto total = m_kindTotals.constFind(contentType);
        return rows != m_categories.cend() && rows->mark == mark && counts != m_categoryCounts.cend()
            && counts->mark == mark && total != m_kindTotals.cend() && total->mark == mark
            && sameFilter(total->filter, m_filter);
    };
    // One stale or absent answer is enough to read all the kinds again.
    if (std::all_of(kinds.begin(), kinds.end(), [&](const auto &kind) { return inHand(kind.first, kind.second); }))
        return;
    // Set before the read is handed over, because the callback clears it; until then further calls
    // return early.
    m_warming = true;
    // The reader reads under the filter as it is now; answers read from a
    // version of the file this connection has moved past are dropped.
    m_reader->read<CategoryAnswers>(
        this,
        [kinds](const PlaylistDb &db) {
            // The job works on its own copy of kinds and the db it is given, and leaves this
            // object's caches to the callback.
            CategoryAnswers answers;
            for (const auto &[categoryType, contentType] : kinds) {
                if (auto rows = db.readCategories(categoryType))
                    answers.categories.insert(categoryType, std::move(*rows));
                if (auto counts = db.readCategoryContentCounts(categoryType))
                    answers.counts.insert(categoryType, std::move(*counts));
                if (const auto total = db.readContentCount(-1, contentType))
                    answers.totals.insert(contentType, *total);
            }
            return answers;
        },
        [this, mark, filter = m_filter](std::optional<CategoryAnswers> answers) {
            // Cleared before the checks, so that a dropped answer does not block later warming.
            m_warming = false;
            if (!answers || !isOpen() || changeMark() != mark)
                return;
            for (auto it = answers->categories.cbegin(); it != answers->categories.cend(); ++it)
                m_categories.insert(it.key(), {mark, it.value()});
            for (auto it = answers->counts.cbegin(); it != answers->counts.cend(); ++it)
                m_categoryCounts.insert(it.key(), {mark, it.value()});
            // Stored with the filter captured at the start. If m_filter has changed since, inHand
            // rejects this total and the next call reads again.
            for (auto it = answers->totals.cbegin(); it != answers->totals.cend(); ++it)
                m_kindTotals.insert(it.key(), {mark, filter, it.value()});
        });
}

} // namespace storage
