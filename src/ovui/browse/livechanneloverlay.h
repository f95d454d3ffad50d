#pragma once

#include "guide/onairreader.h"
#include "player/overlays/sidepanelcard.h"
#include "storage/records.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>
#include <optional>

class QListWidgetItem;
class QPushButton;

namespace storage {
class PlaylistDb;
}

namespace ovui {

class IconButton;
class LiveChannelDelegate;
namespace pane_chrome {
class GutterListWidget;
}

// A card that slides in over the right edge of the live player to zap: the
// channels of one live category, chevrons to the previous and next category,
// and the list of categories behind the title. Categories and rows are read
// again on every opening and category change, never kept between openings.
// The owner toggles it on isOpen(); GUI thread only.
class LiveChannelOverlay : public player::SidePanelCard {
    Q_OBJECT
public:
    using CategoryPredicate = std::function<bool(const storage::CategoryRow &)>;
    // Rows read from the store at a time while a category is listed: the
    // first page, then every following one.
    static constexpr int kFirstPageSize = 200;
    static constexpr int kPageSize = 1000;

    // db is not owned and must outlive the overlay; parent is the player widget.
    LiveChannelOverlay(storage::PlaylistDb *db, QWidget *parent);
    ~LiveChannelOverlay() override;

    // True for a category the parental lock gates; those are left out. Empty: none.
    void setCategoryLockPredicate(CategoryPredicate predicate);
    // Lists the category with this id (else the one of this exact name, else
    // the first) and slides in; activeXtreamId marks the playing channel (below 1: none).
    void open(int activeXtreamId, int categoryId, const QString &categoryName);
    // A LiveChannelDelegate::PlayingState for the marked channel.
    void setPlayingState(int state);

    // Every channel's programme on air from somewhere quicker than the store's
    // read (the guide's kept table); no value: the store is asked after all,
    // off the GUI thread where its reader can, the rows listed first.
    using OnAirSource = std::function<std::optional<QHash<QString, storage::EpgProgrammeRow>>(qint64 nowUtc)>;
    void setOnAirSource(OnAirSource source) { m_onAir.setTable(std::move(source)); }
    // UTC seconds for the guide reads and progress bars; tests fix it.
    void setClock(std::function<qint64()> nowUtc);

    // For the owner's tests and the benchmarks.
    [[nodiscard]] const QList<storage::CategoryRow> &categories() const { return m_categories; }
    [[nodiscard]] int currentIndex() const { return m_currentIndex; }
    [[nodiscard]] bool isCategoriesMode() const { return m_categoriesMode; }
    [[nodiscard]] int activeXtreamId() const { return m_activeXtreamId; }
    [[nodiscard]] const QList<storage::ContentRow> &rows() const { return m_rows; }
    // Rows read and not yet listed; more may wait in the store (isFilling()).
    [[nodiscard]] qsizetype pendingCount() const { return m_pendingRows.size(); }
    [[nodiscard]] bool isFilling() const { return m_fillTimer.isActive(); }
    // The categories, their counts and the first rows of an opening are out
    // on the store's reader; the card shows them on arrival.
    [[nodiscard]] bool isReadingOpening() const { return m_readingOpening; }
    // A later page of the category is out on the store's reader.
    [[nodiscard]] bool isReadingPage() const { return m_pageReading; }
    [[nodiscard]] bool isGuideTimerRunning() const { return m_guideTimer.isActive(); }
    // The programmes on air are being read off the GUI thread; the rows get them on arrival.
    [[nodiscard]] bool isReadingOnAir() const { return m_readingOnAir; }
    [[nodiscard]] pane_chrome::GutterListWidget *channelList() const { return m_channelList; }
    [[nodiscard]] pane_chrome::GutterListWidget *categoryList() const { return m_categoryList; }
    [[nodiscard]] LiveChannelDelegate *channelDelegate() const { return m_delegate; }
    [[nodiscard]] QPushButton *titleButton() const { return m_titleButton; }
    [[nodiscard]] IconButton *previousButton() const { return m_prevButton; }
    [[nodiscard]] IconButton *nextButton() const { return m_nextButton; }
    [[nodiscard]] IconButton *closeButton() const { return m_closeButton; }
    // One tick of the progressive fill and of the programme refresh, run at once.
    void runFillTick() { fillPending(); }
    void runGuideTick() { onGuideTick(); }

public slots:
    void dismiss() override;

signals:
    void channelActivated(storage::ContentRow row);
    void closed();

protected:
    void onHidden() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void updateHeader();
    void retranslate();
    void loadCategories();
    void takeCategories(const QList<storage::CategoryRow> &all, const QHash<int, int> &counts);
    bool readOpeningOnReader(int categoryId, const QString &categoryName);
    void listOpening(int index, const QList<storage::ContentRow> *firstPage);
    void watchReader(QObject *reader);
    void clearChannels();
    // firstPage: the category's first rows, read already.
    void listCategory(const QList<storage::ContentRow> *firstPage = nullptr);
    void readNextPage();
    void takePage(const QList<storage::ContentRow> &page, int limit);
    void appendChannelRow(const storage::ContentRow &row);
    void fillPending();
    void syncPlayingRow();
    void onChannelClicked(QListWidgetItem *item);
    void onCategoryClicked(QListWidgetItem *item);
    void onLogoReady(const QString &url, const QImage &image);
    void onGuideTick();
    void readNowProgrammes(qint64 nowUtc);
    void applyNowProgrammes();
    void step(int delta);
    void toggleCategories();
    void leaveCategories();
    void rebuildCategoryList();
    [[nodiscard]] qint64 nowUtc() const;

    storage::PlaylistDb *m_db = nullptr; // not owned
    CategoryPredicate m_categoryLocked;
    QList<storage::CategoryRow> m_categories;
    QHash<int, int> m_categoryCounts;
    int m_currentIndex = -1;
    int m_activeXtreamId = -1;
    int m_playingState = 2;
    bool m_categoriesMode = false;
    QList<storage::ContentRow> m_rows;
    QList<storage::ContentRow> m_pendingRows;
    // The category being read page by page: where the next page starts, and
    // whether the last one came.
    int m_listedCategoryId = -1;
    QString m_listedCategoryName;
    int m_readOffset = 0;
    bool m_allRead = true;
    quint64 m_openTicket = 0; // the opening whose answer is wanted
    bool m_readingOpening = false;
    quint64 m_pageTicket = 0; // the page read whose answer is wanted
    bool m_pageReading = false;
    QPointer<QObject> m_watchedReader; // the store reader whose end ends a page read
    QHash<QString, storage::EpgProgrammeRow> m_nowProgrammes;
    quint64 m_onAirTicket = 0; // the on-air read whose answer is wanted
    bool m_readingOnAir = false;
    QHash<QString, QList<QListWidgetItem *>> m_logoWaiters;
    std::function<qint64()> m_nowUtc;
    guide::OnAirReader m_onAir;
    QTimer m_fillTimer;
    QTimer m_guideTimer;

    IconButton *m_prevButton = nullptr;
    QPushButton *m_titleButton = nullptr;
    IconButton *m_nextButton = nullptr;
    IconButton *m_closeButton = nullptr;
    pane_chrome::GutterListWidget *m_channelList = nullptr;
    pane_chrome::GutterListWidget *m_categoryList = nullptr;
    LiveChannelDelegate *m_delegate = nullptr;
};

} // namespace ovui
