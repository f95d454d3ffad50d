#pragma once

#include <QColor>
#include <QRgb>

// The log window's colours. The window stays dark whatever the theme (it is
// read beside a terminal), so they are fixed here rather than taken from the
// palette; the row painter and the window share them.
namespace ovui::logcolors {

// Level 0 debug, 1 info, 2 warning, 3 error, 4 verbose.
inline constexpr QRgb kLevel[5] = {
    qRgb(138, 147, 160), qRgb(77, 163, 255), qRgb(242, 176, 61), qRgb(255, 107, 107), qRgb(192, 138, 255),
};
inline constexpr QRgb kOtherLevelTag = qRgb(201, 203, 209);  // a row's tag of an unknown level
inline constexpr QRgb kOtherLevelPill = qRgb(230, 230, 234); // #E6E6EA

// Rows.
inline constexpr QRgb kTime = qRgb(107, 112, 121);
inline constexpr QRgb kCategory = qRgb(126, 134, 147);
inline constexpr QRgb kMessage = qRgb(201, 203, 209);
inline constexpr int kSelectedAlpha = 24; // white over the row
inline constexpr int kHoverAlpha = 12;

// Window.
inline constexpr QRgb kCaption = qRgb(40, 44, 52);
inline constexpr QRgb kBackground = 0xFF21252B;
inline constexpr QRgb kDivider = 0xFF2E2E38;
inline constexpr QRgb kFieldBackground = 0xFF141417;
inline constexpr QRgb kText = 0xFFE6E6EA;
inline constexpr QRgb kFieldBorder = 0xFF26262B;
inline constexpr QRgb kFocusBorder = 0xFF3A3A42;
inline constexpr QRgb kTitle = 0xFFE8E8EC;
inline constexpr QRgb kMuted = 0xFF6B7079; // search icons, unchecked pill text
inline constexpr QRgb kSelection = 0xFF2C5C9E;
inline constexpr QRgb kSelectionText = 0xFFFFFFFF;
inline constexpr QRgb kFooterText = 0xFFB8BAC0;
inline constexpr QRgb kFooterHover = qRgba(255, 255, 255, 15);   // 0.06
inline constexpr QRgb kFooterPressed = qRgba(255, 255, 255, 26); // 0.10
inline constexpr QRgb kPillHover = qRgba(255, 255, 255, 13);     // 0.05, a level pill
inline constexpr QRgb kNewLogs = qRgba(48, 48, 60, 250);         // 0.98
inline constexpr QRgb kNewLogsHover = qRgba(60, 60, 74, 250);
inline constexpr QRgb kScrollHandle = 0xFF3A3A45;
inline constexpr QRgb kScrollHandleHover = 0xFF484854;
inline constexpr double kCheckedPillFill = 0.16;   // of the level colour
inline constexpr double kCheckedPillBorder = 0.42;

[[nodiscard]] inline QColor levelColor(int level, QRgb other)
{
    return QColor(level >= 0 && level < 5 ? kLevel[level] : other);
}

// "#rrggbb", as the style sheets want it.
[[nodiscard]] inline QString hex(QRgb rgb) { return QColor(rgb).name(); }
// "#rrggbb" when opaque, else "rgba(r,g,b,alpha)" with the alpha from 0 to 1.
[[nodiscard]] inline QString css(QRgb rgb)
{
    if (qAlpha(rgb) == 255)
        return hex(rgb);
    return QStringLiteral("rgba(%1,%2,%3,%4)")
        .arg(qRed(rgb))
        .arg(qGreen(rgb))
        .arg(qBlue(rgb))
        .arg(QString::number(qAlpha(rgb) / 255.0, 'f', 2));
}

} // namespace ovui::logcolors
