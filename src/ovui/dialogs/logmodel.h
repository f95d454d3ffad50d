#pragma once

#include "logger/logger.h"

#include <QAbstractListModel>
#include <QList>

#include <array>

namespace ovui {

// The in-memory log as the log window shows it: at most kMaxEntries entries,
// oldest first, counted per level. Filled only by the window: the whole log
// once, then batches; emptied when the logger was cleared. GUI thread.
class LogModel : public QAbstractListModel {
    Q_OBJECT
public:
    static constexpr int kMaxEntries = 5000;
    static constexpr int kLevelCount = 5; // levels 0 debug .. 4 verbose

    enum Role : int {
        EntryRole = Qt::UserRole + 1,   // the whole logger::Entry
        LevelRole = Qt::UserRole + 2,   // int
        MessageRole = Qt::UserRole + 3, // QString
    };

    explicit LogModel(QObject *parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    // One reset; keeps the newest kMaxEntries.
    void setEntries(QList<logger::Entry> entries);
    // One row insertion and at most one removal of the oldest rows. A batch
    // larger than the cap inserts only its newest kMaxEntries. Empty: nothing.
    void appendEntries(QList<logger::Entry> batch);
    void clear();

    // 0 for a level outside 0..4: such entries are listed but never counted.
    [[nodiscard]] int countForLevel(int level) const;
    [[nodiscard]] const QList<logger::Entry> &entries() const { return m_entries; }

signals:
    void countsChanged();

private:
    void count(const logger::Entry &entry, int delta);

    QList<logger::Entry> m_entries;
    std::array<int, kLevelCount> m_levelCounts{};
};

} // namespace ovui
