#pragma once

#include <QString>

namespace guide {

// The playlist whose guide settings the time conversions read.
void setCurrentPlaylist(const QString &publicId);
void clearCurrentPlaylist();
[[nodiscard]] QString currentPlaylist();

} // namespace guide
