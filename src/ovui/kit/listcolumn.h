#pragma once

#include <QString>

#include <functional>

class QLabel;
class QScrollArea;
class QVBoxLayout;
class QWidget;

namespace ovui {
class IconButton;
class Text;
} // namespace ovui

// The titled result column of the list screens (search, history, favourites,
// hidden categories): a fixed-width header with icon, title and two buttons,
// a scrolling list, an empty-state block inside it and a hint line below.
// Free functions over a record of non-owning pointers; the widgets belong to
// the parent given to build. GUI thread. Every function tolerates a record
// whose widgets were never made and then does nothing.
namespace ovui::list_column {

struct Column {
    QWidget *root = nullptr;             // the column; everything else lives inside
    Text *title = nullptr;
    Text *hint = nullptr;                // under the list; the screens put counts there
    QScrollArea *scroll = nullptr;
    QVBoxLayout *list = nullptr;         // [empty-state block], items..., trailing stretch
    QWidget *headerSpacer = nullptr;     // 26 px, shown with the clear button so a centred title stays centred
    IconButton *clearButton = nullptr;   // "Clear all"
    IconButton *actionButton = nullptr;  // configured by the column's user
    QWidget *emptyState = nullptr;       // null until setEmptyState first runs
    QLabel *emptyIcon = nullptr;
    Text *emptyText = nullptr;
};

// A hidden column of width 300 under parent; icon and title sit in the
// middle of the header when centred, else at its left.
[[nodiscard]] Column build(QWidget *parent, const QString &title, const QString &iconPath, const QString &hint,
                           bool centred);
// An empty handler hides the clear button (and the spacer); call once per column.
void setClearAction(Column &column, std::function<void()> handler);
// Makes the block at the top of the list on first use, else updates it in place.
void setEmptyState(Column &column, const QString &iconPath, const QString &text);
// Nothing before the first setEmptyState.
void setEmptyStateVisible(Column &column, bool visible);
// Deletes every item widget except the empty-state block, at once.
void clear(Column &column);
// dividerA stands between the first column and any visible other, dividerB
// between the second and third when both are visible. Null dividers are skipped.
void syncDividers(QWidget *dividerA, QWidget *dividerB, const Column &first, const Column &second,
                  const Column &third);

// A transparent, frameless scroll area (and its viewport widget) with the
// kit's solid scroll bars; from the current palette.
[[nodiscard]] QString scrollAreaStyleSheet();

} // namespace ovui::list_column
