#pragma once

#include <QString>

namespace iptv {

// A playlist's public identifier names settings groups and files, so only
// letters, digits, '-' and '_' (1 to 128 characters) are accepted from outside.
[[nodiscard]] bool isValidPublicId(const QString &publicId);

} // namespace iptv
