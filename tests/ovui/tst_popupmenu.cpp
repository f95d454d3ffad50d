/*
 * Checks the colours, theme changes and text clipping of popup menu rows and of the card that
 * holds them. Row colours are first asked from static functions that take plain flags, so no mouse
 * has to be moved, and then confirmed on a real row through its tinted icon. The other tests read
 * pixels from grabbed images. The light theme set in initTestCase() is the state each test starts
 * from, so a test that changes the theme puts it back.
 */
#include "ovui/kit/popupmenubase.h"
#include "support/widgettestenv.h"
#include "theme/icons.h"
#include "theme/theme.h"

#include <QSettings>
#include <QTest>

using ovui::MenuItemButton;
using ovui::PopupMenuBase;

class TestPopupMenu : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void rowColours_data();
    void rowColours();
    void cardAndDividerFollowTheme();
    void longRowIsElided();

private:
    orvanto::test::WidgetTestEnv m_env;
};

void TestPopupMenu::initTestCase()
{
    m_env.resetSettings();
    QSettings().setValue("ui/theme", "light");
    theme::initialize();
}

void TestPopupMenu::rowColours_data()
{
    // The numbers are cast straight to MenuItemButton::Kind, so the rows depend on the order of
    // its enumerators.
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("pressed");
    QTest::addColumn<bool>("hovered");
    QTest::addColumn<QString>("background"); // role, or "none"
    QTest::addColumn<QString>("text");
    QTest::newRow("normal at rest") << 0 << true << false << false << "none" << "textPrimary";
    QTest::newRow("normal hovered") << 0 << true << false << true << "hoverOverlay" << "textPrimary";
    // A pressed row is hovered too, and the pressed colour must win.
    QTest::newRow("normal pressed") << 0 << true << true << true << "pressedOverlay" << "textPrimary";
    QTest::newRow("danger hovered") << 1 << true << false << true << "dangerSoft" << "dangerSolid";
    QTest::newRow("current, any state") << 2 << true << false << false << "accentSoft" << "accent";
    QTest::newRow("disabled hovered: nothing") << 0 << false << false << true << "none" << "textDisabled";
    // Disabled outranks kind, press and hover together: no background and the plain disabled text
    // colour, even for a danger row.
    QTest::newRow("disabled danger") << 1 << false << true << true << "none" << "textDisabled";
}

void TestPopupMenu::rowColours()
{
    QFETCH(int, kind);
    QFETCH(bool, enabled);
    QFETCH(bool, pressed);
    QFETCH(bool, hovered);
    QFETCH(QString, background);
    QFETCH(QString, text);
    const theme::Palette &p = theme::palette();
    // Turns a role name into the colour of the current theme. The two accent roles come from the
    // accent functions, the rest from the palette; a name missing from the table would give an
    // empty string to parseColor().
    const auto role = [&p](const QString &name) -> QColor {
        if (name == "none")
            return Qt::transparent;
        if (name == "accent")
            return theme::accentColor();
        if (name == "accentSoft")
            return theme::parseColor(theme::accent().soft);
        const QHash<QString, QString> roles{{"textPrimary", p.textPrimary}, {"hoverOverlay", p.hoverOverlay},
                                            {"pressedOverlay", p.pressedOverlay}, {"dangerSoft", p.dangerSoft},
                                            {"dangerSolid", p.dangerSolid}, {"textDisabled", p.textDisabled}};
        return theme::parseColor(roles.value(name));
    };
    const auto k = MenuItemButton::Kind(kind);
    QCOMPARE(MenuItemButton::backgroundFor(k, enabled, pressed, hovered), role(background));
    QCOMPARE(MenuItemButton::textColorFor(k, enabled), role(text));

    // The icon is tinted like the text, and re-tinted when the row is disabled.
    MenuItemButton row(":/icons/check.svg", "Row", k);
    row.setEnabled(enabled);
    QCOMPARE(row.renderedIcon().toImage(),
             gfx::tintedSvgPixmap(":/icons/check.svg", role(text), QSize(16, 16)).toImage());
}

void TestPopupMenu::cardAndDividerFollowTheme()
{
    PopupMenuBase menu("Menu", 200);
    menu.addItem(":/icons/plus.svg", "Add");
    menu.addDivider();
    menu.addItem(":/icons/trash-2.svg", "Delete", MenuItemButton::Danger);
    // The menu is not shown in this test, so it is sized by hand before its width and height are
    // used to pick pixels.
    menu.adjustSize();
    auto *divider = menu.findChild<QWidget *>("PopupMenuDivider");
    QVERIFY(divider);
    QVERIFY(divider->styleSheet().contains(theme::palette().border));
    QImage shot = menu.grab().toImage();
    QCOMPARE(shot.pixelColor(menu.width() / 2, menu.height() / 2 + 1).alpha(), 255); // the card is opaque
    QCOMPARE(shot.pixelColor(0, 0).alpha(), 0);                                      // the margin is not
    QVERIFY(shot.pixelColor(menu.width() / 2, 3).alpha() > 0);                        // the shadow is there
    // The same menu and divider are kept across the switch, so they must restyle themselves. The
    // palette is read again for the second check, because the border colour belongs to the theme.
    theme::setThemeKey("dark");
    QVERIFY(divider->styleSheet().contains(theme::palette().border));
    shot = menu.grab().toImage();
    // Twelve pixels down is already the card, while three pixels down was tested for shadow above.
    QCOMPARE(shot.pixelColor(menu.width() / 2, 12).rgb(), theme::surfaceColor().rgb());
    theme::setThemeKey("light");
}

void TestPopupMenu::longRowIsElided()
{
    const auto shot = [](const QString &text) {
        MenuItemButton row("", text, MenuItemButton::Normal);
        row.resize(150, 34);
        return row.grab().toImage();
    };
    // Comparing with a row without text keeps the check free of any assumed background colour. The
    // loop covers columns 144 to 149, two past the end of the text at 142.
    const QImage blank = shot(QString());
    const QImage longText = shot(QString("A very long playlist name that cannot fit").repeated(2));
    // The text stops at 150 - 36 + 28 = 142: the last columns stay as without text.
    for (int y = 0; y < blank.height(); ++y)
        for (int x = 150 - 6; x < 150; ++x)
            QCOMPARE(longText.pixelColor(x, y), blank.pixelColor(x, y));
    // Without this, a row that drew no text at all would pass.
    QVERIFY(longText != blank);
}

QTEST_MAIN(TestPopupMenu)
#include "tst_popupmenu.moc"
