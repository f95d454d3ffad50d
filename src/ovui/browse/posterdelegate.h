#pragma once

#include <QCache>
#include <QHash>
#include <QPersistentModelIndex>
#include <QPixmap>
#include <QSet>
#include <QSize>
#include <QStaticText>
#include <QStyledItemDelegate>

#include <climits>

class QImage;
class QTimer;

namespace ovui {

// Paints one poster card of a grid: the poster cropped to the card, a bottom
// scrim with the title, the rating pill, the favourite badge, the frame ring
// and the accent hover ring with a slight zoom. Reads the roles of
// ContentModel. Owns the pixmap caches and which posters were asked for.
// Painting never decodes or scales a poster: covers are scaled to the card on
// threads of the delegate's own, and the card shows the placeholder until its
// cover is built. GUI thread only.
class PosterDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    // Poster pixmaps are kept within this many KiB of pixel data.
    static constexpr int kPosterCacheKiB = 64 * 1024;
    // An address that failed this many times is not asked for again until the
    // theme mode changes.
    static constexpr int kMaxFailures = 3;
    // Covers built in the same frame are announced together, at most one
    // coversBuilt per this many ms.
    static constexpr int kCoverBatchMs = 16;
    // Threads that scale covers: one keeps up with a drag, and more only
    // take cores from the GUI thread on a loaded machine.
    static constexpr int kCoverThreads = 1;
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
    // Warms the poster cache for one index: asks for the image, or starts
    // building the cover of one already in memory (coversBuilt follows).
    void prefetch(const QModelIndex &index);
    // Starts building the cover of the index's poster when it is in memory
    // and its cover neither built nor on its way; true when one is on its
    // way now (coversBuilt follows).
    bool startCover(const QModelIndex &index);
    // Rows first..last (of the painted model) are near the screen. A poster
    // asked for a card outside them that still waits for a download is
    // withdrawn, and asked again when its card comes back. Until the first
    // call every row is in reach.
    void setReach(int first, int last);
    // Every poster asked for that still waits for a download is withdrawn:
    // the rows are gone (a new listing) or the grid left the screen.
    void withdrawRequests();
    // Every cache and the request bookkeeping; the hover progress stays.
    void clearCaches();

    // What the tests and the benchmark read.
    [[nodiscard]] bool isRequested(const QString &url) const { return m_requested.contains(url); }
    [[nodiscard]] int failureCount(const QString &url) const { return m_failures.value(url); }
    [[nodiscard]] int requestedCount() const { return int(m_requested.size()); }
    [[nodiscard]] bool hasCachedPoster(const QString &url) const { return m_posters.contains(url); }
    // Cover builds started and not landed yet, thrown-away ones included.
    [[nodiscard]] int coversBuilding() const { return m_coverJobs; }
    // Waits until the cover threads ran every build started (their covers
    // land on the next turn of the event loop); false when time ran out.
    [[nodiscard]] static bool waitForCoverThreads(int msecs);
    [[nodiscard]] int posterCacheCostKiB() const { return int(m_posters.totalCost()); }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

signals:
    // Covers of cards that showed the placeholder are ready: repaint the
    // cards of these addresses.
    void coversBuilt(QSet<QString> urls);

private:
    // The cached cover; null when none, *building tells whether one is on its way.
    [[nodiscard]] QPixmap posterPixmap(const QString &url, bool *building) const;
    // Starts the cover of a poster in memory unless it is built or on its way.
    void buildCover(const QString &url, const QImage &image) const;
    // buildCover of the poster when it is in memory; false when it is not.
    bool coverFromMemory(const QString &url) const;
    void onCoverBuilt(const QString &url, quint64 generation, const QImage &cover);
    // The card inside a cell: the cell less its gap.
    [[nodiscard]] QRect cardRect(const QRect &cell) const;
    [[nodiscard]] QPixmap placeholder(const QSize &card) const;
    // The bottom scrim and the frame ring in one pixmap: they never overlap
    // (the scrim lies inside the inner shape, the ring outside it), so one
    // blend draws both.
    [[nodiscard]] QPixmap scrimAndRing(const QSize &card) const;
    [[nodiscard]] QPixmap ratingPill(double rating) const;
    [[nodiscard]] const QStaticText &titleText(const QString &title, int width) const;
    void requestPoster(const QString &url, int row) const;
    void onImageReady(const QString &url, const QImage &image);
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
    // Covers on their way, of this generation of the caches; a build of an
    // older one (another card size, a cleared cache) is thrown away.
    mutable QSet<QString> m_building;
    quint64 m_generation = 0;
    mutable int m_coverJobs = 0;
    QTimer *m_built = nullptr; // one coversBuilt per batch
    QSet<QString> m_builtBatch;
};

} // namespace ovui
