/*
 * Checks how the forced user agents for api, epg, images and player are stored, read back and
 * logged. Storing trims each value and removes the key of a blank one; reading returns what is
 * there unchanged. The two logging tests route Qt messages into g_messages through MessageCapture
 * and look at the list once the capture has ended.
 */
#include "logger/logger.h"
#include "settings/forcedua.h"
#include "support/testenv.h"

#include <QSettings>
#include <QtTest>

using namespace iptv;

namespace {

// Global because a Qt message handler is a plain function and cannot carry an object.
QStringList g_messages;

void collect(QtMsgType, const QMessageLogContext &ctx, const QString &msg)
{
    // Category and text are joined with a bar so that one comparison covers both.
    g_messages.append(QString::fromLatin1(ctx.category ? ctx.category : "") + QLatin1Char('|') + msg);
}

// Collects every message sent while it lives.
struct MessageCapture {
    QtMessageHandler previous;
    MessageCapture()
    {
        // Cleared at the start, not at the end, so the messages remain readable after the capture
        // is destroyed.
        g_messages.clear();
        previous = qInstallMessageHandler(collect);
    }
    // Puts the former handler back, so messages sent afterwards, during the checks, take their
    // usual way.
    ~MessageCapture() { qInstallMessageHandler(previous); }
};

} // namespace

class TestForcedUa : public QObject {
    Q_OBJECT
    orvanto::test::TestEnv m_env;

private slots:
    void init() { m_env.resetSettings(); }
    // The log level is not tied to the test object, so it is set back after each test, even a
    // failed one.
    void cleanup() { logger::setLevel(3); }

    void keyNames()
    {
        QCOMPARE(forced_ua::key("api"), QString("orvanto/forced_ua/api"));
        QCOMPARE(forced_ua::key("player"), QString("orvanto/forced_ua/player"));
    }

    void storePart_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("stored"); // null: no key
        QTest::addColumn<QString>("fragment");
        QTest::newRow("plain") << "Agent/1.0" << "Agent/1.0" << "epg=\"Agent/1.0\"";
        QTest::newRow("trimmed") << " \t Agent/1.0 (X11) \n" << "Agent/1.0 (X11)"
                                 << "epg=\"Agent/1.0 (X11)\"";
        QTest::newRow("empty") << QString() << QString() << "epg=<none>";
        QTest::newRow("blank") << "  \t\n " << QString() << "epg=<none>";
    }

    void storePart()
    {
        QFETCH(QString, input);
        QFETCH(QString, stored);
        QFETCH(QString, fragment);
        QSettings s;
        // With an old value in place, blank input has to remove the key; merely skipping the write
        // would leave "previous" behind.
        s.setValue(forced_ua::key("epg"), "previous");
        QCOMPARE(forced_ua::storePart(s, "epg", input), fragment);
        s.sync();
        // Null and empty strings compare equal, so isNull() is what marks the rows that expect no
        // key.
        QCOMPARE(s.contains("orvanto/forced_ua/epg"), !stored.isNull());
        QCOMPARE(forced_ua::value("epg"), stored.isNull() ? QString() : stored);
    }

    void storeReplacesAllFour()
    {
        // The order is api, epg, images, player, and " E " comes back trimmed.
        forced_ua::store({"A", " E ", "I", "P"});
        QCOMPARE(forced_ua::value("api"), QString("A"));
        QCOMPARE(forced_ua::value("epg"), QString("E"));
        QCOMPARE(forced_ua::value("images"), QString("I"));
        QCOMPARE(forced_ua::value("player"), QString("P"));

        forced_ua::store({"A2", QString(), "  ", "P2"});
        QCOMPARE(forced_ua::value("api"), QString("A2"));
        QCOMPARE(forced_ua::value("epg"), QString());
        QCOMPARE(forced_ua::value("images"), QString());
        QCOMPARE(forced_ua::value("player"), QString("P2"));
        QVERIFY(!QSettings().contains("orvanto/forced_ua/epg"));

        forced_ua::store({});
        QVERIFY(QSettings().allKeys().filter("forced_ua").isEmpty());
    }

    void valueIsReturnedUnchanged()
    {
        // Written by someone else, e.g. an older build: not trimmed on read.
        QSettings().setValue(forced_ua::key("images"), "  Spaced  ");
        QCOMPARE(forced_ua::value("images"), QString("  Spaced  "));
        QCOMPARE(forced_ua::value("unknown"), QString());
    }

    void emptyPartReadsNothing()
    {
        QSettings s;
        s.setValue("orvanto/forced_ua", "stray");
        // Values are planted at the parent key and at the key of an empty part, so an empty result
        // shows that value() turns the empty part away rather than finding nothing.
        s.setValue(forced_ua::key(QString()), "stray");
        s.sync();
        QCOMPARE(forced_ua::value(QString()), QString());
    }

    void verboseLogLine()
    {
        logger::setLevel(5);
        QVERIFY(logger::isVerbose());
        {
            MessageCapture capture;
            forced_ua::store({" Api/1 ", QString(), "Img/2", "  "});
        }
        QCOMPARE(g_messages,
                 QStringList{"verbose|forced user-agents stored api=\"Api/1\" epg=<none> "
                             "images=\"Img/2\" player=<none>"});
    }

    void quietBelowVerbose()
    {
        // One step below the level used for the verbose line: the message must vanish, yet the
        // values must still be stored.
        logger::setLevel(4);
        {
            MessageCapture capture;
            forced_ua::store({"Api/1", "E", "I", "P"});
        }
        QVERIFY2(g_messages.isEmpty(), qPrintable(g_messages.join('\n')));
        QCOMPARE(forced_ua::value("api"), QString("Api/1"));
    }
};

QTEST_GUILESS_MAIN(TestForcedUa)
#include "tst_forcedua.moc"
