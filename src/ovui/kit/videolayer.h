#pragma once

namespace ovui {

// A video widget a drawer keeps above its scrim while its stream is active
// (connecting, playing, paused or buffering), and repaints when the drawer
// settles or closes. The player implements it; the kit never includes the
// player's headers. Called on the GUI thread.
class VideoLayer {
public:
    virtual ~VideoLayer();

    [[nodiscard]] virtual bool isVideoActive() const = 0;
    virtual void repaintVideo() = 0;
};

} // namespace ovui
