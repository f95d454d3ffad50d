// The sleep timer menu the detail pages and the live pane open: its first
// value, the stepper's bounds, Apply and Turn off.
#include "app/sleeptimer.h"
#include "ovui/dialogs/sleeptimermenu.h"
#include "ovui/kit/button.h"
#include "ovui/kit/toast.h"
#include "support/widgettestenv.h"
#include "theme/theme.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;
using namespace orvanto::test;

// The sleep timer is a single object that outlives the menus, and a menu takes its first value
// from it when constructed. The tests therefore set the timer first, then make the menu, and leave
// it to cleanup to return the timer to its idle state.
class TstSleepTimerMenu : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        m_env = std::make_unique<WidgetTestEnv>();
        theme::initialize();
    }
    // Stops a timer left running and restores the real minute of 60000 ms, which
    // firstValueRoundsUp shortens; otherwise the next test would start from a running or a faster
    // timer.
    void cleanup()
    {
        app::SleepTimer::instance()->cancel();
        app::SleepTimer::instance()->setMinuteMs(60000);
    }
    void applyArmsTheShownValue();
    void stepperStaysInRange();
    void runningTimerOffersTurnOff();
    void firstValueRoundsUp_data();
    void firstValueRoundsUp();
    void toastsOnTheWindow();
    void staysOnScreen_data();
    void staysOnScreen();

private:
    // Held by pointer so that it is made in initTestCase, ahead of the theme, and not together
    // with the test object.
    std::unique_ptr<WidgetTestEnv> m_env;
};

void TstSleepTimerMenu::applyArmsTheShownValue()
{
    QWidget window;
    window.resize(600, 400);
    window.show();
    auto *menu = new ovui::SleepTimerMenu(&window);
    // Asks isHidden because the menu has not been shown: isVisible would be false for any of its
    // buttons.
    QVERIFY(menu->turnOffButton()->isHidden());
    QCOMPARE(menu->valueLabel()->text(), u"1h"_s);
    menu->applyButton()->click();
    app::SleepTimer *timer = app::SleepTimer::instance();
    QVERIFY(timer->isActive());
    // Allows ten seconds to pass between the click and the check.
    QVERIFY(timer->remainingSeconds() > 3590 && timer->remainingSeconds() <= 3600);
}

void TstSleepTimerMenu::stepperStaysInRange()
{
    ovui::SleepTimerMenu menu;
    const QList<QPushButton *> presets = menu.findChildren<QPushButton *>();
    QPushButton *threeHours = nullptr;
    for (QPushButton *b : presets)
        if (b->text() == u"3h"_s)
            threeHours = b;
    QVERIFY(threeHours);
    threeHours->click();
    // Each click adds five minutes: 180 + 4 * 5 = 200, shown as 3h 20m.
    for (int i = 0; i < 4; ++i)
        menu.plusButton()->click();
    QCOMPARE(menu.minutes(), 200);
    QCOMPARE(menu.valueLabel()->text(), u"3h 20m"_s);
    // A hundred steps of five minutes are 500, more than the whole range, so the lower bound is
    // reached from 200 and the upper one, 480, from there. Clicks past a bound do nothing, as a
    // disabled button ignores click().
    for (int i = 0; i < 100; ++i)
        menu.minusButton()->click();
    QCOMPARE(menu.minutes(), ovui::SleepTimerMenu::kMinMinutes);
    QVERIFY(!menu.minusButton()->isEnabled());
    for (int i = 0; i < 100; ++i)
        menu.plusButton()->click();
    QCOMPARE(menu.minutes(), ovui::SleepTimerMenu::kMaxMinutes);
    QVERIFY(!menu.plusButton()->isEnabled());
    QCOMPARE(menu.valueLabel()->text(), u"8h"_s);
}

void TstSleepTimerMenu::runningTimerOffersTurnOff()
{
    app::SleepTimer *timer = app::SleepTimer::instance();
    timer->arm(62);
    QWidget window;
    auto *menu = new ovui::SleepTimerMenu(&window);
    QVERIFY(!menu->turnOffButton()->isHidden());
    // 62 minutes are not a multiple of five, so the stepper starts at the next one, 65.
    QCOMPARE(menu->minutes(), 65);
    auto *status = menu->findChild<QLabel *>(u"SleepTimerStatus"_s);
    QVERIFY(status && !status->isHidden());
    // The rest of the text depends on the time left, so just its start is compared.
    QVERIFY(status->text().startsWith(u"Stops in "_s));
    menu->turnOffButton()->click();
    QVERIFY(!timer->isActive());
}

// The remaining time is rounded up to a multiple of five minutes and then capped at 480.
void TstSleepTimerMenu::firstValueRoundsUp_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<QString>("shown");
    QTest::newRow("61 s") << 61 << 5 << u"5m"_s;
    // 478 minutes and one second go up to 480, which is also the upper bound.
    QTest::newRow("7 h 58 min 1 s") << 7 * 3600 + 58 * 60 + 1 << 480 << u"8h"_s;
    QTest::newRow("1 h 2 min") << 3600 + 2 * 60 << 65 << u"1h 5m"_s;
    // Ten hours are 600 minutes, beyond what the stepper can show, so the cap applies.
    QTest::newRow("past the stepper") << 10 * 3600 << 480 << u"8h"_s;
}

void TstSleepTimerMenu::firstValueRoundsUp()
{
    QFETCH(int, seconds);
    app::SleepTimer *timer = app::SleepTimer::instance();
    // A "minute" of one second: arming n minutes leaves n seconds.
    timer->setMinuteMs(1000);
    timer->arm(seconds);
    ovui::SleepTimerMenu menu;
    QTEST(menu.minutes(), "minutes");
    QTEST(menu.valueLabel()->text(), "shown");
}

void TstSleepTimerMenu::toastsOnTheWindow()
{
    QWidget window;
    window.resize(600, 400);
    window.show();
    auto *menu = new ovui::SleepTimerMenu(&window);
    // The menu is deleted once it closes, so the pointer is not used after the click on its
    // button.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->adjustSize();
    menu->show();
    m_env->saveScreenshot(menu, u"sleepmenu-idle"_s);
    menu->applyButton()->click();
    // Looked up under the window and not under the menu, since the message has to outlast the
    // menu.
    auto toasts = window.findChildren<ovui::Toast *>();
    QCOMPARE(toasts.size(), 1);
    QCOMPARE(toasts.first()->text(), u"Playback will stop in 1h."_s);
    QCOMPARE(toasts.first()->kind(), ovui::Toast::Info);

    auto *running = new ovui::SleepTimerMenu(&window);
    running->setAttribute(Qt::WA_DeleteOnClose);
    running->adjustSize();
    running->show();
    m_env->saveScreenshot(running, u"sleepmenu-running"_s);
    running->turnOffButton()->click();
    QVERIFY(!app::SleepTimer::instance()->isActive());
    toasts = window.findChildren<ovui::Toast *>();
    // The toast from Apply may still be there, so the new one is searched for by text and not by
    // position or count.
    QVERIFY(std::any_of(toasts.begin(), toasts.end(),
                        [](const ovui::Toast *t) { return t->text() == u"Sleep timer turned off."_s; }));
}

void TstSleepTimerMenu::staysOnScreen_data()
{
    QTest::addColumn<int>("edge"); // 0 middle, 1 right, 2 top, 3 left
    QTest::newRow("middle") << 0;
    QTest::newRow("right edge") << 1;
    QTest::newRow("top edge") << 2;
    QTest::newRow("left edge") << 3;
}

void TstSleepTimerMenu::staysOnScreen()
{
    QFETCH(int, edge);
    QScreen *screen = QGuiApplication::primaryScreen();
    QVERIFY(screen);
    const QRect area = screen->availableGeometry();
    QWidget window;
    // Without a frame the window's position is that of its contents, so it can be placed to the
    // pixel.
    window.setWindowFlag(Qt::FramelessWindowHint);
    window.resize(200, 120);
    auto *anchor = new QPushButton(u"moon"_s, &window);
    anchor->setGeometry(80, 40, 40, 40);
    // The anchor covers x 80 to 119 of the 200 by 120 window. Moving the window to right - 119
    // puts the anchor's last column on the right edge of the screen, and left - 80 puts its first
    // column on the left edge. At the top the anchor has just 40 pixels above it.
    const QPoint place[] = {area.center() - QPoint(100, 60), QPoint(area.right() - 119, area.center().y()),
                            QPoint(area.center().x() - 100, area.top()), QPoint(area.left() - 80, area.center().y())};
    window.move(place[edge]);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The window system may move the window late, and the menu is placed from the anchor's
    // position on the screen, so that has to settle first.
    QTRY_COMPARE(window.pos(), place[edge]);
    ovui::SleepTimerMenu::popupAbove(anchor);
    auto *menu = window.findChild<ovui::SleepTimerMenu *>();
    QVERIFY(menu);
    QVERIFY(menu->isVisible());
    const QPoint top = anchor->mapToGlobal(QPoint(anchor->width() / 2, 0));
    // Centred over the anchor, then kept inside the right edge and last the left one, so the left
    // edge wins if both can't be met.
    const int wantX = std::max(std::min(top.x() - menu->width() / 2, area.right() - menu->width()), area.left());
    const int wantY = std::max(top.y() - menu->height() - ovui::SleepTimerMenu::kGapAboveAnchor, area.top());
    QTRY_COMPARE(menu->pos(), QPoint(wantX, wantY));
    QVERIFY(menu->x() >= area.left());
    QVERIFY(menu->x() + menu->width() <= area.right());
    QVERIFY(menu->y() >= area.top());
    // In the middle there is room above the anchor, so the gap must be exact and not cut short by
    // the screen edge.
    if (edge == 0)
        QCOMPARE(menu->y() + menu->height() + ovui::SleepTimerMenu::kGapAboveAnchor, top.y());
    if (edge == 2)
        QCOMPARE(menu->y(), area.top()); // over the anchor rather than off screen
    menu->close();
}

QTEST_MAIN(TstSleepTimerMenu)
#include "tst_sleeptimermenu.moc"
