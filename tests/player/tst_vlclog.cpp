// libVLC's log lines: the throttle that folds repeats and limits chatter, and
// the error text kept for the error card. A clock of our own drives the window.

#include "player/engines/vlclog.h"

#include <QLoggingCategory>
#include <QtTest>

namespace {

Q_LOGGING_CATEGORY(lcTest, "vlc")

struct Line {
    int level;
    QString text;
};

} // namespace

class TestVlcLog : public QObject {
    Q_OBJECT
    qint64 m_now = 0;
    QList<Line> m_written;

    std::unique_ptr<player::VlcLogThrottle> throttle()
    {
        m_now = 5000;
        m_written.clear();
        return std::make_unique<player::VlcLogThrottle>(
            [this] { return m_now; },
            [this](int level, const QLoggingCategory &, const QString &text) { m_written.append({level, text}); });
    }

private slots:
    void chatterIsLimited()
    {
        auto t = throttle();
        for (int i = 0; i < 25; ++i)
            t->log(2, lcTest(), QStringLiteral("notice %1").arg(i));
        QCOMPARE(m_written.size(), 20);
        QCOMPARE(m_written.last().text, QStringLiteral("notice 19"));
        m_now += 1000;
        t->log(2, lcTest(), QStringLiteral("next second"));
        QCOMPARE(m_written.size(), 22);
        QCOMPARE(m_written.at(20).text, QStringLiteral("vlc log throttled dropped=5"));
        QCOMPARE(m_written.at(20).level, 2);
        QCOMPARE(m_written.at(21).text, QStringLiteral("next second"));
    }

    void warningsAndErrorsAreNeverDropped()
    {
        auto t = throttle();
        for (int i = 0; i < 20; ++i)
            t->log(0, lcTest(), QStringLiteral("debug %1").arg(i));
        t->log(0, lcTest(), QStringLiteral("debug dropped"));
        t->log(3, lcTest(), QStringLiteral("a warning"));
        t->log(4, lcTest(), QStringLiteral("an error"));
        QCOMPARE(m_written.size(), 22);
        QCOMPARE(m_written.at(20).text, QStringLiteral("a warning"));
        QCOMPARE(m_written.at(21).text, QStringLiteral("an error"));
        m_now += 1500;
        t->log(2, lcTest(), QStringLiteral("later"));
        QCOMPARE(m_written.at(22).text, QStringLiteral("vlc log throttled dropped=1"));
        QCOMPARE(m_written.at(22).level, 0);
    }

    void repeatsAreFolded_data()
    {
        QTest::addColumn<bool>("windowEnds");
        QTest::newRow("a different line follows") << false;
        QTest::newRow("the second is over") << true;
    }

    void repeatsAreFolded()
    {
        QFETCH(bool, windowEnds);
        auto t = throttle();
        for (int i = 0; i < 100; ++i)
            t->log(3, lcTest(), QStringLiteral("same warning"));
        QCOMPARE(m_written.size(), 1);
        if (windowEnds)
            m_now += 1000;
        t->log(2, lcTest(), QStringLiteral("other"));
        QCOMPARE(m_written.size(), 3);
        QCOMPARE(m_written.at(1).text, QStringLiteral("same warning repeated=99"));
        QCOMPARE(m_written.at(1).level, 3);
        QCOMPARE(m_written.at(2).text, QStringLiteral("other"));
    }

    void errorTextIsPerStream()
    {
        auto &text = player::VlcErrorText::instance();
        text.reset(QStringLiteral("panel.example"));
        text.capture(4, QStringLiteral("http"), QStringLiteral("HTTP 403 error"));
        text.capture(4, QStringLiteral("main"), QStringLiteral("Your input can't be opened"));
        QCOMPARE(text.take(), QStringLiteral("HTTP 403 error"));
        QCOMPARE(text.take(), QString()); // taking clears both
        text.capture(4, QStringLiteral("http"), QStringLiteral("HTTP 403 error"));
        text.reset(QString()); // the next stream forgets it
        QCOMPARE(text.take(), QString());
    }
};

QTEST_GUILESS_MAIN(TestVlcLog)
#include "tst_vlclog.moc"
