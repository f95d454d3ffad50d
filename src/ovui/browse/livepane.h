#pragma once

#include "guide/onairreader.h"
#include "ovui/kit/panechrome.h"
#include "player/handoverhost.h"
#include "player/player.h"
#include "settings/writecheck.h"
#include "storage/records.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QHBoxLayout;
class QListWidget;
class QListWidgetItem;
class QStackedWidget;

namespace storage {
class ListingPager;
class PlaylistDb;
}

namespace ovui {

class Badge;
class EmptyState;
class EpgGuideDrawer;
class EpgNowNextStrip;
class FavoriteButton;
class GradientDivider;
class GradientLineEdit;
class IconButton;
class LatencyBadge;
class LiveChannelDelegate;
class LiveChannelOverlay;
class Text;

// The live channels of the selected category: a search field and the channel
// list filled progressively (All Channels in pages as the user scrolls), with
// logos, favourite marks and the programme on air; the preview column beside it.
class LivePane : public QWidget {
    Q_OBJECT
public:
    using CategoryPredicate = std::function<bool(const storage::CategoryRow &)>;
    // Every channel's programme on air; no value when the answer must come from the store.
    using OnAirSource = std::function<std::optional<QHash<QString, storage::EpgProgrammeRow>>(qint64 nowUtc)>;

    // The rows an empty list shows at once; later rows follow the fill, each
    // tick appending while it stays within its budget, the next tick as soon
    // as input and painting have had their turn.
    static constexpr int kFirstBatch = 50;
    static constexpr int kFillBudgetMs = 6;
    static constexpr int kFillIntervalMs = 0;
    // A list longer than this is put out of sight whole on a reload and its
    // rows freed in slices, each turn within its budget.
    static constexpr int kClearInPlaceRows = 2000;
    static constexpr int kFreeSlice = 500;
    static constexpr int kFreeBudgetMs = 4;
    static constexpr int kGuideIntervalMs = 60000;
    // All Channels and its search matches are listed a page at a time.
    static constexpr int kPageSize = 1000;
    static constexpr int kHistoryMinSecsDefault = 10;
    static constexpr int kPlayerMinWidth = 320;
    static constexpr int kPlayerMinHeight = 280;
    static constexpr int kPlayerMaxHeight = 640;

    explicit LivePane(storage::PlaylistDb *db, QWidget *parent = nullptr);

    void setCategoryLockPredicate(CategoryPredicate predicate) { m_gated = std::move(predicate); }
    [[nodiscard]] const CategoryPredicate &categoryLockPredicate() const { return m_gated; }
    void setGuideDrawer(EpgGuideDrawer *drawer) { m_drawer = drawer; }
    // Where the inline player goes full screen and to picture-in-picture; not owned.
    void setHandoverHost(player::HandoverHost *host) { m_handover = host; }
    void setShowEpgOnCards(bool show);
    [[nodiscard]] bool showsEpgOnCards() const { return m_showEpg; }
    void setPlaylistContext(const QString &publicId, bool xtream);
    // The guide whose kept table answers the rows and the strip before the
    // store; null: the store alone.
    // Its renewed table (a new guide, a discarded one, time passing) reaches
    // the rows, the strip and the guide button at once.
    void setGuide(const guide::EpgManager *guide);
    // Stands in for the guide's table of every channel's programme on air.
    void setOnAirSource(OnAirSource source) { m_onAir.setTable(std::move(source)); }
    // Shift and zone of the playlist's guide times, for the strip.
    void setGuideTimeShift(int shiftHours, int tzOffsetMinutes);

    void showCategory(const storage::CategoryRow &row);
    void clearBrowse();
    void clearChannelList();
    void showEmptyState();
    void showChannelsState(bool searchEnabled);
    void revealChannel(int xtreamId);
    void stopForParentalGate();
    void teardown();
    void reset();
    // Fits the player to the preview column again, e.g. back from full screen.
    void refitInlinePlayer();
    void refreshFavoriteState();
    void refreshEpg();
    void cycleSort();
    void playInline(const player::PlaybackContext &ctx, const storage::ContentRow &row);
    void setNowPlaying(const storage::ContentRow &row);
    void refreshPlayingRow();
    void refreshSleepButton();
    void updateGuideButton();
    void updateNowNextStrip();
    void fitInlinePlayer();
    // The right-click menu of the row at a point of the list.
    void showChannelMenu(const QPoint &listPos);
    void openChannelOverlay();
    // The row state a player state shows: 0 none … 6 error.
    [[nodiscard]] static int rowStateFor(int playerState);
    [[nodiscard]] static QString rowStateName(int rowState);
    [[nodiscard]] const player::PlaybackContext &lastPlayed() const { return m_played; }
    [[nodiscard]] int revealedChannel() const { return m_revealed; }

    [[nodiscard]] GradientLineEdit *searchField() const { return m_search; }
    [[nodiscard]] player::Player *inlinePlayer() const { return m_player; }
    [[nodiscard]] const storage::ContentRow &nowPlayingRow() const { return m_nowPlaying; }
    [[nodiscard]] int playingId() const { return m_playingId; }
    [[nodiscard]] bool isStoppedMark() const { return m_stoppedMark; }
    [[nodiscard]] bool isHistoryRecorded() const { return m_historyRecorded; }
    [[nodiscard]] const QTimer &historyTimer() const { return m_historyTimer; }
    [[nodiscard]] QWidget *previewColumn() const { return m_preview; }
    [[nodiscard]] Text *titleLabel() const { return m_title; }
    [[nodiscard]] Badge *catchupBadge() const { return m_catchup; }
    [[nodiscard]] FavoriteButton *favoriteButton() const { return m_favorite; }
    [[nodiscard]] IconButton *guideButton() const { return m_guideButton; }
    [[nodiscard]] IconButton *sleepButton() const { return m_sleepButton; }
    [[nodiscard]] LatencyBadge *latencyBadge() const { return m_latency; }
    [[nodiscard]] LiveChannelOverlay *channelOverlay() const { return m_overlay; }
    [[nodiscard]] pane_chrome::GutterListWidget *list() const { return m_list; }
    [[nodiscard]] LiveChannelDelegate *delegate() const { return m_delegate; }
    [[nodiscard]] EpgNowNextStrip *nowNextStrip() const { return m_strip; }
    [[nodiscard]] QWidget *listColumn() const { return m_column; }
    [[nodiscard]] int shownCategoryId() const { return m_category.id; }
    [[nodiscard]] bool isShowingEmptyState() const;
    [[nodiscard]] const QList<storage::ContentRow> &shownRows() const { return m_shown; }
    [[nodiscard]] qsizetype pendingCount() const { return m_pending.size(); }
    [[nodiscard]] int sortCode() const { return m_sort; }
    [[nodiscard]] int channelCount() const { return m_channelCount; }
    [[nodiscard]] int allChannelsLoaded() const { return m_allLoaded; }
    // Every match of the All Channels search, and how many of them are listed.
    [[nodiscard]] int searchMatchCount() const { return m_matches ? int(m_matches->size()) : 0; }
    [[nodiscard]] int searchMatchesListed() const { return m_matchesListed; }
    [[nodiscard]] bool isPaging() const { return m_paging; }
    [[nodiscard]] bool isFilling() const { return m_fillTimer.isActive(); }
    // An All Channels search is out on the store's reader; its matches replace the rows on arrival.
    [[nodiscard]] bool isSearching() const { return m_searching; }
    // A page of All Channels is out on the store's reader: the first with the
    // count (the rows shown stay until it comes), or a later one.
    [[nodiscard]] bool isReadingPage() const { return m_pageReading; }
    // Rows of lists put out of sight, still to be freed.
    [[nodiscard]] int retiredRowCount() const;
    [[nodiscard]] bool isGuideTimerRunning() const { return m_guideTimer.isActive(); }
    // The programmes on air are being read off the GUI thread; the rows get them on arrival.
    [[nodiscard]] bool isReadingOnAir() const { return m_readingOnAir; }
    [[nodiscard]] int epgRefreshes() const { return m_epgRefreshes; }
    [[nodiscard]] int gateStops() const { return m_gateStops; }
    [[nodiscard]] int teardowns() const { return m_teardowns; }
    // Width of the list column for a pane width.
    [[nodiscard]] static int columnWidthFor(int paneWidth);

    // UTC seconds for the guide reads; tests fix it.
    void setClock(std::function<qint64()> nowUtc);
    // The logo source; the application's image cache by default.
    struct LogoSource {
        std::function<QImage(const QString &url)> cached;
        std::function<void(const QString &url)> fetch;
    };
    void setLogoSource(LogoSource source) { m_logos = std::move(source); }
    void onLogoReady(const QString &url, const QImage &image);
    // The periodic guide tick, run at once.
    void runGuideTick() { onGuideTick(); }
    // One tick of the progressive fill, run at once.
    void runFillTick() { fillPendingRows(); }
    // One turn of freeing the rows of lists put out of sight, run at once.
    void runFreeTick() { freeRetiredRows(); }
    // The fill's clock in nanoseconds, for its budget; tests drive it.
    void setFillClock(std::function<qint64()> nowNs) { m_fillClock = std::move(nowNs); }
    // The All Channels page read the scroll triggers, run at once.
    void runPageRead() { loadNextChannelPage(kPageSize); }
    // The history timer's timeout, run at once.
    void runHistoryCheck() { recordHistoryIfDue(); }

signals:
    void contentSelected(storage::ContentRow row);
    void multiScreenRequested(storage::ContentRow row);
    void streamInfoRequested(storage::ContentRow row);
    void timeshiftSeekRequested(qlonglong targetUtcSec);
    void goLiveRequested();
    void favoritesChanged();
    void playbackActiveChanged(bool active);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildPreview(QHBoxLayout *root);
    void onPlaybackStateChanged(player::Player::PlaybackState state);
    void recordHistoryIfDue();
    void onOverlayChannelActivated(const storage::ContentRow &row);
    void toggleNowPlayingFavorite();
    void openNowPlayingGuide();
    void onSleepTimerFired();
    void stopPreview();
    void clearNowPlaying();
    void setRows(const QList<storage::ContentRow> &rows);
    void queueRows(const QList<storage::ContentRow> &rows);
    void fillPendingRows();
    [[nodiscard]] qint64 fillNowNs() const;
    [[nodiscard]] pane_chrome::GutterListWidget *makeChannelList();
    void resetChannelList();
    void emptyList();
    void dropLogoWaiters();
    void freeRetiredRows();
    void dropListRead();
    // keepRows: the rows shown stay until a search's matches replace them.
    void loadAllChannels(bool keepRows = false);
    bool readFirstPageOnReader();
    void beginAllChannels(int total);
    void finishAllChannels();
    bool searchAllChannelsOnReader(const QString &filter, quint64 ticket);
    void listAllChannelMatches(int total, QList<storage::ContentRow> matches);
    void listNextMatches(int pageSize);
    void dropMatches();
    [[nodiscard]] bool hasMoreToPage() const;
    void loadNextChannelPage(int pageSize);
    bool readPageOnReader(int offset, int count);
    void listChannelPage(const QList<storage::ContentRow> &rows);
    void watchReader(QObject *reader);
    void onListScrolled();
    void onSearchTextChanged(const QString &text);
    void updateSortButton();
    void appendChannelRow(const storage::ContentRow &row);
    void refreshNowProgrammes();
    void readProgrammesOnAir();
    void applyNowProgrammes();
    void refreshRowEpg();
    void onGuideTick();
    void reloadFavoriteKeys();
    void openChannel(QListWidgetItem *item);
    bool selectChannel(int xtreamId);
    void setChannelCount(int count);
    void retranslate();
    [[nodiscard]] qint64 nowUtc() const;
    // The moment that plays: the archive's during a replay, else now.
    [[nodiscard]] qint64 playPointUtc() const;
    void markReplayInDrawer();
    [[nodiscard]] QString filterText() const;

    storage::PlaylistDb *m_db = nullptr; // not owned
    EpgGuideDrawer *m_drawer = nullptr;  // not owned
    player::HandoverHost *m_handover = nullptr; // not owned
    CategoryPredicate m_gated;
    storage::CategoryRow m_category;
    QList<storage::ContentRow> m_categoryRows;
    QList<storage::ContentRow> m_shown;
    QList<storage::ContentRow> m_pending;
    int m_allLoaded = 0;
    int m_allTotal = 0;
    std::shared_ptr<storage::ListingPager> m_allPager; // All Channels' pages, read by key
    struct ReaderPages;
    std::shared_ptr<ReaderPages> m_readerPages; // the later pages, read by key on the store's reader
    bool m_pageReading = false;
    bool m_firstPageReading = false;
    int m_revealWhenListed = 0; // a reveal asked while the first page is read
    bool m_paging = false;
    // The All Channels search's matches, listed a page at a time from here.
    std::shared_ptr<const QList<storage::ContentRow>> m_matches;
    int m_matchesListed = 0;
    quint64 m_listTicket = 0; // the All Channels search whose answer is wanted
    bool m_searching = false;
    QPointer<QObject> m_watchedReader; // the store reader whose end ends a search out
    std::function<qint64()> m_fillClock;
    int m_sort = 0;
    QString m_searchText;
    int m_channelCount = 0;
    QSet<int> m_favoriteKeys;
    QHash<QString, storage::EpgProgrammeRow> m_nowProgrammes;
    quint64 m_onAirTicket = 0; // the on-air read whose answer is wanted
    bool m_readingOnAir = false;
    // Items waiting for a logo, by address, in tables of a few thousand rows:
    // one table of tens of thousands is rebuilt whole, in one turn, each time
    // it doubles. An address may wait in several tables; the cache joins the loads.
    using LogoWaiters = QHash<QString, QList<QListWidgetItem *>>;
    static constexpr int kWaiterTableRows = 4096;
    QList<LogoWaiters> m_logoWaiters;
    int m_lastTableRows = 0;
    QList<LogoWaiters> m_retiredWaiters; // freed a table a turn, with the lists out of sight
    bool m_showEpg = true;
    QTimer m_fillTimer;
    QTimer m_guideTimer;
    QList<QPointer<QListWidget>> m_retired; // lists out of sight, their rows freed in turns
    QTimer m_freeTimer;
    QString m_publicId;
    bool m_xtream = true;
    int m_epgRefreshes = 0;
    int m_gateStops = 0;
    int m_teardowns = 0;
    std::function<qint64()> m_nowUtc;
    LogoSource m_logos;
    player::PlaybackContext m_played;
    int m_revealed = 0;
    guide::OnAirReader m_onAir; // now and next for the rows, the strip and the guide button
    QMetaObject::Connection m_guideChanged;
    storage::ContentRow m_nowPlaying;
    int m_playingId = -1;
    bool m_stoppedMark = false;
    bool m_historyRecorded = false;
    iptv::RefusalRun m_historyRefusals; // history entries refused: told once for a run
    QTimer m_historyTimer;

    QWidget *m_column = nullptr;
    GradientLineEdit *m_search = nullptr;
    QStackedWidget *m_stack = nullptr;
    pane_chrome::GutterListWidget *m_list = nullptr;
    LiveChannelDelegate *m_delegate = nullptr;
    EmptyState *m_empty = nullptr;
    QWidget *m_preview = nullptr;
    player::Player *m_player = nullptr;
    Text *m_title = nullptr;
    Badge *m_catchup = nullptr;
    EpgNowNextStrip *m_strip = nullptr;
    LatencyBadge *m_latency = nullptr;
    FavoriteButton *m_favorite = nullptr;
    IconButton *m_guideButton = nullptr;
    IconButton *m_sleepButton = nullptr;
    QWidget *m_badgeRow = nullptr;
    GradientDivider *m_divider = nullptr;
    LiveChannelOverlay *m_overlay = nullptr; // on the player, made on the first channel-list request
};

} // namespace ovui
