// The sleep timer menu the detail pages and the live pane open: its first
// value, the stepper's bounds, Apply and Turn off.
#include "app/sleeptimer.h"
#include "ovui/dialogs/sleeptimermenu.h"
#include "ovui/kit/button.h"
#include "support/widgettestenv.h"
#include "theme/theme.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace orvanto::test;

class TstSleepTimerMenu : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        m_env = std::make_unique<WidgetTestEnv>();
        theme::initialize();
    }
    void cleanup() { app::SleepTimer::instance()->cancel(); }
    void applyArmsTheShownValue();
    void stepperStaysInRange();
    void runningTimerOffersTurnOff();

private:
    std::unique_ptr<WidgetTestEnv> m_env;
};

void TstSleepTimerMenu::applyArmsTheShownValue()
{
    QWidget window;
    window.resize(600, 400);
    window.show();
    auto *menu = new ovui::SleepTimerMenu(&window);
    QVERIFY(menu->turnOffButton()->isHidden());
    QCOMPARE(menu->valueLabel()->text(), u"1h"_s);
    menu->applyButton()->click();
    app::SleepTimer *timer = app::SleepTimer::instance();
    QVERIFY(timer->isActive());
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
    for (int i = 0; i < 4; ++i)
        menu.plusButton()->click();
    QCOMPARE(menu.minutes(), 200);
    QCOMPARE(menu.valueLabel()->text(), u"3h 20m"_s);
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
    QCOMPARE(menu->minutes(), 65);
    auto *status = menu->findChild<QLabel *>(u"SleepTimerStatus"_s);
    QVERIFY(status && !status->isHidden());
    QVERIFY(status->text().startsWith(u"Stops in "_s));
    menu->turnOffButton()->click();
    QVERIFY(!timer->isActive());
}

QTEST_MAIN(TstSleepTimerMenu)
#include "tst_sleeptimermenu.moc"
