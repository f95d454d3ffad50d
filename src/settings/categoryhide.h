#pragma once

#include <QString>
#include <QStringList>

namespace iptv::category_hide {

[[nodiscard]] QString listKey(const QString &publicId, bool apiMode);
[[nodiscard]] QStringList hiddenCategories(const QString &publicId, bool apiMode);
[[nodiscard]] bool isHidden(const QString &publicId, bool apiMode, const QString &key);
// False when the change did not reach the settings file.
bool setHidden(const QString &publicId, bool apiMode, const QString &key, bool hidden);
// One read and one write for a whole column's keys.
bool setHiddenMany(const QString &publicId, bool apiMode, const QStringList &keys, bool hidden);
void removePlaylist(const QString &publicId);

} // namespace iptv::category_hide
