// A computer shared by two people: the real main window on the local account
// service and panel, with answers of the first account's session held until
// that session has ended (sign-out, or sign-out and the second person's
// sign-in). Nothing of the first account may open, show or be stored then.
#include "account/accountfixture.h"

#include "app/offlinemode.h"
#include "ovui/browse/playlistdetailpage.h"
#include "ovui/kit/appchromebar.h"
#include "ovui/kit/iconbutton.h"
#include "ovui/kit/layer.h"
#include "ovui/kit/textfield.h"
#include "shell/appwindow.h"
#include "shell/dashboardpage.h"
#include "shell/loginwindow.h"
#include "shell/pagestack.h"
#include "shell/playlistcard.h"
#include "shell/playlistcarousel.h"
#include "shell/sidebar.h"
#include "support/layerresponder.h"
#include "support/localpanel.h"
#include "support/logcapture.h"
#include "support/widgettestenv.h"
#include "theme/theme.h"

#include <QFile>
#include <QJsonDocument>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace orvanto::test;

namespace {

const QString kFirst = QStringLiteral("first@orvanto.test");
const QString kSecond = QStringLiteral("second@orvanto.test");
const QString kPassword = QStringLiteral("orvanto-demo");

// The body of a provider check that succeeds, with auth 1 and status Active. The held answer has
// to be a good one: a refusal would open no playlist either, and the test could not tell a
// cancelled check from a failed one.
QByteArray activeAccount()
{
    const QJsonObject user{{"auth", 1}, {"status", "Active"}};
    return QJsonDocument(QJsonObject{{"user_info", user}, {"server_info", QJsonObject{{"url", "127.0.0.1"}}}})
        .toJson(QJsonDocument::Compact);
}

} // namespace

// Each test builds its own window, while the service, the panel and the two accounts are set up
// once in initTestCase and shared. State that a test changes on the service or the panel therefore
// has to be put back in init or cleanup.
class TestSessionEnd : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void providerAnswerAfterTheSessionEnds_data();
    void providerAnswerAfterTheSessionEnds();
    void playlistListAfterSignOut();
    void signInPageStartsAsNew();
    void formOpenWhenTheServiceEndsTheSession();

private:
    void openWindow();
    // The window on a stored sign-in of that account, its list shown.
    void openSignedIn(int userId, const QString &firstCard);
    void waitForCards(const QString &firstCard);
    void signInThroughThePage(const QString &email);
    void signOutFromTheMenu();

    // The page on top of the stack. It needs an open window, as do the three finders below.
    [[nodiscard]] QWidget *current() const { return m_window->findChild<PageStack *>()->currentPage(); }
    // findChild gives null while no such page exists, which is why waitForCards tests the pointer
    // before comparing it with the current page.
    [[nodiscard]] DashboardPage *dashboard() const { return m_window->findChild<DashboardPage *>(); }
    [[nodiscard]] LoginWindow *loginPage() const { return m_window->findChild<LoginWindow *>(); }
    // The callers use the result without a null check, so the name has to be the object name of a
    // field on the sign-in page.
    [[nodiscard]] ovui::TextField *field(const char *name) const
    {
        return loginPage()->findChild<ovui::TextField *>(QLatin1String(name));
    }
    // Reads the names off the cards themselves and not from dashboard()->playlists(), so a
    // comparison covers what the user sees.
    [[nodiscard]] QStringList cardNames() const
    {
        QStringList names;
        for (const ovui::PlaylistCard *card : dashboard()->carousel()->cards())
            names.append(card->playlist().name);
        return names;
    }

    // Members are destroyed in reverse order, so the window goes before the panel and the service
    // it talks to. Keep it declared after them.
    BasicAccountFixture<WidgetTestEnv> m_fx;
    LocalPanel m_panel;
    std::unique_ptr<AppWindow> m_window;
    // User ids returned by addUser. They are filled in once, so the accounts have to outlast the
    // m_fx.reset() in init.
    int m_first = 0;
    int m_second = 0;
};

void TestSessionEnd::initTestCase()
{
    // A skip in initTestCase skips the whole class, so a machine where the fixture cannot run
    // reports a skip with its reason and not a row of failures.
    if (!m_fx.ready())
        QSKIP(qPrintable(m_fx.why()));
    QVERIFY(m_panel.start());
    m_first = m_fx.service.addUser(AccountSeed{kFirst, kPassword, {}, "First", "Viewer", {}});
    m_second = m_fx.service.addUser(AccountSeed{kSecond, kPassword, {}, "Second", "Viewer", {}});
    m_fx.service.addPlaylist(m_first, {{"name", "First panel"}, {"url", m_panel.playlistUrl()}});
    m_fx.service.addPlaylist(m_second, {{"name", "Second list"}, {"url", m_panel.url("/second.m3u").toString()}});
}

void TestSessionEnd::init()
{
    m_window.reset();
    m_fx.reset();
    m_fx.service.setAppVersion(LocalAccountService::versionDocument(QCoreApplication::applicationVersion()));
    // formOpenWhenTheServiceEndsTheSession leaves the service refusing tokens. Without this line
    // the next test's stored sign-in would be refused as well.
    m_fx.service.setTokensRejected(false);
    m_panel.clearOverrides();
    // A copy left by an earlier test would spoil the checks in playlistListAfterSignOut that no
    // such file exists.
    QFile::remove(app::OfflineMode::cacheFilePath());
    app::OfflineMode::instance()->setEnabled(false);
    // No welcome dialog over the pages.
    QSettings().setValue("app/onboarding_done", true);
    QSettings().setValue("ui/theme", "light");
    theme::initialize();
}

void TestSessionEnd::cleanup()
{
    // Qt Test runs cleanup after a failed test too, when an answer may still be held. It is let go
    // here so that the hold does not reach into the next test.
    m_fx.service.releasePlaylists();
    m_panel.clearOverrides();
    m_window.reset();
}

void TestSessionEnd::openWindow()
{
    m_window = std::make_unique<AppWindow>();
    m_window->resize(1280, 800);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

// Waits in the order the page comes up: dashboard on top, list view visible, carousel done
// filling. Comparing the names earlier could see only part of the cards.
void TestSessionEnd::waitForCards(const QString &firstCard)
{
    QTRY_VERIFY_WITH_TIMEOUT(dashboard() && current() == dashboard(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(dashboard()->listView()->isVisible(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!dashboard()->carousel()->isFilling(), 10000);
    QCOMPARE(cardNames(), QStringList{firstCard});
}

void TestSessionEnd::openSignedIn(int userId, const QString &firstCard)
{
    {
        // A short-lived client stores the token and is gone before the window is built. The window
        // starts signed in only because the token is already stored, so this has to come before
        // openWindow.
        ApiClient stored;
        stored.setAccessToken(m_fx.service.openSession(userId));
    }
    openWindow();
    waitForCards(firstCard);
}

// Goes through the real form and needs the sign-in page on top. It returns once signedIn has come,
// which may be before the dashboard has its cards, so callers follow it with waitForCards.
void TestSessionEnd::signInThroughThePage(const QString &email)
{
    QCOMPARE(current(), loginPage());
    QSignalSpy signedIn(loginPage(), &LoginWindow::signedIn);
    field("EmailField")->setText(email);
    field("PasswordField")->setText(kPassword);
    QTest::keyClick(field("PasswordField")->lineEdit(), Qt::Key_Return);
    QTRY_COMPARE_WITH_TIMEOUT(signedIn.size(), 1, 10000);
}

// The checks after the last click do not wait: the sign-in page has to be on top and the token
// gone by the time the click returns. The tests rely on this when they look at the state right
// after signing out.
void TestSessionEnd::signOutFromTheMenu()
{
    QTest::mouseClick(m_window->findChild<ovui::AppChromeBar *>()->menuButton(), Qt::LeftButton);
    auto *sidebar = m_window->findChild<ovui::Sidebar *>();
    QVERIFY(sidebar->isOpen());
    // The drawer slides in, and its items move until x is 0. A click sent earlier could miss the
    // sign-out item.
    QTRY_COMPARE_WITH_TIMEOUT(sidebar->x(), 0, 10000);
    QTest::mouseClick(sidebar->findChild<QPushButton *>("SidebarSignOutItem"), Qt::LeftButton);
    QCOMPARE(current(), loginPage());
    QVERIFY(!m_window->api->hasAccessToken());
}

void TestSessionEnd::providerAnswerAfterTheSessionEnds_data()
{
    // With false the sign-in page stays up when the late answer comes. With true the second
    // account already has its own list on the screen.
    QTest::addColumn<bool>("secondSignsIn");
    QTest::newRow("signed out") << false;
    QTest::newRow("another account signed in") << true;
}

void TestSessionEnd::providerAnswerAfterTheSessionEnds()
{
    QFETCH(bool, secondSignsIn);
    openSignedIn(m_first, "First panel");
    auto held = std::make_shared<HttpHold>();
    // The hold keeps the answer back until release(), so the test and not the timing decides when
    // it arrives.
    m_panel.setResponse(QString(), HttpResponse::json(activeAccount()).withHold(held));
    // The spy and the log capture start after the first list has loaded, so they see only what
    // follows the click on the card.
    QSignalSpy opened(dashboard(), &DashboardPage::playlistOpened);
    LogCapture log;
    ovui::PlaylistCard *card = dashboard()->carousel()->cards().at(0);
    QTest::mouseClick(card, Qt::LeftButton, {}, card->rect().center() + QPoint(0, 40));
    QVERIFY(dashboard()->isOpening());
    QTRY_COMPARE_WITH_TIMEOUT(held->waiting(), 1, 10000); // the panel has the check

    signOutFromTheMenu();
    // Expected before the answer is released: sign-out itself cancels the check, it does not wait
    // for the reply and then ignore it.
    QVERIFY(log.has("playlists", "provider check cancelled reason=session_ended"));
    if (secondSignsIn) {
        signInThroughThePage(kSecond);
        waitForCards("Second list");
    }
    held->release();
    // The page is free at once for whoever is signed in now; had the first
    // check gone on, it would be busy until its answer opened the playlist.
    QTRY_VERIFY_WITH_TIMEOUT(!dashboard()->isOpening(), 10000);
    QCOMPARE(opened.count(), 0);
    QVERIFY(!log.has("playlists", "playlist opened name=\"First panel\""));
    QVERIFY(!log.has("playlists", "validation result name=\"First panel\""));
    auto *playlistPage = m_window->findChild<ovui::PlaylistDetailPage *>();
    // The playlist page may not have been created at all, so a null pointer passes too.
    QVERIFY(!playlistPage || current() != playlistPage);
    // The two pages are unrelated pointer types, and the conditional needs the casts to give both
    // a common one.
    QCOMPARE(current(), secondSignsIn ? static_cast<QWidget *>(dashboard()) : static_cast<QWidget *>(loginPage()));
    QCOMPARE(m_window->findChild<ovui::AppChromeBar *>()->isVisible(), secondSignsIn);
    // A cancelled check must not leave a dialog behind, neither over the sign-in page nor over the
    // second account's list.
    QVERIFY(ovui::LayerHost::forWindow(m_window.get())->layers().isEmpty());
    if (secondSignsIn)
        QCOMPARE(cardNames(), QStringList{"Second list"});
    else
        QVERIFY(dashboard()->carousel()->cards().isEmpty());
}

void TestSessionEnd::playlistListAfterSignOut()
{
    openSignedIn(m_first, "First panel");
    const std::shared_ptr<HttpHold> held = m_fx.service.holdPlaylists();
    QTest::mouseClick(dashboard()->listRefreshButton(), Qt::LeftButton);
    // Sign-out has to meet a request that has really reached the service, so the test waits for it
    // to be held there.
    QTRY_COMPARE_WITH_TIMEOUT(held->waiting(), 1, 10000);
    // Created after the first list has arrived, so the count of 0 further down speaks of the
    // refresh alone.
    QSignalSpy listed(m_window->api, &ApiClient::playlistsListed);
    LogCapture log;

    signOutFromTheMenu();
    // The log line is looked for while the answer is still held, so the list has to be given up at
    // sign-out and not on arrival.
    QVERIFY(log.has("auth", "late answer dropped what=playlists.list"));
    QVERIFY(dashboard()->carousel()->cards().isEmpty());
    QVERIFY(!QFile::exists(app::OfflineMode::cacheFilePath()));
    m_fx.service.releasePlaylists();
    // Released first, so a list still listened for would be in before the
    // version answer asked for after it.
    QSignalSpy version(m_window->api, &ApiClient::appVersionFetched);
    m_window->api->fetchAppVersion();
    QVERIFY(version.wait(10000));
    // With a save still pending, the file check below could pass merely because the write had not
    // happened yet.
    app::OfflineMode::finishPendingSave();

    QCOMPARE(listed.count(), 0);
    QVERIFY(!log.has("playlists", "loaded count=1"));
    QVERIFY(dashboard()->playlists().isEmpty());
    QVERIFY(dashboard()->carousel()->cards().isEmpty());
    // The offline copy sign-out deleted is not written again.
    QVERIFY(!QFile::exists(app::OfflineMode::cacheFilePath()));
    QCOMPARE(current(), loginPage());
    // Cancelled, not failed: the service is not taken for unreachable.
    QVERIFY(m_window->api->isBackendUp());
}

void TestSessionEnd::signInPageStartsAsNew()
{
    openWindow();
    QCOMPARE(current(), loginPage());
    // The password is made visible before signing in, so a page that carried its state over a
    // session would show it after sign-out.
    loginPage()->togglePasswordVisibility();
    QCOMPARE(field("PasswordField")->lineEdit()->echoMode(), QLineEdit::Normal);
    signInThroughThePage(kFirst);
    waitForCards("First panel");

    signOutFromTheMenu();
    QVERIFY(!loginPage()->isPasswordVisible());
    QCOMPARE(field("PasswordField")->lineEdit()->echoMode(), QLineEdit::Password);
    QCOMPARE(field("EmailField")->text(), QString());
    QCOMPARE(field("PasswordField")->text(), QString());
    // Emptying the fields must not mark them as faulty input.
    QVERIFY(!field("EmailField")->hasError());
    QVERIFY(!field("PasswordField")->hasError());
    QVERIFY(!loginPage()->isBusy());
}

// The account service ends the session while the account's playlist form is
// open (another request of the session came back refused): the form, with
// the panel's password in it, goes with the session.
void TestSessionEnd::formOpenWhenTheServiceEndsTheSession()
{
    openSignedIn(m_first, "First panel");
    bool closedByTimer = false;
    // The responder runs this step when the playlist form opens. The step makes the service refuse
    // the token and sends a list request; the refusal ends the session, and that has to close the
    // form.
    LayerResponder form(m_window.get(), [this, &closedByTimer](ovui::LayerWidget *layer) {
        // Never left open on a fault: the test fails instead of waiting forever.
        QTimer::singleShot(60000, layer, [layer, &closedByTimer] {
            closedByTimer = true;
            layer->reject();
        });
        m_fx.service.setTokensRejected(true);
        m_window->api->listPlaylists();
    }, QStringLiteral("PlaylistFormDialog"));
    // Nothing waits after this line, so the form has to be opened and closed again before the emit
    // returns.
    emit dashboard()->carousel()->editRequested(dashboard()->playlists().at(0).id);
    QVERIFY(form.answered());
    // Tells the two ways of closing apart: a form that stayed open until the fallback timer would
    // otherwise look like one closed by the session's end.
    QVERIFY(!closedByTimer);
    QCOMPARE(current(), loginPage());
    QVERIFY(!m_window->api->hasAccessToken());
    QVERIFY(ovui::LayerHost::forWindow(m_window.get())->layers().isEmpty());
}

QTEST_MAIN(TestSessionEnd)
#include "tst_sessionend.moc"
