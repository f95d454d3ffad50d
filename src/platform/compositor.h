#pragma once

namespace platform {

// Waits until the desktop has drawn what the window system was asked to show,
// so a window shown or resized a moment ago is on screen before the next step.
// Linux: runs the pending events, then a round trip to the display server
// (which is where an X11 or Wayland compositor's work is queued). GUI thread.
void waitForCompositor();

// Whether top-level windows can be see-through (a compositing manager runs).
// Without one a translucent popup's corners come out black. X11: a manager
// owns _NET_WM_CM_S<screen>; Wayland always composes; offscreen and other
// in-memory platforms answer true. False without a GUI application. GUI thread.
[[nodiscard]] bool hasCompositor();

} // namespace platform
