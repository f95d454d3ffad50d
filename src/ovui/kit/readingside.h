#pragma once

class QPainter;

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

// A painter opened on a widget lays every text out left to right, so an Arabic
// sentence it draws shows its full stop, or a name its number, at the wrong
// end. After this call each text takes the direction of its first letter; a
// left or right alignment keeps its edge. For painters that draw sentences or
// names from outside.
void readTextsTheirOwnWay(QPainter &painter);

} // namespace ovui
