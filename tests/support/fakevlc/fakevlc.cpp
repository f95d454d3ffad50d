// A stand-in for libVLC 3 that the engine loads by file name like the real one.
// It records every call, plays nothing by itself, and lets a test fire events,
// log lines and renderer discoveries from threads of its own, as libVLC does.
// Built in variants that lack some exports (see CMakeLists.txt).

#include "support/fakevlc/fakevlc_common.h"
#include "support/fakevlc/fakevlc_control.h"

#include <vlc/vlc.h>

#include <cstdarg>
#include <cstdlib>
#include <initializer_list>
#include <utility>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using EventManager = fakevlc::EventManager<libvlc_event_t, libvlc_callback_t>;
using fakevlc::onForeignThread;
using fakevlc::record;

// Holds minus releases over all renderer items, changed under fakevlc::stateLock(). fakevlc_reset
// leaves it alone, so a test that follows another should compare against the count it started
// with.
int g_itemHolds = 0;
// Size that libvlc_media_tracks_get reports for its video track. libvlc_video_get_size does not
// read it.
int g_videoWidth = 1920;
int g_videoHeight = 1080;
// Sample aspect ratio of the video track. A 1440 wide track with 4:3 samples, for instance,
// describes a picture 1920 wide.
int g_sarNum = 1;
int g_sarDen = 1;
// Result handed back by libvlc_renderer_discoverer_start, where libVLC's convention is 0 for
// success.
int g_rendererStartRc = 0;

} // namespace

// Gives a body to the type that vlc.h only declares. A null logCallback means no log is set, and
// logData goes back to the callback untouched.
struct libvlc_instance_t {
    libvlc_log_cb logCallback = nullptr;
    void *logData = nullptr;
};

// Counted by hand: refs starts at 1 for whoever created the media, a player adds one in set_media,
// and the release that reaches 0 deletes it.
struct libvlc_media_t {
    std::string url;
    int refs = 1;
};

// The starting values match the lists built further down: audio id 1 is the first real track, and
// spu -1 is the "Disable" entry.
struct libvlc_media_player_t {
    EventManager events;
    libvlc_media_t *media = nullptr;
    int audioTrack = 1;
    int spu = -1;
};

// The event manager is a member, so a pointer to it is good for as long as the discoverer itself.
struct libvlc_renderer_discoverer_t {
    EventManager events;
};

// refs is kept for bookkeeping and frees nothing. The memory belongs to g_items.
struct libvlc_renderer_item_t {
    std::string name;
    int flags = 0;
    int refs = 1;
};

// libVLC's libvlc_log_t is another name for this struct, so libvlc_log_get_context can read the
// module straight from it.
struct vlc_log_t {
    const char *module;
};

namespace {

// The newest instance. The control functions get no handle from the test, so they find their
// target through this pointer and the two others below.
libvlc_instance_t *g_instance = nullptr;
// Owns the items through pointers, so an item's address, which doubles as its handle, stays the
// same when the vector grows.
std::vector<std::unique_ptr<libvlc_renderer_item_t>> g_items;
libvlc_media_player_t *g_player = nullptr;
libvlc_renderer_discoverer_t *g_discoverer = nullptr;

// A libvlc_log_cb takes a va_list, which can only be made inside a variadic function. The list
// ends with this call, so the callback must format the text before it returns.
void callLog(libvlc_log_cb cb, void *data, int level, const vlc_log_t *ctx, const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    cb(data, level, ctx, format, ap);
    va_end(ap);
}

} // namespace

extern "C" {

// --- control ---------------------------------------------------------------

FAKEVLC_EXPORT void fakevlc_reset()
{
    // Clears the record and the adjustable answers. Live instances, players, discoverers and their
    // listeners stay as they are and still need their normal release.
    fakevlc::resetRecord();
    g_videoWidth = 1920;
    g_videoHeight = 1080;
    g_sarNum = g_sarDen = 1;
    g_rendererStartRc = 0;
}

FAKEVLC_EXPORT void fakevlc_set_video_track(int width, int height, int sarNum, int sarDen)
{
    g_videoWidth = width;
    g_videoHeight = height;
    g_sarNum = sarNum;
    g_sarDen = sarDen;
}

FAKEVLC_EXPORT void fakevlc_set_renderer_start_rc(int rc)
{
    g_rendererStartRc = rc;
}

FAKEVLC_EXPORT void fakevlc_emit(int type, double value)
{
    // Read once and captured by value, so the event goes to the player that was current at the
    // call. That player must outlive the lambda.
    libvlc_media_player_t *mp = g_player;
    if (!mp)
        return;
    onForeignThread([mp, type, value] {
        libvlc_event_t e{};
        e.type = type;
        e.p_obj = mp;
        // The value is converted to the field that belongs to the type: 1500.9 with
        // libvlc_MediaPlayerTimeChanged arrives as new_time 1500. Types not named here go out with
        // a zeroed payload.
        switch (type) {
        case libvlc_MediaPlayerBuffering: e.u.media_player_buffering.new_cache = float(value); break;
        case libvlc_MediaPlayerTimeChanged: e.u.media_player_time_changed.new_time = libvlc_time_t(value); break;
        case libvlc_MediaPlayerLengthChanged: e.u.media_player_length_changed.new_length = libvlc_time_t(value); break;
        case libvlc_MediaPlayerSeekableChanged: e.u.media_player_seekable_changed.new_seekable = int(value); break;
        default: break;
        }
        mp->events.send(e);
    });
}

FAKEVLC_EXPORT void fakevlc_log(int level, const char *module, const char *message)
{
    libvlc_instance_t *inst = g_instance;
    // Nothing is sent before libvlc_log_set or after libvlc_log_unset.
    if (!inst || !inst->logCallback)
        return;
    // Copied into strings that the lambda then owns, so it does not depend on the caller's
    // buffers. Null becomes an empty text.
    std::string text = message ? message : "";
    std::string mod = module ? module : "";
    onForeignThread([inst, level, text, mod] {
        // An empty module turns back into null, so "" and null look the same to the callback. ctx
        // lives on this thread's stack and is valid during the callback alone.
        vlc_log_t ctx{mod.empty() ? nullptr : mod.c_str()};
        // The message travels as an argument of "%s", because a text such as "50%d" would
        // otherwise be read as a format and fetch an argument that is not there.
        callLog(inst->logCallback, inst->logData, level, &ctx, "%s", text.c_str());
    });
}

FAKEVLC_EXPORT void *fakevlc_add_renderer(const char *name, int flags)
{
    auto *item = new libvlc_renderer_item_t;
    {
        // The lock covers the list alone and is dropped before the event goes out, so a listener
        // can call libvlc_renderer_item_hold, which takes the same lock.
        std::lock_guard<std::mutex> guard(fakevlc::stateLock());
        g_items.emplace_back(item); // items live as long as the process
    }
    item->name = name ? name : "";
    item->flags = flags;
    // Without a discoverer the item is stored but not announced, and a discoverer created later
    // does not catch up on it. Tests that need the event must add the item afterwards.
    if (libvlc_renderer_discoverer_t *rd = g_discoverer) {
        onForeignThread([rd, item] {
            libvlc_event_t e{};
            e.type = libvlc_RendererDiscovererItemAdded;
            e.p_obj = rd;
            e.u.renderer_discoverer_item_added.item = item;
            rd->events.send(e);
        });
    }
    return item;
}

FAKEVLC_EXPORT void fakevlc_remove_renderer(void *handle)
{
    auto *item = static_cast<libvlc_renderer_item_t *>(handle);
    // Only announces the removal. The item stays in g_items, so an engine that still holds it can
    // go on reading its name and flags.
    if (libvlc_renderer_discoverer_t *rd = g_discoverer) {
        onForeignThread([rd, item] {
            libvlc_event_t e{};
            e.type = libvlc_RendererDiscovererItemDeleted;
            e.p_obj = rd;
            e.u.renderer_discoverer_item_deleted.item = item;
            rd->events.send(e);
        });
    }
}

FAKEVLC_EXPORT int fakevlc_item_holds()
{
    std::lock_guard<std::mutex> guard(fakevlc::stateLock());
    return g_itemHolds;
}

// --- instance and log ------------------------------------------------------------

libvlc_instance_t *libvlc_new(int argc, const char *const *argv)
{
    // Recorded before the failure check, so refused attempts show up too.
    fakevlc::recordInstanceArgs(argc, argv);
    const std::string fail = fakevlc::failMode();
    // "new" refuses calls with more than one argument, which lets a retry with fewer succeed: argc
    // 3 gives null, argc 0 an instance. "new-all" refuses both.
    if (fail == "new-all" || (fail == "new" && argc > 1))
        return nullptr;
    g_instance = new libvlc_instance_t;
    return g_instance;
}

void libvlc_release(libvlc_instance_t *inst)
{
    record("libvlc_release");
    // Releasing an older instance must not clear the pointer to a newer one.
    if (inst == g_instance)
        g_instance = nullptr;
    delete inst;
}

const char *libvlc_get_version(void)
{
    return "3.0.99 Fake";
}

void libvlc_log_set(libvlc_instance_t *inst, libvlc_log_cb cb, void *data)
{
    record("libvlc_log_set");
    inst->logCallback = cb;
    inst->logData = data;
}

void libvlc_log_unset(libvlc_instance_t *inst)
{
    record("libvlc_log_unset");
    inst->logCallback = nullptr;
    inst->logData = nullptr;
}

void libvlc_log_get_context(const libvlc_log_t *ctx, const char **module, const char **file, unsigned *line)
{
    // Each output is optional and skipped when null. Without a context the module is reported as
    // null.
    if (module)
        *module = ctx ? ctx->module : nullptr;
    if (file)
        *file = nullptr;
    if (line)
        *line = 0;
}

int libvlc_event_attach(libvlc_event_manager_t *em, libvlc_event_type_t type, libvlc_callback_t cb, void *data)
{
    // Undoes the cast made by the two event_manager functions, so em must come from one of them.
    reinterpret_cast<EventManager *>(em)->attach(type, cb, data);
    return 0;
}

void libvlc_event_detach(libvlc_event_manager_t *em, libvlc_event_type_t type, libvlc_callback_t cb, void *data)
{
    reinterpret_cast<EventManager *>(em)->detach(type, cb, data);
}

// --- media ---------------------------------------------------------------------

libvlc_media_t *libvlc_media_new_location(libvlc_instance_t *, const char *url)
{
    record("media_new_location(%s)", url);
    // Any URL containing this text fails, for example "clip-fail-media.ts", after the attempt has
    // been recorded.
    if (std::strstr(url, "fail-media"))
        return nullptr;
    auto *m = new libvlc_media_t;
    m->url = url;
    return m;
}

libvlc_media_t *libvlc_media_new_path(libvlc_instance_t *inst, const char *path)
{
    // Paths share the code for locations, so they appear in the record as media_new_location and
    // obey the same failure rule.
    return libvlc_media_new_location(inst, path);
}

void libvlc_media_add_option(libvlc_media_t *m, const char *option)
{
    record("media_add_option(%s,%s)", m->url.c_str(), option);
}

void libvlc_media_retain(libvlc_media_t *m)
{
    // Leaves no line in the record, unlike the release.
    ++m->refs;
}

void libvlc_media_release(libvlc_media_t *m)
{
    if (!m)
        return;
    // Recorded first, because the url is gone once the last reference is dropped. Every release of
    // a media gets a line, not just the final one.
    record("media_release(%s)", m->url.c_str());
    if (--m->refs == 0)
        delete m;
}

int libvlc_media_get_stats(libvlc_media_t *, libvlc_media_stats_t *stats)
{
    // Read as unsigned, -5 is 4294967291, so a caller that widens the counter properly sees almost
    // 4 GiB.
    stats->i_read_bytes = -5; // a 32-bit counter that wrapped
    stats->f_input_bitrate = 1.5f;
    stats->i_demux_read_bytes = 4000;
    stats->i_decoded_video = 25;
    stats->i_displayed_pictures = 24;
    stats->i_lost_pictures = 1;
    return 1;
}

unsigned libvlc_media_tracks_get(libvlc_media_t *, libvlc_media_track_t ***tracks)
{
    auto **list = new libvlc_media_track_t *[2];
    auto *audio = new libvlc_media_track_t{};
    audio->i_type = libvlc_track_audio;
    // Two channels at 48000 Hz. In libVLC 3 the audio and video pointers share a union, so i_type
    // must be right for the release to delete the correct one.
    audio->audio = new libvlc_audio_track_t{2, 48000};
    // Points at a literal, which is why libvlc_media_tracks_release leaves the language alone.
    audio->psz_language = const_cast<char *>("en");
    auto *video = new libvlc_media_track_t{};
    video->i_type = libvlc_track_video;
    video->video = new libvlc_video_track_t{};
    video->video->i_width = unsigned(g_videoWidth);
    video->video->i_height = unsigned(g_videoHeight);
    video->video->i_sar_num = unsigned(g_sarNum);
    video->video->i_sar_den = unsigned(g_sarDen);
    list[0] = audio;
    list[1] = video;
    *tracks = list;
    return 2;
}

void libvlc_media_tracks_release(libvlc_media_track_t **tracks, unsigned count)
{
    if (!tracks)
        return;
    for (unsigned i = 0; i < count; ++i) {
        // i_type tells which union member was allocated. The details go first, then the track,
        // then the array, in the reverse order of libvlc_media_tracks_get.
        if (tracks[i]->i_type == libvlc_track_audio)
            delete tracks[i]->audio;
        else if (tracks[i]->i_type == libvlc_track_video)
            delete tracks[i]->video;
        delete tracks[i];
    }
    delete[] tracks;
}

const char *libvlc_media_get_codec_description(libvlc_track_type_t type, uint32_t)
{
    return type == libvlc_track_video ? "Fake video" : "Fake audio";
}

// --- media player ------------------------------------------------------------------

libvlc_media_player_t *libvlc_media_player_new(libvlc_instance_t *)
{
    const std::string fail = fakevlc::failMode();
    record("media_player_new");
    // The "player" failure mode is tested after recording, so the failed attempt is visible.
    if (fail == "player")
        return nullptr;
    g_player = new libvlc_media_player_t;
    return g_player;
}

void libvlc_media_player_release(libvlc_media_player_t *mp)
{
    record("media_player_release");
    if (mp == g_player)
        g_player = nullptr;
    // Drops the reference taken in set_media. A media_release line therefore follows
    // media_player_release whenever a media was set.
    if (mp->media)
        libvlc_media_release(mp->media);
    delete mp;
}

void libvlc_media_player_set_media(libvlc_media_player_t *mp, libvlc_media_t *m)
{
    record("set_media(%s)", m ? m->url.c_str() : "null");
    // The new reference is taken before the old one is dropped. If the player holds the last
    // reference and gets the same media again, refs goes 1, 2, 1; the other order would reach 0
    // and delete it while in use.
    if (m)
        ++m->refs;
    if (mp->media)
        libvlc_media_release(mp->media);
    mp->media = m;
}

libvlc_event_manager_t *libvlc_media_player_event_manager(libvlc_media_player_t *mp)
{
    return reinterpret_cast<libvlc_event_manager_t *>(&mp->events);
}

int libvlc_media_player_play(libvlc_media_player_t *mp)
{
    // Reports success without sending an event. A test that needs the playing state must send it
    // with fakevlc_emit.
    record("play(%s)", mp->media ? mp->media->url.c_str() : "null");
    return 0;
}

void libvlc_media_player_stop(libvlc_media_player_t *)
{
    record("stop");
}

void libvlc_media_player_pause(libvlc_media_player_t *)
{
    record("pause");
}

void libvlc_media_player_set_pause(libvlc_media_player_t *, int pause)
{
    record("set_pause(%d)", pause);
}

int libvlc_media_player_is_playing(libvlc_media_player_t *)
{
    // Constant, whatever play, pause or stop calls came before.
    return 1;
}

void libvlc_media_player_set_time(libvlc_media_player_t *, libvlc_time_t ms)
{
    record("set_time(%lld)", static_cast<long long>(ms));
}

int libvlc_media_player_set_rate(libvlc_media_player_t *, float rate)
{
    record("set_rate(%.2f)", double(rate));
    return 0;
}

void libvlc_video_set_callbacks(libvlc_media_player_t *, libvlc_video_lock_cb lock, libvlc_video_unlock_cb,
                                libvlc_video_display_cb display, void *)
{
    // Counts as "set" only with both lock and display. The callbacks are not stored, so this
    // library delivers no pictures.
    record("video_set_callbacks(%s)", lock && display ? "set" : "null");
}

#ifndef FAKEVLC_NO_FORMAT_CALLBACKS
// Left out of the build that defines FAKEVLC_NO_FORMAT_CALLBACKS, so a lookup by name fails there.
void libvlc_video_set_format_callbacks(libvlc_media_player_t *, libvlc_video_format_cb setup, libvlc_video_cleanup_cb)
{
    record("video_set_format_callbacks(%s)", setup ? "set" : "null");
}
#endif

int libvlc_video_get_size(libvlc_media_player_t *, unsigned, unsigned *w, unsigned *h)
{
    *w = 640;
    *h = 360;
    // The size is fixed at 640x360 and differs from the default 1920x1080 track, so a test can
    // tell which source a result came from.
    return 0;
}

void libvlc_video_set_aspect_ratio(libvlc_media_player_t *, const char *ratio)
{
    record("set_aspect_ratio(%s)", ratio ? ratio : "null");
}

void libvlc_video_set_deinterlace(libvlc_media_player_t *, const char *mode)
{
    record("set_deinterlace(%s)", mode ? mode : "null");
}

int libvlc_video_set_spu_delay(libvlc_media_player_t *, int64_t us)
{
    // The unit is microseconds: a delay of 250 ms is recorded as 250000.
    record("set_spu_delay(%lld)", static_cast<long long>(us));
    return 0;
}

int libvlc_audio_set_delay(libvlc_media_player_t *, int64_t us)
{
    record("audio_set_delay(%lld)", static_cast<long long>(us));
    return 0;
}

int libvlc_audio_set_volume(libvlc_media_player_t *, int volume)
{
    record("set_volume(%d)", volume);
    return 0;
}

void libvlc_audio_set_mute(libvlc_media_player_t *, int mute)
{
    record("set_mute(%d)", mute);
}

namespace {

libvlc_track_description_t *describe(std::initializer_list<std::pair<int, const char *>> entries)
{
    libvlc_track_description_t *head = nullptr;
    // tail points at the link to fill next: first head, then the p_next of the last entry. This
    // keeps the order without a special case for the first one, and an empty list gives null.
    libvlc_track_description_t **tail = &head;
    for (const auto &[id, name] : entries) {
        auto *d = new libvlc_track_description_t{};
        d->i_id = id;
        // Allocated with strdup because the list release passes the name to free.
        d->psz_name = strdup(name);
        *tail = d;
        tail = &d->p_next;
    }
    return head;
}

} // namespace

libvlc_track_description_t *libvlc_audio_get_track_description(libvlc_media_player_t *)
{
    return describe({{-1, "Disable"}, {1, "Track 1 - [English]"}, {2, "Track 2 - [Deutsch]"}});
}

int libvlc_audio_get_track(libvlc_media_player_t *mp)
{
    return mp->audioTrack;
}

int libvlc_audio_set_track(libvlc_media_player_t *mp, int id)
{
    record("audio_set_track(%d)", id);
    // Stores any id, listed or not, for libvlc_audio_get_track to return.
    mp->audioTrack = id;
    return 0;
}

libvlc_track_description_t *libvlc_video_get_spu_description(libvlc_media_player_t *)
{
    return describe({{-1, "Disable"}, {3, "Subtitles 1"}});
}

int libvlc_video_get_spu(libvlc_media_player_t *mp)
{
    return mp->spu;
}

int libvlc_video_set_spu(libvlc_media_player_t *mp, int id)
{
    record("set_spu(%d)", id);
    mp->spu = id;
    return 0;
}

void libvlc_track_description_list_release(libvlc_track_description_t *list)
{
    while (list) {
        // Read before the delete, since the link is part of the entry being freed.
        libvlc_track_description_t *next = list->p_next;
        free(list->psz_name);
        delete list;
        list = next;
    }
}

// --- renderers -----------------------------------------------------------------------

#ifndef FAKEVLC_NO_RENDERERS
libvlc_renderer_discoverer_t *libvlc_renderer_discoverer_new(libvlc_instance_t *, const char *name)
{
    record("renderer_discoverer_new(%s)", name);
    // "fake_rd" is the one service that can be created. "missing_rd" is listed below as well but
    // yields null, so a caller working through the list meets a failure first.
    if (std::strcmp(name, "fake_rd") != 0)
        return nullptr;
    g_discoverer = new libvlc_renderer_discoverer_t;
    return g_discoverer;
}

size_t libvlc_renderer_discoverer_list_get(libvlc_instance_t *, libvlc_rd_description_t ***services)
{
    auto **list = new libvlc_rd_description_t *[2];
    // Both strings are allocated because the list release frees each of them.
    list[0] = new libvlc_rd_description_t{strdup("missing_rd"), strdup("Missing")};
    list[1] = new libvlc_rd_description_t{strdup("fake_rd"), strdup("Fake")};
    *services = list;
    return 2;
}

void libvlc_renderer_discoverer_list_release(libvlc_rd_description_t **services, size_t count)
{
    for (size_t i = 0; i < count; ++i) {
        free(services[i]->psz_name);
        free(services[i]->psz_longname);
        delete services[i];
    }
    delete[] services;
}

void libvlc_renderer_discoverer_release(libvlc_renderer_discoverer_t *rd)
{
    record("renderer_discoverer_release");
    if (rd == g_discoverer)
        g_discoverer = nullptr;
    delete rd;
}

int libvlc_renderer_discoverer_start(libvlc_renderer_discoverer_t *)
{
    record("renderer_discoverer_start");
    return g_rendererStartRc;
}

void libvlc_renderer_discoverer_stop(libvlc_renderer_discoverer_t *)
{
    record("renderer_discoverer_stop");
}

libvlc_event_manager_t *libvlc_renderer_discoverer_event_manager(libvlc_renderer_discoverer_t *rd)
{
    return reinterpret_cast<libvlc_event_manager_t *>(&rd->events);
}

const char *libvlc_renderer_item_name(const libvlc_renderer_item_t *item)
{
    return item->name.c_str();
}

const char *libvlc_renderer_item_type(const libvlc_renderer_item_t *)
{
    return "chromecast";
}

int libvlc_renderer_item_flags(const libvlc_renderer_item_t *item)
{
    return item->flags;
}

libvlc_renderer_item_t *libvlc_renderer_item_hold(libvlc_renderer_item_t *item)
{
    // Keeps the item's count and the total in step across threads. The mutex is not recursive, so
    // code that already holds stateLock must not call this.
    std::lock_guard<std::mutex> guard(fakevlc::stateLock());
    ++item->refs;
    ++g_itemHolds;
    return item;
}

void libvlc_renderer_item_release(libvlc_renderer_item_t *item)
{
    std::lock_guard<std::mutex> guard(fakevlc::stateLock());
    --g_itemHolds;
    --item->refs; // the creation reference is the test's; items are never freed here
}

int libvlc_media_player_set_renderer(libvlc_media_player_t *, libvlc_renderer_item_t *item)
{
    record("set_renderer(%s)", item ? item->name.c_str() : "null");
    // A name containing "refuse" makes the switch fail after it is recorded. A null item, which
    // means going back to local output, is accepted.
    if (item && item->name.find("refuse") != std::string::npos)
        return -1;
    return 0;
}
#endif

} // extern "C"
