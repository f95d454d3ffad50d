#include "settings/customize.h"
#include "settings/parental.h"
#include "support/testenv.h"
#include "support/unwritablesettings.h"

#include <QSettings>
#include <QtTest>

#include <functional>

using namespace iptv;

// A change to the protection: whether it was stored.
using Change = std::function<bool()>;
Q_DECLARE_METATYPE(Change)

class TestParental : public QObject {
    Q_OBJECT
    orvanto::test::TestEnv m_env;

    // The value as a later run reads it back from the file (not this process's cache).
    QStringList reparsed(const QString &key)
    {
        QSettings().sync();
        static int n = 0; // a fresh name each time: QSettings caches parsed files by name
        const QString copy = m_env.root() + QString("/reparsed-%1.ini").arg(++n);
        if (!QFile::copy(m_env.settingsFile(), copy))
            return {"copy failed"};
        const QStringList value = QSettings(copy, QSettings::IniFormat).value(key).toStringList();
        QFile::remove(copy);
        return value;
    }

private slots:
    void init() { m_env.resetSettings(); }

    void categoryKeys_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("byId");
        QTest::addColumn<QString>("key");
        QTest::newRow("id zero falls back to name") << "vod" << 0 << "Kids" << true << "vod|nKids";
        QTest::newRow("by id") << "vod" << 7 << "Kids" << true << "vod|x7";
        QTest::newRow("by name") << "vod" << 7 << "Kids" << false << "vod|nKids";
        QTest::newRow("live id") << "live" << 12 << "News" << true << "live|x12";
        QTest::newRow("series name") << "series" << 0 << "Drama" << false << "series|nDrama";
    }

    void categoryKeys()
    {
        QFETCH(QString, type);
        QFETCH(int, id);
        QFETCH(QString, name);
        QFETCH(bool, byId);
        QFETCH(QString, key);
        QCOMPARE(parental::categoryKey(type, id, name, byId), key);
    }

    void passwordIsProtectedAndExact()
    {
        QVERIFY(!parental::hasPassword());
        QVERIFY(!parental::checkPassword(QString()));
        QVERIFY(!parental::checkPassword("anything"));

        parental::setPassword("Secret 1");
        QVERIFY(parental::hasPassword());
        QVERIFY(parental::checkPassword("Secret 1"));
        QVERIFY(!parental::checkPassword("secret 1"));
        QVERIFY(!parental::checkPassword(" Secret 1"));
        QCOMPARE(parental::password(), QString("Secret 1"));
        // Never in the clear in the settings file.
        QVERIFY(!QSettings().value("parental/password").toString().contains("Secret"));
        QFile file(m_env.settingsFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(!file.readAll().contains("Secret"));

        parental::setPassword(QString());
        QVERIFY(!parental::hasPassword());
    }

    void plainStoredPasswordStillWorks()
    {
        QSettings().setValue("parental/password", "old-plain");
        QVERIFY(parental::checkPassword("old-plain"));
        // Protected in place once read.
        QVERIFY(QSettings().value("parental/password").toString() != QLatin1String("old-plain"));
        QVERIFY(parental::checkPassword("old-plain"));
    }

    void locksPerMode()
    {
        parental::setCategoryLocked("pl", true, "live|x1", true);
        parental::setCategoryLocked("pl", true, "live|x1", true);
        QCOMPARE(parental::lockedCategories("pl", true), QStringList{"live|x1"});
        QVERIFY(parental::isCategoryLocked("pl", true, "live|x1"));
        QVERIFY(!parental::isCategoryLocked("pl", false, "live|x1"));
        QCOMPARE(QSettings().value("parental/locks/pl/api").toStringList(), QStringList{"live|x1"});

        parental::setCategoryLocked("pl", true, "live|x1", false);
        QVERIFY(!QSettings().contains("parental/locks/pl/api")); // emptied list removed
    }

    // Names go into the INI file as list entries: separators and quotes must
    // come back as one exact key, alone or beside others.
    void keysSurviveTheFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("comma") << "Kids, Family";
        QTest::newRow("quotes and equals") << "\"A\"=B;C";
        QTest::newRow("blanks around") << "  Drama ";
        QTest::newRow("backslash") << "a\\b";
        QTest::newRow("non-ascii") << QString::fromUtf8("Дети ✓");
        QTest::newRow("at sign") << "@Invalid()";
        QTest::newRow("empty name") << "";
    }

    void keysSurviveTheFile()
    {
        QFETCH(QString, name);
        const QString key = parental::categoryKey("series", 0, name, false);
        parental::setCategoryLocked("pl", false, key, true);
        QVERIFY(parental::isCategoryLocked("pl", false, key));
        QCOMPARE(parental::lockedCategories("pl", false), QStringList{key});
        QCOMPARE(reparsed(parental::lockListKey("pl", false)), QStringList{key});
        parental::setCategoryLocked("pl", false, "live|nOther", true);
        QCOMPARE(parental::lockedCategories("pl", false), (QStringList{key, "live|nOther"}));
        QCOMPARE(reparsed(parental::lockListKey("pl", false)), (QStringList{key, "live|nOther"}));
        parental::setCategoryLocked("pl", false, "live|nOther", false);
        QCOMPARE(parental::lockedCategories("pl", false), QStringList{key});
        parental::setCategoryLocked("pl", false, key, false);
        QVERIFY(!QSettings().contains("parental/locks/pl/m3u"));
    }

    void unlockTimeoutAndRemoval()
    {
        QCOMPARE(parental::unlockTimeoutMinutes(QString()), 5);
        QCOMPARE(parental::unlockTimeoutMinutes("pl"), 5);
        parental::setUnlockTimeoutMinutes("pl", 0);
        QCOMPARE(parental::unlockTimeoutMinutes("pl"), 0);
        parental::setCategoryLocked("pl", false, "vod|nKids", true);
        parental::setCategoryLocked("other", true, "vod|x2", true);

        parental::removePlaylist("pl");
        QCOMPARE(parental::unlockTimeoutMinutes("pl"), 5);
        QVERIFY(parental::lockedCategories("pl", false).isEmpty());
        QCOMPARE(parental::lockedCategories("other", true), QStringList{"vod|x2"});

        parental::setUnlockTimeoutMinutes("other", 9);
        parental::clearAllLocks();
        QVERIFY(parental::lockedCategories("other", true).isEmpty());
        QCOMPARE(parental::unlockTimeoutMinutes("other"), 9);
    }

    // A change the file refuses is not taken for stored in the rest of the
    // run either: the protection reads as it was.
    void refusedChangeKeepsWhatIsStored_data()
    {
        QTest::addColumn<Change>("change");
        QTest::newRow("new password") << Change([] { return parental::setPassword("other"); });
        QTest::newRow("password removed") << Change([] { return parental::clearPassword(); });
        QTest::newRow("empty password") << Change([] { return parental::setPassword(QString()); });
        QTest::newRow("category unlocked")
            << Change([] { return parental::setCategoryLocked("pl", true, "live|x1", false); });
        QTest::newRow("category locked")
            << Change([] { return parental::setCategoryLocked("pl", true, "live|x2", true); });
        QTest::newRow("every lock cleared") << Change([] { return parental::clearAllLocks(); });
        QTest::newRow("unlock time-out") << Change([] { return parental::setUnlockTimeoutMinutes("pl", 1); });
    }

    void refusedChangeKeepsWhatIsStored()
    {
        QFETCH(Change, change);
        QVERIFY(parental::setPassword("s3cret"));
        QVERIFY(parental::setCategoryLocked("pl", true, "live|x1", true));
        QVERIFY(parental::setUnlockTimeoutMinutes("pl", 9));
        const orvanto::test::UnwritableSettings blocked(m_env.root() + "/config",
                                                        orvanto::test::UnwritableSettings::FromStored);
        QVERIFY(blocked.isBlocked());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("settings not saved what=(parental_|category_list)"));
        const bool written = change();
        QVERIFY(!written);
        QVERIFY(parental::checkPassword("s3cret"));
        QCOMPARE(parental::lockedCategories("pl", true), QStringList{"live|x1"});
        QCOMPARE(parental::unlockTimeoutMinutes("pl"), 9);
    }

    void emptyAndInvalidIdentifiers()
    {
        parental::setCategoryLocked(QString(), true, "live|x1", true);
        parental::setCategoryLocked("a/../b", true, "live|x1", true);
        parental::setUnlockTimeoutMinutes("a b", 3);
        QVERIFY(QSettings().allKeys().isEmpty());
        QVERIFY(!parental::isCategoryLocked("pl", true, QString()));
    }

    void customizeLookup()
    {
        QCOMPARE(customize::settingValue("pl", "history_retention", 100).toInt(), 100);
        QSettings().setValue("customize/history_retention", 50);
        QCOMPARE(customize::settingValue("pl", "history_retention", 100).toInt(), 50);
        QSettings().setValue("orvanto/playlist/pl/customize/history_retention", 20);
        QCOMPARE(customize::settingValue("pl", "history_retention", 100).toInt(), 20);
        QCOMPARE(customize::settingValue(QString(), "history_retention", 100).toInt(), 50);
    }
};

QTEST_GUILESS_MAIN(TestParental)
#include "tst_parental.moc"
