/*
 * Builds a modal layer that shows a stored sync diff as tabs, each opening a page with an Added
 * list beside a Removed list. The constructor lays out an empty frame; setChanges copies the diff
 * and fills it, so it has to run before the dialog is shown or there are no tabs. rebuildPanes
 * turns the copy into tabs and pages in the same order, because the tab index is used directly as
 * the page index. The same rebuild runs on a language change, working from the stored copy.
 */
#include "ovui/browse/syncchangesdialog.h"

#include "i18n/i18n.h"
#include "logger/logger.h"
#include "ovui/browse/private/paneparts.h"
#include "ovui/kit/badge.h"
#include "ovui/kit/button.h"
#include "ovui/kit/card.h"
#include "ovui/kit/dialogfooter.h"
#include "ovui/kit/dialogheader.h"
#include "ovui/kit/stablestackedwidget.h"
#include "ovui/kit/tabbar.h"
#include "ovui/kit/text.h"
#include "theme/icons.h"
#include "theme/palette.h"
#include "theme/theme.h"
#include "i18n/humantext.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QScrollArea>
#include <QVBoxLayout>

namespace ovui {

namespace {

// One possible tab. The title is kept as untranslated source text and goes through tr() at each
// rebuild, so a language change needs no change here. The member pointer picks which part of a
// SyncContentDiff the tab shows, which lets one loop serve every kind.
struct PaneSpec {
    const char *title;
    const char *icon;
    storage::SyncTypeDiff storage::SyncContentDiff::*diff;
};

// The order here is the order of the tabs. The context string in QT_TRANSLATE_NOOP has to match
// this class, since rebuildPanes looks the title up with the class's own tr().
const PaneSpec kXtreamPanes[] = {
    {QT_TRANSLATE_NOOP("ovui::SyncChangesDialog", "Live TV"), ":/icons/tv.svg", &storage::SyncContentDiff::live},
    {QT_TRANSLATE_NOOP("ovui::SyncChangesDialog", "Movies"), ":/icons/film.svg", &storage::SyncContentDiff::movies},
    {QT_TRANSLATE_NOOP("ovui::SyncChangesDialog", "Series"), ":/icons/monitor-play.svg",
     &storage::SyncContentDiff::series},
};
// M3U groups are never listed.
const PaneSpec kM3uPanes[] = {
    {QT_TRANSLATE_NOOP("ovui::SyncChangesDialog", "Channels"), ":/icons/tv.svg",
     &storage::SyncContentDiff::channels},
};

// Reads the theme at each call, so the function address handed to the layer does not fix one
// colour.
QColor raisedSurface() { return theme::raisedSurfaceColor(); }

} // namespace

SyncChangesDialog::SyncChangesDialog(QWidget *owner)
    : LayerWidget(owner)
{
    setObjectName(QStringLiteral("SyncChangesDialog"));
    setBackgroundColorFunction(&raisedSurface);
    setMinimumWidth(600);
    setMaximumWidth(720);

    const DialogFrame frame = buildDialogFrame(this, QStringLiteral(":/icons/scroll-text.svg"));
    QVBoxLayout *root = frame.column;
    m_header = frame.header;
    m_dragHandle = m_header;
    connect(m_header, &DialogHeader::closeRequested, this, &LayerWidget::reject);

    m_tabRow = new QWidget(this);
    m_tabRow->setObjectName(QStringLiteral("SyncChangesTabRow"));
    m_tabRow->setContentsMargins(24, 16, 24, 0);
    auto *tabs = new QHBoxLayout(m_tabRow);
    tabs->setContentsMargins(0, 0, 0, 0);
    tabs->setSpacing(0);
    tabs->addStretch();
    m_tabBar = new TabBar(m_tabRow);
    tabs->addWidget(m_tabBar);
    tabs->addStretch();
    root->addWidget(m_tabRow);

    auto *body = new QWidget(this);
    auto *bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(24, 16, 24, 20);
    bodyLayout->setSpacing(0);
    m_stack = new StableStackedWidget(body);
    bodyLayout->addWidget(m_stack);
    root->addWidget(body, 1);

    auto *footer = new DialogFooter(QStringLiteral("SyncChangesDialogFooter"), &theme::Palette::surfaceRaised, this);
    m_footer = footer;
    QHBoxLayout *foot = footer->row();
    foot->addStretch();
    m_close = new Button(QString(), Button::Solid, Button::Small, m_footer);
    m_close->setMinimumWidth(96);
    connect(m_close, &QPushButton::clicked, this, &LayerWidget::accept);
    foot->addWidget(m_close);
    root->addWidget(m_footer);

    // Tab and page share one index. The guard matters during a rebuild: tabs are set while the
    // stack is still empty, so a signal for index 0 finds count 0 and is dropped instead of
    // selecting a page that does not exist yet.
    connect(m_tabBar, &TabBar::currentChanged, this, [this](int index) {
        if (index >= 0 && m_stack->count() > index)
            m_stack->setCurrentIndex(index);
    });
    // At this point m_prepared is still false, so this call sets only the title and the button
    // text and builds no panes.
    retranslate();
    i18n::onLanguageChanged(this, [this] { retranslate(); });
}

// Keeps a copy of the diff, so the caller's object need not outlive the call. m_prepared goes up
// before the rebuild and stays up, which lets later language changes rebuild from the copy.
void SyncChangesDialog::setChanges(const storage::SyncContentDiff &diff, bool isXtream)
{
    m_changes = diff;
    m_isXtream = isXtream;
    m_prepared = true;
    rebuildPanes();
}

void SyncChangesDialog::retranslate()
{
    m_header->setTitle(tr("Sync changes"));
    m_close->setText(tr("Close"));
    // Tab titles, column headings and empty texts are translated while the panes are built, so
    // they change language only through a full rebuild. This also returns the dialog to its first
    // tab.
    if (m_prepared)
        rebuildPanes();
}

// Replaces every tab and page from m_changes. It can be called repeatedly, and with an empty diff
// it leaves no pages and hides the tab row.
void SyncChangesDialog::rebuildPanes()
{
    // Index 0 each time, because removing a page shifts the rest down. removeWidget only takes the
    // page out of the stack, so it must be deleted separately; deleteLater puts that off until
    // control is back in the event loop.
    while (m_stack->count() > 0) {
        QWidget *page = m_stack->widget(0);
        m_stack->removeWidget(page);
        page->deleteLater();
    }
    QList<const PaneSpec *> panes;
    // Generic because the two tables are arrays of different lengths. The stored pointers stay
    // valid since the tables are static. A kind with neither additions nor removals gets no tab:
    // an Xtream diff with only movies changed gives the single tab Movies.
    const auto collect = [&](const auto &specs) {
        for (const PaneSpec &spec : specs) {
            const storage::SyncTypeDiff &d = m_changes.*spec.diff;
            if (!d.added.isEmpty() || !d.removed.isEmpty())
                panes << &spec;
        }
    };
    if (m_isXtream)
        collect(kXtreamPanes);
    else
        collect(kM3uPanes);

    m_titles.clear();
    for (const PaneSpec *spec : std::as_const(panes))
        m_titles << tr(spec->title);
    m_tabRow->setVisible(!panes.isEmpty());
    m_tabBar->setVisible(!panes.isEmpty());
    if (!panes.isEmpty()) {
        m_tabBar->setTabs(m_titles);
        m_tabBar->setCurrentIndex(0, false);
    }
    // Same list and order as m_titles, which keeps page n under tab n. Details are asked for only
    // with M3U playlists.
    for (const PaneSpec *spec : std::as_const(panes))
        m_stack->addWidget(buildTypePane(m_changes.*spec->diff, QString::fromLatin1(spec->icon), !m_isXtream));
    if (m_stack->count() > 0)
        m_stack->setCurrentIndex(0);
    qCDebug(logger::lcUi()).noquote() << QStringLiteral("sync changes dialog prepared panes=%1").arg(panes.size());
}

QWidget *SyncChangesDialog::buildTypePane(const storage::SyncTypeDiff &diff, const QString &itemIcon,
                                          bool showDetail)
{
    auto *pane = new QWidget(m_stack);
    auto *row = new QHBoxLayout(pane);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(16);
    // Both columns get stretch 1 and share the width equally. A side with no entries still
    // appears, with a count of 0 and its empty text, since a pane needs only one changed side to
    // exist.
    row->addWidget(buildChangeColumn(tr("Added"), Badge::Success, QStringLiteral(":/icons/plus.svg"),
                                     int(diff.added.size()), diff.added, itemIcon, showDetail, tr("Nothing added"),
                                     pane),
                   1);
    row->addWidget(new Divider(Divider::Vertical, pane));
    row->addWidget(buildChangeColumn(tr("Removed"), Badge::Danger, QStringLiteral(":/icons/minus.svg"),
                                     int(diff.removed.size()), diff.removed, itemIcon, showDetail,
                                     tr("Nothing removed"), pane),
                   1);
    return pane;
}

// Makes one half of a pane: a counted badge and title above a scrolling list. badgeVariant travels
// as a plain int and is cast back to Badge::Variant here, so callers must pass a value of that
// enum.
QWidget *SyncChangesDialog::buildChangeColumn(const QString &title, int badgeVariant, const QString &badgeIcon,
                                              int count, const QList<storage::SyncChangeEntry> &entries,
                                              const QString &itemIcon, bool showDetail, const QString &emptyText,
                                              QWidget *parent)
{
    auto *column = new QWidget(parent);
    auto *col = new QVBoxLayout(column);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(12);
    auto *header = new QHBoxLayout;
    header->setContentsMargins(0, 0, 0, 4);
    header->setSpacing(8);
    auto *badge = new Badge(human::formatCount(count), Badge::Variant(badgeVariant), column);
    badge->setObjectName(QStringLiteral("SyncChangesCount"));
    badge->setIcon(badgeIcon);
    header->addWidget(badge, 0, Qt::AlignVCenter);
    header->addWidget(new Text(title, Text::BodyStrong, column), 0, Qt::AlignVCenter);
    header->addStretch();
    col->addLayout(header);

    // The list follows the width of the viewport and never scrolls sideways, so long names wrap
    // instead. Only the entries scroll; the badge and title stay in place above.
    auto *scroll = new QScrollArea(column);
    scroll->setObjectName(QStringLiteral("SyncChangesColumnScroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Room for the bar: the list keeps a 4 px right margin of its own.
    scroll->setMaximumHeight(300);
    theme::bindStyleSheet(scroll, [] {
        return QStringLiteral("QScrollArea#SyncChangesColumnScroll { background: transparent; border: none; }"
                              "QScrollArea#SyncChangesColumnScroll > QWidget > QWidget { background: transparent; }")
            + theme::solidScrollBarStyleSheet();
    });
    scroll->setWidget(buildEntryList(entries, itemIcon, showDetail, emptyText, scroll));
    col->addWidget(scroll, 1);
    return column;
}

// Creates one row of widgets per entry, all at once, so the cost grows with the length of the
// list. Empty input gives a single muted line in place of rows.
QWidget *SyncChangesDialog::buildEntryList(const QList<storage::SyncChangeEntry> &entries,
                                           const QString &itemIcon, bool showDetail, const QString &emptyText,
                                           QWidget *parent)
{
    auto *list = new QWidget(parent);
    list->setObjectName(QStringLiteral("SyncChangesEntries"));
    auto *col = new QVBoxLayout(list);
    col->setContentsMargins(0, 0, 4, 0);
    col->setSpacing(8);
    if (entries.isEmpty()) {
        auto *empty = new Text(emptyText, Text::Body, Text::Muted, list);
        empty->setWordWrap(true);
        col->addWidget(empty);
        col->addStretch();
        return list;
    }
    for (const storage::SyncChangeEntry &entry : entries) {
        auto *row = new QWidget(list);
        row->setMinimumHeight(22);
        auto *h = new QHBoxLayout(row);
        h->setContentsMargins(0, 2, 0, 2);
        h->setSpacing(8);
        if (!itemIcon.isEmpty()) {
            h->addWidget(paneparts::tintedIconLabel(row, itemIcon, 22, 16, &theme::Palette::textMuted), 0,
                         Qt::AlignTop);
        }
        auto *texts = new QVBoxLayout;
        texts->setContentsMargins(0, 0, 0, 0);
        texts->setSpacing(2);
        auto *name = new Text(entry.name, Text::BodySmallStrong, row);
        name->setObjectName(QStringLiteral("SyncChangeName"));
        // Without a fixed format, Qt's automatic detection could take a name containing tags for
        // markup.
        name->setTextFormat(Qt::PlainText);
        name->setWordWrap(true);
        texts->addWidget(name);
        // An entry with an empty detail gets no second label, so its row keeps no blank line or
        // extra spacing.
        if (showDetail && !entry.detail.isEmpty()) {
            auto *detail = new Text(entry.detail, Text::BodySmall, Text::Muted, row);
            detail->setObjectName(QStringLiteral("SyncChangeDetail"));
            detail->setTextFormat(Qt::PlainText);
            detail->setWordWrap(true);
            texts->addWidget(detail);
        }
        h->addLayout(texts, 1);
        col->addWidget(row);
    }
    // Takes up the spare height when the list is shorter than the viewport, so the rows stay
    // together at the top.
    col->addStretch();
    return list;
}

// Focus is set after the base handler, so Close has the last word over any focus chosen there.
void SyncChangesDialog::showEvent(QShowEvent *event)
{
    LayerWidget::showEvent(event);
    m_close->setFocus(Qt::OtherFocusReason);
}

} // namespace ovui
