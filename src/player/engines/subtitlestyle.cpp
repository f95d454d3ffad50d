/*
 * Keeps the subtitle look in QSettings and turns it into libVLC freetype options. Loading and
 * saving use the same eight keys, so a new field has to be added to both functions and to the
 * rollback list. subtitleVlcOptions() works from the struct it is given and reads no settings, so
 * a saved change counts only for options built from a style loaded or passed in afterwards.
 */
#include "player/engines/subtitlestyle.h"

#include "theme/fonts.h"
#include "settings/keys/player.h"
#include "settings/writecheck.h"

#include <QSettings>

#include <algorithm>

namespace player {

namespace {

namespace keys = settings::player;
constexpr auto kCustomEnabled = keys::kSubtitleCustomEnabled;
constexpr auto kFontFamily = keys::kSubtitleFontFamily;
constexpr auto kRelFontSize = keys::kSubtitleRelFontSize;
constexpr auto kTextColor = keys::kSubtitleTextColor;
constexpr auto kOutlineThickness = keys::kSubtitleOutlineThickness;
constexpr auto kOutlineColor = keys::kSubtitleOutlineColor;
constexpr auto kBackgroundOpacity = keys::kSubtitleBackgroundOpacity;
constexpr auto kBackgroundColor = keys::kSubtitleBackgroundColor;

// A missing key and an unreadable value both end in fallback, so the result is valid as long as
// fallback is.
QColor readColor(const QSettings &s, const char *key, const QColor &fallback)
{
    const QVariant v = s.value(QLatin1String(key));
    if (!v.isValid())
        return fallback;
    QColor c = v.value<QColor>();
    // A colour stored as text by hand ("#ff0000") still counts; anything else is unreadable.
    if (!c.isValid() && v.typeId() == QMetaType::QString)
        c = QColor::fromString(v.toString());
    return c.isValid() ? c : fallback;
}

} // namespace

SubtitleStyle loadSubtitleStyle()
{
    const QSettings s;
    // Supplies the fallbacks, which keeps the defaults in the struct alone. They cover a missing
    // key only: stored text that is not a number makes toInt() return 0, not the default.
    const SubtitleStyle d;
    SubtitleStyle style;
    style.customEnabled = s.value(QLatin1String(kCustomEnabled), d.customEnabled).toBool();
    style.fontFamily = s.value(QLatin1String(kFontFamily), d.fontFamily).toString();
    style.relFontSize = s.value(QLatin1String(kRelFontSize), d.relFontSize).toInt();
    style.textColor = readColor(s, kTextColor, d.textColor);
    style.outlineThickness = s.value(QLatin1String(kOutlineThickness), d.outlineThickness).toInt();
    style.outlineColor = readColor(s, kOutlineColor, d.outlineColor);
    style.backgroundOpacity = s.value(QLatin1String(kBackgroundOpacity), d.backgroundOpacity).toInt();
    style.backgroundColor = readColor(s, kBackgroundColor, d.backgroundColor);
    return style;
}

bool saveSubtitleStyle(const SubtitleStyle &style)
{
    QSettings s;
    // Made before the first setValue(), while s still holds the former values. Its list has to
    // name each key written below.
    const iptv::SettingsRollback rollback(
        s, {QLatin1String(kCustomEnabled), QLatin1String(kFontFamily), QLatin1String(kRelFontSize),
            QLatin1String(kTextColor), QLatin1String(kOutlineThickness), QLatin1String(kOutlineColor),
            QLatin1String(kBackgroundOpacity), QLatin1String(kBackgroundColor)});
    s.setValue(QLatin1String(kCustomEnabled), style.customEnabled);
    s.setValue(QLatin1String(kFontFamily), style.fontFamily);
    s.setValue(QLatin1String(kRelFontSize), style.relFontSize);
    s.setValue(QLatin1String(kTextColor), style.textColor);
    s.setValue(QLatin1String(kOutlineThickness), style.outlineThickness);
    s.setValue(QLatin1String(kOutlineColor), style.outlineColor);
    s.setValue(QLatin1String(kBackgroundOpacity), style.backgroundOpacity);
    s.setValue(QLatin1String(kBackgroundColor), style.backgroundColor);
    return rollback.written(s, "subtitle_style");
}

int colorToVlcInt(const QColor &colour)
{
    // Red 255, green 128, blue 0 gives 16711680 + 32768 + 0 = 16744448, which is 0xFF8000. Alpha
    // is dropped, so opacity needs options of its own.
    return (colour.red() << 16) | (colour.green() << 8) | colour.blue();
}

QStringList subtitleVlcOptions(const SubtitleStyle &style, const QString &prefix)
{
    QStringList out;
    // Switched off means no options at all, rather than options carrying default values, so libVLC
    // keeps its own look.
    if (!style.customEnabled)
        return out;
    // A name made only of blanks counts as empty. One with inner spaces needs no quoting, since
    // each option is its own list element.
    const QString family = style.fontFamily.trimmed();
    if (!family.isEmpty())
        out << prefix + QStringLiteral("freetype-font=") + family;
    out << prefix + QStringLiteral("freetype-rel-fontsize=%1").arg(style.relFontSize);
    out << prefix + QStringLiteral("freetype-color=%1").arg(colorToVlcInt(style.textColor));
    out << prefix + QStringLiteral("freetype-opacity=255");
    out << prefix + QStringLiteral("freetype-outline-thickness=%1").arg(style.outlineThickness);
    out << prefix + QStringLiteral("freetype-outline-color=%1").arg(colorToVlcInt(style.outlineColor));
    out << prefix + QStringLiteral("freetype-outline-opacity=255");
    // Stored values may lie outside the range: 300 becomes 255 and -5 becomes 0.
    out << prefix + QStringLiteral("freetype-background-opacity=%1")
                        .arg(std::clamp(style.backgroundOpacity, 0, 255));
    // Without a visible background its colour is left out. The unclamped value serves here, since
    // whatever clamps to 0 also fails this test.
    if (style.backgroundOpacity > 0)
        out << prefix + QStringLiteral("freetype-background-color=%1")
                            .arg(colorToVlcInt(style.backgroundColor));
    return out;
}

QStringList subtitleFontFamilies()
{
    return fonts::installedFamilies();
}

} // namespace player
