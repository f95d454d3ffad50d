#pragma once

#include "ovui/kit/listcolumn.h"

#include <QSet>
#include <QStringList>
#include <QWidget>

#include <array>

class QStackedWidget;

namespace storage {
class PlaylistDb;
}

namespace ovui {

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
    [[nodiscard]] QWidget *divider(int index) const { return m_dividers.at(std::size_t(index)); }
    [[nodiscard]] int currentPage() const;
    [[nodiscard]] EmptyState *emptyState() const { return m_empty; }
    [[nodiscard]] int rebuildCount() const { return m_rebuilds; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    [[nodiscard]] QStringList contentSignature(const QSet<QString> &hidden) const;
    [[nodiscard]] QString keyFor(const QString &kind, int xtreamId, const QString &name) const;
    int rebuildColumn(list_column::Column &column, const QString &kind, const QSet<QString> &hidden);
    void addCategoryRow(list_column::Column &column, const QString &key, const QString &name, bool hidden);
    void refreshColumnAction(list_column::Column &column, int shown, int total);
    void onCategoryToggled(const QString &key, const QString &name, bool shown);
    void toggleColumn(int index);
    void refreshCounts();
    [[nodiscard]] bool hasContext() const;
    [[nodiscard]] QSet<QString> hiddenSet() const;

    QString m_publicId;
    bool m_apiMode = true;
    QStackedWidget *m_stack = nullptr;
    EmptyState *m_empty = nullptr;
    std::array<list_column::Column, 3> m_columns;
    std::array<QWidget *, 2> m_dividers{};
    QStringList m_signature;
    bool m_force = true;
    int m_rebuilds = 0;
};

} // namespace ovui
