/*
 * Reads and writes the three live reconnect settings through QSettings, clamping the numbers on
 * the way in only.
 */
#include "player/engines/livereconnect.h"

#include "settings/keys/player.h"
#include "settings/writecheck.h"

#include <QSettings>

#include <algorithm>

namespace player {

namespace {
constexpr auto kEnabled = settings::player::kLiveReconnectEnabled;
constexpr auto kMaxAttempts = settings::player::kLiveReconnectMaxAttempts;
constexpr auto kDelayMs = settings::player::kLiveReconnectDelayMs;

// Minimum attempts, maximum attempts, minimum delay, maximum delay.
constexpr int kBounds[4] = {1, 10, 500, 10000};
} // namespace

LiveReconnectSettings loadLiveReconnectSettings()
{
    const QSettings s;
    const LiveReconnectSettings d;
    LiveReconnectSettings r;
    r.enabled = s.value(QLatin1String(kEnabled), d.enabled).toBool();
    // A missing key gives the struct's default. Text that is no number reads as 0 and is raised to
    // the minimum, 1 attempt; a stored 50 comes back as 10.
    r.maxAttempts = std::clamp(s.value(QLatin1String(kMaxAttempts), d.maxAttempts).toInt(),
                               kBounds[0], kBounds[1]);
    r.delayMs = std::clamp(s.value(QLatin1String(kDelayMs), d.delayMs).toInt(), kBounds[2],
                           kBounds[3]);
    return r;
}

bool saveLiveReconnectSettings(const LiveReconnectSettings &settings)
{
    QSettings s;
    // Set up with the three keys before the first setValue(), and asked at the end, through
    // written(), whether the write succeeded.
    const iptv::SettingsRollback rollback(s, {QLatin1String(kEnabled), QLatin1String(kMaxAttempts),
                                              QLatin1String(kDelayMs)});
    s.setValue(QLatin1String(kEnabled), settings.enabled);
    s.setValue(QLatin1String(kMaxAttempts), settings.maxAttempts);
    s.setValue(QLatin1String(kDelayMs), settings.delayMs);
    return rollback.written(s, "live reconnect");
}

} // namespace player
