#pragma once

// Loads one playlist for the playlist page and keeps what serves it while it
// is open: the GUI-thread store, the writer thread and the guide manager.
// The page re-uses one session for every playlist: reset(),
// setPrevalidatedSession(), open(); "Try again" calls open() again.
//
// Contract:
// - GUI thread only. Every asynchronous step (panel requests, writer tasks,
//   the M3U download and parse, the pauses between steps) carries the
//   generation it started with; open(), reset() and a phase time-out raise
//   it, so a late step of an ended or earlier run does nothing. Two
//   synchronisations therefore never run at once.
// - Every failure ends the load with failed(message, technical): message is
//   for a person, technical may hold a reply's error text; neither holds
//   credentials. A failed update of a playlist that holds a complete
//   catalogue ends instead with readyToBrowse and updateFailed: the stored
//   catalogue is always reachable.
// - A panel answer that could not be read as a list (not JSON, an HTML page,
//   a cut-off body, an object) fails its phase; it never empties a stored
//   kind. Only a well-formed empty list does, and only when the kind's
//   category list came back empty too.
// - reset() never waits for the writer: its release of the file is queued
//   behind the task it may still be running (a large rewrite takes seconds),
//   and a following open() queues behind that; the store's user writer lets
//   go the same way, after the user's writes still queued. A caller about to
//   delete or rewrite the file itself calls waitForFileReleased() first.

#include "account/apiclient.h"
#include "storage/playlistdb.h"
#include "storage/syncdiff.h"
#include "xtreamcodes/client.h"
#include "xtreamcodes/records.h"

#include <QElapsedTimer>
#include <QFuture>
#include <QObject>
#include <QNetworkReply>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <exception>
#include <functional>
#include <memory>

class QTimer;
template <typename T>
class QFutureWatcher;

namespace guide {
class EpgManager;
}
namespace playlist {
struct Playlist;
}
namespace storage {
class SyncWorker;
}

namespace app {

class PlaylistSession : public QObject {
    Q_OBJECT
public:
    // Durations of the load, in milliseconds. Tests shorten them.
    struct Timings {
        int phaseTimeoutMs = 30000;     // silence allowed in each panel request
        int pauseMs = 800;              // between phases and M3U steps
        int prevalidatedMaxAgeMs = 30000; // the dashboard's answer is reused while younger
        int importPauseMs = 800;        // the writer's pacing of the M3U import steps
        int userWritesWaitMs = 500;     // longest wait for the user's writes before a cache or settings delete
    };

    explicit PlaylistSession(ApiClient *api, QObject *parent = nullptr);
    ~PlaylistSession() override;
    PlaylistSession(const PlaylistSession &) = delete;
    PlaylistSession &operator=(const PlaylistSession &) = delete;

    void open(const ApiClient::Playlist &playlist, bool apiSupport);
    void reset();
    // Blocks until the writers (the sync's and the user's) have closed the
    // file reset() let go of. The user's writes are waited for at most
    // Timings::userWritesWaitMs (another connection's long write may hold
    // them for minutes): false when some still wait. They land later, in
    // order; a settings delete through clearSettingsAfterWrites() follows them.
    bool waitForFileReleased();
    void setPrevalidatedSession(const xtreamcodes::GeneralInformation &info);

    // The kind picks the panel's address form: movie, series episode, else live. Empty: nothing to play.
    [[nodiscard]] QString streamUrlFor(const storage::ContentRow &row, storage::MediaKind kind) const;
    // The playlist's libVLC media options (":key=value").
    [[nodiscard]] QStringList mediaOptions() const;
    // The options to play one row with: the playlist's, with an M3U entry's
    // own allowed options (user agent, referrer, caching) laid over them.
    [[nodiscard]] QStringList mediaOptionsFor(const storage::ContentRow &row) const;

    // Called by the main window for a playlist that is not open (or released).
    static bool clearCache(int playlistId, const QString &publicId, bool keepEpg);
    // "Reload cache": the next opening runs a full synchronisation while the
    // stored catalogue stays; each kind is replaced only by a complete answer.
    static bool markForReload(int playlistId, const QString &publicId);
    // True when the playlist has a catalogue on disk.
    [[nodiscard]] static bool hasSavedCatalogue(int playlistId, const QString &publicId);
    // The next open() of that playlist serves its stored catalogue as offline
    // mode does, asking the panel nothing (a failed account check's choice).
    static void openSavedCopyNext(const QString &publicId);
    static bool clearSettings(int playlistId, const QString &publicId);
    // markForReload() through this session's store's user writer, so the
    // window never waits for another connection's long write: done(ok) once
    // the mark is stored (or refused), on this thread, unless receiver is gone.
    void requestReload(int playlistId, const QString &publicId, QObject *receiver, std::function<void(bool)> done);
    // clearSettings() through this session's store's user writer, behind
    // the user's writes to that playlist's file still queued there, so none
    // of them outlives it and none asked after it is lost; never waiting
    // here. done(ok) as for requestReload().
    void clearSettingsAfterWrites(int playlistId, const QString &publicId, QObject *receiver,
                                  std::function<void(bool)> done);

    [[nodiscard]] ApiClient *api() const { return m_api; }
    [[nodiscard]] storage::PlaylistDb *store() const { return m_store; }
    [[nodiscard]] guide::EpgManager *guideManager() const { return m_guide; }
    [[nodiscard]] xtreamcodes::Client *client() const { return m_client; }
    [[nodiscard]] const ApiClient::Playlist &playlist() const { return m_playlist; }
    [[nodiscard]] bool apiSupport() const { return m_apiSupport; }
    [[nodiscard]] bool isXtreamKind() const { return m_isXtreamKind; }
    [[nodiscard]] bool isSilentSyncRunning() const { return m_silentSync; }
    [[nodiscard]] const QElapsedTimer &parseClock() const { return m_parseClock; }
    [[nodiscard]] qint64 parseSize() const { return m_parseSize; }
    // The panel's account and server information of the current load.
    [[nodiscard]] xtreamcodes::GeneralInformation generalInformation() const { return {m_userInfo, m_serverInfo}; }

    void setTimings(const Timings &timings);
    [[nodiscard]] const Timings &timings() const { return m_timings; }

signals:
    void loadStarted();
    void phaseTitleChanged(const QString &title);
    void progressIndeterminate(const QString &subtitle = QString());
    void progressDeterminate(int current, int total, const QString &subtitle);
    void parseStarted(qlonglong bytes);
    void parseFinished();
    void readyToBrowse();
    void syncStarting();
    void finished(const storage::PlaylistDb::ContentCountsByType &before,
                  const storage::PlaylistDb::ContentCountsByType &after,
                  const storage::SyncContentDiff &diff, qlonglong elapsedMs, bool isXtreamKind,
                  const QString &playlistName);
    void failed(const QString &message, const QString &technical = QString());
    // An update failed over a complete stored catalogue: readyToBrowse came
    // just before, and the page serves that catalogue. savedAtMs: when its
    // last synchronisation finished (epoch milliseconds).
    void updateFailed(const QString &message, const QString &technical, qlonglong savedAtMs);
    void silentSyncStarted();
    void silentSyncFinished(const storage::SyncContentDiff &diff);
    void syncProgress(const QString &phase, int current, int total);
    void workerPhaseChanged(const QString &title);
    void epgChanged(bool changed);

private:
    using Step = void (PlaylistSession::*)();

    // The rest of open() once the playlist's file exists; created false when
    // making it failed.
    void openStore(const QString &kind, bool created);
    void startXtreamLoad();
    void startM3uLoad();
    // Offline, fresh, silent or full; true when a download or sync must follow.
    bool decideLoad(bool xtream);
    void onAuthenticated(bool ok);

    void beginXtreamSync();
    void syncLiveCategories();
    void syncLiveItems();
    void syncVodCategories();
    void syncVodItems();
    void syncSeriesCategories();
    void syncSeriesItems();
    template <typename Request>
    void runCategoriesPhase(const char *debugPhase, const QString &phaseTitle, const char *request,
                            Request issue, const QString &typeKey, const QString &title, Step next);
    template <typename Item, typename Row, typename Request, typename Convert, typename Keep, typename Write>
    void runItemsPhase(const char *debugPhase, const QString &phaseTitle, const char *request,
                       Request issue, Keep keep, Convert convert, const char *droppedType, Write write,
                       storage::SyncTypeDiff storage::SyncContentDiff::*part, const char *failLog,
                       const QString &failText, int storage::PlaylistDb::ContentCountsByType::*stored,
                       const QString &emptyText, Step next);
    // Fails the run on an answer that is no list; true when it did.
    bool failedOnUnreadable(const QList<xtreamcodes::ParseWarning> &warnings);
    // Fails the run on an empty list that would empty a stored kind; true when it did.
    bool keptOnEmptyList(const char *request, int stored, const QString &message);
    // Logs, titles and guards a panel request; answers its generation.
    quint64 beginPhase(const char *debugPhase, const QString &phaseTitle, const char *request);
    // The failure continuation of a panel request of that generation.
    std::function<void(const std::exception &)> failureFor(quint64 generation);
    void scheduleNext(quint64 generation, Step next);
    void syncFinish();
    void finishWithSummary(quint64 generation);
    void emitSyncSummary();
    // text: for a person; technical: the reply's or reader's own words.
    void failSync(const QString &text, const QString &technical);
    // Every failure after the decision to synchronise: the error page only
    // for a playlist with nothing stored, else updateFailed over the catalogue.
    void endWithFailure(const QString &text, const QString &technical = QString());
    // A write the store refused for want of room.
    [[nodiscard]] static QString diskFullText();
    void onPhaseTimeout();
    void onBodyProgress(qint64 received, bool complete);
    [[nodiscard]] bool current(quint64 generation) const { return generation == m_generation; }

    void downloadM3u();
    void onM3uDownloadFinished(QNetworkReply *reply, QList<QByteArray> pieces, quint64 generation);
    // pieces: the body as it arrived, joined on the pool; size: their bytes.
    void parseM3uBody(const QList<QByteArray> &pieces, qint64 size, quint64 generation);
    void onM3uParsed(QFutureWatcher<playlist::Playlist> *watcher, quint64 generation);
    void logParseWarnings(const playlist::Playlist &parsed) const;

    void releaseClient();
    void abortM3uReply();
    [[nodiscard]] QString nameForLog() const;

    ApiClient *m_api = nullptr;
    storage::PlaylistDb *m_store = nullptr;
    std::unique_ptr<storage::SyncWorker> m_worker;
    QFuture<bool> m_fileReleased; // the writer's release queued by the last reset()
    guide::EpgManager *m_guide = nullptr;
    QPointer<xtreamcodes::Client> m_client;
    QPointer<QNetworkReply> m_m3uReply;
    quint64 m_generation = 0;
    ApiClient::Playlist m_playlist;
    bool m_apiSupport = true;
    bool m_isXtreamKind = false;
    bool m_silentSync = false;
    bool m_savedCopyOnly = false; // this opening serves the stored catalogue
    xtreamcodes::UserInfo m_userInfo;
    xtreamcodes::ServerInfo m_serverInfo;
    qint64 m_serverInfoAtMs = 0;
    storage::PlaylistDb::ContentCountsByType m_countsBefore;
    storage::SyncContentDiff m_diff;
    int m_categoriesReceived = 0; // of the kind being synchronised
    QElapsedTimer m_syncClock;
    QElapsedTimer m_parseClock;
    qint64 m_parseSize = 0;
    QTimer *m_phaseTimer = nullptr; // restarted by every arrival of bytes
    QString m_phaseRequest;
    qint64 m_bytesShown = 0;
    Timings m_timings;
};

} // namespace app
