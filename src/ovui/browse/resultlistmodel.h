#pragma once

#include "storage/records.h"

#include <QAbstractListModel>
#include <QList>
#include <QSet>

namespace ovui {

// The rows of one result column of the search, history and favourites
// screens: the catalogue items as the store answered them, which of them are
// favourites and, for history, when each was last played. Setting a few
// thousand rows costs a copy of the list; the time texts are made when a row
// is first read. GUI thread.
class ResultListModel : public QAbstractListModel {
    Q_OBJECT
public:
    // Role numbers are read by the chip delegate: never renumber.
    enum Role : int {
        KindRole = Qt::UserRole + 1,     // 257 the row's type: "live", "movie", "series", "episode"
        SubtitleRole = Qt::UserRole + 2, // 258 the category name, trimmed
        IconUrlRole = Qt::UserRole + 3,  // 259
        FavoriteRole = Qt::UserRole + 4, // 260 bool
        TimeTextRole = Qt::UserRole + 5, // 261 relative time of the last play; empty without one
    };

    // Replaced rows beyond this many are freed off the GUI thread.
    static constexpr qsizetype kFreedHereAtMost = 500;

    explicit ResultListModel(QObject *parent = nullptr);

    // Replaces every row. favoriteIds: the panel ids (xtream_id) marked as
    // favourites. withTimes: each row's addedAt is when it was last played,
    // shown relative to the player clock read now.
    void setRows(const QList<storage::ContentRow> &rows, const QSet<int> &favoriteIds = {}, bool withTimes = false);
    void setFavorite(int row, bool favorite);

    // Out of range: an empty row.
    [[nodiscard]] storage::ContentRow rowAt(int row) const;
    [[nodiscard]] const QList<storage::ContentRow> &rows() const { return m_rows; }

    // The relative time of ms (milliseconds since the epoch) seen at nowMs;
    // empty for 0 or below.
    [[nodiscard]] static QString timeText(qint64 ms, qint64 nowMs);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    QList<storage::ContentRow> m_rows;
    QList<bool> m_favorite;
    mutable QList<QString> m_timeTexts; // made on first read
    mutable QList<bool> m_timeMade;
    qint64 m_nowMs = 0; // the clock the time texts are made against
    bool m_withTimes = false;
};

} // namespace ovui
