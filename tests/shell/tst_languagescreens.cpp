/*
 * Brings up the dashboard, three settings panes and three account tabs in every available language
 * and saves a picture of each for a person to look at. The checks cover that the screens come up
 * and the pictures are saved, not whether the texts fit. Each language is one data row. init()
 * assigns the row to one of three parts by its place in the language list, before screenshots()
 * builds a window. The language is set for the whole program, so cleanup() goes back to English
 * after each row.
 */
#include "dashboardfixture.h"
#include "i18n/i18n.h"
#include "ovui/kit/layer.h"
#include "ovui/kit/tabbar.h"
#include "ovui/settings/accountview.h"
#include "ovui/settings/settingsdialog.h"
#include "support/testpart.h"

#include <QListWidget>
#include <QTest>
#include <QTimer>

#include <memory>

using orvanto::test::DashboardFixture;
using orvanto::test::panelPlaylist;

namespace {

QList<QJsonObject> playlists()
{
    return {panelPlaylist(QStringLiteral("Living room"), QStringLiteral("http://panel.test/get.php?username=a&password=p")),
            panelPlaylist(QStringLiteral("Sports"), QStringLiteral("http://panel.test/get.php?username=b&password=p")),
            panelPlaylist(QStringLiteral("Kids"), QStringLiteral("http://panel.test/get.php?username=c&password=p"))};
}

xtreamcodes::GeneralInformation account()
{
    // Only the fields set here carry data; the rest of the account stays default-constructed.
    xtreamcodes::GeneralInformation info;
    info.userInfo.username = QStringLiteral("viewer");
    info.userInfo.status = QStringLiteral("Active");
    info.serverInfo.url = QStringLiteral("panel.example");
    info.serverInfo.port = 8080;
    return info;
}

} // namespace

// Screenshots of the screens with the most text in every language, to look
// at for what a language makes too long (saved under the build tree).
class TestLanguageScreens : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void screenshots_data();
    void screenshots();

private:
    void shoot(QWidget *widget, const QString &name);

    DashboardFixture m_fx;
};

void TestLanguageScreens::initTestCase()
{
    if (!m_fx.ready())
        QSKIP(qPrintable(m_fx.why()));
    QVERIFY(i18n::installEnglishPlurals());
}

void TestLanguageScreens::init()
{
    // Parts, each a CTest case of its own: the languages in turn go to one of
    // three, so that none holds more than a third of the screenshots.
    static const char *const kParts[] = {"first", "second", "third"};
    // Runs before each data row, whose tag is the language's name, so the search yields that
    // language's place in the list. Place 4 modulo 3 is 1, which puts the fifth language in
    // "second". The list must keep its order from one part's run to the next, or a language could
    // run twice or not at all.
    const QList<i18n::Language> languages = i18n::availableLanguages();
    qsizetype index = 0;
    while (index < languages.size() && languages.at(index).name != QString::fromUtf8(QTest::currentDataTag()))
        ++index;
    if (!orvanto::test::inTestPart(kParts[index % 3]))
        QSKIP("runs in another part");
}

void TestLanguageScreens::cleanup() { i18n::setLanguage(QStringLiteral("en-US")); }

void TestLanguageScreens::shoot(QWidget *widget, const QString &name)
{
    QVERIFY(!m_fx.account.env.saveScreenshot(widget, name).isEmpty());
}

void TestLanguageScreens::screenshots_data()
{
    QTest::addColumn<QString>("code");
    for (const i18n::Language &language : i18n::availableLanguages())
        QTest::newRow(qPrintable(language.name)) << language.code;
}

void TestLanguageScreens::screenshots()
{
    QFETCH(QString, code);
    m_fx.start(playlists());
    // The window already exists, so its texts have to change in place rather than be built in the
    // new language.
    i18n::setLanguage(code);
    QCOMPARE(i18n::currentLanguage(), code);
    QVERIFY(m_fx.list());
    QCoreApplication::processEvents();
    shoot(m_fx.window.get(), QStringLiteral("language-%1-dashboard").arg(code));

    auto *dialog = new ovui::SettingsDialog(m_fx.window.get());
    bool shown = false;
    // exec() blocks until the dialog closes, so the pictures are taken by a timer that fires
    // inside its event loop. The locals captured by reference are still alive then, because this
    // function is waiting in exec().
    QTimer::singleShot(0, dialog, [&] {
        for (int pane : {ovui::SettingsDialog::General, ovui::SettingsDialog::Appearance,
                         ovui::SettingsDialog::Playback}) {
            dialog->ensurePane(pane);
            dialog->sidebar()->setCurrentRow(pane);
            QCoreApplication::processEvents();
            // A failed save returns from shoot() alone: the failure is recorded, the loop goes on,
            // and reject() below still ends exec().
            shoot(m_fx.window.get(), QStringLiteral("language-%1-settings-%2").arg(code).arg(pane));
        }
        shown = true;
        dialog->reject();
    });
    dialog->exec();
    QVERIFY(shown);
    delete dialog;

    ovui::AccountView view;
    view.setPlaylistContext(QStringLiteral("pl-1"), true, account(), QStringLiteral("http://panel.example:8080/get.php"));
    view.resize(1000, 760);
    view.show();
    QTRY_VERIFY_WITH_TIMEOUT(view.isReady(), 10000);
    for (int tab : {0, 3, 4}) {
        view.tabBar()->setCurrentIndex(tab, false);
        QCoreApplication::processEvents();
        shoot(&view, QStringLiteral("language-%1-account-%2").arg(code).arg(tab));
    }
}

QTEST_MAIN(TestLanguageScreens)
#include "tst_languagescreens.moc"
