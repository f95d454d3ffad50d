/*
 * Checks two turning widgets, one drawing an arc and one turning a pixmap, through the pixels they
 * paint and the state they report. Colour tests paint into an image with render() and pick the arc
 * out with strongest(); timing tests let the event loop turn the real animation. Running and
 * animating are separate states: a started widget stays running while hidden but animates only
 * while shown. init() puts back the light theme before each test, because one of them switches to
 * dark.
 */
#include "ovui/kit/spinner.h"
#include "support/widgettestenv.h"
#include "theme/theme.h"

#include <QPropertyAnimation>
#include <QSettings>
#include <QTest>

using ovui::RotatingIcon;
using ovui::Spinner;

class TestSpinner : public QObject {
    Q_OBJECT

private slots:
    void init();
    void lineWidth_data();
    void lineWidth();
    void period();
    void stopAndStartFromZero();
    void arcFollowsAccent();
    void track();
    void rotatingIcon();
    void turnsOnlyWhileVisible();

private:
    orvanto::test::WidgetTestEnv m_env;
};

namespace {

// DrawChildren without DrawWindowBackground leaves the background out, so any alpha above 0 was
// painted by the widget. The fill is needed because a new QImage holds undefined pixels.
QImage render(QWidget &w)
{
    QImage img(w.size(), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    w.render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
    return img;
}

// The most saturated opaque colour drawn: the arc.
QColor strongest(const QImage &img)
{
    QColor best;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            // Half-transparent edge pixels are skipped because antialiasing blends their colour.
            // With no opaque pixel at all the result stays an invalid colour.
            if (c.alpha() == 255 && (!best.isValid() || c.saturation() > best.saturation()))
                best = c;
        }
    return best;
}

} // namespace

void TestSpinner::init()
{
    m_env.resetSettings();
    QSettings().setValue("ui/theme", "light");
    theme::initialize();
}

// Automatic width is a twelfth of the size but at least 1.5: size 40 gives 3.33, while size 12
// would give 1 and is raised. Zero and negative settings both mean automatic.
void TestSpinner::lineWidth_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<double>("set");
    QTest::addColumn<double>("expected");
    QTest::newRow("40 px automatic") << 40 << 0.0 << 40 / 12.0;
    QTest::newRow("12 px minimum") << 12 << 0.0 << 1.5;
    QTest::newRow("set") << 20 << 4.0 << 4.0;
    QTest::newRow("negative is automatic") << 40 << -2.0 << 40 / 12.0;
}

void TestSpinner::lineWidth()
{
    QFETCH(int, size);
    QFETCH(double, set);
    QFETCH(double, expected);
    Spinner s(nullptr, size);
    QCOMPARE(s.size(), QSize(size, size));
    s.setLineWidth(set);
    QCOMPARE(s.effectiveLineWidth(), expected);
}

void TestSpinner::period()
{
    Spinner s(nullptr, 20);
    QCOMPARE(s.period(), 900);
    // A period of zero is ignored and the default stays.
    s.setPeriod(0);
    QCOMPARE(s.period(), 900);
    s.start();
    s.setPeriod(500);
    QCOMPARE(s.period(), 500);
    QVERIFY(s.isRunning());
    s.start(); // already running: nothing
    QVERIFY(s.isRunning());
}

void TestSpinner::stopAndStartFromZero()
{
    Spinner s(nullptr, 20);
    s.show(); // only a visible spinner turns
    s.start();
    QTRY_VERIFY(s.angle() > 0);
    s.stop();
    const double stoppedAt = s.angle();
    QVERIFY(!s.isRunning());
    QCOMPARE(s.angle(), stoppedAt); // the arc stays
    s.start();
    // A stop within the first degree leaves no room for a smaller angle after the restart, so that
    // case is let through.
    QVERIFY(s.angle() < stoppedAt || stoppedAt < 1);
    s.stop();
}

void TestSpinner::arcFollowsAccent()
{
    Spinner s(nullptr, 40);
    s.setColor(Qt::blue);
    QCOMPARE(strongest(render(s)).rgb(), QColor(Qt::blue).rgb());
    s.setColor(QColor()); // back to the accent
    QCOMPARE(strongest(render(s)).rgb(), QColor("#fa2c07").rgb());
    theme::setThemeKey("dark");
    // The spinner is not told of the switch; the next paint must pick up the new accent by itself.
    QCOMPARE(strongest(render(s)).rgb(), QColor("#F95E3B").rgb());
    // The arc sits clockwise from 12 o'clock at angle 0: top-right quarter only.
    const QImage img = render(s);
    // Both points lie on the ring around the centre (20, 20): the first to the upper right, the
    // second to the lower left. An alpha of 0 there also shows that no track is drawn by default.
    QVERIFY(img.pixelColor(30, 4).alpha() > 0);
    QCOMPARE(img.pixelColor(8, 34).alpha(), 0);
}

void TestSpinner::track()
{
    Spinner s(nullptr, 40);
    s.setTrackVisible(true);
    // The bottom-left of the circle is only track.
    const QImage img = render(s);
    const QColor c = img.pixelColor(20, 38);
    QVERIFY(c.alpha() > 0);
    QCOMPARE(c.rgb(), QColor("#b3b9c6").rgb());
    s.setTrackColor(Qt::green);
    QCOMPARE(render(s).pixelColor(20, 38).rgb(), QColor(Qt::green).rgb());
}

void TestSpinner::rotatingIcon()
{
    RotatingIcon icon(nullptr, 14);
    icon.start();
    QVERIFY(icon.isRunning());
    // Without a pixmap the icon runs but paints nothing.
    const QImage empty = render(icon);
    for (int y = 0; y < empty.height(); ++y)
        for (int x = 0; x < empty.width(); ++x)
            QCOMPARE(empty.pixelColor(x, y).alpha(), 0);
    icon.stop();
    QPixmap pm(14, 14);
    pm.fill(Qt::red);
    icon.setPixmap(pm);
    icon.setAngle(0);
    QCOMPARE(render(icon).pixelColor(7, 7), QColor(Qt::red));
}

void TestSpinner::turnsOnlyWhileVisible()
{
    Spinner s(nullptr, 20);
    s.start(); // started while hidden: waits for the show
    QVERIFY(s.isRunning());
    QVERIFY(!s.isAnimating());
    s.show();
    QVERIFY(s.isAnimating());
    QTRY_VERIFY(s.angle() > 30);
    s.hide();
    QVERIFY(!s.isAnimating());
    QVERIFY(s.isRunning());
    const double hiddenAt = s.angle();
    // Gives a timer that was wrongly left active the chance to move the angle.
    QCoreApplication::processEvents();
    QCOMPARE(s.angle(), hiddenAt);
    s.show(); // resumes where it was, not from 0
    QVERIFY(s.isAnimating());
    QVERIFY(s.angle() >= hiddenAt || s.angle() < 1); // (or wrapped past 360)
    QTRY_VERIFY(s.angle() != hiddenAt);

    // A new period while hidden, then stopped while hidden: the show starts nothing.
    s.hide();
    s.setPeriod(600);
    QCOMPARE(s.period(), 600);
    QVERIFY(!s.isAnimating());
    s.stop();
    s.show();
    QVERIFY(!s.isAnimating());
    QVERIFY(!s.isRunning());

    // The pixmap widget follows the same rule, here with show() coming before start().
    RotatingIcon icon(nullptr, 14);
    icon.show();
    icon.start();
    QVERIFY(icon.isAnimating());
    icon.hide();
    QVERIFY(!icon.isAnimating());
}

QTEST_MAIN(TestSpinner)
#include "tst_spinner.moc"
