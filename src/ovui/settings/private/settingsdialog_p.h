#pragma once

class QComboBox;

namespace ovui {

// The settings dialog's combo font: 13 px regular on the box and its list,
// again on every appearance change; 36 px high; a 6 px popup gap.
void applyComboFont(QComboBox *combo);
// A fixed-width combo made wide enough for its longest entry in this
// language, never under the usual width; after each fill, as translated
// lists get longer. Others are left alone.
void fitComboWidth(QComboBox *combo);

} // namespace ovui
