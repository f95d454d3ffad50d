#pragma once

#include "ovui/browse/resultchipdelegate.h"
#include "storage/records.h"

#include <QListView>

#include <functional>

namespace ovui {

class ResultListModel;

// One result column's list: its rows painted as chips (ResultChipDelegate)
// over a ResultListModel, so a column of thousands costs what is on screen.
// A left click on a card outside its action area activates the row; a
// press and release inside the action area runs the action (toggle the
// favourite, or remove). Handlers run through a copy and may replace the
// rows. Takes no keyboard focus, like the cards it replaces. GUI thread.
class ResultList : public QListView {
    Q_OBJECT
public:
    using RowHandler = std::function<void(int row, const storage::ContentRow &content)>;

    explicit ResultList(QWidget *parent = nullptr);

    // Replaces the rows, scrolled to the top; see ResultListModel::setRows.
    void setRows(const QList<storage::ContentRow> &rows, const QSet<int> &favoriteIds = {}, bool withTimes = false);
    // The trailing action and what runs it; NoAction: the whole card activates.
    void setAction(ResultChipDelegate::Action action, RowHandler handler);
    void setActivationHandler(RowHandler handler) { m_onActivated = std::move(handler); }

    [[nodiscard]] ResultListModel *rows() const { return m_model; }
    [[nodiscard]] ResultChipDelegate *chips() const { return m_delegate; }
    [[nodiscard]] int count() const;
    // In viewport coordinates; empty for a row out of range.
    [[nodiscard]] QRect chipRect(int row) const;
    [[nodiscard]] QRect actionArea(int row) const;
    // -1: none.
    [[nodiscard]] int hoveredRow() const { return m_delegate->hoveredRow(); }
    // The rows with any part on screen; first > last when none.
    [[nodiscard]] std::pair<int, int> shownRows() const;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void updateGeometries() override;

private:
    [[nodiscard]] bool hasAction() const;
    // The row whose card lies under pos (viewport coordinates), or -1.
    [[nodiscard]] int cardAt(const QPoint &pos) const;
    void hoverAt(const QPoint &pos);
    void setPressed(int row);
    void updateRow(int row);
    void updateReach(bool askAhead);

    ResultListModel *m_model = nullptr;
    ResultChipDelegate *m_delegate = nullptr;
    RowHandler m_onActivated;
    RowHandler m_onAction;
    int m_pressRow = -1; // the card a left press began on
};

} // namespace ovui
