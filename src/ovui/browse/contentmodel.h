#pragma once

#include "storage/records.h"

#include <QAbstractListModel>
#include <QHash>
#include <QImage>
#include <QList>
#include <QMultiHash>
#include <QScopedValueRollback>
#include <QString>

#include <functional>

namespace ovui {

// The rows behind a poster grid of movies or series. It never asks its source
// for everything: a first batch of 40 rows, then 50, 60 ... up to 100 rows per
// fetchMore. Rows are kept in the source's order and only appended between
// resets. GUI thread only; the source runs synchronously inside the calls,
// except that a source given a ready check may have a page come later.
class ContentModel : public QAbstractListModel {
    Q_OBJECT
public:
    // Role numbers are read by the delegate and the grid pane's proxy: never renumber.
    enum Role : int {
        IdRole = Qt::UserRole + 1,       // 257 local id, int
        XtreamIdRole = Qt::UserRole + 2, // 258 panel item id, int
        TypeRole = Qt::UserRole + 3,     // 259 "movie", "series" ...
        NameRole = Qt::UserRole + 4,     // 260
        PosterUrlRole = Qt::UserRole + 5, // 261 the row's icon address
        RatingRole = Qt::UserRole + 6,   // 262 double
        FavoriteRole = Qt::UserRole + 7, // 263 bool; false without a mark
        AddedAtRole = Qt::UserRole + 8,  // 264 qint64, as the store delivers it
    };

    // One page: at most count rows from offset on; fewer (or none) at the end.
    using RowSource = std::function<QList<storage::ContentRow>(int offset, int count)>;

    static constexpr int kFirstBatch = 40;
    static constexpr int kMaxBatch = 100;

    explicit ContentModel(QObject *parent = nullptr);

    // A whole list; total = its length.
    void setRows(QList<storage::ContentRow> rows);
    // Whether a page would come from the source without waiting on the disk.
    using ReadyCheck = std::function<bool(int offset, int count)>;

    // A total below 1 reads as 0. With a ready check, a fetchMore whose page
    // is not ready adds nothing; the source calls pageReady() once it is.
    // The first batch is always read at once.
    void setRowSource(RowSource source, int total, ReadyCheck ready = {});
    // The page a fetchMore waited for is ready: it goes in now.
    void pageReady();
    [[nodiscard]] bool isWaitingForPage() const { return m_waiting; }
    // No reset is announced when the model is already empty with total 0.
    void clear();

    // A copy, or a default row when out of range.
    [[nodiscard]] storage::ContentRow rowAt(int row) const;
    // The mark is kept for rows not loaded yet; only the first loaded row of
    // that key is announced, with role 263 only.
    void setFavorite(const QString &type, int xtreamId, bool favorite);

    [[nodiscard]] int totalCount() const { return m_total; }
    [[nodiscard]] int batchesLoaded() const { return m_batches; }

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    [[nodiscard]] bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;

private:
    void reset(RowSource source, int total, ReadyCheck ready = {});
    [[nodiscard]] int nextBatchSize() const;
    // Runs only while m_busy is held (the rollback proves it).
    void loadBatch(int wanted, const QScopedValueRollback<bool> &busy);
    void onImageReady(const QString &url, const QImage &image);
    [[nodiscard]] static QString favoriteKey(const QString &type, int xtreamId);

    RowSource m_source;
    ReadyCheck m_ready;
    bool m_waiting = false; // a fetchMore found its page not ready
    int m_total = 0;
    QList<storage::ContentRow> m_rows;
    QHash<QString, bool> m_favorites;
    QMultiHash<QString, int> m_pendingPosters; // poster address -> loaded row numbers
    int m_batches = 0;
    bool m_busy = false; // a reset or a batch is being announced
};

} // namespace ovui
