/*
 * Checks how a text label turns its role into a font and its tone into a style sheet colour, and
 * how it follows theme and accent changes. Colours are compared as whole sheets built by
 * sheetFor(), so the sheet's wording is tested along with them. The counters in
 * theme::styleStats() and the FontChanges filter show how much work a change causes. init()
 * returns to the light theme before each test, since some tests switch to dark.
 */
#include "ovui/kit/text.h"
#include "support/widgettestenv.h"
#include "theme/theme.h"

#include <QApplication>
#include <QSettings>
#include <QTest>

using ovui::Text;

class TestText : public QObject {
    Q_OBJECT

private slots:
    void init();
    void defaults();
    void roleFonts_data();
    void roleFonts();
    void toneColours_data();
    void toneColours();
    void unchangedSettersDoNothing();
    void followsThemeAndAccent();

private:
    orvanto::test::WidgetTestEnv m_env;
};

namespace {

// Has to equal the label's own sheet character for character, spacing and the letter case of the
// colour included, because the tests compare strings.
QString sheetFor(const QString &colour)
{
    return QStringLiteral("QLabel { color: %1; background: transparent; }").arg(colour);
}

// Counts font changes a label receives.
class FontChanges : public QObject {
public:
    int count = 0;
    bool eventFilter(QObject *, QEvent *e) override
    {
        // Adds 1 for a font change and 0 for other events. Returning false passes the event on, so
        // the label still reacts to it.
        count += e->type() == QEvent::FontChange;
        return false;
    }
};

} // namespace

void TestText::init()
{
    m_env.resetSettings();
    QSettings().setValue("ui/theme", "light");
    theme::initialize();
}

void TestText::defaults()
{
    QWidget parent;
    Text t(&parent);
    QCOMPARE(t.text(), QString());
    QCOMPARE(t.role(), Text::Body);
    QCOMPARE(t.tone(), Text::Primary);
    QCOMPARE(t.font().pixelSize(), 13);
    QCOMPARE(t.font().weight(), QFont::Normal);
    QCOMPARE(t.styleSheet(), sheetFor("#212636"));
    QVERIFY(t.testAttribute(Qt::WA_TranslucentBackground));
    Text titled("Hello", Text::Title, &parent);
    QCOMPARE(titled.tone(), Text::Primary);
    QCOMPARE(titled.font().pixelSize(), 18);
}

void TestText::roleFonts_data()
{
    QTest::addColumn<int>("role");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("weight");
    // Pixel size and weight, indexed by the role's number: reordering the Role enum shifts the
    // expected fonts.
    const int table[][3] = {{40, 700}, {32, 700}, {28, 700}, {24, 600}, {20, 600}, {18, 600},
                            {16, 600}, {15, 600}, {14, 600}, {15, 400}, {13, 400}, {12, 400},
                            {13, 600}, {12, 600}, {11, 600}, {11, 400}, {11, 700}};
    for (int role = 0; role < 17; ++role)
        QTest::addRow("role %d", role) << role << table[role][0] << table[role][1];
    // Numbers just outside the table on either side fall back to Body, the 13 px and weight 400
    // entry at index 10.
    QTest::newRow("17 is Body") << 17 << 13 << 400;
    QTest::newRow("-1 is Body") << -1 << 13 << 400;
}

void TestText::roleFonts()
{
    QFETCH(int, role);
    QFETCH(int, size);
    QFETCH(int, weight);
    Text t("x", Text::Role(role));
    QCOMPARE(t.font().pixelSize(), size);
    QCOMPARE(int(t.font().weight()), weight);
    // Overline is the one role with letter spacing; every other row must report none.
    const bool overline = role == Text::Overline;
    QCOMPARE(t.font().letterSpacingType() == QFont::AbsoluteSpacing && t.font().letterSpacing() > 0, overline);
    // QFont keeps the spacing in steps of 1/64 px, so 0.6 may come back as 38/64 = 0.59375. The
    // tolerance is one such step.
    if (overline)
        QVERIFY(qAbs(t.font().letterSpacing() - 0.6) <= 1.0 / 64);
}

void TestText::toneColours_data()
{
    QTest::addColumn<int>("tone");
    QTest::addColumn<QString>("colour"); // in "light" with coral
    QTest::newRow("Primary") << 0 << "#212636";
    QTest::newRow("Secondary") << 1 << "#565e73";
    QTest::newRow("Muted") << 2 << "#667085";
    QTest::newRow("Subtle") << 3 << "#8a94a6";
    QTest::newRow("Disabled") << 4 << "#b3b9c6";
    QTest::newRow("OnAccent is 5") << 5 << "#ffffff";
    QTest::newRow("Inverse is 6") << 6 << "#ffffff";
    QTest::newRow("Accent") << 7 << "#fa2c07";
    QTest::newRow("Danger") << 8 << "#f04438";
    QTest::newRow("Success") << 9 << "#16b364";
    QTest::newRow("Warning") << 10 << "#fb9c0c";
    QTest::newRow("Grey") << 11 << "#9E9E9E";
    // The first number past the last tone, Grey, falls back to Primary.
    QTest::newRow("12 is Primary") << 12 << "#212636";
}

void TestText::toneColours()
{
    QFETCH(int, tone);
    QFETCH(QString, colour);
    Text t("x", Text::Body, Text::Tone(tone));
    QCOMPARE(t.styleSheet(), sheetFor(colour));
    // Inverse and on-accent differ once the palette is dark.
    theme::setThemeKey("dark");
    if (tone == Text::Inverse)
        QCOMPARE(t.styleSheet(), sheetFor("#161C24"));
    if (tone == Text::OnAccent)
        QCOMPARE(t.styleSheet(), sheetFor("#ffffff"));
}

void TestText::unchangedSettersDoNothing()
{
    Text t("x", Text::Body, Text::Muted);
    FontChanges fonts;
    t.installEventFilter(&fonts);
    // The counter covers earlier labels and this one's construction too, so it is compared with a
    // starting value and not with zero.
    const quint64 runs = theme::styleStats().builderRuns;
    t.setTone(Text::Muted);
    QCOMPARE(theme::styleStats().builderRuns, runs);
    t.setRole(Text::Body);
    QCOMPARE(fonts.count, 0);
    t.setRole(Text::Caption);
    // Going from 13 to 11 px must cost one font change; a second event would mean that the font
    // was set twice.
    QCOMPARE(fonts.count, 1);
    QCOMPARE(t.font().pixelSize(), 11);
    t.setTone(Text::Danger);
    QCOMPARE(t.styleSheet(), sheetFor("#f04438"));
}

void TestText::followsThemeAndAccent()
{
    Text muted("m", Text::Body, Text::Muted);
    Text accent("a", Text::Body, Text::Accent);
    const quint64 sheets = theme::styleStats().sheetsSet;
    theme::setThemeKey("dark");
    // Compared without waiting: the theme change has restyled the labels by the time setThemeKey()
    // returns. The accent changes further down are polled for instead.
    QCOMPARE(muted.styleSheet(), sheetFor("#C4CDD5"));
    QCOMPARE(accent.styleSheet(), sheetFor("#F95E3B")); // coral, dark variant
    // One sheet per label for the change, though both signals restyle it.
    QCOMPARE(theme::styleStats().sheetsSet - sheets, 2u);

    theme::setAccentIndex(3);
    QTRY_COMPARE(accent.styleSheet(), sheetFor("#3B82F6"));
    // A new accent must leave the other tones alone.
    QCOMPARE(muted.styleSheet(), sheetFor("#C4CDD5"));
    // Index 0 has to bring back the coral of the dark theme, not the #fa2c07 of the light one.
    theme::setAccentIndex(0);
    QTRY_COMPARE(accent.styleSheet(), sheetFor("#F95E3B"));
}

QTEST_MAIN(TestText)
#include "tst_text.moc"
