/*
 * Checks the size, colours and icon of the pill badge, and the text and visibility rules of the
 * rating badge. Expected sizes are worked out from font metrics and expected colours are read from
 * the current palette, so neither is tied to one font or theme. The theme is global to the
 * process: it is set to light before the first test, and the test that switches it to dark has to
 * switch it back.
 */
#include "ovui/kit/badge.h"
#include "support/widgettestenv.h"
#include "theme/icons.h"
#include "theme/theme.h"
#include "theme/typography.h"

#include <QSettings>
#include <QTest>

using ovui::Badge;

class TestBadge : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void pillSize_data();
    void pillSize();
    void hintFollowsIcon();
    void unknownVariantsPaintMuted();
    void iconRetintedOnPaletteChange();
    void rating_data();
    void rating();

private:
    orvanto::test::WidgetTestEnv m_env;
};

void TestBadge::initTestCase()
{
    // The order matters: a reset after the write would drop the key again, and the theme is
    // initialised last so that the stored value is there for it to find.
    m_env.resetSettings();
    QSettings().setValue("ui/theme", "light");
    theme::initialize();
}

void TestBadge::pillSize_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("icon");
    QTest::addColumn<int>("extraWidth");  // over the text advance
    QTest::addColumn<bool>("heightFromFont");
    QTest::addColumn<double>("height");   // used when not from the font
    QTest::newRow("text only") << "HD" << 11 << false << 20 << true << 0.0;
    // The icon counts as 14 pixels high and wins over the lower font, so the height is 14 + 8 =
    // 22. The width of 38 is the plain 20 plus 18 for the icon.
    QTest::newRow("with icon") << "HD" << 11 << true << 38 << false << 22.0; // font below 14: counts as 14
    QTest::newRow("empty text") << "" << 11 << false << 20 << true << 0.0;
    // At 24 pixels the font is higher than the icon, so the font decides the height again.
    QTest::newRow("large font with icon") << "LIVE" << 24 << true << 38 << true << 0.0;
}

void TestBadge::pillSize()
{
    QFETCH(QString, text);
    QFETCH(int, pixelSize);
    QFETCH(bool, icon);
    QFETCH(int, extraWidth);
    QFETCH(bool, heightFromFont);
    QFETCH(double, height);
    const QFont font = typography::font(pixelSize, typography::Semibold, typography::Ui);
    // The fractional metrics are needed for an exact comparison, since pillSize() returns a QSizeF
    // and whole-number metrics could round differently.
    const QFontMetricsF fm(font);
    const QSizeF size = Badge::pillSize(text, font, icon);
    QCOMPARE(size.width(), fm.horizontalAdvance(text) + extraWidth);
    QCOMPARE(size.height(), heightFromFont ? std::max(fm.height(), icon ? 14.0 : 0.0) + 8 : height);
    // Guards the row's own assumption: 22 is the right height only while the font stays below 14
    // pixels.
    if (!heightFromFont)
        QVERIFY(fm.height() < 14);
}

void TestBadge::hintFollowsIcon()
{
    Badge b("4K", Badge::Info);
    const QSize plain = b.sizeHint();
    b.setIcon(":/icons/star.svg");
    QCOMPARE(b.sizeHint().width(), Badge::pillSize("4K", b.font(), true).toSize().width());
    // The icon adds 18 before rounding. Asking for 17 leaves one pixel of room for how the two
    // hints are rounded.
    QVERIFY(b.sizeHint().width() - plain.width() >= 17);
    // An empty path removes the icon, and the hint must shrink back to the plain size.
    b.setIcon("");
    QCOMPARE(b.sizeHint(), plain);
}

void TestBadge::unknownVariantsPaintMuted()
{
    for (int v : {0, 9, -1}) {
        const Badge::Colors c = Badge::colorsFor(v);
        QCOMPARE(c.fill, theme::parseColor(theme::palette().fillHover));
        QCOMPARE(c.text, theme::parseColor(theme::palette().textMuted));
    }
    Badge zero("x", Badge::Variant(0)), nine("x", Badge::Variant(9));
    zero.resize(zero.sizeHint());
    // Uses the size of the other badge, so that the two images have equal dimensions and can
    // differ only in what was painted.
    nine.resize(zero.sizeHint());
    QCOMPARE(zero.grab().toImage(), nine.grab().toImage());
}

void TestBadge::iconRetintedOnPaletteChange()
{
    Badge b("OK", Badge::Success);
    b.setIcon(":/icons/check.svg");
    const QImage before = b.iconPixmap().toImage();
    theme::setThemeKey("dark");
    // No events run between the theme change and this read, so the new tint must be in place by
    // the time the pixmap is asked for.
    QVERIFY(b.iconPixmap().toImage() != before);
    QCOMPARE(b.iconPixmap().toImage(), gfx::tintedSvgPixmap(":/icons/check.svg",
                                                            theme::parseColor(theme::palette().successText),
                                                            QSize(14, 14)).toImage());
    // Later tests read the same global palette, so light has to be restored.
    theme::setThemeKey("light");
}

void TestBadge::rating_data()
{
    QTest::addColumn<double>("rating");
    QTest::addColumn<double>("fallback");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<QString>("text");
    // 7.25 is exact in binary and thus a true tie: it must round up to 7.3, where rounding half to
    // even would give 7.2.
    QTest::newRow("rating") << 7.25 << 0.0 << true << QString::fromUtf8("\u2605 7.3");
    QTest::newRow("fallback") << 0.0 << 6.0 << true << QString::fromUtf8("\u2605 6.0");
    QTest::newRow("neither: hidden, old text kept") << 0.0 << 0.0 << false << QString::fromUtf8("\u2605 9.0");
}

void TestBadge::rating()
{
    QFETCH(double, rating);
    QFETCH(double, fallback);
    QFETCH(bool, visible);
    QFETCH(QString, text);
    QWidget parent;
    auto *b = new ovui::RatingBadge(&parent);
    parent.show();
    // Gives the badge a known text first. When both values are 0 it must hide and keep this 9.0
    // instead of showing 0.0.
    b->setRating(9, 0);
    b->setRating(rating, fallback);
    QCOMPARE(b->isVisible(), visible);
    QCOMPARE(b->text(), text);
}

QTEST_MAIN(TestBadge)
#include "tst_badge.moc"
