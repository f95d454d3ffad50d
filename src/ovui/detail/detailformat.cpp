/*
 * Turns numbers and optional record fields into short display texts. The functions keep no state
 * and translate at the time of the call, so texts already shown have to be requested again after a
 * language change. episodeMetaLine() joins the parts that have a value and takes its resolution
 * from resolutionLabel().
 */
#include "ovui/detail/detailformat.h"

#include "xtreamcodes/records.h"

#include <QCoreApplication>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace ovui::detail {

QString episodeFallbackTitle(int number)
{
    return QCoreApplication::translate("ovui::detail", "Episode %1").arg(number);
}

QString untitledLabel()
{
    return QCoreApplication::translate("ovui::detail", "Untitled");
}

QString episodeBadgeLabel(int number)
{
    return QCoreApplication::translate("ovui::detail", "E%1").arg(number, 2, 10, QLatin1Char('0'));
}

QString runtimeLabel(int seconds)
{
    if (seconds < 1)
        return {};
    // Rest seconds are cut off, not rounded: 3659 gives 1 hour and 59 / 60 = 0 minutes, so "1h
    // 00m".
    const int hours = seconds / 3600;
    const int minutes = (seconds % 3600) / 60;
    if (hours > 0)
        return QCoreApplication::translate("ovui::detail", "%1h %2m").arg(hours).arg(minutes, 2, 10, QLatin1Char('0'));
    return QCoreApplication::translate("ovui::detail", "%1m").arg(minutes);
}

QString seasonLabel(int number, const QString &name)
{
    // A name of blanks only counts as missing.
    const QString trimmed = name.trimmed();
    if (!trimmed.isEmpty())
        return trimmed;
    return QCoreApplication::translate("ovui::detail", "Season %1").arg(number);
}

QString resolutionLabel(int height)
{
    if (height <= 0)
        return {};
    // Tested from the top down, each bound lying below the nominal height so that cropped pictures
    // keep their class: 1040 gives 1080p, 576 gives 480p, and 360 falls through to 360p.
    if (height >= 2000)
        return u"4K"_s;
    if (height >= 1000)
        return u"1080p"_s;
    if (height >= 700)
        return u"720p"_s;
    if (height >= 450)
        return u"480p"_s;
    return u"%1p"_s.arg(height);
}

QString episodeMetaLine(const xtreamcodes::Episode &episode)
{
    const xtreamcodes::EpisodeInfo &info = episode.info;
    QStringList parts;
    // Rounds to the nearest minute, unlike runtimeLabel(): 2730 seconds gives 2760 / 60 = 46,
    // while 2729 gives 45. The duration text is used unchanged when there are no seconds.
    if (info.durationSecs.value_or(0) > 0)
        parts << QCoreApplication::translate("ovui::detail", "%1 min").arg((*info.durationSecs + 30) / 60);
    else if (info.duration && !info.duration->isEmpty())
        parts << *info.duration;
    const QString resolution = resolutionLabel(info.videoHeight.value_or(0));
    if (!resolution.isEmpty())
        parts << resolution;
    if (info.releaseDate && info.releaseDate->isValid())
        parts << info.releaseDate->toString(u"yyyy"_s);
    if (info.bitrate.value_or(0) > 0)
        parts << QCoreApplication::translate("ovui::detail", "%1 kbps").arg(*info.bitrate);
    // Absent parts were never added, so no separator stands alone or doubled.
    return parts.join(u"  \u00b7  "_s);
}

} // namespace ovui::detail
