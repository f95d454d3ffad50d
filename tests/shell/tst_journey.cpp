// A new user's way through the program, step by step, against the local
// account service with fresh settings: the main window as the program opens
// it, a screenshot after every step: the welcome dialog, sign-in, the
// dashboard with the demo's panel and M3U playlists, the panel playlist
// passing its provider check and opening, back to the list, a playlist added
// through the address generator and deleted again, signing out from the menu,
// signing in again with a two-factor code, and the next start on the stored
// sign-in.
// Later steps (the playlist page's browser, playback) join here as the screens arrive.
#include "account/accountfixture.h"

#include "ovui/browse/playlistdetailpage.h"
#include "ovui/dialogs/logsdialog.h"
#include "ovui/kit/appchromebar.h"
#include "ovui/kit/button.h"
#include "ovui/kit/iconbutton.h"
#include "ovui/kit/text.h"
#include "ovui/kit/textfield.h"
#include "shell/appwindow.h"
#include "shell/dashboardpage.h"
#include "shell/playlistcard.h"
#include "shell/playlistcarousel.h"
#include "shell/loginwindow.h"
#include "shell/m3ugeneratordialog.h"
#include "shell/pagestack.h"
#include "shell/playlistformdialog.h"
#include "shell/welcomedialog.h"
#include "ovui/kit/toast.h"
#include "shell/sidebar.h"
#include "shell/totpdialog.h"
#include "support/layerresponder.h"
#include "support/localpanel.h"
#include "support/logcapture.h"
#include "support/widgettestenv.h"
#include "theme/theme.h"

#include <QGuiApplication>
#include <QPointer>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using orvanto::test::AccountSeed;
using orvanto::test::BasicAccountFixture;
using orvanto::test::LogCapture;
using orvanto::test::WidgetTestEnv;

namespace {

// How long a wait for the local services or the window may take: over at
// the event, and far longer than a loaded machine needs.
constexpr int kWaitMs = 30000;

const QString kPlain = QStringLiteral("demo@orvanto.test");
const QString kTwoFactor = QStringLiteral("secure@orvanto.test");
const QString kPassword = QStringLiteral("orvanto-demo");
const QString kCode = QStringLiteral("246810");

} // namespace

class TestJourney : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void opensOnSignIn();
    void signsInWithPassword();
    void opensThePanelPlaylist();
    void goesBackToTheList();
    void addsAPlaylistThroughGenerate();
    void deletesTheNewPlaylist();
    void opensTheLogsFromTheMenu();
    void signsOutFromTheMenu();
    void signsInWithTwoFactorCode();
    void startsOnTheStoredSignIn();

private:
    void shot(const QString &step);
    QStringList nativeChildren() const;
    [[nodiscard]] LoginWindow *page() const { return m_window->findChild<LoginWindow *>("LoginWindow"); }
    [[nodiscard]] DashboardPage *dashboard() const { return m_window->findChild<DashboardPage *>("DashboardPage"); }
    [[nodiscard]] QWidget *current() const { return m_window->findChild<PageStack *>()->currentPage(); }
    [[nodiscard]] ovui::Sidebar *sidebar() const { return m_window->findChild<ovui::Sidebar *>("Sidebar"); }
    // The program as it opens: a new main window on the sign-in page.
    void openWindow();
    // After a sign-in: the dashboard lists the demo's two playlists.
    void expectDemoPlaylists();
    [[nodiscard]] ovui::TextField *field(const char *name) const { return page()->findChild<ovui::TextField *>(name); }
    [[nodiscard]] QPushButton *signInButton() const { return page()->findChild<QPushButton *>("SignInButton"); }
    // Types like a person: into the field, one key at a time.
    static void type(ovui::TextField *f, const QString &text)
    {
        f->lineEdit()->clear();
        QTest::keyClicks(f->lineEdit(), text);
    }

    BasicAccountFixture<WidgetTestEnv> m_fx;
    orvanto::test::LocalPanel m_panel;
    std::unique_ptr<AppWindow> m_window;
    QString m_prefix;
    int m_step = 0;
};

void TestJourney::initTestCase()
{
    if (!m_fx.ready())
        QSKIP(qPrintable(m_fx.why()));
    m_fx.reset();
    // The demo's account: a panel playlist on the local panel (which answers
    // its account with auth 1, "Active") and an M3U playlist.
    m_panel.setCredentials(QStringLiteral("demo"), QStringLiteral("demo"));
    QVERIFY(m_panel.start());
    for (const AccountSeed &seed : {AccountSeed{kPlain, kPassword, {}, "Demo", "Viewer", {}},
                                    AccountSeed{kTwoFactor, kPassword, kCode, "Secure", "Viewer", {}}}) {
        const int user = m_fx.service.addUser(seed);
        m_fx.service.addPlaylist(user, {{"name", "Demo panel"}, {"url", m_panel.playlistUrl()}});
        m_fx.service.addPlaylist(user, {{"name", "Demo M3U"}, {"url", m_panel.url("/demo.m3u").toString()}});
    }
    QSettings().setValue("ui/theme", "light");
    theme::initialize();
    m_prefix = QGuiApplication::platformName() == QLatin1String("xcb") ? QStringLiteral("journey-xvfb")
                                                                        : QStringLiteral("journey");
    // A machine that never ran the program: the welcome dialog comes first,
    // right after the window shows.
    QSettings().remove("app/onboarding_done");
    m_fx.service.clearRequestLog();
    bool welcomed = false;
    QTimer watch;
    watch.setInterval(2);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        ovui::LayerHost *host = m_window ? ovui::LayerHost::forWindow(m_window.get()) : nullptr;
        auto *dialog = host ? qobject_cast<ovui::WelcomeDialog *>(host->topLayer()) : nullptr;
        if (!dialog || welcomed)
            return;
        welcomed = true;
        watch.stop();
        shot("welcome");
        QTest::mouseClick(dialog->continueButton(), Qt::LeftButton);
    });
    watch.start();
    openWindow();
    QTRY_VERIFY_WITH_TIMEOUT(welcomed, kWaitMs);
    QVERIFY(ovui::WelcomeDialog::isOnboardingDone());
    // Before the sign-in the service was asked for the version only.
    QTRY_VERIFY_WITH_TIMEOUT(!m_fx.service.requestLog().isEmpty(), kWaitMs);
    QCOMPARE(m_fx.service.loggedPaths("GET").value(0), QStringLiteral("/v1/app/version"));
}

void TestJourney::openWindow()
{
    m_window.reset();
    m_window = std::make_unique<AppWindow>();
    m_window->resize(1280, 800);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestJourney::expectDemoPlaylists()
{
    QTRY_VERIFY_WITH_TIMEOUT(dashboard(), kWaitMs);
    QCOMPARE(m_window->findChild<PageStack *>()->currentPage(), dashboard());
    QTRY_VERIFY_WITH_TIMEOUT(dashboard()->listView()->isVisible(), kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!dashboard()->carousel()->isFilling(), kWaitMs);
    const QList<ovui::PlaylistCard *> cards = dashboard()->carousel()->cards();
    QCOMPARE(cards.size(), 2);
    QCOMPARE(cards.at(0)->playlist().name, QStringLiteral("Demo panel"));
    QVERIFY(cards.at(0)->playlist().apiSupport);
    QCOMPARE(cards.at(1)->playlist().name, QStringLiteral("Demo M3U"));
    QVERIFY(!cards.at(1)->playlist().apiSupport);
}

void TestJourney::cleanupTestCase() { m_window.reset(); }

void TestJourney::shot(const QString &step)
{
    QCoreApplication::processEvents();
    const QString name = QStringLiteral("%1-%2-%3").arg(m_prefix).arg(++m_step, 2, 10, QLatin1Char('0')).arg(step);
    QVERIFY(!m_fx.env.saveScreenshot(m_window.get(), name).isEmpty());
}

// Children drawn in the window's own surface: a native child window shows
// anything see-through on it (a toast, a translucent card) black on X11.
QStringList TestJourney::nativeChildren() const
{
    QStringList named;
    for (const QWidget *w : m_window->findChildren<QWidget *>()) {
        if (!w->isWindow() && w->internalWinId())
            named << QString::fromLatin1(w->metaObject()->className()) + '/' + w->objectName();
    }
    return named;
}

void TestJourney::opensOnSignIn()
{
    QTRY_COMPARE_WITH_TIMEOUT(m_window->windowOpacity(), 1.0, kWaitMs);
    QCOMPARE(m_window->findChild<PageStack *>()->currentPage(), page());
    shot("sign-in-page");
}

void TestJourney::signsInWithPassword()
{
    LogCapture log;
    QSignalSpy signedIn(page(), &LoginWindow::signedIn);
    type(field("EmailField"), kPlain);
    type(field("PasswordField"), kPassword);
    shot("plain-filled");
    QTest::keyClick(field("PasswordField")->lineEdit(), Qt::Key_Return);
    QVERIFY(page()->isBusy());
    shot("plain-signing-in");
    QTRY_COMPARE_WITH_TIMEOUT(signedIn.size(), 1, kWaitMs);
    QVERIFY(log.has("auth", "signed in email=" + kPlain));
    QVERIFY(m_window->api->hasAccessToken());
    shot("plain-signed-in");
    expectDemoPlaylists();
    QVERIFY(log.has("playlists", "loaded count=2"));
    QVERIFY2(nativeChildren().isEmpty(), qPrintable(nativeChildren().join(", ")));
    shot("dashboard");
}

void TestJourney::opensThePanelPlaylist()
{
    LogCapture log;
    QSignalSpy opened(dashboard(), &DashboardPage::playlistOpened);
    ovui::PlaylistCard *card = dashboard()->carousel()->cards().at(0);
    QTest::mouseClick(card, Qt::LeftButton, {}, card->rect().center() + QPoint(0, 40));
    QVERIFY(card->isBusy());
    shot("provider-check");
    QTRY_COMPARE_WITH_TIMEOUT(opened.size(), 1, kWaitMs);
    QCOMPARE(opened.at(0).at(1).toBool(), true); // checked and passed
    QVERIFY(log.has("playlists", "validation result name=\"Demo panel\" auth=true status=Active"));
    QVERIFY(log.has("playlists", "playlist opened name=\"Demo panel\""));
    QVERIFY(!card->isBusy());
    auto *page = m_window->findChild<ovui::PlaylistDetailPage *>("PlaylistDetailPage");
    QVERIFY(page);
    QCOMPARE(current(), page);
    QCOMPARE(page->playlist().name, QStringLiteral("Demo panel"));
    QVERIFY(m_window->findChild<ovui::AppChromeBar *>()->switcher()->isVisible());
    QVERIFY2(nativeChildren().isEmpty(), qPrintable(nativeChildren().join(", ")));
    shot("panel-opened");
}

void TestJourney::goesBackToTheList()
{
    // Through the menu, whose Playlists item shows while a playlist is open.
    QTest::mouseClick(m_window->findChild<ovui::AppChromeBar *>()->menuButton(), Qt::LeftButton);
    QVERIFY(sidebar()->isOpen());
    auto *playlists = sidebar()->findChild<QPushButton *>("SidebarPlaylistsItem");
    QTRY_VERIFY_WITH_TIMEOUT(playlists->isVisible(), kWaitMs);
    QTest::mouseClick(playlists, Qt::LeftButton);
    QVERIFY(!sidebar()->isOpen());
    QCOMPARE(current(), dashboard());
    QVERIFY(dashboard()->listView()->isVisible());
    QVERIFY(!m_window->findChild<ovui::AppChromeBar *>()->switcher()->isVisible());
    shot("back-to-list");
}

void TestJourney::addsAPlaylistThroughGenerate()
{
    using orvanto::test::LayerResponder;
    m_fx.service.clearRequestLog();
    // The generator, opened from the form, filled with the panel's details.
    LayerResponder generator(m_window.get(), [this](ovui::LayerWidget *layer) {
        auto *g = static_cast<ovui::M3uGeneratorDialog *>(layer);
        type(g->serverField(), m_panel.url().toString());
        type(g->userField(), QStringLiteral("demo"));
        type(g->passwordField(), QStringLiteral("demo"));
        shot("generator-filled");
        QTest::mouseClick(g->okButton(), Qt::LeftButton);
    }, QStringLiteral("M3uGeneratorDialog"));
    LayerResponder form(m_window.get(), [this](ovui::LayerWidget *layer) {
        auto *f = static_cast<ovui::PlaylistFormDialog *>(layer);
        shot("add-form");
        type(f->nameField(), QStringLiteral("Living room"));
        QTest::mouseClick(f->generateButton(), Qt::LeftButton);
        QVERIFY(f->addressField()->text().contains(QLatin1String("/get.php?username=demo&password=demo")));
        QVERIFY(f->isPanelExportUrl());
        shot("add-form-generated");
        QTest::mouseClick(f->saveButton(), Qt::LeftButton);
        shot("add-form-saving");
    }, QStringLiteral("PlaylistFormDialog"));
    QTest::mouseClick(dashboard()->addButton(), Qt::LeftButton);
    QVERIFY(form.answered());
    QVERIFY(generator.answered());
    QStringList toasts;
    for (const ovui::Toast *t : dashboard()->findChildren<ovui::Toast *>())
        toasts.append(t->text());
    QCOMPARE(toasts, QStringList{"\"Living room\" has been added to your list."});
    QTRY_COMPARE_WITH_TIMEOUT(dashboard()->carousel()->cards().size(), 3, kWaitMs);
    const ApiClient::Playlist added = dashboard()->carousel()->cards().at(2)->playlist();
    QCOMPARE(added.name, QStringLiteral("Living room"));
    QVERIFY(added.apiSupport);
    // Created, then listed once.
    QStringList order;
    for (const auto &r : m_fx.service.requestLog())
        order.append(QString::fromLatin1(r.method) + ' ' + r.path);
    QCOMPARE(order, (QStringList{"POST /v1/playlists", "GET /v1/playlists"}));
    shot("added");
}

void TestJourney::deletesTheNewPlaylist()
{
    using orvanto::test::LayerResponder;
    m_fx.service.clearRequestLog();
    const ApiClient::Playlist added = dashboard()->carousel()->cards().at(2)->playlist();
    LayerResponder question(m_window.get(), [this](ovui::LayerWidget *layer) {
        shot("delete-question");
        layer->done(1);
    }, QStringLiteral("MessageDialog"));
    emit dashboard()->carousel()->deleteRequested(added.id);
    QVERIFY(question.answered());
    QVERIFY(question.seen().text.contains(QLatin1String("<b>Living room</b>")));
    QTRY_COMPARE_WITH_TIMEOUT(dashboard()->carousel()->cards().size(), 2, kWaitMs);
    QStringList order;
    for (const auto &r : m_fx.service.requestLog())
        order.append(QString::fromLatin1(r.method) + ' ' + r.path);
    QCOMPARE(order, QStringList{QStringLiteral("DELETE /v1/playlists/%1").arg(added.id)});
    expectDemoPlaylists();
    shot("deleted");
}

void TestJourney::opensTheLogsFromTheMenu()
{
    QTest::mouseClick(m_window->findChild<ovui::AppChromeBar *>()->menuButton(), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(sidebar()->x(), 0, kWaitMs);
    QTest::mouseClick(sidebar()->findChild<QPushButton *>("SidebarLogsItem"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!sidebar()->isOpen(), kWaitMs);
    QPointer<ovui::LogsDialog> logs = ovui::LogsDialog::openWindow();
    QVERIFY(logs);
    QVERIFY(logs->isVisible());
    // Its own window, centred over the main one.
    QVERIFY((logs->frameGeometry().center() - m_window->frameGeometry().center()).manhattanLength() <= 8);
    QVERIFY(!m_fx.env.saveScreenshot(logs, QStringLiteral("%1-%2-logs").arg(m_prefix).arg(++m_step, 2, 10, QLatin1Char('0')))
                 .isEmpty());
    logs->close();
    QTRY_VERIFY_WITH_TIMEOUT(!logs, kWaitMs);
}

void TestJourney::signsOutFromTheMenu()
{
    LogCapture log;
    QTest::mouseClick(m_window->findChild<ovui::AppChromeBar *>()->menuButton(), Qt::LeftButton);
    QVERIFY(sidebar()->isOpen());
    QTRY_COMPARE_WITH_TIMEOUT(sidebar()->x(), 0, kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(sidebar()->nameLabel()->text(), QStringLiteral("Demo Viewer"), kWaitMs);
    shot("menu-open");
    QTest::mouseClick(sidebar()->findChild<QPushButton *>("SidebarSignOutItem"), Qt::LeftButton);
    QVERIFY(log.has("auth", "signing out"));
    QCOMPARE(current(), page());
    QVERIFY(!m_window->api->hasAccessToken());
    QVERIFY(field("PasswordField")->text().isEmpty());
    shot("signed-out");
}

void TestJourney::signsInWithTwoFactorCode()
{
    // In the same window, right after signing out.
    LogCapture log;
    QSignalSpy signedIn(page(), &LoginWindow::signedIn);
    QSignalSpy failed(m_window->api, &ApiClient::loginFailed);
    type(field("EmailField"), kTwoFactor);
    type(field("PasswordField"), kPassword);
    signInButton()->click();
    QTRY_VERIFY_WITH_TIMEOUT(page()->totpDialog(), kWaitMs);
    ovui::TotpDialog *dialog = page()->totpDialog();
    QCOMPARE(ovui::LayerHost::forWindow(m_window.get())->topLayer(), dialog);
    shot("code-asked");

    QTest::keyClicks(dialog->codeField()->lineEdit(), QStringLiteral("111111"));
    QTest::keyClick(dialog->codeField()->lineEdit(), Qt::Key_Return);
    QVERIFY(dialog->isBusy());
    shot("code-verifying");
    QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 1, kWaitMs);
    QCOMPARE(dialog->codeField()->messageLabel()->text(), QStringLiteral("That two-factor code isn't right."));
    shot("code-wrong");

    // Typed at once over the wrong code, where the keyboard focus is.
    QCOMPARE(m_window->focusWidget(), dialog->codeField()->lineEdit());
    QTest::keyClicks(m_window->focusWidget(), kCode);
    QCOMPARE(dialog->codeField()->text(), kCode);
    QTest::keyClick(m_window->focusWidget(), Qt::Key_Return);
    QTRY_COMPARE_WITH_TIMEOUT(signedIn.size(), 1, kWaitMs);
    QVERIFY(log.has("auth", "signed in email=" + kTwoFactor));
    QVERIFY(!page()->totpDialog());
    shot("code-signed-in");
    expectDemoPlaylists();
    shot("code-dashboard");
}

void TestJourney::startsOnTheStoredSignIn()
{
    // The program closed and opened again: straight to the account's playlists.
    LogCapture log;
    openWindow();
    QCOMPARE(current(), dashboard());
    QVERIFY(log.has("system", "startup masked pre-warm playlist detail") || dashboard()->logoCover()->isVisible());
    expectDemoPlaylists();
    QVERIFY(log.has("system", "startup fetching account and playlists"));
    shot("stored-sign-in");
}

QTEST_MAIN(TestJourney)
#include "tst_journey.moc"
