#include "ovui/kit/layer.h"
#include "ovui/kit/screenshotbutton.h"
#include "platform/titlebar.h"
#include "shell/appwindow.h"
#include "support/testenv.h"
#include "theme/theme.h"

#include <QApplication>
#include <QSettings>
#include <QTest>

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

private:
    orvanto::test::TestEnv m_env;
};

void TestAppWindow::init() { m_env.resetSettings(); }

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

QTEST_MAIN(TestAppWindow)
#include "tst_appwindow.moc"
