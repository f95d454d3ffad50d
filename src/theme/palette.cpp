/*
 * Builds the palettes and accent colours from compact tables of text and answers for the current
 * choice. Each palette row becomes a Palette in makePalette, which copies the row's own colours
 * and then has fillSharedRoles derive the others. The finished tables are built on first use and
 * kept, so references into them stay good until the program exits. The current choice is one
 * pointer and one index; palette() and accent() read them, and the QColor getters parse the chosen
 * text at each call, so a colour a caller has stored does not follow a later change.
 */
#include "theme/palette.h"

#include <QStringList>

#include <algorithm>
#include <array>

namespace theme {

namespace {

// What sets one palette apart; every other role follows from these and the mode.
struct PaletteRow {
    // Rows fill these fields by position, and nearly all are plain strings, so two swapped colours
    // still compile. The key is what findPalette looks up, and fillSharedRoles compares it with
    // "midnight" for its exceptions; renaming that row's key would lose them.
    const char *key;
    const char *name; // English; the settings screens translate it in the context "SettingsDialog"
    const char *icon;
    // 0 is light and 1 is dark; makePalette chooses the dark accents for exactly 1.
    int mode;
    // surfaces
    const char *background, *backgroundAlt, *surface, *surfaceHover, *surfacePressed, *chromeActive,
        *captionBackground, *panelBackground;
    // text and borders
    const char *textPrimary, *textSecondary, *textMuted, *textSubtle, *textDisabled, *textInverse,
        *borderSubtle, *border, *borderStrong;
};

// Picker order: the index is what paletteAt and the settings screens use.
constexpr PaletteRow kPaletteRows[] = {
    {"light", QT_TRANSLATE_NOOP("SettingsDialog", "Light"), ":/icons/sun.svg", 0, "#FDFEFF", "#FCFCFC", "#ffffff",
     "#FDFEFF", "#f1f1f4", "#f1f1f4", "#f9f9f9", "#fbfcfc", "#212636", "#565e73", "#667085", "#8a94a6", "#b3b9c6",
     "#ffffff", "#f1f1f4", "#dcdfe4", "#b3b9c6"},
    {"paper", QT_TRANSLATE_NOOP("SettingsDialog", "Paper"), ":/icons/book-open.svg", 0, "#F9F4E8", "#F7F1E3", "#FFFDF7",
     "#F9F4E8", "#EAE0C9", "#EAE0C9", "#F1E9D6", "#F4EDDD", "#32281A", "#54482F", "#6B5F45", "#8E815F", "#B5A684",
     "#FFFDF7", "#EAE0C9", "#D8CBAC", "#B5A684"},
    {"mist", QT_TRANSLATE_NOOP("SettingsDialog", "Mist"), ":/icons/cloud-fog.svg", 0, "#F0F3F7", "#EDF1F5", "#FCFDFE",
     "#F0F3F7", "#DCE4EC", "#DCE4EC", "#E5EBF1", "#E9EEF3", "#243240", "#475665", "#5A6B7D", "#76889A", "#9CACBC",
     "#FCFDFE", "#DCE4EC", "#C3CFDB", "#9CACBC"},
    {"sage", QT_TRANSLATE_NOOP("SettingsDialog", "Sage"), ":/icons/leaf.svg", 0, "#F1F5EE", "#EEF2EA", "#FCFDFB",
     "#F1F5EE", "#DCE5D3", "#DCE5D3", "#E6ECE0", "#EAEFE5", "#25331B", "#455738", "#586D48", "#748A62", "#9AAE88",
     "#FCFDFB", "#DCE5D3", "#C2D1B4", "#9AAE88"},
    {"iris", QT_TRANSLATE_NOOP("SettingsDialog", "Iris"), ":/icons/flower.svg", 0, "#F4EFFA", "#F1ECF8", "#FCFAFE",
     "#F4EFFA", "#E2DBEC", "#E2DBEC", "#EAE5F1", "#EEEAF4", "#2E2540", "#534567", "#685881", "#8472A0", "#A998C2",
     "#FCFAFE", "#E2DBEC", "#CDC2DE", "#A998C2"},
    {"solarized-light", QT_TRANSLATE_NOOP("SettingsDialog", "Solarized Light"), ":/icons/cloud.svg", 0, "#FDF6E3",
     "#F8F1DC", "#FDF9EE", "#FDF6E3", "#E6DFC8", "#E6DFC8", "#EEE8D5", "#F4ECD2", "#073642", "#586E75", "#657B83",
     "#839496", "#AAAFA1", "#FDF9EE", "#E6DFC8", "#CFD0BD", "#AAAFA1"},
    {"latte", QT_TRANSLATE_NOOP("SettingsDialog", "Latte"), ":/icons/palette.svg", 0, "#EFF1F5", "#EAEDF2", "#F5F6F9",
     "#EFF1F5", "#CCD0DA", "#CCD0DA", "#DCE0E8", "#E6E9EF", "#4C4F69", "#5A5D76", "#6C6F85", "#9CA0B0", "#A6AAB8",
     "#F5F6F9", "#CCD0DA", "#BCC0CC", "#A6AAB8"},
    {"dawn", QT_TRANSLATE_NOOP("SettingsDialog", "Dawn"), ":/icons/image.svg", 0, "#FAF4ED", "#F7EFE6", "#FFFAF3",
     "#FAF4ED", "#E8DDD6", "#E8DDD6", "#F2E9E1", "#F4EDE8", "#403027", "#62493B", "#7C6354", "#9C8576", "#BFA493",
     "#FFFAF3", "#E8DDD6", "#DBC9BE", "#BFA493"},
    {"gruvbox-light", QT_TRANSLATE_NOOP("SettingsDialog", "Gruvbox Light"), ":/icons/library.svg", 0, "#F9F2CF",
     "#F6EFC8", "#FBF6DE", "#F9F2CF", "#EBDBB2", "#EBDBB2", "#EFE4B5", "#F2E9BC", "#3C3836", "#504945", "#928374",
     "#A89984", "#BDAE93", "#FBF6DE", "#EBDBB2", "#D5C4A1", "#BDAE93"},
    {"snow", QT_TRANSLATE_NOOP("SettingsDialog", "Snow"), ":/icons/snowflake.svg", 0, "#ECEFF4", "#E5E9F0", "#FAFBFD",
     "#ECEFF4", "#CFD6E3", "#CFD6E3", "#D8DEE9", "#DDE2EB", "#2E3440", "#3B4252", "#434C5E", "#62718B", "#8A96AD",
     "#FAFBFD", "#CFD6E3", "#B4BECF", "#8A96AD"},
    {"dark", QT_TRANSLATE_NOOP("SettingsDialog", "Dark"), ":/icons/moon.svg", 1, "#21252B", "#21252B", "#2F333D",
     "#202029", "#373B45", "#353A45", "#202029", "#21232a", "#DFE3E8", "#DFE3E8", "#C4CDD5", "#919EAB", "#454F5B",
     "#161C24", "#2A3441", "#3A4452", "#4B5563"},
    {"midnight", QT_TRANSLATE_NOOP("SettingsDialog", "Midnight"), ":/icons/moon-star.svg", 1, "#0B0D10", "#0B0D10",
     "#14171C", "#060708", "#1E232B", "#1B1F26", "#060708", "#0E1014", "#E8EBEF", "#E8EBEF", "#B5BDC9", "#8A94A2",
     "#4A525E", "#060708", "#1A1F27", "#262C36", "#333B47"},
    {"fjord", QT_TRANSLATE_NOOP("SettingsDialog", "Fjord"), ":/icons/snowflake.svg", 1, "#2E3440", "#2E3440", "#3B4252",
     "#272C36", "#4C566A", "#434C5E", "#272C36", "#2A303A", "#E5E9F0", "#E5E9F0", "#C2CAD6", "#97A1B2", "#6B7689",
     "#20242C", "#3A4150", "#57637A", "#7B8699"},
    {"mocha", QT_TRANSLATE_NOOP("SettingsDialog", "Mocha"), ":/icons/coffee.svg", 1, "#2E2620", "#2E2620", "#3A3028",
     "#261F1B", "#4D4036", "#443830", "#261F1B", "#2A231E", "#EFE5D8", "#EFE5D8", "#C9B8A6", "#A18D7B", "#715F50",
     "#1C1714", "#3D332B", "#5C4E42", "#82705F"},
    {"abyss", QT_TRANSLATE_NOOP("SettingsDialog", "Abyss"), ":/icons/anchor.svg", 1, "#122036", "#122036", "#1A2B47",
     "#0D182C", "#263C5C", "#20334F", "#0D182C", "#0F1B31", "#E2EAF6", "#E2EAF6", "#AFBDD1", "#7B8CA6", "#44597B",
     "#081120", "#1E2F4D", "#32496B", "#54688A"},
    {"dracula", QT_TRANSLATE_NOOP("SettingsDialog", "Dracula"), ":/icons/star.svg", 1, "#282A36", "#282A36", "#383B4C",
     "#21222C", "#4D5066", "#424450", "#21222C", "#252734", "#F8F8F2", "#F8F8F2", "#C4C8DE", "#8A92BC", "#626581",
     "#191A23", "#313343", "#565869", "#6F7392"},
    {"tokyo-night", QT_TRANSLATE_NOOP("SettingsDialog", "Tokyo Night"), ":/icons/zap.svg", 1, "#1A1B26", "#1A1B26",
     "#292E42", "#171823", "#414868", "#343B54", "#171823", "#191A26", "#C0CAF5", "#C0CAF5", "#A9B1D6", "#828AB5",
     "#565F89", "#131420", "#222536", "#4C5476", "#697099"},
    {"catppuccin", QT_TRANSLATE_NOOP("SettingsDialog", "Catppuccin"), ":/icons/heart.svg", 1, "#1E1E2E", "#1E1E2E",
     "#313244", "#181825", "#585B70", "#45475A", "#181825", "#1B1B29", "#CDD6F4", "#CDD6F4", "#BAC2DE", "#A6ADC8",
     "#7E8299", "#11111B", "#28283A", "#6C7086", "#9399B2"},
    {"gruvbox", QT_TRANSLATE_NOOP("SettingsDialog", "Gruvbox"), ":/icons/gauge.svg", 1, "#282828", "#282828", "#3C3836",
     "#252523", "#5A524C", "#504945", "#252523", "#272725", "#D5C4A1", "#D5C4A1", "#A89984", "#928374", "#7C6F64",
     "#1D1D1C", "#323230", "#665C54", "#897C6F"},
    {"solarized-dark", QT_TRANSLATE_NOOP("SettingsDialog", "Solarized Dark"), ":/icons/globe.svg", 1, "#002B36",
     "#002B36", "#073642", "#00222B", "#15505F", "#0E4150", "#00222B", "#002730", "#AEBEBE", "#AEBEBE", "#839496",
     "#657B83", "#586E75", "#001A21", "#053039", "#2C5A64", "#60757C"},
};
constexpr int kPaletteCount = int(std::size(kPaletteRows));
// Adding or removing a row stops the build here until the number is changed as well.
static_assert(kPaletteCount == 20);

// One accent in both modes. The light half lists all its solid tones; the dark half has no soft
// ones, because accentTables derives them from darkBase as transparent tints.
struct AccentRow {
    const char *key;
    const char *name;
    const char *lightBase, *lightHover, *lightPressed, *lightSoft, *lightSoftStrong, *lightBright;
    const char *darkBase, *darkHover, *darkPressed, *darkBright;
};

// Stored in settings by key and picked by index: never reorder.
constexpr AccentRow kAccentRows[] = {
    {"coral", "Coral", "#fa2c07", "#e02706", "#d23612", "#fef1ec", "#ffdcd0", "#fa6841", "#F95E3B", "#FA7858",
     "#E04A2F", "#F89E18"},
    {"saffron", "Saffron", "#ed7811", "#d6680e", "#b85608", "#fff7ed", "#ffedd5", "#fb9c0c", "#F89E18", "#FFB44A",
     "#DC8500", "#FACA64"},
    {"green", "Green", "#16b364", "#0c9352", "#087443", "#edfcf2", "#d3f8df", "#3fcb86", "#3fcb86", "#5BC689",
     "#16b364", "#72e2a3"},
    {"blue", "Blue", "#2563EB", "#1d4ed8", "#1e40af", "#eff6ff", "#dbeafe", "#60a5fa", "#3B82F6", "#60A5FA",
     "#2563EB", "#93C5FD"},
    {"purple", "Purple", "#8b5cf6", "#7c3aed", "#6d28d9", "#f5f3ff", "#ede9fe", "#a78bfa", "#A78BFA", "#C4B5FD",
     "#8b5cf6", "#C4B5FD"},
    {"indigo", "Indigo", "#4f46e5", "#4338ca", "#3730a3", "#eef2ff", "#e0e7ff", "#818cf8", "#818CF8", "#A5B4FC",
     "#4f46e5", "#A5B4FC"},
    {"crimson", "Crimson", "#dc2626", "#b91c1c", "#991b1b", "#fef2f2", "#fee2e2", "#f87171", "#F87171", "#FCA5A5",
     "#DC2626", "#FCA5A5"},
    {"rose", "Rose", "#e11d48", "#be123c", "#9f1239", "#fff1f2", "#ffe4e6", "#fb7185", "#FB7185", "#FDA4AF",
     "#E11D48", "#FDA4AF"},
    {"pink", "Pink", "#db2777", "#be185d", "#9d174d", "#fdf2f8", "#fce7f3", "#f472b6", "#F472B6", "#F9A8D4",
     "#DB2777", "#F9A8D4"},
    {"fuchsia", "Fuchsia", "#c026d3", "#a21caf", "#86198f", "#fdf4ff", "#fae8ff", "#e879f9", "#E879F9", "#F0ABFC",
     "#C026D3", "#F0ABFC"},
    {"teal", "Teal", "#0d9488", "#0f766e", "#115e59", "#f0fdfa", "#ccfbf1", "#2dd4bf", "#2DD4BF", "#5EEAD4",
     "#0D9488", "#5EEAD4"},
    {"cyan", "Cyan", "#0891b2", "#0e7490", "#155e75", "#ecfeff", "#cffafe", "#22d3ee", "#22D3EE", "#67E8F9",
     "#0891B2", "#67E8F9"},
    {"sky", "Sky", "#0284c7", "#0369a1", "#075985", "#f0f9ff", "#e0f2fe", "#38bdf8", "#38BDF8", "#7DD3FC",
     "#0284C7", "#7DD3FC"},
    {"lime", "Lime", "#65a30d", "#4d7c0f", "#3f6212", "#f7fee7", "#ecfccb", "#a3e635", "#84CC16", "#A3E635",
     "#65A30D", "#BEF264"},
    {"amber", "Amber", "#d97706", "#b45309", "#92400e", "#fffbeb", "#fef3c7", "#fbbf24", "#F59E0B", "#FBBF24",
     "#D97706", "#FCD34D"},
    {"slate", "Slate", "#475569", "#334155", "#1e293b", "#f1f5f9", "#e2e8f0", "#94a3b8", "#94A3B8", "#CBD5E1",
     "#64748B", "#CBD5E1"},
};
// Ties the table to the public kAccentCount, which sizes the arrays in AccentTables and bounds
// each index check.
static_assert(int(std::size(kAccentRows)) == kAccentCount);

QString text(const char *value) { return QString::fromLatin1(value); }

// "rgba(R, G, B, A)" of a #RRGGBB base, as the accent tables write their tints.
QString tintOf(const char *base, const char *alpha)
{
    // "#fa2c07" with alpha "0.32" becomes "rgba(250, 44, 7, 0.32)". The alpha stays text, so it
    // appears exactly as the caller wrote it.
    const QColor c(QString::fromLatin1(base));
    return QStringLiteral("rgba(%1, %2, %3, %4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(QLatin1String(alpha));
}

struct AccentTables {
    std::array<Accent, kAccentCount> light;
    std::array<Accent, kAccentCount> dark;
};

// Turns the accent rows into Accent values once. The same index names the same accent in both
// arrays, so a change of mode keeps the user's choice.
const AccentTables &accentTables()
{
    static const AccentTables tables = [] {
        AccentTables t;
        for (int i = 0; i < kAccentCount; ++i) {
            const AccentRow &r = kAccentRows[i];
            t.light[i] = {text(r.lightBase),       text(r.lightHover),  text(r.lightPressed), text(r.lightSoft),
                          text(r.lightSoftStrong), text(r.lightBright), tintOf(r.lightBase, "0.32")};
            // For the first accent the soft tone is the base "#F95E3B" at 0.16, which gives
            // "rgba(249, 94, 59, 0.16)". The strong soft tone uses 0.24, and the last value 0.40
            // where light mode has 0.32.
            t.dark[i] = {text(r.darkBase),           text(r.darkHover),          text(r.darkPressed),
                         tintOf(r.darkBase, "0.16"), tintOf(r.darkBase, "0.24"), text(r.darkBright),
                         tintOf(r.darkBase, "0.40")};
        }
        return t;
    }();
    return tables;
}

bool inAccentRange(int index) { return index >= 0 && index < kAccentCount; }

// Derives the roles that a row does not list. The key, the mode and all the row's colours must
// already be set, because they are read here; a role copied before its source is filled would stay
// empty.
void fillSharedRoles(Palette &p)
{
    const bool dark = p.isDark();
    const bool midnight = p.key == QLatin1String("midnight");

    // Roles that repeat another role of the same palette.
    p.surfaceRaised = p.surface;
    // Popovers take the text colour as their fill, so in the "light" palette they are the dark
    // "#212636".
    p.popoverBackground = p.textPrimary;
    // Inputs sit on the page colour in dark mode and on the surface colour in light mode:
    // "#21252B" for "dark", "#ffffff" for "light".
    p.inputBackground = dark ? p.background : p.surface;
    p.cardGradientEnd = dark ? p.surfacePressed : p.background;
    p.sectionBorder = dark ? p.borderStrong : p.border;
    p.divider = dark ? p.border : p.borderSubtle;
    p.fillHover = p.borderSubtle;
    p.progressTrack = p.borderSubtle;
    p.fillPressed = p.border;
    p.chromeHover = p.surfaceHover;
    p.chromePressed = p.surfacePressed;
    p.switchTrackOff = p.borderStrong;
    p.neutralSolid = p.textSubtle;
    p.dotPattern = p.textPrimary;
    // Light palettes shade with their own text colour rather than black, so the shadow shares the
    // palette's hue. Its strength is not part of this text; shadowColor(int) sets it.
    p.shadowColor = dark ? QStringLiteral("#000000") : p.textPrimary;
    // Puts an alpha pair in front of the six digits of borderSubtle, as Qt reads eight digits as
    // #AARRGGBB. "#f1f1f4" becomes "#20F1F1F4" in light mode, an alpha of 32; dark mode uses 1C,
    // which is 28.
    p.posterRing = (dark ? QStringLiteral("#1C") : QStringLiteral("#20")) + p.borderSubtle.mid(1).toUpper();

    // The same in every palette of one mode ("midnight" alone departs).
    const auto pick = [dark](const char *light, const char *darkValue) { return text(dark ? darkValue : light); };
    // pick takes the light value first and the dark one second. Here that is black at alpha 10 of
    // 255, or white at 15.
    p.badgeNeutralBackground = pick("#0A000000", "#0FFFFFFF");
    p.textOnAccent = QStringLiteral("#ffffff");
    p.successText = pick("#087443", "#5BC689");
    // QColor does not read the rgba(...) form itself, so values like this one must go through
    // parseColor.
    p.successSoft = pick("#edfcf2", "rgba(22, 179, 100, 0.16)");
    p.successBorder = pick("#aaf0c4", "rgba(22, 179, 100, 0.32)");
    p.successSolid = QStringLiteral("#16b364");
    p.warningText = pick("#92480d", "#FAC044");
    p.warningSoft = pick("#fffaea", "rgba(251, 156, 12, 0.16)");
    p.warningBorder = pick("#fbd886", "rgba(251, 156, 12, 0.32)");
    p.warningSolid = QStringLiteral("#fb9c0c");
    p.dangerText = pick("#b3211a", "#F06D60");
    p.dangerSoft = pick("#fef3f2", "rgba(240, 68, 56, 0.16)");
    p.dangerBorder = pick("#fbc7c1", "rgba(240, 68, 56, 0.32)");
    p.dangerSolid = QStringLiteral("#f04438");
    p.infoText = pick("#0e7490", "#22D3EE");
    p.infoSoft = pick("#ecfdff", "rgba(4, 170, 214, 0.16)");
    p.infoBorder = pick("#a5f3fc", "rgba(4, 170, 214, 0.32)");
    p.infoSolid = QStringLiteral("#04aad6");
    // "midnight" is a dark palette too, so it is tested before pick; otherwise it would get the
    // common dark value of 0.72.
    p.scrim = midnight ? text("rgba(0, 0, 0, 0.78)") : pick("rgba(0, 0, 0, 0.45)", "rgba(0, 0, 0, 0.72)");
    p.hoverOverlay = midnight ? text("rgba(255, 255, 255, 0.05)")
                              : pick("rgba(0, 0, 0, 0.04)", "rgba(255, 255, 255, 0.06)");
    p.pressedOverlay = midnight ? text("rgba(255, 255, 255, 0.09)")
                                : pick("rgba(0, 0, 0, 0.08)", "rgba(255, 255, 255, 0.10)");
    // Copies the value set just above, so it has to stay after hoverOverlay to pick up the
    // "midnight" exception.
    p.sheenOverlay = p.hoverOverlay;
    // An integer alpha: 32 for "midnight", 28 for the other dark palettes, and 0 in light mode,
    // where a wash at this alpha is invisible.
    p.accentWashAlpha = midnight ? 32 : dark ? 28 : 0;
    p.posterPlaceholder = QStringLiteral("#202029");
    p.textOnImage = QStringLiteral("#f1f1f4");
    p.black = QStringLiteral("#000000");
    p.favorite = QStringLiteral("#f04438");
    p.ratingStar = QStringLiteral("#F8C910");
    p.ratingText = QStringLiteral("#212636");
    p.videoBackground = QStringLiteral("#000000");
    p.grey = QStringLiteral("#9E9E9E");
    // Shadow alphas are whole numbers from 0 to 255, given to shadowColor(int), unlike the
    // fractions from 0 to 1 inside the rgba texts.
    p.cardShadowAlpha = midnight ? CardShadowAlpha{80, 110} : dark ? CardShadowAlpha{64, 96} : CardShadowAlpha{30, 48};
    p.raisedShadowAlpha = midnight ? 84 : dark ? 72 : 56;
    p.drawerEdgeShadow = midnight ? text("#14FFFFFF") : pick("#46000000", "#1CFFFFFF");
    // In each set the handle grows stronger from rest to hover to pressed: 0.10, 0.20 and 0.28 in
    // light mode.
    p.scrollHandle = pick("rgba(0,0,0,0.10)", "rgba(255,255,255,0.10)");
    p.scrollHandleHover = pick("rgba(0,0,0,0.20)", "rgba(255,255,255,0.18)");
    p.scrollHandlePressed = pick("rgba(0,0,0,0.28)", "rgba(255,255,255,0.26)");
    p.scrollHandleSubtle = pick("rgba(0,0,0,0.04)", "rgba(255,255,255,0.04)");
    p.scrollHandleSubtleHover = pick("rgba(0,0,0,0.10)", "rgba(255,255,255,0.09)");
    p.scrollHandleSubtlePressed = pick("rgba(0,0,0,0.16)", "rgba(255,255,255,0.14)");

    // Over video and charts: one set for all palettes.
    p.videoText = QStringLiteral("#E6EBF0");
    p.videoWarning = QStringLiteral("#FAC044");
    p.videoDisabled = QStringLiteral("#4F555F");
    p.videoBase = QStringLiteral("#0C0E12");
    p.videoBorder = QStringLiteral("#33FFFFFF");
    p.videoKnob = QStringLiteral("#E6EBF0");
    p.videoShade = QStringLiteral("#50000000");
    p.videoBlack = QStringLiteral("#000000");
    // The leading E6 is the alpha, 230 of 255, so a little of the picture shows through.
    p.videoPanelSolid = QStringLiteral("#E6121418");
    p.videoTextPrimary = QStringLiteral("#F2F4F7");
    p.videoTextSecondary = QStringLiteral("rgba(242,244,247,0.70)");
    p.videoTextTertiary = QStringLiteral("rgba(230,235,240,0.60)");
    p.videoTextSubtle = QStringLiteral("rgba(230,235,240,0.55)");
    p.videoTextStrong = QStringLiteral("rgba(230,235,240,0.9)");
    p.videoFill = QStringLiteral("rgba(255,255,255,0.08)");
    p.videoFillHover = QStringLiteral("rgba(255,255,255,0.18)");
    p.videoFillSubtle = QStringLiteral("rgba(255,255,255,0.06)");
    p.videoFillMedium = QStringLiteral("rgba(255,255,255,0.10)");
    p.videoFillPressed = QStringLiteral("rgba(255,255,255,0.22)");
    p.videoBorderLight = QStringLiteral("rgba(255,255,255,0.18)");
    p.videoBorderStrong = QStringLiteral("rgba(255,255,255,0.28)");
    p.videoPanel = QStringLiteral("rgba(8,10,14,0.94)");
    p.chartGreen = QStringLiteral("#57F287");
    p.chartBlue = QStringLiteral("#60A5FA");
    p.chartRose = QStringLiteral("#FB7185");
    p.chartYellow = QStringLiteral("#FACC15");
    p.chartRed = QStringLiteral("#F87171");
    p.chartGrey = QStringLiteral("#D1D5DB");
}

// Turns one table row into a full Palette. A colour added to PaletteRow must be copied here as
// well, before the call to fillSharedRoles.
Palette makePalette(const PaletteRow &r)
{
    Palette p;
    p.key = text(r.key);
    p.name = text(r.name);
    p.icon = text(r.icon);
    p.mode = r.mode;
    // Stores a function rather than an accent, so the palette need not know which accent is
    // chosen; accent() passes the current index when it calls.
    p.accentFor = r.mode == 1 ? &darkAccent : &lightAccent;
    p.background = text(r.background);
    p.backgroundAlt = text(r.backgroundAlt);
    p.surface = text(r.surface);
    p.surfaceHover = text(r.surfaceHover);
    p.surfacePressed = text(r.surfacePressed);
    p.chromeActive = text(r.chromeActive);
    p.captionBackground = text(r.captionBackground);
    p.panelBackground = text(r.panelBackground);
    p.textPrimary = text(r.textPrimary);
    p.textSecondary = text(r.textSecondary);
    p.textMuted = text(r.textMuted);
    p.textSubtle = text(r.textSubtle);
    p.textDisabled = text(r.textDisabled);
    p.textInverse = text(r.textInverse);
    p.borderSubtle = text(r.borderSubtle);
    p.border = text(r.border);
    p.borderStrong = text(r.borderStrong);
    // Last, because it reads the fields copied above.
    fillSharedRoles(p);
    return p;
}

// Holds the one copy of each palette, in the order of kPaletteRows. paletteIndex and
// setCurrentPalette tell palettes apart by their address in this array, so pass references to its
// entries and not copies.
const std::array<Palette, kPaletteCount> &palettes()
{
    static const std::array<Palette, kPaletteCount> table = [] {
        std::array<Palette, kPaletteCount> t;
        for (int i = 0; i < kPaletteCount; ++i)
            t[i] = makePalette(kPaletteRows[i]);
        return t;
    }();
    return table;
}

// Null until a palette is set, which palette() answers with the first row. When set, it points
// into the table of palettes(), never at a caller's object.
const Palette *g_current = nullptr;
// Kept as given, without a range check; lightAccent and darkAccent do that when it is used.
int g_accentIndex = 0;

// Limits an alpha to what QColor accepts: -5 becomes 0 and 300 becomes 255.
int clampAlpha(int alpha) { return alpha < 1 ? 0 : std::min(alpha, 255); }

// Reads one whole-number channel: " 300" gives 255, while "12.5" or other text that is not an
// integer gives 0.
int readChannel(const QString &part)
{
    bool ok = false;
    const int value = part.trimmed().toInt(&ok);
    return ok ? std::clamp(value, 0, 255) : 0;
}

} // namespace

// Returns a reference to a table entry. After setCurrentPalette an earlier reference is still
// valid but shows the former palette.
const Palette &palette() { return g_current ? *g_current : palettes()[0]; }
int mode() { return palette().mode; }
bool isDark() { return palette().isDark(); }

int paletteCount() { return kPaletteCount; }

// An index outside the table gives the first palette, so a stale stored number still yields
// something to draw with.
const Palette &paletteAt(int index)
{
    return index >= 0 && index < kPaletteCount ? palettes()[index] : palettes()[0];
}

// Needs an exact, case-sensitive match and returns null for an unknown key, unlike paletteAt,
// which falls back. The pointer leads into the table, so its target can be passed on to
// setCurrentPalette.
const Palette *findPalette(const QString &key)
{
    for (const Palette &p : palettes()) {
        if (p.key == key)
            return &p;
    }
    return nullptr;
}

// Compares addresses, not contents: a copy of a palette gives -1 even when all its colours are
// equal.
int paletteIndex(const Palette &palette)
{
    const auto &table = palettes();
    const auto it = std::find_if(table.begin(), table.end(), [&](const Palette &p) { return &p == &palette; });
    return it == table.end() ? -1 : int(it - table.begin());
}

// Only stores the choice and sends no signal. A palette that is not an entry of the table resets
// the choice to the default, so g_current cannot be left pointing at an object that goes away.
void setCurrentPalette(const Palette &palette)
{
    const int index = paletteIndex(palette);
    g_current = index >= 0 ? &palettes()[index] : nullptr;
}

int accentIndex() { return g_accentIndex; }
void setCurrentAccentIndex(int index) { g_accentIndex = index; }

// Goes through the current palette's accentFor, so the same index gives the light or the dark
// tones according to its mode.
const Accent &accent() { return palette().accentFor(g_accentIndex); }

// An index outside the table gives the first accent, as it does in darkAccent and in the key and
// name lookups below.
const Accent &lightAccent(int index) { return accentTables().light[inAccentRange(index) ? index : 0]; }
const Accent &darkAccent(int index) { return accentTables().dark[inAccentRange(index) ? index : 0]; }

QString accentKey(int index) { return text(kAccentRows[inAccentRange(index) ? index : 0].key); }
QString accentName(int index) { return text(kAccentRows[inAccentRange(index) ? index : 0].name); }

// The loop starts at 1 because entry 0 is also the answer for an unknown key. A caller therefore
// cannot tell "coral" from a key that was not found.
int accentIndexForKey(const QString &key)
{
    for (int i = 1; i < kAccentCount; ++i) {
        if (key == QLatin1String(kAccentRows[i].key))
            return i;
    }
    return 0;
}

// Takes the dark base in both modes, so a swatch looks the same whichever palette is active; the
// first accent shows as "#F95E3B".
QColor accentSwatchColor(int index) { return parseColor(darkAccent(index).base); }

QColor backgroundColor() { return parseColor(palette().background); }
QColor surfaceColor() { return parseColor(palette().surface); }
QColor raisedSurfaceColor() { return parseColor(palette().surfaceRaised); }
QColor hoverSurfaceColor() { return parseColor(palette().surfaceHover); }
QColor borderColor() { return parseColor(palette().border); }
QColor sectionBorderColor() { return parseColor(palette().sectionBorder); }
QColor accentColor() { return parseColor(accent().base); }

// Takes the palette's shadow colour and replaces its alpha. The alpha is a whole number from 0 to
// 255, and values outside that are limited.
QColor shadowColor(int alpha)
{
    QColor c = parseColor(palette().shadowColor);
    c.setAlpha(clampAlpha(alpha));
    return c;
}
QColor cardShadowColor() { return shadowColor(palette().cardShadowAlpha.rest); }
QColor cardShadowHoverColor() { return shadowColor(palette().cardShadowAlpha.hover); }
QColor raisedShadowColor() { return shadowColor(palette().raisedShadowAlpha); }
// This text already holds its alpha, for example "#46000000" with 70 of 255, so it is parsed as it
// is and not passed through shadowColor.
QColor drawerEdgeShadowColor() { return parseColor(palette().drawerEdgeShadow); }

// The logo contrasts with the palette: dark mode gets the light drawing and light mode the dark
// one.
QString logoPath()
{
    return isDark() ? QStringLiteral(":/logos/logo-light.svg") : QStringLiteral(":/logos/logo-dark.svg");
}

// Reads both notations used in the tables. Text with parentheses is split into channels, so
// "rgba(22, 179, 100, 0.16)" gives red 22, green 179, blue 100 and alpha 0.16; the word before the
// parenthesis is not checked. Anything else goes to QColor, which knows #RRGGBB, #AARRGGBB and
// colour names and returns an invalid colour for text it cannot read.
QColor parseColor(const QString &text)
{
    const qsizetype open = text.indexOf(QLatin1Char('('));
    const qsizetype close = text.lastIndexOf(QLatin1Char(')'));
    // Also catches a closing parenthesis before the opening one, for which the length passed to
    // mid below would be wrong.
    if (open < 0 || close < 0 || open > close)
        return QColor::fromString(text);
    const QStringList parts = text.mid(open + 1, close - open - 1).split(QLatin1Char(','));
    if (parts.size() != 3 && parts.size() != 4)
        return QColor::fromString(text);
    // Three parts leave the colour opaque, as this constructor sets full alpha.
    QColor c(readChannel(parts[0]), readChannel(parts[1]), readChannel(parts[2]));
    if (parts.size() == 4) {
        bool ok = false;
        const double alpha = parts[3].trimmed().toDouble(&ok);
        // The alpha is a fraction, so a value such as 128 is limited to 1 and gives an opaque
        // colour. An alpha that is not a number makes the colour fully transparent.
        c.setAlphaF(ok ? float(std::clamp(alpha, 0.0, 1.0)) : 0.0f);
    }
    return c;
}

} // namespace theme
