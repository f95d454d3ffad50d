#pragma once

#include <QCache>
#include <QElapsedTimer>
#include <QHash>
#include <QPersistentModelIndex>
#include <QPixmap>
#include <QSize>
#include <QStaticText>
#include <QStyledItemDelegate>

#include <chrono>
#include <climits>

class QImage;
class QTimer;

namespace ovui {

// Paints one poster card of a grid: the poster cropped to the card, a bottom
// scrim with the title, the rating pill, the favourite badge, the frame ring
// and the accent hover ring with a slight zoom. Reads the roles of
// ContentModel. Owns the pixmap caches and which posters were asked for, so
// painting never decodes or scales once a poster is cached. GUI thread only.
class PosterDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    // Poster pixmaps are kept within this many KiB of pixel data.
    static constexpr int kPosterCacheKiB = 64 * 1024;
    // An address that failed this many times is not asked for again until the
    // theme mode changes.
    static constexpr int kMaxFailures = 3;
    // Scaling a poster to its card takes about a millisecond; at most this
    // much of every window of kCoverWindowMs goes to it, the other cards
    // keep the placeholder until coverBudgetFreed.
    static constexpr int kCoverBudgetMs = 3;
    static constexpr int kCoverWindowMs = 16;
    // Laid-out titles kept; the least recently drawn go first.
    static constexpr int kMaxTitles = 4096;

    explicit PosterDelegate(QObject *parent = nullptr);

    // Cell = card plus gap; each clears every cache when it changes.
    void setCellSize(const QSize &size);
    void setGap(const QSize &gap);
    [[nodiscard]] QSize cellSize() const { return m_cellSize; }
    [[nodiscard]] QSize gap() const { return m_gap; }
    // At least 1 × 1.
    [[nodiscard]] QSize cardSize() const;

    // 0..1; at most 0.001 forgets the index.
    void setHoverProgress(const QPersistentModelIndex &index, double progress);
    [[nodiscard]] double hoverProgress(const QModelIndex &index) const;
    // Warms the poster cache for one index, asking for the image when needed.
    // A poster in memory whose card waits for the budget is built after
    // coverBudgetFreed.
    void prefetch(const QModelIndex &index);
    // Rows first..last (of the painted model) are near the screen. A poster
    // asked for a card outside them that still waits for a download is
    // withdrawn, and asked again when its card comes back. Until the first
    // call every row is in reach.
    void setReach(int first, int last);
    // Every poster asked for that still waits for a download is withdrawn:
    // the rows are gone (a new listing) or the grid left the screen.
    void withdrawRequests();
    // Zero or less builds every cover at once (the default is kCoverBudgetMs).
    void setCoverBudget(std::chrono::nanoseconds budget) { m_coverBudget = budget; }
    // Every cache and the request bookkeeping; the hover progress stays.
    void clearCaches();

    // What the tests and the benchmark read.
    [[nodiscard]] bool isRequested(const QString &url) const { return m_requested.contains(url); }
    [[nodiscard]] int failureCount(const QString &url) const { return m_failures.value(url); }
    [[nodiscard]] int requestedCount() const { return int(m_requested.size()); }
    [[nodiscard]] bool hasCachedPoster(const QString &url) const { return m_posters.contains(url); }
    [[nodiscard]] int posterCacheCostKiB() const { return int(m_posters.totalCost()); }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

signals:
    // Covers were held back and a new budget window has begun: repaint.
    void coverBudgetFreed();

private:
    [[nodiscard]] QPixmap posterPixmap(const QString &url, bool *held) const;
    QPixmap buildPoster(const QString &url, const QImage &image) const;
    // Whether a cover may be built now; notes a held one otherwise.
    [[nodiscard]] bool mayBuildCover() const;
    [[nodiscard]] QPixmap placeholder(const QSize &card) const;
    // The bottom scrim and the frame ring in one pixmap: they never overlap
    // (the scrim lies inside the inner shape, the ring outside it), so one
    // blend draws both.
    [[nodiscard]] QPixmap scrimAndRing(const QSize &card) const;
    [[nodiscard]] QPixmap ratingPill(double rating) const;
    [[nodiscard]] const QStaticText &titleText(const QString &title, int width) const;
    void requestPoster(const QString &url, int row) const;
    void onImageReady(const QString &url);
    void onImageFailed(const QString &url);
    void onFetchDropped(const QString &url);
    void clearPosters();

    QSize m_cellSize{168, 252};
    QSize m_gap{0, 0};
    QHash<QPersistentModelIndex, double> m_hover;
    // Painting is const for Qt; the caches fill as it goes.
    mutable QCache<QString, QPixmap> m_posters{kPosterCacheKiB};
    mutable QHash<int, QPixmap> m_placeholders; // by card width
    mutable QHash<quint64, QPixmap> m_scrims;   // scrim and ring, by card size
    mutable QHash<quint64, QPixmap> m_pills;    // rating pill, by the rating's bits
    mutable QCache<QString, QStaticText> m_titles{kMaxTitles}; // elided to the card, laid out once
    // Asked and not answered yet -> the row that last showed it; an address
    // here is not asked again while its card stays in reach.
    mutable QHash<QString, int> m_requested;
    QHash<QString, int> m_failures;
    int m_reachFirst = 0;
    int m_reachLast = INT_MAX;
    std::chrono::nanoseconds m_coverBudget = std::chrono::milliseconds(kCoverBudgetMs);
    mutable QElapsedTimer m_coverWindow;
    mutable qint64 m_coverSpentNs = 0;
    mutable bool m_coversHeld = false;
    QTimer *m_freed = nullptr;
};

} // namespace ovui
