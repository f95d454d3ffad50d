// A stand-in for libVLC 4 that the libVLC 4 engine loads by file name like the
// real one. It records every call, plays nothing by itself, and lets a test
// fire events, log lines and video pictures from threads of its own, as libVLC
// does. Built in variants that lack some exports (see CMakeLists.txt).

#include "player/engines/vlc4/private/vlc4api.h"
#include "support/fakevlc/fakevlc_common.h"
#include "support/fakevlc/fakevlc_control.h"

#include <atomic>
#include <cstdarg>
#include <cstring>
#include <string>
#include <vector>

using player::VlcLogCallback;
using player::VlcVideoCleanupCallback;
using player::VlcVideoDisplayCallback;
using player::VlcVideoFormatCallback;
using player::VlcVideoLockCallback;
using player::VlcVideoUnlockCallback;
using player::vlc4::Vlc4AnyCallback;
using player::vlc4::Vlc4Event;
using player::vlc4::Vlc4EventCallback;
using player::vlc4::Vlc4Stats;
using player::vlc4::Vlc4Track;

namespace {

using EventManager = fakevlc::EventManager<Vlc4Event, Vlc4EventCallback>;
using fakevlc::onForeignThread;
using fakevlc::record;

// Playback clock in milliseconds. Atomic because the test may set it while another thread asks for
// it.
std::atomic<int64_t> g_time{0};
std::atomic<int64_t> g_length{0};

} // namespace

// The log callback and its data belong together. In the FAKEVLC_LEAN build nothing sets them, as
// libvlc_log_set is left out.
struct libvlc_instance_t {
    VlcLogCallback logCallback = nullptr;
    void *logData = nullptr;
};

// refs starts at 1 for the creator, set_media adds one for the player, and the media is deleted at
// 0.
struct libvlc_media_t {
    std::string url;
    int refs = 1;
};

// Keeps the picture callbacks so that fakevlc_frame can drive them. They arrive through two
// separate calls, so a player may have just some of them.
struct libvlc_media_player_t {
    EventManager events;
    libvlc_media_t *media = nullptr;
    VlcVideoFormatCallback formatSetup = nullptr;
    VlcVideoLockCallback lock = nullptr;
    VlcVideoDisplayCallback display = nullptr;
    void *opaque = nullptr;
};

// Holds its own track structs, while the strings and the audio or video details they point to are
// shared globals.
struct libvlc_media_tracklist_t {
    std::vector<Vlc4Track> tracks;
};

struct vlc_log_t {
    int unused;
};

namespace {

libvlc_instance_t *g_instance = nullptr;
libvlc_media_player_t *g_player = nullptr;

// Turns its arguments into the va_list the callback expects. The context passed is null, so a log
// callback here must cope without one.
void callLog(VlcLogCallback cb, void *data, int level, const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    cb(data, level, nullptr, format, ap);
    va_end(ap);
}

// Drops a reference without recording it. The player uses this for its own media, so a
// media_release line stands for a call made from outside. Null is accepted.
void releaseMedia(libvlc_media_t *m)
{
    if (m && --m->refs == 0)
        delete m;
}

// Height comes before width. Every video track points at this one struct, so a change to it shows
// in lists already handed out.
player::vlc4::Vlc4VideoTrack g_video{1080, 1920, 1, 1, 25, 1};
player::vlc4::Vlc4AudioTrack g_audio{2, 48000};
// Plain arrays rather than literals, because the track fields take a non-const char pointer.
char g_english[] = "English";
char g_en[] = "en";
char g_de[] = "de";
char g_subs[] = "Subtitles 1";

Vlc4Track track(int id, int type, char *name, char *language, bool selected)
{
    Vlc4Track t{};
    // The first letter sits in the lowest byte: 0x68 is "h", then 0x32, 0x36 and 0x34 for "264".
    // Audio and text tracks carry the same code.
    t.codec = 0x34363268; // "h264"
    t.id = id;
    t.type = type;
    t.bitrate = 1000;
    t.name = name;
    t.language = language;
    t.selected = selected;
    // Text tracks get neither pointer. Nothing is allocated for a track, so deleting a list needs
    // no cleanup for each entry.
    if (type == player::vlc4::kTrackVideo)
        t.video = &g_video;
    else if (type == player::vlc4::kTrackAudio)
        t.audio = &g_audio;
    return t;
}

} // namespace

extern "C" {

// --- control ---------------------------------------------------------------

FAKEVLC_EXPORT void fakevlc_reset()
{
    // Clears the record and the clock. The current instance and player, with their callbacks and
    // listeners, are kept.
    fakevlc::resetRecord();
    g_time = 0;
    g_length = 0;
}

FAKEVLC_EXPORT void fakevlc_emit(int type, double value)
{
    // Captured by value, so the event reaches the player that was current at the call. Without a
    // player nothing happens.
    libvlc_media_player_t *mp = g_player;
    if (!mp)
        return;
    onForeignThread([mp, type, value] {
        Vlc4Event e{};
        e.type = type;
        e.object = mp;
        // These four types carry the value, each in its own field: fakevlc_emit(267, 1500.9) sends
        // newTime 1500. Any other type is sent with a zeroed payload.
        switch (type) {
        case 259: e.u.buffering.newCache = float(value); break;
        case 267: e.u.timeChanged.newTime = int64_t(value); break;
        case 269: e.u.seekableChanged.newSeekable = int(value); break;
        case 273: e.u.lengthChanged.newLength = int64_t(value); break;
        default: break;
        }
        mp->events.send(e);
    });
}

FAKEVLC_EXPORT void fakevlc_log(int level, const char *, const char *message)
{
    libvlc_instance_t *inst = g_instance;
    // Also covers the FAKEVLC_LEAN build, where no callback can be set and a message is dropped
    // silently.
    if (!inst || !inst->logCallback)
        return;
    const std::string text = message ? message : "";
    // The text is passed through "%s" so that percent signs in it are not taken for format
    // directives.
    onForeignThread([inst, level, text] { callLog(inst->logCallback, inst->logData, level, "%s", text.c_str()); });
}

// The player's time and length as get_time and get_length answer them (ms).
FAKEVLC_EXPORT void fakevlc_set_clock(long long timeMs, long long lengthMs)
{
    // Changes the answers without sending an event. A test that wants listeners to hear of it must
    // also call fakevlc_emit.
    g_time = timeMs;
    g_length = lengthMs;
}

// One picture through the memory callbacks on a thread of its own: the format
// is offered, the planes filled with a grey of the given luma, and displayed.
// False when no callbacks are set.
FAKEVLC_EXPORT bool fakevlc_frame(unsigned width, unsigned height, unsigned char luma)
{
    libvlc_media_player_t *mp = g_player;
    // Both libvlc_video_set_callbacks and libvlc_video_set_format_callbacks must have run, in
    // either order, before a picture can be sent.
    if (!mp || !mp->formatSetup || !mp->lock || !mp->display)
        return false;
    // Written by the lambda through a reference and read right after it, which relies on
    // onForeignThread returning once the lambda has finished.
    bool shown = false;
    onForeignThread([mp, width, height, luma, &shown] {
        // A copy, because the format callback gets its address and may replace it. The replacement
        // serves this picture, and the next one starts again from the player's own pointer.
        void *opaque = mp->opaque;
        // Four characters and the closing null. The callback may overwrite them, as it may the
        // size.
        char chroma[5] = "I420";
        unsigned w = width;
        unsigned h = height;
        unsigned pitches[3] = {};
        unsigned lines[3] = {};
        // A result of 0 means the format was refused. The picture is dropped before lock is
        // called, and the function returns false.
        if (mp->formatSetup(&opaque, chroma, &w, &h, pitches, lines) == 0)
            return;
        void *planes[3] = {};
        mp->lock(opaque, planes);
        // The size comes from the pitches and lines the callback chose, not from width and height:
        // a pitch of 64 with 36 lines fills 2304 bytes. The cast makes the product a size_t before
        // it can overflow.
        std::memset(planes[0], luma, size_t(pitches[0]) * lines[0]);
        std::memset(planes[1], 128, size_t(pitches[1]) * lines[1]);
        // The picture identifier that lock returned is not kept, so display gets null in its
        // place.
        mp->display(opaque, nullptr);
        shown = true;
    });
    return shown;
}

FAKEVLC_EXPORT int fakevlc_listeners()
{
    libvlc_media_player_t *mp = g_player;
    // Lets a test check that an engine has detached its listeners. With no player the answer is 0
    // as well, so look before the player is released.
    return mp ? mp->events.count() : 0;
}

// --- instance and log ------------------------------------------------------------

FAKEVLC_EXPORT libvlc_instance_t *libvlc_new(int argc, const char *const *argv)
{
    fakevlc::recordInstanceArgs(argc, argv);
    const std::string fail = fakevlc::failMode();
    // "new" refuses more than one argument but lets a plainer retry through, while "new-all"
    // refuses every call. Both kinds of attempt are already recorded.
    if (fail == "new-all" || (fail == "new" && argc > 1))
        return nullptr;
    g_instance = new libvlc_instance_t;
    return g_instance;
}

FAKEVLC_EXPORT void libvlc_release(libvlc_instance_t *inst)
{
    record("libvlc_release");
    // Only the newest instance is tracked, so releasing an older one leaves the pointer alone.
    if (inst == g_instance)
        g_instance = nullptr;
    delete inst;
}

FAKEVLC_EXPORT const char *libvlc_get_version(void)
{
    return "4.0.0-dev Fake";
}

#ifndef FAKEVLC_LEAN
FAKEVLC_EXPORT void libvlc_log_set(libvlc_instance_t *inst, VlcLogCallback cb, void *data)
{
    record("libvlc_log_set");
    inst->logCallback = cb;
    inst->logData = data;
}

FAKEVLC_EXPORT void libvlc_log_unset(libvlc_instance_t *inst)
{
    record("libvlc_log_unset");
    inst->logCallback = nullptr;
    inst->logData = nullptr;
}
#endif

FAKEVLC_EXPORT int libvlc_event_attach(libvlc_event_manager_t *em, int type, Vlc4EventCallback cb, void *data)
{
    // em is a player's EventManager under another type, so it must come from
    // libvlc_media_player_event_manager.
    reinterpret_cast<EventManager *>(em)->attach(type, cb, data);
    return 0;
}

FAKEVLC_EXPORT void libvlc_event_detach(libvlc_event_manager_t *em, int type, Vlc4EventCallback cb, void *data)
{
    reinterpret_cast<EventManager *>(em)->detach(type, cb, data);
}

// --- media ---------------------------------------------------------------------

FAKEVLC_EXPORT libvlc_media_t *libvlc_media_new_location(const char *url)
{
    record("media_new_location(%s)", url);
    // A URL containing "fail-media" is recorded and then refused, which gives tests a way to reach
    // the engine's error path.
    if (std::strstr(url, "fail-media"))
        return nullptr;
    auto *m = new libvlc_media_t;
    m->url = url;
    return m;
}

FAKEVLC_EXPORT void libvlc_media_add_option(libvlc_media_t *, const char *option)
{
    // The line names the option without its media, so tests must rely on the order of calls to
    // tell which media it belongs to.
    record("add_option(%s)", option);
}

FAKEVLC_EXPORT void libvlc_media_release(libvlc_media_t *m)
{
    // Reads the url before the reference is dropped, as the media may be deleted by the next line.
    // m must not be null here.
    record("media_release(%s)", m->url.c_str());
    releaseMedia(m);
}

#ifndef FAKEVLC_LEAN
FAKEVLC_EXPORT bool libvlc_media_get_stats(libvlc_media_t *, Vlc4Stats *stats)
{
    // In the "stats" failure mode the struct is left untouched.
    if (fakevlc::failMode() == "stats")
        return false;
    // Cut to 32 bits this would read 705032704, so a narrowing on the way to the statistics shows
    // up.
    stats->readBytes = 5000000000ULL; // past 32 bits
    stats->inputBitrate = 1.5f;
    // Fits an unsigned 32-bit integer but not a signed one, where it would turn into -294967296.
    stats->demuxReadBytes = 4000000000ULL;
    stats->demuxBitrate = 1.25f;
    stats->demuxCorrupted = 1;
    stats->demuxDiscontinuity = 2;
    stats->decodedVideo = 100;
    stats->decodedAudio = 200;
    stats->displayedPictures = 98;
    stats->latePictures = 7;
    stats->lostPictures = 2;
    stats->playedAudioBuffers = 190;
    stats->lostAudioBuffers = 10;
    return true;
}
#endif

FAKEVLC_EXPORT const char *libvlc_media_get_codec_description(int type, uint32_t)
{
    return type == player::vlc4::kTrackVideo ? "H264 - MPEG-4 AVC (part 10)" : "MPEG AAC Audio";
}

// --- media player ------------------------------------------------------------------

FAKEVLC_EXPORT libvlc_media_player_t *libvlc_media_player_new(libvlc_instance_t *)
{
    record("media_player_new");
    if (fakevlc::failMode() == "player")
        return nullptr;
    g_player = new libvlc_media_player_t;
    return g_player;
}

FAKEVLC_EXPORT libvlc_media_player_t *libvlc_media_player_new_from_media(libvlc_instance_t *, libvlc_media_t *)
{
    record("media_player_new_from_media");
    // Recorded and then refused, so a working player has to come from libvlc_media_player_new
    // followed by set_media.
    return nullptr;
}

FAKEVLC_EXPORT void libvlc_media_player_release(libvlc_media_player_t *mp)
{
    record("media_player_release");
    if (mp == g_player)
        g_player = nullptr;
    // Gives up the player's reference without a media_release line. The media lives on if its
    // creator still holds one.
    releaseMedia(mp->media);
    delete mp;
}

FAKEVLC_EXPORT void libvlc_media_player_set_media(libvlc_media_player_t *mp, libvlc_media_t *m)
{
    record("set_media(%s)", m ? m->url.c_str() : "null");
    // Taking the new reference first keeps a media alive when it replaces itself: refs goes 1, 2,
    // 1 instead of touching 0.
    if (m)
        ++m->refs;
    releaseMedia(mp->media);
    mp->media = m;
}

FAKEVLC_EXPORT libvlc_event_manager_t *libvlc_media_player_event_manager(libvlc_media_player_t *mp)
{
    return reinterpret_cast<libvlc_event_manager_t *>(&mp->events);
}

FAKEVLC_EXPORT int libvlc_media_player_play(libvlc_media_player_t *mp)
{
    record("play(%s)", mp->media ? mp->media->url.c_str() : "null");
    return 0;
}

FAKEVLC_EXPORT int libvlc_media_player_stop_async(libvlc_media_player_t *)
{
    record("stop_async");
    // No stopped event follows by itself. A test that waits for the end of playback must send one
    // with fakevlc_emit.
    return 0;
}

#ifndef FAKEVLC_LEAN
FAKEVLC_EXPORT void libvlc_media_player_pause(libvlc_media_player_t *)
{
    record("pause");
}
#endif

FAKEVLC_EXPORT void libvlc_media_player_set_pause(libvlc_media_player_t *, int pause)
{
    record("set_pause(%d)", pause);
}

FAKEVLC_EXPORT bool libvlc_media_player_is_playing(libvlc_media_player_t *)
{
    // Does not follow the recorded play, pause and stop calls.
    return true;
}

FAKEVLC_EXPORT int libvlc_media_player_set_time(libvlc_media_player_t *, int64_t ms, bool fast)
{
    // The seek mode is part of the line, as in "set_time(5000,fast)", so tests can tell quick
    // seeks from exact ones.
    record("set_time(%lld,%s)", static_cast<long long>(ms), fast ? "fast" : "precise");
    return 0;
}

FAKEVLC_EXPORT int libvlc_media_player_set_rate(libvlc_media_player_t *, float rate)
{
    record("set_rate(%.2f)", double(rate));
    return 0;
}

FAKEVLC_EXPORT int64_t libvlc_media_player_get_time(libvlc_media_player_t *)
{
    // Leaves no line in the record, so an engine that polls the clock does not bury the other
    // calls.
    return g_time.load();
}

#ifndef FAKEVLC_LEAN
FAKEVLC_EXPORT int64_t libvlc_media_player_get_length(libvlc_media_player_t *)
{
    return g_length.load();
}
#endif

// --- video ------------------------------------------------------------------------

#ifndef FAKEVLC_NO_OUTPUT_CALLBACKS
FAKEVLC_EXPORT bool libvlc_video_set_output_callbacks(libvlc_media_player_t *, int engine, Vlc4AnyCallback,
                                                      Vlc4AnyCallback, Vlc4AnyCallback, Vlc4AnyCallback,
                                                      Vlc4AnyCallback, Vlc4AnyCallback, Vlc4AnyCallback,
                                                      Vlc4AnyCallback, Vlc4AnyCallback, void *)
{
    // Accepts the request but drops the callbacks, leaving just the engine number as evidence.
    // Pictures come through the memory callbacks instead.
    record("video_set_output_callbacks(%d)", engine);
    return true;
}
#endif

FAKEVLC_EXPORT void libvlc_video_set_callbacks(libvlc_media_player_t *mp, VlcVideoLockCallback lock,
                                               VlcVideoUnlockCallback, VlcVideoDisplayCallback display, void *opaque)
{
    // "set" needs both lock and display. Whatever arrives is stored, so passing nulls also stops
    // fakevlc_frame.
    record("video_set_callbacks(%s)", lock && display ? "set" : "null");
    mp->lock = lock;
    mp->display = display;
    mp->opaque = opaque;
}

FAKEVLC_EXPORT void libvlc_video_set_format_callbacks(libvlc_media_player_t *mp, VlcVideoFormatCallback setup,
                                                      VlcVideoCleanupCallback)
{
    record("video_set_format_callbacks(%s)", setup ? "set" : "null");
    mp->formatSetup = setup;
}

FAKEVLC_EXPORT void libvlc_video_set_aspect_ratio(libvlc_media_player_t *, const char *ratio)
{
    record("set_aspect_ratio(%s)", ratio ? ratio : "null");
}

FAKEVLC_EXPORT void libvlc_video_set_adjust_int(libvlc_media_player_t *, unsigned option, int value)
{
    // Whole-number and fractional options get differently named lines, so a test also sees which
    // of the two functions was used.
    record("set_adjust_int(%u,%d)", option, value);
}

FAKEVLC_EXPORT void libvlc_video_set_adjust_float(libvlc_media_player_t *, unsigned option, float value)
{
    record("set_adjust_float(%u,%.2f)", option, double(value));
}

FAKEVLC_EXPORT int libvlc_video_set_deinterlace(libvlc_media_player_t *, int state, const char *mode)
{
    record("set_deinterlace(%d,%s)", state, mode ? mode : "null");
    return 0;
}

FAKEVLC_EXPORT int libvlc_video_set_spu_delay(libvlc_media_player_t *, int64_t us)
{
    record("set_spu_delay(%lld)", static_cast<long long>(us));
    return 0;
}

// --- audio ------------------------------------------------------------------------

FAKEVLC_EXPORT int libvlc_audio_set_volume(libvlc_media_player_t *, int volume)
{
    record("set_volume(%d)", volume);
    return 0;
}

FAKEVLC_EXPORT int libvlc_audio_set_delay(libvlc_media_player_t *, int64_t us)
{
    // The name in the record is set_audio_delay, where the libVLC 3 library writes
    // audio_set_delay. Tests shared by both must allow for that.
    record("set_audio_delay(%lld)", static_cast<long long>(us));
    return 0;
}

FAKEVLC_EXPORT void libvlc_audio_set_mute(libvlc_media_player_t *, int mute)
{
    record("set_mute(%d)", mute);
}

// --- tracks ------------------------------------------------------------------------

#ifndef FAKEVLC_LEAN
FAKEVLC_EXPORT libvlc_media_tracklist_t *libvlc_media_player_get_tracklist(libvlc_media_player_t *, int type,
                                                                           bool selected)
{
    using namespace player::vlc4;
    // The caller owns the list and returns it through libvlc_media_tracklist_delete. A type with
    // no match gives an empty list, not null.
    auto *list = new libvlc_media_tracklist_t;
    // With selected set, the list is narrowed to chosen tracks: audio gives 10 alone instead of 10
    // and 11, text gives none, and video gives track 1 either way.
    if (type == kTrackAudio) {
        list->tracks.push_back(track(10, kTrackAudio, g_english, g_en, true));
        if (!selected)
            list->tracks.push_back(track(11, kTrackAudio, nullptr, g_de, false));
    } else if (type == kTrackText && !selected) {
        list->tracks.push_back(track(20, kTrackText, g_subs, nullptr, false));
    } else if (type == kTrackVideo) {
        list->tracks.push_back(track(1, kTrackVideo, nullptr, nullptr, true));
    }
    return list;
}

FAKEVLC_EXPORT size_t libvlc_media_tracklist_count(const libvlc_media_tracklist_t *list)
{
    return list->tracks.size();
}

FAKEVLC_EXPORT Vlc4Track *libvlc_media_tracklist_at(libvlc_media_tracklist_t *list, size_t i)
{
    // Points into the list itself, so the track is valid until the list is deleted. An index past
    // the end gives null.
    return i < list->tracks.size() ? &list->tracks[i] : nullptr;
}

FAKEVLC_EXPORT void libvlc_media_tracklist_delete(libvlc_media_tracklist_t *list)
{
    record("tracklist_delete");
    delete list;
}

FAKEVLC_EXPORT void libvlc_media_player_select_track(libvlc_media_player_t *, const Vlc4Track *t)
{
    // Null is recorded as -1. The choice is not stored, so later lists still mark audio track 10
    // as selected.
    record("select_track(%d)", t ? t->id : -1);
}

FAKEVLC_EXPORT void libvlc_media_player_unselect_track_type(libvlc_media_player_t *, int type)
{
    record("unselect_track_type(%d)", type);
}
#endif

} // extern "C"
