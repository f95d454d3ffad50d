#pragma once

class QEvent;
class QObject;

namespace ovui {

// What a guarded wheel does.
enum class ComboWheel : int {
    // The event is marked not accepted, so Qt hands it on to the parents and
    // the page scrolls.
    ScrollPage = 0,
    // The event keeps its accepted state: nobody gets it, neither the combo
    // box nor the page moves.
    Swallow = 1,
};

// The rule every settings page's eventFilter applies to its combo boxes: a
// wheel over a combo box without keyboard focus must not change the choice.
// True when the filter is to return true (the combo box never sees the
// event); false for every other event and for a focused combo box, which
// then takes the wheel as usual. GUI thread.
[[nodiscard]] bool guardComboWheel(QObject *watched, QEvent *event, ComboWheel mode = ComboWheel::ScrollPage);

} // namespace ovui
