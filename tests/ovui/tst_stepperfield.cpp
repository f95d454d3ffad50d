/*
 * Checks a number field with a minus and a plus button: its range, its step, its text and its
 * styling. Clicks change the value and emit valueChanged; setters change it silently, which the
 * tests tell apart with a signal spy. Either way the value is held inside the range, and a button
 * is disabled once its end is reached.
 */
#include "ovui/kit/stepperfield.h"
#include "support/widgettestenv.h"
#include "theme/theme.h"

#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

using ovui::StepperField;

class TestStepperField : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void construction();
    void clicksClampAndSignal();
    void settersAreSilent();
    void stepNeverBelowOne_data();
    void stepNeverBelowOne();
    void formatter();
    void variants();

private:
    orvanto::test::WidgetTestEnv m_env;
};

void TestStepperField::initTestCase()
{
    // The reset comes first so that the theme key written next survives until the theme is
    // initialized. The style checks in variants() read the palette set up here.
    m_env.resetSettings();
    QSettings().setValue("ui/theme", "light");
    theme::initialize();
}

void TestStepperField::construction()
{
    StepperField f;
    QCOMPARE(f.objectName(), QString("StepperField"));
    QCOMPARE(f.height(), 32);
    QCOMPARE(f.minimumWidth(), 140);
    QCOMPARE(f.text(), QString("0"));
    QCOMPARE(f.minusButton()->size(), QSize(28, 28));
    QCOMPARE(f.minusButton()->focusPolicy(), Qt::NoFocus);
    QVERIFY(!f.minusButton()->isEnabled()); // at the minimum
    QVERIFY(f.plusButton()->isEnabled());
}

void TestStepperField::clicksClampAndSignal()
{
    StepperField f;
    f.setRange(0, 10);
    f.setStep(5);
    f.setValue(7);
    // Attached after the setup calls, so only clicks are counted.
    QSignalSpy spy(&f, &StepperField::valueChanged);
    f.plusButton()->click();
    // 7 + 5 = 12 is held at 10, and the shortened step still signals once.
    QCOMPARE(f.value(), 10);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 10);
    QVERIFY(!f.plusButton()->isEnabled());
    f.plusButton()->click(); // disabled, and at the end anyway
    QCOMPARE(spy.count(), 1);
    f.minusButton()->click();
    f.minusButton()->click();
    // The first two clicks go from 10 to 5 to 0; this one meets a disabled button and adds no
    // signal, which leaves the count at 1 + 2 = 3.
    f.minusButton()->click();
    QCOMPARE(f.value(), 0);
    QCOMPARE(spy.count(), 3);
    QVERIFY(!f.minusButton()->isEnabled());

    // A step near the limits of int must not wrap around.
    StepperField big;
    big.setRange(INT_MIN, INT_MAX);
    big.setStep(INT_MAX);
    big.setValue(INT_MAX - 1);
    // The plain sum would exceed INT_MAX, and signed overflow is undefined in C++, so the step has
    // to be limited before it is added.
    big.plusButton()->click();
    QCOMPARE(big.value(), INT_MAX);
}

void TestStepperField::settersAreSilent()
{
    StepperField f;
    QSignalSpy spy(&f, &StepperField::valueChanged);
    f.setValue(5);
    // The new range excludes 5, so the value moves up to 10, still without a signal.
    f.setRange(10, 20);
    QCOMPARE(f.value(), 10);
    f.setValue(25);
    QCOMPARE(f.value(), 20);
    QCOMPARE(f.text(), QString("20"));
    QVERIFY(!f.plusButton()->isEnabled());
    QVERIFY(f.minusButton()->isEnabled());
    QCOMPARE(spy.count(), 0);
}

void TestStepperField::stepNeverBelowOne_data()
{
    // A step of zero would make the buttons do nothing and a negative one would swap them, so both
    // are stored as 1.
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("stored");
    QTest::newRow("zero") << 0 << 1;
    QTest::newRow("negative") << -3 << 1;
    QTest::newRow("one") << 1 << 1;
    QTest::newRow("two") << 2 << 2;
}

void TestStepperField::stepNeverBelowOne()
{
    QFETCH(int, step);
    QFETCH(int, stored);
    StepperField f;
    f.setStep(step);
    QCOMPARE(f.step(), stored);
}

void TestStepperField::formatter()
{
    StepperField f;
    f.setRange(0, 100);
    f.setFormatter([](int v) { return QStringLiteral("%1 s").arg(v); });
    QCOMPARE(f.text(), QString("0 s"));
    f.plusButton()->click();
    QCOMPARE(f.text(), QString("1 s"));
    f.setValue(40);
    QCOMPARE(f.text(), QString("40 s"));
    // An empty function brings back the plain number, and the text is rebuilt at once without a
    // change of value.
    f.setFormatter({});
    QCOMPARE(f.text(), QString("40"));
}

void TestStepperField::variants()
{
    StepperField f;
    QVERIFY(f.styleSheet().contains(theme::palette().surface));
    const QString minusBefore = f.minusButton()->styleSheet();
    QVERIFY(minusBefore.contains(theme::palette().textPrimary));
    f.setVariant(StepperField::OverVideo);
    QVERIFY(f.styleSheet().contains("background: transparent"));
    QVERIFY(f.styleSheet().contains(theme::palette().videoFillMedium));
    QVERIFY(f.minusButton()->styleSheet().contains(theme::palette().videoTextSubtle));
    QVERIFY(f.findChild<QLabel *>()->styleSheet().contains(theme::palette().videoTextPrimary));
    const QString after = f.styleSheet();
    // Setting the same variant again must leave the style sheet as it is, with nothing appended.
    f.setVariant(StepperField::OverVideo);
    QCOMPARE(f.styleSheet(), after);
}

QTEST_MAIN(TestStepperField)
#include "tst_stepperfield.moc"
