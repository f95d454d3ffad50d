#include "settings/playlistsettings.h"

#include "logger/logger.h"
#include "settings/private/settingskeeper.h"
#include "settings/publicid.h"

#include <QSettings>

namespace iptv::playlist_settings {

namespace {

bool usable(const QString &publicId)
{
    return acceptPublicId(publicId, "playlist_settings");
}

// Identifier and key name go in in one pass, so a "%2" inside the identifier
// is not substituted again.
QString groupKey(const QString &publicId, QLatin1StringView group, QLatin1StringView name)
{
    return QStringLiteral("orvanto/playlist/%1/%2/%3").arg(publicId, group, name);
}

QString groupPath(const QString &publicId, QLatin1StringView group)
{
    return QStringLiteral("orvanto/playlist/%1/%2").arg(publicId, group);
}

QString apiSupportKey(const QString &publicId)
{
    return QStringLiteral("orvanto/playlist/%1/mode/api_support").arg(publicId);
}

constexpr QLatin1StringView kEpg{"epg"};
constexpr QLatin1StringView kConnection{"connection"};
constexpr QLatin1StringView kCache{"cache"};

// The guide keys in their one order, so loads, seeded loads and saves agree.
struct EpgField {
    QLatin1StringView name;
    QVariant (*get)(const EpgSettings &);
    void (*set)(EpgSettings &, const QVariant &);
};

const EpgField kEpgFields[] = {
    {QLatin1StringView("source"), [](const EpgSettings &e) { return QVariant(e.source); },
     [](EpgSettings &e, const QVariant &v) { e.source = v.toString(); }},
    {QLatin1StringView("url"), [](const EpgSettings &e) { return QVariant(e.url); },
     [](EpgSettings &e, const QVariant &v) { e.url = v.toString(); }},
    {QLatin1StringView("refresh_hours"), [](const EpgSettings &e) { return QVariant(e.refreshHours); },
     [](EpgSettings &e, const QVariant &v) { e.refreshHours = v.toInt(); }},
    {QLatin1StringView("shift_hours"), [](const EpgSettings &e) { return QVariant(e.shiftHours); },
     [](EpgSettings &e, const QVariant &v) { e.shiftHours = v.toInt(); }},
    {QLatin1StringView("enabled"), [](const EpgSettings &e) { return QVariant(e.enabled); },
     [](EpgSettings &e, const QVariant &v) { e.enabled = v.toBool(); }},
    {QLatin1StringView("show_on_cards"), [](const EpgSettings &e) { return QVariant(e.showOnCards); },
     [](EpgSettings &e, const QVariant &v) { e.showOnCards = v.toBool(); }},
    {QLatin1StringView("tz_offset_minutes"),
     [](const EpgSettings &e) { return QVariant(e.tzOffsetMinutes); },
     [](EpgSettings &e, const QVariant &v) { e.tzOffsetMinutes = v.toInt(); }},
};

EpgSettings readEpg(const QSettings &s, const QString &publicId, const EpgSettings &fallback)
{
    EpgSettings out = fallback;
    for (const EpgField &f : kEpgFields)
        f.set(out, s.value(groupKey(publicId, kEpg, f.name), f.get(fallback)));
    return out;
}

constexpr QLatin1StringView kStreamFormat{"stream_format"};
constexpr QLatin1StringView kHostSource{"host_source"};

struct UaField {
    QLatin1StringView name;
    QString ConnectionSettings::*field;
};
const UaField kUaFields[] = {
    {QLatin1StringView("ua_xtream"), &ConnectionSettings::uaXtream},
    {QLatin1StringView("ua_epg"), &ConnectionSettings::uaEpg},
    {QLatin1StringView("ua_images"), &ConnectionSettings::uaImages},
    {QLatin1StringView("ua_player"), &ConnectionSettings::uaPlayer},
};

struct TimeoutField {
    QLatin1StringView name;
    int ConnectionSettings::*field;
};
const TimeoutField kTimeoutFields[] = {
    {QLatin1StringView("timeout_xtream"), &ConnectionSettings::timeoutXtream},
    {QLatin1StringView("timeout_epg"), &ConnectionSettings::timeoutEpg},
    {QLatin1StringView("timeout_images"), &ConnectionSettings::timeoutImages},
};

constexpr QLatin1StringView kCacheRefreshHours{"refresh_hours"};
constexpr QLatin1StringView kRefreshOnEveryOpen{"refresh_on_every_open"};
constexpr QLatin1StringView kSilentSync{"silent_sync"};

} // namespace

EpgSettings loadEpg(const QString &publicId)
{
    if (!usable(publicId))
        return {};
    const QSettings s;
    detail::keepParsed(s);
    return readEpg(s, publicId, EpgSettings{});
}

EpgSettings loadEpgSeeded(const QString &publicId, const EpgSettings &seed)
{
    if (!usable(publicId))
        return seed;
    QSettings s;
    detail::keepParsed(s);
    const EpgSettings read = readEpg(s, publicId, seed);
    for (const EpgField &f : kEpgFields) {
        const QString k = groupKey(publicId, kEpg, f.name);
        if (!s.contains(k))
            s.setValue(k, f.get(read));
    }
    return read;
}

void saveEpg(const QString &publicId, const EpgSettings &settings)
{
    if (!usable(publicId))
        return;
    QSettings s;
    detail::keepParsed(s);
    for (const EpgField &f : kEpgFields)
        s.setValue(groupKey(publicId, kEpg, f.name), f.get(settings));
}

void removeEpg(const QString &publicId)
{
    if (!usable(publicId))
        return;
    QSettings().remove(groupPath(publicId, kEpg));
}

ConnectionSettings loadConnection(const QString &publicId)
{
    ConnectionSettings out;
    if (!usable(publicId))
        return out;
    const QSettings s;
    detail::keepParsed(s);
    out.streamFormat = s.value(groupKey(publicId, kConnection, kStreamFormat), out.streamFormat).toString();
    out.hostSource = s.value(groupKey(publicId, kConnection, kHostSource), out.hostSource).toString();
    for (const UaField &f : kUaFields)
        out.*f.field = s.value(groupKey(publicId, kConnection, f.name)).toString();
    for (const TimeoutField &f : kTimeoutFields)
        out.*f.field = s.value(groupKey(publicId, kConnection, f.name)).toInt();
    return out;
}

void saveConnection(const QString &publicId, const ConnectionSettings &settings)
{
    if (!usable(publicId))
        return;
    QSettings s;
    detail::keepParsed(s);
    s.setValue(groupKey(publicId, kConnection, kStreamFormat), settings.streamFormat);
    s.setValue(groupKey(publicId, kConnection, kHostSource), settings.hostSource);
    for (const UaField &f : kUaFields) {
        const QString k = groupKey(publicId, kConnection, f.name);
        const QString &ua = settings.*f.field;
        if (ua.isEmpty())
            s.remove(k);
        else
            s.setValue(k, ua);
    }
    for (const TimeoutField &f : kTimeoutFields) {
        const QString k = groupKey(publicId, kConnection, f.name);
        const int seconds = settings.*f.field;
        if (seconds > 0)
            s.setValue(k, seconds);
        else
            s.remove(k);
    }
}

void removeConnection(const QString &publicId)
{
    if (!usable(publicId))
        return;
    QSettings().remove(groupPath(publicId, kConnection));
}

CacheSettings loadCache(const QString &publicId)
{
    CacheSettings out;
    if (!usable(publicId))
        return out;
    const QSettings s;
    detail::keepParsed(s);
    out.refreshHours = s.value(groupKey(publicId, kCache, kCacheRefreshHours), out.refreshHours).toInt();
    out.refreshOnEveryOpen =
        s.value(groupKey(publicId, kCache, kRefreshOnEveryOpen), out.refreshOnEveryOpen).toBool();
    out.silentSync = s.value(groupKey(publicId, kCache, kSilentSync), out.silentSync).toBool();
    return out;
}

void saveCache(const QString &publicId, const CacheSettings &settings)
{
    if (!usable(publicId))
        return;
    QSettings s;
    detail::keepParsed(s);
    s.setValue(groupKey(publicId, kCache, kCacheRefreshHours), settings.refreshHours);
    s.setValue(groupKey(publicId, kCache, kRefreshOnEveryOpen), settings.refreshOnEveryOpen);
    s.setValue(groupKey(publicId, kCache, kSilentSync), settings.silentSync);
}

void removeCache(const QString &publicId)
{
    if (!usable(publicId))
        return;
    QSettings().remove(groupPath(publicId, kCache));
}

bool apiSupport(const QString &publicId, bool fallback)
{
    if (!usable(publicId))
        return fallback;
    QSettings s;
    detail::keepParsed(s);
    const QString k = apiSupportKey(publicId);
    if (s.contains(k))
        return s.value(k, fallback).toBool();
    s.setValue(k, fallback);
    return fallback;
}

void setApiSupport(const QString &publicId, bool value)
{
    if (!usable(publicId))
        return;
    QSettings().setValue(apiSupportKey(publicId), value);
}

} // namespace iptv::playlist_settings
