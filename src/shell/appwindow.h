#pragma once

#include "account/apiclient.h"
#include "app/legacyimport.h"
#include "ovui/settings/settingshost.h"
#include "player/handoverhost.h"
#include "xtreamcodes/records.h"

#include <QLayout>
#include <QPointer>
#include <QSize>
#include <QWidget>

class QAction;

class DashboardPage;
class LoginWindow;
class PageStack;
class UpdateGatePage;

namespace player {
class FullscreenWindow;
class PipWindow;
class Player;
} // namespace player

namespace shell {
class TrayIcon;
}

namespace ovui {
class AppChromeBar;
class LayerHost;
class PlaylistDetailPage;
class ScreenshotButton;
class SettingsDialog;
class Sidebar;
class SpeedTestDialog;
class TransitionOverlay;
} // namespace ovui

// The program's one main window: it owns the account client, the chrome bar,
// the page stack (sign-in, dashboard, playlist page, update gate), the layer
// host every in-window dialog is shown on, the transition overlay and the
// screenshot button. It only composes pages; their behaviour is their own.
class AppWindow : public QWidget, public ovui::SettingsHost, public player::HandoverHost {
    Q_OBJECT
public:
    explicit AppWindow(QWidget *parent = nullptr);
    ~AppWindow() override;

    // Where a player stood in its page before it moved into a window of its own.
    struct PlayerHandOver {
        QPointer<player::Player> player;
        QPointer<QWidget> homeParent;
        QPointer<QLayout> homeLayout; // null when the parent had none
        QPointer<QWidget> placeholder;
        int index = -1; // in homeLayout; -1 when not in it
        Qt::Alignment alignment;
        QSize minimumSize;
        QSize maximumSize;
    };

    // Restores a minimised or hidden window, then raises and activates it.
    Q_INVOKABLE void bringToFront();
    // The tray menu's Quit: no tray hide, no question.
    void quitFromTray();
    // The system asks the program to end (log-out, shutdown, kill): quits
    // without a tray hide or a question, saving what a quit saves. A quit
    // question already open is answered with Quit.
    void quitOnSystemRequest();
    // The settings screens' window reset: default size, centred, keys removed.
    void resetWindowGeometry() override;
    [[nodiscard]] ApiClient *settingsApiClient() const override { return api; }
    void openSettingsPane(int pane) override { openSettingsDialog(pane); }
    // What the panes and detail pages ask for their players.
    void toggleFullscreen(player::Player *player) override { onInlinePlayerFullscreenToggleRequested(player); }
    void togglePip(player::Player *player) override { onPipRequested(player); }

    [[nodiscard]] QSize minimumSizeHint() const override;

    // Read-only views for tests and the pages.
    [[nodiscard]] bool isFullscreenActive() const { return fullscreenActive; }
    [[nodiscard]] bool isPipActive() const { return pipActive; }
    [[nodiscard]] bool fullscreenReturnsToPipPending() const { return fullscreenReturnsToPip; }
    [[nodiscard]] player::FullscreenWindow *currentFullscreenWindow() const;
    [[nodiscard]] player::PipWindow *currentPipWindow() const;
    [[nodiscard]] bool isHiddenToTray() const { return hiddenToTray; }

    // The account client. Screens below the window find the window up their
    // parent chain and use this one; it is the window's first member.
    ApiClient *api = nullptr;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void onSignedIn(ApiClient::UserFull user);
    void onLogoutRequested();
    void onSessionInvalidated();
    void onMeFetched(ApiClient::UserFull user);
    void onAppVersionFetched(ApiClient::AppUpdate update);
    void onInlinePlayerFullscreenToggleRequested(player::Player *player);
    void onPipRequested(player::Player *player);
    void onPipDismissRequested(player::Player *player);
    void onPipDismissExceptRequested(player::Player *keep);

private:
    void applyBackgroundPalette();
    void retranslateUi();
    void restoreWindowState();
    // Start-up: the start page, the pre-warm behind the logo, the cascade and
    // the version gate (appwindow_startup.cpp).
    void chooseStartPage();
    void schedulePrewarm();
    void prewarmPlaylistPage();
    void prewarmBuildPage();
    void prewarmBrowser();
    void prewarmOverlays();
    void prewarmDialogs();
    void finishPrewarm();
    void runStartupCascade();
    void resumeAfterVersionCheck();
    void onStartupVersionFailed(ApiClient::Error err);
    void onStartupBackendUnreachable();
    void onStartupBackendMaintenance();
    void haltStartup(bool maintenance);
    void onStartupBackendReachable();
    void onStartupPlaylistsListed(QList<ApiClient::Playlist> playlists);
    void showUpdateGate();
    void showPendingUpdateDialog();
    void runUpdateDialog();

    // Page navigation, sign-in and sign-out (appwindow_navigation.cpp).
    void createDashboard();
    void ensureSidebar();
    void createPlaylistPage();
    void connectPlaylistPage();
    void openSignedOutSidebar();
    void raiseAfterBrowserSignIn();
    void onPlaylistOpened(const ApiClient::Playlist &playlist, bool apiSupport,
                          const xtreamcodes::GeneralInformation &session);
    void presentPlaylist(const ApiClient::Playlist &playlist, bool apiSupport,
                         const xtreamcodes::GeneralInformation &session);
    // Picture-in-picture and full screen closed, each player back in its page.
    void bringPlayersHome();
    void showDashboard();
    void returnToSignIn();
    // Makes the page current (the update gate instead of the dashboard or the
    // playlist page while a forced update is known) and shows the chrome bar
    // on every page but sign-in.
    void showPage(QWidget *page);
    void updateChromeVisibility();

    [[nodiscard]] static bool isPlannedExit();
    void saveWindowState();

    // Moving players between the page, full screen and picture-in-picture.
    void enterFullscreen(player::Player *player);
    void exitFullscreen();
    void enterPip(player::Player *player);
    void exitPip();
    void showInPipWindow(player::Player *player);
    void fullscreenToPip(player::Player *player);
    void pipToFullscreen(player::Player *player);
    void moveIntoFullscreenWindow(player::Player *player);
    void removeCoverOnFirstFrame(player::Player *player, QWidget *cover, int timeoutMs);
    [[nodiscard]] QWidget *makeExitCover(const QRect &globalRect);
    [[nodiscard]] QList<player::Player *> openPlayers() const;
    void suspendForTray();
    void resumeAfterTray();
    void shutdownAllPlayers();

    // The notification area and the window's size and place.
    void setupTrayIcon();
    [[nodiscard]] QSize fittedMinimumSize() const;
    [[nodiscard]] static QSize defaultWindowSize();
    [[nodiscard]] static QSize clampToScreen(QSize size);
    void resizeAndCenter(QSize size);
    void fitToScreen();
    [[nodiscard]] bool asksBeforeQuit() const; // the dashboard or the playlist page is shown

    // Dialog launchers, the offers made unasked and the per-playlist data
    // actions (appwindow_dialogs.cpp).
    void connectSidebarLaunchers();
    void connectDashboardDataActions();
    void openSettingsDialog(int pane);
    void openSpeedTestDialog();
    void maybeShowWelcome();
    void maybePromptLegacyImport();
    void runLegacyImport(const QList<iptv::legacy_import::LegacyAccount> &accounts);
    void maybeScheduleReviewPrompt();
    void tryAutoReviewPrompt(int attempt);
    void reloadPlaylistCache(int playlistId, const QString &publicId);
    void deletePlaylistCache(int playlistId, const QString &publicId);
    void deletePlaylistSettings(int playlistId, const QString &publicId);
    void removeOrphanedCache(const QString &publicId);

    QWidget *content = nullptr;
    ovui::AppChromeBar *chromeBar = nullptr;
    PageStack *pageStack = nullptr;
    LoginWindow *loginPage = nullptr;
    DashboardPage *dashboard = nullptr;
    ovui::PlaylistDetailPage *playlistPage = nullptr;
    UpdateGatePage *updateGatePage = nullptr;
    ovui::Sidebar *sidebar = nullptr;
    ovui::LayerHost *layerHost = nullptr;
    ovui::TransitionOverlay *transitionOverlay = nullptr;
    ovui::ScreenshotButton *screenshotButton = nullptr;
    QPointer<ovui::SettingsDialog> settingsDialog;
    QPointer<ovui::SpeedTestDialog> speedTestDialog;

    bool fullscreenActive = false;
    bool fullscreenReturnsToPip = false;
    bool pipActive = false;
    QPointer<player::FullscreenWindow> fullscreenWindow;
    QPointer<player::PipWindow> pipWindow;
    PlayerHandOver fullscreenHandOver;
    PlayerHandOver pipHandOver;

    shell::TrayIcon *trayIcon = nullptr;
    QAction *trayShowAction = nullptr;
    QAction *trayQuitAction = nullptr;
    bool quitRequested = false;
    bool askingToQuit = false; // the quit question is open
    bool trayBalloonShown = false;
    bool hiddenToTray = false;
    bool geometryRestored = false;
    bool firstShowDone = false;
    QSize frameExtra{0, 0};

    // Start-up and version state; see appwindow_startup.cpp.
    bool startupPending = false;
    bool prewarmScheduled = false;
    bool prewarmRunning = false;
    bool cascadeStarted = false;
    bool versionCheckPending = false;
    bool cascadeWaitingForVersion = false;
    bool connectionLost = false;
    bool forcedUpdate = false;
    bool updateOffered = false;
    bool updateDialogPending = false;
    bool modalWarmedUp = false;
    bool playlistPageWired = false;
    ApiClient::AppUpdate pendingUpdate;
    // Bumped on every return to sign-in: a playlist switch still waiting for
    // its turn must not bring the playlist page back over the sign-in page.
    int navigationGeneration = 0;
    bool firstPaintDone = false;

    // Offers made at most once per run.
    bool reviewPromptShown = false;
    bool legacyImportChecked = false;
    bool onboardingChecked = false;
};
