/*
 * Shared pieces for dialogs with a form: a footer band, a style sheet for multi-line editors and a
 * length limit for their text. The style sheet is a plain string made from the current palette and
 * accent, so it has to be built again when the appearance changes.
 */
#include "ovui/dialogs/private/formparts.h"

#include "theme/palette.h"
#include "theme/theme.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QTextCursor>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace ovui::detail {

QHBoxLayout *addFormFooter(QBoxLayout *root, QWidget *owner, const QString &objectName, DialogFooter::Role background)
{
    auto *footer = new DialogFooter(objectName, background, owner);
    root->addWidget(footer);
    return footer->row();
}

QString formEditorStyleSheet(bool withDisabled)
{
    const theme::Palette &p = theme::palette();
    const QString accent = theme::accent().base;
    const QString focus = withDisabled ? u"QPlainTextEdit:focus    "_s : u"QPlainTextEdit:focus "_s;
    // Border plus padding stays constant: 1 + 8 = 2 + 7 vertically, 1 + 12 = 2 + 11 horizontally.
    QString sheet = u"QPlainTextEdit {  border: %1px solid %2;  border-radius: %3px;  padding: %4px %5px;"
                    u"  background: %6;  color: %7;  selection-background-color: %8;  selection-color: %9;}"_s.arg(1)
                        .arg(p.border)
                        .arg(8)
                        .arg(8)
                        .arg(12)
                        .arg(p.inputBackground, p.textPrimary, theme::rgba(accent, 0.85), p.textOnAccent)
                    + focus + u"{ border: %1px solid %2; padding: %3px %4px; }"_s.arg(2).arg(accent).arg(7).arg(11);
    if (withDisabled)
        sheet += u"QPlainTextEdit:disabled { background: %1; color: %2; }"_s.arg(p.surfaceHover, p.textSubtle);
    return sheet + theme::scrollBarStyleSheet();
}

void cutEditorText(QPlainTextEdit *editor, int max)
{
    const QString text = editor->toPlainText();
    if (text.size() <= max)
        return;
    // setPlainText would otherwise emit textChanged and re-enter a handler that calls this
    // function.
    const bool blocked = editor->blockSignals(true);
    // Read before setPlainText, which sends the caret to the start; with max 10, a caret at 12
    // ends at 10.
    const int caret = editor->textCursor().position();
    editor->setPlainText(text.left(max));
    QTextCursor cursor = editor->textCursor();
    cursor.setPosition(std::min(caret, max));
    editor->setTextCursor(cursor);
    editor->blockSignals(blocked);
}

} // namespace ovui::detail
