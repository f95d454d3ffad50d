/*
 * Checks the button that saves a picture of its window: when it shows, where it sits, how its
 * files are named and what ends up in the image. Visibility hangs on one stored setting shared by
 * all instances, so the tests either write the key before building a button or switch it through
 * setEnabledSetting(). Capturing is asynchronous: a click hides the button, and the captured
 * signal later delivers the path. init() resets the settings and empties the screenshot folder
 * before each test, which the file name checks rely on.
 */
#include "ovui/kit/iconbutton.h"
#include "ovui/kit/screenshotbutton.h"
#include "platform/screenshot.h"
#include "support/unwritablesettings.h"
#include "support/widgettestenv.h"
#include "theme/theme.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using ovui::ScreenshotButton;

class TestScreenshotButton : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void settingShowsEveryButton();
    void settingThatDoesNotLandChangesNoButton_data();
    void settingThatDoesNotLandChangesNoButton();
    void placement();
    void freeFileName_data();
    void freeFileName();
    void captureSavesPng();
    void twoCapturesKeepBoth();

private:
    orvanto::test::WidgetTestEnv m_env;
};

void TestScreenshotButton::initTestCase()
{
    // Has to be written before theme::initialize() runs; init() resets the settings only after
    // that.
    QSettings().setValue("ui/theme", "light");
    theme::initialize();
}

void TestScreenshotButton::init()
{
    m_env.resetSettings();
    // Deletes the folder with everything in it, so screenshotFolder() must point into the test
    // environment. Leftover pictures would also push later captures to numbered names.
    QDir(platform::screenshotFolder()).removeRecursively();
}

void TestScreenshotButton::settingShowsEveryButton()
{
    QWidget window;
    window.resize(400, 300);
    ScreenshotButton a(&window);
    ScreenshotButton b(&window);
    window.show();
    QVERIFY(!ScreenshotButton::isEnabledSetting());
    QVERIFY(!a.isVisible() && !b.isVisible());
    // One static call reaches both buttons, and they switch before it returns: nothing here runs
    // the event loop in between.
    QVERIFY(ScreenshotButton::setEnabledSetting(true));
    QCOMPARE(QSettings().value("ui/screenshot_button").toBool(), true);
    QVERIFY(a.isVisible() && b.isVisible());
    QCOMPARE(a.button()->toolTip(), QStringLiteral("Capture window"));
    QCOMPARE(a.button()->variant(), int(ovui::IconButton::Tonal));
    QCOMPARE(a.button()->svgPath(), QStringLiteral(":/icons/camera.svg"));
    QVERIFY(ScreenshotButton::setEnabledSetting(false));
    QVERIFY(!a.isVisible() && !b.isVisible());
}

void TestScreenshotButton::settingThatDoesNotLandChangesNoButton_data()
{
    // The value held before the attempt; the test then tries to store the opposite, so "turned on"
    // starts from false.
    QTest::addColumn<bool>("stored");
    QTest::newRow("turned on") << false;
    QTest::newRow("turned off") << true;
}

void TestScreenshotButton::settingThatDoesNotLandChangesNoButton()
{
    QFETCH(bool, stored);
    // The starting value has to be written, and the button built from it, before the settings are
    // blocked below.
    QSettings().setValue("ui/screenshot_button", stored);
    QWidget window;
    window.resize(400, 300);
    ScreenshotButton button(&window);
    window.show();
    const orvanto::test::UnwritableSettings blocked(m_env.root() + "/config",
                                                    orvanto::test::UnwritableSettings::FromStored);
    QVERIFY(blocked.isBlocked());
    QSignalSpy changed(ovui::ScreenshotBus::instance(), &ovui::ScreenshotBus::enabledChanged);
    // Has to be registered before the call that logs it, and the test fails if the warning doesn't
    // come.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("settings not saved what=screenshot_button "));
    QVERIFY(!ScreenshotButton::setEnabledSetting(!stored));
    // A failed save must leave no trace: no signal to other buttons, the old value on reading, and
    // the button as it was.
    QCOMPARE(changed.count(), 0);
    QCOMPARE(ScreenshotButton::isEnabledSetting(), stored);
    QCOMPARE(button.isVisible(), stored);
}

void TestScreenshotButton::placement()
{
    QSettings().setValue("ui/screenshot_button", true);
    QWidget window;
    window.resize(400, 300);
    ScreenshotButton button(&window);
    window.show();
    QCOMPARE(button.size(), QSize(38, 38));
    // The button keeps 16 px from the right edge and 120 px from the bottom: (346, 142) in this
    // window, (586, 322) after the resize.
    QCOMPARE(button.pos(), QPoint(400 - 38 - 16, 300 - 38 - 120));
    window.resize(640, 480);
    QTRY_COMPARE(button.pos(), QPoint(640 - 38 - 16, 480 - 38 - 120));
}

void TestScreenshotButton::freeFileName_data()
{
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("expected");
    QTest::newRow("free") << QStringList{} << "Orvanto_20260102_030405.png";
    // Numbering starts at _2, since the file without a suffix counts as the first, and goes up
    // until a name is free.
    QTest::newRow("taken in the same second") << QStringList{"Orvanto_20260102_030405.png"}
                                              << "Orvanto_20260102_030405_2.png";
    QTest::newRow("taken twice") << QStringList{"Orvanto_20260102_030405.png", "Orvanto_20260102_030405_2.png"}
                                 << "Orvanto_20260102_030405_3.png";
}

void TestScreenshotButton::freeFileName()
{
    QFETCH(QStringList, existing);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    for (const QString &name : existing) {
        // Opening for writing creates an empty file, which is enough: only the name has to be
        // taken.
        QFile f(dir.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    const QDateTime when(QDate(2026, 1, 2), QTime(3, 4, 5));
    QCOMPARE(ScreenshotButton::freeFileName(dir.path(), when), dir.filePath(expected));
}

void TestScreenshotButton::captureSavesPng()
{
    QSettings().setValue("ui/screenshot_button", true);
    QWidget window;
    window.resize(300, 260);
    window.setStyleSheet("background: #123456;");
    ScreenshotButton button(&window);
    window.show();
    QSignalSpy captured(&button, &ScreenshotButton::captured);
    // The pattern allows no _2 suffix, so it matches only when the folder held no picture from the
    // same second.
    QTest::ignoreMessage(QtInfoMsg, QRegularExpression("^screenshot saved path=.*/Orvanto/Orvanto_\\d{8}_\\d{6}\\.png$"));
    button.button()->click();
    QVERIFY(!button.isVisible()); // out of the picture
    QTRY_COMPARE(captured.count(), 1);
    QVERIFY(button.isVisible());
    const QString path = captured.first().first().toString();
    QVERIFY(path.startsWith(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation) + "/Orvanto/"));
    const QImage shot(path);
    QCOMPARE(shot.size(), QSize(300, 260));
    // Where the button sits, the window's own background shows.
    QCOMPARE(shot.pixelColor(300 - 16 - 19, 260 - 120 - 19), QColor("#123456"));
}

void TestScreenshotButton::twoCapturesKeepBoth()
{
    QSettings().setValue("ui/screenshot_button", true);
    QWidget window;
    window.resize(200, 200);
    ScreenshotButton button(&window);
    window.show();
    QSignalSpy captured(&button, &ScreenshotButton::captured);
    // Each ignoreMessage() call covers one message, so two captures need two.
    QTest::ignoreMessage(QtInfoMsg, QRegularExpression("^screenshot saved"));
    QTest::ignoreMessage(QtInfoMsg, QRegularExpression("^screenshot saved"));
    button.button()->click();
    // Waits for the first picture to be finished before the second click.
    QTRY_COMPARE(captured.count(), 1);
    button.button()->click();
    QTRY_COMPARE(captured.count(), 2);
    const QString first = captured.at(0).first().toString();
    const QString second = captured.at(1).first().toString();
    QVERIFY(!first.isEmpty() && !second.isEmpty());
    // Both captures can fall in the same second, and then only the numbered suffix keeps the
    // second from overwriting the first.
    QVERIFY(first != second);
    QVERIFY(QFile::exists(first) && QFile::exists(second));
}

QTEST_MAIN(TestScreenshotButton)
#include "tst_screenshotbutton.moc"
