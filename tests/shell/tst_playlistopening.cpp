// Opening a playlist through the whole chain (dashboard card, main window,
// playlist page, session, store) against the local panel: online and offline,
// with the playlist's API support on and off, over each kind of stored
// catalogue; what is served, what the panel is asked and what is wiped. And
// a panel on the IPv6 loopback, reached by the check, the sync and a stream.
#include "account/accountfixture.h"

#include "app/offlinemode.h"
#include "app/playlistsession.h"
#include "ovui/kit/button.h"
#include "ovui/browse/categorybrowserview.h"
#include "ovui/browse/playlistdetailpage.h"
#include "player/playertimers.h"
#include "settings/playlistsettings.h"
#include "shell/appwindow.h"
#include "shell/dashboardpage.h"
#include "shell/playlistcard.h"
#include "shell/playlistcarousel.h"
#include "storage/playlistdb.h"
#include "support/fakevideoengine.h"
#include "support/layerresponder.h"
#include "support/localpanel.h"
#include "support/logcapture.h"
#include "support/testpart.h"
#include "support/widgettestenv.h"
#include "theme/theme.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>

#include <memory>

using namespace orvanto::test;

namespace {

constexpr int kWaitMs = 30000; // sanitizer builds on a shared machine are slow
const QString kPassword = QStringLiteral("pw-opening");

const QStringList kFullSync{"info", "get_live_categories", "get_live_streams", "get_vod_categories",
                            "get_vod_streams", "get_series_categories", "get_series"};

// The panel requests of the opening. The guide runs on its own timer and
// icons are fetched as the browser shows them; neither is the opening's.
QStringList asked(HttpTestServer &server)
{
    QStringList out;
    for (const HttpRequest &r : server.requests()) {
        if (r.path == QLatin1String("/xmltv.php") || r.path.startsWith(QLatin1String("/images/")))
            continue;
        if (r.path == QLatin1String("/player_api.php"))
            out << (r.queryValue("action").isEmpty() ? QStringLiteral("info") : r.queryValue("action"));
        else
            out << r.path;
    }
    return out;
}

// The playlist's settings groups an opening may wipe; a value in each.
const QStringList kWipedGroups{"cache", "epg", "connection"};

void seedSettings(const QString &publicId)
{
    namespace ps = iptv::playlist_settings;
    ps::CacheSettings cache;
    cache.refreshHours = 48; // a synchronised catalogue stays fresh
    ps::saveCache(publicId, cache);
    ps::EpgSettings epg;
    epg.refreshHours = 12;
    ps::saveEpg(publicId, epg);
    ps::ConnectionSettings connection;
    connection.streamFormat = QStringLiteral("m3u8");
    ps::saveConnection(publicId, connection);
}

// The groups still holding the seeded values (a wiped group reads its defaults,
// whether it is gone or the guide wrote its defaults back on attaching).
QStringList groupsKept(const QString &publicId)
{
    namespace ps = iptv::playlist_settings;
    QStringList kept;
    if (ps::loadCache(publicId).refreshHours == 48)
        kept << QStringLiteral("cache");
    if (ps::loadEpg(publicId).refreshHours == 12)
        kept << QStringLiteral("epg");
    if (ps::loadConnection(publicId).streamFormat == QLatin1String("m3u8"))
        kept << QStringLiteral("connection");
    return kept;
}

struct Held {
    QString kind;
    int content = 0;
    int favourites = 0;
};

Held heldBy(const ApiClient::Playlist &p)
{
    storage::PlaylistDb db;
    if (!db.open(p.id, p.publicId))
        return {};
    return {db.playlistInfo().kind, db.totalContentCount(), int(db.favoritesFor(QStringLiteral("live")).size())};
}

bool addFavourite(const ApiClient::Playlist &p)
{
    storage::ContentRow row;
    row.type = QStringLiteral("live");
    row.xtreamId = 1;
    row.name = QStringLiteral("Channel 1");
    storage::PlaylistDb db;
    return db.open(p.id, p.publicId) && db.addFavorite(row);
}

bool hasIpv6Loopback()
{
    QTcpServer probe;
    return probe.listen(QHostAddress::LocalHostIPv6, 0);
}

} // namespace

class TestPlaylistOpening : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void openings_data();
    void openings();
    void ipv6Panel();
    void brokenPanelKeepsCatalogue_data();
    void brokenPanelKeepsCatalogue();
    void savedCopyAfterFailedCheck_data();
    void savedCopyAfterFailedCheck();

private:
    // A new user with one panel playlist at the address, signed in, on the dashboard.
    ApiClient::Playlist openWindowWith(const QString &url);
    // A card click, as the user makes it.
    void clickCard(int playlistId);
    // Opens through the card and waits for the end of the synchronisation.
    void openAndSync(const ApiClient::Playlist &playlist);
    void backToList();
    // "Continue offline" after the account service stopped answering.
    void continueOffline();

    [[nodiscard]] DashboardPage *dashboard() const { return m_window->findChild<DashboardPage *>(); }
    [[nodiscard]] ovui::PlaylistDetailPage *playlistPage() const
    {
        return m_window->findChild<ovui::PlaylistDetailPage *>();
    }
    [[nodiscard]] app::PlaylistSession *session() const { return playlistPage()->session(); }

    BasicAccountFixture<WidgetTestEnv> m_fx;
    LocalPanel m_panel;
    std::unique_ptr<AppWindow> m_window;
    int m_users = 0;
};

void TestPlaylistOpening::initTestCase()
{
    if (!m_fx.ready())
        QSKIP(qPrintable(m_fx.why()));
    // Nothing here plays: the stand-in engine spares each window libVLC's start.
    FakeVideoEngine::install();
    // The window's start-up steps shrink a hundredfold; the sync, the check and
    // the session keep their real times.
    player::setTimerScaleForTests(0.01);
    qRegisterMetaType<storage::PlaylistDb::ContentCountsByType>();
    qRegisterMetaType<storage::SyncContentDiff>();
    m_panel.setCredentials(QStringLiteral("u"), QStringLiteral("p"));
    QVERIFY(m_panel.start());
}

void TestPlaylistOpening::cleanupTestCase()
{
    m_window.reset();
    player::setTimerScaleForTests(1.0);
    FakeVideoEngine::uninstall();
}

void TestPlaylistOpening::init()
{
    // Parts, each a CTest case of its own: the reloads, the saved copies, the
    // offline openings, and every other function with the online openings.
    const QByteArray function = QTest::currentTestFunction();
    const char *part = "online";
    if (function == "brokenPanelKeepsCatalogue")
        part = "reload";
    else if (function == "savedCopyAfterFailedCheck")
        part = "savedcopy";
    else if (function == "openings" && QByteArray(QTest::currentDataTag()).startsWith("offline"))
        part = "offline";
    if (!inTestPart(part))
        QSKIP("runs in another part");
    m_fx.reset();
    QSettings().setValue("ui/theme", "light");
    QSettings().setValue("app/onboarding_done", true);
    theme::initialize();
    app::OfflineMode::instance()->setEnabled(false);
    m_fx.service.setMode(AccountServiceMode::Serving);
    m_fx.service.setFault(HttpFault::None);
}

void TestPlaylistOpening::cleanup()
{
    m_window.reset();
    app::OfflineMode::instance()->setEnabled(false);
}

ApiClient::Playlist TestPlaylistOpening::openWindowWith(const QString &url)
{
    const int user = m_fx.service.addUser(
        AccountSeed{QStringLiteral("opening%1@orvanto.test").arg(++m_users), kPassword, {}, "Open", "User", {}});
    m_fx.service.addPlaylist(user, {{"name", "Panel"}, {"url", url}});
    {
        ApiClient client;
        client.setAccessToken(m_fx.service.openSession(user));
    }
    m_window = std::make_unique<AppWindow>();
    m_window->resize(1280, 800);
    m_window->show();
    if (!QTest::qWaitForWindowExposed(m_window.get()))
        return {};
    if (!QTest::qWaitFor([this] { return dashboard() && dashboard()->playlists().size() == 1 && playlistPage(); },
                         kWaitMs))
        return {};
    app::PlaylistSession::Timings fast;
    fast.pauseMs = 5;
    fast.importPauseMs = 0;
    session()->setTimings(fast);
    return dashboard()->playlists().at(0);
}

void TestPlaylistOpening::clickCard(int playlistId)
{
    ovui::PlaylistCard *card = dashboard()->carousel()->cardFor(playlistId);
    QVERIFY(card);
    emit card->clicked(playlistId);
}

void TestPlaylistOpening::openAndSync(const ApiClient::Playlist &playlist)
{
    QSignalSpy finished(session(), &app::PlaylistSession::finished);
    QSignalSpy failed(session(), &app::PlaylistSession::failed);
    clickCard(playlist.id);
    QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty() || !failed.isEmpty(), kWaitMs);
    QVERIFY2(failed.isEmpty(), failed.isEmpty() ? "" : qPrintable(failed.first().first().toString()));
}

void TestPlaylistOpening::backToList()
{
    emit playlistPage()->backToListRequested();
    QTRY_VERIFY(dashboard()->isVisible());
}

void TestPlaylistOpening::continueOffline()
{
    m_fx.service.setFault(HttpFault::CloseBeforeStatus);
    m_window->api->listPlaylists();
    QTRY_VERIFY_WITH_TIMEOUT(dashboard()->offlineButton()->isVisible(), kWaitMs);
    QTest::mouseClick(dashboard()->offlineButton(), Qt::LeftButton);
    QVERIFY(app::OfflineMode::instance()->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(dashboard()->carousel()->cardFor(dashboard()->playlists().value(0).id), kWaitMs);
}

void TestPlaylistOpening::openings_data()
{
    QTest::addColumn<bool>("online");
    QTest::addColumn<bool>("api");
    QTest::addColumn<QString>("stored"); // the kind a former opening left: "", "xtream" or "m3u"
    QTest::addColumn<QString>("served"); // "sync", "cache" or "failed"
    QTest::addColumn<QStringList>("fetched");
    QTest::addColumn<bool>("wiped");

    const QStringList none;
    const QStringList check{"info"};
    const QStringList m3u{"/get.php"};
    QTest::newRow("online, API on, nothing stored") << true << true << "" << "sync" << kFullSync << false;
    QTest::newRow("online, API on, stored xtream") << true << true << "xtream" << "cache" << check << false;
    QTest::newRow("online, API on, stored m3u") << true << true << "m3u" << "sync" << kFullSync << true;
    QTest::newRow("online, API off, nothing stored") << true << false << "" << "sync" << m3u << false;
    QTest::newRow("online, API off, stored xtream") << true << false << "xtream" << "sync" << m3u << true;
    QTest::newRow("online, API off, stored m3u") << true << false << "m3u" << "cache" << none << false;
    QTest::newRow("offline, API on, nothing stored") << false << true << "" << "failed" << none << false;
    QTest::newRow("offline, API on, stored xtream") << false << true << "xtream" << "cache" << none << false;
    QTest::newRow("offline, API on, stored m3u") << false << true << "m3u" << "failed" << none << true;
    QTest::newRow("offline, API off, nothing stored") << false << false << "" << "failed" << none << false;
    QTest::newRow("offline, API off, stored xtream") << false << false << "xtream" << "failed" << none << true;
    QTest::newRow("offline, API off, stored m3u") << false << false << "m3u" << "cache" << none << false;
}

void TestPlaylistOpening::openings()
{
    QFETCH(bool, online);
    QFETCH(bool, api);
    QFETCH(QString, stored);
    QFETCH(QString, served);
    QFETCH(QStringList, fetched);
    QFETCH(bool, wiped);

    const ApiClient::Playlist playlist = openWindowWith(m_panel.playlistUrl());
    QVERIFY(!playlist.publicId.isEmpty());
    namespace ps = iptv::playlist_settings;
    if (!stored.isEmpty()) {
        // A former opening of the other or the same kind left its catalogue.
        ps::setApiSupport(playlist.publicId, stored == QLatin1String("xtream"));
        openAndSync(playlist);
        if (QTest::currentTestFailed())
            return;
        backToList();
        QCOMPARE(heldBy(playlist).kind, stored);
        QVERIFY(addFavourite(playlist));
    }
    seedSettings(playlist.publicId);
    ps::setApiSupport(playlist.publicId, api);
    const Held before = heldBy(playlist);
    if (!online)
        continueOffline();
    if (QTest::currentTestFailed())
        return;

    m_panel.server().clearRequests();
    LogCapture log;
    QSignalSpy finished(session(), &app::PlaylistSession::finished);
    QSignalSpy failed(session(), &app::PlaylistSession::failed);
    QSignalSpy ready(session(), &app::PlaylistSession::readyToBrowse);
    QSignalSpy starting(session(), &app::PlaylistSession::syncStarting);
    clickCard(playlist.id);
    if (served == QLatin1String("sync")) {
        QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty() || !failed.isEmpty(), kWaitMs);
    } else if (served == QLatin1String("cache")) {
        QTRY_VERIFY_WITH_TIMEOUT(!ready.isEmpty() || !failed.isEmpty(), kWaitMs);
        QVERIFY(starting.isEmpty());
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(!failed.isEmpty() || !ready.isEmpty(), kWaitMs);
        QVERIFY(ready.isEmpty());
        QCOMPARE(failed.first().first().toString(),
                 QStringLiteral("This playlist has no offline content yet.\nConnect once to download it, then it "
                                "will be available offline."));
    }
    if (served != QLatin1String("failed"))
        QVERIFY2(failed.isEmpty(), failed.isEmpty() ? "" : qPrintable(failed.first().first().toString()));
    QCOMPARE(playlistPage()->currentPane() == playlistPage()->errorPane(), served == QLatin1String("failed"));

    // What the panel was asked.
    QCOMPARE(asked(m_panel.server()), fetched);
    QCOMPARE(session()->isXtreamKind(), api);

    // What was wiped: the catalogue, the favourites and the settings groups together.
    const QString wipeLine = QStringLiteral("metadata changed reason=type name=\"Panel\"");
    QCOMPARE(log.has("playlists", wipeLine), wiped);
    // A record written at opening lands off the GUI thread.
    QTRY_COMPARE_WITH_TIMEOUT(heldBy(playlist).kind, api ? QStringLiteral("xtream") : QStringLiteral("m3u"), kWaitMs);
    const Held after = heldBy(playlist);
    QCOMPARE(after.favourites, wiped ? 0 : before.favourites);
    QCOMPARE(groupsKept(playlist.publicId), wiped ? QStringList() : kWipedGroups);
    if (served == QLatin1String("cache"))
        QCOMPARE(after.content, before.content);
    else if (served == QLatin1String("sync"))
        QVERIFY(after.content > 0);
    else
        QCOMPARE(after.content, 0);

    // A cached catalogue shows at once in the browser; a synchronisation
    // ends on its summary, from which the user goes on to browse.
    if (served != QLatin1String("failed"))
        QVERIFY(playlistPage()->isLoaded());
    if (served == QLatin1String("cache"))
        QTRY_COMPARE_WITH_TIMEOUT(playlistPage()->currentPane(), playlistPage()->browser(), kWaitMs);
    if (QTest::currentDataTag() == QLatin1String("offline, API on, stored xtream"))
        m_fx.env.saveScreenshot(m_window.get(), QStringLiteral("opening-offline-panel-cache"));
}

void TestPlaylistOpening::ipv6Panel()
{
    if (!hasIpv6Loopback())
        QSKIP("this machine has no IPv6 loopback (::1) to listen on");
    LocalPanel panel;
    panel.setCredentials(QStringLiteral("u6"), QStringLiteral("p&6"));
    panel.server().setListenAddress(QHostAddress(QHostAddress::LocalHostIPv6));
    QVERIFY(panel.start());
    QVERIFY(panel.playlistUrl().startsWith(QLatin1String("http://[::1]:")));

    const ApiClient::Playlist playlist = openWindowWith(panel.playlistUrl());
    QVERIFY(!playlist.publicId.isEmpty());
    QSignalSpy opened(dashboard(), &DashboardPage::playlistOpened);
    openAndSync(playlist);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(opened.size(), 1);
    QVERIFY(opened.first().at(1).toBool()); // the provider check ran and passed
    QCOMPARE(asked(panel.server()), kFullSync);
    QVERIFY(heldBy(playlist).content > 0);

    // A live channel's address goes to the same panel.
    storage::ContentRow row;
    row.type = QStringLiteral("live");
    row.name = QStringLiteral("Channel 1");
    row.xtreamId = 1;
    const QString address = session()->streamUrlFor(row, storage::MediaKind::Live);
    QVERIFY2(address.startsWith(QStringLiteral("http://[::1]:%1/live/").arg(panel.server().port())),
             qPrintable(address));
    panel.server().clearRequests();
    QNetworkAccessManager network;
    std::unique_ptr<QNetworkReply> reply(network.get(QNetworkRequest(QUrl(address))));
    QVERIFY(panel.server().waitForRequests(1, kWaitMs));
    QCOMPARE(panel.server().lastRequest().path, QStringLiteral("/live/u6/p&6/1.ts"));
}

void TestPlaylistOpening::brokenPanelKeepsCatalogue_data()
{
    QTest::addColumn<QString>("endpoint");
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("message");

    QTest::newRow("reload, channels answer an HTML page")
        << "get_live_streams" << int(PanelFault::HtmlErrorPage)
        << "The panel sent something other than its answer (an error or sign-in page, for example). Try again later.";
    QTest::newRow("reload, no movies") << "get_vod_streams" << int(PanelFault::EmptyList)
                                       << "The panel sent no movies; the saved ones are kept.";
    QTest::newRow("reload, series stall")
        << "get_series" << int(PanelFault::Stall)
        << "The server didn't respond within 30 seconds. Check your connection or try again.";
}

// A synchronised playlist, then "Reload cache" with the panel broken: the
// catalogue and its favourites stay and are served, the error told over them.
void TestPlaylistOpening::brokenPanelKeepsCatalogue()
{
    QFETCH(QString, endpoint);
    QFETCH(int, fault);
    QFETCH(QString, message);

    const ApiClient::Playlist playlist = openWindowWith(m_panel.playlistUrl());
    QVERIFY(!playlist.publicId.isEmpty());
    app::PlaylistSession::Timings fast = session()->timings();
    fast.phaseTimeoutMs = 1500;
    session()->setTimings(fast);
    openAndSync(playlist);
    if (QTest::currentTestFailed())
        return;
    backToList();
    QVERIFY(addFavourite(playlist));
    const Held before = heldBy(playlist);
    QVERIFY(before.content > 0);

    m_panel.setFault(endpoint, PanelFault(fault));
    QSignalSpy failed(session(), &app::PlaylistSession::failed);
    QSignalSpy updateFailed(session(), &app::PlaylistSession::updateFailed);
    emit dashboard()->carousel()->reloadCacheRequested(playlist.id, playlist.publicId);
    QVERIFY(updateFailed.wait(kWaitMs));
    m_panel.clearOverrides();
    QCOMPARE(updateFailed.first().first().toString(), message);
    QCOMPARE(failed.size(), 0);
    // The page opens on the stored catalogue with the failure told over it.
    QCOMPARE(playlistPage()->currentPane(), playlistPage()->browser());
    QVERIFY(playlistPage()->updateNotice()->isVisible());
    // The card goes by the last sync that finished, not "Never synced".
    QVERIFY(storage::PlaylistDb::lastFinishedSyncAt(playlist.publicId).value_or(0) > 0);
    const Held after = heldBy(playlist);
    QCOMPARE(after.content, before.content);
    QCOMPARE(after.favourites, 1);
    m_fx.env.saveScreenshot(m_window.get(), QStringLiteral("broken-panel-%1").arg(QTest::currentDataTag()).replace(' ', '-').remove(','));
}

void TestPlaylistOpening::savedCopyAfterFailedCheck_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("title");
    QTest::newRow("account check answers 500") << int(PanelFault::InternalError) << "Server error";
    QTest::newRow("account check answers an HTML 403 page") << int(PanelFault::HtmlForbidden) << "Server error";
    QTest::newRow("account check answers an HTML page") << int(PanelFault::HtmlErrorPage) << "Unexpected answer";
    QTest::newRow("account check dropped") << int(PanelFault::DropConnection) << "Couldn't reach server";
}

// The account check fails on a playlist with a catalogue on disk: the dialog
// names what happened and opens the saved copy, asking the panel nothing more.
void TestPlaylistOpening::savedCopyAfterFailedCheck()
{
    QFETCH(int, fault);
    QFETCH(QString, title);

    const ApiClient::Playlist playlist = openWindowWith(m_panel.playlistUrl());
    QVERIFY(!playlist.publicId.isEmpty());
    openAndSync(playlist);
    if (QTest::currentTestFailed())
        return;
    backToList();
    QVERIFY(addFavourite(playlist));
    iptv::playlist_settings::CacheSettings cache;
    cache.refreshOnEveryOpen = true; // without the check's failure this opening would synchronise
    iptv::playlist_settings::saveCache(playlist.publicId, cache);
    const Held before = heldBy(playlist);

    m_panel.setFault(QString(), PanelFault(fault));
    m_panel.server().clearRequests();
    QSignalSpy ready(session(), &app::PlaylistSession::readyToBrowse);
    QSignalSpy starting(session(), &app::PlaylistSession::syncStarting);
    const QString shot = QStringLiteral("saved-copy-offer-%1").arg(fault);
    LayerResponder dialog(
        m_window.get(),
        [this, shot](ovui::LayerWidget *layer) {
            QVERIFY(!m_fx.env.saveScreenshot(m_window.get(), shot).isEmpty());
            layer->done(1);
        },
        "MessageDialog");
    clickCard(playlist.id);
    QTRY_VERIFY_WITH_TIMEOUT(dialog.answered(), kWaitMs);
    QCOMPARE(dialog.seen().title, title);
    QVERIFY2(dialog.seen().text.contains("A saved copy of this playlist is on this computer"),
             qPrintable(dialog.seen().text));
    QTRY_VERIFY_WITH_TIMEOUT(!ready.isEmpty(), kWaitMs);
    m_panel.clearOverrides();
    QVERIFY(starting.isEmpty());
    const QStringList checks = asked(m_panel.server());
    QVERIFY2(!checks.isEmpty() && checks.count("info") == checks.size(), qPrintable(checks.join(',')));
    QTRY_COMPARE_WITH_TIMEOUT(playlistPage()->currentPane(), playlistPage()->browser(), kWaitMs);
    const Held after = heldBy(playlist);
    QCOMPARE(after.content, before.content);
    QCOMPARE(after.favourites, 1);
    if (QTest::currentDataTag() == QLatin1String("account check answers 500"))
        m_fx.env.saveScreenshot(m_window.get(), QStringLiteral("saved-copy-browsing"));
}

QTEST_MAIN(TestPlaylistOpening)
#include "tst_playlistopening.moc"
