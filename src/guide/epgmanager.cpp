/*
 * Keeps the TV guide of one attached playlist up to date through a worker on its own thread, and
 * answers on-air questions from a table in memory. attach() loads the settings, start() brings the
 * worker up, and two timers then lead to checkFreshness(). Requests travel to the worker as queued
 * calls; its signals come back to clear m_inFlight, set the retry delay and refill the table. The
 * m_cancel flag is shared by both threads. stopWorker() joins the thread, and a later
 * startWorker() builds a new one.
 */
#include "guide/epgmanager.h"

#include "guide/epgworker.h"
#include "logger/logger.h"
#include "xtreamcodes/urls.h"

#include <QDateTime>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>

#include <algorithm>
#include <iterator>

namespace guide {

namespace {

// The table is renewed this long before it runs out.
constexpr qint64 kOnAirRenewMarginSecs = 1800;

QString flag(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// A first attach writes these; a panel playlist's guide comes from the panel.
iptv::playlist_settings::EpgSettings settingsSeed(const ApiClient::Playlist &playlist)
{
    iptv::playlist_settings::EpgSettings seed;
    seed.source = playlist.apiSupport ? QStringLiteral("internal") : QStringLiteral("external");
    return seed;
}

} // namespace

EpgManager::EpgManager(QObject *parent)
    : QObject(parent)
{
    // Queued signals copy their arguments through the meta-type system, and the worker sends this
    // type across threads.
    qRegisterMetaType<guide::OnAirWindow>();
}

EpgManager::~EpgManager()
{
    // Joins the worker thread while the members it reports to still exist.
    detach();
}

bool EpgManager::isWorkerRunning() const
{
    return !m_worker.isNull();
}

QString EpgManager::logName() const
{
    return m_playlist.name;
}

qint64 EpgManager::nowMs() const
{
    // The retry times follow m_clock when one is set; the periodic tick and renewOnAirNear() read
    // the system clock directly.
    return m_clock ? m_clock() : QDateTime::currentMSecsSinceEpoch();
}

qint64 EpgManager::retryInSecs() const
{
    if (m_retryAtMs <= 0)
        return 0;
    // Rounds up, so 1 ms left still counts as 1 second and 0 means that the retry is due.
    return std::max<qint64>(0, (m_retryAtMs - nowMs() + 999) / 1000);
}

int EpgManager::retryDelayMinutes(int failures)
{
    constexpr int kSteps = int(std::size(kRetryDelayMinutes));
    // The first failure takes the first delay, and counts past the end of the table stay at the
    // last one.
    return kRetryDelayMinutes[std::clamp(failures, 1, kSteps) - 1];
}

void EpgManager::noteFailure()
{
    // A source that keeps failing (a refused guide, a bomb cut at the cap)
    // costs a whole download each time: wait longer after each failure.
    ++m_failuresInRow;
    const int minutes = retryDelayMinutes(m_failuresInRow);
    m_retryAtMs = nowMs() + qint64(minutes) * 60000;
    qCInfo(logger::lcEpg()).noquote()
        << QStringLiteral("next retry in %1 min name=\"%2\" failures=%3").arg(minutes).arg(logName()).arg(m_failuresInRow);
}

// A time of 0 means that nothing is held back. Runs on attach, after a completed fetch and when
// the source changes.
void EpgManager::resetRetry()
{
    m_failuresInRow = 0;
    m_retryAtMs = 0;
}

void EpgManager::setTimings(int firstValidationMs, int periodicCheckMs)
{
    // The values are stored as well because the timers are created only by the first
    // startWorker().
    m_firstValidationMs = firstValidationMs;
    m_periodicMs = periodicCheckMs;
    if (m_firstValidation)
        m_firstValidation->setInterval(firstValidationMs);
    if (m_periodic)
        m_periodic->setInterval(periodicCheckMs);
}

void EpgManager::setWorkerLimits(qint64 maxDownloadBytes, qint64 maxInflatedBytes)
{
    // startWorker() reads these, so a running worker keeps the limits it began with. Both must be
    // above 0 to replace the worker's own.
    m_maxDownload = maxDownloadBytes;
    m_maxInflated = maxInflatedBytes;
}

EpgManager::SourceKind EpgManager::sourceKind() const
{
    // An unset source falls back to the same choice as settingsSeed(). "internal" on a playlist
    // without apiSupport ends up as External when a custom address is set, else as None.
    QString source = m_settings.source;
    if (source.isEmpty())
        source = m_playlist.apiSupport ? QStringLiteral("internal") : QStringLiteral("external");
    if (m_playlist.apiSupport && source == QLatin1String("internal"))
        return SourceKind::Internal;
    return m_settings.url.isEmpty() ? SourceKind::None : SourceKind::External;
}

QString EpgManager::buildInternalUrl() const
{
    const xtreamcodes::PlaylistEndpoint endpoint = xtreamcodes::parsePlaylistAddress(m_playlist.url);
    if (!endpoint.hasCredentials())
        return {};
    // The address itself stays the playlist's own, user information included.
    QUrl url(m_playlist.url.trimmed(), QUrl::TolerantMode);
    // Path and query are both replaced while scheme, host and port stay, so an address ending in
    // /get.php now points to /xmltv.php on the same server.
    url.setPath(QStringLiteral("/xmltv.php"));
    QUrlQuery credentials;
    // Encoded by hand: QUrlQuery leaves '+' and '&' alone, and a panel reads
    // '+' as a blank.
    credentials.setQuery(QStringLiteral("username=%1&password=%2")
                             .arg(QString::fromLatin1(QUrl::toPercentEncoding(endpoint.username)),
                                  QString::fromLatin1(QUrl::toPercentEncoding(endpoint.password))));
    // A user name of a+b and a password of c&d give username=a%2Bb&password=c%26d.
    url.setQuery(credentials);
    return url.toString(QUrl::FullyEncoded);
}

QString EpgManager::internalSourceUrl() const
{
    return m_playlist.apiSupport ? buildInternalUrl() : QString();
}

// An empty result means that there is nothing to fetch from; start(), checkFreshness() and
// refreshNow() all test for it before they ask the worker for anything.
QString EpgManager::sourceUrl() const
{
    switch (sourceKind()) {
    case SourceKind::Internal: {
        const QString url = buildInternalUrl();
        if (url.isEmpty())
            qCWarning(logger::lcEpg()).noquote() << "epg source unavailable: playlist url has no credentials";
        return url;
    }
    case SourceKind::External:
        return m_settings.url;
    case SourceKind::None:
        break;
    }
    return {};
}

// Goes to the worker with each fetch request. A different custom address changes it, while the
// internal form stays the same whatever the playlist's address is.
QString EpgManager::sourceSignature() const
{
    switch (sourceKind()) {
    case SourceKind::Internal:
        return QStringLiteral("internal|");
    case SourceKind::External:
        return QStringLiteral("external|") + m_settings.url;
    case SourceKind::None:
        break;
    }
    return QStringLiteral("none|");
}

void EpgManager::seedSettings(const ApiClient::Playlist &playlist)
{
    (void)iptv::playlist_settings::loadEpgSeeded(playlist.publicId, settingsSeed(playlist));
}

// Only prepares the state; no thread or timer runs until start().
void EpgManager::attach(const ApiClient::Playlist &playlist, const QString &dbPath)
{
    if (m_attached) {
        qCDebug(logger::lcEpg()).noquote() << "detaching previous playlist before attach";
        // The old worker was set up with the previous database path and playlist key, so it has to
        // end before these fields change.
        detach();
    }
    m_playlist = playlist;
    m_settings = iptv::playlist_settings::loadEpgSeeded(playlist.publicId, settingsSeed(playlist));
    m_dbPath = dbPath;
    m_attached = true;
    m_onAir.clear();
    resetRetry();
    qCDebug(logger::lcEpg()).noquote()
        << QStringLiteral("attach name=\"%1\" enabled=%2 source=%3 customUrl=%4 refresh=%5h shift=%6h")
               .arg(logName(), flag(m_settings.enabled), m_settings.source, flag(!m_settings.url.isEmpty()))
               .arg(m_settings.refreshHours)
               .arg(m_settings.shiftHours);
    qCDebug(logger::lcEpg()).noquote() << "start deferred waiting for content sync";
}

void EpgManager::start()
{
    if (!m_attached) {
        qCDebug(logger::lcEpg()).noquote() << "start ignored no playlist attached";
        return;
    }
    if (!m_settings.enabled) {
        qCInfo(logger::lcEpg()).noquote() << QStringLiteral("disabled name=\"%1\" worker not started").arg(logName());
        return;
    }
    if (sourceUrl().isEmpty()) {
        qCInfo(logger::lcEpg()).noquote()
            << QStringLiteral("no source configured name=\"%1\" worker not started").arg(logName());
        return;
    }
    startWorker(true);
}

// Builds thread, worker, connections and timers. Callers pass false when they send a request
// themselves right afterwards, so that the first validation does not follow as a second one.
void EpgManager::startWorker(bool armFirstValidation)
{
    if (m_worker) {
        qCDebug(logger::lcEpg()).noquote()
            << QStringLiteral("worker already running name=\"%1\" skipping startup").arg(logName());
        return;
    }
    qCDebug(logger::lcEpg()).noquote() << QStringLiteral("starting worker name=\"%1\"").arg(logName());
    // Each worker gets a flag of its own: the old one stays set after stopWorker(), and clearing
    // the new one cannot revive a stopped worker.
    m_cancel = std::make_shared<std::atomic_bool>(false);

    m_thread = new QThread;
    m_thread->setObjectName(QStringLiteral("EpgWorker"));
    auto *worker = new EpgWorker;
    // These direct calls are made before moveToThread(), while the worker still belongs to this
    // thread.
    worker->setDatabasePath(m_dbPath);
    worker->setPlaylistKey(m_playlist.publicId);
    worker->setCancelFlag(m_cancel);
    if (m_maxDownload > 0 && m_maxInflated > 0)
        worker->setLimits(m_maxDownload, m_maxInflated);
    worker->moveToThread(m_thread);
    // The worker has no parent, since an object with one cannot change threads, so the end of the
    // thread is what deletes it.
    connect(m_thread, &QThread::finished, worker, &QObject::deleteLater);
    m_worker = worker;

    // With this as the context object, the handlers run on the manager's thread and need no
    // locking. m_inFlight turns true when this signal arrives, not when the request is queued.
    connect(worker, &EpgWorker::started, this, [this] {
        qCDebug(logger::lcEpg()).noquote() << "fetch started";
        m_inFlight = true;
        emit started();
    });
    connect(worker, &EpgWorker::completed, this, [this](bool changed) {
        m_inFlight = false;
        // A fetch that changed nothing is a success too and ends the row of failures.
        resetRetry();
        if (changed)
            qCInfo(logger::lcEpg()).noquote() << QStringLiteral("fetch complete name=\"%1\" updated=true").arg(logName());
        else
            qCDebug(logger::lcEpg()).noquote() << QStringLiteral("fetch complete name=\"%1\" updated=false").arg(logName());
        emit completed(changed);
    });
    connect(worker, &EpgWorker::failed, this, [this](const QString &message) {
        m_inFlight = false;
        qCWarning(logger::lcEpg()).noquote()
            << QStringLiteral("fetch failed name=\"%1\" error=\"%2\" retry on next periodic check").arg(logName(), message);
        // Comes before the signal, so a listener that asks retryInSecs() gets the new delay.
        noteFailure();
        emit failed(message);
    });
    connect(worker, &EpgWorker::canceled, this, [this] {
        qCDebug(logger::lcEpg()).noquote() << "fetch cancelled";
        // A cancelled fetch leaves the failure count and the retry time as they were.
        m_inFlight = false;
        emit canceled();
    });
    connect(worker, &EpgWorker::progress, this, &EpgManager::progress);
    connect(worker, &EpgWorker::saveProgress, this, &EpgManager::saveProgress);
    connect(worker, &EpgWorker::onAirWindowReady, this, [this](const guide::OnAirWindow &window) {
        // Allows the next renewal; until the worker answers, renewOnAirIfDue() sends no second
        // request.
        m_onAirRequested = false;
        m_onAir.reset(window);
        emit onAirChanged();
    });

    m_thread->start(QThread::InheritPriority);
    qCDebug(logger::lcEpg()).noquote() << "worker started cleaning leftover transaction";
    // Posted first, so it runs before any fetch queued later on the same thread.
    QMetaObject::invokeMethod(worker, "cleanIfDirty", Qt::QueuedConnection);

    // stopWorker() only stops the timers, so they are created once and serve every later worker.
    if (!m_firstValidation) {
        m_firstValidation = new QTimer(this);
        m_firstValidation->setSingleShot(true);
        m_firstValidation->setInterval(m_firstValidationMs);
        connect(m_firstValidation, &QTimer::timeout, this, &EpgManager::onDebounceFired);
    }
    if (!m_periodic) {
        m_periodic = new QTimer(this);
        m_periodic->setInterval(m_periodicMs);
        connect(m_periodic, &QTimer::timeout, this, &EpgManager::onPeriodicTick);
    }
    qCInfo(logger::lcEpg()).noquote()
        << QStringLiteral("worker ready name=\"%1\" firstValidation=%2s periodicCheck=%3s cacheFresh=%4h")
               .arg(logName())
               .arg(m_firstValidationMs / 1000)
               .arg(m_periodicMs / 1000)
               .arg(m_settings.refreshHours);
    if (armFirstValidation) {
        qCDebug(logger::lcEpg()).noquote()
            << QStringLiteral("first validation timer armed delay=%1s").arg(m_firstValidationMs / 1000);
        m_firstValidation->start();
    } else {
        qCDebug(logger::lcEpg()).noquote() << "worker recycled skipping initial validation";
    }
    m_periodic->start();
}

void EpgManager::onDebounceFired()
{
    qCDebug(logger::lcEpg()).noquote()
        << QStringLiteral("debounce elapsed running first validation name=\"%1\"").arg(logName());
    checkFreshness();
}

void EpgManager::onPeriodicTick()
{
    emit periodicTick();
    renewOnAirIfDue(QDateTime::currentSecsSinceEpoch());
    // The tick signal and the on-air renewal come before this test because they must go on during
    // a fetch and while a retry is held back.
    if (!m_attached || m_inFlight)
        return;
    if (const qint64 wait = retryInSecs(); wait > 0) {
        qCDebug(logger::lcEpg()).noquote()
            << QStringLiteral("retry held back name=\"%1\" failures=%2 inSecs=%3").arg(logName()).arg(m_failuresInRow).arg(wait);
        return;
    }
    // A retry takes its turn at once: a tick before its outcome arrives must
    // not send a second one. The outcome sets the next turn.
    if (m_failuresInRow > 0)
        m_retryAtMs = nowMs() + qint64(retryDelayMinutes(m_failuresInRow)) * 60000;
    checkFreshness();
}

// Const because the read-only queries call it too. Without a worker there is nobody to ask, and
// the table stays as it is.
void EpgManager::renewOnAirIfDue(qint64 nowUtc) const
{
    if (!m_worker || m_onAirRequested)
        return;
    // With a table that ends at 10000, a query at 8199 is left alone and one at 8200 asks for a
    // new table.
    if (m_onAir.covers(nowUtc) && nowUtc + kOnAirRenewMarginSecs < m_onAir.toUtc())
        return;
    m_onAirRequested = true;
    QMetaObject::invokeMethod(m_worker.data(), "refreshOnAir", Qt::QueuedConnection, Q_ARG(qlonglong, nowUtc));
}

void EpgManager::renewOnAirNear(qint64 nowUtc) const
{
    // Only a question about the present moves the table; a test's pinned
    // clock or a look at another time does not.
    const qint64 wallClock = QDateTime::currentSecsSinceEpoch();
    if (nowUtc >= wallClock - 60 && nowUtc <= wallClock + 60)
        renewOnAirIfDue(nowUtc);
}

std::optional<QHash<QString, storage::EpgProgrammeRow>> EpgManager::currentProgrammesForAllChannels(
    qint64 nowUtc) const
{
    // The renewal is asynchronous, so the answer below still comes from the present table.
    renewOnAirNear(nowUtc);
    return m_onAir.currentForAllChannels(nowUtc);
}

std::optional<NowNext> EpgManager::nowNextFor(const QString &channelId, qint64 nowUtc) const
{
    renewOnAirNear(nowUtc);
    return m_onAir.nowNextFor(channelId, nowUtc);
}

// Asks the worker for a fetch subject to the cache lifetime. Each unmet condition only logs and
// returns, so timers may call this in any state.
void EpgManager::checkFreshness()
{
    if (!m_attached || sourceUrl().isEmpty()) {
        qCDebug(logger::lcEpg()).noquote() << "refresh request ignored not attached or no source";
        return;
    }
    if (!m_settings.enabled || !m_worker) {
        qCDebug(logger::lcEpg()).noquote() << "refresh request ignored disabled or worker missing";
        return;
    }
    if (m_offline) {
        qCDebug(logger::lcEpg()).noquote() << "refresh request ignored offline";
        return;
    }
    if (m_inFlight) {
        qCDebug(logger::lcEpg()).noquote() << "refresh request ignored fetch already in flight";
        return;
    }
    // Clears what an earlier cancel() left set, since the worker keeps the same flag between
    // fetches. m_cancel exists whenever m_worker does.
    m_cancel->exchange(false);
    // The lifetime is sent in seconds: 6 hours become 21600.
    const qint64 window = qint64(m_settings.refreshHours) * 3600;
    const QString url = sourceUrl();
    if (logger::isVerbose())
        qCDebug(logger::lcVerbose()).noquote() << QStringLiteral("checking cache freshness lifetime=%1s source=\"%2\"")
                                                      .arg(window)
                                                      .arg(logger::redactUrl(QUrl(url)));
    // The arguments are copied into the queued call, so the worker does not read m_settings across
    // threads. Their types must match the slot's by name, or the call fails at run time.
    QMetaObject::invokeMethod(m_worker.data(), "checkAndFetch", Qt::QueuedConnection, Q_ARG(QString, url),
                              Q_ARG(QString, sourceSignature()), Q_ARG(qlonglong, window));
}

// Unlike checkFreshness(), this sends no cache lifetime, does not wait for a held-back retry and
// starts a worker that is not there.
void EpgManager::refreshNow()
{
    if (!m_attached || sourceUrl().isEmpty()) {
        qCDebug(logger::lcEpg()).noquote() << "manual refresh ignored not attached or no source";
        return;
    }
    if (!m_settings.enabled) {
        qCInfo(logger::lcEpg()).noquote() << "manual refresh ignored disabled for this playlist";
        return;
    }
    if (m_offline) {
        qCInfo(logger::lcEpg()).noquote() << "manual refresh ignored offline";
        return;
    }
    if (!m_worker) {
        qCDebug(logger::lcEpg()).noquote() << "manual refresh asked but worker missing bringing it up";
        startWorker(false);
    }
    if (m_inFlight) {
        qCDebug(logger::lcEpg()).noquote() << "manual refresh ignored another fetch in flight";
        return;
    }
    // The timer exists by now because startWorker() creates it along with the worker. Stopping it
    // keeps a pending first validation from following the forced fetch.
    m_firstValidation->stop();
    m_cancel->exchange(false);
    qCInfo(logger::lcEpg()).noquote() << QStringLiteral("manual refresh requested name=\"%1\"").arg(logName());
    QMetaObject::invokeMethod(m_worker.data(), "forceFetch", Qt::QueuedConnection, Q_ARG(QString, sourceUrl()),
                              Q_ARG(QString, sourceSignature()));
}

void EpgManager::cancel()
{
    if (!m_attached || !m_worker)
        return;
    qCInfo(logger::lcEpg()).noquote() << QStringLiteral("cancelling in-flight operation name=\"%1\"").arg(logName());
    // The flag is written directly from this thread, so it is visible even while the worker is
    // busy; the queued call below has to wait for its event loop. m_inFlight stays set until the
    // worker reports an outcome.
    m_cancel->exchange(true);
    QMetaObject::invokeMethod(m_worker.data(), "cancelInFlight", Qt::QueuedConnection);
}

void EpgManager::reloadSettings()
{
    if (m_playlist.publicId.isEmpty())
        return;
    // The old values decide below how much has to happen: stop, recycle or start the worker, or
    // nothing at all.
    const iptv::playlist_settings::EpgSettings old = m_settings;
    m_settings = iptv::playlist_settings::loadEpg(m_playlist.publicId);
    const bool urlChanged = old.url != m_settings.url;
    qCDebug(logger::lcEpg()).noquote()
        << QStringLiteral("settings reloaded name=\"%1\" enabled=%2 to %3 source=%4 to %5 urlChanged=%6 refresh=%7h to %8h")
               .arg(logName(), flag(old.enabled), flag(m_settings.enabled), old.source, m_settings.source,
                    flag(urlChanged))
               .arg(old.refreshHours)
               .arg(m_settings.refreshHours);
    if (!m_attached) {
        qCDebug(logger::lcEpg()).noquote() << "not attached settings stored in memory";
        return;
    }
    if (old.enabled && !m_settings.enabled) {
        qCInfo(logger::lcEpg()).noquote()
            << QStringLiteral("user disabled fetching name=\"%1\" stopping worker").arg(logName());
        // The playlist stays attached and the on-air table keeps its content; only detach() or
        // attach() clears it.
        stopWorker();
    } else if (old.enabled && m_settings.enabled) {
        if (old.source != m_settings.source || urlChanged) {
            qCInfo(logger::lcEpg()).noquote()
                << QStringLiteral("user changed source name=\"%1\" source=%2 to %3 urlChanged=%4 recycling worker")
                       .arg(logName(), old.source, m_settings.source, flag(urlChanged));
            recycleWorker();
        } else if (old.refreshHours != m_settings.refreshHours) {
            // Nothing to restart here: checkFreshness() reads refreshHours anew for each request.
            qCInfo(logger::lcEpg()).noquote()
                << QStringLiteral("user changed cache freshness window name=\"%1\" refresh=%2h to %3h")
                       .arg(logName())
                       .arg(old.refreshHours)
                       .arg(m_settings.refreshHours);
        } else {
            qCDebug(logger::lcEpg()).noquote() << "settings reload had no effect on worker lifecycle";
        }
    } else if (!old.enabled && !m_settings.enabled) {
        qCDebug(logger::lcEpg()).noquote() << "settings reload had no effect on worker lifecycle";
    } else {
        qCInfo(logger::lcEpg()).noquote() << QStringLiteral("user enabled fetching name=\"%1\"").arg(logName());
        if (sourceUrl().isEmpty())
            qCInfo(logger::lcEpg()).noquote() << "no source configured yet worker stays down";
        else
            startWorker(true);
    }
}

void EpgManager::recycleWorker()
{
    qCInfo(logger::lcEpg()).noquote()
        << QStringLiteral("recycling worker name=\"%1\" tearing down old thread and starting fresh").arg(logName());
    // Has to come first, because startWorker() returns early while a worker exists.
    stopWorker();
    resetRetry(); // a new source is tried at once and owes nothing to the old one's failures
    if (sourceUrl().isEmpty()) {
        qCDebug(logger::lcEpg()).noquote() << "no source after recycle worker stays down";
        return;
    }
    startWorker(false);
    qCInfo(logger::lcEpg()).noquote() << "source changed validating cache immediately";
    checkFreshness();
}

// Ends the worker and waits for its thread, so it blocks the caller. It can be called repeatedly,
// and the attachment and retry state are left alone.
void EpgManager::stopWorker()
{
    if (!m_worker && !m_thread && !m_firstValidation && !m_periodic)
        return;
    qCDebug(logger::lcEpg()).noquote()
        << QStringLiteral("stopping worker name=\"%1\" inFlight=%2").arg(logName(), flag(m_inFlight));
    if (m_firstValidation)
        m_firstValidation->stop();
    if (m_periodic)
        m_periodic->stop();
    // Set before the blocking call below, which otherwise could not run until a fetch in progress
    // had ended by itself.
    if (m_cancel)
        m_cancel->exchange(true);
    if (m_worker && m_thread && m_thread->isRunning()) {
        qCDebug(logger::lcEpg()).noquote() << "asking worker to shut down waiting for thread";
        // Returns once the slot has run on the worker's thread, so stopWorker() must not be called
        // from that thread: it would wait for itself.
        QMetaObject::invokeMethod(m_worker.data(), "shutdown", Qt::BlockingQueuedConnection);
        m_thread->quit();
        m_thread->wait();
        qCDebug(logger::lcEpg()).noquote() << "worker thread exited";
    }
    // Destroying a QThread that still runs aborts the program, hence the quit() and wait() before
    // it.
    delete m_thread;
    m_thread = nullptr;
    m_worker.clear();
    m_cancel.reset();
    // Both are otherwise cleared by the worker's signals. Left set, they would make the next
    // worker's fetches and on-air renewals be ignored.
    m_inFlight = false;
    m_onAirRequested = false;
}

// The playlist and its settings stay in memory, so reloadSettings() can still update them while
// nothing is attached.
void EpgManager::detach()
{
    if (!m_attached)
        return;
    qCDebug(logger::lcEpg()).noquote() << QStringLiteral("detaching name=\"%1\"").arg(logName());
    stopWorker();
    m_attached = false;
    m_onAir.clear();
}

} // namespace guide
