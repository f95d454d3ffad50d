/*
 * Checks the grid of accent swatches against the theme: its order and geometry, what a click
 * reports, and how it repaints when accent or palette changes. A click updates the picker's own
 * value and emits a signal but leaves the theme's accent alone, while an accent change made in the
 * theme reaches the picker without a signal. Theme state is shared by the whole process, so tests
 * that change the accent or theme key put it back before they end.
 */
#include "ovui/kit/colorschemepicker.h"
#include "support/widgettestenv.h"
#include "theme/palette.h"
#include "theme/theme.h"

#include <QSet>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

using ovui::ColorSchemePicker;

class TestColorSchemePicker : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void gridInHueOrder();
    void clicksReport_data();
    void clicksReport();
    void followsAccentChangedElsewhere();
    void setValueIsSilent();
    void tilesFollowThePaletteDotsDoNot();

private:
    orvanto::test::WidgetTestEnv m_env;
};

void TestColorSchemePicker::initTestCase()
{
    m_env.resetSettings();
    QSettings().setValue("ui/theme", "light");
    theme::initialize();
}

void TestColorSchemePicker::gridInHueOrder()
{
    ColorSchemePicker picker;
    picker.show();
    QCOMPARE(picker.swatches().size(), 16);
    QSet<int> seen;
    // Accent index for each grid position: position 9 holds accent 11, position 14 holds accent 1.
    const int expected[] = {0, 6, 7, 8, 9, 4, 5, 3, 12, 11, 10, 2, 13, 14, 1, 15};
    for (int pos = 0; pos < 16; ++pos) {
        ColorSchemePicker::Swatch *s = picker.swatches().at(pos);
        QCOMPARE(s->index(), expected[pos]);
        QCOMPARE(ColorSchemePicker::accentAtPosition(pos), expected[pos]);
        QCOMPARE(s->size(), QSize(48, 48));
        QCOMPARE(s->toolTip(), theme::accentName(s->index()));
        QCOMPARE(s->cursor().shape(), Qt::PointingHandCursor);
        // Two rows of eight, 8 px apart.
        QCOMPARE(s->pos(), QPoint((pos % 8) * 56, (pos / 8) * 56));
        seen.insert(s->index());
    }
    // Sixteen distinct indexes over sixteen tiles means no accent is repeated or left out.
    QCOMPARE(seen.size(), 16);
    // Positions just past either end of the grid give -1.
    QCOMPARE(ColorSchemePicker::accentAtPosition(16), -1);
    QCOMPARE(ColorSchemePicker::accentAtPosition(-1), -1);
    QCOMPARE(picker.swatches().at(0)->toolTip(), QStringLiteral("Coral"));
    QCOMPARE(picker.swatches().at(14)->toolTip(), QStringLiteral("Saffron"));
}

void TestColorSchemePicker::clicksReport_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<int>("emitted");
    QTest::newRow("another swatch") << 7 << Qt::LeftButton << 1;
    // Position -1 stands for whichever swatch is selected at the start. Clicking it again still
    // emits, although the value stays the same.
    QTest::newRow("the selected one again") << -1 << Qt::LeftButton << 1;
    QTest::newRow("right button") << 7 << Qt::RightButton << 0;
}

void TestColorSchemePicker::clicksReport()
{
    QFETCH(int, position);
    QFETCH(Qt::MouseButton, button);
    QFETCH(int, emitted);
    ColorSchemePicker picker;
    picker.show();
    const int before = picker.value();
    ColorSchemePicker::Swatch *s = nullptr;
    for (ColorSchemePicker::Swatch *w : picker.swatches()) {
        // A negative position matches by accent index, any other by place in the grid.
        if ((position < 0 && w->index() == before) || (position >= 0 && w == picker.swatches().at(position)))
            s = w;
    }
    QVERIFY(s);
    QSignalSpy spy(&picker, &ColorSchemePicker::valueChanged);
    QTest::mouseClick(s, button);
    QCOMPARE(spy.count(), emitted);
    if (emitted) {
        QCOMPARE(spy.at(0).at(0).toInt(), s->index());
        QCOMPARE(picker.value(), s->index());
        QVERIFY(s->isSelected());
    } else {
        QCOMPARE(picker.value(), before);
    }
    int selected = 0;
    for (ColorSchemePicker::Swatch *w : picker.swatches())
        selected += w->isSelected() ? 1 : 0;
    // Selection is exclusive: the old swatch must lose its mark when another gains it.
    QCOMPARE(selected, 1);
    QCOMPARE(theme::accentIndex(), before); // reporting only: nothing applied
}

void TestColorSchemePicker::followsAccentChangedElsewhere()
{
    theme::setAccentIndex(0);
    // The accent colour may settle later than the index, so it is awaited before the picker is
    // built.
    QTRY_COMPARE(theme::accentColor(), theme::parseColor(theme::accent().base));
    ColorSchemePicker picker;
    picker.show();
    QCOMPARE(picker.value(), 0);
    QSignalSpy spy(&picker, &ColorSchemePicker::valueChanged);
    // Changed through the theme, not the picker, so the value must follow while valueChanged stays
    // silent.
    theme::setAccentIndex(11); // another screen changes the accent
    QTRY_COMPARE(picker.value(), 11);
    QCOMPARE(spy.count(), 0);
    for (ColorSchemePicker::Swatch *w : picker.swatches())
        QCOMPARE(w->isSelected(), w->index() == 11);
    // The frame takes the new accent's colour.
    ColorSchemePicker::Swatch *cyan = picker.swatches().at(9);
    QCOMPARE(cyan->index(), 11);
    const QImage img = cyan->grab().toImage();
    // Column 24 of row 1 is the middle of the tile's top edge, where the selection frame is drawn.
    // Hue is compared with a tolerance of 8 degrees, because a smoothed edge pixel need not match
    // the accent exactly.
    const QColor frame = img.pixelColor(24, 1);
    const QColor accent = theme::parseColor(theme::accent().base);
    QVERIFY2(std::abs(frame.hue() - accent.hue()) <= 8, qPrintable(frame.name() + " vs " + accent.name()));
    // Restores the accent for the tests that follow.
    theme::setAccentIndex(0);
    QTRY_COMPARE(picker.value(), 0);
}

void TestColorSchemePicker::setValueIsSilent()
{
    ColorSchemePicker picker;
    QSignalSpy spy(&picker, &ColorSchemePicker::valueChanged);
    // Covers both cases: setting the value it already has, then a new one.
    picker.setValue(picker.value());
    picker.setValue(4);
    QCOMPARE(picker.value(), 4);
    QCOMPARE(spy.count(), 0);
    for (ColorSchemePicker::Swatch *w : picker.swatches())
        QCOMPARE(w->isSelected(), w->index() == 4);
}

void TestColorSchemePicker::tilesFollowThePaletteDotsDoNot()
{
    ColorSchemePicker picker;
    // No accent has index -1, so no tile carries a frame that could disturb the sampled pixels.
    picker.setValue(-1); // nothing framed: plain tiles
    picker.show();
    ColorSchemePicker::Swatch *s = picker.swatches().at(3);
    // Samples two points of the 48 px tile at mid height: x = 6 falls on the background beside the
    // dot, x = 24 on the dot itself.
    auto shot = [s] {
        const QImage img = s->grab().toImage();
        return std::pair(img.pixelColor(6, 24).rgb(), img.pixelColor(24, 24).rgb());
    };
    theme::setThemeKey("light");
    const auto light = shot();
    QCOMPARE(light.first, theme::parseColor(theme::palette().surfacePressed).rgb());
    theme::setThemeKey("dark");
    const auto dark = shot();
    QCOMPARE(dark.first, theme::parseColor(theme::palette().surfacePressed).rgb());
    // Makes sure the two palettes really differ here; equal colours would let a tile that never
    // repaints pass.
    QVERIFY(dark.first != light.first);
    QCOMPARE(dark.second, light.second);
    QCOMPARE(dark.second, theme::accentSwatchColor(s->index()).rgb());

    // Enter and leave are sent by hand, so the hover state does not depend on where the real
    // pointer is.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(s, &enter);
    QVERIFY(s->isHovered());
    QCOMPARE(s->grab().toImage().pixelColor(6, 24).rgb(), theme::parseColor(theme::palette().fillPressed).rgb());
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(s, &leave);
    QVERIFY(!s->isHovered());
    theme::setThemeKey("light");
}

QTEST_MAIN(TestColorSchemePicker)
#include "tst_colorschemepicker.moc"
