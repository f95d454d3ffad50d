#pragma once

#include "ovui/kit/dialogfooter.h"
#include "theme/palette.h"

#include <QString>

class QBoxLayout;
class QHBoxLayout;
class QPlainTextEdit;
class QWidget;

namespace ovui::detail {

// Adds a form layer's footer band (the kit's DialogFooter: the given object
// name, a raised surface unless told otherwise) to root and returns its row.
QHBoxLayout *addFormFooter(QBoxLayout *root, QWidget *owner, const QString &objectName,
                           DialogFooter::Role background = &theme::Palette::surfaceRaised);
// A form's multi-line editor, with the focused border grown by a pixel and the
// padding shrunk by one so the text does not move; optionally a disabled look.
[[nodiscard]] QString formEditorStyleSheet(bool withDisabled);
// Keeps the editor's text at most max characters long: the caret stays where
// it was (at most at the new end) and no second change is emitted.
void cutEditorText(QPlainTextEdit *editor, int max);

} // namespace ovui::detail
