#pragma once

#include "ovui/kit/popupmenubase.h"

namespace ovui {

// The sleep-timer popup the playback screens open from their moon buttons.
// A stand-in until the menu itself is built: it names the timer's state;
// the signature and the placement are the menu's.
class SleepTimerMenu : public PopupMenuBase {
    Q_OBJECT
public:
    explicit SleepTimerMenu(QWidget *parent = nullptr);

    // A new menu just above the anchor, for the anchor's window, kept inside
    // the screen; deleted when closed. Nothing without an anchor.
    static void popupAbove(QWidget *anchor);
};

} // namespace ovui
