// The main window's dialog launchers, the offers it makes unasked (welcome,
// the older product's accounts, the review prompt) and the dashboard's
// per-playlist data actions.

#include "shell/appwindow.h"

#include "app/offlinemode.h"
#include "app/playlistsession.h"
#include "logger/logger.h"
#include "ovui/browse/playlistdetailpage.h"
#include "ovui/dialogs/logsdialog.h"
#include "ovui/dialogs/reportissuedialog.h"
#include "ovui/dialogs/reviewdialog.h"
#include "ovui/dialogs/speedtestdialog.h"
#include "ovui/kit/layer.h"
#include "ovui/kit/messagedialog.h"
#include "ovui/kit/toast.h"
#include "ovui/kit/userwrites.h"
#include "ovui/settings/settingsdialog.h"
#include "player/playertimers.h"
#include "player/windows/fullscreenwindow.h"
#include "player/windows/multiscreenwindow.h"
#include "settings/categoryhide.h"
#include "settings/keys/import.h"
#include "settings/keys/review.h"
#include "settings/parental.h"
#include "settings/playlistgroup.h"
#include "settings/writecheck.h"
#include "shell/dashboardpage.h"
#include "shell/legacyimportdialog.h"
#include "shell/playlistcarousel.h"
#include "shell/sidebar.h"
#include "shell/welcomedialog.h"
#include "storage/playlistdb.h"

#include <QApplication>
#include <QPointer>
#include <QSettings>
#include <QTimer>

namespace {

// The data actions' toasts go on the window's content area, which fills it:
// the window's own children are native windows on X11, where a translucent
// native child window draws black instead of what lies under it.
constexpr int kToastMs = 3000;
// The looks for a good moment come about 10, 18 and 26 seconds after scheduling: the first wait,
// then two retries 8 seconds apart, as attempts count from 0 to kReviewLastAttempt. Each wait
// passes through player::timerInterval() before it is used.
constexpr int kReviewFirstTryMs = 10000;
constexpr int kReviewRetryMs = 8000;
constexpr int kReviewLastAttempt = 2;

bool isOffline()
{
    return app::OfflineMode::instance()->isEnabled();
}

// Reads the stored value afresh on each call, so the check after the review dialog closes sees
// what was stored while it was open.
bool reviewSubmitted()
{
    return QSettings().value(settings::review::kSubmitted, settings::review::kSubmittedDefault).toBool();
}

int reviewDeclines()
{
    return QSettings()
        .value(settings::review::kAutoPromptDeclines, settings::review::kAutoPromptDeclinesDefault)
        .toInt();
}

// The yes/no question of a data action; true when confirmed.
bool confirmDataAction(QWidget *window, const QString &title, const QString &text)
{
    ovui::MessageDialog dialog(window);
    dialog.setWindowTitle(title);
    dialog.setKind(ovui::MessageDialog::Warning);
    dialog.setRichText(text); // fixed texts of ours, no outside values
    dialog.setButtons(ovui::MessageDialog::YesNo);
    dialog.setConfirmText(AppWindow::tr("Yes"));
    dialog.setCancelText(AppWindow::tr("No"));
    // Only a result of 1 counts as consent; another result gives false, and the callers then
    // return before they touch any data.
    return dialog.exec() == 1;
}

// Runs a layer made here on the window and deletes it later.
template <typename Dialog, typename... Args>
void runAndDelete(AppWindow *window, Args &&...args)
{
    // The window goes in as the last constructor argument, after the caller's own. The dialog may
    // be destroyed while exec() runs, for example along with the window, so the QPointer is tested
    // before deleteLater().
    QPointer<Dialog> dialog = new Dialog(std::forward<Args>(args)..., window);
    dialog->exec();
    if (dialog)
        dialog->deleteLater();
}

} // namespace

void AppWindow::connectSidebarLaunchers()
{
    using ovui::Sidebar;
    connect(sidebar, &Sidebar::settingsTriggered, this, [this] {
        qCDebug(logger::lcUi()).noquote() << "settings dialog opening";
        // -1 asks for no particular pane: openSettingsDialog() calls openPane() only for 0 and
        // above.
        openSettingsDialog(-1);
    });
    connect(sidebar, &Sidebar::appearanceTriggered, this, [this] {
        qCDebug(logger::lcUi()).noquote() << "settings appearance pane opening";
        openSettingsDialog(1);
    });
    connect(sidebar, &Sidebar::speedTestTriggered, this, [this] {
        qCDebug(logger::lcUi()).noquote() << "speed test dialog opening";
        openSpeedTestDialog();
    });
    connect(sidebar, &Sidebar::logsTriggered, this, [] {
        qCDebug(logger::lcUi()).noquote() << "logs viewer opening";
        ovui::LogsDialog::showLogsWindow();
    });
    connect(sidebar, &Sidebar::reportIssueTriggered, this, [this] {
        qCDebug(logger::lcUi()).noquote() << "report dialog opening";
        runAndDelete<ovui::ReportIssueDialog>(this, api);
    });
    connect(sidebar, &Sidebar::rateAppTriggered, this, [this] {
        qCDebug(logger::lcUi()).noquote() << "review dialog opening";
        runAndDelete<ovui::ReviewDialog>(this, api);
    });
    connect(sidebar, &Sidebar::multiScreenTriggered, this, [] {
        qCDebug(logger::lcPlayer()).noquote() << "multi screen opening";
        player::MultiScreenWindow::showWindow();
    });
}

void AppWindow::connectDashboardDataActions()
{
    connect(dashboard, &DashboardPage::reloadCacheRequested, this, &AppWindow::reloadPlaylistCache);
    connect(dashboard, &DashboardPage::deleteCacheRequested, this, &AppWindow::deletePlaylistCache);
    connect(dashboard, &DashboardPage::deleteSettingsRequested, this, &AppWindow::deletePlaylistSettings);
    connect(dashboard, &DashboardPage::playlistCacheOrphaned, this, &AppWindow::removeOrphanedCache);
    connect(dashboard, &DashboardPage::playlistListEmptyDetected, this, &AppWindow::maybePromptLegacyImport);
}

// Creates the dialog at the first call and reuses it afterwards. The pane is chosen before exec(),
// because exec() returns only once the dialog has closed.
void AppWindow::openSettingsDialog(int pane)
{
    if (!settingsDialog)
        settingsDialog = new ovui::SettingsDialog(this);
    if (pane >= 0)
        settingsDialog->openPane(pane);
    settingsDialog->exec();
}

void AppWindow::openSpeedTestDialog()
{
    if (!speedTestDialog)
        speedTestDialog = new ovui::SpeedTestDialog(this);
    speedTestDialog->exec();
}

void AppWindow::maybeShowWelcome()
{
    if (ovui::WelcomeDialog::isOnboardingDone())
        return;
    qCInfo(logger::lcUi()).noquote() << "onboarding showing welcome dialog";
    ovui::WelcomeDialog dialog(this);
    // A result of 1 alone is not enough: when the dialog was completed but that could not be
    // stored, the user is told so on the content area.
    if (dialog.exec() == 1 && !dialog.isCompletionStored())
        ovui::settings_write::reportNotSaved(content);
}

void AppWindow::maybePromptLegacyImport()
{
    // Being offline returns before the flag is set, so a later empty-list signal can try again.
    if (legacyImportChecked || isOffline())
        return;
    // From here on the check is spent for this window, whatever the outcome: repeated empty-list
    // signals do not scan again.
    legacyImportChecked = true;
    if (QSettings().value(settings::import::kLegacyPrompted, settings::import::kLegacyPromptedDefault).toBool()
        || !iptv::legacy_import::hasAccounts())
        return;
    const QList<iptv::legacy_import::LegacyAccount> accounts = iptv::legacy_import::scanAccounts();
    // An empty scan stores nothing: a later run asks again.
    if (accounts.isEmpty())
        return;
    // Stored before the dialog opens: cancelling it does not bring it back.
    // Refused, it comes back at the next start; the write check logs that.
    (void)iptv::storeSetting(QLatin1String(settings::import::kLegacyPrompted), true, "legacy_import_prompted");
    qCInfo(logger::lcUi()).noquote()
        << QStringLiteral("legacy import: prompting for %1 account(s)").arg(accounts.size());
    // Opened from the event loop, after the dashboard's signal has been handled, so the dialog's
    // exec() does not run inside that emission. The accounts are copied into the lambda because
    // the local list is gone by then.
    QTimer::singleShot(0, this, [this, accounts] { runLegacyImport(accounts); });
}

void AppWindow::runLegacyImport(const QList<iptv::legacy_import::LegacyAccount> &accounts)
{
    ovui::LegacyImportDialog dialog(api, accounts, this);
    // One successful import is enough to fetch the list again; with 0 there is nothing new to show
    // and no request is sent. The second count is ignored.
    connect(&dialog, &ovui::LegacyImportDialog::importsCompleted, this, [this](int succeeded, int) {
        if (succeeded > 0)
            api->listPlaylists();
    });
    dialog.exec();
}

void AppWindow::maybeScheduleReviewPrompt()
{
    // First filter, at scheduling time. All of it is checked again in tryAutoReviewPrompt(),
    // because during the wait the user may go offline, submit a review or meet an update dialog.
    if (reviewPromptShown || isOffline() || updateDialogPending)
        return;
    if (reviewSubmitted() || reviewDeclines() >= settings::review::kAutoPromptDeclinesLimit)
        return;
    QTimer::singleShot(player::timerInterval(kReviewFirstTryMs), this, [this] { tryAutoReviewPrompt(0); });
}

void AppWindow::tryAutoReviewPrompt(int attempt)
{
    // Lasting reasons end the attempts here without a retry; passing ones, such as being offline,
    // are weighed below and only postpone the prompt.
    if (reviewPromptShown || reviewSubmitted() || reviewDeclines() >= settings::review::kAutoPromptDeclinesLimit)
        return;
    ovui::LayerHost *host = ovui::LayerHost::forWindow(this);
    // The prompt waits for a quiet moment: online, no update waiting, the playlist page in view,
    // this window active and no layer host showing over it.
    const bool suitable = !isOffline() && !updateDialogPending && !forcedUpdate && playlistPage
        && playlistPage->isVisible() && QApplication::activeWindow() == this && !(host && host->isVisible());
    if (!suitable) {
        // Attempts 0 and 1 schedule the next one; attempt 2 gives up. reviewPromptShown stays
        // false then, so a later call to maybeScheduleReviewPrompt() can start again from 0.
        if (attempt < kReviewLastAttempt) {
            QTimer::singleShot(player::timerInterval(kReviewRetryMs), this,
                               [this, attempt] { tryAutoReviewPrompt(attempt + 1); });
        } else {
            qCInfo(logger::lcUi()).noquote() << "auto review prompt skipped no suitable moment";
        }
        return;
    }
    // Set before the dialog runs, since timers go on during exec() and another scheduled attempt
    // could otherwise open a second prompt.
    reviewPromptShown = true;
    qCInfo(logger::lcUi()).noquote() << "auto review prompt showing";
    QPointer<AppWindow> self(this);
    runAndDelete<ovui::ReviewDialog>(this, api);
    // The window may be destroyed during exec(), so self is tested before any member is used
    // again. A submitted review is not a decline.
    if (!self || reviewSubmitted())
        return;
    // Closing without submitting counts as one decline: a stored 0 becomes 1. Once the count
    // reaches kAutoPromptDeclinesLimit, the checks above stop further automatic prompts. Dialogs
    // opened from the sidebar do not pass here and are not counted.
    const int declines = reviewDeclines() + 1;
    (void)iptv::storeSetting(QLatin1String(settings::review::kAutoPromptDeclines), declines, "review_prompt_declines");
    qCInfo(logger::lcUi()).noquote() << QStringLiteral("auto review prompt dismissed declines=%1").arg(declines);
}

void AppWindow::reloadPlaylistCache(int playlistId, const QString &publicId)
{
    if (publicId.isEmpty())
        return;
    qCInfo(logger::lcPlaylists()).noquote() << QStringLiteral("reloading cache publicId=%1").arg(publicId);
    // The catalogue stays until the panel has sent a complete new one.
    const auto reopen = [this, playlistId, publicId](bool marked) {
        // Receives the outcome on both routes below. Success opens the playlist without a message;
        // only a failed mark shows a toast.
        if (marked) {
            if (dashboard)
                dashboard->openPlaylist(playlistId);
            return;
        }
        qCWarning(logger::lcPlaylists()).noquote() << QStringLiteral("cache reload failed publicId=%1").arg(publicId);
        ovui::Toast::show(content, tr("Could not clear the cache. It may still be in use. Try again in a moment."),
                          ovui::Toast::Warning, kToastMs);
    };
    // With no playlist page there is no session to hand the job to, so the static call marks the
    // cache here and its result goes straight to reopen.
    if (!playlistPage) {
        reopen(app::PlaylistSession::markForReload(playlistId, publicId));
        return;
    }
    // The page is told to release its bindings to this cache before the session gets the request;
    // the other data actions keep the same order.
    playlistPage->releaseCacheBindings(publicId);
    // Off this thread: another connection's long write may hold the file.
    playlistPage->session()->requestReload(playlistId, publicId, this, reopen);
}

void AppWindow::deletePlaylistCache(int playlistId, const QString &publicId)
{
    if (publicId.isEmpty())
        return;
    if (!confirmDataAction(this, tr("Delete cache"),
                           tr("Delete the local cache for this playlist?<br>This clears channels, movies, series and "
                              "the program guide (EPG), which are re-downloaded the next time you open it. Your "
                              "favorites and settings are kept."))) {
        qCDebug(logger::lcPlaylists()).noquote() << "cache delete cancelled";
        return;
    }
    qCInfo(logger::lcPlaylists()).noquote() << QStringLiteral("deleting local cache publicId=%1").arg(publicId);
    if (playlistPage)
        playlistPage->releaseCacheBindings(publicId);
    // Runs directly on this thread, with or without a page, so the result is known when the toast
    // is made.
    const bool ok = app::PlaylistSession::clearCache(playlistId, publicId, false);
    if (!ok)
        qCWarning(logger::lcPlaylists()).noquote() << QStringLiteral("cache clear failed publicId=%1").arg(publicId);
    // The cleared file stays behind; its card must not go on saying it is synced.
    if (dashboard)
        dashboard->carousel()->refreshSyncAges();
    ovui::Toast::show(content,
                      ok ? tr("The cache for this playlist has been cleared. Open it to fetch fresh data from the "
                              "server.")
                         : tr("Could not clear the cache. It may still be in use. Try again in a moment."),
                      ok ? ovui::Toast::Info : ovui::Toast::Warning, kToastMs);
}

void AppWindow::deletePlaylistSettings(int playlistId, const QString &publicId)
{
    if (publicId.isEmpty())
        return;
    if (!confirmDataAction(this, tr("Delete settings"),
                           tr("Delete your saved settings for this playlist?<br>This removes favorites, watch "
                              "history, parental locks, and player, EPG and connection preferences. The cached "
                              "content is kept. EPG and stream settings cannot be restored from the server."))) {
        qCDebug(logger::lcPlaylists()).noquote() << "settings delete cancelled";
        return;
    }
    qCInfo(logger::lcPlaylists()).noquote() << QStringLiteral("deleting settings publicId=%1").arg(publicId);
    const auto report = [this, publicId](bool ok) {
        if (!ok)
            qCWarning(logger::lcPlaylists()).noquote() << QStringLiteral("settings remove failed publicId=%1").arg(publicId);
        ovui::Toast::show(content,
                          ok ? tr("Your settings for this playlist have been removed.")
                             : tr("Could not remove the settings. The cache may still be in use. Try again in a moment."),
                          ok ? ovui::Toast::Info : ovui::Toast::Warning, kToastMs);
    };
    // The same split as in reloadPlaylistCache(): without a page there is no session to queue
    // behind, so the settings are cleared directly and reported at once.
    if (!playlistPage) {
        report(app::PlaylistSession::clearSettings(playlistId, publicId));
        return;
    }
    playlistPage->releaseCacheBindings(publicId);
    // Behind the favourites and positions still queued for the file, which
    // another connection's long write may hold: none of them outlives it.
    playlistPage->session()->clearSettingsAfterWrites(playlistId, publicId, this, report);
}

// Runs without a question or a toast, because the dashboard's signal starts it rather than a
// choice of the user; a failed removal of the settings groups shows up only in the log.
void AppWindow::removeOrphanedCache(const QString &publicId)
{
    if (publicId.isEmpty())
        return;
    if (playlistPage)
        playlistPage->releaseCacheBindings(publicId);
    storage::PlaylistDb::deleteCacheFile(publicId);
    // The playlist is gone from the account: its settings go with its store,
    // a custom guide address with the panel's credentials among them.
    iptv::parental::removePlaylist(publicId);
    iptv::category_hide::removePlaylist(publicId);
    if (!settings::removePlaylistGroups(publicId))
        qCWarning(logger::lcPlaylists()).noquote() << QStringLiteral("settings remove failed publicId=%1").arg(publicId);
}
