/*
 * Checks the conversion of UTC seconds to the time and day shown in a guide. An hour shift and a
 * zone offset in minutes are added to the UTC value; formatProgrammeTime() and localDateOf() go
 * from UTC to local, and dayStartUtc() goes back, so the tests play them against each other. With
 * the offset unset the computer's zone decides instead. The last test follows the offset from
 * saved playlist settings to currentTzOffsetMinutes(), which needs setCurrentPlaylist() first.
 */
#include "guide/timeconv.h"
#include "settings/playlistsettings.h"
#include "support/testenv.h"

#include <QDateTime>
#include <QTest>
#include <QTimeZone>

#include <memory>

namespace {
constexpr qint64 k20260101 = 1767225600; // 2026-01-01 00:00 UTC
// at(23, 30) is 1767225600 + 82800 + 1800, that is 23:30 UTC on 1 January.
constexpr qint64 at(int hour, int minute = 0) { return k20260101 + hour * 3600 + minute * 60; }
} // namespace

class TestTimeConv : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { m_env = std::make_unique<orvanto::test::TestEnv>(); }

    void fixedOffset_data()
    {
        QTest::addColumn<qint64>("utc");
        QTest::addColumn<int>("shift");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QDate>("day");
        QTest::newRow("UTC") << at(10, 5) << 0 << 0 << "10:05" << QDate(2026, 1, 1);
        QTest::newRow("+60 crosses midnight") << at(23, 30) << 0 << 60 << "00:30" << QDate(2026, 1, 2);
        QTest::newRow("shift -2 goes back a day") << at(1) << -2 << 0 << "23:00" << QDate(2025, 12, 31);
        // 12:00 plus 3 hours is 15:00, and 330 minutes less is 09:30 on the same day.
        QTest::newRow("shift and offset") << at(12) << 3 << -330 << "09:30" << QDate(2026, 1, 1);
        QTest::newRow("-720 far west") << at(6) << 0 << -720 << "18:00" << QDate(2025, 12, 31);
        // A time of zero or below has no text to show but still has a date.
        QTest::newRow("zero formats empty") << qint64(0) << 0 << 0 << "" << QDate(1970, 1, 1);
        QTest::newRow("negative formats empty") << qint64(-60) << 0 << 0 << "" << QDate(1969, 12, 31);
    }

    void fixedOffset()
    {
        QFETCH(qint64, utc);
        QFETCH(int, shift);
        QFETCH(int, offset);
        QFETCH(QString, shown);
        QFETCH(QDate, day);
        QCOMPARE(guide::formatProgrammeTime(utc, shift, offset), shown);
        QCOMPARE(guide::localDateOf(utc, shift, offset), day);
        // The day the time is given for contains it.
        QVERIFY(guide::dayStartUtc(day, shift, offset) <= utc);
        // A day runs from its start up to, but not including, the start of the next.
        QVERIFY(utc < guide::dayStartUtc(day.addDays(1), shift, offset));
    }

    void dayStartWithShift()
    {
        // With everything shown two hours earlier, 31 December begins at 02:00 UTC, 1767146400.
        QCOMPARE(guide::dayStartUtc(QDate(2025, 12, 31), -2, 0), k20260101 - 86400 + 2 * 3600);
        QCOMPARE(guide::dayStartUtc(QDate(2026, 1, 1), 0, 60), k20260101 - 3600);
    }

    // Unset offset: the computer's zone, across a clock change.
    void localZone()
    {
        qputenv("TZ", "Europe/Berlin");
        const qint64 summer = 1751364000; // 2025-07-01 10:00 UTC, 12:00 in Berlin
        QCOMPARE(guide::formatProgrammeTime(summer, 0, guide::kTzOffsetUnset), QStringLiteral("12:00"));
        const QDate changeDay(2025, 3, 30); // clocks go forward at 02:00
        // Midnight still has winter time, so the day starts at 23:00 UTC on 29 March and lasts 23
        // hours.
        const qint64 start = guide::dayStartUtc(changeDay, 0, guide::kTzOffsetUnset);
        QCOMPARE(start, QDateTime(changeDay, QTime(0, 0), QTimeZone("Europe/Berlin")).toSecsSinceEpoch());
        QCOMPARE(guide::localDateOf(start, 0, guide::kTzOffsetUnset), changeDay);
        QCOMPARE(guide::localDateOf(start - 1, 0, guide::kTzOffsetUnset), changeDay.addDays(-1));
        qunsetenv("TZ");
    }

    void currentPlaylist()
    {
        // Clears what an earlier test may have set, so the unset value is really the starting
        // point.
        guide::clearCurrentPlaylist();
        QCOMPARE(guide::currentTzOffsetMinutes(), guide::kTzOffsetUnset);
        iptv::playlist_settings::EpgSettings settings;
        settings.tzOffsetMinutes = 120;
        iptv::playlist_settings::saveEpg(QStringLiteral("tzlist"), settings);
        guide::setCurrentPlaylist(QStringLiteral("tzlist"));
        QCOMPARE(guide::currentTzOffsetMinutes(), 120);
        settings.tzOffsetMinutes = -60; // read afresh: a change applies at once
        iptv::playlist_settings::saveEpg(QStringLiteral("tzlist"), settings);
        QCOMPARE(guide::currentTzOffsetMinutes(), -60);
        guide::clearCurrentPlaylist();
        QCOMPARE(guide::currentTzOffsetMinutes(), guide::kTzOffsetUnset);
    }

private:
    std::unique_ptr<orvanto::test::TestEnv> m_env;
};

QTEST_GUILESS_MAIN(TestTimeConv)
#include "tst_timeconv.moc"
