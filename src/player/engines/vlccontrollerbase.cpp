/*
 * Holds what the libVLC controllers do alike on the GUI thread: three timers, the buffering and
 * start-of-stream signals, and the way errors reach the user. A derived controller passes its
 * player events to the handlers here, and the timers call back into its virtual refresh and delay
 * methods. Log lines come in on libVLC's threads and feed one process-wide error text, which a
 * later playback error takes out and shows.
 */
#include "player/engines/vlccontrollerbase.h"

#include "i18n/humantext.h"
#include "logger/logger.h"
#include "player/engines/private/vlcshared.h"
#include "player/engines/streamaddress.h"
#include "player/engines/trackdelaystore.h"
#include "player/engines/vlclog.h"

namespace player {

VlcControllerBase::VlcControllerBase(QObject *parent, QString logPrefix)
    : QObject(parent), m_logPrefix(std::move(logPrefix))
{
    registerTrackMetaTypes();
    // The timers are members and children at once. Members are destroyed before the QObject base,
    // so each leaves the child list before it could be deleted a second time.
    m_statsTimer.setParent(this);
    m_statsTimer.setInterval(1000);
    connect(&m_statsTimer, &QTimer::timeout, this, &VlcControllerBase::refreshStats);
    m_delayTimer.setParent(this);
    m_delayTimer.setInterval(1000);
    m_delayTimer.setSingleShot(true);
    connect(&m_delayTimer, &QTimer::timeout, this, [this] {
        applyAudioDelayFromSettings();
        applySubtitleDelayFromSettings();
    });
    m_trackRefreshTimer.setParent(this);
    m_trackRefreshTimer.setInterval(250);
    m_trackRefreshTimer.setSingleShot(true);
    connect(&m_trackRefreshTimer, &QTimer::timeout, this, [this] {
        // A countdown begun before teardown can still run out after it.
        if (m_destroying.load())
            return;
        refreshAudioTracks();
        refreshSubtitleTracks();
        refreshTrackDetails();
    });
    connect(TrackDelayStore::instance(), &TrackDelayStore::changed, this, [this](const QString &key) {
        // Starting a running timer begins its second anew, so a burst of changes is applied once,
        // 1000 ms after the last.
        if (!m_url.isEmpty() && key == m_url)
            m_delayTimer.start();
    });
}

VlcControllerBase::~VlcControllerBase() = default;

void VlcControllerBase::onOpening()
{
    if (!m_buffering) {
        m_buffering = true;
        emit bufferingChanged(true);
    }
}

// bufferingChanged marks only the crossing of 100: from a playing stream, 40, 70, 100 emits true,
// nothing, false, while the percent is emitted each time.
void VlcControllerBase::onBuffering(float percent)
{
    const bool now = percent < 100.0f;
    if (now != m_buffering) {
        m_buffering = now;
        emit bufferingChanged(now);
    }
    m_bufferingPercent = percent;
    emit bufferingPercentChanged(percent);
}

void VlcControllerBase::onStreamStarted()
{
    m_paused = false;
    m_buffering = false;
    emit pausedChanged(false);
    emit bufferingChanged(false);
    emit playingStarted();
    applySubtitleDelayFromSettings();
    applyAudioDelayFromSettings();
    refreshAudioTracks();
    refreshSubtitleTracks();
    refreshTrackDetails();
    // The timer's first tick is a second away, so the first figures are read here.
    refreshStats();
    m_statsTimer.start();
}

void VlcControllerBase::reportPlaybackError(const QString &fallback)
{
    m_statsTimer.stop();
    qCWarning(logger::lcPlayer()).noquote()
        << QStringLiteral("%1playback error url=%2").arg(m_logPrefix, vlcshared::redacted(m_url));
    emit errorMessage(takeErrorText(fallback));
}

bool VlcControllerBase::refuseUnplayable(const QString &url)
{
    // Accepted addresses count too: a refusal numbered 5 finds 6 after the next open and drops its
    // message.
    const quint64 generation = ++m_openGeneration;
    if (isPlayableAddress(url))
        return false;
    qCWarning(logger::lcPlayer()).noquote()
        << QStringLiteral("%1address refused not a network stream url=%2").arg(m_logPrefix, vlcshared::redacted(url));
    // Queued, as libVLC's own errors come: the caller's open finishes first.
    QMetaObject::invokeMethod(
        this,
        [this, generation] {
            if (generation == m_openGeneration && !m_destroying.load())
                emit errorMessage(tr("This is not a network stream address, so it was not opened."));
        },
        Qt::QueuedConnection);
    return true;
}

// Taking empties the stored text, so a second call with no new error gives the fallback.
QString VlcControllerBase::takeErrorText(const QString &fallback)
{
    const QString text = VlcErrorText::instance().take();
    return text.isEmpty() ? fallback : human::redactCredentials(text);
}

void VlcControllerBase::forwardVlcLog(int level, const QString &module, const QString &text)
{
    captureVlcError(level, module, text);
    throttledVlcLog(vlcLogLevel(level, text), logger::lcVlc(),
                    module.isNull() ? QStringLiteral("msg=\"%1\"").arg(text)
                                    : QStringLiteral("module=%1 msg=\"%2\"").arg(module, text));
}

} // namespace player
