#pragma once

namespace ovui {

// Application-wide, for every language: screens keep their left-to-right
// layout, and a label, line edit or rich-text editor set to the left or the right
// stays against that edge whatever the direction of its text. An Arabic text
// still reads right to left within its line. Without it Qt pins a label or
// field whose text starts with a right-to-left letter to the other edge, so
// an Arabic title sat on the left of its row and its description on the
// right. Also fixes the application's layout direction, so no catalogue can
// mirror the screens. Installed at most once however often it is called;
// nothing without an application object.
void keepScreensLeftToRight();

} // namespace ovui
