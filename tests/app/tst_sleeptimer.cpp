/*
 * Checks the sleep countdown: arming, replacing, cancelling, firing, the text for the time left
 * and the log lines. All tests work on the one object from instance(), so init() sets the minute
 * back to 60000 ms and cleanup() cancels whatever still runs. Tests that wait for the end shorten
 * the minute before they arm. A message handler installed for the whole run gathers log texts in
 * g_messages, which init() empties.
 */
#include "app/sleeptimer.h"

#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <limits>

namespace {
QStringList g_messages;
// Keeps the text alone and passes nothing on, so messages logged during these tests are not
// printed.
void capture(QtMsgType, const QMessageLogContext &, const QString &msg) { g_messages << msg; }
} // namespace

class TestSleepTimer : public QObject {
    Q_OBJECT
    QtMessageHandler m_previous = nullptr;

private slots:
    void initTestCase() { m_previous = qInstallMessageHandler(capture); }
    void cleanupTestCase() { qInstallMessageHandler(m_previous); }
    void init()
    {
        app::SleepTimer::instance()->setMinuteMs(60000);
        g_messages.clear();
    }
    void cleanup() { app::SleepTimer::instance()->cancel(); }

    void format_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0 << "0m";
        QTest::newRow("1") << 1 << "1m";
        QTest::newRow("3540") << 3540 << "59m";
        // Seconds are rounded up to whole minutes before hours are split off: 3541 becomes 60
        // minutes, shown as "1h", and 3601 becomes 61, shown as "1h 1m".
        QTest::newRow("3541") << 3541 << "1h";
        QTest::newRow("3600") << 3600 << "1h";
        QTest::newRow("3601") << 3601 << "1h 1m";
        QTest::newRow("5400") << 5400 << "1h 30m";
    }

    void format()
    {
        QFETCH(int, seconds);
        QFETCH(QString, text);
        QCOMPARE(app::SleepTimer::formatRemaining(seconds), text);
    }

    void armIgnoresNonPositive()
    {
        auto *t = app::SleepTimer::instance();
        QSignalSpy changed(t, &app::SleepTimer::changed);
        t->arm(0);
        t->arm(-5);
        QVERIFY(!t->isActive());
        QCOMPARE(changed.count(), 0);
        t->cancel(); // nothing runs
        QCOMPARE(changed.count(), 0);
    }

    void rearmReplaces()
    {
        auto *t = app::SleepTimer::instance();
        QSignalSpy changed(t, &app::SleepTimer::changed);
        t->arm(60);
        t->arm(30);
        // Replacing a running countdown signals once, not once for the stop and again for the
        // start.
        QCOMPARE(changed.count(), 2);
        QVERIFY(t->remainingSeconds() <= 30 * 60);
        // Two seconds of slack for the time between arming and reading.
        QVERIFY(t->remainingSeconds() >= 30 * 60 - 2);
        t->cancel();
        QCOMPARE(changed.count(), 3);
        QCOMPARE(t->remainingSeconds(), 0);
    }

    void firesOnce()
    {
        auto *t = app::SleepTimer::instance();
        t->setMinuteMs(50);
        QSignalSpy changed(t, &app::SleepTimer::changed);
        QSignalSpy fired(t, &app::SleepTimer::fired);
        t->arm(2);
        QVERIFY(t->isActive());
        QTRY_COMPARE(fired.count(), 1);
        QCOMPARE(changed.count(), 2); // armed, fired
        QVERIFY(!t->isActive());
        QCOMPARE(t->remainingSeconds(), 0);
    }

    void logsAndSignalOrder()
    {
        auto *t = app::SleepTimer::instance();
        t->setMinuteMs(40);
        QStringList order;
        QObject listener; // the connections end with this scope
        connect(t, &app::SleepTimer::changed, &listener, [&] { order << "changed"; });
        connect(t, &app::SleepTimer::fired, &listener, [&] { order << "fired"; });
        t->arm(3);
        t->cancel();
        t->arm(2);
        QTRY_VERIFY(order.contains("fired"));
        // Arming, cancelling, arming again and running out give one "changed" each. "fired"
        // follows the last of them, so waiting for it is enough to have the full list.
        QCOMPARE(order, (QStringList{"changed", "changed", "changed", "changed", "fired"}));
        QCOMPARE(g_messages, (QStringList{"sleep timer armed minutes=3", "sleep timer cancelled",
                                          "sleep timer armed minutes=2", "sleep timer fired minutes=2"}));
    }

    void remainingRoundsDown()
    {
        auto *t = app::SleepTimer::instance();
        t->setMinuteMs(1700); // just armed: about 1.7 s left
        t->arm(1);
        // Rounding up or to the nearest second would give 2. The check holds while less than 700
        // ms pass after arming.
        QCOMPARE(t->remainingSeconds(), 1);
    }

    // Longer than the int of milliseconds a QTimer holds (about 24.8 days).
    void longCountdownStaysArmed()
    {
        auto *t = app::SleepTimer::instance();
        QSignalSpy fired(t, &app::SleepTimer::fired);
        // 40000 minutes are 2,400,000,000 ms, above the int limit of 2,147,483,647; cut to 32 bits
        // the value would turn negative.
        t->arm(40000);
        auto *timer = t->findChild<QTimer *>();
        QVERIFY(timer);
        QVERIFY(timer->isActive());
        QVERIFY(timer->remainingTime() > std::numeric_limits<int>::max() / 2);
        QVERIFY(t->remainingSeconds() > 40000 * 60 - 5);
        QCoreApplication::processEvents();
        QCOMPARE(fired.count(), 0);
    }
};

QTEST_GUILESS_MAIN(TestSleepTimer)
#include "tst_sleeptimer.moc"
