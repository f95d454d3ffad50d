/*
 * Drives one libVLC 4 media player through a table of function pointers loaded at run time. Calls
 * go from the public slots straight to libVLC. Answers come back as events, which are copied,
 * posted to the GUI thread and turned there into state changes and signals. The table must be
 * loaded before the instance, the instance before the player, and teardown runs in reverse. A
 * shared destroying flag stops late events, and a load counter lets delayed work notice that
 * another media was opened meanwhile. Optional libVLC functions are tested for null before they
 * are called.
 */
#include "player/engines/vlc4/vlc4controller.h"

#include "logger/logger.h"
#include "platform/vlcpaths.h"
#include "player/engines/private/vlccontrollertable.h"
#include "player/engines/private/vlcshared.h"
#include "player/engines/trackdelaystore.h"
#include "player/engines/vlc4/private/vlc4api.h"
#include "player/engines/vlclog.h"
#include "player/engines/vlcoptions.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <vector>

namespace player {
// Instantiates the template's members here, where Vlc4Api is a complete type; the controller's
// header only forward-declares it.
template class VlcControllerTable<vlc4::Vlc4Api>;
}

namespace player::vlc4 {

namespace {

using vlcshared::clampVolume;
using vlcshared::postToGui;
using vlcshared::redacted;
using vlcshared::utf8;

// libVLC 4's numbering; attached in this order, detached by prepareDestroy.
// It has no end-reached event (265 is "stopping" and stays unattached).
enum Event : int {
    kOpening = 258,
    kBuffering = 259,
    kPlaying = 260,
    kPaused = 261,
    kStopped = 262,
    kEncounteredError = 266,
    kTimeChanged = 267,
    kSeekableChanged = 269,
    kLengthChanged = 273,
    kTrackAdded = 276,
    kTrackDeleted = 277,
    kTrackSelected = 278,
    kMuted = 281,
    kUnmuted = 282,
    kTrackUpdated = 285,
};
constexpr int kEvents[] = {kOpening,      kBuffering,   kPlaying,      kPaused,        kStopped,
                           kEncounteredError, kTimeChanged, kLengthChanged, kSeekableChanged, kMuted,
                           kUnmuted,      kTrackAdded,  kTrackDeleted, kTrackUpdated,  kTrackSelected};

// Wait between an audio track switch and the re-seek that follows it, see setAudioTrack.
constexpr int kReseekDelayMs = 350;

} // namespace

// libVLC's callbacks, on its threads: they read only the destroying flag and
// post copies of the payload.
struct Vlc4Callbacks {
    // The event belongs to libVLC and is valid only during this call, so numbers are taken out of
    // it before posting and the lambdas capture plain values. The posted part goes through a
    // QPointer, since the controller may be deleted between the post and its delivery.
    static void onEvent(const Vlc4Event *event, void *data)
    {
        auto *c = static_cast<Vlc4Controller *>(data);
        if (!c || !event || c->m_destroying.load())
            return;
        const QPointer<Vlc4Controller> guard = c->m_self;
        switch (event->type) {
        case kOpening:
            postToGui(guard, [](Vlc4Controller *self) { self->onOpening(); });
            break;
        case kBuffering: {
            const float cache = event->u.buffering.newCache;
            postToGui(guard, [cache](Vlc4Controller *self) { self->onBuffering(cache); });
            break;
        }
        case kPlaying:
            // The resume is reported before onPlaying, and only for a stream that already started.
            // For a new stream onPlaying alone does the work.
            postToGui(guard, [](Vlc4Controller *self) {
                if (self->m_started && self->m_paused) {
                    self->m_paused = false;
                    emit self->pausedChanged(false);
                }
                self->onPlaying();
            });
            break;
        case kPaused:
            postToGui(guard, [](Vlc4Controller *self) {
                self->m_paused = true;
                emit self->pausedChanged(true);
            });
            break;
        case kStopped:
            // Clearing m_started lets the next playing or time event run the start-of-stream work
            // again, even when the same media is replayed.
            postToGui(guard, [](Vlc4Controller *self) {
                self->m_started = false;
                self->m_statsTimer.stop();
                emit self->streamStopped();
            });
            break;
        case kEncounteredError:
            postToGui(guard, [](Vlc4Controller *self) { self->handlePlaybackError(); });
            break;
        case kTimeChanged: {
            // libVLC counts milliseconds, the signals carry seconds: 1500 becomes 1.5. A moving
            // clock also proves that playback runs, so onPlaying is called here too and does
            // nothing if the playing event was handled first.
            const double seconds = double(event->u.timeChanged.newTime) / 1000.0;
            postToGui(guard, [seconds](Vlc4Controller *self) {
                emit self->positionChanged(seconds);
                self->onPlaying();
            });
            break;
        }
        case kSeekableChanged: {
            const bool seekable = event->u.seekableChanged.newSeekable != 0;
            postToGui(guard, [seekable](Vlc4Controller *self) { self->setSeekable(seekable); });
            break;
        }
        case kLengthChanged: {
            const double seconds = double(event->u.lengthChanged.newLength) / 1000.0;
            postToGui(guard, [seconds](Vlc4Controller *self) { self->onLengthChanged(seconds); });
            break;
        }
        case kTrackAdded:
        case kTrackDeleted:
        case kTrackSelected:
        case kTrackUpdated:
            // Adding, deleting, updating and selecting tracks tends to come in bursts. Starting
            // one shared timer avoids reading the track lists anew for each event.
            postToGui(guard, [](Vlc4Controller *self) { self->m_trackRefreshTimer.start(); });
            break;
        case kMuted:
        case kUnmuted: {
            const bool muted = event->type == kMuted;
            postToGui(guard, [muted](Vlc4Controller *self) {
                self->m_muted = muted;
                emit self->mutedChanged(muted);
            });
            break;
        }
        default:
            break;
        }
    }

    static void onLog(void *data, int level, const vlc_log_t *, const char *format, va_list args)
    {
        // The level is tested first so that dropped messages cost no formatting. The text must be
        // built inside this call, because args is not valid after it returns.
        if (!data || level < vlcLogThreshold())
            return;
        const QString text = vlcshared::formatLogMessage(format, args);
        Vlc4Controller::forwardVlcLog(level, QString(), text); // libVLC 4 names no module here
    }
};

Vlc4Controller::Vlc4Controller(QObject *parent)
    : VlcControllerTable<Vlc4Api>(parent, QStringLiteral("vlc4 ")), m_self(this)
{
}

// Order matters here. Events are detached first unless prepareDestroy already did it, then the
// equalizers and the player go, then the log callback, then the instance. The table is reset last
// because every release above is called through its pointers.
Vlc4Controller::~Vlc4Controller()
{
    if (!m_destroying.exchange(true))
        stopAndDetach();
    if (m_api) {
        if (m_api->libvlc_audio_equalizer_release) {
            if (m_equalizer)
                m_api->libvlc_audio_equalizer_release(m_equalizer);
            if (m_flatEqualizer)
                m_api->libvlc_audio_equalizer_release(m_flatEqualizer);
        }
        releasePlayer();
        if (m_instance) {
            // Waits for log callbacks in flight.
            if (m_api->libvlc_log_unset)
                m_api->libvlc_log_unset(m_instance);
            m_api->libvlc_release(m_instance);
        }
    }
    m_equalizer = m_flatEqualizer = nullptr;
    m_instance = nullptr;
    m_api.reset();
}

bool Vlc4Controller::initialize(const QString &engineDir)
{
    if (m_instance)
        return true;
    if (m_destroying.load())
        return false;
    if (!m_api) {
        auto api = std::make_unique<Vlc4Api>();
        if (!api->load(engineDir.toStdString())) {
            qCCritical(logger::lcPlayer()).noquote() << QStringLiteral("vlc4 engine load failed dir=\"%1\"").arg(engineDir);
            return false;
        }
        m_api = std::move(api);
    }

    QStringList args = vlcGlobalArguments();
    // An argument that already starts with --dec-dev wins: with --dec-dev=none in the list nothing
    // is appended, without one the decoder device is left to libVLC's choice.
    if (std::none_of(args.cbegin(), args.cend(), [](const QString &a) { return a.startsWith(QLatin1String("--dec-dev")); }))
        args << QStringLiteral("--dec-dev=any");
    if (tileAudio) {
        // The desktop's default output stands in for the tile's own one.
        const QString aout = platform::tileAudioOutputArgument(engineDir + QStringLiteral("/plugins"));
        if (!aout.isEmpty())
            args << aout;
    }
    qCDebug(logger::lcPlayer()).noquote() << QStringLiteral("vlc4 instance args=\"%1\"").arg(args.join(QLatin1Char(' ')));
    const vlcshared::VlcArgv argv(args);
    m_instance = m_api->libvlc_new(argv.count(), argv.data());
    if (!m_instance) {
        qCWarning(logger::lcPlayer()).noquote() << "vlc4 libvlc_new failed with full args, retrying minimal";
        // The second attempt drops all the arguments built above, including the decoder device and
        // the tile's audio output, so an option that libVLC rejects does not cost the whole
        // engine.
        const char *minimal[] = {"--intf=dummy"};
        m_instance = m_api->libvlc_new(1, minimal);
    }
    if (!m_instance) {
        qCCritical(logger::lcPlayer()).noquote() << "vlc4 libvlc_new failed";
        releaseTable();
        return false;
    }
    if (m_api->libvlc_log_set)
        m_api->libvlc_log_set(m_instance, &Vlc4Callbacks::onLog, this);
    m_mediaPlayer = m_api->libvlc_media_player_new(m_instance);
    if (!m_mediaPlayer) {
        qCCritical(logger::lcPlayer()).noquote() << "vlc4 media_player_new failed";
        // Undone in reverse order of creation: the log callback holds this object and needs the
        // instance, and both calls need the table, which is therefore released last. With
        // m_instance null again, a later initialize() does not return early.
        if (m_api->libvlc_log_unset)
            m_api->libvlc_log_unset(m_instance);
        m_api->libvlc_release(m_instance);
        m_instance = nullptr;
        releaseTable();
        return false;
    }
    attachEvents(true);
    if (m_api->libvlc_get_version)
        qCInfo(logger::lcPlayer()).noquote()
            << QStringLiteral("vlc4 initialized version=%1").arg(utf8(m_api->libvlc_get_version()));
    return true;
}

void Vlc4Controller::attachEvents(bool attach)
{
    if (!m_api || !m_mediaPlayer)
        return;
    // Detaching finds a registration by event type, function and user pointer together, so both
    // branches must pass exactly the same three values.
    libvlc_event_manager_t *em = m_api->libvlc_media_player_event_manager(m_mediaPlayer);
    if (!em)
        return;
    for (int type : kEvents) {
        if (attach)
            m_api->libvlc_event_attach(em, type, &Vlc4Callbacks::onEvent, this);
        else
            m_api->libvlc_event_detach(em, type, &Vlc4Callbacks::onEvent, this);
    }
}

// Events are detached before the stop is requested, so this stop does not come back as
// streamStopped. The stop is asynchronous and the player may still be winding down on return; it
// is released separately by releasePlayer.
void Vlc4Controller::stopAndDetach()
{
    m_statsTimer.stop();
    if (m_api && m_mediaPlayer) {
        attachEvents(false);
        m_api->libvlc_media_player_stop_async(m_mediaPlayer);
    }
}

void Vlc4Controller::prepareDestroy()
{
    // The exchange sets the flag and tells whether it was set before, so a second call, or the
    // destructor afterwards, does not detach twice.
    if (m_destroying.exchange(true))
        return;
    stopAndDetach();
}

void Vlc4Controller::releasePlayer()
{
    if (!m_api)
        return;
    // The player holds its own reference to the media, so dropping ours first is fine. Both
    // pointers are nulled below, which makes a second call harmless; the destructor calls this
    // again even if it ran earlier.
    if (m_media)
        m_api->libvlc_media_release(m_media);
    if (m_mediaPlayer)
        m_api->libvlc_media_player_release(m_mediaPlayer);
    m_media = nullptr;
    m_mediaPlayer = nullptr;
    m_keptAlive.clear(); // nothing writes into those buffers any more
}

// --- media and playback ---------------------------------------------------

bool Vlc4Controller::loadUrl(const QString &url, const QStringList &options)
{
    // The check comes before the assignments, so a refused address leaves the remembered address
    // and options of the previous load unchanged.
    if (refuseUnplayable(url))
        return false;
    m_url = url;
    m_mediaOptions = options;
    return openMedia(url, options);
}

bool Vlc4Controller::openMedia(const QString &url, const QStringList &options)
{
    if (!ready())
        return false;
    resetVlcErrorText(vlcshared::hostOf(url));
    libvlc_media_t *media = m_api->libvlc_media_new_location(url.toUtf8().constData());
    if (!media) {
        qCWarning(logger::lcPlayer()).noquote() << QStringLiteral("vlc4 media new_location failed url=%1").arg(redacted(url));
        emit errorMessage(QStringLiteral("libvlc_media_new_location failed"));
        return false;
    }
    for (const QString &o : options)
        m_api->libvlc_media_add_option(media, o.toUtf8().constData());
    // Tests the end of the whole address, ignoring case: film.MKV matches, film.mkv?x=1 does not
    // and keeps libVLC's own choice of demuxer.
    if (url.endsWith(QLatin1String(".mkv"), Qt::CaseInsensitive))
        m_api->libvlc_media_add_option(media, ":demux=mkv_trusted");
    // The player takes its own reference to the new media and lets go of the old one. Our
    // reference to the old media is released only after that, and m_media then owns the new one.
    m_api->libvlc_media_player_set_media(m_mediaPlayer, media);
    if (m_media)
        m_api->libvlc_media_release(m_media);
    m_media = media;
    // The new number invalidates a re-seek still waiting for the previous media. The resets below
    // make the first length and seekable events of this media count as changes, even if they carry
    // the same values as before.
    ++m_loadGeneration;
    m_buffering = false;
    m_duration = -1;
    m_seekable.reset();
    m_started = false;
    qCInfo(logger::lcPlayer()).noquote() << QStringLiteral("vlc4 load url=%1").arg(redacted(url));
    return true;
}

void Vlc4Controller::stop()
{
    if (ready())
        m_api->libvlc_media_player_stop_async(m_mediaPlayer);
}

void Vlc4Controller::setVolume(int percent)
{
    // The requested percentage is remembered and announced as given, also when no player is ready;
    // only the value handed to libVLC is clamped.
    m_volume = percent;
    if (ready() && m_api->libvlc_audio_set_volume)
        m_api->libvlc_audio_set_volume(m_mediaPlayer, clampVolume(percent));
    emit volumeChanged(percent);
}

void Vlc4Controller::setPosition(double seconds)
{
    // NaN fails the comparison as well.
    if (!ready() || !(seconds >= 0) || !std::isfinite(seconds) || !m_api->libvlc_media_player_set_time)
        return;
    // 12.5 seconds becomes 12500 ms. The last argument asks for a fast seek, which may land
    // somewhat beside the requested time; reseekAfterAudioSwitch asks for a precise one.
    m_api->libvlc_media_player_set_time(m_mediaPlayer, int64_t(seconds * 1000.0), true);
}

// --- events (GUI thread) --------------------------------------------------

void Vlc4Controller::onPlaying()
{
    // Playing and time events both end up here, the latter many times per stream. m_started lets
    // the first one through and holds until a stop or a new load clears it.
    if (m_started || m_destroying.load())
        return;
    m_started = true;
    onStreamStarted();
}

void Vlc4Controller::onLengthChanged(double seconds)
{
    if (seconds != m_duration) { // also when either is NaN
        m_duration = seconds;
        emit durationChanged(seconds);
    }
    // A known length counts as seekable and a length of zero, below zero or NaN as not seekable.
    // libVLC's own seekable event writes the same state, so whichever arrives last decides.
    setSeekable(m_duration > 0);
}

void Vlc4Controller::setSeekable(bool seekable)
{
    // An unset optional equals neither true nor false, so the first call after openMedia emits
    // even for false. Later calls emit only on a change.
    if (m_seekable == seekable)
        return;
    m_seekable = seekable;
    emit seekableChanged(seekable);
}

void Vlc4Controller::handlePlaybackError()
{
    // lupdate cannot see through the template base, so the class's context is spelled out.
    reportPlaybackError(QCoreApplication::translate("player::vlc4::Vlc4Controller", "VLC playback error"));
}

// --- tracks ----------------------------------------------------------------

namespace {

// Walks one track list of the player (all tracks of type), deleting it after.
template <typename Fn>
void forEachTrack(const Vlc4Api *api, libvlc_media_player_t *mp, int type, Fn fn)
{
    if (!api || !mp || !api->libvlc_media_player_get_tracklist || !api->libvlc_media_tracklist_count
        || !api->libvlc_media_tracklist_at)
        return;
    libvlc_media_tracklist_t *list = api->libvlc_media_player_get_tracklist(mp, type, false);
    if (!list)
        return;
    const size_t n = api->libvlc_media_tracklist_count(list);
    for (size_t i = 0; i < n; ++i) {
        // The track belongs to the list and dies with it, so fn must copy what it wants to keep.
        // Returning false ends the walk early, and the list is still deleted below.
        if (const Vlc4Track *t = api->libvlc_media_tracklist_at(list, i)) {
            if (!fn(*t))
                break;
        }
    }
    if (api->libvlc_media_tracklist_delete)
        api->libvlc_media_tracklist_delete(list);
}

template <typename Track>
QList<Track> readTracks(const Vlc4Api *api, libvlc_media_player_t *mp, int type)
{
    QList<Track> tracks;
    forEachTrack(api, mp, type, [&tracks](const Vlc4Track &t) {
        Track track;
        track.id = t.id;
        // A null or empty name falls back to the language: an empty name with language "eng" shows
        // as "eng".
        track.name = t.name && *t.name ? utf8(t.name) : utf8(t.language);
        track.label = track.name;
        track.current = t.selected;
        tracks.append(track);
        return true;
    });
    return tracks;
}

} // namespace

// The walk does nothing without a table or player, so the signal then carries an empty list and
// listeners drop their old entries.
void Vlc4Controller::refreshAudioTracks()
{
    emit audioTracksChanged(readTracks<AudioTrack>(m_api.get(), m_mediaPlayer, kTrackAudio));
}

void Vlc4Controller::refreshSubtitleTracks()
{
    emit subtitleTracksChanged(readTracks<SubtitleTrack>(m_api.get(), m_mediaPlayer, kTrackText));
}

void Vlc4Controller::refreshTrackDetails()
{
    StreamTracks out;
    if (!ready()) {
        emit trackDetailsChanged(out);
        return;
    }
    // Video tracks are appended before audio tracks, and subtitles are left out. An entry gets
    // only the fields of its own kind; the others keep their defaults.
    for (int type : {kTrackVideo, kTrackAudio}) {
        forEachTrack(m_api.get(), m_mediaPlayer, type, [this, &out](const Vlc4Track &t) {
            TrackInfo info;
            info.type = t.type;
            if (m_api->libvlc_media_get_codec_description)
                info.codec = utf8(m_api->libvlc_media_get_codec_description(t.type, t.codec));
            info.bitrate = t.bitrate;
            info.language = utf8(t.language);
            if (t.type == kTrackVideo && t.video) {
                info.width = int(t.video->width);
                info.height = int(t.video->height);
                info.sarNum = int(t.video->sarNum);
                info.sarDen = int(t.video->sarDen);
                info.frameRateNum = int(t.video->frameRateNum);
                info.frameRateDen = int(t.video->frameRateDen);
            } else if (t.type == kTrackAudio && t.audio) {
                info.channels = int(t.audio->channels);
                info.sampleRate = int(t.audio->rate);
            }
            out.append(info);
            return true;
        });
    }
    emit trackDetailsChanged(out);
}

void Vlc4Controller::selectTrack(int type, int id)
{
    if (!ready() || !m_api->libvlc_media_player_get_tracklist)
        return;
    const QString kind = type == kTrackAudio ? QStringLiteral("audio") : QStringLiteral("subtitle");
    qCDebug(logger::lcPlayer()).noquote() << QStringLiteral("vlc4 select track type=%1 id=%2").arg(kind).arg(id);
    // A negative id means no track of this type, for example subtitles off.
    if (id < 0) {
        if (m_api->libvlc_media_player_unselect_track_type)
            m_api->libvlc_media_player_unselect_track_type(m_mediaPlayer, type);
        return;
    }
    bool found = false;
    forEachTrack(m_api.get(), m_mediaPlayer, type, [this, id, &found](const Vlc4Track &t) {
        if (t.id != id)
            return true;
        found = true;
        // Selection has to happen inside the walk, while the list that owns t still exists.
        if (m_api->libvlc_media_player_select_track)
            m_api->libvlc_media_player_select_track(m_mediaPlayer, &t);
        return false;
    });
    if (!found)
        qCWarning(logger::lcPlayer()).noquote()
            << QStringLiteral("vlc4 track select id not found type=%1 id=%2").arg(kind).arg(id);
}

void Vlc4Controller::setAudioTrack(int id)
{
    selectTrack(kTrackAudio, id);
    if (liveStream || !ready() || !m_api->libvlc_media_player_set_time || !m_api->libvlc_media_player_get_time
        || !m_api->libvlc_media_player_get_length)
        return;
    // The number is captured now and compared when the timer fires, so a media opened within the
    // delay is not moved. Passing this as context cancels the call if the controller is deleted.
    const int generation = m_loadGeneration;
    QTimer::singleShot(kReseekDelayMs, this, [this, generation] { reseekAfterAudioSwitch(generation); });
}

void Vlc4Controller::setSubtitleTrack(int id)
{
    selectTrack(kTrackText, id);
}

void Vlc4Controller::reseekAfterAudioSwitch(int generation)
{
    if (!ready() || generation != m_loadGeneration || m_api->libvlc_media_player_get_length(m_mediaPlayer) <= 0)
        return;
    const int64_t t = m_api->libvlc_media_player_get_time(m_mediaPlayer);
    // Steps back one second so playback resumes just before the switch: 61500 ms becomes 60500,
    // while 700 ms goes to 0 rather than below it. A position of zero or less is left alone.
    if (t > 0)
        m_api->libvlc_media_player_set_time(m_mediaPlayer, t > 1000 ? t - 1000 : 0, false);
}

// --- statistics ----------------------------------------------------------------

void Vlc4Controller::refreshStats()
{
    StatsSnapshot snap;
    // Each way out emits a snapshot, so listeners are not left with old numbers. The buffering
    // percentage is filled in before the statistics call and survives its failure; valid is set
    // only once the counters were read.
    if (!ready() || !m_media || !m_api->libvlc_media_get_stats) {
        emit statsChanged(snap);
        return;
    }
    Vlc4Stats stats{};
    snap.bufferingPercent = m_bufferingPercent;
    if (!m_api->libvlc_media_get_stats(m_media, &stats)) {
        emit statsChanged(snap);
        return;
    }
    snap.valid = true;
    snap.readBytes = qint64(stats.readBytes);
    snap.inputBitrate = stats.inputBitrate;
    snap.demuxReadBytes = qint64(stats.demuxReadBytes);
    snap.demuxBitrate = stats.demuxBitrate;
    snap.demuxCorrupted = int(stats.demuxCorrupted);
    snap.demuxDiscontinuity = int(stats.demuxDiscontinuity);
    snap.decodedVideo = int(stats.decodedVideo);
    snap.decodedAudio = int(stats.decodedAudio);
    snap.displayedPictures = int(stats.displayedPictures);
    snap.lostPictures = int(stats.lostPictures);
    snap.playedAudioBuffers = int(stats.playedAudioBuffers);
    snap.lostAudioBuffers = int(stats.lostAudioBuffers);
    emit statsChanged(snap);
    refreshTrackDetails();
}

// --- delays and picture ------------------------------------------------------------

void Vlc4Controller::setAspectRatio(const QString &ratio)
{
    if (!ready() || !m_api->libvlc_video_set_aspect_ratio)
        return;
    const QByteArray text = ratio.toUtf8();
    // An empty ratio is passed as null, which returns libVLC to the picture's own aspect. The
    // bytes are held in text so the pointer stays good during the call.
    m_api->libvlc_video_set_aspect_ratio(m_mediaPlayer, ratio.isEmpty() ? nullptr : text.constData());
}

void Vlc4Controller::setVideoAdjustEnabled(bool enabled)
{
    if (ready() && m_api->libvlc_video_set_adjust_int)
        m_api->libvlc_video_set_adjust_int(m_mediaPlayer, 0, enabled ? 1 : 0);
}

void Vlc4Controller::setVideoAdjust(int option, double value)
{
    // The sign is tested before the cast, since -1 would turn into the huge unsigned option
    // 4294967295.
    if (ready() && option >= 0 && m_api->libvlc_video_set_adjust_float)
        m_api->libvlc_video_set_adjust_float(m_mediaPlayer, unsigned(option), float(value));
}

void Vlc4Controller::setDeinterlace(int state, const QString &mode)
{
    if (!ready() || !m_api->libvlc_video_set_deinterlace)
        return;
    const QByteArray text = mode.toUtf8();
    // With state 0 or an empty mode libVLC gets null, so a mode name passed along with state 0 has
    // no effect.
    m_api->libvlc_video_set_deinterlace(m_mediaPlayer, state,
                                        state == 0 || mode.isEmpty() ? nullptr : text.constData());
    qCDebug(logger::lcPlayer()).noquote()
        << QStringLiteral("vlc4 deinterlace state=%1 mode=%2")
               .arg(state)
               .arg(mode.isEmpty() ? QStringLiteral("auto") : QStringLiteral("\"%1\"").arg(mode));
}

// --- equalizer ------------------------------------------------------------------------

void Vlc4Controller::applyEqualizerToPlayer()
{
    if (!ready() || !m_api->libvlc_media_player_set_equalizer)
        return;
    // Enabled but without an equalizer object, nothing is sent. When disabled, the player is
    // touched only if an equalizer was set earlier; the flat one is created on first need and
    // reused until the destructor releases it.
    if (m_equalizerEnabled) {
        if (m_equalizer) {
            m_api->libvlc_media_player_set_equalizer(m_mediaPlayer, m_equalizer);
            m_equalizerApplied = true;
        }
        return;
    }
    if (!m_equalizerApplied)
        return;
    // Once an equalizer was set, switching it off sets a flat one.
    if (!m_flatEqualizer && m_api->libvlc_audio_equalizer_new)
        m_flatEqualizer = m_api->libvlc_audio_equalizer_new();
    if (m_flatEqualizer)
        m_api->libvlc_media_player_set_equalizer(m_mediaPlayer, m_flatEqualizer);
}

void Vlc4Controller::setEqualizerEnabled(bool enabled)
{
    m_equalizerEnabled = enabled;
    // The equalizer has to exist before applying, because applyEqualizerToPlayer skips a null one.
    if (enabled)
        ensureEqualizer();
    applyEqualizerToPlayer();
}

void Vlc4Controller::applyEqualizerPreset(int presetIndex)
{
    usePresetEqualizer(presetIndex);
}

void Vlc4Controller::setEqualizerPreamp(float v)
{
    setEqualizerPreampValue(v);
}

void Vlc4Controller::setEqualizerBand(int band, float v)
{
    setEqualizerBandValue(band, v);
}

void Vlc4Controller::applyEqualizerState(bool enabled, int presetIndex, float preamp, const QList<float> &bands)
{
    // The flag is stored first because applyEqualizerToPlayer reads it. A preset index of zero or
    // more wins: with preset 3, preamp and bands are ignored. With -1 they are used as given.
    m_equalizerEnabled = enabled;
    if (!enabled) {
        applyEqualizerToPlayer();
        return;
    }
    if (presetIndex >= 0) {
        applyEqualizerPreset(presetIndex);
        return;
    }
    applyEqualizerValues(preamp, bands);
}

bool Vlc4Controller::loadEqualizerInfo(const QString &engineDir)
{
    // A table that is already loaded is enough and is kept. One loaded here is reused by
    // initialize(), which loads only when m_api is null.
    return m_api || loadTableForQueries(engineDir, "vlc4 equalizer query lib load failed");
}

} // namespace player::vlc4
