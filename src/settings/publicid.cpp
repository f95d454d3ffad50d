/*
 * Decides which identifiers may become part of a settings key, using an ASCII allow-list that
 * leaves out '/', the character QSettings uses to separate groups.
 */
#include "settings/publicid.h"

#include "logger/logger.h"

namespace iptv {

bool isValidPublicId(const QString &publicId)
{
    if (publicId.isEmpty() || publicId.size() > 128)
        return false;
    for (const QChar c : publicId) {
        const char16_t u = c.unicode();
        // Ranges are spelled out because QChar::isLetterOrNumber() would also let through letters
        // and digits outside ASCII.
        const bool ok = (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z')
                        || (u >= u'0' && u <= u'9') || u == u'-' || u == u'_';
        if (!ok)
            return false;
    }
    return true;
}

bool acceptPublicId(const QString &publicId, const char *store)
{
    if (publicId.isEmpty())
        return false;
    if (isValidPublicId(publicId))
        return true;
    qCWarning(logger::lcSystem()).noquote()
        << QStringLiteral("invalid playlist id refused store=%1 length=%2")
               .arg(QLatin1String(store), QString::number(publicId.size()));
    return false;
}

} // namespace iptv
