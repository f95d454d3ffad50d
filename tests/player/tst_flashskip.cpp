/*
 * Checks the play/pause flash, which grows and then hides itself, and the skip button, which
 * pulses after a click. Both animate on the event loop, so the tests read the starting value right
 * after a call and poll for later ones. A restart is only tested once the animation has visibly
 * moved on, as its starting value would otherwise prove nothing.
 */
#include "player/playpauseflash.h"
#include "support/widgettestenv.h"
#include "theme/theme.h"

#include <QSignalSpy>
#include <QTest>

using player::PlayPauseFlash;
using player::SeekSkipButton;

class TestFlashSkip : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void flashShowsGlyphThenHides_data();
    void flashShowsGlyphThenHides();
    void largeFlash();
    void skipClickRules();
    void skipLabel();

private:
    orvanto::test::WidgetTestEnv m_env;
};

void TestFlashSkip::initTestCase()
{
    m_env.resetSettings();
    theme::initialize();
}

void TestFlashSkip::flashShowsGlyphThenHides_data()
{
    QTest::addColumn<bool>("pausing");
    QTest::newRow("pause glyph") << true;
    QTest::newRow("play glyph") << false;
}

void TestFlashSkip::flashShowsGlyphThenHides()
{
    QFETCH(bool, pausing);
    QWidget host;
    host.resize(400, 300);
    auto *flash = new PlayPauseFlash(&host);
    host.show();
    QCOMPARE(flash->objectName(), QString("PlayPauseFlash"));
    QVERIFY(flash->testAttribute(Qt::WA_TransparentForMouseEvents));
    // Showing a parent also shows its children unless they were hidden explicitly, so this proves
    // that the flash hides itself until it is used.
    QVERIFY(!flash->isVisible());
    QCOMPARE(flash->size(), QSize(128, 128));
    flash->flash(pausing);
    QCOMPARE(flash->isPausing(), pausing);
    QVERIFY(flash->isVisible());
    QCOMPARE(flash->flashScale(), 1.0);
    // A second call mid-flash starts again from the beginning.
    QTRY_VERIFY(flash->flashScale() > 1.05);
    flash->flash(!pausing);
    QCOMPARE(flash->flashScale(), 1.0);
    QCOMPARE(flash->isPausing(), !pausing);
    QTRY_VERIFY_WITH_TIMEOUT(!flash->isVisible(), 3000);
    // The scale keeps its end value after hiding, and the next flash() sets it back to 1.0.
    QCOMPARE(flash->flashScale(), 1.4);
}

void TestFlashSkip::largeFlash()
{
    PlayPauseFlash flash;
    flash.setLarge(true);
    QCOMPARE(flash.size(), QSize(176, 176));
    QCOMPARE(flash.sizeHint(), QSize(176, 176));
    QCOMPARE(flash.discRadius(), 56.0);
    flash.setFlashScale(1.4);
    QCOMPARE(flash.discRadius(), 56.0 * 1.4); // 78.4 px inside 176
    flash.setLarge(false);
    QCOMPARE(flash.size(), QSize(128, 128));
    flash.setFlashScale(1.0);
    // At the full scale of 1.4 the small disc reaches a radius of 56, still inside the 64 px half
    // width of the widget.
    QCOMPARE(flash.discRadius(), 40.0);
}

void TestFlashSkip::skipClickRules()
{
    SeekSkipButton button(1);
    button.resize(56, 56);
    button.show();
    QCOMPARE(button.objectName(), QString("SeekSkipButton"));
    QSignalSpy clicked(&button, &SeekSkipButton::clicked);

    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(28, 28));
    // The release at x = 90 lies outside the 56 px button, so the press is dropped: no click and
    // no pulse.
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(90, 28)); // dragged off
    QCOMPARE(clicked.count(), 0);
    QCOMPARE(button.pulse(), 0.0);

    QTest::mouseClick(&button, Qt::RightButton, {}, QPoint(28, 28));
    QCOMPARE(clicked.count(), 0);

    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(28, 28));
    QCOMPARE(clicked.count(), 1);
    QTRY_VERIFY(button.pulse() > 0.2);
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(28, 28)); // fast second click restarts the pulse
    QCOMPARE(clicked.count(), 2);
    // The pulse had passed 0.2 before this click, so a lower value can only come from a restart.
    QVERIFY(button.pulse() < 0.2);
    QTRY_COMPARE_WITH_TIMEOUT(button.pulse(), 0.0, 3000); // back at rest when it ends
}

void TestFlashSkip::skipLabel()
{
    SeekSkipButton back(0);
    QCOMPARE(back.seconds(), 10);
    QCOMPARE(back.label(), QString("10s"));
    back.setSeconds(30);
    QCOMPARE(back.label(), QString("30s"));
    back.resize(96, 96);
    // The sizes fit a sixth of the button with a floor of 9: 96 / 6 = 16, 56 / 6 = 9.3 gives 9,
    // and the 40 x 10 button below is held at 9.
    QCOMPARE(back.labelPixelSize(), 16);
    back.resize(56, 56);
    QCOMPARE(back.labelPixelSize(), 9);
    back.resize(40, 10);
    QCOMPARE(back.labelPixelSize(), 9);
}

QTEST_MAIN(TestFlashSkip)
#include "tst_flashskip.moc"
