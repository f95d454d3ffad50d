#include "settings/private/keylist.h"

#include "logger/logger.h"
#include "settings/publicid.h"

#include <QSettings>

namespace iptv::detail {

bool acceptPublicId(const QString &publicId, const char *store)
{
    if (publicId.isEmpty())
        return false;
    if (isValidPublicId(publicId))
        return true;
    qCWarning(logger::lcSystem()).noquote()
        << QStringLiteral("invalid playlist id refused store=%1").arg(QLatin1String(store));
    return false;
}

void changeKeyList(const QString &settingsKey, const QString &key, bool present)
{
    QSettings s;
    QStringList list = s.value(settingsKey).toStringList();
    const bool has = list.contains(key);
    if (has == present)
        return;
    if (present)
        list.append(key);
    else
        list.removeAll(key);
    if (list.isEmpty())
        s.remove(settingsKey);
    else
        s.setValue(settingsKey, list);
}

} // namespace iptv::detail
