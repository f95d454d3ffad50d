// A settings change the file refuses is taken back over exactly the keys it
// names, the groups they name included, and nothing else.
#include "settings/writecheck.h"
#include "support/testenv.h"
#include "support/unwritablesettings.h"

#include <QRegularExpression>
#include <QSettings>
#include <QtTest>

#include <functional>

using Change = std::function<void(QSettings &)>;
// Lets a table row carry a function, so each row brings its own edit of the settings.
Q_DECLARE_METATYPE(Change)

namespace {

// Every key the settings hold now, with its value as text.
QVariantMap everyKey()
{
    const QSettings s;
    QVariantMap out;
    // Values are compared as text, so it does not matter whether a number comes back as a number
    // or a string.
    for (const QString &key : s.allKeys())
        out.insert(key, s.value(key).toString());
    return out;
}

} // namespace

// Each row starts from a/x=1, a/y=2 and b/x=3, makes a change that cannot be written, and lists
// what the settings must hold after the rollback.
class TestWriteCheck : public QObject {
    Q_OBJECT
    orvanto::test::TestEnv m_env;

private slots:
    void init() { m_env.resetSettings(); }

    void refusedChangeIsTakenBackOverItsKeys_data()
    {
        QTest::addColumn<QString>("group"); // where the change is made; empty: the top
        // The keys or groups handed to the rollback, relative to the group in the first column.
        QTest::addColumn<QStringList>("named");
        QTest::addColumn<Change>("change");
        QTest::addColumn<QVariantMap>("after"); // every key once refused

        const auto setBoth = Change([](QSettings &s) {
            s.setValue("a/x", "5");
            s.setValue("a/y", "6");
        });
        // Only a/x is named, so it returns from 5 to 1 while a/y keeps its refused 6.
        QTest::newRow("a key") << QString() << QStringList{"a/x"} << setBoth
                               << QVariantMap{{"a/x", "1"}, {"a/y", "6"}, {"b/x", "3"}};
        QTest::newRow("a group") << QString() << QStringList{"a"} << setBoth
                                 << QVariantMap{{"a/x", "1"}, {"a/y", "2"}, {"b/x", "3"}};
        QTest::newRow("two keys") << QString() << QStringList{"a/x", "a/y"} << setBoth
                                  << QVariantMap{{"a/x", "1"}, {"a/y", "2"}, {"b/x", "3"}};
        // The names overlap here: a/x is covered twice and must still end up at 1.
        QTest::newRow("a group and a key in it") << QString() << QStringList{"a", "a/x"} << setBoth
                                                 << QVariantMap{{"a/x", "1"}, {"a/y", "2"}, {"b/x", "3"}};
        // A key that was not there before has no old value to return to, so taking it back means
        // removing it.
        QTest::newRow("a key new to the file")
            << QString() << QStringList{"a/z"} << Change([](QSettings &s) { s.setValue("a/z", "7"); })
            << QVariantMap{{"a/x", "1"}, {"a/y", "2"}, {"b/x", "3"}};
        QTest::newRow("a key new to a group")
            << QString() << QStringList{"a"} << Change([](QSettings &s) { s.setValue("a/deep/z", "7"); })
            << QVariantMap{{"a/x", "1"}, {"a/y", "2"}, {"b/x", "3"}};
        // The rollback also has to bring back keys that the change deleted.
        QTest::newRow("a group removed")
            << QString() << QStringList{"a"} << Change([](QSettings &s) { s.remove("a"); })
            << QVariantMap{{"a/x", "1"}, {"a/y", "2"}, {"b/x", "3"}};
        // One name covers both the key b/x and what lies below it: the value returns from 8 to 3
        // and b/x/deep disappears.
        QTest::newRow("a name that is a key and a group")
            << QString() << QStringList{"b/x"} << Change([](QSettings &s) {
                   s.setValue("b/x", "8");
                   s.setValue("b/x/deep", "9");
               })
            << QVariantMap{{"a/x", "1"}, {"a/y", "2"}, {"b/x", "3"}};
        // A group ends at a slash, so a/x must not match a/xy merely because the text begins the
        // same way.
        QTest::newRow("a longer name is not in the group")
            << QString() << QStringList{"a/x"} << Change([](QSettings &s) { s.setValue("a/xy", "7"); })
            << QVariantMap{{"a/x", "1"}, {"a/xy", "7"}, {"a/y", "2"}, {"b/x", "3"}};
        QTest::newRow("other groups stay as changed")
            << QString() << QStringList{"a"} << Change([](QSettings &s) { s.setValue("b/x", "8"); })
            << QVariantMap{{"a/x", "1"}, {"a/y", "2"}, {"b/x", "8"}};
        // With group "a" open, "x" means a/x, which goes back to 1; a/y is not named and stays 6.
        QTest::newRow("names inside the current group")
            << "a" << QStringList{"x"} << Change([](QSettings &s) {
                   s.setValue("x", "5");
                   s.setValue("y", "6");
               })
            << QVariantMap{{"a/x", "1"}, {"a/y", "6"}, {"b/x", "3"}};
        QTest::newRow("no names") << QString() << QStringList{} << setBoth
                                  << QVariantMap{{"a/x", "5"}, {"a/y", "6"}, {"b/x", "3"}};
        // Nothing is left of this name without its slashes. It must not be taken as the top group,
        // which would undo everything.
        QTest::newRow("a name of slashes") << QString() << QStringList{"/"} << setBoth
                                           << QVariantMap{{"a/x", "5"}, {"a/y", "6"}, {"b/x", "3"}};
    }

    void refusedChangeIsTakenBackOverItsKeys()
    {
        QFETCH(QString, group);
        QFETCH(QStringList, named);
        QFETCH(Change, change);
        QFETCH(QVariantMap, after);
        {
            // These values have to be stored before the file is blocked, and the end of the block
            // writes them.
            QSettings s;
            s.setValue("a/x", "1");
            s.setValue("a/y", "2");
            s.setValue("b/x", "3");
        }
        const orvanto::test::UnwritableSettings blocked(m_env.root() + "/config",
                                                        orvanto::test::UnwritableSettings::FromStored);
        QVERIFY(blocked.isBlocked());
        // The test also fails if this warning never comes. The space at the end of the pattern
        // requires more text after the status.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^settings not saved what=probe status=access "));
        {
            QSettings s;
            if (!group.isEmpty())
                s.beginGroup(group);
            // Built before the change, while the old values of the named keys can still be read.
            // Built after it, the rollback would find 5 in a/x instead of 1.
            const iptv::SettingsRollback rollback(s, named);
            change(s);
            QVERIFY(!rollback.written(s, "probe"));
            // The rollback must leave the caller's group open as it was, or later relative keys
            // would land somewhere else.
            QCOMPARE(s.group(), group);
        }
        // Read through a new QSettings object, so the result does not depend on the one that made
        // the change.
        QCOMPARE(everyKey(), after);
    }
};

QTEST_GUILESS_MAIN(TestWriteCheck)
#include "tst_writecheck.moc"
