#include "ovui/kit/text.h"
#include "ovui/kit/toggleswitch.h"
#include "pixelprobe.h"
#include "support/widgettestenv.h"
#include "theme/theme.h"

#include <QImage>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

using ovui::CategoryToggleChip;
using ovui::ToggleSwitch;

class TestToggleSwitch : public QObject {
    Q_OBJECT

private slots:
    void init();
    void clickSlidesKnob();
    void secondClickTurnsBackMidTravel();
    void setCheckedIsSilentAndLandsTheKnob_data();
    void setCheckedIsSilentAndLandsTheKnob();
    void noAnimationWhileHidden();
    void disabledIgnoresClicks();
    void trackColours_data();
    void trackColours();
    void chipClicks_data();
    void chipClicks();
    void chipSetCheckedIsSilent();
    void chipElidesLongName();

private:
    orvanto::test::WidgetTestEnv m_env;
};

using probe::near;
using probe::render;

namespace {

QColor mean(const QColor &a, const QColor &b)
{
    return QColor::fromRgbF((a.redF() + b.redF()) / 2, (a.greenF() + b.greenF()) / 2, (a.blueF() + b.blueF()) / 2);
}

const QPoint kSwitchCentre(18, 10);

} // namespace

void TestToggleSwitch::init()
{
    m_env.resetSettings();
    QSettings().setValue("ui/theme", "light");
    theme::initialize();
}

void TestToggleSwitch::clickSlidesKnob()
{
    ToggleSwitch s;
    s.show();
    QVERIFY(QTest::qWaitForWindowExposed(&s));
    QCOMPARE(s.size(), QSize(36, 20));
    QSignalSpy toggled(&s, &ToggleSwitch::toggled);
    QTest::mouseClick(&s, Qt::RightButton, {}, kSwitchCentre);
    QCOMPARE(toggled.count(), 0);
    QTest::mouseClick(&s, Qt::LeftButton, {}, kSwitchCentre);
    QCOMPARE(toggled.count(), 1);
    QCOMPARE(toggled.at(0).at(0).toBool(), true);
    QVERIFY(s.isChecked());
    QVERIFY(s.isAnimating());
    QVERIFY(s.position() < 1.0);
    QTRY_COMPARE(s.position(), 1.0);
    QVERIFY(!s.isAnimating());
    // setCheckedAnimated with the same value does nothing.
    s.setCheckedAnimated(true);
    QCOMPARE(toggled.count(), 1);
    QVERIFY(!s.isAnimating());
}

void TestToggleSwitch::secondClickTurnsBackMidTravel()
{
    ToggleSwitch s;
    s.show();
    QVERIFY(QTest::qWaitForWindowExposed(&s));
    QSignalSpy toggled(&s, &ToggleSwitch::toggled);
    QTest::mouseClick(&s, Qt::LeftButton, {}, kSwitchCentre);
    QTRY_VERIFY(s.position() > 0.2);
    QTest::mouseClick(&s, Qt::LeftButton, {}, kSwitchCentre);
    const double turnedAt = s.position();
    QVERIFY(turnedAt > 0.2); // no jump back to an end
    QCOMPARE(toggled.count(), 2);
    QCOMPARE(toggled.at(0).at(0).toBool(), true);
    QCOMPARE(toggled.at(1).at(0).toBool(), false);
    QTRY_VERIFY(s.position() < turnedAt);
    QTRY_COMPARE(s.position(), 0.0);
}

void TestToggleSwitch::setCheckedIsSilentAndLandsTheKnob_data()
{
    QTest::addColumn<bool>("midTravel");
    QTest::addColumn<bool>("value");
    QTest::newRow("at rest, on") << false << true;
    QTest::newRow("at rest, off (unchanged)") << false << false;
    QTest::newRow("moving to on, set on") << true << true;
    QTest::newRow("moving to on, set off") << true << false;
}

void TestToggleSwitch::setCheckedIsSilentAndLandsTheKnob()
{
    QFETCH(bool, midTravel);
    QFETCH(bool, value);
    ToggleSwitch s;
    s.show();
    QVERIFY(QTest::qWaitForWindowExposed(&s));
    if (midTravel) {
        s.setCheckedAnimated(true);
        QVERIFY(s.isAnimating());
    }
    QSignalSpy toggled(&s, &ToggleSwitch::toggled);
    s.setChecked(value);
    QCOMPARE(toggled.count(), 0);
    QCOMPARE(s.isChecked(), value);
    QVERIFY(!s.isAnimating());
    QCOMPARE(s.position(), value ? 1.0 : 0.0);
}

void TestToggleSwitch::noAnimationWhileHidden()
{
    ToggleSwitch s;
    QSignalSpy toggled(&s, &ToggleSwitch::toggled);
    s.setCheckedAnimated(true); // never shown
    QCOMPARE(toggled.count(), 1);
    QVERIFY(!s.isAnimating());
    QCOMPARE(s.position(), 1.0);

    s.show();
    QVERIFY(QTest::qWaitForWindowExposed(&s));
    s.setCheckedAnimated(false);
    QVERIFY(s.isAnimating());
    s.hide();
    QVERIFY(!s.isAnimating());
    QCOMPARE(s.position(), 0.0);
}

void TestToggleSwitch::disabledIgnoresClicks()
{
    ToggleSwitch s;
    s.show();
    QVERIFY(QTest::qWaitForWindowExposed(&s));
    QCOMPARE(s.cursor().shape(), Qt::PointingHandCursor);
    const QImage enabled = render(s);
    s.setEnabled(false);
    QCOMPARE(s.cursor().shape(), Qt::ArrowCursor);
    QSignalSpy toggled(&s, &ToggleSwitch::toggled);
    QTest::mouseClick(&s, Qt::LeftButton, {}, kSwitchCentre);
    QCOMPARE(toggled.count(), 0);
    QVERIFY(!s.isChecked());
    // The track, right of the knob, at 40 % opacity.
    const QImage disabled = render(s);
    QCOMPARE(enabled.pixelColor(30, 10).alpha(), 255);
    QVERIFY(std::abs(disabled.pixelColor(30, 10).alpha() - 102) <= 2);
    s.setEnabled(true);
    QCOMPARE(s.cursor().shape(), Qt::PointingHandCursor);
}

void TestToggleSwitch::trackColours_data()
{
    QTest::addColumn<QString>("themeKey");
    QTest::newRow("light") << "light";
    QTest::newRow("dark") << "dark";
}

void TestToggleSwitch::trackColours()
{
    QFETCH(QString, themeKey);
    theme::setThemeKey(themeKey);
    const QColor off = theme::parseColor(theme::palette().switchTrackOff);
    const QColor on = theme::accentColor();
    QVERIFY(near(ToggleSwitch::trackColor(0.5), mean(off, on), 1));

    ToggleSwitch s;
    QVERIFY(near(render(s).pixelColor(30, 10), off));
    const QColor knob = theme::parseColor(theme::palette().textOnAccent);
    QVERIFY(near(render(s).pixelColor(10, 10), knob)); // knob on the left
    s.setChecked(true);
    QVERIFY(near(render(s).pixelColor(6, 10), on));
    QVERIFY(near(render(s).pixelColor(26, 10), knob)); // knob on the right
}

void TestToggleSwitch::chipClicks_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<bool>("toggles");
    QTest::newRow("on the name") << "name" << true;
    QTest::newRow("on the icon") << "icon" << true;
    QTest::newRow("on the switch") << "switch" << true;
    QTest::newRow("press inside, release outside") << "outside" << false;
}

void TestToggleSwitch::chipClicks()
{
    QFETCH(QString, where);
    QFETCH(bool, toggles);
    QWidget host;
    auto *v = new QVBoxLayout(&host);
    auto *chip = new CategoryToggleChip("cat-7", "Sports", true, &host);
    v->addWidget(chip);
    host.resize(360, 80);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QCOMPARE(chip->height(), 52);
    QCOMPARE(chip->categoryKey(), QString("cat-7"));
    QVERIFY(chip->isChecked());
    QList<bool> calls;
    chip->toggledCallback = [&calls](bool on) { calls.append(on); };

    if (where == "switch") {
        QTest::mouseClick(chip->toggleSwitch(), Qt::LeftButton, {}, kSwitchCentre);
    } else if (where == "outside") {
        QTest::mousePress(chip, Qt::LeftButton, {}, QPoint(40, 26));
        QTest::mouseRelease(chip, Qt::LeftButton, {}, QPoint(40, 80));
    } else {
        const QPoint p = where == "name" ? chip->nameLabel()->geometry().center() : QPoint(20, 26);
        QTest::mouseClick(chip, Qt::LeftButton, {}, p);
    }
    QCOMPARE(calls, toggles ? QList<bool>{false} : QList<bool>{});
    QCOMPARE(chip->isChecked(), !toggles);
}

void TestToggleSwitch::chipSetCheckedIsSilent()
{
    CategoryToggleChip chip("k", "News", false);
    int calls = 0;
    chip.toggledCallback = [&calls](bool) { ++calls; };
    chip.setChecked(true);
    QVERIFY(chip.isChecked());
    QCOMPARE(chip.toggleSwitch()->position(), 1.0);
    QCOMPARE(calls, 0);
    chip.toggleSwitch()->setCheckedAnimated(false); // the callback follows the switch's signal
    QCOMPARE(calls, 1);
}

void TestToggleSwitch::chipElidesLongName()
{
    const QString name = "International news and documentaries in many languages";
    QWidget host;
    auto *v = new QVBoxLayout(&host);
    auto *chip = new CategoryToggleChip("k", name, false, &host);
    v->addWidget(chip);
    host.resize(260, 80);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QVERIFY(chip->nameLabel()->text().endsWith(QChar(0x2026)));
    QCOMPARE(chip->nameLabel()->toolTip(), name);
    QVERIFY(chip->nameLabel()->fontMetrics().horizontalAdvance(chip->nameLabel()->text()) <=
            chip->nameLabel()->width());
    host.resize(1400, 80);
    QTRY_COMPARE(chip->nameLabel()->text(), name);
}

QTEST_MAIN(TestToggleSwitch)
#include "tst_toggleswitch.moc"
