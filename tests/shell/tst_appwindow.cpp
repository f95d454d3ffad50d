/*
 * Drives a real AppWindow through construction, theme changes, sign-in and each way of closing it,
 * then checks what the user would see and what is left in the settings. Most tests follow one
 * order: write the settings, install a fake tray or title bar, construct the window, act on it,
 * and read back widgets, settings or captured log lines. That order matters, because the window
 * picks up its tray while it is being made. Sign-in is simulated by emitting the login page's
 * signal, and dialogs are answered by a responder set up before the close. Settings, theme and
 * application properties are shared by the whole process, so what one test writes can reach the
 * next.
 */
#include "account/accountfixture.h"

#include "ovui/kit/appchromebar.h"
#include "ovui/kit/layer.h"
#include "ovui/kit/screenshotbutton.h"
#include "ovui/kit/transitionoverlay.h"
#include "platform/titlebar.h"
#include "shell/appwindow.h"
#include "shell/faketray.h"
#include "shell/windowsizing.h"
#include "shell/loginwindow.h"
#include "shell/pagestack.h"
#include "support/layerresponder.h"
#include "support/logcapture.h"
#include "support/widgettestenv.h"
#include "theme/palette.h"
#include "theme/theme.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QSettings>
#include <QTest>
#include <QWindow>

namespace {

// Shown, signed in, on the dashboard: where closing asks first.
bool showSignedIn(AppWindow &w)
{
    // Exposure comes first so that the window is really on screen before the page changes.
    // Emitting the signal by hand stands for a completed login: no request is sent, and the user
    // is a default-constructed one.
    w.show();
    if (!QTest::qWaitForWindowExposed(&w))
        return false;
    emit w.findChild<LoginWindow *>()->signedIn(ApiClient::UserFull());
    return true;
}

// What a settings panel does to reach the account client.
ApiClient *apiAbove(QWidget *widget)
{
    // Starts at the widget itself, so passing the window works too, and climbs one parent at a
    // time. A widget outside any AppWindow runs out of parents and yields null.
    for (QWidget *w = widget; w; w = w->parentWidget())
        if (auto *window = qobject_cast<AppWindow *>(w))
            return window->api;
    return nullptr;
}

} // namespace

// Qt Test runs the private slots in the order declared here. A slot ending in _data fills the
// table for the slot of the same name, which then runs once per row.
class TestAppWindow : public QObject {
    Q_OBJECT

private slots:
    void init();
    void bringToFront_data();
    void bringToFront();
    void closeSavesWindowState_data();
    void closeSavesWindowState();
    void chromeAndScreenshotButton();
    void oneLayerHost();
    void composition();
    void opaqueAfterFirstPaint();
    void backgroundFollowsTheme();
    void versionCheckOnceServerSettled();
    void signedInIsLogged();
    void closeOutcome_data();
    void closeOutcome();
    void secondCloseWhileAsking();
    void systemRequestAnswersAnOpenQuestion();
    void trayBalloonOncePerRun();
    void trayIconAndMenu_data();
    void trayIconAndMenu();
    void noTrayDisablesCloseToTray();
    void sizeFollowsScreen();
    void resetWindowGeometry();

private:
    // One fixture serves the whole run, which is why init() has to reset it between tests.
    orvanto::test::BasicAccountFixture<orvanto::test::WidgetTestEnv> m_fx;
};

// Runs before every test and every data row. Several tests check that a settings key is absent,
// which holds only if nothing from an earlier row is left behind.
void TestAppWindow::init()
{
    QVERIFY2(m_fx.ready(), qPrintable(m_fx.why()));
    m_fx.reset();
}

void TestAppWindow::bringToFront_data()
{
    QTest::addColumn<QString>("before");
    QTest::newRow("never shown") << "hidden";
    QTest::newRow("hidden after showing") << "shown-hidden";
    QTest::newRow("minimised") << "minimised";
    QTest::newRow("already visible") << "visible";
}

void TestAppWindow::bringToFront()
{
    QFETCH(QString, before);
    AppWindow w;
    // The "hidden" row skips all three branches, so bringToFront() meets a window that was never
    // shown. The other rows show it first and then hide it, minimise it or leave it alone.
    if (before != "hidden")
        w.show();
    if (before == "shown-hidden")
        w.hide();
    if (before == "minimised")
        w.showMinimized();
    // Doubles as a check: Qt Test fails the test if the announced message never arrives. It must
    // be registered before the call that logs it.
    QTest::ignoreMessage(QtInfoMsg, "window brought to front");
    w.bringToFront();
    QVERIFY(w.isVisible());
    QVERIFY(!w.isMinimized());
}

void TestAppWindow::closeSavesWindowState_data()
{
    QTest::addColumn<bool>("maximized");
    QTest::addColumn<QString>("planned"); // application property set before closing, or empty
    QTest::newRow("normal") << false << "";
    QTest::newRow("maximised keeps earlier geometry") << true << "";
    QTest::newRow("during restart") << false << "orvanto/restarting";
    QTest::newRow("during update") << false << "orvanto/updating";
}

void TestAppWindow::closeSavesWindowState()
{
    QFETCH(bool, maximized);
    QFETCH(QString, planned);
    // A marker that is no valid geometry. After a maximised close it must still be there, and
    // after a normal close it must have been replaced.
    QSettings().setValue("window/geometry", QByteArray("earlier"));
    if (!planned.isEmpty())
        qApp->setProperty(planned.toLatin1().constData(), true);
    {
        // The inner scope destroys the window before the settings are read, so the checks see what
        // a later start would find.
        AppWindow w;
        maximized ? w.showMaximized() : w.show();
        QVERIFY(w.close());
        QVERIFY(!w.isVisible());
    }
    // The property sits on the application and outlives the window. An invalid QVariant removes
    // it, and this happens before the comparisons below, since a failing one returns at once and
    // would leave it set for later rows.
    if (!planned.isEmpty())
        qApp->setProperty(planned.toLatin1().constData(), QVariant());
    QSettings s;
    QCOMPARE(s.value("window/maximized").toBool(), maximized);
    const QByteArray geometry = s.value("window/geometry").toByteArray();
    if (maximized) {
        QCOMPARE(geometry, QByteArray("earlier"));
    } else {
        // Being different from the marker is not enough: restoreGeometry() returns false for bytes
        // it cannot parse, so a second window proves the saved value is usable.
        QVERIFY(geometry != "earlier");
        AppWindow again;
        QVERIFY(again.restoreGeometry(geometry));
    }
}

void TestAppWindow::chromeAndScreenshotButton()
{
    QSettings().setValue("ui/theme", "light");
    theme::initialize();
    auto recording = std::make_unique<platform::RecordingTitleBar>();
    // Ownership moves to the platform layer on the next line, so this plain pointer is kept to
    // read the recorded calls.
    platform::RecordingTitleBar *bar = recording.get();
    platform::setTitleBarBackend(std::move(recording));
    {
        AppWindow w;
        QCOMPARE(w.objectName(), QStringLiteral("AppWindow"));
        // Construction alone must style the title bar once, without show(). The theme change below
        // must add exactly one more call, so the count goes from 1 to 2.
        QCOMPARE(bar->calls.size(), 1);
        QCOMPARE(bar->calls.last().window, quintptr(w.winId()));
        QVERIFY(!bar->calls.last().look.dark);
        theme::setThemeKey("dark");
        QCOMPARE(bar->calls.size(), 2);
        QVERIFY(bar->calls.last().look.dark);
        QCOMPARE(bar->calls.last().look.caption, 0x202029u);
        // The screenshot button is there, hidden until the setting is on.
        auto *button = w.findChild<ovui::ScreenshotButton *>();
        QVERIFY(button);
        QCOMPARE(button->parentWidget(), &w);
        QVERIFY(button->isHidden());
    }
    platform::setTitleBarBackend(nullptr);
}

void TestAppWindow::oneLayerHost()
{
    AppWindow w;
    const auto hosts = w.findChildren<ovui::LayerHost *>();
    QCOMPARE(hosts.size(), 1);
    QCOMPARE(ovui::LayerHost::forWindow(&w), hosts.first());
    QVERIFY(hosts.first()->isHidden()); // until a dialog is presented
}

void TestAppWindow::composition()
{
    AppWindow w;
    QCOMPARE(w.objectName(), QStringLiteral("AppWindow"));
    QCOMPARE(w.windowTitle(), QStringLiteral("Orvanto"));
    QVERIFY(!w.windowIcon().isNull());
    QVERIFY(w.api);
    QCOMPARE(w.api->parent(), &w);
    QCOMPARE(w.children().first(), w.api); // made before anything else
    auto *stack = w.findChild<PageStack *>();
    QVERIFY(stack);
    auto *login = w.findChild<LoginWindow *>("LoginWindow");
    QVERIFY(login);
    // Before sign-in the stack holds the login page alone, so a count above 1 would mean another
    // page was built too early.
    QCOMPARE(stack->currentPage(), login);
    QCOMPARE(stack->count(), 1);
    QVERIFY(w.findChild<ovui::AppChromeBar *>()->isHidden());
    QVERIFY(w.findChild<ovui::TransitionOverlay *>()->isHidden());
    // A panel anywhere below the window reaches the account client.
    auto *deep = login->findChild<QLabel *>("LoginLogo");
    QVERIFY(deep);
    QCOMPARE(apiAbove(deep), w.api);
    // A zero hint means the login page sets no lower limit of its own on the window's size.
    QCOMPARE(login->minimumSizeHint(), QSize(0, 0));
}

void TestAppWindow::opaqueAfterFirstPaint()
{
    AppWindow w;
    QCOMPARE(w.windowOpacity(), 0.0);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // Polls while events are processed, because the opacity may change some time after the window
    // system reports the exposure.
    QTRY_COMPARE(w.windowOpacity(), 1.0);
}

void TestAppWindow::backgroundFollowsTheme()
{
    theme::setThemeKey("light");
    AppWindow w;
    // The checks are spread over colour groups and roles, before and after the switch, so a
    // palette updated for the active group alone would fail.
    QCOMPARE(w.palette().color(QPalette::Active, QPalette::Window), theme::backgroundColor());
    QCOMPARE(w.palette().color(QPalette::Disabled, QPalette::Base), theme::backgroundColor());
    QVERIFY(w.autoFillBackground());
    const QColor light = theme::backgroundColor();
    theme::setThemeKey("dark");
    // Guards the comparisons below: if both themes had the same background, they would pass
    // without the window following anything.
    QVERIFY(theme::backgroundColor() != light);
    QCOMPARE(w.palette().color(QPalette::Inactive, QPalette::Window), theme::backgroundColor());
    QCOMPARE(w.palette().color(QPalette::Active, QPalette::Base), theme::backgroundColor());
    // The theme is process-wide, so it is put back for the tests that come after.
    theme::setThemeKey("light");
}

void TestAppWindow::versionCheckOnceServerSettled()
{
    // Capturing starts before the window exists, so a request logged during construction is
    // counted as well.
    orvanto::test::LogCapture log;
    AppWindow w;
    QSignalSpy fetched(w.api, &ApiClient::appVersionFetched);
    QSignalSpy failed(w.api, &ApiClient::appVersionFailed);
    // Either answer will do, since the test is about the number of checks and not their result.
    // One success and no failure gives 1, and so does the reverse.
    QTRY_COMPARE_WITH_TIMEOUT(fetched.size() + failed.size(), 1, 10000);
    QCOMPARE(log.messages("update").filter("update check requesting version info").size(), 1);
}

void TestAppWindow::signedInIsLogged()
{
    AppWindow w;
    orvanto::test::LogCapture log;
    ApiClient::UserFull user;
    user.email = QStringLiteral("ada@example.com");
    // The connected slots run inside the emit, so the log line can be checked straight away
    // without waiting.
    emit w.findChild<LoginWindow *>()->signedIn(user);
    QVERIFY(log.has("auth", "signed in email=ada@example.com"));
}

// Each row gives the settings and the way of closing, then the expected result. For "no tray:
// asks, Stay", close-to-tray is on but has no tray to use, so the question appears, answer 0 keeps
// the window visible, and no window keys are saved.
void TestAppWindow::closeOutcome_data()
{
    QTest::addColumn<bool>("closeToTray");
    QTest::addColumn<bool>("trayAvailable");
    QTest::addColumn<bool>("confirm");       // "general/confirm_before_quit"
    QTest::addColumn<bool>("onDashboard");   // else the sign-in page
    QTest::addColumn<QString>("planned");    // application property set, or empty
    QTest::addColumn<QString>("via");        // "close", the tray menu's "tray" Quit, or a "system" request
    QTest::addColumn<int>("answer");         // -1: no question may be shown; 0 Stay; 1 Quit
    QTest::addColumn<QString>("outcome");    // tray, refused or quit
    QTest::newRow("hides to the tray") << true << true << true << true << "" << "close" << -1 << "tray";
    QTest::newRow("no tray: asks, Quit") << true << false << true << true << "" << "close" << 1 << "quit";
    QTest::newRow("no tray: asks, Stay") << true << false << true << true << "" << "close" << 0 << "refused";
    QTest::newRow("close-to-tray off asks") << false << true << true << true << "" << "close" << 1 << "quit";
    QTest::newRow("question off") << false << true << false << true << "" << "close" << -1 << "quit";
    QTest::newRow("tray Quit skips tray and question") << true << true << true << true << "" << "tray" << -1 << "quit";
    // Log-out, shutdown or kill: the program ends, it neither hides nor asks.
    QTest::newRow("system request skips tray and question")
        << true << true << true << true << "" << "system" << -1 << "quit";
    QTest::newRow("system request, no tray, question on")
        << true << false << true << true << "" << "system" << -1 << "quit";
    QTest::newRow("sign-in page quits unasked") << false << false << true << false << "" << "close" << -1 << "quit";
    QTest::newRow("restart skips tray and question")
        << true << true << true << true << "orvanto/restarting" << "close" << -1 << "quit";
    QTest::newRow("update skips tray and question")
        << true << true << true << true << "orvanto/updating" << "close" << -1 << "quit";
}

void TestAppWindow::closeOutcome()
{
    QFETCH(bool, closeToTray);
    QFETCH(bool, trayAvailable);
    QFETCH(bool, confirm);
    QFETCH(bool, onDashboard);
    QFETCH(QString, planned);
    QFETCH(QString, via);
    QFETCH(int, answer);
    QFETCH(QString, outcome);
    // Declared before the window for two reasons: the window must find this backend when it is
    // made, and reverse destruction order takes the window down before the backend is replaced.
    orvanto::test::FakeTrayScope tray(trayAvailable);
    QSettings().setValue("general/close_to_tray", closeToTray);
    QSettings().setValue("general/confirm_before_quit", confirm);
    AppWindow w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    if (onDashboard) {
        emit w.findChild<LoginWindow *>()->signedIn(ApiClient::UserFull());
        // Makes sure the sign-in really left the login page; otherwise the dashboard rows would be
        // testing the sign-in page, which quits unasked.
        QVERIFY(w.findChild<PageStack *>()->currentPage() != w.findChild<LoginWindow *>());
    }
    if (!planned.isEmpty())
        qApp->setProperty(planned.toLatin1().constData(), true);
    // Rows that expect no question pass -1, which becomes 0 here. A question that appears anyway
    // is then closed with Stay and caught by the answered() check below.
    orvanto::test::LayerResponder responder(&w, orvanto::test::LayerResponder::closeWith(std::max(answer, 0)));
    QSignalSpy quit(qApp, &QCoreApplication::aboutToQuit); // never fires: quit outside exec does nothing
    // Quit is the last entry of the tray menu, as trayIconAndMenu() checks, so this breaks if an
    // action is added after it.
    if (via == "tray")
        tray.icon()->menu->actions().last()->trigger();
    else if (via == "system")
        w.quitOnSystemRequest();
    else
        w.close();
    if (!planned.isEmpty())
        qApp->setProperty(planned.toLatin1().constData(), QVariant());

    QCOMPARE(responder.answered(), answer >= 0);
    if (answer >= 0) {
        QCOMPARE(responder.seen().title, QStringLiteral("Quit Orvanto"));
        QCOMPARE(responder.seen().text, QStringLiteral("Are you sure you want to quit?"));
    }
    QCOMPARE(w.isHiddenToTray(), outcome == "tray");
    QCOMPARE(w.property("ovui/trayHide").toBool(), outcome == "tray");
    // Hiding to the tray and quitting both leave the window invisible; the tray flags above and
    // the saved keys below tell the two apart.
    QCOMPARE(w.isVisible(), outcome == "refused");
    // Only a quit saves the window keys.
    QCOMPARE(QSettings().contains("window/maximized"), outcome == "quit");
    QCOMPARE(QSettings().contains("window/geometry"), outcome == "quit");
}

void TestAppWindow::secondCloseWhileAsking()
{
    // A second click on the title bar's close button while the quit question
    // is open: the window and its question stay, and Stay keeps the program.
    orvanto::test::FakeTrayScope tray(false);
    QSettings().setValue("general/confirm_before_quit", true);
    AppWindow w;
    QVERIFY(showSignedIn(w));
    // Both as the window system sends them: close events to the native window.
    bool secondAccepted = true;
    // Runs while the first close event is still being delivered, so the second one arrives with
    // the question open. Code 0 is then the Stay answer to the first.
    orvanto::test::LayerResponder responder(&w, [&](ovui::LayerWidget *layer) {
        QCloseEvent second;
        QCoreApplication::sendEvent(w.windowHandle(), &second);
        secondAccepted = second.isAccepted();
        layer->done(0);
    });
    QCloseEvent first;
    QCoreApplication::sendEvent(w.windowHandle(), &first);
    QVERIFY(responder.answered());
    QVERIFY(!first.isAccepted());
    QVERIFY(!secondAccepted);
    QVERIFY(w.isVisible());
    // Looks below the widget as well: the native window must still exist, not just a widget that
    // calls itself visible.
    QVERIFY(w.windowHandle() && w.windowHandle()->handle());
    QVERIFY(!QSettings().contains("window/geometry"));
}

void TestAppWindow::systemRequestAnswersAnOpenQuestion()
{
    // The user is asked, then the session ends: the question must not keep
    // the program alive.
    orvanto::test::FakeTrayScope tray(false);
    QSettings().setValue("general/confirm_before_quit", true);
    AppWindow w;
    QVERIFY(showSignedIn(w));
    bool closedItself = false;
    orvanto::test::LayerResponder responder(&w, [&](ovui::LayerWidget *layer) {
        // The request may delete the dialog, so a guarded pointer is used. Null and merely hidden
        // both count as closed.
        const QPointer<ovui::LayerWidget> open(layer);
        w.quitOnSystemRequest();
        closedItself = !open || !open->isVisible();
        // If the question is still open it is answered with Stay, so that the first close can
        // finish and the test fails on its checks instead of waiting.
        if (!closedItself)
            layer->done(0);
    });
    w.close();
    QVERIFY(responder.answered());
    QVERIFY(closedItself);
    QVERIFY(!w.isVisible());
    QVERIFY(QSettings().contains("window/geometry"));
}

void TestAppWindow::trayBalloonOncePerRun()
{
    orvanto::test::FakeTrayScope tray(true);
    QSettings().setValue("general/close_to_tray", true);
    AppWindow w;
    for (int i = 0; i < 3; ++i) {
        w.bringToFront();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // close() returns false because hiding to the tray refuses the close event; the window is
        // hidden, not closed.
        QVERIFY(!w.close());
        QVERIFY(w.isHidden());
    }
    // Three hides must leave one entry, in the fake's title|text|msecs form.
    QCOMPARE(tray.icon()->messages,
             QStringList{"Still running in the notification area|Right-click the tray icon to quit.|4000"});
}

void TestAppWindow::trayIconAndMenu_data()
{
    QTest::addColumn<int>("reason");
    QTest::addColumn<bool>("brought");
    QTest::newRow("click") << int(QSystemTrayIcon::Trigger) << true;
    QTest::newRow("double click") << int(QSystemTrayIcon::DoubleClick) << true;
    QTest::newRow("context menu") << int(QSystemTrayIcon::Context) << false;
    QTest::newRow("middle click") << int(QSystemTrayIcon::MiddleClick) << false;
}

void TestAppWindow::trayIconAndMenu()
{
    QFETCH(int, reason);
    QFETCH(bool, brought);
    orvanto::test::FakeTrayScope tray(true);
    AppWindow w;
    orvanto::test::FakeTrayIcon *icon = tray.icon();
    QVERIFY(icon);
    QVERIFY(icon->visible);
    QVERIFY(icon->iconSet);
    QCOMPARE(icon->toolTip, QStringLiteral("Orvanto"));
    QVERIFY(icon->menu);
    const QList<QAction *> actions = icon->menu->actions();
    QCOMPARE(actions.size(), 3);
    QCOMPARE(actions.at(0)->text(), QStringLiteral("Show Orvanto"));
    QVERIFY(actions.at(1)->isSeparator());
    QCOMPARE(actions.at(2)->text(), QStringLiteral("Quit"));
    // The window has not been shown yet, so any visibility after the activation comes from the
    // tray icon.
    QVERIFY(!w.isVisible());
    icon->activate(QSystemTrayIcon::ActivationReason(reason));
    QCOMPARE(w.isVisible(), brought);
    // Hidden again because the click rows have already shown it; the Show action must bring it
    // back in every row.
    w.hide();
    actions.at(0)->trigger();
    QVERIFY(w.isVisible());
}

void TestAppWindow::noTrayDisablesCloseToTray()
{
    orvanto::test::FakeTrayScope tray(false);
    // Must exist before the window, since the warning is logged while the window is being
    // constructed.
    orvanto::test::LogCapture log;
    AppWindow w;
    QVERIFY(!tray.icon());
    QVERIFY(log.warned("system", "system tray unavailable close-to-tray disabled"));
}

void TestAppWindow::sizeFollowsScreen()
{
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    const QSize minimum = shell::sizing::fittedMinimumSize(available, QSize(0, 0));
    // On a screen smaller than the default the minimum wins.
    const QSize expected =
        shell::sizing::clampToScreen(shell::sizing::defaultWindowSize(available), available).expandedTo(minimum);
    {
        AppWindow w;
        QCOMPARE(w.size(), expected);
        QCOMPARE(w.minimumSizeHint(), minimum);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The extra 30 pixels of height make the size differ from the default, so the second
        // window can match only by reading the saved geometry.
        w.resize(expected + QSize(0, 30));
        QVERIFY(w.close());
    }
    // The next start opens with the size it was closed at.
    AppWindow again;
    QCOMPARE(again.size(), expected + QSize(0, 30));
}

void TestAppWindow::resetWindowGeometry()
{
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    AppWindow w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const QSize opened = w.size();
    w.resize(opened + QSize(0, 30));
    // Stores both keys by hand, without closing, so the reset has something to remove. It must
    // erase them and also return the open window to its default size at once.
    QSettings().setValue("window/geometry", w.saveGeometry());
    QSettings().setValue("window/maximized", false);
    w.resetWindowGeometry();
    QCOMPARE(w.size(), opened);
    QCOMPARE(opened, shell::sizing::clampToScreen(shell::sizing::defaultWindowSize(available), available)
                         .expandedTo(w.minimumSizeHint()));
    QVERIFY(!QSettings().contains("window/geometry"));
    QVERIFY(!QSettings().contains("window/maximized"));
}

// Supplies main() with the application object. The moc output is included after it because the
// Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(TestAppWindow)
#include "tst_appwindow.moc"
