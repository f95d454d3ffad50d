#pragma once

#include <QString>

class QBoxLayout;
class QHBoxLayout;
class QPlainTextEdit;
class QWidget;

namespace ovui::detail {

// The bottom bar of a form layer: raised surface, a top hairline and the
// card's lower corners; objectName is the footer widget's.
[[nodiscard]] QString formFooterStyleSheet(const QString &objectName);
// Adds a form layer's 56 px footer bar (styled background, the given object
// name) to root and returns its row, margins 24/12 and spacing 8.
QHBoxLayout *addFormFooter(QBoxLayout *root, QWidget *owner, const QString &objectName);
// A form's multi-line editor, with the focused border grown by a pixel and the
// padding shrunk by one so the text does not move; optionally a disabled look.
[[nodiscard]] QString formEditorStyleSheet(bool withDisabled);
// Keeps the editor's text at most max characters long: the caret stays where
// it was (at most at the new end) and no second change is emitted.
void cutEditorText(QPlainTextEdit *editor, int max);

} // namespace ovui::detail
