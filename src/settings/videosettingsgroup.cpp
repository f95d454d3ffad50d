#include "settings/videosettingsgroup.h"

#include "settings/keys/playlist.h"
#include "settings/playlistgroup.h"
#include "settings/publicid.h"

#include <QSettings>

namespace player {

void removeVideoSettings(const QString &publicId)
{
    if (!iptv::acceptPublicId(publicId, "video_settings"))
        return;
    QSettings().remove(settings::playlistGroup(publicId, QLatin1StringView(settings::playlist::kVideoSettings)));
}

} // namespace player
