#pragma once

#include <QString>
#include <QVariant>

namespace iptv::customize {

// The playlist's "orvanto/playlist/<id>/customize/<key>", else the
// application-wide "customize/<key>", else defaultValue.
[[nodiscard]] QVariant settingValue(const QString &publicId, const char *key,
                                    const QVariant &defaultValue);

} // namespace iptv::customize
