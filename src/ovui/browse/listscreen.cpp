/*
 * Builds and drives the parts of a screen that has a centred filter field and a row of three list
 * columns. Each column gets a ResultList that starts hidden beside the column's own scroll area.
 * showColumnRows() later fills the column and shows one of the two: the list when there are rows,
 * the scroll area with the empty state when there are none. The remaining helpers stop the view
 * from forcing a minimum width and take the focus from the field on a press outside it.
 */
#include "ovui/browse/private/listscreen.h"

#include "ovui/browse/resultlist.h"
#include "ovui/kit/gradientdivider.h"
#include "ovui/kit/gradientlineedit.h"
#include "ovui/kit/text.h"
#include "theme/palette.h"
#include "theme/theme.h"
#include "theme/typography.h"

#include <QBoxLayout>
#include <QMouseEvent>
#include <QScrollArea>

namespace ovui::list_screen {

namespace {

// Puts the list right after the scroll area in the column's layout, so either can fill the same
// place. Returns null if the column has no box layout or no scroll area.
ResultList *addResultList(list_column::Column &column)
{
    auto *layout = column.root ? qobject_cast<QBoxLayout *>(column.root->layout()) : nullptr;
    if (!layout || !column.scroll)
        return nullptr;
    auto *list = new ResultList(column.root);
    layout->insertWidget(layout->indexOf(column.scroll) + 1, list, 1);
    list->hide();
    return list;
}

} // namespace

GradientLineEdit *makeField(QWidget *parent)
{
    auto *field = new GradientLineEdit(parent);
    // The field takes the focus by a click but not by the Tab key.
    field->setFocusPolicy(Qt::ClickFocus);
    field->setMinimumWidth(360);
    field->setMaximumWidth(520);
    field->setClearButtonEnabled(true);
    field->setLeadingSearchIcon(16);
    field->setFont(typography::regular15());
    // The sheet is given as a function, so each run reads the text colour from the palette in
    // force at that moment.
    theme::bindStyleSheet(field, [] {
        return QStringLiteral("QLineEdit {  border: none;  border-radius: 0;  padding: %2px %3px;  "
                              "background: transparent;  color: %1;}")
            .arg(theme::palette().textPrimary)
            .arg(10)
            .arg(6);
    });
    return field;
}

void addFieldRow(QBoxLayout *into, GradientLineEdit *field)
{
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    // Equal stretches on both sides keep the field centred once it has reached its maximum width.
    row->addStretch(1);
    row->addWidget(field, 0, Qt::AlignVCenter);
    row->addStretch(1);
    into->addLayout(row, 0);
}

ColumnsRow addColumnsRow(QWidget *parent, QBoxLayout *into)
{
    static const std::array<QString, 3> icons = {QStringLiteral(":/icons/tv.svg"), QStringLiteral(":/icons/film.svg"),
                                                 QStringLiteral(":/icons/clapperboard.svg")};
    ColumnsRow out;
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    row->addStretch(1);
    for (int i = 0; i < 3; ++i) {
        out.columns.at(size_t(i)) = list_column::build(parent, QString(), icons.at(size_t(i)), QString(), true);
        out.lists.at(size_t(i)) = addResultList(out.columns.at(size_t(i)));
        row->addWidget(out.columns.at(size_t(i)).root);
        // Dividers stand only between columns: dividerA after the first, dividerB after the
        // second.
        if (i < 2) {
            auto *divider = new VerticalGradientDivider(parent);
            row->addWidget(divider, 0, Qt::AlignVCenter);
            (i == 0 ? out.dividerA : out.dividerB) = divider;
        }
    }
    row->addStretch(1);
    into->addLayout(row, 1);
    return out;
}

void keepOutOfWindowMinimum(QWidget *view, QLayout *root)
{
    root->setSizeConstraint(QLayout::SetNoConstraint);
    // With Ignored, parent layouts disregard the view's width hints, so wide columns cannot hold
    // the window open. The height hint still counts.
    view->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

void dropFocusOnOutsidePress(const QWidget *view, QWidget *field, const QEvent *event)
{
    if (event->type() != QEvent::MouseButtonPress || !view->isVisible() || !field->hasFocus())
        return;
    // Compared in global coordinates, because the press may have been sent to a widget other than
    // the field. The cast relies on the type check above.
    const QPoint at = static_cast<const QMouseEvent *>(event)->globalPosition().toPoint();
    if (!QRect(field->mapToGlobal(QPoint(0, 0)), field->size()).contains(at))
        field->clearFocus();
}

void showResultList(list_column::Column &column, ResultList *list, bool shown)
{
    if (!column.scroll || !list)
        return;
    // The two share one place in the column, so exactly one of them is made visible.
    column.scroll->setVisible(!shown);
    list->setVisible(shown);
}

void showColumnRows(list_column::Column &column, ResultList *list, const QList<storage::ContentRow> &rows,
                    const QString &hint, const QString &emptyIcon, const QString &emptyText,
                    const QSet<int> &favoriteIds, bool withTimes)
{
    column.hint->setText(hint);
    const bool empty = rows.isEmpty();
    if (empty)
        list_column::setEmptyState(column, emptyIcon, emptyText);
    // Called for filled columns too, to take away the notice an earlier empty result left behind.
    list_column::setEmptyStateVisible(column, empty);
    list->setRows(rows, favoriteIds, withTimes);
    showResultList(column, list, !empty);
}

} // namespace ovui::list_screen
