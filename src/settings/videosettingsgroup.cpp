#include "settings/videosettingsgroup.h"

#include "settings/publicid.h"

#include <QSettings>

namespace player {

void removeVideoSettings(const QString &publicId)
{
    if (publicId.isEmpty() || !iptv::isValidPublicId(publicId))
        return;
    QSettings().remove(QStringLiteral("orvanto/playlist/%1/videosettings").arg(publicId));
}

} // namespace player
