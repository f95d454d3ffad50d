#pragma once

#include <QString>
#include <QStringList>

namespace iptv::detail {

// Adds or removes key in the string list stored under settingsKey; an emptied
// list is removed rather than stored empty.
void changeKeyList(const QString &settingsKey, const QString &key, bool present);

} // namespace iptv::detail
