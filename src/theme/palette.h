#pragma once

#include <QColor>
#include <QString>

#include <optional>

namespace theme {

namespace scheme {
// An accent index, 0 (Coral) to 15, in the accent table's order.
using Id = int;
} // namespace scheme

// The colours of one accent in one mode. Texts as style sheets take them:
// #RRGGBB or rgba(r, g, b, a); read them with parseColor.
struct Accent {
    QString base;       // accent fill, QPalette Highlight
    QString hover;
    QString pressed;
    QString soft;       // tinted background of tonal and selected items
    QString softStrong; // hover of tonal items
    QString bright;     // small marks
    QString tint;       // translucent accent
};

// Shadow alphas of cards, 0..255.
struct CardShadowAlpha {
    int rest = 0;
    int hover = 0;
};

// One colour theme. Every role is a colour text (#RRGGBB, #AARRGGBB alpha
// first, or rgba(r, g, b, a) with a 0..1); style sheets take it unchanged,
// painters read it with parseColor.
struct Palette {
    QString key;  // stored in settings: never rename
    QString name; // display name
    QString icon; // resource path of the picker icon
    int mode = 0; // 0 light, 1 dark
    const Accent &(*accentFor)(int index) = nullptr;

    QString background, backgroundAlt, surface, surfaceRaised, surfaceHover, surfacePressed;
    QString popoverBackground, captionBackground, panelBackground, inputBackground;
    QString badgeNeutralBackground, cardGradientEnd;

    QString textPrimary, textSecondary, textMuted, textSubtle, textDisabled, textInverse, textOnAccent;

    QString borderSubtle, border, borderStrong, sectionBorder, divider;
    QString fillHover, fillPressed, chromeHover, chromePressed, chromeActive, switchTrackOff;

    QString successText, successSoft, successBorder, successSolid;
    QString warningText, warningSoft, warningBorder, warningSolid;
    QString dangerText, dangerSoft, dangerBorder, dangerSolid;
    QString infoText, infoSoft, infoBorder, infoSolid;
    QString neutralSolid;

    QString scrim, hoverOverlay, pressedOverlay, sheenOverlay, dotPattern;
    int accentWashAlpha = 0; // 0: no wash over a highlighted guide programme

    QString posterPlaceholder, textOnImage, black, favorite, posterRing, progressTrack;
    QString ratingStar, ratingText, videoBackground, grey, shadowColor;
    CardShadowAlpha cardShadowAlpha;
    int raisedShadowAlpha = 0;
    QString drawerEdgeShadow;

    QString scrollHandle, scrollHandleHover, scrollHandlePressed;
    QString scrollHandleSubtle, scrollHandleSubtleHover, scrollHandleSubtlePressed;

    // Over video: the same in every palette.
    QString videoText, videoWarning, videoDisabled, videoBase, videoBorder, videoKnob, videoShade;
    QString videoBlack, videoPanelSolid;
    QString videoTextPrimary, videoTextSecondary, videoTextTertiary, videoTextSubtle, videoTextStrong;
    QString videoFill, videoFillHover, videoFillSubtle, videoFillMedium, videoFillPressed;
    QString videoBorderLight, videoBorderStrong, videoPanel;

    QString chartGreen, chartBlue, chartRose, chartYellow, chartRed, chartGrey;

    [[nodiscard]] bool isDark() const { return mode == 1; }
};

// The current palette ("light" until the theme is initialised). GUI thread.
[[nodiscard]] const Palette &palette();
[[nodiscard]] int mode();
[[nodiscard]] bool isDark();

[[nodiscard]] int paletteCount();
// Index 0..19 in picker order; any other index gives "light".
[[nodiscard]] const Palette &paletteAt(int index);
// Exact, case-sensitive key match.
[[nodiscard]] const Palette *findPalette(const QString &key);
// The palette's position in the table, -1 for a record not from it.
[[nodiscard]] int paletteIndex(const Palette &palette);

// The current accent index; outside 0..15 it behaves as coral everywhere.
[[nodiscard]] int accentIndex();
[[nodiscard]] const Accent &accent(); // current accent in the current palette's mode

// Outside 0..15: coral.
[[nodiscard]] const Accent &lightAccent(int index);
[[nodiscard]] const Accent &darkAccent(int index);
[[nodiscard]] QString accentKey(int index);
[[nodiscard]] QString accentName(int index);
// 1..15 for an exact key match of "saffron" .. "slate", else 0.
[[nodiscard]] int accentIndexForKey(const QString &key);
[[nodiscard]] QColor accentSwatchColor(int index);
inline constexpr int kAccentCount = 16;

// Colour callbacks for widgets: the current value of one role.
[[nodiscard]] QColor backgroundColor();
[[nodiscard]] QColor surfaceColor();
[[nodiscard]] QColor raisedSurfaceColor();
[[nodiscard]] QColor hoverSurfaceColor();
[[nodiscard]] QColor borderColor();
[[nodiscard]] QColor sectionBorderColor();
[[nodiscard]] QColor accentColor();

// shadowColor with an alpha; every alpha is clamped to 0..255.
[[nodiscard]] QColor cardShadowColor();
[[nodiscard]] QColor cardShadowHoverColor();
[[nodiscard]] QColor raisedShadowColor();
[[nodiscard]] QColor shadowColor(int alpha);
[[nodiscard]] QColor drawerEdgeShadowColor();

// The light logo sits on dark backgrounds.
[[nodiscard]] QString logoPath();

// #RRGGBB, #AARRGGBB, colour names, and rgb(r, g, b) / rgba(r, g, b, a) with a 0..1.
[[nodiscard]] QColor parseColor(const QString &text);

// Engine side (theme.cpp): makes a table record current. GUI thread.
void setCurrentPalette(const Palette &palette);
void setCurrentAccentIndex(int index);

} // namespace theme
