/*
 * Decides which log entries the list shows: a level bit test first, then a case-insensitive text
 * search. Both setters store their value and refilter only when it really changed, and row
 * filtering and direct callers share one rule.
 */
#include "ovui/dialogs/logfilterproxy.h"

#include "ovui/dialogs/logmodel.h"

namespace ovui {

LogFilterProxy::LogFilterProxy(QObject *parent)
    : QSortFilterProxyModel(parent)
{
}

void LogFilterProxy::setLevelMask(int mask)
{
    if (mask == m_levelMask)
        return;
    m_levelMask = mask;
    invalidateFilter();
}

void LogFilterProxy::setSearchText(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed == m_searchText)
        return;
    m_searchText = trimmed;
    invalidateFilter();
}

// With mask 5 (bits 0 and 2) level 2 passes and level 1 fails. The range check comes first because
// shifting by 32 or more is undefined.
bool LogFilterProxy::accepts(const logger::Entry &entry) const
{
    // The level bit first: most filtering needs no text search.
    if (entry.level < 0 || entry.level > 31 || !(quint32(m_levelMask) & (1u << entry.level)))
        return false;
    if (m_searchText.isEmpty())
        return true;
    return entry.message.contains(m_searchText, Qt::CaseInsensitive)
           || logger::categoryTag(entry.category).contains(m_searchText, Qt::CaseInsensitive);
}

bool LogFilterProxy::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    const QModelIndex index = sourceModel() ? sourceModel()->index(sourceRow, 0, sourceParent) : QModelIndex();
    if (!index.isValid())
        return false;
    return accepts(index.data(LogModel::EntryRole).value<logger::Entry>());
}

} // namespace ovui
