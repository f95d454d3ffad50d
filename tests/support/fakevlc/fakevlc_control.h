#pragma once

// The test side of the fake libVLC: functions it exports beside libVLC's names,
// reached through the handle the engine loaded (same path, same library).

#define FAKEVLC_EXPORT __attribute__((visibility("default")))

#ifndef FAKEVLC_LIBRARY
#include "platform/dynlib.h"

#include <QCoreApplication>
#include <QString>

namespace orvanto::test {

// The engine folder of a fake variant beside the test (its configured version).
inline QString fakeVlcEngineDir(const QString &version)
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/engine/vlc-") + version;
}

// The folder of a fake libVLC 4 variant beside the test ("full", "lean", "nooutput").
inline QString fakeVlc4Dir(const QString &variant)
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/vlc4/") + variant;
}

class FakeVlc {
public:
    // libraryPath: the fake's libvlc.so.5, loaded already or now.
    explicit FakeVlc(const QString &libraryPath)
    {
        void *lib = platform::loadLibrary(libraryPath);
        resolve(lib, "fakevlc_reset", reset);
        resolve(lib, "fakevlc_calls", callsText);
        resolve(lib, "fakevlc_last_args", lastArgsText);
        resolve(lib, "fakevlc_set_fail", setFail);
        resolve(lib, "fakevlc_set_video_track", setVideoTrack);
        resolve(lib, "fakevlc_set_renderer_start_rc", setRendererStartRc);
        resolve(lib, "fakevlc_emit", fire);
        resolve(lib, "fakevlc_log", log);
        resolve(lib, "fakevlc_add_renderer", addRenderer);
        resolve(lib, "fakevlc_remove_renderer", removeRenderer);
        resolve(lib, "fakevlc_item_holds", itemHolds);
        resolve(lib, "fakevlc_set_clock", setClock);
        resolve(lib, "fakevlc_frame", frame);
        resolve(lib, "fakevlc_listeners", listeners);
    }
    [[nodiscard]] bool isValid() const { return reset && callsText; }
    [[nodiscard]] QStringList calls() const
    {
        return QString::fromUtf8(callsText()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    [[nodiscard]] QString lastArgs() const { return QString::fromUtf8(lastArgsText()); }

    void (*reset)() = nullptr;
    const char *(*callsText)() = nullptr;
    const char *(*lastArgsText)() = nullptr;
    void (*setFail)(const char *mode) = nullptr;  // "new", "new-all", "player" or ""
    void (*setVideoTrack)(int width, int height, int sarNum, int sarDen) = nullptr;
    void (*setRendererStartRc)(int rc) = nullptr;
    void (*fire)(int type, double value) = nullptr; // a player event from a thread of its own
    void (*log)(int level, const char *module, const char *message) = nullptr;
    void *(*addRenderer)(const char *name, int flags) = nullptr;
    void (*removeRenderer)(void *item) = nullptr;
    int (*itemHolds)() = nullptr;
    // The libVLC 4 fake only.
    void (*setClock)(long long timeMs, long long lengthMs) = nullptr; // what get_time and get_length answer
    bool (*frame)(unsigned width, unsigned height, unsigned char luma) = nullptr; // one picture; false without callbacks
    int (*listeners)() = nullptr; // events attached to the player

private:
    template <typename Fn>
    static void resolve(void *lib, const char *name, Fn &slot)
    {
        slot = reinterpret_cast<Fn>(platform::resolveSymbol(lib, name));
    }
};

} // namespace orvanto::test
#endif
