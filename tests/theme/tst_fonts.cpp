/*
 * Tests the ordering of font families on fixed lists, then the list of installed families on
 * whatever the machine has, then the one-time setup of the application font. Only
 * applicationFontSetOnce() calls typography::initialize(), so its first call there is the one that
 * sets the font.
 */
#include "support/testenv.h"
#include "theme/fonts.h"
#include "theme/typography.h"

#include <QFont>
#include <QGuiApplication>
#include <QTest>

class TestFonts : public QObject {
    Q_OBJECT

private slots:
    void orderFamilies_data();
    void orderFamilies();
    void installedFamiliesIsStable();
    void applicationFontSetOnce();

private:
    orvanto::test::TestEnv m_env;
};

void TestFonts::orderFamilies_data()
{
    QTest::addColumn<QStringList>("available");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("preferred first, in their order, rest sorted ignoring case")
        << QStringList{"zeta", "Verdana", "Alpha", "Arial", "beta", "Segoe UI"}
        << QStringList{"Segoe UI", "Arial", "Verdana", "Alpha", "beta", "zeta"};
    // The mixed spellings matter: "consolas" and "SYMBOL" must be dropped whatever their case, and
    // a leading @ marks a vertical variant.
    QTest::newRow("symbol, vertical and monospace families left out")
        << QStringList{"Wingdings", "@MS Gothic", "consolas", "Courier New", "Source Code Pro", "SYMBOL",
                       "Webdings", "Noto Sans"}
        << QStringList{"Noto Sans"};
    QTest::newRow("duplicates once") << QStringList{"DejaVu Sans", "Arial", "DejaVu Sans", "Arial"}
                                     << QStringList{"Arial", "DejaVu Sans"};
    QTest::newRow("nothing installed") << QStringList{} << QStringList{};
}

void TestFonts::orderFamilies()
{
    QFETCH(QStringList, available);
    QFETCH(QStringList, expected);
    QCOMPARE(fonts::orderFamilies(available), expected);
}

void TestFonts::installedFamiliesIsStable()
{
    // The real fonts are unknown here, so only rules that hold for any list are checked; an empty
    // list passes too.
    const QStringList first = fonts::installedFamilies();
    QCOMPARE(fonts::installedFamilies(), first);
    for (const QString &family : first) {
        QVERIFY2(!family.startsWith('@'), qPrintable(family));
        QVERIFY2(family.compare("Consolas", Qt::CaseInsensitive) != 0, qPrintable(family));
    }
}

void TestFonts::applicationFontSetOnce()
{
    typography::initialize();
    const QFont font = QGuiApplication::font();
    QCOMPARE(font.pixelSize(), 13);
    QCOMPARE(font.weight(), QFont::Normal);
    QCOMPARE(font.families(), typography::uiFamilies());
    QVERIFY(!typography::uiFamilies().isEmpty());
    // The strategy is a set of flags, so one bit is tested and others may be set.
    QVERIFY(font.styleStrategy() & QFont::NoSubpixelAntialias);

    // A later call must not undo a font set since.
    QFont other = font;
    // 20 differs from the 13 set at first, so a second setup would show.
    other.setPixelSize(20);
    QGuiApplication::setFont(other);
    typography::initialize();
    QCOMPARE(QGuiApplication::font().pixelSize(), 20);
}

QTEST_MAIN(TestFonts)
#include "tst_fonts.moc"
