// libVLC's log lines: the throttle that folds repeats and limits chatter, and
// the error text kept for the error card. A clock of our own drives the window.

#include "player/engines/vlclog.h"

#include <QLoggingCategory>
#include <QtTest>

#include <algorithm>

namespace {

// Only there because log() requires a category; the writer in throttle() ignores it, so no test
// depends on it.
Q_LOGGING_CATEGORY(lcTest, "vlc")

struct Line {
    int level;
    QString text;
};

} // namespace

class TestVlcLog : public QObject {
    Q_OBJECT
    qint64 m_now = 0;
    // Holds what the throttle let through, in order, including the summary lines it adds itself.
    // The tests address entries by position, so one extra line shifts all later checks.
    QList<Line> m_written;

    // Gives each test a new throttle with the clock and the list reset. The throttle reads m_now
    // through a callback, so adding to m_now moves time without sleeping. Both callbacks capture
    // this and must not be used after the test object is gone.
    std::unique_ptr<player::VlcLogThrottle> throttle()
    {
        m_now = 5000;
        m_written.clear();
        return std::make_unique<player::VlcLogThrottle>(
            [this] { return m_now; },
            [this](int level, const QLoggingCategory &, const QString &text) { m_written.append({level, text}); });
    }

private slots:
    // The limit is 20 lines a second: of 25 notices, 0 to 19 are written and 5 are dropped. Their
    // summary has no timer and appears only when the next line arrives after the second is over.
    void chatterIsLimited()
    {
        auto t = throttle();
        for (int i = 0; i < 25; ++i)
            t->log(2, lcTest(), QStringLiteral("notice %1").arg(i));
        QCOMPARE(m_written.size(), 20);
        QCOMPARE(m_written.last().text, QStringLiteral("notice 19"));
        m_now += 1000;
        t->log(2, lcTest(), QStringLiteral("next second"));
        // 20 notices, the summary, then the new line: the summary comes first, so the log reads in
        // order.
        QCOMPARE(m_written.size(), 22);
        QCOMPARE(m_written.at(20).text, QStringLiteral("vlc log throttled dropped=5"));
        QCOMPARE(m_written.at(20).level, 2);
        QCOMPARE(m_written.at(21).text, QStringLiteral("next second"));
    }

    // The 20 debug lines use up the limit and the next one is lost, yet the warning and the error
    // still get through.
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
        // The summary takes level 0 from the debug line that was dropped, not level 2 from the
        // notice that brought it out.
        QCOMPARE(m_written.at(22).level, 0);
    }

    // A run of equal lines is closed by a different line, whether that comes within the same
    // second or after it. Both must give the same output.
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
        // The first of the 100 is written at once and the other 99 are only counted, which gives
        // repeated=99 below. Warnings escape the limit, but not the folding.
        QCOMPARE(m_written.size(), 1);
        if (windowEnds)
            m_now += 1000;
        t->log(2, lcTest(), QStringLiteral("other"));
        QCOMPARE(m_written.size(), 3);
        QCOMPARE(m_written.at(1).text, QStringLiteral("same warning repeated=99"));
        QCOMPARE(m_written.at(1).level, 3);
        QCOMPARE(m_written.at(2).text, QStringLiteral("other"));
    }

    // Each row gives the level libVLC reported, the text, and the level to log at. 0 is debug, so
    // the probe messages are demoted and not thrown away.
    void lineLevels_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("logged");
        // libVLC probing an output it then replaces, while the picture plays.
        QTest::newRow("vout probe") << 4 << "failed to create video output" << 0;
        QTest::newRow("format probe") << 4 << "video format setup failure (no pictures)" << 0;
        QTest::newRow("probe as warning") << 3 << "failed to create video output" << 0;
        // Real failures and everything else keep their level.
        QTest::newRow("input refused") << 4 << "Your input can't be opened" << 4;
        QTest::newRow("no decoder") << 4 << "Codec `hevc' (MPEG-H Part2/HEVC (H.265)) is not supported." << 4;
        QTest::newRow("http refusal") << 4 << "HTTP 403 error" << 4;
        QTest::newRow("timestamps") << 4 << "Timestamp conversion failed for 4229912: no reference clock" << 4;
        // Contains a probe text but keeps level 4, so the match must cover the whole line and not
        // a part of it.
        QTest::newRow("probe text inside another") << 4 << "decoder: failed to create video output" << 4;
        QTest::newRow("notice") << 2 << "using video output module \"xcb_x11\"" << 2;
    }

    void lineLevels()
    {
        QFETCH(int, level);
        QFETCH(QString, text);
        QFETCH(int, logged);
        QCOMPARE(player::vlcLogLevel(level, text), logged);
    }

    void recurringLinesAreFolded()
    {
        // Catch-up's timestamp complaint, three times a second, each with
        // another number and other lines between them.
        auto t = throttle();
        // The lines differ only in their number, so a plain text comparison would treat each one
        // as new.
        auto complaint = [](int n) {
            return QStringLiteral("module=main msg=\"Timestamp conversion failed for %1: no reference clock\"").arg(n);
        };
        // The notice in between breaks up any direct run of equal lines, and the clock passes
        // several one-second windows. The last complaint comes 29 * 333 = 9657 ms after the first
        // and is still held back.
        for (int i = 0; i < 30; ++i) {
            t->log(4, lcTest(), complaint(1000 + i));
            t->log(2, lcTest(), QStringLiteral("buffering"));
            m_now += 333;
        }
        const auto count = [this](const QString &part) {
            return std::count_if(m_written.cbegin(), m_written.cend(),
                                 [&](const Line &l) { return l.text.contains(part); });
        };
        // 30 complaints over ten seconds: one, then one carrying the skipped count.
        QCOMPARE(count(QStringLiteral("Timestamp conversion failed")), 1);
        // Puts the next complaint 30 * 333 + 1000 = 10990 ms after the first, late enough to be
        // written again. It carries its own number, 7, and the 29 skipped before it; the one
        // already written isn't counted.
        m_now += 1000;
        t->log(4, lcTest(), complaint(7));
        QCOMPARE(m_written.last().text, complaint(7) + QStringLiteral(" repeated=29"));
        QCOMPARE(m_written.last().level, 4);
        // A different error is written at once.
        t->log(4, lcTest(), QStringLiteral("module=http msg=\"HTTP 403 error\""));
        QCOMPARE(m_written.last().text, QStringLiteral("module=http msg=\"HTTP 403 error\""));
    }

    // The text is held in one shared instance, so the test starts with reset() to be free of
    // anything captured earlier.
    void errorTextIsPerStream()
    {
        auto &text = player::VlcErrorText::instance();
        text.reset(QStringLiteral("panel.example"));
        text.capture(4, QStringLiteral("http"), QStringLiteral("HTTP 403 error"));
        text.capture(4, QStringLiteral("main"), QStringLiteral("Your input can't be opened"));
        // Of the two errors, the specific one from http is returned and not the general one that
        // main reported after it.
        QCOMPARE(text.take(), QStringLiteral("HTTP 403 error"));
        QCOMPARE(text.take(), QString()); // taking clears both
        text.capture(4, QStringLiteral("http"), QStringLiteral("HTTP 403 error"));
        text.reset(QString()); // the next stream forgets it
        QCOMPARE(text.take(), QString());
    }
};

// No widgets are used, so a plain QCoreApplication is enough.
QTEST_GUILESS_MAIN(TestVlcLog)
#include "tst_vlclog.moc"
