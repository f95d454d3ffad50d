#include "settings/videosettingsgroup.h"

#include "settings/keys/playlist.h"
#include "settings/playlistgroup.h"
#include "settings/publicid.h"

#include <QSettings>

namespace player {

// Nothing is stored yet: every playlist reads the default record.
VideoSettings loadVideoSettings(const QString &)
{
    return {};
}

void saveVideoSettings(const QString &, const VideoSettings &)
{
}

void removeVideoSettings(const QString &publicId)
{
    if (!iptv::acceptPublicId(publicId, "video_settings"))
        return;
    QSettings().remove(settings::playlistGroup(publicId, QLatin1StringView(settings::playlist::kVideoSettings)));
}

} // namespace player
