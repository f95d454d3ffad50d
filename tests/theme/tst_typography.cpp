#include "support/testenv.h"
#include "theme/typography.h"

#include <QFont>
#include <QGuiApplication>
#include <QTest>

class TestTypography : public QObject {
    Q_OBJECT

private slots:
    void fontByCode_data();
    void fontByCode();
    void cacheKeepsOneEntryPerRequest();
    void namedFonts_data();
    void namedFonts();
    void letterSpacingOnCopyOnly();
    void scaled_data();
    void scaled();
    void primaryFamily_data();
    void primaryFamily();
    void familyLists();

private:
    orvanto::test::TestEnv m_env;
};

void TestTypography::fontByCode_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("weight");
    QTest::addColumn<int>("family");
    QTest::addColumn<int>("expectedSize");
    QTest::addColumn<int>("expectedWeight");
    QTest::addColumn<bool>("mono");

    const int defaultWeight = QFont().weight();
    QTest::newRow("regular ui") << 13 << 0 << 0 << 13 << int(QFont::Normal) << false;
    QTest::newRow("semibold") << 14 << 1 << 0 << 14 << int(QFont::DemiBold) << false;
    QTest::newRow("bold tabular") << 12 << 2 << 1 << 12 << int(QFont::Bold) << false;
    QTest::newRow("monospace") << 12 << 0 << 2 << 12 << int(QFont::Normal) << true;
    QTest::newRow("size 0 is 1 px") << 0 << 0 << 0 << 1 << int(QFont::Normal) << false;
    QTest::newRow("negative size is 1 px") << -3 << 0 << 0 << 1 << int(QFont::Normal) << false;
    QTest::newRow("odd weight keeps default") << 13 << 5 << 0 << 13 << defaultWeight << false;
    QTest::newRow("odd family is ui") << 13 << 0 << 7 << 13 << int(QFont::Normal) << false;
}

void TestTypography::fontByCode()
{
    QFETCH(int, size);
    QFETCH(int, weight);
    QFETCH(int, family);
    QFETCH(int, expectedSize);
    QFETCH(int, expectedWeight);
    QFETCH(bool, mono);
    const QFont f = typography::font(size, weight, family);
    QCOMPARE(f.pixelSize(), expectedSize);
    QCOMPARE(int(f.weight()), expectedWeight);
    QCOMPARE(f.families(), mono ? typography::monoFamilies() : typography::uiFamilies());
    QVERIFY(f.styleStrategy() & QFont::PreferAntialias);
    QVERIFY(f.styleStrategy() & QFont::NoSubpixelAntialias);
    QCOMPARE(f.hintingPreference(), QFont::PreferFullHinting);
    // Asking makes the application font first.
    QCOMPARE(QGuiApplication::font().pixelSize(), 13);
}

void TestTypography::cacheKeepsOneEntryPerRequest()
{
    const QFont first = typography::font(37, 1, 0);
    const int entries = typography::fontCacheSize();
    QCOMPARE(typography::font(37, 1, 0), first);
    QCOMPARE(typography::fontCacheSize(), entries);
    (void)typography::font(37, 1, 2);
    QCOMPARE(typography::fontCacheSize(), entries + 1);
    // Sizes below 2 share the 1 px entry.
    (void)typography::font(0, 0, 0);
    const int afterZero = typography::fontCacheSize();
    (void)typography::font(-3, 0, 0);
    QCOMPARE(typography::fontCacheSize(), afterZero);
}

void TestTypography::namedFonts_data()
{
    QTest::addColumn<QFont>("font");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("weight");
    QTest::addColumn<bool>("mono");
    QTest::addColumn<qreal>("spacing");
    QTest::newRow("regular9") << typography::regular9() << 9 << 400 << false << 0.0;
    QTest::newRow("regular15") << typography::regular15() << 15 << 400 << false << 0.0;
    QTest::newRow("mono13") << typography::mono13() << 13 << 400 << true << 0.0;
    QTest::newRow("semibold12Tabular") << typography::semibold12Tabular() << 12 << 600 << false << 0.0;
    QTest::newRow("semibold24") << typography::semibold24() << 24 << 600 << false << 0.0;
    QTest::newRow("bold40") << typography::bold40() << 40 << 700 << false << 0.0;
    QTest::newRow("overline11") << typography::overline11() << 11 << 700 << false << 0.6;
    QTest::newRow("bold12Spaced") << typography::bold12Spaced() << 12 << 700 << false << 0.2;
}

void TestTypography::namedFonts()
{
    QFETCH(QFont, font);
    QFETCH(int, size);
    QFETCH(int, weight);
    QFETCH(bool, mono);
    QFETCH(qreal, spacing);
    QCOMPARE(font.pixelSize(), size);
    QCOMPARE(int(font.weight()), weight);
    QCOMPARE(font.families().constFirst(),
             (mono ? typography::monoFamilies() : typography::uiFamilies()).constFirst());
    if (spacing > 0) {
        QCOMPARE(font.letterSpacingType(), QFont::AbsoluteSpacing);
        QVERIFY(qAbs(font.letterSpacing() - spacing) <= 1.0 / 64); // stored in 1/64 px
    }
}

void TestTypography::letterSpacingOnCopyOnly()
{
    (void)typography::overline11();
    QCOMPARE(typography::font(11, typography::Bold, typography::Ui).letterSpacing(), 0.0);
}

void TestTypography::scaled_data()
{
    QTest::addColumn<QFont>("font");
    QTest::addColumn<qreal>("factor");
    QTest::addColumn<int>("size");
    QTest::addColumn<qreal>("spacing");
    QTest::newRow("13 by 1.5 rounds to 20") << typography::regular13() << 1.5 << 20 << 0.0;
    QTest::newRow("overline by 2") << typography::overline11() << 2.0 << 22 << 1.2;
    QTest::newRow("factor 1 unchanged") << typography::overline11() << 1.0 << 11 << 0.6;
    QTest::newRow("at least 1 px") << typography::regular9() << 0.01 << 1 << 0.0;
    QFont points;
    points.setPointSize(10);
    QTest::newRow("no pixel size unchanged") << points << 2.0 << -1 << 0.0;
}

void TestTypography::scaled()
{
    QFETCH(QFont, font);
    QFETCH(qreal, factor);
    QFETCH(int, size);
    QFETCH(qreal, spacing);
    const QFont f = typography::scaled(font, factor);
    QCOMPARE(f.pixelSize(), size);
    QVERIFY(qAbs(f.letterSpacing() - spacing) <= 1.0 / 32); // stored in 1/64 px, scaled
    if (size < 0)
        QCOMPARE(f, font);
}

void TestTypography::primaryFamily_data()
{
    QTest::addColumn<QString>("general");
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QString>("expected");
    QTest::newRow("general installed") << "Cantarell" << QStringList{"Cantarell", "Arial"} << "Cantarell";
    QTest::newRow("first preferred installed") << "Missing" << QStringList{"Arial", "Segoe UI Variable"}
                                               << "Segoe UI Variable";
    QTest::newRow("none installed, reported name") << "Missing" << QStringList{"DejaVu Sans"} << "Missing";
    QTest::newRow("none installed, no name") << "" << QStringList{"DejaVu Sans"} << "Sans Serif";
}

void TestTypography::primaryFamily()
{
    QFETCH(QString, general);
    QFETCH(QStringList, installed);
    QFETCH(QString, expected);
    QCOMPARE(typography::choosePrimaryFamily(general, installed), expected);
}

void TestTypography::familyLists()
{
    const QStringList ui = typography::uiFamilies();
    QVERIFY(ui.contains("Segoe UI") && ui.contains("Arial"));
    QCOMPARE(ui.constLast(), QStringLiteral("DejaVu Sans"));
    QCOMPARE(QStringList(ui).removeDuplicates(), 0);
    const QStringList mono = typography::monoFamilies();
    QVERIFY(!mono.isEmpty());
    QVERIFY(mono.contains("DejaVu Sans Mono"));
    QCOMPARE(mono.mid(mono.size() - ui.size()), ui);
    QCOMPARE(QStringList(mono).removeDuplicates(), 0);
}

QTEST_MAIN(TestTypography)
#include "tst_typography.moc"
