/*
 * Holds the rows of one result column and answers reads of them by role. setRows() swaps in a
 * whole new list inside a model reset and rebuilds the side lists for favourite marks and time
 * texts, which share their row numbers with m_rows. data() reads these by that number and makes a
 * time text on its first read, against the clock value setRows() stored. setFavorite() changes one
 * mark in place and announces that row alone.
 */
#include "ovui/browse/resultlistmodel.h"

#include "player/playertimers.h"

#include <QDateTime>
#include <QLocale>
#include <QThreadPool>

namespace ovui {

ResultListModel::ResultListModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

void ResultListModel::setRows(const QList<storage::ContentRow> &rows, const QSet<int> &favoriteIds, bool withTimes)
{
    beginResetModel();
    QList<storage::ContentRow> old = std::exchange(m_rows, rows);
    // fill() also resizes, so m_favorite has one entry per row; data() and setFavorite() index it
    // by row number.
    m_favorite.fill(false, m_rows.size());
    if (!favoriteIds.isEmpty()) {
        for (qsizetype i = 0; i < m_rows.size(); ++i)
            m_favorite[i] = favoriteIds.contains(m_rows.at(i).xtreamId);
    }
    m_withTimes = withTimes;
    m_nowMs = withTimes ? player::clockMs() : 0;
    m_timeTexts.clear();
    m_timeMade.clear();
    if (withTimes) {
        m_timeTexts.resize(m_rows.size());
        m_timeMade.fill(false, m_rows.size());
    }
    endResetModel();
    // Tens of thousands of rows take milliseconds to free: the last reference
    // to the old ones (when this is it) is dropped on a pool thread.
    if (old.size() > kFreedHereAtMost)
        QThreadPool::globalInstance()->start([old = std::move(old)]() mutable { old = {}; });
}

void ResultListModel::setFavorite(int row, bool favorite)
{
    if (row < 0 || row >= m_favorite.size() || m_favorite.at(row) == favorite)
        return;
    m_favorite[row] = favorite;
    const QModelIndex at = index(row);
    emit dataChanged(at, at, {FavoriteRole});
}

storage::ContentRow ResultListModel::rowAt(int row) const
{
    return row >= 0 && row < m_rows.size() ? m_rows.at(row) : storage::ContentRow();
}

// Shows the age in the largest whole unit, rounded down: 90 s gives 1m, 7199 s gives 1h, 172800 s
// gives 2d. From seven days on it is the date, with the year only when it differs from that of
// nowMs.
QString ResultListModel::timeText(qint64 ms, qint64 nowMs)
{
    if (ms <= 0)
        return {};
    const QDateTime then = QDateTime::fromMSecsSinceEpoch(ms);
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(nowMs);
    const qint64 secs = then.secsTo(now);
    const QLocale locale;
    // A time ahead of nowMs has no age to show, so it gets its date.
    if (secs < 0)
        return locale.toString(then.date(), QStringLiteral("d MMM"));
    if (secs < 60)
        return tr("just now");
    if (secs < 3600)
        return tr("%1m").arg(secs / 60);
    if (secs < 86400)
        return tr("%1h").arg(secs / 3600);
    if (secs < 604800)
        return tr("%1d").arg(secs / 86400);
    return locale.toString(then.date(), then.date().year() == now.date().year() ? QStringLiteral("d MMM")
                                                                                : QStringLiteral("d MMM yyyy"));
}

int ResultListModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: only the invisible root has children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant ResultListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const int r = index.row();
    const storage::ContentRow &row = m_rows.at(r);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return row.name;
    case Qt::AccessibleDescriptionRole: {
        // Empty parts are dropped so that no stray comma is left: category News played 90 s ago
        // reads "News, 1m", and without times just "News".
        QStringList parts{row.categoryName.trimmed(), data(index, TimeTextRole).toString()};
        parts.removeAll(QString());
        return parts.join(QStringLiteral(", "));
    }
    case KindRole:
        return row.type;
    case SubtitleRole:
        return row.categoryName.trimmed();
    case IconUrlRole:
        return row.iconUrl;
    case FavoriteRole:
        return m_favorite.at(r);
    case TimeTextRole:
        if (!m_withTimes)
            return QString();
        if (!m_timeMade.at(r)) {
            m_timeTexts[r] = timeText(row.addedAt, m_nowMs);
            m_timeMade[r] = true;
        }
        return m_timeTexts.at(r);
    default:
        return {};
    }
}

} // namespace ovui
