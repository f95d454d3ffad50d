#pragma once

class QLabel;

namespace ovui {

// Shows the warning triangle on the label, 14 x 14 px in the palette's
// warning text colour, and tints it again on every appearance change for as
// long as the label lives. Nothing for a null label.
void applyAlertIcon(QLabel *label);

} // namespace ovui
