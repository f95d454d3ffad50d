/*
 * Tests the live reconnect settings as they pass through QSettings. With nothing stored the
 * defaults come back. Stored values are brought into range on loading, 1 to 10 attempts and 500 to
 * 10000 ms, while saving writes what it is given. The clamp tests therefore write the raw keys
 * themselves and read them back through the loader.
 */
#include "player/engines/livereconnect.h"
#include "support/testenv.h"

#include <QSettings>
#include <QtTest>

class TestLiveReconnect : public QObject {
    Q_OBJECT
    orvanto::test::TestEnv m_env;

private slots:
    // Qt Test runs this before each data row too, so no stored value reaches the next row and
    // defaults() starts from unset keys.
    void init() { m_env.resetSettings(); }

    void defaults()
    {
        const auto s = player::loadLiveReconnectSettings();
        QCOMPARE(s.enabled, true);
        QCOMPARE(s.maxAttempts, 3);
        QCOMPARE(s.delayMs, 1500);
    }

    void clampOnLoad_data()
    {
        QTest::addColumn<int>("storedAttempts");
        QTest::addColumn<int>("storedDelay");
        QTest::addColumn<int>("attempts");
        QTest::addColumn<int>("delay");
        QTest::newRow("below") << 0 << 100 << 1 << 500;
        QTest::newRow("above") << 11 << 20000 << 10 << 10000;
        QTest::newRow("inside") << 7 << 2500 << 7 << 2500;
        QTest::newRow("edges") << 10 << 500 << 10 << 500;
    }

    void clampOnLoad()
    {
        QFETCH(int, storedAttempts);
        QFETCH(int, storedDelay);
        QFETCH(int, attempts);
        QFETCH(int, delay);
        {
            QSettings s;
            s.setValue("player/livereconnect/max_attempts", storedAttempts);
            s.setValue("player/livereconnect/delay_ms", storedDelay);
        }
        const auto r = player::loadLiveReconnectSettings();
        QCOMPARE(r.maxAttempts, attempts);
        QCOMPARE(r.delayMs, delay);
    }

    void saveStoresUnclamped()
    {
        // 25 reaches the store as it is; the load below brings it down to 10, and the delay of 300
        // up to 500.
        player::saveLiveReconnectSettings({false, 25, 300});
        QCOMPARE(QSettings().value("player/livereconnect/max_attempts").toInt(), 25);
        const auto r = player::loadLiveReconnectSettings();
        QCOMPARE(r.enabled, false);
        QCOMPARE(r.maxAttempts, 10);
        QCOMPARE(r.delayMs, 500);
    }
};

QTEST_GUILESS_MAIN(TestLiveReconnect)
#include "tst_livereconnect.moc"
