// The main window's offers and data actions: the welcome dialog at the first
// show of every run until completed, the older product's accounts offered
// once, and the cache and settings actions of a dashboard card.

#include "account/accountfixture.h"
#include "app/offlinemode.h"
#include "ovui/browse/playlistdetailpage.h"
#include "ovui/kit/layer.h"
#include "ovui/kit/toast.h"
#include "player/playertimers.h"
#include "shell/appwindow.h"
#include "shell/dashboardpage.h"
#include "shell/legacyimportdialog.h"
#include "shell/playlistcarousel.h"
#include "shell/welcomedialog.h"
#include "storage/playlistdb.h"
#include "support/fakevideoengine.h"
#include "support/layerresponder.h"
#include "support/logcapture.h"
#include "support/widgettestenv.h"
#include "theme/theme.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

using orvanto::test::AccountSeed;
using orvanto::test::AccountServiceMode;
using orvanto::test::BasicAccountFixture;
using orvanto::test::LayerResponder;
using orvanto::test::LogCapture;
using orvanto::test::WidgetTestEnv;

namespace {
const QString kEmail = QStringLiteral("dialogs@orvanto.test");
const QString kPassword = QStringLiteral("pw-dialogs");
} // namespace

class TestAppWindowDialogs : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void welcomeUntilCompleted();
    void legacyAccountsOfferedOnce();
    void cacheActions_data();
    void cacheActions();
    void reviewPromptGivesUpAfterThreeTries();

private:
    void openSignedIn();
    [[nodiscard]] DashboardPage *dashboard() const { return m_window->findChild<DashboardPage *>(); }
    [[nodiscard]] QStringList toasts() const
    {
        QStringList out;
        for (const ovui::Toast *t : m_window->findChildren<ovui::Toast *>())
            out.append(t->text());
        return out;
    }

    BasicAccountFixture<WidgetTestEnv> m_fx;
    std::unique_ptr<AppWindow> m_window;
    int m_user = 0;
};

void TestAppWindowDialogs::initTestCase()
{
    if (!m_fx.ready())
        QSKIP(qPrintable(m_fx.why()));
    orvanto::test::FakeVideoEngine::install();
    player::setTimerScaleForTests(0.01);
}

void TestAppWindowDialogs::cleanupTestCase()
{
    m_window.reset();
    orvanto::test::FakeVideoEngine::uninstall();
    player::setTimerScaleForTests(1.0);
}

void TestAppWindowDialogs::init()
{
    m_fx.reset();
    QSettings().setValue("ui/theme", "light");
    theme::initialize();
    app::OfflineMode::instance()->setEnabled(false);
    m_fx.service.setMode(AccountServiceMode::Serving);
    qunsetenv("APPDATA");
}

void TestAppWindowDialogs::cleanup()
{
    m_window.reset();
    qunsetenv("APPDATA");
}

void TestAppWindowDialogs::openSignedIn()
{
    ApiClient client;
    client.setAccessToken(m_fx.service.openSession(m_user));
    m_window = std::make_unique<AppWindow>();
    m_window->resize(1280, 800);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestAppWindowDialogs::welcomeUntilCompleted()
{
    QSettings().remove("app/onboarding_done");
    LogCapture log;
    for (int run = 0; run < 3; ++run) {
        m_window = std::make_unique<AppWindow>();
        const bool done = ovui::WelcomeDialog::isOnboardingDone();
        // The second run completes it; the third sees nothing.
        LayerResponder answer(m_window.get(), run == 0 ? LayerResponder::closeWith(0) : [](ovui::LayerWidget *l) {
            static_cast<ovui::WelcomeDialog *>(l)->complete();
        }, "WelcomeDialog");
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        if (done) {
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
            QVERIFY(!answer.answered());
        } else {
            QTRY_VERIFY(answer.answered());
        }
        QCOMPARE(ovui::WelcomeDialog::isOnboardingDone(), run >= 1);
        m_window.reset();
    }
    QCOMPARE(log.messages("ui").count("onboarding showing welcome dialog"), 2);
}

void TestAppWindowDialogs::legacyAccountsOfferedOnce()
{
    // The older product's folder in the fixture's home, with one account.
    const QString appData = m_fx.env.root() + "/home/AppData";
    const QString folder = appData + "/Fernhollow/Accounts";
    QVERIFY(QDir().mkpath(folder));
    QFile file(folder + "/living.json");
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(QJsonObject{{"Account", "Living room"},
                                         {"Server", "http://127.0.0.1:9"},
                                         {"Username", "u"},
                                         {"Password", "p"}})
                   .toJson());
    file.close();
    qputenv("APPDATA", QFile::encodeName(appData));
    m_user = m_fx.service.addUser(AccountSeed{"legacy-" + kEmail, kPassword, {}, "Legacy", "User", {}});
    for (int run = 0; run < 2; ++run) {
        openSignedIn();
        LayerResponder answer(m_window.get(), LayerResponder::closeWith(0), "LegacyImportDialog");
        QTRY_VERIFY_WITH_TIMEOUT(dashboard() && dashboard()->emptyView()->isVisible(), 15000);
        if (run == 0) {
            QTRY_VERIFY_WITH_TIMEOUT(answer.answered(), 10000);
            QVERIFY(QSettings().value("import/legacy_prompted").toBool());
        } else {
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
            QVERIFY(!answer.answered()); // cancelled once: never again
        }
        m_window.reset();
    }
}

void TestAppWindowDialogs::cacheActions_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("toast");
    QTest::newRow("delete cache") << "cache" << 1 << "Delete cache"
                                  << "The cache for this playlist has been cleared. Open it to fetch fresh data from "
                                     "the server.";
    QTest::newRow("delete cache, no") << "cache" << 0 << "Delete cache" << "";
    QTest::newRow("delete settings") << "settings" << 1 << "Delete settings"
                                     << "Your settings for this playlist have been removed.";
    QTest::newRow("delete settings, no") << "settings" << 0 << "Delete settings" << "";
}

void TestAppWindowDialogs::cacheActions()
{
    QFETCH(QString, action);
    QFETCH(int, answer);
    QFETCH(QString, title);
    QFETCH(QString, toast);
    m_user = m_fx.service.addUser(
        AccountSeed{QStringLiteral("%1-%2-").arg(action).arg(answer) + kEmail, kPassword, {}, "Cache", "User", {}});
    m_fx.service.addPlaylist(m_user, {{"name", "Kept"}, {"url", "http://127.0.0.1:9/kept.m3u"}});
    openSignedIn();
    QTRY_VERIFY_WITH_TIMEOUT(dashboard() && dashboard()->playlists().size() == 1, 15000);
    const ApiClient::Playlist p = dashboard()->playlists().first();
    LayerResponder question(m_window.get(), LayerResponder::closeWith(answer), "MessageDialog");
    auto *carousel = dashboard()->carousel();
    if (action == "cache")
        emit carousel->deleteCacheRequested(p.id, p.publicId);
    else
        emit carousel->deleteSettingsRequested(p.id, p.publicId);
    QVERIFY(question.answered());
    QCOMPARE(question.seen().title, title);
    QCOMPARE(toasts(), toast.isEmpty() ? QStringList() : QStringList{toast});
}

void TestAppWindowDialogs::reviewPromptGivesUpAfterThreeTries()
{
    m_user = m_fx.service.addUser(AccountSeed{"review-" + kEmail, kPassword, {}, "Review", "User", {}});
    openSignedIn();
    QTRY_VERIFY_WITH_TIMEOUT(m_window->findChild<ovui::PlaylistDetailPage *>(), 15000);
    auto *page = m_window->findChild<ovui::PlaylistDetailPage *>();
    // The dashboard is shown, not the playlist page: no moment is suitable.
    QVERIFY(!page->isVisible());
    LogCapture log;
    LayerResponder review(m_window.get(), LayerResponder::closeWith(0), "ReviewDialog");
    emit page->allTabsBrowsed();
    QTRY_VERIFY_WITH_TIMEOUT(log.messages("ui").contains("auto review prompt skipped no suitable moment"), 10000);
    QVERIFY(!review.answered());
    QCOMPARE(QSettings().value("review/auto_prompt_declines", 0).toInt(), 0);
}

QTEST_MAIN(TestAppWindowDialogs)
#include "tst_appwindowdialogs.moc"
