/*
 * Runs the live TV pane: a searchable, sortable channel list beside an inline player with its
 * now/next strip and buttons. A category is read whole and filtered in memory, while the listing
 * with id -1 is paged or searched through the store's reader when that is usable, and on this
 * thread otherwise. Both routes end in queueRows, so m_shown holds the rows already listed and
 * m_pending those m_fillTimer still has to add. Late answers carry a ticket, m_listTicket for
 * listings and m_onAirTicket for programmes, and are dropped once a newer request has moved it on.
 * Choosing a channel sets m_nowPlaying and emits contentSelected; playInline starts the player,
 * whose state changes then drive the row mark and the history timer.
 */
#include "ovui/browse/livepane.h"

#include "ovui/kit/userwrites.h"
#include "app/parentalcontent.h"
#include "app/sleeptimer.h"
#include "guide/epgmanager.h"
#include "i18n/humantext.h"
#include "i18n/i18n.h"
#include "imagecache/service.h"
#include "logger/logger.h"
#include "ovui/browse/epgguidedrawer.h"
#include "ovui/browse/epgnownextstrip.h"
#include "ovui/browse/livechanneldelegate.h"
#include "ovui/browse/livechannelmenu.h"
#include "ovui/browse/livechanneloverlay.h"
#include "ovui/browse/private/latencybadge.h"
#include "ovui/dialogs/sleeptimermenu.h"
#include "ovui/kit/badge.h"
#include "ovui/kit/button.h"
#include "ovui/kit/emptystate.h"
#include "ovui/kit/gradientdivider.h"
#include "ovui/kit/gradientlineedit.h"
#include "ovui/kit/iconbutton.h"
#include "ovui/kit/panechrome.h"
#include "ovui/kit/text.h"
#include "player/playbackbadgerow.h"
#include "settings/customize.h"
#include "storage/listingpager.h"
#include "storage/playlistdb.h"
#include "storage/storereader.h"
#include "theme/palette.h"
#include "theme/theme.h"
#include "theme/typography.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QThreadPool>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace ovui {

namespace {

// The channel column's smallest width in pixels; columnWidthFor adds up to 50 to it as the pane
// widens.
constexpr int kColumnWidth = 308;
// Above the size at which the allocator merges its freed small blocks, below
// the one it maps apart.
constexpr std::size_t kMergeRequestBytes = 96 * 1024;

bool nameMatches(const storage::ContentRow &row, const QString &filter)
{
    // An empty filter has to match, so that a cleared search lists the whole category again. Only
    // category rows are filtered here; the all-channels listing is filtered by the store's search.
    return filter.isEmpty() || row.name.contains(filter, Qt::CaseInsensitive);
}

} // namespace

// The order matters in places: the list needs m_stack as its parent, the delegate needs the list,
// and retranslate writes to widgets that buildPreview makes, so it can only run once both columns
// exist.
LivePane::LivePane(storage::PlaylistDb *db, QWidget *parent)
    : QWidget(parent),
      m_db(db)
{
    m_onAir.setStore(db);
    setObjectName(QStringLiteral("LivePane"));
    setAttribute(Qt::WA_TranslucentBackground);
    // The pane itself takes the keyboard focus, while the list takes none and the search field
    // takes it on a click only. That is how key F reaches keyPressEvent while the user zaps
    // through the list.
    setFocusPolicy(Qt::StrongFocus);
    auto *root = new QHBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    m_column = new QWidget(this);
    m_column->setObjectName(QStringLiteral("LivePaneColumn"));
    m_column->setFixedWidth(kColumnWidth);
    auto *column = new QVBoxLayout(m_column);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);

    m_search = new GradientLineEdit(m_column);
    m_search->setObjectName(QStringLiteral("LivePaneSearch"));
    m_search->setFocusPolicy(Qt::ClickFocus);
    m_search->setLeadingSearchIcon(14);
    m_search->setClearButtonEnabled(true);
    m_search->setFont(typography::regular13());
    m_search->setTrailingSortIcon(14);
    theme::bindStyleSheet(m_search, [] {
        return QStringLiteral("QLineEdit { border: none; border-radius: 0px; padding: 6px 4px; "
                              "background: transparent; color: %1; }")
            .arg(theme::palette().textPrimary);
    });
    connect(m_search, &GradientLineEdit::sortToggleRequested, this, &LivePane::cycleSort);
    connect(m_search, &QLineEdit::textChanged, this, &LivePane::onSearchTextChanged);
    column->addWidget(m_search);

    m_stack = new QStackedWidget(m_column);
    m_stack->setAttribute(Qt::WA_TranslucentBackground);
    m_list = makeChannelList();
    m_delegate = new LiveChannelDelegate(m_list);
    m_delegate->setView(m_list);
    m_list->setItemDelegate(m_delegate);
    m_stack->addWidget(m_list);

    auto *emptyPage = new QWidget(m_stack);
    emptyPage->setAttribute(Qt::WA_TranslucentBackground);
    auto *emptyLayout = new QVBoxLayout(emptyPage);
    emptyLayout->setContentsMargins(16, 16, 16, 16);
    emptyLayout->setSpacing(12);
    emptyLayout->addStretch();
    m_empty = new EmptyState(QStringLiteral(":/icons/tv.svg"), QString(), QStringLiteral(" "), EmptyState::Medium,
                             emptyPage);
    emptyLayout->addWidget(m_empty, 0, Qt::AlignHCenter);
    emptyLayout->addStretch();
    m_stack->addWidget(emptyPage);
    // Page 0 is the channel list and page 1 the empty state. showEmptyState, showChannelsState and
    // isShowingEmptyState use these numbers directly, so a list that replaces this one must go in
    // at the same index.
    m_stack->setCurrentIndex(0);
    column->addWidget(m_stack, 1);

    root->addWidget(m_column);
    root->addSpacing(16);
    buildPreview(root);

    m_fillTimer.setInterval(kFillIntervalMs);
    connect(&m_fillTimer, &QTimer::timeout, this, &LivePane::fillPendingRows);
    m_guideTimer.setInterval(kGuideIntervalMs);
    connect(&m_guideTimer, &QTimer::timeout, this, &LivePane::onGuideTick);
    // An interval of 0 fires once per turn of the event loop, so the old rows are freed in small
    // portions between which input and painting are still served.
    m_freeTimer.setInterval(0);
    connect(&m_freeTimer, &QTimer::timeout, this, &LivePane::freeRetiredRows);

    // Logo access goes through two replaceable functions, and appendChannelRow checks that each is
    // set before calling it. The image service is looked up at each call, so a service that does
    // not exist yet or any more gives a null image and no fetch.
    m_logos.cached = [](const QString &url) {
        imagecache::Service *cache = imagecache::Service::instance();
        return cache ? cache->cachedImage(url, imagecache::Kind::Icon) : QImage();
    };
    m_logos.fetch = [](const QString &url) {
        if (imagecache::Service *cache = imagecache::Service::instance())
            cache->fetch(url, imagecache::Kind::Icon);
    };
    if (imagecache::Service *cache = imagecache::Service::instance())
        connect(cache, &imagecache::Service::imageReady, this, &LivePane::onLogoReady);

    retranslate();
    i18n::onLanguageChanged(this, [this] { retranslate(); });
}

// Makes one complete list widget, with its style, signals and event filter. emptyList calls this
// again to replace a long list, so any setting or connection for the list belongs here; made
// elsewhere, it would be lost at the first replacement. The delegate is the exception, as both
// callers install it afterwards.
pane_chrome::GutterListWidget *LivePane::makeChannelList()
{
    auto *list = new pane_chrome::GutterListWidget(m_stack);
    list->setObjectName(QStringLiteral("LiveChannelList"));
    list->setFrameShape(QFrame::NoFrame);
    // Lets the view take one row's size for all of them instead of measuring each, which matters
    // with tens of thousands of channels. It requires the delegate to give every row the same
    // height.
    list->setUniformItemSizes(true);
    list->setMouseTracking(true);
    list->setFocusPolicy(Qt::NoFocus);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setSpacing(2);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->viewport()->setAutoFillBackground(false);
    // The pane's eventFilter compares the sender with the current m_list's viewport, so a list
    // that has been replaced is ignored there even before it is freed.
    list->viewport()->installEventFilter(this);
    theme::bindStyleSheet(list, [] {
        return QStringLiteral("QListWidget, QListWidget::item, QListWidget::item:selected { background: transparent; "
                              "border: none; outline: none; }")
               + theme::subtleScrollBarStyleSheet();
    });
    theme::onAppearanceChanged(list, [list] { list->viewport()->update(); });
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(list, &QWidget::customContextMenuRequested, this, &LivePane::showChannelMenu);
    connect(list, &QListWidget::itemActivated, this, &LivePane::openChannel);
    connect(list->verticalScrollBar(), &QScrollBar::valueChanged, this, &LivePane::onListScrolled);
    return list;
}

// Builds the right-hand column and wires the player to the pane. The player is made first because
// the latency badge and the badge row are given a pointer to it.
void LivePane::buildPreview(QHBoxLayout *root)
{
    m_preview = new QWidget(this);
    m_preview->setObjectName(QStringLiteral("LivePreviewColumn"));
    m_preview->setAttribute(Qt::WA_TranslucentBackground);
    m_preview->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_preview->setMinimumWidth(kPlayerMinWidth);
    m_preview->installEventFilter(this);
    auto *preview = new QVBoxLayout(m_preview);
    preview->setContentsMargins(0, 30, 0, 0);
    preview->setSpacing(12);
    preview->setAlignment(Qt::AlignTop);

    m_player = new player::Player(player::Player::Config::livePreset(), m_preview);
    m_player->setObjectName(QStringLiteral("LiveInlinePlayer"));
    m_player->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // No interval is set here: onPlaybackStateChanged reads it from the playlist's settings
    // whenever it starts the timer, so a changed setting counts from the next start on.
    m_historyTimer.setSingleShot(true);
    connect(&m_historyTimer, &QTimer::timeout, this, &LivePane::recordHistoryIfDue);

    // The handover is fetched through a function at the time of a request, because m_handover may
    // be set or changed after this connection is made.
    player::forwardHandoverRequests(m_player, this, [this] { return m_handover; });
    connect(m_player, &player::Player::timeshiftSeekRequested, this, &LivePane::timeshiftSeekRequested);
    connect(m_player, &player::Player::goLiveRequested, this, &LivePane::goLiveRequested);
    // A restart is treated as choosing the same channel again: the pane only repeats
    // contentSelected, and nothing happens while no channel with a positive id is current.
    connect(m_player, &player::Player::restartRequested, this, [this] {
        if (m_nowPlaying.xtreamId > 0)
            emit contentSelected(m_nowPlaying);
    });
    connect(m_player, &player::Player::playbackStateChanged, this, &LivePane::onPlaybackStateChanged);
    connect(m_player, &player::Player::channelListRequested, this, &LivePane::openChannelOverlay);
    connect(m_player, &player::Player::auxiliaryOverlaysShouldClose, this, [this] {
        if (m_overlay && m_overlay->isOpen())
            m_overlay->dismiss();
    });

    m_latency = new LatencyBadge(m_player, m_preview);
    m_latency->setNameSource([this] { return m_nowPlaying.name; });
    connect(m_player, &player::Player::playbackStateChanged, m_latency, &LatencyBadge::onStateChanged);
    connect(m_player, &player::Player::bufferingPercentChanged, m_latency, &LatencyBadge::onBufferingPercent);
    connect(m_player, &player::Player::openLatencyMeasured, m_latency, &LatencyBadge::onOpenLatency);

    auto *header = new QHBoxLayout;
    header->setContentsMargins(0, 0, 0, 0);
    header->setSpacing(8);
    m_title = new Text(QString(), Text::TitleSmall, m_preview);
    m_title->setObjectName(QStringLiteral("LiveNowPlayingTitle"));
    m_title->setTextFormat(Qt::PlainText);
    m_title->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_title->setWordWrap(false);
    header->addWidget(m_title, 0, Qt::AlignVCenter);
    header->addStretch();
    m_catchup = new Badge(QString(), Badge::AccentSoft, m_preview);
    m_catchup->setIcon(QStringLiteral(":/icons/history.svg"));
    m_catchup->hide();
    header->addWidget(m_catchup, 0, Qt::AlignVCenter);

    m_strip = new EpgNowNextStrip(m_preview);
    // The strip's programme and its progress follow what plays: the archive's moment during a replay.
    m_strip->setClock([this] { return playPointUtc(); });

    m_favorite = new FavoriteButton(m_preview);
    m_favorite->setIconOnly(true, 36, 22);
    // Disabled until setNowPlaying gets a channel with a positive id, since there is nothing to
    // mark before that; reset disables it again.
    m_favorite->setEnabled(false);
    connect(m_favorite, &FavoriteButton::favoriteToggled, this, &LivePane::toggleNowPlayingFavorite);

    m_guideButton = new IconButton(m_preview);
    m_guideButton->setObjectName(QStringLiteral("LiveGuideButton"));
    m_guideButton->setVariant(IconButton::Bare);
    m_guideButton->setButtonSize(36);
    m_guideButton->setSvgIcon(QStringLiteral(":/icons/calendar-days.svg"), 22);
    connect(m_guideButton, &QPushButton::clicked, this, &LivePane::openNowPlayingGuide);

    m_sleepButton = new IconButton(m_preview);
    m_sleepButton->setObjectName(QStringLiteral("LiveSleepButton"));
    m_sleepButton->setVariant(IconButton::Bare);
    m_sleepButton->setButtonSize(36);
    connect(m_sleepButton, &QPushButton::clicked, this, [this] {
        qCInfo(logger::lcUi()).noquote() << QStringLiteral("sleep timer menu opened");
        SleepTimerMenu::popupAbove(m_sleepButton);
    });
    app::SleepTimer *sleep = app::SleepTimer::instance();
    connect(sleep, &app::SleepTimer::changed, this, &LivePane::refreshSleepButton);
    connect(sleep, &app::SleepTimer::fired, this, &LivePane::onSleepTimerFired);
    refreshSleepButton();

    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(8);
    buttons->addStretch();
    buttons->addWidget(m_favorite);
    buttons->addWidget(m_guideButton);
    buttons->addWidget(m_sleepButton);
    buttons->addStretch();

    auto *badgeRow = new player::PlaybackBadgeRow(m_preview);
    badgeRow->setPlayer(m_player);
    m_badgeRow = badgeRow;
    m_divider = new GradientDivider(m_preview);

    preview->addWidget(m_player, 0, Qt::AlignTop);
    preview->addLayout(header);
    preview->addWidget(m_strip);
    preview->addStretch(1);
    preview->addWidget(m_badgeRow);
    preview->addWidget(m_divider);
    preview->addLayout(buttons);
    root->addWidget(m_preview, 4);

    updateGuideButton();
    // During construction the layout has not given the preview its size yet. The first fit
    // therefore waits for the next turn of the event loop; later ones follow resize events.
    QTimer::singleShot(0, this, &LivePane::fitInlinePlayer);
}

void LivePane::setClock(std::function<qint64()> nowUtc)
{
    // The function is copied here and moved only in the next statement. The other way round,
    // m_nowUtc would be left without a usable clock.
    m_nowUtc = nowUtc;
    m_delegate->setClock(std::move(nowUtc));
}

qint64 LivePane::nowUtc() const { return m_nowUtc ? m_nowUtc() : QDateTime::currentSecsSinceEpoch(); }

// The moment being watched, as against the moment it is: a replay's position when the player
// reports one above 0, else the present. The strip follows this value, while the guide button and
// the rows use nowUtc.
qint64 LivePane::playPointUtc() const
{
    const qint64 archive = m_player ? m_player->playPointUtc() : 0;
    return archive > 0 ? archive : nowUtc();
}

QString LivePane::filterText() const { return m_searchText.trimmed(); }

int LivePane::columnWidthFor(int paneWidth)
{
    // Adds one pixel for every 10 of pane width above 880, up to 50. A pane of 880 or less gives
    // 308, one of 1130 gives 308 + 250 * 50 / 500 = 333, and from 1380 on it stays at 358.
    return kColumnWidth + std::clamp((paneWidth - 880) * 50 / 500, 0, 50);
}

void LivePane::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Fits with the preview's width as it is now. If the column's new width then changes the
    // preview, its own resize event comes through eventFilter and fits the player once more.
    fitInlinePlayer();
    m_column->setFixedWidth(columnWidthFor(width()));
}

void LivePane::refitInlinePlayer() { fitInlinePlayer(); }

// Gives the player a fixed 16:9 size from the preview's width, within the height the other widgets
// leave free. A preview 960 wide asks for 960 * 9 / 16 = 540; if only 500 remain and the limits
// allow it, the player becomes 960 by 500. The width is never cut to match, so the area can be
// wider than 16:9.
void LivePane::fitInlinePlayer()
{
    if (!m_player || !m_preview)
        return;
    const int w = m_preview->width();
    const int h = m_preview->height();
    // Before the first layout the width can be 0, and a size derived from it would be meaningless.
    // An unknown height is tolerated: kPlayerMaxHeight is then the only upper bound.
    if (w < 1)
        return;
    int maxHeight = kPlayerMaxHeight;
    if (h >= 1) {
        // 54: the strip at full height, shown or not; 96: the column's margins and spacings.
        const int others = m_badgeRow->minimumHeight() + m_divider->minimumHeight()
                         + std::max(m_favorite->sizeHint().height(), m_guideButton->minimumHeight())
                         + m_title->sizeHint().height() + EpgNowNextStrip::fullHeight() + 96;
        maxHeight = std::min(std::max(h - others, kPlayerMinHeight), kPlayerMaxHeight);
    }
    const int width = std::max(w, kPlayerMinWidth);
    const int height = std::min(std::max(width * 9 / 16, kPlayerMinHeight), maxHeight);
    // A new fixed size makes the layout run again, which can bring another resize event back here.
    // Comparing first ends that circle as soon as the size has settled.
    if (m_player->size() != QSize(width, height))
        m_player->setFixedSize(width, height);
}

void LivePane::setGuideTimeShift(int shiftHours, int tzOffsetMinutes)
{
    m_strip->setTimeShift(shiftHours, tzOffsetMinutes);
    updateNowNextStrip();
}

void LivePane::setPlaylistContext(const QString &publicId, bool xtream)
{
    m_publicId = publicId;
    m_xtream = xtream;
}

// Moves the pane to another guide, or to none. The connection to the former guide is cut before
// the null check, so passing null also stops its updates.
void LivePane::setGuide(const guide::EpgManager *guide)
{
    m_onAir.setGuide(guide);
    disconnect(m_guideChanged);
    if (!guide)
        return;
    m_guideChanged = connect(guide, &guide::EpgManager::onAirChanged, this, [this] {
        // The check keeps refreshRowEpg from being called on an empty list, where it would stop
        // the guide timer. The strip and the button concern the playing channel and are updated
        // either way.
        if (m_list->count() > 0)
            refreshRowEpg();
        updateNowNextStrip();
        updateGuideButton();
    });
}

void LivePane::setShowEpgOnCards(bool show)
{
    if (show == m_showEpg)
        return;
    m_showEpg = show;
    refreshRowEpg();
}

bool LivePane::isShowingEmptyState() const { return m_stack->currentIndex() == 1; }

// Keeps the category first, because later searches, sort changes and refreshPlayingRow branch on
// m_category. Id -1 stands for all channels and is paged; any other category is read in one go on
// this thread, with paging switched off so that scrolling asks for nothing more.
void LivePane::showCategory(const storage::CategoryRow &row)
{
    m_category = row;
    if (row.id == -1) {
        loadAllChannels();
        return;
    }
    m_paging = false;
    setRows(m_db ? m_db->contentFor(row.id, QStringLiteral("live"), m_sort, 0, -1) : QList<storage::ContentRow>());
}

// Lists a category's rows through the current search. It is also the way a new search is applied
// to a category, with the rows kept from the last read and no store access.
void LivePane::setRows(const QList<storage::ContentRow> &rows)
{
    // onSearchTextChanged passes m_categoryRows itself, so rows may be a reference to this very
    // member. resetChannelList must therefore leave m_categoryRows alone, or the rows would vanish
    // before they are filtered below.
    m_categoryRows = rows;
    resetChannelList();
    setChannelCount(int(rows.size()));
    const QString filter = filterText();
    // Asked before the rows are queued: when the programmes are there at once, the first batch is
    // created with them. When they come later, applyNowProgrammes adds them to the rows already
    // listed.
    refreshNowProgrammes();
    QList<storage::ContentRow> matching;
    if (filter.isEmpty()) {
        matching = rows;
    } else {
        for (const storage::ContentRow &row : rows)
            if (nameMatches(row, filter))
                matching.append(row);
    }
    queueRows(matching);
    // resetChannelList leaves painting switched off, and queueRows switches it on again only if it
    // appends something. Without this line a search with no match would leave the list frozen.
    m_list->setUpdatesEnabled(true);
    if (m_showEpg && !m_guideTimer.isActive())
        m_guideTimer.start();
    updateNowNextStrip();
    refreshPlayingRow();
}

// An empty list shows its first screen at once; everything else waits for
// the fill, so no turn appends more than its budget.
void LivePane::queueRows(const QList<storage::ContentRow> &rows)
{
    // The first batch goes in directly only if nothing is listed or waiting, as otherwise new rows
    // would overtake older ones. With a batch of 50, for example, 300 rows for an empty list give
    // 50 now and 250 for the fill; the same rows for a filled list all wait.
    const qsizetype now =
        m_list->count() == 0 && m_pending.isEmpty() ? std::min<qsizetype>(kFirstBatch, rows.size()) : 0;
    if (now > 0) {
        reloadFavoriteKeys();
        m_list->setUpdatesEnabled(false);
        for (qsizetype i = 0; i < now; ++i)
            appendChannelRow(rows.at(i));
        m_list->setUpdatesEnabled(true);
    }
    if (now < rows.size())
        m_pending.append(rows.mid(now));
    if (!m_pending.isEmpty() && !m_fillTimer.isActive())
        m_fillTimer.start();
}

// A steadily rising clock for the time budgets of fillPendingRows and freeRetiredRows, which use
// differences only, so its starting point is irrelevant. m_fillClock, when set, replaces it.
qint64 LivePane::fillNowNs() const
{
    if (m_fillClock)
        return m_fillClock();
    static const QElapsedTimer started = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return started.nsecsElapsed();
}

// One tick of the fill: appends waiting rows until the budget is used up, and stops the timer once
// none are left. Favourites are read anew at each tick, so rows added late show the current marks.
void LivePane::fillPendingRows()
{
    if (m_pending.isEmpty()) {
        m_fillTimer.stop();
        return;
    }
    reloadFavoriteKeys();
    m_list->setUpdatesEnabled(false);
    constexpr qint64 budgetNs = qint64(kFillBudgetMs) * 1000000;
    const qint64 start = fillNowNs();
    qsizetype taken = 0;
    // The test comes after the append, so a tick lists at least one row even if the budget is
    // already spent, and the fill cannot stall. m_pending is shortened once after the loop, not
    // for every row.
    do
        appendChannelRow(m_pending.at(taken++));
    while (taken < m_pending.size() && fillNowNs() - start < budgetNs);
    m_pending.remove(0, taken);
    m_list->setUpdatesEnabled(true);
    if (m_pending.isEmpty()) {
        m_fillTimer.stop();
        refreshPlayingRow();
    }
}

void LivePane::dropListRead()
{
    // Both reader callbacks hold the ticket they were started with, so raising it makes answers
    // still on their way come to nothing. The flags are cleared here because those dropped
    // callbacks return before clearing them.
    ++m_listTicket;
    m_searching = false;
    m_pageReading = false;
    m_firstPageReading = false;
    m_revealWhenListed = 0;
    m_readerPages.reset(); // keys of the listing as it was
}

// Empties the list and everything that refers to its rows: reads under way, waiting rows, search
// matches, logo waiters, hover and playing mark. It leaves painting off, so a caller has to call
// setUpdatesEnabled(true) afterwards, as setRows, beginAllChannels and clearChannelList do.
void LivePane::resetChannelList()
{
    dropListRead();
    m_fillTimer.stop();
    m_guideTimer.stop();
    m_pending.clear();
    dropMatches();
    // The tables hold bare pointers to list items. They have to be dropped in the same turn as the
    // items, or onLogoReady would later look up rows that no longer exist.
    dropLogoWaiters();
    emptyList();
    // This has to follow emptyList, which may have put a new widget into m_list; set earlier, it
    // would act on the list that was taken away.
    m_list->setUpdatesEnabled(false);
    m_list->verticalScrollBar()->setValue(0);
    m_shown.clear();
    m_delegate->setHoveredRow(-1);
    m_delegate->clearPlayingState();
}

// Deleting tens of thousands of rows at once holds the thread for tens of
// ms: a long list goes out of sight whole, a fresh one takes its place, and
// the old rows are freed over later turns.
void LivePane::emptyList()
{
    if (m_list->count() <= kClearInPlaceRows) {
        m_list->clear();
        return;
    }
    pane_chrome::GutterListWidget *old = m_list;
    const bool current = m_stack->currentWidget() == old;
    // The old list is cut off completely: the scroll bar is a sender of its own, so it needs a
    // separate disconnect. Otherwise the shrinking list would still call onListScrolled while its
    // rows are being freed.
    disconnect(old, nullptr, this, nullptr);
    disconnect(old->verticalScrollBar(), nullptr, this, nullptr);
    old->viewport()->removeEventFilter(this);
    old->hide();
    // A view never runs without a delegate, even out of sight.
    old->setItemDelegate(new QStyledItemDelegate(old));
    m_list = makeChannelList();
    // The delegate was created as a child of the first list. Without a new parent it would be
    // deleted together with the old list, although the new one paints with it.
    m_delegate->setParent(m_list);
    m_delegate->setView(m_list);
    m_list->setItemDelegate(m_delegate);
    // The new list goes in at the old one's index before that is removed, which keeps list and
    // empty state at 0 and 1. Removing a widget from the stack does not delete it; freeRetiredRows
    // does so later.
    m_stack->insertWidget(m_stack->indexOf(old), m_list);
    m_stack->removeWidget(old);
    if (current)
        m_stack->setCurrentWidget(m_list);
    m_retired.append(old);
    if (!m_freeTimer.isActive())
        m_freeTimer.start();
}

void LivePane::dropLogoWaiters()
{
    // With more than one table the set is large enough to be freed in portions, so it moves to
    // m_retiredWaiters. A single table, limited to kWaiterTableRows rows, is cleared on the spot.
    if (m_logoWaiters.size() > 1) {
        m_retiredWaiters.append(std::move(m_logoWaiters));
        if (!m_freeTimer.isActive())
            m_freeTimer.start();
    }
    m_logoWaiters.clear();
    m_lastTableRows = 0;
}

int LivePane::retiredRowCount() const
{
    int rows = 0;
    // The lists are held by guarded pointers: as children of the stack they may be deleted with
    // it, and then count as no rows.
    for (const QPointer<QListWidget> &list : m_retired)
        if (list)
            rows += list->count();
    return rows;
}

// The logo tables and the rows of the lists put out of sight, freed a table
// or a slice from the end at a time until the turn's budget is spent.
void LivePane::freeRetiredRows()
{
    constexpr qint64 budgetNs = qint64(kFreeBudgetMs) * 1000000;
    const qint64 start = fillNowNs();
    while (!m_retiredWaiters.isEmpty() || !m_retired.isEmpty()) {
        // One step frees a whole logo table or one slice of rows, tables first. The time is
        // checked after such a step, so each turn makes progress; removing an already empty list
        // skips the check because it costs little.
        if (!m_retiredWaiters.isEmpty()) {
            m_retiredWaiters.removeLast();
        } else if (QListWidget *old = m_retired.constFirst(); !old || old->count() == 0) {
            delete old;
            m_retired.removeFirst();
            continue;
        } else {
            const int n = old->count();
            const int slice = std::min(n, kFreeSlice);
            // Rows are taken from the end, so none behind them have to move up. With 1000 rows and
            // a slice of 300, the steps remove rows 700 to 999, then 400 to 699, then 100 to 399,
            // and finally the remaining 100.
            old->model()->removeRows(n - slice, slice);
        }
        if (fillNowNs() - start >= budgetNs)
            break;
    }
    // The allocator keeps small freed blocks aside and merges them all at its
    // next large request: made here, each turn pays for its own slices, not
    // one later turn for tens of thousands of rows.
#ifdef __GLIBC__
    void *volatile request = std::malloc(kMergeRequestBytes); // volatile: not optimised away
    std::free(request);
#endif
    if (m_retired.isEmpty() && m_retiredWaiters.isEmpty())
        m_freeTimer.stop();
}

namespace {

// What a search brings back from the reader in one answer: the count of all live channels, which
// the search field shows, and the matching rows. total is therefore usually larger than
// rows.size().
struct AllChannelMatches {
    int total = 0;
    QList<storage::ContentRow> rows;
};

// Every match of the store's search, in the pane's order: its own, or by name
// (stable, so equal names keep the search's order).
QList<storage::ContentRow> allChannelMatches(const storage::PlaylistDb &db, const QString &filter, int sort)
{
    QList<storage::ContentRow> matches = db.searchContent(filter, QStringLiteral("live"), 0);
    if (sort == 5 || sort == 6) {
        const bool ascending = sort == 5;
        std::stable_sort(matches.begin(), matches.end(),
                         [ascending](const storage::ContentRow &a, const storage::ContentRow &b) {
                             const int c = QString::compare(a.name, b.name, Qt::CaseInsensitive);
                             // Equal names give false in both directions, as a sort comparison
                             // must; reversing an ascending result instead would also reverse the
                             // order among equal names.
                             return ascending ? c < 0 : c > 0;
                         });
    }
    return matches;
}

} // namespace

// The pager that reads All Channels' pages on the reader's connection;
// made and used on the reader thread only.
struct LivePane::ReaderPages {
    std::unique_ptr<storage::ListingPager> pager;
};

// Lists all live channels, or those that match the search. Either way the reader is tried first
// and this thread does the work if it is not usable. keepRows matters for a search only: true
// leaves the present rows visible until the matches come, false clears them at once.
void LivePane::loadAllChannels(bool keepRows)
{
    if (!m_db)
        return;
    const QString filter = filterText();
    if (filter.isEmpty()) {
        dropListRead(); // a search or a page still out is not wanted any more
        if (readFirstPageOnReader())
            return;
        beginAllChannels(m_db->contentCountFor(-1, QStringLiteral("live")));
        // loadNextChannelPage returns at once while m_paging is off. With m_allLoaded at 0 it
        // reads this first page on the current thread.
        m_paging = true;
        loadNextChannelPage(kPageSize);
        finishAllChannels();
        return;
    }
    // Another listing's rows do not stay while the matches are read.
    if (!keepRows)
        clearChannelList();
    // The ticket has to be raised before it is passed on in the next call; the other way round,
    // the new search would discard its own answer.
    dropListRead(); // a search still out is not wanted any more
    // Filtering only the pages read so far would miss every match further
    // down the list: the store's search answers, off this thread when it can.
    if (searchAllChannelsOnReader(filter, m_listTicket))
        return;
    const int total = m_db->contentCountFor(-1, QStringLiteral("live"));
    listAllChannelMatches(total, allChannelMatches(*m_db, filter, m_sort));
}

// The common end of every all-channels listing. The guide timer is started even with programmes on
// rows switched off; its tick then just repaints and updates the strip.
void LivePane::finishAllChannels()
{
    m_list->setUpdatesEnabled(true);
    updateNowNextStrip();
    m_guideTimer.start();
}

namespace {

// The count and first rows of the listing, taken together so that the page limits fit the rows.
struct AllChannelsFirstPage {
    int total = 0;
    QList<storage::ContentRow> rows;
};

} // namespace

// The count and the first page in one read of the reader: the rows shown
// meanwhile (or the empty list) stay, still and unpaged, until they come.
bool LivePane::readFirstPageOnReader()
{
    // Returning false means nothing has been started and no state has changed, so the caller can
    // go on to read by itself.
    storage::StoreReader *reader = m_db->reader();
    if (!reader || !reader->isUsable())
        return false;
    watchReader(reader);
    // The waiting rows belong to the listing that is about to be replaced. Filling and paging
    // stop, so that the old list does not grow while the new first page is being read.
    m_fillTimer.stop();
    m_pending.clear();
    m_paging = false;
    m_pageReading = true;
    m_firstPageReading = true;
    // The pager that reads the first page reads the later ones on from its keys.
    auto pages = std::make_shared<ReaderPages>();
    m_readerPages = pages;
    reader->read<AllChannelsFirstPage>(
        this,
        [pages, sort = m_sort](const storage::PlaylistDb &db) {
            AllChannelsFirstPage first;
            first.total = db.contentCountFor(-1, QStringLiteral("live"));
            if (first.total > 0) {
                pages->pager = std::make_unique<storage::ListingPager>(&db, -1, QStringLiteral("live"), sort, first.total);
                first.rows = pages->pager->page(0, std::min(int(kPageSize), first.total));
            }
            return first;
        },
        [this, ticket = m_listTicket, pages](std::optional<AllChannelsFirstPage> first) {
            if (ticket != m_listTicket) // another listing, order or key since
                return;
            // Saved in a local before anything else: both branches below end up in dropListRead,
            // which sets m_revealWhenListed back to 0.
            const int reveal = m_revealWhenListed;
            m_pageReading = false;
            m_firstPageReading = false;
            if (!first) { // the reader could not open: read here instead
                loadAllChannels();
            } else {
                beginAllChannels(first->total);
                // beginAllChannels has just released m_readerPages through resetChannelList.
                // Putting the same object back lets readPageOnReader go on with the pager that
                // read page one.
                m_readerPages = pages;
                m_paging = true;
                if (first->total > 0)
                    listChannelPage(first->rows);
                finishAllChannels();
            }
            if (reveal > 0)
                revealChannel(reveal);
        });
    return true;
}

// Starts an all-channels listing of total rows with nothing loaded yet. m_categoryRows is emptied
// so that refreshPlayingRow looks at the rows really listed and not at a former category.
void LivePane::beginAllChannels(int total)
{
    resetChannelList();
    m_list->setUpdatesEnabled(true);
    m_categoryRows.clear();
    m_allTotal = total;
    m_allLoaded = 0;
    m_allPager.reset(); // keys of the listing as it was
    dropMatches();
    setChannelCount(m_allTotal);
    refreshNowProgrammes();
}

// The rows shown meanwhile stay until the matches replace them, so typing
// does not blank the list at every key; they page no further.
bool LivePane::searchAllChannelsOnReader(const QString &filter, quint64 ticket)
{
    storage::StoreReader *reader = m_db->reader();
    if (!reader || !reader->isUsable())
        return false;
    watchReader(reader);
    // Paging stops here because the visible rows belong to the former listing; a scroll during the
    // search would otherwise append unfiltered channels to them. listAllChannelMatches switches it
    // on again.
    m_searching = true;
    m_paging = false;
    const int sort = m_sort;
    reader->read<AllChannelMatches>(
        this,
        [filter, sort](const storage::PlaylistDb &db) {
            return AllChannelMatches{db.contentCountFor(-1, QStringLiteral("live")), allChannelMatches(db, filter, sort)};
        },
        [this, ticket](std::optional<AllChannelMatches> answer) {
            if (ticket != m_listTicket) // another key, order or listing since
                return;
            m_searching = false;
            if (!answer) { // the reader could not open: read here instead
                loadAllChannels();
                return;
            }
            listAllChannelMatches(answer->total, std::move(answer->rows));
        });
    return true;
}

void LivePane::listAllChannelMatches(int total, QList<storage::ContentRow> matches)
{
    beginAllChannels(total);
    // The matches are kept whole and handed out page by page, as if they came from the store. As
    // long as m_matches is set, hasMoreToPage and loadNextChannelPage work from it and not from
    // m_allLoaded.
    m_matches = std::make_shared<const QList<storage::ContentRow>>(std::move(matches));
    m_paging = true;
    listNextMatches(kPageSize);
    finishAllChannels();
}

// Queues the next part of the matches. With 2500 matches and a page size of 1000, three calls
// queue 1000, 1000 and 500, and the third switches paging off. Without any match nothing is queued
// and paging ends at once.
void LivePane::listNextMatches(int pageSize)
{
    const qsizetype count = std::min<qsizetype>(pageSize, m_matches->size() - m_matchesListed);
    if (count > 0) {
        queueRows(m_matches->mid(m_matchesListed, count));
        m_matchesListed += int(count);
    }
    if (m_matchesListed >= m_matches->size())
        m_paging = false;
    refreshPlayingRow();
}

// Tens of thousands of rows take longer to free than a turn may last: the
// pool lets go of the last reference.
void LivePane::dropMatches()
{
    m_matchesListed = 0;
    if (!m_matches)
        return;
    // The pointer moves into the task, so this thread no longer holds the rows when it goes on. A
    // list of at most one page is small enough to be released right here.
    if (m_matches->size() > kPageSize)
        QThreadPool::globalInstance()->start([matches = std::move(m_matches)]() mutable { matches.reset(); });
    m_matches.reset();
}

bool LivePane::hasMoreToPage() const
{
    return m_matches ? m_matchesListed < m_matches->size() : m_allLoaded < m_allTotal;
}

// A store closed under a read takes its answer along.
void LivePane::watchReader(QObject *reader)
{
    // Repeated reads come here with the same reader, and returning early keeps a single connection
    // to it.
    if (m_watchedReader == reader)
        return;
    m_watchedReader = reader;
    // The callbacks of a destroyed reader do not come, so what they would have cleared is cleared
    // here. If m_pageReading stayed on, loadNextChannelPage would refuse every further page.
    connect(reader, &QObject::destroyed, this, [this] {
        m_searching = false;
        m_pageReading = false;
        m_firstPageReading = false;
        m_revealWhenListed = 0;
        m_readerPages.reset();
        // Its on-air read never answers either.
        ++m_onAirTicket;
        m_readingOnAir = false;
    });
}

void LivePane::loadNextChannelPage(int pageSize)
{
    // One page at a time: the next is asked once this one is listed, so the
    // pages meet without a gap or a repeat.
    if (!m_paging || !m_db || !hasMoreToPage() || !m_pending.isEmpty() || m_pageReading)
        return;
    if (m_matches) {
        listNextMatches(pageSize);
        return;
    }
    // The last page is cut to what is left: with 2300 channels, 2000 of them loaded and a page
    // size of 1000, it asks for 300.
    const int count = std::min(pageSize, m_allTotal - m_allLoaded);
    // The first page here, so the list shows at once; the later ones off this thread.
    if (m_allLoaded > 0 && readPageOnReader(m_allLoaded, count))
        return;
    // The pager is made on first use and then kept, as it carries its position from page to page.
    // It is bound to this order and total, which is why beginAllChannels drops it.
    if (!m_allPager)
        m_allPager = std::make_shared<storage::ListingPager>(m_db, -1, QStringLiteral("live"), m_sort, m_allTotal);
    listChannelPage(m_allPager->page(m_allLoaded, count));
}

bool LivePane::readPageOnReader(int offset, int count)
{
    storage::StoreReader *reader = m_db->reader();
    if (!reader || !reader->isUsable())
        return false;
    watchReader(reader);
    // There is no object yet if the first page was read on this thread. Only the holder is made
    // here; the pager inside is created by the job, on the reader's own database.
    if (!m_readerPages)
        m_readerPages = std::make_shared<ReaderPages>();
    m_pageReading = true;
    reader->read<QList<storage::ContentRow>>(
        this,
        [pages = m_readerPages, sort = m_sort, total = m_allTotal, offset, count](const storage::PlaylistDb &db) {
            if (!pages->pager)
                pages->pager = std::make_unique<storage::ListingPager>(&db, -1, QStringLiteral("live"), sort, total);
            return pages->pager->page(offset, count);
        },
        [this, ticket = m_listTicket, count](std::optional<QList<storage::ContentRow>> rows) {
            if (ticket != m_listTicket) // reloaded since
                return;
            // Cleared before the fallback below, because loadNextChannelPage returns at once while
            // a page counts as being read.
            m_pageReading = false;
            if (!rows) { // the reader could not open: read here instead
                loadNextChannelPage(count);
                return;
            }
            listChannelPage(*rows);
        });
    return true;
}

void LivePane::listChannelPage(const QList<storage::ContentRow> &rows)
{
    // An empty page ends the paging even if m_allLoaded has not reached m_allTotal, for instance
    // when channels have gone since they were counted. Otherwise every scroll near the end would
    // ask for the same page again.
    if (rows.isEmpty()) {
        m_paging = false;
        return;
    }
    // Counts rows as loaded when they are queued, before they are visible. It is the offset of the
    // next page, so it must match the rows received and not the number asked for.
    m_allLoaded += int(rows.size());
    queueRows(rows);
    refreshPlayingRow();
}

// A move while a page is still read or listed asks nothing; the next move does.
void LivePane::onListScrolled()
{
    const QScrollBar *bar = m_list->verticalScrollBar();
    // A maximum of 0 means that everything fits without scrolling; it is also excluded because the
    // next line divides by it.
    if (!m_paging || !m_pending.isEmpty() || m_pageReading || bar->maximum() <= 0 || !hasMoreToPage())
        return;
    // The next page is asked for in the last 15 percent of the way: with a maximum of 2000, from
    // position 1700 on.
    if (double(bar->value()) / double(bar->maximum()) >= 0.85)
        loadNextChannelPage(kPageSize);
}

void LivePane::onSearchTextChanged(const QString &text)
{
    // The text is kept as typed, and filterText trims it when it is used, so a search of blanks
    // alone counts as empty.
    m_searchText = text;
    if (m_category.id == -1)
        loadAllChannels(true);
    else
        setRows(m_categoryRows);
}

void LivePane::cycleSort()
{
    // Steps through 0, 5, 6 and back to 0. updateSortButton shows 5 as A-Z and 6 as Z-A; 0 is the
    // order without a name sort. Any other value leads to 5.
    m_sort = m_sort == 5 ? 6 : m_sort == 6 ? 0 : 5;
    updateSortButton();
    if (!m_db)
        return;
    if (m_category.id == -1)
        loadAllChannels(true);
    else if (m_category.id > 0)
        setRows(m_db->contentFor(m_category.id, QStringLiteral("live"), m_sort, 0, -1));
}

void LivePane::updateSortButton()
{
    if (m_sort == 5) {
        m_search->setSortState(1);
        m_search->setSortToolTip(tr("Sort A-Z"));
    } else if (m_sort == 6) {
        m_search->setSortState(2);
        m_search->setSortToolTip(tr("Sort Z-A"));
    } else {
        m_search->setSortState(0);
        m_search->setSortToolTip(tr("Sort"));
    }
}

// Creates the item for one channel and adds the same row to m_shown, which the click, menu and
// reveal handlers search. reloadFavoriteKeys has to run before a batch, since the marks come from
// m_favoriteKeys and not from the store.
void LivePane::appendChannelRow(const storage::ContentRow &row)
{
    // Plain text: the item shows the name as given, never as markup.
    auto *item = new QListWidgetItem(row.name);
    const auto found = m_showEpg && !row.epgChannelId.isEmpty() ? m_nowProgrammes.constFind(row.epgChannelId)
                                                                 : m_nowProgrammes.constEnd();
    LiveChannelDelegate::fillRowData(item, row, m_favoriteKeys.contains(row.xtreamId),
                                     found != m_nowProgrammes.constEnd() ? &*found : nullptr);
    m_list->addItem(item);
    m_shown.append(row);
    if (row.iconUrl.isEmpty() || !m_logos.cached)
        return;
    // The delegate keeps the scaled copy; the item only holds the image until
    // its first paint took it.
    const QImage image = m_logos.cached(row.iconUrl);
    if (image.isNull()) {
        // Waiting items are spread over tables of at most kWaiterTableRows rows, so that each can
        // be freed quickly. The first waiter for an address in a table starts the fetch and later
        // ones in that table just join it; the same address in a newer table is fetched again.
        if (m_logoWaiters.isEmpty() || m_lastTableRows >= kWaiterTableRows) {
            m_logoWaiters.append(LogoWaiters());
            m_lastTableRows = 0;
        }
        QList<QListWidgetItem *> &waiting = m_logoWaiters.last()[row.iconUrl];
        waiting.append(item);
        ++m_lastTableRows;
        if (waiting.size() == 1 && m_logos.fetch)
            m_logos.fetch(row.iconUrl);
    } else {
        item->setData(LiveChannelDelegate::LogoImageRole, image);
    }
}

void LivePane::onLogoReady(const QString &url, const QImage &image)
{
    // An address may wait in several tables, so all of them are asked. The entries are taken out
    // even if the image is null: those rows stay without a logo, and only a row added later asks
    // again.
    QList<QListWidgetItem *> waiting;
    for (LogoWaiters &table : m_logoWaiters)
        waiting += table.take(url);
    if (image.isNull())
        return;
    // The item is checked against the current list before it gets the image; row gives -1 for one
    // that is not in it.
    for (QListWidgetItem *item : waiting)
        if (m_list->row(item) >= 0)
            item->setData(LiveChannelDelegate::LogoImageRole, image);
}

void LivePane::refreshNowProgrammes()
{
    if (m_showEpg && m_db) {
        readProgrammesOnAir();
        return;
    }
    ++m_onAirTicket; // a read still out is not wanted any more
    m_readingOnAir = false;
    m_nowProgrammes.clear();
}

// Outside the guide's kept window the store's reader answers later: the rows
// are shown first and get their programmes when the answer comes.
void LivePane::readProgrammesOnAir()
{
    const quint64 ticket = ++m_onAirTicket;
    // The flag and the new ticket are set before the call, because the answer may come while it is
    // still running. Set afterwards, the flag would stay on after such an answer.
    m_readingOnAir = true;
    const bool atOnce = m_onAir.currentForAllChannels(
        nowUtc(), this, [this, ticket](QHash<QString, storage::EpgProgrammeRow> programmes) {
            if (ticket != m_onAirTicket)
                return;
            m_readingOnAir = false;
            m_nowProgrammes = std::move(programmes);
            applyNowProgrammes();
        });
    if (!atOnce)
        qCDebug(logger::lcEpg()).noquote()
            << QStringLiteral("on-air read off the GUI thread rows=%1").arg(m_list->count());
}

void LivePane::applyNowProgrammes()
{
    if (m_list->count() == 0)
        return;
    // Goes through listed rows only. Those still in m_pending get their programme from
    // m_nowProgrammes when appendChannelRow creates them.
    for (int i = 0; i < m_list->count(); ++i) {
        QListWidgetItem *item = m_list->item(i);
        const auto found = m_nowProgrammes.constFind(item->data(LiveChannelDelegate::EpgChannelIdRole).toString());
        LiveChannelDelegate::setProgrammeRoles(item, found != m_nowProgrammes.constEnd() ? &*found : nullptr);
    }
    m_list->viewport()->update();
}

// Brings the rows in line with m_showEpg. When it is on, the programmes are read again and the
// timer keeps running; when it is off, a read under way is dropped, the programmes are taken off
// the rows and the timer stops. An empty list needs no timer either.
void LivePane::refreshRowEpg()
{
    if (!m_db)
        return;
    if (m_list->count() == 0) {
        m_guideTimer.stop();
        return;
    }
    if (m_showEpg) {
        readProgrammesOnAir();
        if (!m_guideTimer.isActive())
            m_guideTimer.start();
        return;
    }
    // Without a new ticket, an answer still on its way would put the programmes back on the rows
    // just cleared.
    ++m_onAirTicket;
    m_readingOnAir = false;
    for (int i = 0; i < m_list->count(); ++i)
        LiveChannelDelegate::setProgrammeRoles(m_list->item(i), nullptr);
    m_list->viewport()->update();
    m_guideTimer.stop();
}

void LivePane::onGuideTick()
{
    const qint64 now = nowUtc();
    for (int i = 0; i < m_list->count(); ++i) {
        const qint64 stop = m_list->item(i)->data(LiveChannelDelegate::NowStopRole).toLongLong();
        // A stop of 0 means that no end is known and is skipped. A programme ending at 1000 counts
        // as over when now is 1000. The first one found is enough, since a single read renews all
        // rows; if none has ended, a repaint moves the progress bars on.
        if (stop > 0 && now >= stop) {
            refreshRowEpg();
            updateNowNextStrip();
            return;
        }
    }
    m_list->viewport()->update();
    updateNowNextStrip();
}

void LivePane::refreshFavoriteState()
{
    if (!m_db)
        return;
    // One read of all favourites serves every listed row and the button, instead of a query for
    // each channel. Waiting rows need nothing here, as the keys are read again before each batch.
    const QSet<int> keys = m_db->favoriteKeys(QStringLiteral("live"));
    for (int i = 0; i < m_list->count(); ++i) {
        QListWidgetItem *item = m_list->item(i);
        item->setData(LiveChannelDelegate::FavoriteRole,
                      keys.contains(item->data(LiveChannelDelegate::XtreamIdRole).toInt()));
    }
    m_list->viewport()->update();
    if (m_favorite && m_nowPlaying.xtreamId > 0)
        m_favorite->setFavorite(keys.contains(m_nowPlaying.xtreamId));
}

void LivePane::refreshEpg()
{
    ++m_epgRefreshes;
    refreshRowEpg();
    updateNowNextStrip();
    updateGuideButton();
    if (m_nowPlaying.id != 0 && m_drawer && m_drawer->isOpen()) {
        markReplayInDrawer();
        m_drawer->openForChannel(m_nowPlaying);
    }
}

void LivePane::reloadFavoriteKeys()
{
    m_favoriteKeys = m_db ? m_db->favoriteKeys(QStringLiteral("live")) : QSet<int>();
}

void LivePane::openChannel(QListWidgetItem *item)
{
    if (!item)
        return;
    const int rowId = item->data(LiveChannelDelegate::RowIdRole).toInt();
    // The item carries only the row's id, and the full record comes from m_shown. Searching by id
    // avoids relying on list position and record position being the same.
    const auto found = std::find_if(m_shown.cbegin(), m_shown.cend(),
                                    [rowId](const storage::ContentRow &row) { return row.id == rowId; });
    if (found == m_shown.cend())
        return;
    // A copy, because found points into m_shown, and the signal goes out one turn later, when that
    // list may already have been replaced. The delay also lets the view finish handling the click
    // before any receiver acts.
    const storage::ContentRow row = *found;
    qCInfo(logger::lcPlayer()).noquote() << QStringLiteral("channel opened name=\"%1\"").arg(row.name);
    setNowPlaying(row);
    QTimer::singleShot(0, this, [this, row] { emit contentSelected(row); });
}

int LivePane::rowStateFor(int playerState)
{
    switch (playerState) {
    case player::Player::Connecting: return LiveChannelDelegate::Connecting;
    case player::Player::Playing: return LiveChannelDelegate::Playing;
    case player::Player::Paused: return LiveChannelDelegate::Paused;
    case player::Player::Buffering: return LiveChannelDelegate::Buffering;
    case player::Player::Stopped:
    case player::Player::Ended: return LiveChannelDelegate::Stopped;
    case player::Player::Error: return LiveChannelDelegate::Error;
    default: return LiveChannelDelegate::None;
    }
}

QString LivePane::rowStateName(int rowState)
{
    // The order of the names must follow the delegate's row state values, as the state is the
    // index. A value outside 0 to 6, such as 7, is given as "none".
    static const char *const names[] = {"none", "connecting", "playing", "paused", "buffering", "stopped", "error"};
    return QString::fromLatin1(rowState >= 0 && rowState <= 6 ? names[rowState] : names[0]);
}

// Starts ctx in the inline player and makes row the current channel. History starts over with
// every call, so playing the same channel again can bring a new entry.
void LivePane::playInline(const player::PlaybackContext &ctx, const storage::ContentRow &row)
{
    m_played = ctx;
    if (!m_player)
        return;
    // While the stopped mark is set, onPlaybackStateChanged leaves the row alone. It has to go
    // before play is called, or the row would keep showing "stopped" during the new stream.
    m_stoppedMark = false;
    m_historyRecorded = false;
    m_historyTimer.stop();
    if (row.xtreamId > 0) {
        // openChannel has already called setNowPlaying for a chosen row, so this repeats it only
        // when playback starts for a different channel. m_playingId is set before play, so that
        // the states play reports find their row.
        if (row.xtreamId != m_nowPlaying.xtreamId)
            setNowPlaying(row);
        m_playingId = row.xtreamId;
        m_delegate->setPlayingState(m_playingId, LiveChannelDelegate::Connecting);
    }
    m_player->play(ctx);
    updateNowNextStrip(); // the programme at the moment that now plays
    // The focus moves to the pane so that key F works at once, unless the user is typing a search.
    if (!m_search->hasFocus())
        setFocus(Qt::OtherFocusReason);
}

// Makes row the channel that the title, badge, favourite button, guide button, strip and open
// drawer refer to. It starts no playback and leaves m_playingId alone, so the list's playing mark
// does not move yet.
void LivePane::setNowPlaying(const storage::ContentRow &row)
{
    m_nowPlaying = row;
    if (m_favorite && m_db && row.xtreamId > 0) {
        m_favorite->setEnabled(true);
        m_favorite->setFavorite(m_db->isFavorite(row.type, row.xtreamId));
    }
    m_title->setText(row.name);
    m_catchup->setVisible(row.hasArchive);
    updateGuideButton();
    updateNowNextStrip();
    if (m_drawer && m_drawer->isOpen()) {
        markReplayInDrawer();
        m_drawer->openForChannel(row);
    }
}

// The guide marks the programme a replay plays, the one at its moment.
void LivePane::markReplayInDrawer()
{
    if (!m_drawer)
        return;
    const qint64 archive = m_player ? m_player->playPointUtc() : 0;
    const QString guideId = m_nowPlaying.epgChannelId.trimmed();
    qint64 start = 0;
    if (archive > 0 && !guideId.isEmpty() && m_played.kind == storage::MediaKind::Timeshift) {
        // The programme the replay was started with is preferred as long as the moment lies within
        // it, its start included and its stop not. With a programme from 1000 to 4600, moment 4599
        // marks it, while at 4600 the guide is asked what was on. A start of 0 is passed when
        // nothing matches.
        if (m_played.programmeStartUtc > 0 && archive >= m_played.programmeStartUtc
            && archive < m_played.programmeStopUtc)
            start = m_played.programmeStartUtc;
        else if (const guide::NowNext at = m_onAir.nowNextFor(guideId, archive); at.now)
            start = at.now->startUtc;
    }
    m_drawer->setReplayedProgramme(start);
}

void LivePane::onPlaybackStateChanged(player::Player::PlaybackState state)
{
    const bool active = state == player::Player::Connecting || state == player::Player::Playing
                     || state == player::Player::Paused || state == player::Player::Buffering;
    emit playbackActiveChanged(active);
    if (state == player::Player::Playing) {
        // A channel enters the history after playing for a minimum time. Connecting and Buffering
        // leave a running timer alone, so short interruptions do not start it over. A setting of
        // 10 gives 10000 ms; 0 or a negative value is raised to one second.
        if (!m_historyRecorded && !m_historyTimer.isActive()) {
            const int secs = iptv::customize::settingValue(m_publicId, "history_min_secs", kHistoryMinSecsDefault)
                                 .toInt();
            m_historyTimer.start(std::max(secs, 1) * 1000);
        }
    } else if (state != player::Player::Connecting && state != player::Player::Buffering) {
        // A pause or any stop starts the interval over.
        m_historyTimer.stop();
    }
    if (m_playingId < 1 || m_stoppedMark)
        return;
    const int rowState = rowStateFor(state);
    qCDebug(logger::lcPlayer()).noquote()
        << QStringLiteral("row state xtreamId=%1 state=%2").arg(m_playingId).arg(rowStateName(rowState));
    if (rowState == LiveChannelDelegate::Error)
        qCWarning(logger::lcPlayer()).noquote()
            << QStringLiteral("inline preview failed name=\"%1\"").arg(m_nowPlaying.name);
    // A positive state marks the row. None, which is what idle maps to, ends the channel's role as
    // the playing one, so m_playingId is cleared and later states return early above.
    if (rowState > 0) {
        m_delegate->setPlayingState(m_playingId, rowState);
    } else {
        m_delegate->clearPlayingState();
        m_playingId = -1;
    }
    if (m_overlay)
        m_overlay->setPlayingState(rowState);
}

void LivePane::recordHistoryIfDue()
{
    if (m_historyRecorded)
        return;
    if (m_db && (m_nowPlaying.xtreamId > 0 || !m_nowPlaying.url.isEmpty())) {
        // A copy, because the type is set to live for the entry and m_nowPlaying is to keep its
        // own.
        storage::ContentRow row = m_nowPlaying;
        row.type = storage::mediaKindText(storage::MediaKind::Live);
        // Zapping on a full disk is told once, not at every channel.
        iptv::parental::recordWatchHistory(m_db, row, m_publicId, m_xtream, this,
                                           [this](const storage::WriteAnswer &answer) {
                                               if (m_historyRefusals.starts(answer.ok))
                                                   watch_history::reportRefused(answer, this);
                                           });
    }
    // A refused entry is not tried again for this play.
    m_historyRecorded = true;
}

void LivePane::refreshPlayingRow()
{
    if (!m_player || m_playingId < 1)
        return;
    // For a category all its rows are searched, including those still waiting for the fill; the
    // all-channels listing has only the rows shown so far. If the channel is not there, just the
    // mark is removed: m_playingId stays, so the mark returns with the next listing that has it.
    const QList<storage::ContentRow> &rows =
        m_category.id > 0 && !m_categoryRows.isEmpty() ? m_categoryRows : m_shown;
    const bool listed = std::any_of(rows.cbegin(), rows.cend(),
                                    [this](const storage::ContentRow &row) { return row.xtreamId == m_playingId; });
    // The pane's own stop mark takes precedence over the player's state, so the row still reads
    // "stopped" after the list has been rebuilt.
    const int rowState = m_stoppedMark ? int(LiveChannelDelegate::Stopped) : rowStateFor(m_player->state());
    if (listed && rowState > 0)
        m_delegate->setPlayingState(m_playingId, rowState);
    else
        m_delegate->clearPlayingState();
}

void LivePane::openChannelOverlay()
{
    if (!m_player)
        return;
    // The card is made at the first request and then reused as a child of the player. The lock
    // predicate and the clock are handed over just once, at this point.
    if (!m_overlay) {
        m_overlay = new LiveChannelOverlay(m_db, m_player);
        if (m_gated)
            m_overlay->setCategoryLockPredicate(m_gated);
        if (m_nowUtc)
            m_overlay->setClock(m_nowUtc);
        connect(m_overlay, &LiveChannelOverlay::channelActivated, this, &LivePane::onOverlayChannelActivated);
        connect(m_overlay, &LiveChannelOverlay::closed, m_player,
                [player = m_player] { player->setExternalOverlayActive(false); });
    }
    // The same request opens and closes the card. On closing, its closed signal tells the player
    // that no outside overlay is active any more.
    if (m_overlay->isOpen()) {
        m_overlay->dismiss();
        return;
    }
    // The guide's kept table answers the card as it answers the pane; set on
    // every opening, as the pane's source changes with the guide.
    m_overlay->setOnAirSource(m_onAir.allChannelsTable());
    m_player->closeOverlays();
    m_player->setExternalOverlayActive(true);
    m_overlay->open(m_playingId, m_nowPlaying.categoryId, m_nowPlaying.categoryName);
}

void LivePane::onOverlayChannelActivated(const storage::ContentRow &row)
{
    setNowPlaying(row);
    QTimer::singleShot(0, this, [this, row] { emit contentSelected(row); });
}

void LivePane::showChannelMenu(const QPoint &listPos)
{
    if (!m_db)
        return;
    const QListWidgetItem *item = m_list->itemAt(listPos);
    if (!item)
        return;
    const int rowId = item->data(LiveChannelDelegate::RowIdRole).toInt();
    const auto found = std::find_if(m_shown.cbegin(), m_shown.cend(),
                                    [rowId](const storage::ContentRow &row) { return row.id == rowId; });
    if (found == m_shown.cend() || found->xtreamId <= 0)
        return;
    // Copied for the same reason as in openChannel: the menu's actions may run after m_shown has
    // changed.
    const storage::ContentRow row = *found;
    LiveChannelMenuTargets targets;
    targets.owner = this;
    targets.player = m_player;
    targets.db = m_db;
    targets.drawer = m_drawer;
    targets.contentSelected = [this](const storage::ContentRow &r) { emit contentSelected(r); };
    targets.multiScreenRequested = [this](const storage::ContentRow &r) { emit multiScreenRequested(r); };
    targets.streamInfoRequested = [this](const storage::ContentRow &r) { emit streamInfoRequested(r); };
    targets.favoritesChanged = [this] { emit favoritesChanged(); };
    live_channel_menu::show(m_list, listPos, row,
                            live_channel_menu::readFacts(row, m_playingId, m_player, m_db, nowUtc()), targets);
}

void LivePane::keyPressEvent(QKeyEvent *event)
{
    // Key repeats are excluded, since holding F would otherwise switch back and forth. The key is
    // used only while the player is presented and active; in other cases it goes on to the base
    // class.
    if (event->key() == Qt::Key_F && !event->isAutoRepeat() && m_player && m_player->isPresented()
        && !m_player->isInactive()) {
        if (m_handover)
            m_handover->toggleFullscreen(m_player);
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void LivePane::toggleNowPlayingFavorite()
{
    if (!m_db || m_nowPlaying.xtreamId < 1)
        return;
    // The present state comes from the store and not from the button, so the toggle is right even
    // if the button shows something older.
    const bool wasFavorite = m_db->isFavorite(m_nowPlaying.type, m_nowPlaying.xtreamId);
    // A refusal puts the marks back as the store holds them.
    if (favourite_toggle::toggle(m_db, m_nowPlaying, wasFavorite, this, [this] { emit favoritesChanged(); }))
        emit favoritesChanged();
}

void LivePane::openNowPlayingGuide()
{
    if (!m_drawer || m_nowPlaying.id == 0)
        return;
    qCDebug(logger::lcEpg()).noquote() << QStringLiteral("guide opened name=\"%1\"").arg(m_nowPlaying.name);
    markReplayInDrawer();
    m_drawer->openForChannel(m_nowPlaying);
}

void LivePane::updateGuideButton()
{
    if (!m_guideButton)
        return;
    const QString guideId = m_nowPlaying.epgChannelId.trimmed();
    const qint64 now = nowUtc();
    bool has = false;
    if (m_db && m_nowPlaying.id != 0 && !guideId.isEmpty()) {
        const guide::NowNext programmes = m_onAir.nowNextFor(guideId, now);
        // One of the two is enough: in a gap between programmes there may be a next one without a
        // current one, and the guide is still worth opening. The present counts here, even during
        // a replay.
        has = programmes.now || programmes.next;
    }
    m_guideButton->setVisible(has);
    m_guideButton->setEnabled(has);
}

void LivePane::refreshSleepButton()
{
    if (!m_sleepButton)
        return;
    const app::SleepTimer *timer = app::SleepTimer::instance();
    // The colour is given as a function that asks the timer itself, so it depends on no value
    // captured when the button was refreshed.
    m_sleepButton->setSvgIcon(QStringLiteral(":/icons/moon.svg"), 22, [] {
        return theme::parseColor(app::SleepTimer::instance()->isActive() ? theme::accent().base
                                                                         : theme::palette().textMuted);
    });
    m_sleepButton->setToolTip(
        timer->isActive() ? tr("Sleep timer · stops in %1").arg(app::SleepTimer::formatRemaining(timer->remainingSeconds()))
                          : tr("Sleep timer"));
}

void LivePane::onSleepTimerFired()
{
    refreshSleepButton();
    if (!m_player)
        return;
    const player::Player::PlaybackState state = m_player->state();
    // If the player is idle, stopped, ended or in error there is nothing to stop, and a notice
    // about a stopped stream would be untrue.
    if (state != player::Player::Connecting && state != player::Player::Playing && state != player::Player::Paused
        && state != player::Player::Buffering)
        return;
    qCInfo(logger::lcPlayer()).noquote() << QStringLiteral("sleep timer stopping playback");
    stopPreview();
    m_player->showNotice(QStringLiteral(":/icons/moon.svg"), tr("Stream stopped"),
                         tr("Your stream was stopped by the sleep timer."), QColor());
}

// Selects a channel and scrolls it to the middle. It looks through the listed rows first and then
// the waiting ones; a channel on a page not yet read is not found, and nothing is loaded for it.
void LivePane::revealChannel(int xtreamId)
{
    m_revealed = xtreamId;
    // The rows shown are about to be replaced: the reveal (or its withdrawal)
    // waits for the new ones.
    if (m_firstPageReading) {
        m_revealWhenListed = xtreamId;
        return;
    }
    if (xtreamId <= 0 || selectChannel(xtreamId) || m_pending.isEmpty())
        return;
    qCInfo(logger::lcUi()).noquote() << QStringLiteral("reveal flush up to xtreamId=%1").arg(xtreamId);
    reloadFavoriteKeys();
    m_list->setUpdatesEnabled(false);
    qsizetype taken = 0;
    // Appends in order up to and including the wanted row, without regard to the time budget. If
    // it is the 40th waiting row, 40 are added now and the rest stay for the timer. If it is not
    // among them, all are added.
    while (taken < m_pending.size()) {
        const storage::ContentRow &row = m_pending.at(taken++);
        appendChannelRow(row);
        if (row.xtreamId == xtreamId)
            break;
    }
    m_pending.remove(0, taken);
    m_list->setUpdatesEnabled(true);
    if (m_pending.isEmpty())
        m_fillTimer.stop();
    selectChannel(xtreamId);
}

bool LivePane::selectChannel(int xtreamId)
{
    // Two steps, because the caller knows the channel's xtreamId while the items are compared by
    // row id: m_shown translates one into the other. A row id of 0 counts as not found, as it
    // would identify no item.
    const auto found = std::find_if(m_shown.cbegin(), m_shown.cend(),
                                    [xtreamId](const storage::ContentRow &row) { return row.xtreamId == xtreamId; });
    if (found == m_shown.cend() || found->id == 0)
        return false;
    for (int i = 0; i < m_list->count(); ++i) {
        QListWidgetItem *item = m_list->item(i);
        if (item->data(LiveChannelDelegate::RowIdRole).toInt() == found->id) {
            m_list->setCurrentItem(item);
            m_list->scrollToItem(item, QAbstractItemView::PositionAtCenter);
            qCInfo(logger::lcUi()).noquote() << QStringLiteral("channel revealed xtreamId=%1").arg(xtreamId);
            return true;
        }
    }
    return false;
}

void LivePane::clearChannelList()
{
    resetChannelList();
    m_list->setUpdatesEnabled(true);
}

// Clears the listing and the search but leaves the player and m_nowPlaying alone, so a channel can
// play on while the browsing side changes.
void LivePane::clearBrowse()
{
    dropListRead();
    m_fillTimer.stop();
    m_guideTimer.stop();
    m_pending.clear();
    dropLogoWaiters();
    emptyList();
    m_categoryRows.clear();
    m_shown.clear();
    m_allPager.reset(); // the store may open another playlist next
    {
        // Clearing the field would otherwise emit textChanged and start a new listing in the
        // middle of the clean-up. As onSearchTextChanged does not run, m_searchText is emptied by
        // hand below.
        const QSignalBlocker blocker(m_search);
        m_search->clear();
    }
    m_searchText.clear();
    if (m_player && !m_player->isInactive() && !m_nowPlaying.name.isEmpty())
        qCDebug(logger::lcUi()).noquote()
            << QStringLiteral("browse cleared keeping now-playing name=\"%1\"").arg(m_nowPlaying.name);
}

void LivePane::showEmptyState()
{
    m_stack->setCurrentIndex(1);
    m_preview->hide();
    m_search->setEnabled(false);
    setChannelCount(0);
}

void LivePane::showChannelsState(bool searchEnabled)
{
    m_stack->setCurrentIndex(0);
    m_preview->show();
    m_search->setEnabled(searchEnabled);
}

void LivePane::stopForParentalGate()
{
    ++m_gateStops;
    stopPreview();
}

// The parental gate's and the sleep timer's stop: the row keeps "stopped"
// until the next play.
void LivePane::stopPreview()
{
    emit playbackActiveChanged(false);
    m_fillTimer.stop();
    if (m_player && m_player->state() != player::Player::Idle) {
        qCInfo(logger::lcPlayer()).noquote() << QStringLiteral("parental gate stopping inline preview");
        m_player->hideVideo();
        m_player->stop();
    }
    if (m_playingId >= 1) {
        // From here on onPlaybackStateChanged ignores the player's states for the row, and
        // refreshPlayingRow gives "stopped". m_playingId is kept so that the mark still has its
        // channel.
        m_stoppedMark = true;
        m_delegate->setPlayingState(m_playingId, LiveChannelDelegate::Stopped);
    }
}

void LivePane::teardown()
{
    ++m_teardowns;
    emit playbackActiveChanged(false);
    m_fillTimer.stop();
    m_guideTimer.stop();
    m_historyTimer.stop();
    dropLogoWaiters();
    m_delegate->clearPlayingState();
    // Cleared before the player is reset, so that states reported during the reset return early in
    // onPlaybackStateChanged and do not mark a row again.
    m_playingId = -1;
    if (m_player) {
        qCInfo(logger::lcPlayer()).noquote() << QStringLiteral("teardown releasing inline preview");
        m_player->resetToIdle();
        // Idle keeps it presented: the next opening would show a black
        // player beside "Select a channel" until a channel is chosen.
        m_player->close();
    }
}

// Forgets the channel and its marks without stopping the player; teardown is the call that
// releases it.
void LivePane::clearNowPlaying()
{
    m_nowPlaying = storage::ContentRow();
    m_stoppedMark = false;
    m_historyRecorded = false;
    m_historyTimer.stop();
    m_delegate->clearPlayingState();
    m_playingId = -1;
}

void LivePane::reset()
{
    // This has to come first: updateGuideButton at the end hides the button because m_nowPlaying
    // is empty by then.
    clearNowPlaying();
    clearBrowse();
    m_sort = 0;
    updateSortButton();
    m_title->setText(tr("Select a channel"));
    m_catchup->hide();
    m_latency->hide();
    m_strip->clear();
    m_favorite->setFavorite(false);
    m_favorite->setEnabled(false);
    updateGuideButton();
}

void LivePane::setChannelCount(int count)
{
    m_channelCount = count;
    // The number is passed twice for a reason: count selects the plural form of the translation,
    // and the formatted text takes the place of %1.
    m_search->setPlaceholderText(count < 1 ? tr("Search live channels")
                                           : tr("Search in %1 live channel(s)", nullptr, count).arg(human::formatCount(count)));
}

void LivePane::retranslate()
{
    m_empty->setTitle(tr("No live channels"));
    m_empty->setMessage(tr("This playlist has no live channels."));
    m_guideButton->setToolTip(tr("Program guide"));
    m_catchup->setText(tr("Catch-up"));
    refreshSleepButton();
    // The placeholder is translated only while no channel is current; otherwise the title holds a
    // channel name, which must stay. The count is set again with its old value just to rebuild the
    // field's text.
    if (m_nowPlaying.id == 0 && m_nowPlaying.xtreamId == 0)
        m_title->setText(tr("Select a channel"));
    setChannelCount(m_channelCount);
    updateSortButton();
}

void LivePane::updateNowNextStrip()
{
    if (!m_strip)
        return;
    const QString guideId = m_nowPlaying.epgChannelId.trimmed();
    if (!m_db || m_nowPlaying.id == 0 || guideId.isEmpty()) {
        m_strip->clear();
        return;
    }
    const guide::NowNext programmes = m_onAir.nowNextFor(guideId, playPointUtc());
    // Unlike the guide button, the strip needs a current programme: with only a next one it is
    // cleared.
    if (!programmes.now) {
        m_strip->clear();
        return;
    }
    const auto entry = [](const std::optional<storage::EpgProgrammeRow> &p) {
        // A programme without a known end is passed with a stop of 0, and a missing one as an
        // empty entry.
        return p ? NowNextEntry{true, p->title, p->startUtc, p->stopUtc.value_or(0)} : NowNextEntry{};
    };
    m_strip->setProgrammes(entry(programmes.now), entry(programmes.next));
}

bool LivePane::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_preview && event->type() == QEvent::Resize)
        fitInlinePlayer();
    if (m_list && watched == m_list->viewport()) {
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            const QModelIndex index = m_list->indexAt(static_cast<QMouseEvent *>(event)->position().toPoint());
            // The delegate's hovered row follows the mouse button: it is set on a press and
            // cleared on release or when the pointer leaves. A press beside the rows gives -1,
            // meaning none. The event is not consumed, so the list still handles the click itself.
            m_delegate->setHoveredRow(index.isValid() ? index.row() : -1);
            break;
        }
        case QEvent::MouseButtonRelease:
        case QEvent::Leave:
            m_delegate->setHoveredRow(-1);
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace ovui
