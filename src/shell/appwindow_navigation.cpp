// The main window's pages: the dashboard and the sidebar built on first need,
// opening a playlist, back to the list, and back to sign-in on sign-out or
// when the account service ends the session.

#include "shell/appwindow.h"

#include "app/offlinemode.h"
#include "logger/logger.h"
#include "ovui/browse/playlistdetailpage.h"
#include "ovui/dialogs/updategatepage.h"
#include "ovui/kit/appchromebar.h"
#include "ovui/kit/layer.h"
#include "ovui/kit/transitionoverlay.h"
#include "player/player.h"
#include "player/playertimers.h"
#include "player/windows/fullscreenwindow.h"
#include "player/windows/multiscreenwindow.h"
#include "player/windows/pipwindow.h"
#include "shell/dashboardpage.h"
#include "shell/loginwindow.h"
#include "shell/pagestack.h"
#include "shell/sidebar.h"

#include <QPointer>
#include <QTimer>

void AppWindow::updateChromeVisibility() { chromeBar->setVisible(pageStack->currentPage() != loginPage); }

void AppWindow::showPage(QWidget *page)
{
    // A forced update leaves no way around its gate, or a new sign-in would
    // wait on a dashboard whose cascade never runs.
    if (forcedUpdate && updateGatePage && page && (page == dashboard || page == playlistPage))
        page = updateGatePage;
    pageStack->setCurrentPage(page);
    updateChromeVisibility();
}

void AppWindow::createDashboard()
{
    if (dashboard)
        return;
    dashboard = new DashboardPage(api, pageStack);
    pageStack->addPage(dashboard);
    ensureSidebar();
    sidebar->setSignedIn(true);
    connect(api, &ApiClient::meFetched, sidebar, &ovui::Sidebar::setUser);
    const ApiClient::UserFull stored = api->storedUser();
    if (stored.id != 0)
        sidebar->setUser(stored);

    connect(dashboard, &DashboardPage::startupLogoFadedOut, this, &AppWindow::runStartupCascade);
    connect(chromeBar, &ovui::AppChromeBar::exitPlaylistRequested, this, &AppWindow::showDashboard);
    connect(chromeBar, &ovui::AppChromeBar::switchPlaylistRequested, dashboard, &DashboardPage::openPlaylist);
    connect(dashboard, &DashboardPage::logoutRequested, this, &AppWindow::onLogoutRequested);
    connectDashboardDataActions();
    connect(dashboard, &DashboardPage::playlistOpened, this, &AppWindow::onPlaylistOpened);
}

void AppWindow::ensureSidebar()
{
    if (sidebar)
        return;
    sidebar = new ovui::Sidebar(content);
    sidebar->setPlaylistsItemVisible(false);
    sidebar->setSignedIn(false);
    connect(sidebar, &ovui::Sidebar::playlistsTriggered, this, &AppWindow::showDashboard);
    connect(sidebar, &ovui::Sidebar::logoutTriggered, this, &AppWindow::onLogoutRequested);
    connectSidebarLaunchers();
    connect(chromeBar, &ovui::AppChromeBar::menuRequested, sidebar, &ovui::SlideOverDrawer::openDrawer);
}

void AppWindow::createPlaylistPage()
{
    if (playlistPage)
        return;
    playlistPage = new ovui::PlaylistDetailPage(api, pageStack);
    playlistPage->setOverlayArea(content);
    pageStack->addPage(playlistPage);
    connectPlaylistPage();
}

void AppWindow::connectPlaylistPage()
{
    if (playlistPageWired || !playlistPage)
        return;
    playlistPageWired = true;
    using Page = ovui::PlaylistDetailPage;
    connect(playlistPage, &Page::backToListRequested, this, &AppWindow::showDashboard);
    connect(playlistPage, &Page::loadSettled, transitionOverlay, &ovui::TransitionOverlay::fadeOutLater);
    connect(playlistPage, &Page::syncStarted, transitionOverlay, &ovui::TransitionOverlay::fadeOut);
    connect(playlistPage, &Page::silentSyncActiveChanged, chromeBar, &ovui::AppChromeBar::setUpdating);
    connect(playlistPage, &Page::logoutRequested, this, &AppWindow::onLogoutRequested);
    playlistPage->setHandoverHost(this);
    connect(playlistPage, &Page::pipDismissRequested, this, &AppWindow::onPipDismissRequested);
    connect(playlistPage, &Page::pipDismissExceptRequested, this, &AppWindow::onPipDismissExceptRequested);
    connect(playlistPage, &Page::allTabsBrowsed, this, &AppWindow::maybeScheduleReviewPrompt);
}

void AppWindow::openSignedOutSidebar()
{
    ensureSidebar();
    sidebar->setSignedIn(false);
    sidebar->openDrawer();
}

void AppWindow::raiseAfterBrowserSignIn()
{
    qCInfo(logger::lcAuth()).noquote() << "oauth browser step complete raising app";
    if (windowState() & Qt::WindowMinimized)
        setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void AppWindow::onSignedIn(ApiClient::UserFull user)
{
    qCInfo(logger::lcAuth()).noquote() << QStringLiteral("signed in email=%1").arg(user.email);
    createDashboard();
    if (sidebar) {
        sidebar->setUser(user);
        sidebar->setSignedIn(true);
    }
    showPage(dashboard);
    setMinimumSize(fittedMinimumSize());
    if (forcedUpdate)
        return; // behind the gate for the rest of the run
    startupPending = true;
    dashboard->showStartupLogo();
    schedulePrewarm();
}

void AppWindow::onMeFetched(ApiClient::UserFull user)
{
    if (!sidebar)
        return;
    sidebar->setUser(user);
    sidebar->setSignedIn(true);
}

void AppWindow::onPlaylistOpened(const ApiClient::Playlist &playlist, bool apiSupport,
                                 const xtreamcodes::GeneralInformation &session)
{
    if (!playlistPage || pageStack->currentPage() != playlistPage) {
        presentPlaylist(playlist, apiSupport, session);
        return;
    }
    // One playlist replaces another: cover the page while the old one goes.
    transitionOverlay->setGeometry(content->rect());
    transitionOverlay->showNow();
    const int generation = navigationGeneration;
    QTimer::singleShot(player::timerInterval(500), this, [this, playlist, apiSupport, session, generation] {
        if (generation == navigationGeneration)
            presentPlaylist(playlist, apiSupport, session);
    });
}

void AppWindow::presentPlaylist(const ApiClient::Playlist &playlist, bool apiSupport,
                                const xtreamcodes::GeneralInformation &session)
{
    if (forcedUpdate) {
        transitionOverlay->hide();
        showUpdateGate();
        return;
    }
    if (pipActive)
        exitPip();
    exitFullscreen();
    createPlaylistPage();
    playlistPage->prepareBrowser();
    connectPlaylistPage();
    playlistPage->reset();
    playlistPage->setPrevalidatedInfo(session);
    playlistPage->startLoad(playlist, apiSupport);
    showPage(playlistPage);
    if (sidebar)
        sidebar->setPlaylistsItemVisible(true);
    chromeBar->setPlaylists(dashboard ? dashboard->playlistEntries() : ovui::PlaylistEntries{}, playlist.id);
    qCInfo(logger::lcPlaylists()).noquote() << QStringLiteral("playlist opened name=\"%1\"").arg(playlist.name);
}

void AppWindow::bringPlayersHome()
{
    if (pipActive)
        exitPip();
    if (fullscreenActive) {
        fullscreenReturnsToPip = false;
        exitFullscreen();
    }
}

void AppWindow::showDashboard()
{
    bringPlayersHome();
    if (dashboard)
        showPage(dashboard);
    if (sidebar)
        sidebar->setPlaylistsItemVisible(false);
    chromeBar->setUpdating(false);
    chromeBar->setPlaylists({}, -1);
}

void AppWindow::onLogoutRequested()
{
    qCInfo(logger::lcAuth()).noquote() << "signing out";
    api->logout();
    returnToSignIn();
}

void AppWindow::onSessionInvalidated()
{
    qCWarning(logger::lcAuth()).noquote() << "session expired";
    api->clearAccessToken();
    api->clearStoredUser();
    returnToSignIn();
}

void AppWindow::returnToSignIn()
{
    ++navigationGeneration;
    // What the account had open over the pages (a playlist's form with its
    // panel password, a question about one of its playlists, a dialog waiting
    // for an answer the ended session will not get) closes with it.
    QList<QPointer<ovui::LayerWidget>> open;
    for (ovui::LayerWidget *layer : layerHost->layers())
        open.prepend(layer); // the top one first
    for (const QPointer<ovui::LayerWidget> &layer : std::as_const(open)) {
        if (layer)
            layer->reject();
    }
    bringPlayersHome();
    player::MultiScreenWindow::closeAllImmediately();
    chromeBar->setUpdating(false);
    // The switcher and the cards are this account's: the next one starts empty.
    chromeBar->setPlaylists({}, -1);
    if (dashboard)
        dashboard->clearPlaylists();
    transitionOverlay->hide();
    startupPending = false;
    prewarmScheduled = false;
    cascadeStarted = false;
    // The offline copy holds this account's playlists and panel passwords:
    // the next person must not continue offline into them.
    app::OfflineMode::clearCachedPlaylists();
    if (sidebar)
        sidebar->setSignedIn(false);
    // A shared computer: the next person must not find the last one's
    // address, nor a password field that shows what is typed.
    loginPage->resetFields();
    showPage(loginPage);
    setMinimumSize(fittedMinimumSize());
}
