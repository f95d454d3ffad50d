#include "ovui/browse/postergridview.h"

#include "ovui/browse/contentmodel.h"
#include "ovui/browse/posterdelegate.h"
#include "theme/palette.h"
#include "theme/theme.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QScrollBar>
#include <QTimer>
#include <QVariantAnimation>
#include <QWheelEvent>

#include <QList>
#include <QRegion>

#include <climits>
#include <utility>

namespace ovui {

PosterGridView::PosterGridView(QWidget *parent)
    : QListView(parent)
{
    setViewMode(QListView::IconMode);
    setMovement(QListView::Static);
    setFlow(QListView::LeftToRight);
    setWrapping(true);
    setResizeMode(QListView::Adjust);
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setFrameShape(QFrame::NoFrame);
    viewport()->setAutoFillBackground(false);
    // The viewport fills itself with the page's own colour: a transparent one
    // cannot be scrolled by moving its pixels, so every scroll step would
    // repaint the page behind it and every card on the screen.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setCursor(Qt::ArrowCursor);
    theme::bindStyleSheet(this, [] {
        return QStringLiteral("QListView { background: transparent; border: none; outline: none; }")
            + theme::scrollBarStyleSheet();
    });

    m_prefetch = new QTimer(this);
    m_prefetch->setSingleShot(true);
    m_prefetch->setInterval(kPrefetchDelayMs);
    connect(m_prefetch, &QTimer::timeout, this, &PosterGridView::prefetchVisible);
    // Started, not restarted: a drag that never pauses still has the cards
    // ahead of it asked for, so they come in with their covers.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, m_prefetch, [this] {
        if (!m_prefetch->isActive())
            m_prefetch->start();
    });
}

PosterGridView::~PosterGridView()
{
    // The animations are children; stop them before the hash they write goes.
    for (const Hover &h : std::as_const(m_hover))
        if (h.animation)
            h.animation->stop();
}

PosterDelegate *PosterGridView::posterDelegate() const { return m_delegate; }

void PosterGridView::setPosterDelegate(PosterDelegate *delegate)
{
    if (m_delegate)
        disconnect(m_delegate, &PosterDelegate::coversBuilt, this, nullptr);
    m_delegate = delegate;
    setItemDelegate(delegate);
    if (delegate)
        connect(delegate, &PosterDelegate::coversBuilt, this, &PosterGridView::repaintCovers);
}

void PosterGridView::setModel(QAbstractItemModel *newModel)
{
    for (const QMetaObject::Connection &c : std::as_const(m_modelConnections))
        disconnect(c);
    m_modelConnections.clear();
    QListView::setModel(newModel);
    if (newModel) {
        const auto restart = [this] { m_prefetch->start(); };
        // Hover entries point at rows that a reset or a reorder moves away.
        const auto dropHover = [this] {
            for (Hover &h : m_hover)
                if (h.animation) {
                    h.animation->stop();
                    h.animation->deleteLater();
                }
            if (m_delegate)
                for (auto it = m_hover.cbegin(); it != m_hover.cend(); ++it)
                    m_delegate->setHoverProgress(it.key(), 0);
            m_hover.clear();
            m_hovered = QPersistentModelIndex();
            m_pressed = QPersistentModelIndex();
        };
        // The rows the waiting posters were asked for are gone or moved.
        const auto withdraw = [this] {
            if (m_delegate)
                m_delegate->withdrawRequests();
        };
        m_modelConnections << connect(newModel, &QAbstractItemModel::modelReset, this, restart)
                           << connect(newModel, &QAbstractItemModel::rowsInserted, this, restart)
                           << connect(newModel, &QAbstractItemModel::layoutChanged, this, restart)
                           << connect(newModel, &QAbstractItemModel::modelAboutToBeReset, this, dropHover)
                           << connect(newModel, &QAbstractItemModel::layoutAboutToBeChanged, this, dropHover)
                           << connect(newModel, &QAbstractItemModel::modelAboutToBeReset, this, withdraw)
                           << connect(newModel, &QAbstractItemModel::layoutAboutToBeChanged, this, withdraw);
    }
    m_prefetch->start();
}

void PosterGridView::layoutGrid()
{
    const QMargins margins = viewportMargins();
    const int width = viewport()->width() + margins.left() + margins.right();
    if (width < 1)
        return;
    const int available = qMax(width - kRightMargin, 1);
    const int columns = qMax((available + kGapWidth) / (kBaseTileWidth + kGapWidth), 1);
    int cellWidth = available / columns;
    if (available % columns == 0 && cellWidth > 1)
        --cellWidth;
    const int tileWidth = qMax(cellWidth - kGapWidth, 1);
    const QSize tile(tileWidth, tileWidth * kBaseTileHeight / kBaseTileWidth);
    const QSize gap(kGapWidth, kGapHeight);
    // The first layout always pushes: the delegate starts with another cell
    // than the view's stored tile, and a first tile equal to the stored one
    // would leave the delegate's cell and gap unset.
    if (!m_laidOut || tile != m_tile || gap != m_gap) {
        m_laidOut = true;
        m_tile = tile;
        m_gap = gap;
        const QSize cell(tile.width() + gap.width(), tile.height() + gap.height());
        if (m_delegate) {
            m_delegate->setCellSize(cell);
            m_delegate->setGap(gap);
        }
        setGridSize(cell);
        setSpacing(0);
        m_prefetch->start();
    }
    const int left = qMax(qMax(available - columns * cellWidth, 0) - 1, 0);
    const QMargins wanted(left, 0, kRightMargin, 0);
    if (viewportMargins() != wanted)
        setViewportMargins(wanted);
}

void PosterGridView::prefetchVisible()
{
    QAbstractItemModel *m = model();
    // Hidden, nothing is in reach (see hideEvent).
    if (!m_delegate || !m || !isVisible())
        return;
    const QScrollBar *bar = verticalScrollBar();
    if (m->canFetchMore({}) && bar->maximum() > 0 && double(bar->value()) / bar->maximum() >= 0.9)
        m->fetchMore({});
    const auto [first, last] = rowsInReach();
    if (last < first)
        return;
    m_delegate->setReach(first, last);
    // Every address in reach is asked for now, and the covers of those in
    // memory are started.
    for (int row = first; row <= last; ++row)
        m_delegate->prefetch(m->index(row, 0));
}

void PosterGridView::repaintCovers(const QSet<QString> &urls)
{
    QAbstractItemModel *m = model();
    if (!m || urls.isEmpty())
        return;
    // Only the cards on the screen whose cover came: a whole viewport per
    // batch costs more than the covers it shows.
    const auto [first, last] = rowsWithin(0);
    for (int row = first; row <= last; ++row) {
        const QModelIndex index = m->index(row, 0, rootIndex());
        if (urls.contains(index.data(ContentModel::PosterUrlRole).toString()))
            viewport()->update(visualRect(index));
    }
}

std::pair<int, int> PosterGridView::rowsInReach() const
{
    return rowsWithin(kPrefetchReach);
}

std::pair<int, int> PosterGridView::rowsWithin(int margin) const
{
    const QAbstractItemModel *m = model();
    const int rows = m ? m->rowCount(rootIndex()) : 0;
    const QSize cell = m_delegate ? m_delegate->cellSize() : QSize();
    const int vw = viewport()->width(), vh = viewport()->height();
    if (rows < 1 || vw < 1 || vh < 1 || cell.width() < 1 || cell.height() < 1)
        return {0, -1};
    const int columns = qMax(vw / cell.width(), 1);
    const int v = verticalScrollBar()->value();
    const int first = columns * (qMax(v - margin, 0) / cell.height());
    const int last = qMin(rows, columns * ((v + vh + margin) / cell.height() + 1)) - 1;
    return {qMax(first, 0), last};
}

double PosterGridView::hoverAnimationProgress(const QModelIndex &index) const
{
    return m_hover.value(QPersistentModelIndex(index)).progress;
}

void PosterGridView::animateHover(const QPersistentModelIndex &index, double target)
{
    auto it = m_hover.find(index);
    if (it == m_hover.end()) {
        Hover entry;
        auto *anim = new QVariantAnimation(this);
        anim->setDuration(kHoverMs);
        anim->setEasingCurve(QEasingCurve::OutCubic);
        connect(anim, &QVariantAnimation::valueChanged, this, [this, index](const QVariant &value) {
            auto e = m_hover.find(index);
            if (e == m_hover.end())
                return;
            e->progress = value.toDouble();
            if (m_delegate)
                m_delegate->setHoverProgress(index, e->progress);
            if (index.isValid())
                viewport()->update(visualRect(index));
        });
        connect(anim, &QVariantAnimation::finished, this, [this, index] {
            auto e = m_hover.find(index);
            if (e == m_hover.end() || e->progress > 0.001)
                return; // one that ends at 1 keeps its animation for the way back
            if (m_delegate)
                m_delegate->setHoverProgress(index, 0);
            e->animation->deleteLater();
            m_hover.erase(e);
        });
        entry.animation = anim;
        it = m_hover.insert(index, entry);
    }
    QVariantAnimation *anim = it->animation;
    anim->stop();
    anim->setStartValue(it->progress);
    anim->setEndValue(target);
    anim->start();
}

void PosterGridView::setHovered(const QModelIndex &index)
{
    const QPersistentModelIndex next(index);
    viewport()->setCursor(index.isValid() ? Qt::PointingHandCursor : Qt::ArrowCursor);
    if (next == m_hovered)
        return;
    const QPersistentModelIndex previous = m_hovered;
    m_hovered = next;
    if (previous.isValid())
        animateHover(previous, 0.0);
    if (next.isValid())
        animateHover(next, 1.0);
}

void PosterGridView::mouseMoveEvent(QMouseEvent *event)
{
    setHovered(indexAt(event->position().toPoint()));
    QListView::mouseMoveEvent(event);
}

void PosterGridView::leaveEvent(QEvent *event)
{
    setHovered({});
    QListView::leaveEvent(event);
}

void PosterGridView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        const QModelIndex at = indexAt(event->position().toPoint());
        m_pressed = at.isValid() ? QPersistentModelIndex(at) : QPersistentModelIndex();
    }
    QListView::mousePressEvent(event);
}

void PosterGridView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && m_pressed.isValid()) {
        const QPersistentModelIndex pressed = m_pressed;
        m_pressed = QPersistentModelIndex();
        if (indexAt(event->position().toPoint()) == pressed)
            emit itemActivated(pressed);
    }
    QListView::mouseReleaseEvent(event);
}

void PosterGridView::wheelEvent(QWheelEvent *event)
{
    const int dy = event->angleDelta().y();
    QScrollBar *bar = verticalScrollBar();
    if (dy != 0 && bar) {
        bar->setValue(bar->value() - int(dy * kWheelFactor));
        event->accept();
        return;
    }
    QListView::wheelEvent(event);
}

int PosterGridView::columnCount() const
{
    const int cell = gridSize().width();
    return cell > 0 ? qMax(viewport()->width() / cell, 1) : 1;
}

QRect PosterGridView::visualRect(const QModelIndex &index) const
{
    const QSize cell = gridSize();
    if (!index.isValid() || !model() || index.model() != model() || index.parent() != rootIndex()
        || index.row() >= model()->rowCount(rootIndex()) || cell.width() < 1 || cell.height() < 1)
        return {};
    const int columns = columnCount();
    return {(index.row() % columns) * cell.width(), (index.row() / columns) * cell.height() - verticalOffset(),
            cell.width(), cell.height()};
}

QModelIndex PosterGridView::indexAt(const QPoint &point) const
{
    const QSize cell = gridSize();
    if (!model() || cell.width() < 1 || cell.height() < 1 || point.x() < 0)
        return {};
    const int y = point.y() + verticalOffset();
    const int column = point.x() / cell.width();
    if (y < 0 || column >= columnCount())
        return {};
    const qint64 row = qint64(y / cell.height()) * columnCount() + column;
    if (row >= model()->rowCount(rootIndex()))
        return {};
    return model()->index(int(row), 0, rootIndex());
}

void PosterGridView::scrollTo(const QModelIndex &index, ScrollHint hint)
{
    const QRect rect = visualRect(index);
    if (!rect.isValid())
        return;
    QScrollBar *bar = verticalScrollBar();
    const int h = viewport()->height();
    switch (hint) {
    case PositionAtTop: bar->setValue(bar->value() + rect.top()); break;
    case PositionAtBottom: bar->setValue(bar->value() + rect.bottom() - h + 1); break;
    case PositionAtCenter: bar->setValue(bar->value() + rect.center().y() - h / 2); break;
    case EnsureVisible:
        if (rect.top() < 0)
            bar->setValue(bar->value() + rect.top());
        else if (rect.bottom() >= h)
            bar->setValue(bar->value() + rect.bottom() - h + 1);
        break;
    }
}

void PosterGridView::doItemsLayout()
{
    // Skips the list view's per-row layout; the scroll range is all there is.
    QAbstractItemView::doItemsLayout();
}

void PosterGridView::dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QList<int> &roles)
{
    // A poster came: repainting its card now would draw the placeholder once
    // more, its cover being built; the card repaints when it is (coversBuilt).
    if (m_delegate && roles.size() == 1 && roles.first() == ContentModel::PosterUrlRole && topLeft == bottomRight
        && topLeft.isValid()) {
        if (m_delegate->startCover(topLeft))
            return;
    }
    QListView::dataChanged(topLeft, bottomRight, roles);
}

void PosterGridView::updateGeometries()
{
    QAbstractItemView::updateGeometries();
    const int rows = model() ? model()->rowCount(rootIndex()) : 0;
    const QSize cell = gridSize();
    QScrollBar *bar = verticalScrollBar();
    const int h = viewport()->height();
    const qint64 lines = cell.height() > 0 ? (rows + columnCount() - 1) / columnCount() : 0;
    const qint64 content = lines * qMax(cell.height(), 0);
    bar->setRange(0, int(qBound(qint64(0), content - h, qint64(INT_MAX))));
    bar->setPageStep(qMax(h, 1));
    bar->setSingleStep(qMax(cell.height() / 4, 1));
    horizontalScrollBar()->setRange(0, 0);
}

void PosterGridView::paintEvent(QPaintEvent *event)
{
    const QRect area = event->rect();
    QPainter painter(viewport());
    QAbstractItemModel *m = model();
    const QSize cell = gridSize();
    if (!m || cell.width() < 1 || cell.height() < 1) {
        painter.fillRect(area, theme::backgroundColor());
        return;
    }
    const int rows = m->rowCount(rootIndex());
    const int columns = columnCount();
    const int top = area.top() + verticalOffset();
    const int firstLine = qMax(top, 0) / cell.height();
    const int lastLine = (area.bottom() + verticalOffset()) / cell.height();
    // Before the cards ask: posters of cards scrolled far away stop waiting
    // in the image queue, so the ones on screen are not kept behind them.
    if (m_delegate)
        if (const auto [first, last] = rowsInReach(); first <= last)
            m_delegate->setReach(first, last);
    QList<std::pair<QModelIndex, QRect>> cards;
    for (int line = firstLine; line <= lastLine; ++line) {
        for (int column = 0; column < columns; ++column) {
            const qint64 row = qint64(line) * columns + column;
            if (row >= rows)
                break;
            const QRect rect(column * cell.width(), line * cell.height() - verticalOffset(), cell.width(),
                             cell.height());
            if (rect.intersects(area))
                cards.append({m->index(int(row), 0, rootIndex()), rect});
        }
    }
    // Under the cards too: a poster with transparent parts shows the page
    // through it, and a scroll only repaints the strip that came into view.
    painter.fillRect(area, theme::backgroundColor());
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    for (const auto &[index, rect] : std::as_const(cards)) {
        option.rect = rect;
        itemDelegateForIndex(index)->paint(&painter, option, index);
    }
}

void PosterGridView::scrollContentsBy(int dx, int dy)
{
    // Moves what is drawn and repaints only the strip that came into view
    // (the scroll area's own version repaints the whole viewport).
    viewport()->scroll(dx, dy);
}

int PosterGridView::horizontalOffset() const
{
    return 0;
}

int PosterGridView::verticalOffset() const
{
    return verticalScrollBar()->value();
}

QModelIndex PosterGridView::moveCursor(CursorAction, Qt::KeyboardModifiers)
{
    return currentIndex(); // no keyboard focus, no cursor to move
}

void PosterGridView::setSelection(const QRect &, QItemSelectionModel::SelectionFlags)
{
}

QRegion PosterGridView::visualRegionForSelection(const QItemSelection &) const
{
    return {};
}

void PosterGridView::resizeEvent(QResizeEvent *event)
{
    QListView::resizeEvent(event);
    layoutGrid();
    m_prefetch->start();
}

void PosterGridView::hideEvent(QHideEvent *event)
{
    QListView::hideEvent(event);
    // Off the screen nothing is in reach; showing it again paints and asks anew.
    if (m_delegate)
        m_delegate->withdrawRequests();
}

void PosterGridView::showEvent(QShowEvent *event)
{
    QListView::showEvent(event);
    layoutGrid();
}

} // namespace ovui
