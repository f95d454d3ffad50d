/*
 * Checks the tables of palettes and accents, then the lookups, the colour parser and the current
 * palette that build on them. tableShape() fixes the row order which other tests index directly,
 * such as 0 for the first light palette and 10 for the first dark one. The roles are then split:
 * derivedRoles() takes those that follow from other roles, modeRoles() those shared within a mode,
 * distinctRows() those a palette sets for itself. shadowColors() and logoPath() change the
 * process-wide current palette and put the first one back. QColor needs no GUI application, so the
 * test runs without one.
 */
#include "theme/palette.h"

#include <QColor>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

using theme::Palette;

class TestPalette : public QObject {
    Q_OBJECT

private slots:
    void tableShape();
    void derivedRoles();
    void modeRoles();
    void distinctRows_data();
    void distinctRows();
    void everyRoleParses();
    void accentTexts();
    void accentLookups_data();
    void accentLookups();
    void paletteLookups();
    void parseColor_data();
    void parseColor();
    void shadowColors_data();
    void shadowColors();
    void logoPath();
};

namespace {

// Every colour role of a palette by name, for checks that walk all of them.
QList<QPair<const char *, QString>> colourRoles(const Palette &p)
{
    // everyRoleParses() sees only what is listed here, so a new role has to be added to be
    // checked. The name is used in the failure message.
    return {{"background", p.background},     {"surface", p.surface},           {"textPrimary", p.textPrimary},
            {"textOnAccent", p.textOnAccent}, {"border", p.border},             {"scrim", p.scrim},
            {"hoverOverlay", p.hoverOverlay}, {"posterRing", p.posterRing},     {"successSoft", p.successSoft},
            {"dangerBorder", p.dangerBorder}, {"drawerEdge", p.drawerEdgeShadow}, {"videoPanel", p.videoPanel},
            {"videoTextSecondary", p.videoTextSecondary}, {"scrollHandle", p.scrollHandle},
            {"captionBackground", p.captionBackground}, {"chartGrey", p.chartGrey}};
}

} // namespace

void TestPalette::tableShape()
{
    QCOMPARE(theme::paletteCount(), 20);
    int light = 0;
    // A set drops duplicates, so its size at the end shows whether two palettes share a key.
    QSet<QString> keys;
    for (int i = 0; i < theme::paletteCount(); ++i) {
        const Palette &p = theme::paletteAt(i);
        keys.insert(p.key);
        // The comparison adds 1 for a light palette and 0 for a dark one.
        light += p.mode == 0;
        // Ten light palettes first, then ten dark ones.
        QCOMPARE(p.mode, i < 10 ? 0 : 1);
        QVERIFY2(p.icon.startsWith(":/icons/") && p.icon.endsWith(".svg"), qPrintable(p.icon));
        // Index to palette and back must give the same number.
        QCOMPARE(theme::paletteIndex(p), i);
        // Compares function addresses: each palette must point at the accent table of its own
        // mode.
        QVERIFY(p.accentFor == (p.mode == 1 ? &theme::darkAccent : &theme::lightAccent));
    }
    QCOMPARE(light, 10);
    QCOMPARE(keys.size(), 20);
}

void TestPalette::derivedRoles()
{
    for (int i = 0; i < theme::paletteCount(); ++i) {
        const Palette &p = theme::paletteAt(i);
        const bool dark = p.isDark();
        // Passed as the message of each check, so a failure names the palette.
        const QByteArray key = p.key.toLatin1();
        QVERIFY2(p.surfaceRaised == p.surface, key);
        QVERIFY2(p.popoverBackground == p.textPrimary, key);
        // Input fields are darker than their surface in dark palettes and take the surface in
        // light ones: midnight uses its background #0B0D10, light its surface #ffffff.
        QVERIFY2(p.inputBackground == (dark ? p.background : p.surface), key);
        QVERIFY2(p.cardGradientEnd == (dark ? p.surfacePressed : p.background), key);
        // Dark palettes take the next stronger border for sections, and likewise for dividers
        // below, where light ones use the plain and the subtle border.
        QVERIFY2(p.sectionBorder == (dark ? p.borderStrong : p.border), key);
        QVERIFY2(p.divider == (dark ? p.border : p.borderSubtle), key);
        QVERIFY2(p.fillHover == p.borderSubtle && p.progressTrack == p.borderSubtle, key);
        QVERIFY2(p.fillPressed == p.border, key);
        QVERIFY2(p.chromeHover == p.surfaceHover && p.chromePressed == p.surfacePressed, key);
        QVERIFY2(p.switchTrackOff == p.borderStrong, key);
        QVERIFY2(p.neutralSolid == p.textSubtle, key);
        QVERIFY2(p.sheenOverlay == p.hoverOverlay, key);
        QVERIFY2(p.dotPattern == p.textPrimary, key);
        // Light palettes tint their shadows with the text colour, so paper casts #32281A where
        // every dark palette casts black.
        QVERIFY2(p.shadowColor == (dark ? QStringLiteral("#000000") : p.textPrimary), key);
        // The ring is borderSubtle with a fixed alpha, written #AARRGGBB.
        const QColor ring = theme::parseColor(p.posterRing);
        const QColor subtle = theme::parseColor(p.borderSubtle);
        // A # and eight digits. A string of seven would have no alpha part.
        QVERIFY2(p.posterRing.size() == 9, key);
        QCOMPARE(ring.alpha(), dark ? 0x1C : 0x20);
        // The mask removes the alpha byte, leaving red, green and blue to compare.
        QCOMPARE(ring.rgb() & 0xFFFFFF, subtle.rgb() & 0xFFFFFF);
    }
    // The digits come out in upper case: light's borderSubtle is written #f1f1f4 and its ring
    // #20F1F1F4. The alpha goes in front, 0x20 for light palettes and 0x1C for dark ones.
    QCOMPARE(theme::findPalette("light")->posterRing, QStringLiteral("#20F1F1F4"));
    QCOMPARE(theme::findPalette("dark")->posterRing, QStringLiteral("#1C2A3441"));
}

void TestPalette::modeRoles()
{
    // Roles shared by one mode: equal across its palettes, "midnight" alone departing where it does.
    const Palette &light = theme::paletteAt(0);
    const Palette &dark = theme::paletteAt(10);
    const Palette &midnight = *theme::findPalette("midnight");
    for (int i = 0; i < theme::paletteCount(); ++i) {
        const Palette &p = theme::paletteAt(i);
        // The first palette of each mode serves as the reference for the others, so a wrong value
        // in it shows up as a failure of its neighbours.
        const Palette &ref = p.isDark() ? dark : light;
        const QByteArray key = p.key.toLatin1();
        QVERIFY2(p.successSoft == ref.successSoft && p.warningBorder == ref.warningBorder
                     && p.dangerText == ref.dangerText && p.infoSoft == ref.infoSoft,
                 key);
        QVERIFY2(p.scrollHandlePressed == ref.scrollHandlePressed, key);
        // Compared with light for dark palettes too: these roles do not depend on the mode.
        QVERIFY2(p.videoPanel == light.videoPanel && p.chartRose == light.chartRose, key);
        // Compares addresses, not contents. This works because paletteAt() and findPalette() refer
        // to the same table rows.
        if (&p != &midnight) {
            QVERIFY2(p.scrim == ref.scrim && p.accentWashAlpha == ref.accentWashAlpha, key);
            // midnight is left out because its cards cast a stronger shadow at rest: 80 against 64
            // for dark, as in shadowColors_data().
            QVERIFY2(p.cardShadowAlpha.rest == ref.cardShadowAlpha.rest, key);
        }
    }
    // The loop proves only that palettes agree with each other. These literals fix the values
    // themselves, including where midnight departs.
    QCOMPARE(light.scrim, QStringLiteral("rgba(0, 0, 0, 0.45)"));
    QCOMPARE(dark.scrim, QStringLiteral("rgba(0, 0, 0, 0.72)"));
    QCOMPARE(midnight.scrim, QStringLiteral("rgba(0, 0, 0, 0.78)"));
    QCOMPARE(light.accentWashAlpha, 0);
    QCOMPARE(dark.accentWashAlpha, 28);
    QCOMPARE(midnight.accentWashAlpha, 32);
    QCOMPARE(midnight.hoverOverlay, QStringLiteral("rgba(255, 255, 255, 0.05)"));
    QCOMPARE(midnight.drawerEdgeShadow, QStringLiteral("#14FFFFFF"));
    QCOMPARE(dark.raisedShadowAlpha, 72);
    QCOMPARE(midnight.raisedShadowAlpha, 84);
    QCOMPARE(light.successSoft, QStringLiteral("#edfcf2"));
    QCOMPARE(dark.successSoft, QStringLiteral("rgba(22, 179, 100, 0.16)"));
}

void TestPalette::distinctRows_data()
{
    // One row per palette of its own values (surfaces, texts, borders).
    QTest::addColumn<QString>("key");
    // The order must match the list built in distinctRows(), as the values are compared by
    // position. The comparison is exact, so the case of the hex digits counts too.
    QTest::addColumn<QStringList>("values"); // background surface surfacePressed chromeActive caption panel
                                             // textPrimary textMuted textInverse borderSubtle border borderStrong
    QTest::newRow("light") << "light"
                           << QStringList{"#FDFEFF", "#ffffff", "#f1f1f4", "#f1f1f4", "#f9f9f9", "#fbfcfc",
                                          "#212636", "#667085", "#ffffff", "#f1f1f4", "#dcdfe4", "#b3b9c6"};
    // In the light rows surfacePressed, chromeActive and borderSubtle are one colour, here
    // #EAE0C9, and textInverse repeats surface.
    QTest::newRow("paper") << "paper"
                           << QStringList{"#F9F4E8", "#FFFDF7", "#EAE0C9", "#EAE0C9", "#F1E9D6", "#F4EDDD",
                                          "#32281A", "#6B5F45", "#FFFDF7", "#EAE0C9", "#D8CBAC", "#B5A684"};
    QTest::newRow("mist") << "mist"
                          << QStringList{"#F0F3F7", "#FCFDFE", "#DCE4EC", "#DCE4EC", "#E5EBF1", "#E9EEF3",
                                         "#243240", "#5A6B7D", "#FCFDFE", "#DCE4EC", "#C3CFDB", "#9CACBC"};
    QTest::newRow("sage") << "sage"
                          << QStringList{"#F1F5EE", "#FCFDFB", "#DCE5D3", "#DCE5D3", "#E6ECE0", "#EAEFE5",
                                         "#25331B", "#586D48", "#FCFDFB", "#DCE5D3", "#C2D1B4", "#9AAE88"};
    QTest::newRow("iris") << "iris"
                          << QStringList{"#F4EFFA", "#FCFAFE", "#E2DBEC", "#E2DBEC", "#EAE5F1", "#EEEAF4",
                                         "#2E2540", "#685881", "#FCFAFE", "#E2DBEC", "#CDC2DE", "#A998C2"};
    QTest::newRow("solarized-light")
        << "solarized-light"
        << QStringList{"#FDF6E3", "#FDF9EE", "#E6DFC8", "#E6DFC8", "#EEE8D5", "#F4ECD2",
                       "#073642", "#657B83", "#FDF9EE", "#E6DFC8", "#CFD0BD", "#AAAFA1"};
    QTest::newRow("latte") << "latte"
                           << QStringList{"#EFF1F5", "#F5F6F9", "#CCD0DA", "#CCD0DA", "#DCE0E8", "#E6E9EF",
                                          "#4C4F69", "#6C6F85", "#F5F6F9", "#CCD0DA", "#BCC0CC", "#A6AAB8"};
    QTest::newRow("dawn") << "dawn"
                          << QStringList{"#FAF4ED", "#FFFAF3", "#E8DDD6", "#E8DDD6", "#F2E9E1", "#F4EDE8",
                                         "#403027", "#7C6354", "#FFFAF3", "#E8DDD6", "#DBC9BE", "#BFA493"};
    QTest::newRow("gruvbox-light")
        << "gruvbox-light"
        << QStringList{"#F9F2CF", "#FBF6DE", "#EBDBB2", "#EBDBB2", "#EFE4B5", "#F2E9BC",
                       "#3C3836", "#928374", "#FBF6DE", "#EBDBB2", "#D5C4A1", "#BDAE93"};
    QTest::newRow("snow") << "snow"
                          << QStringList{"#ECEFF4", "#FAFBFD", "#CFD6E3", "#CFD6E3", "#D8DEE9", "#DDE2EB",
                                         "#2E3440", "#434C5E", "#FAFBFD", "#CFD6E3", "#B4BECF", "#8A96AD"};
    // In the dark rows surfacePressed and chromeActive are two colours, here #373B45 and #353A45,
    // and borderSubtle is a third.
    QTest::newRow("dark") << "dark"
                          << QStringList{"#21252B", "#2F333D", "#373B45", "#353A45", "#202029", "#21232a",
                                         "#DFE3E8", "#C4CDD5", "#161C24", "#2A3441", "#3A4452", "#4B5563"};
    QTest::newRow("midnight") << "midnight"
                              << QStringList{"#0B0D10", "#14171C", "#1E232B", "#1B1F26", "#060708", "#0E1014",
                                             "#E8EBEF", "#B5BDC9", "#060708", "#1A1F27", "#262C36", "#333B47"};
    QTest::newRow("fjord") << "fjord"
                           << QStringList{"#2E3440", "#3B4252", "#4C566A", "#434C5E", "#272C36", "#2A303A",
                                          "#E5E9F0", "#C2CAD6", "#20242C", "#3A4150", "#57637A", "#7B8699"};
    QTest::newRow("mocha") << "mocha"
                           << QStringList{"#2E2620", "#3A3028", "#4D4036", "#443830", "#261F1B", "#2A231E",
                                          "#EFE5D8", "#C9B8A6", "#1C1714", "#3D332B", "#5C4E42", "#82705F"};
    QTest::newRow("abyss") << "abyss"
                           << QStringList{"#122036", "#1A2B47", "#263C5C", "#20334F", "#0D182C", "#0F1B31",
                                          "#E2EAF6", "#AFBDD1", "#081120", "#1E2F4D", "#32496B", "#54688A"};
    QTest::newRow("dracula") << "dracula"
                             << QStringList{"#282A36", "#383B4C", "#4D5066", "#424450", "#21222C", "#252734",
                                            "#F8F8F2", "#C4C8DE", "#191A23", "#313343", "#565869", "#6F7392"};
    QTest::newRow("tokyo-night")
        << "tokyo-night"
        << QStringList{"#1A1B26", "#292E42", "#414868", "#343B54", "#171823", "#191A26",
                       "#C0CAF5", "#A9B1D6", "#131420", "#222536", "#4C5476", "#697099"};
    QTest::newRow("catppuccin")
        << "catppuccin"
        << QStringList{"#1E1E2E", "#313244", "#585B70", "#45475A", "#181825", "#1B1B29",
                       "#CDD6F4", "#BAC2DE", "#11111B", "#28283A", "#6C7086", "#9399B2"};
    QTest::newRow("gruvbox") << "gruvbox"
                             << QStringList{"#282828", "#3C3836", "#5A524C", "#504945", "#252523", "#272725",
                                            "#D5C4A1", "#A89984", "#1D1D1C", "#323230", "#665C54", "#897C6F"};
    QTest::newRow("solarized-dark")
        << "solarized-dark"
        << QStringList{"#002B36", "#073642", "#15505F", "#0E4150", "#00222B", "#002730",
                       "#AEBEBE", "#839496", "#001A21", "#053039", "#2C5A64", "#60757C"};
}

void TestPalette::distinctRows()
{
    QFETCH(QString, key);
    QFETCH(QStringList, values);
    const Palette *p = theme::findPalette(key);
    // An unknown key gives a null pointer; the test stops here before it is read.
    QVERIFY(p);
    const QStringList actual{p->background,        p->surface,         p->surfacePressed, p->chromeActive,
                             p->captionBackground, p->panelBackground, p->textPrimary,    p->textMuted,
                             p->textInverse,       p->borderSubtle,    p->border,         p->borderStrong};
    QCOMPARE(actual, values);
}

void TestPalette::everyRoleParses()
{
    for (int i = 0; i < theme::paletteCount(); ++i) {
        const Palette &p = theme::paletteAt(i);
        // Roles are written as hex or as rgba(), so they go through the project's parser; QColor
        // alone does not read the second form.
        for (const auto &[name, value] : colourRoles(p))
            QVERIFY2(theme::parseColor(value).isValid(), qPrintable(p.key + ' ' + name + ' ' + value));
    }
}

void TestPalette::accentTexts()
{
    // Tints follow from the base: "rgba(R, G, B, A)" with a comma and a blank.
    static const QRegularExpression form(QStringLiteral(R"(^rgba\((\d+), (\d+), (\d+), (0\.\d\d)\)$)"));
    for (int i = 0; i < theme::kAccentCount; ++i) {
        const theme::Accent &light = theme::lightAccent(i);
        const theme::Accent &dark = theme::darkAccent(i);
        // Checks that a text repeats the red, green and blue of its base and carries the given
        // alpha. A failed check leaves only the lambda, so the remaining ones still run.
        const auto check = [&](const QString &text, const QString &base, const char *alpha) {
            const QRegularExpressionMatch m = form.match(text);
            QVERIFY2(m.hasMatch(), qPrintable(text));
            const QColor b(base);
            QCOMPARE(m.captured(1).toInt(), b.red());
            QCOMPARE(m.captured(2).toInt(), b.green());
            QCOMPARE(m.captured(3).toInt(), b.blue());
            // Compared as text, since the two decimals belong to the form: "0.40" is right and
            // "0.4" is not.
            QCOMPARE(m.captured(4), QString::fromLatin1(alpha));
        };
        check(light.tint, light.base, "0.32");
        check(dark.soft, dark.base, "0.16");
        check(dark.softStrong, dark.base, "0.24");
        check(dark.tint, dark.base, "0.40");
        // dark.soft is missing here because it is an rgba() text, checked above, which QColor
        // would not accept. light.soft is plain hex.
        QVERIFY(QColor(light.soft).isValid() && QColor(light.bright).isValid() && QColor(dark.bright).isValid());
        // The swatch takes the dark base whatever palette is current.
        QCOMPARE(theme::accentSwatchColor(i), QColor(dark.base));
        // Also shows that the keys differ: with a duplicate, one of the two would come back with
        // the wrong index.
        QCOMPARE(theme::accentIndexForKey(theme::accentKey(i)), i);
    }
    // Accent 0 worked through: its light base #fa2c07 is 250, 44, 7 and its dark base #F95E3B is
    // 249, 94, 59.
    QCOMPARE(theme::lightAccent(0).tint, QStringLiteral("rgba(250, 44, 7, 0.32)"));
    QCOMPARE(theme::darkAccent(0).soft, QStringLiteral("rgba(249, 94, 59, 0.16)"));
    QCOMPARE(theme::darkAccent(0).softStrong, QStringLiteral("rgba(249, 94, 59, 0.24)"));
    QCOMPARE(theme::darkAccent(0).tint, QStringLiteral("rgba(249, 94, 59, 0.40)"));
    QCOMPARE(theme::lightAccent(3).base, QStringLiteral("#2563EB"));
    QCOMPARE(theme::darkAccent(15).pressed, QStringLiteral("#64748B"));
}

void TestPalette::accentLookups_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("index");
    QTest::newRow("coral") << "coral" << 0;
    QTest::newRow("blue") << "blue" << 3;
    QTest::newRow("slate") << "slate" << 15;
    // Keys are matched with their case, so "Blue" is unknown and falls back to 0 instead of giving
    // 3. A result of 0 therefore means either coral or no match.
    QTest::newRow("capital letter") << "Blue" << 0;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("misspelt") << "bleu" << 0;
}

void TestPalette::accentLookups()
{
    QFETCH(QString, key);
    QFETCH(int, index);
    QCOMPARE(theme::accentIndexForKey(key), index);
    // Out-of-range indexes are coral everywhere.
    for (int bad : {16, -1, 1000}) {
        QCOMPARE(theme::darkAccent(bad).base, QStringLiteral("#F95E3B"));
        QCOMPARE(theme::lightAccent(bad).base, QStringLiteral("#fa2c07"));
        QCOMPARE(theme::accentKey(bad), QStringLiteral("coral"));
        QCOMPARE(theme::accentName(bad), QStringLiteral("Coral"));
        QCOMPARE(theme::accentSwatchColor(bad), QColor("#F95E3B"));
    }
}

void TestPalette::paletteLookups()
{
    // An index out of range falls back to the first palette, while an unknown key below gives
    // null, so callers of findPalette() have to check its result.
    QCOMPARE(theme::paletteAt(20).key, QStringLiteral("light"));
    QCOMPARE(theme::paletteAt(-1).key, QStringLiteral("light"));
    QVERIFY(!theme::findPalette("Dark"));
    QVERIFY(!theme::findPalette(""));
    // Keys and positions must agree: the last of the twenty is 19, and solarized-light is the
    // sixth, at 5.
    QCOMPARE(theme::paletteIndex(*theme::findPalette("solarized-dark")), 19);
    QCOMPARE(theme::paletteAt(5).name, QStringLiteral("Solarized Light"));
}

void TestPalette::parseColor_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("expected"); // invalid: must not parse

    // The expected alpha goes through setAlphaF(), so the fraction is rounded by QColor and not by
    // hand.
    QColor soft(22, 179, 100);
    soft.setAlphaF(0.16f);
    QTest::newRow("rgba with blanks") << "rgba(22, 179, 100, 0.16)" << soft;
    QColor half(1, 2, 3);
    half.setAlphaF(0.5f);
    QTest::newRow("rgba without blanks") << "rgba(1,2,3,0.5)" << half;
    QTest::newRow("rgb, the word ignored") << "rgb(1, 2, 3)" << QColor(1, 2, 3);
    // Read as #AARRGGBB: 0x0A is an alpha of 10 over black. With the alpha last it would be a
    // fully transparent dark red.
    QTest::newRow("alpha first hex") << "#0A000000" << QColor(0, 0, 0, 10);
    QTest::newRow("plain hex") << "#2563EB" << QColor(0x25, 0x63, 0xEB);
    // One bad channel does not reject the text: it counts as 0 and the others are kept.
    QTest::newRow("unreadable part is 0") << "rgba(x, 2, 3, 1)" << QColor(0, 2, 3);
    // 300 becomes 255 and -4 becomes 0. With only three parts the colour is opaque.
    QTest::newRow("channel clamped") << "rgb(300, -4, 3)" << QColor(255, 0, 3);
    // Fewer than three parts cannot make a colour, so the result is invalid instead of being
    // filled up with zeros.
    QTest::newRow("two parts") << "rgba(1,2)" << QColor();
    // Both brackets and three numbers are present, so only the order of the brackets can reject
    // it.
    QTest::newRow("close before open") << ")1,2,3(" << QColor();
    QTest::newRow("no close") << "rgba(1, 2, 3" << QColor();
    QTest::newRow("garbage") << "not a colour" << QColor();
}

void TestPalette::parseColor()
{
    QFETCH(QString, text);
    QFETCH(QColor, expected);
    const QColor c = theme::parseColor(text);
    // Validity is compared first because an invalid QColor still reports black and could pass for
    // a real one.
    QCOMPARE(c.isValid(), expected.isValid());
    if (expected.isValid()) {
        QCOMPARE(c.rgb(), expected.rgb());
        QCOMPARE(c.alpha(), expected.alpha());
    }
}

void TestPalette::shadowColors_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QColor>("rest");
    QTest::addColumn<QColor>("hover");
    QTest::addColumn<int>("raisedAlpha");
    QTest::newRow("midnight") << "midnight" << QColor(0, 0, 0, 80) << QColor(0, 0, 0, 110) << 84;
    // The colour is paper's text colour #32281A; the alphas are its own for rest, hover and
    // raised.
    QTest::newRow("paper") << "paper" << QColor(0x32, 0x28, 0x1A, 30) << QColor(0x32, 0x28, 0x1A, 48) << 56;
    QTest::newRow("dark") << "dark" << QColor(0, 0, 0, 64) << QColor(0, 0, 0, 96) << 72;
}

void TestPalette::shadowColors()
{
    QFETCH(QString, key);
    QFETCH(QColor, rest);
    QFETCH(QColor, hover);
    QFETCH(int, raisedAlpha);
    // The shadow functions take no palette and read the current one, so it has to be set before
    // they are called.
    theme::setCurrentPalette(*theme::findPalette(key));
    QCOMPARE(theme::cardShadowColor(), rest);
    QCOMPARE(theme::cardShadowHoverColor(), hover);
    QCOMPARE(theme::raisedShadowColor().alpha(), raisedAlpha);
    // The alpha is clamped to 0..255: 300 gives 255 and -5 gives 0.
    QCOMPARE(theme::shadowColor(300).alpha(), 255);
    QCOMPARE(theme::shadowColor(0).alpha(), 0);
    QCOMPARE(theme::shadowColor(-5).alpha(), 0);
    // The role goes through the parser: midnight's #14FFFFFF comes out as white with an alpha of
    // 20.
    QCOMPARE(theme::drawerEdgeShadowColor(), theme::parseColor(theme::palette().drawerEdgeShadow));
    // Restores the first palette so that later tests do not inherit this row's choice.
    theme::setCurrentPalette(theme::paletteAt(0));
}

void TestPalette::logoPath()
{
    theme::setCurrentPalette(*theme::findPalette("dracula"));
    // The file name is the opposite of the palette's mode: dark dracula takes the light logo and
    // light sage the dark one.
    QCOMPARE(theme::logoPath(), QStringLiteral(":/logos/logo-light.svg"));
    theme::setCurrentPalette(*theme::findPalette("sage"));
    QCOMPARE(theme::logoPath(), QStringLiteral(":/logos/logo-dark.svg"));
    theme::setCurrentPalette(theme::paletteAt(0));
}

QTEST_GUILESS_MAIN(TestPalette)
#include "tst_palette.moc"
