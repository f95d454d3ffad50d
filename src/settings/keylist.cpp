#include "settings/private/keylist.h"

#include <QSettings>

namespace iptv::detail {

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
