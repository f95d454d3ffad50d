/*
 * Tests the connections settings of one playlist at three levels: what the panel shows, whether a
 * card's footer counts as clean or pending, and what lands in QSettings. A test usually stores
 * some keys, binds a panel with setPlaylist(), edits through the real controls and presses a
 * footer button, then reads the keys back directly or with loadConnection(). Stored keys have to
 * be written before the binding, since that is when the panel loads them. The cards share one
 * stored record but save separately, so several tests check that saving one leaves the edits of
 * another alone.
 */
#include "net/useragent.h"
#include "ovui/kit/button.h"
#include "ovui/kit/card.h"
#include "ovui/kit/gappedcombobox.h"
#include "ovui/kit/segmentedcontrol.h"
#include "ovui/kit/stepperfield.h"
#include "ovui/kit/textfield.h"
#include "ovui/settings/connectionspanel.h"
#include "settings/playlistsettings.h"
#include "support/logcapture.h"
#include "panelchecks.h"
#include "support/widgettestenv.h"
#include "theme/theme.h"
#include "xtreamcodes/records.h"

#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QTest>

using ovui::ConnectionsPanel;
using iptv::playlist_settings::ConnectionSettings;

// Lets ServerInfo be a column type in hostChoices_data(). The macro specialises a Qt template, so
// it has to stand at global scope, outside the unnamed namespace below.
Q_DECLARE_METATYPE(xtreamcodes::ServerInfo)

using namespace panelchecks;

namespace {

// The same identifier is spelled out in key() and in the expected log lines; changing it here
// alone would make stored() look at another playlist.
const QString kId = QStringLiteral("conn-1");

// Builds the full settings path, so key("ua_epg") gives orvanto/playlist/conn-1/connection/ua_epg.
QString key(const char *name) { return QStringLiteral("orvanto/playlist/conn-1/connection/%1").arg(name); }

// What a fresh settings object finds under the key; invalid when absent.
QVariant stored(const char *name) { return QSettings().value(key(name)); }

// A null host or a negative port leaves that field as ServerInfo creates it, so server(QString(),
// -1, -1) stands for a server that reports no address. An empty but non-null host would be
// assigned.
xtreamcodes::ServerInfo server(const QString &host, int port, int httpsPort)
{
    xtreamcodes::ServerInfo info;
    if (!host.isNull())
        info.url = host;
    if (port >= 0)
        info.port = port;
    if (httpsPort >= 0)
        info.httpsPort = httpsPort;
    return info;
}

// Joins label and data of each entry as "label = data", so that one list comparison covers the
// text, the stored value and the order of the choices.
QStringList comboItems(const QComboBox *combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i) + QStringLiteral(" = ") + combo->itemData(i).toString();
    return items;
}

} // namespace

class TestConnectionsPanel : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void hostChoices_data();
    void hostChoices();
    void userAgentsCard();
    void userAgentsAreOneHeaderLine_data();
    void userAgentsAreOneHeaderLine();
    void timeoutsCard();
    void cardSavesOnlyItsOwnFields();
    void restoreStreamingDefaults();
    void nonXtreamHidesStreaming();
    void emptyIdentifierDisables();
    void wheelOverUnfocusedHostCombo();
    void screenshots();

private:
    // With the default arguments the server's plain address equals the playlist's and is not
    // offered twice, while port 8443 adds a secure one. The list thus holds input_http, selected
    // when nothing is stored, and api_https, which other tests pick.
    void bindXtream(ConnectionsPanel &panel, const QString &url = QStringLiteral("http://panel.example:8080/get.php"),
                    const xtreamcodes::ServerInfo &info = server("panel.example", 8080, 8443));

    orvanto::test::WidgetTestEnv m_env;
};

void TestConnectionsPanel::initTestCase()
{
    m_env.resetSettings();
    QSettings().setValue("ui/theme", "light");
    theme::initialize();
}

// Runs before each function and each data row. Without it a host or agent saved by one case would
// be loaded by the next, as they all use kId.
void TestConnectionsPanel::init() { iptv::playlist_settings::removeConnection(kId); }

void TestConnectionsPanel::bindXtream(ConnectionsPanel &panel, const QString &url,
                                      const xtreamcodes::ServerInfo &info)
{
    panel.setPlaylist(kId, true, url, info);
}

void TestConnectionsPanel::hostChoices_data()
{
    QTest::addColumn<QString>("playlistUrl");
    QTest::addColumn<xtreamcodes::ServerInfo>("info");
    QTest::addColumn<QString>("storedHost"); // empty: nothing stored
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QVariant>("storedAfter");

    // The two playlist addresses differ in scheme and port, which decides whether the playlist's
    // own choice is input_https or input_http.
    const QString https8443 = QStringLiteral("https://panel.example:8443/get.php?username=u&password=p");
    const QString http8080 = QStringLiteral("http://panel.example:8080/get.php?username=u&password=p");
    const QStringList threeItems = {
        "https://panel.example:8443  ·  from playlist URL (HTTPS) = input_https",
        "http://panel.example:8080  ·  from server = api_http",
        "https://panel.example  ·  from server (HTTPS) = api_https"};

    QTest::newRow("https 8443 playlist, server on 8080 and 443")
        << https8443 << server("panel.example", 8080, 443) << QString() << threeItems << true << "input_https"
        << QVariant();
    // The server's http address on 8080 repeats the playlist's, so one entry remains, and a list
    // without a real choice is disabled.
    QTest::newRow("server equal to the playlist address")
        << http8080 << server("panel.example", 8080, -1) << QString()
        << QStringList{"http://panel.example:8080  ·  from playlist URL = input_http"} << false << "input_http"
        << QVariant();
    QTest::newRow("no server addresses") << http8080 << server(QString(), -1, -1) << QString()
                                         << QStringList{"http://panel.example:8080  ·  from playlist URL = input_http"}
                                         << false << "input_http" << QVariant();
    // With neither address usable the list still gets one placeholder entry, whose data is
    // input_http, so the current value is not empty.
    QTest::newRow("unparsable address, no server")
        << "not a url" << server(QString(), -1, -1) << QString()
        << QStringList{"(no endpoint available) = input_http"} << false << "input_http" << QVariant();
    // The older value "api" selects api_http on screen, but the key keeps "api": opening the panel
    // must not rewrite a value that can still be matched.
    QTest::newRow("api migrates to api_http, nothing written")
        << https8443 << server("panel.example", 8080, 443) << "api" << threeItems << true << "api_http"
        << QVariant("api");
    // "input" names no scheme; the https playlist address makes it input_https. With an http
    // address the choice would be input_http.
    QTest::newRow("input on https migrates to input_https, nothing written")
        << https8443 << server("panel.example", 8080, 443) << "input" << threeItems << true << "input_https"
        << QVariant("input");
    // The server gives no https port, so the stored api_https has no entry. The selection falls
    // back to the playlist's address, and here the key is rewritten. Port 80 is the http default
    // and is missing from the label.
    QTest::newRow("api_https no longer offered: input written back")
        << http8080 << server("cdn.example", 80, -1) << "api_https"
        << QStringList{"http://panel.example:8080  ·  from playlist URL = input_http",
                       "http://cdn.example  ·  from server = api_http"}
        << true << "input_http" << QVariant("input_http");
    // The playlist address cannot be parsed, so there is no input entry to fall back on and the
    // first entry, api_http, is taken. It is written back even though the list is disabled with
    // its single entry.
    QTest::newRow("input_https offered by no item: first item written back")
        << "not a url" << server("cdn.example", 8080, -1) << "input_https"
        << QStringList{"http://cdn.example:8080  ·  from server = api_http"} << false << "api_http"
        << QVariant("api_http");
}

void TestConnectionsPanel::hostChoices()
{
    QFETCH(QString, playlistUrl);
    QFETCH(xtreamcodes::ServerInfo, info);
    QFETCH(QString, storedHost);
    QFETCH(QStringList, items);
    QFETCH(bool, enabled);
    QFETCH(QString, selected);
    QFETCH(QVariant, storedAfter);

    // The key has to be there before setPlaylist(), which reads it and may replace it.
    if (!storedHost.isEmpty())
        QSettings().setValue(key("host_source"), storedHost);
    ConnectionsPanel panel;
    panel.setPlaylist(kId, true, playlistUrl, info);
    QCOMPARE(comboItems(panel.hostCombo()), items);
    QCOMPARE(panel.hostCombo()->isEnabled(), enabled);
    QCOMPARE(panel.hostCombo()->currentData().toString(), selected);
    // Read after binding and before any edit, so a difference from storedHost can only come from
    // the panel itself.
    QCOMPARE(stored("host_source"), storedAfter);
    // Neither a migrated nor a replaced host counts as an edit of the user, so Save stays off.
    QVERIFY(clean(panel.streamingFooter()));
    QVERIFY(!panel.streamingSection()->isHidden());
    // The icons: a lock for the secure choices, a server for the others.
    for (int i = 0; i < panel.hostCombo()->count(); ++i) {
        const bool secure = panel.hostCombo()->itemData(i).toString().endsWith("https") &&
                            panel.hostCombo()->itemText(i).startsWith("https");
        QCOMPARE(panel.hostCombo()->itemData(i, ovui::kTintedIconPathRole).toString(),
                 secure ? QString(":/icons/lock.svg") : QString(":/icons/server.svg"));
    }
}

void TestConnectionsPanel::userAgentsCard()
{
    QSettings().setValue(key("ua_epg"), "GuideAgent/1");
    ConnectionsPanel panel;
    bindXtream(panel);
    // Field 0 belongs to ua_xtream, field 1 to ua_epg and field 2 to ua_images; the order matters
    // for the checks below.
    ovui::TextField *epg = panel.userAgentField(1);
    QCOMPARE(epg->text(), QString("GuideAgent/1"));
    QCOMPARE(panel.userAgentField(0)->lineEdit()->placeholderText(), net::defaultUserAgent(net::Api));
    QCOMPARE(panel.userAgentField(2)->lineEdit()->placeholderText(), net::defaultUserAgent(net::Images));
    QCOMPARE(epg->lineEdit()->maxLength(), 500);
    QCOMPARE(epg->helperText(), QString("Leave empty to use the default."));
    QVERIFY(clean(panel.userAgentsFooter()));

    // Clearing the field is pending; typing it back by hand is clean again.
    QTest::keyClick(epg->lineEdit(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(epg->lineEdit(), Qt::Key_Backspace);
    QVERIFY(pending(panel.userAgentsFooter()));
    // The trailing space is ignored when the text is compared with the stored agent, so the card
    // is clean although the texts differ.
    QTest::keyClicks(epg->lineEdit(), "GuideAgent/1 ");
    QVERIFY(clean(panel.userAgentsFooter()));

    QTest::keyClick(epg->lineEdit(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(epg->lineEdit(), Qt::Key_Backspace);
    // The spaces at both ends are trimmed on saving: "Panel/2" is stored.
    QTest::keyClicks(panel.userAgentField(0)->lineEdit(), "  Panel/2  ");
    // The capture has to exist before the click, or the line logged by the save would be missed.
    const orvanto::test::LogCapture log;
    panel.userAgentsFooter().saveButton->click();
    QVERIFY(clean(panel.userAgentsFooter()));
    QCOMPARE(stored("ua_xtream"), QVariant("Panel/2"));
    QVERIFY(!QSettings().contains(key("ua_epg"))); // an empty agent removes the key
    QVERIFY(!QSettings().contains(key("ua_images")));
    QVERIFY(log.has("network", "user agents saved publicId=conn-1"));
    QCOMPARE(epg->lineEdit()->placeholderText(), net::defaultUserAgent(net::Epg));
}

// Control characters are taken out and nothing is put in their place, so the text on both sides
// closes up; ordinary spaces inside an agent stay.
void TestConnectionsPanel::userAgentsAreOneHeaderLine_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::newRow("plain") << "Agent/1.0 (X11)" << "Agent/1.0 (X11)";
    QTest::newRow("CR LF header injection") << "Agent/1\r\nX-Injected: yes" << "Agent/1X-Injected: yes";
    // The NUL is appended as a QChar because a C string literal converted to QString would end at
    // it.
    QTest::newRow("tab and NUL") << QString("A\tB") + QChar(0) + "C" << "ABC";
    QTest::newRow("DEL and a C1 control") << QString("A") + QChar(0x7f) + QChar(0x85) + "B" << "AB";
    // U+2028 breaks lines but is not in Unicode's control category, so a filter for control
    // characters alone would let it through.
    QTest::newRow("line separator") << QString("A") + QChar(0x2028) + "B" << "AB";
    // Nothing is left after cleaning, which equals the absent agent: the card stays clean and its
    // Save button disabled.
    QTest::newRow("only controls") << "\r\n\t" << "";
    QTest::newRow("letters beyond ASCII kept") << "Agenté/1 ☂" << "Agenté/1 ☂";
}

// Typed or pasted text never reaches the file with a line break, so a stored
// agent can never add a header line to a request.
void TestConnectionsPanel::userAgentsAreOneHeaderLine()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QCOMPARE(ConnectionsPanel::cleanUserAgent(typed), stored);

    ConnectionsPanel panel;
    bindXtream(panel);
    // setText() emits textChanged but not textEdited, the signal that typing sends, so the next
    // line emits it by hand. Key clicks would be a poor way to enter line breaks and NUL.
    panel.userAgentField(2)->lineEdit()->setText(typed);
    emit panel.userAgentField(2)->lineEdit()->textEdited(typed);
    QCOMPARE(panel.userAgentsFooter().saveButton->isEnabled(), !stored.isEmpty());
    // In the "only controls" row the button is disabled and the click does nothing; loading then
    // gives the empty agent, as expected.
    panel.userAgentsFooter().saveButton->click();
    QCOMPARE(iptv::playlist_settings::loadConnection(kId).uaImages, stored);
}

void TestConnectionsPanel::timeoutsCard()
{
    ConnectionsPanel panel;
    bindXtream(panel);
    // Steppers 0, 1 and 2 stand for xtream, epg and images. The value 0 means the built-in
    // timeout, which the text shows as "Default · 20 s" or "Default · 10 s".
    ovui::StepperField *api = panel.timeoutStepper(0);
    QCOMPARE(api->text(), QString("Default · 20 s"));
    QCOMPARE(panel.timeoutStepper(1)->text(), QString("Default · 20 s"));
    QCOMPARE(panel.timeoutStepper(2)->text(), QString("Default · 10 s"));
    QCOMPARE(api->maximum(), 300);
    // One step is 5 seconds: from 0 the field goes to "5 s", and a step back to 0 matches the
    // stored state again.
    api->plusButton()->click();
    QCOMPARE(api->text(), QString("5 s"));
    QVERIFY(pending(panel.timeoutsFooter()));
    api->minusButton()->click();
    QVERIFY(clean(panel.timeoutsFooter()));
    for (int i = 0; i < 70; ++i)
        panel.timeoutStepper(2)->plusButton()->click();
    // Seventy steps of 5 would make 350, but the stepper stops at its maximum of 300.
    QCOMPARE(panel.timeoutStepper(2)->value(), 300);

    const orvanto::test::LogCapture log;
    panel.timeoutsFooter().saveButton->click();
    QCOMPARE(stored("timeout_images"), QVariant(300));
    QVERIFY(!QSettings().contains(key("timeout_xtream"))); // 0 is the built-in default
    QVERIFY(log.has("network", "connection timeouts saved publicId=conn-1 xtream=0 epg=0 images=300"));

    // Restore only sets the controls to 0. The stored 300 now differs from them, so the card turns
    // pending and waits for Save.
    panel.timeoutsFooter().restoreButton->click();
    QCOMPARE(panel.timeoutStepper(2)->value(), 0);
    QVERIFY(pending(panel.timeoutsFooter()));
    QCOMPARE(stored("timeout_images"), QVariant(300)); // nothing until Save
    QVERIFY(log.has("network", "connection timeouts reset pending save"));
}

// Editing the format and the agents, then saving only the agents, stores the
// old format with the new agents; the streaming card stays pending.
void TestConnectionsPanel::cardSavesOnlyItsOwnFields()
{
    // The test changes this agent through no control; it is here to show that saving a card does
    // not drop the rest of the record.
    QSettings().setValue(key("ua_player"), "PlayerAgent");
    ConnectionsPanel panel;
    bindXtream(panel);
    choose(panel.formatControl(), "m3u8");
    QVERIFY(pending(panel.streamingFooter()));
    // The host belongs to the streaming card like the format, so it too must stay out of the save
    // of the agents.
    panel.hostCombo()->setCurrentIndex(panel.hostCombo()->findData("api_https"));
    QTest::keyClicks(panel.userAgentField(0)->lineEdit(), "New/1");
    panel.timeoutStepper(1)->plusButton()->click();

    panel.userAgentsFooter().saveButton->click();
    const ConnectionSettings afterAgents = iptv::playlist_settings::loadConnection(kId);
    QCOMPARE(afterAgents.uaXtream, QString("New/1"));
    QCOMPARE(afterAgents.streamFormat, QString("ts"));
    // The list shows api_https at this point, yet the record gets the host that was loaded.
    QCOMPARE(afterAgents.hostSource, QString("input_http"));
    QCOMPARE(afterAgents.timeoutEpg, 0);
    QCOMPARE(afterAgents.uaPlayer, QString("PlayerAgent")); // written back as loaded
    QVERIFY(pending(panel.streamingFooter()));
    QVERIFY(pending(panel.timeoutsFooter()));
    QVERIFY(clean(panel.userAgentsFooter()));

    const orvanto::test::LogCapture log;
    // The second save must build on the first: "New/1" stays in the record, while the timeout, now
    // at 5 on screen, is still stored as 0.
    panel.streamingFooter().saveButton->click();
    const ConnectionSettings afterStreaming = iptv::playlist_settings::loadConnection(kId);
    QCOMPARE(afterStreaming.streamFormat, QString("m3u8"));
    QCOMPARE(afterStreaming.hostSource, QString("api_https"));
    QCOMPARE(afterStreaming.uaXtream, QString("New/1"));
    QCOMPARE(afterStreaming.timeoutEpg, 0);
    QVERIFY(log.has("network", "streaming settings saved publicId=conn-1 format=m3u8 host=api_https"));
    QVERIFY(clean(panel.streamingFooter()));
    QVERIFY(pending(panel.timeoutsFooter()));

    // Undoing by hand makes a card clean again.
    panel.timeoutStepper(1)->minusButton()->click();
    // The stepper is back from 5 to 0, the stored value, so the card is clean without a save.
    QVERIFY(clean(panel.timeoutsFooter()));
}

void TestConnectionsPanel::restoreStreamingDefaults()
{
    // Both values differ from the defaults and both can be shown: the bound server has an https
    // port, so api_https is offered and not replaced on loading.
    QSettings().setValue(key("host_source"), "api_https");
    QSettings().setValue(key("stream_format"), "compat");
    ConnectionsPanel panel;
    bindXtream(panel);
    QCOMPARE(panel.hostCombo()->currentData().toString(), QString("api_https"));
    QVERIFY(clean(panel.streamingFooter()));
    const orvanto::test::LogCapture log;
    panel.streamingFooter().restoreButton->click();
    // The default host is the playlist's own address, here input_http, and not the value stored
    // before.
    QCOMPARE(panel.hostCombo()->currentData().toString(), QString("input_http"));
    QCOMPARE(panel.formatControl()->currentValue().toString(), QString("ts"));
    QVERIFY(pending(panel.streamingFooter()));
    QCOMPARE(stored("host_source"), QVariant("api_https"));
    QCOMPARE(stored("stream_format"), QVariant("compat"));
    QVERIFY(log.has("network", "streaming settings reset pending save"));
}

void TestConnectionsPanel::nonXtreamHidesStreaming()
{
    QSettings().setValue(key("timeout_epg"), 45);
    ConnectionsPanel panel;
    panel.setPlaylist(kId, false, "http://lists.example/list.m3u", {});
    QVERIFY(panel.streamingSection()->isHidden());
    QCOMPARE(panel.timeoutStepper(1)->value(), 45);
    QTest::keyClicks(panel.userAgentField(2)->lineEdit(), "Img/1");
    // host_source did not exist before this click. Saving the agents creates it with the plain
    // "input", since a playlist without host choices has nothing to resolve it against.
    panel.userAgentsFooter().saveButton->click();
    QCOMPARE(stored("ua_images"), QVariant("Img/1"));
    QCOMPARE(stored("timeout_epg"), QVariant(45));
    QCOMPARE(stored("host_source"), QVariant("input")); // the default, untouched
}

void TestConnectionsPanel::emptyIdentifierDisables()
{
    ConnectionsPanel panel;
    bindXtream(panel);
    // Binding a real playlist first makes this a change from a usable panel to one without an
    // identifier, not just a panel that was never bound.
    panel.setPlaylist(QString(), true, {}, {});
    QVERIFY(!panel.isEnabled());
    // 30 differs from the default 0 and would make a bound card pending; without an identifier
    // there is nothing to save to, so the footer stays clean.
    panel.timeoutStepper(0)->setValue(30);
    QVERIFY(clean(panel.timeoutsFooter()));
}

void TestConnectionsPanel::wheelOverUnfocusedHostCombo()
{
    ConnectionsPanel panel;
    bindXtream(panel);
    ovui::GappedComboBox *combo = panel.hostCombo();
    // StrongFocus takes focus by click and Tab but, unlike WheelFocus, not by the wheel.
    QCOMPARE(combo->focusPolicy(), Qt::StrongFocus);
    // An angle delta of -120 is one notch down, which would take a plain combo box from entry 0 to
    // entry 1. The list has two entries, so such a move would show.
    QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    // An event that is not accepted goes on to the parent, which lets a surrounding scroll area
    // scroll when the pointer passes over the list.
    QVERIFY(!QCoreApplication::sendEvent(combo, &wheel) || !wheel.isAccepted());
    QCOMPARE(combo->currentIndex(), 0);
    QVERIFY(!wheel.isAccepted());
}

void TestConnectionsPanel::screenshots()
{
    QSettings().setValue(key("ua_xtream"), "Provider-Agent/3.1");
    for (const QString &mode : {QStringLiteral("light"), QStringLiteral("dark")}) {
        theme::setThemeKey(mode);
        QScrollArea area;
        area.setWidgetResizable(true);
        // setWidget() takes ownership, so the panel is deleted with the scroll area at the end of
        // each round.
        auto *panel = new ConnectionsPanel;
        area.setWidget(panel);
        // These addresses give all three host choices, as in the first row of hostChoices_data(),
        // so the list is shown enabled.
        bindXtream(*panel, "https://panel.example:8443/get.php", server("panel.example", 8080, 443));
        area.resize(760, panel->sizeHint().height() + 4);
        area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        QVERIFY(settle(&area));
        m_env.saveScreenshot(&area, "connections-clean-" + mode);
        choose(panel->formatControl(), "compat");
        panel->timeoutStepper(0)->plusButton()->click();
        QVERIFY(settle(&area));
        m_env.saveScreenshot(&area, "connections-pending-" + mode);
        iptv::playlist_settings::removeConnection(kId);
        // removeConnection() has dropped the agent as well, so it is stored again for the next
        // theme.
        QSettings().setValue(key("ua_xtream"), "Provider-Agent/3.1");
    }
    theme::setThemeKey("light");
}

QTEST_MAIN(TestConnectionsPanel)
#include "tst_connectionspanel.moc"
