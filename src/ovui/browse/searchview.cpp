/*
 * Searches the store for the typed text and shows live, movie and series matches in three columns.
 * A text change goes through the debounce timer to runSearch(), which asks the store's reader or,
 * without a usable one, queries this thread's store one kind per event loop turn. Both ways end in
 * showResults(), which fills the columns and emits searched(). Each runSearch() raises
 * m_queryGeneration, and answers carrying an older number are dropped, so a slow search cannot
 * overwrite a newer one. m_searched tells retranslate() whether the columns hold results or the
 * idle hints.
 */
#include "ovui/browse/searchview.h"

#include "ovui/kit/userwrites.h"
#include "i18n/humantext.h"
#include "logger/logger.h"
#include "ovui/browse/private/listscreen.h"
#include "ovui/browse/resultlist.h"
#include "ovui/browse/resultlistmodel.h"
#include "ovui/kit/gradientlineedit.h"
#include "ovui/kit/iconbutton.h"
#include "ovui/kit/spinner.h"
#include "ovui/kit/text.h"
#include "i18n/i18n.h"
#include "player/playertimers.h"
#include "settings/customize.h"
#include "settings/keys/customize.h"
#include "storage/playlistdb.h"
#include "storage/storereader.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPointer>
#include <QVBoxLayout>

namespace ovui {

namespace {

// The order is shared: index 0, 1 and 2 here match the columns, lists, titles, m_counts and each
// array of rows.
constexpr std::array<const char *, 3> kTypes = {"live", "movie", "series"};

struct SearchAnswer {
    std::array<QList<storage::ContentRow>, 3> rows;
    qint64 elapsedMs = 0; // the three queries
};

// Uses only its arguments and no state of the view, so it can be handed to the reader as a whole.
// The time is the sum of the three queries: 12, 7 and 3 ms give 22.
SearchAnswer searchEveryKind(const storage::PlaylistDb &db, const QString &query, int limit)
{
    SearchAnswer answer;
    for (size_t kind = 0; kind < kTypes.size(); ++kind) {
        QElapsedTimer timer;
        timer.start();
        answer.rows.at(kind) = db.searchContent(query, QLatin1String(kTypes.at(kind)), limit);
        answer.elapsedMs += timer.elapsed();
    }
    return answer;
}

} // namespace

SearchView::SearchView(storage::PlaylistDb *store, QWidget *parent)
    : QWidget(parent)
    , m_store(store)
{
    setObjectName(QStringLiteral("SearchView"));
    setAttribute(Qt::WA_StyledBackground);
    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(32);
    list_screen::keepOutOfWindowMinimum(this, root);

    m_searchField = list_screen::makeField(this);
    m_searchField->setObjectName(QStringLiteral("SearchField"));
    list_screen::addFieldRow(root, m_searchField);
    // The label and the spinner are children of the field outside any layout; placeOverlays()
    // positions them. They let mouse events through, so a click on them still reaches the field.
    m_elapsedLabel = new Text(QString(), Text::Caption, Text::Subtle, m_searchField);
    m_elapsedLabel->setObjectName(QStringLiteral("SearchElapsed"));
    m_elapsedLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_elapsedLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_elapsedLabel->hide();
    m_spinner = new Spinner(m_searchField, 18);
    m_spinner->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_spinner->hide();
    m_searchField->installEventFilter(this);

    list_screen::ColumnsRow row = list_screen::addColumnsRow(this, root);
    m_columns = row.columns;
    m_lists = row.lists;
    m_dividerA = row.dividerA;
    m_dividerB = row.dividerB;
    for (ResultList *list : m_lists) {
        list->setActivationHandler([this](int, const storage::ContentRow &r) {
            // Emitted one turn later, when the list's mouse handler has returned; the row is
            // copied because r does not live that long.
            QTimer::singleShot(0, this, [this, r] { emit contentSelected(r); });
        });
        // Runs at once, unlike the activation: index is only good until the list's rows are
        // replaced.
        list->setAction(ResultChipDelegate::FavoriteAction, [this, list](int index, const storage::ContentRow &r) {
            toggleFavorite(list, index, r);
        });
    }
    showIdle();

    m_debounce.setSingleShot(true);
    m_debounce.setInterval(player::timerInterval(700));
    connect(&m_debounce, &QTimer::timeout, this, &SearchView::runSearch);
    connect(m_searchField, &QLineEdit::textChanged, this, &SearchView::onTextChanged);
    qApp->installEventFilter(this);
    retranslate();
    i18n::onLanguageChanged(this, [this] { retranslate(); });
}

SearchView::~SearchView() = default;

void SearchView::clearFieldFocus() { m_searchField->clearFocus(); }

void SearchView::onTextChanged(const QString &text)
{
    // Two characters after trimming are the least that is searched. "ab" waits for the timer; "a"
    // or an emptied field goes to runSearch() directly, which clears the columns without delay.
    // The timer is stopped first so that it does not fire for the earlier text.
    if (text.trimmed().size() > 1) {
        m_debounce.start();
        return;
    }
    m_debounce.stop();
    runSearch();
}

void SearchView::runSearch()
{
    ++m_queryGeneration; // a query still waiting for its turn is dropped
    m_querying = false;
    const QString query = m_searchField->text().trimmed();
    if (query.size() < 2) {
        m_searched = false;
        for (size_t i = 0; i < 3; ++i) {
            m_lists.at(i)->setRows({});
            list_screen::showResultList(m_columns.at(i), m_lists.at(i), false);
        }
        showIdle();
        m_elapsedLabel->hide();
        m_spinner->stop();
        m_spinner->hide();
        return;
    }
    // Without a store the columns stay as they are; clearing them for a short text, above, needs
    // none.
    if (!m_store)
        return;
    qCDebug(logger::lcUi()).noquote() << QStringLiteral("search query=\"%1\"").arg(query);
    m_elapsedLabel->hide();
    m_spinner->show();
    m_spinner->start();
    placeOverlays();
    // Read anew for each search and kept in a member, because countText() judges by it whether a
    // list was cut off.
    m_resultLimit = iptv::customize::settingValue(m_store->publicId(), settings::customize::kSearchResultLimit,
                                                  settings::customize::kSearchResultLimitDefault)
                        .toInt();
    // A setting of 0 or below is passed on as -1, and countText() then gives the plain count.
    const int limit = m_resultLimit < 1 ? -1 : m_resultLimit;
    m_elapsedMs = 0;
    m_querying = true;
    if (!queryOnReader(query, limit))
        queryKind(query, limit, 0, {}, m_queryGeneration);
}

// Returns false, with nothing started, when there is no usable reader; the caller then queries by
// itself. Expects m_store to be set, which runSearch() has checked.
bool SearchView::queryOnReader(const QString &query, int limit)
{
    storage::StoreReader *reader = m_store->reader();
    if (!reader || !reader->isUsable())
        return false;
    const quint64 generation = m_queryGeneration;
    // Connected once per reader; otherwise every search would add another handler for the same
    // signal.
    if (m_watchedReader != reader) {
        m_watchedReader = reader;
        // A store closed under the read takes its answer along: the search ends empty-handed.
        connect(reader, &QObject::destroyed, this, [this] {
            // Acts only if the running search is the one given to this reader. If search 4 went to
            // the reader and search 5 runs through queryKind(), the numbers differ and the spinner
            // of search 5 keeps turning.
            if (!m_querying || m_readerGeneration != m_queryGeneration)
                return;
            m_querying = false;
            m_spinner->stop();
            m_spinner->hide();
        });
    }
    m_readerGeneration = generation;
    reader->read<SearchAnswer>(
        this, [query, limit](const storage::PlaylistDb &db) { return searchEveryKind(db, query, limit); },
        [this, query, limit, generation](std::optional<SearchAnswer> answer) {
            if (generation != m_queryGeneration) // a newer search, or none
                return;
            // No answer from the reader: the same search starts over on m_store. m_elapsedMs is
            // still 0 from runSearch(), so queryKind() can add to it.
            if (!answer) {
                queryKind(query, limit, 0, {}, generation);
                return;
            }
            m_elapsedMs = answer->elapsedMs;
            showResults(query, answer->rows);
        });
    return true;
}

// A rare two-letter text walks every name of a kind: over a large catalogue
// the three kinds together outlast a frame, so each kind gets a turn of its own.
void SearchView::queryKind(const QString &query, int limit, int kind, std::array<QList<storage::ContentRow>, 3> rows,
                           quint64 generation)
{
    // Checked at every turn, so a newer search or a lost store ends the chain before the next
    // query.
    if (generation != m_queryGeneration || !m_store)
        return;
    QElapsedTimer timer;
    timer.start();
    rows.at(size_t(kind)) = m_store->searchContent(query, QLatin1String(kTypes.at(size_t(kind))), limit);
    m_elapsedMs += timer.elapsed();
    // Kinds 0 and 1 pass the rows gathered so far on to the next turn; kind 2 has all three and
    // shows them. Only query time is added to m_elapsedMs, not the wait between turns.
    if (kind < 2) {
        QTimer::singleShot(0, this, [this, query, limit, kind, rows = std::move(rows), generation] {
            queryKind(query, limit, kind + 1, rows, generation);
        });
        return;
    }
    showResults(query, rows);
}

void SearchView::showResults(const QString &query, const std::array<QList<storage::ContentRow>, 3> &rows)
{
    qCInfo(logger::lcUi()).noquote()
        << QStringLiteral("search results query=\"%1\" live=%2 movies=%3 series=%4 elapsed=%5ms")
               .arg(query)
               .arg(rows[0].size())
               .arg(rows[1].size())
               .arg(rows[2].size())
               .arg(m_elapsedMs);
    m_querying = false;
    m_searched = true;
    // The counts are kept so that refreshCounts() can rewrite the texts in another language
    // without a new query.
    for (size_t i = 0; i < 3; ++i)
        m_counts.at(i) = int(rows.at(i).size());
    applyResults(rows);
    emit searched();
}

void SearchView::applyResults(const std::array<QList<storage::ContentRow>, 3> &rows)
{
    for (size_t i = 0; i < 3; ++i) {
        // Read as the rows come: the marks are the store's now.
        const QSet<int> favorites = m_store ? m_store->favoriteKeys(QLatin1String(kTypes.at(i))) : QSet<int>();
        list_screen::showColumnRows(m_columns.at(i), m_lists.at(i), rows.at(i), countText(int(rows.at(i).size())),
                                    QStringLiteral(":/icons/search-x.svg"), tr("No matches"), favorites);
    }
    m_spinner->stop();
    m_spinner->hide();
    m_elapsedLabel->setText(QStringLiteral("%1 ms").arg(m_elapsedMs));
    m_elapsedLabel->show();
    // Placed last, as the label's width depends on the text just set.
    placeOverlays();
}

// Flips the favourite in the store and sets the mark to what toggle() answers; without an answer
// the mark stays at the state read before. The refused callback may run much later, so it goes by
// type and xtreamId instead of index.
void SearchView::toggleFavorite(ResultList *list, int index, const storage::ContentRow &row)
{
    if (!m_store)
        return;
    // Asked of the store, not taken from the mark on screen, which may be out of date.
    const bool wasFavorite = m_store->isFavorite(row.type, row.xtreamId);
    // A refused write puts the mark back as the store holds it; the list
    // may have been filled again since, so the row is found by its key.
    const QPointer<ResultList> guard(list);
    const auto refused = [this, guard, row] {
        if (!guard || !m_store)
            return;
        ResultListModel *rows = guard->rows();
        // The loop does not stop at the first match, so a row listed twice gets both marks
        // corrected.
        for (int i = 0; i < rows->rowCount(); ++i) {
            const storage::ContentRow shown = rows->rowAt(i);
            if (shown.type == row.type && shown.xtreamId == row.xtreamId)
                rows->setFavorite(i, m_store->isFavorite(row.type, row.xtreamId));
        }
    };
    list->rows()->setFavorite(index,
                              favourite_toggle::toggle(m_store, row, wasFavorite, this, refused).value_or(wasFavorite));
}

// Sets only the hints, headings and empty states. The lists' own rows are not touched, so
// runSearch() empties them first.
void SearchView::showIdle()
{
    const std::array<QString, 3> texts = {tr("Find a channel"), tr("Find a movie"), tr("Find a series")};
    for (size_t i = 0; i < 3; ++i) {
        list_column::Column &c = m_columns.at(i);
        list_column::setEmptyState(c, QStringLiteral(":/icons/search.svg"), texts.at(i));
        c.root->show();
        list_column::setEmptyStateVisible(c, true);
        c.hint->setText(countText(0));
    }
}

QString SearchView::countText(int n) const
{
    // A list as long as the limit counts as cut off, since more matches cannot be ruled out: with
    // a limit of 50, 49 rows read as 49 results and 50 rows as "First 50 of many". n picks the
    // plural form, while %1 takes the formatted number.
    if (m_resultLimit < 1 || n < m_resultLimit)
        return tr("%1 result(s)", nullptr, n).arg(human::formatCount(n));
    return tr("First %1 of many").arg(human::formatCount(m_resultLimit));
}

void SearchView::refreshCounts()
{
    for (size_t i = 0; i < 3; ++i) {
        list_column::Column &c = m_columns.at(i);
        c.hint->setText(countText(m_counts.at(i)));
        // Only columns without matches show this text; the others keep their rows.
        if (m_counts.at(i) == 0)
            list_column::setEmptyState(c, QStringLiteral(":/icons/search-x.svg"), tr("No matches"));
    }
}

void SearchView::retranslate()
{
    m_searchField->setPlaceholderText(tr("Search across Live, Movies, Series"));
    const std::array<QString, 3> titles = {tr("LIVE"), tr("MOVIES"), tr("SERIES")};
    for (size_t i = 0; i < 3; ++i) {
        m_columns.at(i).title->setText(titles.at(i));
        m_columns.at(i).clearButton->setToolTip(tr("Clear all"));
        m_lists.at(i)->setAccessibleName(titles.at(i));
    }
    // m_searched stays true while a further search runs, because the earlier results remain on
    // screen until showResults() replaces them.
    if (m_searched)
        refreshCounts();
    else
        showIdle();
}

// Both sit 28 px from the field's right edge, the label 6 px above its bottom and the spinner
// centred in height. In a field 600 wide and 48 high, a 40 by 16 label goes to (532, 26). The
// lower bound of 0 keeps them from sliding out to the left of a narrow field.
void SearchView::placeOverlays()
{
    const QWidget *field = m_searchField;
    m_elapsedLabel->adjustSize();
    m_elapsedLabel->move(std::max(0, field->width() - m_elapsedLabel->width() - 28),
                         std::max(0, field->height() - m_elapsedLabel->height() - 6));
    m_elapsedLabel->raise();
    m_spinner->move(std::max(0, field->width() - m_spinner->width() - 28),
                    std::max(0, (field->height() - m_spinner->height()) / 2));
    m_spinner->raise();
}

bool SearchView::eventFilter(QObject *watched, QEvent *event)
{
    list_screen::dropFocusOnOutsidePress(this, m_searchField, event);
    // No layout moves the overlays, so they are placed again whenever the field changes size.
    if (watched == m_searchField && event->type() == QEvent::Resize)
        placeOverlays();
    return QWidget::eventFilter(watched, event);
}

} // namespace ovui
