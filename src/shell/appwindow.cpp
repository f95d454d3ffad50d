/*
 * Builds the main window, wires it to the account client, and handles its painting, resizing and
 * translated texts. The constructor makes the client, the layout with the chrome bar and page
 * stack, and the widgets that float above them. It connects the client's signals before it starts
 * the server lookup, picks a start page and restores the geometry. The window begins transparent;
 * its first paint queues the step that makes it opaque and, while start-up is pending, schedules
 * the pre-warm.
 */
#include "shell/appwindow.h"

#include "app/diagnostics.h"
#include "i18n/i18n.h"
#include "logger/logger.h"
#include "ovui/dialogs/speedtestdialog.h"
#include "ovui/kit/appchromebar.h"
#include "ovui/kit/layer.h"
#include "ovui/kit/screenshotbutton.h"
#include "ovui/kit/transitionoverlay.h"
#include "ovui/kit/windowchrome.h"
#include "ovui/settings/settingsdialog.h"
#include "settings/keys/window.h"
#include "shell/dashboardpage.h"
#include "shell/loginwindow.h"
#include "player/windows/fullscreenwindow.h"
#include "player/windows/pipwindow.h"
#include "shell/pagestack.h"
#include "shell/trayicon.h"
#include "theme/palette.h"
#include "theme/theme.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QIcon>
#include <QPalette>
#include <QSettings>
#include <QTimer>
#include <QVBoxLayout>
#include <QVariant>

AppWindow::AppWindow(QWidget *parent)
    : QWidget(parent)
{
    // Made first because the login page takes it in its constructor and the connections below need
    // it.
    api = new ApiClient(this);

    setObjectName(QStringLiteral("AppWindow"));
    setWindowTitle(QStringLiteral("Orvanto"));
    setWindowIcon(QIcon(QStringLiteral(":/logos/app-icon.png")));
    // No frame has been measured yet, so frameExtra counts as 0 by 0 here; fitToScreen() sets the
    // minimum again on the first show.
    setMinimumSize(fittedMinimumSize());

    setAttribute(Qt::WA_StyledBackground);
    applyBackgroundPalette();
    theme::onAppearanceChanged(this, [this] { applyBackgroundPalette(); });

    // Opaque from the turn after the first paint, so no half-built frame shows.
    setWindowOpacity(0.0);
    platform::attachWindowChrome(this);

    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    content = new QWidget(this);
    content->setObjectName(QStringLiteral("AppWindowContent"));
    root->addWidget(content);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    chromeBar = new ovui::AppChromeBar(content);
    chromeBar->hide();
    column->addWidget(chromeBar);
    pageStack = new PageStack(content);
    pageStack->setObjectName(QStringLiteral("PageStack"));
    column->addWidget(pageStack, 1);
    loginPage = new LoginWindow(api, pageStack);
    pageStack->addPage(loginPage);

    // The kit finds a window's host by the window itself; content fills the
    // window, so the host covers the same area.
    layerHost = new ovui::LayerHost(this);
    transitionOverlay = new ovui::TransitionOverlay(QString(), content);
    transitionOverlay->hide();
    screenshotButton = new ovui::ScreenshotButton(this);
    // Keeps the button above its siblings, content and the layer host.
    screenshotButton->raise();

    connect(loginPage, &LoginWindow::signedIn, this, &AppWindow::onSignedIn);
    connect(loginPage, &LoginWindow::menuRequested, this, &AppWindow::openSignedOutSidebar);
    connect(api, &ApiClient::sessionInvalidated, this, &AppWindow::onSessionInvalidated);
    connect(api, &ApiClient::meFetched, this, &AppWindow::onMeFetched);
    connect(api, &ApiClient::googleSignInBrowserCompleted, this, &AppWindow::raiseAfterBrowserSignIn);
    connect(api, &ApiClient::appVersionFetched, this, &AppWindow::onAppVersionFetched);
    connect(api, &ApiClient::appVersionFailed, this, &AppWindow::onStartupVersionFailed);
    connect(api, &ApiClient::backendUnreachable, this, &AppWindow::onStartupBackendUnreachable);
    connect(api, &ApiClient::backendMaintenance, this, &AppWindow::onStartupBackendMaintenance);
    connect(api, &ApiClient::backendReachable, this, &AppWindow::onStartupBackendReachable);
    connect(api, &ApiClient::playlistsListed, this, &AppWindow::onStartupPlaylistsListed);
    versionCheckPending = true;
    // Connected before resolveStartupServer() so that a signal sent during that call is not
    // missed. Single-shot, so a repeated signal does not fetch the version again through this
    // connection.
    connect(api, &ApiClient::startupServerReady, api, &ApiClient::fetchAppVersion, Qt::SingleShotConnection);

    api->resolveStartupServer();
    chooseStartPage();
    restoreWindowState();
    setupTrayIcon();
    // The restored geometry can lie on another screen, and the minimum is fitted to the screen the
    // window is on.
    setMinimumSize(fittedMinimumSize());

    // Must follow setupTrayIcon(), which creates the tray actions without text.
    retranslateUi();
    i18n::onLanguageChanged(this, [this] { retranslateUi(); });
}

AppWindow::~AppWindow() = default;

void AppWindow::applyBackgroundPalette()
{
    QPalette pal = palette();
    const QColor background = theme::backgroundColor();
    // All three groups get the same colour, so the background does not change when the window
    // loses focus or is disabled.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setBrush(group, QPalette::Window, background);
        pal.setBrush(group, QPalette::Base, background);
    }
    setPalette(pal);
    setAutoFillBackground(true);
}

void AppWindow::retranslateUi()
{
    // The tray members stay null when no system tray is available.
    if (trayIcon)
        trayIcon->setToolTip(QStringLiteral("Orvanto"));
    if (trayShowAction)
        trayShowAction->setText(tr("Show Orvanto"));
    if (trayQuitAction)
        trayQuitAction->setText(tr("Quit"));
    if (transitionOverlay)
        transitionOverlay->setText(tr("Switching"));
}

void AppWindow::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    if (firstPaintDone)
        return;
    // Set before the timers are queued, so later paints return above and this work happens once.
    firstPaintDone = true;
    QTimer::singleShot(0, this, [this] { setWindowOpacity(1.0); });
    QTimer::singleShot(0, this, [this] { util::logSystemInfo(this); });
    if (startupPending)
        schedulePrewarm();
}

void AppWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Minimising, maximising and restoring all arrive as this event, so the colours are applied
    // again after each.
    if (event->type() == QEvent::WindowStateChange)
        platform::applyTitleBarColors(this);
}

void AppWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The overlay is in no layout and has to follow content's size by hand.
    if (transitionOverlay && transitionOverlay->isVisible())
        transitionOverlay->setGeometry(content->rect());
}
