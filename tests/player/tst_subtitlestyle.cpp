/*
 * Checks how a subtitle style becomes a list of VLC options and how it survives being saved to and
 * loaded from the settings. The option tests compare whole lists, so the order of the options
 * matters as well as their values. Settings are reset before every test function and data row, so
 * nothing stored by one case reaches the next.
 */
#include "player/engines/subtitlestyle.h"
#include "support/testenv.h"

#include <QSettings>
#include <QtTest>

class TestSubtitleStyle : public QObject {
    Q_OBJECT
    orvanto::test::TestEnv m_env;

private slots:
    void init() { m_env.resetSettings(); }

    void options_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("bgOpacity");
        QTest::addColumn<QStringList>("expected");
        // Options common to all rows, made from the style's defaults: opaque white text, 16777215
        // being 0xFFFFFF, with an opaque black outline.
        const QStringList base = {"--freetype-rel-fontsize=16", "--freetype-color=16777215",
                                  "--freetype-opacity=255", "--freetype-outline-thickness=4",
                                  "--freetype-outline-color=0", "--freetype-outline-opacity=255"};
        // With a background opacity of 0 the background colour is left out, as it would have no
        // effect.
        QTest::newRow("defaults") << QString() << 0 << (base + QStringList{"--freetype-background-opacity=0"});
        QTest::newRow("blank family") << "   " << 0 << (base + QStringList{"--freetype-background-opacity=0"});
        // The font option appears only if something remains after trimming, and then it comes
        // first.
        QTest::newRow("family trimmed")
            << " DejaVu Sans " << 0
            << (QStringList{"--freetype-font=DejaVu Sans"} + base
                + QStringList{"--freetype-background-opacity=0"});
        // 300 is limited to 255, and an opacity above 0 brings the colour option with it. In the
        // next row -5 becomes 0 and the colour is gone again.
        QTest::newRow("opacity clamped high")
            << QString() << 300
            << (base + QStringList{"--freetype-background-opacity=255", "--freetype-background-color=0"});
        QTest::newRow("opacity clamped low")
            << QString() << -5 << (base + QStringList{"--freetype-background-opacity=0"});
    }

    void options()
    {
        QFETCH(QString, family);
        QFETCH(int, bgOpacity);
        QFETCH(QStringList, expected);
        player::SubtitleStyle style;
        style.customEnabled = true;
        style.fontFamily = family;
        style.backgroundOpacity = bgOpacity;
        QCOMPARE(player::subtitleVlcOptions(style, "--"), expected);
    }

    void disabledGivesNothing()
    {
        // customEnabled is left at its default, which must be off: a chosen font alone produces no
        // options.
        player::SubtitleStyle style;
        style.fontFamily = "Serif";
        QVERIFY(player::subtitleVlcOptions(style, "--").isEmpty());
    }

    void colourNumbers()
    {
        // Red takes the highest byte and blue the lowest, with no alpha, so white is 255 * 65536 +
        // 255 * 256 + 255 = 16777215.
        QCOMPARE(player::colorToVlcInt(QColor(0x12, 0x34, 0x56)), 0x123456);
        QCOMPARE(player::colorToVlcInt(Qt::white), 16777215);
    }

    void roundTrip()
    {
        // Values differ from the defaults, so a field that is not saved or loaded shows up as a
        // mismatch.
        player::SubtitleStyle style;
        style.customEnabled = true;
        style.fontFamily = "Serif";
        style.relFontSize = 22;
        style.textColor = QColor(10, 20, 30);
        style.outlineThickness = 2;
        style.outlineColor = QColor(40, 50, 60);
        style.backgroundOpacity = 128;
        style.backgroundColor = QColor(70, 80, 90);
        player::saveSubtitleStyle(style);
        const auto loaded = player::loadSubtitleStyle();
        QCOMPARE(loaded.customEnabled, true);
        QCOMPARE(loaded.fontFamily, QString("Serif"));
        QCOMPARE(loaded.relFontSize, 22);
        QCOMPARE(loaded.textColor, QColor(10, 20, 30));
        QCOMPARE(loaded.outlineThickness, 2);
        QCOMPARE(loaded.outlineColor, QColor(40, 50, 60));
        QCOMPARE(loaded.backgroundOpacity, 128);
        QCOMPARE(loaded.backgroundColor, QColor(70, 80, 90));
    }

    void unreadableColourFallsBack()
    {
        {
            // The inner scope destroys this object before loading, and its destructor writes out
            // pending changes.
            QSettings s;
            s.setValue("player/subtitles/text_color", "not a colour");
            s.setValue("player/subtitles/outline_color", 42);
        }
        const auto loaded = player::loadSubtitleStyle();
        QCOMPARE(loaded.textColor, QColor(Qt::white));
        QCOMPARE(loaded.outlineColor, QColor(Qt::black));
    }
};

QTEST_GUILESS_MAIN(TestSubtitleStyle)
#include "tst_subtitlestyle.moc"
