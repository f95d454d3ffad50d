#pragma once

#include "account/apiclient.h"
#include "guide/onair.h"
#include "guide/timeconv.h"
#include "settings/playlistsettings.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class QThread;
class QTimer;

namespace guide {

class EpgWorker;

// Keeps one playlist's XMLTV guide current. Lives on the GUI thread and runs
// at most one EpgWorker on its own thread "EpgWorker": a first check 20 s
// after start, then one every 60 s; manual refresh and cancel for the
// settings screen; settings reloads start, stop or recycle the worker.
// Worker signals are republished here, on the GUI thread.
//
// It also keeps the programmes around now (OnAirTable), renewed after each
// replacement and before the window runs out, so the channel list's
// "on air" read needs no query.
class EpgManager : public QObject {
    Q_OBJECT
public:
    enum class SourceKind : int { None = 0, Internal = 1, External = 2 };

    static constexpr int kFirstValidationMs = 20000;
    static constexpr int kPeriodicCheckMs = 60000;
    // Minutes a failed guide waits before the periodic check fetches it
    // again, by failures in a row; the last one repeats. A success or a
    // change of source starts the row again; a manual refresh is never held.
    static constexpr int kRetryDelayMinutes[] = {1, 5, 15, 60};

    explicit EpgManager(QObject *parent = nullptr);
    ~EpgManager() override;
    EpgManager(const EpgManager &) = delete;
    EpgManager &operator=(const EpgManager &) = delete;

    void attach(const ApiClient::Playlist &playlist, const QString &dbPath);
    // Writes the guide settings a first attach of the playlist would write,
    // so that attach only reads them. Any thread: it touches no manager.
    static void seedSettings(const ApiClient::Playlist &playlist);
    void start();
    // While offline nothing is fetched, by schedule or by hand; the worker
    // still keeps the on-air table from the stored guide.
    void setOffline(bool offline) { m_offline = offline; }
    [[nodiscard]] bool isOffline() const { return m_offline; }
    void detach();
    void refreshNow();
    void cancel();
    void reloadSettings();

    [[nodiscard]] bool hasSource() const { return !sourceUrl().isEmpty(); }
    [[nodiscard]] QString internalSourceUrl() const;
    [[nodiscard]] QString sourceUrl() const;
    [[nodiscard]] SourceKind sourceKind() const;
    [[nodiscard]] QString sourceSignature() const;

    [[nodiscard]] const iptv::playlist_settings::EpgSettings &settings() const { return m_settings; }
    // Shift and zone of the attached playlist's guide times, as last loaded.
    [[nodiscard]] GuideZone zone() const { return {m_settings.shiftHours, m_settings.tzOffsetMinutes}; }
    [[nodiscard]] bool isInFlight() const { return m_inFlight; }
    [[nodiscard]] bool isAttached() const { return m_attached; }
    [[nodiscard]] bool isWorkerRunning() const;

    // Every channel's programme on air, answered from the kept table: the
    // same rows as storage::PlaylistDb::currentProgrammesForAllChannels. No
    // value while the table does not cover nowUtc (ask the store then).
    [[nodiscard]] std::optional<QHash<QString, storage::EpgProgrammeRow>> currentProgrammesForAllChannels(
        qint64 nowUtc) const;
    // One channel's now and next from the kept table, the same as the
    // store's currentProgrammeFor and nextProgrammeFor; no value while the
    // table does not cover nowUtc.
    [[nodiscard]] std::optional<NowNext> nowNextFor(const QString &channelId, qint64 nowUtc) const;
    [[nodiscard]] const OnAirTable &onAirTable() const { return m_onAir; }

    // Failed fetches in a row since the last success or source change.
    [[nodiscard]] int failuresInRow() const { return m_failuresInRow; }
    // Seconds until the periodic check may fetch a failed guide again; 0
    // when no failure holds it back.
    [[nodiscard]] qint64 retryInSecs() const;

    // Tests shorten the schedule and the worker's size limits, and pin the
    // clock the retry delays are measured on (ms since the epoch).
    void setTimings(int firstValidationMs, int periodicCheckMs);
    void setClock(std::function<qint64()> nowMs) { m_clock = std::move(nowMs); }
    void setWorkerLimits(qint64 maxDownloadBytes, qint64 maxInflatedBytes);

signals:
    void started();
    void completed(bool contentChanged);
    void failed(const QString &errorMessage);
    void canceled();
    void progress(qlonglong bytesReceived, qlonglong bytesTotal);
    void saveProgress(int done, int total);
    void periodicTick();
    // The on-air table was renewed (after a replacement, a discard or as time passed).
    void onAirChanged();

private slots:
    void onDebounceFired();

private:
    void startWorker(bool armFirstValidation);
    void stopWorker();
    void recycleWorker();
    void checkFreshness();
    void onPeriodicTick();
    void renewOnAirIfDue(qint64 nowUtc) const;
    void renewOnAirNear(qint64 nowUtc) const;
    [[nodiscard]] QString buildInternalUrl() const;
    [[nodiscard]] QString logName() const;
    [[nodiscard]] qint64 nowMs() const;
    [[nodiscard]] static int retryDelayMinutes(int failures);
    void noteFailure();
    void resetRetry();

    ApiClient::Playlist m_playlist; // used: public identifier, name, address, API support
    QString m_dbPath;
    iptv::playlist_settings::EpgSettings m_settings;
    QTimer *m_firstValidation = nullptr;
    QTimer *m_periodic = nullptr;
    std::shared_ptr<std::atomic_bool> m_cancel;
    QThread *m_thread = nullptr;
    QPointer<EpgWorker> m_worker;
    bool m_attached = false;
    bool m_inFlight = false;
    bool m_offline = false;
    int m_firstValidationMs = kFirstValidationMs;
    int m_periodicMs = kPeriodicCheckMs;
    qint64 m_maxDownload = 0;
    qint64 m_maxInflated = 0;
    OnAirTable m_onAir;
    mutable bool m_onAirRequested = false;
    std::function<qint64()> m_clock;
    int m_failuresInRow = 0;
    qint64 m_retryAtMs = 0; // 0: nothing held back

};

} // namespace guide
