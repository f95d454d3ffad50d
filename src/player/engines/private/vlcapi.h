/*
 * Describes the libVLC functions as X-macro lists and expands them into a struct of function
 * pointers, so that one entry supplies a function's name and its type. The required list decides
 * whether load() succeeds; the optional list holds functions a caller must test for null. Loading
 * opens the core library and then libvlc, looks the names up in the latter, and leaves the reason
 * for a failure in the struct.
 */
#pragma once

// The libVLC 2/3 function table. libVLC is never linked and its headers stay in
// the engine's .cpp files: the handful of its types that the table names are
// declared here as the incomplete structs libVLC itself declares.

#include <cstddef>
#include <cstdint>
#include <cstdarg>
#include <string>

extern "C" {
// The root object: media, players and renderer discoverers are created from an instance.
// libvlc_new returns null on failure, and libvlc_release drops the reference it gave.
struct libvlc_instance_t;
// Reference counted: both constructors return one reference, libvlc_media_retain adds one and
// libvlc_media_release drops one. A player takes its own reference in set_media, so the caller
// still has to release the one it holds.
struct libvlc_media_t;
// Playback, audio and video calls take this as their first argument. The opaque pointer given to
// libvlc_video_set_callbacks comes back in the frame callbacks, so what it points to must outlive
// their use.
struct libvlc_media_player_t;
// Belongs to the player or discoverer it was asked from, which is why the lists have no release
// for it. A detach must repeat the type, callback and data of its attach.
struct libvlc_event_manager_t;
// Reaches the program only as the argument of a VlcEventCallback. libVLC calls back on its own
// threads, and stopping the player from inside such a callback can deadlock.
struct libvlc_event_t;
// The caller provides the storage and libVLC fills it, so code that calls libvlc_media_get_stats
// needs the full definition, not just this declaration.
struct libvlc_media_stats_t;
// libvlc_media_tracks_get allocates an array of pointers and returns its length; the array and
// that same length go back to libvlc_media_tracks_release.
struct libvlc_media_track_t;
// Head of a linked list allocated by libVLC. libvlc_track_description_list_release frees the whole
// list, so copy the names out first.
struct libvlc_track_description_t;
// Owned by whoever created it, until libvlc_audio_equalizer_release. A player takes over the
// values in libvlc_media_player_set_equalizer and keeps no reference, so a later change to a band
// is heard only after setting it again.
struct libvlc_equalizer_t;
// Attach to its event manager before starting it, or the first items found may be missed. Stop it
// before the release.
struct libvlc_renderer_discoverer_t;
// An item that is to be kept after the discoverer's event needs libvlc_renderer_item_hold, paired
// with one release. libVLC wants the renderer set on a player before the first play.
struct libvlc_renderer_item_t;
// Comes as an array whose length is the return value of the list call; the release needs that
// length again.
struct libvlc_rd_description_t;
// Valid only while the log callback runs. libvlc_log_get_context reads the module, file and line
// from it.
struct vlc_log_t;
}

namespace player {

using VlcEventCallback = void (*)(const libvlc_event_t *event, void *data);
using VlcLogCallback = void (*)(void *data, int level, const vlc_log_t *context, const char *format, va_list args);
using VlcVideoLockCallback = void *(*)(void *opaque, void **planes);
using VlcVideoUnlockCallback = void (*)(void *opaque, void *picture, void *const *planes);
using VlcVideoDisplayCallback = void (*)(void *opaque, void *picture);
using VlcVideoFormatCallback = unsigned (*)(void **opaque, char *chroma, unsigned *width, unsigned *height,
                                            unsigned *pitches, unsigned *lines);
using VlcVideoCleanupCallback = void (*)(void *opaque);

// X(name, return type, parameter list). Enumerations are passed as int, as
// libVLC's C ABI does.
#define ORVANTO_VLC_REQUIRED(X) \
    X(libvlc_new, libvlc_instance_t *, (int, const char *const *)) \
    X(libvlc_release, void, (libvlc_instance_t *)) \
    X(libvlc_media_new_location, libvlc_media_t *, (libvlc_instance_t *, const char *)) \
    X(libvlc_media_new_path, libvlc_media_t *, (libvlc_instance_t *, const char *)) \
    X(libvlc_media_add_option, void, (libvlc_media_t *, const char *)) \
    X(libvlc_media_release, void, (libvlc_media_t *)) \
    X(libvlc_media_player_new, libvlc_media_player_t *, (libvlc_instance_t *)) \
    X(libvlc_media_player_set_media, void, (libvlc_media_player_t *, libvlc_media_t *)) \
    X(libvlc_media_player_release, void, (libvlc_media_player_t *)) \
    X(libvlc_media_player_play, int, (libvlc_media_player_t *)) \
    X(libvlc_media_player_stop, void, (libvlc_media_player_t *)) \
    X(libvlc_video_set_callbacks, void, (libvlc_media_player_t *, VlcVideoLockCallback, VlcVideoUnlockCallback, VlcVideoDisplayCallback, void *)) \
    X(libvlc_video_set_format_callbacks, void, (libvlc_media_player_t *, VlcVideoFormatCallback, VlcVideoCleanupCallback)) \
    X(libvlc_media_player_event_manager, libvlc_event_manager_t *, (libvlc_media_player_t *)) \
    X(libvlc_event_attach, int, (libvlc_event_manager_t *, int, VlcEventCallback, void *)) \
    X(libvlc_event_detach, void, (libvlc_event_manager_t *, int, VlcEventCallback, void *))

// An entry belongs here when the program can do without it, and its callers must test the pointer
// first. Some entries can stand in for each other: togglePause() falls back from
// libvlc_media_player_pause to libvlc_media_player_set_pause. Units differ too: the time and
// length calls use milliseconds, the audio and subtitle delays microseconds.
#define ORVANTO_VLC_OPTIONAL(X) \
    X(libvlc_log_set, void, (libvlc_instance_t *, VlcLogCallback, void *)) \
    X(libvlc_log_unset, void, (libvlc_instance_t *)) \
    X(libvlc_log_get_context, void, (const vlc_log_t *, const char **, const char **, unsigned *)) \
    X(libvlc_get_version, const char *, (void)) \
    X(libvlc_set_user_agent, void, (libvlc_instance_t *, const char *, const char *)) \
    X(libvlc_set_app_id, void, (libvlc_instance_t *, const char *, const char *, const char *)) \
    X(libvlc_media_retain, void, (libvlc_media_t *)) \
    X(libvlc_media_get_meta, char *, (libvlc_media_t *, int)) \
    X(libvlc_media_get_stats, int, (libvlc_media_t *, libvlc_media_stats_t *)) \
    X(libvlc_media_tracks_get, unsigned, (libvlc_media_t *, libvlc_media_track_t ***)) \
    X(libvlc_media_tracks_release, void, (libvlc_media_track_t **, unsigned)) \
    X(libvlc_media_get_codec_description, const char *, (int, uint32_t)) \
    X(libvlc_media_player_set_pause, void, (libvlc_media_player_t *, int)) \
    X(libvlc_audio_output_set, int, (libvlc_media_player_t *, const char *)) \
    X(libvlc_media_player_pause, void, (libvlc_media_player_t *)) \
    X(libvlc_media_player_is_playing, int, (libvlc_media_player_t *)) \
    X(libvlc_media_player_get_position, float, (libvlc_media_player_t *)) \
    X(libvlc_media_player_set_position, void, (libvlc_media_player_t *, float)) \
    X(libvlc_media_player_get_time, int64_t, (libvlc_media_player_t *)) \
    X(libvlc_media_player_set_time, void, (libvlc_media_player_t *, int64_t)) \
    X(libvlc_media_player_get_length, int64_t, (libvlc_media_player_t *)) \
    X(libvlc_media_player_get_state, int, (libvlc_media_player_t *)) \
    X(libvlc_media_player_get_rate, float, (libvlc_media_player_t *)) \
    X(libvlc_media_player_set_rate, int, (libvlc_media_player_t *, float)) \
    X(libvlc_media_player_add_slave, int, (libvlc_media_player_t *, int, const char *, bool)) \
    X(libvlc_video_get_size, int, (libvlc_media_player_t *, unsigned, unsigned *, unsigned *)) \
    X(libvlc_video_take_snapshot, int, (libvlc_media_player_t *, unsigned, const char *, unsigned, unsigned)) \
    X(libvlc_video_set_aspect_ratio, void, (libvlc_media_player_t *, const char *)) \
    X(libvlc_video_set_deinterlace, void, (libvlc_media_player_t *, const char *)) \
    X(libvlc_video_set_adjust_int, void, (libvlc_media_player_t *, unsigned, int)) \
    X(libvlc_video_set_adjust_float, void, (libvlc_media_player_t *, unsigned, float)) \
    X(libvlc_video_get_spu, int, (libvlc_media_player_t *)) \
    X(libvlc_video_get_spu_count, int, (libvlc_media_player_t *)) \
    X(libvlc_video_get_spu_description, libvlc_track_description_t *, (libvlc_media_player_t *)) \
    X(libvlc_video_set_spu, int, (libvlc_media_player_t *, int)) \
    X(libvlc_video_get_spu_delay, int64_t, (libvlc_media_player_t *)) \
    X(libvlc_video_set_spu_delay, int, (libvlc_media_player_t *, int64_t)) \
    X(libvlc_video_get_track_count, int, (libvlc_media_player_t *)) \
    X(libvlc_video_get_track, int, (libvlc_media_player_t *)) \
    X(libvlc_video_set_track, int, (libvlc_media_player_t *, int)) \
    X(libvlc_video_get_track_description, libvlc_track_description_t *, (libvlc_media_player_t *)) \
    X(libvlc_audio_get_track_count, int, (libvlc_media_player_t *)) \
    X(libvlc_audio_get_track, int, (libvlc_media_player_t *)) \
    X(libvlc_audio_set_track, int, (libvlc_media_player_t *, int)) \
    X(libvlc_audio_get_track_description, libvlc_track_description_t *, (libvlc_media_player_t *)) \
    X(libvlc_audio_get_volume, int, (libvlc_media_player_t *)) \
    X(libvlc_audio_set_volume, int, (libvlc_media_player_t *, int)) \
    X(libvlc_audio_set_delay, int, (libvlc_media_player_t *, int64_t)) \
    X(libvlc_audio_get_mute, int, (libvlc_media_player_t *)) \
    X(libvlc_audio_set_mute, void, (libvlc_media_player_t *, int)) \
    X(libvlc_audio_equalizer_get_preset_count, unsigned, (void)) \
    X(libvlc_audio_equalizer_get_preset_name, const char *, (unsigned)) \
    X(libvlc_audio_equalizer_get_band_count, unsigned, (void)) \
    X(libvlc_audio_equalizer_get_band_frequency, float, (unsigned)) \
    X(libvlc_audio_equalizer_new, libvlc_equalizer_t *, (void)) \
    X(libvlc_audio_equalizer_new_from_preset, libvlc_equalizer_t *, (unsigned)) \
    X(libvlc_audio_equalizer_release, void, (libvlc_equalizer_t *)) \
    X(libvlc_audio_equalizer_set_preamp, int, (libvlc_equalizer_t *, float)) \
    X(libvlc_audio_equalizer_get_preamp, float, (libvlc_equalizer_t *)) \
    X(libvlc_audio_equalizer_set_amp_at_index, int, (libvlc_equalizer_t *, float, unsigned)) \
    X(libvlc_audio_equalizer_get_amp_at_index, float, (libvlc_equalizer_t *, unsigned)) \
    X(libvlc_media_player_set_equalizer, int, (libvlc_media_player_t *, libvlc_equalizer_t *)) \
    X(libvlc_track_description_list_release, void, (libvlc_track_description_t *)) \
    X(libvlc_renderer_discoverer_new, libvlc_renderer_discoverer_t *, (libvlc_instance_t *, const char *)) \
    X(libvlc_renderer_discoverer_list_get, size_t, (libvlc_instance_t *, libvlc_rd_description_t ***)) \
    X(libvlc_renderer_discoverer_list_release, void, (libvlc_rd_description_t **, size_t)) \
    X(libvlc_renderer_discoverer_release, void, (libvlc_renderer_discoverer_t *)) \
    X(libvlc_renderer_discoverer_start, int, (libvlc_renderer_discoverer_t *)) \
    X(libvlc_renderer_discoverer_stop, void, (libvlc_renderer_discoverer_t *)) \
    X(libvlc_renderer_discoverer_event_manager, libvlc_event_manager_t *, (libvlc_renderer_discoverer_t *)) \
    X(libvlc_renderer_item_name, const char *, (const libvlc_renderer_item_t *)) \
    X(libvlc_renderer_item_type, const char *, (const libvlc_renderer_item_t *)) \
    X(libvlc_renderer_item_flags, int, (const libvlc_renderer_item_t *)) \
    X(libvlc_renderer_item_hold, libvlc_renderer_item_t *, (libvlc_renderer_item_t *)) \
    X(libvlc_renderer_item_release, void, (libvlc_renderer_item_t *)) \
    X(libvlc_media_player_set_renderer, int, (libvlc_media_player_t *, libvlc_renderer_item_t *))

// One per controller, created zeroed; a missing optional name leaves its
// pointer null and every use checks it first.
struct VlcApi {
    // Opened before libvlc, which depends on it.
    void *coreModule = nullptr;    // libvlccore as loaded by the last attempt
    // The function pointers below point into this library and are valid only while it stays
    // loaded.
    void *libvlcModule = nullptr;  // libvlc; every name is looked up here
    std::string failureStage;      // "", "dll-open" or "symbol"
    // A missing optional name is not reported here; it shows only as a null pointer.
    std::string missingSymbol;     // first required name not found

// For example, the libvlc_release entry becomes void(*libvlc_release)(libvlc_instance_t *) =
// nullptr. The field has the exported name, so a call through the table reads like a direct one.
#define ORVANTO_VLC_FIELD(name, ret, args) ret(*name) args = nullptr;
    // Moving an entry between the lists leaves its field's type alone but changes whether its
    // absence makes load() fail.
    ORVANTO_VLC_REQUIRED(ORVANTO_VLC_FIELD)
    ORVANTO_VLC_OPTIONAL(ORVANTO_VLC_FIELD)
#undef ORVANTO_VLC_FIELD

    // Fills the table from engineDir (UTF-8; empty: the system's library
    // folders). True exactly when every required name was found. Blocks for
    // the loads plus up to 240 ms of pauses between the three attempts.
    bool load(const std::string &engineDir);
};

// Loads libraries coreName then libName from engineDir (UTF-8; empty: the
// system's library folders), up to three attempts 120 ms apart; true when
// libName loaded. Shared by both libVLC generations.
bool loadVlcModules(const std::string &engineDir, const char *coreName, const char *libName, void **coreModule,
                    void **libvlcModule);

// Names in lookup order, for tests and diagnostics.
[[nodiscard]] const char *const *vlcRequiredNames(int *count);
// These names do not affect the result of load().
[[nodiscard]] const char *const *vlcOptionalNames(int *count);

} // namespace player
