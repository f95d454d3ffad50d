/*
 * Drives the colour field and its popup editor with synthetic mouse and key events. A left click
 * on the swatch opens a top-level popup, edits made in it go straight back to the field, and
 * closing it destroys it. Tests find the popup by scanning the application's top-level widgets and
 * hold it in a guarded pointer, so its deletion can be observed. Popups outlive the click that
 * opened them, so cleanup() has to remove them before the next test looks for one.
 */
#include "ovui/kit/coloreditor.h"
#include "ovui/kit/coloreditorcontrols.h"
#include "ovui/kit/colorpickerfield.h"
#include "support/widgettestenv.h"
#include "theme/theme.h"

#include <QApplication>
#include <QPointer>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

using ovui::ColorPickerField;
using ovui::ColorPickerPopup;

namespace {

// Hidden popups are skipped, so one that is closed but not yet deleted does not count as open. The
// result is null when none is visible.
QPointer<ColorPickerPopup> openPopup()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *p = qobject_cast<ColorPickerPopup *>(w); p && p->isVisible())
            return p;
    }
    return nullptr;
}

// A frameless window holding one field with its swatch at a global point.
struct Host {
    QWidget window;
    ColorPickerField *field = nullptr;
    explicit Host(QPoint at)
    {
        window.setWindowFlag(Qt::FramelessWindowHint);
        field = new ColorPickerField(&window);
        field->move(0, 0);
        // The window is exactly as large as the field and has no frame, so the point passed in is
        // also the swatch's global top-left.
        window.setGeometry(QRect(at, QSize(36, 36)));
        window.show();
    }
};

} // namespace

// On a real X server: screen edges, popups and their closing behave as on a desktop.
class TestColorPicker : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void fieldBasics();
    void placement_data();
    void placement();
    void editsApplyAtOnce();
    void closesOnOutsideClickAndEscape_data();
    void closesOnOutsideClickAndEscape();
    void disabledFieldOpensNothing();

private:
    // Constructed with the test object, after QTEST_MAIN has created the application and before
    // initTestCase() runs.
    orvanto::test::WidgetTestEnv m_env;
};

void TestColorPicker::initTestCase()
{
    m_env.resetSettings();
    // Written before theme::initialize(), so the setting is already in place when the theme
    // starts.
    QSettings().setValue("ui/theme", "light");
    theme::initialize();
}

void TestColorPicker::cleanup()
{
    // Ends because close() hides the popup and openPopup() then passes over it.
    while (QPointer<ColorPickerPopup> p = openPopup())
        p->close();
    // Carries out pending deleteLater() calls now, so a closed popup does not live on into the
    // next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestColorPicker::fieldBasics()
{
    ColorPickerField field;
    QCOMPARE(field.size(), QSize(36, 36));
    QCOMPARE(field.color(), QColor(Qt::white));
    QCOMPARE(field.swatchButton()->toolTip(), QStringLiteral("Pick a color"));
    QCOMPARE(field.swatchButton()->cursor().shape(), Qt::PointingHandCursor);
    QSignalSpy spy(&field, &ColorPickerField::changed);
    field.setColor(QColor(10, 20, 30, 100));
    QCOMPARE(field.color(), QColor(10, 20, 30)); // shown and returned opaque
    // An invalid colour falls back to white, here and through applyEditorColor() below.
    field.setColor(QColor());
    QCOMPARE(field.color(), QColor(Qt::white));
    // The field is white at this point, so only the alpha differs. The zero count also proves that
    // both setColor() calls were silent.
    field.applyEditorColor(QColor(255, 255, 255, 7)); // same RGB: nothing
    QCOMPARE(spy.count(), 0);
    field.applyEditorColor(QColor(1, 2, 3, 9));
    QCOMPARE(field.color(), QColor(1, 2, 3));
    QCOMPARE(spy.count(), 1);
    field.applyEditorColor(QColor());
    QCOMPARE(field.color(), QColor(Qt::white));
    QCOMPARE(spy.count(), 2);
}

void TestColorPicker::placement_data()
{
    QTest::addColumn<QPoint>("swatch"); // the swatch's global top-left
    QTest::addColumn<QString>("x");     // "left" aligned, "right" 8 px from the edge, "margin" 8 px from the left
    QTest::addColumn<QString>("y");     // "below" or "above"
    // Popup below the swatch: x stays 700 and y is 300 + 36 + 6 = 342.
    QTest::newRow("room everywhere") << QPoint(700, 300) << "left" << "below";
    // The popup is at least 383 px wide, so from x = 1860 it would run past a 1920 px screen and
    // has to move left.
    QTest::newRow("near the right edge") << QPoint(1860, 300) << "right" << "below";
    // Below the swatch the popup would start at 1042 and, at 312 px or more, pass the bottom of a
    // 1080 px screen; it goes above instead.
    QTest::newRow("near the bottom") << QPoint(700, 1000) << "left" << "above";
    QTest::newRow("bottom right corner") << QPoint(1870, 1030) << "right" << "above";
    QTest::newRow("at the left edge") << QPoint(0, 300) << "margin" << "below";
}

void TestColorPicker::placement()
{
    QFETCH(QPoint, swatch);
    QFETCH(QString, x);
    QFETCH(QString, y);
    const QRect a = QGuiApplication::primaryScreen()->availableGeometry();
    // The limits sit a little under 1920x1080, so a slightly reduced available area still
    // qualifies.
    if (a.width() < 1900 || a.height() < 1060)
        QSKIP("needs the 1920x1080 screen of the X server");
    Host host(swatch);
    QVERIFY(QTest::qWaitForWindowExposed(&host.window));
    // The window system may move the window after it is exposed, so the swatch position is awaited
    // before anything is measured from it.
    QTRY_COMPARE(host.field->swatchButton()->mapToGlobal(QPoint(0, 0)), swatch);
    host.field->setColor(QColor(40, 120, 200));
    QTest::mouseClick(host.field->swatchButton(), Qt::LeftButton);
    QPointer<ColorPickerPopup> popup = openPopup();
    QVERIFY(popup);
    QVERIFY(QTest::qWaitForWindowExposed(popup));
    QCOMPARE(popup->field(), host.field);
    QVERIFY(!popup->parentWidget()); // a window of its own, not a child of the field
    QVERIFY(popup->windowFlags().testFlag(Qt::Popup));
    // Compared through rgb() because QColor's equality also looks at the colour model and alpha.
    QCOMPARE(popup->editor()->color().rgb(), QColor(40, 120, 200).rgb());
    const QSize size = popup->size();
    // Lower bounds only, 383 by 312; the expected position below uses the size the popup really
    // has.
    QVERIFY(size.width() >= 339 + 2 * 12 + 2 * 10);
    QVERIFY(size.height() >= 268 + 2 * 12 + 2 * 10);
    QPoint expected;
    // QRect::right() is the last pixel inside. With an area ending at 1919 and a popup 383 wide, x
    // is 1919 - 383 - 8 = 1528.
    expected.setX(x == "left" ? swatch.x() : x == "right" ? a.right() - size.width() - 8 : a.left() + 8);
    expected.setY(y == "below" ? swatch.y() + 36 + 6 : swatch.y() - size.height() - 6);
    QTRY_COMPARE(popup->pos(), expected);
    const QRect g = popup->frameGeometry();
    QVERIFY(g.right() <= a.right() - 8 + 1 || x == "left");
    QVERIFY(g.left() >= a.left() + 8 || x == "left");
}

void TestColorPicker::editsApplyAtOnce()
{
    Host host(QPoint(300, 200));
    QVERIFY(QTest::qWaitForWindowExposed(&host.window));
    host.field->setColor(QColor(255, 0, 0));
    QSignalSpy changed(host.field, &ColorPickerField::changed);
    QTest::mouseClick(host.field->swatchButton(), Qt::LeftButton);
    QPointer<ColorPickerPopup> popup = openPopup();
    QVERIFY(popup);
    QCOMPARE(changed.count(), 0); // opening is silent

    ovui::SatBrightPicker *square = popup->editor()->impl()->square();
    // Press and move land on different points and give one new colour each. The release repeats
    // the last point and adds nothing, hence two signals.
    QTest::mousePress(square, Qt::LeftButton, {}, QPoint(219, 110));
    QTest::mouseMove(square, QPoint(219, 165));
    QTest::mouseRelease(square, Qt::LeftButton, {}, QPoint(219, 165));
    QCOMPARE(changed.count(), 2); // one per new RGB value
    QCOMPARE(host.field->color().rgb(), popup->editor()->color().rgb());

    // The same RGB value again (a second Return in the hex field) changes nothing.
    ovui::HexField *hex = popup->editor()->impl()->hexField();
    hex->setFocus();
    // Selecting everything first makes the typed digits replace the old value.
    hex->selectAll();
    QTest::keyClicks(hex, "00ff80");
    QTest::keyClick(hex, Qt::Key_Return);
    // One signal more for six digits and Return together, so typing alone reports nothing. Hex 80
    // is 128.
    QCOMPARE(changed.count(), 3);
    QCOMPARE(host.field->color(), QColor(0, 255, 128));
    QTest::keyClick(hex, Qt::Key_Return);
    QCOMPARE(changed.count(), 3);

    popup->close();
    QCOMPARE(host.field->color(), QColor(0, 255, 128)); // closing keeps the last edit
    QTRY_VERIFY(!popup);                                 // destroyed once closed

    // Each click opens a fresh popup loaded with the field's colour.
    QTest::mouseClick(host.field->swatchButton(), Qt::LeftButton);
    QPointer<ColorPickerPopup> second = openPopup();
    QVERIFY(second);
    QCOMPARE(second->editor()->color().rgb(), QColor(0, 255, 128).rgb());
}

void TestColorPicker::closesOnOutsideClickAndEscape_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("outside click") << false;
    QTest::newRow("Escape") << true;
}

void TestColorPicker::closesOnOutsideClickAndEscape()
{
    QFETCH(bool, escape);
    QWidget other;
    // Placed far from the host at (300, 200), so the popup opening there does not cover the point
    // clicked later.
    other.setGeometry(1200, 600, 200, 200);
    other.show();
    Host host(QPoint(300, 200));
    QVERIFY(QTest::qWaitForWindowExposed(&host.window));
    QTest::mouseClick(host.field->swatchButton(), Qt::LeftButton);
    QPointer<ColorPickerPopup> popup = openPopup();
    QVERIFY(popup);
    QVERIFY(QTest::qWaitForWindowExposed(popup));
    QSignalSpy changed(host.field, &ColorPickerField::changed);
    if (escape) {
        QWidget *focus = QApplication::focusWidget();
        // Escape goes to the focused child when focus is inside the popup, as a real key press
        // would, otherwise to the popup itself.
        QTest::keyClick(focus && popup->isAncestorOf(focus) ? focus : popup.data(), Qt::Key_Escape);
    } else {
        // With a popup open every press reaches the popup first; outside it, it closes.
        const QPoint outside = popup->mapFromGlobal(other.mapToGlobal(QPoint(50, 50)));
        QVERIFY(!popup->rect().contains(outside));
        QTest::mouseClick(popup, Qt::LeftButton, {}, outside);
    }
    // Waits for destruction, not just hiding, since the guarded pointer clears only when the
    // object is deleted.
    QTRY_VERIFY(!popup);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(host.field->color(), QColor(Qt::white));
}

void TestColorPicker::disabledFieldOpensNothing()
{
    Host host(QPoint(300, 200));
    QVERIFY(QTest::qWaitForWindowExposed(&host.window));
    host.field->setEnabled(false);
    QTest::mouseClick(host.field->swatchButton(), Qt::LeftButton);
    QVERIFY(!openPopup());
    // Clicked once disabled and once enabled; the single check at the end covers both.
    QTest::mouseClick(host.field->swatchButton(), Qt::RightButton);
    host.field->setEnabled(true);
    QTest::mouseClick(host.field->swatchButton(), Qt::RightButton);
    QVERIFY(!openPopup()); // only the left button opens it
}

QTEST_MAIN(TestColorPicker)
#include "tst_colorpicker.moc"
