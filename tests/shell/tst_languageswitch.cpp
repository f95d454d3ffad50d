/*
 * Checks that texts already on screen change with the language, that counted messages take the
 * right plural form, and that Arabic keeps the layout left to right. The screen tests build real
 * widgets and compare what they show with the installed catalogs, or measure where their text is
 * painted. The language and the logs window are shared by the whole program, so cleanup() resets
 * both after each data row. initTestCase() has to install the English plural catalog and fix the
 * reading side before a test builds a screen.
 */
#include "i18n/i18n.h"
#include "logger/logger.h"
#include "ovui/dialogs/logsdialog.h"
#include "ovui/kit/button.h"
#include "ovui/kit/dialogheader.h"
#include "ovui/kit/colorschemepicker.h"
#include "ovui/kit/layer.h"
#include "ovui/kit/readingside.h"
#include "ovui/kit/tabbar.h"
#include "ovui/settings/accountview.h"
#include "ovui/settings/settingsdialog.h"
#include "signinharness.h"
#include "support/widgettestenv.h"
#include "theme/theme.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QListWidget>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using orvanto::test::WidgetTestEnv;

namespace {

// One shown text: how to read it, and the message it comes from.
struct Probe {
    QString what;
    // Reads the live widget at each call, so one probe serves before and after a switch. The
    // lambdas hold plain pointers, and the widget must outlive the probe.
    std::function<QString()> read;
    // Together with source this is the key of the catalog entry, so both must match the catalog
    // exactly.
    const char *context;
    const char *source;
};

template <typename T>
T *named(QWidget *root, const char *name)
{
    // Gives null when root has no child of that type and name.
    return root->findChild<T *>(QLatin1String(name));
}

// The sidebar item whose English text (less its leading blank) is source.
QListWidgetItem *sidebarItem(ovui::SettingsDialog *dialog, const QString &source)
{
    // Compares the text stored in the item's data, not the shown one, so the item is found in any
    // language. Null if none matches.
    QListWidget *list = dialog->sidebar();
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->data(Qt::UserRole + 1).toString() == source)
            return list->item(i);
    return nullptr;
}

// Where the first column of a label's painted text lies, in the coordinates of root.
int inkLeft(QLabel *label, QWidget *root)
{
    // Paints the label alone onto a transparent image and scans it column by column from the left.
    // The first pixel more than half opaque counts as text, which skips the faint edges of
    // smoothed letters. If that is column 3 of a label lying at 40 in root, the result is 43; a
    // label that paints nothing gives -1.
    QImage img(label->size(), QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    label->render(&img);
    for (int x = 0; x < img.width(); ++x)
        for (int y = 0; y < img.height(); ++y)
            if (qAlpha(img.pixel(x, y)) > 128)
                return label->mapTo(root, QPoint(x, 0)).x();
    return -1;
}

// The shown label reading the dialog's translation of source.
QLabel *caption(QWidget *root, const char *source)
{
    // Translates with the language set at the time of the call, so call it after the switch.
    // Labels hidden within root are passed over, as another pane may hold the same text.
    const QString text = QCoreApplication::translate("ovui::SettingsDialog", source);
    for (QLabel *label : root->findChildren<QLabel *>())
        if (label->text() == text && label->isVisibleTo(root))
            return label;
    return nullptr;
}

} // namespace

class TestLanguageSwitch : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();
    void screensFollowSwitch_data();
    void screensFollowSwitch();
    void countedTexts_data();
    void countedTexts();
    void arabicKeepsLeftToRight();
    void arabicSettingsStartOnTheLeft();

private:
    WidgetTestEnv m_env;
};

void TestLanguageSwitch::initTestCase()
{
    m_env.resetSettings();
    QSettings().setValue("ui/theme", "light");
    theme::initialize();
    logger::init(); // the logs window lists the logger's lines
    QVERIFY(i18n::installEnglishPlurals());
    ovui::keepScreensLeftToRight(); // as start-up does
}

void TestLanguageSwitch::cleanup()
{
    i18n::setLanguage(QStringLiteral("en-US"));
    // The logs window is a single one shared by all tests. Waiting until it is gone keeps the next
    // row from getting a window that is still closing.
    if (ovui::LogsDialog *logs = ovui::LogsDialog::openWindow())
        logs->close();
    QTRY_VERIFY(!ovui::LogsDialog::openWindow());
}

void TestLanguageSwitch::cleanupTestCase() { logger::shutdown(); }

void TestLanguageSwitch::screensFollowSwitch_data()
{
    QTest::addColumn<QString>("screen");
    QTest::newRow("sign-in page") << "signin";
    QTest::newRow("settings dialog") << "settings";
    QTest::newRow("logs window") << "logs";
    QTest::newRow("account view") << "account";
}

void TestLanguageSwitch::screensFollowSwitch()
{
    QFETCH(QString, screen);
    // The screens are built in English, so the first round of checks can compare with the source
    // texts themselves.
    i18n::setLanguage(QStringLiteral("en-US"));

    // The owners are declared outside the branches so that the widgets live through all three
    // rounds of checks below.
    std::unique_ptr<orvanto::test::SignInHarness> signIn;
    std::unique_ptr<QWidget> host;
    std::unique_ptr<ovui::AccountView> account;
    QList<Probe> probes;
    if (screen == u"signin") {
        signIn = std::make_unique<orvanto::test::SignInHarness>();
        QWidget *page = signIn->page;
        probes = {
            {"sign-in button", [b = signIn->submit()] { return b->text(); }, "LoginWindow", "Sign in"},
            {"Google button", [b = named<QPushButton>(page, "GoogleSignInButton")] { return b->text(); },
             "LoginWindow", "Sign in with Google"},
            {"forgot link", [b = named<QPushButton>(page, "ForgotPasswordLink")] { return b->text(); },
             "LoginWindow", "Forgot password?"},
            {"menu tip", [b = named<QWidget>(page, "LoginMenuButton")] { return b->toolTip(); }, "LoginWindow",
             "Menu"},
        };
    } else if (screen == u"settings") {
        host = std::make_unique<QWidget>();
        host->resize(1100, 820);
        new ovui::LayerHost(host.get());
        auto *dialog = new ovui::SettingsDialog(host.get());
        // The theme list is looked for in this pane, so the pane has to exist before the search
        // below.
        dialog->ensurePane(ovui::SettingsDialog::Appearance);
        QListWidgetItem *general = sidebarItem(dialog, QStringLiteral("General"));
        QVERIFY(general);
        QComboBox *themes = nullptr;
        // Finds the theme list by its item data, which stays the same in every language, while the
        // item's text is the very thing under test.
        for (QComboBox *combo : dialog->findChildren<QComboBox *>())
            if (combo->findData(QStringLiteral("dark")) >= 0)
                themes = combo;
        QVERIFY(themes);
        // The theme name is looked up under "SettingsDialog", without the namespace the other
        // entries carry. Changing one of these contexts to match the others would miss its catalog
        // entry.
        probes = {
            {"window title", [dialog] { return dialog->windowTitle(); }, "ovui::SettingsDialog", "Settings"},
            {"apply button", [dialog] { return dialog->applyButton()->text(); }, "ovui::SettingsDialog", "Apply"},
            {"cancel button", [dialog] { return dialog->cancelButton()->text(); }, "ovui::SettingsDialog",
             "Cancel"},
            {"sidebar item", [general] { return general->text().trimmed(); }, "ovui::SettingsDialog", "General"},
            {"theme name",
             [themes] { return themes->itemText(themes->findData(QStringLiteral("dark"))); }, "SettingsDialog",
             "Dark"},
        };
    } else if (screen == u"logs") {
        ovui::LogsDialog::showLogsWindow();
        ovui::LogsDialog *logs = ovui::LogsDialog::openWindow();
        QVERIFY(logs);
        probes = {
            {"title", [l = named<QLabel>(logs, "LogsTitle")] { return l->text(); }, "ovui::LogsDialog",
             "Application Logs"},
            {"window title", [logs] { return logs->windowTitle(); }, "ovui::LogsDialog", "Application Logs"},
            {"search field", [f = named<QLineEdit>(logs, "LogSearch")] { return f->placeholderText(); },
             "ovui::LogsDialog", "Search logs"},
        };
    } else {
        account = std::make_unique<ovui::AccountView>();
        xtreamcodes::GeneralInformation info;
        info.userInfo.username = QStringLiteral("viewer");
        info.serverInfo.url = QStringLiteral("panel.example");
        account->setPlaylistContext(QStringLiteral("pl-1"), true, info,
                                    QStringLiteral("http://panel.example:8080/get.php"));
        account->resize(1000, 760);
        account->show();
        QTRY_VERIFY_WITH_TIMEOUT(account->isReady(), 10000);
        ovui::TabBar *tabs = account->tabBar();
        // value() gives an empty text for a tab that doesn't exist, so a missing tab fails the
        // comparison with a message instead of reading out of range.
        probes = {
            {"first tab", [tabs] { return tabs->tabs().value(0); }, "ovui::AccountView", "General info"},
            {"connections tab", [tabs] { return tabs->tabs().value(4); }, "ovui::AccountView", "Connections"},
        };
    }

    const auto shows = [](const Probe &p) { return QStringLiteral("%1 shows \"%2\"").arg(p.what, p.read()); };
    for (const Probe &p : probes)
        QVERIFY2(p.read() == QLatin1String(p.source), qPrintable(shows(p)));

    i18n::setLanguage(QStringLiteral("de-DE"));
    for (const Probe &p : probes) {
        const QString german = QCoreApplication::translate(p.context, p.source);
        // Without this check a text missing from the catalog would pass: translate() returns the
        // source then, and a widget that never changed would still match it.
        QVERIFY2(german != QLatin1String(p.source), qPrintable(p.what + QStringLiteral(": no German text in the catalog")));
        QVERIFY2(p.read() == german, qPrintable(shows(p) + QStringLiteral(", the catalog has \"%1\"").arg(german)));
    }

    // Going back shows that a screen can be translated again from its source text, not just once
    // from English.
    i18n::setLanguage(QStringLiteral("en-US"));
    for (const Probe &p : probes)
        QVERIFY2(p.read() == QLatin1String(p.source), qPrintable(shows(p)));
}

void TestLanguageSwitch::countedTexts_data()
{
    QTest::addColumn<QString>("language");
    // Context and source are byte arrays because translate() takes plain char pointers; the shown
    // texts are QString.
    QTest::addColumn<QByteArray>("context");
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("expected");
    const QByteArray logs("ovui::LogsDialog");
    const QByteArray newLogs("%n new logs");
    // Arabic has a form for none, one, two, a few (3-10), many (11-99) and the rest.
    QTest::newRow("Arabic 0") << "ar-SA" << logs << newLogs << 0 << QString::fromUtf8("0 سجل جديد");
    QTest::newRow("Arabic 1") << "ar-SA" << logs << newLogs << 1 << QString::fromUtf8("1 سجل جديد");
    QTest::newRow("Arabic 2") << "ar-SA" << logs << newLogs << 2 << QString::fromUtf8("2 سجلان جديدان");
    QTest::newRow("Arabic 3") << "ar-SA" << logs << newLogs << 3 << QString::fromUtf8("3 سجلات جديدة");
    QTest::newRow("Arabic 11") << "ar-SA" << logs << newLogs << 11 << QString::fromUtf8("11 سجلًا جديدًا");
    // Arabic picks the form by the last two digits: 100 leaves 0, which is neither in 3-10 nor in
    // 11-99. The wording expected here equals that for 0 and 1, so the rows for 2, 3 and 11 are
    // the ones that tell the forms apart.
    QTest::newRow("Arabic 100") << "ar-SA" << logs << newLogs << 100 << QString::fromUtf8("100 سجل جديد");
    // English's own forms come from the plural catalog beneath the language's.
    QTest::newRow("English 1") << "en-US" << logs << newLogs << 1 << "1 new log";
    QTest::newRow("English 3") << "en-US" << logs << newLogs << 3 << "3 new logs";
    QTest::newRow("English attempt") << "en-US" << QByteArray("ovui::PlayerSettingsPanel")
                                     << QByteArray("%n attempt(s)") << 1 << "1 attempt";
    // The language's own catalog has to win over the English plurals beneath it; otherwise this
    // would read "3 attempts".
    QTest::newRow("German over English") << "de-DE" << QByteArray("ovui::PlayerSettingsPanel")
                                         << QByteArray("%n attempt(s)") << 3 << "3 Versuche";
}

void TestLanguageSwitch::countedTexts()
{
    QFETCH(QString, language);
    QFETCH(QByteArray, context);
    QFETCH(QByteArray, source);
    QFETCH(int, count);
    QFETCH(QString, expected);
    i18n::setLanguage(language);
    // The null stands for the disambiguation, which must be passed to reach the count. The count
    // both picks the form and replaces %n.
    QCOMPARE(QCoreApplication::translate(context.constData(), source.constData(), nullptr, count), expected);
}

void TestLanguageSwitch::arabicKeepsLeftToRight()
{
    // No catalog asks Qt to mirror the layout.
    i18n::setLanguage(QStringLiteral("ar-SA"));
    QCoreApplication::processEvents(); // Qt reads the direction on the language-change event
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
}

void TestLanguageSwitch::arabicSettingsStartOnTheLeft()
{
    // The layout stays left to right, so every caption, title and description
    // starts where its control or row starts, as in English.
    i18n::setLanguage(QStringLiteral("ar-SA"));
    QWidget window;
    window.resize(1100, 820);
    new ovui::LayerHost(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *dialog = new ovui::SettingsDialog(&window);
    // A failed QVERIFY returns at once, so the guard deletes the dialog on every way out. Declared
    // after the window, it runs before the window is destroyed.
    const auto dispose = qScopeGuard([dialog] { delete dialog; });
    // A failed check inside the lambda returns from the lambda only. It leaves this false, and the
    // check after exec() then stops the test as well.
    bool ran = false;
    QTimer::singleShot(0, dialog, [&] {
        // Closes the dialog however the lambda ends; without it an early return from a failed
        // check would leave exec() waiting forever.
        const auto end = qScopeGuard([dialog] { dialog->reject(); });
        // Returns an empty text when the ink lies within 4 pixels of x, and otherwise the message
        // to fail with. For a row at 120, ink at 123 passes and ink at 125 doesn't. The slack is
        // for the small gap before a letter's first solid pixel.
        const auto startsAt = [dialog](QLabel *label, int x) {
            const int ink = inkLeft(label, dialog);
            return qAbs(ink - x) <= 4 ? QString()
                                      : QStringLiteral("\"%1\" starts at %2, its row at %3").arg(label->text()).arg(ink).arg(x);
        };

        QLabel *title = nullptr;
        QLabel *description = nullptr;
        // Takes the first row with two visible, non-empty labels and reads them in child order,
        // the title before the description.
        for (QWidget *row : dialog->findChildren<QWidget *>(QStringLiteral("SettingsRow"))) {
            QList<QLabel *> texts;
            for (QLabel *label : row->findChildren<QLabel *>())
                if (label->isVisibleTo(dialog) && !label->text().isEmpty())
                    texts.append(label);
            if (texts.size() >= 2) {
                title = texts[0];
                description = texts[1];
                break;
            }
        }
        QVERIFY(title && description);
        // With more than 40 pixels to spare, text set to the right would start far outside the 4
        // pixels allowed.
        QVERIFY(description->width() > description->sizeHint().width() + 40); // room to show the side
        // Compares ink with ink: the title's first painted column is the mark for the description.
        const QString rowFault = startsAt(description, inkLeft(title, dialog));
        QVERIFY2(rowFault.isEmpty(), qPrintable(rowFault));

        dialog->openPane(ovui::SettingsDialog::Appearance);
        QLabel *theme = caption(dialog, "Theme");
        QLabel *language = caption(dialog, "Language");
        QLabel *accent = caption(dialog, "Accent color");
        QVERIFY(theme && language && accent);
        // caption() searches by the translated text, which is the English one if the catalog has
        // no entry. This makes sure the labels measured below are really in Arabic.
        QVERIFY(theme->text() != QLatin1String("Theme"));
        // The pane was opened just now, so the width is right only after the layout has run, hence
        // the wait.
        QTRY_VERIFY(theme->isVisible() && theme->width() > theme->sizeHint().width() + 40);
        auto *picker = dialog->findChild<ovui::ColorSchemePicker *>();
        QVERIFY(picker);
        const auto leftOf = [dialog](QWidget *w) { return w->mapTo(dialog, QPoint(0, 0)).x(); };
        QVERIFY(leftOf(theme) < leftOf(language)); // Theme first, as in English
        for (QLabel *c : {theme, language}) {
            // The control is the combo box found under the caption's own parent, so each caption
            // has to share a parent with its control.
            const QString fault = startsAt(c, leftOf(c->parentWidget()->findChild<QComboBox *>()));
            QVERIFY2(fault.isEmpty(), qPrintable(fault));
        }
        const QString accentFault = startsAt(accent, leftOf(picker));
        QVERIFY2(accentFault.isEmpty(), qPrintable(accentFault));
        const QList<ovui::ColorSchemePicker::Swatch *> &swatches = picker->swatches();
        // Checks the seven neighbouring pairs among the first eight swatches, 0 with 1 up to 6
        // with 7, so the picker must have at least eight.
        for (int i = 1; i < 8; ++i)
            QVERIFY(leftOf(swatches[i - 1]) < leftOf(swatches[i])); // the hue order runs left to right
        ran = true;
    });
    // The checks above run in here, from the timer, once the dialog's event loop is going.
    dialog->exec();
    QVERIFY(ran);
}

QTEST_MAIN(TestLanguageSwitch)
#include "tst_languageswitch.moc"
