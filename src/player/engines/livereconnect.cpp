#include "player/engines/livereconnect.h"

#include <QSettings>

#include <algorithm>

namespace player {

namespace {
constexpr auto kEnabled = "player/livereconnect/enabled";
constexpr auto kMaxAttempts = "player/livereconnect/max_attempts";
constexpr auto kDelayMs = "player/livereconnect/delay_ms";

// Minimum attempts, maximum attempts, minimum delay, maximum delay.
constexpr int kBounds[4] = {1, 10, 500, 10000};
} // namespace

LiveReconnectSettings loadLiveReconnectSettings()
{
    const QSettings s;
    const LiveReconnectSettings d;
    LiveReconnectSettings r;
    r.enabled = s.value(QLatin1String(kEnabled), d.enabled).toBool();
    r.maxAttempts = std::clamp(s.value(QLatin1String(kMaxAttempts), d.maxAttempts).toInt(),
                               kBounds[0], kBounds[1]);
    r.delayMs = std::clamp(s.value(QLatin1String(kDelayMs), d.delayMs).toInt(), kBounds[2],
                           kBounds[3]);
    return r;
}

void saveLiveReconnectSettings(const LiveReconnectSettings &settings)
{
    QSettings s;
    s.setValue(QLatin1String(kEnabled), settings.enabled);
    s.setValue(QLatin1String(kMaxAttempts), settings.maxAttempts);
    s.setValue(QLatin1String(kDelayMs), settings.delayMs);
    s.sync();
}

} // namespace player
