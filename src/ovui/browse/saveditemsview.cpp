/*
 * Builds a screen of stored items in up to three columns with a filter field, next to an empty
 * page. Page 0 of m_pages is the empty state and page 1 the columns; showEmptyPage() and
 * showRows() switch between them, and isContentShown() reads the index back. Typing restarts a
 * debounce timer that ends in reload(). A click on a card or its remove action is carried out one
 * event loop turn later, once the list's mouse handler has returned. m_xtreamMode decides whether
 * showRows() shows one column or three.
 */
#include "ovui/browse/private/saveditemsview.h"

#include "ovui/browse/private/listscreen.h"
#include "ovui/browse/resultlist.h"
#include "ovui/kit/emptystate.h"
#include "ovui/kit/gradientlineedit.h"
#include "ovui/kit/iconbutton.h"
#include "ovui/kit/text.h"
#include "player/playertimers.h"
#include "theme/theme.h"

#include <QApplication>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace ovui {

SavedItemsView::SavedItemsView(storage::PlaylistDb *store, const QString &objectName, const QString &emptyIcon,
                               const std::array<QString, 3> &types, QWidget *parent)
    : QWidget(parent)
    , m_store(store)
{
    setObjectName(objectName);
    setAttribute(Qt::WA_StyledBackground);
    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    list_screen::keepOutOfWindowMinimum(this, root);
    m_pages = new QStackedWidget(this);
    theme::bindStyleSheet(m_pages, [] { return QStringLiteral("QStackedWidget { background: transparent; }"); });
    root->addWidget(m_pages, 1);

    auto *emptyPage = new QWidget(m_pages);
    auto *emptyLayout = new QVBoxLayout(emptyPage);
    emptyLayout->setContentsMargins(0, 0, 0, 0);
    emptyLayout->setSpacing(0);
    emptyLayout->addStretch();
    m_emptyBlock = new EmptyState(emptyIcon, QString(), QStringLiteral(" "), EmptyState::Medium, emptyPage);
    emptyLayout->addWidget(m_emptyBlock, 0, Qt::AlignHCenter);
    emptyLayout->addStretch();
    m_pages->addWidget(emptyPage);

    auto *content = new QWidget(m_pages);
    content->setAttribute(Qt::WA_StyledBackground);
    auto *contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    contentLayout->setSpacing(32);
    m_filterField = list_screen::makeField(content);
    m_filterField->setObjectName(QStringLiteral("FilterField"));
    list_screen::addFieldRow(contentLayout, m_filterField);
    m_filterField->installEventFilter(this);
    list_screen::ColumnsRow row = list_screen::addColumnsRow(content, contentLayout);
    m_columns = row.columns;
    m_lists = row.lists;
    m_dividerA = row.dividerA;
    m_dividerB = row.dividerB;
    // Column i clears types[i]. The type is copied into the handler, which outlives the
    // constructor's argument.
    for (size_t i = 0; i < 3; ++i)
        list_column::setClearAction(m_columns.at(i), [this, type = types.at(i)] { clearType(type); });
    for (ResultList *list : m_lists) {
        list->setActivationHandler([this](int, const storage::ContentRow &r) {
            // r refers to a local of the list's release handler, so the row is captured by value
            // for the later turn. With this as context, the call is dropped if the view is
            // destroyed first.
            QTimer::singleShot(0, this, [this, r] { emit contentSelected(r); });
        });
        // The removal rebuilds the columns: next turn.
        list->setAction(ResultChipDelegate::RemoveAction, [this](int, const storage::ContentRow &r) {
            QTimer::singleShot(0, this, [this, r] { removeEntry(r); });
        });
    }
    m_pages->addWidget(content);
    m_pages->setCurrentIndex(0);
    m_debounce.setSingleShot(true);
    m_debounce.setInterval(player::timerInterval(200));
    connect(&m_debounce, &QTimer::timeout, this, [this] { reload(); });
    // Each edit restarts the timer, so a burst of typing ends in one reload().
    connect(m_filterField, &QLineEdit::textChanged, this, [this] { m_debounce.start(); });
    // A press outside the field is delivered to some other widget; a filter on the application
    // sees it too.
    qApp->installEventFilter(this);
}

void SavedItemsView::setXtreamMode(bool xtream)
{
    if (xtream == m_xtreamMode)
        return;
    m_xtreamMode = xtream;
    retranslate();
}

void SavedItemsView::clearFilterFocus() { m_filterField->clearFocus(); }

QString SavedItemsView::filterText() const { return m_filterField->text().trimmed(); }

bool SavedItemsView::isContentShown() const { return m_pages->currentIndex() == 1; }

void SavedItemsView::showEmptyPage()
{
    m_pages->setCurrentIndex(0);
    // The lists are emptied as well, so the last rows are not kept behind the empty page.
    for (ResultList *list : m_lists)
        list->setRows({});
}

void SavedItemsView::setTitles(const std::array<QString, 3> &titles, const QString &clearTip)
{
    for (size_t i = 0; i < 3; ++i) {
        m_columns.at(i).title->setText(titles.at(i));
        m_columns.at(i).clearButton->setToolTip(clearTip);
        m_lists.at(i)->setAccessibleName(titles.at(i));
    }
}

void SavedItemsView::showRows(const std::array<QList<storage::ContentRow>, 3> &rows, const QString &emptyIcon,
                              const QString &emptyText)
{
    m_pages->setCurrentIndex(1);
    for (size_t i = 0; i < 3; ++i) {
        list_column::Column &c = m_columns.at(i);
        // The first column shows in either mode, the other two only with m_xtreamMode. The
        // dividers below follow the same rule, as a single column has nothing to be divided from.
        c.root->setVisible(i == 0 || m_xtreamMode);
        // The empty set stands where SearchView passes its favourite keys: no row here is marked
        // as a favourite.
        list_screen::showColumnRows(c, m_lists.at(i), rows.at(i), countText(int(rows.at(i).size())), emptyIcon,
                                    emptyText, {}, showsTimes());
    }
    if (m_xtreamMode) {
        list_column::syncDividers(m_dividerA, m_dividerB, m_columns[0], m_columns[1], m_columns[2]);
    } else {
        m_dividerA->hide();
        m_dividerB->hide();
    }
}

bool SavedItemsView::eventFilter(QObject *watched, QEvent *event)
{
    // The event is only observed; the base class returns false, so it still reaches its target.
    list_screen::dropFocusOnOutsidePress(this, m_filterField, event);
    return QWidget::eventFilter(watched, event);
}

} // namespace ovui

namespace ovui {

// Makes the callback for a store write: a refused write runs reload(), a successful one does
// nothing here.
storage::WriteDone SavedItemsView::reloadOnRefusal()
{
    return [this](const storage::WriteAnswer &answer) {
        if (!answer.ok)
            reload();
    };
}

} // namespace ovui
