// Where the playlist page sends what the browser asks to play, on a page
// loaded from the local panel; the panel's journal shows the addresses asked.
#include "app/offlinemode.h"
#include "app/playlistsession.h"
#include "ovui/browse/categorybrowserview.h"
#include "ovui/browse/epgguidedrawer.h"
#include "ovui/browse/epgnownextstrip.h"
#include "ovui/browse/livepane.h"
#include "ovui/browse/playlistdetailpage.h"
#include "ovui/detail/detailpage.h"
#include "ovui/dialogs/streamprobedialog.h"
#include "ovui/kit/button.h"
#include "ovui/kit/iconbutton.h"
#include "ovui/kit/layer.h"
#include "ovui/kit/segmentedcontrol.h"
#include "ovui/kit/toast.h"
#include "player/player.h"
#include "player/playercontrolbar.h"
#include "settings/forcedua.h"
#include "settings/parental.h"
#include "player/windows/fullscreenwindow.h" // completes the multi-screen window's members
#include "player/windows/multiscreenwindow.h"
#include "storage/playlistdb.h"
#include "support/fakevideoengine.h"
#include "browse/panelpage.h"
#include "support/layerresponder.h"
#include "support/localpanel.h"
#include "support/logcapture.h"
#include "support/testpart.h"
#include "support/widgettestenv.h"
#include "theme/theme.h"
#include "xtreamcodes/requesterror.h"

#include <QAbstractAnimation>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QLabel>
#include <QStackedWidget>
#include <QTest>
#include <QThread>
#include <QVBoxLayout>

#include <ctime>
#include <memory>

using namespace Qt::StringLiterals;
using namespace orvanto::test;
using ovui::PlaylistDetailPage;
using Overlay = PlaylistDetailPage::DetailOverlay;

namespace {

// Loads a playlist page from a local HTTP panel, emits the browser's request signals on it and
// checks the outcome: the context handed to the live pane, calls on a fake video engine, toasts,
// log lines, overlay states and the panel's journal. init() builds panel, window and page anew for
// the function or data row about to run, and cleanup() takes them down; the server offset test
// needs none of them. Machine and panel run in different time zones, so a time built in the wrong
// zone yields a different address.
constexpr int kWaitMs = 30000; // sanitizer builds on a shared machine are slow
constexpr int kChromeHeight = kPanelPageChromeHeight;
// cleanup() looks for this text in every captured log line, so it has to be a word that no log
// line would contain for another reason.
const QString kPassword = u"s3cret"_s;
// The panel's zone: five and a half hours east, far from the machine's.
constexpr int kPanelOffset = 19800;

// A page whose panel client cannot build archive addresses.
class Page : public PlaylistDetailPage {
public:
    using PlaylistDetailPage::PlaylistDetailPage;
    // Read at each call, so a test can play a channel normally first and make the next archive
    // address fail. init() builds a new page, so the flag needs no resetting.
    bool throwOnTimeshift = false;

protected:
    // Replaces only the building of the address. The page's own handling of the request and of the
    // exception runs unchanged.
    QString timeshiftAddress(const xtreamcodes::Client &client, int streamId, const QDateTime &start,
                             qint64 durationMinutes, qint64 serverOffsetSec) const override
    {
        if (throwOnTimeshift)
            throw xtreamcodes::RequestError(u"Unable to infer stream credentials for timeshift URL generation."_s);
        return PlaylistDetailPage::timeshiftAddress(client, streamId, start, durationMinutes, serverOffsetSec);
    }
};

// The panel's archive start text of a UTC instant, in the panel's wall time.
QString panelStart(qint64 utcSec)
{
    // Adding the offset and then formatting as UTC gives the panel's wall time without involving
    // the machine's zone. 12:00 UTC on 2026-06-01 plus 19800 s becomes "2026-06-01:17-30".
    return QDateTime::fromSecsSinceEpoch(utcSec + kPanelOffset, Qt::UTC).toString(u"yyyy-MM-dd:HH-mm"_s);
}

} // namespace

class TstPlaybackRouting : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void activationPlaysLiveAddress();
    void archiveSeekAsksPanelWallTime_data();
    void archiveSeekAsksPanelWallTime();
    void goLiveAfterCatchupPlaysCatchupChannel();
    void catchupShowsTheReplayedProgramme();
    void archiveRequestsIgnored_data();
    void archiveRequestsIgnored();
    void throwingTimeshiftLeavesPlayback();
    void m3uChannelPlaysItsOwnAddress();
    void m3uEntryOwnOptionsReachTheStream_data();
    void m3uEntryOwnOptionsReachTheStream();
    void offlinePanelPlaylistKeepsItsLocks();
    void serverOffset_data();
    void serverOffset();
    void emptyAddressToasts_data();
    void emptyAddressToasts();
    void multiScreenToasts();
    void streamInfoOnStalledHostClosesQuickly();

    void selectionOpensOverlays();
    void onePlayerAtATime();
    void liveSelectionClosesOverlays();
    void pillGeometry_data();
    void pillGeometry();
    void prewarmBuildsOneOverlay();
    void screenshots();

private:
    [[nodiscard]] storage::ContentRow liveRow(int streamId) const;
    [[nodiscard]] storage::ContentRow contentRow(const QString &type, int id) const;
    [[nodiscard]] ovui::CategoryBrowserView *browser() const { return m_page->browser(); }
    // The result is a reference, so a later play may change what it shows. A test that compares
    // before and after takes a copy.
    [[nodiscard]] const player::PlaybackContext &played() const { return browser()->livePane()->lastPlayed(); }
    [[nodiscard]] ovui::Toast *lastToast() const;
    // Asks the panel for the address as a player would, until its status
    // line; answers the status, and the panel's journal keeps the path.
    int fetch(const QString &url);
    [[nodiscard]] bool journalHas(const QString &path) const;
    // The panel was asked for the action with that parameter.
    [[nodiscard]] bool journalAsked(const QString &action, const QString &key, const QString &value) const;
    Overlay *openOverlay();
    // Opens an M3U playlist through its summary: the first live category's rows; none on a time-out.
    QList<storage::ContentRow> openM3u(int id, const QString &publicId, const QUrl &url);

    std::unique_ptr<WidgetTestEnv> m_env;
    std::unique_ptr<LocalPanel> m_panel;
    std::unique_ptr<QWidget> m_window; // the shell's content container: chrome bar and page
    std::unique_ptr<LogCapture> m_log;
    QNetworkAccessManager m_net;
    // Not owned here: it goes away with m_window. Null means that init() built no page, which
    // cleanup() uses to stop early.
    Page *m_page = nullptr;
    // TZ as it was before the run. Empty also stands for "not set", and cleanupTestCase() then
    // removes the variable.
    QByteArray m_machineTz;
};

void TstPlaybackRouting::initTestCase()
{
    m_env = std::make_unique<WidgetTestEnv>();
    // Registration lets Qt look these types up at run time, as queued signals and signal spies do.
    qRegisterMetaType<storage::PlaylistDb::ContentCountsByType>();
    qRegisterMetaType<storage::SyncContentDiff>();
    QVERIFY(QFile::exists(QStringLiteral(ORVANTO_TEST_CLIPS_DIR "/live.ts")));
    // The machine runs eight hours west of UTC, the panel five and a half east.
    m_machineTz = qgetenv("TZ");
    qputenv("TZ", "America/Los_Angeles");
    // The C library goes on using the zone it has already read, so a changed TZ takes effect
    // reliably only after tzset().
    tzset();
    FakeVideoEngine::install();
    // Debug lines too: none of them may carry the password either.
    QLoggingCategory::setFilterRules(u"*.debug=true\nqt.*.debug=false"_s);
}

void TstPlaybackRouting::cleanupTestCase()
{
    // Any tiles still open are closed while the fake engine is still installed; only then is it
    // taken out.
    player::MultiScreenWindow::closeAllImmediately();
    FakeVideoEngine::uninstall();
    if (m_machineTz.isEmpty())
        qunsetenv("TZ");
    else
        qputenv("TZ", m_machineTz);
    tzset();
}

void TstPlaybackRouting::init()
{
    // Parts, each a CTest case of its own: the functions named here, and
    // every other one with the first part ("live").
    static const QHash<QByteArray, const char *> kParts = {
        {"m3uChannelPlaysItsOwnAddress", "m3u"},
        {"m3uEntryOwnOptionsReachTheStream", "m3u"},
        {"emptyAddressToasts", "screens"},
        {"multiScreenToasts", "screens"},
        {"streamInfoOnStalledHostClosesQuickly", "screens"},
        {"selectionOpensOverlays", "overlays"},
        {"onePlayerAtATime", "overlays"},
        {"liveSelectionClosesOverlays", "overlays"},
        {"prewarmBuildsOneOverlay", "overlays"},
        {"screenshots", "overlays"},
        {"pillGeometry", "pills"},
    };
    // A function missing from the table falls back to "live": activationPlaysLiveAddress runs in
    // that part, pillGeometry in "pills". cleanup() still runs after the skip and finds no page.
    if (!inTestPart(kParts.value(QTest::currentTestFunction(), "live")))
        QSKIP("runs in another part");
    // The offset is worked out from the account answer alone: no page to load.
    if (QTest::currentTestFunction() == QByteArrayLiteral("serverOffset"))
        return;
    m_env->resetSettings();
    QSettings().setValue("ui/theme", "light");
    theme::initialize();
    // The switch is a singleton that outlives the page. A check that fails in the offline test
    // returns before the line that turns it off, so every loaded page starts by turning it off
    // here.
    app::OfflineMode::instance()->setEnabled(false);
    m_panel = std::make_unique<LocalPanel>();
    m_panel->setCredentials(u"user"_s, kPassword);
    m_panel->setMediaFiles(QStringLiteral(ORVANTO_TEST_CLIPS_DIR "/live.ts"),
                           QStringLiteral(ORVANTO_TEST_CLIPS_DIR "/movie.mp4"));
    m_panel->setServerClock(u"Asia/Kolkata"_s, kPanelOffset);
    QVERIFY(m_panel->start(HttpTestServer::ThreadMode::OwnThread));
    // Started before the page is built, so the log lines of the whole load are covered by the
    // password check in cleanup().
    m_log = std::make_unique<LogCapture>();

    m_window = std::make_unique<QWidget>();
    m_page = buildPanelPage<Page>(m_window.get());
    m_window->resize(1000, 700);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QVERIFY(loadIntoBrowser(m_page, panelPlaylist(*m_panel), kWaitMs));
    // The load has already asked the panel for many things. Emptying the journal leaves only what
    // the test itself causes.
    m_panel->server().clearRequests();
}

void TstPlaybackRouting::cleanup()
{
    if (!m_page)
        return; // nothing was loaded
    // Nothing the routing wrote names the account's password.
    const QStringList lines = m_log->lines();
    for (const QString &line : lines)
        QVERIFY2(!line.contains(kPassword), qPrintable(line));
    m_log.reset();
    player::MultiScreenWindow::closeAllImmediately();
    // Closing the windows may finish later than the call, so the page and panel are kept until
    // nothing is pending.
    QTRY_COMPARE(player::MultiScreenWindow::drainPending(), 0);
    // The page lets go of its playlist while the panel still answers, then the window goes with
    // the page in it, and the panel last. The cache file is removed only after that, so that the
    // next test loads its rows from the panel again.
    m_page->reset();
    m_window.reset();
    m_page = nullptr;
    m_panel.reset();
    storage::PlaylistDb::deleteCacheFile(u"panel-1"_s);
    // Objects handed to deleteLater() would otherwise wait for an event loop and could live on
    // into the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The stored row, as the live pane hands it on.
storage::ContentRow TstPlaybackRouting::liveRow(int streamId) const
{
    return contentRow(u"live"_s, streamId);
}

// Searches the categories one by one and returns the first row with that panel id. With no match
// it returns a default row, which has an empty name; a test that depends on the row can check for
// that, as activationPlaysLiveAddress does.
storage::ContentRow TstPlaybackRouting::contentRow(const QString &type, int id) const
{
    // The store files movies under the tab "vod" while their rows carry the type "movie". "live"
    // and "series" are the same word in both places.
    const QString tab = type == u"movie" ? u"vod"_s : type;
    for (const storage::CategoryRow &category : m_page->session()->store()->categoriesFor(tab)) {
        for (const storage::ContentRow &row : m_page->session()->store()->contentFor(category.id, type, 0, 0, 1000))
            if (row.xtreamId == id)
                return row;
    }
    return {};
}

// Looks only at direct children of the page. Qt appends a new child to the list, so the last one
// is the latest toast. Null means that none has been shown.
ovui::Toast *TstPlaybackRouting::lastToast() const
{
    const auto toasts = m_page->findChildren<ovui::Toast *>(Qt::FindDirectChildrenOnly);
    return toasts.isEmpty() ? nullptr : toasts.last();
}

int TstPlaybackRouting::fetch(const QString &url)
{
    std::unique_ptr<QNetworkReply> reply(m_net.get(QNetworkRequest(QUrl(url))));
    QSignalSpy headers(reply.get(), &QNetworkReply::metaDataChanged);
    QSignalSpy finished(reply.get(), &QNetworkReply::finished);
    // Returns 0 when neither headers nor an end arrive within 15 s. A request that ends without
    // headers passes this check, but its status attribute is invalid and becomes 0 as well, so 0
    // means "no HTTP answer" in both cases.
    if (headers.isEmpty() && finished.isEmpty() && !headers.wait(15000) && finished.isEmpty())
        return 0;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // A live address may send a long body, and only its status matters here, so the rest is cut
    // off.
    reply->abort();
    return status;
}

bool TstPlaybackRouting::journalHas(const QString &path) const
{
    return !m_panel->server().requestsTo(path).isEmpty();
}

bool TstPlaybackRouting::journalAsked(const QString &action, const QString &key, const QString &value) const
{
    // The calls looked at here share one path and differ only in their query, so a path check such
    // as journalHas() could not tell them apart.
    for (const HttpRequest &r : m_panel->server().requestsTo(u"/player_api.php"_s))
        if (r.queryValue(u"action"_s) == action && r.queryValue(key) == value)
            return true;
    return false;
}

QList<storage::ContentRow> TstPlaybackRouting::openM3u(int id, const QString &publicId, const QUrl &url)
{
    // The page still holds the panel playlist that init() loaded, so it is reset before another
    // one is opened.
    m_page->reset();
    ApiClient::Playlist p;
    p.id = id;
    p.publicId = publicId;
    p.name = u"List"_s;
    p.url = url.toString();
    p.apiSupport = false;
    m_page->startLoad(p, false);
    if (!QTest::qWaitFor([this] { return m_page->state() == PlaylistDetailPage::PageState::Summary; }, kWaitMs))
        return {};
    // This load stops at its summary, and the Continue button leads on to the browser. The store
    // is read only after that. An empty result can also mean that the playlist has no live
    // category.
    m_page->continueButton()->click();
    storage::PlaylistDb *store = m_page->session()->store();
    const QList<storage::CategoryRow> categories = store->categoriesFor(u"live"_s);
    return categories.isEmpty() ? QList<storage::ContentRow>()
                                : store->contentFor(categories.first().id, u"live"_s, 0, 0, 10);
}

// Acquiring only picks a record and may hand out a closed one again. Showing it marks it open, so
// the next acquire has to take another record.
Overlay *TstPlaybackRouting::openOverlay()
{
    Overlay *overlay = m_page->acquireOverlay();
    m_page->showOverlay(overlay);
    return overlay;
}

// ---- live and archive -------------------------------------------------------------

void TstPlaybackRouting::activationPlaysLiveAddress()
{
    // Channel 3 has no archive and channel 4 has one of seven days. Playing both shows that the
    // archive flags come from the row and not from the playlist.
    const storage::ContentRow row = liveRow(3);
    QVERIFY(!row.name.isEmpty());
    QVERIFY(!row.hasArchive);
    emit browser()->contentSelected(row);
    const QString expected = u"/live/user/"_s + kPassword + u"/3.ts"_s;
    QCOMPARE(QUrl(played().url).path(), expected);
    QCOMPARE(played().kind, storage::MediaKind::Live);
    QCOMPARE(played().title, row.name);
    QVERIFY(!played().catchUp); // an Xtream playlist: the panel says it is live
    QVERIFY(!played().liveDvr);
    QCOMPARE(played().settingsScope, u"panel-1"_s);
    QCOMPARE(played().mediaOptions, m_page->session()->mediaOptions());
    QCOMPARE(m_page->liveRow().xtreamId, 3);
    QVERIFY(m_log->has("player", u"play name=\"%1\" dvr=false"_s.arg(row.name)));

    // The inline player was handed the address.
    QVERIFY(browser()->livePane()->inlinePlayer());
    // The engine may be created after the play request, so the test waits until the child exists
    // before it takes the pointer.
    QTRY_VERIFY(browser()->livePane()->inlinePlayer()->findChild<FakeVideoEngine *>());
    auto *engine = browser()->livePane()->inlinePlayer()->findChild<FakeVideoEngine *>();
    QTRY_VERIFY(engine->calls().join(u'\n').contains(played().url));
    // The test requests the address itself, so the status and the journal show that the panel
    // accepts exactly this path.
    QCOMPARE(fetch(played().url), 200);
    QVERIFY(journalHas(expected));

    // A channel with an archive is played with its archive window.
    emit browser()->contentSelected(liveRow(4));
    QVERIFY(played().liveDvr);
    QCOMPARE(played().archiveDays, 7);
    QVERIFY(m_log->has("player", u"dvr=true"_s));
}

void TstPlaybackRouting::archiveSeekAsksPanelWallTime_data()
{
    QTest::addColumn<qint64>("secondsBack");
    QTest::addColumn<int>("minutes");
    // The requested length is the time since the target plus four hours: 90 + 240 = 330 and 1440 +
    // 240 = 1680 minutes. For a target 30 minutes ahead the elapsed part counts as 0, which leaves
    // 240.
    QTest::newRow("90 minutes back") << qint64(90 * 60) << 330;
    QTest::newRow("a day back") << qint64(24 * 3600) << 1440 + 240;
    QTest::newRow("target in the future") << qint64(-30 * 60) << 240;
}

void TstPlaybackRouting::archiveSeekAsksPanelWallTime()
{
    QFETCH(qint64, secondsBack);
    QFETCH(int, minutes);
    emit browser()->contentSelected(liveRow(4));
    const qint64 target = QDateTime::currentSecsSinceEpoch() - secondsBack;
    emit browser()->timeshiftSeekRequested(target);

    // The path carries the length in minutes, then the start in the panel's wall time, then the
    // channel. A target at 12:00 UTC has to appear as 17-30. In the machine's zone or in UTC the
    // text would differ and the compare would fail.
    const QString expected = u"/timeshift/user/%1/%2/%3/4.ts"_s.arg(kPassword).arg(minutes).arg(panelStart(target));
    QCOMPARE(QUrl(played().url).path(), expected);
    QCOMPARE(played().kind, storage::MediaKind::Timeshift);
    // The id of an archive play is the target's UTC second, so seeks to different moments give
    // different ids.
    QCOMPARE(played().id, target);
    QVERIFY(played().liveDvr);
    QVERIFY(!played().catchUp);
    QCOMPARE(played().archiveDays, 7);
    QCOMPARE(played().settingsScope, u"panel-1"_s);
    QVERIFY(m_log->has("player", u"timeshift seek name=\"%1\" startUtc=%2 serverOffsetSec=%3"_s.arg(liveRow(4).name)
                                     .arg(target)
                                     .arg(kPanelOffset)));
    QCOMPARE(fetch(played().url), 200);
    QVERIFY(journalHas(expected));
}

void TstPlaybackRouting::goLiveAfterCatchupPlaysCatchupChannel()
{
    // Channel 3 plays first and the catch-up is for channel 8. Going live afterwards has to lead
    // to 8: the catch-up request replaces the page's live row, so the earlier channel must not
    // come back.
    emit browser()->contentSelected(liveRow(3));
    const qint64 start = QDateTime::currentSecsSinceEpoch() - 2 * 3600;
    emit browser()->catchupRequested(liveRow(8), start);
    QCOMPARE(played().kind, storage::MediaKind::Timeshift);
    // Only the end of the path is compared. The length before it depends on the time that has
    // passed and is covered by the seek test.
    QVERIFY(QUrl(played().url).path().endsWith(u"/%1/8.ts"_s.arg(panelStart(start))));
    QCOMPARE(m_page->liveRow().xtreamId, 8);
    QVERIFY(m_log->has("player", u"catchup name=\"%1\" startUtc=%2"_s.arg(liveRow(8).name).arg(start)));
    QCOMPARE(fetch(played().url), 200);

    emit browser()->goLiveRequested();
    const QString expected = u"/live/user/"_s + kPassword + u"/8.ts"_s;
    QCOMPARE(QUrl(played().url).path(), expected);
    QCOMPARE(played().kind, storage::MediaKind::Live);
    QVERIFY(m_log->has("player", u"go live name=\"%1\""_s.arg(liveRow(8).name)));
    QCOMPARE(fetch(played().url), 200);
    QVERIFY(journalHas(expected));
}

// Replaying a programme from the guide: the line under the player names it
// (not the one on air), the time line is the programme's, and the guide
// marks it; a seek inside it keeps all that, one outside leaves it.
void TstPlaybackRouting::catchupShowsTheReplayedProgramme()
{
    const storage::ContentRow row = liveRow(4);
    QVERIFY(row.hasArchive);
    QVERIFY(!row.epgChannelId.isEmpty());
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    // The first programme runs from three to two hours ago and the second from two to one hour
    // ago. The third starts one hour ago and, at two hours long, ends one hour from now. Replaying
    // the first therefore shows a title different from the one on air.
    const qint64 start23 = now - 3 * 3600;
    const qint64 start24 = start23 + 3600;
    {
        // Uses the store's own connection, so the rows go into the database that the page reads.
        QSqlQuery insert(QSqlDatabase::database(m_page->session()->store()->connectionName()));
        QVERIFY(insert.prepare(u"INSERT INTO epg_programmes (channel_id, start_utc, stop_utc, title) VALUES (?, ?, ?, ?)"_s));
        // The third is on air.
        const QList<std::pair<qint64, QString>> programmes{
            {start23, u"Programme 23"_s}, {start24, u"Programme 24"_s}, {start24 + 3600, u"Programme 25"_s}};
        for (const auto &[start, title] : programmes) {
            insert.addBindValue(row.epgChannelId);
            insert.addBindValue(start);
            // Only "Programme 25" ends in 5 and gets 7200 s, which keeps it on air now. The other
            // two last 3600 s, so each stops exactly where the next one starts.
            insert.addBindValue(start + (title.endsWith(u'5') ? 7200 : 3600));
            insert.addBindValue(title);
            QVERIFY(insert.exec());
        }
    }
    ovui::LivePane *pane = browser()->livePane();
    // The guide's kept table was read before these programmes were stored: the store answers.
    pane->setGuide(nullptr);
    emit browser()->contentSelected(row);
    QVERIFY(pane->guideButton()->isVisibleTo(pane));

    emit browser()->catchupRequested(row, start23);
    QCOMPARE(played().kind, storage::MediaKind::Timeshift);
    QCOMPARE(played().programmeStartUtc, start23);
    QCOMPARE(played().programmeStopUtc, start24);
    QCOMPARE(played().programmeTitle, u"Programme 23"_s);
    QCOMPARE(pane->nowNextStrip()->now().title, u"Programme 23"_s);
    QCOMPARE(pane->nowNextStrip()->next().title, u"Programme 24"_s);
    player::Player *player = pane->inlinePlayer();
    QVERIFY(player->isProgrammePresentation());
    // The bar shows the programme's own length, 3600 s as "1:00:00", and starts at zero instead of
    // at a place in the seven-day archive window.
    QCOMPARE(player->controlBar()->durationLabel()->text(), u"1:00:00"_s);
    QCOMPARE(player->controlBar()->positionLabel()->text(), u"00:00"_s);

    // The guide opened from the pane marks the programme that plays.
    QTest::mouseClick(pane->guideButton(), Qt::LeftButton);
    auto *drawer = m_window->findChild<ovui::EpgGuideDrawer *>();
    QVERIFY(drawer);
    // The guide may fill its list after it has opened. Without the wait the loop below could run
    // over an empty model and find no marked row.
    QTRY_VERIFY_WITH_TIMEOUT(drawer->isContentShown() && drawer->model()->rowCount() > 0, kWaitMs);
    QStringList marked;
    for (int i = 0; i < drawer->model()->rowCount(); ++i)
        if (drawer->model()->index(i).data(ovui::EpgProgrammeModel::ReplayedRole).toBool())
            marked << drawer->model()->index(i).data(ovui::EpgProgrammeModel::TitleRole).toString();
    QCOMPARE(marked, QStringList{u"Programme 23"_s});
    drawer->closeDrawer();
    // Waits until the drawer is really gone, or it would still be in the picture taken next.
    QTRY_VERIFY(!drawer->isOpen());
    QVERIFY(!m_env->saveScreenshot(m_window.get(), u"browse_catchup_replay"_s).isEmpty());

    // Ten minutes into it: still its programme and its time line.
    emit browser()->timeshiftSeekRequested(start23 + 600);
    QCOMPARE(played().programmeStartUtc, start23);
    QVERIFY(player->isProgrammePresentation());
    QCOMPARE(player->controlBar()->positionLabel()->text(), u"10:00"_s);
    QCOMPARE(pane->nowNextStrip()->now().title, u"Programme 23"_s);

    // Into the next programme: the archive window again, the line follows.
    emit browser()->timeshiftSeekRequested(start24 + 60);
    // A start of 0 means that no single programme is being replayed, and the player leaves its
    // programme presentation with it.
    QCOMPARE(played().programmeStartUtc, 0);
    QVERIFY(!player->isProgrammePresentation());
    QCOMPARE(pane->nowNextStrip()->now().title, u"Programme 24"_s);

    emit browser()->goLiveRequested();
    QCOMPARE(played().kind, storage::MediaKind::Live);
    QVERIFY(!player->isProgrammePresentation());
}

void TstPlaybackRouting::archiveRequestsIgnored_data()
{
    QTest::addColumn<QString>("request");
    QTest::newRow("seek before any channel played") << u"seek"_s;
    QTest::newRow("go live before any channel played") << u"live"_s;
    QTest::newRow("catch-up of a channel without panel id") << u"catchup"_s;
}

void TstPlaybackRouting::archiveRequestsIgnored()
{
    QFETCH(QString, request);
    const qint64 start = QDateTime::currentSecsSinceEpoch() - 600;
    if (request == u"seek")
        emit browser()->timeshiftSeekRequested(start);
    else if (request == u"live")
        emit browser()->goLiveRequested();
    else
        emit browser()->catchupRequested(storage::ContentRow{}, start);
    // These requests are dropped silently. The page has played nothing yet, so there is no channel
    // to seek in or return to, and a default row has panel id 0. No toast appears, unlike for a
    // channel whose address cannot be built.
    QVERIFY(played().url.isEmpty());
    QCOMPARE(m_page->liveRow().xtreamId, 0);
    QVERIFY(!lastToast());
}

void TstPlaybackRouting::throwingTimeshiftLeavesPlayback()
{
    emit browser()->contentSelected(liveRow(4));
    // A copy, because played() returns a reference that a later play could change.
    const player::PlaybackContext before = played();
    QTRY_VERIFY(browser()->livePane()->inlinePlayer()->findChild<FakeVideoEngine *>());
    auto *engine = browser()->livePane()->inlinePlayer()->findChild<FakeVideoEngine *>();
    // Waits until the first open has reached the engine. Otherwise that late call could be counted
    // as one caused by the failing seek.
    QTRY_VERIFY(engine->count(u"open"_s) > 0);
    const int opens = engine->count(u"open"_s);
    const int stops = engine->count(u"stop"_s);
    // An open overlay and a spy on the dismiss signal would both show it if the page closed things
    // before it had an address to play.
    Overlay *overlay = openOverlay();
    QSignalSpy dismissed(m_page, &PlaylistDetailPage::pipDismissRequested);
    m_page->throwOnTimeshift = true;

    emit browser()->timeshiftSeekRequested(QDateTime::currentSecsSinceEpoch() - 600);
    QCOMPARE(played().url, before.url);
    QCOMPARE(played().kind, storage::MediaKind::Live);
    QCOMPARE(m_page->liveRow().xtreamId, 4);
    QVERIFY(m_log->warned("player", u"URL build failed kind=timeshift name=\"%1\""_s.arg(liveRow(4).name)));
    QVERIFY(!lastToast());
    // The player was neither stopped nor handed anything.
    QCoreApplication::processEvents();
    QCOMPARE(engine->count(u"open"_s), opens);
    QCOMPARE(engine->count(u"stop"_s), stops);
    // Nothing was closed for a play that never started.
    QCOMPARE(overlay->state, int(Overlay::Open));
    QCOMPARE(dismissed.size(), 0);
}

void TstPlaybackRouting::m3uChannelPlaysItsOwnAddress()
{
    // The same panel is read here as a plain playlist file. The rows bring their own addresses and
    // the page has no panel client for them.
    const QList<storage::ContentRow> rows =
        openM3u(2, u"m3u-1"_s, m_panel->url(u"/get.php?username=user&password="_s + kPassword + u"&type=m3u_plus"_s));
    QVERIFY(!rows.isEmpty());
    const storage::ContentRow row = rows.first();
    QVERIFY(!row.url.isEmpty());

    emit browser()->contentSelected(row);
    QCOMPARE(played().url, row.url);
    QCOMPARE(played().kind, storage::MediaKind::Live);
    QVERIFY(played().catchUp); // no panel: the stream's seekability decides
    QCOMPARE(played().settingsScope, u"m3u-1"_s);
    // No panel client: no archive.
    emit browser()->timeshiftSeekRequested(QDateTime::currentSecsSinceEpoch() - 600);
    QCOMPARE(played().kind, storage::MediaKind::Live);
    QCOMPARE(fetch(played().url), 200);
    QVERIFY(journalHas(QUrl(row.url).path()));
    // cleanup() removes only the cache of "panel-1", so the test deletes its own file, after the
    // page has let go of the playlist.
    m_page->reset();
    storage::PlaylistDb::deleteCacheFile(u"m3u-1"_s);
}

void TstPlaybackRouting::m3uEntryOwnOptionsReachTheStream_data()
{
    QTest::addColumn<QString>("entryLines"); // between #EXTINF and the address
    QTest::addColumn<QString>("suffix");     // after the address
    QTest::addColumn<QString>("forcedAgent");
    QTest::addColumn<QStringList>("expected"); // options the stream gets besides the playlist's
    QTest::addColumn<QString>("agent");

    // The sout line is missing from the expected options on purpose: the test checks separately
    // that no option starts with ":sout".
    QTest::newRow("#EXTVLCOPT agent, referrer and caching; stream output refused")
        << u"#EXTVLCOPT:http-user-agent=Entry Agent/2\n#EXTVLCOPT:http-referrer=http://ref.example/\n"
           "#EXTVLCOPT:network-caching=3000\n#EXTVLCOPT:sout=#file{dst=/tmp/x.ts}\n"_s
        << u""_s << u""_s
        << QStringList{u":http-referrer=http://ref.example/"_s, u":network-caching=3000"_s}
        << u"Entry Agent/2"_s;
    // Options can also follow the address after a "|". The agent there is percent-encoded, so
    // "Pipe%20Agent" has to arrive as "Pipe Agent", and Referer becomes the ":http-referrer"
    // option.
    QTest::newRow("address suffix") << u""_s << u"|User-Agent=Pipe%20Agent&Referer=http://pipe.example/"_s << u""_s
                                    << QStringList{u":http-referrer=http://pipe.example/"_s} << u"Pipe Agent"_s;
    // The forced agent replaces only the entry's agent. Its referrer still has to reach the
    // stream.
    QTest::newRow("a forced agent still wins")
        << u"#EXTVLCOPT:http-user-agent=Entry Agent/2\n#EXTVLCOPT:http-referrer=http://ref.example/\n"_s << u""_s
        << u"Forced/9"_s << QStringList{u":http-referrer=http://ref.example/"_s} << u"Forced/9"_s;
    // The empty agent selects a stricter check: the options have to equal the playlist's own list,
    // with nothing added.
    QTest::newRow("no options of its own") << u""_s << u""_s << u""_s << QStringList{} << QString();
}

void TstPlaybackRouting::m3uEntryOwnOptionsReachTheStream()
{
    QFETCH(QString, entryLines);
    QFETCH(QString, suffix);
    QFETCH(QString, forcedAgent);
    QFETCH(QStringList, expected);
    QFETCH(QString, agent);
    m_page->reset();
    iptv::forced_ua::ForcedUserAgents forced;
    forced.player = forcedAgent;
    // Stored before the playlist is opened, so the forced agent is already in place when the page
    // loads it and sets up its options.
    iptv::forced_ua::store(forced);
    const QString stream = m_panel->url(u"/live/user/"_s + kPassword + u"/3.ts"_s).toString();
    const QString text = u"#EXTM3U\n#EXTINF:-1 tvg-id=\"own.tv\" group-title=\"Own\",Own Channel\n"_s + entryLines
                         + stream + suffix + u"\n"_s;
    m_panel->server().addRoute("GET", u"/own.m3u"_s, HttpResponse::ok(text.toUtf8(), "audio/x-mpegurl"));
    const QList<storage::ContentRow> rows = openM3u(3, u"m3u-own"_s, m_panel->url(u"/own.m3u"_s));
    QCOMPARE(rows.size(), 1);

    emit browser()->contentSelected(rows.first());
    // The text after "|" is not part of the address: what is played has to be the bare stream URL.
    QCOMPARE(played().url, stream);
    // What the engine is handed: the playlist's options with the entry's laid over them.
    auto *player = browser()->livePane()->inlinePlayer();
    QTRY_VERIFY(player->findChild<FakeVideoEngine *>());
    auto *engine = player->findChild<FakeVideoEngine *>();
    QTRY_VERIFY(engine->calls().join(u'\n').contains(u"open("_s + stream));
    // Keeps the last matching call in case the player has opened the stream more than once.
    QString opened;
    for (const QString &call : engine->calls())
        if (call.startsWith(u"open("_s + stream))
            opened = call;
    const QStringList options = played().mediaOptions;
    // The player adds its own picture options after them.
    QVERIFY2(opened.startsWith(u"open("_s + QStringList(QStringList{stream} + options).join(u", "_s)),
             qPrintable(opened));
    for (const QString &option : expected)
        QVERIFY2(options.contains(option), qPrintable(options.join(u' ')));
    QStringList agents;
    for (const QString &option : options) {
        QVERIFY2(!option.startsWith(u":sout"_s), qPrintable(option));
        // ":http-user-agent=" is 17 characters long, so mid(17) leaves only the agent's value.
        if (option.startsWith(u":http-user-agent="_s))
            agents << option.mid(17);
    }
    QCOMPARE(agents.size(), 1); // one agent, or libVLC would pick by order
    if (!agent.isEmpty())
        QCOMPARE(agents.first(), agent);
    else
        QCOMPARE(options, m_page->session()->mediaOptions());

    // The forced agent is a stored setting, so it is put back to none for whatever runs next.
    iptv::forced_ua::store({});
    m_page->reset();
    storage::PlaylistDb::deleteCacheFile(u"m3u-own"_s);
}

// Opened offline (the provider check never runs), a panel playlist's locked
// category is still found by its panel id: its channels leave no history.
void TstPlaybackRouting::offlinePanelPlaylistKeepsItsLocks()
{
    // Both rows are copies, so they stay usable after the page is reset and opened again.
    const storage::ContentRow locked = liveRow(3);
    const storage::ContentRow open = liveRow(8);
    storage::PlaylistDb *store = m_page->session()->store();
    const QList<storage::CategoryRow> lockedCategories = store->categoriesForContent(u"live"_s, locked.xtreamId);
    QVERIFY(!lockedCategories.isEmpty());
    // The test proves something only if the open channel lies outside the locked category.
    // Otherwise both would be missing from the history for the same reason.
    for (const storage::CategoryRow &c : store->categoriesForContent(u"live"_s, open.xtreamId))
        QVERIFY2(c.xtreamId != lockedCategories.first().xtreamId, "the open channel shares the locked category");
    const storage::CategoryRow &category = lockedCategories.first();
    // The lock is stored under a key made from the type, the panel's category id and the name. The
    // offline page has to arrive at the same key from its stored rows alone.
    iptv::parental::setCategoryLocked(
        u"panel-1"_s, true, iptv::parental::categoryKey(u"live"_s, category.xtreamId, category.name, true), true);

    m_page->reset();
    app::OfflineMode::instance()->setEnabled(true);
    // Emptied after the page was reset and taken offline, so the count of zero at the end covers
    // only the offline opening and what follows it.
    m_panel->server().clearRequests();
    m_page->startLoad(panelPlaylist(*m_panel), false); // the dashboard's offline opening
    QTRY_COMPARE_WITH_TIMEOUT(m_page->state(), PlaylistDetailPage::PageState::Browsing, kWaitMs);
    QVERIFY(m_page->session()->isXtreamKind());
    // The page was reset in between, so the store is asked for again instead of using the earlier
    // pointer.
    store = m_page->session()->store();
    store->clearWatchHistory(u"live"_s);

    ovui::LivePane *pane = browser()->livePane();
    for (const storage::ContentRow &row : {locked, open}) {
        emit browser()->contentSelected(row);
        QCOMPARE(pane->nowPlayingRow().xtreamId, row.xtreamId);
        // Runs the history check directly, so the test need not play each channel for the minimum
        // time. The locked channel goes first; only the open one may appear in the list below.
        pane->runHistoryCheck();
    }
    QStringList watched;
    for (const storage::ContentRow &row : store->watchHistory(u"live"_s, QString(), 0))
        watched << row.name;
    QCOMPARE(watched, QStringList{open.name});
    QCOMPARE(m_panel->server().requestsTo(u"/player_api.php"_s).size(), 0);
    app::OfflineMode::instance()->setEnabled(false);
}

void TstPlaybackRouting::serverOffset_data()
{
    QTest::addColumn<QDateTime>("timestampNow");
    QTest::addColumn<QDateTime>("timeNow");
    QTest::addColumn<QString>("zone"); // "-": absent
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<qint64>("offset");
    const QDateTime noon(QDate(2026, 6, 1), QTime(12, 0), Qt::UTC);
    const QDateTime winter(QDate(2026, 1, 15), QTime(12, 0), Qt::UTC);
    const QDateTime none;
    // With both stamps the offset is their difference: 17:30 minus 12:00 is 19800 s. The next row
    // gives 07:00 minus 12:00, which is -18000, although the zone it names lies east of UTC.
    QTest::newRow("both stamps") << noon << noon.addSecs(19800) << u"-"_s << noon << qint64(19800);
    QTest::newRow("stamps win over the zone") << noon << noon.addSecs(-18000) << u"Europe/Berlin"_s << noon
                                              << qint64(-18000);
    // A zone has no fixed offset, so it is looked up for the given moment: Berlin is two hours
    // ahead in June (7200) and one in January (3600).
    QTest::newRow("zone only, summer") << none << none << u"Europe/Berlin"_s << noon << qint64(7200);
    QTest::newRow("zone only, winter") << none << none << u"Europe/Berlin"_s << winter << qint64(3600);
    // One stamp alone gives no difference, so the zone decides: nine hours, or 32400 s. Where the
    // zone is unknown or blank too, the offset falls back to 0.
    QTest::newRow("one stamp missing: the zone") << noon << none << u"Asia/Tokyo"_s << noon << qint64(32400);
    QTest::newRow("unknown zone") << none << none << u"Mars/Olympus_Mons"_s << noon << qint64(0);
    QTest::newRow("blank zone") << none << none << u"  "_s << noon << qint64(0);
    QTest::newRow("nothing") << none << none << u"-"_s << noon << qint64(0);
}

void TstPlaybackRouting::serverOffset()
{
    QFETCH(QDateTime, timestampNow);
    QFETCH(QDateTime, timeNow);
    QFETCH(QString, zone);
    QFETCH(QDateTime, now);
    QFETCH(qint64, offset);
    xtreamcodes::ServerInfo info;
    // An invalid date in the table means that the panel did not send the field, so the member is
    // left untouched. The zone uses "-" for this, because a blank zone is a case of its own.
    if (timestampNow.isValid())
        info.timestampNow = timestampNow;
    if (timeNow.isValid())
        info.timeNow = timeNow;
    if (zone != u"-")
        info.timezone = zone;
    QCOMPARE(PlaylistDetailPage::serverOffsetSeconds(info, now), offset);
}

// ---- multi-screen and stream information ----------------------------------------------

void TstPlaybackRouting::emptyAddressToasts_data()
{
    QTest::addColumn<QString>("request");
    QTest::addColumn<QString>("warning");
    QTest::newRow("live") << u"live"_s << u"empty URL name=\"Nowhere\""_s;
    QTest::newRow("multi-screen") << u"multiscreen"_s << u"multiscreen empty URL name=\"Nowhere\""_s;
    QTest::newRow("stream info") << u"info"_s << u"stream info empty URL name=\"Nowhere\""_s;
}

void TstPlaybackRouting::emptyAddressToasts()
{
    QFETCH(QString, request);
    QFETCH(QString, warning);
    // A channel plays first, so the checks below can show that a failed request leaves it, its
    // address and the page's live row as they were.
    emit browser()->contentSelected(liveRow(3));
    const QString playing = played().url;
    storage::ContentRow nowhere; // no address and no panel id: nothing can be built
    nowhere.type = u"live"_s;
    nowhere.name = u"Nowhere"_s;
    if (request == u"live")
        emit browser()->contentSelected(nowhere);
    else if (request == u"multiscreen")
        emit browser()->multiScreenRequested(nowhere);
    else
        emit browser()->streamInfoRequested(nowhere);
    QVERIFY(m_log->warned("player", warning));
    ovui::Toast *toast = lastToast();
    QVERIFY(toast);
    QCOMPARE(toast->text(), u"Could not build a URL for \"Nowhere\"."_s);
    QCOMPARE(toast->kind(), ovui::Toast::Warning);
    QCOMPARE(toast->dismissTimer()->interval(), 3000);
    QCOMPARE(played().url, playing);
    QCOMPARE(m_page->liveRow().xtreamId, 3);
    // No window at all and a window without tiles are both fine. What matters is that no tile was
    // made for a channel without an address.
    QVERIFY(!player::MultiScreenWindow::instance() || player::MultiScreenWindow::tileCount() == 0);
}

void TstPlaybackRouting::multiScreenToasts()
{
    struct Step {
        int channel;
        ovui::Toast::Kind kind;
        QString text; // %1: the channel's name
    };
    // The order matters. Channel 1 comes again while it is already playing and takes no second
    // slot, so channel 3 still gets 3/4 and channel 5 fills the window. Channel 6 is then the
    // first to be refused.
    const QList<Step> steps{
        {1, ovui::Toast::Success, u"Playing \"%1\" in Multi Screen (1/4)."_s},
        {2, ovui::Toast::Success, u"Playing \"%1\" in Multi Screen (2/4)."_s},
        {1, ovui::Toast::Info, u"\"%1\" is already playing in Multi Screen."_s},
        {3, ovui::Toast::Success, u"Playing \"%1\" in Multi Screen (3/4)."_s},
        {5, ovui::Toast::Success, u"Playing \"%1\" in Multi Screen (4/4)."_s},
        {6, ovui::Toast::Warning, u"Multi Screen is full (4 streams). Close one there first."_s},
    };
    for (const Step &step : steps) {
        const storage::ContentRow row = liveRow(step.channel);
        emit browser()->multiScreenRequested(row);
        ovui::Toast *toast = lastToast();
        QVERIFY(toast);
        // Only a text with a marker goes through arg(): Qt prints a warning when there is no place
        // to put the argument.
        QCOMPARE(toast->text(), step.text.contains(u"%1") ? step.text.arg(row.name) : step.text);
        QCOMPARE(toast->kind(), step.kind);
        // This line is expected for every step, also for the repeated and the refused channel, so
        // it records the request and not its success.
        QVERIFY(m_log->has("player", u"multiscreen sending name=\"%1\""_s.arg(row.name)));
    }
    // The tiles play the live addresses, badged with the playlist.
    const auto tiles = player::MultiScreenWindow::instance()->tiles();
    QCOMPARE(tiles.size(), 4);
    QCOMPARE(QUrl(tiles.first()->url()).path(), u"/live/user/"_s + kPassword + u"/1.ts"_s);
    QCOMPARE(tiles.first()->name(), liveRow(1).name);
    QCOMPARE(fetch(tiles.last()->url()), 200);
    // Multi-screen leaves the inline preview alone.
    QVERIFY(played().url.isEmpty());
}

void TstPlaybackRouting::streamInfoOnStalledHostClosesQuickly()
{
    m_panel->setPathStall(u"/live/"_s, true);
    const QString path = u"/live/user/"_s + kPassword + u"/3.ts"_s;
    // A QPointer turns null when its object is deleted, so the end of the thread can be seen
    // without touching a dead object.
    QPointer<QThread> thread;
    QElapsedTimer closing;
    // The dialog is answered while the emit below is still running, so this function has to be in
    // place before the request is made.
    LayerResponder responder(m_window.get(), [&](ovui::LayerWidget *layer) {
        auto *dialog = qobject_cast<ovui::StreamProbeDialog *>(layer);
        QVERIFY(dialog);
        thread = dialog->probeThread();
        QVERIFY(thread);
        // The probe has reached the host that never answers.
        QTRY_VERIFY_WITH_TIMEOUT(journalHas(path), kWaitMs);
        closing.start();
        dialog->reject();
    });
    emit browser()->streamInfoRequested(liveRow(3));
    QVERIFY(responder.answered());
    // Measures from the rejection to the return of the emit. The dialog may wait kStopWaitMs for
    // its thread, and 1500 ms are left for a slow machine.
    QVERIFY2(closing.elapsed() < ovui::StreamProbeDialog::kStopWaitMs + 1500, qPrintable(QString::number(closing.elapsed())));
    QVERIFY(!lastToast());
    // The dialog goes, and its thread with it once the probe gives up.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(m_window->findChildren<ovui::StreamProbeDialog *>().isEmpty());
    // The thread may outlive the dialog while the probe is still stuck in its request, so its end
    // gets the long wait of its own.
    QTRY_VERIFY_WITH_TIMEOUT(thread.isNull(), kWaitMs);
    m_panel->setPathStall(u"/live/"_s, false);
}

// ---- detail overlays --------------------------------------------------------------

void TstPlaybackRouting::selectionOpensOverlays()
{
    QCOMPARE(m_page->overlays().size(), 1); // prewarmed
    emit browser()->contentSelected(contentRow(u"movie"_s, 3));
    Overlay *movie = m_page->overlays().at(0);
    QCOMPARE(movie->state, int(Overlay::Open));
    // A movie opens its page in mode 0, a series or an episode in mode 1.
    QCOMPARE(movie->page->mode(), 0);
    QVERIFY(movie->page->isVisible());
    QVERIFY(movie->backdrop->isVisible());
    QCOMPARE(movie->backdrop->geometry(), m_window->rect());
    QCOMPARE(movie->page->geometry(), m_page->overlayRect());
    QCOMPARE(movie->page->parentWidget(), m_window.get()); // over the chrome bar too
    QTRY_VERIFY_WITH_TIMEOUT(journalAsked(u"get_vod_info"_s, u"vod_id"_s, u"3"_s), kWaitMs);

    // An episode from the history opens its series, in a second overlay.
    storage::ContentRow episode;
    // Built by hand with both ids, so the request shows which one is used: the panel has to be
    // asked for series 2, not for the episode's own number.
    episode.type = u"episode"_s;
    episode.xtreamId = 100005;
    episode.seriesId = 2;
    episode.name = u"Series 2 S01E02"_s;
    emit browser()->contentSelected(episode);
    QCOMPARE(m_page->overlays().size(), 2);
    Overlay *series = m_page->overlays().at(1);
    QCOMPARE(series->state, int(Overlay::Open));
    QCOMPARE(series->page->mode(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(journalAsked(u"get_series_info"_s, u"series_id"_s, u"2"_s), kWaitMs);

    // Back closes it; the next selection reuses the closed record.
    emit series->page->backRequested();
    QCOMPARE(series->state, int(Overlay::Closed));
    QVERIFY(!series->page->isVisible());
    QVERIFY(!series->backdrop->isVisible());
    emit browser()->contentSelected(contentRow(u"series"_s, 1));
    // The count stays at two: the closed record opens again instead of a third being built.
    QCOMPARE(m_page->overlays().size(), 2);
    QCOMPARE(series->state, int(Overlay::Open));
}

void TstPlaybackRouting::onePlayerAtATime()
{
    // The series takes the prewarmed record 0 and is minimised. The movie then finds no closed
    // record and gets record 1.
    emit browser()->contentSelected(contentRow(u"series"_s, 1));
    Overlay *series = m_page->overlays().at(0);
    emit series->page->minimizeRequested();
    QCOMPARE(series->state, int(Overlay::Minimized));
    emit browser()->contentSelected(contentRow(u"movie"_s, 3));
    QCOMPARE(m_page->overlays().size(), 2);
    Overlay *movie = m_page->overlays().at(1);
    QCOMPARE(movie->state, int(Overlay::Open));
    QCOMPARE(series->state, int(Overlay::Minimized)); // the pill stays

    // The movie's tab shows it playing while its player plays.
    emit movie->page->player()->playbackStateChanged(player::Player::Playing);
    QVERIFY(m_log->has("ui", u"now-playing tab section=vod playing=1"_s));

    // The spies are attached only now, after the overlays were opened, so their counts belong to
    // the playbackStarting signal alone.
    QSignalSpy except(m_page, &PlaylistDetailPage::pipDismissExceptRequested);
    QSignalSpy dismissed(m_page, &PlaylistDetailPage::pipDismissRequested);
    // Kept as a starting value, because the earlier steps may have stopped the preview too; the
    // check below asks for exactly one more.
    const int stops = browser()->livePane()->gateStops();
    // The movie is about to play, so everything else has to stop: the windows of other players,
    // the minimised series, which is closed, and the live preview. The first signal names the
    // player to spare, the second the one to dismiss.
    emit movie->page->playbackStarting();
    QCOMPARE(except.size(), 1);
    QCOMPARE(except.first().first().value<player::Player *>(), movie->page->player());
    QCOMPARE(dismissed.size(), 1);
    QCOMPARE(dismissed.first().first().value<player::Player *>(), series->page->player());
    QCOMPARE(series->state, int(Overlay::Closed));
    QCOMPARE(movie->state, int(Overlay::Open));
    QCOMPARE(browser()->livePane()->gateStops(), stops + 1);

    // Closing the movie takes its tab's mark away.
    emit movie->page->backRequested();
    QVERIFY(m_log->has("ui", u"now-playing tab section=vod playing=0"_s));

    // Leaving the playlist closes whatever is still open or minimised.
    emit browser()->contentSelected(contentRow(u"movie"_s, 3));
    emit browser()->contentSelected(contentRow(u"series"_s, 2));
    emit m_page->overlays().at(1)->page->minimizeRequested();
    m_page->reset();
    for (const Overlay *o : m_page->overlays())
        QCOMPARE(o->state, int(Overlay::Closed));
}

void TstPlaybackRouting::liveSelectionClosesOverlays()
{
    emit browser()->contentSelected(contentRow(u"movie"_s, 3));
    Overlay *movie = m_page->overlays().at(0);
    emit movie->page->minimizeRequested();
    emit browser()->contentSelected(contentRow(u"series"_s, 2));
    Overlay *series = m_page->overlays().at(1);
    QSignalSpy dismissed(m_page, &PlaylistDetailPage::pipDismissRequested);
    // Both were closed by the time the preview was asked to play.
    bool closedFirst = false;
    // No channel has been played on this page yet, so an empty address during the signal means
    // that the preview has not been asked to play. The flag is written at each signal and ends
    // with the value of the last, which is enough because an address, once set, stays set.
    connect(m_page, &PlaylistDetailPage::pipDismissRequested, this, [&] { closedFirst = played().url.isEmpty(); });
    emit browser()->contentSelected(liveRow(3));
    QCOMPARE(movie->state, int(Overlay::Closed));
    QCOMPARE(series->state, int(Overlay::Closed));
    QCOMPARE(dismissed.size(), 2);
    QVERIFY(closedFirst);
    QVERIFY(!played().url.isEmpty());
}

void TstPlaybackRouting::pillGeometry_data()
{
    // Steps: "open", "min N", "restore N", "close N", "drag N x y", "size W H"
    // (of the content container; the page sits under a 40 px chrome bar).
    // Expected per record: "x,y" of its pill, "open" or "closed".
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("expected");
    // A pill is 64 px high and the slots lie 76 px apart, counted upwards from the lower right
    // corner: 605, 529, 453.
    QTest::newRow("two pills stack at the lower right")
        << QStringList{u"open"_s, u"min 0"_s, u"open"_s, u"min 1"_s} << QStringList{u"609,605"_s, u"609,529"_s};
    // Record 1 has been dragged away but keeps its slot at 529, so the third pill goes to 453 and
    // not into the gap.
    QTest::newRow("a dragged pill still counts for the next slot")
        << QStringList{u"open"_s, u"min 0"_s, u"open"_s, u"min 1"_s, u"drag 1 100 100"_s, u"open"_s, u"min 2"_s}
        << QStringList{u"609,605"_s, u"100,100"_s, u"609,453"_s};
    // The undragged pill of record 1 moves from 529 to the lowest slot at 605, which the closed
    // one has left free.
    QTest::newRow("closing the lowest moves the next down")
        << QStringList{u"open"_s, u"min 0"_s, u"open"_s, u"min 1"_s, u"close 0"_s}
        << QStringList{u"closed"_s, u"609,605"_s};
    // The dragged place belongs to the record and survives closing. The second "open" reuses
    // record 0, so its pill returns to 200,150 instead of the corner.
    QTest::newRow("a reused record goes where it was dragged")
        << QStringList{u"open"_s, u"min 0"_s, u"drag 0 200 150"_s, u"close 0"_s, u"open"_s, u"min 0"_s}
        << QStringList{u"200,150"_s};
    QTest::newRow("restored pill opens again")
        << QStringList{u"open"_s, u"min 0"_s, u"open"_s, u"min 1"_s, u"restore 0"_s}
        << QStringList{u"open"_s, u"609,605"_s};
    // The window loses 140 px of height, so the undragged pill goes from 605 to 465. The dragged
    // one has to fit into 1000 x 560: its top can be at most 560 - 64 = 496, and its left edge
    // moves from 900 back to 660.
    QTest::newRow("shrinking: dragged pushed inside, undragged follows the corner")
        << QStringList{u"open"_s, u"min 0"_s, u"open"_s, u"min 1"_s, u"drag 1 900 600"_s, u"size 1000 560"_s}
        << QStringList{u"609,465"_s, u"660,496"_s};
    // -50 is raised to 0 and 990 is lowered to 700 - 64 = 636. The next pill still gets the second
    // slot at 529.
    QTest::newRow("a pill dragged past the edge comes back at once")
        << QStringList{u"open"_s, u"min 0"_s, u"drag 0 -50 990"_s, u"open"_s, u"min 1"_s}
        << QStringList{u"0,636"_s, u"609,529"_s};
}

void TstPlaybackRouting::pillGeometry()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, expected);
    for (const QString &step : steps) {
        const QStringList w = step.split(u' ');
        // value() gives null for an index that does not exist. "open" has no index, and "size" has
        // its width in this place; neither branch uses the pointer.
        Overlay *o = w.size() > 1 ? m_page->overlays().value(w.at(1).toInt()) : nullptr;
        if (w.first() == u"open") {
            openOverlay();
        } else if (w.first() == u"min") {
            emit o->page->minimizeRequested();
        } else if (w.first() == u"restore") {
            emit o->page->restoreRequested();
        } else if (w.first() == u"close") {
            emit o->page->backRequested();
        } else if (w.first() == u"drag") {
            // Moving the widget alone tells the page nothing, so the signal has to follow for the
            // new place to count as a drag.
            o->page->move(w.at(2).toInt(), w.at(3).toInt());
            emit o->page->pillMoved();
        } else if (w.first() == u"size") {
            m_window->resize(w.at(1).toInt(), w.at(2).toInt());
            // The layout may follow later than the resize, so the test waits until the page has
            // the new height, for 560 px that is 560 - 40 = 520.
            QTRY_COMPARE(m_page->height(), w.at(2).toInt() - kChromeHeight);
        }
    }
    const QList<Overlay *> overlays = m_page->overlays();
    // Checked before the loop, which reads the expected list by the record's index. It also shows
    // reuse: a closed record that opens again must not add a second one.
    QCOMPARE(overlays.size(), qsizetype(expected.size()));
    for (qsizetype i = 0; i < overlays.size(); ++i) {
        const Overlay *o = overlays.at(i);
        const QString &want = expected.at(i);
        const QString at = QStringLiteral("record %1").arg(i);
        if (want == u"closed") {
            QVERIFY2(o->state == Overlay::Closed && !o->page->isVisible(), qPrintable(at));
        } else if (want == u"open") {
            QVERIFY2(o->state == Overlay::Open, qPrintable(at));
            QCOMPARE(o->page->geometry(), m_page->overlayRect());
            QVERIFY(o->backdrop->isVisible());
        } else {
            QVERIFY2(o->state == Overlay::Minimized, qPrintable(at));
            const QStringList xy = want.split(u',');
            QCOMPARE(o->page->pos(), QPoint(xy.at(0).toInt(), xy.at(1).toInt()));
            QVERIFY(!o->backdrop->isVisible());
            QCOMPARE(o->page->height(), 64);
        }
    }
}

void TstPlaybackRouting::prewarmBuildsOneOverlay()
{
    QCOMPARE(m_page->overlays().size(), 1);
    m_page->prewarmDetailOverlay();
    // Neither a second prewarm nor preparing the browser may add a record to the one that already
    // exists.
    m_page->prepareBrowser();
    QCOMPARE(m_page->overlays().size(), 1);
    Overlay *overlay = m_page->overlays().first();
    QCOMPARE(overlay->state, int(Overlay::Closed));
    QVERIFY(!overlay->page->isVisible());
    QVERIFY(!overlay->backdrop->isVisible());
    // A record that has never been a pill holds (-1, -1) instead of a real place.
    QCOMPARE(overlay->pillPos, QPoint(-1, -1));
    // Warming up readies the first overlay's player, not a later one's.
    openOverlay();
    // The first record is open by now, so acquiring has to build a second one.
    Overlay *later = m_page->acquireOverlay();
    QCOMPARE(m_page->overlays().size(), 2);
    const auto engineOf = [](const Overlay *o) { return o->page->player()->findChild<FakeVideoEngine *>(); };
    QVERIFY(engineOf(overlay) && engineOf(later));
    // Building an overlay creates its engine but does not initialise it, so the count of 1 below
    // comes from prewarmPlayers().
    QCOMPARE(engineOf(overlay)->count(u"initialize"_s), 0);
    m_page->prewarmPlayers();
    QCOMPARE(engineOf(overlay)->count(u"initialize"_s), 1);
    QCOMPARE(engineOf(later)->count(u"initialize"_s), 0);
    m_page->closeAllOverlays();

    // 1280 x 720 at most, centred, 24 px clear of the edges.
    QCOMPARE(m_page->overlayRect(), QRect(24, 24, 952, 652));
    m_window->resize(1600, 1000);
    QTRY_COMPARE(m_page->overlayRect(), QRect(160, 140, 1280, 720));
}

void TstPlaybackRouting::screenshots()
{
    // The movie stays open while the series is selected, so they take two separate records, in
    // this order.
    emit browser()->contentSelected(contentRow(u"movie"_s, 3));
    emit browser()->contentSelected(contentRow(u"series"_s, 1));
    Overlay *movie = m_page->overlays().at(0);
    Overlay *series = m_page->overlays().at(1);
    // The movie's details are in before the picture is taken.
    QTRY_VERIFY_WITH_TIMEOUT(movie->page->stack()->currentWidget() == movie->page->contentPage(), kWaitMs);
    // True when no animation below the movie page is running, which includes a page without any.
    // It is polled, so an animation still under way only prolongs the wait.
    const auto settled = [movie] {
        for (const QAbstractAnimation *a : movie->page->findChildren<QAbstractAnimation *>())
            if (a->state() == QAbstractAnimation::Running)
                return false;
        return true;
    };
    QTRY_VERIFY_WITH_TIMEOUT(settled(), kWaitMs); // the content's fade-in
    for (const char *key : {"light", "dark"}) {
        theme::setThemeKey(QString::fromLatin1(key));
        const QString k = QString::fromLatin1(key);
        // Both are restored first, because the round before left them as pills. With only the
        // series minimised again, the first picture shows the open movie and one pill; the second
        // shows two pills.
        emit movie->page->restoreRequested();
        emit series->page->restoreRequested();
        emit series->page->minimizeRequested();
        QCoreApplication::processEvents();
        QVERIFY(!m_env->saveScreenshot(m_window.get(), u"browse_detail_overlay_"_s + k).isEmpty());
        emit movie->page->minimizeRequested();
        QVERIFY(!m_env->saveScreenshot(m_window.get(), u"browse_detail_pills_"_s + k).isEmpty());
    }
    theme::setThemeKey(u"light"_s);
}

QTEST_MAIN(TstPlaybackRouting)
#include "tst_playbackrouting.moc"
