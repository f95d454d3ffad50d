#pragma once

#include "ovui/kit/popupmenubase.h"

#include <QPoint>
#include <QRect>
#include <QSize>

namespace ovui {

// The sleep-timer popup the playback screens open from their moon buttons.
// A stand-in until the menu itself is built: it names the timer's state;
// the signature and the placement are the menu's.
class SleepTimerMenu : public PopupMenuBase {
    Q_OBJECT
public:
    static constexpr int kContentWidth = 248;
    static constexpr int kGapAboveAnchor = 4;

    explicit SleepTimerMenu(QWidget *parent = nullptr);

    // A new menu just above the anchor, for the anchor's window; deleted when
    // closed. Nothing without an anchor.
    static SleepTimerMenu *popupAbove(QWidget *anchor);
    // Where a menu of a size goes above an anchor whose top centre is at a
    // global point, kept inside the screen's available area (left, right, top).
    [[nodiscard]] static QPoint placementAbove(const QPoint &anchorTopCentre, const QSize &menuSize,
                                               const QRect &available);
};

} // namespace ovui
