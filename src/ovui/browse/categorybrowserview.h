#pragma once

#include "ovui/browse/epgguidedrawer.h"
#include "player/handoverhost.h"
#include "player/player.h"
#include "storage/records.h"
#include "xtreamcodes/records.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

class QListWidget;
class QStackedWidget;

namespace guide {
class EpgManager;
}
namespace storage {
class PlaylistDb;
}

namespace ovui {

class AccountView;

class FavoritesView;
class GradientLineEdit;
class GridPane;
class HistoryView;
class LivePane;
class ParentalGate;
class SearchView;
class SegmentedControl;
namespace pane_chrome {
class GutterListWidget;
}

// The body of an open playlist: the tab bar, the category column and one pane
// per tab, with the parental gate, the guide drawer and the remembered
// position. Every store read is synchronous on the GUI thread.
//
// Tabs, stored as keys in the playlist's store: never renumber.
// 0 "live", 1 "vod", 2 "series", 3 "favorites", 4 "search", 5 "history", 6 "account".
// Tab keys "live", "vod", "series" are also the store's category types; the
// content kinds of the store's items are "live", "movie", "series".
class CategoryBrowserView : public QWidget {
    Q_OBJECT
public:
    enum Type : int { Live = 0, Movies = 1, Series = 2 };
    // The wall clock in epoch milliseconds; tests replace it.
    using Clock = std::function<qint64()>;
    // InParts: the constructor makes the tab bar, the column and the pane
    // stack; buildNextPart() makes the rest one part a call. The calls below
    // finish the build first.
    enum class Build { Whole, InParts };

    CategoryBrowserView(storage::PlaylistDb *db, QWidget *parent = nullptr, Build build = Build::Whole);
    ~CategoryBrowserView() override;

    // Makes the next part; false once the browser is whole.
    bool buildNextPart();
    void completeBuild();
    [[nodiscard]] bool isBuilt() const { return m_built; }

    // What the page sets when a playlist is ready to browse, in this order.
    void setXtreamMode(bool xtream);
    void setEpgManager(guide::EpgManager *manager, storage::PlaylistDb *db);
    void setPlaylistContext(const QString &publicId, bool xtream, const xtreamcodes::GeneralInformation &info,
                            const QString &playlistUrl);
    void setGuideShiftHours(int hours);
    void setPlayerSettingsScope(const QString &scope);
    // Handed to the live pane; not owned.
    void setHandoverHost(player::HandoverHost *host);
    void restorePosition(int playlistId);
    void warmupPlayer();

    // What the page calls when it is hidden or reset, in this order.
    void releaseInlinePreview();
    void flushPosition();
    void resetPanes();

    void reloadCurrentTab();
    void setSegmentPlaying(int type, bool playing);
    void stopPreviewForParentalGate();
    void openTab(int playlistId, int tab);
    void switchTab(int tab);
    void selectCategoryByName(int type, const QString &name);

    void setClock(Clock clock) { m_clock = std::move(clock); }

    // State, for the page and for tests.
    [[nodiscard]] int currentTab() const { return m_tab; }
    [[nodiscard]] int playlistId() const { return m_playlistId; }
    [[nodiscard]] bool isXtreamMode() const { return m_xtream; }
    [[nodiscard]] QString publicId() const { return m_publicId; }
    [[nodiscard]] storage::CategoryRow currentCategory() const { return m_currentCategory; }
    [[nodiscard]] const QList<storage::CategoryRow> &loadedCategories() const { return m_categories; }
    [[nodiscard]] int allTotal() const { return m_allTotal; }
    [[nodiscard]] QString lastTabKey() const { return m_lastTabKey; }
    [[nodiscard]] int rememberedCategory(const QString &tabKey) const { return m_positions.value(tabKey); }
    [[nodiscard]] int unlockedCategoryId() const { return m_unlockedCategoryId; }
    [[nodiscard]] qint64 graceEndMs() const { return m_graceEndMs; }
    [[nodiscard]] bool showsEpgOnCards() const { return m_showEpgOnCards; }
    [[nodiscard]] SegmentedControl *tabBar() const { return m_tabBar; }
    [[nodiscard]] QWidget *categoryColumn() const { return m_column; }
    [[nodiscard]] GradientLineEdit *categorySearch() const { return m_categorySearch; }
    [[nodiscard]] QListWidget *categoryList() const;
    [[nodiscard]] QStackedWidget *paneStack() const { return m_stack; }
    [[nodiscard]] QWidget *paneFor(int tab) const { return m_panes.value(tab); }
    [[nodiscard]] LivePane *livePane() const { return m_live; }
    [[nodiscard]] GridPane *gridPane(int type) const { return type == 2 ? m_series : m_movies; }
    [[nodiscard]] FavoritesView *favoritesView() const { return m_favorites; }
    [[nodiscard]] SearchView *searchView() const { return m_search; }
    [[nodiscard]] HistoryView *historyView() const { return m_history; }
    [[nodiscard]] ParentalGate *parentalGate() const { return m_gate; }
    [[nodiscard]] EpgGuideDrawer *guideDrawer() const { return m_drawer; }
    [[nodiscard]] AccountView *accountView() const { return m_account; }
    // "live" for 0, "vod" for 1, "series" for 2, empty for 3 to 6, "live" above 6.
    [[nodiscard]] static QString tabKeyFor(int tab);
    // "live", "movie", "series" for 0 to 2; empty otherwise.
    [[nodiscard]] static QString contentKindFor(int tab);

    // The category column.
    void reloadCategories();
    void applyCategories(const QList<storage::CategoryRow> &rows);
    void rebuildCategoryRows();
    void updateSearchPlaceholder();
    void selectCategory(const storage::CategoryRow &row);
    void hideCategory(const storage::CategoryRow &row);
    void syncCategoryFilter();
    void pruneHiddenCategories(const QStringList &hidden);
    [[nodiscard]] bool isCategoryHidden(const storage::CategoryRow &row) const;
    [[nodiscard]] bool isCategoryLocked(const storage::CategoryRow &row) const;
    [[nodiscard]] QString categoryKeyFor(const storage::CategoryRow &row) const;
    void resetBrowseState();
    // The column's context menu at a point of the list's viewport.
    void showCategoryMenu(const QPoint &pos);

    // Parental lock and gate.
    void showParentalGate(const storage::CategoryRow &row);
    void onGateSubmitted(const QString &password);
    void toggleCategoryLock(const storage::CategoryRow &row, bool locked);
    // Locked and no grace period running; the unlocked category is not exempt.
    [[nodiscard]] bool isCategoryGated(const storage::CategoryRow &row) const;

public slots:
    void refreshFavoriteState();
    void refreshLiveEpg();
    // Every live channel plays inline in the live pane, whichever tab asked.
    void playInlinePreview(player::PlaybackContext ctx, storage::ContentRow row);

signals:
    void contentSelected(storage::ContentRow row);
    void multiScreenRequested(storage::ContentRow row);
    void streamInfoRequested(storage::ContentRow row);
    void timeshiftSeekRequested(qlonglong targetUtcSec);
    void goLiveRequested();
    void catchupRequested(storage::ContentRow channel, qlonglong startUtc);
    void accountEpgConfigChanged();
    void allContentTabsBrowsed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // One part of the build a call: the panes, the live player's cards, the wiring.
    void buildPart(int part);
    void finishWiring();
    void buildColumn(QWidget *parent);
    void buildTabs();
    void retranslate();
    void onTabValueChanged(const QVariant &value);
    void onCategoryRowChanged(int row);
    void buildAccountPane();
    void onAccountEpgConfigChanged();
    void markTabVisited(int tab);
    void checkReviewTrigger();
    void rememberCategory(int categoryId);
    void recountAllTotal();
    void showTabPane(int tab);
    [[nodiscard]] QString allRowName(int tab) const;
    [[nodiscard]] int restoredCategoryId();
    [[nodiscard]] qint64 nowMs() const;
    [[nodiscard]] bool graceRunning() const;
    [[nodiscard]] int loadedIndexOf(int id) const;

    storage::PlaylistDb *m_db = nullptr; // not owned
    int m_playlistId = 0;
    int m_tab = 0;
    QList<storage::CategoryRow> m_categories;
    storage::CategoryRow m_currentCategory;
    QHash<int, int> m_counts;
    int m_allTotal = 0;
    QString m_filterText;
    QHash<QString, int> m_positions;
    QString m_lastTabKey;
    bool m_xtream = false;
    int m_unlockedCategoryId = 0;
    qint64 m_graceEndMs = 0;
    bool m_liveVisited = false;
    bool m_vodVisited = false;
    bool m_seriesVisited = false;
    bool m_reviewFired = false;
    QString m_publicId;
    bool m_showEpgOnCards = true;
    bool m_contextGiven = false;
    bool m_contextXtream = false;
    guide::EpgManager *m_epgManager = nullptr;
    storage::PlaylistDb *m_epgDb = nullptr;
    xtreamcodes::GeneralInformation m_info;
    QString m_playlistUrl;
    Clock m_clock;
    int m_nextPart = 0;
    bool m_built = false;
    player::HandoverHost *m_handover = nullptr; // not owned

    SegmentedControl *m_tabBar = nullptr;
    QWidget *m_column = nullptr;
    GradientLineEdit *m_categorySearch = nullptr;
    QStackedWidget *m_columnStack = nullptr;
    pane_chrome::GutterListWidget *m_list = nullptr;
    QStackedWidget *m_stack = nullptr;
    QHash<int, QWidget *> m_panes;
    LivePane *m_live = nullptr;
    GridPane *m_movies = nullptr;
    GridPane *m_series = nullptr;
    FavoritesView *m_favorites = nullptr;
    SearchView *m_search = nullptr;
    HistoryView *m_history = nullptr;
    ParentalGate *m_gate = nullptr;
    QPointer<EpgGuideDrawer> m_drawer;
    AccountView *m_account = nullptr;
};

} // namespace ovui
