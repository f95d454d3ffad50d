#pragma once

#include <QString>

namespace player {

// Removes the playlist's stored picture settings, the group
// "orvanto/playlist/<id>/videosettings"; nothing for an empty or invalid id.
void removeVideoSettings(const QString &publicId);

} // namespace player
