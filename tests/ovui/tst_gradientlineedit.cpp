/*
 * Checks the line edit's icons, sort button and underline, and the horizontal and vertical divider
 * lines, by rendering them and reading pixels back. Before each test or data row, init() puts the
 * light theme in force, since a test may leave another one behind. Icons are compared as whole
 * images with a reference tinted from the current palette, so a theme switch has to come before
 * the reference is built. Focus and layout tests need a real window, and wait for it first.
 */
#include "ovui/kit/gradientdivider.h"
#include "ovui/kit/gradientlineedit.h"
#include "pixelprobe.h"
#include "support/widgettestenv.h"
#include "theme/icons.h"
#include "theme/theme.h"

#include <QAction>
#include <QHBoxLayout>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

using ovui::GradientDivider;
using ovui::GradientLineEdit;
using ovui::VerticalGradientDivider;

class TestGradientLineEdit : public QObject {
    Q_OBJECT

private slots:
    void init();
    void sortButtonOnlyWhileEmpty_data();
    void sortButtonOnlyWhileEmpty();
    void sortStateAndSignal();
    void iconsAndLinesFollowTheTheme();
    void underlineTakesAccentWithFocus();
    void verticalDividerInALayout();

private:
    orvanto::test::WidgetTestEnv m_env;
};

using probe::near;
using probe::render;

namespace {

// Device pixel ratio 1.0 gives an image of exactly size x size pixels on every screen, so it can
// be compared with expectedIcon(), which uses the same ratio.
QImage iconImage(const QAction *a, int size) { return a->icon().pixmap(QSize(size, size), 1.0).toImage(); }

// Reads textSubtle from the palette at the moment of the call; after a theme switch the same path
// gives a different image.
QImage expectedIcon(const QString &path, int size)
{
    return gfx::tintedSvgPixmap(path, theme::parseColor(theme::palette().textSubtle), QSize(size, size), gfx::AsDrawn, 1.0)
        .toImage();
}

} // namespace

void TestGradientLineEdit::init()
{
    // Settings come first: the key written next has to survive the reset and be there when
    // theme::initialize() runs.
    m_env.resetSettings();
    QSettings().setValue("ui/theme", "light");
    theme::initialize();
}

void TestGradientLineEdit::sortButtonOnlyWhileEmpty_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("typing") << "type";
    QTest::newRow("programmatic setText") << "set";
}

// Runs once per data row, so typed and programmatic changes are both shown to hide the button at
// the first character and bring it back when the text is gone.
void TestGradientLineEdit::sortButtonOnlyWhileEmpty()
{
    QFETCH(QString, how);
    GradientLineEdit field;
    QVERIFY(!field.trailingAction());
    field.setTrailingSortIcon(14);
    QAction *sort = field.trailingAction();
    QVERIFY(sort);
    // This is the action's own flag, so it can be checked before the field is shown.
    QVERIFY(sort->isVisible());
    field.show();
    if (how == "type")
        QTest::keyClick(&field, Qt::Key_A);
    else
        field.setText("a");
    QVERIFY(!sort->isVisible());
    if (how == "type")
        QTest::keyClick(&field, Qt::Key_Backspace);
    else
        field.clear();
    QVERIFY(sort->isVisible());
    // A second call changes only the size: still one action.
    field.setTrailingSortIcon(18);
    // Comparing pointers proves that the action was kept; a replacement would leave callers
    // holding a stale one.
    QCOMPARE(field.trailingAction(), sort);
    QCOMPARE(field.actions().size(), 1);
}

// State and tool tip differ when set too early: the state 2 is stored and picks the icon once the
// button exists, while the tool tip "x" is dropped and stays empty.
void TestGradientLineEdit::sortStateAndSignal()
{
    GradientLineEdit field;
    field.setSortState(2);    // no button yet: only stored
    field.setSortToolTip("x"); // ignored without the button
    QCOMPARE(field.sortState(), 2);
    field.setTrailingSortIcon(14);
    QCOMPARE(iconImage(field.trailingAction(), 14), expectedIcon(":/icons/arrow-down-z-a.svg", 14));
    QVERIFY(field.trailingAction()->toolTip().isEmpty());

    QSignalSpy requested(&field, &GradientLineEdit::sortToggleRequested);
    field.trailingAction()->trigger();
    field.trailingAction()->trigger();
    // Two triggers give two requests and no change of state, so a click alone does not move the
    // icon on.
    QCOMPARE(requested.count(), 2);
    QCOMPARE(field.sortState(), 2); // the owner decides the next state

    // Indexed by sort state: 0 is the double arrow, 1 is A to Z, 2 is Z to A.
    static const char *icons[] = {":/icons/arrow-up-down.svg", ":/icons/arrow-down-a-z.svg",
                                  ":/icons/arrow-down-z-a.svg"};
    for (int state : {0, 1, 2}) {
        field.setSortState(state);
        QCOMPARE(iconImage(field.trailingAction(), 14), expectedIcon(QString::fromLatin1(icons[state]), 14));
    }
    field.setSortToolTip("Sort Z-A");
    QCOMPARE(field.trailingAction()->toolTip(), QString("Sort Z-A"));
}

void TestGradientLineEdit::iconsAndLinesFollowTheTheme()
{
    GradientLineEdit field;
    field.setLeadingSearchIcon(16);
    field.setTrailingSortIcon(14);
    GradientDivider divider;
    divider.resize(200, 1);
    QCOMPARE(divider.height(), 1);
    QVERIFY(divider.testAttribute(Qt::WA_TransparentForMouseEvents));
    for (const char *key : {"light", "dark"}) {
        theme::setThemeKey(QString::fromLatin1(key));
        // Gives posted events a turn before any pixels are compared under the new theme.
        QCoreApplication::processEvents();
        QCOMPARE(iconImage(field.leadingAction(), 16), expectedIcon(":/icons/search.svg", 16));
        QCOMPARE(iconImage(field.trailingAction(), 14), expectedIcon(":/icons/arrow-up-down.svg", 14));
        const QImage line = render(divider);
        const QColor border = theme::borderColor();
        QVERIFY(near(line.pixelColor(100, 0), border));
        // On a 200 px line, 15 % is x = 30. So x = 40 already has the full colour, while x = 15 is
        // still on the ramp and must be fainter than the border.
        QVERIFY(near(line.pixelColor(40, 0), border)); // full from 15 %
        QVERIFY(line.pixelColor(0, 0).alpha() < 8);    // fades out at both ends
        QVERIFY(line.pixelColor(199, 0).alpha() < 8);
        QVERIFY(line.pixelColor(15, 0).alpha() < border.alpha());
        QCOMPARE(field.underlineColor(), border);
    }
    // The leading icon's size changes without a second action.
    field.setLeadingSearchIcon(20);
    // One leading and one trailing action; a third would mean that the resize had added a new one.
    QCOMPARE(field.actions().size(), 2);
    QCOMPARE(iconImage(field.leadingAction(), 20), expectedIcon(":/icons/search.svg", 20));
}

// The second field is there to take the focus away. The window must be active first, because
// hasFocus() stays false in an inactive one.
void TestGradientLineEdit::underlineTakesAccentWithFocus()
{
    QWidget window;
    auto *h = new QHBoxLayout(&window);
    auto *field = new GradientLineEdit(&window);
    auto *other = new GradientLineEdit(&window);
    h->addWidget(field);
    h->addWidget(other);
    window.resize(400, 60);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    field->setFocus();
    QTRY_VERIFY(field->hasFocus());
    // Renders anew on each call, so it shows the state at that moment. It reads the middle of the
    // bottom pixel row, where the underline is painted.
    const auto underline = [field] {
        const QImage img = render(*field);
        return img.pixelColor(img.width() / 2, img.height() - 1);
    };
    QVERIFY(near(underline(), theme::accentColor(), 8));
    other->setFocus();
    QTRY_VERIFY(!field->hasFocus());
    QVERIFY(!near(underline(), theme::accentColor(), 8));
    QCOMPARE(field->underlineColor(), theme::borderColor());
}

// The divider keeps its hint of 1 x 320 in a host 500 px high, between two stretching neighbours
// that take the remaining width.
void TestGradientLineEdit::verticalDividerInALayout()
{
    QWidget host;
    auto *h = new QHBoxLayout(&host);
    auto *left = new QWidget(&host);
    auto *divider = new VerticalGradientDivider(&host);
    h->addWidget(left, 1);
    h->addWidget(divider);
    h->addWidget(new QWidget(&host), 1);
    host.resize(900, 500);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QCOMPARE(divider->sizeHint(), QSize(1, 320));
    QCOMPARE(divider->width(), 1);
    QCOMPARE(divider->height(), 320);
    const QImage line = render(*divider);
    QVERIFY(near(line.pixelColor(0, 160), theme::borderColor(), 6));
    QVERIFY(line.pixelColor(0, 0).alpha() < 8);
    // y = 80 is halfway from the end to the middle at 160. With an opaque border the bound is 255
    // * 0.6 + 2 = 155; a straight ramp gives about 127 there, so a line that reaches full colour
    // too early fails.
    QVERIFY(line.pixelColor(0, 80).alpha() < theme::borderColor().alpha() * 0.6 + 2);
}

QTEST_MAIN(TestGradientLineEdit)
#include "tst_gradientlineedit.moc"
