/*
 * Loads and saves preferences that can be set for one playlist or for the whole application. One
 * constant table drives both directions: loading walks every row, saving takes only the rows of
 * one card, and both clamp integers to the row's range. Reading falls back from the playlist's key
 * to the global key and then to the default, whereas a save writes to the single level that
 * settingKey picks.
 */
#include "settings/customize.h"

#include "settings/keys/customize.h"
#include "settings/keys/playlist.h"
#include "settings/playlistgroup.h"
#include "settings/publicid.h"
#include "settings/writecheck.h"

#include <QSettings>

#include <algorithm>
#include <array>
#include <climits>
#include <variant>

namespace iptv::customize {

namespace keys = ::settings::customize;

namespace {

// One preference: its key, the card that saves it, its default and the range
// a loaded or written value is held to.
struct Field {
    const char *key;
    Card card;
    // The alternative held here also records the value's type: std::visit hands the pointer to a
    // generic lambda, which chooses its bool or int branch at compile time.
    std::variant<int Preferences::*, bool Preferences::*> member;
    // Serves bool rows too, where any non-zero number means true.
    int defaultValue;
    // Rows that give no range keep the full int range, so zero and negative limits pass through
    // unclamped.
    int low = INT_MIN;
    int high = INT_MAX;
};

constexpr std::array<Field, 6> kFields{{
    {keys::kSearchResultLimit, Card::Search, &Preferences::searchResultLimit, keys::kSearchResultLimitDefault},
    {keys::kConfirmClosePlayer, Card::Dialogs, &Preferences::confirmClosePlayer, keys::kConfirmClosePlayerDefault},
    {keys::kAutoPlayNextEpisode, Card::Playback, &Preferences::autoPlayNextEpisode,
     keys::kAutoPlayNextEpisodeDefault},
    {keys::kAutoNextLeadSecs, Card::Playback, &Preferences::autoNextLeadSecs, keys::kAutoNextLeadSecsDefault, 1, 10},
    // 0, 1 and below all mean "at once": stored as 1.
    {keys::kHistoryMinSecs, Card::History, &Preferences::historyMinSecs, keys::kHistoryMinSecsDefault, 1},
    {keys::kHistoryRetention, Card::History, &Preferences::historyRetention, keys::kHistoryRetentionDefault},
}};

// With the range 1 to 10, a value of 0 becomes 1, 25 becomes 10 and 7 stays. Each row must keep
// low <= high, since std::clamp is undefined otherwise.
int bounded(const Field &field, int value) { return std::clamp(value, field.low, field.high); }

} // namespace

QString globalKey(const char *key)
{
    return QLatin1String(keys::kGroup) + QLatin1Char('/') + QLatin1String(key);
}

QString settingKey(const QString &publicId, const char *key)
{
    // Tested before acceptPublicId so that an empty identifier selects the global key instead of
    // counting as refused.
    if (publicId.isEmpty())
        return globalKey(key);
    if (!iptv::acceptPublicId(publicId, "customize"))
        return {};
    return ::settings::playlistKey(publicId, QLatin1StringView(::settings::playlist::kCustomize),
                                   QLatin1String(key));
}

QVariant settingValue(const QString &publicId, const char *key, const QVariant &defaultValue)
{
    const QSettings s;
    const QString name = QLatin1String(key);
    // A refused identifier is no error when reading: the lookup simply goes on to the global key.
    if (iptv::acceptPublicId(publicId, "customize")) {
        const QString own =
            ::settings::playlistKey(publicId, QLatin1StringView(::settings::playlist::kCustomize), name);
        // Presence decides, not the value, so a stored false or 0 still overrides the global
        // setting.
        if (s.contains(own))
            return s.value(own);
    }
    const QString global = globalKey(key);
    if (s.contains(global))
        return s.value(global);
    return defaultValue;
}

Preferences loadPreferences(const QString &publicId)
{
    Preferences prefs;
    for (const Field &field : kFields) {
        std::visit(
            [&](auto member) {
                using Value = std::remove_reference_t<decltype(prefs.*member)>;
                if constexpr (std::is_same_v<Value, bool>) {
                    prefs.*member = settingValue(publicId, field.key, field.defaultValue != 0).toBool();
                } else {
                    // Text that is no number reads as 0, as the readers take it.
                    prefs.*member = bounded(field, settingValue(publicId, field.key, field.defaultValue).toInt());
                }
            },
            field.member);
    }
    return prefs;
}

bool saveCard(const QString &publicId, Card card, const Preferences &values)
{
    // Runs parallel to keys: index i in both lists means the same row. The pointers stay valid
    // because kFields has static storage.
    QList<const Field *> fields;
    QStringList keys; // the card's own keys, for the rollback
    for (const Field &field : kFields) {
        if (field.card != card)
            continue;
        const QString key = settingKey(publicId, field.key);
        // Only a refused identifier gives an empty key. Leaving before any setValue means nothing
        // is written, and the result is true because no write failed.
        if (key.isEmpty())
            return true;
        fields << &field;
        keys << key;
    }
    QSettings s;
    // Needs the complete key list, and must come before the first setValue to see the keys as they
    // were.
    const SettingsRollback rollback(s, keys);
    for (qsizetype i = 0; i < fields.size(); ++i) {
        const Field &field = *fields.at(i);
        const QString &key = keys.at(i);
        std::visit(
            [&](auto member) {
                using Value = std::remove_reference_t<decltype(values.*member)>;
                if constexpr (std::is_same_v<Value, bool>)
                    s.setValue(key, values.*member);
                else
                    s.setValue(key, bounded(field, values.*member));
            },
            field.member);
    }
    return rollback.written(s, "customize");
}

} // namespace iptv::customize
