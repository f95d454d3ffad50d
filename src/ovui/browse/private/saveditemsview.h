#pragma once

// The common body of the history and favourites tabs: an empty page and a
// content page with a filter field over three columns (one, CHANNELS, for
// an M3U playlist) whose chips carry a cross, and a "Clear all" per column.
// Each column paints its rows as chips, however many.
#include "ovui/kit/listcolumn.h"
#include "storage/records.h"
#include "storage/userwriter.h"

#include <QTimer>
#include <QWidget>

#include <array>

class QStackedWidget;

namespace storage {
class PlaylistDb;
}

namespace ovui {

class EmptyState;
class GradientLineEdit;
class ResultList;

class SavedItemsView : public QWidget {
    Q_OBJECT
public:
    // Re-reads the store and rebuilds the screen.
    virtual void reload() = 0;
    // Three columns when true, the CHANNELS column alone when false.
    void setXtreamMode(bool xtream);
    [[nodiscard]] bool isXtreamMode() const { return m_xtreamMode; }
    void clearFilterFocus();

    [[nodiscard]] GradientLineEdit *filterField() const { return m_filterField; }
    [[nodiscard]] QStackedWidget *pages() const { return m_pages; }
    [[nodiscard]] EmptyState *emptyBlock() const { return m_emptyBlock; }
    [[nodiscard]] const list_column::Column &column(int index) const { return m_columns.at(size_t(index)); }
    [[nodiscard]] ResultList *resultList(int index) const { return m_lists.at(size_t(index)); }
    [[nodiscard]] QWidget *dividerA() const { return m_dividerA; }
    [[nodiscard]] QWidget *dividerB() const { return m_dividerB; }
    [[nodiscard]] const QTimer &debounceTimer() const { return m_debounce; }

    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void contentSelected(storage::ContentRow row);

protected:
    // types: the kind of each column, for its clear action.
    SavedItemsView(storage::PlaylistDb *store, const QString &objectName, const QString &emptyIcon,
                   const std::array<QString, 3> &types, QWidget *parent);

    [[nodiscard]] storage::PlaylistDb *store() const { return m_store; }
    [[nodiscard]] QString filterText() const;
    [[nodiscard]] bool isContentShown() const;
    void showEmptyPage();
    // Shows the content page with these rows: hints from countText, the
    // empty pair in columns without rows.
    void showRows(const std::array<QList<storage::ContentRow>, 3> &rows, const QString &emptyIcon,
                  const QString &emptyText);
    // The answer to a removal this screen asked: a refusal shows the rows
    // again as the store still holds them.
    [[nodiscard]] storage::WriteDone reloadOnRefusal();
    // Column titles and the clear buttons' tooltip.
    void setTitles(const std::array<QString, 3> &titles, const QString &clearTip);

    virtual void retranslate() = 0;
    virtual void clearType(const QString &type) = 0;
    virtual void removeEntry(const storage::ContentRow &row) = 0;
    // Whether the chips show when each row was played (its addedAt).
    [[nodiscard]] virtual bool showsTimes() const { return false; }
    [[nodiscard]] virtual QString countText(int n) const = 0;

private:
    storage::PlaylistDb *m_store = nullptr; // not owned
    bool m_xtreamMode = true;
    GradientLineEdit *m_filterField = nullptr;
    QStackedWidget *m_pages = nullptr;
    EmptyState *m_emptyBlock = nullptr;
    std::array<list_column::Column, 3> m_columns;
    std::array<ResultList *, 3> m_lists{};
    QWidget *m_dividerA = nullptr;
    QWidget *m_dividerB = nullptr;
    QTimer m_debounce;
};

} // namespace ovui
