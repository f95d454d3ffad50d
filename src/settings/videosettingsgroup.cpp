/*
 * Converts one playlist's picture and sound settings between a VideoSettings record and a group of
 * QSettings keys. Single values are plain keys, picture adjustments a subgroup named by option
 * number, and equaliser gains a QSettings array. A save writes the seeded flag after everything
 * else and a load tests it before anything else, so a group without it reads as the defaults.
 * Functions that open the settings check the identifier first; those that only build names do not.
 */
#include "settings/videosettingsgroup.h"

#include "logger/logger.h"
#include "settings/keys/playlist.h"
#include "settings/playlistgroup.h"
#include "settings/private/settingskeeper.h"
#include "settings/publicid.h"
#include "settings/writecheck.h"

#include <QSettings>

namespace player {

namespace {

namespace keys = ::settings::playlist;

bool usable(const QString &publicId)
{
    return iptv::acceptPublicId(publicId, "video_settings");
}

QString key(const QString &publicId, const char *name)
{
    return ::settings::playlistKey(publicId, QLatin1StringView(keys::kVideoSettings), QLatin1StringView(name));
}

} // namespace

QString videoSettingsGroup(const QString &publicId)
{
    return ::settings::playlistGroup(publicId, QLatin1StringView(keys::kVideoSettings));
}

QString videoSettingsKey(const QString &publicId, const QString &name)
{
    return ::settings::playlistKey(publicId, QLatin1StringView(keys::kVideoSettings), name);
}

VideoSettings loadVideoSettings(const QString &publicId)
{
    VideoSettings out;
    if (!usable(publicId))
        return out;
    QSettings s;
    iptv::detail::keepParsed(s);
    // A save that stopped before its last step leaves no "seeded": treat it as absent.
    if (!s.value(key(publicId, keys::kVideoSeeded), false).toBool())
        return out;
    // A missing string reads as empty, which in the record means no override.
    out.aspect = s.value(key(publicId, keys::kVideoAspect)).toString();
    out.crop = s.value(key(publicId, keys::kVideoCrop)).toString();
    out.adjustOn = s.value(key(publicId, keys::kVideoAdjustOn), false).toBool();
    out.deinterlace = s.value(key(publicId, keys::kVideoDeinterlace)).toString();
    // Without a stored state, an empty mode gives -1 (automatic) and any other mode gives 1 (on).
    const QString stateKey = key(publicId, keys::kVideoDeinterlaceState);
    // Groups from before the state key: a mode meant deinterlacing on.
    out.deinterlaceState = s.contains(stateKey) ? s.value(stateKey, -1).toInt() : (out.deinterlace.isEmpty() ? -1 : 1);
    out.eqEnabled = s.value(key(publicId, keys::kVideoEqEnabled), false).toBool();
    out.eqPreset = s.value(key(publicId, keys::kVideoEqPreset), 0).toInt();
    out.eqPreamp = s.value(key(publicId, keys::kVideoEqPreamp), 0.0).toFloat();

    // The key names are the option numbers: a key "2" holding 1.2 becomes adjust[2] = 1.2. Inside
    // the group, names are relative.
    s.beginGroup(key(publicId, keys::kVideoAdjust));
    for (const QString &option : s.childKeys())
        out.adjust.insert(option.toInt(), s.value(option).toDouble());
    // Has to close before the next key(), which builds a full path that an open group would prefix
    // again.
    s.endGroup();

    // Returns 0 when no array is stored, which leaves eqBands empty.
    const int bands = s.beginReadArray(key(publicId, keys::kVideoEqBands));
    for (int i = 0; i < bands; ++i) {
        s.setArrayIndex(i);
        out.eqBands.append(s.value(QLatin1StringView(keys::kVideoEqBandValue), 0.0).toFloat());
    }
    s.endArray();

    if (s.status() != QSettings::NoError)
        qCWarning(logger::lcDatabase()).noquote()
            << QStringLiteral("video settings load failed publicId=\"%1\" status=%2").arg(publicId).arg(int(s.status()));
    return out;
}

bool saveVideoSettings(const QString &publicId, const VideoSettings &settings)
{
    // A refused identifier counts as a failure here, whereas the playlist_settings saves answer
    // true.
    if (!usable(publicId))
        return false;
    QSettings s;
    iptv::detail::keepParsed(s);
    // Taken before any change, since the removals below would otherwise lose the old options and
    // bands if the file refuses the write.
    const iptv::SettingsRollback rollback(s, {videoSettingsGroup(publicId)});
    s.setValue(key(publicId, keys::kVideoAspect), settings.aspect);
    s.setValue(key(publicId, keys::kVideoCrop), settings.crop);
    s.setValue(key(publicId, keys::kVideoAdjustOn), settings.adjustOn);
    s.setValue(key(publicId, keys::kVideoDeinterlace), settings.deinterlace);
    s.setValue(key(publicId, keys::kVideoDeinterlaceState), settings.deinterlaceState);
    s.setValue(key(publicId, keys::kVideoEqEnabled), settings.eqEnabled);
    s.setValue(key(publicId, keys::kVideoEqPreset), settings.eqPreset);
    // Stored as double for the same reason as the band gains below.
    s.setValue(key(publicId, keys::kVideoEqPreamp), double(settings.eqPreamp));

    // Removed whole first, so options and bands no longer in the record go.
    const QString adjustGroup = key(publicId, keys::kVideoAdjust);
    s.remove(adjustGroup);
    s.beginGroup(adjustGroup);
    for (auto it = settings.adjust.cbegin(); it != settings.adjust.cend(); ++it)
        s.setValue(QString::number(it.key()), it.value());
    s.endGroup();

    const QString bandsArray = key(publicId, keys::kVideoEqBands);
    s.remove(bandsArray);
    s.beginWriteArray(bandsArray); // the size follows the elements written
    for (int i = 0; i < settings.eqBands.size(); ++i) {
        s.setArrayIndex(i);
        // Widened to double: the INI file keeps it as text, and a float read back is unchanged.
        s.setValue(QLatin1StringView(keys::kVideoEqBandValue), double(settings.eqBands.at(i)));
    }
    s.endArray();

    s.setValue(key(publicId, keys::kVideoSeeded), true);
    // Syncs at once, so the result tells whether the file took the change. On failure the previous
    // values return, the earlier seeded flag included.
    return rollback.written(s, "video_settings");
}

void removeVideoSettings(const QString &publicId)
{
    if (!usable(publicId))
        return;
    QSettings s;
    iptv::detail::keepParsed(s);
    // The seeded flag goes with the group, so the next load returns the default record.
    s.remove(videoSettingsGroup(publicId));
}

} // namespace player
