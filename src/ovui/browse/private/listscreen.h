#pragma once

// What the search, history and favourites screens share: their field, the
// press-outside focus rule and the three-column row of result lists.
#include "ovui/kit/listcolumn.h"
#include "storage/records.h"

#include <QList>
#include <QSet>

#include <array>

class QBoxLayout;
class QLayout;
class QEvent;
class QWidget;

namespace ovui {

class GradientLineEdit;
class ResultList;

namespace list_screen {

// The screens' centred field: click focus, 360..520 px wide, clear button,
// leading magnifier, 15 px text, frameless (the underline is the field's own).
[[nodiscard]] GradientLineEdit *makeField(QWidget *parent);
// The header row holding the field between two stretches.
void addFieldRow(QBoxLayout *into, GradientLineEdit *field);

// The three columns side by side, centred, with a vertical divider after the
// first and the second; columns are built centred with empty title and hint,
// under the television, film and clapperboard icons, each with its result list.
struct ColumnsRow {
    std::array<list_column::Column, 3> columns;
    std::array<ResultList *, 3> lists{}; // one per column, hidden until it has rows
    QWidget *dividerA = nullptr;
    QWidget *dividerB = nullptr;
};
[[nodiscard]] ColumnsRow addColumnsRow(QWidget *parent, QBoxLayout *into);

// The three 300 px columns are wider than the window's own minimum: the
// screen does not raise it (the browser's pane stack takes no minimum width
// from it); a narrower window cuts the outer columns off.
void keepOutOfWindowMinimum(QWidget *view, QLayout *root);

// A mouse press anywhere outside the focused field, while view is visible,
// takes the focus from the field. Never consumes the event.
void dropFocusOnOutsidePress(const QWidget *view, QWidget *field, const QEvent *event);

// A column shows its result list while the list has rows, in the place of
// its scroll area, which keeps the column's empty state for when it has none.
void showResultList(list_column::Column &column, ResultList *list, bool shown);
// Puts rows into a column: its hint, its list (see ResultList::setRows), or
// its empty state with that icon and text when there are none.
void showColumnRows(list_column::Column &column, ResultList *list, const QList<storage::ContentRow> &rows,
                    const QString &hint, const QString &emptyIcon, const QString &emptyText,
                    const QSet<int> &favoriteIds = {}, bool withTimes = false);

} // namespace list_screen
} // namespace ovui
