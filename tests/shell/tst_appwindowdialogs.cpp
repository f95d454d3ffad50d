// The main window's offers and data actions: the welcome dialog at the first
// show of every run until completed, the older product's accounts offered
// once, the review prompt's count of dismissals, and the cache and settings
// actions of a dashboard card, down to the database and settings they clear.

#include "account/accountfixture.h"
#include "app/offlinemode.h"
#include "app/playlistsession.h"
#include "guide/epgmanager.h"
#include "ovui/browse/playlistdetailpage.h"
#include "ovui/kit/layer.h"
#include "ovui/kit/text.h"
#include "ovui/kit/toast.h"
#include "player/playertimers.h"
#include "shell/appwindow.h"
#include "shell/dashboardpage.h"
#include "shell/legacyimportdialog.h"
#include "shell/pagestack.h"
#include "shell/playlistcard.h"
#include "shell/playlistcarousel.h"
#include "shell/welcomedialog.h"
#include "settings/categoryhide.h"
#include "settings/keys/category_hide.h"
#include "settings/keys/parental.h"
#include "settings/keys/playlist.h"
#include "settings/parental.h"
#include "settings/playlistsettings.h"
#include "settings/videosettingsgroup.h"
#include "storage/playlistdb.h"
#include "support/fakevideoengine.h"
#include "support/layerresponder.h"
#include "support/localpanel.h"
#include "support/logcapture.h"
#include "support/testpart.h"
#include "support/widgettestenv.h"
#include "theme/theme.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <algorithm>

using orvanto::test::AccountSeed;
using orvanto::test::AccountServiceMode;
using orvanto::test::BasicAccountFixture;
using orvanto::test::LayerResponder;
using orvanto::test::LogCapture;
using orvanto::test::WidgetTestEnv;

namespace {
const QString kEmail = QStringLiteral("dialogs@orvanto.test");
const QString kPassword = QStringLiteral("pw-dialogs");

// What the data actions may remove, by the settings groups they name.
const QStringList kAllGroups = {"cache", "epg", "connection", "videosettings", "parental", "category_hide"};

// The settings paths of one of a playlist's groups; a key belongs to a path
// when it is the path or lies under it.
QStringList groupPaths(const QString &group, const QString &publicId)
{
    // Two roots, since locks and the unlock timeout are stored apart, each with the public id as
    // its last part rather than under the playlist's root.
    if (group == QLatin1String("parental"))
        return {QStringLiteral("%1/%2").arg(QLatin1String(settings::parental::kLocksGroup), publicId),
                QStringLiteral("%1/%2").arg(QLatin1String(settings::parental::kUnlockTimeoutGroup), publicId)};
    if (group == QLatin1String("category_hide"))
        return {QStringLiteral("category_hide/list/%1").arg(publicId)};
    if (group == QLatin1String("playlist")) // every group under the playlist's own root
        return {QStringLiteral("%1/%2").arg(QLatin1String(settings::playlist::kRoot), publicId)};
    // "cache", "epg", "connection" and "videosettings" end up here, and so would a misspelt group;
    // the check of kAllGroups in dataActionsOnTheOpenPlaylist fails for a name with no key behind
    // it.
    return {QStringLiteral("%1/%2/%3").arg(QLatin1String(settings::playlist::kRoot), publicId, group)};
}

// The slash is added before the prefix is compared so that one id cannot match a longer one: for
// the path "category_hide/list/ab" the key "category_hide/list/ab/x" belongs,
// "category_hide/list/abc" does not.
bool inGroups(const QString &key, const QStringList &groups, const QString &publicId)
{
    for (const QString &group : groups)
        for (const QString &path : groupPaths(group, publicId))
            if (key == path || key.startsWith(path + QLatin1Char('/')))
                return true;
    return false;
}

// One value in every group the data actions touch.
void seedSettings(const QString &publicId)
{
    namespace ps = iptv::playlist_settings;
    // Every entry of kAllGroups needs at least one key from here, because
    // dataActionsOnTheOpenPlaylist checks for it before acting. A group added to that list needs a
    // write in this function too.
    ps::EpgSettings epg;
    epg.refreshHours = 12;
    ps::saveEpg(publicId, epg);
    ps::ConnectionSettings connection;
    connection.streamFormat = QStringLiteral("m3u8");
    ps::saveConnection(publicId, connection);
    ps::CacheSettings cache;
    cache.refreshHours = 48;
    ps::saveCache(publicId, cache);
    player::VideoSettings video;
    video.aspect = QStringLiteral("16:9");
    player::saveVideoSettings(publicId, video);
    // Both parental values are written because groupPaths names two roots for that group. The
    // check before the action is content with either one, but the comparison of keys afterwards
    // notices if only one of them was removed.
    iptv::parental::setCategoryLocked(publicId, true, QStringLiteral("1001"), true);
    iptv::parental::setUnlockTimeoutMinutes(publicId, 9);
    iptv::category_hide::setHidden(publicId, true, QStringLiteral("1002"), true);
}

storage::ContentRow liveRow(int id)
{
    storage::ContentRow row;
    row.type = QStringLiteral("live");
    row.xtreamId = id;
    row.name = QStringLiteral("Channel %1").arg(id);
    return row;
}

// A favourite, a resume position and a history entry in the playlist's file.
bool seedPersonal(const ApiClient::Playlist &p)
{
    // The chain stops at the first step that fails and returns false. The three records use
    // different ids (1, 2 and 3), so none of them can stand in for another when heldBy counts
    // them.
    storage::PlaylistDb db;
    return db.open(p.id, p.publicId) && db.addFavorite(liveRow(1)) && db.recordWatchHistory(liveRow(2), 50)
        && db.saveWatchProgress(QStringLiteral("movie"), 3, 0, 120, 3600);
}

// What the playlist's file holds now.
struct Held {
    // The defaults are what heldBy returns when the file cannot be opened.
    int content = 0;
    int programmes = 0;
    int favourites = 0;
    int history = 0;
    bool progress = false;
};

Held heldBy(const ApiClient::Playlist &p)
{
    storage::PlaylistDb db;
    // A file that cannot be opened reads as all zeros, just like an emptied one. The test
    // therefore also asks for the one history entry after an action, which an unreadable file
    // cannot supply.
    if (!db.open(p.id, p.publicId))
        return {};
    // The values follow the order of Held's fields. The kinds and ids asked for are those
    // seedPersonal writes: live rows for favourites and history, movie 3 for the progress. The
    // int() casts are there because narrowing a qsizetype inside braces does not compile.
    return {db.totalContentCount(), db.epgProgrammeCount(), int(db.favoritesFor(QStringLiteral("live")).size()),
            int(db.watchHistory(QStringLiteral("live"), QString(), -1).size()),
            db.watchProgress(QStringLiteral("movie"), 3).has_value()};
}

// Index of the first log line containing the text, -1 when none does.
qsizetype lineOf(const QStringList &lines, const QString &text)
{
    // The first match counts, as the callers compare positions to prove that one step was logged
    // before another.
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (lines.at(i).contains(text))
            return i;
    return -1;
}
} // namespace

// The account service and the panel serve the whole run, while windows come and go: a test that
// plays several runs of the program builds a new AppWindow for each and leaves the settings alone
// in between. A test adds its user first, then calls openSignedIn, then waits for the dashboard or
// the page to turn up.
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
    void dataActionsOnTheOpenPlaylist_data();
    void dataActionsOnTheOpenPlaylist();
    void reviewPromptGivesUpAfterThreeTries();
    void reviewPromptCountsDismissals_data();
    void reviewPromptCountsDismissals();

private:
    void openSignedIn();
    // Searched anew at each call and null until the window has built its dashboard, so waits test
    // the pointer before using it. m_window itself must be set.
    [[nodiscard]] DashboardPage *dashboard() const { return m_window->findChild<DashboardPage *>(); }
    // Collects the text of every toast under the window, shown or not, so comparing the whole list
    // also proves that no extra toast was made.
    [[nodiscard]] QStringList toasts() const
    {
        QStringList out;
        for (const ovui::Toast *t : m_window->findChildren<ovui::Toast *>())
            out.append(t->text());
        return out;
    }

    // Null until the window has created the page; tests wait for it before they use its session.
    [[nodiscard]] ovui::PlaylistDetailPage *playlistPage() const
    {
        return m_window->findChild<ovui::PlaylistDetailPage *>();
    }

    BasicAccountFixture<WidgetTestEnv> m_fx;
    orvanto::test::LocalPanel m_panel;
    // Declared after the fixture and the panel, so it is destroyed before them should it still
    // exist at the end.
    std::unique_ptr<AppWindow> m_window;
    // Id of the user added last; openSignedIn opens a session for it, so it has to be set before
    // that call.
    int m_user = 0;
};

void TestAppWindowDialogs::initTestCase()
{
    // A skip here skips the whole test class, not just one function.
    if (!m_fx.ready())
        QSKIP(qPrintable(m_fx.why()));
    // No window exists yet, so each AppWindow of the run is built with the fake engine in place.
    orvanto::test::FakeVideoEngine::install();
    // Delays that go through player::timerInterval shrink to a hundredth: 10000 ms becomes 100 ms.
    // Timeouts given to the QTRY macros and to QSignalSpy::wait stay in real time.
    player::setTimerScaleForTests(0.01);
    m_panel.setCredentials(QStringLiteral("u"), QStringLiteral("p"));
    // Programmes from an hour ago, so the guide keeps them.
    m_panel.setGuideStart(QDateTime::currentDateTimeUtc().addSecs(-3600));
    QVERIFY(m_panel.start());
}

void TestAppWindowDialogs::cleanupTestCase()
{
    // The window goes first, while the fake engine it was built with is still installed.
    m_window.reset();
    orvanto::test::FakeVideoEngine::uninstall();
    player::setTimerScaleForTests(1.0);
}

void TestAppWindowDialogs::init()
{
    // Parts, each a CTest case of its own: the cache actions, the data
    // actions on the open playlist, and every other function with the first
    // part ("dialogs").
    static const QHash<QByteArray, const char *> kParts = {
        {"cacheActions", "data"},
        {"dataActionsOnTheOpenPlaylist", "open"},
    };
    // A function not listed in kParts falls back to "dialogs", so a new test runs there without an
    // entry. As init runs before each data row, the rows of a function in another part are skipped
    // one by one.
    if (!orvanto::test::inTestPart(kParts.value(QTest::currentTestFunction(), "dialogs")))
        QSKIP("runs in another part");
    m_fx.reset();
    // The order matters: the fixture is reset, then the theme is written, then the theme starts,
    // so the value is in the settings by the time initialize() runs.
    QSettings().setValue("ui/theme", "light");
    theme::initialize();
    // The offline switch is one object for the whole process, so a state left by an earlier test
    // would otherwise carry over.
    app::OfflineMode::instance()->setEnabled(false);
    m_fx.service.setMode(AccountServiceMode::Serving);
    // Cleared here as well as in cleanup, since the variable may also come from the environment
    // the test was started in, and a real folder there could bring up the import dialog in other
    // tests.
    qunsetenv("APPDATA");
}

void TestAppWindowDialogs::cleanup()
{
    // A failed check returns from the test at once and leaves its window behind; this is where
    // such a window ends.
    m_window.reset();
    qunsetenv("APPDATA");
}

void TestAppWindowDialogs::openSignedIn()
{
    // AppWindow takes no arguments, so the session must be in place before it is constructed.
    ApiClient client;
    client.setAccessToken(m_fx.service.openSession(m_user));
    m_window = std::make_unique<AppWindow>();
    m_window->resize(1280, 800);
    m_window->show();
    // A failed QVERIFY leaves only this helper; the calling test runs on, with the failure already
    // recorded.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestAppWindowDialogs::welcomeUntilCompleted()
{
    // Makes the first run that of a user who has never completed the welcome.
    QSettings().remove("app/onboarding_done");
    LogCapture log;
    // Run 0 closes the dialog with 0 and leaves onboarding open, run 1 completes it, run 2 starts
    // with it done. After each run isOnboardingDone() is false, true and true.
    for (int run = 0; run < 3; ++run) {
        m_window = std::make_unique<AppWindow>();
        // Read before the window is shown, because answering the dialog in run 1 changes it.
        const bool done = ovui::WelcomeDialog::isOnboardingDone();
        // The second run completes it; the third sees nothing.
        LayerResponder answer(m_window.get(), run == 0 ? LayerResponder::closeWith(0) : [](ovui::LayerWidget *l) {
            // The cast holds because this responder is set up for the class name "WelcomeDialog".
            static_cast<ovui::WelcomeDialog *>(l)->complete();
        }, "WelcomeDialog");
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        if (done) {
            // There is no event to wait for when a dialog must stay away. Two passes let calls
            // already posted run, and then those they posted in turn.
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
            QVERIFY(!answer.answered());
        } else {
            QTRY_VERIFY(answer.answered());
        }
        QCOMPARE(ovui::WelcomeDialog::isOnboardingDone(), run >= 1);
        m_window.reset();
    }
    // Shown in runs 0 and 1 only, so two lines; this also catches a dialog shown twice within one
    // run.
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
    // Closing writes out the buffered JSON before a window can look for it.
    file.close();
    // Set before the first window is built. encodeName turns the path into the local 8-bit form
    // that qputenv takes.
    qputenv("APPDATA", QFile::encodeName(appData));
    m_user = m_fx.service.addUser(AccountSeed{"legacy-" + kEmail, kPassword, {}, "Legacy", "User", {}});
    // The settings are kept between the two runs, so the flag written in the first is what
    // silences the second.
    for (int run = 0; run < 2; ++run) {
        openSignedIn();
        LayerResponder answer(m_window.get(), LayerResponder::closeWith(0), "LegacyImportDialog");
        // The user has no playlists, so the empty view appears once the dashboard has loaded. In
        // the second run this is the point after which a missing dialog means something.
        QTRY_VERIFY_WITH_TIMEOUT(dashboard() && dashboard()->emptyView()->isVisible(), 15000);
        if (run == 0) {
            QTRY_VERIFY_WITH_TIMEOUT(answer.answered(), 10000);
            // The flag is set although the dialog was closed with 0: being asked is enough,
            // importing is not required.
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
    // "answer" is the result the question is closed with, 1 for yes and 0 for no. An empty "toast"
    // means that no toast at all may appear.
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
    // Set up before the signal is emitted, because the question is opened and answered inside the
    // emit; the check after it does not wait.
    LayerResponder question(m_window.get(), LayerResponder::closeWith(answer), "MessageDialog");
    auto *carousel = dashboard()->carousel();
    // The carousel's signals are emitted directly in place of a click on the card, with the same
    // id and public id arguments.
    if (action == "cache")
        emit carousel->deleteCacheRequested(p.id, p.publicId);
    else
        emit carousel->deleteSettingsRequested(p.id, p.publicId);
    QVERIFY(question.answered());
    QCOMPARE(question.seen().title, title);
    QCOMPARE(toasts(), toast.isEmpty() ? QStringList() : QStringList{toast});
    // Drawn in the window's own surface: a translucent native child window
    // shows black on X11.
    for (const ovui::Toast *t : m_window->findChildren<ovui::Toast *>())
        QVERIFY(!t->internalWinId());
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
    // The page reports its tabs as browsed while it is hidden, so each try finds no suitable
    // moment, until the prompt gives up and logs it.
    emit page->allTabsBrowsed();
    QTRY_VERIFY_WITH_TIMEOUT(log.messages("ui").contains("auto review prompt skipped no suitable moment"), 10000);
    QVERIFY(!review.answered());
    // Giving up is not a dismissal. Had the dialog opened, the responder would have closed it with
    // 0 and the count could have moved.
    QCOMPARE(QSettings().value("review/auto_prompt_declines", 0).toInt(), 0);
}

void TestAppWindowDialogs::dataActionsOnTheOpenPlaylist_data()
{
    QTest::addColumn<QString>("action");
    // Groups as groupPaths knows them. "playlist" covers everything under the playlist's own root,
    // but parental and category_hide are stored elsewhere and must be named beside it.
    QTest::addColumn<QStringList>("removedGroups");
    QTest::addColumn<bool>("contentKept");
    QTest::addColumn<bool>("guideKept");
    QTest::addColumn<bool>("personalKept");
    QTest::addColumn<QString>("doneLine");
    QTest::addColumn<QString>("syncLine"); // the card's, right after; empty: not looked at
    // A reload asks for a sync; the last one that finished is still the card's age.
    QTest::newRow("reload cache") << "reload" << QStringList{"cache"} << true << true << true
                                  << "cache marked for reload" << "Synced just now";
    // What was fetched from the server goes, content and guide alike; favourites and progress are
    // the user's own and stay.
    QTest::newRow("delete cache") << "cache" << QStringList{"cache"} << false << false << true << "cache cleared"
                                  << "Never synced";
    // The "cache" group is not listed, so its key has to survive, as do the content and the guide.
    QTest::newRow("delete settings") << "settings"
                                     << QStringList{"epg", "connection", "videosettings", "parental", "category_hide"}
                                     << true << true << false << "settings cleared" << "Synced just now";
    // The playlist is gone from the account: nothing of it stays.
    QTest::newRow("orphaned cache") << "orphaned" << QStringList{"playlist", "parental", "category_hide"} << false
                                    << false << false << "cache file deleted" << "";
}

void TestAppWindowDialogs::dataActionsOnTheOpenPlaylist()
{
    QFETCH(QString, action);
    QFETCH(QStringList, removedGroups);
    QFETCH(bool, contentKept);
    QFETCH(bool, guideKept);
    QFETCH(bool, personalKept);
    QFETCH(QString, doneLine);
    QFETCH(QString, syncLine);
    m_user = m_fx.service.addUser(AccountSeed{"open-" + action + "-" + kEmail, kPassword, {}, "Open", "User", {}});
    m_fx.service.addPlaylist(m_user, {{"name", "Open"}, {"url", m_panel.playlistUrl()}});
    // Same address as the first playlist, so the two differ by id and name only. An action that
    // went by address would damage this one and be noticed at the end.
    m_fx.service.addPlaylist(m_user, {{"name", "Other"}, {"url", m_panel.playlistUrl()}});
    openSignedIn();
    QTRY_VERIFY_WITH_TIMEOUT(dashboard() && dashboard()->playlists().size() == 2, 15000);
    QTRY_VERIFY_WITH_TIMEOUT(playlistPage(), 15000);
    // Copies, because the ids are still needed after the action, when the dashboard's list may
    // have changed.
    const ApiClient::Playlist open = dashboard()->playlists().at(0);
    const ApiClient::Playlist other = dashboard()->playlists().at(1);
    QCOMPARE(open.name, QStringLiteral("Open"));

    // The playlist opened as a click opens it: synchronised from the panel,
    // its guide fetched, its writer and guide connections held.
    app::PlaylistSession *session = playlistPage()->session();
    app::PlaylistSession::Timings fast;
    fast.pauseMs = 5;
    fast.importPauseMs = 0;
    session->setTimings(fast);
    // Created before the playlist is opened, so that a quick finish cannot be missed; the guide's
    // spy below precedes its refresh for the same reason.
    QSignalSpy synced(session, &app::PlaylistSession::finished);
    dashboard()->openPlaylist(open.id);
    QVERIFY(synced.wait(15000));
    QSignalSpy guided(session->guideManager(), &guide::EpgManager::completed);
    session->guideManager()->refreshNow();
    QVERIFY(guided.wait(15000));
    QVERIFY(playlistPage()->isLoaded());
    // Written after the sync, while the session still has the file open. The second playlist was
    // never opened here, so only its personal records are compared later, not its content.
    QVERIFY(seedPersonal(open));
    QVERIFY(seedPersonal(other));
    seedSettings(open.publicId);
    seedSettings(other.publicId);
    const Held before = heldBy(open);
    // Without content and programmes to begin with, the later checks for zero would pass without
    // proving anything.
    QVERIFY(before.content > 0);
    QVERIFY(before.programmes > 0);
    const QString file = storage::PlaylistDb::cachePathFor(open.publicId);
    QVERIFY(QFile::exists(file));
    // Taken after both playlists were seeded, as the expected result is worked out from this list.
    const QStringList keysBefore = QSettings().allKeys();
    // Each group must have a key now, or its removal would be proved by nothing. The group's name
    // is printed when one is missing.
    for (const QString &group : kAllGroups)
        QVERIFY2(std::any_of(keysBefore.cbegin(), keysBefore.cend(),
                             [&](const QString &k) { return inGroups(k, {group}, open.publicId); }),
                 qPrintable(group));

    ovui::PlaylistCard *card = dashboard()->carousel()->cardFor(open.id);
    QVERIFY(card);
    // Gives the starting age, so that "Never synced" after deleting the cache is seen to be a
    // change.
    card->refreshSyncAge();
    QCOMPARE(card->syncLabel()->text(), QStringLiteral("Synced just now"));

    // Started only now, so that lines from opening and syncing the playlist cannot be taken for
    // those of the action.
    LogCapture log;
    LayerResponder question(m_window.get(), LayerResponder::closeWith(1), "MessageDialog");
    if (action == "reload")
        emit dashboard()->carousel()->reloadCacheRequested(open.id, open.publicId);
    else if (action == "cache")
        emit dashboard()->carousel()->deleteCacheRequested(open.id, open.publicId);
    else if (action == "settings")
        emit dashboard()->carousel()->deleteSettingsRequested(open.id, open.publicId);
    else
        emit dashboard()->playlistCacheOrphaned(open.publicId);
    // Only the two deletions ask first; a reload and an orphaned cache go ahead without a
    // question.
    QCOMPARE(question.answered(), action == "cache" || action == "settings");

    // The page let go of the playlist before anything was cleared; the store's
    // part lands off the GUI thread, behind the user's writes.
    QTRY_VERIFY_WITH_TIMEOUT(lineOf(log.lines(), doneLine) >= 0, 15000);
    // Copied once the done line is there, so both positions come from the same list.
    const QStringList lines = log.lines();
    const qsizetype released = lineOf(lines, "cache bindings released publicId=" + open.publicId);
    QVERIFY(released >= 0);
    QVERIFY2(lineOf(lines, doneLine) > released, qPrintable(lines.join('\n')));
    QVERIFY(!log.warned("database", QString()));
    QVERIFY(!playlistPage()->isLoaded());
    if (!syncLine.isEmpty()) // the cards read their ages off the GUI thread
        QTRY_COMPARE(card->syncLabel()->text(), syncLine);

    // Only the named groups of the open playlist went; the other playlist
    // kept every key.
    QStringList expected;
    for (const QString &key : keysBefore)
        if (!inGroups(key, removedGroups, open.publicId))
            expected.append(key);
    QStringList keysAfter = QSettings().allKeys();
    keysAfter.sort();
    expected.sort();
    // Compared in both directions: a key left behind fails, and so does a key the action added.
    // Sorting makes the order in which the settings list them irrelevant.
    QCOMPARE(keysAfter, expected);

    if (action == "orphaned") {
        // Looked for on disk instead of through heldBy, since opening a SQLite database can create
        // the file again. The "-wal" and "-shm" files are the side files SQLite keeps in
        // write-ahead mode and can hold data of their own.
        QVERIFY(!QFile::exists(file));
        QVERIFY(!QFile::exists(file + "-wal"));
        QVERIFY(!QFile::exists(file + "-shm"));
    } else {
        const Held after = heldBy(open);
        QCOMPARE(after.content, contentKept ? before.content : 0);
        QCOMPARE(after.programmes, guideKept ? before.programmes : 0);
        QCOMPARE(after.favourites, personalKept ? 1 : 0);
        QCOMPARE(after.progress, personalKept);
        // One entry in each case, even after the settings are deleted, which takes the favourite
        // and the resume position with it.
        QCOMPARE(after.history, 1); // the history view's own entries stay
    }
    const Held untouched = heldBy(other);
    QCOMPARE(untouched.favourites, 1);
    QCOMPARE(untouched.history, 1);
    QVERIFY(untouched.progress);

    // A reload opens the playlist again, fetching it afresh.
    if (action == "reload") {
        QVERIFY(synced.wait(15000));
        QVERIFY(playlistPage()->isLoaded());
        // The panel serves the same list again, so the count returns to that of the first sync.
        QCOMPARE(heldBy(open).content, before.content);
    }
}

void TestAppWindowDialogs::reviewPromptCountsDismissals_data()
{
    // "declines" is the count stored before the window opens and "after" the one expected at the
    // end. From 0 a dismissal gives 1 and from 2 it gives 3; at 3 the prompt no longer shows. A
    // sent review leaves 1 at 1.
    QTest::addColumn<int>("declines");
    QTest::addColumn<bool>("sends");
    QTest::addColumn<bool>("shows");
    QTest::addColumn<int>("after");
    QTest::newRow("first dismissal") << 0 << false << true << 1;
    QTest::newRow("third dismissal") << 2 << false << true << 3;
    QTest::newRow("review sent") << 1 << true << true << 1;
    QTest::newRow("three dismissed before") << 3 << false << false << 3;
}

void TestAppWindowDialogs::reviewPromptCountsDismissals()
{
    QFETCH(int, declines);
    QFETCH(bool, sends);
    QFETCH(bool, shows);
    QFETCH(int, after);
    QSettings().setValue("review/auto_prompt_declines", declines);
    m_user = m_fx.service.addUser(AccountSeed{QStringLiteral("count-%1-%2-").arg(declines).arg(sends) + kEmail,
                                              kPassword, {}, "Review", "User", {}});
    openSignedIn();
    QTRY_VERIFY_WITH_TIMEOUT(dashboard() && dashboard()->emptyView()->isVisible(), 15000);
    QTRY_VERIFY_WITH_TIMEOUT(playlistPage(), 15000);
    // A suitable moment: the playlist page in front, the window active, no dialog.
    m_window->findChild<PageStack *>()->setCurrentPage(playlistPage());
    QVERIFY(playlistPage()->isVisible());
    QApplication::setActiveWindow(m_window.get());
    // Activation is up to the window system and arrives later, so it is waited for before the
    // trigger.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    LogCapture log;
    LayerResponder review(m_window.get(), [sends](ovui::LayerWidget *layer) {
        if (sends)
            QSettings().setValue("review/submitted", true); // as the dialog does once it is sent
        // Closed with 0 it counts as a dismissal, with 1 it does not. The submitted flag is
        // written before this call, so it is in place when the code behind the dialog runs on.
        layer->done(sends ? 1 : 0);
    }, "ReviewDialog");
    emit playlistPage()->allTabsBrowsed();
    if (shows) {
        QTRY_VERIFY_WITH_TIMEOUT(review.answered(), 10000);
    } else {
        // Later than the last of the three tries would run.
        QTimer beyond;
        beyond.setSingleShot(true);
        QSignalSpy passed(&beyond, &QTimer::timeout);
        // 27000 ms in all, the last 1000 as a margin; scaled by 0.01 that is 270 ms, well within
        // the 10 seconds allowed below.
        beyond.start(player::timerInterval(10000 + 8000 + 8000 + 1000));
        QVERIFY(passed.wait(10000));
        QVERIFY(!review.answered());
    }
    QCOMPARE(QSettings().value("review/auto_prompt_declines").toInt(), after);
    const QStringList lines = log.messages("ui");
    QCOMPARE(lines.count("auto review prompt showing"), shows ? 1 : 0);
    // Joining the matches checks their number as well as their text: a second dismissal line would
    // add a '|' and fail, and none gives an empty string, as expected when the count has not
    // moved.
    QCOMPARE(lines.filter("auto review prompt dismissed").join('|'),
             after > declines ? QStringLiteral("auto review prompt dismissed declines=%1").arg(after) : QString());
    // One prompt per run: a second trigger shows nothing more.
    if (shows) {
        emit playlistPage()->allTabsBrowsed();
        QTimer beyond;
        beyond.setSingleShot(true);
        QSignalSpy passed(&beyond, &QTimer::timeout);
        // Long enough for the first try of a second prompt, 11000 ms scaled to 110 ms; the log
        // must still hold just the one showing.
        beyond.start(player::timerInterval(10000 + 1000));
        QVERIFY(passed.wait(10000));
        QCOMPARE(log.messages("ui").count("auto review prompt showing"), 1);
    }
    // Only the row that sends a review writes this flag, and it must not reach the rows after it.
    QSettings().remove("review/submitted");
}

// The test class is defined in this source file, so its moc output has to be included below for
// the meta-object code to be compiled.
QTEST_MAIN(TestAppWindowDialogs)
#include "tst_appwindowdialogs.moc"
