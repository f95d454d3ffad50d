#pragma once

// What the search, history and favourites screens share: their field, the
// press-outside focus rule, the three-column row and the chip fill.
#include "ovui/kit/listcolumn.h"
#include "storage/records.h"

#include <QList>
#include <QObject>

#include <array>
#include <functional>

class QBoxLayout;
class QLayout;
class QEvent;
class QWidget;

namespace ovui {

class GradientLineEdit;
class ResultChip;

namespace list_screen {

// The screens' centred field: click focus, 360..520 px wide, clear button,
// leading magnifier, 15 px text, frameless (the underline is the field's own).
[[nodiscard]] GradientLineEdit *makeField(QWidget *parent);
// The header row holding the field between two stretches.
void addFieldRow(QBoxLayout *into, GradientLineEdit *field);

// The three columns side by side, centred, with a vertical divider after the
// first and the second; columns are built centred with empty title and hint,
// under the television, film and clapperboard icons.
struct ColumnsRow {
    std::array<list_column::Column, 3> columns;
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

// Puts a chip at the end of its column, before the trailing stretch.
void insertChip(list_column::Column &column, ResultChip *chip);
// The chips of a column in their order.
[[nodiscard]] QList<ResultChip *> chipsOf(const list_column::Column &column);

// Places the chips of up to three columns over event-loop turns, alternating
// the columns one row at a time: a first batch at once (as far as the
// columns are seen), then a few milliseconds' worth per turn. A column is only filled two
// viewport heights below its scroll position; scrolling it asks for more. So a search of
// tens of thousands of matches builds what is looked at and never blocks
// the loop. Every start or cancel raises the generation; a stale step does
// nothing. GUI thread.
class ChipFill : public QObject {
    Q_OBJECT
public:
    // Builds and inserts the chip of row into column (0..2).
    using PlaceChip = std::function<void(int column, const storage::ContentRow &row)>;

    ChipFill(std::array<list_column::Column *, 3> columns, PlaceChip place, QObject *parent);

    // Cancels the running fill and queues these rows. firstBatch chips are
    // placed now with repaints suspended; with freezeUntilSettled the columns
    // stay suspended until the fill settles.
    void start(const std::array<QList<storage::ContentRow>, 3> &rows, int firstBatch, bool freezeUntilSettled);
    // Drops what is pending and lets the columns repaint.
    void cancel();

    [[nodiscard]] int generation() const { return m_generation; }
    [[nodiscard]] int pendingCount() const;
    [[nodiscard]] int placedCount(int column) const { return m_placed.at(size_t(column)); }
    [[nodiscard]] bool isStepScheduled() const { return m_scheduled; }
    // A step places rounds of kStepSize chips until its budget is spent: at
    // least one round, as before, then more while the turn has time left. 0
    // makes every step one round (tests that count turns).
    void setStepBudgetNs(qint64 ns) { m_stepBudgetNs = ns; }

    static constexpr int kStepSize = 3;
    // One step's share of the thread: a quarter of a 60 Hz frame, leaving room
    // for the layout and paint that follow it.
    static constexpr qint64 kStepBudgetNs = 4'000'000;

signals:
    // Every column holds what it shows: all its rows, or two pages of them.
    void settled();

private:
    [[nodiscard]] bool wantsMore(int column) const;
    [[nodiscard]] bool anyWantsMore() const;
    bool placeNext();
    void schedule();
    void step(int generation);
    void freeze(bool frozen);
    void onDemand();

    std::array<list_column::Column *, 3> m_columns;
    PlaceChip m_place;
    std::array<QList<storage::ContentRow>, 3> m_rows;
    std::array<int, 3> m_next{};
    std::array<int, 3> m_placed{};
    static constexpr int kPagesAhead = 2; // viewport heights built below the scroll position
    int m_pagesAhead = kPagesAhead;
    int m_turn = 0;
    qint64 m_stepBudgetNs = kStepBudgetNs;
    int m_generation = 0;
    bool m_scheduled = false;
    bool m_frozen = false;
    bool m_freezeUntilSettled = false;
};

} // namespace list_screen
} // namespace ovui
