/*
 * Builds and runs the body of an open playlist: a tab bar picks a pane, and the three content tabs
 * also show a category column beside it. Construction runs through buildNextPart(), and most
 * public calls finish it first through completeBuild(), so they can use the panes directly. A tab
 * change from the bar, a play or a reveal goes through switchTab(), which stores the category
 * being left, resets the browse state and reloads the new tab; openTab() does the same for a
 * playlist being opened. Categories chosen per tab stay in m_positions until flushPosition()
 * writes them to the store, where restorePosition() and restoredCategoryId() find them again.
 */
#include "ovui/browse/categorybrowserview.h"
#include "player/player.h"

#include "guide/epgmanager.h"
#include "guide/timeconv.h"

#include "i18n/i18n.h"
#include "logger/logger.h"
#include "ovui/browse/epgguidedrawer.h"
#include "ovui/browse/favoritesview.h"
#include "ovui/browse/gridpane.h"
#include "ovui/browse/historyview.h"
#include "ovui/browse/livepane.h"
#include "ovui/browse/parentalgate.h"
#include "ovui/browse/private/polishedlistdelegate.h"
#include "ovui/browse/searchview.h"
#include "ovui/kit/gradientlineedit.h"
#include "ovui/kit/panechrome.h"
#include "ovui/kit/segmentedcontrol.h"
#include "ovui/kit/smoothscroller.h"
#include "ovui/settings/accountview.h"
#include "settings/playlistsettings.h"
#include "storage/playlistdb.h"
#include "storage/userwriter.h"
#include "theme/palette.h"
#include "theme/theme.h"
#include "theme/typography.h"

#include <QApplication>
#include <QDateTime>
#include <QHBoxLayout>
#include <QLayout>
#include <QMouseEvent>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace ovui {

namespace {

// One tab of the bar. The table index is the tab number used across the class, so rows may not be
// reordered.
struct TabSpec {
    const char *key;
    // Labels are kept as untranslated source text and go through tr() in buildTabs(), which is why
    // a language change has to rebuild the bar.
    const char *xtreamLabel;
    const char *m3uLabel; // null: no segment for M3U playlists
    const char *icon;
};

// Tab order and keys: the keys are stored in the playlist's store.
const TabSpec kTabs[] = {
    {"live", QT_TRANSLATE_NOOP("ovui::CategoryBrowserView", "Live"),
     QT_TRANSLATE_NOOP("ovui::CategoryBrowserView", "Channels"), ":/icons/tv.svg"},
    {"vod", QT_TRANSLATE_NOOP("ovui::CategoryBrowserView", "Movies"), nullptr, ":/icons/film.svg"},
    {"series", QT_TRANSLATE_NOOP("ovui::CategoryBrowserView", "Series"), nullptr, ":/icons/clapperboard.svg"},
    {"favorites", QT_TRANSLATE_NOOP("ovui::CategoryBrowserView", "Favorites"),
     QT_TRANSLATE_NOOP("ovui::CategoryBrowserView", "Favorites"), ":/icons/heart.svg"},
    {"search", QT_TRANSLATE_NOOP("ovui::CategoryBrowserView", "Search"), nullptr, ":/icons/search.svg"},
    {"history", QT_TRANSLATE_NOOP("ovui::CategoryBrowserView", "History"),
     QT_TRANSLATE_NOOP("ovui::CategoryBrowserView", "History"), ":/icons/history.svg"},
    {"account", QT_TRANSLATE_NOOP("ovui::CategoryBrowserView", "Account"),
     QT_TRANSLATE_NOOP("ovui::CategoryBrowserView", "Account"), ":/icons/user-round.svg"},
};
// Must equal the number of rows in kTabs: segmentKeyFor() uses it as the bound of its table
// access.
constexpr int kTabCount = 7;

// English names for the log, whatever the language.
const char *tabLogName(int tab)
{
    switch (tab) {
    case 0: return "Live TV";
    case 1: return "Movies";
    case 2: return "Series";
    case 3: return "Favorites";
    case 5: return "History";
    case 6: return "Account";
    default: return "Search";
    }
}

// The key remembered as the last tab; the account tab counts as live.
QString lastTabKeyFor(int tab)
{
    // Account (6) falls through to "live", in step with restorePosition(), which has no entry for
    // "account" and would open tab 0 anyway.
    if (tab >= 1 && tab <= 5)
        return QString::fromLatin1(kTabs[tab].key);
    return QStringLiteral("live");
}

// Covers all seven tabs, unlike tabKeyFor(), which is empty for 3 to 6. An index outside the table
// gives the first row: 9 and -1 both become "live".
QString segmentKeyFor(int tab)
{
    return QString::fromLatin1(kTabs[tab >= 0 && tab < kTabCount ? tab : 0].key);
}

} // namespace

// Makes the bar, the column and the empty pane stack in either mode. With Build::InParts the pane
// pointers stay null until buildNextPart() reaches them.
CategoryBrowserView::CategoryBrowserView(storage::PlaylistDb *db, QWidget *parent, Build build)
    : QWidget(parent)
    , m_db(db)
{
    setObjectName(QStringLiteral("CategoryBrowserView"));
    setAttribute(Qt::WA_StyledBackground);
    // The sheet is passed as a function that reads the palette when it runs, so the colour is not
    // frozen at construction.
    theme::bindStyleSheet(this, [] {
        return QStringLiteral("QWidget#CategoryBrowserView { background: %1; }").arg(theme::palette().background);
    });

    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(24);
    auto *header = new QHBoxLayout;
    header->setContentsMargins(0, 0, 0, 0);
    header->setSpacing(12);
    header->addStretch();
    m_tabBar = new SegmentedControl(this);
    m_tabBar->setObjectName(QStringLiteral("BrowserTabs"));
    header->addWidget(m_tabBar, 0, Qt::AlignVCenter);
    header->addStretch();
    root->addLayout(header);
    // The first segments are set before valueChanged is connected; switchTab() would otherwise be
    // reachable while the pane stack does not exist.
    buildTabs();
    connect(m_tabBar, &SegmentedControl::valueChanged, this, &CategoryBrowserView::onTabValueChanged);

    auto *body = new QHBoxLayout;
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(16);
    buildColumn(this);
    body->addWidget(m_column, 1);
    m_stack = new QStackedWidget(this);
    m_stack->setObjectName(QStringLiteral("BrowserPaneStack"));
    body->addWidget(m_stack, 4);
    root->addLayout(body, 1);

    if (build == Build::Whole)
        completeBuild();
}

// Cheap once the build is done, since buildNextPart() then returns at once; that is why the public
// calls can all start with it.
void CategoryBrowserView::completeBuild()
{
    while (buildNextPart()) {
    }
}

namespace {
// The panes in stack order, the live pane put on the stack apart from its
// making, the live player's cards, then the wiring.
enum Part : int {
    // The order is a dependency chain: LiveStackPart and LiveCardsPart need the pane from
    // LivePart, and WiringPart needs the panes before it. PartCount has to stay last, as it ends
    // the build.
    LivePart, LiveStackPart, LiveCardsPart, GridsPart, FavoritesPart, SearchPart, HistoryPart, WiringPart, PartCount
};
} // namespace

bool CategoryBrowserView::buildNextPart()
{
    if (m_built)
        return false;
    // The live player's cards are made one a call, then the next part.
    if (m_nextPart == LiveCardsPart && m_live->inlinePlayer() && m_live->inlinePlayer()->prepareNextCard())
        return true;
    // Reached when there is no inline player or no card left to make. The step is skipped and the
    // same call goes on to GridsPart, so LiveCardsPart itself never gets to buildPart().
    if (m_nextPart == LiveCardsPart)
        ++m_nextPart;
    // The counter moves on after the part is made, so code run by a part must not call
    // completeBuild(): the same part would be built a second time.
    buildPart(m_nextPart);
    ++m_nextPart;
    // WiringPart is number 7 and PartCount is 8, so the call that does the wiring moves the
    // counter from 7 to 8, sets m_built and already returns false.
    m_built = m_nextPart >= PartCount;
    return !m_built;
}

void CategoryBrowserView::buildPart(int part)
{
    // Panes are found through m_panes by tab number, not by stack index. The two differ: the gate
    // takes index 6, so the account pane, added later, lands on 7 although its tab is 6.
    const auto addPane = [this](int tab, QWidget *pane) {
        m_stack->addWidget(pane);
        m_panes.insert(tab, pane);
    };
    switch (part) {
    case LivePart:
        m_live = new LivePane(m_db, m_stack);
        // May still be null here; setHandoverHost() passes a later host straight to the pane.
        m_live->setHandoverHost(m_handover);
        // The pane gets a question to ask rather than a copy of the lock state, so each call sees
        // the locks and the grace period as they are at that moment.
        m_live->setCategoryLockPredicate([this](const storage::CategoryRow &row) { return isCategoryGated(row); });
        connect(m_live, &LivePane::contentSelected, this, &CategoryBrowserView::contentSelected);
        connect(m_live, &LivePane::multiScreenRequested, this, &CategoryBrowserView::multiScreenRequested);
        connect(m_live, &LivePane::streamInfoRequested, this, &CategoryBrowserView::streamInfoRequested);
        connect(m_live, &LivePane::timeshiftSeekRequested, this, &CategoryBrowserView::timeshiftSeekRequested);
        connect(m_live, &LivePane::goLiveRequested, this, &CategoryBrowserView::goLiveRequested);
        connect(m_live, &LivePane::favoritesChanged, this, &CategoryBrowserView::refreshFavoriteState);
        connect(m_live, &LivePane::playbackActiveChanged, this,
                [this](bool active) { setSegmentPlaying(0, active); });
        break;
    case LiveStackPart:
        addPane(0, m_live);
        break;
    case GridsPart:
        m_movies = new GridPane(1, m_db, m_stack);
        m_series = new GridPane(2, m_db, m_stack);
        addPane(1, m_movies);
        addPane(2, m_series);
        for (GridPane *grid : {m_movies, m_series}) {
            connect(grid, &GridPane::contentSelected, this, &CategoryBrowserView::contentSelected);
            // Both grids share m_currentCategory, which belongs to the tab on screen, so a reload
            // is simply a new selection of that category.
            connect(grid, &GridPane::reloadRequested, this, [this] { selectCategory(m_currentCategory); });
        }
        break;
    case FavoritesPart:
        m_favorites = new FavoritesView(m_db, m_stack);
        addPane(3, m_favorites);
        connect(m_favorites, &FavoritesView::contentSelected, this, &CategoryBrowserView::contentSelected);
        break;
    case SearchPart:
        m_search = new SearchView(m_db, m_stack);
        addPane(4, m_search);
        connect(m_search, &SearchView::contentSelected, this, &CategoryBrowserView::contentSelected);
        break;
    case HistoryPart:
        m_history = new HistoryView(m_db, m_stack);
        addPane(5, m_history);
        connect(m_history, &HistoryView::contentSelected, this, &CategoryBrowserView::contentSelected);
        m_gate = new ParentalGate(m_stack);
        // Put on the stack but not in m_panes, so showTabPane() can never bring up the gate for a
        // tab.
        m_stack->addWidget(m_gate);
        connect(m_gate, &ParentalGate::submitted, this, &CategoryBrowserView::onGateSubmitted);
        break;
    case WiringPart:
        finishWiring();
        break;
    default:
        break;
    }
}

// Last part of the build. The window is looked up here, so the browser should already sit in its
// final window: without a parent, window() is the browser itself and the drawer becomes its child.
void CategoryBrowserView::finishWiring()
{
    // The drawer covers the whole window: it lives on the window's first child.
    QWidget *drawerParent = window() != this ? window() : this;
    if (QLayout *l = drawerParent->layout(); l && l->count() > 0 && l->itemAt(0)->widget())
        drawerParent = l->itemAt(0)->widget();
    m_drawer = new EpgGuideDrawer(drawerParent);
    m_drawer->setDatabase(m_db);
    connect(m_drawer, &EpgGuideDrawer::catchupRequested, this, &CategoryBrowserView::catchupRequested);
    m_live->setGuideDrawer(m_drawer);
    m_live->setShowEpgOnCards(m_showEpgOnCards);

    connect(m_list, &QListWidget::currentRowChanged, this, &CategoryBrowserView::onCategoryRowChanged);
    // Installed only now because eventFilter() uses m_movies, m_series and m_live without a null
    // check, and an application-wide filter sees mouse presses from the moment it is set.
    qApp->installEventFilter(this);

    theme::onAppearanceChanged(this, [this] {
        if (m_list->count() > 0)
            rebuildCategoryRows();
        else
            m_list->viewport()->update();
    });
    i18n::onLanguageChanged(this, [this] { retranslate(); });
    // The constructor has made the tabs but not the search placeholder; this first call fills it
    // in.
    retranslate();
}

CategoryBrowserView::~CategoryBrowserView()
{
    qApp->removeEventFilter(this);
    // The drawer sits on the window, which may outlive the browser.
    if (m_drawer && m_drawer->parent() != this)
        delete m_drawer.data();
}

void CategoryBrowserView::buildColumn(QWidget *parent)
{
    m_column = new QWidget(parent);
    m_column->setObjectName(QStringLiteral("CategoryColumn"));
    // The body shares its width 1 to 4 between column and panes, within these limits. At 1600
    // pixels the column gets (1600 - 16) / 5, about 317; at 1000 the share would be about 197, so
    // the minimum of 276 applies.
    m_column->setMinimumWidth(276);
    m_column->setMaximumWidth(326);
    m_column->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto *col = new QVBoxLayout(m_column);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(8);

    m_categorySearch = new GradientLineEdit(m_column);
    m_categorySearch->setObjectName(QStringLiteral("CategorySearch"));
    // The field takes focus by a click and not by the Tab key; eventFilter() takes it away again
    // on a press elsewhere.
    m_categorySearch->setFocusPolicy(Qt::ClickFocus);
    m_categorySearch->setLeadingSearchIcon(14);
    m_categorySearch->setClearButtonEnabled(true);
    theme::bindStyleSheet(m_categorySearch, [] {
        return QStringLiteral("QLineEdit {  border: none;  border-radius: 0;  padding: %2px %3px;  "
                              "background: transparent;  color: %1;}")
            .arg(theme::palette().textPrimary)
            .arg(6)
            .arg(4);
    });
    connect(m_categorySearch, &QLineEdit::textChanged, this, [this](const QString &text) {
        // Kept in a member because rebuildCategoryRows() has no argument and also runs on theme
        // and language changes, when the typed text still has to be at hand.
        m_filterText = text;
        rebuildCategoryRows();
    });
    col->addWidget(m_categorySearch);

    m_columnStack = new QStackedWidget(m_column);
    m_columnStack->setAttribute(Qt::WA_TranslucentBackground);
    m_list = new pane_chrome::GutterListWidget(m_columnStack);
    m_list->setObjectName(QStringLiteral("CategoryList"));
    m_list->setFont(typography::regular13());
    m_list->setFrameShape(QFrame::NoFrame);
    // Lets the view measure one row and reuse the size, so every row must have the same height.
    m_list->setUniformItemSizes(true);
    m_list->setFocusPolicy(Qt::NoFocus);
    m_list->setMouseTracking(true);
    m_list->setIconSize(QSize(16, 16));
    m_list->setItemDelegate(new PolishedListDelegate(m_list));
    m_list->viewport()->setAutoFillBackground(false);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->setViewportMargins(0, 0, 8, 0);
    // Without this policy the list would not emit customContextMenuRequested, which opens the
    // category menu.
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    SmoothScroller::attach(m_list);
    theme::bindStyleSheet(m_list, [] {
        const theme::Palette &p = theme::palette();
        return QStringLiteral("QListWidget { background: transparent; border: none; padding: 0; outline: 0; }"
                              "QListWidget::item { padding: 8px 12px; margin: 2px; border-radius: 8px;"
                              " color: %1; background: transparent; }"
                              "QListWidget::item:hover, QListWidget::item:selected { background: transparent; }"
                              "QListWidget::item:selected { color: %2; }")
                   .arg(p.textPrimary, p.textOnAccent)
            + theme::subtleScrollBarStyleSheet();
    });
    connect(m_list, &QWidget::customContextMenuRequested, this, &CategoryBrowserView::showCategoryMenu);
    m_columnStack->addWidget(m_list);
    col->addWidget(m_columnStack, 1);
}

// Defined here because the header only forward-declares GutterListWidget, and the conversion to
// QListWidget needs the full type.
QListWidget *CategoryBrowserView::categoryList() const { return m_list; }

QString CategoryBrowserView::tabKeyFor(int tab)
{
    if (tab >= 0 && tab <= 2)
        return QString::fromLatin1(kTabs[tab].key);
    if (tab > 6)
        return QStringLiteral("live");
    // Also the result for a negative tab. Callers use the key for the store, so they check for
    // tabs 0 to 2 first or skip an empty key.
    return QString();
}

// Differs from tabKeyFor() at tab 1: the category type is "vod" while the content kind is "movie".
// Mixing them up would make store lookups miss.
QString CategoryBrowserView::contentKindFor(int tab)
{
    switch (tab) {
    case 0: return QStringLiteral("live");
    case 1: return QStringLiteral("movie");
    case 2: return QStringLiteral("series");
    default: return QString();
    }
}

qint64 CategoryBrowserView::nowMs() const
{
    return m_clock ? m_clock() : QDateTime::currentMSecsSinceEpoch();
}

// An end of 0 means no grace period. The end itself is excluded: with an end of 5000 it runs at
// 4999 and is over at 5000.
bool CategoryBrowserView::graceRunning() const { return m_graceEndMs >= 1 && nowMs() < m_graceEndMs; }

// ---- tabs -------------------------------------------------------------------

void CategoryBrowserView::buildTabs()
{
    // Replacing the segments may lose the selection, so the current value is read first and put
    // back below.
    const QVariant previous = m_tabBar->currentValue();
    QStringList labels;
    QList<QVariant> values;
    QStringList icons;
    for (const TabSpec &t : kTabs) {
        const char *label = m_xtream ? t.xtreamLabel : t.m3uLabel;
        // For an M3U playlist this drops movies, series and search, leaving four segments. Tab
        // numbers do not shift, because segments are identified by key and not by position.
        if (!label)
            continue;
        labels << tr(label);
        values << QString::fromLatin1(t.key);
        icons << QString::fromLatin1(t.icon);
    }
    // Rebuilding must not look like a user's choice: a valueChanged from here would run
    // switchTab(). The earlier blocking state is restored afterwards, not simply switched off.
    const bool blocked = m_tabBar->blockSignals(true);
    m_tabBar->setSegmentsImpl(labels, values, icons);
    m_tabBar->setSegmentCount(QStringLiteral("live"), -1);
    if (previous.isValid())
        m_tabBar->setCurrentValue(previous);
    m_tabBar->blockSignals(blocked);
}

QString CategoryBrowserView::allRowName(int tab) const
{
    switch (tab) {
    case 1: return tr("All Movies");
    case 2: return tr("All Series");
    default: return tr("All Channels");
    }
}

void CategoryBrowserView::retranslate()
{
    buildTabs();
    updateSearchPlaceholder();
    if (!m_categories.isEmpty()) {
        // The first loaded category is the "All" row. Its name comes from tr() and not from the
        // store, so it has to be set again in the new language.
        m_categories.first().name = allRowName(m_tab);
        if (m_list->count() > 0)
            rebuildCategoryRows();
    }
}

void CategoryBrowserView::onTabValueChanged(const QVariant &value)
{
    const QString key = value.toString();
    // Search is the starting value and is left out of the loop, so "search" and any key not in the
    // list both give tab 4.
    int tab = 4;
    for (int i : {0, 1, 2, 3, 5, 6})
        if (key == QLatin1String(kTabs[i].key))
            tab = i;
    switchTab(tab);
}

void CategoryBrowserView::showTabPane(int tab)
{
    // A tab whose pane is not made yet, as the account tab can be, leaves the current pane on
    // screen.
    if (QWidget *pane = m_panes.value(tab))
        m_stack->setCurrentWidget(pane);
}

// Leaves one tab and enters another within the same playlist. Work for the old tab comes first,
// while m_tab and m_currentCategory still describe it; the resets and the reload follow.
void CategoryBrowserView::switchTab(int tab)
{
    completeBuild();
    if (tab == m_tab)
        return;
    qCDebug(logger::lcUi()).noquote() << QStringLiteral("tab switched tab=\"%1\"").arg(QLatin1String(tabLogName(tab)));
    if (m_tab == 4)
        m_search->clearFieldFocus();
    else if (m_tab == 5)
        m_history->clearFilterFocus();
    else if (m_tab == 3)
        m_favorites->clearFilterFocus();
    // An id of 0 is not stored, since restoredCategoryId() reads 0 as nothing remembered; an id
    // stored earlier for the tab stays.
    if (m_tab >= 0 && m_tab <= 2 && m_currentCategory.id != 0) {
        m_positions.insert(tabKeyFor(m_tab), m_currentCategory.id);
        qCDebug(logger::lcUi()).noquote() << QStringLiteral("position remember type=%1 category=%2 src=leave")
                                                 .arg(tabKeyFor(m_tab))
                                                 .arg(m_currentCategory.id);
    }
    m_tab = tab;
    // Switches that don't come from the tab bar (a play, a reveal) move its selection too.
    if (m_tabBar->currentValue().toString() != segmentKeyFor(tab)) {
        // The bar only has to follow here. Its signal would lead back into this method through
        // onTabValueChanged().
        const QSignalBlocker quiet(m_tabBar);
        m_tabBar->setCurrentValue(segmentKeyFor(tab));
    }
    markTabVisited(tab);
    m_lastTabKey = lastTabKeyFor(tab);
    qCDebug(logger::lcUi()).noquote() << QStringLiteral("position remember tab=%1").arg(m_lastTabKey);
    m_column->setVisible(tab >= 0 && tab <= 2);
    // The account pane is made on first use, in the next turn of the event loop, so the bar can
    // react first. The early return is complete: buildAccountPane() does the clearing and shows
    // the pane.
    if (tab == 6 && !m_account) {
        QTimer::singleShot(0, this, [this] { buildAccountPane(); });
        return;
    }
    showTabPane(tab);
    m_live->clearBrowse();
    resetBrowseState();
    if (tab == 6)
        m_account->showFirstTab();
    else if (tab >= 0 && tab <= 2)
        reloadCategories();
    else if (tab == 3)
        m_favorites->reload();
    else if (tab == 5)
        m_history->reload();
}

// Unlike switchTab() it has no early return for the current tab, so it serves as a full reload
// too. It also ends the unlocked category and the grace period.
void CategoryBrowserView::openTab(int playlistId, int tab)
{
    completeBuild();
    // Category ids belong to one playlist's store; kept across playlists they would select
    // unrelated categories. Reopening the same playlist keeps them.
    if (playlistId != m_playlistId) {
        m_positions.clear();
        m_lastTabKey.clear();
    }
    m_playlistId = playlistId;
    m_tab = tab;
    markTabVisited(tab);
    m_live->reset();
    resetBrowseState();
    m_unlockedCategoryId = 0;
    m_graceEndMs = 0;
    // The signal is left on: m_tab already holds the new tab, so the switchTab() it triggers
    // returns at its equality test.
    m_tabBar->setCurrentValue(segmentKeyFor(tab));
    m_column->setVisible(tab >= 0 && tab <= 2);
    if (tab == 6 && !m_account)
        QTimer::singleShot(0, this, [this] { buildAccountPane(); });
    else
        showTabPane(tab);
    if (tab >= 0 && tab <= 2)
        reloadCategories();
    else if (tab == 3)
        m_favorites->reload();
    else if (tab == 5)
        m_history->reload();
}

void CategoryBrowserView::buildAccountPane()
{
    // Leaving and re-entering the tab quickly can queue two timers; the second one stops here.
    if (m_account)
        return;
    m_live->clearBrowse();
    resetBrowseState();
    m_account = new AccountView(m_stack);
    connect(m_account, &AccountView::epgConfigChanged, this, &CategoryBrowserView::onAccountEpgConfigChanged);
    // Replays what setEpgManager() and setPlaylistContext() received before this pane existed. A
    // new setter for the account pane needs the same treatment.
    if (m_epgManager || m_epgDb)
        m_account->setEpgManager(m_epgManager, m_epgDb);
    if (m_contextGiven)
        m_account->setPlaylistContext(m_publicId, m_contextXtream, m_info, m_playlistUrl);
    m_stack->addWidget(m_account);
    m_panes.insert(6, m_account);
    // The user may have moved to another tab before the timer fired; the pane is then made but not
    // brought to the front.
    if (m_tab == 6) {
        m_stack->setCurrentWidget(m_account);
        m_account->showFirstTab();
    }
}

void CategoryBrowserView::onAccountEpgConfigChanged()
{
    if (!m_publicId.isEmpty())
        m_showEpgOnCards = iptv::playlist_settings::loadEpg(m_publicId).showOnCards;
    m_live->setShowEpgOnCards(m_showEpgOnCards);
    emit accountEpgConfigChanged();
}

void CategoryBrowserView::markTabVisited(int tab)
{
    switch (tab) {
    case 0: m_liveVisited = true; break;
    case 1: m_vodVisited = true; break;
    case 2: m_seriesVisited = true; break;
    // Tabs from 3 up do not count as content tabs and cannot complete the set.
    default: return;
    }
    checkReviewTrigger();
}

void CategoryBrowserView::checkReviewTrigger()
{
    if (m_reviewFired || !m_xtream || !m_liveVisited || !m_vodVisited || !m_seriesVisited)
        return;
    // Set before the signal, so a slot that changes the tab cannot make it fire twice. Nothing
    // here clears it, so the signal comes at most once per browser.
    m_reviewFired = true;
    qCInfo(logger::lcUi()).noquote() << QStringLiteral("review trigger all content tabs browsed");
    emit allContentTabsBrowsed();
}

// ---- what the page sets -----------------------------------------------------

void CategoryBrowserView::setXtreamMode(bool xtream)
{
    completeBuild();
    m_xtream = xtream;
    m_favorites->setXtreamMode(xtream);
    m_history->setXtreamMode(xtream);
    // Tabs may have been visited before the mode was known, and the trigger requires Xtream mode,
    // so the check is repeated once the mode is set.
    checkReviewTrigger();
    buildTabs();
    m_tabBar->show();
}

void CategoryBrowserView::setEpgManager(guide::EpgManager *manager, storage::PlaylistDb *db)
{
    completeBuild();
    m_epgManager = manager;
    m_epgDb = db;
    if (m_account)
        m_account->setEpgManager(manager, db);
    // The guide keeps the programmes around now in memory: the channel list
    // asks it first and the store only when the table does not cover now.
    m_live->setGuide(manager);
}

void CategoryBrowserView::setPlaylistContext(const QString &publicId, bool xtream,
                                             const xtreamcodes::GeneralInformation &info,
                                             const QString &playlistUrl)
{
    completeBuild();
    m_publicId = publicId;
    // With no playlist id there are no settings to load, and guide data on the cards defaults to
    // on.
    m_showEpgOnCards = publicId.isEmpty() ? true : iptv::playlist_settings::loadEpg(publicId).showOnCards;
    m_live->setShowEpgOnCards(m_showEpgOnCards);
    m_live->setPlaylistContext(publicId, xtream);
    m_contextXtream = xtream;
    m_info = info;
    m_playlistUrl = playlistUrl;
    m_contextGiven = true;
    if (m_account)
        m_account->setPlaylistContext(publicId, xtream, info, playlistUrl);
}

// Call it after setEpgManager(): the zone offset is read from the manager, and without one it
// stays kTzOffsetUnset while only the hour shift applies.
void CategoryBrowserView::setGuideShiftHours(int hours)
{
    completeBuild();
    // The zone comes from the same guide settings as the shift: the session's.
    const guide::GuideZone zone{hours, m_epgManager ? m_epgManager->zone().tzOffsetMinutes : guide::kTzOffsetUnset};
    if (m_drawer)
        m_drawer->setGuideZone(zone);
    m_live->setGuideTimeShift(zone.shiftHours, zone.tzOffsetMinutes);
}

// Does not finish the build, unlike the neighbouring setters, so a host can be given between parts
// without forcing all the rest at once.
void CategoryBrowserView::setHandoverHost(player::HandoverHost *host)
{
    // Kept for a live pane not made yet.
    m_handover = host;
    if (m_live)
        m_live->setHandoverHost(host);
}

void CategoryBrowserView::setPlayerSettingsScope(const QString &scope)
{
    completeBuild();
    if (player::Player *player = m_live->inlinePlayer())
        player->setSettingsScope(scope);
}

void CategoryBrowserView::warmupPlayer()
{
    completeBuild();
    if (player::Player *player = m_live->inlinePlayer())
        player->warmup();
}

void CategoryBrowserView::releaseInlinePreview()
{
    completeBuild();
    m_live->teardown();
}

void CategoryBrowserView::resetPanes()
{
    completeBuild();
    m_live->reset();
    resetBrowseState();
}

void CategoryBrowserView::reloadCurrentTab()
{
    completeBuild();
    // No playlist has been opened yet. Search and account have no branch below, so a reload leaves
    // them as they are.
    if (m_playlistId < 1)
        return;
    if (m_tab >= 0 && m_tab <= 2) {
        openTab(m_playlistId, m_tab);
    } else if (m_tab == 3) {
        m_favorites->reload();
        refreshFavoriteState();
    } else if (m_tab == 5) {
        m_history->reload();
    }
}

void CategoryBrowserView::setSegmentPlaying(int type, bool playing)
{
    // Only live, movies and series can show the playing mark. For the other tabs tabKeyFor() would
    // give an empty or a wrong key.
    if (type < 0 || type > 2)
        return;
    m_tabBar->setNowPlaying(tabKeyFor(type), playing);
}

void CategoryBrowserView::stopPreviewForParentalGate()
{
    completeBuild();
    m_live->stopForParentalGate();
}

// Refreshes every pane that shows favourites, hidden ones included, so a change made in one is not
// stale in another.
void CategoryBrowserView::refreshFavoriteState()
{
    completeBuild();
    m_movies->refreshFavorites();
    m_series->refreshFavorites();
    m_favorites->reload();
    m_live->refreshFavoriteState();
}

void CategoryBrowserView::refreshLiveEpg()
{
    completeBuild();
    m_live->refreshEpg();
}

void CategoryBrowserView::playInlinePreview(player::PlaybackContext ctx, storage::ContentRow row)
{
    completeBuild();
    // The jump has to come before the play: switchTab() calls clearBrowse() on the live pane.
    const bool jumped = m_tab != 0;
    if (jumped) {
        qCInfo(logger::lcPlayer()).noquote() << QStringLiteral("play jumping to live tab name=\"%1\"").arg(row.name);
        if (row.categoryName.trimmed().isEmpty()) {
            m_tabBar->setCurrentValue(QStringLiteral("live"));
            switchTab(0);
        } else {
            selectCategoryByName(0, row.categoryName);
        }
    }
    m_live->playInline(ctx, row);
    // Runs after the pending events, when the freshly loaded list is in place. Using the pane as
    // context drops the call if it is destroyed first, and only the id is copied.
    if (jumped)
        QTimer::singleShot(0, m_live, [live = m_live, id = row.xtreamId] { live->revealChannel(id); });
}

void CategoryBrowserView::selectCategoryByName(int type, const QString &name)
{
    completeBuild();
    const QString wanted = name.trimmed();
    if (type > 2 || type < 0 || wanted.isEmpty())
        return;
    if (type != m_tab) {
        switchTab(type);
        m_tabBar->setCurrentValue(tabKeyFor(type));
    }
    // Compares with the rows on screen, exactly and case-sensitively; the first match wins. A
    // category missing from the list changes nothing, so the tab keeps the selection it already
    // had.
    for (int i = 0; i < m_list->count(); ++i) {
        if (m_list->item(i)->text() == wanted) {
            m_list->setCurrentRow(i);
            m_list->scrollToItem(m_list->item(i), QAbstractItemView::PositionAtCenter);
            return;
        }
    }
}

bool CategoryBrowserView::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress && isVisible()) {
        // The press may be meant for any widget of the application, so the test uses screen
        // coordinates rather than the receiver's own.
        const QPoint global = static_cast<QMouseEvent *>(event)->globalPosition().toPoint();
        const QList<QWidget *> fields = {m_categorySearch, m_movies->searchField(), m_series->searchField(),
                                         m_live->searchField()};
        for (QWidget *field : fields) {
            if (!field || !field->hasFocus())
                continue;
            const QRect rect(field->mapToGlobal(QPoint(0, 0)), field->size());
            if (!rect.contains(global))
                field->clearFocus();
        }
    }
    // The press is only observed; the base class returns false, so it still reaches its target.
    return QWidget::eventFilter(watched, event);
}

// ---- position memory --------------------------------------------------------

void CategoryBrowserView::restorePosition(int playlistId)
{
    completeBuild();
    const QString stored = m_db ? m_db->lastTab() : QString();
    int tab = 0;
    if (m_xtream) {
        static const QHash<QString, int> map = {{QStringLiteral("vod"), 1}, {QStringLiteral("series"), 2},
                                                {QStringLiteral("favorites"), 3}, {QStringLiteral("search"), 4},
                                                {QStringLiteral("history"), 5}};
        // "live", an empty value and unknown keys all give 0. For an M3U playlist the branches
        // below accept favourites and history only, so a stored "vod" opens live instead of a tab
        // that has no segment there.
        tab = map.value(stored, 0);
    } else if (stored == QLatin1String("favorites")) {
        tab = 3;
    } else if (stored == QLatin1String("history")) {
        tab = 5;
    }
    qCInfo(logger::lcUi()).noquote()
        << QStringLiteral("position restore tab=%1").arg(stored.isEmpty() ? QStringLiteral("(none, default live)")
                                                                          : stored);
    openTab(playlistId, tab);
}

void CategoryBrowserView::rememberCategory(int categoryId)
{
    if (m_tab >= 0 && m_tab <= 2)
        m_positions.insert(tabKeyFor(m_tab), categoryId);
}

// Writes the remembered positions to the store. It reads m_currentCategory, so it has to run
// before the browse state is reset.
void CategoryBrowserView::flushPosition()
{
    completeBuild();
    if (!m_db)
        return;
    // switchTab() stores a category only on leaving its tab, so the one still open is added here.
    if (m_currentCategory.id != 0)
        rememberCategory(m_currentCategory.id);
    int written = 0;
    for (auto it = m_positions.cbegin(); it != m_positions.cend(); ++it) {
        if (it.key().isEmpty() || it.value() == 0)
            continue;
        m_db->userWriter()->setLastCategory(it.key(), it.value());
        ++written;
    }
    // An empty key means no tab switch has happened since this playlist was opened; the stored tab
    // is then left untouched.
    if (!m_lastTabKey.isEmpty())
        m_db->userWriter()->setLastTab(m_lastTabKey);
    qCInfo(logger::lcUi()).noquote() << QStringLiteral("position flush tab=%1 categories=%2")
                                            .arg(m_lastTabKey.isEmpty() ? QStringLiteral("(none)") : m_lastTabKey)
                                            .arg(written);
}

// Memory wins over the store, which may lag until the next flush. With 12 in memory the result is
// 12 and the store is not read; with 0 in memory and 34 stored it is 34; 0 means nothing to
// restore.
int CategoryBrowserView::restoredCategoryId()
{
    const QString key = tabKeyFor(m_tab);
    int id = m_positions.value(key);
    QString source = QStringLiteral("memory");
    if (id == 0 && m_db) {
        id = m_db->lastCategory(key);
        source = id == 0 ? QStringLiteral("none") : QStringLiteral("db");
    } else if (id == 0) {
        source = QStringLiteral("none");
    }
    qCDebug(logger::lcUi()).noquote()
        << QStringLiteral("position restore type=%1 category=%2 src=%3").arg(key).arg(id).arg(source);
    return id;
}

} // namespace ovui
