#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

namespace player {

// The user's own subtitle look; reaches libVLC only through instance arguments.
struct SubtitleStyle {
    bool customEnabled = false;
    QString fontFamily;           // empty keeps libVLC's font
    int relFontSize = 16;         // libVLC's relative size
    QColor textColor = Qt::white;
    int outlineThickness = 4;
    QColor outlineColor = Qt::black;
    int backgroundOpacity = 0;    // 0 (none) to 255
    QColor backgroundColor = Qt::black;
};

[[nodiscard]] SubtitleStyle loadSubtitleStyle();
// False when the write did not reach the settings file.
bool saveSubtitleStyle(const SubtitleStyle &style);

// libVLC freetype options, each beginning with prefix ("--" for instance arguments).
[[nodiscard]] QStringList subtitleVlcOptions(const SubtitleStyle &style, const QString &prefix);

// 0xRRGGBB as a number, the form libVLC's freetype options take.
[[nodiscard]] int colorToVlcInt(const QColor &colour);

[[nodiscard]] QStringList subtitleFontFamilies();

} // namespace player
