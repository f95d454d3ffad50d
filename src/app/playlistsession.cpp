/*
 * Takes one playlist from opening to a browsable store. open() settles the kind and the store
 * file, openStore() compares the record with the playlist, and decideLoad() chooses between the
 * saved catalogue, a silent update and a visible one. A panel is then read in a chain of phases,
 * while an M3U list is downloaded, parsed on the pool and imported; both meet in
 * finishWithSummary(). Failures of a running update go to endWithFailure(), which falls back to
 * the saved catalogue. Continuations carry the m_generation they began with and stop when it has
 * moved on, so whatever replaces a run must raise it.
 */
#include "app/playlistsession.h"

#include "app/offlinemode.h"
#include "app/streamoptions.h"
#include "guide/epgmanager.h"
#include "guide/timeconv.h"
#include "i18n/humantext.h"
#include "imagecache/service.h"
#include "logger/logger.h"
#include "net/httpclient.h"
#include "player/engines/vlcoptions.h"
#include "playlist/m3uparser.h"
#include "settings/categoryhide.h"
#include "settings/forcedua.h"
#include "settings/keys/forced_ua.h"
#include "settings/parental.h"
#include "settings/playlistsettings.h"
#include "settings/videosettingsgroup.h"
#include "storage/panelrows.h"
#include "storage/syncworker.h"
#include "storage/userwriter.h"
#include "xtreamcodes/client.h"
#include "xtreamcodes/requesterror.h"
#include "xtreamcodes/urls.h"

#include <QDateTime>
#include <QFile>
#include <QFutureWatcher>
#include <QSet>
#include <QNetworkReply>
#include <QTimer>
#include <QUrlQuery>
#include <QtConcurrent>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace app {

namespace {

// Larger bodies are refused while downloading: the parsed copy of a playlist
// takes several times its size in memory.
constexpr qint64 kMaxM3uBytes = 512LL * 1024 * 1024;
constexpr qint64 kM3uReadBufferBytes = 1024 * 1024; // a turn's piece of the download
constexpr qsizetype kLoggedParseWarnings = 3;
constexpr qint64 kServerInfoFresh = 30000;
// A long answer shows its bytes received in steps of this size.
constexpr qint64 kBytesShownStep = 256 * 1024;

qint64 nowMs()
{
    return QDateTime::currentMSecsSinceEpoch();
}

QString boolText(bool value)
{
    return value ? u"true"_s : u"false"_s;
}

// A refused line answers its account object where a list belongs.
bool refusedAccount(const QVariant &root)
{
    // toMap() of any other shape gives an empty map, so a list or a plain text ends as an invalid
    // value and does not count as a refusal.
    const QVariant auth = root.toMap().value(u"user_info"_s).toMap().value(u"auth"_s);
    const QString text = auth.toString().trimmed();
    // Compared as text, so the number 0, the string "0" and false all count as refused. An account
    // object without auth does not.
    return auth.isValid() && (text == "0"_L1 || text == "false"_L1);
}

// The lenient panel client answers an unreadable body (not JSON, an HTML
// page, a cut-off document, a bare value) with an empty list and a warning
// at the document root, and an object at the root with a list made of it.
// Storing either would wipe the kind.
enum class Unreadable { NotJson, CutOff, NotList };

// A JSON list or object that stops before its closing bracket: the answer was
// cut off, not replaced by a page of another kind.
bool cutOffJson(const QVariant &body)
{
    // Only text can be judged by its brackets; a value of another type is not taken for a cut-off
    // answer.
    if (body.typeId() != QMetaType::QString)
        return false;
    const QString text = body.toString().trimmed();
    if (text.isEmpty())
        return false;
    const QChar first = text.front();
    const QChar last = text.back();
    // An answer that stops at [{"id":1},{"id" starts with a bracket and ends with a quote, so it
    // was cut off. A page that starts with < matches neither pair and gives false.
    return (first == u'[' && last != u']') || (first == u'{' && last != u'}');
}

// Looks for the first warning that makes the whole answer unusable. Invalid JSON counts at any
// path; the list codes count only at the root, so a list normalised deeper inside an item does not
// end a run. The out parameters are written only when the result is true, so callers give them
// their starting values.
bool unreadable(const QList<xtreamcodes::ParseWarning> &warnings, QString *why, bool *refused = nullptr,
                Unreadable *kind = nullptr)
{
    namespace code = xtreamcodes::warningcode;
    for (const xtreamcodes::ParseWarning &w : warnings) {
        const bool root = w.path == "$"_L1;
        if (w.code == code::kInvalidJson
            || (root && (w.code == code::kInvalidList || w.code == code::kSingleObjectListNormalized
                         || w.code == code::kMapValuesListNormalized))) {
            const bool refusal = refusedAccount(w.value);
            // The parser's own words about a normalised object describe what
            // it did, not what the panel sent.
            if (w.code == code::kInvalidJson)
                *why = w.message;
            else if (refusal)
                *why = u"The answer is the account's state (user_info.auth 0), not the list that was asked for."_s;
            else if (w.code == code::kInvalidList)
                *why = w.message;
            else
                *why = u"The answer is a JSON object, not the list that was asked for."_s;
            if (refused)
                *refused = refusal;
            if (kind) {
                if (w.code != code::kInvalidJson)
                    *kind = Unreadable::NotList;
                else
                    *kind = cutOffJson(w.value) ? Unreadable::CutOff : Unreadable::NotJson;
            }
            return true;
        }
    }
    return false;
}

// A sentence for a person from a failed panel request; the reply's own text
// goes under Details.
QString requestFailureText(const std::exception &error)
{
    // An exception of another type leaves the status at 0 and so gets the last text, about a panel
    // that could not be reached.
    const auto *request = dynamic_cast<const xtreamcodes::RequestError *>(&error);
    const int status = request ? request->httpStatus() : 0;
    // Qt reports a body cut short of its Content-Length with the 200 it began with.
    if (status == 200)
        return PlaylistSession::tr("The connection closed before the panel's answer was complete. Try again.");
    if (status > 0)
        return PlaylistSession::tr("The panel answered with an error (HTTP %1). Try again later.").arg(status);
    return PlaylistSession::tr("The panel stopped answering or could not be reached. Check your connection or try "
                               "again.");
}

QString unreadableText(Unreadable kind)
{
    switch (kind) {
    case Unreadable::NotJson:
        return PlaylistSession::tr("The panel sent something other than its answer (an error or sign-in page, for "
                                   "example). Try again later.");
    case Unreadable::CutOff:
        return PlaylistSession::tr("The panel's answer was cut off before its end. Try again.");
    case Unreadable::NotList:
        break;
    }
    return PlaylistSession::tr("The panel's answer was not the list that was asked for. Try again later.");
}

// Runs the task on a short-lived store of the playlist; false when it does
// not open.
bool withShortStore(int playlistId, const QString &publicId,
                    const std::function<bool(storage::PlaylistDb &)> &task)
{
    storage::PlaylistDb store;
    if (!store.open(playlistId, publicId))
        return false;
    // The task's own answer is the result, so false can mean either that the store did not open or
    // that the work in it failed.
    const bool ok = task(store);
    store.close();
    return ok;
}

// Public identifiers whose next opening serves the saved copy. GUI thread.
QSet<QString> &savedCopyRequests()
{
    // open() removes the identifier it finds here, so a request covers one opening and does not
    // linger for the next.
    static QSet<QString> requests;
    return requests;
}

// The first diff of a kind is taken whole: copying 200,000 changes entry by
// entry held the GUI thread for a frame.
void appendDiff(storage::SyncTypeDiff &into, storage::SyncTypeDiff from)
{
    if (into.added.isEmpty())
        into.added = std::move(from.added);
    else
        into.added.append(std::move(from.added));
    if (into.removed.isEmpty())
        into.removed = std::move(from.removed);
    else
        into.removed.append(std::move(from.removed));
}

// The body of an M3U reply, taken piece by piece as it arrives: one readAll()
// of a 50 MB list at the end held the GUI thread for tens of milliseconds.
// The pieces are joined on the pool, where the list is parsed.
QByteArray joinPieces(const QList<QByteArray> &pieces)
{
    // A single piece is returned as it is: the byte array is shared, not copied.
    if (pieces.size() == 1)
        return pieces.first();
    // The full size is reserved first, so that appending does not move the growing body again and
    // again.
    qsizetype total = 0;
    for (const QByteArray &piece : pieces)
        total += piece.size();
    QByteArray body;
    body.reserve(total);
    for (const QByteArray &piece : pieces)
        body.append(piece);
    return body;
}

} // namespace

// Wires the helpers to this object. The store, the guide and the timer are children and go with
// it; the worker is held by a smart pointer so that the destructor can end it before them. The
// guide's messages are logged here, and its completion is passed on as epgChanged().
PlaylistSession::PlaylistSession(ApiClient *api, QObject *parent)
    : QObject(parent)
    , m_api(api)
    , m_store(new storage::PlaylistDb(this))
    , m_worker(std::make_unique<storage::SyncWorker>())
    , m_guide(new guide::EpgManager(this))
    , m_phaseTimer(new QTimer(this))
{
    m_phaseTimer->setSingleShot(true);
    m_phaseTimer->setInterval(m_timings.phaseTimeoutMs);
    connect(m_phaseTimer, &QTimer::timeout, this, &PlaylistSession::onPhaseTimeout);

    connect(m_worker.get(), &storage::SyncWorker::progress, this, &PlaylistSession::syncProgress);
    connect(m_worker.get(), &storage::SyncWorker::phaseChanged, this, &PlaylistSession::workerPhaseChanged);

    connect(m_guide, &guide::EpgManager::started, this,
            [] { qCDebug(logger::lcEpg()).noquote() << "fetch started"; });
    connect(m_guide, &guide::EpgManager::completed, this, [this](bool changed) {
        qCInfo(logger::lcEpg()).noquote() << u"fetch completed changed=%1"_s.arg(boolText(changed));
        emit epgChanged(changed);
    });
    connect(m_guide, &guide::EpgManager::failed, this, [](const QString &error) {
        qCWarning(logger::lcEpg()).noquote() << u"fetch failed error=\"%1\""_s.arg(error);
    });
}

PlaylistSession::~PlaylistSession()
{
    qCDebug(logger::lcPlaylists()).noquote() << u"session destroyed name=\"%1\""_s.arg(nameForLog());
    // Continuations that fire while the members below are taken down find their number outdated
    // and return.
    ++m_generation;
    // The panel clients (released ones too) go while this object still takes
    // their futures' continuations: left to the child teardown, their promises
    // would finish after this context is gone.
    qDeleteAll(findChildren<xtreamcodes::Client *>(Qt::FindDirectChildrenOnly));
    abortM3uReply();
    // Stops and joins the writer before the store and the guide go.
    m_worker.reset();
    // A request still in flight (a stalled panel) ends its promise with the
    // client; that must happen while this object can still take the
    // continuation, not among the children after it is gone.
    delete m_client.data();
}

// The timer and the worker keep their own copies and are told at once; the other values are read
// from m_timings when they are needed.
void PlaylistSession::setTimings(const Timings &timings)
{
    m_timings = timings;
    m_phaseTimer->setInterval(timings.phaseTimeoutMs);
    m_worker->setImportPauseMs(timings.importPauseMs);
}

QString PlaylistSession::nameForLog() const
{
    return m_playlist.name.isEmpty() ? u"(none)"_s : m_playlist.name;
}

// The client is deleted from the event loop and stays a child until then, which is why the
// destructor also searches the children for clients already released.
void PlaylistSession::releaseClient()
{
    if (m_client)
        m_client->deleteLater();
    m_client = nullptr;
}

void PlaylistSession::abortM3uReply()
{
    if (!m_m3uReply)
        return;
    QNetworkReply *reply = m_m3uReply;
    // The pointer is cleared and the signals are cut before abort(), because abort() emits
    // finished() at once and would otherwise run the download's end handler for a reply that is
    // being dropped.
    m_m3uReply = nullptr;
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
}

// Starts a run for one playlist and supersedes the last. Old requests are ended before the first
// check that can fail, so a failed opening leaves none of them working. The store is then opened
// at once or, for a file that does not exist yet, after a pool task has made it.
void PlaylistSession::open(const ApiClient::Playlist &playlist, bool apiSupport)
{
    qCInfo(logger::lcPlaylists()).noquote() << u"opening name=\"%1\" kind=%2"_s.arg(
        playlist.name, playlist.apiSupport ? u"xtream"_s : u"m3u"_s);
    m_playlist = playlist;
    m_apiSupport = apiSupport;
    // remove() both tests and uses up the request for the saved copy; opening the same playlist
    // again goes back to the normal rules.
    m_savedCopyOnly = savedCopyRequests().remove(playlist.publicId);
    ++m_generation;
    releaseClient();
    // A retry supersedes whatever the previous attempt still had in flight.
    m_phaseTimer->stop();
    abortM3uReply();

    // The kind follows the playlist's API support, not apiSupport: that flag
    // only says the provider check ran, and offline it never does. Taking it
    // for the kind wiped a panel playlist's cache on every offline opening.
    const bool xtream = playlist.apiSupport && xtreamcodes::parsePlaylistAddress(playlist.url).hasCredentials();
    const QString kind = xtream ? u"xtream"_s : u"m3u"_s;

    // The identifier names the cache file and the playlist's settings, so nothing below can work
    // without it.
    if (playlist.publicId.isEmpty()) {
        qCWarning(logger::lcPlaylists()).noquote()
            << u"open failed reason=missing-publicId name=\"%1\""_s.arg(playlist.name);
        emit failed(tr("This playlist is missing a public identifier from the server. Refresh the playlists "
                       "list and try again."));
        return;
    }
    // A new file gets its schema and indexes on the pool: on the GUI thread
    // that was the longest turn of a first opening. Offline or from the saved
    // copy there is nothing to load into it, so that answer stays at once.
    const QString path = storage::PlaylistDb::cachePathFor(playlist.publicId);
    if (!OfflineMode::instance()->isEnabled() && !m_savedCopyOnly && !QFile::exists(path)) {
        // Kept by value for the continuation: if another playlist is opened while the pool makes
        // this file, openStore() must not run for the old one, as it works on m_playlist.
        const quint64 generation = m_generation;
        // Nothing reads the previous playlist's store while the new one is made.
        if (m_store->isOpen())
            m_store->close();
        qCDebug(logger::lcDatabase()).noquote() << u"creating store off the GUI thread name=\"%1\""_s.arg(playlist.name);
        // A new file has no record to compare with: its name and address,
        // and the guide settings a first attach writes, are written here, so
        // the opening on the GUI thread finds them and only reads.
        storage::PlaylistDb::PlaylistInfo info;
        info.name = playlist.name;
        info.url = playlist.url;
        info.kind = kind;
        QtConcurrent::run([playlist, info] {
            const bool made = withShortStore(playlist.id, playlist.publicId, [&info](storage::PlaylistDb &store) {
                store.savePlaylistInfo(info);
                return true;
            });
            if (made)
                guide::EpgManager::seedSettings(playlist);
            return made;
        }).then(this, [this, generation, kind](bool created) {
            if (current(generation))
                openStore(kind, created);
        });
        return;
    }
    // Passing true means that no creation has failed on this route; a file that cannot be opened
    // is still caught by openStore().
    openStore(kind, true);
}

// The part of an opening that needs the store. Its order matters: the old record is compared
// before the new one is written, a wipe comes before the counts are taken, and the guide and the
// image cache learn the offline state before anything is loaded.
void PlaylistSession::openStore(const QString &kind, bool created)
{
    const ApiClient::Playlist &playlist = m_playlist;
    const bool xtream = kind == u"xtream"_s;
    if (!created || !m_store->open(playlist.id, playlist.publicId)) {
        qCCritical(logger::lcDatabase()).noquote()
            << u"open failed reason=cache-unavailable name=\"%1\""_s.arg(playlist.name);
        emit failed(tr("Could not open the local cache for this playlist."));
        return;
    }

    const storage::PlaylistDb::PlaylistInfo stored = m_store->playlistInfo();
    // An empty stored field means there is no record yet and is not a change. The kind is looked
    // at first, so a playlist that changed both kind and address is logged with reason type.
    QString reason;
    if (!stored.kind.isEmpty() && stored.kind != kind)
        reason = u"type"_s;
    else if (!stored.url.isEmpty() && stored.url != playlist.url)
        reason = u"url"_s;
    if (!reason.isEmpty()) {
        qCInfo(logger::lcPlaylists()).noquote()
            << u"metadata changed reason=%1 name=\"%2\" wiping content epg favorites settings"_s.arg(
                   reason, playlist.name);
        m_store->clearAllContent(true);
        m_store->clearFavorites();
        // The time belongs to the wiped catalogue; left in place, decideLoad() could take a later,
        // partly finished import for a complete and fresh one.
        m_store->setLastFullSyncAt(0);
        iptv::playlist_settings::removeEpg(playlist.publicId);
        iptv::playlist_settings::removeCache(playlist.publicId);
        iptv::playlist_settings::removeConnection(playlist.publicId);
    }
    // Unchanged, the record is not written again: that commit was a frame's
    // worth of disk on the GUI thread. Otherwise it is written off this
    // thread, unless the catalogue was just wiped here: another connection's
    // long write would hold the window. The store reads it back at once.
    if (stored.name != playlist.name || stored.url != playlist.url || stored.kind != kind) {
        if (reason.isEmpty()) {
            m_store->userWriter()->savePlaylistInfo(playlist.name, playlist.url, kind);
        } else {
            storage::PlaylistDb::PlaylistInfo info;
            info.name = playlist.name;
            info.url = playlist.url;
            info.kind = kind;
            m_store->savePlaylistInfo(info);
        }
    }

    m_isXtreamKind = xtream;
    // Taken after a possible wipe, so the summary and keptOnEmptyList() compare with what the
    // store holds now, not with the items of the old address.
    m_countsBefore = m_store->contentCounts();
    m_diff = storage::SyncContentDiff();
    // The clock starts only with a sync or a download; left running from an earlier playlist, it
    // would give the summary a false duration.
    m_syncClock.invalidate();

    // Offline, or serving the saved copy, nothing may ask the network.
    const bool offline = OfflineMode::instance()->isEnabled() || m_savedCopyOnly;
    // Set before attach() and start(), so the guide knows from the outset whether it may use the
    // network.
    m_guide->setOffline(offline);
    m_guide->attach(playlist, m_store->filePath());
    guide::setCurrentPlaylist(playlist.publicId);
    imagecache::Service::instance()->setPlaylistKey(playlist.publicId);
    imagecache::Service::instance()->setOffline(offline);

    emit loadStarted();
    if (m_isXtreamKind)
        startXtreamLoad();
    else
        startM3uLoad();
}

// Lets go of the current playlist. Requests and the timer stop first, then the guide, the image
// cache and the worker are detached, and the store is closed after them. The worker's release goes
// on in the background; waitForFileReleased() waits for its future.
void PlaylistSession::reset()
{
    qCInfo(logger::lcPlaylists()).noquote() << u"reset name=\"%1\""_s.arg(nameForLog());
    ++m_generation;
    m_silentSync = false;
    if (m_m3uReply) {
        qCDebug(logger::lcPlaylists()).noquote() << "reset aborting in-flight m3u download";
        abortM3uReply();
    }
    m_phaseTimer->stop();
    releaseClient();
    m_guide->detach();
    guide::clearCurrentPlaylist();
    imagecache::Service::instance()->setPlaylistKey(QString());
    imagecache::Service::instance()->setOffline(false);

    qCDebug(logger::lcPlaylists()).noquote() << "reset releasing sync worker connection";
    m_worker->attach(QString());
    m_fileReleased = m_worker->releaseConnection();

    if (m_store->isOpen())
        m_store->close();
    m_playlist = ApiClient::Playlist();
}

// Blocks the calling thread until the worker has let go of the file; call it after reset(), which
// sets the future. The answer is only about the user's writes, which are waited for with
// userWritesWaitMs as the limit.
bool PlaylistSession::waitForFileReleased()
{
    m_fileReleased.waitForFinished();
    // A default future is already finished, so a call without a new reset() returns from this wait
    // at once.
    m_fileReleased = QFuture<bool>();
    // The user's writes queued before the store closed land first too, but
    // the window is not held for a long write of another connection.
    return m_store->waitForUserWrites(m_timings.userWritesWaitMs);
}

void PlaylistSession::setPrevalidatedSession(const xtreamcodes::GeneralInformation &info)
{
    m_userInfo = info.userInfo;
    m_serverInfo = info.serverInfo;
    // A session without a user name is stamped 0, which startXtreamLoad() reads as nothing to
    // reuse, so it asks the panel itself.
    m_serverInfoAtMs = info.userInfo.username && !info.userInfo.username->isEmpty() ? nowMs() : 0;
}

// Returns true when the caller must go on to the network. On false the opening has been answered
// here, by readyToBrowse() or failed(), and the caller only returns. A silent update does both: it
// announces the saved catalogue and still returns true.
bool PlaylistSession::decideLoad(bool xtream)
{
    const QString &name = m_playlist.name;
    if (OfflineMode::instance()->isEnabled() || m_savedCopyOnly) {
        if (m_store->totalContentCount() < 1) {
            qCWarning(logger::lcPlaylists()).noquote()
                << u"open blocked reason=offline-no-cache name=\"%1\""_s.arg(name);
            emit failed(tr("This playlist has no offline content yet.\nConnect once to download it, then it "
                           "will be available offline."));
        } else {
            qCInfo(logger::lcPlaylists()).noquote()
                << (m_savedCopyOnly ? u"saved copy serving cached content name=\"%1\""_s
                                    : u"offline mode serving cached content name=\"%1\""_s)
                       .arg(name);
            m_guide->start();
            emit readyToBrowse();
        }
        return false;
    }

    const iptv::playlist_settings::CacheSettings cache = iptv::playlist_settings::loadCache(m_playlist.publicId);
    const qint64 last = m_store->lastFullSyncAt();
    const bool hasContent = m_store->totalContentCount() >= 1;
    // Either flag rules out the fresh-cache exit and the silent sync below, so a forced reload is
    // a visible one.
    const bool forced = cache.refreshOnEveryOpen || m_store->reloadRequested();
    bool withinWindow = true;
    // A negative number sets no age limit. Otherwise 0 is raised to 1 hour, and the product is
    // made in 64 bits, because 597 hours in milliseconds already exceed a 32-bit int. With 24, the
    // window is 86,400,000 ms: a sync 25 hours old falls outside it.
    if (cache.refreshHours >= 0) {
        const qint64 window = qint64(std::max(1, cache.refreshHours)) * 3600000;
        withinWindow = nowMs() - last < window;
    }
    // A time below 1 means that no full sync is on record, so items left by an interrupted first
    // import are not taken for a fresh catalogue.
    if (!forced && last >= 1 && withinWindow && hasContent) {
        qCInfo(logger::lcPlaylists()).noquote()
            << (xtream ? u"cache fresh skipping sync name=\"%1\""_s : u"cache fresh skipping m3u download name=\"%1\""_s)
                   .arg(name);
        m_guide->start();
        emit readyToBrowse();
        return false;
    }
    if (cache.silentSync && !forced && last >= 1 && hasContent) {
        // endWithFailure() and emitSyncSummary() read this flag to know that the saved catalogue
        // has already been announced.
        m_silentSync = true;
        qCInfo(logger::lcPlaylists()).noquote()
            << u"silent sync serving cache updating in background name=\"%1\""_s.arg(name);
        m_guide->start();
        emit readyToBrowse();
        emit silentSyncStarted();
    } else {
        m_silentSync = false;
        emit syncStarting();
    }
    return true;
}

// The client is made before decideLoad(), so a session that only serves the saved catalogue has
// one too. The first request asks for the account's state unless the provider check answered
// recently; on that route the catalogue phases start only once the account is accepted.
void PlaylistSession::startXtreamLoad()
{
    const xtreamcodes::PlaylistEndpoint endpoint = xtreamcodes::parsePlaylistAddress(m_playlist.url);
    if (endpoint.host.isEmpty()) {
        qCWarning(logger::lcPlaylists()).noquote()
            << u"xtream load failed reason=invalid-url name=\"%1\""_s.arg(m_playlist.name);
        emit failed(tr("This playlist URL is not valid."));
        return;
    }
    if (!endpoint.hasCredentials()) {
        qCWarning(logger::lcPlaylists()).noquote()
            << u"xtream load failed reason=missing-credentials name=\"%1\""_s.arg(m_playlist.name);
        emit failed(tr("The playlist URL does not contain Xtream credentials.\nUsername and password query "
                       "parameters are required."));
        return;
    }
    // The provider check's own reading: an IPv6 host keeps its brackets.
    const xtreamcodes::ClientConfig config = xtreamcodes::panelClientConfig(endpoint, m_playlist.publicId);
    m_client = new xtreamcodes::Client(config, this);
    m_client->setBodyProgressHandler([this](qint64 received, bool complete) { onBodyProgress(received, complete); });

    if (!decideLoad(true))
        return;

    // Spares the connection request when the check made before the opening is recent. All the
    // conditions must hold: a user name, a stamped time and an age below prevalidatedMaxAgeMs.
    if (m_userInfo.username && !m_userInfo.username->isEmpty() && m_serverInfoAtMs > 0
        && nowMs() - m_serverInfoAtMs < m_timings.prevalidatedMaxAgeMs) {
        qCInfo(logger::lcPlaylists()).noquote()
            << u"reusing prevalidated session name=\"%1\""_s.arg(m_playlist.name);
        beginXtreamSync();
        return;
    }
    emit progressIndeterminate(tr("Connecting to server…"));
    const quint64 gen = m_generation;
    m_client->serverInformation()
        .then(this,
              [this, gen](const xtreamcodes::ApiResult<xtreamcodes::GeneralInformation> &result) {
                  if (!current(gen))
                      return;
                  QString why;
                  Unreadable kind = Unreadable::NotJson;
                  // Tested before the value is used: an error page carries no account data and
                  // could otherwise be reported as rejected credentials.
                  if (unreadable(result.warnings, &why, nullptr, &kind)) {
                      failSync(unreadableText(kind), why);
                      return;
                  }
                  m_userInfo = result.value.userInfo;
                  m_serverInfo = result.value.serverInfo;
                  m_serverInfoAtMs = nowMs();
                  // A missing auth field counts as a refusal.
                  onAuthenticated(result.value.userInfo.auth.value_or(false));
              })
        .onFailed(this, failureFor(gen));
}

void PlaylistSession::startM3uLoad()
{
    if (decideLoad(false))
        downloadM3u();
}

// A refusal ends through endWithFailure(), so a playlist with a saved catalogue still opens on it.
void PlaylistSession::onAuthenticated(bool ok)
{
    if (ok) {
        beginXtreamSync();
        return;
    }
    qCWarning(logger::lcAuth()).noquote() << u"auth rejected name=\"%1\""_s.arg(m_playlist.name);
    endWithFailure(tr("The server rejected the credentials for this playlist."));
}

// Tries the most specific address first: the row's own url, then its direct source, then one built
// from the panel's address and the row's id. The connection settings are loaded on each call, so a
// changed host or stream format applies to the next address asked for.
QString PlaylistSession::streamUrlFor(const storage::ContentRow &row, storage::MediaKind kind) const
{
    if (!row.url.isEmpty()) {
        qCDebug(logger::lcPlayer()).noquote() << u"stream url using m3u url name=\"%1\""_s.arg(row.name);
        return row.url;
    }
    if (row.directSource && !row.directSource->trimmed().isEmpty()) {
        qCDebug(logger::lcPlayer()).noquote() << u"stream url using direct_source name=\"%1\""_s.arg(row.name);
        return row.directSource->trimmed();
    }
    xtreamcodes::PlaylistEndpoint endpoint = xtreamcodes::parsePlaylistEndpoint(m_playlist.url);
    const iptv::playlist_settings::ConnectionSettings connection =
        iptv::playlist_settings::loadConnection(m_playlist.publicId);
    // The host choice replaces the base address only of an endpoint that was parsed; an invalid
    // one is passed on unchanged.
    if (endpoint.valid)
        endpoint.baseUrl = xtreamcodes::streamBaseUrl(connection.hostSource, endpoint, m_serverInfo);
    switch (kind) {
    case storage::MediaKind::Movie: return xtreamcodes::movieStreamUrl(endpoint, row.xtreamId, row.containerExtension);
    // A series row and an episode share one address form; live and timeshift leave the switch and
    // use the live form below.
    case storage::MediaKind::Series:
    case storage::MediaKind::Episode:
        return xtreamcodes::seriesStreamUrl(endpoint, row.xtreamId, row.containerExtension);
    case storage::MediaKind::Live:
    case storage::MediaKind::Timeshift: break;
    }
    return xtreamcodes::liveStreamUrl(endpoint, connection.streamFormat, row.xtreamId);
}

QStringList PlaylistSession::mediaOptions() const
{
    return player::vlcMediaOptions(m_playlist.publicId);
}

// Adds the options an M3U entry carries to the playlist's own. Panel playlists, rows without an
// address and stores without M3U data get the playlist's options alone.
QStringList PlaylistSession::mediaOptionsFor(const storage::ContentRow &row) const
{
    QStringList options = mediaOptions();
    if (m_isXtreamKind || row.url.isEmpty() || !m_store || !m_store->isOpen() || !m_store->holdsM3u())
        return options;
    // A row with xtreamId 0 and id 57 is looked up as entry 57; an xtreamId of 1 or more takes
    // precedence over the row's id.
    const std::optional<storage::M3uChannelRow> entry = m_store->m3uChannel(row.xtreamId >= 1 ? row.xtreamId : row.id);
    // A row kept from an older import may name another entry's id now.
    if (!entry || entry->url != row.url)
        return options;
    const bool forced = !iptv::forced_ua::value(QLatin1String(settings::forced_ua::kPlayer)).isEmpty();
    return withEntryMediaOptions(options, m3uEntryMediaOptions(*entry), forced);
}

// Works on a store of its own, so the playlist need not be the open one. The cache settings are
// removed even when the file could not be cleared; the result speaks only of the file.
bool PlaylistSession::clearCache(int playlistId, const QString &publicId, bool keepEpg)
{
    if (publicId.isEmpty())
        return false;
    const bool ok = withShortStore(playlistId, publicId,
                                   [keepEpg](storage::PlaylistDb &store) { return store.clearAllContent(!keepEpg); });
    iptv::playlist_settings::removeCache(publicId);
    if (ok) {
        qCInfo(logger::lcDatabase()).noquote()
            << u"cache cleared publicId=\"%1\" keepEpg=%2"_s.arg(publicId, boolText(keepEpg));
    } else {
        qCWarning(logger::lcDatabase()).noquote()
            << u"cache clear failed publicId=\"%1\" keepEpg=%2"_s.arg(publicId, boolText(keepEpg));
    }
    return ok;
}

namespace {

// Hands ok back, so one function serves both as the last step of markForReload() and as the
// callback that turns the writer's answer into the one for done.
bool logMarkedForReload(const QString &publicId, bool ok)
{
    if (ok)
        qCInfo(logger::lcDatabase()).noquote() << u"cache marked for reload publicId=\"%1\""_s.arg(publicId);
    else
        qCWarning(logger::lcDatabase()).noquote() << u"cache reload mark failed publicId=\"%1\""_s.arg(publicId);
    return ok;
}

// Asks a change to publicId's file of the user writer (ask), behind the
// user's writes queued for it, so the window never waits for another
// connection's long write. The writer writes into a store as it is: a file
// that is missing or was never brought to this schema gets the change from a
// store of its own (direct). Any other refusal (a write lock held past the
// writer's wait, a full disk) is told as it is: trying again here would make
// the window wait on that same lock. logged gets the writer's answer and says
// what it tells done.
void behindUserWrites(const QString &publicId, QObject *receiver,
                      std::function<void(bool)> done, std::function<bool()> direct,
                      std::function<bool(bool)> logged,
                      const std::function<void(const QString &path, storage::WriteDone answered)> &ask)
{
    // Holds its own copies, since it may run after this function has returned; done is copied here
    // because the queued route below moves it. The change is made even when receiver is gone, and
    // only the call to done is left out.
    const auto viaStore = [receiver = QPointer<QObject>(receiver), done, direct = std::move(direct)] {
        const bool ok = direct();
        if (receiver && done)
            done(ok);
    };
    const QString path = storage::PlaylistDb::cachePathFor(publicId);
    if (path.isEmpty() || !QFile::exists(path)) {
        // Runs on this thread, so done can be called before this function returns.
        viaStore();
        return;
    }
    ask(path, [viaStore, done = std::move(done), logged = std::move(logged)](const storage::WriteAnswer &answer) {
        if (answer.unopened) {
            viaStore();
            return;
        }
        const bool ok = logged(answer.ok);
        if (done)
            done(ok);
    });
}

} // namespace

// Leaves the catalogue in place and sets a flag in the store, which decideLoad() reads as a forced
// load at the next opening. Offline, the saved items can therefore still be served.
bool PlaylistSession::markForReload(int playlistId, const QString &publicId)
{
    if (publicId.isEmpty())
        return false;
    const bool ok = withShortStore(playlistId, publicId,
                                   [](storage::PlaylistDb &store) { return store.setReloadRequested(); });
    iptv::playlist_settings::removeCache(publicId);
    return logMarkedForReload(publicId, ok);
}

// The queued form of markForReload(). The writer of this session's store is used, but the path
// names publicId's file, which may belong to another playlist. The cache settings are removed as
// soon as the write is asked for, not when it is answered.
void PlaylistSession::requestReload(int playlistId, const QString &publicId, QObject *receiver,
                                    std::function<void(bool)> done)
{
    storage::UserWriter *writer = m_store->userWriter();
    behindUserWrites(
        publicId, receiver, std::move(done), [playlistId, publicId] { return markForReload(playlistId, publicId); },
        [publicId](bool ok) { return logMarkedForReload(publicId, ok); },
        [writer, publicId, receiver](const QString &path, storage::WriteDone answered) {
            iptv::playlist_settings::removeCache(publicId);
            writer->setMeta(path, QLatin1String(storage::PlaylistDb::kReloadRequestedKey), u"1"_s, receiver,
                            std::move(answered));
        });
}

// True only for a file with at least one item; a store that exists but is empty, after a failed
// first sync for example, gives false.
bool PlaylistSession::hasSavedCatalogue(int playlistId, const QString &publicId)
{
    // Opening the store would create a file for a playlist never synchronised.
    if (publicId.isEmpty() || !QFile::exists(storage::PlaylistDb::cachePathFor(publicId)))
        return false;
    return withShortStore(playlistId, publicId,
                          [](storage::PlaylistDb &store) { return store.totalContentCount() >= 1; });
}

void PlaylistSession::openSavedCopyNext(const QString &publicId)
{
    // Held outside the session object, so the request reaches whichever session opens this
    // playlist next.
    savedCopyRequests().insert(publicId);
}

namespace {

// The settings "Delete settings" removes outside the store.
void removeSettingsOf(const QString &publicId)
{
    iptv::playlist_settings::removeConnection(publicId);
    iptv::playlist_settings::removeEpg(publicId);
    player::removeVideoSettings(publicId);
    iptv::parental::removePlaylist(publicId);
    iptv::category_hide::removePlaylist(publicId);
}

bool logSettingsCleared(const QString &publicId, bool ok)
{
    if (ok)
        qCInfo(logger::lcDatabase()).noquote() << u"settings cleared publicId=\"%1\""_s.arg(publicId);
    else
        qCWarning(logger::lcDatabase()).noquote() << u"settings clear failed publicId=\"%1\""_s.arg(publicId);
    return ok;
}

} // namespace

bool PlaylistSession::clearSettings(int playlistId, const QString &publicId)
{
    if (publicId.isEmpty())
        return false;
    bool ok = false;
    {
        storage::PlaylistDb store;
        if (store.open(playlistId, publicId)) {
            // Both results are stored before they are combined; a direct && between the calls
            // would skip the second clear when the first one failed.
            const bool favourites = store.clearFavorites();
            const bool progress = store.clearAllWatchProgress();
            ok = favourites && progress;
            store.close();
        }
    }
    removeSettingsOf(publicId);
    return logSettingsCleared(publicId, ok);
}

// Takes the same route as requestReload(): settings outside the store go at once, those in the
// file through the writer's queue or, without a usable file, through clearSettings().
void PlaylistSession::clearSettingsAfterWrites(int playlistId, const QString &publicId, QObject *receiver,
                                               std::function<void(bool)> done)
{
    storage::UserWriter *writer = m_store->userWriter();
    behindUserWrites(
        publicId, receiver, std::move(done), [playlistId, publicId] { return clearSettings(playlistId, publicId); },
        [publicId](bool ok) { return logSettingsCleared(publicId, ok); },
        [writer, publicId, receiver](const QString &path, storage::WriteDone answered) {
            removeSettingsOf(publicId);
            writer->clearSettings(path, receiver, std::move(answered));
        });
}

// --- Panel synchronisation -------------------------------------------------

void PlaylistSession::beginXtreamSync()
{
    // The worker gets the file before the first phase, as the phases write through it. Each phase
    // starts the next, in the order live, movies, series, with categories before items, and the
    // chain ends in syncFinish().
    m_worker->attach(m_store->filePath());
    m_syncClock.start();
    syncLiveCategories();
}

// Announces the phase and starts the silence timer. The returned generation is the one the phase's
// continuations must compare with before they touch anything.
quint64 PlaylistSession::beginPhase(const char *debugPhase, const QString &phaseTitle, const char *request)
{
    qCDebug(logger::lcPlaylists()).noquote()
        << u"sync phase=%1 name=\"%2\""_s.arg(QLatin1String(debugPhase), m_playlist.name);
    emit phaseTitleChanged(phaseTitle);
    emit progressIndeterminate(QLatin1String(request));
    m_phaseRequest = QLatin1String(request);
    // Counted anew for each answer, or the first steps of this one would stay hidden behind the
    // size of the last.
    m_bytesShown = 0;
    m_phaseTimer->start();
    return m_generation;
}

void PlaylistSession::onBodyProgress(qint64 received, bool complete)
{
    // A stopped timer means that no phase is waiting, as during the first account request or after
    // a time-out; such bytes must not start it again.
    if (!m_phaseTimer->isActive())
        return;
    // Once the whole answer is in, the panel is no longer waited on: a long
    // decode on a busy machine must not be reported as a silent server.
    if (complete) {
        m_phaseTimer->stop();
        return;
    }
    // The time-out counts silence: a slow answer that keeps coming (a
    // 200,000-movie list on a modest line) must be allowed to finish.
    m_phaseTimer->start();
    // With nothing shown yet, 300,000 bytes pass the step of 262,144 and are shown; the next
    // update comes at 562,144 or more.
    if (received - m_bytesShown < kBytesShownStep)
        return;
    m_bytesShown = received;
    emit progressIndeterminate(tr("%1  ·  %2 received").arg(m_phaseRequest, human::formatBytes(received)));
}

// Builds the error handler shared by the requests. It carries the generation of its run, so an
// error from a client released by a newer opening is dropped without a message.
std::function<void(const std::exception &)> PlaylistSession::failureFor(quint64 generation)
{
    return [this, generation](const std::exception &error) {
        if (current(generation))
            failSync(requestFailureText(error), QString::fromUtf8(error.what()));
    };
}

// True means that the run has already been ended here and the caller must only return. A refused
// account is told apart from a broken answer, so the text can say which it was.
bool PlaylistSession::failedOnUnreadable(const QList<xtreamcodes::ParseWarning> &warnings)
{
    QString why;
    bool refused = false;
    Unreadable kind = Unreadable::NotJson;
    if (!unreadable(warnings, &why, &refused, &kind))
        return false;
    if (!refused) {
        failSync(unreadableText(kind), why);
        return true;
    }
    qCWarning(logger::lcAuth()).noquote() << u"sync refused name=\"%1\" reason=auth-0"_s.arg(m_playlist.name);
    endWithFailure(tr("The panel refused this playlist's account while syncing. The saved catalogue is kept."), why);
    return true;
}

// A well-formed empty list for a kind that holds items is what a suspended
// line or a restarting panel sends. The kind is emptied only when its
// category list came back empty too: a provider that really dropped it.
bool PlaylistSession::keptOnEmptyList(const char *request, int stored, const QString &message)
{
    // If the store held 5,000 items and 12 categories came in, an empty list is not believed and
    // the run ends, so later kinds are not asked for either. With no categories received, the run
    // goes on and the kind is emptied. This relies on the category phase of the same kind having
    // run just before.
    if (stored < 1 || m_categoriesReceived < 1)
        return false;
    qCWarning(logger::lcPlaylists()).noquote()
        << u"sync kept stored kind name=\"%1\" request=\"%2\" stored=%3 categories=%4 reason=empty-list"_s
               .arg(m_playlist.name, QLatin1String(request))
               .arg(stored)
               .arg(m_categoriesReceived);
    endWithFailure(message, u"%1: []"_s.arg(QLatin1String(request)));
    return true;
}

// The pause runs through the event loop, so a reset or a new opening can happen in between; the
// generation is therefore tested when the timer fires, not when it is set.
void PlaylistSession::scheduleNext(quint64 generation, Step next)
{
    QTimer::singleShot(m_timings.pauseMs, this, [this, generation, next] {
        if (current(generation))
            (this->*next)();
    });
}

// One category phase: request, check, convert, save, then the next step after a pause. Each return
// to this thread tests the generation again, because the run may have been replaced while the
// panel or the disk was working. An exception from the request reaches the handler at the end of
// the chain.
template <typename Request>
void PlaylistSession::runCategoriesPhase(const char *debugPhase, const QString &phaseTitle, const char *request,
                                         Request issue, const QString &typeKey, const QString &title, Step next)
{
    if (!m_client)
        return;
    const quint64 gen = beginPhase(debugPhase, phaseTitle, request);
    issue()
        .then(this,
              [this, gen, typeKey, title, next](const xtreamcodes::ApiResult<QList<xtreamcodes::Category>> &result) {
                  if (!current(gen))
                      return;
                  // The answer is in; what follows is local work that must not run into the
                  // panel's time-out.
                  m_phaseTimer->stop();
                  if (failedOnUnreadable(result.warnings))
                      return;
                  QList<storage::CategoryRow> rows;
                  for (const xtreamcodes::Category &category : result.value) {
                      // A category without a name is left out, and a missing id is stored as 0.
                      // The sort index counts the rows kept, so A, a nameless one and B give
                      // indexes 0 and 1 without a gap.
                      if (!category.categoryName || category.categoryName->isEmpty())
                          continue;
                      storage::CategoryRow row;
                      row.xtreamId = category.categoryId.value_or(0);
                      row.type = typeKey;
                      row.name = *category.categoryName;
                      row.sortIndex = int(rows.size());
                      rows.append(row);
                  }
                  if (rows.size() < result.value.size()) {
                      qCWarning(logger::lcPlaylists()).noquote()
                          << u"sync dropped type=categories received=%1 stored=%2 reason=missing-name"_s
                                 .arg(result.value.size())
                                 .arg(rows.size());
                  }
                  // Kept for the items phase of the same kind, where keptOnEmptyList() uses it to
                  // judge an empty list.
                  m_categoriesReceived = int(rows.size());
                  // Emitted before the write, because the rows are moved into it and their number
                  // is gone afterwards.
                  emit progressIndeterminate(tr("Saving %1 category(ies)", nullptr, int(rows.size())).arg(human::formatCount(rows.size())));
                  m_worker->replaceCategoriesForType(typeKey, std::move(rows))
                      .then(this, [this, gen, title, next](bool ok) {
                          if (!current(gen))
                              return;
                          if (ok) {
                              scheduleNext(gen, next);
                              return;
                          }
                          qCCritical(logger::lcDatabase()).noquote()
                              << u"category save failed type=\"%1\" name=\"%2\""_s.arg(title, m_playlist.name);
                          endWithFailure(tr("Couldn't save %1 categories to the cache.").arg(title));
                      });
              })
        .onFailed(this, failureFor(gen));
}

// One item phase for any kind. issue sends the request, keep and convert turn items into rows,
// write stores them, and the two member pointers select the part of the diff and the earlier count
// that belong to the kind. keep and convert run on a pool thread, so they must not touch the
// session; issue and write run on this one.
template <typename Item, typename Row, typename Request, typename Convert, typename Keep, typename Write>
void PlaylistSession::runItemsPhase(const char *debugPhase, const QString &phaseTitle, const char *request,
                                    Request issue, Keep keep, Convert convert, const char *droppedType,
                                    Write write, storage::SyncTypeDiff storage::SyncContentDiff::*part,
                                    const char *failLog, const QString &failText,
                                    int storage::PlaylistDb::ContentCountsByType::*stored,
                                    const QString &emptyText, Step next)
{
    if (!m_client)
        return;
    const quint64 gen = beginPhase(debugPhase, phaseTitle, request);
    issue()
        .then(this,
              [=, this](const xtreamcodes::ApiResult<QList<Item>> &result) {
                  if (!current(gen))
                      return;
                  m_phaseTimer->stop();
                  if (failedOnUnreadable(result.warnings))
                      return;
                  // Comes after the test for an unreadable answer, since that also arrives as an
                  // empty list and needs its own text.
                  if (result.value.isEmpty() && keptOnEmptyList(request, m_countsBefore.*stored, emptyText))
                      return;
                  // Hundreds of thousands of records are converted, and the
                  // panel's copies freed (the task holds the last reference
                  // once this continuation returns), on the pool.
                  const qsizetype received = result.value.size();
                  // The closure must be mutable: it empties its own list after the loop, before
                  // the rows travel back.
                  QtConcurrent::run([items = result.value, keep, convert]() mutable {
                      QList<Row> rows;
                      rows.reserve(items.size());
                      for (const Item &item : std::as_const(items)) {
                          if (keep(item))
                              rows.append(convert(item));
                      }
                      items = QList<Item>();
                      return rows;
                  }).then(this, [=, this](QList<Row> rows) {
                      if (!current(gen))
                          return;
                      // Items are lost between the two counts only through keep(), so 1,000
                      // received and 990 stored means that 10 came without an id.
                      if (rows.size() < received) {
                          qCWarning(logger::lcPlaylists()).noquote()
                              << u"sync dropped type=%1 received=%2 stored=%3 reason=missing-id"_s
                                     .arg(QLatin1String(droppedType))
                                     .arg(received)
                                     .arg(rows.size());
                      }
                      emit progressDeterminate(0, int(rows.size()), tr("0 / %1  ·  0%").arg(human::formatCount(rows.size())));
                      write(std::move(rows)).then(this, [=, this](const storage::SyncWriteResult &written) {
                          if (!current(gen))
                              return;
                          // Only a successful write enters the diff and moves the run on. A
                          // failure ends the run, and the kinds written earlier stay as they are.
                          if (written.ok) {
                              appendDiff(m_diff.*part, written.diff);
                              scheduleNext(gen, next);
                              return;
                          }
                          // failLog is a pattern whose %1 is filled with the playlist's name.
                          qCCritical(logger::lcDatabase()).noquote()
                              << QString::fromLatin1(failLog).arg(m_playlist.name);
                          endWithFailure(written.diskFull ? diskFullText() : failText);
                      });
                  });
              })
        .onFailed(this, failureFor(gen));
}

// First link of the chain. The key live is what the rows are stored under, while the translated
// title serves the messages and the log.
void PlaylistSession::syncLiveCategories()
{
    runCategoriesPhase(
        "live-categories", tr("Loading Live TV"), "GET get_live_categories",
        [this] { return m_client->liveStreamCategories(); }, u"live"_s, tr("Live TV"),
        &PlaylistSession::syncLiveItems);
}

// An item without a streamId is dropped, since streamUrlFor() needs an id to build an address.
void PlaylistSession::syncLiveItems()
{
    runItemsPhase<xtreamcodes::LiveStreamItem, storage::LiveStreamRow>(
        "live-items", tr("Loading channels"), "GET get_live_streams",
        [this] { return m_client->liveStreamItems(); },
        [](const xtreamcodes::LiveStreamItem &item) { return item.streamId.has_value(); },
        [](const xtreamcodes::LiveStreamItem &item) { return storage::toLiveStreamRow(item); }, "live",
        [this](QList<storage::LiveStreamRow> rows) { return m_worker->insertLiveStreams(std::move(rows)); },
        &storage::SyncContentDiff::live, "live save failed name=\"%1\"",
        tr("Couldn't save Live TV channels to the cache. The cache file may be locked."),
        &storage::PlaylistDb::ContentCountsByType::live, tr("The panel sent no channels; the saved ones are kept."),
        &PlaylistSession::syncVodCategories);
}

// Runs after the live items, as its count replaces the one that their empty-list test relies on.
void PlaylistSession::syncVodCategories()
{
    runCategoriesPhase(
        "vod-categories", tr("Loading Movies"), "GET get_vod_categories",
        [this] { return m_client->vodCategories(); }, u"vod"_s, tr("Movies"), &PlaylistSession::syncVodItems);
}

void PlaylistSession::syncVodItems()
{
    runItemsPhase<xtreamcodes::VodItem, storage::VodStreamRow>(
        "vod-items", tr("Loading movies"), "GET get_vod_streams", [this] { return m_client->vodItems(); },
        [](const xtreamcodes::VodItem &item) { return item.streamId.has_value(); },
        [](const xtreamcodes::VodItem &item) { return storage::toVodStreamRow(item); }, "vod",
        [this](QList<storage::VodStreamRow> rows) { return m_worker->insertVodStreams(std::move(rows)); },
        &storage::SyncContentDiff::movies, "movies save failed name=\"%1\"",
        tr("Couldn't save Movies to the cache. The cache file may be locked."),
        &storage::PlaylistDb::ContentCountsByType::movies, tr("The panel sent no movies; the saved ones are kept."),
        &PlaylistSession::syncSeriesCategories);
}

// Must come after the movie items and before syncSeriesItems(), whose empty-list test relies on
// the count received here.
void PlaylistSession::syncSeriesCategories()
{
    runCategoriesPhase(
        "series-categories", tr("Loading Series"), "GET get_series_categories",
        [this] { return m_client->seriesCategories(); }, u"series"_s, tr("Series"),
        &PlaylistSession::syncSeriesItems);
}

// Series are identified by seriesId, not streamId. The chain stores the series themselves and asks
// for no episodes.
void PlaylistSession::syncSeriesItems()
{
    runItemsPhase<xtreamcodes::SeriesItem, storage::SeriesRow>(
        "series-items", tr("Loading series"), "GET get_series", [this] { return m_client->seriesItems(); },
        [](const xtreamcodes::SeriesItem &item) { return item.seriesId.has_value(); },
        [](const xtreamcodes::SeriesItem &item) { return storage::toSeriesRow(item); }, "series",
        [this](QList<storage::SeriesRow> rows) { return m_worker->insertSeries(std::move(rows)); },
        &storage::SyncContentDiff::series, "series save failed name=\"%1\"",
        tr("Couldn't save Series to the cache. The cache file may be locked."),
        &storage::PlaylistDb::ContentCountsByType::series, tr("The panel sent no series; the saved ones are kept."),
        &PlaylistSession::syncFinish);
}

// Reached with no request open and the phase timer stopped; the work that remains is local.
void PlaylistSession::syncFinish()
{
    qCDebug(logger::lcPlaylists()).noquote() << u"sync finishing name=\"%1\""_s.arg(m_playlist.name);
    emit phaseTitleChanged(tr("Finishing up"));
    emit progressIndeterminate(tr("Saving to local cache"));
    finishWithSummary(m_generation);
}

// Shared end of the panel and the M3U route. The sync is marked before the worker's connection is
// released, and the summary comes last, so it reads the store after the worker has finished with
// it.
void PlaylistSession::finishWithSummary(quint64 generation)
{
    m_worker->markFullSync().then(this, [this, generation](bool) {
        if (!current(generation))
            return;
        m_worker->releaseConnection().then(this, [this, generation](bool) {
            if (current(generation))
                emitSyncSummary();
        });
    });
}

// A silent update ends with its own signal and without finished(): the guide and the browsing were
// already started from the saved catalogue in decideLoad(). A visible one starts the guide now,
// then compares the store with the counts taken at the opening.
void PlaylistSession::emitSyncSummary()
{
    const QString &name = m_playlist.name;
    if (m_silentSync) {
        m_silentSync = false;
        qCInfo(logger::lcPlaylists()).noquote()
            << u"silent sync complete name=\"%1\" changes=%2"_s.arg(name).arg(m_diff.totalChanges());
        emit silentSyncFinished(m_diff);
        return;
    }
    m_guide->start();
    // Without an open store there are no counts to compare, so browsing is announced without a
    // summary.
    if (!m_store->isOpen()) {
        emit readyToBrowse();
        return;
    }
    const storage::PlaylistDb::ContentCountsByType after = m_store->contentCounts();
    // The clock is invalid when nothing has started it since openStore(); the duration is then 0.
    // The signal carries milliseconds, the log whole seconds: 12,900 ms is logged as 12s.
    const qint64 elapsed = m_syncClock.isValid() ? m_syncClock.elapsed() : 0;
    if (m_isXtreamKind) {
        qCInfo(logger::lcPlaylists()).noquote()
            << u"sync summary name=\"%1\" live=%2 movies=%3 series=%4 changes=%5 elapsed=%6s"_s.arg(name)
                   .arg(after.live)
                   .arg(after.movies)
                   .arg(after.series)
                   .arg(m_diff.totalChanges())
                   .arg(elapsed / 1000);
    } else {
        qCInfo(logger::lcPlaylists()).noquote()
            << u"sync summary name=\"%1\" entries=%2 changes=%3 elapsed=%4s"_s.arg(name)
                   .arg(after.m3uChannels)
                   .arg(m_diff.totalChanges())
                   .arg(elapsed / 1000);
    }
    emit finished(m_countsBefore, after, m_diff, elapsed, m_isXtreamKind, name);
}

// For failures that have a technical side: the sentence is for the person, the technical text goes
// to the log and along with the signal. The timer stops here because a failed request did not
// reach the line that stops it on success.
void PlaylistSession::failSync(const QString &text, const QString &technical)
{
    qCWarning(logger::lcPlaylists()).noquote()
        << u"sync failed name=\"%1\" error=%2"_s.arg(m_playlist.name, technical);
    m_phaseTimer->stop();
    endWithFailure(text, technical);
}

QString PlaylistSession::diskFullText()
{
    return tr("The disk is full, so the catalogue could not be saved. Free some space and try again.");
}

void PlaylistSession::endWithFailure(const QString &text, const QString &technical)
{
    // A failed update leaves the stored catalogue whole (a kind is replaced
    // only by a complete answer): a playlist that holds one opens on it, with
    // the failure told over it. A silent sync already shows it.
    const qint64 savedAt = !m_silentSync && m_store->isOpen() && m_store->totalContentCount() >= 1
                               ? m_store->lastFullSyncAt()
                               : 0;
    // Below 1 covers a silent update, a closed store, an empty one and one without a finished
    // sync. None of them calls for opening the saved catalogue here, so the plain failure is sent.
    if (savedAt < 1) {
        emit failed(text, technical);
        return;
    }
    m_phaseTimer->stop();
    qCWarning(logger::lcPlaylists()).noquote()
        << u"update failed serving saved catalogue name=\"%1\" savedAt=%2"_s.arg(m_playlist.name).arg(savedAt);
    // Browsing is announced before the failure, so the message lands on a catalogue that is
    // already open.
    m_guide->start();
    emit readyToBrowse();
    emit updateFailed(text, technical, savedAt);
}

void PlaylistSession::onPhaseTimeout()
{
    qCWarning(logger::lcPlaylists()).noquote() << u"sync phase timed out name=\"%1\""_s.arg(m_playlist.name);
    // The run ends here: a late answer must not write or start the next phase
    // behind the error pane, or beside the run a retry starts.
    ++m_generation;
    endWithFailure(tr("The server didn't respond within 30 seconds. Check your connection or try again."));
}

// --- M3U download and import ----------------------------------------------

void PlaylistSession::downloadM3u()
{
    QUrl url(m_playlist.url.trimmed());
    // A panel address is turned into its M3U form: player_api.php?username=u&password=p becomes
    // get.php with type=m3u_plus and output=ts added. Parameters already filled in are kept, and
    // an address without a user name is used as it stands.
    if (!xtreamcodes::parsePlaylistAddress(m_playlist.url).username.isEmpty()) {
        QUrlQuery query(url);
        const QString path = url.path(QUrl::FullyDecoded);
        if (path.contains("player_api.php"_L1)) {
            QString replaced = path;
            replaced.replace("player_api.php"_L1, "get.php"_L1);
            url.setPath(replaced);
        }
        if (query.queryItemValue(u"type"_s).isEmpty())
            query.addQueryItem(u"type"_s, u"m3u_plus"_s);
        if (query.queryItemValue(u"output"_s).isEmpty())
            query.addQueryItem(u"output"_s, u"ts"_s);
        // The query object is a copy, so the additions count only after they are set back.
        url.setQuery(query);
    }
    qCInfo(logger::lcPlaylists()).noquote() << u"m3u downloading name=\"%1\""_s.arg(m_playlist.name);
    emit phaseTitleChanged(tr("Downloading playlist"));
    emit progressIndeterminate();
    m_syncClock.start();

    QNetworkReply *reply = net::HttpClient::instance()->get(url, net::HttpClient::apiConfig(m_playlist.publicId));
    m_m3uReply = reply;
    // Bounded, so each turn takes a small piece: with no bound the network
    // thread buffers tens of megabytes while the GUI thread is busy, and one
    // readAll() then copies them all in a single turn.
    reply->setReadBufferSize(kM3uReadBufferBytes);
    const quint64 gen = m_generation;
    // Shared by the handler for arriving data and the one for the end, since the pieces must
    // outlive this function.
    auto pieces = std::make_shared<QList<QByteArray>>();
    connect(reply, &QNetworkReply::readyRead, this, [reply, pieces] {
        if (!reply->property("orvantoTooLarge").toBool())
            pieces->append(reply->readAll());
    });
    connect(reply, &QNetworkReply::downloadProgress, this, [this, reply](qint64 received, qint64 total) {
        // Both numbers are tested: a size announced by the server ends the transfer at the first
        // report, and the bytes received catch a body whose size was not announced.
        if (received > kMaxM3uBytes || total > kMaxM3uBytes) {
            // Ends the transfer; finished() reports it as a failure.
            reply->setProperty("orvantoTooLarge", true);
            reply->abort();
            return;
        }
        // An unknown total is reported as -1, which leaves no percentage to show.
        if (total < 1) {
            emit progressIndeterminate(human::formatBytes(received));
            return;
        }
        // The bar counts in units of 1,024 bytes: 1 MiB of 4 MiB is sent as 1024 of 4096, with 25%
        // in the text.
        const int percent = int(std::lround(double(received) * 100.0 / double(total)));
        emit progressDeterminate(int(received / 1024), int(total / 1024),
                                 tr("%1 / %2  ·  %3%")
                                     .arg(human::formatBytes(received), human::formatBytes(total))
                                     .arg(percent));
    });
    // The list is moved out of the shared holder, so the pieces are not copied.
    connect(reply, &QNetworkReply::finished, this,
            [this, reply, gen, pieces] { onM3uDownloadFinished(reply, std::move(*pieces), gen); });
}

void PlaylistSession::onM3uDownloadFinished(QNetworkReply *reply, QList<QByteArray> pieces, quint64 generation)
{
    // A reply that has been replaced must not clear the pointer to its successor.
    if (reply == m_m3uReply)
        m_m3uReply = nullptr;
    reply->deleteLater();
    if (!current(generation)) {
        qCDebug(logger::lcPlaylists()).noquote() << "m3u download finished ignoring reason=stale-generation";
        return;
    }
    // Tested before the general error, because the abort also sets an error on the reply and would
    // be told as a cancelled download.
    if (reply->property("orvantoTooLarge").toBool()) {
        qCWarning(logger::lcNetwork()).noquote()
            << u"m3u download failed reason=too-large name=\"%1\" limit=%2"_s.arg(m_playlist.name).arg(kMaxM3uBytes);
        endWithFailure(tr("The playlist is larger than %1 and was not imported.").arg(human::formatBytes(kMaxM3uBytes)));
        return;
    }
    if (reply->error() != QNetworkReply::NoError) {
        const QString message = human::networkErrorText(reply);
        QString detail = reply->errorString();
        // Qt puts the address before the first " - ", so the text after it is kept: an error that
        // ends in " - server replied: Not Found" becomes "server replied: Not Found". When there
        // is an HTTP status, the detail is replaced by, for example, HTTP 404 Not Found.
        const qsizetype dash = detail.indexOf(" - "_L1);
        if (dash >= 1)
            detail = detail.mid(dash + 3).trimmed();
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (status.isValid()) {
            const QString phrase = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
            detail = phrase.isEmpty() ? u"HTTP %1"_s.arg(status.toInt())
                                      : u"HTTP %1 %2"_s.arg(status.toInt()).arg(phrase);
        }
        // Qt's error text quotes the address, credentials included.
        qCWarning(logger::lcNetwork()).noquote()
            << u"m3u download failed reason=\"%1\" detail=\"%2\""_s.arg(message, logger::redactText(detail));
        endWithFailure(message, human::redactCredentials(detail));
        return;
    }
    // Takes what arrived after the last readyRead; without it the end of the list could be lost.
    if (reply->bytesAvailable() > 0)
        pieces.append(reply->readAll());
    // Counted over the pieces, so an empty download is caught without joining them on this thread.
    qint64 size = 0;
    for (const QByteArray &piece : std::as_const(pieces))
        size += piece.size();
    if (size == 0) {
        qCWarning(logger::lcNetwork()).noquote()
            << u"m3u download failed reason=empty-response name=\"%1\""_s.arg(m_playlist.name);
        endWithFailure(tr("The server returned an empty playlist."));
        return;
    }
    qCInfo(logger::lcPlaylists()).noquote()
        << u"m3u downloaded size=%1 name=\"%2\""_s.arg(human::formatBytes(size), m_playlist.name);
    QTimer::singleShot(m_timings.pauseMs, this, [this, pieces = std::move(pieces), size, generation] {
        if (current(generation))
            parseM3uBody(pieces, size, generation);
    });
}

// Hands the body to the pool and returns. Joining, decoding and parsing happen there, and the
// watcher brings the result back to this thread. The worker gets its file here, ahead of the
// import that follows in onM3uParsed().
void PlaylistSession::parseM3uBody(const QList<QByteArray> &pieces, qint64 size, quint64 generation)
{
    emit phaseTitleChanged(tr("Parsing playlist"));
    m_parseSize = size;
    m_parseClock.start();
    emit progressIndeterminate(tr("Parsing %1  ·  0.0s").arg(human::formatBytes(size)));
    emit parseStarted(size);
    m_worker->attach(m_store->filePath());

    auto *watcher = new QFutureWatcher<playlist::Playlist>(this);
    connect(watcher, &QFutureWatcherBase::finished, this,
            [this, watcher, generation] { onM3uParsed(watcher, generation); });
    // The pieces are captured by value, which shares their data, so the task does not depend on
    // the caller's list.
    watcher->setFuture(QtConcurrent::run([pieces] { return playlist::parse(QString::fromUtf8(joinPieces(pieces))); }));
}

// A few lines tell what went wrong; a playlist of thousands of broken
// entries must not flood the log, the count says the rest.
void PlaylistSession::logParseWarnings(const playlist::Playlist &parsed) const
{
    if (parsed.warnings.isEmpty())
        return;
    // At most three texts are logged: 4,000 warnings give three lines and a fourth with count=4000
    // logged=3.
    const qsizetype shown = std::min<qsizetype>(parsed.warnings.size(), kLoggedParseWarnings);
    for (qsizetype i = 0; i < shown; ++i)
        qCWarning(logger::lcPlaylists()).noquote()
            << u"m3u parse warning name=\"%1\" text=\"%2\""_s.arg(m_playlist.name, parsed.warnings.at(i));
    qCWarning(logger::lcPlaylists()).noquote()
        << u"m3u parse warnings count=%1 logged=%2 skippedEntries=%3 name=\"%4\""_s
               .arg(parsed.warnings.size())
               .arg(shown)
               .arg(parsed.skippedEntries)
               .arg(m_playlist.name);
}

void PlaylistSession::onM3uParsed(QFutureWatcher<playlist::Playlist> *watcher, quint64 generation)
{
    // A task that ended without a result has nothing for result() to return, so the count is asked
    // first and an empty playlist stands in for it.
    playlist::Playlist parsed = watcher->future().resultCount() > 0 ? watcher->result() : playlist::Playlist();
    watcher->deleteLater();
    if (!current(generation))
        return;
    emit parseFinished();
    const QString &name = m_playlist.name;
    // A playlist that did not parse and one without entries end apart: the first uses the parser's
    // own error when it gives one, the second says that the download itself worked.
    if (!parsed.ok) {
        qCCritical(logger::lcPlaylists()).noquote() << u"m3u parse failed reason=\"%1\" name=\"%2\""_s.arg(
            parsed.error.isEmpty() ? u"invalid playlist"_s : parsed.error, name);
        endWithFailure(parsed.error.isEmpty() ? tr("This URL does not appear to be a valid M3U playlist.")
                                           : parsed.error);
        return;
    }
    logParseWarnings(parsed);
    if (parsed.entries.isEmpty()) {
        qCWarning(logger::lcPlaylists()).noquote() << u"m3u parse produced no entries name=\"%1\""_s.arg(name);
        endWithFailure(tr("Playlist downloaded but contains no entries."));
        return;
    }
    // Set here because the import sees only the entries that were kept; the count travels with the
    // diff to the signal that ends the run.
    m_diff.skippedEntries = parsed.skippedEntries;
    // Behind a shared pointer so the timer's closure can be copied without the entries, and so the
    // list can be moved out of a closure that is not mutable.
    auto entries = std::make_shared<QList<playlist::Channel>>(std::move(parsed.entries));
    QTimer::singleShot(m_timings.pauseMs, this, [this, entries, generation] {
        if (!current(generation))
            return;
        m_worker->importM3uPlaylist(std::move(*entries))
            .then(this, [this, generation](const storage::M3uImportResult &result) {
                if (!current(generation))
                    return;
                if (!result.ok) {
                    qCCritical(logger::lcDatabase()).noquote()
                        << u"m3u import failed name=\"%1\""_s.arg(m_playlist.name);
                    endWithFailure(result.diskFull
                                       ? diskFullText()
                                       : tr("Couldn't import the playlist. The cache file may be locked or the disk "
                                            "may be full."));
                    return;
                }
                // One import answers for the whole list, so channels and categories enter the diff
                // together, where the panel route adds one kind per phase.
                appendDiff(m_diff.channels, result.channels);
                appendDiff(m_diff.categories, result.categories);
                QTimer::singleShot(m_timings.pauseMs, this, [this, generation] {
                    if (!current(generation))
                        return;
                    emit phaseTitleChanged(tr("Finishing up"));
                    emit progressIndeterminate(tr("Saving to local cache"));
                    // From here the M3U route follows the panel route: mark the sync, release the
                    // connection, send the summary.
                    finishWithSummary(generation);
                });
            });
    });
}

} // namespace app
