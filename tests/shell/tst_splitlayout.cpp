/*
 * Checks the geometry, content and restyling of the two-panel split layout by showing it and
 * measuring the result. Most tests build their own Filled, size it through Filled::resize(), which
 * also shows it and runs the event loop, and then read positions from the panels and columns.
 * Tests of text alone skip the resize, since they need no geometry. Theme and accent are shared by
 * the whole process: initTestCase() sets them up before any layout exists, and the test that
 * changes them puts them back.
 */
#include "shell/splitlayout.h"

#include "ovui/kit/text.h"
#include "support/widgettestenv.h"
#include "theme/icons.h"
#include "theme/palette.h"
#include "theme/theme.h"

#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTest>

using orvanto::test::WidgetTestEnv;

namespace {

// Image equality depends on the pixel format too, so both sides are brought to ARGB32 before they
// are compared.
QImage imageOf(const QPixmap &p) { return p.toImage().convertToFormat(QImage::Format_ARGB32); }

// A split layout filled the way the sign-in page fills it.
struct Filled {
    Filled()
    {
        layout.setHeadline("Your playlists,", "anywhere.", "Subtitle words.");
        for (const char *icon : {":/icons/cloud-upload.svg", ":/icons/shield-check.svg", ":/icons/zap.svg"})
            layout.addFeature(QLatin1String(icon), "Title", "Description of the feature.");
        hero = new QPushButton("M");
        hero->setFixedSize(32, 32);
        formCorner = new QPushButton("T");
        formCorner->setFixedSize(36, 36);
        layout.setHeroCornerWidget(hero);
        layout.setFormCornerWidget(formCorner);
        form = new QWidget;
        // A bare QWidget has no size hint, so the minimum height gives the form some extent to lay
        // out.
        form->setMinimumHeight(300);
        layout.setForm(form);
    }
    void resize(int w, int h)
    {
        layout.resize(w, h);
        if (!layout.isVisible())
            layout.show();
        // Runs the pending layout and resize events; without this, callers would measure the
        // geometry from before the resize.
        QCoreApplication::processEvents();
    }
    ovui::SplitLayout layout;
    // These three are created without a parent and end up inside the layout's widget tree, which
    // then deletes them; the pointers here only observe.
    QPushButton *hero = nullptr;
    QPushButton *formCorner = nullptr;
    QWidget *form = nullptr;
};

} // namespace

class TestSplitLayout : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void widths_data();
    void widths();
    void corners();
    void featureTexts();
    void headline();
    void followsAccentAndTheme();

private:
    WidgetTestEnv m_env;
};

void TestSplitLayout::initTestCase()
{
    QSettings().setValue("ui/theme", "light");
    theme::initialize();
}

void TestSplitLayout::widths_data()
{
    QTest::addColumn<int>("window");
    QTest::addColumn<int>("formMin"); // the form panel's width lies in [formMin, formMax]
    QTest::addColumn<int>("formMax");
    // Narrow: the form keeps its minimum, the hero gives way; wide: the hero
    // takes everything above the form's width, its column capped at 480 px.
    QTest::newRow("narrower than both") << 700 << 540 << 540;
    QTest::newRow("small window") << 960 << 540 << 720;
    QTest::newRow("1200") << 1200 << 540 << 720;
    QTest::newRow("1920") << 1920 << 540 << 720;
    QTest::newRow("very wide") << 3840 << 540 << 720;
}

void TestSplitLayout::widths()
{
    QFETCH(int, window);
    QFETCH(int, formMin);
    QFETCH(int, formMax);
    Filled f;
    f.resize(window, 800);
    QWidget *hero = f.layout.heroPanel();
    QWidget *form = f.layout.formPanel();
    QVERIFY(hero->isVisible());
    QVERIFY(form->isVisible());
    QVERIFY2(form->width() >= formMin && form->width() <= formMax, qPrintable(QString::number(form->width())));
    QVERIFY(f.layout.formColumn()->width() >= 360);
    QVERIFY(f.layout.formColumn()->width() <= 420);
    QVERIFY(f.layout.heroColumn()->width() <= 480);
    // With the form at its widest, 720, a 1200 px window still leaves the hero 480, just enough
    // for its capped column. At 960 the hero could be left with 240, so these exact checks would
    // not hold.
    if (window >= 1200) {
        QCOMPARE(hero->width() + form->width(), window);
        // Room enough: the column reaches its 480 px before the stretches grow.
        QCOMPARE(f.layout.heroColumn()->width(), 480);
        // The hero column sits centred between its stretches.
        const int left = f.layout.heroColumn()->x();
        const int right = hero->width() - left - f.layout.heroColumn()->width();
        // An odd remainder cannot be halved evenly: 181 spare pixels split into 90 and 91, hence
        // the tolerance of one.
        QVERIFY(qAbs(left - right) <= 1);
        QCOMPARE(form->x(), hero->width());
    }
    QVERIFY(f.form->isVisible());
    QCOMPARE(f.form->parentWidget(), f.layout.formColumn());
}

void TestSplitLayout::corners()
{
    Filled f;
    // One layout goes through all three sizes, growing and then shrinking, so the corner widgets
    // must be placed anew on each resize and not just once.
    for (const QSize size : {QSize(1200, 760), QSize(1920, 1080), QSize(1000, 640)}) {
        f.resize(size.width(), size.height());
        QWidget *form = f.layout.formPanel();
        QCOMPARE(f.hero->parentWidget(), f.layout.heroPanel());
        QCOMPARE(f.hero->pos(), QPoint(18, 18));
        QCOMPARE(f.formCorner->parentWidget(), form);
        // Positions are relative to the panel: the 36 px button keeps 18 px to the right edge and
        // 24 px to the bottom. In a 600 by 760 panel that is (546, 700).
        QCOMPARE(f.formCorner->pos(), QPoint(form->width() - 36 - 18, form->height() - 36 - 24));
        QVERIFY(f.formCorner->isVisible());
    }
}

void TestSplitLayout::featureTexts()
{
    Filled f;
    QCOMPARE(f.layout.featureCount(), 3);
    f.layout.setFeatureText(1, "Security", "Two factors.");
    QCOMPARE(f.layout.featureTitle(1)->text(), QStringLiteral("Security"));
    QCOMPARE(f.layout.featureDescription(1)->text(), QStringLiteral("Two factors."));
    // Valid rows are 0 to 2, so these are the nearest indexes past either end; neither may change
    // an existing title.
    for (int outside : {3, -1}) {
        f.layout.setFeatureText(outside, "X", "Y");
        for (int i = 0; i < 3; ++i)
            QVERIFY(f.layout.featureTitle(i)->text() != QLatin1String("X"));
    }
    f.layout.setForm(nullptr); // ignored
    // A null form must not detach the one already placed.
    QCOMPARE(f.form->parentWidget(), f.layout.formColumn());
}

void TestSplitLayout::headline()
{
    ovui::SplitLayout layout;
    layout.setHeadline(QString(), "anywhere.", "Sub");
    QCOMPARE(layout.headlineLabel()->text(), QString()); // nothing without a lead
    QCOMPARE(layout.subtitle()->text(), QStringLiteral("Sub"));
    layout.setHeadline("Rock & <roll>,", "anywhere.", "Sub");
    const QString html = layout.headlineLabel()->text();
    // The headline is rich text, so characters special to HTML in the caller's words must arrive
    // escaped or they would be read as markup.
    QVERIFY(html.contains(QStringLiteral("Rock &amp; &lt;roll&gt;,")));
    QVERIFY(html.contains(theme::palette().textPrimary));
    QVERIFY(html.contains(theme::accent().base));
    QCOMPARE(layout.headlineLabel()->font().pixelSize(), 32);
}

void TestSplitLayout::followsAccentAndTheme()
{
    Filled f;
    f.resize(1200, 760);
    // The expected icon is tinted with the accent current at the time of the call, so the same
    // check serves before and after the change. It knows the icons of rows 0 and 1 only.
    const auto iconMatches = [&](int row) {
        return imageOf(f.layout.featureIcon(row)->pixmap())
               == imageOf(gfx::tintedSvgPixmap(row == 0 ? ":/icons/cloud-upload.svg" : ":/icons/shield-check.svg",
                                               theme::parseColor(theme::accent().base), QSize(22, 22)));
    };
    QVERIFY(iconMatches(0));
    const int before = theme::accentIndex();
    const QString oldAccent = theme::accent().base;
    // The modulo keeps the index in range: if there were 8 accents, index 6 would move on to 1.
    theme::setAccentIndex((before + 3) % theme::kAccentCount);
    QTRY_VERIFY(theme::accent().base != oldAccent);
    // The colours are written into the headline's HTML, so it has to be rebuilt on a change. The
    // icon checks below do not wait, so the icons must be retinted by the time the headline is.
    QTRY_VERIFY(f.layout.headlineLabel()->text().contains(theme::accent().base));
    QVERIFY(iconMatches(0));
    QVERIFY(iconMatches(1));
    QVERIFY(f.layout.featureIcon(2)->styleSheet().contains(theme::accent().soft));
    m_env.saveScreenshot(&f.layout, "splitlayout-light-accent");

    theme::setThemeKey("dark");
    // Both panel styles are checked without waiting and must match the palette as soon as
    // setThemeKey() returns; the headline may follow in a later turn of the event loop.
    QVERIFY(f.layout.heroPanel()->styleSheet().contains(theme::palette().backgroundAlt));
    QVERIFY(f.layout.formPanel()->styleSheet().contains(theme::palette().surfaceRaised));
    QTRY_VERIFY(f.layout.headlineLabel()->text().contains(theme::palette().textPrimary));
    m_env.saveScreenshot(&f.layout, "splitlayout-dark-accent");
    theme::setAccentIndex(before);
    theme::setThemeKey("light");
}

QTEST_MAIN(TestSplitLayout)
#include "tst_splitlayout.moc"
