/*
 * Tests how SVG files become tinted pixmaps, how the cache behind them counts and empties, and how
 * covers, avatars, elided text and shadows are drawn. initTestCase() writes one plain square SVG
 * that many tests tint, and init() resets the settings and the icon cache before each test, so
 * cache sizes can be compared as absolute numbers. Most drawing is checked by reading single
 * pixels at places where the shape makes the colour certain.
 */
#include "support/testenv.h"
#include "theme/icons.h"
#include "theme/pixmaps.h"
#include "theme/theme.h"
#include "theme/typography.h"

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QFontMetrics>
#include <QRegularExpression>
#include <QSettings>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>

class TestIcons : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void resourceIconsAreMonochrome();
    void logos();
    void emptySizeIsNull();
    void cacheKey_data();
    void cacheKey();
    void tintAndAlpha();
    void filledMode();
    void missingAndBrokenFiles();
    void themeChangeEmptiesCache();
    void fullCacheIsEmptied();
    void themedIcons();
    void svgPixmapForHeight();
    void roundedCover();
    void circularAvatar();
    void initialsAvatar();
    void elideLines_data();
    void elideLines();
    void shadowPixmap();

private:
    orvanto::test::TestEnv m_env;
    // Holds the SVG files the tests write; it is removed with the test object.
    QTemporaryDir m_dir;
    QString m_plainSvg;
};

namespace {

// Pixel at a logical point of a pixmap.
QColor pixelAt(const QPixmap &pm, int x, int y) { return pm.toImage().pixelColor(x, y); }

// Counts pixels with any alpha above 0, so faint antialiased edges count as well as solid ones.
int opaquePixels(const QPixmap &pm)
{
    const QImage img = pm.toImage();
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += img.pixelColor(x, y).alpha() > 0;
    return n;
}

} // namespace

void TestIcons::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // A square filled in currentColor, and an outline-only ring.
    m_plainSvg = m_dir.filePath("square.svg");
    // The file closes when f goes out of scope, which writes the buffered text out before any test
    // reads it.
    QFile f(m_plainSvg);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"24\" height=\"24\" viewBox=\"0 0 24 24\">"
            "<rect x=\"0\" y=\"0\" width=\"24\" height=\"24\" fill=\"currentColor\"/></svg>");
}

void TestIcons::init()
{
    m_env.resetSettings();
    // Without this, entries left by one test would change the sizes the next one expects.
    gfx::clearIconCache();
}

void TestIcons::resourceIconsAreMonochrome()
{
    static const QRegularExpression fill(QStringLiteral("fill=\"([^\"]*)\""));
    int count = 0;
    QDirIterator it(":/icons", {"*.svg"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Flags keep their own colours and proportions: they are drawn untinted.
        if (path.startsWith(QLatin1String(":/icons/flags/")))
            continue;
        ++count;
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(f.readAll());
        QVERIFY2(text.contains("viewBox=\"0 0 24 24\""), qPrintable(path));
        QVERIFY2(text.contains("currentColor"), qPrintable(path));
        // Only "none" or currentColor: fill mode 1 turns every fill="none" solid.
        for (auto m = fill.globalMatch(text); m.hasNext();) {
            const QString value = m.next().captured(1);
            QVERIFY2(value == "none" || value == "currentColor", qPrintable(path + ": " + value));
        }
        // The fill check above sees only fill attributes; this one also catches a fixed hex colour
        // in a stroke or a style, which the tint could not change.
        QVERIFY2(!text.contains(QRegularExpression("#[0-9a-fA-F]{3,8}")), qPrintable(path));
        QSvgRenderer renderer(path);
        QVERIFY2(renderer.isValid(), qPrintable(path));
        // A valid file can still draw nothing. More than 20 of the 576 pixels must be touched.
        QVERIFY2(opaquePixels(gfx::tintedSvgPixmap(path, Qt::black, QSize(24, 24), 0, 1.0)) > 20,
                 qPrintable(path));
    }
    // Guards against a loop that found no files, for instance when the resources are not linked
    // in, and so checked nothing.
    QVERIFY(count >= 60);
    for (int i = 0; i < theme::paletteCount(); ++i)
        QVERIFY2(QFile::exists(theme::paletteAt(i).icon), qPrintable(theme::paletteAt(i).icon));
}

void TestIcons::logos()
{
    for (const char *path : {":/logos/logo-light.svg", ":/logos/logo-dark.svg"}) {
        const QPixmap pm = gfx::svgPixmapForHeight(QString::fromLatin1(path), 40);
        QVERIFY2(!pm.isNull(), path);
        // The pixmap is measured in device pixels: height 40 at a ratio of 1.5 gives 60.
        QCOMPARE(pm.height(), qRound(40 * gfx::devicePixelRatio()));
        QVERIFY(pm.width() > pm.height() * 3); // a wordmark
    }
}

void TestIcons::emptySizeIsNull()
{
    // One side of zero or less is enough for a null result, and the call must not leave an entry
    // in the cache.
    QVERIFY(gfx::tintedSvgPixmap(m_plainSvg, Qt::red, QSize(0, 16)).isNull());
    QVERIFY(gfx::tintedSvgPixmap(m_plainSvg, Qt::red, QSize(16, -1)).isNull());
    QCOMPARE(gfx::iconCacheStats().size, 0);
}

void TestIcons::cacheKey_data()
{
    QTest::addColumn<qreal>("firstDpr");
    QTest::addColumn<qreal>("secondDpr");
    QTest::addColumn<int>("entries");
    // The key holds the ratio in quarters: 1.0 gives 4 and 1.1 gives 4.4, which lands on 4 too,
    // while 1.25 gives 5 and needs its own entry.
    QTest::newRow("1.0 and 1.1 share 4 quarter steps") << 1.0 << 1.1 << 1;
    QTest::newRow("1.0 and 1.25 differ") << 1.0 << 1.25 << 2;
    QTest::newRow("2.0 twice") << 2.0 << 2.0 << 1;
}

void TestIcons::cacheKey()
{
    QFETCH(qreal, firstDpr);
    QFETCH(qreal, secondDpr);
    QFETCH(int, entries);
    // Misses are compared as a difference from here, so the test does not rely on clearing the
    // cache to reset that counter.
    const gfx::IconCacheStats before = gfx::iconCacheStats();
    const QPixmap a = gfx::tintedSvgPixmap(m_plainSvg, Qt::red, QSize(16, 16), 0, firstDpr);
    const QPixmap b = gfx::tintedSvgPixmap(m_plainSvg, Qt::red, QSize(16, 16), 0, secondDpr);
    QCOMPARE(gfx::iconCacheStats().size, entries);
    QCOMPARE(gfx::iconCacheStats().misses - before.misses, quint64(entries));
    // The first request decides the size and ratio of a shared entry. With 1.0 then 1.1, b is the
    // very pixmap made for 1.0.
    QCOMPARE(a.devicePixelRatio(), firstDpr);
    QCOMPARE(a.width(), qRound(16 * firstDpr));
    if (entries == 1)
        QCOMPARE(b.cacheKey(), a.cacheKey());
}

void TestIcons::tintAndAlpha()
{
    const QPixmap red = gfx::tintedSvgPixmap(m_plainSvg, QColor(200, 10, 20), QSize(8, 8), 0, 1.0);
    QCOMPARE(pixelAt(red, 4, 4), QColor(200, 10, 20));
    // The colour's own alpha must reach the pixels, not just its red, green and blue.
    const QPixmap half = gfx::tintedSvgPixmap(m_plainSvg, QColor(200, 10, 20, 128), QSize(8, 8), 0, 1.0);
    const QColor c = pixelAt(half, 4, 4);
    QVERIFY2(qAbs(c.alpha() - 128) <= 1, qPrintable(QString::number(c.alpha())));
    QVERIFY(qAbs(c.red() - 200) <= 1); // premultiplied rounding
    // Different alpha is a different entry.
    QCOMPARE(gfx::iconCacheStats().size, 2);
}

void TestIcons::filledMode()
{
    const QString heart = QStringLiteral(":/icons/heart.svg");
    // At 24 × 24 and ratio 1 a pixel is one unit of the icon's viewBox, so (12, 13) is a point
    // inside the heart in both modes.
    const QPixmap outline = gfx::tintedSvgPixmap(heart, Qt::black, QSize(24, 24), gfx::AsDrawn, 1.0);
    const QPixmap filled = gfx::tintedSvgPixmap(heart, Qt::black, QSize(24, 24), gfx::Filled, 1.0);
    QCOMPARE(gfx::iconCacheStats().size, 2);
    QCOMPARE(pixelAt(outline, 12, 13).alpha(), 0);   // inside the outline: empty
    QCOMPARE(pixelAt(filled, 12, 13).alpha(), 255);  // drawn solid
    QVERIFY(opaquePixels(filled) > opaquePixels(outline));
}

void TestIcons::missingAndBrokenFiles()
{
    // The two failures differ: a missing file gives a null pixmap and no entry, while an
    // unreadable one gives a transparent pixmap of the full size, which is cached.
    QVERIFY(gfx::tintedSvgPixmap(":/icons/does-not-exist.svg", Qt::red, QSize(16, 16)).isNull());
    QCOMPARE(gfx::iconCacheStats().size, 0);
    const QString broken = m_dir.filePath("broken.svg");
    QFile f(broken);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("<svg this is not xml");
    // Closing writes the text out before the renderer opens the same path.
    f.close();
    const QPixmap pm = gfx::tintedSvgPixmap(broken, Qt::red, QSize(16, 16), 0, 1.0);
    QCOMPARE(pm.size(), QSize(16, 16));
    QCOMPARE(opaquePixels(pm), 0);
    QCOMPARE(gfx::iconCacheStats().size, 1);
}

void TestIcons::themeChangeEmptiesCache()
{
    // Starting from light makes the later switch to dark a real change.
    QSettings().setValue("ui/theme", "light");
    theme::initialize();
    (void)gfx::tintedSvgPixmap(m_plainSvg, Qt::red, QSize(16, 16));
    QCOMPARE(gfx::iconCacheStats().size, 1);
    theme::setThemeKey("dark");
    // The theme change must empty the cache before setThemeKey() returns, as nothing here runs the
    // event loop.
    QCOMPARE(gfx::iconCacheStats().size, 0);
    const quint64 misses = gfx::iconCacheStats().misses;
    (void)gfx::tintedSvgPixmap(m_plainSvg, Qt::red, QSize(16, 16));
    // The same request as before must miss, which proves the old pixmap is gone and not merely
    // uncounted.
    QCOMPARE(gfx::iconCacheStats().misses, misses + 1);

    theme::setAccentIndex(4);
    // QTRY_COMPARE runs the event loop while it waits, so the cache may be emptied a little after
    // the accent changes.
    QTRY_COMPARE(gfx::iconCacheStats().size, 0);
    theme::setAccentIndex(0);
    // The notifier's own hooks also empty it.
    (void)gfx::tintedSvgPixmap(m_plainSvg, Qt::red, QSize(16, 16));
    emit theme::notifier()->modeChanged();
    QCOMPARE(gfx::iconCacheStats().size, 0);
}

void TestIcons::fullCacheIsEmptied()
{
    // i goes into the low byte, the blue channel, so the colours run from black to full blue and
    // make 256 different keys.
    for (int i = 0; i < 256; ++i)
        (void)gfx::tintedSvgPixmap(m_plainSvg, QColor::fromRgb(QRgb(0xFF000000u | quint32(i))), QSize(4, 4), 0, 1.0);
    QCOMPARE(gfx::iconCacheStats().size, 256);
    (void)gfx::tintedSvgPixmap(m_plainSvg, QColor(1, 2, 3), QSize(4, 4), 0, 1.0);
    // The next colour finds the cache full: everything is dropped and only the new entry is kept,
    // hence 1 and not 257.
    QCOMPARE(gfx::iconCacheStats().size, 1);
}

void TestIcons::themedIcons()
{
    QSettings().setValue("ui/theme", "light");
    theme::initialize();
    const QIcon icon = gfx::folderIcon(16);
    const QPixmap normal = icon.pixmap(QSize(16, 16), 1.0, QIcon::Normal, QIcon::Off);
    const QPixmap selected = icon.pixmap(QSize(16, 16), 1.0, QIcon::Selected, QIcon::Off);
    QVERIFY(!normal.isNull() && !selected.isNull());
    // Selected must look different from Normal, or the icon would not stand out on a selected row.
    QVERIFY(normal.toImage() != selected.toImage());
    const QPixmap heart = gfx::heartFilledPixmap(QSize(24, 24));
    // QColor::rgb() reports full alpha, so this compares the colour alone.
    QCOMPARE(pixelAt(heart, 12, 13).rgb(), QColor("#f04438").rgb());
    QVERIFY(!gfx::heartOutlinePixmap(QSize(24, 24)).isNull());
}

void TestIcons::svgPixmapForHeight()
{
    // 24 × 24 default size at height 10: 10 × 10.
    const QPixmap pm = gfx::svgPixmapForHeight(m_plainSvg, 10);
    QCOMPARE(pm.size(), QSize(10, 10));
    // As with tinted icons, a missing file gives a null pixmap.
    QVERIFY(gfx::svgPixmapForHeight(m_dir.filePath("none.svg"), 10).isNull());
}

void TestIcons::roundedCover()
{
    // Left quarter red, middle half green, right quarter blue: the middle survives the crop.
    QImage img(1000, 500, QImage::Format_RGB32);
    img.fill(Qt::green);
    for (int y = 0; y < 500; ++y)
        for (int x = 0; x < 1000; ++x)
            if (x < 250 || x >= 750)
                img.setPixel(x, y, x < 250 ? qRgb(255, 0, 0) : qRgb(0, 0, 255));
    // The picture is scaled by 0.6 to cover the height and then cropped. Column 5 shows scaled
    // column 205, source column 342, which is green; squeezed to 200 wide instead, it would show
    // source column 25, which is red.
    const QPixmap pm = gfx::roundedCoverPixmap(img, 200, 300, 12, 1.0);
    QCOMPARE(pm.size(), QSize(200, 300));
    // Scaled to 600 × 300, the middle 200 px (x 200..400) are all green.
    QCOMPARE(pixelAt(pm, 5, 150), QColor(Qt::green));
    QCOMPARE(pixelAt(pm, 194, 150), QColor(Qt::green));
    QCOMPARE(pixelAt(pm, 0, 0).alpha(), 0); // the rounded corner is clipped
    // With no picture the result is still a transparent pixmap of the asked size, not a null one:
    // 20 × 30 at ratio 2 is 40 × 60.
    const QPixmap empty = gfx::roundedCoverPixmap(QImage(), 20, 30, 4, 2.0);
    QCOMPARE(empty.size(), QSize(40, 60));
    QCOMPARE(opaquePixels(empty), 0);
}

void TestIcons::circularAvatar()
{
    // Twice as wide as high, so the picture does not fit the circle without being cropped or
    // squeezed.
    QImage img(80, 40, QImage::Format_RGB32);
    img.fill(Qt::red);
    const QPixmap pm = gfx::circularAvatarPixmap(img, 32);
    QCOMPARE(pm.size(), QSize(32, 32) * gfx::devicePixelRatio());
    QCOMPARE(pixelAt(pm, 16, 16), QColor(Qt::red));
    QCOMPARE(pixelAt(pm, 0, 0).alpha(), 0);
}

void TestIcons::initialsAvatar()
{
    QSettings().setValue("ui/theme", "light");
    theme::initialize();
    const QPixmap pm = gfx::initialsAvatarPixmap(QStringLiteral("AB"), 40);
    QCOMPARE(pm.size(), QSize(40, 40));
    // The disc has its centre at (20, 20) and radius 20, so x 3 is inside it, 17 from the centre,
    // and left of the letters. The corner is 28 away and stays clear.
    QCOMPARE(pixelAt(pm, 3, 20).rgb(), theme::accentColor().rgb());
    QCOMPARE(pixelAt(pm, 0, 0).alpha(), 0);
    // The text is drawn in textOnAccent: some white near the centre.
    bool white = false;
    const QImage img = pm.toImage();
    // Stops at the first near-white pixel on the middle row; which letter it belongs to does not
    // matter.
    for (int x = 8; x < 32 && !white; ++x)
        white = img.pixelColor(x, 20).lightness() > 240;
    QVERIFY(white);
    // The font is 0.42 of the size, rounded: 17 px for 40, 15 px for 36, semibold.
    for (const auto &[size, px] : {std::pair{40, 17}, std::pair{36, 15}}) {
        (void)gfx::initialsAvatarPixmap(QStringLiteral("CD"), size);
        // The font cache serves as a probe. The avatar has already asked for its font, so asking
        // for the expected one must find it there and add no entry.
        const int entries = typography::fontCacheSize();
        (void)typography::font(px, typography::Semibold, typography::Ui);
        QCOMPARE(typography::fontCacheSize(), entries);
    }
}

void TestIcons::elideLines_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("maxLines");
    // -1 means that no exact count is expected. Where unchanged is true, lines and ellipsis are
    // not read.
    QTest::addColumn<int>("lines");
    QTest::addColumn<bool>("ellipsis");
    QTest::addColumn<bool>("unchanged");
    // The rest of the text goes on one more line after maxLines, so a limit of 3 gives 4 lines.
    QTest::newRow("cut to 3 lines plus one elided") << 120 << 3 << 4 << true << false;
    QTest::newRow("all lines fit") << 120 << 50 << -1 << false << false;
    // A width or a line limit of 0 leaves nothing to lay out, and the text comes back as it was.
    QTest::newRow("width 0") << 0 << 3 << 1 << false << true;
    QTest::newRow("no lines") << 120 << 0 << 1 << false << true;
}

void TestIcons::elideLines()
{
    QFETCH(int, width);
    QFETCH(int, maxLines);
    QFETCH(int, lines);
    QFETCH(bool, ellipsis);
    QFETCH(bool, unchanged);
    const QString text = QStringLiteral(
        "The quick brown fox jumps over the lazy dog while the cat watches from the window and the "
        "rain keeps falling on the quiet little town far away from the noisy city lights tonight");
    const QFont font = typography::regular13();
    const QString out = gfx::elideLines(text, font, width, maxLines);
    if (unchanged) {
        QCOMPARE(out, text);
        return;
    }
    const QStringList parts = out.split('\n');
    if (lines > 0)
        QCOMPARE(parts.size(), lines);
    else
        QVERIFY(parts.size() > 4); // every wrapped line, no cut
    // 0x2026 is the single ellipsis character, not three dots.
    QCOMPARE(parts.constLast().endsWith(QChar(0x2026)), ellipsis);
    // Joining with nothing between must restore the text, so the blanks at the breaks stay on
    // their lines. That is why the width check below trims each line first.
    if (!ellipsis)
        QCOMPARE(parts.join(QString()), text);
    for (const QString &line : parts)
        QVERIFY2(QFontMetrics(font).horizontalAdvance(line.trimmed()) <= width, qPrintable(line));
}

void TestIcons::shadowPixmap()
{
    // The margin of 32 is added on both sides: 240 + 64 = 304 and 280 + 64 = 344.
    const QPixmap pm = gfx::renderShadowPixmap(240, 280, 16, 12, 4, 32, QColor(0, 0, 0, 200));
    QCOMPARE(pm.size(), QSize(304, 344));
    const QImage img = pm.toImage();
    // Opaque core 32 px in (shifted down by the offset), fading out towards the edges.
    QCOMPARE(img.pixelColor(152, 172 + 4).alpha(), 200);
    QCOMPARE(img.pixelColor(0, 0).alpha(), 0);
    // Column 32 is the left edge of the box itself, where the blur runs both ways, so the alpha
    // lies strictly between nothing and the full 200.
    QVERIFY(img.pixelColor(32, 176).alpha() > 0);
    QVERIFY(img.pixelColor(32, 176).alpha() < 200);
    // An empty canvas gives a null image even though the rectangle to draw has a size.
    QCOMPARE(gfx::blurredRoundedRect(QSize(), QRect(0, 0, 4, 4), 2, 2, 0, Qt::black).isNull(), true);
}

QTEST_MAIN(TestIcons)
#include "tst_icons.moc"
