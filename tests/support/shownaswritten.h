#pragma once

#include <QString>
#include <QTextDocument>

namespace orvanto::test {

// The words a label or tool tip puts on screen for a text: Qt renders one that
// looks like markup as rich text unless the format says plain.
inline QString shownText(const QString &text, Qt::TextFormat format = Qt::AutoText)
{
    const bool rich = format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(text));
    if (!rich)
        return text;
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText();
}

} // namespace orvanto::test
