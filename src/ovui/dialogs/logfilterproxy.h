#pragma once

#include "logger/logger.h"

#include <QSortFilterProxyModel>

namespace ovui {

// Hides log rows by level and by a search text. The source is a LogModel.
// GUI thread.
class LogFilterProxy : public QSortFilterProxyModel {
    Q_OBJECT
public:
    static constexpr int kAllLevels = 31; // bits 0..4

    explicit LogFilterProxy(QObject *parent = nullptr);

    // Bit n shows level n. An unchanged mask does not filter again.
    void setLevelMask(int mask);
    [[nodiscard]] int levelMask() const { return m_levelMask; }
    // Trimmed first; an unchanged text does not filter again.
    void setSearchText(const QString &text);
    [[nodiscard]] QString searchText() const { return m_searchText; }

    // The rule for one entry, also for entries not in the model yet. The
    // search looks at the message and the category's tag, in any case; never
    // at the time or the level.
    [[nodiscard]] bool accepts(const logger::Entry &entry) const;

protected:
    [[nodiscard]] bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    int m_levelMask = kAllLevels;
    QString m_searchText;
};

} // namespace ovui
