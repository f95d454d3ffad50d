// The main window's start and its ways between pages, against the local
// account service: the version check before the account and its playlists,
// start-ups halted by maintenance or an unreachable service, forced and
// optional updates, a stored sign-in, signing out and in again, a session
// ended during full screen, and the "Switching" cover for a switch only.
#include "account/accountfixture.h"

#include "app/offlinemode.h"
#include "ovui/browse/categorybrowserview.h"
#include "ovui/browse/playlistdetailpage.h"
#include "ovui/detail/detailpage.h"
#include "ovui/dialogs/updategatepage.h"
#include "ovui/kit/appchromebar.h"
#include "ovui/kit/button.h"
#include "ovui/kit/layer.h"
#include "ovui/kit/text.h"
#include "ovui/kit/transitionoverlay.h"
#include "ovui/settings/settingsdialog.h"
#include "player/player.h"
#include "player/playertimers.h"
#include "shell/appwindow.h"
#include "shell/dashboardpage.h"
#include "shell/loginwindow.h"
#include "shell/pagestack.h"
#include "shell/playlistcarousel.h"
#include "shell/sidebar.h"
#include "support/fakevideoengine.h"
#include "support/layerresponder.h"
#include "support/logcapture.h"
#include "support/testpart.h"
#include "support/widgettestenv.h"
#include "theme/theme.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDeadlineTimer>
#include <QSet>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>

using orvanto::test::AccountSeed;
using orvanto::test::AccountServiceMode;
using orvanto::test::BasicAccountFixture;
using orvanto::test::HttpFault;
using orvanto::test::LayerResponder;
using orvanto::test::LocalAccountService;
using orvanto::test::LogCapture;
using orvanto::test::WidgetTestEnv;

namespace {

const QString kEmail = QStringLiteral("start@orvanto.test");
const QString kPassword = QStringLiteral("orvanto-demo");
const QString kMe = QStringLiteral("/v1/account/me");
const QString kPlaylists = QStringLiteral("/v1/playlists");
const QString kVersion = QStringLiteral("/v1/app/version");

} // namespace

class TestStartup : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void versionAroundTheLogoFade_data();
    void versionAroundTheLogoFade();
    void startupHalted_data();
    void startupHalted();
    void failedVersionCheckResumes();
    void forcedUpdateGatesEverything_data();
    void forcedUpdateGatesEverything();
    void optionalUpdateOncePerRun();
    void storedTokenStart_data();
    void storedTokenStart();
    void prewarmTakesManyTurns();
    void prewarmLeavesNoLayoutPending();
    void signOutAndSignInAgain();
    void tokenRejectedDuringFullscreen();
    void signOutClearsTheSwitcher_data();
    void signOutClearsTheSwitcher();
    void switchingOnlyForASwitch();
    void sidebarFromSignInIsSignedOut();
    void browserSignInRaisesWindow();
    void demoServiceKeepsSignInsAcrossRestart();

private:
    // A stored sign-in, as a finished earlier run leaves it.
    void storeToken();
    // A new main window; shown unless asked not to.
    void openWindow(bool show = true);
    void signIn();
    [[nodiscard]] PageStack *stack() const { return m_window->findChild<PageStack *>(); }
    [[nodiscard]] QWidget *current() const { return stack()->currentPage(); }
    [[nodiscard]] DashboardPage *dashboard() const { return m_window->findChild<DashboardPage *>("DashboardPage"); }
    [[nodiscard]] LoginWindow *loginPage() const { return m_window->findChild<LoginWindow *>("LoginWindow"); }
    [[nodiscard]] ovui::Sidebar *sidebar() const { return m_window->findChild<ovui::Sidebar *>("Sidebar"); }
    [[nodiscard]] ovui::AppChromeBar *chrome() const { return m_window->findChild<ovui::AppChromeBar *>(); }
    [[nodiscard]] ovui::PlaylistDetailPage *playlistPage() const
    {
        return m_window->findChild<ovui::PlaylistDetailPage *>("PlaylistDetailPage");
    }
    [[nodiscard]] QWidget *gate() const { return m_window->findChild<QWidget *>("UpdateGatePage"); }
    [[nodiscard]] int count(const QString &path) const { return m_fx.service.loggedPaths("GET").count(path); }
    // The cascade's own requests: the account and the playlists, sorted (they
    // are sent one after the other but may arrive on two connections in either order).
    [[nodiscard]] QStringList cascadeRequests() const
    {
        QStringList out;
        for (const QString &p : m_fx.service.loggedPaths("GET"))
            if (p == kMe || p == kPlaylists)
                out.append(p);
        out.sort();
        return out;
    }
    void shot(const QString &name) { QVERIFY(!m_fx.env.saveScreenshot(m_window.get(), name).isEmpty()); }

    BasicAccountFixture<WidgetTestEnv> m_fx;
    std::unique_ptr<AppWindow> m_window;
    int m_user = 0;
};

void TestStartup::initTestCase()
{
    if (!m_fx.ready())
        QSKIP(qPrintable(m_fx.why()));
    m_user = m_fx.service.addUser(AccountSeed{kEmail, kPassword, {}, "Start", "Viewer", {}});
    m_fx.service.addPlaylist(m_user, {{"name", "First list"}, {"url", "http://127.0.0.1:9/first.m3u"}});
    m_fx.service.addPlaylist(m_user, {{"name", "Second list"}, {"url", "http://127.0.0.1:9/second.m3u"}});
    orvanto::test::FakeVideoEngine::install();
}

void TestStartup::cleanupTestCase()
{
    m_window.reset();
    orvanto::test::FakeVideoEngine::uninstall();
    player::setTimerScaleForTests(1.0);
}

void TestStartup::init()
{
    // Two parts, each a CTest case of its own: the sessions named here, and
    // every other function with the first part ("updates").
    static const QSet<QByteArray> kSession = {
        "storedTokenStart", "prewarmTakesManyTurns", "prewarmLeavesNoLayoutPending", "signOutAndSignInAgain",
        "tokenRejectedDuringFullscreen", "signOutClearsTheSwitcher", "switchingOnlyForASwitch",
        "sidebarFromSignInIsSignedOut", "browserSignInRaisesWindow", "demoServiceKeepsSignInsAcrossRestart"};
    if (!orvanto::test::inTestPart(kSession.contains(QTest::currentTestFunction()) ? "session" : "updates"))
        QSKIP("runs in another part");
    m_fx.reset();
    QSettings().setValue("ui/theme", "light");
    theme::initialize();
    LocalAccountService &s = m_fx.service;
    s.setMode(AccountServiceMode::Serving);
    s.setFault(HttpFault::None);
    s.setAppVersion(LocalAccountService::versionDocument("4.3.0"));
    s.setVersionDelay(0);
    s.releaseVersion();
    s.setVersionFailure(0);
    s.setTokensRejected(false);
    s.clearRequestLog();
    app::OfflineMode::instance()->setEnabled(false);
    // The start-up's own delays (100 ms, the 50 ms steps, 600 ms) shrink a hundredfold.
    player::setTimerScaleForTests(0.01);
}

void TestStartup::cleanup() { m_window.reset(); }

void TestStartup::storeToken()
{
    ApiClient client;
    client.setAccessToken(m_fx.service.openSession(m_user));
}

void TestStartup::openWindow(bool show)
{
    m_window = std::make_unique<AppWindow>();
    m_window->resize(1280, 800);
    if (show) {
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }
}

void TestStartup::signIn()
{
    QSignalSpy signedIn(loginPage(), &LoginWindow::signedIn);
    m_window->api->login(kEmail, kPassword);
    QTRY_COMPARE_WITH_TIMEOUT(signedIn.size(), 1, 10000);
}

void TestStartup::versionAroundTheLogoFade_data()
{
    QTest::addColumn<bool>("answerFirst");
    QTest::newRow("answer before the logo fades") << true;
    QTest::newRow("answer after the logo faded") << false;
}

void TestStartup::versionAroundTheLogoFade()
{
    QFETCH(bool, answerFirst);
    storeToken();
    LogCapture log;
    if (answerFirst) {
        // The pre-warm starts with the first paint: hold the window back until the answer is in.
        openWindow(false);
        QSignalSpy answered(m_window->api, &ApiClient::appVersionFetched);
        QTRY_COMPARE_WITH_TIMEOUT(answered.size(), 1, 10000);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    } else {
        // The answer is held until the logo fade has ended.
        const auto hold = m_fx.service.holdVersion();
        openWindow();
        QTRY_VERIFY_WITH_TIMEOUT(log.has("update", "startup waiting version check pending"), 10000);
        QCOMPARE(cascadeRequests(), QStringList());
        QTRY_COMPARE_WITH_TIMEOUT(hold->waiting(), 1, 10000);
        hold->release();
    }
    QTRY_COMPARE_WITH_TIMEOUT(cascadeRequests().size(), 2, 10000);
    QCOMPARE(log.has("update", "startup waiting version check pending"), !answerFirst);
    QCOMPARE(log.has("update", "version check settled resuming network"), !answerFirst);
    QVERIFY(log.has("update", "version check up to date version=4.3.0"));
    QVERIFY(log.has("system", "startup fetching account and playlists"));
    // One of each, both after the version check, all but the version check signed in.
    QStringList gets = m_fx.service.loggedPaths("GET");
    QCOMPARE(gets.size(), 3);
    QCOMPARE(gets.takeFirst(), kVersion);
    gets.sort();
    QCOMPARE(gets, (QStringList{kMe, kPlaylists}));
    for (const auto &r : m_fx.service.requestLog())
        QCOMPARE(r.bearer, r.path != kVersion);
    QTRY_VERIFY_WITH_TIMEOUT(dashboard()->listView()->isVisible(), 10000);
    QCOMPARE(current(), dashboard());
    QVERIFY(chrome()->isVisible());
}

void TestStartup::startupHalted_data()
{
    QTest::addColumn<int>("trouble"); // 0 maintenance, 1 unreachable, 2 maintenance then a late good answer
    QTest::addColumn<QString>("halting");
    QTest::addColumn<QString>("afterwards");
    QTest::newRow("maintenance answers the version check") << 0 << "startup backend maintenance halting cascade"
                                                           << "startup connection lost not resuming network";
    // Halted before the first paint: no pre-warm, no fade, the error view at once.
    QTest::newRow("unreachable before the first paint") << 1 << "startup backend unreachable halting cascade"
                                                        << "";
    QTest::newRow("maintenance, then a late version answer") << 2 << "startup backend maintenance halting cascade"
                                                             << "startup connection lost not resuming network";
}

void TestStartup::startupHalted()
{
    QFETCH(int, trouble);
    QFETCH(QString, halting);
    QFETCH(QString, afterwards);
    storeToken();
    LogCapture log;
    switch (trouble) {
    case 0: {
        // The maintenance answer is held until the logo fade has ended.
        m_fx.service.setMode(AccountServiceMode::Maintenance);
        const auto hold = m_fx.service.holdVersion();
        openWindow();
        QTRY_VERIFY_WITH_TIMEOUT(log.has("update", "startup waiting version check pending"), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(hold->waiting(), 1, 10000);
        hold->release();
        break;
    }
    case 1: {
        m_fx.service.setFault(HttpFault::CloseBeforeStatus);
        openWindow(false);
        QSignalSpy failed(m_window->api, &ApiClient::appVersionFailed);
        QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 1, 10000);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        break;
    }
    default: {
        const auto hold = m_fx.service.holdVersion();
        openWindow();
        QTRY_VERIFY_WITH_TIMEOUT(log.has("update", "startup waiting version check pending"), 10000);
        // What the client's failure handling raises on a maintenance answer elsewhere.
        emit m_window->api->backendMaintenance();
        // Then the version answer, late.
        QTRY_COMPARE_WITH_TIMEOUT(hold->waiting(), 1, 10000);
        hold->release();
        break;
    }
    }
    QTRY_VERIFY_WITH_TIMEOUT(log.warned("system", halting), 10000);
    QCOMPARE(current(), dashboard());
    QVERIFY(chrome()->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(dashboard()->errorView()->isVisible(), 10000);
    QVERIFY(!dashboard()->errorTitle()->text().isEmpty());
    QVERIFY(!dashboard()->logoCover()->isVisible());
    if (!afterwards.isEmpty())
        QTRY_VERIFY_WITH_TIMEOUT(log.has("system", afterwards), 10000);
    if (trouble == 2)
        QTRY_VERIFY_WITH_TIMEOUT(log.has("update", "version check up to date"), 10000);
    // The dashboard's own retry is the user's; the cascade asked for nothing.
    QCOMPARE(cascadeRequests(), QStringList());
    QVERIFY(!log.has("system", "startup fetching account and playlists"));
}

void TestStartup::failedVersionCheckResumes()
{
    storeToken();
    m_fx.service.setVersionFailure(500);
    // The failure lands after the logo fade, as in the field.
    const auto hold = m_fx.service.holdVersion();
    LogCapture log;
    openWindow();
    QTRY_VERIFY_WITH_TIMEOUT(log.has("update", "startup waiting version check pending"), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(hold->waiting(), 1, 10000);
    hold->release();
    QTRY_VERIFY_WITH_TIMEOUT(log.warned("update", "version check failed resuming startup error=\""), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(cascadeRequests(), (QStringList{kMe, kPlaylists}), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(log.has("update", "version check settled resuming network"), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(dashboard()->listView()->isVisible(), 10000);
}

void TestStartup::forcedUpdateGatesEverything_data()
{
    QTest::addColumn<bool>("visible");
    QTest::addColumn<QString>("palette");
    QTest::newRow("window visible: the dialog at once") << true << "light";
    QTest::newRow("window hidden: the dialog at its next show") << false << "dark";
}

void TestStartup::forcedUpdateGatesEverything()
{
    QFETCH(bool, visible);
    QFETCH(QString, palette);
    theme::setThemeKey(palette);
    storeToken();
    m_fx.service.setAppVersion(LocalAccountService::versionDocument("5.0.0", true));
    LogCapture log;
    LayerResponder *responder = nullptr;
    openWindow(false);
    responder = new LayerResponder(m_window.get(), LayerResponder::closeWith(0), "UpdateDialog");
    std::unique_ptr<LayerResponder> owned(responder);
    if (visible) {
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }
    QTRY_VERIFY_WITH_TIMEOUT(log.has("update", "version check force gating all activity"), 10000);
    QVERIFY(log.has("update", "version check newer current=4.3.0 latest=5.0.0 force=true"));
    QVERIFY(gate());
    QCOMPARE(current(), gate());
    if (!visible) {
        QVERIFY(!responder->answered());
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }
    QTRY_VERIFY_WITH_TIMEOUT(responder->answered(), 10000);
    QVERIFY(chrome()->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(log.has("update", "startup network blocked forced update"), 10000);
    QCOMPARE(cascadeRequests(), QStringList());
    shot(QStringLiteral("startup-update-gate-%1").arg(palette));

    // Every way to the playlists leads back to the gate.
    emit sidebar()->playlistsTriggered();
    QCOMPARE(current(), gate());
    emit chrome()->exitPlaylistRequested();
    QCOMPARE(current(), gate());
    emit sidebar()->logoutTriggered();
    QCOMPARE(current(), loginPage());
    QVERIFY(!chrome()->isVisible());
    signIn();
    QCOMPARE(current(), gate());
    QVERIFY(!dashboard()->logoCover()->isVisible());
    QCOMPARE(cascadeRequests(), QStringList());
    QCOMPARE(count(kVersion), 1); // once a run
}

void TestStartup::optionalUpdateOncePerRun()
{
    storeToken();
    m_fx.service.setAppVersion(LocalAccountService::versionDocument("4.10.0"));
    LogCapture log;
    openWindow();
    LayerResponder responder(m_window.get(), LayerResponder::closeWith(0), "UpdateDialog");
    QTRY_VERIFY_WITH_TIMEOUT(log.has("update", "version check soft update deferring dialog"), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(cascadeRequests().size(), 2, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(responder.answered(), 10000);
    QVERIFY(log.has("playlists", "loaded count=2"));
    QCOMPARE(current(), dashboard());

    // A second list and a second newer answer in the same run offer nothing more.
    LayerResponder second(m_window.get(), LayerResponder::closeWith(0), "UpdateDialog");
    QSignalSpy listed(m_window->api, &ApiClient::playlistsListed);
    QSignalSpy answered(m_window->api, &ApiClient::appVersionFetched);
    m_window->api->fetchAppVersion();
    m_window->api->listPlaylists();
    QTRY_COMPARE_WITH_TIMEOUT(listed.size(), 1, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(answered.size(), 1, 10000);
    // Past the dialog's own delay, measured with the same hook.
    bool past = false;
    QTimer::singleShot(player::timerInterval(600) + 20, m_window.get(), [&past] { past = true; });
    QTRY_VERIFY(past);
    QVERIFY(!second.answered());
    QVERIFY(!ovui::LayerHost::forWindow(m_window.get())->topLayer());
}

void TestStartup::storedTokenStart_data()
{
    QTest::addColumn<QString>("palette");
    QTest::newRow("light") << "light";
    QTest::newRow("dark") << "dark";
}

void TestStartup::storedTokenStart()
{
    QFETCH(QString, palette);
    theme::setThemeKey(palette);
    storeToken();
    player::setTimerScaleForTests(1.0); // the logo stays long enough to be seen
    LogCapture log;
    openWindow();
    QCOMPARE(current(), dashboard());
    QVERIFY(chrome()->isVisible());
    QVERIFY(dashboard()->logoCover()->isVisible());
    QVERIFY(m_window->api->hasAccessToken());
    shot(QStringLiteral("startup-logo-%1").arg(palette));
    QTRY_VERIFY_WITH_TIMEOUT(log.has("system", "startup masked pre-warm playlist detail"), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!dashboard()->logoCover()->isVisible(), 10000);
    // The playlist page and the settings dialog were built behind the logo.
    QVERIFY(playlistPage());
    QVERIFY(!playlistPage()->isVisible());
    const QWidgetList widgets = QApplication::allWidgets();
    QVERIFY(std::any_of(widgets.begin(), widgets.end(),
                        [](QWidget *w) { return qobject_cast<ovui::SettingsDialog *>(w) != nullptr; }));
    QVERIFY(log.has("system", "pre-warm complete"));
    QTRY_VERIFY_WITH_TIMEOUT(dashboard()->listView()->isVisible(), 10000);
    QCOMPARE(cascadeRequests(), (QStringList{kMe, kPlaylists}));
    // The account fetched shows in the sidebar.
    QTRY_COMPARE(sidebar()->nameLabel()->text(), QStringLiteral("Start Viewer"));
    QVERIFY(sidebar()->isSignedIn());
}

// Behind the logo the browser and the first detail overlay are built a part
// a turn: the window comes back to its event loop while each is half built,
// and they are whole when the pre-warm ends.
void TestStartup::prewarmTakesManyTurns()
{
    storeToken();
    LogCapture log;
    // Shown here, not waited for: from the first paint on, every turn is ours.
    openWindow(false);
    m_window->show();
    QSet<int> browserStates;
    QSet<int> overlayStates;
    const auto prewarmDone = [&log] { return log.has("system", "pre-warm complete"); };
    QDeadlineTimer guard(20000);
    while (!prewarmDone() && !guard.hasExpired()) {
        QCoreApplication::processEvents();
        auto *browser = m_window->findChild<ovui::CategoryBrowserView *>();
        if (browser && !browser->isBuilt())
            browserStates.insert(int(browser->findChildren<QWidget *>().size()));
        auto *detail = m_window->findChild<ovui::DetailPage *>();
        if (detail && !detail->isBuilt())
            overlayStates.insert(int(detail->findChildren<QWidget *>().size()));
    }
    QVERIFY(prewarmDone());
    QVERIFY2(browserStates.size() >= 3, qPrintable(QString::number(browserStates.size())));
    QVERIFY2(overlayStates.size() >= 2, qPrintable(QString::number(overlayStates.size())));
    auto *browser = m_window->findChild<ovui::CategoryBrowserView *>();
    QVERIFY(browser && browser->isBuilt());
    QCOMPARE(playlistPage()->overlays().size(), 1);
    QVERIFY(playlistPage()->overlays().first()->page->isBuilt());
    QVERIFY(!playlistPage()->overlays().first()->page->player()->prepareNextCard());
    QTRY_VERIFY_WITH_TIMEOUT(dashboard()->listView()->isVisible(), 10000);
    QCOMPARE(cascadeRequests(), (QStringList{kMe, kPlaylists}));
}

// What the pre-warm built hidden has had its move and resize events by the
// time the logo fades, so the fade's or the list's first frame does not
// deliver them all at once.
void TestStartup::prewarmLeavesNoLayoutPending()
{
    storeToken();
    openWindow(false);
    QStringList pending{"not faded"};
    connect(dashboard(), &DashboardPage::startupLogoFadedOut, this, [&] {
        pending.clear();
        for (const QWidget *w : m_window->findChildren<QWidget *>())
            if (w->testAttribute(Qt::WA_PendingResizeEvent) || w->testAttribute(Qt::WA_PendingMoveEvent))
                pending << QString::fromLatin1(w->metaObject()->className()) + " " + w->objectName();
    });
    m_window->show();
    QTRY_VERIFY_WITH_TIMEOUT(!pending.contains("not faded"), 20000);
    QVERIFY(playlistPage());
    QVERIFY2(pending.isEmpty(), qPrintable(pending.mid(0, 10).join(", ") + QStringLiteral(" (%1)").arg(pending.size())));
    // The cascade's requests are answered before the next test counts its own.
    QTRY_VERIFY_WITH_TIMEOUT(dashboard()->listView()->isVisible(), 10000);
}

void TestStartup::signOutAndSignInAgain()
{
    openWindow();
    QCOMPARE(current(), loginPage());
    QVERIFY(!chrome()->isVisible());
    LogCapture log;
    signIn();
    QVERIFY(log.has("auth", "signed in email=" + kEmail));
    QCOMPARE(current(), dashboard());
    QVERIFY(dashboard()->logoCover()->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(dashboard()->listView()->isVisible(), 10000);
    QCOMPARE(cascadeRequests(), (QStringList{kMe, kPlaylists}));
    // The list was kept for offline use.
    QTRY_VERIFY(app::OfflineMode::hasCachedPlaylists());

    sidebar()->openDrawer();
    QPushButton *signOut = sidebar()->findChild<QPushButton *>("SidebarSignOutItem");
    QVERIFY(signOut->isVisible());
    QTest::mouseClick(signOut, Qt::LeftButton);
    QVERIFY(log.has("auth", "signing out"));
    QCOMPARE(current(), loginPage());
    QVERIFY(!chrome()->isVisible());
    QVERIFY(!sidebar()->isOpen());
    QVERIFY(!sidebar()->isSignedIn());
    QVERIFY(!m_window->api->hasAccessToken());
    QVERIFY(m_window->api->storedAccessToken().isEmpty());
    // The next person at this desk cannot continue offline into this account.
    QVERIFY(!app::OfflineMode::hasCachedPlaylists());
    QTRY_VERIFY(m_fx.service.loggedPaths("POST").contains("/v1/auth/logout"));
    const auto logout = m_fx.service.requestLog().last();
    QCOMPARE(logout.path, QStringLiteral("/v1/auth/logout"));
    QVERIFY(logout.bearer);

    // Again: the logo and the whole cascade once more.
    log.clear();
    signIn();
    QCOMPARE(current(), dashboard());
    QVERIFY(dashboard()->logoCover()->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(log.has("system", "startup fetching account and playlists"), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(cascadeRequests().size(), 4, 10000);
    QVERIFY(sidebar()->isSignedIn());
    QCOMPARE(count(kVersion), 1);
}

void TestStartup::tokenRejectedDuringFullscreen()
{
    storeToken();
    openWindow();
    QTRY_VERIFY_WITH_TIMEOUT(dashboard()->listView()->isVisible(), 10000);
    QTRY_VERIFY(app::OfflineMode::hasCachedPlaylists());
    // A playing player in the playlist page, put into full screen by the page.
    dashboard()->openPlaylist(dashboard()->playlists().first().id);
    QTRY_COMPARE(current(), playlistPage());
    auto *holder = new QWidget(playlistPage());
    auto *column = new QVBoxLayout(holder);
    auto *player = new player::Player(player::Player::Config{}, holder);
    column->addWidget(player);
    holder->setGeometry(0, 0, 640, 360);
    holder->show();
    // The window handed itself to the page as the host its panes ask.
    QCOMPARE(playlistPage()->handoverHost(), static_cast<player::HandoverHost *>(m_window.get()));
    playlistPage()->handoverHost()->toggleFullscreen(player);
    QTRY_VERIFY(m_window->isFullscreenActive());
    QVERIFY(player->window() != m_window.get());

    LogCapture log;
    m_fx.service.setTokensRejected(true);
    m_window->api->listPlaylists();
    QTRY_VERIFY_WITH_TIMEOUT(log.warned("auth", "session expired"), 10000);
    QVERIFY(!m_window->isFullscreenActive());
    QCOMPARE(player->window(), m_window.get()); // back in its page first
    QCOMPARE(player->parentWidget(), holder);
    QCOMPARE(current(), loginPage());
    QVERIFY(!chrome()->isVisible());
    QVERIFY(!m_window->api->hasAccessToken());
    QCOMPARE(m_window->api->storedUser().id, 0);
    QVERIFY(!app::OfflineMode::hasCachedPlaylists());
}

void TestStartup::signOutClearsTheSwitcher_data()
{
    QTest::addColumn<bool>("rejected");
    QTest::newRow("sign out") << false;
    QTest::newRow("token rejected") << true;
}

// The next account must never see this one's playlists in the chrome bar.
void TestStartup::signOutClearsTheSwitcher()
{
    QFETCH(bool, rejected);
    storeToken();
    openWindow();
    QTRY_VERIFY_WITH_TIMEOUT(dashboard()->listView()->isVisible(), 10000);
    dashboard()->openPlaylist(dashboard()->playlists().first().id);
    QTRY_COMPARE(current(), playlistPage());
    QCOMPARE(chrome()->playlists().size(), 2);
    QVERIFY(chrome()->switcher()->isVisible());

    LogCapture log;
    if (rejected) {
        m_fx.service.setTokensRejected(true);
        m_window->api->listPlaylists();
        QTRY_VERIFY_WITH_TIMEOUT(log.warned("auth", "session expired"), 10000);
        m_fx.service.setTokensRejected(false);
    } else {
        emit sidebar()->logoutTriggered();
    }
    QCOMPARE(current(), loginPage());
    QVERIFY(chrome()->playlists().isEmpty());
    QVERIFY(chrome()->switcher()->isHidden());
    QVERIFY(dashboard()->playlists().isEmpty());
    QVERIFY(dashboard()->carousel()->cards().isEmpty());

    signIn();
    QCOMPARE(current(), dashboard());
    QVERIFY(chrome()->playlists().isEmpty());
    QVERIFY(chrome()->switcher()->isHidden());
}

void TestStartup::switchingOnlyForASwitch()
{
    storeToken();
    openWindow();
    QTRY_VERIFY_WITH_TIMEOUT(dashboard()->listView()->isVisible(), 10000);
    auto *overlay = m_window->findChild<ovui::TransitionOverlay *>();
    const QList<ApiClient::Playlist> lists = dashboard()->playlists();
    QCOMPARE(lists.size(), 2);

    LogCapture log;
    dashboard()->openPlaylist(lists.at(0).id);
    QTRY_COMPARE(current(), playlistPage());
    QVERIFY(!overlay->isVisible()); // from the dashboard: at once, no cover
    QCOMPARE(playlistPage()->playlist().name, QStringLiteral("First list"));
    QVERIFY(log.has("playlists", "playlist opened name=\"First list\""));
    QVERIFY(sidebar()->findChild<QPushButton *>("SidebarPlaylistsItem")->isVisibleTo(sidebar()));
    QVERIFY(chrome()->switcher()->isVisible());

    // The chrome bar's switcher: "Switching" at once, the new list a moment later.
    emit chrome()->switchPlaylistRequested(lists.at(1).id);
    QVERIFY(overlay->isVisible());
    QCOMPARE(overlay->geometry(), m_window->findChild<QWidget *>("AppWindowContent")->rect());
    QCOMPARE(playlistPage()->playlist().name, QStringLiteral("First list"));
    QTRY_COMPARE(playlistPage()->playlist().name, QStringLiteral("Second list"));
    QTRY_VERIFY_WITH_TIMEOUT(!overlay->isVisible(), 5000);

    // Back to the list: the switcher and the updating mark go, and so does Playlists.
    emit playlistPage()->silentSyncActiveChanged(true);
    QVERIFY(chrome()->isUpdating());
    emit playlistPage()->backToListRequested();
    QCOMPARE(current(), dashboard());
    QVERIFY(!chrome()->isUpdating());
    QVERIFY(!chrome()->switcher()->isVisible());
    QVERIFY(!sidebar()->findChild<QPushButton *>("SidebarPlaylistsItem")->isVisibleTo(sidebar()));

    // A switch still covered when the user signs out never comes back over sign-in.
    dashboard()->openPlaylist(lists.at(0).id);
    QTRY_COMPARE(current(), playlistPage());
    player::setTimerScaleForTests(1.0);
    emit chrome()->switchPlaylistRequested(lists.at(1).id);
    QVERIFY(overlay->isVisible());
    emit sidebar()->logoutTriggered();
    QCOMPARE(current(), loginPage());
    QVERIFY(!overlay->isVisible());
    bool past = false;
    QTimer::singleShot(player::timerInterval(500) + 50, m_window.get(), [&past] { past = true; });
    QTRY_VERIFY(past);
    QCOMPARE(current(), loginPage());
}

void TestStartup::sidebarFromSignInIsSignedOut()
{
    openWindow();
    emit loginPage()->menuRequested();
    QVERIFY(sidebar());
    QVERIFY(sidebar()->isOpen());
    QVERIFY(!sidebar()->isSignedIn());
    QVERIFY(sidebar()->signedOutHeader()->isVisible());
    QVERIFY(!sidebar()->findChild<QPushButton *>("SidebarSignOutItem")->isVisible());
    QCOMPARE(current(), loginPage());
}

void TestStartup::browserSignInRaisesWindow()
{
    openWindow();
    m_window->showMinimized();
    LogCapture log;
    emit m_window->api->googleSignInBrowserCompleted();
    QVERIFY(log.has("auth", "oauth browser step complete raising app"));
    QVERIFY(!(m_window->windowState() & Qt::WindowMinimized));
    QVERIFY(m_window->isVisible());
}

void TestStartup::demoServiceKeepsSignInsAcrossRestart()
{
    QTemporaryDir dir;
    const QString file = dir.filePath("sessions.json");
    QString token;
    {
        LocalAccountService first;
        first.setSessionFile(file);
        token = first.openSession(first.addUser(AccountSeed{kEmail, kPassword, {}, "A", "B", {}}));
    }
    QVERIFY(QFile(file).permissions() & QFileDevice::ReadOwner);
    QVERIFY(!(QFile(file).permissions() & QFileDevice::ReadOther));
    // The restarted service, users added again in the same order, knows the token.
    LocalAccountService again;
    again.addUser(AccountSeed{kEmail, kPassword, {}, "A", "B", {}});
    again.setSessionFile(file);
    QCOMPARE(again.sessionCount(), 1);
    QVERIFY(again.start());
    const net::EndpointConfig before = net::endpointConfig();
    net::EndpointConfig config = before;
    config.defaultApiBase = again.baseUrl();
    net::setEndpointConfig(config);
    ApiClient client;
    client.setAccessToken(token);
    QSignalSpy me(&client, &ApiClient::meFetched);
    client.fetchMe();
    QTRY_COMPARE_WITH_TIMEOUT(me.size(), 1, 10000);
    net::setEndpointConfig(before);
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
