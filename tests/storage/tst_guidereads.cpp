/*
 * Tests the guide reads of the store: what is on now, what comes next, which programmes fall in a
 * window, and how many programmes and channels exist. Each test plants programmes through m_raw, a
 * separate connection, and reads them through m_db at times built with at(). A programme runs from
 * its start up to, but not including, its stop, and one without a stop runs on. Where programmes
 * of a channel overlap, the latest start among those still running wins.
 */
#include "storage/playlistdb.h"
#include "support/testenv.h"
#include "storagefixture.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

using orvanto::test::RawDb;
using orvanto::test::sqlNull;
using storage::PlaylistDb;

namespace {
constexpr qint64 kHour = 3600;
constexpr qint64 kDay = 24 * kHour;
constexpr qint64 kMidnight = 1767225600; // 2026-01-01 00:00 UTC
// Gives UTC seconds on the test day: at(11, 30) is kMidnight + 39600 + 1800. Hours may reach 24,
// which is the following midnight.
constexpr qint64 at(int hour, int minute = 0) { return kMidnight + hour * kHour + minute * 60; }
} // namespace

class TestGuideReads : public QObject, private orvanto::test::StoreFixture {
    Q_OBJECT

private slots:
    void initTestCase() { m_env = std::make_unique<orvanto::test::TestEnv>(); }
    void init() { QVERIFY(openStore(QStringLiteral("guide"))); }
    void cleanup() { QVERIFY(closeStore()); }

    void emptyGuide()
    {
        QVERIFY(!m_db->currentProgrammeFor(QStringLiteral("a"), at(10)));
        QVERIFY(!m_db->nextProgrammeFor(QStringLiteral("a"), at(10)));
        QVERIFY(m_db->currentProgrammesForAllChannels(at(10)).isEmpty());
        QVERIFY(m_db->programmesFor(QStringLiteral("a"), at(0), at(23)).isEmpty());
        QCOMPARE(m_db->epgProgrammeCount(), 0);
        QCOMPARE(m_db->epgDistinctChannelCount(), 0);
        // An empty channel id is asked for as well and finds nothing.
        QVERIFY(!m_db->currentProgrammeFor(QString(), at(10)));
    }

    // The counts are kept between reads, so each must follow a commit of
    // another connection and a write of the store's own connection.
    void countsFollowEveryChange()
    {
        // Eight programmes on six channels: "A" and "a" appear twice each, they differ by case,
        // and the empty id counts as a channel of its own.
        const QStringList ids = {QStringLiteral(""), "A", "a", "a b", QString::fromUtf8("ü"), "a", "A", "zz"};
        for (int i = 0; i < ids.size(); ++i)
            m_raw->programme(ids.at(i), at(i), at(i + 1), QStringLiteral("P%1").arg(i));
        QCOMPARE(m_db->epgProgrammeCount(), 8);
        QCOMPARE(m_db->epgDistinctChannelCount(), 6); // as COUNT(DISTINCT) counts them
        {
            // SQLite's own count is the yardstick. The block destroys the query before the next
            // write, so no half-read statement stays open on m_raw's connection.
            QSqlQuery distinct(m_raw->db());
            QVERIFY(distinct.exec("SELECT COUNT(DISTINCT channel_id) FROM epg_programmes") && distinct.next());
            QCOMPARE(m_db->epgDistinctChannelCount(), distinct.value(0).toInt());
        }
        QCOMPARE(m_db->epgDistinctChannelCount(), 6); // asked again, nothing changed

        m_raw->programme(QStringLiteral("new"), at(20), at(21), QStringLiteral("N"));
        QCOMPARE(m_db->epgProgrammeCount(), 9);
        QCOMPARE(m_db->epgDistinctChannelCount(), 7);

        {
            // This borrows the store's own connection by its name. Two rows have the id 'a', so 9
            // programmes become 7 and 7 channels become 6, while "A" stays.
            QSqlQuery own(QSqlDatabase::database(m_db->connectionName()));
            QVERIFY(own.exec("DELETE FROM epg_programmes WHERE channel_id = 'a'"));
        }
        QCOMPARE(m_db->epgProgrammeCount(), 7);
        QCOMPARE(m_db->epgDistinctChannelCount(), 6);

        QCOMPARE(m_raw->exec("DELETE FROM epg_programmes"), QString());
        QCOMPARE(m_db->epgProgrammeCount(), 0);
        QCOMPARE(m_db->epgDistinctChannelCount(), 0);
    }

    void overlappingProgrammes()
    {
        m_raw->programme(QStringLiteral("c"), at(10), at(12), QStringLiteral("A"));
        // B lies wholly inside A, so between 11:00 and 11:30 both are running.
        m_raw->programme(QStringLiteral("c"), at(11), at(11, 30), QStringLiteral("B"));
        // One "now" per channel: the latest start wins in both reads, before,
        // inside and after the inner programme.
        const struct {
            qint64 now;
            const char *title;
        } cases[] = {{at(10, 30), "A"}, {at(11), "B"}, {at(11, 15), "B"}, {at(11, 30), "A"}};
        // At 11:00 B has just begun and wins by its later start; at 11:30 it has ended, as the
        // stop is exclusive, and A is current again until 12:00.
        for (const auto &c : cases) {
            QCOMPARE(m_db->currentProgrammeFor(QStringLiteral("c"), c.now)->title, QString::fromLatin1(c.title));
            QCOMPARE(m_db->currentProgrammesForAllChannels(c.now).value(QStringLiteral("c")).title,
                     QString::fromLatin1(c.title));
        }
    }

    void openEndedProgramme()
    {
        // With no stop, this programme is still running a day later. At 11:30 "Today" hides it by
        // starting later; at 12:30 "Today" is over and it shows again.
        m_raw->programme(QStringLiteral("c"), at(9) - kDay, sqlNull(), QStringLiteral("Yesterday"));
        m_raw->programme(QStringLiteral("c"), at(11), at(12), QStringLiteral("Today"));
        const auto current = m_db->currentProgrammeFor(QStringLiteral("c"), at(11, 30));
        QCOMPARE(current->title, QStringLiteral("Today"));
        const auto all = m_db->currentProgrammesForAllChannels(at(11, 30));
        QCOMPARE(all.value(QStringLiteral("c")).title, QStringLiteral("Today"));
        const auto later = m_db->currentProgrammesForAllChannels(at(12, 30));
        QCOMPARE(later.value(QStringLiteral("c")).title, QStringLiteral("Yesterday"));
        QVERIFY(!later.value(QStringLiteral("c")).stopUtc.has_value());
    }

    void boundaries_data()
    {
        QTest::addColumn<qint64>("now");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("next");
        QTest::newRow("before the first") << at(9, 59) << QString() << QStringLiteral("One");
        // At 10:00 "One" is current and the next one is "Two": a programme that starts exactly now
        // is never its own successor.
        QTest::newRow("exactly at start") << at(10) << QStringLiteral("One") << QStringLiteral("Two");
        QTest::newRow("inside") << at(10, 30) << QStringLiteral("One") << QStringLiteral("Two");
        // 11:00 is both the stop of "One" and the start of "Two", and exactly one of them may be
        // current.
        QTest::newRow("exactly at stop is the next one") << at(11) << QStringLiteral("Two") << QString();
        QTest::newRow("after the last") << at(12) << QString() << QString();
    }

    void boundaries()
    {
        QFETCH(qint64, now);
        QFETCH(QString, current);
        QFETCH(QString, next);
        m_raw->programme(QStringLiteral("c"), at(10), at(11), QStringLiteral("One"));
        m_raw->programme(QStringLiteral("c"), at(11), at(12), QStringLiteral("Two"));
        const auto cur = m_db->currentProgrammeFor(QStringLiteral("c"), now);
        // A missing programme is turned into an empty string, so one comparison covers both the
        // found and the not found rows.
        QCOMPARE(cur ? cur->title : QString(), current);
        const auto nxt = m_db->nextProgrammeFor(QStringLiteral("c"), now);
        QCOMPARE(nxt ? nxt->title : QString(), next);
        const auto all = m_db->currentProgrammesForAllChannels(now);
        // The read for all channels leaves a channel without a current programme out of its
        // result, and must otherwise agree with the single read.
        QCOMPARE(all.contains(QStringLiteral("c")) ? all.value(QStringLiteral("c")).title : QString(), current);
    }

    void allChannelsOnePerChannel()
    {
        for (int c = 0; c < 50; ++c) {
            const QString channel = QStringLiteral("ch%1").arg(c);
            for (int h = 0; h < 24; ++h)
                m_raw->programme(channel, at(h), at(h + 1), QStringLiteral("%1@%2").arg(channel).arg(h));
        }
        // This channel ended at 02:00, so at 13:05 it is absent from the 50 results, yet it still
        // counts in the totals: 50 * 24 + 1 = 1201 programmes and 51 channels.
        m_raw->programme(QStringLiteral("off-air"), at(1), at(2), QStringLiteral("Old"));
        const auto all = m_db->currentProgrammesForAllChannels(at(13, 5));
        QCOMPARE(all.size(), 50);
        QCOMPARE(all.value(QStringLiteral("ch7")).title, QStringLiteral("ch7@13"));
        QCOMPARE(all.value(QStringLiteral("ch7")).startUtc, at(13));
        QCOMPARE(*all.value(QStringLiteral("ch7")).stopUtc, at(14));
        QCOMPARE(m_db->epgProgrammeCount(), 50 * 24 + 1);
        QCOMPARE(m_db->epgDistinctChannelCount(), 51);
    }

    void longProgrammeIsNotMissed()
    {
        // One very long programme far in the past must still count as on air.
        m_raw->programme(QStringLiteral("marathon"), at(0) - 10 * kDay, at(23), QStringLiteral("Long"));
        m_raw->programme(QStringLiteral("short"), at(12), at(13), QStringLiteral("Short"));
        const auto all = m_db->currentProgrammesForAllChannels(at(12, 30));
        // The start lies ten days back, so a read that looked only at recent starts would lose
        // this channel.
        QCOMPARE(all.value(QStringLiteral("marathon")).title, QStringLiteral("Long"));
        QCOMPARE(all.value(QStringLiteral("short")).title, QStringLiteral("Short"));
    }

    void endedProgrammeSharingStartIsNotOnAir()
    {
        // Both start at 10:00; only the second still runs at 10:45.
        m_raw->programme(QStringLiteral("c"), at(10), at(10, 30), QStringLiteral("Ended"));
        m_raw->programme(QStringLiteral("c"), at(10), at(11), QStringLiteral("Running"));
        // Choosing the latest start first and checking the stop afterwards could pick "Ended" and
        // lose the channel; the stop has to be part of the choice.
        const auto all = m_db->currentProgrammesForAllChannels(at(10, 45));
        QCOMPARE(all.value(QStringLiteral("c")).title, QStringLiteral("Running"));
    }

    void ranges_data()
    {
        QTest::addColumn<qint64>("from");
        QTest::addColumn<qint64>("to");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("whole day") << at(0) << at(24)
                                   << QStringList{QStringLiteral("8-10"), QStringLiteral("10-11"), QStringLiteral("11-open")};
        // A programme belongs to a window when it starts before the end and stops after the
        // beginning. Here "8-10" stops exactly at the beginning and "11-open" starts after the
        // end, which leaves "10-11".
        QTest::newRow("ends at from is out") << at(10) << at(10, 30)
                                             << QStringList{QStringLiteral("10-11")};
        QTest::newRow("starts at to is out") << at(9) << at(10) << QStringList{QStringLiteral("8-10")};
        QTest::newRow("open end overlaps later windows") << at(20) << at(21) << QStringList{QStringLiteral("11-open")};
        QTest::newRow("empty window") << at(10) << at(10) << QStringList();
        QTest::newRow("reversed window") << at(12) << at(10) << QStringList();
    }

    void ranges()
    {
        QFETCH(qint64, from);
        QFETCH(qint64, to);
        QFETCH(QStringList, titles);
        // The rows go in out of order, so the expected lists also prove that the result is sorted
        // by start.
        m_raw->programme(QStringLiteral("c"), at(11), sqlNull(), QStringLiteral("11-open"));
        m_raw->programme(QStringLiteral("c"), at(8), at(10), QStringLiteral("8-10"));
        m_raw->programme(QStringLiteral("c"), at(10), at(11), QStringLiteral("10-11"));
        // Another channel busy in the same hours shows that the read keeps to the channel asked
        // for.
        m_raw->programme(QStringLiteral("other"), at(8), at(12), QStringLiteral("other"));
        QStringList got;
        for (const auto &p : m_db->programmesFor(QStringLiteral("c"), from, to))
            got << p.title;
        QCOMPARE(got, titles);
    }

    void descriptionAndTitleNulls()
    {
        // An empty description and a missing one must stay apart: the first gives an optional
        // holding an empty string, the second an optional without a value.
        m_raw->programme(QStringLiteral("c"), at(1), at(2), QStringLiteral("empty"), QStringLiteral(""));
        m_raw->programme(QStringLiteral("c"), at(2), at(3), QStringLiteral("null"), sqlNull());
        m_raw->programme(QStringLiteral("c"), at(3), at(4), QStringLiteral("text"), QStringLiteral("About it"));
        // Only channel and start are given here. The row must still be listed, with an empty title
        // and no stop.
        QCOMPARE(m_raw->exec(QStringLiteral("INSERT INTO epg_programmes (channel_id, start_utc) VALUES ('c', ?)"), {at(5)}),
                 QString());
        const auto rows = m_db->programmesFor(QStringLiteral("c"), at(0), at(6));
        QCOMPARE(rows.size(), 4);
        QVERIFY(rows.at(0).description.has_value());
        QCOMPARE(*rows.at(0).description, QString());
        QVERIFY(!rows.at(1).description.has_value());
        QCOMPARE(*rows.at(2).description, QStringLiteral("About it"));
        QCOMPARE(rows.at(3).title, QString());
        QVERIFY(!rows.at(3).stopUtc.has_value());
    }
};

QTEST_GUILESS_MAIN(TestGuideReads)
#include "tst_guidereads.moc"
