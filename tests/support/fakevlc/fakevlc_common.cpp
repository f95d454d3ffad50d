// The record, the failure mode and the equalizer (one API in libVLC 3 and 4)
// of the fake libVLC variants.

#include "support/fakevlc/fakevlc_common.h"
#include "support/fakevlc/fakevlc_control.h"

extern "C" {
// Used here only as an unnamed pointer parameter, so the incomplete type is enough.
struct libvlc_media_player_t;
}

#include <cstdarg>
#include <cstdio>

struct libvlc_equalizer_t {
    float preamp = 0;
    // Ten slots, although get_band_count answers 3: set_amp_at_index takes bands 0 to 9 and
    // refuses 10 and up.
    float amps[10] = {};
};

namespace fakevlc {

namespace {

// Guards the four strings below. It is not recursive, so code that holds it must not call
// record().
std::mutex g_recordLock;
std::string g_calls;
std::string g_callsCopy;
std::string g_lastArgs;
std::string g_failMode;

} // namespace

// Formats into a local buffer before taking the lock, so only the append is serialized. vsnprintf
// cuts a call longer than 511 characters; the newline is added afterwards and so survives the cut.
void record(const char *format, ...)
{
    char buffer[512];
    va_list ap;
    va_start(ap, format);
    std::vsnprintf(buffer, sizeof buffer, format, ap);
    va_end(ap);
    std::lock_guard<std::mutex> guard(g_recordLock);
    g_calls += buffer;
    g_calls += '\n';
}

// Leaves the last libvlc_new arguments in place; only the calls and the failure mode go.
void resetRecord()
{
    std::lock_guard<std::mutex> guard(g_recordLock);
    g_calls.clear();
    g_failMode.clear();
}

std::string failMode()
{
    std::lock_guard<std::mutex> guard(g_recordLock);
    return g_failMode;
}

void recordInstanceArgs(int argc, const char *const *argv)
{
    std::string args;
    for (int i = 0; i < argc; ++i)
        args += (i ? " " : "") + std::string(argv[i]);
    {
        // The inner scope gives the lock back before record() takes the same mutex; holding on to
        // it would deadlock.
        std::lock_guard<std::mutex> guard(g_recordLock);
        g_lastArgs = args;
    }
    record("libvlc_new(%s)", args.c_str());
}

std::mutex &stateLock()
{
    static std::mutex lock;
    return lock;
}

} // namespace fakevlc

using fakevlc::record;

extern "C" {

// Hands out a copy, so the returned pointer survives later record() calls, which may reallocate
// g_calls. The next fakevlc_calls() overwrites that copy.
FAKEVLC_EXPORT const char *fakevlc_calls()
{
    std::lock_guard<std::mutex> guard(fakevlc::g_recordLock);
    fakevlc::g_callsCopy = fakevlc::g_calls;
    return fakevlc::g_callsCopy.c_str();
}

FAKEVLC_EXPORT const char *fakevlc_last_args()
{
    std::lock_guard<std::mutex> guard(fakevlc::g_recordLock);
    return fakevlc::g_lastArgs.c_str();
}

FAKEVLC_EXPORT void fakevlc_set_fail(const char *mode)
{
    std::lock_guard<std::mutex> guard(fakevlc::g_recordLock);
    // A null mode counts as the empty one.
    fakevlc::g_failMode = mode ? mode : "";
}

// --- equalizer -----------------------------------------------------------------------

FAKEVLC_EXPORT unsigned libvlc_audio_equalizer_get_preset_count(void)
{
    return 3;
}

FAKEVLC_EXPORT const char *libvlc_audio_equalizer_get_preset_name(unsigned i)
{
    static const char *const names[] = {"Flat", "Classical", "Club"};
    return i < 3 ? names[i] : nullptr;
}

FAKEVLC_EXPORT unsigned libvlc_audio_equalizer_get_band_count(void)
{
    return 3;
}

FAKEVLC_EXPORT float libvlc_audio_equalizer_get_band_frequency(unsigned i)
{
    static const float bands[] = {31.25f, 62.5f, 16000.0f};
    return i < 3 ? bands[i] : -1.0f;
}

FAKEVLC_EXPORT libvlc_equalizer_t *libvlc_audio_equalizer_new(void)
{
    record("equalizer_new");
    return new libvlc_equalizer_t;
}

#ifndef FAKEVLC_NO_EQUALIZER_PRESETS
FAKEVLC_EXPORT libvlc_equalizer_t *libvlc_audio_equalizer_new_from_preset(unsigned preset)
{
    // Recorded before the range check, so a refused preset still shows in the calls.
    record("equalizer_new_from_preset(%u)", preset);
    if (preset >= 3)
        return nullptr;
    auto *eq = new libvlc_equalizer_t;
    // Sets a preset's equalizer apart from one made by equalizer_new, whose preamp is 0.
    eq->preamp = 12.0f;
    return eq;
}
#endif

FAKEVLC_EXPORT void libvlc_audio_equalizer_release(libvlc_equalizer_t *eq)
{
    record("equalizer_release");
    delete eq;
}

FAKEVLC_EXPORT int libvlc_audio_equalizer_set_preamp(libvlc_equalizer_t *eq, float v)
{
    record("equalizer_set_preamp(%.1f)", double(v));
    eq->preamp = v;
    return 0;
}

FAKEVLC_EXPORT float libvlc_audio_equalizer_get_preamp(libvlc_equalizer_t *eq)
{
    // Getters leave no line in the record; the setters do.
    return eq->preamp;
}

FAKEVLC_EXPORT int libvlc_audio_equalizer_set_amp_at_index(libvlc_equalizer_t *eq, float v, unsigned band)
{
    record("equalizer_set_amp(%u,%.1f)", band, double(v));
    if (band >= 10)
        return -1;
    eq->amps[band] = v;
    return 0;
}

FAKEVLC_EXPORT float libvlc_audio_equalizer_get_amp_at_index(libvlc_equalizer_t *eq, unsigned band)
{
    return band < 10 ? eq->amps[band] : 0.0f;
}

FAKEVLC_EXPORT int libvlc_media_player_set_equalizer(libvlc_media_player_t *, libvlc_equalizer_t *eq)
{
    // Records only whether an equalizer was given; null shows up as "null".
    record("set_equalizer(%s)", eq ? "eq" : "null");
    return 0;
}

} // extern "C"
