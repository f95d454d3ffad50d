#pragma once

namespace platform {

// Waits until the desktop has drawn what the window system was asked to show,
// so a window shown or resized a moment ago is on screen before the next step.
// Linux: runs the pending events, then a round trip to the display server
// (which is where an X11 or Wayland compositor's work is queued). GUI thread.
void waitForCompositor();

} // namespace platform
