/*
 * Drives a PlaylistSession from open() to its closing signal against a local panel server and
 * checks what was asked, announced and stored. init() gives each test a new panel and session;
 * cleanup() ends the session before the panel and deletes the cache files. Many tests fill the
 * cache with openAndFinish(), then change settings, answers or catalogue and open again. The
 * signals tell the outcomes apart: finished for a full sync, readyToBrowse for a stored catalogue,
 * failed or updateFailed when something went wrong. Others cover resets, deletion while work runs,
 * M3U lists and stream addresses.
 */
#include "app/offlinemode.h"
#include "app/playlistsession.h"
#include "guide/epgmanager.h"
#include "imagecache/service.h"
#include "settings/keys/net.h"
#include "settings/playlistsettings.h"
#include "storage/playlistdb.h"
#include "storage/userwriter.h"
#include "support/blockedfolder.h"
#include "support/filemodes.h"
#include "support/localpanel.h"
#include "support/logcapture.h"
#include "support/testenv.h"
#include "support/testpart.h"

#include <QElapsedTimer>
#include <QHash>
#include <QScopeGuard>
#include <QSemaphore>
#include <QThreadPool>
#include <QDirIterator>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>

#include <memory>

using namespace Qt::StringLiterals;
using namespace orvanto::test;
using app::PlaylistSession;
using storage::PlaylistDb;

namespace {

constexpr int kWaitMs = 20000; // sanitizer builds on a shared machine are slow

// Short pauses keep the runs quick. The phase time-out stays well below kWaitMs, so a phase that
// hangs shows up as a failed signal with its message and not as a wait that merely ran out.
PlaylistSession::Timings fastTimings()
{
    PlaylistSession::Timings t;
    t.phaseTimeoutMs = 5000;
    t.pauseMs = 5;
    t.importPauseMs = 0;
    return t;
}

// Lists the requests in the order they arrived. A call to player_api.php is shown by its action,
// or as "info" when it has none, which is the account check; other requests are shown by their
// path, such as /get.php.
QStringList actionsAsked(HttpTestServer &server)
{
    QStringList out;
    for (const HttpRequest &r : server.requests()) {
        if (r.path == "/player_api.php"_L1)
            out << (r.queryValue(u"action"_s).isEmpty() ? u"info"_s : r.queryValue(u"action"_s));
        else
            out << r.path;
    }
    return out;
}

// Another connection to a playlist's file, to hold its write lock as a long
// write (a guide replacement) does.
class FileHolder {
public:
    explicit FileHolder(const QString &publicId)
    {
        // A connection of its own under a fixed name. SQLite locks belong to a connection, so a
        // transaction begun here really blocks the store's writes. The fixed name also means that
        // only one holder can exist at a time.
        m_db = QSqlDatabase::addDatabase(u"QSQLITE"_s, kName);
        m_db.setDatabaseName(PlaylistDb::cachePathFor(publicId));
        // A constructor cannot report failure, so the result is kept and the tests ask isOpen()
        // before they use the query.
        m_open = m_db.open();
        m_query = QSqlQuery(m_db);
    }
    ~FileHolder()
    {
        // The query and the handle must let go of the connection first; removeDatabase() complains
        // about a connection that is still in use.
        m_query = QSqlQuery();
        m_db.close();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(kName);
    }
    // A copy would share the named connection, and the first of the two to be destroyed would
    // remove it under the other.
    FileHolder(const FileHolder &) = delete;
    FileHolder &operator=(const FileHolder &) = delete;

    [[nodiscard]] bool isOpen() const { return m_open; }
    QSqlQuery &query() { return m_query; }

private:
    static constexpr QLatin1StringView kName{"holder"};
    QSqlDatabase m_db;
    QSqlQuery m_query;
    bool m_open = false;
};

// The account check, then the categories before the items for each kind. Tests that stop a run
// part-way rely on these positions: channels are the third request, movies the fifth and series
// the seventh.
const QStringList kFullSync{u"info"_s, u"get_live_categories"_s, u"get_live_streams"_s, u"get_vod_categories"_s,
                            u"get_vod_streams"_s, u"get_series_categories"_s, u"get_series"_s};

} // namespace

class TstPlaylistSession : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void firstOpenSynchronises();
    void newStoreIsMadeOffTheGuiThread();
    void storeThatCannotBeMadeFails_data();
    void storeThatCannotBeMadeFails();
    void resetWhileTheStoreIsMade();
    void newStoreHoldsItsRecord_data();
    void newStoreHoldsItsRecord();
    void secondOpeningWhileTheStoreIsMade();
    void changedRecordIsSavedAtOpening_data();
    void changedRecordIsSavedAtOpening();
    void freshCacheAsksNothing();
    void staleCacheSyncsSilently();
    void offline();
    void offlineOpeningFollowsApiSupport_data();
    void offlineOpeningFollowsApiSupport();
    void offlineOpeningAsksThePanelNothing();
    void timeoutEndsRunAndRetryRunsOnce();
    void slowSteadyAnswerFinishes();
    void completeAnswerIsNotTimedOutWhileDecoded();
    void unreadableAnswerKeepsCatalogue_data();
    void unreadableAnswerKeepsCatalogue();
    void failedUpdateServesSavedCatalogue_data();
    void failedUpdateServesSavedCatalogue();
    void failedFirstSyncShowsTheError();
    void emptyListEmptiesKind();
    void changedCatalogueReportsDifferences();
    void resetDropsLateSteps();
    void resetDoesNotWaitForTheWriter();
    void deleteSettingsDuringALongWrite();
    void reloadRequestDuringALongWrite();
    void deletedMidSync_data();
    void deletedMidSync();
    void passwordStaysOutOfPlaylistFolder_data();
    void passwordStaysOutOfPlaylistFolder();
    void m3uPlaylist();
    void m3uBodyInPiecesSameCatalogue();
    void m3uBadBodiesKeepCatalogue_data();
    void m3uBadBodiesKeepCatalogue();
    void m3uDroppedEntriesLeaveATrace_data();
    void m3uDroppedEntriesLeaveATrace();
    void favouritesFollowReimport();
    void loadDecision_data();
    void loadDecision();
    void streamAddresses_data();
    void streamAddresses();

private:
    ApiClient::Playlist panelPlaylist() const;
    ApiClient::Playlist m3uPlaylist(const QString &url) const;
    void openAndFinish(const ApiClient::Playlist &playlist, bool apiSupport = true);
    void setCache(bool refreshOnEveryOpen, bool silent, int hours = 24);
    void addLiveFavourite();
    void verifyCatalogueKept(const PlaylistDb::ContentCountsByType &before);

    // Members are destroyed in reverse order, so the session goes before the panel and the panel
    // before the environment, the same order as in cleanup().
    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<LocalPanel> m_panel;
    std::unique_ptr<PlaylistSession> m_session;
};

void TstPlaylistSession::initTestCase()
{
    m_env = std::make_unique<TestEnv>();
    // The finished and silentSyncFinished signals carry these types, and a signal spy has to store
    // them as QVariant.
    qRegisterMetaType<storage::PlaylistDb::ContentCountsByType>();
    qRegisterMetaType<storage::SyncContentDiff>();
}

void TstPlaylistSession::init()
{
    // Parts, each a CTest case of its own: the functions named here, and
    // every other one with the first part ("opening").
    static const QHash<QByteArray, const char *> kParts = {
        {"unreadableAnswerKeepsCatalogue", "answers"},
        {"failedUpdateServesSavedCatalogue", "answers"},
        {"failedFirstSyncShowsTheError", "answers"},
        {"resetDropsLateSteps", "midsync"},
        {"deletedMidSync", "midsync"},
        {"deleteSettingsDuringALongWrite", "midsync"},
        {"reloadRequestDuringALongWrite", "midsync"},
        {"emptyListEmptiesKind", "catalogue"},
        {"changedCatalogueReportsDifferences", "catalogue"},
        {"passwordStaysOutOfPlaylistFolder", "catalogue"},
        {"m3uPlaylist", "catalogue"},
        {"m3uBodyInPiecesSameCatalogue", "catalogue"},
        {"m3uBadBodiesKeepCatalogue", "catalogue"},
        {"m3uDroppedEntriesLeaveATrace", "catalogue"},
        {"favouritesFollowReimport", "catalogue"},
        {"loadDecision", "catalogue"},
        {"streamAddresses", "catalogue"},
    };
    // A function not named in the table belongs to "opening". The skip comes before anything is
    // made, so cleanup() can recognise a skipped test by its missing session.
    if (!inTestPart(kParts.value(QTest::currentTestFunction(), "opening")))
        QSKIP("runs in another part");
    m_env->resetSettings();
    // The flag is shared by the whole process, and a test that stopped early may have left it on.
    app::OfflineMode::instance()->setEnabled(false);
    m_panel = std::make_unique<LocalPanel>();
    // The same name and password are in the address that panelPlaylist() builds; the two have to
    // be changed together.
    m_panel->setCredentials(u"user"_s, u"s3cret"_s);
    QVERIFY(m_panel->start());
    m_session = std::make_unique<PlaylistSession>(nullptr);
    m_session->setTimings(fastTimings());
}

void TstPlaylistSession::cleanup()
{
    if (!m_session)
        return; // skipped before anything was made
    // The session goes first because it talks to the panel and holds the cache file. Destroying it
    // ends what is still in flight, so the files can be deleted afterwards.
    m_session->reset();
    m_session.reset();
    m_panel.reset();
    PlaylistDb::deleteCacheFile(u"panel-1"_s);
    PlaylistDb::deleteCacheFile(u"m3u-1"_s);
}

// Takes its address from the running panel, so it can only be used after init() has started one.
ApiClient::Playlist TstPlaylistSession::panelPlaylist() const
{
    ApiClient::Playlist p;
    p.id = 1;
    p.publicId = u"panel-1"_s;
    p.name = u"Panel"_s;
    p.url = m_panel->url(u"/player_api.php?username=user&password=s3cret"_s).toString();
    return p;
}

// Its own id and public id give it a cache file apart from the panel playlist, so both can be used
// in one test.
ApiClient::Playlist TstPlaylistSession::m3uPlaylist(const QString &url) const
{
    ApiClient::Playlist p;
    p.id = 2;
    p.publicId = u"m3u-1"_s;
    p.name = u"List"_s;
    p.url = url;
    p.apiSupport = false;
    return p;
}

// Writes the same settings for both test playlists, so a test need not say which of them it opens.
// They take effect at the next opening.
void TstPlaylistSession::setCache(bool refreshOnEveryOpen, bool silent, int hours)
{
    iptv::playlist_settings::CacheSettings cache;
    cache.refreshOnEveryOpen = refreshOnEveryOpen;
    cache.silentSync = silent;
    cache.refreshHours = hours;
    iptv::playlist_settings::saveCache(u"panel-1"_s, cache);
    iptv::playlist_settings::saveCache(u"m3u-1"_s, cache);
}

// Opens a playlist and expects a full sync to finish without a failure. It does not suit a fresh
// cache or a silent sync, which end without finished, so a test that calls it a second time first
// sets refresh on every open or leaves another reason to sync.
void TstPlaylistSession::openAndFinish(const ApiClient::Playlist &playlist, bool apiSupport)
{
    QSignalSpy finished(m_session.get(), &PlaylistSession::finished);
    QSignalSpy failed(m_session.get(), &PlaylistSession::failed);
    m_session->reset();
    m_session->open(playlist, apiSupport);
    // The signal may already have come by the time wait() starts, and wait() only counts new ones,
    // hence the second half of the condition.
    QVERIFY(finished.wait(kWaitMs) || !finished.isEmpty());
    // Puts the session's own error text into the test output; the inner check keeps first() from
    // being called on an empty list.
    QVERIFY2(failed.isEmpty(), failed.isEmpty() ? "" : qPrintable(failed.first().first().toString()));
}

void TstPlaylistSession::firstOpenSynchronises()
{
    QSignalSpy started(m_session.get(), &PlaylistSession::loadStarted);
    QSignalSpy starting(m_session.get(), &PlaylistSession::syncStarting);
    QSignalSpy ready(m_session.get(), &PlaylistSession::readyToBrowse);
    QSignalSpy titles(m_session.get(), &PlaylistSession::phaseTitleChanged);
    QSignalSpy progress(m_session.get(), &PlaylistSession::syncProgress);
    QSignalSpy finished(m_session.get(), &PlaylistSession::finished);
    m_session->reset();
    m_session->open(panelPlaylist(), true);
    QVERIFY(finished.wait(kWaitMs));

    QCOMPARE(started.size(), 1);
    QCOMPARE(starting.size(), 1);
    QCOMPARE(ready.size(), 0); // the page moves to browsing on finished
    // The whole list is compared, so a repeated, missing or reordered request fails here.
    QCOMPARE(actionsAsked(m_panel->server()), kFullSync);
    QStringList seen;
    for (const auto &args : titles)
        seen << args.first().toString();
    // Two titles for each kind, one while the categories load and one for the items, then a last
    // one for the closing work.
    QCOMPARE(seen, (QStringList{u"Loading Live TV"_s, u"Loading channels"_s, u"Loading Movies"_s,
                                u"Loading movies"_s, u"Loading Series"_s, u"Loading series"_s, u"Finishing up"_s}));
    QVERIFY(!progress.isEmpty());

    const auto args = finished.first();
    const auto before = args.at(0).value<PlaylistDb::ContentCountsByType>();
    const auto after = args.at(1).value<PlaylistDb::ContentCountsByType>();
    const auto diff = args.at(2).value<storage::SyncContentDiff>();
    QCOMPARE(before.live, 0);
    // The size of the panel's catalogue when a test does not change it: 10 channels, 10 movies, 4
    // series and 3 live categories. Other tests take these numbers as their starting point.
    QCOMPARE(after.live, 10);
    QCOMPARE(after.movies, 10);
    QCOMPARE(after.series, 4);
    QCOMPARE(after.liveCategories, 3);
    // Nothing was stored before, so all ten channels are reported as new.
    QCOMPARE(diff.live.added.size(), 10);
    // True for a run over the panel API; the M3U test expects false in the same place.
    QCOMPARE(args.at(4).toBool(), true);
    QCOMPARE(args.at(5).toString(), u"Panel"_s);
    QVERIFY(m_session->store()->lastFullSyncAt() > 0);
    QVERIFY(m_session->guideManager()->isWorkerRunning());
    QCOMPARE(m_session->store()->playlistInfo().kind, u"xtream"_s);
}

void TstPlaylistSession::newStoreIsMadeOffTheGuiThread()
{
    const QString url = m_panel->url(u"/player_api.php?username=user&password=s3cret"_s).toString();
    QSignalSpy started(m_session.get(), &PlaylistSession::loadStarted);
    QSignalSpy finished(m_session.get(), &PlaylistSession::finished);
    // The missing file is what sends the opening to the pool; with a file present, open() would
    // load it at once, as the second half shows.
    QVERIFY(!QFile::exists(PlaylistDb::cachePathFor(u"m3u-1"_s)));
    m_session->reset();
    m_session->open(m3uPlaylist(url), false);
    // open() returned before the new file was made: nothing was loaded yet.
    QVERIFY(!m_session->store()->isOpen());
    QCOMPARE(started.size(), 0);
    QVERIFY(finished.wait(kWaitMs));
    QCOMPARE(started.size(), 1);
    QVERIFY(m_session->store()->isOpen());
    QCOMPARE(m_session->store()->schemaVersion(), PlaylistDb::kSchemaVersion);
    // A panel address opened without the API is fetched as an M3U list: 10 channels, 10 movies and
    // 24 entries for the series make 44.
    QCOMPARE(m_session->store()->contentCounts().m3uChannels, 44);
    QCOMPARE(m_session->store()->playlistInfo().kind, u"m3u"_s);

    // The file exists now: the next opening reads it at once.
    started.clear();
    m_session->reset();
    m_session->open(m3uPlaylist(url), false);
    QCOMPARE(started.size(), 1);
    QVERIFY(m_session->store()->isOpen());
}

void TstPlaylistSession::storeThatCannotBeMadeFails_data()
{
    QTest::addColumn<bool>("offline");
    QTest::newRow("online: made on the pool") << false;
    QTest::newRow("offline: answered at once") << true;
}

void TstPlaylistSession::storeThatCannotBeMadeFails()
{
    QFETCH(bool, offline);
    app::OfflineMode::instance()->setEnabled(offline);
    LogCapture log;
    QSignalSpy started(m_session.get(), &PlaylistSession::loadStarted);
    QSignalSpy failed(m_session.get(), &PlaylistSession::failed);
    {
        // The folder is blocked only inside these braces, so the opening after them finds it
        // usable again.
        const BlockedFolder blocked(PlaylistDb::playlistsFolder());
        QVERIFY(blocked.isBlocked());
        m_session->reset();
        m_session->open(panelPlaylist(), true);
        // Suits both rows: offline the signal has already come when open() returns, online it
        // follows from the pool.
        QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 1, kWaitMs);
    }
    QCOMPARE(failed.first().first().toString(), u"Could not open the local cache for this playlist."_s);
    QVERIFY(log.has("database", "open failed reason=cache-unavailable name=\"Panel\""));
    QCOMPARE(started.size(), 0);
    QVERIFY(!m_session->store()->isOpen());
    // Without a store there is nowhere to put an answer, so the panel is not even asked.
    QCOMPARE(m_panel->server().requestCount(), 0);

    // Once the folder can be made again, the same playlist opens.
    app::OfflineMode::instance()->setEnabled(false);
    openAndFinish(panelPlaylist());
    QCOMPARE(m_session->store()->contentCounts().live, 10);
}

// Resets before the event loop has had a chance to deliver the pool's answer. Waiting for the pool
// and then processing events brings that answer in on purpose, and it must start nothing.
void TstPlaylistSession::resetWhileTheStoreIsMade()
{
    QSignalSpy started(m_session.get(), &PlaylistSession::loadStarted);
    QSignalSpy failed(m_session.get(), &PlaylistSession::failed);
    m_session->reset();
    m_session->open(panelPlaylist(), true);
    m_session->reset();
    // The file is made whatever happens; its late answer is dropped.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    QCOMPARE(started.size(), 0);
    QCOMPARE(failed.size(), 0);
    QVERIFY(!m_session->store()->isOpen());
    QCOMPARE(m_panel->server().requestCount(), 0);
    openAndFinish(panelPlaylist());
}

void TstPlaylistSession::newStoreHoldsItsRecord_data()
{
    QTest::addColumn<bool>("panel");
    QTest::newRow("panel") << true;
    QTest::newRow("m3u") << false;
}

// The record and the guide settings a new file starts with, written off the
// GUI thread, are the ones the opening always wrote, and the run's events
// come in the same order.
void TstPlaylistSession::newStoreHoldsItsRecord()
{
    QFETCH(bool, panel);
    const QString m3uUrl = m_panel->url(u"/player_api.php?username=user&password=s3cret"_s).toString();
    const ApiClient::Playlist playlist = panel ? panelPlaylist() : m3uPlaylist(m3uUrl);
    QVERIFY(!QFile::exists(PlaylistDb::cachePathFor(playlist.publicId)));
    QStringList events;
    // Makes a handler that notes an event by name. Repeats in a row are folded into one entry, so
    // the comparison is about the order of the stages and not about how often a signal came.
    const auto note = [&](const QString &name) {
        return [&events, name] {
            if (events.isEmpty() || events.last() != name)
                events << name;
        };
    };
    connect(m_session.get(), &PlaylistSession::loadStarted, this, note(u"started"_s));
    connect(m_session.get(), &PlaylistSession::syncStarting, this, note(u"syncing"_s));
    connect(m_session.get(), &PlaylistSession::parseStarted, this, note(u"parsing"_s));
    connect(m_session.get(), &PlaylistSession::readyToBrowse, this, note(u"ready"_s));
    connect(m_session.get(), &PlaylistSession::finished, this, note(u"finished"_s));
    connect(m_session.get(), &PlaylistSession::failed, this, note(u"failed"_s));
    // The handlers hold the local list by reference, while the session lives on until cleanup().
    // Cutting the connections on every way out keeps a late signal from writing to a list that is
    // gone.
    const auto cleanup = qScopeGuard([this] { disconnect(m_session.get(), nullptr, this, nullptr); });
    openAndFinish(playlist, panel);
    // The page moves on to browsing on finished.
    const QStringList expected = panel ? QStringList{u"started"_s, u"syncing"_s, u"finished"_s}
                                       : QStringList{u"started"_s, u"syncing"_s, u"parsing"_s, u"finished"_s};
    QCOMPARE(events, expected);

    const PlaylistDb::PlaylistInfo info = m_session->store()->playlistInfo();
    QCOMPARE(info.name, playlist.name);
    QCOMPARE(info.url, playlist.url);
    QCOMPARE(info.kind, panel ? u"xtream"_s : u"m3u"_s);
    // An M3U playlist's guide is an outside one unless the user says otherwise.
    QCOMPARE(iptv::playlist_settings::loadEpg(playlist.publicId).source, panel ? u"internal"_s : u"external"_s);
    // The guide manager must have taken up the same source as the one stored, not a default from
    // before the record was written.
    QCOMPARE(m_session->guideManager()->settings().source, panel ? u"internal"_s : u"external"_s);
}

// A second playlist opened before the first one's file is made: only the
// second loads; the first file is made all the same and opens later.
void TstPlaylistSession::secondOpeningWhileTheStoreIsMade()
{
    const QString m3uUrl = m_panel->url(u"/player_api.php?username=user&password=s3cret"_s).toString();
    QSignalSpy started(m_session.get(), &PlaylistSession::loadStarted);
    m_session->reset();
    // Returns while the file is still to be made; the next line resets the session and opens the
    // other playlist before that is answered.
    m_session->open(panelPlaylist(), true);
    openAndFinish(m3uPlaylist(m3uUrl), false);
    // Lets the first playlist's file be finished and its late answer be delivered, so the checks
    // below would notice if it started a second load.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    QCOMPARE(started.size(), 1);
    QCOMPARE(m_session->store()->playlistInfo().kind, u"m3u"_s);
    QVERIFY(!actionsAsked(m_panel->server()).contains(u"info"_s)); // nothing of the panel playlist ran
    // The first playlist's file exists although that opening was abandoned. It holds no catalogue
    // yet, so opening it below still runs a full sync.
    QVERIFY(QFile::exists(PlaylistDb::cachePathFor(u"panel-1"_s)));

    openAndFinish(panelPlaylist());
    QCOMPARE(m_session->store()->playlistInfo().name, u"Panel"_s);
    QCOMPARE(m_session->store()->contentCounts().live, 10);
}

void TstPlaylistSession::changedRecordIsSavedAtOpening_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("newAddress");
    QTest::addColumn<int>("liveAfterOpen");
    QTest::newRow("unchanged") << u"Panel"_s << false << 10;
    QTest::newRow("renamed") << u"Panel renamed"_s << false << 10;
    // Another address wipes the catalogue before the new record is written.
    QTest::newRow("new address") << u"Panel"_s << true << 0;
}

void TstPlaylistSession::changedRecordIsSavedAtOpening()
{
    QFETCH(QString, name);
    QFETCH(bool, newAddress);
    QFETCH(int, liveAfterOpen);
    openAndFinish(panelPlaylist());
    ApiClient::Playlist again = panelPlaylist();
    again.name = name;
    // The extra parameter leaves server and login as they were; a difference in the text alone is
    // enough to count as another address.
    if (newAddress)
        again.url = m_panel->url(u"/player_api.php?username=user&password=s3cret&n=2"_s).toString();
    setCache(false, false, 24); // fresh: the opening reads the file and asks nothing
    QSignalSpy started(m_session.get(), &PlaylistSession::loadStarted);
    m_session->reset();
    m_session->open(again, true);
    QCOMPARE(started.size(), 1); // an existing file opens at once
    // Read straight after open(), before any answer could arrive, so the zero for a new address
    // comes from the wipe itself.
    QCOMPARE(m_session->store()->contentCounts().live, liveAfterOpen);
    const PlaylistDb::PlaylistInfo info = m_session->store()->playlistInfo();
    QCOMPARE(info.name, name);
    QCOMPARE(info.url, again.url);
    QCOMPARE(info.kind, u"xtream"_s);
    m_session->reset();
}

void TstPlaylistSession::freshCacheAsksNothing()
{
    openAndFinish(panelPlaylist());
    // Forgets the requests of the first sync, so that the count below belongs to the second
    // opening alone.
    m_panel->server().clearRequests();
    QSignalSpy ready(m_session.get(), &PlaylistSession::readyToBrowse);
    QSignalSpy starting(m_session.get(), &PlaylistSession::syncStarting);
    m_session->reset();
    m_session->open(panelPlaylist(), true);
    // The signal came inside open(), with no turn of the event loop in between.
    QCOMPARE(ready.size(), 1);
    QCOMPARE(starting.size(), 0);
    QVERIFY(m_session->guideManager()->isWorkerRunning());
    // Gives a request that was wrongly scheduled for later the time to show up.
    QTest::qWait(50);
    QCOMPARE(m_panel->server().requestCount(), 0);
}

void TstPlaylistSession::staleCacheSyncsSilently()
{
    openAndFinish(panelPlaylist());
    setCache(false, true, 1);
    m_session->store()->setLastFullSyncAt(QDateTime::currentMSecsSinceEpoch() - 3600000); // exactly at the edge: stale
    // Three channels more than stored, so the silent run has a difference to report: 13 against
    // 10.
    PanelCatalogue more = m_panel->catalogue();
    more.liveStreams = 13;
    m_panel->setCatalogue(more);

    QSignalSpy ready(m_session.get(), &PlaylistSession::readyToBrowse);
    QSignalSpy silentStarted(m_session.get(), &PlaylistSession::silentSyncStarted);
    QSignalSpy silentFinished(m_session.get(), &PlaylistSession::silentSyncFinished);
    QSignalSpy finished(m_session.get(), &PlaylistSession::finished);
    m_session->reset();
    m_session->open(panelPlaylist(), true);
    QCOMPARE(ready.size(), 1);
    QCOMPARE(silentStarted.size(), 1);
    // The stored catalogue can be browsed while the update is still running behind it.
    QVERIFY(m_session->isSilentSyncRunning());
    QVERIFY(silentFinished.wait(kWaitMs));
    // A silent run ends with its own signal. If finished came as well, the page would treat it as
    // a full sync.
    QCOMPARE(finished.size(), 0);
    QVERIFY(!m_session->isSilentSyncRunning());
    const auto diff = silentFinished.first().first().value<storage::SyncContentDiff>();
    QCOMPARE(diff.live.added.size(), 3);
    // The total equals the added channels, so movies and series were compared and found unchanged.
    QCOMPARE(diff.totalChanges(), 3);
    QCOMPARE(m_session->store()->contentCounts().live, 13);
}

void TstPlaylistSession::offline()
{
    app::OfflineMode::instance()->setEnabled(true);
    QSignalSpy failed(m_session.get(), &PlaylistSession::failed);
    m_session->reset();
    m_session->open(panelPlaylist(), true);
    // Checked without waiting: offline, with nothing stored, the refusal comes inside open().
    QCOMPARE(failed.size(), 1);
    QCOMPARE(failed.first().first().toString(),
             u"This playlist has no offline content yet.\nConnect once to download it, then it will be available "
             "offline."_s);

    app::OfflineMode::instance()->setEnabled(false);
    openAndFinish(panelPlaylist());
    app::OfflineMode::instance()->setEnabled(true);
    setCache(true, false); // would synchronise if online
    m_panel->server().clearRequests();
    QSignalSpy ready(m_session.get(), &PlaylistSession::readyToBrowse);
    m_session->reset();
    m_session->open(panelPlaylist(), true);
    QCOMPARE(ready.size(), 1);
    QTest::qWait(50);
    QCOMPARE(m_panel->server().requestCount(), 0);
}

void TstPlaylistSession::offlineOpeningFollowsApiSupport_data()
{
    QTest::addColumn<bool>("apiSupport");
    // The dashboard opens every playlist offline with the flag false; the
    // playlist record carries the API support resolved at the click.
    QTest::newRow("API on: served from the cache") << true;
    QTest::newRow("API switched off: opened as M3U") << false;
}

void TstPlaylistSession::offlineOpeningFollowsApiSupport()
{
    QFETCH(bool, apiSupport);
    openAndFinish(panelPlaylist());
    const int content = m_session->store()->totalContentCount();
    QVERIFY(content > 0);
    // The favourite and the 48 hours set below are the user's own data. They differ from what an
    // empty store would show, so a wipe can be told from a store that was kept.
    storage::ContentRow favourite;
    favourite.type = u"live"_s;
    favourite.xtreamId = 1;
    favourite.name = u"Channel 1"_s;
    QVERIFY(m_session->store()->addFavorite(favourite));
    setCache(false, true, 48);

    app::OfflineMode::instance()->setEnabled(true);
    m_panel->server().clearRequests();
    LogCapture log;
    QSignalSpy ready(m_session.get(), &PlaylistSession::readyToBrowse);
    QSignalSpy failed(m_session.get(), &PlaylistSession::failed);
    ApiClient::Playlist playlist = panelPlaylist();
    playlist.apiSupport = apiSupport;
    m_session->reset();
    // The argument is false in both rows, so only the flag in the playlist record can make the
    // difference.
    m_session->open(playlist, false);

    QCOMPARE(m_session->isXtreamKind(), apiSupport);
    QCOMPARE(m_session->store()->playlistInfo().kind, apiSupport ? u"xtream"_s : u"m3u"_s);
    // Opening a stored panel playlist as M3U counts as a change of type. That drops the catalogue,
    // the favourites and the cache settings, which fall back from 48 to 24 hours; offline nothing
    // is left to open on, so the opening fails.
    QCOMPARE(log.has("playlists", u"metadata changed reason=type name=\"Panel\""_s), !apiSupport);
    QCOMPARE(ready.size(), apiSupport ? 1 : 0);
    QCOMPARE(failed.size(), apiSupport ? 0 : 1);
    QCOMPARE(m_session->store()->totalContentCount(), apiSupport ? content : 0);
    QCOMPARE(m_session->store()->favoritesFor(u"live"_s).size(), apiSupport ? 1 : 0);
    QCOMPARE(iptv::playlist_settings::loadCache(u"panel-1"_s).refreshHours, apiSupport ? 48 : 24);
    QTest::qWait(50);
    QCOMPARE(m_panel->server().requestCount(), 0);
    app::OfflineMode::instance()->setEnabled(false);
}

// Offline, the guide's schedule and its manual refresh and a poster missing
// from the disk cache each send nothing to the panel.
void TstPlaylistSession::offlineOpeningAsksThePanelNothing()
{
    openAndFinish(panelPlaylist());
    guide::EpgManager *guide = m_session->guideManager();
    // The first check comes after 50 ms and the others every 100 ms, so the schedule runs several
    // times within the test.
    guide->setTimings(50, 100);
    app::OfflineMode::instance()->setEnabled(true);
    // A failing check leaves the function early, and the guard then puts the flag back. It is
    // dismissed further down, where the test switches the flag itself.
    auto online = qScopeGuard([] { app::OfflineMode::instance()->setEnabled(false); });
    m_session->reset();
    m_panel->server().clearRequests();
    QSignalSpy ready(m_session.get(), &PlaylistSession::readyToBrowse);
    m_session->open(panelPlaylist(), false);
    QCOMPARE(ready.size(), 1);
    QVERIFY(guide->isWorkerRunning());

    imagecache::Service *images = imagecache::Service::instance();
    QSignalSpy imageFailed(images, &imagecache::Service::imageFailed);
    const QString poster = m_panel->url(u"/images/offline-poster.jpg"_s).toString();
    // The poster was never fetched before, so the disk cache cannot serve it and only the panel
    // could.
    images->fetch(poster, imagecache::Kind::Poster);
    QCOMPARE(imageFailed.size(), 1); // at once, without a download
    QCOMPARE(imageFailed.first().first().toString(), poster);

    QSignalSpy fetchStarted(guide, &guide::EpgManager::started);
    QSignalSpy ticks(guide, &guide::EpgManager::periodicTick);
    // The first check (50 ms) and three periodic ones have passed.
    QTRY_VERIFY_WITH_TIMEOUT(ticks.size() >= 3, kWaitMs);
    guide->refreshNow();
    QVERIFY(!guide->isInFlight());
    QCOMPARE(fetchStarted.size(), 0);
    // Compared as a list and not as a count, so a failure names the request that got out.
    QCOMPARE(actionsAsked(m_panel->server()), QStringList());

    // Online again, the next opening's guide and posters reach the panel.
    online.dismiss();
    app::OfflineMode::instance()->setEnabled(false);
    m_session->reset();
    m_session->open(panelPlaylist(), true);
    // Neither the image service nor the guide manager keeps the offline state from the opening
    // before.
    QVERIFY(!images->isOffline());
    QVERIFY(!guide->isOffline());
}

void TstPlaylistSession::timeoutEndsRunAndRetryRunsOnce()
{
    PlaylistSession::Timings t = fastTimings();
    // The movie answer takes 1200 ms against a time-out of 300 ms, while the phases before it are
    // answered without delay, so the run fails in the movie phase.
    t.phaseTimeoutMs = 300;
    m_session->setTimings(t);
    // The movies answer comes, but only after the phase gave up.
    m_panel->setResponse(u"get_vod_streams"_s,
                         HttpResponse::json(m_panel->document(u"get_vod_streams"_s)).withDelay(1200));
    QSignalSpy failed(m_session.get(), &PlaylistSession::failed);
    QSignalSpy finished(m_session.get(), &PlaylistSession::finished);
    QSignalSpy titles(m_session.get(), &PlaylistSession::phaseTitleChanged);
    m_session->reset();
    m_session->open(panelPlaylist(), true);
    QVERIFY(failed.wait(kWaitMs));
    // The wording is fixed and does not follow the 300 ms set above.
    QCOMPARE(failed.first().first().toString(),
             u"The server didn't respond within 30 seconds. Check your connection or try again."_s);

    // The late answer ends nowhere: nothing is written and no later phase starts.
    QVERIFY(m_session->client());
    // Waits for the late answer to be read by the client, which is still there after the failure.
    // Only then does it mean something that no movies are stored and no later title appeared.
    QSignalSpy late(m_session->client(), &xtreamcodes::Client::vodItemsReady);
    QVERIFY(late.wait(kWaitMs));
    QTest::qWait(100);
    QCOMPARE(m_session->store()->contentCounts().movies, 0);
    QCOMPARE(titles.last().first().toString(), u"Loading movies"_s);
    QCOMPARE(failed.size(), 1);

    // "Try again" runs one synchronisation to its end.
    m_panel->clearOverrides();
    m_session->setTimings(fastTimings());
    titles.clear();
    // Opens again without a reset, from the playlist and flag that the session kept.
    m_session->open(m_session->playlist(), m_session->apiSupport());
    QVERIFY(finished.wait(kWaitMs));
    QCOMPARE(finished.size(), 1);
    QCOMPARE(failed.size(), 1);
    // Two series phases would mean that the run which timed out had gone on beside the new one.
    int seriesPhases = 0;
    for (const auto &args : titles)
        seriesPhases += args.first().toString() == "Loading Series"_L1;
    QCOMPARE(seriesPhases, 1);
    QCOMPARE(m_session->store()->contentCounts().movies, 10);
}

// The phase time-out counts silence: a movie list that takes three time-outs
// to arrive, bytes flowing all along, is stored, and its bytes are shown.
void TstPlaylistSession::slowSteadyAnswerFinishes()
{
    PanelCatalogue big = m_panel->catalogue();
    // Large enough for the list to pass half a megabyte, so that it can be sent in many pieces.
    big.movies = 3000;
    m_panel->setCatalogue(big);
    PlaylistSession::Timings t = fastTimings();
    t.phaseTimeoutMs = 1000;
    m_session->setTimings(t);
    const qsizetype size = m_panel->document(u"get_vod_streams"_s).size();
    QVERIFY(size > 512 * 1024);
    // About 60 pieces at 50 ms each take some 3 seconds, three times the phase time-out of 1000
    // ms, while the gap between two pieces stays far below it.
    m_panel->setTricklePace(int(size / 60) + 1, 50); // about 3 s
    m_panel->setFault(u"get_vod_streams"_s, PanelFault::Trickle);

    QSignalSpy failed(m_session.get(), &PlaylistSession::failed);
    QSignalSpy subtitles(m_session.get(), &PlaylistSession::progressIndeterminate);
    QElapsedTimer clock;
    clock.start();
    openAndFinish(panelPlaylist());
    // Makes sure the answer really was slow; otherwise the test would pass without having tried
    // the time-out.
    QVERIFY(clock.elapsed() > t.phaseTimeoutMs * 2);
    QCOMPARE(failed.size(), 0);
    QCOMPARE(m_session->store()->contentCounts().movies, 3000);
    // At least one progress text must carry something after the action name, which is where the
    // received bytes are shown.
    bool shown = false;
    for (const auto &args : subtitles)
        shown = shown || args.first().toString().startsWith(u"GET get_vod_streams  ·  "_s);
    QVERIFY(shown);
    QCOMPARE(subtitles.last().first().toString().contains(u"received"_s), false); // later phases go on as before
}

// Once the whole answer is in, the panel is no longer waited on: a decode
// held up on a busy machine, past the time-out, still stores the list.
void TstPlaylistSession::completeAnswerIsNotTimedOutWhileDecoded()
{
    PanelCatalogue big = m_panel->catalogue();
    big.movies = 3000;
    m_panel->setCatalogue(big);
    QVERIFY(m_panel->document(u"get_vod_streams"_s).size() > 131072); // decoded on the pool

    // When the movie phase begins, every pool thread is held, so the list
    // cannot be decoded until the test lets go.
    QThreadPool *pool = QThreadPool::globalInstance();
    // One blocking task per thread is needed, since a single free thread would be enough to decode
    // the list.
    const int threads = pool->maxThreadCount();
    // Shared with the tasks, which keep their own copy, so the semaphore still exists if the test
    // function ends before they do.
    auto gate = std::make_shared<QSemaphore>();
    bool held = false;
    // If a check fails while the threads are held, this lets them go; otherwise they would stay
    // blocked and every later test that needs the pool would hang.
    const auto letGo = qScopeGuard([&] {
        if (held)
            gate->release(threads);
    });
    QObject watching; // goes before what the handler holds by reference
    connect(m_session.get(), &PlaylistSession::progressIndeterminate, &watching, [&](const QString &text) {
        // Acts once, on the text that opens the movie phase. Blocking any earlier could hold up
        // work of the phases before.
        if (held || text != "GET get_vod_streams"_L1)
            return;
        held = true;
        for (int i = 0; i < threads; ++i)
            pool->start([gate] { gate->acquire(); });
    });

    LogCapture log;
    QSignalSpy finished(m_session.get(), &PlaylistSession::finished);
    QSignalSpy failed(m_session.get(), &PlaylistSession::failed);
    m_session->reset();
    m_session->open(panelPlaylist(), true);
    // The log line tells that the body has arrived in full, which is the moment from which the
    // time-out must no longer count.
    QTRY_VERIFY_WITH_TIMEOUT(log.anyContains(u"http response endpoint=vodItems"_s), kWaitMs);
    QVERIFY(held);
    // The answer is in. A short time-out now (a running timer restarts with
    // it) would run out three times over while the decode waits.
    PlaylistSession::Timings t = fastTimings();
    t.phaseTimeoutMs = 100;
    m_session->setTimings(t);
    // Waits 300 ms with a time-out of 100 ms while nothing can be decoded.
    QTest::qWait(3 * t.phaseTimeoutMs);
    QVERIFY2(failed.isEmpty(), failed.isEmpty() ? "" : qPrintable(failed.first().first().toString()));
    QVERIFY(!log.anyContains(u"sync phase timed out"_s));

    // The ordinary time-out comes back before the threads are released, so the phases after the
    // movies are not judged by the 100 ms.
    m_session->setTimings(fastTimings());
    gate->release(threads);
    // Tells the guard that the permits were already given, so they are not released twice.
    held = false;
    QVERIFY(finished.wait(kWaitMs) || !finished.isEmpty());
    QCOMPARE(failed.size(), 0);
    QCOMPARE(m_session->store()->contentCounts().movies, 3000);
}

void TstPlaylistSession::unreadableAnswerKeepsCatalogue_data()
{
    QTest::addColumn<QString>("endpoint");
    // One of the panel's ready-made faults, or -1 when the row gives a body of its own or asks for
    // the endless answer.
    QTest::addColumn<int>("fault");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("message"); // empty: not compared
    QTest::addColumn<bool>("endless"); // an answer without end, past the reply cap
    QTest::addColumn<QString>("detailHas"); // empty: not compared

    const QString page = u"The panel sent something other than its answer (an error or sign-in page, for example). "
                         "Try again later."_s;
    const QString notList = u"The panel's answer was not the list that was asked for. Try again later."_s;
    QTest::newRow("HTML page instead of items") << u"get_live_streams"_s << int(PanelFault::HtmlErrorPage) << QByteArray()
                                                << page << false << QString();
    // A body that ends where its Content-Length says, inside the list: cut
    // off, whichever kind it is, not a page of another kind.
    const QString cutOff = u"The panel's answer was cut off before its end. Try again."_s;
    // The transfer is complete, but the JSON stops inside the list. That has to be told apart from
    // a page of another kind and from a connection that broke, which have messages of their own.
    QTest::newRow("cut-off movies") << u"get_vod_streams"_s << -1 << QByteArray(R"([{"stream_id":1,"name":"A"},{"str)")
                                    << cutOff << false << u"JSON"_s;
    QTest::newRow("cut-off channels") << u"get_live_streams"_s << -1 << QByteArray(R"([{"stream_id":1,"name":"A"},)")
                                      << cutOff << false << u"JSON"_s;
    // Here every object is whole and only the closing bracket is missing, which still counts as
    // cut off.
    QTest::newRow("cut-off series") << u"get_series"_s << -1 << QByteArray("[{\"series_id\":1,\"name\":\"A\"}\n")
                                    << cutOff << false << u"JSON"_s;
    QTest::newRow("cut-off categories") << u"get_vod_categories"_s << -1 << QByteArray(R"([{"category_id":"1")")
                                        << cutOff << false << u"JSON"_s;
    // The list is closed but a comma is missing inside, so the answer is malformed and not cut
    // off.
    QTest::newRow("malformed inside a whole list")
        << u"get_vod_streams"_s << -1 << QByteArray(R"([{"stream_id":1,"name":"A"} {"stream_id":2}])") << page << false
        << QString();
    // Valid JSON, but neither a list nor an object, so it gets the same message as a page.
    QTest::newRow("bare value") << u"get_series"_s << -1 << QByteArray("null") << page << false << QString();
    QTest::newRow("object instead of movies") << u"get_vod_streams"_s << -1 << QByteArray(R"({"total":3})")
                                              << notList << false << u"a JSON object"_s;
    QTest::newRow("HTML page instead of categories") << u"get_live_categories"_s << int(PanelFault::HtmlErrorPage)
                                                     << QByteArray() << page << false << QString();
    const QString cutShort = u"The connection closed before the panel's answer was complete. Try again."_s;
    QTest::newRow("connection drops mid-body") << u"get_live_streams"_s << int(PanelFault::BreakMidBody) << QByteArray()
                                               << cutShort << false << QString();
    // Every kind's list says the same of the same fault.
    QTest::newRow("movies cut short") << u"get_vod_streams"_s << int(PanelFault::BreakMidBody) << QByteArray()
                                      << cutShort << false << QString();
    QTest::newRow("series cut short") << u"get_series"_s << int(PanelFault::BreakMidBody) << QByteArray()
                                      << cutShort << false << QString();
    QTest::newRow("HTML 403 page") << u"get_vod_streams"_s << int(PanelFault::HtmlForbidden) << QByteArray()
                                   << u"The panel answered with an error (HTTP 403). Try again later."_s << false
                                   << QString();
    QTest::newRow("connection dropped")
        << u"get_series"_s << int(PanelFault::DropConnection) << QByteArray()
        << u"The panel stopped answering or could not be reached. Check your connection or try again."_s << false
        << QString();
    // Only the items are empty while the categories still arrive. With items already stored, that
    // is taken as a fault of the panel and not as a kind that was dropped; emptyListEmptiesKind()
    // shows the other case.
    QTest::newRow("no channels") << u"get_live_streams"_s << int(PanelFault::EmptyList) << QByteArray()
                                 << u"The panel sent no channels; the saved ones are kept."_s << false << QString();
    QTest::newRow("no movies") << u"get_vod_streams"_s << int(PanelFault::EmptyList) << QByteArray()
                               << u"The panel sent no movies; the saved ones are kept."_s << false << QString();
    QTest::newRow("no series") << u"get_series"_s << int(PanelFault::EmptyList) << QByteArray()
                               << u"The panel sent no series; the saved ones are kept."_s << false << QString();
    // An object that carries a refused account gets its own message, while other objects in place
    // of a list are reported as not being the list.
    QTest::newRow("refused line instead of movies")
        << u"get_vod_streams"_s << int(PanelFault::RefusedObject) << QByteArray()
        << u"The panel refused this playlist's account while syncing. The saved catalogue is kept."_s << false
        << u"user_info.auth 0"_s;
    QTest::newRow("refused line instead of categories")
        << u"get_live_categories"_s << int(PanelFault::RefusedObject) << QByteArray()
        << u"The panel refused this playlist's account while syncing. The saved catalogue is kept."_s << false
        << u"user_info.auth 0"_s;
    QTest::newRow("object instead of channels")
        << u"get_live_streams"_s << -1 << QByteArray(R"({"stream_id":1,"name":"A"})")
        << u"The panel's answer was not the list that was asked for. Try again later."_s << false
        << u"a JSON object"_s;
    QTest::newRow("object of objects instead of series")
        << u"get_series"_s << -1 << QByteArray(R"({"error":{"code":5}})")
        << u"The panel's answer was not the list that was asked for. Try again later."_s << false
        << u"a JSON object"_s;
    QTest::newRow("endless items") << u"get_vod_streams"_s << -1 << QByteArray() << QString() << true << QString();
}

void TstPlaylistSession::unreadableAnswerKeepsCatalogue()
{
    QFETCH(QString, endpoint);
    QFETCH(int, fault);
    QFETCH(QByteArray, body);
    QFETCH(QString, message);
    QFETCH(bool, endless);
    QFETCH(QString, detailHas);
    openAndFinish(panelPlaylist());
    addLiveFavourite();
    const PlaylistDb::ContentCountsByType before = m_session->store()->contentCounts();
    // Without a reason to sync, the second opening would find a fresh cache and never meet the
    // fault.
    setCache(true, false);
    if (endless) {
        // Lowers the cap for a reply to 1 MiB. The generated body would run to 1 TiB in chunks of
        // 64 KiB, so only the cap can end it.
        QSettings().setValue(QLatin1String(settings::net::kPanelReplyMaxBytes), 1 << 20);
        m_panel->setResponse(endpoint, HttpResponse::generated(qint64(1) << 40, "application/json").withChunked(65536));
    } else if (fault >= 0) {
        m_panel->setFault(endpoint, PanelFault(fault));
    } else {
        m_panel->setBody(endpoint, body);
    }

    // The stored catalogue is served, the failure told over it.
    QSignalSpy failed(m_session.get(), &PlaylistSession::updateFailed);
    QSignalSpy finished(m_session.get(), &PlaylistSession::finished);
    m_session->reset();
    m_session->open(panelPlaylist(), true);
    QVERIFY(failed.wait(kWaitMs));
    if (!message.isEmpty())
        QCOMPARE(failed.first().first().toString(), message);
    QVERIFY(!failed.first().at(1).toString().isEmpty()); // the reply's own words, under Details
    // What the panel sent, not what the lenient reader made of it.
    QVERIFY2(failed.first().at(1).toString().contains(detailHas), qPrintable(failed.first().at(1).toString()));
    QVERIFY(!failed.first().at(1).toString().contains(u"normalized"_s));
    // The details quote the reply and the request, and the address holds the password, so it must
    // have been taken out.
    QVERIFY(!failed.first().at(1).toString().contains(u"s3cret"_s));
    QTest::qWait(50);
    // After a failed update no finished may follow, since the page would take it for a completed
    // sync.
    QCOMPARE(finished.size(), 0);
    const PlaylistDb::ContentCountsByType after = m_session->store()->contentCounts();
    QCOMPARE(after.live, before.live);
    QCOMPARE(after.movies, before.movies);
    QCOMPARE(after.series, before.series);
    QCOMPARE(after.liveCategories, before.liveCategories);
    verifyCatalogueKept(before);
}

// Marks the stored channel with panel id 1, so that verifyCatalogueKept() can check later that the
// favourite still leads to a channel.
void TstPlaylistSession::addLiveFavourite()
{
    storage::ContentRow favourite;
    favourite.type = u"live"_s;
    favourite.xtreamId = 1;
    favourite.name = u"Channel 1"_s;
    QVERIFY(m_session->store()->addFavorite(favourite));
}

// Counts as stored before the failing run, and the favourite still reaching
// a stored channel (its category comes through the channel's row).
void TstPlaylistSession::verifyCatalogueKept(const PlaylistDb::ContentCountsByType &before)
{
    const PlaylistDb::ContentCountsByType after = m_session->store()->contentCounts();
    QCOMPARE(after.live, before.live);
    QCOMPARE(after.movies, before.movies);
    QCOMPARE(after.series, before.series);
    QCOMPARE(after.liveCategories, before.liveCategories);
    QCOMPARE(after.vodCategories, before.vodCategories);
    QCOMPARE(after.seriesCategories, before.seriesCategories);
    const QList<storage::ContentRow> favourites = m_session->store()->favoritesFor(u"live"_s);
    QCOMPARE(favourites.size(), 1);
    // Equal counts alone could also come from a catalogue that was deleted and written again; a
    // favourite that lost its channel would have no category name.
    QVERIFY(!favourites.first().categoryName.isEmpty());
}

void TstPlaylistSession::failedUpdateServesSavedCatalogue_data()
{
    QTest::addColumn<bool>("reload"); // "Reload cache", else refresh on every open
    QTest::addColumn<QString>("endpoint");
    QTest::addColumn<int>("fault");
    QTest::newRow("reload, no channels") << true << u"get_live_streams"_s << int(PanelFault::EmptyList);
    QTest::newRow("every open, 500 on movies") << false << u"get_vod_streams"_s << int(PanelFault::InternalError);
    QTest::newRow("reload, HTML for series") << true << u"get_series"_s << int(PanelFault::HtmlErrorPage);
    QTest::newRow("reload, no answer") << true << u"get_vod_categories"_s << int(PanelFault::Stall);
    // The empty endpoint is the account check, the one request without an action, so here the
    // update fails before any list is asked for.
    QTest::newRow("reload, account check fails") << true << QString() << int(PanelFault::DropConnection);
}

// Whatever fails in an update, a playlist with a complete stored catalogue
// opens on it, the failure told over it; every later opening does the same,
// and the time of the last finished sync stays.
void TstPlaylistSession::failedUpdateServesSavedCatalogue()
{
    QFETCH(bool, reload);
    QFETCH(QString, endpoint);
    QFETCH(int, fault);
    PlaylistSession::Timings t = fastTimings();
    // Long enough for the panel's ordinary answers, short enough for the row that gets no answer
    // to end quickly, twice.
    t.phaseTimeoutMs = 400;
    t.prevalidatedMaxAgeMs = 0; // every opening asks for the account
    m_session->setTimings(t);
    openAndFinish(panelPlaylist());
    addLiveFavourite();
    const PlaylistDb::ContentCountsByType before = m_session->store()->contentCounts();
    const qint64 syncedAt = m_session->store()->lastFullSyncAt();
    QVERIFY(syncedAt > 0);
    m_session->reset();
    if (reload)
        QVERIFY(PlaylistSession::markForReload(1, u"panel-1"_s));
    else
        setCache(true, false);
    m_panel->setFault(endpoint, PanelFault(fault));

    // The second opening shows that a failed update does not use up its reason: the reload mark
    // must still be there, or this round would open on a fresh cache without any updateFailed.
    for (int opening = 0; opening < 2; ++opening) {
        QSignalSpy ready(m_session.get(), &PlaylistSession::readyToBrowse);
        QSignalSpy updateFailed(m_session.get(), &PlaylistSession::updateFailed);
        QSignalSpy failed(m_session.get(), &PlaylistSession::failed);
        m_session->reset();
        m_session->open(panelPlaylist(), true);
        QVERIFY(updateFailed.wait(kWaitMs));
        QCOMPARE(ready.size(), 1);
        QCOMPARE(failed.size(), 0);
        QVERIFY(!updateFailed.first().at(0).toString().isEmpty());
        // The third argument is the time of the last sync that finished, so the page can say how
        // old the shown catalogue is.
        QCOMPARE(updateFailed.first().at(2).toLongLong(), syncedAt);
        QVERIFY(m_session->store()->isOpen());
        verifyCatalogueKept(before);
        // Read from the file by public id and not through the session's store, so it shows what
        // was really saved.
        QCOMPARE(PlaylistDb::lastFinishedSyncAt(u"panel-1"_s), std::optional<qint64>(syncedAt));
    }

    // Once the panel answers, the update runs and the request is done.
    m_panel->clearOverrides();
    m_session->setTimings(fastTimings());
    openAndFinish(panelPlaylist());
    QVERIFY(m_session->store()->lastFullSyncAt() >= syncedAt);
    // Only a sync that went through clears the mark.
    QVERIFY(!m_session->store()->reloadRequested());
}

// With nothing stored there is nothing to open on: the error page.
void TstPlaylistSession::failedFirstSyncShowsTheError()
{
    // The same kind of fault that an update survives, but with no earlier sync to fall back on, so
    // it ends in failed and neither of the other two signals comes.
    m_panel->setFault(u"get_live_streams"_s, PanelFault::InternalError);
    QSignalSpy ready(m_session.get(), &PlaylistSession::readyToBrowse);
    QSignalSpy updateFailed(m_session.get(), &PlaylistSession::updateFailed);
    QSignalSpy failed(m_session.get(), &PlaylistSession::failed);
    m_session->reset();
    m_session->open(panelPlaylist(), true);
    QVERIFY(failed.wait(kWaitMs));
    QCOMPARE(ready.size(), 0);
    QCOMPARE(updateFailed.size(), 0);
}

void TstPlaylistSession::emptyListEmptiesKind()
{
    openAndFinish(panelPlaylist());
    setCache(true, false);
    // A provider that dropped the kind sends no categories for it either.
    m_panel->setBody(u"get_series"_s, "[]");
    m_panel->setBody(u"get_series_categories"_s, "[]");
    openAndFinish(panelPlaylist());
    QCOMPARE(m_session->store()->contentCounts().series, 0);
    QCOMPARE(m_session->store()->contentCounts().seriesCategories, 0);
    QCOMPARE(m_session->store()->contentCounts().movies, 10);

    // A kind that holds nothing stays empty without a complaint.
    m_panel->clearOverrides();
    PanelCatalogue noSeries = m_panel->catalogue();
    noSeries.series = 0;
    m_panel->setCatalogue(noSeries);
    openAndFinish(panelPlaylist());
    QCOMPARE(m_session->store()->contentCounts().series, 0);
    // The categories still arrive and are stored. Since no series were stored before this run, an
    // empty list takes nothing away and is accepted.
    QCOMPARE(m_session->store()->contentCounts().seriesCategories, 3);
}


void TstPlaylistSession::changedCatalogueReportsDifferences()
{
    openAndFinish(panelPlaylist());
    setCache(true, false);
    PanelCatalogue changed = m_panel->catalogue();
    changed.movies = 7;
    changed.series = 6;
    m_panel->setCatalogue(changed);
    // A second spy beside the one inside openAndFinish(), which is gone when that call returns.
    QSignalSpy finished(m_session.get(), &PlaylistSession::finished);
    openAndFinish(panelPlaylist());
    const auto args = finished.first();
    const auto before = args.at(0).value<PlaylistDb::ContentCountsByType>();
    const auto diff = args.at(2).value<storage::SyncContentDiff>();
    QCOMPARE(before.movies, 10);
    QCOMPARE(args.at(1).value<PlaylistDb::ContentCountsByType>().movies, 7);
    QCOMPARE(diff.movies.removed.size(), 3);
    QCOMPARE(diff.movies.added.size(), 0);
    QCOMPARE(diff.series.added.size(), 2);
    QCOMPARE(diff.live.added.size() + diff.live.removed.size(), 0);
    // Movies go from 10 to 7 and series from 4 to 6, so three removed and two added make five; the
    // channels do not change.
    QCOMPARE(diff.totalChanges(), 5);
}

void TstPlaylistSession::resetDropsLateSteps()
{
    // A reset while the movies are on their way: nothing of that run is written.
    m_panel->setResponse(u"get_vod_streams"_s,
                         HttpResponse::json(m_panel->document(u"get_vod_streams"_s)).withDelay(400));
    QSignalSpy finished(m_session.get(), &PlaylistSession::finished);
    QSignalSpy failed(m_session.get(), &PlaylistSession::failed);
    m_session->reset();
    m_session->open(panelPlaylist(), true);
    // The fifth request is the one for the movies, whose answer is held back, so the reset falls
    // between the question and its answer.
    QTRY_VERIFY_WITH_TIMEOUT(m_panel->server().requestsTo(u"/player_api.php"_s).size() >= 5, kWaitMs);
    m_session->reset();
    // Twice the delay of the answer, so it has had time to arrive and be ignored.
    QTest::qWait(800);
    QCOMPARE(finished.size(), 0);
    QCOMPARE(failed.size(), 0);
    // Still five: no series request was sent after the reset.
    QCOMPARE(actionsAsked(m_panel->server()).size(), 5);
    // The reset has closed the session's store, so the file is looked at through one of its own.
    PlaylistDb check;
    QVERIFY(check.open(1, u"panel-1"_s));
    QCOMPARE(check.contentCounts().movies, 0);
    // Zero stands for a sync that never finished, although the channels were already asked for;
    // the next opening therefore starts over.
    QCOMPARE(check.lastFullSyncAt(), 0);
}

// The writer is held inside its first task by another connection's write
// lock: the page closing the playlist must not wait for it, and the writer
// lets the file go on its own once the lock is gone.
void TstPlaylistSession::resetDoesNotWaitForTheWriter()
{
    openAndFinish(panelPlaylist());
    setCache(true, false);
    {
        FileHolder holder(u"panel-1"_s);
        QVERIFY(holder.isOpen());
        QSqlQuery &lock = holder.query();

        QSignalSpy saving(m_session.get(), &PlaylistSession::progressIndeterminate);
        m_session->reset();
        m_session->open(panelPlaylist(), true);
        // Takes the write lock at once instead of at the first write. open() has already returned,
        // so only the work that follows can run into the lock.
        QVERIFY(lock.exec(u"BEGIN IMMEDIATE"_s));
        // The live categories are on their way to the writer, which waits on the lock.
        QTRY_VERIFY_WITH_TIMEOUT(!saving.isEmpty() && saving.last().first().toString().startsWith("Saving"_L1), kWaitMs);

        // A favourite asked now waits on the lock too, on the store's user writer.
        storage::ContentRow favourite;
        favourite.type = u"live"_s;
        favourite.xtreamId = 1;
        favourite.name = u"Channel 1"_s;
        m_session->store()->userWriter()->addFavorite(favourite);

        // Started just before the reset, so the release line can only come from closing this
        // playlist.
        LogCapture log;
        m_session->reset();
        // The line is written when the connection is let go. With the lock still held it cannot
        // have been reached, so finding it here would mean that the reset had waited.
        QVERIFY2(!log.has("database", u"releasing database connection"_s), "the page waited for the writer");
        QVERIFY(lock.exec(u"ROLLBACK"_s));
        // A caller about to delete the file waits for the release itself,
        // and for the user's write queued before it.
        m_session->waitForFileReleased();
        QVERIFY2(log.has("database", u"releasing database connection"_s), "the file was still held");
        // The favourite was queued before the reset and has to be in the file: closing the
        // playlist does not throw away what the user asked for.
        QVERIFY(lock.exec(u"SELECT COUNT(*) FROM favorites WHERE type = 'live' AND xtream_id = 1"_s) && lock.next());
        QCOMPARE(lock.value(0).toInt(), 1);
    }
    // The next opening follows the release, and ends as usual.
    openAndFinish(panelPlaylist());
    QCOMPARE(m_session->store()->contentCounts().live, 10);
}

// "Delete settings" while another connection holds the file for a long
// write: the window waits only its short cap for the favourite and the
// position queued before, the clear is queued behind them, and once the
// hold ends neither is left. A favourite asked after it stays.
void TstPlaylistSession::deleteSettingsDuringALongWrite()
{
    openAndFinish(panelPlaylist());
    PlaylistSession::Timings timings = fastTimings();
    // A cap of 20 ms, so the call that gives up on the held file returns quickly.
    timings.userWritesWaitMs = 20;
    m_session->setTimings(timings);
    storage::ContentRow favourite;
    favourite.type = u"live"_s;
    favourite.xtreamId = 1;
    favourite.name = u"Channel 1"_s;
    {
        FileHolder holder(u"panel-1"_s);
        QVERIFY(holder.isOpen());
        QSqlQuery &lock = holder.query();
        QVERIFY(lock.exec(u"BEGIN IMMEDIATE"_s));
        storage::UserWriter *writer = m_session->store()->userWriter();
        writer->addFavorite(favourite);
        writer->saveWatchProgress(u"movie"_s, 1, 0, 300, 5400);
        m_session->reset();

        LogCapture log;
        QVERIFY2(!m_session->waitForFileReleased(), "the writes cannot have landed while the file is held");
        // Two writes are waiting, the favourite and the watch position, and the log has to name
        // both.
        QVERIFY(log.has("database", u"user writes still queued count=2"_s));
        QObject receiver;
        QList<bool> answers;
        // Queued behind those two. If it ran ahead of them, they would land after the clear and
        // bring the deleted data back.
        m_session->clearSettingsAfterWrites(1, u"panel-1"_s, &receiver, [&answers](bool ok) { answers << ok; });
        QVERIFY(answers.isEmpty());

        QVERIFY(lock.exec(u"ROLLBACK"_s));
        QTRY_COMPARE_WITH_TIMEOUT(answers.size(), 1, kWaitMs);
        QVERIFY(answers.first());
        // Adds the rows of both tables, so one zero shows that neither write survived the clear.
        QVERIFY(lock.exec(u"SELECT (SELECT COUNT(*) FROM favorites) + (SELECT COUNT(*) FROM watch_progress)"_s));
        QVERIFY(lock.next());
        QCOMPARE(lock.value(0).toInt(), 0);
    }
    QVERIFY(m_session->store()->open(1, u"panel-1"_s));
    m_session->store()->userWriter()->addFavorite(favourite);
    // Looks through a second connection, so the favourite is only seen once it has been committed
    // to the file.
    PlaylistDb check;
    QVERIFY(check.open(1, u"panel-1"_s));
    QTRY_VERIFY_WITH_TIMEOUT(check.isFavorite(u"live"_s, 1), kWaitMs);
}

// "Reload cache" while another connection holds the file for a long write:
// the mark is asked without the window waiting for the lock, and is stored,
// and answered, once the hold ends.
void TstPlaylistSession::reloadRequestDuringALongWrite()
{
    openAndFinish(panelPlaylist());
    m_session->reset();
    // The session must have let the file go before the lock is taken, or its own closing writes
    // would wait on that lock.
    QVERIFY(m_session->waitForFileReleased());
    FileHolder holder(u"panel-1"_s);
    QVERIFY(holder.isOpen());
    QSqlQuery &lock = holder.query();
    QVERIFY(lock.exec(u"BEGIN IMMEDIATE"_s));
    QObject receiver;
    QList<bool> answers;
    QElapsedTimer asking;
    asking.start();
    // The receiver and the list are locals of the test, so the answer is awaited below before they
    // go.
    m_session->requestReload(1, u"panel-1"_s, &receiver, [&answers](bool ok) { answers << ok; });
    // A store of the window's own would wait out its 5 s busy time-out here.
    QVERIFY2(asking.elapsed() < 2500, qPrintable(u"asked in %1 ms"_s.arg(asking.elapsed())));
    QVERIFY(answers.isEmpty());

    QVERIFY(lock.exec(u"ROLLBACK"_s));
    QTRY_COMPARE_WITH_TIMEOUT(answers.size(), 1, kWaitMs);
    QVERIFY(answers.first());
    QVERIFY(lock.exec(u"SELECT value FROM meta WHERE key = 'reload_requested'"_s) && lock.next());
    QCOMPARE(lock.value(0).toString(), u"1"_s);
}

void TstPlaylistSession::deletedMidSync_data()
{
    QTest::addColumn<QString>("stalled");     // endpoint that never answers; "-" none
    QTest::addColumn<int>("requests");        // delete once this many were asked
    QTest::addColumn<bool>("bigCatalogue");   // answers large enough to decode on the pool
    QTest::addColumn<bool>("whileWriting");   // delete once the writer reports progress
    QTest::addColumn<bool>("resetFirst");

    // The number of requests picks the stage by its place in the sync order: 1 is the account
    // check, 2 the live categories, 3 the channels, 5 the movies and 7 the series. The stalled
    // endpoint keeps the run at that stage.
    QTest::newRow("connecting") << u""_s << 1 << false << false << false;
    QTest::newRow("live categories asked") << u"get_live_categories"_s << 2 << false << false << false;
    QTest::newRow("movies asked") << u"get_vod_streams"_s << 5 << false << false << false;
    QTest::newRow("series asked, reset first") << u"get_series"_s << 7 << false << false << true;
    QTest::newRow("channels decoding") << u"-"_s << 3 << true << false << false;
    QTest::newRow("channels writing") << u"-"_s << 3 << true << true << false;
    QTest::newRow("channels writing, reset first") << u"-"_s << 3 << true << true << true;
}

void TstPlaylistSession::deletedMidSync()
{
    QFETCH(QString, stalled);
    QFETCH(int, requests);
    QFETCH(bool, bigCatalogue);
    QFETCH(bool, whileWriting);
    QFETCH(bool, resetFirst);

    if (bigCatalogue) {
        PanelCatalogue big;
        // Large enough that decoding and writing the channels take a while, so that the session
        // can be destroyed in the middle of either.
        big.liveStreams = 20000;
        big.movies = 20000;
        m_panel->setCatalogue(big);
    }
    if (stalled != "-"_L1)
        m_panel->setFault(stalled, PanelFault::Stall);
    // A large answer decoded on a loaded machine must not meet the phase timeout first.
    PlaylistSession::Timings t = fastTimings();
    // Ten times 20 seconds, longer than any wait in this test, so the time-out cannot end the run
    // before the deletion does.
    t.phaseTimeoutMs = 10 * kWaitMs;
    m_session->setTimings(t);
    QSignalSpy progress(m_session.get(), &PlaylistSession::syncProgress);
    m_session->reset();
    m_session->open(panelPlaylist(), true);
    QTRY_VERIFY_WITH_TIMEOUT(m_panel->server().requestsTo(u"/player_api.php"_s).size() >= requests, kWaitMs);
    if (whileWriting)
        QTRY_VERIFY_WITH_TIMEOUT(!progress.isEmpty(), kWaitMs);
    // Covers both ways a session can end: destroyed in the middle of its work, or reset first and
    // destroyed while that work is still winding down.
    if (resetFirst)
        m_session->reset();
    // Whatever was in flight ends with the session, not after it.
    m_session.reset();
    // Objects given to deleteLater() are not removed by a plain processEvents() at this level, so
    // their events are sent by hand. Anything that still pointed at the dead session would be
    // touched here and not in some later test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();

    // The cache is free again: a new session synchronises it to the end.
    m_panel->clearOverrides();
    // Ends the requests that never got an answer, so the new session starts with a panel that
    // holds nothing open.
    m_panel->server().closeAllConnections();
    m_panel->setCatalogue(PanelCatalogue());
    m_session = std::make_unique<PlaylistSession>(nullptr);
    m_session->setTimings(fastTimings());
    // The deleted run may have left a part of the catalogue in the file; the new one has to open
    // that file, sync it to the end and arrive at the usual ten channels.
    openAndFinish(panelPlaylist());
    QCOMPARE(m_session->store()->contentCounts().live, 10);
}

void TstPlaylistSession::passwordStaysOutOfPlaylistFolder_data()
{
    QTest::addColumn<bool>("olderClearCopy"); // a file from a release that kept the address in the clear
    QTest::newRow("first sync") << false;
    QTest::newRow("older file with the address in the clear") << true;
}

void TstPlaylistSession::passwordStaysOutOfPlaylistFolder()
{
    QFETCH(bool, olderClearCopy);
    // Contains characters that percent encoding changes, so the plain and the encoded form differ
    // and both are worth searching for.
    const QString password = u"Zq7!p@ss/w+rd"_s;
    m_panel->setCredentials(u"user"_s, password);
    ApiClient::Playlist playlist = panelPlaylist();
    QUrl address = m_panel->url(u"/player_api.php"_s);
    QUrlQuery query;
    query.addQueryItem(u"username"_s, u"user"_s);
    // Encoded by hand because QUrlQuery leaves a plus sign as it is, which a server may read as a
    // space.
    query.addQueryItem(u"password"_s, QString::fromLatin1(QUrl::toPercentEncoding(password)));
    address.setQuery(query);
    playlist.url = address.toString();

    openAndFinish(playlist);
    QSignalSpy ready(m_session.get(), &PlaylistSession::readyToBrowse);
    if (olderClearCopy) {
        m_session->reset();
        {
            PlaylistDb old;
            QVERIFY(old.open(1, u"panel-1"_s));
            // Writes the address past the normal path that seals it, which gives the file the
            // content of the older kind.
            QVERIFY(old.setMeta(u"url"_s, playlist.url));
        }
        // The clear value still counts as the same address, and is sealed on open.
        m_session->open(playlist, true);
        QCOMPARE(ready.size(), 1);
    }
    QCOMPARE(m_session->store()->contentCounts().live, 10);

    // The ways the password could end up in a file: as typed, as in the address, and in Base64
    // with and without the padding.
    const QList<QByteArray> forms = {password.toUtf8(), QUrl::toPercentEncoding(password),
                                     password.toUtf8().toBase64(),
                                     password.toUtf8().toBase64(QByteArray::OmitTrailingEquals)};
    // Reads every file below the folder, hidden ones included, so the files SQLite keeps beside a
    // database are searched as well. At least one file must be found, or an empty folder would
    // pass.
    const auto scan = [&] {
        QDirIterator it(PlaylistDb::playlistsFolder(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        int files = 0;
        while (it.hasNext()) {
            QFile file(it.next());
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
            const QByteArray bytes = file.readAll();
            ++files;
            for (const QByteArray &form : forms)
                QVERIFY2(!bytes.contains(form), qPrintable(file.fileName() + u" holds "_s + QString::fromUtf8(form)));
        }
        QVERIFY(files > 0);
    };
    // Once while the store is open and once after the reset, since the files on disk can differ
    // between the two.
    scan();
    m_session->reset();
    scan();
    QVERIFY(!othersMayAccess(PlaylistDb::playlistsFolder()));

    // The address rule still holds on the stored form: the same address keeps
    // the catalogue, another one wipes it.
    ready.clear();
    m_session->open(playlist, true);
    QCOMPARE(ready.size(), 1);
    // Sealing is not visible to a caller: the stored address reads back in full.
    QCOMPARE(m_session->store()->playlistInfo().url, playlist.url);
    QCOMPARE(m_session->store()->contentCounts().live, 10);
    QVERIFY(m_session->store()->lastFullSyncAt() > 0);
    m_session->reset();
    ApiClient::Playlist moved = playlist;
    // Only the password differs, and that already makes it another address, so the catalogue of
    // the old one is gone.
    moved.url = m_panel->url(u"/player_api.php?username=user&password=other"_s).toString();
    m_session->open(moved, true);
    QCOMPARE(m_session->store()->playlistInfo().url, moved.url);
    QCOMPARE(m_session->store()->contentCounts().live, 0);
}

void TstPlaylistSession::m3uPlaylist()
{
    // A panel address opened without the panel API is fetched as its M3U export.
    const QString url = m_panel->url(u"/player_api.php?username=user&password=s3cret"_s).toString();
    QSignalSpy parse(m_session.get(), &PlaylistSession::parseStarted);
    QSignalSpy workerPhases(m_session.get(), &PlaylistSession::workerPhaseChanged);
    QSignalSpy finished(m_session.get(), &PlaylistSession::finished);
    openAndFinish(m3uPlaylist(url), false);
    const HttpRequest asked = m_panel->server().lastRequest();
    QCOMPARE(asked.path, u"/get.php"_s);
    // The login is carried over from the panel address, and the list type and output format are
    // added to it.
    QCOMPARE(QString::fromLatin1(asked.rawQuery), u"username=user&password=s3cret&type=m3u_plus&output=ts"_s);
    QCOMPARE(parse.size(), 1);
    // The worker reports three phases for a list; more or fewer would change what the page shows
    // while it waits.
    QCOMPARE(workerPhases.size(), 3);
    const auto args = finished.first();
    const auto after = args.at(1).value<PlaylistDb::ContentCountsByType>();
    // Ten channels, ten movies and 4 * 2 * 3 = 24 entries for the four series, 44 in all, the same
    // number as the added channels below.
    QCOMPARE(after.m3uChannels, 10 + 10 + 4 * 2 * 3);
    QCOMPARE(args.at(4).toBool(), false);
    QCOMPARE(args.at(2).value<storage::SyncContentDiff>().channels.added.size(), 44);
    QCOMPARE(m_session->store()->playlistInfo().kind, u"m3u"_s);
    QVERIFY(m_session->store()->lastFullSyncAt() > 0);
}

// The list taken piece by piece as it arrives is joined into the same body:
// the same channels and changes as when it comes in one go.
void TstPlaylistSession::m3uBodyInPiecesSameCatalogue()
{
    const ApiClient::Playlist playlist = m3uPlaylist(m_panel->playlistUrl());
    // Asks for the same document as the session will, so its size can be compared with what the
    // parser is given.
    const qsizetype size = m_panel->document(u"get.php"_s, {{u"type"_s, u"m3u_plus"_s}, {u"output"_s, u"ts"_s}}).size();
    QVERIFY(size > 1000);
    // A piece every 5 ms, about forty of them, so their edges fall inside lines and entries.
    m_panel->setTricklePace(int(size / 40) + 1, 5); // about forty pieces
    m_panel->setFault(u"get.php"_s, PanelFault::Trickle);
    QSignalSpy finished(m_session.get(), &PlaylistSession::finished);
    QSignalSpy parse(m_session.get(), &PlaylistSession::parseStarted);
    openAndFinish(playlist, false);
    QCOMPARE(parse.size(), 1);
    // The size announced for parsing is the whole body, so no piece was lost, doubled or parsed on
    // its own.
    QCOMPARE(parse.first().first().toLongLong(), qlonglong(size));
    const auto args = finished.first();
    QCOMPARE(args.at(1).value<PlaylistDb::ContentCountsByType>().m3uChannels, 10 + 10 + 4 * 2 * 3);
    QCOMPARE(args.at(2).value<storage::SyncContentDiff>().channels.added.size(), 44);
}

void TstPlaylistSession::m3uBadBodiesKeepCatalogue_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("fault");
    // An empty message means that the wording is not compared, only that there is one.
    QTest::addColumn<QString>("message");

    QTest::newRow("HTML page") << QByteArray("<html><body>Service unavailable</body></html>") << -1
                               << u"Not a valid M3U playlist (no #EXTM3U or entries)"_s;
    // A header without entries is a valid list with nothing in it, so it gets another message than
    // a body that is no playlist at all.
    QTest::newRow("header only") << QByteArray("#EXTM3U\n") << -1 << u"Playlist downloaded but contains no entries."_s;
    QTest::newRow("empty body") << QByteArray() << int(PanelFault::NoContent) << u"The server returned an empty playlist."_s;
    QTest::newRow("cut off") << QByteArray() << int(PanelFault::BreakMidBody) << QString();
    QTest::newRow("not found") << QByteArray() << int(PanelFault::NotFound) << QString();
}

void TstPlaylistSession::m3uBadBodiesKeepCatalogue()
{
    QFETCH(QByteArray, body);
    QFETCH(int, fault);
    QFETCH(QString, message);
    const ApiClient::Playlist playlist = m3uPlaylist(m_panel->playlistUrl());
    openAndFinish(playlist, false);
    const int stored = m_session->store()->contentCounts().m3uChannels;
    const qint64 syncedAt = m_session->store()->lastFullSyncAt();
    QVERIFY(stored > 0);
    setCache(true, false);
    if (fault >= 0)
        m_panel->setFault(u"get.php"_s, PanelFault(fault));
    else
        m_panel->setBody(u"get.php"_s, body, "audio/x-mpegurl");

    QSignalSpy failed(m_session.get(), &PlaylistSession::updateFailed);
    m_session->reset();
    m_session->open(playlist, false);
    QVERIFY(failed.wait(kWaitMs));
    QCOMPARE(failed.first().at(2).toLongLong(), syncedAt);
    if (!message.isEmpty())
        QCOMPARE(failed.first().first().toString(), message);
    QVERIFY(!failed.first().first().toString().isEmpty());
    // The address of an M3U list holds the login as well, so the details must not repeat the
    // password.
    QVERIFY(!failed.first().at(1).toString().contains(u"s3cret"_s));
    QCOMPARE(m_session->store()->contentCounts().m3uChannels, stored);
    // A failed update leaves the old time in place, so the playlist does not pass for freshly
    // synced.
    QCOMPARE(m_session->store()->lastFullSyncAt(), syncedAt);
}

void TstPlaylistSession::m3uDroppedEntriesLeaveATrace_data()
{
    QTest::addColumn<int>("broken");
    QTest::addColumn<int>("warningLines");
    QTest::newRow("one entry without an address") << 1 << 1;
    // A playlist of broken entries does not flood the log.
    QTest::newRow("fifty of them") << 50 << 3;
}

void TstPlaylistSession::m3uDroppedEntriesLeaveATrace()
{
    QFETCH(int, broken);
    QFETCH(int, warningLines);
    QByteArray body = "#EXTM3U\n#EXTINF:-1 tvg-id=\"a\",Kept A\nhttp://h/a\n";
    // An entry line followed directly by the next one has no address. The broken entries stand
    // between two whole ones, which shows that reading goes on after them.
    for (int i = 0; i < broken; ++i)
        body += "#EXTINF:-1,No address " + QByteArray::number(i) + "\n";
    body += "#EXTINF:-1,Kept B\nhttp://h/b\n";
    m_panel->setBody(u"get.php"_s, body, "audio/x-mpegurl");
    orvanto::test::LogCapture log;
    QSignalSpy finished(m_session.get(), &PlaylistSession::finished);
    openAndFinish(m3uPlaylist(m_panel->playlistUrl()), false);
    QCOMPARE(finished.size(), 1);
    const auto diff = finished.first().at(2).value<storage::SyncContentDiff>();
    // Left-out entries are counted in the difference, so the page can tell the user about them and
    // not only the log.
    QCOMPARE(diff.skippedEntries, broken);
    QCOMPARE(diff.channels.added.size(), 2);
    int lines = 0;
    // The space at the end of the prefix matters: it keeps the summary line, which begins with
    // "m3u parse warnings", out of the count.
    for (const QString &m : log.messages("playlists"))
        lines += m.startsWith(u"m3u parse warning "_s) ? 1 : 0;
    QCOMPARE(lines, warningLines);
    QVERIFY(log.warned("playlists", u"m3u parse warnings count=%1 logged=%2 skippedEntries=%1"_s.arg(broken)
                                        .arg(warningLines)));
}

void TstPlaylistSession::favouritesFollowReimport()
{
    const ApiClient::Playlist playlist = m3uPlaylist(m_panel->playlistUrl());
    openAndFinish(playlist, false);
    const QList<storage::ContentRow> rows = m_session->store()->contentFor(0, u"live"_s, 0, 0, 100);
    QVERIFY(rows.size() > 12);
    // The thirteenth entry lies past the ten live channels at the head of the list. Cutting those
    // to four therefore moves this entry without removing it.
    storage::ContentRow favourite = rows.at(12);
    QVERIFY(!favourite.url.isEmpty());
    QVERIFY(m_session->store()->addFavorite(favourite));

    // Fewer live channels first: every later entry moves and gets a new id.
    setCache(true, false);
    PanelCatalogue fewer = m_panel->catalogue();
    fewer.liveStreams = 4;
    m_panel->setCatalogue(fewer);
    openAndFinish(playlist, false);

    const QList<storage::ContentRow> favourites = m_session->store()->favoritesFor(u"live"_s);
    QCOMPARE(favourites.size(), 1);
    const QList<storage::ContentRow> now = m_session->store()->contentFor(0, u"live"_s, 0, 0, 100);
    int expectedId = 0;
    for (const storage::ContentRow &row : now) {
        // The id changes with the position, so the address is what finds the same entry again
        // after the import.
        if (row.url == favourite.url)
            expectedId = row.xtreamId;
    }
    QVERIFY(expectedId > 0);
    // Makes sure the entry really got another id; otherwise the last check would pass without the
    // favourite having been moved along.
    QVERIFY(expectedId != favourite.xtreamId);
    QCOMPARE(favourites.first().xtreamId, expectedId);
}

void TstPlaylistSession::loadDecision_data()
{
    QTest::addColumn<int>("hours");
    QTest::addColumn<qint64>("ageMs");
    QTest::addColumn<bool>("everyOpen");
    QTest::addColumn<bool>("silent");
    QTest::addColumn<QString>("outcome");

    const qint64 hour = 3600000;
    // Zero hours is treated as one hour, so an age of 59 minutes is still fresh.
    QTest::newRow("0 hours is one hour, fresh") << 0 << hour - 60000 << false << false << u"fresh"_s;
    // An age equal to the limit is already stale. The clock can only move on between setting the
    // age and opening, so the row cannot tip over to fresh.
    QTest::newRow("1 hour, exactly at the edge") << 1 << hour << false << false << u"full"_s;
    QTest::newRow("24 hours, 23 old") << 24 << 23 * hour << false << false << u"fresh"_s;
    QTest::newRow("negative never expires") << -1 << 1000 * hour << false << false << u"fresh"_s;
    QTest::newRow("stale and silent") << 24 << 25 * hour << false << true << u"silent"_s;
    // The age is zero, so only the setting for every opening can cause the sync, and it wins over
    // the silent one.
    QTest::newRow("every open beats silent") << 24 << 0LL << true << true << u"full"_s;
}

void TstPlaylistSession::loadDecision()
{
    QFETCH(int, hours);
    QFETCH(qint64, ageMs);
    QFETCH(bool, everyOpen);
    QFETCH(bool, silent);
    const ApiClient::Playlist playlist = m3uPlaylist(m_panel->playlistUrl());
    openAndFinish(playlist, false);
    setCache(everyOpen, silent, hours);
    // Moves the time of the last sync back by the wanted age instead of waiting.
    m_session->store()->setLastFullSyncAt(QDateTime::currentMSecsSinceEpoch() - ageMs);

    QSignalSpy ready(m_session.get(), &PlaylistSession::readyToBrowse);
    QSignalSpy silentStarted(m_session.get(), &PlaylistSession::silentSyncStarted);
    QSignalSpy starting(m_session.get(), &PlaylistSession::syncStarting);
    m_session->reset();
    m_session->open(playlist, false);
    QString outcome = u"none"_s;
    // Read right after open() with no wait: which way an opening takes is decided and announced
    // inside the call. Any other mix of signals leaves "none", which matches no row.
    if (starting.size() == 1 && ready.isEmpty())
        outcome = u"full"_s;
    else if (ready.size() == 1 && silentStarted.size() == 1)
        outcome = u"silent"_s;
    else if (ready.size() == 1 && starting.isEmpty())
        outcome = u"fresh"_s;
    QTEST(outcome, "outcome");
    m_session->reset(); // drops the download just started
}

void TstPlaylistSession::streamAddresses_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QVariant>("directSource");
    QTest::addColumn<storage::MediaKind>("kind");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("expected");

    using storage::MediaKind;
    const QString base = u"http://panel.example:8080"_s;
    // The order of precedence: the item's own address, then its direct source, then an address
    // built from the playlist's login and the item's id. The stream format matters only for the
    // last.
    QTest::newRow("M3U address wins") << u"http://cdn/x.ts"_s << QVariant(u"http://direct"_s) << MediaKind::Live
                                      << u"ts"_s << u"http://cdn/x.ts"_s;
    QTest::newRow("direct source, trimmed") << QString() << QVariant(u"  http://direct/1  "_s) << MediaKind::Movie
                                            << u"ts"_s << u"http://direct/1"_s;
    // Only spaces count as no direct source, so the address is built as usual.
    QTest::newRow("blank direct source ignored") << QString() << QVariant(u"   "_s) << MediaKind::Live << u"m3u8"_s
                                                 << base + u"/live/bob/pw/42.m3u8"_s;
    QTest::newRow("live, ts") << QString() << QVariant() << MediaKind::Live << u"ts"_s
                              << base + u"/live/bob/pw/42.ts"_s;
    // The "compat" format leaves out both the /live part and the extension.
    QTest::newRow("live, compat") << QString() << QVariant() << MediaKind::Live << u"compat"_s
                                  << base + u"/bob/pw/42"_s;
    // The format is m3u8, yet the address ends in mkv: the stream format applies to live
    // addresses, while movies and series use the item's own container.
    QTest::newRow("movie, own extension") << QString() << QVariant() << MediaKind::Movie << u"m3u8"_s
                                          << base + u"/movie/bob/pw/42.mkv"_s;
    QTest::newRow("episode") << QString() << QVariant() << MediaKind::Episode << u"ts"_s
                             << base + u"/series/bob/pw/42.mkv"_s;
    QTest::newRow("series") << QString() << QVariant() << MediaKind::Series << u"ts"_s
                            << base + u"/series/bob/pw/42.mkv"_s;
    // Gives the plain live address of the channel, without a start time in it.
    QTest::newRow("timeshift keeps the live form") << QString() << QVariant() << MediaKind::Timeshift << u"ts"_s
                                                   << base + u"/live/bob/pw/42.ts"_s;
}

void TstPlaylistSession::streamAddresses()
{
    QFETCH(QString, url);
    QFETCH(QVariant, directSource);
    QFETCH(storage::MediaKind, kind);
    QFETCH(QString, format);
    ApiClient::Playlist playlist;
    playlist.id = 1;
    playlist.publicId = u"panel-1"_s;
    playlist.url = u"http://panel.example:8080/get.php?username=bob&password=pw"_s;
    iptv::playlist_settings::ConnectionSettings connection;
    connection.streamFormat = format;
    // The format comes from the playlist's saved connection settings, so it is stored before the
    // opening.
    iptv::playlist_settings::saveConnection(playlist.publicId, connection);
    app::OfflineMode::instance()->setEnabled(true); // no network for this table
    m_session->reset();
    // Offline and with nothing stored the opening cannot succeed, but the session has the playlist
    // by then, and that is all an address needs.
    m_session->open(playlist, true);

    storage::ContentRow row;
    row.name = u"Item"_s;
    row.url = url;
    // An invalid value leaves the field untouched, so the rows without a direct source differ from
    // the row with a blank one.
    if (directSource.isValid())
        row.directSource = directSource.toString();
    row.xtreamId = 42;
    row.containerExtension = u"mkv"_s;
    QTEST(m_session->streamUrlFor(row, kind), "expected");
    app::OfflineMode::instance()->setEnabled(false);
}

QTEST_GUILESS_MAIN(TstPlaylistSession)
#include "tst_playlistsession.moc"
