/*
 * Passes the addresses found inside free text through logger::redactUrl() and copies the text
 * between them unchanged.
 */
#include "player/engines/private/redactline.h"

#include "logger/logger.h"

#include <QRegularExpression>
#include <QUrl>

namespace player {

QString redactLine(const QString &text)
{
    if (!text.contains(QLatin1String("://")))
        return text;
    // A match stops at a blank, quote or angle bracket, so the quotes around an address stay in
    // the text.
    static const QRegularExpression address(QStringLiteral(R"([A-Za-z][A-Za-z0-9+.-]*://[^\s'"<>]+)"));
    QString out;
    qsizetype from = 0;
    for (auto it = address.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += QStringView(text).mid(from, m.capturedStart() - from);
        out += logger::redactUrl(QUrl(m.captured()));
        from = m.capturedEnd();
    }
    out += QStringView(text).mid(from);
    return out;
}

} // namespace player
