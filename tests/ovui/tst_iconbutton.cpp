/*
 * Checks the icon button's style sheets, tinted icons and spin animation, and the theme toggle
 * built on the same kit. Style sheets are compared as exact text and icons by pixel or by pixmap
 * cache key. Theme and language are global state, so init() puts the light theme back before each
 * test and data row, and the language test restores English itself. A toggle's click goes through
 * the theme module, which shows the new palette and stores the key; the tests follow that path
 * when it succeeds and when the settings cannot be written.
 */
#include "i18n/i18n.h"
#include "ovui/kit/iconbutton.h"
#include "support/toasttexts.h"
#include "support/unwritablesettings.h"
#include "support/widgettestenv.h"
#include "theme/theme.h"

#include <QPropertyAnimation>
#include <QScopeGuard>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

using ovui::IconButton;

class TestIconButton : public QObject {
    Q_OBJECT

private slots:
    void init();
    void noStyleUntilSized();
    void radiusTakenWhenStyled();
    void variantSheets_data();
    void variantSheets();
    void svgIconSubscribesOnce();
    void emptyIconKeepsPrevious();
    void fixedPixmap();
    void spin();
    void themeToggle_data();
    void themeToggle();
    void themeToggleThatDoesNotLandWarns();
    void themeToggleSpeaksTheLanguage_data();
    void themeToggleSpeaksTheLanguage();

private:
    orvanto::test::WidgetTestEnv m_env;
};

namespace {

// Integer halves: a 10 x 10 pixmap is read at (5, 5).
QColor centrePixel(const QPixmap &pm)
{
    return pm.toImage().pixelColor(pm.width() / 2, pm.height() / 2);
}

} // namespace

void TestIconButton::init()
{
    m_env.resetSettings();
    QSettings().setValue("ui/theme", "light");
    theme::initialize();
}

// Setting Bare leaves the new button without a sheet, though variantSheets() finds one for Bare
// after setButtonSize(). Ghost writes its sheet at once, with no size given.
void TestIconButton::noStyleUntilSized()
{
    IconButton b;
    QVERIFY(b.isFlat());
    QCOMPARE(b.focusPolicy(), Qt::NoFocus);
    QCOMPARE(b.cursor().shape(), Qt::PointingHandCursor);
    b.setVariant(IconButton::Bare);
    QCOMPARE(b.styleSheet(), QString());
    b.setVariant(IconButton::Ghost);
    QVERIFY(b.styleSheet().contains("QPushButton:hover"));
}

// The radius is half the button's size when the sheet is written: 32 gives 16. setFixedSize() and
// a theme switch both leave it at 16, and the next setVariant() takes it from the new size, 40 / 2
// = 20.
void TestIconButton::radiusTakenWhenStyled()
{
    IconButton b;
    b.setVariant(IconButton::Ghost);
    b.setButtonSize(32);
    QVERIFY(b.styleSheet().contains("border-radius: 16px"));
    b.setFixedSize(40, 40);
    theme::setThemeKey("dark");
    QVERIFY(b.styleSheet().contains("border-radius: 16px")); // kept until restyled
    b.setVariant(IconButton::Outlined);
    QVERIFY(b.styleSheet().contains("border-radius: 20px"));
}

// The numbers are the IconButton variant values, passed to setVariant() as they are. The
// comparison is on exact text, so a change in spacing or rule order in the button's sheets has to
// be made here too.
void TestIconButton::variantSheets_data()
{
    QTest::addColumn<int>("variant");
    QTest::addColumn<QString>("sheet"); // in "dark" with coral, radius 14
    QTest::newRow("Bare") << 0 << "QPushButton { background: transparent; border: none; padding: 0; }";
    QTest::newRow("Ghost") << 1
                           << "QPushButton { background: transparent; border: none; border-radius: 14px; }"
                              "QPushButton:hover { background: #202029; }"
                              "QPushButton:pressed { background: #373B45; }";
    QTest::newRow("Outlined") << 2
                              << "QPushButton { background: #21252B; border: 1px solid #3A4452; border-radius: 14px; }"
                                 "QPushButton:hover { background: #202029; border-color: #4B5563; }"
                                 "QPushButton:pressed { background: #373B45; }"
                                 "QPushButton:disabled { background: #21252B; border-color: #2A3441; }";
    QTest::newRow("Tonal") << 3
                           << "QPushButton { background: rgba(249, 94, 59, 0.16); border: none; border-radius: 14px; }"
                              "QPushButton:hover { background: rgba(249, 94, 59, 0.24); }"
                              "QPushButton:pressed { background: rgba(249, 94, 59, 0.24); }";
    QTest::newRow("Flat") << 4 << theme::flatButtonStyleSheet(14);
    QTest::newRow("OverVideo") << 5
                               << "QPushButton { background: transparent; border: none; border-radius: 14px; }"
                                  "QPushButton:hover { background: rgba(255,255,255,0.08); }"
                                  "QPushButton:pressed { background: rgba(255,255,255,0.18); }";
}

void TestIconButton::variantSheets()
{
    QFETCH(int, variant);
    QFETCH(QString, sheet);
    // The theme is switched before the button exists, so the sheet is built in the dark palette
    // from the start.
    theme::setThemeKey("dark");
    IconButton b;
    b.setVariant(variant);
    b.setButtonSize(28);
    // Data rows are built before init() and the switch to dark, so the sheet stored in the Flat
    // row may carry another palette's colours.
    if (variant == IconButton::Flat)
        sheet = theme::flatButtonStyleSheet(14); // built in the dark palette
    QCOMPARE(b.styleSheet(), sheet);
}

// Each setSvgIcon() call renders at once and asks for the colour, hence ten calls. The theme
// switch must ask just once: a subscription added by every call would make it ten.
void TestIconButton::svgIconSubscribesOnce()
{
    IconButton b;
    b.setButtonSize(24);
    int calls = 0;
    for (int i = 0; i < 10; ++i)
        b.setSvgIcon(":/icons/x.svg", 16, [&] {
            ++calls;
            return theme::parseColor(theme::palette().textPrimary);
        });
    QCOMPARE(calls, 10);
    calls = 0;
    theme::setThemeKey("dark");
    QCOMPARE(calls, 1);
    // The default tint is textMuted of the palette at render time.
    IconButton plain;
    // An empty colour function selects the default tint. Dark is in force by now, so the colour
    // expected below is the dark palette's.
    plain.setSvgIcon(":/icons/menu.svg", 24, {});
    QVERIFY(!plain.pixmap().isNull());
    const QImage img = plain.pixmap().toImage();
    // Looks for the most opaque pixel, because the faint ones at antialiased edges lose colour
    // precision. The small tolerance below allows for rounding.
    QColor seen(Qt::transparent);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixelColor(x, y).alpha() > seen.alpha())
                seen = img.pixelColor(x, y);
    const QColor muted("#C4CDD5");
    QVERIFY(seen.alpha() > 200);
    QVERIFY2(qAbs(seen.red() - muted.red()) <= 3 && qAbs(seen.blue() - muted.blue()) <= 3,
             qPrintable(seen.name()));
}

// An empty path and a size of 0 are both ignored. An unchanged cache key shows that the pixmap was
// not replaced, not even by an identical drawing.
void TestIconButton::emptyIconKeepsPrevious()
{
    IconButton b;
    b.setSvgIcon(":/icons/plus.svg", 16);
    const qint64 key = b.pixmap().cacheKey();
    b.setSvgIcon(QString(), 16);
    QCOMPARE(b.pixmap().cacheKey(), key);
    b.setSvgIcon(":/icons/x.svg", 0);
    QCOMPARE(b.pixmap().cacheKey(), key);
}

// A fixed pixmap takes over from the SVG icon: path and size are cleared, so a theme switch has
// nothing to render again and the red stays.
void TestIconButton::fixedPixmap()
{
    IconButton b;
    b.setSvgIcon(":/icons/plus.svg", 16);
    QPixmap pm(10, 10);
    pm.fill(Qt::red);
    b.setPixmap(pm);
    QCOMPARE(b.svgPath(), QString());
    QCOMPARE(b.svgIconSize(), 0);
    theme::setThemeKey("dark");
    QCOMPARE(centrePixel(b.pixmap()), QColor(Qt::red)); // not re-tinted
}

// A start during a spin is ignored, so the duration stays 1200. After a stop, the next start takes
// the new duration and turns once from the current angle: 90 to 90 + 360 = 450. The animation
// object is reused, so the pointer found first stays valid.
void TestIconButton::spin()
{
    IconButton b;
    b.startSpin(1200);
    auto *anim = b.findChild<QPropertyAnimation *>();
    QVERIFY(anim);
    QVERIFY(b.isSpinning());
    b.startSpin(800);
    QCOMPARE(anim->duration(), 1200);
    // In Qt a loop count of -1 means repeat until stopped.
    QCOMPARE(anim->loopCount(), -1);
    b.stopSpin();
    b.setIconRotation(90);
    b.startSpin(800);
    QCOMPARE(anim->startValue().toDouble(), 90.0);
    QCOMPARE(anim->endValue().toDouble(), 450.0);
    QCOMPARE(anim->duration(), 800);
    b.stopSpin();
    QVERIFY(!b.isSpinning());
}

// current is the key in force, next the one a click must switch to. The rows cover a plain step,
// the change from light palettes to dark, the wrap at the end and "system", which is not in the
// cycle's order itself.
void TestIconButton::themeToggle_data()
{
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("next");
    QTest::addColumn<QString>("toolTip");
    QTest::newRow("light offers paper") << "light" << "paper" << "Paper mode";
    QTest::newRow("last light palette offers dark") << "snow" << "dark" << "Dark mode";
    QTest::newRow("last palette wraps") << "solarized-dark" << "light" << "Light mode";
    QTest::newRow("system offers the second entry") << "system" << "paper" << "Paper mode";
}

void TestIconButton::themeToggle()
{
    QFETCH(QString, current);
    QFETCH(QString, next);
    QFETCH(QString, toolTip);
    theme::setThemeKey(current);
    // 36 is the button's size and 18 the icon's; the radius of 18 checked below is half of the
    // button's size.
    ovui::ThemeToggleButton toggle(nullptr, 36, 18);
    QCOMPARE(toggle.objectName(), QStringLiteral("ThemeToggleButton"));
    QCOMPARE(toggle.size(), QSize(36, 36));
    QCOMPARE(toggle.toolTip(), toolTip);
    // The button shows the palette it offers, not the one in force, while the sheet's colour two
    // lines on comes from the current palette.
    QCOMPARE(toggle.svgPath(), theme::findPalette(next)->icon);
    QVERIFY(toggle.styleSheet().contains("border-radius: 18px"));
    QVERIFY(toggle.styleSheet().contains(theme::palette().chromeActive));
    toggle.click();
    QCOMPARE(theme::themeKey(), next);
    QCOMPARE(QSettings().value("ui/theme").toString(), next);
    // Refreshed on the mode change: it now offers the palette after that one.
    QCOMPARE(toggle.svgPath(), theme::findPalette(ovui::ThemeToggleButton::nextPaletteKey())->icon);
}

// When the new key cannot be stored, the switch is undone: key, stored setting and offered icon
// return to light's, and the window shows a message.
void TestIconButton::themeToggleThatDoesNotLandWarns()
{
    QTRY_VERIFY(!theme::switchPending()); // the earlier clicks' walks write to the earlier file
    theme::setThemeKey("light");
    QWidget window;
    window.resize(400, 300);
    auto *toggle = new ovui::ThemeToggleButton(&window, 36, 18);
    // A second toggle is alive during the failure, yet exactly one message may appear in the
    // window.
    ovui::ThemeToggleButton other(nullptr, 36, 18);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Kept from before the click, as the icon to which the toggle must return.
    const QString offered = toggle->svgPath();
    const orvanto::test::UnwritableSettings blocked(m_env.root() + "/config",
                                                    orvanto::test::UnwritableSettings::FromStored);
    QVERIFY(blocked.isBlocked());
    // Has to be registered before the click. It also makes the warning mandatory, since Qt Test
    // fails a test whose expected message does not arrive.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("settings not saved what=theme "));
    // Connected before the click so that the end of the switch cannot be missed.
    QSignalSpy finished(theme::notifier(), &theme::ThemeNotifier::switchFinished);
    toggle->click();
    QCOMPARE(theme::themeKey(), QStringLiteral("paper")); // shown at once, written a turn later
    QVERIFY(finished.wait(5000));
    QCOMPARE(theme::themeKey(), QStringLiteral("light"));
    QCOMPARE(QSettings().value("ui/theme").toString(), QStringLiteral("light"));
    QCOMPARE(toggle->svgPath(), offered);
    QCOMPARE(orvanto::test::toastTexts(&window), QStringList{QStringLiteral("The settings could not be saved.")});
}

// Each row gives the same offer, paper, in another language; the English row covers setting the
// language already in use.
void TestIconButton::themeToggleSpeaksTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("toolTip"); // light is in force: the next is paper
    QTest::newRow("English") << "en-US" << "Paper mode";
    QTest::newRow("French") << "fr-FR" << "Mode Papier";
    QTest::newRow("Turkish") << "tr-TR" << QStringLiteral("Kâğıt modu");
    QTest::newRow("Russian") << "ru-RU" << QStringLiteral("Режим «Бумага»");
}

// The tool tip names the next palette in the language in force, and follows
// a switch of language made while it is up.
void TestIconButton::themeToggleSpeaksTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, toolTip);
    // A failing QCOMPARE returns from the function, so the reset is tied to the scope. Without it
    // the next row could start in another language and fail its first check for "Paper mode".
    const auto english = qScopeGuard([] { i18n::setLanguage(QStringLiteral("en-US")); });
    theme::setThemeKey("light");
    // Built while English is in force, so the final check passes only if the existing button
    // updates its text.
    ovui::ThemeToggleButton toggle(nullptr, 36, 18);
    QCOMPARE(toggle.toolTip(), QStringLiteral("Paper mode"));
    i18n::setLanguage(language);
    QCOMPARE(i18n::currentLanguage(), language);
    QCOMPARE(toggle.toolTip(), toolTip);
}

QTEST_MAIN(TestIconButton)
#include "tst_iconbutton.moc"
