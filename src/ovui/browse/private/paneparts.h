#pragma once

#include "theme/palette.h"

#include <QString>

class QHBoxLayout;
class QLabel;
class QVBoxLayout;
class QWidget;

// Building blocks the page's panes and the changes dialog share.
namespace ovui::paneparts {

// A box x box label showing the SVG at side x side in a palette colour,
// tinted again on every appearance change.
QLabel *tintedIconLabel(QWidget *parent, const QString &path, int box, int side, QString theme::Palette::*colour);

// A row holding the widget between two stretches.
QHBoxLayout *centredRow(QWidget *widget);

// A column centred in the pane, a stretch of 1 above it and of 2 below; the
// caller fills the column's layout (no margins, no spacing). Fixed width
// unless maxWidth is larger, when it grows with its content up to that.
QVBoxLayout *centredColumn(QWidget *pane, int width, int maxWidth = 0);

} // namespace ovui::paneparts
