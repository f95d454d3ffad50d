#pragma once

#include "ovui/kit/listcolumn.h"
#include "storage/records.h"

#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QWidget>

#include <array>

namespace storage {
class PlaylistDb;
}

namespace ovui {

class GradientLineEdit;
class ResultList;
class Spinner;
class Text;

// The Search tab: one field over three columns (LIVE, MOVIES, SERIES) of
// the playlist's matches as result chips. Two or more characters search 700
// ms after the last key, one store query per kind, limited by the playlist's
// "search_result_limit" (below 1: every match). The queries run on the
// store's reader, off the GUI thread; without a usable one, here, one kind
// per event-loop turn. Each column paints its rows as chips, however many.
class SearchView : public QWidget {
    Q_OBJECT
public:
    // The store is not owned and may be null.
    explicit SearchView(storage::PlaylistDb *store, QWidget *parent = nullptr);
    ~SearchView() override;

    void clearFieldFocus();

    [[nodiscard]] GradientLineEdit *searchField() const { return m_searchField; }
    [[nodiscard]] const list_column::Column &column(int index) const { return m_columns.at(size_t(index)); }
    [[nodiscard]] ResultList *resultList(int index) const { return m_lists.at(size_t(index)); }
    [[nodiscard]] Text *elapsedLabel() const { return m_elapsedLabel; }
    [[nodiscard]] Spinner *spinner() const { return m_spinner; }
    [[nodiscard]] const QTimer &debounceTimer() const { return m_debounce; }
    [[nodiscard]] bool hasResults() const { return m_searched; }
    // The store queries of a search are still running.
    [[nodiscard]] bool isQuerying() const { return m_querying; }

    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void contentSelected(storage::ContentRow row);
    // A search's answers reached the columns.
    void searched();

private:
    void onTextChanged(const QString &text);
    void runSearch();
    void queryKind(const QString &query, int limit, int kind, std::array<QList<storage::ContentRow>, 3> rows,
                   quint64 generation);
    [[nodiscard]] bool queryOnReader(const QString &query, int limit);
    void showResults(const QString &query, const std::array<QList<storage::ContentRow>, 3> &rows);
    void applyResults(const std::array<QList<storage::ContentRow>, 3> &rows);
    void toggleFavorite(ResultList *list, int index, const storage::ContentRow &row);
    void showIdle();
    void refreshCounts();
    void retranslate();
    void placeOverlays();
    [[nodiscard]] QString countText(int n) const;

    storage::PlaylistDb *m_store = nullptr; // not owned
    GradientLineEdit *m_searchField = nullptr;
    Text *m_elapsedLabel = nullptr;
    Spinner *m_spinner = nullptr;
    std::array<list_column::Column, 3> m_columns;
    std::array<ResultList *, 3> m_lists{};
    QWidget *m_dividerA = nullptr;
    QWidget *m_dividerB = nullptr;
    QTimer m_debounce;
    quint64 m_queryGeneration = 0;
    quint64 m_readerGeneration = 0; // the search last handed to the reader
    QPointer<QObject> m_watchedReader;
    qint64 m_elapsedMs = 0; // the three queries of the last search
    std::array<int, 3> m_counts{};
    bool m_searched = false;
    bool m_querying = false;
    int m_resultLimit = 100;
};

} // namespace ovui
