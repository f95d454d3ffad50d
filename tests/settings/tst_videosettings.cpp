/*
 * Checks how a playlist's video settings are saved, loaded and removed through QSettings. Most
 * tests save a record under the playlist "pl" and load it again, or write single keys by hand to
 * see how incomplete and odd values are read. A "seeded" flag decides whether a stored record
 * counts at all. The last test makes the settings file unwritable and checks that a refused save
 * is reported and leaves the stored record as it was.
 */
#include "settings/videosettingsgroup.h"
#include "support/logcapture.h"
#include "support/testenv.h"
#include "support/unwritablesettings.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QtTest>

using player::VideoSettings;

// QTest::addColumn and QFETCH pass the record through the meta-type system, which has to know the
// type.
Q_DECLARE_METATYPE(VideoSettings)

namespace {

// A record with its fields filled in, used as the stored state that later saves must replace,
// shrink or leave alone.
VideoSettings fullRecord()
{
    VideoSettings v;
    v.aspect = "16:10";
    v.crop = "fill";
    v.adjustOn = true;
    // The option numbers have a gap at 3, so they must be stored by number and not by position.
    v.adjust = {{1, 0.85}, {2, 1.2}, {4, 2.5}, {5, 0.333}};
    v.deinterlace = "yadif2x";
    v.deinterlaceState = 0;
    v.eqEnabled = true;
    v.eqPreset = -1;
    v.eqPreamp = 3.7f;
    // Gains such as 0.1 and 1/3 have no exact binary form, so the round trip covers values that a
    // short decimal text would change.
    v.eqBands = {-20.f, -3.3f, 0.1f, 7.123f, 20.f, 1.f / 3.f};
    return v;
}

// Full path from the top of the settings: key("seeded") is
// orvanto/playlist/pl/videosettings/seeded. Use it only while no group is open, or the group's
// prefix is added in front.
QString key(const QString &name) { return player::videoSettingsKey("pl", name); }

} // namespace

class TestVideoSettings : public QObject {
    Q_OBJECT
    orvanto::test::TestEnv m_env;

private slots:
    // Runs before each data row too, so a row never reads what the row before it stored.
    void init() { m_env.resetSettings(); }

    void names()
    {
        QCOMPARE(player::videoSettingsGroup("ab-1"), QString("orvanto/playlist/ab-1/videosettings"));
        QCOMPARE(player::videoSettingsKey("ab-1", "eq/preset"), QString("orvanto/playlist/ab-1/videosettings/eq/preset"));
    }

    void roundTrip_data()
    {
        QTest::addColumn<VideoSettings>("record");
        QTest::newRow("default") << VideoSettings();
        QTest::newRow("everything set, custom preset, fractional gains") << fullRecord();
        VideoSettings noBands = fullRecord();
        noBands.eqBands.clear();
        noBands.adjust.clear();
        // A preset of 4 here complements the -1 in fullRecord, so both signs make the round trip.
        noBands.eqPreset = 4;
        QTest::newRow("no bands, no adjustments") << noBands;
    }
    void roundTrip()
    {
        QFETCH(VideoSettings, record);
        player::saveVideoSettings("pl", record);
        QCOMPARE(player::loadVideoSettings("pl"), record);
        // Saving must set this flag, because a record without it loads as the defaults.
        QVERIFY(QSettings().value(key("seeded")).toBool());
        // Other playlists are untouched.
        QCOMPARE(player::loadVideoSettings("other"), VideoSettings());
    }

    void emptyBandsLeaveAnEmptyArray()
    {
        player::saveVideoSettings("pl", fullRecord());
        VideoSettings none = fullRecord();
        none.eqBands.clear();
        player::saveVideoSettings("pl", none);
        QSettings s;
        // The array size must drop from the six bands of the first save to 0, or the old gains
        // would come back on loading.
        QCOMPARE(s.beginReadArray(key("eqBands")), 0);
        s.endArray();
        QVERIFY(player::loadVideoSettings("pl").eqBands.isEmpty());
    }

    void notSeededIsAbsent()
    {
        {
            QSettings s;
            s.setValue(key("aspect"), "4:3");
            s.setValue(key("eq/enabled"), true);
            // Real values stand beside a false flag, so getting the defaults shows that the flag
            // is what decides.
            s.setValue(key("seeded"), false);
        }
        QCOMPARE(player::loadVideoSettings("pl"), VideoSettings());
        // A missing flag must count the same as a false one.
        QSettings().remove(key("seeded"));
        QCOMPARE(player::loadVideoSettings("pl"), VideoSettings());
    }

    void deinterlaceStateFallback_data()
    {
        QTest::addColumn<QVariant>("mode");
        QTest::addColumn<QVariant>("state");
        QTest::addColumn<QString>("expectedMode");
        QTest::addColumn<int>("expectedState");
        // Without a stored state the mode decides: "yadif" gives 1, no mode gives -1. A stored
        // state wins over the mode, as "bob" with -1 shows.
        QTest::newRow("mode without state is on") << QVariant("yadif") << QVariant() << "yadif" << 1;
        QTest::newRow("neither is automatic") << QVariant() << QVariant() << "" << -1;
        QTest::newRow("stored off without mode stays off") << QVariant("") << QVariant(0) << "" << 0;
        QTest::newRow("stored automatic with mode") << QVariant("bob") << QVariant(-1) << "bob" << -1;
        // The key exists, so the fallback does not apply, and the text "on" converts to the
        // integer 0.
        QTest::newRow("not a number reads 0") << QVariant("x") << QVariant("on") << "x" << 0;
    }
    void deinterlaceStateFallback()
    {
        QFETCH(QVariant, mode);
        QFETCH(QVariant, state);
        {
            QSettings s;
            s.setValue(key("seeded"), true);
            // An invalid QVariant in the table means that the key is left out of the file, which
            // differs from storing an empty text.
            if (mode.isValid())
                s.setValue(key("deinterlace"), mode);
            if (state.isValid())
                s.setValue(key("deinterlaceState"), state);
        }
        const VideoSettings v = player::loadVideoSettings("pl");
        QTEST(v.deinterlace, "expectedMode");
        QTEST(v.deinterlaceState, "expectedState");
    }

    // A smaller record saved over a larger one must leave nothing behind: options 1 and 4 go, and
    // ten bands become three.
    void savingShrinksListsAndOptions()
    {
        VideoSettings wide = fullRecord();
        wide.adjust = {{1, 0.5}, {2, 0.7}, {4, 1.5}};
        wide.eqBands = QList<float>(10, 2.5f);
        player::saveVideoSettings("pl", wide);

        VideoSettings narrow = wide;
        narrow.adjust = {{2, 1.2}};
        narrow.eqBands = {1.f, 2.f, 3.f};
        player::saveVideoSettings("pl", narrow);

        QSettings s;
        s.beginGroup(key("adjust"));
        QCOMPARE(s.childKeys(), QStringList{"2"});
        // The group has to be closed first, since key() below gives a path from the top.
        s.endGroup();
        QCOMPARE(s.beginReadArray(key("eqBands")), 3);
        s.endArray();
        // QSettings numbers array entries from 1 in the file, so three bands use 1 to 3 and entry
        // 4 would be the first leftover. The array size alone would not reveal it.
        QVERIFY(!s.contains(key("eqBands/4/v")));
        QCOMPARE(player::loadVideoSettings("pl"), narrow);
    }

    void oddStoredValues()
    {
        {
            QSettings s;
            s.setValue(key("seeded"), true);
            s.setValue(key("adjust/2"), 1.5);
            s.setValue(key("adjust/bright"), 0.4); // not a number: option 0
            // Text that is not a number converts to 0, which is the preamp expected below.
            s.setValue(key("eq/preamp"), "loud");
            s.beginWriteArray(key("eqBands"));
            s.setArrayIndex(0);
            s.setValue("v", 4.5);
            s.setArrayIndex(1);
            s.setValue("other", 1); // no "v": 0.0
            // No size was given at the start, so endArray stores it from the highest index used:
            // index 1 makes two entries, though the second has no gain.
            s.endArray();
        }
        const VideoSettings v = player::loadVideoSettings("pl");
        QCOMPARE(v.adjust, (QHash<int, double>{{2, 1.5}, {0, 0.4}}));
        QCOMPARE(v.eqPreamp, 0.f);
        QCOMPARE(v.eqBands, (QList<float>{4.5f, 0.f}));
    }

    void unusableIdentifierTouchesNothing_data()
    {
        QTest::addColumn<QString>("publicId");
        QTest::newRow("empty") << QString();
        QTest::newRow("path") << QString("../pl");
        QTest::newRow("group separator") << QString("a/b");
    }
    void unusableIdentifierTouchesNothing()
    {
        QFETCH(QString, publicId);
        player::saveVideoSettings("pl", fullRecord());
        // This compares the names of the keys, so it notices keys added or removed, not changed
        // values.
        const QStringList before = QSettings().allKeys();
        QVERIFY(!player::saveVideoSettings(publicId, fullRecord())); // nothing was saved
        player::removeVideoSettings(publicId);
        QCOMPARE(QSettings().allKeys(), before);
        QCOMPARE(player::loadVideoSettings(publicId), VideoSettings());
    }

    void restoreDefaultsThenRemove()
    {
        player::saveVideoSettings("pl", fullRecord());
        player::saveVideoSettings("keep", fullRecord());
        // This key belongs to the same playlist but lies outside its video settings group, so
        // removing the record must not take it along.
        QSettings().setValue("orvanto/playlist/pl/epg/url", "http://guide");

        // Saving the defaults still leaves a seeded record with its keys; only removeVideoSettings
        // empties the group.
        player::saveVideoSettings("pl", VideoSettings());
        QSettings s;
        QVERIFY(s.value(key("seeded")).toBool());
        QCOMPARE(s.value(key("deinterlaceState")).toInt(), -1);
        QCOMPARE(player::loadVideoSettings("pl"), VideoSettings());

        player::removeVideoSettings("pl");
        QSettings after;
        after.beginGroup(player::videoSettingsGroup("pl"));
        QVERIFY(after.allKeys().isEmpty());
        after.endGroup();
        QCOMPARE(player::loadVideoSettings("pl"), VideoSettings());
        QCOMPARE(player::loadVideoSettings("keep"), fullRecord());
        QCOMPARE(after.value("orvanto/playlist/pl/epg/url").toString(), QString("http://guide"));
    }

    void unwritableFileIsLogged()
    {
        const QString file = m_env.settingsFile();
        QFile::remove(file);
        QVERIFY(QDir().mkpath(file)); // a folder where the file should be
        orvanto::test::LogCapture log;
        QVERIFY(!player::saveVideoSettings("pl", fullRecord()));
        // The folder has to go before the next save, which must succeed once the path is free
        // again.
        QVERIFY(QDir(file).removeRecursively());
        QVERIFY2(log.warned("system", "settings not saved what=video_settings status=access"),
                 qPrintable(log.lines().join('\n')));
        QVERIFY(player::saveVideoSettings("pl", fullRecord()));

        // Refused over a stored record, the record reads as stored again, lists and options whole.
        VideoSettings other;
        other.aspect = "4:3";
        // Option 3 is not in the stored record and ten bands are more than its six, so anything
        // left of the refused save would show up in the comparison.
        other.adjust = {{3, 0.5}};
        other.eqBands = QList<float>(10, 1.f);
        const orvanto::test::UnwritableSettings blocked(m_env.root() + "/config",
                                                        orvanto::test::UnwritableSettings::FromStored);
        // If the block had not taken hold, the save below would go through and the test would
        // prove nothing about refusal.
        QVERIFY(blocked.isBlocked());
        QVERIFY(!player::saveVideoSettings("pl", other));
        QCOMPARE(player::loadVideoSettings("pl"), fullRecord());
    }
};

QTEST_GUILESS_MAIN(TestVideoSettings)
#include "tst_videosettings.moc"
