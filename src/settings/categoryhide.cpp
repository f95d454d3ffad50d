#include "settings/categoryhide.h"

#include "settings/keys/category_hide.h"
#include "settings/private/keylist.h"
#include "settings/publicid.h"

#include <QSettings>

namespace iptv::category_hide {

namespace {
namespace keys = ::settings::category_hide;
}

QString listKey(const QString &publicId, bool apiMode)
{
    return QStringLiteral("%1/%2/%3")
        .arg(QLatin1String(keys::kListGroup), publicId, apiMode ? QStringLiteral("api") : QStringLiteral("m3u"));
}

QStringList hiddenCategories(const QString &publicId, bool apiMode)
{
    if (!iptv::acceptPublicId(publicId, "category_hide"))
        return {};
    return QSettings().value(listKey(publicId, apiMode)).toStringList();
}

bool isHidden(const QString &publicId, bool apiMode, const QString &key)
{
    if (key.isEmpty())
        return false;
    return hiddenCategories(publicId, apiMode).contains(key);
}

void setHidden(const QString &publicId, bool apiMode, const QString &key, bool hidden)
{
    if (key.isEmpty() || !iptv::acceptPublicId(publicId, "category_hide"))
        return;
    detail::changeKeyList(listKey(publicId, apiMode), key, hidden);
}

void removePlaylist(const QString &publicId)
{
    if (!iptv::acceptPublicId(publicId, "category_hide"))
        return;
    QSettings().remove(QStringLiteral("%1/%2").arg(QLatin1String(keys::kListGroup), publicId));
}

} // namespace iptv::category_hide
