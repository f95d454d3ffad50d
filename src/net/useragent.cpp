/*
 * Chooses the user agent and the transfer time-out for a request from its kind and playlist id.
 * The agent is the forced value if there is one, then the playlist's own, then the kind's default;
 * application requests skip that chain. A time-out comes from the playlist's settings when at
 * least one second is stored, otherwise from the kind's default. Playlist settings are loaded at
 * each call that needs them, while the application agent is kept for the life of the process.
 */
#include "net/useragent.h"

#include "logger/logger.h"
#include "net/identity.h"
#include "product/product.h"
#include "settings/forcedua.h"
#include "settings/playlistsettings.h"

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>

#include <limits>

namespace net {

namespace {

// An empty result means no override, and the caller goes on to the default.
QString connectionOverride(RequestKind kind, const iptv::playlist_settings::ConnectionSettings &c)
{
    switch (kind) {
    case Api: return c.uaXtream;
    case Epg: return c.uaEpg;
    case Images: return c.uaImages;
    case Player: return c.uaPlayer;
    default: return {};
    }
}

// Player has no stored time-out here: its 0 reads as unset in timeoutMsFor(), which then returns
// the default.
int connectionTimeoutSeconds(RequestKind kind, const iptv::playlist_settings::ConnectionSettings &c)
{
    switch (kind) {
    case Api: return c.timeoutXtream;
    case Epg: return c.timeoutEpg;
    case Images: return c.timeoutImages;
    default: return 0;
    }
}

void logResolved(RequestKind kind, const QString &playlist, const char *source, const QString &value)
{
    if (!logger::isVerbose())
        return;
    qCDebug(logger::lcVerbose()).noquote()
        << QStringLiteral("user-agent resolved kind=%1 playlist=%2 source=%3 value=\"%4\"")
               .arg(kindName(kind), playlist, QLatin1String(source), value);
}

} // namespace

// These names are also the keys resolveUserAgent() uses to look up forced agents, so changing one
// affects more than the log.
QString kindName(RequestKind kind)
{
    switch (kind) {
    case Api: return QStringLiteral("api");
    case Epg: return QStringLiteral("epg");
    case Images: return QStringLiteral("images");
    case Player: return QStringLiteral("player");
    default: return QStringLiteral("app");
    }
}

QString appUserAgent()
{
    // Read from several threads; built once under the lock.
    static QMutex mutex;
    // Application name and version must be set before the first call; later changes to them aren't
    // picked up.
    static QString kept;
    QMutexLocker lock(&mutex);
    if (kept.isEmpty()) {
        QString name = QCoreApplication::applicationName();
        if (name.isEmpty())
            name = QLatin1String(product::kName);
        QString version = QCoreApplication::applicationVersion();
        if (version.isEmpty())
            version = QLatin1String(product::kVersion);
        kept = QStringLiteral("%1/%2 (%3; %4)").arg(name, version, platformName(), deviceType());
    }
    return kept;
}

QString defaultUserAgent(RequestKind kind)
{
    switch (kind) {
    case Api:
    case Epg:
    case Images:
    case Player:
        // The maker's web domain in the default agent of panel, guide, image and player requests.
        return QStringLiteral("%1 (%2)").arg(QLatin1String(product::kName), QLatin1String(product::kDomain));
    default:
        return appUserAgent();
    }
}

QString resolveUserAgent(RequestKind kind, const QString &publicId)
{
    // Returns before the lookups below, so neither a forced agent nor a playlist's own applies to
    // application requests.
    if (kind == App)
        return appUserAgent();

    const bool hasPart = kind == Api || kind == Epg || kind == Images || kind == Player;
    const QString part = hasPart ? kindName(kind) : QString();
    // Asked before the playlist id is checked, so a forced agent also covers requests without a
    // playlist.
    const QString forced = iptv::forced_ua::value(part);
    if (!forced.isEmpty()) {
        logResolved(kind, publicId, "forced", forced);
        return forced;
    }
    if (publicId.isEmpty()) {
        const QString value = defaultUserAgent(kind);
        logResolved(kind, QStringLiteral("none"), "default", value);
        return value;
    }
    const QString own = connectionOverride(kind, iptv::playlist_settings::loadConnection(publicId));
    if (!own.isEmpty()) {
        logResolved(kind, publicId, "user-override", own);
        return own;
    }
    const QString value = defaultUserAgent(kind);
    logResolved(kind, publicId, "default", value);
    return value;
}

// Milliseconds. 0 for Player means no time-out, as HttpClient::prepare() sets only values above 0.
int defaultTimeoutMs(RequestKind kind)
{
    switch (kind) {
    case Api:
    case Epg: return 20000;
    case Images: return 10000;
    case Player: return 0;
    default: return 30000;
    }
}

int timeoutMsFor(RequestKind kind, const QString &publicId)
{
    if (publicId.isEmpty())
        return defaultTimeoutMs(kind);
    const int seconds = connectionTimeoutSeconds(kind, iptv::playlist_settings::loadConnection(publicId));
    if (seconds < 1)
        return defaultTimeoutMs(kind);
    // A huge stored value means "very long", not an overflowed negative one.
    constexpr int kMaxSeconds = std::numeric_limits<int>::max() / 1000;
    // 30 seconds give 30000. The limit is 2,147,483 seconds; one more would overflow when
    // multiplied, so it yields the largest int instead.
    return seconds > kMaxSeconds ? std::numeric_limits<int>::max() : seconds * 1000;
}

} // namespace net
