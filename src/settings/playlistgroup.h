#pragma once

#include <QString>

namespace settings {

// "orvanto/playlist/<id>/<group>", names from settings/keys/playlist.h. The
// identifier goes in as given: callers check it with iptv::acceptPublicId first.
[[nodiscard]] QString playlistGroup(const QString &publicId, QLatin1StringView group);
// "orvanto/playlist/<id>/<group>/<name>".
[[nodiscard]] QString playlistKey(const QString &publicId, QLatin1StringView group, QLatin1StringView name);
[[nodiscard]] QString playlistKey(const QString &publicId, QLatin1StringView group, const QString &name);

// Removes "orvanto/playlist/<id>" with every group under it (guide, connection,
// cache, player, customisations), for a playlist that no longer exists.
// False for an identifier iptv::acceptPublicId refuses (nothing removed) or
// when the settings file could not be written.
bool removePlaylistGroups(const QString &publicId);

} // namespace settings
