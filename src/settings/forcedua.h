#pragma once

#include <QString>

class QSettings;

namespace iptv::forced_ua {

// User agents the account service imposes on every playlist; empty = nothing forced.
struct ForcedUserAgents {
    QString api;
    QString epg;
    QString images;
    QString player;

    bool operator==(const ForcedUserAgents &) const = default;
};

// "orvanto/forced_ua/<part>", part one of "api", "epg", "images", "player".
[[nodiscard]] QString key(const QString &part);
// Replaces all four parts; blank values remove their key.
void store(const ForcedUserAgents &agents);
// Writes the trimmed value (or removes the key when blank); returns the log
// fragment: part="value" or part=<none>.
QString storePart(QSettings &settings, const QString &part, const QString &value);
// The stored text unchanged; empty for an empty part name or no key.
[[nodiscard]] QString value(const QString &part);

} // namespace iptv::forced_ua
