/*
 * Holds the log entries as list rows and keeps a tally per level in step with them. Each change
 * runs inside Qt's reset, insert or remove brackets, adjusts the tallies there, and emits
 * countsChanged last, so a listener reads final numbers.
 */
#include "ovui/dialogs/logmodel.h"

#include <utility>

namespace ovui {

LogModel::LogModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

int LogModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_entries.size());
}

QVariant LogModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_entries.size())
        return {};
    const logger::Entry &entry = m_entries.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case MessageRole:
        return entry.message;
    case EntryRole:
        return QVariant::fromValue(entry);
    case LevelRole:
        return entry.level;
    default:
        return {};
    }
}

void LogModel::count(const logger::Entry &entry, int delta)
{
    // Levels outside the array are skipped both when added and when removed, so the tallies cannot
    // drift.
    if (entry.level >= 0 && entry.level < kLevelCount)
        m_levelCounts[size_t(entry.level)] += delta;
}

void LogModel::setEntries(QList<logger::Entry> entries)
{
    beginResetModel();
    if (entries.size() > kMaxEntries)
        entries.remove(0, entries.size() - kMaxEntries);
    m_entries = std::move(entries);
    m_levelCounts.fill(0);
    for (const logger::Entry &entry : std::as_const(m_entries))
        count(entry, 1);
    endResetModel();
    emit countsChanged();
}

void LogModel::appendEntries(QList<logger::Entry> batch)
{
    if (batch.isEmpty())
        return;
    // Rows the cap would drop at once are never inserted.
    if (batch.size() > kMaxEntries)
        batch.remove(0, batch.size() - kMaxEntries);
    const int first = int(m_entries.size());
    // Row ranges include both ends. With 4990 entries and a batch of 30, rows 4990 to 5019 are
    // inserted; the excess is then 20 and rows 0 to 19 are removed.
    beginInsertRows(QModelIndex(), first, first + int(batch.size()) - 1);
    for (const logger::Entry &entry : std::as_const(batch))
        count(entry, 1);
    m_entries.append(std::move(batch));
    endInsertRows();

    const int excess = int(m_entries.size()) - kMaxEntries;
    if (excess > 0) {
        beginRemoveRows(QModelIndex(), 0, excess - 1);
        // The tallies go down before the rows are removed, while the old entries can still be
        // read.
        for (int i = 0; i < excess; ++i)
            count(m_entries.at(i), -1);
        m_entries.remove(0, excess);
        endRemoveRows();
    }
    emit countsChanged();
}

void LogModel::clear()
{
    beginResetModel();
    m_entries.clear();
    m_levelCounts.fill(0);
    endResetModel();
    emit countsChanged();
}

int LogModel::countForLevel(int level) const
{
    return level >= 0 && level < kLevelCount ? m_levelCounts[size_t(level)] : 0;
}

} // namespace ovui
