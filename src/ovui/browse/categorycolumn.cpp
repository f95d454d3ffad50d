// The category column and the parental lock of the content browser.
#include "ovui/browse/categorybrowserview.h"

#include "i18n/humantext.h"
#include "imagecache/service.h"
#include "logger/logger.h"
#include "ovui/browse/gridpane.h"
#include "ovui/browse/livepane.h"
#include "ovui/browse/parentalgate.h"
#include "ovui/settings/settingshost.h"
#include "ovui/kit/gradientlineedit.h"
#include "ovui/kit/inlinepopupmenu.h"
#include "ovui/kit/messagedialog.h"
#include "ovui/kit/panechrome.h"
#include "ovui/kit/userwrites.h"
#include "settings/categoryhide.h"
#include "settings/parental.h"
#include "storage/playlistdb.h"
#include "theme/icons.h"

#include <QSet>
#include <QStackedWidget>
#include <QTimer>

namespace ovui {

namespace {

// Item data of a category row; the delegate reads the same roles.
constexpr int kIdRole = Qt::UserRole;          // 256: local category id, -1 the All row
constexpr int kCountRole = Qt::UserRole + 2;   // 258: item count
constexpr int kLockRole = Qt::UserRole + 3;    // 259: 1 locked, 0 not

// Tab 0 and any value outside 1 and 2 get the tv icon, so the result is never null.
const char *allIconFor(int tab)
{
    switch (tab) {
    case 1: return ":/icons/film.svg";
    case 2: return ":/icons/clapperboard.svg";
    default: return ":/icons/tv.svg";
    }
}

} // namespace

// Searches m_categories, not the visible list. The two are numbered differently as soon as a row
// is hidden or filtered out, so a list row must be turned into an id and looked up here before it
// is used as an index.
int CategoryBrowserView::loadedIndexOf(int id) const
{
    for (int i = 0; i < m_categories.size(); ++i)
        if (m_categories.at(i).id == id)
            return i;
    return -1;
}

// The key carries the current tab's prefix, so this is right only for rows that belong to m_tab. A
// row kept from another tab would yield a key of the wrong type.
QString CategoryBrowserView::categoryKeyFor(const storage::CategoryRow &row) const
{
    return iptv::parental::categoryKey(tabKeyFor(m_tab), row.xtreamId, row.name, m_xtream);
}

// The All row and a view without a playlist id never count as hidden. Loops over many rows should
// read the key list once, as rebuildCategoryRows does.
bool CategoryBrowserView::isCategoryHidden(const storage::CategoryRow &row) const
{
    if (row.id == -1 || m_publicId.isEmpty())
        return false;
    return iptv::category_hide::isHidden(m_publicId, m_xtream, categoryKeyFor(row));
}

// Tells only whether the lock is stored. A password entered a moment ago or a running grace period
// does not change the answer; selectCategory weighs those itself.
bool CategoryBrowserView::isCategoryLocked(const storage::CategoryRow &row) const
{
    if (row.id == -1 || m_publicId.isEmpty())
        return false;
    return iptv::parental::isCategoryLocked(m_publicId, m_xtream, categoryKeyFor(row));
}

// Counts under the filter last pushed to the database, so syncCategoryFilter has to run first
// whenever locks or hidden categories changed. Without a database or a content kind the old total
// stays, which is why reloadCategories sets it to 0 beforehand.
void CategoryBrowserView::recountAllTotal()
{
    const QString kind = contentKindFor(m_tab);
    if (!kind.isEmpty() && m_db)
        m_allTotal = m_db->contentCountFor(-1, kind);
}

void CategoryBrowserView::reloadCategories()
{
    if (!m_db)
        return;
    const QString key = tabKeyFor(m_tab);
    m_counts = m_db->categoryContentCountsFor(key);
    const QList<storage::CategoryRow> rows = m_db->categoriesFor(key);
    // Panel playlists push the filter first so the first All total already
    // leaves locked and hidden categories out; M3U filters need the loaded
    // rows and are counted after applyCategories pushed them.
    if (m_xtream) {
        // The old rows may belong to another tab. Left in place, they would be given keys of the
        // new tab, and pruneHiddenCategories would take this tab's hidden marks for stale and
        // erase them. With no rows it returns early.
        m_categories.clear();
        syncCategoryFilter();
    }
    m_allTotal = 0;
    recountAllTotal();
    applyCategories(rows);
    // The first M3U count ran under the previous filter. applyCategories has pushed the new one by
    // now, so the total is taken again and the rows rebuilt to show it. An empty tab has no rows
    // to correct.
    if (!m_xtream && !m_categories.isEmpty()) {
        recountAllTotal();
        rebuildCategoryRows();
    }
    // The other tabs' answers under the filter just pushed, for their first show.
    m_db->warmCategoryReads();
}

// Takes over a fresh set of rows: puts the All row in front, empties the panes, pushes the filter,
// fills the column, then restores a selection and opens it. Afterwards m_categories is either
// empty or has the All row at index 0.
void CategoryBrowserView::applyCategories(const QList<storage::CategoryRow> &rows)
{
    m_categories.clear();
    storage::CategoryRow all;
    all.id = -1;
    all.xtreamId = -1;
    all.type = tabKeyFor(m_tab);
    all.name = allRowName(m_tab);
    all.sortIndex = -1;
    m_categories << all << rows;
    m_live->clearChannelList();
    m_movies->clear();
    m_series->clear();

    // A tab without categories drops the All row as well and hides the whole column, leaving just
    // the pane's empty state.
    if (rows.isEmpty()) {
        m_categories.clear();
        m_list->clear();
        m_column->hide();
        updateSearchPlaceholder();
        if (m_tab == 0) {
            m_live->showEmptyState();
        } else if (m_tab == 1 || m_tab == 2) {
            gridPane(m_tab)->showEmpty();
            gridPane(m_tab)->setControlsEnabled(false);
        }
        return;
    }
    m_column->show();
    if (m_tab == 0)
        m_live->showChannelsState(true);
    m_movies->setControlsEnabled(true);
    m_series->setControlsEnabled(true);
    // Must come after m_categories is filled, because M3U filters are built from the loaded rows,
    // and before selectCategory, so that the pane reads under the new filter.
    syncCategoryFilter();
    m_columnStack->setCurrentWidget(m_list);
    rebuildCategoryRows();
    updateSearchPlaceholder();
    if (m_list->count() < 1)
        return;

    // 0 stands for nothing remembered and skips the search. A remembered category that is hidden
    // or filtered out has no list row, so row stays -1 and the fallback below applies.
    const int remembered = restoredCategoryId();
    int row = -1;
    for (int i = 0; remembered != 0 && i < m_list->count(); ++i)
        if (m_list->item(i)->data(kIdRole).toInt() == remembered)
            row = i;
    // Falls back to the first category below All, or to All itself when it is the only row left.
    if (row < 0)
        row = m_list->count() > 1 ? 1 : 0;
    {
        // The selection is set silently because m_currentCategory and the pane are updated
        // explicitly below; a change signal would do that work a second time.
        const QSignalBlocker block(m_list);
        m_list->setCurrentRow(row);
    }
    m_list->scrollToItem(m_list->item(row), QAbstractItemView::PositionAtCenter);
    const int index = loadedIndexOf(m_list->item(row)->data(kIdRole).toInt());
    m_currentCategory = index >= 0 ? m_categories.at(index) : storage::CategoryRow();
    if (m_tab == 1 || m_tab == 2)
        gridPane(m_tab)->setLoading(true);
    selectCategory(m_currentCategory);
}

// Refills the list from m_categories with the text filter, hidden marks, counts and locks applied.
// Signals are blocked throughout, so neither the clearing nor the restored selection counts as the
// user picking a category.
void CategoryBrowserView::rebuildCategoryRows()
{
    const QListWidgetItem *current = m_list->currentItem();
    // A row the filter took away comes back selected once it is listed again.
    const int currentId = current ? current->data(kIdRole).toInt() : m_currentCategory.id;
    const QSignalBlocker block(m_list);
    m_list->clear();
    const QString filter = m_filterText.trimmed();
    const QIcon folder = gfx::folderIcon(16);
    // Each lookup by key opens the settings file: a column of a thousand
    // rows reads both lists once.
    const auto keySet = [this](const QStringList &keys) {
        return m_publicId.isEmpty() ? QSet<QString>() : QSet<QString>(keys.begin(), keys.end());
    };
    const QSet<QString> hidden = keySet(iptv::category_hide::hiddenCategories(m_publicId, m_xtream));
    const QSet<QString> locked = keySet(iptv::parental::lockedCategories(m_publicId, m_xtream));
    int select = -1;
    for (const storage::CategoryRow &row : std::as_const(m_categories)) {
        const bool all = row.id == -1;
        const QString key = all ? QString() : categoryKeyFor(row);
        // The All row is exempt from both tests, so it stays at the top whatever the user types.
        if (!all && ((!filter.isEmpty() && !row.name.contains(filter, Qt::CaseInsensitive)) || hidden.contains(key)))
            continue;
        auto *item = new QListWidgetItem(all ? gfx::themedIcon(QString::fromLatin1(allIconFor(m_tab)), 16) : folder,
                                         row.name);
        item->setData(kIdRole, row.id);
        item->setData(kCountRole, all ? m_allTotal : m_counts.value(row.id, 0));
        item->setData(kLockRole, !all && locked.contains(key) ? 1 : 0);
        m_list->addItem(item);
        if (row.id == currentId && currentId != 0)
            select = m_list->count() - 1;
    }
    // select is still -1 when the current category is not listed. That leaves no row marked, while
    // m_currentCategory keeps its value and the pane keeps its content.
    m_list->setCurrentRow(select);
}

void CategoryBrowserView::updateSearchPlaceholder()
{
    // Leaves out the All row: 6 entries give 5, and an empty list gives 0 instead of -1. Rows
    // missing from the column through the text filter or a hidden mark still count, since they
    // stay in m_categories.
    const int n = qMax(0, int(m_categories.size()) - 1);
    m_categorySearch->setPlaceholderText(n < 1 ? tr("Search in category") : tr("Search in %1 category(ies)", nullptr, n).arg(human::formatCount(n)));
}

void CategoryBrowserView::onCategoryRowChanged(int row)
{
    if (row < 0 || !m_list->item(row))
        return;
    const int id = m_list->item(row)->data(kIdRole).toInt();
    // Picking the current category again changes nothing, so the pane is not reloaded and a
    // password unlock is kept.
    if (id == m_currentCategory.id)
        return;
    const int index = loadedIndexOf(id);
    if (index < 0)
        return;
    m_currentCategory = m_categories.at(index);
    // An unlock by password lasts only while its category stays selected. Coming back asks again
    // unless the grace period is still running.
    m_unlockedCategoryId = 0;
    qCDebug(logger::lcUi()).noquote() << QStringLiteral("category selected name=\"%1\"").arg(m_currentCategory.name);
    if (m_tab >= 0 && m_tab <= 2) {
        rememberCategory(id);
        qCDebug(logger::lcUi()).noquote()
            << QStringLiteral("position remember type=%1 category=%2 src=click").arg(tabKeyFor(m_tab)).arg(id);
    }
    if (m_tab == 1 || m_tab == 2)
        gridPane(m_tab)->setLoading(true);
    // Done before the new category is opened, so that the requests it makes are not cancelled
    // along with the old ones.
    imagecache::Service::instance()->cancelPending();
    selectCategory(m_currentCategory);
}

// The way into a category for clicks, restored selections and the step after a password. It
// assumes m_currentCategory is already set to row, because onGateSubmitted unlocks
// m_currentCategory.
void CategoryBrowserView::selectCategory(const storage::CategoryRow &row)
{
    // The All row, the category just unlocked and a running grace period pass without the gate.
    // The lock lookup comes last because it reads the settings file.
    if (row.id != -1 && row.id != m_unlockedCategoryId && !graceRunning() && isCategoryLocked(row)) {
        showParentalGate(row);
        return;
    }
    showTabPane(m_tab);
    if (m_tab == 0) {
        m_live->showCategory(row);
    } else if (m_tab == 1 || m_tab == 2) {
        GridPane *grid = gridPane(m_tab);
        grid->setCategoryId(row.id);
        grid->setCategoryRows({});
        grid->setLoading(false);
    }
}

void CategoryBrowserView::showCategoryMenu(const QPoint &pos)
{
    if (m_tab < 0 || m_tab > 2)
        return;
    const QListWidgetItem *item = m_list->itemAt(pos);
    if (!item || item->data(kIdRole).toInt() == -1)
        return;
    const int index = loadedIndexOf(item->data(kIdRole).toInt());
    if (index < 0)
        return;
    // A copy, because the menu action runs later and m_categories may have been refilled by then.
    const storage::CategoryRow category = m_categories.at(index);
    const bool locked = isCategoryLocked(category);
    auto *menu = new InlinePopupMenu(QStringLiteral("CategoryMenu"), 200, m_list);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // Puts the action off to the next turn of the event loop, after the menu has finished handling
    // the click. With this as the timer's context, nothing runs once the view is gone.
    const auto later = [this](std::function<void()> fn) {
        return [this, fn = std::move(fn)] { QTimer::singleShot(0, this, fn); };
    };
    // A locked category offers Unlock only if its own password prompt was passed and it is still
    // selected. Otherwise no lock entry appears, not even during a grace period.
    if (!locked)
        menu->addAction(QStringLiteral(":/icons/lock.svg"), tr("Lock category"),
                        later([this, category, locked] { toggleCategoryLock(category, locked); }));
    else if (category.id == m_unlockedCategoryId)
        menu->addAction(QStringLiteral(":/icons/lock-open.svg"), tr("Unlock category"),
                        later([this, category, locked] { toggleCategoryLock(category, locked); }));
    menu->addAction(QStringLiteral(":/icons/eye-off.svg"), tr("Hide category"),
                    later([this, category] { hideCategory(category); }));
    menu->popupAt(m_list->viewport()->mapToGlobal(pos));
}

// Stores the mark first and changes nothing on screen if that fails. The filter is then pushed
// before the recount, and the recount precedes the rebuild that displays the total.
void CategoryBrowserView::hideCategory(const storage::CategoryRow &row)
{
    if (row.id == -1 || m_publicId.isEmpty())
        return;
    if (!iptv::category_hide::setHidden(m_publicId, m_xtream, categoryKeyFor(row), true)) {
        settings_write::reportNotSaved(this);
        return;
    }
    qCInfo(logger::lcUi()).noquote() << QStringLiteral("category hidden name=\"%1\"").arg(row.name);
    syncCategoryFilter();
    recountAllTotal();
    rebuildCategoryRows();
    if (row.id != m_currentCategory.id)
        return;

    const QString filter = m_filterText.trimmed();
    storage::CategoryRow next = m_categories.isEmpty() ? storage::CategoryRow() : m_categories.first();
    // Looks for the next category that is neither hidden nor filtered out, starting below the one
    // just hidden. With All, A, B, C, hiding A starts at index 2 and picks B; hiding C starts past
    // the end and keeps All. An id that is not loaded gives -1 + 1 = 0, which ends the loop at
    // once.
    for (int i = loadedIndexOf(row.id) + 1; i > 0 && i < m_categories.size(); ++i) {
        const storage::CategoryRow &candidate = m_categories.at(i);
        if (candidate.id == -1 || isCategoryHidden(candidate))
            continue;
        if (!filter.isEmpty() && !candidate.name.contains(filter, Qt::CaseInsensitive))
            continue;
        next = candidate;
        break;
    }
    m_currentCategory = next;
    m_unlockedCategoryId = 0;
    if (next.id != -1)
        rememberCategory(next.id);
    int listRow = 0;
    for (int i = 0; i < m_list->count(); ++i)
        if (m_list->item(i)->data(kIdRole).toInt() == next.id)
            listRow = i;
    if (m_list->count() > 0) {
        // Blocked because selectCategory is called directly below; that call may bring up the gate
        // if the next category is locked.
        const QSignalBlocker block(m_list);
        m_list->setCurrentRow(listRow);
        m_list->scrollToItem(m_list->item(listRow));
    }
    qCDebug(logger::lcUi()).noquote() << QStringLiteral("category hide advanced selection to=\"%1\"").arg(next.name);
    selectCategory(next);
}

// Turns the stored locks and hidden marks into id sets for the database. Panel playlists take the
// ids out of the keys and so cover all three types at once; M3U playlists match keys against the
// loaded rows and use local ids.
void CategoryBrowserView::syncCategoryFilter()
{
    if (!m_db)
        return;
    const QStringList locks = m_publicId.isEmpty() ? QStringList()
                                                   : iptv::parental::lockedCategories(m_publicId, m_xtream);
    const QStringList hidden = m_publicId.isEmpty() ? QStringList()
                                                    : iptv::category_hide::hiddenCategories(m_publicId, m_xtream);
    storage::PlaylistDb::CategoryFilter filter;
    filter.isApi = m_xtream;
    if (m_xtream) {
        const auto add = [](const QStringList &keys, QSet<int> &live, QSet<int> &movie, QSet<int> &series) {
            for (const QString &key : keys) {
                // Example: "vod|x42" has its bar at 3 and an x after it, so 42 goes into the movie
                // set. Keys without the x, with a tail that is not a number or with an id below 1
                // are skipped.
                const int bar = key.indexOf(QLatin1Char('|'));
                if (bar < 0 || key.mid(bar + 1, 1) != QLatin1String("x"))
                    continue;
                bool ok = false;
                const int id = key.mid(bar + 2).toInt(&ok);
                if (!ok || id <= 0)
                    continue;
                const QStringView type = QStringView(key).left(bar);
                if (type == QLatin1String("live"))
                    live.insert(id);
                else if (type == QLatin1String("vod"))
                    movie.insert(id);
                else if (type == QLatin1String("series"))
                    series.insert(id);
            }
        };
        add(locks, filter.lockedLive, filter.lockedMovie, filter.lockedSeries);
        add(hidden, filter.hiddenLive, filter.hiddenMovie, filter.hiddenSeries);
    } else {
        for (const storage::CategoryRow &row : std::as_const(m_categories)) {
            if (row.id == -1)
                continue;
            const QString key = categoryKeyFor(row);
            if (locks.contains(key))
                filter.lockedM3u.insert(row.id);
            if (hidden.contains(key))
                filter.hiddenM3u.insert(row.id);
        }
    }
    filter.active = !locks.isEmpty() || !hidden.isEmpty();
    m_db->setCategoryFilter(filter);
    // Runs last because it may rewrite the stored list; the filter just pushed was still built
    // from the list as read above.
    pruneHiddenCategories(hidden);
}

// Forgets hidden marks whose category no longer exists among the loaded rows.
void CategoryBrowserView::pruneHiddenCategories(const QStringList &hidden)
{
    if (hidden.isEmpty() || m_publicId.isEmpty())
        return;
    QSet<QString> keys;
    for (const storage::CategoryRow &row : std::as_const(m_categories))
        if (row.id != -1)
            keys.insert(categoryKeyFor(row));
    // No loaded categories means nothing to compare with; going on would erase each hidden mark of
    // this tab.
    if (keys.isEmpty())
        return;
    // Only the current tab's rows are loaded, so only its keys can be judged. On a tab with the
    // key "vod", an unmatched "vod|x7" is dropped while "live|x7" stays.
    const QString prefix = tabKeyFor(m_tab) + QLatin1Char('|');
    for (const QString &key : hidden)
        if (key.startsWith(prefix) && !keys.contains(key))
            iptv::category_hide::setHidden(m_publicId, m_xtream, key, false);
}

void CategoryBrowserView::resetBrowseState()
{
    {
        const QSignalBlocker block(m_list);
        m_list->clear();
    }
    for (GridPane *grid : {m_movies, m_series}) {
        grid->clear();
        grid->clearFilter();
    }
    m_categories.clear();
    m_counts.clear();
    m_allTotal = 0;
    m_currentCategory = storage::CategoryRow();
    {
        // Clearing the field sends no text change, so m_filterText is emptied by hand below.
        const QSignalBlocker block(m_categorySearch);
        m_categorySearch->clear();
    }
    m_filterText.clear();
}

// ---- parental lock ----------------------------------------------------------

void CategoryBrowserView::showParentalGate(const storage::CategoryRow &row)
{
    if (!m_gate || !m_stack)
        return;
    qCInfo(logger::lcUi()).noquote() << QStringLiteral("parental category locked name=\"%1\"").arg(row.name);
    m_live->stopForParentalGate();
    m_gate->setCategoryName(row.name);
    m_gate->reset();
    m_stack->setCurrentWidget(m_gate);
    // Focus comes last, when the gate is already the visible page.
    m_gate->focusPassword();
}

void CategoryBrowserView::onGateSubmitted(const QString &password)
{
    // Nothing can match a password this device cannot read: only removing
    // the protection in Settings gets the user out.
    if (iptv::parental::isPasswordUnreadable()) {
        m_gate->showError(tr("The parental password can't be read on this device. Remove protection in Settings, "
                             "under Parental control."));
        if (SettingsHost *host = findSettingsHost(this))
            host->openSettingsPane(ParentalPane);
        return;
    }
    if (!iptv::parental::checkPassword(password)) {
        m_gate->showError(tr("Incorrect password"));
        return;
    }
    // Has to be set before selectCategory below, or the same category would lead straight back to
    // the gate.
    m_unlockedCategoryId = m_currentCategory.id;
    const int minutes = iptv::parental::unlockTimeoutMinutes(m_publicId);
    // 5 minutes end 300000 ms from now and let other locked categories open too; 0 or less stores
    // 0, so only this category is unlocked. The qint64 keeps the product from overflowing an int
    // above 35791 minutes.
    m_graceEndMs = minutes >= 1 ? nowMs() + qint64(minutes) * 60000 : 0;
    qCInfo(logger::lcUi()).noquote() << QStringLiteral("parental category unlocked name=\"%1\" graceMins=%2")
                                            .arg(m_currentCategory.name)
                                            .arg(minutes);
    rebuildCategoryRows();
    showTabPane(m_tab);
    selectCategory(m_currentCategory);
}

// locked is the state seen when the menu opened, and its opposite gets stored. Only locking
// requires a password to exist; removing a lock does not.
void CategoryBrowserView::toggleCategoryLock(const storage::CategoryRow &row, bool locked)
{
    if (!locked && !iptv::parental::hasPassword()) {
        MessageDialog::showWarning(this, tr("Parental password required"),
                                   tr("Set a parental password in Settings, under Parental control, before "
                                      "locking categories."));
        qCInfo(logger::lcUi()).noquote() << QStringLiteral("parental lock ignored reason=no_password_set");
        return;
    }
    if (!iptv::parental::setCategoryLocked(m_publicId, m_xtream, categoryKeyFor(row), !locked)) {
        settings_write::reportNotSaved(this);
        return;
    }
    qCInfo(logger::lcUi()).noquote() << QStringLiteral("parental category %1 name=\"%2\"")
                                            .arg(locked ? QStringLiteral("unlocked") : QStringLiteral("locked"),
                                                 row.name);
    syncCategoryFilter();
    recountAllTotal();
    rebuildCategoryRows();
    // Reopens the current category under the new filter. If it was the one just locked, the gate
    // appears now, unless it is the unlocked category or a grace period is running.
    if (m_currentCategory.id != 0)
        selectCategory(m_currentCategory);
}

// Looks at the lock and the grace period only. A category opened by password without a grace
// period still counts as gated here, unlike in selectCategory.
bool CategoryBrowserView::isCategoryGated(const storage::CategoryRow &row) const
{
    return isCategoryLocked(row) && !graceRunning();
}

} // namespace ovui
