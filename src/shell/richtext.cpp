/*
 * Escapes plain text before inserting line-break tags, since the reverse would escape those tags
 * too.
 */
#include "shell/richtext.h"

namespace shell {

QString toRichText(const QString &plain)
{
    QString text = plain;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QString out = text.toHtmlEscaped();
    out.replace(QLatin1Char('\n'), QLatin1String("<br>"));
    return out;
}

} // namespace shell
