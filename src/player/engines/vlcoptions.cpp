/*
 * Turns the stored player settings into what libVLC needs to start: the engine and plugin folders,
 * the lowest message level to log, and the argument lists for an instance and for one playlist's
 * media. Parameter lists are saved as settings arrays, each with a seeded mark beside it; while
 * the mark is missing, the built-in defaults are returned. Loads go through readVlcParams and
 * saves through writeVlcParams, and formatVlcParam puts the "--" or ":" in front last of all.
 * Besides the settings, the process keeps the log threshold and the system library's version.
 */
#include "player/engines/vlcoptions.h"

#include "logger/logger.h"
#include "net/useragent.h"
#include "platform/dynlib.h"
#include "platform/vlcpaths.h"
#include "player/engines/subtitlestyle.h"
#include "settings/forcedua.h"
#include "settings/keys/forced_ua.h"
#include "settings/keys/player.h"
#include "settings/keys/playlist.h"
#include "settings/playlistgroup.h"
#include "settings/publicid.h"
#include "settings/writecheck.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <QSettings>

#include <algorithm>
#include <atomic>

namespace player {

namespace {

namespace keys = settings::player;
constexpr auto kVersionKey = keys::kVlcVersion;
constexpr auto kLogLevelKey = keys::kVlcLogLevel;
constexpr auto kGlobalParamsKey = keys::kVlcGlobalParams;
constexpr auto kGlobalSeededKey = keys::kVlcGlobalSeeded;
constexpr auto kAoutStrippedKey = keys::kVlcGlobalAoutStripped;
constexpr auto kIpv4SeededKey = keys::kVlcGlobalIpv4Seeded;
constexpr auto kDefaultVersion = keys::kVlcVersionDefault;
// Entries past this count are dropped without an error when a list is written; blank keys do not
// count towards it.
constexpr int kMaxWrittenParams = 20;

// Read by libVLC's log callbacks on libVLC's threads; below 0 means not computed yet.
std::atomic<int> g_logThreshold{-1};

// Turns the setting (0 nothing, 4 everything) into the lowest libVLC message level that passes.
// Setting 2 gives 3, so warnings and errors get through; 0 gives 99, above libVLC's highest level
// of 4. No result may be negative, as g_logThreshold keeps that for "not computed".
int thresholdForLevel(int level)
{
    if (level < 1)
        return 99;
    switch (level) {
    case 1: return 4;
    case 2: return 3;
    case 3: return 2;
    default: return 0;
    }
}

// The pattern wants ".so" straight after "libvlc", so libvlc.so.5 counts and libvlccore.so.9 alone
// does not. A folder that does not exist lists nothing and gives false.
bool holdsLibVlc(const QString &dir)
{
    return !QDir(dir).entryList({QStringLiteral("libvlc.so*"), QStringLiteral("libvlc.dll")},
                                QDir::Files).isEmpty();
}

} // namespace

QString vlcVersion()
{
    const QString v = QSettings().value(QLatin1String(kVersionKey), QLatin1String(kDefaultVersion)).toString();
    // The libVLC 4 engine is chosen elsewhere; a "4" version never picks a 2/3 folder.
    if (v.startsWith(QLatin1Char('4')))
        return QLatin1String(kDefaultVersion);
    return v;
}

void setVlcVersion(const QString &version)
{
    // The caller's own write tells a refusal; this one only takes it back.
    (void)iptv::storeSetting(QLatin1String(kVersionKey), version, "vlc_version");
}

QStringList installedVlcVersions()
{
    QStringList out;
    const QStringList dirs = QDir(vlcEngineRoot())
                                 .entryList({QStringLiteral("vlc-*")}, QDir::Dirs | QDir::NoDotAndDotDot);
    // Cuts the four characters of "vlc-": the folder vlc-3.0.21 is listed as 3.0.21, the form
    // vlcVersionDir expects.
    for (const QString &d : dirs)
        out << d.mid(4);
    const QString system = systemVlcVersion();
    if (!system.isEmpty() && !out.contains(system))
        out << system;
    std::sort(out.begin(), out.end());
    std::reverse(out.begin(), out.end());
    return out;
}

QString systemVlcVersion()
{
    // Initialising the static runs the lambda once, and other threads wait for it. An empty answer
    // is kept as well, so a libVLC installed meanwhile shows up only after a restart.
    static const QString version = [] {
        const QString dir = platform::systemVlcDir();
        if (dir.isEmpty())
            return QString();
        // The core first, with its symbols global, as the engine loads them.
        (void)platform::loadLibrary(dir + QLatin1Char('/') + platform::vlcCoreLibraryName());
        platform::LibraryHandle lib = platform::loadLibrary(dir + QLatin1Char('/') + platform::vlcLibraryName());
        using GetVersion = const char *(*)();
        const auto getVersion = lib ? reinterpret_cast<GetVersion>(platform::resolveSymbol(lib, "libvlc_get_version"))
                                    : nullptr;
        const char *text = getVersion ? getVersion() : nullptr;
        // "3.0.24 Vetinari": the leading number only.
        static const QRegularExpression leading(QStringLiteral("^\\d+(\\.\\d+)*"));
        // A library that did not load, or lacks the symbol, arrives here as an empty text; the
        // pattern needs a digit, so the version ends up empty.
        const QRegularExpressionMatch m = leading.match(QString::fromUtf8(text ? text : ""));
        return m.hasMatch() ? m.captured(0) : QString();
    }();
    return version;
}

QString vlcEngineRoot()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/engine");
}

QString vlcVersionDir(const QString &version)
{
    return vlcEngineRoot() + QStringLiteral("/vlc-") + version;
}

QString vlcEngineDir()
{
    const QString dir = vlcVersionDir(vlcVersion());
    if (holdsLibVlc(dir))
        return dir;
    const QString system = platform::systemVlcDir();
    // With no libVLC in either place the bundled path is still returned, so the result is not
    // proof that an engine exists.
    return system.isEmpty() ? dir : system;
}

// Makes the same folder test as vlcEngineDir and must stay in step with it, because libVLC plugins
// belong to the core they were built with.
QString vlcPluginsDir()
{
    const QString dir = vlcVersionDir(vlcVersion());
    if (holdsLibVlc(dir))
        return dir + QStringLiteral("/plugins");
    const QString system = platform::systemVlcPluginsDir();
    return system.isEmpty() ? dir + QStringLiteral("/plugins") : system;
}

// Stored text that is no number reads as 0 and turns logging off; a number out of range is pulled
// in, so 9 becomes 4.
int vlcLogLevel()
{
    return std::clamp(QSettings().value(QLatin1String(kLogLevelKey), keys::kVlcLogLevelDefault).toInt(), 0, 4);
}

void setVlcLogLevel(int level)
{
    level = std::clamp(level, 0, 4);
    // The caller's own write tells a refusal; refused, the stored level stays in force.
    const bool written = iptv::storeSetting(QLatin1String(kLogLevelKey), level, "vlc_log_level");
    g_logThreshold.store(thresholdForLevel(written ? level : vlcLogLevel()), std::memory_order_relaxed);
}

int vlcLogThreshold()
{
    int t = g_logThreshold.load(std::memory_order_relaxed);
    if (t < 0) {
        t = thresholdForLevel(vlcLogLevel());
        // When the exchange fails, it puts the value it found into expected, and that newer
        // threshold is returned. Relaxed order is enough because the number guards no other data.
        int expected = -1;
        // A concurrent setVlcLogLevel wins over this first computation.
        if (!g_logThreshold.compare_exchange_strong(expected, t, std::memory_order_relaxed))
            t = expected;
    }
    return t;
}

// Keys stand without dashes, since formatVlcParam adds them. Loading does not store this list, so
// a change here reaches everyone who has not saved a list of their own.
VlcParams defaultVlcGlobalParams()
{
    return {
        {QStringLiteral("ignore-config"), QString()},
        {QStringLiteral("intf"), QStringLiteral("dummy")},
        {QStringLiteral("no-osd"), QString()},
        {QStringLiteral("no-video-title-show"), QString()},
        {QStringLiteral("no-sub-autodetect-file"), QString()},
        {QStringLiteral("no-lua"), QString()},
        {QStringLiteral("no-metadata-network-access"), QString()},
        {QStringLiteral("no-interact"), QString()},
        {QStringLiteral("no-snapshot-preview"), QString()},
        {QStringLiteral("no-http-reconnect"), QString()},
        {QStringLiteral("ipv4-timeout"), QStringLiteral("5000")},
    };
}

VlcParams loadVlcGlobalParams()
{
    QSettings s;
    if (!s.value(QLatin1String(kGlobalSeededKey), false).toBool())
        return defaultVlcGlobalParams();

    VlcParams params = readVlcParams(QLatin1String(kGlobalParamsKey));

    // Each migration has its own mark and touches saved lists only. Once this mark is stored, an
    // aout=directsound added later stays in the list.
    if (!s.value(QLatin1String(kAoutStrippedKey), false).toBool()) {
        const auto newEnd = stripDirectSoundOutput(params.begin(), params.end());
        if (newEnd != params.end()) {
            params.erase(newEnd, params.end());
            writeVlcParams(QLatin1String(kGlobalParamsKey), params);
            qCInfo(logger::lcPlayer()).noquote()
                << "global params migration removed aout=directsound (now scoped to multi-screen tiles)";
        }
        // Refused, the list reads unmigrated again, so the mark must too.
        (void)iptv::storeSetting(QLatin1String(kAoutStrippedKey), true, "vlc_global_params");
    }

    // Only the key is looked for, so a saved ipv4-timeout keeps its own value. Once the mark is
    // stored, removing the entry is respected.
    if (!s.value(QLatin1String(kIpv4SeededKey), false).toBool()) {
        const bool has = std::any_of(params.cbegin(), params.cend(), [](const VlcParam &p) {
            return normalizedParamKey(p) == QLatin1String("ipv4-timeout");
        });
        if (!has) {
            params.append({QStringLiteral("ipv4-timeout"), QStringLiteral("5000")});
            writeVlcParams(QLatin1String(kGlobalParamsKey), params);
            qCInfo(logger::lcPlayer()).noquote() << "global params seeded ipv4-timeout=5000";
        }
        (void)iptv::storeSetting(QLatin1String(kIpv4SeededKey), true, "vlc_global_params");
    }
    return params;
}

bool saveVlcGlobalParams(const VlcParams &params)
{
    const bool listed = writeVlcParams(QLatin1String(kGlobalParamsKey), params);
    // A refused list leaves the mark alone: it would be refused as well.
    return listed && iptv::storeSetting(QLatin1String(kGlobalSeededKey), true, "vlc_global_params");
}

VlcParams defaultVlcMediaParams()
{
    return {
        {QStringLiteral("network-caching"), QStringLiteral("1500")},
        {QStringLiteral("live-caching"), QStringLiteral("1500")},
        {QStringLiteral("http-user-agent"), net::defaultUserAgent(net::Player)},
    };
}

VlcParams loadPlaylistVlcParams(const QString &publicId)
{
    // Checked before a settings key is built from the identifier; a refused one reads like a
    // playlist with nothing saved.
    if (!iptv::acceptPublicId(publicId, "vlc_media"))
        return defaultVlcMediaParams();
    if (!QSettings().value(playlistMediaSeededKey(publicId), false).toBool())
        return defaultVlcMediaParams();
    return readVlcParams(playlistMediaParamsKey(publicId));
}

bool savePlaylistVlcParams(const QString &publicId, const VlcParams &params)
{
    if (!iptv::acceptPublicId(publicId, "vlc_media"))
        return true;
    const bool listed = writeVlcParams(playlistMediaParamsKey(publicId), params);
    // The mark follows only a list that was written. Marked without one, the playlist would load
    // with no parameters instead of the defaults.
    return listed && iptv::storeSetting(playlistMediaSeededKey(publicId), true, "vlc_media_params");
}

QStringList vlcGlobalArguments()
{
    QStringList args;
    const QString prefix = QStringLiteral("--");
    for (const VlcParam &p : loadVlcGlobalParams())
        args << formatVlcParam(prefix, p);
    args << subtitleVlcOptions(loadSubtitleStyle(), prefix);
    return args;
}

// Leaves exactly one http-user-agent, as the last option: the loop holds the parameter back, then
// the forced agent, the parameter and the built-in default are tried in that order. With nothing
// forced and a saved value of Foo, the list ends in ":http-user-agent=Foo".
QStringList vlcMediaOptions(const QString &publicId)
{
    QStringList options;
    QString userParam;
    const QString prefix = QStringLiteral(":");
    for (const VlcParam &p : loadPlaylistVlcParams(publicId)) {
        // The normalized key also catches "--http-user-agent" and ":http-user-agent". Of several
        // such entries the last one counts, even a blank one.
        if (normalizedParamKey(p) == QLatin1String("http-user-agent")) {
            userParam = p.second.trimmed();
            continue;
        }
        options << formatVlcParam(prefix, p);
    }

    QString source = QStringLiteral("forced");
    QString agent = iptv::forced_ua::value(QLatin1String(settings::forced_ua::kPlayer));
    if (agent.isEmpty()) {
        source = QStringLiteral("user-param");
        agent = userParam;
    }
    if (agent.isEmpty()) {
        source = QStringLiteral("default");
        agent = net::defaultUserAgent(net::Player);
    }
    // The two-argument arg() fills both places in one pass, so a "%1" inside the agent text stays
    // as it is.
    options << QStringLiteral(":%1=%2").arg(QStringLiteral("http-user-agent"), agent);
    qCDebug(logger::lcNetwork()).noquote()
        << QStringLiteral("user-agent resolved playlist=%1 source=%2 value=\"%3\"")
               .arg(publicId, source, agent);
    return options;
}

// Strips any leading run of "--" and ":", so ":--no-osd" and "no-osd" compare equal. A single dash
// is kept: "-v" stays "-v". A key made of prefixes alone comes out empty, which the list functions
// treat as no entry.
QString normalizedParamKey(const VlcParam &param)
{
    QString key = param.first.trimmed();
    qsizetype i = 0;
    while (i < key.size()) {
        if (key.mid(i, 2) == QLatin1String("--"))
            i += 2;
        else if (key.at(i) == QLatin1Char(':'))
            i += 1;
        else
            break;
    }
    return key.mid(i);
}

QString formatVlcParam(const QString &prefix, const VlcParam &param)
{
    const QString key = normalizedParamKey(param);
    const QString value = param.second.trimmed();
    // A value of blanks counts as none and gives a bare flag: "--no-osd", against
    // ":network-caching=1500" with a value.
    if (value.isEmpty())
        return prefix + key;
    return prefix + key + QLatin1Char('=') + value;
}

VlcParams readVlcParams(const QString &arrayKey)
{
    QSettings s;
    VlcParams out;
    const int n = s.beginReadArray(arrayKey);
    for (int i = 0; i < n; ++i) {
        s.setArrayIndex(i);
        VlcParam p{s.value(QLatin1String(keys::kParamKey)).toString(), s.value(QLatin1String(keys::kParamValue)).toString()};
        // Kept entries come back as stored, typed prefix included, so comparisons must use
        // normalizedParamKey. An entry without a real key would be formatted as a lone "--" and is
        // dropped.
        if (!normalizedParamKey(p).isEmpty())
            out.append(p);
    }
    s.endArray();
    return out;
}

bool writeVlcParams(const QString &arrayKey, const VlcParams &params)
{
    QSettings s;
    // Has to be set up before remove(), the first change to the array it is given.
    const iptv::SettingsRollback rollback(s, {arrayKey});
    // Saving two entries over five would otherwise leave the old keys of the last three in the
    // settings.
    s.remove(arrayKey);
    s.beginWriteArray(arrayKey);
    int written = 0;
    for (const VlcParam &p : params) {
        if (written >= kMaxWrittenParams)
            break;
        if (normalizedParamKey(p).isEmpty())
            continue;
        // The index advances only for entries that are kept, so a blank one between two others
        // leaves no gap: they get 0 and 1.
        s.setArrayIndex(written++);
        s.setValue(QLatin1String(keys::kParamKey), p.first.trimmed());
        s.setValue(QLatin1String(keys::kParamValue), p.second);
    }
    // endArray() still writes the array's size, so the outcome is asked for only after it.
    s.endArray();
    return rollback.written(s, "vlc_params");
}

// Removes nothing itself; the caller erases from the returned iterator on. For aout=directsound,
// intf=dummy, no-osd the order becomes intf=dummy, no-osd, aout=directsound, with the iterator at
// the last. Any other aout value stays in front.
VlcParams::iterator stripDirectSoundOutput(VlcParams::iterator begin, VlcParams::iterator end)
{
    return std::stable_partition(begin, end, [](const VlcParam &p) {
        return !(normalizedParamKey(p) == QLatin1String("aout")
                 && p.second.trimmed() == QLatin1String("directsound"));
    });
}

QString playlistMediaParamsKey(const QString &publicId)
{
    return settings::playlistKey(publicId, QLatin1StringView(settings::playlist::kMedia),
                                 QLatin1StringView(settings::playlist::kMediaParams));
}

// A key of its own, because an empty array cannot tell a list the user cleared from one never
// saved.
QString playlistMediaSeededKey(const QString &publicId)
{
    return settings::playlistKey(publicId, QLatin1StringView(settings::playlist::kMedia),
                                 QLatin1StringView(settings::playlist::kMediaSeeded));
}

} // namespace player
