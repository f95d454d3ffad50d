#pragma once

#include <memory>

class QObject;

extern "C" {
struct libvlc_media_player_t;
}

namespace player {

// What the video widget needs of a controller, whichever libVLC generation it
// drives: the player its memory callbacks go on and the two setters (libVLC 2,
// 3 and 4 share their signatures). GUI thread only.
class VideoOutputSource {
public:
    using SetCallbacksFn = void (*)(libvlc_media_player_t *, void *(*)(void *, void **),
                                    void (*)(void *, void *, void *const *), void (*)(void *, void *), void *);
    using SetFormatCallbacksFn = void (*)(libvlc_media_player_t *,
                                          unsigned (*)(void **, char *, unsigned *, unsigned *, unsigned *, unsigned *),
                                          void (*)(void *));

    virtual ~VideoOutputSource() = default;
    // The controller as a QObject, so the widget notices its destruction.
    [[nodiscard]] virtual QObject *videoOutputObject() = 0;
    // Null before initialize and after release.
    [[nodiscard]] virtual libvlc_media_player_t *videoOutputPlayer() const = 0;
    [[nodiscard]] virtual SetCallbacksFn videoSetCallbacks() const = 0;
    [[nodiscard]] virtual SetFormatCallbacksFn videoSetFormatCallbacks() const = 0;
    // Keeps object alive until the player is stopped and released (frame
    // buffers libVLC may still write into).
    virtual void keepAlive(std::shared_ptr<void> object) = 0;
};

} // namespace player
