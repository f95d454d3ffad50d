/*
 * Drives the welcome dialog over a dashboard window and checks that language, theme and accent
 * choices take effect and reach QSettings as they are made, while finishing the first run is a
 * separate mark that Continue sets. Theme, language and settings are shared by the whole process,
 * so init() puts back the language, the accent and the missing mark before each test. A test then
 * sets the theme it needs, if it needs one, and calls present(), since the dialog reads its first
 * choices from that state. The failure tests block the settings only after the dialog is up.
 */
#include "dashboardfixture.h"

#include "i18n/i18n.h"
#include "ovui/kit/button.h"
#include "ovui/kit/colorschemepicker.h"
#include "ovui/kit/gappedcombobox.h"
#include "shell/welcomedialog.h"
#include "support/logcapture.h"
#include "support/toasttexts.h"
#include "support/unwritablesettings.h"
#include "theme/palette.h"

#include <QRegularExpression>
#include <QSignalSpy>

using namespace orvanto::test;
using ovui::WelcomeDialog;

// Run twice by CTest: with a German system locale and with one the table
// does not list; ORVANTO_TEST_SYSTEM_LANGUAGE names what the reset must pick.
class TestWelcomeDialog : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void opensOnTheCurrentChoices_data();
    void opensOnTheCurrentChoices();
    void choicesApplyAtOnceAndEscapeKeepsThem();
    void languageChangeKeepsTheTheme();
    void resetPicksTheSystemLanguage();
    void continueCompletesTheFirstRun();
    void choiceThatDoesNotLandIsNotApplied_data();
    void choiceThatDoesNotLandIsNotApplied();
    void continueThatDoesNotLandIsTold();
    void screenshots_data();
    void screenshots();

private:
    std::unique_ptr<WelcomeDialog> present();

    DashboardFixture m_fx;
};

void TestWelcomeDialog::initTestCase()
{
    // A skip in initTestCase skips the whole class, so the tests use the fixture without asking
    // again.
    if (!m_fx.ready())
        QSKIP(qPrintable(m_fx.why()));
}

void TestWelcomeDialog::init()
{
    m_fx.start();
    i18n::setLanguage("en-US");
    // Not the default, which is 0, so a picker that ignores the stored accent or a reset that
    // leaves it alone shows up.
    theme::setAccentIndex(3);
    // Continue sets this mark in one of the tests, and the later ones expect a first run.
    QSettings().remove("app/onboarding_done");
}

// The caller owns the dialog and the layer host is handed a plain pointer, so the result has to be
// kept for as long as the test uses it.
std::unique_ptr<WelcomeDialog> TestWelcomeDialog::present()
{
    auto dialog = std::make_unique<WelcomeDialog>(m_fx.window.get());
    ovui::LayerHost::forWindow(m_fx.window.get())->present(dialog.get());
    return dialog;
}

void TestWelcomeDialog::opensOnTheCurrentChoices_data()
{
    QTest::addColumn<QString>("storedTheme");
    QTest::addColumn<QString>("shownTheme");
    QTest::newRow("a palette") << "dark" << "dark";
    QTest::newRow("system") << "system" << "system";
    QTest::newRow("a key that names no palette") << "no-such-theme" << "system";
}

void TestWelcomeDialog::opensOnTheCurrentChoices()
{
    QFETCH(QString, storedTheme);
    QFETCH(QString, shownTheme);
    theme::setThemeKey(storedTheme);
    QSettings().setValue("ui/theme", storedTheme); // as a hand-edited file would hold it
    // Taken after the test's own writes, so a key that appears later was added by the dialog.
    const QStringList before = QSettings().allKeys();
    auto dialog = present();
    QCOMPARE(dialog->languageCombo()->count(), 10);
    QCOMPARE(dialog->languageCombo()->itemData(4).toString(), QStringLiteral("de-DE"));
    QCOMPARE(dialog->languageCombo()->currentData().toString(), QStringLiteral("en-US"));
    // One entry more than there are palettes, for "system".
    QCOMPARE(dialog->themeCombo()->count(), theme::paletteCount() + 1);
    QCOMPARE(dialog->themeCombo()->currentData().toString(), shownTheme);
    QCOMPARE(dialog->accentPicker()->value(), 3);
    dialog->reject();
    QCOMPARE(QSettings().allKeys(), before); // opening and closing stores nothing
    QVERIFY(!WelcomeDialog::isOnboardingDone());
}

void TestWelcomeDialog::choicesApplyAtOnceAndEscapeKeepsThem()
{
    theme::setThemeKey("light");
    auto dialog = present();
    QSignalSpy finished(dialog.get(), &ovui::LayerWidget::finished);
    // Looked up by its data, so neither the order of the list nor the language of its labels
    // matters.
    dialog->themeCombo()->setCurrentIndex(dialog->themeCombo()->findData("dark"));
    QCOMPARE(theme::themeKey(), QStringLiteral("dark"));
    QVERIFY(theme::isDark());
    QCOMPARE(QSettings().value("ui/theme").toString(), QStringLiteral("dark"));
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    QTRY_COMPARE(finished.size(), 1);
    // The signal's argument is the dialog's result: 0 for Escape, 1 for Continue.
    QCOMPARE(finished.at(0).at(0).toInt(), 0);
    QCOMPARE(theme::themeKey(), QStringLiteral("dark"));
    QVERIFY(!WelcomeDialog::isOnboardingDone()); // shown again next start
}

void TestWelcomeDialog::languageChangeKeepsTheTheme()
{
    theme::setThemeKey("dark");
    auto dialog = present();
    dialog->languageCombo()->setCurrentIndex(dialog->languageCombo()->findData("fr-FR"));
    QCOMPARE(QSettings().value("ui/language").toString(), QStringLiteral("fr-FR"));
    QCOMPARE(i18n::currentLanguage(), QStringLiteral("fr-FR"));
    QCOMPARE(dialog->themeCombo()->currentData().toString(), QStringLiteral("dark"));
    QCOMPARE(theme::themeKey(), QStringLiteral("dark"));
    // The rebuilt list still offers every palette and keeps the choice.
    QCOMPARE(dialog->themeCombo()->count(), theme::paletteCount() + 1);
    // This time the language changes from outside the dialog, which must keep the theme choice
    // just the same.
    i18n::setLanguage("en-US");
    QCOMPARE(dialog->themeCombo()->currentData().toString(), QStringLiteral("dark"));
}

void TestWelcomeDialog::resetPicksTheSystemLanguage()
{
    const QString expected = qEnvironmentVariable("ORVANTO_TEST_SYSTEM_LANGUAGE");
    if (expected.isEmpty())
        QSKIP("run by CTest with a fixed system locale");
    QCOMPARE(i18n::systemLanguage(), expected);
    // Dark and the accent 3 from init() both differ from what the reset picks, so "system" and 0
    // below can only come from it.
    theme::setThemeKey("dark");
    auto dialog = present();
    dialog->resetToDefaults();
    // Checked in three places: the dialog's controls, the stored settings and the state in force.
    QCOMPARE(dialog->languageCombo()->currentData().toString(), expected);
    QCOMPARE(dialog->themeCombo()->currentData().toString(), QStringLiteral("system"));
    QCOMPARE(dialog->accentPicker()->value(), 0);
    QCOMPARE(QSettings().value("ui/language").toString(), expected);
    QCOMPARE(QSettings().value("ui/theme").toString(), QStringLiteral("system"));
    QCOMPARE(theme::accentIndex(), 0);
    QCOMPARE(i18n::currentLanguage(), expected);
    QVERIFY(!WelcomeDialog::isOnboardingDone());
    i18n::setLanguage("en-US");
}

void TestWelcomeDialog::continueCompletesTheFirstRun()
{
    auto dialog = present();
    QSignalSpy finished(dialog.get(), &ovui::LayerWidget::finished);
    // Has to exist before the key press, or the message checked at the end would be missed.
    LogCapture log;
    // Return with no control taking it presses the default button.
    dialog->setFocus();
    QTest::keyClick(dialog.get(), Qt::Key_Return);
    QTRY_COMPARE(finished.size(), 1);
    QCOMPARE(finished.at(0).at(0).toInt(), 1);
    QVERIFY(WelcomeDialog::isOnboardingDone());
    QVERIFY(dialog->isCompletionStored());
    QVERIFY(log.messages("system").contains("onboarding completed"));
}

void TestWelcomeDialog::choiceThatDoesNotLandIsNotApplied_data()
{
    QTest::addColumn<QString>("choice");
    QTest::newRow("theme") << "theme";
    QTest::newRow("accent") << "accent";
    QTest::newRow("language") << "language";
    QTest::newRow("reset to defaults") << "reset";
}

void TestWelcomeDialog::choiceThatDoesNotLandIsNotApplied()
{
    QFETCH(QString, choice);
    theme::setThemeKey("light");
    // Lets the switch to light finish while the settings can still be written, so that the wait
    // after the choice concerns that choice alone.
    QTRY_VERIFY(!theme::switchPending());
    auto dialog = present();
    const UnwritableSettings blocked(m_fx.account.env.root() + "/config", UnwritableSettings::FromStored);
    QVERIFY(blocked.isBlocked());
    // Must be announced before the choice is made, and the test fails if no such warning comes.
    // The pattern does not list the accent, so its failure has to be logged under one of these two
    // names.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("settings not saved what=(theme|language) "));
    if (choice == "theme")
        dialog->themeCombo()->setCurrentIndex(dialog->themeCombo()->findData("dark"));
    else if (choice == "accent")
        QTest::mouseClick(dialog->accentPicker()->swatches().at(5), Qt::LeftButton);
    else if (choice == "language")
        dialog->languageCombo()->setCurrentIndex(dialog->languageCombo()->findData("fr-FR"));
    else
        dialog->resetToDefaults();
    // The whole list is compared, so the reset, which touches three choices, must also give a
    // single toast.
    QTRY_COMPARE(toastTexts(dialog.get()), QStringList{QStringLiteral("The settings could not be saved.")});
    // A switch still on its way could turn the theme dark after the checks, so they wait until
    // none is pending.
    QTRY_VERIFY(!theme::switchPending());
    QCOMPARE(theme::themeKey(), QStringLiteral("light"));
    QCOMPARE(theme::accentIndex(), 3);
    QCOMPARE(i18n::currentLanguage(), QStringLiteral("en-US"));
    QCOMPARE(dialog->themeCombo()->currentData().toString(), QStringLiteral("light"));
    QCOMPARE(dialog->accentPicker()->value(), 3);
    QCOMPARE(dialog->languageCombo()->currentData().toString(), QStringLiteral("en-US"));
    // Asked again after the waiting, in case a second toast came late.
    QCOMPARE(toastTexts(dialog.get()).size(), 1);
    dialog->reject();
}

void TestWelcomeDialog::continueThatDoesNotLandIsTold()
{
    auto dialog = present();
    QSignalSpy finished(dialog.get(), &ovui::LayerWidget::finished);
    {
        // The block lasts to the end of the inner scope, so the checks after it run with the
        // settings writable again.
        const UnwritableSettings blocked(m_fx.account.env.root() + "/config", UnwritableSettings::FromStored);
        QVERIFY(blocked.isBlocked());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("settings not saved what=onboarding "));
        dialog->continueButton()->click();
        QTRY_COMPARE(finished.size(), 1);
        QVERIFY(!WelcomeDialog::isOnboardingDone());
    }
    // The dialog finishes with 1 although nothing was stored; isCompletionStored() is what tells
    // the two outcomes apart.
    QCOMPARE(finished.at(0).at(0).toInt(), 1);
    QVERIFY(!dialog->isCompletionStored());
    QVERIFY(!WelcomeDialog::isOnboardingDone()); // shown again next start
}

void TestWelcomeDialog::screenshots_data()
{
    QTest::addColumn<QString>("themeKey");
    QTest::newRow("light") << "light";
    QTest::newRow("dark") << "dark";
}

void TestWelcomeDialog::screenshots()
{
    QFETCH(QString, themeKey);
    theme::setThemeKey(themeKey);
    auto dialog = present();
    // Lets pending layout and paint events run before the window is captured.
    QApplication::processEvents();
    m_fx.screenshot("welcome-" + themeKey);
    dialog->reject();
}

QTEST_MAIN(TestWelcomeDialog)
#include "tst_welcomedialog.moc"
