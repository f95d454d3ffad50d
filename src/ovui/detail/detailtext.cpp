/*
 * Builds the short translated texts shown for episodes and seasons. The label functions work from
 * their arguments alone, while episodeMetaLine reads an episode record, leaves out what is not
 * known and joins the rest.
 */
#include "ovui/detail/detailtext.h"

#include "xtreamcodes/records.h"

#include <QCoreApplication>
#include <QStringList>

namespace ovui::detail {

namespace {

// Free functions have no tr of their own; this one fixes the context under which their texts are
// looked up.
QString tr(const char *text)
{
    return QCoreApplication::translate("ovui::detail", text);
}

// The limits lie below the nominal heights, so a cropped picture keeps its usual label: 1036 gives
// "1080p". Below 450 the height itself is shown, as in "360p".
QString resolutionLabel(int height)
{
    if (height >= 2000)
        return QStringLiteral("4K");
    if (height >= 1000)
        return QStringLiteral("1080p");
    if (height >= 700)
        return QStringLiteral("720p");
    if (height >= 450)
        return QStringLiteral("480p");
    return QStringLiteral("%1p").arg(height);
}

} // namespace

QString episodeFallbackTitle(int number)
{
    return tr("Episode %1").arg(number);
}

QString untitledLabel()
{
    return tr("Untitled");
}

QString episodeBadgeLabel(int number)
{
    return tr("E%1").arg(number, 2, 10, QLatin1Char('0'));
}

QString runtimeLabel(int seconds)
{
    if (seconds < 1)
        return {};
    const int hours = seconds / 3600;
    const int minutes = (seconds % 3600) / 60;
    if (hours > 0)
        return tr("%1h %2m").arg(hours).arg(minutes, 2, 10, QLatin1Char('0'));
    return tr("%1m").arg(minutes);
}

QString seasonLabel(int number, const QString &name)
{
    const QString trimmed = name.trimmed();
    if (!trimmed.isEmpty())
        return trimmed;
    return tr("Season %1").arg(number);
}

QString episodeMetaLine(const xtreamcodes::Episode &episode)
{
    const xtreamcodes::EpisodeInfo &info = episode.info;
    QStringList parts;
    // Seconds win over the ready-made text. They are rounded to the nearest minute: 2670 gives 45,
    // 2669 gives 44.
    if (info.durationSecs.value_or(0) > 0)
        parts << tr("%1 min").arg((*info.durationSecs + 30) / 60);
    else if (info.duration && !info.duration->isEmpty())
        parts << *info.duration;
    if (info.videoHeight.value_or(0) > 0)
        parts << resolutionLabel(*info.videoHeight);
    if (info.releaseDate && info.releaseDate->isValid())
        parts << info.releaseDate->toString(QStringLiteral("yyyy"));
    if (info.bitrate.value_or(0) > 0)
        parts << tr("%1 kbps").arg(*info.bitrate);
    return parts.join(QStringLiteral("  \u00B7  "));
}

} // namespace ovui::detail
