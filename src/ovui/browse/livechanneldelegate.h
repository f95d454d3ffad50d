#pragma once

#include <QAbstractItemView>
#include <QCache>
#include <QElapsedTimer>
#include <QPersistentModelIndex>
#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStyledItemDelegate>

#include <functional>


class QListWidgetItem;
class QTimer;

namespace storage {
struct ContentRow;
struct EpgProgrammeRow;
}

namespace ovui {

// Paints one live channel row: logo, name, the programme on air with its
// progress, favourite heart, marks and the playing state of the active channel.
// The list that owns the rows fills the roles below on each item.
class LiveChannelDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    enum Role : int {
        LogoImageRole = Qt::UserRole + 10, // QImage, set once the logo is at hand
        FavoriteRole = Qt::UserRole + 11,
        RowIdRole = Qt::UserRole + 12,
        LogoUrlRole = Qt::UserRole + 13, // also the key of the scaled-logo cache
        NowTitleRole = Qt::UserRole + 14,
        NowStartRole = Qt::UserRole + 15, // UTC epoch seconds
        NowStopRole = Qt::UserRole + 16,  // UTC epoch seconds, 0: no stop
        HasNowRole = Qt::UserRole + 17,   // two-line layout
        EpgChannelIdRole = Qt::UserRole + 18,
        XtreamIdRole = Qt::UserRole + 19,
        DirectSourceRole = Qt::UserRole + 21,
    };
    enum PlayingState : int { None = 0, Connecting = 1, Playing = 2, Paused = 3, Buffering = 4, Stopped = 5, Error = 6 };

    static constexpr int kRowHeight = 62;
    static constexpr int kLogoCacheKiB = 16384;
    static constexpr int kAnimationMs = 33;
    static constexpr int kElidedCacheSize = 2048; // texts, a few screens of rows at a few widths

    explicit LiveChannelDelegate(QObject *parent = nullptr);

    // The row data of one channel as every list of channels fills it, all
    // roles but the logo image. programme: the one on air, or null (then only
    // HasNowRole is set, to false).
    static void fillRowData(QListWidgetItem *item, const storage::ContentRow &row, bool favorite,
                            const storage::EpgProgrammeRow *programme);
    // The guide roles; null or an untitled programme empties them.
    static void setProgrammeRoles(QListWidgetItem *item, const storage::EpgProgrammeRow *programme);

    // The view whose viewport repaints on every state change. The animated
    // mark repaints only its own box, and only while the view can be seen.
    void setView(QAbstractItemView *view);
    void setOverVideo(bool overVideo);
    [[nodiscard]] bool isOverVideo() const { return m_overVideo; }
    void setPlayingState(int xtreamId, int state);
    void clearPlayingState() { setPlayingState(-1, None); }
    void setHoveredRow(int row);
    [[nodiscard]] int activeXtreamId() const { return m_activeId; }
    [[nodiscard]] int playingState() const { return m_state; }
    [[nodiscard]] int hoveredRow() const { return m_hoveredRow; }
    // The playing state animates its mark (once the view is seen).
    [[nodiscard]] bool isAnimating() const;
    // The mark's timer runs: the state animates and the view is seen.
    [[nodiscard]] bool isTicking() const;
    // The box of the playing-state mark in a row.
    [[nodiscard]] static QRect indicatorRect(const QRect &rowRect);
    [[nodiscard]] int logoCacheCount() const { return m_logoCache.count(); }

    // UTC seconds for the progress bars; tests fix it.
    void setClock(std::function<qint64()> nowUtc) { m_nowUtc = std::move(nowUtc); }
    // Elapsed animation time; tests fix it to paint one phase.
    void setAnimationElapsed(std::function<qint64()> elapsedMs) { m_elapsed = std::move(elapsedMs); }

    struct Mark {
        QRect rect;
        QString toolTip;
    };
    [[nodiscard]] static QList<Mark> marksFor(const QModelIndex &index, const QRect &rowRect);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    [[nodiscard]] QAbstractItemView *view() const { return qobject_cast<QAbstractItemView *>(m_viewObject.data()); }
    void repaintView() const;
    void tick();
    void updateTicking();
    [[nodiscard]] bool viewSeen() const;
    [[nodiscard]] QString elided(const QString &text, const QFont &font, int width) const;
    [[nodiscard]] QPixmap scaledLogo(const QModelIndex &index, const QSize &inner) const;
    [[nodiscard]] qint64 elapsedMs() const;

    // Through view(): it reads null once the view is being destroyed.
    QPointer<QObject> m_viewObject;
    bool m_overVideo = false;
    int m_hoveredRow = -1;
    int m_activeId = 0;
    int m_state = None;
    QTimer *m_animation = nullptr;
    QElapsedTimer m_clock;
    mutable QCache<QString, QPixmap> m_logoCache{kLogoCacheKiB};
    mutable QCache<QString, QString> m_elidedCache{kElidedCacheSize};
    // The playing row as last painted, so a tick finds it without a search.
    mutable QPersistentModelIndex m_activeIndex;
    std::function<qint64()> m_nowUtc;
    std::function<qint64()> m_elapsed;
};

} // namespace ovui
