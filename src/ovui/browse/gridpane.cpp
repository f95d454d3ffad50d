/*
 * Shows movies or series as a poster grid with a search field, a sort menu and three stacked
 * pages: loading, grid and empty. Rows go from the store into the content model, through a sorting
 * proxy, to the view. Without a filter they are paged in on demand in the store's order; with one
 * they form a whole list that the proxy sorts. Category, filter and sort index are shared state:
 * after a change the content is applied first, because it decides whether the proxy may sort, then
 * the proxy sort, then the count in the search field.
 */
#include "ovui/browse/gridpane.h"

#include "i18n/humantext.h"
#include "i18n/i18n.h"
#include "ovui/browse/contentmodel.h"
#include "ovui/browse/posterdelegate.h"
#include "ovui/browse/postergridview.h"
#include "ovui/kit/button.h"
#include "ovui/kit/emptystate.h"
#include "ovui/kit/gradientlineedit.h"
#include "ovui/kit/inlinepopupmenu.h"
#include "ovui/kit/spinner.h"
#include "ovui/kit/text.h"
#include "storage/listingpager.h"
#include "storage/playlistdb.h"
#include "theme/icons.h"
#include "theme/palette.h"
#include "theme/theme.h"
#include "theme/typography.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QSortFilterProxyModel>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <array>
#include <memory>

namespace ovui {

namespace {

// One row per menu entry, in menu order; the store's sort codes are stored
// numbers (see storage::SortCode).
struct SortEntry {
    const char *label;
    storage::SortCode storeSort;
    // Role and order drive the proxy for whole lists; paged rows rely on storeSort alone.
    int proxyRole;
    Qt::SortOrder order;
};

// The position here is the sort index used by the menu, m_sortIndex and the button's sortValue.
// With fewer rows than kSortEntries it would still compile, leaving a zeroed entry with a null
// label.
constexpr std::array<SortEntry, GridPane::kSortEntries> kSortTable = {{
    {QT_TRANSLATE_NOOP("ovui::GridPane", "A-Z"), storage::SortCode::NameAz, ContentModel::NameRole,
     Qt::AscendingOrder},
    {QT_TRANSLATE_NOOP("ovui::GridPane", "Z-A"), storage::SortCode::NameZa, ContentModel::NameRole,
     Qt::DescendingOrder},
    {QT_TRANSLATE_NOOP("ovui::GridPane", "Rating: high"), storage::SortCode::RatingHigh, ContentModel::RatingRole,
     Qt::DescendingOrder},
    {QT_TRANSLATE_NOOP("ovui::GridPane", "Rating: low"), storage::SortCode::RatingLow, ContentModel::RatingRole,
     Qt::AscendingOrder},
    {QT_TRANSLATE_NOOP("ovui::GridPane", "Recently added"), storage::SortCode::AddedNewest,
     ContentModel::AddedAtRole, Qt::DescendingOrder},
    {QT_TRANSLATE_NOOP("ovui::GridPane", "Oldest added"), storage::SortCode::AddedOldest, ContentModel::AddedAtRole,
     Qt::AscendingOrder},
}};

const SortEntry &entryFor(int sortIndex)
{
    // An index outside the table, such as -1, falls back to the default sort, so callers need no
    // check.
    return kSortTable.at(std::size_t(sortIndex >= 0 && sortIndex < GridPane::kSortEntries ? sortIndex : GridPane::kDefaultSort));
}

constexpr int kMenuWidth = 188;
constexpr int kMenuOffsetY = 4;

} // namespace

// Any type other than 1 becomes 2 (series), so the rest of the class deals with just those two
// values.
GridPane::GridPane(int type, storage::PlaylistDb *db, QWidget *parent)
    : QWidget(parent)
    , m_db(db)
    , m_type(type == 1 ? 1 : 2)
{
    setObjectName(m_type == 2 ? QStringLiteral("SeriesGridPane") : QStringLiteral("MoviesGridPane"));
    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(12);

    auto *top = new QHBoxLayout();
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(12);
    m_search = new GradientLineEdit(this);
    m_search->setObjectName(QStringLiteral("GridPaneSearch"));
    m_search->setFocusPolicy(Qt::ClickFocus);
    m_search->setLeadingSearchIcon(14);
    m_search->setClearButtonEnabled(true);
    m_search->setFont(typography::regular13());
    theme::bindStyleSheet(m_search, [] {
        return QStringLiteral("QLineEdit { border: none; border-radius: 0px; padding: 6px 4px; "
                              "background: transparent; color: %1; }")
            .arg(theme::palette().textPrimary);
    });
    top->addWidget(m_search, 1);
    // Said as the Search tab says it: more matches exist than are shown.
    m_capHint = new Text(QString(), Text::CaptionStrong, Text::Subtle, this);
    m_capHint->setObjectName(QStringLiteral("GridFilterCapHint"));
    m_capHint->hide();
    top->addWidget(m_capHint, 0, Qt::AlignVCenter);
    m_sortButton = new Button(QString(), Button::Outlined, Button::Small, this);
    m_sortButton->setObjectName(QStringLiteral("GridSortButton"));
    m_sortButton->setFont(typography::regular12());
    // Holds the index for the label and the menu's check mark; chooseSort() must keep it equal to
    // m_sortIndex.
    m_sortButton->setProperty("sortValue", kDefaultSort);
    m_sortButton->setIconSize(QSize(14, 14));
    const auto tintSortIcon = [this] {
        m_sortButton->setIcon(QIcon(
            gfx::tintedSvgPixmap(QStringLiteral(":/icons/list-filter.svg"), theme::accentColor(), QSize(14, 14))));
    };
    tintSortIcon();
    theme::onAppearanceChanged(m_sortButton, tintSortIcon);
    top->addWidget(m_sortButton, 0);
    root->addLayout(top);

    m_stack = new QStackedWidget(this);
    auto *loading = new QWidget(m_stack);
    loading->setObjectName(QStringLiteral("GridLoadingPage"));
    auto *loadingRows = new QVBoxLayout(loading);
    loadingRows->setContentsMargins(0, 0, 0, 0);
    auto *loadingRow = new QHBoxLayout();
    loadingRow->setContentsMargins(0, 0, 0, 0);
    m_spinner = new Spinner(loading, 36);
    m_spinner->setFixedSize(40, 40);
    loadingRow->addStretch(1);
    loadingRow->addWidget(m_spinner);
    loadingRow->addStretch(1);
    loadingRows->addStretch(1);
    loadingRows->addLayout(loadingRow);
    loadingRows->addStretch(1);
    // Pages are numbered in the order they are added, so loading, grid and empty must stay in step
    // with LoadingPage, GridPage and EmptyPage.
    m_stack->addWidget(loading);

    m_model = new ContentModel(this);
    m_proxy = new QSortFilterProxyModel(this);
    m_proxy->setSourceModel(m_model);
    m_proxy->setFilterCaseSensitivity(Qt::CaseInsensitive);
    m_proxy->setFilterRole(ContentModel::NameRole);
    m_proxy->setSortRole(ContentModel::AddedAtRole);
    m_proxy->sort(-1); // paged rows keep the store's order (applyProxySort)
    m_delegate = new PosterDelegate(this);
    m_grid = new PosterGridView(m_stack);
    m_grid->setObjectName(QStringLiteral("PosterGrid"));
    m_grid->setPosterDelegate(m_delegate);
    m_grid->setModel(m_proxy);
    m_stack->addWidget(m_grid);

    auto *emptyPage = new QWidget(m_stack);
    emptyPage->setObjectName(QStringLiteral("GridEmptyPage"));
    emptyPage->setAttribute(Qt::WA_TranslucentBackground);
    auto *emptyRows = new QVBoxLayout(emptyPage);
    emptyRows->setContentsMargins(16, 16, 16, 16);
    emptyRows->setSpacing(12);
    m_empty = new EmptyState(m_type == 1 ? QStringLiteral(":/icons/film.svg") : QStringLiteral(":/icons/clapperboard.svg"),
                             QString(), QStringLiteral(" "), EmptyState::Medium, emptyPage);
    m_empty->setMinimumWidth(360); // the message on one line
    auto *emptyRow = new QHBoxLayout();
    emptyRow->addStretch(1);
    emptyRow->addWidget(m_empty);
    emptyRow->addStretch(1);
    emptyRows->addStretch(1);
    emptyRows->addLayout(emptyRow);
    emptyRows->addStretch(1);
    m_stack->addWidget(emptyPage);
    m_stack->setCurrentIndex(GridPage);
    root->addWidget(m_stack, 1);

    theme::onAppearanceChanged(this, [this] {
        m_delegate->clearCaches();
        m_grid->viewport()->update();
    });

    m_finish = new QTimer(this);
    m_finish->setSingleShot(true);
    // A coarse timer may fire up to 5 % early, and the half second is a promise.
    m_finish->setTimerType(Qt::PreciseTimer);
    connect(m_finish, &QTimer::timeout, this, &GridPane::finishLoading);
    connect(m_grid, &PosterGridView::itemActivated, this, &GridPane::onItemActivated);
    connect(m_search, &QLineEdit::textChanged, this, &GridPane::onSearchTextChanged);
    connect(m_sortButton, &QPushButton::clicked, this, [this] { openSortMenu(); });

    // Comes last, as it writes to the empty page, the button and the search field and reads the
    // model.
    retranslate();
    i18n::onLanguageChanged(this, [this] { retranslate(); });
}

QString GridPane::typeString() const
{
    return m_type == 1 ? QStringLiteral("movie") : QStringLiteral("series");
}

int GridPane::storeSortFor(int sortIndex)
{
    return int(entryFor(sortIndex).storeSort);
}

QString GridPane::sortLabel(int sortIndex)
{
    return QCoreApplication::translate("ovui::GridPane", entryFor(sortIndex).label);
}

void GridPane::setCategoryRows(const QList<storage::ContentRow> &rows)
{
    // Kept as the list to filter while m_categoryId is 0. For any other category the 0 below
    // differs from it, so a filter there goes to the store instead. Without a filter the rows
    // shown come from the pager, not from here.
    m_cache = rows;
    m_cacheCategoryId = 0;
    applyContentToModel();
    applyProxySort();
    m_grid->layoutGrid();
    updateSearchPlaceholder();
}

// Picks one of three sources. No filter: a pager over the category. Filter in category -1: a
// search in the store, up to kSearchLimit rows. Filter in another category: its rows held in
// memory. For example, category 7 is paged until "star" is typed, then its list is read once and
// matched by name.
void GridPane::applyContentToModel()
{
    const QString f = m_filter.trimmed();
    const QString t = typeString();
    const int s = storeSortFor(m_sortIndex);
    const int c = m_categoryId;
    m_capped = false;
    if (f.isEmpty()) {
        const int total = m_db ? m_db->contentCountFor(c, t) : 0;
        m_paged = true;
        // Read by key from the page before, so the thousandth page costs
        // what the first did, and ahead on the reader, so it rarely waits on the disk.
        auto pager = std::make_shared<storage::ListingPager>(m_db, c, t, s, total,
                                                             storage::ListingPager::ReadAhead::OnReader);
        // Later pages come from rows read ahead: a drag never waits on the disk here.
        pager->setOnReady([model = m_model] { model->pageReady(); });
        m_model->setRowSource([pager](int offset, int count) { return pager->page(offset, count); }, total,
                              [pager](int offset, int count) { return pager->ready(offset, count); });
    } else if (c == -1) {
        m_paged = false;
        QList<storage::ContentRow> matches = m_db ? m_db->searchContent(f, t, kSearchLimit) : QList<storage::ContentRow>();
        // A full result cannot be told from a cut one, so exactly kSearchLimit matches count as
        // capped. The size must be read before the list is moved away.
        m_capped = matches.size() >= kSearchLimit;
        m_model->setRows(std::move(matches));
    } else {
        // Further changes of the filter in the same category work on the list already read. Its
        // order need not match the current sort, because applyProxySort() orders the matches.
        if (c != m_cacheCategoryId) {
            m_cache = m_db ? m_db->contentFor(c, t, s, 0, -1) : QList<storage::ContentRow>();
            m_cacheCategoryId = c;
        }
        QList<storage::ContentRow> matches;
        for (const storage::ContentRow &row : std::as_const(m_cache))
            if (row.name.contains(f, Qt::CaseInsensitive))
                matches << row;
        m_paged = false;
        m_model->setRows(std::move(matches));
    }
    markFavorites(false);
    m_grid->scrollToTop();
}

void GridPane::applyProxySort()
{
    const SortEntry &entry = entryFor(m_sortIndex);
    m_proxy->setSortRole(entry.proxyRole);
    // Puts "abba" next to "Abba" instead of after every capital.
    if (entry.proxyRole == ContentModel::NameRole)
        m_proxy->setSortCaseSensitivity(Qt::CaseInsensitive);
    // Paged rows arrive in the store's order, which the proxy would not
    // reproduce (names: byte-wise there, case-folded here; ties: the panel's
    // number there); sorting them would move rows above the scroll position
    // as each page lands. Whole lists are sorted here.
    if (m_paged)
        m_proxy->sort(-1);
    else
        m_proxy->sort(0, entry.order);
}

// Without refresh, marks are only switched on, which suits rows just loaded; with refresh they are
// switched off too. Given keys 5 and 9 and loaded rows 5 and 7, a plain call marks 5 and records 9
// for later, while a refresh also clears 7.
void GridPane::markFavorites(bool refresh)
{
    if (!m_db || (!refresh && m_model->rowCount() < 1))
        return;
    const QString t = typeString();
    const QSet<int> keys = m_db->favoriteKeys(t);
    QSet<int> loaded;
    for (int i = 0; i < m_model->rowCount(); ++i) {
        const storage::ContentRow row = m_model->rowAt(i);
        if (row.xtreamId <= 0)
            continue;
        loaded.insert(row.xtreamId);
        const bool favorite = keys.contains(row.xtreamId);
        if (refresh || favorite)
            m_model->setFavorite(row.type, row.xtreamId, favorite);
    }
    // Rows of later pages: their marks wait in the model until they arrive.
    for (int id : keys)
        if (id > 0 && !loaded.contains(id))
            m_model->setFavorite(t, id, true);
}

void GridPane::refreshFavorites()
{
    markFavorites(true);
}

void GridPane::onSearchTextChanged(const QString &text)
{
    m_filter = text;
    applyContentToModel();
    applyProxySort();
    m_grid->layoutGrid();
    updateSearchPlaceholder();
}

void GridPane::updateSearchPlaceholder()
{
    m_shownTotal = m_model ? m_model->totalCount() : 0;
    const QString count = human::formatCount(m_shownTotal);
    if (m_shownTotal < 1)
        m_search->setPlaceholderText(tr("Search in %1").arg(m_type == 1 ? tr("movies") : tr("series")));
    else if (m_type == 1)
        m_search->setPlaceholderText(tr("Search in %1 movie(s)", nullptr, m_shownTotal).arg(count));
    else
        m_search->setPlaceholderText(tr("Search in %1 series", nullptr, m_shownTotal).arg(count));
    m_capHint->setText(tr("First %1 of many").arg(human::formatCount(kSearchLimit)));
    m_capHint->setVisible(m_capped);
}

void GridPane::retranslate()
{
    m_empty->setTitle(m_type == 1 ? tr("No movies") : tr("No series"));
    m_empty->setMessage(m_type == 1 ? tr("This playlist has no movies.") : tr("This playlist has no series."));
    m_sortButton->setText(QStringLiteral(" %1").arg(sortLabel(m_sortButton->property("sortValue").toInt())));
    updateSearchPlaceholder();
}

// Builds a new menu on each call; it deletes itself when closed, so the returned pointer is good
// only until then.
InlinePopupMenu *GridPane::openSortMenu()
{
    auto *menu = new InlinePopupMenu(QStringLiteral("GridSortMenu"), kMenuWidth, m_sortButton);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const int current = m_sortButton->property("sortValue").toInt();
    for (int i = 0; i < kSortEntries; ++i) {
        const QString icon = i == current ? QStringLiteral(":/icons/check.svg") : QStringLiteral(":/icons/list-filter.svg");
        MenuItemButton *item = menu->addAction(icon, sortLabel(i), [this, i] {
            // Runs from the event loop after the click has returned, so the sort and its reload do
            // not happen inside the menu's own handler. With this pane as context, the call is
            // dropped if the pane is gone.
            QTimer::singleShot(0, this, [this, i] { chooseSort(i); });
        });
        item->setObjectName(QStringLiteral("GridSortEntry%1").arg(i));
    }
    // The size must be final before the position is worked out from the menu's width and height.
    menu->adjustSize();
    // Top-right corner under the button's bottom-right corner, kept on the
    // button's screen even where the point itself lies off every screen.
    QPoint topLeft = m_sortButton->mapToGlobal(QPoint(m_sortButton->width(), m_sortButton->height() + kMenuOffsetY))
        - QPoint(menu->width(), 0);
    const QScreen *screen = QGuiApplication::screenAt(topLeft);
    if (!screen)
        screen = m_sortButton->screen();
    if (screen) {
        const QRect area = screen->availableGeometry();
        // QRect::right() is the last pixel inside, hence the + 1: on a 1920 px wide area from 0, a
        // 188 px menu starts at 1732 at most. The qMax keeps the upper bound from falling below
        // the lower one when the menu is larger than the screen, which qBound does not allow.
        topLeft.setX(qBound(area.left(), topLeft.x(), qMax(area.left(), area.right() + 1 - menu->width())));
        topLeft.setY(qBound(area.top(), topLeft.y(), qMax(area.top(), area.bottom() + 1 - menu->height())));
    }
    menu->move(topLeft);
    menu->show();
    menu->raise();
    return menu;
}

void GridPane::chooseSort(int sortIndex)
{
    if (sortIndex < 0 || sortIndex >= kSortEntries)
        return;
    m_sortIndex = sortIndex;
    m_sortButton->setText(QStringLiteral(" %1").arg(sortLabel(sortIndex)));
    m_sortButton->setProperty("sortValue", sortIndex);
    // Category -1 counts here as well: the owner is asked to reload, and the model is left as it
    // is until then. Only for 0 is the new order applied at once.
    if (m_categoryId != 0) {
        emit reloadRequested();
        return;
    }
    applyContentToModel();
    applyProxySort();
    updateSearchPlaceholder();
}

void GridPane::onItemActivated(const QModelIndex &index)
{
    if (!index.isValid() || !m_proxy || !m_model)
        return;
    const QModelIndex source = m_proxy->mapToSource(index);
    if (source.row() < 0)
        return;
    const storage::ContentRow row = m_model->rowAt(source.row());
    if (row.id <= 0)
        return;
    // The row is captured by value, so it stays valid if the model changes before the signal goes
    // out.
    QTimer::singleShot(0, this, [this, row] { emit contentSelected(row); });
}

// Keeps the spinner up for at least kMinLoadingMs. If that is 500 and loading ends after 120 ms,
// the timer runs for the other 380. A new call with true stops a pending end but does not restart
// the clock, so the minimum counts from the first one.
void GridPane::setLoading(bool loading)
{
    if (loading) {
        m_finish->stop();
        if (!m_loading) {
            m_loading = true;
            m_loadingClock.start();
        }
        m_spinner->start();
        m_stack->setCurrentIndex(LoadingPage);
        return;
    }
    // Without a loading phase the current page stays, so an empty page is not replaced.
    if (!m_loading)
        return;
    if (m_loadingClock.isValid() && m_loadingClock.elapsed() < kMinLoadingMs) {
        m_finish->start(int(kMinLoadingMs - m_loadingClock.elapsed()));
        return;
    }
    finishLoading();
}

// Reached directly or from the timer. Ending a loading phase brings up the grid page, so
// showEmpty() has to come after it to last.
void GridPane::finishLoading()
{
    if (!m_loading)
        return;
    m_loading = false;
    m_spinner->stop();
    m_stack->setCurrentIndex(GridPage);
}

void GridPane::clear()
{
    m_finish->stop();
    m_loading = false;
    m_categoryId = 0;
    m_cacheCategoryId = 0;
    m_cache.clear();
    m_model->clear();
}

void GridPane::clearFilter()
{
    m_filter.clear();
    // Keeps textChanged from reaching onSearchTextChanged(), which would refill the model; the
    // rows shown stay until the content is applied again.
    const QSignalBlocker block(m_search);
    m_search->clear();
}

void GridPane::setControlsEnabled(bool enabled)
{
    m_search->setEnabled(enabled);
    m_sortButton->setEnabled(enabled);
}

bool GridPane::controlsEnabled() const
{
    // The field speaks for the sort button too, since setControlsEnabled() switches both together.
    return m_search->isEnabled();
}

void GridPane::showEmpty()
{
    updateSearchPlaceholder();
    m_stack->setCurrentIndex(EmptyPage);
}

bool GridPane::isShowingEmpty() const
{
    return m_stack->currentIndex() == EmptyPage;
}

} // namespace ovui
