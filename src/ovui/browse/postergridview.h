#pragma once

#include <QHash>
#include <QListView>
#include <QMetaObject>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QSet>
#include <QSize>

#include <utility>

class QTimer;
class QVariantAnimation;

namespace ovui {

class PosterDelegate;

// A wrapping grid of poster cards sized to the width, with per-card hover
// animation, a damped wheel, poster prefetching about 900 px above and below
// the visible area and paging the model near the end. A click (press and
// release of the left button on one card) goes out as itemActivated.
//
// Every cell has the grid size, so a card's place is arithmetic on its row:
// the view keeps no per-row geometry (the list view's own layouts keep a
// rectangle per row and rebuild them all on every inserted page, which
// stalls for tens of milliseconds once 100,000 rows are in).
class PosterGridView : public QListView {
    Q_OBJECT
public:
    static constexpr int kBaseTileWidth = 168;
    static constexpr int kBaseTileHeight = 252;
    static constexpr int kGapWidth = 12;
    static constexpr int kGapHeight = 16;
    static constexpr int kRightMargin = 8;
    static constexpr int kHoverMs = 360;
    static constexpr int kPrefetchDelayMs = 40;
    static constexpr int kPrefetchReach = 900; // px beyond the viewport
    static constexpr double kWheelFactor = 0.65;

    explicit PosterGridView(QWidget *parent = nullptr);
    ~PosterGridView() override;

    void setPosterDelegate(PosterDelegate *delegate);
    [[nodiscard]] PosterDelegate *posterDelegate() const;
    void setModel(QAbstractItemModel *model) override;

    // Sizes the cards to the viewport; run on show and on every resize.
    void layoutGrid();
    [[nodiscard]] QSize tileSize() const { return m_tile; }
    [[nodiscard]] QMargins gridMargins() const { return viewportMargins(); }
    [[nodiscard]] QModelIndex hoveredIndex() const { return m_hovered; }
    // The animated progress of an index, 0 when it has none.
    [[nodiscard]] double hoverAnimationProgress(const QModelIndex &index) const;
    [[nodiscard]] QTimer *prefetchTimer() const { return m_prefetch; }
    // One prefetch pass now (what the timer runs).
    void prefetchVisible();
    // Cards per row at the current width (at least 1).
    [[nodiscard]] int columnCount() const;

    [[nodiscard]] QRect visualRect(const QModelIndex &index) const override;
    [[nodiscard]] QModelIndex indexAt(const QPoint &point) const override;
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;
    void doItemsLayout() override;

protected Q_SLOTS:
    void dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                     const QList<int> &roles = QList<int>()) override;

signals:
    void itemActivated(QModelIndex index);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    [[nodiscard]] int horizontalOffset() const override;
    [[nodiscard]] int verticalOffset() const override;
    [[nodiscard]] QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void setSelection(const QRect &rect, QItemSelectionModel::SelectionFlags command) override;
    [[nodiscard]] QRegion visualRegionForSelection(const QItemSelection &selection) const override;

private:
    struct Hover {
        double progress = 0;
        QVariantAnimation *animation = nullptr;
    };

    // First and last row within kPrefetchReach of the viewport; last < first
    // when there is nothing to reach.
    [[nodiscard]] std::pair<int, int> rowsInReach() const;
    // The same for margin px beyond the viewport (0: the rows on the screen).
    [[nodiscard]] std::pair<int, int> rowsWithin(int margin) const;
    void setHovered(const QModelIndex &index);
    void repaintCovers(const QSet<QString> &urls);
    void animateHover(const QPersistentModelIndex &index, double target);

    QPointer<PosterDelegate> m_delegate;
    QSize m_tile{kBaseTileWidth, kBaseTileHeight};
    QSize m_gap{kGapWidth, kGapHeight};
    bool m_laidOut = false;
    QPersistentModelIndex m_hovered;
    QPersistentModelIndex m_pressed;
    QHash<QPersistentModelIndex, Hover> m_hover;
    QTimer *m_prefetch = nullptr;
    QList<QMetaObject::Connection> m_modelConnections;
};

} // namespace ovui
