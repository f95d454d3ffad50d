#pragma once

#include <QString>
#include <QTextDocument>

namespace ovui {

// A tool tip of outside text (a title, a name, a server's message). Tool tips
// render anything that looks like markup as rich text; such a text is escaped
// so it shows as written.
inline QString plainToolTip(const QString &text)
{
    return Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal) : text;
}

} // namespace ovui
