/*
 * Tests LegacyImportDialog against the fixture's local account service, from turning a typed
 * server into a base address to the state after an import in which the service refuses an account.
 * The widget tests call m_fx.start() and then present(), which puts a dialog on the fixture
 * window's layer host. The address tests use static functions alone and need no window. The import
 * tests click the action button, wait for importsCompleted, and only then read the rows, the
 * stored playlists or the log.
 */
#include "dashboardfixture.h"

#include "ovui/kit/button.h"
#include "ovui/kit/dialogheader.h"
#include "ovui/kit/iconbutton.h"
#include "ovui/kit/text.h"
#include "ovui/kit/toggleswitch.h"
#include "settings/playlistsettings.h"
#include "shell/legacyimportdialog.h"
#include "support/logcapture.h"
#include "support/shownaswritten.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QScrollArea>

using namespace orvanto::test;
using iptv::legacy_import::LegacyAccount;
using ovui::LegacyImportDialog;

class TestLegacyImport : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void serverLine_data();
    void serverLine();
    void exportAddressKeepsTheCredentials();
    void switchesDriveTheImportButton();
    void manyAccountsScroll_data();
    void manyAccountsScroll();
    void secondRefusedOfThree();
    void refusalShownAsWritten();
    void screenshots_data();
    void screenshots();

private:
    std::unique_ptr<LegacyImportDialog> present(const QList<LegacyAccount> &accounts);

    // Shared by all tests of the class, so anything a test changes on its server has to be undone
    // before the next one runs.
    DashboardFixture m_fx;
};

void TestLegacyImport::initTestCase()
{
    // A skip in initTestCase() makes Qt Test skip every test function, so none of them checks
    // readiness again.
    if (!m_fx.ready())
        QSKIP(qPrintable(m_fx.why()));
}

// The caller owns the dialog and must keep the returned pointer while using it, because dropping
// it deletes the dialog even if it is still on the layer host.
std::unique_ptr<LegacyImportDialog> TestLegacyImport::present(const QList<LegacyAccount> &accounts)
{
    auto dialog = std::make_unique<LegacyImportDialog>(m_fx.api.get(), accounts, m_fx.window.get());
    ovui::LayerHost::forWindow(m_fx.window.get())->present(dialog.get());
    return dialog;
}

void TestLegacyImport::serverLine_data()
{
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("base");
    QTest::newRow("no scheme") << "panel.test:8080" << "panel.test:8080" << "http://panel.test:8080";
    // Outer spaces and trailing slashes go, but the path survives in the base address. The display
    // line is the host alone.
    QTest::newRow("path and slashes") << " https://panel.test/iptv// " << "panel.test" << "https://panel.test/iptv";
    QTest::newRow("port kept") << "http://10.0.0.2:25461/" << "10.0.0.2:25461" << "http://10.0.0.2:25461";
    // With no host to extract, the display line falls back to the trimmed input, and the base
    // address still gets its scheme.
    QTest::newRow("no host") << "  :::  " << ":::" << "http://:::";
}

void TestLegacyImport::serverLine()
{
    QFETCH(QString, server);
    QFETCH(QString, line);
    QFETCH(QString, base);
    QCOMPARE(LegacyImportDialog::serverLine(server), line);
    QCOMPARE(LegacyImportDialog::normalizeServer(server), base);
}

void TestLegacyImport::exportAddressKeepsTheCredentials()
{
    // The server is normalised, but the credentials keep their outer spaces. Reserved characters
    // must be percent-encoded: a raw "&" would end the username early, a raw "#" would cut off the
    // rest of the query, and a raw "+" may be read as a space.
    const QString url = LegacyImportDialog::buildM3uUrl("panel.test:8080/", " a&b ", "p#1 %+");
    QCOMPARE(url, QStringLiteral("http://panel.test:8080/get.php?username=%20a%26b%20&password=p%231%20%25%2B"
                                 "&type=m3u_plus&output=ts"));
    ApiClient::Playlist p;
    p.url = url;
    // Reads the address back the way the dashboard does, so encoding and decoding must agree to
    // the character.
    const xtreamcodes::ClientConfig config = DashboardPage::providerCheckConfig(p);
    QCOMPARE(config.username, QStringLiteral(" a&b "));
    QCOMPARE(config.password, QStringLiteral("p#1 %+"));
}

void TestLegacyImport::switchesDriveTheImportButton()
{
    m_fx.start();
    {
        // The inner scope destroys the empty dialog before the next one is presented.
        auto none = present({});
        QVERIFY(!none->actionButton()->isEnabled());
        QVERIFY(none->findChildren<QFrame *>("LegacyImportRow").isEmpty());
        none->reject();
    }
    auto dialog = present({{"A", "http://a", "u", "p", "/a"}, {"B", "http://b", "u", "p", "/b"}});
    QVERIFY(dialog->actionButton()->isEnabled());
    QCOMPARE(dialog->actionButton()->text(), QStringLiteral("Import"));
    // One account still switched on is enough to keep the button enabled. It goes grey only when
    // the second is off too.
    dialog->rows().at(0).toggle->setCheckedAnimated(false);
    QVERIFY(dialog->actionButton()->isEnabled());
    dialog->rows().at(1).toggle->setCheckedAnimated(false);
    QVERIFY(!dialog->actionButton()->isEnabled());
    dialog->rows().at(1).toggle->setCheckedAnimated(true);
    QVERIFY(dialog->actionButton()->isEnabled());
}

void TestLegacyImport::manyAccountsScroll_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("scrolls");
    // The limit lies between these rows: scrollArea() is null for five accounts and exists from
    // six.
    QTest::newRow("five") << 5 << false;
    QTest::newRow("six") << 6 << true;
}

void TestLegacyImport::manyAccountsScroll()
{
    QFETCH(int, count);
    QFETCH(bool, scrolls);
    m_fx.start();
    QList<LegacyAccount> accounts;
    for (int i = 0; i < count; ++i)
        accounts.append({QStringLiteral("Account %1").arg(i), "http://panel.test", "u", "p", "/f"});
    auto dialog = present(accounts);
    QCOMPARE(dialog->scrollArea() != nullptr, scrolls);
    // Without scrolling there is no scroll area, so its height may be read only in the other case.
    if (scrolls)
        QCOMPARE(dialog->scrollArea()->maximumHeight(), 360);
}

void TestLegacyImport::secondRefusedOfThree()
{
    m_fx.start();
    // The second account's server is not a web address: the service refuses it.
    auto dialog = present({{"Living room", "panel.test:8080", "john", "s3cr&t", "/a"},
                           {"Broken", "ftp://panel.test", "john", "s3cr&t", "/b"},
                           {"Skipped", "http://panel.test", "x", "y", "/c"},
                           {"Bedroom", "https://panel.test/", "jane doe", "pa ss", "/d"}});
    // Four accounts with one switched off leave three to import, and the middle one of those is
    // refused.
    dialog->rows().at(2).toggle->setCheckedAnimated(false);
    QSignalSpy completed(dialog.get(), &LegacyImportDialog::importsCompleted);
    QSignalSpy finished(dialog.get(), &ovui::LayerWidget::finished);
    // The capture and both spies must exist before the click, or they would miss the start of the
    // run.
    LogCapture log;
    dialog->actionButton()->click();
    QVERIFY(dialog->isBusy());
    // Nothing closes it while it runs.
    QVERIFY(!dialog->cancelButton()->isEnabled());
    QVERIFY(!dialog->header()->closeButton()->isVisible());
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    dialog->actionButton()->click();
    QTRY_COMPARE_WITH_TIMEOUT(completed.size(), 1, 15000);
    // The end of the run does not close the dialog. It stays open with its results until Done is
    // clicked.
    QCOMPARE(finished.size(), 0);
    // Two added out of three tried: rows 0 and 3 succeed, row 1 fails, and row 2 is not counted
    // because its switch is off.
    QCOMPARE(completed.at(0).at(0).toInt(), 2);
    QCOMPARE(completed.at(0).at(1).toInt(), 3);
    const QList<LegacyImportDialog::Row> &rows = dialog->rows();
    QCOMPARE(rows.at(0).status, int(LegacyImportDialog::Added));
    QCOMPARE(rows.at(1).status, int(LegacyImportDialog::Failed));
    QCOMPARE(rows.at(2).status, int(LegacyImportDialog::Idle));
    QCOMPARE(rows.at(3).status, int(LegacyImportDialog::Added));
    QCOMPARE(rows.at(1).statusText->text(), QStringLiteral("Failed"));
    QVERIFY(!rows.at(1).statusText->toolTip().isEmpty());
    QCOMPARE(dialog->actionButton()->text(), QStringLiteral("Done"));
    QVERIFY(dialog->cancelButton()->isHidden());

    const QJsonArray stored = m_fx.account.service.playlists(m_fx.userId);
    QCOMPARE(stored.size(), 2);
    const QJsonObject first = stored.at(0).toObject();
    QCOMPARE(first.value("url").toString(),
             QStringLiteral("http://panel.test:8080/get.php?username=john&password=s3cr%26t&type=m3u_plus&output=ts"));
    QVERIFY(iptv::playlist_settings::apiSupport(first.value("public_id").toString(), false));

    const QStringList lines = log.messages("playlists");
    QVERIFY(lines.contains("legacy import: creating playlist for \"Living room\" "
                           "\"http://panel.test:8080/get.php?username=***&password=***&type=m3u_plus&output=ts\""));
    QVERIFY(lines.contains("legacy import: finished 2 of 3"));
    // "s3cr" stops before the "&", so it matches the password both raw and percent-encoded. "jane"
    // likewise catches "jane doe" and "jane%20doe".
    for (const QString &line : log.lines()) {
        QVERIFY2(!line.contains("s3cr"), qPrintable(line));
        QVERIFY2(!line.contains("jane"), qPrintable(line));
    }
    m_fx.screenshot("legacyimport-finished");
    dialog->actionButton()->click();
    QTRY_COMPARE(finished.size(), 1);
    QCOMPARE(finished.at(0).at(0).toInt(), 1);
}

void TestLegacyImport::refusalShownAsWritten()
{
    m_fx.start();
    // The service's reason is outside text: markup in it is not rendered.
    const QString reason = QStringLiteral("<b>Refused</b> by <a href=\"x\">policy</a>");
    const QJsonObject error{{"code", "refused"}, {"message", reason}, {"details", QJsonObject()}};
    // This route makes the local server answer playlist creation with status 422 and the error
    // body above.
    const int route = m_fx.account.service.server().addRoute(
        "POST", "/v1/playlists",
        HttpResponse::json(QJsonDocument(QJsonObject{{"error", error}}).toJson(QJsonDocument::Compact), 422)
            .withHeader("X-Backend", "local"));
    auto dialog = present({{"Living room", "panel.test:8080", "john", "pw", "/a"}});
    QSignalSpy completed(dialog.get(), &LegacyImportDialog::importsCompleted);
    dialog->actionButton()->click();
    QTRY_COMPARE_WITH_TIMEOUT(completed.size(), 1, 15000);
    // Removed before the checks below, so a failing one cannot leave the route behind.
    m_fx.account.service.server().removeRoute(route);
    const LegacyImportDialog::Row &row = dialog->rows().at(0);
    QCOMPARE(row.status, int(LegacyImportDialog::Failed));
    // The tooltip is compared as shown, so the tags in the reason must appear as literal
    // characters.
    QCOMPARE(shownText(row.statusText->toolTip()), reason);
}

void TestLegacyImport::screenshots_data()
{
    QTest::addColumn<QString>("themeKey");
    QTest::newRow("light") << "light";
    QTest::newRow("dark") << "dark";
}

void TestLegacyImport::screenshots()
{
    QFETCH(QString, themeKey);
    m_fx.start();
    theme::setThemeKey(themeKey);
    auto dialog = present({{"Living room", "panel.test:8080", "u", "p", "/a"},
                           {"Bedroom", "https://tv.example.net/", "u", "p", "/b"}});
    // Lets pending layout and paint events run before the picture is taken.
    QApplication::processEvents();
    m_fx.screenshot("legacyimport-" + themeKey);
    dialog->reject();
    // The theme is global to the process, so it is set back for whatever runs next.
    theme::setThemeKey("light");
}

QTEST_MAIN(TestLegacyImport)
#include "tst_legacyimport.moc"
