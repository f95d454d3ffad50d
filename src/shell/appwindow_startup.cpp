// The main window's start: the start page, the playlist page built behind the
// start-up logo, then the version check's verdict before the account and its
// playlists are asked for. A forced update stops everything for the rest of the run.

#include "shell/appwindow.h"

#include "logger/logger.h"
#include "ovui/browse/playlistdetailpage.h"
#include "ovui/dialogs/updatedialog.h"
#include "ovui/dialogs/updategatepage.h"
#include "ovui/kit/windowchrome.h"
#include "ovui/settings/settingsdialog.h"
#include "player/engines/enginechoice.h"
#include "player/playertimers.h"
#include "product/product.h"
#include "shell/dashboardpage.h"
#include "shell/pagestack.h"
#include "shell/versioncompare.h"

#include <QSettings>
#include <QTimer>

namespace {

// Every start-up delay goes through the player's timer hook, so tests run
// them in a fraction of the time.
int delayMs(int ms) { return player::timerInterval(ms); }

QString currentVersion() { return QLatin1String(product::kVersion); }

// Widgets built hidden behind the logo keep their move and resize events
// pending until something in the window is rendered, and the first render
// (the logo's fade, the first list) then delivers all of them in one frame.
// A one-pixel render after each step delivers that step's share in a turn
// of its own.
void deliverPendingLayouts(QWidget *window)
{
    if (window->isVisible())
        (void)window->grab(QRect(0, 0, 1, 1));
}

} // namespace

void AppWindow::chooseStartPage()
{
    QString token;
    if (!api->hasAccessToken())
        token = api->storedAccessToken();
    if (!api->hasAccessToken() && token.isEmpty()) {
        updateChromeVisibility();
        return;
    }
    if (!token.isEmpty())
        api->setAccessToken(token);
    createDashboard();
    showPage(dashboard);
    dashboard->showStartupLogo();
    startupPending = true;
}

void AppWindow::schedulePrewarm()
{
    if (!startupPending || prewarmScheduled)
        return;
    prewarmScheduled = true;
    QTimer::singleShot(delayMs(100), this, [this] { prewarmPlaylistPage(); });
}

void AppWindow::prewarmPlaylistPage()
{
    qCInfo(logger::lcSystem()).noquote() << "startup masked pre-warm playlist detail";
    if (prewarmRunning)
        return;
    // libVLC's first instance is made on a worker while the page is built;
    // the players' step waits for it.
    player::prepareVideoEngine(this, {});
    if (playlistPage) {
        playlistPage->prepareBrowser();
        connectPlaylistPage();
        finishPrewarm();
        return;
    }
    prewarmRunning = true;
    QTimer::singleShot(0, this, [this] { prewarmBuildPage(); });
}

void AppWindow::prewarmBuildPage()
{
    if (playlistPage) {
        finishPrewarm();
        return;
    }
    createPlaylistPage();
    QTimer::singleShot(delayMs(50), this, [this] { prewarmBrowser(); });
}

// The browser and the detail overlay are built one short part a turn: whole,
// each held the thread for several frames. The next part waits on a timer,
// not a posted call, so the frame and animation timers due meanwhile run
// between two parts.
void AppWindow::prewarmBrowser()
{
    if (!playlistPage) {
        finishPrewarm();
        return;
    }
    if (playlistPage->prewarmBrowserPart()) {
        QTimer::singleShot(1, this, [this] { prewarmBrowser(); });
        return;
    }
    QTimer::singleShot(1, this, [this] { deliverPendingLayouts(this); });
    QTimer::singleShot(delayMs(50), this, [this] { prewarmOverlays(); });
}

void AppWindow::prewarmOverlays()
{
    if (!playlistPage) {
        finishPrewarm();
        return;
    }
    if (playlistPage->prewarmDetailOverlayPart()) {
        QTimer::singleShot(1, this, [this] { prewarmOverlays(); });
        return;
    }
    // The players a turn each, once libVLC's instance is ready: the two
    // together held the thread for more than a frame.
    QTimer::singleShot(1, this, [this] { deliverPendingLayouts(this); });
    player::prepareVideoEngine(this, [this] {
        QTimer::singleShot(0, this, [this] {
            if (!playlistPage) {
                finishPrewarm();
                return;
            }
            playlistPage->prewarmLivePlayer();
            QTimer::singleShot(1, this, [this] {
                if (!playlistPage) {
                    finishPrewarm();
                    return;
                }
                playlistPage->prewarmDetailPlayer();
                QTimer::singleShot(1, this, [this] { deliverPendingLayouts(this); });
                QTimer::singleShot(delayMs(50), this, [this] { prewarmDialogs(); });
            });
        });
    });
}

void AppWindow::prewarmDialogs()
{
    if (!settingsDialog)
        settingsDialog = new ovui::SettingsDialog(this);
    finishPrewarm();
}

void AppWindow::finishPrewarm()
{
    prewarmRunning = false;
    qCDebug(logger::lcSystem()).noquote() << "pre-warm complete";
    QTimer::singleShot(1, this, [this] { deliverPendingLayouts(this); });
    if (!startupPending)
        return;
    QTimer::singleShot(delayMs(50), this, [this] {
        if (startupPending && dashboard)
            dashboard->fadeOutStartupLogo();
    });
}

void AppWindow::runStartupCascade()
{
    if (connectionLost) {
        qCInfo(logger::lcSystem()).noquote() << "startup connection lost network start skipped";
        return;
    }
    if (!startupPending || cascadeStarted)
        return;
    if (forcedUpdate) {
        qCInfo(logger::lcUpdate()).noquote() << "startup network blocked forced update";
        return;
    }
    if (versionCheckPending) {
        cascadeWaitingForVersion = true;
        qCInfo(logger::lcUpdate()).noquote() << "startup waiting version check pending";
        return;
    }
    startupPending = false;
    cascadeStarted = true;
    qCInfo(logger::lcSystem()).noquote() << "startup fetching account and playlists";
    api->fetchMe();
    api->listPlaylists();
    if (!modalWarmedUp) {
        modalWarmedUp = true;
        platform::warmUpModalStack(this);
    }
}

void AppWindow::resumeAfterVersionCheck()
{
    if (connectionLost) {
        qCInfo(logger::lcSystem()).noquote() << "startup connection lost not resuming network";
        return;
    }
    if (forcedUpdate || !cascadeWaitingForVersion)
        return;
    cascadeWaitingForVersion = false;
    qCInfo(logger::lcUpdate()).noquote() << "version check settled resuming network";
    runStartupCascade();
}

void AppWindow::onStartupVersionFailed(ApiClient::Error err)
{
    qCWarning(logger::lcUpdate()).noquote()
        << QStringLiteral("version check failed resuming startup error=\"%1\"").arg(err.userMessage());
    versionCheckPending = false;
    resumeAfterVersionCheck();
}

void AppWindow::onAppVersionFetched(ApiClient::AppUpdate update)
{
    versionCheckPending = false;
    if (!update.enabled) {
        qCInfo(logger::lcUpdate()).noquote() << "version check updater disabled skipping";
        resumeAfterVersionCheck();
        return;
    }
    if (!shell::isNewerVersion(update.latest, currentVersion())) {
        qCInfo(logger::lcUpdate()).noquote() << QStringLiteral("version check up to date version=%1").arg(currentVersion());
        resumeAfterVersionCheck();
        return;
    }
    if (updateOffered) {
        resumeAfterVersionCheck();
        return;
    }
    updateOffered = true;
    qCInfo(logger::lcUpdate()).noquote() << QStringLiteral("version check newer current=%1 latest=%2 force=%3")
                                                .arg(currentVersion(), update.latest,
                                                     update.force ? QStringLiteral("true") : QStringLiteral("false"));
    pendingUpdate = update;
    updateDialogPending = true;
    if (update.force) {
        forcedUpdate = true;
        qCInfo(logger::lcUpdate()).noquote() << "version check force gating all activity";
        showUpdateGate();
        if (updateDialogPending && isVisible()) {
            updateDialogPending = false;
            runUpdateDialog();
        }
        return;
    }
    qCInfo(logger::lcUpdate()).noquote() << "version check soft update deferring dialog";
    resumeAfterVersionCheck();
}

void AppWindow::showUpdateGate()
{
    if (!updateGatePage) {
        updateGatePage = new UpdateGatePage(pageStack);
        pageStack->addPage(updateGatePage);
    }
    showPage(updateGatePage);
}

void AppWindow::onStartupPlaylistsListed(QList<ApiClient::Playlist>)
{
    if (updateDialogPending && !pendingUpdate.force)
        QTimer::singleShot(delayMs(600), this, [this] { showPendingUpdateDialog(); });
}

void AppWindow::showPendingUpdateDialog()
{
    if (!updateDialogPending || !isVisible())
        return;
    updateDialogPending = false;
    runUpdateDialog();
}

void AppWindow::runUpdateDialog()
{
    // The dialog goes with its host when the window is destroyed meanwhile.
    const QPointer<ovui::UpdateDialog> dialog = new ovui::UpdateDialog(pendingUpdate, this);
    dialog->exec();
    if (dialog)
        dialog->deleteLater();
}

void AppWindow::onStartupBackendMaintenance() { haltStartup(true); }

void AppWindow::onStartupBackendUnreachable() { haltStartup(false); }

void AppWindow::haltStartup(bool maintenance)
{
    if (connectionLost || !startupPending)
        return;
    cascadeWaitingForVersion = false;
    connectionLost = true;
    startupPending = false;
    cascadeStarted = true;
    versionCheckPending = false;
    qCWarning(logger::lcSystem()).noquote() << (maintenance ? "startup backend maintenance halting cascade"
                                                            : "startup backend unreachable halting cascade");
    createDashboard();
    showPage(dashboard);
    if (maintenance)
        dashboard->showMaintenanceError();
    else
        dashboard->showUnreachableError();
}

void AppWindow::onStartupBackendReachable() { connectionLost = false; }
