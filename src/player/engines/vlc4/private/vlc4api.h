/*
 * Describes the part of libVLC 4's binary interface that is used, for a library loaded at run
 * time. Two name lists are expanded into the function pointers of Vlc4Api, and load fills them: a
 * missing required name makes it fail, a missing optional one leaves null. The records are shared
 * memory with the library, so their field order, types and sizes must match its own.
 */
#pragma once

// The libVLC 4 function table. libVLC 4 is never linked and no header of it is
// used: the few records the controller reads are declared here with libVLC 4's
// layout, under names of our own so they cannot clash with libVLC 3's.

#include "player/engines/private/vlcapi.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" {
// Opaque and used only through pointers. It is declared outside the namespace so that it names the
// global C type.
struct libvlc_media_tracklist_t;
}

namespace player::vlc4 {

// libVLC 4's event record: the payloads read here all start the union.
struct Vlc4Event {
    // Tells which union member holds the payload; reading another one gives meaningless values. On
    // a 64-bit build object sits at offset 8 and the union at 16.
    int type = 0;
    void *object = nullptr;
    union {
        struct { float newCache; } buffering;
        struct { int64_t newTime; } timeChanged;   // ms
        struct { int newSeekable; } seekableChanged;
        struct { int64_t newLength; } lengthChanged; // ms
        // Sets the union's size to 64 bytes, while the largest payload declared above takes 8.
        char reserved[64];
    } u{};
};

// Read through Vlc4Track::audio, and only when the track's type is kTrackAudio.
struct Vlc4AudioTrack {
    unsigned channels;
    unsigned rate;
};

// Height comes before width, which is easily swapped by mistake. The sample aspect stretches the
// stored size: 720x576 with 16:15 shows as 720 x 16 / (576 x 15), or 4:3. Check a denominator for
// zero before dividing.
struct Vlc4VideoTrack {
    unsigned height;
    unsigned width;
    unsigned sarNum;
    unsigned sarDen;
    unsigned frameRateNum;
    unsigned frameRateDen;
};

// libVLC 4's track record (libvlc_media_track_t) up to the selected flag.
struct Vlc4Track {
    // The library's record goes on after the last field here, so sizeof is too small for a real
    // track. Use the pointers libVLC returns; do not copy a record by value, allocate one for the
    // library or step through an array of them.
    uint32_t codec;
    uint32_t originalFourcc;
    int id;
    // Selects the union member below: 0 audio, 1 video, 2 subtitle. Any other value means that
    // none of them may be read.
    int type; // 0 audio, 1 video, 2 text
    int profile;
    int level;
    union {
        Vlc4AudioTrack *audio;
        Vlc4VideoTrack *video;
        void *subtitle;
    };
    unsigned bitrate;
    char *language;
    char *description;
    const char *stringId;
    bool idStable;
    char *name;
    // The last field that may be read. Its offset depends on every field above, so those must stay
    // even where nothing uses them.
    bool selected;
};

// libVLC 4's media statistics: 64-bit counters.
struct Vlc4Stats {
    // libvlc_media_get_stats writes the whole record into the caller's memory. Removing a trailing
    // counter would let it write past the end, and reordering would mix up the values. On a 64-bit
    // build each float is followed by four bytes of padding, so demuxReadBytes starts at offset
    // 16.
    uint64_t readBytes;
    float inputBitrate;
    uint64_t demuxReadBytes;
    float demuxBitrate;
    uint64_t demuxCorrupted;
    uint64_t demuxDiscontinuity;
    uint64_t decodedVideo;
    uint64_t decodedAudio;
    uint64_t displayedPictures;
    uint64_t latePictures;
    uint64_t lostPictures;
    uint64_t playedAudioBuffers;
    uint64_t lostAudioBuffers;
};

// The values of Vlc4Track::type, also passed as the int type argument when asking for a track list
// or unselecting a type.
inline constexpr int kTrackAudio = 0;
inline constexpr int kTrackVideo = 1;
inline constexpr int kTrackText = 2;

using Vlc4EventCallback = void (*)(const Vlc4Event *event, void *data);
using Vlc4AnyCallback = void (*)(); // output callbacks we never install

// X(name, return type, parameter list); enumerations pass as int, as the C ABI does.
#define ORVANTO_VLC4_REQUIRED(X) \
    X(libvlc_new, libvlc_instance_t *, (int, const char *const *)) \
    X(libvlc_release, void, (libvlc_instance_t *)) \
    X(libvlc_media_new_location, libvlc_media_t *, (const char *)) \
    X(libvlc_media_add_option, void, (libvlc_media_t *, const char *)) \
    X(libvlc_media_release, void, (libvlc_media_t *)) \
    X(libvlc_media_player_new, libvlc_media_player_t *, (libvlc_instance_t *)) \
    X(libvlc_media_player_set_media, void, (libvlc_media_player_t *, libvlc_media_t *)) \
    X(libvlc_media_player_play, int, (libvlc_media_player_t *)) \
    X(libvlc_media_player_stop_async, int, (libvlc_media_player_t *)) \
    X(libvlc_media_player_release, void, (libvlc_media_player_t *)) \
    X(libvlc_media_player_event_manager, libvlc_event_manager_t *, (libvlc_media_player_t *)) \
    X(libvlc_event_attach, int, (libvlc_event_manager_t *, int, Vlc4EventCallback, void *)) \
    X(libvlc_event_detach, void, (libvlc_event_manager_t *, int, Vlc4EventCallback, void *)) \
    X(libvlc_video_set_output_callbacks, bool, (libvlc_media_player_t *, int, Vlc4AnyCallback, Vlc4AnyCallback, \
                                                Vlc4AnyCallback, Vlc4AnyCallback, Vlc4AnyCallback, Vlc4AnyCallback, \
                                                Vlc4AnyCallback, Vlc4AnyCallback, Vlc4AnyCallback, void *))

// A name belongs here only if playback can do without it, and a call through a new entry needs its
// own null check. Related names can be missing separately: a list from
// libvlc_media_player_get_tracklist must be given back with libvlc_media_tracklist_delete, so
// check both before asking for one. Tracks taken from the list are valid only until it is deleted.
#define ORVANTO_VLC4_OPTIONAL(X) \
    X(libvlc_log_set, void, (libvlc_instance_t *, VlcLogCallback, void *)) \
    X(libvlc_log_unset, void, (libvlc_instance_t *)) \
    X(libvlc_get_version, const char *, (void)) \
    X(libvlc_media_get_stats, bool, (libvlc_media_t *, Vlc4Stats *)) \
    X(libvlc_media_get_codec_description, const char *, (int, uint32_t)) \
    X(libvlc_media_player_new_from_media, libvlc_media_player_t *, (libvlc_instance_t *, libvlc_media_t *)) \
    X(libvlc_media_player_set_pause, void, (libvlc_media_player_t *, int)) \
    X(libvlc_media_player_pause, void, (libvlc_media_player_t *)) \
    X(libvlc_media_player_is_playing, bool, (libvlc_media_player_t *)) \
    X(libvlc_media_player_set_time, int, (libvlc_media_player_t *, int64_t, bool)) \
    X(libvlc_media_player_set_rate, int, (libvlc_media_player_t *, float)) \
    X(libvlc_media_player_get_time, int64_t, (libvlc_media_player_t *)) \
    X(libvlc_media_player_get_length, int64_t, (libvlc_media_player_t *)) \
    X(libvlc_video_set_callbacks, void, (libvlc_media_player_t *, VlcVideoLockCallback, VlcVideoUnlockCallback, VlcVideoDisplayCallback, void *)) \
    X(libvlc_video_set_format_callbacks, void, (libvlc_media_player_t *, VlcVideoFormatCallback, VlcVideoCleanupCallback)) \
    X(libvlc_video_set_aspect_ratio, void, (libvlc_media_player_t *, const char *)) \
    X(libvlc_video_set_adjust_int, void, (libvlc_media_player_t *, unsigned, int)) \
    X(libvlc_video_set_adjust_float, void, (libvlc_media_player_t *, unsigned, float)) \
    X(libvlc_video_set_deinterlace, int, (libvlc_media_player_t *, int, const char *)) \
    X(libvlc_video_set_spu_delay, int, (libvlc_media_player_t *, int64_t)) \
    X(libvlc_audio_set_volume, int, (libvlc_media_player_t *, int)) \
    X(libvlc_audio_set_delay, int, (libvlc_media_player_t *, int64_t)) \
    X(libvlc_audio_get_volume, int, (libvlc_media_player_t *)) \
    X(libvlc_audio_set_mute, void, (libvlc_media_player_t *, int)) \
    X(libvlc_audio_get_mute, int, (libvlc_media_player_t *)) \
    X(libvlc_audio_toggle_mute, void, (libvlc_media_player_t *)) \
    X(libvlc_media_player_get_tracklist, libvlc_media_tracklist_t *, (libvlc_media_player_t *, int, bool)) \
    X(libvlc_media_tracklist_count, size_t, (const libvlc_media_tracklist_t *)) \
    X(libvlc_media_tracklist_at, Vlc4Track *, (libvlc_media_tracklist_t *, size_t)) \
    X(libvlc_media_tracklist_delete, void, (libvlc_media_tracklist_t *)) \
    X(libvlc_media_player_select_track, void, (libvlc_media_player_t *, const Vlc4Track *)) \
    X(libvlc_media_player_unselect_track_type, void, (libvlc_media_player_t *, int)) \
    X(libvlc_audio_equalizer_new, libvlc_equalizer_t *, (void)) \
    X(libvlc_audio_equalizer_new_from_preset, libvlc_equalizer_t *, (unsigned)) \
    X(libvlc_audio_equalizer_release, void, (libvlc_equalizer_t *)) \
    X(libvlc_audio_equalizer_set_preamp, int, (libvlc_equalizer_t *, float)) \
    X(libvlc_audio_equalizer_set_amp_at_index, int, (libvlc_equalizer_t *, float, unsigned)) \
    X(libvlc_audio_equalizer_get_preset_count, unsigned, (void)) \
    X(libvlc_audio_equalizer_get_preset_name, const char *, (unsigned)) \
    X(libvlc_audio_equalizer_get_band_count, unsigned, (void)) \
    X(libvlc_audio_equalizer_get_band_frequency, float, (unsigned)) \
    X(libvlc_audio_equalizer_get_preamp, float, (libvlc_equalizer_t *)) \
    X(libvlc_audio_equalizer_get_amp_at_index, float, (libvlc_equalizer_t *, unsigned)) \
    X(libvlc_media_player_set_equalizer, int, (libvlc_media_player_t *, libvlc_equalizer_t *))

// One per controller, created zeroed; a missing optional name leaves its
// pointer null and every use checks it first.
struct Vlc4Api {
// Makes each list entry a pointer field named after the function. The entry for libvlc_release
// becomes void(*libvlc_release)(libvlc_instance_t *) = nullptr. The semicolon is part of the
// macro, which is why the lists have no separators.
#define ORVANTO_VLC4_FIELD(name, ret, args) ret(*name) args = nullptr;
    // Both lists share one set of field names, so a name may stand in only one of them; a
    // duplicate does not compile.
    ORVANTO_VLC4_REQUIRED(ORVANTO_VLC4_FIELD)
    ORVANTO_VLC4_OPTIONAL(ORVANTO_VLC4_FIELD)
#undef ORVANTO_VLC4_FIELD
    void *coreModule = nullptr;
    // The pointers above are usable only while the library stays loaded. The struct has no
    // destructor, so destroying it unloads nothing, and a copy shares the same handles.
    void *libvlcModule = nullptr;

    // Fills the table from engineDir (UTF-8; empty: the system's library
    // folders). True exactly when every required name was found.
    bool load(const std::string &engineDir);
};

} // namespace player::vlc4
