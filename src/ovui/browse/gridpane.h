#pragma once

#include "ovui/browse/private/panebase.h"

class QLineEdit;

namespace ovui {

// Movies (type 1) or series (type 2) of the selected category. A stand-in
// with the calls the browser makes: it lists the category's items by name.
class GridPane : public PaneBase {
    Q_OBJECT
public:
    GridPane(int type, storage::PlaylistDb *db, QWidget *parent = nullptr);

    [[nodiscard]] int type() const { return m_type; }
    void setCategoryId(int categoryId) { m_categoryId = categoryId; }
    [[nodiscard]] int categoryId() const { return m_categoryId; }
    // An empty list reads the category from the store.
    void setCategoryRows(const QList<storage::ContentRow> &rows);
    void setLoading(bool loading) { m_loading = loading; }
    [[nodiscard]] bool isLoading() const { return m_loading; }
    void setControlsEnabled(bool enabled);
    [[nodiscard]] bool controlsEnabled() const { return m_controlsEnabled; }
    void showEmpty();
    [[nodiscard]] bool isShowingEmpty() const { return m_empty; }
    void clear();
    void clearFilter();
    void refreshFavorites() {}
    [[nodiscard]] QLineEdit *searchField() const { return m_search; }

signals:
    void reloadRequested();

private:
    int m_type = 1;
    int m_categoryId = 0;
    bool m_loading = false;
    bool m_controlsEnabled = true;
    bool m_empty = false;
    QLineEdit *m_search = nullptr;
};

} // namespace ovui
