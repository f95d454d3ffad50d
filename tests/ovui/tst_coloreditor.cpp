/*
 * Checks the colour editor from its single controls up to the whole. Number fields, hex field, hue
 * bar and saturation square are first tested alone, for what they accept and when they emit. The
 * later tests work on a full editor: an edit in one control changes the colour, colorChanged goes
 * out, and the other controls are brought into line. The rule running through all of it is that
 * only user input emits, while setHue(), setHsv() and loadColor() are silent. Without that,
 * synchronising the controls would set off further signals.
 */
#include "ovui/kit/coloreditor.h"
#include "ovui/kit/coloreditorcontrols.h"
#include "support/widgettestenv.h"
#include "theme/theme.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <cmath>

using ovui::ColorEditor;
using ovui::ColorValueField;
using ovui::HexField;
using ovui::HueSlider;
using ovui::SatBrightPicker;

namespace {

// Types into a field as a user would: replace its text, then Return.
void typeInto(QLineEdit *field, const QString &text)
{
    field->setFocus();
    field->selectAll();
    // Clears the selection explicitly, so the field is emptied even when the new text is empty.
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
}

// A snapshot of what the seven fields display, which may differ from the colour the editor holds,
// for instance after a rejected hex text.
struct Shown {
    int h, s, v, r, g, b;
    QString hex;
};

Shown shown(ColorEditor::Impl *e)
{
    // Filled by position, so the order must match the members of Shown. toInt() gives 0 for an
    // empty field; the hex value stays text, so that letter case and leading zeros are compared
    // too.
    return {e->hueField()->text().toInt(),        e->saturationField()->text().toInt(),
            e->brightnessField()->text().toInt(), e->redField()->text().toInt(),
            e->greenField()->text().toInt(),      e->blueField()->text().toInt(),
            e->hexField()->text()};
}

} // namespace

class TestColorEditor : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void valueField_data();
    void valueField();
    void hexField_data();
    void hexField();
    void hueSliderPicks();
    void squarePicksAndPins();
    void squareImageMatchesTheMarkerMix();
    void ringContrast();
    void geometry();
    void roundTrips_data();
    void roundTrips();
    void squareDragEmitsBeforeFieldsFollow();
    void hexReturnAppliesTwice();
    void loadIsSilentAndOpaque();

private:
    orvanto::test::WidgetTestEnv m_env;
};

void TestColorEditor::initTestCase()
{
    m_env.resetSettings();
    QSettings().setValue("ui/theme", "light");
    theme::initialize();
}

void TestColorEditor::valueField_data()
{
    QTest::addColumn<int>("maximum");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("emitted");
    QTest::newRow("letters skipped") << 360 << "" << "3a0x9" << int(Qt::Key_Return) << "309" << 1;
    QTest::newRow("clamped to the maximum") << 360 << "" << "999" << int(Qt::Key_Return) << "360" << 1;
    // The fourth and fifth digits are refused while typing. Clamping comes on top of that: 123 is
    // below 255 and stays, whereas 999 in the row above becomes 360.
    QTest::newRow("only the first three digits") << 255 << "" << "12345" << int(Qt::Key_Enter) << "123" << 1;
    QTest::newRow("no digits: 0") << 100 << "" << "abc" << int(Qt::Key_Return) << "0" << 1;
    // An empty field counts as 0 when stepping, so Up gives 1.
    QTest::newRow("Up in an empty field") << 360 << "" << "" << int(Qt::Key_Up) << "1" << 1;
    // The signal reports the key press and not a change of value, so it comes even when the number
    // is already at its limit.
    QTest::newRow("Down at 0 stays, still emits") << 360 << "0" << "" << int(Qt::Key_Down) << "0" << 1;
    QTest::newRow("Up at the maximum stays") << 100 << "100" << "" << int(Qt::Key_Up) << "100" << 1;
    QTest::newRow("Down steps") << 255 << "17" << "" << int(Qt::Key_Down) << "16" << 1;
}

void TestColorEditor::valueField()
{
    QFETCH(int, maximum);
    QFETCH(QString, start);
    QFETCH(QString, typed);
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(int, emitted);
    QWidget host;
    auto *f = new ColorValueField(maximum, &host);
    host.show();
    QCOMPARE(f->size(), QSize(60, 28));
    f->setText(start);
    f->setFocus();
    // Created after setText(), so that only the keys count. Typing digits must not emit: a row
    // with five characters still expects a single signal, from the final key.
    QSignalSpy spy(f, &ColorValueField::valueEdited);
    QTest::keyClicks(f, typed);
    QTest::keyClick(f, Qt::Key(key));
    QCOMPARE(f->text(), text);
    QCOMPARE(spy.count(), emitted);
}

void TestColorEditor::hexField_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");
    QTest::newRow("six digits") << "a1B2c3" << "a1B2c3";
    // The hash takes one of the six places while typing, so the 6 no longer fits. The hash is
    // dropped afterwards, which leaves five digits.
    QTest::newRow("a hash leaves room for five") << "#123456" << "12345";
    QTest::newRow("G and space dropped") << "1G 2f3" << "12f3";
    QTest::newRow("nothing hexadecimal") << "xyz" << "";
}

void TestColorEditor::hexField()
{
    QFETCH(QString, typed);
    QFETCH(QString, text);
    QWidget host;
    auto *f = new HexField(&host);
    host.show();
    QCOMPARE(f->placeholderText(), QStringLiteral("RRGGBB"));
    QCOMPARE(f->maxLength(), 6);
    QSignalSpy spy(f, &HexField::valueEdited);
    f->setFocus();
    QTest::keyClicks(f, typed);
    QTest::keyClick(f, Qt::Key_Return);
    QCOMPARE(f->text(), text);
    // The field emits even if nothing is left of the text. Deciding whether the text is a colour
    // is up to the editor.
    QCOMPARE(spy.count(), 1);
}

void TestColorEditor::hueSliderPicks()
{
    HueSlider s;
    s.resize(35, 236);
    s.show();
    const QRect bar = s.barRect();
    // The bar is inset by 8 on all sides: 35 - 16 = 19 wide and 236 - 16 = 220 high.
    QCOMPARE(bar, QRect(8, 8, 19, 220));
    QSignalSpy spy(&s, &HueSlider::changed);

    QTest::mouseMove(&s, QPoint(17, 100)); // no button: nothing
    QCOMPARE(spy.count(), 0);
    // bottom() is the last row inside the bar, 8 + 220 - 1 = 227. It gives (227 - 8) / 220 =
    // 219/220, so the pointer never quite reaches a hue of 1.0.
    QTest::mousePress(&s, Qt::LeftButton, {}, QPoint(17, bar.bottom()));
    QCOMPARE(s.hue(), 219.0 / 220.0);
    QCOMPARE(spy.count(), 1);
    QTest::mouseMove(&s, QPoint(17, bar.bottom() + 40)); // pinned to the last row: no change
    QCOMPARE(spy.count(), 1);
    QTest::mouseMove(&s, QPoint(17, 0)); // above the bar: its top row
    QCOMPARE(s.hue(), 0.0);
    QCOMPARE(spy.count(), 2);
    QTest::mouseRelease(&s, Qt::LeftButton, {}, QPoint(17, 0));
    // Row 118 would mean (118 - 8) / 220 = 0.5, far enough from 0 to show a move that was followed
    // by mistake.
    QTest::mouseMove(&s, QPoint(17, 118)); // released: nothing
    QCOMPARE(s.hue(), 0.0);
    QTest::mouseClick(&s, Qt::RightButton, {}, QPoint(17, 118));
    QCOMPARE(spy.count(), 2);

    s.setHue(0.5); // from the editor: silent
    QCOMPARE(spy.count(), 2);

    // Both ends of the bar are red.
    const QImage g = s.gradient().toImage();
    QCOMPARE(g.size(), QSize(19, 220));
    // The limits are loose because the rows of a gradient need not hit the end colours exactly.
    for (int y : {0, g.height() - 1}) {
        const QColor c = g.pixelColor(9, y);
        QVERIFY2(c.red() > 240 && c.green() < 16 && c.blue() < 16, qPrintable(c.name()));
    }
    const QColor mid = g.pixelColor(9, g.height() / 2); // 180°: cyan
    QVERIFY2(mid.red() < 16 && mid.green() > 240 && mid.blue() > 240, qPrintable(mid.name()));
}

void TestColorEditor::squarePicksAndPins()
{
    SatBrightPicker sq;
    sq.show();
    QCOMPARE(sq.size(), QSize(220, 220));
    QSignalSpy spy(&sq, &SatBrightPicker::changed);
    QTest::mouseMove(&sq, QPoint(100, 100));
    QCOMPARE(spy.count(), 0);
    // Position over side length: 55 / 220 = 0.25 for saturation and 110 / 220 = 0.5 for darkness.
    QTest::mousePress(&sq, Qt::LeftButton, {}, QPoint(55, 110));
    QCOMPARE(sq.saturation(), 0.25);
    QCOMPARE(sq.darkness(), 0.5);
    QCOMPARE(spy.count(), 1);
    // Unlike the hue bar, the square does reach exactly 1.0 when the pointer is dragged past its
    // edge.
    QTest::mouseMove(&sq, QPoint(400, -50)); // beyond the edges: pinned
    QCOMPARE(sq.saturation(), 1.0);
    QCOMPARE(sq.darkness(), 0.0);
    QCOMPARE(spy.count(), 2);
    // The pointer moves but the pinned values do not, and a signal is sent only for new values.
    QTest::mouseMove(&sq, QPoint(500, -80)); // still pinned: no change
    QCOMPARE(spy.count(), 2);
    QTest::mouseRelease(&sq, Qt::LeftButton, {}, QPoint(500, -80));

    sq.setHsv(360, 255, 0); // silent; 360 is red again
    QCOMPARE(spy.count(), 2);
    QCOMPARE(sq.hueColor().rgb(), QColor(255, 0, 0).rgb());
    // Darkness runs against the HSV value: value 0 is darkness 1.0, value 255 is darkness 0.0.
    QCOMPARE(sq.darkness(), 1.0);
    // Saturation and value only move the marker. The image depends on the hue alone: white at top
    // left, the pure hue at top right, black along the bottom.
    sq.setHsv(120, 0, 255);
    const QImage img = sq.image();
    QCOMPARE(img.pixelColor(0, 0), QColor(Qt::white));
    QCOMPARE(img.pixelColor(219, 0), QColor(0, 255, 0));
    QCOMPARE(img.pixelColor(0, 219), QColor(Qt::black));
    QCOMPARE(img.pixelColor(219, 219), QColor(Qt::black));
}

// The square is written in bulk; every pixel must still be the colour the
// ring reports when it stands there.
void TestColorEditor::squareImageMatchesTheMarkerMix()
{
    SatBrightPicker sq;
    auto mixc = [](int a, int b, double t) { return int(std::lround(a + (b - a) * t)); };
    for (int hue : {0, 37, 120, 199, 300, 359}) {
        sq.setHsv(hue, 255, 255);
        const QImage img = sq.image();
        int mismatches = 0;
        for (int y = 0; y < 220; ++y) {
            for (int x = 0; x < 220; ++x) {
                const QColor top = QColor::fromHsv(hue, 255, 255);
                // Divides by 219 and not 220, so that the last column and row reach 1.0 and show
                // the full hue and full black.
                const double t = x / 219.0, u = y / 219.0;
                // Mixes from white to the hue first and then towards black, rounding after each
                // step. Doing both in one step could round differently and miss by one.
                const QColor want(mixc(mixc(255, top.red(), t), 0, u), mixc(mixc(255, top.green(), t), 0, u),
                                  mixc(mixc(255, top.blue(), t), 0, u));
                if (img.pixel(x, y) != want.rgb())
                    ++mismatches;
            }
        }
        // Counting first means that a failure reports how many of the 48400 pixels differ.
        QCOMPARE(mismatches, 0);
    }
}

void TestColorEditor::ringContrast()
{
    SatBrightPicker sq;
    sq.setHsv(60, 0, 255); // white corner
    QCOMPARE(sq.ringColor(), QColor(Qt::black));
    QCOMPARE(sq.markerPosition(), QPoint(0, 0));
    sq.setHsv(60, 255, 40); // dark yellow
    QCOMPARE(sq.ringColor(), QColor(Qt::white));
    // Same hue as before but with full value: the ring has to turn black to stay visible on a
    // light colour.
    sq.setHsv(60, 255, 255); // bright yellow
    QCOMPARE(sq.ringColor(), QColor(Qt::black));
    // The value is 255 here as well, yet the ring must be white. The choice therefore follows how
    // bright the colour looks and not its HSV value.
    sq.setHsv(240, 255, 255); // bright blue is dark
    QCOMPARE(sq.ringColor(), QColor(Qt::white));
    // Full saturation lands on the last pixel, 219, and not on 220, which would be outside the
    // square.
    QCOMPARE(sq.markerPosition(), QPoint(219, 0));
}

void TestColorEditor::geometry()
{
    ColorEditor editor;
    QCOMPARE(editor.size(), QSize(339, 268));
    ColorEditor::Impl *e = editor.impl();
    editor.show();
    QCOMPARE(e->square()->geometry(), QRect(10, 10, 220, 220));
    QCOMPARE(e->hueBar()->geometry(), QRect(232, 2, 35, 236));
    // The slider sits at y = 2 and its bar starts 8 lower, which gives 10, the top of the square.
    // Moving either one alone breaks the alignment.
    QCOMPARE(e->hueBar()->barRect().translated(e->hueBar()->pos()).top(), e->square()->y()); // lined up
    QCOMPARE(e->swatchRect(), QRect(268, 10, 60, 34));
    QCOMPARE(e->hueField()->geometry(), QRect(268, 56, 60, 28));
    QCOMPARE(e->blueField()->geometry(), QRect(268, 209, 60, 28));
    QCOMPARE(e->hexField()->geometry(), QRect(10, 240, 220, 28));
}

void TestColorEditor::roundTrips_data()
{
    // How the edit is made, what is entered, then what every field shows.
    QTest::addColumn<QString>("via");
    // Used by the rgb and hsv rows, while hex rows leave it empty and use hexIn.
    QTest::addColumn<QList<int>>("in");
    QTest::addColumn<QString>("hexIn");
    QTest::addColumn<QList<int>>("hsv");
    QTest::addColumn<QList<int>>("rgb");
    QTest::addColumn<QString>("hex");
    // Counts colorChanged: 2 for an accepted hex text, 1 for numbers, 0 for a rejected text.
    QTest::addColumn<int>("emitted");
    QTest::newRow("hex orange") << "hex" << QList<int>{} << "ff8000" << QList<int>{30, 100, 100}
                                << QList<int>{255, 128, 0} << "FF8000" << 2;
    QTest::newRow("hex with spaces around") << "hex" << QList<int>{} << "00ff00" << QList<int>{120, 100, 100}
                                            << QList<int>{0, 255, 0} << "00FF00" << 2;
    // Worked through: the largest channel is 102, which is 40% of 255. Saturation is (102 - 51) /
    // 102 = 50%, and the hue is 60 * (4 + (51 - 85) / 51) = 200.
    QTest::newRow("rgb slate") << "rgb" << QList<int>{51, 85, 102} << "" << QList<int>{200, 50, 40}
                               << QList<int>{51, 85, 102} << "335566" << 1;
    QTest::newRow("hsv slate") << "hsv" << QList<int>{200, 50, 40} << "" << QList<int>{200, 50, 40}
                               << QList<int>{51, 85, 102} << "335566" << 1;
    QTest::newRow("rgb grey shows hue 0") << "rgb" << QList<int>{128, 128, 128} << "" << QList<int>{0, 0, 50}
                                          << QList<int>{128, 128, 128} << "808080" << 1;
    // Grey has no hue of its own, so recomputing the fields from RGB would turn 120 into 0. The
    // typed hue has to be kept. Half value is 127.5, rounded to 128.
    QTest::newRow("hsv grey keeps its hue") << "hsv" << QList<int>{120, 0, 50} << "" << QList<int>{120, 0, 50}
                                            << QList<int>{128, 128, 128} << "808080" << 1;
    QTest::newRow("hue 360 is 0") << "hsv" << QList<int>{360, 100, 100} << "" << QList<int>{0, 100, 100}
                                  << QList<int>{255, 0, 0} << "FF0000" << 1;
    // The same holds for black: the typed hue and saturation stay in the fields although RGB is
    // all 0.
    QTest::newRow("hsv black") << "hsv" << QList<int>{300, 100, 0} << "" << QList<int>{300, 100, 0}
                               << QList<int>{0, 0, 0} << "000000" << 1;
    QTest::newRow("rgb clamps 999") << "rgb" << QList<int>{999, 0, 0} << "" << QList<int>{0, 100, 100}
                                    << QList<int>{255, 0, 0} << "FF0000" << 1;
    // Rejected hex texts change nothing (the field keeps its own clean-up).
    QTest::newRow("hex of five digits") << "hex" << QList<int>{} << "12345" << QList<int>{0, 0, 100}
                                        << QList<int>{255, 255, 255} << "12345" << 0;
    QTest::newRow("hex not a colour") << "hex" << QList<int>{} << "zz" << QList<int>{0, 0, 100}
                                      << QList<int>{255, 255, 255} << "" << 0;
}

void TestColorEditor::roundTrips()
{
    QFETCH(QString, via);
    QFETCH(QList<int>, in);
    QFETCH(QString, hexIn);
    QFETCH(QList<int>, hsv);
    QFETCH(QList<int>, rgb);
    QFETCH(QString, hex);
    QFETCH(int, emitted);
    ColorEditor editor;
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    // White is the starting colour that the rejected rows expect to find unchanged: 0, 0, 100.
    editor.loadColor(Qt::white);
    ColorEditor::Impl *e = editor.impl();
    QSignalSpy spy(&editor, &ColorEditor::colorChanged);
    if (via == "hex") {
        typeInto(e->hexField(), hexIn); // Return: applied for returnPressed and for editingFinished
    } else {
        ColorValueField *const fields[2][3] = {{e->hueField(), e->saturationField(), e->brightnessField()},
                                               {e->redField(), e->greenField(), e->blueField()}};
        ColorValueField *const *row = fields[via == "rgb" ? 1 : 0];
        // setText() does not apply anything. All three numbers take effect together when Return is
        // pressed in the last field, which is why a single signal is expected.
        row[0]->setText(QString::number(in[0]));
        row[1]->setText(QString::number(in[1]));
        typeInto(row[2], QString::number(in[2]));
    }
    const Shown s = shown(e);
    QCOMPARE((QList<int>{s.h, s.s, s.v}), hsv);
    QCOMPARE((QList<int>{s.r, s.g, s.b}), rgb);
    QCOMPARE(s.hex, hex);
    QCOMPARE(spy.count(), emitted);
    const QColor expected(rgb[0], rgb[1], rgb[2]);
    QCOMPARE(editor.color().rgb(), expected.rgb());
    for (const QList<QVariant> &args : spy)
        QCOMPARE(args.at(0).value<QColor>().rgba(), expected.rgba()); // opaque
    // The pickers follow: the square's values and the hue bar's marker.
    if (emitted) {
        if (expected.value() > 0) // black has no saturation of its own
            QVERIFY(std::abs(e->square()->saturation() * 255 - expected.hsvSaturation()) < 1.01);
        // Field values are whole percentages and channels whole numbers, so one step out of 255 is
        // allowed, plus a little for floating point.
        QVERIFY(std::abs((1 - e->square()->darkness()) * 255 - expected.value()) < 1.01);
        if (via == "hsv" && in[0] == 360)
            QCOMPARE(e->hueBar()->hue(), 1.0); // the marker at the bottom: both ends are red
        else if (hsv[1] > 0 && hsv[2] > 0)
            QVERIFY(std::abs(e->hueBar()->hue() * 360 - hsv[0]) < 1.0);
    }

    // Loading the shown colour back gives the same fields: a stable round trip.
    if (emitted && via != "hsv") {
        // Rows entered as hsv are left out, because RGB cannot carry everything they show: the
        // black made from 300, 100, 0 holds neither hue nor saturation.
        editor.loadColor(expected);
        const Shown again = shown(e);
        QCOMPARE((QList<int>{again.h, again.s, again.v, again.r, again.g, again.b}),
                 (QList<int>{s.h, s.s, s.v, s.r, s.g, s.b}));
        QCOMPARE(again.hex, s.hex);
    }
}

void TestColorEditor::squareDragEmitsBeforeFieldsFollow()
{
    ColorEditor editor;
    editor.show();
    editor.loadColor(QColor(255, 0, 0));
    ColorEditor::Impl *e = editor.impl();
    // Holds the green field's text as it was at the moment of each colorChanged.
    QStringList redTextsAtSignal;
    int squareSignals = 0;
    connect(e->square(), &SatBrightPicker::changed, this, [&] { ++squareSignals; });
    connect(&editor, &ColorEditor::colorChanged, this,
            [&](const QColor &) { redTextsAtSignal << e->greenField()->text(); });
    // Saturation 110 / 220 = 0.5 at full value brings green to 127. The first signal must still
    // see the 0 of the loaded red, the second one this 127.
    QTest::mousePress(e->square(), Qt::LeftButton, {}, QPoint(110, 0));
    QTest::mouseMove(e->square(), QPoint(220, 110));
    // Released where the last move ended, so it adds no third signal.
    QTest::mouseRelease(e->square(), Qt::LeftButton, {}, QPoint(220, 110));
    QCOMPARE(redTextsAtSignal.size(), 2);
    QCOMPARE(squareSignals, 2); // only the pointer, never the synchronisation
    // Before the fields showed the new numbers: each signal saw the previous green.
    QCOMPARE(redTextsAtSignal, (QStringList{"0", "127"}));
    QCOMPARE(shown(e).g, 0);
    QCOMPARE(shown(e).v, 50);
    // Full saturation at half value: 255 * 0.5 = 127.5, rounded to 128.
    QCOMPARE(editor.color().rgb(), QColor(128, 0, 0).rgb());
}

// Pins the double signal for one Return in the hex field, so listeners have to cope with receiving
// the same colour twice.
void TestColorEditor::hexReturnAppliesTwice()
{
    ColorEditor editor;
    editor.show();
    editor.loadColor(Qt::white);
    QSignalSpy spy(&editor, &ColorEditor::colorChanged);
    typeInto(editor.impl()->hexField(), "102030");
    QCOMPARE(spy.count(), 2); // returnPressed, then editingFinished
    QCOMPARE(spy.at(1).at(0).value<QColor>().rgb(), QColor(0x10, 0x20, 0x30).rgb());
}

void TestColorEditor::loadIsSilentAndOpaque()
{
    ColorEditor editor;
    // Connected before any load, since the silence of loadColor() is what is being tested.
    QSignalSpy spy(&editor, &ColorEditor::colorChanged);
    // The alpha of 40 must be dropped. The hex field then shows 10, 20, 30 as 0A, 14, 1E, with the
    // leading zero kept.
    editor.loadColor(QColor(10, 20, 30, 40));
    QCOMPARE(editor.color(), QColor(10, 20, 30));
    QCOMPARE(editor.impl()->hexField()->text(), QStringLiteral("0A141E"));
    // An invalid colour is replaced by white.
    editor.loadColor(QColor());
    QCOMPARE(editor.color(), QColor(Qt::white));
    QCOMPARE(spy.count(), 0);
    editor.show();
    editor.impl()->redField()->setFocus();
    // One step down from white's 255. It also proves that the spy does catch edits, so the count
    // of 0 above means something.
    QTest::keyClick(editor.impl()->redField(), Qt::Key_Down);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).value<QColor>(), QColor(254, 255, 255));
    QCOMPARE(spy.at(0).at(0).value<QColor>().alpha(), 255);
}

QTEST_MAIN(TestColorEditor)
#include "tst_coloreditor.moc"
