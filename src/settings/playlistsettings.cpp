/*
 * Keeps one playlist's guide, connection, cache and API-support settings as QSettings keys under
 * that playlist's own groups. Identifiers pass through usable() before a key is built from them,
 * and a refused one yields defaults, the seed or the fallback. Guide fields, user agents and
 * time-outs are table rows pairing a key name with a record member, so loading and saving walk the
 * same list. Each save snapshots its group in a SettingsRollback before the first change and ends
 * with written(), which syncs and puts the old values back on failure. The API-support flag works
 * differently: its writers share a mutex, and a missing flag is filled from the caller's fallback.
 */
#include "settings/playlistsettings.h"

#include "logger/logger.h"
#include "platform/protect.h"
#include "settings/keys/playlist.h"
#include "settings/playlistgroup.h"
#include "settings/private/settingskeeper.h"
#include "settings/publicid.h"
#include "settings/writecheck.h"

#include <QHash>
#include <QMutex>
#include <QSettings>

#include <optional>

namespace iptv::playlist_settings {

namespace {

// False without a word for an empty identifier, false with a warning naming this store for a
// malformed one.
bool usable(const QString &publicId)
{
    return acceptPublicId(publicId, "playlist_settings");
}

namespace keys = ::settings::playlist;

// Does no check of its own, so publicId must have passed usable() first.
QString groupKey(const QString &publicId, const char *group, const char *name)
{
    return ::settings::playlistKey(publicId, QLatin1StringView(group), QLatin1StringView(name));
}

// The whole group, as removal and rollback need it; same precondition as groupKey().
QString groupPath(const QString &publicId, const char *group)
{
    return ::settings::playlistGroup(publicId, QLatin1StringView(group));
}

// The guide keys in their one order, so loads, seeded loads and saves agree.
struct EpgField {
    const char *name;
    // QVariant lets strings, numbers and flags share one signature. The table's lambdas capture
    // nothing, which is what lets them convert to these plain function pointers.
    QVariant (*get)(const EpgSettings &);
    void (*set)(EpgSettings &, const QVariant &);
    // Stored protected (platform/protect.h): a custom guide address often
    // carries the panel's user name and password.
    bool secret = false;
};

// One row here is enough for a guide field to be loaded, seeded and saved. Only the address row
// sets the last member, secret; the others leave it false.
const EpgField kEpgFields[] = {
    {keys::kEpgSource, [](const EpgSettings &e) { return QVariant(e.source); },
     [](EpgSettings &e, const QVariant &v) { e.source = v.toString(); }},
    {keys::kEpgUrl, [](const EpgSettings &e) { return QVariant(e.url); },
     [](EpgSettings &e, const QVariant &v) { e.url = v.toString(); }, true},
    {keys::kEpgRefreshHours, [](const EpgSettings &e) { return QVariant(e.refreshHours); },
     [](EpgSettings &e, const QVariant &v) { e.refreshHours = v.toInt(); }},
    {keys::kEpgShiftHours, [](const EpgSettings &e) { return QVariant(e.shiftHours); },
     [](EpgSettings &e, const QVariant &v) { e.shiftHours = v.toInt(); }},
    {keys::kEpgEnabled, [](const EpgSettings &e) { return QVariant(e.enabled); },
     [](EpgSettings &e, const QVariant &v) { e.enabled = v.toBool(); }},
    {keys::kEpgShowOnCards, [](const EpgSettings &e) { return QVariant(e.showOnCards); },
     [](EpgSettings &e, const QVariant &v) { e.showOnCards = v.toBool(); }},
    {keys::kEpgTzOffsetMinutes,
     [](const EpgSettings &e) { return QVariant(e.tzOffsetMinutes); },
     [](EpgSettings &e, const QVariant &v) { e.tzOffsetMinutes = v.toInt(); }},
};

// A missing key keeps the fallback's value: with fallback.refreshHours at 6 and nothing stored,
// value() hands back QVariant(6) and set() writes 6 into out.
EpgSettings readEpg(const QSettings &s, const QString &publicId, const EpgSettings &fallback)
{
    EpgSettings out = fallback;
    for (const EpgField &f : kEpgFields) {
        // A secret that is not stored takes the second branch, so the fallback's plain address
        // never goes through unprotect().
        const QString k = groupKey(publicId, keys::kEpg, f.name);
        // A plain value an older build wrote reads as it is; the next write protects it.
        if (f.secret && s.contains(k))
            f.set(out, platform::unprotect(s.value(k).toString()));
        else
            f.set(out, s.value(k, f.get(fallback)));
    }
    return out;
}

// Without the key a secret is not written at all (what is stored stays),
// never in the clear.
void writeEpgField(QSettings &s, const QString &publicId, const EpgField &f, const EpgSettings &settings)
{
    const QString k = groupKey(publicId, keys::kEpg, f.name);
    if (!f.secret) {
        s.setValue(k, f.get(settings));
        return;
    }
    bool sealed = false;
    const QString value = platform::protect(f.get(settings).toString(), &sealed);
    // The warning carries the key's name and not the address, which may contain credentials.
    if (!sealed) {
        qCWarning(logger::lcSystem()).noquote()
            << QStringLiteral("guide address not stored reason=protect-failed key=%1").arg(QLatin1String(f.name));
        return;
    }
    s.setValue(k, value);
}

// The pointer to member lets one loop read or write whichever string the row names, through
// record.*f.field.
struct UaField {
    const char *name;
    QString ConnectionSettings::*field;
};
const UaField kUaFields[] = {
    {keys::kUaXtream, &ConnectionSettings::uaXtream},
    {keys::kUaEpg, &ConnectionSettings::uaEpg},
    {keys::kUaImages, &ConnectionSettings::uaImages},
    {keys::kUaPlayer, &ConnectionSettings::uaPlayer},
};

// The same pairing as UaField for the int members; the values are seconds.
struct TimeoutField {
    const char *name;
    int ConnectionSettings::*field;
};
const TimeoutField kTimeoutFields[] = {
    {keys::kTimeoutXtream, &ConnectionSettings::timeoutXtream},
    {keys::kTimeoutEpg, &ConnectionSettings::timeoutEpg},
    {keys::kTimeoutImages, &ConnectionSettings::timeoutImages},
};

} // namespace

EpgSettings loadEpg(const QString &publicId)
{
    if (!usable(publicId))
        return {};
    const QSettings s;
    // Needs the object to exist already, because the keeper is built from its format, scope and
    // names.
    detail::keepParsed(s);
    // A default record as fallback makes missing keys come back as the struct's initialisers.
    return readEpg(s, publicId, EpgSettings{});
}

EpgSettings loadEpgSeeded(const QString &publicId, const EpgSettings &seed)
{
    if (!usable(publicId))
        return seed;
    QSettings s;
    detail::keepParsed(s);
    const EpgSettings read = readEpg(s, publicId, seed);
    // Fills only the gaps, key by key: with a stored shift of 2 and a seed of 5, the 2 stays,
    // while a missing refresh interval is stored from the seed. The new keys reach the file when s
    // is destroyed.
    for (const EpgField &f : kEpgFields) {
        if (!s.contains(groupKey(publicId, keys::kEpg, f.name)))
            writeEpgField(s, publicId, f, read);
    }
    return read;
}

bool saveEpg(const QString &publicId, const EpgSettings &settings)
{
    if (!usable(publicId))
        return true;
    QSettings s;
    detail::keepParsed(s);
    // Must come before the first setValue(), as it records the group's present keys and values. If
    // the sync fails, keys that were not there before are removed and changed ones get their old
    // value again.
    const SettingsRollback rollback(s, {groupPath(publicId, keys::kEpg)});
    for (const EpgField &f : kEpgFields)
        writeEpgField(s, publicId, f, settings);
    // Syncs now instead of leaving it to the destructor, which could not report a result. The
    // label is only used in the log.
    return rollback.written(s, "guide");
}

void removeEpg(const QString &publicId)
{
    if (!usable(publicId))
        return;
    // Removing a group name deletes every key below it. The temporary object writes the change
    // when it is destroyed at the end of the statement.
    QSettings().remove(groupPath(publicId, keys::kEpg));
}

ConnectionSettings loadConnection(const QString &publicId)
{
    ConnectionSettings out;
    if (!usable(publicId))
        return out;
    const QSettings s;
    detail::keepParsed(s);
    // These two have a real default in the record, "ts" and "input", so out supplies its own
    // fallback.
    out.streamFormat = s.value(groupKey(publicId, keys::kConnection, keys::kStreamFormat), out.streamFormat).toString();
    out.hostSource = s.value(groupKey(publicId, keys::kConnection, keys::kHostSource), out.hostSource).toString();
    // No fallback is needed: a missing key gives an invalid QVariant, whose toString() is empty,
    // and that already means none chosen.
    for (const UaField &f : kUaFields)
        out.*f.field = s.value(groupKey(publicId, keys::kConnection, f.name)).toString();
    // In the same way toInt() gives 0 for a missing or unreadable number, which stands for the
    // kind's default.
    for (const TimeoutField &f : kTimeoutFields)
        out.*f.field = s.value(groupKey(publicId, keys::kConnection, f.name)).toInt();
    return out;
}

bool saveConnection(const QString &publicId, const ConnectionSettings &settings)
{
    if (!usable(publicId))
        return true;
    QSettings s;
    detail::keepParsed(s);
    // Covers the removals below as well: a key dropped by remove() is in the snapshot and returns
    // if the write fails.
    const SettingsRollback rollback(s, {groupPath(publicId, keys::kConnection)});
    s.setValue(groupKey(publicId, keys::kConnection, keys::kStreamFormat), settings.streamFormat);
    s.setValue(groupKey(publicId, keys::kConnection, keys::kHostSource), settings.hostSource);
    // An empty agent is kept as an absent key, which loadConnection() reads back as empty.
    for (const UaField &f : kUaFields) {
        const QString k = groupKey(publicId, keys::kConnection, f.name);
        const QString &ua = settings.*f.field;
        if (ua.isEmpty())
            s.remove(k);
        else
            s.setValue(k, ua);
    }
    // Zero and negative both mean the default, so neither is stored: 30 is saved as 30, while -5
    // removes the key and loads back as 0.
    for (const TimeoutField &f : kTimeoutFields) {
        const QString k = groupKey(publicId, keys::kConnection, f.name);
        const int seconds = settings.*f.field;
        if (seconds > 0)
            s.setValue(k, seconds);
        else
            s.remove(k);
    }
    return rollback.written(s, "connection");
}

void removeConnection(const QString &publicId)
{
    if (!usable(publicId))
        return;
    QSettings().remove(groupPath(publicId, keys::kConnection));
}

CacheSettings loadCache(const QString &publicId)
{
    CacheSettings out;
    if (!usable(publicId))
        return out;
    const QSettings s;
    detail::keepParsed(s);
    // Each field is its own fallback: value() has finished with the initialiser before the result
    // is assigned over it.
    out.refreshHours = s.value(groupKey(publicId, keys::kCache, keys::kCacheRefreshHours), out.refreshHours).toInt();
    out.refreshOnEveryOpen =
        s.value(groupKey(publicId, keys::kCache, keys::kRefreshOnEveryOpen), out.refreshOnEveryOpen).toBool();
    out.silentSync = s.value(groupKey(publicId, keys::kCache, keys::kSilentSync), out.silentSync).toBool();
    return out;
}

bool saveCache(const QString &publicId, const CacheSettings &settings)
{
    if (!usable(publicId))
        return true;
    QSettings s;
    detail::keepParsed(s);
    const SettingsRollback rollback(s, {groupPath(publicId, keys::kCache)});
    // All three keys are written whatever they hold; unlike the user agents and time-outs, no
    // value here means unset.
    s.setValue(groupKey(publicId, keys::kCache, keys::kCacheRefreshHours), settings.refreshHours);
    s.setValue(groupKey(publicId, keys::kCache, keys::kRefreshOnEveryOpen), settings.refreshOnEveryOpen);
    s.setValue(groupKey(publicId, keys::kCache, keys::kSilentSync), settings.silentSync);
    return rollback.written(s, "cache");
}

void removeCache(const QString &publicId)
{
    if (!usable(publicId))
        return;
    // Later loads find no keys and return the CacheSettings defaults.
    QSettings().remove(groupPath(publicId, keys::kCache));
}

namespace {

// The flag's writers take turns, each with its settings object's whole life
// (its write happens when it goes): a seed on another thread must not store
// its fallback over a choice saved meanwhile.
QMutex g_apiSupportWrites;

// The caller must hold g_apiSupportWrites, so that no other writer gets between contains() and
// setValue(). The first answer sticks: a call with fallback true stores true, and a later one with
// false still returns true.
bool resolveApiSupport(QSettings &s, const QString &publicId, bool fallback)
{
    const QString k = groupKey(publicId, keys::kMode, keys::kApiSupport);
    if (s.contains(k))
        return s.value(k, fallback).toBool();
    s.setValue(k, fallback);
    return fallback;
}

} // namespace

bool apiSupport(const QString &publicId, bool fallback)
{
    if (!usable(publicId))
        return fallback;
    // Declared before s and therefore destroyed after it, so the write in the destructor of s
    // still happens under the lock.
    const QMutexLocker lock(&g_apiSupportWrites);
    QSettings s;
    detail::keepParsed(s);
    return resolveApiSupport(s, publicId, fallback);
}

QList<bool> apiSupportAll(const QList<std::pair<QString, bool>> &playlists)
{
    QList<bool> out;
    out.reserve(playlists.size());
    const QMutexLocker lock(&g_apiSupportWrites);
    // One object for the whole list: each short-lived one would write the
    // file again on its way out.
    std::optional<QSettings> s;
    // Each pair appends exactly one answer, refused ones included, so out[i] belongs to
    // playlists[i]. A repeated identifier finds the flag its first entry stored, as both go
    // through the same object.
    for (const auto &[publicId, fallback] : playlists) {
        if (!usable(publicId)) {
            out.append(fallback);
            continue;
        }
        // Opened at the first usable entry, so a list without one touches no settings file.
        if (!s) {
            s.emplace();
            detail::keepParsed(*s);
        }
        out.append(resolveApiSupport(*s, publicId, fallback));
    }
    return out;
}

// Does not take g_apiSupportWrites, so it never waits for a writer's disk access. A flag may
// therefore appear between this read and seedApiSupport(), which checks again.
QList<bool> peekApiSupportAll(const QList<std::pair<QString, bool>> &playlists,
                              QList<std::pair<QString, bool>> *unstored)
{
    QList<bool> out;
    out.reserve(playlists.size());
    QHash<QString, bool> seeded; // a later entry of the same id reads the first one's fallback
    std::optional<QSettings> s;
    for (const auto &[publicId, fallback] : playlists) {
        if (!usable(publicId)) {
            out.append(fallback);
            continue;
        }
        // Stands in for the store apiSupportAll() would have made: {a, true} then {a, false}
        // answers true, true, and only {a, true} goes to unstored.
        if (const auto it = seeded.constFind(publicId); it != seeded.cend()) {
            out.append(*it);
            continue;
        }
        if (!s) {
            s.emplace();
            detail::keepParsed(*s);
        }
        const QString k = groupKey(publicId, keys::kMode, keys::kApiSupport);
        if (s->contains(k)) {
            out.append(s->value(k, fallback).toBool());
            continue;
        }
        seeded.insert(publicId, fallback);
        // Null is allowed, for a caller that wants only the answers.
        if (unstored)
            unstored->append({publicId, fallback});
        out.append(fallback);
    }
    return out;
}

void seedApiSupport(const QList<std::pair<QString, bool>> &playlists)
{
    // Before s, as in apiSupport(), so that the lock outlives the final write.
    const QMutexLocker lock(&g_apiSupportWrites);
    std::optional<QSettings> s;
    for (const auto &[publicId, value] : playlists) {
        if (!usable(publicId))
            continue;
        if (!s) {
            s.emplace();
            detail::keepParsed(*s);
        }
        const QString k = groupKey(publicId, keys::kMode, keys::kApiSupport);
        // Asked again under the lock, because setApiSupport() may have stored a choice since the
        // pairs were collected, and that choice must win.
        if (!s->contains(k))
            s->setValue(k, value);
    }
}

void setApiSupport(const QString &publicId, bool value)
{
    if (!usable(publicId))
        return;
    const QMutexLocker lock(&g_apiSupportWrites);
    // Overwrites whatever is stored, unlike the seeding functions. The temporary is destroyed at
    // the end of this statement, so its write is done before the lock is released.
    QSettings().setValue(groupKey(publicId, keys::kMode, keys::kApiSupport), value);
}

} // namespace iptv::playlist_settings
