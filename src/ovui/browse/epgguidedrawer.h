#pragma once

#include "guide/timeconv.h"
#include "ovui/kit/slideoverdrawer.h"
#include "storage/records.h"

#include <QAbstractListModel>
#include <QList>
#include <QPointer>
#include <QStyledItemDelegate>

#include <functional>

class QGraphicsOpacityEffect;
class QListView;
class QPropertyAnimation;
class QStackedWidget;

namespace storage {
class PlaylistDb;
}

namespace ovui {

class HCarousel;
class IconButton;
class SegmentedControl;
class Spinner;
class Text;

// The programmes of one channel's guide, in the store's order. GUI thread.
class EpgProgrammeModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role : int {
        StartRole = Qt::UserRole + 1,       // qlonglong UTC seconds
        StopRole = Qt::UserRole + 2,        // qlonglong, invalid without a stop
        TitleRole = Qt::UserRole + 3,
        DescriptionRole = Qt::UserRole + 4, // empty without one
        IsNowRole = Qt::UserRole + 5,       // airing at the time the list was made
        CatchupRole = Qt::UserRole + 6,     // playable from the archive
        ReplayedRole = Qt::UserRole + 7,    // the programme the player replays from the archive
    };

    using QAbstractListModel::QAbstractListModel;

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;

    // The zone the times are painted in comes with the rows.
    void setProgrammes(const QList<storage::EpgProgrammeRow> &programmes, qint64 nowUtc, const guide::GuideZone &zone);
    void clear();
    // Announces CatchupRole for every row when either value changed.
    void setCatchupWindow(bool hasArchive, qint64 windowSecs);
    // The start of the programme replayed now; 0: none. Announces ReplayedRole.
    void setReplayedStart(qint64 startUtc);
    [[nodiscard]] qint64 replayedStart() const { return m_replayedStart; }

    [[nodiscard]] int shiftHours() const { return m_zone.shiftHours; }
    [[nodiscard]] const guide::GuideZone &zone() const { return m_zone; }
    [[nodiscard]] qint64 nowUtc() const { return m_nowUtc; }

private:
    QList<storage::EpgProgrammeRow> m_programmes;
    qint64 m_nowUtc = 0;
    guide::GuideZone m_zone;
    bool m_hasArchive = false;
    qint64 m_catchupWindowSecs = 0;
    qint64 m_replayedStart = 0;
};

// Paints one programme card: times, title, description and the catch-up button.
class EpgProgrammeDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // The catch-up button of a row's rectangle.
    [[nodiscard]] static QRect playButtonRect(const QRect &rowRect);
    // Lines of the description as painted in the width: every line but the
    // last broken at a word, the last elided.
    [[nodiscard]] static QStringList descriptionLines(const QString &text, const QFontMetrics &metrics, int width,
                                                      int maxLines);

    int hoveredRow = -1;
};

// The guide of one live channel in a side drawer, from the oldest day of its
// archive to a week ahead: a day strip and the chosen day's programmes; a
// programme of an archived channel that began within its archive days plays
// from the archive through catchupRequested.
class EpgGuideDrawer : public SlideOverDrawer {
    Q_OBJECT
public:
    // Why no programmes are listed. The logged words are stable.
    enum class GuideEmpty : int { None = 0, NoEpgId = 1, NotReady = 2, NoDayProgrammes = 3 };

    explicit EpgGuideDrawer(QWidget *parent = nullptr);

    void setDatabase(storage::PlaylistDb *db) { m_db = db; }
    [[nodiscard]] storage::PlaylistDb *database() const { return m_db; }
    // The playlist's guide shift and zone, from its session; taken at each
    // opening, so an open drawer keeps the days it was built with.
    void setGuideZone(const guide::GuideZone &zone) { m_zone = zone; }
    [[nodiscard]] const guide::GuideZone &guideZone() const { return m_zone; }

    void openForChannel(const storage::ContentRow &channel);
    // The start (UTC seconds) of the channel's programme the player replays,
    // marked and shown first at the next opening; 0: live, nothing marked.
    void setReplayedProgramme(qint64 startUtc) { m_replayedStart = startUtc; }

    [[nodiscard]] const storage::ContentRow &channel() const { return m_channel; }
    [[nodiscard]] GuideEmpty emptyReason() const { return m_emptyReason; }
    [[nodiscard]] EpgProgrammeModel *model() const { return m_model; }
    [[nodiscard]] QListView *programmeList() const { return m_programmeList; }
    [[nodiscard]] SegmentedControl *dayStrip() const { return m_dayStrip; }
    [[nodiscard]] Text *emptyLabel() const { return m_emptyLabel; }
    [[nodiscard]] bool isContentShown() const;

    // Tests pin the clock (UTC seconds); empty: the system clock.
    void setClock(std::function<qint64()> clock) { m_clock = std::move(clock); }

signals:
    void catchupRequested(storage::ContentRow channel, qlonglong startUtc);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void startLoading();
    void loadWeek();
    void renderDay(qint64 dayStartUtc);
    void showEmpty(GuideEmpty reason);
    void crossfade(std::function<void()> change);
    void fadeIn();
    void chooseDay(const QVariant &key);
    [[nodiscard]] int programmeAtPlayButton(const QPoint &pos) const;
    void setHoveredRow(int row);
    void retranslate();
    [[nodiscard]] qint64 now() const;

    storage::PlaylistDb *m_db = nullptr; // not owned
    storage::ContentRow m_channel;
    guide::GuideZone m_zone;     // as the session last set it
    guide::GuideZone m_openZone; // the one this opening shows
    int m_hoveredRow = -1;
    qint64 m_replayedStart = 0;
    GuideEmpty m_emptyReason = GuideEmpty::None;
    quint64 m_loadGeneration = 0; // the spinner's 300 ms and deferred renders check it
    std::function<qint64()> m_clock;
    std::function<void()> m_pendingChange; // applied when the fade-out ends

    Text *m_titleLabel = nullptr;
    Text *m_subtitleLabel = nullptr;
    IconButton *m_closeButton = nullptr;
    QStackedWidget *m_outerStack = nullptr;
    QWidget *m_loadingPage = nullptr;
    Spinner *m_spinner = nullptr;
    QWidget *m_contentPage = nullptr;
    HCarousel *m_carousel = nullptr;
    SegmentedControl *m_dayStrip = nullptr;
    QStackedWidget *m_innerStack = nullptr;
    QListView *m_programmeList = nullptr;
    Text *m_emptyLabel = nullptr;
    EpgProgrammeModel *m_model = nullptr;
    EpgProgrammeDelegate *m_delegate = nullptr;
    QGraphicsOpacityEffect *m_opacity = nullptr;
    QPropertyAnimation *m_fade = nullptr;
};

} // namespace ovui
