/*
 * Drives one libVLC media player on behalf of the GUI. libVLC's threads report through
 * VlcCallbacks, which copies what it needs and posts the work to the GUI thread, where state is
 * changed and signals are sent. New addresses are loaded on a separate swap thread, and a growing
 * token drops loads that a newer request has replaced. initialize() must succeed before playback
 * calls have an effect; prepareDestroy() ends the thread and the event flow before the destructor
 * releases media, player, instance and function table, in that order. Casting stops the player,
 * changes its renderer and loads the same address again.
 */
#include "player/engines/vlccontroller.h"

#include "logger/logger.h"
#include "platform/vlcpaths.h"
#include "player/engines/private/vlcapi.h"
#include "player/engines/private/vlccontrollertable.h"
#include "player/engines/private/vlcprepared.h"
#include "player/engines/private/vlcshared.h"
#include "player/engines/trackdelaystore.h"
#include "player/engines/vlclog.h"
#include "player/engines/vlcoptions.h"
#include "settings/keys/player.h"

#include <QCoreApplication>
#include <QSettings>
#include <QThread>
#include <QUrl>

#include <vlc/vlc.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace player {

namespace {

// Attached in this order and detached again by prepareDestroy.
constexpr int kPlayerEvents[] = {
    libvlc_MediaPlayerOpening,      libvlc_MediaPlayerBuffering,     libvlc_MediaPlayerPlaying,
    libvlc_MediaPlayerPaused,       libvlc_MediaPlayerStopped,       libvlc_MediaPlayerEndReached,
    libvlc_MediaPlayerEncounteredError, libvlc_MediaPlayerTimeChanged, libvlc_MediaPlayerLengthChanged,
    libvlc_MediaPlayerSeekableChanged, libvlc_MediaPlayerAudioVolume, libvlc_MediaPlayerMuted,
    libvlc_MediaPlayerUnmuted,      libvlc_MediaPlayerESAdded,       libvlc_MediaPlayerESDeleted,
};

using vlcshared::clampVolume;
using vlcshared::hostOf;
using vlcshared::postToGui;
using vlcshared::redacted;
using vlcshared::utf8;

} // namespace

// libVLC's callbacks; they run on libVLC's threads and touch nothing but the
// flags and the (unchanging) function table.
struct VlcCallbacks {
    // The event exists only for the length of this call, so plain values are copied out of it
    // before the work is posted. A posted lambda must not capture the event pointer.
    static void onEvent(const libvlc_event_t *event, void *data)
    {
        auto *c = static_cast<VlcController *>(data);
        if (!c || !event || c->m_destroying.load())
            return;
        // A copy of the guard made in the constructor. Building a QPointer from the raw pointer on
        // this thread could race with the controller's deletion.
        const QPointer<VlcController> guard = c->m_self;
        switch (event->type) {
        case libvlc_MediaPlayerOpening:
            postToGui(guard, [](VlcController *self) { self->onOpening(); });
            break;
        case libvlc_MediaPlayerBuffering: {
            const float cache = event->u.media_player_buffering.new_cache;
            postToGui(guard, [cache](VlcController *self) { self->onBuffering(cache); });
            break;
        }
        case libvlc_MediaPlayerPlaying:
            postToGui(guard, [](VlcController *self) { self->onPlaying(); });
            break;
        case libvlc_MediaPlayerPaused:
            postToGui(guard, [](VlcController *self) { self->onPaused(); });
            break;
        case libvlc_MediaPlayerStopped:
            postToGui(guard, [](VlcController *self) { self->onStopped(); });
            break;
        case libvlc_MediaPlayerEndReached:
            postToGui(guard, [](VlcController *self) { self->onEndReached(); });
            break;
        case libvlc_MediaPlayerEncounteredError:
            postToGui(guard, [](VlcController *self) { self->handlePlaybackError(); });
            break;
        case libvlc_MediaPlayerTimeChanged: {
            // libVLC counts in milliseconds and the signal in seconds: a new_time of 1500 is sent
            // as 1.5.
            const double seconds = double(event->u.media_player_time_changed.new_time) / 1000.0;
            postToGui(guard, [seconds](VlcController *self) {
                // Time above zero is the sign that something really played. onEndReached uses it
                // to tell a normal end from a stream that never started.
                if (seconds > 0)
                    self->m_played = true;
                emit self->positionChanged(seconds);
            });
            break;
        }
        case libvlc_MediaPlayerLengthChanged: {
            const qint64 ms = event->u.media_player_length_changed.new_length;
            // The length is kept in milliseconds as well as sent on, because onEndReached needs it
            // when no time was ever reported.
            postToGui(guard, [ms](VlcController *self) {
                self->m_lengthMs = ms;
                emit self->durationChanged(double(ms) / 1000.0);
            });
            break;
        }
        case libvlc_MediaPlayerSeekableChanged: {
            const bool seekable = event->u.media_player_seekable_changed.new_seekable != 0;
            postToGui(guard, [seekable](VlcController *self) { emit self->seekableChanged(seekable); });
            break;
        }
        case libvlc_MediaPlayerESAdded:
        case libvlc_MediaPlayerESDeleted:
            // The lists are not read here, only the refresh timer is started, and that happens on
            // the GUI thread. The flag is tested again because destruction may have begun after
            // the event was posted.
            postToGui(guard, [](VlcController *self) {
                if (!self->m_destroying.load())
                    self->m_trackRefreshTimer.start();
            });
            break;
        case libvlc_MediaPlayerMuted:
            postToGui(guard, [](VlcController *self) { self->onMutedEvent(true); });
            break;
        case libvlc_MediaPlayerUnmuted:
            postToGui(guard, [](VlcController *self) { self->onMutedEvent(false); });
            break;
        case libvlc_RendererDiscovererItemAdded:
            rendererAdded(c, guard, event->u.renderer_discoverer_item_added.item);
            break;
        case libvlc_RendererDiscovererItemDeleted: {
            libvlc_renderer_item_t *item = event->u.renderer_discoverer_item_deleted.item;
            // No hold is taken, because onRendererRemoved first uses the pointer only to search
            // m_renderers. What it then releases is the hold taken when the device was added.
            postToGui(guard, [item](VlcController *self) { self->onRendererRemoved(item); });
            break;
        }
        default:
            break; // libvlc_MediaPlayerAudioVolume included: volume is ours
        }
    }

    // Runs on libVLC's thread. It reads name and flags while the item is certain to exist, then
    // hands a held item over to onRendererAdded on the GUI thread.
    static void rendererAdded(VlcController *c, const QPointer<VlcController> &guard, libvlc_renderer_item_t *item)
    {
        const VlcApi *api = c->m_api.get();
        if (!api || !item || !api->libvlc_renderer_item_hold)
            return;
        const QString name = api->libvlc_renderer_item_name ? utf8(api->libvlc_renderer_item_name(item)) : QString();
        // Without the flags function the value stays 0, so the device counts as unable to show
        // video and is dropped below.
        const int flags = api->libvlc_renderer_item_flags ? api->libvlc_renderer_item_flags(item) : 0;
        const bool canVideo = (flags & LIBVLC_RENDERER_CAN_VIDEO) != 0;
        qCInfo(logger::lcPlayer()).noquote() << QStringLiteral("renderer discovered name=\"%1\" flags=%2 canVideo=%3")
                                                    .arg(name)
                                                    .arg(flags)
                                                    .arg(canVideo ? QStringLiteral("true") : QStringLiteral("false"));
        if (!canVideo)
            return;
        // The hold keeps the item alive until the queued call runs. From here on each path must
        // pass it on or release it once.
        libvlc_renderer_item_t *held = api->libvlc_renderer_item_hold(item);
        // The library is never unloaded, so the release function outlives the
        // controller: a hold whose controller is gone is still given back.
        auto release = api->libvlc_renderer_item_release;
        QCoreApplication *app = QCoreApplication::instance();
        // With no application object there is no event loop to deliver the call, so the hold is
        // given back at once.
        if (!app) {
            if (release)
                release(held);
            return;
        }
        // The call is queued on the application, not on the controller. Qt drops calls queued for
        // a deleted object, and the release branch would then never run.
        QMetaObject::invokeMethod(
            app, [guard, held, name, flags, release] {
                if (VlcController *self = guard.data())
                    self->onRendererAdded(held, name, flags);
                else if (release)
                    release(held);
            },
            Qt::QueuedConnection);
    }

    static void onLog(void *data, int level, const vlc_log_t *context, const char *format, va_list args)
    {
        auto *c = static_cast<VlcController *>(data);
        // The level is tested before the message is formatted, so lines below the threshold cost
        // little on libVLC's threads.
        if (!c || level < vlcLogThreshold())
            return;
        QString module = QStringLiteral("?");
        const VlcApi *api = c->m_api.get();
        if (api && api->libvlc_log_get_context && context) {
            const char *name = nullptr;
            const char *file = nullptr;
            unsigned line = 0;
            api->libvlc_log_get_context(context, &name, &file, &line);
            if (name && *name)
                module = QString::fromUtf8(name);
        }
        const QString text = vlcshared::formatLogMessage(format, args);
        // The decoder retries its audio output for every buffer; the first
        // failure switches the player to a silent output and stops the flood.
        if (level >= 4 && text == QLatin1String("failed to create audio output")
            && !c->m_destroying.load() && !c->m_audioFailed.exchange(true)) {
            // exchange(true) lets one caller through even when several threads log the failure at
            // once, so the switch to silent output is posted a single time.
            const QPointer<VlcController> guard = c->m_self;
            postToGui(guard, [](VlcController *self) { self->playWithoutSound(); });
        }
        VlcController::forwardVlcLog(level, module, text);
    }
};

// Instantiates the base class for this function table here, where VlcApi is a complete type.
template class VlcControllerTable<VlcApi>;

// m_self is set once, before libVLC knows this object, and the callbacks only copy it.
VlcController::VlcController(QObject *parent)
    : VlcControllerTable<VlcApi>(parent, QString()), m_self(this)
{
    m_paused = true; // until libVLC says it plays
}

VlcController::~VlcController()
{
    // Ends the swap thread and the events first, so nothing else uses the handles released below.
    // The table goes last, because each release is called through it.
    prepareDestroy();
    if (m_api) {
        releaseEqualizer();
        if (m_media) {
            m_api->libvlc_media_release(m_media);
            m_media = nullptr;
        }
        if (m_mediaPlayer) {
            m_api->libvlc_media_player_release(m_mediaPlayer);
            m_mediaPlayer = nullptr;
        }
        if (m_instance) {
            // Waits for log callbacks in flight, which read the table.
            if (m_api->libvlc_log_unset)
                m_api->libvlc_log_unset(m_instance);
            m_api->libvlc_release(m_instance);
            m_instance = nullptr;
        }
    }
    m_api.reset();
}

namespace detail {

QStringList vlcInstanceArguments(bool tileAudio)
{
    QStringList args = vlcGlobalArguments();
    // An option that is already there wins. With "--avcodec-hw=any" in the list nothing is added;
    // with no such option, hardware decoding is switched off explicitly.
    const bool hasHw = std::any_of(args.cbegin(), args.cend(),
                                   [](const QString &a) { return a.startsWith(QLatin1String("--avcodec-hw")); });
    if (!hasHw)
        args << QStringLiteral("--avcodec-hw=none");
    if (tileAudio) {
        const QString aout = platform::tileAudioOutputArgument(vlcPluginsDir());
        // An empty argument would reach libVLC as an option of its own, so it is left out.
        if (!aout.isEmpty())
            args << aout;
    }
    return args;
}

} // namespace detail

// May be called again: an existing instance returns true at once, and a failed call leaves no
// instance behind, so a later call starts over. After prepareDestroy it refuses.
bool VlcController::initialize()
{
    if (m_instance)
        return true;
    if (m_destroying.load())
        return false;
    const QString engineDir = vlcEngineDir();
    detail::setVlcPluginPath();

    // loadEqualizerInfo may have loaded the table already, and then it is reused. A newly loaded
    // table is stored only once it is complete, so the required functions can be called without a
    // test.
    if (!m_api) {
        auto api = std::make_unique<VlcApi>();
        if (!api->load(engineDir.toStdString())) {
            qCCritical(logger::lcPlayer()).noquote()
                << QStringLiteral("libvlc load failed engineDir=\"%1\" stage=%2 missing=%3")
                       .arg(engineDir, QString::fromStdString(api->failureStage),
                            QString::fromStdString(api->missingSymbol));
            emit initializationFailed(tr("Could not load libvlc from %1").arg(engineDir));
            return false;
        }
        m_api = std::move(api);
    }

    const QStringList args = detail::vlcInstanceArguments(tileAudio);
    qCDebug(logger::lcPlayer()).noquote() << QStringLiteral("instance args=\"%1\"").arg(args.join(QLatin1Char(' ')));

    // An instance prepared ahead by the worker saves the libvlc_new call here. Null is no error;
    // the instance is then made in place.
    m_instance = detail::takePreparedVlcInstance(engineDir, args);
    if (m_instance) {
        qCDebug(logger::lcPlayer()).noquote() << "instance taken from the worker";
    } else {
        const vlcshared::VlcArgv argv(args);
        m_instance = m_api->libvlc_new(argv.count(), argv.data());
    }
    if (!m_instance) {
        qCWarning(logger::lcPlayer()).noquote()
            << "libvlc_new failed with full args (engine may reject newer options), retrying minimal";
        // This retry gives up the whole argument list, including the hardware decoding choice and
        // the tile audio output, to get a player at all.
        const char *minimal[] = {"--intf=dummy"};
        m_instance = m_api->libvlc_new(1, minimal);
    }
    if (!m_instance) {
        qCCritical(logger::lcPlayer()).noquote() << "libvlc_new returned null after minimal retry";
        emit initializationFailed(tr("libvlc_new returned null"));
        releaseTable();
        return false;
    }
    m_mediaPlayer = m_api->libvlc_media_player_new(m_instance);
    if (!m_mediaPlayer) {
        qCCritical(logger::lcPlayer()).noquote() << "media player new returned null";
        emit initializationFailed(tr("libvlc_media_player_new returned null"));
        // The instance must go before the table, because libvlc_release is itself called through
        // the table.
        m_api->libvlc_release(m_instance);
        m_instance = nullptr;
        releaseTable();
        return false;
    }
    // Both callbacks receive this object as a raw pointer. The events are detached in
    // prepareDestroy and the log is unset in the destructor, before the table they read is
    // dropped.
    if (m_api->libvlc_log_set)
        m_api->libvlc_log_set(m_instance, &VlcCallbacks::onLog, this);
    attachEvents(true);

    // The setting is read only while initializing. Once an instance exists, initialize() returns
    // early, so a changed setting does not start discovery through this path.
    if (castingAllowed
        && QSettings().value(QLatin1String(settings::player::kCastEnabled), settings::player::kCastEnabledDefault).toBool())
        startRendererDiscovery();

    qCInfo(logger::lcPlayer()).noquote()
        << QStringLiteral("initialized libvlc=%1 version=%2")
               .arg(vlcVersion(), m_api->libvlc_get_version ? utf8(m_api->libvlc_get_version()) : QString());
    return true;
}

void VlcController::attachEvents(bool attach)
{
    if (!m_api || !m_mediaPlayer || !m_api->libvlc_media_player_event_manager)
        return;
    // Only the function needed for this direction has to exist. Both are optional to this code,
    // and without them the player runs but reports no events.
    if (attach ? !m_api->libvlc_event_attach : !m_api->libvlc_event_detach)
        return;
    libvlc_event_manager_t *em = m_api->libvlc_media_player_event_manager(m_mediaPlayer);
    if (!em)
        return;
    // libVLC finds a registration by type, callback and data together, so detaching must pass
    // exactly what attaching passed.
    for (int type : kPlayerEvents) {
        if (attach)
            m_api->libvlc_event_attach(em, type, &VlcCallbacks::onEvent, this);
        else
            m_api->libvlc_event_detach(em, type, &VlcCallbacks::onEvent, this);
    }
}

void VlcController::prepareDestroy()
{
    // The first call does the work and later ones return, so the destructor may call this again
    // after an owner already has. Setting the flag first also makes callbacks and queued loads
    // give up.
    if (m_destroying.exchange(true))
        return;
    if (m_swapThread) {
        // quit() lets a load that is already running finish, and wait() blocks until it has. Only
        // then may the worker be deleted from this thread, and only then is the player free of
        // calls from the other side.
        m_swapThread->quit();
        m_swapThread->wait();
        delete m_swapWorker;
        delete m_swapThread;
        m_swapWorker = nullptr;
        m_swapThread = nullptr;
    }
    m_statsTimer.stop();
    if (m_api && m_mediaPlayer) {
        // Detaching comes before the stop, so that the stop is not reported back to a controller
        // that is going away.
        attachEvents(false);
        m_api->libvlc_media_player_stop(m_mediaPlayer);
    }
    if (m_api && m_discoverer) {
        if (m_api->libvlc_renderer_discoverer_stop)
            m_api->libvlc_renderer_discoverer_stop(m_discoverer);
        if (m_api->libvlc_renderer_discoverer_release)
            m_api->libvlc_renderer_discoverer_release(m_discoverer);
        m_discoverer = nullptr;
        qCInfo(logger::lcPlayer()).noquote() << "renderer discovery stopped";
    }
    // Comes after discovery has ended. A device whose add is still queued is not in the map yet;
    // onRendererAdded sees the flag and gives that hold back.
    releaseRenderers();
}

// --- media and playback ---------------------------------------------------

void VlcController::openUrl(const QString &url)
{
    openUrl(url, {});
}

// Returns before anything is loaded. The swap thread creates the media and sets it on the player,
// which can block, and finishMediaSwap then starts playback on the GUI thread.
void VlcController::openUrl(const QString &url, const QStringList &mediaOptions)
{
    if (m_destroying.load())
        return;
    if (refuseUnplayable(url)) {
        ++m_swapToken; // a load still queued for the previous address must not start after this
        return;
    }
    // The address and options are kept because a change of renderer loads them again through
    // loadMediaNow.
    m_url = url;
    m_mediaOptions = mediaOptions;
    m_played = false;
    m_lengthMs = 0;
    resetVlcErrorText(hostOf(url));
    // Each request gets a higher number, and a load goes on only while its number is the latest.
    // If requests 5 and 6 come quickly, 5 either returns before creating its media or has that
    // media released later.
    const quint64 token = ++m_swapToken;
    if (!m_swapThread) {
        m_swapThread = new QThread;
        m_swapThread->setObjectName(QStringLiteral("vlc-media-swap"));
        // The worker does nothing itself: it only ties the queued lambdas to the swap thread. It
        // has no parent, because Qt does not move an object with a parent to another thread.
        m_swapWorker = new QObject;
        m_swapWorker->moveToThread(m_swapThread);
        m_swapThread->start();
    }
    // The lambda may capture the raw pointer because prepareDestroy joins this thread before the
    // controller goes. Queued calls run one after another, so two loads never overlap.
    QMetaObject::invokeMethod(
        m_swapWorker, [this, url, mediaOptions, token] { loadOnSwapThread(url, mediaOptions, token); },
        Qt::QueuedConnection);
}

void VlcController::loadOnSwapThread(const QString &url, const QStringList &options, quint64 token)
{
    // The table, instance and player stay fixed while this thread exists:
    // prepareDestroy joins it before anything is released.
    if (m_destroying.load() || token != m_swapToken.load())
        return;
    if (!m_api || !m_instance || !m_mediaPlayer)
        return;
    const QPointer<VlcController> guard = m_self;
    libvlc_media_t *media = m_api->libvlc_media_new_location(m_instance, url.toUtf8().constData());
    if (!media) {
        qCWarning(logger::lcPlayer()).noquote() << QStringLiteral("media new_location failed url=%1").arg(redacted(url));
        postToGui(guard, [](VlcController *self) {
            emit self->errorMessage(QStringLiteral("libvlc_media_new_location failed"));
        });
        return;
    }
    // Options belong to the media and are read when its input opens, so they are added before the
    // player gets it.
    for (const QString &o : options)
        m_api->libvlc_media_add_option(media, o.toUtf8().constData());
    // Checked a second time because a newer request may have arrived while the media was being
    // made. Setting the old one now would only disturb the player.
    if (token == m_swapToken.load() && !m_destroying.load()) {
        m_api->libvlc_media_player_set_media(m_mediaPlayer, media);
        // The release function is copied out, so the queued lambda can free the media without the
        // controller or its table.
        auto release = m_api->libvlc_media_release;
        QCoreApplication *app = QCoreApplication::instance();
        // Our reference to the media travels with this call. Either finishMediaSwap takes it over
        // or the lambda releases it, and this thread must not touch it afterwards.
        QMetaObject::invokeMethod(
            app, [guard, media, token, release] {
                if (VlcController *self = guard.data())
                    self->finishMediaSwap(media, token);
                else
                    release(media); // the media keeps its own hold on the instance
            },
            Qt::QueuedConnection);
    } else {
        m_api->libvlc_media_release(media);
    }
}

// Runs on the GUI thread and is the place where m_media changes hands after an openUrl. The token
// is compared once more, since another request may have come while this call was queued.
void VlcController::finishMediaSwap(libvlc_media_t *media, quint64 token)
{
    if (!media)
        return;
    if (m_api && !m_destroying.load() && token == m_swapToken.load()) {
        // The player holds its own reference to the media it was given, so ours to the previous
        // one can be dropped here.
        if (m_media)
            m_api->libvlc_media_release(m_media);
        m_media = media;
        m_buffering = false;
        qCInfo(logger::lcPlayer()).noquote() << QStringLiteral("load media url=%1 mediaOpts=%2")
                                                    .arg(redacted(m_url), m_mediaOptions.join(QLatin1Char(' ')));
        if (m_mediaPlayer)
            play();
    } else if (m_api) {
        m_api->libvlc_media_release(media); // superseded by a newer request
    }
}

// Loads on the calling thread for the cast paths, which have stopped the player and call play()
// themselves afterwards. It leaves m_url and m_mediaOptions as they are, as callers pass those
// very members.
void VlcController::loadMediaNow(const QString &url, const QStringList &options)
{
    if (!m_api || !m_instance || !m_mediaPlayer || m_destroying.load() || refuseUnplayable(url))
        return;
    m_played = false;
    m_lengthMs = 0;
    resetVlcErrorText(hostOf(url));
    libvlc_media_t *media = m_api->libvlc_media_new_location(m_instance, url.toUtf8().constData());
    if (!media) {
        qCWarning(logger::lcPlayer()).noquote() << QStringLiteral("media new_location failed url=%1").arg(redacted(url));
        emit errorMessage(QStringLiteral("libvlc_media_new_location failed"));
        return;
    }
    for (const QString &o : options)
        m_api->libvlc_media_add_option(media, o.toUtf8().constData());
    m_api->libvlc_media_player_set_media(m_mediaPlayer, media);
    // The old media is released only after the player has been given the new one.
    if (m_media)
        m_api->libvlc_media_release(m_media);
    m_media = media;
    m_buffering = false;
    qCInfo(logger::lcPlayer()).noquote() << QStringLiteral("load media url=%1 mediaOpts=%2")
                                                .arg(redacted(url), options.join(QLatin1Char(' ')));
}

void VlcController::stop()
{
    if (!ready())
        return;
    // No state is changed here; onStopped ends the statistics and tells the GUI once libVLC
    // reports the stop.
    m_api->libvlc_media_player_stop(m_mediaPlayer);
}

void VlcController::setVolume(int percent)
{
    if (!ready())
        return;
    if (m_api->libvlc_audio_set_volume)
        m_api->libvlc_audio_set_volume(m_mediaPlayer, clampVolume(percent));
    // libVLC gets the clamped value, while m_volume keeps the percentage that was asked for.
    m_volume = percent;
}

void VlcController::setPosition(double seconds)
{
    // NaN and infinity must be refused, because converting them to an integer is undefined in C++.
    // A valid 12.5 becomes 12500 ms, and fractions of a millisecond are cut off.
    if (!ready() || !std::isfinite(seconds) || seconds < 0)
        return;
    if (m_api->libvlc_media_player_set_time)
        m_api->libvlc_media_player_set_time(m_mediaPlayer, int64_t(seconds * 1000.0));
}

// --- events ----------------------------------------------------------------

void VlcController::onPlaying()
{
    onStreamStarted();
}

void VlcController::onPaused()
{
    // Set from libVLC's event and not from the request, so m_paused follows what the player really
    // did.
    m_paused = true;
    emit pausedChanged(true);
}

void VlcController::onStopped()
{
    m_statsTimer.stop();
    emit streamStopped();
}

// Posted by onLog after the first audio output failure. A return code of 0 means that libVLC
// accepted the output.
void VlcController::playWithoutSound()
{
    if (!m_api || !m_mediaPlayer || m_destroying.load() || !m_api->libvlc_audio_output_set)
        return;
    // Kept for this player's life: the device was missing a moment ago.
    const int rc = m_api->libvlc_audio_output_set(m_mediaPlayer, "adummy");
    qCWarning(logger::lcPlayer()).noquote()
        << QStringLiteral("audio output unavailable, playing without sound switched=%1").arg(rc == 0 ? "true" : "false");
}

void VlcController::onEndReached()
{
    // An end counts as a failure only when the stream is not live, no time above zero was seen and
    // no length is known. A file that cannot be read has time 0 and length 0 and gives an error; a
    // silent one with a length of 180000 ms ends normally.
    m_statsTimer.stop();
    // Audio into the silent output moves no clock, but its length is known.
    if (!m_live && !m_played && m_lengthMs <= 0) {
        // Nothing was shown: libVLC's reason ("no moov before mdat", a cut body) is the message.
        qCWarning(logger::lcPlayer()).noquote() << QStringLiteral("ended before playing url=%1").arg(redacted(m_url));
        emit errorMessage(takeErrorText(tr("The stream ended before it could be played.")));
        return;
    }
    emit streamEndReached();
}

void VlcController::onMutedEvent(bool muted)
{
    m_muted = muted;
    emit mutedChanged(muted);
}

void VlcController::handlePlaybackError()
{
    reportPlaybackError(tr("VLC playback error"));
}

// --- tracks and statistics -----------------------------------------------------

namespace {

// One of libVLC's track description lists as records; describe and current
// name the list and the selection getter of the kind.
template <typename Track, typename Describe, typename Current>
QList<Track> readTracks(const VlcApi *api, libvlc_media_player_t *mp, Describe VlcApi::*describe,
                        Current VlcApi::*current)
{
    // The two member pointers let audio and subtitles share this loop, as libVLC describes both
    // with the same linked list. A missing list function gives an empty result.
    QList<Track> tracks;
    if (!api || !mp || !(api->*describe))
        return tracks;
    // Without the getter the selection is -1. Negative ids are skipped below, so no track is then
    // marked as current.
    const int selected = (api->*current) ? (api->*current)(mp) : -1;
    libvlc_track_description_t *list = (api->*describe)(mp);
    for (libvlc_track_description_t *d = list; d; d = d->p_next) {
        if (d->i_id < 0)
            continue; // libVLC's "Disable" entry
        Track t;
        t.id = d->i_id;
        t.name = utf8(d->psz_name);
        t.label = t.name;
        t.current = d->i_id == selected;
        tracks.append(t);
    }
    // The names were copied into QStrings in the loop, so the list can go. Releasing the head
    // frees the whole chain.
    if (list && api->libvlc_track_description_list_release)
        api->libvlc_track_description_list_release(list);
    return tracks;
}

} // namespace

// Without a table or player the signal carries an empty list, which clears what receivers showed
// before.
void VlcController::refreshAudioTracks()
{
    emit audioTracksChanged(readTracks<AudioTrack>(m_api.get(), m_mediaPlayer,
                                                   &VlcApi::libvlc_audio_get_track_description,
                                                   &VlcApi::libvlc_audio_get_track));
}

void VlcController::refreshSubtitleTracks()
{
    emit subtitleTracksChanged(readTracks<SubtitleTrack>(m_api.get(), m_mediaPlayer,
                                                         &VlcApi::libvlc_video_get_spu_description,
                                                         &VlcApi::libvlc_video_get_spu));
}

// Reads the tracks from the media, not from the player, and sends an empty result whenever they
// cannot be had. Receivers therefore do not keep details of an earlier stream.
void VlcController::refreshTrackDetails()
{
    if (!m_api || !m_media || m_destroying.load() || !m_api->libvlc_media_tracks_get
        || !m_api->libvlc_media_tracks_release) {
        emit trackDetailsChanged({});
        return;
    }
    libvlc_media_track_t **tracks = nullptr;
    // libVLC allocates the array and this code must give it back with the same count. The records
    // are copied into StreamTracks before that happens.
    const unsigned n = m_api->libvlc_media_tracks_get(m_media, &tracks);
    if (n == 0) {
        m_api->libvlc_media_tracks_release(tracks, 0);
        emit trackDetailsChanged({});
        return;
    }
    if (!tracks) {
        emit trackDetailsChanged({});
        return;
    }
    StreamTracks out;
    for (unsigned i = 0; i < n; ++i) {
        const libvlc_media_track_t *t = tracks[i];
        if (!t)
            continue;
        TrackInfo info;
        info.type = int(t->i_type);
        info.bitrate = t->i_bitrate;
        info.language = utf8(t->psz_language);
        if (m_api->libvlc_media_get_codec_description)
            info.codec = utf8(m_api->libvlc_media_get_codec_description(int(t->i_type), t->i_codec));
        // The video and audio pointers share a union in libVLC's record, so the type must be
        // tested before either is read.
        if (t->i_type == libvlc_track_video && t->video) {
            info.width = int(t->video->i_width);
            info.height = int(t->video->i_height);
            info.sarNum = int(t->video->i_sar_num);
            info.sarDen = int(t->video->i_sar_den);
            info.frameRateNum = int(t->video->i_frame_rate_num);
            info.frameRateDen = int(t->video->i_frame_rate_den);
            // The media may not know its picture size yet, so a size below 1 is replaced by that
            // of the player's first video output. With 0x0 in the track and 1920x1080 on the
            // player, 1920x1080 is sent; if the player has none either, the track's values stay.
            if ((info.width < 1 || info.height < 1) && m_api->libvlc_video_get_size && m_mediaPlayer) {
                unsigned w = 0;
                unsigned h = 0;
                if (m_api->libvlc_video_get_size(m_mediaPlayer, 0, &w, &h) == 0 && w && h) {
                    info.width = int(w);
                    info.height = int(h);
                }
            }
        } else if (t->i_type == libvlc_track_audio && t->audio) {
            info.channels = int(t->audio->i_channels);
            info.sampleRate = int(t->audio->i_rate);
        }
        out.append(info);
    }
    // Must come after the loop, since the records it read belong to this array.
    m_api->libvlc_media_tracks_release(tracks, n);
    emit trackDetailsChanged(out);
}

void VlcController::setAudioTrack(int id)
{
    if (!ready())
        return;
    if (m_api->libvlc_audio_set_track)
        m_api->libvlc_audio_set_track(m_mediaPlayer, id);
    qCDebug(logger::lcPlayer()).noquote() << QStringLiteral("audio track id=%1").arg(id);
    // The list is read again so that the current mark shows libVLC's selection and not merely the
    // id that was asked for.
    refreshAudioTracks();
}

void VlcController::setSubtitleTrack(int id)
{
    if (!ready())
        return;
    // libVLC takes -1 as no subtitles. readTracks leaves that entry out of the list, so a caller
    // has to supply the value itself.
    if (m_api->libvlc_video_set_spu)
        m_api->libvlc_video_set_spu(m_mediaPlayer, id);
    qCDebug(logger::lcPlayer()).noquote() << QStringLiteral("subtitle track id=%1").arg(id);
    refreshSubtitleTracks();
}

// Sends a snapshot on each path. Without a media it is empty, when libVLC has no statistics it
// carries only the buffering percentage, and otherwise it is filled and marked valid.
void VlcController::refreshStats()
{
    StatsSnapshot snap;
    if (!m_api || !m_mediaPlayer || !m_media || m_destroying.load() || !m_api->libvlc_media_get_stats) {
        emit statsChanged(snap);
        return;
    }
    libvlc_media_stats_t stats{};
    if (!m_api->libvlc_media_get_stats(m_media, &stats)) {
        snap.bufferingPercent = m_bufferingPercent;
        emit statsChanged(snap);
        return;
    }
    snap.valid = true;
    snap.inputBitrate = stats.f_input_bitrate;
    snap.demuxBitrate = stats.f_demux_bitrate;
    snap.readBytes = qint64(stats.i_read_bytes);
    snap.demuxReadBytes = qint64(stats.i_demux_read_bytes);
    snap.decodedVideo = stats.i_decoded_video;
    snap.decodedAudio = stats.i_decoded_audio;
    snap.displayedPictures = stats.i_displayed_pictures;
    snap.lostPictures = stats.i_lost_pictures;
    snap.playedAudioBuffers = stats.i_played_abuffers;
    snap.lostAudioBuffers = stats.i_lost_abuffers;
    snap.demuxCorrupted = stats.i_demux_corrupted;
    snap.demuxDiscontinuity = stats.i_demux_discontinuity;
    snap.bufferingPercent = m_bufferingPercent;
    emit statsChanged(snap);
    // Track details are refreshed along with valid statistics because size and codec may become
    // known only after playback has begun.
    refreshTrackDetails();
}

// --- equalizer, delays, picture ------------------------------------------------

void VlcController::applyEqualizerToPlayer()
{
    if (m_destroying.load() || !m_api || !m_mediaPlayer || !m_api->libvlc_media_player_set_equalizer)
        return;
    // libVLC copies the settings and keeps no link to the equalizer object, so each change has to
    // be applied again. Null switches the equalizer off.
    m_api->libvlc_media_player_set_equalizer(m_mediaPlayer, m_equalizerEnabled ? m_equalizer : nullptr);
}

void VlcController::setEqualizerEnabled(bool enabled)
{
    if (m_destroying.load())
        return;
    m_equalizerEnabled = enabled;
    // The object is made when the equalizer is first switched on. Switching off keeps it, so its
    // values are still there the next time.
    if (enabled && !m_equalizer && m_api && m_api->libvlc_audio_equalizer_new)
        m_equalizer = m_api->libvlc_audio_equalizer_new();
    applyEqualizerToPlayer();
    qCDebug(logger::lcPlayer()).noquote()
        << QStringLiteral("equalizer=\"%1\"").arg(enabled ? QStringLiteral("on") : QStringLiteral("off"));
}

void VlcController::applyEqualizerPreset(int presetIndex)
{
    if (m_destroying.load())
        return;
    // Logged only when the preset was really taken.
    if (usePresetEqualizer(presetIndex))
        qCDebug(logger::lcPlayer()).noquote() << QStringLiteral("equalizer preset=%1").arg(presetIndex);
}

void VlcController::setEqualizerPreamp(float v)
{
    if (!m_destroying.load())
        setEqualizerPreampValue(v);
}

void VlcController::setEqualizerBand(int band, float v)
{
    if (!m_destroying.load())
        setEqualizerBandValue(band, v);
}

// Restores a whole state in one call. An index of 0 or more selects a preset and ignores preamp
// and bands; with -1 those two are applied instead. When disabled, only the flag and the player
// change, and the values passed in are not used.
void VlcController::applyEqualizerState(bool enabled, int presetIndex, float preamp, const QList<float> &bands)
{
    if (m_destroying.load())
        return;
    m_equalizerEnabled = enabled;
    if (!enabled) {
        if (m_api && m_mediaPlayer && m_api->libvlc_media_player_set_equalizer)
            m_api->libvlc_media_player_set_equalizer(m_mediaPlayer, nullptr);
        return;
    }
    if (!m_api)
        return;
    if (presetIndex >= 0) {
        applyEqualizerPreset(presetIndex);
        return;
    }
    applyEqualizerValues(preamp, bands);
}

// Loads just the function table, with no instance or player, so that equalizer data can be asked
// for before playback. initialize() later finds the table and does not load it again.
bool VlcController::loadEqualizerInfo()
{
    if (m_api)
        return true;
    if (!loadTableForQueries(vlcEngineDir(), "equalizer query lib load failed"))
        return false;
    qCDebug(logger::lcPlayer()).noquote() << "equalizer lib loaded for idle query";
    return true;
}

void VlcController::setAspectRatio(const QString &ratio)
{
    if (!ready() || !m_api->libvlc_video_set_aspect_ratio)
        return;
    // The bytes need a name of their own: a pointer into a temporary would be dangling by the time
    // libVLC reads it. An empty ratio is passed as null, which restores the video's own ratio.
    const QByteArray text = ratio.toUtf8();
    m_api->libvlc_video_set_aspect_ratio(m_mediaPlayer, ratio.isEmpty() ? nullptr : text.constData());
    qCDebug(logger::lcPlayer()).noquote()
        << QStringLiteral("aspect ratio=\"%1\"").arg(ratio.isEmpty() ? QStringLiteral("default") : ratio);
}

void VlcController::setDeinterlace(int state, const QString &mode)
{
    if (!ready() || !m_api->libvlc_video_set_deinterlace)
        return;
    // State -1 leaves the running player alone, 0 passes null to switch deinterlacing off, and
    // other values pass the mode. State 1 with an empty mode therefore sends "x".
    if (state == -1) {
        qCDebug(logger::lcPlayer()).noquote() << "deinterlace state=auto (applied via media option, live no-op)";
        return;
    }
    const QByteArray text = mode.isEmpty() ? QByteArray("x") : mode.toUtf8();
    m_api->libvlc_video_set_deinterlace(m_mediaPlayer, state == 0 ? nullptr : text.constData());
    qCDebug(logger::lcPlayer()).noquote() << QStringLiteral("deinterlace state=%1 mode=\"%2\"")
                                                 .arg(state)
                                                 .arg(state == 0 ? QStringLiteral("off") : QString::fromUtf8(text));
}

// --- casting ---------------------------------------------------------------------

void VlcController::startRendererDiscovery()
{
    // These functions are optional, and discovery needs all four, so it is not begun with only
    // some of them. Playback goes on without casting.
    if (!m_api || !m_instance || !m_api->libvlc_renderer_discoverer_new || !m_api->libvlc_renderer_discoverer_start
        || !m_api->libvlc_renderer_discoverer_event_manager || !m_api->libvlc_event_attach) {
        qCInfo(logger::lcPlayer()).noquote() << "renderer discovery unavailable missing symbols";
        return;
    }
    if (m_discoverer)
        return;
    QString backend;
    if (m_api->libvlc_renderer_discoverer_list_get && m_api->libvlc_renderer_discoverer_list_release) {
        libvlc_rd_description_t **list = nullptr;
        const size_t n = m_api->libvlc_renderer_discoverer_list_get(m_instance, &list);
        // The first backend that can be created is used and ends the loop; unnamed entries are
        // passed over.
        for (size_t i = 0; list && i < n && !m_discoverer; ++i) {
            if (!list[i] || !list[i]->psz_name)
                continue;
            m_discoverer = m_api->libvlc_renderer_discoverer_new(m_instance, list[i]->psz_name);
            if (m_discoverer)
                backend = QString::fromUtf8(list[i]->psz_name);
        }
        // Needs the count that came with the list. The chosen name was copied into backend, so it
        // outlives this call.
        m_api->libvlc_renderer_discoverer_list_release(list, n);
    }
    // Reached when the list functions are missing, the list is empty or none of its entries could
    // be created.
    if (!m_discoverer) {
        backend = QStringLiteral("microdns");
        m_discoverer = m_api->libvlc_renderer_discoverer_new(m_instance, "microdns");
        if (!m_discoverer) {
            qCWarning(logger::lcPlayer()).noquote() << "renderer discovery create failed (no discoverer module)";
            return;
        }
    }
    // Attached before the start, so that devices found at once are reported too.
    if (libvlc_event_manager_t *em = m_api->libvlc_renderer_discoverer_event_manager(m_discoverer)) {
        m_api->libvlc_event_attach(em, libvlc_RendererDiscovererItemAdded, &VlcCallbacks::onEvent, this);
        m_api->libvlc_event_attach(em, libvlc_RendererDiscovererItemDeleted, &VlcCallbacks::onEvent, this);
    }
    const int rc = m_api->libvlc_renderer_discoverer_start(m_discoverer);
    if (rc != 0) {
        qCWarning(logger::lcPlayer()).noquote() << QStringLiteral("renderer discovery start failed rc=%1").arg(rc);
        if (m_api->libvlc_renderer_discoverer_release)
            m_api->libvlc_renderer_discoverer_release(m_discoverer);
        // Cleared so that a later call can try again; a discoverer that is set makes this method
        // return early.
        m_discoverer = nullptr;
        return;
    }
    qCInfo(logger::lcPlayer()).noquote() << QStringLiteral("renderer discovery started backend=%1").arg(backend);
}

// Takes over the hold made in rendererAdded. It is kept in m_renderers until the device disappears
// or releaseRenderers runs.
void VlcController::onRendererAdded(libvlc_renderer_item_t *item, const QString &name, int flags)
{
    if (m_destroying.load()) {
        if (m_api && m_api->libvlc_renderer_item_release)
            m_api->libvlc_renderer_item_release(item);
        return;
    }
    QString display = name;
    // Names are the map's keys and must differ, or a second device would replace the first and
    // lose its hold. Three devices called "TV" become "TV", "TV (2)" and "TV (3)".
    for (int n = 2; m_renderers.contains(display); ++n)
        display = QStringLiteral("%1 (%2)").arg(name).arg(n);
    m_renderers.insert(display, item);
    qCInfo(logger::lcPlayer()).noquote()
        << QStringLiteral("cast device available name=\"%1\" flags=%2").arg(display).arg(flags);
    emit renderersChanged(m_renderers.keys());
}

// Callers must have checked the table and the player, as neither is tested here. The stop comes
// first because libVLC applies a renderer when playback starts, and the last address is then
// loaded and played again.
void VlcController::revertToLocal()
{
    if (m_api->libvlc_media_player_set_renderer) {
        m_api->libvlc_media_player_stop(m_mediaPlayer);
        m_api->libvlc_media_player_set_renderer(m_mediaPlayer, nullptr);
        if (!m_url.isEmpty()) {
            loadMediaNow(m_url, m_mediaOptions);
            play();
        }
    }
}

void VlcController::onRendererRemoved(libvlc_renderer_item_t *item)
{
    QString found;
    bool known = false;
    // Searched by pointer, not by name, because the key may carry an added number such as "TV
    // (2)".
    for (auto it = m_renderers.cbegin(); it != m_renderers.cend(); ++it) {
        if (it.value() == item) {
            found = it.key();
            known = true;
            break;
        }
    }
    // Not an error: devices without video were never stored, though their removal is still
    // reported.
    if (!known)
        return;
    m_renderers.remove(found);
    if (m_api && m_api->libvlc_renderer_item_release)
        m_api->libvlc_renderer_item_release(item);
    qCInfo(logger::lcPlayer()).noquote() << QStringLiteral("cast device gone name=\"%1\"").arg(found);
    // Both names are display names, numbers included, so losing "TV" does not end a cast to "TV
    // (2)". The casting name is cleared before playback goes back to this machine.
    if (!m_castingDevice.isEmpty() && found == m_castingDevice && m_api && m_mediaPlayer) {
        m_castingDevice.clear();
        emit castingChanged(QString());
        revertToLocal();
        qCInfo(logger::lcPlayer()).noquote() << "cast stopped reverted to local";
    }
    emit renderersChanged(m_renderers.keys());
}

// Gives back each hold still in the map. Clearing the map in the same step keeps an item from
// being released twice.
void VlcController::releaseRenderers()
{
    if (m_api && m_api->libvlc_renderer_item_release) {
        for (libvlc_renderer_item_t *item : std::as_const(m_renderers))
            m_api->libvlc_renderer_item_release(item);
    }
    m_renderers.clear();
}

void VlcController::castToRenderer(const QString &deviceName)
{
    if (m_destroying.load())
        return;
    if (!m_api || !m_mediaPlayer || !m_api->libvlc_media_player_set_renderer) {
        qCWarning(logger::lcPlayer()).noquote() << "cast set_renderer unavailable";
        return;
    }
    // deviceName must be a name as sent by renderersChanged, with its added number if it has one.
    libvlc_renderer_item_t *item = m_renderers.value(deviceName, nullptr);
    if (!item) {
        qCWarning(logger::lcPlayer()).noquote() << QStringLiteral("cast device not found name=\"%1\"").arg(deviceName);
        return;
    }
    // Playback has to stop for the new renderer to take effect, so both outcomes below must start
    // it again.
    m_api->libvlc_media_player_stop(m_mediaPlayer);
    const int rc = m_api->libvlc_media_player_set_renderer(m_mediaPlayer, item);
    qCInfo(logger::lcPlayer()).noquote() << QStringLiteral("cast set_renderer name=\"%1\" rc=%2").arg(deviceName).arg(rc);
    if (rc == 0) {
        m_castingDevice = deviceName;
        // With no address opened yet there is nothing to restart; the renderer stays set for the
        // next one.
        if (!m_url.isEmpty()) {
            loadMediaNow(m_url, m_mediaOptions);
            play();
        }
        emit castingChanged(deviceName);
        return;
    }
    qCWarning(logger::lcPlayer()).noquote() << QStringLiteral("cast set_renderer failed name=\"%1\"").arg(deviceName);
    // The device was refused after playback had stopped, so the local output is set again and the
    // address restarted.
    m_api->libvlc_media_player_set_renderer(m_mediaPlayer, nullptr);
    if (!m_url.isEmpty()) {
        loadMediaNow(m_url, m_mediaOptions);
        play();
    }
}

void VlcController::stopCasting()
{
    // Returning when nothing is being cast matters, because revertToLocal would otherwise stop and
    // restart local playback.
    if (m_destroying.load() || !m_api || !m_mediaPlayer || m_castingDevice.isEmpty())
        return;
    m_castingDevice.clear();
    emit castingChanged(QString());
    revertToLocal();
    qCInfo(logger::lcPlayer()).noquote() << "cast stopped reverted to local";
}

} // namespace player
