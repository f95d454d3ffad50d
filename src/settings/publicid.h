#pragma once

#include <QString>

namespace iptv {

// A playlist's public identifier names settings groups and files, so only
// letters, digits, '-' and '_' (1 to 128 characters) are accepted from outside.
[[nodiscard]] bool isValidPublicId(const QString &publicId);

// Whether a store may use publicId in a key. An empty identifier is the normal
// "no playlist" case and stays silent; an invalid one is refused with a warning
// naming the store (never the identifier itself).
[[nodiscard]] bool acceptPublicId(const QString &publicId, const char *store);

} // namespace iptv
