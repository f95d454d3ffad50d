#include "settings/playlistgroup.h"

#include "settings/keys/playlist.h"
#include "settings/publicid.h"
#include "settings/writecheck.h"

#include <QSettings>

namespace settings {

// Every part goes in in one pass, so a "%2" inside the identifier is not substituted again.
QString playlistGroup(const QString &publicId, QLatin1StringView group)
{
    return QStringLiteral("%1/%2/%3").arg(QLatin1StringView(playlist::kRoot), publicId, group);
}

QString playlistKey(const QString &publicId, QLatin1StringView group, QLatin1StringView name)
{
    return QStringLiteral("%1/%2/%3/%4").arg(QLatin1StringView(playlist::kRoot), publicId, group, name);
}

QString playlistKey(const QString &publicId, QLatin1StringView group, const QString &name)
{
    return QStringLiteral("%1/%2/%3/%4").arg(QLatin1StringView(playlist::kRoot), publicId, group, name);
}

bool removePlaylistGroups(const QString &publicId)
{
    // Checked here: an empty or "../" identifier would name other groups.
    if (!iptv::acceptPublicId(publicId, "playlist groups"))
        return false;
    QSettings s;
    const QString group = QStringLiteral("%1/%2").arg(QLatin1StringView(playlist::kRoot), publicId);
    const iptv::SettingsRollback rollback(s, {group});
    s.remove(group);
    return rollback.written(s, "playlist_groups");
}

} // namespace settings
