#include "shell/appwindow.h"

#include "logger/logger.h"
#include "ovui/kit/layer.h"
#include "ovui/kit/screenshotbutton.h"
#include "ovui/kit/windowchrome.h"
#include "settings/keys/window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QSettings>
#include <QVariant>

AppWindow::AppWindow(QWidget *parent)
    : QMainWindow(parent)
{
    setWindowTitle(QCoreApplication::applicationName());
    setMinimumSize(960, 600);
    QSettings s;
    const QByteArray geometry = s.value(QLatin1String(settings::window::kGeometry)).toByteArray();
    if (geometry.isEmpty() || !restoreGeometry(geometry))
        resize(1280, 800);
    if (s.value(QLatin1String(settings::window::kMaximized), settings::window::kMaximizedDefault).toBool())
        setWindowState(windowState() | Qt::WindowMaximized);
    setObjectName(QStringLiteral("AppWindow"));
    platform::attachWindowChrome(this);
    auto *screenshot = new ovui::ScreenshotButton(this);
    screenshot->raise();
    // Every in-window dialog is presented on this one host.
    new ovui::LayerHost(this);
}

AppWindow::~AppWindow() = default;

void AppWindow::bringToFront()
{
    if (isMinimized() || !isVisible())
        showNormal();
    else
        show();
    raise();
    activateWindow();
    qCInfo(logger::lcUi()).noquote() << "window brought to front";
}

bool AppWindow::isPlannedExit()
{
    const QCoreApplication *app = QCoreApplication::instance();
    return app
           && (app->property("orvanto/restarting").toBool() || app->property("orvanto/updating").toBool());
}

void AppWindow::closeEvent(QCloseEvent *event)
{
    // A restart or an update install must never be held up by the tray or a question.
    if (!isPlannedExit()) {
        if (hidesToTray()) {
            hide();
            event->ignore();
            return;
        }
        if (!confirmQuit()) {
            event->ignore();
            return;
        }
    }
    saveWindowState();
    event->accept();
    // Quitting on the last window is off, so the window ends the loop itself.
    QCoreApplication::quit();
}

bool AppWindow::hidesToTray() const
{
    // No tray icon yet: hiding would leave the user no way back to the window.
    return false;
}

bool AppWindow::confirmQuit()
{
    // Only a dashboard or playlist page asks; this window has neither yet.
    return true;
}

void AppWindow::saveWindowState()
{
    QSettings s;
    const bool maximized = isMaximized();
    s.setValue(QLatin1String(settings::window::kMaximized), maximized);
    if (!maximized)
        s.setValue(QLatin1String(settings::window::kGeometry), saveGeometry());
}
