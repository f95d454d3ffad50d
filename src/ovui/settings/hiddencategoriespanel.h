#pragma once

#include "ovui/kit/listcolumn.h"

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QStringList>
#include <QWidget>

#include <array>

class QStackedWidget;

namespace storage {
class PlaylistDb;
}

namespace ovui {

class CategoryToggleList;
class EmptyState;

// The "Categories" tab: every category of the playlist in LIVE, MOVIES and
// SERIES columns, each with a switch that writes the hide list at once.
// Rows are rebuilt only when forced or when the content changed. GUI thread.
class HiddenCategoriesPanel : public QWidget {
    Q_OBJECT
public:
    explicit HiddenCategoriesPanel(QWidget *parent = nullptr);

    storage::PlaylistDb *db = nullptr; // not owned; set by the account view

    void setPlaylist(const QString &publicId, bool apiMode);
    void retranslate();
    void reload();

    [[nodiscard]] const list_column::Column &column(int index) const { return m_columns.at(std::size_t(index)); }
    [[nodiscard]] CategoryToggleList *categoryList(int index) const { return m_lists.at(std::size_t(index)); }
    [[nodiscard]] QWidget *divider(int index) const { return m_dividers.at(std::size_t(index)); }
    [[nodiscard]] int currentPage() const;
    [[nodiscard]] EmptyState *emptyState() const { return m_empty; }
    [[nodiscard]] int rebuildCount() const { return m_rebuilds; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    // A kind's categories as the columns show them: key and name in the store's order.
    struct Entry {
        QString key;
        QString name;
    };
    using Contents = std::array<QList<Entry>, 3>;

    [[nodiscard]] Contents readContents() const;
    [[nodiscard]] QByteArray contentSignature(const Contents &contents, const QSet<QString> &hidden) const;
    [[nodiscard]] QString keyFor(const QString &kind, int xtreamId, const QString &name) const;
    int rebuildColumn(int index, const QList<Entry> &entries, const QSet<QString> &hidden);
    void refreshColumnAction(list_column::Column &column, int shown, int total);
    void onCategoryToggled(int column, int row, bool shown);
    void toggleColumn(int index);
    void refreshCounts();
    [[nodiscard]] bool hasContext() const;
    [[nodiscard]] QSet<QString> hiddenSet() const;

    QString m_publicId;
    bool m_apiMode = true;
    QStackedWidget *m_stack = nullptr;
    EmptyState *m_empty = nullptr;
    std::array<list_column::Column, 3> m_columns;
    std::array<CategoryToggleList *, 3> m_lists{};
    std::array<QWidget *, 2> m_dividers{};
    QByteArray m_signature; // a digest: comparing it costs nothing beside reading the store
    bool m_force = true;
    int m_rebuilds = 0;
};

} // namespace ovui
