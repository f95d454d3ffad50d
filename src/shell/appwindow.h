#pragma once

#include "account/apiclient.h"

#include <QPointer>
#include <QWidget>

class DashboardPage;
class LoginWindow;
class PageStack;
class UpdateGatePage;

namespace player {
class Player;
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
class AppWindow : public QWidget {
    Q_OBJECT
public:
    explicit AppWindow(QWidget *parent = nullptr);
    ~AppWindow() override;

    // Restores a minimised or hidden window, then raises and activates it.
    Q_INVOKABLE void bringToFront();

    // The account client. Screens below the window find the window up their
    // parent chain and use this one; it is the window's first member.
    ApiClient *api = nullptr;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private slots:
    void onSignedIn(ApiClient::UserFull user);
    void onLogoutRequested();
    void onSessionInvalidated();
    void onMeFetched(ApiClient::UserFull user);
    void onAppVersionFetched(ApiClient::AppUpdate update);
    void onInlinePlayerFullscreenToggleRequested(player::Player *player);
    void onPipRequested(player::Player *player);

private:
    void applyBackgroundPalette();
    void retranslateUi();
    void restoreWindowState();
    // The start-up cascade's answers; the start-up issue fills them.
    void onStartupVersionFailed(ApiClient::Error err);
    void onStartupBackendUnreachable();
    void onStartupBackendMaintenance();
    void onStartupBackendReachable();
    void onStartupPlaylistsListed(QList<ApiClient::Playlist> playlists);
    // Page navigation's entry points; the navigation issue fills them.
    void openSignedOutSidebar();
    void raiseAfterBrowserSignIn();
    // Builds the dashboard once and wires it; the navigation issue adds the sidebar.
    void createDashboard();
    void updateChromeVisibility();
    // After the start-up logo: the account, then the playlists. The start-up
    // issue puts the version gate in front of it.
    void runStartupCascade();

    [[nodiscard]] static bool isPlannedExit();
    [[nodiscard]] bool hidesToTray() const;
    [[nodiscard]] bool confirmQuit();
    void saveWindowState();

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

    bool startupPending = false;
    bool versionCheckPending = false;
    bool firstPaintDone = false;
};
