#pragma once

#include "storage/records.h"

#include <QElapsedTimer>
#include <QList>
#include <QWidget>

class QSortFilterProxyModel;
class QStackedWidget;
class QTimer;

namespace storage {
class PlaylistDb;
}

namespace ovui {

class Button;
class ContentModel;
class EmptyState;
class GradientLineEdit;
class InlinePopupMenu;
class PosterDelegate;
class PosterGridView;
class Spinner;
class Text;

// The movies pane or the series pane of the content browser: the selected
// category as a poster grid, a search field and a sort menu. Reads the store
// synchronously: without a filter it pages through the category; a filter in
// "All" asks the store's search; a filter inside a category loads the
// category once and filters it in memory.
//
// One order for paged rows: rows paged from the store keep the store's order
// (the proxy does not sort them, so a later page never lands above the
// scroll position); only whole lists (search results, a filtered category)
// are sorted by the proxy.
class GridPane : public QWidget {
    Q_OBJECT
public:
    // The stack's pages.
    enum Page : int { LoadingPage = 0, GridPage = 1, EmptyPage = 2 };
    // Menu entries, as the sort button's "sortValue" holds them.
    static constexpr int kSortEntries = 6;
    static constexpr int kDefaultSort = 4;
    static constexpr int kSearchLimit = 500;
    static constexpr int kMinLoadingMs = 500;

    // type 1 movies, anything else series. The store is not owned.
    GridPane(int type, storage::PlaylistDb *db, QWidget *parent = nullptr);

    [[nodiscard]] int type() const { return m_type; }
    // "movie" or "series".
    [[nodiscard]] QString typeString() const;

    // What the browser calls. A category is selected by setCategoryId, then
    // setCategoryRows with an empty list, then setLoading(false).
    void setCategoryId(int categoryId) { m_categoryId = categoryId; }
    [[nodiscard]] int categoryId() const { return m_categoryId; }
    void setCategoryRows(const QList<storage::ContentRow> &rows);
    void setLoading(bool loading);
    [[nodiscard]] bool isLoading() const { return m_loading; }
    void clear();
    void clearFilter();
    void setControlsEnabled(bool enabled);
    [[nodiscard]] bool controlsEnabled() const;
    void showEmpty();
    [[nodiscard]] bool isShowingEmpty() const;
    void refreshFavorites();
    [[nodiscard]] GradientLineEdit *searchField() const { return m_search; }

    // The store sort code of a menu entry (0..5); the default entry's otherwise.
    [[nodiscard]] static int storeSortFor(int sortIndex);
    // The menu's label of an entry, translated.
    [[nodiscard]] static QString sortLabel(int sortIndex);

    // State, for the browser and tests.
    [[nodiscard]] int sortIndex() const { return m_sortIndex; }
    [[nodiscard]] QString filterText() const { return m_filter; }
    [[nodiscard]] int cacheCategoryId() const { return m_cacheCategoryId; }
    [[nodiscard]] int shownTotal() const { return m_shownTotal; }
    [[nodiscard]] ContentModel *contentModel() const { return m_model; }
    [[nodiscard]] QSortFilterProxyModel *proxyModel() const { return m_proxy; }
    [[nodiscard]] PosterGridView *gridView() const { return m_grid; }
    [[nodiscard]] PosterDelegate *posterDelegate() const { return m_delegate; }
    [[nodiscard]] QStackedWidget *stack() const { return m_stack; }
    [[nodiscard]] Spinner *spinner() const { return m_spinner; }
    [[nodiscard]] Button *sortButton() const { return m_sortButton; }
    [[nodiscard]] EmptyState *emptyState() const { return m_empty; }
    // Shown while a filter's matches stop at kSearchLimit.
    [[nodiscard]] Text *capHint() const { return m_capHint; }
    [[nodiscard]] QTimer *finishTimer() const { return m_finish; }

    // Opens the sort menu under the sort button (what a click on it does).
    InlinePopupMenu *openSortMenu();
    // What choosing a menu entry does.
    void chooseSort(int sortIndex);

signals:
    void contentSelected(storage::ContentRow row);
    // The sort changed while a category is selected: reload it.
    void reloadRequested();

private:
    void applyContentToModel();
    void applyProxySort();
    void markFavorites(bool refresh);
    void updateSearchPlaceholder();
    void onSearchTextChanged(const QString &text);
    void onItemActivated(const QModelIndex &index);
    void finishLoading();
    void retranslate();

    storage::PlaylistDb *m_db = nullptr; // not owned
    int m_type = 1;
    int m_categoryId = 0; // -1 all of the kind, 0 none
    QList<storage::ContentRow> m_cache;
    int m_cacheCategoryId = 0;
    QString m_filter;
    int m_sortIndex = kDefaultSort;
    bool m_loading = false;
    bool m_paged = false; // the model pages from the store
    QElapsedTimer m_loadingClock;
    QTimer *m_finish = nullptr;
    int m_shownTotal = 0;
    bool m_capped = false; // the store's search stopped at kSearchLimit

    GradientLineEdit *m_search = nullptr;
    Button *m_sortButton = nullptr;
    Text *m_capHint = nullptr;
    QStackedWidget *m_stack = nullptr;
    Spinner *m_spinner = nullptr;
    EmptyState *m_empty = nullptr;
    ContentModel *m_model = nullptr;
    QSortFilterProxyModel *m_proxy = nullptr;
    PosterDelegate *m_delegate = nullptr;
    PosterGridView *m_grid = nullptr;
};

} // namespace ovui
