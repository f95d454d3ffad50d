#include "ovui/browse/resultlist.h"

#include "ovui/browse/resultlistmodel.h"
#include "theme/theme.h"

#include <QCursor>
#include <QMouseEvent>
#include <QScrollBar>

namespace ovui {

namespace {

constexpr int kGutterPx = 12; // keeps the scroll bar off the cards
constexpr int kWheelStepPx = 20;

} // namespace

ResultList::ResultList(QWidget *parent)
    : QListView(parent)
    , m_model(new ResultListModel(this))
    , m_delegate(new ResultChipDelegate(this))
{
    setObjectName(QStringLiteral("ResultList"));
    setModel(m_model);
    setItemDelegate(m_delegate);
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setMouseTracking(true);
    setViewportMargins(0, 0, kGutterPx, 0);
    viewport()->setAutoFillBackground(false);
    theme::bindStyleSheet(this, [] {
        return QStringLiteral("QListView { background: transparent; border: none; outline: 0; }")
            + theme::solidScrollBarStyleSheet();
    });
    connect(m_delegate, &ResultChipDelegate::repaintNeeded, viewport(), qOverload<>(&QWidget::update));
}

void ResultList::setRows(const QList<storage::ContentRow> &rows, const QSet<int> &favoriteIds, bool withTimes)
{
    m_pressRow = -1;
    m_delegate->setHoveredRow(-1);
    m_delegate->setPressedRow(-1);
    m_delegate->resetRequests();
    m_model->setRows(rows, favoriteIds, withTimes);
    verticalScrollBar()->setValue(0);
    updateReach(false);
}

void ResultList::setAction(ResultChipDelegate::Action action, RowHandler handler)
{
    m_delegate->setAction(handler ? action : ResultChipDelegate::NoAction);
    m_onAction = std::move(handler);
    viewport()->update();
}

bool ResultList::hasAction() const { return m_onAction && m_delegate->action() != ResultChipDelegate::NoAction; }

int ResultList::count() const { return m_model->rowCount(); }

QRect ResultList::chipRect(int row) const
{
    if (row < 0 || row >= count())
        return {};
    return ResultChipDelegate::chipRect(visualRect(m_model->index(row)));
}

QRect ResultList::actionArea(int row) const
{
    const QRect chip = chipRect(row);
    return chip.isEmpty() ? QRect() : ResultChipDelegate::actionArea(chip);
}

std::pair<int, int> ResultList::shownRows() const
{
    // Every row is one pitch high and the list has no margins: no layout
    // needs to run first, so this holds right after the rows change.
    constexpr int pitch = ResultChipDelegate::kChipHeight + ResultChipDelegate::kGap;
    const int top = verticalScrollBar()->value();
    if (count() == 0 || viewport()->height() < 1)
        return {0, -1};
    return {std::min(count() - 1, top / pitch), std::min(count() - 1, (top + viewport()->height() - 1) / pitch)};
}

int ResultList::cardAt(const QPoint &pos) const
{
    const QModelIndex index = indexAt(pos);
    return index.isValid() && chipRect(index.row()).contains(pos) ? index.row() : -1;
}

void ResultList::updateRow(int row)
{
    if (row >= 0 && row < count())
        viewport()->update(visualRect(m_model->index(row)));
}

void ResultList::hoverAt(const QPoint &pos)
{
    const int row = cardAt(pos);
    const int was = m_delegate->hoveredRow();
    if (row == was)
        return;
    m_delegate->setHoveredRow(row);
    updateRow(was);
    updateRow(row);
    if (row >= 0)
        viewport()->setCursor(Qt::PointingHandCursor);
    else
        viewport()->unsetCursor();
}

void ResultList::setPressed(int row)
{
    const int was = m_delegate->pressedRow();
    if (row == was)
        return;
    m_delegate->setPressedRow(row);
    updateRow(was);
    updateRow(row);
}

// Only the left button acts; the view's own selection and drag handling is
// left out on purpose (rows are not selectable).
void ResultList::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint at = event->position().toPoint();
    hoverAt(at);
    m_pressRow = cardAt(at);
    const bool onAction = m_pressRow >= 0 && hasAction() && actionArea(m_pressRow).contains(at);
    if (m_pressRow >= 0 && !onAction)
        setPressed(m_pressRow);
}

void ResultList::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    const int row = std::exchange(m_pressRow, -1);
    const bool pressedBody = row >= 0 && m_delegate->pressedRow() == row;
    setPressed(-1);
    if (row < 0 || row >= count())
        return;
    const QPoint at = event->position().toPoint();
    const storage::ContentRow content = m_model->rowAt(row);
    // Handlers may replace the rows, this one among them: each runs on a
    // copy and nothing of the row is read after it.
    if (hasAction() && actionArea(row).contains(at)) {
        const RowHandler call = m_onAction;
        call(row, content);
        return;
    }
    if (pressedBody && chipRect(row).contains(at) && m_onActivated) {
        const RowHandler call = m_onActivated;
        call(row, content);
    }
}

// A second press of a double click is a press, as on any card.
void ResultList::mouseDoubleClickEvent(QMouseEvent *event) { mousePressEvent(event); }

void ResultList::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    hoverAt(event->position().toPoint());
}

// The pointer left the cards' area (for the scroll bar or beyond): no card is
// hovered, and a press still held no longer counts.
bool ResultList::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::Leave) {
        m_pressRow = -1;
        setPressed(-1);
        const int was = m_delegate->hoveredRow();
        m_delegate->setHoveredRow(-1);
        updateRow(was);
        viewport()->unsetCursor();
    }
    return QListView::viewportEvent(event);
}

void ResultList::scrollContentsBy(int dx, int dy)
{
    QListView::scrollContentsBy(dx, dy);
    // The cards move under a resting pointer.
    if (viewport()->underMouse())
        hoverAt(viewport()->mapFromGlobal(QCursor::pos()));
    updateReach(true);
}

void ResultList::resizeEvent(QResizeEvent *event)
{
    QListView::resizeEvent(event);
    updateReach(false);
}

// A list off the screen (its screen left) wants no icon: what still waits
// for a download gives way to the next screen's pictures.
void ResultList::hideEvent(QHideEvent *event)
{
    QListView::hideEvent(event);
    m_delegate->setReach(0, -1);
}

void ResultList::showEvent(QShowEvent *event)
{
    QListView::showEvent(event);
    updateReach(false);
}

void ResultList::updateGeometries()
{
    QListView::updateGeometries();
    verticalScrollBar()->setSingleStep(kWheelStepPx);
}

// A page above and below what is shown is in reach; on a scroll the page
// below is asked for at once, so its icons are at hand when it comes in.
// Rows just set are asked for as they are painted.
void ResultList::updateReach(bool askAhead)
{
    const auto [first, last] = shownRows();
    if (first > last) {
        m_delegate->setReach(0, -1);
        return;
    }
    const int page = std::max(1, last - first + 1);
    m_delegate->setReach(first - page, last + page);
    if (!askAhead)
        return;
    const qreal dpr = devicePixelRatioF();
    for (int row = last + 1; row <= std::min(count() - 1, last + page); ++row)
        (void)m_delegate->thumbnail(m_model->index(row), dpr);
}

} // namespace ovui
