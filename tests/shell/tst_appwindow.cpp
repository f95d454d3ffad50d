#include "account/accountfixture.h"

#include "ovui/kit/appchromebar.h"
#include "ovui/kit/layer.h"
#include "ovui/kit/screenshotbutton.h"
#include "ovui/kit/transitionoverlay.h"
#include "platform/titlebar.h"
#include "shell/appwindow.h"
#include "shell/loginwindow.h"
#include "shell/pagestack.h"
#include "support/logcapture.h"
#include "support/widgettestenv.h"
#include "theme/palette.h"
#include "theme/theme.h"

#include <QApplication>
#include <QLabel>
#include <QSettings>
#include <QTest>

namespace {

// What a settings panel does to reach the account client.
ApiClient *apiAbove(QWidget *widget)
{
    for (QWidget *w = widget; w; w = w->parentWidget())
        if (auto *window = qobject_cast<AppWindow *>(w))
            return window->api;
    return nullptr;
}

} // namespace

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

private:
    orvanto::test::BasicAccountFixture<orvanto::test::WidgetTestEnv> m_fx;
};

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
    if (before != "hidden")
        w.show();
    if (before == "shown-hidden")
        w.hide();
    if (before == "minimised")
        w.showMinimized();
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
    QSettings().setValue("window/geometry", QByteArray("earlier"));
    if (!planned.isEmpty())
        qApp->setProperty(planned.toLatin1().constData(), true);
    {
        AppWindow w;
        maximized ? w.showMaximized() : w.show();
        QVERIFY(w.close());
        QVERIFY(!w.isVisible());
    }
    if (!planned.isEmpty())
        qApp->setProperty(planned.toLatin1().constData(), QVariant());
    QSettings s;
    QCOMPARE(s.value("window/maximized").toBool(), maximized);
    const QByteArray geometry = s.value("window/geometry").toByteArray();
    if (maximized) {
        QCOMPARE(geometry, QByteArray("earlier"));
    } else {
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
    platform::RecordingTitleBar *bar = recording.get();
    platform::setTitleBarBackend(std::move(recording));
    {
        AppWindow w;
        QCOMPARE(w.objectName(), QStringLiteral("AppWindow"));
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
    QCOMPARE(stack->currentPage(), login);
    QCOMPARE(stack->count(), 1);
    QVERIFY(w.findChild<ovui::AppChromeBar *>()->isHidden());
    QVERIFY(w.findChild<ovui::TransitionOverlay *>()->isHidden());
    // A panel anywhere below the window reaches the account client.
    auto *deep = login->findChild<QLabel *>("LoginLogo");
    QVERIFY(deep);
    QCOMPARE(apiAbove(deep), w.api);
    QCOMPARE(login->minimumSizeHint(), QSize(0, 0));
}

void TestAppWindow::opaqueAfterFirstPaint()
{
    AppWindow w;
    QCOMPARE(w.windowOpacity(), 0.0);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTRY_COMPARE(w.windowOpacity(), 1.0);
}

void TestAppWindow::backgroundFollowsTheme()
{
    theme::setThemeKey("light");
    AppWindow w;
    QCOMPARE(w.palette().color(QPalette::Active, QPalette::Window), theme::backgroundColor());
    QCOMPARE(w.palette().color(QPalette::Disabled, QPalette::Base), theme::backgroundColor());
    QVERIFY(w.autoFillBackground());
    const QColor light = theme::backgroundColor();
    theme::setThemeKey("dark");
    QVERIFY(theme::backgroundColor() != light);
    QCOMPARE(w.palette().color(QPalette::Inactive, QPalette::Window), theme::backgroundColor());
    QCOMPARE(w.palette().color(QPalette::Active, QPalette::Base), theme::backgroundColor());
    theme::setThemeKey("light");
}

void TestAppWindow::versionCheckOnceServerSettled()
{
    orvanto::test::LogCapture log;
    AppWindow w;
    QSignalSpy fetched(w.api, &ApiClient::appVersionFetched);
    QSignalSpy failed(w.api, &ApiClient::appVersionFailed);
    QTRY_COMPARE_WITH_TIMEOUT(fetched.size() + failed.size(), 1, 10000);
    QCOMPARE(log.messages("update").filter("update check requesting version info").size(), 1);
}

void TestAppWindow::signedInIsLogged()
{
    AppWindow w;
    orvanto::test::LogCapture log;
    ApiClient::UserFull user;
    user.email = QStringLiteral("ada@example.com");
    emit w.findChild<LoginWindow *>()->signedIn(user);
    QVERIFY(log.has("auth", "signed in email=ada@example.com"));
}

QTEST_MAIN(TestAppWindow)
#include "tst_appwindow.moc"
