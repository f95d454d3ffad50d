/*
 * Checks the buttons of the kit and the dialog header: sizes and radii, the loading state with its
 * spinner, link and favourite icons, and the header's icon and close button. The loading tests
 * share one idea, that loading blocks input for a while and then gives back the state found
 * before. Widgets are created per test, but the theme is global, so it starts as light and is
 * returned to light by the test that changes it. Positions that depend on a layout are checked
 * with retries.
 */
#include "ovui/kit/button.h"
#include "ovui/kit/dialogheader.h"
#include "ovui/kit/iconbutton.h"
#include "ovui/kit/spinner.h"
#include "support/widgettestenv.h"
#include "theme/theme.h"

#include <QLabel>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

using ovui::Button;

class TestButtons : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void sizes_data();
    void sizes();
    void loadingRestoresEnabledState_data();
    void loadingRestoresEnabledState();
    void loadingSwallowsInputAndKeepsSpinnerPlaced();
    void spinnerFollowsTheme();
    void linkIcon();
    void favoriteOnlyReports();
    void headerIconAndClose();

private:
    orvanto::test::WidgetTestEnv m_env;
};

void TestButtons::initTestCase()
{
    m_env.resetSettings();
    QSettings().setValue("ui/theme", "light");
    theme::initialize();
}

void TestButtons::sizes_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("pill");
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<int>("radius");
    QTest::addColumn<int>("fontPx");
    QTest::newRow("small") << 0 << false << QSize(72, 32) << 8 << 12;
    // A pill's radius is half its minimum height, 32 / 2 = 16 here and 36 / 2 = 18 for medium.
    // Without the pill shape it is 8 for every size.
    QTest::newRow("small pill") << 0 << true << QSize(72, 32) << 16 << 12;
    QTest::newRow("medium pill") << 1 << true << QSize(96, 36) << 18 << 13;
    QTest::newRow("large") << 2 << false << QSize(120, 44) << 8 << 14;
    // The -1 is a marker that tells sizes() to expect the font the button would have had anyway.
    QTest::newRow("out of range: medium numbers, own font") << 7 << false << QSize(96, 36) << 8 << -1;
}

void TestButtons::sizes()
{
    QFETCH(int, size);
    QFETCH(bool, pill);
    QFETCH(QSize, minimum);
    QFETCH(int, radius);
    QFETCH(int, fontPx);
    QWidget parent;
    // Read before the button exists, as the reference for the row in which no font size is
    // applied.
    const QFont before = parent.font();
    Button b("Play", Button::Solid, Button::Size(size), &parent);
    b.setPill(pill);
    QCOMPARE(b.minimumSize(), minimum);
    QCOMPARE(b.radius(), radius);
    // The radius must reach the style sheet as well, so setPill() has to rebuild the sheet and not
    // just change the stored number.
    QVERIFY(b.styleSheet().contains(QStringLiteral("border-radius: %1px").arg(radius)));
    QCOMPARE(b.font().pixelSize(), fontPx < 0 ? before.pixelSize() : fontPx);
}

void TestButtons::loadingRestoresEnabledState_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::newRow("enabled") << true;
    QTest::newRow("disabled") << false;
}

void TestButtons::loadingRestoresEnabledState()
{
    QFETCH(bool, enabled);
    Button b("Save", Button::Outlined, Button::Medium);
    b.setLoading(false);
    QVERIFY(!b.spinner()); // never loaded: no spinner made
    // This is the state that loading has to remember. A button that was disabled before must stay
    // disabled afterwards, so ending the load may not simply enable it.
    b.setEnabled(enabled);
    b.setLoading(true);
    QVERIFY(!b.isEnabled());
    b.setLoading(false);
    QCOMPARE(b.isEnabled(), enabled);
    // The button is never shown, so isVisible() would be false in any case. isHidden() reports the
    // spinner's own state.
    QVERIFY(b.spinner()->isHidden());
    QVERIFY(!b.spinner()->isRunning());
}

void TestButtons::loadingSwallowsInputAndKeepsSpinnerPlaced()
{
    QWidget window;
    auto *b = new Button("Sign in", Button::Solid, Button::Large, &window);
    window.show();
    QSignalSpy clicked(b, &QPushButton::clicked);
    b->setLoading(true);
    b->setEnabled(true); // even if someone enables it, keys and clicks stay out
    // Key events are sent straight to the button, and Space would normally press a focused push
    // button, so both ways of clicking are covered.
    b->setFocus();
    QTest::keyClick(b, Qt::Key_Space);
    QTest::mouseClick(b, Qt::LeftButton);
    QCOMPARE(clicked.count(), 0);
    // Resizing while loading shows that the spinner is placed again: it stays 22 pixels from the
    // left and moves to y = (80 - 18) / 2 = 31.
    b->resize(300, 80);
    QCOMPARE(b->spinner()->width(), 18);
    QCOMPARE(b->spinner()->pos(), QPoint(22, (80 - 18) / 2));
}

void TestButtons::spinnerFollowsTheme()
{
    // Two variants are used because their spinners take different colours: the text colour for
    // accent backgrounds on the solid button, the accent itself on the tonal one. The theme
    // changes while both are loading, so existing spinners must be recoloured.
    Button solid("A", Button::Solid, Button::Small);
    Button tonal("B", Button::Tonal, Button::Small);
    solid.setLoading(true);
    tonal.setLoading(true);
    theme::setThemeKey("dark");
    // The spinner paints with its colour: grab and look for it.
    const auto has = [](QWidget *w, const QColor &c) {
        // grab() renders the widget into a pixmap, so the buttons need not be on screen. One exact
        // match is enough, and rgb() leaves alpha out of the comparison.
        const QImage img = w->grab().toImage();
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (img.pixelColor(x, y).rgb() == c.rgb())
                    return true;
        return false;
    };
    QVERIFY(has(solid.spinner(), theme::parseColor(theme::palette().textOnAccent)));
    QVERIFY(has(tonal.spinner(), theme::accentColor()));
    theme::setThemeKey("light");
}

void TestButtons::linkIcon()
{
    ovui::Link link("Forgot password?");
    link.setLeadingIcon("");
    QCOMPARE(link.leadingIcon(), QString());
    QVERIFY(link.icon().isNull());
    link.setLeadingIcon(":/icons/info.svg");
    QCOMPARE(link.iconSize(), QSize(18, 14));
    QVERIFY(!link.icon().isNull());
}

void TestButtons::favoriteOnlyReports()
{
    ovui::FavoriteButton fav;
    QSignalSpy toggled(&fav, &ovui::FavoriteButton::favoriteToggled);
    // A click only emits the signal. State and text stay as they were until the owner calls
    // setFavorite(), so a refused change needs no undoing.
    fav.click();
    QCOMPARE(toggled.count(), 1);
    QVERIFY(!fav.isFavorite());
    QCOMPARE(fav.text(), QStringLiteral(" Favorite"));
    fav.setFavorite(true);
    QCOMPARE(fav.text(), QStringLiteral(" Saved"));
    // Without a text the tooltip has to say what a click does, and it follows the saved state set
    // above. A side of 36 gives a round button with radius 36 / 2 = 18.
    fav.setIconOnly(true, 36, 22);
    QCOMPARE(fav.text(), QString());
    QCOMPARE(fav.toolTip(), QStringLiteral("Remove from favorites"));
    QCOMPARE(fav.size(), QSize(36, 36));
    QVERIFY(fav.styleSheet().contains("border-radius: 18px"));
}

void TestButtons::headerIconAndClose()
{
    ovui::DialogHeader header;
    header.resize(500, 64);
    header.setTitle("Settings");
    header.setIcon(":/icons/settings.svg");
    header.show();
    QVERIFY(header.iconLabel()->isVisible());
    const int titleWithIcon = header.titleLabel()->x();
    header.setIcon("");
    QVERIFY(!header.iconLabel()->isVisible());
    // With the icon hidden the title moves to the left margin of 24. The layout does this in the
    // event loop, hence the retry.
    QTRY_COMPARE(header.titleLabel()->x(), 24);
    QVERIFY(titleWithIcon > 24);
    header.setIcon(":/icons/SETTINGS.SVG"); // missing file, but treated as SVG: no crash
    const int widthWithClose = header.titleLabel()->width();
    header.setCloseVisible(false);
    // Hiding the close button must hand its room to the title.
    QTRY_VERIFY(header.titleLabel()->width() > widthWithClose);
    QSignalSpy close(&header, &ovui::DialogHeader::closeRequested);
    // click() also works on a hidden button, so the connection can be tested in this state.
    header.closeButton()->click();
    QCOMPARE(close.count(), 1);
    QCOMPARE(header.closeButton()->toolTip(), QStringLiteral("Close"));
    ovui::BackButton back("Back");
    QCOMPARE(back.focusPolicy(), Qt::NoFocus);
}

QTEST_MAIN(TestButtons)
#include "tst_buttons.moc"
