#include "settings/customize.h"

#include "settings/private/keylist.h"
#include "settings/publicid.h"

#include <QSettings>

namespace iptv::customize {

QVariant settingValue(const QString &publicId, const char *key, const QVariant &defaultValue)
{
    const QSettings s;
    const QString name = QLatin1String(key);
    if (iptv::acceptPublicId(publicId, "customize")) {
        const QString own = QStringLiteral("orvanto/playlist/%1/customize/%2").arg(publicId, name);
        if (s.contains(own))
            return s.value(own);
    }
    const QString global = QStringLiteral("customize/") + name;
    if (s.contains(global))
        return s.value(global);
    return defaultValue;
}

} // namespace iptv::customize
