#pragma once

#include "ovui/kit/layer.h"
#include "storage/syncdiff.h"

class QVBoxLayout;

namespace ovui {

class Button;
class DialogHeader;
class StableStackedWidget;
class TabBar;

// What a synchronisation added and removed, item by item: one tab per kind
// that changed, each with an Added and a Removed column. Names and details
// come from the panel and are shown as plain text.
class SyncChangesDialog : public LayerWidget {
    Q_OBJECT
public:
    explicit SyncChangesDialog(QWidget *owner = nullptr);

    void setChanges(const storage::SyncContentDiff &diff, bool isXtream);

    [[nodiscard]] TabBar *tabBar() const { return m_tabBar; }
    [[nodiscard]] QWidget *tabRow() const { return m_tabRow; }
    [[nodiscard]] StableStackedWidget *stack() const { return m_stack; }
    [[nodiscard]] Button *closeButton() const { return m_close; }
    [[nodiscard]] QStringList paneTitles() const { return m_titles; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void retranslate();
    void rebuildPanes();
    QWidget *buildTypePane(const storage::SyncTypeDiff &diff, const QString &itemIcon, bool showDetail);
    QWidget *buildChangeColumn(const QString &title, int badgeVariant, const QString &badgeIcon, int count,
                               const QList<storage::SyncChangeEntry> &entries, const QString &itemIcon,
                               bool showDetail, const QString &emptyText, QWidget *parent);
    QWidget *buildEntryList(const QList<storage::SyncChangeEntry> &entries, const QString &itemIcon,
                            bool showDetail, const QString &emptyText, QWidget *parent);

    DialogHeader *m_header = nullptr;
    QWidget *m_tabRow = nullptr;
    TabBar *m_tabBar = nullptr;
    StableStackedWidget *m_stack = nullptr;
    QWidget *m_footer = nullptr;
    Button *m_close = nullptr;
    storage::SyncContentDiff m_changes;
    bool m_isXtream = false;
    bool m_prepared = false;
    QStringList m_titles;
};

} // namespace ovui
