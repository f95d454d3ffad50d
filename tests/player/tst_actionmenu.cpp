/*
 * Drives the player's action menu through clicks and setters and reads back its page, texts,
 * signals, log lines and size. The page, speed and delay cases build a Rig, which shows a parent
 * widget and opens the menu on it; the sizing and text cases build their own widgets because they
 * need other sizes, languages or backgrounds. Settings are reset and the theme is set up once,
 * before the first case. The timer scale and the language are global to the process, so both are
 * put back after the cases that change them.
 */
#include "i18n/i18n.h"
#include "ovui/kit/iconbutton.h"
#include "ovui/kit/stepperfield.h"
#include "player/playeractionmenu.h"
#include "player/playertimers.h"
#include "support/logcapture.h"
#include "support/widgettestenv.h"
#include "theme/theme.h"

#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

using orvanto::test::LogCapture;
using player::ActionRow;
using player::PlayerActionMenu;

class TestActionMenu : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void speedNames_data();
    void speedNames();
    void delayLabels_data();
    void delayLabels();
    void pagesAndHeader();
    void speedSelection();
    void rowsThatCloseFirst();
    void delaySteppers();
    void disabledRowIgnoresClicks();
    void fitToArea_data();
    void fitToArea();
    void scaleReachesRows();
    void narrowRowKeepsTheValueClear_data();
    void narrowRowKeepsTheValueClear();
    void rowsShowTheirWholeText_data();
    void rowsShowTheirWholeText();
    void idleClose();

private:
    orvanto::test::WidgetTestEnv m_env;
};

namespace {

// Sends a real press and release to the centre of the widget, in the widget's own coordinates.
// That works for labels and rows alike, so a case doesn't depend on the target having a click() of
// its own.
void click(QWidget *w)
{
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
}

// Gives a case a shown 900 x 600 parent with the menu already open on it. The menu is a child of
// player and is deleted with it, so a case must not delete it. The menu is fitted to an area
// before the parent is shown and opened last, so it is visible on its main page when the
// constructor returns.
struct Rig {
    QWidget player;
    PlayerActionMenu *menu = nullptr;
    Rig()
    {
        player.resize(900, 600);
        menu = new PlayerActionMenu(&player);
        menu->fitToArea(QSize(800, 560));
        player.show();
        menu->open();
    }
};

} // namespace

void TestActionMenu::initTestCase()
{
    m_env.resetSettings();
    theme::initialize();
}

// QTest calls this after every test function and data row, also when a failed check ended it
// early, so the shortened timers of idleClose() can't leak into the next case.
void TestActionMenu::cleanup()
{
    player::setTimerScaleForTests(1.0);
}

void TestActionMenu::speedNames_data()
{
    QTest::addColumn<float>("rate");
    QTest::addColumn<QString>("name");
    QTest::newRow("half") << 0.5f << QString("0.5×");
    QTest::newRow("three quarters") << 0.75f << QString("0.75×");
    QTest::newRow("normal") << 1.0f << QString("Normal");
    // A rate 0.0005 away from 1 still counts as normal, so the name can't come from an exact float
    // comparison.
    QTest::newRow("near normal") << 1.0005f << QString("Normal");
    // Whole rates keep one decimal, so 2 reads as 2.0×, while 1.25 keeps both of its decimals.
    QTest::newRow("double") << 2.0f << QString("2.0×");
    QTest::newRow("eight") << 8.0f << QString("8.0×");
    QTest::newRow("odd") << 1.25f << QString("1.25×");
}

void TestActionMenu::speedNames()
{
    QFETCH(float, rate);
    QFETCH(QString, name);
    QCOMPARE(PlayerActionMenu::speedName(rate), name);
}

// Both kinds of delay are passed in milliseconds, but subtitle delays are written in seconds: 1500
// gives +1.5 s and 2000 gives +2 s, without a trailing .0. Positive values carry a plus sign, and
// zero carries no sign.
void TestActionMenu::delayLabels_data()
{
    QTest::addColumn<bool>("audio");
    QTest::addColumn<int>("ms");
    QTest::addColumn<QString>("text");
    QTest::newRow("audio zero") << true << 0 << "0 ms";
    QTest::newRow("audio negative") << true << -50 << "-50 ms";
    QTest::newRow("audio positive") << true << 250 << "+250 ms";
    QTest::newRow("subtitle zero") << false << 0 << "0 s";
    QTest::newRow("subtitle half seconds") << false << 1500 << "+1.5 s";
    QTest::newRow("subtitle whole") << false << 2000 << "+2 s";
    QTest::newRow("subtitle negative half") << false << -500 << "-0.5 s";
    QTest::newRow("subtitle negative whole") << false << -30000 << "-30 s";
}

void TestActionMenu::delayLabels()
{
    QFETCH(bool, audio);
    QFETCH(int, ms);
    QFETCH(QString, text);
    QCOMPARE(audio ? PlayerActionMenu::audioDelayText(ms) : PlayerActionMenu::subtitleDelayText(ms), text);
}

void TestActionMenu::pagesAndHeader()
{
    Rig rig;
    PlayerActionMenu *m = rig.menu;
    QVERIFY(m->isVisible());
    QCOMPARE(m->objectName(), QString("PlayerActionMenu"));
    QCOMPARE(m->page(), 0);
    QCOMPARE(m->titleLabel()->text(), QString("Settings"));
    // isHidden() looks at the button's own flag, not at whether its parents are on screen, so the
    // check holds apart from the state of the window.
    QVERIFY(m->backButton()->isHidden());

    click(m->titleLabel()); // on the main page: nothing
    QCOMPARE(m->page(), 0);

    click(m->speedRow());
    QCOMPARE(m->page(), 1);
    QCOMPARE(m->titleLabel()->text(), QString("Playback speed"));
    QVERIFY(!m->backButton()->isHidden());
    QCOMPARE(m->titleLabel()->cursor().shape(), Qt::PointingHandCursor);
    // The page number changes at once but the cards slide over time, from 0 on the main page to 1
    // on a sub-page. The wait lets the slide finish before the rows are expected to be visible.
    QTRY_COMPARE(m->slide(), 1.0);
    QVERIFY(m->speedRows().first()->isVisible());

    // On a sub-page the title acts as a second back button, which is why it had the pointing hand
    // cursor above.
    click(m->titleLabel());
    QCOMPARE(m->page(), 0);
    QCOMPARE(m->titleLabel()->text(), QString("Settings"));
    QTRY_COMPARE(m->slide(), 0.0);

    click(m->trackDelayRow());
    QCOMPARE(m->titleLabel()->text(), QString("Track delay"));
    m->backButton()->click();
    QCOMPARE(m->page(), 0);

    // open always starts on the main page without animation.
    click(m->trackDelayRow());
    // The menu is still on the delay page here. The comparison of the slide below doesn't wait, so
    // it fails if open() animates its way back instead of jumping to 0.
    m->open();
    QCOMPARE(m->page(), 0);
    QCOMPARE(m->slide(), 0.0);
}

void TestActionMenu::speedSelection()
{
    Rig rig;
    PlayerActionMenu *m = rig.menu;
    QCOMPARE(m->speedRows().size(), 10);
    QCOMPARE(m->speedRow()->valueText(), QString("Normal"));
    m->setCurrentRate(1.5f);
    QCOMPARE(m->speedRow()->valueText(), QString("1.5×"));
    // Index 3 is the row for 1.5; going through all the rows also proves that the earlier
    // selection was cleared.
    for (int i = 0; i < m->speedRows().size(); ++i)
        QCOMPARE(m->speedRows()[i]->isSelected(), i == 3);
    // 1.25 is a valid rate without a row of its own, so no row may stay selected, not even the
    // nearest one.
    m->setCurrentRate(1.25f);
    for (ActionRow *row : m->speedRows())
        QVERIFY(!row->isSelected());

    // The spy is made after the setCurrentRate() calls, so it counts just the two clicks below.
    QSignalSpy rate(m, &PlayerActionMenu::rateSelected);
    click(m->speedRow());
    QTRY_COMPARE(m->slide(), 1.0);
    click(m->speedRows()[4]);
    click(m->speedRows()[4]); // the current speed again still reports
    QCOMPARE(rate.count(), 2);
    QCOMPARE(rate.at(1).at(0).toFloat(), 2.0f);
    QVERIFY(m->speedRows()[4]->isSelected());
    QCOMPARE(m->speedRow()->valueText(), QString("2.0×"));
    // Choosing a speed neither closes the card nor goes back to the main page, so several speeds
    // can be tried in a row.
    QVERIFY(m->isVisible());
    QCOMPARE(m->page(), 1);
}

void TestActionMenu::rowsThatCloseFirst()
{
    Rig rig;
    PlayerActionMenu *m = rig.menu;
    bool hiddenWhenAsked = false;
    // The lambda runs during the emission and so records whether the menu was hidden at that very
    // moment. Checking after the click would also pass if the menu emitted first and closed
    // afterwards.
    connect(m, &PlayerActionMenu::statsRequested, m, [&] { hiddenWhenAsked = !m->isVisible(); });
    QSignalSpy stats(m, &PlayerActionMenu::statsRequested);
    QSignalSpy settings(m, &PlayerActionMenu::settingsRequested);
    click(m->statsRow());
    QCOMPARE(stats.count(), 1);
    QVERIFY(hiddenWhenAsked);
    // The click on the statistics row closed the menu, so it has to be opened again before the
    // next row is tried.
    m->open();
    click(m->settingsRow());
    QCOMPARE(settings.count(), 1);
    QVERIFY(!m->isVisible());
}

void TestActionMenu::delaySteppers()
{
    LogCapture log;
    Rig rig;
    PlayerActionMenu *m = rig.menu;
    click(m->trackDelayRow());
    QSignalSpy audio(m, &PlayerActionMenu::audioDelayChanged);
    QSignalSpy subtitle(m, &PlayerActionMenu::subtitleDelayChanged);
    QCOMPARE(m->audioStepper()->variant(), int(ovui::StepperField::OverVideo));
    QCOMPARE(m->audioStepper()->text(), QString("0 ms"));

    // Setting the delays from outside must be silent: no signal and no log line. Otherwise a
    // caller that passes on the player's current values would get them back as if the user had
    // changed them.
    m->setDelays(-50, 1500);
    QCOMPARE(m->audioStepper()->text(), QString("-50 ms"));
    QCOMPARE(m->subtitleStepper()->text(), QString("+1.5 s"));
    QCOMPARE(audio.count() + subtitle.count(), 0);
    QVERIFY(!log.has("player", "track delay"));

    m->audioStepper()->plusButton()->click();
    QCOMPARE(audio.count(), 1);
    // One step of the audio field is 50 ms: from -50 the plus button lands on 0. The subtitle
    // field steps by 500 ms, from 1500 to 2000.
    QCOMPARE(audio.at(0).at(0).toInt(), 0);
    QVERIFY(log.has("player", "track delay audio ms=0"));
    m->subtitleStepper()->plusButton()->click();
    QCOMPARE(subtitle.at(0).at(0).toInt(), 2000);
    QCOMPARE(m->subtitleStepper()->text(), QString("+2 s"));
    QVERIFY(log.has("player", "track delay subtitle ms=2000"));

    // The ranges hold at their ends.
    m->setDelays(5000, -30000);
    QVERIFY(!m->audioStepper()->plusButton()->isEnabled());
    QVERIFY(!m->subtitleStepper()->minusButton()->isEnabled());
    // Values past the ends are clamped, not refused: 9000 becomes 5000 and -90000 becomes -30000.
    m->setDelays(9000, -90000);
    QCOMPARE(m->audioStepper()->value(), 5000);
    QCOMPARE(m->subtitleStepper()->value(), -30000);
    QVERIFY(m->isVisible());
}

void TestActionMenu::disabledRowIgnoresClicks()
{
    Rig rig;
    PlayerActionMenu *m = rig.menu;
    m->setTrackDelayEnabled(false);
    click(m->trackDelayRow());
    QCOMPARE(m->page(), 0);
    m->setSpeedEnabled(false);
    click(m->speedRow());
    QCOMPARE(m->page(), 0);
    // Switching the row on again restores its click, so the disabled state leaves nothing behind.
    m->setSpeedEnabled(true);
    click(m->speedRow());
    QCOMPARE(m->page(), 1);
}

// The width is 36 percent of the area, held between 260 and 270, and never more than the area
// itself. For 740 that gives 266.4, so 266; for 500 it gives 180, raised to 260; for 200 the area
// wins with 200. The height has the same floor of 260 and a cap of 290. The scale multiplies the
// caps: 270 x 1.1 = 297 and 290 x 1.1 = 319. An empty or negative area still yields 1 x 1.
void TestActionMenu::fitToArea_data()
{
    QTest::addColumn<QSize>("area");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QSize>("size");
    QTest::newRow("narrow area keeps the minimum") << QSize(500, 500) << 1.0 << QSize(260, 260);
    QTest::newRow("never wider than the area") << QSize(200, 200) << 1.0 << QSize(200, 200);
    QTest::newRow("wide area caps at 270") << QSize(1920, 1080) << 1.0 << QSize(270, 290);
    QTest::newRow("36 percent in between") << QSize(740, 560) << 1.0 << QSize(266, 260);
    QTest::newRow("grows with height") << QSize(800, 700) << 1.0 << QSize(270, 278);
    QTest::newRow("tall area caps at 290") << QSize(800, 1000) << 1.0 << QSize(270, 290);
    QTest::newRow("full screen scale") << QSize(1920, 1080) << 1.1 << QSize(297, 319);
    QTest::newRow("empty area") << QSize(0, -5) << 1.0 << QSize(1, 1);
}

void TestActionMenu::fitToArea()
{
    QFETCH(QSize, area);
    QFETCH(double, scale);
    QFETCH(QSize, size);
    // No parent and never shown: the size comes from fitToArea() alone, with no window system or
    // layout taking part.
    PlayerActionMenu menu;
    menu.setUiScale(scale);
    // Short words: the size rule alone, with no row asking for more room.
    for (ActionRow *row : {menu.statsRow(), menu.speedRow(), menu.trackDelayRow(), menu.settingsRow()})
        row->setText(QStringLiteral("Row"));
    menu.speedRow()->setValueText(QStringLiteral("1.0\u00d7"));
    menu.fitToArea(area);
    QCOMPARE(menu.size(), size);
}

void TestActionMenu::scaleReachesRows()
{
    Rig rig;
    PlayerActionMenu *m = rig.menu;
    m->setUiScale(1.1);
    QCOMPARE(m->speedRow()->height(), 44);
    // The last speed row sits on a page that isn't open, so this proves that the scale reaches
    // rows out of view as well.
    QCOMPARE(m->speedRows().last()->scale(), 1.1);
    QCOMPARE(m->titleLabel()->font().pixelSize(), 15);
    QCOMPARE(m->backButton()->width(), 29);
}

void TestActionMenu::idleClose()
{
    // Set before the Rig is built, because its constructor opens the menu and the wait starts
    // there.
    player::setTimerScaleForTests(0.1); // 10 s become 1 s
    Rig rig;
    PlayerActionMenu *m = rig.menu;
    QVERIFY(m->isIdleTimerActive());
    // Pointer activity restarts the wait.
    QTRY_VERIFY(m->idleRemainingMs() < 700);
    // The event is built by hand and sent synchronously, so the remaining time can be read right
    // after it. Of about 1000 ms, less than 700 were left before the move; more than 800
    // afterwards can only mean a restart.
    QMouseEvent move(QEvent::MouseMove, QPointF(20, 20), m->mapToGlobal(QPointF(20, 20)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m, &move);
    QVERIFY(m->idleRemainingMs() > 800);
    QTRY_VERIFY_WITH_TIMEOUT(!m->isVisible(), 5000);
    QVERIFY(!m->isIdleTimerActive());

    // A choice that keeps the card open keeps it alive too.
    m->open();
    QTRY_VERIFY(m->idleRemainingMs() < 700);
    // Emitting the menu's own signal stands in for a click on a speed row; the menu must restart
    // its wait from the signal itself.
    emit m->rateSelected(2.0f);
    QVERIFY(m->idleRemainingMs() > 800);
}

void TestActionMenu::narrowRowKeepsTheValueClear_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<double>("scale");
    QTest::newRow("wide") << 300 << 1.0;
    QTest::newRow("narrow") << 200 << 1.0;
    QTest::newRow("scaled down") << 170 << 0.8;
}

// Draws the row twice at the same size, once without a label and once with a long one, and
// compares the pixels. From just left of the value to the right edge both pictures must be equal,
// so a label that runs into the value or the chevron shows up as a difference.
void TestActionMenu::narrowRowKeepsTheValueClear()
{
    QFETCH(int, width);
    QFETCH(double, scale);
    // Drawn over black so the light text shows; the value alone marks where the label must not reach.
    const auto draw = [&](const QString &label) {
        QWidget host;
        host.setAutoFillBackground(true);
        QPalette black = host.palette();
        black.setColor(QPalette::Window, Qt::black);
        host.setPalette(black);
        auto *row = new ActionRow(QStringLiteral(":/icons/gauge.svg"), label, &host);
        row->setValueText(PlayerActionMenu::speedName(1.0f));
        row->setHasChevron(true);
        row->setScale(scale);
        row->setGeometry(0, 0, width, 40);
        host.resize(width, 40);
        // The host and its row end with the lambda, but the image is a copy and outlives them.
        // RGB32 has no transparency, so the grey test and the comparison work on plain colours.
        return host.grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    const QImage valueOnly = draw(QString());
    const QImage both = draw(QStringLiteral("Playback speed and a little more"));
    // The full width means "not found yet". The break below leaves just the inner loop; the outer
    // one stops because valueLeft has changed.
    int valueLeft = valueOnly.width();
    for (int x = 0; x < valueOnly.width() && valueLeft == valueOnly.width(); ++x)
        for (int y = 0; y < valueOnly.height(); ++y)
            if (x > 40 && qGray(valueOnly.pixel(x, y)) > 60) { // past the icon
                valueLeft = x;
                break;
            }
    // Without this check a value that wasn't drawn at all would leave only the last four columns
    // to compare, and the case would pass for nothing.
    QVERIFY(valueLeft < valueOnly.width());
    // Four pixels of gap belong to the value too: if it starts at 150, columns from 146 on must be
    // free of the label.
    const int clear = std::max(0, valueLeft - 4);
    for (int x = clear; x < both.width(); ++x)
        for (int y = 0; y < both.height(); ++y)
            QVERIFY2(both.pixel(x, y) == valueOnly.pixel(x, y), qPrintable(QStringLiteral("label drawn at x=%1").arg(x)));
}

void TestActionMenu::rowsShowTheirWholeText_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QSize>("area");
    // Three languages times three areas make nine rows, because a word that fits in English may
    // not fit in German or Russian.
    for (const char *language : {"en-US", "de-DE", "ru-RU"}) {
        // The inline player of a 1600 x 1000 window, of a 1024 x 700 one, and a full window.
        QTest::addRow("%s inline", language) << language << QSize(880, 495);
        QTest::addRow("%s small inline", language) << language << QSize(500, 281);
        QTest::addRow("%s full window", language) << language << QSize(1600, 960);
    }
}

void TestActionMenu::rowsShowTheirWholeText()
{
    QFETCH(QString, language);
    QFETCH(QSize, area);
    // The language is switched before the menu is built, so its rows get their texts in that
    // language from the start.
    i18n::setLanguage(language);
    // The guard also runs when a failed check returns early, so later cases again find the English
    // texts they compare with.
    const auto restore = qScopeGuard([] { i18n::setLanguage(QStringLiteral("en-US")); });
    QWidget player;
    player.resize(area);
    auto *menu = new PlayerActionMenu(&player);
    menu->setCurrentRate(1.0f);
    menu->fitToArea(area);
    player.show();
    menu->open();
    QVERIFY(QTest::qWaitForWindowExposed(&player));
    QVERIFY(menu->width() <= area.width());
    QCOMPARE(menu->speedRow()->valueText(), PlayerActionMenu::speedName(1.0f));
    for (ActionRow *row : {menu->statsRow(), menu->speedRow(), menu->trackDelayRow(), menu->settingsRow()}) {
        // The label as the card draws it against the label drawn with room to spare.
        const QImage shown = row->grab().toImage();
        const QSize size = row->size();
        // At 2000 pixels nothing forces the label to be shortened. The height stays the same so
        // that both pictures can be compared row by row.
        row->resize(2000, size.height());
        const QImage whole = row->grab().toImage();
        row->resize(size);
        int labelRight = -1;
        // Finds the last column the icon or label paints. The scan ends at 1500 to leave out what
        // the row draws at its far right end, such as the value of the speed row. The inner loop
        // stops as soon as the column is noted.
        for (int x = 0; x < 1500; ++x) {
            for (int y = 0; y < whole.height() && labelRight < x; ++y) {
                if (qAlpha(whole.pixel(x, y)) > 0)
                    labelRight = x;
            }
        }
        QVERIFY(labelRight > 0);
        // This has to come before the pixel comparison, which would otherwise read past the right
        // edge of the narrower picture.
        QVERIFY2(labelRight < shown.width(),
                 qPrintable(QStringLiteral("%1 needs %2 px of %3").arg(row->text()).arg(labelRight).arg(shown.width())));
        for (int x = 0; x <= labelRight; ++x) {
            for (int y = 0; y < shown.height(); ++y)
                QVERIFY2(shown.pixel(x, y) == whole.pixel(x, y), qPrintable(row->text() + QStringLiteral(" is cut")));
        }
    }
    // One screenshot per language is enough, so just the 880 pixel area saves one.
    if (area.width() == 880)
        QVERIFY(!m_env.saveScreenshot(&player, QStringLiteral("actionmenu-%1").arg(language)).isEmpty());
}

// The test class with Q_OBJECT is defined in a .cpp file, so its moc output has to be included at
// the end, after the class.
QTEST_MAIN(TestActionMenu)
#include "tst_actionmenu.moc"
