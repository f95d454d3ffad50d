/*
 * Checks the surfaces and small parts that pages are built from: cards, titled sections, dividers,
 * empty states and the attention beacon. Most tests go through a table that includes odd input,
 * such as an unknown tone or a negative size, and pin the fallback for it. Colours are compared
 * with the palette in force at that moment. Tests that switch the global theme to dark set it back
 * to light, since the others start from there.
 */
#include "ovui/kit/card.h"
#include "ovui/kit/emptystate.h"
#include "ovui/kit/text.h"
#include "support/widgettestenv.h"
#include "theme/icons.h"
#include "theme/theme.h"

#include <QFrame>
#include <QLabel>
#include <QSettings>
#include <QTest>

class TestCards : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cardSelector_data();
    void cardSelector();
    void sectionTitleAndIcon();
    void divider_data();
    void divider();
    void dividerFollowsPalette();
    void emptyState_data();
    void emptyState();
    void emptyStateOverVideoStaysGrey();
    void beaconSizes_data();
    void beaconSizes();

private:
    orvanto::test::WidgetTestEnv m_env;
};

void TestCards::initTestCase()
{
    m_env.resetSettings();
    QSettings().setValue("ui/theme", "light");
    theme::initialize();
}

void TestCards::cardSelector_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("selector");
    QTest::newRow("named") << "PlanCard" << "QFrame#PlanCard {";
    QTest::newRow("empty name") << "" << "QFrame {";
    // A null and an empty QString must behave alike, so both get a row.
    QTest::newRow("null name") << QString() << "QFrame {";
}

void TestCards::cardSelector()
{
    QFETCH(QString, name);
    QFETCH(QString, selector);
    QWidget parent;
    // The two colours are passed as functions and not as values, which lets a card ask for them
    // again under another palette.
    QFrame *card = ovui::makeCard(&parent, name, &theme::raisedSurfaceColor, 10, &theme::borderColor);
    QCOMPARE(card->parentWidget(), &parent);
    QCOMPARE(card->objectName(), name.isEmpty() ? QString() : name);
    // With a name the rule applies to this card alone. The bare QFrame selector also matches
    // frames inside the card, labels included, since QLabel derives from QFrame.
    QVERIFY(card->styleSheet().startsWith(selector));
    QVERIFY(card->styleSheet().contains("border-radius: 10px"));
}

void TestCards::sectionTitleAndIcon()
{
    ovui::Section plain("Playback", "");
    plain.show();
    QVERIFY(!plain.iconLabel()->isVisible());
    plain.setTitle("Audio Tracks");
    // title() returns the text as it was set. Only the label shows it in capitals, so callers can
    // compare titles without caring about case.
    QCOMPARE(plain.title(), QStringLiteral("Audio Tracks"));
    QCOMPARE(plain.titleLabel()->text(), QStringLiteral("AUDIO TRACKS"));
    QVERIFY(plain.titleLabel()->styleSheet().contains(theme::rgba(theme::palette().textMuted, 0.86)));
    ovui::Section withIcon("Network", ":/icons/globe.svg");
    withIcon.show();
    QVERIFY(withIcon.iconLabel()->isVisible());
    QCOMPARE(withIcon.card()->objectName(), QStringLiteral("SectionCard"));
}

void TestCards::divider_data()
{
    QTest::addColumn<int>("tone");
    QTest::addColumn<QString>("role");
    QTest::newRow("default") << 0 << "divider";
    QTest::newRow("strong") << 1 << "border";
    QTest::newRow("subtle") << 2 << "borderSubtle";
    // Tone 3 names no tone and must fall back to the default colour.
    QTest::newRow("unknown: default") << 3 << "divider";
}

void TestCards::divider()
{
    QFETCH(int, tone);
    QFETCH(QString, role);
    const theme::Palette &p = theme::palette();
    const QString colour = role == "border" ? p.border : role == "borderSubtle" ? p.borderSubtle : p.divider;
    QCOMPARE(ovui::Divider::colorFor(tone), theme::parseColor(colour));
    ovui::Divider line;
    line.resize(200, 1);
    line.setInset(16);
    // The inset is taken off both ends: 200 - 2 * 16 = 168.
    QCOMPARE(line.lineRect(), QRect(16, 0, 168, 1));
    ovui::Divider vertical(ovui::Divider::Vertical, nullptr);
    QCOMPARE(vertical.maximumWidth(), 1);
}

void TestCards::dividerFollowsPalette()
{
    ovui::Divider line;
    line.resize(40, 1);
    line.setTone(ovui::Divider::Strong);
    // Samples the middle of the 40 pixel line, well away from its ends.
    const QColor before = line.grab().toImage().pixelColor(20, 0);
    theme::setThemeKey("dark");
    const QColor after = line.grab().toImage().pixelColor(20, 0);
    // The line was given its tone before the theme changed, so it must look the colour up again
    // when painting. rgb() leaves alpha out of the comparison.
    QCOMPARE(after.rgb(), theme::parseColor(theme::palette().border).rgb());
    QVERIFY(before != after);
    theme::setThemeKey("light");
}

void TestCards::emptyState_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("icon");
    QTest::addColumn<int>("titlePx");
    QTest::addColumn<int>("messagePx");
    QTest::newRow("small") << 0 << 48 << 15 << 13;
    QTest::newRow("large") << 2 << 64 << 20 << 15;
    // A kind outside the enum must get the medium numbers: icon 56, title 18, message 13.
    QTest::newRow("kind 7 as medium") << 7 << 56 << 18 << 13;
}

void TestCards::emptyState()
{
    QFETCH(int, kind);
    QFETCH(int, icon);
    QFETCH(int, titlePx);
    QFETCH(int, messagePx);
    ovui::EmptyState state(":/icons/heart.svg", "No favourites", "Mark a channel with the heart.",
                           ovui::EmptyState::Kind(kind));
    QCOMPARE(state.iconLabel()->size(), QSize(icon, icon));
    QCOMPARE(state.titleLabel()->font().pixelSize(), titlePx);
    QCOMPARE(state.messageLabel()->font().pixelSize(), messagePx);
    ovui::EmptyState bare(":/icons/heart.svg", "Nothing here");
    // Without a message no label is made, so messageLabel() can be null and callers have to check
    // it.
    QVERIFY(!bare.messageLabel());
    // Setting a message later does not create the label either, which leaves the title as the only
    // text child.
    bare.setMessage("ignored");
    QVERIFY(bare.findChildren<ovui::Text *>().size() == 1);
}

void TestCards::emptyStateOverVideoStaysGrey()
{
    ovui::EmptyState state(":/icons/layout-grid.svg", "No streams", "Add one", ovui::EmptyState::Medium);
    // Called before the theme changes, to show that the overlay tone outlasts a palette switch.
    state.useOverlayTone();
    theme::setThemeKey("dark");
    const QImage icon = state.iconLabel()->pixmap().toImage();
    // The expected icon uses the palette's grey at the medium size of 56, read after the switch to
    // dark.
    QCOMPARE(icon, gfx::tintedSvgPixmap(":/icons/layout-grid.svg", theme::parseColor(theme::palette().grey),
                                        QSize(56, 56)).toImage());
    QCOMPARE(state.titleLabel()->tone(), ovui::Text::Grey);
    theme::setThemeKey("light");
}

void TestCards::beaconSizes_data()
{
    QTest::addColumn<int>("dot");
    QTest::addColumn<int>("halo");
    QTest::addColumn<int>("side");
    // The side is the dot plus a halo on both sides: 52 + 2 * 29 = 110, and 20 + 2 * 11 = 42 in
    // the next row.
    QTest::newRow("default") << 52 << 29 << 110;
    QTest::newRow("20") << 20 << 11 << 42;
    QTest::newRow("0") << 0 << 0 << 0;
    // A negative size counts as 0, so no negative widget size can result.
    QTest::newRow("negative") << -5 << 0 << 0;
}

void TestCards::beaconSizes()
{
    QFETCH(int, dot);
    QFETCH(int, halo);
    QFETCH(int, side);
    ovui::AttentionBeacon beacon;
    // The default row skips the setter, so it tests what the constructor sets up.
    if (dot != 52)
        beacon.setDotSize(dot);
    QCOMPARE(beacon.halo(), halo);
    QCOMPARE(beacon.size(), QSize(side, side));
}

QTEST_MAIN(TestCards)
#include "tst_cards.moc"
