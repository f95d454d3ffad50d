/*
 * Pins down the number and timing rules of the progress widgets: clamped values, the place of the
 * sweeping segment, when animations may run, and the label and fraction of the watch chip. Most
 * checks read state through accessors, not pixels. Visibility drives the animations, so those
 * tests show and hide a page and look at the flags right after the call. Values that move over
 * time are waited for.
 */
#include "ovui/kit/emptystate.h"
#include "ovui/kit/progress.h"
#include "support/widgettestenv.h"

#include <QTest>
#include <QVBoxLayout>
#include <QVariantAnimation>

using ovui::ProgressBar;

class TestProgress : public QObject {
    Q_OBJECT

private slots:
    void values_data();
    void values();
    void sweepSegment_data();
    void sweepSegment();
    void noTimerOnHiddenPage();
    void determinateWhileHiddenStaysStill();
    void watchChip_data();
    void watchChip();
    void watchChipSameFractionKeepsAnimation();

private:
    orvanto::test::WidgetTestEnv m_env;
};

void TestProgress::values_data()
{
    QTest::addColumn<double>("in");
    QTest::addColumn<double>("stored");
    QTest::newRow("above 1") << 1.7 << 1.0;
    QTest::newRow("below 0") << -0.2 << 0.0;
    QTest::newRow("inside") << 0.25 << 0.25;
}

void TestProgress::values()
{
    QFETCH(double, in);
    QFETCH(double, stored);
    ProgressBar bar;
    // Starting from 0.5 makes the call under test change something; a new bar might already hold
    // the expected 0.
    bar.setValue(0.5);
    bar.setValue(in);
    QCOMPARE(bar.value(), stored);
    // A height of 0 is raised to 1, and the size hint follows it.
    bar.setBarHeight(0);
    QCOMPARE(bar.height(), 1);
    QCOMPARE(bar.sizeHint(), QSize(160, 1));
}

void TestProgress::sweepSegment_data()
{
    QTest::addColumn<int>("phase");
    QTest::addColumn<double>("left");
    // For a bar 200 wide the segment is 60 wide and travels from -60 to 200, a way of 260. Half
    // the period of 1400 gives -60 + 130 = 70, so the middle of the segment is at 100, the middle
    // of the bar.
    QTest::newRow("start: fully left of the bar") << 0 << -60.0;
    QTest::newRow("half period: centred") << 700 << 70.0;
    QTest::newRow("end: past the right edge") << 1400 << 200.0;
}

void TestProgress::sweepSegment()
{
    QFETCH(int, phase);
    QFETCH(double, left);
    QCOMPARE(ProgressBar::segmentLeft(200, phase), left);
}

void TestProgress::noTimerOnHiddenPage()
{
    // A page built but never shown, then shown, then hidden again.
    QWidget page;
    auto *v = new QVBoxLayout(&page);
    auto *bar = new ProgressBar(&page);
    auto *bars = new ovui::NowPlayingIndicator(&page);
    auto *beacon = new ovui::AttentionBeacon(&page);
    v->addWidget(bar);
    v->addWidget(bars);
    v->addWidget(beacon);
    QVERIFY(!bar->isSweeping());
    QVERIFY(!bars->isAnimating());
    page.show();
    QVERIFY(bar->isSweeping());
    QVERIFY(bars->isAnimating());
    // The phase has to leave 0 here, or the later check that it restarts from 0 would prove
    // nothing.
    QTRY_VERIFY(bar->phase() > 0);
    page.hide();
    QVERIFY(!bar->isSweeping());
    QVERIFY(!bars->isAnimating());
    QVERIFY(!beacon->isPulsing()); // pulses only between start and stop
    beacon->start();
    // Starts are not counted: after two of them a single stop() ends the pulse and sets the phase
    // back to 0.
    beacon->start();
    QVERIFY(beacon->isPulsing());
    beacon->stop();
    QCOMPARE(beacon->phase(), 0.0);
    page.show();
    QVERIFY(bar->isSweeping());
    QCOMPARE(bar->phase(), 0); // restarts from 0
    bars->setPlaying(false);
    QVERIFY(!bars->isAnimating()); // a paused indicator keeps its phase
}

void TestProgress::determinateWhileHiddenStaysStill()
{
    ProgressBar bar;
    // Switched off before the first show, so showing must not start the sweep.
    bar.setIndeterminate(false);
    bar.show();
    QVERIFY(!bar.isSweeping());
}

void TestProgress::watchChip_data()
{
    QTest::addColumn<qint64>("position");
    QTest::addColumn<qint64>("duration");
    QTest::addColumn<QString>("label");
    QTest::addColumn<double>("fraction");
    // The casts are needed because a row's values must match the column type exactly. A duration
    // of 0 gives a fraction of 0 and no division by zero.
    QTest::newRow("nothing") << qint64(0) << qint64(0) << "00:00:00" << 0.0;
    // Only the fraction is clamped: 5400 seconds still read 01:30:00 although the title lasts
    // 3600.
    QTest::newRow("past the end") << qint64(5400) << qint64(3600) << "01:30:00" << 1.0;
    QTest::newRow("negative position") << qint64(-20) << qint64(3600) << "00:00:00" << 0.0;
    QTest::newRow("half") << qint64(1800) << qint64(3600) << "00:30:00" << 0.5;
}

void TestProgress::watchChip()
{
    QFETCH(qint64, position);
    QFETCH(qint64, duration);
    QFETCH(QString, label);
    QFETCH(double, fraction);
    ovui::WatchProgressChip chip;
    chip.setProgress(position, duration);
    QCOMPARE(chip.label(), label);
    QCOMPARE(chip.targetFraction(), fraction);
    QCOMPARE(chip.size(), chip.sizeHint());
    // The shown fraction is animated towards the target, so it is waited for, while the target is
    // set at once.
    QTRY_COMPARE(chip.shownFraction(), fraction);
}

void TestProgress::watchChipSameFractionKeepsAnimation()
{
    ovui::WatchProgressChip chip;
    chip.setProgress(600, 1200);
    QCOMPARE(chip.animation()->state(), QAbstractAnimation::Running);
    QTRY_VERIFY(chip.animation()->currentTime() > 0);
    const int elapsed = chip.animation()->currentTime();
    // 600 / 1200 and 1200 / 2400 are both 0.5, so the running animation must go on while the label
    // moves to 20 minutes.
    chip.setProgress(1200, 2400); // same fraction, new label
    QCOMPARE(chip.label(), QStringLiteral("00:20:00"));
    QVERIFY(chip.animation()->currentTime() >= elapsed); // not restarted
    QVERIFY(chip.animation()->currentTime() > 0);
}

QTEST_MAIN(TestProgress)
#include "tst_progress.moc"
