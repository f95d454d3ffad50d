/*
 * Feeds a poster grid page by page from a source function. setRows and setRowSource both go
 * through reset and then read a first batch; after that the view drives loading through
 * canFetchMore and fetchMore. m_busy is held over each reset and batch so that listeners cannot
 * start another batch in the middle. A page that is not ready sets m_waiting, and pageReady picks
 * the fetch up again. Finished images are matched to rows by address and announced as data
 * changes.
 */
#include "ovui/browse/contentmodel.h"

#include "imagecache/service.h"
#include "logger/logger.h"

#include <QScopedValueRollback>

#include <utility>

namespace ovui {

ContentModel::ContentModel(QObject *parent)
    : QAbstractListModel(parent)
{
    connect(imagecache::Service::instance(), &imagecache::Service::imageReady, this, &ContentModel::onImageReady);
}

void ContentModel::setRows(QList<storage::ContentRow> rows)
{
    // Read before rows is moved into the lambda, which leaves the parameter empty.
    const int total = int(rows.size());
    const QScopedValueRollback busy(m_busy, true);
    reset(
        [rows = std::move(rows)](int offset, int count) {
            if (offset < 0 || offset >= rows.size() || count < 1)
                return QList<storage::ContentRow>();
            return rows.mid(offset, count);
        },
        total);
    loadBatch(kFirstBatch, busy);
}

void ContentModel::setRowSource(RowSource source, int total, ReadyCheck ready)
{
    const QScopedValueRollback busy(m_busy, true);
    reset(std::move(source), qMax(total, 0), std::move(ready));
    loadBatch(kFirstBatch, busy);
}

void ContentModel::pageReady()
{
    // The flag is cleared before fetching because fetchMore may set it again if the page is still
    // not ready. A call nobody waited for does nothing.
    if (std::exchange(m_waiting, false))
        fetchMore({});
}

void ContentModel::clear()
{
    if (m_rows.isEmpty() && m_total == 0)
        return;
    const QScopedValueRollback busy(m_busy, true);
    reset({}, 0);
}

void ContentModel::reset(RowSource source, int total, ReadyCheck ready)
{
    beginResetModel();
    // Room for the whole listing up front: growing a list of 100,000 rows
    // moves every row in one turn, and so does rehashing the poster index.
    // Pages not yet written are not resident.
    m_rows = {};
    m_rows.reserve(total);
    // Marks do not survive a reset, so setFavorite has to be called again after new rows are set.
    m_favorites.clear();
    m_pendingPosters = {};
    m_pendingPosters.reserve(total);
    m_source = std::move(source);
    m_ready = std::move(ready);
    m_waiting = false;
    m_total = total;
    m_batches = 0;
    endResetModel();
}

void ContentModel::loadBatch(int wanted, const QScopedValueRollback<bool> &)
{
    if (!m_source)
        return;
    const int loaded = int(m_rows.size());
    const int remaining = m_total - loaded;
    if (remaining < 1)
        return;
    // With a total of 120 the batches are 40, 60 and then the remaining 20.
    const int n = qMin(wanted, remaining);
    QList<storage::ContentRow> page = m_source(loaded, n);
    if (page.isEmpty()) {
        qCWarning(logger::lcDatabase()).noquote()
            << QStringLiteral("fetchMore empty batch offset=%1 wanted=%2 totalCount=%3").arg(loaded).arg(n).arg(m_total);
        // A source that runs dry early lowers the total to what is loaded. Otherwise canFetchMore
        // would stay true and views would keep asking.
        m_total = loaded;
        return;
    }
    const int k = int(page.size());
    beginInsertRows({}, loaded, loaded + k - 1);
    // Indexed before the append because the page is moved away there. Until then these numbers lie
    // past the end of m_rows, and onImageReady skips them.
    for (int i = 0; i < k; ++i)
        if (!page.at(i).iconUrl.isEmpty())
            m_pendingPosters.insert(page.at(i).iconUrl, loaded + i);
    m_rows.append(std::move(page)); // a page longer than asked is kept whole
    ++m_batches;
    endInsertRows();
}

storage::ContentRow ContentModel::rowAt(int row) const
{
    if (row < 0 || row >= m_rows.size())
        return {};
    return m_rows.at(row);
}

// The type is part of the key because a movie and a series may share a number: "movie|42" and
// "series|42" are separate marks.
QString ContentModel::favoriteKey(const QString &type, int xtreamId)
{
    return type + QLatin1Char('|') + QString::number(xtreamId);
}

void ContentModel::setFavorite(const QString &type, int xtreamId, bool favorite)
{
    // Stored before the signal, so a view that reads data() in response gets the new value.
    m_favorites.insert(favoriteKey(type, xtreamId), favorite);
    for (int i = 0; i < m_rows.size(); ++i) {
        const storage::ContentRow &r = m_rows.at(i);
        if (r.xtreamId == xtreamId && r.type == type) {
            const QModelIndex at = index(i);
            emit dataChanged(at, at, {FavoriteRole});
            return;
        }
    }
}

int ContentModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant ContentModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_rows.size())
        return {};
    const storage::ContentRow &r = m_rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case NameRole: return r.name;
    case IdRole: return r.id;
    case XtreamIdRole: return r.xtreamId;
    case TypeRole: return r.type;
    case PosterUrlRole: return r.iconUrl;
    case RatingRole: return r.rating;
    case FavoriteRole: return m_favorites.value(favoriteKey(r.type, r.xtreamId), false);
    case AddedAtRole: return r.addedAt;
    default: return {};
    }
}

bool ContentModel::canFetchMore(const QModelIndex &parent) const
{
    return !parent.isValid() && m_rows.size() < m_total;
}

void ContentModel::fetchMore(const QModelIndex &parent)
{
    // Listeners of the change signals (views, testers) may ask for more
    // while a batch is going in; the rows are not appended yet then.
    if (parent.isValid() || m_busy)
        return;
    const int wanted = nextBatchSize();
    // Asks about exactly the page loadBatch would request: with 100 of 120 rows loaded, 20 rows
    // from offset 100. When all rows are loaded the check is not called.
    if (m_ready && m_rows.size() < m_total && !m_ready(int(m_rows.size()), qMin(wanted, m_total - int(m_rows.size())))) {
        m_waiting = true;
        return;
    }
    const QScopedValueRollback busy(m_busy, true);
    loadBatch(wanted, busy);
}

int ContentModel::nextBatchSize() const
{
    // The first batch has already raised m_batches to 1, so the first fetchMore asks for 60 rows,
    // then 70, 80, 90, and 100 from the fifth on.
    return qMin(50 + 10 * m_batches, kMaxBatch);
}

void ContentModel::onImageReady(const QString &url, const QImage &)
{
    if (url.isEmpty())
        return;
    // Listeners may page in more rows while hearing of one: note the rows first.
    const QList<int> rows = m_pendingPosters.values(url);
    for (int row : rows) {
        if (row < 0 || row >= m_rows.size())
            continue;
        const QModelIndex at = index(row);
        emit dataChanged(at, at, {PosterUrlRole});
    }
}

} // namespace ovui
