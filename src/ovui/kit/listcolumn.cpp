/*
 * Assembles a fixed-width column of header, divider, scrolling list and hint, and hands back raw
 * pointers to the parts so that callers can fill and steer it. build comes first and leaves the
 * column hidden with its buttons off; the other calls work on the record it returned. The list
 * layout is the shared state: the empty-state block goes in at index 0, a stretch added by build
 * ends it, and clear removes the item widgets between them. Icon colours come from the current
 * palette and are drawn again when the appearance changes.
 */
#include "ovui/kit/listcolumn.h"

#include "ovui/kit/gradientdivider.h"
#include "ovui/kit/iconbutton.h"
#include "ovui/kit/text.h"
#include "theme/icons.h"
#include "theme/palette.h"
#include "theme/theme.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace ovui::list_column {

namespace {

constexpr int kWidth = 300;
// Also the size of both header buttons and the width of the spacer, so a change here keeps the row
// aligned.
constexpr int kHeaderHeight = 26;
constexpr int kHeaderIconPx = 14;
constexpr int kEmptyIconPx = 36;
// Dynamic property on the empty-state icon that holds its current resource path.
constexpr char kIconAlias[] = "iconAlias";

// Its own class so the column's scroll area can be told apart from others.
class GutterScrollArea : public QScrollArea {
public:
    using QScrollArea::QScrollArea;
    // The 12 px right gutter keeps the scroll bar off the chips.
    void setGutter() { setViewportMargins(0, 0, 12, 0); }
};

QColor subtleColor() { return theme::parseColor(theme::palette().textSubtle); }

// The pixmap is a snapshot in the colour of the moment, so whoever shows it must call this again
// after an appearance change.
QPixmap tinted(const QString &path, int px) { return gfx::tintedSvgPixmap(path, subtleColor(), QSize(px, px)); }

} // namespace

// The record holds plain pointers that are not reset when the widgets die, so it must not be used
// after the parent has been destroyed.
Column build(QWidget *parent, const QString &title, const QString &iconPath, const QString &hint, bool centred)
{
    Column c;
    c.root = new QWidget(parent);
    c.root->setAttribute(Qt::WA_StyledBackground);
    c.root->setFixedWidth(kWidth);
    c.root->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    auto *rootLayout = new QVBoxLayout(c.root);
    rootLayout->setContentsMargins(0, 0, 0, 0);
    rootLayout->setSpacing(8);

    auto *header = new QWidget(c.root);
    header->setFixedHeight(kHeaderHeight);
    auto *headerLayout = new QHBoxLayout(header);
    headerLayout->setContentsMargins(4, 0, 4, 0);
    headerLayout->setSpacing(8);
    // With spacer and clear button both shown, 26 px stand at each end of the header, so the two
    // stretches around a centred title stay equal.
    c.headerSpacer = new QWidget(header);
    c.headerSpacer->setFixedWidth(kHeaderHeight);
    c.headerSpacer->hide();
    headerLayout->addWidget(c.headerSpacer);
    if (centred)
        headerLayout->addStretch();
    auto *icon = new QLabel(header);
    icon->setObjectName(QStringLiteral("ListColumnIcon"));
    icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    icon->setPixmap(tinted(iconPath, kHeaderIconPx));
    theme::onAppearanceChanged(icon, [icon, iconPath] { icon->setPixmap(tinted(iconPath, kHeaderIconPx)); });
    headerLayout->addWidget(icon);
    c.title = new Text(title, Text::Overline, Text::Subtle, header);
    c.title->setTextFormat(Qt::PlainText);
    headerLayout->addWidget(c.title);
    headerLayout->addStretch();
    c.clearButton = new IconButton(header);
    c.clearButton->setObjectName(QStringLiteral("ListColumnClear"));
    c.clearButton->setButtonSize(kHeaderHeight);
    c.clearButton->setVariant(IconButton::Ghost);
    c.clearButton->setToolTip(QCoreApplication::translate("ovui::list_column", "Clear all"));
    // The colour is passed as a function, not as a value, so it can be asked for again under
    // another palette.
    c.clearButton->setSvgIcon(QStringLiteral(":/icons/trash-2.svg"), kHeaderIconPx, subtleColor);
    c.clearButton->hide();
    headerLayout->addWidget(c.clearButton, 0, Qt::AlignVCenter);
    c.actionButton = new IconButton(header);
    c.actionButton->setObjectName(QStringLiteral("ListColumnAction"));
    c.actionButton->setButtonSize(kHeaderHeight);
    c.actionButton->setVariant(IconButton::Ghost);
    c.actionButton->hide();
    headerLayout->addWidget(c.actionButton, 0, Qt::AlignVCenter);
    rootLayout->addWidget(header);

    rootLayout->addWidget(new GradientDivider(c.root));

    auto *scroll = new GutterScrollArea(c.root);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // setViewportMargins is protected in QScrollArea, hence the call through the subclass. Of the
    // column's 300 px, 288 are left for the list while no scroll bar shows.
    scroll->setGutter();
    scroll->viewport()->setAutoFillBackground(false);
    theme::bindStyleSheet(scroll, scrollAreaStyleSheet);
    c.scroll = scroll;
    rootLayout->addWidget(scroll, 1);

    auto *listWidget = new QWidget;
    listWidget->setObjectName(QStringLiteral("ListColumnList"));
    listWidget->setAttribute(Qt::WA_StyledBackground);
    c.list = new QVBoxLayout(listWidget);
    c.list->setContentsMargins(0, 0, 0, 0);
    c.list->setSpacing(6);
    // Keeps the list widget at least as tall as its items need. As the scroll area resizes its
    // widget, a long list would otherwise risk being squeezed to the viewport instead of
    // scrolling.
    c.list->setSizeConstraint(QLayout::SetMinimumSize);
    // Takes the spare height below a short list so the items stay at the top. New items must be
    // inserted before it, not appended.
    c.list->addStretch();
    scroll->setWidget(listWidget);

    c.hint = new Text(hint, Text::CaptionStrong, Text::Subtle, c.root);
    c.hint->setTextFormat(Qt::PlainText);
    c.hint->setAlignment(Qt::AlignCenter);
    rootLayout->addWidget(c.hint);

    // An explicit hide also keeps the column hidden when its parent is shown; the caller has to
    // show it.
    c.root->hide();
    return c;
}

void setClearAction(Column &column, std::function<void()> handler)
{
    if (!column.clearButton)
        return;
    // Must be read before the handler is moved into the connection below, which leaves the
    // parameter unspecified.
    const bool on = bool(handler);
    column.clearButton->setVisible(on);
    if (column.headerSpacer)
        column.headerSpacer->setVisible(on);
    if (on)
        QObject::connect(column.clearButton, &IconButton::clicked, column.clearButton,
                         [handler = std::move(handler)] {
                             // The call runs on a local copy, so the function object and what it
                             // captured by value last until it returns, whatever happens to the
                             // button.
                             const auto call = handler; // the handler may rebuild the screen
                             call();
                         });
}

void setEmptyState(Column &column, const QString &iconPath, const QString &text)
{
    if (!column.list)
        return;
    // Updating in place keeps the block's position and its shown or hidden state.
    if (column.emptyState) {
        // The appearance callback reads the path from this property, so without this line a theme
        // change would bring the previous icon back.
        column.emptyIcon->setProperty(kIconAlias, iconPath);
        column.emptyIcon->setPixmap(tinted(iconPath, kEmptyIconPx));
        column.emptyText->setText(text);
        return;
    }
    auto *block = new QWidget;
    block->setObjectName(QStringLiteral("ListColumnEmpty"));
    // Clicks pass through the block and its children to the list behind.
    block->setAttribute(Qt::WA_TransparentForMouseEvents);
    block->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto *layout = new QVBoxLayout(block);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addStretch();
    auto *icon = new QLabel(block);
    icon->setAlignment(Qt::AlignCenter);
    icon->setProperty(kIconAlias, iconPath);
    icon->setPixmap(tinted(iconPath, kEmptyIconPx));
    theme::onAppearanceChanged(icon, [icon] {
        icon->setPixmap(tinted(icon->property(kIconAlias).toString(), kEmptyIconPx));
    });
    layout->addWidget(icon);
    auto *label = new Text(text, Text::Caption, Text::Subtle, block);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
    layout->addStretch();
    // Stretch 1 beats the trailing stretch's 0, so a visible block takes the free height and its
    // own two stretches centre icon and text in it.
    column.list->insertWidget(0, block, 1);
    column.emptyState = block;
    column.emptyIcon = icon;
    column.emptyText = label;
}

void setEmptyStateVisible(Column &column, bool visible)
{
    // A hidden block stays in the layout but takes no room, so the items start at the top.
    if (column.emptyState)
        column.emptyState->setVisible(visible);
}

void clear(Column &column)
{
    if (!column.list)
        return;
    // Runs backwards because takeAt shifts the later indices down. With the block at 0, items at 1
    // to 3 and the stretch at 4, it skips 4, deletes 3, 2 and 1, and skips 0.
    for (int i = column.list->count() - 1; i >= 0; --i) {
        QLayoutItem *item = column.list->itemAt(i);
        QWidget *w = item ? item->widget() : nullptr;
        if (!w || w == column.emptyState)
            continue;
        // Deleting the layout item does not delete its widget, which is why the widget goes
        // separately below.
        delete column.list->takeAt(i);
        // A chip may be clearing its own column from its click: its handler
        // runs on a copy and touches nothing after, so deleting it now is safe.
        delete w;
    }
}

void syncDividers(QWidget *dividerA, QWidget *dividerB, const Column &first, const Column &second,
                  const Column &third)
{
    // isVisible is false while an ancestor is hidden, so call this once the screen holding the
    // columns is shown.
    const auto shown = [](const Column &c) { return c.root && c.root->isVisible(); };
    // With the first and third columns shown and the second hidden, A shows and B does not, which
    // leaves one divider between the two.
    if (dividerA)
        dividerA->setVisible(shown(first) && (shown(second) || shown(third)));
    if (dividerB)
        dividerB->setVisible(shown(second) && shown(third));
}

QString scrollAreaStyleSheet()
{
    // The second rule reaches through the viewport to the list widget, which setWidget switches to
    // filling its own background.
    return QStringLiteral("QScrollArea { background: transparent; border: none; }"
                          "QScrollArea > QWidget > QWidget { background: transparent; }")
        + theme::solidScrollBarStyleSheet();
}

} // namespace ovui::list_column
