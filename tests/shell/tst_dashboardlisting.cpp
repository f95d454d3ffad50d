/*
 * Checks how the dashboard page shows the result of a playlist listing: cards, the empty view, the
 * error screens with their retry paths, the offline copy and the startup logo. Tests set the local
 * account service to serve, fail or drop connections, trigger a listing and compare the page with
 * the signals, log lines and request counts that result. Failover tests also need local DNS and
 * DoH servers that publish the API server list, and are skipped without them. Later tests set the
 * carousel's fill budget to zero so that cards arrive over several event loop turns, then
 * interrupt that fill. Theme and offline mode are process-wide, so changes to them can reach the
 * next test.
 */
#include "dashboardfixture.h"

#include "i18n/i18n.h"
#include "ovui/kit/button.h"
#include "ovui/kit/emptystate.h"
#include "ovui/kit/iconbutton.h"
#include "ovui/kit/text.h"
#include "settings/playlistsettings.h"
#include "shell/playlistcard.h"
#include "shell/playlistcarousel.h"
#include "support/dnstestserver.h"
#include "support/dohtestserver.h"
#include "support/logcapture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QPushButton>

using namespace orvanto::test;

namespace {

// The one name used for both lookups: the endpoint config asks for it and publish() answers under
// it, so the two must stay equal.
const QString kName = QStringLiteral("apiconfig.orvanto.test");

// Builds n distinct playlists, "Panel 1" with user u1 up to "Panel n" with user un, in that order;
// 0 gives an empty list. Tests rely on the numbering to recognise cards by name.
QList<QJsonObject> panelPlaylists(int n)
{
    QList<QJsonObject> out;
    for (int i = 1; i <= n; ++i)
        out << panelPlaylist(QStringLiteral("Panel %1").arg(i),
                             QStringLiteral("http://panel.test/get.php?username=u%1&password=p").arg(i));
    return out;
}

} // namespace

class TestDashboardListing : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void listedPlaylists_data();
    void listedPlaylists();
    void firstListShownOnce();
    void apiSupportResolvedFromSettings();
    void failures_data();
    void failures();
    void retryAfterMaintenanceStaysOnServer();
    void retryAfterUnreachableRunsFailover();
    void failedFailoverShowsUnreachableAgain();
    void continueOfflineEnteredAndLeft();
    void offlineCopyThatLoadsEmpty();
    void continueOfflineRightAfterAnAnswer();
    void languageChangeKeepsMaintenanceScreen();
    void startupLogoFadesIntoLoading();
    void cardsComeOverTurns();
    void cardCostsMadeBeforeTheAnswer();
    void secondAnswerMidFillReplaces();
    void pageDeletedMidFill();
    void screenshots_data();
    void screenshots();

private:
    // Publishes the servers as the failover's TXT (and DoH) answer.
    void publish(const QList<LocalAccountService *> &servers);

    DashboardFixture m_fx;
    DnsTestServer m_dns;
    DohTestServer m_doh;
    // False skips only the tests that need a failover answer; the others run without DNS.
    bool m_dnsReady = false;
};

void TestDashboardListing::initTestCase()
{
    if (!m_fx.ready())
        QSKIP(qPrintable(m_fx.why()));
    // The DoH server is started only if the DNS server came up; failover needs both.
    m_dnsReady = m_dns.start() && m_doh.start();
    if (m_dnsReady) {
        // Starts from the current config and replaces three fields, so the other settings keep
        // their values.
        net::EndpointConfig c = net::endpointConfig();
        c.txtName = kName;
        c.dnsServer = m_dns.address().toString();
        c.dohUrl = m_doh.requestUrl(kName).toString();
        net::setEndpointConfig(c);
    }
}

// Both channels get the same bytes, for one server {"api_servers":[{"host":"...","id":1}]}, with
// ids counted from 1. An empty list publishes an empty array.
void TestDashboardListing::publish(const QList<LocalAccountService *> &servers)
{
    QJsonArray list;
    for (int i = 0; i < servers.size(); ++i)
        list.append(QJsonObject{{"id", i + 1}, {"host", servers.at(i)->baseUrl()}});
    const QByteArray config = QJsonDocument(QJsonObject{{"api_servers", list}}).toJson(QJsonDocument::Compact);
    // Failover tests leave the servers refusing lookups, so the DNS mode and the fixed DoH
    // response are reset before the new texts are set.
    m_dns.setMode(DnsTestServer::Mode::Answer);
    m_dns.setText(kName, config);
    m_doh.setResponse(std::nullopt);
    m_doh.setTexts(kName, {config});
}

void TestDashboardListing::listedPlaylists_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("countText");
    // The empty text is not compared with anything: with no playlists the test expects an
    // untouched count label instead.
    QTest::newRow("none") << 0 << "";
    QTest::newRow("one") << 1 << "You have 1 playlist in total.";
    QTest::newRow("two") << 2 << "You have 2 playlists in total.";
}

void TestDashboardListing::listedPlaylists()
{
    QFETCH(int, count);
    QFETCH(QString, countText);
    m_fx.start(panelPlaylists(count));
    DashboardPage *page = m_fx.page.get();
    // The log capture and the spies come before list(), because the lines and signals they look
    // for are produced during it.
    LogCapture log;
    QSignalSpy empty(page, &DashboardPage::playlistListEmptyDetected);
    QSignalSpy first(page, &DashboardPage::firstPlaylistsShown);
    QVERIFY(m_fx.list());

    QCOMPARE(page->playlists().size(), count);
    QCOMPARE(page->carousel()->cards().size(), count);
    QCOMPARE(page->emptyView()->isVisible(), count == 0);
    QCOMPARE(page->listView()->isVisible(), count > 0);
    QVERIFY(page->addButton()->isVisible());
    // Exactly one of the two signals fires for a first answer: the empty one for 0 playlists, the
    // shown one for 1 or 2.
    QCOMPARE(empty.count(), count == 0 ? 1 : 0);
    QCOMPARE(first.count(), count > 0 ? 1 : 0);
    QCOMPARE(log.has("playlists", "playlist list empty"), count == 0);
    QVERIFY(log.has("playlists", QStringLiteral("loaded count=%1").arg(count)));
    if (count == 0) {
        // Online, the empty view points at the add button.
        QVERIFY(page->beacon()->isVisible());
        QVERIFY(page->beacon()->isPulsing());
        QVERIFY(page->arrow()->isVisible());
        QCOMPARE(page->countLabel()->text(), QString()); // not touched
    } else {
        QCOMPARE(page->countLabel()->text(), countText);
        QVERIFY(!page->beacon()->isVisible());
    }
    // The offline copy holds the list, also when empty (the copy is written
    // on the pool; a read waits for it).
    QVERIFY(app::OfflineMode::hasCachedPlaylists());
    QCOMPARE(app::OfflineMode::loadCachedPlaylists().size(), count);
    // The add button sits 32 px from the content's bottom-right corner.
    const QWidget *content = page->addButton()->parentWidget();
    // QRect::bottomRight() is the last pixel inside, one less than the edge, so both sides add 1
    // and the button adds the 32 px gap: 33 in all. In an 800x600 content the button ends at pixel
    // (767, 567), and 767 + 33 = 800 = 799 + 1.
    QCOMPARE(page->addButton()->geometry().bottomRight() + QPoint(33, 33), content->rect().bottomRight() + QPoint(1, 1));
}

void TestDashboardListing::firstListShownOnce()
{
    m_fx.start(panelPlaylists(2));
    QSignalSpy first(m_fx.page.get(), &DashboardPage::firstPlaylistsShown);
    QVERIFY(m_fx.list());
    // The card pointers are kept to show that a refresh reuses the widgets instead of building new
    // ones.
    const QList<ovui::PlaylistCard *> cards = m_fx.page->carousel()->cards();
    m_fx.page->listRefreshButton()->click();
    QVERIFY(m_fx.page->listRefreshButton()->isSpinning());
    QTRY_VERIFY(!m_fx.page->listRefreshButton()->isSpinning());
    // Still 1 after the second answer: the signal belongs to the first list of a page, not to each
    // listing.
    QCOMPARE(first.count(), 1);
    QCOMPARE(m_fx.page->carousel()->cards(), cards); // the same cards, refreshed
}

void TestDashboardListing::apiSupportResolvedFromSettings()
{
    m_fx.start(panelPlaylists(1));
    QVERIFY(m_fx.list());
    const QString publicId = m_fx.page->playlists().first().publicId;
    QVERIFY(!publicId.isEmpty());
    QVERIFY(m_fx.page->playlists().first().apiSupport);
    // The first sight of a playlist stores its flag (off the answer's turn).
    const QString key = QStringLiteral("orvanto/playlist/%1/mode/api_support").arg(publicId);
    // Polled because the flag is written in a later turn than the answer.
    QTRY_VERIFY(QSettings().contains(key));
    QCOMPARE(QSettings().value(key).toBool(), true);
    // The service's data stays the same, so the false seen after the next listing can only come
    // from the stored setting, which wins over what the page worked out at first.
    iptv::playlist_settings::setApiSupport(publicId, false);
    QVERIFY(m_fx.list());
    QVERIFY(!m_fx.page->playlists().first().apiSupport);
    QCOMPARE(m_fx.page->carousel()->cards().first()->playlist().apiSupport, false);
}

void TestDashboardListing::failures_data()
{
    QTest::addColumn<QString>("cause");
    QTest::addColumn<bool>("withCopy");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text"); // "*": the service's user message
    QTest::addColumn<bool>("retry");
    const QStringList causes{"maintenance", "unreachable", "server error", "backend error"};
    // Four causes, each without and with an offline copy, make eight rows. addRow() formats its
    // name like printf, giving for example "maintenance, with copy".
    for (bool copy : {false, true}) {
        const char *with = copy ? "with copy" : "without copy";
        QTest::addRow("maintenance, %s", with)
            << "maintenance" << copy << "Under maintenance"
            << "The service is briefly down for maintenance. Please try again shortly." << true;
        QTest::addRow("unreachable, %s", with)
            << "unreachable" << copy << "Couldn't reach the server" << "Check your connection and try again." << true;
        QTest::addRow("server error, %s", with) << "server error" << copy << "Something went wrong on the server"
                                                << "Please try again in a moment." << true;
        // The one cause that cannot be retried. Its text comes from the error itself, so the "*"
        // is replaced at run time by the user message.
        QTest::addRow("backend error, %s", with) << "backend error" << copy << "Couldn't load your playlists" << "*"
                                                 << false;
    }
}

void TestDashboardListing::failures()
{
    QFETCH(QString, cause);
    QFETCH(bool, withCopy);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(bool, retry);
    m_fx.start(panelPlaylists(1));
    // A successful listing is what writes the offline copy; without this step the test expects
    // none to exist.
    if (withCopy)
        QVERIFY(m_fx.list());
    DashboardPage *page = m_fx.page.get();
    // The causes act at different levels: two are modes of the service, "unreachable" closes the
    // connection before any status line, and the last replaces the access token so that the
    // session is not accepted.
    if (cause == "maintenance")
        m_fx.account.service.setMode(AccountServiceMode::Maintenance);
    else if (cause == "unreachable")
        m_fx.account.service.setFault(HttpFault::CloseBeforeStatus);
    else if (cause == "server error")
        m_fx.account.service.setMode(AccountServiceMode::ServerError);
    else
        m_fx.api->setAccessToken(QStringLiteral("not-a-session"));
    QSignalSpy failed(m_fx.api.get(), &ApiClient::playlistsFailed);
    LogCapture log;
    m_fx.api->listPlaylists();
    QVERIFY(failed.wait(15000));
    // The error carried by the signal supplies the expected text for the "*" row.
    const auto err = failed.at(0).at(0).value<ApiClient::Error>();
    QVERIFY(page->errorView()->isVisible());
    QVERIFY(!page->listView()->isVisible());
    QVERIFY(!page->addButton()->isVisible());
    QCOMPARE(page->errorTitle()->text(), title);
    QCOMPARE(page->errorText()->text(), text == "*" ? err.userMessage() : text);
    // Plain text keeps characters of a service message from being read as markup.
    QCOMPARE(page->errorText()->textFormat(), Qt::PlainText);
    QCOMPARE(page->retryButton()->isVisible(), retry);
    // "Continue offline" needs both a retryable error and a saved copy, so it shows in three of
    // the eight rows: maintenance, unreachable and server error, each with a copy.
    QCOMPARE(page->offlineButton()->isVisible(), retry && withCopy);
    QVERIFY(log.warned("playlists", QStringLiteral("load failed retryable=%1").arg(retry ? "true" : "false")));
    // A failure never touches the copy.
    QCOMPARE(app::OfflineMode::loadCachedPlaylists().size(), withCopy ? 1 : 0);
}

void TestDashboardListing::retryAfterMaintenanceStaysOnServer()
{
    m_fx.start(panelPlaylists(1));
    DashboardPage *page = m_fx.page.get();
    m_fx.account.service.setMode(AccountServiceMode::Maintenance);
    // list() returns true here although the listing fails: it tells that an answer was handled,
    // not that playlists came.
    QVERIFY(m_fx.list());
    QCOMPARE(page->errorTitle()->text(), QStringLiteral("Under maintenance"));
    // Twice: every "Try again" after maintenance repeats on the same server.
    for (int round = 0; round < 2; ++round) {
        // Read anew each round, so that each press is measured alone: one account request and one
        // listing more.
        const int probes = m_fx.requestsTo("/v1/app/version");
        const int me = m_fx.requestsTo("/v1/account/me");
        const int lists = m_fx.requestsTo("/v1/playlists");
        QSignalSpy loading(page, &DashboardPage::loadingStarted);
        QSignalSpy failed(m_fx.api.get(), &ApiClient::playlistsFailed);
        LogCapture log;
        page->retryButton()->click();
        // Checked straight after the click, so the page has to switch to loading within the press
        // itself, before any answer.
        QCOMPARE(loading.count(), 1);
        QVERIFY(page->loadingView()->isVisible());
        QVERIFY(failed.wait(10000));
        QVERIFY(log.has("playlists", "retry maintenance same server"));
        QCOMPARE(m_fx.requestsTo("/v1/account/me"), me + 1);
        QCOMPARE(m_fx.requestsTo("/v1/playlists"), lists + 1);
        QCOMPARE(m_fx.requestsTo("/v1/app/version"), probes); // no failover probe
    }
    // The same button leads back to the list once the server serves again.
    m_fx.account.service.setMode(AccountServiceMode::Serving);
    QSignalSpy listed(m_fx.api.get(), &ApiClient::playlistsListed);
    page->retryButton()->click();
    QVERIFY(listed.wait(10000));
    QVERIFY(page->listView()->isVisible());
}

void TestDashboardListing::retryAfterUnreachableRunsFailover()
{
    if (!m_dnsReady)
        QSKIP("no DNS stand-in (port 53 needs root)");
    m_fx.start(panelPlaylists(2));
    DashboardPage *page = m_fx.page.get();
    // The published list names the same server, so a failover that works ends where the page
    // started.
    publish({&m_fx.account.service});
    m_fx.account.service.setFault(HttpFault::CloseBeforeStatus);
    QVERIFY(m_fx.list());
    QCOMPARE(page->errorTitle()->text(), QStringLiteral("Couldn't reach the server"));
    // Lifted before the press, since the failover can succeed only if the published server
    // answers.
    m_fx.account.service.setFault(HttpFault::None);
    const int lists = m_fx.requestsTo("/v1/playlists");
    LogCapture log;
    QSignalSpy ready(m_fx.api.get(), &ApiClient::failoverReady);
    QSignalSpy listed(m_fx.api.get(), &ApiClient::playlistsListed);
    page->retryButton()->click();
    QVERIFY(log.has("playlists", "retry running failover"));
    QVERIFY(listed.wait(15000));
    // One press gives one failover answer and, from that, a single listing.
    QCOMPARE(ready.count(), 1);
    QVERIFY(log.has("playlists", "failover complete ok=true"));
    QVERIFY(page->listView()->isVisible());
    QCOMPARE(m_fx.requestsTo("/v1/playlists"), lists + 1);
    // The press's handler is spent: a later failover answer sends nothing.
    emit m_fx.api->failoverReady(true);
    QCOMPARE(m_fx.requestsTo("/v1/playlists"), lists + 1);
    QVERIFY(!listed.wait(300)); // and none arrives later
}

void TestDashboardListing::failedFailoverShowsUnreachableAgain()
{
    if (!m_dnsReady)
        QSKIP("no DNS stand-in (port 53 needs root)");
    m_fx.start(panelPlaylists(1));
    DashboardPage *page = m_fx.page.get();
    // Puts the page into the unreachable state directly, without a failed request, so that the
    // retry button takes the failover path.
    page->showUnreachableError();
    // Both channels have to fail, as an answer from either one could still supply a server: DNS
    // reports a name error and DoH a 404.
    m_dns.setMode(DnsTestServer::Mode::NameError);
    m_doh.setResponse(HttpResponse::withStatus(404));
    // The second round shows that a failed failover leaves the page able to run another one from
    // the same button.
    for (int round = 0; round < 2; ++round) {
        QSignalSpy ready(m_fx.api.get(), &ApiClient::failoverReady);
        LogCapture log;
        page->retryButton()->click();
        QVERIFY(ready.wait(15000));
        QVERIFY(log.has("playlists", "failover complete ok=false"));
        QVERIFY(log.warned("playlists", "backend unreachable showing error screen"));
        QVERIFY(page->errorView()->isVisible());
        QCOMPARE(page->errorTitle()->text(), QStringLiteral("Couldn't reach the server"));
        QVERIFY(page->retryButton()->isVisible());
    }
}

void TestDashboardListing::continueOfflineEnteredAndLeft()
{
    m_fx.start(panelPlaylists(2));
    DashboardPage *page = m_fx.page.get();
    QVERIFY(m_fx.list()); // writes the copy
    m_fx.account.service.setFault(HttpFault::CloseBeforeStatus);
    QVERIFY(m_fx.list());
    QVERIFY(page->offlineButton()->isVisible());
    QSignalSpy changed(app::OfflineMode::instance(), &app::OfflineMode::changed);
    page->offlineButton()->click();
    // Offline mode switches within the click, once; the view below is checked without waiting too.
    QCOMPARE(changed.count(), 1);
    QVERIFY(app::OfflineMode::instance()->isEnabled());
    QVERIFY(page->listView()->isVisible());
    QCOMPARE(page->carousel()->cards().size(), 2);
    QVERIFY(!page->addButton()->isVisible());
    // Both refresh buttons are disabled and the add button hidden, since these actions need the
    // service.
    QVERIFY(!page->listRefreshButton()->isEnabled());
    QVERIFY(!page->emptyRefreshButton()->isEnabled());
    QCOMPARE(page->subtitle()->text(), QStringLiteral("Offline mode. Showing your saved playlists from cache."));
    QCOMPARE(page->subtitle()->tone(), ovui::Text::Warning);

    // The next successful listing leaves offline mode.
    m_fx.account.service.setFault(HttpFault::None);
    LogCapture log;
    // The listing succeeds while offline mode is on, and that success is what turns it off and
    // brings back subtitle, add button and refresh.
    QVERIFY(m_fx.list());
    QVERIFY(!app::OfflineMode::instance()->isEnabled());
    QVERIFY(log.has("app", "offline mode exited"));
    QCOMPARE(page->subtitle()->text(), QStringLiteral("Manage and switch between your saved sources."));
    QCOMPARE(page->subtitle()->tone(), ovui::Text::Muted);
    QVERIFY(page->addButton()->isVisible());
    QVERIFY(page->listRefreshButton()->isEnabled());
}

void TestDashboardListing::offlineCopyThatLoadsEmpty()
{
    m_fx.start();
    // An empty list is saved as well and counts as a copy, so the offline button is offered for
    // it.
    QVERIFY(m_fx.list()); // an empty copy
    DashboardPage *page = m_fx.page.get();
    page->showUnreachableError();
    QVERIFY(page->offlineButton()->isVisible());
    page->offlineButton()->click();
    QVERIFY(page->emptyView()->isVisible());
    QVERIFY(!page->beacon()->isVisible()); // no pointing at a button that is gone
    QVERIFY(!page->addButton()->isVisible());
    QVERIFY(!page->emptyRefreshButton()->isEnabled());
}

// The next fetch fails right after an answer whose copy was handed to the
// pool: "Continue offline" shows that newest list, not the one before.
void TestDashboardListing::continueOfflineRightAfterAnAnswer()
{
    m_fx.start(panelPlaylists(2));
    DashboardPage *page = m_fx.page.get();
    QVERIFY(m_fx.list());
    QCOMPARE(app::OfflineMode::loadCachedPlaylists().size(), 2);
    // Added on the service only; the page and its copy still hold two playlists until the next
    // listing.
    m_fx.account.service.addPlaylist(m_fx.userId, panelPlaylist("Panel 3", "http://panel.test/get.php?username=u3"));
    QVERIFY(m_fx.list());
    QCOMPARE(page->carousel()->cards().size(), 3);
    // The copy is not read between the answer and this fault. Reading waits for the pending write,
    // which would hide the very case tested here.
    m_fx.account.service.setFault(HttpFault::CloseBeforeStatus);
    QVERIFY(m_fx.list());
    QVERIFY(page->errorView()->isVisible());
    QVERIFY(page->offlineButton()->isVisible());
    page->offlineButton()->click();
    QVERIFY(app::OfflineMode::instance()->isEnabled());
    // The offline list may be filled over several turns too, so the names are read only once the
    // fill has ended.
    QVERIFY(QTest::qWaitFor([page] { return !page->carousel()->isFilling(); }, 10000));
    QStringList names;
    for (const ovui::PlaylistCard *card : page->carousel()->cards())
        names << card->playlist().name;
    QCOMPARE(names, (QStringList{"Panel 1", "Panel 2", "Panel 3"}));
    QCOMPARE(app::OfflineMode::loadCachedPlaylists().size(), 3);
    m_fx.account.service.setFault(HttpFault::None);
}

void TestDashboardListing::languageChangeKeepsMaintenanceScreen()
{
    m_fx.start();
    DashboardPage *page = m_fx.page.get();
    page->showMaintenanceError();
    // Only the signal is sent, the language stays the same. The page sets its texts again and must
    // remember which error it shows, or the maintenance text would turn into another one.
    emit i18n::LanguageNotifier::instance()->languageChanged();
    QCOMPARE(page->errorTitle()->text(), QStringLiteral("Under maintenance"));
    QCOMPARE(page->errorText()->text(),
             QStringLiteral("The service is briefly down for maintenance. Please try again shortly."));
    QVERIFY(page->retryButton()->isVisible());
}

// The answer shows the list with its first card in the same turn; the
// others follow, and once the fill ends every card is there and clickable.
void TestDashboardListing::cardsComeOverTurns()
{
    m_fx.start(panelPlaylists(12));
    DashboardPage *page = m_fx.page.get();
    // With no time budget a turn stops after one card, which spreads 12 cards over many turns
    // however fast the machine is.
    page->carousel()->setFillBudgetNs(0);
    // Both flags are recorded inside the answer's turn and checked later, because the fill is over
    // by the time list() returns.
    bool firstCardWithAnswer = false;
    bool stillFilling = false;
    connect(m_fx.api.get(), &ApiClient::playlistsListed, page, [&] {
        // Runs after the page's own handler, in the answer's turn.
        const QList<ovui::PlaylistCard *> cards = page->carousel()->cards();
        firstCardWithAnswer = page->listView()->isVisible() && cards.size() == 1 && cards.first()->isVisible();
        stillFilling = page->carousel()->isFilling();
    });
    QVERIFY(m_fx.list());
    QVERIFY(firstCardWithAnswer);
    QVERIFY(stillFilling);
    // The label counts the whole list, not the cards built so far.
    QCOMPARE(page->countLabel()->text(), QStringLiteral("You have 12 playlists in total."));
    const QList<ovui::PlaylistCard *> cards = page->carousel()->cards();
    QCOMPARE(cards.size(), 12);
    for (int i = 0; i < 12; ++i) {
        QCOMPARE(cards.at(i)->playlist().name, QStringLiteral("Panel %1").arg(i + 1));
        QVERIFY(cards.at(i)->isVisible());
        QVERIFY(cards.at(i)->isEnabled());
    }
}

// The page makes what the process's first card would make (the shared
// shadows for the current theme) in turns of its own while no list is there;
// the answer's card then renders none.
void TestDashboardListing::cardCostsMadeBeforeTheAnswer()
{
    m_fx.start(panelPlaylists(3));
    DashboardPage *page = m_fx.page.get();
    // Whichever theme is active, the other one is chosen, so the switch is a real change.
    const QString other = theme::palette().key == "dark" ? "light" : "dark";
    const int before = ovui::PlaylistCard::sharedShadowRenders();
    theme::setThemeKey(other); // the shadows made so far no longer fit
    // One theme change costs two shared renders. They happen in later turns, hence the polling,
    // and with no card present, as the next check shows.
    QTRY_COMPARE(ovui::PlaylistCard::sharedShadowRenders(), before + 2);
    QVERIFY(page->carousel()->cards().isEmpty());
    // Starts at -1 so that a handler that never ran cannot pass for the expected 0.
    int inAnswer = -1;
    connect(m_fx.api.get(), &ApiClient::playlistsListed, page, [&] {
        inAnswer = ovui::PlaylistCard::sharedShadowRenders() - (before + 2);
        QCOMPARE(page->carousel()->cards().size(), 1);
    });
    QVERIFY(m_fx.list());
    QCOMPARE(inAnswer, 0);
    // The remaining cards, built after the answer's turn, reuse the same two renders.
    QCOMPARE(ovui::PlaylistCard::sharedShadowRenders(), before + 2);
    // The theme is process-wide and is put back for the tests that follow.
    theme::setThemeKey("light");
}

// A second answer while the first is still being built: only the second
// list's cards are left, each once.
void TestDashboardListing::secondAnswerMidFillReplaces()
{
    m_fx.start(panelPlaylists(12));
    DashboardPage *page = m_fx.page.get();
    page->carousel()->setFillBudgetNs(0);
    QList<ApiClient::Playlist> second;
    connect(m_fx.api.get(), &ApiClient::playlistsListed, page, [&](const QList<ApiClient::Playlist> &first) {
        // The emit below calls this handler again; the filled list then stops the recursion after
        // one round.
        if (!second.isEmpty())
            return;
        // Entries 11 and 3 of the first list are "Panel 12" and "Panel 4". The order is turned
        // round and one is renamed, so cards left over from the first list would show.
        second = {first.at(11), first.at(3)};
        second.first().name = QStringLiteral("Renamed");
        // A direct emit, so the page handles the second list while the first fill has only just
        // begun.
        emit m_fx.api->playlistsListed(second);
    });
    QVERIFY(m_fx.list());
    // Replaced cards may be waiting in deleteLater(). Flushing those events keeps them out of the
    // child count below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QList<ovui::PlaylistCard *> cards = page->carousel()->cards();
    QCOMPARE(cards.size(), 2);
    QCOMPARE(cards.at(0)->playlist().name, QStringLiteral("Renamed"));
    QCOMPARE(cards.at(1)->playlist().name, QStringLiteral("Panel 4"));
    // Looks at the widget tree as well as the carousel's own list, to catch a card that was
    // dropped from the list but left on the track.
    QCOMPARE(page->carousel()->track()->findChildren<ovui::PlaylistCard *>(Qt::FindDirectChildrenOnly).size(), 2);
    QCOMPARE(page->countLabel()->text(), QStringLiteral("You have 2 playlists in total."));
    QCOMPARE(page->playlists().size(), 2);
}

void TestDashboardListing::pageDeletedMidFill()
{
    m_fx.start(panelPlaylists(12));
    m_fx.page->carousel()->setFillBudgetNs(0);
    bool filling = false;
    // The page is both the context of this connection and what the handler destroys, so nothing
    // may touch it after reset(). Whether it was filling is read first.
    connect(m_fx.api.get(), &ApiClient::playlistsListed, m_fx.page.get(), [&] {
        filling = m_fx.page->carousel()->isFilling();
        m_fx.page.reset();
    });
    // Watches the API object, which outlives the page, so the wait still ends after the page is
    // gone.
    QSignalSpy listed(m_fx.api.get(), &ApiClient::playlistsListed);
    m_fx.api->listPlaylists();
    QVERIFY(listed.wait(10000));
    // Proves that the page was deleted in the middle of a fill; otherwise the rest would test
    // nothing.
    QVERIFY(filling);
    // Gives fill steps that were already queued a chance to run; the test passes if none of them
    // does harm.
    QTest::qWait(0);
    QCoreApplication::processEvents(); // a late step would touch the deleted page
    QVERIFY(!m_fx.page);
}

void TestDashboardListing::startupLogoFadesIntoLoading()
{
    m_fx.start();
    DashboardPage *page = m_fx.page.get();
    page->showStartupLogo();
    QVERIFY(page->logoCover()->isVisible());
    // The cover fills the whole page, so nothing behind it shows.
    QCOMPARE(page->logoCover()->geometry(), page->rect());
    QVERIFY(!page->addButton()->isVisible());
    m_fx.screenshot("dashboard-startup-logo");
    // Created before the fade starts and kept for the second call, so its count goes from 1 to 2.
    QSignalSpy faded(page, &DashboardPage::startupLogoFadedOut);
    page->fadeOutStartupLogo();
    QVERIFY(faded.wait(2000));
    QVERIFY(!page->logoCover()->isVisible());
    QVERIFY(page->loadingView()->isVisible());
    m_fx.screenshot("dashboard-loading");
    // Without a logo: loading at once.
    page->fadeOutStartupLogo();
    // With no logo showing, the signal comes within the call, so it is checked without waiting.
    QCOMPARE(faded.count(), 2);
}

void TestDashboardListing::screenshots_data()
{
    QTest::addColumn<QString>("key");
    QTest::newRow("light") << "light";
    QTest::newRow("dark") << "dark";
}

void TestDashboardListing::screenshots()
{
    QFETCH(QString, key);
    // One, three and twelve cards give a short, a medium and a long row for the pictures, each
    // from a fresh start.
    for (int count : {1, 3, 12}) {
        m_fx.start(panelPlaylists(count));
        theme::setThemeKey(key);
        // Waits until the palette has really changed, so that the picture is not taken in the old
        // theme.
        QTRY_COMPARE(theme::palette().key, key);
        QVERIFY(m_fx.list());
        m_fx.screenshot(QStringLiteral("dashboard-list-%1-%2").arg(count).arg(key));
    }
    m_fx.start();
    theme::setThemeKey(key);
    QVERIFY(m_fx.list());
    m_fx.screenshot("dashboard-empty-" + key);
    // The error screen is shown directly on the page that has just listed nothing, without a
    // failing request.
    m_fx.page->showMaintenanceError();
    m_fx.screenshot("dashboard-error-" + key);
    // Back to light, so the next row or test does not start in dark.
    theme::setThemeKey("light");
}

QTEST_MAIN(TestDashboardListing)
#include "tst_dashboardlisting.moc"
