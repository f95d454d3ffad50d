// How the main window ends (tray, question, quit), its tray icon, and the
// rules for its size and place.

#include "shell/appwindow.h"

#include "logger/logger.h"
#include "ovui/browse/playlistdetailpage.h"
#include "ovui/kit/messagedialog.h"
#include "ovui/kit/windowchrome.h"
#include "platform/compositor.h"
#include "player/windows/multiscreenwindow.h"
#include "settings/general.h"
#include "settings/keys/general.h"
#include "settings/keys/window.h"
#include "settings/writecheck.h"
#include "shell/dashboardpage.h"
#include "player/windows/fullscreenwindow.h"
#include "player/windows/pipwindow.h"
#include "shell/pagestack.h"
#include "shell/trayicon.h"
#include "shell/windowsizing.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QSettings>
#include <QTimer>
#include <QWindow>

namespace {

// Turns a missing screen into nullopt, so the sizing functions receive that case as a value and no
// caller here dereferences a null screen.
std::optional<QRect> availableOf(const QScreen *screen)
{
    if (!screen)
        return std::nullopt;
    return screen->availableGeometry();
}

std::optional<QRect> primaryAvailable() { return availableOf(QGuiApplication::primaryScreen()); }

} // namespace

// Depends on the screen the window is on and on frameExtra, which is 0 by 0 until fitToScreen()
// has measured the frame. The result can change after a move to another screen or the first show,
// so callers set the minimum again then.
QSize AppWindow::fittedMinimumSize() const
{
    const QScreen *where = screen() ? screen() : QGuiApplication::primaryScreen();
    return shell::sizing::fittedMinimumSize(availableOf(where), frameExtra);
}

QSize AppWindow::minimumSizeHint() const { return fittedMinimumSize(); }

QSize AppWindow::defaultWindowSize() { return shell::sizing::defaultWindowSize(primaryAvailable()); }

QSize AppWindow::clampToScreen(QSize size) { return shell::sizing::clampToScreen(size, primaryAvailable()); }

// The size is that of the client area, while move() places the corner of the framed window, so the
// frame is passed along for centring. With no screen at all the window is resized but not moved.
void AppWindow::resizeAndCenter(QSize size)
{
    resize(size);
    const QScreen *where = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!where)
        return;
    move(shell::sizing::centredTopLeft(size, frameExtra, where->availableGeometry()));
}

// Falls back to the default size, centred, when no geometry is stored or Qt rejects the stored
// bytes; the stored maximised flag is then ignored too. geometryRestored is set only on success
// and later keeps fitToScreen() from centring the window over the user's own position.
void AppWindow::restoreWindowState()
{
    QSettings s;
    const QByteArray saved = s.value(QLatin1String(settings::window::kGeometry)).toByteArray();
    if (saved.isEmpty() || !restoreGeometry(saved)) {
        resizeAndCenter(clampToScreen(defaultWindowSize()));
        return;
    }
    geometryRestored = true;
    if (const QScreen *where = screen()) {
        // Saved on a screen that is gone: keep the size, centre it on this one.
        if (const auto topLeft = shell::sizing::recentredTopLeft(geometry(), where->availableGeometry()))
            move(*topLeft);
    }
    // Queued because the constructor calls this: the window is maximised from the event loop,
    // after construction. The geometry restored above remains the size to return to when the user
    // leaves the maximised state.
    if (s.value(QLatin1String(settings::window::kMaximized), settings::window::kMaximizedDefault).toBool())
        QTimer::singleShot(0, this, [this] { showMaximized(); });
}

// Called on the first show, since the frame's size cannot be measured before the window has one.
// It refits the minimum, shrinks or keeps the client size as the sizing rules decide, and centres
// the window unless its place was restored.
void AppWindow::fitToScreen()
{
    const QScreen *where = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!where)
        return;
    const QSize frame = frameGeometry().size() - geometry().size();
    // The frame's share of the size: a framed 1016 by 639 around a client area of 1000 by 600
    // gives 16 by 39. Negative differences count as 0.
    frameExtra = QSize(std::max(0, frame.width()), std::max(0, frame.height()));
    const QSize minimum = fittedMinimumSize();
    setMinimumSize(minimum);
    const QRect available = where->availableGeometry();
    QString probe;
    QDebug(&probe).nospace() << "window fit probe screen=" << available.size() << " frame=" << frameExtra
                             << " min=" << minimum << " restored=" << geometryRestored
                             << " maximized=" << isMaximized();
    qCDebug(logger::lcUi()).noquote() << probe;
    // A maximised window takes its size from the system, so only the minimum is updated.
    if (isMaximized())
        return;
    const QSize fitted = shell::sizing::fitToArea(size(), frameExtra, available);
    if (fitted != size())
        resize(fitted);
    if (!geometryRestored) {
        move(shell::sizing::centredTopLeft(size(), frameExtra, available));
        QString applied;
        QDebug(&applied).nospace() << "window fit applied client=" << size() << " frameGeom=" << frameGeometry();
        qCDebug(logger::lcUi()).noquote() << applied;
    }
}

// Leaves the maximised state first, so that the new size applies to a normal window. With both
// keys removed, restoreWindowState() takes its default path at the next start unless a later close
// stores the geometry again.
void AppWindow::resetWindowGeometry()
{
    if (isMaximized())
        showNormal();
    geometryRestored = false;
    resizeAndCenter(clampToScreen(defaultWindowSize()));
    setMinimumSize(fittedMinimumSize());
    QSettings s;
    s.remove(QLatin1String(settings::window::kGeometry));
    s.remove(QLatin1String(settings::window::kMaximized));
    s.sync();
    raise();
    activateWindow();
}

void AppWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!firstShowDone) {
        firstShowDone = true;
        fitToScreen();
    }
    if (!onboardingChecked) {
        onboardingChecked = true;
        QTimer::singleShot(0, this, [this] { maybeShowWelcome(); });
    }
    // Checked at every show, so a forced update whose dialog is still pending comes up again when
    // the window returns from the tray.
    if (updateDialogPending && pendingUpdate.force)
        QTimer::singleShot(0, this, [this] { showPendingUpdateDialog(); });
    // Ends a hide made by closeEvent(). The flag is cleared before the repaint, and
    // resumeAfterTray() is queued so that it runs after this show event has returned.
    if (hiddenToTray) {
        hiddenToTray = false;
        setProperty(kTrayHideProperty, false);
        platform::applyTitleBarColors(this);
        platform::flushRepaint(this);
        if (QWidget *page = pageStack->currentPage())
            platform::flushRepaint(page);
        platform::waitForCompositor();
        qCInfo(logger::lcUi()).noquote() << "tray restore shell complete";
        QTimer::singleShot(0, this, [this] { resumeAfterTray(); });
    }
}

// Without an available tray, trayIcon stays null, which makes closeEvent() go on to the quit path
// instead of hiding the window. A second call changes nothing.
void AppWindow::setupTrayIcon()
{
    if (trayIcon)
        return;
    shell::TrayBackend &backend = shell::trayBackend();
    if (!backend.isAvailable()) {
        qCWarning(logger::lcSystem()).noquote() << "system tray unavailable close-to-tray disabled";
        return;
    }
    trayIcon = backend.create(this);
    // The desktop's notification area takes a PNG everywhere.
    trayIcon->setIcon(QIcon(QStringLiteral(":/logos/app-icon.png")));
    trayIcon->setToolTip(QStringLiteral("Orvanto"));
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("TrayMenu"));
    // Created without text; retranslateUi() fills in both actions, at start and at each language
    // change.
    trayShowAction = menu->addAction(QString());
    trayShowAction->setObjectName(QStringLiteral("TrayShowAction"));
    menu->addSeparator();
    trayQuitAction = menu->addAction(QString());
    trayQuitAction->setObjectName(QStringLiteral("TrayQuitAction"));
    trayIcon->setContextMenu(menu);
    connect(trayShowAction, &QAction::triggered, this, &AppWindow::bringToFront);
    connect(trayQuitAction, &QAction::triggered, this, &AppWindow::quitFromTray);
    connect(trayIcon, &shell::TrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        // Other reasons, such as the right click that opens the menu, must not bring the window
        // up.
        if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick)
            bringToFront();
    });
    trayIcon->show();
}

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

// quitRequested makes closeEvent() skip both the tray hide and the question, yet still save and
// shut down. closeEvent() then leaves the call to quit() to this method.
void AppWindow::quitFromTray()
{
    qCInfo(logger::lcUi()).noquote() << "tray quit requested";
    quitRequested = true;
    close();
    QCoreApplication::quit();
}

void AppWindow::quitOnSystemRequest()
{
    qCInfo(logger::lcSystem()).noquote() << "termination requested quitting";
    if (askingToQuit) {
        // The close that asked finishes the quit once its question is answered.
        const QList<ovui::MessageDialog *> open = findChildren<ovui::MessageDialog *>();
        if (!open.isEmpty()) {
            // Ends the dialog's nested event loop, so ask() returns in closeEvent(), which is
            // still on the stack and does the saving and quitting. Calling close() here as well
            // would start a second close inside the first.
            open.last()->done(1);
            return;
        }
    }
    // Qt's own quit closes every window first, and this one would ask.
    quitRequested = true;
    close();
    QCoreApplication::quit();
}

// Whether the application object is marked as restarting or updating; such an exit is neither
// turned into a tray hide nor questioned.
bool AppWindow::isPlannedExit()
{
    const QCoreApplication *app = QCoreApplication::instance();
    return app
           && (app->property("orvanto/restarting").toBool() || app->property("orvanto/updating").toBool());
}

bool AppWindow::asksBeforeQuit() const
{
    QWidget *current = pageStack->currentPage();
    // The null check matters: dashboard and playlistPage are null until created, and a null
    // current page would otherwise equal them.
    return current && (current == dashboard || current == playlistPage);
}

namespace {

// Refuses close requests to a window while it lives. Qt answers a second
// close that arrives while the first one is still being handled as accepted
// and destroys the native window, so a second click on the close button
// under the quit question would leave the program running with no window.
class CloseRefusal : public QObject {
public:
    explicit CloseRefusal(QWindow *window)
        : m_window(window)
    {
        if (m_window)
            m_window->installEventFilter(this);
    }
    ~CloseRefusal() override
    {
        if (m_window)
            m_window->removeEventFilter(this);
    }
    CloseRefusal(const CloseRefusal &) = delete;
    CloseRefusal &operator=(const CloseRefusal &) = delete;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Only close requests to this window are swallowed; other events pass on, so it still
        // paints and takes input.
        if (watched != m_window || event->type() != QEvent::Close)
            return false;
        event->ignore();
        return true;
    }

private:
    // Becomes null if the window is destroyed while the question is open, so the destructor does
    // not touch a dead window.
    QPointer<QWindow> m_window;
};

} // namespace

// A close ends in one of three ways: hidden to the tray, refused by the user's answer, or carried
// through. The first two ignore the event and return before anything is saved or released; only
// the last reaches the shutdown below.
void AppWindow::closeEvent(QCloseEvent *event)
{
    QSettings s;
    const bool closeToTray =
        settings::readGeneral(s, settings::general::kCloseToTray, settings::general::kCloseToTrayDefault).toBool();
    const bool planned = isPlannedExit();

    // The icon must exist and be visible, since a window hidden without it would leave the user no
    // icon to bring it back with.
    if (!quitRequested && !planned && closeToTray && trayIcon && trayIcon->isVisible()) {
        event->ignore();
        qCInfo(logger::lcUi()).noquote() << "tray hiding window";
        hiddenToTray = true;
        setProperty(kTrayHideProperty, true);
        if (fullscreenActive) {
            fullscreenReturnsToPip = false;
            exitFullscreen();
        }
        suspendForTray();
        hide();
        // The hint is shown for the first hide of a run only.
        if (!trayBalloonShown) {
            trayBalloonShown = true;
            trayIcon->showMessage(tr("Still running in the notification area"),
                                  tr("Right-click the tray icon to quit."), 4000);
        }
        return;
    }

    const bool confirm = settings::readGeneral(s, settings::general::kConfirmBeforeQuit,
                                               settings::general::kConfirmBeforeQuitDefault)
                             .toBool();
    if (!quitRequested && !planned && confirm && asksBeforeQuit()) {
        bool quit = false;
        {
            // Lives for this block alone: once the question is answered, close requests reach the
            // window again.
            const CloseRefusal refusal(windowHandle());
            askingToQuit = true;
            quit = ovui::MessageDialog::ask(this, tr("Quit Orvanto"), tr("Are you sure you want to quit?"),
                                            ovui::MessageDialog::Warning, tr("Quit"), tr("Stay"));
            askingToQuit = false;
        }
        if (!quit) {
            event->ignore();
            return;
        }
    }

    // The size and state are read first, before players are moved back and pages released.
    saveWindowState();
    if (pipActive)
        exitPip();
    if (fullscreenActive) {
        fullscreenReturnsToPip = false;
        exitFullscreen();
    }
    player::MultiScreenWindow::closeAllImmediately();
    // Cut before the players stop and the page resets, so that signals sent during that work no
    // longer reach this window.
    if (playlistPage)
        disconnect(playlistPage, nullptr, this, nullptr);
    shutdownAllPlayers();
    if (playlistPage) {
        qCInfo(logger::lcPlaylists()).noquote() << "quit releasing playlist session";
        playlistPage->reset();
    }
    QWidget::closeEvent(event);
    // With quitRequested set, the method that called close() quits the program itself.
    if (!quitRequested && event->isAccepted())
        QCoreApplication::quit();
}

void AppWindow::saveWindowState()
{
    QSettings s;
    const bool maximized = isMaximized();
    s.setValue(QLatin1String(settings::window::kMaximized), maximized);
    // While maximised, the geometry stored earlier is kept. A window last saved at 1200 by 800 and
    // closed maximised is therefore restored to 1200 by 800 first and then maximised.
    if (!maximized)
        s.setValue(QLatin1String(settings::window::kGeometry), saveGeometry());
    (void)iptv::settingsWritten(s, "window_state"); // nobody chose it: a log line is enough
}
