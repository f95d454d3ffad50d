/*
 * Shows one playlist's settings panels behind a tab bar and makes them in small steps, so that
 * opening the view does not block the window. The work starts once the view has been shown and
 * setPlaylistContext has run, in either order; until it ends, the wait page is up and the tab bar
 * is disabled. Panels and their pages are cached by kind and outlive a playlist change. The list
 * of pages by tab index is cleared on each change instead, and a null entry there means that the
 * tab has yet to be refreshed for the current playlist.
 */
#include "ovui/settings/accountview.h"

#include "i18n/i18n.h"
#include "ovui/kit/card.h"
#include "ovui/kit/tabbar.h"
#include "ovui/kit/text.h"
#include "ovui/settings/connectionspanel.h"
#include "ovui/settings/customizepanel.h"
#include "ovui/settings/epgsettingspanel.h"
#include "ovui/settings/generalinfopanel.h"
#include "ovui/settings/hiddencategoriespanel.h"
#include "ovui/settings/playersettingspanel.h"
#include "ovui/settings/playlistsettingspanel.h"
#include "ovui/settings/private/resumeflag.h"
#include "theme/theme.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace ovui {

namespace {

// Pause between scheduling the warm-up and making the first panel, which gives the wait page time
// to be painted.
constexpr int kWarmUpDelayMs = 280;

struct TabInfo {
    AccountView::TabKind kind;
    const char *title;
    int maxWidth;
};

// The order matters twice: it is the order of the tabs, and infoOf uses the kind's number as the
// index. Categories is 5, for example, so it must stay the sixth entry to get its width of 1000.
// The titles are only marked for translation here; tr() runs when the tabs are filled.
constexpr std::array<TabInfo, AccountView::kKindCount> kTabs{{
    {AccountView::TabKind::GeneralInfo, QT_TRANSLATE_NOOP("ovui::AccountView", "General info"), 630},
    {AccountView::TabKind::Epg, QT_TRANSLATE_NOOP("ovui::AccountView", "EPG settings"), 630},
    {AccountView::TabKind::Playlist, QT_TRANSLATE_NOOP("ovui::AccountView", "Playlist settings"), 630},
    {AccountView::TabKind::Player, QT_TRANSLATE_NOOP("ovui::AccountView", "Player settings"), 630},
    {AccountView::TabKind::Connections, QT_TRANSLATE_NOOP("ovui::AccountView", "Connections"), 630},
    {AccountView::TabKind::Categories, QT_TRANSLATE_NOOP("ovui::AccountView", "Categories"), 1000},
    {AccountView::TabKind::Customize, QT_TRANSLATE_NOOP("ovui::AccountView", "Customize"), 630},
}};

const TabInfo &infoOf(AccountView::TabKind kind) { return kTabs.at(std::size_t(kind)); }

} // namespace

AccountView::AccountView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("AccountViewRoot"));
    setAttribute(Qt::WA_StyledBackground, true);
    theme::bindStyleSheet(this, [] { return QStringLiteral("QWidget#AccountViewRoot { background: transparent; }"); });

    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(16);
    auto *header = new QHBoxLayout;
    header->setContentsMargins(0, 0, 0, 0);
    header->setSpacing(0);
    m_tabBar = new TabBar(this);
    // Stays disabled until warmUpNextTab has built every tab.
    m_tabBar->setEnabled(false);
    header->addStretch(1);
    header->addWidget(m_tabBar);
    header->addStretch(1);
    root->addLayout(header);

    m_stack = new QStackedWidget(this);
    m_stack->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    root->addWidget(m_stack, 1);

    m_waitPage = new QWidget(m_stack);
    auto *wait = new QVBoxLayout(m_waitPage);
    wait->setContentsMargins(0, 0, 0, 0);
    m_waitText = new Text(QString(), Text::BodyLarge, Text::Muted, m_waitPage);
    m_waitText->setTextFormat(Qt::PlainText);
    // The stretches of 1 above and 2 below place the text a third of the way down the free height.
    wait->addStretch(1);
    wait->addWidget(m_waitText, 0, Qt::AlignHCenter);
    wait->addStretch(2);
    m_stack->addWidget(m_waitPage);
    m_stack->setCurrentWidget(m_waitPage);

    connect(m_tabBar, &TabBar::currentChanged, this, &AccountView::onTabChanged);

    // No playlist is set yet, so m_xtream still has its default of true and all seven tabs are
    // listed. The warm-up that this call asks for does not start without a context.
    rebuildTabs();
    retranslate();
    i18n::onLanguageChanged(this, [this] { retranslate(); });
}

bool AccountView::isResumeEnabled(const QString &publicId)
{
    if (publicId.isEmpty())
        return true;
    return QSettings()
        .value(settings_panel::resumeFlagKey(publicId), settings_panel::kResumeFlagDefault)
        .toBool();
}

// The page is returned without a parent, so the caller has to place it; pageFor's result goes into
// the stack. The content becomes a child of the inner column through the layout, and a null
// content gives an empty page.
QWidget *AccountView::buildTabPage(QWidget *content, int maxWidth)
{
    auto *page = new QWidget;
    auto *pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->setSpacing(0);

    auto *scroll = new QScrollArea(page);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->viewport()->setAutoFillBackground(false);
    theme::bindStyleSheet(scroll, [] {
        return QStringLiteral("QScrollArea { background: transparent; border: none; }") +
               theme::scrollBarStyleSheet();
    });

    auto *body = new QWidget(scroll);
    body->setAttribute(Qt::WA_StyledBackground, true);
    theme::bindStyleSheet(body, [] { return QStringLiteral("QWidget { background: transparent; }"); });
    auto *row = new QHBoxLayout(body);
    row->setContentsMargins(0, 8, 0, 20);
    row->setSpacing(0);
    auto *column = new QWidget(body);
    column->setMaximumWidth(maxWidth);
    column->setMinimumWidth(420);
    column->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto *columnLayout = new QVBoxLayout(column);
    columnLayout->setContentsMargins(0, 0, 0, 0);
    columnLayout->setSpacing(0);
    if (content)
        columnLayout->addWidget(content);
    // The weights 1:100:1 give the column nearly all the width until it reaches maxWidth; what is
    // left then goes to both sides equally. At 1000 px with a maximum of 630, 370 px remain, 185
    // on each side.
    row->addStretch(1);
    row->addWidget(column, 100);
    row->addStretch(1);

    scroll->setWidget(body);
    pageLayout->addWidget(scroll, 1);
    return page;
}

// Works out which tabs the current playlist has. Without m_xtream the general info tab is left out
// and the others move down by one, so index 0 is then the EPG tab. That is why a tab index has to
// go through m_tabKinds to reach a kind.
void AccountView::rebuildTabs()
{
    m_tabKinds.clear();
    QStringList titles;
    for (const TabInfo &tab : kTabs) {
        if (tab.kind == TabKind::GeneralInfo && !m_xtream)
            continue;
        m_tabKinds << tab.kind;
        titles << tr(tab.title);
    }
    // All entries start as null, even for pages that exist, so that every tab passes through
    // ensureTabBuilt again and its panel is loaded with the new playlist.
    m_pages = QList<QWidget *>(m_tabKinds.size(), nullptr);
    m_tabBar->setTabs(titles);
    scheduleWarmUp();
}

// A language change retitles the tabs in place and keeps the built pages, so
// unsaved edits in the panels survive; each panel retranslates itself.
void AccountView::retranslate()
{
    m_waitText->setText(tr("Please wait..."));
    const int current = m_tabBar->currentIndex();
    QStringList titles;
    for (const TabKind kind : std::as_const(m_tabKinds))
        titles << tr(infoOf(kind).title);
    // Putting the same tab back must not reach onTabChanged, which would scroll the page to the
    // top.
    const QSignalBlocker block(m_tabBar);
    m_tabBar->setTabs(titles);
    if (current > 0 && current < titles.size())
        m_tabBar->setCurrentIndex(current, false);
}

// Makes an empty panel; refreshPanel loads the playlist into it later. The panel has no parent
// until buildTabPage puts it into a layout.
QWidget *AccountView::createPanel(TabKind kind)
{
    switch (kind) {
    case TabKind::Epg: {
        auto *epg = new EpgSettingsPanel;
        connect(epg, &EpgSettingsPanel::configChanged, this, &AccountView::epgConfigChanged, Qt::UniqueConnection);
        // Covers the case where setEpgManager ran before this panel existed. When the panel exists
        // first, setEpgManager binds it.
        if (m_guide || m_db)
            epg->bindGuide(m_guide, m_db);
        return epg;
    }
    case TabKind::Playlist:
        return new PlaylistSettingsPanel;
    case TabKind::Connections:
        return new ConnectionsPanel;
    case TabKind::Customize:
        return new CustomizePanel;
    case TabKind::GeneralInfo:
        return new GeneralInfoPanel;
    case TabKind::Categories:
        return new HiddenCategoriesPanel;
    case TabKind::Player:
        return new PlayerSettingsPanel;
    }
    return nullptr;
}

// Fills whichever of the two caches is still empty, so it works both as a single warm-up step and
// as the whole build for a tab that is needed at once. It does not load the playlist.
QWidget *AccountView::pageFor(TabKind kind)
{
    const auto at = std::size_t(kind);
    if (!m_panels.at(at))
        m_panels.at(at) = createPanel(kind);
    if (!m_kindPages.at(at))
        m_kindPages.at(at) = buildTabPage(m_panels.at(at), infoOf(kind).maxWidth);
    return m_kindPages.at(at);
}

void AccountView::ensureTabBuilt(int index)
{
    // A non-null entry was already refreshed for this playlist. Leaving it alone keeps unsaved
    // edits when the user moves between tabs.
    if (index < 0 || index >= m_tabKinds.size() || m_pages.at(index))
        return;
    const TabKind kind = m_tabKinds.at(index);
    QWidget *page = pageFor(kind);
    // After a playlist change the page is already in the stack and is used again.
    if (m_stack->indexOf(page) < 0)
        m_stack->addWidget(page);
    m_pages[index] = page;
    refreshPanel(kind);
}

void AccountView::scheduleWarmUp()
{
    // Called both when the tabs are rebuilt and when the view is shown; whichever comes last
    // starts the timer. The pending flag keeps a second chain of steps from running beside the
    // first.
    if (!m_shownOnce || !m_hasContext || m_warmUpScheduled)
        return;
    m_warmUpScheduled = true;
    QTimer::singleShot(kWarmUpDelayMs, this, &AccountView::warmUpNextTab);
}

// One step of one tab per event-loop turn, so the window stays responsive
// while the panels are made.
void AccountView::warmUpNextTab()
{
    m_warmUpScheduled = false;
    if (!m_hasContext)
        return;
    // The first null is the next tab to do. A new tab takes three turns: panel, page, then stack
    // and refresh. Seven new tabs need 21 turns, and the next turn finds nothing left and
    // finishes. A new playlist during the work puts the nulls back, and the same chain carries on
    // from the first tab.
    const qsizetype next = m_pages.indexOf(nullptr);
    if (next >= 0) {
        // Making a panel, wrapping it in its page and placing the page in
        // the stack each cost tens of milliseconds (a wrapper restyles all
        // it adopts): one step per turn.
        const TabKind kind = m_tabKinds.at(next);
        const auto at = std::size_t(kind);
        if (!m_panels.at(at))
            m_panels.at(at) = createPanel(kind);
        else if (!m_kindPages.at(at))
            pageFor(kind);
        else
            ensureTabBuilt(int(next));
        m_warmUpScheduled = true;
        QTimer::singleShot(0, this, &AccountView::warmUpNextTab);
        return;
    }
    // Later rounds, after a playlist change, end here and leave the user's current tab and scroll
    // position alone.
    if (m_ready)
        return;
    m_ready = true;
    m_tabBar->setEnabled(true);
    if (QWidget *page = m_pages.value(m_tabBar->currentIndex()))
        m_stack->setCurrentWidget(page);
    scrollCurrentTabToTop();
}

void AccountView::onTabChanged(int index)
{
    // Before the first warm-up has ended, the wait page must stay in front, so tab changes are
    // ignored.
    if (!m_ready || index < 0 || index >= m_tabKinds.size())
        return;
    // After a playlist change the user can click a tab that the warm-up has not reached yet; it is
    // built on the spot.
    ensureTabBuilt(index);
    m_stack->setCurrentWidget(m_pages.at(index));
    scrollCurrentTabToTop();
}

// Pushes the stored context into one panel. The casts are unchecked and rely on createPanel having
// stored exactly this type under this kind, so both switches must change together.
void AccountView::refreshPanel(TabKind kind)
{
    QWidget *panel = m_panels.at(std::size_t(kind));
    if (!m_hasContext || !panel)
        return;
    switch (kind) {
    case TabKind::Epg:
        static_cast<EpgSettingsPanel *>(panel)->setPlaylist(m_publicId, m_xtream);
        break;
    case TabKind::Playlist: {
        auto *playlist = static_cast<PlaylistSettingsPanel *>(panel);
        playlist->setDatabase(m_db);
        playlist->setPlaylist(m_publicId);
        playlist->watchHistorySection()->setVisible(m_xtream);
        break;
    }
    case TabKind::Connections:
        static_cast<ConnectionsPanel *>(panel)->setPlaylist(m_publicId, m_xtream, m_playlistUrl,
                                                            m_info.serverInfo);
        break;
    case TabKind::Customize:
        static_cast<CustomizePanel *>(panel)->loadPlaylist(m_publicId);
        break;
    case TabKind::GeneralInfo: {
        auto *general = static_cast<GeneralInfoPanel *>(panel);
        // These are plain fields, so refresh() has to come after both assignments.
        general->xtream = m_xtream;
        general->info = m_info;
        general->refresh();
        break;
    }
    case TabKind::Categories: {
        auto *categories = static_cast<HiddenCategoriesPanel *>(panel);
        categories->db = m_db;
        categories->setPlaylist(m_publicId, m_xtream);
        break;
    }
    case TabKind::Player: {
        auto *player = static_cast<PlayerSettingsPanel *>(panel);
        player->setPlaylist(m_publicId);
        player->updateVlcParamsPending();
        break;
    }
    }
}

void AccountView::scrollCurrentTabToTop()
{
    QWidget *page = m_pages.value(m_tabBar->currentIndex());
    if (!page)
        return;
    // findChild prefers the nearest match, so this is the page's own scroll area and not one
    // inside a panel.
    if (auto *scroll = page->findChild<QScrollArea *>()) {
        scroll->verticalScrollBar()->setValue(0);
        scroll->horizontalScrollBar()->setValue(0);
    }
}

// The fields are stored before rebuildTabs because m_xtream decides the tab list and m_hasContext
// lets the warm-up start. Once the view is ready, the first tab is refreshed and shown at once and
// the others follow in the warm-up; before that, the wait page stays.
void AccountView::setPlaylistContext(const QString &publicId, bool xtream, const xtreamcodes::GeneralInformation &info,
                                     const QString &playlistUrl)
{
    m_publicId = publicId;
    m_xtream = xtream;
    m_info = info;
    m_playlistUrl = playlistUrl;
    m_hasContext = true;
    rebuildTabs();
    {
        const QSignalBlocker block(m_tabBar);
        m_tabBar->setCurrentIndex(0, false);
    }
    if (m_ready) {
        ensureTabBuilt(0);
        m_stack->setCurrentWidget(m_pages.at(0));
    }
    scrollCurrentTabToTop();
}

// Both pointers are kept but not owned. Only an existing EPG panel is rebound at once; the
// playlist and categories panels get the new database at their next refreshPanel.
void AccountView::setEpgManager(guide::EpgManager *manager, storage::PlaylistDb *db)
{
    m_guide = manager;
    m_db = db;
    if (auto *epg = static_cast<EpgSettingsPanel *>(m_panels.at(std::size_t(TabKind::Epg))))
        epg->bindGuide(manager, db);
}

void AccountView::showFirstTab()
{
    m_tabBar->setCurrentIndex(0, true);
    // Scrolls here too, so that the page returns to the top even when the first tab is already the
    // current one.
    scrollCurrentTabToTop();
}

void AccountView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_shownOnce = true;
    // The first show brings up the wait page; later shows of a ready view keep the page that was
    // current.
    if (!m_ready)
        m_stack->setCurrentWidget(m_waitPage);
    scheduleWarmUp();
}

} // namespace ovui
