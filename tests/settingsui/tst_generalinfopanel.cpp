/*
 * Feeds account data into a GeneralInfoPanel and checks the text it shows row by row. A test
 * assigns the panel's public info, calls refresh() and reads the result back through valueText(),
 * so the data and the display are joined by that one call. The baseline comes from full(), and the
 * table in rows_data() varies it by single edits. Panels are built fresh inside the tests, which
 * leaves the settings, the theme and m_env as the state they share. Server time is driven by an
 * injected clock, so no test waits for real seconds.
 */
#include "ovui/kit/iconbutton.h"
#include "ovui/settings/accountform.h"
#include "ovui/settings/generalinfopanel.h"
#include "panelchecks.h"
#include "support/widgettestenv.h"
#include "theme/theme.h"

#include <QSettings>
#include <QTest>

using ovui::GeneralInfoPanel;
using Row = ovui::GeneralInfoPanel::Row;

// addColumn() and QFETCH carry these types through Qt's meta-type system, which needs both
// declared at global scope before the test tables use them.
Q_DECLARE_METATYPE(xtreamcodes::GeneralInformation)
Q_DECLARE_METATYPE(GeneralInfoPanel::Row)

namespace {

const QDateTime kExpiry = QDateTime::fromSecsSinceEpoch(1700000000);

// Several values sit on an edge on purpose: a trial flag that is false rather than absent, zero
// connections, HTTPS port 0, padding around the message, and no protocol or server time. Changing
// one here changes what several table rows prove.
xtreamcodes::GeneralInformation full()
{
    xtreamcodes::GeneralInformation g;
    g.userInfo.status = QStringLiteral("Active");
    g.userInfo.username = QStringLiteral("viewer");
    g.userInfo.password = QStringLiteral("s3cretpw");
    g.userInfo.expDate = kExpiry;
    g.userInfo.isTrial = false;
    g.userInfo.maxConnections = 0;
    g.userInfo.allowedOutputFormats = QStringList{"m3u8", "ts"};
    g.userInfo.message = QStringLiteral("  Welcome <b>back</b>  ");
    g.serverInfo.url = QStringLiteral("panel.example");
    g.serverInfo.port = 8080;
    g.serverInfo.httpsPort = 0;
    g.serverInfo.timezone = QStringLiteral("Europe/Paris");
    return g;
}

} // namespace

class TestGeneralInfoPanel : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_env.resetSettings();
        // Written after the reset and before the theme starts, so the tests begin from a known
        // theme key.
        QSettings().setValue("ui/theme", "light");
        theme::initialize();
    }

    void beforeAnyInformation()
    {
        GeneralInfoPanel panel;
        // RowCount bounds the loop, so a row added before it in the enum is covered here without
        // an edit.
        for (int row = 0; row < GeneralInfoPanel::RowCount; ++row)
            QCOMPARE(panel.valueText(Row(row)), QString("-"));
        // The panel is never shown, so isVisible() would be false for any child. isHidden() tells
        // an explicitly hidden box from one merely waiting for its parent.
        QVERIFY(panel.providerMessageBox()->isHidden());
    }

    void rows_data()
    {
        QTest::addColumn<xtreamcodes::GeneralInformation>("info");
        QTest::addColumn<GeneralInfoPanel::Row>("row");
        QTest::addColumn<QString>("expected");
        // Applies one change to a new copy of full(), so a table row differs from the baseline by
        // its own edit and nothing leaks into the next row.
        const auto edit = [](auto fn) {
            xtreamcodes::GeneralInformation g = full();
            fn(g);
            return g;
        };
        QTest::newRow("status") << full() << GeneralInfoPanel::Status << "Active";
        // The expected text goes through the same local time conversion, so the row holds in any
        // time zone. In UTC it reads 14/11/2023 22:13.
        QTest::newRow("expiry in local time")
            << full() << GeneralInfoPanel::Expires << kExpiry.toLocalTime().toString("dd/MM/yyyy HH:mm");
        QTest::newRow("trial false") << full() << GeneralInfoPanel::Trial << "No";
        // An absent flag must stay apart from false: reset() gives a dash, false gives "No".
        QTest::newRow("trial absent") << edit([](auto &g) { g.userInfo.isTrial.reset(); }) << GeneralInfoPanel::Trial
                                      << "-";
        // Zero is a real value here, whereas port 0 further down counts as unknown and shows a
        // dash.
        QTest::newRow("max connections 0") << full() << GeneralInfoPanel::MaxConnections << "0";
        QTest::newRow("formats upper-cased") << full() << GeneralInfoPanel::Formats << "M3U8, TS";
        // A list that is present but empty gives empty text; the dash is kept for missing values.
        QTest::newRow("formats present but empty")
            << edit([](auto &g) { g.userInfo.allowedOutputFormats = QStringList(); }) << GeneralInfoPanel::Formats
            << "";
        // With no protocol set, the host falls back to http.
        QTest::newRow("host without protocol") << full() << GeneralInfoPanel::Host << "http://panel.example";
        QTest::newRow("host with protocol") << edit([](auto &g) { g.serverInfo.serverProtocol = QString("https"); })
                                            << GeneralInfoPanel::Host << "https://panel.example";
        QTest::newRow("url absent, protocol present") << edit([](auto &g) {
            g.serverInfo.url.reset();
            g.serverInfo.serverProtocol = QString("https");
        }) << GeneralInfoPanel::Host << "-";
        QTest::newRow("port") << full() << GeneralInfoPanel::HttpPort << "8080";
        QTest::newRow("port 0") << full() << GeneralInfoPanel::HttpsPort << "-";
        QTest::newRow("timezone") << full() << GeneralInfoPanel::Timezone << "Europe/Paris";
        // The mask has one bullet per character: "s3cretpw" has eight, so eight are expected.
        QTest::newRow("password masked") << full() << GeneralInfoPanel::Password << QString(8, QChar(0x2022));
        QTest::newRow("password absent") << edit([](auto &g) { g.userInfo.password.reset(); })
                                         << GeneralInfoPanel::Password << "-";
        QTest::newRow("no server time") << full() << GeneralInfoPanel::ServerTime << "-";
    }

    void rows()
    {
        QFETCH(xtreamcodes::GeneralInformation, info);
        QFETCH(GeneralInfoPanel::Row, row);
        QFETCH(QString, expected);
        GeneralInfoPanel panel;
        panel.info = info;
        panel.refresh();
        QCOMPARE(panel.valueText(row), expected);
    }

    void providerMessageIsPlainAndTrimmed()
    {
        GeneralInfoPanel panel;
        panel.info = full();
        panel.refresh();
        QVERIFY(!panel.providerMessageBox()->isHidden());
        // The two spaces at either end go, while the tags stay as literal characters.
        QCOMPARE(panel.providerMessage(), QString("Welcome <b>back</b>"));
        // Four spaces trim down to nothing, so a message that is set but blank hides the box
        // again.
        panel.info.userInfo.message = QStringLiteral("    ");
        panel.refresh();
        QVERIFY(panel.providerMessageBox()->isHidden());
    }

    void revealAndRefresh()
    {
        GeneralInfoPanel panel;
        panel.info = full();
        panel.refresh();
        QCOMPARE(panel.revealButton()->toolTip(), QString("Show password"));
        panel.revealButton()->click();
        QCOMPARE(panel.valueText(GeneralInfoPanel::Password), QString("s3cretpw"));
        QCOMPARE(panel.revealButton()->toolTip(), QString("Hide password"));

        // Another playlist: masked again and the button is off.
        panel.info.userInfo.password = QStringLiteral("other");
        // A refresh has to drop the revealed state, or the next playlist's password would appear
        // in plain text.
        panel.refresh();
        QVERIFY(!panel.revealButton()->isChecked());
        QCOMPARE(panel.valueText(GeneralInfoPanel::Password), QString(5, QChar(0x2022)));

        // The password is now present but empty: masked it shows a dash, revealed it shows the
        // empty string itself.
        panel.info.userInfo.password = QString();
        panel.refresh();
        QCOMPARE(panel.valueText(GeneralInfoPanel::Password), QString("-"));
        panel.revealButton()->click();
        QCOMPARE(panel.valueText(GeneralInfoPanel::Password), QString());
    }

    void m3uPresentation()
    {
        GeneralInfoPanel panel;
        panel.info = full();
        panel.refresh();
        // The info still holds the full account, so the dashes below come from the flag alone and
        // not from missing data.
        panel.xtream = false;
        panel.refresh();
        QCOMPARE(panel.valueText(GeneralInfoPanel::Status), QString("M3U playlist"));
        QCOMPARE(panel.valueText(GeneralInfoPanel::Password), QString("-"));
        QCOMPARE(panel.valueText(GeneralInfoPanel::Host), QString("-"));
        QVERIFY(panel.providerMessageBox()->isHidden());
        // Revealing must not bring back the password that info still carries.
        panel.revealButton()->click();
        QCOMPARE(panel.valueText(GeneralInfoPanel::Password), QString("-"));
    }

    void serverClockRunsOnlyWhileShown()
    {
        qint64 now = 1'000'000;
        GeneralInfoPanel panel;
        // The lambda captures now by reference, so adding to it moves the panel's time. It counts
        // milliseconds, and it is installed before the first refresh() so that the server time is
        // anchored to it.
        panel.setClock([&now] { return now; });
        const QDateTime base = QDateTime::fromSecsSinceEpoch(1700000000);
        panel.info = full();
        panel.info.serverInfo.timestampNow = base;
        panel.refresh();
        QCOMPARE(panel.valueText(GeneralInfoPanel::ServerTime), ovui::account::formatDateTime(base.toLocalTime()));
        QVERIFY(!panel.clockRunning()); // not visible yet
        panel.show();
        QVERIFY(panel.clockRunning());
        now += 65'000;
        // Runs one update by hand: 65'000 ms after the anchor, the row must read base plus 65
        // seconds.
        panel.tickForTest();
        QCOMPARE(panel.valueText(GeneralInfoPanel::ServerTime),
                 ovui::account::formatDateTime(base.addSecs(65).toLocalTime()));
        panel.hide();
        QVERIFY(!panel.clockRunning());
        // Time spent hidden still counts. After 65 and 10 seconds the row must read base plus 75,
        // not resume from where it stopped.
        now += 10'000;
        panel.show();
        QVERIFY(panel.clockRunning());
        panel.tickForTest();
        QCOMPARE(panel.valueText(GeneralInfoPanel::ServerTime),
                 ovui::account::formatDateTime(base.addSecs(75).toLocalTime()));
        // Losing the server time stops the clock even though the panel is still visible.
        panel.info.serverInfo.timestampNow.reset();
        panel.refresh();
        QVERIFY(!panel.clockRunning());
        QCOMPARE(panel.valueText(GeneralInfoPanel::ServerTime), QString("-"));
    }

    void screenshots()
    {
        QVERIFY(panelchecks::screenshotBothThemes(m_env, "generalinfopanel", [] {
            auto panel = std::make_unique<GeneralInfoPanel>();
            panel->info = full();
            panel->info.serverInfo.timestampNow = QDateTime::fromSecsSinceEpoch(1700000000);
            panel->refresh();
            // Sized after refresh(), so the height hint reflects the filled rows and the message.
            panel->resize(630, panel->sizeHint().height());
            return panel;
        }));
    }

private:
    orvanto::test::WidgetTestEnv m_env;
};

QTEST_MAIN(TestGeneralInfoPanel)
#include "tst_generalinfopanel.moc"
