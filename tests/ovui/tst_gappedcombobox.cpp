/*
 * Checks a combo box with an adjustable gap to its list: where the list opens, which colours the
 * field and its icons take, and that the combo can be destroyed after its list was open. init()
 * puts settings and theme back before each row, and cleanup() hides any list still open after it.
 * Most colour checks render the widget into an image in memory. The last test grabs the screen
 * instead, with and without a compositing manager, because the faults it looks for appear only in
 * what the X server shows.
 */
#include "ovui/kit/gappedcombobox.h"
#include "pixelprobe.h"
#include "platform/compositor.h"
#include "support/widgettestenv.h"
#include "theme/theme.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QScreen>
#include <QSettings>
#include <QTest>

#include <memory>

using ovui::GappedComboBox;

// Runs on a real X server: the list's place near the screen's edge is the point.
class TestGappedComboBox : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void popupPlacement_data();
    void popupPlacement();
    void listIsAPlainDropDown();
    void iconsFollowTheTheme();
    void colourOverride();
    void emptyComboPaintsNothing();
    void destroyedAfterItsListOpened_data();
    void destroyedAfterItsListOpened();
    void listDrawsOnTheScreen_data();
    void listDrawsOnTheScreen();

private:
    orvanto::test::WidgetTestEnv m_env;
};

using probe::distance;
using probe::render;

namespace {

// The most saturated opaque colour in the image: what a tinted icon was drawn in.
QColor strongest(const QImage &img, const QRect &area)
{
    // Starts out invalid, so the first opaque pixel is taken whatever its colour; after that just
    // a higher saturation replaces it. Partly transparent edge pixels are passed over. The result
    // stays invalid if the area has no opaque pixel, and the area must lie inside the image.
    QColor best;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = img.pixelColor(x, y);
            if (c.alpha() == 255 && (!best.isValid() || c.saturation() > best.saturation()))
                best = c;
        }
    return best;
}

// The darkest opaque pixel: the core of a neutral glyph.
QColor darkest(const QImage &img)
{
    // Works like strongest(), but over the whole image and by lightness. Soft edges have an alpha
    // below 255 and do not count.
    QColor best;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            if (c.alpha() == 255 && (!best.isValid() || c.lightness() < best.lightness()))
                best = c;
        }
    return best;
}

// The view sits inside a container widget that Qt makes for the list. That container is the window
// on the screen, so position and visibility are read from it.
QWidget *popupOf(QComboBox &combo) { return combo.view()->parentWidget(); }

} // namespace

// Runs before each test function and each of its rows. Several tests change the theme or the
// accent, so each one starts again from light.
void TestGappedComboBox::init()
{
    m_env.resetSettings();
    QSettings().setValue("ui/theme", "light");
    theme::initialize();
}

// A check that fails leaves its test before the list is hidden there. The container's class is
// private to Qt, so it is recognised by its name.
void TestGappedComboBox::cleanup()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->inherits("QComboBoxPrivateContainer"))
            w->hide();
}

void TestGappedComboBox::popupPlacement_data()
{
    QTest::addColumn<int>("gap");
    QTest::addColumn<bool>("atBottom");
    QTest::newRow("below, no gap") << 0 << false;
    QTest::newRow("below, gap 4") << 4 << false;
    QTest::newRow("bottom edge: above, gap 4") << 4 << true;
    QTest::newRow("bottom edge: above, no gap") << 0 << true;
}

void TestGappedComboBox::popupPlacement()
{
    QFETCH(int, gap);
    QFETCH(bool, atBottom);
    // The expected places rest on a screen of 1920 x 1080 with no panel taking space from it.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QCOMPARE(area.size(), QSize(1920, 1080));
    QWidget window;
    window.setWindowFlag(Qt::FramelessWindowHint);
    auto *combo = new GappedComboBox(&window);
    combo->popupGap = gap;
    for (int i = 0; i < 8; ++i)
        combo->addItem(QString("Preset %1").arg(i));
    combo->setGeometry(10, 5, 180, 30);
    // With the screen's last row at 1079, the lower window starts at 1039 and the field, 5 pixels
    // further down, at 1044. Eight items do not fit below it, so the list has to open upwards. In
    // the other rows the field starts at 205, with plenty of room below.
    window.setGeometry(atBottom ? QRect(600, area.bottom() - 40, 200, 40) : QRect(600, 200, 200, 40));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    combo->showPopup();
    QWidget *popup = popupOf(*combo);
    QTRY_VERIFY(popup->isVisible());
    QVERIFY(combo->isPopupOpen());
    // Both rectangles are in screen coordinates, and they are read once the list is visible, when
    // its place is settled.
    const QRect field(combo->mapToGlobal(QPoint(0, 0)), combo->size());
    const QRect list = popup->frameGeometry();
    QCOMPARE(list.left(), field.left());
    if (atBottom) {
        // QRect::bottom() is the last row inside the rectangle, hence the + 1. With the field at
        // 1044 and a gap of 4, the list's last row is 1039, and rows 1040 to 1043 stay free.
        QCOMPARE(list.bottom() + 1 + gap, field.top()); // the gap between the list's bottom and the field
        QVERIFY(list.top() >= area.top());
    } else {
        // The same count downwards: a field from 205 to 234 with a gap of 4 puts the list's first
        // row at 239.
        QCOMPARE(list.top(), field.bottom() + 1 + gap);
    }
    combo->hidePopup();
    QTRY_VERIFY(!combo->isPopupOpen());
}

void TestGappedComboBox::listIsAPlainDropDown()
{
    // A hint of 0 for the popup means a list that drops from the field instead of one laid over
    // it. The mouse tracking hint stands for those the combo's style must pass on unchanged.
    GappedComboBox combo;
    QCOMPARE(combo.style()->styleHint(QStyle::SH_ComboBox_Popup, nullptr, &combo), 0);
    QCOMPARE(combo.style()->styleHint(QStyle::SH_ComboBox_UseNativePopup, nullptr, &combo), 0);
    // Everything else is the application style's answer.
    QCOMPARE(combo.style()->styleHint(QStyle::SH_ComboBox_ListMouseTracking, nullptr, &combo),
             QApplication::style()->styleHint(QStyle::SH_ComboBox_ListMouseTracking, nullptr, &combo));
}

void TestGappedComboBox::iconsFollowTheTheme()
{
    GappedComboBox combo;
    combo.setIconSize(QSize(16, 16));
    // Four kinds of item: a tinted icon, an icon in its own colours, an empty icon path and no
    // icon at all. The path is kept under a different role for the first two, which is how they
    // are told apart.
    ovui::addTintedIconItem(&combo, ":/icons/globe.svg", "Screen", 1);
    ovui::addIconItem(&combo, ":/logos/logo-dark.svg", "Logo", 2);
    ovui::addTintedIconItem(&combo, "", "No icon", 3);
    combo.addItem("Plain");
    QCOMPARE(combo.itemData(0, ovui::kTintedIconPathRole).toString(), QString(":/icons/globe.svg"));
    QCOMPARE(combo.itemData(1, ovui::kPlainIconPathRole).toString(), QString(":/logos/logo-dark.svg"));
    QVERIFY(combo.itemData(0, ovui::kPlainIconPathRole).isNull());
    QCOMPARE(combo.itemData(0).toInt(), 1);
    QVERIFY(combo.itemIcon(2).isNull());

    // Asks for the icon at 16 x 16 with a pixel ratio of 1, so no scaling blurs the glyph's core,
    // and returns its darkest opaque colour.
    const auto iconColour = [&](int i, QIcon::Mode mode = QIcon::Normal) {
        return darkest(combo.itemIcon(i).pixmap(QSize(16, 16), 1.0, mode).toImage()).rgb();
    };
    // Taken while the light theme is on, to compare with after the change to dark.
    const QRgb logoLight = iconColour(1);
    QCOMPARE(iconColour(0), theme::parseColor(theme::palette().textMuted).rgb());
    QCOMPARE(iconColour(0, QIcon::Selected), iconColour(0)); // the list's selection never recolours it

    combo.resize(200, 32);
    // Just the left end of the field, where the icon is drawn, so that nothing further right can
    // be the most saturated pixel.
    const QRect iconArea(0, 0, 60, 32);
    QCOMPARE(strongest(render(combo), iconArea).rgb(), theme::accentColor().rgb()); // the chosen item in accent

    // The items are not added again: the icons already in the list have to follow the new theme.
    theme::setThemeKey("dark");
    QCOMPARE(iconColour(0), theme::parseColor(theme::palette().textMuted).rgb());
    QCOMPARE(iconColour(1), logoLight); // an untinted icon keeps its colours
    QVERIFY(combo.itemIcon(3).isNull());
    theme::setAccentIndex(5);
    // The accent in use may reach the new base colour a little later, so wait for it before
    // rendering.
    QTRY_COMPARE(theme::accentColor(), theme::parseColor(theme::accent().base));
    QCOMPARE(strongest(render(combo), iconArea).rgb(), theme::accentColor().rgb());
}

void TestGappedComboBox::colourOverride()
{
    // Five colours that are easy to tell apart, so each check shows which of them was used.
    const QColor bg("#203040"), hover("#506070"), border("#102030"), openBorder("#ff8000"), text("#fafafa");
    QWidget window;
    window.setWindowFlag(Qt::FramelessWindowHint);
    auto *combo = new GappedComboBox(&window);
    combo->addItem("Auto");
    combo->addItem("16:9");
    combo->setColorOverride(bg, hover, border, openBorder, text, 8);
    QVERIFY(combo->testAttribute(Qt::WA_Hover));
    combo->setGeometry(20, 20, 160, 32);
    window.setGeometry(300, 300, 240, 80);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Park the pointer at (230, 70): inside the window, but clear of the combo, which covers 20 to
    // 179 across and 20 to 51 down. If it happened to rest on the combo, the hover fill would be
    // drawn instead of the normal one.
    QCursor::setPos(window.mapToGlobal(QPoint(230, 70)));
    QTRY_VERIFY(!combo->underMouse());
    const QPoint inside(20, 6); // on the fill, clear of the text
    QCOMPARE(render(*combo).pixelColor(inside).rgb(), bg.rgb());
    // A pixel in the middle of the top edge. The line may be blended with what is next to it, so a
    // colour close to the border's will do.
    QCOMPARE(render(*combo).pixelColor(80, 0).rgb() == border.rgb() || distance(render(*combo).pixelColor(80, 0), border) < 40,
             true);

    QCursor::setPos(combo->mapToGlobal(inside));
    QTRY_VERIFY(combo->underMouse());
    QCOMPARE(render(*combo).pixelColor(inside).rgb(), hover.rgb());

    // The pointer stays on the combo, so the next checks show that the open state goes before
    // hover.
    combo->showPopup();
    QTRY_VERIFY(combo->isPopupOpen());
    const QImage open = render(*combo);
    QCOMPARE(open.pixelColor(inside).rgb(), bg.rgb()); // back to the normal fill while open
    QVERIFY(distance(open.pixelColor(80, 0), openBorder) < 40);
    combo->hidePopup();
}

void TestGappedComboBox::emptyComboPaintsNothing()
{
    const QColor bg("#203040");
    GappedComboBox combo;
    // Fill, hover and both borders share one colour, and the text is white. Anything drawn in the
    // field would therefore stand out; the outer two pixels on each side are left out.
    combo.setColorOverride(bg, bg, bg, bg, Qt::white, 0);
    combo.resize(160, 32);
    const QImage img = render(combo);
    for (int y = 2; y < 30; ++y)
        for (int x = 2; x < 158; ++x)
            QCOMPARE(img.pixelColor(x, y).rgb(), bg.rgb());
    // Without the override the style draws its frame but no icon and no text.
    GappedComboBox plain;
    plain.resize(160, 32);
    plain.setIconSize(QSize(16, 16));
    // Rendered before the item is added. The second picture must differ from it, which shows that
    // the item is drawn once there is one.
    const QImage empty = render(plain);
    ovui::addTintedIconItem(&plain, ":/icons/globe.svg", "Screen");
    QVERIFY(render(plain) != empty);
}

// Crosses two choices: whether a style sheet is bound to the combo, and whether its list is still
// open when the combo goes.
void TestGappedComboBox::destroyedAfterItsListOpened_data()
{
    QTest::addColumn<bool>("styleSheet");
    QTest::addColumn<bool>("closeFirst");
    QTest::newRow("plain, list open") << false << false;
    QTest::newRow("plain, list closed") << false << true;
    QTest::newRow("style sheet, list open") << true << false;
    QTest::newRow("style sheet, list closed") << true << true;
}

// The list and its focus outlive the combo's own destructor body: the style
// they reach must still be there.
void TestGappedComboBox::destroyedAfterItsListOpened()
{
    QFETCH(bool, styleSheet);
    QFETCH(bool, closeFirst);
    // Held by pointer so that the test can pick the moment of destruction. The combo is the
    // window's child and goes with it.
    auto window = std::make_unique<QWidget>();
    auto *combo = new GappedComboBox(window.get());
    if (styleSheet)
        theme::bindStyleSheet(combo, &theme::comboBoxStyleSheet);
    combo->addItem("One");
    combo->addItem("Two");
    window->setGeometry(400, 400, 200, 40);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    combo->showPopup();
    QTRY_VERIFY(combo->isPopupOpen());
    if (closeFirst) {
        combo->hidePopup();
        QTRY_VERIFY(!combo->isPopupOpen());
    }
    // Destroys the window and the combo, in two of the rows with the list open. There is no
    // comparison after this: the test passes by getting through the teardown.
    window.reset();
    // Carries out pending deleteLater() calls now, so that late destructors run inside this test
    // and not in a later one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Crosses compositor and theme. The rows with a compositor need xcompmgr and are skipped where it
// is not installed.
void TestGappedComboBox::listDrawsOnTheScreen_data()
{
    QTest::addColumn<bool>("compositor");
    QTest::addColumn<QString>("themeKey");
    QTest::newRow("no compositor, light") << false << "light";
    QTest::newRow("no compositor, dark") << false << "dark";
    QTest::newRow("compositor, light") << true << "light";
    QTest::newRow("compositor, dark") << true << "dark";
}

// What the X server shows, not what the widget renders into memory: a list
// drawn with alpha is a black box without a compositing manager, and with one
// shows what lies beneath wherever nothing opaque was painted.
void TestGappedComboBox::listDrawsOnTheScreen()
{
    QFETCH(bool, compositor);
    QFETCH(QString, themeKey);
    // If a check fails early, the destructor of QProcess kills the manager, so it does not run on
    // into the next row.
    QProcess manager;
    if (compositor) {
        const QString xcompmgr = QStandardPaths::findExecutable(QStringLiteral("xcompmgr"));
        if (xcompmgr.isEmpty())
            QSKIP("no xcompmgr");
        manager.start(xcompmgr, {});
        QVERIFY(manager.waitForStarted());
        // A started process is not yet a working compositor; it still has to register with the X
        // server. Wait for that before opening any window.
        QTRY_VERIFY_WITH_TIMEOUT(platform::hasCompositor(), 10000);
    } else {
        // These rows need a display without a compositor, which is why the others wait at their
        // end until theirs is gone.
        QVERIFY(!platform::hasCompositor());
    }
    theme::setThemeKey(themeKey);
    const QColor backdrop(255, 0, 255); // nothing in either palette is magenta
    QWidget window;
    window.setWindowFlag(Qt::FramelessWindowHint);
    window.setAutoFillBackground(true);
    QPalette pal = window.palette();
    // Fills the window with magenta. The field ends at row 355 of the screen, so with a gap of 6
    // the list starts at 362, well inside the window's 300 to 699. Whatever shows through the list
    // is then magenta.
    pal.setColor(QPalette::Window, backdrop);
    window.setPalette(pal);
    auto *combo = new GappedComboBox(&window);
    combo->popupGap = 6;
    combo->setMinimumHeight(36);
    theme::bindStyleSheet(combo, [] { return theme::comboBoxStyleSheet(); });
    for (const char *name : {"English", "Deutsch", "Fran\u00e7ais", "Espa\u00f1ol"})
        combo->addItem(QString::fromUtf8(name));
    combo->setGeometry(20, 20, 220, 36);
    window.setGeometry(500, 300, 400, 400);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    combo->showPopup();
    QWidget *popup = popupOf(*combo);
    QTRY_VERIFY(popup->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(popup));
    const QRect list = popup->frameGeometry();
    const QColor fill = theme::parseColor(theme::palette().inputBackground);
    // Declared out here because the wait below assigns it on each try; the checks after that use
    // the last picture taken.
    QImage screen;
    // The server draws the list a moment after it maps; wait for its fill.
    const QRect inner = QRect(QPoint(0, 0), list.size()).adjusted(10, 10, -10, -10);
    // Each try grabs the screen anew and then counts pixels close to the fill. inner leaves out 10
    // pixels on each side, and with them the frame and corners. For a list of 220 x 120 it is 200
    // x 100, so more than 6666 of its 20000 pixels must match.
    QTRY_VERIFY_WITH_TIMEOUT(
        (screen = QGuiApplication::primaryScreen()->grabWindow(0, list.x(), list.y(), list.width(), list.height())
                      .toImage(),
         probe::countNear(screen, inner, fill, 12) > inner.width() * inner.height() / 3),
        5000);
    // Saved before the last checks, so the picture is there to look at when one of them fails.
    QVERIFY(screen.save(m_env.screenshotDir()
                        + QStringLiteral("/combo-list-%1-%2.png").arg(compositor ? "compositor" : "plain", themeKey)));
    // Neither the black of an unpainted ARGB window nor the window beneath.
    QCOMPARE(probe::countNear(screen, inner, backdrop, 40), 0);
    // Some black is allowed, as the text may be dark, but less than a twentieth: under 1000 pixels
    // of 20000. Magenta has no such excuse and must not appear at all.
    QVERIFY(probe::countNear(screen, inner, Qt::black, 12) < inner.width() * inner.height() / 20);
    combo->hidePopup();
    // Wait for the process to end and then for the display to notice. Otherwise whatever runs next
    // could still find a compositor.
    if (compositor) {
        manager.terminate();
        QVERIFY(manager.waitForFinished(5000));
        QTRY_VERIFY_WITH_TIMEOUT(!platform::hasCompositor(), 10000);
    }
}

QTEST_MAIN(TestGappedComboBox)
#include "tst_gappedcombobox.moc"
