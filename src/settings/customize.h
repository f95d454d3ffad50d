#pragma once

#include <QString>
#include <QVariant>

namespace iptv::customize {

// The six per-playlist preferences, normalised as their readers use them.
struct Preferences {
    int searchResultLimit = 100;     // below 1: no limit
    bool confirmClosePlayer = true;
    bool autoPlayNextEpisode = false;
    int autoNextLeadSecs = 1;        // 1..10
    int historyMinSecs = 10;         // at least 1
    int historyRetention = 100;      // below 1: keep all

    friend bool operator==(const Preferences &, const Preferences &) = default;
};

// The cards of the Customize panel; each saves only its own keys.
enum class Card { Search, Dialogs, Playback, History };

// "customize/<key>".
[[nodiscard]] QString globalKey(const char *key);
// The playlist's "orvanto/playlist/<id>/customize/<key>"; the global key for
// an empty identifier, and empty for one the store refuses.
[[nodiscard]] QString settingKey(const QString &publicId, const char *key);

// The playlist's "orvanto/playlist/<id>/customize/<key>", else the
// application-wide "customize/<key>", else defaultValue.
[[nodiscard]] QVariant settingValue(const QString &publicId, const char *key,
                                    const QVariant &defaultValue);

// All six values for the playlist, each through settingValue, normalised.
[[nodiscard]] Preferences loadPreferences(const QString &publicId);

// Writes the card's keys from values (normalised as they would load) to
// settingKey; a refused identifier writes nothing. False when the write did
// not reach the file.
bool saveCard(const QString &publicId, Card card, const Preferences &values);

} // namespace iptv::customize
