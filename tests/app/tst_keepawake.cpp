/*
 * Replays strings of acquire and release steps against the keep-awake holder count and checks how
 * often the platform backend was told to hold and to let go. A counting fake is installed as the
 * backend before each row, and cleanup() drains the count again, so every row starts from zero
 * holders.
 */
#include "app/keepawake.h"
#include "platform/keepawake.h"

#include <QTest>

namespace {

struct Calls {
    int holds = 0;
    int releases = 0;
};

class FakeKeepAwake final : public platform::KeepAwakeBackend {
public:
    explicit FakeKeepAwake(Calls *calls) : m_calls(calls) {}
    bool hold() override
    {
        ++m_calls->holds;
        return true;
    }
    void release() override { ++m_calls->releases; }

private:
    // Points into the test object, because the fake itself is handed over through a unique_ptr and
    // the counts must still be readable by the test.
    Calls *m_calls;
};

} // namespace

class TestKeepAwake : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void sequences_data();
    void sequences();

private:
    Calls m_calls;
};

void TestKeepAwake::init()
{
    m_calls = {};
    util::setKeepAwakeBackend(std::make_unique<FakeKeepAwake>(&m_calls));
}

void TestKeepAwake::cleanup()
{
    // The holder count is shared by the whole process, so holders left by a row such as "aar" are
    // given back before the fake is taken out.
    while (util::keepAwakeHolderCount() > 0)
        util::releaseKeepAwake();
    util::setKeepAwakeBackend(nullptr);
}

void TestKeepAwake::sequences_data()
{
    QTest::addColumn<QString>("steps"); // a: acquire, r: release
    QTest::addColumn<int>("holds");
    QTest::addColumn<int>("releases");
    QTest::addColumn<int>("holders");

    QTest::newRow("one player") << "ar" << 1 << 1 << 0;
    QTest::newRow("two players overlapping") << "aarr" << 1 << 1 << 0;
    QTest::newRow("two players, first still playing") << "aar" << 1 << 0 << 1;
    QTest::newRow("release without holder") << "r" << 0 << 0 << 0;
    // Traced: the first a holds, the first r releases, the next two r find no holder and do
    // nothing, and the last a has to hold a second time. A count gone to -2 would miss that hold.
    QTest::newRow("extra releases do not go below zero") << "arrra" << 2 << 1 << 1;
    QTest::newRow("acquire release acquire") << "ara" << 2 << 1 << 1;
    QTest::newRow("three players staggered") << "aararr" << 1 << 1 << 0;
}

void TestKeepAwake::sequences()
{
    QFETCH(QString, steps);
    QFETCH(int, holds);
    QFETCH(int, releases);
    QFETCH(int, holders);
    for (const QChar step : steps) {
        if (step == QLatin1Char('a'))
            util::acquireKeepAwake();
        else
            util::releaseKeepAwake();
    }
    QCOMPARE(m_calls.holds, holds);
    QCOMPARE(m_calls.releases, releases);
    QCOMPARE(util::keepAwakeHolderCount(), holders);
}

QTEST_GUILESS_MAIN(TestKeepAwake)
#include "tst_keepawake.moc"
