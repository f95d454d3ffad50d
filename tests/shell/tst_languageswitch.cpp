#include "i18n/i18n.h"
#include "logger/logger.h"
#include "ovui/dialogs/logsdialog.h"
#include "ovui/kit/button.h"
#include "ovui/kit/dialogheader.h"
#include "ovui/kit/layer.h"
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
#include <QListWidget>
#include <QSettings>
#include <QTest>

#include <functional>
#include <memory>

using orvanto::test::WidgetTestEnv;

namespace {

// One shown text: how to read it, and the message it comes from.
struct Probe {
    QString what;
    std::function<QString()> read;
    const char *context;
    const char *source;
};

template <typename T>
T *named(QWidget *root, const char *name)
{
    return root->findChild<T *>(QLatin1String(name));
}

// The sidebar item whose English text (less its leading blank) is source.
QListWidgetItem *sidebarItem(ovui::SettingsDialog *dialog, const QString &source)
{
    QListWidget *list = dialog->sidebar();
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->data(Qt::UserRole + 1).toString() == source)
            return list->item(i);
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
}

void TestLanguageSwitch::cleanup()
{
    i18n::setLanguage(QStringLiteral("en-US"));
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
    i18n::setLanguage(QStringLiteral("en-US"));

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
        dialog->ensurePane(ovui::SettingsDialog::Appearance);
        QListWidgetItem *general = sidebarItem(dialog, QStringLiteral("General"));
        QVERIFY(general);
        QComboBox *themes = nullptr;
        for (QComboBox *combo : dialog->findChildren<QComboBox *>())
            if (combo->findData(QStringLiteral("dark")) >= 0)
                themes = combo;
        QVERIFY(themes);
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
        QVERIFY2(german != QLatin1String(p.source), qPrintable(p.what + QStringLiteral(": no German text in the catalog")));
        QVERIFY2(p.read() == german, qPrintable(shows(p) + QStringLiteral(", the catalog has \"%1\"").arg(german)));
    }

    i18n::setLanguage(QStringLiteral("en-US"));
    for (const Probe &p : probes)
        QVERIFY2(p.read() == QLatin1String(p.source), qPrintable(shows(p)));
}

void TestLanguageSwitch::countedTexts_data()
{
    QTest::addColumn<QString>("language");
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
    QTest::newRow("Arabic 100") << "ar-SA" << logs << newLogs << 100 << QString::fromUtf8("100 سجل جديد");
    // English's own forms come from the plural catalog beneath the language's.
    QTest::newRow("English 1") << "en-US" << logs << newLogs << 1 << "1 new log";
    QTest::newRow("English 3") << "en-US" << logs << newLogs << 3 << "3 new logs";
    QTest::newRow("English attempt") << "en-US" << QByteArray("ovui::PlayerSettingsPanel")
                                     << QByteArray("%n attempt(s)") << 1 << "1 attempt";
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
    QCOMPARE(QCoreApplication::translate(context.constData(), source.constData(), nullptr, count), expected);
}

void TestLanguageSwitch::arabicKeepsLeftToRight()
{
    // No catalog asks Qt to mirror the layout.
    i18n::setLanguage(QStringLiteral("ar-SA"));
    QCoreApplication::processEvents(); // Qt reads the direction on the language-change event
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
}

QTEST_MAIN(TestLanguageSwitch)
#include "tst_languageswitch.moc"
