#include "settings/customize.h"

#include "settings/keys/customize.h"
#include "settings/keys/playlist.h"
#include "settings/playlistgroup.h"
#include "settings/publicid.h"

#include <QSettings>

namespace iptv::customize {

QVariant settingValue(const QString &publicId, const char *key, const QVariant &defaultValue)
{
    const QSettings s;
    const QString name = QLatin1String(key);
    if (iptv::acceptPublicId(publicId, "customize")) {
        const QString own =
            ::settings::playlistKey(publicId, QLatin1StringView(::settings::playlist::kCustomize), name);
        if (s.contains(own))
            return s.value(own);
    }
    const QString global = QLatin1String(::settings::customize::kGroup) + QLatin1Char('/') + name;
    if (s.contains(global))
        return s.value(global);
    return defaultValue;
}

} // namespace iptv::customize
