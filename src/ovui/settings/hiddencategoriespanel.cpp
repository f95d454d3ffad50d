/*
 * Lets the user show or hide a playlist's categories in three columns of toggles. reload() reads
 * the categories from the store and the hidden keys from the settings, hashes both into a
 * signature, and rebuilds the columns only if that differs from the last one or a rebuild is
 * forced. A toggle goes the other way: the setting is written first, then refreshCounts() updates
 * the counts and buttons and takes over the new signature, so the next reload keeps the rows and
 * scroll position. Both directions need an open store and a playlist identifier.
 */
#include "ovui/settings/hiddencategoriespanel.h"

#include "i18n/i18n.h"
#include "logger/logger.h"
#include "ovui/kit/emptystate.h"
#include "ovui/settings/categorytogglelist.h"
#include "ovui/settings/private/panelparts.h"
#include "ovui/kit/gradientdivider.h"
#include "ovui/kit/iconbutton.h"
#include "ovui/kit/text.h"
#include "ovui/kit/toggleswitch.h"
#include "settings/categoryhide.h"
#include "settings/parental.h"
#include "storage/playlistdb.h"
#include "theme/palette.h"
#include "theme/theme.h"

#include <QCryptographicHash>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace ovui {

namespace {

// The store's category types of the three columns.
const std::array<QString, 3> kKinds{QStringLiteral("live"), QStringLiteral("vod"), QStringLiteral("series")};
// Same order as kKinds. The column titles, m_columns and m_lists use these indexes too, so a
// reordering has to be made in all of them.
constexpr std::array<const char *, 3> kIcons{":/icons/tv.svg", ":/icons/film.svg", ":/icons/clapperboard.svg"};

// Length first, so no two different lists of strings feed the same bytes.
void addPart(QCryptographicHash &hash, const QString &part)
{
    // Without the length, "ab", "c" and "a", "bc" would both feed "abc"; with it they feed 2,
    // "ab", 1, "c" and 1, "a", 2, "bc".
    const qint64 size = part.size();
    hash.addData(QByteArrayView(reinterpret_cast<const char *>(&size), sizeof size));
    hash.addData(QByteArrayView(reinterpret_cast<const char *>(part.constData()), part.size() * qsizetype(sizeof(QChar))));
}

} // namespace

HiddenCategoriesPanel::HiddenCategoriesPanel(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("HiddenCategoriesPanel"));
    setAttribute(Qt::WA_TranslucentBackground, true);
    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    m_stack = new QStackedWidget(this);
    m_stack->setStyleSheet(QStringLiteral("QStackedWidget { background: transparent; }"));
    root->addWidget(m_stack, 1);

    auto *emptyPage = new QWidget(m_stack);
    auto *emptyLayout = new QVBoxLayout(emptyPage);
    emptyLayout->setContentsMargins(0, 0, 0, 0);
    emptyLayout->setSpacing(0);
    m_empty = new EmptyState(QStringLiteral(":/icons/folder.svg"), QString(), QStringLiteral(" "),
                             EmptyState::Medium, emptyPage);
    emptyLayout->addStretch(1);
    emptyLayout->addWidget(m_empty, 0, Qt::AlignHCenter);
    emptyLayout->addStretch(1);
    // Added first, so this is page 0, and the columns page added later is page 1. reload() selects
    // pages by these numbers.
    m_stack->addWidget(emptyPage);

    auto *columnsPage = new QWidget(m_stack);
    columnsPage->setAttribute(Qt::WA_TranslucentBackground, true);
    auto *row = new QHBoxLayout(columnsPage);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    row->addStretch(1);
    for (std::size_t i = 0; i < m_columns.size(); ++i) {
        if (i > 0) {
            // Divider i - 1 stands to the left of column i: divider 0 between live and movies,
            // divider 1 between movies and series.
            m_dividers.at(i - 1) = new VerticalGradientDivider(columnsPage);
            row->addWidget(m_dividers.at(i - 1), 0, Qt::AlignVCenter);
        }
        list_column::Column &column = m_columns.at(i);
        column = list_column::build(columnsPage, QString(), QString::fromLatin1(kIcons.at(i)), QString(), false);
        if (column.list)
            column.list->setSpacing(8);
        // The index is captured by value, since the loop variable is gone by the time a click
        // arrives.
        if (column.actionButton)
            connect(column.actionButton, &QPushButton::clicked, this, [this, i] { toggleColumn(int(i)); });
        if (column.list && column.scroll) {
            // One painted list per column holds every row; it lives as long as the panel.
            auto *list = new CategoryToggleList(column.scroll->widget());
            list->toggledCallback = [this, i](int at, bool on) { onCategoryToggled(int(i), at, on); };
            // Goes in before the layout's last item: one existing item gives position 0. The lower
            // bound keeps an empty layout from giving -1.
            column.list->insertWidget(std::max(0, column.list->count() - 1), list);
            m_lists.at(i) = list;
        }
        row->addWidget(column.root);
    }
    row->addStretch(1);
    m_stack->addWidget(columnsPage);
    m_stack->setCurrentIndex(0);

    retranslate();
    theme::onAppearanceChanged(this, [this] { reload(); });
    i18n::onLanguageChanged(this, [this] { retranslate(); });
}

int HiddenCategoriesPanel::currentPage() const { return m_stack->currentIndex(); }

void HiddenCategoriesPanel::setPlaylist(const QString &publicId, bool apiMode)
{
    m_publicId = publicId;
    m_apiMode = apiMode;
    // Both fields must be set before this call, which sets the first title by mode and reloads
    // with the new identifier. It also forces the rebuild, so rows of the previous playlist can't
    // be kept.
    retranslate();
}

void HiddenCategoriesPanel::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    reload();
}

void HiddenCategoriesPanel::retranslate()
{
    m_empty->setTitle(tr("No categories"));
    m_empty->setMessage(tr("This playlist has no Live, Movies, or Series categories to manage yet."));
    const std::array<QString, 3> titles{m_apiMode ? tr("LIVE") : tr("CATEGORIES"), tr("MOVIES"), tr("SERIES")};
    for (std::size_t i = 0; i < m_columns.size(); ++i)
        if (m_columns.at(i).title)
            m_columns.at(i).title->setText(titles.at(i));
    // The signature doesn't cover the language, so without the flag an unchanged list would keep
    // its counts and tooltips in the old one. If there is no context, reload() returns before
    // clearing the flag, and the rebuild happens once there is one.
    m_force = true;
    reload();
}

bool HiddenCategoriesPanel::hasContext() const { return db && db->isOpen() && !m_publicId.isEmpty(); }

QSet<QString> HiddenCategoriesPanel::hiddenSet() const
{
    const QStringList keys = iptv::category_hide::hiddenCategories(m_publicId, m_apiMode);
    return QSet<QString>(keys.begin(), keys.end());
}

// The one place where this panel makes keys. The same key is looked up in the hidden set and later
// written by the toggles, so a different form on either side would make hidden categories appear
// as shown.
QString HiddenCategoriesPanel::keyFor(const QString &kind, int xtreamId, const QString &name) const
{
    return iptv::parental::categoryKey(kind, xtreamId, name, m_apiMode);
}

// Reads the store afresh on each call and keeps its order within a column. Without a store all
// three lists are empty.
HiddenCategoriesPanel::Contents HiddenCategoriesPanel::readContents() const
{
    Contents contents;
    if (!db)
        return contents;
    for (std::size_t i = 0; i < kKinds.size(); ++i) {
        const QList<storage::CategoryRow> categories = db->categoriesFor(kKinds.at(i));
        QList<Entry> &entries = contents.at(i);
        entries.reserve(categories.size());
        for (const storage::CategoryRow &category : categories)
            entries.append({keyFor(kKinds.at(i), category.xtreamId, category.name), category.name});
    }
    return contents;
}

// Covers what the rows depend on: mode, kind, count, key, name and hidden state. Renaming a
// category or hiding it elsewhere changes the result and so leads to a rebuild. Anything new that
// a row displays must be added here, or a change to it would go unnoticed.
QByteArray HiddenCategoriesPanel::contentSignature(const Contents &contents, const QSet<QString> &hidden) const
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    addPart(hash, m_apiMode ? QStringLiteral("api") : QStringLiteral("m3u"));
    if (!db)
        return hash.result();
    for (std::size_t i = 0; i < kKinds.size(); ++i) {
        addPart(hash, kKinds.at(i));
        addPart(hash, QString::number(contents.at(i).size()));
        for (const Entry &entry : contents.at(i)) {
            addPart(hash, entry.key);
            addPart(hash, entry.name);
            addPart(hash, hidden.contains(entry.key) ? QStringLiteral("1") : QStringLiteral("0"));
        }
    }
    return hash.result();
}

void HiddenCategoriesPanel::reload()
{
    if (!hasContext()) {
        m_stack->setCurrentIndex(0);
        // Forgetting the signature makes the next reload with a context build the columns even if
        // the content is the same as before; otherwise the empty page would stay.
        m_signature.clear();
        return;
    }
    const QSet<QString> hidden = hiddenSet();
    const Contents contents = readContents();
    QByteArray signature = contentSignature(contents, hidden);
    // The early return leaves rows and scroll position alone, for instance when the panel is
    // merely shown again.
    if (!m_force && signature == m_signature)
        return;
    m_force = false;
    m_signature = std::move(signature);
    ++m_rebuilds;

    int total = 0;
    for (std::size_t i = 0; i < m_columns.size(); ++i)
        total += rebuildColumn(int(i), contents.at(i), hidden);
    if (total == 0) {
        m_stack->setCurrentIndex(0);
        return;
    }
    m_stack->setCurrentIndex(1);
    // By what the rebuild left shown, on screen or not yet.
    const auto shown = [](const list_column::Column &c) { return c.root && !c.root->isHidden(); };
    const bool live = shown(m_columns[0]), movies = shown(m_columns[1]), series = shown(m_columns[2]);
    // Divider 0 also serves live and series when movies are missing, so exactly one line stands
    // between any two visible columns. With only one column visible, both are hidden.
    m_dividers[0]->setVisible(live && (movies || series));
    m_dividers[1]->setVisible(movies && series);
    for (const list_column::Column &column : m_columns)
        if (column.scroll)
            column.scroll->verticalScrollBar()->setValue(0);
}

// Returns the number of categories, hidden ones included, so a playlist with everything hidden
// still shows its columns. Only a column without categories disappears, and its old rows are
// cleared first.
int HiddenCategoriesPanel::rebuildColumn(int index, const QList<Entry> &entries, const QSet<QString> &hidden)
{
    list_column::Column &column = m_columns.at(std::size_t(index));
    CategoryToggleList *list = m_lists.at(std::size_t(index));
    if (entries.isEmpty()) {
        if (list)
            list->setRows({});
        if (column.root)
            column.root->hide();
        return 0;
    }
    if (column.root)
        column.root->show();
    QList<CategoryToggleList::Row> rows;
    rows.reserve(entries.size());
    int shown = 0;
    for (const Entry &entry : entries) {
        const bool isHidden = hidden.contains(entry.key);
        // A row is checked when its category is shown, the opposite of the hidden flag. With 10
        // entries and 3 of them hidden, the hint reads "7/10 categories".
        rows.append({entry.key, entry.name, !isHidden});
        shown += isHidden ? 0 : 1;
    }
    if (list)
        list->setRows(std::move(rows));
    const int total = int(entries.size());
    if (column.hint)
        column.hint->setText(tr("%1/%2 categories").arg(shown).arg(total));
    refreshColumnAction(column, shown, total);
    return total;
}

void HiddenCategoriesPanel::refreshColumnAction(list_column::Column &column, int shown, int total)
{
    if (!column.actionButton)
        return;
    if (total == 0) {
        column.actionButton->hide();
        return;
    }
    // One hidden category is enough to offer "Show all"; "Hide all" appears only when every
    // category is shown. toggleColumn() decides by the same rule, and the two must stay alike or
    // the tooltip would announce the wrong action.
    const bool someHidden = shown < total;
    column.actionButton->setSvgIcon(someHidden ? QStringLiteral(":/icons/eye-off.svg")
                                               : QStringLiteral(":/icons/eye.svg"),
                                    14, [] { return theme::parseColor(theme::palette().textSubtle); });
    column.actionButton->setToolTip(someHidden ? tr("Show all") : tr("Hide all"));
    column.actionButton->show();
}

void HiddenCategoriesPanel::onCategoryToggled(int column, int row, bool shown)
{
    CategoryToggleList *list = m_lists.at(std::size_t(column));
    if (!list || row < 0 || row >= list->count())
        return;
    // A copy, so the key and name stay valid whatever setChecked() does to the list.
    const CategoryToggleList::Row entry = list->rows().at(row);
    // The switch has already moved when this runs. If the write fails, it is set back so that the
    // row agrees with what is stored, and the counts are left as they were.
    if (!iptv::category_hide::setHidden(m_publicId, m_apiMode, entry.key, !shown)) {
        list->setChecked(row, !shown);
        settings_panel::reportNotSaved(this);
        return;
    }
    qCInfo(logger::lcUi()).noquote() << QStringLiteral("category %1 name=\"%2\"")
                                            .arg(shown ? QStringLiteral("shown") : QStringLiteral("hidden"), entry.name);
    refreshCounts();
}

void HiddenCategoriesPanel::toggleColumn(int index)
{
    CategoryToggleList *list = m_lists.at(std::size_t(index));
    // The check for an empty list matters below too, as std::all_of is true for an empty range and
    // would choose to hide.
    if (!list || m_publicId.isEmpty() || list->count() == 0)
        return;
    const QList<CategoryToggleList::Row> &rows = list->rows();
    // Hides only if all rows are checked. With 9 of 10 checked, a click shows the tenth, and a
    // second click hides all ten.
    const bool hide = std::all_of(rows.begin(), rows.end(), [](const auto &r) { return r.checked; });
    QStringList keys;
    keys.reserve(rows.size());
    for (const CategoryToggleList::Row &row : rows)
        keys << row.key;
    // All keys go in one call, and the rows change only after it succeeds, so a failure leaves
    // nothing to set back here.
    if (!iptv::category_hide::setHiddenMany(m_publicId, m_apiMode, keys, hide)) {
        settings_panel::reportNotSaved(this);
        return;
    }
    for (int i = 0; i < list->count(); ++i)
        list->setChecked(i, !hide);
    qCInfo(logger::lcUi()).noquote() << QStringLiteral("category bulk %1 type=%2 count=%3")
                                            .arg(hide ? QStringLiteral("hidden") : QStringLiteral("shown"),
                                                 kKinds.at(std::size_t(index)))
                                            .arg(list->count());
    refreshCounts();
}

// Counts again from the store and the settings instead of adjusting the old numbers, so one toggle
// and a whole column take the same path. The rows themselves are not touched.
void HiddenCategoriesPanel::refreshCounts()
{
    if (!hasContext())
        return;
    const QSet<QString> hidden = hiddenSet();
    const Contents contents = readContents();
    for (std::size_t i = 0; i < m_columns.size(); ++i) {
        list_column::Column &column = m_columns.at(i);
        const QList<Entry> &entries = contents.at(i);
        // An empty column was hidden by rebuildColumn() and has no count to update.
        if (!column.hint || entries.isEmpty())
            continue;
        int shown = 0;
        for (const Entry &entry : entries)
            shown += hidden.contains(entry.key) ? 0 : 1;
        column.hint->setText(tr("%1/%2 categories").arg(shown).arg(entries.size()));
        refreshColumnAction(column, shown, int(entries.size()));
    }
    // The rows already show what was just written: the next reload keeps them.
    m_signature = contentSignature(contents, hidden);
}

} // namespace ovui
