/*
 * Shows the main window on X11 and reads the theme variant back from its native window after each
 * palette change. Setup skips other platforms and starts from the light theme, which the first
 * comparison relies on. One window serves the whole test, so the variant has to change on a window
 * that is already visible.
 */
#include "platform/titlebar.h"
#include "shell/appwindow.h"
#include "support/widgettestenv.h"
#include "theme/theme.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QTest>

// Runs on a real X server: the main window's title-bar variant follows the palette.
class TestTitleBar : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void variantFollowsPalette();

private:
    orvanto::test::WidgetTestEnv m_env;
};

void TestTitleBar::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server");
    m_env.resetSettings();
    QSettings().setValue("ui/theme", "light");
    theme::initialize();
}

void TestTitleBar::variantFollowsPalette()
{
    AppWindow w;
    w.resize(1000, 640);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const quintptr id = w.winId();
    QCOMPARE(platform::x11ThemeVariant(id), QByteArray("light"));

    theme::setThemeKey("dark");
    QCOMPARE(platform::x11ThemeVariant(id), QByteArray("dark"));
    // Every dark palette, not just "dark".
    theme::setThemeKey("gruvbox");
    QCOMPARE(platform::x11ThemeVariant(id), QByteArray("dark"));
    // Runs the event loop for 50 ms so that pending repaints can land before the whole screen is
    // grabbed.
    QTest::qWait(50);
    QScreen *screen = QGuiApplication::primaryScreen();
    const QPixmap desktop = screen->grabWindow(0);
    QVERIFY(!desktop.isNull());
    desktop.save(m_env.screenshotDir() + "/xvfb-appwindow-dark.png");

    theme::setThemeKey("paper");
    QCOMPARE(platform::x11ThemeVariant(id), QByteArray("light"));
}

QTEST_MAIN(TestTitleBar)
#include "tst_titlebar.moc"
