/*
 * Calls the wheel guard directly with one watched object and one event at a time, then checks both
 * its return value and the event's accepted flag. The two answers are independent: the return
 * value says whether the watched widget is kept from the event, the flag whether the event counts
 * as handled.
 */
#include "ovui/kit/combowheelguard.h"
#include "support/widgettestenv.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QWheelEvent>

using ovui::ComboWheel;

// The filter's answer for every kind of watched object and event; the end
// to end behaviour over a real scroll area is tst_combowheelscroll.
class TestComboWheelGuard : public QObject {
    Q_OBJECT

private slots:
    void decision_data();
    void decision();

private:
    orvanto::test::WidgetTestEnv m_env;
};

namespace {

QWheelEvent makeWheel()
{
    // An angle delta of -120 is one notch of an ordinary wheel, turned down.
    return QWheelEvent(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                       Qt::NoScrollPhase, false);
}

} // namespace

// Both modes keep the wheel from an unfocused combo. ScrollPage leaves the event ignored so that a
// parent can take it, Swallow leaves it accepted so that it stops there.
void TestComboWheelGuard::decision_data()
{
    QTest::addColumn<QString>("watched"); // "combo", "focused combo", "line edit"
    QTest::addColumn<bool>("wheel");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("filtered");
    QTest::addColumn<bool>("acceptedAfter");

    const int scroll = int(ComboWheel::ScrollPage);
    const int swallow = int(ComboWheel::Swallow);
    QTest::newRow("unfocused combo scrolls the page") << "combo" << true << scroll << true << false;
    QTest::newRow("unfocused combo swallowed") << "combo" << true << swallow << true << true;
    QTest::newRow("focused combo takes the wheel") << "focused combo" << true << scroll << false << true;
    QTest::newRow("focused combo, swallow mode") << "focused combo" << true << swallow << false << true;
    QTest::newRow("not a combo box") << "line edit" << true << scroll << false << true;
    QTest::newRow("key press on a combo") << "combo" << false << scroll << false << true;
}

void TestComboWheelGuard::decision()
{
    QFETCH(QString, watched);
    QFETCH(bool, wheel);
    QFETCH(int, mode);
    QFETCH(bool, filtered);
    QFETCH(bool, acceptedAfter);

    QWidget window;
    auto *combo = new QComboBox(&window);
    combo->addItems({"a", "b"});
    // StrongFocus leaves out focus by wheel, which a combo box accepts by default.
    combo->setFocusPolicy(Qt::StrongFocus);
    auto *edit = new QLineEdit(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // One side is cast because the two widget pointer types have no common type for the
    // conditional.
    QWidget *target = watched == "line edit" ? static_cast<QWidget *>(edit) : combo;
    if (watched == "focused combo") {
        window.activateWindow();
        combo->setFocus(Qt::OtherFocusReason);
        // Focus needs an active window and arrives through the event loop, so it is awaited.
        QTRY_VERIFY(combo->hasFocus());
    } else {
        // Focus is put elsewhere on purpose, so the combo cannot hold it by being first in the
        // window.
        edit->setFocus(Qt::OtherFocusReason);
    }

    QWheelEvent wheelEvent = makeWheel();
    QKeyEvent keyEvent(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QEvent *event = wheel ? static_cast<QEvent *>(&wheelEvent) : &keyEvent;
    // A known starting state: an ignored event afterwards can only be the guard's doing.
    event->accept();
    QCOMPARE(ovui::guardComboWheel(target, event, ComboWheel(mode)), filtered);
    QCOMPARE(event->isAccepted(), acceptedAfter);
    // A null watched object is not filtered, whatever the event.
    QCOMPARE(ovui::guardComboWheel(nullptr, event), false);
}

QTEST_MAIN(TestComboWheelGuard)
#include "tst_combowheelguard.moc"
