#pragma once

#include <QAbstractItemView>
#include <QCache>
#include <QElapsedTimer>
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

    explicit LiveChannelDelegate(QObject *parent = nullptr);

    // The row data of one channel as every list of channels fills it, all
    // roles but the logo image. programme: the one on air, or null (then only
    // HasNowRole is set, to false).
    static void fillRowData(QListWidgetItem *item, const storage::ContentRow &row, bool favorite,
                            const storage::EpgProgrammeRow *programme);
    // The guide roles; null or an untitled programme empties them.
    static void setProgrammeRoles(QListWidgetItem *item, const storage::EpgProgrammeRow *programme);

    // The view whose viewport repaints on every state change.
    void setView(QAbstractItemView *view) { m_view = view; }
    void setOverVideo(bool overVideo);
    [[nodiscard]] bool isOverVideo() const { return m_overVideo; }
    void setPlayingState(int xtreamId, int state);
    void clearPlayingState() { setPlayingState(-1, None); }
    void setHoveredRow(int row);
    [[nodiscard]] int activeXtreamId() const { return m_activeId; }
    [[nodiscard]] int playingState() const { return m_state; }
    [[nodiscard]] int hoveredRow() const { return m_hoveredRow; }
    [[nodiscard]] bool isAnimating() const;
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

private:
    void repaintView() const;
    [[nodiscard]] QPixmap scaledLogo(const QModelIndex &index, const QSize &inner) const;
    [[nodiscard]] qint64 elapsedMs() const;

    QPointer<QAbstractItemView> m_view;
    bool m_overVideo = false;
    int m_hoveredRow = -1;
    int m_activeId = 0;
    int m_state = None;
    QTimer *m_animation = nullptr;
    QElapsedTimer m_clock;
    mutable QCache<QString, QPixmap> m_logoCache{kLogoCacheKiB};
    std::function<qint64()> m_nowUtc;
    std::function<qint64()> m_elapsed;
};

} // namespace ovui
