/*
 * Remembers which category keys are hidden, per playlist and mode, by handing each call to one
 * constant key-list store bound to its own settings group. The store object is constexpr and
 * carries no state between calls, so callers name the playlist every time.
 */
#include "settings/categoryhide.h"

#include "settings/keys/category_hide.h"
#include "settings/private/keylist.h"

namespace iptv::category_hide {

namespace {
constexpr detail::KeyListStore kStore(::settings::category_hide::kListGroup, "category_hide");
}

QString listKey(const QString &publicId, bool apiMode)
{
    return kStore.listKey(publicId, apiMode);
}

QStringList hiddenCategories(const QString &publicId, bool apiMode)
{
    return kStore.keys(publicId, apiMode);
}

bool isHidden(const QString &publicId, bool apiMode, const QString &key)
{
    return kStore.contains(publicId, apiMode, key);
}

bool setHidden(const QString &publicId, bool apiMode, const QString &key, bool hidden)
{
    return kStore.set(publicId, apiMode, key, hidden);
}

bool setHiddenMany(const QString &publicId, bool apiMode, const QStringList &keys, bool hidden)
{
    return kStore.setMany(publicId, apiMode, keys, hidden);
}

// Takes no apiMode, unlike the other calls, so a caller cannot use it to drop the list of one mode
// only.
void removePlaylist(const QString &publicId)
{
    kStore.removePlaylist(publicId);
}

} // namespace iptv::category_hide
