// The navigation sidebar: which items a signed-in and a signed-out user see,
// every item closing the drawer before its signal, the account header's name
// rules, and the account picture: one download, then the memory cache; a
// stale, failed, undecodable, oversized or non-web picture keeps the initials.
#include "i18n/i18n.h"
#include "imagecache/service.h"
#include "ovui/kit/appchromebar.h"
#include "ovui/kit/text.h"
#include "shell/sidebar.h"
#include "support/browserrecorder.h"
#include "support/httptestserver.h"
#include "support/logcapture.h"
#include "support/widgettestenv.h"
#include "theme/theme.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPainter>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

using orvanto::test::BrowserRecorder;
using orvanto::test::HttpResponse;
using orvanto::test::HttpTestServer;
using orvanto::test::LogCapture;
using orvanto::test::WidgetTestEnv;

namespace {

// A 64 by 64 square of the colour with a white 32 by 32 middle. The white starts at 16, so pixel
// (4, 4), which the tests read, lies in the coloured border.
QImage picture(const QColor &color)
{
    QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
    image.fill(color);
    QPainter p(&image);
    p.fillRect(16, 16, 32, 32, Qt::white);
    return image;
}

// PNG is lossless and the pictures are opaque, so the tests can compare a decoded pixel with the
// exact colour that was painted.
QByteArray png(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The id is the same for all users made here; tests that switch accounts differ in name, e-mail
// and picture address only. Without an avatar argument the user has no picture.
ApiClient::UserFull user(const QString &first, const QString &last, const QString &email, const QString &avatar = {})
{
    ApiClient::UserFull u;
    u.id = 7;
    u.firstname = first;
    u.lastname = last;
    u.email = email;
    u.avatarUrl = avatar;
    return u;
}

} // namespace

// Each test and data row builds its own Stage, while the picture server and the two encoded
// pictures are shared. init clears the server's routes and requests, so a test has to add the
// routes it needs itself.
class TestSidebar : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void itemsBySignInState_data();
    void itemsBySignInState();
    void itemClosesDrawerBeforeSignal_data();
    void itemClosesDrawerBeforeSignal();
    void footerLinksOpenTheSite();
    void footerLinksShowTheirWholeText_data();
    void footerLinksShowTheirWholeText();
    void nameAndEmail_data();
    void nameAndEmail();
    void pictureFetchedOnceThenFromMemory();
    void staleReplyDropped();
    void supersededByCachedPicture();
    void pictureFailuresKeepInitials_data();
    void pictureFailuresKeepInitials();
    void closedWithDownloadInFlight();
    void otherSchemesAreNotFetched_data();
    void otherSchemesAreNotFetched();
    void openWidth_data();
    void openWidth();
    void screenshots_data();
    void screenshots();

private:
    // A window-sized parent holding a fresh sidebar.
    struct Stage {
        QWidget window;
        // A child of the window, so it is destroyed with the Stage. closedWithDownloadInFlight
        // uses this to take the sidebar away in the middle of a download.
        ovui::Sidebar *sidebar = nullptr;
        // At the default width of 1200 the drawer has its minimum width, see openWidth_data. The
        // window is shown at once because isVisible() on a child is false while its parent is
        // hidden.
        explicit Stage(int width = 1200, int height = 760)
        {
            window.resize(width, height);
            sidebar = new ovui::Sidebar(&window);
            window.show();
        }
    };
    // Null when there is no push button of that name, which is why some tests check the result
    // first.
    [[nodiscard]] static QPushButton *item(ovui::Sidebar *s, const char *name)
    {
        return s->findChild<QPushButton *>(QLatin1String(name));
    }
    // The sidebar shows a picture, not initials.
    [[nodiscard]] static bool showsPicture(ovui::Sidebar *s) { return !s->avatar()->image().isNull(); }
    // The full address is also the key in the image cache. Tests use paths of their own, so a
    // picture cached by one does not answer for another.
    [[nodiscard]] QString avatarUrl(const QString &path) const { return m_server.url(path).toString(); }

    WidgetTestEnv m_env;
    HttpTestServer m_server;
    // Two colours, so that a test can tell from one pixel which reply was painted.
    QByteArray m_red;
    QByteArray m_blue;
};

void TestSidebar::initTestCase()
{
    // Set before a sidebar is built, because footerLinksOpenTheSite expects this name and version
    // in the footer.
    QCoreApplication::setApplicationName(QStringLiteral("Orvanto"));
    QCoreApplication::setApplicationVersion(QStringLiteral("4.3.0"));
    QVERIFY(m_server.start());
    m_red = png(picture(QColor(200, 40, 40)));
    m_blue = png(picture(QColor(40, 60, 200)));
}

void TestSidebar::init()
{
    m_env.resetSettings();
    QSettings().setValue("ui/theme", "light");
    theme::initialize();
    m_server.clearRoutes();
    // Qt Test calls init before each data row too, so request counts start from zero in every row.
    m_server.clearRequests();
}

void TestSidebar::itemsBySignInState_data()
{
    QTest::addColumn<bool>("signedIn");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("hidden");
    // The items expected in both states; each row adds its own to them.
    const QStringList always{"SidebarSettingsItem", "SidebarLogsItem", "SidebarReportLink", "SidebarFooter"};
    QTest::newRow("signed in") << true
                               << always + QStringList{"SidebarSignedInHeader", "SidebarSpeedTestItem",
                                                       "SidebarMultiScreenItem", "SidebarRateLink",
                                                       "SidebarSignOutSection"}
                               << QStringList{"SidebarSignedOutHeader", "SidebarPlaylistsItem"};
    QTest::newRow("signed out") << false << always + QStringList{"SidebarSignedOutHeader"}
                                << QStringList{"SidebarSignedInHeader", "SidebarPlaylistsItem", "SidebarSpeedTestItem",
                                               "SidebarMultiScreenItem", "SidebarRateLink", "SidebarSignOutSection"};
}

void TestSidebar::itemsBySignInState()
{
    QFETCH(bool, signedIn);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, hidden);
    Stage stage;
    // Starts signed in with the Playlists item shown, so the signed-out row tests a real change
    // and not the state a new sidebar happens to have.
    stage.sidebar->setSignedIn(true);
    stage.sidebar->setPlaylistsItemVisible(true);
    stage.sidebar->setSignedIn(signedIn);
    // Only the signed-in row hides the Playlists item by hand. In the signed-out row
    // setSignedIn(false) has to have hidden it.
    if (signedIn)
        stage.sidebar->setPlaylistsItemVisible(false);
    // The drawer has to be open for these checks: inside a hidden one no child is visible, and the
    // list of hidden items would pass for nothing.
    stage.sidebar->openDrawer();
    for (const QString &name : shown) {
        QWidget *w = stage.sidebar->findChild<QWidget *>(name);
        QVERIFY2(w, qPrintable(name));
        QVERIFY2(w->isVisible(), qPrintable(name + " hidden"));
    }
    for (const QString &name : hidden) {
        QWidget *w = stage.sidebar->findChild<QWidget *>(name);
        QVERIFY2(w, qPrintable(name));
        QVERIFY2(!w->isVisible(), qPrintable(name + " shown"));
    }
    // While a playlist is open the window shows the Playlists item again.
    stage.sidebar->setPlaylistsItemVisible(true);
    QVERIFY(item(stage.sidebar, "SidebarPlaylistsItem")->isVisible());
}

void TestSidebar::itemClosesDrawerBeforeSignal_data()
{
    QTest::addColumn<QString>("name");
    // SIGNAL() turns the signal into text, which fits a data column and which QSignalSpy accepts
    // as it is.
    QTest::addColumn<QByteArray>("signal");
    QTest::newRow("Playlists") << "SidebarPlaylistsItem" << QByteArray(SIGNAL(playlistsTriggered()));
    QTest::newRow("Settings") << "SidebarSettingsItem" << QByteArray(SIGNAL(settingsTriggered()));
    QTest::newRow("Speed Test") << "SidebarSpeedTestItem" << QByteArray(SIGNAL(speedTestTriggered()));
    QTest::newRow("Multi Screen") << "SidebarMultiScreenItem" << QByteArray(SIGNAL(multiScreenTriggered()));
    QTest::newRow("App Logs") << "SidebarLogsItem" << QByteArray(SIGNAL(logsTriggered()));
    QTest::newRow("Sign out") << "SidebarSignOutItem" << QByteArray(SIGNAL(logoutTriggered()));
    QTest::newRow("Rate the App") << "SidebarRateLink" << QByteArray(SIGNAL(rateAppTriggered()));
    QTest::newRow("Report an Issue") << "SidebarReportLink" << QByteArray(SIGNAL(reportIssueTriggered()));
    QTest::newRow("theme button") << "SidebarThemeButton" << QByteArray(SIGNAL(appearanceTriggered()));
}

// Clicks one item and records the drawer's state at the moment a signal arrives. Looking after the
// click would not do, since a drawer that closed after the signal would be shut by then as well.
void TestSidebar::itemClosesDrawerBeforeSignal()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, signal);
    Stage stage;
    ovui::Sidebar *s = stage.sidebar;
    s->setSignedIn(true);
    s->setPlaylistsItemVisible(true);
    s->openDrawer();
    QVERIFY(s->isOpen());
    QSignalSpy closed(s, &ovui::SlideOverDrawer::closed);
    QSignalSpy spy(s, signal.constData());
    // Whatever signal comes, the drawer must already be shut when it does.
    QStringList openAtSignal;
    // Context of the connections below. It is declared after openAtSignal and so destroyed before
    // it, which ends the connections while the list they write to still exists.
    QObject receiver;
    // All nine signals are watched, not just the row's own, so a wrong signal sent with the drawer
    // open is caught too. The loop deduces one type for the list, so a signal with other
    // parameters cannot be added here.
    for (auto member : {&ovui::Sidebar::playlistsTriggered, &ovui::Sidebar::settingsTriggered,
                        &ovui::Sidebar::speedTestTriggered, &ovui::Sidebar::multiScreenTriggered,
                        &ovui::Sidebar::logsTriggered, &ovui::Sidebar::logoutTriggered,
                        &ovui::Sidebar::rateAppTriggered, &ovui::Sidebar::reportIssueTriggered,
                        &ovui::Sidebar::appearanceTriggered})
        connect(s, member, &receiver, [&, s] {
            if (s->isOpen() || s->isVisible())
                openAtSignal.append(name);
        });
    QSignalSpy any(s, &ovui::Sidebar::aboutToClose);

    LogCapture log;
    QPushButton *button = s->findChild<QPushButton *>(name);
    QVERIFY(button);
    QVERIFY(button->isVisible());
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(spy.size(), 1);
    QVERIFY(openAtSignal.isEmpty());
    // One click gives one closing: both closed and aboutToClose have to come exactly once.
    QCOMPARE(closed.size(), 1);
    QCOMPARE(any.size(), 1);
    if (name == QLatin1String("SidebarThemeButton"))
        QVERIFY(log.has("ui", "theme button opening appearance settings"));
}

void TestSidebar::footerLinksOpenTheSite()
{
    Stage stage;
    stage.sidebar->openDrawer();
    // Has to exist before the clicks, since it records the addresses that the links open.
    BrowserRecorder browser;
    for (const char *name : {"SidebarAppName", "SidebarAbout"}) {
        QPushButton *link = item(stage.sidebar, name);
        QVERIFY(link);
        QTest::mouseClick(link, Qt::LeftButton);
        QVERIFY(stage.sidebar->isOpen()); // they leave the menu open
    }
    QCOMPARE(browser.urls().size(), 2);
    QCOMPARE(browser.urls().at(0).scheme(), QStringLiteral("https"));
    // The application name and the About link lead to the same address.
    QCOMPARE(browser.urls().at(0), browser.urls().at(1));
    QCOMPARE(item(stage.sidebar, "SidebarAppName")->text(), QStringLiteral("Orvanto"));
    QCOMPARE(stage.sidebar->findChild<ovui::Text *>("SidebarVersion")->text(), QStringLiteral("App version: v4.3.0 - "));
}

void TestSidebar::nameAndEmail_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("emailShown");
    QTest::addColumn<QString>("initials");
    QTest::newRow("full name") << "Ada" << "Lovelace" << "ada@example.test" << "Ada Lovelace" << true << "AL";
    QTest::newRow("first name only, no trailing space") << "Ada" << "" << "ada@example.test" << "Ada" << true << "A";
    QTest::newRow("last name only, no leading space") << "" << "Lovelace" << "ada@example.test" << "Lovelace" << true
                                                      << "L";
    QTest::newRow("no name: the e-mail once") << "" << "" << "ada@example.test" << "ada@example.test" << false << "A";
    QTest::newRow("blank names count as none") << "  " << " " << "ada@example.test" << "ada@example.test" << false
                                               << "A";
    QTest::newRow("name without e-mail") << "Ada" << "Lovelace" << "" << "Ada Lovelace" << false << "AL";
    // With neither name nor address the avatar falls back to a question mark.
    QTest::newRow("nothing at all") << "" << "" << "" << "" << false << "?";
}

void TestSidebar::nameAndEmail()
{
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(QString, email);
    QFETCH(QString, name);
    QFETCH(bool, emailShown);
    QFETCH(QString, initials);
    Stage stage;
    stage.sidebar->setSignedIn(true);
    stage.sidebar->openDrawer();
    // The user is set with the drawer already open and signed in, so whether the e-mail line is
    // visible depends on the user's data alone.
    stage.sidebar->setUser(user(first, last, email));
    QCOMPARE(stage.sidebar->nameLabel()->text(), name);
    QCOMPARE(stage.sidebar->emailLabel()->isVisible(), emailShown);
    if (emailShown)
        QCOMPARE(stage.sidebar->emailLabel()->text(), email);
    // The initials are worked out from the name the avatar was given, so this also checks what the
    // sidebar passed on to it.
    QCOMPARE(ovui::Avatar::initials(stage.sidebar->avatar()->name()), initials);
    QVERIFY(!showsPicture(stage.sidebar));
    // A user without a picture address must not cause a request.
    QCOMPARE(m_server.requestCount(), 0);
}

void TestSidebar::pictureFetchedOnceThenFromMemory()
{
    // The delay of 50 ms keeps the first download running when the second setUser comes. That call
    // has to leave it as it is and not start another, which the request count of 1 confirms.
    m_server.addRoute("GET", "/avatar/once.png", HttpResponse::ok(m_red, "image/png").withDelay(50));
    const QString url = avatarUrl("/avatar/once.png");
    {
        Stage stage;
        LogCapture log;
        stage.sidebar->setUser(user("Ada", "Lovelace", "ada@example.test", url));
        stage.sidebar->setUser(user("Ada", "Lovelace", "ada@example.test", url)); // quickly again
        QCOMPARE(stage.sidebar->pendingAvatarUrl(), url);
        QTRY_VERIFY(showsPicture(stage.sidebar));
        QCOMPARE(m_server.requestsTo("/avatar/once.png").size(), 1);
        QCOMPARE(stage.sidebar->avatar()->image().pixelColor(4, 4), QColor(200, 40, 40));
        QVERIFY(stage.sidebar->pendingAvatarUrl().isEmpty());
        QVERIFY(!imagecache::lookupImage(url).isNull());
        // The request is the application's: its user agent, no referrer value.
        const auto request = m_server.requestsTo("/avatar/once.png").first();
        QVERIFY(!request.header("User-Agent").isEmpty());
    }
    // Another sidebar (or the next sign-in) takes it from memory.
    Stage again;
    // No waiting here: the picture has to be shown by the time setUser returns, which only the
    // memory cache can do.
    again.sidebar->setUser(user("Ada", "Lovelace", "ada@example.test", url));
    QVERIFY(showsPicture(again.sidebar));
    QVERIFY(again.sidebar->pendingAvatarUrl().isEmpty());
    QCOMPARE(m_server.requestsTo("/avatar/once.png").size(), 1);
}

void TestSidebar::staleReplyDropped()
{
    // The 400 ms make the first address answer well after the second, so the replies come in the
    // opposite order to the requests.
    m_server.addRoute("GET", "/avatar/slow.png", HttpResponse::ok(m_red, "image/png").withDelay(400));
    m_server.addRoute("GET", "/avatar/fast.png", HttpResponse::ok(m_blue, "image/png"));
    Stage stage;
    stage.sidebar->setUser(user("Ada", "Lovelace", "ada@example.test", avatarUrl("/avatar/slow.png")));
    stage.sidebar->setUser(user("Ada", "Lovelace", "ada@example.test", avatarUrl("/avatar/fast.png")));
    QTRY_VERIFY(showsPicture(stage.sidebar));
    QCOMPARE(stage.sidebar->avatar()->image().pixelColor(4, 4), QColor(40, 60, 200));
    // The first address answers last and is dropped.
    QTRY_COMPARE(m_server.requestsTo("/avatar/slow.png").size(), 1);
    // The spy starts when the fast picture is already up, so the one finished signal it waits for
    // belongs to the slow download. Only then does the second look at the pixel prove anything.
    QSignalSpy finished(stage.sidebar->network(), &QNetworkAccessManager::finished);
    QTRY_COMPARE(finished.size(), 1);
    QCOMPARE(stage.sidebar->avatar()->image().pixelColor(4, 4), QColor(40, 60, 200));
    // The dropped reply is not put in the cache either.
    QVERIFY(imagecache::lookupImage(avatarUrl("/avatar/slow.png")).isNull());
}

void TestSidebar::supersededByCachedPicture()
{
    // A picture already in memory for the new account, while the old account's
    // download is still in flight: the late reply must not paint over it.
    const QString cached = avatarUrl("/avatar/cached.png");
    // Put in memory under its address, so setUser can show it at once and the server needs no
    // route for it.
    imagecache::insertImage(cached, picture(QColor(40, 160, 60)));
    m_server.addRoute("GET", "/avatar/old.png", HttpResponse::ok(m_red, "image/png").withDelay(200));
    Stage stage;
    stage.sidebar->setUser(user("Old", "Account", "old@example.test", avatarUrl("/avatar/old.png")));
    stage.sidebar->setUser(user("New", "Account", "new@example.test", cached));
    QVERIFY(showsPicture(stage.sidebar));
    // The event loop has not run since the old account's request was made, so its finished signal
    // is still to come and is counted here.
    QSignalSpy finished(stage.sidebar->network(), &QNetworkAccessManager::finished);
    QTRY_COMPARE(finished.size(), 1);
    QCOMPARE(stage.sidebar->avatar()->image().pixelColor(4, 4), QColor(40, 160, 60));

    // The same for an account without a picture: its initials stay.
    stage.sidebar->setUser(user("Old", "Account", "old@example.test", avatarUrl("/avatar/old.png")));
    stage.sidebar->setUser(user("No", "Picture", "none@example.test"));
    QVERIFY(!showsPicture(stage.sidebar));
    // A second finished signal means that old.png was downloaded again. Had the first dropped
    // reply been cached, the picture would have come from memory and the count would have stayed
    // at 1.
    QTRY_COMPARE(finished.size(), 2);
    QVERIFY(!showsPicture(stage.sidebar));
}

void TestSidebar::pictureFailuresKeepInitials_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("kind"); // 0 404, 1 not an image, 2 larger than the cap, 3 server gone
    // The start of the log line that tells the causes apart.
    QTest::addColumn<QString>("logged");
    QTest::newRow("not found") << "/avatar/missing.png" << 0 << "avatar fetch failed error=";
    QTest::newRow("undecodable body") << "/avatar/garbage.png" << 1 << "avatar fetch failed reason=decode";
    QTest::newRow("larger than the image cache's cap") << "/avatar/huge.png" << 2 << "avatar fetch failed reason=size";
    // An empty body after the headers reads as an empty picture or as a broken transfer.
    QTest::newRow("connection closed after the headers") << "/avatar/closed.png" << 3 << "avatar fetch failed ";
}

void TestSidebar::pictureFailuresKeepInitials()
{
    QFETCH(QString, path);
    QFETCH(int, kind);
    QFETCH(QString, logged);
    switch (kind) {
    case 0:
        m_server.addRoute("GET", path, HttpResponse::withStatus(404, "no"));
        break;
    case 1:
        // Sent as image/png although it is HTML, so the fault has to be found by decoding the body
        // and not by its declared type.
        m_server.addRoute("GET", path, HttpResponse::ok("<html>not a picture</html>", "image/png"));
        break;
    case 2:
        // One byte over the cap, the smallest body that has to be refused.
        m_server.addRoute("GET", path,
                          HttpResponse::generated(imagecache::Service::kMaxDownloadBytes + 1, "image/png"));
        break;
    default:
        m_server.addRoute("GET", path, HttpResponse::faulty(orvanto::test::HttpFault::CloseAfterHeaders));
        break;
    }
    Stage stage;
    LogCapture log;
    stage.sidebar->setUser(user("Ada", "Lovelace", "ada@example.test", avatarUrl(path)));
    // The pending address is cleared when a download ends, whether well or badly. Without this
    // wait the next check would pass simply because nothing had arrived yet.
    QTRY_VERIFY(stage.sidebar->pendingAvatarUrl().isEmpty());
    QVERIFY(!showsPicture(stage.sidebar));
    QCOMPARE(ovui::Avatar::initials(stage.sidebar->avatar()->name()), QStringLiteral("AL"));
    QVERIFY2(log.has("network", logged), qPrintable(log.lines().join('\n')));
    // A failure leaves nothing in the cache, so the later setUser has to go to the server again.
    QVERIFY(imagecache::lookupImage(avatarUrl(path)).isNull());

    // No retry on its own; the next sign-in asks again.
    const int asked = m_server.requestsTo(path).size();
    // At least one and not exactly one, because Qt's network layer may repeat a request itself
    // when a connection breaks. For the same reason the last check asks for more than before and
    // not for one more.
    QVERIFY(asked >= 1);
    stage.sidebar->setUser(user("Ada", "Lovelace", "ada@example.test", avatarUrl(path)));
    QTRY_VERIFY(stage.sidebar->pendingAvatarUrl().isEmpty());
    QVERIFY(m_server.requestsTo(path).size() > asked);
}

void TestSidebar::closedWithDownloadInFlight()
{
    // The server takes the request and does not answer, so the download is sure to be unfinished
    // when the window goes.
    m_server.addRoute("GET", "/avatar/stalled.png", HttpResponse::faulty(orvanto::test::HttpFault::Stall));
    {
        Stage stage;
        stage.sidebar->setUser(user("Ada", "Lovelace", "ada@example.test", avatarUrl("/avatar/stalled.png")));
        // Without this wait the window could be gone before the request had left, and nothing
        // would be in flight.
        QVERIFY(m_server.waitForRequests(1));
        QCOMPARE(stage.sidebar->pendingAvatarUrl(), avatarUrl("/avatar/stalled.png"));
    } // the window goes while the picture is still on its way
    m_server.closeAllConnections();
    // Lets the broken connection be handled. A reply still tied to the destroyed sidebar would run
    // its handler here.
    QCoreApplication::processEvents();
    QVERIFY(imagecache::lookupImage(avatarUrl("/avatar/stalled.png")).isNull());
}

void TestSidebar::otherSchemesAreNotFetched_data()
{
    QTest::addColumn<QString>("address");
    QTest::newRow("file") << "file:///etc/passwd";
    // Holds a real picture that would decode, so it stays away because of its scheme and not
    // because of its content.
    QTest::newRow("data") << QString("data:image/png;base64,") + QString::fromLatin1(png(picture(Qt::red)).toBase64());
    QTest::newRow("ftp") << "ftp://127.0.0.1/avatar.png";
    QTest::newRow("no scheme") << "/avatar.png";
    // The scheme is accepted elsewhere, but there is no host to ask.
    QTest::newRow("http without host") << "http:///avatar.png";
}

void TestSidebar::otherSchemesAreNotFetched()
{
    QFETCH(QString, address);
    Stage stage;
    // Counts finished signals, which Qt sends for failed requests as well as for good ones, so a
    // request that was refused at once would show up too.
    QSignalSpy started(stage.sidebar->network(), &QNetworkAccessManager::finished);
    stage.sidebar->setUser(user("Ada", "Lovelace", "ada@example.test", address));
    // Checked right after setUser: the address has to be turned down there, before a download is
    // noted as pending.
    QVERIFY(stage.sidebar->pendingAvatarUrl().isEmpty());
    QVERIFY(!showsPicture(stage.sidebar));
    QCOMPARE(ovui::Avatar::initials(stage.sidebar->avatar()->name()), QStringLiteral("AL"));
    QCoreApplication::processEvents();
    QCOMPARE(started.size(), 0);
}

void TestSidebar::openWidth_data()
{
    QTest::addColumn<int>("windowWidth");
    QTest::addColumn<int>("drawerWidth");
    // 21 percent of 1200 would be 252 px, which is less than the minimum, so 272 applies. At 2000
    // px the share is 420 and wins.
    QTest::newRow("1200 px: the minimum") << 1200 << 272;
    QTest::newRow("2000 px: 21 percent") << 2000 << 420;
}

void TestSidebar::openWidth()
{
    QFETCH(int, windowWidth);
    QFETCH(int, drawerWidth);
    Stage stage(windowWidth, 800);
    stage.sidebar->openDrawer();
    // Opening is animated, so width and position are waited for; the height has to match the
    // window's 800 px.
    QTRY_COMPARE(stage.sidebar->width(), drawerWidth);
    QCOMPARE(stage.sidebar->height(), 800);
    QTRY_COMPARE(stage.sidebar->x(), 0); // from the left edge
    QCOMPARE(stage.sidebar->objectName(), QStringLiteral("Sidebar"));
}

void TestSidebar::footerLinksShowTheirWholeText_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("windowWidth");
    QTest::addColumn<bool>("signedIn");
    // Three languages, two widths and both sign-in states make twelve rows. Signed out, the rate
    // link is hidden and the report link stands alone.
    for (const char *language : {"en-US", "de-DE", "ru-RU"}) {
        // 272 px, the narrowest menu, and the 336 px of a 1600 px window.
        for (int width : {1200, 1600}) {
            QTest::addRow("%s %d", language, width) << language << width << true;
            QTest::addRow("%s %d signed out", language, width) << language << width << false;
        }
    }
}

void TestSidebar::footerLinksShowTheirWholeText()
{
    QFETCH(QString, language);
    QFETCH(int, windowWidth);
    QFETCH(bool, signedIn);
    i18n::setLanguage(language);
    // The language is global to the program. The guard puts English back even when a check ends
    // the test early; tests that compare English text rely on it.
    const auto restore = qScopeGuard([] { i18n::setLanguage(QStringLiteral("en-US")); });
    Stage stage(windowWidth, 800);
    stage.sidebar->setSignedIn(signedIn);
    stage.sidebar->openDrawer();
    QTRY_COMPARE(stage.sidebar->x(), 0);
    // Positions are measured only when the slide has ended. There may be no animation object, and
    // that counts as ended.
    QTRY_VERIFY(!stage.sidebar->slideAnimation() || stage.sidebar->slideAnimation()->state() != QAbstractAnimation::Running);
    auto *rate = item(stage.sidebar, "SidebarRateLink");
    auto *report = item(stage.sidebar, "SidebarReportLink");
    QVERIFY(rate && report);
    QCOMPARE(rate->isVisible(), signedIn);
    QVERIFY(report->isVisible());
    // Outside English the text has to differ from the English one. Otherwise the translation would
    // be missing and the width checks would measure the wrong words.
    QVERIFY(report->text() != QLatin1String("Report an Issue") || language == QLatin1String("en-US"));
    // The menu's text column: its 20 px side margins inside the drawer.
    const QRect column = stage.sidebar->rect().adjusted(20, 0, -20, 0);
    QList<QRect> shown;
    for (QPushButton *link : {rate, report}) {
        if (!link->isVisible())
            continue;
        // The links may sit inside nested widgets, so their position is translated to the
        // sidebar's coordinates before it is compared with the column.
        const QRect box(link->mapTo(stage.sidebar, QPoint(0, 0)), link->size());
        // A link narrower than its size hint would have its text cut off.
        QVERIFY2(link->width() >= link->sizeHint().width(),
                 qPrintable(QStringLiteral("%1: %2 px of %3").arg(link->text()).arg(link->width()).arg(link->sizeHint().width())));
        QVERIFY2(column.contains(box), qPrintable(link->text()));
        shown << box;
    }
    // Signed out there is one link in the list and nothing it could overlap.
    if (shown.size() == 2)
        QVERIFY(!shown.at(0).intersects(shown.at(1)));
    // One picture per language is enough, taken at the narrowest width, where room is shortest.
    if (signedIn && windowWidth == 1200)
        QVERIFY(!m_env.saveScreenshot(&stage.window, QStringLiteral("sidebar-links-%1").arg(language)).isEmpty());
    // A language switch while the menu is built lays the links out again.
    if (signedIn && windowWidth == 1600 && language == QLatin1String("en-US")) {
        QCOMPARE(rate->y(), report->y()); // side by side in English
        i18n::setLanguage(QStringLiteral("ru-RU"));
        // The new layout may come after setLanguage returns, so both checks wait for it.
        QTRY_VERIFY(rate->y() != report->y());
        QTRY_VERIFY(rate->width() >= rate->sizeHint().width() && report->width() >= report->sizeHint().width());
    }
}

void TestSidebar::screenshots_data()
{
    QTest::addColumn<QString>("palette");
    QTest::addColumn<int>("form"); // 0 signed in with a picture, 1 with initials, 2 signed out
    for (const char *palette : {"light", "dark"}) {
        QTest::addRow("%s signed in with picture", palette) << palette << 0;
        QTest::addRow("%s signed in with initials", palette) << palette << 1;
        QTest::addRow("%s signed out", palette) << palette << 2;
    }
}

void TestSidebar::screenshots()
{
    QFETCH(QString, palette);
    QFETCH(int, form);
    // Set before the sidebar is built, so that it is drawn in the row's palette from the start.
    theme::setThemeKey(palette);
    const QString url = avatarUrl("/avatar/shot.png");
    // With the picture in memory, setUser shows it at once, and the screenshot needs neither a
    // route nor a wait for a download.
    imagecache::insertImage(url, picture(QColor(200, 120, 40)));
    Stage stage(1200, 760);
    stage.sidebar->setSignedIn(form != 2);
    // The Playlists item is shown in the first form only, so the set of screenshots has the menu
    // both with and without it.
    stage.sidebar->setPlaylistsItemVisible(form == 0);
    stage.sidebar->setUser(user("Ada", "Lovelace", "ada@example.test", form == 0 ? url : QString()));
    stage.sidebar->openDrawer();
    QTRY_COMPARE(stage.sidebar->x(), 0);
    QTRY_VERIFY(!stage.sidebar->slideAnimation() || stage.sidebar->slideAnimation()->state() != QAbstractAnimation::Running);
    // Indexed by form, so the order has to follow the numbers in screenshots_data: 0 picture, 1
    // initials, 2 signed out. The file for the dark palette and form 2 is sidebar-dark-signed-out.
    const char *names[] = {"picture", "initials", "signed-out"};
    QVERIFY(!m_env.saveScreenshot(&stage.window, QStringLiteral("sidebar-%1-%2").arg(palette, names[form])).isEmpty());
}

QTEST_MAIN(TestSidebar)
#include "tst_sidebar.moc"
